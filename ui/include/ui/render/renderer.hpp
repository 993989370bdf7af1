#pragma once
// Draws a Scene with OpenGL 3.3 core. The renderer owns its GL objects but not the context: a
// platform window (or OffscreenRenderer below) makes a context current and hands over a function
// that resolves GL entry points. No GL or SDL header reaches this file.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/atlas.hpp"
#include "ui/color.hpp"
#include "ui/drawing/image.hpp"
#include "ui/geometry.hpp"
#include "ui/scene.hpp"

namespace ui {

struct RenderError {
    enum class Kind : std::uint8_t { ContextCreation, Unsupported, ShaderBuild, ContextLost, Output };
    Kind kind;
    std::string message;
};

// What a frame cost the GPU side: draw calls issued and instances submitted.
struct RenderStats {
    std::uint32_t draw_calls = 0;
    std::uint32_t instances = 0;
    std::uint32_t texture_uploads = 0;
};

// Atlases whose tiles the scene's sprites refer to (AtlasTile::kind picks one).
struct SpriteAtlases {
    const Atlas* monochrome = nullptr;
    const Atlas* polychrome = nullptr;
};

// One run of primitives of one kind (and, for sprites, one texture page) drawn by one call, or a step
// of drawing layers apart. Runs are planned on the CPU so the plan can be checked without a GPU.
struct DrawBatch {
    enum class Source : std::uint8_t { None, MonochromeAtlas, PolychromeAtlas, PathMask };
    // Draw: primitives. Open: layers drawn apart begin, each one's area cleared in a target of their
    // own one level deeper, where the batches up to the matching Blend draw. Blend: those areas are
    // blended back into the target beneath, each layer at `opacity`.
    enum class Step : std::uint8_t { Draw, Open, Blend };
    Step step = Step::Draw;
    PrimitiveKind kind = PrimitiveKind::Quad;
    Source source = Source::None;
    std::uint16_t page = 0;
    // Draw: indices into the scene's vector of that kind, in paint order. Open, Blend: into its layers.
    std::vector<std::uint32_t> items;
    // Draw: the opacity the primitives carry from the layers they are drawn apart in, which those layers'
    // blends apply instead (so it is taken out of them). Blend: the opacity the layers are blended at.
    float opacity = 1;
    // Open, Blend: each layer's area, on whole device pixels; apart from one another.
    std::vector<Bounds> areas;
};

struct PlanOptions {
    // Only what touches it is drawn, and only overlaps there keep their order.
    std::optional<Bounds> within;
    // Device pixels per logical one: layers' areas are rounded out to whole device pixels.
    float scale = 1;
    // Primitives before this place in paint order are left out (an opaque backdrop hides them).
    std::size_t first = 0;
    // The places within `within` a partial frame draws, when several: what touches none of them is
    // left out too, though it lies between them.
    std::span<const Bounds> areas{};
};

// Groups the scene into as few draw batches as paint order allows: primitives may be drawn out of
// paint order, and so share a draw call, as long as every pair that overlaps keeps its order.
// Primitives clipped away entirely, or transparent, are dropped, and so are those that touch nothing
// of `within` (or of its `areas`) when it is given; then only overlaps inside `within` keep their
// order.
// Paths are listed as PathMask batches with page 0; the renderer rasterises them per frame.
// A layer (Scene::layers) whose primitives overlap is drawn apart and blended back; one whose
// primitives do not is drawn as they are, which paints the same. Layers apart from one another, at
// one place in the order and blended alike, share their steps. Whether a layer is drawn apart does
// not depend on `within`, so a partial frame paints what the whole frame does.
std::vector<DrawBatch> plan_batches(const Scene& scene, const PlanOptions& options = {});
inline std::vector<DrawBatch> plan_batches(const Scene& scene, std::optional<Bounds> within) {
    return plan_batches(scene, PlanOptions{within});
}

// An area of logical pixels rounded out to whole device pixels and cut to a target of `device_width`
// by `device_height`; rows counted from the top.
struct DeviceRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] bool empty() const noexcept { return right <= left || bottom <= top; }
    [[nodiscard]] std::size_t pixels() const noexcept {
        return empty() ? 0 : static_cast<std::size_t>(right - left) * static_cast<std::size_t>(bottom - top);
    }
};
[[nodiscard]] DeviceRect device_rect(const Bounds& area, float scale, int device_width, int device_height) noexcept;

