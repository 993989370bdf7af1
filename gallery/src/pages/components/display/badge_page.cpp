// The Badge page: badges anchored on avatars, in every variant, size, colour and placement. The
// list rows wrap each cell under its own specimen key; the other sections wrap the whole row.
#include <ranges>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/badge.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Builds eight sections of badges pinned to avatars and returns them through the shared page
// function. The cells nest the same way: a `BadgeAnchor` takes an avatar from `avatar_box` first
// and then a `Badge`, which holds a label, an icon or nothing. Variants, Sizes, Colors and Dot
// Badge are mapped from `ALL` lists, with keys built from a section prefix and the value's
// `name()`. The names below rotate over the avatar numbers.
constexpr std::string_view FIRST = "Ada Lovelace";
constexpr std::string_view SECOND = "Grace Hopper";
// A number goes with one name, given by its remainder after division by three: 0, 3, 6, 9 and 12
// use `FIRST`, 1, 4, 7 and 10 `SECOND`, 2, 5, 8 and 11 `THIRD`. Keep to this when adding an
// anchor, since a number reused with another name would give one id two names.
constexpr std::string_view THIRD = "Alan Turing";

// A 40 px avatar showing the initials of `name`; avatars of one number share their id.
ui::AnyElement avatar_box(int number, std::string_view name) {
    // Number 7 becomes the id "badge-anchor-7". No picture is set, so the name is all the avatar
    // has to draw from.
    return ui::AnyElement(o::Avatar(el_id(fmt::format("badge-anchor-{}", number))).name(ui::SharedString(name)));
}

}  // namespace

ui::AnyElement badge_page(ui::App& app) {
    const Page page(Page::Badge);

    std::vector<DemoSection> sections;
    sections.reserve(8);
    // The third badge gets no child, which makes it a plain dot; it is also the only one of the
    // three to set a placement.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "badge-main",
            ui::div().flex().items_center().gap(ui::px(24))
                .child(o::BadgeAnchor().child(avatar_box(0, FIRST)).child(o::Badge().color(o::Color::Danger).size(o::Size::Sm).child(o::BadgeLabel().child(ui::Text("5")))))
                .child(o::BadgeAnchor().child(avatar_box(1, SECOND)).child(o::Badge().color(o::Color::Accent).size(o::Size::Sm).child(o::BadgeLabel().child(ui::Text("New")))))
                .child(o::BadgeAnchor().child(avatar_box(2, THIRD)).child(o::Badge().color(o::Color::Success).size(o::Size::Sm).placement(o::BadgePlacement::BottomRight))),
            app)));
    // `specimen_body` sits inside the lambda, so a preview can ask for one variant alone; the row
    // around the cells has no key.
    sections.emplace_back(
        "Variants", ORVANE_SPECIMEN(row(els(o::BadgeVariant::ALL | std::views::transform([&](o::BadgeVariant v) {
            // `name()` goes into the key and `label()` into the visible caption. Swapping them
            // would change the keys by which the cells are found.
            return specimen_body(fmt::format("badge-variant-{}", v.name()),
                                 spec(ui::SharedString(v.label()), o::BadgeAnchor().child(avatar_box(6, FIRST)).child(o::Badge().color(o::Color::Accent).variant(v).child(o::BadgeLabel().child(ui::Text("5")))), app), app);
        })))));
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
            // No colour is set, so the sizes are shown in the badge's default colour.
            return specimen_body(fmt::format("badge-size-{}", s.name()),
                                 spec(ui::SharedString(s.label()), o::BadgeAnchor().child(avatar_box(1, SECOND)).child(o::Badge().size(s).child(o::BadgeLabel().child(ui::Text("5")))), app), app);
        })))));
    sections.emplace_back(
        "Colors", ORVANE_SPECIMEN(row(els(o::Color::ALL | std::views::transform([&](o::Color c) {
            // Dot Badge walks the same list with the same `name()` values, so the prefixes
            // "badge-color-" and "badge-dot-" are what keeps the two sets of keys apart.
            return specimen_body(fmt::format("badge-color-{}", c.name()),
                                 spec(ui::SharedString(c.label()), o::BadgeAnchor().child(avatar_box(7, SECOND)).child(o::Badge().color(c).child(o::BadgeLabel().child(ui::Text("5")))), app), app);
        })))));
    // The first badge sets neither placement nor label, so it shows the default corner and the dot
    // form. The others name a corner and carry labels of one, three and four characters, which
    // lets the widths be compared.
    sections.emplace_back(
        "Placements",
        ORVANE_SPECIMEN(specimen_body(
            "badge-placements",
            row(o::BadgeAnchor().child(avatar_box(8, THIRD)).child(o::Badge().color(o::Color::Success)),
                o::BadgeAnchor().child(avatar_box(9, FIRST)).child(o::Badge().placement(o::BadgePlacement::BottomRight).child(o::BadgeLabel().child(ui::Text("9")))),
                o::BadgeAnchor().child(avatar_box(10, SECOND)).child(o::Badge().placement(o::BadgePlacement::TopLeft).child(o::BadgeLabel().child(ui::Text("New")))),
                o::BadgeAnchor().child(avatar_box(11, THIRD)).child(o::Badge().placement(o::BadgePlacement::BottomLeft).child(o::BadgeLabel().child(ui::Text("999+"))))),
            app)));
    sections.emplace_back(
        "Dot Badge", ORVANE_SPECIMEN(row(els(o::Color::ALL | std::views::transform([&](o::Color c) {
            // Matches the cell in Colors except that the badge has no label child.
            return specimen_body(fmt::format("badge-dot-{}", c.name()),
                                 spec(ui::SharedString(c.label()), o::BadgeAnchor().child(avatar_box(2, THIRD)).child(o::Badge().color(c)), app), app);
        })))));
    // The icon goes straight into the badge without a `BadgeLabel`. It is a bare `svg`, so its 10
    // px size and its colour are set here by hand; the success foreground belongs with the badge's
    // `Success` colour, so change the two together.
    sections.emplace_back(
        "With Content",
        ORVANE_SPECIMEN(specimen_body(
            "badge-content",
            row(spec("Number", o::BadgeAnchor().child(avatar_box(3, FIRST)).child(o::Badge().color(o::Color::Danger).size(o::Size::Sm).child(o::BadgeLabel().child(ui::Text("5")))), app),
                spec("Text", o::BadgeAnchor().child(avatar_box(4, SECOND)).child(o::Badge().color(o::Color::Accent).child(o::BadgeLabel().child(ui::Text("NEW")))), app),
                spec("Icon", o::BadgeAnchor().child(avatar_box(5, THIRD)).child(o::Badge().color(o::Color::Success).child(
                                 ui::svg().path(o::icons::CHECK).w(ui::px(10)).h(ui::px(10)).color(o::ActiveTheme::colors(app).success.foreground))), app)),
            app)));
    // Apart from the two overrides this badge has the settings of the first one in Usage, so the
    // pair shows what they change.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "badge-styling",
            row(o::BadgeAnchor().child(avatar_box(12, FIRST)).child(o::Badge().color(o::Color::Danger).size(o::Size::Sm).text_size(14).radius(4).child(o::BadgeLabel().child(ui::Text("5"))))),
            app)),
        "`text_size` sets the label size; `radius(px)` replaces the size step's corner — the step stays the fallback.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
