// The four pages of the "Buttons" group as the gallery shows them, and the Button page with one
// section kept.

#include <benchmark/benchmark.h>

#include "gallery_page_frames.hpp"

namespace {

using bench_pages::frames;

void BM_ButtonPage(benchmark::State& state) { frames(state, gallery::Page::Button, ""); }
void BM_ButtonPageOneSection(benchmark::State& state) { frames(state, gallery::Page::Button, "press handler"); }
void BM_ButtonGroupPage(benchmark::State& state) { frames(state, gallery::Page::ButtonGroup, ""); }
void BM_CloseButtonPage(benchmark::State& state) { frames(state, gallery::Page::CloseButton, ""); }
void BM_ToggleButtonPage(benchmark::State& state) { frames(state, gallery::Page::ToggleButton, ""); }

BENCHMARK(BM_ButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonPageOneSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloseButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToggleButtonPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
