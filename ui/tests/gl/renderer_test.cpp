#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "gl_fixture.hpp"
#include "ui/render/renderer.hpp"

namespace ui {
namespace {

using testing::channel_distance;
using testing::offscreen;

using testing::unclipped;

Quad solid_quad(Bounds b, std::uint32_t rgb_hex, float radius = 0) {
    Quad q;
    q.bounds = b;
    q.clip = unclipped;
    q.background = Background::solid(rgb(rgb_hex));
    q.corner_radii = Corners<float>::all(radius);
    return q;
}

Image render(const Scene& scene, Size size, float scale = 1) {
    auto* r = offscreen();
    if (!r) return {};
    auto image = r->render(scene, {}, size, scale);
    EXPECT_TRUE(image) << image.error().message;
    return image ? *image : Image{};
}

// Pixels of the bound framebuffer (read back from GL) that differ from `expected`, which is as large.
int pixels_differing_from_bound_framebuffer(const Image& expected) {
    using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
    const auto read = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    if (!read) return -1;
    const int w = expected.width, h = expected.height;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    read(0, 0, w, h, 0x1908 /* GL_RGBA */, 0x1401 /* GL_UNSIGNED_BYTE */, rgba.data());
    int differing = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4)];  // rows from the bottom
            const std::uint32_t got = (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
            differing += got != expected.pixel(x, y);
        }
    }
    return differing;
}

// Draws `before` whole, then `after` only within `areas` over it with a renderer of its own (the
// offscreen renderer's framebuffer stays bound, its context current), and expects the pixels of
// `after` drawn whole. Gives what the partial draw drew, nothing when a step failed.
std::optional<RenderStats> expect_areas_drawn_as_whole(const Scene& before, const Scene& after,
                                                       const std::vector<Bounds>& areas, Size size) {
    const Image whole = render(after, size);
    auto* r = offscreen();
    if (!r || !r->draw(before, {}, size, 1)) {
        ADD_FAILURE() << "no offscreen renderer to draw the last frame";
        return std::nullopt;
    }
    auto own = Renderer::create([](const char* name) { return SDL_GL_GetProcAddress(name); });
    if (!own) {
        ADD_FAILURE() << own.error().message;
        return std::nullopt;
    }
    const auto stats = (*own)->draw_areas(after, {}, static_cast<int>(size.width), static_cast<int>(size.height), 1,
                                          white(), areas);
    if (!stats) {
        ADD_FAILURE() << "the partial draw failed";
        return std::nullopt;
    }
    EXPECT_EQ(pixels_differing_from_bound_framebuffer(whole), 0);
    return *stats;
}

TEST(Renderer, FillsAQuadAtEachScaleWithCrispPixelAlignedEdges) {
    for (float scale : {1.0f, 1.5f, 2.0f}) {
        Scene scene;
        scene.push(solid_quad({{10, 10}, {20, 10}}, 0xff0000));
        const Image image = render(scene, {40, 30}, scale);
        ASSERT_EQ(image.width, static_cast<int>(std::round(40 * scale))) << scale;
        const auto at = [&](float x, float y) { return image.pixel(static_cast<int>(x * scale), static_cast<int>(y * scale)); };
        EXPECT_EQ(at(15, 15), 0xff0000ffu) << scale;
        EXPECT_EQ(at(5, 5), 0xffffffffu) << scale;
        EXPECT_EQ(at(29.9f, 19.9f), 0xff0000ffu) << scale;  // last pixel inside
        EXPECT_EQ(at(30.1f, 15), 0xffffffffu) << scale;     // first pixel outside
    }
}

