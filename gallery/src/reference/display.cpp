#include "reference/display.hpp"

#include <fmt/format.h>

#include <map>

#include "reference/translate.hpp"

namespace gallery::reference {
namespace {

// Each piece of a list joined by " / " (empty pieces kept), mapped, and joined again.
template <class F>
std::string each_piece(std::string_view list, F map) {
    std::string out;
    std::size_t from = 0;
    for (bool first = true;; first = false) {
        const std::size_t at = list.find(" / ", from);
        if (!first) out += " / ";
        out += map(list.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 3;
    }
}

std::string native_props(std::string_view owner, std::string_view props) {
    return std::string(owner) + "::" + each_piece(props, native_prop_name);
}

// The words of an upstream part after those it shares with the start of its owner's name: under
// owner Disclosure, "Disclosure.Trigger" is the trigger; under ToastViewport, "Toast.Provider" the
// provider. Nothing when the part is the owner's own.
std::string part_beside(std::string_view owner, std::string_view part) {
    const std::string owner_words = humanize_identifier(owner) + ' ';
    std::string words = humanize_identifier(part);
    std::size_t shared = 0;
    for (std::size_t at = words.find(' '); at != std::string::npos; at = words.find(' ', at + 1)) {
        if (!owner_words.starts_with(std::string_view(words).substr(0, at + 1))) break;
        shared = at + 1;
    }
    if ((words + ' ') == owner_words) return {};
    return words.substr(shared);
}

// Props of different upstream parts often share one native name ("className" under most parts): a row
// of a shared name whose part is not its owner's own says which part it belongs to, so a reader can
// tell the builders apart.
void name_the_parts_of_shared_names(std::vector<ReferenceRow>& rows,
                                    const std::vector<PropReference>& props) {
    std::map<std::string, int, std::less<>> uses;
    for (const ReferenceRow& row : rows) ++uses[row[0]];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string_view owner = props[i].owner;
        const std::string part = each_piece(
            props[i].upstream_part, [owner](std::string_view piece) { return part_beside(owner, piece); });
        if (uses.find(rows[i][0])->second > 1 && !part.empty()) rows[i][0] += " · " + part;
    }
}

}  // namespace

ReferenceRow prop_row(const PropReference& prop) {
    const std::string status(status_text(prop.status));
    // A prop without a default reads "none", not a dash beside the dash before the description.
    std::string default_value = translate_reference_text(prop.default_value);
    if (default_value.empty() || default_value == "—") default_value = "none";
    return {
        native_props(prop.owner, prop.prop), translate_type(prop.upstream_type),
        prop.status == ReferenceStatus::WebOnly ? status : translate_phrases(prop.builder) + " · " + status,
        "Default: " + default_value + " — " + translate_reference_text(prop.description)};
}

ReferenceRow part_row(const PartReference& part) {
    return {part.owner + " · " + humanize_identifier(part.upstream_part), humanize_identifier(part.slot),
            std::string(status_text(part.status)), translate_reference_text(part.description)};
}

ReferenceRow state_row(const StateReference& state) {
    return {state.state, translate_reference_text(state.evidence),
            translate_phrases(state.implementation) + " · " + std::string(status_text(state.status)),
            translate_reference_text(state.description)};
}

ReferenceRow style_row(const StyleReference& style) {
    // A target without utilities is shown alone, not followed by a dash beside a dash.
    std::string target = translate_style_target(style.target);
    const std::string utilities = translate_reference_text(style.utilities);
    if (!utilities.empty() && utilities != "—") target += " — " + utilities;
    return {std::move(target), translate_phrases(style.mapping), std::string(status_text(style.status)),
            translate_reference_text(style.description)};
}

ReferenceRow reference_header(const ComponentReference& record, int link_count) {
    const std::size_t parts = record.compound_parts.size();
    return {"Pinned contract", "Velora v" + record.version, fmt::format("{} pinned source links", link_count),
            fmt::format("{} · source module {} · {} required compound {} · pinned upstream: {} · {} · {}", record.name,
                        record.module, parts, parts == 1 ? "part" : "parts", record.docs_links, record.source_links,
                        record.style_links)};
}

ReferenceDisplay reference_display_of(const ComponentReference& r) {
    ReferenceDisplay d;
    for (const PropReference& p : r.props) d.props.push_back(prop_row(p));
    name_the_parts_of_shared_names(d.props, r.props);
    for (const PartReference& p : r.parts) d.parts.push_back(part_row(p));
    for (const StateReference& s : r.states) d.states.push_back(state_row(s));
    for (const StyleReference& s : r.styles) d.styles.push_back(style_row(s));
    d.header = reference_header(r, count_source_links(r));
    return d;
}

std::vector<ReferenceDisplay> build_reference_display(const std::vector<ComponentReference>& records) {
    std::vector<ReferenceDisplay> display;
    display.reserve(records.size());
    for (const ComponentReference& r : records) display.push_back(reference_display_of(r));
    return display;
}

}  // namespace gallery::reference
