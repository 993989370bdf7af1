/*
 * Checks the types that name and colour elements: shared text, the byte hash over it, element ids
 * and the two colour forms. The text tests settle when bytes are borrowed or copied, and that
 * equal text hashes alike however it is stored. The id tests rest on that, as an id compares and
 * hashes by its own text or number and its chain of parents. The tests share no state and need no
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "ui/color.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace {

using ui::ElementId;
using ui::SharedString;

TEST(SharedString, LiteralsAreReferencedAndOtherTextCopiedOnce) {
    SharedString lit = "save";
    EXPECT_TRUE(lit.is_static());
    std::string owned = "save";
    SharedString copy(owned);
    // Changing the source after the copy shows that the copy owns its bytes: had it kept a
    // pointer, the comparison with `lit` would see "xave".
    owned[0] = 'x';
    EXPECT_FALSE(copy.is_static());
    EXPECT_EQ(copy, lit);
    SharedString shared = copy;
    EXPECT_EQ(shared.data(), copy.data());  // copies share the block
    // Equal texts must hash alike though one is static and the other sits in a shared block, or a
    // lookup in a hash container would miss.
    EXPECT_EQ(std::hash<SharedString>{}(lit), std::hash<SharedString>{}(copy));
    SharedString moved = std::move(shared);
    EXPECT_EQ(moved, "save");
    EXPECT_TRUE(SharedString().empty());
}

TEST(SharedString, CStringPointersAreCopied) {
    char buffer[] = "dark";
    for (const bool on : {true, false}) {
        // The literals have different array types, of 5 and 6 chars, so the conditional turns both
        // into pointers and the fact that they were literals is lost.
        const SharedString chosen = on ? "dark" : "light";  // a const char*, not an array
        EXPECT_FALSE(chosen.is_static());
        EXPECT_EQ(chosen, on ? "dark" : "light");
    }
    char* pointer = buffer;
    const SharedString copy = pointer;
    buffer[0] = 'p';
    EXPECT_EQ(copy, "dark");
    EXPECT_TRUE(SharedString(static_cast<const char*>(nullptr)).empty());
}

TEST(SharedString, HashTakesInEveryByteAndTheLength) {
    // Text layout keys trust the hash without comparing the text: every byte of every length must count,
    // the bytes read in the word loop and in the tail alike. One text per flipped bit, and its prefixes.
    std::unordered_set<std::size_t> seen;
    // Each length gives 1 + 8 × length texts, 2425 over lengths 0 to 24; the 25 runs of zero bytes
    // make it 2450, of which 2449 differ.
    std::size_t texts = 0;
    for (std::size_t length = 0; length <= 24; ++length) {
        const std::string base(length, 'a');
        seen.insert(ui::hash_bytes(base)), ++texts;
        for (std::size_t at = 0; at < length; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string changed = base;
                changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
                seen.insert(ui::hash_bytes(changed)), ++texts;
            }
        }
    }
    // Runs of zero bytes differ in nothing but their length, so they collide unless the length
    // itself enters the hash.
    for (std::size_t length = 0; length <= 24; ++length) seen.insert(ui::hash_bytes(std::string(length, '\0'))), ++texts;
    EXPECT_EQ(seen.size(), texts - 1);  // only the empty text comes twice
}

TEST(ElementId, EqualityIsStructural) {
    const ElementId base("button");
    EXPECT_EQ(ElementId::child(base, "icon"), ElementId::child(ElementId("button"), SharedString(std::string("icon"))));
    EXPECT_NE(ElementId::child(base, "icon"), ElementId::child(ElementId("buttons"), "icon"));
    // Nesting, not text joining, makes the id.
    EXPECT_NE(ElementId::child(ElementId::child(base, "a"), "b"), ElementId::child(base, "ab"));
    EXPECT_NE(ElementId::child(ElementId::child(base, "a"), "b"), ElementId::child(ElementId::child(base, "b"), "a"));
    EXPECT_NE(ElementId("row", 1), ElementId("row", 10));
    EXPECT_EQ(ElementId("row", 3), ElementId("row", 3));
    EXPECT_NE(ElementId(7), ElementId("7"));
    EXPECT_EQ(ElementId(7), ElementId(std::uint64_t{7}));
}

TEST(ElementId, HashesAgreeWithEqualityAndTextIsStable) {
    std::unordered_set<ElementId> ids;
    ids.insert(ElementId::child(ElementId::child("list", "row"), "0"));
    EXPECT_TRUE(ids.contains(ElementId::child(ElementId::child("list", "row"), "0")));
    EXPECT_FALSE(ids.contains(ElementId::child(ElementId::child("list", "row"), "1")));
    EXPECT_EQ(ElementId::child(ElementId::child("list", "row"), "0").to_string(), "list/row/0");
    EXPECT_EQ(ElementId("tab", 2).to_string(), "tab#2");
    EXPECT_EQ(ElementId(42).to_string(), "42");
}

// Children share the node of a recently seen parent; parents that evict each other from that
// reuse must still each name their own children.
TEST(ElementId, ChildrenOfManyParentsKeepTheirOwnParent) {
    std::vector<ElementId> children;
    for (int round = 0; round < 2; ++round)
        for (std::uint64_t i = 0; i < 3000; ++i) children.push_back(ElementId::child(ElementId("row", i), "label"));
    for (std::size_t k = 0; k < children.size(); ++k) {
        const std::uint64_t i = k % 3000;
        ASSERT_EQ(*children[k].parent(), ElementId("row", i));
        // The second round repeats the ids of the first: index 10 is compared with 3010, and 3010
        // wraps round to 10.
        EXPECT_EQ(children[k], children[(k + 3000) % children.size()]);
        EXPECT_EQ(children[k].to_string(), "row#" + std::to_string(i) + "/label");
    }
}

TEST(Hsla, ClampsChannelsAndConvertsToRgb) {
    // Ordered comparisons with NaN are false, so it can slip through a plain clamp; here alpha has
    // to come out as 0.
    const ui::Hsla c(1.5f, -1.0f, 0.5f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(c.h, 1.0f);
    EXPECT_EQ(c.s, 0.0f);
    EXPECT_EQ(c.a, 0.0f);
    const ui::Rgba red = ui::Hsla(0, 1, 0.5f, 1).to_rgb();
    EXPECT_NEAR(red.r, 1, 1e-6);
    EXPECT_NEAR(red.g, 0, 1e-6);
    EXPECT_NEAR(red.b, 0, 1e-6);
    // The colour passes through hue, saturation and lightness and back, hence a tolerance: 0x33 is
    // 51, and 51 / 255 is 0.2.
    const ui::Rgba back = ui::rgb(0x3366cc).to_rgb();
    EXPECT_NEAR(back.r, 0x33 / 255.0f, 1e-5);
    EXPECT_NEAR(back.g, 0x66 / 255.0f, 1e-5);
    EXPECT_NEAR(back.b, 0xcc / 255.0f, 1e-5);
}

}  // namespace
