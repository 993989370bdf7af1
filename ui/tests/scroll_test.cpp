/*
 * Drives scroll boxes, uniform lists and variable-height lists through a test window and checks
 * where their content ends up. A render callback builds the tree around a handle or list state, a
 * draw lays it out, then wheel events or calls on the handle move it. The handle or state lives
 * outside the callback, so positions and measurements carry over while elements are built anew. A
 * first draw usually precedes any movement, because clamping needs measured sizes. Offsets turn
 * negative as content scrolls down or right; the variable list instead keeps a row and a distance
 * into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/list.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/wheel.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::div;
using ui::Point;
using ui::px;
using ui::ScrollStrategy;
using ui::Window;

// NaN never compares equal to anything, itself included, so the cases that feed it in expect the
// previous offset to remain.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// A 200x250 vertical scroller at the window's origin over a column of `rows` rows of 50 px (or one
// 1000 px block when rows is 0).
AnyElement column(const ui::ScrollHandle& handle, int rows = 0) {
    auto scroller = div().id("scroller").w(px(200)).h(px(250)).flex_col().overflow_y_scroll().track_scroll(handle);
    // Without flex_shrink_0 the flex column could squeeze the block to the viewport's 250 px,
    // which would leave nothing to scroll.
    if (rows == 0) return std::move(scroller).child(div().h(px(1000)).flex_shrink_0());
    for (int i = 0; i < rows; ++i) scroller.child(div().h(px(50)).flex_shrink_0());
    return scroller;
}

// The wheel cases each get a fresh window, while the set_offset cases further down share one and
// build on each other. A wheel delta is added to the offset and the sum is clamped: from -100, a
// delta of -5000 gives -5100, which stops at -750.
TEST(ScrollContainer, WheelAndSetOffsetClampToTheContent) {
    // Content 1000 px in a 250 px viewport: offsets stay within [-750, 0].
    struct Case {
        const char* name;
        Point delta;
        ui::ScrollDelta::Unit unit;
        float start, expected;
    } cases[] = {
        {"down by pixels", {0, -100}, ui::ScrollDelta::Unit::Pixels, 0, -100},
        {"past the end", {0, -5000}, ui::ScrollDelta::Unit::Pixels, -100, -750},
        {"past the start", {0, 400}, ui::ScrollDelta::Unit::Pixels, -100, 0},
        {"lines are 20 px at the default rem", {0, -3}, ui::ScrollDelta::Unit::Lines, 0, -60},
        {"horizontal movement is not this scroller's", {-40, 0}, ui::ScrollDelta::Unit::Pixels, -10, -10},
        {"NaN is ignored", {0, NaN}, ui::ScrollDelta::Unit::Pixels, -10, -10},
        {"infinity is ignored", {0, -std::numeric_limits<float>::infinity()}, ui::ScrollDelta::Unit::Pixels, -10, -10},
    };
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        ui::ScrollHandle handle;
        t.render([&](Window&, App&) { return column(handle); });
        t.draw();
        // The draw has to come first: the start offset is clamped to the content measured by the
        // last layout.
        handle.set_offset({0, c.start});
        t.scroll({100, 100}, c.delta, c.unit);
        EXPECT_EQ(handle.offset(), (Point{0, c.expected})) << c.name;
        EXPECT_EQ(handle.max_offset(), (ui::Size{0, 750})) << c.name;
    }

    ui::TestWindow t({400, 400});
    ui::ScrollHandle handle;
    t.render([&](Window&, App&) { return column(handle); });
    t.draw();
    struct Set {
        Point to, expected;
    } sets[] = {
        {{0, -2000}, {0, -750}}, {{0, 40}, {0, 0}}, {{-30, -20}, {0, -20}}, {{0, NaN}, {0, -20}},
    };
    // These run in order on one handle. The NaN case expects the -20 left by the case before it,
    // and that same -20 is what the painted position is checked against below.
    for (const auto& s : sets) {
        handle.set_offset(s.to);
        EXPECT_EQ(handle.offset(), s.expected) << s.to.x << "," << s.to.y;
    }
    // Content painted at the offset: the block's top lies 20 px above the viewport.
    EXPECT_EQ(handle.bounds(), (ui::Bounds{{0, 0}, {200, 250}}));
    // Item bounds come from a layout, so the block shows its new position after another draw.
    t.draw();
    ASSERT_TRUE(handle.bounds_for_item(0).has_value());
    EXPECT_EQ(handle.bounds_for_item(0)->top(), -20);
}

// Row i covers 50i to 50i + 50 of the content, and the viewport shows 250 px starting at minus the
// offset. Row 5 ends at 300, so from 0 the offset becomes 250 - 300 = -50. Row 2 starts at 100,
// above the visible 120, so from -120 the offset becomes -100.
TEST(ScrollContainer, ScrollsChildrenIntoViewByTheNearestEdge) {
    // Ten 50 px rows in a 250 px viewport (maximum offset 250).
    struct Case {
        float start;
        std::size_t child;
        float expected;
    } cases[] = {
        {0, 0, 0},        // visible: no movement
        {0, 4, 0},        // 200..250 just fits
        {0, 5, -50},      // below: its bottom to the viewport's bottom
        {0, 9, -250},     // the last row
        {-250, 1, -50},   // above: its top to the viewport's top
        {-120, 3, -120},  // 150..200 inside 120..370
        {-120, 2, -100},  // partly above
        {-10, 42, -10},   // no such child: ignored
    };
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        ui::ScrollHandle handle;
        t.render([&](Window&, App&) { return column(handle, 10); });
        t.draw();
        handle.set_offset({0, c.start});
        // The rows are already measured here, so the new offset can be read back before any
        // further frame.
        handle.scroll_to_item(c.child);
        EXPECT_EQ(handle.offset().y, c.expected) << c.start << " child " << c.child;
        t.draw();  // the request asked for a frame and is settled again against its layout
        EXPECT_EQ(handle.offset().y, c.expected) << c.start << " child " << c.child;
        // Child 42 has no bounds to look at; for the real rows the whole 50 px must lie inside the
        // viewport.
        if (c.child < 10) {
            const auto b = handle.bounds_for_item(c.child);
            ASSERT_TRUE(b.has_value());
            // Item bounds are in window coordinates with the scroll applied. The scroller sits at
            // the origin, so 0 and 250 are its own edges.
            EXPECT_GE(b->top(), 0);
            EXPECT_LE(b->bottom(), 250);
        }
    }
}

// A request made with no layout to answer it waits for the frame that brings one. Row 7 ends at
// 400, so the first frame settles at 250 - 400 = -150.
TEST(ScrollContainer, RequestsBeforeTheFirstLayoutOrWhileRenderingApplyInThatFrame) {
    ui::TestWindow t({400, 400});
    ui::ScrollHandle handle;
    handle.scroll_to_item(7);  // 350..400
    std::optional<std::size_t> reveal_while_rendering;
    t.render([&](Window&, App&) {
        // The exchange empties the optional as it reads it, so a single render makes the request
        // and later renders leave the offset alone.
        if (reveal_while_rendering) handle.scroll_to_item(*std::exchange(reveal_while_rendering, std::nullopt));
        return column(handle, 10);
    });
    t.draw();
    EXPECT_EQ(handle.offset().y, -150);
    EXPECT_EQ(handle.child_count(), 10u);

    reveal_while_rendering = 0;
    // Counted before the redraw, to show that the request made during rendering is met in that
    // very frame and needs no second one.
    const auto frames = t.window().frame_count();
    t.redraw();
    EXPECT_EQ(handle.offset().y, 0);
    EXPECT_EQ(t.window().frame_count(), frames + 1);
    // A request left pending, or one that asked for another frame while being settled, would show
    // up here.
    EXPECT_FALSE(t.window().needs_frame());
}

// No handle is tracked here, so the box's id is what ties the box built in the second frame to the
// offset scrolled in the first.
TEST(ScrollContainer, ABoxWithAnIdKeepsItsOffsetWithoutAHandle) {
    ui::TestWindow t({400, 400});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .id("box")
            .w(px(100))
            .h(px(100))
            .overflow_scroll()
            .child(div().w(px(300)).h(px(300)).flex_shrink_0().child(div().id("inner").w(px(10)).h(px(10))));
    });
    t.draw();
    // The content is 300 px in a 100 px box on both axes, so offsets reach -200 and neither part
    // of this delta is clamped.
    t.scroll({50, 50}, {-30, -70});
    t.redraw();
    // The inner box starts at the content's origin, so its position equals the scroll offset.
    EXPECT_EQ(t.bounds_of("inner"), (ui::Bounds{{-30, -70}, {10, 10}}));
}

TEST(ScrollContainer, ScrollsWhatOverflowsBoxesBelowIt) {
    // A window-filling scroller over a full-height box holding a column of thirty 20 px lines: the
    // lines overflow that box by 300 px. A box between that clips them leaves nothing to scroll.
    struct Case {
        const char* name;
        bool clipped;
        float max;
    } cases[] = {{"through a box that does not clip", false, 300}, {"not past one that clips", true, 0}};
    for (const Case& c : cases) {
        ui::TestWindow t({300, 300});
        ui::ScrollHandle handle;
        t.render([&](Window&, App&) -> AnyElement {
            auto lines = div().flex_col();
            // Numbered ids let the test find the first and the last line by name after scrolling.
            for (int i = 0; i < 30; ++i)
                lines.child(div().id(ui::ElementId("line", static_cast<std::size_t>(i))).h(px(20)).child(ui::Text("Line")));
            // The box takes the full 300 px of the window while its lines need 600, and that
            // excess is what the scroller outside has to count as its own content.
            auto box = div().h_full().child(std::move(lines));
            if (c.clipped) box.overflow_hidden();
            return div().size_full().overflow_y_scroll().track_scroll(handle).child(std::move(box));
        });
        t.draw();
        t.scroll({150, 150}, {0, -100});
        EXPECT_EQ(handle.max_offset().height, c.max) << c.name;
        // In the clipped case this expects minus zero, which compares equal to zero: the first
        // line has not moved.
        EXPECT_EQ(t.bounds_of(ui::ElementId("line", 0))->top(), -std::min(100.0f, c.max)) << c.name;
        t.scroll({150, 150}, {0, -5000});
        // The last line ends at 600 px in the content. Scrolled by the full 300 it meets the
        // window's bottom edge; in the clipped case it stays at 600, outside the window.
        EXPECT_EQ(t.bounds_of(ui::ElementId("line", 29))->bottom(), 600 - c.max) << c.name;
    }
}

// An x-only scroller (200 wide over 600) around a y-only one (100 tall over 400).
struct Nested {
    // The outer scroller can move 600 - 200 = 400 px sideways and the inner one 400 - 100 = 300 px
    // down, so the small deltas used with them are never clamped.
    ui::ScrollHandle outer, inner;
    AnyElement render() const {
        return div()
            .w(px(200))
            .h(px(300))
            .overflow_x_scroll()
            .track_scroll(outer)
            .flex_row()
            .child(div()
                       .w(px(600))
                       .h(px(100))
                       .flex_shrink_0()
                       .overflow_y_scroll()
                       .track_scroll(inner)
                       .flex_col()
                       .child(div().h(px(400)).flex_shrink_0()));
    }
};

// One wheel event is split by axis: the inner scroller takes y and leaves x for the outer one. At
// y = 200 the pointer is below the 100 px inner scroller, so the outer one takes its x and the y
// part moves nothing. With shift held, a delta of (0, -25) acts as (-25, 0) and so passes the
// inner scroller by.
TEST(ScrollContainer, OneAxisScrollersHandTheOtherAxisOutwards) {
    struct Case {
        const char* name;
        Point at, delta;
        ui::Modifiers modifiers;
        Point outer, inner;
    } cases[] = {
        {"both axes split between the two", {50, 50}, {-30, -40}, {}, {-30, 0}, {0, -40}},
        {"vertical only stays inside", {50, 50}, {0, -40}, {}, {0, 0}, {0, -40}},
        {"horizontal only goes out", {50, 50}, {-30, 0}, {}, {-30, 0}, {0, 0}},
        {"shift turns vertical into horizontal", {50, 50}, {0, -25}, {.shift = true}, {-25, 0}, {0, 0}},
        {"outside the inner scroller", {50, 200}, {-30, -40}, {}, {-30, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        Nested n;
        t.render([&](Window&, App&) { return n.render(); });
        t.draw();
        t.scroll(c.at, c.delta, ui::ScrollDelta::Unit::Pixels, c.modifiers);
        EXPECT_EQ(n.outer.offset(), c.outer) << c.name;
        EXPECT_EQ(n.inner.offset(), c.inner) << c.name;
    }
}

// The inner content is 50 px in a 100 px box, so its range is zero and it must not swallow the
// wheel although the pointer is over it. The outer content is 100 + 500 px in 200, which leaves
// ample room for the 60 px.
TEST(ScrollContainer, AScrollerWithNothingToScrollLetsTheWheelThrough) {
    ui::TestWindow t({400, 400});
    ui::ScrollHandle outer, inner;
    t.render([&](Window&, App&) -> AnyElement {
        return div().w(px(200)).h(px(200)).overflow_y_scroll().track_scroll(outer).flex_col().child(
            div().h(px(100)).flex_shrink_0().overflow_y_scroll().track_scroll(inner).child(div().h(px(50))))
            .child(div().h(px(500)).flex_shrink_0());
    });
    t.draw();
    t.scroll({50, 50}, {0, -60});
    EXPECT_EQ(inner.offset().y, 0);
    EXPECT_EQ(outer.offset().y, -60);
}

// The handle outlives the element that tracked it. Wheel events must not reach the dropped
// scroller, and calls on the handle must still work with nothing drawn for it.
TEST(ScrollContainer, EventsForAScrollerThatVanishedAreHarmless) {
    ui::TestWindow t({400, 400});
    ui::ScrollHandle handle;
    bool shown = true;
    t.render([&](Window&, App&) -> AnyElement { return shown ? column(handle) : AnyElement(div()); });
    t.draw();
    shown = false;
    // Changing the flag alone does not tell the window anything; refresh marks it for a new frame.
    t.window().refresh();
    t.scroll({100, 100}, {0, -100});  // the frame drawn first drops the scroller
    EXPECT_EQ(handle.offset().y, 0);
    // The column was built with one block, so item 3 never existed, and this request must not
    // disturb the offset set next.
    handle.scroll_to_item(3);
    handle.set_offset({0, -50});
    EXPECT_EQ(handle.offset().y, -50);  // clamped to what it last measured
}

// ------------------------------------------------------------------------------------------ uniform list

struct Uniform {
    std::size_t count = 10'000;
    ui::UniformListScrollHandle handle;
    // Records the index of each row built, in build order. The row builder captures a copy of this
    // pointer, so its entries reach the vector the test reads, whichever copy of the builder runs.
    std::shared_ptr<std::vector<std::size_t>> built = std::make_shared<std::vector<std::size_t>>();

    AnyElement render() const {
        return ui::uniform_list("rows", count,
                                [built = built](ui::IndexRange range, Window&, App&) {
                                    // The list expects its rows in a pmr vector, here one that
                                    // allocates from the current frame's arena.
                                    std::pmr::vector<AnyElement> rows(ui::FrameArena::current());
                                    for (std::size_t i = range.start; i < range.end; ++i) {
                                        built->push_back(i);
                                        rows.push_back(div().id(ui::ElementId("row", i)).h(px(20)).w_full());
                                    }
                                    return rows;
                                })
            .track_scroll(handle)
            .h(px(200));
    }
};

TEST(UniformList, BuildsOnlyTheVisibleRows) {
    ui::TestWindow t({400, 400});
    Uniform u;
    t.render([&](Window&, App&) { return u.render(); });
    t.draw();
    // Rows 0..9 fill the 200 px; row 0 doubles as the measured row.
    std::vector<std::size_t> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Row 0 appears once: the row built for measuring is used again for display when it is in
    // view.
    EXPECT_EQ(*u.built, expected);
    // The range counts all 10,000 rows although ten were built, because one measured height stands
    // for every row.
    EXPECT_EQ(u.handle.max_offset().height, 10'000 * 20 - 200);
    ASSERT_TRUE(u.handle.last_item_size().has_value());
    EXPECT_EQ(u.handle.last_item_size()->item.height, 20);
    EXPECT_EQ(u.handle.last_item_size()->contents.height, 200'000);

    // Cleared so that the next comparison sees the builds of the coming frame alone.
    u.built->clear();
    u.handle.set_offset({0, -100'010});  // row 5000 half scrolled past
    t.draw();
    // The viewport now covers 100,010 to 100,210 px of the content. Divided by 20 that is 5000.5
    // to 5010.5, so rows 5000 to 5010 show, both end rows by half. Row 0 leads the list because it
    // is measured again in this frame.
    expected = {0, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010};
    EXPECT_EQ(*u.built, expected);  // the measured row, then the visible ones
    // Row 5001 starts at 100,020 px, which is 10 px below the scrolled-to position.
    EXPECT_EQ(t.bounds_of(ui::ElementId("row", 5001)), (ui::Bounds{{0, 10}, {400, 20}}));
    EXPECT_FALSE(t.bounds_of(ui::ElementId("row", 4999)).has_value());

    // The wheel scrolls it like any scroller.
    t.scroll({10, 10}, {0, -30});
    EXPECT_EQ(u.handle.offset().y, -100'040);
}

// Per row built in the last frame: whether it was arriving when built, and when prepainted if it was.
using Arrivals = std::map<std::size_t, std::pair<bool, std::optional<bool>>>;

// Reads the arriving flag twice for one row: at once while the row is being built, and again when
// the canvas inside it is prepainted. The canvas callback keeps a reference to the map, so the map
// must outlive the frame.
AnyElement arrival_probe(Arrivals& seen, std::size_t i, float height, Window& w) {
    seen[i].first = w.in_arriving_row();
    return div().h(px(height)).w_full().child(
        ui::canvas([&seen, i](ui::Bounds, Window& w, App&) { seen[i].second = w.in_arriving_row(); },
                   [](ui::Bounds, Window&, App&) {})
            .size_full());
}

// The rows built arriving in the last frame; a row prepainted was arriving there exactly when built so.
std::vector<std::size_t> arriving(const Arrivals& seen) {
    std::vector<std::size_t> rows;
    // The map is ordered by row index, so the result comes out ascending and can be compared with
    // a plain list.
    for (const auto& [i, when] : seen) {
        // A row built for measuring and never prepainted has no second value, so there is nothing
        // to compare for it.
        if (when.second) {
            EXPECT_EQ(when.first, *when.second) << "row " << i;
        }
        if (when.first) rows.push_back(i);
    }
    return rows;
}

// Rows a list builds with itself are not arriving; rows scrolled into view later are, and are not once
// built again the frame after.
TEST(UniformList, RowsScrolledIntoViewArriveAndRowsShownWithTheListDoNot) {
    ui::TestWindow t({400, 400});
    ui::UniformListScrollHandle handle;
    Arrivals seen;
    t.render([&](Window&, App&) {
        // Emptied at each render so the map describes the last frame alone; older entries would
        // count rows no longer built.
        seen.clear();
        return ui::uniform_list("rows", 100,
                                [&](ui::IndexRange range, Window& w, App&) {
                                    std::pmr::vector<AnyElement> rows(ui::FrameArena::current());
                                    for (std::size_t i = range.start; i < range.end; ++i)
                                        rows.push_back(arrival_probe(seen, i, 20, w));
                                    return rows;
                                })
            .track_scroll(handle)
            .h(px(100));
    });
    t.draw();  // rows 0..4
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{});
    t.scroll({10, 10}, {0, -50});  // rows 2..7, and row 0 built to measure the rows
    // Rows 2 to 4 were on screen in the frame before, so only the three new ones arrive. Row 0 was
    // shown in that frame too, so it does not count either.
    EXPECT_EQ(arriving(seen), (std::vector<std::size_t>{5, 6, 7}));
    t.redraw();  // row 0, built to measure alone, is not on screen
    // The frame before did not show row 0, so building it to measure counts as arriving. Rows 5 to
    // 7 were shown there and have stopped arriving.
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{0});
    handle.set_offset({0, 0});
    t.draw();
    // Back at the top rows 0 to 4 show. Rows 2 to 4 were still on screen, so just the first two
    // arrive.
    EXPECT_EQ(arriving(seen), (std::vector<std::size_t>{0, 1}));
}

// Row 50 covers 1000 to 1020 px. Nearest from the start brings its bottom to the viewport's
// bottom, 200 - 1020 = -820; Top gives -1000; Center puts its middle, 1010, at 100 px, which gives
// -910. Row 99 at the top would need -1980 and is clamped to -1800. Row 500 does not exist and
// leads to the end, whereas a plain scroll box ignores a missing child.
TEST(UniformList, ScrollsToARowByStrategy) {
    // 100 rows of 20 px in 200 px: maximum offset 1800.
    struct Case {
        float start;
        std::size_t row;
        ScrollStrategy strategy;
        float expected;
    } cases[] = {
        {0, 50, ScrollStrategy::Nearest, -820},  {-1000, 50, ScrollStrategy::Nearest, -1000},
        {-1100, 50, ScrollStrategy::Nearest, -1000}, {0, 5, ScrollStrategy::Nearest, 0},
        {0, 50, ScrollStrategy::Top, -1000},     {0, 50, ScrollStrategy::Center, -910},
        {0, 0, ScrollStrategy::Center, 0},       {0, 99, ScrollStrategy::Top, -1800},
        {0, 500, ScrollStrategy::Nearest, -1800},
    };
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        Uniform u;
        u.count = 100;
        t.render([&](Window&, App&) { return u.render(); });
        t.draw();
        u.handle.set_offset({0, c.start});
        // The offset is checked after the next draw, which settles the request.
        u.handle.scroll_to_item(c.row, c.strategy);
        t.draw();
        EXPECT_EQ(u.handle.offset().y, c.expected) << c.start << " row " << c.row;
        // A request still pending after the draw could pull the list back when someone scrolls it
        // later.
        EXPECT_FALSE(u.handle.pending_scroll().has_value());
    }
}

// Unrestricted, the list uses up the whole wheel event, and its sideways part is lost to the
// scroller around it. Restricted, it takes y and lets x through.
TEST(UniformList, HandsHorizontalMovementOutOnlyWhenRestrictedToItsAxis) {
    for (const bool restricted : {true, false}) {
        ui::TestWindow t({400, 400});
        Uniform u;
        ui::ScrollHandle outer;
        t.render([&](Window&, App&) -> AnyElement {
            auto list = u.render();
            // The render helper returns a type-erased element, so the concrete list has to be
            // reached again before the option can be set on it.
            if (restricted) list = std::move(*list.as<ui::UniformList>()).restrict_scroll_to_axis();
            return div().w(px(200)).h(px(300)).overflow_x_scroll().track_scroll(outer).flex_row().child(
                div().w(px(600)).flex_shrink_0().child(std::move(list)));
        });
        t.draw();
        t.scroll({50, 50}, {-30, -40});
        EXPECT_EQ(u.handle.offset().y, -40) << restricted;
        EXPECT_EQ(outer.offset().x, restricted ? -30 : 0) << restricted;
    }
}

// Padding counts as content that scrolls with the rows. It moves row 0 to (10, 10) and takes 10 px
// from each side of the row's width.
TEST(UniformList, PaddingSurroundsTheRows) {
    ui::TestWindow t({400, 400});
    Uniform u;
    u.count = 100;
    t.render([&](Window&, App&) -> AnyElement { return std::move(*u.render().as<ui::UniformList>()).p(px(10)); });
    t.draw();
    // 100 rows of 20 px plus 10 px above and below in a 200 px box.
    EXPECT_EQ(u.handle.max_offset().height, 2020 - 200);
    EXPECT_EQ(t.bounds_of(ui::ElementId("row", 0)), (ui::Bounds{{10, 10}, {380, 20}}));
    // Row 99 covers 1990 to 2010 px once the top padding is counted, so its bottom meets the
    // viewport's at 200 - 2010 = -1810. That is 10 px short of the full range of 1820.
    u.handle.scroll_to_item(99, ScrollStrategy::Nearest);
    t.draw();
    EXPECT_EQ(u.handle.offset().y, -1810);  // the row itself at the bottom edge, the padding below it not
    EXPECT_EQ(t.bounds_of(ui::ElementId("row", 99)), (ui::Bounds{{10, 180}, {380, 20}}));
}

TEST(UniformList, SizesItselfToItsRowsWithoutAHeightAndIsEmptyWhenEmpty) {
    ui::TestWindow t({400, 400});
    Uniform u;
    u.count = 3;
    t.render([&](Window&, App&) -> AnyElement {
        return div().flex_col().child(ui::uniform_list("rows", u.count, [](ui::IndexRange r, Window&, App&) {
                                          std::pmr::vector<AnyElement> rows(ui::FrameArena::current());
                                          for (auto i = r.start; i < r.end; ++i) rows.push_back(div().h(px(30)));
                                          return rows;
                                      }).track_scroll(u.handle));
    });
    t.draw();
    // With no height set, the list is as tall as its content: three rows of 30 px.
    EXPECT_EQ(t.bounds_of("rows")->size.height, 90);
    // Content that fits entirely counts as scrolled to its end.
    EXPECT_TRUE(u.handle.is_scrolled_to_end());
    // The render callback reads the count anew in each frame, so the redraw sees an empty list,
    // which has no row to measure.
    u.count = 0;
    t.redraw();
    EXPECT_EQ(t.bounds_of("rows")->size.height, 0);
}

// ------------------------------------------------------------------------------------------ variable list

// Rows 10, 20, 30, 10, 20, 30, ... px tall in a 100 px list.
float row_height(std::size_t i) { return static_cast<float>(i % 3 + 1) * 10; }

// A list of uneven rows together with the state that outlives its elements. The state holds the
// scroll position and the measured heights, so the tests move it directly and render just passes
// it on.
struct Variable {
    ui::ListState state;
    // Counts row builds over all frames and is never reset, so an exact check on it belongs after
    // the first draw.
    std::shared_ptr<int> builds = std::make_shared<int>(0);
    explicit Variable(std::size_t count, float overdraw = 0) : state(count, overdraw) {}
    AnyElement render() const {
        return ui::list(state, [builds = builds](std::size_t i, Window&, App&) -> AnyElement {
                   ++*builds;
                   return div().id(ui::ElementId("item", i)).h(px(row_height(i)));
               })
            .id("list")
            .h(px(100));
    }
};

TEST(VariableList, LaysOutTheViewportAndTheOverdraw) {
    ui::TestWindow t({400, 400});
    Variable v(1000, 30);
    t.render([&](Window&, App&) { return v.render(); });
    t.draw();
    // Rows 0..5 (10+20+30+10+20+30 = 120) cover the 100 px; the 30 px overdraw adds row 6 (to 130).
    EXPECT_EQ(*v.builds, 7);
    // The five rows above it add up to 10 + 20 + 30 + 10 + 20 = 90 px.
    EXPECT_EQ(v.state.bounds_for_item(5), (ui::Bounds{{0, 90}, {400, 30}}));
    EXPECT_EQ(v.state.item_height(6), 10.0f);
    // Row 7 lies past the overdraw, was never built and so has no height yet.
    EXPECT_FALSE(v.state.item_height(7).has_value());
    // A scroll within the overdraw lands on measured rows at once.
    v.state.scroll_by(25);
    // Row 0 uses up 10 of the 25 px and the other 15 go into row 1. This holds before a new draw
    // because both rows are measured.
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{1, 15}));
    t.draw();
    EXPECT_EQ(t.bounds_of(ui::ElementId("item", 1))->top(), -15);
    EXPECT_EQ(v.state.viewport_bounds(), (ui::Bounds{{0, 0}, {400, 100}}));
    // An overdraw that is negative or not a number is stored as zero.
    EXPECT_EQ(ui::ListState(3, -5).overdraw(), 0);
    EXPECT_EQ(ui::ListState(3, NaN).overdraw(), 0);
}

// Where a row lands depends on what has been measured. With 40 px of overdraw row 6 is known, so
// its 10 px can be set against the bottom edge at 90. With none, the heights up to row 40 are
// unknown and the row goes to the top instead.
TEST(VariableList, RevealsRows) {
    struct Case {
        const char* name;
        ui::ListOffset start;
        std::size_t row;
        float overdraw;
        float top;  // where the row's top ends up within the viewport
    } cases[] = {
        {"visible: no movement", {0, 0}, 2, 0, 30},
        {"just below, measured: bottom-aligned", {0, 0}, 6, 40, 100 - 10},
        {"far below, unmeasured: at the top", {0, 0}, 40, 0, 0},
        {"above: at the top", {20, 5}, 10, 0, 0},
        {"partly above: at the top", {10, 4}, 10, 0, 0},
    };
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        Variable v(100, c.overdraw);
        t.render([&](Window&, App&) { return v.render(); });
        // Set before the first draw, so the list opens at this position rather than moving to it
        // from the top.
        v.state.scroll_to(c.start);
        t.draw();
        v.state.scroll_to_reveal_item(c.row);
        t.draw();
        const auto b = t.bounds_of(ui::ElementId("item", c.row));
        ASSERT_TRUE(b.has_value()) << c.name;
        EXPECT_EQ(b->top(), c.top) << c.name;
        // The state's own answer has to match where the element was really laid out.
        EXPECT_EQ(v.state.bounds_for_item(c.row), b) << c.name;
    }
}

// A splice replaces the rows from start up to, not including, end with count new ones. Replacing
// rows 0 to 4 by two moves the top row from 20 to 20 - 5 + 2 = 17 and keeps its 4 px. When the top
// row itself is replaced, the position falls back to the splice's start with no distance into it.
TEST(VariableList, SpliceKeepsTheTopRowAndItsNeighboursMeasurements) {
    struct Case {
        const char* name;
        std::size_t start, end, count;
        ui::ListOffset expected;
    } cases[] = {
        {"before the top", 0, 5, 2, {17, 4}},
        {"after the top", 30, 40, 0, {20, 4}},
        {"over the top", 15, 25, 3, {15, 0}},
        {"insert at the top", 20, 20, 4, {24, 4}},
        {"range past the end is clamped", 90, 500, 0, {20, 4}},
    };
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        Variable v(100, 0);
        t.render([&](Window&, App&) { return v.render(); });
        v.state.scroll_to({20, 4});
        t.draw();
        // Taken before the splice, while the row is still number 22. It lies in the viewport, so
        // it has been measured.
        const auto measured = v.state.item_height(22);
        v.state.splice(c.start, c.end, c.count);
        EXPECT_EQ(v.state.logical_scroll_top(), c.expected) << c.name;
        // Here the end is clamped to the 100 rows there are: replacing 90 to 500 by nothing leaves
        // 90.
        EXPECT_EQ(v.state.item_count(), 100 - (std::min<std::size_t>(c.end, 100) - c.start) + c.count) << c.name;
        // Skips the case that replaces row 22 itself. Otherwise the row keeps its height under its
        // new index: 22 when the splice lies behind it, 22 + 2 - 5 = 19 for the first case, and 26
        // after four rows are inserted at 20.
        if (c.start > 22 || c.end <= 20) {
            EXPECT_EQ(v.state.item_height(22 + c.count - (c.start > 22 ? 0 : c.end - c.start)), measured) << c.name;
        }
    }
}

TEST(VariableList, ResetScrollByAndTheEnd) {
    ui::TestWindow t({400, 400});
    Variable v(30, 0);  // 30 rows: 200 px per 10 rows, 600 px in all
    t.render([&](Window&, App&) { return v.render(); });
    t.draw();
    v.state.scroll_by(45);  // past rows 0 and 1 (30 px), 15 into row 2
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{2, 15}));
    v.state.scroll_by(NaN);
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{2, 15}));
    // Going back further than the start stops at row 0 with no distance into it.
    v.state.scroll_by(-1000);
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{0, 0}));

    // Far past the end: the last row ends at the viewport's bottom.
    v.state.scroll_by(100'000);
    // The last rows had not been measured when the scroll was asked for, so where the list really
    // ends is settled by this layout.
    t.draw();
    EXPECT_EQ(v.state.bounds_for_item(29)->bottom(), 100);
    // Showing 100 of those 110 px leaves the first 10 px of row 25 above the viewport.
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{25, 10}));  // rows 25..29 are 110 px

    // The wheel scrolls it.
    t.scroll({10, 10}, {0, 40});
    // A positive delta scrolls back, so the last row moves down by 40 px, from 100 to 140.
    EXPECT_EQ(v.state.bounds_for_item(29)->bottom(), 140);

    // Five rows come to 90 px, less than the 100 px viewport. The reset also drops the old
    // position near the end.
    v.state.reset(5);
    t.draw();
    EXPECT_EQ(v.state.item_count(), 5u);
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{0, 0}));
    // Content shorter than the viewport does not scroll.
    t.scroll({10, 10}, {0, -40});
    EXPECT_EQ(v.state.logical_scroll_top(), (ui::ListOffset{0, 0}));
}

// The same for a variable-height list, whose rows a splice moves and a reset makes new again.
TEST(VariableList, RowsScrolledIntoViewArriveAndRowsShownWithTheListDoNot) {
    // Rows are 20 px in a 100 px list with no overdraw, so the rows on screen are also the only
    // ones built.
    ui::TestWindow t({400, 400});
    ui::ListState state(100, 0);
    Arrivals seen;
    t.render([&](Window&, App&) {
        seen.clear();
        return ui::list(state, [&](std::size_t i, Window& w, App&) -> AnyElement {
                   return arrival_probe(seen, i, 20, w);
               })
            .h(px(100));
    });
    t.draw();  // rows 0..4
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{});
    state.scroll_by(50);  // rows 2..7
    t.draw();
    EXPECT_EQ(arriving(seen), (std::vector<std::size_t>{5, 6, 7}));
    t.redraw();
    // Unlike the uniform list, this one builds no extra row to measure, so a second frame has
    // nothing arriving.
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{});
    // The row indices shift while the rows stay the same, so what was shown before has to move
    // with the splice. Matching by index alone would mix up old and new rows.
    state.splice(0, 1, 0);  // the same rows, one place up: rows 1..6
    t.draw();
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{});
    // Old rows 3 and up make way by one place; they were on screen already, so the inserted row is
    // the one that arrives.
    state.splice(3, 3, 1);  // a row inserted among them arrives
    t.draw();
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{3});
    // After a reset the rows count as shown together with the list, just as in the first frame.
    state.reset(100);
    t.draw();
    EXPECT_EQ(arriving(seen), std::vector<std::size_t>{});
}

TEST(VariableList, MeasuresRowsBuiltInTheInheritedTextStyle) {
    // Rows of wrapped text: the list lays them out at its width in the style around it.
    ui::TestWindow t({400, 300});
    ui::ListState state(50, 0);
    const ui::Hsla red = ui::rgb(0xff0000);
    t.render([&](Window&, App&) -> AnyElement {
        // The style is set on the box around the list. Rows are built later, by the list's own
        // callback, and must still be measured and painted in this size, line height and colour.
        return div().text_color(red).text_size(14).line_height(ui::LineHeight::pixels(20)).child(
            ui::list(state, [](std::size_t i, Window&, App&) -> AnyElement {
                return div().id(ui::ElementId("text", i)).child(ui::Text("The quick brown fox jumps over the lazy dog"));
            })
                .w(px(100))
                .h(px(100)));
    });
    const ui::Scene& scene = t.draw();
    // Four lines of 20 px per row at 100 px wide: rows 0 and 1 cover the viewport.
    EXPECT_EQ(state.item_height(0), 80.0f);
    // Row 1 ends at 160 px, beyond the 100 px viewport, so with no overdraw row 2 is not measured.
    EXPECT_EQ(state.bounds_for_item(1), (ui::Bounds{{0, 80}, {100, 80}}));
    EXPECT_FALSE(state.item_height(2).has_value());
    // Without this the loop below would pass on a scene that holds no glyphs at all.
    ASSERT_FALSE(scene.monochrome_sprites().empty());
    for (const auto& sprite : scene.monochrome_sprites()) EXPECT_EQ(sprite.color, red);
}

// ------------------------------------------------------------------------------------------ the wheel

TEST(Wheel, ANotchScrollsThreeLinesAndPixelsGoAsTheyCome) {
    // Content 1000 px in a 250 px viewport; a line is 1.25 rem.
    struct Case {
        const char* name;
        float rem;
        ui::ScrollDelta delta;
        float expected;
    } cases[] = {
        {"a notch is three lines of 20 px", 16, ui::wheel_notches({0, -1}), -60},
        {"a smooth wheel's half notch", 16, ui::wheel_notches({0, -0.5f}), -30},
        {"lines follow the rem size", 20, ui::wheel_notches({0, -2}), -150},
        {"a touchpad's pixels", 16, {ui::ScrollDelta::Unit::Pixels, {0, -7}}, -7},
    };
    // At a rem of 16 a line is 20 px, so a notch is 3 x 20 = 60 px. At 20 it is 25 px, and two
    // notches make 2 x 3 x 25 = 150 px. Pixel deltas do not depend on the rem.
    for (const auto& c : cases) {
        ui::TestWindow t({400, 400});
        t.window().set_rem_size(c.rem);
        ui::ScrollHandle handle;
        t.render([&](Window&, App&) { return column(handle); });
        t.draw();
        // Sent as a ready-made input event, since the delta under test already carries its unit.
        t.send(ui::ScrollWheelInput{{100, 100}, c.delta, {}});
        EXPECT_EQ(handle.offset().y, c.expected) << c.name;
    }
}

// Twenty 20 px rows in an inner scroller 100 px tall (300 px to scroll), 100 px down a column of
// 600 px in an outer scroller 300 px tall (300 px to scroll): a box, a uniform list or a variable list
// (which knows where its rows end once it has measured them: its overdraw covers a notch).
struct Chained {
    enum class Inner { Box, Uniform, Variable } kind;
    ui::ScrollHandle outer, box;
    ui::UniformListScrollHandle uniform;
    // Twenty rows, with an overdraw of 60 px: exactly one notch.
    ui::ListState variable{20, 60};

    static ui::Div row() { return div().h(px(20)).w_full().flex_shrink_0(); }
    AnyElement inner() const {
        switch (kind) {
            case Inner::Box: {
                auto b = div().id("inner").h(px(100)).flex_shrink_0().flex_col().overflow_y_scroll().track_scroll(box);
                for (int i = 0; i < 20; ++i) b.child(row());
                return b;
            }
            case Inner::Uniform:
                return ui::uniform_list("inner", 20,
                                        [](ui::IndexRange range, Window&, App&) {
                                            std::pmr::vector<AnyElement> rows(ui::FrameArena::current());
                                            for (std::size_t i = range.start; i < range.end; ++i) rows.push_back(row());
                                            return rows;
                                        })
                    .track_scroll(uniform)
                    .h(px(100))
                    .flex_shrink_0();
            case Inner::Variable:
                return ui::list(variable, [](std::size_t, Window&, App&) -> AnyElement { return row(); })
                    .id("inner")
                    .h(px(100))
                    .flex_shrink_0();
        }
        // Each kind returns from the switch above; this serves a path that the values of the enum
        // never take.
        return {};
    }
    AnyElement render() const {
        // The column is 100 + 100 + 400 = 600 px tall, and the inner scroller starts 100 px down.
        return div().w(px(200)).h(px(300)).flex_col().overflow_y_scroll().track_scroll(outer)
            .child(div().h(px(100)).flex_shrink_0())
            .child(inner())
            .child(div().h(px(400)).flex_shrink_0());
    }
    // How far the inner rows are scrolled.
    float inner_scrolled() const {
        // Offsets are zero or negative, so the sign is flipped to give all three kinds one
        // positive distance.
        switch (kind) {
            case Inner::Box: return -box.offset().y;
            case Inner::Uniform: return -uniform.offset().y;
            case Inner::Variable: {
                // Rows are 20 px each, so the state's row and remainder turn back into pixels: row
                // 14 with nothing into it is 280.
                const ui::ListOffset top = variable.logical_scroll_top();
                return static_cast<float>(top.item_ix) * 20 + top.offset_in_item;
            }
        }
        return 0;
    }
    void scroll_inner_to(float scrolled) const {
        switch (kind) {
            case Inner::Box: box.set_offset({0, -scrolled}); break;
            case Inner::Uniform: uniform.set_offset({0, -scrolled}); break;
            // The reverse of the sum in inner_scrolled: 280 px becomes row 14 with 0 px into it,
            // and 300 becomes row 15, the first of the five rows that fill the viewport at the
            // end.
            case Inner::Variable: variable.scroll_to({static_cast<std::size_t>(scrolled / 20), std::fmod(scrolled, 20.0f)}); break;
        }
    }
};

// The inner scroller takes as much of the wheel as it has room for, and the remainder goes
// outwards in the same event. From 280 of 300 it takes 20 of the 60 px and the page gets 40. Going
// back from 20 it takes 20 again, and the page moves from 100 to 60.
TEST(Wheel, AnInnerScrollerAtItsEndHandsTheRestToTheOneOutside) {
    struct Case {
        const char* name;
        float inner, outer;  // scrolled before
        float delta;
        float inner_after, outer_after;
    } cases[] = {
        {"short of its end it keeps the wheel", 0, 0, -60, 60, 0},
        {"near its end it takes what it can", 280, 0, -60, 300, 40},
        {"at its end the page scrolls", 300, 0, -60, 300, 60},
        {"at its start the page scrolls back", 0, 100, 60, 0, 40},
        {"near its start", 20, 100, 60, 0, 60},
    };
    for (const auto kind : {Chained::Inner::Box, Chained::Inner::Uniform, Chained::Inner::Variable}) {
        for (const auto& c : cases) {
            // All three kinds run the same cases, so a failure has to say which kind and which
            // case it came from.
            SCOPED_TRACE(::testing::Message() << c.name << ", kind " << static_cast<int>(kind));
            ui::TestWindow t({400, 400});
            Chained n{kind};
            t.render([&](Window&, App&) { return n.render(); });
            t.draw();
            n.outer.set_offset({0, -c.outer});
            n.scroll_inner_to(c.inner);
            // Lays everything out at the starting positions. The variable list needs this to
            // measure the rows around its new top, and the pointer position used below comes from
            // this frame.
            t.draw();
            // Stops here if the start position was not reached, since the amounts expected
            // afterwards would mean nothing.
            ASSERT_EQ(n.inner_scrolled(), c.inner);
            // The pointer is aimed through the current bounds because the outer scroll moves the
            // inner scroller: its middle is at y = 150 at first, and at 50 once the page is
            // scrolled by 100.
            t.scroll(t.bounds_of("inner")->center(), {0, c.delta});
            EXPECT_EQ(n.inner_scrolled(), c.inner_after);
            EXPECT_EQ(-n.outer.offset().y, c.outer_after);
        }
    }
}

}  // namespace
