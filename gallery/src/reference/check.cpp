/*
 * Checks component reference records against a reference table and the library's headers, and
 * returns either the completed records in table order or the full list of errors. An index of the
 * header texts is built first, with inherited builders already copied into each class, and later
 * lookups read it without changing it. Each record then passes through page lookup, comparison
 * with the table and resolution of its props and part owners. The props step also writes to the
 * record: a row marked as derived gets its builder text and status from the headers. The displayed
 * rows are examined last, and just for a record that has collected no error so far, because they
 * depend on those filled values.
 */
#include "reference/check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "reference/builder_scan.hpp"
#include "reference/display.hpp"
#include "reference/translate.hpp"

namespace gallery::reference {
namespace {

// Spelled out for ASCII, so the locale plays no part and the bytes of UTF-8 signs such as "·" or
// "—" count as separators.
bool ident_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Returns a view into the caller's text, so the text must outlive the result. A '\r' is dropped at
// the back because lines are cut at '\n' and may come from a CRLF file.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Empty when the text starts with any other character; type_names takes that as "no name here".
std::string leading_identifier(std::string_view s) {
    std::size_t n = 0;
    while (n < s.size() && ident_char(s[n])) ++n;
    return std::string(s.substr(0, n));
}

// Yields at least one element: an empty text gives one empty string, so callers may take front()
// without a check. The separator must not be empty, or the search would stop advancing. "a / b"
// split on " / " gives "a" and "b".
std::vector<std::string> split_on(std::string_view text, std::string_view sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(sep, from);
        out.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + sep.size();
    }
}

// The names of the types a header text declares with a body, an enum helper or an alias.
std::set<std::string> type_names(std::string_view text) {
    std::set<std::string> names;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        // Indentation is trimmed away, so types nested in a class or namespace are collected just
        // like top-level ones.
        std::string_view t = trimmed(text.substr(from, end - from));
        from = end + 1;
        // The keyword must open the line, so "enum class X" is matched by its own entry and not by
        // "class ", and the order of the list does not matter.
        for (std::string_view kw : {"class ", "struct ", "enum class ", "using ", "ORVANE_ENUM(", "ORVANE_ENUM_EXT("}) {
            if (!t.starts_with(kw)) continue;
            std::string_view rest = trimmed(t.substr(kw.size()));
            // Attributes stand between keyword and name: for "struct [[nodiscard]] Foo {" the loop
            // leaves "Foo {". Without it the name would come out empty and the type would be
            // missed.
            while (rest.starts_with("[[")) {
                const std::size_t close = rest.find("]]");
                if (close == std::string_view::npos) break;
                rest = trimmed(rest.substr(close + 2));
            }
            const std::string name = leading_identifier(rest);
            if (name.empty()) break;
            const std::string_view after = trimmed(rest.substr(name.size()));
            // "class Foo;" declares no body here; counting it would credit the type to a header
            // that merely mentions it.
            const bool forward = (kw == "class " || kw == "struct ") && after.starts_with(";");
            // True for a "using" line that is not an alias: "using Base::label;" reads as the name
            // "Base" followed by "::label;", and "using namespace x;" as "namespace" followed by
            // "x;". Neither has "=" after the name, so both are left out.
            const bool alias = kw == "using " && !after.starts_with("=");
            if (!forward && !alias) names.insert(name);
            break;
        }
    }
    return names;
}

// The `#include "orvane/..."` paths of a header.
std::vector<std::string> orvane_includes(std::string_view text) {
    std::vector<std::string> paths;
    for (std::size_t at = text.find("#include \"orvane/"); at != std::string_view::npos;
         at = text.find("#include \"orvane/", at + 1)) {
        // `#include "` is ten characters long, so this is the "o" of "orvane/". The path is kept
        // in the form the index uses for its header keys, for example
        // "orvane/components/button.hpp".
        const std::size_t open = at + 10;
        const std::size_t close = text.find('"', open);
        if (close == std::string_view::npos) break;
        paths.emplace_back(text.substr(open, close - open));
    }
    return paths;
}

