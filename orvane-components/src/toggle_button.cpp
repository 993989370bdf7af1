/*
 * Renders a two-state button, a group that coordinates several of them, and a thin separator bar.
 * Builder calls store settings; render consumes the object, resolves the selection through
 * util::controlled and wires up input. The group passes its settings down during its own render:
 * it configures the members, assigns focus handles to the enabled ones, updates the remembered
 * focus, then gives each button its selection, press handler and edge position.
 * ToggleGroupFocusState links that render with the group's key handler, which marks an exit for
 * the next render to interpret.
 */
#include "orvane/components/toggle_button.hpp"

#include <algorithm>
#include <new>
#include <string>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

struct ToggleColors {
    ui::Hsla rest, hover, text;
};

// Selection outranks the variant, so a selected Ghost and a selected Default toggle share the same
// accent colours. The return after the switch gives any other enum value the Default colours.
ToggleColors toggle_colors(bool selected, ToggleVariant variant, const ui::App& app) {
    const ThemeColors& c = ActiveTheme::colors(app);
    if (selected) return {c.accent.soft(), c.accent.soft_hover(), c.accent.soft_foreground(c.foreground)};
    switch (variant) {
        case ToggleVariant::Default:
            return {c.default_.color, c.default_.hover(), c.foreground};
        case ToggleVariant::Ghost:
            return {ui::transparent_black(), c.default_.color, c.default_.foreground};
    }
    return {c.default_.color, c.default_.hover(), c.foreground};
}

// Assigns by destroying the target and move-constructing a new object in the same storage, so T
// needs a move constructor but no move assignment of its own. The address check is essential
// because the builder methods return a reference to their own object: in member =
// std::move(member).group_size(size_) source and target are the same, and without the check the
// object would be destroyed and then read.
template <class T>
void self_safe_move(T* self, T&& other) {
    if (self != &other) {
        self->~T();
        ::new (static_cast<void*>(self)) T(std::move(other));
    }
}

}  // namespace

// ------------------------------------------------------------------------------------------ toggle

ToggleButton::ToggleButton(ui::ElementId id) : id_(std::move(id)) {}

ToggleButton& ToggleButton::operator=(ToggleButton&& other) noexcept {
    self_safe_move(this, std::move(other));
    return *this;
}

