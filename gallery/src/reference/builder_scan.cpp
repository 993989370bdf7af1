/*
 * Reads the text of a C++ header line by line, without a full parser, and turns the public member
 * functions of its types into rows for a builder reference. `raw_scan` follows the brace depth to
 * know when it is inside a type and collects declarations, default values and base classes in a
 * `RawScan`; `finish` then sorts the rows, drops repeated overloads and fills in defaults and
 * descriptions. `source_builder_entries` does this for the documented names, `declared_types` for
 * each type the scan opens. The scan relies on layout: a type's opening brace must stand on the
 * line that names it. No state is kept between calls.
 */
#include "reference/builder_scan.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

namespace gallery::reference {
namespace {

// Matched anywhere inside a builder's name, so `size` also covers `icon_size`. The array length
// must equal the number of words: a spare slot would hold an empty view, which `find` locates in
// every name.
constexpr std::array<std::string_view, 36> APPEARANCE_KEYWORDS = {
    "variant",  "size",    "color",      "radius",   "orientation", "placement",     "position", "align",   "width",
    "height",   "weight",  "shape",      "full_width", "icon_only", "disabled",      "pending",  "invalid", "read_only",
    "selected", "open",    "loading",    "dismissible", "required", "pressable",     "striped",  "indeterminate",
    "compact",  "wrap",    "gap",        "padding",  "offset",      "max_h",         "max_w",    "min_h",   "min_w",
    "spacing"};

// Compared with the whole name, unlike the appearance keywords: `icon` is in the list, but
// `icon_only` does not match it.
constexpr std::array<std::string_view, 22> COMPOSITION_NAMES = {
    "row",    "tag",     "icon",    "item",     "child",       "label",         "crumb",        "field",
    "header", "footer",  "render",  "button",   "column",      "content",       "trigger",      "children",
    "indicator", "end_content", "description", "start_content", "value_content", "empty_content"};

// The framework names the composition filter looks for in a signature.
constexpr std::array<std::string_view, 3> COMPOSITION_SIGNS = {"ui::Callback<", "ui::IntoElement", "ui::AnyElement"};

// The mixins through which a builder takes composed children.
constexpr std::array<std::string_view, 4> CHILD_MIXINS = {"Children<", "StyledParent<", "ChildPart<", "FieldContainer<"};

// A line in a type's body containing this text ends the documented part of that type: `raw_scan`
// takes no builders after it.
constexpr std::string_view MARKER = "for groups and other components of the library";

// Plain comparisons instead of `std::isspace`, whose result is undefined for negative `char`
// values such as the bytes of UTF-8 text.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }
bool is_ident(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }

// Returns a view into the same characters; text of nothing but spaces comes back empty.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

// The lines are views, so `text` must outlive them. A final newline adds no empty line: "a\nb\n"
// gives "a" and "b", while "a\n\n" gives "a" and "". A '\r' before the newline stays until the
// line is trimmed.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The identifier that ends right before `end` (spaces skipped), or empty.
std::string_view identifier_before(std::string_view s, std::size_t end) {
    while (end > 0 && is_space(s[end - 1])) --end;
    std::size_t begin = end;
    while (begin > 0 && is_ident(s[begin - 1])) --begin;
    return s.substr(begin, end - begin);
}

// Leading `[[...]]` groups and the words that say nothing about the builder.
std::string_view strip_leading_attributes(std::string_view s) {
    // Repeats because the prefixes can follow one another: `[[nodiscard]] explicit Button(` loses
    // the attribute in the first round and `explicit` in the second.
    for (;;) {
        s = trim(s);
        if (s.starts_with("[[")) {
            const std::size_t close = s.find("]]");
            // An attribute group not closed in this text is left as it is; returning also keeps
            // the loop from spinning on it.
            if (close == std::string_view::npos) return s;
            s.remove_prefix(close + 2);
        } else if (s.starts_with("explicit ")) {
            s.remove_prefix(9);
        } else {
            return s;
        }
    }
}

// The class or struct a line opens, when it opens one: `class [[attr]] Name ... {`.
std::optional<std::pair<std::string, bool>> opened_type(std::string_view t, std::string_view line) {
    // The flag returned beside the name tells whether members start out public, as they do in a
    // struct and not in a class.
    bool is_struct = false;
    if (t.starts_with("struct ")) {
        is_struct = true;
        t.remove_prefix(7);
    } else if (t.starts_with("class ")) {
        t.remove_prefix(6);
    } else {
        return std::nullopt;
    }
    // Without a brace on the line it is taken for a forward declaration such as `class Button;`,
    // and no body is entered.
    if (line.find('{') == std::string_view::npos) return std::nullopt;
    t = strip_leading_attributes(t);
    std::size_t n = 0;
    while (n < t.size() && is_ident(t[n])) ++n;
    if (n == 0) return std::nullopt;
    return std::pair{std::string(t.substr(0, n)), is_struct};
}

// The base classes of a class line `class X : public a::B<X>, public C {`: "B", "C".
std::vector<std::string> base_names(std::string_view t) {
    std::vector<std::string> bases;
    std::size_t colon = std::string_view::npos;
    // Finds the single colon that starts the base list, stepping over both characters of each `::`
    // so that a qualified name is not mistaken for it.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != ':') continue;
        if (t[i + 1] == ':') {
            ++i;
            continue;
        }
        colon = i;
        break;
    }
    if (colon == std::string_view::npos) return bases;
    // Relies on the line holding a '{', which `opened_type` has checked before `raw_scan` calls
    // this.
    std::string_view list = t.substr(colon + 1, t.find('{') - colon - 1);
    int angle = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        // A made-up comma past the end flushes the last base through the same path as the others.
        const char c = i < list.size() ? list[i] : ',';
        if (c == '<') ++angle;
        else if (c == '>') --angle;
        // Commas inside angle brackets belong to template arguments, so `B<X, Y>` stays one base.
        if (c != ',' || angle != 0) continue;
        std::string_view base = trim(list.substr(from, i - from));
        from = i + 1;
        for (std::string_view word : {"public ", "protected ", "private ", "virtual "}) {
            if (base.starts_with(word)) base = trim(base.substr(word.size()));
        }
        // The template arguments go first, so that a `::` inside them is not taken for the
        // qualifier: `a::B<c::D>` becomes `a::B`, then `B`.
        base = base.substr(0, base.find('<'));
        if (const std::size_t scope = base.rfind("::"); scope != std::string_view::npos) base.remove_prefix(scope + 2);
        if (!base.empty()) bases.emplace_back(base);
    }
    return bases;
}

