/*
 * Rewrites text about the upstream web library into this library's terms: prose, code spans,
 * identifiers and types. Text is cut at its backticks; what lies outside runs through a fixed
 * chain of passes, and what lies inside is sorted by its shape into kept code, plain words or a
 * fixed mark. The passes share no state beyond constant tables, so the order of the passes and of
 * the table rows decides the result. Types go through a table and an arrow rewriting of their own
 * before they join the same path. Articles are repaired after replacements, since a new word can
 * change whether "a" or "an" fits.
 */
#include "reference/translate.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace gallery::reference {
namespace {

// One row of three tables that are matched in different ways: phrase rows are searched in running
// text under the rules of translate_phrases, type rows match anywhere in a type, and pseudo-class
// rows must equal the whole name.
struct Phrase {
    std::string_view pattern;
    std::string_view replacement;
};

// The accessibility library the upstream builds on and its state companion are named here by the
// two invented names "Keel Access" and "Keel State"; the fourteen forms stand before the rest.
constexpr std::array<Phrase, 80> PHRASE_TABLE = {{
    {"the Keel Access", "the pinned upstream"},
    {"the pinned Keel Access", "the pinned upstream"},
    {"The pinned Keel Access", "The pinned upstream"},
    {"Pinned Keel Access Components 1.22.1", "The pinned upstream 1.22.1"},
    {"pinned Keel Access Components 1.22.1", "the pinned upstream 1.22.1"},
    {"Keel Access Components 1.22.1", "the pinned upstream 1.22.1"},
    {"Keel Access/State", "the pinned upstream"},
    {"pinned Keel Access's", "the pinned upstream's"},
    {"Keel Access's", "the pinned upstream's"},
    {"Pinned Keel Access", "The pinned upstream"},
    {"pinned Keel Access", "the pinned upstream"},
    {"Keel Access", "the pinned upstream"},
    {"pinned Keel State", "the pinned upstream"},
    {"Keel State", "the pinned upstream"},
    {"React collection nodes", "upstream collection items"},
    {"a React element", "an upstream element"},
    {"React element", "upstream element"},
    {"React prop", "upstream prop"},
    {"React", "upstream"},
    {"DOM element substitution", "upstream element substitution"},
    {"DOM render seam", "upstream render seam"},
    {"DOM render override", "upstream render override"},
    {"DOM render function", "upstream render closure"},
    {"DOM root substitution", "upstream root-element substitution"},
    {"DOM props", "upstream props"},
    {"DOM attributes", "upstream attributes"},
    {"DOM classes", "upstream style classes"},
    {"DOM semantics", "web semantics"},
    {"DOM isolation", "web isolation"},
    {"DOM portal", "web portal"},
    {"DOM form boundary", "web form boundary"},
    {"DOM form element", "web form element"},
    {"DOM form owner", "web form owner"},
    {"DOM id attribute", "web id attribute"},
    {"DOM id graph", "web id graph"},
    {"caller DOM id", "caller element id"},
    {"DOM id", "web element id"},
    {"DOM nodes", "web elements"},
    {"DOM part", "web part"},
    {"DOM pointer-events", "web hit testing"},
    {"browser DOM root", "browser root element"},
    {"browser DOM", "the browser's element graph"},
    {"DOM element", "upstream element"},
    {"DOM", "web"},
    {"HTML", "web"},
    {"pointer-events: none", "non-interactive"},
    {"pointer-events-none", "non-interactive"},
    {"no pointer-events", "no hit-testing control"},
    {"pointer-events", "hit testing"},
    {"className skeleton", "style-class skeleton"},
    {"through className", "through a style class"},
    {"className work", "style-class work"},
    {"className is unavailable", "style classes are unavailable"},
    {"className", "style class"},
    {"v3's [data-current] rule", "v3's current-page marker rule"},
    {"[data-default-icon=true]", "the default-icon flag"},
    {"[data-current]", "the upstream current-page marker"},
    {"data-slot=popover-overlay-arrow", "the upstream arrow slot flag"},
    {"data-slot", "the upstream slot flag"},
    {"data-direction", "the upstream direction flag"},
    {"data-default-icon", "the default-icon flag"},
    {"px-1", "a 4px horizontal inset"},
    {"shrink-0", "a fixed size"},
    {" .active", " active"},
    {"bg-field-hover", "the hover field fill"},
    {"--field-border-hover", "the hover field border token"},
    {"--default-hover", "the default hover token"},
    {"status-disabled", "the disabled status flag"},
    {"opacity-100", "full opacity"},
    {"opacity-0", "zero opacity"},
    {"preventDefault() to customize that focus",
     "the web-only cancelable-event mechanism to customize that focus"},
    {"the FormData", "the submitted name/value record"},
    {"FormData", "a submitted name/value record"},
    {"PressEvent", "press event"},
    {"SyntheticEvent", "web event"},
    // A form event is a submission, a reset or an invalid report alike.
    {"FormEvent", "form event"},
    {"ChangeEvent", "change event"},
    {"MouseEvent", "mouse event"},
    {"--tooltip-close-delay", "the pinned tooltip close-delay token"},
    {"--tooltip-delay", "the pinned tooltip delay token"},
}};

// Rows are applied from top to bottom, so a longer pattern must stand before one it contains:
// "ChangeEvent<HTMLInputElement>" before "HTMLInputElement", or the event would read
// "ChangeEvent<field>", and "DOMRenderFunction" before "RenderFunction", or a stray "DOM" would be
// left in front.
constexpr std::array<Phrase, 25> TYPE_TABLE = {{
    {"FormEvent<HTMLFormElement>", "form event"},
    {"ChangeEvent<HTMLInputElement>", "change event"},
    {"ChangeEvent<HTMLTextAreaElement>", "change event"},
    {"SyntheticEvent<HTMLImageElement>", "web image event"},
    {"HTMLAttributes", "upstream attributes (not portable)"},
    {"HTMLFormElement", "form"},
    {"HTMLInputElement", "field"},
    {"HTMLTextAreaElement", "field"},
    {"HTMLButtonElement", "button"},
    {"HTMLDivElement", "element"},
    {"HTMLLegendElement", "legend"},
    {"HTMLFieldSetElement", "fieldset"},
    {"HTMLImageElement", "image"},
    {"HTMLElement", "element"},
    {"RefObject", "element reference (not portable)"},
    {"ValidityState", "web validity state"},
    {"DOMRenderFunction", "render closure"},
    {"RenderFunction", "render closure"},
    {"ReactNode", "AnyElement"},
    {"ReactElement", "AnyElement"},
    {"SheetRenderProps", "SheetState"},
    {"CSSProperties", "upstream style object (not portable)"},
    {"Iterable<Key>", "iterable of keys"},
    {"Iterable<T>", "iterable of T"},
    {"boolean", "bool"},
}};

// The part of a word before its first "-" must equal one of these for is_utility_token to go on.
// That alone is not enough, since ordinary words share these stems: "self-contained" starts with
// "self" but has no value that marks a utility, so it stays prose.
constexpr std::array<std::string_view, 87> UTILITY_PREFIXES = {
    "bg",       "text",      "border",  "px",      "py",       "p",          "m",          "mx",     "my",
    "ms",       "me",        "mt",      "mb",      "ps",       "pe",         "pt",         "pb",     "pl",
    "pr",       "gap",       "h",       "w",       "size",     "min",        "max",        "rounded", "opacity",
    "shadow",   "items",     "justify", "font",    "leading",  "tracking",   "inset",      "translate", "rotate",
    "scale",    "duration",  "transition", "animate", "delay", "ease",       "overflow",   "whitespace", "wrap",
    "flex",     "grid",      "place",   "self",    "order",    "basis",      "grow",       "shrink", "aspect",
    "ring",     "outline",   "divide",  "space",   "underline", "decoration", "select",    "cursor", "caret",
    "accent",   "resize",    "appearance", "will", "contain",  "isolation",  "touch",      "scroll", "snap",
    "fill",     "stroke",    "data",    "after",   "before",   "peer",       "group",      "motion", "supports",
    "dark",     "print",     "sm",      "md",      "lg",       "xl"};

// Values that mark a word as a utility without a digit, as in "text-sm" or "items-center". Each is
// compared with one whole segment between hyphens. A word added here can turn ordinary hyphenated
// prose that starts with a listed prefix into a utility.
constexpr std::array<std::string_view, 37> UTILITY_VALUE_WORDS = {
    "sm",     "md",     "lg",      "xl",      "xs",      "fit",     "end",       "full",    "auto",       "none",
    "wrap",   "clip",   "word",    "start",   "muted",   "field",   "break",     "center",  "around",     "evenly",
    "nowrap", "hidden", "accent",  "danger",  "between", "visible", "current",   "stretch", "default",    "success",
    "warning", "overlay", "baseline", "ellipsis", "foreground", "background", "placeholder"};

// The lower-case tags of two or more characters. The one-letter tags "a" and "p" are tested apart
// in is_element_name, and a name with a capital first letter needs no entry.
constexpr std::array<std::string_view, 16> ELEMENT_TAGS = {"h1",   "h2",   "h3",   "h4",   "h5",   "h6",
                                                           "div",  "img",  "abbr", "code", "form", "span",
                                                           "input", "label", "button", "fieldset"};

// Each replacement begins with a space because the colon before the name is dropped: "field:hover"
// must read "field hover", not "fieldhover". Where that doubles a space, fix_articles folds it.
// Names are compared whole, so the order of these rows does not matter.
constexpr std::array<Phrase, 23> PSEUDO_CLASS_WORDS = {{
    {"is", " is"},
    {"not", " not"},
    {"has", " has"},
    {"hover", " hover"},
    {"focus", " focus"},
    {"empty", " empty"},
    {"where", " where"},
    {"after", " after"},
    {"active", " pressed"},
    {"before", " before"},
    {"checked", " selected"},
    {"invalid", " invalid"},
    {"disabled", " disabled"},
    {"required", " required"},
    {"autofill", " autofill"},
    {"read-only", " read-only"},
    {"last-child", " last member"},
    {"first-child", " first member"},
    {"placeholder", " placeholder"},
    {"focus-within", " focus within"},
    {"focus-visible", " keyboard focus"},
    {"indeterminate", " indeterminate"},
    {"placeholder-shown", " placeholder shown"},
}};

// Compared as prefixes by vowel_sound, so "use" also covers "used" and "useful". "upstream" and
// "under" match none of them and take "an".
constexpr std::array<std::string_view, 8> U_CONSONANT_STARTS = {"uniform", "unit",  "user",    "unique",
                                                                "usual",   "union", "utility", "use"};

// These tests know ASCII alone. No byte of a multi-byte UTF-8 character passes them, so a
// character such as "—" or "·" acts as a word boundary in every pass built on them.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_letter(c) || is_digit(c); }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool upper_char(char c) { return c >= 'A' && c <= 'Z'; }
bool space_char(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// How a utility-class token reads: as the "(upstream CSS)" mark (in lists of utilities), or spelled out
// as words where it is itself the thing named (a styling target such as "text-sm").
enum class UtilityReading : std::uint8_t { Marked, Spelled };

// A value a record leaves open inside a name: "{color}", "{left,right,top,bottom}".
bool is_placeholder(std::string_view s) {
    // At least one character must stand between the braces, and only lower-case letters and commas
    // may, so "{}" and "{Color}" are not placeholders.
    return s.size() > 2 && s.front() == '{' && s.back() == '}' &&
           std::ranges::all_of(s.substr(1, s.size() - 2), [](char c) { return is_lower(c) || c == ','; });
}

// The result is a view into the caller's text, so it must be copied before that text changes.
std::string_view stripped(std::string_view s) {
    while (!s.empty() && space_char(s.front())) s.remove_prefix(1);
    while (!s.empty() && space_char(s.back())) s.remove_suffix(1);
    return s;
}

// One pass from left to right: the inserted replacement is not searched again. The pattern must
// not be empty, or the search would not advance.
std::string replace_all(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, from)) {
        out.append(text.substr(from, at - from)).append(replacement);
        from = at + pattern.size();
    }
    out.append(text.substr(from));
    return out;
}