ToggleButton&& ToggleButton::key(ui::SharedString key) && {
    key_ = std::move(key);
    return std::move(*this);
}
ToggleButton&& ToggleButton::label(ui::SharedString text) && {
    label_ = std::move(text);
    return std::move(*this);
}
ToggleButton&& ToggleButton::aria_label(ui::SharedString text) && {
    aria_label_ = std::move(text);
    return std::move(*this);
}
ToggleButton&& ToggleButton::content(ContentBuilder builder) && {
    content_ = std::move(builder);
    return std::move(*this);
}
ToggleButton&& ToggleButton::variant(ToggleVariant variant) && {
    variant_ = variant;
    return std::move(*this);
}
// Records that the caller chose a size, even one equal to the default, so that a later group_size
// call leaves it alone.
ToggleButton&& ToggleButton::size(Size size) && {
    size_ = size;
    size_explicit_ = true;
    return std::move(*this);
}
ToggleButton&& ToggleButton::hover_bg(ui::Hsla color) && {
    hover_bg_ = color;
    return std::move(*this);
}
ToggleButton&& ToggleButton::radius(float px) && {
    radius_ = px;
    return std::move(*this);
}
ToggleButton&& ToggleButton::is_selected(bool selected) && {
    is_selected_ = selected;
    return std::move(*this);
}
ToggleButton&& ToggleButton::default_selected(bool selected) && {
    default_selected_ = selected;
    return std::move(*this);
}
ToggleButton&& ToggleButton::is_icon_only(bool icon_only) && {
    is_icon_only_ = icon_only;
    return std::move(*this);
}
// An explicit false counts as a choice too: a toggle built with is_disabled(false) stays enabled
// inside a disabled group, because group_disabled then changes nothing.
ToggleButton&& ToggleButton::is_disabled(bool disabled) && {
    is_disabled_ = disabled;
    disabled_explicit_ = true;
    return std::move(*this);
}
ToggleButton&& ToggleButton::on_change(OnToggleChange handler) && {
    on_change_ = std::move(handler);
    return std::move(*this);
}
ToggleButton&& ToggleButton::on_press(OnPress handler) && {
    on_press_ = std::move(handler);
    return std::move(*this);
}
ToggleButton&& ToggleButton::group_edge(GroupPlace place) && {
    group_edge_ = place;
    return std::move(*this);
}
ToggleButton&& ToggleButton::group_focus_handle(ui::FocusHandle handle) && {
    group_focus_handle_ = std::move(handle);
    return std::move(*this);
}
// Drops the member's own change handler, as the group reports selection changes through its
// handler instead. The member's on_press_ is kept.
ToggleButton&& ToggleButton::group_managed() && {
    on_change_ = nullptr;
    return std::move(*this);
}
ToggleButton&& ToggleButton::group_selection_mode(SelectionMode mode) && {
    group_single_selection_ = mode == SelectionMode::Single;
    return std::move(*this);
}
// Chains the group's handler ahead of the member's own press handler, so the member's handler runs
// after the group has applied the new selection. The existing handler is moved into the closure
// before the closure replaces on_press_.
ToggleButton&& ToggleButton::group_on_press(OnPress handler) && {
    on_change_ = nullptr;
    if (on_press_) {
        on_press_ = OnPress([first = std::move(handler), then = std::move(on_press_)](
                                const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            first(e, w, app);
            then(e, w, app);
        });
    } else {
        on_press_ = std::move(handler);
    }
    return std::move(*this);
}
ToggleButton&& ToggleButton::group_disabled(bool disabled) && {
    if (!disabled_explicit_) is_disabled_ = disabled;
    return std::move(*this);
}
ToggleButton&& ToggleButton::group_size(Size size) && {
    if (!size_explicit_) size_ = size;
    return std::move(*this);
}

// Yields the string a group compares with its selected keys: the explicit key, else the id's name,
// else the id's text form. A toggle with the id name "bold" and no key is selected when the
// group's list holds "bold". Members that yield the same key are selected and cleared together.
ui::SharedString ToggleButton::selection_key() const {
    if (key_) return *key_;
    if (id_.kind() == ui::ElementId::Kind::Name) return id_.name();
    return ui::SharedString(id_.to_string());
}

