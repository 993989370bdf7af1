// The Date Picker page (ten pickers) with the Usage popover open: the page's frame plus a floating
// calendar.
// The Calendar page (24 calendars) and the Range Calendar page (22 range calendars) as the gallery
// shows them. A steady frame must create no locale formatter: "formatters" is how many a frame made.
// The Date Field page (21 fields) and the Time Field page, and one keystroke into a date field with
// the frame that shows it.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "orvane/components/calendar_names.hpp"
#include "orvane/element_id.hpp"

namespace {

void page(benchmark::State& state, gallery::Page p) {
    bench::page_frames(state, p, "", "formatters", [] { return orvane::calendar::formatters_created(); });
}

void BM_CalendarPage(benchmark::State& state) { page(state, gallery::Page::Calendar); }
void BM_RangeCalendarPage(benchmark::State& state) { page(state, gallery::Page::RangeCalendar); }

void BM_DateFieldPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::DateField, ""); }
void BM_TimeFieldPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::TimeField, ""); }

// Up on the focused month of the Usage field, then the frame: an edit, a write and a report per key.
void BM_DateFieldKeystroke(benchmark::State& state) {
    auto w = bench::gallery_window(gallery::Page::DateField, "usage");
    ui::TestWindow& t = *w.t;
    const auto key = w.gallery.read(t.app()).demo_inputs.at("df-usage").entity_id();
    t.click(orvane::element_id::indexed(ui::ElementId("date", key), "seg", 0));
    t.redraw();
    std::uint64_t n = 0;
    for (auto _ : state) {
        t.press("up");
        t.window().draw();
        ++n;
    }
    bench::report(state, t, n);
}

void BM_DatePickerPageUsageOpen(benchmark::State& state) {
    auto w = bench::gallery_window(gallery::Page::DatePicker, "");
    ui::TestWindow& t = *w.t;
    (void)w.gallery.update(t.app(), [](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
        g.date_picker_open = true;
        cx.notify();
    });
    t.redraw();
    t.advance(300);  // past the entry motion
    bench::frames(state, t);
}

BENCHMARK(BM_DatePickerPageUsageOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DateFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimeFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DateFieldKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RangeCalendarPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
