#pragma once
// Polling a file that someone else writes, without reading it when it has not changed and without
// ever reading more than a cap. A poll first looks at the file's identity, size and change times;
// only a different stamp (or a read too recent to trust, see FileVersion) leads to a read, and a file
// past the cap is refused from its size alone. Safe on any thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace ui {

// What the file system says about one version of a file: which file it is, how large, and when its
// contents and its metadata last changed.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The version of a file a poll last saw.
struct FileVersion {
    FileStamp stamp;
    // Wall-clock time just before the contents were read; nullopt when they were not read (refused
    // by size), so nothing newer can hide behind the stamp.
    std::optional<std::int64_t> read_at_ns;

    // Whether a file stamped `now` still holds what was seen. File times are coarse (from a few
    // milliseconds to seconds), so a write right after a read may leave the stamp as it was: a read
    // is trusted only once the file's last change lies a safe margin before it.
    [[nodiscard]] bool still(const FileStamp& now) const noexcept;
};

// The result of one poll.
struct FilePoll {
    enum class Kind : std::uint8_t {
        Unchanged,  // the version given to poll_file is still the file's: nothing was read
        Read,       // `bytes` holds the whole file
        TooLarge,   // larger than the cap: nothing was read
        Failed,     // missing, not a regular file, or unreadable: `error` says why
    };
    Kind kind = Kind::Failed;
    FileVersion version;  // the version read or refused (Read, TooLarge)
    std::string bytes;
    std::error_code error;
};

// Polls the regular file at `path` (links followed): Unchanged when `known` still describes it,
// otherwise its whole contents when they fit in `cap` bytes. Never blocks on a FIFO or a device.
[[nodiscard]] FilePoll poll_file(const std::filesystem::path& path, const FileVersion* known, std::size_t cap);

// Up to `limit` bytes from the start of the regular file at `path` (empty when it cannot be read).
[[nodiscard]] std::string read_file_prefix(const std::filesystem::path& path, std::size_t limit);

}  // namespace ui