// Answers who declares a type, with which builders, over all headers at once. Names are kept
// twice: `types` holds one entry per name for lookups without a header at hand, `local_types` one
// per header and name.
struct HeaderIndex {
    struct Type {
        std::string header;
        std::vector<BuilderEntry> builders;
        std::vector<std::string> bases;
    };
    std::map<std::string, Type, std::less<>> types;                  // every declared type
    std::map<std::pair<std::string, std::string>, Type> local_types;  // (header, name) → type
    std::map<std::string, std::set<std::string>, std::less<>> by_header;  // header path → type names
    // Filled for the same paths as `by_header`; header_declares relies on that when it calls at().
    std::map<std::string, std::vector<std::string>, std::less<>> includes;
    // Points into the caller's header list, which must stay alive and unchanged as long as the
    // index.
    std::vector<const HeaderFile*> files;

    explicit HeaderIndex(const std::vector<HeaderFile>& headers) {
        for (const HeaderFile& h : headers) {
            files.push_back(&h);
            by_header[h.path] = type_names(h.text);
            includes[h.path] = orvane_includes(h.text);
            // Enums and aliases get an entry without builders here, so they are known as owners
            // even if the scan for class bodies below yields nothing for them.
            for (const std::string& name : by_header[h.path]) types.try_emplace(name, Type{h.path, {}, {}});
            for (DeclaredType& t : declared_types(h.text)) {
                Type declared{h.path, std::move(t.builders), std::move(t.bases)};
                auto [it, fresh] = types.try_emplace(t.name, declared);
                // Replaces the empty entry made above when this header was the first to claim the
                // name. If headers A and B both declare Item, with A read first, B finds A's entry
                // and leaves it alone; B's Item is then reached through `local_types`.
                if (it->second.header == h.path) it->second = declared;
                local_types.insert_or_assign(std::pair{h.path, t.name}, std::move(declared));
            }
        }
        // Runs after all headers are read, since a base class may be declared in a later one. Both
        // maps need the pass because `local_types` holds separate copies.
        for (auto& [name, type] : types) inherit_builders(name, type, 0);
        for (auto& [key, type] : local_types) inherit_builders(key.second, type, 0);
    }

    // A class takes the builders of the mixins it derives from (the settings every calendar shares,
    // the child setters), under its own name.
    void inherit_builders(const std::string& name, Type& type, int depth) {
        // Bounds the recursion, which would not end if name lookup made two classes each other's
        // base.
        if (depth > 8) return;
        for (const std::string& base_name : std::vector<std::string>(type.bases)) {
            const auto base = types.find(base_name);
            // A base outside the indexed headers adds nothing. The comparison with `type` itself
            // also protects the loop below, which appends to one builder list while it walks the
            // other.
            if (base == types.end() || &base->second == &type) continue;
            // The base is completed first, so builders of a grandparent arrive through it.
            // Repeated visits add nothing, as a builder name already present is skipped.
            inherit_builders(base->first, base->second, depth + 1);
            for (const BuilderEntry& b : base->second.builders) {
                if (b.name == base_name) continue;  // the mixin's own constructor
                // Compared by name alone: a builder the class declares itself hides every overload
                // of that name in its bases, and the first of several bases wins.
                const bool has = std::ranges::any_of(type.builders, [&](const BuilderEntry& e) { return e.name == b.name; });
                if (!has) {
                    BuilderEntry copy = b;
                    copy.owner = name;
                    type.builders.push_back(std::move(copy));
                }
            }
        }
    }

