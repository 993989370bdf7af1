// The skeleton: its box, the pulse and the shimmer on the manual clock, and reduced motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/skeleton.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

#include "harness.hpp"

namespace {

using orvane::Skeleton;
using orvane::SkeletonAnimation;

TEST(SkeletonMotion, PulseAndShimmerFollowTheirCycle) {
    // The pulse's easing is symmetric, so each half passes its midpoint at the mean opacity.
    const struct {
        float delta, opacity;
    } pulse[] = {{0, 1}, {0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}};
    for (const auto& c : pulse) EXPECT_NEAR(orvane::skeleton::pulse_opacity(c.delta), c.opacity, 1e-4) << c.delta;
    // The band travels three widths, linearly.
    const struct {
        float delta, left;
    } shimmer[] = {{0, -1}, {1.0f / 3, 0}, {0.5f, 0.5f}, {1, 2}};
    for (const auto& c : shimmer) EXPECT_NEAR(orvane::skeleton::shimmer_left(c.delta), c.left, 1e-5) << c.delta;
}

struct SkeletonTest : orvane_test::ComponentTest {
    SkeletonTest() : ComponentTest({.window = {400, 300}}) {}

    ui::Hsla base() { return orvane::with_alpha(colors().surface_tertiary, 0.7f); }
    // The quads painted in the skeleton's tint (any opacity).
    std::vector<ui::Quad> boxes() {
        std::vector<ui::Quad> out;
        const ui::Hsla b = base();
        for (const ui::Quad& q : fills()) {
            const ui::Hsla c = q.background.color;
            if (q.background.kind == ui::Background::Kind::Solid && c.h == b.h && c.s == b.s && c.l == b.l)
                out.push_back(q);
        }
        return out;
    }
    // The shimmer band's two halves.
    std::vector<ui::Quad> band() {
        std::vector<ui::Quad> out;
        for (const ui::Quad& q : fills())
            if (q.background.kind == ui::Background::Kind::LinearGradient) out.push_back(q);
        return out;
    }
    // Cycle progress where the look of `kind` stands at `at_ms`: the last of the frames its cycle
    // needs (all of them when it needs every refresh).
    float held(SkeletonAnimation kind, double at_ms) {
        const float delta = static_cast<float>(at_ms / orvane::skeleton::CYCLE_MS);
        const int frames = orvane::skeleton::frames_per_cycle(kind, colors());
        return frames == 0 ? delta
                           : std::floor(delta * static_cast<float>(frames)) / static_cast<float>(frames);
    }
    // The most an 8-bit channel differs between the tint and the theme's background or surface.
    float levels_from_surfaces() {
        const ui::Rgba tint = colors().surface_tertiary.to_rgb();
        float most = 0;
        for (const ui::Hsla surface : {colors().background, colors().surface.background}) {
            const ui::Rgba c = surface.to_rgb();
            most = std::max({most, std::abs(tint.r - c.r), std::abs(tint.g - c.g), std::abs(tint.b - c.b)});
        }
        return most * 255;
    }
};

TEST_F(SkeletonTest, HeightIs24UnlessChildrenOrAnExplicitHeightSayOtherwise) {
    show([] {
        return ui::div()
            .flex()
            .flex_col()
            .child(Skeleton().w(100).animation_type(SkeletonAnimation::None))
            .child(Skeleton()
                       .animation_type(SkeletonAnimation::None)
                       .child(ui::div().w(ui::px(60)).h(ui::px(40))))
            .child(Skeleton().w(80).h(10).animation_type(SkeletonAnimation::None).child(ui::div().h(ui::px(40))));
    });
    const auto b = boxes();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].bounds.size, (ui::Size{100, 24}));
    EXPECT_FLOAT_EQ(b[1].bounds.size.height, 40);
    EXPECT_EQ(b[2].bounds.size, (ui::Size{80, 10}));
    EXPECT_FLOAT_EQ(b[0].corner_radii.top_left, 4);  // the hairline radius
    EXPECT_EQ(b[0].background.color, base());
}

TEST_F(SkeletonTest, PulseFadesToHalfAndBackEveryTwoSeconds) {
    show([] { return Skeleton().w(100).animation_type(SkeletonAnimation::Pulse); });
    const struct {
        double at_ms;
        float opacity;
    } steps[] = {{0, 1}, {500, 0.75f}, {1000, 0.5f}, {1500, 0.75f}, {2000, 1}};
    double now = 0;
    for (const auto& s : steps) {
        t.advance(s.at_ms - now);
        now = s.at_ms;
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_NEAR(boxes().front().background.color.a,
                    0.7f * orvane::skeleton::pulse_opacity(held(SkeletonAnimation::Pulse, s.at_ms)), 1e-3)
            << s.at_ms;
        // Held at the cycle's last frame, within the 10 % of a half cycle its frames step by at most.
        EXPECT_NEAR(boxes().front().background.color.a, 0.7f * s.opacity, 0.7f * 0.05f) << s.at_ms;
    }
}

