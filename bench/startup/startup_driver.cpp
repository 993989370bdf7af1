// Start-up of the gallery per page against a minimal SDL2 + GL program, one process per run: each
// run forks and execs the program and takes the time from just before the fork to the moment the
// program reports its first frame presented and finished. Runs go round by round (the minimal
// program, then every page) so a change in machine load spreads over all of them.
//
//   startup_driver [--runs N] [page title...]     (default: 5 runs, every page)
//
// Needs a display; set LIBGL_ALWAYS_SOFTWARE=1 for the software rasteriser. The two programs are
// looked up next to this one.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

long long monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string sibling(const char* name) {
    std::string self(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
    self.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return self.substr(0, self.rfind('/') + 1) + name;
}

// Runs `program` with ORVANE_PAGE set to `page` (when given) and returns what it printed.
std::string run(const std::string& program, const char* arg, const std::string* page, long long& started) {
    int out[2];
    if (pipe(out) != 0) return {};
    started = monotonic_ns();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (page) setenv("ORVANE_PAGE", page->c_str(), 1);
        execl(program.c_str(), program.c_str(), arg, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

// Milliseconds from the fork to the reported first frame, or nullopt when the program reported none.
std::optional<double> start_ms(const std::string& program, const std::string* page) {
    long long started = 0;
    const std::string text = run(program, nullptr, page, started);
    const auto at = text.find("first-frame ");
    if (at == std::string::npos) return std::nullopt;
    return static_cast<double>(std::atoll(text.c_str() + at + 12) - started) / 1e6;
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
    std::vector<std::string> pages;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else {
            pages.push_back(a);
        }
    }
    const std::string minimal = sibling("minimal_sdl_gl");
    const std::string gallery = sibling("gallery_first_frame");
    if (pages.empty()) {
        long long unused = 0;
        const std::string list = run(gallery, "--list", nullptr, unused);
        for (std::size_t start = 0, end; (end = list.find('\n', start)) != std::string::npos; start = end + 1) {
            pages.push_back(list.substr(start, end - start));
        }
    }
    std::printf("load average before: %s\n", load_average().c_str());
    std::vector<double> bare;
    std::vector<std::vector<double>> per_page(pages.size());
    int failures = 0;
    for (int round = 0; round < runs; ++round) {
        if (auto ms = start_ms(minimal, nullptr)) bare.push_back(*ms); else ++failures;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            if (auto ms = start_ms(gallery, &pages[p])) per_page[p].push_back(*ms); else ++failures;
        }
    }
    const double floor = median(bare);
    std::printf("load average after:  %s\n", load_average().c_str());
    std::printf("%-32s %10s %10s\n", "program", "median ms", "over ms");
    std::printf("%-32s %10.1f %10s\n", "minimal SDL2 + GL", floor, "");
    double worst = 0;
    std::string worst_page;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const double m = median(per_page[p]);
        if (m - floor > worst) {
            worst = m - floor;
            worst_page = pages[p];
        }
        std::printf("%-32s %10.1f %10.1f\n", pages[p].c_str(), m, m - floor);
    }
    std::printf("largest overhead: %.1f ms (%s); %d runs each; %d failed runs\n", worst, worst_page.c_str(), runs,
                failures);
    return failures ? 1 : 0;
}
