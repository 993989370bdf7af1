#pragma once
// The gallery shell in a headless test window: the same Gallery, root view and app start-up as the
// program, without a display.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "../gallery_window.hpp"
#include "app/gallery.hpp"
#include "app/launch.hpp"
#include "app/remote_control.hpp"
#include "control/globals.hpp"
#include "control/request.hpp"
#include "orvane/components/toast.hpp"

namespace gallery_test {

inline constexpr ui::Size SHELL_SIZE{1280, 820};

class HeadlessGallery : public GalleryTestWindow {
public:
    explicit HeadlessGallery(gallery::EnvLookup environment = env({}), orvane::Theme theme = orvane::Theme::light(),
                             gallery::Page page = gallery::Page::Introduction)
        : GalleryTestWindow(SHELL_SIZE, std::move(theme), environment), env_(std::move(environment)) {
        ui::App& app = t.app();
        auto g = app.make<gallery::Gallery>(app, env_);
        (void)g.update(app, [&](gallery::Gallery& state) { state.current_page = page; });
        root = app.make<gallery::GalleryWindow>(gallery::GalleryWindow{g});
        t.render_view(root);
        t.draw();
    }

    [[nodiscard]] ui::Handle<gallery::Gallery> handle() { return root.read(app()).gallery; }
    [[nodiscard]] const gallery::Gallery& gallery() { return handle().read(app()); }
    [[nodiscard]] const gallery::EnvLookup& environment() const { return env_; }

    // Changes the Gallery as a handler would (update, notify) and draws the frame that shows it.
    template <class F>
    void change(F fn) {
        gallery::change(handle().downgrade(), app(), std::move(fn));
        t.draw();
    }
    // Sets the three filter globals as a control request would and draws the frame that shows them.
    void filter(std::string_view sections, std::optional<std::string> specimen = std::nullopt, bool preview = false) {
        gallery::control::set_section_filter(app(), sections);
        gallery::control::set_specimen_filter(app(), std::move(specimen));
        gallery::control::set_preview_mode(app(), preview);
        change([](gallery::Gallery&) {});
    }
    // Applies a request text as the channel would, then draws the frame that shows it.
    gallery::control::OutcomeCell apply(const std::string& text) {
        auto request = gallery::control::parse_request(text);
        EXPECT_TRUE(request) << request.error();
        auto outcome = std::make_shared<gallery::control::RequestOutcome>();
        if (request) {
            (void)t.window().handle().update([&](ui::Window& w, ui::App& app) {
                gallery::apply_request(*request, outcome, root, w, app, env_);
            });
        }
        t.draw();
        return outcome;
    }

    // The newest toast's title and description; empty texts when there is none.
    [[nodiscard]] std::pair<std::string, std::string> newest_toast() {
        const auto& all = orvane::toast_store(app()).read(app()).toasts();
        if (all.empty()) return {};
        const orvane::ToastData& t = all.front();
        return {std::string(t.title.view()), t.description ? std::string(t.description->view()) : std::string()};
    }

    ui::Handle<gallery::GalleryWindow> root;

private:
    gallery::EnvLookup env_;
};

}  // namespace gallery_test