    // The type of this name, as the given header declares it when it does (two headers may declare
    // a type of one name in different namespaces), else as the first header that does.
    const Type* type(std::string_view name, std::string_view preferred_header) const {
        const auto local = local_types.find(std::pair{std::string(preferred_header), std::string(name)});
        if (local != local_types.end()) return &local->second;
        const auto it = types.find(name);
        return it == types.end() ? nullptr : &it->second;
    }
    bool declares_function(std::string_view name) const {
        const std::string call = std::string(name) + "(";
        return std::ranges::any_of(files, [&](const HeaderFile* f) {
            for (std::size_t at = f->text.find(call); at != std::string::npos; at = f->text.find(call, at + 1)) {
                // The character before the match must end another word: looking for "text(" must
                // not succeed on "set_text(".
                if (at == 0 || !ident_char(f->text[at - 1])) return true;
            }
            return false;
        });
    }
    // Whether the header, or one it includes directly, declares the type.
    bool header_declares(std::string_view path, std::string_view type_name) const {
        const auto own = by_header.find(path);
        if (own == by_header.end()) return false;
        if (own->second.contains(std::string(type_name))) return true;
        // One level deep: a type reached through an include of an include does not count.
        for (const std::string& inc : includes.at(std::string(path))) {
            const auto it = by_header.find(inc);
            if (it != by_header.end() && it->second.contains(std::string(type_name))) return true;
        }
        return false;
    }
};

// ---- leftovers of a translation that garbled: what a reader must never be shown

bool ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The first word that stands twice in a row ("key key"), or nothing.
std::optional<std::string_view> doubled_word(std::string_view text) {
    std::string_view previous;
    std::size_t previous_end = std::string_view::npos;
    for (std::size_t i = 0; i < text.size();) {
        if (!ascii_letter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && ascii_letter(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        // Exactly one space may lie between the words. In "key key" the first word ends at 3 and
        // the next starts at 4, with a space at 3; "key, key" and "key  key" pass as intended
        // repetition or layout.
        const bool apart_by_a_space =
            previous_end != std::string_view::npos && i == previous_end + 1 && text[previous_end] == ' ';
        // Letters that are part of a longer identifier are no word: in "on_key key" the first
        // "key" follows "_", so it is not remembered and nothing is reported.
        const bool whole =
            (i == 0 || !ident_char(text[i - 1])) && (end == text.size() || !ident_char(text[end]));
        if (apart_by_a_space && whole && word == previous) return word;
        previous = whole ? word : std::string_view();
        previous_end = end;
        i = end;
    }
    return std::nullopt;
}

// Whether every "(" is closed and no parenthesis has a space on its inside ("not( focus").
bool tidy_parentheses(std::string_view text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
            if (i + 1 < text.size() && text[i + 1] == ' ') return false;
        } else if (text[i] == ')') {
            // A depth below zero catches ")(" at once, though its total would come out even. "f()"
            // passes, "f(x )" does not.
            if (--depth < 0 || (i > 0 && text[i - 1] == ' ')) return false;
        }
    }
    return depth == 0;
}

// What reads wrong in one cell of any column.
std::vector<std::string> cell_faults(std::string_view cell) {
    std::vector<std::string> faults;
    if (cell.find("__") != std::string_view::npos)
        faults.push_back(fmt::format("a dangling \"__\" in \"{}\"", cell));
    if (!tidy_parentheses(cell))
        faults.push_back(fmt::format("a stray or spaced parenthesis in \"{}\"", cell));
    return faults;
}

// What reads wrong in a sentence (a description, a default, a type), where no word is meant twice.
void add_sentence_faults(std::vector<std::string>& faults, std::string_view text) {
    if (const auto word = doubled_word(text))
        faults.push_back(fmt::format("\"{}\" twice in \"{}\"", *word, text));
}

// The native names of a props row's first column ("Owner::a / b · part"): each one identifier.
void add_name_faults(std::vector<std::string>& faults, std::string_view cell) {
    // For "Owner::a / b · part" this leaves "Owner::a / b", then "a / b", then the names "a" and
    // "b". Without a " · " or "::" the whole text is used, and an empty name is reported as well.
    const std::string_view names = cell.substr(0, cell.find(" · "));
    const std::size_t owner_end = names.find("::");
    const std::string_view props = owner_end == std::string_view::npos ? names : names.substr(owner_end + 2);
    for (const std::string& name : split_on(props, " / ")) {
        const bool identifier = !name.empty() && std::ranges::all_of(name, [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        });
        if (!identifier) faults.push_back(fmt::format("the name \"{}\" is no snake_case identifier", name));
    }
}

