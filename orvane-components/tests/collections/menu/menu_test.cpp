// The menu panel driven like a user: the keyboard cursor and type-ahead, activation in its order
// (selection, action, dismissal), Escape and outside presses, metrics, submenus and motion.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/dropdown.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace {

using orvane::Menu;
using orvane::MenuItem;
using orvane::SelectionMode;
namespace eid = orvane::element_id;

// Most tests show a menu through the Menus fixture, whose closure rebuilds it at every draw from
// `id`, `items` and `configure`. The callbacks append to one `log`, which gives the order of
// selection, action and dismissal, and a dismissal also clears `shown`, so the next draw holds an
// empty div. A test that needs a fresh menu changes `id`, sets `shown` again and redraws. Submenus
// adds rows with children to that fixture, while StandaloneMenus puts the menu under a button to
// follow the focus between the two.
std::vector<MenuItem> fruit() {
    return {MenuItem("apple", "Apple"), MenuItem("banana", "Banana"), MenuItem("blueberry", "Blueberry"),
            MenuItem("cherry", "Cherry")};
}

// Keys are joined by commas without spaces; an empty selection gives an empty string, which is why
// a full deselection is logged as "select:".
std::string joined(const orvane::MenuKeys& keys) {
    std::string out;
    for (const auto& k : keys) out += (out.empty() ? "" : ",") + std::string(k.view());
    return out;
}

ui::ElementId menu_row_id(const ui::ElementId& menu, std::size_t i) { return eid::indexed(menu, "item", i); }
// A child's id nests "sub", the key of the row that opens it and "menu" under the parent's id. The
// result is a menu id itself, so it can go to menu_row_id or back in here for a deeper level.
ui::ElementId child_id(const ui::ElementId& menu, std::string_view key) {
    return eid::scoped(eid::scoped(eid::scoped(menu, "sub"), ui::SharedString(key)), "menu");
}

struct Menus : orvane_test::ComponentTest {
    Menus() : ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::None}) {}

    std::vector<std::string> log;
    std::vector<MenuItem> items = fruit();
    // Tests that run several cases change this, so that no cursor, typed letters or default
    // selection carries over from the case before.
    ui::ElementId id = "m";
    bool shown = true;
    std::function<Menu(Menu)> configure = [](Menu m) { return m; };

    void show_menu() {
        show([this]() -> ui::AnyElement {
            if (!shown) return ui::div();
            // The test's `configure` is applied after the callbacks are set, and gets the menu by
            // value to hand it back changed.
            return configure(Menu(id, items)
                                 .on_dismiss([this](bool refocus, ui::Window&, ui::App&) {
                                     // The flag tells the host whether the focus should be given
                                     // back.
                                     log.push_back(fmt::format("dismiss:{}", refocus));
                                     // The fixture is the host here: the panel goes because the
                                     // next draw no longer builds it.
                                     shown = false;
                                 })
                                 .on_action([this](const ui::SharedString& k, ui::Window&, ui::App&) {
                                     log.push_back("action:" + std::string(k.view()));
                                 })
                                 .on_selection_change([this](const orvane::MenuKeys& keys, ui::Window&, ui::App&) {
                                     log.push_back("select:" + joined(keys));
                                 }));
        });
    }
    // The key of the row holding the cursor in menu `menu`, or "none".
    std::string cursor(const ui::ElementId& menu, const std::vector<MenuItem>& rows) {
        // The cursor is read from the access tree, where its row is marked as the active
        // descendant. The item is looked into for that row alone, so captions and dividers in
        // `rows` do no harm as long as they hold no cursor.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (const ui::AccessNode* n = node(menu_row_id(menu, i)); n && n->props.active_descendant)
                return std::string(rows[i].item()->key.view());
        return "none";
    }
    std::string cursor() { return cursor(id, items); }
    bool open() { return t.bounds_of(menu_row_id(id, 0)).has_value(); }
};

