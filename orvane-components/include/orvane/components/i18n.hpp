#pragma once
// Texts the components show or announce on their own account (default placeholders, names of built-in
// controls, date, time and colour part names), in thirteen built-in locales. Caller-supplied texts
// always win; components ask here only when the caller gave nothing.

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "orvane/enum.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
}

namespace orvane {

ORVANE_ENUM(UiString, SelectPlaceholder, NoResults, Close, Loading, Previous, Next, Remove, Breadcrumbs, Search, Increase, Decrease, Year, Month, Day, Hour, Minute, Second, DayPeriod, Calendar, DateSelected, Hue, Saturation, Lightness, Brightness, Red, Green, Blue, Alpha, ClearSelection, Pagination, LoadingMore, ShowSuggestions, Select, SelectAll);

namespace i18n {

// The supported locale tags, in match order.
inline constexpr std::array<std::string_view, 13> SUPPORTED_LOCALES = {
    "en-US", "de-DE", "es-ES", "fr-FR", "it-IT", "nl-NL", "pl-PL", "pt-BR", "sv-SE", "ja-JP", "zh-CN", "ko-KR", "ru-RU"};

struct OverrideKey {
    ui::SharedString locale;  // an exact tag or a bare language subtag, compared byte for byte
    UiString key;
    friend bool operator==(const OverrideKey&, const OverrideKey&) = default;
};

struct OverrideKeyHash {
    std::size_t operator()(const OverrideKey& k) const noexcept {
        return std::hash<ui::SharedString>{}(k.locale) * 31 + k.key.index();
    }
};

// The application's locale and replacement texts; absent, every lookup resolves in "en-US".
struct I18nState {
    std::optional<ui::SharedString> locale;
    std::unordered_map<OverrideKey, ui::SharedString, OverrideKeyHash> overrides;
};

// One of the supported tags for any tag ("de_DE.UTF-8" → "de-DE", "pt-PT" → "pt-BR", "C" → "en-US").
std::string_view canonical_locale(std::string_view tag) noexcept;
// The built-in text of `key` in the catalogue `canonical_locale(tag)` picks.
std::string_view builtin_string(std::string_view tag, UiString key) noexcept;
// Whether `tag` is written right to left (through likely subtags: "az-IR" is, "az" is not).
bool is_rtl(std::string_view tag);

// The text of `key` for `state` (null: en-US): an override for the exact tag, then for its language,
// then the catalogue.
ui::SharedString ui_string(UiString key, const I18nState* state);
// The same with its first "{…}" placeholder replaced by `argument`.
ui::SharedString ui_string_with(UiString key, std::string_view argument, const I18nState* state);
// The current locale tag: the state's, or "en-US".
ui::SharedString locale(const I18nState* state);

// The same lookups over the app's I18nState global (en-US when the app has none).
ui::SharedString ui_string(UiString key, const ui::App& app);
ui::SharedString ui_string_with(UiString key, std::string_view argument, const ui::App& app);
ui::SharedString locale(const ui::App& app);

// Replaces the first "{…}" of `text` with `argument`; text without a closed placeholder is unchanged.
std::string fill_placeholder(std::string_view text, std::string_view argument);

}  // namespace i18n
}  // namespace orvane
