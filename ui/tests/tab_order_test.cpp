// Tab order through virtualised lists: every row's stops are reached in order whether or not the row
// is built, a focused row outlives its scrolling out of view, and keyboard focus is scrolled into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/list.hpp"
#include "ui/testing.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::div;
using ui::ElementId;
using ui::px;
using ui::Window;

constexpr std::size_t ROWS = 20;
constexpr float ROW = 50, VIEW = 300;

// Tab and Shift+Tab walk the window's focus, as the gallery's root does.
void move_focus_on_tab(const ui::KeyDownEvent& e, Window& w, App&) {
    if (e.keystroke.key != "tab") return;
    w.move_focus({.forward = !e.keystroke.modifiers.shift});
    w.stop_propagation();
}

enum class Kind { Variable, Uniform };

// A stop above a 300 px list of 20 rows of 50 px (each holding one stop, "row"/i, 40 px tall) and a
// stop below it, in a focused root where Tab and Shift+Tab move the focus as the library's focus root
// does.
struct Page {
    // `keyed`: each row keeps its stop as its own keyed state, as components do, instead of `rows`.
    explicit Page(Kind kind, bool rows_are_stops = true, bool keyed = false) : kind(kind), keyed(keyed) {
        App& app = t.app();
        root = app.focus_handle().tab_stop(false);
        before = app.focus_handle();
        after = app.focus_handle();
        for (std::size_t i = 0; i < ROWS; ++i) rows.push_back(app.focus_handle().tab_stop(rows_are_stops));
        t.render([this](Window&, App&) { return render(); });
        t.draw();
        root.focus(t.window());
        t.draw();
    }

    AnyElement row(std::size_t i) {
        ++builds[i];
        Window& w = t.window();
        const ui::FocusHandle stop =
            keyed ? w.keyed_state<ui::FocusHandle>(ElementId("stop", i), [&] { return w.focus_handle(); }).read(t.app())
                  : rows[i];
        return div().h(px(ROW)).child(
            div().id(ElementId("row", i)).h(px(40)).track_focus(stop).on_key_down(
                [this, i](const ui::KeyDownEvent& e, Window&, App&) {
                    if (e.keystroke.key == "x") keys.push_back(i);
                }));
    }

    AnyElement list_element() {
        if (kind == Kind::Uniform) {
            return ui::uniform_list("list", ROWS,
                                    [this](ui::IndexRange range, Window&, App&) {
                                        std::pmr::vector<AnyElement> out(ui::FrameArena::current());
                                        for (std::size_t i = range.start; i < range.end; ++i) out.push_back(row(i));
                                        return out;
                                    })
                .track_scroll(uniform)
                .h(px(VIEW))
                .flex_shrink_0();
        }
        return ui::list(variable, [this](std::size_t i, Window&, App&) { return row(i); })
            .plain_rows(plain)
            .id("list")
            .h(px(VIEW))
            .flex_shrink_0();
    }

    AnyElement render() {
        return div()
            .size_full()
            .flex_col()
            .track_focus(root)
            .on_key_down(move_focus_on_tab)
            .child(div().id("before").h(px(30)).flex_shrink_0().track_focus(before))
            .child(list_element())
            .child(div().id("after").h(px(30)).flex_shrink_0().track_focus(after));
    }

    // "before", "after", "row 7" or "none".
    std::string focused() {
        Window& w = t.window();
        if (before.is_focused(w)) return "before";
        if (after.is_focused(w)) return "after";
        for (std::size_t i = 0; i < ROWS; ++i)
            if (rows[i].is_focused(w)) return "row " + std::to_string(i);
        return "none";
    }

    // Whether row i's stop lies wholly inside the list's viewport (30..330).
    bool row_in_view(std::size_t i) {
        const auto b = t.bounds_of(ElementId("row", i));
        return b && b->top() >= 30 && b->bottom() <= 30 + VIEW;
    }

    void tab(bool back = false) { t.press(back ? "shift-tab" : "tab"); }

