// A list of rows in a scroll shadow, scrolled with the wheel: which edges fade, in the colour of the
// surface under them, what the change callback hears, and what the fixed and switched-off settings
// leave.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/scroll_shadow.hpp"
#include "ui/element.hpp"

namespace {

using orvane::Orientation;
using orvane::ScrollShadow;
using orvane::ScrollShadowVisibility;
using V = ScrollShadowVisibility;

TEST(ScrollShadowEdges, AutoFollowsTheOffsetWithinTheRange) {
    struct Case {
        Orientation orientation;
        float axis_offset, max, offset;
        V expected;
    };
    const Case cases[] = {
        {Orientation::Vertical, 0, 0, 0, V::None},         // content fits
        {Orientation::Vertical, -30, 0, 0, V::None},       // the wheel overshot before layout clamped it
        {Orientation::Vertical, 0, 300, 0, V::Bottom},     // at the start
        {Orientation::Vertical, -150, 300, 0, V::Both},    // in the middle
        {Orientation::Vertical, -300, 300, 0, V::Top},     // at the end
        {Orientation::Vertical, -400, 300, 0, V::Top},     // past the end counts as the end
        {Orientation::Horizontal, 0, 300, 0, V::Right},
        {Orientation::Horizontal, -150, 300, 0, V::Both},
        {Orientation::Horizontal, -300, 300, 0, V::Left},
        {Orientation::Vertical, -20, 300, 20, V::Bottom},  // offset 20: not yet 20 px from the start
        {Orientation::Vertical, -21, 300, 20, V::Both},
        {Orientation::Vertical, -280, 300, 20, V::Top},    // within 20 px of the end
        {Orientation::Vertical, -279, 300, 20, V::Both},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvane::scroll_shadow::resolve_auto(c.orientation, c.axis_offset, c.max, c.offset), c.expected)
            << c.orientation.name() << " " << c.axis_offset << " of " << c.max << " with offset " << c.offset;
}

TEST(ScrollShadowEdges, FixedEdgesApplyToTheirOwnAxis) {
    EXPECT_TRUE(V(V::Top).shows_start(Orientation::Vertical));
    EXPECT_FALSE(V(V::Top).shows_start(Orientation::Horizontal));
    EXPECT_TRUE(V(V::Right).shows_end(Orientation::Horizontal));
    EXPECT_FALSE(V(V::Bottom).shows_end(Orientation::Horizontal));
    EXPECT_TRUE(V(V::Both).shows_start(Orientation::Horizontal) && V(V::Both).shows_end(Orientation::Horizontal));
    EXPECT_FALSE(V(V::None).shows_start(Orientation::Vertical) || V(V::None).shows_end(Orientation::Vertical));
}

struct ScrollShadows : orvane_test::ComponentTest {
    std::vector<std::string> heard;

