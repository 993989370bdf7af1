#pragma once
// The ids a table under its default id "table" gives its rows, cells and headers, for the table's
// suites.
#include <cstddef>

#include "orvane/components/table.hpp"
#include "orvane/element_id.hpp"

namespace table_ids {

using orvane::element_id::indexed;
using orvane::element_id::scoped;
using K = orvane::TableKeys;

inline const ui::ElementId kBase("table");

inline ui::ElementId row_id(std::size_t i) { return indexed(kBase, "row", i); }
inline ui::ElementId cell_id(std::size_t i, std::size_t c) { return indexed(row_id(i), "cell", c); }
inline ui::ElementId header_id(std::size_t c) { return indexed(kBase, "header", c); }

}  // namespace table_ids
