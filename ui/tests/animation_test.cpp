#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "ui/animation.hpp"
#include "ui/path.hpp"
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


// ---- paint-only animations

const ui::Hsla red{0, 1, 0.5f, 1};
const ui::Hsla blue{0.66f, 1, 0.5f, 1};

// A 20 px box sliding right by its width over a repeating 100 ms cycle while fading to half, next
// to a box that stands still; `renders` counts the frames that render the window.
struct Sliding {
    int* renders;
    AnyElement operator()(Window&, App&) const {
        ++*renders;
        return div()
            .size_full()
            .child(div().id("still").absolute().left(px(300)).top(px(0)).w(px(20)).h(px(20)).bg(blue))
            .child(ui::animate_paint(div().id("box").w(px(20)).h(px(20)).bg(red), "slide", {100ms, ui::linear, true},
                                     [](float t, ui::Bounds b) {
                                         return ui::PaintEffect{{b.size.width * t, 0}, 1 - t / 2, 0};
                                     }));
    }
};

const ui::Quad& quad_of(const ui::Scene& scene, ui::Hsla colour) {
    for (const ui::Quad& q : scene.quads())
        if (q.background.color.h == colour.h) return q;
    static const ui::Quad none;
    return none;
}

void expect_same_scene(const ui::Scene& a, const ui::Scene& b) {
    ASSERT_EQ(a.order().size(), b.order().size());
    for (std::size_t i = 0; i < a.order().size(); ++i) {
        ASSERT_EQ(a.order()[i].kind, b.order()[i].kind) << i;
        ASSERT_EQ(a.order()[i].index, b.order()[i].index) << i;
    }
    EXPECT_EQ(a.quads(), b.quads());
    EXPECT_EQ(a.shadows(), b.shadows());
    EXPECT_EQ(a.underlines(), b.underlines());
    EXPECT_EQ(a.paths(), b.paths());
    EXPECT_EQ(a.monochrome_sprites(), b.monochrome_sprites());
    EXPECT_EQ(a.polychrome_sprites(), b.polychrome_sprites());
}

TEST(PaintAnimation, TicksWithoutRenderingOrLayingOutAndPresentsOnlyWhereItMoved) {
    int renders = 0;
    ui::TestWindow t;
    t.render(Sliding{&renders});
    t.draw();
    const int rendered = renders;
    const auto frames = t.window().frame_count();
    const auto ticks = t.window().tick_count();
    EXPECT_EQ(quad_of(t.scene(), red).bounds.origin.x, 0);

    t.advance(25);
    EXPECT_EQ(renders, rendered);
    EXPECT_EQ(t.window().frame_count(), frames);
    EXPECT_EQ(t.window().tick_count(), ticks + 1);
    const ui::Quad& moved = quad_of(t.scene(), red);
    EXPECT_FLOAT_EQ(moved.bounds.origin.x, 5);
    EXPECT_FLOAT_EQ(moved.background.color.a, 1 - 0.125f);
    // Where it was and where it is, not the box that stands still.
    const auto areas = t.window().changed_areas();
    ASSERT_TRUE(areas);
    ASSERT_EQ(areas->size(), 1u);
    EXPECT_LE(areas->front().left(), 0);
    EXPECT_GE(areas->front().right(), 25);
    EXPECT_LT(areas->front().right(), 300);
    // Hit testing and bounds stay as the frame laid them out.
    EXPECT_EQ(t.bounds_of("box"), (ui::Bounds{{0, 0}, {20, 20}}));

    t.advance(50);  // and on, every refresh
    EXPECT_EQ(renders, rendered);
    EXPECT_EQ(t.window().tick_count(), ticks + 2);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 15);
}

