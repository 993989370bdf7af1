#pragma once
// The table's small values, apart from the table so that code which keeps a sort or a selected cell
// (a page's demo state) need not see the whole component: the sort direction and descriptor, and a
// cell named by its row's key and its column's index in the caller's order.

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <optional>
#include <utility>

#include "orvane/enum.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

ORVANE_ENUM_EXT(SortDirection, (Ascending, Descending),
                [[nodiscard]] constexpr SortDirection flipped() const noexcept {
                    return value_ == Ascending ? Descending : Ascending;
                });

// Which column is sorted (by its header label), and which way.
struct SortDescriptor {
    ui::SharedString column;
    SortDirection direction = SortDirection::Ascending;

    SortDescriptor(ui::SharedString column_key, SortDirection dir) : column(std::move(column_key)), direction(dir) {}
    // What a press on `column` asks for: the same column flips, any other starts ascending.
    [[nodiscard]] static SortDescriptor next(const std::optional<SortDescriptor>& current,
                                             const ui::SharedString& column);
    friend bool operator==(const SortDescriptor&, const SortDescriptor&) = default;
};
std::ostream& operator<<(std::ostream& out, const SortDescriptor& sort);

// One cell: the row's key and the column's index in the caller's column order.
struct TableCell {
    ui::SharedString row;
    std::size_t column = 0;
    TableCell(ui::SharedString row_key, std::size_t column_index) : row(std::move(row_key)), column(column_index) {}
    friend bool operator==(const TableCell&, const TableCell&) = default;
};
std::ostream& operator<<(std::ostream& out, const TableCell& cell);

}  // namespace orvane

template <>
struct std::hash<orvane::TableCell> {
    std::size_t operator()(const orvane::TableCell& cell) const noexcept {
        return std::hash<ui::SharedString>{}(cell.row) * 31 + std::hash<std::size_t>{}(cell.column);
    }
};
