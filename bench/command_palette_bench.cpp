// Frame cost of the open command palette over the gallery's 81 commands and over 10,000: a frame that
// repeats the last query (the match cache hits) and a frame after a keystroke (the words are matched
// again). The rows are not virtualised, so the large list shows what every listed row costs.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "allocation_counter.hpp"
#include "orvane/components/command_palette.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

std::vector<orvane::CommandItem> commands(int count) {
    std::vector<orvane::CommandItem> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        out.push_back(orvane::CommandItem(ui::SharedString(fmt::format("cmd-{}", i)),
                                          ui::SharedString(fmt::format("Open page {}", i)))
                          .group(ui::SharedString(fmt::format("Group {}", i / 8)))
                          .keywords({"navigate", "page"}));
    }
    return out;
}

// Arg 0: the number of commands; arg 1: 0 repeats the query, 1 types or erases a character first.
void BM_OpenPalette(benchmark::State& state) {
    ui::TestWindow t({1280, 820});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const std::vector<orvane::CommandItem> list = commands(static_cast<int>(state.range(0)));
    const bool keystroke = state.range(1) != 0;
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        return orvane::CommandPalette("palette", list).is_open(true);
    });
    t.draw();
    t.type_text("page 1");
    t.draw();
    bool typed = false;
    const std::uint64_t before = bench::allocations();
    for (auto _ : state) {
        if (keystroke) {
            if (typed) {
                t.press("backspace");
            } else {
                t.type_text("2");
            }
            typed = !typed;
        }
        benchmark::DoNotOptimize(&t.redraw());
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenPalette)->Args({81, 0})->Args({81, 1})->Args({10000, 0})->Args({10000, 1})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
