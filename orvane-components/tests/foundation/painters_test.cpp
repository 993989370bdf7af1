/*
 * Checks the geometry of the painters as plain numbers first, then what their canvases really
 * paint. The first tests call the functions that compute the glow, check mark, arc and thumb, and
 * compare points and sizes worked out by hand. The canvas tests render through a test window and
 * read the paths or quads back from its scene, so they also cover scaling, paint order and the
 * link to a scroll handle. Degenerate input, such as zero progress, an empty canvas or a value
 * that is not a number, is expected to draw nothing or to fall back to the start.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "orvane/components/painters.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;

TEST(FocusGlow, WritesTheMaskDocumentAndCacheKey) {
    EXPECT_TRUE(util::focus_glow({0, 20}, 5, 8).svg.empty());
    // An inset of 5 on each side of a 10 by 10 canvas leaves nothing inside, so the radius of 8
    // comes down to 0.
    EXPECT_NE(util::focus_glow({10, 10}, 5, 8).cache_key.find("/r0.0"), std::string::npos);

    const auto glow = util::focus_glow({100, 40}, 5, 8);
    // The inset of 5 leaves a hole of 100 - 10 = 90 by 40 - 10 = 30. The mask is white outside
    // that hole and black within it, so only the part of the blurred ring that falls outside is
    // visible. The ring itself lies 0.25 further out than the hole: 4.75, 90.50 and radius 8.25.
    EXPECT_EQ(glow.svg,
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100.00\" height=\"40.00\" viewBox=\"0 0 100.00 40.00\">"
              "<defs><filter id=\"b\" x=\"-50%\" y=\"-50%\" width=\"200%\" height=\"200%\">"
              "<feGaussianBlur stdDeviation=\"0.700\"/></filter>"
              "<mask id=\"m\"><rect width=\"100.00\" height=\"40.00\" fill=\"#fff\"/>"
              "<rect x=\"5.00\" y=\"5.00\" width=\"90.00\" height=\"30.00\" rx=\"8.00\" fill=\"#000\"/></mask></defs>"
              "<g mask=\"url(#m)\"><rect x=\"4.75\" y=\"4.75\" width=\"90.50\" height=\"30.50\" rx=\"8.25\" fill=\"none\" "
              "stroke=\"#000\" stroke-width=\"3.50\" filter=\"url(#b)\"/></g></svg>");
    EXPECT_EQ(glow.cache_key, "orvane://focus-ring/100.0x40.0/r8.0");
}

TEST(FocusGlow, ALongGlowIsRasterisedShortAndDrawnInPiecesThatMeetEdgeToEdge) {
    struct Case {
        ui::Size canvas;
        float scale;
        // In logical pixels; multiplied by scale it gives the texels, so 42 at scale 2 is 84
        // texels.
        ui::Size raster;
        std::size_t pieces;
    };
    for (const Case& c : {
             Case{{70, 40}, 1, {70, 40}, 1},        // a button's ring: whole
             Case{{250, 40}, 1, {250, 40}, 1},      // within 256 device pixels: whole
             Case{{520, 40}, 1, {42, 40}, 3},       // a wide field: ends and a stretched middle
             Case{{520, 40}, 2, {42, 40}, 3},       // at scale 2, in device pixels alike
             Case{{130, 2426}, 1, {130, 42}, 3},    // a text area of 120 lines
             Case{{900, 2426}, 1, {42, 42}, 8},     // long both ways: the empty middle is left out
             Case{{300, 300}, 1, {300, 300}, 1},    // a circle has no straight middle: whole
         }) {
        // A radius of half the side turns the 300 by 300 case into a circle. The width alone
        // selects it, so a new case 300 wide would get this radius too.
        const float radius = c.canvas.width == 300 ? 150 : 8;
        const ui::Size raster = util::focus_glow_raster(c.canvas, 5, radius, c.scale);
        EXPECT_EQ(raster, c.raster) << c.canvas.width << "x" << c.canvas.height;
        const int tw = static_cast<int>(std::lround(raster.width * c.scale));
        const int th = static_cast<int>(std::lround(raster.height * c.scale));
        // Starts away from the origin, so pieces placed without regard to the canvas position
        // would miss the edges checked below.
        const ui::Bounds canvas{{10, 20}, c.canvas};
        const util::GlowPieces plan = util::focus_glow_pieces(canvas, raster, tw, th, c.scale);
        ASSERT_EQ(plan.count, c.pieces) << c.canvas.width << "x" << c.canvas.height;
        float area = 0;
        for (std::size_t i = 0; i < plan.count; ++i) {
            const util::GlowPiece& p = plan.pieces[i];
            area += p.dest.size.width * p.dest.size.height;
            // Every texel taken lies in the raster, and an unstretched piece is one texel a device pixel.
            EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= tw && p.y + p.height <= th);
            // A size of two texels marks the stretched middle of a long side, so the one to one
            // rule is checked for the other sizes.
            if (p.width != 2) {
                EXPECT_NEAR(p.dest.size.width * c.scale, static_cast<float>(p.width), 1e-3f);
            }
            if (p.height != 2) {
                EXPECT_NEAR(p.dest.size.height * c.scale, static_cast<float>(p.height), 1e-3f);
            }
        }
        // The pieces tile the canvas, less the middle left out.
        const ui::Bounds& last = plan.pieces[plan.count - 1].dest;
        // Holds for every plan: the last piece ends at the bottom right corner, even where the
        // middle is left out.
        EXPECT_NEAR(last.right(), canvas.right(), 1e-3f);
        EXPECT_NEAR(last.bottom(), canvas.bottom(), 1e-3f);
        // Three by three pieces less the centre make 8, and their area falls short of the canvas
        // by that centre, so the sum is checked for the other plans.
        if (c.pieces != 8) {
            EXPECT_NEAR(area, c.canvas.width * c.canvas.height, 0.5f);
        }
    }
}

TEST(CheckStroke, DrawsStrokeByStroke) {
    const ui::Bounds box{{0, 0}, {17, 18}};
    // Zero progress and a progress that is not a number both give an empty mark.
    EXPECT_TRUE(util::check_stroke(box, 0).segments.empty());
    EXPECT_TRUE(util::check_stroke(box, std::nanf("")).segments.empty());

    // The whole stroke is 22 long, so 0.3 reveals 6.6. One segment has a disc at each end; passing
    // the elbow adds a segment and a disc, hence 2 and 3 below.
    const auto early = util::check_stroke(box, 0.3f);  // reveal 6.6, before the elbow
    EXPECT_EQ(early.segments.size(), 1u);
    EXPECT_EQ(early.discs.size(), 2u);
    const auto middle = util::check_stroke(box, 0.5f);  // reveal 11, past the elbow
    EXPECT_EQ(middle.segments.size(), 2u);
    EXPECT_EQ(middle.discs.size(), 3u);
    const auto done = util::check_stroke(box, 1.0f);
    EXPECT_NEAR(done.discs.back().x, 15, 1e-4);
    EXPECT_NEAR(done.discs.back().y, 4, 1e-4);
    EXPECT_FLOAT_EQ(done.width, 2.5f);
    // Half the stroke width, so the discs round off the ends and the elbow without bulging.
    EXPECT_FLOAT_EQ(done.disc_radius, 1.25f);

    // A tall canvas keeps scale 1 and centres the mark vertically.
    const auto tall = util::check_stroke({{0, 0}, {17, 36}}, 1.0f);
    // The spare height is 36 - 18 = 18, and half of it goes above the mark: an offset of 9 plus
    // the start's own y of 9.
    EXPECT_FLOAT_EQ(tall.discs.front().y, 9 + 9);
    EXPECT_FLOAT_EQ(tall.width, 2.5f);
}

TEST(ProgressArc, StepsAndCaps) {
    const ui::Bounds ring{{0, 0}, {36, 36}};
    // A stroke of 4 in a ring 36 wide puts the centre line at radius 18 - 2 = 16. The arc
    // therefore starts at y 18 - 16 = 2, and a quarter turn ends at x 18 + 16 = 34.
    const auto quarter = util::progress_arc(ring, 0.25f, 0, 4);
    EXPECT_EQ(quarter.points.size(), 33u);  // ceil((pi/2) / 0.05) = 32 steps
    EXPECT_NEAR(quarter.start_cap.x, 18, 1e-4);
    EXPECT_NEAR(quarter.start_cap.y, 2, 1e-4);  // twelve o'clock
    EXPECT_NEAR(quarter.end_cap.x, 34, 1e-4);  // three o'clock: clockwise on screen
    EXPECT_NEAR(quarter.end_cap.y, 18, 1e-4);
    // So small an arc would round up to one step; the result has at least two, hence three points.
    EXPECT_EQ(util::progress_arc(ring, 0.0001f, 0, 4).points.size(), 3u);
    EXPECT_TRUE(util::progress_arc(ring, 0, 0, 4).points.empty());
}

TEST(ScrollbarThumb, SizeAndPlaceFollowTheScroll) {
    const ui::Bounds track{{0, 0}, {8, 300}};
    using util::ScrollAxis;
    // A view of 300 on content of 400 gives 300 * 300 / 400 = 225, which leaves 75 for the thumb
    // to travel.
    EXPECT_FLOAT_EQ(util::scrollbar_thumb(track, ScrollAxis::Vertical, 0, 100, 0)->size.height, 225);
    // In proportion the thumb would be 300 * 300 / 30000 = 3 long, so the minimum of 24 applies.
    EXPECT_FLOAT_EQ(util::scrollbar_thumb(track, ScrollAxis::Vertical, 0, 300 * 99, 0)->size.height, 24);
    EXPECT_FLOAT_EQ(util::scrollbar_thumb(track, ScrollAxis::Vertical, -500, 100, 0)->origin.y, 75);  // overscroll
    // Offsets go negative as the content scrolls, so a positive one is overscroll at the start and
    // is held to 0.
    EXPECT_FLOAT_EQ(util::scrollbar_thumb(track, ScrollAxis::Vertical, 40, 100, 0)->origin.y, 0);
    EXPECT_FLOAT_EQ(util::scrollbar_thumb(track, ScrollAxis::Vertical, std::nanf(""), 100, 0)->origin.y, 0);
    // A range of half a pixel counts as nothing to scroll.
    EXPECT_EQ(util::scrollbar_thumb(track, ScrollAxis::Vertical, 0, 0.5f, 0), std::nullopt);
    // The horizontal axis takes the track's width as its length, and half a pixel is too short for
    // a thumb.
    EXPECT_EQ(util::scrollbar_thumb({{0, 0}, {0.5f, 8}}, ScrollAxis::Horizontal, 0, 100, 0), std::nullopt);
    // Halfway through the range the thumb has moved 75 / 2 = 37.5. The inset comes off afterwards
    // on all four sides: 8 - 4 = 4 wide and 225 - 4 = 221 high.
    const auto inset = util::scrollbar_thumb(track, ScrollAxis::Vertical, -50, 100, 2);
    EXPECT_FLOAT_EQ(inset->origin.x, 2);
    EXPECT_FLOAT_EQ(inset->origin.y, 37.5f + 2);
    EXPECT_FLOAT_EQ(inset->size.width, 4);
    EXPECT_FLOAT_EQ(inset->size.height, 221);
}

// What the canvases paint: strokes (width > 0) and discs (filled, 16 vertices, closed), in paint order.
struct Painted {
    std::vector<float> strokes;
    std::size_t discs = 0;
};
template <class C>
Painted paint(C canvas, ui::Size size) {
    ui::TestWindow t({100, 100});
    // The render moves the canvas out of this pointer, so the helper draws exactly one frame; a
    // second one would use a moved-from canvas.
    auto shared = std::make_shared<C>(std::move(canvas));
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().child(std::move(*shared).w(ui::px(size.width)).h(ui::px(size.height)));
    });
    t.draw();
    Painted out;
    for (const ui::Path& path : t.scene().paths()) {
        if (path.stroke_width > 0) {
            EXPECT_EQ(out.discs, 0u) << "strokes come before the caps";
            out.strokes.push_back(path.stroke_width);
        } else {
            EXPECT_EQ(path.points.size(), 16u);
            EXPECT_TRUE(path.contours.size() == 1 && path.contours[0].closed);
            ++out.discs;
        }
    }
    return out;
}

TEST(CanvasPainters, CheckMarkStrokesThenCapsAtItsDrawnFraction) {
    const ui::Hsla ink = ui::rgb(0x0000ff);
    struct Case {
        float progress;
        std::size_t strokes, discs;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{0.3f, 1, 2}, Case{0.5f, 2, 3}, Case{1, 2, 3}}) {
        // This size doubles the 17 by 18 box of the geometry test, so the mark is drawn at scale
        // 2.
        const Painted p = paint(util::check_canvas(std::make_shared<float>(c.progress), ink), {34, 36});
        EXPECT_EQ(p.strokes.size(), c.strokes) << c.progress;
        EXPECT_EQ(p.discs, c.discs) << c.progress;
        for (float w : p.strokes) EXPECT_FLOAT_EQ(w, 5.0f);  // 2.5 at scale 2
    }
}

TEST(CanvasPainters, ProgressArcIsOneStrokeWithTwoCapsAndNothingWhenEmpty) {
    const ui::Hsla ink = ui::rgb(0x00ff00);
    auto fraction = std::make_shared<float>(0.25f);
    const Painted arc = paint(util::progress_arc_canvas(fraction, nullptr, 4, ink), {36, 36});
    EXPECT_EQ(arc.strokes, std::vector<float>{4});
    EXPECT_EQ(arc.discs, 2u);
    *fraction = 0;
    // The caps must vanish with the stroke; otherwise an empty arc would leave a dot at twelve
    // o'clock.
    const Painted none = paint(util::progress_arc_canvas(fraction, nullptr, 4, ink), {36, 36});
    EXPECT_TRUE(none.strokes.empty() && none.discs == 0);
}

TEST(CanvasPainters, ScrollbarThumbFollowsItsScrollHandle) {
    ui::TestWindow t({100, 400});
    ui::ScrollHandle scroll;
    const ui::Hsla ink = ui::rgb(0x808080);
    float content = 400;
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        // The content must not shrink, or it would be squeezed into the 300 high view and leave no
        // range. At 400 it leaves 100 to scroll.
        return ui::div()
            .flex_row()
            .child(ui::div().w(ui::px(50)).h(ui::px(300)).overflow_y_scroll().track_scroll(scroll).child(
                ui::div().h(ui::px(content)).flex_shrink_0()))
            .child(util::scrollbar_thumb_canvas(scroll, ink, ui::Corners<float>::all(3), 1, util::ScrollAxis::Vertical)
                       .w(ui::px(8))
                       .h(ui::px(300)));
    });
    t.draw();
    t.redraw();  // the handle knows its range from the first frame on
    // Nothing else here has a background, so the last quad is the thumb. It is looked up anew on
    // each call, because a redraw changes the scene.
    auto thumb = [&] { return t.scene().quads().back(); };
    EXPECT_EQ(thumb().bounds, (ui::Bounds{{51, 1}, {6, 223}}));  // 225 long, inset by 1
    EXPECT_EQ(thumb().background.color, ink);
    EXPECT_FLOAT_EQ(thumb().corner_radii.top_left, 3);
    // Half of the range of 100, so the thumb moves half of its 75.
    scroll.set_offset({0, -50});
    t.redraw();
    EXPECT_FLOAT_EQ(thumb().bounds.origin.y, 37.5f + 1);

    content = 200;  // nothing to scroll: no thumb
    // The first redraw lays out the shorter content and updates the handle; the second paints from
    // the new range.
    t.redraw();
    t.redraw();
    EXPECT_TRUE(t.scene().quads().empty());
}

}  // namespace