TEST(Renderer, AHairlineLaidOutBetweenPixelsPaintsWholePixelsInItsOwnColour) {
    // A rule at a half pixel (centred content often lands there) and one a little off it.
    for (float scale : {1.0f, 1.5f, 2.0f}) {
        for (float top : {10.5f, 10.3f}) {
            Scene scene;
            scene.push(solid_quad({{5, top}, {30, 1}}, 0x212124, 4));
            const Image image = render(scene, {40, 30}, scale);
            const int x = static_cast<int>(20 * scale);
            int painted = 0;
            for (int y = 0; y < image.height; ++y) {
                const std::uint32_t p = image.pixel(x, y);
                EXPECT_TRUE(p == 0x212124ffu || p == 0xffffffffu) << scale << " " << top << " row " << y;
                painted += p == 0x212124ffu;
            }
            EXPECT_GE(painted, 1) << scale << " " << top;
        }
    }
}

TEST(Renderer, ReportsMissingEntryPointsInsteadOfCrashing) {
    auto renderer = Renderer::create([](const char*) -> void* { return nullptr; });
    ASSERT_FALSE(renderer);
    EXPECT_EQ(renderer.error().kind, RenderError::Kind::Unsupported);
}

// A loader whose glGetError can be told to report a lost context.
bool context_gone = false;
unsigned (*real_get_error)() = nullptr;
unsigned fake_get_error() { return context_gone ? 0x0507u : real_get_error(); }
void* losing_loader(const char* name) {
    const std::string_view n(name);
    if (n == "glGetError") {
        real_get_error = reinterpret_cast<unsigned (*)()>(SDL_GL_GetProcAddress(name));
        return reinterpret_cast<void*>(&fake_get_error);
    }
    if (n.starts_with("glGetGraphicsResetStatus")) return nullptr;
    return SDL_GL_GetProcAddress(name);
}

TEST(Renderer, LostContextIsReportedOnEveryLaterFrameWithoutCrashing) {
    ASSERT_NE(offscreen(), nullptr);  // makes a context current on this thread
    auto renderer = Renderer::create(losing_loader);
    ASSERT_TRUE(renderer) << renderer.error().message;
    Scene scene;
    scene.push(solid_quad({{0, 0}, {10, 10}}, 0x123456));
    EXPECT_TRUE((*renderer)->draw(scene, {}, 16, 16, 1));

    context_gone = true;
    auto lost = (*renderer)->draw(scene, {}, 16, 16, 1);
    context_gone = false;
    ASSERT_FALSE(lost);
    EXPECT_EQ(lost.error().kind, RenderError::Kind::ContextLost);
    EXPECT_TRUE((*renderer)->context_lost());
    auto later = (*renderer)->draw(scene, {}, 16, 16, 1);
    ASSERT_FALSE(later);
    EXPECT_EQ(later.error().kind, RenderError::Kind::ContextLost);
}

TEST(Renderer, ZeroSizedTargetDrawsNothing) {
    ASSERT_NE(offscreen(), nullptr);
    auto renderer = Renderer::create(losing_loader);
    ASSERT_TRUE(renderer);
    Scene scene;
    scene.push(solid_quad({{0, 0}, {10, 10}}, 0x123456));
    auto stats = (*renderer)->draw(scene, {}, 0, 0, 1);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->draw_calls, 0u);
}

Path rectangle_path(Bounds b, std::uint32_t rgb_hex) {
    Path p;
    p.points = {b.origin, {b.right(), b.top()}, {b.right(), b.bottom()}, {b.left(), b.bottom()}};
    p.contours = {{0, 4, true}};
    p.bounds = b;
    p.clip = unclipped;
    p.color = rgb(rgb_hex);
    return p;
}

