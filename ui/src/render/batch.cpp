// Batching is decided here and nowhere else: the renderer draws exactly the batches planned.

#include <algorithm>
#include <cmath>

#include "ui/render/renderer.hpp"

namespace ui {
namespace {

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

// What decides whether two primitives can share a draw call.
struct Key {
    PrimitiveKind kind;
    DrawBatch::Source source;
    std::uint16_t page;
    [[nodiscard]] std::uint32_t packed() const noexcept {
        return std::uint32_t{static_cast<std::uint8_t>(kind)} << 24 | std::uint32_t{static_cast<std::uint8_t>(source)} << 16 | page;
    }
};

// An axis-aligned box by its edges: overlap tests are four comparisons.
struct Box {
    float left, top, right, bottom;
    explicit Box(const Bounds& b) : left(b.left()), top(b.top()), right(b.right()), bottom(b.bottom()) {}
    [[nodiscard]] bool intersects(const Box& o) const noexcept {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

struct Item {
    Box area;  // what the primitive may touch, clipped
    std::uint32_t key;
    std::uint32_t index;  // into the scene's vector of its kind
    std::uint32_t depth = 0;
};

template <class T>
std::optional<Bounds> visible_area(const T& primitive, const std::optional<Bounds>& within) {
    if (!visible(primitive)) return std::nullopt;
    const Bounds area = reach(primitive).intersect(primitive.clip.bounds);
    if (area.empty()) return std::nullopt;
    if (!within) return area;
    // Only what lies within is drawn, so only overlaps there constrain the order; the page's big
    // boxes then cover a few grid cells instead of all of them.
    if (!area.intersects(*within)) return std::nullopt;
    return area.intersect(*within);
}

// A coarse grid over the scene listing, per cell, the items touching it in paint order (one flat
// array, filled in two passes), to find overlaps without comparing every pair.
class OverlapGrid {
public:
    explicit OverlapGrid(const std::vector<Item>& items) {
        if (items.empty()) return;
        Box extent = items.front().area;
        for (const Item& item : items) {
            extent.left = std::min(extent.left, item.area.left);
            extent.top = std::min(extent.top, item.area.top);
            extent.right = std::max(extent.right, item.area.right);
            extent.bottom = std::max(extent.bottom, item.area.bottom);
        }
        const Bounds extent_bounds = Bounds::from_corners({extent.left, extent.top}, {extent.right, extent.bottom});
        origin_ = extent_bounds.origin;
        // A big box visits every cell it covers, four times: a few items (a partial frame's) get a
        // few cells, a whole frame's thousands the finest grid.
        const int side = std::clamp(2 * static_cast<int>(std::sqrt(static_cast<float>(items.size()))), 4, cells_per_side);
        cell_ = std::max({8.0f, extent_bounds.size.width / static_cast<float>(side),
                          extent_bounds.size.height / static_cast<float>(side)});
        columns_ = std::clamp(static_cast<int>(extent_bounds.size.width / cell_) + 1, 1, side + 1);
        rows_ = std::clamp(static_cast<int>(extent_bounds.size.height / cell_) + 1, 1, side + 1);
        starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
        for (const Item& item : items) for_each_cell(item.area, [&](std::size_t c) { ++starts_[c + 1]; });
        for (std::size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
        entries_.resize(starts_.back());
        seen_.assign(starts_.size() - 1, 0);
        summaries_.assign(starts_.size() - 1, Summary{});
        std::vector<std::uint32_t> fill(starts_.begin(), starts_.end() - 1);
        for (std::uint32_t n = 0; n < items.size(); ++n) {
            for_each_cell(items[n].area, [&](std::size_t c) { entries_[fill[c]++] = n; });
        }
    }

    // The depth item `n` needs given every earlier item (all of them already placed): one more than
    // the deepest overlapping item of another key, as deep as the deepest of its own key. A crowded
    // cell answers from its summary instead of item by item: conservative, so never wrong, and no
    // pile of primitives on one spot makes planning quadratic.
    std::uint32_t depth_for(const std::vector<Item>& items, std::uint32_t n) const {
        const Item& item = items[n];
        std::uint32_t depth = 0;
        for_each_cell(item.area, [&](std::size_t c) {
            const std::uint32_t earlier = seen_[c];
            if (earlier > max_scan) {
                const Summary& sum = summaries_[c];
                depth = std::max(depth, sum.depth + (sum.mixed || sum.key != item.key ? 1 : 0));
                return;
            }
            for (std::uint32_t e = starts_[c]; e < starts_[c] + earlier; ++e) {
                const Item& other = items[entries_[e]];
                const std::uint32_t above = other.depth + (other.key == item.key ? 0 : 1);
                if (above > depth && other.area.intersects(item.area)) depth = above;
            }
        });
        return depth;
    }

    // Records a placed item in the cells it touches.
    void place(const Item& item) {
        for_each_cell(item.area, [&](std::size_t c) {
            ++seen_[c];
            Summary& sum = summaries_[c];
            if (seen_[c] == 1 || item.depth > sum.depth) {
                sum = {item.depth, item.key, false};
            } else if (item.depth == sum.depth && item.key != sum.key) {
                sum.mixed = true;
            }
        });
    }

private:
    static constexpr int cells_per_side = 64;
    static constexpr std::uint32_t max_scan = 48;
    struct Summary {
        std::uint32_t depth = 0;
        std::uint32_t key = 0;
        bool mixed = false;  // items of several keys sit at `depth`
    };
    int column(float x) const { return std::clamp(static_cast<int>((x - origin_.x) / cell_), 0, columns_ - 1); }
    int row(float y) const { return std::clamp(static_cast<int>((y - origin_.y) / cell_), 0, rows_ - 1); }
    template <class Fn>
    void for_each_cell(const Box& area, Fn&& fn) const {
        const int c0 = column(area.left), c1 = column(area.right);
        const int r0 = row(area.top), r1 = row(area.bottom);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) fn(static_cast<std::size_t>(r) * columns_ + c);
        }
    }
    Point origin_;
    float cell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_;   // per cell, where its entries begin
    std::vector<std::uint32_t> entries_;  // item indices, ascending within a cell
    std::vector<std::uint32_t> seen_;     // per cell, how many of its items are placed
    std::vector<Summary> summaries_;      // per cell, the deepest placed items
};

}  // namespace

// Each primitive gets a depth: one more than the deepest earlier primitive it overlaps that needs
// another draw call, or equal to it when they share a call. Drawing by depth, then by key, keeps
// every overlapping pair in paint order while primitives that do not overlap share draw calls.
std::vector<DrawBatch> plan_batches(const Scene& scene, std::optional<Bounds> within) {
    std::vector<Item> items;
    items.reserve(scene.order().size());
    auto add = [&](const auto& primitive, Key key, std::uint32_t index) {
        if (auto area = visible_area(primitive, within)) items.push_back({Box(*area), key.packed(), index});
    };
    for (const Scene::Entry& entry : scene.order()) {
        const std::uint32_t i = entry.index;
        switch (entry.kind) {
        case PrimitiveKind::Quad: add(scene.quads()[i], {entry.kind, DrawBatch::Source::None, 0}, i); break;
        case PrimitiveKind::Shadow: add(scene.shadows()[i], {entry.kind, DrawBatch::Source::None, 0}, i); break;
        case PrimitiveKind::MonochromeSprite: {
            const auto& s = scene.monochrome_sprites()[i];
            add(s, {entry.kind, source_of(s.tile), s.tile.page}, i);
            break;
        }
        case PrimitiveKind::PolychromeSprite: {
            const auto& s = scene.polychrome_sprites()[i];
            add(s, {entry.kind, source_of(s.tile), s.tile.page}, i);
            break;
        }
        case PrimitiveKind::Underline: add(scene.underlines()[i], {entry.kind, DrawBatch::Source::None, 0}, i); break;
        case PrimitiveKind::Path: add(scene.paths()[i], {entry.kind, DrawBatch::Source::PathMask, 0}, i); break;
        }
    }

    OverlapGrid grid(items);
    for (std::uint32_t n = 0; n < items.size(); ++n) {
        items[n].depth = grid.depth_for(items, n);
        grid.place(items[n]);
    }

    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.depth != b.depth ? a.depth < b.depth : a.key < b.key;
    });
    // Within a depth the order of keys is free: start each depth with the key the previous one ended
    // with, so those two runs become one draw call.
    for (auto level = items.begin(); level != items.end();) {
        const auto level_end = std::find_if(level, items.end(), [&](const Item& i) { return i.depth != level->depth; });
        if (level != items.begin()) {
            const std::uint32_t carried = std::prev(level)->key;
            const auto group = std::find_if(level, level_end, [&](const Item& i) { return i.key == carried; });
            if (group != level_end) {
                const auto group_end = std::find_if(group, level_end, [&](const Item& i) { return i.key != carried; });
                std::rotate(level, group, group_end);
            }
        }
        level = level_end;
    }

    std::vector<DrawBatch> batches;
    std::uint32_t current = ~std::uint32_t{0};
    for (const Item& item : items) {
        if (item.key != current) {
            current = item.key;
            batches.push_back({static_cast<PrimitiveKind>(item.key >> 24),
                               static_cast<DrawBatch::Source>((item.key >> 16) & 0xff),
                               static_cast<std::uint16_t>(item.key & 0xffff), {}});
        }
        batches.back().items.push_back(item.index);
    }
    return batches;
}

}  // namespace ui
