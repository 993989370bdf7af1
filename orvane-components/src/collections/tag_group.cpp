/*
 * Draws a list of tags as wrapping chips with one shared keyboard cursor, optional selection and
 * an optional remove button on each chip. Every render collects the fields, state handles and
 * theme values into one Frame, which the chips' listeners keep alive through a shared pointer.
 * Clicks and keys work out the next selection from that frame, and Frame's write methods store it
 * and call the handlers. The cursor is a tag index that each render resolves to an enabled tag,
 * and the chip it lands on carries the group's single focus handle.
 */
#include "orvane/components/tag_group.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {
constexpr float TAG_GAP = 6;
// The remove target is centred on the glyph by a fixed offset of (24 - 12) / 2 = 6 px on top and
// left, so changing either size means changing that offset too.
constexpr float REMOVE_GLYPH = 12;
constexpr float REMOVE_TARGET = 24;
constexpr float REMOVE_RING_RADIUS = 6;
constexpr std::uint64_t HOVER_FADE_MS = 100;
}  // namespace

// ------------------------------------------------------------------------------------------ builder

TagGroup::Metrics TagGroup::metrics(Size size) noexcept {
    switch (size) {
        case Size::Sm: return {8, 2, 12, 16};
        case Size::Md: return {8, 4, 12, 16};
        case Size::Lg: return {10, 6, 14, 20};
    }
    // Reached only by a value outside the enumerators, which gets the Md numbers.
    return {8, 4, 12, 16};
}

// Used when the caller sets no radius; Sm and Md share the small theme radius.
float TagGroup::step_radius(Size size, const ui::App& app) {
    return size == Size::Lg ? util::soft_radius(app) : util::small_radius(app);
}

TagGroup::TagGroup(ui::ElementId id, std::vector<Tag> tags) {
    f_.id = std::move(id);
    f_.tags = std::move(tags);
}
TagGroup::~TagGroup() = default;
TagGroup& TagGroup::operator=(TagGroup&&) noexcept = default;

