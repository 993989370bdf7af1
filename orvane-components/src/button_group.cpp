/*
 * Lays buttons and plain children out in one row or column, with optional hairlines at the seams
 * between them. The builder methods gather options and buttons in f_, and render consumes them:
 * each button takes the group's defaults for what it left unset, then learns its place among all
 * the members. Buttons come first and plain children after them, whatever order they were added
 * in.
 */
#include "orvane/components/button_group.hpp"

#include "builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/theme/metrics.hpp"

namespace orvane {

// Zero or one member gives Only. With three members, index 0 is Start, 1 is Middle and 2 is End.
GroupEdge group_edge_at(std::size_t index, std::size_t total) noexcept {
    if (total <= 1) return GroupEdge::Only;
    if (index == 0) return GroupEdge::Start;
    if (index + 1 == total) return GroupEdge::End;
    return GroupEdge::Middle;
}

Variant separator_variant(std::optional<Variant> member, Variant group) noexcept { return member.value_or(group); }

ButtonGroup& ButtonGroup::operator=(ButtonGroup&& other) noexcept {
    Styled::operator=(std::move(other));
    if (this != &other) f_ = std::move(other.f_);
    return *this;
}

ORVANE_BUILDER_SETTER(ButtonGroup, variant, Variant, variant)
ORVANE_BUILDER_SETTER(ButtonGroup, size, Size, size)
ORVANE_BUILDER_SETTER(ButtonGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ButtonGroup, orientation, Orientation, orientation)
ORVANE_BUILDER_SETTER(ButtonGroup, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(ButtonGroup, separators, bool, separators)
ORVANE_BUILDER_SETTER(ButtonGroup, id, ui::ElementId, id)

#undef ORVANE_BUILDER_SETTER

ButtonGroup&& ButtonGroup::button(Button button) && {
    f_.buttons.push_back(std::move(button));
    return std::move(*this);
}

namespace {

// The line lies one pixel before the slot's leading edge, on the seam, and a quarter offset with
// half length centres it: in a 40 px tall slot it runs from 10 to 30 px.
ui::Div separator(bool vertical, Variant variant, float radius, const ui::App& app) {
    const ui::Hsla base = button_foreground(variant, app);
    ui::Div line = ui::div().absolute().bg(ui::Hsla{base.h, base.s, base.l, 0.15f}).rounded(radius);
    if (vertical) return std::move(line).left(ui::relative(0.25f)).top(ui::px(-1)).w(ui::relative(0.5f)).h(ui::px(1));
    return std::move(line).left(ui::px(-1)).top(ui::relative(0.25f)).w(ui::px(1)).h(ui::relative(0.5f));
}

}  // namespace

ui::AnyElement ButtonGroup::render(ui::Window&, ui::App& app) && {
    const bool vertical = !f_.orientation.is_horizontal();
    ui::Div root = ui::div().flex().justify_center();
    root = vertical ? std::move(root).flex_col().items_stretch() : std::move(root).flex_row().items_center();
    if (f_.full_width) root = std::move(root).w_full();

    // Children count too, so a button with a child after it is not End: two buttons and one child
    // make Start and Middle.
    const std::size_t total = f_.buttons.size() + f_.children.size();
    const float line_radius = util::hairline_radius(app);

    struct Member {
        ui::AnyElement element;
        bool full_width = false;
        std::optional<Variant> variant;
    };
    std::vector<Member> members;
    members.reserve(total);
    for (std::size_t i = 0; i < f_.buttons.size(); ++i) {
        // The defaults go in before the width and variant are read, and both are read before the
        // button moves into its element.
        Button b = std::move(f_.buttons[i]).group_defaults(f_.variant, f_.size, f_.is_disabled, f_.full_width);
        const bool full = b.is_full_width();
        const Variant v = b.resolved_variant();
        b = std::move(b).group_edge(GroupPlace{group_edge_at(i, total), vertical});
        members.push_back({ui::AnyElement(std::move(b)), full, v});
    }
    for (ui::AnyElement& c : f_.children) members.push_back({std::move(c), false, std::nullopt});

    for (std::size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        ui::Div slot = ui::div().relative();
        if (vertical) {
            slot = std::move(slot).flex_col().items_stretch();
        } else if (m.full_width) {
            // The slot, not the button, is the root's flex child, so the slot has to do the
            // growing.
            slot = std::move(slot).flex_1();
        }
        slot = std::move(slot).child(std::move(m.element));
        if (f_.separators && i > 0) {
            slot = std::move(slot).child(separator(vertical, separator_variant(m.variant, f_.variant), line_radius, app));
        }
        root = std::move(root).child(std::move(slot));
    }
    root = util::apply_sx(std::move(root), sx_slot());
    if (f_.id) root = a11y_(std::move(root).id(*f_.id), a11y::Role::Group);
    return ui::AnyElement(std::move(root));
}

}  // namespace orvane
