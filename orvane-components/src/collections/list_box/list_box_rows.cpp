// The list box's root box and rows: headings, separators and option rows with their looks, press
// animation, accessibility and pointer listeners. Every layout path builds its rows here.
#include <utility>

#include "list_box_frame.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/collection.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/element_id.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::list_box {

namespace {

// A floor for rows without a fixed height. One line takes 20 plus twice 6 of padding, 32 in all,
// so it is raised to 36; a description adds 16 and makes 48, past the floor.
constexpr float OPTION_MIN_HEIGHT = 36;
constexpr float ROW_PADDING_X = 8;
constexpr float PADDING_Y = 6;
constexpr float ROW_GAP = 12;
constexpr float LINE_HEIGHT = 20;
constexpr float DESCRIPTION_TEXT = 12;
constexpr float DESCRIPTION_LINE = 16;
// Room for the slot of 16 and its distance of 8 from the edge, which leaves 4 between it and the
// text. The three values must change together.
constexpr float INDICATOR_END_PADDING = 28;
constexpr float INDICATOR_SLOT = 16;
constexpr float INDICATOR_RIGHT = 8;

ui::AnyElement separator_row(const Frame& fr, std::optional<float> fixed_height) {
    // Margins of 3% on both sides and a width of 94% add up to the full row.
    return ui::div()
        .my(ui::px(4))
        .mx(ui::relative(0.03f))
        .w(ui::relative(0.94f))
        .h(ui::px(fixed_height.value_or(fr.layout.border_width)))
        .flex_shrink_0()
        .bg(fr.colors.separator);
}

ui::AnyElement section_row(const Frame& fr, const ListBoxItem::Section& section, std::optional<float> fixed_height) {
    ui::Div heading = section_caption(section.label, fr.colors.muted);
    // On the fixed-height path the row's given height beats `heading_height`, because that list
    // places all its rows by one height. With neither set, the caption keeps its natural height.
    if (const auto h = fixed_height ? fixed_height : fr.f.heading_height) heading.h(ui::px(*h));
    return heading;
}

// Worked out once for each row, so its colours, content, accessibility and listeners cannot
// disagree within a frame.
struct OptionFacts {
    bool danger = false;
    bool disabled = false;
    bool selected = false;
    bool pressable = false;
    bool focused = false;
};

OptionFacts option_facts(const Frame& fr, const ListBoxItem::Option& o, std::size_t index) {
    const bool disabled = fr.is_disabled(o);
    // Filled by position, and all five are bools: reordering the struct's fields would still
    // compile but mix up their meanings. Danger on the list or on the item is enough, so an item
    // cannot opt out of a dangerous list. An empty `focused_at` equals no index.
    return {o.variant == ListBoxItemVariant::Danger || fr.f.variant == ListBoxItemVariant::Danger, disabled,
            fr.selection.contains(o.key),
            !disabled && (selection::reports_changes(fr.f.selection_mode) || bool(fr.f.on_action)),
            fr.focused_at == index};
}

// Disabled options keep their colour here; `option_row` fades the whole row instead.
ui::Hsla text_colour(const Frame& fr, const OptionFacts& facts) {
    return facts.danger ? fr.colors.danger.color : fr.colors.foreground;
}

// The label column (label over description), or the caller's content.
ui::AnyElement option_content(const Frame& fr, const ListBoxItem::Option& o, const OptionFacts& facts,
                              const util::InteractionHandle& slot, const ui::App& app) {
    // The caller's content takes the place of the label and description only. The icon, the end
    // slot and the accessible name still come from the option.
    if (fr.f.item_content) {
        util::InteractiveState state;
        // A row that cannot be pressed never reports a press, whatever its slot holds.
        state.is_pressed = facts.pressable && slot.read(app).pressed;
        state.is_focused = facts.focused;
        state.is_focus_visible = facts.focused && util::focus_visible(app);
        state.is_selected = facts.selected;
        state.is_disabled = facts.disabled;
        return fr.f.item_content(o.key, state);
    }
    // The zero minimum width lets the column shrink below the width of its text; without it a long
    // label would push the end slot's shortcut out of the row.
    ui::Div column = ui::div().flex().flex_col().flex_1().min_w(ui::px(0)).child(
        ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(o.label)));
    if (o.description)
        column.child(ui::div()
                         .text_size(DESCRIPTION_TEXT)
                         .line_height(ui::LineHeight::pixels(DESCRIPTION_LINE))
                         .text_color(fr.colors.muted)
                         .child(ui::Text(*o.description)));
    return column;
}

