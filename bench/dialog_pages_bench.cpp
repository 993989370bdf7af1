// The dialog pages' whole-window frame (build + layout + prepaint + paint), with every dialog closed
// and with every dialog open (the overlays flag, past the entry motion): the open frame adds the
// scrims and panels of the dialogs in view.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "orvane/element_id.hpp"

namespace {

// Arg 0: every dialog closed; 1: every dialog open.
void dialog_page(benchmark::State& state, gallery::Page page) {
    auto w = bench::gallery_window(page, "");
    ui::TestWindow& t = *w.t;
    if (state.range(0) != 0) {
        // Away and back, so dialogs that seed their own open flag once (the sheets) seed it anew.
        (void)w.gallery.update(t.app(), [](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
            g.set_overlays(true);
            g.current_page = gallery::Page::Introduction;
            cx.notify();
        });
        t.redraw();
        (void)w.gallery.update(t.app(), [page](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
            g.current_page = page;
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

void BM_AlertDialogPage(benchmark::State& state) { dialog_page(state, gallery::Page::AlertDialog); }

BENCHMARK(BM_AlertDialogPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SheetPage(benchmark::State& state) { dialog_page(state, gallery::Page::Sheet); }

BENCHMARK(BM_SheetPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The Sheet page with its usage sheet halfway through opening: every frame eases the panel itself.
// The clock stands still, so each frame draws the same point of the transition.
void BM_SheetTransitionFrame(benchmark::State& state) {
    auto w = bench::gallery_window(gallery::Page::Sheet, "");
    ui::TestWindow& t = *w.t;
    t.click(ui::ElementId("sheet-basic-trigger"));
    t.advance(250);
    if (!t.bounds_of(orvane::element_id::scoped(ui::ElementId("sheet-basic"), "dialog"))) {
        state.SkipWithError("the usage sheet did not open");
        return;
    }
    bench::frames(state, t);
}

BENCHMARK(BM_SheetTransitionFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawerPage(benchmark::State& state) { dialog_page(state, gallery::Page::Drawer); }

BENCHMARK(BM_DrawerPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