// Like replace_all, but an occurrence for which `left_alone(text, at)` holds stays as it is.
template <class Pred>
std::string replace_unless(std::string_view text, std::string_view pattern, std::string_view replacement,
                           Pred left_alone) {
    std::string out;
    std::size_t from = 0;
    // The search moves on by one character rather than by the pattern, so an occurrence left alone
    // still allows one that overlaps it. "from" marks the end of the last replacement, and a match
    // that begins before it would reuse text already replaced. What is left alone is copied with
    // the next stretch.
    for (std::size_t at = text.find(pattern); at != std::string_view::npos; at = text.find(pattern, at + 1)) {
        if (at < from || left_alone(text, at)) continue;
        out.append(text.substr(from, at - from)).append(replacement);
        from = at + pattern.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string replace_whole_word(std::string_view text, std::string_view pattern, std::string_view replacement) {
    std::string out;
    std::size_t from = 0;
    std::size_t search = 0;
    for (std::size_t at = text.find(pattern, search); at != std::string_view::npos; at = text.find(pattern, search)) {
        const std::size_t end = at + pattern.size();
        // A letter or digit on either side makes the match part of a longer name: "React" is
        // replaced in "React prop" but not in "ReactNode". A hyphen or an underscore counts as a
        // boundary.
        const bool before_ok = at == 0 || !is_alnum(text[at - 1]);
        const bool after_ok = end >= text.size() || !is_alnum(text[end]);
        if (before_ok && after_ok) {
            out.append(text.substr(from, at - from)).append(replacement);
            from = end;
        }
        search = end;
    }
    out.append(text.substr(from));
    return out;
}

bool replace_while(std::string& text, std::string_view pattern, std::string_view replacement) {
    bool changed = false;
    // Repeated because one pass can create the pattern anew: three spaces become two, and the next
    // round makes them one. The replacement must not contain the pattern, or the loop would not
    // end.
    while (text.find(pattern) != std::string::npos) {
        text = replace_all(text, pattern, replacement);
        changed = true;
    }
    return changed;
}

// Whether a word starts with a vowel sound: not a u-word such as "unique" or "user", nor "one".
bool vowel_sound(std::string_view run) {
    // The run must not be empty. fix_articles passes the lower-case letters right after the
    // article, so "one" is matched whole, while "once" and the u-words are matched as prefixes.
    const char first = run.front();
    if (run == "one" || run.starts_with("once")) return false;
    if (first == 'a' || first == 'e' || first == 'i' || first == 'o') return true;
    if (first != 'u') return false;
    return std::ranges::none_of(U_CONSONANT_STARTS, [&](std::string_view s) { return run.starts_with(s); });
}

// Where the "(" that the ")" at `close` closes stands, or npos.
std::size_t opening_paren(std::string_view text, std::size_t close) {
    // Walks back from the closing parenthesis itself, which raises the depth to 1. In "(a(b))"
    // with the last ")" given, the inner pair takes the depth to 2 and back to 1, and the first
    // "(" brings it to 0.
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == ')')
            ++depth;
        else if (text[i] == '(' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// Where the result of an arrow type that starts at `from` ends: at the ")" or "," that closes the
// list around the arrow, or at the end.
std::size_t arrow_result_end(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && depth-- == 0)
            return i;
        else if (text[i] == ',' && depth == 0)
            return i;
    }
    return text.size();
}

// Arrow types rewritten to `Fn(args) -> result`, the innermost first, so that a callback taking or
// giving a callback reads as one throughout ("(fn: () => void) => void" → "Fn(fn: Fn() -> ()) -> ()").
// An arrow without an argument list before it ("a => b") stays.
std::string rewrite_arrows(std::string_view type) {
    std::string text(type);
    // Each rewrite turns one "=>" into "->", so the number of arrows left to rewrite falls every
    // time and the loop ends. An arrow that has no argument list is stepped over by moving "from"
    // behind it.
    for (std::size_t from = 0;;) {
        const std::size_t arrow = text.find("=>", from);
        if (arrow == std::string::npos) return text;
        std::size_t close = arrow;
        while (close > 0 && space_char(text[close - 1])) --close;
        const std::size_t open =
            close > 0 && text[close - 1] == ')' ? opening_paren(text, close - 1) : std::string::npos;
        if (open == std::string::npos) {
            from = arrow + 2;
            continue;
        }
        const std::size_t end = arrow_result_end(text, arrow + 2);
        const std::string_view view(text);
        // Built in full before text.replace, because the views it is made from point into the text
        // that replace changes.
        const std::string fn = "Fn(" + std::string(stripped(view.substr(open + 1, close - 1 - open - 1))) +
                               ") -> " + std::string(stripped(view.substr(arrow + 2, end - arrow - 2)));
        text.replace(open, end - open, fn);
        // The search starts over because the rewritten stretch can itself hold an arrow: "() => ()
        // => void" first becomes "Fn() -> () => void", then "Fn() -> Fn() -> void".
        from = 0;
    }
}

// ---- passes of translate_prose

std::string link_attribute_pass(std::string_view text) {
    // Replaces "href" only where it stands as an attribute name. A dot before it, as in
    // "link.href", or a "(" or "!" after it leaves it as written, as does a letter or digit on
    // either side. "an href" becomes "an the link URL" here, and fix_articles then drops the extra
    // article.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i).starts_with("href")) {
            const bool start_ok = i == 0 || !(is_alnum(text[i - 1]) || text[i - 1] == '.');
            const std::size_t end = i + 4;
            const bool end_ok = end >= text.size() || !(is_alnum(text[end]) || text[end] == '!' || text[end] == '(');
            if (start_ok && end_ok) {
                out += "the link URL";
                i = end;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string element_tag_pass(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        out.append(text.substr(i, open - i));
        // A "<" is paired with the next ">" after it. In "Iterable<Key>" the letter before the
        // bracket marks a type argument, so that text stays, while "<Button>" on its own becomes
        // "upstream element".
        if (is_element_tag_at(text, open, close)) {
            out += "upstream element";
            i = close + 1;
        } else {
            // Only the "<" is copied, so that a tag opening before the same ">" still gets its
            // turn.
            out += '<';
            i = open + 1;
        }
    }
    out.append(text.substr(i));
    return out;
}

// The "|" belongs to a name here so that alternatives reach attribute_words as one piece.
// Characters such as quotes, commas and spaces do not, which is how a list in brackets is told
// from a selector.
bool attribute_name_char(char c) {
    return is_alnum(c) || c == '-' || c == '_' || c == '|';
}

// The words of an attribute name: "data-" and "aria-" go, and alternatives ("a|b") read "a / b".
std::string attribute_words(std::string_view names) {
    // "data-hover|aria-pressed" gives "hover / pressed": the names are cut at the bar, each loses
    // its five-character prefix, and the rest is put into words.
    std::string out;
    for (std::size_t from = 0;;) {
        const std::size_t bar = names.find('|', from);
        std::string_view name =
            names.substr(from, bar == std::string_view::npos ? std::string_view::npos : bar - from);
        if (name.size() >= 5 && (name.starts_with("data-") || name.starts_with("aria-")))
            name.remove_prefix(5);
        if (!out.empty()) out += " / ";
        out += humanize_identifier(name);
        if (bar == std::string_view::npos) return out;
        from = bar + 1;
    }
}

std::string attribute_selector_pass(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('[', i);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find(']', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view inside = stripped(text.substr(open + 1, close - open - 1));
        const std::size_t eq = inside.find('=');
        // Without an equals sign "eq" is npos, and substr then takes the whole inside as the name.
        const std::string_view name = stripped(inside.substr(0, eq));
        // A utility's arbitrary value ("scale-[0.97]"), an array mark ("string[]") and a list
        // (["altKey", "KeyT"]) are no selectors: they stay as written.
        const bool arbitrary_value = open > 0 && text[open - 1] == '-';
        // The brackets are copied along with their content and the search goes on behind them, so
        // nothing inside is read as a selector later in this pass. The kept "scale-[0.97]" is
        // recognized afterwards by utility_token_pass, which needs its brackets whole.
        if (arbitrary_value || name.empty() || !std::ranges::all_of(name, attribute_name_char)) {
            out.append(text.substr(i, close + 1 - i));
            i = close + 1;
            continue;
        }
        out.append(text.substr(i, open - i));
        // A selector often follows its element directly: "button[data-pressed]" must give "button
        // pressed", not "buttonpressed".
        if (!out.empty() && is_alnum(out.back())) out += ' ';
        std::string_view value;
        const bool has_value = eq != std::string_view::npos;
        if (has_value) {
            value = stripped(inside.substr(eq + 1));
            while (!value.empty() && value.front() == '"') value.remove_prefix(1);
            while (!value.empty() && value.back() == '"') value.remove_suffix(1);
            while (!value.empty() && value.front() == '\'') value.remove_prefix(1);
            while (!value.empty() && value.back() == '\'') value.remove_suffix(1);
        }
        const std::string words = attribute_words(name);
        // The value "true" says no more than the attribute's name, so "[data-selected=true]" reads
        // "selected". Any other value is needed for the meaning: "[aria-expanded=false]" reads
        // "expanded false".
        const bool shown_value = has_value && !value.empty() && value != "true";
        if (words == "slot" && shown_value) {
            // A slot attribute names a part: "[data-slot=field-error]" is the field error slot.
            out += humanize_identifier(value);
            out += " slot";
        } else {
            out += words;
            if (shown_value) {
                out += ' ';
                out += humanize_identifier(value);
            }
        }
        i = close + 1;
    }
    out.append(text.substr(i));
    return out;
}

bool class_char(char c) {
    return is_alnum(c) || c == '-' || c == '_';
}

// The length of the placeholder that starts at `at`, or 0.
std::size_t placeholder_at(std::string_view text, std::size_t at) {
    // Reads text[at], so "at" must lie inside the text. The length counts both braces: 7 for
    // "{color}". A "{" that opens anything else gives 0, which ends the class name or token being
    // read.
    if (text[at] != '{') return 0;
    const std::size_t close = text.find('}', at);
    return close != std::string_view::npos && is_placeholder(text.substr(at, close + 1 - at)) ? close + 1 - at
                                                                                              : 0;
}

// Where a class name that starts at `from` ends: letters, digits, "-", "_" and placeholders
// ("badge--{color}").
std::size_t class_name_end(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size()) {
        if (class_char(text[end]))
            ++end;
        else if (const std::size_t n = placeholder_at(text, end))
            end += n;
        else
            break;
    }
    return end;
}

// After a modified class ("a--sm") the sibling modifiers named alone (" / --lg"), each " / " and its
// words onto `out`; returns where they end.
std::size_t sibling_modifiers(std::string_view text, std::size_t end, std::string& out) {
    constexpr std::string_view SIBLING = " / --";
    // Takes " / --lg" after ".button--sm", so that the whole reads "button sm / lg". Left in
    // place, "--lg" would look like a custom property to the later pass and come out as "the
    // upstream token lg". At least one lower-case letter must follow the hyphens.
    while (text.substr(end).starts_with(SIBLING) && end + SIBLING.size() < text.size() &&
           is_lower(text[end + SIBLING.size()])) {
        const std::size_t from = end + SIBLING.size();
        std::size_t stop = from;
        while (stop < text.size() && (is_alnum(text[stop]) || text[stop] == '-')) ++stop;
        out += " / ";
        out += humanize_identifier(text.substr(from, stop - from));
        end = stop;
    }
    return end;
}

// The words of a class name; a placeholder stays one, set off by spaces ("badge {color}").
std::string class_words(std::string_view name) {
    std::string out;
    auto add = [&](std::string_view piece) {
        if (piece.empty()) return;
        if (!out.empty()) out += ' ';
        out.append(piece);
    };
    // Placeholders are copied around humanize_identifier, which would drop their braces. The "}"
    // is certain to be found, because class_name_end lets a "{" into a name only as part of a
    // complete placeholder.
    for (std::size_t from = 0;;) {
        const std::size_t open = name.find('{', from);
        if (open == std::string_view::npos) {
            add(humanize_identifier(name.substr(from)));
            return out;
        }
        const std::size_t close = name.find('}', open);
        add(humanize_identifier(name.substr(from, open - from)));
        add(name.substr(open, close + 1 - open));
        from = close + 1;
    }
}

// Turns ".button--sm" into "button sm" and a lone "__suffix" into "suffix". Everything else is
// copied one character at a time, so the character before any position can still be inspected in
// the source text.
std::string class_name_pass(std::string_view text) {
    std::string out;
    std::size_t class_end = std::string_view::npos;  // where the last class name replaced ended
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // A class directly after another (".a.b", both on one element) starts where that one ended.
        const bool compound = i == class_end;
        // A dot after a letter, a digit or ")" joins a member or a file ending to what stands
        // before it, as in "event.target", and is kept. The second dot in ".a.b" also follows a
        // letter, and passes only because a class name ended right there.
        const bool start_ok = i == 0 || compound || !(text[i - 1] == ')' || is_alnum(text[i - 1]));
        // A lower-case letter must follow, which keeps the full stop of a sentence and the point
        // of a number.
        const bool dot_class = c == '.' && start_ok && i + 1 < text.size() && is_lower(text[i + 1]);
        // An element name alone ("__suffix" after ".group__prefix / ") is the element of the block before.
        const bool element = text.substr(i).starts_with("__") && (i == 0 || !class_char(text[i - 1])) &&
                             i + 2 < text.size() && is_lower(text[i + 2]);
        if (!dot_class && !element) {
            out += c;
            ++i;
            continue;
        }
        const std::size_t name_start = i + (dot_class ? 1 : 2);
        std::size_t end = class_name_end(text, name_start);
        // A name followed by "(" is a method call such as ".on_press(", not a class. Only the
        // current character is written, and the rest of the name follows unchanged in the next
        // rounds.
        if (end < text.size() && text[end] == '(') {
            out += c;
            ++i;
            continue;
        }
        // The dot that parted the two names is gone, so ".a.b" needs this space to read "a b".
        if (compound) out += ' ';
        const std::string_view name = text.substr(name_start, end - name_start);
        out += class_words(name);
        // Only a name that carries a modifier itself may claim the modifiers after it; after a
        // plain ".button" the text " / --lg" is left to custom_property_pass.
        if (name.find("--") != std::string_view::npos) end = sibling_modifiers(text, end, out);
        i = end;
        class_end = end;
    }
    return out;
}

