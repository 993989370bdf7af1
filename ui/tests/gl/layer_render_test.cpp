// Layers through both renderers: a faded group whose pieces overlap is blended as one picture, so a
// thumb over the end of a fill is one colour and a ramp of overlapping bands has no seam and one alpha;
// the GL and CPU renderers draw the same pixels; and a frame drawn only where it changed, with an area
// cutting through a layer, is the frame drawn whole.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

#include "gl_fixture.hpp"
#include "render/software.hpp"
#include "ui/render/renderer.hpp"
#include "ui/testing.hpp"

namespace ui {
namespace {

// Premultiplied 0xAARRGGBB pixels of the framebuffer the offscreen renderer left bound, rows from the top.
std::vector<std::uint32_t> bound_pixels(int w, int h) {
    using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
    const auto read = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w * h * 4));
    if (read) read(0, 0, w, h, 0x1908 /* GL_RGBA */, 0x1401 /* GL_UNSIGNED_BYTE */, rgba.data());
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(((h - 1 - y) * w + x) * 4)];
            out[static_cast<std::size_t>(y * w + x)] =
                std::uint32_t{p[3]} << 24 | std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        }
    }
    return out;
}

// One frame's pixels from each renderer, premultiplied 0xAARRGGBB, rows from the top.
struct Frames {
    int width = 0, height = 0;
    std::vector<std::uint32_t> gl, cpu;
    [[nodiscard]] std::uint32_t at(const std::vector<std::uint32_t>& pixels, int x, int y) const {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }
};

Frames draw_both(const Scene& scene, const SpriteAtlases& atlases, Size size, Hsla clear) {
    Frames f;
    f.width = static_cast<int>(size.width);
    f.height = static_cast<int>(size.height);
    auto* r = testing::offscreen();
    if (!r) return f;
    const auto drawn = r->draw(scene, atlases, size, 1, clear);
    EXPECT_TRUE(drawn) << drawn.error().message;
    f.gl = bound_pixels(f.width, f.height);
    f.cpu.assign(f.gl.size(), 0);
    SoftwareRenderer().draw(scene, atlases, f.width, f.height, 1, clear, std::nullopt, f.cpu);
    return f;
}

int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + static_cast<int>(std::max(a.size(), b.size()) - std::min(a.size(), b.size()));
}

// The largest difference of a channel between the two renderers' frames: they blend alike, and may
// differ by a level or two where the driver's own maths shades curves and gradients.
int worst_distance(const Frames& f) {
    int worst = f.gl.size() == f.cpu.size() ? 0 : 255;
    for (std::size_t i = 0; i < f.gl.size() && i < f.cpu.size(); ++i)
        worst = std::max(worst, testing::channel_distance(f.gl[i], f.cpu[i]));
    return worst;
}

// A slider's track with a fill to its middle and a two-layer thumb centred on the fill's end, faded
// together as a disabled slider is.
AnyElement dimmed_slider(bool layered, float thumb_at) {
    return div().size_full().bg(rgb(0xfafafa)).p(px(20)).child(
        div()
            .id("track")
            .relative()
            .w(px(200))
            .h(px(20))
            .rounded(6)
            .bg(rgb(0xe4e4e7))
            .opacity(0.5f)
            .layered(layered)
            .child(div().absolute().left(px(0)).top(px(0)).h_full().w(px(thumb_at)).rounded(6).bg(rgb(0x0085f5)))
            .child(div()
                       .id("thumb")
                       .absolute()
                       .left(px(thumb_at - 14))
                       .top(px(0))
                       .w(px(28))
                       .h(px(20))
                       .rounded(6)
                       .bg(rgb(0x0085f5))
                       .flex()
                       .items_center()
                       .justify_center()
                       .child(div().w(px(24)).h(px(16)).rounded(4).bg(white()))));
}

