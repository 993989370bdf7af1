// The four pages of the "Buttons" group in the real program on the X display: each page answers a
// section and a previewed specimen through the control channel, and the Button page's first screen
// shows its primary button in the theme's accent fill, light and dark.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "../control_files.hpp"
#include "../shell/shell_fixture.hpp"

// Last: the X headers define macros that clash with ordinary names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Limits only stop a stuck run; nothing asserts on how long anything took.
constexpr auto REPLY_LIMIT = 20s;
constexpr auto PIXEL_LIMIT = 10s;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb to_rgb(ui::Hsla c) {
    const ui::Rgba v = c.to_rgb();
    return {static_cast<int>(std::lround(v.r * 255)), static_cast<int>(std::lround(v.g * 255)),
            static_cast<int>(std::lround(v.b * 255))};
}

bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; }

std::ostream& operator<<(std::ostream& out, Rgb c) { return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

class ButtonPagesProcess : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        dir_ = new gallery_test::ScratchDir();
        request_ = dir_->file("control.req");
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            const std::string_view v(*e);
            if (v.starts_with("ORVANE_") || v.starts_with("SDL_VIDEODRIVER=")) continue;
            vars.emplace_back(v);
        }
        vars.push_back("ORVANE_CONTROL=" + request_);
        vars.emplace_back("ORVANE_WINDOW_SIZE=1280x820");
        vars.emplace_back("ORVANE_REDUCE_MOTION=1");
        vars.emplace_back("SDL_VIDEODRIVER=x11");
        vars.emplace_back("LIBGL_ALWAYS_SOFTWARE=1");
        std::vector<char*> envp;
        for (auto& v : vars) envp.push_back(v.data());
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string log = dir_->file("gallery.log");
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string program = GALLERY_BINARY;
        char* argv[] = {program.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        display_ = XOpenDisplay(nullptr);
    }

    static void TearDownTestSuite() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            int status = 0;
            for (int i = 0; i < 200 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
            if (::waitpid(pid_, &status, WNOHANG) == 0) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
            }
            pid_ = -1;
        }
        if (display_) XCloseDisplay(display_);
        display_ = nullptr;
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run scripts/test)";
        ASSERT_GT(pid_, 0) << "the gallery did not start";
        ASSERT_NE(display_, nullptr);
    }

    // Writes a request with a fresh seq and waits for its reply: "" for an acknowledgement, else the
    // error message (or a note that no reply came).
    std::string send(const std::string& body) {
        const std::string seq = "b" + std::to_string(++counter_);
        const std::string temp = request_ + ".writing";
        gallery_test::write_file(temp, "seq=" + seq + "\n" + body);
        std::filesystem::rename(temp, request_);
        const auto until = std::chrono::steady_clock::now() + REPLY_LIMIT;
        const std::string error_head = "seq=" + seq + "\nerror=";
        while (std::chrono::steady_clock::now() < until) {
            if (gallery_test::read_file(dir_->file("control.ack")) == seq) return "";
            const auto error = gallery_test::read_file(dir_->file("control.error"));
            if (error && error->starts_with(error_head)) return error->substr(error_head.size());
            if (::waitpid(pid_, nullptr, WNOHANG) != 0) break;
            std::this_thread::sleep_for(5ms);
        }
        return "no reply; gallery log: " + gallery_test::read_file(dir_->file("gallery.log")).value_or("");
    }

    static Rgb pixel(ui::Point p) {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), static_cast<int>(p.x), static_cast<int>(p.y),
                                  1, 1, AllPlanes, ZPixmap);
        if (!image) return {-1, -1, -1};
        const unsigned long v = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
    }

    static Rgb settled_pixel(ui::Point p, Rgb want) {
        const auto until = std::chrono::steady_clock::now() + PIXEL_LIMIT;
        Rgb got = pixel(p);
        while (!near(got, want) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(10ms);
            got = pixel(p);
        }
        return got;
    }

    static inline gallery_test::ScratchDir* dir_ = nullptr;
    static inline std::string request_;
    static inline pid_t pid_ = -1;
    static inline Display* display_ = nullptr;
    static inline int counter_ = 0;
};

TEST_F(ButtonPagesProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Button", "loading state", "btn-v-DangerSoft"},
                          Case{"Button Group", "orientation", "bgroup-orientation-vertical"},
                          Case{"Close Button", "render function", "close-render-state"},
                          Case{"Toggle Button", "single selection", "toggle-size-Lg"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n"), "");
        EXPECT_EQ(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n"), "");
        EXPECT_EQ(send("preview=gallery\n"), "");
    }
}

TEST_F(ButtonPagesProcess, FirstScreenShowsThePrimaryButtonInLightAndDark) {
    // Where the shell lays the Usage button out in a 1280 by 820 window, computed headless.
    gallery_test::HeadlessGallery layout(gallery_test::env({}), orvane::Theme::light(), gallery::Page::Button);
    const auto bounds = layout.t.bounds_of(ui::ElementId("btn-usage"));
    ASSERT_TRUE(bounds);
    // Inside the fill, clear of the label and the rounded corners.
    const ui::Point probe{bounds->origin.x + 6, bounds->origin.y + bounds->size.height / 2};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_EQ(send(std::string("page=Button\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")), "");
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.accent.color);
        ASSERT_FALSE(near(fill, to_rgb(c.background)));
        EXPECT_TRUE(near(settled_pixel(probe, fill), fill)) << pixel(probe) << " want " << fill;
    }
}

}  // namespace
