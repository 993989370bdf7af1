/*
 * Draws a modal search panel over a list of commands: typed text narrows the list, arrow keys or
 * the pointer move a highlight, and Enter or a click selects. While the panel is shown, each
 * render turns the query into command indexes, those into display rows, the rows into stops the
 * highlight may rest on, and the stops into a cursor. Two kinds of index run through the code,
 * positions in the command vector and positions in the row list, and an item row's `index` leads
 * from the second to the first. The highlight is stored as a command id in window state, so it
 * survives reordering between frames. The listeners share an immutable snapshot of the frame's
 * rows and stops but read the highlight live, and pointer and keyboard both end in
 * `SelectContext::select`.
 */
#include "orvane/components/command_palette.hpp"

#include "foundation/builder_setter.hpp"

#include <algorithm>
#include <limits>
#include <new>
#include <span>
#include <unordered_map>
#include <vector>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/utf8.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ commands

ORVANE_BUILDER_SETTER_PAIR(CommandItem, group, ui::SharedString, group)
ORVANE_BUILDER_SETTER(CommandItem, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(CommandItem, icon, ui::SharedString, icon)
ORVANE_BUILDER_SETTER(CommandItem, is_disabled, bool, is_disabled)

std::string CommandItem::search_text() const {
    // One field per line, because `matches_words` tests a word against one line at a time. Label
    // "Open File", keyword "load" and group "File" give "Open File\nload\nFile"; without the
    // breaks, a query of "eload" would match across the label and the keyword.
    std::string text(f_.label);
    for (const ui::SharedString& word : f_.keywords) (text += '\n') += word;
    if (f_.group) (text += '\n') += *f_.group;
    return text;
}

// Command+K on macOS and Control+K elsewhere. Alt or Shift rules the chord out, and so does
// holding Control and the platform key together, which would otherwise pass on either system.
bool is_command_palette_shortcut(const ui::Keystroke& keystroke, const ui::App& app) {
    const ui::Modifiers& m = keystroke.modifiers;
    const bool secondary = app.is_macos() ? m.platform : m.control;
    return keystroke.key == "k" && secondary && !m.alt && !m.shift && !(m.control && m.platform);
}

// ------------------------------------------------------------------------------------------ matching

namespace command_palette {

namespace {

// Calls `fn` with each word of `query` split at runs of white space.
template <class F>
bool all_words(std::string_view query, F&& fn) {
    // `start` is the byte offset of the word being read, or npos between words. The query " ab  c"
    // yields "ab" and then "c".
    std::size_t start = std::string_view::npos;
    // The bound includes `query.size()`: a zero decoded length counts as a space, so the pass at
    // the end of the text hands over a last word that has no space after it.
    for (std::size_t i = 0; i <= query.size();) {
        const ui::text::Decoded d = ui::text::decode_utf8(query, i);
        const bool space = d.length == 0 || ui::text::is_white_space(d.ch);
        if (space && start != std::string_view::npos) {
            // The first word refused ends the walk. A query without words never calls `fn` and
            // returns true.
            if (!fn(query.substr(start, i - start))) return false;
            start = std::string_view::npos;
        } else if (!space && start == std::string_view::npos) {
            start = i;
        }
        if (d.length == 0) break;
        i += d.length;
    }
    return true;
}

}  // namespace

// A query of nothing but white space counts as no query, so `palette_matches` lists every command
// and does not ask the custom filter.
bool is_blank(std::string_view query) { return ui::text::trim_white_space(query).empty(); }

// Every word of the query has to occur in some line, but different words may use different lines
// and come in any order: "load op" matches "Open File\nload". A word matches anywhere inside a
// line, not just at its start.
bool matches_words(std::string_view search_text, std::string_view query) {
    constexpr Filter filter(Sensitivity::Base);
    // Folded once: folding works one character at a time, so the line feeds survive it and each
    // folded line is the fold of its line.
    const std::string text = filter.fold(search_text);
    return all_words(query, [&](std::string_view word) {
        // The word goes through the same filter as the text, or the two folded forms could not be
        // compared.
        const std::string folded = filter.fold(word);
        for (std::size_t start = 0;;) {
            // `find` returns npos on the last line, and `min` turns that into the end of the text,
            // which is also the sign to stop. If the text ends in a line feed, `start` equals its
            // size, which `substr` still accepts.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (std::string_view(text).substr(start, end - start).find(folded) != std::string_view::npos) return true;
            if (end == text.size()) return false;
            start = end + 1;
        }
    });
}

// Returns positions in `commands`, by one of three routes: all of them for a blank query, the
// caller's filter when one is set, or the built-in word match through the cache. The first two
// leave the cache untouched.
std::vector<std::size_t> palette_matches(const std::vector<CommandItem>& commands, std::string_view query,
                                         const CommandFilter& filter, MatchesCache& cache) {
    std::vector<std::size_t> matched;
    if (is_blank(query)) {
        matched.resize(commands.size());
        for (std::size_t i = 0; i < commands.size(); ++i) matched[i] = i;
        return matched;
    }
    if (filter) {
        for (std::size_t i = 0; i < commands.size(); ++i)
            if (filter(commands[i], query)) matched.push_back(i);
        return matched;
    }
    auto candidates = std::make_shared<std::vector<PickerItem>>();
    candidates->reserve(commands.size());
    // Leads from a found item back to its command, since the cache returns items rather than
    // positions. The keys are views that own no text, so the ids must stay alive while the map is
    // in use.
    std::unordered_map<std::string_view, std::size_t> index;
    index.reserve(commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        candidates->emplace_back(commands[i].id(), ui::SharedString(commands[i].search_text()));
        // Ids are expected to be unique within a palette: for a repeated id the later position
        // replaces the earlier one, and each match with that id leads to the later command.
        index.insert_or_assign(std::string_view(commands[i].id()), i);
    }
    const PickerItems found = cache.get(std::move(candidates), query, std::numeric_limits<std::size_t>::max(),
                                        [query](const std::vector<PickerItem>& items) {
                                            std::vector<PickerItem> out;
                                            // Items are kept in their incoming order; matches are
                                            // not ranked.
                                            for (const PickerItem& item : items)
                                                if (matches_words(item.label(), query)) out.push_back(item);
                                            return out;
                                        });
    matched.reserve(found->size());
    for (const PickerItem& item : *found)
        if (const auto it = index.find(std::string_view(item.key())); it != index.end()) matched.push_back(it->second);
    return matched;
}

// Gathers the matches of each group under one title, even when they are scattered in `commands`.
// Matches 0 to 3 with groups File, Edit, File and none give the rows: title File, 0, 2, title
// Edit, 1, 3. A header row's index points into `layout.headers`, an item row's into `commands`.
PaletteLayout palette_rows(const std::vector<CommandItem>& commands, const std::vector<std::size_t>& matched) {
    // Group values in order of first appearance; an absent group is a value of its own.
    struct Bucket {
        // Borrowed from `commands`, which outlives the buckets; a pointer to an empty optional
        // marks the ungrouped bucket.
        const std::optional<ui::SharedString>* group;
        std::vector<std::size_t> commands;
    };
    std::vector<Bucket> buckets;
    std::unordered_map<std::string_view, std::size_t> named;
    std::optional<std::size_t> ungrouped;
    for (const std::size_t i : matched) {
        const std::optional<ui::SharedString>& group = commands[i].group();
        std::size_t b = buckets.size();
        if (group) {
            // `try_emplace` stores the next free bucket number for a new name and returns the
            // existing number for a known one. A result equal to `buckets.size()` therefore means
            // the bucket still has to be created.
            b = named.try_emplace(std::string_view(*group), buckets.size()).first->second;
        } else {
            if (!ungrouped) ungrouped = buckets.size();
            b = *ungrouped;
        }
        if (b == buckets.size()) buckets.push_back({&group, {}});
        buckets[b].commands.push_back(i);
    }
    PaletteLayout layout;
    // An upper bound: one row per match and one title per bucket, though the ungrouped bucket adds
    // no title.
    layout.rows.reserve(matched.size() + buckets.size());
    for (const Bucket& bucket : buckets) {
        if (*bucket.group) {
            layout.rows.push_back(PaletteRow::header(layout.headers.size()));
            layout.headers.push_back(**bucket.group);
        }
        for (const std::size_t i : bucket.commands) layout.rows.push_back(PaletteRow::item(i));
    }
    return layout;
}

// Lists the rows the highlight may rest on, leaving out titles and disabled commands. The values
// are row positions, not command positions, and come out in ascending order, which the binary
// search in `resolve_cursor` depends on.
std::vector<std::size_t> palette_stops(const std::vector<CommandItem>& commands, const std::vector<PaletteRow>& rows) {
    std::vector<std::size_t> stops;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].kind == PaletteRow::Kind::Item && !commands[rows[r].index].is_disabled()) stops.push_back(r);
    return stops;
}