TEST(Renderer, PathsWiderThanAnAtlasPageOrOffScreenAreHandled) {
    Scene scene;
    scene.push(rectangle_path({{10, 10}, {1500, 20}}, 0x00aa00));      // wider than a 1024 page
    scene.push(rectangle_path({{-90000, -90000}, {10, 10}}, 0xff0000));  // nowhere near the target
    // A self-overlapping contour: non-zero winding fills the overlap once, not holes it.
    Path twice = rectangle_path({{100, 32}, {20, 6}}, 0x0000ff);
    twice.points.insert(twice.points.end(), twice.points.begin(), twice.points.end());
    twice.contours.push_back({4, 4, true});
    scene.push(std::move(twice));
    const Image image = render(scene, {1600, 40});
    EXPECT_EQ(image.pixel(1400, 20), 0x00aa00ffu);
    EXPECT_EQ(image.pixel(1400, 5), 0xffffffffu);
    EXPECT_EQ(image.pixel(110, 35), 0x0000ffffu);
}

TEST(Renderer, ImagesTakeOpacityAndGrayscale) {
    Atlas images(AtlasKind::Polychrome, 64);
    const std::vector<std::uint8_t> red(8 * 8 * 4, 0);
    std::vector<std::uint8_t> pixels = red;
    for (std::size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 3] = 255;
    const AtlasTile tile = *images.insert(8, 8, pixels, 32);
    Scene scene;
    scene.push(PolychromeSprite{{{0, 0}, {8, 8}}, unclipped, {}, tile, 1, false});
    scene.push(PolychromeSprite{{{10, 0}, {8, 8}}, unclipped, {}, tile, 0.5f, false});
    scene.push(PolychromeSprite{{{20, 0}, {8, 8}}, unclipped, {}, tile, 1, true});
    auto* r = offscreen();
    ASSERT_NE(r, nullptr);
    auto image = r->render(scene, {nullptr, &images}, {30, 8}, 1);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixel(4, 4), 0xff0000ffu);
    EXPECT_LE(testing::channel_distance(image->pixel(14, 4), 0xff8080ffu), 2);
    const std::uint32_t grey = image->pixel(24, 4);
    EXPECT_EQ(grey >> 24, (grey >> 16) & 0xff);  // red turned grey: equal channels
    EXPECT_NEAR(static_cast<int>(grey >> 24), 54, 2);  // its luminance
}

TEST(Renderer, RoundedCornersAreAntiAliased) {
    Scene scene;
    scene.push(solid_quad({{0, 0}, {40, 40}}, 0x000000, 16));
    const Image image = render(scene, {40, 40});
    EXPECT_EQ(image.pixel(0, 0), 0xffffffffu);     // outside the arc
    EXPECT_EQ(image.pixel(20, 20), 0x000000ffu);  // inside
    // On the arc, 45 degrees from the corner: neither colour, a blend.
    const int d = static_cast<int>(16 - 16 / std::sqrt(2.0f));
    const std::uint32_t edge = image.pixel(d, d);
    const int grey = static_cast<int>(edge >> 24);
    EXPECT_GT(grey, 40);
    EXPECT_LT(grey, 215);
}

TEST(Renderer, RoundedClipsApplyInFramesBetweenFramesWithoutThem) {
    // The renderer builds its programs with the rounded-clip maths only for frames that need it.
    const auto frame = [](bool rounded) {
        Scene scene;
        Quad q = solid_quad({{0, 0}, {40, 40}}, 0x0000ff);
        if (rounded) q.clip = unclipped.intersect({{0, 0}, {40, 40}}, Corners<float>::all(16));
        scene.push(q);
        return render(scene, {40, 40});
    };
    for (bool rounded : {false, true, false, true}) {
        const Image image = frame(rounded);
        EXPECT_EQ(image.pixel(0, 0), rounded ? 0xffffffffu : 0x0000ffffu) << rounded;  // the clipped corner
        EXPECT_EQ(image.pixel(20, 20), 0x0000ffffu) << rounded;
    }
}

