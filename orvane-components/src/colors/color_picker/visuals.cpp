// The visual pieces every colour component draws with: the fading focus ring, the one-pixel depth
// shadows, the transparency checkerboard, the popover's slide-in offset and the check mark's colour.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include <fmt/format.h>

#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane {

// Any value other than `Circle` reads as "Square", so a new shape needs its own branch here.
std::string_view SwatchShape::label() const noexcept { return value_ == Circle ? "Circle" : "Square"; }

// ------------------------------------------------------------------------------------------ focus ring

ColorFocusRingMotionFrame color_focus_ring_motion(const ui::ElementId& part, bool focused, ui::Window& window,
                                                  ui::App& app) {
    constexpr float EPSILON = std::numeric_limits<float>::epsilon();
    // The fade runs between `from`, the opacity when focus last changed, and this target. If a
    // ring has reached 0.6 while fading in and focus leaves, `from` becomes 0.6 and `to` becomes
    // 0, so it fades out from 0.6 without a jump.
    const float to = focused ? 1.0f : 0.0f;
    // A part first seen focused shows its ring at once.
    auto slot = window.keyed_state<ColorFocusRingMotion>(element_id::scoped(part, "focus-ring-motion"), [&] {
        // Generation 0 marks a part whose focus has not changed since it was first seen; the
        // `animate` test below relies on that.
        return ColorFocusRingMotion{focused, 0, to, std::make_shared<float>(to)};
    });
    // This is a copy, but its `opacity` pointer still refers to the slot's own cell. Writes
    // through it take effect at once, while the other fields reach the slot only through the
    // update below.
    ColorFocusRingMotion motion = slot.read(app);
    bool write = false;
    if (motion.focused != focused) {
        motion.focused = focused;
        ++motion.generation;
        motion.from = *motion.opacity;  // a reversed fade starts from what is on screen
        write = true;
    }
    const bool reduced = ActiveTheme::reduce_motion(app);
    if (reduced && std::fabs(*motion.opacity - to) > EPSILON) {
        // Moving `from` along with the cell keeps this fade from starting if reduced motion is
        // switched off before the next focus change.
        motion.from = to;
        *motion.opacity = to;
        write = true;
    }
    if (write) slot.update(app, [&](ColorFocusRingMotion& m) { m = motion; });
    // The distance test drops fades with nowhere to go, such as focus returning before the ring's
    // opacity has moved.
    const bool animate = motion.generation != 0 && !reduced && std::fabs(motion.from - to) > EPSILON;
    return {part, motion.generation, motion.from, to, motion.opacity, animate};
}

ui::AnyElement ColorFocusRingMotionFrame::render(ui::Div element, ui::BoxShadows shadows, float radius,
                                                 bool offset, const ui::App& app,
                                                 std::optional<ui::Hsla> surround, float rim) const {
    element.shadow(std::move(shadows));
    // Without an animation no callback writes the cell, so it is settled here; the next focus
    // change reads it as its starting opacity.
    if (!animate) *opacity = to;
    // A hidden ring, settled or faded out, paints nothing, yet its glow would still be described every
    // frame.
    if (!shows()) return element;
    // A known surround picks the toned ring, which takes `rim` and ignores `offset`; the plain
    // ring does the reverse.
    ui::Div ring = surround ? util::toned_ring_overlay(radius, util::ring_tones_on(*surround, app), app, rim)
                            : util::focus_ring_overlay(radius, offset, app);
    if (!animate) return std::move(element).child(std::move(ring).opacity(to));
    // The generation is part of the animation's id, so each focus change gets a fresh animation,
    // while re-renders in between keep the same id and don't restart the fade.
    return std::move(element).child(ui::animate(
        std::move(ring), element_id::indexed(base, "focus-ring", generation),
        ui::Animation{std::chrono::milliseconds(COLOR_FOCUS_RING_TRANSITION_MS), anim::ease_out},
        [cell = opacity, from = from, to = to](ui::Div d, float p) {
            // With `from` 0.6 and `to` 0, half way through gives 0.3. Storing it in the shared
            // cell lets `color_focus_ring_motion` reverse from exactly this value.
            const float o = from + (to - from) * p;
            *cell = o;
            return std::move(d).opacity(o);
        }));
}

// ------------------------------------------------------------------------------------------ shadows

