// Per-frame cost of the push and toggle buttons: a page of labelled buttons in every variant, and a
// page of toggle-button groups, each rebuilt, laid out and painted every frame while nobody touches it.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "orvane/components/button.hpp"
#include "orvane/components/toggle_button.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

// The rate flag makes the counter items × iterations / time, and kInvert turns that into seconds
// per item: 200 items in a 1 ms frame give 5 µs. It is set after the timed loop.
void per_item(benchmark::State& state, double items) {
    state.counters["per_item"] =
        benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ButtonPage(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ui::TestWindow t({1200, 2000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([count](ui::Window&, ui::App&) -> ui::AnyElement {
        ui::Div page = ui::div().size_full().flex_row().flex_wrap().gap(ui::px(4));
        for (int i = 0; i < count; ++i) {
            // Variants repeat in the order of ALL, so button COUNT looks like button 0 again; the
            // modulo keeps any count within the array.
            const orvane::Variant v = orvane::Variant::ALL[static_cast<std::size_t>(i) % orvane::Variant::COUNT];
            page.child(orvane::Button(orvane::element_id::indexed("page", "b", static_cast<std::size_t>(i)))
                           .label("Save changes")
                           .variant(v));
        }
        return page;
    });
    // The first draw stays outside the timing, so the loop measures repeat frames only.
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    per_item(state, static_cast<double>(count));
}
BENCHMARK(BM_ButtonPage)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_ToggleGroupPage(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    ui::TestWindow t({1200, 2000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([groups](ui::Window&, ui::App&) -> ui::AnyElement {
        ui::Div page = ui::div().size_full().flex_row().flex_wrap().gap(ui::px(8));
        for (int g = 0; g < groups; ++g) {
            // The four keys recur in every group, so the group's id prefixes each toggle's id, as
            // in "group-3-week", to keep ids distinct across the page.
            const std::string id = "group-" + std::to_string(g);
            // The selection names a toggle by its key, not by its element id, so "day" must stay
            // among the keys below.
            auto group = orvane::ToggleButtonGroup(ui::ElementId(id)).default_selected_keys({"day"});
            for (std::string_view key : {"day", "week", "month", "year"}) {
                group.child_toggle(orvane::ToggleButton(ui::ElementId(id + "-" + std::string(key)))
                                       .key(ui::SharedString(key))
                                       .label(ui::SharedString(key)));
            }
            page.child(std::move(group));
        }
        return page;
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    // The 4 must match the length of the key list above: 50 groups make 200 toggles, as many items
    // as the button page has.
    per_item(state, static_cast<double>(groups) * 4);
}
BENCHMARK(BM_ToggleGroupPage)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

// Stands outside the unnamed namespace because it defines main, which must be global for the
// program to link.
BENCHMARK_MAIN();
