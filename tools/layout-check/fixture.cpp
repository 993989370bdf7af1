/*
 * Parses a small, strict subset of HTML with inline CSS into a flat list of elements that refer to
 * each other by index. parse_fixture scans the body from left to right with a stack of open divs
 * and hands each style attribute to parse_style, which splits it into declarations and passes them
 * to apply. The value parsers below these return an empty optional on a mismatch, which travels up
 * as false and becomes a message. Unsupported tags, properties and values are refused, not
 * skipped.
 */
#include "fixture.hpp"

#include <fmt/format.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

namespace layout_check {

namespace {

using namespace ui::layout;
using ui::Edges;

// Returns a view into the caller's text, empty if the text is all whitespace. The casts matter
// because isspace is undefined for negative char values.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The parts are views into `s` and must not outlive it. Runs of whitespace count as one separator.
std::vector<std::string_view> split_ws(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t start = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        // After trailing whitespace the part would be empty, so "1px " gives one part and not two.
        if (i > start) out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Splits a number from what follows it: "12px" gives 12 and the unit "px". The unit is a view into
// `s`, not into the local copy, so it stays valid after the return.
std::optional<float> parse_number(std::string_view s, std::string_view& unit) {
    // strtof needs a terminating zero, which a string_view does not promise.
    const std::string text(s);
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // If strtof did not move past the start, it found no number.
    if (end == text.c_str()) return std::nullopt;
    unit = s.substr(static_cast<std::size_t>(end - text.c_str()));
    return v;
}

// Accepts "1.5" but refuses "1.5px", because nothing may follow the number.
std::optional<float> parse_plain_number(std::string_view s) {
    std::string_view unit;
    auto v = parse_number(s, unit);
    if (!v || !unit.empty()) return std::nullopt;
    return v;
}

// auto, Npx, N%, Nrem, or a bare 0.
std::optional<Length> parse_length(std::string_view s, bool allow_auto) {
    if (s == "auto") return allow_auto ? std::optional<Length>(Length::auto_()) : std::nullopt;
    std::string_view unit;
    auto v = parse_number(s, unit);
    if (!v) return std::nullopt;
    if (unit == "px") return Length::px(*v);
    if (unit == "%") return Length::percent(*v);
    if (unit == "rem") return Length::rem(*v);
    // As in CSS, zero is the only length that may go without a unit; "5" is refused.
    if (unit.empty() && *v == 0) return Length::px(0);
    return std::nullopt;
}

// A bare 0 passes, because parse_length returns it as pixels. Percentages and rem are refused.
std::optional<float> parse_px(std::string_view s) {
    auto l = parse_length(s, false);
    if (!l || l->unit != Unit::Px) return std::nullopt;
    return l->value;
}

// The identity wrapper keeps E from being deduced from the braced table, so E must be named, as in
// keyword<Overflow>, or come from another argument.
template <class E>
using Table = std::type_identity_t<std::initializer_list<std::pair<std::string_view, E>>>;

// The match is exact, with upper and lower case distinct.
template <class E>
std::optional<E> keyword(std::string_view s, Table<E> table) {
    for (const auto& [name, value] : table) {
        if (name == s) return value;
    }
    return std::nullopt;
}

// One to four values in CSS order (top, right, bottom, left).
template <class T, class F>
bool parse_box(std::string_view value, Edges<T>& out, F parse_one) {
    const auto parts = split_ws(value);
    if (parts.empty() || parts.size() > 4) return false;
    // Values are gathered first, so `out` stays untouched if any part fails to parse.
    std::vector<T> v;
    for (auto p : parts) {
        auto one = parse_one(p);
        if (!one) return false;
        v.push_back(*one);
    }
    // Missing sides copy the opposite one, and a single value fills all four: "1px 2px 3px" gives
    // top 1, right 2, bottom 3 and left 2.
    const T top = v[0], right = v.size() > 1 ? v[1] : v[0], bottom = v.size() > 2 ? v[2] : v[0];
    const T left = v.size() > 3 ? v[3] : right;
    out = {top, right, bottom, left};
    return true;
}

// `border` shorthands: a px width and the style `solid` (colours do not affect layout and are refused).
std::optional<float> parse_border(std::string_view value) {
    // Both parts are required, in either order: "1px solid" and "solid 1px" give 1, while "1px"
    // alone is refused. If two widths are given, the later one counts.
    std::optional<float> width;
    bool solid = false;
    for (auto p : split_ws(value)) {
        if (p == "solid") solid = true;
        else if (auto w = parse_px(p)) width = w;
        else return std::nullopt;
    }
    if (!width || !solid) return std::nullopt;
    return width;
}

// Shared by align-items, align-self and justify-self, so a keyword added here becomes valid for
// all three.
const Table<AlignItems> kAlignItems = {{"flex-start", AlignItems::Start},
                          {"start", AlignItems::Start},
                          {"flex-end", AlignItems::End},
                          {"end", AlignItems::End},
                          {"center", AlignItems::Center},
                          {"stretch", AlignItems::Stretch},
                          {"baseline", AlignItems::Baseline}};

// Applies one declaration to the style and returns false if the property is unknown or its value
// is not accepted. A later declaration overwrites an earlier one, so their order in the text
// matters.
bool apply(std::string_view name, std::string_view value, Style& s, bool& border_box) {
    // This helper and the next one write the field only if the value parses.
    auto set_len = [&](Length& l, bool allow_auto) {
        auto v = parse_length(value, allow_auto);
        if (v) l = *v;
        return v.has_value();
    };
    auto set_kw = [&]<class E>(E& field, Table<E> table) {
        auto v = keyword<E>(value, table);
        if (v) field = *v;
        return v.has_value();
    };
    const Table<Overflow> overflow{{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden},
                                   {"scroll", Overflow::Scroll}};
    // An assignment whose result is also returned: "border-box" sets the flag and succeeds, while
    // any other value clears it and fails.
    if (name == "box-sizing") return border_box = value == "border-box";
    if (name == "display")
        return set_kw(s.display, {{"block", Display::Block},
                                  {"flex", Display::Flex},
                                  {"none", Display::None}});
    if (name == "position")
        return set_kw(s.position, {{"static", Position::Static},
                                   {"relative", Position::Relative},
                                   {"absolute", Position::Absolute}});
    if (name == "visibility") {
        if (value != "visible" && value != "hidden") return false;
        s.visible = value == "visible";
        return true;
    }
    if (name == "overflow") {
        const auto parts = split_ws(value);
        if (parts.empty() || parts.size() > 2) return false;
        auto x = keyword<Overflow>(parts[0], overflow);
        // With one part, back() is the same as parts[0], so "hidden" sets both axes; "hidden
        // scroll" hides x and scrolls y.
        auto y = keyword<Overflow>(parts.back(), overflow);
        if (!x || !y) return false;
        s.overflow_x = *x;
        s.overflow_y = *y;
        return true;
    }
    if (name == "overflow-x") return set_kw(s.overflow_x, overflow);
    if (name == "overflow-y") return set_kw(s.overflow_y, overflow);
    if (name == "flex-direction")
        return set_kw(s.flex_direction, {{"row", FlexDirection::Row},
                                         {"column", FlexDirection::Column},
                                         {"row-reverse", FlexDirection::RowReverse},
                                         {"column-reverse", FlexDirection::ColumnReverse}});
    if (name == "flex-wrap")
        return set_kw(s.flex_wrap, {{"nowrap", FlexWrap::NoWrap},
                                    {"wrap", FlexWrap::Wrap},
                                    {"wrap-reverse", FlexWrap::WrapReverse}});
    if (name == "align-items") return set_kw(s.align_items, kAlignItems);
    if (name == "align-self" || name == "justify-self") {
        AlignSelf& field = name == "align-self" ? s.align_self : s.justify_self;
        if (value == "auto") {
            field = AlignSelf::Auto;
            return true;
        }
        auto v = keyword<AlignItems>(value, kAlignItems);
        // The cast relies on AlignSelf holding the values of AlignItems in the same order, each
        // one higher. A change to either enum must keep that offset.
        if (v) field = static_cast<AlignSelf>(static_cast<int>(*v) + 1);
        return v.has_value();
    }
    if (name == "align-content")
        return set_kw(s.align_content,
                      {{"flex-start", AlignContent::Start},
                       {"start", AlignContent::Start},
                       {"flex-end", AlignContent::End},
                       {"end", AlignContent::End},
                       {"center", AlignContent::Center},
                       {"stretch", AlignContent::Stretch},
                       {"normal", AlignContent::Normal},
                       {"space-between", AlignContent::SpaceBetween},
                       {"space-around", AlignContent::SpaceAround},
                       {"space-evenly", AlignContent::SpaceEvenly}});
    if (name == "justify-content")
        return set_kw(s.justify_content,
                      {{"flex-start", JustifyContent::Start},
                       {"start", JustifyContent::Start},
                       {"flex-end", JustifyContent::End},
                       {"end", JustifyContent::End},
                       {"center", JustifyContent::Center},
                       {"space-between", JustifyContent::SpaceBetween},
                       {"space-around", JustifyContent::SpaceAround},
                       {"space-evenly", JustifyContent::SpaceEvenly}});
    if (name == "flex-grow" || name == "flex-shrink") {
        auto v = parse_plain_number(value);
        if (v) (name == "flex-grow" ? s.flex_grow : s.flex_shrink) = *v;
        return v.has_value();
    }
    if (name == "flex-basis") return set_len(s.flex_basis, true);
    if (name == "flex") {
        if (value == "none") {
            s.flex_grow = 0, s.flex_shrink = 0, s.flex_basis = Length::auto_();
            return true;
        }
        if (value == "auto") {
            s.flex_grow = 1, s.flex_shrink = 1, s.flex_basis = Length::auto_();
            return true;
        }
        const auto parts = split_ws(value);
        if (parts.empty() || parts.size() > 3) return false;
        auto grow = parse_plain_number(parts[0]);
        if (!grow) return false;
        // Used when the shorthand leaves these out: "2" means grow 2, shrink 1 and basis 0%.
        float shrink = 1;
        Length basis = Length::percent(0);
        std::size_t next = 1;
        if (parts.size() > next) {
            // A plain number in second place is the shrink factor; otherwise the part is left for
            // the basis. So "1 10px" keeps shrink at 1 and sets the basis to 10px, while "1 0"
            // sets shrink to 0.
            if (auto sh = parse_plain_number(parts[next])) {
                shrink = *sh;
                ++next;
            }
        }
        if (parts.size() > next) {
            auto b = parse_length(parts[next], true);
            if (!b) return false;
            basis = *b;
            ++next;
        }
        // Something is left over, as in "1 10px 2", where the basis is taken from the second part
        // and the third has no role.
        if (next != parts.size()) return false;
        // Written only after every part has parsed, so a refused value changes none of the three.
        s.flex_grow = *grow, s.flex_shrink = shrink, s.flex_basis = basis;
        return true;
    }
    if (name == "width") return set_len(s.width, true);
    if (name == "height") return set_len(s.height, true);
    if (name == "min-width") return set_len(s.min_width, true);
    if (name == "min-height") return set_len(s.min_height, true);
    // "none" is stored as auto, meaning no limit. The keyword "auto" itself is refused for a
    // maximum.
    if (name == "max-width") return value == "none" ? (s.max_width = Length::auto_(), true) : set_len(s.max_width, false);
    if (name == "max-height") return value == "none" ? (s.max_height = Length::auto_(), true) : set_len(s.max_height, false);
    if (name == "aspect-ratio") {
        const auto slash = value.find('/');
        // Without a slash, substr takes the whole value and the height counts as 1: "16/9" gives
        // about 1.78 and "2" gives 2.
        auto w = parse_plain_number(trim(value.substr(0, slash)));
        auto h = slash == std::string_view::npos ? std::optional<float>(1.0f) : parse_plain_number(trim(value.substr(slash + 1)));
        // A zero height is refused because it is the divisor below.
        if (!w || !h || *h == 0) return false;
        s.aspect_ratio = *w / *h;
        return true;
    }
    // Margins and insets may be auto, padding may not.
    auto any_len = [](std::string_view v) { return parse_length(v, true); };
    auto fixed_len = [](std::string_view v) { return parse_length(v, false); };
    if (name == "margin") return parse_box(value, s.margin, any_len);
    if (name == "padding") return parse_box(value, s.padding, fixed_len);
    if (name == "inset") return parse_box(value, s.inset, any_len);
    // The functions return references into `s`, so set_len writes straight to the chosen side. The
    // map is rebuilt on each call that gets this far, because the functions capture this call's
    // style.
    const std::map<std::string_view, std::function<Length&()>> sides{
        {"margin-top", [&]() -> Length& { return s.margin.top; }},
        {"margin-right", [&]() -> Length& { return s.margin.right; }},
        {"margin-bottom", [&]() -> Length& { return s.margin.bottom; }},
        {"margin-left", [&]() -> Length& { return s.margin.left; }},
        {"padding-top", [&]() -> Length& { return s.padding.top; }},
        {"padding-right", [&]() -> Length& { return s.padding.right; }},
        {"padding-bottom", [&]() -> Length& { return s.padding.bottom; }},
        {"padding-left", [&]() -> Length& { return s.padding.left; }},
        {"top", [&]() -> Length& { return s.inset.top; }},
        {"right", [&]() -> Length& { return s.inset.right; }},
        {"bottom", [&]() -> Length& { return s.inset.bottom; }},
        {"left", [&]() -> Length& { return s.inset.left; }},
    };
    // All sides accept auto except those of padding, which the name's prefix tells apart.
    if (auto it = sides.find(name); it != sides.end()) return set_len(it->second(), !name.starts_with("padding"));
    if (name == "gap") {
        const auto parts = split_ws(value);
        if (parts.empty() || parts.size() > 2) return false;
        // The row gap comes first: "8px 4px" gives row 8 and column 4, and "8px" sets both.
        auto r = parse_length(parts[0], false), c = parse_length(parts.back(), false);
        if (!r || !c) return false;
        s.row_gap = *r, s.column_gap = *c;
        return true;
    }
    if (name == "row-gap") return set_len(s.row_gap, false);
    if (name == "column-gap") return set_len(s.column_gap, false);
    if (name == "border") {
        auto w = parse_border(value);
        if (w) s.border = Edges<float>::all(*w);
        return w.has_value();
    }
    // Border widths are plain pixel floats and not Length values, so member pointers pick the side
    // and set_len is not used.
    const std::map<std::string_view, float Edges<float>::*> border_sides{{"border-top", &Edges<float>::top},
                                                                         {"border-right", &Edges<float>::right},
                                                                         {"border-bottom", &Edges<float>::bottom},
                                                                         {"border-left", &Edges<float>::left}};
    if (auto it = border_sides.find(name); it != border_sides.end()) {
        auto w = parse_border(value);
        if (w) s.border.*(it->second) = *w;
        return w.has_value();
    }
    return false;
}

}  // namespace

// Writes into `style` as it goes, so after a failure the declarations before the bad one remain
// applied. If `overflow_wrap` is null, that property is refused like any unknown one.
bool parse_style(const std::string& text, Style& style, std::string& error,
                 std::optional<ui::OverflowWrap>* overflow_wrap) {
    bool border_box = false;
    std::string_view rest = text;
    while (!rest.empty()) {
        const auto semi = rest.find(';');
        const std::string_view decl = trim(rest.substr(0, semi));
        // The test for npos is needed for a last declaration without a semicolon: npos + 1 wraps
        // to 0, which would start the same text over without end.
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        // Skips the empty pieces that a trailing or doubled semicolon leaves.
        if (decl.empty()) continue;
        const auto colon = decl.find(':');
        if (colon == std::string_view::npos) {
            error = fmt::format("malformed declaration '{}'", decl);
            return false;
        }
        const std::string_view name = trim(decl.substr(0, colon));
        const std::string_view value = trim(decl.substr(colon + 1));
        if (name == "overflow-wrap" && overflow_wrap) {
            auto v = keyword<ui::OverflowWrap>(value, {{"normal", ui::OverflowWrap::Normal},
                                                       {"break-word", ui::OverflowWrap::BreakWord},
                                                       {"anywhere", ui::OverflowWrap::Anywhere}});
            // An unknown keyword falls through to apply, which has no case for this property, so
            // the usual error message results.
            if (v) {
                *overflow_wrap = *v;
                continue;
            }
        }
        if (!apply(name, value, style, border_box)) {
            error = fmt::format("unsupported property or value '{}: {}'", name, value);
            return false;
        }
    }
    // The CSS default is content-box, where width and height leave out padding and border, so the
    // choice must be spelled out. A div without a style attribute fails here too.
    if (!border_box) {
        error = "every element needs 'box-sizing: border-box'";
        return false;
    }
    return true;
}

namespace {

// Looks for the name as a whole word followed by an equals sign and a quoted value, with
// whitespace allowed around the sign. An unquoted value or a missing end quote counts as no
// attribute. The value is returned as written, without decoding entities.
std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
    std::size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        // Keeps a longer name from matching: in "data-id" a hyphen comes before "id", so the
        // search goes on.
        const bool word_start = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        std::size_t i = pos + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (word_start && i < tag.size() && tag[i] == '=') {
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const char q = tag[i];
                const auto end = tag.find(q, i + 1);
                if (end == std::string_view::npos) return std::nullopt;
                return std::string(tag.substr(i + 1, end - i - 1));
            }
        }
        pos += name.size();
    }
    return std::nullopt;
}

