/*
 * Builds a tab strip and the panel of its selected tab from a list of items, making the elements
 * anew on each render while state keyed under the component's id outlasts the frame: selection,
 * roving focus key, scroll handle, measured bounds and motion records. render() settles the
 * selection first, then the focused key, the look and the indicator, and passes them in a Frame to
 * tab_list(), container() and panel(). Event listeners work from the Shared record that the Frame
 * carries. Measuring runs a step behind drawing: canvases store the bounds of the list and tabs,
 * and a later render reads them to place the sliding indicator and to scroll a tab into view.
 */
#include "orvane/components/tabs.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/builder_setter.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/scroll_shadow.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view TabsVariant::label() const noexcept { return name(); }
std::string_view TabsAlign::label() const noexcept { return name(); }
std::string_view TabsSize::label() const noexcept { return value_ == Sm ? "Small" : "Medium"; }
std::string_view KeyboardActivation::label() const noexcept { return name(); }

namespace {

// Opacities closer together than this count as equal, so a separator already at its target starts
// no fade.
constexpr float TABS_EPSILON = std::numeric_limits<float>::epsilon();
constexpr float LIST_PADDING = 4;
constexpr float INDICATOR_LINE = 2;
constexpr float ARROW_SIZE = 16;
constexpr float ARROW_INSET = 4;
// Used both as the size of the scroller's edge fade and as the clearance in
// scroll_tab_into_view(). The two must agree, or a tab scrolled into view would stop partly under
// the fade.
constexpr float SCROLL_FADE = 64;
// An arrow scrolls by this share of the viewport.
constexpr float ARROW_STEP = 0.8f;

ui::ElementId scoped(const ui::ElementId& id, std::string_view name) {
    return element_id::scoped(id, ui::SharedString(name));
}
// Nests the item's key under a name, so a tab and a separator with the same key get different ids,
// and their state follows the key rather than the position when items are reordered.
ui::ElementId keyed(const ui::ElementId& id, std::string_view name, const ui::SharedString& key) {
    return element_id::scoped(scoped(id, name), key);
}

// The plain handle (no tab stop) the root tracks, so focus leaving a replaced panel stays inside.
ui::FocusHandle recovery_handle(const ui::ElementId& id, ui::Window& window, ui::App& app) {
    // Looked up by id, so roving_key() focuses the same handle that render() tracks on the root.
    return window
        .keyed_state<ui::FocusHandle>(scoped(id, "focus-recovery"), [&] { return window.focus_handle().tab_stop(false); })
        .read(app);
}

// Along the list's axis: (start, end) of a box.
std::pair<float, float> axis_span(const ui::Bounds& b, bool horizontal) {
    return horizontal ? std::pair(b.origin.x, b.origin.x + b.size.width)
                      : std::pair(b.origin.y, b.origin.y + b.size.height);
}

}  // namespace

// ------------------------------------------------------------------------------------------ geometry and motion

const ui::Bounds* TabsGeometry::find(const ui::SharedString& key) const {
    // The result points into the vector of measured tabs, so it must not be kept across an update
    // that may add an entry. Null means that the tab has not been measured yet.
    for (const auto& [k, bounds] : tabs)
        if (k == key) return &bounds;
    return nullptr;
}

