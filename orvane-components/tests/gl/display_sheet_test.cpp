// The display components drawn through real GL on the light and the dark theme: every named key's
// cap, badges on anchors, the alert statuses, a stacked avatar group, a card and typography, compared
// with reference images (see expect_matches_reference).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "gl_fixture.hpp"
#include "themed_render.hpp"
#include "orvane/components/alert.hpp"
#include "orvane/components/avatar_group.hpp"
#include "orvane/components/badge.hpp"
#include "orvane/components/card.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/components/separator.hpp"
#include "orvane/components/typography.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane {
namespace {

// Draws sheets of display components, each rendered once per theme and joined into a single image
// with light above dark. Small builder functions return the pieces, both_themes() puts them on a
// padded page and renders it twice, and compare_with_reference() checks the joined result against
// a stored file. The key sheet is also probed cell by cell, and that probe recomputes the grid
// from the same constants that lay it out. Changing a cell size, the column count or the padding
// therefore moves both the drawing and the sampled positions.
constexpr float KEY_CELL = 40;
constexpr int KEY_COLUMNS = 11;
constexpr float PAD = 8;

// Lays the keys out in the order of KbdKey::ALL, one per fixed cell, in a box exactly eleven cells
// (440 px) wide. The key test relies on this: key i sits in column i % 11 and row i / 11.
ui::Div key_caps() {
    ui::Div rows = ui::div().flex().flex_wrap().w(ui::px(KEY_CELL * KEY_COLUMNS));
    for (KbdKey key : KbdKey::ALL) {
        rows.child(ui::div()
                       .size(ui::px(KEY_CELL))
                       .flex()
                       .items_center()
                       .justify_center()
                       .child(Kbd().child(KbdAbbr(key))));
    }
    return rows;
}

ui::Div badges() {
    // Gives each badge the same 40 px square to hang on, so the badges differ only in their own
    // settings. The badge is taken by value and moved into the anchor.
    const auto anchor = [](Badge badge) {
        return BadgeAnchor().child(ui::div().size(ui::px(40)).rounded(12).bg(ui::rgb(0x94a3b8))).child(std::move(badge));
    };
    return ui::div()
        .flex_row()
        .gap(ui::px(28))
        .p(ui::px(12))
        .child(anchor(Badge()))
        .child(anchor(Badge().color(Color::Danger).child(BadgeLabel().child(ui::Text("999+")))))
        .child(anchor(Badge().size(Size::Sm).placement(BadgePlacement::BottomLeft).color(Color::Success)))
        .child(anchor(Badge().variant(BadgeVariant::Soft).color(Color::Accent).size(Size::Lg).child(ui::Text("New"))));
}

ui::Div alerts() {
    ui::Div column = ui::div().flex_col().gap(ui::px(8)).w(ui::px(420));
    // Walks the whole colour list, so adding a colour adds an alert here and changes the reference
    // image.
    for (Color status : Color::ALL) {
        column.child(Alert(ui::SharedString(std::string(status.name()) + " status"))
                         .status(status)
                         .description("Details below the title."));
    }
    return column;
}

ui::Div people() {
    AvatarGroup group("team");
    // The name doubles as the element id, so the names in this group need to stay distinct.
    for (std::string_view name : {"Ada Lovelace", "Grace Hopper", "Alan Turing", "Edsger Dijkstra", "Barbara Liskov"})
        group.child(Avatar(ui::ElementId(name)).name(ui::SharedString(name)));
    // Five people against a max of four take the first group past its limit. In the second, the
    // last name begins with a sharp s, a letter that takes two bytes in UTF-8.
    return ui::div()
        .flex_row()
        .gap(ui::px(24))
        .items_center()
        .child(std::move(group).max(4))
        .child(AvatarGroup("ring").overlap(AvatarGroupOverlap::Ring).variant(AvatarVariant::Soft).color(Color::Accent).child(
            Avatar("r1").name("North Wind")).child(Avatar("r2").name("\u00dfen")));
}

ui::Div card() {
    return ui::div().child(Card()
                               .w(300)
                               .child(CardHeader().child(CardTitle().child(ui::Text("Card title"))).child(
                                   CardDescription().child(ui::Text("A description in the muted colour."))))
                               .child(Separator())
                               .child(CardContent().child(Typography::code("o::Card().w(300)")))
                               .child(CardFooter().child(Kbd().child(KbdAbbr(KbdKey::Command)).child(KbdContent().child(ui::Text("K"))))));
}

// Light above dark.
ui::Image both_themes(ui::Size size, const std::function<ui::Div()>& content) {
    // content() is called inside the page builder, so each render builds its own element tree and
    // nothing is carried over from light to dark. Capturing by reference is enough because both
    // renders finish before this function returns.
    const auto on_page = [&](ui::Window&, ui::App& app) -> ui::AnyElement {
        return ui::div().size_full().p(ui::px(PAD)).bg(ActiveTheme::colors(app).background).child(content());
    };
    const ui::Image light = orvane_test::render_themed(size, "light", on_page);
    const ui::Image dark = orvane_test::render_themed(size, "dark", on_page);
    // Appending the dark pixels after the light ones stacks the images because both were rendered
    // at the same width. The height has to grow by the same amount, or pixel rows and height would
    // disagree.
    ui::Image out = light;
    out.height += dark.height;
    out.pixels.insert(out.pixels.end(), dark.pixels.begin(), dark.pixels.end());
    return out;
}

void compare_with_reference(const ui::Image& sheet, const std::string& name) {
    ui::testing::expect_matches_reference(sheet, std::filesystem::path(ORVANE_SOURCE_DIR) /
                                                     "orvane-components/tests/gl/reference" / name);
}

TEST(DisplaySheet, EveryNamedKeyDrawsAGlyphInItsCap) {
    // Height for two rows of eleven, so 22 keys at most. A key with index 22 would start a third
    // row at y = 88 of a 96 px panel, and its probe would run past the panel's end; more keys need
    // a taller size.
    const ui::Size size{KEY_CELL * KEY_COLUMNS + 2 * PAD, 2 * KEY_CELL + 2 * PAD};
    const ui::Image sheet = both_themes(size, key_caps);
    ASSERT_FALSE(sheet.empty());
    for (int panel = 0; panel < 2; ++panel) {
        const int top = panel * static_cast<int>(size.height);
        for (std::size_t i = 0; i < KbdKey::COUNT; ++i) {
            const int x0 = static_cast<int>(PAD + static_cast<float>(i % KEY_COLUMNS) * KEY_CELL);
            // Key 12 is in column 1, row 1, so its cell starts at x = 8 + 40 = 48 and y = 48. In
            // the dark panel, which begins 96 pixels down, y is 144.
            const int y0 = top + static_cast<int>(PAD + static_cast<float>(i / KEY_COLUMNS) * KEY_CELL);
            // The cap's fill, sampled at its left padding; ink is what stands well off it.
            const std::uint32_t fill = sheet.pixel(x0 + 12, y0 + 20);
            // Searches a 12 by 16 pixel region in the middle of the cell and stops at the first
            // pixel that differs from the fill by more than 48, which leaves small differences in
            // shade out of account.
            bool inked = false;
            for (int y = y0 + 12; y < y0 + 28 && !inked; ++y)
                for (int x = x0 + 14; x < x0 + 26 && !inked; ++x)
                    inked = ui::testing::channel_distance(sheet.pixel(x, y), fill) > 48;
            EXPECT_TRUE(inked) << (panel ? "dark " : "light ") << KbdKey::ALL[i].name();
        }
    }
    compare_with_reference(sheet, "kbd_keys.png");
}

TEST(DisplaySheet, BadgesAlertsAvatarsAndCardsMatchTheReference) {
    const auto content = [] {
        return ui::div().flex_col().gap(ui::px(16)).child(badges()).child(people()).child(alerts()).child(card());
    };
    // The page is 460 px wide less 8 px of padding on each side, so 444 px remain for the 420 px
    // alert column. The joined sheet is 1520 px tall.
    const ui::Image sheet = both_themes({460, 760}, content);
    ASSERT_FALSE(sheet.empty());
    compare_with_reference(sheet, "display_sheet.png");
}

}  // namespace
}  // namespace orvane
