// The colour field driven like a user: typing reports colours (none for text that is not one), focus
// leaving keeps the text and commits the shown validation (text that is not a colour, or not a
// channel's number in range, says so until it is mended), Enter commits and still reaches the form,
// which refuses such text, the channel keys and wheel step, a window without focus events commits
// once, and a form reads, resets and restores the field. Then the read-only display.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "orvane/components/color_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/element_id.hpp"

#include "harness.hpp"

namespace {

using orvane::ColorChannel;
using orvane::ColorField;
using orvane::InputState;
using orvane::PickerColor;
using Reported = std::optional<PickerColor>;

PickerColor hex(std::string_view text) { return PickerColor::from_hex(text).value_or(PickerColor()); }

struct ColorFields : orvane_test::ComponentTest {
    ColorFields() : ComponentTest({.tab_stops = orvane_test::TabStops::After}) {}

    ui::Handle<InputState> text_state(std::string_view text) {
        return app.make<InputState>(InputState::with_value(app, text));
    }
    std::string text_of(const ui::Handle<InputState>& state) { return std::string(state.read(app).value()); }
    // The input's own box, where a user clicks and scrolls.
    static ui::ElementId input_box(const ui::Handle<InputState>& state) {
        return ui::ElementId("input", state.entity_id());
    }
    void focus_input(const ui::Handle<InputState>& state) { t.click(input_box(state)); }
    void replace_text(std::string_view text) {
        t.press("ctrl-a");
        t.press("backspace");
        if (!text.empty()) t.type_text(text);
    }
    // Whether the box is drawn with the danger outline of an invalid field.
    bool outlined(const ui::ElementId& id) {
        for (const ui::Quad& q : quads_over(id))
            if (q.border_widths.top >= 1 && q.border_color == colors().danger.color) return true;
        return false;
    }
    orvane::OnColorFieldChange record() {
        return [this](const Reported& c, ui::Window&, ui::App&) { reports.push_back(c); };
    }

    std::vector<Reported> reports;
};

TEST_F(ColorFields, TextThatIsNoColourReportsNoneAndBlurKeepsItAndSaysWhy) {
    const auto state = text_state("#0080FF");
    show([&] {
        return ColorField("hex", PickerColor())
            .state(state)
            .on_change(record())
            .validate([](const PickerColor&) { return std::optional<ui::SharedString>("Pick another"); });
    });
    EXPECT_FALSE(t.shows_text("Pick another"));  // a check's message waits for a commit
    focus_input(state);
    t.press("backspace");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back(), std::nullopt);
    t.press("tab");
    EXPECT_EQ(text_of(state), "#0080F");
    EXPECT_TRUE(t.shows_text("Enter a valid hex colour"));
    EXPECT_FALSE(t.shows_text("Pick another"));  // said of a colour the field no longer shows
    focus_input(state);
    replace_text("#0080FF");
    t.press("tab");
    EXPECT_FALSE(t.shows_text("Enter a valid hex colour"));
    EXPECT_TRUE(t.shows_text("Pick another"));
}

// A channel field keeps text that is not its number in range as hex text that is no colour is kept:
// it reports none, says why once focus leaves, and draws its box in the danger colour, while the
// colour stays what it was.
TEST_F(ColorFields, ChannelTextThatIsNoValueIsKeptAndSaysWhy) {
    struct Case {
        ColorChannel channel;
        const char* typed;
        const char* message;
    } cases[] = {
        {ColorChannel::Saturation, "abc", "Enter a number from 0 to 100"},
        {ColorChannel::Hue, "400", "Enter a number from 0 to 360"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        reports.clear();
        const PickerColor value = PickerColor::hsb(210, 1, 1);
        const auto state = text_state(orvane::format_color_channel_value(value, c.channel, orvane::ColorSpace::Hsb));
        show([&] { return ColorField("chan", value).state(state).channel(c.channel).on_change(record()); });
        focus_input(state);
        replace_text(c.typed);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), std::nullopt);
        EXPECT_FALSE(t.shows_text(c.message));  // not while typing
        t.press("tab");
        t.advance(500);
        EXPECT_EQ(text_of(state), c.typed);
        EXPECT_TRUE(t.shows_text(c.message));
        EXPECT_TRUE(outlined(input_box(state)));
        focus_input(state);
        replace_text(orvane::format_color_channel_value(value, c.channel, orvane::ColorSpace::Hsb));
        t.press("tab");
        t.advance(500);
        EXPECT_FALSE(t.shows_text(c.message));
        EXPECT_FALSE(outlined(input_box(state)));
    }
}

