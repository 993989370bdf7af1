// GPU submission of a 10,000-element scene (cards with borders, shadows, glyph runs and underlines)
// through the real GL path on an offscreen context, and the CPU cost of planning its batches.
// Counters: draw calls and instances per frame; the rounded-clip variant must keep the draw calls.
// The same scene, a gallery page and small partial frames drawn by the CPU renderer, per thread count.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gallery_window.hpp"
#include "render/software.hpp"
#include "ui/render/renderer.hpp"

namespace {

const ui::ContentMask everywhere{{{0, 0}, {1e6f, 1e6f}}};

struct Fixture {
    ui::Atlas glyphs{ui::AtlasKind::Monochrome, 512};
    std::vector<ui::AtlasTile> tiles;
    ui::Scene scene;
    // The same cards, each clipping its glyphs and underline to its rounded padding box.
    ui::Scene clipped;

    // The cards on a page: a window backdrop, a panel and a stage under all of them.
    ui::Scene paged;

    Fixture() {
        build(scene, false);
        build(clipped, true);
        for (const float inset : {0.0f, 8.0f, 16.0f}) {
            ui::Quad q;
            q.bounds = {{inset, inset}, {1920 - 2 * inset, 1500 - 2 * inset}};
            q.clip = everywhere;
            q.background = ui::Background::solid(ui::rgb(0xf4f4f4));
            q.corner_radii = ui::Corners<float>::all(inset);
            paged.push(q);
        }
        build(paged, false);
    }