// Where the ")" that closes the "(" at `open` stands, or npos.
std::size_t matching_paren(std::string_view text, std::size_t open) {
    // Counts forward from the "(" at "open", which must be one, so that nested pairs are passed
    // over. An unclosed parenthesis gives npos, and the caller then keeps it.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

std::string pseudo_class_pass(std::string_view text) {
    std::string out;
    // Used as a stack. Functional pseudo-classes nest, so the one opened last closes first, and
    // the last entry is the next position to drop. In ":not(:has(x))" the outer position is pushed
    // first and the inner one is met first.
    std::vector<std::size_t> dropped_closes;  // the ")" of functional pseudo-classes read as words
    for (std::size_t i = 0; i < text.size();) {
        if (!dropped_closes.empty() && i == dropped_closes.back()) {
            dropped_closes.pop_back();
            ++i;
            // With the parenthesis gone, a word directly after it would run into the argument.
            if (i < text.size() && is_alnum(text[i])) out += ' ';
            continue;
        }
        if (text[i] != ':') {
            out += text[i++];
            continue;
        }
        std::size_t after = i;
        while (after < text.size() && text[after] == ':') ++after;
        std::size_t end = after;
        while (end < text.size() && (is_lower(text[end]) || text[end] == '-')) ++end;
        // No name follows, as with the colon in "value: bool", so the colon is ordinary
        // punctuation and stays.
        if (end == after) {
            out += text[i++];
            continue;
        }
        const std::string_view name = text.substr(after, end - after);
        const auto found = std::ranges::find(PSEUDO_CLASS_WORDS, name, &Phrase::pattern);
        if (found == PSEUDO_CLASS_WORDS.end()) {
            // An unknown name keeps its colon. This matters for "hover:bg-muted", which has to
            // reach utility_token_pass in one piece to be seen as a utility with a variant prefix.
            out.append(text.substr(i, end - i));
            i = end;
            continue;
        }
        out += found->replacement;
        // A functional pseudo-class reads as its word and its argument: ":not(:focus-within)" is
        // "not focus within".
        const std::size_t close =
            end < text.size() && text[end] == '(' ? matching_paren(text, end) : std::string_view::npos;
        if (close != std::string_view::npos) {
            dropped_closes.push_back(close);
            out += ' ';
            // Steps over the "(", whose place the space has taken, while its partner waits in
            // dropped_closes. For ":not(:focus-within)" the output is " not", a space and " focus
            // within"; fix_articles folds the doubled space.
            ++end;
        }
        i = end;
    }
    return out;
}

std::string custom_property_pass(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // "--color-accent" becomes "the upstream token color accent". The modifiers of class names
        // also begin with two hyphens, so class_name_pass has to have consumed them before this
        // pass runs.
        if (text.substr(i).starts_with("--") && i + 2 < text.size() && is_lower(text[i + 2])) {
            std::size_t end = i + 2;
            while (end < text.size() && (text[end] == '-' || is_alnum(text[end]))) ++end;
            out += "the upstream token ";
            out += humanize_identifier(text.substr(i + 2, end - i - 2));
            i = end;
            continue;
        }
        out += text[i++];
    }
    return out;
}

