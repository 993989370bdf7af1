// The list box driven like a user: clicks, Shift ranges, select-all, Escape, Enter and Space against
// the action callback, paging in each layout mode, and what assistive technology reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/collection.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/scroll_viewport.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/element.hpp"

namespace {

using orvane::ListBox;
using orvane::ListBoxItem;
using orvane::SelectionMode;
using orvane::selection::KeySet;

// The index counts all rows, including sections and separators, not just the options.
ui::ElementId item_id(std::size_t i) { return orvane::element_id::indexed("lb", "item", i); }

// Copies the keys into an ordered set of plain strings, so comparisons do not depend on the order
// in which KeySet iterates.
std::set<std::string> sorted(const KeySet& keys) {
    std::set<std::string> out;
    for (const auto& k : keys) out.emplace(k.view());
    return out;
}

// Rows a..e; `disabled` names keys disabled by key.
std::vector<ListBoxItem> letters(std::size_t n = 5) {
    std::vector<ListBoxItem> items;
    for (std::size_t i = 0; i < n; ++i) {
        // Index 2 gives key "c" and label "C row". Tests address rows by index, by this key in
        // reports, and by the label in typeahead.
        const std::string key(1, static_cast<char>('a' + i));
        std::string label = key;
        label[0] = static_cast<char>(label[0] - 'a' + 'A');
        items.emplace_back(ui::SharedString(key), ui::SharedString(label + " row"));
    }
    return items;
}

// Records what the list tells its owner: each selection report as a whole set, each action key,
// and each Escape that gets past the list. The window, the app and the drawing helpers come from
// the base class.
struct ListBoxes : orvane_test::ComponentTest {
    std::vector<KeySet> reports;
    std::vector<std::string> actions;
    int escapes_above = 0;
    // The list's configuration, applied every frame.
    std::function<ListBox(ListBox)> configure = [](ListBox l) { return l; };
    // Read whenever a frame is built, so set it before showing the list.
    std::size_t rows = 5;

