// The gallery shell: one frame (build + layout + prepaint + paint) of the shell around a page, in
// steady state, through the headless window, at the page's top and at its slowest place; a Tab into
// a section not built yet, and every Tab through a page; and start-up, from nothing to the first
// frame presented on the display, through the desktop platform, per page and for a minimal SDL2 + GL
// program that only clears and presents one frame: the gallery's start-up overhead is the difference
// (skipped without a display).

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/assets.hpp"
#include "app/gallery.hpp"
#include "app/launch.hpp"
#include "control/globals.hpp"
#include "environment.hpp"
#include "minimal_gl_window.hpp"
#include "pages/scaffold.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/platform/sdl_platform.hpp"
#include "ui/testing.hpp"
#include "ui/window.hpp"

namespace {

gallery::EnvLookup no_environment() {
    return [](std::string_view) -> std::optional<std::string> { return std::nullopt; };
}

// Registers a benchmark once per page, its argument the page's index.
void every_page(benchmark::internal::Benchmark* b) {
    for (const gallery::Page page : gallery::Page::all()) b->Arg(page.index());
}

enum class Motion { Full, Reduced };

// A window of the gallery's default size showing the shell, light, on the page `range(0)` names (a
// Page value), after its first frame.
struct Shell {
    Shell(const benchmark::State& state, Motion motion)
        : page(gallery::Page::ALL[static_cast<std::size_t>(state.range(0))]), t({1280, 820}) {
        ui::App& app = t.app();
        app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
        if (motion == Motion::Reduced) app.set_reduced_motion(true);
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        gallery::control::set_preview_mode(app, false);
        auto g = app.make<gallery::Gallery>(app, no_environment());
        (void)g.update(app, [&](gallery::Gallery& s) { s.current_page = page; });
        t.render_view(app.make<gallery::GalleryWindow>(gallery::GalleryWindow{g}));
        t.draw();
    }
    // The page's list of sections, its scroll position and rows.
    [[nodiscard]] ui::ListState list() { return gallery::pages::page_list_state(t.window(), t.app()); }
    gallery::Page page;
    ui::TestWindow t;
};

// The shell on the page `range(0)` names (a Page value), one forced frame per iteration: every page.
void BM_ShellFrame(benchmark::State& state) {
    Shell shell(state, Motion::Full);
    ui::TestWindow& t = shell.t;
    t.redraw();  // warm: text shaped, icons rasterised
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.SetLabel(std::string(shell.page.title()));
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ShellFrame)
    ->Apply(every_page)
    ->Unit(benchmark::kMicrosecond);

// The dearest steady frame anywhere on the page: the page is walked from top to end 400 px at a time,
// and at each place, once it is built, the fastest of three frames is timed; an iteration's time is
// the slowest place's. Every page.
void BM_ShellFrameWorstPlace(benchmark::State& state) {
    Shell shell(state, Motion::Full);
    ui::TestWindow& t = shell.t;
    const ui::ListState list = shell.list();
    std::size_t worst_row = 0;
    for (auto _ : state) {
        list.scroll_to({0, 0});
        double worst = 0;
        for (int place = 0; place < 1000; ++place) {
            t.redraw();
            double fastest = 1e9;
            for (int i = 0; i < 3; ++i) {
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(&t.redraw());
                fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            if (fastest > worst) {
                worst = fastest;
                worst_row = list.logical_scroll_top().item_ix;
            }
            const ui::ListOffset before = list.logical_scroll_top();
            list.scroll_by(400);
            t.redraw();
            if (list.logical_scroll_top() == before) break;
        }
        state.SetIterationTime(worst);
    }
    state.SetLabel(std::string(shell.page.title()) + ", slowest at row " + std::to_string(worst_row) + " of " +
                   std::to_string(list.item_count()));
}
BENCHMARK(BM_ShellFrameWorstPlace)
    ->Apply(every_page)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

// Shift+Tab from the window's first stop (the repository link) while the page shows its top: the step
// wraps to the page's last control, in a section not built yet, which the page builds, focuses and
// scrolls into view. Timed with the frames that show it, on every page (the longest matters).
void BM_TabIntoUnbuiltSection(benchmark::State& state) {
    Shell shell(state, Motion::Reduced);
    ui::TestWindow& t = shell.t;
    const ui::ListState list = shell.list();
    const auto from_header = [&] {
        list.scroll_to({0, 0});
        t.click(ui::ElementId("gh-link"));
    };
    from_header();
    t.press("shift-tab");  // warm: the rows at the end built and their text shaped once
    // A row that takes the focus when first built (auto focus) takes this first visit's: the second
    // lands where every timed one does, so its focus ring is drawn once before timing too.
    from_header();
    t.press("shift-tab");
    for (auto _ : state) {
        state.PauseTiming();
        from_header();
        state.ResumeTiming();
        t.press("shift-tab");
    }
    state.SetLabel(std::string(shell.page.title()) + ", " + std::to_string(list.item_count()) + " rows");
}
BENCHMARK(BM_TabIntoUnbuiltSection)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const gallery::Page page : gallery::Page::all())
            if (!page.import_line().empty()) b->Arg(page.index());
    })
    ->Unit(benchmark::kMicrosecond);