bool token_char(char c) { return is_lower(c) || is_digit(c) || c == '-' || c == '.' || c == '/' || c == '%'; }

// Finds utility classes by trying one token at each word start. A token that is refused is copied
// character by character, and its later letters are no word starts, so the inside of a word is not
// tried on its own.
std::string utility_token_pass(std::string_view text, UtilityReading reading) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // A hyphen before the letter means the middle of a hyphenated word. A leading minus is
        // stepped over instead, so "-mt-2" is tested as "mt-2", and the minus disappears with the
        // token once it is accepted.
        const bool word_start = i == 0 || !(is_alnum(text[i - 1]) || text[i - 1] == '-');
        std::size_t start = std::string_view::npos;
        if (word_start) {
            if (is_lower(text[i])) start = i;
            else if (text[i] == '-' && i + 1 < text.size() && is_lower(text[i + 1])) start = i + 1;
        }
        if (start == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        // Variant prefixes ("hover:", "md:").
        std::size_t at = start;
        bool prefixed = false;
        for (;;) {
            std::size_t run = at;
            while (run < text.size() && (is_lower(text[run]) || is_digit(text[run]) || text[run] == '-')) ++run;
            // A colon counts as a variant mark only when a lower-case letter follows at once, so
            // "note: text" is not a prefix. The loop accepts several in a row, and "at" ends on
            // the token after the last one, while "start" still marks the first.
            if (run > at && run + 1 < text.size() && text[run] == ':' && is_lower(text[run + 1])) {
                at = run + 1;
                prefixed = true;
                continue;
            }
            break;
        }
        std::size_t end = at;
        while (end < text.size()) {
            const char c = text[end];
            // A point or slash belongs to the token only before a digit: "size-3.5" and "w-1/2"
            // are read whole, while the full stop after "px-3." stays outside.
            if (is_alnum(c) || c == '%' || c == '-') ++end;
            else if ((c == '.' || c == '/') && end + 1 < text.size() && is_digit(text[end + 1])) ++end;
            else if (const std::size_t n = placeholder_at(text, end))
                end += n;
            else break;
        }
        // An arbitrary value in brackets after a stem ("scale-[0.97]", "w-[200px]") makes it a utility.
        bool arbitrary = false;
        if (end > at + 1 && text[end - 1] == '-' && end < text.size() && text[end] == '[') {
            const std::size_t close = text.find(']', end);
            if (close != std::string_view::npos) {
                end = close + 1;
                arbitrary = true;
            }
        }
        const std::string_view token = text.substr(at, end - at);
        // After a variant prefix the shape alone is enough: "hidden" in "motion-reduce:hidden" has
        // no hyphen and would fail is_utility_token, but the prefix shows what it is.
        const bool accepted = arbitrary || is_utility_token(token) ||
                              (prefixed && !token.empty() && std::ranges::all_of(token, token_char));
        // humanize_identifier is not used here because it splits at every mark, and "size-3.5"
        // would come out as "size 3 5".
        if (accepted && reading == UtilityReading::Spelled) {
            // Its words, numbers whole: "size-3.5" reads "size 3.5", "motion-reduce:animate-none"
            // "motion reduce animate none".
            for (const char c : text.substr(start, end - start)) out += c == '-' || c == ':' ? ' ' : c;
            i = end;
        } else if (accepted) {
            constexpr std::string_view MARK = "(upstream CSS)";
            // For "px-2 py-1" the output already ends in the mark and a space when the second
            // token is accepted. The space is cut off and no second mark is written. A comma
            // between the tokens breaks the run, and both marks stay.
            std::string_view before = out;
            if (before.ends_with(' ')) before.remove_suffix(1);
            if (before.ends_with(MARK)) out.resize(before.size());  // a run of utilities reads as one mark
            else out += MARK;
            i = end;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// ---- code spans

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Sorts one span, given without its backticks, by the first test that matches, so the order of the
// tests is part of the rule. Native names, calls and size names are kept as code; upstream names
// become words; web syntax becomes a fixed mark.
std::string code_span(std::string_view span) {
    // Appended rather than `"`" + std::string(span)`, which GCC 12 misreads as an overlapping copy.
    const auto code = [&] { return std::string("`").append(span).append("`"); };
    if (span.starts_with("<") && span.ends_with(">") && span.size() >= 2 &&
        is_element_name(span.substr(1, span.size() - 2)))
        return "upstream element";
    if (contains(span, "::")) return code();
    // Keeps a call such as "on_press(handler)" as code. The exclusions leave web forms that also
    // end in ")" to the tests below: a pseudo-class has a colon, an attribute an equals sign, and
    // a custom property "var(" or a leading "--".
    if (contains(span, "(") && span.ends_with(")") && !contains(span, ":") && !contains(span, "=") &&
        !contains(span, "var(") && !span.starts_with("--"))
        return code();
    // An underscore with no hyphen and no point is taken for a snake-case name of this library and
    // stays code.
    if (!contains(span, "-") && !contains(span, ".") && contains(span, "_")) return code();
    // These names would pass the remaining tests as ordinary words, or as a utility in the case of
    // "body-sm", and lose their backticks.
    if (span == "sm" || span == "md" || span == "lg" || span == "xs" || span == "xl" || span == "body-sm") return code();
    // File names are tested before the general rules, because their point would otherwise turn
    // "slider.css" into "(upstream CSS)".
    if (span.size() >= 3 && span.ends_with(".rs")) return "the checked-in reference reader";
    if (span.size() >= 4 && (span.ends_with(".tsx") || span.ends_with(".css"))) return "the pinned upstream source";
    if (span.starts_with(".")) return humanize_identifier(span);
    if (contains(span, "__")) return humanize_identifier(span);
    // "isDisabled" becomes "is disabled". The capital is required so that a word such as "issue"
    // is not caught.
    if (span.size() >= 3 && span.starts_with("is") && upper_char(span[2])) return humanize_identifier(span);
    if (contains(span, ":") || contains(span, "[") || contains(span, "]")) return "(upstream CSS)";
    if (!contains(span, "{") && !contains(span, "}") && !contains(span, "=") && !span.starts_with("--")) {
        if (contains(span, "var(") || contains(span, ".") || contains(span, "-")) return "(upstream CSS)";
        std::string t = translate_prose(span);
        // A last check on what the passes could not translate. "ReactNode" is no whole-word match
        // for "React", comes back unchanged and is replaced by the mark, so that the upstream name
        // does not show.
        if (has_web_evidence(t)) return "(pinned upstream evidence)";
        std::erase(t, '`');
        return t;
    }
    return "(upstream CSS)";
}

std::string prose(std::string_view text, UtilityReading reading) {
    // Phrases go first because their patterns are raw forms the later passes would take apart:
    // "--tooltip-delay" has wording of its own and would otherwise become "the upstream token
    // tooltip delay". Selectors, classes and pseudo-classes follow while their punctuation is
    // intact, then custom properties, and utilities last, on what is left.
    std::string out = translate_phrases(text);
    out = link_attribute_pass(out);
    out = element_tag_pass(out);
    out = attribute_selector_pass(out);
    out = class_name_pass(out);
    out = pseudo_class_pass(out);
    out = custom_property_pass(out);
    out = utility_token_pass(out, reading);
    return fix_articles(out);
}

std::string reference_text(std::string_view text, UtilityReading reading) {
    std::string out;
    std::string_view rest = text;
    for (;;) {
        const std::size_t open = rest.find('`');
        if (open == std::string_view::npos) {
            out += prose(rest, reading);
            break;
        }
        out += prose(rest.substr(0, open), reading);
        const std::size_t close = rest.find('`', open + 1);
        // A backtick without a partner is written as it stands, and the rest is read as prose in
        // the next round, which is then the last.
        if (close == std::string_view::npos) {
            out += '`';
            rest.remove_prefix(open + 1);
            continue;
        }
        out += code_span(rest.substr(open + 1, close - open - 1));
        rest.remove_prefix(close + 1);
    }
    // Articles are repaired once more because an article and its noun can lie on two sides of a
    // span. In "a `<Button>`" the prose ends with "a " and the span gives "upstream element"; only
    // the joined text shows that "an" is needed. Stripping also waits until here, since the spaces
    // at the inner ends separate the pieces.
    return std::string(stripped(fix_articles(out)));
}

}  // namespace

// ---- phrases and word tests

std::string translate_phrases(std::string_view text) {
    std::string out(text);
    // Each row works on the result of the rows before it, so a specific phrase must stand above a
    // shorter one it contains. "DOM id attribute" becomes "web id attribute" only because its row
    // precedes "DOM id", which would give "web element id attribute".
    for (const Phrase& row : PHRASE_TABLE) {
        const std::size_t end = row.pattern.size();
        // A pattern made only of letters and digits could occur inside a longer identifier, so it
        // must match as a whole word. A pattern with a space, hyphen or other mark goes to the
        // branches below, the last of which replaces it anywhere.
        if (std::ranges::all_of(row.pattern, is_alnum)) {
            out = replace_whole_word(out, row.pattern, row.replacement);
        } else if (row.pattern.starts_with("data-")) {
            // An attribute selector ("[data-slot=...]") is left whole for the selector pass.
            out = replace_unless(out, row.pattern, row.replacement, [](std::string_view t, std::size_t at) {
                return at > 0 && t[at - 1] == '[';
            });
        } else if (is_digit(row.pattern.back())) {
            // A utility's number is whole: "px-1" is not the start of "px-1.5".
            out =
                replace_unless(out, row.pattern, row.replacement, [end](std::string_view t, std::size_t at) {
                    const std::string_view after = t.substr(at + end);
                    return !after.empty() && (is_digit(after[0]) ||
                                              (after.size() > 1 && after[0] == '.' && is_digit(after[1])));
                });
        } else {
            out = replace_all(out, row.pattern, row.replacement);
        }
    }
    // Matched inside names too: "ButtonRenderProps" becomes "Button render props". The leading
    // space parts the words, and a doubled one is folded by the next line.
    out = replace_all(out, "RenderProps", " render props");
    return fix_articles(out);
}

// Folds repeated spaces, then walks the text and repairs each article by the word after it. Phrase
// replacement makes this necessary: "an HTML element" turns into "an web element" and must end as
// "a web element".
std::string fix_articles(std::string_view input) {
    std::string text(input);
    replace_while(text, "  ", " ");
    replace_while(text, "the the", "the");
    replace_while(text, "The the", "The");

    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const bool starts_word = i == 0 || !is_alnum(text[i - 1]);
        std::size_t article_len = 0;
        if (starts_word) {
            const std::string_view rest = std::string_view(text).substr(i);
            // The size tests demand a character after the space, so an article at the very end
            // stays for the later call that sees the joined text.
            if ((rest.starts_with("an ") || rest.starts_with("An ")) && rest.size() > 3) article_len = 2;
            else if ((rest.starts_with("a ") || rest.starts_with("A ")) && rest.size() > 2) article_len = 1;
        }
        if (article_len == 0) {
            out += text[i++];
            continue;
        }
        const bool capital = upper_char(text[i]);
        const std::size_t word = i + article_len + 1;
        std::size_t run_end = word;
        while (run_end < text.size() && is_lower(text[run_end])) ++run_end;
        const std::string_view run = std::string_view(text).substr(word, run_end - word);
        // The word after the article starts with a capital, a digit or a mark. Its sound is not
        // judged, and the article stays as written.
        if (run.empty()) {
            out += text[i++];
            continue;
        }
        // Of two articles in a row the first is dropped, and the second is then judged by the word
        // that follows it.
        if (run == "a" || run == "an") {
            i = word;
            continue;
        }
        // "the" has come in with a replacement: "a the pinned upstream" loses its "a". At the
        // start of a sentence the capital moves over, and "A the" becomes "The". The run is
        // compared whole, so "a theme" is not affected.
        if (run == "the") {
            if (capital) {
                out += "The";
                i = word + 3;
            } else {
                i = word;
            }
            continue;
        }
        const bool vowel = vowel_sound(run);
        // Length 2 is "an", so equality means that the article already fits. Its first letter is
        // copied, and its second is not a word start, so the article is not examined twice.
        if ((article_len == 2) == vowel) {
            out += text[i++];
            continue;
        }
        out += vowel ? (capital ? "An " : "an ") : (capital ? "A " : "a ");
        i = word;
    }
    return out;
}

