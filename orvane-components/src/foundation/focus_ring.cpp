#include "orvane/components/focus_ring.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/painters.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/atlas.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/drawing/svg.hpp"
#include "ui/window.hpp"

namespace orvane::util {

std::vector<ui::BoxShadow> focus_ring_shadows(bool offset, const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float gap = offset ? ActiveTheme::layout(app).focus_ring_gap : 0.0f;
    std::vector<ui::BoxShadow> ring{{colors.focus, {0, 0}, 1, 2 + gap}};
    if (gap > 0) ring.push_back({colors.background, {0, 0}, 1, gap});
    return ring;
}

void apply_focus_ring(ui::PartialStyle& style, bool show, bool offset, std::vector<ui::BoxShadow> shadows,
                      const ui::App& app) {
    if (show) {
        auto ring = focus_ring_shadows(offset, app);
        shadows.insert(shadows.end(), ring.begin(), ring.end());
        style.box_shadows = std::move(shadows);
    } else if (!shadows.empty()) {
        style.box_shadows = std::move(shadows);
    }
}

namespace {

// The glow documents painted lately, by their exact geometry: formatting one costs far more than
// painting it, and a ring keeps its size from frame to frame.
struct FocusGlowMemo {
    struct Entry {
        float width, height, inset, radius;
        FocusGlow glow;
    };
    static constexpr std::size_t CAPACITY = 16;
    std::vector<Entry> entries;  // the latest last

    const FocusGlow& get(ui::Size size, float inset, float radius) {
        for (const Entry& e : entries)
            if (e.width == size.width && e.height == size.height && e.inset == inset && e.radius == radius) return e.glow;
        if (entries.size() == CAPACITY) entries.erase(entries.begin());
        entries.push_back({size.width, size.height, inset, radius, focus_glow(size, inset, radius)});
        return entries.back().glow;
    }
};

}  // namespace

void FocusGlowPainter::operator()(ui::Bounds bounds, ui::Window& window, ui::App& app) const {
    const float scale = window.scale_factor();
    const ui::Size raster = focus_glow_raster(bounds.size, inset, radius, scale);
    const FocusGlow& glow = app.default_global<FocusGlowMemo>().get(raster, inset, radius);
    if (glow.svg.empty()) return;
    // The key carries the geometry rounded to a tenth of a pixel, so the mask is rasterised once per
    // ring size and reused while the ring keeps it.
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(glow.svg.data()), glow.svg.size());
    const auto tile = ui::svg_cache(app).mask_from_bytes(glow.cache_key, bytes, raster, scale);
    if (!tile) return;
    const GlowPieces plan = focus_glow_pieces(bounds, raster, tile->width, tile->height, scale);
    for (std::size_t i = 0; i < plan.count; ++i) {
        const GlowPiece& piece = plan.pieces[i];
        ui::AtlasTile part = *tile;
        part.x = static_cast<std::uint16_t>(tile->x + piece.x);
        part.y = static_cast<std::uint16_t>(tile->y + piece.y);
        part.width = static_cast<std::uint16_t>(piece.width);
        part.height = static_cast<std::uint16_t>(piece.height);
        window.paint_monochrome_sprite({piece.dest, window.content_mask(), color, part, 0});
    }
}

namespace {

// The band between a host and its ring, the focus-ring gap wide, painted just outside the host's bounds.
struct RingBandPainter {
    float gap = 0;
    float radius = 0;
    ui::Hsla band;
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App&) const {
        ui::Quad quad;
        quad.bounds = bounds.inset(-gap);
        quad.background = ui::Background::solid(ui::transparent_black());
        quad.border_color = band;
        quad.border_widths = ui::Edges<float>::all(gap);
        quad.corner_radii = ui::Corners<float>::all(radius);
        window.paint_quad(quad);
    }
};

// The glow, painted around the host's bounds beyond the gap.
struct RingGlowPainter {
    FocusGlowPainter glow;
    float gap = 0;
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App& app) const {
        glow(bounds.inset(-gap - glow.inset), window, app);
    }
};

}  // namespace

namespace {

ui::Div overlay_in(float radius, float gap, ui::Hsla band, ui::Hsla color) {
    const float outer = radius + gap;
    constexpr float glow_reach = 5;
    // Laid out over the host and painted beyond it, as a browser's outline: a ring is no content, so
    // a scroll box around its host does not scroll to it. Raised, above the neighbours of a segment.
    // One canvas per painted layer: the glow, then, with a gap, the band between the host and its ring.
    ui::Div holder = ui::div().absolute().inset(ui::px(0)).raised().child(
        ui::canvas(NoPrepaint{}, RingGlowPainter{{color, glow_reach, outer}, gap}).absolute().inset(ui::px(0)));
    if (gap > 0)
        holder.child(ui::canvas(NoPrepaint{}, RingBandPainter{gap, outer, band}).absolute().inset(ui::px(0)));
    return holder;
}

// WCAG's relative luminance and contrast ratio.
float luminance(ui::Hsla c) {
    const ui::Rgba rgb = c.to_rgb();
    return 0.2126f * srgb_decode(rgb.r) + 0.7152f * srgb_decode(rgb.g) + 0.0722f * srgb_decode(rgb.b);
}
float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

}  // namespace

ui::Div ring_overlay(float radius, bool offset, ui::Hsla color, const ui::App& app) {
    const float gap = offset ? ActiveTheme::layout(app).focus_ring_gap : 0.0f;
    return overlay_in(radius, gap, ActiveTheme::colors(app).background, color);
}

