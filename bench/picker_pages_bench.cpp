// The picker pages as the gallery shows them: one steady-state frame (build + layout + prepaint + paint)
// of the whole window with every section built. The Select page first with every list closed, then with
// the overlays flag on so the ten flag-controlled lists (and Usage) draw their open panels; its
// Virtualization section hands its select 1,000 fresh items on every frame. The Combo Box page builds
// thirty-one combo boxes and the Autocomplete page twenty-four autocompletes, each among them one over a
// thousand items.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "orvane/element_id.hpp"

namespace {

void BM_SelectPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::Select, ""); }

void BM_SelectPageListsOpen(benchmark::State& state) {
    auto w = bench::gallery_window(gallery::Page::Select, "");
    ui::App& app = w.t->app();
    (void)w.gallery.update(app, [](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
        g.set_overlays(true);
        cx.notify();
    });
    for (int i = 0; i < 3; ++i) w.t->redraw();
    bench::frames(state, *w.t);
    // The Usage list, first on the page, is drawn open.
    const ui::ElementId usage_rows = orvane::element_id::scoped("sel-main", "list");
    state.counters["usage_rows_open"] =
        static_cast<double>(w.t->bounds_of(orvane::element_id::indexed(usage_rows, "opt", 0)).has_value());
}

BENCHMARK(BM_SelectPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectPageListsOpen)->Unit(benchmark::kMicrosecond);

void BM_ComboBoxPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::ComboBox, ""); }
void BM_AutocompletePage(benchmark::State& state) { bench::page_frames(state, gallery::Page::Autocomplete, ""); }

BENCHMARK(BM_ComboBoxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutocompletePage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
