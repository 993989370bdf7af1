/*
 * Checks that ORVANE_ENUM keeps declaration order, count and names and works in a switch, and that
 * a failed ORVANE_INVARIANT ends the process printing its sentence.
 */
#include <gtest/gtest.h>

#include "orvane/enum.hpp"
#include "orvane/invariant.hpp"

namespace {

ORVANE_ENUM(Fruit, Apple, Banana,
            Cherry);

TEST(Enum, ListsMembersInDeclarationOrderWithTheirNames) {
    static_assert(Fruit::COUNT == 3);
    static_assert(Fruit::ALL[1] == Fruit::Banana);
    EXPECT_EQ(Fruit(Fruit::Cherry).name(), "Cherry");
    EXPECT_EQ(Fruit::ALL[0].name(), "Apple");
    // A default-constructed value is the first declared member, so Apple here.
    EXPECT_EQ(Fruit().index(), 0u);
    Fruit f = Fruit::Banana;
    switch (f) {
        case Fruit::Apple:
        case Fruit::Cherry:
            FAIL();
        case Fruit::Banana:
            break;
    }
}

TEST(InvariantDeathTest, StopsWithTheSentence) {
    EXPECT_DEATH(ORVANE_INVARIANT(1 + 1 == 3, "arithmetic always holds"), "arithmetic always holds");
}

}  // namespace
