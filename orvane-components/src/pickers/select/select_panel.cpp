// The select's open panel: its metrics, the width that fits the widest option (measured once and
// cached for plain labels), the surface with its plain or virtualised rows, entry and exit motion and
// placement against the trigger; and the option rows with their pointer pick.
#include <algorithm>
#include <bit>
#include <cmath>
#include <memory_resource>
#include <utility>

#include "../picker/picker_panel.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/collection.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/scroll_viewport.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "select_frame.hpp"
#include "ui/arena.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/list.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::select {

namespace {

using picker::CHECK_SLOT;
using picker::SECTION_CHROME;
using picker::SECTION_TEXT;

// The width of `element` laid out alone at max-content.
float max_content_width(ui::AnyElement element, ui::Window& window, ui::App& app) {
    // The order is fixed: request_layout creates the node, compute sizes it, and only then does
    // layout_box hold a width. Max-content on both axes means no outside limit makes text wrap.
    // The element is consumed by the measurement and never painted.
    const ui::layout::NodeId node = element.request_layout(window, app);
    using Space = ui::layout::AvailableSpace;
    window.layout_engine().compute(node, Space::max_content(), Space::max_content());
    return window.layout_box(node).size.width;
}

// The gutter a row keeps for its indicator.
float indicator_gutter(std::optional<float> custom, bool has_items) {
    // A custom indicator can widen the gutter but never take it below INDICATOR_GUTTER. With no
    // custom indicator and no items the result is 0, and the caller falls back to the row padding.
    if (custom) return std::max(*custom + ROW_GAP, INDICATOR_GUTTER);
    return has_items ? INDICATOR_GUTTER : 0;
}

// Everything the plain-label width depends on has to appear both here and in matches_fit_key. An
// input missing from either would let a stale width survive its change. The window font is stored
// even when rows have their own, because section headings are measured in it.
FitWidthKey fit_key(const Fields& f, const PanelMetrics& metrics, ui::Window& window) {
    return FitWidthKey{f.items,
                       f.sections,
                       metrics,
                       f.row_font_family,
                       window.text_style().font_family,
                       std::bit_cast<std::uint32_t>(window.scale_factor())};
}

// Compared in place, so a hit copies nothing.
bool matches_fit_key(const FitWidthKey& key, const Fields& f, const PanelMetrics& metrics, ui::Window& window) {
    // The small fields are compared first and the item list last, so a changed metric or font is
    // noticed without walking every option. The scale factor is compared by its bits, that is,
    // exactly and without tolerance.
    return key.metrics == metrics && key.row_font_family == f.row_font_family &&
           key.base_font == window.text_style().font_family &&
           key.scale_factor_bits == std::bit_cast<std::uint32_t>(window.scale_factor()) && key.sections == f.sections &&
           key.items == f.items;
}

}  // namespace

PanelMetrics panel_metrics(const Fields& f, const SelectStyle& style, const LayoutTheme& layout) {
    auto pick = [](const std::optional<float>& own, const std::optional<float>& themed, float fallback) {
        // The test is on the optional, not on the number, so an explicit 0 from the builder wins
        // over the theme.
        return own ? *own : themed ? *themed : fallback;
    };
    PanelMetrics m;
    m.panel_padding = pick(f.panel_padding, style.panel_padding, 6);
    m.row_padding_x = pick(f.row_padding_x, style.row_padding_x, 10);
    m.row_text_size = pick(f.row_text_size, style.row_text_size, util::FIELD_TEXT);
    m.min_panel_width = pick(f.panel_min_width, style.panel_min_width, 0);
    // Counts the left and the right border together: a border width of 1 adds 2 to the panel
    // width.
    m.hairline = layout.overlay_hairline ? 2 * layout.border_width : 0;
    return m;
}

std::optional<float> measure_custom_indicator_width(const SelectIndicator& indicator, ui::Window& window, ui::App& app) {
    // An empty result means the built-in check is in use. It is distinct from a measured width of
    // 0, which still stands for a custom indicator.
    if (!indicator) return std::nullopt;
    float widest = 0;
    // Rows draw a custom indicator in both states, so the slot has to hold the wider one or
    // toggling a row would shift its content. The callback therefore runs twice per measurement,
    // in addition to its calls for the rows.
    for (bool selected : {false, true}) {
        ui::Div box = ui::div().flex().flex_none().items_center().justify_center().child(indicator(selected));
        widest = std::max(widest, max_content_width(std::move(box), window, app));
    }
    return widest;
}

