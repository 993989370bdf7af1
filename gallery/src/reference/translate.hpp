#pragma once
// The rewording of pinned upstream reference texts into this library's terms: web-only constructs
// (element tags, attribute selectors, style classes, pseudo-classes, design tokens, utility classes)
// become short plain phrases, identifiers become words, native code in backticks stays code, and the
// result reads as English with corrected articles. Pure functions of their input, run once per text
// when the reference display is built.

#include <cstddef>
#include <string>
#include <string_view>

namespace gallery::reference {

// ---- phrases and word tests

// The ordered phrase table, the render-props rewrite and the article correction.
[[nodiscard]] std::string translate_phrases(std::string_view text);
// Collapses doubled spaces and doubled "the", and makes "a"/"an" agree with the next word.
[[nodiscard]] std::string fix_articles(std::string_view text);
// Lower-case words of an identifier or selector: "Dropdown.Trigger" → "dropdown trigger".
[[nodiscard]] std::string humanize_identifier(std::string_view text);
// Whether a word is an upstream utility-class token ("gap-1", "text-sm"; not "flex-col").
[[nodiscard]] bool is_utility_token(std::string_view word);
// Whether the inside of angle brackets names an element ("Button", "/div", "abbr").
[[nodiscard]] bool is_element_name(std::string_view inside);
// Whether the "<" at `open` and the ">" at `close` form an element tag (not a generic's brackets).
[[nodiscard]] bool is_element_tag_at(std::string_view text, std::size_t open, std::size_t close);

// ---- text translation

// Documentation text with code spans, translated and trimmed.
[[nodiscard]] std::string translate_reference_text(std::string_view text);
// A styling target, translated like documentation text except that a utility class in it is the
// thing named and reads as its words ("text-sm" → "text sm") rather than as "(upstream CSS)".
[[nodiscard]] std::string translate_style_target(std::string_view text);
// Text without code spans, translated (not trimmed).
[[nodiscard]] std::string translate_prose(std::string_view text);
// Whether a translated text still holds a web-only construct.
[[nodiscard]] bool has_web_evidence(std::string_view text);

// ---- names and types

// "isOpen" → "is_open"; a run of capitals is one word, its last capital starting the next word when a
// lower-case letter follows ("UNSTABLE_portalContainer" → "unstable_portal_container", "HTMLFor" →
// "html_for").
[[nodiscard]] std::string snake_case(std::string_view text);
// The native name of one upstream prop: "htmlFor" → "label_for", "className" → "style_class".
[[nodiscard]] std::string native_prop_name(std::string_view prop);
// An upstream type in native words: "(isOpen: boolean) => void" → "Fn(isOpen: bool) -> ()".
[[nodiscard]] std::string translate_type(std::string_view type);

}  // namespace gallery::reference
