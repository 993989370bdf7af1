// The gallery's window resized over and over, the way a window manager resizes it under a software GL
// driver: the program lives through it, and its last frame is what a window opened at that size shows.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gallery_process.hpp"

#include <X11/Xatom.h>

namespace {

using namespace gallery_test;

// Ignores an error while the top-level windows are read: one can go (the program's own startup
// windows do) between the listing and the reading of its properties, and Xlib's own handler exits.
int skip_gone_window(Display*, XErrorEvent*) { return 0; }

// The top-level X window of the process `pid` (by its _NET_WM_PID), or 0.
::Window window_of(Display* display, pid_t pid) {
    const auto before = XSetErrorHandler(skip_gone_window);
    const struct Restore {
        decltype(before) handler;
        ~Restore() { XSetErrorHandler(handler); }
    } restore{before};
    const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", True);
    if (pid_atom == None) return 0;
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data && items == 1 && format == 32) {
            XWindowAttributes attributes;
            if (*reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid) &&
                XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.override_redirect == False)
                found = children[i];
        }
        if (data) XFree(data);
    }
    if (children) XFree(children);
    return found;
}

::Window wait_for_window(Display* display, const StartedGallery& g) {
    const auto until = std::chrono::steady_clock::now() + REPLY_LIMIT;
    while (std::chrono::steady_clock::now() < until && !g.gone()) {
        if (const ::Window w = window_of(display, g.pid)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

// The window's pixels (0xRRGGBB, rows from the top), w x h from its origin.
std::vector<std::uint32_t> pixels_of(Display* display, ::Window window, int w, int h) {
    std::vector<std::uint32_t> out;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!image) return out;
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffffu);
    XDestroyImage(image);
    return out;
}

// Writes the pixels to `<dir>/<name>.png` when ORVANE_E2E_SCREENSHOTS names a directory.
void save(const std::vector<std::uint32_t>& pixels, int w, int h, const std::string& name) {
    const char* dir = std::getenv("ORVANE_E2E_SCREENSHOTS");
    if (!dir || !*dir || pixels.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return;
    ui::Image shot{w, h, std::vector<std::uint8_t>(pixels.size() * 4), false};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        shot.pixels[i * 4] = static_cast<std::uint8_t>(pixels[i] >> 16);
        shot.pixels[i * 4 + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
        shot.pixels[i * 4 + 2] = static_cast<std::uint8_t>(pixels[i]);
        shot.pixels[i * 4 + 3] = 0xff;
    }
    EXPECT_TRUE(ui::write_png(std::filesystem::path(dir) / (name + ".png"), shot)) << name;
}

class WindowResize : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run scripts/test)";
        display_ = XOpenDisplay(nullptr);
        ASSERT_NE(display_, nullptr);
    }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
    }

    // Sends a request and waits for its acknowledgement, which comes once a frame shows it.
    static bool request(const StartedGallery& g, int& seq, const std::string& body) {
        const std::string id = "r" + std::to_string(++seq);
        g.post("seq=" + id + "\n" + body);
        return g.wait_reply("control.ack", id);
    }

    // The window once no frame has changed it for a while.
    std::vector<std::uint32_t> settled(const StartedGallery& g, ::Window window, int& seq, const std::string& page,
                                       int w, int h) {
        EXPECT_TRUE(request(g, seq, "page=" + page)) << g.log();
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        XSync(display_, False);
        return pixels_of(display_, window, w, h);
    }

    Display* display_ = nullptr;
};

TEST_F(WindowResize, RandomResizesAcrossPagesNeitherEndTheProgramNorLeaveItMisdrawn) {
    const int screen_w = DisplayWidth(display_, DefaultScreen(display_));
    const int screen_h = DisplayHeight(display_, DefaultScreen(display_));
    constexpr int final_w = 1100, final_h = 700;
    const std::string last_page = "Range Calendar";
    // Away from everything that reacts to a hover in the window at its last size.
    XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, screen_w - 2, screen_h - 2);
    XSync(display_, False);

    std::vector<std::uint32_t> resized;
    {
        StartedGallery g({"ORVANE_WINDOW_SIZE=1280x820", "ORVANE_REDUCE_MOTION=1"});
        const ::Window window = wait_for_window(display_, g);
        ASSERT_NE(window, 0u) << g.log();
        int seq = 0;
        std::mt19937 random(91);
        std::uniform_int_distribution<int> width(200, screen_w), height(150, screen_h), pause_ms(0, 40);
        const std::vector<std::string> pages = {"Button", "Table", "Color Picker", "Select", "Tabs",
                                                "All Components", "Drawer", "Slider", "Introduction", last_page};
        int resizes = 0;
        for (const std::string& page : pages) {
            ASSERT_TRUE(request(g, seq, "page=" + page)) << page << ": " << g.log();
            for (int i = 0; i < 20; ++i) {
                // Now and then the whole screen, as a maximise does; else anything from small to large.
                const bool whole = i % 7 == 3;
                XResizeWindow(display_, window, static_cast<unsigned>(whole ? screen_w : width(random)),
                              static_cast<unsigned>(whole ? screen_h : height(random)));
                XFlush(display_);
                ++resizes;
                std::this_thread::sleep_for(std::chrono::milliseconds(pause_ms(random)));
                ASSERT_FALSE(g.gone()) << "after " << resizes << " resizes, on " << page << ": " << g.log();
            }
        }
        XResizeWindow(display_, window, final_w, final_h);
        XFlush(display_);
        resized = settled(g, window, seq, last_page, final_w, final_h);
        ASSERT_FALSE(g.gone()) << g.log();
    }

    StartedGallery fresh({"ORVANE_WINDOW_SIZE=" + std::to_string(final_w) + "x" + std::to_string(final_h),
                          "ORVANE_REDUCE_MOTION=1", "ORVANE_PAGE=" + last_page});
    const ::Window window = wait_for_window(display_, fresh);
    ASSERT_NE(window, 0u) << fresh.log();
    int seq = 0;
    const auto expected = settled(fresh, window, seq, last_page, final_w, final_h);
    save(resized, final_w, final_h, "resized-" + std::to_string(final_w) + "x" + std::to_string(final_h));
    save(expected, final_w, final_h, "opened-" + std::to_string(final_w) + "x" + std::to_string(final_h));
    ASSERT_EQ(resized.size(), expected.size());
    // A level apart at most: a glyph or icon the resized window last drew on the CPU is sampled a
    // level away from GL's now and then.
    const auto level_apart = [](std::uint32_t a, std::uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8) {
            const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
            if (d > 1 || d < -1) return false;
        }
        return true;
    };
    std::size_t differing = 0, first = resized.size();
    for (std::size_t i = 0; i < resized.size(); ++i) {
        if (level_apart(resized[i], expected[i])) continue;
        if (first == resized.size()) first = i;
        ++differing;
    }
    EXPECT_EQ(differing, 0u) << "first at (" << first % final_w << ", " << first / final_w << ")";
}

}  // namespace