// Tab from the page's first control to its last, one press at a time, each timed with the frames that
// show it. An iteration's time is the slowest press; the counters give the median, the slowest press
// whose stop lay in a row the list had not built (beyond the viewport and its overdraw) and how many
// did, and the frames a press draws.
void BM_TabWalk(benchmark::State& state) {
    Shell shell(state, Motion::Reduced);
    ui::TestWindow& t = shell.t;
    const ui::ListState list = shell.list();
    const ui::detail::RowTab& tab = *list.state().tab;
    // Whether the list builds `row` at its current position: within the overdraw of the viewport.
    const auto built = [&](std::size_t row) {
        const ui::ListOffset top = list.logical_scroll_top();
        float y = -top.offset_in_item;
        for (std::size_t i = std::min(row, top.item_ix); i < std::max(row, top.item_ix); ++i)
            y += (row >= top.item_ix ? 1.0f : -1.0f) * list.item_height(i).value_or(0);
        const float h = list.item_height(row).value_or(0), view = list.viewport_bounds().size.height;
        return y < view + list.overdraw() && y + h > -list.overdraw();
    };
    std::uint64_t frames = 0;
    t.app().set_frame_presenter([&](ui::Window&, ui::App&) { ++frames; });
    std::vector<double> presses, crossings;
    std::uint64_t walk_frames = 0;
    std::size_t slowest_row = 0;
    for (auto _ : state) {
        list.scroll_to({0, 0});
        t.click(ui::ElementId("gh-link"));
        for (int i = 0; i < 400 && !tab.focused_row; ++i) t.press("tab");
        double slowest = 0;
        std::size_t row = 0;
        for (int i = 0; i < 2000 && tab.focused_row && *tab.focused_row >= row; ++i) {
            row = *tab.focused_row;
            std::size_t last_built = row;
            while (last_built + 1 < list.item_count() && built(last_built + 1)) ++last_built;
            const std::uint64_t before = frames;
            const auto start = std::chrono::steady_clock::now();
            t.press("tab");
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            walk_frames += frames - before;
            presses.push_back(took);
            if (took > slowest) {
                slowest = took;
                slowest_row = tab.focused_row.value_or(row);
            }
            if (tab.focused_row && *tab.focused_row > last_built) crossings.push_back(took);
        }
        state.SetIterationTime(slowest);
    }
    std::ranges::sort(presses);
    std::ranges::sort(crossings);
    const auto n = static_cast<double>(state.iterations());
    state.counters["median_us"] = presses.empty() ? 0 : presses[presses.size() / 2] * 1e6;
    state.counters["frames_per_tab"] = presses.empty() ? 0 : static_cast<double>(walk_frames) / static_cast<double>(presses.size());
    state.counters["unbuilt"] = static_cast<double>(crossings.size()) / n;
    state.counters["unbuilt_max_us"] = crossings.empty() ? 0 : crossings.back() * 1e6;
    state.SetLabel(std::string(shell.page.title()) + ", " + std::to_string(presses.size() / state.iterations()) +
                   " stops, slowest into row " + std::to_string(slowest_row));
}
BENCHMARK(BM_TabWalk)->Apply(every_page)->UseManualTime()->Iterations(3)->Unit(benchmark::kMicrosecond);

// Platform, app, theme, window and the first frame on screen: what the program does before a user
// sees anything (process start and library loading excluded).
void BM_StartupToFirstPresentedFrame(benchmark::State& state) {
    const gallery::Page page = gallery::Page::ALL[static_cast<std::size_t>(state.range(0))];
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto platform = ui::create_sdl_platform();
        if (!platform) {
            state.SkipWithError(platform.error().c_str());
            return;
        }
        {
            ui::App app(std::move(*platform));
            app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
            const auto launched = gallery::launch(orvane::Theme::light(), true, page, app, no_environment());
            // The first frame presents in the same turn of the loop that draws it, before the loop
            // looks at the quit request again.
            (void)launched.window.update([](ui::Window& w, ui::App&) {
                w.after_next_frame([](ui::Window&, ui::App& app) { app.quit(); });
            });
            app.run();
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.SetLabel(std::string(page.title()));
}
BENCHMARK(BM_StartupToFirstPresentedFrame)
    ->Apply(every_page)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The floor under the gallery's start-up: the video subsystem, a window of the gallery's size with a
// GL 3.3 core context, one cleared frame presented (the same swap the gallery's first frame waits on).
void BM_MinimalSdlGlFirstFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            state.SkipWithError(SDL_GetError());
            return;
        }
        bench::MinimalGlWindow w = bench::MinimalGlWindow::open();
        if (w) {
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            SDL_GL_SwapWindow(w.window);
            glFinish();
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const bool opened = static_cast<bool>(w);
        w.close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (!opened) {
            state.SkipWithError("no GL context");
            return;
        }
    }
}
BENCHMARK(BM_MinimalSdlGlFirstFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