TEST(Renderer, AFrameDrawnOnlyWhereItChangedMatchesOneDrawnWhole) {
    for (float scale : {1.0f, 1.5f}) {
        Scene before, after;
        for (Scene* s : {&before, &after}) {
            s->push(solid_quad({{0, 0}, {60, 40}}, 0xeeeeee));
            s->push(solid_quad({{4, 4}, {20, 10}}, 0x00ff00));
        }
        before.push(solid_quad({{30.5f, 20.25f}, {1.5f, 12}}, 0xff0000));
        after.push(solid_quad({{30.5f, 20.25f}, {1.5f, 12}}, 0x0000ff, 0.5f));
        const Bounds changed = changed_area(before, after);
        EXPECT_TRUE(changed.intersects({{30.5f, 20.25f}, {1.5f, 12}})) << scale;
        EXPECT_LT(changed.size.width, 6) << scale;
        (void)render(before, {60, 40}, scale);
        auto* r = offscreen();
        ASSERT_TRUE(r);
        const auto partial = r->render(after, {}, {60, 40}, scale, white(), changed);
        ASSERT_TRUE(partial);
        EXPECT_EQ(partial->pixels, render(after, {60, 40}, scale).pixels) << scale;
    }
}

// A dot-grid background draws what one round quad per dot draws: dots `pitch` apart from the box's
// centre, symmetric, only those wholly inside, in a clip as the box is.
TEST(Renderer, ADotGridIsTheRoundDotsItStandsForInOneQuad) {
    struct Case {
        Bounds box;
        float scale;
    };
    const Case cases[] = {
        {{{3, 4}, {100, 60}}, 1},        // 7 by 3 dots
        {{{2.5f, 1}, {34.5f, 2.5f}}, 1},  // a row of three touching the box's edges
        {{{5, 5}, {2, 40}}, 1},           // too narrow for any
        {{{3, 4}, {100, 60}}, 1.5f},
    };
    const float pitch = 16, size = 2.5f, r = size / 2;
    const Hsla color{0.6f, 0.2f, 0.4f, 0.22f};
    const ContentMask clip{{{0, 0}, {70, 50}}};  // cuts through the first case's dots
    for (const Case& c : cases) {
        Scene grid, dots;
        for (Scene* s : {&grid, &dots}) s->push(solid_quad({{0, 0}, {110, 70}}, 0xf4f4f5));
        Quad q = solid_quad(c.box, 0);
        q.clip = clip;
        q.background = Background::dots(color, pitch, size);
        grid.push(q);
        const Point centre = c.box.center();
        int n = 0;
        for (float dy = -64; dy <= 64; dy += pitch) {
            for (float dx = -64; dx <= 64; dx += pitch) {
                if (std::fabs(dx) > c.box.size.width / 2 - r || std::fabs(dy) > c.box.size.height / 2 - r) continue;
                Quad dot = solid_quad({{centre.x + dx - r, centre.y + dy - r}, {size, size}}, 0, r);
                dot.clip = clip;
                // A one-colour ramp: drawn where laid out, as the pattern is, not snapped like a solid box.
                dot.background = Background::linear_gradient(180, color, 0, color, 1);
                dots.push(dot);
                ++n;
            }
        }
        const Image a = render(grid, {110, 70}, c.scale), b = render(dots, {110, 70}, c.scale);
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        int worst = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const int d = channel_distance(a.pixel(x, y), b.pixel(x, y));
                worst = std::max(worst, d);
            }
        }
        EXPECT_LE(worst, 1) << c.box.size.width << "x" << c.box.size.height << " at " << c.scale;
        // Dots show where there are any, and nothing at all where there are none.
        Scene bare;
        bare.push(solid_quad({{0, 0}, {110, 70}}, 0xf4f4f5));
        EXPECT_EQ(n == 0, a.pixels == render(bare, {110, 70}, c.scale).pixels) << c.box.size.width;
    }
}