std::pair<float, std::optional<float>> intrinsic_panel_width_with_selection(
    const Fields& f, const PanelMetrics& metrics, const std::optional<ui::SharedString>& selected,
    const selection::Keys& selected_keys, ui::Window& window, ui::App& app) {
    const std::optional<float> custom = measure_custom_indicator_width(f.indicator, window, app);
    // row_indicator replaces the row's right padding with the gutter instead of adding to it, so
    // only the larger of the two is counted here.
    const float right = std::max(indicator_gutter(custom, !f.items.empty()), metrics.row_padding_x);
    // With panel padding 6, hairline 2, row padding 10 and a right side of 30, the chrome is 12 +
    // 2 + 10 + 30 = 54.
    const float chrome = 2 * metrics.panel_padding + metrics.hairline + metrics.row_padding_x + right;
    const ui::SharedString font = f.row_font_family ? *f.row_font_family : window.text_style().font_family;
    const bool multiple = f.selection_mode == SelectionMode::Multiple;
    float widest = 0;
    for (const PickerItem& item : f.items) {
        // The state matters only to the item_content and item_leading callbacks, which may draw a
        // selected option differently. In single mode an empty selection equals no key. In
        // multiple mode each item searches the selected keys linearly.
        const bool is_selected =
            multiple ? std::find(selected_keys.begin(), selected_keys.end(), item.key()) != selected_keys.end()
                     : selected == item.key();
        float content = 0;
        if (f.item_content) {
            // Repeats the text size, line height and font that the real row sets, since the
            // caller's content is laid out here without that row around it. A text setting changed
            // in one place has to change in the other.
            ui::Div box = ui::div()
                              .flex_shrink_0()
                              .text_size(metrics.row_text_size)
                              .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
                              .child(f.item_content(item.key(), is_selected, window, app));
            if (f.row_font_family) box.font_family(*f.row_font_family);
            content = max_content_width(std::move(box), window, app);
        } else {
            // The gap is counted only between two parts that both have width. A leading element of
            // 16 and a label of 80 give 96 plus ROW_GAP; with no leading element the content is
            // just 80.
            float leading = 0;
            if (f.item_leading)
                if (std::optional<ui::AnyElement> lead = f.item_leading(item.key(), is_selected))
                    leading = max_content_width(ui::div().flex_none().items_center().child(std::move(*lead)), window, app);
            const float label = util::shape_multiline_max_width(item.label().view(), font.view(), metrics.row_text_size, window);
            content = leading + (leading > 0 && label > 0 ? ROW_GAP : 0) + label;
        }
        // Rounded up because a label even a fraction of a pixel short of room would wrap: chrome
        // 54 and content 80.3 make 134.3, stored as 135.
        widest = std::max(widest, std::ceil(chrome + content));
    }
    // Headings are drawn in the medium weight; measured in the regular one they come out a little
    // narrower, which the heading's 8 px padding absorbs.
    const ui::SharedString base = window.text_style().font_family;
    // Headings sit outside the row, so neither the row font nor the indicator gutter applies to
    // them. An empty heading adds nothing, but a long one can set the width of the whole panel.
    for (const auto& [key, heading] : f.sections) {
        if (heading.empty()) continue;
        const float text = util::shape_multiline_max_width(heading.view(), base.view(), SECTION_TEXT, window);
        widest = std::max(widest, std::ceil(2 * metrics.panel_padding + metrics.hairline + SECTION_CHROME + text));
    }
    // The configured minimum is the floor, and also the whole result when there are no items or
    // headings. The indicator width is returned as well so that fit_panel need not measure it
    // again.
    return {std::max(widest, metrics.min_panel_width), custom};
}