    Kind kind;
    bool keyed;
    ui::TestWindow t{{300, 400}};
    ui::FocusHandle root, before, after;
    std::vector<ui::FocusHandle> rows;
    ui::ListState variable{ROWS, 0};
    ui::UniformListScrollHandle uniform;
    std::vector<std::size_t> keys;
    std::vector<int> builds = std::vector<int>(ROWS, 0);
    ui::RowPredicate plain;  // the variable list's rows known to hold no stop
};

class TabThroughList : public ::testing::TestWithParam<Kind> {};

TEST_P(TabThroughList, ReachesEveryRowInOrderBothWaysAndScrollsEachIntoView) {
    Page p(GetParam());
    p.tab();
    ASSERT_EQ(p.focused(), "before");
    // Six rows fill the view; the rest are built only when Tab reaches them.
    for (std::size_t i = 0; i < ROWS; ++i) {
        p.tab();
        ASSERT_EQ(p.focused(), "row " + std::to_string(i));
        EXPECT_TRUE(p.row_in_view(i)) << i;
    }
    p.tab();
    EXPECT_EQ(p.focused(), "after");
    for (std::size_t i = ROWS; i-- > 0;) {
        p.tab(true);
        ASSERT_EQ(p.focused(), "row " + std::to_string(i));
        EXPECT_TRUE(p.row_in_view(i)) << i;
    }
    p.tab(true);
    EXPECT_EQ(p.focused(), "before");
}

TEST_P(TabThroughList, EnteringFromOutsideLandsOnTheFirstRowGoingOnAndTheLastGoingBack) {
    Page p(GetParam());
    // Scrolled to the middle: Tab from above still starts at row 0, Shift+Tab from below at row 19.
    p.t.scroll({100, 150}, {0, -400});
    p.before.focus(p.t.window());
    p.tab();
    EXPECT_EQ(p.focused(), "row 0");
    EXPECT_TRUE(p.row_in_view(0));
    p.t.scroll({100, 150}, {0, 400});
    p.after.focus(p.t.window());
    p.tab(true);
    EXPECT_EQ(p.focused(), "row 19");
    EXPECT_TRUE(p.row_in_view(19));
}

// The window keeps a row's focus handle while the row is not built, so a step into a row built before
// focuses its stop at the key: the one frame that builds the row shows it focused, in view.
TEST_P(TabThroughList, AStepIntoARowBuiltBeforeTakesOneFrame) {
    Page p(GetParam(), true, true);
    p.t.scroll({100, 150}, {0, -700});  // rows 14 to 19 in view; rows 0 to 5 were built, now are not
    p.before.focus(p.t.window());
    p.t.draw();
    const std::uint64_t frames = p.t.window().frame_count();
    p.tab();
    EXPECT_EQ(p.t.window().frame_count() - frames, 1u);
    EXPECT_TRUE(p.row_in_view(0));
    p.t.press("x");
    EXPECT_EQ(p.keys, std::vector<std::size_t>{0});
    // Going on reaches the next row whether or not it was built.
    p.tab();
    p.t.press("x");
    EXPECT_EQ(p.keys, (std::vector<std::size_t>{0, 1}));
}

TEST_P(TabThroughList, AFocusedRowScrolledAwayKeepsFocusAndKeysAndTabGoesOnFromIt) {
    Page p(GetParam());
    p.tab();
    p.tab();
    p.tab();
    ASSERT_EQ(p.focused(), "row 1");
    p.t.scroll({100, 150}, {0, -700});  // row 1 is far above the view now
    EXPECT_FALSE(p.row_in_view(1));
    EXPECT_EQ(p.focused(), "row 1");
    p.t.press("x");
    EXPECT_EQ(p.keys, (std::vector<std::size_t>{1}));
    p.tab();
    EXPECT_EQ(p.focused(), "row 2");
    EXPECT_TRUE(p.row_in_view(2));
}