// Takes `words` as the text of the innermost open div, which must hold nothing else.
bool text_holder(Fixture& f, const std::vector<int>& open, std::string_view words, std::string& error) {
    if (open.empty()) {
        error = "text outside a div";
        return false;
    }
    Element& e = f.elements[static_cast<std::size_t>(open.back())];
    // Text on both sides of a comment arrives as two runs, and the second is refused here because
    // the div already has text.
    if (!e.text.empty() || !e.children.empty()) {
        error = "a div holds either text or divs";
        return false;
    }
    for (std::size_t k = 0; k < words.size(); ++k) {
        const unsigned char c = static_cast<unsigned char>(words[k]);
        if (std::isalnum(c)) continue;
        // A space needs a non-space before it, so "a  b" fails at its second space. The caller has
        // trimmed the words, so they cannot end in one. Line breaks inside the text are refused as
        // well.
        if (c == ' ' && k > 0 && words[k - 1] != ' ') continue;
        error = "text is words of ASCII letters and digits between single spaces";
        return false;
    }
    e.text = std::string(words);
    return true;
}

}  // namespace

// Walks from the element up through its parents and returns the first value that is set. A root's
// parent is -1, which ends the loop, and the result is then the CSS initial value.
ui::OverflowWrap inherited_overflow_wrap(const Fixture& f, int index) {
    for (int i = index; i >= 0; i = f.elements[static_cast<std::size_t>(i)].parent) {
        if (const auto& w = f.elements[static_cast<std::size_t>(i)].overflow_wrap) return *w;
    }
    return ui::OverflowWrap::Normal;
}

