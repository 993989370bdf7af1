// What a window manager sees of a window, and that the window behaves the same with one (openbox) and
// without: its title in UTF-8, an unfocused start that leaves the focus where it was, a minimum size
// that holds, and hover that follows a resize under a pointer at rest.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "display_fixture.hpp"
#include "ui/app.hpp"
#include "ui/element.hpp"
#include "ui/render/renderer.hpp"
#include "ui/task.hpp"
#include "ui/window.hpp"

// Last: Xlib's macros (None, Status, Bool) would clash with the headers above.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

#include "desktop_peer.hpp"

namespace ui {

inline void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

namespace {

using namespace std::chrono_literals;
using testing::make_platform;
using testing::pump;
using testing::RecordingHandler;
using testing::window_options;

::Window x11_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return info.info.x11.window;
}

// A text property as its type's name and its bytes.
using TextProperty = std::pair<std::string, std::string>;
TextProperty text_property(::Display* display, ::Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    TextProperty out;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        type != None) {
        char* type_name = XGetAtomName(display, type);
        out = {type_name, std::string(reinterpret_cast<const char*>(data), count)};
        XFree(type_name);
    }
    if (data) XFree(data);
    return out;
}

class WindowManager : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        UI_REQUIRE_DISPLAY();
        if (GetParam()) {
            manager_ = testing::start_openbox();
            ASSERT_TRUE(manager_->ready());
        }
        other_ = XOpenDisplay(nullptr);
        ASSERT_NE(other_, nullptr);
    }
    void TearDown() override {
        if (other_) XCloseDisplay(other_);
    }

    // The window a window manager says is active (_NET_ACTIVE_WINDOW on the root), or 0.
    ::Window active_window() {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        ::Window active = 0;
        if (XGetWindowProperty(other_, DefaultRootWindow(other_), XInternAtom(other_, "_NET_ACTIVE_WINDOW", False), 0, 1,
                               False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
            data && count == 1)
            active = *reinterpret_cast<::Window*>(data);
        if (data) XFree(data);
        return active;
    }

    // The window's geometry as the X server has it.
    Size x11_size(::Window window) {
        XWindowAttributes attributes{};
        XSync(other_, False);
        XGetWindowAttributes(other_, window, &attributes);
        return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
    }

    std::unique_ptr<testing::DesktopPeer> manager_;
    ::Display* other_ = nullptr;  // another program's connection
};

TEST_P(WindowManager, TheTitleReadsInUtf8AndInLatin1WhereItCan) {
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    const std::string title = "Orvane \u2014 Gallery";
    auto window = platform->open_window(window_options(title.c_str(), {320, 200}, {40, 40}), handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; }, 2000);
    const ::Window x = x11_window(testing::sdl_window_titled(title));
    ASSERT_NE(x, 0u);
    XSync(other_, False);
    EXPECT_EQ(text_property(other_, x, "_NET_WM_NAME"), TextProperty("UTF8_STRING", title));
    EXPECT_EQ(text_property(other_, x, "WM_NAME"), TextProperty("UTF8_STRING", title));

    (*window)->set_title("Caf\u00e9");
    pump(*platform, [] { return false; }, 50);
    XSync(other_, False);
    EXPECT_EQ(text_property(other_, x, "_NET_WM_NAME"), TextProperty("UTF8_STRING", "Caf\u00e9"));
    EXPECT_EQ(text_property(other_, x, "WM_NAME"), TextProperty("STRING", "Caf\xe9"));
}

TEST_P(WindowManager, AnUnfocusedStartLeavesTheFocusWithAnotherProgram) {
    const ::Window theirs = XCreateSimpleWindow(other_, DefaultRootWindow(other_), 500, 300, 120, 80, 0, 0, 0xffffff);
    XSelectInput(other_, theirs, StructureNotifyMask);
    XMapWindow(other_, theirs);
    for (XEvent e; XNextEvent(other_, &e) == 0 && e.type != MapNotify;) {
    }
    const auto focus = [&] {
        ::Window now = 0;
        int revert_to = 0;
        XGetInputFocus(other_, &now, &revert_to);
        return now;
    };
    // A window manager focuses a new window of its own accord; it has it once it says so on the root.
    const auto settled_on_theirs = [&] {
        XSetInputFocus(other_, theirs, RevertToParent, CurrentTime);
        XSync(other_, False);
        return focus() == theirs && (!GetParam() || active_window() == theirs);
    };
    for (int i = 0; i < 100 && !settled_on_theirs(); ++i) std::this_thread::sleep_for(20ms);
    ASSERT_EQ(focus(), theirs);

    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    WindowOptions options = window_options("unfocused start", {300, 200}, {0, 0});
    options.focus = false;
    auto window = platform->open_window(options, handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; }, 2000);
    pump(*platform, [] { return false; }, 500);  // time for a window manager to hand the focus over
    EXPECT_EQ(focus(), theirs);
    EXPECT_FALSE((*window)->is_active());

    // One opened with focus takes it.
    RecordingHandler focused_handler;
    auto focused = platform->open_window(window_options("focused start", {300, 200}, {0, 260}), focused_handler);
    ASSERT_TRUE(focused);
    pump(*platform, [&] { return (*focused)->is_active(); }, 3000);
    EXPECT_TRUE((*focused)->is_active());
    XDestroyWindow(other_, theirs);
}