// A settings-record line `Type name = value;` or `Type name{value};`: the name and its initial value.
std::optional<std::pair<std::string, std::string>> field_default(std::string_view t) {
    // Expects a trimmed line that ends in the semicolon; a field followed by a comment on the same
    // line yields nothing.
    if (!t.ends_with(";")) return std::nullopt;
    t.remove_suffix(1);
    t = trim(t);
    // `bool open = false;` gives "open" and "false".
    if (const std::size_t eq = t.find('='); eq != std::string_view::npos) {
        const std::string_view name = identifier_before(t, eq);
        if (name.empty()) return std::nullopt;
        return std::pair{std::string(name), std::string(trim(t.substr(eq + 1)))};
    }
    if (t.ends_with("}")) {
        const std::size_t open = t.rfind('{');
        if (open == std::string_view::npos) return std::nullopt;
        const std::string_view name = identifier_before(t, open);
        if (name.empty()) return std::nullopt;
        // Takes what lies between the braces: for `float gap{8}`, 12 characters with the brace at
        // 9, the length is 12 - 9 - 2 = 1, giving "8".
        return std::pair{std::string(name), std::string(trim(t.substr(open + 1, t.size() - open - 2)))};
    }
    return std::nullopt;
}

// Joins the comment's lines with spaces up to the first empty one, which a bare `//` produces, so
// just the first paragraph becomes the description. Backquotes are removed.
std::string doc_paragraph(const std::vector<std::string>& doc) {
    std::string out;
    for (const std::string& line : doc) {
        if (line.empty()) break;
        if (!out.empty()) out += ' ';
        out += line;
    }
    std::erase(out, '`');
    return out;
}