// A menu shown by a key on another control takes the focus with no row under the cursor: the panel
// wears the ring until an arrow key seats the cursor, whose row wears it then.
TEST_F(Menus, AFocusedMenuWithoutACursorWearsTheRing) {
    show_menu();
    t.press("shift");  // a key turns the keyboard's rings on
    t.draw();
    ASSERT_EQ(cursor(), "none");
    EXPECT_EQ(t.window().focused_bounds(), t.bounds_of(eid::scoped(id, "list")));
    EXPECT_TRUE(ring_at_focus());
    t.press("down");
    EXPECT_EQ(cursor(), "apple");
    EXPECT_TRUE(ring_around(menu_row_id(id, 0)));
}

TEST(MenuItems, RowSettersLeaveCaptionsAndDividersUnchanged) {
    // Setters that make sense for a row alone leave the kind of entry as it was: this stays a
    // divider, and the caption below keeps its text.
    const MenuItem divider = MenuItem::separator().danger();
    EXPECT_TRUE(divider.is_separator());
    const MenuItem caption = MenuItem::section_label("File").shortcut("Ctrl F").icon("x.svg");
    ASSERT_TRUE(caption.caption());
    EXPECT_EQ(caption.caption()->text, ui::SharedString("File"));
    // A submenu without rows leaves a plain item, with nothing to open.
    const MenuItem plain = MenuItem("k", "K").submenu({});
    ASSERT_TRUE(plain.item());
    EXPECT_TRUE(plain.item()->submenu.empty());
    EXPECT_EQ(orvane::IndicatorKind(orvane::IndicatorKind::Dot).label(), "Dot");
    EXPECT_EQ(orvane::IndicatorKind{}, orvane::IndicatorKind::Checkmark);
}

// ---- the keyboard cursor

TEST_F(Menus, KeysMoveTheCursorAsTheTableSays) {
    // `keys` are pressed in order on a fresh menu, and `expected` is the key of the row the cursor
    // ends on.
    struct Case {
        std::vector<std::string> keys;
        std::vector<std::string> disabled;
        std::string expected;
    } cases[] = {
        {{"pagedown"}, {}, "none"},                         // a pointer-opened menu has no cursor to page
        {{"pageup"}, {}, "none"},
        {{"down"}, {}, "apple"},                            // no cursor: Down seats the first row
        {{"up"}, {}, "cherry"},                             // and Up the last
        {{"down", "down", "down", "down", "down"}, {}, "cherry"},  // no wrap at the end
        {{"down", "up"}, {}, "apple"},                      // nor at the start
        {{"down", "pagedown"}, {}, "cherry"},               // with a cursor, the page keys go to the ends
        {{"end", "pageup"}, {}, "apple"},
        {{"home"}, {"apple"}, "banana"},                    // Home and End skip disabled rows
        {{"end"}, {"cherry"}, "blueberry"},
        {{"b"}, {}, "banana"},                              // type-ahead
        {{"b", "b"}, {}, "blueberry"},                      // a repeat cycles
        {{"b", "b", "b"}, {}, "banana"},
        {{"b", "l"}, {}, "blueberry"},                      // two letters search together
        {{"shift-b"}, {}, "banana"},                        // Shift is allowed
        {{"ctrl-b"}, {}, "none"},                           // Control is not
        {{"z"}, {}, "none"},                                // no match moves nothing
        {{"tab"}, {}, "none"},                              // Tab moves no cursor: it leaves the menu
    };
    int n = 0;
    show_menu();
    for (const Case& c : cases) {
        // The cases get the ids m0, m1 and so on, so each starts without a cursor and without
        // letters already typed.
        id = ui::ElementId(ui::SharedString(fmt::format("m{}", n++)));
        // The reference to the case holds because the array outlives the loop, and each round
        // replaces the closure before it redraws.
        configure = [&c](Menu m) { return std::move(m).disabled_keys(c.disabled); };
        shown = true;
        t.redraw();
        for (const std::string& key : c.keys) t.press(key);
        EXPECT_EQ(cursor(), c.expected) << fmt::format("{}", fmt::join(c.keys, " "));
    }
}

