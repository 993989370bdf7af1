/*
 * Builds a button that flips between selected and not, a group that holds the selection for
 * several of them, and a thin separator. A toggle renders from the inside out: decide gathers the
 * frame's values, skin draws the pill, press_slot wraps it for the press effect, and behaviour
 * adds role, click and focus. A group first pushes its settings into its members, then collects
 * focus handles for the enabled ones, updates its focus memory, and gives each member its selected
 * state, handle and press. Selection lives either with the caller or in state keyed by element id.
 */
#include "orvane/components/toggle_button.hpp"

#include "button_press.hpp"
#include "foundation/builder_setter.hpp"

#include <algorithm>
#include <string>
#include <tuple>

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

// Fill at rest, fill under the pointer, and text colour; skin fades between the first two.
struct ToggleColors {
    ui::Hsla rest, hover, text;
};

// Selection wins over the variant: a selected Ghost and a selected Default toggle look the same,
// both in the soft accent. The variant only decides the unselected colours.
ToggleColors toggle_colors(bool selected, ToggleVariant variant, const ui::App& app) {
    const ThemeColors& c = ActiveTheme::colors(app);
    if (selected) return {c.accent.soft(), c.accent.soft_hover(), c.accent.soft_foreground(c.foreground)};
    switch (variant) {
        case ToggleVariant::Default:
            return {c.default_.color, c.default_.hover(), c.foreground};
        case ToggleVariant::Ghost:
            // A ghost has no fill at rest, and its hover fill is the colour a Default toggle shows
            // at rest.
            return {ui::transparent_black(), c.default_.color, c.default_.foreground};
    }
    // Reached only when the variant holds a value outside the cases above; it then looks like
    // Default.
    return {c.default_.color, c.default_.hover(), c.foreground};
}

}  // namespace

// ------------------------------------------------------------------------------------------ toggle

ToggleButton::ToggleButton(ui::ElementId id) { f_.id = std::move(id); }

ToggleButton& ToggleButton::operator=(ToggleButton&&) noexcept = default;

