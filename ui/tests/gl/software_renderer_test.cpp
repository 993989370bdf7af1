// The CPU renderer against the GL renderer: the same pixels where only colours are blended, and
// within two levels per channel where the driver's own sampling and maths take part (textures,
// gradients, curves); and a partial frame that writes only its areas.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gl_fixture.hpp"
#include "render/software.hpp"
#include "ui/render/renderer.hpp"
#include "ui/testing.hpp"

namespace ui {
namespace {

using testing::rounded_quad;
using testing::unclipped;

// Premultiplied 0xAARRGGBB pixels of the framebuffer the offscreen renderer left bound, rows from the top.
std::vector<std::uint32_t> read_bound_framebuffer(int w, int h) {
    using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
    // The lookup needs a current GL context, so this runs right after a draw. If it yields null,
    // the read below is skipped and every pixel comes back as zero.
    const auto read = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    if (read) read(0, 0, w, h, 0x1908 /* GL_RGBA */, 0x1401 /* GL_UNSIGNED_BYTE */, rgba.data());
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // glReadPixels gives the bottom row first, so the row index is flipped: with h = 48,
            // output row 0 comes from row 47 of the buffer.
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4)];
            // Bytes arrive as R, G, B, A and are packed with alpha on top: 10 20 30 ff becomes
            // 0xff102030, the layout the software renderer's buffer is compared in. Nothing is
            // multiplied here, as the framebuffer already holds premultiplied colour.
            out[static_cast<std::size_t>(y * w + x)] = std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 |
                                                       std::uint32_t{p[1]} << 8 | p[2];
        }
    }
    return out;
}

// One glyph tile and one image tile with their atlases. Both renderers sample these same tiles, so
// a difference in the result comes from drawing and not from the source pixels.
struct Fixture {
    Atlas glyphs{AtlasKind::Monochrome, 64};
    Atlas images{AtlasKind::Polychrome, 64};
    AtlasTile glyph, image;
    Fixture() {
        // A coverage ramp with a hard edge inside, like an anti-aliased glyph.
        std::vector<std::uint8_t> g(10 * 14);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 10; ++x) g[static_cast<std::size_t>(y * 10 + x)] = static_cast<std::uint8_t>(x > 6 ? 0 : (x * 37 + y * 11) % 256);
        glyph = *glyphs.insert(10, 14, g, 10);
        std::vector<std::uint8_t> p(12 * 12 * 4);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) {
                std::uint8_t* px = &p[static_cast<std::size_t>((y * 12 + x) * 4)];
                // The top six rows are opaque and the bottom six have alpha 128, so one tile
                // covers both plain copying and blending.
                const std::uint8_t a = static_cast<std::uint8_t>(y < 6 ? 255 : 128);
                // Colour is stored premultiplied, and no channel may exceed alpha. At x = 11 the
                // level is 220: it stays 220 in the opaque rows and becomes 220 * 128 / 255 = 110
                // in the others.
                px[0] = static_cast<std::uint8_t>(x * 20 * a / 255);
                px[1] = static_cast<std::uint8_t>(y * 20 * a / 255);
                px[2] = static_cast<std::uint8_t>(120 * a / 255);
                px[3] = a;
            }
        }
        image = *images.insert(12, 12, p, 48);
    }
    // Hands out pointers to the members, so the fixture must outlive each draw that uses the
    // result.
    SpriteAtlases atlases() const { return {&glyphs, &images}; }
};

// Built on first use and shared by all tests here. Scenes take their tiles from this object and
// the draws take its atlases, so a tile is looked up in the atlas it was inserted into.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Makes a path of one closed contour through all the points. A stroke of 0 leaves it filled; a
// positive one outlines it.
Path polygon(std::vector<Point> points, Hsla color, float stroke) {
    Path p;
    // The count is taken before the points are moved into the path below; afterwards the parameter
    // could no longer be relied on for its size.
    p.contours.push_back({0, static_cast<std::uint32_t>(points.size()), true});
    // The limits start inverted so that the first point replaces all four. For (4, 4), (40, 10),
    // (20, 40) they end as (4, 4) to (40, 40). An empty list would leave them inverted, so callers
    // pass at least one point.
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (const Point& pt : points) {
        l = std::min(l, pt.x);
        t = std::min(t, pt.y);
        r = std::max(r, pt.x);
        b = std::max(b, pt.y);
    }
    p.points = std::move(points);
    p.bounds = Bounds::from_corners({l, t}, {r, b});
    p.clip = unclipped;
    p.color = color;
    p.stroke_width = stroke;
    return p;
}