// Splits an identifier into lower-case words at every character that is neither letter nor number,
// and before a capital that follows a lower-case letter or a digit. "Toast.Viewport" and
// "toastViewport" both give "toast viewport". A run of capitals is not split: "HTMLElement" gives
// "htmlelement", whereas snake_case gives "html_element". Text without letters or numbers gives an
// empty string.
std::string humanize_identifier(std::string_view text) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::vector<icu::UnicodeString> pieces;
    icu::UnicodeString piece;
    UChar32 prev = 0;
    auto flush = [&] {
        if (!piece.isEmpty()) pieces.push_back(piece);
        piece.remove();
    };
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        // A character outside the basic plane takes two UTF-16 units, and the step must cover
        // both.
        i += U16_LENGTH(c);
        if (!(u_isalpha(c) || u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || u_isdigit(c) ||
              u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE)) {
            flush();
            prev = 0;
            continue;
        }
        if (!piece.isEmpty() && u_isupper(c) && (u_islower(prev) || u_isdigit(prev))) flush();
        piece.append(c);
        prev = c;
    }
    flush();
    std::string out;
    for (icu::UnicodeString& p : pieces) {
        if (!out.empty()) out += ' ';
        p.toLower();
        p.toUTF8String(out);
    }
    return out;
}

// Asks for a known prefix, then segments of permitted characters of which at least one is a
// telling value: a digit, a listed word or a placeholder. "size-3.5" passes by its digits and
// "text-sm" by "sm"; "data-slot" has a known prefix but no such segment and fails.
bool is_utility_token(std::string_view word) {
    const std::size_t dash = word.find('-');
    if (dash == std::string_view::npos) return false;
    if (std::ranges::find(UTILITY_PREFIXES, word.substr(0, dash)) == UTILITY_PREFIXES.end()) return false;
    std::string_view rest = word.substr(dash + 1);
    bool signal = false;
    for (;;) {
        const std::size_t next = rest.find('-');
        const std::string_view segment = rest.substr(0, next);
        // Refuses a trailing hyphen and a doubled one, as in "px-" and "text--sm".
        if (segment.empty()) return false;
        if (is_placeholder(segment)) {  // "bg-{color}": a value the record leaves open
            signal = true;
            if (next == std::string_view::npos) break;
            rest.remove_prefix(next + 1);
            continue;
        }
        for (char c : segment) {
            if (!(is_alnum(c) || c == '%' || c == '.' || c == '/')) return false;
        }
        if (std::ranges::any_of(segment, is_digit) ||
            std::ranges::find(UTILITY_VALUE_WORDS, segment) != UTILITY_VALUE_WORDS.end())
            signal = true;
        if (next == std::string_view::npos) break;
        rest.remove_prefix(next + 1);
    }
    return signal;
}

