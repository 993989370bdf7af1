#pragma once
// The gallery program started on the X display the way a script starts it (1280 by 820, reduced
// motion, software GL), driven through request files and looked at on screen. A test suite derives
// from `GalleryProcessTest`; it gets a gallery of its own for the suite's lifetime. Where the shell puts
// an element in that window comes from the same layout computed headless (`layout_of`).
// Include this header last: the X headers define macros that clash with ordinary names.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "../control_files.hpp"
#include "../shell/shell_fixture.hpp"
#include "ui/color.hpp"
#include "ui/drawing/image.hpp"
#include "ui/geometry.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace gallery_test {

// Limits only stop a stuck run; nothing asserts on how long anything took.
inline constexpr auto REPLY_LIMIT = std::chrono::seconds(20);
inline constexpr auto PIXEL_LIMIT = std::chrono::seconds(10);

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb to_rgb(ui::Hsla c) {
    const ui::Rgba v = c.to_rgb();
    return {static_cast<int>(std::lround(v.r * 255)), static_cast<int>(std::lround(v.g * 255)),
            static_cast<int>(std::lround(v.b * 255))};
}

inline bool near(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

inline std::ostream& operator<<(std::ostream& out, Rgb c) {
    return out << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// A scrim of colour `scrim` laid with its alpha on the opaque `under`.
inline Rgb scrim_over(ui::Hsla scrim, Rgb under) {
    const ui::Rgba s = scrim.to_rgb();
    const auto mix = [&](float top, int bottom) { return int(std::lround(top * 255 * scrim.a + bottom * (1 - scrim.a))); };
    return {mix(s.r, under.r), mix(s.g, under.g), mix(s.b, under.b)};
}

// The centre of a box as an input step's "x,y".
inline std::string centre_of(const ui::Bounds& b) {
    return std::to_string(int(b.origin.x + b.size.width / 2)) + "," + std::to_string(int(b.origin.y + b.size.height / 2));
}

// Starts the gallery on the X display with software GL, the ORVANE_* options of `options` and none
// of this process's, the locale pinned, its standard error going to `log`. Any other variable
// `options` sets (DISPLAY, SDL_VIDEODRIVER...) replaces this process's. The pid, or -1.
inline pid_t spawn_gallery(const std::vector<std::string>& options, const std::string& log) {
    const auto name_of = [](std::string_view var) { return var.substr(0, var.find('=')); };
    const auto given = [&](std::string_view var) {
        return std::any_of(options.begin(), options.end(),
                           [&](const std::string& o) { return name_of(o) == name_of(var); });
    };
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (v.starts_with("ORVANE_") || v.starts_with("SDL_VIDEODRIVER=") || v.starts_with("LC_ALL=") ||
            given(v))
            continue;
        vars.emplace_back(v);
    }
    // The calendars take their week start and names from the locale: pin it.
    for (const char* fixed : {"LC_ALL=en_US.UTF-8", "SDL_VIDEODRIVER=x11", "LIBGL_ALWAYS_SOFTWARE=1"}) {
        if (!given(fixed)) vars.emplace_back(fixed);
    }
    vars.insert(vars.end(), options.begin(), options.end());
    std::vector<char*> envp;
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = GALLERY_BINARY;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Asks the gallery to quit, and kills it when it has not within two seconds. Its exit status.
inline int stop_gallery(pid_t pid) {
    using namespace std::chrono_literals;
    int status = 0;
    if (pid <= 0) return status;
    if (::waitpid(pid, &status, WNOHANG) != 0) return status;  // already gone
    ::kill(pid, SIGTERM);
    for (int i = 0; i < 200 && ::waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(10ms);
    if (::kill(pid, 0) == 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    return status;
}

// A gallery of its own, in its own directory, for as long as the value lives.
struct StartedGallery {
    explicit StartedGallery(std::vector<std::string> options) {
        options.push_back("ORVANE_CONTROL=" + request());
        pid = spawn_gallery(options, log_path());
    }
    ~StartedGallery() { stop_gallery(pid); }
    StartedGallery(const StartedGallery&) = delete;
    StartedGallery& operator=(const StartedGallery&) = delete;
    std::string request() const { return dir.file("control.req"); }
    std::string log_path() const { return dir.file("gallery.log"); }
    std::string log() const { return read_file(log_path()).value_or(""); }
    bool gone() const { return ::waitpid(pid, nullptr, WNOHANG) != 0; }
    // Waits for `reply` to hold `want`; false when the limit runs out or the gallery ended.
    bool wait_reply(const std::string& reply, const std::string& want) const {
        const auto until = std::chrono::steady_clock::now() + REPLY_LIMIT;
        while (std::chrono::steady_clock::now() < until && !gone()) {
            if (read_file(dir.file(reply)) == want) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    void post(const std::string& text) const {
        write_file(request() + ".writing", text);
        std::filesystem::rename(request() + ".writing", request());
    }

    ScratchDir dir;
    pid_t pid = -1;
};

class GalleryProcessTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("DISPLAY")) return;
        counter_ = 0;
        dir_ = new ScratchDir();
        request_ = dir_->file("control.req");
        pid_ = spawn_gallery({"ORVANE_CONTROL=" + request_, "ORVANE_WINDOW_SIZE=1280x820", "ORVANE_REDUCE_MOTION=1"},
                             dir_->file("gallery.log"));
        display_ = XOpenDisplay(nullptr);
    }

    static void TearDownTestSuite() {
        stop_gallery(pid_);
        pid_ = -1;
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

    // A fresh request seq; `counter_` counts the requests this suite's gallery has been sent.
    static std::string next_seq() {
        std::string seq = std::to_string(++counter_);
        seq.insert(seq.begin(), 'r');
        return seq;
    }

    // Writes a request renamed into place, so that it is never read half-written.
    static void post(const std::string& text) {
        const std::string temp = request_ + ".writing";
        write_file(temp, text);
        std::filesystem::rename(temp, request_);
    }

    struct Reply {
        bool answered = false;
        bool acknowledged = false;
        std::string error;  // the message of an error reply
    };

    // Writes a request with a fresh seq and waits for its reply. Every reply text seen on the way is
    // collected in `seen`.
    static Reply send(const std::string& body, std::set<std::string>* seen = nullptr) {
        const std::string seq = next_seq();
        post("seq=" + seq + "\n" + body);
        return wait_for(seq, seen);
    }

    static Reply wait_for(const std::string& seq, std::set<std::string>* seen = nullptr) {
        const auto until = std::chrono::steady_clock::now() + REPLY_LIMIT;
        const std::string error_head = "seq=" + seq + "\nerror=";
        while (std::chrono::steady_clock::now() < until) {
            const auto ack = read_file(ack_path());
            const auto error = read_file(error_path());
            if (seen) {
                if (ack) seen->insert("ack:" + *ack);
                if (error) seen->insert("error:" + *error);
            }
            if (ack == seq) return {true, true, {}};
            if (error && error->starts_with(error_head)) {
                std::string message = error->substr(error_head.size());
                if (!message.empty() && message.back() == '\n') message.pop_back();
                return {true, false, message};
            }
            if (gone()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "no reply to " << seq << "; gallery log: " << gallery_log();
        return {};
    }

    // Where the shell puts the element `id` in a 1280 by 820 window showing `page` under the section
    // filter `sections`.
    static ui::Bounds layout_of(gallery::Page page, const ui::ElementId& id, std::string_view sections = "") {
        HeadlessGallery h(env({}), orvane::Theme::light(), page);
        if (!sections.empty()) h.filter(sections);
        const auto bounds = h.t.bounds_of(id);
        EXPECT_TRUE(bounds.has_value()) << id.to_string();
        return bounds.value_or(ui::Bounds{});
    }

    static std::string ack_path() { return dir_->file("control.ack"); }
    static std::string error_path() { return dir_->file("control.error"); }
    static std::string gallery_log() { return read_file(dir_->file("gallery.log")).value_or(""); }
    // Whether the gallery has exited.
    static bool gone() { return ::waitpid(pid_, nullptr, WNOHANG) != 0; }

    // The screen's colour at a point of the window (placed at the origin).
    static Rgb pixel(ui::Point p) {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), static_cast<int>(p.x), static_cast<int>(p.y),
                                  1, 1, AllPlanes, ZPixmap);
        if (!image) return {-1, -1, -1};
        const unsigned long v = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
    }

    // The screen's colours down the column `x` from `top` to `bottom`, once no frame has changed them
    // for a moment.
    static std::vector<Rgb> strip(int x, int top, int bottom) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<Rgb> out;
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), x, top, 1, static_cast<unsigned>(bottom - top),
                                  AllPlanes, ZPixmap);
        if (!image) return out;
        for (int y = 0; y < bottom - top; ++y) {
            const unsigned long v = XGetPixel(image, 0, y);
            out.push_back({static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)});
        }
        XDestroyImage(image);
        return out;
    }
    static bool same(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
        if (a.empty() || a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!near(a[i], b[i])) return false;
        return true;
    }

    // The window's colour at `p` once no frame has changed it for a moment (past every motion).
    static Rgb steady_pixel(ui::Point p) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return pixel(p);
    }

    // The pixel once the screen shows `want` (the frame may reach the screen a moment after the
    // reply), or whatever it shows when the limit runs out.
    static Rgb settled_pixel(ui::Point p, Rgb want) {
        const auto until = std::chrono::steady_clock::now() + PIXEL_LIMIT;
        Rgb got = pixel(p);
        while (!near(got, want) && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            got = pixel(p);
        }
        return got;
    }

    // The window as the screen shows it, written to `<dir>/<name>.png` when ORVANE_E2E_SCREENSHOTS
    // names a directory, for a person to look at; nothing otherwise.
    static void save_screen(const std::string& name) {
        const char* dir = std::getenv("ORVANE_E2E_SCREENSHOTS");
        if (!dir || !*dir) return;
        constexpr int W = 1280, H = 820;
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, 0, W, H, AllPlanes, ZPixmap);
        ASSERT_NE(image, nullptr);
        ui::Image shot{W, H, std::vector<std::uint8_t>(std::size_t{W} * H * 4), false};
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const unsigned long v = XGetPixel(image, x, y);
                std::uint8_t* px = &shot.pixels[(std::size_t(y) * W + x) * 4];
                px[0] = (v >> 16) & 0xff;
                px[1] = (v >> 8) & 0xff;
                px[2] = v & 0xff;
                px[3] = 0xff;
            }
        }
        XDestroyImage(image);
        EXPECT_TRUE(ui::write_png(std::filesystem::path(dir) / (name + ".png"), shot)) << name;
    }

    static inline ScratchDir* dir_ = nullptr;
    static inline std::string request_;
    static inline pid_t pid_ = -1;
    static inline Display* display_ = nullptr;
    static inline int counter_ = 0;
};

}  // namespace gallery_test