ui::Div indicator_slot(ui::AnyElement content) {
    // Pinned to top and bottom, the slot is as tall as the row and centres its content at any row
    // height. It is placed against the row, which must therefore be `relative`.
    return ui::div()
        .absolute()
        .top(ui::px(0))
        .bottom(ui::px(0))
        .right(ui::px(INDICATOR_RIGHT))
        .w(ui::px(INDICATOR_SLOT))
        .flex()
        .items_center()
        .justify_center()
        .child(std::move(content));
}

// The end slot: the caller's indicator on every row, else the tick on a selected row of a selecting
// list, else the shortcut. The indicator is out of the flex flow, so a long label never moves it, and
// every row of a selecting list keeps its room, so selecting a row never reflows its text.
void end_slot(ui::Div& row, const Frame& fr, const ListBoxItem::Option& o, const OptionFacts& facts) {
    const bool selecting = fr.f.selection_mode != SelectionMode::None;
    // Must follow the row's `px`, as it replaces the right side of it. The room is 28 even when
    // the caller asked for a wider `row_padding_x`.
    if (fr.f.indicator || selecting) row.pr(ui::px(INDICATOR_END_PADDING));
    if (fr.f.indicator) {
        // Called for unselected rows too, so the caller's indicator draws both states itself.
        row.child(indicator_slot(fr.f.indicator(facts.selected)));
    } else if (facts.selected && selecting) {
        const ui::Hsla tick = facts.danger ? fr.colors.danger.color : fr.colors.default_.foreground;
        row.child(indicator_slot(ui::Svg().path(icons::CHECK).color(tick).size(ui::px(16)).flex_shrink_0()));
    } else if (o.shortcut) {
        row.child(Kbd().variant(KbdVariant::Light).child(ui::Text(*o.shortcut)));
    }
}

// Position among the options (1-based, headings and separators skipped) and their number.
std::pair<std::size_t, std::size_t> option_position(const Frame& fr, std::size_t index) {
    // For a heading, A, a separator and B, row 3 is option 2 of 2. Disabled options count on both
    // sides. The scan starts at the top for each row, so it costs more further down a long list.
    std::size_t before = 0;
    for (std::size_t i = 0; i < index; ++i)
        if (fr.f.items[i].option()) ++before;
    return {before + 1, fr.option_count};
}

ui::Div option_a11y(ui::Div row, const Frame& fr, const ListBoxItem::Option& o, const OptionFacts& facts,
                    std::size_t index) {
    row = a11y_named(std::move(row), a11y::Role::ListBoxOption, a11y::Name{o.label, o.description});
    // A list that does not select leaves the state out altogether, so its rows are not announced
    // as unselected.
    if (fr.f.selection_mode != SelectionMode::None) row = a11y_selected(std::move(row), facts.selected);
    // A virtual list builds only the rows near its viewport, so assistive technology cannot work
    // out the position from the siblings and has to be told.
    if (fr.is_virtual()) {
        const auto [position, count] = option_position(fr, index);
        row = a11y_set_position(std::move(row), position, count);
    }
    // Keyboard focus stays on the root; marking the row as its active descendant is how the cursor
    // gets announced.
    if (facts.focused) row = a11y_active_descendant(std::move(row));
    return row;
}

ui::Div option_listeners(ui::Div row, const std::shared_ptr<const Frame>& fr, std::size_t index,
                         const ui::SharedString& key) {
    return std::move(row)
        .on_mouse_down(ui::MouseButton::Left,
                       [fr, index](const ui::MouseDownEvent&, ui::Window&, ui::App& app) {
                           // Moves the cursor when the button goes down, before the click
                           // activates the row, so later arrow keys go on from the pressed row.
                           fr->write_cursor(index, app);
                       })
        .on_click([fr, key](const ui::ClickEvent& event, ui::Window& window, ui::App& app) {
            pointer_activate(*fr, key, event.modifiers(), window, app);
        });
}

