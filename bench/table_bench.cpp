// Frame cost of a virtual table as its collection grows from 1,000 to 1,000,000 rows: keys, selection
// sets and the cursor's position are derived once per collection or selection and shared, so a frame
// costs what its visible rows cost. Fixed- and estimated-height bodies, with a cursor on a row and,
// in multiple selection, every key selected; then the cost per item of rebuilding the projection when
// the collection is replaced. Then the same table with the row keyboard, cell selection and a frozen
// column on, and one type-ahead key on it.

#include <benchmark/benchmark.h>

#include <string>

#include "allocation_counter.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/table.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;

ui::SharedString key_of(std::size_t i) { return ui::SharedString("person-" + std::to_string(i)); }

TableRow person(std::size_t i) {
    return TableRow(ui::Text(ui::SharedString("Person " + std::to_string(i + 1))), ui::Text("Engineer"),
                    ui::Text("Active"));
}

Table virtual_table(std::size_t rows, const ui::SharedString& identity, bool estimated, bool multiple) {
    Table table = Table({"Name", "Role", "Status"})
                      .max_h(400)
                      .selection_mode(multiple ? SelectionMode::Multiple : SelectionMode::Single)
                      .virtual_rows(rows, identity, key_of, person);
    return estimated ? std::move(table).estimated_row_height(40) : std::move(table).row_height(40);
}

void BM_VirtualTableFrame(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    const bool estimated = state.range(1) != 0;
    const bool multiple = state.range(2) != 0;
    ui::TestWindow t({900, 600});
    ThemeProvider::init_with(Theme::light(), t.app());
    t.render([rows, estimated, multiple](ui::Window& w, ui::App& app) -> ui::AnyElement {
        return util::app_focus_root(ui::div().w(ui::px(800)).child(virtual_table(rows, "people", estimated, multiple)), w,
                                    app);
    });
    t.draw();
    // A cursor on the third row, shown as a ring, and in multiple selection every key selected.
    const ui::ElementId base("table");
    t.click(element_id::indexed(element_id::indexed(base, "row", 2), "cell", 1));
    util::set_focus_visible(true, t.app());
    if (multiple) t.click(element_id::scoped(base, "select-all"));
    t.redraw();
    const std::uint64_t before = bench::allocations();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&t.redraw());
        ++frames;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
}
// Args: rows, estimated height (0 fixed, 1 estimated), multiple selection with every key selected.
BENCHMARK(BM_VirtualTableFrame)
    ->ArgsProduct({{1'000, 100'000, 1'000'000}, {0, 1}, {0, 1}})
    ->ArgNames({"rows", "estimated", "all_selected"})
    ->Unit(benchmark::kMicrosecond);

// The same frame with the row keyboard, cell selection (a selected cell on the cursor's row) and a
// frozen Name column on: none of them walks the collection, so a million rows cost what a thousand do.
Table featured_table(std::size_t rows) {
    return Table({})
        .column(TableColumn("Name").frozen(true).min_width(180))
        .column(TableColumn("Role").min_width(180))
        .column(TableColumn("Status").min_width(180))
        .max_h(400)
        .row_height(40)
        .selection_mode(SelectionMode::Multiple)
        .virtual_rows(rows, "people", key_of, person)
        .virtual_text_value([](std::size_t i) { return ui::SharedString("Person " + std::to_string(i + 1)); })
        .cell_selectable(true)
        .default_selected_cell(TableCell(key_of(2), 1));
}

struct FeaturedTable {
    ui::TestWindow t{{900, 600}};
    explicit FeaturedTable(std::size_t rows) {
        ThemeProvider::init_with(Theme::light(), t.app());
        t.render([rows](ui::Window& w, ui::App& app) -> ui::AnyElement {
            return util::app_focus_root(ui::div().w(ui::px(500)).child(featured_table(rows)), w, app);
        });
        t.draw();
        t.click(element_id::indexed(element_id::indexed(ui::ElementId("table"), "row", 2), "cell", 1));
        util::set_focus_visible(true, t.app());
        t.redraw();
    }
};

void BM_VirtualTableFeaturesFrame(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    FeaturedTable table(rows);
    const std::uint64_t before = bench::allocations();
    std::uint64_t frames = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&table.t.redraw());
        ++frames;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["allocs/frame"] = static_cast<double>(bench::allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_VirtualTableFeaturesFrame)->Arg(1'000)->Arg(1'000'000)->ArgName("rows")->Unit(benchmark::kMicrosecond);

// One type-ahead key on the featured table and the frame it causes; the query restarts every time.
void BM_VirtualTableTypeAheadKey(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    FeaturedTable table(rows);
    for (auto _ : state) {
        table.t.press("p");
        state.PauseTiming();
        table.t.advance(1100);
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_VirtualTableTypeAheadKey)->Arg(1'000)->Arg(1'000'000)->ArgName("rows")->Unit(benchmark::kMicrosecond);

// Replacing the collection rebuilds the projection: one key call per item, and in multiple selection
// the selectable keys. Reported per item.
void BM_VirtualTableRebuild(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({900, 600});
    ThemeProvider::init_with(Theme::light(), t.app());
    std::size_t generation = 0;
    t.render([rows, &generation](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(ui::px(800)).child(
            virtual_table(rows, ui::SharedString("people-" + std::to_string(generation)), false, true));
    });
    t.draw();
    for (auto _ : state) {
        ++generation;
        benchmark::DoNotOptimize(&t.redraw());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(rows));
}
BENCHMARK(BM_VirtualTableRebuild)->Arg(1'000)->Arg(100'000)->ArgName("rows")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
