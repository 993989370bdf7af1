/*
 * Checks a tab list with its panel: first the arithmetic that places the indicator and scrolls a
 * tab into view, then the rendered widget under pointer, keyboard, scrolling and text layout. Much
 * of the widget depends on sizes measured in an earlier frame, so tests draw once or twice more
 * before they look at the indicator, the scroll arrows or the scrolled position. Most fixtures
 * name the widget "t" and reach its parts through ids nested under that name. The last tests count
 * frames, to show that a list at rest does not keep the window drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/tabs.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/scene.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::IndicatorRect;
using orvane::KeyboardActivation;
using orvane::TabItem;
using orvane::Tabs;
using orvane::TabsGeometry;
using orvane::element_id::scoped;

ui::ElementId part(std::string_view name) { return scoped(ui::ElementId("t"), ui::SharedString(name)); }
// A tab is found under "t", then "tab", then its key, so a tab's key cannot clash with a part such
// as "panel-focus".
ui::ElementId tab_id(std::string_view key) { return scoped(part("tab"), ui::SharedString(key)); }
// The same path for a widget with another id, needed where one test shows several tab lists.
ui::ElementId tab_of(std::string_view tabs, std::string_view key) {
    return scoped(scoped(ui::ElementId(ui::SharedString(tabs)), "tab"), ui::SharedString(key));
}

// Tabs "a", "b", "c", "d" labelled "A".."D"; `disabled` marks "c".
std::vector<TabItem> abcd(bool disabled_c = false, bool content = false) {
    std::vector<TabItem> items;
    for (std::string_view key : {"a", "b", "c", "d"}) {
        std::string label(key);
        // Turns the one-letter key into its capital: 'c' is 2 past 'a', and 2 past 'A' is 'C'.
        label[0] = static_cast<char>(label[0] - 'a' + 'A');
        TabItem item{ui::SharedString(key), ui::SharedString(label)};
        // The setters are called on a moved item and give it back, so the result must be assigned
        // to `item` again.
        if (content) item = std::move(item).content(ui::div().h(ui::px(20)));
        if (disabled_c && key == "c") item = std::move(item).is_disabled(true);
        items.push_back(std::move(item));
    }
    return items;
}

TEST(IndicatorTarget, FollowsTheVariantAndOrientation) {
    // The list starts at (10, 20) and the tabs are measured in the same coordinates, while the
    // wanted rectangles are relative to the list. Tab "b" at x 74 gives 74 - 10 = 64, and y 24
    // gives 4. The secondary line is 2 thick, so along the bottom of a list 40 high it starts at
    // 38.
    TabsGeometry g;
    g.list = ui::Bounds{{10, 20}, {300, 40}};
    g.tabs = {{"a", ui::Bounds{{14, 24}, {60, 32}}}, {"b", ui::Bounds{{74, 24}, {80, 32}}}};
    struct Case {
        std::string_view key;
        bool vertical, secondary;
        std::optional<IndicatorRect> want;
    } cases[] = {
        {"b", false, false, IndicatorRect{64, 4, 80, 32}},  // primary covers the whole tab
        {"b", false, true, IndicatorRect{64, 38, 80, 2}},   // a line along the list's bottom
        {"a", true, true, IndicatorRect{0, 4, 2, 32}},      // a line along the list's left edge
        {"zz", false, false, std::nullopt},                 // a key never measured
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvane::tabs::indicator_target(g, ui::SharedString(c.key), c.vertical, c.secondary), c.want) << c.key;
    // Nothing has been measured yet, as before the first layout: there is no target.
    EXPECT_EQ(orvane::tabs::indicator_target(TabsGeometry{}, "a", false, false), std::nullopt);
}

TEST(OffsetIntoView, MovesByTheSmallestChange) {
    struct Case {
        float offset;
        // Start and end of the tab as it lies at the current offset, in the viewport's
        // coordinates.
        std::pair<float, float> tab;
        float want;
    } cases[] = {
        {-50, {120, 180}, -50},  // inside the 100..300 viewport: unchanged
        {-50, {80, 140}, -30},   // overhangs the start: its start meets the viewport's
        {-50, {260, 330}, -80},  // overhangs the end: its end meets the viewport's
        {0, {90, 320}, 10},      // both ends, the start overhangs less
        {0, {60, 305}, -5},      // both ends, the end overhangs less
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(orvane::tabs::offset_into_view(c.offset, {100, 300}, c.tab), c.want);
}

struct TabsTest : orvane_test::ComponentTest {
    TabsTest() : ComponentTest({.window = {800, 600}, .tab_stops = orvane_test::TabStops::Around}) {}

    std::vector<std::string> reported;
    orvane::tabs::OnChange record() {
        return [this](const ui::SharedString& key, ui::Window&, ui::App&) { reported.emplace_back(key); };
    }
    // Empty both when the tab has no node and when its node states no selection, so comparing with
    // true or false fails in either case.
    std::optional<bool> selected(std::string_view key) {
        const ui::AccessNode* n = node(tab_id(key));
        return n ? n->props.selected : std::nullopt;
    }
    // A whole click at the tab's centre, then a draw, so that the next check sees the outcome.
    void press(std::string_view key) {
        const auto b = t.bounds_of(tab_id(key));
        // Stops here when the tab is not laid out, since the lines below read its bounds.
        ASSERT_TRUE(b) << key;
        t.mouse_down(b->center());
        t.mouse_up(b->center());
        t.draw();
    }
    // Empty as long as no indicator has been laid out.
    std::optional<ui::Bounds> indicator() { return t.bounds_of(part("indicator")); }
    // Tabs past the "before" stop into the list (a panel is named like its tab, so no name lookup).
    void enter_list() {
        // Clears the focus so that the count is fixed: the first Tab reaches the stop before the
        // widget, the second the list.
        t.window().blur();
        t.draw();
        t.press("tab");
        t.press("tab");
        ASSERT_TRUE(part_focused(ui::ElementId("t")));
    }
    // Twelve tabs "t1".."t12" ("Section 1".."Section 12") in a 420 px row: the list overflows.
    void show_overflowing_list() {
        // The items are moved into the widget, so each render has to build them afresh.
        show([&] {
            std::vector<TabItem> items;
            for (int n = 1; n <= 12; ++n)
                items.emplace_back(ui::SharedString("t" + std::to_string(n)), ui::SharedString("Section " + std::to_string(n)));
            return ui::div().w(ui::px(420)).child(Tabs("t", std::move(items), "t1"));
        });
    }
};

TEST_F(TabsTest, UncontrolledPressSelectsOnMouseDownAndReportsEveryPress) {
    show([&] { return Tabs("t", abcd(), "b").on_selection_change(record()); });
    EXPECT_EQ(selected("b"), true);
    // Taken before the press, so that down and up hit the same point whatever the selection
    // changes.
    const auto c = t.bounds_of(tab_id("c"));
    t.mouse_down(c->center());
    t.draw();
    EXPECT_EQ(selected("c"), true);  // before the release
    t.mouse_up(c->center());
    press("c");  // the selected tab reports again
    // Two reports for two presses: the release adds none, and pressing the tab already selected
    // still counts.
    EXPECT_EQ(reported, (std::vector<std::string>{"c", "c"}));
}

// Hovering an unselected tab is seen: its label dims to the theme's hover opacity, and comes back when
// the pointer leaves. The selected tab does not change.
TEST_F(TabsTest, AHoveredUnselectedTabDims) {
    show([&] { return Tabs("t", abcd(), "a"); });
    // Lets the opening motion finish, so that the alpha measured as "at rest" is a settled one.
    t.advance(500);
    // Reads the alpha of the last glyph whose centre lies in the tab. The labels are single
    // letters, so that is the label itself; 0 means no glyph was found.
    const auto label_alpha = [&](std::string_view key) {
        const ui::Bounds tab = *t.bounds_of(tab_id(key));
        float alpha = 0;
        for (const ui::MonochromeSprite& glyph : t.scene().monochrome_sprites())
            if (tab.contains(glyph.bounds.center())) alpha = glyph.color.a;
        return alpha;
    };
    const float rest = label_alpha("b"), selected = label_alpha("a");
    // Guards the comparisons below, which would hold trivially if no glyph had been found and both
    // sides were 0.
    ASSERT_GT(rest, 0);
    t.mouse_move(t.bounds_of(tab_id("b"))->center());
    t.advance(500);
    // The hover opacity multiplies the label's own alpha and does not replace it.
    EXPECT_NEAR(label_alpha("b"), rest * orvane::ActiveTheme::layout(app).tabs_hover_opacity, 0.01f);
    // Leaving "b" for the selected tab checks two things at once: "b" comes back, and hovering "a"
    // does not dim it.
    t.mouse_move(t.bounds_of(tab_id("a"))->center());
    t.advance(500);
    EXPECT_NEAR(label_alpha("b"), rest, 0.01f);
    EXPECT_NEAR(label_alpha("a"), selected, 0.01f);
}

TEST_F(TabsTest, ControlledPressOnlyReports) {
    // selected_key stays "b" on each render, so a press can only propose.
    show([&] { return Tabs("t", abcd(), "b").selected_key("b").on_selection_change(record()); });
    press("c");
    EXPECT_EQ(selected("b"), true);
    EXPECT_EQ(selected("c"), false);
    EXPECT_EQ(reported, (std::vector<std::string>{"c"}));
}

TEST_F(TabsTest, DefaultNamingNoTabIsRepairedAndReportedOnceInTheFirstFrame) {
    show([&] {
        std::vector<TabItem> items = abcd();
        // With "a" disabled, the first tab that can take the selection is "b".
        items[0] = std::move(items[0]).is_disabled(true);
        return Tabs("t", std::move(items), "zz").on_selection_change(record());
    });
    EXPECT_EQ(selected("b"), true);
    // Two more frames, to show that the repair is reported once and not again on each render.
    t.draw();
    t.draw();
    EXPECT_EQ(reported, (std::vector<std::string>{"b"}));
}

TEST_F(TabsTest, DisabledTabsAnswerNoPressAndTheDisabledListNothing) {
    show([&] { return Tabs("t", abcd(true), "a").on_selection_change(record()); });
    press("c");
    EXPECT_EQ(selected("a"), true);
    // The second half disables the whole list, with no single tab marked. `reported` is not
    // cleared between the halves, so the check at the end covers both.
    show([&] { return Tabs("t", abcd(), "a").is_disabled(true).on_selection_change(record()); });
    press("b");
    EXPECT_TRUE(reported.empty());
}

TEST_F(TabsTest, IndicatorAppearsInTheSecondFrameThenSlidesAndRetargetsFromWhereItIs) {
    show([&] { return Tabs("t", abcd(), "a"); });
    // First frame: no indicator; the selected tab paints the segment itself.
    EXPECT_EQ(fill_of(tab_id("a")), colors().segment.background);
    EXPECT_TRUE(paints(tab_id("a"), colors().segment.background));
    // The first frame measures the tabs; the second can place the indicator over the selected one.
    t.draw();
    ASSERT_TRUE(indicator());
    EXPECT_EQ(*indicator(), *t.bounds_of(tab_id("a")));

    // Both rectangles are copied while the list is at rest, as fixed ends for the slide.
    const ui::Bounds a = *t.bounds_of(tab_id("a"));
    const ui::Bounds c = *t.bounds_of(tab_id("c"));
    press("c");
    // Part of the way through the slide, so the indicator is strictly between the two tabs.
    t.advance(125);
    const float halfway = indicator()->origin.x;
    EXPECT_GT(halfway, a.origin.x);
    EXPECT_LT(halfway, c.origin.x);
    press("a");  // retarget: continues from the painted rectangle
    t.advance(16);
    EXPECT_LT(std::abs(indicator()->origin.x - halfway), c.origin.x - a.origin.x);
    // Still short of "a" one small step after the press, so the indicator slides back and does not
    // snap to its new target.
    EXPECT_GT(indicator()->origin.x, a.origin.x);
    // Another 400 in all, after which the indicator has to match the tab exactly.
    for (int i = 0; i < 20; ++i) t.advance(20);
    EXPECT_EQ(*indicator(), a);
}

TEST_F(TabsTest, ReducedMotionSnapsTheIndicator) {
    // Set before the widget is shown, so that the setting already holds when the press comes.
    orvane::set_reduce_motion(true, app);
    show([&] { return Tabs("t", abcd(), "a"); });
    t.draw();
    press("d");
    // Only draws and no clock steps: the indicator has to be at "d" without any time passing.
    t.draw();
    EXPECT_EQ(*indicator(), *t.bounds_of(tab_id("d")));
}

TEST_F(TabsTest, SecondaryShowsAnAccentBorderUntilMeasuredThenALineAtTheListBottom) {
    show([&] { return Tabs("t", abcd(), "b").variant(orvane::TabsVariant::Secondary); });
    t.draw();
    const ui::Bounds list = *t.bounds_of(part("tablist"));
    const ui::Bounds b = *t.bounds_of(tab_id("b"));
    // As wide as the tab but 2 px high, with its lower edge on the bottom edge of the list and not
    // of the tab.
    EXPECT_EQ(*indicator(), (ui::Bounds{{b.origin.x, list.origin.y + list.size.height - 2}, {b.size.width, 2}}));
    EXPECT_TRUE(paints(part("indicator"), colors().accent.color));
}

TEST_F(TabsTest, SeparatorsFadeBesideTheSelectedTab) {
    show([&] {
        std::vector<TabItem> items = abcd();
        // A separator belongs to the tab it stands in front of: this one lies between "a" and "b",
        // the next one between "b" and "c".
        items[1] = std::move(items[1]).separator();
        items[2] = std::move(items[2]).separator();
        return Tabs("t", std::move(items), "b");
    });
    t.draw();
    // Reads the fade from the window's state under the id the widget uses for it. The ids must
    // agree, or the factory would supply a fresh SeparatorMotion and the test would read that.
    const auto opacity = [&](std::string_view key) {
        return t.window()
            .keyed_state<orvane::SeparatorMotion>(scoped(part("separator"), ui::SharedString(key)), [] {
                return orvane::SeparatorMotion{};
            })
            .read(app)
            .opacity;
    };
    EXPECT_FLOAT_EQ(*opacity("b"), 0);  // in the selected tab
    EXPECT_FLOAT_EQ(*opacity("c"), 0);  // after the selected tab
    // A separator is hidden when the tab on either side of it is selected. With "a" selected, the
    // one before "b" stays hidden, while the one before "c" is free to appear.
    press("a");
    // In the middle of the fade, so the opacity is between 0 and 1; 100 later it is complete.
    t.advance(75);
    EXPECT_FLOAT_EQ(*opacity("b"), 0);  // the tab before it is now selected
    EXPECT_GT(*opacity("c"), 0);
    EXPECT_LT(*opacity("c"), 1);
    t.advance(100);
    EXPECT_FLOAT_EQ(*opacity("c"), 1);
}

TEST_F(TabsTest, ArrowsWrapOverEnabledTabsAndUpDownPropagateInARow) {
    show([&] { return Tabs("t", abcd(true), "a").on_selection_change(record()); });
    tab_to("A");
    // Left from the first tab wraps to the last enabled one.
    t.press("left");
    EXPECT_TRUE(focused("D"));
    t.press("right");
    EXPECT_TRUE(focused("A"));
    t.press("right");
    t.press("right");  // skips the disabled C
    EXPECT_TRUE(focused("D"));
    // By default the selection follows the focus, so no Enter is needed.
    EXPECT_EQ(selected("d"), true);
    // In a row the up and down keys neither move the focus nor select, so they leave no trace in
    // the reports below.
    t.press("down");
    t.press("up");
    EXPECT_TRUE(focused("D"));
    t.press("home");
    // Left, three times right and Home: five moves, each reported once, with "c" missing because
    // it is disabled.
    EXPECT_EQ(reported, (std::vector<std::string>{"d", "a", "b", "d", "a"}));
}

TEST_F(TabsTest, VerticalListsTakeUpAndDown) {
    show([&] { return Tabs("t", abcd(), "a").orientation(orvane::Orientation::Vertical); });
    tab_to("A");
    t.press("down");
    EXPECT_TRUE(focused("B"));
    t.press("up");
    // The first up returns to "A", the second wraps to the last tab.
    t.press("up");
    EXPECT_TRUE(focused("D"));
}

TEST_F(TabsTest, ManualActivationMovesOnlyTheRingUntilEnter) {
    // Manual activation parts focus from selection: arrows move the ring, and a key press such as
    // Enter selects.
    show([&] { return Tabs("t", abcd(), "a").keyboard_activation(KeyboardActivation::Manual).on_selection_change(record()); });
    tab_to("A");
    t.press("right");
    EXPECT_TRUE(focused("B"));
    EXPECT_EQ(selected("a"), true);
    EXPECT_TRUE(reported.empty());
    t.press("enter");
    EXPECT_EQ(selected("b"), true);
    EXPECT_EQ(reported, (std::vector<std::string>{"b"}));
}

TEST_F(TabsTest, TabGoesIntoThePanelAndShiftTabComesBack) {
    // Takes the window and the app because the button has to be rendered to an element before it
    // can be a tab's content.
    show([&](ui::Window& w, ui::App& a) {
        std::vector<TabItem> items = abcd();
        items[1] = std::move(items[1]).content(orvane::Button("inside").label("Inside").render(w, a));
        return Tabs("t", std::move(items), "b");
    });
    enter_list();
    // One Tab leaves the list, although "c" and "d" come after the selected tab: the list is a
    // single stop, and arrows move within it.
    t.press("tab");
    EXPECT_TRUE(focused("Inside"));
    t.press("shift-tab");
    EXPECT_TRUE(part_focused(ui::ElementId("t")));
}

// The panel holding the focus wears a ring, as every stop does: a keyboard user sees where Tab went.
TEST_F(TabsTest, APanelWithoutFocusablesTakesFocusItselfAndWearsTheRing) {
    // The panels hold only a plain box, so there is nothing inside that could take the focus.
    show([&] { return Tabs("t", abcd(false, true), "a"); });
    enter_list();
    t.press("tab");
    // The panel's own handle, kept under an id apart from the list's.
    const ui::FocusHandle panel = orvane::util::tab_stop_handle(part("panel-focus"), t.window(), app);
    EXPECT_TRUE(panel.is_focused(t.window()));
    EXPECT_TRUE(ring_at_focus());
}

TEST_F(TabsTest, FocusInThePanelMovesToTheRootWhenTheSelectionChanges) {
    // Captured by reference and read on each render; changing it stands for a caller that changes
    // the selection from outside.
    ui::SharedString chosen = "a";
    show([&] { return Tabs("t", abcd(false, true), "a").selected_key(chosen); });
    enter_list();
    t.press("tab");
    // No click and no key is involved, so the widget itself has to notice that the panel holding
    // the focus is being replaced.
    chosen = "b";
    t.redraw();
    const ui::FocusHandle panel = orvane::util::tab_stop_handle(part("panel-focus"), t.window(), app);
    EXPECT_FALSE(panel.contains_focused(t.window()));
    // Focus must not be lost with the old panel, or the keyboard user would have no place to go on
    // from.
    EXPECT_TRUE(t.window().focused().has_value());
}

TEST_F(TabsTest, OverflowShowsOnlyTheNextArrowAndAClickScrollsMostOfTheViewport) {
    show_overflowing_list();
    // Whether the list overflows is known only after a layout, so the arrows are looked for one
    // frame later.
    t.draw();
    ASSERT_TRUE(t.bounds_of(part("scroll-next")));
    EXPECT_FALSE(t.bounds_of(part("scroll-prev")));
    // Placed over the tray's trailing end, centred across it.
    const ui::Bounds arrow = *t.bounds_of(part("scroll-next"));
    const ui::Bounds tray = *t.bounds_of(part("scroller"));
    // The arrow keeps 4 px from the tray's trailing edge.
    EXPECT_FLOAT_EQ(arrow.right(), tray.right() - 4);
    EXPECT_FLOAT_EQ(arrow.center().y, tray.center().y);
    const float before = t.bounds_of(tab_id("t1"))->origin.x;
    t.click(part("scroll-next"));
    t.draw();
    t.draw();
    const float viewport = t.bounds_of(part("scroller"))->size.width;
    // A click moves the list by 80% of the visible width: a 400 px viewport would scroll by 320
    // and keep 80 px of the old content in sight.
    EXPECT_NEAR(t.bounds_of(tab_id("t1"))->origin.x, before - 0.8f * viewport, 0.5f);
    // Now that the list has left its start, there is something to scroll back to.
    EXPECT_TRUE(t.bounds_of(part("scroll-prev")));
}

TEST_F(TabsTest, KeyboardFocusScrollsTheFocusedTabIntoView) {
    show_overflowing_list();
    t.draw();
    tab_to("Section 1");
    // Left from the first tab wraps to the last: the list scrolls to its very end, so neither the
    // next arrow nor the end fade lies over it.
    t.press("left");
    // Two draws, so that the scrolled position and the arrows that depend on it are both up to
    // date.
    t.draw();
    t.draw();
    const ui::Bounds viewport = *t.bounds_of(part("scroller"));
    const ui::Bounds last = *t.bounds_of(tab_id("t12"));
    // The last tab ends at least 4 px before the tray's edge, with half a pixel allowed for
    // rounding.
    EXPECT_LE(last.right(), viewport.right() - 4 + 0.5f);
    EXPECT_FALSE(t.bounds_of(part("scroll-next")));
    EXPECT_FALSE(t.bounds_of(scoped(part("scroller"), "fade-end")));
}

TEST_F(TabsTest, AVerticalPanelLongerThanTheScrollBoxAroundItScrollsToItsEnd) {
    // Vertical tabs filling a 300 px scroll box; the selected panel holds forty 20 px lines.
    show([] {
        auto section = ui::div().flex_col();
        // Each line has its own indexed id, so that the first and the last can be measured below.
        for (std::size_t i = 0; i < 40; ++i)
            section.child(ui::div().id(ui::ElementId("line", i)).h(ui::px(20)).child(ui::Text("A line of the section")));
        std::vector<TabItem> items;
        items.push_back(TabItem("a", "A").content(std::move(section)));
        items.push_back(TabItem("b", "B").content(ui::div().h(ui::px(20))));
        return ui::div().id("box").w(ui::px(500)).h(ui::px(300)).overflow_y_scroll().child(
            Tabs("t", std::move(items), "a").orientation(orvane::Orientation::Vertical));
    });
    const ui::Bounds box = *t.bounds_of(ui::ElementId("box"));
    // Far more than the content is long, so the scroll box has to stop at its own end.
    t.scroll(box.center(), {0, -5000});
    const ui::Bounds last = *t.bounds_of(ui::ElementId("line", 39));
    EXPECT_FLOAT_EQ(last.bottom(), box.bottom());
    // 40 lines of 20 px are 800 px. The distance from first to last shows that the panel kept its
    // full height and was not squeezed into the 300 px box.
    EXPECT_FLOAT_EQ(t.bounds_of(ui::ElementId("line", 0))->top(), last.bottom() - 800);
}

TEST_F(TabsTest, AFocusedTabInTheMiddleClearsTheEdgeFades) {
    show_overflowing_list();
    t.draw();
    tab_to("Section 1");
    // Stops before the twelfth tab, so each tab tested has a neighbour on both sides.
    for (int n = 2; n <= 11; ++n) {
        t.press("right");
        // The focus change first sets the scroll offset; a further frame brings the arrows into
        // line with it.
        t.draw();
        t.draw();
        const ui::Bounds viewport = *t.bounds_of(part("scroller"));
        const ui::Bounds tab = *t.bounds_of(tab_id("t" + std::to_string(n)));
        // An arrow marks an edge with more content behind it. Only there does the tab need to keep
        // 64 px away; at an end of the list it may lie close to the edge.
        if (t.bounds_of(part("scroll-prev"))) {
            EXPECT_GE(tab.origin.x, viewport.origin.x + 64 - 0.5f) << n;
        }
        if (t.bounds_of(part("scroll-next"))) {
            EXPECT_LE(tab.right(), viewport.right() - 64 + 0.5f) << n;
        }
    }
}

TEST_F(TabsTest, AccessibilityNamesTabsByLabelAndThePanelByTheSelectedTab) {
    show([&] {
        std::vector<TabItem> items = abcd(false, true);
        // Tab "a" shows a bare box in place of its label, so its accessible name can come only
        // from the label passed to TabItem.
        items[0] = std::move(items[0]).trigger(ui::div().size(ui::px(16)));
        return Tabs("t", std::move(items), "a").orientation(orvane::Orientation::Vertical);
    });
    ASSERT_TRUE(node(tab_id("a")));
    EXPECT_EQ(node(tab_id("a"))->props.role, ui::Role::Tab);
    EXPECT_EQ(std::string_view(*node(tab_id("a"))->props.name), "A");
    EXPECT_EQ(node(part("tablist"))->props.role, ui::Role::TabList);
    EXPECT_EQ(node(part("tablist"))->props.orientation, ui::AccessOrientation::Vertical);
    EXPECT_EQ(node(part("tabpanel"))->props.role, ui::Role::TabPanel);
    // The panel takes the label of the selected tab as its name, which is why looking up a tab by
    // name is ambiguous once panels have content.
    EXPECT_EQ(std::string_view(*node(part("tabpanel"))->props.name), "A");
}

TEST_F(TabsTest, SizeStepsAndFloors) {
    show([&] {
        return ui::div()
            .flex_col()
            .child(Tabs("sm", abcd(), "a").size(orvane::TabsSize::Sm))
            .child(Tabs("v", abcd(), "a").orientation(orvane::Orientation::Vertical).vertical_tab_min_width(48))
            .child(ui::div().w(ui::px(420)).child(Tabs("full", abcd(), "a").full_width(true)));
    });
    // Bounds of one tab in any of the three lists shown here, which share their keys and differ by
    // id.
    const auto b = [&](std::string_view id, std::string_view key) {
        return *t.bounds_of(scoped(scoped(ui::ElementId(id), "tab"), ui::SharedString(key)));
    };
    EXPECT_EQ(b("sm", "a").size.height, 28);
    EXPECT_GE(b("v", "a").size.width, 48);
    // A given minimum replaces the usual floor: a one-letter label stays under the 80 px that
    // other vertical lists hold to.
    EXPECT_LT(b("v", "a").size.width, 80);
    EXPECT_FLOAT_EQ(b("full", "a").size.width, b("full", "d").size.width);
    // Full width splits the list evenly. Of 420 px, 8 go to the tray's edges, so four tabs get 103
    // px each.
    EXPECT_NEAR(b("full", "a").size.width * 4, 420 - 8, 0.5f);
}

// Labels are whole: a tab is never narrower than its label's longest word, and a label that wraps
// does so between words, inside its pill.
struct TabLabels : orvane_test::ComponentTest {
    // The painted box of the first text that reads `label`.
    std::optional<ui::Bounds> label_box(std::string_view label) {
        // The first match counts, so a test must not let a panel print the same text as the label
        // it measures.
        for (const auto& painted : t.window().painted_texts())
            if (painted.text.view() == label) return painted.bounds;
        return std::nullopt;
    }
    // A label's box lies inside its tab, clear of its top and bottom edges by at least the medium step's
    // inset (its 20 px line in a 32 px tab), and the tab inside the list's visible part.
    void expect_inside(std::string_view tabs, std::string_view key, std::string_view label) {
        // A 20 px line centred in a 32 px tab leaves (32 - 20) / 2 = 6 px above and below.
        constexpr float INSET = 6, SLACK = 0.5f;
        // The same check runs for many labels; the trace tells which one failed.
        SCOPED_TRACE(std::string(tabs) + " " + std::string(label));
        const ui::Bounds tab = *t.bounds_of(tab_of(tabs, key));
        const ui::Bounds viewport = *t.bounds_of(scoped(ui::ElementId(ui::SharedString(tabs)), "scroller"));
        const auto box = label_box(label);
        // Stops before the box is read. A label that was cut or altered would not match and would
        // end here.
        ASSERT_TRUE(box);
        EXPECT_GE(box->left(), tab.left());
        EXPECT_LE(box->right(), tab.right());
        // Measured from the tab's edges, so a label that wraps has to make its tab taller to pass.
        EXPECT_GE(box->top(), tab.top() + INSET - SLACK);
        EXPECT_LE(box->bottom(), tab.bottom() - INSET + SLACK);
        EXPECT_GE(tab.left(), viewport.left());
        EXPECT_LE(tab.right(), viewport.right());
    }
    // The unwrapped width of `text` in a medium tab's label face, drawn beside the tabs under `id`.
    static ui::AnyElement reference(std::string_view id, std::string_view text) {
        // The outer flex row lets the inner box keep the width of its text; placed directly in a
        // column it could be stretched to the column's width.
        return ui::div().flex().child(ui::div()
                                          .id(ui::ElementId(ui::SharedString(id)))
                                          .text_size(14)
                                          .font_weight(ui::FontWeight::medium())
                                          .whitespace_nowrap()
                                          .child(ui::Text(ui::SharedString(text))));
    }
    static TabItem with_panel(std::string_view key, std::string_view label, std::string_view panel) {
        return TabItem(ui::SharedString(key), ui::SharedString(label)).content(ui::div().child(ui::Text(ui::SharedString(panel))));
    }
};

TEST_F(TabLabels, AVerticalListBesideAWidePanelKeepsItsWidth) {
    show([&] {
        std::vector<TabItem> items;
        // The run of 40 letters cannot be broken, so the panel demands a large width and competes
        // with the list for the 600 px.
        items.push_back(with_panel("account", "Account", std::string(40, 'w') + " and more words to fill a wide panel"));
        items.push_back(with_panel("s1", "Section 1", "One"));
        // A one-letter label, so its tab shows the floor and not the width of its own text.
        items.push_back(with_panel("x", "X", "Ex"));
        return ui::div()
            .flex_col()
            .w(ui::px(600))
            .child(Tabs("v", std::move(items), "account").orientation(orvane::Orientation::Vertical))
            .child(reference("section", "Section 1"));
    });
    t.draw();
    // "Section 1" drawn on its own without wrapping: the width the list must at least give it.
    const float natural = t.bounds_of(ui::ElementId("section"))->size.width;
    const std::pair<std::string_view, std::string_view> tabs[] = {{"account", "Account"}, {"s1", "Section 1"}, {"x", "X"}};
    for (const auto& [key, label] : tabs) {
        expect_inside("v", key, label);
        const ui::Bounds tab = *t.bounds_of(tab_of("v", key));
        EXPECT_GE(tab.size.width, 80) << key;
        // The tabs in a column are equally held to the width of that label plus 32 px, 16 on each
        // side, and this includes the tab that only reads "X".
        EXPECT_GE(tab.size.width, natural + 32) << key;  // every label on one line
        // One line is 20 px high, so a greater height would mean that the label had wrapped.
        EXPECT_EQ(label_box(label)->size.height, 20) << key;
    }
}

TEST_F(TabLabels, WrappedLabelsBreakBetweenWordsInsideTheirPills) {
    show([&] {
        // Three equal shares of 320 px would be about 104 px each, too little for the longer
        // labels on one line.
        std::vector<TabItem> shares;
        shares.push_back(with_panel("p", "Profile and account security", "P"));
        shares.push_back(with_panel("n", "Notification preferences", "N"));
        shares.push_back(with_panel("b", "Billing", "B"));
        std::vector<TabItem> column;
        // Long enough to wrap even in a vertical list, beside a panel that also needs room.
        column.push_back(with_panel("p", "Profile and account security and recovery settings", "Security settings."));
        column.push_back(with_panel("b", "Billing and invoices", "Billing settings."));
        return ui::div()
            .flex_col()
            .gap(ui::px(20))
            .child(ui::div().w(ui::px(320)).child(Tabs("h", std::move(shares), "p").full_width(true)))
            .child(ui::div().w(ui::px(320)).h(ui::px(180)).child(Tabs("v", std::move(column), "p").orientation(orvane::Orientation::Vertical)))
            .child(reference("word", "Notification"));
    });
    t.draw();
    expect_inside("h", "p", "Profile and account security");
    expect_inside("h", "n", "Notification preferences");
    expect_inside("h", "b", "Billing");
    // The tab may not shrink below its longest word, "Notification", plus the 32 px of padding. A
    // strictly equal share could be narrower than that.
    EXPECT_GE(t.bounds_of(tab_of("h", "n"))->size.width, t.bounds_of(ui::ElementId("word"))->size.width + 32);
    expect_inside("v", "p", "Profile and account security and recovery settings");
    expect_inside("v", "b", "Billing and invoices");
    EXPECT_GT(label_box("Profile and account security and recovery settings")->size.height, 20);  // it wraps
    // The wrapped tab grows downwards and pushes the next one along; the two must not overlap.
    EXPECT_LE(t.bounds_of(tab_of("v", "p"))->bottom(), t.bounds_of(tab_of("v", "b"))->top());
}

}  // namespace
namespace {

// A bare fixture without extra tab stops, so that only the tab list can ask for frames.
struct TabsIdle : orvane_test::ComponentTest {};

// A move of the whole list (a page scrolled) asks for no frame after the one it draws; a drawn
// indicator the selected tab no longer fits asks for one.
TEST_F(TabsIdle, OnlyAnIndicatorLeftBehindAsksForAnotherFrame) {
    // Read by `content` on each render; the steps below change one at a time and then redraw.
    float top = 0, width = 60;
    // Counts the frames drawn while `step` runs. A redraw costs one, so anything above 1 was asked
    // for by the widget.
    const auto frames_of = [&](auto&& step) {
        const auto before = t.window().frame_count();
        step();
        return t.window().frame_count() - before;
    };
    const auto content = [&] {
        std::vector<TabItem> items = abcd();
        items[0] = std::move(items[0]).width(width);
        return ui::div().mt(ui::px(top)).child(Tabs("t", std::move(items), "a"));
    };
    show(content);
    // show() has drawn the measuring frame, so this redraw is the one in which the indicator first
    // appears, and it needs no further frame.
    EXPECT_EQ(frames_of([&] { t.redraw(); }), 1u) << "the indicator drawn";
    ASSERT_TRUE(t.bounds_of(part("indicator")));
    top = 30;
    // The indicator is placed relative to the list, so moving the list by 30 px carries it along
    // and nothing has to be corrected.
    EXPECT_EQ(frames_of([&] { t.redraw(); }), 1u) << "the list moved whole";
    EXPECT_EQ(*t.bounds_of(part("indicator")), *t.bounds_of(tab_id("a")));
    width = 90;
    // The tab goes from 60 to 90 px while the indicator was still drawn for 60. That difference
    // shows only after layout, so another frame has to follow.
    EXPECT_GE(frames_of([&] { t.redraw(); }), 2u) << "the selected tab grew within the list";
    t.advance(1000);  // the indicator slides after it
    EXPECT_EQ(*t.bounds_of(part("indicator")), *t.bounds_of(tab_id("a")));
}

TEST_F(TabsIdle, ASettledListAsksForNoFrame) {
    show([&] {
        std::vector<TabItem> items = abcd();
        // A separator brings its own fade, which must come to rest as well.
        items[2] = std::move(items[2]).separator();
        return Tabs("t", std::move(items), "a");
    });
    t.draw();
    ASSERT_TRUE(t.bounds_of(part("indicator")));
    // Looks after each of several draws, because a widget that asks again in each frame would keep
    // the window busy for good.
    for (int i = 0; i < 3; ++i) {
        t.draw();
        EXPECT_FALSE(t.window().needs_frame());
    }
}

}  // namespace
