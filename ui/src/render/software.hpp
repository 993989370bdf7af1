#pragma once
// A frame drawn on the CPU from the same draw list the GL renderer issues: for the frames shown before
// a GL context is ready, and for small partial frames where waking a software GL driver costs more
// than the pixels. Private to the ui library.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "ui/atlas.hpp"
#include "ui/color.hpp"
#include "ui/geometry.hpp"
#include "ui/render/renderer.hpp"
#include "ui/scene.hpp"

namespace ui {

// Draws a scene on the CPU with the pixels Renderer draws through a software GL driver: the same
// wherever colours are blended (fills, borders, shadows, lines), rounded as that driver rounds them.
// Glyphs and images may differ by a level per channel, and antialiased curves and gradients at
// times, since the driver samples textures with 8-bit filter weights and has maths of its own.
class SoftwareRenderer {
public:
    SoftwareRenderer();
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;
    // `pixels` holds device_width * device_height pixels, rows from the top, each 0xAARRGGBB
    // (premultiplied, as GL's framebuffer would hold them). Without `areas` every pixel is written;
    // with them only the pixels of those areas (logical pixels, rounded out to device pixels as
    // Renderer::draw_areas does), the rest left as they are. Same clearing/backdrop rules as Renderer.
    RenderStats draw(const Scene& scene, const SpriteAtlases& atlases, int device_width, int device_height,
                     float scale, Hsla clear, std::optional<std::span<const Bounds>> areas,
                     std::span<std::uint32_t> pixels);
    // At most `threads` threads for a large target (0: as many as the machine has cores, up to 8).
    void limit_threads(int threads) noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
