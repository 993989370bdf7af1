// The four pages of the "Buttons" group, and the Badge page, as the gallery shows them: one
// steady-state frame (build + layout + prepaint + paint) of the whole window with the page current,
// every section built and its snippet formatted (cached) and highlighted anew. Also the Button page
// with one section kept.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

using bench::page_frames;

void BM_ButtonPage(benchmark::State& state) { page_frames(state, gallery::Page::Button, ""); }
void BM_ButtonPageOneSection(benchmark::State& state) { page_frames(state, gallery::Page::Button, "press handler"); }
void BM_ButtonGroupPage(benchmark::State& state) { page_frames(state, gallery::Page::ButtonGroup, ""); }
void BM_CloseButtonPage(benchmark::State& state) { page_frames(state, gallery::Page::CloseButton, ""); }
void BM_ToggleButtonPage(benchmark::State& state) { page_frames(state, gallery::Page::ToggleButton, ""); }
// Thirty anchored badges over as many avatars, each badge shifted at prepaint by its own laid-out box.
void BM_BadgePage(benchmark::State& state) { page_frames(state, gallery::Page::Badge, ""); }

BENCHMARK(BM_ButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonPageOneSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloseButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToggleButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BadgePage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
