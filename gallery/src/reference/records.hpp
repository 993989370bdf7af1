#pragma once
// The pinned reference records: one per documented component, each the upstream contract (props,
// anatomy, states, styling targets) beside the native owner, builder or mechanism that stands for
// every entry. Records are data files, one per component (`gallery/reference/records/*.tsv`); the
// build reads them with the component headers and the catalogue, checks them and writes one resolved
// file that the gallery embeds and reads back here.
//
// A record file holds tab-separated lines:
//   name / page / module / version / docs / source / styles / compound   one line each
//   prop   upstream part, prop, type, default, description, owner[, builder, status]
//   part   upstream part, slot, description, owner, status
//   state  name, evidence, description, implementation, status
//   style  target, utilities, description, mapping, status
// A prop row without builder and status takes both from the owner's builder of the prop's native
// name. Lines starting with "#" and empty lines are skipped.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace gallery::reference {

enum class ReferenceStatus : std::uint8_t { Implemented, Partial, WebOnly };

// The status as the tables show it.
[[nodiscard]] std::string_view status_text(ReferenceStatus status);

struct PropReference {
    std::string upstream_part, prop, upstream_type, default_value, description, owner, builder;
    ReferenceStatus status = ReferenceStatus::Implemented;
    bool derived = false;  // builder and status come from the headers
};

struct PartReference {
    std::string upstream_part, slot, description, owner;
    ReferenceStatus status = ReferenceStatus::Implemented;
};

struct StateReference {
    std::string state, evidence, description, implementation;
    ReferenceStatus status = ReferenceStatus::Implemented;
};

struct StyleReference {
    std::string target, utilities, description, mapping;
    ReferenceStatus status = ReferenceStatus::Implemented;
};

struct ComponentReference {
    std::string name;
    std::string page;         // the catalogue page whose import line the record carries
    std::string import_line;  // filled from the catalogue by the build
    std::string module;
    std::string version;
    std::string docs_links, source_links, style_links;
    std::vector<std::string> compound_parts;
    std::vector<PropReference> props;
    std::vector<PartReference> parts;
    std::vector<StateReference> states;
    std::vector<StyleReference> styles;
};

// Reads the records of one text in order; an error names the line.
[[nodiscard]] std::expected<std::vector<ComponentReference>, std::string> parse_records(std::string_view text);

// The text `parse_records` reads back, with every field written out.
[[nodiscard]] std::string write_records(const std::vector<ComponentReference>& records);

// The keys a record must carry (the record table's fixed contents).
struct RecordKeys {
    std::string name;
    std::vector<std::string> documentation;  // one "(category)/file" per documentation link
    int docs_links = 0, source_links = 0, style_links = 0;
    std::vector<std::string> compound_parts;
    std::vector<std::string> part_rows;  // the upstream part of each parts row, in row order
    std::vector<std::string> states;
    std::vector<std::pair<std::string, std::string>> props;  // (upstream part, prop) of each props row
    std::vector<std::string> styles;                         // the target of each styles row
};

[[nodiscard]] std::expected<std::vector<RecordKeys>, std::string> parse_keys(std::string_view text);

// The number of links of one link field: its pieces between " + " that are not empty.
[[nodiscard]] int count_links(std::string_view field);
[[nodiscard]] int count_source_links(const ComponentReference& record);

}  // namespace gallery::reference
