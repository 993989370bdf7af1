// Continuous motion as the gallery window shows it, at the dearest place of a page that animates on
// its own (the Skeleton page's shimmers and pulse, the spinners, the indeterminate progress bars and
// rings): two seconds of the clock in display refreshes, each advancing the clock (which runs the
// paint-only tick or the frame due) and drawing what changed with the CPU renderer into a window-sized
// image, as the window does with a small change under a software GL driver. The place is found
// first: the page is walked 400 px at a time and the one whose two seconds repaint the most pixels is
// kept.
//
// Counters: core_% (the process's CPU time over the two seconds: the share of a core the motion
// costs the window, drawing on the CPU), px/refresh (pixels repainted per refresh), areas/refresh and
// updates/s (ticks and frames drawn per second). Args: page index, dark theme (0 or 1).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/assets.hpp"
#include "app/gallery.hpp"
#include "app/launch.hpp"
#include "control/globals.hpp"
#include "pages/scaffold.hpp"
#include "orvane/theme/provider.hpp"
#include "render/software.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/testing.hpp"
#include "ui/window.hpp"

namespace {

constexpr ui::Size window_size{1280, 820};
constexpr double refresh_ms = 1000.0 / 60;
constexpr int refreshes = 120;  // two seconds
constexpr float place_step = 400;

struct Repainted {
    double pixels = 0;
    std::size_t areas = 0;
    std::uint64_t updates = 0;
};

class MotionWindow {
public:
    MotionWindow(gallery::Page page, bool dark) : page_(page), t_(window_size) {
        ui::App& app = t_.app();
        app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
        orvane::ThemeProvider::init_with(dark ? orvane::Theme::dark() : orvane::Theme::light(), app);
        gallery::control::set_preview_mode(app, false);
        const gallery::EnvLookup no_env = [](std::string_view) { return std::optional<std::string>(); };
        auto g = app.make<gallery::Gallery>(app, no_env);
        (void)g.update(app, [&](gallery::Gallery& s) { s.current_page = page; });
        t_.render_view(app.make<gallery::GalleryWindow>(gallery::GalleryWindow{g}));
        t_.draw();
        // One thread, as the window draws the small changes it leaves to the CPU (and so callgrind,
        // which counts only the thread it was toggled in, counts all of the drawing).
        renderer_.limit_threads(1);
        pixels_.resize(static_cast<std::size_t>(window_size.width * window_size.height));
        renderer_.draw(t_.scene(), ui::sprite_atlases(app), static_cast<int>(window_size.width),
                       static_cast<int>(window_size.height), 1, ui::white(), std::nullopt, pixels_);
    }

    // Walks the page from its top and stays at the place whose two seconds repaint the most.
    void go_to_dearest_place() {
        std::size_t steps = 0, dearest = 0;
        double most = -1;
        for (;; ++steps) {
            if (const double px = refreshes_of_two_seconds(false).pixels; px > most) {
                most = px;
                dearest = steps;
            }
            if (!step_down()) break;
        }
        list().scroll_to({0, 0});
        t_.redraw();
        for (std::size_t i = 0; i < dearest; ++i) step_down();
        place_ = static_cast<float>(dearest) * place_step;
        drawn_two_seconds();  // warm: text, icons and the renderer's buffers
    }

    // What bench/frame_instructions.sh --motion counts.
    [[gnu::noinline]] Repainted drawn_two_seconds() { return refreshes_of_two_seconds(true); }

    [[nodiscard]] std::string label() const {
        return std::string(page_.title()) + ", at " + std::to_string(static_cast<int>(place_)) + " px";
    }

private:
    // Two seconds of refreshes; with `draw`, each one's changed areas drawn by the CPU renderer.
    Repainted refreshes_of_two_seconds(bool draw) {
        Repainted r;
        ui::Window& w = t_.window();
        const auto atlases = ui::sprite_atlases(t_.app());
        for (int i = 0; i < refreshes; ++i) {
            const std::uint64_t before = w.frame_count() + w.tick_count();
            t_.advance(refresh_ms);
            if (w.frame_count() + w.tick_count() == before) continue;
            ++r.updates;
            const std::optional<std::vector<ui::Bounds>> areas = w.changed_areas();
            if (areas) {
                r.areas += areas->size();
                for (const ui::Bounds& a : *areas) r.pixels += static_cast<double>(a.size.width * a.size.height);
            } else {
                r.pixels += static_cast<double>(window_size.width * window_size.height);
            }
            if (draw) {
                renderer_.draw(t_.scene(), atlases, static_cast<int>(window_size.width),
                               static_cast<int>(window_size.height), 1, ui::white(), areas, pixels_);
            }
        }
        return r;
    }

    ui::ListState list() { return gallery::pages::page_list_state(t_.window(), t_.app()); }
    bool step_down() {
        const ui::ListState l = list();
        const ui::ListOffset before = l.logical_scroll_top();
        l.scroll_by(place_step);
        t_.redraw();
        return !(l.logical_scroll_top() == before);
    }

    gallery::Page page_;
    ui::TestWindow t_;
    ui::SoftwareRenderer renderer_;
    std::vector<std::uint32_t> pixels_;
    float place_ = 0;
};

void BM_ContinuousMotion(benchmark::State& state) {
    MotionWindow w(gallery::Page::ALL[static_cast<std::size_t>(state.range(0))], state.range(1) != 0);
    w.go_to_dearest_place();
    Repainted total;
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        const Repainted r = w.drawn_two_seconds();
        total.pixels += r.pixels;
        total.areas += r.areas;
        total.updates += r.updates;
    }
    const auto per_refresh = [&](double v) {
        return benchmark::Counter(v / refreshes, benchmark::Counter::kAvgIterations);
    };
    state.counters["px/refresh"] = per_refresh(total.pixels);
    state.counters["areas/refresh"] = per_refresh(static_cast<double>(total.areas));
    state.counters["updates/s"] = benchmark::Counter(static_cast<double>(total.updates) / 2, benchmark::Counter::kAvgIterations);
    const double cpu_seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["core_%"] = 100 * cpu_seconds / (static_cast<double>(state.iterations()) * 2);
    state.SetLabel(w.label());
}

void motion_pages(benchmark::internal::Benchmark* b) {
    for (const gallery::Page page : {gallery::Page::Skeleton, gallery::Page::Spinner, gallery::Page::ProgressBar,
                                     gallery::Page::ProgressCircle, gallery::Page::Button}) {
        for (const int dark : {0, 1}) b->Args({static_cast<std::int64_t>(page.index()), dark});
    }
}
BENCHMARK(BM_ContinuousMotion)->Apply(motion_pages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
