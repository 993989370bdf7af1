// The collection pages (Dropdown, List Box, Tag Group) as the gallery shows them: one steady-state frame (build + layout + prepaint +
// paint) of the whole window with the page current, every section built. The List Box page hands its
// lists 1,000 and 1,010 rows and a 2,050-row tree on every frame; only the rows in view are built.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

using bench::page_frames;

void BM_DropdownPage(benchmark::State& state) { page_frames(state, gallery::Page::Dropdown, ""); }
void BM_ListBoxPage(benchmark::State& state) { page_frames(state, gallery::Page::ListBox, ""); }
void BM_TagGroupPage(benchmark::State& state) { page_frames(state, gallery::Page::TagGroup, ""); }

BENCHMARK(BM_DropdownPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListBoxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TagGroupPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