// The message goes with its fault: once committed text that is no colour is mended, the message goes
// as the text reads as a colour again, before any commit; a new fault still waits for one.
TEST_F(ColorFields, MendedTextTakesItsMessageAwayAtOnce) {
    struct Case {
        std::optional<ColorChannel> channel;
        const char* bad;
        const char* good;
        const char* message;
    } cases[] = {
        {std::nullopt, "xyz", "#123456", "Enter a valid hex colour"},
        {ColorChannel::Hue, "400", "40", "Enter a number from 0 to 360"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bad);
        const auto state = text_state("");
        show([&] {
            ColorField field = ColorField("mend", PickerColor::hsb(210, 1, 1)).state(state).on_change(record());
            if (c.channel) field = std::move(field).channel(*c.channel);
            return field;
        });
        focus_input(state);
        replace_text(c.bad);
        t.press("enter");
        t.advance(500);
        ASSERT_TRUE(t.shows_text(c.message));
        replace_text(c.good);
        t.advance(500);
        EXPECT_FALSE(t.shows_text(c.message));
        replace_text(c.bad);
        t.advance(500);
        EXPECT_FALSE(t.shows_text(c.message));  // not before a commit
        t.press("enter");
        t.advance(500);
        EXPECT_TRUE(t.shows_text(c.message));
    }
}

TEST_F(ColorFields, ValidTextKeepsItsCaseAndMovesTheOwnColourAtOnce) {
    const auto state = text_state("#0080FF");
    std::optional<orvane::FormField> field;
    show([&] {
        ColorField f = ColorField("own", std::nullopt).state(state).default_value(hex("#0080FF")).name("color");
        field = f.form_field();
        return f;
    });
    focus_input(state);
    replace_text("#ff0000");
    EXPECT_EQ(field->read(app), orvane::FormValue::text("#FF0000"));
    t.press("tab");
    EXPECT_EQ(text_of(state), "#ff0000");
}

TEST_F(ColorFields, AnEmptiedFieldStaysEmptyAndShowsTheLastValueAsPlaceholder) {
    const auto state = text_state("#0080FF");
    std::optional<orvane::FormField> field;
    show([&] {
        ColorField f = ColorField("empty", std::nullopt)
                           .state(state)
                           .default_value(hex("#0080FF"))
                           .name("color")
                           .on_change(record());
        field = f.form_field();
        return f;
    });
    focus_input(state);
    replace_text("");
    EXPECT_EQ(reports.back(), std::nullopt);
    t.press("tab");
    EXPECT_EQ(text_of(state), "");
    EXPECT_TRUE(t.shows_text("#0080FF"));  // the placeholder
    // The own copy keeps the last colour: the form still submits it.
    EXPECT_EQ(field->read(app), orvane::FormValue::text("#0080FF"));
}

// A colour shared with other controls changes elsewhere: a field nobody is editing shows it, one being
// edited keeps the user's text.
TEST_F(ColorFields, AnUnfocusedFieldFollowsAColourChangedElsewhere) {
    const auto state = text_state("#0085F5");
    PickerColor shared = hex("#0085F5");
    show([&] { return ColorField("follow", shared).state(state).on_change(record()); });
    shared = hex("#F31260");
    t.redraw();
    EXPECT_EQ(text_of(state), "#F31260");
    focus_input(state);
    replace_text("#11");
    shared = hex("#00FF00");
    t.redraw();
    EXPECT_EQ(text_of(state), "#11");
}

// In a parent that takes its width from its content the field keeps the width of its size: focus and
// new text change nothing.
TEST_F(ColorFields, AFieldSizedByItsParentsContentKeepsItsWidthWhileEdited) {
    const auto state = text_state("#0085F5");
    show([&] { return ui::div().flex().flex_row().child(ColorField("w", std::nullopt).state(state)); });
    const float unfocused = t.bounds_of(input_box(state))->size.width;
    focus_input(state);
    replace_text("#11223380");
    t.draw();
    EXPECT_EQ(t.bounds_of(input_box(state))->size.width, unfocused);
    t.press("tab");
    EXPECT_EQ(t.bounds_of(input_box(state))->size.width, unfocused);
}

