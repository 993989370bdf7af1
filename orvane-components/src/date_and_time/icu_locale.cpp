/*
 * Wraps ICU for locale-dependent dates: it parses language tags, builds and caches formatters, and
 * breaks date patterns into fields and literal text. Tags go through parse, and an unusable one
 * comes back as nullopt or a null formatter. ICU reports errors through a status code, which is
 * checked before a result is handed on. The formatter cache and its creation counter are per
 * thread, so neither needs a lock, and a formatter pointer belongs to the thread that asked for
 * it.
 */
#include "icu_locale.hpp"

#include <unicode/dtptngen.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <unordered_map>

namespace orvane::icu_locale {

namespace {
thread_local std::uint64_t created = 0;
}

std::optional<icu::Locale> parse(std::string_view tag) {
    if (tag.empty()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<std::int32_t>(tag.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) return std::nullopt;
    return locale;
}

// The cache owns the formatter. The pointer lasts until the map is cleared or the thread ends, so
// callers should use it promptly rather than store it. Null means the tag or skeleton was
// unusable, and that result is cached too.
const icu::DateFormat* formatter(std::string_view tag, std::string_view skeleton) {
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::DateFormat>> kept;
    std::string key;
    key.reserve(tag.size() + skeleton.size() + 1);
    // The newline keeps tag and skeleton apart, so two different pairs don't run together into one
    // key.
    key.append(tag).push_back('\n');
    key.append(skeleton);
    if (auto it = kept.find(key); it != kept.end()) return it->second.get();
    if (kept.size() >= 256) kept.clear();  // callers name few tags; a flood of them only costs re-creation
    std::unique_ptr<icu::DateFormat> format;
    if (const std::optional<icu::Locale> locale = parse(tag)) {
        UErrorCode status = U_ZERO_ERROR;
        format.reset(icu::DateFormat::createInstanceForSkeleton(
            icu::UnicodeString::fromUTF8(icu::StringPiece(skeleton.data(), static_cast<std::int32_t>(skeleton.size()))),
            *locale, status));
        ++created;
        if (U_FAILURE(status)) format.reset();
        // format_day passes midnight GMT, so the formatter must use GMT too; a zone west of it
        // would print the previous day.
        if (format) format->setTimeZone(*icu::TimeZone::getGMT());
    }
    return kept.emplace(std::move(key), std::move(format)).first->second.get();
}

std::optional<std::string> format_day(const icu::DateFormat& format, std::int64_t day_number) {
    icu::UnicodeString text;
    // ICU counts milliseconds from 1 January 1970, so day 1 becomes 86400000, or 2 January. The
    // cast comes first to multiply in floating point.
    format.format(static_cast<UDate>(day_number) * 86400000.0, text);
    if (text.isBogus() || text.isEmpty()) return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::optional<icu::UnicodeString> best_pattern(const icu::Locale& locale, std::string_view skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator) return std::nullopt;
    icu::UnicodeString pattern = generator->getBestPattern(u16(skeleton), status);
    if (U_FAILURE(status) || pattern.isEmpty()) return std::nullopt;
    return pattern;
}

// Yields fields as a letter with its run length and other text as items with symbol 0. "d 'de'
// MMMM" gives d of length 1, " de ", then M of length 4: quoted and plain text merge until a field
// flushes them.
std::vector<PatternItem> pattern_items(const icu::UnicodeString& text) {
    std::vector<PatternItem> items;
    icu::UnicodeString literal;
    const auto flush = [&] {
        if (literal.isEmpty()) return;
        items.push_back(PatternItem{0, 0, u8(literal)});
        literal.remove();
    };
    const std::int32_t n = text.length();
    for (std::int32_t i = 0; i < n;) {
        const char16_t c = text.charAt(i);
        if (c == u'\'') {
            // Two quotes in a row mean one apostrophe, inside or outside quoted text.
            if (i + 1 < n && text.charAt(i + 1) == u'\'') {
                literal.append(u'\'');
                i += 2;
                continue;
            }
            std::int32_t j = i + 1;
            for (; j < n; ++j) {
                if (text.charAt(j) != u'\'') {
                    literal.append(text.charAt(j));
                } else if (j + 1 < n && text.charAt(j + 1) == u'\'') {
                    literal.append(u'\'');
                    ++j;
                } else {
                    break;
                }
            }
            // Skips the closing quote. If there is none, the rest counts as literal and i passes
            // n, ending the loop.
            i = j + 1;
            continue;
        }
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) {
            literal.append(c);
            ++i;
            continue;
        }
        flush();
        int len = 1;
        while (i + len < n && text.charAt(i + len) == c) ++len;
        i += len;
        items.push_back(PatternItem{static_cast<char>(c), len, {}});
    }
    flush();
    return items;
}

icu::UnicodeString u16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string u8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::uint64_t formatters_created() { return created; }

}  // namespace orvane::icu_locale
