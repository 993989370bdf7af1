#pragma once
// What a frame draws, decided on the CPU once for every way of executing it: the instance rows of
// each program in paint order and the draws over them, with their texture as an atlas page rather
// than a GL object. Renderer uploads and issues it; SoftwareRenderer executes it on the CPU.
// Private to the renderer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ui/atlas.hpp"
#include "ui/color.hpp"
#include "ui/geometry.hpp"
#include "ui/render/renderer.hpp"
#include "ui/scene.hpp"

namespace ui::render {

using Row = std::array<float, 4>;

// The programs, each with its instance layout (see render/shaders.hpp). Layer blends a layer target's
// area into the target beneath.
enum class Program : std::uint8_t { Quad, Shadow, Mono, Poly, Underline, Layer };
inline constexpr std::size_t program_count = 6;
// Rows every instance ends with: the rounded clips of its content mask (rectangle, radii; twice).
inline constexpr int mask_vec4s = 2 * static_cast<int>(ContentMask::MAX_ROUNDED);
// Rows per instance of each program: its own attributes, then the mask's.
inline constexpr std::array<int, program_count> program_vec4s{8 + mask_vec4s, 8 + mask_vec4s, 5 + mask_vec4s,
                                                              5 + mask_vec4s, 4 + mask_vec4s, 2 + mask_vec4s};

// Premultiplied sRGB components of a colour.
std::array<float, 4> premultiplied(Hsla c);

// The atlas page a draw samples; for Source::Layer, the layer target `page` levels deep.
struct TextureRef {
    enum class Source : std::uint8_t { None, Monochrome, Polychrome, Path, Layer };
    Source source = Source::None;
    std::uint16_t page = 0;
    const Atlas* atlas = nullptr;  // null with Source::None
    friend bool operator==(const TextureRef&, const TextureRef&) = default;
};

// Each path of a frame rasterised (with cairo) into a mask atlas of its own, only what is visible.
class PathMasks {
public:
    struct Mask {
        AtlasTile tile;  // width 0: nothing to draw
        int x = 0, y = 0;  // device pixels
    };
    PathMasks();
    ~PathMasks();
    // A partial frame leaves out the paths that touch none of its areas (`within`).
    void rasterise(const Scene& scene, float scale, int device_width, int device_height, std::optional<Bounds> within);
    [[nodiscard]] const Atlas* atlas() const noexcept { return atlas_.get(); }
    [[nodiscard]] const std::vector<Mask>& masks() const noexcept { return masks_; }
    // Per page of the atlas, how many of its rows the last rasterise wrote (0: none).
    [[nodiscard]] const std::vector<int>& rows_used() const noexcept { return rows_used_; }

private:
    std::unique_ptr<Atlas> atlas_;  // cleared every frame that has paths; grown for large ones
    int size_ = 0;
    std::vector<Mask> masks_;
    std::vector<int> rows_used_;
};

struct DrawList {
    struct Draw {
        Program program;
        std::size_t first, count;  // instances of the program's rows; clearing, of `clears`
        TextureRef texture;
        std::uint8_t target = 0;   // 0: the frame's target; n: the layer target n levels deep
        bool clear = false;        // clears those rectangles of the target to transparent instead
    };
    std::array<std::vector<Row>, program_count> rows;  // per program, its instances end to end
    std::array<bool, program_count> rounded{};          // per program, an instance sits in a rounded clip
    std::vector<Draw> draws;                            // in order
    std::vector<DeviceRect> clears;                     // the layers' areas their targets are cleared in
    std::uint8_t layer_levels = 0;                      // how many layer targets deep the frame draws
    // Where to draw: the whole target (no scissors) or each area on its own, in order; and those
    // areas in logical pixels.
    std::vector<DeviceRect> scissors;
    std::vector<Bounds> scissor_bounds;
    DeviceRect target;
    std::array<float, 4> clear{};  // premultiplied: the whole target, or each area unless `draw_backdrop`
    bool draw_backdrop = false;    // the areas are drawn over their backdrop quad instead of cleared
    bool empty = true;             // nothing at all to do (no target, or every area empty)

    [[nodiscard]] std::size_t instances(Program p) const noexcept {
        return rows[static_cast<std::size_t>(p)].size() / static_cast<std::size_t>(program_vec4s[static_cast<std::size_t>(p)]);
    }
    [[nodiscard]] const Row* instance(Program p, std::size_t i) const noexcept {
        return rows[static_cast<std::size_t>(p)].data() + i * static_cast<std::size_t>(program_vec4s[static_cast<std::size_t>(p)]);
    }
};

// Plans a frame (see Renderer::draw_areas for `only`): rows, draws, clears; the paths rasterised into
// `paths`. `scale` must be positive and finite, the target not empty.
void build_draw_list(DrawList& list, PathMasks& paths, const Scene& scene, const SpriteAtlases& atlases,
                     int device_width, int device_height, float scale, Hsla clear,
                     std::optional<std::span<const Bounds>> only);

}  // namespace ui::render