// Two groups of moving bars far apart (eight at the top, two at the bottom, as a list of placeholders
// above a code block and a grid below it): a tick repaints each group, never the still page between.
TEST(PaintAnimation, ATickRepaintsPlacesFarApartEachOnItsOwn) {
    ui::TestWindow t({400, 800});
    t.render([](Window&, App&) -> AnyElement {
        const auto bars = [](float top, int count) {
            ui::Div group = div().absolute().left(px(0)).top(px(top)).flex_col().gap(px(8));
            for (int i = 0; i < count; ++i) {
                group.child(ui::animate_paint(div().w(px(40)).h(px(12)).bg(red), "sweep",
                                              {100ms, ui::linear, true}, [](float p, ui::Bounds) {
                                                  return ui::PaintEffect{{20 * p, 0}, 1, 0};
                                              }));
            }
            return group;
        };
        return div()
            .size_full()
            .child(bars(0, 8))
            .child(div().absolute().top(px(200)).w(px(400)).h(px(400)).bg(blue))
            .child(bars(700, 2));
    });
    t.draw();
    t.advance(25);
    const auto areas = t.window().changed_areas();
    ASSERT_TRUE(areas);
    float repainted = 0;
    for (const ui::Bounds& a : *areas) {
        EXPECT_TRUE(a.bottom() <= 200 || a.top() >= 600) << "an area reaches into the still box between";
        repainted += a.size.width * a.size.height;
    }
    // At most each bar where it was and is now (5 px on, a pixel round for antialiasing) and the
    // 8 px gaps within a group.
    constexpr float bar = (40 + 5 + 2) * (12 + 2), gap = 8 * (40 + 5 + 2);
    EXPECT_LE(repainted, 10 * bar + 8 * gap);
}

TEST(PaintAnimation, ATickedSceneIsTheSceneAFrameDrawsAtTheSameTime) {
    // Nested effects, over quads, a border, a shadow and a box clipped inside the moving one.
    ui::TestWindow t({200, 200});
    t.render([](Window&, App&) -> AnyElement {
        auto inner = ui::animate_paint(div()
                                           .w(px(40))
                                           .h(px(40))
                                           .bg(red)
                                           .border(2)
                                           .border_color(blue)
                                           .shadow({ui::BoxShadow{ui::black(), {0, 2}, 4, 1}})
                                           .overflow_hidden()
                                           .child(div().w(px(80)).h(px(10)).bg(blue)),
                                       "inner", {300ms, ui::linear, true},
                                       [](float t, ui::Bounds) { return ui::PaintEffect{{0, 30 * t}, 1, 0}; });
        return div().size_full().p(px(10)).child(ui::animate_paint(
            div().p(px(5)).bg(blue).child(std::move(inner)), "outer", {200ms, [](float p) { return p * p; }, true},
            [](float t, ui::Bounds b) { return ui::PaintEffect{{b.size.width * t, 0}, 1 - t, 0}; }));
    });
    t.draw();
    for (const double step : {16.0, 40.0, 77.0, 120.0}) {
        SCOPED_TRACE(step);
        const auto frames = t.window().frame_count();
        t.advance(step);
        ASSERT_EQ(t.window().frame_count(), frames);  // a tick
        const ui::Scene ticked = t.scene();
        t.redraw();
        ASSERT_EQ(t.window().frame_count(), frames + 1);
        expect_same_scene(ticked, t.scene());
    }
}

TEST(PaintAnimation, AnInputBetweenTicksTakesTheFullPath) {
    int renders = 0;
    int clicks = 0;
    ui::TestWindow t;
    const Sliding sliding{&renders};
    t.render([&](Window& w, App& app) -> AnyElement {
        return div()
            .size_full()
            .child(div().id("button").absolute().left(px(100)).top(px(100)).w(px(40)).h(px(40)).on_click(
                [&](const ui::ClickEvent&, Window& window, App&) {
                    ++clicks;
                    window.refresh();
                }))
            .child(sliding(w, app));
    });
    t.draw();
    t.advance(20);
    const int rendered = renders;
    const auto frames = t.window().frame_count();
    const auto ticks = t.window().tick_count();
    t.click("button");
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(renders, rendered);
    EXPECT_GT(t.window().frame_count(), frames);
    EXPECT_EQ(t.window().tick_count(), ticks);
    // The frame shows the animation at its time, and the ticks go on from it.
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 4);
    t.advance(30);
    EXPECT_EQ(t.window().tick_count(), ticks + 1);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 10);
}