    // `rows` rows 30 px tall in a 200 px wide shadow capped at 120 px.
    template <class F>
    void show_rows(int rows, F configure) {
        show([this, rows, configure] {
            ScrollShadow shadow = configure(ScrollShadow("ss").max_h(120).gap(0).on_visibility_change(
                [this](V v, ui::Window&, ui::App&) { heard.emplace_back(v.name()); }));
            for (int i = 0; i < rows; ++i)
                shadow.child(ui::div().w(ui::px(200)).h(ui::px(30)).flex_shrink_0());
            return shadow;
        });
        t.draw();
    }
    void show_rows(int rows) {
        show_rows(rows, [](ScrollShadow s) { return s; });
    }
    bool fades(std::string_view edge) { return t.bounds_of(orvane::element_id::scoped("ss", ui::SharedString(edge))).has_value(); }
    void wheel(float dy) { t.scroll(t.bounds_of("ss")->center(), {0, dy}); }
};

TEST_F(ScrollShadows, ContentThatFitsShowsNoFadeAndReportsNothing) {
    show_rows(3);
    wheel(-50);
    wheel(50);
    EXPECT_FALSE(fades("fade-start"));
    EXPECT_FALSE(fades("fade-end"));
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(t.bounds_of(orvane::element_id::scoped("ss", "scrollbar")));
}

TEST_F(ScrollShadows, ScrollingReportsBottomThenBothThenTopOneFrameEach) {
    show_rows(10);  // 300 px in 120: 180 to scroll
    EXPECT_EQ(heard, std::vector<std::string>{"Bottom"});
    EXPECT_FALSE(fades("fade-start"));
    EXPECT_TRUE(fades("fade-end"));
    EXPECT_FALSE(t.window().needs_frame());  // the report asked for one frame, which has been drawn

    wheel(-90);
    t.draw();
    EXPECT_TRUE(fades("fade-start") && fades("fade-end"));
    wheel(-200);
    t.draw();
    EXPECT_TRUE(fades("fade-start"));
    EXPECT_FALSE(fades("fade-end"));
    EXPECT_EQ(heard, (std::vector<std::string>{"Bottom", "Both", "Top"}));
    EXPECT_FALSE(t.window().needs_frame());

    // Each fade is the background at its own edge and clear towards the middle.
    const ui::Hsla background = colors().background;
    const auto start = fill_quad(orvane::element_id::scoped("ss", "fade-start"));
    ASSERT_TRUE(start);
    EXPECT_EQ(start->background.color, background);
    EXPECT_EQ(start->background.color2.a, 0);
    EXPECT_EQ(start->bounds.size.height, 40);
}

// On a card, the fades melt into the card's own colour, not into the page's background, whatever the
// content scrolling under them paints.
TEST_F(ScrollShadows, FadesTakeTheColourOfTheSurfaceTheShadowSitsOn) {
    const ui::Hsla card = ui::hsla(0.6f, 0.5f, 0.3f, 1);
    const ui::Hsla row = ui::hsla(0.1f, 0.5f, 0.5f, 1);
    show([&] {
        ScrollShadow shadow = ScrollShadow("ss").max_h(120).gap(0).visibility(V::Both);
        for (int i = 0; i < 10; ++i) shadow.child(ui::div().w(ui::px(200)).h(ui::px(60)).flex_shrink_0().bg(row));
        return ui::div().p(ui::px(12)).bg(card).child(std::move(shadow));
    });
    t.draw();
    for (const char* edge : {"fade-start", "fade-end"}) {
        const auto quad = fill_quad(orvane::element_id::scoped("ss", edge));
        ASSERT_TRUE(quad) << edge;
        const ui::Hsla opaque = std::string_view(edge) == "fade-start" ? quad->background.color : quad->background.color2;
        EXPECT_EQ(opaque, card) << edge;
    }
}

// A container that overflows when first built shows its fade in that first frame: the fade is decided
// once the container has measured its range, not a frame later.
TEST_F(ScrollShadows, AContainerThatOverflowsWhenFirstBuiltShowsItsFadeInOneFrame) {
    show([] { return ui::div().w(ui::px(10)).h(ui::px(10)); });  // the stage's own first frames
    int frames = 0;
    app.set_frame_presenter([&](ui::Window&, ui::App&) { ++frames; });
    show_rows(10);
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(fades("fade-start"));
    EXPECT_TRUE(fades("fade-end"));
    EXPECT_EQ(heard, std::vector<std::string>{"Bottom"});
    t.redraw();  // later frames draw the same fade, built as usual
    EXPECT_TRUE(fades("fade-end"));
    EXPECT_FALSE(fades("fade-start"));
}

TEST_F(ScrollShadows, FixedAndSwitchedOffShadowsReportNothing) {
    show_rows(10, [](ScrollShadow s) { return std::move(s).visibility(V::Top); });
    EXPECT_TRUE(fades("fade-start"));
    EXPECT_FALSE(fades("fade-end"));

    show_rows(10, [](ScrollShadow s) { return std::move(s).is_enabled(false); });
    wheel(-90);
    t.draw();
    EXPECT_FALSE(fades("fade-start") || fades("fade-end"));
    EXPECT_TRUE(t.bounds_of(orvane::element_id::scoped("ss", "scrollbar")));
    EXPECT_TRUE(heard.empty());

    show_rows(10, [](ScrollShadow s) { return std::move(s).hide_scroll_bar(true); });
    EXPECT_TRUE(fades("fade-end"));
    EXPECT_FALSE(t.bounds_of(orvane::element_id::scoped("ss", "scrollbar")));
}

TEST_F(ScrollShadows, AHorizontalShadowIgnoresTheVerticalWheelAndScrollsWithShift) {
    show([] {
        ScrollShadow shadow = ScrollShadow("ss").orientation(Orientation::Horizontal).max_w(200);
        for (int i = 0; i < 6; ++i) shadow.child(ui::div().w(ui::px(90)).h(ui::px(60)).flex_shrink_0());
        return shadow;
    });
    t.draw();
    EXPECT_TRUE(fades("fade-end"));
    wheel(-60);
    t.draw();
    EXPECT_FALSE(fades("fade-start"));
    t.scroll(t.bounds_of("ss")->center(), {0, -60}, ui::ScrollDelta::Unit::Pixels, ui::Modifiers{.shift = true});
    t.draw();
    EXPECT_TRUE(fades("fade-start"));
}

TEST_F(ScrollShadows, ThePaintedBarKeepsAStripBesideTheContentSoItsThumbCoversNothing) {
    const ui::ElementId bar = orvane::element_id::scoped("ss", "scrollbar");
    for (const bool horizontal : {false, true}) {
        SCOPED_TRACE(horizontal ? "horizontal" : "vertical");
        for (const bool hidden : {false, true}) {
            show([horizontal, hidden] {
                ScrollShadow shadow = ScrollShadow("ss").hide_scroll_bar(hidden);
                if (horizontal) shadow = std::move(shadow).orientation(Orientation::Horizontal).max_w(200);
                for (int i = 0; i < 6; ++i)
                    shadow.child(ui::div().id(ui::ElementId("item", static_cast<std::uint64_t>(i))).w(ui::px(90)).h(ui::px(60)).flex_shrink_0());
                return std::move(shadow).max_h(120);
            });
            const auto item = t.bounds_of(ui::ElementId("item", 0));
            const auto box = t.bounds_of("ss");
            ASSERT_TRUE(item && box);
            if (hidden) {
                // No bar, no strip: the box ends where its content does.
                EXPECT_EQ(horizontal ? box->bottom() : box->right(), horizontal ? item->bottom() : item->right());
                continue;
            }
            const auto strip = t.bounds_of(bar);
            ASSERT_TRUE(strip);
            if (horizontal) {
                EXPECT_LE(item->bottom(), strip->top());
            } else {
                EXPECT_LE(item->right(), strip->left());
            }
        }
    }
}

}  // namespace
