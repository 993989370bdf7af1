// Per-frame cost of the motion layer: a page of parts that each carry a hover fade and an eased press,
// settled (the steady state of a page nobody touches) or retargeted every frame (every fade restarting
// its animation), against plain boxes; and a page of open collapsible panels.

#include <benchmark/benchmark.h>

#include "orvane/components/anim.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace anim = orvane::anim;
namespace element_id = orvane::element_id;

// The values pass through the benchmark arguments as integers and return by static_cast, so their
// order is part of the reported benchmark names: Plain is 0, Settled 1, Retargeted 2.
enum Mode { Plain, Settled, Retargeted };

// Installs the page callback once; later redraws run it again. The callback holds flip as a
// pointer, so a change made between frames is seen without calling this again, and the pointed-to
// bool must stay alive for as long as frames are drawn.
void render_parts(ui::TestWindow& t, int parts, Mode mode, const bool* flip) {
    t.render([parts, mode, flip](ui::Window& w, ui::App& app) -> ui::AnyElement {
        ui::Div page = ui::div().size_full().flex_row().flex_wrap();
        const ui::Hsla idle = ui::rgb(0x202020), hover = ui::rgb(0x404040);
        for (int i = 0; i < parts; ++i) {
            // The id derives from the index alone, so a part keeps the same id from one frame to
            // the next.
            const ui::ElementId id = element_id::indexed("part", "item", static_cast<std::size_t>(i));
            ui::Div skin = ui::div().id(id).w(ui::px(20)).h(ui::px(10));
            // The baseline keeps the same id and size as the animated parts and leaves out only
            // the two motion wrappers, so the difference between modes is the cost of those
            // wrappers.
            if (mode == Plain) {
                page.child(std::move(skin).bg(idle));
                continue;
            }
            // The caller toggles *flip in every mode, but only Retargeted looks at it. There the
            // resting colour alternates between 0x202020 and 0x404040 from frame to frame, while
            // Settled passes the same pair each time.
            const bool swap = mode == Retargeted && *flip;
            skin = anim::hover_fade(std::move(skin), element_id::scoped(id, "fade"), swap ? hover : idle,
                                    swap ? idle : hover, std::nullopt, std::nullopt, {}, w, app);
            // The PressBox repeats the 20 by 10 size given to the skin above; change both
            // together.
            page.child(anim::pressed_with_background_ramp(
                std::move(skin), anim::PressBox{.height = 10, .width = 20.0f, .radius = 4}, std::nullopt,
                anim::PressRamp::BUTTON_PRESS, std::nullopt, w, app));
        }
        return page;
    });
}

void BM_MotionPage(benchmark::State& state) {
    ui::TestWindow t({1200, 800});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    bool flip = false;
    render_parts(t, static_cast<int>(state.range(0)), static_cast<Mode>(state.range(1)), &flip);
    // Builds the first frame outside the timed loop with flip still false, so the first timed
    // frame, with flip true, already differs from it in Retargeted mode.
    t.draw();
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(&t.redraw());
    }
    // The invariant rate is parts times iterations over time, and kInvert turns it into time per
    // part: a 1 ms frame of 500 parts reports 2 us.
    state.counters["per_part"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
// Args: parts, mode (0 plain boxes, 1 settled motion, 2 every fade retargeted each frame).
BENCHMARK(BM_MotionPage)->Args({500, Plain})->Args({500, Settled})->Args({500, Retargeted})->Unit(benchmark::kMicrosecond);

void BM_OpenPanels(benchmark::State& state) {
    ui::TestWindow t({1200, 4000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const int panels = static_cast<int>(state.range(0));
    t.render([panels](ui::Window& w, ui::App& app) -> ui::AnyElement {
        ui::Div page = ui::div().size_full().flex_col();
        for (int i = 0; i < panels; ++i) {
            const ui::ElementId id = element_id::indexed("panel", "item", static_cast<std::size_t>(i));
            // The result may be empty, so it is tested before being dereferenced and an empty one
            // adds no child. The true argument keeps the panel open in each frame.
            if (auto panel = anim::collapsible_panel(id, true, ui::div().id(id), ui::div().h(ui::px(20)), w, app))
                page.child(std::move(*panel));
        }
        return page;
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["per_panel"] = benchmark::Counter(static_cast<double>(panels),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenPanels)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
