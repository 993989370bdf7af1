/*
 * Keeps font feature settings as a list sorted by packed tag with one entry to a tag, so that
 * equal settings give equal lists and hashes in whatever order they were set.
 */
#include "ui/text/font.hpp"

#include <algorithm>

namespace ui::text {

namespace {

// The first char goes in the top byte and short tags are padded with spaces: "kern" packs to
// 0x6B65726E. Chars past the fourth are dropped.
std::uint32_t make_tag(std::string_view tag) noexcept {
    char c[4] = {' ', ' ', ' ', ' '};
    for (std::size_t i = 0; i < 4 && i < tag.size(); ++i) c[i] = tag[i];
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(c[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(c[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(c[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(c[3]));
}

}  // namespace

FontFeatures::FontFeatures(std::initializer_list<std::pair<std::string_view, std::uint32_t>> features) {
    for (const auto& [tag, value] : features) set(tag, value);
}

FontFeatures& FontFeatures::set(std::string_view tag, std::uint32_t value) {
    const std::uint32_t t = make_tag(tag);
    auto it = std::lower_bound(items_.begin(), items_.end(), t, [](const Feature& f, std::uint32_t v) { return f.tag < v; });
    // A repeated tag takes the last value.
    if (it != items_.end() && it->tag == t) {
        it->value = value;
    } else {
        items_.insert(it, Feature{t, value});
    }
    return *this;
}

std::size_t FontFeatures::hash() const noexcept {
    std::size_t h = 0xcbf29ce484222325ULL;
    // The result depends on order, so it relies on the sorted list.
    for (const auto& f : items_) {
        h = (h ^ f.tag) * 0x100000001b3ULL;
        h = (h ^ f.value) * 0x100000001b3ULL;
    }
    return h;
}

}  // namespace ui::text