    void build(ui::Scene& out, bool rounded_clips) {
        std::vector<std::uint8_t> bitmap(8 * 12, 200);
        if (tiles.empty())
            for (int i = 0; i < 64; ++i) tiles.push_back(*glyphs.insert(8, 12, bitmap, 8));
        // 1,000 cards of ten primitives each, 34 to a row in cells of 56 x 50: shadows come close to
        // their neighbours without touching them.
        for (int i = 0; i < 1000; ++i) {
            const float x = static_cast<float>(i % 34) * 56, y = static_cast<float>(i / 34) * 50;
            out.push(ui::Shadow{{{x + 2, y + 4}, {40, 34}}, everywhere, ui::Corners<float>::all(6), ui::rgba(0x00000040), 6});
            ui::Quad card;
            card.bounds = {{x + 2, y + 2}, {40, 34}};
            card.clip = everywhere;
            card.background = (i % 3 == 0) ? ui::Background::linear_gradient(90, ui::rgb(0xff6a00), 0, ui::rgb(0x7b2ff7), 1)
                                            : ui::Background::solid(ui::white());
            card.border_color = ui::rgb(0xd0d0d0);
            card.border_widths = ui::Edges<float>::all(1);
            card.corner_radii = ui::Corners<float>::all(6);
            out.push(card);
            const ui::ContentMask inside =
                rounded_clips ? everywhere.intersect({{x + 3, y + 3}, {38, 32}}, ui::Corners<float>::all(5)) : everywhere;
            for (int g = 0; g < 7; ++g) {
                out.push(ui::MonochromeSprite{{{x + 6 + static_cast<float>(g) * 5, y + 8}, {8, 12}}, inside,
                                              ui::black(), tiles[static_cast<std::size_t>(i + g) % tiles.size()], 0});
            }
            out.push(ui::Underline{{x + 6, y + 24}, 30, 1, ui::rgb(0x2563eb), i % 2 == 0, inside});
        }
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_PlanBatches(benchmark::State& state) {
    const auto& scene = fixture().scene;
    std::size_t batches = 0;
    for (auto _ : state) {
        auto plan = ui::plan_batches(scene);
        batches = plan.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["batches"] = static_cast<double>(batches);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.order().size()));
}
BENCHMARK(BM_PlanBatches)->Unit(benchmark::kMicrosecond);

// A tick's partial frame: only what touches a 200 px area of the page, under its big boxes.
void BM_PlanBatchesWithin(benchmark::State& state) {
    const auto& scene = fixture().paged;
    const ui::Bounds area{{600, 400}, {200, 200}};
    std::size_t batches = 0;
    for (auto _ : state) {
        auto plan = ui::plan_batches(scene, area);
        batches = plan.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["batches"] = static_cast<double>(batches);
}
BENCHMARK(BM_PlanBatchesWithin)->Unit(benchmark::kMicrosecond);

// 10,000 glyphs piled on one spot under a few boxes: planning must stay linear.
void BM_PlanBatchesPile(benchmark::State& state) {
    ui::Scene pile;
    const auto& tile = fixture().tiles.front();
    for (int i = 0; i < 10000; ++i) {
        if (i % 2500 == 0) {
            ui::Quad q;
            q.bounds = {{0, 0}, {20, 20}};
            q.clip = everywhere;
            q.background = ui::Background::solid(ui::white());
            pile.push(q);
        }
        pile.push(ui::MonochromeSprite{{{4, 4}, {8, 12}}, everywhere, ui::black(), tile, 0});
    }
    std::size_t batches = 0;
    for (auto _ : state) {
        auto plan = ui::plan_batches(pile);
        batches = plan.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["batches"] = static_cast<double>(batches);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(pile.order().size()));
}
BENCHMARK(BM_PlanBatchesPile)->Unit(benchmark::kMicrosecond);

void submit(benchmark::State& state, const ui::Scene& scene) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto renderer = ui::OffscreenRenderer::create();
    if (!renderer) {
        state.SkipWithError(renderer.error().message.c_str());
        return;
    }
    auto& f = fixture();
    const float scale = static_cast<float>(state.range(0)) / 2;
    ui::RenderStats stats;
    for (auto _ : state) {
        auto drawn = (*renderer)->draw(scene, {&f.glyphs, nullptr}, {1920, 1500}, scale);
        if (!drawn) {
            state.SkipWithError(drawn.error().message.c_str());
            return;
        }
        stats = *drawn;
    }
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["instances"] = stats.instances;
    state.counters["elements"] = static_cast<double>(scene.order().size());
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(scene.order().size()));
}

void BM_SubmitFrame(benchmark::State& state) { submit(state, fixture().scene); }
// Scale 1 and 2 (the argument is twice the scale factor).
BENCHMARK(BM_SubmitFrame)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// 8,000 primitives under 1,000 rounded clips: the clips ride in the instance data, so the draw calls
// stay those of the unclipped frame.
void BM_SubmitFrameRoundedClips(benchmark::State& state) { submit(state, fixture().clipped); }
BENCHMARK(BM_SubmitFrameRoundedClips)->Arg(2)->Unit(benchmark::kMillisecond);

void software_frames(benchmark::State& state, const ui::Scene& scene, const ui::SpriteAtlases& atlases, int width,
                     int height, std::optional<std::vector<ui::Bounds>> areas = std::nullopt) {
    ui::SoftwareRenderer renderer;
    renderer.limit_threads(static_cast<int>(state.range(0)));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    renderer.draw(scene, atlases, width, height, 1, ui::white(), std::nullopt, pixels);
    ui::RenderStats stats;
    for (auto _ : state) {
        stats = areas ? renderer.draw(scene, atlases, width, height, 1, ui::white(), *areas, pixels)
                      : renderer.draw(scene, atlases, width, height, 1, ui::white(), std::nullopt, pixels);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.counters["instances"] = stats.instances;
}

// The 10,000-element scene drawn whole on the CPU (1920 x 1500); the argument caps the threads.
void BM_SoftwareFrame(benchmark::State& state) {
    auto& f = fixture();
    software_frames(state, f.scene, {&f.glyphs, nullptr}, 1920, 1500);
}
BENCHMARK(BM_SoftwareFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A gallery page's frame (1280 x 820) drawn whole on the CPU.
void BM_SoftwareFrameGalleryPage(benchmark::State& state) {
    static auto w = bench::gallery_window(gallery::Page::Button, "");
    software_frames(state, w.t->scene(), ui::sprite_atlases(w.t->app()), 1280, 820);
}
BENCHMARK(BM_SoftwareFrameGalleryPage)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Paint-only ticks: a 36 px spinner's area (a dozen primitives) and a 220 x 210 specimen stage with a
// dot pattern, a box and a moving gradient band, each over a whole page.
struct Ticks {
    ui::Scene spinner, stage;
    Ticks() {
        for (ui::Scene* s : {&spinner, &stage}) {
            ui::Quad page;
            page.bounds = {{0, 0}, {1280, 820}};
            page.clip = everywhere;
            page.background = ui::Background::solid(ui::rgb(0xffffff));
            s->push(page);
        }
        for (int i = 0; i < 12; ++i) {
            const float a = static_cast<float>(i) * 0.5236f;
            ui::Quad bar;
            bar.bounds = {{600 + 12 * std::cos(a), 400 + 12 * std::sin(a)}, {3, 8}};
            bar.clip = everywhere;
            bar.background = ui::Background::solid(ui::rgba(0x18181b00u | static_cast<std::uint32_t>(40 + 16 * i)));
            bar.corner_radii = ui::Corners<float>::all(1.5f);
            spinner.push(bar);
        }
        ui::Quad box;
        box.bounds = {{400, 300}, {220, 210}};
        box.clip = everywhere;
        box.background = ui::Background::solid(ui::rgb(0xfafafa));
        box.border_color = ui::rgb(0xe4e4e7);
        box.border_widths = ui::Edges<float>::all(1);
        box.corner_radii = ui::Corners<float>::all(8);
        stage.push(box);
        box.bounds = {{401, 301}, {218, 208}};
        box.background = ui::Background::dots(ui::rgb(0xd4d4d8), 16, 1.5f);
        box.border_widths = {};
        stage.push(box);
        box.bounds = {{440, 340}, {140, 120}};
        box.background = ui::Background::solid(ui::rgb(0xe4e4e7));
        box.corner_radii = ui::Corners<float>::all(6);
        stage.push(box);
        box.bounds = {{470, 340}, {60, 120}};
        box.background = ui::Background::linear_gradient(90, ui::rgba(0xffffff00), 0, ui::rgba(0xffffff99), 1);
        box.corner_radii = {};
        stage.push(box);
    }
};

void BM_SoftwareTickSpinner(benchmark::State& state) {
    static Ticks t;
    software_frames(state, t.spinner, {}, 1280, 820, std::vector<ui::Bounds>{{{594, 394}, {36, 36}}});
}
BENCHMARK(BM_SoftwareTickSpinner)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SoftwareTickStage(benchmark::State& state) {
    static Ticks t;
    software_frames(state, t.stage, {}, 1280, 820, std::vector<ui::Bounds>{{{400, 300}, {220, 210}}});
}
BENCHMARK(BM_SoftwareTickStage)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