TEST(PaintAnimation, OutOfViewOrFadedOutItAsksForNoTicksAndItsClockRunsOn) {
    const struct {
        const char* name;
        float top;      // of the animated box, in a 50 px clip
        float opacity;  // of its parent
        bool ticks;
    } cases[] = {{"in view", 10, 1, true}, {"clipped away", 80, 1, false}, {"faded out", 10, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::TestWindow t;
        float top = c.top;
        t.render([&](Window&, App&) -> AnyElement {
            return div().w(px(100)).h(px(50)).overflow_hidden().child(
                div().opacity(c.opacity).child(ui::animate_paint(
                    div().absolute().top(px(top)).w(px(20)).h(px(20)).bg(red), "slide", {100ms, ui::linear, true},
                    [](float t, ui::Bounds b) { return ui::PaintEffect{{b.size.width * t, 0}, 1, 0}; })));
        });
        t.draw();
        const auto frames = t.window().frame_count();
        t.advance(30);
        EXPECT_EQ(t.window().tick_count(), c.ticks ? 1u : 0u);
        EXPECT_EQ(t.window().frame_count(), frames);
        if (c.ticks || c.opacity == 0) continue;
        top = 10;  // scrolled into view: it shows where its clock has got to
        t.redraw();
        EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 6);
        t.advance(10);
        EXPECT_EQ(t.window().tick_count(), 1u);
    }
}

TEST(PaintAnimation, ALookThatChangesAtSomeInstantsTicksAtThoseOnly) {
    int renders = 0;
    ui::TestWindow t;
    t.render([&](Window&, App&) -> AnyElement {
        ++renders;
        ui::Animation steps{100ms};
        steps.next_change = [](float p) { return (std::floor(p * 4) + 1) / 4; };
        return div().size_full().child(ui::animate_paint(div().w(px(20)).h(px(20)).bg(red), "steps", steps,
                                                         [](float t, ui::Bounds) {
                                                             return ui::PaintEffect{{std::floor(t * 4) * 10, 0}, 1, 0};
                                                         }));
    });
    t.draw();
    const int rendered = renders;
    t.advance(20);
    EXPECT_EQ(t.window().tick_count(), 0u);
    t.advance(200);  // at 25, 50, 75 and 100 ms, then it holds its end
    EXPECT_EQ(t.window().tick_count(), 4u);
    EXPECT_EQ(renders, rendered);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 40);
}

// Two stepped slides, the second starting 10 ms after the first: both change at the clock's steps (every
// 25 ms), each standing where its own clock was at the last step, and hold between.
TEST(PaintAnimation, SteppedAnimationsOfOneDurationChangeTogetherWhateverTheirStart) {
    ui::TestWindow t;
    bool second = false;
    t.render([&](Window&, App&) -> AnyElement {
        ui::Animation stepped{100ms, ui::linear, true};
        stepped.steps = 4;
        const auto slide = [&](ui::ElementId id, ui::Hsla colour) {
            return ui::animate_paint(div().w(px(20)).h(px(20)).bg(colour), std::move(id), stepped, [](float p, ui::Bounds) {
                return ui::PaintEffect{{100 * p, 0}, 1, 0};
            });
        };
        ui::Div page = div().size_full().child(slide("first", red));
        if (second) page.child(slide("second", blue));
        return page;
    });
    t.draw();
    t.advance(10);
    second = true;
    t.redraw();
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 0);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), blue).bounds.origin.x, 0);  // before its first step: at its start
    const auto ticks = t.window().tick_count();
    t.advance(14);  // 24 ms: no step yet
    EXPECT_EQ(t.window().tick_count(), ticks);
    t.advance(1);  // 25 ms
    EXPECT_EQ(t.window().tick_count(), ticks + 1);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 25);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), blue).bounds.origin.x, 15);
    t.advance(45);  // 70 ms: the step at 50 ms alone
    EXPECT_EQ(t.window().tick_count(), ticks + 2);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), red).bounds.origin.x, 50);
    EXPECT_FLOAT_EQ(quad_of(t.scene(), blue).bounds.origin.x, 40);
}

