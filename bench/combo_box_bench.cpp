// Frame cost of an open combo box. With a fixed row height the virtual list builds only the rows in
// view, so an open list of every item costs per frame what its shared collection and row keys cost:
// compare 1,000 with 10,000 items through `ns_per_item`. A keystroke changes the query: on a cache
// miss the built-in matching folds every label once; a frame that repeats the query reuses the cached
// rows.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "orvane/components/combo_box.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::ComboBox;
using orvane::InputState;
using orvane::PickerItem;

std::vector<PickerItem> items(std::size_t n) {
    std::vector<PickerItem> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.emplace_back(ui::SharedString("item-" + std::to_string(i)), ui::SharedString("Item " + std::to_string(i)));
    return out;
}

struct Stage {
    explicit Stage(std::size_t n, std::size_t cap)
        : list(std::make_shared<const std::vector<PickerItem>>(items(n))) {
        orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
        state = t.app().make<InputState>(InputState(t.app()));
        t.render([this, cap](ui::Window& w, ui::App& app) -> ui::AnyElement {
            return orvane::util::app_focus_root(
                ui::div().size_full().child(
                    ComboBox(state, list).row_height(40).max_items(cap).is_open(true).menu_trigger(orvane::MenuTrigger::Manual)),
                w, app);
        });
        t.draw();
        t.draw();
    }
    void type(std::string_view text) {
        state.update(t.app(), [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_value(text);
            cx.notify();
        });
    }
    ui::TestWindow t{{800, 600}};
    orvane::PickerItems list;  // shared across frames, as a long collection would be
    ui::Handle<InputState> state;
};

void BM_OpenVirtualComboBoxFrame(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Stage s(n, n);
    for (auto _ : state) benchmark::DoNotOptimize(&s.t.redraw());
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                               benchmark::Counter::kInvert);
}

// Every frame a new query: the matching runs over the whole collection.
void BM_KeystrokeCacheMiss(benchmark::State& state) {
    Stage s(static_cast<std::size_t>(state.range(0)), 8);
    bool flip = false;
    for (auto _ : state) {
        s.type((flip = !flip) ? "item 1" : "item 2");
        benchmark::DoNotOptimize(&s.t.redraw());
    }
}

// The same query every frame: the cached rows are reused.
void BM_KeystrokeCacheHit(benchmark::State& state) {
    Stage s(static_cast<std::size_t>(state.range(0)), 8);
    s.type("item 1");
    s.t.draw();
    for (auto _ : state) {
        s.type("item 1");
        benchmark::DoNotOptimize(&s.t.redraw());
    }
}

BENCHMARK(BM_OpenVirtualComboBoxFrame)->Arg(1'000)->Arg(10'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeCacheMiss)->Arg(1'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeCacheHit)->Arg(1'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
