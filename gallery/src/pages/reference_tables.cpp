#include "pages/reference_tables.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "orvane/theme/provider.hpp"
#include "pages/prose.hpp"
#include "pages/scaffold.hpp"
#include "ui/scroll.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {
namespace {

constexpr float RADIUS = 12;
constexpr float CELL_GAP = 12;
constexpr float ROW_PAD_X = 14;
constexpr float HEADING_PAD_Y = 10;
constexpr float BODY_PAD_Y = 11;
// The builder table's columns: width and the right padding of a body cell.
constexpr std::array<float, 4> BUILDER_WIDTHS = {160, 220, 130, 286};
constexpr std::array<float, 4> BUILDER_BODY_PAD_R = {0, 16, 12, 0};
constexpr ColumnTitles BUILDER_TITLES = {"Builder", "Signature", "Default", "Description"};

// A column's share of a table as wide as the page column: its frame, padding and gaps taken off.
constexpr float FULL_SHARE = (PAGE_COLUMN_WIDTH - 2 - 2 * ROW_PAD_X - 3 * CELL_GAP) / 4;

ui::SharedString mono() { return ui::SharedString::from_static(ui::text::MONO_FONT); }

// What every piece of one reference table shares: each column's widest word over all its rows and its
// heading, so that the pieces lay out on the same tracks and no cell breaks a word; and one sideways
// scroll offset, for a table whose words need more than its width. A word counts for no more than a
// column's share of a table across the whole page column: there the four columns stay equal, and a name
// longer than that breaks at its joints, as it always has.
struct TableTracks {
    std::array<float, 4> floors{};
    float row_min_width = 0;  // the floors, the gaps and the row's padding
    ui::ScrollHandle scroll;
};

// Measured once per table: the rows and titles live until the process ends.
struct ReferenceTableTracks {
    std::map<std::tuple<const void*, const void*, const void*>, TableTracks> by_table;
};

void take_floors(TableTracks& t) {
    for (float& f : t.floors) f = std::ceil(f);
    t.row_min_width = t.floors[0] + t.floors[1] + t.floors[2] + t.floors[3] + 3 * CELL_GAP + 2 * ROW_PAD_X;
}

const TableTracks& reference_tracks(const ColumnTitles& titles, std::span<const reference::ReferenceRow> rows,
                                    const reference::ReferenceRow* last_row, ui::App& app) {
    auto& all = app.default_global<ReferenceTableTracks>().by_table;
    const auto key = std::tuple(static_cast<const void*>(rows.data()), static_cast<const void*>(last_row),
                                static_cast<const void*>(titles[0].data()));
    if (const auto it = all.find(key); it != all.end()) return it->second;
    TableTracks t;
    const ui::text::Font heading{ui::SharedString::from_static(ui::text::UI_FONT), ui::FontWeight::semibold()};
    const ui::text::Font prose{ui::SharedString::from_static(ui::text::UI_FONT)};
    const ui::text::Font code{mono()};
    for (std::size_t c = 0; c < 4; ++c) t.floors[c] = prose_min_content_width(titles[c], heading, 12, app);
    const auto widen = [&](const reference::ReferenceRow& row) {
        for (std::size_t c = 0; c < 4; ++c)
            t.floors[c] = std::max(t.floors[c], prose_min_content_width(row[c], c < 2 ? code : prose, 12.5f, app));
    };
    for (const reference::ReferenceRow& row : rows) widen(row);
    if (last_row) widen(*last_row);
    for (float& f : t.floors) f = std::min(f, std::floor(FULL_SHARE));
    take_floors(t);
    return all.emplace(key, std::move(t)).first->second;
}

// The builder table's columns never shrink: only the scroll is shared.
const TableTracks& builder_tracks(std::span<const reference::BuilderEntry> entries, ui::App& app) {
    auto& all = app.default_global<ReferenceTableTracks>().by_table;
    const auto key = std::tuple(static_cast<const void*>(entries.data()), static_cast<const void*>(nullptr),
                                static_cast<const void*>(nullptr));
    if (const auto it = all.find(key); it != all.end()) return it->second;
    TableTracks t;
    t.floors = BUILDER_WIDTHS;
    take_floors(t);
    return all.emplace(key, std::move(t)).first->second;
}

// The frame around piece `piece` of `pieces`: the sides always, the top and its corners on the first,
// the bottom and its corners on the last. A table wider than the frame scrolls sideways, all its
// pieces together.
ui::Div frame(const orvane::ThemeColors& c, std::size_t piece, std::size_t pieces, const TableTracks& tracks) {
    ui::Div f = ui::div()
                    .w_full()
                    .flex()
                    .flex_col()
                    .border_x(1)
                    .border_color(c.border)
                    .overflow_hidden()
                    .overflow_x_scroll()
                    .track_scroll(tracks.scroll);
    if (piece == 0) f.border_t(1).rounded_t(RADIUS);
    if (piece + 1 == pieces) f.border_b(1).rounded_b(RADIUS);
    return f;
}

// The body rows [first, end) that piece `piece` of a table of `count` rows shows.
std::pair<std::size_t, std::size_t> piece_rows(std::size_t count, std::size_t piece) {
    const std::size_t first = std::min(count, piece * TABLE_PIECE_ROWS);
    return {first, std::min(count, first + TABLE_PIECE_ROWS)};
}

ui::Div heading_row(const orvane::ThemeColors& c, const TableTracks& tracks) {
    return ui::div()
        .w_full()
        .min_w(ui::px(tracks.row_min_width))
        .flex()
        .flex_row()
        .px(ui::px(ROW_PAD_X))
        .py(ui::px(HEADING_PAD_Y))
        .gap(ui::px(CELL_GAP))
        .bg(c.surface_secondary)
        .rounded_t(RADIUS)
        .text_size(12)
        .font_weight(ui::FontWeight::semibold());
}

ui::Div& body_row_into(ui::Div& d, const orvane::ThemeColors& c, float min_width) {
    return d.w_full()
        .min_w(ui::px(min_width))
        .flex()
        .flex_row()
        .px(ui::px(ROW_PAD_X))
        .py(ui::px(BODY_PAD_Y))
        .gap(ui::px(CELL_GAP))
        .border_t(1)
        .border_color(c.border)
        .text_size(12.5f)
        .line_height(ui::LineHeight::pixels(20));
}
ui::Div body_row(const orvane::ThemeColors& c, float min_width) {
    ui::Div d;
    body_row_into(d, c, min_width);
    return d;
}

// An equal share of the row, never narrower than the column's widest word, that wraps its text at its
// spaces. Should an identifier still not fit, it breaks inside (at "::", "_", "(", "," or "<" where it
// can), so no text reaches the next column.
ui::Div& share_cell_into(ui::Div& d, float floor) {
    return d.flex_grow(1).flex_shrink(1).flex_basis(ui::relative(0)).min_w(ui::px(floor)).break_code_words();
}
ui::Div share_cell(float floor) {
    ui::Div d;
    share_cell_into(d, floor);
    return d;
}

ui::Div text_cell(ui::Div cell, std::string_view text) { return std::move(cell).child(ui::Text(ui::SharedString(text))); }

// Display-cache rows live until the process ends, so their cells show the text without a copy; code
// in backquotes is drawn as inline code.
ui::Div cached_text_cell(ui::Div cell, std::string_view text, const orvane::ThemeColors& c) {
    return std::move(cell).child(lasting_prose_text(text, c.default_.color));
}

}  // namespace