// A builder entry from one public declaration, or nothing when it is no builder (a field, an alias,
// a special member, an operator, `render`).
std::optional<BuilderEntry> builder_from_declaration(std::string_view owner, std::string_view decl) {
    decl = strip_leading_attributes(decl);
    if (decl.starts_with("friend ") || decl.starts_with("using ") || decl.starts_with("typedef ") ||
        decl.starts_with("static_assert") || decl.starts_with("template") || decl.starts_with("requires "))
        return std::nullopt;
    if (decl.find("operator") != std::string_view::npos) return std::nullopt;
    const std::size_t paren = decl.find('(');
    if (paren == std::string_view::npos) return std::nullopt;
    // An equals sign before the parenthesis means a field initialised by a call, as in `int n =
    // count(1);`, not a function.
    if (decl.substr(0, paren).find('=') != std::string_view::npos) return std::nullopt;
    const std::string_view name = identifier_before(decl, paren);
    if (name.empty() || name == "render") return std::nullopt;
    // `name` is the last identifier before the parenthesis, so searching backwards finds that
    // occurrence and not an equal word in the return type. The character before it tells a
    // destructor from a constructor.
    const std::size_t name_at = decl.substr(0, paren).rfind(name);
    if (name_at > 0 && decl[name_at - 1] == '~') return std::nullopt;
    // Among constructors, those taking the type itself by reference are copy or move constructors
    // and get no row; `Button(const Button&)` is caught by the `Button&)` test. Other constructors
    // stay.
    if (name == owner) {
        const std::string self(owner);
        const std::string_view params = decl.substr(paren);
        if (params.find(self + "&&") != std::string_view::npos || params.find(self + "&)") != std::string_view::npos ||
            params.find(self + "& ") != std::string_view::npos)
            return std::nullopt;
    }
    BuilderEntry entry;
    entry.owner = std::string(owner);
    entry.name = std::string(name);
    entry.signature = std::string(trim(decl));
    return entry;
}

// What one walk over a text collects. The keys are owned strings, so lookups do not depend on the
// scanned text; `defaults` is keyed by the enclosing type and the field name, which `finish`
// matches against the builder name.
struct RawScan {
    std::map<std::string, std::vector<BuilderEntry>> builders;  // by owner, in declaration order
    std::map<std::pair<std::string, std::string>, std::string> defaults;
    std::map<std::string, std::vector<std::string>> bases;
};

// Reads a settings record's body, lines [from, to), at the record's first level.
void read_fields(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to, const std::string& owner,
                 RawScan& scan) {
    // Starts at 1 because `from` is the line after the record's opening brace.
    int depth = 1;
    for (std::size_t i = from; i < to; ++i) {
        if (depth == 1) {
            // The line is examined before its own braces are counted, so a field whose line opens
            // a nested block is still seen at the first level, and the lines within that block are
            // not.
            if (auto field = field_default(trim(lines[i]))) scan.defaults[{owner, field->first}] = field->second;
        }
        depth += brace_delta(lines[i]);
    }
}

