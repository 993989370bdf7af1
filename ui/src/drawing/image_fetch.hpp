#pragma once
// Reading an image's bytes from where its address points: the disk, or the network over http(s)
// with libcurl. Both block, so the image cache runs them on a background worker; failures come back
// as sentences a user can read.

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/drawing/image.hpp"

namespace ui::detail {

// The scheme of an absolute URI, lower-cased ("https" of "HTTPS://a/b"); none for text that does not
// start with one (a scheme is a letter, then letters, digits, "+", "-" or ".", then ":").
[[nodiscard]] std::optional<std::string> uri_scheme(std::string_view text);

// The local path a file: URI names ("file:///a/b", "file://localhost/a/b", "file:/a/b"), with
// percent-escapes decoded; an error for another host or a relative path.
[[nodiscard]] std::expected<std::filesystem::path, std::string> file_uri_path(std::string_view uri);

[[nodiscard]] std::expected<std::string, std::string> read_file(const std::filesystem::path& path,
                                                                std::size_t max_bytes);

// GET over http or https: certificates and host names verified, redirects followed (at most five,
// to http or https only), a status of 400 or more an error, the body capped at `max_bytes`.
[[nodiscard]] std::expected<std::string, std::string> fetch_http(const std::string& url, const ImageFetchLimits& limits);

}  // namespace ui::detail