TEST_F(SkeletonTest, TheShimmerSweepsThreeWidthsInsideTheRadiusStrips) {
    show([] { return Skeleton().w(200).h(40).radius(10).animation_type(SkeletonAnimation::Shimmer); });
    const ui::Quad box = boxes().front();
    const float clip_left = box.bounds.origin.x + 10;
    const float clip_width = 200 - 2 * 10;
    // The band's left edge in clip widths; nothing of it shows where it lies wholly outside the clip
    // (at both ends of the cycle, where it stands at -100 % and +200 %).
    const struct {
        double at_ms;
        std::optional<float> left;
    } steps[] = {{0, {}}, {500, -0.25f}, {667, 0}, {833, 0.25f}, {1999, {}}};
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at_ms);
        t.advance(s.at_ms - now);
        now = s.at_ms;
        const auto halves = band();
        if (!s.left) {
            for (const ui::Quad& q : halves) EXPECT_FALSE(q.bounds.intersects(q.clip.bounds));
            continue;
        }
        ASSERT_EQ(halves.size(), 2u);
        const float shown = orvane::skeleton::shimmer_left(held(SkeletonAnimation::Shimmer, s.at_ms));
        EXPECT_NEAR(halves.front().bounds.origin.x, clip_left + shown * clip_width, 0.5f);
        EXPECT_NEAR(shown, *s.left, 0.1f);  // a frame steps by a few hundredths of the sweep
        for (const ui::Quad& q : halves) {
            EXPECT_GE(q.clip.bounds.origin.x, clip_left - 1e-3);
            EXPECT_LE(q.clip.bounds.origin.x + q.clip.bounds.size.width, clip_left + clip_width + 1e-3);
        }
    }
    t.advance(1000);
    // The sheen is the tertiary surface at full strength, fading to the same colour clear.
    const auto halves = band();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(halves[0].background.color2, colors().surface_tertiary);
    EXPECT_EQ(halves[0].background.color, orvane::with_alpha(colors().surface_tertiary, 0));
}

// A cycle draws a frame each time a pixel of its look moves by an 8-bit level, not every display
// refresh: the built-in themes' faint sheen and pulse need far fewer, in light and dark alike, and
// the look holds between them.
TEST_F(SkeletonTest, EachKindDrawsAsManyFramesAsItsLookChangesByALevel) {
    constexpr double refresh_ms = 1000.0 / 60;
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        orvane::set_theme(theme, app);
        for (const SkeletonAnimation kind : {SkeletonAnimation::Shimmer, SkeletonAnimation::Pulse}) {
            SCOPED_TRACE(kind.name());
            show([kind] { return Skeleton().w(300).h(40).radius(0).animation_type(kind); });
            const ui::Window& w = t.window();
            // Where the look stands after each update: the band's left edge (none while it lies
            // outside the box), or the box's alpha.
            const auto look = [&]() -> std::optional<float> {
                if (kind == SkeletonAnimation::Pulse) return boxes().front().background.color.a;
                const auto halves = band();
                if (halves.empty()) return std::nullopt;
                return halves.front().bounds.origin.x;
            };
            std::optional<float> last = look();
            float most = 0;
            int updates = 0;
            for (int i = 0; i < 120; ++i) {
                const auto before = w.frame_count() + w.tick_count();
                t.advance(refresh_ms);
                if (w.frame_count() + w.tick_count() == before) continue;
                ++updates;
                const std::optional<float> now = look();
                // The band moving back is the next cycle starting over.
                if (now && last && (kind == SkeletonAnimation::Pulse || *now > *last))
                    most = std::max(most, std::abs(*now - *last));
                last = now;
            }
            EXPECT_LT(updates, 120) << "fewer frames than display refreshes";
            EXPECT_GE(updates, orvane::skeleton::frames_per_cycle(kind, colors()) - 1);
            // A frame's step in levels: the band moves its ramp (clear to sheen over half its 300 px)
            // over the box, where the sheen stands 30 % of the tint's distance from the surface; the
            // pulse moves the box's alpha over the surface.
            const float step = kind == SkeletonAnimation::Shimmer ? most / 150 * 0.3f * levels_from_surfaces()
                                                                  : most * levels_from_surfaces();
            EXPECT_LE(step, 1.05f);
        }
    }
}

TEST_F(SkeletonTest, ACompositeShimmerRunsOneBandOverItsStillChildren) {
    show([] {
        return Skeleton()
            .w(300)
            .animation_type(SkeletonAnimation::Shimmer)
            .child(ui::div()
                       .flex()
                       .flex_row()
                       .gap(ui::px(16))
                       .child(Skeleton().w(80).h(60).animation_type(SkeletonAnimation::None))
                       .child(Skeleton().w(80).h(60).animation_type(SkeletonAnimation::None)));
    });
    t.advance(700);
    EXPECT_EQ(boxes().size(), 3u);  // the parent and both children stay visible
    EXPECT_EQ(band().size(), 2u);   // one band
    // The band paints above the children.
    const auto& order = t.scene().quads();
    std::size_t last_child = 0, first_band = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].background.kind == ui::Background::Kind::LinearGradient) first_band = std::min(first_band, i);
        else if (order[i].bounds.size.width == 80) last_child = i;
    }
    EXPECT_LT(last_child, first_band);
}

TEST_F(SkeletonTest, ReducedMotionShowsAPlainBoxAndAsksForNoFrames) {
    orvane::set_reduce_motion(true, app);
    for (const SkeletonAnimation kind : SkeletonAnimation::ALL) {
        SCOPED_TRACE(kind.name());
        show([kind] { return Skeleton().w(120).animation_type(kind); });
        const auto frames = t.window().frame_count();
        t.advance(1000);
        EXPECT_EQ(t.window().frame_count(), frames);
        EXPECT_TRUE(band().empty());
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes().front().background.color, base());
    }
}

TEST_F(SkeletonTest, SkeletonsWithoutAnIdShareOneClockAndTheThemeChoosesTheKind) {
    show([] {
        return ui::div()
            .flex()
            .flex_col()
            .child(Skeleton().w(100).animation_type(SkeletonAnimation::Pulse))
            .child(Skeleton().w(100).animation_type(SkeletonAnimation::Pulse))
            .child(Skeleton().w(100));
    });
    t.advance(500);
    const auto b = boxes();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_FLOAT_EQ(b[0].background.color.a, b[1].background.color.a);
    EXPECT_EQ(band().size(), 2u);  // the theme's kind: a shimmer
}

}  // namespace
