// The autocomplete's floating panel: the surface with its search row, the plain or virtualised list of
// matching rows and the empty state, the entry and exit motion and the placement against the trigger;
// the rows with their headings, marks, hover seat and pick; and the press outside that closes it.
#include <memory_resource>
#include <utility>

#include "../picker/picker_panel.hpp"
#include "auto_frame.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "ui/arena.hpp"
#include "ui/list.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::autocomplete {

namespace {

constexpr float LIST_PADDING = 6;
constexpr float LIST_MAX_HEIGHT = 320;

// Builds one option for both the plain and the virtualised list; `index` counts within the frame's
// matches, not the whole collection, and must be below their size.
ui::AnyElement row(const FramePtr& frp, std::size_t index, std::optional<float> fixed_height, ui::App& app) {
    const Frame& fr = *frp;
    const PickerItem& item = (*fr.matches)[index];
    const bool disabled = fr.is_disabled_key(item.key());
    const bool selected = fr.is_selected(item.key());
    // A panel that is animating out still draws its rows, but they take no hover or click, so a
    // late press cannot pick a second time. Such rows are not dimmed; only disabled ones are.
    const bool interactive = !disabled && fr.phase == OverlayPhase::Open;
    const float radius = util::soft_radius(app);
    const ui::ElementId list_id = element_id::scoped(fr.base, "list");

    std::optional<ui::AnyElement> mark =
        picker::option_mark(fr.f.item_indicator, selected, true, fr.colors.accent.color);
    // The id comes from the item's key and not its index, so element state stays with the item
    // when the query moves it to another row.
    ui::Div r = picker::option_box(element_id::scoped(element_id::scoped(list_id, "opt"), item.key().view()),
                                   fr.f.row_padding_x.value_or(10), fr.f.row_padding_y.value_or(6),
                                   picker::carries_marks(fr.f.item_indicator, true), fr.f.row_font_family, radius);
    r.w_full().text_color(selected ? fr.colors.accent.color : fr.colors.foreground);
    if (disabled) {
        r.opacity(fr.layout.disabled_opacity);
    } else if (interactive) {
        r = picker::option_pointer(std::move(r), fr.f.row_hover_bg.value_or(fr.colors.default_.color), app);
        r = fr.list_core().seat_on_hover(std::move(r), item.key());
    }
    // The position is given only with a fixed row height. That list builds just the rows in view,
    // so the index and total cannot be told from its children.
    const picker::OptionState state{
        .index = index,
        .selected = selected,
        .is_cursor = fr.cursor_at == index,
        .position = fr.f.row_height ? std::optional(std::pair(index, fr.matches->size())) : std::nullopt,
        .keys = fr.f.state.read(app).focus_handle()};
    r = picker::option_content(std::move(r), item.label(), std::move(mark), state, radius, app);
    // The listener holds the frame and its own copy of the key, so it picks the item the user saw
    // even if the matches have changed since.
    if (interactive)
        r = std::move(r).on_click([frp, key = item.key()](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            frp->pick(key, w, app);
            // In single mode the pick has closed the list, so focus goes back to the trigger. In
            // multiple mode the list stays open and focus is left alone.
            if (!frp->multiple && frp->focus) frp->focus->focus(w);
        });
    // The heading hangs on the item's key, so it is shown only while that item is among the
    // matches.
    return picker::option_slot(std::move(r), fixed_height, picker::heading_for(fr.f.sections, item.key()),
                               fr.colors);
}

// The field edits the shared input state. Its change listener only records what kind of edit took
// place; the next render matches the new text and moves the cursor.
ui::AnyElement search_row(const FramePtr& frp) {
    const Frame& fr = *frp;
    SearchField field = SearchField(fr.f.state)
                            .variant(FieldVariant::Secondary)
                            .placeholder("Search...")
                            .is_read_only(fr.f.is_read_only)
                            .on_change([frp](const ui::SharedString& text, ui::Window& w, ui::App& app) {
                                const Frame& fr = *frp;
                                // Text equal to this frame's query is not an edit and leaves the
                                // cursor alone, though the callback below is still called for it.
                                if (text != fr.raw_query) {
                                    // The key handler sets this flag for a plain typed character.
                                    // Typing "p" after "a" records true, which seats the cursor on
                                    // the first enabled match; Backspace records false, which
                                    // clears the cursor.
                                    const bool forward = fr.plain_edit_key.read(app);
                                    fr.query_edit.update(app, [&](std::optional<bool>& v, ui::Context<std::optional<bool>>& cx) {
                                        v = forward;
                                        cx.notify();
                                    });
                                }
                                if (const TextCallback report = fr.f.on_input_change) report(text, w, app);
                            });
    if (fr.f.font_family) field = std::move(field).font_family(*fr.f.font_family);
    return ui::div().flex_shrink_0().px(ui::px(12)).py(ui::px(4)).child(std::move(field).full_width());
}

ui::Div list_box(const Frame& fr) {
    // The zero minimum height and the shrink factor let the list give way when the panel reaches
    // its height limit, while the search row, which does not shrink, stays whole.
    ui::Div list = ui::div()
                       .id(element_id::scoped(fr.base, "list"))
                       .flex()
                       .flex_col()
                       .w_full()
                       .min_h(ui::px(0))
                       .flex_shrink(1);
    list = a11y_(std::move(list), a11y::Role::ListBox);
    return a11y_orientation(std::move(list), Orientation::Vertical);
}

ui::AnyElement rows_list(const FramePtr& frp, ui::App& app) {
    const Frame& fr = *frp;
    ui::Div list = list_box(fr);
    // With a fixed row height only the requested range is built, so the cost follows the rows in
    // view. Without one, every match is built on each render, which allows rows of differing
    // heights.
    if (fr.f.row_height) {
        const float h = *fr.f.row_height;
        ui::UniformList rows = ui::uniform_list(element_id::scoped(fr.base, "rows"), fr.matches->size(),
                                                [frp, h](ui::IndexRange range, ui::Window&, ui::App& app) {
                                                    // The vector takes its memory from the current
                                                    // frame's arena, so it must not be kept beyond the
                                                    // frame.
                                                    std::pmr::vector<ui::AnyElement> out(ui::FrameArena::current());
                                                    for (std::size_t i = range.start; i < range.end; ++i)
                                                        out.push_back(row(frp, i, h, app));
                                                    return out;
                                                });
        rows = std::move(rows).track_scroll(fr.list_scroll);
        rows.w_full().max_h(ui::px(LIST_MAX_HEIGHT)).min_h(ui::px(0)).flex_shrink(1).p(ui::px(LIST_PADDING));
        return std::move(list).child(std::move(rows));
    }
    list.p(ui::px(LIST_PADDING)).max_h(ui::px(LIST_MAX_HEIGHT)).overflow_y_scroll().track_scroll(fr.panel_scroll);
    for (std::size_t i = 0; i < fr.matches->size(); ++i) list.child(row(frp, i, std::nullopt, app));
    return list;
}

}  // namespace

