// The API reference: the display cache's one-time build (every pinned row translated), the derived
// builder scan of a module's embedded text, and a page frame with its reference tables on screen.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "pages/reference.hpp"
#include "reference/builder_scan.hpp"
#include "reference/display.hpp"

namespace {

void BM_ReferenceDisplayBuild(benchmark::State& state) {
    const auto& records = gallery::pages::component_references();
    std::size_t rows = 0;
    for (const auto& r : records) rows += r.props.size() + r.parts.size() + r.states.size() + r.styles.size();
    for (auto _ : state) benchmark::DoNotOptimize(gallery::reference::build_reference_display(records));
    state.counters["records"] = static_cast<double>(records.size());
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["us/row"] = benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()) * 1e-6,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DerivedScan(benchmark::State& state) {
    const std::string_view text = *gallery::pages::component_source("button");
    const std::vector<std::string> names = {"Button", "Size", "Variant"};
    for (auto _ : state) benchmark::DoNotOptimize(gallery::reference::source_builder_entries(text, names));
    state.counters["bytes"] = static_cast<double>(text.size());
}

// The reference sections alone (a filter on their titles).
void BM_SurfaceReferenceFrame(benchmark::State& state) {
    bench::page_frames(state, gallery::Page::Surface, "reference, slots, states");
}
// The longest pinned tables on main: 31 props, 16 parts, 13 states and 25 styles.
void BM_RangeCalendarReferenceFrame(benchmark::State& state) {
    bench::page_frames(state, gallery::Page::RangeCalendar, "reference, slots, states");
}

BENCHMARK(BM_ReferenceDisplayBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DerivedScan)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SurfaceReferenceFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RangeCalendarReferenceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