// Writes min_panel_width and custom_indicator_width, which panel_surface and row_indicator read
// later. It therefore has to run before the frame is shared as a FramePtr, which points to a const
// Frame.
void fit_panel(Frame& fr, ui::Window& window, ui::App& app) {
    // FitWidthKey holds no trace of what these callbacks draw, so a change in their output would
    // go unnoticed. Any one of them turns the cache off, and every option is measured on each
    // call.
    const bool builders = fr.f.item_content || fr.f.item_leading || fr.f.indicator;
    bool measured_indicator = false;
    if (fr.f.fit_panel_width) {
        float width = 0;
        if (builders) {
            std::tie(width, fr.custom_indicator_width) =
                intrinsic_panel_width_with_selection(fr.f, fr.metrics, fr.selected, fr.selected_keys, window, app);
            measured_indicator = true;
        } else {
            // The slot is keyed by the select's own id, so two selects in one window do not
            // overwrite each other's width.
            auto cache = window.keyed_state<FitWidthCache>(element_id::scoped(fr.id(), "fit-width-cache"),
                                                           [] { return FitWidthCache{}; });
            const FitWidthCache& stored = cache.read(app);
            if (stored && matches_fit_key(stored->first, fr.f, fr.metrics, window)) {
                width = stored->second;
            } else {
                // Without callbacks the selection has no effect on the width, which is why the key
                // leaves it out and picking an option does not cause a new measurement.
                width = intrinsic_panel_width_with_selection(fr.f, fr.metrics, fr.selected, fr.selected_keys, window,
                                                             app)
                            .first;
                // The key must be taken before min_panel_width is raised below. With a configured
                // minimum of 200 and a fitted width of 260, the key keeps 200, which is what
                // panel_metrics yields again next time; a key holding 260 would not match, and
                // every render would measure anew.
                cache.update(app, [&](FitWidthCache& c) { c.emplace(fit_key(fr.f, fr.metrics, window), width); });
            }
        }
        fr.metrics.min_panel_width = std::max(fr.metrics.min_panel_width, width);
    }
    // Without fitting, or after a path that did not return it, the indicator width is still
    // needed: row_indicator sizes the slot and the right padding from it.
    if (fr.f.indicator && !measured_indicator)
        fr.custom_indicator_width = measure_custom_indicator_width(fr.f.indicator, window, app);
}

// ------------------------------------------------------------------------------------------ rows