namespace {

ui::AnyElement table_row(const reference::ReferenceRow& row, const orvane::ThemeColors& c, const TableTracks& tracks) {
    // A page builds every reached row of its tables each frame: each cell is made where the row keeps
    // it and set up there, rather than built apart and moved in through a chain of temporaries.
    ui::AnyElement out = ui::AnyElement::make<ui::Div>();
    ui::Div& r = body_row_into(*out.as<ui::Div>(), c, tracks.row_min_width);
    for (std::size_t i = 0; i < 4; ++i) {
        ui::AnyElement cell = ui::AnyElement::make<ui::Div>();
        ui::Div& d = *cell.as<ui::Div>();
        share_cell_into(d, tracks.floors[i]).text_color(i == 3 ? c.muted : c.foreground);
        if (i < 2) d.font_family(mono());
        d.child(lasting_prose_text(row[i], c.default_.color));
        r.child(std::move(cell));
    }
    return out;
}

ui::AnyElement builder_row(const reference::BuilderEntry& entry, const orvane::ThemeColors& c, const TableTracks& tracks);

}  // namespace

ui::AnyElement reference_table_row(const reference::ReferenceRow& row, const orvane::ThemeColors& c) {
    static const TableTracks no_floors;
    return table_row(row, c, no_floors);
}

