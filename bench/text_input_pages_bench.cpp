// The four text input pages as the gallery shows them: one steady-state frame of the whole window with the
// page current. The Text Area page also with its focused "Six rows" field holding 100 KB (its caret
// blink asks for every frame), and one keystroke typed into that field, frame included.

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

struct Window {
    std::unique_ptr<ui::TestWindow> t;
    ui::Handle<gallery::Gallery> gallery;
};

Window gallery_window(gallery::Page page, const char* section_filter) {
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

void report(benchmark::State& state, ui::TestWindow& t, std::uint64_t n) {
    state.counters["primitives"] = static_cast<double>(t.window().scene().order().size());
    state.counters["us/frame"] =
        benchmark::Counter(static_cast<double>(n) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void frames(benchmark::State& state, gallery::Page page, const char* section_filter) {
    Window w = gallery_window(page, section_filter);
    std::uint64_t n = 0;
    for (auto _ : state) {
        w.t->window().refresh();
        w.t->window().draw();
        ++n;
    }
    report(state, *w.t, n);
}

// The Text Area page with the "Six rows" field focused over 100 KB of wrapped prose.
Window large_text_area() {
    Window w = gallery_window(gallery::Page::TextArea, "rows and resizing");
    ui::App& app = w.t->app();
    std::string text;
    while (text.size() < 100 * 1024) text += "The quick brown fox jumps over the lazy dog. ";
    const auto bio = w.gallery.read(app).input_bio;
    bio.update(app, [&](orvane::InputState& s) { s.set_value(text); });
    w.t->window().focus(bio.read(app).focus_handle());
    for (int i = 0; i < 3; ++i) w.t->redraw();
    return w;
}

void BM_InputPage(benchmark::State& state) { frames(state, gallery::Page::Input, ""); }
void BM_TextAreaPage(benchmark::State& state) { frames(state, gallery::Page::TextArea, ""); }
void BM_TextFieldPage(benchmark::State& state) { frames(state, gallery::Page::TextField, ""); }
void BM_SearchFieldPage(benchmark::State& state) { frames(state, gallery::Page::SearchField, ""); }

void BM_TextAreaFocused100KB(benchmark::State& state) {
    Window w = large_text_area();
    std::uint64_t n = 0;
    for (auto _ : state) {
        w.t->window().refresh();
        w.t->window().draw();
        ++n;
    }
    report(state, *w.t, n);
}

void BM_TextAreaKeystroke100KB(benchmark::State& state) {
    Window w = large_text_area();
    std::uint64_t n = 0;
    for (auto _ : state) {
        // A char and its removal, so the text keeps its size; each draws its frame.
        w.t->type_text("x");
        w.t->draw();
        w.t->press("backspace");
        w.t->draw();
        n += 2;
    }
    report(state, *w.t, n);
}

BENCHMARK(BM_InputPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaFocused100KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaKeystroke100KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
