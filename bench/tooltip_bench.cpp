// The Tooltip page as the gallery shows it with every tip closed (a closed tooltip costs its slots and
// listeners only), and the built-in pop-up presenter asked again for what it already shows (one
// lookup, the placement maths and a snapshot comparison).

#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.hpp"
#include "gallery_window.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/tooltip.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

void BM_TooltipPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::Tooltip, ""); }
BENCHMARK(BM_TooltipPage)->Unit(benchmark::kMicrosecond);

void BM_PresentUnchanged(benchmark::State& state) {
    ui::TestWindow t({400, 300});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
    orvane::SeparateWindowTooltipPresenter presenter;
    orvane::TooltipPresentationRequest request;
    request.key = "bench";
    request.content = "An unchanged tip";
    request.trigger_screen_bounds = {{100, 100}, {60, 24}};
    request.tip_size = ui::Size{120, 32};
    request.show_arrow = true;
    presenter.present(request, t.window(), t.app());
    t.draw();  // the pop-up opens after the update
    const std::uint64_t before = bench::allocations();
    for (auto _ : state) presenter.present(request, t.window(), t.app());
    state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(bench::allocations() - before),
                                                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentUnchanged)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
