// Frame cost of a virtual list in a 400 px viewport as the row count grows from 100 to 1,000,000: a
// virtual list builds only the rows it shows, so the cost per frame stays flat. Uniform rows (one
// measured row multiplied) and variable rows (each measured as built, every seventh taller), at the
// top and scrolled to the middle.

#include <benchmark/benchmark.h>

#include <string>

#include "orvane/components/virtual_list.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::VirtualList;
using orvane::VirtualListHandle;
using orvane::VirtualListScroll;

ui::AnyElement row(std::size_t ix, bool variable) {
    const float height = variable && ix % 7 == 0 ? 44.0f : 28.0f;
    return ui::div()
        .id(ui::ElementId(ui::SharedString("row"), static_cast<std::uint64_t>(ix)))
        .h(ui::px(height))
        .px(ui::px(8))
        .flex()
        .items_center()
        .child(ui::Text(ui::SharedString("Row " + std::to_string(ix + 1))));
}

void BM_VirtualListFrame(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const bool variable = state.range(1) != 0;
    const bool middle = state.range(2) != 0;
    ui::TestWindow t({600, 500});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const VirtualListHandle handle = variable ? VirtualListHandle::with_overdraw(rows, 200) : VirtualListHandle::uniform(rows);
    t.render([handle, variable](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(ui::px(400)).child(
            VirtualList("list", handle, [variable](std::size_t ix, ui::Window&, ui::App&) { return row(ix, variable); })
                .height(400));
    });
    t.draw();
    if (middle) {
        handle.scroll_to_item(rows / 2, VirtualListScroll::Top);
        t.draw();
    }
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["rows"] = static_cast<double>(rows);
}
// Args: rows, variable (0 uniform, 1 variable), scrolled to the middle.
BENCHMARK(BM_VirtualListFrame)
    ->ArgsProduct({{100, 10'000, 1'000'000}, {0, 1}, {0, 1}})
    ->ArgNames({"rows", "variable", "middle"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
