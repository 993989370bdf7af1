#pragma once
// The gallery window with one page current, as the page benchmarks measure it: one steady-state frame
// (build + layout + prepaint + paint) of the whole window, every section built and its snippet
// formatted (cached) and highlighted anew.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/assets.hpp"
#include "app/gallery.hpp"
#include "app/launch.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace bench_pages {

inline std::unique_ptr<ui::TestWindow> gallery_window(gallery::Page page, const char* section_filter) {
    auto t = std::make_unique<ui::TestWindow>(ui::Size{1280, 820});
    ui::App& app = t->app();
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
    gallery::control::set_section_filter(app, section_filter);
    gallery::control::set_specimen_filter(app, std::nullopt);
    gallery::control::set_preview_mode(app, false);
    const gallery::EnvLookup no_env = [](std::string_view) { return std::optional<std::string>(); };
    auto g = app.make<gallery::Gallery>(app, no_env);
    (void)g.update(app, [&](gallery::Gallery& state) { state.current_page = page; });
    t->render_view(app.make<gallery::GalleryWindow>(gallery::GalleryWindow{g}));
    for (int i = 0; i < 3; ++i) t->redraw();  // warm: snippet cache, text caches, arena
    return t;
}

// Frames of the page; `per_frame`, when given, is a count read before and after the loop and reported
// per frame under its name.
inline void frames(benchmark::State& state, gallery::Page page, const char* section_filter,
                   std::string_view counter_name = {}, const std::function<std::uint64_t()>& count = {}) {
    auto t = gallery_window(page, section_filter);
    const std::uint64_t before = count ? count() : 0;
    std::uint64_t n = 0;
    for (auto _ : state) {
        t->window().refresh();
        t->window().draw();
        ++n;
        benchmark::DoNotOptimize(t->window().scene().order().size());
    }
    state.counters["primitives"] = static_cast<double>(t->window().scene().order().size());
    state.counters["us/frame"] =
        benchmark::Counter(static_cast<double>(n) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (count) {
        state.counters[std::string(counter_name)] =
            benchmark::Counter(static_cast<double>(count() - before), benchmark::Counter::kAvgIterations);
    }
}

}  // namespace bench_pages