TEST_F(ColorFields, EnterCommitsTheDisplayAndStillReachesTheForm) {
    const auto state = text_state("#0080FF");
    int submitted = 0;
    show([&] {
        return orvane::Form()
            .field(orvane::FormField::text(state).name("color"))
            .on_submit([&](const orvane::FormData&, ui::Window&, ui::App&) { ++submitted; })
            .child(ColorField("enter", PickerColor()).state(state).validate([](const PickerColor&) {
                return std::optional<ui::SharedString>("Pick another");
            }));
    });
    focus_input(state);
    t.press("enter");
    EXPECT_EQ(submitted, 1);
    EXPECT_TRUE(t.shows_text("Pick another"));
}

// A required field without a colour blocks a submission and says why: the editable field in its
// message line, the display, which has none, in its danger border.
TEST_F(ColorFields, ARequiredFieldWithoutAColourBlocksASubmissionAndSaysWhy) {
    const auto state = text_state("");
    orvane::FormHandler submit;
    int rejected = 0;
    show([&] {
        ColorField editable = ColorField("edit", std::nullopt).state(state).name("edit").is_required(true);
        ColorField display = ColorField("show", std::nullopt).name("show").is_required(true);
        orvane::Form form = orvane::Form()
                                .field(*editable.form_field())
                                .field(*display.form_field())
                                .on_invalid([&](const orvane::FormData&, ui::Window&, ui::App&) { ++rejected; });
        submit = form.submit_handler();
        return std::move(form).child(std::move(editable)).child(std::move(display));
    });
    const auto danger_border = [&] {
        for (const ui::Quad& q : quads_over(ui::ElementId("show")))
            if (q.border_color == colors().danger.color) return true;
        return false;
    };
    EXPECT_FALSE(t.shows_text("Fill in this field."));
    EXPECT_FALSE(danger_border());
    submit(t.window(), app);
    t.draw();
    EXPECT_EQ(rejected, 1);
    EXPECT_TRUE(t.shows_text("Fill in this field."));
    EXPECT_TRUE(danger_border());
}

// A form registered over the text state blocks a required field the user emptied, by Enter or by its
// button: the field says why in its message line, and once it is left in its border too.
TEST_F(ColorFields, AnEmptiedRequiredFieldAFormBlocksSaysWhy) {
    for (const bool by_enter : {true, false}) {
        SCOPED_TRACE(by_enter ? "enter" : "button");
        const auto state = text_state("#0085F5");
        orvane::FormHandler submit;
        int rejected = 0;
        show([&] {
            orvane::Form form = orvane::Form()
                                    .field(orvane::FormField::text(state).name("color"))
                                    .on_invalid([&](const orvane::FormData&, ui::Window&, ui::App&) { ++rejected; });
            submit = form.submit_handler();
            return std::move(form).child(
                ColorField("brand", hex("#0085F5")).state(state).label("Brand color").name("color").is_required(true));
        });
        const auto danger_border = [&] {
            const auto quads = quads_over(input_box(state));
            return !quads.empty() && quads.front().border_color == colors().danger.color;
        };
        focus_input(state);
        replace_text("");
        if (by_enter) {
            t.press("enter");
        } else {
            submit(t.window(), app);
        }
        t.draw();
        EXPECT_EQ(rejected, 1);
        EXPECT_TRUE(t.shows_text("Fill in this field."));
        t.press("tab");
        EXPECT_EQ(text_of(state), "");
        EXPECT_TRUE(t.shows_text("Fill in this field."));
        EXPECT_TRUE(danger_border());
    }
}

// Hex text that is not a colour is refused and says why, by Enter (a form over the text) and by the
// form's button (the field's own registration), and stays when focus leaves; a valid colour typed over
// it is what the form then takes.
TEST_F(ColorFields, AFormRefusesTextThatIsNoColourAndSaysWhy) {
    for (const bool by_enter : {true, false}) {
        SCOPED_TRACE(by_enter ? "enter" : "button");
        const auto state = text_state("#0085F5");
        orvane::FormHandler submit;
        std::vector<std::string> submitted;
        show([&] {
            ColorField field = ColorField("brand", hex("#0085F5"))
                                   .default_value(hex("#0085F5"))
                                   .state(state)
                                   .name("color")
                                   .is_required(true);
            orvane::Form form = orvane::Form()
                                    .field(by_enter ? orvane::FormField::text(state).name("color") : *field.form_field())
                                    .on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) {
                                        submitted.push_back(data.text("color").value_or(""));
                                    });
            submit = form.submit_handler();
            return std::move(form).child(std::move(field));
        });
        focus_input(state);
        replace_text("zz12");
        if (by_enter) {
            t.press("enter");
        } else {
            submit(t.window(), app);
        }
        t.draw();
        EXPECT_TRUE(submitted.empty());
        EXPECT_TRUE(t.shows_text("Enter a valid hex colour"));
        t.press("tab");
        EXPECT_EQ(text_of(state), "zz12");
        EXPECT_TRUE(t.shows_text("Enter a valid hex colour"));
        focus_input(state);
        replace_text("#112233");
        t.press("tab");
        t.advance(500);  // the message line folds away
        EXPECT_EQ(text_of(state), "#112233");
        EXPECT_FALSE(t.shows_text("Enter a valid hex colour"));
        submit(t.window(), app);
        EXPECT_EQ(submitted, std::vector<std::string>{"#112233"});
    }
}

