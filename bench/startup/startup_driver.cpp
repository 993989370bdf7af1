// Start-up of the gallery per page against a minimal SDL2 + GL program, one process per run, timed
// as a user sees it: from just before the fork and exec to the first pixel on screen that changes.
// The driver watches a band across the middle of the screen (every window it starts covers it),
// then ends the program and waits for the screen to show what it showed before the next run. Runs go
// round by round (the minimal program, then every page) so a change in machine load spreads over all
// of them.
//
// A GL driver with an on-disk shader cache starts a program much faster once the cache holds its
// shaders. Each run therefore starts every program twice on a cache folder of its own, made empty for
// it: a user's first start (nothing cached), then the second start (what the first one cached). The
// two figures are reported apart; the machine's own cache is never read or written.
//
//   startup_driver [--runs N] [--gallery PATH] [page title...]     (default: 5 runs, every page)
//
// Needs a display of its own (an Xvfb nothing else draws on); set LIBGL_ALWAYS_SOFTWARE=1 for the
// software rasteriser. The minimal program is looked up next to this one, the gallery in the build's
// gallery folder beside it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "catalogue.hpp"

namespace {

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string own_folder() {
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return self.substr(0, self.rfind('/') + 1);
}

// A band of rows across the middle of the root window, read back as it is on screen now.
class ScreenBand {
public:
    explicit ScreenBand(Display* display) : display_(display) {
        const int screen = DefaultScreen(display);
        width_ = DisplayWidth(display, screen);
        top_ = DisplayHeight(display, screen) / 2 - ROWS / 2;
    }
    std::vector<char> read() const {
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), 0, top_, static_cast<unsigned>(width_),
                                  ROWS, AllPlanes, ZPixmap);
        if (!image) return {};
        std::vector<char> pixels(image->data, image->data + static_cast<std::size_t>(image->bytes_per_line) * ROWS);
        XDestroyImage(image);
        return pixels;
    }

private:
    static constexpr int ROWS = 64;
    Display* display_;
    int width_ = 0, top_ = 0;
};

constexpr long long TIMEOUT_NS = 20'000'000'000LL;

// Runs `program` (with ORVANE_PAGE set to `page` when given, its shader cache in `cache`) and returns
// the milliseconds from the fork to the first change of the band away from `settled`, or nullopt when
// none came in time.
std::optional<double> start_ms(const ScreenBand& band, const std::vector<char>& settled, const std::string& program,
                               const std::string* page, const std::string& cache) {
    const long long started = monotonic_ns();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        if (page) setenv("ORVANE_PAGE", page->c_str(), 1);
        setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (child < 0) return std::nullopt;
    std::optional<double> ms;
    int status = 0;
    bool exited = false;
    while (monotonic_ns() - started < TIMEOUT_NS) {
        if (band.read() != settled) {
            ms = static_cast<double>(monotonic_ns() - started) / 1e6;
            break;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            break;
        }
    }
    if (!exited) {
        kill(child, SIGTERM);
        for (int i = 0; i < 2000 && waitpid(child, &status, WNOHANG) != child; ++i) usleep(1000);
        if (kill(child, 0) == 0) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
    }
    // The window gone, the screen shows what it showed before (at most 5 s).
    for (const long long until = monotonic_ns() + 5'000'000'000LL; band.read() != settled && monotonic_ns() < until;)
        usleep(1000);
    return ms;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    std::string program = own_folder() + "../gallery/orvane-gallery";
    std::vector<std::string> pages;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--gallery" && i + 1 < argc) {
            program = argv[++i];
        } else {
            pages.push_back(a);
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_driver: cannot open the display (set DISPLAY to an Xvfb of its own)\n");
        return 1;
    }
    const std::string minimal = own_folder() + "minimal_sdl_gl";
    if (pages.empty()) {
        for (const gallery::Page page : gallery::Page::all()) pages.emplace_back(page.title());
    }
    const ScreenBand band(display);
    const std::vector<char> settled = band.read();
    char folder_template[] = "/tmp/startup_driver.XXXXXX";
    const char* folder = mkdtemp(folder_template);
    if (!folder) {
        std::fprintf(stderr, "startup_driver: cannot make a folder for the shader caches\n");
        return 1;
    }
    const auto cache = [&](std::size_t p) { return std::string(folder) + "/shader-cache-" + std::to_string(p); };
    std::printf("load average before: %s\n", load_average().c_str());
    // [first start, second start] per program: the minimal one first, then every page. A round starts
    // every program once on an empty cache, then every one again: no program starts right after
    // itself, whose exit might still be settling.
    std::vector<std::array<std::vector<double>, 2>> times(pages.size() + 1);
    int failures = 0;
    for (int round = 0; round < runs; ++round) {
        for (std::size_t start = 0; start < 2; ++start) {
            for (std::size_t p = 0; p <= pages.size(); ++p) {
                std::error_code ignored;
                if (start == 0) std::filesystem::remove_all(cache(p), ignored);
                if (auto ms = start_ms(band, settled, p == 0 ? minimal : program, p == 0 ? nullptr : &pages[p - 1],
                                       cache(p))) {
                    times[p][start].push_back(*ms);
                } else {
                    ++failures;
                }
            }
        }
    }
    XCloseDisplay(display);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::printf("load average after:  %s\n", load_average().c_str());
    std::printf("first changed pixel on screen, from the fork (median of %d runs)\n", runs);
    std::printf("%-32s %21s %21s\n", "", "first start", "second start");
    std::printf("%-32s %10s %10s %10s %10s\n", "program", "median ms", "over ms", "median ms", "over ms");
    const double floor[2] = {median(times[0][0]), median(times[0][1])};
    std::printf("%-32s %10.1f %10s %10.1f %10s\n", "minimal SDL2 + GL", floor[0], "", floor[1], "");
    double worst[2] = {0, 0};
    std::string worst_page[2];
    for (std::size_t p = 0; p < pages.size(); ++p) {
        double m[2];
        for (int start = 0; start < 2; ++start) {
            m[start] = median(times[p + 1][start]);
            if (m[start] - floor[start] > worst[start]) {
                worst[start] = m[start] - floor[start];
                worst_page[start] = pages[p];
            }
        }
        std::printf("%-32s %10.1f %10.1f %10.1f %10.1f\n", pages[p].c_str(), m[0], m[0] - floor[0], m[1], m[1] - floor[1]);
    }
    std::printf("largest overhead: first start %.1f ms (%s), second start %.1f ms (%s); %d runs each; %d failed runs\n",
                worst[0], worst_page[0].c_str(), worst[1], worst_page[1].c_str(), runs, failures);
    return failures ? 1 : 0;
}
