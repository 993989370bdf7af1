// Frame cost of an open select with a fixed row height: the virtual list builds only the rows in view,
// and the fitted panel width is measured once and then read from its cache, so what grows with the item
// count is the per-frame bookkeeping over every item (keys, labels, stops, the cache key comparison).
// `ns_per_item` divides the frame by the items; comparing 1,000 with 10,000 gives that slope, and
// `rows_built` (the option rows the last frame drew) stays the same at both counts. The closed case is
// the trigger alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "orvane/components/focus.hpp"
#include "orvane/components/select.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "picker_items.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::PickerItem;
using orvane::Select;

void run(benchmark::State& state, bool open) {
    const auto n = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({800, 600});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const std::vector<PickerItem> list = bench::numbered_items(n);
    t.render([&list, open](ui::Window& w, ui::App& app) -> ui::AnyElement {
        return orvane::util::app_focus_root(
            ui::div().size_full().child(
                Select("big", list).row_height(40).fit_panel_width(true).is_open(open).default_value(
                    ui::SharedString("item-3"))),
            w, app);
    });
    t.draw();
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    std::size_t rows = 0;
    const ui::ElementId list_id = orvane::element_id::scoped("big", "list");
    for (std::size_t i = 0; i < n; ++i) rows += t.bounds_of(orvane::element_id::indexed(list_id, "opt", i)).has_value();
    state.counters["items"] = static_cast<double>(n);
    state.counters["rows_built"] = static_cast<double>(rows);
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
}

void BM_OpenVirtualSelectFrame(benchmark::State& state) { run(state, true); }
void BM_ClosedSelectFrame(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_OpenVirtualSelectFrame)->Arg(1'000)->Arg(10'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClosedSelectFrame)->Arg(1'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
