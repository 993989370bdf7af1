/*
 * Finds the reference sections for an import line. reference_sections looks for a pinned record
 * with that line and builds its sections from the record's display rows; without one it scans the
 * module's embedded source for builders. Either way a section holds a callback that draws its
 * table later, piece by piece. The callbacks refer to rows kept in function-local statics that are
 * filled on first use and never emptied, so those entries must not be moved or dropped while the
 * process runs.
 */
#include "pages/reference.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "control/globals.hpp"
#include "pages/reference_tables.hpp"
#include "orvane/invariant.hpp"

// Laid down by the build (gallery_sources.S): the module texts, and the checked records.
extern "C" {
// Each string is a pair of pointers, the end one past the last byte, so lengths come from
// subtraction and not from a terminator. The order and size of the fields must match what the
// build lays down.
struct GallerySourceEntry {
    const char* name;
    const char* name_end;
    const char* text;
    const char* text_end;
};
extern const GallerySourceEntry gallery_component_sources[];
extern const std::uint64_t gallery_component_source_count;
extern const char gallery_reference_records[];
extern const char gallery_reference_records_end[];
}

namespace gallery::pages {
namespace {

using reference::BuilderEntry;

constexpr std::string_view API = "API Reference";
constexpr std::string_view PARTS = "Parts & Slots";
constexpr std::string_view STATES = "States";
constexpr std::string_view STYLING = "Styling Reference";
constexpr std::string_view COMPOSITION = "Element Composition & Callbacks";

constexpr std::string_view NO_STATES = "v3 documents no interactive states for this component.";
constexpr std::string_view NO_APPEARANCE =
    "This component has no component-specific appearance builders; it follows the active theme tokens.";
constexpr std::string_view NO_COMPOSITION =
    "This component has no slot or callback builders; its rendered structure is fixed.";

// Lists the titles of both kinds of page. A section with a new title must be added here too, or a
// filter that names only that title gets no reference sections at all.
bool any_reference_title_wanted(ui::App& app) {
    const control::SectionFilter& filter = control::section_filter(app);
    for (std::string_view title : {STYLING, API, COMPOSITION, PARTS, STATES}) {
        if (filter.matches(title)) return true;
    }
    return false;
}

std::vector<ReferenceSection> pinned_sections(std::size_t index) {
    // Capturing d by reference binds the callbacks to the display object itself, not to this local
    // name, so they stay valid after the function returns.
    const reference::ReferenceDisplay& d = reference_display(index);  // lives until the process ends
    std::vector<ReferenceSection> out;
    out.push_back({API, table_pieces(d.props.size()), [&d](ui::App& app, std::size_t piece) {
                       return reference_table({"C++ owner / prop", "Value type (translated)", "Builder / status",
                                               "Default / behavior"},
                                              d.props, app, nullptr, piece);
                   }});
    out.push_back({PARTS, table_pieces(d.parts.size()), [&d](ui::App& app, std::size_t piece) {
                       return reference_table({"C++ owner / part", "v3 slot (translated)", "Status", "Description"},
                                              d.parts, app, nullptr, piece);
                   }});
    // With no states the callback draws a note and ignores the piece number.
    out.push_back({STATES, table_pieces(d.states.size()), [&d](ui::App& app, std::size_t piece) {
                       return d.states.empty() ? reference_note(NO_STATES, app)
                                               : reference_table({"State", "v3 evidence (translated)",
                                                                  "C++ implementation", "Description"},
                                                                 d.states, app, nullptr, piece);
                   }});
    // The header row passed to the table counts towards its length, hence the 1 added to the
    // number of styles; the other tables pass no such row.
    out.push_back({STYLING, table_pieces(d.styles.size() + 1), [&d](ui::App& app, std::size_t piece) {
                       return reference_table({"v3 styling target (pinned)", "C++ implementation", "Status", "Behavior"},
                                              d.styles, app, &d.header, piece);
                   }});
    return out;
}

template <class Keep>
std::vector<BuilderEntry> filtered(const std::vector<BuilderEntry>& entries, Keep keep) {
    std::vector<BuilderEntry> out;
    for (const BuilderEntry& e : entries) {
        if (keep(e)) out.push_back(e);
    }
    return out;
}

}  // namespace

// The view points into the embedded data, so it outlives every caller, and its address is the same
// on each call. derived_builder_entries uses that address as part of its key.
std::optional<std::string_view> component_source(std::string_view module) {
    for (std::uint64_t i = 0; i < gallery_component_source_count; ++i) {
        const GallerySourceEntry& e = gallery_component_sources[i];
        const std::string_view name(e.name, static_cast<std::size_t>(e.name_end - e.name));
        if (name == module) return std::string_view(e.text, static_cast<std::size_t>(e.text_end - e.text));
    }
    return std::nullopt;
}

namespace {

std::string_view embedded_records() {
    return {gallery_reference_records,
            static_cast<std::size_t>(gallery_reference_records_end - gallery_reference_records)};
}

// One record's lines in the embedded text, and the import line it carries.
struct RecordText {
    // Empty until an import line is met after the record's name line.
    std::string_view import_line;
    std::string_view text;
};

// Where each record lies, found by looking only at the lines that start a record or name its import:
// a page reads its own record, so the others are never parsed (all of them together are about a
// megabyte of strings).
const std::vector<RecordText>& record_texts() {
    static const std::vector<RecordText> texts = [] {
        constexpr std::string_view name_key = "name\t", import_key = "import\t";
        const std::string_view all = embedded_records();
        std::vector<RecordText> out;
        std::size_t from = 0;
        while (from < all.size()) {
            std::size_t end = all.find('\n', from);
            // The end includes the newline, so the next line starts right there; a last line
            // without one ends with the data.
            end = end == std::string_view::npos ? all.size() : end + 1;
            const std::string_view line = all.substr(from, end - from);
            // For now the record's text runs to the end of all the data, as its own end is known
            // only once the next record is found.
            if (line.starts_with(name_key)) out.push_back({{}, all.substr(from)});
            // An import line before the first name line belongs to no record and is passed over.
            if (line.starts_with(import_key) && !out.empty()) {
                out.back().import_line = line.substr(import_key.size());
                // The newline must go, because reference_sections compares the whole import line
                // for equality.
                if (out.back().import_line.ends_with('\n')) out.back().import_line.remove_suffix(1);
            }
            from = end;
        }
        // Every text is still a suffix of the same data, so the difference of two sizes is the
        // length of the earlier record. With 100 bytes and records at 0, 40 and 70, the sizes 100,
        // 60 and 30 become 40, 30 and 30. The loop must run forwards, since each step needs the
        // next text uncut.
        for (std::size_t i = 0; i + 1 < out.size(); ++i) {
            out[i].text = out[i].text.substr(0, out[i].text.size() - out[i + 1].text.size());
        }
        return out;
    }();
    return texts;
}

// Record `index`, parsed the first time it is asked for.
const reference::ComponentReference& component_record(std::size_t index) {
    const auto& texts = record_texts();
    ORVANE_INVARIANT(index < texts.size(), "registered reference metadata has a display cache entry");
    // Sized once from the record count and never resized. An empty slot means the record has not
    // been parsed yet.
    static std::vector<std::unique_ptr<const reference::ComponentReference>> cache(texts.size());
    if (!cache[index]) {
        auto parsed = reference::parse_records(texts[index].text);
        // The slice runs from one name line to the next, so it must parse to exactly one record;
        // anything else breaks the invariant.
        ORVANE_INVARIANT(parsed.has_value() && parsed->size() == 1, "the embedded reference records read back");
        cache[index] = std::make_unique<const reference::ComponentReference>(std::move(parsed->front()));
    }
    return *cache[index];
}

// Kept apart from the display cache so that asking whether a display was built does not itself
// create the cache.
bool& cache_built_flag() {
    static bool built = false;
    return built;
}

}  // namespace

// Parses all the records at once into a list of its own, separate from the records
// component_record keeps. Showing a page does not go through here.
const std::vector<reference::ComponentReference>& component_references() {
    static const std::vector<reference::ComponentReference> records = [] {
        auto parsed = reference::parse_records(embedded_records());
        ORVANE_INVARIANT(parsed.has_value(), "the embedded reference records read back");
        return std::move(*parsed);
    }();
    return records;
}

const reference::ReferenceDisplay& reference_display(std::size_t index) {
    // Fetched first because component_record checks the index, which is used on the cache below
    // without another check.
    const reference::ComponentReference& record = component_record(index);
    static std::vector<std::unique_ptr<const reference::ReferenceDisplay>> cache(record_texts().size());
    if (!cache[index]) {
        cache_built_flag() = true;
        cache[index] = std::make_unique<const reference::ReferenceDisplay>(reference::reference_display_of(record));
    }
    return *cache[index];
}

bool reference_display_cache_built() { return cache_built_flag(); }

const std::vector<BuilderEntry>& derived_builder_entries(std::string_view import_line,
                                                         const std::vector<DemoSection>& sections) {
    // Returned by reference when the import line names no module or the module has no embedded
    // text, so a caller sees an empty list in both cases.
    static const std::vector<BuilderEntry> none;
    // Keyed by the module text's address and the documented names: the text never changes at run time.
    static std::map<std::pair<const char*, std::vector<std::string>>, std::vector<BuilderEntry>> cache;
    const auto module = reference::source_module_for_import(import_line);
    if (!module) return none;
    const auto text = component_source(*module);
    if (!text) return none;
    std::vector<std::string_view> snippets;
    snippets.reserve(sections.size());
    for (const DemoSection& s : sections) snippets.push_back(s.code);
    // The names are gathered on every call because they are part of the key; only the scan of the
    // source text is saved by a hit. Two pages of one module that document different types get
    // separate lists.
    std::vector<std::string> names = reference::documented_type_names(import_line, snippets);
    auto key = std::pair{text->data(), std::move(names)};
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, reference::source_builder_entries(*text, key.second)).first;
    return it->second;
}

