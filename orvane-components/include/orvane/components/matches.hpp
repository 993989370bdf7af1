#pragma once
// Filtering a collection by what the user typed. `MatchesCache` keeps a picker's last result so that a
// frame with the same query, cap and collection reuses it instead of matching every label again; it
// knows nothing of how items match, the caller supplies that step. `Filter` is the small locale-free
// matcher the custom filters and the command palette use: both texts folded by a `Sensitivity`, then
// compared byte for byte.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/picker_item.hpp"
#include "orvane/enum.hpp"

namespace orvane {

// Shared and immutable, so the frame, the key handler and the row builder hold one allocation.
using PickerItems = std::shared_ptr<const std::vector<PickerItem>>;

// The one empty result list of the calling thread, made on the first call.
[[nodiscard]] const PickerItems& empty_matches();

// One entry: the last query, cap, collection and result. A hit needs the same query byte for byte, the
// same cap and a collection equal item by item (keys and labels, in order), so a rebuilt equal
// collection hits. The entry keeps its collection alive, so the same list handed over again is known
// equal without comparing its items.
class MatchesCache {
public:
    MatchesCache();

    // The cached result on a hit (the step is not called); otherwise `step(*items)`, which returns the
    // matching items in collection order, becomes the new entry.
    template <class Step>
    PickerItems get(PickerItems items, std::string_view query, std::size_t max_items, Step&& step) {
        if (is_hit(*items, query, max_items)) return matches_;
        std::vector<PickerItem> found = std::forward<Step>(step)(std::as_const(*items));
        store(std::move(items), query, max_items, std::move(found));
        return matches_;
    }

private:
    [[nodiscard]] bool is_hit(const std::vector<PickerItem>& items, std::string_view query,
                              std::size_t max_items) const;
    void store(PickerItems items, std::string_view query, std::size_t max_items, std::vector<PickerItem> found);

    std::string query_;
    PickerItems items_;
    PickerItems matches_;
    std::size_t max_items_ = 0;
};

// How text is compared: whether accents of Latin-1 letters are folded, and whether case is ignored.
ORVANE_ENUM(Sensitivity, Base, AccentSensitive, CaseSensitive, Exact);

class Filter {
public:
    explicit constexpr Filter(Sensitivity sensitivity) noexcept : sensitivity_(sensitivity) {}

    [[nodiscard]] bool starts_with(std::string_view text, std::string_view query) const;
    [[nodiscard]] bool contains(std::string_view text, std::string_view query) const;
    // The text as the comparisons see it: one character at a time, Latin-1 accents folded to their
    // base letters, then the character's full lower-case mapping, as the sensitivity asks.
    [[nodiscard]] std::string fold(std::string_view text) const;

private:
    Sensitivity sensitivity_;
};

}  // namespace orvane
