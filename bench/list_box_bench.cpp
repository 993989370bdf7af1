// Frame cost of a fixed-height list box as the option count grows: the virtual list builds only the
// rows in view, so what stays linear is the per-frame bookkeeping over every option (keys, labels,
// stops, the selectable set). The counter `ns_per_option` is the whole frame divided by the options;
// comparing 10,000 with 100,000 gives the slope of that linear part.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "orvane/components/list_box.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::ListBox;
using orvane::ListBoxItem;

std::vector<ListBoxItem> options(std::size_t n) {
    std::vector<ListBoxItem> items;
    items.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        items.emplace_back(ui::SharedString("opt-" + std::to_string(i)), ui::SharedString("Option " + std::to_string(i)));
    return items;
}

void BM_FixedHeightListBoxFrame(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({600, 500});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const std::vector<ListBoxItem> items = options(n);
    t.render([&items](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(ui::px(400)).child(ListBox("lb", items)
                                                  .selection_mode(orvane::SelectionMode::Multiple)
                                                  .row_height(36)
                                                  .max_h(400));
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["options"] = static_cast<double>(n);
    state.counters["ns_per_option"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_FixedHeightListBoxFrame)->Arg(10'000)->Arg(100'000)->ArgNames({"options"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
