// Every field control with a label, required and blocking a form's submission: its label wears the
// danger colour and its required mark stands where every other field's does. The choice controls
// show it alike: label, mark, their box's danger outline and the message, and nothing before.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/checkbox.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/date_picker/picker.hpp"
#include "orvane/components/date_picker/range_picker.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/number_field.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/components/time_field.hpp"

#include "harness.hpp"

namespace {

using namespace orvane;

// Both tests judge a control only by what it paints. The window is large enough for one form
// holding a single control, and each case replaces the content shown by the one before it.
struct FieldLabels : orvane_test::ComponentTest {
    FieldLabels() : ComponentTest({.window = {480, 400}}) {}

    // The glyphs painted in the last frame, in paint order: a field's label comes first.
    std::vector<ui::MonochromeSprite> glyphs() {
        // The sprites are copied out of the scene, so a caller can keep the list while later
        // frames are drawn.
        const auto& sprites = t.scene().monochrome_sprites();
        return {sprites.begin(), sprites.end()};
    }
};

// One control labelled "Due", required, that a submission finds wanting.
struct Case {
    // It is streamed into each expectation, since every case runs the same checks and a failure
    // would otherwise not say which control it came from.
    const char* name;
    // The control and the form fields it registers.
    std::function<std::pair<ui::AnyElement, std::vector<FormField>>(ui::App&)> build;
};

// Neither item is preselected in the tests, so the select and the combo box start without a choice
// and their required rule fails.
std::vector<PickerItem> items() { return {PickerItem("a", "Alpha"), PickerItem("b", "Beta")}; }

// The mark's distance from the label is measured once on a bare label, then every control is
// placed alone in a form, submitted and compared with it. A new control joins by adding a case
// whose first four painted glyphs are "Due" and "*".
TEST_F(FieldLabels, ABlockedFieldsLabelTurnsAndItsRequiredMarkStandsAlikeInEveryControl) {
    // The states are made outside the builders because a builder runs again whenever the content
    // is rendered. Made inside, each frame would start from a new state and lose what the
    // submission had changed.
    const auto text = app.make<InputState>(app);
    const auto combo = app.make<InputState>(app);
    const auto colour = app.make<InputState>(app);
    const auto date_text = app.make<InputState>(app);
    const auto number = app.make<NumberState>(NumberState(app, 0));
    const auto day = app.make<CalendarState>(app);
    const auto stay = app.make<DateRangeState>(app);
    const auto time = app.make<TimeState>(app);
    const std::vector<Case> cases = {
        {"text field",
         [&](ui::App&) {
             // This registration is built from the state and not from the control, so the name and
             // the required flag have to be given to both.
             return std::pair{ui::AnyElement(TextField(text).label("Due").name("f").is_required(true)),
                              std::vector{FormField::text(text).name("f").is_required(true)}};
         }},
        {"number field",
         [&](ui::App&) {
             // The number starts at 0, which is a value and not a blank, so a validator supplies
             // the failure: 0 <= 0 returns "Above 0". The registration is therefore not marked
             // required, unlike the text field's.
             return std::pair{ui::AnyElement(NumberField(number).label("Due").name("f").is_required(true).validate(
                                  [](double v) -> std::optional<ui::SharedString> {
                                      if (v <= 0) return ui::SharedString("Above 0");
                                      return std::nullopt;
                                  })),
                              std::vector{FormField::number(number).name("f")}};
         }},
        {"date picker",
         [&](ui::App& a) {
             DatePicker picker = DatePicker(day).label("Due").name("f").is_required(true);
             // The registration is read from the picker before the picker is moved into the
             // element; the other way round it would be read from a moved-from object. The
             // dereference relies on the picker having a registration to give. The cases below
             // that call form_field() follow the same order.
             std::vector fields{*picker.form_field(a)};
             return std::pair{ui::AnyElement(std::move(picker)), std::move(fields)};
         }},
        {"date range picker",
         [&](ui::App& a) {
             DateRangePicker picker = DateRangePicker(stay).label("Due").start_name("s").end_name("e").is_required(true);
             // A range has two names, one for each end, so it hands over a list of registrations.
             // This is why every builder returns a vector, even for a single field.
             std::vector fields = picker.form_fields(a);
             return std::pair{ui::AnyElement(std::move(picker)), std::move(fields)};
         }},
        {"date field",
         [&](ui::App& a) {
             DateField field = DateField(date_text).label("Due").name("f").is_required(true);
             std::vector fields{*field.form_field(a)};
             return std::pair{ui::AnyElement(std::move(field)), std::move(fields)};
         }},
        {"time field",
         [&](ui::App& a) {
             TimeField field = TimeField(time).label("Due").name("f").is_required(true);
             std::vector fields{*field.form_field(a)};
             return std::pair{ui::AnyElement(std::move(field)), std::move(fields)};
         }},
        {"select",
         [&](ui::App&) {
             Select select = Select("select", items()).label("Due").name("f").is_required(true);
             std::vector fields{*select.form_field()};
             return std::pair{ui::AnyElement(std::move(select)), std::move(fields)};
         }},
        {"combo box",
         [&](ui::App&) {
             ComboBox box = ComboBox(combo, items()).label("Due").name("f").is_required(true);
             std::vector fields{*box.form_field()};
             return std::pair{ui::AnyElement(std::move(box)), std::move(fields)};
         }},
        {"switch",
         [&](ui::App&) {
             // Its label comes first, so the glyphs begin with it as with every field above its box.
             Switch toggle = Switch("switch").label("Due").label_first(true).name("f").is_required(true);
             std::vector fields{*toggle.form_field()};
             return std::pair{ui::AnyElement(std::move(toggle)), std::move(fields)};
         }},
        {"colour field",
         [&](ui::App&) {
             // The nullopt gives the field no colour to begin with, which leaves the required
             // value missing.
             ColorField field = ColorField("colour", std::nullopt).state(colour).label("Due").name("f").is_required(true);
             std::vector fields{*field.form_field()};
             return std::pair{ui::AnyElement(std::move(field)), std::move(fields)};
         }},
    };
    // Where the shared label part sets its mark.
    show([] { return Label("Due").is_required(true); });
    // Glyphs 0 to 2 are the letters of "Due" and glyph 3 is the mark. Only the difference counts:
    // with "D" at 10 and "*" at 40 the offset is 30, and a control that starts its label at 22
    // must put the mark at 52.
    const float mark_offset = glyphs().at(3).bounds.left() - glyphs().at(0).bounds.left();
    for (const Case& c : cases) {
        FormHandler submit;
        // The whole form is rebuilt on each render, and submit is overwritten with the handler of
        // the newest one, so the call below acts on the form that is on screen.
        show([&](ui::Window&, ui::App& a) -> ui::AnyElement {
            auto [control, fields] = c.build(a);
            Form form;
            for (FormField& field : fields) form.field(std::move(field));
            // The handler has to be taken before the form is moved from in the return statement,
            // and after the fields are added, so that it can cover them.
            submit = form.submit_handler();
            return std::move(form).child(std::move(control));
        });
        // The submission runs between frames, so its effect shows only after a draw. The clock is
        // then moved on to let animated changes settle before colours are compared exactly.
        submit(t.window(), app);
        t.draw();
        t.advance(400);
        const std::vector<ui::MonochromeSprite> painted = glyphs();
        // This has to be an assertion that ends the test, because the lines below index up to
        // glyph 3 without a check.
        ASSERT_GE(painted.size(), 4u) << c.name;  // "Due" and "*"
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(painted[i].color, colors().danger.color) << c.name << " glyph " << i;
        EXPECT_FLOAT_EQ(painted[3].bounds.left() - painted[0].bounds.left(), mark_offset) << c.name;
    }
}

// A required choice control left empty, before and after a submission it blocks: plain until then,
// and after it the label and mark in the danger colour with the mark where every field's stands, the
// box outlined in the danger colour and the message under it.
TEST_F(FieldLabels, ABlockedChoiceLooksAlikeInEveryChoiceControl) {
    using element_id::indexed;
    using element_id::scoped;
    // Unlike the cases above, a choice has exactly one registration and its builder needs no app.
    // The box is named by id because its outline is looked up separately from the glyphs.
    struct Choice {
        const char* name;
        std::function<std::pair<ui::AnyElement, FormField>()> build;
        ui::ElementId box;  // the control drawn with the danger outline
    };
    const std::vector<Choice> cases = {
        {"checkbox",
         [] {
             Checkbox box = Checkbox("c").label("Due").name("f").is_required(true);
             FormField field = *box.form_field();
             return std::pair{ui::AnyElement(std::move(box)), std::move(field)};
         },
         scoped("c", "control")},
        {"switch",
         [] {
             Switch toggle = Switch("s").label("Due").name("f").is_required(true);
             FormField field = *toggle.form_field();
             return std::pair{ui::AnyElement(std::move(toggle)), std::move(field)};
         },
         scoped("s", "control")},
        {"radio group",
         [] {
             // No default value is given, so nothing is chosen. A group has one box per option,
             // and the first option's, index 0, stands for them all in the outline check.
             RadioGroup group = RadioGroup("r", {"Thin", "Deep"}).label("Due").name("f").is_required(true);
             FormField field = *group.form_field();
             return std::pair{ui::AnyElement(std::move(group)), std::move(field)};
         },
         scoped(indexed("r", "opt", 0), "control")},
        {"checkbox group",
         [] {
             CheckboxGroup group =
                 CheckboxGroup("g", {{"a", "Alpha"}, {"b", "Beta"}}).label("Due").name("f").is_required(true);
             FormField field = *group.form_field();
             return std::pair{ui::AnyElement(std::move(group)), std::move(field)};
         },
         scoped(indexed("g", "opt", 0), "control")},
    };
    // One matching quad is enough, and both conditions must hold on the same quad: a top border
    // exactly 1 wide and the danger colour. An element with no quads counts as not outlined.
    const auto outlined = [&](const ui::ElementId& id) {
        for (const ui::Quad& q : quads_over(id))
            if (q.border_widths.top == 1 && q.border_color == colors().danger.color) return true;
        return false;
    };
    // The reference is measured again here, since nothing carries over from the other test.
    show([] { return Label("Due").is_required(true); });
    const float mark_offset = glyphs().at(3).bounds.left() - glyphs().at(0).bounds.left();
    for (const Choice& c : cases) {
        SCOPED_TRACE(c.name);
        FormHandler submit;
        show([&]() -> ui::AnyElement {
            auto [control, field] = c.build();
            Form form = Form().field(std::move(field));
            submit = form.submit_handler();
            return std::move(form).child(std::move(control));
        });
        // Settling first makes the checks below describe the resting look, not a moment of some
        // opening animation.
        t.advance(400);
        ASSERT_GE(glyphs().size(), 4u);
        // Only the three letters are compared, since the required mark wears the danger colour
        // even on a valid field. After the submission the same loop runs to 4 and takes in the
        // mark.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(glyphs()[i].color, colors().foreground) << "before, glyph " << i;
        EXPECT_FALSE(outlined(c.box));
        EXPECT_FALSE(t.shows_text("Fill in this field."));

        submit(t.window(), app);
        // Nothing is picked between the two sets of checks, so the submission alone accounts for
        // the change in colour, outline and message.
        t.draw();
        t.advance(400);
        const std::vector<ui::MonochromeSprite> painted = glyphs();
        ASSERT_GE(painted.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(painted[i].color, colors().danger.color) << "glyph " << i;
        EXPECT_FLOAT_EQ(painted[3].bounds.left() - painted[0].bounds.left(), mark_offset);
        EXPECT_TRUE(outlined(c.box));
        EXPECT_TRUE(t.shows_text("Fill in this field."));
    }
}

}  // namespace
