/*
 * Renders a CloseButton through the harness and checks what a user meets: its accessible name,
 * presses by mouse and keyboard, the disabled state, the choice of content, and the painted size
 * and colour. Each test shows a small element tree, drives it through `t`, then reads back access
 * nodes, bounds, the scene or the shared `log`. Handlers append to that log in call order, so
 * comparing it checks order as well as count.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/close_button.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::CloseButton;

struct CloseButtons : orvane_test::ComponentTest {
    std::vector<std::string> log;
    // The handler keeps the bare pointer and builds a string from it at each press, so `what` has
    // to outlive the rendered button; the tests pass string literals.
    orvane::OnPress note(const char* what) {
        return [this, what](const ui::ClickEvent&, ui::Window&, ui::App&) { log.push_back(what); };
    }
};

TEST_F(CloseButtons, IsNamedByTheLocaleUnlessGivenALabel) {
    show([] { return ui::div().child(CloseButton("a")).child(CloseButton("b").aria_label("Dismiss banner")); });
    for (const char* name : {"Close", "Dismiss banner"}) {
        const ui::AccessNode* n = node_named(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->props.role, ui::Role::Button);
    }
    EXPECT_EQ(t.bounds_of("a")->size, (ui::Size{24, 24}));
}

TEST_F(CloseButtons, ThenPressRunsAfterTheOwnHandlerAndEnterPressesIt) {
    show([this] { return CloseButton("x").on_press(note("own")).then_press(note("chained")); });
    t.click("x");
    EXPECT_EQ(log, (std::vector<std::string>{"own", "chained"}));
    // No tab comes before this, so Enter reaches the button through the focus left by the click.
    // Two handlers for each of two presses make four entries.
    t.press("enter");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(CloseButtons, ADisabledButtonIsDimmedInertAndSeesARestingState) {
    orvane::util::InteractiveState seen;
    // Starts true so that the check below can only pass if the content slot ran and overwrote the
    // state.
    seen.is_hovered = true;
    show([this, &seen] {
        return CloseButton("x").is_disabled(true).on_press(note("press")).content(
            [&seen](const orvane::util::InteractiveState& s) -> ui::AnyElement {
                seen = s;
                return ui::Text("x");
            });
    });
    t.click("x");
    t.press("tab");
    t.press("enter");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seen.is_hovered || seen.is_pressed || seen.is_focused);
    EXPECT_TRUE(seen.is_disabled);
    EXPECT_TRUE(paints("x", colors().default_.color.fade(0.5f)));  // the dimmed resting fill
}

TEST_F(CloseButtons, ContentWinsOverTheIconAndTheIconOverTheGlyph) {
    show([] {
        return CloseButton("x")
            .icon(ui::div().id("icon").size(ui::px(10)))
            .content([](const orvane::util::InteractiveState&) -> ui::AnyElement {
                return ui::div().id("content").size(ui::px(12));
            });
    });
    EXPECT_TRUE(t.bounds_of("content").has_value());
    EXPECT_FALSE(t.bounds_of("icon").has_value());
    show([] { return CloseButton("y").icon(ui::div().id("icon").size(ui::px(10))); });
    EXPECT_TRUE(t.bounds_of("icon").has_value());
}

TEST_F(CloseButtons, AnSxSizeResizesThePressBox) {
    show([] { return CloseButton("x").w(ui::px(32)).h(ui::px(32)); });
    // The size set on the button must reach the inner press slot, whose id is scoped under "x".
    EXPECT_EQ(t.bounds_of(orvane::element_id::scoped("x", "press-slot"))->size, (ui::Size{32, 32}));
}

TEST_F(CloseButtons, TheCloseIconIsDrawnInTheMutedColourUnlessSxRecoloursIt) {
    const ui::Hsla red = ui::rgb(0xdc2626);
    for (const auto& [recolour, expected] :
         {std::pair{false, colors().muted}, std::pair{true, red}}) {
        show([recolour = recolour, red] {
            CloseButton b("x");
            if (recolour) b.text_color(red);
            return b;
        });
        const auto& glyphs = t.scene().monochrome_sprites();
        // Stops here unless exactly one sprite was drawn, as glyphs[0] is read next.
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_EQ(glyphs[0].color, expected);
        EXPECT_EQ(glyphs[0].bounds.size, (ui::Size{16, 16}));
    }
}

}  // namespace
