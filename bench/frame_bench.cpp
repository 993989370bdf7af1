// Build + layout + prepaint + paint of a synthetic 10,000-element page, per frame, in steady state.
// Counters: elements per frame, heap allocations per frame (should stay near zero once warm), arena
// bytes per frame.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "allocation_counter.hpp"
#include "ui/list.hpp"
#include "ui/testing.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::div;
using ui::px;
using ui::Window;

// 100 cards of 100 elements: a card is a bordered, rounded, shadowed box with a header and a grid
// of 88 small rounded cells in 8 rows (counted below).
AnyElement card(int index) {
    auto rows = div().flex_col().gap(px(2));
    int cells = 0;
    for (int r = 0; r < 8; ++r) {
        auto row = div().flex_row().gap(px(2));
        for (int c = 0; c < 11; ++c, ++cells)
            row.child(div().w(px(12)).h(px(12)).rounded(2).bg(
                ui::hsla(static_cast<float>((index + c) % 12) / 12, 0.6f, 0.5f, 1)));
        rows.child(std::move(row));
    }
    // 1 card + 1 header + 1 title + 1 rows box + 8 rows + 88 cells = 100 elements.
    return div()
        .flex_col()
        .p(px(8))
        .gap(px(6))
        .border(1)
        .border_color(ui::rgb(0xdddddd))
        .rounded(6)
        .bg(ui::white())
        .shadow({ui::BoxShadow{ui::hsla(0, 0, 0, 0.1f), {0, 1}, 3, 0}})
        .child(div().flex_row().justify_between().child(div().w(px(80)).h(px(14)).bg(ui::rgb(0x333333))))
        .child(std::move(rows));
}

AnyElement page(Window&, App&) {
    auto root = div().size_full().flex_row().flex_wrap().gap(px(8)).p(px(8)).bg(ui::rgb(0xf4f4f4));
    for (int i = 0; i < 100; ++i) root.child(card(i));
    return root;
}

// Redraws the window every iteration (layout, prepaint, paint; nothing changed), reporting heap
// allocations and microseconds per frame.
void draw_frames(benchmark::State& state, ui::TestWindow& t) {
    std::uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        t.window().refresh();
        const auto before = bench::allocations();
        t.window().draw();
        allocs += bench::allocations() - before;
        ++frames;
        benchmark::DoNotOptimize(t.window().scene().order().size());
    }
    state.counters["allocs/frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["us/frame"] = benchmark::Counter(static_cast<double>(frames) * 1e-6,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Frame10k(benchmark::State& state) {
    ui::TestWindow t({1600, 2400});
    t.render(page);
    for (int i = 0; i < 3; ++i) t.redraw();  // warm: arena, engine and scene capacity
    draw_frames(state, t);
    state.counters["elements"] = 10001;
    state.counters["primitives"] = static_cast<double>(t.window().scene().order().size());
}
BENCHMARK(BM_Frame10k)->Unit(benchmark::kMillisecond);

// Building alone: the element tree from the frame arena, then dropped.
void BM_Build10k(benchmark::State& state) {
    ui::TestWindow t({1600, 2400});
    ui::FrameArena arena;
    std::uint64_t allocs = 0, frames = 0;
    for (auto _ : state) {
        arena.reset();
        ui::FrameArena::Scope scope(arena);
        const auto before = bench::allocations();
        AnyElement tree = page(t.window(), t.app());
        benchmark::DoNotOptimize(tree.get());
        allocs += bench::allocations() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["arena KiB"] = static_cast<double>(arena.used()) / 1024;
}
BENCHMARK(BM_Build10k)->Unit(benchmark::kMillisecond);


// A fixed-row-height list filling a 1280x820 window, scrolled to its middle: only the ~26 visible
// rows are built, so the frame should cost the same whatever the row count (the argument).
AnyElement list_row(std::size_t index) {
    return div()
        .h(px(32))
        .w_full()
        .flex_row()
        .items_center()
        .gap(px(8))
        .px(px(12))
        .bg(index % 2 ? ui::white() : ui::rgb(0xf6f6f6))
        .child(div().w(px(16)).h(px(16)).rounded(4).bg(ui::rgb(0x3b82f6)))
        .child(div().w(px(240)).h(px(12)).bg(ui::rgb(0x333333)))
        .child(div().flex_grow().h(px(1)))
        .child(div().w(px(60)).h(px(12)).bg(ui::rgb(0x999999)));
}

void BM_UniformList(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1280, 820});
    ui::UniformListScrollHandle handle;
    handle.scroll_to_item(count / 2, ui::ScrollStrategy::Center);
    t.render([&](Window&, App&) -> AnyElement {
        return div().size_full().flex_col().child(
            ui::uniform_list("rows", count,
                             [](ui::IndexRange range, Window&, App&) {
                                 std::pmr::vector<AnyElement> rows(ui::FrameArena::current());
                                 rows.reserve(range.end - range.start);
                                 for (std::size_t i = range.start; i < range.end; ++i) rows.push_back(list_row(i));
                                 return rows;
                             })
                .track_scroll(handle)
                .flex_grow());
    });
    for (int i = 0; i < 3; ++i) t.redraw();
    draw_frames(state, t);
    state.counters["rows"] = static_cast<double>(count);
    state.counters["primitives"] = static_cast<double>(t.window().scene().order().size());
}
BENCHMARK(BM_UniformList)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// The same rows in a variable-height list (each measured as it is built), scrolled to the middle.
void BM_VariableList(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1280, 820});
    ui::ListState list(count, 100);
    list.scroll_to({count / 2, 0});
    t.render([&](Window&, App&) -> AnyElement {
        return div().size_full().flex_col().child(
            ui::list(list, [](std::size_t i, Window&, App&) { return AnyElement(list_row(i)); }).flex_grow());
    });
    for (int i = 0; i < 3; ++i) t.redraw();
    draw_frames(state, t);
    state.counters["rows"] = static_cast<double>(count);
}
BENCHMARK(BM_VariableList)->Arg(100)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
