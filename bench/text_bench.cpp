// Text shaping and wrapping, cold (cache miss: shaping, itemising, breaking) and cached (a lookup),
// and a whole page of text re-laid out unchanged across frames.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "ui/testing.hpp"
#include "ui/text.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace ui::text;

// The adjacent literals join with nothing between them, so each piece but the last ends in a space
// to keep words apart. The byte length feeds the throughput figures, so an edit to this text
// shifts every paragraph result.
const std::string PARAGRAPH =
    "Text layout turns a string into positioned glyphs: it finds a face for every character, shapes "
    "runs with the font's own rules, orders mixed directions, breaks lines where the language allows "
    "and answers where each byte sits on screen, so that a caret, a selection or a click can find it. "
    "Caching makes the second frame cheap, because nothing about the text has changed since the first.";

// Declaration order matters: members are built top to bottom, `text` from `atlas` and `font` from
// `text`.
struct Fixture {
    ui::Atlas atlas{ui::AtlasKind::Monochrome};
    TextSystem text{atlas};
    Font font = text.ui_font();
    // Empties the caches, keeping the loaded faces (the usual "new text" case).
    void drop_caches() {
        // Two complete frames pass with no text requested between them, so nothing shaped or
        // wrapped earlier still counts as recently used.
        text.begin_frame();
        text.end_frame();
        text.begin_frame();
        text.end_frame();
    }
};

Fixture& fixture() {
    // Built on the first call and then shared by every benchmark that calls this, so cache
    // contents carry over from one to the next. Cold runs therefore have to drop the caches
    // themselves, and cached runs have to fill them.
    static Fixture f;
    return f;
}

void BM_ShapeParagraphCold(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Emptying must happen in each iteration, or the second would already be a lookup; the
        // pause keeps its cost out of the result.
        state.PauseTiming();
        f.drop_caches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.text.shape_line(PARAGRAPH, f.font, 14));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PARAGRAPH.size()));
}
BENCHMARK(BM_ShapeParagraphCold);

void BM_ShapeParagraphCached(benchmark::State& state) {
    Fixture& f = fixture();
    // Fills the cache before timing starts. No frame begins or ends inside the loop, so the entry
    // stays in place.
    f.text.shape_line(PARAGRAPH, f.font, 14);
    for (auto _ : state) benchmark::DoNotOptimize(f.text.shape_line(PARAGRAPH, f.font, 14));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PARAGRAPH.size()));
}
BENCHMARK(BM_ShapeParagraphCached);

// A short label, the most common text in a UI.
void BM_ShapeLabelCold(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Pausing and resuming has a cost of its own, which weighs more on a text this short than
        // on the paragraph.
        state.PauseTiming();
        f.drop_caches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.text.shape_line("Save changes", f.font, 14));
    }
}
BENCHMARK(BM_ShapeLabelCold);

void BM_WrapParagraphCold(benchmark::State& state) {
    Fixture& f = fixture();
    const WrapOptions options{400.0f, 20, TextAlign::Left};
    for (auto _ : state) {
        state.PauseTiming();
        f.drop_caches();
        state.ResumeTiming();
        benchmark::DoNotOptimize(f.text.layout(PARAGRAPH, f.font, 14, options));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PARAGRAPH.size()));
}
BENCHMARK(BM_WrapParagraphCold);

void BM_WrapParagraphCached(benchmark::State& state) {
    Fixture& f = fixture();
    const WrapOptions options{400.0f, 20, TextAlign::Left};
    // Uses the same text, font, size and options as the loop, so that the first timed call is
    // already a hit.
    f.text.layout(PARAGRAPH, f.font, 14, options);
    for (auto _ : state) benchmark::DoNotOptimize(f.text.layout(PARAGRAPH, f.font, 14, options));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * PARAGRAPH.size()));
}
BENCHMARK(BM_WrapParagraphCached);

// A page: 300 short labels (some tabular, some mono) and 20 wrapped paragraphs, laid out and
// painted frame after frame with nothing changed.
void BM_CachedPageRelayout(benchmark::State& state) {
    Fixture& f = fixture();
    std::vector<std::string> labels;
    for (int i = 0; i < 300; ++i) labels.push_back(fmt::format("Label number {} of the page", i));
    // Changes a copy, because the fixture's font is shared with the other benchmarks.
    Font tabular = f.font;
    tabular.features = FontFeatures::tabular_numbers();
    const Font mono = f.text.mono_font();
    const bool paint = state.range(0) != 0;
    ui::Scene scene;
    auto frame = [&] {
        f.text.begin_frame();
        // Without this, sprites would pile up from frame to frame and the final count would depend
        // on the iterations.
        scene.clear();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // The remainder picks the font: label 3 gets the UI font, 4 the tabular one, 5 mono,
            // so 300 labels give 100 of each.
            const Font& font = i % 3 == 0 ? f.font : (i % 3 == 1 ? tabular : mono);
            auto line = f.text.shape_line(labels[i], font, 13);
            if (paint) f.text.paint_line(scene, *line, {0, 20.0f * static_cast<float>(i)}, ui::black(), {}, 1);
        }
        for (int p = 0; p < 20; ++p) {
            // Widths run from 300 to 319, so no two paragraphs in a frame ask for the same layout
            // although their text is identical.
            auto wrapped = f.text.layout(PARAGRAPH, f.font, 14, {300.0f + static_cast<float>(p), 20, TextAlign::Left});
            if (paint) f.text.paint_layout(scene, *wrapped, {0, 0}, ui::black(), {}, 1);
        }
        f.text.end_frame();
    };
    // An untimed frame takes the cache misses.
    frame();
    for (auto _ : state) frame();
    state.counters["texts_per_frame"] = static_cast<double>(labels.size() + 20);
    // Counts the last frame alone, and is zero when painting is off.
    state.counters["sprites"] = static_cast<double>(scene.monochrome_sprites().size());
}
BENCHMARK(BM_CachedPageRelayout)->Arg(0)->Arg(1)->ArgName("paint");

// The element path: a window of 300 labels and 20 wrapped paragraphs redrawn unchanged (build, layout
// with text measurement, prepaint, paint).
void BM_TextElementsFrame(benchmark::State& state) {
    ui::TestWindow window({1200, 8000});
    std::vector<ui::SharedString> labels;
    // Formatted once here, so the frames carry no formatting cost.
    for (int i = 0; i < 300; ++i) labels.emplace_back(fmt::format("Label number {} of the page", i));
    window.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        auto column = ui::div().flex_col().w(ui::px(1200)).text_size(13);
        for (const ui::SharedString& label : labels) column = std::move(column).child(ui::Text(label));
        for (int p = 0; p < 20; ++p) {
            column = std::move(column).child(ui::div().w(ui::px(300.0f + static_cast<float>(p))).child(ui::Text(PARAGRAPH)));
        }
        return column;
    });
    window.redraw();
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        // Read right around the redraw, so allocations made elsewhere in the loop stay out of the
        // sum.
        const auto before = bench::allocations();
        window.redraw();
        allocs += bench::allocations() - before;
    }
    state.counters["sprites"] = static_cast<double>(window.scene().monochrome_sprites().size());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocs) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
}
BENCHMARK(BM_TextElementsFrame);

}  // namespace

BENCHMARK_MAIN();