TEST_F(Menus, TypeAheadStartsOverAfterASecond) {
    show_menu();
    t.press("b");
    // If the "b" were still held, the search would be for "bc", which matches no fruit, and the
    // cursor would stay on "banana".
    t.advance(1100);
    t.press("c");
    EXPECT_EQ(cursor(), "cherry");
}

TEST_F(Menus, ACursorOnARowThatBecomesDisabledIsCleared) {
    show_menu();
    t.press("down");
    t.press("down");
    ASSERT_EQ(cursor(), "banana");
    configure = [](Menu m) { return std::move(m).disabled_keys(std::vector<std::string>{"banana"}); };
    // The check comes two frames after the change, which leaves room for the cursor to be cleared
    // in the frame after the one that learns of the disabled key.
    t.redraw();
    t.redraw();
    // The cursor is dropped, not moved to a neighbouring row.
    EXPECT_EQ(cursor(), "none");
}

TEST_F(Menus, TheKeyboardCursorRowWearsTheRingWithItsGap) {
    show_menu();
    t.advance(200);  // past the entry zoom
    // The menu has the focus, but without a cursor its first row wears no ring.
    EXPECT_FALSE(ring_around(menu_row_id(id, 0)));
    t.press("down");
    const auto ring = ring_around(menu_row_id(id, 0));
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(ring->gap, 2);
    EXPECT_TRUE(ring->band);
}

// ---- activation

TEST_F(Menus, SpaceKeepsAMultipleMenuOpenAndEnterClosesIt) {
    configure = [](Menu m) {
        // "apple" starts selected, so the reports below show that a change carries the whole
        // selection and not just the row picked.
        return std::move(m).selection_mode(SelectionMode::Multiple).default_selected_keys(std::vector<std::string>{"apple"});
    };
    show_menu();
    t.press("down");
    t.press("down");
    // Space on "banana" toggles it and reports the selection before the action, with no dismissal
    // after them.
    t.press("space");
    EXPECT_EQ(log, (std::vector<std::string>{"select:apple,banana", "action:banana"}));
    EXPECT_TRUE(open());
    t.press("down");
    // Enter toggles "blueberry" in the same way and then dismisses, even in a multiple menu. The
    // log was not cleared, so its first two entries are those of the Space.
    t.press("enter");
    EXPECT_EQ(log, (std::vector<std::string>{"select:apple,banana", "action:banana", "select:apple,banana,blueberry",
                                             "action:blueberry", "dismiss:false"}));
    EXPECT_FALSE(open());
}

