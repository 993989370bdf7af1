// Batching is decided here and nowhere else: the renderer draws exactly the batches planned.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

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

// The key of a layer drawn apart: this top byte, and below it which blend opacity.
constexpr std::uint32_t layer_key_byte = 0xff;
constexpr std::uint32_t layer_key(std::uint32_t blend) { return layer_key_byte << 24 | blend; }
constexpr bool is_layer(std::uint32_t key) { return key >> 24 == layer_key_byte; }
// Whether two overlapping items may still share a depth: those of one key share a draw call, which
// keeps their order; layers never do, since one pass blends each pixel of its targets once.
constexpr bool share_depth(std::uint32_t a, std::uint32_t b) { return a == b && !is_layer(a); }

// An axis-aligned box by its edges: overlap tests are four comparisons.
struct Box {
    float left, top, right, bottom;
    explicit Box(const Bounds& b) : left(b.left()), top(b.top()), right(b.right()), bottom(b.bottom()) {}
    [[nodiscard]] bool intersects(const Box& o) const noexcept {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    [[nodiscard]] Bounds bounds() const noexcept { return Bounds::from_corners({left, top}, {right, bottom}); }
    void grow_to(const Box& o) noexcept {
        left = std::min(left, o.left);
        top = std::min(top, o.top);
        right = std::max(right, o.right);
        bottom = std::max(bottom, o.bottom);
    }
};

struct Item {
    Box area;  // what the primitive (or layer) may touch, clipped
    std::uint32_t key;
    std::uint32_t index;  // into the scene's vector of its kind; a layer's into the planner's groups
    std::uint32_t depth = 0;
};

template <class T>
std::optional<Bounds> visible_area(const T& primitive) {
    if (!visible(primitive)) return std::nullopt;
    const Bounds area = reach(primitive).intersect(primitive.clip.bounds);
    if (area.empty()) return std::nullopt;
    return area;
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
                depth = std::max(depth, sum.depth + (sum.mixed || !share_depth(sum.key, item.key) ? 1 : 0));
                return;
            }
            for (std::uint32_t e = starts_[c]; e < starts_[c] + earlier; ++e) {
                const Item& other = items[entries_[e]];
                const std::uint32_t above = other.depth + (share_depth(other.key, item.key) ? 0 : 1);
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

// Whether two of the items overlap: only then does drawing them apart change a pixel. Past a few
// thousand comparisons the answer is taken to be yes.
bool overlapping(const std::vector<Item>& items) {
    std::size_t budget = 4096;
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (budget-- == 0 || items[i].area.intersects(items[j].area)) return true;
        }
    }
    return false;
}

// Layers drawn apart nest at most this deep (each level is a target as large as the frame's); a layer
// deeper still is drawn as its primitives, each faded on its own.
constexpr int max_layer_nesting = 4;

// A box rounded out to whole device pixels.
Box on_device_pixels(const Box& b, float scale) {
    Box out = b;
    out.left = std::floor(b.left * scale) / scale;
    out.top = std::floor(b.top * scale) / scale;
    out.right = std::ceil(b.right * scale) / scale;
    out.bottom = std::ceil(b.bottom * scale) / scale;
    return out;
}

class Planner {
public:
    Planner(const Scene& scene, const PlanOptions& options)
        : scene_(scene), within_(options.within), areas_(options.areas),
          scale_(options.scale > 0 && std::isfinite(options.scale) ? options.scale : 1.0f) {
        first_ = static_cast<std::uint32_t>(std::min(options.first, scene.order().size()));
    }

    std::vector<DrawBatch> run() {
        std::vector<Item> items;
        items.reserve(scene_.order().size());
        std::size_t next_layer = 0;
        collect(first_, static_cast<std::uint32_t>(scene_.order().size()), 1.0f, 0, next_layer, items);
        std::vector<DrawBatch> batches;
        plan(items, 1.0f, batches);
        return batches;
    }

private:
    // A layer drawn apart: the primitives and inner layers drawn apart that it holds, in paint order,
    // and the opacity its primitives carry (its own and that of every layer around it).
    struct Group {
        std::uint32_t layer;
        float carried;
        std::vector<Item> contents;
    };

