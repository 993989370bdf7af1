#pragma once
// The elements of a component page's API reference: a four-column table with equal-share columns,
// the builder table with fixed columns, and the note panel that stands in for an empty table. Plain,
// non-interactive elements built each frame from texts and the active theme's colours. Every table
// stays inside its frame: in a frame narrower than the page column its columns shrink and its texts
// wrap, nothing is cut off at the frame's edge.

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "reference/builder_scan.hpp"
#include "reference/display.hpp"
#include "ui/element.hpp"

namespace orvane {
struct ThemeColors;
}

namespace gallery::pages {

using ColumnTitles = std::array<std::string_view, 4>;

// A table is built in pieces of this many body rows, each a row of the page's list, so a long one is
// built only where it is seen. Stacked without a gap, the pieces draw the whole table: the first has
// the heading and the top of the frame, the last its bottom.
inline constexpr std::size_t TABLE_PIECE_ROWS = 6;
// The pieces of a table of `body_rows` rows (one at least).
[[nodiscard]] std::size_t table_pieces(std::size_t body_rows);

// Piece `piece` of the table. Rows (and titles) from the reference display cache, which lives until
// the process ends: the cells show their text without copying it. `last_row`, when given, follows
// `rows`.
[[nodiscard]] ui::AnyElement reference_table(const ColumnTitles& titles,
                                             std::span<const reference::ReferenceRow> rows, ui::App& app,
                                             const reference::ReferenceRow* last_row = nullptr, std::size_t piece = 0);
[[nodiscard]] ui::AnyElement builder_table(std::span<const reference::BuilderEntry> entries, ui::App& app,
                                           std::size_t piece = 0);
[[nodiscard]] ui::AnyElement reference_note(std::string_view text, ui::App& app);

// A row of the reference display cache (shown without copying, as above).
[[nodiscard]] ui::AnyElement reference_table_row(const reference::ReferenceRow& row, const orvane::ThemeColors& colors);
[[nodiscard]] ui::AnyElement builder_table_row(const reference::BuilderEntry& entry, const orvane::ThemeColors& colors);

}  // namespace gallery::pages