bool is_element_name(std::string_view inside) {
    inside = stripped(inside);
    // A closing tag counts like an opening one: "/Button" is judged as "Button".
    if (inside.starts_with("/")) inside.remove_prefix(1);
    while (!inside.empty() && space_char(inside.front())) inside.remove_prefix(1);
    if (inside.empty()) return false;
    std::size_t n = 0;
    while (n < inside.size() &&
           (is_alnum(inside[n]) || inside[n] == '-' || inside[n] == '.' || inside[n] == '_'))
        ++n;
    if (n == 0) return false;
    // Only the leading name is judged, so attributes after it do not matter: "Button isDisabled"
    // is judged as "Button".
    const std::string_view run = inside.substr(0, n);
    // Returns before the test for a capital, so a type parameter such as "<T>" is not taken for an
    // element.
    if (n == 1) return run == "a" || run == "p";
    if (upper_char(run.front())) return true;
    return std::ranges::find(ELEMENT_TAGS, run) != ELEMENT_TAGS.end();
}

bool is_element_tag_at(std::string_view text, std::size_t open, std::size_t close) {
    if (open > 0) {
        // A letter, digit, colon or underscore directly before the "<" makes it a list of type
        // arguments, as in "Iterable<Key>" or "collect::<Key>", and not a tag.
        const char before = text[open - 1];
        if (is_alnum(before) || before == ':' || before == '_') return false;
    }
    return is_element_name(text.substr(open + 1, close - open - 1));
}

