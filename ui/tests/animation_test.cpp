#include <gtest/gtest.h>

#include <string>

#include "ui/animation.hpp"
#include "ui/testing.hpp"

namespace {

using namespace std::chrono_literals;
using ui::AnyElement;
using ui::App;
using ui::div;
using ui::px;
using ui::Window;

// A box whose width is 100 px times the eased progress of an animation under `anim_id`.
struct Growing {
    std::string anim_id = "grow";
    ui::Animation animation{100ms};
    AnyElement operator()(Window&, App&) const {
        return div().size_full().child(ui::animate(div().id("box").h(px(10)), ui::ElementId(anim_id), animation,
                                                   [](ui::Div d, float t) { return std::move(d).w(px(100 * t)); }));
    }
};

float width(ui::TestWindow& t) { return t.bounds_of("box")->size.width; }

TEST(Animation, ProgressFollowsTheClockAndAOneShotHoldsAtItsEnd) {
    ui::TestWindow t;
    t.render(Growing{});
    t.draw();
    EXPECT_FLOAT_EQ(width(t), 0);
    t.advance(25);
    EXPECT_FLOAT_EQ(width(t), 25);
    t.advance(50);
    EXPECT_FLOAT_EQ(width(t), 75);
    t.advance(40);
    EXPECT_FLOAT_EQ(width(t), 100);
    // Finished: no further frames are asked for, and a forced frame still shows the end.
    const auto frames = t.window().frame_count();
    t.advance(500);
    EXPECT_EQ(t.window().frame_count(), frames);
    t.redraw();
    EXPECT_FLOAT_EQ(width(t), 100);
}

TEST(Animation, ANewIdRestartsAtZeroAndTheSameIdRunsOn) {
    ui::TestWindow t;
    Growing content;
    t.render([&](Window& w, App& app) { return content(w, app); });
    t.draw();
    t.advance(60);
    t.redraw();  // same id: the clock runs on
    EXPECT_FLOAT_EQ(width(t), 60);
    content.anim_id = "grow-2";
    t.redraw();
    EXPECT_FLOAT_EQ(width(t), 0);
    t.advance(30);
    EXPECT_FLOAT_EQ(width(t), 30);
}

TEST(Animation, ARepeatingAnimationStartsOverAndKeepsAskingForFrames) {
    ui::TestWindow t;
    t.render(Growing{.animation = {100ms, ui::linear, true}});
    t.draw();
    t.advance(150);
    EXPECT_FLOAT_EQ(width(t), 50);
    const auto frames = t.window().frame_count();
    t.advance(70);
    EXPECT_FLOAT_EQ(width(t), 20);
    EXPECT_GT(t.window().frame_count(), frames);
}

TEST(Animation, EasingShapesTheProgressAndAZeroDurationIsAtItsEnd) {
    ui::TestWindow t;
    t.render(Growing{.animation = {100ms, [](float p) { return p * p; }}});
    t.draw();
    t.advance(50);
    EXPECT_FLOAT_EQ(width(t), 25);

    ui::TestWindow z;
    z.render(Growing{.animation = {0ms}});
    z.draw();
    EXPECT_FLOAT_EQ(width(z), 100);
}

TEST(Animation, SeveralNestOnOneElementEachWithItsOwnClock) {
    ui::TestWindow t;
    std::string second = "tall";
    t.render([&](Window&, App&) -> AnyElement {
        auto widen = ui::animate(div().id("box"), "wide", {100ms},
                                 [](ui::Div d, float p) { return std::move(d).w(px(100 * p)); });
        return div().size_full().child(ui::animate(std::move(widen), ui::ElementId(second), {200ms},
                                                   [](ui::Div d, float p) { return std::move(d).h(px(200 * p)); }));
    });
    t.draw();
    t.advance(50);
    EXPECT_EQ(t.bounds_of("box")->size, (ui::Size{50, 50}));
    second = "tall-2";
    t.redraw();
    EXPECT_EQ(t.bounds_of("box")->size, (ui::Size{50, 0}));
    t.advance(100);
    EXPECT_EQ(t.bounds_of("box")->size, (ui::Size{100, 100}));
}

}  // namespace