// The focused row kept built out of view is laid out from the cache, and so are the rows in view: a
// frame that changes nothing lays nothing out. Scrolled back, the row is where it was, still focused.
TEST_P(TabThroughList, AFocusedRowKeptOutOfViewLeavesEveryRowsLayoutInTheCache) {
    Page p(GetParam());
    p.tab();
    p.tab();
    p.tab();
    ASSERT_EQ(p.focused(), "row 1");
    const auto at = p.t.bounds_of(ElementId("row", 1));
    p.t.scroll({100, 150}, {0, -700});
    ASSERT_FALSE(p.row_in_view(1));
    p.t.redraw();
    const std::uint64_t before = p.t.window().layout_engine().layouts_run();
    p.t.redraw();
    EXPECT_EQ(p.t.window().layout_engine().layouts_run() - before, 0u);
    EXPECT_EQ(p.focused(), "row 1");
    p.t.scroll({100, 150}, {0, 700});
    EXPECT_EQ(p.t.bounds_of(ElementId("row", 1)), at);
    EXPECT_EQ(p.focused(), "row 1");
    p.tab(true);
    EXPECT_EQ(p.focused(), "row 0");
}

TEST_P(TabThroughList, RowsThatNeverHoldAStopStayOutOfTheTabOrder) {
    // A list box's options are reached by arrow keys: Tab passes the list without scrolling it.
    Page p(GetParam(), false);
    p.before.focus(p.t.window());
    p.t.draw();
    p.tab();
    EXPECT_EQ(p.focused(), "after");
    EXPECT_TRUE(p.row_in_view(0));
}

// Rows seen without a stop are built together with the row past them, so the step settles in the
// frame that builds them; they are still looked at, so a row that gained a stop since keeps it.
TEST(TabThroughVariableList, PassesRowsLastBuiltWithoutAStopInOneFrameButStillLooksAtThem) {
    Page p(Kind::Variable);
    for (std::size_t i = 5; i < ROWS; ++i) p.rows[i].tab_stop(false);
    const auto shift_tab_from_after = [&] {
        p.after.focus(p.t.window());
        p.t.draw();
        const std::uint64_t frames = p.t.window().frame_count();
        p.tab(true);
        return p.t.window().frame_count() - frames;
    };
    const std::uint64_t unseen = shift_tab_from_after();
    EXPECT_EQ(p.focused(), "row 4");
    EXPECT_TRUE(p.row_in_view(4));
    // The rows in between were built on the way: the same step now focuses row 4 at the key, and one
    // frame builds the rows on the way, finds them still without a stop and shows the focus.
    EXPECT_EQ(shift_tab_from_after(), 1u);
    EXPECT_LT(2u, unseen);
    EXPECT_EQ(p.focused(), "row 4");
    EXPECT_TRUE(p.row_in_view(4));
    p.rows[12].tab_stop(true);
    shift_tab_from_after();
    EXPECT_EQ(p.focused(), "row 12");
    EXPECT_TRUE(p.row_in_view(12));
}

// Rows the caller declares plain are passed without being built, both ways, and take no frame of
// their own.
TEST(TabThroughVariableList, PassesPlainRowsWithoutBuildingThem) {
    Page p(Kind::Variable);
    for (std::size_t i = 5; i < ROWS; ++i) p.rows[i].tab_stop(false);
    p.plain = [](std::size_t i) { return i >= 5; };
    p.variable.scroll_to({ROWS - 6, 0});
    p.after.focus(p.t.window());
    p.t.draw();
    std::ranges::fill(p.builds, 0);
    std::uint64_t frames = p.t.window().frame_count();
    p.tab(true);
    EXPECT_EQ(p.focused(), "row 4");
    EXPECT_TRUE(p.row_in_view(4));
    EXPECT_EQ(p.t.window().frame_count() - frames, 1u);  // row 4's stop, seen at the start, is focused at the key
    // Rows 4 to 9 fill the viewport; Tab goes on past the plain rows below them without building one.
    std::ranges::fill(p.builds, 0);
    frames = p.t.window().frame_count();
    p.tab();
    EXPECT_EQ(p.focused(), "after");
    EXPECT_EQ(p.t.window().frame_count() - frames, 1u);
    for (std::size_t i = 10; i < ROWS; ++i) EXPECT_EQ(p.builds[i], 0) << "row " << i;
}