namespace {

// Finds the first row showing the command with this id, or nothing when the query has filtered it
// out.
std::optional<std::size_t> row_of(const ui::SharedString& id, const std::vector<CommandItem>& commands,
                                  const std::vector<PaletteRow>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].kind == PaletteRow::Kind::Item && commands[rows[r].index].id() == id) return r;
    return std::nullopt;
}

}  // namespace

// Keeps the stored highlight while the query is unchanged and its command is still on a stop;
// otherwise falls back to the first stop. With stops {1, 2, 4} and a stored id on row 2, row 2
// stays, but a changed query moves the cursor to row 1. Without stops there is no cursor.
std::optional<Cursor> resolve_cursor(const std::optional<ui::SharedString>& stored, bool query_changed,
                                     const std::vector<CommandItem>& commands, const std::vector<PaletteRow>& rows,
                                     const std::vector<std::size_t>& stops) {
    if (stored && !query_changed) {
        const auto row = row_of(*stored, commands, rows);
        if (row && std::binary_search(stops.begin(), stops.end(), *row)) return Cursor{*row, *stored};
    }
    if (stops.empty()) return std::nullopt;
    return Cursor{stops.front(), commands[rows[stops.front()].index].id()};
}

}  // namespace command_palette

// ------------------------------------------------------------------------------------------ builder