// Walks the text; `wanted` decides which class bodies are read (all of them when empty).
RawScan raw_scan(std::string_view text, const std::set<std::string, std::less<>>* wanted) {
    // A null `wanted` reads every type, class templates included; a set restricts the walk to its
    // names, and an empty set matches none.
    RawScan scan;
    const std::vector<std::string_view> lines = split_lines(text);
    // The type whose body is being read. While it is set, types nested inside are handled as
    // members and do not open an entry of their own.
    std::optional<std::string> current;
    int depth = 0;
    bool is_public = false;
    bool past_marker = false;
    bool after_template = false;
    std::vector<std::string> doc;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::string_view t = trim(line);
        if (!current) {
            // Class templates are skipped for a page's documented names, read for the record check.
            if (auto opened = opened_type(t, line); opened && (!after_template || !wanted)) {
                if (!wanted || wanted->contains(opened->first)) {
                    current = opened->first;
                    // Creates the entry even when no builder follows, so that `declared_types`
                    // also lists types without builders.
                    scan.builders[*current];
                    scan.bases[*current] = base_names(t);
                    depth = brace_delta(line);
                    is_public = opened->second;
                    past_marker = false;
                    doc.clear();
                    // A type closed on the line that opens it, like `struct Tag {};`, has depth 0
                    // already and no body to walk.
                    if (depth <= 0) current.reset();
                    continue;
                }
            }
            // Remembers whether the line just above was a template header, which is what marks the
            // next type as a class template.
            after_template = t.starts_with("template");
            continue;
        }
        if (depth == 1 && !t.starts_with("}")) {
            // Tested before comment lines are consumed, since the marker may stand in a comment.
            // It holds for the rest of the type, across access labels, until the next type opens.
            if (t.find(MARKER) != std::string_view::npos) past_marker = true;
            if (t == "public:" || t == "private:" || t == "protected:") {
                is_public = t == "public:";
                doc.clear();
                continue;
            }
            if (t.starts_with("//")) {
                std::string_view rest = t;
                while (rest.starts_with("/")) rest.remove_prefix(1);
                doc.emplace_back(trim(rest));
                continue;
            }
            if (t.empty()) {
                // An empty line cuts a comment off from what follows, so just the comment directly
                // above a declaration describes it.
                doc.clear();
                continue;
            }
            // Attribute lines and template headers on their own are passed over without clearing
            // `doc`, so a comment above them still reaches the declaration below.
            const bool attribute_only = t.starts_with("[[") && t.ends_with("]]");
            if (attribute_only || ((t.starts_with("template") || t.starts_with("requires ")) && brace_delta(line) == 0 &&
                                   t.find(';') == std::string_view::npos)) {
                continue;
            }
            // A declaration: runs to its `;` or `{`, then any body to its closing brace.
            std::string decl(t);
            int running = brace_delta(line);
            std::size_t last = i;
            // Joins a declaration spread over several lines, with one space between them, until
            // its semicolon or opening brace turns up, and counts the braces of the added lines as
            // it goes.
            while (decl.find(';') == std::string::npos && decl.find('{') == std::string::npos && last + 1 < lines.size()) {
                ++last;
                decl += ' ';
                decl += trim(lines[last]);
                running += brace_delta(lines[last]);
            }
            const std::size_t body_from = last + 1;
            // Skips a multi-line body. One written on a single line has `running` back at 0
            // already, so nothing is skipped.
            while (running > 0 && last + 1 < lines.size()) {
                ++last;
                running += brace_delta(lines[last]);
            }
            // `npos` is the largest value, so `min` picks whichever character exists, or the
            // earlier of the two. The body is cut off here and stays out of the signature.
            const std::size_t cut = std::min(decl.find(';'), decl.find('{'));
            const std::string_view head = trim(std::string_view(decl).substr(0, cut));
            // Defaults are read whatever the access level and even past the marker, because the
            // settings record need not be public for its values to describe public builders.
            if (head.starts_with("struct Fields") && decl.find('{') != std::string::npos) {
                read_fields(lines, body_from, last, *current, scan);
            } else if (is_public && !past_marker) {
                if (auto entry = builder_from_declaration(*current, head)) {
                    entry->description = doc_paragraph(doc);
                    scan.builders[*current].push_back(std::move(*entry));
                }
            }
            doc.clear();
            // Resumes after the body. Its braces balance, so `depth` stays at 1 without being
            // updated.
            i = last;
            continue;
        }
        // Reached by lines that start with a closing brace, and by any line while the depth is not
        // 1; the type ends when the count falls to 0.
        depth += brace_delta(line);
        if (depth <= 0) {
            current.reset();
            doc.clear();
        }
    }
    return scan;
}

