#include "ui/scene.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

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
    layers_.clear();
}

namespace {
// Copied (or moved) once, straight into the list: a primitive is large, and every one painted comes here.
template <class T, class V>
std::uint32_t append(std::vector<T>& list, V&& value) {
    list.push_back(std::forward<V>(value));
    return static_cast<std::uint32_t>(list.size() - 1);
}
}  // namespace

void Scene::push(const Quad& q) { order_.push_back({PrimitiveKind::Quad, append(quads_, q)}); }
void Scene::push(const Shadow& s) { order_.push_back({PrimitiveKind::Shadow, append(shadows_, s)}); }
void Scene::push(const MonochromeSprite& s) { order_.push_back({PrimitiveKind::MonochromeSprite, append(mono_, s)}); }
void Scene::push(const PolychromeSprite& s) { order_.push_back({PrimitiveKind::PolychromeSprite, append(poly_, s)}); }
void Scene::push(const Underline& u) { order_.push_back({PrimitiveKind::Underline, append(underlines_, u)}); }
void Scene::push(Path&& p) { order_.push_back({PrimitiveKind::Path, append(paths_, std::move(p))}); }

std::size_t Scene::begin_layer(float opacity) {
    const auto at = static_cast<std::uint32_t>(order_.size());
    layers_.push_back({at, at, opacity});
    return layers_.size() - 1;
}

void Scene::end_layer(std::size_t index) {
    if (index >= layers_.size()) return;
    Layer& layer = layers_[index];
    layer.end = static_cast<std::uint32_t>(order_.size());
    // Empty, it holds no inner layer either: the last one opened.
    if (layer.end == layer.first && index + 1 == layers_.size()) layers_.pop_back();
}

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

Bounds hull(const Bounds& a, const Bounds& b) noexcept {
    return Bounds::from_corners({std::min(a.left(), b.left()), std::min(a.top(), b.top())},
                                {std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom())});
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

namespace {

// A layer is drawn as one, and whether it is drawn apart depends on all it holds: where a layer came,
// went or changed its opacity, or holds a primitive that differs, all its run covers may paint
// otherwise. `head` and `tail` primitives begin and end both scenes alike; `differing` lists the pairs
// between that differ when both have as many there (else all between differ).
template <class Add>
void add_layer_changes(const Scene& before, const Scene& after, std::size_t head, std::size_t tail,
                       const std::vector<std::uint32_t>& differing, const Add& add) {
    const std::size_t size_a = before.order().size(), size_b = after.order().size();
    const bool counted = size_a == size_b;
    const auto holds_change = [&](const Layer& l, std::size_t size) {
        if (!counted) return l.first < size - tail && l.end > head;
        const auto at = std::lower_bound(differing.begin(), differing.end(), l.first);
        return at != differing.end() && *at < l.end;
    };
    const auto add_run = [&](const Scene& scene, const Layer& l) {
        for (std::uint32_t k = l.first; k < l.end && k < scene.order().size(); ++k) add(scene, scene.order()[k]);
    };
    // The others, placed as in `after` (the alike tail moves with what changed before it).
    std::vector<std::pair<Layer, const Layer*>> kept_a, kept_b;
    const std::int64_t shift = static_cast<std::int64_t>(size_b) - static_cast<std::int64_t>(size_a);
    for (const Layer& l : before.layers()) {
        if (holds_change(l, size_a)) {
            add_run(before, l);
            continue;
        }
        Layer placed = l;
        if (l.first >= size_a - tail) {
            placed.first = static_cast<std::uint32_t>(l.first + shift);
            placed.end = static_cast<std::uint32_t>(l.end + shift);
        }
        kept_a.emplace_back(placed, &l);
    }
    for (const Layer& l : after.layers()) {
        if (holds_change(l, size_b)) {
            add_run(after, l);
        } else {
            kept_b.emplace_back(l, &l);
        }
    }
    const auto order = [](const auto& x, const auto& y) {
        const Layer &p = x.first, &q = y.first;
        return std::tie(p.first, p.end, p.opacity) < std::tie(q.first, q.end, q.opacity);
    };
    std::sort(kept_a.begin(), kept_a.end(), order);
    std::sort(kept_b.begin(), kept_b.end(), order);
    std::size_t i = 0, j = 0;
    while (i < kept_a.size() || j < kept_b.size()) {
        if (i < kept_a.size() && j < kept_b.size() && kept_a[i].first == kept_b[j].first) {
            ++i;
            ++j;
        } else if (j == kept_b.size() || (i < kept_a.size() && order(kept_a[i], kept_b[j]))) {
            add_run(before, *kept_a[i++].second);
        } else {
            add_run(after, *kept_b[j++].second);
        }
    }
}

float pixels(const Bounds& b) noexcept { return b.size.width * b.size.height; }

// What joining two areas into their hull repaints that neither needs.
float waste(const Bounds& a, const Bounds& b) noexcept {
    return pixels(hull(a, b)) - pixels(a) - pixels(b) + pixels(a.intersect(b));
}

// An area repainted on its own costs a pass over what a frame draws there: a gap this small between
// two changes is cheaper to repaint than a second area.
constexpr float joined_gap_pixels = 256;

// The areas a frame repaints: each change joins an area it overlaps or nearly touches, and past
// `most` areas the two whose hull takes in the fewest still pixels become one, so changes in two
// places far apart stay two areas however many small ones each holds.
class Areas {
public:
    explicit Areas(std::size_t most) : most_(std::max<std::size_t>(most, 1)) {}

