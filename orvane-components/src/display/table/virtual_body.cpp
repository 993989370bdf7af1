// The virtual projection (the keys and tree facts of the whole collection, cached per collection),
// the three body paths and the load-more sentinel with its pending row.

#include <unordered_map>

#include "orvane/components/spinner.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "table_parts.hpp"

namespace orvane::table {

std::optional<std::size_t> VirtualProjection::position_of(const ui::SharedString& key) const {
    if (!positions_) {
        auto map = std::make_shared<std::unordered_map<ui::SharedString, std::size_t>>();
        map->reserve(visible_keys->size());
        for (std::size_t i = 0; i < visible_keys->size(); ++i) map->emplace((*visible_keys)[i], i);
        positions_ = std::move(map);
    }
    const auto it = positions_->find(key);
    if (it == positions_->end()) return std::nullopt;
    return it->second;
}

namespace {

bool same_expanded(const ExpandedSet& cached, const TableKeys& expanded) {
    if (cached.size() != expanded.size()) return false;
    for (const ui::SharedString& k : expanded)
        if (!cached.contains(k)) return false;
    return true;
}

void with_selectable(VirtualProjection& p, bool needs_selectable, const TableKeys& disabled) {
    if (!needs_selectable) {
        p.selectable_collection_keys = nullptr;
        p.selectable_disabled_keys = nullptr;
        return;
    }
    p.selectable_collection_keys = filtered_selectable_keys(*p.full_keys, disabled);
    p.selectable_disabled_keys = std::make_shared<const TableKeys>(disabled);
}

SharedProjection build(const VirtualRows& rows, const VirtualTreeFn& tree_fn, const TableKeys& expanded_keys) {
    auto p = std::make_shared<VirtualProjection>();
    p->count = rows.count;
    p->identity = rows.identity;
    p->tree = static_cast<bool>(tree_fn);
    auto expanded = std::make_shared<ExpandedSet>();
    if (p->tree) expanded->insert(expanded_keys.begin(), expanded_keys.end());
    auto full = std::make_shared<TableKeys>();
    auto visible = std::make_shared<VisibleList>();
    auto visible_keys = std::make_shared<TableKeys>();
    full->reserve(rows.count);
    std::unordered_map<ui::SharedString, bool> shown;
    for (std::size_t i = 0; i < rows.count; ++i) {
        ui::SharedString key = rows.key(i);
        full->push_back(key);
        VirtualTreeMetadata meta;
        bool is_visible = true;
        if (p->tree) {
            meta = tree_fn(i);
            if (meta.parent_key) {
                // A parent that comes later, is missing or is hidden hides the child.
                const auto it = shown.find(*meta.parent_key);
                is_visible = it != shown.end() && it->second && expanded->contains(*meta.parent_key);
            }
            shown[key] = is_visible;
        }
        if (!is_visible) continue;
        p->any_children = p->any_children || meta.has_children;
        visible_keys->push_back(key);
        visible->push_back(VisibleItem{i, std::move(key), std::move(meta)});
    }
    p->expanded = std::move(expanded);
    p->full_keys = std::move(full);
    p->visible = std::move(visible);
    p->visible_keys = std::move(visible_keys);
    return p;
}

}  // namespace

SharedProjection project(const SharedProjection& cached, const VirtualRows& rows, const VirtualTreeFn& tree_fn,
                         const TableKeys& expanded_keys, bool needs_selectable, const TableKeys& disabled_keys) {
    const bool tree = static_cast<bool>(tree_fn);
    const bool reusable = cached && cached->count == rows.count && cached->identity == rows.identity &&
                          cached->tree == tree && (!tree || same_expanded(*cached->expanded, expanded_keys));
    if (reusable) {
        const bool fresh = !needs_selectable ||
                           (cached->selectable_disabled_keys && *cached->selectable_disabled_keys == disabled_keys);
        if (fresh) return cached;
        // Same collection, new selectable keys: share every other list.
        auto p = std::make_shared<VirtualProjection>(*cached);
        with_selectable(*p, needs_selectable, disabled_keys);
        return p;
    }
    SharedProjection built = build(rows, tree_fn, expanded_keys);
    auto p = std::const_pointer_cast<VirtualProjection>(built);
    with_selectable(*p, needs_selectable, disabled_keys);
    return built;
}

}  // namespace orvane::table
