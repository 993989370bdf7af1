// Batching is decided here and nowhere else: the renderer draws exactly the batches planned.

#include <algorithm>
#include <cmath>

#include "ui/renderer.hpp"

namespace ui {
namespace {

// The area a primitive may touch, before clipping (logical pixels, with room for anti-aliasing).
Bounds reach(const Quad& q) { return q.bounds.inset(-1); }
Bounds reach(const Shadow& s) { return s.bounds.inset(-(1.5f * sanitize_length(s.blur_radius) + 1)); }
Bounds reach(const MonochromeSprite& s) {
    if (s.rotation == 0) return s.bounds.inset(-1);
    const float r = std::hypot(s.bounds.size.width, s.bounds.size.height) / 2 + 1;
    const Point c = s.bounds.center();
    return {{c.x - r, c.y - r}, {2 * r, 2 * r}};
}
Bounds reach(const PolychromeSprite& s) { return s.bounds.inset(-1); }
Bounds reach(const Underline& u) {
    const float t = sanitize_length(u.thickness);
    const float h = u.wavy ? 3 * t : t;
    return Bounds{u.origin, {u.width, h}}.inset(-1);
}
Bounds reach(const Path& p) { return p.bounds.inset(-(sanitize_length(p.stroke_width) * 2 + 1)); }

bool visible(const Quad& q) {
    const auto& w = q.border_widths;
    const bool border = q.border_color.a > 0 && (w.top > 0 || w.right > 0 || w.bottom > 0 || w.left > 0);
    return !q.background.is_transparent() || border;
}
bool visible(const Shadow& s) { return s.color.a > 0; }
bool visible(const MonochromeSprite& s) { return s.color.a > 0 && s.tile.width > 0 && s.tile.height > 0; }
bool visible(const PolychromeSprite& s) { return s.opacity > 0 && s.tile.width > 0 && s.tile.height > 0; }
bool visible(const Underline& u) { return u.color.a > 0 && u.thickness > 0 && u.width > 0; }
bool visible(const Path& p) { return p.color.a > 0 && !p.points.empty(); }

DrawBatch::Source source_of(const AtlasTile& tile) {
    return tile.kind == AtlasKind::Monochrome ? DrawBatch::Source::MonochromeAtlas : DrawBatch::Source::PolychromeAtlas;
}

struct Planned {
    DrawBatch batch;
    Bounds area;  // union of what the batch touches
};

Bounds unite(const Bounds& a, const Bounds& b) {
    if (a.empty()) return b;
    const float l = std::min(a.left(), b.left()), t = std::min(a.top(), b.top());
    return Bounds::from_corners({l, t}, {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
}

// How far back a primitive looks for a batch to join: enough for interleaved boxes, text and icons.
constexpr std::size_t max_lookback = 16;

void place(std::vector<Planned>& planned, PrimitiveKind kind, DrawBatch::Source source, std::uint16_t page,
           std::uint32_t index, const Bounds& area) {
    const std::size_t n = planned.size();
    for (std::size_t back = 0; back < std::min(n, max_lookback); ++back) {
        Planned& candidate = planned[n - 1 - back];
        const DrawBatch& b = candidate.batch;
        if (b.kind == kind && b.source == source && b.page == page) {
            candidate.batch.items.push_back(index);
            candidate.area = unite(candidate.area, area);
            return;
        }
        if (candidate.area.intersects(area)) break;  // drawn later than that batch would, it must stay above
    }
    planned.push_back({DrawBatch{kind, source, page, {index}}, area});
}

template <class T>
std::optional<Bounds> visible_area(const T& primitive) {
    if (!visible(primitive)) return std::nullopt;
    const Bounds area = reach(primitive).intersect(primitive.clip.bounds);
    if (area.empty()) return std::nullopt;
    return area;
}

}  // namespace

std::vector<DrawBatch> plan_batches(const Scene& scene) {
    std::vector<Planned> planned;
    for (const Scene::Entry& entry : scene.order()) {
        const std::uint32_t i = entry.index;
        switch (entry.kind) {
        case PrimitiveKind::Quad:
            if (auto area = visible_area(scene.quads()[i])) place(planned, entry.kind, DrawBatch::Source::None, 0, i, *area);
            break;
        case PrimitiveKind::Shadow:
            if (auto area = visible_area(scene.shadows()[i])) place(planned, entry.kind, DrawBatch::Source::None, 0, i, *area);
            break;
        case PrimitiveKind::MonochromeSprite: {
            const auto& s = scene.monochrome_sprites()[i];
            if (auto area = visible_area(s)) place(planned, entry.kind, source_of(s.tile), s.tile.page, i, *area);
            break;
        }
        case PrimitiveKind::PolychromeSprite: {
            const auto& s = scene.polychrome_sprites()[i];
            if (auto area = visible_area(s)) place(planned, entry.kind, source_of(s.tile), s.tile.page, i, *area);
            break;
        }
        case PrimitiveKind::Underline:
            if (auto area = visible_area(scene.underlines()[i])) place(planned, entry.kind, DrawBatch::Source::None, 0, i, *area);
            break;
        case PrimitiveKind::Path:
            if (auto area = visible_area(scene.paths()[i])) place(planned, entry.kind, DrawBatch::Source::PathMask, 0, i, *area);
            break;
        }
    }
    std::vector<DrawBatch> batches;
    batches.reserve(planned.size());
    for (auto& p : planned) batches.push_back(std::move(p.batch));
    return batches;
}

}  // namespace ui