// The name only labels failures. The builder receives an empty scene and runs once per case; that
// scene is then drawn at each scale and clear colour.
struct Case {
    const char* name;
    std::function<void(Scene&)> build;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"solid quads", [](Scene& s) {
             s.push(rounded_quad({{3, 4}, {30, 20}}, Background::solid(rgb(0x2563eb))));
             // Spans 20.3 to 45.7 across and 10.6 to 27.8 down, so all four edges cut through
             // pixels at both scales, and its half alpha blends over the quad before it.
             s.push(rounded_quad({{20.3f, 10.6f}, {25.4f, 17.2f}}, Background::solid(rgba(0xdc262680))));
             s.push(rounded_quad({{5, 30}, {0.4f, 10}}, Background::solid(rgb(0x111111))));  // thinner than a pixel
         }},
        {"gradients and dots", [](Scene& s) {
             s.push(rounded_quad({{2, 2}, {40, 20}}, Background::linear_gradient(45, rgb(0xff6a00), 0.2f, rgba(0x7b2ff780), 0.8f), 6));
             // Both stops sit at 0.5, so the ramp between them has no width. The renderers must
             // agree on the hard change from one colour to the other.
             s.push(rounded_quad({{44, 2}, {18, 40}}, Background::linear_gradient(180, rgb(0x00ff00), 0.5f, rgb(0x0000ff), 0.5f)));
             s.push(rounded_quad({{2.5f, 24}, {40, 22}}, Background::dots(rgba(0x000000a0), 6, 2.5f)));
         }},
        {"borders and corners", [](Scene& s) {
             Quad a = rounded_quad({{3, 3}, {30, 24}}, Background::solid(rgb(0xf3f4f6)), 8);
             a.border_color = rgb(0x1d4ed8);
             // Four different widths, so that two sides swapped by either renderer would show.
             a.border_widths = {1, 3, 2, 4};
             s.push(a);
             // With a transparent fill only the border ring is left, and the background must show
             // through the middle untouched.
             Quad band = rounded_quad({{36, 3}, {20, 18}}, Background::solid(transparent_black()));
             band.border_color = rgba(0x10b981c0);
             band.border_widths = Edges<float>::all(2);
             s.push(band);
             Quad loose = rounded_quad({{36.5f, 24.25f}, {22, 20}}, Background::solid(rgba(0xfde04780)), 5);
             // Replaces the uniform radius of 5 given above. The radii all differ and one is zero,
             // which tells the corners apart and mixes square with round.
             loose.corner_radii = {0, 9, 2, 5};
             loose.border_color = rgba(0x7c3aed90);
             loose.border_widths = Edges<float>::all(1.5f);
             s.push(loose);
         }},
        {"rounded clips", [](Scene& s) {
             // The two rectangles overlap from 10 to 44 across and 4 to 32 down, while their
             // rounded corners belong to different boxes. The quad, glyph and underline below all
             // reach past the overlap, so each kind of primitive is cut by it.
             const ContentMask clip =
                 unclipped.intersect({{4, 4}, {40, 36}}, Corners<float>::all(10)).intersect({{10, 2}, {40, 30}}, {12, 0, 6, 0});
             s.push(rounded_quad({{0, 0}, {64, 48}}, Background::solid(rgb(0xef4444)), 0, clip));
             const auto& f = fixture();
             s.push(MonochromeSprite{{{8, 6}, {10, 14}}, clip, rgb(0x000000), f.glyph, 0});
             s.push(Underline{{6, 30}, 40, 2, rgb(0x2563eb), false, clip});
         }},
        {"shadows", [](Scene& s) {
             s.push(Shadow{{{6, 6}, {24, 18}}, unclipped, Corners<float>::all(4), rgba(0x00000080), 0, {}, {}});
             s.push(Shadow{{{36, 8}, {20, 16}}, unclipped, Corners<float>::all(6), rgba(0x1e3a8aa0), 8,
                           {{36, 8}, {20, 16}}, Corners<float>::all(6)});
             // Unlike the shadow before it, the rectangle given last here differs from the
             // shadow's own box, and all radii are zero.
             s.push(Shadow{{{8, 30}, {30, 10}}, unclipped, {}, rgba(0x000000c0), 3, {{10, 31}, {26, 8}}, {}});
         }},
        {"glyphs", [](Scene& s) {
             const auto& f = fixture();
             s.push(MonochromeSprite{{{2, 2}, {10, 14}}, unclipped, rgb(0x111827), f.glyph, 0});
             // The quarter and half pixel offsets put tile samples between device pixels, so
             // filtering takes part; at scale 2 the x position is still fractional, 28.5.
             s.push(MonochromeSprite{{{14.25f, 2.5f}, {10, 14}}, unclipped, rgba(0xdc2626c0), f.glyph, 0});
             // The 10 by 14 tile is stretched one and a half times.
             s.push(MonochromeSprite{{{28, 4}, {15, 21}}, unclipped, rgb(0x059669), f.glyph, 0});
             s.push(MonochromeSprite{{{10, 26}, {10, 14}}, unclipped, rgb(0x1d4ed8), f.glyph, 0.6f});
             // The clip cuts the glyph after 6 of its 10 units across, and at y = 36.5, which is
             // the middle of a pixel row at scale 1 and a whole edge, 73, at scale 2.
             s.push(MonochromeSprite{{{40, 26}, {10, 14}}, {{{0, 0}, {46, 36.5f}}}, rgb(0x000000), f.glyph, 0});
         }},
        {"images", [](Scene& s) {
             const auto& f = fixture();
             s.push(PolychromeSprite{{{2, 2}, {12, 12}}, unclipped, {}, f.image, 1, false});
             s.push(PolychromeSprite{{{18, 3}, {24, 24}}, unclipped, Corners<float>::all(7), f.image, 0.6f, false});
             // Stretched unevenly, 1.25 times across and 1.5 times down, from a fractional origin.
             s.push(PolychromeSprite{{{44.5f, 10.25f}, {15, 18}}, unclipped, {}, f.image, 1, true});
         }},
        {"underlines", [](Scene& s) {
             s.push(Underline{{4, 6}, 50, 1, rgb(0x2563eb), false, unclipped});
             s.push(Underline{{4.5f, 12.3f}, 40, 1.5f, rgba(0xdc2626c0), false, unclipped});
             s.push(Underline{{4, 22}, 50, 1, rgb(0xdc2626), true, unclipped});
             s.push(Underline{{6, 34}, 44, 2, rgb(0x059669), true, unclipped});
         }},
        {"layers", [](Scene& s) {
             // Pieces that overlap, faded together, and a layer inside a layer; each carries the fades
             // of the layers around it, as the window paints them.
             const auto faded = [](Quad q, float opacity) {
                 // Fades both background colours, so it serves solid fills and gradients alike.
                 // The border colour is not touched, so a quad with a border would need that faded
                 // as well.
                 q.background.color = q.background.color.fade(opacity);
                 q.background.color2 = q.background.color2.fade(opacity);
                 return q;
             };
             s.push(rounded_quad({{0, 0}, {64, 48}}, Background::solid(rgb(0xf4f4f5))));
             const std::size_t outer = s.begin_layer(0.6f);
             s.push(faded(rounded_quad({{4.5f, 6}, {40, 20}}, Background::linear_gradient(90, rgb(0xff6a00), 0, rgb(0x7b2ff7), 1), 6), 0.6f));
             s.push(MonochromeSprite{{{10, 8}, {10, 14}}, unclipped, rgb(0x111827).fade(0.6f), fixture().glyph, 0});
             const std::size_t inner = s.begin_layer(0.5f);
             // The inner layer's 0.5 inside the outer 0.6 gives 0.3. Colours carry the product
             // themselves, so a change to either layer's opacity must be repeated in these
             // factors.
             s.push(faded(rounded_quad({{20.25f, 10}, {30, 24}}, Background::solid(rgb(0xdc2626)), 5), 0.3f));
             s.push(faded(rounded_quad({{30, 20.5f}, {24, 20}}, Background::solid(rgba(0x2563ebc0))), 0.3f));
             // Layers close in reverse order, each with the value its own begin_layer returned.
             s.end_layer(inner);
             s.end_layer(outer);
         }},
        {"paths", [](Scene& s) {
             s.push(polygon({{4, 4}, {40, 10}, {20, 40}}, rgba(0x7c3aedd0), 0));
             s.push(polygon({{30, 6}, {60, 6}, {60, 30}, {44, 44}}, rgb(0x0f766e), 1.5f));
         }},
    };
    return all;
}

