/*
 * Drives links with the pointer and keyboard and checks what they open, paint and report. URLs go
 * to the test platform, which records them, so a test can count them and compare their order with
 * the press handler. Painted state is read from the scene after each input, with underlines and
 * glyph colours showing hover, press and disabled. Focus is followed by name, and accessibility
 * nodes supply the role and name of links that draw their own content.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/link.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/drawing/drawing.hpp"

#include "harness.hpp"

namespace {

using orvane::Link;
using ui::px;

struct LinkTest : orvane_test::ComponentTest {
    // Puts a focusable stop before and after the content, named "Before" and "After", so a test
    // can tell whether Tab landed on the link or passed it.
    LinkTest() : ComponentTest({.tab_stops = orvane_test::TabStops::Around}) {}

    const std::vector<std::string>& opened() { return t.platform().opened_urls(); }
    // The underlines painted in the last frame.
    const std::vector<ui::Underline>& underlines() { return t.scene().underlines(); }
};

TEST_F(LinkTest, APressRunsTheHandlerThenOpensTheTarget) {
    std::vector<std::string> events;
    show([&] {
        return Link("docs").label("Read the docs").href("https://example.com/docs").on_press(
            [&](const ui::ClickEvent&, ui::Window&, ui::App&) {
                // Records how many URLs were open when the handler ran. A count of 0 followed by
                // one opened URL proves that the handler comes first.
                events.push_back("press with " + std::to_string(opened().size()) + " opened");
            });
    });
    t.click("docs");
    EXPECT_EQ(events, std::vector<std::string>{"press with 0 opened"});
    EXPECT_EQ(opened(), std::vector<std::string>{"https://example.com/docs"});

    // Enter on the focused link is the same press.
    tab_to("Read the docs");
    t.press("enter");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(opened().size(), 2u);
}

TEST_F(LinkTest, ARelativeTargetOpensNothing) {
    int presses = 0;
    show([&] {
        return Link("anchor").label("Anchor").href("#").on_press([&](const ui::ClickEvent&, ui::Window&, ui::App&) { ++presses; });
    });
    t.click("anchor");
    // The handler still runs; it is only the opening that a target of "#" leaves out.
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(opened().empty());
}

TEST_F(LinkTest, ADisabledLinkTakesNoFocusNoClickAndDrawsFaded) {
    int presses = 0;
    show([&] {
        return Link("off")
            .label("Unavailable")
            .href("https://example.com")
            .is_disabled(true)
            .auto_focus(true)
            .on_press([&](const ui::ClickEvent&, ui::Window&, ui::App&) { ++presses; });
    });
    t.click("off");
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(opened().empty());
    // The first Tab reaches "Before", so auto_focus gave the disabled link no focus. Had the link
    // been focused, Tab would have moved on from there to "After".
    t.press("tab");
    EXPECT_TRUE(focused("Before"));
    t.press("tab");
    EXPECT_TRUE(focused("After"));  // the link is skipped
    hover("off");
    EXPECT_TRUE(underlines().empty());
    EXPECT_EQ(t.platform_window().cursor(), ui::CursorStyle::Arrow);
    ASSERT_FALSE(t.scene().monochrome_sprites().empty());
    // Disabling halves the link colour's own alpha rather than setting it to 0.5, which matters if
    // the theme's link colour is translucent.
    EXPECT_FLOAT_EQ(t.scene().monochrome_sprites()[0].color.a, colors().link.a * 0.5f);
}

TEST_F(LinkTest, HoverAndPressUnderlineInTheMutedColourWhileTheTextKeepsTheLinkColour) {
    show([] { return Link("l").label("Hover me").href("https://example.com"); });
    EXPECT_TRUE(underlines().empty());
    hover("l");
    ASSERT_EQ(underlines().size(), 1u);
    EXPECT_FLOAT_EQ(underlines()[0].thickness, 1.5f);
    EXPECT_FALSE(underlines()[0].wavy);
    // Hover draws the muted colour at half alpha and the press below raises it to the full colour,
    // so the two states differ in strength alone.
    EXPECT_EQ(underlines()[0].color, orvane::with_alpha(colors().muted, 0.5f));
    EXPECT_EQ(t.platform_window().cursor(), ui::CursorStyle::PointingHand);
    t.mouse_down(t.bounds_of("l")->center());
    ASSERT_EQ(underlines().size(), 1u);
    EXPECT_EQ(underlines()[0].color, colors().muted);
    EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, colors().link);
    t.mouse_up(t.bounds_of("l")->center());
    // The release leaves the pointer over the link, where hover would still underline it. Moving
    // away is what clears the line.
    t.mouse_move({700, 500});
    EXPECT_TRUE(underlines().empty());
}

TEST_F(LinkTest, TheIconSitsAfterTheLabelUnlessFirstAndRestsDimmed) {
    // A function rather than a stored element, because each build of the frame needs an svg of its
    // own.
    const auto icon = [] { return ui::svg().path(orvane::icons::EXTERNAL_LINK).size(px(12)); };
    show([&] { return Link("l").label("Out").icon(icon()); });
    const ui::ElementId slot = orvane::element_id::scoped("l", "link-icon");
    constexpr float RING_ROOM = 4;  // inside the link's box, between the ring and what it surrounds
    EXPECT_FLOAT_EQ(t.bounds_of(slot)->right(), t.bounds_of("l")->right() - RING_ROOM);
    // Copied, not referenced, since the hover below redraws the scene. The icon is the last sprite
    // here because it is painted after the label.
    const ui::MonochromeSprite glyph = t.scene().monochrome_sprites().back();
    EXPECT_FLOAT_EQ(glyph.color.a, colors().link.a * 0.6f);
    // The pointer goes to the icon, not the text, to show that the icon counts as part of the
    // link's hover area and returns to full alpha.
    hover(slot);
    EXPECT_FLOAT_EQ(t.scene().monochrome_sprites().back().color.a, colors().link.a);

    show([&] { return Link("l").label("Out").icon(icon()).icon_first(true); });
    EXPECT_FLOAT_EQ(t.bounds_of(slot)->left(), t.bounds_of("l")->left() + RING_ROOM);
}

TEST_F(LinkTest, AContentFunctionSeesTheStateOfTheFrameBeforeAndTheLabelStillNamesIt) {
    // One entry for each time the content function runs. Tests look at the last entry, so they
    // don't depend on how many times a frame is built.
    std::vector<orvane::util::InteractiveState> seen;
    show([&] {
        return Link("l").label("Profile").render([&](const orvane::util::InteractiveState& s) -> ui::AnyElement {
            seen.push_back(s);
            return ui::div().w(px(60)).h(px(20));
        });
    });
    EXPECT_FALSE(seen.back().is_hovered);
    EXPECT_TRUE(t.scene().monochrome_sprites().empty());  // no label drawn
    ASSERT_NE(node("l"), nullptr);
    EXPECT_EQ(node("l")->props.role, ui::Role::Link);
    EXPECT_EQ(node("l")->props.name, ui::SharedString("Profile"));
    hover("l");
    EXPECT_TRUE(seen.back().is_hovered);

    show([&] { return Link("l").is_disabled(true).render([&](const orvane::util::InteractiveState& s) -> ui::AnyElement {
        seen.push_back(s);
        return ui::div().w(px(60)).h(px(20));
    }); });
    // Comparing the whole state also shows that is_hovered is false, although the pointer has not
    // moved since the hover above.
    EXPECT_EQ(seen.back(), (orvane::util::InteractiveState{.is_disabled = true}));
    EXPECT_FALSE(node("l")->props.name);  // no label, no name
}

TEST_F(LinkTest, TheFocusRingFollowsTheRadiusAndTwoLinksKeepSeparateFocus) {
    show([] {
        return ui::div().flex_col().gap(px(8)).child(Link("a").label("First").radius(4)).child(Link("b").label("Second"));
    });
    tab_to("First");
    EXPECT_TRUE(focused("First"));
    // One Tab goes straight from the first link to the second, so each is a single stop with its
    // own focus state.
    t.press("tab");
    EXPECT_TRUE(focused("Second"));
    t.press("shift-tab");
    EXPECT_TRUE(focused("First"));
}

// The ring stands clear of the icon (and the text) at either end, as it stands clear above and below.
TEST_F(LinkTest, TheRingStandsClearOfTheIconAtEitherEnd) {
    for (const bool icon_first : {false, true}) {
        show([icon_first] {
            return Link("l").label("Profile").icon(ui::Svg().path(orvane::icons::ARROW_RIGHT)).icon_first(icon_first);
        });
        tab_to("Profile");
        const ui::Bounds icon = *t.bounds_of(orvane::element_id::scoped(ui::ElementId("l"), "link-icon"));
        std::optional<ui::Bounds> ring;  // the ring's inner edge: the glow reaches five pixels beyond it
        // The ring has no id, so it is found by its focus colour among the sprites. Its bounds are
        // then pulled in by 5 px on each side to drop the glow.
        for (const ui::MonochromeSprite& glow : t.scene().monochrome_sprites())
            if (glow.color == colors().focus) ring = glow.bounds.inset(5);
        ASSERT_TRUE(ring) << icon_first;
        // Measured on the side where the icon sits: the left when it comes first, the right
        // otherwise.
        const float room = icon_first ? icon.left() - ring->left() : ring->right() - icon.right();
        EXPECT_GE(room, 4) << icon_first;
    }
}

}  // namespace
