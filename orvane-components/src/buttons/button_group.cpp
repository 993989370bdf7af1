/*
 * Renders a set of buttons and plain children as one joined row or column. render goes over the
 * members twice: the first pass settles each button against the group and notes what its slot will
 * need, and the second wraps each member in a slot and hangs it on the root. The notes are taken
 * early because a button can no longer be asked once it has become an element.
 */
#include "orvane/components/button_group.hpp"

#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/theme/metrics.hpp"

namespace orvane {

Variant separator_variant(std::optional<Variant> member, Variant group) noexcept { return member.value_or(group); }

ButtonGroup& ButtonGroup::operator=(ButtonGroup&&) noexcept = default;

ORVANE_BUILDER_SETTER(ButtonGroup, variant, Variant, variant)
ORVANE_BUILDER_SETTER(ButtonGroup, size, Size, size)
ORVANE_BUILDER_SETTER(ButtonGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ButtonGroup, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(ButtonGroup, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(ButtonGroup, separators, bool, separators)
ORVANE_BUILDER_SETTER(ButtonGroup, id, ui::ElementId, id)

#undef ORVANE_BUILDER_SETTER

ButtonGroup&& ButtonGroup::button(Button button) && {
    // Kept as a Button until render, so that the group can still give it defaults and a place.
    f_.buttons.push_back(std::move(button));
    return std::move(*this);
}

namespace {

// A member of the group, with what its slot and the hairline before it take from it.
struct Member {
    ui::AnyElement element;
    // Read only in a horizontal group; in a vertical one the stretch already gives the full width.
    bool full_width = false;
    std::optional<Variant> variant;  // none for a plain child
};

// One member in its slot; `separator` is the hairline's base colour at the seam before it.
ui::Div member_slot(Member member, bool vertical, std::optional<ui::Hsla> separator, float separator_radius) {
    // Relative, so that the absolutely placed hairline is measured from this slot and not from the
    // whole group.
    ui::Div slot = ui::div().relative();
    if (vertical) {
        slot.flex_col().items_stretch();
    } else if (member.full_width) {
        slot.flex_1();
    }
    slot.child(std::move(member.element));
    if (separator) slot.child(group_separator(vertical, *separator, separator_radius));
    return slot;
}

}  // namespace

ui::AnyElement ButtonGroup::render(ui::Window&, ui::App& app) && {
    const bool vertical = !f_.orientation.is_horizontal();
    const std::size_t total = f_.buttons.size() + f_.children.size();
    std::vector<Member> members;
    members.reserve(total);
    for (std::size_t i = 0; i < f_.buttons.size(); ++i) {
        // Has to precede the two reads below, so that they see the group's values where the button
        // set none.
        Button b = std::move(f_.buttons[i]).group_defaults(f_.variant, f_.size, f_.is_disabled, f_.full_width);
        const bool full = b.is_full_width();
        const Variant v = b.resolved_variant();
        // Places run over buttons and children together, so the last button is End only when no
        // child follows it.
        b.group_edge(GroupPlace{group_edge_at(i, total), vertical});
        members.push_back({ui::AnyElement(std::move(b)), full, v});
    }
    for (ui::AnyElement& c : f_.children) members.push_back({std::move(c), false, std::nullopt});

    // A focused member's ring shows above the members painted after it.
    ui::Div root = ui::div().flex().justify_center().paints_raised_last();
    if (vertical)
        root.flex_col().items_stretch();
    else
        root.flex_row().items_center();
    if (f_.full_width) root.w_full();
    const float line_radius = util::hairline_radius(app);
    for (std::size_t i = 0; i < members.size(); ++i) {
        std::optional<ui::Hsla> separator;
        // The first member has no seam before it, so three members get two hairlines. Each takes
        // its colour from the member after the seam, or from the group's variant if that is a
        // plain child.
        if (f_.separators && i > 0) separator = button_foreground(separator_variant(members[i].variant, f_.variant), app);
        root.child(member_slot(std::move(members[i]), vertical, separator, line_radius));
    }
    // Applied after the group's own layout, so the caller's sx can override it.
    root = util::apply_sx(std::move(root), sx_slot());
    // Without an id the root gets no group role.
    if (f_.id) root = a11y_(std::move(root).id(*f_.id), a11y::Role::Group);
    return ui::AnyElement(std::move(root));
}

}  // namespace orvane
