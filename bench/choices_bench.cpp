// Per-frame cost of the selection controls: a page of checkboxes, a page of switches, and one radio
// group of growing size (its stop and value lists are shared by every option's handlers, so the cost
// per option stays flat as the group grows).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "orvane/components/checkbox.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

enum Kind : int { Checkboxes, Switches, Radio };

void BM_SelectionPage(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Kind kind = static_cast<Kind>(state.range(1));
    ui::TestWindow t({1200, 20000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    std::vector<orvane::RadioOption> options;
    for (int i = 0; i < count; ++i) options.emplace_back("Option " + std::to_string(i));
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        if (kind == Radio) return orvane::RadioGroup("radio", options).default_value("Option 1");
        ui::Div page = ui::div().flex_col();
        for (int i = 0; i < count; ++i) {
            const ui::ElementId id = orvane::element_id::indexed("page", "item", static_cast<std::size_t>(i));
            if (kind == Checkboxes) {
                page.child(orvane::Checkbox(id).default_selected(i % 2 == 0).label("Item"));
            } else {
                page.child(orvane::Switch(id).default_selected(i % 2 == 0).label("Item"));
            }
        }
        return page;
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
// Args: items, kind (0 checkboxes, 1 switches, 2 options of one radio group).
BENCHMARK(BM_SelectionPage)
    ->Args({100, Checkboxes})
    ->Args({100, Switches})
    ->Args({10, Radio})
    ->Args({100, Radio})
    ->Args({1000, Radio});

}  // namespace

BENCHMARK_MAIN();