ui::AnyElement popover(const FramePtr& frp, ui::Window&, ui::App& app) {
    const Frame& fr = *frp;
    const float radius = fr.f.radius.value_or(util::picker_radius(app));
    ui::Div panel = ui::div().w_full().flex().flex_col().pt(ui::px(8)).max_h(ui::relative(1)).overflow_hidden();
    panel = picker::panel_chrome(std::move(panel), fr.colors, fr.layout, radius, true);
    panel = util::dismiss_on_press_outside_with_token(std::move(panel), fr.token, [frp](ui::Window& w, ui::App& app) {
        // A press on the trigger is also outside the panel. Declining it leaves the matter to the
        // trigger's click; otherwise the press would close the list and the click, seeing it
        // closed, would open it again.
        if (*frp->trigger_pressed) return DismissResult(DismissResult::Declined);
        frp->set_open(false, w, app);
        return DismissResult(DismissResult::Handled);
    });
    // The list is the search field's: Tab and Shift+Tab from the field close it, once.
    panel = util::close_on_tab_out(std::move(panel), fr.f.state.read(app).focus_handle(),
                                   [frp](ui::Window& w, ui::App& app) {
                                       // The focus watch would also close and report when focus
                                       // moves off the field, so it is consumed before the close
                                       // here.
                                       frp->blur->consume(app);
                                       frp->set_open(false, w, app);
                                   });
    panel.child(search_row(frp)).child(rows_list(frp, app));
    if (fr.matches->empty()) {
        ui::Hsla faint = fr.colors.overlay.foreground;
        // Scales the theme's own alpha instead of replacing it: 0.5 becomes 0.3.
        faint.a *= 0.6f;
        panel.child(ui::div()
                        .w_full()
                        .p(ui::px(12))
                        .flex()
                        .justify_center()
                        .text_size(util::FIELD_TEXT)
                        .line_height(ui::LineHeight::pixels(20))
                        .text_color(faint)
                        .child(ui::Text(i18n::ui_string(UiString::NoResults, app))));
    }
    // Entry and exit get separate ids, so that the exit runs as an animation of its own and does
    // not continue the entry's.
    picker::PanelPlacement at = fr.panel_at(fr.f.placement, element_id::scoped(fr.base, "panel"),
                                            element_id::scoped(fr.base, "panel-out"));
    at.enter = Motion::FLUID_IN;
    at.exit = Motion::FLUID_OUT;
    return picker::float_panel(std::move(panel), at, ZoomBox::panel(6, radius), app);
}

}  // namespace orvane::autocomplete
