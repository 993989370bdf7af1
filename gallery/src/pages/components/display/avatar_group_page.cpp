// The Avatar Group page: stacked groups, truncation with a count, the three sizes, the grid, the two
// overlap styles and a group restyled inside a pill-shaped card.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/assets.hpp"
#include "catalogue.hpp"
#include "orvane/components/avatar_group.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Builds seven demo sections of overlapping avatars and hands them to the shared page function,
// which returns one element. The names below feed two paths: `users` turns a leading slice of them
// into avatars with initials only, and the Usage section indexes them directly to pair each name
// with a picture. `overlap_group` makes the same fixed group for both overlap styles so that they
// can be compared. Element ids are made from a prefix and a running number, so each group on the
// page needs a prefix of its own.
constexpr std::array<std::string_view, 5> PEOPLE{"Ada Lovelace", "Grace Hopper", "Alan Turing", "Katherine Johnson",
                                                 "Edsger Dijkstra"};

// Joins prefix and index with a dash: `nth("ag-max-user", 2)` gives the id for "ag-max-user-2".
// The same pair gives an equal id again, so callers must vary one of the two.
ui::ElementId nth(std::string_view prefix, std::size_t i) { return el_id(fmt::format("{}-{}", prefix, i)); }

// The first `n` demo people as avatars "<prefix>-<i>" showing their initials.
std::vector<o::Avatar> users(std::string_view prefix, std::size_t n) {
    std::vector<o::Avatar> avatars;
    // The bound is clamped because `operator[]` on `std::array` does no range check: asking for 8
    // gives the five people there are, asking for 0 an empty vector.
    for (std::size_t i = 0; i < std::min(n, PEOPLE.size()); ++i)
        avatars.push_back(o::Avatar(nth(prefix, i)).name(ui::SharedString(PEOPLE[i])));
    return avatars;
}

// The group takes `id` itself and its parts take `<id>-0` to `<id>-4`, the last being the count.
// Avatars with a picture alternate with avatars that have only a name, so each style is seen on
// both kinds. "+2" is fixed text, not worked out from the four children.
o::AvatarGroup overlap_group(std::string_view id, o::AvatarGroupOverlap overlap) {
    return o::AvatarGroup(el_id(id))
        .size(o::Size::Lg)
        .overlap(overlap)
        .child(o::Avatar(nth(id, 0)).src(sample_avatar_source()).name("AL"))
        .child(o::Avatar(nth(id, 1)).name("GH"))
        .child(o::Avatar(nth(id, 2)).src(sample_avatar_source()).name("AT"))
        .child(o::Avatar(nth(id, 3)).name("KJ"))
        .count(o::AvatarGroupCount(nth(id, 4)).child(ui::Text("+2")));
}

}  // namespace

