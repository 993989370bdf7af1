// The text-driven picker pages as the gallery shows them: one steady-state frame (build + layout +
// prepaint + paint) of the whole window with the page current, all of its sections built every frame.
// The Combo Box page builds thirty-one combo boxes and the Autocomplete page twenty-four autocompletes,
// each among them one over a thousand items.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

using bench::page_frames;

void BM_ComboBoxPage(benchmark::State& state) { page_frames(state, gallery::Page::ComboBox, ""); }
void BM_AutocompletePage(benchmark::State& state) { page_frames(state, gallery::Page::Autocomplete, ""); }

BENCHMARK(BM_ComboBoxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutocompletePage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
