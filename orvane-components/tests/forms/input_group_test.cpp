// The input group driven like a user: presses on its addons and box, what a disabled group dims.
#include <string>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/input_group.hpp"

namespace {

using orvane::Input;
using orvane::InputAddon;
using orvane::InputGroup;
using orvane::InputState;
using ui::App;
using ui::Window;

// The fixture holds one InputState that the groups in these tests are built on, and both helpers
// derive from it: focus is read through its handle, and the group's box is found under an id made
// from the state's entity id. Calling show again replaces the tree but not this state.
struct InputGroups : orvane_test::ComponentTest {
    ui::Handle<InputState> state = app.make<InputState>(app);

    [[nodiscard]] bool field_focused() { return state.read(app).focus_handle().is_focused(t.window()); }
    [[nodiscard]] ui::ElementId box() const { return ui::ElementId("input-group", state.entity_id()); }
};

TEST_F(InputGroups, APressOnAPrefixFocusesTheField) {
    show([this] { return InputGroup().prefix(ui::div().id("currency").child(InputAddon("$"))).input(Input(state)); });
    t.click("currency");
    EXPECT_TRUE(field_focused());
}

TEST_F(InputGroups, ASuffixButtonRunsAndTheFocusStaysInTheField) {
    int copies = 0;
    show([&] {
        return InputGroup().input(Input(state)).suffix(
            orvane::Button("copy").label("Copy").on_press([&](const ui::ClickEvent&, Window&, App&) { ++copies; }));
    });
    // Nothing in the test body focuses the field before this click, so one press has to do both:
    // run the button's handler once and move the focus into the field.
    t.click("copy");
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(field_focused());
}

// The three cases run on one state and nothing clears the focus between them, so a case that
// wrongly took it would make the later checks fail too.
TEST_F(InputGroups, NoClickFocusingWithATextAreaOrWhenDisabled) {
    show([this] { return InputGroup().prefix(ui::div().id("p").child(InputAddon("@"))).text_area(orvane::TextArea(state)); });
    t.click("p");
    EXPECT_FALSE(field_focused());
    show([this] {
        return InputGroup().is_disabled(true).prefix(ui::div().id("p").child(InputAddon("@"))).input(Input(state));
    });
    t.click("p");
    EXPECT_FALSE(field_focused());
    show([this] { return InputGroup().prefix(ui::div().id("p").child(InputAddon("@"))).input(Input(state).is_disabled(true)); });
    t.click("p");
    EXPECT_FALSE(field_focused());
}

// Dimming must be applied once, not by the group and again by the field or addon inside it. If the
// disabled opacity were 0.5, a glyph dimmed twice would come out at 0.25 and miss the expected
// alpha.
TEST_F(InputGroups, ADisabledGroupDimsItsFieldAndAddonsOnce) {
    state.update(app, [](InputState& s) { s.set_value("42"); });
    show([this] { return InputGroup().is_disabled(true).prefix(InputAddon("$")).input(Input(state)).child(InputAddon("USD")); });
    const float dim = orvane::ActiveTheme::layout(app).disabled_opacity;
    const auto sprites = t.scene().monochrome_sprites();
    // Without this the loop would pass on a frame that painted no glyphs.
    ASSERT_FALSE(sprites.empty());
    for (const ui::MonochromeSprite& s : sprites) {
        // Every glyph is its own colour (placeholder or field text, both opaque) at the dimmed alpha.
        EXPECT_NEAR(s.color.a, dim, 1e-4f);
    }
}

TEST_F(InputGroups, AGroupTakesTheFocusFillAndHeightsApply) {
    show([this] { return InputGroup().height(48).prefix(InputAddon("$")).input(Input(state)); });
    EXPECT_EQ(t.bounds_of(box())->size.height, 48);
    EXPECT_EQ(t.bounds_of(ui::ElementId("input", state.entity_id()))->size.height, 48);
    t.window().focus(state.read(app).focus_handle());
    // The fill is looked up in what was painted, so a frame has to be drawn after the focus moves.
    t.draw();
    EXPECT_TRUE(paints(box(), colors().field.focus()));
}

}  // namespace
