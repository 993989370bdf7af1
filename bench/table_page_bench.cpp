// The Table page as the gallery shows it: one steady-state frame (build + layout + prepaint + paint)
// of the whole window with the page current, every section's table built, and the same with one
// section kept. Every frame reports its heap allocations ("allocs/frame").

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "gallery_window.hpp"

namespace {

void counted(benchmark::State& state, const char* section_filter) {
    bench::page_frames(state, gallery::Page::Table, section_filter, "allocs/frame", bench::allocations);
}

void BM_TablePage(benchmark::State& state) { counted(state, ""); }
void BM_TablePageOneSection(benchmark::State& state) { counted(state, "sorting"); }

BENCHMARK(BM_TablePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TablePageOneSection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