using GlProcLoader = void* (*)(const char* name);

// Destroy it with its context current (or after the context was lost).
class Renderer {
public:
    // Needs a current OpenGL 3.3 core context; `loader` resolves entry points for it.
    static std::expected<std::unique_ptr<Renderer>, RenderError> create(GlProcLoader loader);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into the currently bound framebuffer of `device_width` x `device_height` pixels; scene
    // coordinates are logical pixels, multiplied by `scale`. Clears to `clear` first. With `only`,
    // just that area (logical pixels, rounded out to whole device pixels) is cleared and drawn, and
    // the rest of the framebuffer keeps what it held. A lost context is reported (and every later
    // call fails the same way) instead of drawing.
    std::expected<RenderStats, RenderError> draw(const Scene& scene, const SpriteAtlases& atlases,
                                                 int device_width, int device_height, float scale,
                                                 Hsla clear = transparent_black(),
                                                 std::optional<Bounds> only = std::nullopt);

    // The same, drawing (and clearing) only within `areas`, each on its own, over what the rest of
    // the framebuffer holds; nothing at all when they are empty.
    std::expected<RenderStats, RenderError> draw_areas(const Scene& scene, const SpriteAtlases& atlases,
                                                       int device_width, int device_height, float scale, Hsla clear,
                                                       std::span<const Bounds> areas);

    // Has the driver build the programs a first frame mostly draws with (quads, shadows, glyphs) for the
    // framebuffer bound now, drawing nothing: a software rasteriser otherwise builds them during the
    // first frame. Needs the context current, on whichever thread.
    void prepare();

    [[nodiscard]] bool context_lost() const noexcept;

private:
    struct Impl;
    explicit Renderer(std::unique_ptr<Impl> impl);
    std::expected<RenderStats, RenderError> draw_within(const Scene& scene, const SpriteAtlases& atlases,
                                                        int device_width, int device_height, float scale, Hsla clear,
                                                        std::optional<std::span<const Bounds>> only);
    std::unique_ptr<Impl> impl_;
};

// What PlatformWindow::native_surface() points to on a GL-backed window: draws a frame's scene on
// screen, or into an image of the window's size for screenshots. A lost context is reported and the
// surface starts afresh on the next frame.
class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    // `changed`: where the scene differs from the one presented before (Window::changed_areas); a
    // surface that kept that frame's pixels draws and shows only there. None: all of it.
    virtual std::expected<RenderStats, RenderError> present(const Scene& scene, const SpriteAtlases& atlases,
                                                            Hsla clear,
                                                            std::optional<std::span<const Bounds>> changed) = 0;
    virtual std::expected<Image, RenderError> capture(const Scene& scene, const SpriteAtlases& atlases,
                                                      Hsla clear) = 0;
};

class PlatformWindow;

// Draws a frame through the window's render surface, or captures it into an image. A window without
// one (the headless test platform) reports Unsupported.
std::expected<RenderStats, RenderError> present(PlatformWindow& window, const Scene& scene,
                                                const SpriteAtlases& atlases, Hsla clear = white(),
                                                std::optional<std::span<const Bounds>> changed = std::nullopt);
std::expected<Image, RenderError> capture(PlatformWindow& window, const Scene& scene, const SpriteAtlases& atlases,
                                          Hsla clear = white());

// A hidden GL context with its own framebuffer: renders a scene to an RGBA image. Used by screenshot
// tests and the gallery's screenshot requests. Creating it fails (with a message) when no GL 3.3 core
// context can be had.
class OffscreenRenderer {
public:
    static std::expected<std::unique_ptr<OffscreenRenderer>, RenderError> create();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // Draws into the hidden framebuffer and waits for the GPU to finish, without reading back. With
    // `only`, just that area is drawn, over what the last drawing of the same size left.
    std::expected<RenderStats, RenderError> draw(const Scene& scene, const SpriteAtlases& atlases, Size size,
                                                 float scale, Hsla clear = white(),
                                                 std::optional<Bounds> only = std::nullopt);
    // `size` is in logical pixels; the image is size * scale device pixels (rounded), straight alpha.
    std::expected<Image, RenderError> render(const Scene& scene, const SpriteAtlases& atlases, Size size,
                                             float scale, Hsla clear = white(),
                                             std::optional<Bounds> only = std::nullopt);
    [[nodiscard]] const RenderStats& last_stats() const noexcept;

private:
    struct Impl;
    explicit OffscreenRenderer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