// member_slot calls is_selected, group_focus_handle and group_edge on a named toggle, so those
// setters must stay callable on lvalues as well as on temporaries.
ORVANE_BUILDER_SETTER(ToggleButton, key, ui::SharedString, key)
ORVANE_BUILDER_SETTER(ToggleButton, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(ToggleButton, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(ToggleButton, content, ContentBuilder, content)
ORVANE_BUILDER_SETTER(ToggleButton, variant, ToggleVariant, variant)
ORVANE_BUILDER_SETTER(ToggleButton, size, Size, size)
ORVANE_BUILDER_SETTER_PAIR(ToggleButton, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(ToggleButton, radius, float, radius)
ORVANE_BUILDER_SETTER_PAIR(ToggleButton, is_selected, bool, is_selected)
ORVANE_BUILDER_SETTER(ToggleButton, default_selected, bool, default_selected)
ORVANE_BUILDER_SETTER(ToggleButton, is_icon_only, bool, is_icon_only)
ORVANE_BUILDER_SETTER(ToggleButton, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ToggleButton, on_change, OnToggleChange, on_change)
ORVANE_BUILDER_SETTER(ToggleButton, on_press, OnPress, on_press)
ORVANE_BUILDER_SETTER_PAIR(ToggleButton, group_edge, GroupPlace, group_edge)
ORVANE_BUILDER_SETTER_PAIR(ToggleButton, group_focus_handle, ui::FocusHandle, group_focus_handle)

ToggleButton& ToggleButton::group_managed() & {
    // The group decides what is selected, so a member's own change handler is dropped; its
    // on_press is kept and runs after the group's.
    f_.on_change = nullptr;
    return *this;
}
// Inside an rvalue-qualified method *this is still an lvalue, so this call picks the & overload
// above and does not recurse. The other && overloads below work the same way.
ToggleButton&& ToggleButton::group_managed() && { return std::move(group_managed()); }
ToggleButton& ToggleButton::group_selection_mode(SelectionMode mode) & {
    // Stored as a flag because behaviour needs only this: a member of a single-selection group is
    // announced as a radio button, others as pressed buttons.
    f_.group_single_selection = mode == SelectionMode::Single;
    return *this;
}
ToggleButton&& ToggleButton::group_selection_mode(SelectionMode mode) && { return std::move(group_selection_mode(mode)); }
// Puts the group's handler in front of the member's own press, so the selection has been updated
// and reported by the time the member's handler runs. Without an own press the group's handler is
// stored directly.
ToggleButton& ToggleButton::group_on_press(OnPress handler) & {
    f_.on_change = nullptr;
    if (f_.on_press) {
        // Both handlers are moved into the new closure before f_.on_press is overwritten, so the
        // old one lives on inside its replacement.
        f_.on_press = OnPress([first = std::move(handler), then = std::move(f_.on_press)](
                                  const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            first(e, w, app);
            then(e, w, app);
        });
    } else {
        f_.on_press = std::move(handler);
    }
    return *this;
}
ToggleButton&& ToggleButton::group_on_press(OnPress handler) && {
    return std::move(group_on_press(std::move(handler)));
}
// The group can disable a member, but an enabled group does not re-enable a member that is itself
// disabled.
ToggleButton& ToggleButton::group_disabled(bool disabled) & {
    if (!f_.is_disabled) f_.is_disabled = disabled;
    return *this;
}
ToggleButton&& ToggleButton::group_disabled(bool disabled) && { return std::move(group_disabled(disabled)); }
// A size set on the member beats the group's; the group only fills the gap, ahead of the Md
// fallback in decide.
ToggleButton& ToggleButton::group_size(Size size) & {
    if (!f_.size) f_.size = size;
    return *this;
}
ToggleButton&& ToggleButton::group_size(Size size) && { return std::move(group_size(size)); }

// The name the group uses for this toggle in its selection and its focus memory: the explicit key,
// else the name of a named id, else the id's text form. Members of one group need distinct keys,
// since selection is matched by key alone and two equal keys would be selected together.
ui::SharedString ToggleButton::selection_key() const {
    if (f_.key) return *f_.key;
    if (f_.id.kind() == ui::ElementId::Kind::Name) return f_.id.name();
    return ui::SharedString(f_.id.to_string());
}

// Everything the render steps share, worked out once so that the skin, the press slot and the
// behaviour agree on selection, size and focus within a frame.
struct ToggleButton::Frame {
    bool selected = false;
    std::optional<ui::Handle<bool>> own;  // the toggle's own selection, when uncontrolled
    ui::FocusHandle focus;
    // Hover and press state, written through the tracking set up in behaviour and used by the
    // fade, the press effect and the custom content.
    util::InteractionHandle slot;
    bool disabled = false;
    bool grouped = false;
    Size size;
    ButtonMetrics metrics;
    float height = 0;
    float radius = 0;
    util::SxCorners corners;
    // The caller's style in two parts: skin goes on the pill, slot on the outermost element. Where
    // press_slot adds no wrapper, both land on the same element.
    util::PressStyle split;
    ToggleColors colors;
};

// Consumes the toggle, since skin moves the children out; a toggle can be rendered once.
ui::AnyElement ToggleButton::render(ui::Window& window, ui::App& app) && {
    const Frame frame = decide(window, app);
    return behaviour(press_slot(skin(frame, window, app), frame, window, app), frame, window, app);
}

// The selection, the focus handle (the group's or the toggle's own), the size and the colours.
ToggleButton::Frame ToggleButton::decide(ui::Window& window, ui::App& app) const {
    // When is_selected was given the caller holds the state and own is empty; otherwise own is a
    // handle to state kept under this id, which default_selected starts off. The id must therefore
    // stay the same between frames for the selection to last.
    auto [selected, own] =
        util::controlled<bool>(window, app, element_id::scoped(f_.id, "selected"), f_.is_selected, f_.default_selected);
    const Size size = f_.size.value_or(Size::Md);
    // The initializers must follow the order in which Frame declares its fields, as the language
    // requires for designated initializers.
    return Frame{
        .selected = selected,
        .own = std::move(own),
        .focus = f_.group_focus_handle ? *f_.group_focus_handle
                                       : util::tab_stop_handle(element_id::scoped(f_.id, "focus"), window, app),
        .slot = util::interaction(element_id::scoped(f_.id, "interaction"), window, app),
        .disabled = disabled(),
        .grouped = f_.group_edge.has_value(),
        .size = size,
        .metrics = ButtonMetrics::of(size),
        .height = size.control_height(),
        .radius = f_.radius.value_or(util::control_radius(app)),
        .corners = util::sx_radius(sx_slot()),
        .split = util::split_press_style(sx_slot() ? *sx_slot() : util::sx_blank()),
        .colors = toggle_colors(selected, f_.variant, app),
    };
}

// The visible box: its geometry, the fill (a hover fade unless disabled), text colour and content.
ui::Div ToggleButton::skin(const Frame& frame, ui::Window& window, ui::App& app) {
    const ButtonMetrics& m = frame.metrics;
    ui::Div box = ui::div()
                      .id(f_.id)
                      .flex_row()
                      .items_center()
                      .justify_center()
                      .whitespace_nowrap()
                      .flex_shrink_0()
                      .font_weight(ui::FontWeight::medium())
                      .text_color(frame.colors.text)
                      .h(ui::px(frame.height))
                      .text_size(m.text_size)
                      .line_height(ui::LineHeight::pixels(m.line_height));
    // Only a disabled toggle is filled here; an enabled one gets its fill from the hover fade
    // further down.
    if (frame.disabled) box.bg(frame.colors.rest);
    // An icon-only toggle is square, its width taken from the control height; others size to their
    // content plus padding.
    if (f_.is_icon_only)
        box.w(ui::px(frame.height));
    else
        box.px(ui::px(m.padding_x)).gap(ui::px(m.gap));
    // The place in the group decides which corners are rounded, and corners set by the caller's
    // style are applied on top.
    box = util::round_sx_corners(group_radius_any(std::move(box), f_.group_edge, frame.radius), frame.corners);
    if (!frame.disabled) {
        const util::FillPair fade = *util::fade_endpoints(util::FillPair{frame.colors.rest, frame.colors.hover},
                                                          util::sx_background(sx_slot()), f_.hover_bg);
        // The fade has a fill of its own, which needs the same corners as the box or it would show
        // past them. Values are captured by copy, so the styler does not depend on the frame.
        anim::FillStyler shape = [place = f_.group_edge, radius = frame.radius, corners = frame.corners](ui::Div fill) {
            return util::round_sx_corners(group_radius_any(std::move(fill), place, radius), corners);
        };
        // The hover end is passed twice, so hovering and pressing finish on the same fill.
        box = anim::hover_fade_with_press(std::move(box), element_id::scoped(f_.id, "fade"), fade.first, fade.second,
                                          fade.second, frame.slot, shape, window, app);
    } else {
        box.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    }

    // Custom content replaces the label on screen, but the label still serves as the accessible
    // name in behaviour. Children are appended after either one.
    if (f_.content) {
        util::InteractiveState state = util::interactive_state(frame.slot.read(app), frame.focus.is_focused(window), app);
        state.is_selected = frame.selected;
        state.is_disabled = frame.disabled;
        box.child(f_.content(state));
    } else if (f_.label) {
        box.child(ui::Text(*f_.label));
    }
    for (ui::AnyElement& c : f_.children) box.child(std::move(c));
    // Applied after the built-in geometry and text style so that the caller's values are laid over
    // them.
    util::apply_sx_style(box.style_refinement(), frame.split.skin);
    // The ring goes round the pill, which its press slot may outgrow where the parent stretches it.
    const bool ring = !frame.disabled && util::shows_focus_ring(frame.focus.is_focused(window), app);
    return util::ring_painted_body(std::move(box), ring, !frame.grouped,
                                   uniform_ring_radius(f_.group_edge, frame.radius, frame.corners), app);
}

// While enabled and standalone, the slot that keeps the resting footprint while the skin shrinks.
ui::Div ToggleButton::press_slot(ui::Div skin, const Frame& frame, ui::Window& window, ui::App& app) const {
    // A member of a group is not wrapped, so it has no press effect of its own beyond the fill,
    // and a disabled toggle does not react to presses at all.
    if (frame.disabled || frame.grouped) return skin;
    const util::SxPixelSize pixel = util::sx_pixel_size(sx_slot());
    // The width is known only if the caller's style fixes it in pixels or the toggle is a square
    // icon button. With a label it depends on the text and is left empty.
    const std::optional<float> width = pixel.width ? pixel.width
                                       : f_.is_icon_only ? std::optional(frame.height)
                                                         : std::nullopt;
    const anim::PressBox box = button_press_box(frame.metrics, pixel.height.value_or(frame.height), width,
                                                f_.is_icon_only, frame.radius, true);
    return anim::pressed_with_background_ramp(std::move(skin), box, std::nullopt, anim::PressRamp::BUTTON_PRESS,
                                              frame.slot, window, app);
}

// The accessible role (a radio inside a single-selection group, else a pressed button), the toggling
// press and, unless disabled, pointer and focus handling.
ui::Div ToggleButton::behaviour(ui::Div element, const Frame& frame, ui::Window& window, ui::App& app) const {
    if (!frame.disabled) element = util::cursor_interactive(std::move(element), app);
    // aria_label takes precedence over the visible label; a toggle with neither passes on an empty
    // optional.
    const a11y::Name name = a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.label);
    if (f_.group_single_selection) {
        element = a11y_checked(a11y_named(std::move(element), a11y::Role::RadioButton, name), frame.selected, false);
    } else {
        element = a11y_pressed(a11y_named(std::move(element), a11y::Role::Button, name), frame.selected);
    }
    element.key_context("Button");
    // A disabled toggle keeps its role, name and outer style, then returns before click, hover
    // tracking and focus are attached.
    if (frame.disabled) {
        util::apply_sx_style(element.style_refinement(), frame.split.slot);
        return element;
    }
    element = util::track_interaction(std::move(element), frame.slot);
    // No click handler is attached when nothing could come of a press, for example on a toggle
    // whose selection the caller holds and which has no callbacks.
    if (f_.on_press || f_.on_change || frame.own) {
        // The target state is fixed when the frame is built, not when the click arrives. An
        // unselected toggle has next = true, so two clicks before the next render both write true
        // instead of flipping back.
        element.on_click([own = frame.own, change = f_.on_change, press = f_.on_press,
                          next = !frame.selected](const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
            // The stored state is written before the callbacks, so a handler that causes a read of
            // it finds the new value. In a group own is empty, because member_slot sets
            // is_selected.
            if (own) {
                own->update(app, [next](bool& v) { v = next; });
                w.refresh();
            }
            if (change) change(next, w, app);
            if (press) press(e, w, app);
        });
    }
    element.track_focus(frame.focus);
    util::apply_sx_style(element.style_refinement(), frame.split.slot);
    return util::record_focus_bounds(std::move(element), frame.focus, window, app);
}

// ------------------------------------------------------------------------------------------ group

ToggleButtonGroup::ToggleButtonGroup(ui::ElementId id) { f_.id = std::move(id); }

ToggleButtonGroup& ToggleButtonGroup::operator=(ToggleButtonGroup&&) noexcept = default;

// on_change and on_selection_change write the same field, so the later call wins.
ORVANE_BUILDER_SETTER(ToggleButtonGroup, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, disallow_empty_selection, bool, disallow_empty_selection)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, size, Size, size)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, separators, bool, separators)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, is_detached, bool, is_detached)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, selected_keys, std::vector<ui::SharedString>, selected)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, default_selected_keys, std::vector<ui::SharedString>, default_selected)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, on_change, OnSelectionChange, on_change)
ORVANE_BUILDER_SETTER(ToggleButtonGroup, on_selection_change, OnSelectionChange, on_change)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

