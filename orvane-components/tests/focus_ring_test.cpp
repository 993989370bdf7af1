/*
 * Checks the focus ring helpers under themes that differ only in ring gap and corner radius. Two
 * tests compare the shadow lists the helpers build, without drawing; the third renders the inset
 * ring and inspects the painted quad. A test installs its theme through use before it asks for a
 * ring, because the helpers and the expected colours both read the active theme from the app.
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
    // Bound to the window's app, so t has to stay declared above it: members are initialised in
    // declaration order.
    ui::App& app = t.app();
    // Starts again from the light theme on each call, so a gap or radius from an earlier call does
    // not carry over.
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
    // With a gap of 2 the ring reaches 2 + 2 = 4 and the background layer covers the inner 2.
    // Without the offset, or with a gap of 0, one shadow of 2 remains and no background layer is
    // added.
    EXPECT_EQ(util::focus_ring_shadows(true, app),
              (std::vector<BoxShadow>{{focus(), {0, 0}, 1, 4}, {background(), {0, 0}, 1, 2}}));
    EXPECT_EQ(util::focus_ring_shadows(false, app), (std::vector<BoxShadow>{{focus(), {0, 0}, 1, 2}}));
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
    // Callers' shadows replace the element's own one, and a shown ring adds two more: 1 + 2 = 3.
    // With no callers, a hidden ring leaves the existing shadow, while a shown one takes its place
    // and gives 2.
    for (const Case& c : {Case{true, {own}, 3, own}, Case{false, {own}, 1, own}, Case{false, {}, 1, existing},
                          Case{true, {}, 2, BoxShadow{focus(), {0, 0}, 1, 4}}}) {
        ui::Div d = util::with_focus_ring(ui::div().shadow({existing}), c.show, true, c.callers, app);
        const auto& shadows = *d.style_refinement().box_shadows;
        ASSERT_EQ(shadows.size(), c.count);
        EXPECT_EQ(shadows.front(), c.first);
    }
}

TEST_F(Rings, TheInsetRingCoversItsHostWithTheCappedRadius) {
    use(2, 40);
    t.render([this](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().relative().w(ui::px(100)).h(ui::px(80)).child(util::inset_focus_ring(app));
    });
    t.draw();
    const auto& quads = t.scene().quads();
    // The host paints nothing itself, so the single quad is the ring. Its 2 px border lies within
    // the host's bounds.
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].bounds, (ui::Bounds{{0, 0}, {100, 80}}));
    EXPECT_EQ(quads[0].border_widths, ui::Edges<float>::all(2));
    EXPECT_EQ(quads[0].border_color, focus());
    EXPECT_FLOAT_EQ(quads[0].corner_radii.top_left, 32);  // 40 capped
    EXPECT_EQ(util::interactive_cursor(app), ui::CursorStyle::PointingHand);
}

}  // namespace