TEST_F(ColorFields, UpAndDownStepTheChannelAndGoNoFurther) {
    const auto state = text_state("45%");
    PickerColor value = PickerColor::hsb(210, 0.45f, 1);
    int outer_keys = 0;
    show([&] {
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent&, ui::Window&, ui::App&) { ++outer_keys; })
            .child(ColorField("sat", value).state(state).channel(ColorChannel::Saturation).on_change(
                [&](const Reported& c, ui::Window&, ui::App&) {
                    reports.push_back(c);
                    if (c) value = *c;
                }));
    });
    focus_input(state);
    t.press("up");
    EXPECT_EQ(text_of(state), "46%");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports.back()->saturation(), 0.46f);
    EXPECT_EQ(outer_keys, 0);

    value = PickerColor::hsb(210, 0, 1);
    t.redraw();
    t.press("down");
    EXPECT_EQ(text_of(state), "0%");
    EXPECT_EQ(reports.size(), 2u);  // reported although nothing moved
    EXPECT_FLOAT_EQ(reports.back()->saturation(), 0.0f);
    t.press("a");
    EXPECT_EQ(outer_keys, 1);  // other keys are left alone
}

TEST_F(ColorFields, TheWheelStepsOnlyAFocusedFieldTurnedMostlyVertically) {
    const auto state = text_state("210");
    show([&] { return ColorField("hue", PickerColor::hsb(210, 1, 1)).state(state).channel(ColorChannel::Hue).on_change(record()); });
    const ui::Point middle = t.bounds_of(input_box(state))->center();
    t.scroll(middle, {0, 10});
    EXPECT_TRUE(reports.empty());
    focus_input(state);
    t.scroll(middle, {10, 5});
    EXPECT_TRUE(reports.empty());
    t.scroll(middle, {2, 10});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FLOAT_EQ(reports.back()->hue(), 211);
    t.scroll(middle, {0, -10});
    EXPECT_FLOAT_EQ(reports.back()->hue(), 209);
}

TEST_F(ColorFields, WithoutFocusEventsTheNextRenderCommitsOnce) {
    const auto state = text_state("#0080FF");
    int blurs = 0;
    show([&] {
        return ColorField("quiet", PickerColor()).state(state).on_blur([&](ui::Window&, ui::App&) { ++blurs; });
    });
    focus_input(state);
    t.type_text("zz");
    // The window delivers no focus-out: the listener this render armed is gone.
    t.window()
        .keyed_state<std::optional<ui::Subscription>>(orvane::element_id::scoped(ui::ElementId("quiet"), "field-blur-subscription"),
                                                      [] { return std::optional<ui::Subscription>(); })
        .update(app, [](std::optional<ui::Subscription>& s) { s.reset(); });
    const std::string typed = text_of(state);
    t.press("tab");
    t.draw();
    t.draw();
    EXPECT_EQ(text_of(state), typed);
    EXPECT_TRUE(t.shows_text("Enter a valid hex colour"));
    EXPECT_EQ(blurs, 1);
}

TEST_F(ColorFields, AFormResetRestoresTheFirstValueToTextOwnCopyAndCaller) {
    const auto state = text_state("#FF0000");
    std::optional<orvane::FormField> field;
    orvane::FormHandler reset;
    show([&] {
        ColorField f = ColorField("reset", std::nullopt)
                           .state(state)
                           .default_value(hex("#FF0000"))
                           .name("color")
                           .on_change(record());
        field = f.form_field();
        orvane::Form form = orvane::Form().field(*field).child(std::move(f));
        reset = form.reset_handler();
        return form;
    });
    focus_input(state);
    replace_text("#00FF00");
    EXPECT_EQ(field->read(app), orvane::FormValue::text("#00FF00"));
    reset(t.window(), app);
    t.draw();
    EXPECT_EQ(text_of(state), "#FF0000");
    EXPECT_EQ(field->read(app), orvane::FormValue::text("#FF0000"));
    EXPECT_EQ(reports.back(), hex("#FF0000"));
}

