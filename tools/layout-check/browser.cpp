/*
 * Writes a page to a temporary directory, runs a headless browser on it in a child process and
 * returns what the browser prints. The parent reads a pipe until end of file, an error or the
 * deadline, then reaps the child and kills what is left of its process group. The text is returned
 * only if the child finished in time and exited with 0; other outcomes give an empty optional and
 * a message.
 */
#include "browser.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace layout_check {

namespace {

// A mkdtemp directory removed with everything in it when this goes out of scope.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "layout-check-XXXXXX").string();
        // mkdtemp fills in the X characters in place. On failure the path stays empty, which
        // callers must check.
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~TempDir() {
        if (path_.empty()) return;
        // The overload with an error code reports failure without throwing, as a destructor must
        // not throw.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same directory a second time.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

std::optional<std::string> dump_dom(const BrowserRun& run, const std::string& html, std::string& error) {
    TempDir dir;
    if (dir.path().empty()) {
        error = fmt::format("cannot create a temporary directory: {}", std::strerror(errno));
        return std::nullopt;
    }
    const std::string page = dir.path() + "/page.html";
    const std::string profile = dir.path() + "/profile";
    {
        std::ofstream out(page, std::ios::binary);
        out << html;
        if (!out) {
            error = "cannot write the page";
            return std::nullopt;
        }
    }
    std::vector<std::string> args{run.executable,
                                  "--headless",
                                  "--no-sandbox",
                                  "--disable-gpu",
                                  "--no-first-run",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--disable-quic",
                                  "--hide-scrollbars",
                                  "--user-data-dir=" + profile,
                                  fmt::format("--window-size={},{}", run.window_width, run.window_height),
                                  "--dump-dom",
                                  "file://" + page};
    // The pointers refer into `args`, which must not change from here on. The list is built before
    // the fork so that the child need not allocate.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    int fds[2];
    // Both ends close on exec. The copy that dup2 makes on standard output lacks that flag and
    // stays open in the browser.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = fmt::format("pipe: {}", std::strerror(errno));
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        error = fmt::format("fork: {}", std::strerror(errno));
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        // Its own process group, so a timeout can end the browser's helper processes with it.
        setpgid(0, 0);
        dup2(fds[1], STDOUT_FILENO);
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from
        // the parent.
        _exit(127);
    }
    // Done in parent and child alike, so the group exists whichever of them runs first.
    setpgid(pid, pid);
    // While the parent held a write end, read would never report end of file.
    close(fds[1]);

    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + run.timeout;
    bool timed_out = false;
    char buffer[65536];
    for (;;) {
        // Recomputed on each pass, so interrupted calls and slow output do not extend the
        // deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timed_out = true;
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            // Zero from poll means that time ran out; a negative result is an error and not a
            // timeout.
            timed_out = ready == 0;
            break;
        }
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    // The negative id addresses the whole group. This comes before waitpid, which would otherwise
    // block on a browser that is still running.
    if (timed_out) kill(-pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    kill(-pid, SIGKILL);  // helpers left behind by the browser, if any
    if (timed_out) {
        error = fmt::format("the browser did not finish within {} s", run.timeout.count());
        return std::nullopt;
    }
    // A child ended by a signal has no exit code, so that is tested first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = fmt::format("the browser failed (status {})", status);
        return std::nullopt;
    }
    return output;
}

}  // namespace layout_check
