#include "ui/scene.hpp"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

bool finite(const Bounds& b) noexcept {
    return std::isfinite(b.origin.x) && std::isfinite(b.origin.y) && std::isfinite(b.size.width) &&
           std::isfinite(b.size.height);
}

// Whether a corner arc of `clip` cuts into `area`: only then does its rounding change anything.
bool corners_reach(const RoundedClip& clip, const Bounds& area) noexcept {
    const Bounds& b = clip.bounds;
    const Corners<float>& r = clip.radii;
    const auto square = [&](float x, float y, float side) {
        return side > 0 && Bounds{{x, y}, {side, side}}.intersects(area);
    };
    return square(b.left(), b.top(), r.top_left) || square(b.right() - r.top_right, b.top(), r.top_right) ||
           square(b.right() - r.bottom_right, b.bottom() - r.bottom_right, r.bottom_right) ||
           square(b.left(), b.bottom() - r.bottom_left, r.bottom_left);
}

}  // namespace

ContentMask ContentMask::intersect(const Bounds& clip, const Corners<float>& radii) const noexcept {
    ContentMask out;
    if (!finite(clip)) {
        out.bounds = {bounds.origin, {0, 0}};
        return out;
    }
    out.bounds = bounds.intersect(clip);
    if (out.bounds.empty()) return out;  // nothing shows: corners are moot

    std::array<RoundedClip, MAX_ROUNDED + 1> reaching{};
    std::size_t count = 0;
    for (const RoundedClip& r : rounded_clips())
        if (corners_reach(r, out.bounds)) reaching[count++] = r;
    const float limit = std::min(clip.size.width, clip.size.height) / 2;
    const auto one = [&](float v) { return std::min(sanitize_length(v), limit); };
    const RoundedClip own{clip, {one(radii.top_left), one(radii.top_right), one(radii.bottom_right), one(radii.bottom_left)}};
    if (corners_reach(own, out.bounds)) reaching[count++] = own;
    // Past the limit the outermost corners go: the innermost clip is the one a child is drawn against.
    const std::size_t first = count > MAX_ROUNDED ? count - MAX_ROUNDED : 0;
    for (std::size_t i = first; i < count; ++i) out.rounded[out.rounded_count++] = reaching[i];
    return out;
}

void Scene::clear() {
    order_.clear();
    quads_.clear();
    shadows_.clear();
    mono_.clear();
    poly_.clear();
    underlines_.clear();
    paths_.clear();
}

namespace {
template <class T>
std::uint32_t append(std::vector<T>& list, T value) {
    list.push_back(std::move(value));
    return static_cast<std::uint32_t>(list.size() - 1);
}
}  // namespace

void Scene::push(const Quad& q) { order_.push_back({PrimitiveKind::Quad, append(quads_, q)}); }
void Scene::push(const Shadow& s) { order_.push_back({PrimitiveKind::Shadow, append(shadows_, s)}); }
void Scene::push(const MonochromeSprite& s) { order_.push_back({PrimitiveKind::MonochromeSprite, append(mono_, s)}); }
void Scene::push(const PolychromeSprite& s) { order_.push_back({PrimitiveKind::PolychromeSprite, append(poly_, s)}); }
void Scene::push(const Underline& u) { order_.push_back({PrimitiveKind::Underline, append(underlines_, u)}); }
void Scene::push(Path&& p) { order_.push_back({PrimitiveKind::Path, append(paths_, std::move(p))}); }

// ------------------------------------------------------------------------------------------ areas

Bounds reach(const Quad& q) noexcept { return q.bounds.inset(-1); }
Bounds reach(const Shadow& s) noexcept { return s.bounds.inset(-(1.5f * sanitize_length(s.blur_radius) + 1)); }
Bounds reach(const MonochromeSprite& s) noexcept {
    if (s.rotation == 0) return s.bounds.inset(-1);
    const float r = std::hypot(s.bounds.size.width, s.bounds.size.height) / 2 + 1;
    const Point c = s.bounds.center();
    return {{c.x - r, c.y - r}, {2 * r, 2 * r}};
}
Bounds reach(const PolychromeSprite& s) noexcept { return s.bounds.inset(-1); }
Bounds reach(const Underline& u) noexcept {
    const float t = sanitize_length(u.thickness);
    const float h = u.wavy ? 3 * t : t;
    return Bounds{u.origin, {u.width, h}}.inset(-1);
}
Bounds reach(const Path& p) noexcept { return p.bounds.inset(-(sanitize_length(p.stroke_width) * 2 + 1)); }

// ------------------------------------------------------------------------------------------ differences

namespace {

template <class T>
Bounds touched(const T& primitive) noexcept {
    return reach(primitive).intersect(primitive.clip.bounds);
}

Bounds touched_by(const Scene& scene, Scene::Entry e) noexcept {
    switch (e.kind) {
    case PrimitiveKind::Quad: return touched(scene.quads()[e.index]);
    case PrimitiveKind::Shadow: return touched(scene.shadows()[e.index]);
    case PrimitiveKind::MonochromeSprite: return touched(scene.monochrome_sprites()[e.index]);
    case PrimitiveKind::PolychromeSprite: return touched(scene.polychrome_sprites()[e.index]);
    case PrimitiveKind::Underline: return touched(scene.underlines()[e.index]);
    case PrimitiveKind::Path: return touched(scene.paths()[e.index]);
    }
    return {};
}

bool same(const Scene& a, Scene::Entry ea, const Scene& b, Scene::Entry eb) noexcept {
    if (ea.kind != eb.kind) return false;
    switch (ea.kind) {
    case PrimitiveKind::Quad: return a.quads()[ea.index] == b.quads()[eb.index];
    case PrimitiveKind::Shadow: return a.shadows()[ea.index] == b.shadows()[eb.index];
    case PrimitiveKind::MonochromeSprite: return a.monochrome_sprites()[ea.index] == b.monochrome_sprites()[eb.index];
    case PrimitiveKind::PolychromeSprite: return a.polychrome_sprites()[ea.index] == b.polychrome_sprites()[eb.index];
    case PrimitiveKind::Underline: return a.underlines()[ea.index] == b.underlines()[eb.index];
    case PrimitiveKind::Path: return a.paths()[ea.index] == b.paths()[eb.index];
    }
    return false;
}

}  // namespace

Bounds changed_area(const Scene& before, const Scene& after) {
    const auto& a = before.order();
    const auto& b = after.order();
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(before, a[head], after, b[head])) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           same(before, a[a.size() - 1 - tail], after, b[b.size() - 1 - tail])) {
        ++tail;
    }
    float l = 0, t = 0, r = 0, btm = 0;
    bool any = false;
    const auto add = [&](const Scene& scene, Scene::Entry e) {
        const Bounds area = touched_by(scene, e);
        if (area.empty()) return;
        l = any ? std::min(l, area.left()) : area.left();
        t = any ? std::min(t, area.top()) : area.top();
        r = any ? std::max(r, area.right()) : area.right();
        btm = any ? std::max(btm, area.bottom()) : area.bottom();
        any = true;
    };
    for (std::size_t i = head; i < a.size() - tail; ++i) add(before, a[i]);
    for (std::size_t i = head; i < b.size() - tail; ++i) add(after, b[i]);
    return any ? Bounds::from_corners({l, t}, {r, btm}) : Bounds{};
}

}  // namespace ui