// Puts a space before each capital but the first and lowers it: `TextField` becomes "text field".
std::string type_words(std::string_view owner) {
    std::string words;
    for (std::size_t i = 0; i < owner.size(); ++i) {
        if (i > 0 && is_upper(owner[i])) words += ' ';
        const char c = owner[i];
        words += is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return words;
}

// Searches the whole text for a mixin applied to the type, for `Card` a needle such as
// `Children<Card`, because the mixin's own `child` is not declared in the type's body.
bool takes_children(std::string_view text, std::string_view type) {
    return std::ranges::any_of(CHILD_MIXINS, [&](std::string_view mixin) {
        const std::string needle = std::string(mixin) + std::string(type);
        return text.find(needle) != std::string_view::npos;
    });
}

std::vector<BuilderEntry> finish(std::vector<BuilderEntry> entries, const RawScan& scan, std::string_view text,
                                 const std::vector<std::string>& types) {
    // A stable sort keeps overloads in declaration order and puts them side by side, which
    // `unique` needs. Of two `label` overloads, the one declared first stays.
    std::ranges::stable_sort(entries, row_less);
    auto same = [](const BuilderEntry& a, const BuilderEntry& b) { return a.owner == b.owner && a.name == b.name; };
    entries.erase(std::unique(entries.begin(), entries.end(), same), entries.end());
    for (BuilderEntry& e : entries) {
        const auto found = scan.defaults.find({e.owner, e.name});
        e.default_ = found != scan.defaults.end() ? found->second : "—";
        // The header's own comment wins; a generated sentence fills in where there was none.
        if (e.description.empty()) e.description = describe_builder(e.owner, e.name);
    }
    for (const std::string& type : types) {
        // A type that inherits `child` from a mixin gets a row written here, unless it declares a
        // `child` of its own.
        if (!takes_children(text, type)) continue;
        if (std::ranges::any_of(entries, [&](const BuilderEntry& e) { return e.owner == type && e.name == "child"; }))
            continue;
        entries.push_back({type, "child", type + "&& child(ui::IntoElement auto&& element) &&", "—",
                           "Adds composed content to " + type + "."});
    }
    // The added rows were appended at the end, so the order has to be restored.
    std::ranges::stable_sort(entries, row_less);
    return entries;
}

}  // namespace

// Net count of opening minus closing braces on one line, leaving out those in double-quoted
// strings and after `//`. For `Tag() : text("{") {` the result is 1. Each line starts outside a
// string.
int brace_delta(std::string_view line) {
    int delta = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (in_string) {
            // Skips the escaped character, so that `\"` does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        else if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
        else if (c == '{') ++delta;
        else if (c == '}') --delta;
    }
    return delta;
}

// Maps an import line to the stem of the header to read: `orvane/components/button.hpp` gives
// "button", and the prelude is represented by the same module. The 11 skipped below is the length
// of "components/". A stem with other than identifier characters, such as a path with a further
// folder, gives nothing.
std::optional<std::string> source_module_for_import(std::string_view import_line) {
    if (import_line.find("orvane/prelude") != std::string_view::npos) return "button";
    const std::size_t at = import_line.find("components/");
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view rest = import_line.substr(at + 11);
    const std::size_t dot = rest.find(".hpp");
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view stem = rest.substr(0, dot);
    if (!std::ranges::all_of(stem, is_ident)) return std::nullopt;
    return std::string(stem);
}