ToggleButtonGroup& ToggleButtonGroup::child_toggle(ToggleButton toggle) & {
    f_.children.push_back(std::move(toggle));
    return *this;
}
ToggleButtonGroup&& ToggleButtonGroup::child_toggle(ToggleButton toggle) && {
    return std::move(child_toggle(std::move(toggle)));
}

namespace {

using FocusMembers = std::vector<std::pair<ui::SharedString, ui::FocusHandle>>;

// Index of the member that has focus, counted among the enabled members only, so it must not be
// used to index the group's children.
std::optional<std::size_t> focused_member(const FocusMembers& members, const ui::Window& window) {
    for (std::size_t i = 0; i < members.size(); ++i)
        if (members[i].second.is_focused(window)) return i;
    return std::nullopt;
}

// Where the focus stands in the group this frame, and what the group remembers for the next entry.
void update_focus_memory(const ui::Handle<ToggleGroupFocusState>& memory, const FocusMembers& members,
                         ui::Window& window, ui::App& app) {
    // The snapshot stays unchanged for the comparison at the end, while next collects the new
    // values.
    const ToggleGroupFocusState snapshot = memory.read(app);
    ToggleGroupFocusState next = snapshot;
    if (const auto holder = focused_member(members, window)) {
        std::size_t effective = *holder;
        // Focus has just come in from outside. If it left from b and now lands on a, it is moved
        // to b, the remembered key. When that member is gone or disabled no key matches, and focus
        // stays where it landed.
        if (!snapshot.was_inside && snapshot.restore_on_entry && snapshot.last_key) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                if (members[i].first == *snapshot.last_key) effective = i;
            }
            if (effective != *holder) window.focus(members[effective].second);
        }
        next.last_key = members[effective].first;
        next.was_inside = true;
        // Restoring happens once per entry; later moves inside the group only update last_key.
        next.restore_on_entry = false;
        next.edge_exit = false;
    } else if (snapshot.was_inside) {
        next.was_inside = false;
        // Focus was inside last frame and is now gone. An exit marked by an arrow key turns
        // restoring off, so the next entry stays on the member it lands on; any other exit turns
        // it on.
        next.restore_on_entry = !snapshot.edge_exit;
        next.edge_exit = false;
    } else if (snapshot.edge_exit) {
        // Drops a leftover mark while focus is outside, so it cannot be taken for the next exit.
        next.edge_exit = false;
    }
    // The state is written only when something changed, so frames in which focus did not move
    // leave it alone.
    if (next.last_key != snapshot.last_key || next.was_inside != snapshot.was_inside ||
        next.restore_on_entry != snapshot.restore_on_entry || next.edge_exit != snapshot.edge_exit) {
        memory.update(app, [&next](ToggleGroupFocusState& s) { s = next; });
    }
}