// Works from the inside out: the box receives fill, text and children, may then be wrapped for
// press scaling, and the resulting element gains accessibility, input and focus handling. It moves
// children_ out, so an object can be rendered only once.
ui::AnyElement ToggleButton::render(ui::Window& window, ui::App& app) && {
    const auto [selected, own_state] =
        util::controlled<bool>(window, app, element_id::scoped(id_, "selected"), is_selected_, default_selected_);
    // Inside a group the handle comes from the group, so the arrow keys and the focus memory there
    // act on the same handle this element tracks.
    const ui::FocusHandle focus =
        group_focus_handle_ ? *group_focus_handle_ : util::tab_stop_handle(element_id::scoped(id_, "focus"), window, app);
    const std::optional<util::InteractionHandle> slot =
        util::interaction(element_id::scoped(id_, "interaction"), window, app);

    const float radius = radius_.value_or(util::control_radius(app));
    const float disabled_opacity = ActiveTheme::layout(app).disabled_opacity;
    const bool grouped = group_edge_.has_value();
    const ToggleColors colors = toggle_colors(selected, variant_, app);
    std::optional<util::FillPair> fade;
    // An empty fade marks the disabled case: the box then gets a plain resting background below
    // instead of the hover and press fill.
    if (!is_disabled_) {
        fade = util::fade_endpoints(util::FillPair{colors.rest, colors.hover}, util::sx_background(sx_slot()),
                                    hover_bg_);
    }
    const util::SxCorners corners = util::sx_radius(sx_slot());
    const ButtonMetrics metrics = ButtonMetrics::of(size_);
    const float height = size_.control_height();

    ui::Div box = ui::div()
                      .id(id_)
                      .flex_row()
                      .items_center()
                      .justify_center()
                      .whitespace_nowrap()
                      .flex_shrink_0()
                      .font_weight(ui::FontWeight::medium())
                      .text_color(colors.text)
                      .h(ui::px(height))
                      .text_size(metrics.text_size)
                      .line_height(ui::LineHeight::pixels(metrics.line_height));
    if (is_disabled_) box = std::move(box).bg(colors.rest);
    box = is_icon_only_ ? std::move(box).w(ui::px(height))
                        : std::move(box).px(ui::px(metrics.padding_x)).gap(ui::px(metrics.gap));
    box = util::round_sx_corners(group_radius_any(std::move(box), group_edge_, radius), corners);
    if (fade) {
        ORVANE_INVARIANT(slot.has_value(), "a toggle always creates its interaction slot");
        const std::optional<GroupPlace> place = group_edge_;
        // The fill gets the same corner treatment as the box, so it follows the outline of a
        // grouped or sx-rounded toggle. The values are captured by copy, which keeps the styler
        // independent of this call's locals.
        anim::FillStyler shape = [place, radius, corners](ui::Div fill) {
            return util::round_sx_corners(group_radius_any(std::move(fill), place, radius), corners);
        };
        box = anim::hover_fade_with_press(std::move(box), element_id::scoped(id_, "fade"), fade->first, fade->second,
                                          fade->second, *slot, shape, window, app);
    }
    if (is_disabled_) box = std::move(box).opacity(disabled_opacity);

    const bool focused = focus.is_focused(window);
    // Custom content replaces the label on screen and receives the interaction state read during
    // this render. Focus visibility is reported only while the toggle itself holds focus.
    if (content_) {
        const util::Interaction bits = slot->read(app);
        util::InteractiveState state;
        state.is_hovered = bits.hovered;
        state.is_pressed = bits.pressed;
        state.is_focused = focused;
        state.is_focus_visible = focused && util::focus_visible(app);
        state.is_selected = selected;
        state.is_disabled = is_disabled_;
        box = std::move(box).child(content_(state));
    } else if (label_) {
        box = std::move(box).child(ui::Text(*label_));
    }
    // Children follow the content or label, and are added even when neither is set.
    for (ui::AnyElement& c : children_) box = std::move(box).child(std::move(c));

    // The sx style is applied in two parts: skin goes onto the box before it can be wrapped for
    // press scaling, and slot goes onto the outer element near the end of both the disabled and
    // the enabled path.
    const util::PressStyle split = util::split_press_style(sx_slot() ? *sx_slot() : util::sx_blank());
    util::apply_sx_style(box.style_refinement(), split.skin);
    const util::SxPixelSize pixel = util::sx_pixel_size(sx_slot());

    ui::Div element;
    // Only a standalone enabled toggle gets press scaling. Grouped means that group_edge_ is set,
    // which the group does even for a lone member, so GroupEdge::Only does not bring the scaling
    // back.
    if (!is_disabled_ && !grouped) {
        anim::PressBox press;
        press.height = pixel.height.value_or(height);
        if (!is_icon_only_) press.padding_x = metrics.padding_x;
        // A pixel width from sx wins. Failing that, an icon-only toggle uses its control height,
        // so a height of 36 also gives a width of 36; any other toggle leaves the width unset.
        press.width = pixel.width ? pixel.width : is_icon_only_ ? std::optional(height) : std::nullopt;
        press.text_size = metrics.text_size;
        press.line_height = metrics.line_height;
        press.gap = metrics.gap;
        press.radius = radius;
        press.shrink_x = true;
        press.scale = metrics.press_scale;
        element = anim::pressed_with_background_ramp(std::move(box), press, std::nullopt,
                                                     anim::PressRamp::BUTTON_PRESS, slot, window, app);
    } else {
        element = std::move(box);
    }
    if (!is_disabled_) element = util::cursor_interactive(std::move(element), app);

    // The label still names the toggle when custom content replaces it on screen, unless
    // aria_label_ overrides it. With neither set, no name is supplied here.
    const a11y::Name name = a11y::Name::maybe(aria_label_ ? aria_label_ : label_);
    // Under single selection the toggle is announced as a radio button with a checked state,
    // matching the RadioGroup role that the group sets on its row; otherwise it is a button with a
    // pressed state.
    if (group_single_selection_) {
        element = a11y_checked(a11y_named(std::move(element), a11y::Role::RadioButton, name), selected, false);
    } else {
        element = a11y_pressed(a11y_named(std::move(element), a11y::Role::Button, name), selected);
    }
    element = std::move(element).key_context("Button");
    if (!is_disabled_) element = util::track_interaction(std::move(element), *slot);

    // No click handler is attached when a click would have nothing to do, as with a controlled
    // toggle that has no callbacks.
    if (!is_disabled_ && (on_press_ || on_change_ || own_state)) {
        // The target value is fixed at render time from the selection being shown, so the click
        // does not read the state again.
        const bool next = !selected;
        element = std::move(element).on_click(
            [own = own_state, change = on_change_, press = on_press_, next](const ui::ClickEvent& e, ui::Window& w,
                                                                             ui::App& app) {
                // The toggle's own state is written before the callbacks run, and on_change comes
                // before on_press. Controlled toggles have no own state here and rely on the
                // caller to pass the new value back.
                if (own) {
                    own->update(app, [next](bool& v) { v = next; });
                    w.refresh();
                }
                if (change) change(next, w, app);
                if (press) press(e, w, app);
            });
    }

    // The disabled path ends here, leaving the element without focus tracking, a focus ring or
    // recorded focus bounds.
    if (is_disabled_) {
        util::apply_sx_style(element.style_refinement(), split.slot);
        return ui::AnyElement(std::move(element));
    }
    element = std::move(element).track_focus(focus);
    if (const auto ring = uniform_ring_radius(group_edge_, radius, corners)) {
        element = util::ring_overlay_if_focused(std::move(element), focus, !grouped, *ring, {}, window, app);
    } else {
        element = util::ring_if_focused(std::move(element), focus, !grouped, {}, window, app);
    }
    util::apply_sx_style(element.style_refinement(), split.slot);
    element = util::record_focus_bounds(std::move(element), focus, window, app);
    return ui::AnyElement(std::move(element));
}

