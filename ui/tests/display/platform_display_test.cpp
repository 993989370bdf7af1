/*
 * Exercises the SDL platform layer directly, with no App above it. A window test opens a window
 * with a RecordingHandler, pumps the real event loop where it needs frames or events, and then
 * checks what the handler recorded, what the window reports or which pixels it captured. Handlers
 * are declared before the windows that use them, so they are destroyed after them. The FakeOpener
 * tests check launch_url against a script put first on PATH, and the KeyNames tests call plain
 * functions and need no display.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <atomic>
#include <thread>

#include "display_fixture.hpp"
#include "ui/render/renderer.hpp"

namespace ui {
namespace {

using testing::make_platform;
using testing::pump;
using testing::RecordingHandler;

// With its size and position fixed, the window covers desktop x 40 to 360 and y 40 to 240, and
// pixel checks can rely on a 320 by 200 surface.
WindowOptions main_window(const char* title) { return testing::window_options(title, {320, 200}, {40, 40}); }

TEST(SdlPlatform, PopupOpensAtDesktopCoordinatesWithoutTakingFocus) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler main_handler, popup_handler;
    auto main = platform->open_window(main_window("popup-main"), main_handler);
    ASSERT_TRUE(main) << main.error();
    pump(*platform, [&] { return main_handler.frames > 0; });
    // Taken once the main window has drawn and before the popup exists, as the reference for the
    // focus check at the end.
    const SDL_Window* focused_before = SDL_GetKeyboardFocus();
    ASSERT_TRUE((*main)->is_active());

    WindowOptions popup_options;
    popup_options.title = "popup";
    popup_options.kind = WindowKind::Popup;
    popup_options.size = {120, 40};
    // Near the main window's lower right corner: the popup reaches (420, 260), past the main
    // window's end at (360, 240). Read as relative to the main window, the same point would land
    // at (340, 260), so the position check tells the two apart.
    popup_options.position = Point{300, 220};
    popup_options.focus = false;
    auto popup = platform->open_window(popup_options, popup_handler);
    ASSERT_TRUE(popup) << popup.error();
    pump(*platform, [&] { return popup_handler.frames > 0; });
    // Without a condition this runs for the full 300 ms limit, which gives a late focus change
    // time to arrive before the checks that none did.
    pump(*platform);

    EXPECT_EQ((*popup)->position(), (Point{300, 220}));
    EXPECT_EQ((*popup)->size(), (Size{120, 40}));
    EXPECT_FALSE((*popup)->is_active());
    EXPECT_TRUE(popup_handler.activations.empty());
    EXPECT_EQ(SDL_GetKeyboardFocus(), focused_before);
    // The main window kept whatever focus it had: no deactivation arrived.
    EXPECT_EQ(std::count(main_handler.activations.begin(), main_handler.activations.end(), false), 0);
}

TEST(SdlPlatform, WindowsCentreWithoutAPositionAndOpenUnfocusedWhenAsked) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler first_handler, second_handler;
    WindowOptions first;
    first.title = "centred";
    first.size = {320, 200};
    first.frameless = true;
    auto centred = platform->open_window(first, first_handler);
    ASSERT_TRUE(centred);
    pump(*platform, [&] { return first_handler.frames > 0; });
    const Bounds screen = platform->displays().at(0).bounds;
    // Half the space left over on each axis: a screen of 1280 by 720 would give ((1280 - 320) / 2,
    // (720 - 200) / 2) = (480, 260).
    EXPECT_EQ((*centred)->position(), (Point{(screen.size.width - 320) / 2, (screen.size.height - 200) / 2}));
    EXPECT_TRUE((*centred)->is_active());
    EXPECT_NE(SDL_GetWindowFlags(testing::sdl_window_titled("centred")) & SDL_WINDOW_BORDERLESS, 0u);

    WindowOptions second = main_window("unfocused");
    second.focus = false;
    auto unfocused = platform->open_window(second, second_handler);
    ASSERT_TRUE(unfocused);
    pump(*platform, [&] { return second_handler.frames > 0; });
    // Runs out the whole limit again, so that a focus change following the first frame would show
    // up in the two checks below.
    pump(*platform);
    EXPECT_FALSE((*unfocused)->is_active());
    EXPECT_TRUE((*centred)->is_active());
}

TEST(SdlPlatform, WindowsThatCannotOpenReportWhy) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    WindowOptions popup;
    popup.kind = WindowKind::Popup;
    popup.position = Point{10, 10};
    // Zero, negative, not a number and far too large. NaN needs its own case because each ordered
    // comparison with it is false, so a plain "width <= 0" test would let it through.
    for (Size size : {Size{0, 40}, Size{120, -1}, Size{std::numeric_limits<float>::quiet_NaN(), 10}, Size{1e7f, 10}}) {
        popup.size = size;
        auto opened = platform->open_window(popup, handler);
        // Has to be an assert: reading error() from a result that holds a window is undefined, so
        // the loop must not go on to the next line.
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.error().find("size"), std::string::npos) << opened.error();
    }
    popup.size = {100, 20};
    // The size is valid again by now, which leaves the missing position as the reason for the
    // refusal.
    popup.position.reset();
    EXPECT_FALSE(platform->open_window(popup, handler));
}

TEST(SdlPlatform, WindowsOutlivingThePlatformAreInertNotDangling) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(main_window("outlives"), handler);
    ASSERT_TRUE(window);
    // Destroys the platform while the test still owns the window. The calls below must then do
    // nothing or report failure, and the window's own destruction at the end must cope without the
    // platform too.
    platform.reset();
    (*window)->request_frame();
    (*window)->set_cursor(CursorStyle::IBeam);
    EXPECT_EQ((*window)->size(), (Size{0, 0}));
    EXPECT_FALSE(present(**window, Scene{}, {}));
    window->reset();
}

TEST(SdlPlatform, ClipboardRoundTrip) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(main_window("clipboard"), handler);
    ASSERT_TRUE(window);
    // ASCII, multi-byte UTF-8 and a line break. The texts all differ, so a read that returned the
    // previous round's text would fail.
    for (const std::string text : {"plain", "naïve café — ✓", "two\nlines"}) {
        platform->write_clipboard(text);
        EXPECT_EQ(platform->read_clipboard(), text);
    }
}

TEST(SdlPlatform, DisplaysHaveBoundsWithinWhichTheWorkAreaLies) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    const auto displays = platform->displays();
    ASSERT_FALSE(displays.empty());
    EXPECT_TRUE(displays[0].primary);
    EXPECT_GT(displays[0].bounds.size.width, 0);
    // Intersecting with the bounds leaves the work area unchanged just when it lies wholly inside
    // them.
    EXPECT_EQ(displays[0].bounds.intersect(displays[0].work_area), displays[0].work_area);
    EXPECT_EQ(displays[0].scale_factor, 1);
}

// Synthetic SDL events go through the platform's real event path to the window's handler.
TEST(SdlPlatform, EventsReachTheWindowAsFrameworkInput) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(main_window("synthetic-input"), handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; });
    SDL_Window* sdl = testing::sdl_window_titled("synthetic-input");
    ASSERT_NE(sdl, nullptr);
    const Uint32 id = SDL_GetWindowID(sdl);
    // Drops whatever the pointer caused while the window came up, so the record starts with the
    // events sent below.
    handler.inputs.clear();

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // The fields go by position: type, timestamp, window id, mouse id, button, state, clicks,
    // padding, x, y. That makes this the second click of a double click, at (20, 30).
    e.button = {SDL_MOUSEBUTTONDOWN, 0, id, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 2, 0, 20, 30};
    SDL_PushEvent(&e);
    // SDL_Event is a union whose members begin with the same type field. Only type and state
    // change for the release; window, button and position carry over from the press.
    e.button.type = e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    // Queues one key event. The window id routes it to the window under test, and a nonzero repeat
    // marks a key held down, which is checked later as is_held.
    auto key = [&](Uint32 type, SDL_Keycode sym, Uint16 mod, Uint8 repeat) {
        SDL_Event k{};
        k.type = type;
        k.key.type = type;
        k.key.windowID = id;
        k.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        k.key.repeat = repeat;
        k.key.keysym.sym = sym;
        k.key.keysym.mod = mod;
        SDL_PushEvent(&k);
    };
    // SDL's text field is a fixed array of 32 bytes, so the text passed in has to be short enough
    // to fit with its terminator.
    auto text = [&](const char* typed) {
        SDL_Event t{};
        t.type = t.text.type = SDL_TEXTINPUT;
        t.text.windowID = id;
        std::strcpy(t.text.text, typed);
        SDL_PushEvent(&t);
    };
    // A press and the text SDL commits for it: the key-down carries that text as its typed character.
    key(SDL_KEYDOWN, SDLK_a, KMOD_LSHIFT, 0);
    text("A");
    key(SDL_KEYUP, SDLK_a, KMOD_LSHIFT, 0);
    key(SDL_KEYDOWN, SDLK_1, KMOD_LSHIFT, 0);
    text("!");
    // A second text after one key press: the key-down keeps "!" as its typed character, and this
    // one arrives purely as text.
    text("é");
    // A press that types nothing has no typed character.
    key(SDL_KEYDOWN, SDLK_PAGEDOWN, KMOD_LCTRL, 1);
    SDL_Event w{};
    w.type = w.wheel.type = SDL_MOUSEWHEEL;
    w.wheel.windowID = id;
    w.wheel.y = 1;
    w.wheel.preciseY = 1;
    w.wheel.x = 2;
    w.wheel.preciseX = 2;
    w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    w.wheel.mouseX = 40;
    w.wheel.mouseY = 50;
    SDL_PushEvent(&w);
    pump(*platform, [&] { return handler.inputs.size() >= 10; });

    // The pointer may add motion or exit events of its own; keep what the test sent.
    std::vector<PlatformInput> seen;
    for (const auto& input : handler.inputs) {
        if (!std::holds_alternative<MouseMoveInput>(input) && !std::holds_alternative<MouseExitInput>(input)) {
            seen.push_back(input);
        }
    }
    // Two mouse events, three for the a key with its text, three for the 1 key with its two texts,
    // one page down and one wheel make ten. The checks below go by index, so the order counts as
    // well; std::get throws if the kind at an index is different.
    ASSERT_EQ(seen.size(), 10u);
    const auto& down = std::get<MouseDownInput>(seen[0]);
    EXPECT_EQ(down.button, MouseButton::Left);
    EXPECT_EQ(down.position, (Point{20, 30}));
    EXPECT_EQ(down.click_count, 2);
    EXPECT_TRUE(std::holds_alternative<MouseUpInput>(seen[1]));
    const auto& a = std::get<KeyDownInput>(seen[2]);
    EXPECT_EQ(a.keystroke.key, "a");
    EXPECT_TRUE(a.keystroke.modifiers.shift);
    EXPECT_EQ(a.keystroke.key_char, "A");
    EXPECT_FALSE(a.is_held);
    // The committed text still reaches the window as text.
    EXPECT_EQ(std::get<TextInput>(seen[3]).text, "A");
    EXPECT_EQ(std::get<KeyUpInput>(seen[4]).keystroke.key, "a");
    EXPECT_EQ(std::get<KeyUpInput>(seen[4]).keystroke.key_char, std::nullopt);
    const auto& bang = std::get<KeyDownInput>(seen[5]);
    EXPECT_EQ(bang.keystroke.key, "1");
    EXPECT_EQ(bang.keystroke.key_char, "!");
    EXPECT_EQ(std::get<TextInput>(seen[6]).text, "!");
    EXPECT_EQ(std::get<TextInput>(seen[7]).text, "é");
    const auto& page = std::get<KeyDownInput>(seen[8]);
    EXPECT_EQ(page.keystroke.key, "pagedown");
    EXPECT_TRUE(page.keystroke.modifiers.control);
    EXPECT_TRUE(page.is_held);
    EXPECT_EQ(page.keystroke.key_char, std::nullopt);
    // Wheel away from the user scrolls content down (positive); to the right, content moves left; a
    // notch is three lines.
    const auto& wheel = std::get<ScrollWheelInput>(seen[9]);
    EXPECT_EQ(wheel.position, (Point{40, 50}));
    EXPECT_EQ(wheel.delta.unit, ScrollDelta::Unit::Lines);
    // From x 2 and y 1 at three lines a notch: -(2 * 3) = -6 and 1 * 3 = 3.
    EXPECT_EQ(wheel.delta.delta, (Point{-6, 3}));
}

TEST(SdlPlatform, FramesRunOnlyWhenAskedFor) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(main_window("frames"), handler);
    ASSERT_TRUE(window);
    pump(*platform, [&] { return handler.frames > 0; });
    pump(*platform);  // settle: exposure after mapping may ask for one more
    const int settled = handler.frames;
    // Nothing has been asked for, so a loop that kept drawing on its own would raise the count
    // during these 300 ms.
    pump(*platform);
    EXPECT_EQ(handler.frames, settled);
    (*window)->request_frame();
    pump(*platform, [&] { return handler.frames > settled; });
    EXPECT_EQ(handler.frames, settled + 1);
}

// With nothing scheduled the loop sleeps until input; wake() from another thread runs the due work.
TEST(SdlPlatform, WakeFromAnotherThreadRunsDueWork) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    // Both members are atomic because two threads touch them: the loop's thread counts runs and
    // reads woken, the waker reads runs and sets woken.
    struct Loop final : PlatformLoop {
        Platform* platform;
        std::atomic<bool> woken = false;
        std::atomic<int> runs = 0;
        std::optional<double> run_due_work() override {
            ++runs;
            if (woken) platform->quit();
            return std::nullopt;  // no timers: sleep until something happens
        }
    } loop;
    loop.platform = platform.get();
    std::thread waker([&] {
        while (loop.runs == 0) std::this_thread::yield();  // the loop has started and gone to sleep
        loop.woken = true;
        platform->wake();
    });
    platform->run(loop);
    // The waker refers to loop and platform, so it has to end before either goes out of scope;
    // destroying a thread that is still joinable would end the program.
    waker.join();
    EXPECT_TRUE(loop.woken);
    EXPECT_GE(loop.runs, 2);
}

TEST(SdlPlatform, WindowSurfacePresentsAndCapturesAScene) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    RecordingHandler handler;
    auto window = platform->open_window(main_window("surface"), handler);
    ASSERT_TRUE(window);
    Scene scene;
    Quad q;
    q.bounds = {{10, 10}, {100, 50}};
    q.clip = {{{0, 0}, {320, 200}}};
    q.background = Background::solid(rgb(0x2563eb));
    scene.push(q);
    std::optional<std::expected<RenderStats, RenderError>> presented;
    // Presents from inside the frame callback. Setting presented is also what ends the pump below,
    // whether the present worked or not.
    handler.on_frame_do = [&] { presented = present(**window, scene, {}); };
    pump(*platform, [&] { return presented.has_value(); });
    ASSERT_TRUE(presented);
    ASSERT_TRUE(*presented) << presented->error().message;
    EXPECT_EQ((*presented)->draw_calls, 1u);

    auto image = capture(**window, scene, {});
    ASSERT_TRUE(image) << image.error().message;
    EXPECT_EQ(image->width, 320);
    // Pixels read as red, green, blue, alpha from the top byte down, so the quad's 0x2563eb comes
    // back with ff appended. (50, 30) lies within the quad; (5, 5) lies outside it and shows the
    // white ground.
    EXPECT_EQ(image->pixel(50, 30), 0x2563ebffu);
    EXPECT_EQ(image->pixel(5, 5), 0xffffffffu);
}

TEST(SdlPlatform, GlSetUpBesideTheFirstFrameDrawsEveryFrameAfterIt) {
    UI_REQUIRE_DISPLAY();
    auto platform = make_platform();
    ASSERT_TRUE(platform);
    {
        RecordingHandler handler;  // a window closed before its first frame waits for its GL set-up
        auto closed_early = platform->open_window(main_window("closed early"), handler);
        ASSERT_TRUE(closed_early);
        (*closed_early)->close();
    }
    RecordingHandler handler;
    auto window = platform->open_window(main_window("frames"), handler);
    ASSERT_TRUE(window);
    const ContentMask everywhere{{{0, 0}, {320, 200}}};
    // Frames with and without a rounded clip, in turn: each draws with a build that handles it. The
    // shadow is never in a rounded clip; it draws with whichever build the set-up made.
    for (const bool rounded : {true, false, true}) {
        Scene scene;
        Shadow shadow;
        shadow.bounds = {{150, 10}, {60, 40}};
        shadow.clip = everywhere;
        shadow.color = rgb(0x10b981);
        scene.push(shadow);
        Quad q;
        q.bounds = {{10, 10}, {100, 50}};
        // The rounded clip has the quad's own bounds, so only the corners differ between rounds.
        // With radius 20 the top left arc is centred on (30, 30); the middle of pixel (11, 11) is
        // about 26 away from it and is cut off.
        q.clip = rounded ? everywhere.intersect(q.bounds, Corners<float>::all(20)) : everywhere;
        q.background = Background::solid(rgb(0x2563eb));
        scene.push(q);
        std::optional<std::expected<RenderStats, RenderError>> presented;
        // Captures this round's scene and result by reference, so it has to be replaced in each
        // round before the loop runs again.
        handler.on_frame_do = [&] { presented = present(**window, scene, {}); };
        (*window)->request_frame();
        pump(*platform, [&] { return presented.has_value(); });
        ASSERT_TRUE(presented && *presented) << rounded;
        auto image = capture(**window, scene, {});
        ASSERT_TRUE(image) << image.error().message;
        EXPECT_EQ(image->pixel(60, 35), 0x2563ebffu) << rounded;
        EXPECT_EQ(image->pixel(11, 11), rounded ? 0xffffffffu : 0x2563ebffu) << rounded;  // the clipped corner
        EXPECT_EQ(image->pixel(180, 30), 0x10b981ffu) << rounded;
        // Five pixels past the shadow's right edge at 150 + 60 = 210, where the ground must still
        // be white.
        EXPECT_EQ(image->pixel(215, 30), 0xffffffffu) << rounded;
    }
}

class FakeOpener : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("orvane-opener-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        record_ = dir_ / "args";
        const auto script = dir_ / "xdg-open";
        // Writes one argument per line to a temporary name and then renames it. A rename within a
        // directory is atomic, so once the record exists it is complete, and recorded() needs to
        // wait only for the file to appear.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record_.string()
                              << ".tmp\"\nmv \"" << record_.string() << ".tmp\" \"" << record_.string() << "\"\n";
        ::chmod(script.c_str(), 0755);
        old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir_.string() + ":" + old_path_).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", old_path_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    // The opener's arguments, once it has written them.
    std::vector<std::string> recorded() {
        // Waits up to 500 * 10 ms = 5 s for the script, which runs in a process of its own. If it
        // never writes, the result is an empty list and the comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(record_); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream in(record_);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::filesystem::path dir_, record_;
    std::string old_path_;
};

TEST_F(FakeOpener, OpensAbsoluteWebAndMailTargetsAsOneArgument) {
    // Full of characters a shell would expand, split or run. Coming back as a single unchanged
    // line shows that the target reached the opener as one argument.
    const std::string tricky = "https://example.com/a?q=$(touch${IFS}/tmp/x)&b='c';d|e";
    EXPECT_TRUE(launch_url(tricky));
    EXPECT_EQ(recorded(), std::vector<std::string>{tricky});
    // Without this, the next recorded() would find the first run's file and return at once with
    // the old target.
    std::filesystem::remove(record_);
    EXPECT_TRUE(launch_url("mailto:someone@example.com"));
    EXPECT_EQ(recorded(), std::vector<std::string>{"mailto:someone@example.com"});
}

TEST_F(FakeOpener, RefusesEverythingElse) {
    // Relative targets, schemes other than web and mail, a single slash, no host, a space,
    // something that looks like an option, and the empty string.
    for (const char* target : {"docs/page.html", "#", "javascript:alert(1)", "file:///etc/passwd", "http:/x",
                               "https://", "https://exa mple.com", "-h", ""}) {
        EXPECT_FALSE(launch_url(target)) << target;
    }
    // Here the target is fine and the named opener cannot be found, so that failure must be
    // reported too.
    EXPECT_FALSE(launch_url("https://example.com", "no-such-opener-here"));
    EXPECT_TRUE(launch_url("http://example.com"));  // the opener did run for a good one
    EXPECT_EQ(recorded(), std::vector<std::string>{"http://example.com"});
}

TEST(KeyNames, SdlKeycodesMapToFrameworkNames) {
    // Several keys may share a name, as Return and the keypad's Enter do, and modifiers drop their
    // side. A key the framework has no name for, such as volume up, gives an empty string.
    const std::pair<SDL_Keycode, std::string_view> cases[] = {
        {SDLK_UP, "up"},          {SDLK_PAGEDOWN, "pagedown"}, {SDLK_RETURN, "enter"},   {SDLK_KP_ENTER, "enter"},
        {SDLK_SPACE, "space"},    {SDLK_ESCAPE, "escape"},     {SDLK_BACKSPACE, "backspace"},
        {SDLK_DELETE, "delete"},  {SDLK_F1, "f1"},             {SDLK_F12, "f12"},        {SDLK_F13, "f13"},
        {SDLK_a, "a"},            {SDLK_z, "z"},               {SDLK_7, "7"},            {SDLK_MINUS, "-"},
        {SDLK_LEFTBRACKET, "["},  {SDLK_LSHIFT, "shift"},      {SDLK_RCTRL, "control"},  {SDLK_LGUI, "platform"},
        {SDLK_VOLUMEUP, ""},
    };
    for (const auto& [code, name] : cases) EXPECT_EQ(key_name_for_sdl_keycode(code), name) << code;
}

TEST(KeyNames, KeypadDigitsWithNumLock) {
    // Zero is worth its own check: SDL numbers the keypad 1 to 9 and then 0, so a digit worked out
    // as an offset from SDLK_KP_0 would be wrong.
    EXPECT_EQ(keypad_digit_name(SDLK_KP_0, true), "0");
    EXPECT_EQ(keypad_digit_name(SDLK_KP_1, true), "1");
    EXPECT_EQ(keypad_digit_name(SDLK_KP_9, true), "9");
    EXPECT_EQ(keypad_digit_name(SDLK_KP_5, false), "");  // navigation keys then; unnamed as before
    EXPECT_EQ(keypad_digit_name(SDLK_KP_PERIOD, true), "");
}

}  // namespace
}  // namespace ui
