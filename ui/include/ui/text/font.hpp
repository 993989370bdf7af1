#pragma once
// Font descriptions: what text asks for (family, weight, style, OpenType features). The text system
// resolves a description to real faces through fontconfig and falls back per character.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "ui/shared_string.hpp"
#include "ui/text/text_values.hpp"

namespace ui::text {

using ui::FontWeight;

// Oblique asks for the family's italic face when it has one and slants the upright face otherwise.
enum class FontStyle : std::uint8_t { Normal, Italic, Oblique };

// OpenType feature settings ("tnum" 1, "calt" 0 …), kept sorted by tag so equal sets compare equal.
class FontFeatures {
public:
    struct Feature {
        std::uint32_t tag = 0;
        std::uint32_t value = 1;
        friend constexpr bool operator==(const Feature&, const Feature&) = default;
    };

    FontFeatures() = default;
    FontFeatures(std::initializer_list<std::pair<std::string_view, std::uint32_t>> features);

    // Tabular (equal-width) figures.
    static FontFeatures tabular_numbers() { return FontFeatures{{"tnum", 1}}; }

    // Sets (or replaces) one feature; a tag is four ASCII characters, shorter ones are space-padded.
    FontFeatures& set(std::string_view tag, std::uint32_t value);
    [[nodiscard]] const std::vector<Feature>& items() const noexcept { return items_; }
    [[nodiscard]] bool empty() const noexcept { return items_.empty(); }
    [[nodiscard]] std::size_t hash() const noexcept;

    friend bool operator==(const FontFeatures&, const FontFeatures&) = default;

private:
    std::vector<Feature> items_;
};

struct Font {
    SharedString family;
    FontWeight weight;
    FontStyle style = FontStyle::Normal;
    FontFeatures features;

    friend bool operator==(const Font&, const Font&) = default;
};

// The families the framework falls back to, kept in one place. Families the host lacks are mapped
// to ones it has (`aliases`); anything else missing falls back through fontconfig.
struct FontSettings {
    struct Alias {
        SharedString requested;
        SharedString substitute;
    };
    SharedString ui_family = "Inter";
    SharedString mono_family = "JetBrains Mono";
    // What text in the monospace family is shaped with unless it sets a feature itself. That family
    // draws code, read character by character: `==` and `->` stay two characters rather than one
    // joined sign (the family joins them through contextual alternates, others through ligatures).
    FontFeatures mono_features{{"calt", 0}, {"dlig", 0}, {"liga", 0}};
    std::vector<Alias> aliases = {{"Segoe UI", "Inter"}, {"Consolas", "JetBrains Mono"}};
    // Tried first for characters drawn as emoji by default (Emoji_Presentation) that the requested
    // face lacks: its glyphs are colour bitmaps.
    SharedString emoji_family = "Noto Color Emoji";
    // Tried in order for characters the requested face lacks, before fontconfig's own choice.
    std::vector<SharedString> fallback_families = {"Noto Sans", "Noto Sans Devanagari", "Noto Sans Arabic",
                                                   "Noto Sans Hebrew", "Noto Sans CJK JP", "Noto Sans Symbols",
                                                   "Noto Sans Symbols2", "DejaVu Sans"};
};

// The UI family "Segoe UI" and the monospace family "Consolas" as the host names them.
inline constexpr std::string_view UI_FONT = "Segoe UI";
inline constexpr std::string_view MONO_FONT = "Consolas";

}  // namespace ui::text