ui::AnyElement option_row(const std::shared_ptr<const Frame>& frp, const ListBoxItem::Option& o, std::size_t index,
                          std::optional<float> fixed_height, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const OptionFacts facts = option_facts(fr, o, index);
    // Built from the row number, not the key, so the press state belongs to the place in the list.
    // `activate` derives the same id for keyboard presses.
    const ui::ElementId row_id = element_id::indexed(fr.f.id, "item", index);
    const util::InteractionHandle slot = util::interaction(element_id::scoped(row_id, "interaction"), window, app);
    const float padding_x = fr.f.row_padding_x.value_or(ROW_PADDING_X);
    const ui::Hsla colour = text_colour(fr, facts);

    ui::Div row = ui::div()
                      .id(row_id)
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(ROW_GAP))
                      .px(ui::px(padding_x))
                      .py(ui::px(fr.f.row_padding_y.value_or(PADDING_Y)))
                      .relative()
                      .rounded(fr.radius)
                      .text_size(util::FIELD_TEXT)
                      .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
                      .text_color(colour);
    // On the fixed-height path the row must fill its place exactly, so the minimum height is left
    // out; a smaller `row_height` would otherwise be overruled.
    if (fixed_height) {
        row.h(ui::px(*fixed_height)).w_full();
    } else {
        row.min_h(ui::px(OPTION_MIN_HEIGHT));
    }
    // A disabled row gets neither the hover colour nor the pointer cursor, which matches the
    // listeners it goes without further down.
    if (facts.disabled) {
        row.opacity(fr.layout.disabled_opacity);
    } else {
        const ui::Hsla hover = fr.f.row_hover_bg.value_or(fr.colors.default_.color);
        row = util::cursor_interactive(std::move(row), app).hover([hover](auto s) { return std::move(s).bg(hover); });
    }
    if (o.icon)
        row.child(ui::Svg().path(*o.icon).color(colour).size(ui::px(util::FIELD_ICON)).flex_shrink_0());
    fit_row_text(row, fixed_height.has_value());
    row.child(option_content(fr, o, facts, slot, app));
    end_slot(row, fr, o, facts);
    row = option_a11y(std::move(row), fr, o, facts, index);

    if (facts.pressable) {
        // Repeats the measures given to the row above, so a change to the row's padding, text or
        // gap must be made here too. A row without a fixed height counts as 36, even when a
        // description makes it taller.
        const anim::PressBox box{.height = fixed_height.value_or(OPTION_MIN_HEIGHT),
                                 .padding_x = padding_x,
                                 .text_size = util::FIELD_TEXT,
                                 .line_height = LINE_HEIGHT,
                                 .gap = ROW_GAP,
                                 .radius = fr.radius,
                                 .shrink_x = false,
                                 .scale = anim::PRESSED_SCALE_SUBTLE};
        row = anim::pressed_with_background_ramp(std::move(row), box, std::nullopt, anim::PressRamp::LIST_ITEM_PRESS,
                                                 slot, window, app);
        row = util::track_interaction(std::move(row), slot);
    }
    // Stands outside the pressable branch, so the cursor row shows its ring in a list that neither
    // selects nor acts.
    row = util::with_focus_ring_overlay(std::move(row), util::shows_focus_ring(facts.focused, app), true, fr.radius, {},
                                        app);
    // Without these a press on a disabled row moves no cursor and selects nothing.
    if (!facts.disabled) row = option_listeners(std::move(row), frp, index, o.key);
    // Only the cursor row of a focused list records its bounds. The test uses `anchor_at`, not
    // `focused_at`, so the record goes on while the window is inactive.
    if (fr.anchor_at == index) row = util::record_cursor_bounds(std::move(row), fr.focus, index, window, app);
    return row;
}

}  // namespace

// Reads the colours from the frame, so `render` must fill them first. It sets no maximum height
// and no scrolling, which depend on the layout mode and are added by `render`.
ui::Div root_box(const std::shared_ptr<const Frame>& fr, ui::Window&, ui::App&) {
    ui::Div root = ui::div()
                       .id(fr->f.id)
                       .relative()
                       .w_full()
                       .flex()
                       .flex_col()
                       .gap(ui::px(fr->f.gap))
                       .p(ui::px(fr->f.padding))
                       .overflow_hidden()
                       .text_color(fr->colors.foreground)
                       .track_focus(fr->focus)
                       .key_context("ListBox")
                       .on_mouse_down(ui::MouseButton::Left,
                                      [focus = fr->focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                                          // The list holds one focus handle for all its rows, so a
                                          // press on a heading or in the padding focuses it too.
                                          // The cursor, not the focus, tells which row is current.
                                          focus.focus(w);
                                      });
    root = a11y_(std::move(root), a11y::Role::ListBox);
    return a11y_orientation(std::move(root), Orientation::Vertical);
}

ui::AnyElement row(const std::shared_ptr<const Frame>& fr, std::size_t index, std::optional<float> fixed_height,
                   ui::Window& window, ui::App& app) {
    // The index is not checked, so it must lie below the item count. `render` brings the stored
    // virtual lists to that count before they ask for rows.
    const ListBoxItem& item = fr->f.items[index];
    if (const auto* o = item.option()) return option_row(fr, *o, index, fixed_height, window, app);
    if (const auto* h = item.heading()) return section_row(*fr, *h, fixed_height);
    // Whatever is neither an option nor a heading is drawn as a separator, so a new kind of item
    // needs its own branch before this line.
    return separator_row(*fr, fixed_height);
}

}  // namespace orvane::list_box
