/*
 * Checks the focus ring in the forms it takes: box shadows on the element, an inset border and an
 * overlay child around the host. Some tests inspect the style and children of a built element,
 * others the quads and sprites of a drawn scene. The gap, the radius and the colours come from the
 * active theme, so every test installs one through the fixture before it builds a ring. The last
 * two tests cover when a ring appears and how a field's carrier holds one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "orvane/components/focus_ring.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;
using orvane::Theme;
using orvane::ThemeProvider;
using ui::BoxShadow;

struct Rings : ::testing::Test {
    ui::TestWindow t;
    // Refers into `t`, so `t` has to stay declared first: members initialise in declaration order.
    ui::App& app = t.app();
    // May be called again within a test. The next ring built takes the new gap and radius.
    void use(float gap, float radius = 8) {
        Theme theme = Theme::light();
        theme.layout.focus_ring_gap = gap;
        theme.layout.radius = radius;
        ThemeProvider::init_with(std::move(theme), app);
    }
    ui::Hsla focus() { return orvane::ActiveTheme::colors(app).focus; }
    ui::Hsla background() { return orvane::ActiveTheme::colors(app).background; }
};

TEST_F(Rings, TheOffsetRingStandsTheGapOffWithTheBackgroundBetween) {
    use(2);
    // The focus shadow spreads 4, the gap of 2 plus a ring of 2, and the background shadow spreads
    // 2, so 2 px of focus colour stay visible outside the band.
    EXPECT_EQ(util::focus_ring_shadows(true, app),
              (std::vector<BoxShadow>{{focus(), {0, 0}, 1, 4}, {background(), {0, 0}, 1, 2}}));
    EXPECT_EQ(util::focus_ring_shadows(false, app), (std::vector<BoxShadow>{{focus(), {0, 0}, 1, 2}}));
    // With no gap there is no band to paint, and the offset form gives the same single shadow as
    // the plain one.
    use(0);
    EXPECT_EQ(util::focus_ring_shadows(true, app), (std::vector<BoxShadow>{{focus(), {0, 0}, 1, 2}}));
}

TEST_F(Rings, WithFocusRingAppendsTheRingOrKeepsWhatTheElementHas) {
    use(2);
    const BoxShadow own{ui::rgb(0x123456), {0, 1}, 2, 0};
    const BoxShadow existing{ui::rgb(0x654321), {0, 2}, 4, 0};
    struct Case {
        bool show;
        std::vector<BoxShadow> callers;
        std::size_t count;
        BoxShadow first;
    };
    // The caller's shadows and the ring replace the element's own. One caller shadow plus the
    // ring's two make 3, a hidden ring leaves the caller's 1, and the existing shadow survives
    // only when there is neither ring nor caller shadow.
    for (const Case& c : {Case{true, {own}, 3, own}, Case{false, {own}, 1, own}, Case{false, {}, 1, existing},
                          Case{true, {}, 2, BoxShadow{focus(), {0, 0}, 1, 4}}}) {
        ui::Div d = util::with_focus_ring(ui::div().shadow({existing}), c.show, true, c.callers, app);
        const auto& shadows = *d.style_refinement().box_shadows;
        ASSERT_EQ(shadows.size(), c.count);
        EXPECT_EQ(shadows[0], c.first);
    }
}

TEST_F(Rings, TheInsetRingCoversItsHostWithTheCappedRadius) {
    use(2, 40);
    t.render([this](ui::Window&, ui::App&) -> ui::AnyElement {
        // The host has no fill, so the ring's border is the only quad in the scene.
        return ui::div().relative().w(ui::px(100)).h(ui::px(80)).child(util::inset_focus_ring(app));
    });
    t.draw();
    const auto& quads = t.scene().quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].bounds, (ui::Bounds{{0, 0}, {100, 80}}));
    EXPECT_EQ(quads[0].border_widths, ui::Edges<float>::all(2));
    EXPECT_EQ(quads[0].border_color, focus());
    EXPECT_FLOAT_EQ(quads[0].corner_radii.top_left, 32);  // 40 capped
    EXPECT_EQ(util::interactive_cursor(app), ui::CursorStyle::PointingHand);
}

TEST_F(Rings, TheOverlayRingHangsTheGapBeyondItsHostWithTheBackgroundBand) {
    struct Case {
        float gap;
        bool offset;
        std::size_t quads;  // the host's fill, and the band when there is a gap
        ui::Bounds holder;
    };
    // The padding puts the host at 20, 20 with a size of 60 x 30. A gap of 2 moves the band to 18,
    // 18 and grows it to 64 x 34. The cases with one quad have no band, so their holder is not
    // compared.
    for (const Case& c : {Case{2, true, 2, {{18, 18}, {64, 34}}}, Case{2, false, 1, {{20, 20}, {60, 30}}},
                          Case{0, true, 1, {{20, 20}, {60, 30}}}}) {
        use(c.gap);
        t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
            return ui::div().p(ui::px(20)).child(util::with_focus_ring_overlay(
                ui::div().id("host").relative().w(ui::px(60)).h(ui::px(30)).bg(ui::rgb(0x00ff00)), true, c.offset, 8,
                {}, app));
        });
        t.redraw();
        const auto& quads = t.scene().quads();
        ASSERT_EQ(quads.size(), c.quads);
        if (c.quads == 2) {
            EXPECT_EQ(quads[1].bounds, c.holder);
            // The host's radius of 8 plus the gap of 2, which keeps the corners concentric.
            EXPECT_FLOAT_EQ(quads[1].corner_radii.top_left, 10);
            EXPECT_EQ(quads[1].border_widths, ui::Edges<float>::all(2));
            EXPECT_EQ(quads[1].border_color, background());
        }
    }
}

TEST_F(Rings, TheOverlayRingGlowsInTheFocusColourAroundItsHost) {
    use(0);
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().p(ui::px(20)).child(util::with_focus_ring_overlay(
            ui::div().id("host").relative().w(ui::px(60)).h(ui::px(30)), true, false, 8, {}, app));
    });
    t.redraw();
    // The glow is one tinted mask reaching five pixels beyond the host on every side.
    const auto& sprites = t.scene().monochrome_sprites();
    ASSERT_EQ(sprites.size(), 1u);
    // 20 - 5 = 15 for the origin, 60 + 2 * 5 = 70 and 30 + 2 * 5 = 40 for the size.
    EXPECT_EQ(sprites[0].bounds, (ui::Bounds{{15, 15}, {70, 40}}));
    EXPECT_EQ(sprites[0].color, focus());
    EXPECT_EQ(sprites[0].tile.width, 70);
    EXPECT_EQ(sprites[0].tile.height, 40);
}

TEST_F(Rings, RingsShowOnlyOnTheFocusedHandleWhileFocusVisibleIsOn) {
    use(2);
    ui::FocusHandle handle = t.window().focus_handle();
    ui::FocusHandle child = t.window().focus_handle();
    // Both are written by the render callback, so they describe the last frame drawn.
    int ring_children = -1;
    std::size_t ring_shadows = 0;
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        // The element already has one child, so a count of 2 means that the ring was added.
        ui::Div overlaid = util::ring_overlay_if_focused(ui::div().track_focus(handle).child(ui::div().track_focus(child)),
                                                        handle, true, 8, {}, w, app);
        ring_children = static_cast<int>(overlaid.child_elements().size());
        ui::Div shadowed = util::ring_if_focused(ui::div(), handle, true, {}, w, app);
        ring_shadows = shadowed.style_refinement().box_shadows ? shadowed.style_refinement().box_shadows->size() : 0;
        return ui::div().child(std::move(overlaid)).child(std::move(shadowed));
    });
    struct Step {
        bool visible;
        const ui::FocusHandle* focus;
        int children;
        std::size_t shadows;
    };
    // The last step focuses the child: a handle that merely contains the focus gets no ring.
    for (const Step& s : {Step{false, &handle, 1, 0}, Step{true, &handle, 2, 2}, Step{true, &child, 1, 0}}) {
        util::set_focus_visible(s.visible, app);
        s.focus->focus(t.window());
        t.redraw();
        EXPECT_EQ(ring_children, s.children);
        EXPECT_EQ(ring_shadows, s.shadows);
    }
}

TEST_F(Rings, AFieldCarrierHoldsItsGroupAndARingOnlyWithAColour) {
    use(2);
    EXPECT_EQ(util::field_ring_carrier(ui::div(), std::nullopt, 12, app).child_elements().size(), 1u);
    ui::Div carrier = util::field_ring_carrier(ui::div().overflow_hidden(), ui::rgb(0xff0000), 12, app);
    ASSERT_EQ(carrier.child_elements().size(), 2u);
    // The group's clipping must not stay on the carrier, where it would cut off a ring drawn
    // outside the box.
    EXPECT_FALSE(carrier.style_refinement().overflow_x.has_value());
    ui::Div* ring = carrier.child_elements()[1].as<ui::Div>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->child_elements().size(), 1u);  // no gap, so no band
    // The ring sits on the carrier's edge even though the theme's gap is 2.
    EXPECT_EQ(ring->style_refinement().inset_top, ui::px(0));
}

}  // namespace
