/*
 * Checks toggle buttons alone and in groups: who owns the selection, what is reported, how keys
 * move the focus and how the segments are laid out and painted. A test shows a tree, sends clicks
 * or keys through `t`, then compares access nodes, bounds, scene primitives or the fixture's
 * `log`. Uncontrolled toggles change by themselves after an input, while controlled ones change
 * when the caller renders a new value, so the tests read both the report and the shown state.
 * Tests that loop over cases reuse one window, so leftover log entries, hover, presses and focus
 * have to be dealt with between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/button_group.hpp"
#include "orvane/components/toggle_button.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::SelectionMode;
using orvane::ToggleButton;
using orvane::ToggleButtonGroup;
using Keys = std::vector<ui::SharedString>;

// Asks the harness for tab stops around the shown content. The focus tests depend on them:
// "Before" and "After" are where the focus goes when it leaves a toggle or a group.
struct Toggles : orvane_test::ComponentTest {
    Toggles() : ComponentTest({.tab_stops = orvane_test::TabStops::Around}) {}
    std::vector<std::string> log;
    // Writes a whole selection as one log entry, with the keys in the order they were reported and
    // a comma after each. The keys b and a give "[b,a,]", and an empty selection gives "[]", so an
    // emptied selection still leaves a trace.
    orvane::OnSelectionChange record() {
        return [this](const Keys& keys, ui::Window&, ui::App&) {
            std::string s = "[";
            for (const auto& k : keys) s += std::string(std::string_view(k)) + ",";
            log.push_back(s + "]");
        };
    }
};

TEST_F(Toggles, AnUncontrolledToggleFlipsAndReportsBeforeItsPressHandler) {
    show([this] {
        return ToggleButton("bold")
            .label("Bold")
            .default_selected(true)
            .on_change([this](bool v, ui::Window&, ui::App&) { log.push_back(v ? "change:true" : "change:false"); })
            .on_press([this](const ui::ClickEvent&, ui::Window&, ui::App&) { log.push_back("press"); });
    });
    EXPECT_EQ(node_named("Bold")->props.pressed, true);
    t.click("bold");
    // The toggle starts selected, so the click reports the new value, false, and the press handler
    // runs after that.
    EXPECT_EQ(log, (std::vector<std::string>{"change:false", "press"}));
    EXPECT_EQ(node_named("Bold")->props.pressed, false);
}

// The closure returns the same is_selected values at each render, so a click can't change what is
// shown. "c" reports the value it would take, true, yet stays unpressed; "d" has no handler and
// adds nothing to the log.
TEST_F(Toggles, AControlledToggleOnlyReportsAndWithoutHandlersDoesNothing) {
    show([this] {
        return ui::div()
            .child(ToggleButton("c").label("C").is_selected(false).on_change(
                [this](bool v, ui::Window&, ui::App&) { log.push_back(v ? "true" : "false"); }))
            .child(ToggleButton("d").label("D").is_selected(true));
    });
    t.click("c");
    t.click("d");
    EXPECT_EQ(log, (std::vector<std::string>{"true"}));
    EXPECT_EQ(node_named("C")->props.pressed, false);
    EXPECT_EQ(node_named("D")->props.pressed, true);
}

TEST_F(Toggles, IconOnlyTogglesAreSquareAndDisabledOnesAreInert) {
    struct Case {
        orvane::Size size;
        float side;
    };
    for (const Case& k : {Case{orvane::Size::Sm, 32}, Case{orvane::Size::Lg, 40}}) {
        // There is no visible label here, so the name comes from aria_label, and width and height
        // must both equal the side for the size.
        show([k] { return ToggleButton("i").aria_label("Icon").is_icon_only(true).size(k.size); });
        EXPECT_EQ(t.bounds_of("i")->size, (ui::Size{k.side, k.side}));
    }
    show([this] {
        return ToggleButton("off").label("Off").is_disabled(true).on_change(
            [this](bool, ui::Window&, ui::App&) { log.push_back("change"); });
    });
    t.click("off");
    EXPECT_TRUE(log.empty());
    tab_to("After");  // the disabled toggle is no tab stop: Before, then After
}

TEST_F(Toggles, SelectionFollowsTheModeRules) {
    struct Case {
        SelectionMode mode;
        bool disallow_empty;
        Keys initial;
        std::vector<const char*> presses;
        std::vector<std::string> reported;
    };
    // Each press gives one report, even when the rules leave the selection as it was. In the first
    // row a selects a, b replaces it, and b again empties the selection. With disallow_empty,
    // pressing the last selected member reports "[a,]" again. Multiple mode appends in press
    // order, so b, a, b reports b, then b and a, then a alone. None mode ignores the press on b
    // and reports the initial a.
    for (const Case& k : {
             Case{SelectionMode::Single, false, {}, {"a", "b", "b"}, {"[a,]", "[b,]", "[]"}},
             Case{SelectionMode::Single, true, {"a"}, {"a"}, {"[a,]"}},
             Case{SelectionMode::Multiple, false, {}, {"b", "a", "b"}, {"[b,]", "[b,a,]", "[a,]"}},
             Case{SelectionMode::Multiple, true, {"a"}, {"a"}, {"[a,]"}},
             Case{SelectionMode::None, false, {"a"}, {"b"}, {"[a,]"}},
         }) {
        log.clear();
        // The mode name plus 1 or 0 for the flag gives each row its own group id, so that a row
        // starts from its own default_selected_keys and not from a selection held under an earlier
        // row's id.
        const std::string group = std::string("g") + std::string(k.mode.name()) + (k.disallow_empty ? "1" : "0");
        show([this, k, group] {
            return ToggleButtonGroup(ui::ElementId(group))
                .selection_mode(k.mode)
                .disallow_empty_selection(k.disallow_empty)
                .default_selected_keys(k.initial)
                .on_change(record())
                .child_toggle(ToggleButton("a").label("A"))
                .child_toggle(ToggleButton("b").label("B"));
        });
        for (const char* id : k.presses) t.click(ui::ElementId(std::string_view(id)));
        EXPECT_EQ(log, k.reported) << k.mode.name();
    }
}

// The group is disabled and small, while "grp-x" asks to be enabled and large, so each member
// shows which setting wins. Its key "x" differs from its element id: selected_keys matches the
// key, while bounds and clicks use the id.
TEST_F(Toggles, GroupMembersReportRadioRolesOnlyInSingleModeAndMembersKeepTheirOwnChoices) {
    for (SelectionMode mode : {SelectionMode::Single, SelectionMode::Multiple}) {
        show([this, mode] {
            return ToggleButtonGroup("g")
                .selection_mode(mode)
                .is_disabled(true)
                .size(orvane::Size::Sm)
                .selected_keys({"x"})
                .child_toggle(ToggleButton("grp-x").key("x").label("X").is_disabled(false).size(orvane::Size::Lg).on_change(
                    [this](bool, ui::Window&, ui::App&) { log.push_back("own change"); }))
                .child_toggle(ToggleButton("y").label("Y"));
        });
        const auto* x = node_named("X");
        ASSERT_NE(x, nullptr);
        // A single choice is exposed as radios, with the state in `checked` and `pressed` left
        // unset. Multiple choice is exposed as plain buttons with `pressed`, inside a toolbar.
        if (mode == SelectionMode::Single) {
            EXPECT_EQ(x->props.role, ui::Role::RadioButton);
            EXPECT_EQ(x->props.checked, ui::Toggled::True);
            EXPECT_FALSE(x->props.pressed.has_value());
            EXPECT_EQ(t.access_node("g")->props.role, ui::Role::RadioGroup);
        } else {
            EXPECT_EQ(x->props.role, ui::Role::Button);
            EXPECT_EQ(x->props.pressed, true);
            EXPECT_EQ(t.access_node("g")->props.role, ui::Role::Toolbar);
        }
        EXPECT_FLOAT_EQ(t.bounds_of("grp-x")->size.height, 40);  // own size kept
        // "y" sets no size of its own, so it takes the group's small one.
        EXPECT_FLOAT_EQ(t.bounds_of("y")->size.height, 32);
        t.click("grp-x");  // enabled by its own choice; its own on_change never fires in a group
        EXPECT_TRUE(log.empty());
    }
}

TEST_F(Toggles, ArrowsRoveWithoutWrappingAndSkipDisabledMembers) {
    show([] {
        return ToggleButtonGroup("g")
            .child_toggle(ToggleButton("a").label("A"))
            .child_toggle(ToggleButton("b").label("B").is_disabled(true))
            .child_toggle(ToggleButton("c").label("C"))
            .child_toggle(ToggleButton("d").label("D"));
    });
    tab_to("A");
    // B is disabled, so one step to the right goes from A to C.
    t.press("right");
    EXPECT_TRUE(focused("C"));
    t.press("right");
    EXPECT_TRUE(focused("D"));
    t.press("right");  // the last member: consumed, the focus stays
    EXPECT_TRUE(focused("D"));
    t.press("left");
    EXPECT_TRUE(focused("C"));
    t.press("down");  // the cross axis is not the group's: nothing moves
    EXPECT_TRUE(focused("C"));
}

// The whole group counts as one tab stop. From B, Tab goes to "After" and skips C, and Shift-Tab
// goes to "Before" and skips A. Coming back from either side lands on B, not on the member nearest
// to that side.
TEST_F(Toggles, TabLeavesInOneStepAndAReturnLandsOnTheMemberLastFocused) {
    show([] {
        return ToggleButtonGroup("g")
            .child_toggle(ToggleButton("a").label("A"))
            .child_toggle(ToggleButton("b").label("B"))
            .child_toggle(ToggleButton("c").label("C"));
    });
    tab_to("A");
    t.press("right");
    EXPECT_TRUE(focused("B"));
    t.press("tab");
    EXPECT_TRUE(focused("After"));
    t.press("shift-tab");
    EXPECT_TRUE(focused("B"));  // remembered
    t.press("shift-tab");
    EXPECT_TRUE(focused("Before"));
    t.press("tab");
    EXPECT_TRUE(focused("B"));
}

TEST_F(Toggles, InsideAToolbarTheGroupLeavesItsArrowsToTheToolbar) {
    int toolbar_keys = 0;
    // The tree is rendered directly so that the group can sit inside a div with the "Toolbar" key
    // context. That div counts the right arrows that reach it: a count of 1 with the focus still
    // on A shows that the group neither handled the key nor stopped it. The counter is captured by
    // reference and has to outlive the rendered tree.
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        return orvane::util::app_focus_root(
            ui::div()
                .key_context("Toolbar")
                .on_key_down([&](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                    if (std::string_view(e.keystroke.key) == "right") ++toolbar_keys;
                })
                .child(ToggleButtonGroup("g")
                           .child_toggle(ToggleButton("a").label("A"))
                           .child_toggle(ToggleButton("b").label("B"))),
            w, app);
    });
    t.draw();
    tab_to("A");
    t.press("right");
    EXPECT_EQ(toolbar_keys, 1);
    EXPECT_TRUE(focused("A"));
}

TEST_F(Toggles, GroupCornersJoinOnlyAtTheOuterEdges) {
    show([] {
        return ToggleButtonGroup("g")
            .child_toggle(ToggleButton("a").label("A"))
            .child_toggle(ToggleButton("b").label("B"))
            .child_toggle(ToggleButton("c").label("C"));
    });
    // The first and fourth radii belong to the left corners, the second and third to the right
    // ones. So the first member is round on its left, the middle one is square and the last is
    // round on its right.
    EXPECT_EQ(fill_quad("a")->corner_radii, (ui::Corners<float>{18, 0, 0, 18}));  // 24, clamped to half the height
    EXPECT_EQ(fill_quad("b")->corner_radii, (ui::Corners<float>{0, 0, 0, 0}));
    EXPECT_EQ(fill_quad("c")->corner_radii, (ui::Corners<float>{0, 18, 18, 0}));
}

// Labels of different lengths still get equal thirds of a full-width row.
TEST_F(Toggles, AFullWidthGroupSharesItsRowEqually) {
    show([] {
        return ui::div().w(ui::px(600)).flex().flex_col().child(ToggleButtonGroup("g")
                                                                    .full_width(true)
                                                                    .child_toggle(ToggleButton("a").label("A"))
                                                                    .child_toggle(ToggleButton("b").label("A much longer label"))
                                                                    .child_toggle(ToggleButton("c").label("Mid label")));
    });
    // Three members in 600 pixels should get 200 each; the half pixel allows for rounding in the
    // layout.
    for (const std::string_view member : {"a", "b", "c"}) EXPECT_NEAR(t.bounds_of(member)->size.width, 200, 0.5f) << member;
}

// A vertical group is one column: its members share the widest one's width, as a button group's do,
// their labels centred, instead of a staircase of label widths.
TEST_F(Toggles, AVerticalGroupStretchesItsMembersToOneWidth) {
    show([] {
        // The row lets the group take its own content width, so the longest label sets the width
        // and not the window.
        return ui::div().flex().flex_row().items_start().child(ToggleButtonGroup("g")
                                                                   .orientation(orvane::Orientation::Vertical)
                                                                   .child_toggle(ToggleButton("a").label("Top"))
                                                                   .child_toggle(ToggleButton("b").label("A much longer label"))
                                                                   .child_toggle(ToggleButton("c").label("Bottom")));
    });
    const float widest = t.bounds_of("b")->size.width;
    for (const std::string_view member : {"a", "c"}) {
        EXPECT_NEAR(t.bounds_of(member)->size.width, widest, 0.5f) << member;
        // Equal widths alone would also hold for shifted members, so the left edges are compared
        // too.
        EXPECT_NEAR(t.bounds_of(member)->left(), t.bounds_of("b")->left(), 0.5f) << member;
    }
}

TEST_F(Toggles, AStandaloneToggleShrinksOnPressWhileGroupMembersDoNot) {
    struct Case {
        bool grouped;
        float scale;
    };
    for (const Case& k : {Case{false, 0.97f}, Case{true, 1.0f}}) {
        // The return type is spelled out because the two branches return different element types.
        // The toggle is built anew in each call, which is why it can be moved into the group.
        show([k]() -> ui::AnyElement {
            ToggleButton b = ToggleButton("b").label("Press me");
            if (k.grouped) return ToggleButtonGroup("g").child_toggle(std::move(b));
            return b;
        });
        // Copied before the press, since the later bounds are measured against it. A standalone
        // toggle 100 wide at rest should be 97 wide while held, and a grouped one still 100.
        const ui::Bounds rest = *t.bounds_of("b");
        const ui::Point centre{rest.origin.x + rest.size.width / 2, rest.origin.y + rest.size.height / 2};
        t.mouse_down(centre);
        // Gives the press animation time to finish, so that the final width is measured and not
        // one on the way.
        t.advance(600);
        EXPECT_NEAR(t.bounds_of("b")->size.width, rest.size.width * k.scale, 0.05f) << k.grouped;
        // Both cases use the id "b", so the press is released and given time to settle before the
        // next one measures its resting bounds.
        t.mouse_up(centre);
        t.advance(600);
    }
}

TEST_F(Toggles, DetachedMembersAreFullyRoundedAndSpacedApart) {
    show([] {
        return ToggleButtonGroup("g")
            .is_detached(true)
            .separators(true)
            .child_toggle(ToggleButton("a").label("A"))
            .child_toggle(ToggleButton("b").label("B"));
    });
    const ui::Bounds a = *t.bounds_of("a"), b = *t.bounds_of("b");
    EXPECT_FLOAT_EQ(b.origin.x - (a.origin.x + a.size.width), 4);
    for (const auto& q : t.scene().quads()) {
        EXPECT_NE(q.bounds.size.width, 1);  // no hairlines on a detached group
        // Picks out the fill of "a" by its exact bounds and skips transparent quads drawn over the
        // same box.
        if (q.bounds == a && !q.background.color.is_transparent()) {
            EXPECT_EQ(q.corner_radii, ui::Corners<float>::all(18));
        }
    }
}

TEST_F(Toggles, ADisabledToggleRestsAndItsContentStillSeesTheSlot) {
    orvane::util::InteractiveState seen;
    show([&seen] {
        return ToggleButton("t").is_disabled(true).default_selected(true).content(
            [&seen](const orvane::util::InteractiveState& s) -> ui::AnyElement {
                seen = s;
                return ui::Text("T");
            });
    });
    EXPECT_TRUE(seen.is_disabled);
    EXPECT_TRUE(seen.is_selected);
    EXPECT_FALSE(seen.is_focused);
    // The soft accent is the selected fill, so being disabled fades the selection but doesn't hide
    // it.
    EXPECT_TRUE(paints("t", colors().accent.soft().fade(0.5f)));  // dimmed
}

TEST_F(Toggles, AnSxBackgroundHoldsThroughHoverUnlessAHoverFillIsGiven) {
    const ui::Hsla red = ui::rgb(0xdc2626), blue = ui::rgb(0x2563eb);
    // Without a hover fill the red background has to stay under the pointer; with one, the blue
    // replaces it while hovered.
    for (const auto& [hover, expected] : {std::pair{std::optional<ui::Hsla>{}, red}, std::pair{std::optional(blue), blue}}) {
        show([hover = hover, red] {
            ToggleButton b = ToggleButton("t").label("T").bg(red);
            if (hover) b.hover_bg(*hover);
            return b;
        });
        const ui::Bounds b = *t.bounds_of("t");
        t.mouse_move({b.origin.x + 10, b.origin.y + 10});
        t.advance(500);
        EXPECT_TRUE(paints("t", expected));
        // Takes the pointer away and lets the fill settle, so the next case, which reuses the id
        // "t", doesn't begin hovered.
        t.mouse_move({0, 590});
        t.advance(500);
    }
}

TEST_F(Toggles, AControlledGroupReportsButShowsOnlyWhatItsCallerRenders) {
    Keys shown{"a"};
    // `shown` is captured by reference, so a later render reads its current value. The click on b
    // is reported, but A stays checked, because nothing has changed `shown`. Only after the
    // assignment and the redraw does B become checked.
    show([this, &shown] {
        return ToggleButtonGroup("g")
            .selected_keys(shown)
            .on_change(record())
            .child_toggle(ToggleButton("a").label("A"))
            .child_toggle(ToggleButton("b").label("B"));
    });
    t.click("b");
    EXPECT_EQ(log, (std::vector<std::string>{"[b,]"}));
    EXPECT_EQ(node_named("A")->props.checked, ui::Toggled::True);
    EXPECT_EQ(node_named("B")->props.checked, ui::Toggled::False);
    shown = {"b"};
    t.redraw();
    EXPECT_EQ(node_named("B")->props.checked, ui::Toggled::True);
}

TEST_F(Toggles, SpaceAndEnterOnReleaseFlipAFocusedToggle) {
    show([] { return ToggleButton("t").label("Italic"); });
    tab_to("Italic");
    // Holding the key down must not flip the toggle yet; the release does. The two halves are sent
    // apart here to tell them from each other, while press("enter") sends a whole stroke.
    t.key_down("space");
    EXPECT_EQ(node_named("Italic")->props.pressed, false);
    t.key_up("space");
    EXPECT_EQ(node_named("Italic")->props.pressed, true);
    t.press("enter");
    EXPECT_EQ(node_named("Italic")->props.pressed, false);
}

TEST_F(Toggles, SeparatorsAreAskedForAndDrawnBeforeEachLaterMember) {
    for (const bool on : {false, true}) {
        show([on] {
            return ToggleButtonGroup("g")
                .orientation(orvane::Orientation::Vertical)
                .separators(on)
                .child_toggle(ToggleButton("a").label("A"))
                .child_toggle(ToggleButton("b").label("B"))
                .child_toggle(ToggleButton("c").label("C"));
        });
        const ui::Hsla fg = orvane::ActiveTheme::colors(app).foreground;
        std::vector<ui::Bounds> lines;
        // Hairlines are recognised by colour alone, the theme's foreground at an alpha of 0.15.
        // Three members give two of them, since the first member has none before it.
        for (const auto& q : t.scene().quads())
            if (q.background.color == ui::Hsla{fg.h, fg.s, fg.l, 0.15f}) lines.push_back(q.bounds);
        ASSERT_EQ(lines.size(), on ? 2u : 0u);
        // With separators off the list is empty, so lines[0] must not be read.
        if (!on) continue;
        const ui::Bounds b = *t.bounds_of("b");
        EXPECT_FLOAT_EQ(lines[0].origin.y, b.origin.y - 1);
        EXPECT_FLOAT_EQ(lines[0].size.height, 1);
        EXPECT_FLOAT_EQ(lines[0].size.width, b.size.width / 2);
    }
}

// A focused segment's ring lies over the segment after it: everything of the ring paints after
// whatever paints on that neighbour. The first member wears the shadow ring, a middle one the overlay.
TEST_F(Toggles, AFocusedSegmentsRingPaintsOverTheNextSegment) {
    const auto toggles = [] {
        return ui::AnyElement(ToggleButtonGroup("g")
                                  .separators(true)
                                  .child_toggle(ToggleButton("a").label("A"))
                                  .child_toggle(ToggleButton("b").label("B"))
                                  .child_toggle(ToggleButton("c").label("C")));
    };
    const auto buttons = [] {
        return ui::AnyElement(orvane::ButtonGroup()
                                  .variant(orvane::Variant::Outline)
                                  .button(orvane::Button("a").label("A"))
                                  .button(orvane::Button("b").label("B"))
                                  .button(orvane::Button("c").label("C")));
    };
    struct Case {
        std::function<ui::AnyElement()> group;
        int tabs;    // past "Before"
        int rights;  // arrows from the member Tab lands on
        const char* next;
    };
    // The first Tab lands on "Before" and the second on the group's first member. Toggles share
    // one tab stop, so b is reached with an arrow, while each button is a stop of its own and b
    // takes a third Tab. `next` names the member after the focused one.
    for (const Case& c : {Case{toggles, 2, 0, "b"}, Case{toggles, 2, 1, "c"}, Case{buttons, 2, 0, "b"},
                          Case{buttons, 3, 0, "c"}}) {
        show(c.group);
        // Clears the focus left by the case before, so that the tabs are counted from the same
        // start each time.
        t.window().blur();
        for (int i = 0; i < c.tabs; ++i) t.press("tab");
        for (int i = 0; i < c.rights; ++i) t.press("right");
        t.advance(400);
        t.draw();
        const ui::Scene& scene = t.scene();
        // A negative inset grows the box by 1.5 on each side, enough to take in a hairline one
        // pixel outside the neighbour's edge.
        const ui::Bounds next = t.bounds_of(ui::ElementId(std::string_view(c.next)))->inset(-1.5f);
        const auto within = [&next](const ui::Bounds& b) {
            return b.left() >= next.left() && b.top() >= next.top() && b.right() <= next.right() && b.bottom() <= next.bottom();
        };
        const ui::Hsla focus = colors().focus;
        std::optional<std::size_t> first_ring, last_next;
        // The order list gives the paint order across kinds, and each entry points into the list
        // for its own kind. Keeping the first ring primitive and the last one of the neighbour
        // lets a single comparison cover them all: with ring parts at 9 and 10 and neighbour quads
        // at 4 and 7, 9 > 7 proves that the whole ring is on top.
        for (std::size_t i = 0; i < scene.order().size(); ++i) {
            const ui::Scene::Entry e = scene.order()[i];
            const bool ring = (e.kind == ui::PrimitiveKind::Shadow && scene.shadows()[e.index].color == focus) ||
                              (e.kind == ui::PrimitiveKind::MonochromeSprite &&
                               scene.monochrome_sprites()[e.index].color == focus);
            if (ring && !first_ring) first_ring = i;
            // The neighbour's own boxes: its fill, its border and the hairline at its start.
            if (e.kind == ui::PrimitiveKind::Quad && within(scene.quads()[e.index].bounds)) last_next = i;
        }
        // Both must have been found before they are dereferenced; a missing ring or neighbour
        // fails here.
        ASSERT_TRUE(first_ring && last_next) << c.next;
        EXPECT_GT(*first_ring, *last_next) << c.next;
    }
}

}  // namespace