// A styling target that reads as nothing but upstream CSS ("(upstream CSS) — (upstream CSS)").
void add_target_faults(std::vector<std::string>& faults, std::string_view cell) {
    // Just the part before the first " — " is judged. "(upstream CSS) — (upstream CSS)" is left
    // empty once the mark is erased and is reported; "(upstream CSS) root" keeps a word and
    // passes.
    std::string target(cell.substr(0, cell.find(" — ")));
    for (std::size_t at = target.find("(upstream CSS)"); at != std::string::npos;
         at = target.find("(upstream CSS)"))
        target.erase(at, std::string_view("(upstream CSS)").size());
    if (std::ranges::none_of(target, [](char c) { return ascii_letter(c) || (c >= '0' && c <= '9'); }))
        faults.push_back(fmt::format("the target names nothing: \"{}\"", cell));
}

// Counts marks without overlap, so "string[][]" gives 2. Comparing the counts finds a lost list
// level even where the element type has been renamed.
std::size_t array_marks(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = text.find("[]"); at != std::string_view::npos; at = text.find("[]", at + 2))
        ++count;
    return count;
}

// What reads wrong in a props row beyond its cells: its names, and its type (a list that reads as one
// value among them).
std::vector<std::string> prop_faults(const PropReference& prop, const ReferenceRow& row) {
    std::vector<std::string> faults;
    add_name_faults(faults, row[0]);
    add_sentence_faults(faults, row[1]);
    if (array_marks(row[1]) != array_marks(prop.upstream_type))
        faults.push_back(
            fmt::format("the type \"{}\" lost an array mark of \"{}\"", row[1], prop.upstream_type));
    return faults;
}

// Gives the first entry of that name, or null. The pointer leads into the type's builder list and
// is valid while that list stays unchanged.
const BuilderEntry* find_builder(const HeaderIndex::Type& type, std::string_view name) {
    const auto it = std::ranges::find_if(type.builders, [&](const BuilderEntry& e) { return e.name == name; });
    return it == type.builders.end() ? nullptr : &*it;
}

// "label(ui::SharedString text)" from a declaration.
std::string call_form(const BuilderEntry& entry) {
    const std::string& sig = entry.signature;
    const std::size_t at = sig.find(entry.name + "(");
    if (at == std::string::npos) return entry.name;
    // Parentheses are counted because parameters can contain their own: in
    // "on_click(std::function<void(int)> fn)" the depth runs 1, 2, 1, 0, and the cut falls after
    // the last one. If they never balance, the rest of the declaration is returned.
    int depth = 0;
    for (std::size_t i = at + entry.name.size(); i < sig.size(); ++i) {
        if (sig[i] == '(') ++depth;
        else if (sig[i] == ')' && --depth == 0) return sig.substr(at, i + 1 - at);
    }
    return sig.substr(at);
}

// Holds the state of one pass. Errors are gathered rather than stopping at the first, so one run
// reports everything it can find.
class Checker {
public:
    Checker(const CheckInput& input) : in_(input), index_(input.headers) {}

    std::expected<std::vector<ComponentReference>, std::vector<std::string>> run() {
        check_catalogue();
        std::map<std::string, ComponentReference> by_name;
        for (const RecordFile& file : in_.records) {
            auto parsed = parse_records(file.text);
            if (!parsed) {
                errors_.push_back(fmt::format("record {}: {}", file.path, parsed.error()));
                continue;
            }
            if (parsed->size() != 1) {
                errors_.push_back(fmt::format("record {}: holds {} records, one expected", file.path, parsed->size()));
                continue;
            }
            ComponentReference record = std::move(parsed->front());
            // Must be set before check_record, whose messages name the file through this member.
            file_ = file.path;
            if (check_record(record)) by_name.emplace(record.name, std::move(record));
        }
        // A single error anywhere, catalogue included, withholds all records.
        if (!errors_.empty()) return std::unexpected(errors_);
        std::vector<ComponentReference> ordered;
        // The table decides the order, not the order of the files. A key without an accepted
        // record is passed over.
        for (const RecordKeys& k : in_.keys) {
            auto it = by_name.find(k.name);
            if (it != by_name.end()) ordered.push_back(std::move(it->second));
        }
        return ordered;
    }

private:
    void error(std::string message) { errors_.push_back(std::move(message)); }