    // The closure reads configure and rows through this on each frame, so assigning a new
    // configuration takes effect at the next draw without another call here, and the list keeps
    // its selection and cursor. Use restart() where a case must begin with neither.
    void show_list() {
        show([this] {
            ListBox list = configure(ListBox("lb", letters(rows))
                                         .on_selection_change([this](const KeySet& keys, ui::Window&, ui::App&) {
                                             reports.push_back(keys);
                                         }));
            return ui::div()
                .w(ui::px(300))
                .on_key_down([this](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                    // Counts only the Escapes that the list lets through, since this handler sits
                    // on its parent.
                    if (e.keystroke.key == "escape") ++escapes_above;
                })
                .child(std::move(list));
        });
    }
    // Starts the list over (its slots are dropped by a frame without it).
    void restart() {
        // The cursor lives in window state keyed by the list's id, so a new list with the same id
        // would otherwise carry on from where the previous case left it.
        t.render([](ui::Window&, ui::App&) { return ui::AnyElement(ui::div()); });
        t.draw();
        t.draw();
        show_list();
    }
    // A press on the row without a click: the list takes the focus and the cursor the row.
    void seat(std::size_t i) {
        const auto bounds = t.bounds_of(item_id(i));
        // A failed assertion in a helper returns from the helper only, and the calling test goes
        // on.
        ASSERT_TRUE(bounds);
        t.mouse_down(bounds->center());
        // The button is released far to the right of the 300 px column, so the press never becomes
        // a click and neither selects nor acts.
        t.mouse_up({790, 590});
    }
    std::optional<std::size_t> cursor() {
        // Reads the slot the list itself uses, so the id and the value type must match the list's
        // own. An empty optional means that no cursor has been written yet.
        return t.window()
            .keyed_state<std::optional<std::size_t>>(orvane::element_id::scoped("lb", "cursor"),
                                                     [] { return std::optional<std::size_t>(); })
            .read(app);
    }
    void with_action() {
        // The earlier configuration is copied out first. A closure that called the member instead
        // would call itself without end, because the member is about to hold that very closure.
        const auto previous = configure;
        configure = [this, previous](ListBox l) {
            return previous(std::move(l)).on_action([this](const ui::SharedString& key, ui::Window&, ui::App&) {
                actions.emplace_back(key.view());
            });
        };
    }
    // Returns an empty set both when nothing was reported and when the last report was empty.
    // Where the difference matters, check the size of reports as well.
    std::set<std::string> last() { return reports.empty() ? std::set<std::string>{} : sorted(reports.back()); }
    // Empty when the row has no accessibility node and also when its node states no selected
    // property.
    std::optional<bool> selected(std::size_t i) {
        const auto* n = node(item_id(i));
        return n ? n->props.selected : std::nullopt;
    }
};

// Each row of the table is one combination of mode, action callback, starting selection and input,
// run against a fresh list. With an action callback, click and Enter act while nothing is
// selected; once something is, click toggles the row and Enter does nothing. Space never calls the
// action, and toggles when the mode allows selection.
TEST_F(ListBoxes, ActionVersusSelection) {
    struct Case {
        const char* what;
        SelectionMode mode;
        bool action;
        bool preselect;  // "b" selected (uncontrolled default)
        const char* input;  // "click", "enter" or "space" on row "a"
        std::vector<std::string> expected_actions;
        std::set<std::string> expected_selection;  // the last report; empty when none
        bool reports;
    };
    // With "b" preselected and a click on "a", Single reports {"a"} because the pick replaces "b",
    // while Multiple reports {"a", "b"} because it adds to it.
    const std::vector<Case> cases{
        {"none + action: click acts", SelectionMode::None, true, false, "click", {"a"}, {}, false},
        {"none + action: enter acts", SelectionMode::None, true, false, "enter", {"a"}, {}, false},
        {"none + action: space only animates", SelectionMode::None, true, false, "space", {}, {}, false},
        {"single + action, empty: click acts", SelectionMode::Single, true, false, "click", {"a"}, {}, false},
        {"multiple + action, empty: enter acts", SelectionMode::Multiple, true, false, "enter", {"a"}, {}, false},
        {"single + action, selected: enter does nothing", SelectionMode::Single, true, true, "enter", {}, {}, false},
        {"single + action, selected: click toggles", SelectionMode::Single, true, true, "click", {}, {"a"}, true},
        {"multiple, no action: click toggles", SelectionMode::Multiple, false, true, "click", {}, {"a", "b"}, true},
        {"single, no action: enter toggles", SelectionMode::Single, false, false, "enter", {}, {"a"}, true},
        {"single + action, selected: space toggles", SelectionMode::Single, true, true, "space", {}, {"a"}, true},
        {"none, no action: nothing", SelectionMode::None, false, false, "click", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        actions.clear();
        // The case is captured by value, because configure is a fixture member and outlives this
        // table.
        configure = [c](ListBox l) {
            l = std::move(l).selection_mode(c.mode);
            if (c.preselect) l = std::move(l).default_selected_keys(std::vector<ui::SharedString>{"b"});
            return l;
        };
        // Must follow the assignment above: with_action wraps the configuration it finds, and
        // assigning afterwards would discard the callback.
        if (c.action) with_action();
        restart();
        // Compared as a string_view so that the text is compared and not the pointers.
        if (std::string_view(c.input) == "click") {
            t.click(item_id(0));
        } else {
            // Keyboard cases need the focus and the cursor on row 0, but a click to get there
            // would itself select or act.
            seat(0);
            t.press(c.input);
        }
        EXPECT_EQ(actions, c.expected_actions);
        // Checked apart from the selection, since last() is empty for no report as well as for an
        // empty one.
        EXPECT_EQ(!reports.empty(), c.reports);
        if (c.reports) {
            EXPECT_EQ(last(), c.expected_selection);
        }
    }
}

TEST_F(ListBoxes, ShiftRangesSkipDisabledRowsAndReplaceThePreviousSpan) {
    configure = [](ListBox l) { return std::move(l).selection_mode(SelectionMode::Multiple); };
    show_list();
    t.click(item_id(1));
    // The plain click on "b" set the anchor, so this selects b to d. The next Shift click measures
    // from "b" again and gives a to b, dropping "c" and "d".
    t.click(item_id(3), {.shift = true});
    EXPECT_EQ(last(), (std::set<std::string>{"b", "c", "d"}));
    t.click(item_id(0), {.shift = true});
    EXPECT_EQ(last(), (std::set<std::string>{"a", "b"}));

    reports.clear();
    configure = [](ListBox l) {
        return std::move(l).selection_mode(SelectionMode::Multiple).disabled_keys(std::vector<ui::SharedString>{"c"});
    };
    // Starts from an empty list, so that the anchor and selection of the first half do not leak
    // into the second.
    restart();
    t.click(item_id(0));
    t.press("shift-down");
    EXPECT_EQ(last(), (std::set<std::string>{"a", "b"}));
    // From "b" the next enabled row is "d". The cursor passes over "c", and the range leaves it
    // out as well.
    t.press("shift-down");
    EXPECT_EQ(last(), (std::set<std::string>{"a", "b", "d"}));
}

TEST_F(ListBoxes, SelectAllThenShiftClickCollapsesToTheTarget) {
    configure = [](ListBox l) { return std::move(l).selection_mode(SelectionMode::Multiple); };
    show_list();
    t.click(item_id(0));
    t.press("ctrl-a");
    EXPECT_EQ(last(), (std::set<std::string>{"a", "b", "c", "d", "e"}));
    const std::size_t before = reports.size();
    t.press("ctrl-a");  // all selected already: nothing reported
    EXPECT_EQ(reports.size(), before);
    // Select-all leaves no anchor to extend from, although "a" was clicked before it. The Shift
    // click therefore selects its target alone instead of a to b.
    t.click(item_id(1), {.shift = true});
    EXPECT_EQ(last(), (std::set<std::string>{"b"}));
}

TEST_F(ListBoxes, SelectAllFollowsThePlatformsSecondaryModifier) {
    configure = [](ListBox l) { return std::move(l).selection_mode(SelectionMode::Multiple); };
    show_list();
    t.click(item_id(0));
    // Clears the click's report, so that anything in the log from here on comes from the chords.
    reports.clear();
    // From here Ctrl+A is not the select-all chord and must report nothing, while Cmd+A selects
    // all five rows.
    app.set_is_macos_for_tests(true);
    t.press("ctrl-a");
    EXPECT_TRUE(reports.empty());
    t.press("cmd-a");
    EXPECT_EQ(last().size(), 5u);
}

TEST_F(ListBoxes, EscapeClearsAndStopsOrPropagates) {
    configure = [](ListBox l) { return std::move(l).selection_mode(SelectionMode::Multiple); };
    show_list();
    t.click(item_id(0));
    t.click(item_id(1));
    t.click(item_id(2));
    // The three clicks each reported, so the log is emptied to let the single report from Escape
    // be counted.
    reports.clear();
    t.press("escape");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports.back().empty());
    // Having cleared something, the list consumes the key and the parent does not see it.
    EXPECT_EQ(escapes_above, 0);
    // Empty now: Escape does nothing here and reaches the ancestors.
    t.press("escape");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(escapes_above, 1);

    // No restart here: the new configuration is picked up by a later frame, and the Escape count
    // carries on from 1.
    configure = [](ListBox l) {
        return std::move(l)
            .selection_mode(SelectionMode::Multiple)
            .escape_key_behavior(orvane::EscapeKeyBehavior::None);
    };
    t.click(item_id(0));
    reports.clear();
    t.press("escape");
    EXPECT_TRUE(reports.empty());
    // With the behaviour set to None, the key passes to the parent even though a row is selected.
    EXPECT_EQ(escapes_above, 2);
}

TEST_F(ListBoxes, TheEntryStopActsWithoutWritingTheCursor) {
    configure = [](ListBox l) {
        return std::move(l)
            .selection_mode(SelectionMode::Single)
            .default_selected_keys(std::vector<ui::SharedString>{"c"});
    };
    show_list();
    tab_to("C row");  // the entry stop is the selected option, focused and active
    const auto* row = node(item_id(2));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->props.active_descendant);
    // Focus alone leaves the slot empty. While it is empty, the list works out its entry stop from
    // the selection.
    EXPECT_EQ(cursor(), std::nullopt);
    t.press("space");  // deselects the entry stop
    EXPECT_EQ(last(), std::set<std::string>{});
    EXPECT_EQ(cursor(), std::nullopt);
    // Nothing is selected now, so the entry stop is the first option, and the first arrow moves from it.
    t.press("down");
    // The entry stop is row 0, so one step down writes 1. Had the deselected row 2 still been the
    // stop, the result would be 3.
    EXPECT_EQ(cursor(), std::optional<std::size_t>(1));
}