// ---- text translation

std::string translate_reference_text(std::string_view text) {
    return reference_text(text, UtilityReading::Marked);
}

std::string translate_style_target(std::string_view text) {
    return reference_text(text, UtilityReading::Spelled);
}

std::string translate_prose(std::string_view text) {
    return prose(text, UtilityReading::Marked);
}

bool has_web_evidence(std::string_view text) {
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        if (is_element_tag_at(text, open, close)) return true;
    }
    // Searched as substrings, unlike the whole-word phrase rows, so that names built on these
    // words count as well.
    for (std::string_view word : {"React", "JSX", "DOM", "RenderFunction", "RenderProps", "CSSProperties", "className",
                                  "HTML", "pointer-events"}) {
        if (contains(text, word)) return true;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && i + 2 < text.size() && text[i + 1] == '-' && is_lower(text[i + 2])) return true;
        // The same idea of a class as in class_name_pass: no letter, digit or ")" before the dot
        // and a lower-case letter after it. A name followed by "(" is a method call and counts as
        // no evidence.
        if (c == '.' && (i == 0 || !(text[i - 1] == ')' || is_alnum(text[i - 1]))) && i + 1 < text.size() &&
            is_lower(text[i + 1])) {
            std::size_t end = i + 1;
            while (end < text.size() && (is_alnum(text[end]) || text[end] == '_')) ++end;
            if (end >= text.size() || text[end] != '(') return true;
        }
        // A single colon before a lower-case letter is a pseudo-class or a variant. In
        // "Button::new" the first colon is followed by a colon and the second is preceded by one,
        // so a native path does not count.
        if (c == ':' && (i == 0 || text[i - 1] != ':') && i + 1 < text.size() && is_lower(text[i + 1])) return true;
    }
    for (std::size_t i = 0; i < text.size();) {
        if (!is_alnum(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && (is_alnum(text[end]) || text[end] == '-')) ++end;
        // The run holds letters, digits and hyphens only, so "size-3.5" is tested as "size-3",
        // which is enough to recognize it.
        if (is_utility_token(text.substr(i, end - i))) return true;
        i = end;
    }
    return false;
}

