// The framework's App on the SDL platform: a real window draws its first frame from the event loop,
// and that frame presents and captures through the window's render surface; the desktop's quit
// request ends the run.

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <optional>
#include <vector>

#include "display_fixture.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/render/renderer.hpp"
#include "ui/window.hpp"

namespace ui {
namespace {

struct Swatch {
    AnyElement render(Window&, Context<Swatch>&) {
        return div().size_full().bg(white()).p(px(10)).child(div().w(px(50)).h(px(30)).bg(rgb(0x16a34a)).rounded(6));
    }
};

TEST(AppOnSdl, FirstFrameDrawsFromTheLoopAndPresents) {
    UI_REQUIRE_DISPLAY();
    auto platform = testing::make_platform();
    ASSERT_TRUE(platform);
    App app(std::move(platform));
    WindowOptions options;
    options.title = "app-on-sdl";
    options.size = {160, 90};
    auto window = app.open_window(options, app.make<Swatch>());
    ASSERT_TRUE(window) << window.error();

    std::optional<std::expected<Image, RenderError>> captured;
    std::optional<std::expected<RenderStats, RenderError>> presented;
    (void)window->update([&](Window& w, App&) {
        w.after_next_frame([&](Window& drawn, App& app) {
            presented = present(drawn.platform_window(), drawn.scene(), {});
            captured = capture(drawn.platform_window(), drawn.scene(), {});
            app.quit();
        });
    });
    testing::run_app(app);

    ASSERT_TRUE(presented);
    ASSERT_TRUE(*presented) << presented->error().message;
    ASSERT_TRUE(captured);
    ASSERT_TRUE(*captured) << captured->error().message;
    const Image& image = **captured;
    EXPECT_EQ(image.width, 160);
    EXPECT_EQ(image.pixel(30, 25), 0x16a34affu);
    EXPECT_EQ(image.pixel(100, 60), 0xffffffffu);
    EXPECT_EQ(image.pixel(10, 10), 0xffffffffu);  // outside the rounded corner
}

// What the window's element saw of the synthetic input.
struct Seen {
    int clicks = 0;
    std::vector<std::string> keys;
    std::string text;
};

// Takes committed text for the focused element and ends the run once it arrives.
class RecordingInput final : public InputHandler {
public:
    explicit RecordingInput(std::shared_ptr<Seen> seen) : seen_(std::move(seen)) {}
    std::optional<Utf16Selection> selected_text_range(bool, Window&, App&) override { return Utf16Selection{}; }
    std::optional<Utf16Range> marked_text_range(Window&, App&) override { return std::nullopt; }
    std::optional<std::string> text_for_range(Utf16Range, std::optional<Utf16Range>&, Window&, App&) override {
        return std::string();
    }
    void replace_text_in_range(std::optional<Utf16Range>, std::string_view text, Window&, App& app) override {
        seen_->text += text;
        app.quit();
    }
    void replace_and_mark_text_in_range(std::optional<Utf16Range>, std::string_view, std::optional<Utf16Range>,
                                        Window&, App&) override {}
    void unmark_text(Window&, App&) override {}
    std::optional<Bounds> bounds_for_range(Utf16Range, Window&, App&) override { return std::nullopt; }

private:
    std::shared_ptr<Seen> seen_;
};

struct Target {
    std::shared_ptr<Seen> seen = std::make_shared<Seen>();
    std::optional<FocusHandle> focus;
    AnyElement render(Window& window, Context<Target>&) {
        if (!focus) focus = window.focus_handle();
        window.handle_input(*focus, std::make_shared<RecordingInput>(seen));
        auto log = seen;
        return div().size_full().child(
            div()
                .id("target")
                .w(px(100))
                .h(px(60))
                .bg(rgb(0x2563eb))
                .track_focus(*focus)
                .on_click([log](const ClickEvent&, Window&, App&) { ++log->clicks; })
                .on_key_down([log](const KeyDownEvent& e, Window&, App&) {
                    log->keys.push_back(std::string(e.keystroke.key.view()));
                }));
    }
};

void push_key(Uint32 window_id, Uint32 type, SDL_Keycode sym, Uint16 mod) {
    SDL_Event k{};
    k.type = type;
    k.key.type = type;
    k.key.windowID = window_id;
    k.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    k.key.keysym.sym = sym;
    k.key.keysym.mod = mod;
    SDL_PushEvent(&k);
}

// Click, key and text input sent as SDL events reach the element through the framework's dispatch.
TEST(AppOnSdl, SyntheticSdlInputReachesTheElement) {
    UI_REQUIRE_DISPLAY();
    auto platform = testing::make_platform();
    ASSERT_TRUE(platform);
    App app(std::move(platform));
    WindowOptions options;
    options.title = "app-input";
    options.size = {200, 120};
    auto target = app.make<Target>();
    auto window = app.open_window(options, target);
    ASSERT_TRUE(window) << window.error();
    // The native window opens with the first frame, or as soon as the app asks where it is: now, for
    // its id.
    (void)window->update([](Window& w, App&) { (void)w.platform_window().position(); });
    SDL_Window* sdl = testing::sdl_window_titled("app-input");
    ASSERT_NE(sdl, nullptr);
    const Uint32 id = SDL_GetWindowID(sdl);

    // Queued now, handled after the first frame is drawn (the loop draws before it waits).
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button = {SDL_MOUSEBUTTONDOWN, 0, id, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 20, 30};
    SDL_PushEvent(&e);
    e.type = e.button.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    push_key(id, SDL_KEYDOWN, SDLK_PAGEDOWN, KMOD_NONE);
    push_key(id, SDL_KEYUP, SDLK_PAGEDOWN, KMOD_NONE);
    SDL_Event t{};
    t.type = t.text.type = SDL_TEXTINPUT;
    t.text.windowID = id;
    std::strcpy(t.text.text, "\xc3\xa9");
    SDL_PushEvent(&t);

    testing::run_app(app);

    const Seen& seen = *target.read(app).seen;
    EXPECT_EQ(seen.clicks, 1);
    EXPECT_EQ(seen.keys, std::vector<std::string>{"pagedown"});
    EXPECT_EQ(seen.text, "\xc3\xa9");
}

// The desktop's quit request closes every window the way its user would, so their views are released,
// and ends the run though nothing asked the app to quit. SDL turns SIGTERM into that request.
TEST(AppOnSdl, QuitRequestClosesEveryWindowAndEndsTheRun) {
    UI_REQUIRE_DISPLAY();
    struct Case {
        const char* name;
        void (*request)();
    };
    const Case cases[] = {
        {"quit event",
         [] {
             SDL_Event e{};
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App app(testing::make_platform());
        int released = 0;
        std::vector<Subscription> observers;
        std::optional<WindowHandle> main;
        for (const WindowKind kind : {WindowKind::Normal, WindowKind::Popup}) {
            WindowOptions options;
            options.title = kind == WindowKind::Normal ? "quit-main" : "quit-popup";
            options.size = {120, 80};
            options.kind = kind;
            options.position = Point{40, 40};
            auto root = app.make<Swatch>();
            observers.push_back(app.observe_release(root, [&](Swatch&, App&) { ++released; }));
            auto window = app.open_window(options, root);
            ASSERT_TRUE(window) << window.error();
            if (kind == WindowKind::Normal) main = *window;
        }
        (void)main->update([&](Window& w, App&) { w.after_next_frame([&](Window&, App&) { c.request(); }); });

        EXPECT_TRUE(testing::run_app(app)) << "the run did not end";
        EXPECT_TRUE(app.windows().empty());
        EXPECT_EQ(released, 2);
    }
}

}  // namespace
}  // namespace ui
