/*
 * Checks the value types built on the enum lists, their labels, metrics and placement queries, and
 * the helpers that derive element ids. Facts available at compile time are static assertions, so a
 * wrong one stops the build instead of failing a test run. Placement queries are compared with
 * rules worked out from each member's name, which ties the naming scheme to the behaviour. The id
 * tests compare ids built along different routes for equality or difference.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "orvane/element_id.hpp"
#include "orvane/enum_format.hpp"
#include "orvane/types.hpp"

namespace {

using namespace orvane;
using ui::ElementId;
using ui::SharedString;

// Positions are pinned as well as sizes, so inserting or reordering a member breaks the build
// here. DangerSoft at index 6 is the last of the seven variants.
TEST(ValueTypes, ListsHoldEveryMemberInDeclarationOrder) {
    static_assert(Color::ALL.size() == 5 && Color::ALL[0] == Color::Default &&
                  Color::ALL[4] == Color::Danger);
    static_assert(Placement::ALL.size() == 22 && Placement::ALL[0] == Placement::Bottom);
    static_assert(Placement::ALL[5] == Placement::Top && Placement::ALL[21] == Placement::EndBottom);
    static_assert(Backdrop::ALL.size() == 3 && Backdrop::ALL[1] == Backdrop::Blur);
    static_assert(Size::ALL.size() == 3 && SizeXl::ALL.size() == 5 && FieldVariant::ALL.size() == 2);
    static_assert(Variant::ALL.size() == 7 && Variant::GROUP == Variant::ALL);
    static_assert(Variant(Variant::DangerSoft).index() == 6);
    static_assert(SelectionMode::ALL[0] == SelectionMode::None &&
                  SelectionBehavior::ALL[0] == SelectionBehavior::Toggle);
    EXPECT_EQ(Variant(Variant::DangerSoft).name(), "DangerSoft");
    EXPECT_EQ(Placement(Placement::BottomStart).name(), "BottomStart");
}

// Both a bare enumerator, such as Size::Md, and a wrapped value can be formatted. Width and
// alignment apply to the name: Blur has four characters and is padded with four spaces to fill
// eight.
TEST(ValueTypes, FormatAsTheirMemberName) {
    EXPECT_EQ(fmt::format("{}", Size::Md), "Md");
    EXPECT_EQ(fmt::format("{}", Variant(Variant::DangerSoft)), "DangerSoft");
    EXPECT_EQ(fmt::format("btn-v-{}", Variant::ALL[6]), "btn-v-DangerSoft");
    EXPECT_EQ(fmt::format("[{:>8}]", Backdrop::Blur), "[    Blur]");
}

// Labels are display text and need not match the member name: Sm reads Small, yet Xl stays Xl.
// Capitals differ by type too, with Danger Soft against Bottom start.
TEST(ValueTypes, Labels) {
    struct Case {
        std::string_view label, expected;
    };
    const Case cases[] = {
        {Color(Color::Accent).label(), "Accent"},
        {Size(Size::Sm).label(), "Small"},
        {Size(Size::Md).label(), "Medium"},
        {Size(Size::Lg).label(), "Large"},
        {SizeXl(SizeXl::Xl).label(), "Xl"},
        {Variant(Variant::Primary).label(), "Primary"},
        {Variant(Variant::DangerSoft).label(), "Danger Soft"},
        {FieldVariant(FieldVariant::Secondary).label(), "Secondary"},
        {Backdrop(Backdrop::Opaque).label(), "Opaque"},
        {Backdrop(Backdrop::Transparent).label(), "Transparent"},
        {Placement(Placement::Bottom).label(), "Bottom"},
        {Placement(Placement::BottomStart).label(), "Bottom start"},
        {Placement(Placement::LeftBottom).label(), "Left bottom"},
        {Placement(Placement::EndTop).label(), "End top"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.label, c.expected);
    // The table samples only some placements; this loop makes sure that none of them has an empty
    // label.
    for (Placement p : Placement::ALL) EXPECT_FALSE(p.label().empty()) << p.name();
}

TEST(ValueTypes, SizeMetrics) {
    static_assert(Size(Size::Sm).control_height() == 32 && Size(Size::Lg).control_height() == 40);
    static_assert(Size(Size::Md).icon_control_size() == 36);
    static_assert(Size(Size::Sm).text_size() == 12 && Size(Size::Md).text_size() == 14 &&
                  Size(Size::Lg).text_size() == 16);
    static_assert(SizeXl(SizeXl::Xs).swatch_px() == 16 && SizeXl(SizeXl::Lg).swatch_px() == 36 &&
                  SizeXl(SizeXl::Xl).swatch_px() == 40);
    static_assert(Orientation(Orientation::Horizontal).is_horizontal() &&
                  !Orientation(Orientation::Vertical).is_horizontal());
}

// The expected answers are derived from the member name, so a placement added later is checked
// without a new row, provided its name follows the same pattern.
TEST(Placement, QueriesFollowTheMemberNames) {
    for (Placement p : Placement::ALL) {
        const std::string_view n = p.name();
        EXPECT_EQ(p.is_above(), n.starts_with("Top")) << n;
        EXPECT_EQ(p.is_side(), n.starts_with("Left") || n.starts_with("Right") || n.starts_with("Start") ||
                                   n.starts_with("End"))
            << n;
        EXPECT_EQ(p.is_start_side(), n.starts_with("Left") || n.starts_with("Start")) << n;
        // A bare Start or End names a side, not an alignment, so it must not count as aligned.
        const bool aligned_start = n.ends_with("Start") && n != "Start";
        const bool aligned_end = n.ends_with("End") && n != "End";
        PlacementAlign expected = PlacementAlign::Center;
        // Top and Bottom mean alignment only as the second part of a side placement. EndTop is a
        // side and gives Start, while plain Top is not a side and stays Center.
        if (aligned_start || n.ends_with("Left") || (p.is_side() && n.ends_with("Top")))
            expected = PlacementAlign::Start;
        if (aligned_end || n.ends_with("Right") || (p.is_side() && n.ends_with("Bottom")))
            expected = PlacementAlign::End;
        // Bare Left and Right match the suffix tests above, so they are put back to Center; this
        // has to come after both.
        if (n == "Left" || n == "Right") expected = PlacementAlign::Center;
        EXPECT_EQ(p.align(), expected) << n;
    }
    // These fixed cases do not depend on the name rules, so a mistake shared by the rules and the
    // queries would still be noticed.
    EXPECT_EQ(Placement(Placement::TopLeft).align(), PlacementAlign::Start);
    EXPECT_EQ(Placement(Placement::TopRight).align(), PlacementAlign::End);
    EXPECT_TRUE(Placement(Placement::LeftTop).is_start_side());
    EXPECT_TRUE(Placement(Placement::StartTop).is_start_side());
    EXPECT_FALSE(Placement(Placement::EndTop).is_start_side());
    EXPECT_FALSE(Placement(Placement::Bottom).is_above());
    EXPECT_FALSE(Placement(Placement::Bottom).is_side());
}

TEST(ElementIdHelpers, IndexedIsTheDecimalTextScopedUnderTheLabel) {
    const ElementId base("list");
    EXPECT_EQ(element_id::indexed(base, "row", 0), element_id::scoped(element_id::scoped(base, "row"), "0"));
    // The largest 64-bit index must keep all 20 digits, which a narrower or signed conversion
    // would not.
    EXPECT_EQ(element_id::indexed(base, "row", 18446744073709551615ull),
              element_id::scoped(element_id::scoped(base, "row"), "18446744073709551615"));
    EXPECT_NE(element_id::indexed(base, "row", 10), element_id::indexed(base, "row", 1));
    EXPECT_NE(element_id::indexed(base, "row", 1), element_id::indexed(base, "col", 1));
}

TEST(ElementIdHelpers, EveryStringFormOfANameGivesTheSameId) {
    const ElementId base("tabs");
    const std::string owned = "a";
    const ElementId from_literal = element_id::scoped(base, "a");
    EXPECT_EQ(element_id::scoped(base, std::string_view(owned)), from_literal);
    EXPECT_EQ(element_id::scoped(base, owned), from_literal);
    EXPECT_EQ(element_id::scoped(base, SharedString(owned)), from_literal);
    // Equal ids need equal hashes, or a lookup in a hashed container could miss an entry stored
    // under another string form.
    EXPECT_EQ(std::hash<ElementId>{}(element_id::scoped(base, owned)), std::hash<ElementId>{}(from_literal));
}

// Each scope is a separate step: a then b differs from ab and from b then a, and the root counts
// as well. The last check builds its root anew, so ids compare by content and not by object.
TEST(ElementIdHelpers, NestingNotTextJoiningMakesTheId) {
    const ElementId base("menu");
    const ElementId ab = element_id::scoped(element_id::scoped(base, "a"), "b");
    EXPECT_NE(ab, element_id::scoped(base, "ab"));
    EXPECT_NE(ab, element_id::scoped(element_id::scoped(base, "b"), "a"));
    EXPECT_NE(element_id::scoped(base, "a"), element_id::scoped(ElementId("menu2"), "a"));
    EXPECT_EQ(ab, element_id::scoped(element_id::scoped(ElementId("menu"), "a"), "b"));
}

}  // namespace