TEST(Layers, ADimmedThumbOverTheEndOfAFillIsOneColourInBothRenderers) {
    for (const bool layered : {false, true}) {
        TestWindow t({260, 60});
        t.render([layered](Window&, App&) { return dimmed_slider(layered, 100); });
        t.draw();
        const Frames f = draw_both(t.scene(), sprite_atlases(t.app()), {260, 60}, white());
        ASSERT_FALSE(f.gl.empty());
        const Bounds thumb = *t.bounds_of("thumb");
        const int y = static_cast<int>(thumb.center().y);
        // The thumb's ring over the fill and over the bare track, and its centre on either side.
        const int ring_left = static_cast<int>(thumb.left()) + 1, ring_right = static_cast<int>(thumb.right()) - 2;
        const int centre_left = static_cast<int>(thumb.center().x) - 6, centre_right = static_cast<int>(thumb.center().x) + 6;
        for (const auto* pixels : {&f.gl, &f.cpu}) {
            const bool one_colour = f.at(*pixels, ring_left, y) == f.at(*pixels, ring_right, y) &&
                                    f.at(*pixels, centre_left, y) == f.at(*pixels, centre_right, y);
            EXPECT_EQ(one_colour, layered) << (pixels == &f.gl ? "GL" : "CPU") << (layered ? ", layered" : ", faded apart");
        }
        if (layered) {
            // Blended once over the page: the thumb's own colour at half strength.
            const std::uint32_t ring = f.at(f.gl, ring_left, y);
            EXPECT_LE(testing::channel_distance(ring, 0xff7dbff8u), 1) << std::hex << ring;
        }
        EXPECT_LE(worst_distance(f), 2);
    }
}

// Six gradient bands meeting at fractional pixels, each but the last with a copy reaching under the
// next (as a ramp hides its seams), faded together over a clear target.
AnyElement dimmed_ramp(bool layered) {
    const Hsla stops[] = {rgb(0xff0000), rgb(0xffff00), rgb(0x00ff00), rgb(0x00ffff), rgb(0x0000ff), rgb(0xff00ff),
                          rgb(0xff0000)};
    constexpr float width = 223, band = width / 6;
    Div ramp = div().id("ramp").relative().w(px(width)).h(px(20)).opacity(0.5f).layered(layered);
    for (const float overlap : {band * 0.1f, 0.0f}) {
        for (int k = 0; k < 6; ++k) {
            if (overlap > 0 && k == 5) continue;
            const float span = band + overlap;
            ramp.child(div()
                           .absolute()
                           .top(px(0))
                           .bottom(px(0))
                           .left(px(band * static_cast<float>(k)))
                           .w(px(span))
                           .bg(Background::linear_gradient(90, stops[k], 0, stops[k + 1], band / span)));
        }
    }
    return div().size_full().p(px(10.5f)).child(std::move(ramp));
}

TEST(Layers, ADimmedRampOfOverlappingBandsHasNoSeamAndOneAlphaInBothRenderers) {
    for (const bool layered : {false, true}) {
        TestWindow t({250, 40});
        t.render([layered](Window&, App&) { return dimmed_ramp(layered); });
        t.draw();
        const Frames f = draw_both(t.scene(), sprite_atlases(t.app()), {250, 40}, transparent_black());
        ASSERT_FALSE(f.gl.empty());
        const Bounds ramp = *t.bounds_of("ramp");
        const int y = static_cast<int>(ramp.center().y);
        for (const auto* pixels : {&f.gl, &f.cpu}) {
            int off_alpha = 0, jumps = 0;
            for (int x = static_cast<int>(ramp.left()) + 1; x < static_cast<int>(ramp.right()) - 1; ++x) {
                const std::uint32_t p = f.at(*pixels, x, y), next = f.at(*pixels, x + 1, y);
                off_alpha += p >> 24 != 0x80;
                // The hue moves by about seven levels a pixel; a seam jumps further.
                for (int shift = 0; shift < 24; shift += 8)
                    jumps += std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((next >> shift) & 0xff)) > 12;
            }
            const char* renderer = pixels == &f.gl ? "GL" : "CPU";
            EXPECT_EQ(off_alpha == 0 && jumps == 0, layered)
                << renderer << (layered ? ", layered" : ", faded apart") << ": " << off_alpha << " pixels off the alpha, "
                << jumps << " jumps";
        }
        EXPECT_LE(worst_distance(f), 2);
    }
}

// A layer's blend rounds as the GL driver rounds it, to the pixel: every level, opaque and translucent,
// blended at a few opacities over a clear target and over grey.
TEST(Layers, ALayerBlendsEveryLevelAsTheGlDriverDoes) {
    const auto level = [](int v, int alpha) {
        const auto c = static_cast<std::uint32_t>(v);
        return rgba(c << 24 | (255 - c) << 16 | (c / 2) << 8 | static_cast<std::uint32_t>(alpha));
    };
    Scene scene;
    const float opacities[] = {0.5f, 0.37f, 0.8f, 0.999f};
    for (std::size_t row = 0; row < std::size(opacities); ++row) {
        const float o = opacities[row], y = static_cast<float>(row) * 8;
        const std::size_t layer = scene.begin_layer(o);
        // Two rows of every level, the lower one translucent over an opaque strip drawn first.
        scene.push(testing::rounded_quad({{0, y + 4}, {256, 4}}, Background::solid(rgb(0x3366cc).fade(o))));
        for (int x = 0; x < 256; ++x) {
            scene.push(testing::rounded_quad({{static_cast<float>(x), y}, {1, 4}}, Background::solid(level(x, 255).fade(o))));
            scene.push(testing::rounded_quad({{static_cast<float>(x), y + 4}, {1, 4}}, Background::solid(level(x, 255 - x).fade(o))));
        }
        scene.end_layer(layer);
    }
    for (const Hsla clear : {transparent_black(), rgb(0x808080)}) {
        const Frames f = draw_both(scene, {}, {256, 32}, clear);
        ASSERT_FALSE(f.gl.empty());
        EXPECT_EQ(differing(f.gl, f.cpu), 0) << "clear alpha " << clear.a;
    }
}

