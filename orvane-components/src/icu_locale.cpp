/*
 * Formats day numbers as text for a language tag and a date skeleton, using ICU. formatter builds
 * a date format on first use and keeps it per thread, and format_day then applies it to a day.
 */
#include "icu_locale.hpp"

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

// The cache owns the result, so use the pointer on this thread and before the next call, which may
// clear the cache. Null means that the tag or skeleton was not usable.
const icu::DateFormat* formatter(std::string_view tag, std::string_view skeleton) {
    thread_local std::unordered_map<std::string, std::unique_ptr<icu::DateFormat>> kept;
    std::string key;
    key.reserve(tag.size() + skeleton.size() + 1);
    // The separator keeps pairs apart that would otherwise join to the same text, such as "a" +
    // "bc" and "ab" + "c".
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
        // format_day passes midnight GMT, so a zone west of it would print the day before.
        if (format) format->setTimeZone(*icu::TimeZone::getGMT());
    }
    // Failures are stored as null too, so a bad tag is not parsed again on the next call.
    return kept.emplace(std::move(key), std::move(format)).first->second.get();
}

std::optional<std::string> format_day(const icu::DateFormat& format, std::int64_t day_number) {
    icu::UnicodeString text;
    // Day 1 becomes 86400000 ms, which is 2 January 1970. The product is taken in floating point,
    // so a large day number cannot overflow an integer.
    format.format(static_cast<UDate>(day_number) * 86400000.0, text);
    if (text.isBogus() || text.isEmpty()) return std::nullopt;
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::uint64_t formatters_created() { return created; }

}  // namespace orvane::icu_locale