ui::AnyElement avatar_group_page(ui::App& app) {
    const Page page(Page::AvatarGroup);
    // Used by the Custom Styles card for its border, fill and label, so that card follows the
    // active theme.
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // Matches the seven `emplace_back` calls below and saves regrowth; a further section would
    // still work, at the cost of a reallocation.
    sections.reserve(7);
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "avatar-group-main", row(o::AvatarGroup("ag-basic").children([] {
                                           // The lambda is called on the spot to give `children` a
                                           // finished vector. `users` can't serve here because it
                                           // sets no picture.
                                           std::vector<o::Avatar> avatars;
                                           // This bound is a literal, unlike the clamped one in
                                           // `users`, so it must not exceed the five entries of
                                           // `PEOPLE`.
                                           for (std::size_t i = 0; i < 4; ++i)
                                               avatars.push_back(o::Avatar(el_id(fmt::format("ag-basic-user-{}", i)))
                                                                     .src(sample_avatar_source())
                                                                     .name(ui::SharedString(PEOPLE[i])));
                                           return avatars;
                                       }())), app)));
    // Five avatars meet a limit of 3, so two are over it. No `count` is passed here, unlike in the
    // next section.
    sections.emplace_back(
        "Max", ORVANE_SPECIMEN(specimen_body(
                   "avatar-group-max", row(o::AvatarGroup("ag-max").max(3).children(users("ag-max-user", 5))), app)));
    // The label is a total of 12 less the three avatars passed in, which gives "+9". Nothing ties
    // that 3 to the `users` call, so change both together.
    sections.emplace_back(
        "With Count",
        ORVANE_SPECIMEN(specimen_body("avatar-group-count",
                                      row(o::AvatarGroup("ag-count")
                                              .size(o::Size::Sm)
                                              .children(users("ag-count-user", 3))
                                              .count(o::AvatarGroupCount("ag-count-total")
                                                         .child(ui::Text(ui::SharedString(fmt::format("+{}", 12 - 3)))))),
                                      app)));
    // `users` numbers from 0 each time, so the three groups need separate prefixes or their
    // avatars would get equal ids.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(specimen_body(
            "avatar-group-sizes",
            col(spec("Small", o::AvatarGroup("ag-size-sm").size(o::Size::Sm).children(users("ag-size-sm-user", 4)), app),
                spec("Medium (default)", o::AvatarGroup("ag-size-md").size(o::Size::Md).children(users("ag-size-md-user", 4)), app),
                spec("Large", o::AvatarGroup("ag-size-lg").size(o::Size::Lg).children(users("ag-size-lg-user", 4)), app)),
            app)));
    // Five avatars with a limit of 5 sit exactly on it, so none is over.
    sections.emplace_back(
        "Grid", ORVANE_SPECIMEN(specimen_body(
                    "avatar-group-grid",
                    row(o::AvatarGroup("ag-grid").is_grid(true).max(5).children(users("ag-grid-user", 5))), app)));
    // Both rows come from the same builder, so the enum value and the ids are the only differences
    // between the groups.
    sections.emplace_back(
        "Overlap",
        ORVANE_SPECIMEN(specimen_body("avatar-group-overlap",
                                      col(spec("clip", overlap_group("ag-overlap-clip", o::AvatarGroupOverlap::Clip), app),
                                          spec("ring", overlap_group("ag-overlap-ring", o::AvatarGroupOverlap::Ring), app)),
                                      app)),
        "`Ring` draws a solid 2 px outline in the background colour around every avatar. `Clip` means to cut a "
        "transparent crescent out of each follower, which our framework layer cannot mask, so the crescent is "
        "painted in the background colour instead: on a solid background both styles read the same.");
    // The card pads 4 px on the left but 12 px on the right: the round avatars sit close to the
    // pill's curve, while the text needs more room. `child` is called after `children`, so the
    // heart avatar follows the three people and makes four; "+3" is again fixed text. The shadow
    // is two layers of black at 10 % alpha.
    sections.emplace_back(
        "Custom Styles",
        ORVANE_SPECIMEN(specimen_body(
            "avatar-group-custom-styles",
            row(ui::div()
                    .flex()
                    .flex_row()
                    .items_center()
                    .gap(ui::px(10))
                    .rounded_full()
                    .border(1)
                    .border_color(colors.border)
                    .bg(colors.surface.background)
                    .pt(ui::px(4))
                    .pb(ui::px(4))
                    .pl(ui::px(4))
                    .pr(ui::px(12))
                    .shadow({{ui::Hsla{0, 0, 0, 0.1f}, {0, 1}, 3, 0}, {ui::Hsla{0, 0, 0, 0.1f}, {0, 1}, 2, -1}})
                    .child(o::AvatarGroup("ag-custom")
                               .overlap(o::AvatarGroupOverlap::Clip)
                               .size(o::Size::Sm)
                               .overlap_distance(11.2f)
                               .seam(2)
                               .children(users("ag-custom-user", 3))
                               .child(o::Avatar("ag-custom-icon").fallback(icon(o::icons::HEART_FILL, app)))
                               .count(o::AvatarGroupCount("ag-custom-count").child(ui::Text("+3"))))
                    .child(ui::div()
                               .text_size(14)
                               .font_weight(ui::FontWeight::medium())
                               .text_color(colors.foreground)
                               .child(ui::Text("Assignees")))),
            app)),
        "`overlap_distance` and `seam` stand in for the `--avatar-group-overlap` and `--avatar-group-seam` custom "
        "properties.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
