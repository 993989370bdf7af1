#include "ui/file_poll.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace ui {
namespace {

// Larger than the coarsest file times in use (two seconds), so a read this long after the file's
// last change cannot have missed a change that kept the stamp.
constexpr std::int64_t TRUST_MARGIN_NS = 2'000'000'000;

std::int64_t nanoseconds(const timespec& t) noexcept {
    return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}

FileStamp stamp_of(const struct stat& info) noexcept {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim), nanoseconds(info.st_ctim)};
}

std::int64_t wall_clock_ns() noexcept {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::error_code last_error() noexcept { return {errno ? errno : EIO, std::generic_category()}; }

FilePoll failed(std::error_code error) {
    FilePoll poll;
    poll.kind = FilePoll::Kind::Failed;
    poll.error = error;
    return poll;
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

bool FileVersion::still(const FileStamp& now) const noexcept {
    if (now != stamp) return false;
    if (!read_at_ns) return true;
    // A write moves the modification time; a metadata change alone (which moves only the change
    // time, and is already part of the stamp) cannot bring new contents.
    return stamp.modified_ns < *read_at_ns - TRUST_MARGIN_NS;
}

FilePoll poll_file(const std::filesystem::path& path, const FileVersion* known, std::size_t cap) {
    if (known) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0) return failed(last_error());
        if (known->still(stamp_of(info))) return {FilePoll::Kind::Unchanged, *known, {}, {}};
    }
    // Non-blocking, so a FIFO or a device named by mistake cannot stall the caller.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) return failed(last_error());
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return failed(last_error());
    if (S_ISDIR(info.st_mode)) return failed(std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(info.st_mode)) return failed(std::make_error_code(std::errc::invalid_argument));

    FilePoll poll;
    poll.version.stamp = stamp_of(info);
    if (static_cast<std::uint64_t>(info.st_size) > cap) {
        poll.kind = FilePoll::Kind::TooLarge;
        return poll;
    }
    poll.version.read_at_ns = wall_clock_ns();
    // One byte past the cap tells a file that grew since the stat from one that fits.
    poll.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t have = 0;
    while (true) {
        if (have == poll.bytes.size()) {
            if (have > cap) break;
            poll.bytes.resize(std::min(cap + 1, have * 2 + 4096));
        }
        const ssize_t n = ::read(file.fd, poll.bytes.data() + have, poll.bytes.size() - have);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed(last_error());
        if (n == 0) break;
        have += static_cast<std::size_t>(n);
    }
    if (have > cap) {
        poll.kind = FilePoll::Kind::TooLarge;
        poll.version.read_at_ns.reset();
        poll.bytes.clear();
        poll.bytes.shrink_to_fit();
        return poll;
    }
    poll.bytes.resize(have);
    poll.kind = FilePoll::Kind::Read;
    return poll;
}

std::string read_file_prefix(const std::filesystem::path& path, std::size_t limit) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
    std::string bytes(limit, '\0');
    std::size_t have = 0;
    while (have < limit) {
        const ssize_t n = ::read(file.fd, bytes.data() + have, limit - have);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        have += static_cast<std::size_t>(n);
    }
    bytes.resize(have);
    return bytes;
}

}  // namespace ui