    std::string where(const ComponentReference& r, std::string_view row) const {
        return fmt::format("record {} ({}), {}", file_, r.name, row);
    }

    std::string module_header(const ComponentReference& r) const {
        return fmt::format("orvane/components/{}.hpp", r.module);
    }

    void check_catalogue() {
        for (const CataloguePage& page : in_.catalogue) {
            const std::size_t open = page.import_line.find('<');
            const std::size_t close = page.import_line.find('>');
            const std::size_t comment = page.import_line.find("//");
            // The line must have the shape "#include <path> // Name, Other"; a page whose import
            // line lacks one of these marks is left out of this check.
            if (open == std::string::npos || close == std::string::npos || comment == std::string::npos) continue;
            const std::string path = page.import_line.substr(open + 1, close - open - 1);
            const std::vector<std::string> names = split_on(trimmed(page.import_line.substr(comment + 2)), ", ");
            // A page whose header, its own component (the type named like its title) or every type of it
            // is still to come documents a component not built yet.
            const auto declared = [&](const std::string& name) { return index_.header_declares(path, name); };
            // The title "Date Picker" becomes "DatePicker". If the import line lists that name and
            // the header lacks it, the page is skipped; if the header has it but lacks another
            // listed name, that other name is an error.
            std::string own = page.title;
            std::erase(own, ' ');
            const bool own_missing = std::ranges::find(names, own) != names.end() && !declared(own);
            if (!index_.by_header.contains(path) || own_missing || std::ranges::none_of(names, declared)) continue;
            for (const std::string& name : names) {
                if (!declared(name))
                    error(fmt::format("catalogue page \"{}\": its import line names {}, which {} does not declare",
                                      page.title, name, path));
            }
        }
    }

    bool check_record(ComponentReference& r) {
        // Errors of earlier records are still in the list, so success is judged by whether the
        // count has grown.
        const std::size_t before = errors_.size();
        const auto keys = std::ranges::find(in_.keys, r.name, &RecordKeys::name);
        if (keys == in_.keys.end()) {
            error(fmt::format("record {}: \"{}\" is no record of the reference table", file_, r.name));
            return false;
        }
        resolve_page(r);
        check_keys(r, *keys);
        for (std::size_t i = 0; i < r.props.size(); ++i) check_prop(r, i);
        for (std::size_t i = 0; i < r.parts.size(); ++i) {
            const PartReference& p = r.parts[i];
            check_owner(r, fmt::format("parts row {} ({})", i + 1, p.upstream_part), p.owner);
        }
        // Also keeps the display step off records whose rows already failed, where its messages
        // would just repeat the trouble.
        if (errors_.size() == before) check_display(r);
        return errors_.size() == before;
    }

    // The rows a reader is shown, for leftovers of a translation that garbled.
    void check_display(const ComponentReference& r) {
        // Display rows are matched to the record's rows by index, so both lists must keep the same
        // order and length.
        const ReferenceDisplay d = reference_display_of(r);
        // Takes the faults specific to one kind of row by value and adds those common to all
        // kinds: every cell is searched for leftovers, and the fourth column for doubled words
        // too.
        const auto report = [&](std::string_view what, std::size_t i, std::string_view key,
                                const ReferenceRow& row, std::vector<std::string> faults) {
            for (const std::string& cell : row)
                std::ranges::move(cell_faults(cell), std::back_inserter(faults));
            add_sentence_faults(faults, row[3]);
            for (const std::string& fault : faults)
                error(where(r, fmt::format("{} row {} ({}): {}", what, i + 1, key, fault)));
        };
        // The keys are views into the cells of `d`, which outlives the map. If rows 2 and 5 show
        // the same first cell, row 5 is reported as reading like row 2.
        std::map<std::string_view, std::size_t> first_row_of_name;
        for (std::size_t i = 0; i < d.props.size(); ++i) {
            const PropReference& p = r.props[i];
            std::vector<std::string> faults = prop_faults(p, d.props[i]);
            const auto [first, fresh] = first_row_of_name.try_emplace(d.props[i][0], i);
            if (!fresh)
                faults.push_back(
                    fmt::format("reads \"{}\" like props row {}", d.props[i][0], first->second + 1));
            report("props", i, p.upstream_part + " · " + p.prop, d.props[i], std::move(faults));
        }
        for (std::size_t i = 0; i < d.parts.size(); ++i)
            report("parts", i, r.parts[i].upstream_part, d.parts[i], {});
        for (std::size_t i = 0; i < d.states.size(); ++i)
            report("states", i, r.states[i].state, d.states[i], {});
        for (std::size_t i = 0; i < d.styles.size(); ++i) {
            std::vector<std::string> faults;
            add_target_faults(faults, d.styles[i][0]);
            report("styles", i, r.styles[i].target, d.styles[i], std::move(faults));
        }
    }

