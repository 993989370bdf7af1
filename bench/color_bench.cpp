// The colour value's maths per call (hex text both ways, conversions, channel writes, typed channel
// text), and the two swatch pages as the gallery shows them: one steady-state frame of the whole
// window, with the checkerboard documents made per frame once warm (0 expected).

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "gallery_window.hpp"
#include "orvane/components/color_picker.hpp"

namespace {

using orvane::ColorChannel;
using orvane::ColorSpace;
using orvane::PickerColor;

// Covers six digits, eight digits, a missing hash and a padded double hash. The reader masks its
// index with 3, so the array must keep exactly four entries.
constexpr std::array<const char*, 4> TEXTS = {"#0085F5", "#11223344", "ff8800", "  ##7828C8 "};

void BM_FromHex(benchmark::State& state) {
    std::size_t i = 0;
    // The mask wraps the index without a division: 3 is followed by 4 & 3 = 0.
    for (auto _ : state) benchmark::DoNotOptimize(PickerColor::from_hex(TEXTS[i++ & 3]));
}

void BM_ToHex(benchmark::State& state) {
    const PickerColor c = PickerColor::hsb(210, 0.7f, 0.9f).with_alpha(0.5f);
    for (auto _ : state) benchmark::DoNotOptimize(c.to_hex());
}

void BM_ToHsla(benchmark::State& state) {
    PickerColor c = PickerColor::hsb(210, 0.7f, 0.9f);
    for (auto _ : state) {
        // Handing the non-const colour over makes the compiler assume it may have changed, so the
        // conversion cannot be computed once and moved out of the loop.
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(c.to_hsla());
    }
}

void BM_WithHslLightness(benchmark::State& state) {
    const PickerColor c = PickerColor::hsb(40, 0.5f, 0.5f);
    float l = 0;
    for (auto _ : state) {
        // Steps before the call, so the first lightness is 0.01. The test precedes the addition,
        // so rounding can carry the last value slightly past 1 before it returns to 0.
        l = l >= 1 ? 0 : l + 0.01f;
        benchmark::DoNotOptimize(c.with_channel_in(ColorChannel::Lightness, ColorSpace::Hsl, l));
    }
}

void BM_WithRed(benchmark::State& state) {
    const PickerColor c = PickerColor::hsb(200, 0.3f, 0.6f);
    float r = 0;
    for (auto _ : state) {
        // Whole numbers up to 255 are exact in a float, so this cycles through 256 values: 1 to
        // 255, then 0.
        r = r >= 255 ? 0 : r + 1;
        benchmark::DoNotOptimize(c.with_channel(ColorChannel::Red, r));
    }
}

void BM_ParseChannelText(benchmark::State& state) {
    const PickerColor c;
    for (auto _ : state) benchmark::DoNotOptimize(orvane::parse_color_field(c, ColorChannel::Saturation, ColorSpace::Hsb, " 45%% "));
}

void BM_FormatChannelText(benchmark::State& state) {
    // Built in HSB but read in HSL, where saturation differs: by the usual formulas lightness is 1
    // - 0.456 / 2 = 0.772 and saturation 0.228 / 0.228 = 1.
    const PickerColor c = PickerColor::hsb(209.6f, 0.456f, 1);
    for (auto _ : state) benchmark::DoNotOptimize(orvane::format_color_channel_value(c, ColorChannel::Saturation, ColorSpace::Hsl));
}

// One warm frame of a swatch page, counting checkerboard documents made during the loop.
void swatch_page_frames(benchmark::State& state, gallery::Page page) {
    bench::GalleryWindow w = bench::gallery_window(page, "");
    ui::App& app = w.t->app();
    // Read after the window is built, so documents made during its setup are not counted.
    const std::size_t before = orvane::transparency_checker_documents(app);
    bench::frames(state, *w.t);
    // The difference is averaged over the iterations: 3 new documents in 1,000 frames show as
    // 0.003.
    state.counters["checker docs/frame"] = benchmark::Counter(
        static_cast<double>(orvane::transparency_checker_documents(app) - before), benchmark::Counter::kAvgIterations);
}

void BM_ColorSwatchPage(benchmark::State& state) { swatch_page_frames(state, gallery::Page::ColorSwatch); }
void BM_ColorSwatchPickerPage(benchmark::State& state) { swatch_page_frames(state, gallery::Page::ColorSwatchPicker); }

// The value benchmarks keep the library's default nanoseconds; the page benchmarks below ask for
// microseconds.
BENCHMARK(BM_FromHex);
BENCHMARK(BM_ToHex);
BENCHMARK(BM_ToHsla);
BENCHMARK(BM_WithHslLightness);
BENCHMARK(BM_WithRed);
BENCHMARK(BM_ParseChannelText);
BENCHMARK(BM_FormatChannelText);
BENCHMARK(BM_ColorSwatchPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorSwatchPickerPage)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
