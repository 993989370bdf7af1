/*
 * Checks that the fields of a partial style behave like std::optional, then that they hold up when
 * styles are refined, copied, moved or outlive the place they were made. Refining lays one style
 * over another: a set field of the upper one replaces the lower one's, an unset field leaves it
 * alone, and the grouped text settings merge member by member. Each test builds its own styles, so
 * their order does not matter.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

#include "ui/testing.hpp"

namespace {

using ui::PartialStyle;
using ui::px;

const ui::Hsla red = ui::rgb(0xff0000);
const ui::Hsla blue = ui::rgb(0x0000ff);

// A NaN carrying the payload an unset compact field is marked with.
float marked_nan() { return std::bit_cast<float>(std::uint32_t{0x7fc5e7a1u}); }

TEST(StyleOptionals, FieldsReadAndWriteLikeOptionals) {
    PartialStyle s;
    EXPECT_FALSE(s.width);
    EXPECT_FALSE(s.display.has_value());
    EXPECT_FALSE(s.border_color);
    EXPECT_FALSE(s.corner_radii);
    EXPECT_FALSE(s.background);
    EXPECT_FALSE(s.box_shadows);
    EXPECT_FALSE(s.text);
    EXPECT_EQ(s.flex_grow.value_or(3), 3);

    s.width = px(4);
    s.display = ui::Display::Flex;
    s.flex_grow = 2;
    EXPECT_EQ(*s.width, px(4));
    EXPECT_EQ(s.width->unit, ui::layout::Unit::Px);
    EXPECT_EQ(s.display, ui::Display::Flex);
    EXPECT_EQ(std::optional<float>(s.flex_grow), 2.0f);

    s.width = std::nullopt;
    s.display.reset();
    EXPECT_FALSE(s.width);
    EXPECT_FALSE(s.display);
    EXPECT_EQ(std::optional<ui::Length>(s.width), std::nullopt);
}

// A caller's NaN is a value like any other, whatever its payload: set, it overrides what it refines.
TEST(StyleOptionals, ANaNWrittenByACallerIsSetEvenWithTheMarksPayload) {
    // The second NaN has the very bits of the unset mark. If writing stored them unchanged, that
    // field would read as unset and the refine below would leave 0.5 in base.opacity.
    for (const float nan : {std::numeric_limits<float>::quiet_NaN(), marked_nan()}) {
        PartialStyle base;
        base.opacity = 0.5f;
        base.width = px(10);
        base.border_widths = ui::Edges<float>::all(2);
        base.border_color = red;
        base.corner_radii = ui::Corners<ui::AbsoluteLength>::all(ui::AbsoluteLength::pixels(3));

        PartialStyle over;
        over.opacity = nan;
        over.width = px(nan);
        over.border_widths = ui::Edges<float>::all(nan);
        ui::Hsla nan_hue = blue;
        nan_hue.h = nan;
        over.border_color = nan_hue;
        over.corner_radii = ui::Corners<ui::AbsoluteLength>::all(ui::AbsoluteLength::pixels(nan));
        base.refine(over);

        ASSERT_TRUE(base.opacity && base.width && base.border_widths && base.border_color && base.corner_radii);
        // NaN compares unequal even to itself, so EXPECT_EQ could not confirm these values.
        EXPECT_TRUE(std::isnan(*base.opacity));
        EXPECT_TRUE(std::isnan(base.width->value));
        EXPECT_TRUE(std::isnan(base.border_widths->top));
        EXPECT_TRUE(std::isnan(base.border_color->h));
        EXPECT_EQ(base.border_color->l, blue.l);
        EXPECT_TRUE(std::isnan(base.corner_radii->top_left.value));
    }
}

// Unset, explicitly none and a colour are three different refinements of a background.
TEST(StyleOptionals, AnExplicitlyEmptyBackgroundClearsWhatItRefines) {
    PartialStyle base;
    base.background = ui::Background::solid(red);
    PartialStyle unset, none;
    // Sets the outer optional with an empty one inside it: the field counts as set, so refine
    // carries it over, and what it carries is no background.
    none.background = std::optional<ui::Background>();

    PartialStyle kept = base;
    kept.refine(unset);
    ASSERT_TRUE(kept.background && *kept.background);
    EXPECT_EQ((*kept.background)->color, red);

    PartialStyle cleared = base;
    cleared.refine(none);
    ASSERT_TRUE(cleared.background);
    EXPECT_FALSE(*cleared.background);
    EXPECT_FALSE(cleared.resolve().background);
}

TEST(StyleOptionals, OutOfLineGroupsCopyMoveAndRefineAsValues) {
    PartialStyle a;
    a.text.emplace().color = red;
    a.box_shadows = ui::BoxShadows{ui::BoxShadow{red, {0, 1}, 2, 0}};

    PartialStyle copy = a;
    // Were the group shared between the copies, this write would turn a's text blue as well.
    copy.text->color = blue;
    copy.box_shadows = ui::BoxShadows{};
    EXPECT_EQ(a.text->color, red);
    EXPECT_EQ(a.box_shadows->size(), 1u);

    PartialStyle over;
    // Only the font size is set here, so refining must merge inside the group: a keeps its red and
    // gains the size 20, while over stays without a colour.
    over.text.emplace().font_size = ui::AbsoluteLength::pixels(20);
    a.refine(over);
    EXPECT_EQ(a.text->color, red);
    EXPECT_EQ(a.text->font_size, ui::AbsoluteLength::pixels(20));
    EXPECT_FALSE(over.text->color);
    EXPECT_TRUE(a.has_text_style());

    PartialStyle moved = std::move(a);
    EXPECT_EQ(moved.text->color, red);
    EXPECT_EQ(moved.box_shadows->size(), 1u);
    EXPECT_FALSE(PartialStyle().has_text_style());
}

// A style set while a frame is built is a plain value: it outlives the frame's arena.
TEST(StyleOptionals, AStyleBuiltDuringAFrameOutlivesItsArena) {
    PartialStyle kept;
    {
        ui::FrameArena arena(1024);
        {
            // d is declared after the scope, so it is destroyed first; then the scope ends, and
            // only after that is the arena reset. kept is read once all three are gone.
            ui::FrameArena::Scope scope(arena);
            ui::Div d = ui::div().text_color(red).shadow({ui::BoxShadow{blue, {0, 1}, 2, 0}});
            kept = d.style_refinement();
        }
        arena.reset();
    }
    ASSERT_TRUE(kept.text && kept.box_shadows);
    EXPECT_EQ(kept.text->color, red);
    EXPECT_EQ((*kept.box_shadows)[0].color, blue);
}

TEST(StyleOptionals, AStyleMadeOnOneThreadMayBeDroppedOnAnother) {
    PartialStyle made;
    // join returns before made is read, so the two threads do not touch it at once. s dies on the
    // worker thread, while what made holds is dropped on this one by the assignment below.
    std::thread([&] {
        PartialStyle s;
        s.text.emplace().color = red;
        s.box_shadows = ui::BoxShadows{ui::BoxShadow{blue, {0, 1}, 2, 0}};
        made = s;
    }).join();
    EXPECT_EQ(made.text->color, red);
    made = PartialStyle();
    EXPECT_FALSE(made.text);
}

}  // namespace
