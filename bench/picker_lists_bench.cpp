// Frame cost of an open combo box and an open autocomplete. With a fixed row height each builds only
// the rows in view, and what it derives from its shared collection is kept while the collection is the
// same list, so a frame of an open list of every item should cost the same at 1,000 and at 10,000
// items: compare the two sizes side by side. `cursor_last` seats the cursor on the last row, which
// every lookup of the cursor's row has to find. A keystroke changes the query: on a cache miss the
// built-in matching folds every label once; a frame that repeats the query reuses the cached rows.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvane/components/autocomplete.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "picker_items.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::Autocomplete;
using orvane::ComboBox;
using orvane::InputState;
using orvane::PickerItem;
using orvane::PickerItems;

using Picker = std::function<ui::AnyElement(ui::Handle<InputState>, PickerItems, std::size_t cap, ui::Window&,
                                            ui::App&)>;

ui::AnyElement open_combo_box(ui::Handle<InputState> state, PickerItems list, std::size_t cap, ui::Window& w,
                              ui::App& app) {
    return ComboBox(std::move(state), std::move(list))
        .row_height(40)
        .max_items(cap)
        .is_open(true)
        .auto_focus(true)
        .menu_trigger(orvane::MenuTrigger::Manual)
        .render(w, app);
}

ui::AnyElement open_autocomplete(ui::Handle<InputState> state, PickerItems list, std::size_t cap,
                                 ui::Window& w, ui::App& app) {
    return Autocomplete(std::move(state), std::move(list))
        .row_height(40)
        .max_items(cap)
        .is_open(true)
        .render(w, app);
}

struct Stage {
    Stage(Picker picker, std::size_t n, std::size_t cap)
        : list(std::make_shared<const std::vector<PickerItem>>(bench::numbered_items(n))) {
        orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
        state = t.app().make<InputState>(InputState(t.app()));
        t.render([this, cap, picker = std::move(picker)](ui::Window& w, ui::App& app) -> ui::AnyElement {
            return orvane::util::app_focus_root(ui::div().size_full().child(picker(state, list, cap, w, app)),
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
    // The cursor onto the first row, then `key` from the focused field to the last.
    void cursor_to_last(std::string_view key) {
        t.key_down("down");
        t.draw();
        t.key_down(key);
        t.draw();
    }
    ui::TestWindow t{{800, 600}};
    PickerItems list;  // shared across frames, as a long collection would be
    ui::Handle<InputState> state;
};

// The id of the row showing `key` in the picker over the state with this entity id.
using RowId = ui::ElementId (*)(std::uint64_t entity_id, std::string_view key);

void open_frames(benchmark::State& state, const Picker& picker, std::string_view last_key, RowId row_id) {
    const auto n = static_cast<std::size_t>(state.range(0));
    Stage s(picker, n, n);
    if (state.range(1) != 0) {
        s.cursor_to_last(last_key);
        // Revealed only when the cursor reached it.
        if (!s.t.bounds_of(row_id(s.state.entity_id(), "item-" + std::to_string(n - 1)))) {
            state.SkipWithError("the cursor did not reach the last row");
            return;
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(&s.t.redraw());
}

ui::ElementId combo_row(std::uint64_t entity_id, std::string_view key) {
    using orvane::element_id::scoped;
    return scoped(scoped(orvane::combo_box::base_id(entity_id), "item"), key);
}
ui::ElementId autocomplete_row(std::uint64_t entity_id, std::string_view key) {
    using orvane::element_id::scoped;
    return scoped(scoped(scoped(orvane::autocomplete::base_id(entity_id), "list"), "opt"), key);
}

// The combo box's field takes End for its caret; Page Down goes to the last row.
void BM_OpenComboBoxFrame(benchmark::State& state) { open_frames(state, open_combo_box, "pagedown", combo_row); }
void BM_OpenAutocompleteFrame(benchmark::State& state) {
    open_frames(state, open_autocomplete, "end", autocomplete_row);
}

// Every frame a new query: the matching runs over the whole collection.
void BM_KeystrokeCacheMiss(benchmark::State& state) {
    Stage s(open_combo_box, static_cast<std::size_t>(state.range(0)), 8);
    bool flip = false;
    for (auto _ : state) {
        s.type((flip = !flip) ? "item 1" : "item 2");
        benchmark::DoNotOptimize(&s.t.redraw());
    }
}

// The same query every frame: the cached rows are reused.
void BM_KeystrokeCacheHit(benchmark::State& state) {
    Stage s(open_combo_box, static_cast<std::size_t>(state.range(0)), 8);
    s.type("item 1");
    s.t.draw();
    for (auto _ : state) {
        s.type("item 1");
        benchmark::DoNotOptimize(&s.t.redraw());
    }
}

void open_sizes(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{1'000, 10'000}, {0, 1}})
        ->ArgNames({"items", "cursor_last"})
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_OpenComboBoxFrame)->Apply(open_sizes);
BENCHMARK(BM_OpenAutocompleteFrame)->Apply(open_sizes);
BENCHMARK(BM_KeystrokeCacheMiss)->Arg(1'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeystrokeCacheHit)->Arg(1'000)->ArgNames({"items"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