    void add_primitive(const Scene::Entry& entry, std::vector<Item>& out) const {
        const std::uint32_t i = entry.index;
        auto add = [&](const auto& primitive, Key key) {
            if (auto area = visible_area(primitive)) out.push_back({Box(*area), key.packed(), i});
        };
        switch (entry.kind) {
        case PrimitiveKind::Quad: add(scene_.quads()[i], {entry.kind, DrawBatch::Source::None, 0}); break;
        case PrimitiveKind::Shadow: add(scene_.shadows()[i], {entry.kind, DrawBatch::Source::None, 0}); break;
        case PrimitiveKind::MonochromeSprite: {
            const auto& s = scene_.monochrome_sprites()[i];
            add(s, {entry.kind, source_of(s.tile), s.tile.page});
            break;
        }
        case PrimitiveKind::PolychromeSprite: {
            const auto& s = scene_.polychrome_sprites()[i];
            add(s, {entry.kind, source_of(s.tile), s.tile.page});
            break;
        }
        case PrimitiveKind::Underline: add(scene_.underlines()[i], {entry.kind, DrawBatch::Source::None, 0}); break;
        case PrimitiveKind::Path: add(scene_.paths()[i], {entry.kind, DrawBatch::Source::PathMask, 0}); break;
        }
    }

    // The visible primitives of the order's run [begin, end), with the layers beginning in it: each a
    // group item when drawn apart, else its contents in its place. Areas are whole, not yet cut to
    // `within`, so the choice is the one a whole frame makes.
    void collect(std::uint32_t begin, std::uint32_t end, float carried, int nesting, std::size_t& next,
                 std::vector<Item>& out) {
        const auto& layers = scene_.layers();
        const auto& order = scene_.order();
        for (std::uint32_t i = begin; i < end;) {
            // A layer beginning before here lies among hidden primitives.
            while (next < layers.size() && layers[next].first < i) ++next;
            if (next < layers.size() && layers[next].first == i && layers[next].end > i) {
                const Layer& layer = layers[next++];
                const std::uint32_t stop = std::min(layer.end, end);
                const float opacity = layer.opacity;
                if (!(opacity > 0 && opacity < 1) || nesting == max_layer_nesting) {
                    collect(i, stop, carried, nesting, next, out);  // its primitives as they are
                } else {
                    const auto index = static_cast<std::uint32_t>(&layer - layers.data());
                    Group group{index, carried * opacity, {}};
                    collect(i, stop, group.carried, nesting + 1, next, group.contents);
                    if (overlapping(group.contents)) {
                        Box area = group.contents.front().area;
                        for (const Item& item : group.contents) area.grow_to(item.area);
                        out.push_back({area, layer_key(0), static_cast<std::uint32_t>(groups_.size())});
                        groups_.push_back(std::move(group));
                    } else {
                        out.insert(out.end(), group.contents.begin(), group.contents.end());
                    }
                }
                i = stop;
                continue;
            }
            add_primitive(order[i], out);
            ++i;
        }
    }