// Changes far apart are repainted each in its own area over the last frame, and the result is the
// frame drawn whole.
TEST(Renderer, AFrameDrawnInSeveralAreasMatchesOneDrawnWhole) {
    Scene before, after;
    for (Scene* s : {&before, &after}) s->push(solid_quad({{0, 0}, {120, 80}}, 0xeeeeee));
    before.push(solid_quad({{4, 4}, {10, 10}}, 0xff0000, 3));
    after.push(solid_quad({{5, 6}, {10, 10}}, 0x00ff00, 3));
    for (Scene* s : {&before, &after}) s->push(solid_quad({{50, 30}, {20, 20}}, 0x123456));
    before.push(solid_quad({{100, 60}, {12, 12}}, 0x0000ff));
    after.push(solid_quad({{100.5f, 61}, {12, 12}}, 0xff00ff, 2));
    const std::vector<Bounds> areas = changed_areas(before, after);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_FALSE(areas[0].intersects({{50, 30}, {20, 20}}));
    EXPECT_FALSE(areas[1].intersects({{50, 30}, {20, 20}}));
    const auto stats = expect_areas_drawn_as_whole(before, after, areas, {120, 80});
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->instances, 2u);  // the two boxes that changed, not the one between them
}

// A path that moved is redrawn in its areas, one that stood still elsewhere is left as it was, and the
// result is the frame drawn whole.
TEST(Renderer, AFrameDrawnOnlyWhereAPathMovedMatchesOneDrawnWhole) {
    Scene before, after;
    for (Scene* s : {&before, &after}) s->push(solid_quad({{0, 0}, {120, 80}}, 0xeeeeee));
    before.push(rectangle_path({{4, 4}, {10.5f, 10}}, 0xff0000));
    after.push(rectangle_path({{6.5f, 7}, {10.5f, 10}}, 0xff0000));
    for (Scene* s : {&before, &after}) s->push(rectangle_path({{80, 50}, {20, 12.5f}}, 0x0000ff));
    const std::vector<Bounds> areas = changed_areas(before, after);
    ASSERT_FALSE(areas.empty());
    for (const Bounds& a : areas) EXPECT_FALSE(a.intersects({{80, 50}, {20, 12.5f}}));
    expect_areas_drawn_as_whole(before, after, areas, {120, 80});
}

// A partial frame inside an opaque bordered card draws from the card up: what lies below it is
// skipped, and the pixels are the frame's drawn whole.
TEST(Renderer, AnAreaInsideAnOpaqueBoxIsDrawnFromThatBoxUp) {
    Scene before, after;
    for (Scene* s : {&before, &after}) {
        s->push(solid_quad({{0, 0}, {120, 80}}, 0xeeeeee));
        Quad dots = solid_quad({{0, 0}, {120, 80}}, 0);
        dots.background = Background::dots(rgb(0x888888), 8, 2);
        s->push(dots);
        Quad card = solid_quad({{10, 10}, {90, 60}}, 0xfafafa, 6);
        card.border_widths = Edges<float>::all(1);
        card.border_color = rgb(0x333333);
        s->push(card);
    }
    before.push(solid_quad({{30, 30}, {10, 10}}, 0xff0000, 2));
    after.push(solid_quad({{32, 31}, {10, 10}}, 0x00ff00, 2));
    const std::vector<Bounds> areas = changed_areas(before, after);
    ASSERT_EQ(areas.size(), 1u);
    const auto stats = expect_areas_drawn_as_whole(before, after, areas, {120, 80});
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->instances, 2u);  // the card and the box on it
}

