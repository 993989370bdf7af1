#pragma once
// Keyboard navigation shared by every collection: where a navigation key moves the cursor among the
// items that can take it ("stops"), and which item a run of typed letters names.

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/shared_string.hpp"

namespace orvane::list_nav {

// The result of a key: move the cursor to an item, activate the item under it, or not ours.
struct Move {
    enum class Kind : std::uint8_t { To, Activate, Ignore };
    Kind kind = Kind::Ignore;
    std::size_t index = 0;  // the item for To

    static constexpr Move to(std::size_t i) noexcept { return {Kind::To, i}; }
    static constexpr Move activate() noexcept { return {Kind::Activate, 0}; }
    static constexpr Move ignore() noexcept { return {Kind::Ignore, 0}; }
    friend constexpr bool operator==(const Move&, const Move&) = default;
};

using Clock = std::chrono::steady_clock;
inline constexpr Clock::duration TYPEAHEAD_TIMEOUT = std::chrono::seconds(1);

// Resolves a navigation key ("up", "down", "home", "end", "enter", "space") against the stops.
Move resolve(std::span<const std::size_t> stops, std::optional<std::size_t> from, std::string_view key, bool wrap);

// Whether `key` is a single alphanumeric character (letters and numbers of any script).
bool is_typeahead_key(std::string_view key);

// The first stop, from the cursor (or after it on a repeat) round to before it, whose label begins with
// the query, both lower-cased.
std::optional<std::size_t> typeahead(std::span<const ui::SharedString> labels, std::span<const std::size_t> stops,
                                     std::optional<std::size_t> from, std::string_view query, bool repeat);

// The letters typed since the last pause, kept by the caller across key presses.
struct Typeahead {
    std::string query;
    std::optional<Clock::time_point> last;

    // Adds a typed key at `now` and returns the query.
    std::string push(std::string_view key, Clock::time_point now);
    // Whether the query is exactly one character (a first letter, or one letter repeated).
    [[nodiscard]] bool is_repeat() const;
};

}  // namespace orvane::list_nav
