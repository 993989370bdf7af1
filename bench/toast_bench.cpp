// Per-frame cost of the toast viewport: three visible cards in the measured layout; the same three
// with many more queued behind them (hidden cards still render, so their cost is per queued toast);
// and one tick of a display clock inside a store update.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "allocation_counter.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using namespace std::chrono_literals;

// A window showing the viewport, with `queued` persistent toasts pushed and their entries run out.
struct Stage {
    ui::TestWindow t{{1200, 800}};
    explicit Stage(std::int64_t queued) {
        ui::App& app = t.app();
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        app.set_asset_source(std::make_shared<orvane::OrvaneAssets>());
        t.render([](ui::Window&, ui::App&) -> ui::AnyElement { return orvane::ToastViewport(); });
        for (std::int64_t i = 0; i < queued; ++i)
            (void)orvane::Toast("Saved").description("Your changes are live.").push(0ms, app);
        t.advance(500);
    }
};

// Arg: the number of queued toasts (three of them visible).
void BM_ViewportFrame(benchmark::State& state) {
    Stage stage(state.range(0));
    const std::uint64_t before = bench::allocations();
    for (auto _ : state) benchmark::DoNotOptimize(&stage.t.redraw());
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(bench::allocations() - before), benchmark::Counter::kAvgIterations);
    // Per queued toast past the visible three, read against the Arg(3) run.
    state.counters["queued"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ViewportFrame)->Arg(3)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One unpaused tick of a display clock: the store update that counts it.
void BM_ClockTick(benchmark::State& state) {
    ui::TestWindow t({400, 300});
    ui::App& app = t.app();
    const ui::Handle<orvane::ToastStore> store = orvane::toast_store(app);
    std::uint64_t generation = 0;
    const std::uint64_t id = store.update(app, [&](orvane::ToastStore& s) {
        const std::uint64_t new_id = s.insert(orvane::ToastData{});
        generation = s.arm_clock(new_id);
        return new_id;
    });
    for (auto _ : state) {
        std::chrono::milliseconds remaining = std::chrono::hours(1000);
        benchmark::DoNotOptimize(
            store.update(app, [&](orvane::ToastStore& s) { return s.tick(id, generation, remaining); }));
    }
}
BENCHMARK(BM_ClockTick);

}  // namespace

BENCHMARK_MAIN();