CommandPalette::CommandPalette(ui::ElementId id, std::vector<CommandItem> items) {
    f_.id = std::move(id);
    // Held through a shared pointer to const, so the listeners can keep the commands after the
    // builder is gone without copying the vector.
    f_.items = std::make_shared<const std::vector<CommandItem>>(std::move(items));
}
CommandPalette::CommandPalette(CommandPalette&&) noexcept = default;
CommandPalette& CommandPalette::operator=(CommandPalette&&) noexcept = default;
CommandPalette::~CommandPalette() = default;

ORVANE_BUILDER_SETTER(CommandPalette, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(CommandPalette, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(CommandPalette, empty_label, ui::SharedString, empty_label)
ORVANE_BUILDER_SETTER(CommandPalette, filter, CommandFilter, filter)
ORVANE_BUILDER_SETTER(CommandPalette, on_select, OnCommandSelect, on_select)
ORVANE_BUILDER_SETTER(CommandPalette, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(CommandPalette, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(CommandPalette, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(CommandPalette, should_close_on_select, bool, should_close_on_select)
ORVANE_BUILDER_SETTER(CommandPalette, panel_width, float, panel_width)
ORVANE_BUILDER_SETTER(CommandPalette, list_max_h, float, list_max_h)

// ------------------------------------------------------------------------------------------ render

namespace {

using command_palette::Cursor;
using command_palette::PaletteRow;

constexpr float SEARCH_ROW_H = 48;
// `whole_rows_cap` adds up this height and `HEADER_H` to predict where rows end, so the rows must
// really be drawn at these heights; that is why they are also barred from shrinking.
constexpr float ROW_H = 40;
constexpr float HEADER_H = 28;
constexpr float EMPTY_H = 64;
constexpr float LIST_PADDING = 6;

// What the selection path needs, shared by every row's click listener and the key listener.
struct SelectContext {
    CommandItems commands;
    std::optional<ui::Handle<bool>> own_open;  // present when the palette keeps its own flag
    OnOpenChange on_open_change;
    OnCommandSelect on_select;
    bool should_close_on_select = true;

    // The palette's own flag false, then the report.
    void close(ui::Window& window, ui::App& app) const {
        // When the caller controls the open state there is no own flag to clear. Then the report
        // is all that happens here, and the panel stays until the caller passes a new value.
        if (own_open) {
            own_open->update(app, [](bool& open, ui::Context<bool>& cx) {
                open = false;
                cx.notify();
            });
        }
        if (on_open_change) on_open_change(false, window, app);
    }
    void select(std::size_t command, ui::Window& window, ui::App& app) const {
        const CommandItem& item = (*commands)[command];
        // Guards every route to a selection, whatever the caller checked before.
        if (item.is_disabled()) return;
        // Copied before any callback runs, so the id passed to the handler does not hang on a
        // reference into the command list.
        const ui::SharedString id = item.id();
        // The close is reported before the selection, so `on_open_change(false)` runs ahead of
        // `on_select`.
        if (should_close_on_select) close(window, app);
        // Calls a local copy of the handler, which stays alive for the whole call whatever the
        // callback releases.
        if (const OnCommandSelect handler = on_select) handler(id, window, app);
    }
};

void write_cursor(const ui::Handle<std::optional<ui::SharedString>>& slot, const ui::SharedString& id, ui::App& app) {
    // Pointer movement calls this again and again over the same row; without the early return each
    // event would notify for an unchanged highlight.
    if (slot.read(app) == id) return;
    slot.update(app, [&](std::optional<ui::SharedString>& cursor, ui::Context<std::optional<ui::SharedString>>& cx) {
        cursor = id;
        cx.notify();
    });
}

// What one open frame computed, captured by the key listener.
struct PaletteFrame {
    std::shared_ptr<const SelectContext> select;
    std::vector<PaletteRow> rows;
    std::vector<std::size_t> stops;
    // A handle, not a value: keys pressed before the next frame see the highlight as the last key
    // or pointer move left it.
    ui::Handle<std::optional<ui::SharedString>> cursor;
    ui::ScrollHandle scroll;
    ui::FocusHandle keys;  // the search field, which takes the list's keys
};

// Takes plain Enter, Down and Up and leaves other keys, and chords with any modifier, to the
// search field.
void palette_key_down(const PaletteFrame& frame, const ui::KeyDownEvent& e, ui::Window& window,
                      ui::App& app) {
    if (e.keystroke.modifiers.any()) return;
    const ui::SharedString& key = e.keystroke.key;
    if (key != "enter" && key != "down" && key != "up") return;
    const std::vector<CommandItem>& commands = *frame.select->commands;
    // The highlight's row in this frame, looked up by id. It stays empty when there is no
    // highlight or its command is not among the rows; Enter then selects nothing.
    std::optional<std::size_t> at;
    if (const auto& id = frame.cursor.read(app)) {
        for (std::size_t r = 0; r < frame.rows.size() && !at; ++r)
            if (frame.rows[r].kind == PaletteRow::Kind::Item && commands[frame.rows[r].index].id() == *id) at = r;
    }
    // Placed after the key test, so only handled keys are stopped. Enter is consumed even when
    // nothing is highlighted.
    window.stop_propagation();
    if (key == "enter") {
        if (at) frame.select->select(frame.rows[*at].index, window, app);
        return;
    }
    // Works in row positions, as `stops` and `at` do, so `move.index` is used on `rows` below
    // before the command is reached.
    const list_nav::Move move = list_nav::resolve(frame.stops, at, std::string_view(key), true);
    if (move.kind != list_nav::Move::Kind::To) return;
    write_cursor(frame.cursor, commands[frame.rows[move.index].index].id(), app);
    // A row position serves as the scroll position because `list` adds exactly one child per row.
    frame.scroll.scroll_to_item(move.index);
}

// Holds references into the active theme for building elements during one render; the listeners do
// not capture it.
struct Look {
    const ThemeColors& colors;
    const LayoutTheme& layout;
    float soft_radius = 0;
};

ui::AnyElement header_row(const ui::SharedString& title, const Look& look) {
    return ui::div()
        .flex()
        .flex_row()
        .flex_shrink_0()
        .items_end()
        .h(ui::px(HEADER_H))
        .px(ui::px(8))
        .pb(ui::px(4))
        .text_size(12)
        .line_height(ui::LineHeight::pixels(16))
        .font_weight(ui::FontWeight::medium())
        .text_color(look.colors.muted)
        .child(ui::Text(title));
}

// The zero minimum widths let long text shrink below its natural width and be truncated; with
// flexbox's automatic minimum it could push the shortcut keys out of the row. The description
// starts from a zero basis and grows into the space the label leaves.
ui::Div row_text(const CommandItem& item, const Look& look) {
    ui::Div text = ui::div().flex().flex_row().items_baseline().gap(ui::px(8)).min_w(ui::px(0)).child(
        ui::div().truncate().flex_shrink(1).min_w(ui::px(0)).child(ui::Text(item.label())));
    if (item.description()) {
        text.child(ui::div()
                       .flex_grow(1)
                       .flex_shrink(1)
                       .flex_basis(ui::px(0))
                       .min_w(ui::px(0))
                       .truncate()
                       .text_size(12)
                       .text_color(look.colors.muted)
                       .child(ui::Text(*item.description())));
    }
    return ui::div().flex_grow(1).flex_shrink(1).flex_basis(ui::relative(0)).min_w(ui::px(0)).child(std::move(text));
}

ui::AnyElement command_row(const PaletteFrame& frame, const std::shared_ptr<const PaletteFrame>& shared,
                           std::size_t command, bool highlighted, const ui::ElementId& item_base,
                           const Look& look, ui::App& app) {
    const CommandItem& item = (*frame.select->commands)[command];
    // The element id comes from the command's id, not the row number, so it stays the same when
    // filtering moves the row.
    ui::Div row = ui::div()
                      .id(element_id::scoped(item_base, item.id()))
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(10))
                      .h(ui::px(ROW_H))
                      .flex_shrink_0()
                      .px(ui::px(8))
                      .rounded(look.soft_radius)
                      .text_color(look.colors.foreground);
    row = a11y_named(std::move(row), a11y::Role::ListBoxOption, a11y::Name{item.label(), item.description()});
    row = a11y_selected(std::move(row), highlighted);
    // Keyboard focus stays in the search field while the highlight moves, so the highlighted row
    // is reported together with the field's focus handle.
    if (highlighted) {
        row.bg(look.colors.default_.color);
        row = util::report_cursor_row(std::move(row), frame.keys, command, app);
    }
    if (item.icon())
        row.child(ui::Svg().path(*item.icon()).color(look.colors.muted).size(ui::px(16)).flex_shrink_0());
    row.child(row_text(item, look));
    if (!item.shortcut().empty()) {
        ui::Div keys = ui::div().flex().flex_row().gap(ui::px(4)).flex_shrink_0();
        for (const ui::SharedString& key : item.shortcut()) keys.child(Kbd().child(ui::Text(key)));
        row.child(std::move(keys));
    }
    // A disabled row returns before the listeners are attached, so the pointer can neither
    // highlight nor select it; `palette_stops` keeps the keys off it.
    if (item.is_disabled()) return std::move(row).opacity(look.layout.disabled_opacity);
    // The listener below runs after this function has returned, so it holds its own copy of the
    // id.
    const ui::SharedString id = item.id();
    // The pointer's own movement highlights: a row that slides under a resting pointer (the query
    // changed, the list scrolled) leaves the highlight where the keys put it.
    return util::cursor_interactive(std::move(row), app)
        .on_mouse_move([cursor = frame.cursor, id](const ui::MouseMoveEvent&, ui::Window&, ui::App& app) {
            write_cursor(cursor, id, app);
        })
        .on_click([shared, command](const ui::ClickEvent&, ui::Window& window, ui::App& app) {
            shared->select->select(command, window, app);
        });
}

// The list's height limit lowered to the last whole row under `max_h` (never a group title whose
// commands all lie below it), so that at rest no row is cut across the panel's bottom edge. Rows
// scrolled into view line up with an edge, so they stay whole; a cap too low for one row is kept.
float whole_rows_cap(const std::vector<PaletteRow>& rows, float max_h) {
    // Starts from the padding above and below the rows. For a title, three commands, a title and a
    // command under a limit of 190, `used` runs 40, 80, 120, 160, 188, 228; the last exceeds 190,
    // and the result is 160, which leaves out the second title too.
    float used = 2 * LIST_PADDING;
    float fitting = used;
    for (const PaletteRow& row : rows) {
        const bool header = row.kind == PaletteRow::Kind::Header;
        used += header ? HEADER_H : ROW_H;
        // A row that ends exactly at the limit still fits. `fitting` equal to the bare padding
        // means that not even one command fitted.
        if (used > max_h) return fitting > 2 * LIST_PADDING ? fitting : max_h;
        if (!header) fitting = used;
    }
    // All rows fit, or there are none, so the caller's limit stands.
    return max_h;
}

ui::Div list(const std::shared_ptr<const PaletteFrame>& frame, const command_palette::PaletteLayout& layout,
             const std::optional<Cursor>& cursor, const ui::ElementId& id, const ui::SharedString& label,
             const ui::SharedString& empty_label, float max_h, const Look& look, ui::App& app) {
    ui::Div list = ui::div()
                       .id(element_id::scoped(id, "list"))
                       .flex()
                       .flex_col()
                       .p(ui::px(LIST_PADDING))
                       .max_h(ui::px(whole_rows_cap(layout.rows, max_h)))
                       .overflow_y_scroll()
                       .track_scroll(frame->scroll);
    list = a11y_named(std::move(list), a11y::Role::ListBox, a11y::Name{label, std::nullopt});
    // Having no rows means nothing matched or the palette has no commands; the label is then the
    // list's single child.
    if (layout.rows.empty()) {
        return std::move(list).child(ui::div()
                                         .flex()
                                         .items_center()
                                         .justify_center()
                                         .h(ui::px(EMPTY_H))
                                         .text_color(look.colors.muted)
                                         .child(ui::Text(empty_label)));
    }
    const ui::ElementId item_base = element_id::scoped(id, "item");
    // One child per row, in row order. An extra child, such as a divider, would shift the
    // positions that the key listener and `place_cursor` pass to `scroll_to_item`.
    for (std::size_t r = 0; r < layout.rows.size(); ++r) {
        const PaletteRow row = layout.rows[r];
        if (row.kind == PaletteRow::Kind::Header) {
            list.child(header_row(layout.headers[row.index], look));
        } else {
            list.child(command_row(*frame, frame, row.index, cursor && cursor->row == r, item_base, look, app));
        }
    }
    return list;
}

ui::Div search_row(const ui::Handle<InputState>& query, const ui::SharedString& placeholder, const Look& look) {
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(ui::px(8))
        .px(ui::px(12))
        .h(ui::px(SEARCH_ROW_H))
        .border_b(look.layout.border_width)
        .border_color(look.colors.separator)
        .child(ui::Svg().path(icons::SEARCH).color(look.colors.muted).size(ui::px(16)).flex_shrink_0())
        .child(ui::div().flex_grow(1).flex_shrink(1).flex_basis(ui::relative(0)).child(
            Input(query).placeholder(placeholder).is_bare(true).full_width().focus_ring(false)));
}

// The cursor and the last query of this frame, written back without a new frame.
std::optional<Cursor> place_cursor(const ui::ElementId& id, std::string_view query,
                                   const ui::Handle<std::optional<ui::SharedString>>& cursor_slot,
                                   const std::vector<CommandItem>& commands,
                                   const command_palette::PaletteLayout& layout, const std::vector<std::size_t>& stops,
                                   const ui::ScrollHandle& scroll, ui::Window& window, ui::App& app) {
    // Empty until the first frame has stored a query, so that frame counts as changed even for an
    // empty query and places the cursor on the first stop.
    const auto last = util::state_slot<std::optional<std::string>>(window, id, "last-query", std::nullopt);
    const bool changed = last.read(app) != std::optional<std::string>(query);
    if (changed) last.update(app, [&](std::optional<std::string>& q) { q = std::string(query); });
    const std::optional<ui::SharedString> stored = cursor_slot.read(app);
    const std::optional<Cursor> cursor =
        command_palette::resolve_cursor(stored, changed, commands, layout.rows, stops);
    const std::optional<ui::SharedString> next = cursor ? std::optional(cursor->id) : std::nullopt;
    // The stored id must match what this frame highlights, since the key listener reads the slot
    // and not this result. With no stops, the slot is cleared.
    if (next != stored) cursor_slot.update(app, [&](std::optional<ui::SharedString>& c) { c = next; });
    // Scrolls only after a query change; doing so on every frame would undo the user's own
    // scrolling.
    if (changed && cursor) scroll.scroll_to_item(cursor->row);
    return cursor;
}

}  // namespace

ui::AnyElement CommandPalette::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    // `own_open` is passed on to `SelectContext`, which clears it on closing; `open` is the value
    // in force for this frame.
    auto [open, own_open] =
        util::controlled<bool>(window, app, element_id::scoped(id, "open"), f_.is_open, f_.default_open);
    // Once `open` turns false the phase can still be `Exiting`, so the panel goes on being built
    // below for its exit animation.
    const auto [phase, token] = util::overlay_scope_with_exit(window, app, element_id::scoped(id, "phase"), open, true,
                                                              command_palette::EXIT_MS);
    if (phase == OverlayPhase::Closed) {
        // Counterpart of the claim made further down, and it has to run before the early return.
        modal::release_dialog_focus(id, window, app);
        return ui::AnyElement();
    }

    const auto query = window.keyed_state<InputState>(element_id::scoped(id, "query"), [&] { return InputState(app); });
    const auto cursor_slot = util::optional_text_slot(window, id, "cursor");
    const auto cache = util::state_slot<MatchesCache>(window, id, "matches", MatchesCache());
    const ui::ScrollHandle scroll = util::state_slot<ui::ScrollHandle>(window, id, "scroll", ui::ScrollHandle()).read(app);
    const ui::FocusHandle scope = util::focus_slot(window, id, "scope", false).read(app);
    // Focus goes to the search field, not the panel, so typing filters at once.
    modal::claim_dialog_focus(id, query.read(app).focus_handle(), token, window, app);

    const std::vector<CommandItem>& commands = *f_.items;
    // An owned copy, because the matching and the cursor placement read it while state in `app` is
    // being updated.
    const std::string text(query.read(app).value());
    // Matching runs inside the update because `palette_matches` needs the cache as mutable.
    const std::vector<std::size_t> matched = cache.update(app, [&](MatchesCache& c) {
        return command_palette::palette_matches(commands, text, f_.filter, c);
    });
    // The order is fixed: rows are built from the matches, stops from the rows, and the cursor
    // from both.
    command_palette::PaletteLayout layout = command_palette::palette_rows(commands, matched);
    std::vector<std::size_t> stops = command_palette::palette_stops(commands, layout.rows);
    const std::optional<Cursor> cursor =
        place_cursor(id, text, cursor_slot, commands, layout, stops, scroll, window, app);

    auto select = std::make_shared<const SelectContext>(
        SelectContext{f_.items, own_open, f_.on_open_change, f_.on_select, f_.should_close_on_select});
    // The rows are copied because `list` still needs the layout, while the stops can be moved, as
    // `place_cursor` has finished with them.
    auto frame = std::make_shared<const PaletteFrame>(PaletteFrame{
        select, layout.rows, std::move(stops), cursor_slot, scroll, query.read(app).focus_handle()});
    // One handler for both a press outside and Escape, so each goes through the same `close` as a
    // selection does.
    const util::DismissHandler close = [select](ui::Window& w, ui::App& app) {
        select->close(w, app);
        return DismissResult::Handled;
    };

    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& theme_layout = ActiveTheme::layout(app);
    const Look look{colors, theme_layout, util::soft_radius(app)};
    const float radius = util::container_radius(app);
    const ui::SharedString placeholder = f_.placeholder ? *f_.placeholder : i18n::ui_string(UiString::Search, app);
    const ui::SharedString empty = f_.empty_label ? *f_.empty_label : i18n::ui_string(UiString::NoResults, app);

    ui::Div panel = ui::div()
                        .id(element_id::scoped(id, "dialog"))
                        .relative()
                        .flex()
                        .flex_col()
                        .w(ui::px(f_.panel_width))
                        .max_w(ui::relative(1))
                        .bg(colors.overlay.background)
                        .text_color(colors.foreground)
                        .text_size(14)
                        .line_height(ui::LineHeight::pixels(20))
                        .rounded(radius)
                        .overflow_hidden()
                        .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(theme_layout.overlay_shadow)));
    panel = a11y_named(std::move(panel), a11y::Role::Dialog, a11y::Name{f_.label, std::nullopt});
    if (theme_layout.overlay_hairline) panel.border(theme_layout.border_width).border_color(*theme_layout.overlay_hairline);
    panel = util::apply_sx(std::move(panel), sx_slot());
    // The key listener sits on the panel, which contains the search field, so keys typed there
    // reach it on their way up.
    panel.child(search_row(query, placeholder, look))
        .child(list(frame, layout, cursor, id, f_.label, empty, f_.list_max_h, look, app))
        .on_key_down([frame](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
            palette_key_down(*frame, e, w, app);
        });
    // Left off while the panel is exiting, so a press outside does not report the close a second
    // time.
    if (phase != OverlayPhase::Exiting) panel = util::dismiss_on_press_outside_with_token(std::move(panel), token, close);

    ui::Div backdrop = ui::div().id(element_id::scoped(id, "backdrop")).absolute().inset(ui::px(0)).bg(colors.backdrop);
    // Gives both panel animations the panel's real width and corner radius; the backdrop's exit
    // uses a default box.
    ZoomBox zoom = ZoomBox{};
    zoom.width = f_.panel_width;
    zoom.radius = radius;
    const bool exiting = phase == OverlayPhase::Exiting;
    // Entrance and exit use separate element ids, so the exit does not share state kept under the
    // entrance's id.
    ui::AnyElement backdrop_part =
        exiting ? anim::exiting(std::move(backdrop), element_id::scoped(id, "backdrop-out"), ZoomBox{},
                                Motion::BACKDROP_OUT, app)
                : anim::entering(std::move(backdrop), element_id::scoped(id, "backdrop-in"), Motion::BACKDROP_IN, app);
    ui::AnyElement panel_part =
        exiting ? anim::exiting(std::move(panel), element_id::scoped(id, "panel-out"), zoom, Motion::PANEL_OUT, app)
                : anim::entering_zoom(std::move(panel), element_id::scoped(id, "panel-in"), zoom, Motion::PANEL_IN, app);

    // The panel hangs from a fixed offset, 120 px in a window 800 px high, and is centred only
    // horizontally, so its top edge and the search field stay put as the result list grows and
    // shrinks. The backdrop is added first so that the panel paints over it.
    ui::Div overlay = ui::div()
                          .id(element_id::scoped(id, "overlay"))
                          .absolute()
                          .inset(ui::px(0))
                          .flex()
                          .flex_col()
                          .items_center()
                          .pt(ui::px(0.15f * window.viewport_size().height))
                          .px(ui::px(16))
                          .track_focus(scope)
                          .child(std::move(backdrop_part))
                          .child(std::move(panel_part));
    overlay = util::trap_tab(std::move(overlay), scope);
    overlay = util::dismiss_on_escape_with_token(std::move(overlay), token, close);
    return ui::AnyElement(util::window_overlay(ui::AnyElement(std::move(overlay)), window, !exiting));
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