    void resolve_page(ComponentReference& r) {
        const auto page = std::ranges::find(in_.catalogue, r.page, &CataloguePage::title);
        if (page == in_.catalogue.end()) {
            error(fmt::format("record {} ({}): page \"{}\" is not in the catalogue", file_, r.name, r.page));
            return;
        }
        r.import_line = page->import_line;
        const auto module = source_module_for_import(r.import_line);
        // An import line that names no module gives an empty optional, which is unequal to any
        // string, so that case is reported here too.
        if (module != r.module)
            error(fmt::format("record {} ({}): module \"{}\" differs from the module of its import line \"{}\"", file_,
                              r.name, r.module, r.import_line));
    }

    template <class A, class B>
    void compare_list(const ComponentReference& r, std::string_view what, const std::vector<A>& got,
                      const std::vector<B>& want, auto&& text_of_got, auto&& text_of_want) {
        // With unequal lengths every row after a gap would be off by one, so a single message
        // replaces a run of misleading ones.
        if (got.size() != want.size()) {
            error(fmt::format("record {} ({}): {} {} rows, the reference table has {}", file_, r.name, got.size(), what,
                              want.size()));
            return;
        }
        for (std::size_t i = 0; i < got.size(); ++i) {
            const std::string g = text_of_got(got[i]);
            const std::string w = text_of_want(want[i]);
            if (g != w) error(where(r, fmt::format("{} row {} ({}): the reference table has {}", what, i + 1, g, w)));
        }
    }

    void check_keys(const ComponentReference& r, const RecordKeys& k) {
        auto same = [](const auto& s) { return std::string(s); };
        if (r.version != "3.2.7") error(fmt::format("record {} ({}): version \"{}\" is not 3.2.7", file_, r.name, r.version));
        compare_list(r, "compound part", r.compound_parts, k.compound_parts, same, same);
        compare_list(r, "parts", r.parts, k.part_rows, [](const PartReference& p) { return p.upstream_part; }, same);
        compare_list(r, "states", r.states, k.states, [](const StateReference& s) { return s.state; }, same);
        compare_list(r, "props", r.props, k.props,
                     [](const PropReference& p) { return p.upstream_part + " · " + p.prop; },
                     [](const std::pair<std::string, std::string>& p) { return p.first + " · " + p.second; });
        compare_list(r, "styles", r.styles, k.styles, [](const StyleReference& s) { return s.target; }, same);
        // The three arrays run in parallel: docs, source, styles. Their order must stay the same.
        const int counts[3] = {count_links(r.docs_links), count_links(r.source_links), count_links(r.style_links)};
        const int wanted[3] = {k.docs_links, k.source_links, k.style_links};
        const char* field[3] = {"docs", "source", "styles"};
        for (int i = 0; i < 3; ++i) {
            if (counts[i] != wanted[i])
                error(fmt::format("record {} ({}): {} links {}, the reference table has {}", file_, r.name, field[i],
                                  counts[i], wanted[i]));
        }
        const std::vector<std::string> docs = split_on(r.docs_links, " + ");
        // Matched by position, up to the shorter of the two lists; a difference in the number of
        // links is the count check's concern.
        for (std::size_t i = 0; i < k.documentation.size() && i < docs.size(); ++i) {
            if (docs[i].find(k.documentation[i]) == std::string::npos)
                error(fmt::format("record {} ({}): docs link {} does not name {}", file_, r.name, i + 1,
                                  k.documentation[i]));
        }
    }

