// A component page of ten sections built by the page scaffold: build + layout + prepaint + paint per
// frame, in steady state, with each section's snippet checked, formatted (cached), reflowed and
// highlighted anew as every frame does. Also the frame with the section filter keeping one section,
// and the code block alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/code_block.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/testing.hpp"

namespace {

using namespace gallery::pages;

ui::Div chip(int n) {
    return ui::div().w(ui::px(static_cast<float>(60 + n * 4))).h(ui::px(28)).rounded(6).bg(ui::rgb(0x3b82f6));
}

// Ten sections in the shapes real pages use: a single specimen, a row of cells, a field column.
std::vector<DemoSection> ten_sections(ui::App& app) {
    return {
        {"Usage", ORVANE_SPECIMEN(specimen_body("b-usage", chip(0), app)), "The basic form."},
        {"Variants", ORVANE_SPECIMEN(row(specimen_body("b-v-Primary", chip(1), app), specimen_body("b-v-Secondary", chip(2), app), specimen_body("b-v-Tertiary", chip(3), app), specimen_body("b-v-Outline", chip(4), app)))},
        {"Sizes", ORVANE_SPECIMEN(row(spec("Small", chip(1), app), spec("Medium", chip(2), app), spec("Large", chip(3), app)))},
        {"With Icon", ORVANE_SPECIMEN(specimen_body("b-icon", row(icon("orvane/icons/search.svg", app), chip(5)), app))},
        {"Disabled", ORVANE_SPECIMEN(specimen_body("b-disabled", chip(6), app)), "Disabled buttons take no input."},
        {"Full Width", ORVANE_SPECIMEN(specimen_body("b-full", stretch_col(chip(7), chip(8)), app))},
        {"Form", ORVANE_SPECIMEN(specimen_body("b-form", field_col(chip(9), chip(10), chip(11)), app))},
        {"Group", ORVANE_SPECIMEN(specimen_body("b-group", col(chip(1), chip(2)), app))},
        {"Labels", ORVANE_SPECIMEN(specimen_body("b-labels", spec_block("Label", chip(3), app), app))},
        {"Wide", ORVANE_SPECIMEN(specimen_body("b-wide", wide_col(chip(4), chip(5), chip(6)), app))},
    };
}

constexpr std::string_view IMPORT = "#include <orvane/prelude.hpp> // Button, Size, Variant";

std::unique_ptr<ui::TestWindow> page_window(const char* section_filter) {
    auto t = std::make_unique<ui::TestWindow>(ui::Size{1280, 6000});
    ui::App& app = t->app();
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
    gallery::control::set_section_filter(app, section_filter);
    gallery::control::set_specimen_filter(app, std::nullopt);
    t->render([](ui::Window&, ui::App& app) {
        gallery::control::section_filter(app).begin_frame();
        gallery::control::specimen_filter(app).begin_frame();
        return component_page("Button", "Buttons trigger actions.", IMPORT, ten_sections(app), app);
    });
    for (int i = 0; i < 3; ++i) t->redraw();  // warm: snippet cache, text caches, arena
    return t;
}

void frames(benchmark::State& state, ui::TestWindow& t) {
    std::uint64_t n = 0;
    for (auto _ : state) {
        t.window().refresh();
        t.window().draw();
        ++n;
        benchmark::DoNotOptimize(t.window().scene().order().size());
    }
    state.counters["primitives"] = static_cast<double>(t.window().scene().order().size());
    state.counters["us/frame"] =
        benchmark::Counter(static_cast<double>(n) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ComponentPage10Sections(benchmark::State& state) {
    auto t = page_window("");
    frames(state, *t);
}
BENCHMARK(BM_ComponentPage10Sections)->Unit(benchmark::kMicrosecond);

void BM_ComponentPageOneSectionFiltered(benchmark::State& state) {
    auto t = page_window("usage");
    frames(state, *t);
}
BENCHMARK(BM_ComponentPageOneSectionFiltered)->Unit(benchmark::kMicrosecond);

// One collapsible block of a 30-line snippet, reflowed and highlighted every frame.
void BM_CodeBlock30Lines(benchmark::State& state) {
    ui::TestWindow t({900, 900});
    t.app().set_asset_source(std::make_shared<gallery::GalleryAssets>());
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    std::string code;
    for (int i = 0; i < 30; ++i) code += "auto value_" + std::to_string(i) + " = o::Button(\"b\").label(\"Go\");\n";
    t.render([code](ui::Window&, ui::App&) {
        return ui::div().w(ui::px(860)).child(DocsCodeBlock("bench", ui::SharedString(code), true));
    });
    for (int i = 0; i < 3; ++i) t.redraw();
    frames(state, t);
}
BENCHMARK(BM_CodeBlock30Lines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