namespace tabs {

// Gives the indicator's place relative to the list's corner, or nothing until both the list and
// the tab are measured. With a list at (100, 50) that is 40 high and a tab at (180, 54) of 60 by
// 32, the primary pill is {80, 4, 60, 32} and the horizontal secondary line is {80, 38, 60, 2}.
std::optional<IndicatorRect> indicator_target(const TabsGeometry& geometry, const ui::SharedString& key,
                                              bool vertical, bool secondary) {
    const ui::Bounds* tab = geometry.find(key);
    if (!geometry.list || !tab) return std::nullopt;
    const float x = tab->origin.x - geometry.list->origin.x;
    const float y = tab->origin.y - geometry.list->origin.y;
    // In a vertical list the line runs down the list's left edge, beside the tab, whatever the
    // tab's own x is.
    if (secondary && vertical) return IndicatorRect{0, y, INDICATOR_LINE, tab->size.height};
    if (secondary) return IndicatorRect{x, geometry.list->size.height - INDICATOR_LINE, tab->size.width, INDICATOR_LINE};
    return IndicatorRect{x, y, tab->size.width, tab->size.height};
}

// Compares this frame's target with the stored one and decides whether the indicator slides. The
// shared rect cell holds the place last drawn, since IndicatorMotionFrame::render() writes to it,
// so a target that changes in mid-slide starts from where the pill is. If a slide from x 0 to 100
// has reached 40 when the target becomes 20, the new one runs from 40 to 20.
IndicatorMotionFrame indicator_motion(const ui::ElementId& id, IndicatorRect target, ui::Window& window,
                                      ui::App& app) {
    // A new record starts with from equal to the target and generation 0, so the indicator's first
    // appearance is not animated.
    auto slot = window.keyed_state<IndicatorMotion>(
        id, [&] { return IndicatorMotion{target, 0, target, std::make_shared<IndicatorRect>(target)}; });
    // This is a copy, but its rect pointer is the stored one, so reading or writing through it
    // reaches the cell that the animation uses.
    IndicatorMotion record = slot.read(app);
    bool changed = false;
    if (record.target != target) {
        record.target = target;
        // The generation becomes part of the animation's id, which makes each new target a new run
        // instead of a continuation of the old one.
        record.generation += 1;
        record.from = *record.rect;
        changed = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    // Under reduced motion the cell jumps to the target. The start moves with it, so turning
    // reduced motion off later does not set off a slide left over from before.
    if (reduced && *record.rect != target) {
        record.from = target;
        *record.rect = target;
        changed = true;
    }
    if (changed) slot.update(app, [&](IndicatorMotion& stored) { stored = record; });
    // This stays true after a slide has ended, until the target changes again, and the unchanged
    // generation keeps the animation's id the same meanwhile.
    const bool animate = record.generation != 0 && !reduced && record.from != target;
    return IndicatorMotionFrame{id, record.generation, record.from, target, record.rect, animate};
}

ui::Div place_indicator(ui::Div element, const IndicatorRect& rect) {
    return std::move(element).left(ui::px(rect.x)).top(ui::px(rect.y)).w(ui::px(rect.width)).h(ui::px(rect.height));
}

// Follows the scheme of indicator_motion() with one opacity: 0 for a hidden separator, 1 for a
// shown one. A change of the hidden flag raises the generation and fades from the opacity last
// drawn, so a separator hidden again at 0.3 goes from 0.3 to 0 without first jumping to 1.
SeparatorMotionFrame separator_motion(const ui::ElementId& id, bool hidden, ui::Window& window, ui::App& app) {
    const float target = hidden ? 0.0f : 1.0f;
    auto slot = window.keyed_state<SeparatorMotion>(
        id, [&] { return SeparatorMotion{hidden, 0, target, std::make_shared<float>(target)}; });
    SeparatorMotion record = slot.read(app);
    bool changed = false;
    if (record.hidden != hidden) {
        record.hidden = hidden;
        record.generation += 1;
        record.from = *record.opacity;
        changed = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    // As with the indicator, the start is set along with the cell, so that no difference is left
    // to animate.
    if (reduced && std::fabs(*record.opacity - target) > TABS_EPSILON) {
        record.from = target;
        *record.opacity = target;
        changed = true;
    }
    if (changed) slot.update(app, [&](SeparatorMotion& stored) { stored = record; });
    const bool animate = record.generation != 0 && !reduced && std::fabs(record.from - target) > TABS_EPSILON;
    return SeparatorMotionFrame{id, record.generation, record.from, target, record.opacity, animate};
}

// Returns the scroll offset that brings the tab's span inside the viewport's with the least
// movement, both given as (start, end). Offsets fall as the content moves forward: with a viewport
// of (0, 200), a tab at (180, 260) sticks out by 60, so an offset of 0 becomes -60. A tab already
// inside leaves the offset alone.
float offset_into_view(float offset, std::pair<float, float> viewport, std::pair<float, float> tab) {
    const float before = viewport.first - tab.first;
    const float after = tab.second - viewport.second;
    // A tab sticking out at both ends can only be aligned at one, so the end with the smaller
    // overhang is chosen. For a viewport of (0, 100) and a tab of (-10, 130) the overhangs are 10
    // and 30, and the offset grows by 10.
    if (before > 0 && after > 0) return before <= after ? offset + before : offset - after;
    if (before > 0) return offset + before;
    if (after > 0) return offset - after;
    return offset;
}

// Works from the bounds measured when the tabs were last laid out, and does nothing for a tab that
// has none yet. Only the offset along the list's axis changes.
void scroll_tab_into_view(const ui::ScrollHandle& scroll, const TabsGeometry& geometry, const ui::SharedString& key,
                          Orientation orientation) {
    const ui::Bounds* tab = geometry.find(key);
    if (!tab) return;
    const bool horizontal = orientation.is_horizontal();
    ui::Point offset = scroll.offset();
    float& axis = horizontal ? offset.x : offset.y;
    // The tab must clear the edge fades and the arrows over them, not only the viewport's edge: keep
    // a fade's width (less for a tab too wide for that) between it and each end. Near the list's ends
    // the offset then runs past its range and is held at the end, where neither fade nor arrow shows.
    auto [start, end] = axis_span(scroll.bounds(), horizontal);
    const auto span = axis_span(*tab, horizontal);
    // The clearance is at most half the room the tab leaves free. In a viewport of 300, a tab of
    // 100 gets the full 64, one of 200 gets 50, and one of 320 gets 0 instead of a negative value
    // that would widen the viewport.
    const float clear = std::clamp(((end - start) - (span.second - span.first)) / 2, 0.0f, SCROLL_FADE);
    axis = offset_into_view(axis, {start + clear, end - clear}, span);
    scroll.set_offset(offset);
}

}  // namespace tabs

// Draws the indicator at rest or in motion, and in both cases records the drawn rect in the shared
// cell. indicator_motion() relies on that record for the start of the next slide.
ui::AnyElement IndicatorMotionFrame::render(ui::Div indicator) const {
    if (!animate) {
        *rect = to;
        return tabs::place_indicator(std::move(indicator), to);
    }
    // The generation in the id separates this slide from the one before it, so that progress
    // starts again for every new target.
    return ui::animate(std::move(indicator), element_id::indexed(id, "slide", generation),
                       ui::Animation{std::chrono::milliseconds(tabs::INDICATOR_TRANSITION_MS),
                                     anim::easing(Curve::OutFluid)},
                       [cell = rect, from = from, to = to](ui::Div d, float p) {
                           // Each side is interpolated by itself, so the pill changes size while
                           // it travels: from width 40 to 80, a progress of 0.25 gives 50.
                           const auto lerp = [p](float a, float b) { return a + (b - a) * p; };
                           *cell = IndicatorRect{lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.width, to.width),
                                                 lerp(from.height, to.height)};
                           return tabs::place_indicator(std::move(d), *cell);
                       });
}

// Does for a separator's opacity what the indicator's render does for its rect, keeping the cell
// equal to the opacity last applied.
ui::AnyElement SeparatorMotionFrame::render(ui::Div separator) const {
    if (!animate) {
        *opacity = to;
        return std::move(separator).opacity(to);
    }
    return ui::animate(std::move(separator), element_id::indexed(id, "fade", generation),
                       ui::Animation{std::chrono::milliseconds(tabs::SEPARATOR_TRANSITION_MS),
                                     anim::easing(Curve::Smooth)},
                       [cell = opacity, from = from, to = to](ui::Div d, float p) {
                           *cell = from + (to - from) * p;
                           return std::move(d).opacity(*cell);
                       });
}

// ------------------------------------------------------------------------------------------ builder

Tabs::Tabs(ui::ElementId id, std::vector<TabItem> items, ui::SharedString default_key) {
    // The key given here is only a fallback: selection() hands it to controlled() along with any
    // selected_key.
    f_.id = std::move(id);
    f_.items = std::move(items);
    f_.default_selected_key = std::move(default_key);
}

Tabs& Tabs::operator=(Tabs&&) noexcept = default;

ORVANE_BUILDER_SETTER(Tabs, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(Tabs, align, TabsAlign, align)
ORVANE_BUILDER_SETTER(Tabs, keyboard_activation, KeyboardActivation, keyboard_activation)
ORVANE_BUILDER_SETTER(Tabs, variant, TabsVariant, variant)
ORVANE_BUILDER_SETTER(Tabs, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Tabs, size, TabsSize, size)
ORVANE_BUILDER_SETTER(Tabs, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(Tabs, on_selection_change, tabs::OnChange, on_selection_change)

Tabs&& Tabs::selected_key(ui::SharedString key) && {
    // Passed to controlled() ahead of the fallback key. A key set here that names no tab is left
    // as it is unless the tabs hold a slot of their own.
    f_.selected_key = std::move(key);
    return std::move(*this);
}
Tabs&& Tabs::default_selected_key(ui::SharedString key) && {
    // Replaces the key given to the constructor.
    f_.default_selected_key = std::move(key);
    return std::move(*this);
}
Tabs&& Tabs::text_size(float px) && {
    // This and the other look settings below stay empty until set, and resolve_look() then turns
    // to the theme's tabs style and after it to a built-in value.
    f_.text_size = px;
    return std::move(*this);
}
Tabs&& Tabs::radius(float px) && {
    f_.radius = px;
    return std::move(*this);
}
Tabs&& Tabs::list_bg(ui::Hsla color) && {
    f_.list_bg = color;
    return std::move(*this);
}
Tabs&& Tabs::indicator_bg(ui::Hsla color) && {
    f_.indicator_bg = color;
    return std::move(*this);
}
Tabs&& Tabs::indicator_shadow(bool on) && {
    f_.indicator_shadow = on;
    return std::move(*this);
}
Tabs&& Tabs::list_padding(float px) && {
    f_.list_padding = px;
    return std::move(*this);
}
Tabs&& Tabs::vertical_tab_min_width(float px) && {
    f_.vertical_tab_min_width = px;
    return std::move(*this);
}
Tabs&& Tabs::hover_fill(bool on) && {
    f_.hover_fill = on;
    return std::move(*this);
}
Tabs&& Tabs::recipe(ui::SharedString name) && {
    // Names add up over repeated calls and keep their order, which is how resolve_named() receives
    // them.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ frame

// What every listener of one frame works from.
struct Tabs::Shared {
    // One handle serves the whole list. tab() attaches it to the tab whose key is the focused key,
    // so moving between tabs changes that key and not the handle.
    ui::FocusHandle focus;
    ui::FocusHandle panel_focus;
    ui::Handle<TabFocusState> focus_state;
    // Empty when the tabs have no selection slot of their own; report() then only tells the
    // caller.
    std::optional<ui::Handle<ui::SharedString>> own;
    tabs::OnChange on_change;
    // Indexes into the items for the enabled tabs, in item order. With the second of three items
    // disabled this is {0, 2}, so the arrows never stop on item 1.
    std::vector<std::size_t> stops;
    // One key per item, disabled ones included, so that an item index can be used on it directly.
    std::vector<ui::SharedString> keys;
    KeyboardActivation activation;
    Orientation orientation;
    ui::ScrollHandle scroll;
    ui::Handle<TabsGeometry> geometry;
    // False when every item is disabled, and also when the whole component is, even though stops
    // still lists the enabled items in that case. The panel's key handlers use it to tell whether
    // there is a tab to return to.
    bool has_enabled_tab = false;
};

// What one frame of the tabs reads once: the selection, the resolved style and the theme's colours.
struct Tabs::Frame {
    ui::SharedString selected;
    ui::SharedString focused_key;
    std::shared_ptr<const Shared> shared;
    bool vertical = false, stretched = false, secondary = false;
    bool focus_shown = false;  // the list's handle is focused and focus is visible
    // Empty until both the list and the selected tab have been measured. The tabs then mark the
    // selection themselves.
    std::optional<IndicatorMotionFrame> indicator;
    // Runs parallel to the items. Entry 0 stays empty, as do items without a separator and the
    // whole vector in the secondary variant.
    std::vector<std::optional<SeparatorMotionFrame>> separators;
    TabsMetrics metrics;
    float label_size = 14, line_height = 20;
    float vertical_floor = tabs::VERTICAL_TAB_MIN_WIDTH;
    float control_radius = 0, hairline_radius = 0, container_radius = 0;
    // Kept optional because the default depends on the user: the tray falls back to
    // container_radius, the pill to control_radius.
    std::optional<float> radius;
    float list_padding = LIST_PADDING;
    float disabled_opacity = 1, border_width = 1, hover_opacity = 1;
    bool indicator_shadow = true, hover_fill = true;
    std::vector<ui::BoxShadow> surface_shadow;
    std::optional<ui::Hsla> list_fill;
    ui::Hsla default_fill, tray, overlay, rest, indicator_fill, border, muted, foreground, selected_text;
    util::SxCorners sx_corners;
    ui::ElementId tab_list_id;
};

namespace {

// Stores a key chosen by the keyboard or a press in the own slot, then tells the caller.
template <class S>
void report(const S& s, const ui::SharedString& key, ui::Window& window, ui::App& app) {
    // Without a slot nothing is stored here, and the tabs change only if the caller's reaction
    // changes the key that a later render is given.
    if (s.own) selection::write_key(*s.own, key, app);
    if (auto call = s.on_change) call(key, window, app);
}

// The common path of a mouse press and a keyboard click. The key has to be recorded besides taking
// focus, because all tabs share one handle and the record decides which of them tracks it at the
// next render. Choosing the tab that is already selected is reported as well.
template <class S>
void select_action(const std::shared_ptr<const S>& s, const ui::SharedString& key, ui::Window& window, ui::App& app) {
    s->focus.focus(window);
    selection::write_focused_key(s->focus_state, key, app);
    report(*s, key, window, app);
}

// Arrow, Home and End on the tab at `index`.
template <class S>
void tab_key(const S& s, std::size_t index, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key;
    const bool vertical = !s.orientation.is_horizontal();
    std::string_view mapped;
    // list_nav is asked in terms of down and up, so the forward and backward keys are mapped to
    // those. Left and Right also work in a vertical list, but Up and Down in a horizontal one are
    // not handled and travel on, leaving them to whatever surrounds the tabs.
    if (key == "right" || (vertical && key == "down")) {
        mapped = "down";
    } else if (key == "left" || (vertical && key == "up")) {
        mapped = "up";
    } else if (key == "home" || key == "end") {
        mapped = key;
    } else {
        return;
    }
    // From here the key belongs to the tabs, even if it turns out that there is nowhere to move.
    window.stop_propagation();
    const list_nav::Move move = list_nav::resolve(s.stops, index, mapped, true);
    if (move.kind != list_nav::Move::Kind::To) return;
    // The move carries an item index, not a position in stops, which is why keys also holds the
    // disabled tabs.
    const ui::SharedString next = s.keys[move.index];
    // The focus handle is not touched: it is already focused, and the next render attaches it to
    // the tab recorded here.
    selection::write_focused_key(s.focus_state, next, app);
    tabs::scroll_tab_into_view(s.scroll, s.geometry.read(app), next, s.orientation);
    // With any other activation the keys move only the focus, and the selection waits for a press
    // or a keyboard click on the tab.
    if (s.activation == KeyboardActivation::Automatic) report(s, next, window, app);
}

// Tab from a tab into the panel: onto its first focusable element, else the panel itself.
template <class S>
void list_tab_key(const S& s, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    // Shift+Tab is left alone here, so it leaves the list backwards in the window's usual way.
    if (event.keystroke.key != "tab" || event.keystroke.modifiers.shift) return;
    window.stop_propagation();
    // The focus rings of the tabs and the panel are shown only while this flag is set, and the
    // move below is a keyboard one.
    util::set_focus_visible(true, app);
    window.focus_next();
    // If the step lands on the panel's own handle, one more tries for the first focusable element
    // inside it.
    if (s.panel_focus.is_focused(window)) window.focus_next();
    // With nothing focusable inside, the steps above have gone past the panel, so focus is brought
    // back to the panel itself.
    if (!s.panel_focus.contains_focused(window)) s.panel_focus.focus(window);
}

template <class S>
void panel_key_down(const S& s, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    if (event.keystroke.key != "tab") return;
    if (event.keystroke.modifiers.shift) {
        window.stop_propagation();
        util::set_focus_visible(true, app);
        const auto focused = window.focused();
        // Has to be worked out before focus moves: it records that the step starts from a tab stop
        // inside the panel rather than from the panel itself.
        const bool skip = !s.panel_focus.is_focused(window) && focused && focused->is_tab_stop();
        window.focus_prev();
        // Going back from the first element inside reaches the panel's handle, which would be a
        // needless extra stop, so a second step goes on towards the list. Between two elements
        // inside the panel the first step is enough.
        if (skip && s.panel_focus.is_focused(window)) {
            window.focus_prev();
            // If that second step ended somewhere other than on the tabs, focus is set on the
            // list's handle directly. Without an enabled tab no tab tracks that handle, so the
            // step's own result stands.
            if (s.has_enabled_tab && !s.focus.is_focused(window)) s.focus.focus(window);
        }
        return;
    }
    // Forward Tab is handled here only when no tab is enabled, the key is repeating and the panel
    // itself has focus. A single press is dealt with on release, in panel_key_up().
    if (s.has_enabled_tab || !event.is_held || !s.panel_focus.is_focused(window)) return;
    window.stop_propagation();
    window.focus_next();
    // While Tab is held, a step onto an element inside the panel is followed by another one.
    if (s.panel_focus.contains_focused(window) && !s.panel_focus.is_focused(window)) window.focus_next();
    // If the steps have come round to the panel again, one more keeps a held key from sticking
    // there.
    if (s.panel_focus.is_focused(window)) window.focus_next();
}

// With no enabled tab, Tab runs its forward step when released on the panel it just reached.
template <class S>
void panel_key_up(const S& s, const ui::KeyUpEvent& event, ui::Window& window, ui::App&) {
    if (s.has_enabled_tab || event.keystroke.key != "tab" || event.keystroke.modifiers.shift) return;
    if (!s.panel_focus.is_focused(window)) return;
    // Ends like list_tab_key(): focus goes to the first element inside the panel, or returns to
    // the panel when the step leaves it.
    window.focus_next();
    if (!s.panel_focus.contains_focused(window)) s.panel_focus.focus(window);
}

// The focused key of this frame, from the stored record, the selection and the enabled keys.
ui::SharedString focused_key(const TabFocusState& stored, const ui::SharedString& seed,
                             const std::vector<ui::SharedString>& enabled, bool selection_changed, bool list_focused) {
    const auto is_enabled = [&](const ui::SharedString& k) {
        return std::find(enabled.begin(), enabled.end(), k) != enabled.end();
    };
    // A selection changed while focus is elsewhere makes the selected tab the entry point of the
    // list. While the list has focus the stored key is kept if it can be, so a change made by the
    // caller does not pull the user to another tab.
    if (selection_changed && !list_focused) return seed;
    if (is_enabled(stored.key)) return stored.key;
    const auto& old = stored.enabled_keys;
    const auto at = std::find(old.begin(), old.end(), stored.key);
    // A key that was not among the earlier enabled ones has no known neighbours to fall back on.
    if (at == old.end()) return seed;
    // The focused tab was disabled or removed, so its old neighbours are tried, those after it
    // first. With old keys {a, b, c, d} and focus on b, enabled keys {a, d} give d, and {a} alone
    // gives a.
    for (auto it = at + 1; it != old.end(); ++it)
        if (is_enabled(*it)) return *it;
    // Walks backwards from the lost tab, nearest first; stepping before reading skips the lost key
    // itself.
    for (auto it = at; it != old.begin();)
        if (is_enabled(*--it)) return *it;
    return seed;
}

}  // namespace

// ------------------------------------------------------------------------------------------ render

// One tab: the measuring canvas, colours, listeners, ring, wash, separator and label, in paint order.
ui::Div Tabs::tab(TabItem& item, std::size_t index, const Frame& frame, ui::Window& window, ui::App& app) {
    const std::shared_ptr<const Shared>& s = frame.shared;
    // The id, the measured bounds, the selection and the focus all go by the item's key, so keys
    // must be unique within one set of tabs.
    const ui::ElementId tab_id = keyed(f_.id, "tab", item.key);
    const bool selected = item.key == frame.selected;
    const bool disabled = f_.is_disabled || item.disabled;
    // roving_key() may fall back to a disabled tab when none is enabled, so the key alone is not
    // enough to make a tab focusable.
    const bool focused_tab = !disabled && item.key == frame.focused_key;
    // Once the indicator exists it marks the selection, and the tab must stop drawing its own mark
    // or both would show.
    const bool measured = frame.indicator.has_value();

    ui::Div tab = a11y_selected(a11y_named(ui::div().id(tab_id), a11y::Role::Tab, a11y::Name::labelled(item.label)),
                                selected)
                      .relative()
                      .px(ui::px(item.fixed_padding_x.value_or(frame.metrics.padding_x)))
                      .flex()
                      .flex_row()
                      .items_center()
                      .text_size(frame.label_size)
                      .line_height(ui::LineHeight::pixels(frame.line_height))
                      .font_weight(ui::FontWeight::medium());
    // The step's height is a floor, so a wrapped label stays inside its pill, as far from its top and
    // bottom edges as one line is; an item's own height is exact. A tab never gets narrower than its
    // longest word (its automatic minimum), so a label wraps only between words.
    if (item.fixed_height) {
        tab.h(ui::px(*item.fixed_height));
    } else {
        // The bottom line a secondary tab draws until the indicator is measured fits the same height.
        const float line = frame.secondary && !measured && !frame.vertical ? INDICATOR_LINE : 0;
        // The padding centres one line within the height: 32 high with a line of 20 gives 6 above
        // and below, and a label of two lines makes the tab 52 high. With the secondary line of 2
        // it is 5 each, and 5 + 20 + 5 + 2 is 32 again. A line taller than the height gives no
        // padding instead of a negative one.
        tab.min_h(ui::px(frame.metrics.height))
            .py(ui::px(std::max(0.0f, (frame.metrics.height - frame.line_height - line) / 2)));
    }
    // A fixed width wins over the vertical and the stretched layout. Only stretched tabs may
    // shrink; the others keep their width and let the list overflow into the scroller.
    if (item.fixed_width) {
        tab.w(ui::px(*item.fixed_width)).flex_shrink_0();
    } else if (frame.vertical) {
        tab.w_full().min_w(ui::px(frame.vertical_floor)).flex_shrink_0();
    } else if (frame.stretched) {
        tab.flex_1();
    } else {
        tab.flex_shrink_0();
    }
    switch (f_.align) {
        case TabsAlign::Start: tab.justify_start().text_left(); break;
        case TabsAlign::Center: tab.justify_center().text_center(); break;
        case TabsAlign::End: tab.justify_end().text_right(); break;
    }
    if (!frame.secondary) tab.rounded(frame.control_radius);
    if (disabled) {
        tab.opacity(frame.disabled_opacity);
    } else {
        tab = util::cursor_interactive(std::move(tab), app);
    }
    if (frame.secondary && !measured) {
        // Unselected tabs get the same border with no alpha, so every tab has the same size and
        // labels do not shift when the selection moves.
        const ui::Hsla line = selected ? frame.indicator_fill : with_alpha(frame.indicator_fill, 0);
        if (frame.vertical) {
            tab.border_l(INDICATOR_LINE);
        } else {
            tab.border_b(INDICATOR_LINE);
        }
        tab.border_color(line);
    }

    // Measures the tab for the next frame's indicator and scrolling, without asking for that frame:
    // until the indicator has been measured the selected tab paints its own fill, which is already
    // right, and a page scrolled moves the tabs and their list alike. Only when the indicator this
    // frame drew no longer lies where the selected tab does is another frame needed.
    std::optional<IndicatorRect> drawn;
    // The slide's target is taken, not the rect drawn at the moment. Otherwise a slide under way
    // would look misplaced and ask for frames on its own account.
    if (selected && frame.indicator) drawn = frame.indicator->to;
    tab.child(ui::canvas(
                  [geometry = s->geometry, key = item.key, drawn, vertical = frame.vertical,
                   secondary = frame.secondary](ui::Bounds bounds, ui::Window&, ui::App& a) {
                      // Writing only changed bounds spares an update for every tab on every frame.
                      const ui::Bounds* known = geometry.read(a).find(key);
                      if (!known || *known != bounds) {
                          geometry.update(a, [&](TabsGeometry& g) {
                              auto it = std::find_if(g.tabs.begin(), g.tabs.end(),
                                                     [&](auto& e) { return e.first == key; });
                              if (it == g.tabs.end()) {
                                  g.tabs.emplace_back(key, bounds);
                              } else {
                                  it->second = bounds;
                              }
                          });
                      }
                      // The list was measured before its tabs in this same prepaint.
                      if (drawn && tabs::indicator_target(geometry.read(a), key, vertical, secondary) != drawn)
                          geometry.update(a, [](TabsGeometry&, ui::Context<TabsGeometry>& cx) { cx.notify(); });
                  },
                  util::detail::NoPaint{})
                  .absolute()
                  .inset(ui::px(0)));
    tab.text_color(selected ? frame.selected_text : frame.muted);
    if (selected && !frame.secondary && !measured) {
        tab.bg(frame.indicator_fill);
        if (frame.indicator_shadow && !frame.surface_shadow.empty()) tab.shadow(frame.surface_shadow);
    }

    if (!disabled) {
        const std::size_t at = index;
        // Selects on the press, not on the release. Focus is set once more after the event, so it
        // ends on the list even if later handling of the same press has moved it.
        tab.on_mouse_down(ui::MouseButton::Left, [s, key = item.key](const ui::MouseDownEvent&, ui::Window& w, ui::App& a) {
            select_action(s, key, w, a);
            w.defer([focus = s->focus](ui::Window& later, ui::App&) { focus.focus(later); });
        });
        tab.on_click([s, key = item.key](const ui::ClickEvent& event, ui::Window& w, ui::App& a) {
            // A mouse click has already been handled by the press, and without this check it would
            // be reported twice.
            if (event.is_keyboard()) select_action(s, key, w, a);
        });
        tab.on_key_down([s, at](const ui::KeyDownEvent& event, ui::Window& w, ui::App& a) { tab_key(*s, at, event, w, a); });
        // Only one tab tracks the handle, which makes the whole list a single stop for Tab, with
        // the arrows moving inside it.
        if (focused_tab) tab.track_focus(s->focus);
    }
    tab = util::with_focus_ring_overlay(std::move(tab), focused_tab && frame.focus_shown, true,
                                        frame.secondary ? 0.0f : frame.control_radius, {}, app);
    if (!selected && !disabled) {
        if (frame.hover_fill) {
            // The hovered tab dims to the theme's hover opacity: a wash in the tray's own colour over the
            // tray would change nothing a reader sees.
            tab.hover([dimmed = frame.hover_opacity](auto st) { return std::move(st).opacity(dimmed); });
        } else {
            tab.hover([fg = frame.foreground](auto st) { return std::move(st).text_color(fg); });
        }
    }
    // A separator belongs to the tab after it, so the first tab has none. The condition must match
    // the loop in render() that creates the motion frames, or the invariant below fails.
    if (!frame.secondary && index > 0 && item.has_separator) {
        ORVANE_INVARIANT(frame.separators[index].has_value(), "primary separators have motion state");
        ui::Div line = ui::div().absolute().rounded(frame.hairline_radius).bg(with_alpha(frame.muted, 0.25f));
        // Between vertical tabs the line lies along the tab's top edge over 90% of its width;
        // between horizontal ones it stands at the left edge over half the height.
        if (frame.vertical) {
            line.left(ui::percent(5)).top(ui::px(0)).w(ui::percent(90)).h(ui::px(frame.border_width));
        } else {
            line.left(ui::px(0)).top(ui::percent(25)).w(ui::px(frame.border_width)).h(ui::percent(50));
        }
        tab.child(frame.separators[index]->render(std::move(line)));
    }
    // A custom element replaces the label on screen, while the accessible name still comes from
    // the label. It is moved out of the item, so each item can be built only once.
    if (item.trigger_element) {
        tab.child(std::move(*item.trigger_element));
    } else {
        tab.child(ui::div()
                      .min_w(ui::px(0))
                      .when(frame.vertical || frame.stretched, [](ui::Div d) { return std::move(d).flex_1(); })
                      .whitespace_normal()
                      .child(ui::Text(item.label)));
    }
    if (focused_tab) tab = util::record_focus_bounds(std::move(tab), s->focus, window, app);
    return tab;
}

// The list: its measuring canvas, the indicator beneath the tabs, then the tabs.
ui::Div Tabs::tab_list(const Frame& frame, ui::Window& window, ui::App& app) {
    const std::shared_ptr<const Shared>& s = frame.shared;
    ui::Div list = a11y_orientation(a11y_(ui::div().id(frame.tab_list_id), a11y::Role::TabList), f_.orientation)
                       .relative()
                       .flex()
                       .flex_shrink_0();
    if (frame.vertical) {
        list.flex_col().h_auto().min_w(ui::px(0)).items_start().gap(ui::px(4));
    } else if (frame.stretched) {
        // Stretched tabs share exactly the viewport's width. The plain row below takes that width
        // only as its minimum, so it can grow past the viewport and scroll.
        list.flex_row().w_full();
    } else {
        list.flex_row().min_w(ui::percent(100));
    }
    if (!frame.secondary) list.p(ui::px(frame.list_padding));
    // Must be added before the tabs, because each tab's canvas compares its place with list bounds
    // taken in the same pass. The geometry is copied and only its list field replaced, which keeps
    // the measured tabs.
    list.child(util::measure_probe(
        s->geometry,
        [geometry = s->geometry, &app](ui::Bounds bounds) {
            TabsGeometry next = geometry.read(app);
            next.list = bounds;
            return next;
        },
        false));
    if (frame.indicator) {
        ui::Div indicator = ui::div().id(scoped(f_.id, "indicator")).absolute().bg(frame.indicator_fill);
        // The secondary indicator is a plain line, with neither rounding nor shadow.
        if (!frame.secondary) {
            indicator.rounded(frame.radius.value_or(frame.control_radius));
            if (frame.indicator_shadow && !frame.surface_shadow.empty()) indicator.shadow(frame.surface_shadow);
        }
        list.child(frame.indicator->render(util::round_sx_corners(std::move(indicator), frame.sx_corners)));
    }
    for (std::size_t i = 0; i < f_.items.size(); ++i) list.child(tab(f_.items[i], i, frame, window, app));
    // Without a panel there is nothing to move into, so no handler is added and Tab keeps its
    // usual effect.
    const bool panel_follows = std::any_of(f_.items.begin(), f_.items.end(), [&](const TabItem& item) {
        return item.key == frame.selected && item.content_element;
    });
    if (panel_follows)
        list.on_key_down([s](const ui::KeyDownEvent& event, ui::Window& w, ui::App& a) { list_tab_key(*s, event, w, a); });
    return list;
}

// An overflow arrow: a small round button over the tray's edge that scrolls by most of a viewport.
ui::Div Tabs::arrow(bool next, const Frame& frame, ui::Window& window, ui::App& app) const {
    const bool horizontal = !frame.vertical;
    const ui::ElementId arrow_id = scoped(f_.id, next ? "scroll-next" : "scroll-prev");
    ui::Div button = ui::div()
                         .id(arrow_id)
                         .absolute()
                         .size(ui::px(ARROW_SIZE))
                         .flex()
                         .items_center()
                         .justify_center()
                         .rounded_full()
                         .text_color(frame.foreground)
                         .occlude();
    // The arrow sits at its end of the tray and is centred across it: half-way along, then pulled
    // back by half its size of 16.
    if (horizontal) {
        (next ? button.right(ui::px(ARROW_INSET)) : button.left(ui::px(ARROW_INSET)))
            .top(ui::percent(50))
            .mt(ui::px(-ARROW_SIZE / 2));
    } else {
        (next ? button.bottom(ui::px(ARROW_INSET)) : button.top(ui::px(ARROW_INSET)))
            .left(ui::percent(50))
            .ml(ui::px(-ARROW_SIZE / 2));
    }
    button = util::cursor_interactive(std::move(button), app);
    button.on_click([scroll = frame.shared->scroll, horizontal, next](const ui::ClickEvent&, ui::Window& w, ui::App&) {
        ui::Point offset = scroll.offset();
        const ui::Bounds viewport = scroll.bounds();
        // In a viewport of 300 one click moves 240, so the last fifth of the old view stays
        // visible as a point of reference.
        const float step = ARROW_STEP * (horizontal ? viewport.size.width : viewport.size.height);
        float& axis = horizontal ? offset.x : offset.y;
        // Offsets fall as the content moves forward, so the next arrow subtracts.
        axis += next ? -step : step;
        scroll.set_offset(offset);
        w.refresh();
    });
    button = anim::hover_fade(std::move(button), scoped(arrow_id, "hover-fade"), frame.rest, frame.overlay,
                              std::nullopt, std::nullopt, [](ui::Div fill) { return std::move(fill).rounded_full(); },
                              window, app);
    const char* icon = horizontal ? (next ? icons::CHEVRON_RIGHT : icons::CHEVRON_LEFT)
                                  : (next ? icons::CHEVRON_DOWN : icons::CHEVRON_UP);
    return std::move(button).child(
        ui::svg().path(ui::SharedString::from_static(icon)).size(ui::px(12)).color(frame.foreground));
}

// The tray: the scroller around the list, the overflow probe and the arrows it calls for.
ui::Div Tabs::container(ui::Div list, const Frame& frame, ui::Window& window, ui::App& app) {
    const std::shared_ptr<const Shared>& s = frame.shared;
    ui::Div tray = ui::div().relative();
    if (!frame.secondary) {
        // A primary tray always has a fill. A secondary one is filled or rounded only on request
        // and otherwise shows just its edge line.
        tray.bg(frame.list_fill.value_or(frame.default_fill)).rounded(frame.radius.value_or(frame.container_radius));
    } else {
        tray.border_color(frame.border);
        if (frame.list_fill) tray.bg(*frame.list_fill);
        if (frame.radius) tray.rounded(*frame.radius);
        if (frame.vertical) {
            tray.border_l(1);
        } else {
            tray.border_b(1);
        }
    }
    // A vertical tray takes its tabs' width and gives way to a narrow parent down to its longest
    // word (its automatic minimum), wrapping long labels between words.
    if (frame.vertical) {
        tray.h_full().flex_shrink(1);
    } else {
        tray.w_full();
    }

    ScrollShadow scroller = ScrollShadow(scoped(f_.id, "scroller"))
                                .orientation(f_.orientation)
                                .size(SCROLL_FADE)
                                .gap(0)
                                .hide_scroll_bar(true)
                                .scroll_handle(s->scroll)
                                .fill_axis(true);
    if (frame.vertical) {
        scroller = std::move(scroller).unbounded_h().h_full();
    } else {
        scroller = std::move(scroller).w_full();
    }
    tray.child(std::move(scroller).child(std::move(list)));

    // Holds the reach seen by the canvas below. How far the list can scroll is known only after
    // layout, so the arrows drawn now follow the last measurement.
    const auto arrows = window.keyed_state<util::ScrollReach>(scoped(f_.id, "arrows"), [] { return util::ScrollReach{}; });
    // Takes no space and draws nothing; it stands after the scroller so that the scroll handle
    // already has this layout's extents when it is read.
    tray.child(ui::canvas(
                   [arrows, scroll = s->scroll, horizontal = !frame.vertical](ui::Bounds, ui::Window&, ui::App& a) {
                       const float offset = horizontal ? scroll.offset().x : scroll.offset().y;
                       const float max = horizontal ? scroll.max_offset().width : scroll.max_offset().height;
                       util::write_if_changed(arrows, util::scroll_reach(offset, max), true, a);
                   },
                   util::detail::NoPaint{})
                   .absolute()
                   .w(ui::px(0))
                   .h(ui::px(0)));
    const util::ScrollReach reach = arrows.read(app);
    if (reach.back) tray.child(arrow(false, frame, window, app));
    if (reach.forward) tray.child(arrow(true, frame, window, app));
    return tray;
}

// The selected tab's panel, when it has content.
std::optional<ui::Div> Tabs::panel(const Frame& frame) {
    // A selected key that names no item and a selected item without content both lead to no panel.
    auto it = std::find_if(f_.items.begin(), f_.items.end(),
                           [&](const TabItem& item) { return item.key == frame.selected && item.content_element; });
    if (it == f_.items.end()) return std::nullopt;
    const std::shared_ptr<const Shared>& s = frame.shared;
    ui::Div panel = a11y_named(ui::div().id(scoped(f_.id, "tabpanel")), a11y::Role::TabPanel,
                               a11y::Name::labelled(it->label))
                        .p(ui::px(8))
                        .track_focus(s->panel_focus)
                        .on_key_down([s](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) { panel_key_down(*s, e, w, a); })
                        .on_key_up([s](const ui::KeyUpEvent& e, ui::Window& w, ui::App& a) { panel_key_up(*s, e, w, a); });
    // Beside a vertical list the panel takes the space the tray leaves, so it never squeezes the tray.
    if (frame.vertical) {
        panel.flex_1().ml(ui::px(16));
    } else {
        panel.w_full().mt(ui::px(16));
    }
    // The content is moved out of the item, so the panel can be built once per render.
    return std::move(panel).child(std::move(*it->content_element));
}

// The selected key of this frame; an own selection that names no tab is repaired to the first enabled
// tab and reported while rendering.
std::pair<ui::SharedString, std::optional<ui::Handle<ui::SharedString>>> Tabs::selection(ui::Window& window,
                                                                                         ui::App& app) {
    std::optional<ui::SharedString> first_enabled;
    // Looks only at the items' own flags: with the whole component disabled, the first item not
    // disabled by itself is still the default.
    for (const TabItem& item : f_.items) {
        if (!item.disabled) {
            first_enabled = item.key;
            break;
        }
    }
    // When every item is disabled the first one is still selected, so its panel can be shown.
    if (!first_enabled && !f_.items.empty()) first_enabled = f_.items.front().key;
    ui::SharedString fallback = f_.default_selected_key.value_or(first_enabled.value_or(ui::SharedString()));
    auto [selected, own] =
        util::controlled(window, app, scoped(f_.id, "selected"), f_.selected_key, std::move(fallback));
    const bool names_tab =
        std::any_of(f_.items.begin(), f_.items.end(), [&](const TabItem& item) { return item.key == selected; });
    // Only a slot owned by the tabs is repaired. If the stored key is c and the items are now a
    // and b, a is stored and the caller is told. A key controlled by the caller is left alone and
    // selects nothing until it names a tab; with no items there is nothing to repair to.
    if (own && !names_tab && first_enabled) {
        selected = *first_enabled;
        selection::write_key(*own, selected, app);
        if (auto call = f_.on_selection_change) call(selected, window, app);
    }
    return {std::move(selected), std::move(own)};
}

// The roving stop's key, kept in "focused-key"; a changed selection moves focus out of the old panel.
ui::SharedString Tabs::roving_key(const Shared& s, const ui::SharedString& selected,
                                  const std::vector<ui::SharedString>& enabled, ui::Window& window, ui::App& app) {
    // The seed is the selected tab if it is enabled, else the first enabled one, else the first
    // item, else the selected key itself when there are no items.
    const bool selected_enabled = std::find(enabled.begin(), enabled.end(), selected) != enabled.end();
    const ui::SharedString seed = selected_enabled ? selected
                                  : !enabled.empty() ? enabled.front()
                                  : !f_.items.empty() ? f_.items.front().key
                                                      : selected;
    // A copy, since the slot is overwritten below.
    const TabFocusState stored = s.focus_state.read(app);
    const bool selection_changed = stored.selected_key != selected;
    ui::SharedString key = focused_key(stored, seed, enabled, selection_changed, s.focus.is_focused(window));
    // The panel holding the focus is about to show other content, and its focused element would
    // vanish with focus on it. The root tracks the recovery handle, so focus remains within the
    // component.
    if (selection_changed && s.panel_focus.contains_focused(window)) recovery_handle(f_.id, window, app).focus(window);
    // The enabled keys are saved along with the focused one, so that focused_key() can find the
    // neighbours of a tab that is disabled or removed later.
    if (selection_changed || stored.enabled_keys != enabled)
        s.focus_state.update(app, [&](TabFocusState& state) { state = TabFocusState{key, selected, enabled}; });
    return key;
}

// The order matters: the focused key depends on the settled selection, the look on the variant,
// and the elements on both. Being callable only on an rvalue fits the elements being moved out of
// the items.
ui::AnyElement Tabs::render(ui::Window& window, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    auto [selected, own] = selection(window, app);

    auto shared = std::make_shared<Shared>(Shared{
        util::tab_stop_handle(scoped(f_.id, "focus"), window, app),
        util::tab_stop_handle(scoped(f_.id, "panel-focus"), window, app),
        window.keyed_state<TabFocusState>(scoped(f_.id, "focused-key"), [] { return TabFocusState{}; }),
        std::move(own),
        f_.on_selection_change,
        {},
        {},
        f_.keyboard_activation,
        f_.orientation,
        window.keyed_state<ui::ScrollHandle>(scoped(f_.id, "scroll"), [] { return ui::ScrollHandle(); }).read(app),
        window.keyed_state<TabsGeometry>(scoped(f_.id, "geometry"), [] { return TabsGeometry{}; }),
        false});
    std::vector<ui::SharedString> enabled;
    for (std::size_t i = 0; i < f_.items.size(); ++i) {
        shared->keys.push_back(f_.items[i].key);
        if (f_.items[i].disabled) continue;
        shared->stops.push_back(i);
        enabled.push_back(f_.items[i].key);
    }
    // Disabling the component leaves the enabled list filled, so the flag has to be checked
    // separately.
    shared->has_enabled_tab = !f_.is_disabled && !enabled.empty();
    Frame frame;
    frame.selected = selected;
    frame.focused_key = roving_key(*shared, selected, enabled, window, app);
    frame.vertical = !f_.orientation.is_horizontal();
    frame.stretched = f_.full_width && !frame.vertical;
    frame.secondary = f_.variant == TabsVariant::Secondary;
    frame.tab_list_id = scoped(f_.id, "tablist");

    // Keyboard presence: entering the list by keyboard brings its focused tab into view.
    const bool keyboard = shared->focus.is_focused(window) && util::focus_visible(app);
    const auto presence = window.keyed_state<bool>(scoped(f_.id, "keyboard-focus"), [] { return false; });
    frame.focus_shown = keyboard;
    // Runs only when keyboard focus arrives, not while it stays, so the user can scroll the
    // focused tab away without being pulled back.
    if (util::write_if_changed(presence, keyboard, false, app) && keyboard)
        tabs::scroll_tab_into_view(shared->scroll, shared->geometry.read(app), frame.focused_key, f_.orientation);

    // Reads frame.secondary to choose the default colours, so the variant must be set before this
    // call.
    resolve_look(frame, colors, layout, app);

    // Gives nothing until the bounds are known, and the selected tab then paints itself.
    if (const auto target =
            tabs::indicator_target(shared->geometry.read(app), selected, frame.vertical, frame.secondary))
        frame.indicator = tabs::indicator_motion(scoped(f_.id, "indicator-motion"), *target, window, app);
    // Sized for both variants, so that the index used in tab() is valid.
    frame.separators.resize(f_.items.size());
    if (!frame.secondary) {
        for (std::size_t i = 1; i < f_.items.size(); ++i) {
            if (!f_.items[i].has_separator) continue;
            // A separator is hidden on both sides of the selected tab. With items a, b, c and b
            // selected, the one before b and the one before c both fade out.
            const bool hidden = f_.items[i].key == selected || f_.items[i - 1].key == selected;
            frame.separators[i] = tabs::separator_motion(keyed(f_.id, "separator", f_.items[i].key), hidden, window, app);
        }
    }
    // The record is filled completely before this point; tabs, panel and listeners see it as
    // const.
    frame.shared = std::move(shared);

    ui::Div root = ui::div()
                       .track_focus(recovery_handle(f_.id, window, app))
                       .flex()
                       .gap(ui::px(8));
    if (frame.vertical) {
        root.flex_row().h_full();
    } else {
        root.flex_col();
    }
    // The list goes in before the panel, the order on which stepping forward from a tab into the
    // panel relies.
    root.child(container(tab_list(frame, window, app), frame, window, app));
    if (auto shown = panel(frame)) {
        // A panel with nothing to focus inside takes the focus itself, and shows that it holds it.
        if (util::shows_focus_ring(frame.shared->panel_focus.is_focused(window), app))
            shown->relative().child(util::inset_focus_ring(app));
        root.child(std::move(*shown));
    }
    // Applied last, to the finished root.
    return util::apply_sx(std::move(root), sx_slot());
}

// The colours and metrics of this frame: the instance setting, else the theme's tabs style, else the
// built-in value.
void Tabs::resolve_look(Frame& frame, const ThemeColors& colors, const LayoutTheme& layout, const ui::App& app) const {
    const TabsStyle style = ActiveTheme::theme(app).components.tabs.resolve_named("tabs", f_.recipes);
    // Returns nothing when neither the instance nor the theme sets the colour, so each caller
    // supplies its own default.
    const auto color = [&](const std::optional<ui::Hsla>& own, const std::optional<StyleColor>& themed) {
        return own ? own : themed ? std::optional(themed->resolve(colors)) : std::nullopt;
    };
    frame.metrics = f_.size.metrics();
    frame.label_size = f_.text_size.value_or(style.text_size.value_or(frame.metrics.text_size));
    // Taken from the final label size, so a text size set by the instance or theme brings its own
    // line height; 20 serves sizes without one.
    frame.line_height = util::leading_for(frame.label_size).value_or(20);
    frame.vertical_floor =
        f_.vertical_tab_min_width.value_or(style.vertical_tab_min_width.value_or(tabs::VERTICAL_TAB_MIN_WIDTH));
    frame.radius = f_.radius ? f_.radius : style.radius;
    frame.list_padding = f_.list_padding.value_or(style.list_padding.value_or(LIST_PADDING));
    frame.indicator_shadow = f_.indicator_shadow.value_or(style.indicator_shadow.value_or(true));
    frame.hover_fill = f_.hover_fill.value_or(style.hover_fill.value_or(true));
    frame.list_fill = color(f_.list_bg, style.list_bg);
    frame.control_radius = util::control_radius(app);
    frame.hairline_radius = util::hairline_radius(app);
    // Grows with the theme's large radius up to a cap: 8 gives 20, while 16 would give 40 and is
    // held at 32.
    frame.container_radius = std::fmin(layout.radius_lg() * 2.5f, 32.0f);
    frame.disabled_opacity = layout.disabled_opacity;
    frame.hover_opacity = layout.tabs_hover_opacity;
    frame.border_width = layout.border_width;
    frame.surface_shadow = layout.surface_shadow;
    frame.default_fill = colors.default_.color;
    // The colour really behind the arrows: a background set through sx comes first, then the list
    // fill, then the variant's default.
    frame.tray = util::sx_background(sx_slot())
                     .value_or(frame.list_fill.value_or(frame.secondary ? colors.background : colors.default_.color));
    // An arrow's hover wash is the tray's colour at the share the hover opacity takes away: an
    // opacity of 0.8 gives a wash with an alpha of 0.2.
    frame.overlay = with_alpha(frame.tray, 1 - layout.tabs_hover_opacity);
    // Has no alpha, so an arrow that is not hovered paints no background.
    frame.rest = with_alpha(frame.secondary ? colors.background : colors.default_.color, 0);
    frame.indicator_fill = color(f_.indicator_bg, style.indicator_bg)
                               .value_or(frame.secondary ? colors.accent.color : colors.segment.background);
    frame.selected_text = frame.secondary ? colors.foreground : colors.segment.foreground;
    frame.border = colors.border;
    frame.muted = colors.muted;
    frame.foreground = colors.foreground;
    frame.sx_corners = util::sx_radius(sx_slot());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
