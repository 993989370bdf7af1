/*
 * Opens and closes accordion items by mouse and keyboard and reads the result from accessibility
 * nodes, panel bounds and painted fills. The first test checks the rule for the next expanded set
 * as a pure function; the rest show a whole accordion. An uncontrolled accordion keeps its own set
 * under its id, whereas a controlled one shows only the keys it is given. Panels change height
 * over time, so a test that measures them must advance the clock first, and one that changes
 * captured state must redraw.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/accordion.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"

#include "harness.hpp"

namespace {

using orvane::Accordion;
using orvane::AccordionItem;
using orvane::AccordionItemState;
using orvane::KeySet;
using orvane::element_id::scoped;

// Three items "a", "b", "c", each with a 40 px body.
std::vector<AccordionItem> abc() {
    std::vector<AccordionItem> items;
    for (std::string_view key : {"a", "b", "c"})
        items.push_back(AccordionItem(ui::SharedString(key), ui::SharedString("Item " + std::string(key)))
                            .content(ui::div().h(ui::px(40))));
    return items;
}

TEST(NextExpanded, TogglesByMode) {
    // Each case gives the current set, the pressed key, the mode and the set expected after the
    // press.
    struct Case {
        KeySet current;
        std::string_view key;
        bool multiple;
        KeySet next;
    } cases[] = {
        {{"a"}, "b", true, {"a", "b"}},
        {{"a"}, "b", false, {"b"}},       // single mode drops every other key
        {{"a", "b"}, "a", true, {"b"}},
        {{"a"}, "a", false, {}},          // pressing the open item closes it
        {{"a", "zz"}, "b", false, {"b"}},  // unknown keys go too
    };
    for (const Case& c : cases) EXPECT_EQ(orvane::next_expanded(c.current, ui::SharedString(c.key), c.multiple), c.next) << c.key;
}

struct AccordionTest : orvane_test::ComponentTest {
    AccordionTest() : ComponentTest({.window = {800, 600}, .tab_stops = orvane_test::TabStops::Around}) {}

    // Ids nest: the row is scoped under "acc" and the panel under its row. The accordion shown
    // must therefore have the id "acc".
    static ui::ElementId row(std::string_view key) { return scoped(ui::ElementId("acc"), ui::SharedString(key)); }
    static ui::ElementId panel(std::string_view key) { return scoped(row(key), "panel"); }
    // Empty when the row has no node or its node carries no expanded state. Neither equals false,
    // so a missing row cannot pass for a closed one.
    std::optional<bool> expanded(std::string_view key) {
        const ui::AccessNode* n = node(row(key));
        return n ? n->props.expanded : std::nullopt;
    }
    // Runs the clock past every motion.
    void settle() {
        // Five steps of 100 move the clock on by 500, while a panel is only halfway at 100.
        for (int i = 0; i < 5; ++i) t.advance(100);
    }
};

TEST_F(AccordionTest, UncontrolledSingleModeOpensOneAndReportsKeySetThenItemState) {
    std::vector<std::string> events;
    show([&] {
        std::vector<AccordionItem> items = abc();
        for (AccordionItem& item : items) {
            // The key is copied into the handler, because item refers to an element of a local
            // vector that is moved away before any click happens.
            item = std::move(item).on_expanded_change([&, key = item.key](const bool& open, ui::Window&, ui::App&) {
                events.push_back(std::string(key) + (open ? " opens" : " closes"));
            });
        }
        return Accordion(std::move(items))
            .id("acc")
            .default_expanded("a")
            .on_toggle([&](const ui::SharedString& key, ui::Window&, ui::App&) { events.push_back("toggle " + std::string(key)); })
            .on_expanded_change([&](const KeySet& set, ui::Window&, ui::App&) {
                events.push_back("set of " + std::to_string(set.size()) + (set.contains("b") ? " with b" : ""));
            });
    });
    EXPECT_EQ(expanded("a"), true);
    t.click(row("b"));
    // The pressed key is reported first, then the new set, then the item itself. Item a closes as
    // a side effect and gets no event of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"toggle b", "set of 1 with b", "b opens"}));  // a is not told
    EXPECT_EQ(expanded("a"), false);
    EXPECT_EQ(expanded("b"), true);
    t.click(row("b"));
    // Pressing the open item again closes it, so single mode may end with nothing open.
    EXPECT_EQ(expanded("b"), false);
}

// An accordion that hugs its content keeps the trigger gap between the title and the 16 px chevron.
TEST_F(AccordionTest, AShrinkWrappedTriggerKeepsTheGapBeforeItsIndicator) {
    show([] { return ui::div().flex().flex_row().items_start().child(Accordion(abc()).id("acc")); });
    std::optional<ui::Bounds> title;
    // The title has no id to look up, so its bounds are found by its painted text.
    for (const ui::Window::PaintedText& p : t.window().painted_texts())
        if (p.text.view() == "Item a") title = p.bounds;
    ASSERT_TRUE(title);
    const ui::Bounds trigger = *t.bounds_of(row("a"));
    // The trigger must fit the title, padding on both sides, the gap and the 16 px chevron. Half a
    // pixel is allowed for rounding.
    EXPECT_GE(trigger.size.width,
              title->size.width + 2 * orvane::accordion::PADDING + orvane::accordion::TRIGGER_GAP + 16 - 0.5f);
}

TEST_F(AccordionTest, MultipleModeKeepsOthersOpen) {
    // Keys already open by default stay open when another one is pressed, and each press changes
    // its own key alone.
    show([] { return Accordion(abc()).id("acc").allows_multiple_expanded(true).default_expanded_keys({"a"}); });
    t.click(row("b"));
    EXPECT_EQ(expanded("a"), true);
    EXPECT_EQ(expanded("b"), true);
    t.click(row("a"));
    EXPECT_EQ(expanded("a"), false);
    EXPECT_EQ(expanded("b"), true);
}

TEST_F(AccordionTest, ControlledShowsOnlyWhatTheCallerPasses) {
    KeySet open{"a"};
    std::vector<std::string> toggled;
    show([&] {
        // open is captured by reference, so the insert below reaches the accordion at the next
        // redraw.
        return Accordion(abc()).id("acc").expanded_keys(open).on_toggle(
            [&](const ui::SharedString& key, ui::Window&, ui::App&) { toggled.emplace_back(key); });
    });
    t.click(row("b"));
    EXPECT_EQ(toggled, std::vector<std::string>{"b"});
    // The click is reported but changes nothing on screen, since the set passed in still holds
    // only a.
    EXPECT_EQ(expanded("b"), false);  // until the caller passes it
    open.insert("b");
    t.redraw();
    EXPECT_EQ(expanded("a"), true);
    EXPECT_EQ(expanded("b"), true);
}

// With a fixed set and nobody listening, a press can neither close a nor open b.
TEST_F(AccordionTest, ControlledWithoutCallbacksIsInert) {
    show([] { return Accordion(abc()).id("acc").expanded_keys({"a"}); });
    t.click(row("a"));
    t.click(row("b"));
    EXPECT_EQ(expanded("a"), true);
    EXPECT_EQ(expanded("b"), false);
}

TEST_F(AccordionTest, DisabledItemsStayAsTheyAreDimmedAndOutOfTheTabOrder) {
    std::vector<AccordionItemState> seen;
    show([&] {
        // Cleared on every build, so the list holds one entry per item from the latest frame and
        // does not grow across frames.
        seen.clear();
        std::vector<AccordionItem> items = abc();
        for (AccordionItem& item : items) {
            item = std::move(item).indicator([&](const AccordionItemState& s, ui::Window&, ui::App&) {
                seen.push_back(s);
                return ui::AnyElement(ui::div());
            });
        }
        return Accordion(std::move(items)).id("acc").default_expanded("b").disabled_keys({"b"});
    });
    // One state per item in order: b is both expanded and disabled, its neighbours are neither.
    EXPECT_EQ(seen, (std::vector<AccordionItemState>{{false, false}, {true, true}, {false, false}}));
    t.click(row("b"));
    EXPECT_EQ(expanded("b"), true);
    // The click on the disabled row leaves its panel laid out as well as its state unchanged.
    EXPECT_TRUE(t.bounds_of(panel("b")));

    tab_to("Item a");
    t.press("tab");
    EXPECT_TRUE(focused("Item c"));  // b is skipped
    t.press("enter");
    EXPECT_EQ(expanded("c"), true);
    EXPECT_EQ(expanded("b"), false);  // single mode closes every other item, a disabled one included
    // Space toggles the focused row just as Enter does, here closing c again.
    t.press("space");
    EXPECT_EQ(expanded("c"), false);
}

TEST_F(AccordionTest, InstanceIdsSeparateOrShareTheExpandedSet) {
    show([] {
        // The first two have the same items and no id, so they fall back to the same derived id
        // and to one stored set. Only the first passes a default, yet it shows in both.
        return ui::div()
            .flex_col()
            .child(Accordion(abc()).default_expanded("a"))
            .child(Accordion(abc()))
            .child(Accordion(abc()).id("acc"));
    });
    // The id-less twins share "a-b-c": both show a open; the third keeps its own empty set.
    int open_rows = 0;
    // Rows are counted by name across the whole tree, because the two accordions without an id
    // cannot be told apart by id.
    for (const ui::AccessNode& n : t.accessibility_tree().nodes())
        if (n.props.name && std::string_view(*n.props.name) == "Item a" && n.props.expanded == true) ++open_rows;
    EXPECT_EQ(open_rows, 2);
    EXPECT_EQ(expanded("a"), false);
}

TEST_F(AccordionTest, RulesPartItemsUnlessHidden) {
    // Counts fills exactly 1 px high in the separator colour. It reads the latest frame, so it
    // must be called after show.
    const auto rules = [&] {
        int n = 0;
        for (const ui::Quad& q : fills())
            if (q.bounds.size.height == 1 && q.background.color == colors().separator) ++n;
        return n;
    };
    show([] { return Accordion(abc()).id("acc"); });
    // Three items have two gaps between them, and no rule follows the last.
    EXPECT_EQ(rules(), 2);
    show([] { return Accordion(abc()).id("acc").hide_separator(true); });
    EXPECT_EQ(rules(), 0);
}

TEST_F(AccordionTest, APanelOpensAndClosesOnTheCollapsibleCurve) {
    show([] { return Accordion(abc()).id("acc"); });
    t.click(row("a"));
    t.advance(100);
    const float mid = t.bounds_of(panel("a"))->size.height;
    settle();
    const float full = t.bounds_of(panel("a"))->size.height;
    EXPECT_FLOAT_EQ(full, 40 + 16);  // the body and its bottom padding
    // At 100 the curve is fed 0.5. A quadratic ease-out gives 1 - 0.5 * 0.5 = 0.75 there, so the
    // panel stands at about 42 of its 56 px.
    EXPECT_NEAR(mid, full * orvane::anim::at(orvane::Curve::OutQuad, 0.5f), 0.01);

    t.click(row("a"));
    t.advance(100);
    // The panel must stay laid out while it shrinks and go only after the motion ends; dropping it
    // on the click would cut the animation off.
    EXPECT_TRUE(t.bounds_of(panel("a")));  // still closing
    settle();
    EXPECT_FALSE(t.bounds_of(panel("a")));
}

TEST_F(AccordionTest, UnderReducedMotionThePanelSnapsAndAsksForNoFrames) {
    // Set before the first click, so that no motion has begun when the panel opens.
    orvane::set_reduce_motion(true, app);
    show([] { return Accordion(abc()).id("acc"); });
    t.click(row("a"));
    t.redraw();  // the measuring frame
    EXPECT_FLOAT_EQ(t.bounds_of(panel("a"))->size.height, 56);
    const auto frames = t.window().frame_count();
    t.advance(100);
    // Advancing the clock must not draw another frame. An equal count shows that no animation is
    // still asking for them.
    EXPECT_EQ(t.window().frame_count(), frames);
    t.click(row("a"));
    t.redraw();
    EXPECT_FALSE(t.bounds_of(panel("a")));
}

TEST_F(AccordionTest, SurfaceCardsRoundTheirCorners) {
    show([] { return Accordion(abc()).id("acc").variant(orvane::AccordionVariant::Surface).radius(8); });
    const auto q = fill_quad(row("a"));
    ASSERT_TRUE(q);  // the resting wash is the surface colour
    EXPECT_EQ(q->corner_radii.top_left, 8);
    // The radius belongs to the card as a whole: the first row rounds its top, the last row its
    // bottom, and edges where rows meet stay square.
    EXPECT_EQ(q->corner_radii.bottom_left, 0);
    const auto last = fill_quad(row("c"));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->corner_radii.bottom_right, 8);
}

}  // namespace