// Arrow keys along the group's axis move focus between members, arrows across it mark an exit, and
// Tab leaves from the far edge. The handler keeps its own copy of the members, as it runs after
// the render that made it.
ui::Listener<ui::KeyDownEvent> roving_keys(FocusMembers members, ui::Handle<ToggleGroupFocusState> memory,
                                           bool vertical) {
    return [members = std::move(members), memory = std::move(memory), vertical](const ui::KeyDownEvent& event,
                                                                                ui::Window& window, ui::App& app) {
        const std::string_view key = event.keystroke.key;
        const std::string_view next_key = vertical ? "down" : "right";
        const std::string_view prev_key = vertical ? "up" : "left";
        const std::string_view cross_next = vertical ? "right" : "down";
        const std::string_view cross_prev = vertical ? "left" : "up";
        const auto leave_by_edge = [&] {
            memory.update(app, [](ToggleGroupFocusState& s) { s.edge_exit = true; });
            window.refresh();
        };
        if (key == next_key || key == prev_key) {
            // Here the event is left to propagate, so that the toolbar can still receive it.
            const auto contexts = window.context_stack();
            if (std::find(contexts.begin(), contexts.end(), ui::SharedString("Toolbar")) != contexts.end()) {
                leave_by_edge();  // an enclosing toolbar owns the arrows
                return;
            }
            // From here the arrow belongs to the group, even when focus is already at an end and
            // does not move.
            window.stop_propagation();
            const auto holder = focused_member(members, window);
            if (!holder) return;
            // Focus stops at the ends and does not wrap: with three members and focus on index 2,
            // 3 < 3 is false and nothing moves.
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

namespace {

using Keys = std::vector<ui::SharedString>;

// The focus handle of each enabled member, under the member's id inside the group.
FocusMembers focus_members(const ui::ElementId& group, const std::vector<ToggleButton>& toggles, ui::Window& window,
                           ui::App& app) {
    FocusMembers members;
    for (const ToggleButton& member : toggles) {
        // Disabled members get no entry, so arrows and Tab pass over them. render hands the
        // handles out again under the same condition, and the two must stay in step.
        if (member.disabled()) continue;
        // Including the group's id keeps members with equal ids in different groups from sharing a
        // focus handle.
        const ui::ElementId slot_id = element_id::scoped(
            element_id::scoped(element_id::scoped(group, "member"), ui::SharedString(member.id().to_string())), "focus");
        members.emplace_back(member.selection_key(), util::tab_stop_handle(slot_id, window, app));
    }
    return members;
}

// What every member takes from its group this frame.
struct MemberContext {
    const Keys& selected;
    const std::optional<ui::Handle<Keys>>& own;  // the group's own selection, when uncontrolled
    const OnSelectionChange& on_change;
    SelectionMode mode;
    bool disallow_empty = false;
    bool vertical = false;
    bool detached = false;
    bool full_width = false;
    std::optional<ui::Hsla> separator;  // the hairlines' base colour, when they are drawn
    float separator_radius = 0;
};

// A member's press: the group's next selection, kept in the own slot and reported.
OnPress select_on_press(const MemberContext& cx, ui::SharedString key) {
    // Takes copies, not the context itself, because the press runs after render has returned. The
    // next selection starts from the one shown in this frame.
    return [current = cx.selected, key = std::move(key), mode = cx.mode, disallow = cx.disallow_empty, own = cx.own,
            change = cx.on_change](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
        Keys next = selection::next_selection(current, key, mode, disallow);
        if (own) {
            own->update(app, [&next](Keys& keys) { keys = next; });
            w.refresh();
        }
        if (change) change(next, w, app);
    };
}

// One member in its slot: its selected state, focus handle, press and place in the group, and the
// hairline before it.
ui::Div member_slot(ToggleButton member, std::size_t index, std::size_t count, std::optional<ui::FocusHandle> focus,
                    const MemberContext& cx) {
    // Read before the member is moved into the slot below.
    const ui::SharedString key = member.selection_key();
    // Setting this makes the member a controlled toggle, so it keeps no selection state of its
    // own.
    member.is_selected(std::find(cx.selected.begin(), cx.selected.end(), key) != cx.selected.end());
    if (focus) member.group_focus_handle(std::move(*focus));
    // A group whose selection the caller holds and which has no on_change adds no press, so its
    // members cannot change anything.
    if (cx.on_change || cx.own) member.group_on_press(select_on_press(cx, key));
    // Detached members are each treated as the only one and keep all their corners; attached ones
    // are shaped by their position in the row.
    const GroupEdge edge = cx.detached ? GroupEdge(GroupEdge::Only) : group_edge_at(index, count);
    member.group_edge(GroupPlace{edge, cx.vertical});

    ui::Div slot = ui::div().relative();
    // A column's members take its width, as a button group's do: no staircase of label widths.
    if (cx.vertical) slot.flex().flex_col().items_stretch();
    // A full-width row is shared equally: growing from a zero basis, not from each label's width.
    if (cx.full_width) {
        if (cx.vertical)
            slot.flex_grow(1);
        else
            slot.flex_1();
    }
    slot.child(std::move(member));
    // The hairline belongs to the later of two neighbours, so three members get two lines and none
    // stands before the first.
    if (cx.separator && index > 0) {
        slot.child(group_separator(cx.vertical, *cx.separator, cx.separator_radius));
    }
    return slot;
}

}  // namespace

ui::AnyElement ToggleButtonGroup::render(ui::Window& window, ui::App& app) && {
    const auto [selected, own] =
        util::controlled<Keys>(window, app, element_id::scoped(f_.id, "selected"), f_.selected, f_.default_selected);
    const bool vertical = !f_.orientation.is_horizontal();
    // This must come before focus_members and the loop below, which both ask disabled(): a
    // disabled group has to count every member as disabled by then.
    for (ToggleButton& member : f_.children) {
        member.group_managed()
            .group_selection_mode(f_.selection_mode)
            .group_disabled(f_.is_disabled)
            .group_size(f_.size);
    }
    const FocusMembers members = focus_members(f_.id, f_.children, window, app);
    const auto memory = window.keyed_state<ToggleGroupFocusState>(element_id::scoped(f_.id, "focus-state"),
                                                                  [] { return ToggleGroupFocusState{}; });
    // Runs before the members are built, so a restored focus is already requested when they look
    // at their handles.
    update_focus_memory(memory, members, window, app);

    // A focused member's ring shows above the members painted after it.
    ui::Div row = ui::div().id(f_.id).flex().justify_center().paints_raised_last();
    if (vertical)
        row.flex_col().items_stretch();
    else
        row.flex_row().items_center();
    row.gap(ui::px(f_.is_detached ? 4 : 0));
    if (f_.full_width) row.w_full();
    row = a11y_(std::move(row), f_.selection_mode == SelectionMode::Single ? a11y::Role::RadioGroup : a11y::Role::Toolbar);
    row = a11y_orientation(std::move(row), f_.orientation);
    row.on_key_down(roving_keys(members, memory, vertical));

    MemberContext cx{selected, own, f_.on_change, f_.selection_mode, f_.disallow_empty_selection, vertical,
                     f_.is_detached, f_.full_width, std::nullopt, util::hairline_radius(app)};
    // Detached members have a gap between them, so hairlines are drawn only in an attached group.
    if (f_.separators && !f_.is_detached) cx.separator = ActiveTheme::colors(app).foreground;
    // Counts enabled members only. For enabled, disabled, enabled, the first child takes handle 0,
    // the second none and the third handle 1.
    std::size_t next_handle = 0;
    for (std::size_t i = 0; i < f_.children.size(); ++i) {
        std::optional<ui::FocusHandle> focus;
        if (!f_.children[i].disabled()) {
            ORVANE_INVARIANT(next_handle < members.size(), "every enabled toggle has a group focus handle");
            focus = members[next_handle++].second;
        }
        // Each child is moved from, but the vector keeps its length, so the count passed on stays
        // right.
        row.child(member_slot(std::move(f_.children[i]), i, f_.children.size(), std::move(focus), cx));
    }
    return ui::AnyElement(util::apply_sx(std::move(row), sx_slot()));
}

ui::AnyElement ToggleSeparator::render(ui::Window&, ui::App& app) && {
    return ui::AnyElement(ui::div().w(ui::px(1)).h(ui::px(20)).bg(ActiveTheme::colors(app).separator));
}

}  // namespace orvane