std::optional<Fixture> parse_fixture(const std::string& path, const std::string& text, std::string& error) {
    Fixture f;
    f.path = path;
    const auto body = text.find("<body");
    const auto body_end = text.rfind("</body>");
    if (body == std::string::npos || body_end == std::string::npos || body_end < body) {
        error = "no <body> ... </body>";
        return std::nullopt;
    }
    // Skips the attributes of the body tag, so styles set there have no effect on the fixture.
    std::size_t i = text.find('>', body);
    if (i == std::string::npos) {
        error = "unterminated <body> tag";
        return std::nullopt;
    }
    ++i;
    // Holds the indices of the divs not yet closed, innermost last. Indices stay valid when the
    // element vector grows, where pointers would not.
    std::vector<int> open;
    // Line numbers start at 1. Each call counts newlines from the top, which happens only when an
    // error is reported.
    auto line_of = [&](std::size_t pos) { return 1 + std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'); };
    while (i < body_end) {
        const auto lt = text.find('<', i);
        // If there is no further tag, `lt` is npos, the largest value, so the smaller of the two
        // is the end of the body.
        const std::size_t stop = std::min(lt, body_end);
        if (const std::string_view words = trim(std::string_view(text).substr(i, stop - i)); !words.empty()) {
            if (!text_holder(f, open, words, error)) {
                error = fmt::format("line {}: {}", line_of(i), error);
                return std::nullopt;
            }
        }
        // Covers both the closing body tag and the case where no tag was found.
        if (lt >= body_end) break;
        // Checked before the search for '>', because a comment may contain that character.
        if (text.compare(lt, 4, "<!--") == 0) {
            const auto end = text.find("-->", lt);
            if (end == std::string::npos) {
                error = "unterminated comment";
                return std::nullopt;
            }
            i = end + 3;
            continue;
        }
        // The first '>' ends the tag, so attribute values must not contain one.
        const auto gt = text.find('>', lt);
        if (gt == std::string::npos) {
            error = "unterminated tag";
            return std::nullopt;
        }
        const std::string_view tag = std::string_view(text).substr(lt + 1, gt - lt - 1);
        i = gt + 1;
        // The match is exact: "</div >" with a space is refused below as an unsupported element.
        if (tag == "/div") {
            if (open.empty()) {
                error = fmt::format("line {}: unbalanced </div>", line_of(lt));
                return std::nullopt;
            }
            open.pop_back();
            continue;
        }
        // The fourth character must be whitespace if there is one, so "div" and "div id" pass but
        // "divider" does not.
        if (!tag.starts_with("div") || (tag.size() > 3 && !std::isspace(static_cast<unsigned char>(tag[3])))) {
            error = fmt::format("line {}: only <div> elements are supported, found <{}>", line_of(lt), tag);
            return std::nullopt;
        }
        Element e;
        e.id = attribute(tag, "id").value_or("");
        e.style_text = attribute(tag, "style").value_or("");
        std::string style_error;
        if (!parse_style(e.style_text, e.style, style_error, &e.overflow_wrap)) {
            error = fmt::format("line {}: {}", line_of(lt), style_error);
            return std::nullopt;
        }
        // Taken before the element is added, so it equals the position that the element gets in
        // the vector. A parent's index is therefore smaller than those of its children.
        const int index = static_cast<int>(f.elements.size());
        e.parent = open.empty() ? -1 : open.back();
        // The counterpart of the check in text_holder, for a div that follows text, as in
        // "<div>ab<div>".
        if (e.parent >= 0 && !f.elements[static_cast<std::size_t>(e.parent)].text.empty()) {
            error = fmt::format("line {}: a div holds either text or divs", line_of(lt));
            return std::nullopt;
        }
        // Top-level divs and children are both recorded in document order.
        if (e.parent < 0) f.roots.push_back(index);
        else f.elements[static_cast<std::size_t>(e.parent)].children.push_back(index);
        f.elements.push_back(std::move(e));
        open.push_back(index);  // as in HTML, a trailing slash does not close a div
    }
    // Closing tags pop the stack, so anything left on it at the end of the body was never closed.
    if (!open.empty()) {
        error = "unclosed <div>";
        return std::nullopt;
    }
    if (f.roots.empty()) {
        error = "no top-level <div>";
        return std::nullopt;
    }
    return f;
}

}  // namespace layout_check
