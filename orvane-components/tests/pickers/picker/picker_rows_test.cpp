// The rows the combo box and the autocomplete keep across frames: lookups by key that agree with a walk
// from the top on long lists, the derived rows reused only while what they came from is the same, and
// the built-in matches handing back the collection itself when nothing is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harness.hpp"
#include "pickers/picker/picker_rows.hpp"

namespace {

using orvane::PickerItem;
using orvane::PickerItems;
using orvane::picker::DerivedRows;

PickerItems numbered(std::size_t n) {
    std::vector<PickerItem> out;
    for (std::size_t i = 0; i < n; ++i)
        out.emplace_back(ui::SharedString("k" + std::to_string(i)),
                         ui::SharedString("Item " + std::to_string(i)));
    return std::make_shared<const std::vector<PickerItem>>(std::move(out));
}

std::optional<std::size_t> walk(const std::vector<ui::SharedString>& keys, const ui::SharedString& key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? std::nullopt : std::optional<std::size_t>(it - keys.begin());
}

TEST(PickerRows, LookupsAgreeWithAWalkFromTheTop) {
    std::vector<PickerItem> items = *numbered(100);
    // Repeated keys: the first wins, within the short walk and past it.
    items[70] = PickerItem("k10", "Again 10");
    items[90] = PickerItem("k50", "Again 50");
    std::vector<PickerItem> rows(items.begin() + 5, items.end());
    const DerivedRows derived(rows, items, {});
    for (const char* key : {"k0", "k5", "k36", "k40", "k10", "k50", "k99", "k70", "missing"}) {
        SCOPED_TRACE(key);
        const ui::SharedString k{std::string_view(key)};
        EXPECT_EQ(derived.row_of(k), walk(derived.keys, k));
        EXPECT_EQ(derived.item_of(k), walk(derived.all_keys, k));
        EXPECT_EQ(derived.in_collection(k), walk(derived.all_keys, k).has_value());
    }
}

struct PickerRowCaches : orvane_test::ComponentTest {};

TEST_F(PickerRowCaches, DerivedRowsAreReusedOnlyForTheSameListsAndDisabledKeys) {
    const auto cache = app.make<orvane::picker::DerivedRowsCache>(orvane::picker::DerivedRowsCache{});
    const PickerItems items = numbered(50);
    const PickerItems equal_copy = std::make_shared<const std::vector<PickerItem>>(*items);
    const auto first = orvane::picker::derive_rows(cache, items, items, {"k1"}, app);
    EXPECT_EQ(first->stops.size(), 49u);
    EXPECT_EQ(first->stops[1], 2u);
    EXPECT_EQ(orvane::picker::derive_rows(cache, items, items, {"k1"}, app), first);
    EXPECT_NE(orvane::picker::derive_rows(cache, items, items, {"k2"}, app), first);
    EXPECT_NE(orvane::picker::derive_rows(cache, equal_copy, items, {"k2"}, app)->keys.data(),
              first->keys.data());
}

TEST_F(PickerRowCaches, BuiltinMatchesKeepTheCollectionWhenNothingIsLeftOut) {
    const auto cache = app.make<orvane::MatchesCache>(orvane::MatchesCache());
    const PickerItems items = numbered(20);
    EXPECT_EQ(orvane::picker::builtin_matches(cache, items, "", 20, app), items);
    const PickerItems capped = orvane::picker::builtin_matches(cache, items, "", 3, app);
    ASSERT_EQ(capped->size(), 3u);
    EXPECT_EQ((*capped)[2].key(), ui::SharedString("k2"));
    const PickerItems ones = orvane::picker::builtin_matches(cache, items, "item 1", 20, app);
    EXPECT_EQ(ones->size(), 11u);  // 1 and 10..19
    EXPECT_EQ(orvane::picker::builtin_matches(cache, items, "item 1", 20, app), ones);
}

}  // namespace
