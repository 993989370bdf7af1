/*
 * Renders close buttons in a themed window and checks their accessible name, press handlers,
 * disabled behaviour, content precedence, size and icon colour. Each test passes show() a closure
 * that builds the button, then sends input or reads the drawn scene. Handlers made by note()
 * append to one log, which is how the order and number of calls are seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/close_button.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::CloseButton;

// The loop does not stop at a match, so the last node with the name wins; null means there is
// none. The result points into the tree and is good only as long as that tree's nodes are.
const ui::AccessNode* node_named(const ui::AccessibilityTree& tree, std::string_view name) {
    const ui::AccessNode* found = nullptr;
    for (const ui::AccessNode& n : tree.nodes())
        if (n.props.name && std::string_view(*n.props.name) == name) found = &n;
    return found;
}

struct CloseButtons : ::testing::Test {
    ui::TestWindow t;
    ui::App& app = t.app();
    std::vector<std::string> log;

    // Theme and assets are installed before any frame is drawn, since the colour tests compare
    // against the active theme.
    CloseButtons() {
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        auto assets = std::make_shared<ui::ChainedAssetSource>();
        assets->push_back(std::make_shared<orvane::OrvaneAssets>());
        app.set_asset_source(assets);
    }
    // Only the pointer is captured, so pass a string literal or other text that outlives the
    // handler.
    orvane::OnPress note(const char* what) {
        return [this, what](const ui::ClickEvent&, ui::Window&, ui::App&) { log.push_back(what); };
    }
    template <class F>
    void show(F make) {
        // The closure is copied and called when a frame is rendered, so whatever it captures by
        // reference must still be alive then.
        t.render([make](ui::Window& w, ui::App& app) -> ui::AnyElement {
            return orvane::util::app_focus_root(ui::div().p(ui::px(20)).child(make()), w, app);
        });
        t.draw();
    }
};

TEST_F(CloseButtons, IsNamedByTheLocaleUnlessGivenALabel) {
    show([] { return ui::div().child(CloseButton("a")).child(CloseButton("b").aria_label("Dismiss banner")); });
    for (const char* name : {"Close", "Dismiss banner"}) {
        const ui::AccessNode* n = node_named(t.accessibility_tree(), name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->props.role, ui::Role::Button);
    }
    EXPECT_EQ(t.bounds_of("a")->size, (ui::Size{24, 24}));
}

TEST_F(CloseButtons, ThenPressRunsAfterTheOwnHandlerAndEnterPressesIt) {
    show([this] { return CloseButton("x").on_press(note("own")).then_press(note("chained")); });
    t.click("x");
    EXPECT_EQ(log, (std::vector<std::string>{"own", "chained"}));
    // No Tab is needed because the click left the focus on the button. Each press logs two
    // entries, so two presses make four.
    t.press("enter");
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(CloseButtons, ADisabledButtonIsDimmedInertAndSeesARestingState) {
    orvane::util::InteractiveState seen;
    // Seeded with true so that the false read later shows the content closure ran and overwrote
    // it.
    seen.is_hovered = true;
    show([this, &seen] {
        return CloseButton("x").is_disabled(true).on_press(note("press")).content(
            [&seen](const orvane::util::InteractiveState& s) -> ui::AnyElement {
                seen = s;
                return ui::Text("x");
            });
    });
    t.click("x");
    // Tries the keyboard path as well as the pointer: neither may reach the handler.
    t.press("tab");
    t.press("enter");
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(seen.is_hovered || seen.is_pressed || seen.is_focused);
    EXPECT_TRUE(seen.is_disabled);
    bool dimmed_fill = false;
    const ui::Bounds b = *t.bounds_of("x");
    // Looks for a quad that has exactly the button's bounds and the theme's default colour at half
    // opacity.
    for (const auto& q : t.scene().quads()) {
        const ui::Hsla rest = orvane::ActiveTheme::colors(app).default_.color;
        if (q.bounds == b && q.background.color == rest.fade(0.5f)) dimmed_fill = true;
    }
    EXPECT_TRUE(dimmed_fill);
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
    // The icon has no bounds because content replaces it altogether and is not drawn over it.
    EXPECT_FALSE(t.bounds_of("icon").has_value());
    show([] { return CloseButton("y").icon(ui::div().id("icon").size(ui::px(10))); });
    EXPECT_TRUE(t.bounds_of("icon").has_value());
}

TEST_F(CloseButtons, AnSxSizeResizesThePressBox) {
    show([] { return CloseButton("x").w(ui::px(32)).h(ui::px(32)); });
    // The size set on the button has to reach its inner press slot, which is the element measured
    // here.
    EXPECT_EQ(t.bounds_of(orvane::element_id::scoped("x", "press-slot"))->size, (ui::Size{32, 32}));
}

TEST_F(CloseButtons, TheCloseIconIsDrawnInTheMutedColourUnlessSxRecoloursIt) {
    const ui::Hsla red = ui::rgb(0xdc2626);
    // Two passes: without a recolour the icon takes the theme's muted colour, and with one it
    // takes red.
    for (const auto& [recolour, expected] :
         {std::pair{false, orvane::ActiveTheme::colors(app).muted}, std::pair{true, red}}) {
        show([recolour = recolour, red] {
            // The setter is called on an rvalue, so the button is moved in and the result assigned
            // back.
            CloseButton b("x");
            if (recolour) b = std::move(b).text_color(red);
            return b;
        });
        const auto& glyphs = t.scene().monochrome_sprites();
        // A single sprite in the scene means that index 0 can only be the icon.
        ASSERT_EQ(glyphs.size(), 1u);
        EXPECT_EQ(glyphs[0].color, expected);
        EXPECT_EQ(glyphs[0].bounds.size, (ui::Size{16, 16}));
    }
}

}  // namespace