    // Prefers the record's own module header, then falls back to any other. The returned pointer
    // leads into the index and stays valid because the index is not changed after construction;
    // null means the error has been recorded.
    const HeaderIndex::Type* check_owner(const ComponentReference& r, const std::string& row, const std::string& owner) {
        const HeaderIndex::Type* type = index_.type(owner, module_header(r));
        if (!type)
            error(where(r, fmt::format("{}: owner {} is declared by no header (looked for it in {} and the others)", row,
                                       owner, module_header(r))));
        return type;
    }

    void check_prop(ComponentReference& r, std::size_t i) {
        PropReference& p = r.props[i];
        const std::string row = fmt::format("props row {} ({} · {})", i + 1, p.upstream_part, p.prop);
        const HeaderIndex::Type* type = check_owner(r, row, p.owner);
        if (!type) return;
        if (p.derived) {
            // A row may cover several props, "a / b". The first piece that has a builder settles
            // the row, and the error below comes when none has one, naming the first piece.
            for (const std::string& piece : split_on(p.prop, " / ")) {
                const std::string name = native_prop_name(piece);
                if (const BuilderEntry* b = find_builder(*type, name)) {
                    p.builder = call_form(*b);
                    p.status = ReferenceStatus::Implemented;
                    return;
                }
            }
            error(where(r, fmt::format("{}: leaves its builder to the headers, but {} in {} declares no builder {}", row,
                                       p.owner, type->header, native_prop_name(split_on(p.prop, " / ").front()))));
            return;
        }
        check_written_builder(r, row, p, *type);
    }

    void check_written_builder(const ComponentReference& r, const std::string& row, const PropReference& p,
                               const HeaderIndex::Type& type) {
        const std::string_view b = trimmed(p.builder);
        if (b.empty() || b == "—") return;
        // Splits off what is called: "label(ui::SharedString text)" gives "label" with a "("
        // behind it, and a bare "label" uses up the whole text. Both are checked. "set by the
        // theme" stops at a space after "set" and is taken as prose.
        std::size_t n = 0;
        while (n < b.size() && (ident_char(b[n]) || b[n] == ':')) ++n;
        const std::string_view callee = b.substr(0, n);
        const bool call = n < b.size() && b[n] == '(';
        if (callee.empty() || (!call && n != b.size())) return;  // a mechanism in words
        if (callee.find("::") != std::string_view::npos) {
            // Namespaces are dropped and the last part is searched for by name in all headers,
            // since a free function belongs to no type in the index.
            const std::string_view function = callee.substr(callee.rfind("::") + 2);
            if (!index_.declares_function(function))
                error(where(r, fmt::format("{}: library function {} is declared by no header", row, callee)));
            return;
        }
        if (callee == "new" || callee == p.owner) {
            // A constructor is listed under the type's own name. Those of base classes are left
            // out during inheritance, so a match here belongs to the class itself.
            if (!find_builder(type, p.owner))
                error(where(r, fmt::format("{}: {} in {} declares no constructor", row, p.owner, type.header)));
            return;
        }
        if (!find_builder(type, callee))
            error(where(r, fmt::format("{}: {} in {} declares no builder {}", row, p.owner, type.header, callee)));
    }

    // A reference, not a copy: the input must outlive the checker, as the index also points into
    // its headers.
    const CheckInput& in_;
    HeaderIndex index_;
    std::vector<std::string> errors_;
    std::string file_;
};

}  // namespace

std::expected<std::vector<ComponentReference>, std::vector<std::string>> check_records(const CheckInput& input) {
    return Checker(input).run();
}

}  // namespace gallery::reference
