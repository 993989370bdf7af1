/*
 * Produces a picker's matching rows and the key lists read from them, reusing earlier results held
 * in app handles. The matches come first, then the rows derived from them, which also serve to
 * repair the cursor. Reuse in the second step depends on the first returning the same shared list
 * while nothing has changed.
 */
#include "picker_rows.hpp"

#include <utility>

#include "orvane/components/combo_box.hpp"

namespace orvane::picker {

DerivedRowsPtr derive_rows(const ui::Handle<DerivedRowsCache>& cache, const PickerItems& matches,
                           const PickerItems& items, const selection::KeySet& disabled, ui::App& app) {
    const DerivedRowsCache& held = cache.read(app);
    // Lists are compared by pointer and disabled keys by value, so equal items in a newly made
    // list are derived again.
    if (held.rows && held.matches == matches && held.items == items && held.disabled == disabled) return held.rows;
    auto derived = std::make_shared<DerivedRows>();
    derived->keys.reserve(matches->size());
    derived->labels.reserve(matches->size());
    // Stops are row indices, not keys: rows a, b, c with b disabled give stops 0 and 2.
    for (std::size_t i = 0; i < matches->size(); ++i) {
        const PickerItem& item = (*matches)[i];
        derived->keys.push_back(item.key());
        derived->labels.push_back(item.label());
        if (!disabled.contains(item.key())) derived->stops.push_back(i);
    }
    derived->all_keys.reserve(items->size());
    for (const PickerItem& item : *items) derived->all_keys.push_back(item.key());
    cache.update(app, [&](DerivedRowsCache& c) { c = {matches, items, disabled, derived}; });
    return derived;
}

PickerItems builtin_matches(const ui::Handle<MatchesCache>& cache, const PickerItems& items, std::string_view query,
                            std::size_t cap, ui::App& app) {
    // With a cap of 50, an empty query over 50 items returns the collection itself; 51 items go
    // through the cache to be cut.
    if (query.empty() && cap >= items->size()) return items;
    return cache.update(app, [&](MatchesCache& c) {
        return c.get(items, query, cap, [&](const std::vector<PickerItem>& all) {
            return combo_box::compute_matches(all, query, cap, false, {});
        });
    });
}

void repair_removed(const ListCore& core, const DerivedRowsPtr& derived, const ListCore::RowsSlot& previous,
                    ui::App& app) {
    core.repair_removed(derived->rows(), derived->all_keys, previous, app, derived);
}

}  // namespace orvane::picker
