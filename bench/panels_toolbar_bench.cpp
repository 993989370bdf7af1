// The cost of a toolbar key among many tab stops and of one drag step of a resizable group of three
// panels, each measured with the frame that shows its result; and of the Tab step alone among many stops.

#include <benchmark/benchmark.h>

#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/resizable.hpp"
#include "orvane/components/toolbar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

// A toolbar of `stops` buttons inside the focus root, the focus on its middle button.
void show_toolbar(ui::TestWindow& t, int stops) {
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([stops](ui::Window& w, ui::App& app) -> ui::AnyElement {
        orvane::Toolbar bar = orvane::Toolbar().id("bar").gap(0);
        for (int i = 0; i < stops; ++i)
            bar = std::move(bar).child(
                orvane::Button(orvane::element_id::indexed("bar", "b", static_cast<std::size_t>(i))).label("B"));
        return orvane::util::app_focus_root(ui::div().size_full().flex_row().flex_wrap().child(std::move(bar)), w, app);
    });
    t.draw();
    t.click(orvane::element_id::indexed("bar", "b", static_cast<std::size_t>(stops / 2)));
}

void BM_ToolbarArrow(benchmark::State& state) {
    ui::TestWindow t({4000, 2000});
    show_toolbar(t, static_cast<int>(state.range(0)));
    bool right = true;
    for (auto _ : state) {
        t.press(right ? "right" : "left");
        right = !right;
    }
}
BENCHMARK(BM_ToolbarArrow)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ToolbarTab(benchmark::State& state) {
    ui::TestWindow t({4000, 2000});
    show_toolbar(t, static_cast<int>(state.range(0)));
    const ui::ElementId middle = orvane::element_id::indexed("bar", "b", static_cast<std::size_t>(state.range(0) / 2));
    for (auto _ : state) {
        t.press("tab");  // walks past the rest of the bar to the window's last stop
        state.PauseTiming();
        t.click(middle);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToolbarTab)->Arg(500)->Unit(benchmark::kMicrosecond);

// One Tab step (no frame) among `range(0)` plain stops, from the middle one and back.
void BM_TabStep(benchmark::State& state) {
    ui::TestWindow t({4000, 2000});
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<ui::FocusHandle> stops;
    for (std::size_t i = 0; i < count; ++i) stops.push_back(t.app().focus_handle());
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        auto root = ui::div().size_full().flex_row().flex_wrap();
        for (const ui::FocusHandle& stop : stops) root.child(ui::div().w(ui::px(7)).h(ui::px(7)).track_focus(stop));
        return root;
    });
    t.draw();
    stops[count / 2].focus(t.window());
    t.draw();
    bool forward = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.window().move_focus({.forward = forward}));
        forward = !forward;
    }
}
BENCHMARK(BM_TabStep)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ResizableDragStep(benchmark::State& state) {
    ui::TestWindow t({1216, 400});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        return orvane::ResizablePanelGroup("g")
            .panel(orvane::ResizablePanel().min_size(10).child(ui::div().size_full()))
            .panel(orvane::ResizablePanel().min_size(10).child(ui::div().size_full()))
            .panel(orvane::ResizablePanel().min_size(10).collapsible(true).child(ui::div().size_full()))
            .on_resize([](std::span<const float>, ui::Window&, ui::App&) {});
    });
    t.draw();
    const ui::Point at = t.bounds_of(orvane::element_id::indexed("g", "handle", 0))->center();
    t.mouse_down(at);
    float dx = 0;
    for (auto _ : state) {
        dx = dx >= 200 ? -200 : dx + 7;
        t.mouse_move({at.x + dx, at.y});
    }
    t.mouse_up({at.x + dx, at.y});
}
BENCHMARK(BM_ResizableDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
