/*
 * Checks how a text filter folds accents and case at each sensitivity, and when a cache holding
 * one list of matches returns it instead of running the match step again. The filter cases form a
 * table that goes through both the prefix and the substring test. The cache tests use a fixture
 * whose helper counts every run of the match step, so a hit shows as an unchanged count and a miss
 * as one more. A separate check covers the shared empty list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/matches.hpp"

namespace {

using orvane::Filter;
using orvane::MatchesCache;
using orvane::PickerItem;
using orvane::PickerItems;
using orvane::Sensitivity;

// ------------------------------------------------------------------------------------------ filter

struct FilterCase {
    Sensitivity sensitivity;
    std::string_view text;
    std::string_view query;
    // Expected answers for the same pair of strings. A text that starts with the query also
    // contains it, so true followed by false can't occur in the table.
    bool starts;
    bool contains;
};

TEST(Filter, FoldsAccentsAndCaseAsTheSensitivitySays) {
    // Base folds both sides, so Äpfel becomes apfel, APF becomes apf, and the prefix holds. Exact
    // compares the text as written, so A doesn't match Ä, while pf is found from the second letter
    // on.
    const FilterCase cases[] = {
        {Sensitivity::Base, "Ecole", "éC", true, true},            // both fold to a leading "ec"
        {Sensitivity::AccentSensitive, "Ecole", "éC", false, false},  // the query keeps its é
        {Sensitivity::AccentSensitive, "École", "éc", true, true},
        {Sensitivity::CaseSensitive, "École", "E", true, true},
        {Sensitivity::CaseSensitive, "École", "e", false, true},   // only the later e
        {Sensitivity::Exact, "Äpfel", "pf", false, true},
        {Sensitivity::Exact, "Äpfel", "A", false, false},
        {Sensitivity::Base, "Äpfel", "APF", true, true},
        {Sensitivity::Base, "Æble", "ae", false, false},           // Æ is no accented letter
        {Sensitivity::Base, "Æble", "æ", true, true},
        {Sensitivity::Base, "Straße", "ss", false, false},         // ß is kept
        {Sensitivity::Base, "Straße", "STRAß", true, true},
        {Sensitivity::Base, "ŸES", "y", true, true},               // Ÿ, outside Latin-1, folds too
        {Sensitivity::Base, "Ōsaka", "o", false, false},           // other accented letters do not
        {Sensitivity::Base, "ΣΊΣΥΦΟΣ", "σίσυφοσ", true, true},     // each letter alone: no final sigma
        {Sensitivity::Base, "anything", "", true, true},
        {Sensitivity::Exact, "ab", "abc", false, false},
    };
    for (const FilterCase& c : cases) {
        const Filter filter(c.sensitivity);
        EXPECT_EQ(filter.starts_with(c.text, c.query), c.starts) << c.text << " / " << c.query;
        EXPECT_EQ(filter.contains(c.text, c.query), c.contains) << c.text << " / " << c.query;
    }
}

TEST(Filter, UsesTheFullLowerCaseMapping) {
    // The full mapping turns İ into two code points, an i and the combining dot U+0307, so folded
    // text can be longer than its source and the dot isn't dropped as an accent.
    EXPECT_EQ(Filter(Sensitivity::Base).fold("İ"), "i\u0307");
    // CaseSensitive still strips accents: è, û and é lose their marks while C and B stay capitals.
    EXPECT_EQ(Filter(Sensitivity::CaseSensitive).fold("Crème Brûlée"), "Creme Brulee");
}

// ------------------------------------------------------------------------------------------ cache

PickerItems items(std::vector<PickerItem> list) { return std::make_shared<const std::vector<PickerItem>>(std::move(list)); }

// Each call allocates a new list of equal items, so a hit across two calls can't rest on the
// caller passing the same pointer.
PickerItems fruit() { return items({{"a", "Apple"}, {"b", "Banana"}, {"c", "Cherry"}}); }

struct Cache : ::testing::Test {
    MatchesCache cache;
    int steps = 0;

    // The query and the cap go to the cache to be compared and are also captured by the step,
    // which stops adding items once it holds cap of them.
    PickerItems get(PickerItems list, std::string_view query, std::size_t cap = 10) {
        return cache.get(std::move(list), query, cap, [&](const std::vector<PickerItem>& all) {
            ++steps;
            std::vector<PickerItem> out;
            for (const PickerItem& item : all)
                if (out.size() < cap && Filter(Sensitivity::Base).contains(item.label(), query)) out.push_back(item);
            return out;
        });
    }
};

TEST_F(Cache, ARebuiltEqualCollectionReturnsTheSameListWithoutMatching) {
    const PickerItems first = get(fruit(), "an");
    const PickerItems second = get(fruit(), "an");
    // Comparing pointers shows that the stored list itself came back, not an equal copy.
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(*first, (std::vector<PickerItem>{{"b", "Banana"}}));
}

TEST_F(Cache, AnythingThatChangesTheResultRecomputes) {
    struct Change {
        const char* what;
        PickerItems list;
        std::string_view query;
        std::size_t cap;
    };
    // Each entry differs from the base call, fruit() with "an" and a cap of 10, in one respect. A
    // miss is expected even where the matches come out equal: "AN" folds to the same query, and a
    // cap of 1 still keeps the only match, Banana.
    const Change changes[] = {
        {"case of the query", fruit(), "AN", 10},
        {"cap", fruit(), "an", 1},
        {"a label", items({{"a", "Apple"}, {"b", "Bandana"}, {"c", "Cherry"}}), "an", 10},
        {"a key", items({{"a", "Apple"}, {"x", "Banana"}, {"c", "Cherry"}}), "an", 10},
        {"an appended item", items({{"a", "Apple"}, {"b", "Banana"}, {"c", "Cherry"}, {"d", "Mango"}}), "an", 10},
    };
    for (const Change& c : changes) {
        MatchesCache fresh;
        // Drops the entry left by the previous case, so the two expected steps are one for the
        // base call and one for the changed call.
        cache = fresh;
        steps = 0;
        (void)get(fruit(), "an");
        (void)get(c.list, c.query, c.cap);
        EXPECT_EQ(steps, 2) << c.what;
    }
}

TEST_F(Cache, HoldsOneEntryOnly) {
    (void)get(fruit(), "a");
    (void)get(fruit(), "ab");
    (void)get(fruit(), "a");
    // The query "ab" replaced the entry for "a", so the third call has to match again.
    EXPECT_EQ(steps, 3);
}

TEST_F(Cache, ADefaultCacheMissesTheFirstQueryEvenOnAnEmptyCollection) {
    EXPECT_TRUE(get(items({}), "x")->empty());
    // An unfilled cache could hand out an empty list that looks right, so only the count proves
    // that the step ran.
    EXPECT_EQ(steps, 1);
}

TEST(EmptyMatches, IsOneEmptyListPerThread) {
    const PickerItems& a = orvane::empty_matches();
    EXPECT_EQ(a.get(), orvane::empty_matches().get());
    EXPECT_TRUE(a->empty());
}

}  // namespace
