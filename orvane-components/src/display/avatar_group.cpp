/*
 * Lays avatars out as an overlapping row or a wrapping grid, with a count for members beyond a
 * limit. Members first take the group's settings, then counts are turned into avatars and
 * appended, and only then is the decoration worked out, because it depends on the final order and
 * on which items are avatars. Other elements pass through undecorated.
 */
#include "orvane/components/avatar_group.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

std::string_view AvatarGroupOverlap::label() const noexcept { return name(); }

// The count's own settings go on before inherit, which fills in only what was not set explicitly.
// Its children become the avatar's fallback, which is what an avatar without an image source
// draws.
Avatar AvatarGroupCount::into_avatar(std::optional<Size> size, std::optional<Color> color,
                                     std::optional<AvatarVariant> variant) && {
    Avatar avatar(std::move(f_.id));
    if (f_.size) avatar.size(*f_.size);
    if (f_.color) avatar.color(*f_.color);
    if (f_.variant) avatar.variant(*f_.variant);
    return std::move(avatar)
        .inherit(size, color, variant)
        .fallback(ui::div().flex().items_center().justify_center().children(std::move(f_.children)));
}

ui::AnyElement AvatarGroupCount::render(ui::Window&, ui::App&) && { return std::move(*this).into_avatar({}, {}, {}); }

namespace detail {

std::vector<GroupDecor> group_decor(const std::vector<bool>& is_avatar, bool stacked, AvatarGroupOverlap overlap,
                                    float overlap_distance, float seam, ui::Hsla background) {
    std::vector<GroupDecor> decor(is_avatar.size());
    // The empty case is separate because size() - 1 would wrap around to a huge unsigned value.
    const std::size_t last = is_avatar.empty() ? 0 : is_avatar.size() - 1;
    const bool clip = overlap == AvatarGroupOverlap::Clip;
    bool after_avatar = false;
    // Three stacked avatars with Clip and a distance of 8 get margins of none, 8 and 8, seams on
    // the second and third, and end padding of 2.8, 2.8 and none.
    for (std::size_t i = 0; i < is_avatar.size(); ++i) {
        if (!is_avatar[i]) {
            // An element that is not an avatar breaks the run, so the avatar after it is not
            // pulled over it.
            after_avatar = false;
            continue;
        }
        const bool follows = stacked && after_avatar;
        GroupDecor& d = decor[i];
        if (follows) d.margin_start = overlap_distance;
        // With Clip only an avatar that overlaps its predecessor gets a seam; otherwise every
        // stacked avatar does.
        if ((follows && clip) || (stacked && !clip)) d.seam = GroupDecor::Seam{seam, background};
        if (stacked && clip && i != last) d.fallback_pad_end = overlap_distance * 0.35f;
        after_avatar = true;
    }
    return decor;
}

}  // namespace detail

ui::AnyElement AvatarGroup::render(ui::Window&, ui::App& app) && {
    const std::optional<Size> size = f_.size;
    const std::size_t total = f_.members.size();
    // A limit above the total has no effect, and a limit of 0 hides every member. Elements that
    // are not avatars count towards it too.
    const std::size_t kept = f_.max ? std::min(*f_.max, total) : total;

    std::vector<Member> items;
    items.reserve(kept + std::max<std::size_t>(f_.counts.size(), 1));
    for (std::size_t i = 0; i < kept; ++i) {
        if (auto* avatar = std::get_if<Avatar>(&f_.members[i])) {
            items.emplace_back(std::move(*avatar).inherit(size, f_.color, f_.variant));
        } else {
            items.push_back(std::move(f_.members[i]));
        }
    }
    // Counts given by the caller replace the generated one and appear even when nothing is hidden.
    // Otherwise 5 members with a limit of 3 end in "+2".
    if (!f_.counts.empty()) {
        for (AvatarGroupCount& count : f_.counts) items.emplace_back(std::move(count).into_avatar(size, f_.color, f_.variant));
    } else if (total > kept) {
        items.emplace_back(AvatarGroupCount(element_id::scoped(f_.id, "count"))
                               .child(ui::SharedString(fmt::format("+{}", total - kept)))
                               .into_avatar(size, f_.color, f_.variant));
    }

    std::vector<bool> is_avatar;
    is_avatar.reserve(items.size());
    for (const Member& item : items) is_avatar.push_back(std::holds_alternative<Avatar>(item));
    const std::vector<GroupDecor> decor = detail::group_decor(is_avatar, !f_.is_grid, f_.overlap, f_.overlap_distance,
                                                              f_.seam, ActiveTheme::colors(app).background);

    ui::Div root = ui::div().flex_row().items_center();
    if (f_.is_grid) root.flex_wrap().gap(ui::px(12));
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (auto* avatar = std::get_if<Avatar>(&items[i])) {
            // The decor list was built from items, so both share the same index.
            root.child(std::move(*avatar).group_decor(decor[i]));
        } else {
            root.child(std::move(std::get<ui::AnyElement>(items[i])));
        }
    }
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
