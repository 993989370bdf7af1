// Per-frame cost of the placement machine: a height-capped positioner over a 100-row panel (laid out
// twice at prepaint, natural then capped) against the same panel laid out in place, the baseline; and
// the placement decision alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "allocation_counter.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

namespace popover = orvane::popover;

// The rows total 100 x 36 = 3,600 px. No row may shrink, so the list overflows and scrolls once
// the relative maximum height limits it to its parent.
ui::AnyElement hundred_rows() {
    ui::Div list = ui::div().id("list").flex_col().max_h(ui::relative(1)).overflow_y_scroll();
    for (int i = 0; i < 100; ++i)
        list = std::move(list).child(
            ui::div().h(ui::px(36)).px(ui::px(12)).flex_shrink_0().child(ui::Text("Row")));
    return list;
}

// Positioned: 0 lays the panel out in place (the baseline), 1 through the capped positioner.
void BM_CappedPanel(benchmark::State& state) {
    ui::TestWindow t({1200, 800});
    const bool positioned = state.range(0) != 0;
    // Both slots are shared with the elements built in the render callback: the trigger measure
    // and the popover use the same anchor, and the resolved placement is read back from `handle`
    // after the first draw.
    auto anchor = std::make_shared<std::optional<ui::Bounds>>();
    auto handle = std::make_shared<std::optional<orvane::PopoverPlacement>>();
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        ui::Div trigger = ui::div().w(ui::px(240)).h(ui::px(36));
        // The padding puts the trigger at y 500 to 536 in the 800 px window, leaving 264 px below
        // it and 500 px above, so the 3,600 px panel fits on neither side.
        ui::Div page = ui::div().size_full().pt(ui::px(500)).pl(ui::px(300)).flex_col().items_start();
        // The fixed 280 px box gives the list's relative maximum a height to resolve against.
        if (!positioned)
            return std::move(page)
                .child(std::move(trigger))
                .child(ui::div().h(ui::px(280)).child(hundred_rows()));
        return std::move(page)
            .child(orvane::PopoverTriggerMeasure(std::move(trigger), anchor))
            .child(orvane::util::floating(popover::scrollable_field_popover_with_resolved_placement(
                anchor, orvane::PopoverPlacement::BottomStart, handle, hundred_rows())));
    });
    t.draw();
    // An empty slot also compares unequal to Top, so a placement that was never resolved skips the
    // run too.
    if (positioned && *handle != orvane::PopoverPlacement::Top)
        state.SkipWithError("the panel did not flip above");
    // Read after the first draw, so setup allocations stay out of the per-frame average.
    const std::uint64_t before = bench::allocations();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CappedPanel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PlacementDecision(benchmark::State& state) {
    const popover::PlacementOptions options{
        orvane::PopoverPlacement::BottomStart, 8, true, false, true, false};
    const ui::Bounds trigger{{300, 500}, {240, 36}};
    const ui::Size viewport{1200, 800};
    // Not const, so that DoNotOptimize makes the compiler treat it as changed on each pass and the
    // calls below cannot be hoisted out of the loop.
    ui::Size panel{240, 3600};
    for (auto _ : state) {
        benchmark::DoNotOptimize(panel);
        const orvane::PopoverSide side = popover::resolved_side(options, trigger, panel, viewport);
        const ui::Point natural = popover::origin(options, side, trigger, panel, viewport);
        // The cap depends on the side and the uncapped origin; the origin is then computed again
        // with the capped height.
        const float cap = popover::height_cap(options, side, trigger, natural, viewport);
        benchmark::DoNotOptimize(popover::origin(options, side, trigger, {panel.width, cap}, viewport));
    }
}
BENCHMARK(BM_PlacementDecision);

}  // namespace

BENCHMARK_MAIN();
