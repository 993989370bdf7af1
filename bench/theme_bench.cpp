// Theme documents: read + apply of each preset, per document; and the colour syntax alone.

#include <benchmark/benchmark.h>

#include "orvane/theme/theme_registry.hpp"

namespace {

void BM_PresetParseAndApply(benchmark::State& state) {
    // The argument indexes the preset table unchecked, so the range registered below must stay
    // within the table.
    const auto& preset = orvane::DOCUMENT_PRESETS[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(preset.name));
    for (auto _ : state) {
        auto doc = orvane::read_theme_document(preset.text);
        // The document is moved into the apply step, so each iteration has to read a new one.
        auto theme = orvane::apply_theme_document(std::move(*doc));
        benchmark::DoNotOptimize(theme);
    }
    state.SetItemsProcessed(state.iterations());
    // Counts the source text once per iteration, which lets the report give bytes per second
    // across presets of different length.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(preset.text.size()));
}
BENCHMARK(BM_PresetParseAndApply)->DenseRange(0, 3);

// Takes the same arguments as the benchmark above, so subtracting its time for a preset leaves
// roughly the apply cost.
void BM_PresetReadOnly(benchmark::State& state) {
    const auto& preset = orvane::DOCUMENT_PRESETS[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(preset.name));
    for (auto _ : state) benchmark::DoNotOptimize(orvane::read_theme_document(preset.text));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PresetReadOnly)->DenseRange(0, 3);

void BM_BuiltInThemeCopy(benchmark::State& state) {
    // The floor under apply: every document starts from a fresh built-in theme.
    for (auto _ : state) benchmark::DoNotOptimize(orvane::Theme::light());
}
BENCHMARK(BM_BuiltInThemeCopy);

void BM_ParseColor(benchmark::State& state) {
    // The last two texts share lightness, chroma and hue (58% equals 0.58); the third adds an
    // alpha of 0.5.
    static constexpr std::string_view texts[] = {"#0485f7", "oklch(0.58 0.15 230)",
                                                 "oklch(58% 0.15 230 / 50%)"};
    const std::string_view text = texts[state.range(0)];
    state.SetLabel(std::string(text));
    for (auto _ : state) benchmark::DoNotOptimize(orvane::parse_theme_color("accent", text));
    state.SetItemsProcessed(state.iterations());
}
// Both ends are inclusive: 0, 1 and 2 cover the three texts, so a new text needs a higher end.
BENCHMARK(BM_ParseColor)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
