// Snippet tools per call: the lookup of a build-formatted snippet, and the per-frame work of a code block
// (check, reflow, highlight).

#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "highlight/code_block_model.hpp"
#include "highlight/highlight.hpp"
#include "highlight/prebuilt.hpp"
#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace {

std::string row_snippet(int n) {
    return fmt::format(
        R"--(o::row(o::Button("save-{0}").label("Save {0}").variant(o::Variant::Primary), o::Button("cancel").label("Cancel").variant(o::Variant::Secondary), o::Button("delete").label("Delete").variant(o::Variant::Danger).on_press([](auto&, auto&, auto&) {{ /* ... */ }})))--",
        n);
}

// A formatted snippet of 40 lines, as a collapsible block shows it once expanded.
std::string forty_lines() {
    std::string text = "#include <orvane/prelude.hpp> // Button, Size, Variant\n\n";
    for (int i = 0; i < 19; ++i) {
        text += fmt::format(
            "o::Button(\"item-{0}\").label(\"Item {0}\").size(o::Size::Sm).tooltip(1'000 + {0}) // #{0}\n",
            i);
        text += fmt::format("    .on_press([&count](auto&, auto&, auto&) {{ count += 0x{0:x}; }});\n", i);
    }
    return text;
}

// The per-section lookup of a snippet's build-formatted text (a miss walks the whole binary search).
void BM_PrebuiltSnippetLookup(benchmark::State& state) {
    const std::string text = row_snippet(1);
    for (auto _ : state) benchmark::DoNotOptimize(gallery::prebuilt_snippet(text));
}
BENCHMARK(BM_PrebuiltSnippetLookup)->Unit(benchmark::kNanosecond);

void BM_Highlight40Lines(benchmark::State& state) {
    const std::string text = forty_lines();
    for (auto _ : state) benchmark::DoNotOptimize(gallery::highlight(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Highlight40Lines)->Unit(benchmark::kMicrosecond);

void BM_ReflowOneLongLine(benchmark::State& state) {
    const std::string text = row_snippet(1);
    for (auto _ : state) benchmark::DoNotOptimize(gallery::reflow_code(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReflowOneLongLine)->Unit(benchmark::kMicrosecond);

void BM_CheckSnippet40Lines(benchmark::State& state) {
    const std::string text = forty_lines();
    for (auto _ : state) benchmark::DoNotOptimize(gallery::check_snippet(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckSnippet40Lines)->Unit(benchmark::kMicrosecond);

// A code block's per-frame work: reflow (a no-op on formatted text) and highlight.
void BM_CodeBody40Lines(benchmark::State& state) {
    const std::string text = forty_lines();
    for (auto _ : state) benchmark::DoNotOptimize(gallery::code_body(text));
}
BENCHMARK(BM_CodeBody40Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
