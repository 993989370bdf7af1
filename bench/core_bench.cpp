// Per-call cost of the colour maths and number formatting that components run every frame.

#include <benchmark/benchmark.h>

#include <array>

#include "orvane/color_math.hpp"
#include "orvane/format.hpp"

namespace {

// The hue steps through the whole degrees 0 to 359 and wraps (358 goes to 359, 359 back to 0), so
// the time averages over the full circle instead of one colour.
void BM_Oklch(benchmark::State& state) {
    float hue = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::oklch(0.62f, 0.19f, hue));
        hue = hue < 359.0f ? hue + 1.0f : 0.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Oklch);

void BM_MixOklab(benchmark::State& state) {
    // Both ends are converted before the loop, so the timing covers the mix without the two
    // `oklch` calls.
    const ui::Hsla a = orvane::oklch(0.62f, 0.19f, 253.8f);
    const ui::Hsla b = orvane::oklch(0.98f, 0.0f, 0.0f);
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::mix_oklab(a, b, t));
        t = t < 1.0f ? t + 0.01f : 0.0f;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MixOklab);

void BM_SoftMix(benchmark::State& state) {
    const ui::Hsla a = orvane::oklch(0.62f, 0.19f, 253.8f);
    for (auto _ : state) benchmark::DoNotOptimize(orvane::soft_mix(a, 0.15f));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SoftMix);

void BM_ContrastForeground(benchmark::State& state) {
    // Four backgrounds from near-black to white, visited in turn (0, 1, 2, 3, 0), so the result is
    // a mean over dark and light inputs.
    const std::array<ui::Hsla, 4> backgrounds{orvane::oklch(0.21f, 0.006f, 285.9f),
                                              orvane::oklch(0.62f, 0.195f, 253.8f),
                                              orvane::oklch(0.78f, 0.16f, 72.3f), ui::white()};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvane::contrast_foreground(backgrounds[i]));
        i = (i + 1) % backgrounds.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ContrastForeground);

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. `which` must be 0 to 4: the index is not checked. The order here is the meaning of
// the benchmark's "style" argument.
const orvane::NumberFormat& format_for(std::int64_t which) {
    static const std::array<orvane::NumberFormat, 5> formats{
        orvane::NumberFormat::decimal(),
        orvane::NumberFormat::percent(),
        orvane::NumberFormat::for_currency("USD").accounting(true),
        orvane::NumberFormat::for_unit("kilogram").unit_display(orvane::UnitDisplay::Long),
        orvane::NumberFormat::decimal().minimum_fraction_digits(20).maximum_fraction_digits(20),
    };
    return formats[static_cast<std::size_t>(which)];
}

void BM_Format(benchmark::State& state) {
    const orvane::NumberFormat& format = format_for(state.range(0));
    // Starts negative with seven integer digits, and moves by 0.37 a call so that successive calls
    // format different numbers. The sign turns positive after about 3.3 million iterations.
    double value = -1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(format.format(value));
        value += 0.37;
    }
    state.SetItemsProcessed(state.iterations());
}
// `DenseRange` includes both ends, so this makes five runs; a new format needs a larger array and
// a higher upper bound.
BENCHMARK(BM_Format)->ArgName("style")->DenseRange(0, 4);  // decimal, percent, currency, unit long, 20 digits

}  // namespace

BENCHMARK_MAIN();
