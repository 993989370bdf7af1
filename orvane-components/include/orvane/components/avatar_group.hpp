#pragma once
// AvatarGroup: several avatars as one row, stacked so each slides under the one before it, or as a
// wrapping grid. It hands its size, colour and variant to direct avatar children that left them
// unset, cuts the list at `max` and appends an overflow count ("+N"), and decorates every stacked
// avatar that follows another: a negative margin, a seam ring in the page background colour and, in
// `Clip` mode, a small right padding of the fallback so covered initials stay centred in what remains
// visible. Any other element counts toward `max` but breaks the chain and gets nothing.
//
// `AvatarGroupCount` is the overflow count: an avatar whose fallback is the count content. The group
// keeps no state of its own (each avatar keeps its image state) and has no accessibility role.

#include <cstddef>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/avatar.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"

namespace orvane {

// How stacked avatars separate: `Clip` rings every follower, `Ring` rings every avatar. Ignored in
// grid layout.
ORVANE_ENUM(AvatarGroupOverlap, Clip, Ring);

class [[nodiscard]] AvatarGroupCount : public util::Children<AvatarGroupCount> {
public:
    explicit AvatarGroupCount(ui::ElementId id) { f_.id = std::move(id); }
    AvatarGroupCount(AvatarGroupCount&&) noexcept = default;
    AvatarGroupCount& operator=(AvatarGroupCount&&) noexcept = default;

    AvatarGroupCount&& size(Size size) && {
        f_.size = size;
        return std::move(*this);
    }
    AvatarGroupCount&& color(Color color) && {
        f_.color = color;
        return std::move(*this);
    }
    AvatarGroupCount&& variant(AvatarVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }

    // The count's avatar: its own values set, then the group's for the rest.
    [[nodiscard]] Avatar into_avatar(std::optional<Size> size, std::optional<Color> color,
                                     std::optional<AvatarVariant> variant) &&;
    // On its own, outside a group: a default avatar showing the content.
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<AvatarGroupCount>;
    struct Fields {
        ui::ElementId id;
        std::optional<Size> size;
        std::optional<Color> color;
        std::optional<AvatarVariant> variant;
        std::vector<ui::AnyElement> children;
    };
    util::Record<Fields> f_;
};

class [[nodiscard]] AvatarGroup : public util::Styled<AvatarGroup> {
public:
    explicit AvatarGroup(ui::ElementId id) { f_.id = std::move(id); }
    AvatarGroup(AvatarGroup&&) noexcept = default;
    AvatarGroup& operator=(AvatarGroup&&) noexcept = default;

    using ui::StyleSetters<AvatarGroup>::size;

    // Passed to direct avatar children (and counts) that left it unset; `Md` unless set.
    AvatarGroup&& size(Size size) && {
        f_.size = size;
        return std::move(*this);
    }
    AvatarGroup&& color(Color color) && {
        f_.color = color;
        return std::move(*this);
    }
    AvatarGroup&& variant(AvatarVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }
    // Shows at most this many children and counts the rest.
    AvatarGroup&& max(std::size_t count) && {
        f_.max = count;
        return std::move(*this);
    }
    // A wrapping layout with 12 px gaps and no overlap.
    AvatarGroup&& is_grid(bool on) && {
        f_.is_grid = on;
        return std::move(*this);
    }
    AvatarGroup&& overlap(AvatarGroupOverlap overlap) && {
        f_.overlap = overlap;
        return std::move(*this);
    }
    // How far each stacked avatar slides under its predecessor, in pixels (8 by default).
    AvatarGroup&& overlap_distance(float px) && {
        f_.overlap_distance = px;
        return std::move(*this);
    }
    // The width of the ring and the seam, in pixels (2 by default).
    AvatarGroup&& seam(float px) && {
        f_.seam = px;
        return std::move(*this);
    }
    AvatarGroup& child(Avatar avatar) & {
        f_.members.emplace_back(std::move(avatar));
        return *this;
    }
    AvatarGroup&& child(Avatar avatar) && { return std::move(child(std::move(avatar))); }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    AvatarGroup&& children(R&& avatars) && {
        for (auto&& a : avatars) f_.members.emplace_back(Avatar(std::move(a)));
        return std::move(*this);
    }
    // Any other element: it counts toward `max`, and nothing inside it inherits or is decorated.
    template <class T>
        requires ui::IntoElement<T>
    AvatarGroup&& child_element(T&& element) && {
        f_.members.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    // An explicit count: never cut by `max`; it suppresses the automatic one.
    AvatarGroup&& count(AvatarGroupCount count) && {
        f_.counts.push_back(std::move(count));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    using Member = std::variant<Avatar, ui::AnyElement>;
    struct Fields {
        ui::ElementId id;
        Size size = Size::Md;
        std::optional<Color> color;
        std::optional<AvatarVariant> variant;
        std::optional<std::size_t> max;
        bool is_grid = false;
        AvatarGroupOverlap overlap = AvatarGroupOverlap::Clip;
        float overlap_distance = 8;
        float seam = 2;
        std::vector<Member> members;
        std::vector<AvatarGroupCount> counts;
    };
    util::Record<Fields> f_;
};

namespace detail {
// The decoration of each item of a group in render order (`is_avatar` per item): nothing for
// elements, and for an avatar what its place in the chain gives it.
[[nodiscard]] std::vector<GroupDecor> group_decor(const std::vector<bool>& is_avatar, bool stacked,
                                                  AvatarGroupOverlap overlap, float overlap_distance, float seam,
                                                  ui::Hsla background);
}  // namespace detail

}  // namespace orvane
