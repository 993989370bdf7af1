// The feedback components' pages as the gallery shows them: one steady-state frame (build + layout +
// prepaint + paint) of the whole window with the page current, every section built. The Skeleton and
// Spinner pages animate on every frame (shimmers, pulses and turning glyphs); the Progress Circle page
// paints its arcs as canvas paths.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

using bench::page_frames;

void BM_MeterPage(benchmark::State& state) { page_frames(state, gallery::Page::Meter, ""); }
void BM_ProgressBarPage(benchmark::State& state) { page_frames(state, gallery::Page::ProgressBar, ""); }
void BM_ProgressCirclePage(benchmark::State& state) { page_frames(state, gallery::Page::ProgressCircle, ""); }
void BM_SkeletonPage(benchmark::State& state) { page_frames(state, gallery::Page::Skeleton, ""); }
void BM_SpinnerPage(benchmark::State& state) { page_frames(state, gallery::Page::Spinner, ""); }

BENCHMARK(BM_MeterPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgressBarPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgressCirclePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkeletonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpinnerPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