// The offscreen GL renderer's pixels for the scene, premultiplied as its framebuffer holds them.
std::vector<std::uint32_t> gl_pixels(const Scene& scene, const SpriteAtlases& atlases, Size size, float scale, Hsla clear,
                                     int w, int h) {
    // Without a renderer the result is empty, and compare() finds no difference in an empty
    // buffer. That is why each test that calls this first asserts that the renderer exists.
    auto* r = testing::offscreen();
    if (!r) return {};
    auto drawn = r->draw(scene, atlases, size, scale, clear);
    EXPECT_TRUE(drawn) << drawn.error().message;
    // Must directly follow the draw, which leaves its framebuffer bound. The caller passes w and h
    // in device pixels, already scaled.
    return read_bound_framebuffer(w, h);
}

// Largest channel difference, and where.
struct Difference {
    int worst = 0, x = 0, y = 0;
    std::uint32_t expected = 0, actual = 0;
};
Difference compare(const std::vector<std::uint32_t>& expected, const std::vector<std::uint32_t>& actual, int w) {
    Difference d;
    // Stops at the shorter buffer, so a length mismatch is not reported here.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i) {
        const int c = testing::channel_distance(expected[i], actual[i]);
        // Only a strictly larger difference replaces the record, so the first of equal ones is
        // kept. With w = 64, index 130 is pixel (2, 2).
        if (c > d.worst) d = {c, static_cast<int>(i) % w, static_cast<int>(i) / w, expected[i], actual[i]};
    }
    return d;
}

