// The text input pages as the gallery shows them: one steady-state frame of the whole window with the
// page current. The Text Area page also with its focused "Six rows" field holding 100 KB (its caret
// blink asks for every frame), and one keystroke typed into that field, frame included; one keystroke
// in the Number Field page's Controlled field (it re-reads the value and redraws the echo).

#include <benchmark/benchmark.h>

#include <string>

#include "gallery_window.hpp"

namespace {

using bench::page_frames;

// The Text Area page with the "Six rows" field focused over 100 KB of wrapped prose.
bench::GalleryWindow large_text_area() {
    bench::GalleryWindow w = bench::gallery_window(gallery::Page::TextArea, "rows and resizing");
    ui::App& app = w.t->app();
    std::string text;
    while (text.size() < 100 * 1024) text += "The quick brown fox jumps over the lazy dog. ";
    const auto bio = w.gallery.read(app).input_bio;
    bio.update(app, [&](orvane::InputState& s) { s.set_value(text); });
    w.t->window().focus(bio.read(app).focus_handle());
    for (int i = 0; i < 3; ++i) w.t->redraw();
    return w;
}

void BM_InputPage(benchmark::State& state) { page_frames(state, gallery::Page::Input, ""); }
void BM_TextAreaPage(benchmark::State& state) { page_frames(state, gallery::Page::TextArea, ""); }
void BM_TextFieldPage(benchmark::State& state) { page_frames(state, gallery::Page::TextField, ""); }
void BM_SearchFieldPage(benchmark::State& state) { page_frames(state, gallery::Page::SearchField, ""); }

void BM_NumberFieldPage(benchmark::State& state) { page_frames(state, gallery::Page::NumberField, ""); }
void BM_InputOtpPage(benchmark::State& state) { page_frames(state, gallery::Page::InputOtp, ""); }
void BM_InputGroupPage(benchmark::State& state) { page_frames(state, gallery::Page::InputGroup, ""); }

void BM_NumberFieldKeystroke(benchmark::State& state) {
    bench::GalleryWindow w = bench::gallery_window(gallery::Page::NumberField, "controlled");
    ui::App& app = w.t->app();
    ui::Handle<orvane::NumberState> ctl;
    w.gallery.update(app, [&](gallery::Gallery& g) { ctl = g.demo_number("nf-ctl", 5, 0, 20, 1, app); });
    w.t->window().focus(ctl.read(app).input.read(app).focus_handle());
    for (int i = 0; i < 3; ++i) w.t->redraw();
    std::uint64_t n = 0;
    for (auto _ : state) {
        // A digit and its removal, so the value goes back and forth; each draws its frame.
        w.t->type_text("1");
        w.t->draw();
        w.t->press("backspace");
        w.t->draw();
        n += 2;
    }
    bench::report(state, *w.t, n);
}

void BM_TextAreaFocused100KB(benchmark::State& state) {
    bench::GalleryWindow w = large_text_area();
    bench::frames(state, *w.t);
}

void BM_TextAreaKeystroke100KB(benchmark::State& state) {
    bench::GalleryWindow w = large_text_area();
    std::uint64_t n = 0;
    for (auto _ : state) {
        // A char and its removal, so the text keeps its size; each draws its frame.
        w.t->type_text("x");
        w.t->draw();
        w.t->press("backspace");
        w.t->draw();
        n += 2;
    }
    bench::report(state, *w.t, n);
}

BENCHMARK(BM_InputPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InputOtpPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InputGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NumberFieldKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaFocused100KB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextAreaKeystroke100KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
