// The Calendar page (24 calendars) and the Range Calendar page (22 range calendars) as the gallery
// shows them. A steady frame must create no locale formatter: "formatters" is how many a frame made.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "orvane/components/calendar_names.hpp"

namespace {

void page(benchmark::State& state, gallery::Page p) {
    bench::page_frames(state, p, "", "formatters", [] { return orvane::calendar::formatters_created(); });
}

void BM_CalendarPage(benchmark::State& state) { page(state, gallery::Page::Calendar); }
void BM_RangeCalendarPage(benchmark::State& state) { page(state, gallery::Page::RangeCalendar); }

BENCHMARK(BM_CalendarPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RangeCalendarPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
