// Per-frame cost of the navigation components: a pagination bar at 8 and at 10,000 pages (its window
// keeps the work bounded, so both should cost the same), an accordion of 50 items with two open, a
// tab list of 200 tabs overflowing a 600 px box (every tab is built and measured, only the viewport
// shows), and a sidebar of 500 entries in 25 groups, each rebuilt, laid out and painted every frame
// while nobody touches it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "orvane/components/accordion.hpp"
#include "orvane/components/pagination.hpp"
#include "orvane/components/sidebar.hpp"
#include "orvane/components/tabs.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

// The current page is half the total, page 4 of 8 or 5,000 of 10,000, so the bar has pages to
// offer on both sides in either run.
void BM_PaginationFrame(benchmark::State& state) {
    const auto total = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1200, 400});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([total](ui::Window&, ui::App&) -> ui::AnyElement {
        return orvane::Pagination("bar", total / 2, total).summary("Page of many").on_change([](const std::size_t&, ui::Window&, ui::App&) {});
    });
    // This untimed draw takes the cost of the first build, leaving the loop to measure repeated
    // frames.
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
}
BENCHMARK(BM_PaginationFrame)->Arg(8)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The measured time includes more than the component: the callback creates the item vector, its
// strings and its content elements anew in each frame.
void BM_AccordionFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1200, 4000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([count](ui::Window&, ui::App&) -> ui::AnyElement {
        std::vector<orvane::AccordionItem> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = std::to_string(i);
            // Content is built for closed items as well as for the two open ones, so its
            // construction cost grows with count and not with the number expanded.
            items.push_back(orvane::AccordionItem(ui::SharedString(key), ui::SharedString("Question " + key))
                                .content(ui::div().child(ui::Text("An answer of one line."))));
        }
        // These keys must match the decimal indices used as item keys above. With a count of 25 or
        // less, "25" would name no item and one panel fewer would be open, changing what is
        // measured.
        return orvane::Accordion(std::move(items)).id("faq").allows_multiple_expanded(true).default_expanded_keys({"0", "25"});
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    // Divides the whole frame by all items, open or closed. With 50 items, the two open panels are
    // averaged into the figure, so it is not the price of a closed row.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AccordionFrame)->Arg(50)->Unit(benchmark::kMicrosecond);

// As in the accordion benchmark, the items and a content element for each tab are recreated inside
// the callback, so that work is part of the frame time.
void BM_TabsOverflowFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1200, 400});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([count](ui::Window&, ui::App&) -> ui::AnyElement {
        std::vector<orvane::TabItem> items;
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string key = std::to_string(i);
            items.push_back(orvane::TabItem(ui::SharedString(key), ui::SharedString("Section " + key))
                                .content(ui::div().child(ui::Text("A panel of one line."))));
        }
        // The 600 px wrapper, not the 1200 px window, is what makes the tabs overflow. The "0"
        // matches the key of the first item.
        return ui::div().w(ui::px(600)).child(orvane::Tabs("tabs", std::move(items), "0"));
    });
    t.draw();
    t.draw();  // the indicator and the arrows settle one frame after the first layout
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TabsOverflowFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

// Splits count entries into groups of PER_GROUP, numbering entries across the whole sidebar and
// not within each group. All of it is rebuilt in each frame.
void BM_SidebarFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    ui::TestWindow t({1200, 800});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([count](ui::Window&, ui::App&) -> ui::AnyElement {
        constexpr std::size_t PER_GROUP = 20;
        std::vector<orvane::SidebarGroup> groups;
        // The division rounds down, so a count of 510 reserves 25 places while the loop makes 26
        // groups; the vector then simply grows. For 500 the reservation is exact.
        groups.reserve(count / PER_GROUP);
        // Tests the first entry index of the group, so no empty group is made: for 500 entries, g
        // = 24 starts at 480 and runs, while g = 25 starts at 500 and ends the loop.
        for (std::size_t g = 0; g * PER_GROUP < count; ++g) {
            std::vector<orvane::SidebarItem> entries;
            entries.reserve(PER_GROUP);
            // The min cuts a partial last group short: with 510 entries, group 25 covers 500 to
            // 509 instead of running on to 519.
            for (std::size_t i = g * PER_GROUP; i < std::min(count, (g + 1) * PER_GROUP); ++i) {
                const std::string key = std::to_string(i);
                entries.push_back(orvane::SidebarItem(ui::SharedString(key), ui::SharedString("Entry " + key)));
            }
            // The prefix keeps group keys distinct from entry keys, which are bare numbers.
            const std::string key = "group-" + std::to_string(g);
            groups.push_back(orvane::SidebarGroup(ui::SharedString(key))
                                 .label(ui::SharedString("Group " + std::to_string(g)))
                                 .is_collapsible(true)
                                 .items(std::move(entries)));
        }
        // The active key "3" is the fourth entry of the first group, so it exists only when count
        // is at least 4.
        return ui::div().h(ui::px(800)).child(orvane::Sidebar("nav", std::move(groups)).default_active_key("3"));
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    // Divides by entries, not groups, so each entry's figure also carries a twentieth of its
    // group's cost when the groups are full.
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(count),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SidebarFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
