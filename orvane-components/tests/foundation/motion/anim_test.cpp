/*
 * Runs the animation helpers in a test window whose clock the tests advance, and checks what is
 * painted at the start, partway and at the end of a motion. A render callback builds a small
 * element; the test then changes a target or sends pointer input, draws a frame so that the change
 * is picked up, advances time and reads bounds, quads or shadows. Two rules recur: a motion
 * reversed midway goes on from the value on screen, and reduced motion shows the end value at
 * once. What a motion remembers between frames is kept under element ids, so the id decides which
 * motion a render continues.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace anim = orvane::anim;
using anim::Tween;
using ui::AnyElement;
using ui::App;
using ui::Window;

// The app reference points into the window, so the window has to be declared first. The theme is
// installed before any render because the elements read their durations and the reduced-motion
// setting through the app.
struct AnimTest : ::testing::Test {
    ui::TestWindow t{{200, 200}};
    App& app = t.app();
    AnimTest() { orvane::ThemeProvider::init_with(orvane::Theme::light(), app); }
    void reduce(bool on) { orvane::set_reduce_motion(on, app); }
};

// The colour of the last quad painted exactly over `bounds`.
std::optional<ui::Hsla> colour_at(const ui::Scene& scene, ui::Bounds bounds) {
    // Later quads cover earlier ones, so the last match is the colour seen. Transparent quads are
    // skipped, or one lying on top would hide the fill below it.
    std::optional<ui::Hsla> found;
    for (const ui::Quad& q : scene.quads())
        if (q.bounds == bounds && !q.background.is_transparent()) found = q.background.color;
    return found;
}

void expect_colour(std::optional<ui::Hsla> got, ui::Hsla want) {
    // ASSERT_TRUE leaves only this helper: an absent colour is reported and not read, and the
    // calling test goes on.
    ASSERT_TRUE(got);
    EXPECT_NEAR(got->h, want.h, 1e-4);
    EXPECT_NEAR(got->s, want.s, 1e-4);
    EXPECT_NEAR(got->l, want.l, 1e-4);
    EXPECT_NEAR(got->a, want.a, 1e-4);
}

// ------------------------------------------------------------------------------------------ tweens

// A bar whose width follows a tween through the whole cycle: key, snap, animate or settle.
struct Bar {
    float target = 0;
    // When set, receives a copy of the tween on each render, so a test can read its generation and
    // start value after the frame.
    Tween<float>* seen = nullptr;
    // The order of steps matters. The tween is keyed to the current target first, then snapped
    // under reduced motion, and only then asked whether it animates; when it doesn't, it is
    // settled, so the next change starts from the target.
    AnyElement operator()(Window& w, App& app) {
        Tween<float> tween = Tween<float>::keyed("bar", "width", target, w, app);
        const bool reduced = orvane::ActiveTheme::reduce_motion(app);
        tween.snap_if_reduced(reduced);
        if (seen) *seen = tween;
        ui::Div bar = ui::div().id("bar").h(ui::px(10));
        if (!tween.animates(reduced)) {
            tween.settle();
            return ui::div().size_full().child(std::move(bar).w(ui::px(tween.target())));
        }
        // The generation is part of the animation's id, so a new target starts a new run at p = 0
        // instead of continuing the old one.
        return ui::div().size_full().child(ui::animate(
            std::move(bar), orvane::element_id::indexed("bar", "width", tween.generation()), {std::chrono::milliseconds(100)},
            [cell = tween.value(), from = tween.from(), to = tween.target()](ui::Div d, float p) {
                *cell = from + (to - from) * p;
                // The width drawn is the one just stored in the tween's cell. That keeps the
                // stored value equal to the screen, which is why a retarget at 50 px starts from
                // 50.
                return std::move(d).w(ui::px(*cell));
            }));
    }
};

TEST_F(AnimTest, ATweenStartsSettledThenRetargetsMidFlightFromThePaintedValue) {
    Tween<float> seen;
    Bar bar{.target = 0, .seen = &seen};
    t.render([&](Window& w, App& app) { return bar(w, app); });
    t.draw();
    EXPECT_EQ(seen.generation(), 0u);
    EXPECT_FALSE(seen.animates(false));

    bar.target = 100;
    t.redraw();
    EXPECT_EQ(seen.generation(), 1u);
    EXPECT_EQ(seen.from(), 0);
    t.advance(50);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 50);

    // Back towards 0 from the width on screen, for the full duration under a new id.
    bar.target = 0;
    t.redraw();
    EXPECT_EQ(seen.generation(), 2u);
    EXPECT_FLOAT_EQ(seen.from(), 50);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 50);
    // Halfway from 50 to 0 is 25. Had the way back taken only the 50 ms already spent, the bar
    // would be at 0 by now.
    t.advance(50);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 25);
    // This makes 110 ms since the turn, past the duration of 100 ms.
    t.advance(60);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 0);
    t.redraw();
    EXPECT_FALSE(seen.animates(false));
    EXPECT_EQ(seen.generation(), 2u);  // an unchanged target writes nothing
}

TEST_F(AnimTest, ReducedMotionSnapsARunningTweenAndEachLaterChange) {
    Tween<float> seen;
    Bar bar{.target = 0, .seen = &seen};
    t.render([&](Window& w, App& app) { return bar(w, app); });
    t.draw();
    bar.target = 100;
    t.redraw();
    t.advance(30);
    reduce(true);
    t.draw();
    // The run was stopped at 30 of 100 ms and jumps to its target instead of finishing.
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 100);
    EXPECT_FALSE(seen.animates(true));
    bar.target = 40;
    t.redraw();
    // A snapped change still counts as a new target: 0 to 100 was generation 1, and 100 to 40 is
    // generation 2.
    EXPECT_EQ(seen.generation(), 2u);
    EXPECT_FLOAT_EQ(t.bounds_of("bar")->size.width, 40);
}

TEST_F(AnimTest, InitialValuesNaNTargetsAndColourEquality) {
    struct Case {
        std::optional<float> initial;
        float target;
        std::uint64_t generation;
        float from;
    };
    int n = 0;
    // Only an initial value that differs from the target moves on first appearance: 0.2 towards
    // 0.8 is generation 1, painted at 0.2. An equal or absent initial value starts settled at 0.8.
    for (const Case& c : {Case{0.2f, 0.8f, 1, 0.2f}, Case{0.8f, 0.8f, 0, 0.8f}, Case{std::nullopt, 0.8f, 0, 0.8f}}) {
        std::optional<Tween<float>> got;
        // A new id for each case, since the tween kept for the previous one would otherwise be
        // found and the initial value would have no effect.
        const ui::ElementId id("tween", n++);
        t.render([&](Window& w, App& app) -> AnyElement {
            got = Tween<float>::keyed_with_initial(id, "v", c.target, c.initial, w, app);
            return ui::div().id(id);
        });
        t.redraw();
        EXPECT_EQ(got->generation(), c.generation);
        EXPECT_EQ(got->from(), c.from);
        EXPECT_EQ(got->painted(), c.from);
    }

    std::uint64_t generation = 0;
    t.render([&](Window& w, App& app) -> AnyElement {
        // NaN is unequal to itself, so comparing it with the stored target finds a change each
        // time.
        generation = Tween<float>::keyed("nan", "v", std::numeric_limits<float>::quiet_NaN(), w, app).generation();
        return ui::div().id("nan");
    });
    t.redraw();
    const std::uint64_t before = generation;
    t.redraw();
    t.redraw();
    EXPECT_EQ(generation, before + 2);  // every frame is a new target

    // As floats 0 and -0 compare equal; telling them apart means that colours are compared more
    // strictly than with ==.
    EXPECT_FALSE(anim::same_value(ui::Hsla(0, 0, 0, 1), ui::Hsla{-0.0f, 0, 0, 1}));
    EXPECT_TRUE(anim::same_value(ui::Hsla(0.5f, 0.2f, 0.3f, 1), ui::Hsla(0.5f, 0.2f, 0.3f, 1)));
}

// ------------------------------------------------------------------------------------------ hover fade

const ui::Hsla IDLE = ui::rgb(0x202020);
const ui::Hsla HOVER = ui::rgb(0x3060c0);
// The exact bounds of the part at the window's origin, by which its quads are picked out of the
// scene.
constexpr ui::Bounds PART{{0, 0}, {40, 40}};

struct AnimFade : AnimTest {
    AnimFade() {
        t.render([](Window& w, App& app) -> AnyElement {
            ui::Div part = ui::div().id("part").w(ui::px(40)).h(ui::px(40));
            return ui::div().size_full().child(anim::hover_fade(std::move(part), orvane::element_id::scoped("part", "fade"),
                                                                IDLE, HOVER, std::nullopt, std::nullopt, {}, w, app));
        });
        t.draw();
    }
    std::optional<ui::Hsla> colour() { return colour_at(t.scene(), PART); }
    // Counts transparent quads too, unlike the colour lookup, so a leftover background under the
    // fill would raise the number.
    std::size_t layers() {
        std::size_t n = 0;
        for (const ui::Quad& q : t.scene().quads()) n += q.bounds == PART;
        return n;
    }
};

TEST_F(AnimFade, HoverEasesTheFillAtZeroHalfAndFullDurationAndALeaveTurnsBackFromScreen) {
    expect_colour(colour(), IDLE);
    t.mouse_move({20, 20});
    // No time has passed since the pointer came in, so the fade stands at its first step.
    expect_colour(colour(), IDLE);
    t.advance(50);
    // 50 ms is half of the fade. The curve has covered about 0.84 of the way by then, so the mix
    // is already close to the hover colour.
    const ui::Hsla half = orvane::mix_oklab(IDLE, HOVER, anim::ease_out(0.5f));
    expect_colour(colour(), half);
    EXPECT_EQ(layers(), 1u);  // the fill layer alone: the part's own background is cleared
    t.mouse_move({150, 150});
    expect_colour(colour(), half);
    t.advance(50);
    // The way back is mixed from the half-faded colour. Starting it from the full hover colour
    // would make the fill jump when the pointer leaves.
    expect_colour(colour(), orvane::mix_oklab(half, IDLE, anim::ease_out(0.5f)));
    t.advance(50);
    expect_colour(colour(), IDLE);
    t.mouse_move({20, 20});
    t.advance(100);
    expect_colour(colour(), HOVER);
}

TEST_F(AnimFade, ReducedMotionOrAZeroThemeDurationSwitchesAtOnceWithoutAFill) {
    // The first round has reduced motion on. The second turns it off and sets a fade of 0 ms in
    // the theme, so both ways to a fade without duration are covered.
    for (bool reduced : {true, false}) {
        reduce(reduced);
        if (!reduced) {
            orvane::Theme theme = orvane::Theme::light();
            theme.layout.hover_fade_ms = 0;
            orvane::ThemeProvider::init_with(std::move(theme), app);
        }
        t.mouse_move({20, 20});
        expect_colour(colour(), HOVER);
        EXPECT_EQ(layers(), 1u);
        // Checks the way back as well, and leaves the pointer outside so that the next round
        // starts from the idle colour.
        t.mouse_move({150, 150});
        expect_colour(colour(), IDLE);
    }
}

TEST_F(AnimTest, APressedButtonFadeHeadsForItsPressedColourThroughTheSlot) {
    const ui::Hsla pressed = ui::rgb(0x102040);
    t.render([&](Window& w, App& app) -> AnyElement {
        // The fade reads hover and press from this slot, and track_interaction on the finished
        // part keeps it up to date. Both must be given the same slot, or the fade would not learn
        // of a press.
        const auto slot = orvane::util::interaction(orvane::element_id::scoped("btn", "interaction"), w, app);
        ui::Div part = ui::div().id("btn").w(ui::px(40)).h(ui::px(40));
        part = anim::hover_fade_with_press(std::move(part), orvane::element_id::scoped("btn", "fade"), IDLE, HOVER,
                                           pressed, slot, {}, w, app);
        EXPECT_FALSE(part.extras_if_any() && part.extras_if_any()->hover);  // the slot's listeners drive it
        return ui::div().size_full().child(orvane::util::track_interaction(std::move(part), slot));
    });
    t.draw();
    t.mouse_move({20, 20});
    t.advance(100);
    expect_colour(colour_at(t.scene(), PART), HOVER);
    t.mouse_down({20, 20});
    t.advance(100);
    expect_colour(colour_at(t.scene(), PART), pressed);
    // The pointer is still over the button after the release, so the fade returns to the hover
    // colour and not to the idle one.
    t.mouse_up({20, 20});
    t.advance(100);
    expect_colour(colour_at(t.scene(), PART), HOVER);
}

// ------------------------------------------------------------------------------------------ press

struct AnimPress : AnimTest {
    // The skin sets no width and takes 100 px from its parent. The element below it is there to
    // show whether scaling moves a neighbour.
    AnimPress() {
        t.render([](Window& w, App& app) -> AnyElement {
            anim::PressBox box{.height = 36, .radius = 8, .scale = anim::PRESSED_SCALE};
            ui::Div skin = ui::div().id("skin").h(ui::px(36)).bg(IDLE);
            return ui::div().w(ui::px(100)).flex_col().child(
                anim::pressed_with_background_ramp(std::move(skin), box, std::nullopt,
                                                   anim::PressRamp::BUTTON_PRESS, std::nullopt, w, app))
                .child(ui::div().id("next").h(ui::px(10)));
        });
        t.draw();
    }
    ui::Bounds skin() { return *t.bounds_of("skin"); }
};

// The 100 by 36 skin scaled about its centre, with the freed space split evenly. For s = 0.9 the
// origin is 5, 1.8 and the size 90 by 32.4.
ui::Bounds scaled(float s) {
    return {{100 * (1 - s) / 2, 36 * (1 - s) / 2}, {100 * s, 36 * s}};
}

void expect_near(ui::Bounds a, ui::Bounds b) {
    EXPECT_NEAR(a.origin.x, b.origin.x, 1e-3);
    EXPECT_NEAR(a.origin.y, b.origin.y, 1e-3);
    EXPECT_NEAR(a.size.width, b.size.width, 1e-3);
    EXPECT_NEAR(a.size.height, b.size.height, 1e-3);
}

TEST_F(AnimPress, APressEasesTheSkinTowardItsScaleAndAReleaseTurnsBackFromWhereItIs) {
    expect_near(skin(), scaled(1));
    const ui::Bounds next = *t.bounds_of("next");
    t.mouse_down({50, 18});
    t.advance(125);
    // 125 ms is half of the ramp, so the eased share of the way from 1 down to the pressed scale
    // has been covered.
    const float half = 1 + (anim::PRESSED_SCALE - 1) * anim::at(orvane::Curve::Smooth, 0.5f);
    expect_near(skin(), scaled(half));
    EXPECT_EQ(*t.bounds_of("next"), next);  // the slot keeps the resting footprint
    t.mouse_up({50, 18});
    // The release itself must not move the skin: it turns back from this scale, and the check 125
    // ms later covers only the remaining 1 - half.
    expect_near(skin(), scaled(half));
    t.advance(125);
    expect_near(skin(), scaled(half + (1 - half) * anim::at(orvane::Curve::Smooth, 0.5f)));
    t.advance(125);
    expect_near(skin(), scaled(1));
    t.mouse_down({50, 18});
    t.advance(300);
    expect_near(skin(), scaled(anim::PRESSED_SCALE));
}

TEST_F(AnimPress, ReducedMotionShowsThePressedScaleAtOnce) {
    reduce(true);
    t.mouse_down({50, 18});
    // No time is advanced between the press and the check, so the scale has to be reached without
    // a ramp.
    expect_near(skin(), scaled(anim::PRESSED_SCALE));
    t.mouse_up({50, 18});
    expect_near(skin(), scaled(1));
}

// ------------------------------------------------------------------------------------------ overlays

TEST_F(AnimTest, AListPanelFadesZoomsAndSlidesIn) {
    orvane::ZoomBox zoom = orvane::ZoomBox::panel(8, 12);
    zoom.slide_y = 4;
    t.render([&](Window&, App& app) -> AnyElement {
        ui::Div panel = ui::div().id("list").w(ui::px(100)).child(ui::div().h(ui::px(20)));
        return ui::div().size_full().child(anim::entering_zoom(std::move(panel), "list-in", zoom, orvane::Motion::LIST_IN, app));
    });
    t.draw();
    const auto expect_at = [&](float e) {
        // The scale goes from 0.95 to 1. The 20 px child keeps its height and only the other 16 px
        // are scaled, so the panel is 35.2 px high at first and 36 at the end, while it slides up
        // from 4 px to 0.
        const float s = 0.95f + 0.05f * e;
        EXPECT_NEAR(t.bounds_of("list")->size.height, 20 + 16 * s, 1e-3);
        EXPECT_NEAR(t.bounds_of("list")->origin.y, 4 * (1 - e), 1e-3);
    };
    expect_at(0);
    t.advance(75);
    expect_at(anim::at(orvane::Curve::Smooth, 0.5f));
    t.advance(75);
    expect_at(1);
}

TEST_F(AnimTest, ADrawerSlidesInFromItsEdgeAndReducedMotionShowsItInPlace) {
    for (bool reduced : {false, true}) {
        reduce(reduced);
        t.render([](Window&, App& app) -> AnyElement {
            return ui::div().size_full().flex_row().child(anim::entering_from(
                ui::div().id("drawer").w(ui::px(50)).h(ui::px(50)), "drawer-in", orvane::Edge::Left, 20,
                orvane::Motion::DRAWER_IN, app));
        });
        t.redraw();
        // A distance of 20 from the left edge puts the first frame at -20. Halfway through, the
        // curve has covered about 0.955 of it, which leaves the drawer at about -0.9.
        EXPECT_FLOAT_EQ(t.bounds_of("drawer")->origin.x, reduced ? 0 : -20);
        t.advance(125);
        EXPECT_NEAR(t.bounds_of("drawer")->origin.x, reduced ? 0 : -20 * (1 - anim::at(orvane::Curve::OutFluid, 0.5f)),
                    1e-3);
    }
}

TEST_F(AnimTest, AReversibleZoomClosedMidwayTurnsBackFromWhereItIs) {
    bool open = true;
    t.render([&](Window& w, App& app) -> AnyElement {
        return ui::div().size_full().child(anim::reversible_zoom(ui::div().id("menu").h(ui::px(10)), "menu",
                                                                 orvane::ZoomBox{}.sized(100), open,
                                                                 orvane::Motion::POPOVER_IN, orvane::Motion::LIST_OUT,
                                                                 true, w, app));
    });
    t.draw();
    const auto width = [&] { return t.bounds_of("menu")->size.width; };
    // The entrance starts at 0.9 of the 100 px box, and 75 ms is half of its way.
    EXPECT_FLOAT_EQ(width(), 90);
    t.advance(75);
    const float mid = 0.9f + 0.1f * anim::at(orvane::Curve::Smooth, 0.5f);
    EXPECT_NEAR(width(), 100 * mid, 1e-3);
    open = false;
    t.redraw();
    // Closing must not move the menu by itself; the exit begins at the width the entrance had
    // reached.
    EXPECT_NEAR(width(), 100 * mid, 1e-3);
    t.advance(50);
    // The exit heads for a scale of 0.95, not for the 0.9 the entrance began with, and takes 100
    // ms.
    EXPECT_NEAR(width(), 100 * (mid + (0.95f - mid) * anim::at(orvane::Curve::Smooth, 0.5f)), 1e-3);
    t.advance(50);
    EXPECT_NEAR(width(), 95, 1e-3);
}

// ------------------------------------------------------------------------------------------ caret, indicator

TEST_F(AnimTest, TheCaretFadesOutHidesFadesInAndShowsEachSecond) {
    struct Case {
        float t, opacity;
    };
    // Samples one cycle of a second: the opacity has dropped to a half at 0.1, is 0 at 0.3, has
    // climbed back to a half at 0.6, and is full at 0.7 and 0.9.
    for (const Case& c : {Case{0, 1}, Case{0.1f, 0.5f}, Case{0.3f, 0}, Case{0.6f, 0.5f}, Case{0.7f, 1}, Case{0.9f, 1}})
        EXPECT_NEAR(anim::caret_opacity(c.t), c.opacity, 1e-6) << c.t;

    for (bool reduced : {false, true}) {
        reduce(reduced);
        t.render([](Window&, App& app) -> AnyElement {
            return ui::div().size_full().child(
                anim::caret_blink(ui::div().w(ui::px(1)).h(ui::px(16)).bg(ui::rgb(0xffffff)), "caret", app));
        });
        t.redraw();
        t.advance(1100);  // a tenth into the second cycle
        ASSERT_EQ(t.scene().quads().size(), 1u);
        EXPECT_NEAR(t.scene().quads()[0].background.color.a, reduced ? 1 : 0.5f, 1e-3);
    }
}

TEST_F(AnimTest, ABlinkingCaretAsksForAFrameOnlyWhenItsOpacityChangesAndRepaintsOnlyItself) {
    reduce(false);
    t.render([](Window&, App& app) -> AnyElement {
        return ui::div().size_full().p(ui::px(20)).child(
            anim::caret_blink(ui::div().id("bar").w(ui::px(2)).h(ui::px(16)).bg(ui::rgb(0xffffff)), "blink", app));
    });
    t.redraw();
    const auto bar = *t.bounds_of("bar");
    const std::uint64_t first = t.window().frame_count();
    std::vector<float> drawn;
    // 63 steps of 16 ms make 1008 ms, a little more than one blink cycle.
    for (int ms = 0; ms < 1000; ms += 16) {  // a display refreshing sixty times a second
        const std::uint64_t before = t.window().frame_count();
        t.advance(16);
        // A step that drew nothing is passed over, so the list gets one opacity per frame and a
        // repeated value in it would reveal a needless frame.
        if (t.window().frame_count() == before) continue;
        // Fully faded out, it paints nothing at all.
        drawn.push_back(t.scene().quads().empty() ? 0 : t.scene().quads()[0].background.color.a);
        const auto changed = t.window().changed_area();
        ASSERT_TRUE(changed);
        // The repainted area has to cover the bar on both sides and yet stay less than 4 px larger
        // than it, or the blink would repaint its surroundings.
        EXPECT_LE(changed->left(), bar.left());
        EXPECT_GE(changed->right(), bar.right());
        EXPECT_LT(changed->size.width, bar.size.width + 4);
        EXPECT_LT(changed->size.height, bar.size.height + 4);
    }
    // Four steps of a quarter down from 1 to 0 and four back up to 1 make 8 frames, against 63 if
    // every refresh drew one.
    EXPECT_EQ(t.window().frame_count() - first, 8u);
    EXPECT_EQ(drawn, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(AnimTest, AChevronTurnsAndTurnsBackFromItsPaintedAngle) {
    bool open = false;
    // A value the closed chevron doesn't have, so the check for 0 also shows that the callback
    // ran.
    float angle = -1;
    t.render([&](Window& w, App& app) -> AnyElement {
        return anim::rotating_indicator("chevron", open, [&](float radians) -> AnyElement {
            angle = radians;
            return ui::div();
        }, w, app);
    });
    t.draw();
    EXPECT_EQ(angle, 0);
    open = true;
    t.redraw();
    t.advance(100);
    const float pi = std::numbers::pi_v<float>;
    // Open is a half turn, pi radians, and 100 ms is half of the way there. Closing then covers
    // the same share of the angle reached, not of pi.
    const float half = pi * anim::default_transition_ease(0.5f);
    EXPECT_NEAR(angle, half, 1e-4);
    open = false;
    t.redraw();
    t.advance(100);
    EXPECT_NEAR(angle, half * (1 - anim::default_transition_ease(0.5f)), 1e-4);
    reduce(true);
    open = true;
    t.draw();
    t.redraw();
    EXPECT_FLOAT_EQ(angle, pi);
}

TEST_F(AnimTest, TheInstantPressScalesOnlyWhileHeldAndAFittedSlotKeepsItsRestingWidth) {
    for (bool reduced : {false, true}) {
        reduce(reduced);
        t.render([](Window& w, App& app) -> AnyElement {
            // The skin rests at 60 px of content plus 10 on each side, 80 px. Held at a scale of
            // 0.9 it becomes 72 by 32.4, while the slot around it keeps the 80.
            const anim::PressBox box{.height = 36, .radius = 8, .shrink_x = true, .scale = 0.9f};
            ui::Div skin = ui::div().id("chip").h(ui::px(36)).px(ui::px(10)).child(ui::div().w(ui::px(60)).h(ui::px(10)));
            return ui::div().size_full().flex_row().items_start().child(anim::pressed(std::move(skin), box, w, app));
        });
        t.redraw();
        // Under reduced motion the skin comes back unchanged, with no slot around it.
        const ui::ElementId fit = orvane::element_id::scoped("chip", "content-fit");
        EXPECT_EQ(t.bounds_of(fit).has_value(), !reduced);
        t.mouse_down({40, 18});
        if (!reduced) {
            EXPECT_FLOAT_EQ(t.bounds_of(fit)->size.width, 80);
        }
        // Measured with no time advanced after the press: this variant has no ramp in either
        // setting.
        EXPECT_NEAR(t.bounds_of("chip")->size.width, reduced ? 80 : 72, 1e-3);
        EXPECT_NEAR(t.bounds_of("chip")->size.height, reduced ? 36 : 32.4f, 1e-3);
        t.mouse_up({40, 18});
        EXPECT_FLOAT_EQ(t.bounds_of("chip")->size.width, 80);
    }
}

// ------------------------------------------------------------------------------------------ field chrome

struct AnimChrome : AnimTest {
    // Inputs that the render callback reads on each frame, so a test sets them and redraws.
    bool focused = false;
    bool escape = false;
    std::optional<anim::ChromeRamp> last;
    // Copied from the ramp on each render, so this and the overlay flag describe the latest frame.
    bool paints_ring = false;
    bool has_overlay = false;
    const ui::Hsla border = ui::rgb(0x808080);

    AnimChrome() {
        t.render([this](Window& w, App& app) -> AnyElement {
            // The two looks the field moves between: at rest a border of 1 and no ring, when
            // focused no border and a ring.
            const anim::FieldChrome plain{IDLE, border, 1, std::nullopt};
            const anim::FieldChrome ringed{IDLE, border, 0, anim::focus_ring_endpoint(app)};
            // A focused field has no hovered look, so a pointer resting on it doesn't tint the
            // fill.
            const std::optional<anim::FieldChrome> hovered =
                focused ? std::nullopt : std::optional(anim::FieldChrome{HOVER, border, 1, std::nullopt});
            ui::Div group = ui::div().id("grp").w(ui::px(100)).h(ui::px(36)).bg(IDLE).border(1).border_color(border);
            anim::ChromeRamp ramp = anim::field_chrome_ramp(std::move(group), "grp", focused ? ringed : plain, hovered,
                                                            {}, 8, escape, w, app);
            paints_ring = ramp.paints_ring;
            has_overlay = ramp.ring_overlay.has_value();
            return ui::div().size_full().child(std::move(ramp.group));
        });
        t.draw();
    }
    ui::Bounds group() { return *t.bounds_of("grp"); }
    // The first shadow is wider than the group by its reach on both sides, so half the difference
    // is the reach on one side. With no shadow painted the ring counts as 0.
    float ring_spread() {
        const auto& shadows = t.scene().shadows();
        return shadows.empty() ? 0 : (shadows.front().bounds.size.width - group().size.width) / 2;
    }
};

TEST_F(AnimChrome, AFreshFieldKeepsItsOwnChromeUntilAnEndpointChanges) {
    t.redraw();
    EXPECT_FALSE(paints_ring);
    EXPECT_FALSE(has_overlay);
    // The only quad is the group's own, so no fill is layered over a field that hasn't changed.
    EXPECT_EQ(t.scene().quads().size(), 1u);
}

TEST_F(AnimChrome, HoverEasesTheFillAndFocusGrowsTheRingThenBlurFadesIt) {
    t.mouse_move({50, 18});
    // 75 ms is half of the field's fade, and the next step completes it.
    t.advance(75);
    expect_colour(colour_at(t.scene(), group()), orvane::mix_oklab(IDLE, HOVER, anim::at(orvane::Curve::Smooth, 0.5f)));
    t.advance(75);
    expect_colour(colour_at(t.scene(), group()), HOVER);

    // Focus: no hovered endpoint any more, the fill eases back and the ring grows to 2 px plus the gap.
    focused = true;
    t.redraw();
    EXPECT_TRUE(paints_ring);
    const float full = 2 + orvane::ActiveTheme::layout(app).focus_ring_gap;
    t.advance(75);
    // The ring follows the ease-out curve, while the fill above was checked against the smooth
    // one, though both take 150 ms.
    EXPECT_NEAR(ring_spread(), full * anim::ease_out(0.5f), 1e-3);
    t.advance(75);
    EXPECT_NEAR(ring_spread(), full, 1e-3);
    EXPECT_EQ(t.scene().shadows().size(), 2u);  // the ring and its gap band
    // The pointer hasn't left the field; the fill is idle again because focus took the hovered
    // look away.
    expect_colour(colour_at(t.scene(), group()), IDLE);

    focused = false;
    t.redraw();
    t.advance(150);
    EXPECT_NEAR(ring_spread(), 0, 1e-3);
}

TEST_F(AnimChrome, AnEscapingRingIsHandedBackAsAnOverlay) {
    escape = true;
    focused = true;
    t.redraw();
    // The fixture draws the returned group but not the overlay, so this case is read from the
    // flags and not from the scene.
    EXPECT_TRUE(paints_ring);
    EXPECT_TRUE(has_overlay);
}

TEST_F(AnimChrome, ReducedMotionAppliesEveryChangeAtOnce) {
    reduce(true);
    t.mouse_move({50, 18});
    expect_colour(colour_at(t.scene(), group()), HOVER);
    focused = true;
    t.redraw();
    // No time is advanced after either change, so the fill and the ring must both be at their end
    // values in the next frame.
    EXPECT_NEAR(ring_spread(), 2 + orvane::ActiveTheme::layout(app).focus_ring_gap, 1e-3);
}

// ------------------------------------------------------------------------------------------ panels

namespace motion_panels {

// Its lightness of exactly 1 is how the body's quad is recognised when the opacity is read.
const ui::Hsla WHITE = ui::rgb(0xffffff);

struct AnimPanel : AnimTest {
    bool open = false;
    float body_height = 30;
    bool present = false;
    // Both motions are read on each render. A test that needs other lengths sets them before the
    // first frame.
    orvane::Motion height_motion{200, 1, orvane::Curve::OutQuad};
    orvane::Motion opacity_motion{200, 1, orvane::Curve::OutQuad};

    // Called by each test rather than by a constructor, so that the open flag and the motions can
    // be set before the first frame.
    void start() {
        t.render([this](Window& w, App& app) -> AnyElement {
            auto result = anim::collapsible_panel_with_motions(
                "acc", open, ui::div().id("panel"), ui::div().id("body").h(ui::px(body_height)).bg(WHITE),
                height_motion, opacity_motion, w, app);
            // An empty result means that the panel isn't in the tree at all, which is how the end
            // of an exit shows.
            present = result.has_value();
            ui::Div root = ui::div().size_full().flex_col();
            if (result) root.child(std::move(*result));
            return std::move(root).child(ui::div().id("below").h(ui::px(5)));
        });
        t.draw();
    }
    void set_open(bool o) {
        open = o;
        t.redraw();
    }
    // Needs the panel in the tree, since the bounds are dereferenced unchecked; call it only while
    // the panel is present.
    float height() { return t.bounds_of("panel")->size.height; }
    // Gives 0 both for a body painted fully transparent and for one that isn't painted.
    float opacity() {
        for (const ui::Quad& q : t.scene().quads())
            if (q.background.color.l == 1) return q.background.color.a;
        return 0;
    }
};

TEST_F(AnimPanel, ClosedFromTheStartShowsNothingAndMeasuresNothing) {
    start();
    t.redraw();
    EXPECT_FALSE(present);
    // A panel that has never been open doesn't lay out its body, not even to learn its height.
    EXPECT_FALSE(t.bounds_of("body"));
}

TEST_F(AnimPanel, OpenFromTheStartIsClippedAtItsMeasuredHeightWithoutMotion) {
    open = true;
    const auto before = t.window().frame_count();
    start();
    EXPECT_TRUE(present);
    EXPECT_FLOAT_EQ(height(), 30);
    EXPECT_FLOAT_EQ(opacity(), 1);
    const auto frames = t.window().frame_count();
    EXPECT_EQ(frames - before, 1u) << "the measure only confirms the natural height the first frame drew";
    t.advance(100);
    // Nothing is animating, so passing time alone must not draw a frame.
    EXPECT_EQ(t.window().frame_count(), frames);
}

TEST_F(AnimPanel, OpensFromZeroChangesHeightWhileOpenThenClosesThroughItsExit) {
    start();
    set_open(true);  // one measuring frame, then the motion starts at 0
    EXPECT_FLOAT_EQ(height(), 0);
    EXPECT_FLOAT_EQ(opacity(), 0);
    t.advance(100);
    // About 0.77 at half of the 200 ms, so the panel is some 23 of its 30 px high and the opacity
    // has the same share.
    const float e = anim::at(orvane::Curve::OutQuad, 0.5f);
    EXPECT_NEAR(height(), 30 * e, 1e-3);
    EXPECT_NEAR(opacity(), e, 1e-3);
    t.advance(100);
    EXPECT_FLOAT_EQ(height(), 30);
    EXPECT_FLOAT_EQ(opacity(), 1);

    // The body grows: the height follows, the settled opacity holds at 1 rather than replaying.
    body_height = 50;
    t.redraw();
    EXPECT_FLOAT_EQ(height(), 30);
    EXPECT_FLOAT_EQ(opacity(), 1);
    t.advance(100);
    // The height moves from 30 to 50 with the same curve, to about 45.4 at this point.
    EXPECT_NEAR(height(), 30 + 20 * e, 1e-3);
    EXPECT_FLOAT_EQ(opacity(), 1);
    t.advance(100);
    EXPECT_FLOAT_EQ(height(), 50);

    set_open(false);
    // Closing keeps the panel in the tree until its exit has run; it goes only at 200 ms, when the
    // height has reached 0.
    EXPECT_TRUE(present);
    t.advance(100);
    EXPECT_TRUE(present);
    EXPECT_NEAR(height(), 50 * (1 - e), 1e-3);
    t.advance(100);
    EXPECT_FALSE(present);
    EXPECT_FALSE(t.bounds_of("panel"));
}

TEST_F(AnimPanel, ReopeningDuringTheExitTurnsBackAndTheOldTimerChangesNothing) {
    open = true;
    start();
    set_open(false);
    t.advance(100);
    const float mid = height();
    set_open(true);
    EXPECT_FLOAT_EQ(height(), mid);
    // 250 ms have passed since the close, so the timer of the 200 ms exit has run out. It must not
    // remove a panel that has been opened again.
    t.advance(150);
    EXPECT_TRUE(present);
    t.advance(100);
    EXPECT_TRUE(present);
    EXPECT_FLOAT_EQ(height(), 30);
}

TEST_F(AnimPanel, CloseReopenCloseDisappearsOneExitAfterTheSecondClose) {
    open = true;
    start();
    // The closes come at 0 and 100 ms. The first exit would end at 200 and the second at 300, so
    // the panel is still there at 250 and gone at 300.
    set_open(false);
    t.advance(50);
    set_open(true);
    t.advance(50);
    set_open(false);
    t.advance(150);  // past the first close's exit, inside the second's
    EXPECT_TRUE(present);
    t.advance(50);
    EXPECT_FALSE(present);
}

TEST_F(AnimPanel, TracksOfDifferentLengthsShareOneClock) {
    height_motion = {350, 1, orvane::Curve::Linear};
    opacity_motion = {150, 1, orvane::Curve::Linear};
    start();
    set_open(true);
    t.advance(150);
    // The shorter track is done at 150 ms and holds its end value while the height, at 150 of 350
    // ms, has reached about 12.9 px. The panel is finished when the longer track is.
    EXPECT_FLOAT_EQ(opacity(), 1);
    EXPECT_NEAR(height(), 30 * 150.0f / 350, 1e-3);
    t.advance(200);
    EXPECT_FLOAT_EQ(height(), 30);
}

TEST_F(AnimPanel, ReducedMotionOpensAfterMeasuringAndClosesAtOnce) {
    reduce(true);
    start();
    set_open(true);
    // No time is advanced: the one call has to measure the body and show it at full height.
    EXPECT_FLOAT_EQ(height(), 30);
    set_open(false);
    EXPECT_FALSE(present);
}

// The field error row: a message arrives, is shown, and goes away with the panel's exit.
TEST_F(AnimTest, TheFieldErrorRowShowsAndHidesItsMessage) {
    std::optional<ui::SharedString> message;
    bool present = false;
    t.render([&](Window& w, App& app) -> AnyElement {
        auto row = anim::field_error_panel("email", message, w, app);
        present = row.has_value();
        ui::Div root = ui::div().size_full().flex_col();
        if (row) root.child(std::move(*row));
        return root;
    });
    t.draw();
    EXPECT_FALSE(present);
    const ui::ElementId panel = orvane::element_id::scoped("email", "field-error-panel");

    message = ui::SharedString("Enter an email address");
    t.redraw();
    EXPECT_TRUE(present);
    // The row enters the tree with no height, so the content below isn't pushed down in one jump.
    EXPECT_FLOAT_EQ(t.bounds_of(panel)->size.height, 0);
    t.advance(350);
    EXPECT_FLOAT_EQ(t.bounds_of(panel)->size.height, 16);

    message.reset();
    t.redraw();
    // 200 of the 350 ms the exit takes; the 150 ms that follow complete it and remove the row.
    t.advance(200);
    EXPECT_TRUE(present);  // still showing the last message while it closes
    EXPECT_GT(t.bounds_of(panel)->size.height, 0);
    t.advance(150);
    EXPECT_FALSE(present);
}

}  // namespace motion_panels

}  // namespace
