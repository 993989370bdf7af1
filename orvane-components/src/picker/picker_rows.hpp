#pragma once
// The rows of the text-driven pickers (combo box, autocomplete) from one frame to the next: the
// built-in matches of the typed query, and what the list core reads of them. Both are kept across
// frames and handed out again while what they came from is the same list, so a steady frame of an open
// list does no work per item.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "orvane/components/list_core.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/selection.hpp"
#include "ui/app.hpp"

namespace orvane::picker {

// What the list core reads of a frame's rows, and the keys of the whole collection. Immutable once
// made, so listeners of later frames may keep it.
struct DerivedRows {
    selection::Keys keys, labels, all_keys;
    std::vector<std::size_t> stops;  // the rows whose key is not disabled
    [[nodiscard]] ListRows rows() const { return ListRows{keys, stops, labels}; }
};
using DerivedRowsPtr = std::shared_ptr<const DerivedRows>;

// The last derivation and what it was made from.
struct DerivedRowsCache {
    PickerItems matches, items;
    selection::KeySet disabled;
    DerivedRowsPtr rows;
};

// The rows of `matches` within the collection `items`: the cached ones while the same two lists come
// with equal disabled keys, else derived anew and cached.
[[nodiscard]] DerivedRowsPtr derive_rows(const ui::Handle<DerivedRowsCache>& cache, const PickerItems& matches,
                                         const PickerItems& items, const selection::KeySet& disabled, ui::App& app);

// The built-in matches of `query` (every item when it is empty), at most `cap`: the collection itself
// when nothing is left out, else the cache's entry.
[[nodiscard]] PickerItems builtin_matches(const ui::Handle<MatchesCache>& cache, const PickerItems& items,
                                          std::string_view query, std::size_t cap, ui::App& app);

// Repairs a cursor whose item left the collection, against rows the slot can keep by their owner.
void repair_removed(const ListCore& core, const DerivedRowsPtr& derived, const ListCore::RowsSlot& previous,
                    ui::App& app);

}  // namespace orvane::picker
