// Everything a frame's drawing decides on the CPU: areas, batches, backdrop, the instance rows with
// their pixel snapping, border and shadow bands, and the path masks.

#include "render/draw_list.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ui::render {

std::array<float, 4> premultiplied(Hsla c) {
    const Rgba rgb = c.to_rgb();
    return {rgb.r * rgb.a, rgb.g * rgb.a, rgb.b * rgb.a, rgb.a};
}

namespace {

Row rect_row(const Bounds& b, float s) { return {b.origin.x * s, b.origin.y * s, b.size.width * s, b.size.height * s}; }

Row radii_row(const Corners<float>& r, const Bounds& b, float s) {
    const float limit = std::max(0.0f, std::min(b.size.width, b.size.height) / 2);
    auto clamp = [&](float v) { return std::min(sanitize_length(v), limit) * s; };
    return {clamp(r.top_left), clamp(r.top_right), clamp(r.bottom_right), clamp(r.bottom_left)};
}

Row uv_row(const AtlasTile& tile, const Atlas* atlas) {
    if (!atlas || tile.page >= atlas->pages().size()) return {0, 0, 0, 0};
    const auto& page = atlas->pages()[tile.page];
    const float w = static_cast<float>(page.width), h = static_cast<float>(page.height);
    return {tile.x / w, tile.y / h, tile.width / w, tile.height / h};
}

constexpr float degrees_to_radians = 3.14159265358979f / 180.0f;

void append_mask(std::vector<Row>& rows, const ContentMask& mask, float s) {
    for (std::size_t i = 0; i < ContentMask::MAX_ROUNDED; ++i) {
        if (i < mask.rounded_count) {
            const RoundedClip& clip = mask.rounded[i];
            rows.push_back(rect_row(clip.bounds, s));
            rows.push_back(radii_row(clip.radii, clip.bounds, s));
        } else {
            rows.push_back({0, 0, 0, 0});
            rows.push_back({0, 0, 0, 0});
        }
    }
}

// A box as painted: each edge moved to the nearest device pixel boundary, as a browser snaps boxes,
// so a one-pixel rule or border laid out at a half pixel covers one row in its own colour instead of
// two rows at half strength. An extent under a device pixel keeps its place and size on that axis.
// Gradients stay where laid out: their colour at a point is the value the point stands for (a ramp
// may be drawn as several strips).
Bounds pixel_snapped(const Bounds& b, float s) {
    const auto snap = [s](float start, float length, float& out_start, float& out_length) {
        out_start = start;
        out_length = length;
        if (!(length * s >= 1)) return;
        const float first = std::round(start * s), last = std::round((start + length) * s);
        out_start = first / s;
        out_length = (last - first) / s;
    };
    Bounds out;
    snap(b.origin.x, b.size.width, out.origin.x, out.size.width);
    snap(b.origin.y, b.size.height, out.origin.y, out.size.height);
    return out;
}

Bounds scaled(const Bounds& b, float s) {
    return {{b.origin.x * s, b.origin.y * s}, {b.size.width * s, b.size.height * s}};
}

bool has_border(const Quad& q) {
    const auto& w = q.border_widths;
    return q.border_color.a > 0 && (w.top > 0 || w.right > 0 || w.bottom > 0 || w.left > 0);
}

bool whole(float v) { return std::floor(v) == v; }

// A quad with a clear fill and square corners shows only its border (a divider is often a tall box
// with one side's border): when the box and its border lie on whole device pixels, it is shaded as
// the border's bands, each pixel once and in the colour the whole quad gives it, rather than over
// its inside, where it paints nothing.
bool append_border_bands(std::vector<Row>& rows, const Quad& q, const Bounds& snapped, float s) {
    const Background& bg = q.background;
    const auto& r = q.corner_radii;
    if (bg.kind != Background::Kind::Solid || bg.color.a > 0 || !has_border(q) || r.top_left > 0 ||
        r.top_right > 0 || r.bottom_right > 0 || r.bottom_left > 0)
        return false;
    const auto& w = q.border_widths;
    const float top = sanitize_length(w.top) * s, right = sanitize_length(w.right) * s,
                bottom = sanitize_length(w.bottom) * s, left = sanitize_length(w.left) * s;
    const Bounds d = scaled(snapped, s);
    const float x0 = d.left(), y0 = d.top(), x1 = d.right(), y1 = d.bottom();
    if (!whole(top) || !whole(right) || !whole(bottom) || !whole(left) || !whole(x0) || !whole(y0) || !whole(x1) ||
        !whole(y1) || x1 - x0 <= left + right || y1 - y0 <= top + bottom)
        return false;
    const Row clip = rect_row(q.clip.bounds, s), color = premultiplied(q.border_color);
    const auto band = [&](float left_x, float top_y, float right_x, float bottom_y) {
        if (right_x <= left_x || bottom_y <= top_y) return;
        rows.push_back({left_x, top_y, right_x - left_x, bottom_y - top_y});
        rows.push_back(clip);
        rows.push_back(color);
        rows.push_back(color);
        rows.push_back({0, 0, 0, 0});  // a solid fill, without a border or corner radii
        rows.push_back({0, 0, 0, 0});
        rows.push_back({0, 0, 0, 0});
        rows.push_back({0, 0, 0, 0});
        append_mask(rows, q.clip, s);
    };
    band(x0, y0, x1, y0 + top);
    band(x0, y1 - bottom, x1, y1);
    band(x0, y0 + top, x0 + left, y1 - bottom);
    band(x1 - right, y0 + top, x1, y1 - bottom);
    return true;
}

void append(std::vector<Row>& rows, const Quad& q, float s) {
    const Background& bg = q.background;
    const bool gradient = bg.kind == Background::Kind::LinearGradient;
    // A pattern stays where laid out, like a gradient: its dots sit where the layout put them.
    const Bounds bounds = bg.kind == Background::Kind::Solid ? pixel_snapped(q.bounds, s) : q.bounds;
    if (append_border_bands(rows, q, bounds, s)) return;
    rows.push_back(rect_row(bounds, s));
    rows.push_back(rect_row(q.clip.bounds, s));
    rows.push_back(premultiplied(bg.color));
    rows.push_back(premultiplied(gradient ? bg.color2 : bg.color));
    if (bg.kind == Background::Kind::Dots) {
        rows.push_back({2.0f, 0.0f, sanitize_length(bg.stop1) * s, sanitize_length(bg.stop2) * s});
    } else {
        rows.push_back({gradient ? 1.0f : 0.0f, bg.angle * degrees_to_radians, bg.stop1, bg.stop2});
    }
    rows.push_back(premultiplied(q.border_color));
    const auto& w = q.border_widths;
    rows.push_back({sanitize_length(w.top) * s, sanitize_length(w.right) * s, sanitize_length(w.bottom) * s,
                    sanitize_length(w.left) * s});
    rows.push_back(radii_row(q.corner_radii, bounds, s));
    append_mask(rows, q.clip, s);
}


// Where the pixels of a quad take its own fill whatever lies below (device pixels, edges
// included): where it is opaque and covers whole pixels, inside its border. Empty when it is not
// opaque or sits in a rounded clip.
Bounds opaque_core(const Quad& q, float s) {
    const Background& bg = q.background;
    const bool opaque = bg.color.a >= 1 && (bg.kind == Background::Kind::Solid ||
                                            (bg.kind == Background::Kind::LinearGradient && bg.color2.a >= 1));
    if (!opaque || q.clip.rounded_count > 0) return {};
    const Row r = radii_row(q.corner_radii, q.bounds, s);
    const float radius = std::max({r[0], r[1], r[2], r[3]});
    // Coverage is whole from half a pixel inside a straight edge; by a rounded corner, from a pixel
    // past its radius; and a pixel past the border.
    float inset = radius > 0 ? radius + 1 : 0.5f;
    if (has_border(q)) {
        const auto& w = q.border_widths;
        inset = std::max(inset, std::max({w.top, w.right, w.bottom, w.left}) * s + 1);
    }
    return scaled(q.bounds, s).inset(inset).intersect(scaled(q.clip.bounds, s).inset(0.5f));
}

// Where a shadow's casting box covers whole pixels (device pixels), so the shadow shows in none of
// them: from half a pixel inside a straight edge, and by a rounded corner from a pixel past its radius.
Bounds box_core(const Bounds& box, const Corners<float>& radii, float s) {
    if (box.empty()) return {};
    const Row r = radii_row(radii, box, s);
    const float radius = std::max({r[0], r[1], r[2], r[3]});
    return scaled(box, s).inset(radius > 0 ? radius + 1 : 0.5f);
}

// The largest whole-pixel rectangle inside `b`.
Bounds whole_pixels_within(const Bounds& b) {
    if (b.empty()) return {};
    const float l = std::ceil(b.left()), t = std::ceil(b.top());
    return Bounds::from_corners({l, t},
                                {std::max(l, std::floor(b.right())), std::max(t, std::floor(b.bottom()))});
}

// A shadow is shaded over its blurred extent except the whole pixels its casting box covers, where
// it shows nowhere: the rest of the extent goes out as up to four bands around them.
void append(std::vector<Row>& rows, const Shadow& sh, float s) {
    const float sigma = sanitize_length(sh.blur_radius) * s / 2;
    // Snapped like the quads they stand for, so an unblurred ring keeps an even width around its box
    // and the cut-out meets the box as painted.
    const Bounds bounds = pixel_snapped(sh.bounds, s);
    const Bounds box = pixel_snapped(sh.box, s);
    const Bounds extent = scaled(bounds, s).inset(-(3 * sigma + 1));
    const Bounds hole = whole_pixels_within(box_core(box, sh.box_radii, s).intersect(extent));
    auto band = [&](Point from, Point to) {
        const Bounds area = Bounds::from_corners(from, to);
        if (area.empty()) return;
        rows.push_back(rect_row(bounds, s));
        rows.push_back(rect_row(sh.clip.bounds, s));
        rows.push_back(radii_row(sh.corner_radii, bounds, s));
        rows.push_back(premultiplied(sh.color));
        rows.push_back({sigma, 0, 0, 0});
        rows.push_back({area.origin.x, area.origin.y, area.size.width, area.size.height});
        rows.push_back(rect_row(box, s));
        rows.push_back(radii_row(sh.box_radii, box, s));
        append_mask(rows, sh.clip, s);
    };
    if (hole.empty()) {
        band({extent.left(), extent.top()}, {extent.right(), extent.bottom()});
        return;
    }
    band({extent.left(), extent.top()}, {extent.right(), hole.top()});
    band({extent.left(), hole.bottom()}, {extent.right(), extent.bottom()});
    band({extent.left(), hole.top()}, {hole.left(), hole.bottom()});
    band({hole.right(), hole.top()}, {extent.right(), hole.bottom()});
}

// The last quad in paint order that covers every pixel of the target (the window, or the part of it a
// partial frame repaints) with one opaque colour: the frame clears to that colour instead of shading
// it, and skips it and everything painted before it. (A quad in a layer that fades is never opaque.)
struct Backdrop {
    Hsla color;
    std::size_t at = 0;  // its place in paint order
    bool whole = false;  // it covers the whole window too
};

std::optional<Backdrop> find_backdrop(const Scene& scene, float s, const DeviceRect& target, int device_width,
                                      int device_height) {
    const auto& order = scene.order();
    for (std::size_t n = order.size(); n-- > 0;) {
        if (order[n].kind != PrimitiveKind::Quad) continue;
        const Quad& q = scene.quads()[order[n].index];
        // Pixel centres lie half a pixel inside the target.
        const auto covers_target = [&](const Bounds& b) {
            return b.left() <= target.left + 0.5f && b.top() <= target.top + 0.5f && b.right() >= target.right - 0.5f &&
                   b.bottom() >= target.bottom - 0.5f;
        };
        if (!covers_target(scaled(q.bounds, s))) continue;  // most quads: answered before anything else
        if (q.background.kind != Background::Kind::Solid) continue;
        if (!covers_target(opaque_core(q, s))) continue;
        const Bounds core = opaque_core(q, s);
        return Backdrop{q.background.color, n, core.left() <= 0.5f && core.top() <= 0.5f &&
                                                   core.right() >= device_width - 0.5f &&
                                                   core.bottom() >= device_height - 0.5f};
    }
    return std::nullopt;
}

// Whether a primitive of the batch sits in a rounded clip.
bool any_rounded(const Scene& scene, const DrawBatch& batch) {
    const auto in = [&](const auto& primitives) {
        return std::any_of(batch.items.begin(), batch.items.end(),
                           [&](std::uint32_t i) { return primitives[i].clip.rounded_count > 0; });
    };
    switch (batch.kind) {
    case PrimitiveKind::Quad: return in(scene.quads());
    case PrimitiveKind::Shadow: return in(scene.shadows());
    case PrimitiveKind::MonochromeSprite: return in(scene.monochrome_sprites());
    case PrimitiveKind::PolychromeSprite: return in(scene.polychrome_sprites());
    case PrimitiveKind::Underline: return in(scene.underlines());
    case PrimitiveKind::Path: return in(scene.paths());
    }
    return false;
}

// A primitive with the opacity of the layers it is drawn apart in taken out of it again: the layers'
// blends apply it instead.
Hsla unfaded(Hsla c, float carried) {
    c.a = std::min(1.0f, c.a / carried);
    return c;
}
Quad unfaded(Quad q, float carried) {
    q.background.color = unfaded(q.background.color, carried);
    q.background.color2 = unfaded(q.background.color2, carried);
    q.border_color = unfaded(q.border_color, carried);
    return q;
}
Shadow unfaded(Shadow sh, float carried) {
    sh.color = unfaded(sh.color, carried);
    return sh;
}
MonochromeSprite unfaded(MonochromeSprite sp, float carried) {
    sp.color = unfaded(sp.color, carried);
    return sp;
}
PolychromeSprite unfaded(PolychromeSprite sp, float carried) {
    sp.opacity = std::min(1.0f, sp.opacity / carried);
    return sp;
}
Underline unfaded(Underline u, float carried) {
    u.color = unfaded(u.color, carried);
    return u;
}

void append(std::vector<Row>& rows, const MonochromeSprite& sp, float s, const Atlas* atlas) {
    rows.push_back(rect_row(sp.bounds, s));
    rows.push_back(rect_row(sp.clip.bounds, s));
    rows.push_back(premultiplied(sp.color));
    rows.push_back(uv_row(sp.tile, atlas));
    rows.push_back({std::isfinite(sp.rotation) ? sp.rotation : 0.0f, 0, 0, 0});
    append_mask(rows, sp.clip, s);
}

void append(std::vector<Row>& rows, const PolychromeSprite& sp, float s, const Atlas* atlas) {
    rows.push_back(rect_row(sp.bounds, s));
    rows.push_back(rect_row(sp.clip.bounds, s));
    rows.push_back(radii_row(sp.corner_radii, sp.bounds, s));
    rows.push_back(uv_row(sp.tile, atlas));
    rows.push_back({clamp_unit(sp.opacity), sp.grayscale ? 1.0f : 0.0f, 0, 0});
    append_mask(rows, sp.clip, s);
}

void append(std::vector<Row>& rows, const Underline& u, float s) {
    const float t = std::max(sanitize_length(u.thickness) * s, 0.5f);
    const float height = u.wavy ? 3 * t : t;
    rows.push_back({u.origin.x * s, u.origin.y * s, sanitize_length(u.width) * s, height});
    rows.push_back(rect_row(u.clip.bounds, s));
    rows.push_back(premultiplied(u.color));
    rows.push_back({t, u.wavy ? 1.0f : 0.0f, 0, 0});
    append_mask(rows, u.clip, s);
}

// A rasterised path drawn as a tinted mask at its device-pixel place.
void append_path(std::vector<Row>& rows, const Path& path, Hsla color, const AtlasTile& tile, int x, int y,
                 const Atlas& atlas, float s) {
    rows.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(tile.width), static_cast<float>(tile.height)});
    rows.push_back(rect_row(path.clip.bounds, s));
    rows.push_back(premultiplied(color));
    rows.push_back(uv_row(tile, &atlas));
    rows.push_back({0, 0, 0, 0});
    append_mask(rows, path.clip, s);
}

