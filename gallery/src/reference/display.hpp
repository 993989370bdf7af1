#pragma once
// The display form of the pinned reference records: four finished texts per row, translated into this
// library's terms, and the header row that closes a record's styling table. Built once per process, per record shown.

#include <array>
#include <string>
#include <vector>

#include "reference/records.hpp"

namespace gallery::reference {

using ReferenceRow = std::array<std::string, 4>;

struct ReferenceDisplay {
    std::vector<ReferenceRow> props, parts, states, styles;
    ReferenceRow header;
};

[[nodiscard]] ReferenceRow prop_row(const PropReference& prop);
[[nodiscard]] ReferenceRow part_row(const PartReference& part);
[[nodiscard]] ReferenceRow state_row(const StateReference& state);
[[nodiscard]] ReferenceRow style_row(const StyleReference& style);
[[nodiscard]] ReferenceRow reference_header(const ComponentReference& record, int link_count);

[[nodiscard]] ReferenceDisplay reference_display_of(const ComponentReference& record);
// Entry i displays record i.
[[nodiscard]] std::vector<ReferenceDisplay> build_reference_display(const std::vector<ComponentReference>& records);

}  // namespace gallery::reference