ui::Div focus_ring_overlay(float radius, bool offset, const ui::App& app) {
    return ring_overlay(radius, offset, ActiveTheme::colors(app).focus, app);
}

RingTones ring_tones_on(ui::Hsla surround, const ui::App& app) {
    constexpr float SHOWS = 3;  // the contrast a part of a control needs against what lies around it
    const ThemeColors& colors = ActiveTheme::colors(app);
    // Over the background, channel by channel in gamma-encoded sRGB, as it is painted.
    const ui::Rgba top = surround.to_rgb(), under = colors.background.to_rgb();
    const float a = std::clamp(surround.a, 0.0f, 1.0f);
    const auto over = [a](float t, float u) { return t * a + u * (1 - a); };
    const ui::Hsla flat = srgb_to_hsla({over(top.r, under.r), over(top.g, under.g), over(top.b, under.b)}, 1);
    const ui::Hsla ring =
        contrast(luminance(colors.focus), luminance(flat)) >= SHOWS ? colors.focus : ui::black();
    return {ui::white(), ring};
}

ui::Div toned_ring_overlay(float radius, RingTones tones, const ui::App& app, float rim) {
    ui::Div ring = overlay_in(radius, ActiveTheme::layout(app).focus_ring_gap, tones.band, tones.ring);
    if (rim > 0) ring.inset(ui::px(-rim));
    return ring;
}

ui::Div with_focus_ring_overlay(ui::Div element, bool show, bool offset, float radius,
                                std::vector<ui::BoxShadow> shadows, const ui::App& app) {
    if (!shadows.empty()) element.shadow(std::move(shadows));
    if (show) element.child(focus_ring_overlay(radius, offset, app));
    return element;
}

ui::Div ring_painted_body(ui::Div body, bool show, bool offset, std::optional<float> radius, const ui::App& app) {
    if (!show) return body;
    if (radius) return std::move(body).child(focus_ring_overlay(*radius, offset, app));
    // A body that clips would cut a ring hung on a box inside it: the ring stays the body's own shadow.
    const auto& style = body.style_refinement();
    const auto clips = [](const std::optional<ui::Overflow>& o) { return o && *o != ui::Overflow::Visible; };
    if (clips(style.overflow_x) || clips(style.overflow_y)) {
        std::vector<ui::BoxShadow> own;
        if (const auto& shadows = style.box_shadows) own.assign(shadows->items().begin(), shadows->items().end());
        apply_focus_ring(body.style_refinement(), true, offset, std::move(own), app);
        return body;
    }
    // The shadow ring on a box of the body's own corners over its border box (an absolute box sits
    // inside the border): a shadow shows only outside its box, and raised, it is not covered by the
    // neighbour painted after the body.
    const ui::Edges<float> border = body.style_refinement().border_widths.value_or(ui::Edges<float>{});
    ui::Div ring = ui::div()
                       .absolute()
                       .top(ui::px(-border.top))
                       .right(ui::px(-border.right))
                       .bottom(ui::px(-border.bottom))
                       .left(ui::px(-border.left))
                       .raised();
    if (const auto& corners = body.style_refinement().corner_radii) ring.style_refinement().corner_radii = *corners;
    apply_focus_ring(ring.style_refinement(), true, offset, {}, app);
    if (!body.style_refinement().position) body.relative();
    return std::move(body).child(std::move(ring));
}

ui::Div ring_overlay_if_focused(ui::Div element, const ui::FocusHandle& handle, bool offset, float radius,
                                std::vector<ui::BoxShadow> shadows, const ui::Window& window, const ui::App& app) {
    const bool show = shows_focus_ring(handle.is_focused(window), app);
    return with_focus_ring_overlay(std::move(element), show, offset, radius, std::move(shadows), app);
}

ui::Div field_ring_carrier(ui::Div group, std::optional<ui::Hsla> color, float radius, const ui::App& app) {
    return with_field_ring_overlay(ui::div().relative().child(std::move(group)), color, radius, app);
}

ui::Div with_field_ring_overlay(ui::Div element, std::optional<ui::Hsla> color, float radius, const ui::App& app) {
    if (!color) return element;
    return std::move(element).child(ring_overlay(radius, false, *color, app));
}

namespace {

// The ring of `inset_ring_in_view`: the host's bounds cut at the sides to the clip it is painted in.
struct InViewRingPainter {
    ui::Hsla color;
    float radius = 0;
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App&) const {
        constexpr float WIDTH = 2;
        const ui::Bounds& clip = window.content_mask().bounds;
        const float left = std::max(bounds.left(), clip.left()), right = std::min(bounds.right(), clip.right());
        if (right - left < 2 * WIDTH) return;
        ui::Quad quad;
        quad.bounds = ui::Bounds{{left, bounds.top()}, {right - left, bounds.size.height}};
        quad.background = ui::Background::solid(ui::transparent_black());
        quad.border_color = color;
        quad.border_widths = ui::Edges<float>::all(WIDTH);
        quad.corner_radii = ui::Corners<float>::all(radius);
        window.paint_quad(quad);
    }
};

}  // namespace

ui::AnyElement inset_ring_in_view(ui::Hsla color, float radius) {
    return ui::canvas(NoPrepaint{}, InViewRingPainter{color, radius}).absolute().inset(ui::px(0));
}

ui::Div inset_focus_ring(const ui::App& app) {
    return ui::div()
        .absolute()
        .inset(ui::px(0))
        .border(2)
        .border_color(ActiveTheme::colors(app).focus)
        .rounded(LayoutTheme::capped(ActiveTheme::layout(app).radius));
}

}  // namespace orvane::util
