// Per-frame cost of the navigation components: a pagination bar at 8 and at 10,000 pages (its window
// keeps the work bounded, so both should cost the same), and an accordion of 50 items with two open,
// each rebuilt, laid out and painted every frame while nobody touches it.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "orvane/components/accordion.hpp"
#include "orvane/components/pagination.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

void BM_PaginationFrame(benchmark::State& state) {
    const auto total = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1200, 400});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([total](ui::Window&, ui::App&) -> ui::AnyElement {
        return orvane::Pagination("bar", total / 2, total).summary("Page of many").on_change([](const std::size_t&, ui::Window&, ui::App&) {});
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
}
BENCHMARK(BM_PaginationFrame)->Arg(8)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_AccordionFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1200, 4000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([count](ui::Window&, ui::App&) -> ui::AnyElement {
        std::vector<orvane::AccordionItem> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = std::to_string(i);
            items.push_back(orvane::AccordionItem(ui::SharedString(key), ui::SharedString("Question " + key))
                                .content(ui::div().child(ui::Text("An answer of one line."))));
        }
        return orvane::Accordion(std::move(items)).id("faq").allows_multiple_expanded(true).default_expanded_keys({"0", "25"});
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AccordionFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
