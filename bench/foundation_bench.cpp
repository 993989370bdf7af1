// Per-frame cost of the shared component machinery: a focus-rooted page of pressable parts that each
// keep an interaction slot, a tab-stop handle and their listeners, with a stack of open overlays
// registering every frame; and the topmost test a dismissal listener asks on every event.

#include <benchmark/benchmark.h>

#include <string>

#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/element_id.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;
namespace element_id = orvane::element_id;

// `last` receives the token of the overlay opened last.
// Without `tracked`, the parts are the same boxes with no slots or listeners: the baseline.
void render_page(ui::TestWindow& t, int parts, int overlays, orvane::OverlayToken* last = nullptr, bool tracked = true) {
    t.render([parts, overlays, last, tracked](ui::Window& w, ui::App& app) -> ui::AnyElement {
        ui::Div page = ui::div().size_full().flex_row().flex_wrap();
        for (int i = 0; i < overlays; ++i) {
            const ui::ElementId id = element_id::indexed("overlay", "item", static_cast<std::size_t>(i));
            const auto token = util::overlay_scope(w, app, element_id::scoped(id, "phase"), true, true).second;
            if (last) *last = token;
            page.child(util::dismiss_on_press_outside_with_token(
                util::dismiss_on_escape_with_token(
                    ui::div().id(id).w(ui::px(4)).h(ui::px(4)), token,
                    [](ui::Window&, ui::App&) { return orvane::DismissResult::Handled; }),
                token, [](ui::Window&, ui::App&) { return orvane::DismissResult::Handled; }));
        }
        for (int i = 0; i < parts; ++i) {
            const ui::ElementId id = element_id::indexed("part", "item", static_cast<std::size_t>(i));
            if (!tracked) {
                page.child(ui::div().id(id).w(ui::px(20)).h(ui::px(10)));
                continue;
            }
            auto slot = util::interaction(element_id::scoped(id, "interaction"), w, app);
            auto focus = util::tab_stop_handle(element_id::scoped(id, "focus"), w, app);
            page.child(util::track_interaction(
                ui::div().id(id).track_focus(focus).w(ui::px(20)).h(ui::px(10)), slot));
        }
        return util::app_focus_root(std::move(page), w, app);
    });
}

void BM_PressablePage(benchmark::State& state) {
    ui::TestWindow t({1200, 800});
    render_page(t, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), nullptr, state.range(2) != 0);
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["per_part"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
// Args: parts, open overlays, tracked (0: plain boxes as the baseline).
BENCHMARK(BM_PressablePage)
    ->Args({1000, 0, 0})
    ->Args({100, 0, 1})
    ->Args({1000, 0, 1})
    ->Args({1000, 16, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_TopmostTest(benchmark::State& state) {
    ui::TestWindow t({400, 300});
    orvane::OverlayToken token;
    render_page(t, 0, static_cast<int>(state.range(0)), &token);
    t.draw();
    if (!util::is_topmost_overlay(token, t.app())) state.SkipWithError("the last overlay is not topmost");
    for (auto _ : state) benchmark::DoNotOptimize(util::is_topmost_overlay(token, t.app()));
}
BENCHMARK(BM_TopmostTest)->Arg(1)->Arg(16);

}  // namespace

BENCHMARK_MAIN();
