/*
 * Reads and writes the tab-separated text of the reference records, reads the table of fixed keys,
 * and counts links. Both readers walk numbered lines through one helper and cut each at its tabs;
 * a name or record line opens a new entry, and the lines after it fill the entry opened last. The
 * first line that cannot be read ends the reading, and its message is returned in place of the
 * entries read so far. The writer puts fields in the order the record reader expects and uses the
 * same status words.
 */
#include "reference/records.hpp"

#include <fmt/format.h>

#include <optional>

namespace gallery::reference {
namespace {

// The result has at least one piece, the empty one for an empty line, so callers may read f[0]
// unchecked. Empty pieces between two tabs are kept, which holds later fields at their positions.
// The views point into the text of the line and must not outlive it.
std::vector<std::string_view> split(std::string_view line, char sep) {
    std::vector<std::string_view> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find(sep, from);
        // For the last piece "at" is npos; npos - from is still larger than what remains, and
        // substr cuts it to the end of the line.
        out.push_back(line.substr(from, at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

std::optional<ReferenceStatus> parse_status(std::string_view text) {
    if (text == "Implemented") return ReferenceStatus::Implemented;
    if (text == "Partial") return ReferenceStatus::Partial;
    if (text == "WebOnly") return ReferenceStatus::WebOnly;
    return std::nullopt;
}

// The one-word form parse_status reads back. status_text gives WebOnly a longer wording that
// parse_status refuses, so written records must use this one.
std::string_view status_name(ReferenceStatus status) {
    switch (status) {
        case ReferenceStatus::Implemented: return "Implemented";
        case ReferenceStatus::Partial: return "Partial";
        case ReferenceStatus::WebOnly: return "WebOnly";
    }
    return "Implemented";
}

template <class F>
void for_each_line(std::string_view text, F&& f) {
    std::size_t number = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos) end = text.size();
        // Counted before the skip below, so that comments and empty lines keep the numbers in
        // messages equal to those of the text.
        ++number;
        const std::string_view line = text.substr(from, end - from);
        from = end + 1;
        if (line.empty() || line.starts_with("#")) continue;
        if (!f(number, line)) return;
    }
}

}  // namespace

std::string_view status_text(ReferenceStatus status) {
    switch (status) {
        case ReferenceStatus::Implemented: return "Implemented";
        case ReferenceStatus::Partial: return "Partial";
        case ReferenceStatus::WebOnly: return "Web-only — not callable from the `ui` framework";
    }
    return "Implemented";
}

std::expected<std::vector<ComponentReference>, std::string> parse_records(std::string_view text) {
    std::vector<ComponentReference> records;
    std::string error;
    for_each_line(text, [&](std::size_t number, std::string_view line) {
        const std::vector<std::string_view> f = split(line, '\t');
        const std::string_view kind = f[0];
        // Returning false from the line callback stops for_each_line, so the first problem is the
        // one reported.
        auto fail = [&](std::string_view why) {
            error = fmt::format("line {}: {}", number, why);
            return false;
        };
        if (kind == "name") {
            if (f.size() != 2) return fail("name takes one field");
            records.emplace_back().name = std::string(f[1]);
            return true;
        }
        if (records.empty()) return fail("a record starts with its name line");
        // Looked up afresh for each line, because a name line may grow the vector and move its
        // records.
        ComponentReference& r = records.back();
        auto status = [&](std::string_view s) { return parse_status(s); };
        if (kind == "page" || kind == "import" || kind == "module" || kind == "version" || kind == "docs" ||
            kind == "source" || kind == "styles") {
            if (f.size() != 2) return fail(fmt::format("{} takes one field", kind));
            std::string value(f[1]);
            if (kind == "page") r.page = value;
            else if (kind == "import") r.import_line = value;
            else if (kind == "module") r.module = value;
            else if (kind == "version") r.version = value;
            else if (kind == "docs") r.docs_links = value;
            else if (kind == "source") r.source_links = value;
            else r.style_links = value;
        } else if (kind == "compound") {
            for (std::size_t i = 1; i < f.size(); ++i) r.compound_parts.emplace_back(f[i]);
        } else if (kind == "prop") {
            // The counts include the kind itself: 7 pieces are six fields and a derived row, 9
            // give builder and status too. In a derived row the builder stays empty and the
            // Implemented set below only stands in until the headers supply both.
            if (f.size() != 7 && f.size() != 9) return fail("a prop row has six fields, or eight with builder and status");
            PropReference p{std::string(f[1]), std::string(f[2]), std::string(f[3]), std::string(f[4]),
                            std::string(f[5]), std::string(f[6]), {}, ReferenceStatus::Implemented, f.size() == 7};
            if (f.size() == 9) {
                p.builder = std::string(f[7]);
                const auto s = status(f[8]);
                if (!s) return fail(fmt::format("unknown status \"{}\"", f[8]));
                p.status = *s;
            }
            r.props.push_back(std::move(p));
        } else if (kind == "part" || kind == "state" || kind == "style") {
            if (f.size() != 6) return fail(fmt::format("a {} row has five fields", kind));
            const auto s = status(f[5]);
            if (!s) return fail(fmt::format("unknown status \"{}\"", f[5]));
            // The four texts go into each struct by position, so the columns must follow the
            // member order: for a part that is upstream part, slot, description, owner.
            std::string a(f[1]), b(f[2]), c(f[3]), d(f[4]);
            if (kind == "part") r.parts.push_back({a, b, c, d, *s});
            else if (kind == "state") r.states.push_back({a, b, c, d, *s});
            else r.styles.push_back({a, b, c, d, *s});
        } else {
            return fail(fmt::format("unknown line kind \"{}\"", kind));
        }
        return true;
    });
    if (!error.empty()) return std::unexpected(error);
    return records;
}

// Nothing is escaped, so no field may hold a tab or a line break. Each prop is written with
// builder and status, and therefore reads back with derived false even if it was true here.
std::string write_records(const std::vector<ComponentReference>& records) {
    std::string out;
    for (const ComponentReference& r : records) {
        out += fmt::format("name\t{}\npage\t{}\nimport\t{}\nmodule\t{}\nversion\t{}\ndocs\t{}\nsource\t{}\nstyles\t{}\n",
                           r.name, r.page, r.import_line, r.module, r.version, r.docs_links, r.source_links,
                           r.style_links);
        out += "compound";
        // A record without compound parts gives the bare word, which reads back as an empty list.
        for (const std::string& c : r.compound_parts) out += "\t" + c;
        out += "\n";
        for (const PropReference& p : r.props)
            out += fmt::format("prop\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", p.upstream_part, p.prop, p.upstream_type,
                               p.default_value, p.description, p.owner, p.builder, status_name(p.status));
        for (const PartReference& p : r.parts)
            out += fmt::format("part\t{}\t{}\t{}\t{}\t{}\n", p.upstream_part, p.slot, p.description, p.owner,
                               status_name(p.status));
        for (const StateReference& s : r.states)
            out += fmt::format("state\t{}\t{}\t{}\t{}\t{}\n", s.state, s.evidence, s.description, s.implementation,
                               status_name(s.status));
        for (const StyleReference& s : r.styles)
            out += fmt::format("style\t{}\t{}\t{}\t{}\t{}\n", s.target, s.utilities, s.description, s.mapping,
                               status_name(s.status));
    }
    return out;
}

std::expected<std::vector<RecordKeys>, std::string> parse_keys(std::string_view text) {
    std::vector<RecordKeys> keys;
    std::string error;
    for_each_line(text, [&](std::size_t number, std::string_view line) {
        const std::vector<std::string_view> f = split(line, '\t');
        if (f[0] == "record") {
            keys.emplace_back().name = std::string(f.size() > 1 ? f[1] : "");
            return true;
        }
        if (keys.empty()) {
            error = fmt::format("line {}: keys start with a record line", number);
            return false;
        }
        RecordKeys& k = keys.back();
        auto rest = [&] {
            std::vector<std::string> v;
            for (std::size_t i = 1; i < f.size(); ++i) v.emplace_back(f[i]);
            return v;
        };
        // A known kind with the wrong number of fields fails its test and falls through to the
        // error: a links line needs three numbers, a prop line two texts, a style line one.
        if (f[0] == "documentation") k.documentation = rest();
        else if (f[0] == "links" && f.size() == 4) {
            k.docs_links = std::stoi(std::string(f[1]));
            k.source_links = std::stoi(std::string(f[2]));
            k.style_links = std::stoi(std::string(f[3]));
        } else if (f[0] == "compound") k.compound_parts = rest();
        else if (f[0] == "parts") k.part_rows = rest();
        else if (f[0] == "states") k.states = rest();
        else if (f[0] == "prop" && f.size() == 3) k.props.emplace_back(std::string(f[1]), std::string(f[2]));
        else if (f[0] == "style" && f.size() == 2) k.styles.emplace_back(f[1]);
        else {
            error = fmt::format("line {}: unreadable keys line", number);
            return false;
        }
        return true;
    });
    if (!error.empty()) return std::unexpected(error);
    return keys;
}

// For "a + b" the pieces are "a" and "b", giving 2. An empty field is one empty piece and gives 0,
// so it adds nothing to count_source_links.
int count_links(std::string_view field) {
    int count = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = field.find(" + ", from);
        const std::string_view piece = field.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (!piece.empty()) ++count;
        if (at == std::string_view::npos) return count;
        from = at + 3;
    }
}

int count_source_links(const ComponentReference& record) {
    return count_links(record.docs_links) + count_links(record.source_links) + count_links(record.style_links);
}

}  // namespace gallery::reference
