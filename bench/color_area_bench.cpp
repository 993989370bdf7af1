// The colour area's per-frame cost for each way it paints its plane (two gradient layers for HSB
// against 66 strips for a sampled pair), one drag step (a pointer move, the reported colour, the next
// frame), and the Color Area, Color Slider, Color Field and Color Picker pages as the gallery shows them.

#include <benchmark/benchmark.h>

#include "gallery_window.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::ColorChannel;
using orvane::ColorSpace;

// One area alone, kept in its own colour; arg: the `ColorAreaPlane` it paints.
orvane::ColorArea area_for(orvane::ColorAreaPlane plane) {
    const orvane::PickerColor value = orvane::PickerColor::hsb(210, 0.6f, 0.8f);
    orvane::ColorArea area = orvane::ColorArea("area", value).default_value(value);
    switch (plane) {
        case orvane::ColorAreaPlane::Hue:
            return std::move(area).x_channel(ColorChannel::Hue).y_channel(ColorChannel::Saturation);
        case orvane::ColorAreaPlane::Hsb: return std::move(area).color_space(ColorSpace::Hsb);
        case orvane::ColorAreaPlane::Hsl: return std::move(area).color_space(ColorSpace::Hsl);
        case orvane::ColorAreaPlane::Sampled: return std::move(area).color_space(ColorSpace::Rgb);
    }
    return area;
}

std::unique_ptr<ui::TestWindow> area_window(orvane::ColorAreaPlane plane) {
    auto t = std::make_unique<ui::TestWindow>(ui::Size{320, 320});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t->app());
    t->render([plane](ui::Window&, ui::App&) -> ui::AnyElement { return ui::div().p(ui::px(16)).child(area_for(plane)); });
    t->draw();
    return t;
}

void BM_ColorAreaFrame(benchmark::State& state) {
    const auto plane = orvane::ColorAreaPlane::ALL[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(plane.name()));
    auto t = area_window(plane);
    for (auto _ : state) benchmark::DoNotOptimize(&t->redraw());
    state.counters["quads"] = static_cast<double>(t->scene().quads().size());
}

// A press on the plane, then moves back and forth across it, each drawn.
void BM_ColorAreaDragStep(benchmark::State& state) {
    auto t = area_window(orvane::ColorAreaPlane::Hsb);
    const ui::Bounds b = *t->bounds_of(ui::ElementId("area"));
    const float y = b.origin.y + b.size.height / 2;
    t->mouse_down({b.origin.x + 10, y});
    t->draw();
    bool right = false;
    for (auto _ : state) {
        right = !right;
        t->mouse_move({b.origin.x + (right ? b.size.width - 10 : 10), y});
        benchmark::DoNotOptimize(&t->draw());
    }
    t->mouse_up({b.origin.x + 10, y});
}

void BM_ColorAreaPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::ColorArea, ""); }
void BM_ColorSliderPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::ColorSlider, ""); }
void BM_ColorFieldPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::ColorField, ""); }
// The whole page, its "cp-open" panel held open over it; then that section alone.
void BM_ColorPickerPage(benchmark::State& state) { bench::page_frames(state, gallery::Page::ColorPicker, ""); }
void BM_ColorPickerOpenSection(benchmark::State& state) {
    bench::page_frames(state, gallery::Page::ColorPicker, "open / placement");
}

BENCHMARK(BM_ColorAreaFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorAreaDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorAreaPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorSliderPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorFieldPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorPickerPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColorPickerOpenSection)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
