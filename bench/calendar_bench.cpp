// Per-frame cost of the calendars: a page of 24 calendars like the gallery's Calendar page (one and
// two months, week and day views, other calendar systems, year grids, range calendars), rebuilt, laid
// out and painted every frame while nobody touches it; and single grids per calendar system. A steady
// frame must create no locale formatter: "formatters" reports how many each frame made.

#include <benchmark/benchmark.h>

#include <vector>

#include "orvane/components/calendar.hpp"
#include "orvane/components/calendar_names.hpp"
#include "orvane/components/date_picker/range.hpp"
#include "orvane/components/range_calendar.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::Date;
using orvane::VisibleDuration;

struct Page {
    std::vector<ui::Handle<orvane::CalendarState>> calendars;
    std::vector<ui::Handle<orvane::DateRangeState>> ranges;
};

ui::AnyElement calendar_of(const ui::Handle<orvane::CalendarState>& state, int i) {
    orvane::Calendar c = orvane::Calendar(state).default_value(Date(2026, 1, 15));
    switch (i % 6) {
        case 0: return c;
        case 1: return std::move(c).visible_duration(VisibleDuration::months(2));
        case 2: return std::move(c).visible_duration(VisibleDuration::weeks(2));
        case 3: return std::move(c).locale("hi-IN-u-ca-indian");
        case 4: return std::move(c).locale("en-US-u-ca-hebrew").year_picker(true);
        default: return std::move(c).default_year_picker_open(true);
    }
}

// Ideally a steady frame creates nothing; report what one does create.
void report_formatters(benchmark::State& state, std::uint64_t before) {
    const double made = static_cast<double>(orvane::calendar::formatters_created() - before);
    state.counters["formatters"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

void BM_CalendarPage(benchmark::State& state) {
    ui::TestWindow t({1400, 2400});
    t.clock().set_wall_time({orvane::calendar::days_from_civil(Date(2026, 1, 15)) * 86400, 0});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    Page page;
    for (int i = 0; i < 20; ++i) page.calendars.push_back(t.app().make<orvane::CalendarState>(t.app()));
    for (int i = 0; i < 4; ++i) page.ranges.push_back(t.app().make<orvane::DateRangeState>(t.app()));
    t.render([&page](ui::Window&, ui::App&) -> ui::AnyElement {
        ui::Div root = ui::div().size_full().flex_row().flex_wrap().gap(ui::px(16));
        for (std::size_t i = 0; i < page.calendars.size(); ++i) {
            root.child(calendar_of(page.calendars[i], static_cast<int>(i)));
        }
        for (const auto& range : page.ranges) {
            root.child(orvane::RangeCalendar(range).default_value(Date(2026, 1, 8), Date(2026, 1, 20)));
        }
        return root;
    });
    t.draw();
    t.redraw();
    const std::uint64_t before = orvane::calendar::formatters_created();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    report_formatters(state, before);
    state.counters["per_calendar"] =
        benchmark::Counter(24, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CalendarPage)->Unit(benchmark::kMicrosecond);

void BM_OneMonth(benchmark::State& state, const char* tag) {
    ui::TestWindow t({400, 400});
    t.clock().set_wall_time({orvane::calendar::days_from_civil(Date(2026, 1, 15)) * 86400, 0});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const auto s = t.app().make<orvane::CalendarState>(t.app());
    t.render([s, tag](ui::Window&, ui::App&) -> ui::AnyElement { return orvane::Calendar(s).locale(tag); });
    t.draw();
    t.redraw();
    const std::uint64_t before = orvane::calendar::formatters_created();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    report_formatters(state, before);
}
BENCHMARK_CAPTURE(BM_OneMonth, gregorian, "en-US")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneMonth, indian, "hi-IN-u-ca-indian")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OneMonth, hebrew, "en-US-u-ca-hebrew")->Unit(benchmark::kMicrosecond);

// The same frame with every layout result dropped (the rem size moves by a hair each frame): what a
// month grid costs when it is laid out from scratch, as when a Tab brings a calendar into view.
void BM_OneMonthCold(benchmark::State& state) {
    ui::TestWindow t({400, 400});
    t.clock().set_wall_time({orvane::calendar::days_from_civil(Date(2026, 1, 15)) * 86400, 0});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const auto s = t.app().make<orvane::CalendarState>(t.app());
    t.render([s](ui::Window&, ui::App&) -> ui::AnyElement { return orvane::Calendar(s); });
    t.draw();
    t.redraw();
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        t.window().set_rem_size(odd ? 16.001f : 16.0f);
        benchmark::DoNotOptimize(&t.redraw());
    }
}
BENCHMARK(BM_OneMonthCold)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