ORVANE_BUILDER_SETTER(TagGroup, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(TagGroup, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(TagGroup, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(TagGroup, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(TagGroup, escape_key_behavior, EscapeKeyBehavior, escape_key_behavior)
ORVANE_BUILDER_SETTER(TagGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(TagGroup, size, Size, size)
ORVANE_BUILDER_SETTER(TagGroup, radius, float, radius)
ORVANE_BUILDER_SETTER(TagGroup, tag_content, TagContent, tag_content)
ORVANE_BUILDER_SETTER(TagGroup, variant, TagVariant, variant)
ORVANE_BUILDER_SETTER(TagGroup, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(TagGroup, remove_hover_bg, ui::Hsla, remove_hover_bg)
ORVANE_BUILDER_SETTER(TagGroup, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(TagGroup, empty_state, ui::SharedString, empty_state)
ORVANE_BUILDER_SETTER(TagGroup, on_selection_change, TagKeysHandler, on_selection_change)
ORVANE_BUILDER_SETTER(TagGroup, on_remove, TagKeysHandler, on_remove)

// ------------------------------------------------------------------------------------------ frame

namespace tag_group {

// What the chips and listeners of one frame share.
struct Frame {
    // Filled once by render and read-only for listeners, which hold it as const. The selection
    // here is what the user saw in that frame, while cursor and range are handles to live state.
    TagGroup::Fields f;
    // Ascending, because render appends in tag order; the binary search for the cursor depends on
    // it.
    std::vector<std::size_t> enabled;        // indices of enabled tags
    selection::KeySet enabled_keys;          // what a range or select-all may add
    std::vector<ui::SharedString> all_keys;  // every tag's key in order
    selection::KeySet selection;
    std::optional<std::size_t> cursor_at;
    bool owns_focus = false;

    ui::FocusHandle focus;
    ui::Handle<std::size_t> cursor;
    ui::Handle<SelectionRange> range;
    // Set when the group keeps its own selection; otherwise a change only reaches the handler and
    // shows once the caller passes new keys.
    std::optional<ui::Handle<selection::KeySet>> own;

    ThemeColors colors;
    float disabled_opacity = 0.5f;
    TagGroup::Metrics metrics{};
    float radius = 0;

    // A tag is disabled by the whole group, by itself or by its key in disabled_keys; any one is
    // enough.
    [[nodiscard]] bool is_disabled(const Tag& t) const {
        return f.is_disabled || t.disabled() || f.disabled_keys.contains(t.key());
    }
    // Stores first and reports second, so the handler runs with the group's own state already
    // updated.
    void store_and_report(selection::KeySet next, ui::Window& window, ui::App& app) const {
        if (own) selection::write_key_set(*own, next, app);
        if (f.on_selection_change) {
            const TagKeysHandler report = f.on_selection_change;
            report(next, window, app);
        }
    }
    // Range writes ask for no frame: nothing draws from the range.
    void write_range(const SelectionRange& next, ui::App& app) const {
        range.update(app, [&](SelectionRange& r) { r = next; });
    }
    void write_cursor(std::size_t i, ui::App& app) const {
        // Unlike the range, the cursor decides which chip carries focus and the ring, so writing
        // it asks for a frame.
        cursor.update(app, [&](std::size_t& c, ui::Context<std::size_t>& cx) {
            c = i;
            cx.notify();
        });
    }
    // Only reports the keys; the caller is the one to drop the tags. The handler is called
    // unchecked, so callers must know on_remove is set: the key path tests it, and the button is
    // not built without it.
    void remove(selection::KeySet keys, ui::Window& window, ui::App& app) const {
        const TagKeysHandler handler = f.on_remove;
        handler(keys, window, app);
    }
};

namespace {

struct TagLook {
    ui::Hsla fill, text, hover;
};

TagLook tag_look(const Frame& fr, bool selected) {
    const ThemeColors& c = fr.colors;
    // Selected wins over the variant, so a selected Surface tag uses the soft accent colors.
    TagLook look = selected ? TagLook{c.accent.soft(), c.accent.soft_foreground(c.foreground), c.accent.soft_hover()}
                   : fr.f.variant == TagVariant::Surface
                       ? TagLook{c.surface.background, c.surface.foreground, c.surface.hover()}
                       : TagLook{c.default_.color, c.default_.foreground, c.default_.hover()};
    // The caller's hover color replaces the hover of selected tags as well.
    if (fr.f.hover_bg) look.hover = *fr.f.hover_bg;
    return look;
}

// The click of an interactive tag: a Shift range from a pointer in multiple mode, else the toggle.
void click_tag(const Frame& fr, const ui::SharedString& key, const ui::ClickEvent& event, ui::Window& window,
               ui::App& app) {
    // A click produced by the keyboard never extends, even with Shift held.
    const bool extends =
        !event.is_keyboard() && event.modifiers().shift && fr.f.selection_mode == SelectionMode::Multiple;
    PressOutcome out = press_outcome(fr.selection, fr.all_keys, fr.enabled_keys, fr.range.read(app), key,
                                     fr.f.selection_mode, fr.f.disallow_empty_selection, extends);
    // The report is skipped when the press leaves the selection as it was, but the range is still
    // written so that the next Shift click starts from this press.
    if (out.selection != fr.selection) fr.store_and_report(std::move(out.selection), window, app);
    fr.write_range(out.range, app);
}

// Left/Right (wrapping), Home and End over the enabled tags, extending with Shift in multiple mode.
void navigate(const Frame& fr, std::size_t i, std::string_view key, const ui::Modifiers& m, ui::Window& window,
              ui::App& app) {
    const bool macos = app.is_macos();
    // Home or End with modifiers that aren't registered on this platform returns before the event
    // is stopped, leaving it to ancestors.
    if ((key == "home" || key == "end") && !home_end_registered(m, macos)) return;
    window.stop_propagation();
    // The list helper works in vertical directions, so Right is passed as down and Left as up;
    // Home and End go through unchanged.
    const std::string_view direction = key == "right" ? "down" : key == "left" ? "up" : key;
    // The result is a tag index, not a position in enabled. With enabled {0, 2}, Right from 2
    // wraps to 0 and tag 1 is skipped.
    const list_nav::Move move = list_nav::resolve(fr.enabled, i, direction, true);
    if (move.kind != list_nav::Move::Kind::To) return;
    // All of these must hold to extend. Otherwise the key only moves the cursor and leaves both
    // selection and range alone.
    const bool extends = m.shift && fr.f.selection_mode == SelectionMode::Multiple &&
                         extension_modifiers_exact(m, macos) && shift_home_end_extends(key, m.control, macos);
    if (extends) {
        PressOutcome out = press_outcome(fr.selection, fr.all_keys, fr.enabled_keys, fr.range.read(app),
                                         fr.all_keys[move.index], fr.f.selection_mode, fr.f.disallow_empty_selection,
                                         true);
        fr.write_range(out.range, app);
        if (out.selection != fr.selection) fr.store_and_report(std::move(out.selection), window, app);
    }
    // The cursor moves in both cases, and after the range step, which reads the range as it was
    // before this key.
    fr.write_cursor(move.index, app);
}

// Tests run in a fixed order: select-all, Escape, removal, then movement. Unhandled keys bubble
// on. The index i refers to the full tag list, disabled tags included.
void tag_key_down(const Frame& fr, std::size_t i, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key.view();
    const ui::Modifiers& m = event.keystroke.modifiers;
    const ui::SharedString& tag_key = fr.all_keys[i];
    if (is_select_all(key, m, app.is_macos()) && fr.f.selection_mode == SelectionMode::Multiple) {
        // Reports only if an enabled key is missing. With a and b enabled, {a} becomes {a, b},
        // while {a, b} reports nothing. The key is consumed either way.
        if (std::any_of(fr.enabled_keys.begin(), fr.enabled_keys.end(),
                        [&](const auto& k) { return !fr.selection.contains(k); })) {
            fr.store_and_report(fr.enabled_keys, window, app);
            fr.write_range({std::nullopt, std::nullopt, true}, app);
        }
        window.stop_propagation();
        return;
    }
    // When Escape would clear nothing or isn't allowed to, it is not stopped, so something around
    // the group, such as an overlay, can still react to it.
    if (escape_clears_selection(key, m, fr.f.escape_key_behavior, fr.f.selection_mode,
                                fr.f.disallow_empty_selection, fr.selection.empty())) {
        // Clearing also resets the range, so a later Shift press has no old anchor to extend from.
        fr.store_and_report({}, window, app);
        fr.write_range({}, app);
        window.stop_propagation();
        return;
    }
    if (key == "delete" || key == "backspace") {
        // Without a remove handler, Delete and Backspace are not consumed.
        if (!fr.f.on_remove) return;
        window.stop_propagation();
        // Deleting on a selected tag removes the whole selection; on an unselected one, just that
        // tag. With {a, b} selected, Delete on a reports {a, b} and Delete on c reports {c}.
        fr.remove(fr.selection.contains(tag_key) ? fr.selection : selection::KeySet{tag_key}, window, app);
        return;
    }
    if (key == "left" || key == "right" || key == "home" || key == "end") navigate(fr, i, key, m, window, app);
}

// The 12 px remove glyph in a 24 px hit target that reaches 6 px beyond it on every side.
ui::AnyElement remove_button(const std::shared_ptr<const Frame>& frp, const Tag& tag, std::size_t i,
                             const ui::ElementId& chip_id, bool enabled, ui::Hsla text, ui::Window& window,
                             ui::App& app) {
    const Frame& fr = *frp;
    ui::Div visual = ui::div()
                         .size(ui::px(REMOVE_GLYPH))
                         .rounded_full()
                         .flex()
                         .items_center()
                         .justify_center()
                         .flex_shrink_0();
    // Caller content replaces the close icon but stays inside the same 12 px box.
    if (tag.remove_content_fn()) {
        visual.child(tag.remove_content_fn()());
    } else {
        visual.child(ui::Svg().path(icons::CLOSE).color(text).size(ui::px(REMOVE_GLYPH)));
    }
    // The target is positioned absolutely, so its 24 px take no room in the chip; the outer 12 px
    // box is what the row lays out.
    ui::Div target = ui::div()
                         .id(element_id::scoped(chip_id, "remove"))
                         .group("tag-remove")
                         .absolute()
                         .top(ui::px(-6))
                         .left(ui::px(-6))
                         .size(ui::px(REMOVE_TARGET))
                         .flex()
                         .items_center()
                         .justify_center()
                         .flex_shrink_0();
    target = a11y_named(std::move(target), a11y::Role::Button,
                        a11y::Name::labelled(i18n::ui_string(UiString::Remove, app)));
    // Opened for every tag, disabled ones too, so each button keeps its handle while its tag renders.
    const ui::FocusHandle focus = util::tab_stop_handle(
        element_id::scoped(element_id::scoped(element_id::scoped(fr.f.id, "tag"), tag.key()), "remove-focus"), window,
        app);
    // A disabled tag still shows the glyph, but without focus, hover or any listener.
    if (enabled) {
        const ui::Hsla hover = fr.f.remove_hover_bg.value_or(fr.colors.default_.hover());
        visual.group_hover("tag-remove", [hover](auto s) { return std::move(s).bg(hover); });
        visual = util::ring_overlay_if_focused(std::move(visual), focus, true, REMOVE_RING_RADIUS, {}, window, app);
        target = util::cursor_interactive(std::move(target).track_focus(focus), app);
        target = util::record_focus_bounds(std::move(target), focus, window, app);
        // The button sits inside the chip, so its events would otherwise reach the chip's
        // listeners. Stopping keys other than Tab keeps Delete and the arrows from acting on the
        // tag, while Tab can still move focus on. Stopping the mouse press keeps the chip from
        // taking focus and cursor.
        target.on_key_down([](const ui::KeyDownEvent& e, ui::Window& w, ui::App&) {
                  if (e.keystroke.key != "tab") w.stop_propagation();
              })
            .on_mouse_down(ui::MouseButton::Left,
                           [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.stop_propagation(); })
            .on_click([frp, key = tag.key(), i](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
                // Keeps the click from also toggling the tag's selection.
                w.stop_propagation();
                // The button removes its own tag alone, even when that tag is part of a larger
                // selection, unlike the Delete key.
                frp->remove({key}, w, app);
                // The button may vanish with its tag, so focus goes to the group's handle. The
                // cursor stays at this index: after removing tag 1 of four, the former tag 2 sits
                // at 1 and takes it. After removing the last tag, render falls back to the first
                // enabled one.
                frp->focus.focus(w);
                frp->write_cursor(i, app);
            });
    }
    return ui::div()
        .relative()
        .size(ui::px(REMOVE_GLYPH))
        .flex_shrink_0()
        .child(std::move(target).child(std::move(visual)));
}

ui::AnyElement chip(const std::shared_ptr<const Frame>& frp, std::size_t i, const util::InteractionHandle& slot,
                    ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const Tag& tag = fr.f.tags[i];
    const bool disabled = fr.is_disabled(tag);
    const bool selectable = fr.f.selection_mode != SelectionMode::None;
    // With selection off, an enabled tag gets no click listener but still takes focus, arrows and
    // removal keys.
    const bool interactive = selectable && !disabled;
    const bool selected = fr.selection.contains(tag.key());
    const bool is_cursor = fr.cursor_at == i;
    const bool focused = !disabled && is_cursor && fr.owns_focus;
    const TagLook look = tag_look(fr, selected);
    const ui::ElementId chip_id = element_id::indexed(fr.f.id, "tag", i);

    ui::Div box = ui::div()
                      .id(chip_id)
                      .relative()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(4))
                      .px(ui::px(fr.metrics.padding_x))
                      .py(ui::px(fr.metrics.padding_y))
                      .rounded(fr.radius)
                      .text_size(fr.metrics.text_size)
                      .line_height(ui::LineHeight::pixels(fr.metrics.line_height))
                      .font_weight(ui::FontWeight::medium())
                      // A tag keeps its label on one line while the list has room for it; a label wider
                      // than the whole list wraps inside the tag, breaking a long word anywhere.
                      .max_w(ui::relative(1))
                      .wrap_anywhere()
                      .text_color(look.text);
    box = a11y_named(std::move(box), a11y::Role::Row, a11y::Name::labelled(tag.label()));
    if (selectable) box = a11y_selected(std::move(box), selected);
    if (is_cursor) box = a11y_active_descendant(std::move(box));
    // Only the cursor's chip tracks the shared handle, which makes the whole group one tab stop.
    // When the cursor moves, the next frame attaches the handle to another chip.
    if (!disabled && is_cursor) box.track_focus(fr.focus);
    if (disabled) {
        // Disabled chips get a flat fill and no hover fade, faded as a whole by the theme's
        // opacity.
        box.bg(look.fill).opacity(fr.disabled_opacity).layered();
    } else {
        box = anim::hover_fade_with_duration_and_easing(
            util::cursor_interactive(std::move(box), app), element_id::scoped(chip_id, "fade"), look.fill, look.hover,
            slot, std::nullopt, [radius = fr.radius](ui::Div fill) { return std::move(fill).rounded(radius); },
            HOVER_FADE_MS, anim::HoverFadeEasing::EaseSmooth, window, app);
    }
    if (tag.icon_path())
        box.child(ui::Svg().path(*tag.icon_path()).color(look.text).size(ui::px(12)).flex_shrink_0());
    if (fr.f.tag_content) {
        util::InteractiveState state;
        // Custom content sees hover and press only on interactive tags; on others both keep their
        // default values.
        if (interactive) {
            const util::Interaction bits = slot.read(app);
            state.is_hovered = bits.hovered;
            state.is_pressed = bits.pressed;
        }
        state.is_focused = focused;
        state.is_focus_visible = focused && util::focus_visible(app);
        state.is_selected = selected;
        state.is_disabled = disabled;
        box.child(fr.f.tag_content(tag, state));
    } else {
        box.child(ui::Text(tag.label()));
    }
    if (!disabled) box = util::track_interaction(std::move(box), slot);
    // Disabled chips get the button too, so their width matches that of enabled ones.
    if (fr.f.on_remove) box.child(remove_button(frp, tag, i, chip_id, !disabled, look.text, window, app));
    if (!disabled) {
        box.on_key_down([frp, i](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
               tag_key_down(*frp, i, e, w, app);
           })
            .on_mouse_down(ui::MouseButton::Left, [frp, i](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
                // A press that another listener has already claimed is left alone. Otherwise this
                // one claims it, after moving focus to the group and the cursor to this chip.
                if (w.default_prevented()) return;
                frp->focus.focus(w);
                w.prevent_default();
                frp->write_cursor(i, app);
            });
    }
    if (interactive)
        box.on_click([frp, key = tag.key()](const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            click_tag(*frp, key, e, w, app);
        });
    // The ring needs both focus on this chip and keyboard-style focus visibility, so a mouse press
    // alone doesn't draw it.
    box = util::with_focus_ring_overlay(std::move(box), focused && util::focus_visible(app), true, fr.radius, {}, app);
    if (!disabled && is_cursor) box = util::record_cursor_bounds(std::move(box), fr.focus, i, window, app);
    return box;
}

ui::Div with_label(ui::Div root, const Frame& fr) {
    if (!fr.f.label) return root;
    return std::move(root).child(ui::div()
                                     .text_size(14)
                                     .line_height(ui::LineHeight::pixels(20))
                                     .font_weight(ui::FontWeight::medium())
                                     .text_color(fr.colors.foreground)
                                     .child(ui::Text(*fr.f.label)));
}

}  // namespace
}  // namespace tag_group

// Fills the Frame in order: state handles, keys and enabled indices, the cursor, then colors and
// sizes. The chips come last because they read all of it.
ui::AnyElement TagGroup::render(ui::Window& window, ui::App& app) && {
    using tag_group::Frame;
    util::Sx sx = std::move(sx_slot());
    auto frp = std::make_shared<Frame>();
    Frame& fr = *frp;
    // The fields move into the Frame before id is bound, so the reference points at the Frame's
    // copy and not at the emptied builder.
    fr.f = std::move(f_);
    const ui::ElementId& id = fr.f.id;

    fr.focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    fr.cursor = window.keyed_state<std::size_t>(element_id::scoped(id, "cursor"), [] { return std::size_t{0}; });
    fr.range = window.keyed_state<SelectionRange>(element_id::scoped(id, "range"), [] { return SelectionRange{}; });
    // A controlled group passes its selected_keys as the value to show; an uncontrolled one passes
    // none and starts from default_selected_keys.
    auto [selection, own] = util::controlled<selection::KeySet>(
        window, app, element_id::scoped(id, "selected"),
        fr.f.is_controlled ? std::optional(fr.f.selected_keys) : std::nullopt, fr.f.default_selected_keys);
    fr.selection = std::move(selection);
    fr.own = std::move(own);

    fr.all_keys.reserve(fr.f.tags.size());
    for (std::size_t i = 0; i < fr.f.tags.size(); ++i) {
        const Tag& t = fr.f.tags[i];
        // Every tag's key is added before the disabled check, so all_keys lines up with f.tags;
        // enabled and enabled_keys leave the disabled ones out.
        fr.all_keys.push_back(t.key());
        if (fr.is_disabled(t)) continue;
        fr.enabled.push_back(i);
        fr.enabled_keys.insert(t.key());
    }
    // Resolves the stored cursor to the nearest enabled tag at or after it, else the first. With
    // enabled {0, 2, 4}, a cursor of 3 gives 4 and one of 5 gives 0. The stored value isn't
    // changed, and with no enabled tag cursor_at stays empty.
    const auto at_or_after = std::lower_bound(fr.enabled.begin(), fr.enabled.end(), fr.cursor.read(app));
    if (at_or_after != fr.enabled.end()) {
        fr.cursor_at = *at_or_after;
    } else if (!fr.enabled.empty()) {
        fr.cursor_at = fr.enabled.front();
    }
    // A focused group in an inactive window counts as unfocused, so its chips draw no ring.
    fr.owns_focus = window.is_window_active() && fr.focus.is_focused(window);

    // A tag disabled under the pointer or during a press loses both, without asking for a frame.
    std::vector<util::InteractionHandle> slots;
    slots.reserve(fr.f.tags.size());
    for (std::size_t i = 0; i < fr.f.tags.size(); ++i) {
        slots.push_back(util::interaction(element_id::scoped(element_id::indexed(id, "tag", i), "interaction"), window, app));
        // Comparing first means a disabled tag already at rest is not written to on every frame.
        if (fr.is_disabled(fr.f.tags[i]) && slots.back().read(app) != util::Interaction{})
            slots.back().update(app, [](util::Interaction& bits) { bits = {}; });
    }
    fr.colors = ActiveTheme::colors(app);
    fr.disabled_opacity = ActiveTheme::layout(app).disabled_opacity;
    fr.metrics = metrics(fr.f.size);
    fr.radius = fr.f.radius.value_or(step_radius(fr.f.size, app));

    ui::Div root = ui::div().flex().flex_col().gap(ui::px(4)).relative();
    if (fr.f.full_width) root.w_full();
    root = tag_group::with_label(std::move(root), fr);
    const a11y::Name name = a11y::Name::maybe(fr.f.label);
    // With no tags there is no grid to navigate, so the placeholder text takes the Group role and
    // render ends here.
    if (fr.f.tags.empty()) {
        ui::Div empty = ui::div()
                            .id(element_id::scoped(id, "list"))
                            .p(ui::px(8))
                            .text_size(14)
                            .line_height(ui::LineHeight::pixels(20))
                            .text_color(fr.colors.muted)
                            .child(ui::Text(fr.f.empty_state.value_or("No tags")));
        root.child(a11y_named(std::move(empty), a11y::Role::Group, name));
        return util::apply_sx(std::move(root), sx);
    }
    ui::Div list = ui::div().id(element_id::scoped(id, "list")).relative().flex().flex_row().flex_wrap().gap(ui::px(TAG_GAP));
    // Slots and tags share the index i, so each chip reads the interaction state opened for it
    // above.
    for (std::size_t i = 0; i < fr.f.tags.size(); ++i) list.child(tag_group::chip(frp, i, slots[i], window, app));
    root.child(a11y_named(std::move(list), a11y::Role::Grid, name));
    if (fr.f.description)
        root.child(ui::div()
                       .p(ui::px(4))
                       .text_size(12)
                       .line_height(ui::LineHeight::pixels(16))
                       .text_color(fr.colors.muted)
                       .break_words()
                       .child(ui::Text(*fr.f.description)));
    return util::apply_sx(std::move(root), sx);
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