TEST_F(ListBoxes, HomeAndEndChordsPerPlatform) {
    struct Case {
        bool macos;
        const char* keys;
        // Whether the chord takes the cursor from row 3 to row 0.
        bool moves;
        // Whether the chord also extends the selection, seen as a report.
        bool extends;
    };
    // Shift+Home alone moves without selecting on either platform. Extending takes Ctrl+Shift off
    // macOS, and chords the list does not take, such as Alt+Home there or Cmd+Home on macOS, leave
    // the cursor where it was.
    const std::vector<Case> cases{
        {false, "shift-home", true, false},    {false, "ctrl-shift-home", true, true},
        {false, "alt-home", false, false},     {true, "shift-home", true, false},
        {true, "alt-shift-home", true, false}, {true, "cmd-home", false, false},
        {true, "ctrl-home", false, false},
    };
    configure = [](ListBox l) { return std::move(l).selection_mode(SelectionMode::Multiple); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        restart();
        // Row 3 keeps the start apart from the target, so a cursor at 0 can only come from the
        // chord.
        seat(3);
        reports.clear();
        // Set in every case, before the key is sent, because the platform decides how the
        // modifiers are read.
        app.set_is_macos_for_tests(c.macos);
        t.press(c.keys);
        EXPECT_EQ(cursor() == std::optional<std::size_t>(0), c.moves);
        EXPECT_EQ(!reports.empty(), c.extends);
    }
}