namespace {

bool dark(const ui::App& app) { return ActiveTheme::appearance(app) == Appearance::Dark; }

ColorShadow hairline(const ui::App& app, ui::Point offset, float blur, float spread, bool inset) {
    // White at 15% on dark themes and black at 10% otherwise, so the line contrasts with either
    // background.
    const ui::Hsla color = dark(app) ? ui::hsla(0, 0, 1, 0.15f) : ui::hsla(0, 0, 0, 0.1f);
    return {ui::BoxShadow{color, offset, blur, spread}, inset};
}

}  // namespace

std::vector<ColorShadow> color_inner_shadow(const ui::App& app) { return {hairline(app, {0, 0}, 1, 1, true)}; }

std::vector<ColorShadow> color_thumb_shadows(const ui::App& app) {
    return {hairline(app, {0, 0}, 1, 1, false), hairline(app, {0, 0}, 1, 1, true)};
}

std::vector<ColorShadow> color_track_shadows(const ui::App& app) {
    // With no blur or spread, each entry marks one side only: offset {1, 0} is the left edge, {-1,
    // 0} the right, {0, 1} the top and {0, -1} the bottom.
    return {hairline(app, {1, 0}, 0, 0, true), hairline(app, {-1, 0}, 0, 0, true), hairline(app, {0, 1}, 0, 0, true),
            hairline(app, {0, -1}, 0, 0, true)};
}

// Keeps only the outer shadows, in order; the inset ones have to go through `paint_inset_shadows`,
// so a mixed list such as the thumb's needs both calls.
ui::BoxShadows outer_shadows(const std::vector<ColorShadow>& shadows) {
    std::vector<ui::BoxShadow> out;
    for (const ColorShadow& s : shadows)
        if (!s.inset) out.push_back(s.shadow);
    return ui::BoxShadows(out);
}

// Draws each inset shadow as a bordered overlay filling the host. Blur is ignored, so a hairline
// with blur 1 still comes out as a crisp border.
ui::Div paint_inset_shadows(ui::Div host, const std::vector<ColorShadow>& shadows, float radius) {
    for (const ColorShadow& s : shadows) {
        if (!s.inset) continue;
        // An inset shadow shows its spread along every edge, widened on the side its offset pushes from.
        const ui::BoxShadow& b = s.shadow;
        // Spread 1 with no offset gives a 1 pixel border on all four sides. Spread 0 with offset
        // {1, 0} gives left 1, right max(0, -1) = 0, and nothing at top or bottom. The clamp keeps
        // border widths from going negative.
        host.child(ui::div()
                       .absolute()
                       .inset(ui::px(0))
                       .rounded(radius)
                       .border_l(std::max(0.0f, b.spread_radius + b.offset.x))
                       .border_r(std::max(0.0f, b.spread_radius - b.offset.x))
                       .border_t(std::max(0.0f, b.spread_radius + b.offset.y))
                       .border_b(std::max(0.0f, b.spread_radius - b.offset.y))
                       .border_color(b.color));
    }
    return host;
}

// ------------------------------------------------------------------------------------------ checkerboard

CheckerColors checker_colors(const ui::App& app) {
    if (dark(app)) return {ui::rgb(CHECKER_DIM_BASE), ui::rgb(CHECKER_DIM_CELLS)};
    return {ui::rgb(CHECKER_LIGHT), ui::rgb(CHECKER_DARK)};
}

std::string transparency_checker_document(float width, float height, float radius) {
    // Rounding up covers a partial last cell, so a width of two and a half cells gives three
    // columns and the clip path trims the excess. At least one column and row are kept even for a
    // zero size.
    const long columns = std::max(1L, static_cast<long>(std::ceil(width / CHECKER_CELL)));
    const long rows = std::max(1L, static_cast<long>(std::ceil(height / CHECKER_CELL)));
    std::string out = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0:.2f}\" height=\"{1:.2f}\" viewBox=\"0 0 {0:.2f} "
        "{1:.2f}\"><defs><clipPath id=\"c\"><rect width=\"{0:.2f}\" height=\"{1:.2f}\" rx=\"{2:.2f}\"/></clipPath>"
        "</defs><g clip-path=\"url(#c)\" fill=\"#000000\">",
        width, height, radius);
    for (long row = 0; row < rows; ++row) {
        for (long column = 0; column < columns; ++column) {
            // Only cells with an odd row and column sum are drawn, so the top left one stays empty
            // and whatever lies beneath shows through as the other colour.
            if ((row + column) % 2 == 0) continue;
            fmt::format_to(std::back_inserter(out), "<rect x=\"{:.2f}\" y=\"{:.2f}\" width=\"{:.2f}\" height=\"{:.2f}\"/>",
                           static_cast<float>(column) * CHECKER_CELL, static_cast<float>(row) * CHECKER_CELL,
                           CHECKER_CELL, CHECKER_CELL);
        }
    }
    out += "</g></svg>";
    return out;
}

