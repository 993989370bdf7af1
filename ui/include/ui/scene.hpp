#pragma once
// What a frame paints: primitives in paint order, each with the clip rectangle in force. Everything
// drawn lowers to these few kinds; the renderer batches runs of one kind. Coordinates are logical
// pixels of the window; the renderer applies the scale factor. Opacity is already multiplied into
// the colours by the time a primitive lands here, also a layer's (below).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "ui/atlas.hpp"
#include "ui/color.hpp"
#include "ui/geometry.hpp"

namespace ui {

// A box that clips with rounded corners: what lies outside its corner arcs is cut away.
struct RoundedClip {
    Bounds bounds;
    Corners<float> radii;
    friend constexpr bool operator==(const RoundedClip&, const RoundedClip&) = default;
};

// What a primitive is clipped to: a rectangle (the intersection of every clip in force) and the
// rounded clips among them whose corners reach into that rectangle. Nested rounded clips intersect;
// up to MAX_ROUNDED are kept per primitive (instance data stays fixed, so clips never split batches),
// a deeper nesting keeping its innermost corners.
struct ContentMask {
    static constexpr std::size_t MAX_ROUNDED = 2;
    Bounds bounds;
    std::array<RoundedClip, MAX_ROUNDED> rounded{};
    std::uint8_t rounded_count = 0;

    // This mask further clipped to `clip` with corner radii `radii` (clamped to half its shorter side).
    [[nodiscard]] ContentMask intersect(const Bounds& clip, const Corners<float>& radii = {}) const noexcept;
    [[nodiscard]] std::span<const RoundedClip> rounded_clips() const noexcept { return {rounded.data(), rounded_count}; }
    friend constexpr bool operator==(const ContentMask&, const ContentMask&) = default;
};

// A solid colour or a two-stop linear gradient at an angle (degrees, CSS convention: 0 runs bottom to
// top, 90 left to right), with the stops' positions as fractions of the gradient line. A point at
// fraction t takes the colour at (t - stop1) / (stop2 - stop1) clamped to 0..1, so the first colour
// holds before the first stop and the last after the second; stops may lie outside 0..1. The two
// colours mix premultiplied in sRGB, so a fade to transparent keeps its hue.
// Or a grid of round dots in one colour, drawn as one quad: `stop1` apart (the pitch) and `stop2`
// across, one at the centre of the box, symmetric, and only those that lie wholly inside it.
struct Background {
    enum class Kind : std::uint8_t { Solid, LinearGradient, Dots };
    Kind kind = Kind::Solid;
    Hsla color;        // the solid colour, or the first stop
    Hsla color2;       // the second stop
    float angle = 180; // towards the bottom
    float stop1 = 0, stop2 = 1;

    static Background solid(Hsla c) { return {Kind::Solid, c, c, 180, 0, 1}; }
    static Background linear_gradient(float angle_deg, Hsla from, float from_at, Hsla to, float to_at) {
        return {Kind::LinearGradient, from, to, angle_deg, from_at, to_at};
    }
    static Background dots(Hsla c, float pitch, float diameter) { return {Kind::Dots, c, c, 180, pitch, diameter}; }
    [[nodiscard]] bool is_transparent() const noexcept {
        return color.a == 0 && (kind == Kind::Solid || color2.a == 0);
    }
    friend constexpr bool operator==(const Background&, const Background&) = default;
};

struct Quad {
    Bounds bounds;
    ContentMask clip;
    Background background;
    Hsla border_color;
    Edges<float> border_widths;
    Corners<float> corner_radii;  // clamped to half the shorter side when painted
    friend bool operator==(const Quad&, const Quad&) = default;
};

// A gaussian box shadow; `bounds` already include the offset and the spread. An outer shadow shows
// only outside the border box of the element casting it, `box` with `box_radii`, so a translucent fill
// never shows its own shadow through it; an empty `box` cuts nothing out.
struct Shadow {
    Bounds bounds;
    ContentMask clip;
    Corners<float> corner_radii;
    Hsla color;
    float blur_radius = 0;
    Bounds box;
    Corners<float> box_radii;  // clamped to half the box's shorter side when painted
    friend bool operator==(const Shadow&, const Shadow&) = default;
};

struct MonochromeSprite {
    Bounds bounds;
    ContentMask clip;
    Hsla color;
    AtlasTile tile;
    float rotation = 0;  // radians, about the centre
    friend bool operator==(const MonochromeSprite&, const MonochromeSprite&) = default;
};

struct PolychromeSprite {
    Bounds bounds;
    ContentMask clip;
    Corners<float> corner_radii;
    AtlasTile tile;
    float opacity = 1;
    bool grayscale = false;
    friend bool operator==(const PolychromeSprite&, const PolychromeSprite&) = default;
};

struct Underline {
    Point origin;
    float width = 0;
    float thickness = 1;
    Hsla color;
    bool wavy = false;
    ContentMask clip;
    friend bool operator==(const Underline&, const Underline&) = default;
};

// A vector path in window coordinates: contours of straight segments, filled (non-zero) or
// stroked with `stroke_width`. Curves are flattened by PathBuilder before they get here.
struct Path {
    struct Contour {
        std::uint32_t first = 0;  // index into points
        std::uint32_t count = 0;
        bool closed = false;
        friend bool operator==(const Contour&, const Contour&) = default;
    };
    std::vector<Point> points;
    std::vector<Contour> contours;
    Bounds bounds;
    ContentMask clip;
    Hsla color;
    float stroke_width = 0;  // 0: fill
    friend bool operator==(const Path&, const Path&) = default;
};

enum class PrimitiveKind : std::uint8_t { Quad, Shadow, MonochromeSprite, PolychromeSprite, Underline, Path };

// A run of primitives drawn as one picture: painted together, then blended at `opacity` once, so those
// that overlap inside do not show through one another. Its primitives carry the opacity in their
// colours as they carry every opacity above them, so a renderer may draw a layer whose primitives do
// not overlap as plain primitives; one that draws it apart divides the opacity out of them. `opacity`
// is what the layer adds to the one it lies in (or to the frame). Layers nest: an inner layer's run
// lies within its outer one's, and layers are listed by where their runs begin.
struct Layer {
    std::uint32_t first = 0, end = 0;  // the run [first, end) of order()
    float opacity = 1;
    friend bool operator==(const Layer&, const Layer&) = default;
};

class Scene {
public:
    struct Entry {
        PrimitiveKind kind;
        std::uint32_t index;  // into the vector of that kind
    };