// ---- names and types

std::string snake_case(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '-') {
            // Spaces and hyphens in a row give one underscore, and none is added after an
            // underscore already written. "aria-label" becomes "aria_label".
            if (out.empty() || out.back() != '_') out += '_';
        } else if (upper_char(c)) {
            // A capital inside a run of capitals continues its word, unless a lower-case letter follows it.
            const bool in_run = i > 0 && upper_char(text[i - 1]);
            // In "HTMLElement" the letters T, M and L continue the first word, and the second "E"
            // starts a new one because "l" follows it: "html_element".
            const bool starts_word = !in_run || (i + 1 < text.size() && is_lower(text[i + 1]));
            if (starts_word && !out.empty() && out.back() != '_') out += '_';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

std::string native_prop_name(std::string_view prop) {
    // Two props whose native names are not their snake-case forms, which would be "html_for" and
    // "class_name". The rest follow the general rule, such as "onPress" to "on_press".
    if (prop == "htmlFor") return "label_for";
    if (prop == "className") return "style_class";
    return snake_case(prop);
}

std::string translate_type(std::string_view type) {
    // Has to come before the next line, which would remove the "React." inside this pattern and
    // leave nothing to match.
    std::string text = replace_all(type, "keyof React.JSX.IntrinsicElements, ", "");
    text = replace_all(text, "React.", "");
    // A pattern that ends a longer name ("CheckboxGroupRenderFunction", "FieldsetHTMLAttributes") keeps
    // the rest of the name as a word of its own before the replacement.
    for (const Phrase& row : TYPE_TABLE) {
        std::string out;
        std::size_t from = 0;
        for (std::size_t at = text.find(row.pattern); at != std::string::npos; at = text.find(row.pattern, from)) {
            out.append(text, from, at - from);
            if (!out.empty() && is_alnum(out.back())) out += ' ';
            // The search resumes behind the pattern in the old text, so one row does not act on
            // its own replacement, though later rows do see it.
            out.append(row.replacement);
            from = at + row.pattern.size();
        }
        out.append(text, from);
        text = std::move(out);
    }
    // Traced with "(value: boolean) => void": the table gives "(value: bool) => void", this line
    // "Fn(value: bool) -> void", and the next "Fn(value: bool) -> ()". The text translation at the
    // end finds nothing to change there, but it still puts the table's phrases in place of names
    // such as "PressEvent".
    text = rewrite_arrows(text);
    text = replace_all(text, "void", "()");
    return translate_reference_text(text);
}

}  // namespace gallery::reference
