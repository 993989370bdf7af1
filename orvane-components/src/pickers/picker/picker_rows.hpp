#pragma once
// The rows of the text-driven pickers (combo box, autocomplete) from one frame to the next: the
// built-in matches of the typed query, and what the list core reads of them. Both are kept across
// frames and handed out again while what they came from is the same list, so a steady frame of an open
// list does no work per item, wherever its cursor and selection are.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "orvane/components/list_core.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/selection.hpp"
#include "ui/app.hpp"

namespace orvane::picker {

// What the list core reads of a frame's rows, and the keys of the whole collection. Immutable once made
// (its lookups index the keys on first need), so listeners of later frames may keep it.
class DerivedRows final : public RowLookup {
public:
    DerivedRows(const std::vector<PickerItem>& matches, const std::vector<PickerItem>& items,
                const selection::KeySet& disabled);

    selection::Keys keys, labels, all_keys;
    std::vector<std::size_t> stops;  // the rows whose key is not disabled

    [[nodiscard]] ListRows rows() const { return ListRows{keys, stops, labels, this}; }
    [[nodiscard]] std::optional<std::size_t> row_of(const ui::SharedString& key) const override;
    [[nodiscard]] bool in_collection(const ui::SharedString& key) const override {
        return item_of(key).has_value();
    }
    // The collection position of the first item carrying `key`.
    [[nodiscard]] std::optional<std::size_t> item_of(const ui::SharedString& key) const;

    // Keys by first position, made once a few lookups past a short walk show the rows are kept (rows
    // rebuilt every frame walk instead).
    struct Index {
        std::optional<std::unordered_map<ui::SharedString, std::size_t>> positions;
        std::size_t walks = 0;
    };

private:
    mutable Index row_index_, item_index_;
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
[[nodiscard]] DerivedRowsPtr derive_rows(const ui::Handle<DerivedRowsCache>& cache,
                                         const PickerItems& matches, const PickerItems& items,
                                         const selection::KeySet& disabled, ui::App& app);

// The built-in matches of `query` (every item when it is empty), at most `cap`: the collection itself
// when nothing is left out, else the cache's entry.
[[nodiscard]] PickerItems builtin_matches(const ui::Handle<MatchesCache>& cache, const PickerItems& items,
                                          std::string_view query, std::size_t cap, ui::App& app);

// The selection as a value builder sees it: the labels and collection positions of the selected keys
// that have an item, in selection order, joined with ", "; every key, resolved or not. No default
// children yet.
[[nodiscard]] SelectionValue selection_value(const std::vector<PickerItem>& items, const DerivedRows& rows,
                                             std::span<const ui::SharedString> selection);

}  // namespace orvane::picker