TEST_F(ColorFields, FormFieldsSubmitHexTextOrTheRawChannel) {
    const PickerColor c = PickerColor::hsb(210, 0.456f, 1);
    EXPECT_FALSE(ColorField("x", c).form_field());
    EXPECT_EQ(ColorField("x", c).name("c").form_field()->read(app), orvane::FormValue::text(ui::SharedString(c.to_hex())));
    EXPECT_EQ(ColorField("x", std::nullopt).name("c").form_field()->read(app), orvane::FormValue::text(""));
    const auto channel = ColorField("x", c).name("c").channel(ColorChannel::Saturation).form_field();
    EXPECT_NEAR(*channel->read(app).as_number(), 0.456, 1e-6);
    EXPECT_FALSE(ColorField("x", c).name("c").is_disabled(true).form_field()->is_successful(app));
    const auto rejected = ColorField("x", c).name("c").validate([](const PickerColor&) {
        return std::optional<ui::SharedString>("no");
    }).form_field();
    EXPECT_TRUE(rejected->is_invalid(app));  // before any render
}

TEST_F(ColorFields, ContentSeesTheDisplayedValidityAndTheFormStillReadsTheColour) {
    std::optional<orvane::ColorFieldRenderState> seen;
    std::optional<orvane::FormField> field;
    show([&] {
        ColorField f = ColorField("content", hex("#123456"))
                           .name("c")
                           .is_required(true)
                           .validation_errors({"Server says no"})
                           .content([&](const orvane::ColorFieldRenderState& s) {
                               seen = s;
                               return ui::div().id("custom");
                           });
        field = f.form_field();
        return f;
    });
    ASSERT_TRUE(seen);
    EXPECT_TRUE(seen->is_invalid);
    EXPECT_TRUE(seen->is_required);
    EXPECT_TRUE(t.bounds_of(ui::ElementId("custom")));
    EXPECT_EQ(field->read(app), orvane::FormValue::text("#123456"));
}

TEST_F(ColorFields, TheReadOnlyDisplayIsAFieldShapedBoxWhoseWheelStepsAHundredth) {
    PickerColor value = PickerColor::hsb(210, 1, 1);
    show([&] { return ColorField("display", value).label("Hue").channel(ColorChannel::Hue).on_change(record()); });
    const ui::Bounds box = *t.bounds_of(ui::ElementId("display"));
    EXPECT_EQ(box.size.width, 200);
    EXPECT_EQ(box.size.height, 36);
    EXPECT_TRUE(t.shows_text("210"));
    const ui::AccessNode* n = node(ui::ElementId("display"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->props.role, ui::Role::TextInput);
    EXPECT_EQ(n->props.name, ui::SharedString("Hue"));

    t.scroll(box.center(), {0, 10});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports.back()->hue(), 213.6f, 1e-3);
    value = PickerColor::hsb(360, 1, 1);
    t.redraw();
    t.scroll(box.center(), {0, 10});
    EXPECT_FLOAT_EQ(reports.back()->hue(), 360);
}

TEST_F(ColorFields, TheDisplayOfAUnitChannelStepsByOneHundredthNotItsWholeRange) {
    show([&] {
        return ColorField("alpha", PickerColor::hsb(0, 1, 1).with_alpha(0.5f)).channel(ColorChannel::Alpha).on_change(record());
    });
    t.scroll(t.bounds_of(ui::ElementId("alpha"))->center(), {0, 10});
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports.back()->alpha(), 0.51f, 1e-4);
}

TEST_F(ColorFields, ADisplayWithoutAColourIsEmptyAndAReadOnlyOneIgnoresTheWheel) {
    show([&] {
        return ui::div()
            .child(ColorField("none", std::nullopt).aria_label("Nothing yet"))
            .child(ColorField("ro", PickerColor()).channel(ColorChannel::Red).is_read_only(true).on_change(record()));
    });
    EXPECT_NE(node_named("Nothing yet"), nullptr);
    EXPECT_FALSE(t.shows_text("#0080FF"));
    t.scroll(t.bounds_of(ui::ElementId("ro"))->center(), {0, 10});
    EXPECT_TRUE(reports.empty());
}

}  // namespace
