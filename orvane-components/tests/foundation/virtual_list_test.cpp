// A long list scrolled from buttons and key handlers: the rows it shows after each request, for both
// kinds of handle.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "orvane/components/virtual_list.hpp"
#include "ui/element.hpp"
#include "ui/wheel.hpp"

namespace {

using orvane::VirtualList;
using orvane::VirtualListHandle;
using orvane::VirtualListScroll;

ui::ElementId row_id(std::size_t ix) { return ui::ElementId(ui::SharedString("row"), static_cast<std::uint64_t>(ix)); }

// Rows 20 px tall, except that a variable list makes every tenth row 60 px.
struct VirtualLists : orvane_test::ComponentTest {
    void show_list(const VirtualListHandle& handle, float height = 100) {
        show([handle, height] {
            return ui::div().w(ui::px(200)).child(
                VirtualList("list", handle, [uniform = handle.is_uniform()](std::size_t ix, ui::Window&, ui::App&) {
                    const float h = !uniform && ix % 10 == 9 ? 60.0f : 20.0f;
                    return ui::AnyElement(ui::div().id(row_id(ix)).h(ui::px(h)));
                }).height(height));
        });
    }
    // Turns the mouse wheel over the list by that many notches (negative towards the end).
    void turn_wheel(float notches) {
        t.send(ui::ScrollWheelInput{t.bounds_of("list")->center(), ui::wheel_notches({0, notches}), {}});
    }
    // Whether the row lies wholly inside the list's viewport in the last frame.
    bool fully_shown(std::size_t ix) {
        const auto list = t.bounds_of("list");
        const auto row = t.bounds_of(row_id(ix));
        return list && row && row->top() >= list->top() - 0.01f && row->bottom() <= list->bottom() + 0.01f;
    }
};

TEST_F(VirtualLists, ARowPastTheEndGoesToTheLastRowAndAnEmptyListToTheFirst) {
    for (const VirtualListHandle& handle : {VirtualListHandle::uniform(100), VirtualListHandle::with_overdraw(100, 40)}) {
        SCOPED_TRACE(handle.is_uniform() ? "uniform" : "variable");
        show_list(handle);
        handle.scroll_to_item(500, VirtualListScroll::Reveal);
        t.draw();
        EXPECT_TRUE(fully_shown(99));
        EXPECT_TRUE(handle.is_scrolled_to_end());
        // Top on row 0 is the "back to the first row" button.
        handle.scroll_to_item(0, VirtualListScroll::Top);
        t.draw();
        EXPECT_TRUE(fully_shown(0));
        EXPECT_TRUE(handle.is_scrolled_to_top());
    }
    const VirtualListHandle empty = VirtualListHandle::uniform(0);
    empty.scroll_to_item(500, VirtualListScroll::Center);
    EXPECT_EQ(empty.uniform_scroll()->pending_scroll()->first, 0u);
    const VirtualListHandle empty_variable = VirtualListHandle::with_overdraw(0, 40);
    empty_variable.scroll_to_item(500, VirtualListScroll::Top);
    EXPECT_EQ(empty_variable.list_state().logical_scroll_top(), ui::ListOffset{});
}

TEST_F(VirtualLists, CenterOnAVariableListLeavesAVisibleRowAloneAndCentresAPartlyHiddenOne) {
    const VirtualListHandle handle = VirtualListHandle::with_overdraw(100, 40);
    show_list(handle);
    handle.scroll_to_item(2, VirtualListScroll::Center);
    t.draw();
    EXPECT_EQ(handle.list_state().logical_scroll_top(), ui::ListOffset{});
    // Rows 0-3 fill 80 px; row 4 ends at 100, row 5 runs 100..120, half below the viewport.
    handle.scroll_to_item(5, VirtualListScroll::Center);
    t.draw();
    const auto list = t.bounds_of("list");
    const auto row = t.bounds_of(row_id(5));
    ASSERT_TRUE(list && row);
    EXPECT_FLOAT_EQ(row->center().y, list->center().y);
}

TEST_F(VirtualLists, SetItemCountReturnsToTheTopAndSpliceKeepsTheOffset) {
    const VirtualListHandle handle = VirtualListHandle::uniform(100);
    show_list(handle);
    handle.scroll_to_item(50, VirtualListScroll::Top);
    t.draw();
    const float scrolled = handle.uniform_scroll()->offset().y;
    EXPECT_FLOAT_EQ(scrolled, -1000);
    handle.splice(0, 100, 120);
    t.draw();
    EXPECT_EQ(handle.item_count(), 120u);
    EXPECT_FLOAT_EQ(handle.uniform_scroll()->offset().y, scrolled);
    handle.scroll_to_item(80, VirtualListScroll::Top);  // dropped by the reset below
    handle.set_item_count(30);
    t.draw();
    EXPECT_EQ(handle.item_count(), 30u);
    EXPECT_TRUE(handle.is_scrolled_to_top());
    EXPECT_TRUE(fully_shown(0));
}

TEST_F(VirtualLists, RemainingBelowIsNoneBeforeLayoutAndNoneLeftAtTheEnd) {
    for (const VirtualListHandle& handle : {VirtualListHandle::uniform(100), VirtualListHandle::with_overdraw(100, 40)}) {
        SCOPED_TRACE(handle.is_uniform() ? "uniform" : "variable");
        EXPECT_EQ(handle.remaining_below(), std::nullopt);
        show_list(handle);
        if (handle.is_uniform()) {
            EXPECT_FLOAT_EQ(*handle.remaining_below(), 2000 - 100);
        }
        EXPECT_FALSE(handle.is_scrolled_to_end());
        handle.scroll_to_item(99, VirtualListScroll::Top);
        t.draw();
        ASSERT_TRUE(handle.remaining_below());
        EXPECT_NEAR(*handle.remaining_below(), 0, 0.5);
    }
}

TEST_F(VirtualLists, TheWheelScrollsTheList) {
    const VirtualListHandle handle = VirtualListHandle::with_overdraw(100, 40);
    show_list(handle);
    t.scroll(t.bounds_of("list")->center(), {0, -45});
    EXPECT_EQ(handle.list_state().logical_scroll_top(), (ui::ListOffset{2, 5}));
    EXPECT_FALSE(handle.is_scrolled_to_top());
}

TEST_F(VirtualLists, NotchesOfTheWheelLandOnTheRowsTheyReach) {
    // A notch is 60 px: three uniform rows, or three of the variable list's until its 60 px row.
    struct Case {
        float notches;
        std::size_t uniform_top, variable_top;
    } cases[] = {{1, 3, 3}, {4, 12, 10}, {7, 21, 19}};
    for (const auto& c : cases) {
        for (const VirtualListHandle& handle : {VirtualListHandle::uniform(100), VirtualListHandle::with_overdraw(100, 40)}) {
            SCOPED_TRACE(::testing::Message() << c.notches << " notches, " << (handle.is_uniform() ? "uniform" : "variable"));
            show_list(handle);
            turn_wheel(-c.notches);
            const std::size_t top = handle.is_uniform() ? c.uniform_top : c.variable_top;
            EXPECT_TRUE(fully_shown(top));
            EXPECT_FALSE(fully_shown(top - 1));
        }
    }
    // Turned past the end, the list shows its last row; a notch back shows three rows more above.
    const VirtualListHandle handle = VirtualListHandle::uniform(100);
    show_list(handle);
    turn_wheel(-40);
    EXPECT_TRUE(handle.is_scrolled_to_end());
    EXPECT_TRUE(fully_shown(95));
    turn_wheel(1);
    EXPECT_TRUE(fully_shown(92));
    EXPECT_FALSE(fully_shown(91));
}

using VirtualListsDeathTest = VirtualLists;
TEST_F(VirtualListsDeathTest, AUniformHandleHasNoListState) {
    EXPECT_EQ(VirtualListHandle::with_overdraw(3, 0).list_state().item_count(), 3u);
    EXPECT_DEATH((void)VirtualListHandle::uniform(3).list_state(), "a uniform VirtualListHandle has no ListState");
}

}  // namespace