// Frames drawn only where they changed, each renderer over its last frame, are the frames drawn
// whole: a box moving over part of a dimmed slider (so its areas cut through the layer), and the
// thumb moving within it (whose change takes in the whole layer).
TEST(Layers, AFrameDrawnOnlyWhereItChangedMatchesOneDrawnWholeAcrossALayer) {
    const Size size{260, 60};
    const SpriteAtlases none{};
    for (const bool thumb_moves : {false, true}) {
        SCOPED_TRACE(thumb_moves ? "the thumb moves" : "a box moves over the layer");
        TestWindow t(size);
        float thumb_at = 100, box_at = 60;
        t.render([&](Window&, App&) -> AnyElement {
            return div().size_full().child(dimmed_slider(true, thumb_at)).child(
                div().absolute().left(px(box_at)).top(px(26)).size(px(12.5f)).rounded(3).bg(rgba(0xdc262680)));
        });
        const Scene before = t.draw();
        if (thumb_moves) {
            thumb_at = 131.5f;
        } else {
            box_at = 150.5f;
        }
        const Scene after = t.redraw();
        const std::vector<Bounds> areas = changed_areas(before, after);
        ASSERT_FALSE(areas.empty());
        const Bounds track = *t.bounds_of("track");
        const bool cuts = std::any_of(areas.begin(), areas.end(), [&](const Bounds& a) {
            return a.intersects(track) && !(a.left() <= track.left() && a.right() >= track.right());
        });
        EXPECT_EQ(cuts, !thumb_moves);

        auto* r = testing::offscreen();
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->draw(after, none, size, 1));
        const std::vector<std::uint32_t> whole_gl = bound_pixels(260, 60);
        ASSERT_TRUE(r->draw(before, none, size, 1));
        auto own = Renderer::create([](const char* name) { return SDL_GL_GetProcAddress(name); });
        ASSERT_TRUE(own) << own.error().message;
        ASSERT_TRUE((*own)->draw_areas(after, none, 260, 60, 1, white(), areas));
        EXPECT_EQ(differing(bound_pixels(260, 60), whole_gl), 0) << "GL";

        SoftwareRenderer software;
        std::vector<std::uint32_t> whole_cpu(whole_gl.size()), partial(whole_gl.size());
        software.draw(after, none, 260, 60, 1, white(), std::nullopt, whole_cpu);
        software.draw(before, none, 260, 60, 1, white(), std::nullopt, partial);
        software.draw(after, none, 260, 60, 1, white(), areas, partial);
        EXPECT_EQ(differing(partial, whole_cpu), 0) << "CPU";
        EXPECT_LE(worst_distance(Frames{260, 60, whole_gl, whole_cpu}), 2);
    }
}

// A random tree of boxes, some of them dimmed groups drawn as layers, nested a few deep.
struct RandomBox {
    float x = 0, y = 0, w = 0, h = 0, radius = 0, opacity = 1;
    std::uint32_t colour = 0;
    bool layered = false;
    std::vector<RandomBox> children;
};

class RandomScene {
public:
    explicit RandomScene(unsigned seed) : random_(seed) {
        for (int i = 0, n = pick(2, 5); i < n; ++i) roots_.push_back(box(0, {240, 140}));
    }

    [[nodiscard]] AnyElement element() const {
        Div root = div().size_full().bg(rgb(0xf4f4f5));
        for (const RandomBox& b : roots_) root.child(element(b));
        return root;
    }