TEST_F(ListBoxes, TypeaheadMovesTheCursorToTheNextEnabledLabelInEachLayoutMode) {
    // The same list in three layouts: plain, fixed row height and measured row height. Typeahead
    // has to find rows by label in each of them, with "c" disabled throughout.
    const std::vector<std::function<ListBox(ListBox)>> modes{
        [](ListBox l) { return std::move(l).disabled_keys(std::vector<ui::SharedString>{"c"}); },
        [](ListBox l) { return std::move(l).disabled_keys(std::vector<ui::SharedString>{"c"}).row_height(36).max_h(180); },
        [](ListBox l) { return std::move(l).disabled_keys(std::vector<ui::SharedString>{"c"}).estimated_row_height(36).max_h(180); },
    };
    for (std::size_t m = 0; m < modes.size(); ++m) {
        SCOPED_TRACE(m);
        configure = modes[m];
        restart();
        seat(0);
        t.press("d");
        EXPECT_EQ(cursor(), std::optional<std::size_t>(3));
        // Without the pause the next letter would join the first, and the query would be "dc"
        // instead of "c".
        t.advance(2000);  // the typed query lapses
        t.press("c");     // "C row" is disabled: the cursor stays
        EXPECT_EQ(cursor(), std::optional<std::size_t>(3));
        t.advance(2000);
        t.press("b");
        // The cursor was on row 3, so the search runs past the end of the list and wraps round to
        // row 1.
        EXPECT_EQ(cursor(), std::optional<std::size_t>(1));
    }
}