std::size_t table_pieces(std::size_t body_rows) {
    return std::max<std::size_t>(1, (body_rows + TABLE_PIECE_ROWS - 1) / TABLE_PIECE_ROWS);
}

ui::AnyElement reference_table(const ColumnTitles& titles, std::span<const reference::ReferenceRow> rows, ui::App& app,
                               const reference::ReferenceRow* last_row, std::size_t piece) {
    const orvane::ThemeColors& c = orvane::ActiveTheme::colors(app);
    const TableTracks& tracks = reference_tracks(titles, rows, last_row, app);
    const std::size_t count = rows.size() + (last_row ? 1 : 0);
    ui::Div table = frame(c, piece, table_pieces(count), tracks);
    if (piece == 0) {
        ui::Div heading = heading_row(c, tracks);
        for (std::size_t i = 0; i < 4; ++i) heading.child(cached_text_cell(share_cell(tracks.floors[i]), titles[i], c));
        table.child(std::move(heading));
    }
    const auto [first, end] = piece_rows(count, piece);
    for (std::size_t i = first; i < end; ++i) table.child(table_row(i < rows.size() ? rows[i] : *last_row, c, tracks));
    return table;
}

ui::AnyElement builder_table_row(const reference::BuilderEntry& entry, const orvane::ThemeColors& c) {
    static const TableTracks fixed = [] {
        TableTracks t;
        t.floors = BUILDER_WIDTHS;
        take_floors(t);
        return t;
    }();
    return builder_row(entry, c, fixed);
}

namespace {

ui::AnyElement builder_row(const reference::BuilderEntry& entry, const orvane::ThemeColors& c, const TableTracks& tracks) {
    auto cell = [&](std::size_t i) {
        ui::Div d = ui::div()
                        .w(ui::px(BUILDER_WIDTHS[i]))
                        .flex_shrink(0)
                        .pr(ui::px(BUILDER_BODY_PAD_R[i]))
                        .break_code_words()
                        .text_color(i == 3 ? c.muted : c.foreground);
        if (i < 3) d.font_family(mono());
        return d;
    };
    // The entries live until the process ends (the derived lists' cache), so the description is shown
    // like a display row's cell.
    const std::string_view description =
        entry.description.empty() ? std::string_view("—") : entry.description;
    return body_row(c, tracks.row_min_width)
        .child(text_cell(cell(0), entry.owner + "::" + entry.name))
        .child(text_cell(cell(1), entry.signature))
        .child(text_cell(cell(2), entry.default_))
        .child(cached_text_cell(cell(3), description, c));
}

}  // namespace

ui::AnyElement builder_table(std::span<const reference::BuilderEntry> entries, ui::App& app, std::size_t piece) {
    const orvane::ThemeColors& c = orvane::ActiveTheme::colors(app);
    const TableTracks& tracks = builder_tracks(entries, app);
    ui::Div table = frame(c, piece, table_pieces(entries.size()), tracks);
    if (piece == 0) {
        ui::Div heading = heading_row(c, tracks);
        for (std::size_t i = 0; i < 4; ++i)
            heading.child(text_cell(ui::div().w(ui::px(BUILDER_WIDTHS[i])).flex_shrink(0), BUILDER_TITLES[i]));
        table.child(std::move(heading));
    }
    const auto [first, end] = piece_rows(entries.size(), piece);
    for (std::size_t i = first; i < end; ++i) table.child(builder_row(entries[i], c, tracks));
    return table;
}

ui::AnyElement reference_note(std::string_view text, ui::App& app) {
    const orvane::ThemeColors& c = orvane::ActiveTheme::colors(app);
    return ui::div()
        .w_full()
        .px(ui::px(16))
        .py(ui::px(14))
        .rounded(RADIUS)
        .border(1)
        .border_color(c.border)
        .child(ui::div().text_size(13).text_color(c.muted).child(prose_text(text, app)));
}

}  // namespace gallery::pages
