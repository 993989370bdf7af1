#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

#include "orvane/components/avatar_group.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Avatar;
using orvane::AvatarGroup;
using orvane::AvatarGroupCount;
using orvane::AvatarGroupOverlap;
using orvane::GroupDecor;
using orvane::Size;
using ui::px;

struct AvatarGroupTest : orvane_test::ComponentTest {
    AvatarGroup five(std::string_view id) {
        AvatarGroup group{ui::ElementId(id)};
        for (std::string_view name : {"p1", "p2", "p3", "p4", "p5"})
            group.child(Avatar(ui::ElementId(name)).name(ui::SharedString(name)));
        return group;
    }
};

TEST(AvatarGroupDecorTest, ClipAndRingDecorateByPlaceInTheChain) {
    const ui::Hsla page = ui::white();
    const GroupDecor::Seam seam{2, page};
    const GroupDecor none{};
    const auto decor = [&](std::vector<bool> items, bool stacked, AvatarGroupOverlap overlap) {
        return orvane::detail::group_decor(items, stacked, overlap, 8, 2, page);
    };
    // Clip: followers slide under and are ringed; every avatar but the last item pads its fallback.
    // The element breaks the chain: the avatar after it is not a follower.
    EXPECT_EQ(decor({true, true, false, true, true}, true, AvatarGroupOverlap::Clip),
              (std::vector<GroupDecor>{{std::nullopt, std::nullopt, 2.8f},
                                       {8.0f, seam, 2.8f},
                                       none,
                                       {std::nullopt, std::nullopt, 2.8f},
                                       {8.0f, seam, std::nullopt}}));
    // With an element last, every avatar pads.
    EXPECT_EQ(decor({true, true, false}, true, AvatarGroupOverlap::Clip)[1], (GroupDecor{8.0f, seam, 2.8f}));
    // Ring: every avatar is ringed, the first included; nothing pads.
    EXPECT_EQ(decor({true, true}, true, AvatarGroupOverlap::Ring),
              (std::vector<GroupDecor>{{std::nullopt, seam, std::nullopt}, {8.0f, seam, std::nullopt}}));
    // A grid decorates nothing.
    EXPECT_EQ(decor({true, true, true}, false, AvatarGroupOverlap::Ring), std::vector<GroupDecor>(3));
    // The fallback padding is a fixed share of the distance.
    EXPECT_FLOAT_EQ(*orvane::detail::group_decor({true, true}, true, AvatarGroupOverlap::Clip, 11.2f, 2, page)[0]
                         .fallback_pad_end,
                    3.92f);
}

TEST_F(AvatarGroupTest, MaxCutsTheListAndCountsTheRestUnderTheGroupsId) {
    show([&] { return ui::div().id("g").child(five("team").max(3)); });
    for (std::string_view name : {"p1", "p2", "p3"}) EXPECT_TRUE(t.bounds_of(ui::ElementId(name))) << name;
    EXPECT_FALSE(t.bounds_of("p4"));
    const ui::ElementId count = orvane::element_id::scoped("team", "count");
    const auto box = t.bounds_of(count);
    ASSERT_TRUE(box);
    // Stacked: each follower slides 8 px under the one before it.
    EXPECT_FLOAT_EQ(t.bounds_of("p2")->left(), t.bounds_of("p1")->right() - 8);
    EXPECT_FLOAT_EQ(box->left(), t.bounds_of("p3")->right() - 8);
    std::size_t glyphs = 0;
    for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites()) glyphs += box->contains(g.bounds.center());
    EXPECT_EQ(glyphs, 2u);  // "+2"
    // Followers carry the seam ring in the page colour.
    EXPECT_EQ(t.scene().shadows().size(), 3u);

    // An explicit count replaces the automatic one, whatever max says.
    show([&] { return five("team").max(3).count(AvatarGroupCount("more").child(ui::Text("+9"))); });
    EXPECT_FALSE(t.bounds_of(count));
    EXPECT_TRUE(t.bounds_of("more"));
    // Max 0 counts everything; max at or past the total counts nothing.
    show([&] { return five("team").max(0); });
    EXPECT_TRUE(t.bounds_of(count));
    EXPECT_FALSE(t.bounds_of("p1"));
    show([&] { return five("team").max(5); });
    EXPECT_FALSE(t.bounds_of(count));
}

TEST_F(AvatarGroupTest, ChildrenKeepWhatTheySetAndInheritTheRest) {
    show([] {
        return AvatarGroup("g")
            .size(Size::Sm)
            .child(Avatar("own").size(Size::Lg))
            .child(Avatar("inherits"))
            .child_element(ui::div().child(Avatar("nested")));
    });
    EXPECT_FLOAT_EQ(t.bounds_of("own")->size.width, 48);
    EXPECT_FLOAT_EQ(t.bounds_of("inherits")->size.width, 32);
    EXPECT_FLOAT_EQ(t.bounds_of("nested")->size.width, 40);
    show([] { return AvatarGroup("g").child(Avatar("plain")); });
    EXPECT_FLOAT_EQ(t.bounds_of("plain")->size.width, 40);
}

TEST_F(AvatarGroupTest, AGridWrapsWithTwelvePixelGapsAndNoOverlap) {
    show([&] { return ui::div().w(px(100)).child(five("team").is_grid(true)); });
    EXPECT_FLOAT_EQ(t.bounds_of("p2")->left(), t.bounds_of("p1")->right() + 12);
    EXPECT_FLOAT_EQ(t.bounds_of("p3")->top(), t.bounds_of("p1")->bottom() + 12);
    EXPECT_TRUE(t.scene().shadows().empty());
}

TEST_F(AvatarGroupTest, ACountOnItsOwnIsADefaultAvatar) {
    show([] { return AvatarGroupCount("c").child(ui::Text("+3")); });
    EXPECT_EQ(t.bounds_of("c")->size, (ui::Size{40, 40}));
}

}  // namespace