std::string hex(std::uint32_t v) {
    char out[16];
    std::snprintf(out, sizeof out, "%08x", v);
    return out;
}

TEST(SoftwareRenderer, DrawsEveryPrimitiveAsTheGlRendererDoes) {
    ASSERT_NE(testing::offscreen(), nullptr);
    const Size size{64, 48};
    // One renderer serves all cases, scales and clear colours, so anything it kept from an earlier
    // frame of another size would show up as a difference.
    SoftwareRenderer software;
    for (const Case& c : cases()) {
        Scene scene;
        c.build(scene);
        for (const float scale : {1.0f, 2.0f}) {
            for (const Hsla clear : {transparent_black(), rgb(0xfafafa)}) {
                const int w = static_cast<int>(std::round(size.width * scale)), h = static_cast<int>(std::round(size.height * scale));
                const auto expected = gl_pixels(scene, fixture().atlases(), size, scale, clear, w, h);
                // Filled with a pattern that is neither clear colour, so a pixel the renderer
                // skips, or blends with the old contents instead of clearing, fails the
                // comparison.
                std::vector<std::uint32_t> actual(static_cast<std::size_t>(w * h), 0x12345678u);
                software.draw(scene, fixture().atlases(), w, h, scale, clear, std::nullopt, actual);
                const Difference d = compare(expected, actual, w);
                EXPECT_LE(d.worst, 2) << c.name << " at scale " << scale << ", clear alpha " << clear.a << ": pixel (" << d.x
                                      << ", " << d.y << ") is " << hex(d.actual) << ", GL drew " << hex(d.expected);
            }
        }
    }
}

