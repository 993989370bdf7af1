/*
 * Derives the reply paths from the request path and puts replies in place by way of a temporary
 * file. write_reply() creates the temporary, fills and flushes it, then renames it, and any
 * failure on the way removes it. report_error() builds on that, adding the seq it can recover from
 * the raw request text. Errors travel back as values, and only report_error() turns one into a
 * diagnostics line.
 */
#include "control/reply.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>

#include <fmt/format.h>

#include "text_util.hpp"
#include "ui/text/utf8.hpp"

namespace gallery::control {
namespace {

// Shared by all replies of the process, while the pid in the name separates processes. Relaxed
// order is enough because only distinct values matter, not the order of other memory.
std::atomic<std::uint64_t> reply_counter{0};

// Enough to step past a few stale temporaries; a directory full of them is a fault worth reporting.
constexpr int MAX_NAME_ATTEMPTS = 64;

constexpr std::string_view BOM = "\xEF\xBB\xBF";

// Call it directly after the failing call, before another one can overwrite errno.
std::error_code last_error() { return {errno, std::generic_category()}; }

std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    // The root counts as a component, so "/a/b" and "a/b" differ. "/a//./b" gives "/", "a", "b".
    // The parts are views into the caller's path.
    if (path.starts_with('/')) parts.emplace_back("/");
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty() && part != ".") parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Opens a new temporary file for `path`; the descriptor and the name it got.
std::expected<std::pair<int, std::string>, std::error_code> create_temp(std::string_view path) {
    const auto pid = static_cast<std::int64_t>(::getpid());
    for (int attempt = 0; attempt < MAX_NAME_ATTEMPTS; ++attempt) {
        std::string name = temp_reply_path(path, pid, reply_counter.fetch_add(1, std::memory_order_relaxed));
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) return std::pair{fd, std::move(name)};
        // Only a taken name is worth another counter value; an error such as a missing directory
        // would come back on every attempt.
        if (errno != EEXIST) return std::unexpected(last_error());
    }
    return std::unexpected(std::make_error_code(std::errc::file_exists));
}

std::expected<void, std::error_code> write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        // Interrupted before anything was written, so the same bytes are tried again. A short
        // write instead falls through and drops just the n bytes that were taken.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::unexpected(last_error());
        // Without this, a write that makes no progress would loop forever.
        if (n == 0) return std::unexpected(std::make_error_code(std::errc::io_error));
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace

std::string with_extension(std::string_view path, std::string_view extension) {
    const std::size_t slash = path.rfind('/');
    const std::size_t name_at = slash == std::string_view::npos ? 0 : slash + 1;
    const std::string_view name = path.substr(name_at);
    if (name.empty() || name == "." || name == "..") return std::string(path);
    const std::size_t dot = name.rfind('.');
    // Offsets are into the whole path: "run/req.txt" has its name at 4 and the dot at 3, so 7
    // bytes stay and "ack" gives "run/req.ack". A name like ".req" keeps all of itself and becomes
    // ".req.ack".
    const std::size_t stem_end = name_at + (dot == std::string_view::npos || dot == 0 ? name.size() : dot);
    std::string out(path.substr(0, stem_end));
    out += '.';
    out += extension;
    return out;
}

bool same_path(std::string_view a, std::string_view b) { return components(a) == components(b); }

std::expected<ChannelPaths, std::string_view> channel_paths(std::string_view request_path) {
    ChannelPaths paths{std::string(request_path), with_extension(request_path, "ack"),
                       with_extension(request_path, "error")};
    // For "req.ack" the derived ack path is the request itself, and a reply would overwrite it. A
    // path without a file name is refused too, since with_extension() returns it unchanged.
    if (same_path(paths.request, paths.ack) || same_path(paths.request, paths.error)) {
        return std::unexpected(REFUSAL);
    }
    return paths;
}

std::string recover_seq(std::string_view raw) {
    while (!raw.empty()) {
        const std::size_t newline = raw.find('\n');
        std::string_view line = raw.substr(0, newline);
        // Advanced before the line is examined, so the continue below cannot loop on the same
        // line.
        raw = newline == std::string_view::npos ? std::string_view{} : raw.substr(newline + 1);
        while (line.starts_with(BOM)) line.remove_prefix(BOM.size());
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (ui::text::trim_white_space(line.substr(0, eq)) == "seq") {
            // Splits at the first "=" only, so "seq=a=b" gives "a=b".
            return std::string(ui::text::trim_white_space(line.substr(eq + 1)));
        }
    }
    return {};
}

std::string error_reply_text(std::string_view seq, std::string_view message) {
    return fmt::format("seq={}\nerror={}\n", seq, message);
}

std::string temp_reply_path(std::string_view reply_path, std::int64_t pid, std::uint64_t counter) {
    // The name extends the full reply path, as in "req.ack.41-3.tmp", which keeps it in the same
    // directory; rename() cannot cross file systems.
    return fmt::format("{}.{}-{}.tmp", reply_path, pid, counter);
}

std::uint64_t peek_reply_counter() noexcept { return reply_counter.load(std::memory_order_relaxed); }

std::expected<void, std::error_code> write_reply(const std::string& path, std::string_view contents) {
    auto temp = create_temp(path);
    if (!temp) return std::unexpected(temp.error());
    auto [fd, temp_path] = std::move(*temp);

    std::expected<void, std::error_code> result = write_all(fd, contents);
    // Flushed before the rename, so that a crash does not leave the final name on contents that
    // never reached the disk.
    if (result && ::fsync(fd) != 0) result = std::unexpected(last_error());
    // Runs even after a failed write, so the descriptor is not leaked, but the first error is the
    // one kept.
    if (::close(fd) != 0 && result) result = std::unexpected(last_error());
    if (result && ::rename(temp_path.c_str(), path.c_str()) != 0) result = std::unexpected(last_error());
    if (!result) ::unlink(temp_path.c_str());
    return result;
}

void report_error(const std::string& error_path, std::string_view raw, std::string_view message,
                  const Diagnostics& diagnostics) {
    const auto written = write_reply(error_path, error_reply_text(recover_seq(raw), message));
    if (!written) {
        diagnostics(fmt::format("gallery control could not report {}: {}", message, written.error().message()));
    }
}

}  // namespace gallery::control
