#include "orvane/components/button_group.hpp"

#include <new>

#include "orvane/components/a11y.hpp"
#include "orvane/theme/metrics.hpp"

namespace orvane {

GroupEdge group_edge_at(std::size_t index, std::size_t total) noexcept {
    if (total <= 1) return GroupEdge::Only;
    if (index == 0) return GroupEdge::Start;
    if (index + 1 == total) return GroupEdge::End;
    return GroupEdge::Middle;
}

Variant separator_variant(std::optional<Variant> member, Variant group) noexcept { return member.value_or(group); }

ButtonGroup& ButtonGroup::operator=(ButtonGroup&& other) noexcept {
    // A builder assigned to itself must keep its members.
    if (this != &other) {
        this->~ButtonGroup();
        ::new (static_cast<void*>(this)) ButtonGroup(std::move(other));
    }
    return *this;
}

ButtonGroup&& ButtonGroup::variant(Variant variant) && {
    variant_ = variant;
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::size(Size size) && {
    size_ = size;
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::is_disabled(bool disabled) && {
    is_disabled_ = disabled;
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::orientation(Orientation orientation) && {
    orientation_ = orientation;
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::full_width(bool full) && {
    full_width_ = full;
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::separators(bool on) && {
    separators_ = on;
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::id(ui::ElementId id) && {
    id_ = std::move(id);
    return std::move(*this);
}
ButtonGroup&& ButtonGroup::button(Button button) && {
    buttons_.push_back(std::move(button));
    return std::move(*this);
}

namespace {

ui::Div separator(bool vertical, Variant variant, float radius, const ui::App& app) {
    const ui::Hsla base = button_foreground(variant, app);
    ui::Div line = ui::div().absolute().bg(ui::Hsla{base.h, base.s, base.l, 0.15f}).rounded(radius);
    if (vertical) return std::move(line).left(ui::relative(0.25f)).top(ui::px(-1)).w(ui::relative(0.5f)).h(ui::px(1));
    return std::move(line).left(ui::px(-1)).top(ui::relative(0.25f)).w(ui::px(1)).h(ui::relative(0.5f));
}

}  // namespace

ui::AnyElement ButtonGroup::render(ui::Window&, ui::App& app) && {
    const bool vertical = !orientation_.is_horizontal();
    ui::Div root = ui::div().flex().justify_center();
    root = vertical ? std::move(root).flex_col().items_stretch() : std::move(root).flex_row().items_center();
    if (full_width_) root = std::move(root).w_full();

    const std::size_t total = buttons_.size() + children_.size();
    const float line_radius = util::hairline_radius(app);

    struct Member {
        ui::AnyElement element;
        bool full_width = false;
        std::optional<Variant> variant;
    };
    std::vector<Member> members;
    members.reserve(total);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        Button b = std::move(buttons_[i]).group_defaults(variant_, size_, is_disabled_, full_width_);
        const bool full = b.is_full_width();
        const Variant v = b.resolved_variant();
        b = std::move(b).group_edge(GroupPlace{group_edge_at(i, total), vertical});
        members.push_back({ui::AnyElement(std::move(b)), full, v});
    }
    for (ui::AnyElement& c : children_) members.push_back({std::move(c), false, std::nullopt});

    for (std::size_t i = 0; i < members.size(); ++i) {
        Member& m = members[i];
        ui::Div slot = ui::div().relative();
        if (vertical) {
            slot = std::move(slot).flex_col().items_stretch();
        } else if (m.full_width) {
            slot = std::move(slot).flex_1();
        }
        slot = std::move(slot).child(std::move(m.element));
        if (separators_ && i > 0) {
            slot = std::move(slot).child(separator(vertical, separator_variant(m.variant, variant_), line_radius, app));
        }
        root = std::move(root).child(std::move(slot));
    }
    root = util::apply_sx(std::move(root), sx_slot());
    if (id_) root = a11y_(std::move(root).id(*id_), a11y::Role::Group);
    return ui::AnyElement(std::move(root));
}

}  // namespace orvane