// Collects capitalised identifiers from the import line and those following `o::` in the snippets,
// so `o::Button("save")` yields "Button" and a lower-case function yields nothing. The set removes
// repeats and leaves the names sorted.
std::vector<std::string> documented_type_names(std::string_view import_line,
                                               const std::vector<std::string_view>& snippets) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < import_line.size();) {
        if (!is_ident(import_line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < import_line.size() && is_ident(import_line[end])) ++end;
        if (is_upper(import_line[i])) names.emplace(import_line.substr(i, end - i));
        i = end;
    }
    for (std::string_view snippet : snippets) {
        for (std::size_t at = snippet.find("o::"); at != std::string_view::npos; at = snippet.find("o::", at)) {
            std::size_t end = at + 3;
            while (end < snippet.size() && is_ident(snippet[end])) ++end;
            if (end > at + 3 && is_upper(snippet[at + 3])) names.emplace(snippet.substr(at + 3, end - at - 3));
            // `end` is at least three past `at`, so the search moves on even when no identifier
            // follows.
            at = end;
        }
    }
    return {names.begin(), names.end()};
}

// The documented names serve twice: they choose which bodies are read, and `finish` uses them to
// add `child` rows.
std::vector<BuilderEntry> source_builder_entries(std::string_view text, const std::vector<std::string>& documented) {
    const std::set<std::string, std::less<>> wanted(documented.begin(), documented.end());
    RawScan scan = raw_scan(text, &wanted);
    std::vector<BuilderEntry> entries;
    for (auto& [owner, list] : scan.builders) entries.insert(entries.end(), list.begin(), list.end());
    return finish(std::move(entries), scan, text, documented);
}

// Finishes each type separately, with itself as the one name that can gain a `child` row. The map
// yields the types in name order, not in the order of the text.
std::vector<DeclaredType> declared_types(std::string_view text) {
    RawScan scan = raw_scan(text, nullptr);
    std::vector<DeclaredType> types;
    for (auto& [owner, list] : scan.builders) {
        types.push_back({owner, finish(list, scan, text, {owner}), scan.bases[owner]});
    }
    return types;
}

// Fallback wording made from the names: for `Button`, `on_press` gives "Registers the press
// callback.", `is_pending` gives "Sets whether the button is pending." and `full_width` gives
// "Sets the button full width." The constructor is recognised first, by its name being the type's.
std::string describe_builder(std::string_view owner, std::string_view name) {
    const std::string words_of_type = type_words(owner);
    if (name == owner) return "Creates a " + words_of_type + ".";
    std::string words(name);
    std::ranges::replace(words, '_', ' ');
    if (words.starts_with("on ")) return "Registers the " + words.substr(3) + " callback.";
    if (words.starts_with("is ")) return "Sets whether the " + words_of_type + " is " + words.substr(3) + ".";
    return "Sets the " + words_of_type + " " + words + ".";
}

// Overloads compare as equal, which lets the stable sorts in `finish` keep them in declaration
// order.
bool row_less(const BuilderEntry& a, const BuilderEntry& b) {
    if (a.owner != b.owner) return a.owner < b.owner;
    return a.name < b.name;
}

// Callbacks are ruled out first, or `on_open_change` would count as appearance through the keyword
// `open`.
bool is_appearance_builder(const BuilderEntry& entry) {
    if (entry.name.starts_with("on_")) return false;
    return std::ranges::any_of(APPEARANCE_KEYWORDS,
                               [&](std::string_view k) { return entry.name.find(k) != std::string::npos; });
}

// Independent of the appearance test, so an entry can pass both: a `wrap` that takes a
// `ui::AnyElement` matches a keyword there and the signature here.
bool is_composition_builder(const BuilderEntry& entry) {
    if (entry.name.starts_with("on_")) return true;
    if (std::ranges::find(COMPOSITION_NAMES, entry.name) != COMPOSITION_NAMES.end()) return true;
    return std::ranges::any_of(COMPOSITION_SIGNS,
                               [&](std::string_view s) { return entry.signature.find(s) != std::string::npos; });
}

}  // namespace gallery::reference
