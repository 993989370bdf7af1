#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "ui/platform/sdl_platform.hpp"

namespace ui {

bool launch_url(std::string_view url, const std::string& opener) {
    if (!is_openable_url(url) || opener.empty()) return false;
    // Everything the child needs is prepared before fork: between fork and exec only
    // async-signal-safe calls are allowed.
    std::string target(url);
    std::vector<char*> argv{const_cast<char*>(opener.c_str()), target.data(), nullptr};
    int report[2];  // the grandchild writes errno here if exec fails; close-on-exec means success
    if (pipe2(report, O_CLOEXEC) != 0) return false;

    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // Fork again so the opener is adopted by init and never lingers as our zombie.
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            close(report[0]);
            setsid();
            const int devnull = open("/dev/null", O_RDWR);
            if (devnull >= 0) {
                dup2(devnull, STDIN_FILENO);
                dup2(devnull, STDOUT_FILENO);
            }
            execvp(argv[0], argv.data());
            const int error = errno;
            [[maybe_unused]] auto written = write(report[1], &error, sizeof error);
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    bool started = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    int exec_error = 0;
    ssize_t n;
    while ((n = read(report[0], &exec_error, sizeof exec_error)) < 0 && errno == EINTR) {
    }
    if (n > 0) started = false;
    close(report[0]);
    return started;
}

}  // namespace ui
