#include "pages/reference_tables.hpp"

#include <algorithm>

#include "orvane/theme/provider.hpp"
#include "pages/prose.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {
namespace {

constexpr float RADIUS = 12;
constexpr float CELL_GAP = 12;
constexpr float ROW_PAD_X = 14;
constexpr float HEADING_PAD_Y = 10;
constexpr float BODY_PAD_Y = 11;
// The builder table's columns: width and the right padding of a body cell's text.
constexpr std::array<float, 4> BUILDER_WIDTHS = {160, 220, 130, 286};
constexpr std::array<float, 4> BUILDER_BODY_PAD_R = {0, 16, 12, 0};
constexpr ColumnTitles BUILDER_TITLES = {"Builder", "Signature", "Default", "Description"};

ui::SharedString mono() { return ui::SharedString::from_static(ui::text::MONO_FONT); }

// The frame around piece `piece` of `pieces`: the sides always, the top and its corners on the first,
// the bottom and its corners on the last.
ui::Div frame(const orvane::ThemeColors& c, std::size_t piece, std::size_t pieces) {
    ui::Div f = ui::div().w_full().flex().flex_col().border_x(1).border_color(c.border).overflow_hidden();
    if (piece == 0) f.border_t(1).rounded_t(RADIUS);
    if (piece + 1 == pieces) f.border_b(1).rounded_b(RADIUS);
    return f;
}

// The body rows [first, end) that piece `piece` of a table of `count` rows shows.
std::pair<std::size_t, std::size_t> piece_rows(std::size_t count, std::size_t piece) {
    const std::size_t first = std::min(count, piece * TABLE_PIECE_ROWS);
    return {first, std::min(count, first + TABLE_PIECE_ROWS)};
}

ui::Div heading_row(const orvane::ThemeColors& c) {
    return ui::div()
        .w_full()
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

ui::Div& body_row_into(ui::Div& d, const orvane::ThemeColors& c) {
    return d.w_full()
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
ui::Div body_row(const orvane::ThemeColors& c) {
    ui::Div d;
    body_row_into(d, c);
    return d;
}

// An equal share of the row, whatever the texts, so the pieces of a table line up and the whole table
// stays inside its frame: its text wraps at its spaces, and a name longer than its line breaks inside
// (at "::", "_", "(", "," or "<" where it can), so no text reaches the next column.
ui::Div& share_cell_into(ui::Div& d) {
    return d.flex_grow(1).flex_shrink(1).flex_basis(ui::relative(0)).min_w(ui::px(0)).break_code_words();
}
ui::Div share_cell() {
    ui::Div d;
    share_cell_into(d);
    return d;
}

ui::Div text_cell(ui::Div cell, std::string_view text) { return std::move(cell).child(ui::Text(ui::SharedString(text))); }

// Display-cache rows live until the process ends, so their cells show the text without a copy; code
// in backquotes is drawn as inline code.
ui::Div cached_text_cell(ui::Div cell, std::string_view text, const orvane::ThemeColors& c) {
    return std::move(cell).child(lasting_prose_text(text, c.default_.color));
}

ui::AnyElement table_row(const reference::ReferenceRow& row, const orvane::ThemeColors& c) {
    // A page builds every reached row of its tables each frame: each cell is made where the row keeps
    // it and set up there, rather than built apart and moved in through a chain of temporaries.
    ui::AnyElement out = ui::AnyElement::make<ui::Div>();
    ui::Div& r = body_row_into(*out.as<ui::Div>(), c);
    for (std::size_t i = 0; i < 4; ++i) {
        ui::AnyElement cell = ui::AnyElement::make<ui::Div>();
        ui::Div& d = *cell.as<ui::Div>();
        share_cell_into(d).text_color(i == 3 ? c.muted : c.foreground);
        if (i < 2) d.font_family(mono());
        d.child(lasting_prose_text(row[i], c.default_.color));
        r.child(std::move(cell));
    }
    return out;
}

// A column of the builder table: its listed width, all four shrinking alike in a frame narrower than
// the 860 px they need, so the table stays inside it. The body's right padding sits inside, so a
// heading and the cells under it shrink by the same share.
ui::Div builder_cell(std::size_t column) {
    return ui::div().w(ui::px(BUILDER_WIDTHS[column])).flex_shrink(1).min_w(ui::px(0));
}

ui::AnyElement builder_row(const reference::BuilderEntry& entry, const orvane::ThemeColors& c) {
    auto cell = [&](std::size_t i) {
        ui::Div d = builder_cell(i).break_code_words().text_color(i == 3 ? c.muted : c.foreground);
        if (i < 3) d.font_family(mono());
        return d;
    };
    // The signature and the default keep their gap before the next column inside their cells.
    const auto padded = [](std::size_t i, std::string_view text) {
        return text_cell(ui::div().pr(ui::px(BUILDER_BODY_PAD_R[i])), text);
    };
    // The entries live until the process ends (the derived lists' cache), so the description is shown
    // like a display row's cell.
    const std::string_view description =
        entry.description.empty() ? std::string_view("—") : entry.description;
    return body_row(c)
        .child(text_cell(cell(0), entry.owner + "::" + entry.name))
        .child(cell(1).child(padded(1, entry.signature)))
        .child(cell(2).child(padded(2, entry.default_)))
        .child(cached_text_cell(cell(3), description, c));
}

}  // namespace

ui::AnyElement reference_table_row(const reference::ReferenceRow& row, const orvane::ThemeColors& c) {
    return table_row(row, c);
}

std::size_t table_pieces(std::size_t body_rows) {
    return std::max<std::size_t>(1, (body_rows + TABLE_PIECE_ROWS - 1) / TABLE_PIECE_ROWS);
}

ui::AnyElement reference_table(const ColumnTitles& titles, std::span<const reference::ReferenceRow> rows, ui::App& app,
                               const reference::ReferenceRow* last_row, std::size_t piece) {
    const orvane::ThemeColors& c = orvane::ActiveTheme::colors(app);
    const std::size_t count = rows.size() + (last_row ? 1 : 0);
    ui::Div table = frame(c, piece, table_pieces(count));
    if (piece == 0) {
        ui::Div heading = heading_row(c);
        for (std::size_t i = 0; i < 4; ++i) heading.child(cached_text_cell(share_cell(), titles[i], c));
        table.child(std::move(heading));
    }
    const auto [first, end] = piece_rows(count, piece);
    for (std::size_t i = first; i < end; ++i)
        table.child(table_row(i < rows.size() ? rows[i] : *last_row, c));
    return table;
}

ui::AnyElement builder_table_row(const reference::BuilderEntry& entry, const orvane::ThemeColors& c) {
    return builder_row(entry, c);
}

ui::AnyElement builder_table(std::span<const reference::BuilderEntry> entries, ui::App& app, std::size_t piece) {
    const orvane::ThemeColors& c = orvane::ActiveTheme::colors(app);
    ui::Div table = frame(c, piece, table_pieces(entries.size()));
    if (piece == 0) {
        ui::Div heading = heading_row(c);
        for (std::size_t i = 0; i < 4; ++i) heading.child(text_cell(builder_cell(i), BUILDER_TITLES[i]));
        table.child(std::move(heading));
    }
    const auto [first, end] = piece_rows(entries.size(), piece);
    for (std::size_t i = first; i < end; ++i) table.child(builder_row(entries[i], c));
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