namespace {

// The caller's content, or the leading element and the wrapping label.
void row_content(ui::Div& row, const Frame& fr, const PickerItem& item, bool selected, ui::Window& window,
                 ui::App& app) {
    // The caller's content replaces both the leading element and the label. The indicator is still
    // added by row_indicator, and the accessible name still comes from the item's label.
    if (fr.f.item_content) {
        row.child(fr.f.item_content(item.key(), selected, window, app));
        return;
    }
    if (fr.f.item_leading)
        if (std::optional<ui::AnyElement> lead = fr.f.item_leading(item.key(), selected))
            row.child(ui::div().flex().flex_none().items_center().child(std::move(*lead)));
    // Growing to fill the row pushes what follows to the right edge. The minimum of 0 lets the
    // label shrink below its natural width and wrap; a flex item otherwise refuses to go below its
    // content's minimum.
    row.child(ui::div().flex_1().min_w(ui::px(0)).child(ui::Text(item.label())));
}

// Custom indicator on every row; the built-in check only on a selected one. Every row keeps the
// indicator's gutter (the panel's fitted width counts it), so selecting never reflows a label.
void row_indicator(ui::Div& row, const Frame& fr, bool selected) {
    // A custom indicator that fits in CHECK_SLOT uses the built-in slot and gutter; only a wider
    // one enlarges them. The padding formula mirrors indicator_gutter, and the two have to stay in
    // step or the fitted width no longer matches the rows.
    const float custom = fr.custom_indicator_width.value_or(0);
    const bool wide = fr.f.indicator && custom > CHECK_SLOT;
    const float slot = wide ? custom : CHECK_SLOT;
    row.pr(ui::px(wide ? std::max(custom + ROW_GAP, INDICATOR_GUTTER) : INDICATOR_GUTTER));
    if (!fr.f.indicator && !selected) return;
    if (fr.f.indicator) {
        row.child(picker::indicator_box(slot, fr.f.indicator(selected)));
    } else {
        row.child(picker::indicator_box(slot, picker::check_mark(fr.colors.foreground)));
    }
}

// Pointer counterpart of the key handler's toggle and Shift extension. It works from the selection
// and row order stored in the frame, and leaves storing and reporting the keys to the frame's own
// pick_multiple.
void pick_multiple(const Frame& fr, const ui::SharedString& key, bool extend, ui::Window& window, ui::App& app) {
    const SelectionRange range = fr.range.read(app);
    selection::Keys next;
    SelectionRange after = range;
    if (extend) {
        const selection::KeySet current(fr.selected_keys.begin(), fr.selected_keys.end());
        const selection::KeySet selectable(fr.selectable.begin(), fr.selectable.end());
        // The set carries no row order, so the result is put back into collection order before it
        // is stored. The anchor comes from the range as it was before this click; only the copy in
        // `after` is extended.
        const selection::KeySet extended = extend_selection_range(current, fr.keys, selectable, range, key);
        next = in_collection_order(selection::Keys(extended.begin(), extended.end()), fr.keys);
        after.extended_to(key);
    } else {
        next = fr.selected_keys;
        // Has to be read before toggle_key, which reverses the answer.
        const bool added = std::find(next.begin(), next.end(), key) == next.end();
        selection::toggle_key(next, key);
        next = in_collection_order(next, fr.keys);
        // Adding a key seats the range on it, so a later Shift click extends from there. Removing
        // one leaves the range alone, unless it stood for "all selected", which no longer holds
        // and is reset.
        if (added) {
            after.seated_on(key);
        } else if (range.is_all) {
            after = {};
        }
    }
    // The range is stored first, so it is already up to date when the caller's callback runs.
    fr.write_range(after, app);
    fr.pick_multiple(next, window, app);
}

ui::Div attach_pick(ui::Div row, const FramePtr& frp, const ui::SharedString& key) {
    const Frame& fr = *frp;
    // A row gets no click listener when a pick could have no effect. In single mode an
    // uncontrolled open state is reason enough for one, because the click still closes the list.
    if (fr.multiple ? !(fr.indices_own || fr.f.on_selection_change_all)
                    : !(fr.value_own || fr.open_own || fr.f.on_selection_change))
        return row;
    // The listener holds the shared frame and its own copy of the key, so both stay valid until
    // the click arrives, even if a newer frame has been rendered by then.
    return std::move(row).on_click([frp, key](const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
        const Frame& fr = *frp;
        if (!event.is_keyboard()) w.stop_propagation();
        if (fr.multiple) {
            // Focus goes back to the trigger because on_key_down ignores keys while the trigger is
            // not focused. Without this, arrow keys would stop working after a click. The list
            // stays open for further picks.
            fr.list_core().set_cursor(key, app);
            fr.focus.focus(w);
            pick_multiple(fr, key, event.modifiers().shift, w, app);
            return;
        }
        // The order is value, close, report: the selection callback runs after the new key is
        // stored and the close is reported. Picking the key that is already selected goes through
        // the same steps and is reported again.
        if (fr.value_own) {
            fr.f.form_state->value = FormValue::keys({key});
            selection::write_key(*fr.value_own, key, app);
        }
        fr.set_open(false, w, app);
        if (fr.f.on_selection_change) {
            // The local copy keeps the callable alive during the call, even if the call causes
            // this listener and its frame to be released.
            const OnKeyChange report = fr.f.on_selection_change;
            report(key, w, app);
        }
    });
}

}  // namespace

