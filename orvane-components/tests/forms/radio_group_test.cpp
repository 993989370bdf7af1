/*
 * Mounts radio groups and drives them with clicks, keys and hovering, then checks selection,
 * focus, form value, accessible properties and painted quads. The fixture's helpers find rows by
 * ids built on the group id "g", so a group under test has to carry that id. Selection is read
 * from the accessibility state and focus from recorded bounds, as two separate answers, because a
 * read-only or controlled group can move one without the other. Reported values collect in one
 * list per test, in order, so comparing the whole list also catches extra or missing reports.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/focus.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/element_id.hpp"
#include "ui/accessibility.hpp"

#include "harness.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::FormValue;
using orvane::RadioGroup;
using orvane::RadioOption;
using ui::AnyElement;
using ui::App;
using ui::Window;

// The index counts disabled options too: with the options of four(), radio(2) is "C" although "B"
// cannot be picked.
ui::ElementId radio(std::size_t i) { return orvane::element_id::indexed("g", "opt", i); }

struct Radios : orvane_test::ComponentTest {
    Radios() : ComponentTest({.window = {400, 400}, .tab_stops = orvane_test::TabStops::Around}) {}
    std::vector<std::string> picks;

    // The callback holds the fixture's this pointer and copies the text, so picks stay valid after
    // the event's string is gone. An empty string is recorded like any other value.
    orvane::RadioChange record() {
        return [this](const ui::SharedString& v, Window&, App&) { picks.emplace_back(v.view()); };
    }
    std::optional<ui::Toggled> checked(std::size_t i) { return ComponentTest::checked(radio(i)); }
    // Returns the first row that reports True. Nullopt means no row does, which keeps an empty
    // selection apart from row 0.
    std::optional<std::size_t> selected(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (checked(i) == ui::Toggled::True) return i;
        }
        return std::nullopt;
    }
    // The option row that holds the focus, found by the bounds it records.
    std::optional<std::size_t> focused_row(std::size_t count) {
        const auto bounds = orvane::util::focused_bounds(t.window(), app);
        // Must come before the loop: with nothing focused, an empty result would compare equal to
        // the empty bounds of a row that was not found, and that row would pass as focused.
        if (!bounds) return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            if (t.bounds_of(radio(i)) == bounds) return i;
        }
        return std::nullopt;
    }
};

// The disabled "B" sits between enabled options, so moving from row 0 to row 2 or back proves a
// skip, while moving between rows 3 and 0 proves the wrap.
std::vector<RadioOption> four() {
    return {RadioOption("A"), RadioOption("B").is_disabled(true), RadioOption("C"), RadioOption("D")};
}

TEST_F(Radios, TheGroupIsOneTabStopRestingOnTheSelectedOrFirstEnabledOption) {
    struct Case {
        std::vector<RadioOption> options;
        std::optional<ui::SharedString> default_value;
        // The row one Tab should land on, or nullopt when no option is enabled and the group takes
        // no stop at all.
        std::optional<std::size_t> stop;
    };
    std::vector<Case> cases;
    cases.push_back({{RadioOption("A").is_disabled(true), RadioOption("B"), RadioOption("C")}, std::nullopt, 1});
    cases.push_back({{RadioOption("A"), RadioOption("B"), RadioOption("C")}, ui::SharedString("C"), 2});
    // The default names a disabled option, so the stop falls back to the first enabled row, 0.
    cases.push_back({{RadioOption("A"), RadioOption("B").is_disabled(true), RadioOption("C")}, ui::SharedString("B"), 0});
    cases.push_back({{RadioOption("A").is_disabled(true)}, std::nullopt, std::nullopt});
    for (const Case& c : cases) {
        t.window().blur();
        t.render([](Window&, App&) -> AnyElement { return ui::div(); });  // a fresh group each case
        t.draw();
        show([&] {
            RadioGroup g("g", c.options);
            if (c.default_value) g.default_value(*c.default_value);
            return g;
        });
        t.click("before");
        t.press("tab");
        // Starting from "before", the first Tab enters a group that has a stop and the second
        // leaves it. Without a stop the first Tab has already passed the group, so no second one
        // is pressed.
        if (c.stop) {
            EXPECT_TRUE(part_focused("g"));
            EXPECT_EQ(focused_row(c.options.size()), c.stop);
            t.press("tab");
        }
        // One more Tab always leaves the group for the next stop.
        EXPECT_FALSE(part_focused("g"));
    }
}

TEST_F(Radios, ArrowsWrapOverEnabledOptionsAndSelectWhereTheyLand) {
    show([&] { return RadioGroup("g", four()).on_change(record()); });
    t.click(radio(0));
    // Each step starts where the last one ended: down from 0 skips 1 to reach 2, right goes on to
    // 3, down wraps to 0, up wraps back to 3, left gives 2 and up skips 1 to reach 0.
    const std::pair<const char*, std::size_t> steps[] = {
        {"down", 2}, {"right", 3}, {"down", 0}, {"up", 3}, {"left", 2}, {"up", 0},
    };
    for (const auto& [key, want] : steps) {
        t.press(key);
        EXPECT_EQ(selected(4), want) << key;
        EXPECT_EQ(focused_row(4), want) << key;
    }
    // Seven reports for six keys: the leading "A" is the click.
    EXPECT_EQ(picks, (std::vector<std::string>{"A", "C", "D", "A", "D", "C", "A"}));
    EXPECT_EQ(t.access_node("g")->props.orientation, ui::AccessOrientation::Vertical);
    EXPECT_EQ(t.access_node("g")->props.role, ui::Role::RadioGroup);
    EXPECT_EQ(t.access_node(radio(0))->props.role, ui::Role::RadioButton);
}

// The clicks leave the focus on row 2, so both keys act on "C". Picking what is already selected
// is not filtered out, hence four equal reports.
TEST_F(Radios, EnterSpaceAndRepeatedPicksReportEveryTime) {
    show([&] { return RadioGroup("g", four()).on_change(record()); });
    t.click(radio(2));
    t.click(radio(2));
    t.press("enter");
    t.press("space");
    EXPECT_EQ(picks, (std::vector<std::string>{"C", "C", "C", "C"}));
}

// With "B" disabled, down from row 0 wraps straight back to row 0, and that landing counts as a
// pick: one "A" from the click, one from the key.
TEST_F(Radios, ASingleEnabledOptionPicksItselfAgainOnAnArrow) {
    show([&] {
        return RadioGroup("g", {RadioOption("A"), RadioOption("B").is_disabled(true)}).on_change(record());
    });
    t.click(radio(0));
    t.press("down");
    EXPECT_EQ(picks, (std::vector<std::string>{"A", "A"}));
}

TEST_F(Radios, ReadOnlyMovesTheCursorAndChangesNothing) {
    show([&] { return RadioGroup("g", four()).default_value("A").is_read_only(true).on_change(record()); });
    t.click(radio(2));
    EXPECT_EQ(focused_row(4), 2u);
    t.press("down");
    EXPECT_EQ(focused_row(4), 3u);
    EXPECT_EQ(selected(4), 0u);
    EXPECT_TRUE(picks.empty());
}

TEST_F(Radios, AControlledGroupOnlyReports) {
    std::optional<orvane::FormField> field;
    show([&] {
        RadioGroup g = RadioGroup("g", four()).name("n").value("C");
        // The form field is taken from the very group being shown, before it is returned; the
        // optional outside the closure carries it out to the test.
        field = g.form_field();
        return g;
    });
    t.click(radio(3));
    EXPECT_EQ(selected(4), 2u);
    EXPECT_EQ(focused_row(4), 3u);
    field->restore(t.window(), app);  // no reset hook without on_change
    EXPECT_EQ(field->read(app), FormValue::text("C"));

    show([&] {
        RadioGroup g = RadioGroup("g", four()).name("n").value("C").on_change(record());
        field = g.form_field();
        return g;
    });
    field->restore(t.window(), app);
    // No default was given, so the reset reports an empty string, and the field then reads empty
    // although the group was built with "C". The single entry also shows that the earlier group,
    // without a callback, reported nothing.
    EXPECT_EQ(picks, std::vector<std::string>{""});
    EXPECT_EQ(field->read(app), FormValue::text(""));
}

TEST_F(Radios, AnUncontrolledResetRestoresTheDefaultQuietly) {
    std::optional<orvane::FormField> field;
    show([&] {
        RadioGroup g = RadioGroup("g", four()).name("n").default_value("D").on_change(record());
        field = g.form_field();
        return g;
    });
    EXPECT_EQ(field->read(app), FormValue::text("D"));
    t.click(radio(0));
    EXPECT_EQ(field->read(app), FormValue::text("A"));
    field->restore(t.window(), app);
    // selected() reads the accessibility state, so the restored group is drawn before it is asked.
    t.draw();
    EXPECT_EQ(selected(4), 3u);
    EXPECT_EQ(field->read(app), FormValue::text("D"));
    // Only the click is listed: restoring the default does not go through on_change.
    EXPECT_EQ(picks, std::vector<std::string>{"A"});
    EXPECT_FALSE(RadioGroup("g", four()).name("n").is_disabled(true).form_field()->is_successful(app));
}

// Nothing is mounted here; the form field is read straight from the built group. "maybe" matches
// neither "y" nor "n", so the field reads as empty text rather than passing the unknown value on.
TEST_F(Radios, AValueNamingNoOptionSelectsNothing) {
    for (bool controlled : {false, true}) {
        RadioGroup g("g", {RadioOption("Yes").value("y"), RadioOption("No").value("n")});
        g = controlled ? std::move(g).value("maybe") : std::move(g).default_value("maybe");
        EXPECT_EQ(std::move(g).name("x").form_field()->read(app), FormValue::text("")) << controlled;
    }
    // The counterpart: "n" is matched against the option's value, not its label "No".
    RadioGroup labelled("g", {RadioOption("Yes").value("y"), RadioOption("No").value("n")});
    EXPECT_EQ(std::move(labelled).name("x").default_value("n").form_field()->read(app), FormValue::text("n"));
}

TEST_F(Radios, TheDotFollowsTheStepAndGrowsWhilePressed) {
    // Looks for any painted square of the given side, within 0.01, in the accent's foreground
    // colour. Size and colour together tell the dot from other quads.
    auto dot_of = [&](float side) {
        for (const ui::Quad& q : t.scene().quads()) {
            if (std::fabs(q.bounds.size.width - side) < 0.01f && std::fabs(q.bounds.size.height - side) < 0.01f &&
                q.background.color == ActiveTheme::colors(app).accent.foreground)
                return true;
        }
        return false;
    };
    for (orvane::RadioSize size : orvane::RadioSize::ALL) {
        // The size is captured by copy because the last closure is rendered again by the draw
        // after the loop, when the loop variable no longer exists.
        show([&, size] { return RadioGroup("g", four()).default_value("A").size(size); });
        EXPECT_TRUE(dot_of(size.dot_side())) << size.label();
        EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped(radio(0), "control"))->size.width, size.control_side());
    }
    const auto centre = t.bounds_of(radio(0))->center();
    t.mouse_down(centre);
    t.draw();
    // The group on screen is still the one from the last entry of RadioSize::ALL, so 8 is the
    // pressed side for that size.
    EXPECT_TRUE(dot_of(8));
    t.mouse_up(centre);
}

TEST_F(Radios, AnOptionErrorMarksThatOptionAndTheGroupButOpensNoPanel) {
    std::optional<orvane::FormField> field;
    show([&] {
        RadioGroup g("g", {RadioOption("A").description("First"), RadioOption("B").error_message("Not this")});
        g.name("n").label("Pick");
        field = g.form_field();
        return g;
    });
    // The error belongs to one option, yet the form field of the whole group counts as invalid.
    // The text stays on that option's row, where it serves as its description, and the group
    // itself gets none.
    EXPECT_TRUE(field->is_invalid(app));
    EXPECT_EQ(t.access_node(radio(1))->props.description, ui::SharedString("Not this"));
    EXPECT_EQ(t.access_node(radio(0))->props.description, ui::SharedString("First"));
    EXPECT_FALSE(t.access_node("g")->props.description.has_value());
    const ui::Hsla danger = ActiveTheme::colors(app).danger.color;
    EXPECT_NE(t.scene().quads().end(), std::find_if(t.scene().quads().begin(), t.scene().quads().end(),
                                                    [&](const ui::Quad& q) {
                                                        return q.border_widths.top == 1 && q.border_color == danger;
                                                    }));
}

TEST_F(Radios, KeysOtherThanArrowsReachEnclosingElements) {
    std::vector<std::string> bubbled;
    show([&] { return RadioGroup("g", four()); });
    t.render([&](Window& w, App& app) -> AnyElement {
        // This tree replaces the one just shown, so that the key handler encloses the group and
        // sees only what the group lets through.
        return orvane::util::app_focus_root(
            ui::div()
                .size_full()
                .on_key_down([&](const ui::KeyDownEvent& e, Window&, App&) {
                    bubbled.emplace_back(e.keystroke.key.view());
                })
                .child(RadioGroup("g", four())),
            w, app);
    });
    t.draw();
    t.click(radio(0));
    for (const char* key : {"down", "home", "end", "up", "pagedown"}) t.press(key);
    // "down" and "up" are missing because the group uses them itself.
    EXPECT_EQ(bubbled, (std::vector<std::string>{"home", "end", "pagedown"}));
}

TEST_F(Radios, HoveringASelectedOptionChangesOnlyItsBorder) {
    show([&] { return RadioGroup("g", four()).default_value("A"); });
    const ui::ElementId control = orvane::element_id::scoped(radio(0), "control");
    // Finds the control by exact bounds and returns a copy, since the resting quad is still needed
    // after a later draw has repainted the scene. A miss is recorded as a failure and yields an
    // empty quad, so the test runs on.
    auto control_quad = [&] {
        const ui::Bounds b = *t.bounds_of(control);
        for (const ui::Quad& q : t.scene().quads()) {
            if (q.bounds == b) return q;
        }
        ADD_FAILURE() << "no control quad";
        return ui::Quad{};
    };
    const ui::Quad rest = control_quad();
    hover(control);
    t.draw();
    // From here on this variable hides the fixture's hover() function, so the call has to come
    // first.
    const ui::Quad hover = control_quad();
    EXPECT_EQ(hover.background.color, rest.background.color);
    EXPECT_EQ(hover.background.color, ActiveTheme::colors(app).accent.color);
    EXPECT_EQ(hover.border_color, ActiveTheme::colors(app).field.border_hover());
    EXPECT_NE(hover.border_color, rest.border_color);
}

TEST_F(Radios, TheLineHeightFollowsTheTextSizeWhileTheControlKeepsItsStep) {
    // Text size and expected row height. The lone option has no description, so the row is one
    // line tall; even the smallest line, 16, is no shorter than the 16 wide control.
    const std::pair<float, float> cases[] = {{12, 16}, {13, 20}, {16, 24}};
    for (const auto& [size, line] : cases) {
        show([size] { return RadioGroup("g", {RadioOption("A")}).text_size(size); });
        EXPECT_FLOAT_EQ(t.bounds_of(radio(0))->size.height, line) << size;
        EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped(radio(0), "control"))->size.width, 16) << size;
    }
}

TEST_F(Radios, AGroupErrorOutlinesEveryOptionAndShowsBelowWithTheDescriptionAbove) {
    show([] {
        return RadioGroup("g", {RadioOption("A"), RadioOption("B")})
            .default_value("A")
            .description("Choose")
            .error_message("Required");
    });
    // Colours are compared exactly below, so the clock moves on first; a border still changing
    // colour would not match.
    t.advance(500);
    // The description comes first, then the error, joined by a space.
    EXPECT_EQ(t.access_node("g")->props.description, ui::SharedString("Choose Required"));
    const ui::Hsla danger = ActiveTheme::colors(app).danger.color;
    // Row 0 is selected and row 1 is not, so the outline is checked in both states.
    for (std::size_t i : {0u, 1u}) {
        const ui::Bounds control = *t.bounds_of(orvane::element_id::scoped(radio(i), "control"));
        bool outlined = false;
        for (const ui::Quad& q : t.scene().quads()) {
            if (q.bounds == control) outlined = q.border_widths.top == 1 && q.border_color == danger;
        }
        EXPECT_TRUE(outlined) << i;
    }
}

}  // namespace
