// The component pages as the gallery shows them (the four of the "Buttons" group and the choice and
// form-structure pages): one steady-state frame (build + layout + prepaint + paint) of the whole
// window with the page current, every section built and its snippet formatted (cached) and
// highlighted anew. Also the Button page with one section kept.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "app/assets.hpp"
#include "app/gallery.hpp"
#include "app/launch.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

std::unique_ptr<ui::TestWindow> gallery_window(gallery::Page page, const char* section_filter) {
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

void frames(benchmark::State& state, gallery::Page page, const char* section_filter) {
    auto t = gallery_window(page, section_filter);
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
}

void BM_ButtonPage(benchmark::State& state) { frames(state, gallery::Page::Button, ""); }
void BM_ButtonPageOneSection(benchmark::State& state) { frames(state, gallery::Page::Button, "press handler"); }
void BM_ButtonGroupPage(benchmark::State& state) { frames(state, gallery::Page::ButtonGroup, ""); }
void BM_CloseButtonPage(benchmark::State& state) { frames(state, gallery::Page::CloseButton, ""); }
void BM_ToggleButtonPage(benchmark::State& state) { frames(state, gallery::Page::ToggleButton, ""); }
void BM_CheckboxPage(benchmark::State& state) { frames(state, gallery::Page::Checkbox, ""); }
void BM_LabelAndMessagesPage(benchmark::State& state) { frames(state, gallery::Page::FieldSlots, ""); }
void BM_CheckboxGroupPage(benchmark::State& state) { frames(state, gallery::Page::CheckboxGroup, ""); }
// Eighteen radio groups.
void BM_RadioGroupPage(benchmark::State& state) { frames(state, gallery::Page::RadioGroup, ""); }

BENCHMARK(BM_ButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonPageOneSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloseButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToggleButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckboxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelAndMessagesPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckboxGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadioGroupPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
