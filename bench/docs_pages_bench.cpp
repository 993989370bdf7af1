// The guide pages as the gallery shows them, whole window: the Icons page's first frame after a page
// switch (its 245 tiles built and laid out fresh) and its steady frame.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"

namespace {

void BM_IconsPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::Icons, ""); }

void BM_IconsPageFirstFrame(benchmark::State& state) {
    bench::GalleryWindow w = bench::gallery_window(gallery::Page::Releases, "");
    ui::App& app = w.t->app();
    const auto show = [&](gallery::Page page) {
        (void)w.gallery.update(app, [&](gallery::Gallery& g, ui::Context<gallery::Gallery>& cx) {
            g.current_page = page;
            cx.notify();
        });
        w.t->draw();
    };
    std::uint64_t n = 0;
    for (auto _ : state) {
        show(gallery::Page::Icons);
        state.PauseTiming();
        show(gallery::Page::Releases);
        state.ResumeTiming();
        ++n;
    }
    show(gallery::Page::Icons);  // the counters read the Icons page's scene
    bench::report(state, *w.t, n);
}

BENCHMARK(BM_IconsPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconsPageFirstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