// Steps of no whole number of milliseconds (61 in two seconds): one tick each, never a second one a
// rounding error later.
TEST(PaintAnimation, ASteppedAnimationTicksOncePerStep) {
    ui::TestWindow t;
    t.advance(7777);  // the clock has run a while
    t.render([](Window&, App&) -> AnyElement {
        ui::Animation stepped{2000ms, ui::linear, true};
        stepped.steps = 61;
        return div().size_full().child(ui::animate_paint(div().w(px(20)).h(px(20)).bg(red), "slide", stepped,
                                                         [](float p, ui::Bounds) {
                                                             return ui::PaintEffect{{100 * p, 0}, 1, 0};
                                                         }));
    });
    t.draw();
    const auto ticks = t.window().tick_count();
    for (int i = 0; i < 120; ++i) t.advance(1000.0 / 60);
    EXPECT_EQ(t.window().tick_count(), ticks + 61);
}

TEST(PaintAnimation, APathTurnsAboutTheCentreOfTheElementsBounds) {
    // A stroke from the middle of a 40 px box to its right edge, turning once every 400 ms.
    ui::TestWindow t;
    t.render([](Window&, App&) -> AnyElement {
        auto stroke = ui::canvas([](ui::Bounds, Window&, App&) {},
                                 [](ui::Bounds b, Window& w, App&) {
                                     ui::PathBuilder builder(w.scale_factor());
                                     builder.move_to(b.center()).line_to({b.right(), b.center().y});
                                     w.paint_path(builder.stroke(2, red));
                                 });
        return div().size_full().p(px(10)).child(
            ui::animate_paint(div().w(px(40)).h(px(40)).child(std::move(stroke).size_full()), "turn",
                              {400ms, ui::linear, true}, [](float t, ui::Bounds) {
                                  return ui::PaintEffect{{}, 1, t * 2 * std::numbers::pi_v<float>};
                              }));
    });
    t.draw();
    const auto frames = t.window().frame_count();
    t.advance(100);  // a quarter turn: clockwise on screen, the stroke points down
    ASSERT_EQ(t.window().frame_count(), frames);
    ASSERT_EQ(t.scene().paths().size(), 1u);
    const ui::Path turned = t.scene().paths().front();
    ASSERT_EQ(turned.points.size(), 2u);
    EXPECT_NEAR(turned.points[0].x, 30, 1e-3);
    EXPECT_NEAR(turned.points[0].y, 30, 1e-3);
    EXPECT_NEAR(turned.points[1].x, 30, 1e-3);
    EXPECT_NEAR(turned.points[1].y, 50, 1e-3);
    EXPECT_NEAR(turned.bounds.left(), 29, 1e-3);
    EXPECT_NEAR(turned.bounds.right(), 31, 1e-3);
    EXPECT_NEAR(turned.bounds.top(), 29, 1e-3);
    EXPECT_NEAR(turned.bounds.bottom(), 51, 1e-3);
    // Where it was (to the right) and where it is (below) are repainted.
    const auto areas = t.window().changed_areas();
    ASSERT_TRUE(areas);
    float right = 0, bottom = 0;
    for (const ui::Bounds& a : *areas) {
        right = std::max(right, a.right());
        bottom = std::max(bottom, a.bottom());
    }
    EXPECT_GE(right, 51);
    EXPECT_GE(bottom, 51);
    // A frame drawn now paints the same.
    t.redraw();
    EXPECT_EQ(t.scene().paths(), std::vector<ui::Path>{turned});
}

}  // namespace