TEST_F(Menus, SingleSelectionReportsInOrder) {
    // "apple" is selected from the start and Enter picks it again, so the cases differ in whether
    // that pick may empty the selection. If it may not, nothing changes and no selection is
    // reported, but the action and the dismissal still follow.
    struct Case {
        bool disallow_empty;
        std::vector<std::string> expected;
    } cases[] = {
        {true, {"action:apple", "dismiss:false"}},             // the only selected row stays
        {false, {"select:", "action:apple", "dismiss:false"}},  // else it is deselected
    };
    show_menu();
    int n = 0;
    for (const Case& c : cases) {
        // A default selection counts when a menu starts, so each case needs an id of its own.
        id = ui::ElementId(ui::SharedString(fmt::format("single{}", n++)));
        configure = [&c](Menu m) {
            return std::move(m)
                .selection_mode(SelectionMode::Single)
                .default_selected_keys(std::vector<std::string>{"apple"})
                .disallow_empty_selection(c.disallow_empty);
        };
        shown = true;
        log.clear();
        t.redraw();
        t.press("down");  // the selected row takes no cursor on a pointer open; Down seats the first
        t.press("enter");
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(Menus, AClickClosesWithRefocusAndEnterWithout) {
    show_menu();
    t.click(menu_row_id(id, 2));
    // The flag depends on the way of closing, not on the device: a click and Escape report true, a
    // pick by Enter false.
    EXPECT_EQ(log, (std::vector<std::string>{"action:blueberry", "dismiss:true"}));
    log.clear();
    id = "again";
    shown = true;
    t.redraw();
    t.press("down");
    t.press("enter");
    EXPECT_EQ(log, (std::vector<std::string>{"action:apple", "dismiss:false"}));
}

TEST_F(Menus, AnInteractiveRowLeavesEnterSpaceAndClicksToItsContent) {
    items = {MenuItem("reload", "Reload"), MenuItem("layout", "Layout").is_interactive(true)};
    show_menu();
    // End seats the cursor on "layout", the interactive row, so the keys and the click below all
    // aim at it.
    t.press("end");
    t.press("enter");
    t.press("space");
    t.click(menu_row_id(id, 1));
    // The row reports neither an action nor a dismissal, which leaves the menu open for its
    // content to work with.
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(open());
}

TEST_F(Menus, EscapeAndAnOutsidePressDismissWithRefocus) {
    show_menu();
    t.press("escape");
    EXPECT_EQ(log, (std::vector<std::string>{"dismiss:true"}));
    log.clear();
    shown = true;
    // The dismissal hid the first menu; a new id makes the second half start from a menu that was
    // not closed before.
    id = "again";
    t.redraw();
    t.click_at({700, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"dismiss:true"}));
}

TEST_F(Menus, AMenuWithoutADismissalCallbackIgnoresEscapeAndOutsidePresses) {
    // This goes round the fixture's closure, which sets a dismissal callback on its menus. Without
    // one there is no host to ask, so the panel stays.
    show([] { return Menu("plain", fruit()); });
    t.press("escape");
    t.click_at({700, 500});
    EXPECT_TRUE(t.bounds_of(menu_row_id("plain", 0)).has_value());
}

TEST_F(Menus, AllRowsDisabledStillLetsEscapeCloseAHostedMenu) {
    configure = [](Menu m) {
        return std::move(m).disabled_keys(std::vector<std::string>{"apple", "banana", "blueberry", "cherry"});
    };
    show_menu();
    // Down finds no enabled row to seat the cursor on, so the Escape below has to work from the
    // panel without one.
    t.press("down");
    EXPECT_EQ(cursor(), "none");
    t.press("escape");
    EXPECT_EQ(log, (std::vector<std::string>{"dismiss:true"}));
}

// ---- drawing

TEST_F(Menus, AStandaloneMenuTakesTheStockMetrics) {
    // One short label needs little room, so the panel shows its stock width and not that of its
    // content.
    items = {MenuItem("a", "A")};
    show_menu();
    const auto panel = t.bounds_of(eid::scoped(id, "list"));
    const auto row = t.bounds_of(menu_row_id(id, 0));
    ASSERT_TRUE(panel && row);
    EXPECT_FLOAT_EQ(panel->size.width, 220);
    EXPECT_GE(row->size.height, 36);
    // The side inset is the full 4 already in the first frame, while the padding at the top starts
    // smaller and grows with the entry zoom.
    EXPECT_FLOAT_EQ(row->origin.x - panel->origin.x, 4);
}

TEST_F(Menus, SelectedRowsAreMarkedAndDescribedForAssistiveTechnology) {
    items = {MenuItem("a", "Alpha").description("First").shortcut("Ctrl A"), MenuItem("b", "Beta")};
    configure = [](Menu m) {
        return std::move(m).selection_mode(SelectionMode::Single).selected_keys(std::vector<std::string>{"a"});
    };
    show_menu();
    const ui::AccessNode* a = node(menu_row_id(id, 0));
    ASSERT_TRUE(a);
    // Single selection gives the rows the radio role.
    EXPECT_EQ(a->props.role, ui::Role::MenuItemRadio);
    // The description and the shortcut are joined by a space into one text.
    EXPECT_EQ(a->props.description, ui::SharedString("First Ctrl A"));
    EXPECT_EQ(checked(menu_row_id(id, 0)), ui::Toggled::True);
    // An unselected row says so with an explicit False, instead of having no checked state.
    EXPECT_EQ(checked(menu_row_id(id, 1)), ui::Toggled::False);
}

TEST_F(Menus, AnInsetSeparatorKeepsItsInsetWhateverTheWidth) {
    items = {MenuItem("cut", "Cut"), MenuItem::separator(), MenuItem("paste", "Paste")};
    configure = [](Menu m) {
        // Equal minimum and maximum pin the width at 200, and without the entry animation the
        // first frame has the final geometry.
        return std::move(m).panel_min_width(200).panel_max_width(200).separator_inset(15).separator_thickness(1).animate_entry(false);
    };
    show_menu();
    const orvane::ThemeColors& c = colors();
    const auto row = t.bounds_of(menu_row_id(id, 0));
    ASSERT_TRUE(row);
    bool found = false;
    for (const ui::Quad& q : fills())
        if (q.background.color == c.separator && q.bounds.size.height == 1) {
            EXPECT_FLOAT_EQ(q.bounds.origin.x, row->origin.x + 15);
            // The inset is taken off at both ends, 15 and 15: a row 192 wide leaves a line of 162.
            EXPECT_FLOAT_EQ(q.bounds.size.width, row->size.width - 30);
            found = true;
        }
    // Without this check a missing line would pass, since the loop would then compare nothing.
    EXPECT_TRUE(found);
}

// ---- submenus

struct Submenus : Menus {
    Submenus() {
        // Row 0 opens nothing, row 1 has a child of two rows and row 2 one of four. Tests count on
        // these positions when they hover or press Down.
        items = {MenuItem("a", "Plain"),
                 MenuItem("share", "Share").submenu({MenuItem("sms", "SMS"), MenuItem("mail", "Mail")}),
                 MenuItem("more", "More").submenu({MenuItem("x", "X"), MenuItem("y", "Y"), MenuItem("z", "Z"),
                                                   MenuItem("w", "W")})};
    }
    ui::ElementId share() { return child_id(id, "share"); }
    // Takes the child's own menu id, as child_id gives it, and looks for its first row.
    bool child_open(const ui::ElementId& child) { return t.bounds_of(menu_row_id(child, 0)).has_value(); }
};

TEST_F(Submenus, HoverOpensAChildWithoutFocusAndAnotherRowReplacesIt) {
    show_menu();
    hover(menu_row_id(id, 1));
    t.draw();
    EXPECT_TRUE(child_open(share()));
    // The focus stays out of a child opened by hover.
    EXPECT_FALSE(part_focused(share()));
    EXPECT_EQ(cursor(share(), {MenuItem("sms", "SMS"), MenuItem("mail", "Mail")}), "none");
    hover(menu_row_id(id, 2));
    t.draw();
    EXPECT_FALSE(child_open(share()));
    EXPECT_TRUE(child_open(child_id(id, "more")));
    hover(menu_row_id(id, 0));
    t.draw();
    EXPECT_TRUE(child_open(child_id(id, "more")));  // a plain row leaves it open
}

TEST_F(Submenus, RightOpensWithTheCursorOnTheFirstRowAndLeftReturns) {
    show_menu();
    t.press("down");
    t.press("right");  // a plain row: nothing
    // The cursor is on row 0, which has no child, so Right opens nothing.
    EXPECT_FALSE(child_open(share()));
    t.press("down");
    t.press("right");
    t.draw();
    ASSERT_TRUE(child_open(share()));
    EXPECT_TRUE(part_focused(share()));
    EXPECT_EQ(cursor(share(), {MenuItem("sms", "SMS"), MenuItem("mail", "Mail")}), "sms");
    t.press("left");
    EXPECT_FALSE(child_open(share()));
    EXPECT_TRUE(part_focused(id));
    // The parent kept its cursor while the child had the focus, so Left comes back to the row that
    // opened it.
    EXPECT_EQ(cursor(), "share");
    t.press("left");  // a root panel ignores Left
    EXPECT_TRUE(open());
}

// With the focus in an open child, its cursor row alone wears the ring; the row that opened it keeps
// the hover fill, as the row the child belongs to.
TEST_F(Submenus, OnlyTheFocusedPanelsCursorRowWearsTheRing) {
    show_menu();
    t.press("down");
    t.press("down");
    t.press("right");
    // Lets the entry zoom of the child finish before the rings are looked for.
    t.advance(200);
    ASSERT_TRUE(part_focused(share()));
    EXPECT_TRUE(ring_around(menu_row_id(share(), 0)));
    EXPECT_FALSE(ring_around(menu_row_id(id, 1)));
    // The parent's row changes from ring to fill while the focus is in the child.
    EXPECT_TRUE(paints(menu_row_id(id, 1), colors().default_.color));
    t.press("left");
    t.advance(200);
    EXPECT_TRUE(ring_around(menu_row_id(id, 1)));
}

TEST_F(Submenus, EnterOpensASubmenuAndAPickInItClosesTheWholeMenu) {
    show_menu();
    t.press("down");
    t.press("down");
    t.press("enter");
    t.draw();
    // Enter on a row with a submenu opens it and counts as no pick, so "share" is not reported as
    // an action.
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(child_open(share()));
    // The child opened with its cursor on "sms", so one Down reaches "mail".
    t.press("down");
    t.press("enter");
    // The callbacks set on the root report the pick in the child, with one dismissal for the whole
    // menu.
    EXPECT_EQ(log, (std::vector<std::string>{"action:mail", "dismiss:false"}));
    EXPECT_FALSE(open());
}

TEST_F(Submenus, EscapeInAChildClosesEverythingWithRefocus) {
    show_menu();
    t.press("down");
    t.press("down");
    t.press("right");
    t.draw();
    t.press("escape");
    // Left closes a child and goes back one level; Escape ends the whole menu from any level
    // tested here, and asks for the focus to be given back.
    EXPECT_EQ(log, (std::vector<std::string>{"dismiss:true"}));
}

TEST_F(Submenus, DisabledKeysReachTheChildren) {
    // The disabled keys are set on the root alone. "sms" is the child's first row, so a cursor
    // seated on "mail" shows that the child received them.
    configure = [](Menu m) { return std::move(m).disabled_keys(std::vector<std::string>{"sms"}); };
    show_menu();
    t.press("down");
    t.press("down");
    t.press("right");
    t.draw();
    EXPECT_EQ(cursor(share(), {MenuItem("sms", "SMS"), MenuItem("mail", "Mail")}), "mail");
}

TEST_F(Submenus, APressInTheGapBesideAShorterChildClosesTheMenu) {
    items = {MenuItem("share", "Share").submenu({MenuItem("sms", "SMS")}), MenuItem("a", "A"), MenuItem("b", "B")};
    show_menu();
    hover(menu_row_id(id, 0));
    t.draw();
    const auto child = t.bounds_of(eid::scoped(share(), "list"));
    const auto panel = t.bounds_of(eid::scoped(id, "list"));
    ASSERT_TRUE(child && panel);
    // The press below needs a child that ends above the bottom of its parent; otherwise the point
    // would lie inside the child.
    ASSERT_LT(child->origin.y + child->size.height, panel->origin.y + panel->size.height);
    // The point is 10 right of the child's left edge and 2 above the parent's bottom. With a child
    // at x 224 ending at y 44 and a parent ending at y 120, that is (234, 118): below the child
    // and outside both panels.
    t.click_at({child->origin.x + 10, panel->origin.y + panel->size.height - 2});
    EXPECT_EQ(log, (std::vector<std::string>{"dismiss:true"}));
    t.draw();
    EXPECT_FALSE(open());
}

TEST_F(Submenus, AChildNearTheRightEdgeOpensOnTheLeft) {
    show([this] {
        // Pushed against the right edge, the parent leaves no room for the child on its usual
        // side.
        return ui::div().w_full().flex().justify_end().child(Menu(id, items).on_dismiss([](bool, ui::Window&, ui::App&) {}));
    });
    hover(menu_row_id(id, 1));
    t.draw();
    t.draw();
    const auto child = t.bounds_of(eid::scoped(share(), "list"));
    const auto row = t.bounds_of(menu_row_id(id, 1));
    ASSERT_TRUE(child && row);
    // The child's right edge must lie left of the row, so a child merely shifted over its parent
    // would fail.
    EXPECT_LT(child->origin.x + child->size.width, row->origin.x);
}

// ---- motion

TEST_F(Menus, TheEntryZoomsThePaddingAndAReducedExitDrawsNothing) {
    show_menu();
    const auto first = t.bounds_of(menu_row_id(id, 0));
    const auto panel = t.bounds_of(eid::scoped(id, "list"));
    ASSERT_TRUE(first && panel);
    // At 0.9 of 4 the first row starts 3.6 below the top of the panel; after the 200 ms below the
    // distance is the full 4.
    EXPECT_NEAR(first->origin.y - panel->origin.y, 4 * 0.9f, 0.01);  // the padding starts at 0.9
    t.advance(200);
    EXPECT_NEAR(t.bounds_of(menu_row_id(id, 0))->origin.y - t.bounds_of(eid::scoped(id, "list"))->origin.y, 4, 0.01);

    orvane::set_reduce_motion(true, app);
    configure = [](Menu m) { return std::move(m).exiting(true); };
    // `shown` is still true, so the fixture goes on building the menu. That no row is drawn comes
    // from `exiting` under reduced motion, in this same frame.
    t.redraw();
    EXPECT_FALSE(open());
}

}  // namespace