TEST(Renderer, AnOpaqueQuadOverTheWholeTargetBecomesTheClearColour) {
    struct Case {
        const char* what;
        Quad cover;
        std::uint32_t instances;  // drawn: everything under the cover is skipped when it counts as one
    };
    Quad translucent = solid_quad({{0, 0}, {40, 30}}, 0);
    translucent.background = Background::solid(rgba(0x0000ff80));
    Quad in_rounded_clip = solid_quad({{0, 0}, {40, 30}}, 0x0000ff);
    in_rounded_clip.clip = unclipped.intersect({{-10, -10}, {60, 50}}, Corners<float>::all(4));
    const Case cases[] = {
        {"opaque, past the target's edges", solid_quad({{-5, -5}, {50, 40}}, 0x0000ff), 1},
        {"opaque, one pixel short of the right edge", solid_quad({{0, 0}, {39, 30}}, 0x0000ff), 3},
        {"translucent", translucent, 3},
        {"inside a rounded clip", in_rounded_clip, 3},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.push(solid_quad({{10, 10}, {10, 10}}, 0xff0000));
        scene.push(c.cover);
        scene.push(solid_quad({{25, 10}, {5, 5}}, 0x00ff00));
        const Image image = render(scene, {40, 30});
        ASSERT_EQ(image.width, 40) << c.what;
        EXPECT_EQ(offscreen()->last_stats().instances, c.instances) << c.what;
        const std::uint32_t cover = c.cover.background.color.a < 1 ? 0x7f7fffffu : 0x0000ffffu;
        EXPECT_LE(channel_distance(image.pixel(2, 2), cover), 1) << c.what;
        EXPECT_EQ(image.pixel(27, 12), 0x00ff00ffu) << c.what;  // drawn over the cover
    }
}

// A quad with a clear fill and square corners is shaded along its border alone when the border lies on
// whole device pixels, each pixel once and to the colour the whole quad gives it (a quad with a radius
// too small to show, which is shaded whole, stands for that).
TEST(Renderer, AQuadWithAClearFillIsShadedOnlyAlongItsBorder) {
    struct Case {
        const char* what;
        Edges<float> widths;  // top, right, bottom, left
        std::uint32_t border;
        float scale;
        std::uint32_t bands;  // instances the bordered quad takes
    };
    const Case cases[] = {
        {"one side", {0, 1, 0, 0}, 0x336699ff, 1, 1},
        {"every side, translucent: corners once", {2, 1, 3, 1}, 0x33669980, 1, 4},
        {"at twice the scale", {1, 1, 1, 1}, 0x336699ff, 2, 4},
        {"a border between device pixels: shaded whole", {1, 1, 1, 1}, 0x33669980, 1.5f, 1},
    };
    for (const Case& c : cases) {
        const auto scene = [&](float radius) {
            Scene scene;
            scene.push(solid_quad({{0, 0}, {60, 40}}, 0xffcc00));
            scene.push(solid_quad({{4, 4}, {20, 20}}, 0x00ff00));  // under the border's inside
            Quad q = solid_quad({{3, 2}, {40, 30}}, 0, radius);
            q.background = Background::solid(rgba(0x00000000));
            q.border_widths = c.widths;
            q.border_color = rgba(c.border);
            scene.push(q);
            return scene;
        };
        const Image banded = render(scene(0), {60, 40}, c.scale);
        ASSERT_EQ(banded.width, static_cast<int>(60 * c.scale)) << c.what;
        // The page's quad becomes the clear colour.
        EXPECT_EQ(offscreen()->last_stats().instances, 1 + c.bands) << c.what;
        const Image whole = render(scene(1e-4f), {60, 40}, c.scale);
        EXPECT_EQ(offscreen()->last_stats().instances, 2u) << c.what;
        int differing = 0;
        for (int y = 0; y < banded.height; ++y)
            for (int x = 0; x < banded.width; ++x) differing += banded.pixel(x, y) != whole.pixel(x, y);
        EXPECT_EQ(differing, 0) << c.what;
    }
}

