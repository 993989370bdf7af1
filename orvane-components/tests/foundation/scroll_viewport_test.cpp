/*
 * Checks the scroll container that pads its rows with a gutter: where rows land, how far the
 * scroll area extends past them, and how both move when scrolled. The layout tests draw a window
 * first and then read bounds back by element id, so the ids built by the lazy row source and by
 * the lookup helper must match. The other tests inspect the built element or the theme's gutter
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/components/scroll_viewport.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;
using ui::AnyElement;
using ui::App;
using ui::Window;

// Rows of 100 x 20 inside a 20 px padded panel, built lazily as the viewport takes them.
struct LazyRows {
    int count;
    struct iterator {
        int i;
        using value_type = ui::Div;
        using difference_type = std::ptrdiff_t;
        // Builds a new element on each dereference, so no row exists until the viewport asks for
        // it.
        ui::Div operator*() const {
            return ui::div().id(ui::ElementId(ui::SharedString("row"), static_cast<std::uint64_t>(i))).h(ui::px(20));
        }
        iterator& operator++() {
            ++i;
            return *this;
        }
        bool operator==(const iterator&) const = default;
    };
    iterator begin() const { return {0}; }
    // A count of 0 makes begin equal end, so the range is empty.
    iterator end() const { return {count}; }
};

// Call only after a draw that included row i: the optional is dereferenced unchecked.
ui::Bounds row(ui::TestWindow& t, int i) {
    return *t.bounds_of(ui::ElementId(ui::SharedString("row"), static_cast<std::uint64_t>(i)));
}

TEST(GutteredViewport, RowsSitWhereTheyWouldWithoutTheGutterAndKeepTheirGap) {
    for (const float gap : {0.0f, 2.0f}) {
        ui::TestWindow t({300, 300});
        t.render([gap](Window&, App&) -> AnyElement {
            return ui::div().p(ui::px(20)).w(ui::px(140)).flex_col().child(
                util::focus_guttered_scroll_viewport("list", ui::ScrollHandle(), gap, 8, LazyRows{3}));
        });
        t.draw();
        // With a gap of 2 the rows start at y 20, 42 and 64, and the list is 60 + 4 + 16 = 80 px
        // tall.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(row(t, i), (ui::Bounds{{20, 20 + i * (20 + gap)}, {100, 20}})) << gap << " " << i;
        // The scroll area reaches the gutter beyond the rows on every side, so rings are not clipped.
        EXPECT_EQ(t.bounds_of("list"), (ui::Bounds{{12, 12}, {116, 76 + 2 * gap}}));
    }
}

TEST(GutteredViewport, AnEmptyListIsABareScrollContainer) {
    ui::Div empty = util::focus_guttered_scroll_viewport("list", ui::ScrollHandle(), 2, 8, std::vector<ui::Div>{});
    EXPECT_TRUE(empty.child_elements().empty());
    EXPECT_FALSE(empty.style_refinement().margin_top.has_value());
    EXPECT_FALSE(empty.style_refinement().padding_left.has_value());
    EXPECT_EQ(empty.style_refinement().overflow_y, ui::Overflow::Scroll);

    std::vector<ui::Div> one;
    one.push_back(ui::div());
    ui::Div single = util::focus_guttered_scroll_viewport("list", ui::ScrollHandle(), 2, 8, one);
    ASSERT_EQ(single.child_elements().size(), 1u);
    const auto& wrapper = single.child_elements()[0].as<ui::Div>()->style_refinement();
    // A lone row is both first and last, so it carries the gutter at both ends, and the gap of 2
    // adds no margin.
    EXPECT_EQ(wrapper.padding_top, ui::px(8));
    EXPECT_EQ(wrapper.padding_bottom, ui::px(8));
    EXPECT_FALSE(wrapper.margin_top.has_value() || wrapper.margin_bottom.has_value());
}

TEST(GutteredViewport, ScrollingThroughTheHandleMovesRowsAndGuttersTogether) {
    ui::TestWindow t({300, 300});
    ui::ScrollHandle scroll;
    t.render([&](Window&, App&) -> AnyElement {
        return ui::div().p(ui::px(20)).w(ui::px(140)).h(ui::px(100)).flex_col().child(
            util::focus_guttered_scroll_viewport("list", scroll, 0, 8, LazyRows{10}));
    });
    t.draw();
    // Content is 200 + 16 = 216 px; the panel leaves 100 - 40 = 60, plus 16 of gutter, so 140 px
    // can scroll.
    EXPECT_FLOAT_EQ(scroll.max_offset().height, 10 * 20 + 16 - 76);  // the viewport is squeezed to the panel
    scroll.set_offset({0, -30});
    t.redraw();
    // Row 0 moves from y 20 to -10, and row 2 from 60 to 30.
    EXPECT_EQ(row(t, 0), (ui::Bounds{{20, -10}, {100, 20}}));
    EXPECT_EQ(row(t, 2), (ui::Bounds{{20, 30}, {100, 20}}));
}

TEST(GutteredViewport, TheGutterLeavesRoomForTheWidestRing) {
    ui::TestWindow t;
    orvane::ThemeProvider::init_with(orvane::Theme::dark(), t.app());
    EXPECT_FLOAT_EQ(util::focus_ring_gutter(t.app()), 8);
}

}  // namespace