namespace {

// A menu shown on its own by a button gives the focus back to that button when it closes, by Escape or
// by a pick from the keyboard, as a dropdown gives it back to its trigger.
struct StandaloneMenus : orvane_test::ComponentTest {
    StandaloneMenus() : ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::After}) {}
    bool shown = false;

    // A "Show menu" button, and the menu of `items` while it is shown; the menu's dismissal hides it.
    void show_menu_of(std::vector<MenuItem> items) {
        // The closure owns the rows, because it runs at each draw, after show_menu_of has
        // returned.
        show([this, items = std::move(items)] {
            ui::Div column = ui::div().flex_col().child(orvane::Button("show").label("Show menu").on_press(
                [this](const ui::ClickEvent&, ui::Window& w, ui::App&) {
                    shown = true;
                    // `shown` is a plain bool that the window does not watch, so the change must
                    // ask for a new frame itself.
                    w.refresh();
                }));
            // The menu is added after the button, which puts it between the button and the control
            // after it in the Tab order.
            if (shown)
                column.child(Menu("standalone", items).on_dismiss([this](bool, ui::Window& w, ui::App&) {
                    shown = false;
                    w.refresh();
                }));
            return column;
        });
    }
};

TEST_F(StandaloneMenus, ClosingGivesTheFocusBackToTheButtonThatShowedIt) {
    show_menu_of(fruit());
    for (const char* close : {"escape", "enter"}) {
        SCOPED_TRACE(close);
        tab_to("Show menu");
        t.press("enter");
        t.draw();
        ASSERT_TRUE(shown);
        // Seats the cursor on "apple", so that Enter has a row to pick; Escape closes with or
        // without it.
        t.press("down");
        t.press(close);
        t.draw();
        EXPECT_FALSE(shown);
        EXPECT_TRUE(focused("Show menu"));
    }
}

// Tab leaves the menu, from its submenu too: both panels close, and the focus goes on past the menu;
// Shift+Tab goes back to the button that showed it.
TEST_F(StandaloneMenus, TabFromASubmenuClosesTheMenuAndGoesOnPastIt) {
    show_menu_of({MenuItem("tools", "Tools").submenu({MenuItem("copy", "Copy")})});
    for (const char* key : {"tab", "shift-tab"}) {
        SCOPED_TRACE(key);
        tab_to("Show menu");
        t.press("enter");
        t.press("down");
        // The cursor is on "tools", so Enter opens its child instead of closing the menu.
        t.press("enter");
        t.draw();
        // The focus has to be in the child here, or the key below would test Tab from the root
        // panel.
        ASSERT_TRUE(part_focused(child_id("standalone", "tools")));
        t.press(key);
        t.draw();
        EXPECT_FALSE(shown);
        EXPECT_EQ(std::string_view(key) == "tab" ? part_focused("after") : focused("Show menu"), true);
    }
}

}  // namespace