    void add(const Bounds& area) {
        if (area.empty()) return;
        areas_.push_back(area);
        join_neighbours(areas_.size() - 1);
        while (areas_.size() > most_) join_closest_pair();
    }

    std::vector<Bounds> take() && { return std::move(areas_); }

private:
    static bool joins(const Bounds& a, const Bounds& b) noexcept {
        return a.intersects(b) || waste(a, b) <= joined_gap_pixels;
    }
    // Area `i` takes in every other that joins it, until none does.
    void join_neighbours(std::size_t i) {
        for (std::size_t j = 0; j < areas_.size();) {
            if (j == i || !joins(areas_[i], areas_[j])) {
                ++j;
                continue;
            }
            i = merge(i, j);
            j = 0;
        }
    }
    void join_closest_pair() {
        std::size_t best_i = 0, best_j = 1;
        float least = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                if (const float w = waste(areas_[i], areas_[j]); w < least) {
                    least = w;
                    best_i = i;
                    best_j = j;
                }
            }
        }
        join_neighbours(merge(best_i, best_j));
    }
    // Joins areas i and j into one; returns where it now stands.
    std::size_t merge(std::size_t i, std::size_t j) {
        areas_[i] = hull(areas_[i], areas_[j]);
        areas_[j] = areas_.back();
        areas_.pop_back();
        return i == areas_.size() ? j : i;
    }

    std::size_t most_;
    std::vector<Bounds> areas_;
};

}  // namespace

std::vector<Bounds> changed_areas(const Scene& before, const Scene& after, std::size_t most) {
    const auto& a = before.order();
    const auto& b = after.order();
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && same(before, a[head], after, b[head])) ++head;
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           same(before, a[a.size() - 1 - tail], after, b[b.size() - 1 - tail])) {
        ++tail;
    }
    Areas areas(most);
    const auto add = [&](const Scene& scene, Scene::Entry e) { areas.add(touched_by(scene, e)); };
    const std::size_t middle_a = a.size() - tail - head, middle_b = b.size() - tail - head;
    const bool layered = !before.layers().empty() || !after.layers().empty();
    std::vector<std::uint32_t> differing;  // where pairs differ, with the same number between
    if (middle_a == middle_b) {
        // The same number of primitives between: where each pair is alike, the pixels both touch
        // stay as they were unless a differing pair touches them too.
        for (std::size_t i = head; i < head + middle_a; ++i) {
            if (same(before, a[i], after, b[i])) continue;
            add(before, a[i]);
            add(after, b[i]);
            if (layered) differing.push_back(static_cast<std::uint32_t>(i));
        }
    } else {
        for (std::size_t i = head; i < a.size() - tail; ++i) add(before, a[i]);
        for (std::size_t i = head; i < b.size() - tail; ++i) add(after, b[i]);
    }
    if (layered) add_layer_changes(before, after, head, tail, differing, add);
    return std::move(areas).take();
}

Bounds changed_area(const Scene& before, const Scene& after) {
    Bounds all;
    for (const Bounds& area : changed_areas(before, after)) all = all.empty() ? area : hull(all, area);
    return all;
}

}  // namespace ui
