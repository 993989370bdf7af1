/*
 * Drives the checkbox and the checkbox group as a user and a form would: clicks and keys go in
 * through the test window, and the outcome is read from the accessibility tree, the painted quads
 * and paths, the change callbacks and the form field. Many tests build the box inside the render
 * callback and copy its form field out, so the field can be read, reset or focused between frames.
 * Where a transition is involved, the clock is advanced past it before the scene is judged. A few
 * tests call the pure helpers for easing and submitted keys directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "orvane/components/checkbox.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/accessibility.hpp"

#include "harness.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::Checkbox;
using orvane::CheckboxGroup;
using orvane::CheckboxOption;
using orvane::FormValue;
using orvane::KeySet;
using ui::AnyElement;
using ui::App;
using ui::Window;

// The 400 px width matters to the wrapping test, and the height leaves room to park the pointer
// away from a control.
struct Checkboxes : orvane_test::ComponentTest {
    Checkboxes() : ComponentTest({.window = {400, 300}}) {}
};

TEST_F(Checkboxes, AnUncontrolledBoxTogglesOnClickAndSpaceButNeverOnEnter) {
    show([](Window&, App&) -> AnyElement { return Checkbox("terms").label("Accept terms"); });
    const ui::AccessNode* node = t.access_node("terms");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->props.role, ui::Role::CheckBox);
    EXPECT_EQ(node->props.name, ui::SharedString("Accept terms"));
    EXPECT_EQ(checked("terms"), ui::Toggled::False);

    t.click("terms");
    EXPECT_EQ(checked("terms"), ui::Toggled::True);
    // The click has already focused the box, so the keys reach it: enter leaves it checked, and
    // space unchecks it.
    t.press("enter");
    EXPECT_EQ(checked("terms"), ui::Toggled::True);
    t.press("space");
    EXPECT_EQ(checked("terms"), ui::Toggled::False);
}

// With is_selected given, the caller owns the value. A click only proposes the opposite one, and
// since this caller keeps passing true, the box stays checked with or without a handler.
TEST_F(Checkboxes, AControlledBoxOnlyReports) {
    std::vector<bool> reported;
    for (bool with_handler : {false, true}) {
        reported.clear();
        show([&](Window&, App&) -> AnyElement {
            Checkbox box = Checkbox("c").is_selected(true).label("Controlled");
            if (with_handler) {
                // The setter changes box in place, so its result can be dropped; box itself is
                // returned below.
                box.on_change([&](bool v, Window&, App&) { reported.push_back(v); });
            }
            return box;
        });
        t.click("c");
        t.click("c");
        EXPECT_EQ(checked("c"), ui::Toggled::True) << with_handler;
        // Both clicks in the same rendered state propose the same next value.
        const std::vector<bool> want = with_handler ? std::vector<bool>{false, false} : std::vector<bool>{};
        EXPECT_EQ(reported, want);
    }
}

TEST_F(Checkboxes, IndeterminateIsMixedAndKeepsTheDashAfterAToggle) {
    // The mixed state is set by the caller on each render and takes precedence over the selection,
    // so a click cannot clear it.
    show([](Window&, App&) -> AnyElement { return Checkbox("i").is_indeterminate(true).label("All"); });
    EXPECT_EQ(checked("i"), ui::Toggled::Mixed);
    t.click("i");
    EXPECT_EQ(checked("i"), ui::Toggled::Mixed);
}

TEST_F(Checkboxes, ReadOnlyAndDisabledBoxesRefuseChanges) {
    for (bool disabled : {false, true}) {
        show([&](Window&, App&) -> AnyElement {
            // Exactly one of the two flags is set in each pass: read-only first, then disabled.
            return Checkbox("r").is_read_only(!disabled).is_disabled(disabled).label("Locked");
        });
        t.click("r");
        EXPECT_EQ(checked("r"), ui::Toggled::False) << disabled;
        // A read-only box still takes focus; a disabled one does not.
        EXPECT_EQ(part_focused("r"), !disabled) << disabled;
        // Both passes use the id "r". Without the blur, focus from the read-only pass could still
        // be there when the disabled box is checked for having none.
        t.window().blur();
    }
}

TEST_F(Checkboxes, ACheckedBoxPaintsTheAccentFillAndStrokesTheMark) {
    show([](Window&, App&) -> AnyElement { return Checkbox("p").default_selected(true).label("On"); });
    EXPECT_TRUE(paints(orvane::element_id::scoped("p", "control"), colors().accent.color));
    // The check mark is painted as a stroked path, so the presence of paths tells whether it is
    // shown.
    EXPECT_FALSE(t.scene().paths().empty());
    const auto control = t.bounds_of(orvane::element_id::scoped("p", "control"));
    ASSERT_TRUE(control);
    EXPECT_FLOAT_EQ(control->size.width, 16);
}

// The flat box a table's rows use lies on a surface its dark fill all but matches: unchecked, it is
// edged where fill and ground meet. The light theme's faint box and a checked box keep their look.
TEST_F(Checkboxes, AnUncheckedFlatBoxIsEdgedInTheDarkTheme) {
    struct Case {
        bool dark, checked;
        orvane::FieldVariant variant;
        bool edged;
    } cases[] = {
        {true, false, orvane::FieldVariant::Secondary, true},
        {true, true, orvane::FieldVariant::Secondary, false},
        {false, false, orvane::FieldVariant::Secondary, false},
        {true, false, orvane::FieldVariant::Primary, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "dark " << c.dark << " checked " << c.checked);
        orvane::ThemeProvider::init_with(c.dark ? orvane::Theme::dark() : orvane::Theme::light(), app);
        show([&](Window&, App&) -> AnyElement {
            // The selection is passed in, so a case does not depend on what an earlier one with
            // the same id left behind.
            return Checkbox("p").is_selected(c.checked).variant(c.variant).aria_label("Select");
        });
        // Lets any transition from the previous case finish, so that the borders are read at rest.
        t.advance(500);
        // A border counts only if it is at least 1 px wide and not fully transparent.
        const bool edged = std::ranges::any_of(quads_over(orvane::element_id::scoped("p", "control")), [](const ui::Quad& q) {
            return q.border_widths.top >= 1 && q.border_color.a > 0;
        });
        EXPECT_EQ(edged, c.edged);
    }
}

TEST_F(Checkboxes, ReducedMotionLandsTheFillInTheSameFrame) {
    // Set before the click, because the test never advances the clock: the accent fill has to be
    // there as soon as the click has been handled.
    orvane::set_reduce_motion(true, app);
    show([](Window&, App&) -> AnyElement { return Checkbox("m").label("Motion"); });
    t.click("m");
    EXPECT_TRUE(paints(orvane::element_id::scoped("m", "control"), colors().accent.color));
}

TEST_F(Checkboxes, FormFieldsSubmitByTheValueRule) {
    struct Case {
        std::optional<ui::SharedString> value;
        bool checked;
        FormValue want;
    };
    // The custom value is submitted only when the box is checked; unchecked gives flag(false) even
    // with "accepted" set. Without a value the flag follows the selection.
    const Case cases[] = {
        {"accepted", true, FormValue::text("accepted")},
        {"accepted", false, FormValue::flag(false)},
        {std::nullopt, true, FormValue::flag(true)},
        {std::nullopt, false, FormValue::flag(false)},
    };
    for (const Case& c : cases) {
        Checkbox box = Checkbox("f").name("terms").is_selected(c.checked);
        if (c.value) box.value(*c.value);
        const auto field = box.form_field();
        ASSERT_TRUE(field);
        EXPECT_EQ(field->read(app), c.want);
        // An unchecked box counts as successful too, so the form receives an explicit false for
        // it.
        EXPECT_TRUE(field->is_successful(app));
    }
    // A box without a name yields no field at all, while a disabled one yields a field that is not
    // successful.
    EXPECT_FALSE(Checkbox("f").form_field());
    EXPECT_FALSE(Checkbox("f").name("x").is_disabled(true).form_field()->is_successful(app));
}

TEST_F(Checkboxes, TheLiveFieldFollowsTheRenderAndResetRestoresTheDefault) {
    std::optional<orvane::FormField> field;
    show([&](Window&, App&) -> AnyElement {
        Checkbox box = Checkbox("live").name("news").value("yes").default_selected(true).label("News");
        // Replaced on every render, so the test holds the field of the latest frame.
        field = box.form_field();
        return box;
    });
    EXPECT_EQ(field->read(app), FormValue::text("yes"));
    t.click("live");
    EXPECT_EQ(field->read(app), FormValue::flag(false));
    field->restore(t.window(), app);
    // The restored value reaches the accessibility tree only with a new frame, so a draw comes
    // before checked is read.
    t.draw();
    EXPECT_EQ(field->read(app), FormValue::text("yes"));
    EXPECT_EQ(checked("live"), ui::Toggled::True);
}

TEST_F(Checkboxes, NativeValidationShowsOnlyAfterACommit) {
    for (auto behavior : {orvane::ValidationBehavior::Native, orvane::ValidationBehavior::Allow}) {
        std::optional<orvane::FormField> field;
        // Each behaviour gets its own id, so the second pass starts from its default selection and
        // not from the state the first pass left.
        const ui::ElementId id(std::string_view(behavior == orvane::ValidationBehavior::Native ? "native" : "allow"));
        show([&](Window&, App&) -> AnyElement {
            Checkbox box = Checkbox(id)
                               .name("terms")
                               .default_selected(true)
                               .validation_behavior(behavior)
                               .validate([](bool v) -> std::optional<ui::SharedString> {
                                   if (!v) return ui::SharedString("Required");
                                   return std::nullopt;
                               })
                               .label("Terms");
            field = box.form_field();
            return box;
        });
        t.click(id);  // unchecks: the validator now fails
        const auto* node = t.access_node(id);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->props.description, ui::SharedString("Required")) << id.to_string();
        EXPECT_TRUE(field->is_invalid(app));
        // The form's reset clears what is shown.
        field->reset_validation_of(app);
        t.draw();
        const bool native = behavior == orvane::ValidationBehavior::Native;
        // After the reset, Native hides the message until another commit, while Allow still shows
        // it because the value still fails the validator.
        EXPECT_EQ(t.access_node(id)->props.description.has_value(), !native) << id.to_string();
    }
}

TEST_F(Checkboxes, AnErrorMessageAloneIsInvalidForTheFormButHiddenUnderNative) {
    std::optional<orvane::FormField> field;
    show([&](Window&, App&) -> AnyElement {
        Checkbox box = Checkbox("e").name("e").error_message("Pick one").label("E");
        field = box.form_field();
        return box;
    });
    // The field reports the error to the form at once, though nothing has been committed; the
    // description and the danger colour stay away until then.
    EXPECT_TRUE(field->is_invalid(app));
    EXPECT_FALSE(t.access_node("e")->props.description.has_value());
    for (const ui::Quad& q : fills()) EXPECT_NE(q.background.color, colors().danger.color);
}

TEST(CheckboxMotion, TheMarkHoldsFifteenMillisecondsThenDrawsLinearly) {
    // The times are fractions of 165 ms: a 15 ms hold and 150 ms of drawing. At 90 ms, (90 - 15) /
    // 150 = 0.5 of the mark is drawn, and past the end the result stays at 1.
    const std::pair<float, float> cases[] = {{0, 0}, {15.0f / 165, 0}, {90.0f / 165, 0.5f}, {1, 1}, {1.2f, 1}};
    for (const auto& [t, want] : cases) EXPECT_NEAR(orvane::checkbox::draw_ease(t), want, 1e-5f) << t;
}

TEST_F(Checkboxes, TheLineHeightFollowsTheTextSize) {
    // The line height goes in steps and is not a fixed ratio: 12 gives 16, 13 and 14 both give 20,
    // and 16 gives 24.
    const std::pair<float, float> cases[] = {{12, 16}, {13, 20}, {14, 20}, {16, 24}};
    for (const auto& [size, line] : cases) {
        show([size](Window&, App&) -> AnyElement {
            return ui::div().flex().child(Checkbox("t").text_size(size).label("Line"));
        });
        EXPECT_FLOAT_EQ(t.bounds_of("t")->size.height, line) << size;
    }
}

TEST_F(Checkboxes, HoveringACheckedBoxEasesOnlyTheFillColour) {
    show([](Window&, App&) -> AnyElement { return Checkbox("h").label("Hover"); });
    t.click("h");
    t.advance(400);  // fully drawn
    const ui::Bounds control = *t.bounds_of(orvane::element_id::scoped("h", "control"));
    t.mouse_move(control.center());
    // A short step, so the colour is looked at early in its transition and not after it.
    t.advance(16);
    // The fade and scale stay at rest: every layer of the control fills it, opaque, while the colour eases.
    std::size_t layers = 0;
    for (const ui::Quad& q : t.scene().quads()) {
        const ui::Point c = q.bounds.center();
        // Skips quads whose centre lies outside the 16 by 16 control. A layer that was scaled down
        // around the centre would still be counted, and would then fail the width check.
        if (c.x < control.origin.x || c.x > control.origin.x + 16 || c.y < control.origin.y ||
            c.y > control.origin.y + 16)
            continue;
        ++layers;
        EXPECT_FLOAT_EQ(q.bounds.size.width, 16);
        EXPECT_GT(q.background.color.a, 0.99f);
    }
    // Guards against a loop that matched too little, since the checks inside it pass when no quad
    // is found.
    EXPECT_GE(layers, 2u);
}

TEST_F(Checkboxes, ABoxCheckedAndUncheckedAgainSettlesToTheSceneItShowedBefore) {
    show([](Window&, App&) -> AnyElement { return Checkbox("s").label("Settle"); });
    const ui::Bounds control = *t.bounds_of(orvane::element_id::scoped("s", "control"));
    // Copies the quads centred in the control, so the first snapshot survives the redraws that
    // follow.
    const auto inside = [&] {
        std::vector<ui::Quad> quads;
        for (const ui::Quad& q : t.scene().quads())
            if (control.contains(q.bounds.center())) quads.push_back(q);
        return quads;
    };
    const std::vector<ui::Quad> before = inside();
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(t.scene().paths().empty());
    t.click("s");
    t.advance(400);
    ASSERT_FALSE(t.scene().paths().empty());  // the drawn check
    t.click("s");
    // The first snapshot was taken without hover. The pointer has to leave the box, or the hover
    // colour would make the two scenes differ.
    t.mouse_move({390, 290});
    t.advance(400);
    // Whole quads are compared, so a leftover layer, even an invisible one, fails the test.
    EXPECT_EQ(inside(), before);
    EXPECT_TRUE(t.scene().paths().empty());
}

// ------------------------------------------------------------------------------------------ group

std::vector<CheckboxOption> abc() {
    return {CheckboxOption("a", "Apple"), CheckboxOption("b", "Banana").is_disabled(true), CheckboxOption("c", "Cherry")};
}

TEST_F(Checkboxes, TheGroupSubmitsSelectedEnabledKeysInOptionOrder) {
    // Deliberately out of order, with an unknown key and a disabled one. Both drop out, and "a"
    // and "c" follow the order of the options. Disabling the whole group leaves nothing to submit.
    const KeySet selected{"c", "zzz", "a", "b"};
    EXPECT_EQ(orvane::checkbox::submitted_keys(abc(), selected, false),
              (FormValue::Keys{"a", "c"}));
    EXPECT_TRUE(orvane::checkbox::submitted_keys(abc(), selected, true).empty());
    const auto field = CheckboxGroup("g", abc()).name("fruit").is_disabled(true).form_field();
    EXPECT_FALSE(field->is_successful(app));
}

TEST_F(Checkboxes, AnUncontrolledGroupTogglesKeysAndReportsTheWholeSet) {
    std::vector<KeySet> reported;
    std::optional<orvane::FormField> field;
    show([&](Window&, App&) -> AnyElement {
        CheckboxGroup group = CheckboxGroup("g", abc())
                                  .name("fruit")
                                  .label("Fruit")
                                  .default_value({"c"})
                                  .on_change([&](const KeySet& keys, Window&, App&) { reported.push_back(keys); });
        field = group.form_field();
        return group;
    });
    const ui::ElementId apple = orvane::element_id::indexed("g", "opt", 0);
    const ui::ElementId banana = orvane::element_id::indexed("g", "opt", 1);
    const ui::ElementId cherry = orvane::element_id::indexed("g", "opt", 2);
    EXPECT_EQ(t.access_node("g")->props.role, ui::Role::Group);
    EXPECT_EQ(t.access_node(apple)->props.name, ui::SharedString("Apple"));
    t.click(apple);
    t.click(banana);  // disabled
    // One report for two clicks: the enabled option sends the full set including the default "c",
    // and the disabled one sends nothing.
    EXPECT_EQ(reported, (std::vector<KeySet>{{"a", "c"}}));
    EXPECT_EQ(field->read(app), FormValue::keys({"a", "c"}));
    t.click(cherry);
    EXPECT_EQ(checked(cherry), ui::Toggled::False);
    // Brings back the default set {"c"}: apple was switched on and cherry off by the clicks, and
    // both return to where they began.
    field->restore(t.window(), app);
    t.draw();
    EXPECT_EQ(checked(apple), ui::Toggled::False);
    EXPECT_EQ(checked(cherry), ui::Toggled::True);
    EXPECT_EQ(reported.size(), 2u);  // an uncontrolled reset reports nothing
}

TEST_F(Checkboxes, TheGroupFocusesItsFirstEnabledOption) {
    std::optional<orvane::FormField> field;
    show([&](Window&, App&) -> AnyElement {
        // Built anew in each render, because the list is moved into the group.
        std::vector<CheckboxOption> options{CheckboxOption("x", "X").is_disabled(true), CheckboxOption("y", "Y")};
        CheckboxGroup group = CheckboxGroup("g", std::move(options)).name("n");
        field = group.form_field();
        return group;
    });
    field->focus(t.window(), app);
    t.draw();
    // Space acts on whatever has focus, so the "y" read below shows that focus skipped the
    // disabled first option.
    t.press("space");
    EXPECT_EQ(field->read(app), FormValue::keys({"y"}));
}

TEST_F(Checkboxes, AGroupErrorMarksEveryOptionAndShowsOnce) {
    show([](Window&, App&) -> AnyElement {
        return CheckboxGroup("g", abc()).label("Fruit").error_message("Choose one").description("Pick any");
    });
    // Lets the outlines finish any transition before their colour is compared.
    t.advance(500);
    // The group's description comes first and the error follows after a space, in a single string.
    EXPECT_EQ(t.access_node("g")->props.description, ui::SharedString("Pick any Choose one"));
    // Unchecked options carry the danger outline; no option describes the group's message.
    std::size_t outlined = 0;
    for (const ui::Quad& q : t.scene().quads()) {
        const ui::Hsla danger = ActiveTheme::colors(app).danger.color;
        // The disabled option is dimmed, so compare the hue alone.
        if (q.border_widths.top == 1 && q.border_color.h == danger.h && q.border_color.s == danger.s &&
            q.border_color.l == danger.l)
            ++outlined;
    }
    EXPECT_EQ(outlined, 3u);
    EXPECT_FALSE(t.access_node(orvane::element_id::indexed("g", "opt", 0))->props.description.has_value());
}

TEST_F(Checkboxes, AHorizontalGroupWrapsItsOptions) {
    std::vector<CheckboxOption> options;
    // Six labels of this length do not fit in 400 px, so the second option shares the first row
    // while the last one lands on a lower row.
    for (const char* key : {"one", "two", "three", "four", "five", "six"}) options.emplace_back(ui::SharedString(std::string_view(key)), "A longer label");
    show([&](Window&, App&) -> AnyElement {
        return CheckboxGroup("g", options).orientation(orvane::Orientation::Horizontal);
    });
    const auto first = *t.bounds_of(orvane::element_id::indexed("g", "opt", 0));
    const auto second = *t.bounds_of(orvane::element_id::indexed("g", "opt", 1));
    const auto last = *t.bounds_of(orvane::element_id::indexed("g", "opt", 5));
    EXPECT_FLOAT_EQ(second.origin.y, first.origin.y);
    EXPECT_GT(second.origin.x, first.origin.x);
    EXPECT_GT(last.origin.y, first.origin.y);
}

TEST_F(Checkboxes, ACustomIndicatorReplacesBothMarksAndRoundWinsOverRadius) {
    int calls = 0;
    show([&](Window&, App&) -> AnyElement {
        return Checkbox("c")
            .default_selected(true)
            .is_round(true)
            .radius(3)
            .indicator([&](const orvane::CheckboxState& state) -> AnyElement {
                // Counted only to show that the callback ran; the exact number depends on how many
                // times the box is rendered.
                ++calls;
                EXPECT_TRUE(state.is_selected);
                return ui::div().size(ui::px(4));
            })
            .label("Custom");
    });
    EXPECT_GT(calls, 0);
    EXPECT_TRUE(t.scene().paths().empty());
    const ui::Bounds control = *t.bounds_of(orvane::element_id::scoped("c", "control"));
    bool round = false;
    for (const ui::Quad& q : t.scene().quads()) {
        // Half of the 16 px control is 8, so a radius of 8 means fully round, where radius(3)
        // would have given 3. The last quad with exactly the control's bounds decides.
        if (q.bounds == control) round = q.corner_radii.top_left == 8;
    }
    EXPECT_TRUE(round);
}

}  // namespace