// A row taller than the viewport with a stop at its top and one `tail` px above its bottom, below eight
// rows of one stop each and above a row declared plain: a step back into it from below shows the stop it
// lands on, focused and in view, in one frame wherever the stop is. Never built before, the row is
// entered at its bottom and the focus lands while the frame builds it; once built, the row is scrolled
// to where the stop lay when last built.
TEST(TabThroughVariableList, AStepBackIntoARowTallerThanTheViewShowsItsLastStopInOneFrame) {
    for (const float tail : {0.0f, 300.0f}) {
        SCOPED_TRACE("tail " + std::to_string(tail));
        ui::TestWindow t({300, 400});
        App& app = t.app();
        const ui::FocusHandle root = app.focus_handle().tab_stop(false), after = app.focus_handle();
        std::vector<ui::FocusHandle> stops;
        for (int i = 0; i < 10; ++i) stops.push_back(app.focus_handle());
        ui::ListState list(10, 0);
        t.render([&](Window&, App&) {
            return div()
                .size_full()
                .flex_col()
                .track_focus(root)
                .on_key_down(move_focus_on_tab)
                .child(ui::list(list,
                                [&](std::size_t i, Window&, App&) -> AnyElement {
                                    if (i < 8) return div().h(px(ROW)).child(div().h(px(40)).track_focus(stops[i]));
                                    if (i == 9) return div().h(px(ROW));
                                    return div()
                                        .h(px(500))
                                        .flex_col()
                                        .child(div().h(px(40)).track_focus(stops[8]))
                                        .child(div().flex_grow())
                                        .child(div().id("last").h(px(40)).track_focus(stops[9]))
                                        .child(div().h(px(tail)));
                                })
                           .plain_rows([](std::size_t i) { return i == 9; })
                           .h(px(VIEW))
                           .flex_shrink_0())
                .child(div().h(px(30)).flex_shrink_0().track_focus(after));
        });
        t.draw();
        // Where the last stop lies in the first frame drawn after the key, and whether it is focused there.
        std::optional<ui::Bounds> first_frame;
        bool drawn = false, focused_first = false;
        app.set_frame_presenter([&](Window& w, App&) {
            if (std::exchange(drawn, true)) return;
            first_frame = t.bounds_of(ElementId("last"));
            focused_first = stops[9].is_focused(w);
        });
        const auto step_back_from_after = [&] {
            list.scroll_to({0, 0});
            after.focus(t.window());
            t.draw();
            const std::uint64_t frames = t.window().frame_count();
            drawn = false;
            t.press("shift-tab");
            return t.window().frame_count() - frames;
        };
        const auto in_view = [](const std::optional<ui::Bounds>& b) {
            return b && b->top() - Window::FOCUS_REVEAL_MARGIN >= 0 && b->bottom() + Window::FOCUS_REVEAL_MARGIN <= VIEW;
        };
        for (const bool built_before : {false, true}) {
            SCOPED_TRACE(built_before ? "built before" : "never built");
            const std::uint64_t frames = step_back_from_after();
            EXPECT_TRUE(stops[9].is_focused(t.window()));
            EXPECT_TRUE(in_view(t.bounds_of(ElementId("last"))));
            EXPECT_EQ(frames, 1u);
            EXPECT_TRUE(focused_first);
            EXPECT_TRUE(in_view(first_frame));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, TabThroughList, ::testing::Values(Kind::Variable, Kind::Uniform),
                         [](const auto& info) { return info.param == Kind::Variable ? "Variable" : "Uniform"; });

// A 150 px scroller inside a 200 px one: keyboard focus scrolls both, innermost first, with room for
// the focus ring; the pointer's focus scrolls nothing.
TEST(FocusReveal, KeyboardFocusScrollsEveryContainerAroundItButPointerFocusDoesNot) {
    ui::TestWindow t({300, 300});
    ui::ScrollHandle outer, inner;
    std::vector<ui::FocusHandle> stops;
    for (int i = 0; i < 6; ++i) stops.push_back(t.app().focus_handle());
    t.render([&](Window&, App&) {
        auto list = div().id("inner").h(px(150)).flex_shrink_0().flex_col().overflow_y_scroll().track_scroll(inner);
        for (int i = 0; i < 6; ++i)
            list.child(div().id(ElementId("stop", static_cast<std::uint64_t>(i))).h(px(60)).flex_shrink_0().track_focus(stops[i]));
        return div()
            .id("outer")
            .h(px(200))
            .flex_col()
            .overflow_y_scroll()
            .track_scroll(outer)
            .child(div().h(px(120)).flex_shrink_0())
            .child(std::move(list))
            .child(div().h(px(300)).flex_shrink_0());
    });
    t.draw();
    // The pointer focuses stop 1, half hidden at the outer scroller's bottom: nothing moves.
    t.click_at({100, 190});
    ASSERT_TRUE(stops[1].is_focused(t.window()));
    EXPECT_EQ(outer.offset().y, 0);
    EXPECT_EQ(inner.offset().y, 0);
    // Focus moved by a key handler: stop 4 (240..300 in the inner content) comes into both views, in
    // the one frame that shows the focus.
    stops[4].focus(t.window());
    const std::uint64_t frames = t.window().frame_count();
    t.draw();
    EXPECT_EQ(t.window().frame_count() - frames, 1u);
    const ui::Bounds at = *t.bounds_of(ElementId("stop", 4));
    const ui::Bounds in = inner.bounds(), out = outer.bounds();
    EXPECT_GE(at.top() - Window::FOCUS_REVEAL_MARGIN, in.top());
    EXPECT_LE(at.bottom() + Window::FOCUS_REVEAL_MARGIN, in.bottom());
    EXPECT_GE(in.top(), out.top());
    EXPECT_LE(at.bottom() + Window::FOCUS_REVEAL_MARGIN, out.bottom());
    EXPECT_LT(inner.offset().y, 0);
    EXPECT_LT(outer.offset().y, 0);
}

// Keyboard focus is scrolled to from where the last frame drew it; a scroller whose state was let go
// since is not touched, and the frame that follows shows the focus all the same.
TEST(FocusReveal, AScrollerLetGoBetweenFramesIsLeftAlone) {
    ui::TestWindow t({300, 300});
    auto handle = std::make_optional<ui::ScrollHandle>();
    ui::FocusHandle stop = t.app().focus_handle();
    const auto content = [&] { return div().id("stop").h(px(60)).flex_shrink_0().track_focus(stop); };
    t.render([&](Window&, App&) {
        auto box = div().id("box").h(px(100)).flex_col().overflow_y_scroll().child(div().h(px(400)).flex_shrink_0());
        if (handle) box.track_scroll(*handle);
        return std::move(box).child(content());
    });
    t.draw();
    stop.focus(t.window());
    handle.reset();
    t.draw();
    EXPECT_TRUE(stop.is_focused(t.window()));
    const ui::Bounds at = *t.bounds_of(ElementId("stop"));
    EXPECT_LE(at.bottom(), 100 + Window::FOCUS_REVEAL_MARGIN + 0.5f);
}

// An element taller than both boxes around it reports a caret: keyboard focus shows the caret, not
// the element's start, in the frame that shows the focus; a caret at rest leaves a view scrolled away
// alone, and a caret that moves is shown again, by the least scroll.
TEST(FocusReveal, AnElementTallerThanItsBoxesShowsItsCaretOnFocusAndWhenTheCaretMoves) {
    ui::TestWindow t({300, 300});
    ui::ScrollHandle outer, inner;
    const ui::FocusHandle editor = t.app().focus_handle().with_caret(true);
    float caret_top = 900;
    std::uint64_t position = 1;
    t.render([&](Window&, App&) {
        auto reporter = ui::canvas([&](ui::Bounds b, Window& w, App&) { w.report_caret(editor, b, position); },
                                   [](ui::Bounds, Window&, App&) {});
        auto caret = div().id("caret").absolute().left(px(10)).top(px(caret_top)).w(px(2)).h(px(20)).child(
            std::move(reporter).absolute().inset(px(0)));
        auto tall = div().relative().h(px(1000)).flex_shrink_0().track_focus(editor).child(std::move(caret));
        return div()
            .h(px(250))
            .flex_col()
            .overflow_y_scroll()
            .track_scroll(outer)
            .child(div().h(px(100)).flex_shrink_0())
            .child(div().h(px(200)).flex_shrink_0().flex_col().overflow_y_scroll().track_scroll(inner).child(
                std::move(tall)))
            .child(div().h(px(300)).flex_shrink_0());
    });
    t.draw();
    const auto shows = [&] {
        const ui::Bounds at = *t.bounds_of(ElementId("caret"));
        const ui::Bounds in = inner.bounds(), out = outer.bounds();
        return at.top() >= std::max(in.top(), out.top()) && at.bottom() <= std::min(in.bottom(), out.bottom());
    };
    editor.focus(t.window());
    const std::uint64_t frames = t.window().frame_count();
    t.draw();
    EXPECT_EQ(t.window().frame_count() - frames, 1u);
    EXPECT_TRUE(shows());
    // The caret's line at the inner box's bottom edge, with room beside it.
    EXPECT_NEAR(t.bounds_of(ElementId("caret"))->bottom() + Window::FOCUS_REVEAL_MARGIN, inner.bounds().bottom(), 0.5f);
    inner.set_offset({0, 0});
    t.redraw();
    t.redraw();
    EXPECT_EQ(inner.offset().y, 0);
    caret_top = 500;
    ++position;
    t.redraw();
    EXPECT_TRUE(shows());
    EXPECT_NEAR(t.bounds_of(ElementId("caret"))->bottom() + Window::FOCUS_REVEAL_MARGIN, inner.bounds().bottom(), 0.5f);
}

// A list scrolling inside a page reports its cursor row: a row the cursor moves to is shown through
// the list's box and the page's, and a row at rest leaves a view scrolled away alone. A text field
// beside it reports a caret of the same focus, which neither hides the row's reveal nor moves itself.
TEST(FocusReveal, ACursorRowThatMovesIsShownThroughEveryBoxAroundIt) {
    ui::TestWindow t({300, 300});
    ui::ScrollHandle page, list;
    const ui::FocusHandle field = t.app().focus_handle();
    std::size_t cursor = 0;
    constexpr float ROW = 40;
    t.render([&](Window&, App&) {
        auto caret = ui::canvas([&](ui::Bounds b, Window& w, App&) { w.report_caret(field, b, 7); },
                                [](ui::Bounds, Window&, App&) {});
        auto rows =
            div().id("list").h(px(200)).flex_shrink_0().flex_col().overflow_y_scroll().track_scroll(list);
        for (std::size_t i = 0; i < 20; ++i) {
            auto row = div().id(ElementId("row", i)).h(px(ROW)).flex_shrink_0();
            if (i == cursor) {
                row.child(ui::canvas([&, i](ui::Bounds b, Window& w, App&) { w.report_cursor(field, b, i); },
                                     [](ui::Bounds, Window&, App&) {})
                              .absolute()
                              .inset(px(0)));
            }
            rows.child(std::move(row));
        }
        return div().h(px(300)).flex_col().overflow_y_scroll().track_scroll(page).child(
            div()
                .flex_col()
                .flex_shrink_0()
                .track_focus(field)
                .child(div().id("field").h(px(20)).flex_shrink_0().child(
                    std::move(caret).absolute().left(px(4)).w(px(2)).h(px(16))))
                .child(div().h(px(150)).flex_shrink_0())
                .child(std::move(rows))
                .child(div().h(px(300)).flex_shrink_0()));
    });
    t.draw();
    field.focus(t.window());
    t.draw();
    EXPECT_EQ(page.offset().y, 0);  // the field came into view; its first row was never out of it
    const auto shown = [&](std::size_t i) {
        const ui::Bounds at = *t.bounds_of(ElementId("row", i));
        const ui::Bounds in = list.bounds(), out = page.bounds();
        return at.top() >= std::max(in.top(), out.top()) &&
               at.bottom() <= std::min(in.bottom(), out.bottom());
    };
    cursor = 3;  // inside the list's box, below the page's view
    t.redraw();
    EXPECT_TRUE(shown(3));
    EXPECT_EQ(list.offset().y, 0);
    EXPECT_LT(page.offset().y, 0);
    cursor = 15;  // below both
    t.redraw();
    EXPECT_TRUE(shown(15));
    EXPECT_LT(list.offset().y, 0);
    page.set_offset({0, 0});
    t.redraw();
    t.redraw();
    EXPECT_EQ(page.offset().y, 0);
}

// Three groups of two stops: a trap keeps Tab inside its group, leaving a group skips its other stops,
// and without wrapping the window's ends stop the step.
TEST(TabRules, WithinOutsideAndWrap) {
    ui::TestWindow t({300, 300});
    std::vector<ui::FocusHandle> groups, stops;
    for (int i = 0; i < 3; ++i) groups.push_back(t.app().focus_handle().tab_stop(false));
    for (int i = 0; i < 6; ++i) stops.push_back(t.app().focus_handle());
    t.render([&](Window&, App&) {
        auto root = div().flex_col();
        for (int g = 0; g < 3; ++g) {
            root.child(div().track_focus(groups[g]).child(div().h(px(20)).track_focus(stops[2 * g])).child(
                div().h(px(20)).track_focus(stops[2 * g + 1])));
        }
        return root;
    });
    t.draw();
    struct Case {
        const char* name;
        int from;
        ui::TabRule rule;
        std::optional<int> to;  // none: the focus stays
    } cases[] = {
        {"next", 1, {}, 2},
        {"wraps to the first", 5, {}, 0},
        {"back wraps to the last", 0, {.forward = false}, 5},
        {"no wrap at the end", 5, {.wrap = false}, std::nullopt},
        {"trap wraps inside its group", 3, {.within = groups[1].id()}, 2},
        {"trap going back", 2, {.forward = false, .within = groups[1].id()}, 3},
        {"leaving a group skips its stops", 2, {.outside = groups[1].id()}, 4},
        {"leaving backwards", 3, {.forward = false, .outside = groups[1].id()}, 1},
        {"leaving the last group without wrap", 4, {.wrap = false, .outside = groups[2].id()}, std::nullopt},
    };
    for (const Case& c : cases) {
        stops[c.from].focus(t.window());
        t.draw();
        const ui::TabStep step = t.window().move_focus(c.rule);
        const int expected = c.to.value_or(c.from);
        EXPECT_TRUE(stops[expected].is_focused(t.window())) << c.name;
        EXPECT_EQ(step, c.to ? ui::TabStep::Moved : ui::TabStep::None) << c.name;
    }
}

// Layers drawn above the tree (a panel floating beside its trigger, one it opens in turn) are
// prepainted after it, in priority order, but their stops come where each layer was declared: Tab
// from a trigger goes into its panel, and from the panel's last stop to what follows the trigger.
TEST(TabRules, ALayerDrawnAboveTheTreeTakesItsStopsWhereItWasDeclared) {
    ui::TestWindow t({300, 300});
    const char* names[] = {"E", "A", "B", "P1", "Q1", "P2", "C", "D"};  // the expected order
    std::vector<ui::FocusHandle> stops;
    for (int i = 0; i < 8; ++i) stops.push_back(t.app().focus_handle());
    const auto stop = [&](int i) { return div().h(px(10)).track_focus(stops[i]); };
    t.render([&](Window&, App&) {
        auto panel = div().flex_col().child(stop(3)).child(ui::deferred(stop(4))).child(stop(5));
        return div()
            .flex_col()
            .child(ui::deferred(stop(0)))
            .child(stop(1))
            .child(div().flex_col().child(stop(2)).child(ui::deferred(std::move(panel)).priority(10)))
            .child(stop(6))
            .child(ui::deferred(stop(7)));
    });
    t.draw();
    const auto focused = [&] {
        for (int i = 0; i < 8; ++i)
            if (stops[i].is_focused(t.window())) return std::string(names[i]);
        return std::string("none");
    };
    for (int i = 0; i < 8; ++i) {
        stops[i].focus(t.window());
        t.draw();
        t.window().focus_next();
        EXPECT_EQ(focused(), names[(i + 1) % 8]) << "after " << names[i];
        stops[i].focus(t.window());
        t.draw();
        t.window().focus_prev();
        EXPECT_EQ(focused(), names[(i + 7) % 8]) << "before " << names[i];
    }
}

}  // namespace