// Blending and coverage round as the GL driver rounds them, to the pixel: every alpha over every
// background level, and every colour level on pixels half covered (where the product falls on a half).
// A CPU frame beside GL frames then shows no seam.
TEST(SoftwareRenderer, BlendsAndRoundsEveryLevelAsTheGlDriverDoes) {
    ASSERT_NE(testing::offscreen(), nullptr);
    // Repeats one level in red, green and blue with alpha in the low byte: level(2, 255) is
    // 0x020202ff.
    const auto level = [](int v, int alpha) {
        const auto c = static_cast<std::uint32_t>(v);
        return rgba(c << 24 | c << 16 | c << 8 | static_cast<std::uint32_t>(alpha));
    };
    Scene scene;
    // The upper half is a grid: row y is an opaque grey of level 2 * y, and the next loop lays
    // black of alpha x over column x. Pixel (x, y) thus shows alpha x over level 2 * y.
    for (int y = 0; y < 128; ++y) scene.push(rounded_quad({{0, static_cast<float>(y)}, {256, 1}}, Background::solid(level(2 * y, 255))));
    for (int x = 0; x < 256; ++x) scene.push(rounded_quad({{static_cast<float>(x), 0}, {1, 128}}, Background::solid(level(0, x))));
    for (int x = 0; x < 256; ++x) {
        // The lower half repeats in groups of four rows. For k = 0 the first quad covers half of
        // rows 128 and 129, the second half of rows 129 and 130, and row 131 stays clear. The last
        // group, k = 62, ends within row 254.
        for (int k = 0; k < 64; k += 2) {
            scene.push(rounded_quad({{static_cast<float>(x), 128.5f + static_cast<float>(2 * k)}, {1, 1}},
                                    Background::solid(level(x, 255))));
            scene.push(rounded_quad({{static_cast<float>(x), 129.5f + static_cast<float>(2 * k)}, {1, 1}},
                                    Background::solid(level(255 - x, 160))));
        }
    }
    // Only the lower half depends on this, as opaque rows cover the upper one. The transparent
    // clear checks the alpha that results, the grey one checks blending over an opaque page.
    for (const Hsla clear : {transparent_black(), rgb(0x808080)}) {
        const auto expected = gl_pixels(scene, fixture().atlases(), {256, 256}, 1, clear, 256, 256);
        std::vector<std::uint32_t> actual(std::size_t{256} * 256);
        SoftwareRenderer().draw(scene, fixture().atlases(), 256, 256, 1, clear, std::nullopt, actual);
        std::size_t differing = 0;
        // No tolerance here: any differing bit counts. compare() only supplies an example for the
        // message.
        for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) differing += actual[i] != expected[i];
        const Difference d = compare(expected, actual, 256);
        EXPECT_EQ(differing, 0u) << "clear alpha " << clear.a << ": e.g. pixel (" << d.x << ", " << d.y << ") is "
                                 << hex(d.actual) << ", GL drew " << hex(d.expected);
    }
}

// A framework frame with text, a rounded bordered card, a shadow and a clip, as the gallery draws them.
TEST(SoftwareRenderer, DrawsAFrameworkFrameAsTheGlRendererDoes) {
    ASSERT_NE(testing::offscreen(), nullptr);
    TestWindow t({200, 120});
    t.render([](Window&, App&) -> AnyElement {
        return div().size_full().bg(white()).p(px(16)).child(
            div()
                .p(px(8))
                .bg(rgb(0xf3f4f6))
                .border(1)
                .border_color(rgb(0xd1d5db))
                .rounded(10)
                .shadow({BoxShadow{rgba(0x00000040), {0, 4}, 12, 0}})
                .overflow_hidden()
                .child(div().text_color(rgb(0x111827)).child("Orvane draws text"))
                .child(div().mt(px(6)).h(px(10)).w(px(140)).bg(rgb(0x2563eb)).rounded(5)));
    });
    // Draws the window's frame so that scene() below holds it; the same scene then goes to both
    // renderers at both scales.
    t.draw();
    // The text's glyph tiles belong to this app's atlases, not to the shared fixture's.
    const SpriteAtlases atlases = sprite_atlases(t.app());
    for (const float scale : {1.0f, 2.0f}) {
        const int w = static_cast<int>(200 * scale), h = static_cast<int>(120 * scale);
        const auto expected = gl_pixels(t.scene(), atlases, {200, 120}, scale, white(), w, h);
        std::vector<std::uint32_t> actual(static_cast<std::size_t>(w * h));
        SoftwareRenderer().draw(t.scene(), atlases, w, h, scale, white(), std::nullopt, actual);
        const Difference d = compare(expected, actual, w);
        EXPECT_LE(d.worst, 2) << "scale " << scale << ": pixel (" << d.x << ", " << d.y << ") is " << hex(d.actual)
                              << ", GL drew " << hex(d.expected);
    }
}