TEST_F(ListBoxes, PagingInEachLayoutMode) {
    rows = 40;
    struct Case {
        const char* mode;
        std::function<ListBox(ListBox)> configure;
        // The cursor's index after one page from row 0. In the measured case 180 - 36 leaves 144
        // px to cover, which takes four rows of 36, so the cursor lands on 4.
        std::size_t after_page_down;
    };
    const std::vector<Case> cases{
        // Plain without a cap: to the last stop.
        {"plain", [](ListBox l) { return l; }, 39},
        // Fixed 36 px rows in a 180 px viewport: a page is 4 rows.
        {"fixed", [](ListBox l) { return std::move(l).row_height(36).max_h(180); }, 4},
        // Measured rows of 36 px in 180: from row 0, rows are added until 180 - 36 is covered.
        {"measured", [](ListBox l) { return std::move(l).estimated_row_height(36).max_h(180).gap(0).padding(0); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        configure = c.configure;
        restart();
        t.draw();
        seat(0);
        t.draw();
        t.press("pagedown");
        EXPECT_EQ(cursor(), std::optional(c.after_page_down));
        // Going back the same distance returns to the first row: from 39 in the plain list, from 4
        // in the other two.
        t.press("pageup");
        EXPECT_EQ(cursor(), std::optional<std::size_t>(0));
    }
}

// A scrolling list brings a row to its edge with room for the row's ring: the ring, two pixels wide
// past the theme's gap, lies inside the list's clip at the first row and at the last.
TEST_F(ListBoxes, ARowBroughtToTheEdgeOfAScrollingListKeepsItsRingWhole) {
    rows = 20;
    configure = [](ListBox l) { return std::move(l).max_h(220); };
    show_list();
    seat(0);
    // Going down and back up makes the list bring row 0 to its edge again, instead of testing a
    // list that has not moved.
    for (int i = 0; i < 12; ++i) t.press("down");
    for (int i = 0; i < 12; ++i) t.press("up");
    // How far the ring extends past the row: the theme's gap plus the two pixels of the ring
    // itself.
    const float reach = orvane::ActiveTheme::layout(app).focus_ring_gap + 2;
    // Finds the ring by its focus colour and returns the clip it is drawn under, not its own
    // bounds. Empty when no ring is drawn.
    const auto ring_clip = [&]() -> std::optional<ui::Bounds> {
        for (const ui::MonochromeSprite& glow : t.scene().monochrome_sprites())
            if (glow.color == colors().focus) return glow.clip.bounds;
        return std::nullopt;
    };
    ASSERT_EQ(cursor(), std::optional<std::size_t>(0));
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(ring_clip());
    // The y axis grows downwards, so the clip's top must be at or above the row's top less the
    // ring's reach.
    EXPECT_LE(ring_clip()->top(), t.bounds_of(item_id(0))->top() - reach);
    t.press("end");
    ASSERT_EQ(cursor(), std::optional<std::size_t>(19));
    ASSERT_TRUE(ring_clip());
    EXPECT_GE(ring_clip()->bottom(), t.bounds_of(item_id(19))->bottom() + reach);
}

// A list in a page shorter than itself: End, then Home and Down, bring the cursor's row into the
// page's view as well as the list's own, in every layout mode.
TEST_F(ListBoxes, TheCursorRowComesIntoViewThroughTheBoxTheListScrollsIn) {
    rows = 40;
    struct Case {
        const char* mode;
        std::function<ListBox(ListBox)> configure;
    };
    const std::vector<Case> cases{
        {"plain", [](ListBox l) { return l; }},
        {"capped", [](ListBox l) { return std::move(l).max_h(180); }},
        {"fixed", [](ListBox l) { return std::move(l).row_height(36).max_h(180); }},
        {"measured", [](ListBox l) { return std::move(l).estimated_row_height(36).max_h(180); }},
    };
    // Shared by all the cases, which is why its offset is set back to zero for each.
    ui::ScrollHandle page;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Drops the previous list's state, as restart() does, because this test draws its own tree
        // around the list.
        t.render([](ui::Window&, ui::App&) { return ui::AnyElement(ui::div()); });
        t.draw();
        t.draw();
        page.set_offset({0, 0});
        // The page is 150 px tall and the capped lists are up to 180, so a row can be in view in
        // the list and still lie outside the page. The plain list has no scrolling of its own
        // here, and the page has to do it all.
        show([&] {
            return ui::div()
                .w(ui::px(300))
                .h(ui::px(150))
                .flex_col()
                .overflow_y_scroll()
                .track_scroll(page)
                .child(ui::div().h(ui::px(20)).flex_shrink_0())
                .child(ui::div().flex_shrink_0().child(c.configure(ListBox("lb", letters(rows)))));
        });
        // The whole row must lie within the page. A row that is not laid out, as may happen in a
        // virtual list, counts as not in view.
        const auto in_page = [&](std::size_t i) {
            const auto row = t.bounds_of(item_id(i));
            return row && row->top() >= page.bounds().top() && row->bottom() <= page.bounds().bottom();
        };
        t.press("tab");
        t.press("end");
        ASSERT_EQ(cursor(), std::optional<std::size_t>(rows - 1));
        EXPECT_TRUE(in_page(rows - 1));
        t.press("home");
        // In the 36 px layouts row 8 starts 288 px down the list, beyond both the 180 px cap and
        // the 150 px page, so the list and the page both have to scroll.
        for (int i = 0; i < 8; ++i) t.press("down");
        ASSERT_EQ(cursor(), std::optional<std::size_t>(8));
        EXPECT_TRUE(in_page(8));
    }
}

// A virtual list clips at its viewport, and its first and last rows still wear their rings whole:
// the band and the ring line lie inside the clip, beside the rows, above the first and below the last.
TEST_F(ListBoxes, TheEndRowsOfAVirtualListWearTheirRingsWhole) {
    const float reach = orvane::ActiveTheme::layout(app).focus_ring_gap + 2;
    const auto ring_whole = [&](std::size_t i) {
        const auto row = t.bounds_of(item_id(i));
        if (!row) return false;
        // A negative inset grows the rectangle, so this is the row widened by the ring's reach on
        // each side.
        const ui::Bounds ring = row->inset(-reach);
        for (const ui::MonochromeSprite& glow : t.scene().monochrome_sprites()) {
            const ui::Bounds& clip = glow.clip.bounds;
            // Only the focus-coloured sprite that covers the row's centre belongs to this row. Its
            // clip must then enclose the grown rectangle on all four sides.
            if (glow.color == colors().focus && glow.bounds.contains(row->center()))
                return clip.left() <= ring.left() && clip.top() <= ring.top() && clip.right() >= ring.right() &&
                       clip.bottom() >= ring.bottom();
        }
        return false;
    };
    configure = [](ListBox l) { return std::move(l).row_height(36).max_h(180); };
    show_list();
    t.press("tab");
    t.draw();
    EXPECT_TRUE(ring_whole(0));
    // With the default five rows the last is index 4, and End moves the ring there from row 0.
    t.press("end");
    t.draw();
    EXPECT_TRUE(ring_whole(rows - 1));
}

TEST_F(ListBoxes, OptionsReportSelectionAndPositionOnlyOnVirtualPaths) {
    std::vector<ListBoxItem> items;
    // The section takes index 0 and the separator index 2, so Apple is item 1 and Banana item 3.
    items.push_back(ListBoxItem::section("Fruit"));
    items.emplace_back("a", "Apple");
    items.push_back(ListBoxItem::separator());
    items.emplace_back("b", "Banana");
    for (const bool virtual_rows : {false, true}) {
        SCOPED_TRACE(virtual_rows);
        show([&] {
            // The list takes its vector by move and the closure may run for more than one frame,
            // so each run hands over a copy.
            std::vector<ListBoxItem> copy = items;
            ListBox list = ListBox("lb", std::move(copy))
                               .selection_mode(SelectionMode::Single)
                               .default_selected_keys(std::vector<ui::SharedString>{"b"});
            // A fixed row height is what switches the list to its virtual layout.
            if (virtual_rows) list = std::move(list).row_height(36);
            return ui::div().w(ui::px(300)).child(std::move(list));
        });
        const auto* banana = node(item_id(3));
        ASSERT_NE(banana, nullptr);
        EXPECT_EQ(banana->props.role, ui::Role::ListBoxOption);
        // The property is an optional, so a node that states nothing fails this check as well.
        EXPECT_EQ(banana->props.selected, true);
        EXPECT_EQ(node(item_id(1))->props.selected, false);
        if (virtual_rows) {
            // Second of two: the section and the separator are left out of both the position and
            // the total.
            EXPECT_EQ(banana->props.set_position, (std::pair<std::size_t, std::size_t>{2, 2}));
        } else {
            EXPECT_FALSE(banana->props.set_position.has_value());
        }
    }
}

TEST_F(ListBoxes, AVirtualListWithACapNoWindowReachesFillsASlotThatGrowsWithTheWindow) {
    // 500 rows under a 40 px header, in a column as tall as the window: the list's viewport ends at the
    // window's bottom (less the list's 4 px padding) as the window grows, and a page is what it shows.
    std::vector<ListBoxItem> notes;
    // 500 rows of 36 px come to 18,000 px, far taller than either window height, so the slot sets
    // the viewport's size and not the content.
    for (int i = 0; i < 500; ++i)
        notes.emplace_back(ui::SharedString("n" + std::to_string(i)), ui::SharedString("Note " + std::to_string(i)));
    struct Case {
        const char* mode;
        std::function<ListBox(ListBox)> configure;
        // The name of the slot in which this layout mode keeps its scroll handle.
        const char* handle;
    };
    const std::vector<Case> cases{
        {"fixed", [](ListBox l) { return std::move(l).row_height(36); }, "list-scroll"},
        {"measured", [](ListBox l) { return std::move(l).estimated_row_height(36); }, "list-state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        t.resize({800, 600});
        show([&] {
            // The cap is larger than the content and never binds. The growing flex item with a
            // zero minimum height is what lets the list shrink to the space left under the header.
            return ui::div().w(ui::px(300)).flex_1().min_h(ui::px(0)).flex_col().child(ui::div().h(ui::px(40)).flex_shrink_0()).child(
                c.configure(ListBox("lb", notes)).max_h(100'000).flex_1().min_h(ui::px(0)));
        });
        // Fetches the list's own handle by id; the initialiser serves only if the slot does not
        // exist yet. This copy is taken before the resizes, and the check relies on it reporting
        // the viewport of later frames.
        const auto list = t.window().keyed_state<orvane::VirtualListHandle>(orvane::element_id::scoped("lb", c.handle), [] {
            return orvane::VirtualListHandle::uniform(0);
        }).read(app);
        // The second height shows that the viewport follows the window instead of keeping its
        // first size.
        for (const float height : {600.0f, 900.0f}) {
            t.resize({800, height});
            t.draw();
            // The rows reach the list's inner edge at the window's bottom; the viewport may take in
            // the rows' ring gutter beyond it.
            EXPECT_NEAR(list.viewport_bounds().bottom(), height - 4, orvane::util::focus_ring_gutter(app)) << height;
        }
        // Rows of 36 px in a viewport 852 px tall: a page moves as far as the viewport shows (not 11 rows).
        seat(0);
        t.draw();
        t.press("pagedown");
        // 900 less the 40 px header and 8 px of list padding leaves 852. Rows of 36 px fit 23
        // times, taking 828 px, so the cursor goes from 0 to 23.
        EXPECT_EQ(cursor(), std::optional<std::size_t>(23));
        // Removes the list so that the next mode starts without this one's cursor and scroll
        // position.
        t.render([](ui::Window&, ui::App&) { return ui::AnyElement(ui::div()); });
        t.draw();
        t.draw();
    }
}

TEST_F(ListBoxes, ANonSelectingListReportsNoSelectedState) {
    // A selected key is supplied but no selection mode, so the option must state no selected
    // property at all, which differs from stating false.
    configure = [](ListBox l) { return std::move(l).selected_key("a"); };
    show_list();
    EXPECT_FALSE(selected(0).has_value());
}

// Tests the range rule by itself, without a window. The function removes the previous span from
// the current selection, then adds the selectable rows between the anchor and the target, and
// leaves keys outside both spans alone.
TEST(SelectionRanges, ExtendReplacesThePreviousSpanAndKeepsTheRest) {
    const std::vector<ui::SharedString> rows{"a", "b", "c", "d", "e"};
    // "c" is in the row order but not in this set, so a range passes over it without selecting it.
    const KeySet selectable{"a", "b", "d", "e"};  // c disabled
    struct Case {
        const char* what;
        KeySet current;
        // Holds the anchor, the other end of the last span, and whether the selection came from
        // select-all.
        orvane::SelectionRange range;
        const char* target;
        std::set<std::string> expected;
    };
    // In the third case the old span b to d is taken out of {b, d, e}, leaving "e", and the new
    // span a to b is added to give {a, b, e}. With no anchor, as at the start or after select-all,
    // the target replaces everything.
    const std::vector<Case> cases{
        {"no anchor: the target alone", {}, {}, "b", {"b"}},
        {"anchor b to d, disabled c skipped", {"b"}, {ui::SharedString("b"), ui::SharedString("b"), false}, "d",
         {"b", "d"}},
        {"b..d replaced by b..a; e kept", {"b", "d", "e"}, {ui::SharedString("b"), ui::SharedString("d"), false}, "a",
         {"a", "b", "e"}},
        // A selected disabled key inside the old span is removed with it.
        {"old span drops c", {"b", "c", "d"}, {ui::SharedString("b"), ui::SharedString("d"), false}, "b", {"b"}},
        {"after select-all: the target alone", {"a", "b", "d", "e"}, {std::nullopt, std::nullopt, true}, "d", {"d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(sorted(orvane::extend_selection_range(c.current, rows, selectable, c.range, ui::SharedString(std::string_view(c.target)))), c.expected);
    }
}

}  // namespace
