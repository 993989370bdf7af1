// The navigation pages as the gallery shows them: one steady-state frame (build + layout + prepaint +
// paint) of the whole window with the page current, every section built. The Tabs page holds
// seventeen specimens, twenty-odd tab lists each measuring its tabs at prepaint, and the sidebar.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

using bench::page_frames;

void BM_TabsPage(benchmark::State& state) { page_frames(state, gallery::Page::Tabs, ""); }

BENCHMARK(BM_TabsPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
