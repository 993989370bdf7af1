// A scroll box with the painted bar at its right edge: the thumb's size and place, presses on the
// track, drags (ended by a release anywhere) and the idle hide.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/scrollbar.hpp"
#include "ui/element.hpp"

namespace {

using orvane::Scrollbar;

struct Scrollbars : orvane_test::ComponentTest {
    ui::ScrollHandle scroll;

    // A 200 x `view` scroll box holding `content` px of content, with the bar over its right edge.
    void show_box(float content, float view, bool auto_hide = true) {
        show([this, content, view, auto_hide] {
            return ui::div()
                .relative()
                .w(ui::px(200))
                .child(ui::div()
                           .id("box")
                           .track_scroll(scroll)
                           .overflow_y_scroll()
                           .h(ui::px(view))
                           .child(ui::div().h(ui::px(content)).flex_shrink_0()))
                .child(Scrollbar("bar", scroll).auto_hide(auto_hide));
        });
        t.draw();  // the second frame sees the measured range
    }
    // The thumb painted inside the bar in the last frame.
    std::optional<ui::Bounds> thumb() {
        const auto bar = t.bounds_of("bar");
        if (!bar) return std::nullopt;
        for (const ui::Quad& q : t.scene().quads())
            if (q.background.color == colors().border && bar->contains(q.bounds.center())) return q.bounds;
        return std::nullopt;
    }
    ui::Point on_bar(float y) { return {t.bounds_of("bar")->center().x, t.bounds_of("bar")->top() + y}; }
};

TEST_F(Scrollbars, TheThumbFollowsTheOffsetWithATwentyFourPixelMinimum) {
    show_box(1000, 250, false);
    scroll.set_offset({0, -375});
    t.draw();
    ASSERT_TRUE(thumb());
    EXPECT_FLOAT_EQ(thumb()->size.height, 62.5f);
    EXPECT_FLOAT_EQ(thumb()->top() - t.bounds_of("bar")->top(), 93.75f);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 8);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.height, 250);

    show_box(10000, 200, false);
    EXPECT_FLOAT_EQ(thumb()->size.height, 24);
}

TEST_F(Scrollbars, NothingToScrollRendersNoBar) {
    show_box(200.5f, 200, false);
    EXPECT_FALSE(t.bounds_of("bar"));
}

TEST_F(Scrollbars, ATrackPressJumpsAndADragOfTheFreeLengthCrossesTheRange) {
    show_box(1000, 250, false);
    scroll.set_offset({0, -750});
    t.draw();
    t.click_at(on_bar(1));  // above the thumb: the start
    EXPECT_FLOAT_EQ(scroll.offset().y, 0);
    t.click_at(on_bar(249));  // below it: the end
    EXPECT_FLOAT_EQ(scroll.offset().y, -750);

    // The thumb (62.5 px) has 187.5 px to travel.
    scroll.set_offset({0, 0});
    t.draw();
    t.mouse_down(on_bar(10));
    t.mouse_move(on_bar(10 + 187.5f));
    EXPECT_FLOAT_EQ(scroll.offset().y, -750);
    t.mouse_move(on_bar(10 + 300));  // past the end: held there
    EXPECT_FLOAT_EQ(scroll.offset().y, -750);
    t.mouse_up(on_bar(10 + 300));
}

TEST_F(Scrollbars, AReleaseOutsideTheBarEndsTheDrag) {
    show_box(1000, 250, false);
    t.mouse_down(on_bar(10));
    t.mouse_move({500, 400});  // far outside the bar, still dragging
    EXPECT_FLOAT_EQ(scroll.offset().y, -750);
    t.mouse_up({500, 400});
    t.mouse_move(on_bar(10));
    EXPECT_FLOAT_EQ(scroll.offset().y, -750);
}

TEST_F(Scrollbars, AnIdleThumbHidesEightHundredMillisecondsAfterTheLastScroll) {
    show_box(1000, 250);
    EXPECT_FALSE(thumb());  // never scrolled
    t.scroll(t.bounds_of("box")->center(), {0, -100});
    EXPECT_TRUE(thumb());
    t.advance(500);
    t.scroll(t.bounds_of("box")->center(), {0, -100});  // pushes the deadline back
    t.advance(799);
    EXPECT_TRUE(thumb());
    const auto frames = t.window().frame_count();
    t.advance(1);  // no other input: the bar asks for the one frame that hides it
    EXPECT_FALSE(thumb());
    EXPECT_EQ(t.window().frame_count(), frames + 1);
    t.advance(2000);
    EXPECT_EQ(t.window().frame_count(), frames + 1);

    // Hover shows it again; platforms that keep bars up never hide it.
    t.mouse_move(on_bar(100));
    EXPECT_TRUE(thumb());
    t.mouse_move({500, 500});
    t.platform().set_hides_idle_scrollbars(false);
    t.redraw();
    EXPECT_TRUE(thumb());
}

}  // namespace

// The keys of a box that scrolls sideways, at an offset of -100 with 300 to go.
TEST(SidewaysKeys, StepByFortyOrGoToTheEndsWithinTheRange) {
    using orvane::scrollbar::key_offset;
    struct Row {
        std::string_view key;
        bool ends;
        float offset, max;
        std::optional<float> to;
    };
    const Row rows[] = {
        {"right", false, -100, 300, -140.0f},
        {"left", false, -100, 300, -60.0f},
        {"left", false, -20, 300, 0.0f},       // not past the start
        {"right", false, -280, 300, -300.0f},  // nor past the end
        {"home", true, -100, 300, 0.0f},
        {"end", true, -100, 300, -300.0f},
        {"home", false, -100, 300, std::nullopt},  // Home and End mean something else there
        {"down", true, -100, 300, std::nullopt},
        {"right", true, 0, 0.5f, std::nullopt},  // nothing to scroll
    };
    for (const Row& r : rows) EXPECT_EQ(key_offset(r.key, r.ends, r.offset, r.max), r.to) << r.key;
}
