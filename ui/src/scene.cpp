#include "ui/scene.hpp"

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

}  // namespace ui
