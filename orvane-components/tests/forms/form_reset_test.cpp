// A form's Reset as a user presses it, over the library's own fields: each field goes back to the value
// it started with, whatever was typed since, and no field keeps a message, a disabled one included.
#include <optional>
#include <string>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/number_field.hpp"
#include "orvane/components/time_field.hpp"

namespace {

using orvane::Form;
using orvane::FormField;
using orvane::FormHandler;
using orvane::HourCycle;
using orvane::InputState;
using orvane::NumberState;
using orvane::Time;
using orvane::TimeField;
using orvane::TimeState;

struct FormReset : orvane_test::ComponentTest {
    ui::Handle<InputState> name = app.make<InputState>(InputState::with_value(app, "Mia"));
    ui::Handle<InputState> email = app.make<InputState>(app);
    ui::Handle<InputState> city = app.make<InputState>(app);  // its field seeds it
    ui::Handle<NumberState> seats = app.make<NumberState>(app, 2.0);
    ui::Handle<TimeState> start = app.make<TimeState>(TimeState::with_value(app, Time(9, 30)));
    ui::Handle<TimeState> end = app.make<TimeState>(app);
    bool times_disabled = false;
    std::optional<FormHandler> submit, reset;

    void show_form() {
        show([this] {
            TimeField from = TimeField(start).name("from").hour_cycle(HourCycle::H24).is_disabled(times_disabled);
            TimeField to = TimeField(end).name("to").hour_cycle(HourCycle::H24).is_disabled(times_disabled);
            Form form = Form()
                            .field(FormField::text(name))
                            .field(FormField::text(email).is_required(true))
                            .field(FormField::text(city))
                            .field(FormField::number(seats))
                            .field(*from.form_field(app))
                            .field(*to.form_field(app));
            submit = form.submit_handler();
            reset = form.reset_handler();
            return std::move(form).children(
                orvane::TextField(name).name("name"),
                orvane::TextField(email).name("email").is_required(true).validate(
                    [](std::string_view text) -> std::optional<ui::SharedString> {
                        if (text.find('@') == std::string_view::npos) return ui::SharedString("Enter an address");
                        return std::nullopt;
                    }),
                orvane::TextField(city).name("city").default_value("Oslo"), orvane::NumberField(seats).name("seats"),
                std::move(from), std::move(to),
                orvane::Button("reset").label("Reset").on_press(
                    [this](const ui::ClickEvent&, ui::Window& w, ui::App& a) { (*reset)(w, a); }));
        });
    }
    void type_into(const ui::Handle<InputState>& state, std::string_view text) {
        t.window().focus(state.read(app).focus_handle());
        t.draw();
        t.press("end");
        t.type_text(text);
    }
    void keys_in(const ui::Handle<TimeState>& state, std::initializer_list<std::string_view> keys) {
        t.click(orvane::element_id::indexed(ui::ElementId("timefield", state.entity_id()), "seg", 0));
        for (std::string_view k : keys) t.press(k);
    }
    void leave() {
        t.window().blur();
        t.draw();
        t.draw();
    }
    std::string text(const ui::Handle<InputState>& state) { return std::string(state.read(app).value()); }
    bool shows(std::string_view message) {
        t.advance(1000);  // a message row opens and closes over a short animation
        t.draw();
        return t.shows_text(message);
    }
};

TEST_F(FormReset, PutsEveryFieldBackAsItStartedAndHidesEveryMessage) {
    show_form();
    EXPECT_EQ(text(city), "Oslo");
    type_into(name, "x");
    type_into(city, "y");
    type_into(seats.read(app).input, "7");
    keys_in(start, {"backspace"});  // an emptied hour: no time any more
    keys_in(end, {"1"});            // an hour alone, in a field that started empty
    leave();
    (*submit)(t.window(), app);
    t.draw();
    EXPECT_TRUE(shows("Enter an address"));
    EXPECT_TRUE(shows("Enter a valid time."));

    // The times are disabled before the reset, as a form that turns a part of itself off does.
    times_disabled = true;
    t.draw();
    (*reset)(t.window(), app);
    t.draw();
    EXPECT_EQ(text(name), "Mia");
    EXPECT_EQ(text(email), "");
    EXPECT_EQ(text(city), "Oslo");
    EXPECT_EQ(seats.read(app).value(), 2.0);
    EXPECT_EQ(text(seats.read(app).input), "2");
    EXPECT_EQ(start.read(app).value, Time(9, 30));
    EXPECT_FALSE(start.read(app).is_incomplete());
    EXPECT_EQ(end.read(app).value, std::nullopt);
    EXPECT_FALSE(end.read(app).is_incomplete());
    EXPECT_FALSE(shows("Enter an address"));
    EXPECT_FALSE(shows("Enter a valid time."));

    // A reset is no commit: the next submission judges the fields afresh.
    times_disabled = false;
    t.draw();
    (*submit)(t.window(), app);
    t.draw();
    EXPECT_TRUE(shows("Enter an address"));
    EXPECT_FALSE(shows("Enter a valid time."));
}

// The focus leaves an edited field for the Reset button itself, or the field is disabled under it:
// what was typed before the reset is not judged after it.
TEST_F(FormReset, AVisitTheResetWentThroughShowsNothingAfterIt) {
    show_form();
    type_into(email, "bad");
    leave();
    EXPECT_TRUE(shows("Enter an address"));
    type_into(email, "2");
    t.click("reset");
    EXPECT_EQ(text(email), "");
    EXPECT_FALSE(shows("Enter an address"));

    keys_in(start, {"backspace"});
    times_disabled = true;
    t.draw();
    (*reset)(t.window(), app);
    t.draw();
    EXPECT_FALSE(shows("Enter a valid time."));
    type_into(email, "x");
    leave();
    EXPECT_TRUE(shows("Enter an address"));  // a visit after the reset commits as ever
}

}  // namespace
