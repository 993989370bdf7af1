#pragma once
// A shared offscreen renderer for the GL suite: SDL's offscreen driver gives a GL context through
// EGL with no display. Beside it, the CPU renderer's frame of a test window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "render/software.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/drawing/image.hpp"
#include "ui/render/renderer.hpp"
#include "ui/testing.hpp"

namespace ui::testing {

// A clip that cuts nothing a test draws.
inline const ContentMask unclipped{{{0, 0}, {1e6f, 1e6f}}};

// A quad with one radius on every corner.
inline Quad rounded_quad(Bounds b, Background bg, float radius = 0, ContentMask clip = unclipped) {
    Quad q;
    q.bounds = b;
    q.clip = clip;
    q.background = bg;
    q.corner_radii = Corners<float>::all(radius);
    return q;
}

inline OffscreenRenderer* offscreen() {
    static std::unique_ptr<OffscreenRenderer> renderer = [] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto created = OffscreenRenderer::create();
        if (!created) {
            ADD_FAILURE() << "no offscreen GL context: " << created.error().message;
            return std::unique_ptr<OffscreenRenderer>();
        }
        return std::move(*created);
    }();
    return renderer.get();
}

// The test window's last frame drawn offscreen at scale 1, `size` pixels from the top-left; an empty
// image (and a failure) when there is no GL context or the drawing fails.
inline Image render_offscreen(TestWindow& t, Size size) {
    auto* renderer = offscreen();
    if (!renderer) return {};
    auto image = renderer->render(t.scene(), sprite_atlases(t.app()), size, 1.0f);
    EXPECT_TRUE(image) << image.error().message;
    return image ? *image : Image{};
}

// The same frame drawn by the CPU renderer (which draws a window's frames until a GL context is ready),
// as an image like render_offscreen's.
inline Image render_in_software(TestWindow& t, Size size) {
    const int w = static_cast<int>(size.width), h = static_cast<int>(size.height);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SoftwareRenderer().draw(t.scene(), sprite_atlases(t.app()), w, h, 1, white(), std::nullopt, argb);
    Image image;
    image.width = w;
    image.height = h;
    image.premultiplied = true;
    image.pixels.resize(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const std::uint32_t p = argb[i];
        image.pixels[4 * i] = static_cast<std::uint8_t>(p >> 16);
        image.pixels[4 * i + 1] = static_cast<std::uint8_t>(p >> 8);
        image.pixels[4 * i + 2] = static_cast<std::uint8_t>(p);
        image.pixels[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
    }
    unpremultiply(image);
    return image;
}

inline std::filesystem::path gl_test_dir() { return std::filesystem::path(ORVANE_SOURCE_DIR) / "ui/tests/gl"; }

// 0xRRGGBBAA channel distance, the largest of the four.
inline int channel_distance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return worst;
}

// Compares the image with the reference PNG at `path`, or rewrites the reference when
// ORVANE_UPDATE_REFERENCES is set (look at it before committing). Rasterisers may differ by a level on
// edges and glyphs, so one pixel in 500 may be off by more than 12 levels; a missing or misdrawn shape
// may not. A failing image is left in the temporary directory as "actual-<file name>".
inline void expect_matches_reference(const Image& image, const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (std::getenv("ORVANE_UPDATE_REFERENCES")) {
        ASSERT_TRUE(write_png(path, image)) << name;
        return;
    }
    auto reference = read_png(path);
    ASSERT_TRUE(reference) << name << ": " << reference.error().message;
    ASSERT_EQ(reference->width, image.width) << name;
    ASSERT_EQ(reference->height, image.height) << name;
    int off = 0, worst = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int d = channel_distance(image.pixel(x, y), reference->pixel(x, y));
            worst = std::max(worst, d);
            off += d > 12;
        }
    }
    const int allowed = image.width * image.height / 500;
    EXPECT_LE(off, allowed) << name << ", worst channel distance " << worst;
    if (off > allowed) (void)write_png(std::filesystem::temp_directory_path() / ("actual-" + name), image);
}

}  // namespace ui::testing
