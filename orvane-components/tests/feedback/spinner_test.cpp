/*
 * Renders a spinner in a 200 by 200 test window and reads back the painted scene, the layout
 * bounds and the accessibility tree. Two plain tests cover the size steps and the progress
 * fraction without a window; the others use the fixture, where show renders a builder, t.advance
 * moves the test clock and the helpers fetch the painted glyph and the root box. Animation is
 * checked as an angle: the elapsed part of the duration times a full turn of 2 * PI. Results are
 * fetched again after the clock moves, because the scene changes with each new frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <string_view>
#include <vector>

#include "orvane/components/icons.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Color;
using orvane::Size;
using orvane::Spinner;
using orvane::SpinnerSize;
using ui::px;

constexpr float PI = std::numbers::pi_v<float>;

struct SpinnerTest : orvane_test::ComponentTest {
    SpinnerTest() : ComponentTest({.window = {200, 200}}) {}

    // Expects exactly one sprite, and hands back an empty static one when there is none, so a
    // missing glyph shows up as failed comparisons and not as a read past the end. The check has
    // to be a non-fatal EXPECT, since ASSERT cannot be used in a function that returns a value.
    const ui::MonochromeSprite& sprite() {
        static const ui::MonochromeSprite none{};
        const auto& sprites = t.scene().monochrome_sprites();
        EXPECT_EQ(sprites.size(), 1u);
        return sprites.empty() ? none : sprites.front();
    }
    // An unknown id gives zero bounds, which then fail the size comparison in the test instead of
    // dereferencing an empty optional.
    ui::Bounds root() { return t.bounds_of("spin").value_or(ui::Bounds{}); }
};

TEST(SpinnerSizeTest, StepsHaveTheirDiametersAndLabels) {
    // This local hides the ui::px function inside the test; s.px() is a member call and is not
    // affected.
    std::vector<float> px;
    std::vector<std::string_view> labels;
    for (SpinnerSize s : SpinnerSize::ALL) px.push_back(s.px()), labels.push_back(s.label());
    EXPECT_EQ(px, (std::vector<float>{16, 24, 32, 40}));
    EXPECT_EQ(labels, (std::vector<std::string_view>{"Sm", "Md", "Lg", "Xl"}));
    EXPECT_EQ(SpinnerSize(Size(Size::Sm)), SpinnerSize::Sm);
    EXPECT_EQ(SpinnerSize(Size(Size::Md)), SpinnerSize::Md);
    EXPECT_EQ(SpinnerSize(Size(Size::Lg)), SpinnerSize::Lg);
}

TEST(SpinFraction, ClampsFiniteProgressAndIgnoresTheRest) {
    // Infinity must give 0, not 1, so clamping alone is not enough: 1.5 clamps to 1, while an
    // infinite or NaN delta counts as no progress.
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float delta, fraction;
    } cases[] = {{0, 0},    {0.25f, 0.25f}, {1, 1},    {-0.5f, 0},
                 {1.5f, 1}, {inf, 0},       {-inf, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(orvane::spin_fraction(c.delta), c.fraction) << c.delta;
}

TEST_F(SpinnerTest, SizesGiveTheBoxAndAnExplicitDiameterWins) {
    const struct {
        std::function<Spinner(Spinner)> configure;
        // The last two rows set both a step and a diameter, in opposite orders. size_px(20)
        // followed by Xl stays 20, and Sm followed by size_px(50) gives 50, so the explicit
        // diameter wins whatever the call order.
        float diameter;
    } cases[] = {
        {[](Spinner s) { return s; }, 24},
        {[](Spinner s) { return std::move(s).size(Size::Lg); }, 32},
        {[](Spinner s) { return std::move(s).size(SpinnerSize::Xl); }, 40},
        {[](Spinner s) { return std::move(s).size(Size::Sm); }, 16},
        {[](Spinner s) { return std::move(s).size_px(20).size(SpinnerSize::Xl); }, 20},
        {[](Spinner s) { return std::move(s).size(SpinnerSize::Sm).size_px(50); }, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        show([&] { return c.configure(Spinner("spin")); });
        EXPECT_EQ(root().size, (ui::Size{c.diameter, c.diameter}));
        // The default glyph fills the whole box, so its sprite starts at the origin and has the
        // same diameter as the root.
        EXPECT_EQ(sprite().bounds, (ui::Bounds{{0, 0}, {c.diameter, c.diameter}}));
    }
}

TEST_F(SpinnerTest, TheColourComesFromTheRoleOrTheSurroundingText) {
    const ui::Hsla text = ui::rgb(0x336699);
    // Between color and current_color the later call wins: Success followed by current_color
    // paints the text colour, and current_color followed by Warning paints the warning colour.
    // With neither call the accent is used.
    const struct {
        std::function<Spinner(Spinner)> configure;
        ui::Hsla colour;
    } cases[] = {
        {[](Spinner s) { return s; }, colors().accent.color},
        {[](Spinner s) { return std::move(s).color(Color::Default); }, colors().muted},
        {[](Spinner s) { return std::move(s).color(Color::Danger); }, colors().danger.color},
        {[&](Spinner s) { return std::move(s).color(Color::Success).current_color(text); }, text},
        {[&](Spinner s) { return std::move(s).current_color(text).color(Color::Warning); },
         colors().warning.color},
    };
    // Color::Default maps to the muted colour. If the theme gave both roles the same value, that
    // row could not tell them apart, so the difference is checked first.
    EXPECT_NE(colors().muted, colors().default_.color);
    for (const auto& c : cases) {
        show([&] { return c.configure(Spinner("spin")); });
        EXPECT_EQ(sprite().color, c.colour);
    }
}

TEST_F(SpinnerTest, TurnsClockwiseOnTheClockAndStandsStillUnderReducedMotion) {
    auto spinner = [] { return Spinner("spin").duration_ms(1000); };
    show(spinner);
    EXPECT_FLOAT_EQ(sprite().rotation, 0);
    t.advance(250);
    // 250 of 1000 ms is a quarter of a turn, so PI / 2. The next step brings the total to 750 ms
    // and 3 * PI / 2, and the last to 1250 ms, which wraps to a quarter again.
    EXPECT_NEAR(sprite().rotation, PI / 2, 1e-3);
    t.advance(500);
    EXPECT_NEAR(sprite().rotation, 3 * PI / 2, 1e-3);
    t.advance(500);  // a new turn
    EXPECT_NEAR(sprite().rotation, PI / 2, 1e-3);

    // Taken while the glyph is turning, to show later that stopping the rotation does not shift
    // the layout.
    const ui::Bounds moving = root();
    orvane::set_reduce_motion(true, app);
    t.advance(16);  // the frame the running animation had asked for
    // The count is read only after the pending frame has been spent; read earlier, that one frame
    // would make the comparison below fail.
    const std::uint64_t frames = t.window().frame_count();
    t.advance(300);
    EXPECT_FLOAT_EQ(sprite().rotation, 0);
    EXPECT_EQ(root(), moving);
    EXPECT_EQ(t.window().frame_count(), frames);  // nothing runs
    const ui::AccessNode* node = t.access_node("spin");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->props.role, ui::Role::Status);
}

TEST_F(SpinnerTest, AZeroDurationIsOneMillisecond) {
    show([] { return Spinner("spin").duration_ms(0); });
    // Half a millisecond is half a turn if the zero duration is raised to 1 ms, which also keeps
    // the progress from being a division by zero.
    t.advance(0.5);
    EXPECT_NEAR(sprite().rotation, PI, 1e-3);
}

TEST_F(SpinnerTest, TheRootIsOneStatusNodeNamedLoading) {
    show([] { return Spinner("spin").size(Size::Lg); });
    const ui::AccessibilityTree& tree = t.accessibility_tree();
    ASSERT_EQ(tree.size(), 1u);  // the glyph has no node of its own
    const ui::AccessNode* node = t.access_node("spin");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->props.role, ui::Role::Status);
    EXPECT_EQ(node->props.name, ui::SharedString("Loading"));
    EXPECT_EQ(node->bounds.size, (ui::Size{32, 32}));
}

TEST_F(SpinnerTest, ACallerSvgGlyphTakesTheColourAndTurns) {
    show([] {
        return Spinner("spin")
            .size(SpinnerSize::Lg)
            .color(Color::Success)
            .duration_ms(1000)
            .glyph(ui::svg().path(orvane::icons::LOADER_2).size(px(20)));
    });
    EXPECT_EQ(root().size, (ui::Size{32, 32}));
    // The 20 px glyph in a 32 px box leaves 12 px, 6 on each side.
    EXPECT_EQ(sprite().bounds, (ui::Bounds{{6, 6}, {20, 20}}));  // centred in the box
    EXPECT_EQ(sprite().color, colors().success.color);
    t.advance(500);
    EXPECT_NEAR(sprite().rotation, PI, 1e-3);
    EXPECT_EQ(t.accessibility_tree().size(), 1u);
}

TEST_F(SpinnerTest, AnyOtherGlyphKeepsItsPlaceAndColourButStandsStill) {
    show([] {
        return Spinner("spin")
            .color(Color::Danger)
            .glyph(ui::div().id("dots").size(px(10)).child(ui::Text(ui::SharedString("…"))));
    });
    const ui::Bounds dots = t.bounds_of("dots").value_or(ui::Bounds{});
    // The default box is 24 px wide, so a 10 px glyph sits (24 - 10) / 2 = 7 px in.
    EXPECT_EQ(dots, (ui::Bounds{{7, 7}, {10, 10}}));
    // A fatal check, because the next line indexes the first sprite. Here the sprites come from
    // the text inside the caller's div.
    ASSERT_FALSE(t.scene().monochrome_sprites().empty());
    EXPECT_EQ(t.scene().monochrome_sprites()[0].color, colors().danger.color);  // inherited text colour
    const std::uint64_t ticks = t.window().tick_count();
    t.advance(300);
    EXPECT_GT(t.window().tick_count(), ticks);  // the rotation's clock runs on
    for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites()) EXPECT_FLOAT_EQ(s.rotation, 0);
    EXPECT_EQ(t.bounds_of("dots"), dots);
}

TEST_F(SpinnerTest, SxStylesTheGlyphBox) {
    show([] { return Spinner("spin").sx([](ui::Div d) { return std::move(d).mt(px(5)); }); });
    // The top margin belongs to the glyph box, inside the root: the glyph moves down by 5 and the
    // root grows to 24 + 5 = 29 high, with its width unchanged.
    EXPECT_EQ(sprite().bounds.origin.y, 5);
    EXPECT_EQ(root().size, (ui::Size{24, 29}));
}

}  // namespace
