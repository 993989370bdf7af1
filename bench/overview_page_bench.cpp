// The All Components page as the gallery shows it, whole window (shell, 69 cards and their previews):
// the first frame of a fresh window, which shapes every card title and preview text once, and the
// steady-state frame (build + layout + prepaint + paint) after it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string_view>

#include "gallery_window.hpp"

namespace {

// A new app and window per iteration; only its first draw is timed. Caches that outlive an app
// (process-wide font and glyph caches) are warm after the first iteration, as in a program that
// opens its window on the page.
void BM_AllComponentsFirstFrame(benchmark::State& state) {
    const gallery::EnvLookup no_env = [](std::string_view) { return std::optional<std::string>(); };
    for (auto _ : state) {
        auto t = std::make_unique<ui::TestWindow>(ui::Size{1280, 820});
        ui::App& app = t->app();
        app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        gallery::control::set_section_filter(app, "");
        gallery::control::set_specimen_filter(app, std::nullopt);
        gallery::control::set_preview_mode(app, false);
        auto g = app.make<gallery::Gallery>(app, no_env);
        (void)g.update(app, [](gallery::Gallery& s) { s.current_page = gallery::Page::AllComponents; });
        t->render_view(app.make<gallery::GalleryWindow>(gallery::GalleryWindow{g}));
        const auto start = std::chrono::steady_clock::now();
        t->draw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

void BM_AllComponentsSteadyFrame(benchmark::State& state) {
    bench::page_frames(state, gallery::Page::AllComponents, "");
}

BENCHMARK(BM_AllComponentsFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllComponentsSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
