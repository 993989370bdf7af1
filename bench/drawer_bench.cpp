// A drawer pull: one pointer move of a held pull on an open bottom drawer, with the frame it schedules
// (the move writes the drag slot, the frame lays the panel out at its new edge). The pull swings
// between 50 and 150 px, one pixel a move, so every move lands past the 1 px write threshold.

#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.hpp"
#include "orvane/components/drawer.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

void BM_DrawerDragMove(benchmark::State& state) {
    ui::TestWindow t({1280, 800});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.app().set_asset_source(std::make_shared<orvane::OrvaneAssets>());
    t.render([](ui::Window& w, ui::App& app) -> ui::AnyElement {
        orvane::Drawer d = orvane::Drawer()
                               .id("bench-drawer")
                               .is_open(true)
                               .title("Release notes")
                               .on_open_change([](bool, ui::Window&, ui::App&) {})
                               .child(orvane::DrawerHandle())
                               .child(orvane::DrawerCloseTrigger());
        for (int i = 0; i < 20; ++i) d = std::move(d).child(ui::div().child(ui::Text("Change of twenty.")));
        return orvane::util::app_focus_root(ui::div().size_full().child(std::move(d)), w, app);
    });
    t.draw();
    t.advance(300);  // past the entry motion
    const auto panel = t.bounds_of(orvane::element_id::scoped(ui::ElementId("bench-drawer"), "dialog"));
    if (!panel) {
        state.SkipWithError("the drawer did not open");
        return;
    }
    const ui::Point grip{640, panel->top() + 26};  // on the handle bar
    t.mouse_down(grip);
    float pull = 50;
    float step = 1;
    t.mouse_move({grip.x, grip.y + pull});
    const std::uint64_t before = bench::allocations();
    for (auto _ : state) {
        if (pull >= 150 || pull <= 50) step = -step;
        pull += step;
        t.mouse_move({grip.x, grip.y + pull});
    }
    state.counters["allocs_per_move"] = benchmark::Counter(static_cast<double>(bench::allocations() - before),
                                                           benchmark::Counter::kAvgIterations);
    t.mouse_up({grip.x, grip.y + pull});
}
BENCHMARK(BM_DrawerDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