// The index must be below the item count; it is not checked. A fixed height comes from the virtual
// list, while the plain list passes none and lets rows grow with wrapped labels.
ui::AnyElement row(const FramePtr& frp, std::size_t index, std::optional<float> fixed_height, ui::Window& window,
                   ui::App& app) {
    const Frame& fr = *frp;
    const PickerItem& item = fr.f.items[index];
    const bool selected = fr.is_selected(item.key());
    const bool disabled = fr.is_disabled_key(item.key());
    // In any other phase, such as while the panel animates out, rows are still drawn but have no
    // hover, press or click handling, so a closing list cannot be picked from.
    const bool interactive = fr.phase == OverlayPhase::Open;
    // An empty cursor equals no index, so no row is marked.
    const bool is_cursor = fr.cursor_at == index;
    const float radius = util::soft_radius(app);
    const float padding_x = fr.metrics.row_padding_x;
    const ui::ElementId list_id = element_id::scoped(fr.id(), "list");

    ui::Div row = ui::div()
                      .id(element_id::indexed(list_id, "opt", index))
                      .debug_selector(ui::SharedString(std::string(fr.list_selector().view()) + "-opt-" +
                                                       std::to_string(index)))
                      .flex()
                      .flex_row()
                      .items_center()
                      .justify_between()
                      .rounded(radius)
                      .px(ui::px(padding_x))
                      .py(ui::px(fr.f.row_padding_y.value_or(6)))
                      .gap(ui::px(ROW_GAP))
                      .text_size(fr.metrics.row_text_size)
                      .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
                      .text_color(fr.colors.foreground)
                      .relative();
    if (fixed_height) {
        row.h(ui::px(*fixed_height));
    } else {
        row.min_h(ui::px(util::FIELD_HEIGHT));
    }
    if (fr.f.row_font_family) row.font_family(*fr.f.row_font_family);
    if (disabled) {
        row.opacity(fr.layout.disabled_opacity);
    } else if (interactive) {
        const ui::Hsla hover = fr.f.row_hover_bg.value_or(fr.colors.default_.color);
        row = util::cursor_interactive(std::move(row), app).hover([hover](auto s) { return std::move(s).bg(hover); });
        // Hovering moves the same cursor the arrow keys use, so keyboard movement carries on from
        // the row under the pointer.
        row = fr.list_core().seat_on_hover(std::move(row), item.key());
    }
    row = util::with_focus_ring_overlay(std::move(row), util::shows_focus_ring(is_cursor, app), true, radius, {}, app);
    fit_row_text(row, fixed_height.has_value());
    // Content goes in before the indicator, since child order decides which of them stands at the
    // left.
    row_content(row, fr, item, selected, window, app);
    row_indicator(row, fr, selected);

    row = a11y_named(std::move(row), a11y::Role::ListBoxOption, a11y::Name::labelled(item.label()));
    row = a11y_selected(std::move(row), selected);
    // A virtual list builds only the rows in view, so assistive technology cannot count the
    // options itself and is told the position and total.
    if (fr.f.row_height) row = a11y_set_position(std::move(row), index, fr.f.items.size());
    // Keyboard focus stays on the trigger, so the cursor row is announced as its active descendant
    // instead of taking focus.
    if (is_cursor)
        row = util::report_cursor_row(a11y_active_descendant(std::move(row)), fr.focus, index, app);

    if (!disabled && interactive) {
        // These figures repeat the size, padding, gap and radius set on the row above and have to
        // follow them when they change.
        const anim::PressBox box{.height = fixed_height.value_or(util::FIELD_HEIGHT),
                                 .padding_x = padding_x,
                                 .text_size = fr.metrics.row_text_size,
                                 .line_height = LINE_HEIGHT,
                                 .gap = ROW_GAP,
                                 .radius = radius,
                                 .shrink_x = false,
                                 .scale = anim::PRESSED_SCALE_SUBTLE};
        row = anim::pressed_with_background_ramp(std::move(row), box, std::nullopt, anim::PressRamp::LIST_ITEM_PRESS,
                                                 std::nullopt, window, app);
        row = attach_pick(std::move(row), frp, item.key());
    }

    ui::Div column = ui::div().flex().flex_col().w_full();
    if (fixed_height) column.h(ui::px(*fixed_height));
    // The heading is looked up by item key, so it appears above the one item its section names,
    // and a null result means this row starts no section.
    if (const ui::SharedString* heading = picker::heading_for(fr.f.sections, item.key()))
        column.child(picker::section_heading(fr.colors, *heading));
    return std::move(column).child(std::move(row));
}

// ------------------------------------------------------------------------------------------ popover

