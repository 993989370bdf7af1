#pragma once
// The gallery as the page benches drive it: a 1280 by 820 headless window showing `page` under a
// section filter, warmed up, and the steady-state frame loop with its counters.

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

namespace bench {

struct GalleryWindow {
    std::unique_ptr<ui::TestWindow> t;
    ui::Handle<gallery::Gallery> gallery;
};

inline GalleryWindow gallery_window(gallery::Page page, const char* section_filter) {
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
    return {std::move(t), g};
}

inline void report(benchmark::State& state, ui::TestWindow& t, std::uint64_t frames) {
    state.counters["primitives"] = static_cast<double>(t.window().scene().order().size());
    state.counters["us/frame"] = benchmark::Counter(static_cast<double>(frames) * 1e-6,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Steady-state frames (build + layout + prepaint + paint) of the whole window.
inline void frames(benchmark::State& state, ui::TestWindow& t) {
    std::uint64_t n = 0;
    for (auto _ : state) {
        t.window().refresh();
        t.window().draw();
        ++n;
        benchmark::DoNotOptimize(t.window().scene().order().size());
    }
    report(state, t, n);
}

// Steady-state frames of the window showing `page` under `section_filter`; `count`, when given, is read
// before and after the loop and reported per frame under `counter_name`.
inline void page_frames(benchmark::State& state, gallery::Page page, const char* section_filter,
                        std::string_view counter_name = {}, const std::function<std::uint64_t()>& count = {}) {
    auto w = gallery_window(page, section_filter);
    const std::uint64_t before = count ? count() : 0;
    frames(state, *w.t);
    if (count) {
        state.counters[std::string(counter_name)] =
            benchmark::Counter(static_cast<double>(count() - before), benchmark::Counter::kAvgIterations);
    }
}

}  // namespace bench
