#pragma once
// The calendars' locale defaults are computed once per process, so this binary pins LC_ALL to
// en_US.UTF-8 before any test runs, and a test that needs another locale runs a filter of this same
// binary in a child process with that locale. Child-only tests skip unless they run as such a child.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace locale_child {

inline constexpr const char* CHILD_FLAG = "ORVANE_TEST_LOCALE_CHILD";

[[nodiscard]] inline bool is_child() { return std::getenv(CHILD_FLAG) != nullptr; }

inline const bool pinned = [] {
    if (!is_child()) setenv("LC_ALL", "en_US.UTF-8", 1);
    return true;
}();

struct Result {
    int exit_code = -1;
    std::string output;
};

using Env = std::map<std::string, std::optional<std::string>>;

// Runs this test binary with `--gtest_filter=<filter>`, the child flag set and the environment changed
// as `env` says (a value sets a variable, none removes it); its standard output and error are captured.
[[nodiscard]] inline Result run(const std::string& filter, const Env& env) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (!env.contains(std::string(entry.substr(0, entry.find('='))))) env_text.emplace_back(entry);
    }
    for (const auto& [name, value] : env) {
        if (value) env_text.push_back(name + "=" + *value);
    }
    env_text.push_back(std::string(CHILD_FLAG) + "=1");
    std::vector<char*> envp;
    for (std::string& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);

    std::string exe(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", exe.data(), exe.size() - 1);
    if (n <= 0) return {};
    exe.resize(static_cast<std::size_t>(n));
    std::string filter_arg = "--gtest_filter=" + filter;
    char* argv[] = {exe.data(), filter_arg.data(), nullptr};

    int pipe_fd[2];
    if (pipe(pipe_fd) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fd[1]);
    Result result;
    std::array<char, 4096> buffer;
    ssize_t got = 0;
    while ((got = read(pipe_fd[0], buffer.data(), buffer.size())) > 0) result.output.append(buffer.data(), static_cast<std::size_t>(got));
    close(pipe_fd[0]);
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace locale_child

// Skips a child-only test in an ordinary run.
#define LOCALE_CHILD_ONLY()                                                         \
    do {                                                                            \
        if (!::locale_child::is_child()) GTEST_SKIP() << "runs in a locale child"; \
    } while (false)
