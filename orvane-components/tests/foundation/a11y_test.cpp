/*
 * Checks how labels, descriptions and validation messages are folded into an accessible name, and
 * how properties written on an element arrive in the window's accessibility tree. The name tests
 * compare plain values and need no window. The tree test renders one page, draws it, looks its
 * nodes up by id and finally sends an action back through the tree to the element's handler.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "orvane/components/a11y.hpp"
#include "ui/testing.hpp"

namespace {

namespace a11y = orvane::a11y;
using orvane::Validity;
using ui::SharedString;

// Gives the expected texts the same optional type as the fields they are compared with. The text
// must not be null, as its length is read from it.
std::optional<SharedString> s(const char* text) { return SharedString(std::string_view(text)); }

TEST(A11yName, FieldFoldsDescriptionAndDisplayedMessages) {
    // The flag decides whether messages are shown: the same kind of list counts when it is true
    // and is ignored when it is false.
    const Validity invalid{{"M1", "M2"}, true};
    const Validity valid_with_messages{{"M1"}, false};
    const Validity invalid_empty{{}, true};
    struct Case {
        std::optional<SharedString> label, description;
        Validity display;
        std::optional<SharedString> want;
    };
    // Messages are joined with single spaces and then appended to the description with one more.
    // So an empty first message gives " M2" alone, and two spaces in a row after "D". With nothing
    // to say the result is no description, not an empty one.
    const std::vector<Case> cases = {
        {s("L"), s("D"), invalid, s("D M1 M2")},
        {s("L"), s("D"), valid_with_messages, s("D")},
        {s("L"), std::nullopt, invalid_empty, std::nullopt},
        {s("L"), std::nullopt, invalid, s("M1 M2")},
        {std::nullopt, s("D"), Validity{}, s("D")},
        {s("L"), std::nullopt, Validity{{"", "M2"}, true}, s(" M2")},  // an empty first message keeps its space
        {s("L"), s("D"), Validity{{"", "M2"}, true}, s("D  M2")},
    };
    for (const Case& c : cases) {
        const a11y::Name name = a11y::Name::field(c.label, c.description, c.display);
        // The label passes through untouched; messages go into the description only.
        EXPECT_EQ(name.label, c.label);
        EXPECT_EQ(name.description, c.want);
    }
}

// Plain text, given as a string or a literal, can serve as a name. An absent text or an element
// gives none, so a composed label needs an explicit name from elsewhere.
TEST(A11yName, ConstructorsAndLabelText) {
    EXPECT_EQ(a11y::Name::labelled("x"), (a11y::Name{s("x"), std::nullopt}));
    EXPECT_EQ(a11y::Name::maybe(std::nullopt), a11y::Name{});
    EXPECT_EQ(a11y::Name::labelled("x").described(s("d")).description, s("d"));
    EXPECT_EQ(a11y::label_text(SharedString("Email")), s("Email"));
    EXPECT_EQ(a11y::label_text("Email"), s("Email"));
    EXPECT_EQ(a11y::label_text(std::optional<SharedString>()), std::nullopt);
    EXPECT_EQ(a11y::label_text(ui::div()), std::nullopt);
}

TEST(A11yOps, PropertiesLandInTheTreeOnlyForElementsWithIds) {
    ui::TestWindow t;
    int expanded_requests = 0;
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        // Two calls on one element: the later one replaces the value with an empty text but passes
        // no placeholder, which must not erase the earlier one.
        auto input = orvane::a11y_text(orvane::a11y_text(ui::div().id("input"), "old", s("Type here")), "");
        input = orvane::a11y_named(std::move(input), a11y::Role::TextInput,
                                   a11y::Name::field(s("Name"), s("Help"), Validity{{"Required"}, true}));
        // Both checked and mixed are set, and mixed has to win.
        auto check = orvane::a11y_checked(orvane::a11y_(ui::div().id("check"), a11y::Role::CheckBox), true, true);
        auto slider = orvane::a11y_orientation(
            orvane::a11y_range(orvane::a11y_(ui::div().id("slider"), a11y::Role::Slider),
                               a11y::Range(0, 100, 40).step(5).text(s("40 %"))),
            orvane::Orientation::Vertical);
        // An indeterminate range has bounds but no current value, and must be told apart from one
        // standing at 0.
        auto progress = orvane::a11y_range(orvane::a11y_(ui::div().id("progress"), a11y::Role::ProgressIndicator),
                                           a11y::Range::indeterminate(0, 1));
        // The handler only counts its calls, so the test can tell that the action really reached
        // it.
        auto trigger = orvane::a11y_action(
            orvane::a11y_expanded(orvane::a11y_(ui::div().id("trigger"), a11y::Role::Button), false),
            a11y::Action::Expand, [&](const std::optional<a11y::ActionData>&, ui::Window&, ui::App&) { ++expanded_requests; });
        auto page = orvane::a11y_current(orvane::a11y_pressed(orvane::a11y_(ui::div().id("page"), a11y::Role::Button), true),
                                         a11y::AriaCurrent::Page);
        auto row = orvane::a11y_level(
            orvane::a11y_row_index(orvane::a11y_selected(orvane::a11y_(ui::div().id("row"), a11y::Role::Row), true), 4), 2);
        // The cell is nested in the grid and must get a node of its own, not be merged into its
        // parent.
        auto grid = orvane::a11y_grid_size(orvane::a11y_(ui::div().id("grid"), a11y::Role::Grid), 6, 7)
                        .child(orvane::a11y_column_index(orvane::a11y_(ui::div().id("cell"), a11y::Role::GridCell), 3));
        auto fieldset = orvane::a11y_(ui::div(), a11y::Role::Group);  // no id: no node
        return ui::div()
            .child(std::move(input))
            .child(std::move(check))
            .child(std::move(slider))
            .child(std::move(progress))
            .child(std::move(trigger))
            .child(std::move(page))
            .child(std::move(row))
            .child(std::move(grid))
            .child(std::move(fieldset));
    });
    t.draw();
    // Eight direct children with an id, plus the cell inside the grid. Neither the fieldset nor
    // the wrapping element has an id, so they add nothing.
    EXPECT_EQ(t.accessibility_tree().size(), 9u);

    const auto& input = t.access_node("input")->props;
    EXPECT_EQ(input.role, a11y::Role::TextInput);
    // An empty value is still a value: the node holds an empty text and not an absent one.
    EXPECT_EQ(input.value, s(""));
    EXPECT_EQ(input.placeholder, s("Type here"));  // kept by the later call without one
    EXPECT_EQ(input.name, s("Name"));
    // The help text followed by the message, joined by the same rule as in the table above.
    EXPECT_EQ(input.description, s("Help Required"));

    EXPECT_EQ(t.access_node("check")->props.checked, ui::Toggled::Mixed);
    const auto& slider = t.access_node("slider")->props;
    EXPECT_EQ(slider.range->value, 40.0);
    EXPECT_EQ(slider.range->step, 5.0);
    EXPECT_EQ(slider.range->value_text, s("40 %"));
    EXPECT_EQ(slider.orientation, ui::AccessOrientation::Vertical);
    EXPECT_EQ(t.access_node("progress")->props.range->value, std::nullopt);
    EXPECT_EQ(t.access_node("trigger")->props.expanded, false);
    EXPECT_EQ(t.access_node("page")->props.pressed, true);
    EXPECT_EQ(t.access_node("page")->props.current, a11y::AriaCurrent::Page);
    const auto& row = t.access_node("row")->props;
    EXPECT_EQ(row.selected, true);
    EXPECT_EQ(row.row_index, 4u);
    EXPECT_EQ(row.level, 2u);
    EXPECT_EQ(t.access_node("grid")->props.grid_size, (std::pair<std::size_t, std::size_t>{6, 7}));
    EXPECT_EQ(t.access_node("cell")->props.column_index, 3u);

    // The return value says that the action was delivered, and the counter that the handler ran
    // exactly once.
    EXPECT_TRUE(t.perform_action("trigger", a11y::Action::Expand));
    EXPECT_EQ(expanded_requests, 1);
}

TEST(A11yOps, CheckedStates) {
    // Checked and mixed together are left to the tree test, where the result is mixed as well.
    for (auto [checked, mixed, want] : {std::tuple{true, false, ui::Toggled::True}, std::tuple{false, false, ui::Toggled::False},
                                        std::tuple{false, true, ui::Toggled::Mixed}}) {
        ui::Div d = orvane::a11y_checked(ui::div(), checked, mixed);
        // Read straight from the element, which has no id. The properties are kept on it all the
        // same; an id matters only for getting a node in the tree.
        EXPECT_EQ(d.accessibility_if_any()->checked, want);
    }
}

}  // namespace
