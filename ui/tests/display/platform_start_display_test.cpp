// The desktop platform's start forks only while no thread of its own runs. Without a session bus,
// D-Bus forks to launch one while SDL's video starts; a child forked while another thread holds an
// allocator lock can never allocate, never gets to exec, and the start waits on it for ever.
// And with no display to reach, the start fails rather than open windows nobody sees.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display_fixture.hpp"
#include "ui/testing_display.hpp"

namespace {

std::atomic<int> forks = 0;
std::atomic<int> threads_at_fork = 0;  // the most threads the process ran at a fork

// The threads of this process, read without allocating; -1 when /proc cannot tell.
int thread_count() {
    const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    char status[8192];
    const ssize_t n = ::read(fd, status, sizeof status - 1);
    ::close(fd);
    if (n <= 0) return -1;
    status[n] = '\0';
    const char* line = std::strstr(status, "\nThreads:");
    return line ? std::atoi(line + 9) : -1;
}

}  // namespace

// Every fork in this process comes here first: the executable exports it, so it comes before the C
// library's for the libraries SDL opens as well.
extern "C" pid_t fork() {
    using Fork = pid_t (*)();
    static const auto next = reinterpret_cast<Fork>(::dlsym(RTLD_NEXT, "fork"));
    ++forks;
    const int threads = thread_count();
    for (int seen = threads_at_fork; threads > seen && !threads_at_fork.compare_exchange_weak(seen, threads);) {
    }
    return next();
}

namespace ui {
namespace {

TEST(PlatformStart, ForksOnlyWhileNoThreadOfItsOwnRuns) {
    UI_REQUIRE_DISPLAY();
    // SDL asks for the session bus once a process; ctest runs each suite in a process of its own.
    if (forks > 0) GTEST_SKIP() << "this process forked before: run the suite on its own";
    // A bus address that must be launched makes D-Bus fork during the start.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "autolaunch:", 1);
    const int before = thread_count();
    ASSERT_GT(before, 0);

    auto platform = testing::make_platform();
    ASSERT_TRUE(platform);
    ASSERT_GT(forks.load(), 0) << "nothing forked: the start never asked for the session bus";
    EXPECT_EQ(threads_at_fork.load(), before);
}

// Where DISPLAY names no server, SDL would fall back to its offscreen driver and the program would run
// with windows nobody sees: the start fails and names the display, unless the caller or the user
// (SDL_VIDEODRIVER) asked for a driver that shows nothing.
TEST(PlatformStartWithoutDisplay, FailsNamingTheDisplayUnlessAnOffscreenDriverIsAsked) {
    const std::string display = ui::display_without_server();
    ::setenv("DISPLAY", display.c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    struct Case {
        const char* video_driver;  // SDL_VIDEODRIVER, or null for unset
        bool allow_offscreen;
        bool starts;
    };
    for (const Case c : {Case{nullptr, false, false}, Case{"", false, false}, Case{nullptr, true, true},
                         Case{"offscreen", false, true}}) {
        const std::string what = std::string("SDL_VIDEODRIVER=") +
                                 (c.video_driver ? c.video_driver : "(unset)") +
                                 (c.allow_offscreen ? ", offscreen allowed" : "");
        if (c.video_driver) {
            ::setenv("SDL_VIDEODRIVER", c.video_driver, 1);
        } else {
            ::unsetenv("SDL_VIDEODRIVER");
        }
        SdlPlatformOptions options;
        options.allow_offscreen = c.allow_offscreen;
        auto platform = create_sdl_platform(std::move(options));
        EXPECT_EQ(bool(platform), c.starts) << what;
        if (!platform) {
            EXPECT_NE(platform.error().find("DISPLAY=\"" + display + "\""), std::string::npos)
                << what << ": " << platform.error();
        }
    }
}

}  // namespace
}  // namespace ui
