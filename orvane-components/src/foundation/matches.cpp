/*
 * Remembers the last filtered picker list and folds text so that a search can ignore case, accents
 * or both. The cache holds one result, keyed by items, query and limit. The text tests fold both
 * sides in the same way before comparing bytes.
 */
#include "orvane/components/matches.hpp"

#include "ui/text/unicode.hpp"
#include "ui/text/utf8.hpp"

namespace orvane {

const PickerItems& empty_matches() {
    thread_local const PickerItems empty = std::make_shared<const std::vector<PickerItem>>();
    return empty;
}

MatchesCache::MatchesCache()
    : items_(std::make_shared<const std::vector<PickerItem>>()),
      matches_(std::make_shared<const std::vector<PickerItem>>()) {}

// The same items by address are a hit at once; a different list is compared item by item and still
// hits when equal.
bool MatchesCache::is_hit(const std::vector<PickerItem>& items, std::string_view query,
                          std::size_t max_items) const {
    return query == query_ && max_items == max_items_ && (&items == items_.get() || items == *items_);
}

void MatchesCache::store(PickerItems items, std::string_view query, std::size_t max_items,
                         std::vector<PickerItem> found) {
    query_.assign(query);
    items_ = std::move(items);
    // A new list is allocated for each result, so holders of the earlier one keep it unchanged.
    matches_ = std::make_shared<const std::vector<PickerItem>>(std::move(found));
    max_items_ = max_items;
}

namespace {

// The base letter of a Latin-1 accented letter (and of Ÿ); the character itself otherwise. Æ, Ð, Þ,
// ß and their lower cases have no base letter here.
char32_t fold_accent(char32_t ch) noexcept {
    // Ÿ lies outside Latin-1 although its lower case ÿ is inside, so the table below cannot cover
    // it.
    if (ch == 0x178) return U'Y';
    if (ch < 0xC0 || ch > 0xFF) return ch;
    // U+00C0..U+00FF; '\0' keeps the character.
    static constexpr char BASE[] =
        "AAAAAA\0CEEEEIIII\0NOOOOO\0OUUUUY\0\0"
        "aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y";
    // é is U+00E9, which gives index 41 and the letter e.
    const char base = BASE[ch - 0xC0];
    return base != '\0' ? static_cast<char32_t>(base) : ch;
}

void append_lower(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + ('a' - 'A') : ch));
        return;
    }
    // The character alone, so no context rule (the final sigma) applies.
    std::string one;
    ui::text::append_utf8(one, ch);
    out += ui::text::to_lower(one);
}

}  // namespace

// É becomes e under Base, E under CaseSensitive and é under AccentSensitive; other settings leave
// it as it is.
std::string Filter::fold(std::string_view text) const {
    const bool accents = sensitivity_ == Sensitivity::Base || sensitivity_ == Sensitivity::CaseSensitive;
    const bool cases = sensitivity_ == Sensitivity::Base || sensitivity_ == Sensitivity::AccentSensitive;
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const ui::text::Decoded d = ui::text::decode_utf8(text, i);
        const char32_t ch = accents ? fold_accent(d.ch) : d.ch;
        if (cases) {
            append_lower(out, ch);
        } else if (ch == d.ch) {
            // An unchanged character is copied as its source bytes rather than encoded again.
            out.append(text.substr(i, d.length));
        } else {
            ui::text::append_utf8(out, ch);
        }
        i += d.length;
    }
    return out;
}

bool Filter::starts_with(std::string_view text, std::string_view query) const {
    // The folded temporaries live until the end of the full expression, so the view stays valid.
    // An empty query matches every text.
    return std::string_view(fold(text)).starts_with(fold(query));
}

bool Filter::contains(std::string_view text, std::string_view query) const {
    return std::string_view(fold(text)).find(fold(query)) != std::string_view::npos;
}

}  // namespace orvane