TEST_P(WindowManager, TheMinimumSizeHolds) {
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    WindowOptions options = window_options("smallest", {420, 300}, {0, 0});
    options.min_size = Size{600, 400};
    auto window = platform->open_window(options, handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; }, 2000);
    const ::Window x = x11_window(testing::sdl_window_titled("smallest"));
    ASSERT_NE(x, 0u);
    EXPECT_EQ(x11_size(x), (Size{600, 400})) << "opened smaller than its minimum";

    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(other_, x, &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(hints.min_width, 600);
    EXPECT_EQ(hints.min_height, 400);

    (*window)->resize({800, 500});
    pump(*platform, [&] { return x11_size(x) == Size{800, 500}; }, 2000);
    (*window)->resize({420, 300});
    pump(*platform, [] { return false; }, 300);
    EXPECT_EQ(x11_size(x), (Size{600, 400})) << "the program's own resize";

    (*window)->resize({800, 500});
    pump(*platform, [&] { return x11_size(x) == Size{800, 500}; }, 2000);
    XResizeWindow(other_, x, 420, 300);  // another program's, as a window manager's resize would
    XFlush(other_);
    pump(*platform, [&] { return x11_size(x) == Size{600, 400} && (*window)->size() == Size{600, 400}; }, 2000);
    EXPECT_EQ(x11_size(x), (Size{600, 400})) << "another program's resize";
    EXPECT_EQ((*window)->size(), (Size{600, 400}));
}

// A frameless window's move goes to the window manager while one runs; else, and once the manager
// has gone (leaving its name on the root), the window follows its own pointer events.
TEST_P(WindowManager, AMoveGoesToTheManagerOnlyWhileOneRuns) {
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    WindowOptions options = window_options("moved", {300, 200}, {0, 0});
    options.frameless = true;
    auto window = platform->open_window(options, handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; }, 2000);
    EXPECT_EQ((*window)->start_move(), GetParam());

    manager_.reset();
    const ::Window root = DefaultRootWindow(other_);
    const ::Window gone = XCreateSimpleWindow(other_, root, 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(other_, gone);
    const Atom check = XInternAtom(other_, "_NET_SUPPORTING_WM_CHECK", False);
    XChangeProperty(other_, root, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&gone), 1);
    XSync(other_, False);
    EXPECT_FALSE((*window)->start_move());
    XDeleteProperty(other_, root, check);
    XSync(other_, False);
}

// A target centred in its window: a wider window moves it away from a pointer at rest on it.
struct CentredTarget {
    std::shared_ptr<std::vector<bool>> hovers = std::make_shared<std::vector<bool>>();
    AnyElement render(Window&, Context<CentredTarget>&) {
        auto log = hovers;
        return div().size_full().flex().flex_row().justify_center().child(
            div().id("target").w(px(100)).h_full().bg(rgb(0x2563eb)).on_hover([log](bool hovered, Window&, App&) {
                log->push_back(hovered);
            }));
    }
};

// Ends the app's run once `done` holds, or after `limit_ms` (which only stops a stuck test).
Task<void> quit_when(AsyncApp cx, std::function<bool()> done, int limit_ms) {
    for (int waited = 0; waited < limit_ms && !done(); waited += 10) co_await cx.timer(10ms);
    (void)cx.update([](App& app) { app.quit(); });
}

TEST_P(WindowManager, HoverFollowsAResizeUnderAStillPointer) {
    App app(make_platform());
    const auto root = app.make<CentredTarget>();
    const auto hovers = root.read(app).hovers;
    WindowOptions options;
    options.title = "hover after resize";
    options.size = {400, 120};
    options.position = Point{40, 40};
    auto window = app.open_window(options, root);
    ASSERT_TRUE(window) << window.error();
    const auto run_until = [&](std::function<bool()> done, int limit_ms = 3000) {
        auto task = app.spawn(quit_when, std::move(done), limit_ms);
        EXPECT_TRUE(testing::run_app(app));
    };
    run_until([&] { return x11_window(testing::sdl_window_titled("hover after resize")) != 0; });
    const ::Window x = x11_window(testing::sdl_window_titled("hover after resize"));
    ASSERT_NE(x, 0u);

    // On the target (150 to 250 across) and then still.
    XWarpPointer(other_, None, x, 0, 0, 0, 0, 200, 60);
    XSync(other_, False);
    run_until([&] { return !hovers->empty() && hovers->back(); });
    ASSERT_EQ(*hovers, std::vector<bool>{true});

    // Wider: the target moves to 250 to 350 across, away from the pointer. (A window manager may have
    // the pointer leave and enter the window on the way.)
    (void)window->update([](Window& w, App&) { w.platform_window().resize({600, 120}); });
    const auto resized = [&] { return app.window(window->window_id())->viewport_size() == Size{600, 120}; };
    run_until([&] { return resized() && !hovers->back(); });
    run_until([] { return false; }, 300);  // anything still on its way
    EXPECT_TRUE(resized());
    EXPECT_FALSE(hovers->back());
}

INSTANTIATE_TEST_SUITE_P(Desktop, WindowManager, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "UnderOpenbox" : "WithoutOne"; });

// SDL wakes a waiting loop from another thread by sending an event to one of its windows; one that has
// closed meanwhile answers with BadWindow, and Xlib's own handler would end the program there.
TEST(X11Errors, AnEventSentToAWindowThatHasGoneEndsNothing) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    ::Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const ::Window gone = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(display, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    XSendEvent(display, gone, False, NoEventMask, &event);
    XSync(display, False);  // the error arrives here
    XCloseDisplay(display);
}

}  // namespace
}  // namespace ui