    void clear();
    void push(const Quad& q);
    void push(const Shadow& s);
    void push(const MonochromeSprite& s);
    void push(const PolychromeSprite& s);
    void push(const Underline& u);
    void push(Path&& p);
    // Opens a layer (see Layer) taking in what is pushed until it is closed; gives its index.
    std::size_t begin_layer(float opacity);
    // Closes the layer `begin_layer` gave: a layer that took in nothing is dropped.
    void end_layer(std::size_t index);

    // Paint order.
    [[nodiscard]] const std::vector<Entry>& order() const noexcept { return order_; }
    [[nodiscard]] const std::vector<Quad>& quads() const noexcept { return quads_; }
    [[nodiscard]] const std::vector<Shadow>& shadows() const noexcept { return shadows_; }
    [[nodiscard]] const std::vector<MonochromeSprite>& monochrome_sprites() const noexcept { return mono_; }
    [[nodiscard]] const std::vector<PolychromeSprite>& polychrome_sprites() const noexcept { return poly_; }
    [[nodiscard]] const std::vector<Underline>& underlines() const noexcept { return underlines_; }
    [[nodiscard]] const std::vector<Path>& paths() const noexcept { return paths_; }
    [[nodiscard]] const std::vector<Layer>& layers() const noexcept { return layers_; }

    // Calls fn with the primitive `e` names (a const reference, or a mutable one to change a painted
    // frame in place).
    template <class F>
    decltype(auto) visit(Entry e, F&& fn) const {
        return visit_in(*this, e, std::forward<F>(fn));
    }
    template <class F>
    decltype(auto) rewrite(Entry e, F&& fn) {
        return visit_in(*this, e, std::forward<F>(fn));
    }

private:
    template <class S, class F>
    static decltype(auto) visit_in(S& scene, Entry e, F&& fn) {
        switch (e.kind) {
        case PrimitiveKind::Quad: return fn(scene.quads_[e.index]);
        case PrimitiveKind::Shadow: return fn(scene.shadows_[e.index]);
        case PrimitiveKind::MonochromeSprite: return fn(scene.mono_[e.index]);
        case PrimitiveKind::PolychromeSprite: return fn(scene.poly_[e.index]);
        case PrimitiveKind::Underline: return fn(scene.underlines_[e.index]);
        case PrimitiveKind::Path: break;
        }
        return fn(scene.paths_[e.index]);
    }

    std::vector<Entry> order_;
    std::vector<Quad> quads_;
    std::vector<Shadow> shadows_;
    std::vector<MonochromeSprite> mono_;
    std::vector<PolychromeSprite> poly_;
    std::vector<Underline> underlines_;
    std::vector<Path> paths_;
    std::vector<Layer> layers_;
};

// The area a primitive may touch, before clipping (logical pixels, with room for anti-aliasing).
[[nodiscard]] Bounds reach(const Quad& q) noexcept;
[[nodiscard]] Bounds reach(const Shadow& s) noexcept;
[[nodiscard]] Bounds reach(const MonochromeSprite& s) noexcept;
[[nodiscard]] Bounds reach(const PolychromeSprite& s) noexcept;
[[nodiscard]] Bounds reach(const Underline& u) noexcept;
[[nodiscard]] Bounds reach(const Path& p) noexcept;

// Where `after` paints otherwise than `before` (window coordinates): the union of the areas the
// primitives in either differ in would touch, within their clips, once the primitives both scenes
// begin and end with alike are set aside, and of the runs of the layers they differ in. Empty when
// they paint the same.
[[nodiscard]] Bounds changed_area(const Scene& before, const Scene& after);
// The same as at most `most` rectangles, each covering changes near one another: a frame that moves
// things in places far apart repaints those places, not all between them, however many small changes
// each place holds. Empty when nothing differs.
[[nodiscard]] std::vector<Bounds> changed_areas(const Scene& before, const Scene& after, std::size_t most = 16);

}  // namespace ui