TEST(Renderer, AShadowIsShadedOnlyOutsideTheBoxThatCastsIt) {
    Shadow shadow;
    shadow.bounds = {{20, 26}, {60, 40}};  // offset 6 px down
    shadow.clip = unclipped;
    shadow.corner_radii = Corners<float>::all(6);
    shadow.color = rgba(0x00000080);
    shadow.blur_radius = 10;
    shadow.box = {{20, 20}, {60, 40}};
    shadow.box_radii = Corners<float>::all(6);
    Quad box = solid_quad(shadow.box, 0xffcc00, 6);
    box.background = Background::solid(rgba(0xffcc0040));  // translucent: the page shows through it

    // The box's whole pixels are left out of the shading: four bands of shadow around them.
    Scene cut, uncut;
    cut.push(shadow);
    cut.push(box);
    Shadow everywhere_shadow = shadow;
    everywhere_shadow.box = {};
    uncut.push(everywhere_shadow);
    uncut.push(box);
    const Image a = render(cut, {100, 80});
    EXPECT_EQ(offscreen()->last_stats().instances, 5u);
    const Image b = render(uncut, {100, 80});
    EXPECT_EQ(offscreen()->last_stats().instances, 2u);
    // Inside: the fill over the page, in the middle and by the corners; the shadow only shows where
    // nothing cuts it out.
    for (const auto& [x, y] : {std::pair{50, 40}, {22, 57}, {77, 57}}) {
        EXPECT_LE(channel_distance(a.pixel(x, y), 0xfff2bfffu), 2) << x << "," << y;
        EXPECT_LT(b.pixel(x, y) >> 24, 0xf0u) << x << "," << y;
    }
    EXPECT_LT(a.pixel(50, 64) >> 24, 0xf0u);  // below the box
    EXPECT_EQ(a.pixel(50, 64), b.pixel(50, 64));
}

// A 101 x 101 gradient quad over the white target, so pixel 50's centre is the box's middle.
struct GradientCase {
    const char* what;
    Background background;
    int x, y;  // the probed pixel
    std::uint32_t expected;  // 0xRRGGBBAA
};

TEST(Renderer, LinearGradientsHoldTheirEndsAcceptStopsBeyondTheBoxAndMixPremultiplied) {
    const Hsla red = rgb(0xff0000), blue = rgb(0x0000ff), black = rgb(0x000000);
    const Hsla clear_white = rgba(0xffffff00);
    const GradientCase cases[] = {
        {"before the first stop: first colour", Background::linear_gradient(90, red, 0.25f, blue, 0.75f), 10, 50, 0xff0000ff},
        {"after the last stop: last colour", Background::linear_gradient(90, red, 0.25f, blue, 0.75f), 90, 50, 0x0000ffff},
        {"halfway between the stops", Background::linear_gradient(90, red, 0.25f, blue, 0.75f), 50, 50, 0x800080ff},
        {"0 degrees runs bottom to top", Background::linear_gradient(0, red, 0, blue, 1), 50, 100, 0xff0000ff},
        {"0 degrees, top edge", Background::linear_gradient(0, red, 0, blue, 1), 50, 0, 0x0000ffff},
        // Stops beyond the box: the box shows the middle of a longer ramp.
        {"stops outside 0..1, left edge", Background::linear_gradient(90, black, -1, rgb(0xffffff), 2), 0, 50, 0x555555ff},
        {"stops outside 0..1, right edge", Background::linear_gradient(90, black, -1, rgb(0xffffff), 2), 100, 50, 0xaaaaaaff},
        // Premultiplied: clear white to black is black at half coverage (grey 128 over white), not a
        // lighter grey pulled towards white.
        {"transparent to opaque keeps the opaque hue", Background::linear_gradient(90, clear_white, 0, black, 1), 50, 50, 0x808080ff},
    };
    for (const GradientCase& c : cases) {
        Scene scene;
        Quad q = solid_quad({{0, 0}, {101, 101}}, 0);
        q.background = c.background;
        scene.push(q);
        const Image image = render(scene, {101, 101});
        ASSERT_EQ(image.width, 101);
        EXPECT_LE(channel_distance(image.pixel(c.x, c.y), c.expected), 2) << c.what << std::hex << " got " << image.pixel(c.x, c.y);
    }
}

}  // namespace
}  // namespace ui