// Where a path's visible part lies in device pixels, clipped to the target.
std::optional<std::array<int, 4>> path_area(const Path& path, float scale, int device_width, int device_height) {
    if (path.points.empty() || path.color.a <= 0) return std::nullopt;
    const float pad = sanitize_length(path.stroke_width) * 2 + 1;
    const Bounds target{{0, 0}, {static_cast<float>(device_width) / scale, static_cast<float>(device_height) / scale}};
    const Bounds area = path.bounds.inset(-pad).intersect(path.clip.bounds).intersect(target);
    if (area.empty()) return std::nullopt;
    const int x0 = std::max(0, static_cast<int>(std::floor(area.left() * scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(area.top() * scale)));
    const int x1 = std::min(device_width, static_cast<int>(std::ceil(area.right() * scale)));
    const int y1 = std::min(device_height, static_cast<int>(std::ceil(area.bottom() * scale)));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return std::array<int, 4>{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

PathMasks::PathMasks() = default;
PathMasks::~PathMasks() = default;

// Each visible path with cairo's anti-aliased non-zero fill or stroke, in device pixels.
void PathMasks::rasterise(const Scene& scene, float scale, int device_width, int device_height,
                          std::optional<Bounds> within) {
    masks_.assign(scene.paths().size(), Mask{});
    rows_used_.clear();
    const auto wanted = [&](const Path& path) {
        return !within || reach(path).intersect(path.clip.bounds).intersects(*within);
    };
    int largest = 0;
    for (std::size_t i = 0; i < scene.paths().size(); ++i) {
        if (!wanted(scene.paths()[i])) continue;
        if (auto a = path_area(scene.paths()[i], scale, device_width, device_height)) {
            masks_[i] = {AtlasTile{}, (*a)[0], (*a)[1]};
            largest = std::max({largest, (*a)[2] + 2, (*a)[3] + 2});
        }
    }
    if (!atlas_ || size_ < largest) {
        size_ = std::max(1024, largest);
        atlas_ = std::make_unique<Atlas>(AtlasKind::Monochrome, size_);
    }
    atlas_->clear();
    for (std::size_t i = 0; i < scene.paths().size(); ++i) {
        const Path& path = scene.paths()[i];
        if (!wanted(path)) continue;
        const auto a = path_area(path, scale, device_width, device_height);
        if (!a) continue;
        const auto [x0, y0, w, h] = *a;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, -x0, -y0);
        cairo_scale(cr, scale, scale);
        for (const Path::Contour& contour : path.contours) {
            if (contour.count == 0 || contour.first + contour.count > path.points.size()) continue;
            const Point* p = &path.points[contour.first];
            cairo_move_to(cr, p[0].x, p[0].y);
            for (std::uint32_t k = 1; k < contour.count; ++k) cairo_line_to(cr, p[k].x, p[k].y);
            if (contour.closed) cairo_close_path(cr);
        }
        if (path.stroke_width > 0) {
            cairo_set_line_width(cr, path.stroke_width);
            cairo_stroke(cr);
        } else {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            cairo_fill(cr);
        }
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const std::uint8_t* data = cairo_image_surface_get_data(surface);
        if (auto tile = atlas_->insert(w, h, {data, static_cast<std::size_t>(stride) * h}, stride)) {
            masks_[i].tile = *tile;
            if (rows_used_.size() <= tile->page) rows_used_.resize(tile->page + 1u, 0);
            rows_used_[tile->page] = std::max(rows_used_[tile->page], tile->y + tile->height + 1);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
}

void build_draw_list(DrawList& list, PathMasks& paths, const Scene& scene, const SpriteAtlases& atlases,
                     int device_width, int device_height, float scale, Hsla clear,
                     std::optional<std::span<const Bounds>> only) {
    list.scissors.clear();
    list.scissor_bounds.clear();
    list.draws.clear();
    list.clears.clear();
    list.layer_levels = 0;
    for (auto& rows : list.rows) rows.clear();
    list.rounded = {};
    list.draw_backdrop = false;
    list.empty = true;
    list.target = {0, 0, device_width, device_height};
    if (device_width <= 0 || device_height <= 0) return;

    // A partial frame: the areas in whole device pixels, and what in logical pixels touches any.
    std::optional<Bounds> within;
    if (only) {
        int left = device_width, top = device_height, right = 0, bottom = 0;
        const auto logical = [scale](int v) { return static_cast<float>(v) / scale; };
        for (const Bounds& area : *only) {
            const DeviceRect d = device_rect(area, scale, device_width, device_height);
            if (d.empty()) continue;
            list.scissors.push_back(d);
            list.scissor_bounds.push_back(
                Bounds::from_corners({logical(d.left), logical(d.top)}, {logical(d.right), logical(d.bottom)}));
            left = std::min(left, d.left);
            top = std::min(top, d.top);
            right = std::max(right, d.right);
            bottom = std::max(bottom, d.bottom);
        }
        if (list.scissors.empty()) return;
        list.target = {left, top, right, bottom};
        within = Bounds::from_corners({logical(left), logical(top)}, {logical(right), logical(bottom)});
    }
    list.empty = false;
    std::optional<Backdrop> backdrop = find_backdrop(scene, scale, list.target, device_width, device_height);
    // A partial frame draws a backdrop that is not the window's over its areas, as the whole frame
    // did, rather than clearing each area to it (a clipped clear costs a draw of its own anyway).
    list.draw_backdrop = backdrop && !list.scissors.empty() && !backdrop->whole;
    const std::size_t first = !backdrop ? 0 : list.draw_backdrop ? backdrop->at : backdrop->at + 1;
    const std::vector<DrawBatch> batches = plan_batches(scene, PlanOptions{within, scale, first, list.scissor_bounds});
    list.clear = premultiplied(backdrop ? backdrop->color : clear);

    if (!scene.paths().empty()) paths.rasterise(scene, scale, device_width, device_height, within);

    // Instances of each program laid end to end in paint order; one draw per batch (paths split
    // where their masks sit on different pages), into the target of the layers open around it.
    const auto page_of = [](TextureRef::Source source, const Atlas* atlas, std::uint16_t page) {
        return atlas && page < atlas->pages().size() ? TextureRef{source, page, atlas} : TextureRef{};
    };
    std::uint8_t level = 0;
    for (const DrawBatch& batch : batches) {
        if (batch.step == DrawBatch::Step::Open) {
            ++level;
            list.layer_levels = std::max(list.layer_levels, level);
            const std::size_t from = list.clears.size();
            for (const Bounds& area : batch.areas) list.clears.push_back(device_rect(area, scale, device_width, device_height));
            list.draws.push_back({Program::Layer, from, list.clears.size() - from, {}, level, true});
            continue;
        }
        if (batch.step == DrawBatch::Step::Blend) {
            std::vector<Row>& rows = list.rows[static_cast<std::size_t>(Program::Layer)];
            const std::size_t from = list.instances(Program::Layer);
            for (const Bounds& area : batch.areas) {
                const DeviceRect d = device_rect(area, scale, device_width, device_height);
                rows.push_back({static_cast<float>(d.left), static_cast<float>(d.top), static_cast<float>(d.right - d.left),
                                static_cast<float>(d.bottom - d.top)});
                rows.push_back({clamp_unit(batch.opacity), 0, 0, 0});
                append_mask(rows, ContentMask{}, scale);
            }
            list.draws.push_back({Program::Layer, from, list.instances(Program::Layer) - from,
                                  TextureRef{TextureRef::Source::Layer, level, nullptr},
                                  static_cast<std::uint8_t>(level - 1), false});
            --level;
            continue;
        }
        Program p = Program::Quad;
        switch (batch.kind) {
        case PrimitiveKind::Quad: p = Program::Quad; break;
        case PrimitiveKind::Shadow: p = Program::Shadow; break;
        case PrimitiveKind::MonochromeSprite: p = Program::Mono; break;
        case PrimitiveKind::PolychromeSprite: p = Program::Poly; break;
        case PrimitiveKind::Underline: p = Program::Underline; break;
        case PrimitiveKind::Path: p = Program::Mono; break;
        }
        const auto index = static_cast<std::size_t>(p);
        list.rounded[index] = list.rounded[index] || any_rounded(scene, batch);
        std::vector<Row>& rows = list.rows[index];
        const auto per = static_cast<std::size_t>(program_vec4s[index]);
        std::size_t first_instance = rows.size() / per;
        TextureRef texture;
        auto flush = [&](TextureRef next_texture) {
            const std::size_t end = rows.size() / per;
            if (end > first_instance) list.draws.push_back({p, first_instance, end - first_instance, texture, level, false});
            first_instance = end;
            texture = next_texture;
        };
        // Drawn apart in layers, a primitive sheds their opacity: their blends apply it.
        const float carried = batch.opacity;
        const auto each = [&](const auto& primitives, auto&& append_one) {
            for (auto i : batch.items) {
                if (carried < 1) {
                    append_one(unfaded(primitives[i], carried));
                } else {
                    append_one(primitives[i]);
                }
            }
        };
        switch (batch.kind) {
        case PrimitiveKind::Quad:
            each(scene.quads(), [&](const Quad& q) { append(rows, q, scale); });
            break;
        case PrimitiveKind::Shadow:
            each(scene.shadows(), [&](const Shadow& sh) { append(rows, sh, scale); });
            break;
        case PrimitiveKind::Underline:
            each(scene.underlines(), [&](const Underline& u) { append(rows, u, scale); });
            break;
        case PrimitiveKind::MonochromeSprite:
        case PrimitiveKind::PolychromeSprite: {
            const bool mono_tile = batch.source == DrawBatch::Source::MonochromeAtlas;
            const Atlas* atlas = mono_tile ? atlases.monochrome : atlases.polychrome;
            texture = page_of(mono_tile ? TextureRef::Source::Monochrome : TextureRef::Source::Polychrome, atlas,
                              batch.page);
            if (!texture.atlas) continue;  // tiles of an atlas that was not given: nothing to draw
            if (batch.kind == PrimitiveKind::MonochromeSprite) {
                each(scene.monochrome_sprites(), [&](const MonochromeSprite& sp) { append(rows, sp, scale, atlas); });
            } else {
                each(scene.polychrome_sprites(), [&](const PolychromeSprite& sp) { append(rows, sp, scale, atlas); });
            }
            break;
        }
        case PrimitiveKind::Path:
            for (auto i : batch.items) {
                const auto& mask = paths.masks()[i];
                if (mask.tile.width == 0) continue;
                const TextureRef t = page_of(TextureRef::Source::Path, paths.atlas(), mask.tile.page);
                if (t != texture) flush(t);
                const Path& path = scene.paths()[i];
                const Hsla color = carried < 1 ? unfaded(path.color, carried) : path.color;
                append_path(rows, path, color, mask.tile, mask.x, mask.y, *paths.atlas(), scale);
            }
            break;
        }
        flush({});
    }
}

}  // namespace ui::render
