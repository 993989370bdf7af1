/*
 * Decides where a key press or typed text leads in a list, without touching the interface. Both
 * searches return row indices taken from stops, not positions within it. Typeahead gathers the
 * typed characters, and its query and repeat flag are what the label search is meant to receive.
 */
#include "orvane/components/list_nav.hpp"

#include <algorithm>

#include "ui/text/unicode.hpp"

namespace orvane::list_nav {
Move resolve(std::span<const std::size_t> stops, std::optional<std::size_t> from, std::string_view key, bool wrap) {
    if (stops.empty()) return Move::ignore();
    // A `from` that is no stop counts as no position: down then goes to the first stop and up to
    // the last.
    const auto found = from ? std::find(stops.begin(), stops.end(), *from) : stops.end();
    const bool at_stop = found != stops.end();
    // Equals stops.size() when nothing was found, so it may be used as an index only after at_stop
    // is checked.
    const std::size_t p = static_cast<std::size_t>(found - stops.begin());
    const std::size_t last = stops.size() - 1;

    if (key == "down") {
        if (!at_stop) return Move::to(stops.front());
        if (p == last) return Move::to(wrap ? stops.front() : stops[last]);
        return Move::to(stops[p + 1]);
    }
    if (key == "up") {
        if (!at_stop) return Move::to(stops.back());
        if (p == 0) return Move::to(wrap ? stops.back() : stops.front());
        return Move::to(stops[p - 1]);
    }
    if (key == "home") return Move::to(stops.front());
    if (key == "end") return Move::to(stops.back());
    if (key == "enter" || key == "space") return Move::activate();
    return Move::ignore();
}

bool is_typeahead_key(std::string_view key) {
    if (key.empty()) return false;
    // Named keys such as "down" are longer than their first character and are refused here.
    if (ui::text::utf8_sequence_length(key) != key.size()) return false;  // one well-formed character
    const char32_t c = ui::text::decode_utf8(key, 0).ch;
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return ui::text::is_alphabetic(c) || ui::text::is_numeric(c);
}

// A longer query starts at the current row, which is kept while it still matches; a repeat starts
// one stop later. On Apple, with Avocado next, "a" goes to Avocado.
std::optional<std::size_t> typeahead(std::span<const ui::SharedString> labels, std::span<const std::size_t> stops,
                                     std::optional<std::size_t> from, std::string_view query, bool repeat) {
    const std::string needle = ui::text::to_lower(query);
    if (stops.empty() || needle.empty()) return std::nullopt;
    std::size_t start = 0;
    if (from) {
        if (auto it = std::find(stops.begin(), stops.end(), *from); it != stops.end()) {
            start = static_cast<std::size_t>(it - stops.begin()) + (repeat ? 1 : 0);
        }
    }
    for (std::size_t n = 0; n < stops.size(); ++n) {
        // The modulo carries the search round past the last stop, so on a repeat the current row
        // is tested last.
        const std::size_t item = stops[(start + n) % stops.size()];
        const std::string_view label = item < labels.size() ? labels[item].view() : std::string_view();
        if (ui::text::to_lower(label).starts_with(needle)) return item;
    }
    return std::nullopt;
}

std::string Typeahead::push(std::string_view key, Clock::time_point now) {
    // A clock that has gone backwards does not count as a timeout.
    const bool stale = !last || (now > *last && now - *last > TYPEAHEAD_TIMEOUT);
    if (stale) query.clear();
    last = now;
    // One letter pressed again and again stays one letter, so the search steps through its items.
    bool all_same = !query.empty() && !key.empty() && query.size() % key.size() == 0;
    // "a" pressed twice stays "a", while "a" then "b" gives "ab", and another "b" gives "abb".
    for (std::size_t i = 0; all_same && i < query.size(); i += key.size()) {
        all_same = std::string_view(query).substr(i, key.size()) == key;
    }
    if (all_same) {
        query.assign(key);
    } else {
        query.append(key);
    }
    return query;
}

// True after the first press as well, so a single letter moves past the current row at once.
bool Typeahead::is_repeat() const { return ui::text::char_count(query) == 1; }

}  // namespace orvane::list_nav