namespace {

struct BoardKey {
    float width, height, radius;
    friend bool operator==(const BoardKey&, const BoardKey&) = default;
};
struct BoardKeyHash {
    std::size_t operator()(const BoardKey& k) const noexcept {
        std::size_t h = std::bit_cast<std::uint32_t>(k.width);
        // Multiplying between fields makes their order count; a plain XOR would hash a 20 by 10
        // board the same as a 10 by 20 one.
        h = h * 1000003u ^ std::bit_cast<std::uint32_t>(k.height);
        return h * 1000003u ^ std::bit_cast<std::uint32_t>(k.radius);
    }
};

// App-wide: each board's document, built the first time a board of its size and radius is drawn, so
// a warm frame only looks it up.
struct CheckerDocuments {
    struct Entry {
        ui::SharedString key;  // names the document in the SVG cache
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    };
    std::unordered_map<BoardKey, Entry, BoardKeyHash> boards;
};

// The returned reference stays valid when later boards are added, because `unordered_map` does not
// move its elements on a rehash. Entries are only added here, so the map grows with every distinct
// size and radius.
const CheckerDocuments::Entry& checker_entry(float width, float height, float radius, ui::App& app) {
    auto& boards = app.default_global<CheckerDocuments>().boards;
    const BoardKey key{width, height, radius};
    auto it = boards.find(key);
    if (it == boards.end()) {
        const std::string svg = transparency_checker_document(width, height, radius);
        // The name carries all three key fields, so boards of different size or radius don't share
        // a name in the SVG cache.
        CheckerDocuments::Entry entry{ui::SharedString(fmt::format("orvane/checker/{}x{}r{}", width, height, radius)),
                                      std::make_shared<const std::vector<std::uint8_t>>(svg.begin(), svg.end())};
        it = boards.emplace(key, std::move(entry)).first;
    }
    return it->second;
}

}  // namespace

ui::AnyElement transparency_checker_cells(float width, float height, float radius, float opacity, ui::App& app) {
    // Colour and opacity are not part of the key; they are applied to the element below, so a
    // theme switch or an opacity change reuses the same document.
    const CheckerDocuments::Entry& entry = checker_entry(width, height, radius, app);
    const ui::Hsla cells = checker_colors(app).cells;
    return ui::svg()
        .bytes(entry.key, entry.bytes)
        .color(ui::hsla(cells.h, cells.s, cells.l, ui::clamp_unit(opacity)))
        .absolute()
        .top(ui::px(0))
        .left(ui::px(0))
        .w(ui::px(width))
        .h(ui::px(height));
}

std::size_t transparency_checker_documents(const ui::App& app) {
    // Checking first lets this work on a const app and report 0 before any board has been drawn,
    // without creating the global.
    return app.has_global<CheckerDocuments>() ? app.global<CheckerDocuments>().boards.size() : 0;
}

// ------------------------------------------------------------------------------------------ small pieces

ui::Point color_picker_entry_offset(Placement placement) noexcept {
    // The offset points back towards the anchor: a popover above starts 4 lower, one on the start
    // side 4 further right, one on the other side 4 further left, and the remaining case, below, 4
    // higher.
    if (placement.is_above()) return {0, 4};
    if (placement.is_side()) return placement.is_start_side() ? ui::Point{4, 0} : ui::Point{-4, 0};
    return {0, -4};
}

ui::Hsla color_swatch_indicator_color(const PickerColor& color) noexcept {
    const Srgb c = color.to_rgb();
    // The weights add up to 1 and favour green: pure green gives 0.7152 and a black mark, pure red
    // 0.2126 and a white one. Exactly 0.5 gives white, and alpha plays no part.
    const float luminance = 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    return luminance > 0.5f ? ui::black() : ui::white();
}

}  // namespace orvane
