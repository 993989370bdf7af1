// A builder's settings record: assigned from another it takes that one's settings, assigned from
// itself (what `b = std::move(b).setter(x)` does) it keeps its own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"

namespace {

struct Fields {
    std::string label;
    std::vector<int> items;
    int size = 0;
};
using Record = orvane::util::Record<Fields>;

Record filled(std::string label, std::vector<int> items, int size) {
    Record r;
    r.label = std::move(label);
    r.items = std::move(items);
    r.size = size;
    return r;
}

TEST(BuilderRecord, AssignedFromAnotherTakesItsSettings) {
    Record r = filled("before", {1}, 1);
    Record other = filled(std::string(40, 'x'), {2, 3}, 2);
    r = std::move(other);
    EXPECT_EQ(r.label, std::string(40, 'x'));
    EXPECT_EQ(r.items, (std::vector<int>{2, 3}));
    EXPECT_EQ(r.size, 2);
}

TEST(BuilderRecord, AssignedFromItselfKeepsItsSettings) {
    // Long enough to live on the heap, where a plain self-move empties a string.
    Record r = filled(std::string(40, 'y'), {4, 5, 6}, 3);
    Record& same = r;
    r = std::move(same);
    EXPECT_EQ(r.label, std::string(40, 'y'));
    EXPECT_EQ(r.items, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(r.size, 3);
}

}  // namespace