namespace {

ui::Div panel_surface(const Frame& fr, float radius) {
    const ui::ElementId list_id = element_id::scoped(fr.id(), "list");
    ui::Div surface = ui::div()
                          .id(element_id::scoped(list_id, "scroll"))
                          .debug_selector(ui::SharedString(std::string(fr.list_selector().view()) + "-panel"))
                          .w_full()
                          .max_h(ui::relative(1))
                          .flex()
                          .flex_col()
                          .p(ui::px(fr.metrics.panel_padding))
                          .gap(ui::px(fr.f.panel_gap.value_or(0)))
                          .overflow_hidden();
    surface = picker::panel_chrome(std::move(surface), fr.colors, fr.layout, radius, true);
    // A width of 0 stands for "no minimum", so the style is left unset.
    if (fr.metrics.min_panel_width > 0) surface.min_w(ui::px(fr.metrics.min_panel_width));
    // An explicit accessibility label wins over the visible one; with neither, an empty name is
    // passed on.
    const std::optional<ui::SharedString> name = fr.f.aria_label ? fr.f.aria_label : fr.f.label;
    surface = a11y_named(std::move(surface), a11y::Role::ListBox, a11y::Name::maybe(name));
    return a11y_orientation(std::move(surface), Orientation::Vertical);
}

// Only the rows in view are built; each frame the list asks for its range again.
ui::AnyElement virtual_rows(const FramePtr& frp, float gutter, ui::App&) {
    // Requires a row height, which is dereferenced unchecked; popover calls this only when one is
    // set.
    const Frame& fr = *frp;
    const float h = *fr.f.row_height;
    const float gap = fr.f.panel_gap.value_or(0);
    const std::size_t count = fr.f.items.size();
    ui::UniformList list = ui::uniform_list(
        element_id::scoped(element_id::scoped(fr.id(), "list"), "rows"), count,
        [frp, h, gap](ui::IndexRange range, ui::Window& w, ui::App& app) {
            // The rows' storage comes from the current frame's arena, so the vector must not be
            // kept beyond that arena's lifetime.
            std::pmr::vector<ui::AnyElement> out(ui::FrameArena::current());
            for (std::size_t i = range.start; i < range.end; ++i) {
                ui::AnyElement r = row(frp, i, h, w, app);
                // A uniform list needs equal slots, so the gap becomes part of each one: height 32
                // and gap 4 make a slot of 36 with the row at its top.
                if (gap > 0) r = ui::div().h(ui::px(h + gap)).child(std::move(r));
                out.push_back(std::move(r));
            }
            return out;
        });
    list = std::move(list).track_scroll(fr.list_scroll);
    // Allows the list to become shorter than all its rows when the panel hits its maximum height;
    // the rest is then reached by scrolling.
    list.min_h(ui::px(0)).flex_shrink(1);
    // Five rows of 32 with gap 4 and gutter 3 give a height of 5 * 36 + 6 = 186. The margins take
    // back 3 above and 7 below, leaving 176: five rows and the four gaps between them, with no gap
    // after the last.
    if (count > 0) {
        // The gutter pads the rows inside the list's height and the negative margins take it back
        // outside, so the panel holds every row whole above its own padding.
        list.h(ui::px(static_cast<float>(count) * (h + gap) + 2 * gutter))
            .p(ui::px(gutter))
            .m(ui::px(-gutter))
            .mb(ui::px(-(gutter + gap)));
    } else {
        // For an empty list the formula above would come out at minus one gap after its margins,
        // so height is set to 0 and gutter and margins are left out.
        list.h(ui::px(0));
    }
    return list;
}

}  // namespace

ui::AnyElement popover(const FramePtr& frp, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const ui::ElementId base = element_id::scoped(fr.id(), "list");
    const float radius = fr.f.radius.value_or(util::picker_radius(app));
    ui::Div panel = panel_surface(fr, radius);
    // The pressed flag is shared and read at the moment of the press, not when the frame was
    // built. A press on the trigger also counts as outside the panel, so it is declined here and
    // left to the trigger.
    panel = util::dismiss_on_press_outside_with_token(std::move(panel), fr.token, [frp](ui::Window& w, ui::App& app) {
        if (*frp->trigger_pressed) return DismissResult(DismissResult::Declined);
        frp->set_open(false, w, app);
        return DismissResult(DismissResult::Handled);
    });

    const float gutter = util::focus_ring_gutter(app);
    // A set row height is what selects virtualisation. Without it every row is built on each
    // render, which allows differing heights but costs time in proportion to the number of
    // options.
    if (fr.f.row_height) {
        panel.child(virtual_rows(frp, gutter, app));
    } else {
        std::vector<ui::AnyElement> rows;
        rows.reserve(fr.f.items.size());
        for (std::size_t i = 0; i < fr.f.items.size(); ++i) rows.push_back(row(frp, i, std::nullopt, window, app));
        panel.child(util::focus_guttered_scroll_viewport(element_id::scoped(base, "viewport"), fr.panel_scroll,
                                                         fr.f.panel_gap.value_or(0), gutter, rows));
    }

    // Entry and exit use separate ids, so the state of one motion is not picked up by the other.
    return picker::float_panel(std::move(panel),
                               {.anchor = fr.anchor,
                                .placement = fr.f.placement,
                                .resolved = fr.resolved_placement,
                                .entry = fr.entry_placement,
                                .phase = fr.phase,
                                .enter_id = element_id::scoped(base, "panel"),
                                .exit_id = element_id::scoped(base, "panel-out"),
                                .field = fr.field_panel},
                               ZoomBox::panel(fr.metrics.panel_padding, radius), app);
}

}  // namespace orvane::select