// ------------------------------------------------------------------------------------------ group

ToggleButtonGroup::ToggleButtonGroup(ui::ElementId id) : id_(std::move(id)) {}

ToggleButtonGroup& ToggleButtonGroup::operator=(ToggleButtonGroup&& other) noexcept {
    self_safe_move(this, std::move(other));
    return *this;
}

ToggleButtonGroup&& ToggleButtonGroup::orientation(Orientation orientation) && {
    is_vertical_ = orientation == Orientation::Vertical;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::disallow_empty_selection(bool disallow) && {
    disallow_empty_selection_ = disallow;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::selection_mode(SelectionMode mode) && {
    selection_mode_ = mode;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::size(Size size) && {
    size_ = size;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::is_disabled(bool disabled) && {
    is_disabled_ = disabled;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::separators(bool on) && {
    separators_ = on;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::is_detached(bool detached) && {
    is_detached_ = detached;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::full_width(bool full) && {
    full_width_ = full;
    return std::move(*this);
}
// The separate flag lets an empty list mean "controlled with nothing selected"; without it, render
// could not tell that from a group that was never given keys.
ToggleButtonGroup&& ToggleButtonGroup::selected_keys(std::vector<ui::SharedString> keys) && {
    selected_ = std::move(keys);
    is_controlled_ = true;
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::default_selected_keys(std::vector<ui::SharedString> keys) && {
    default_selected_ = std::move(keys);
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::on_change(OnSelectionChange handler) && {
    on_change_ = std::move(handler);
    return std::move(*this);
}
ToggleButtonGroup&& ToggleButtonGroup::on_selection_change(OnSelectionChange handler) && {
    return std::move(*this).on_change(std::move(handler));
}
ToggleButtonGroup&& ToggleButtonGroup::child_toggle(ToggleButton toggle) && {
    children_.push_back(std::move(toggle));
    return std::move(*this);
}

namespace {

using FocusMembers = std::vector<std::pair<ui::SharedString, ui::FocusHandle>>;

// Gives the index of the first member holding focus, or nothing, which covers an empty list. The
// index refers to members, where disabled toggles are left out, and not to children_.
std::optional<std::size_t> focused_member(const FocusMembers& members, const ui::Window& window) {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].second.is_focused(window)) return i;
    return std::nullopt;
}

// Where the focus stands in the group this frame, and what the group remembers for the next entry.
void update_focus_memory(const ui::Handle<ToggleGroupFocusState>& memory, const FocusMembers& members,
                         ui::Window& window, ui::App& app) {
    // Decisions are made from the unchanged snapshot while next collects the result. The state is
    // written back only if a field differs, so a frame without a focus change causes no update.
    const ToggleGroupFocusState snapshot = memory.read(app);
    ToggleGroupFocusState next = snapshot;
    if (const auto holder = focused_member(members, window)) {
        std::size_t effective = *holder;
        // Applies only on the frame where focus enters. If B was remembered and focus lands on A,
        // it is moved to B. On later frames was_inside is set, so the user can move away from B
        // freely.
        if (!snapshot.was_inside && snapshot.restore_on_entry && snapshot.last_key) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                // If the remembered key no longer belongs to an enabled member, effective stays at
                // the member that received focus. With duplicate keys the last match wins.
                if (members[i].first == *snapshot.last_key) effective = i;
            }
            if (effective != *holder) window.focus(members[effective].second);
        }
        next.last_key = members[effective].first;
        next.was_inside = true;
        next.restore_on_entry = false;
        next.edge_exit = false;
    } else if (snapshot.was_inside) {
        next.was_inside = false;
        // An ordinary exit arms the restore, whereas an exit marked by the key handler disarms it,
        // so the next entry then stays on whichever member receives focus.
        next.restore_on_entry = !snapshot.edge_exit;
        next.edge_exit = false;
    } else if (snapshot.edge_exit) {
        // Discards a mark that was set while focus was already outside, so it cannot influence a
        // later exit.
        next.edge_exit = false;
    }
    if (next.last_key != snapshot.last_key || next.was_inside != snapshot.was_inside ||
        next.restore_on_entry != snapshot.restore_on_entry || next.edge_exit != snapshot.edge_exit) {
        memory.update(app, [&next](ToggleGroupFocusState& s) { s = next; });
    }
}

// Builds the group's key handler: arrows along the orientation move between members, arrows across
// it mark an edge exit, and Tab jumps to an end member first. It owns this render's list of
// members, so it needs nothing from the group object after render returns.
ui::Listener<ui::KeyDownEvent> roving_keys(FocusMembers members, ui::Handle<ToggleGroupFocusState> memory,
                                           bool vertical) {
    return [members = std::move(members), memory = std::move(memory), vertical](const ui::KeyDownEvent& event,
                                                                                ui::Window& window, ui::App& app) {
        const std::string_view key = event.keystroke.key;
        const std::string_view next_key = vertical ? "down" : "right";
        const std::string_view prev_key = vertical ? "up" : "left";
        const std::string_view cross_next = vertical ? "right" : "down";
        const std::string_view cross_prev = vertical ? "left" : "up";
        // Only sets the mark and requests a new frame; update_focus_memory interprets it there. If
        // focus is still inside on that frame, the mark is cleared without effect.
        const auto leave_by_edge = [&] {
            memory.update(app, [](ToggleGroupFocusState& s) { s.edge_exit = true; });
            window.refresh();
        };
        if (key == next_key || key == prev_key) {
            const auto contexts = window.context_stack();
            if (std::find(contexts.begin(), contexts.end(), ui::SharedString("Toolbar")) != contexts.end()) {
                leave_by_edge();  // an enclosing toolbar owns the arrows
                return;
            }
            // Arrows along the group are consumed even when focus cannot move, so an outer handler
            // does not act on them at the first or last member.
            window.stop_propagation();
            const auto holder = focused_member(members, window);
            if (!holder) return;
            // Movement stops at the ends rather than wrapping: with three members, the next key
            // moves from index 1 to 2 and does nothing at 2.
            if (key == next_key && *holder + 1 < members.size()) window.focus(members[*holder + 1].second);
            if (key == prev_key && *holder > 0) window.focus(members[*holder - 1].second);
        } else if (key == cross_next || key == cross_prev) {
            leave_by_edge();
        } else if (key == "tab" && !members.empty()) {
            // The focus root's Tab step then runs from the group's edge and leaves it in one step.
            window.focus(event.keystroke.modifiers.shift ? members.front().second : members.back().second);
        }
    };
}

}  // namespace

// Resolves the selected keys, then makes three passes over the toggles: one applies group
// settings, one collects focus handles for enabled members, and one moves each toggle into the
// row. The order matters, since the second pass depends on the disabled flags set by the first,
// and the third uses up the handles in the order the second stored them.
ui::AnyElement ToggleButtonGroup::render(ui::Window& window, ui::App& app) && {
    using Keys = std::vector<ui::SharedString>;
    const auto [selected, own_state] = util::controlled<Keys>(
        window, app, element_id::scoped(id_, "selected"), is_controlled_ ? std::optional(selected_) : std::nullopt,
        default_selected_);

    ui::Div row = ui::div().id(id_).flex().items_center().justify_center();
    row = is_vertical_ ? std::move(row).flex_col() : std::move(row).flex_row();
    row = std::move(row).gap(ui::px(is_detached_ ? 4 : 0));
    if (full_width_) row = std::move(row).w_full();
    row = a11y_(std::move(row), selection_mode_ == SelectionMode::Single ? a11y::Role::RadioGroup : a11y::Role::Toolbar);
    row = a11y_orientation(std::move(row), is_vertical_ ? Orientation::Vertical : Orientation::Horizontal);

    // Separators need touching members, so a detached group, which has a 4 pixel gap, ignores the
    // setting.
    const bool draw_separators = separators_ && !is_detached_;
    const ui::Hsla fg = ActiveTheme::colors(app).foreground;
    // Keeps the hue, saturation and lightness of the foreground but replaces its alpha with 0.15.
    const ui::Hsla line_color{fg.h, fg.s, fg.l, 0.15f};
    const float line_radius = util::hairline_radius(app);

    // Size and disabled state reach only members that did not set their own, while selection mode
    // and the removal of on_change apply to each member.
    for (ToggleButton& member : children_) {
        member = std::move(member)
                     .group_managed()
                     .group_selection_mode(selection_mode_)
                     .group_disabled(is_disabled_)
                     .group_size(size_);
    }
    // Holds enabled members only, in child order. With A, B and C where B is disabled, it contains
    // A and C, so arrow keys skip B.
    FocusMembers members;
    for (const ToggleButton& member : children_) {
        if (member.disabled()) continue;
        // The id is built from the group's id and the member's id rather than its index, so
        // reordering the members does not change which id belongs to which toggle.
        const ui::ElementId slot_id = element_id::scoped(
            element_id::scoped(element_id::scoped(id_, "member"), ui::SharedString(member.id().to_string())), "focus");
        members.emplace_back(member.selection_key(), util::tab_stop_handle(slot_id, window, app));
    }
    const auto memory = window.keyed_state<ToggleGroupFocusState>(element_id::scoped(id_, "focus-state"),
                                                                  [] { return ToggleGroupFocusState{}; });
    update_focus_memory(memory, members, window, app);
    row = std::move(row).on_key_down(roving_keys(members, memory, is_vertical_));

    // A controlled group without a change handler has nothing to do on a press, so its members
    // keep their own press handlers unwrapped.
    const bool handles_presses = on_change_ || own_state.has_value();
    std::size_t next_handle = 0;
    const std::size_t n = children_.size();
    for (std::size_t i = 0; i < n; ++i) {
        ToggleButton member = std::move(children_[i]);
        const ui::SharedString key = member.selection_key();
        // The group's answer replaces any selection the caller set on the toggle itself.
        member = std::move(member).is_selected(std::find(selected.begin(), selected.end(), key) != selected.end());
        if (!member.disabled()) {
            ORVANE_INVARIANT(next_handle < members.size(), "every enabled toggle has a group focus handle");
            // next_handle advances only for enabled members, which keeps it in step with the list
            // above: with B disabled, C at index 2 takes members[1].
            member = std::move(member).group_focus_handle(members[next_handle++].second);
        }
        if (handles_presses) {
            // The closure copies all it needs because it runs after this render has ended. The
            // next selection is computed from the keys shown in this frame; own state is stored
            // before the change handler is called with the same list.
            member = std::move(member).group_on_press(
                [current = selected, key, mode = selection_mode_, disallow = disallow_empty_selection_,
                 own = own_state, change = on_change_](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
                    Keys next = selection::next_selection(current, key, mode, disallow);
                    if (own) {
                        own->update(app, [&next](Keys& keys) { keys = next; });
                        w.refresh();
                    }
                    if (change) change(next, w, app);
                });
        }
        // Three attached members get Start, Middle and End; a single member or a detached one gets
        // Only.
        const GroupEdge edge = is_detached_ || n <= 1 ? GroupEdge::Only
                               : i == 0               ? GroupEdge::Start
                               : i + 1 == n           ? GroupEdge::End
                                                      : GroupEdge::Middle;
        member = std::move(member).group_edge(GroupPlace{edge, is_vertical_});

        ui::Div slot = ui::div().relative();
        if (full_width_) slot = std::move(slot).flex_grow(1);
        slot = std::move(slot).child(std::move(member));
        // Each line belongs to the slot after the joint, so n members get n - 1 lines. The slot is
        // relatively positioned to anchor it. In a horizontal group the line starts 1 pixel left
        // of the slot and covers the middle half of its height: for a 40 pixel slot, from 10 to
        // 30. A vertical group swaps the axes.
        if (draw_separators && i > 0) {
            ui::Div line = ui::div().absolute().bg(line_color).rounded(line_radius);
            line = is_vertical_
                       ? std::move(line).left(ui::relative(0.25f)).top(ui::px(-1)).w(ui::relative(0.5f)).h(ui::px(1))
                       : std::move(line).left(ui::px(-1)).top(ui::relative(0.25f)).w(ui::px(1)).h(ui::relative(0.5f));
            slot = std::move(slot).child(std::move(line));
        }
        row = std::move(row).child(std::move(slot));
    }
    return ui::AnyElement(util::apply_sx(std::move(row), sx_slot()));
}

// A fixed bar, 1 by 20 pixels, in the theme's separator colour. It is independent of the group's
// separators_ setting, whose lines are drawn in the group's render with a faded foreground colour.
ui::AnyElement ToggleSeparator::render(ui::Window&, ui::App& app) && {
    return ui::AnyElement(ui::div().w(ui::px(1)).h(ui::px(20)).bg(ActiveTheme::colors(app).separator));
}

}  // namespace orvane
