#pragma once
// The files of the control channel: reading the request file, deriving the reply paths next to it,
// and writing replies so a reader sees the old reply, no reply or the whole new one, never a part.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "environment.hpp"

namespace gallery::control {

using gallery::Diagnostics;
using gallery::stderr_diagnostics;

inline constexpr std::string_view REFUSAL = "ORVANE_CONTROL must use a different extension from .ack and .error";

// `path` with the extension of its file name replaced by `extension` (added when it has none). The
// extension follows the name's last ".", unless that "." starts the name; a path whose last component
// is empty, "." or ".." has no file name and comes back unchanged.
std::string with_extension(std::string_view path, std::string_view extension);

// Whether two paths name the same components ("a//b/./c" and "a/b/c" do). Spellings that reach one
// file another way (links, "..") are not resolved.
bool same_path(std::string_view a, std::string_view b);

struct ChannelPaths {
    std::string request;
    std::string ack;
    std::string error;
};
// The reply paths of a request path, or REFUSAL when the request path is itself one of them.
std::expected<ChannelPaths, std::string_view> channel_paths(std::string_view request_path);

// The seq of a request text, read the forgiving way so texts that failed to parse still get it: the
// trimmed value of the first line whose trimmed key is "seq" (byte-order marks at line starts are
// skipped), or empty.
std::string recover_seq(std::string_view raw);

std::string error_reply_text(std::string_view seq, std::string_view message);

// The temporary name a reply is written under before it is renamed into place.
std::string temp_reply_path(std::string_view reply_path, std::int64_t pid, std::uint64_t counter);
// The counter value the next reply will try first (for tests that plant files at that name).
std::uint64_t peek_reply_counter() noexcept;

// Writes `contents` to a fresh temporary file beside `path` (created exclusively, never through a
// link; a name already taken moves on to the next counter value), flushes it to disk and renames it
// over `path`. On failure the temporary file is removed and the error returned.
std::expected<void, std::error_code> write_reply(const std::string& path, std::string_view contents);

// Writes the error reply for `raw` (the request text as read) and `message`; a failure is reported on
// `diagnostics` and not retried.
void report_error(const std::string& error_path, std::string_view raw, std::string_view message,
                  const Diagnostics& diagnostics);

}  // namespace gallery::control
