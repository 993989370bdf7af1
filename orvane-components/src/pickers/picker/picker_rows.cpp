/*
 * Turns a picker's matches and items into the key, label and stop lists that the list core reads,
 * and answers lookups by key. derive_rows and builtin_matches keep their last result in a state
 * slot and reuse it while the inputs compare equal. The lookups share one search that walks short
 * lists and makes a hash index only once long walks repeat, and selection_value uses it to
 * describe a selection.
 */
#include "picker_rows.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "orvane/components/combo_box.hpp"

namespace orvane::picker {

namespace {

// Keys a walk this short finds for less than hashing a long list costs; a cursor and a selection sit
// near the top more often than not.
constexpr std::size_t SHORT_WALK = 32;
// Long walks before the index is made: a frame makes about two lookups of each kind, so rows derived
// anew every frame never pay for an index they would drop.
constexpr std::size_t WALKS_BEFORE_INDEX = 4;

// Finds the first position of key. With 100 keys, the first 32 are compared on every call; a key
// beyond them costs a scan of the other 68 on the first four such calls, and the fifth builds the
// index.
std::optional<std::size_t> first_of(std::span<const ui::SharedString> keys, const ui::SharedString& key,
                                    DerivedRows::Index& index) {
    const std::size_t walk = std::min(keys.size(), SHORT_WALK);
    for (std::size_t i = 0; i < walk; ++i)
        if (keys[i] == key) return i;
    if (keys.size() == walk) return std::nullopt;
    // The counter rises only while there is no index and the short walk has missed, so hits near
    // the top never bring the index closer.
    if (!index.positions && ++index.walks <= WALKS_BEFORE_INDEX) {
        const auto it = std::find(keys.begin() + static_cast<std::ptrdiff_t>(walk), keys.end(), key);
        return it == keys.end() ? std::nullopt : std::optional(static_cast<std::size_t>(it - keys.begin()));
    }
    if (!index.positions) {
        auto& positions = index.positions.emplace();
        positions.reserve(keys.size());
        // try_emplace keeps the first position of a repeated key, so the index gives the same
        // answer as the walks.
        for (std::size_t i = 0; i < keys.size(); ++i) positions.try_emplace(keys[i], i);
    }
    const auto it = index.positions->find(key);
    return it == index.positions->end() ? std::nullopt : std::optional(it->second);
}

}  // namespace

DerivedRows::DerivedRows(const std::vector<PickerItem>& matches, const std::vector<PickerItem>& items,
                         const selection::KeySet& disabled) {
    keys.reserve(matches.size());
    labels.reserve(matches.size());
    for (std::size_t i = 0; i < matches.size(); ++i) {
        keys.push_back(matches[i].key());
        labels.push_back(matches[i].label());
        // Stops are positions in matches, in rising order: with the second of three rows disabled
        // they are 0 and 2.
        if (!disabled.contains(matches[i].key())) stops.push_back(i);
    }
    all_keys.reserve(items.size());
    for (const PickerItem& item : items) all_keys.push_back(item.key());
}

// A const call that still updates row_index_, so a shared DerivedRows changes inside as it is
// searched.
std::optional<std::size_t> DerivedRows::row_of(const ui::SharedString& key) const {
    return first_of(keys, key, row_index_);
}

std::optional<std::size_t> DerivedRows::item_of(const ui::SharedString& key) const {
    return first_of(all_keys, key, item_index_);
}

DerivedRowsPtr derive_rows(const ui::Handle<DerivedRowsCache>& cache, const PickerItems& matches,
                           const PickerItems& items, const selection::KeySet& disabled, ui::App& app) {
    const DerivedRowsCache& held = cache.read(app);
    if (held.rows && held.matches == matches && held.items == items && held.disabled == disabled)
        return held.rows;
    // A change makes a new object and leaves the old one untouched, so a frame that still holds
    // the earlier pointer keeps rows that fit its own matches.
    auto derived = std::make_shared<const DerivedRows>(*matches, *items, disabled);
    cache.update(app, [&](DerivedRowsCache& c) { c = {matches, items, disabled, derived}; });
    return derived;
}

PickerItems builtin_matches(const ui::Handle<MatchesCache>& cache, const PickerItems& items,
                            std::string_view query, std::size_t cap, ui::App& app) {
    // Nothing is filtered or cut here, so the collection itself is returned and the cache is left
    // alone.
    if (query.empty() && cap >= items->size()) return items;
    return cache.update(app, [&](MatchesCache& c) {
        return c.get(items, query, cap, [&](const std::vector<PickerItem>& all) {
            return combo_box::compute_matches(all, query, cap, false, {});
        });
    });
}

// rows must be derived from these same items, since the positions it finds index into them. A key
// with no item stays in selected_keys but adds no label or index: for a, x, b with x unknown, the
// text joins the labels of a and b.
SelectionValue selection_value(const std::vector<PickerItem>& items, const DerivedRows& rows,
                               std::span<const ui::SharedString> selection) {
    SelectionValue value;
    std::string joined;
    for (const ui::SharedString& key : selection)
        if (const std::optional<std::size_t> i = rows.item_of(key)) {
            value.selected_items.push_back(items[*i].label());
            value.selected_indices.push_back(*i);
            joined.append(joined.empty() ? "" : ", ").append(items[*i].label().view());
        }
    value.selected_keys.emplace(selection.begin(), selection.end());
    value.selected_text = ui::SharedString(std::move(joined));
    // Also true when keys are selected but none of them has an item.
    value.is_placeholder = value.selected_items.empty();
    return value;
}

}  // namespace orvane::picker