std::vector<ReferenceSection> derived_reference_sections(std::string_view import_line,
                                                         const std::vector<DemoSection>& sections) {
    // The cache keeps its entries until the process ends.
    const std::vector<BuilderEntry>& entries = derived_builder_entries(import_line, sections);
    // Without any builder the page gets no sections, not even the notes. The notes appear only
    // when there are builders but none of that kind.
    if (entries.empty()) return {};
    // Like the entries, the filtered lists live until the process ends.
    using Kinds = std::pair<std::vector<BuilderEntry>, std::vector<BuilderEntry>>;  // appearance, composition
    static std::map<const std::vector<BuilderEntry>*, Kinds> kinds;
    // One lookup both finds the entry and makes an empty one, which is filled only when it is new.
    auto [it, added] = kinds.try_emplace(&entries);
    if (added) {
        it->second = {filtered(entries, reference::is_appearance_builder),
                      filtered(entries, reference::is_composition_builder)};
    }
    const auto& [appearance, composition] = it->second;
    // The list is captured by reference and must therefore be one of the cached ones, never a
    // temporary. The note is a view of a literal.
    const auto table_or_note = [](const std::vector<BuilderEntry>& list, std::string_view note) {
        return [&list, note](ui::App& app, std::size_t piece) {
            return list.empty() ? reference_note(note, app) : builder_table(list, app, piece);
        };
    };
    std::vector<ReferenceSection> out;
    out.push_back({STYLING, table_pieces(appearance.size()), table_or_note(appearance, NO_APPEARANCE)});
    // Shows all the builders, including those the other two sections pick out. The list is known
    // not to be empty here, so the empty note is never drawn.
    out.push_back({API, table_pieces(entries.size()), table_or_note(entries, {})});
    out.push_back({COMPOSITION, table_pieces(composition.size()), table_or_note(composition, NO_COMPOSITION)});
    return out;
}

ui::AnyElement ReferenceSection::body(ui::App& app) const {
    // A single piece is returned as it is, without a column around it.
    if (pieces == 1) return piece(app, 0);
    ui::Div column = ui::div().w_full().flex().flex_col();
    for (std::size_t i = 0; i < pieces; ++i) column.child(piece(app, i));
    return column;
}

std::vector<ReferenceSection> reference_sections(std::string_view import_line, const std::vector<DemoSection>& sections,
                                                 ui::App& app) {
    // Asked before anything else, so a filter that wants none of the titles costs no scan of the
    // records and no parsing.
    if (!any_reference_title_wanted(app)) return {};
    const auto& records = record_texts();
    for (std::size_t i = 0; i < records.size(); ++i) {
        // The position in record_texts is also the index that reference_display and
        // component_record take, so all three must keep the same order. The first record with this
        // import line wins.
        if (records[i].import_line == import_line) return pinned_sections(i);
    }
    return derived_reference_sections(import_line, sections);
}

}  // namespace gallery::pages
