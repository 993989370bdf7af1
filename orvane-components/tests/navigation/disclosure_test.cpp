/*
 * Drives disclosures and groups of them through a test window: a test shows one, clicks a trigger
 * by its element id, lets the clock run and checks layout, reports and colour. Whether a panel is
 * open is read from layout and not from the widget's state, so a panel that is closing still
 * counts as open until its motion ends. Tests that expect a panel to be gone therefore call
 * settle() first. The group tests build on the same fixture and address each item by its bare key.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/disclosure.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Disclosure;
using orvane::DisclosureGroup;
using orvane::DisclosureRenderState;
using orvane::KeySet;
using orvane::element_id::scoped;

struct DisclosureTest : orvane_test::ComponentTest {
    static ui::ElementId trigger(const ui::ElementId& id) { return scoped(id, "trigger"); }
    static ui::ElementId panel(const ui::ElementId& id) { return scoped(id, "panel"); }
    // True while the panel has bounds in the last layout, which includes the time it spends
    // closing.
    bool open(const ui::ElementId& id) { return t.bounds_of(panel(id)).has_value(); }
    // Moves the clock by 400 in four steps, enough for a closing panel to leave the layout.
    void settle() {
        for (int i = 0; i < 4; ++i) t.advance(100);
    }
};

TEST_F(DisclosureTest, UncontrolledFlipsItsSlotThenReports) {
    std::vector<bool> reported;
    show([&](ui::Window&, ui::App&) {
        // No is_expanded here, so the widget keeps the state itself and the callback only hears of
        // it.
        return Disclosure("d", "Details").child(ui::Text("Body")).on_expanded_change([&](const bool& next, ui::Window&, ui::App&) {
            reported.push_back(next);
        });
    });
    EXPECT_FALSE(open("d"));
    t.click(trigger("d"));
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(open("d"));
    // The node that carries the title as its name is the group around trigger and panel, not the
    // trigger.
    EXPECT_EQ(node_named("Details")->props.role, ui::Role::Group);
    t.click(trigger("d"));
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_TRUE(open("d"));  // closing: the body stays for its motion
    settle();
    EXPECT_FALSE(open("d"));
}

TEST_F(DisclosureTest, ControlledReportsTheSameProposalUntilTheCallerChanges) {
    std::vector<bool> reported;
    show([&] {
        // The state is pinned to true and the callback does not change it, so each press proposes
        // the opposite of true: false, then false again.
        return Disclosure("d", "Details").is_expanded(true).on_expanded_change(
            [&](const bool& next, ui::Window&, ui::App&) { reported.push_back(next); });
    });
    t.click(trigger("d"));
    t.click(trigger("d"));
    EXPECT_EQ(reported, (std::vector<bool>{false, false}));
    EXPECT_TRUE(open("d"));
}

TEST_F(DisclosureTest, ControlledWithoutACallbackIgnoresPresses) {
    show([] { return Disclosure("d", "Details").is_expanded(false); });
    t.click(trigger("d"));
    settle();
    EXPECT_FALSE(open("d"));
}

TEST_F(DisclosureTest, ContentSeesTheStateAndReplacesChildren) {
    // Gathers the state handed to each build of the content; the checks read only the last one, so
    // extra renders do no harm.
    std::vector<DisclosureRenderState> seen;
    show([&] {
        return Disclosure("d", "Details")
            .default_expanded(true)
            .is_disabled(true)
            .child(ui::Text("static"))
            .content([&](const DisclosureRenderState& s) {
                seen.push_back(s);
                return ui::AnyElement(ui::Text("built"));
            });
    });
    EXPECT_EQ(seen.back(), (DisclosureRenderState{true, true}));
    EXPECT_TRUE(t.shows_text("built"));
    EXPECT_FALSE(t.shows_text("static"));
    t.click(trigger("d"));  // a disabled trigger takes no press
    EXPECT_EQ(seen.back(), (DisclosureRenderState{true, true}));
}

// A disabled disclosure dims its open panel as it dims its title: a body drawn at full strength under a
// dimmed title reads as enabled.
TEST_F(DisclosureTest, ADisabledDisclosureDimsItsPanelAsItsTitle) {
    // Alpha 1, so that the alpha read back is exactly the product of the opacities above the
    // probe.
    const ui::Hsla fill = ui::hsla(0.3f, 0.5f, 0.5f, 1);
    // The enabled pass is the control: it shows that nothing but the disabled state takes the
    // alpha below 1.
    for (const bool disabled : {false, true}) {
        SCOPED_TRACE(disabled);
        show([&] {
            return Disclosure("d", "Details")
                .default_expanded(true)
                .is_disabled(disabled)
                .child(ui::div().id("probe").w(ui::px(40)).h(ui::px(10)).bg(fill));
        });
        settle();
        const float dimmed = orvane::ActiveTheme::layout(app).disabled_opacity;
        // A fill carries every opacity above it in its colour.
        EXPECT_FLOAT_EQ(fill_of(ui::ElementId("probe")).value_or(ui::Hsla{}).a, disabled ? dimmed : 1.0f);
    }
}

struct GroupTest : DisclosureTest {
    // One entry for each report, holding the whole proposed set and not just the key that was
    // pressed.
    std::vector<KeySet> reported;
    // The callback keeps a pointer to the fixture, so it must not be called after the test has
    // ended.
    orvane::ExpandedSetChange record() {
        return [this](const KeySet& set, ui::Window&, ui::App&) { reported.push_back(set); };
    }
    // Items "a", "b", "c".
    static DisclosureGroup abc(std::string_view id) {
        return DisclosureGroup(ui::ElementId(ui::SharedString(id))).item("a", "A", ui::Text("a body")).item("b", "B", ui::Text("b body")).item("c", "C", ui::Text("c body"));
    }
};

TEST_F(GroupTest, SingleModeOpensOneAtATime) {
    // Without allows_multiple_expanded the group is in single mode.
    show([&] { return abc("g").default_expanded_keys({"a"}).on_expanded_change(record()); });
    EXPECT_TRUE(open("a"));
    t.click(trigger("b"));
    // Opening "b" replaces "a" in a single report; there is no separate report of "a" closing.
    EXPECT_EQ(reported, std::vector<KeySet>{{"b"}});
    settle();
    EXPECT_FALSE(open("a"));
    EXPECT_TRUE(open("b"));
    t.click(trigger("b"));
    // Pressing the open item closes it, so single mode allows an empty set.
    EXPECT_EQ(reported.back(), KeySet{});
}

TEST_F(GroupTest, MultipleModeAddsAndRemoves) {
    show([&] { return abc("g").allows_multiple_expanded(true).default_expanded_keys({"a"}); });
    t.click(trigger("b"));
    EXPECT_TRUE(open("a"));
    EXPECT_TRUE(open("b"));
    // Removal takes out the pressed key alone: from {a, b} the set goes to {b}.
    t.click(trigger("a"));
    settle();
    EXPECT_FALSE(open("a"));
    EXPECT_TRUE(open("b"));
}

TEST_F(GroupTest, SeveralSeededKeysNarrowOnceToTheFirstItemAfterTheRender) {
    // Single mode keeps one key, picked by item order and not by seed order: among a, b, c the
    // first seeded item is "b", and "zz" names no item.
    show([&] { return abc("g").default_expanded_keys({"c", "b", "zz"}).on_expanded_change(record()); });
    EXPECT_TRUE(open("b"));
    EXPECT_FALSE(open("c"));
    EXPECT_EQ(reported, std::vector<KeySet>{{"b"}});
    t.redraw();
    t.redraw();
    EXPECT_EQ(reported.size(), 1u);  // once, not every frame

    // A different group id, seeded only with keys that name no item, so nothing opens.
    show([&] { return abc("g2").default_expanded_keys({"x", "y"}); });
    EXPECT_FALSE(open("a"));
}

TEST_F(GroupTest, ControlledShowsEveryPassedKeyAndProposesFromWhatItShows) {
    // Two keys in a single-mode group: a controlled set is shown as passed and is not narrowed.
    const KeySet passed{"a", "b"};
    show([&] { return abc("g").expanded_keys(passed).on_expanded_change(record()); });
    EXPECT_TRUE(open("a"));
    EXPECT_TRUE(open("b"));
    t.click(trigger("c"));
    t.click(trigger("c"));
    // The proposal is {c} and not {a, b, c}, because single mode replaces the shown set. As
    // `passed` stays the same, the second press proposes the same again.
    EXPECT_EQ(reported, (std::vector<KeySet>{{"c"}, {"c"}}));
    EXPECT_FALSE(open("c"));
}

TEST_F(GroupTest, DisabledKeepsOpenItemsOpenAndTakesNoPress) {
    show([&] { return abc("g").default_expanded_keys({"a"}).is_disabled(true).on_expanded_change(record()); });
    t.click(trigger("a"));
    t.click(trigger("b"));
    EXPECT_TRUE(reported.empty());
    EXPECT_TRUE(open("a"));
}

TEST_F(GroupTest, GroupsWithTheSameKeysKeepTheirItemsApart) {
    // Both groups use the key "returns" but only the first seeds it. If they shared state, the
    // body "2" would show as well.
    show([&] {
        return ui::div()
            .flex_col()
            .child(DisclosureGroup("one").item("returns", "Returns one", ui::Text("1")).default_expanded_keys({"returns"}))
            .child(DisclosureGroup("two").item("returns", "Returns two", ui::Text("2")));
    });
    settle();
    EXPECT_TRUE(t.shows_text("1"));
    EXPECT_FALSE(t.shows_text("2"));
}

}  // namespace
