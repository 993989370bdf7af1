// Frame cost of a menu: a standalone root panel of twelve rows whose submenu (eight rows) is open
// beside it, against the same panel with no child open. Both settle first (entry motion over), so
// the loop measures the steady rebuild: rows, key and pointer listeners, the panel bounds list and
// the child's positioner.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "orvane/components/dropdown.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::Menu;
using orvane::MenuItem;

std::vector<MenuItem> rows(std::string_view prefix, std::size_t n) {
    std::vector<MenuItem> out;
    for (std::size_t i = 0; i < n; ++i)
        out.emplace_back(ui::SharedString(std::string(prefix) + std::to_string(i)),
                         ui::SharedString("Row " + std::to_string(i)));
    return out;
}

void run(benchmark::State& state, bool submenu_open) {
    ui::TestWindow t({1000, 800});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    std::vector<MenuItem> items = rows("row-", 11);
    items.insert(items.begin() + 2, MenuItem("more", "More").shortcut("Ctrl M").submenu(rows("sub-", 8)));
    t.render([&items](ui::Window& w, ui::App& app) -> ui::AnyElement {
        return orvane::util::app_focus_root(
            ui::div().size_full().child(Menu("bench-menu", items).on_dismiss([](bool, ui::Window&, ui::App&) {})), w, app);
    });
    t.draw();
    if (submenu_open) {
        t.mouse_move(t.bounds_of(orvane::element_id::indexed("bench-menu", "item", 2))->center());
        t.draw();
    }
    t.advance(500);
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
}

void BM_OpenMenuWithSubmenuFrame(benchmark::State& state) { run(state, true); }
void BM_OpenMenuFrame(benchmark::State& state) { run(state, false); }

BENCHMARK(BM_OpenMenuWithSubmenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