TEST(SoftwareRenderer, APartialFrameWritesOnlyItsAreasAndThereAsTheWholeFrame) {
    // Over the window's own backdrop (each area cleared to it), and over a panel's (drawn in each area).
    for (const float panel_inset : {0.0f, 2.0f}) {
        // With inset 0 the panel covers the whole frame and hides the clear colour; with inset 2
        // it spans 2 to 62 by 2 to 46, leaving a white margin.
        Scene scene;
        scene.push(rounded_quad({{panel_inset, panel_inset}, {64 - 2 * panel_inset, 48 - 2 * panel_inset}},
                        Background::solid(rgb(0xfafafa))));
        // Dots and the gradient below depend on position within their quad, so a partial draw that
        // measured from the area's corner instead would shift them.
        scene.push(rounded_quad({{4, 4}, {40, 30}}, Background::dots(rgb(0x9ca3af), 5, 2)));
        scene.push(rounded_quad({{10.5f, 12}, {30, 20}}, Background::linear_gradient(90, rgb(0xff6a00), 0, rgb(0x7b2ff7), 1), 6));
        scene.push(MonochromeSprite{{{30, 20}, {10, 14}}, unclipped, rgb(0x111827), fixture().glyph, 0});
        for (const float scale : {1.0f, 2.0f}) {
            SCOPED_TRACE(::testing::Message() << "inset " << panel_inset << ", scale " << scale);
            const int w = static_cast<int>(64 * scale), h = static_cast<int>(48 * scale);
            std::vector<std::uint32_t> whole(static_cast<std::size_t>(w * h));
            SoftwareRenderer software;
            software.draw(scene, fixture().atlases(), w, h, scale, white(), std::nullopt, whole);
            // The edges are fractional on purpose: 6.5 to 18.5 across in the first area, 18.2 to
            // 38.2 down in the second. They must be turned into whole device pixels before
            // drawing.
            const std::vector<Bounds> areas{{{6.5f, 8}, {12, 10}}, {{28, 18.2f}, {30, 20}}};
            // The full frame is drawn over opaque white, so its pixels have alpha 255 and none can
            // equal this value by chance.
            constexpr std::uint32_t untouched = 0x5a5a5a5au;
            std::vector<std::uint32_t> partial(whole.size(), untouched);
            software.draw(scene, fixture().atlases(), w, h, scale, white(), areas, partial);
            int written = 0, wrong = 0;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const bool inside = std::any_of(areas.begin(), areas.end(), [&](const Bounds& a) {
                        // Uses the shared conversion from logical bounds to device pixels, with
                        // right and bottom exclusive, so the test expects exactly the pixels that
                        // conversion selects.
                        const DeviceRect d = device_rect(a, scale, w, h);
                        return x >= d.left && x < d.right && y >= d.top && y < d.bottom;
                    });
                    const auto i = static_cast<std::size_t>(y * w + x);
                    // Checks both halves of the promise at once: inside an area the pixel equals
                    // the whole frame's, outside it still holds the fill value.
                    wrong += partial[i] != (inside ? whole[i] : untouched);
                    written += inside;
                }
            }
            EXPECT_EQ(wrong, 0);
            // Guards against areas that convert to nothing, in which case the check above would
            // pass without testing a drawn pixel.
            EXPECT_GT(written, 0);
        }
    }
}

// A target large enough to be drawn in bands on several threads gives the pixels of one thread.
TEST(SoftwareRenderer, AFrameDrawnInBandsEqualsOneDrawnOnOneThread) {
    Scene scene;
    for (int i = 0; i < 60; ++i) {
        // Ten cards per row, 64 by 80 units apart: i = 23 lands at (192, 160). The integer
        // division picks the row, so it must happen before the cast. Six rows fill 640 by 480
        // units, which is the 1280 by 960 target at scale 2.
        const float x = static_cast<float>(i % 10) * 64, y = static_cast<float>(i / 10) * 80;
        scene.push(Shadow{{{x + 4, y + 6}, {52, 60}}, unclipped, Corners<float>::all(8), rgba(0x00000060), 10, {}, {}});
        Quad card = rounded_quad({{x + 4, y + 4}, {52, 60}}, Background::solid(rgba(0xffffffe0)), 8);
        card.border_color = rgb(0xd1d5db);
        card.border_widths = Edges<float>::all(1);
        scene.push(card);
        scene.push(MonochromeSprite{{{x + 10, y + 10}, {10, 14}}, unclipped, rgb(0x111827), fixture().glyph, 0});
    }
    const int w = 1280, h = 960;
    std::vector<std::uint32_t> one(static_cast<std::size_t>(w * h)), many(one.size());
    SoftwareRenderer single;
    // Set before drawing, so that this frame is the single-threaded reference; the other renderer
    // keeps its default.
    single.limit_threads(1);
    single.draw(scene, fixture().atlases(), w, h, 2, white(), std::nullopt, one);
    SoftwareRenderer().draw(scene, fixture().atlases(), w, h, 2, white(), std::nullopt, many);
    // Exact equality, since splitting the work must not change even the rounding of shadows and
    // borders that cross from one band into the next.
    EXPECT_TRUE(one == many);
}

}  // namespace
}  // namespace ui