    // One to three changes: a box moved or resized, recoloured, dimmed otherwise, made a layer or not,
    // a child added or taken away.
    void change() {
        for (int i = 0, n = pick(1, 3); i < n; ++i) {
            std::vector<RandomBox*> all;
            for (RandomBox& b : roots_) collect(b, all);
            RandomBox& b = *all[static_cast<std::size_t>(pick(0, static_cast<int>(all.size()) - 1))];
            switch (pick(0, 5)) {
            case 0: b.x += real(-30, 30), b.y += real(-20, 20); break;
            case 1: b.w = std::max(2.0f, b.w + real(-20, 20)), b.h = std::max(2.0f, b.h + real(-15, 15)); break;
            case 2: b.colour = colour(); break;
            case 3: b.opacity = real(0.2f, 1); break;
            case 4: b.layered = !b.layered; break;
            default:
                if (!b.children.empty() && pick(0, 1) == 0) {
                    b.children.pop_back();
                } else {
                    b.children.push_back(box(1, {b.w, b.h}));
                }
            }
        }
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
    // Opaque or translucent, so both a backdrop box and blending through come up.
    std::uint32_t colour() {
        return static_cast<std::uint32_t>(random_() & 0xffffff00u) | (pick(0, 2) == 0 ? 0x80u : 0xffu);
    }

    RandomBox box(int depth, Size within) {
        RandomBox b;
        b.w = real(4, std::max(6.0f, within.width * 0.8f));
        b.h = real(4, std::max(6.0f, within.height * 0.8f));
        b.x = real(-8, within.width - b.w / 2);
        b.y = real(-8, within.height - b.h / 2);
        b.radius = pick(0, 1) ? real(0, 8) : 0;
        b.colour = colour();
        b.layered = pick(0, 1) == 0;
        b.opacity = b.layered || pick(0, 2) == 0 ? real(0.2f, 0.95f) : 1;
        for (int i = 0, n = depth < 3 ? pick(0, 3) : 0; i < n; ++i) b.children.push_back(box(depth + 1, {b.w, b.h}));
        return b;
    }

    static void collect(RandomBox& b, std::vector<RandomBox*>& all) {
        all.push_back(&b);
        for (RandomBox& c : b.children) collect(c, all);
    }

    static AnyElement element(const RandomBox& b) {
        Div d = div()
                    .absolute()
                    .left(px(b.x))
                    .top(px(b.y))
                    .w(px(b.w))
                    .h(px(b.h))
                    .rounded(b.radius)
                    .bg(rgba(b.colour))
                    .opacity(b.opacity)
                    .layered(b.layered);
        for (const RandomBox& c : b.children) d.child(element(c));
        return d;
    }

    std::mt19937 random_;
    std::vector<RandomBox> roots_;
};

// Frame after frame of random changes to nested dimmed groups, each drawn only where it changed over
// the frame before, by either renderer, is that frame drawn whole: the areas come beside layers, cut
// through them and take them in, and no clear or draw may reach outside its target (the sanitizer
// build runs this too).
TEST(Layers, RandomFramesOfNestedDimmedGroupsDrawnWhereTheyChangedMatchThemDrawnWhole) {
    const SpriteAtlases none{};
    auto* offscreen_renderer = testing::offscreen();
    ASSERT_TRUE(offscreen_renderer);
    auto own = Renderer::create([](const char* name) { return SDL_GL_GetProcAddress(name); });
    ASSERT_TRUE(own) << own.error().message;
    for (const float scale : {1.0f, 1.5f}) {
        const int w = static_cast<int>(240 * scale), h = static_cast<int>(140 * scale);
        for (unsigned seed = 1; seed <= 24; ++seed) {
            RandomScene model(seed);
            TestWindow t({240, 140});
            t.render([&](Window&, App&) { return model.element(); });
            Scene before = t.draw();
            SoftwareRenderer software;
            std::vector<std::uint32_t> partial(static_cast<std::size_t>(w * h)), whole(partial.size());
            software.draw(before, none, w, h, scale, white(), std::nullopt, partial);
            for (int frame = 1; frame <= 12; ++frame) {
                SCOPED_TRACE(::testing::Message() << "scale " << scale << ", seed " << seed << ", frame " << frame);
                model.change();
                const Scene after = t.redraw();
                const std::vector<Bounds> areas = changed_areas(before, after);
                software.draw(after, none, w, h, scale, white(), areas, partial);
                SoftwareRenderer().draw(after, none, w, h, scale, white(), std::nullopt, whole);
                ASSERT_EQ(differing(partial, whole), 0) << "CPU";

                ASSERT_TRUE(offscreen_renderer->draw(after, none, {240, 140}, scale));
                const std::vector<std::uint32_t> whole_gl = bound_pixels(w, h);
                ASSERT_TRUE(offscreen_renderer->draw(before, none, {240, 140}, scale));
                ASSERT_TRUE((*own)->draw_areas(after, none, w, h, scale, white(), areas));
                ASSERT_EQ(differing(bound_pixels(w, h), whole_gl), 0) << "GL";
                before = after;
            }
        }
    }
}

}  // namespace
}  // namespace ui