    // Batches for one level: the items whose primitives carry `carried` from the layers drawn apart
    // around them. Each primitive gets a depth: one more than the deepest earlier item it overlaps
    // that needs another draw call, or equal to it when they share a call. Drawing by depth, then by
    // key, keeps every overlapping pair in paint order while items that do not overlap share calls.
    void plan(const std::vector<Item>& all, float carried, std::vector<DrawBatch>& batches) {
        std::vector<Item> items;
        items.reserve(all.size());
        std::vector<float> blends;  // this level's layers' blend opacities, by key
        for (Item item : all) {
            // Only what lies within is drawn, so only overlaps there constrain the order; the page's
            // big boxes then cover a few grid cells instead of all of them.
            if (within_) {
                const Box w(*within_);
                if (!item.area.intersects(w) || !touches_an_area(item.area)) continue;
                item.area = Box(item.area.bounds().intersect(*within_));
            }
            if (is_layer(item.key)) {
                // Its target is cleared and blended on whole device pixels: layers sharing a pass must
                // not share one.
                item.area = on_device_pixels(item.area, scale_);
                const float blend = groups_[item.index].carried / carried;
                auto found = std::find(blends.begin(), blends.end(), blend);
                if (found == blends.end()) found = blends.insert(blends.end(), blend);
                item.key = layer_key(static_cast<std::uint32_t>(found - blends.begin()));
            }
            items.push_back(item);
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
            if (level != items.begin() && !is_layer(std::prev(level)->key)) {
                const std::uint32_t carried_key = std::prev(level)->key;
                const auto group = std::find_if(level, level_end, [&](const Item& i) { return i.key == carried_key; });
                if (group != level_end) {
                    const auto group_end = std::find_if(group, level_end, [&](const Item& i) { return i.key != carried_key; });
                    std::rotate(level, group, group_end);
                }
            }
            level = level_end;
        }

        for (auto run = items.begin(); run != items.end();) {
            const std::uint32_t key = run->key, depth = run->depth;
            const auto run_end = std::find_if(run, items.end(), [&](const Item& i) {
                return i.key != key || (is_layer(key) && i.depth != depth);
            });
            if (is_layer(key)) {
                pass(run, run_end, blends[key & 0xffffff], batches);
            } else {
                DrawBatch batch{DrawBatch::Step::Draw, static_cast<PrimitiveKind>(key >> 24),
                                static_cast<DrawBatch::Source>((key >> 16) & 0xff),
                                static_cast<std::uint16_t>(key & 0xffff), {}, carried, {}};
                batch.items.reserve(static_cast<std::size_t>(run_end - run));
                for (auto i = run; i != run_end; ++i) batch.items.push_back(i->index);
                batches.push_back(std::move(batch));
            }
            run = run_end;
        }
    }

    // One pass for layers apart from one another and blended alike: their contents planned together
    // between opening and blending them. Nothing when none of their contents shows.
    void pass(std::vector<Item>::const_iterator first, std::vector<Item>::const_iterator last, float blend,
              std::vector<DrawBatch>& batches) {
        DrawBatch open{DrawBatch::Step::Open, PrimitiveKind::Quad, DrawBatch::Source::None, 0, {}, blend, {}};
        std::vector<Item> contents;
        for (auto i = first; i != last; ++i) {
            const Group& group = groups_[i->index];
            open.items.push_back(group.layer);
            open.areas.push_back(i->area.bounds());
            contents.insert(contents.end(), group.contents.begin(), group.contents.end());
        }
        std::vector<DrawBatch> inside;
        plan(contents, groups_[first->index].carried, inside);
        if (inside.empty()) return;
        DrawBatch blended = open;
        blended.step = DrawBatch::Step::Blend;
        batches.push_back(std::move(open));
        std::move(inside.begin(), inside.end(), std::back_inserter(batches));
        batches.push_back(std::move(blended));
    }

    bool touches_an_area(const Box& area) const noexcept {
        return areas_.empty() ||
               std::any_of(areas_.begin(), areas_.end(), [&](const Bounds& a) { return area.intersects(Box(a)); });
    }

    const Scene& scene_;
    std::optional<Bounds> within_;
    std::span<const Bounds> areas_;
    float scale_ = 1;
    std::uint32_t first_ = 0;
    std::vector<Group> groups_;
};

}  // namespace

std::vector<DrawBatch> plan_batches(const Scene& scene, const PlanOptions& options) {
    return Planner(scene, options).run();
}

}  // namespace ui
