// The dialog pages' whole-window frame (build + layout + prepaint + paint), with every dialog closed
// and with every dialog open (the overlays flag, past the entry motion): the open frame adds the
// scrims and panels of the dialogs in view.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

// Arg 0: every dialog closed; 1: every dialog open.
void dialog_page(benchmark::State& state, gallery::Page page) {
    auto w = bench::gallery_window(page, "");
    ui::TestWindow& t = *w.t;
    if (state.range(0) != 0) {
        (void)w.gallery.update(t.app(), [](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
            g.set_overlays(true);
            cx.notify();
        });
        t.redraw();
        t.advance(600);  // past every entry motion
        t.redraw();
    }
    bench::frames(state, t);
}

void BM_ModalPage(benchmark::State& state) { dialog_page(state, gallery::Page::Modal); }

BENCHMARK(BM_ModalPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawerPage(benchmark::State& state) { dialog_page(state, gallery::Page::Drawer); }

BENCHMARK(BM_DrawerPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
