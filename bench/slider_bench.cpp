// The slider's per-frame cost: the Slider page as the gallery shows it (every section built), and one
// slider drawing its step dots at the 1,000-dot cap beside one whose grid is one step too fine to
// draw any.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "orvane/components/slider.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

void BM_SliderPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::Slider, ""); }

// Arg: the step over 0..99.9 (0.1 draws 1,000 dots) or over 0..100 (1,001 positions: none drawn).
void BM_SliderStepDots(benchmark::State& state) {
    const bool capped = state.range(0) == 0;
    ui::TestWindow t({1200, 200});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(ui::px(1100)).child(
            orvane::Slider("dots", 50).max_value(capped ? 99.9f : 100.0f).step(0.1f).show_steps(true));
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
}

BENCHMARK(BM_SliderPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderStepDots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
