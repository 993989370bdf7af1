// What every render pays to read the active theme: the accessors, derived shades and recipe resolution.
// Each benchmark reports heap allocations per read ("allocs"); the accessors must report 0.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "allocation_counter.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using namespace orvane;

// One app with a provider holding the built-ins and a few registered themes, as the gallery has.
struct Fixture {
    ui::TestWindow window{{100, 100}};
    Fixture() {
        ThemeProvider::init_with(Theme::light(), window.app());
        for (const char* name : {"ocean", "forest", "midnight", "rose"}) {
            ThemeProvider::global_mut(window.app())
                .register_theme(
                    Theme::builder(ui::SharedString(std::string_view(name)), Theme::dark()).build());
        }
        (void)use_theme("rose", window.app());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

template <class Read>
void run_counting(benchmark::State& state, Read read) {
    const std::uint64_t before = bench::allocations();
    for (auto _ : state) read();
    const std::uint64_t allocations = bench::allocations() - before;
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_ActiveThemeColors(benchmark::State& state) {
    const ui::App& app = fixture().window.app();
    run_counting(state, [&] { benchmark::DoNotOptimize(&ActiveTheme::colors(app)); });
}
BENCHMARK(BM_ActiveThemeColors);

void BM_ActiveThemeEveryAccessor(benchmark::State& state) {
    const ui::App& app = fixture().window.app();
    run_counting(state, [&] {
        benchmark::DoNotOptimize(&ActiveTheme::theme(app));
        benchmark::DoNotOptimize(&ActiveTheme::layout(app));
        benchmark::DoNotOptimize(&ActiveTheme::role(app, Color::Accent));
        benchmark::DoNotOptimize(ActiveTheme::appearance(app));
        benchmark::DoNotOptimize(ActiveTheme::reduce_motion(app));
    });
}
BENCHMARK(BM_ActiveThemeEveryAccessor);

// A component's usual start of render: copies of the colour table and the layout tokens. The light
// layout holds three shadow lists, so its copy allocates them; the dark one holds none.
void BM_CopyColorsAndLayout(benchmark::State& state) {
    ui::App& app = fixture().window.app();
    (void)use_theme(state.range(0) ? ui::SharedString("light") : ui::SharedString("rose"), app);
    state.SetLabel(state.range(0) ? "light" : "dark-based");
    run_counting(state, [&] {
        ThemeColors colors = ActiveTheme::colors(app);
        LayoutTheme layout = ActiveTheme::layout(app);
        benchmark::DoNotOptimize(colors);
        benchmark::DoNotOptimize(layout);
    });
}
BENCHMARK(BM_CopyColorsAndLayout)->Arg(0)->Arg(1);

void BM_DerivedRoleShades(benchmark::State& state) {
    const ThemeColors colors = ThemeColors::light();
    run_counting(state, [&] {
        benchmark::DoNotOptimize(colors.accent.hover());
        benchmark::DoNotOptimize(colors.accent.soft());
        benchmark::DoNotOptimize(colors.accent.soft_foreground(colors.foreground));
        benchmark::DoNotOptimize(colors.field.border_hover());
    });
}
BENCHMARK(BM_DerivedRoleShades);

void BM_ResolveNamed(benchmark::State& state) {
    const auto entry = ComponentTheme<SelectStyle>(SelectStyle{}.with_variant(FieldVariant::Secondary))
                           .recipe("compact", SelectStyle{}.with_height(28))
                           .recipe("bare", SelectStyle{}.with_is_bare(true))
                           .recipe("wide", SelectStyle{}.with_panel_min_width(320));
    std::vector<ui::SharedString> names;
    const ui::SharedString pool[] = {"compact", "bare"};
    for (int i = 0; i < state.range(0); ++i) names.push_back(pool[i % 2]);
    run_counting(state, [&] { benchmark::DoNotOptimize(entry.resolve_named("select", names)); });
}
BENCHMARK(BM_ResolveNamed)->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
