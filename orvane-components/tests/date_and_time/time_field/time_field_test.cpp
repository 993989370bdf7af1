// The time field driven like a user: click a segment, type, step, clear; what it reports and shows.
#include <string>
#include <vector>

#include "date_and_time/locale_child.hpp"
#include "harness.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/time_field.hpp"

namespace {

using orvane::HourCycle;
using orvane::Time;
using orvane::TimeField;
using orvane::TimeState;

// Holds the state outside the element, so the builders given to `show` can make a new TimeField
// for each frame while the value and the focused segment live on. `record` appends to `reports`,
// where a none entry stands for a report of an emptied field. A test that checks `reports` has to
// pass `record` to the field itself.
struct TimeFields : orvane_test::ComponentTest {
    ui::Handle<TimeState> state = app.make<TimeState>(app);
    std::vector<std::optional<Time>> reports;
    orvane::TimeChange record = [this](std::optional<Time> t, ui::Window&, ui::App&) { reports.push_back(t); };

    // Must match the id the field builds from its state's entity; otherwise the segment and button
    // lookups find nothing.
    [[nodiscard]] ui::ElementId base() const { return ui::ElementId("timefield", state.entity_id()); }
    // Index 0 is the hour, 1 the minute and, on a 12-hour field, 2 the day period.
    [[nodiscard]] ui::ElementId seg(std::size_t i) const { return orvane::element_id::indexed(base(), "seg", i); }
    // The segment texts as assistive technology reads them.
    [[nodiscard]] std::vector<std::string> segments() {
        std::vector<std::string> out;
        // The first index without a node ends the list, so its length is part of what a test
        // compares: two texts on a 24-hour field, three on a 12-hour one.
        for (std::size_t i = 0; node(seg(i)); ++i) out.emplace_back(node(seg(i))->props.value->view());
        return out;
    }
    // Draws after the last key, so that texts read next come from a frame built after the input.
    void keys(std::initializer_list<std::string_view> list) {
        for (std::string_view k : list) t.press(k);
        t.draw();
    }
    [[nodiscard]] const TimeState& s() { return state.read(app); }
};

using Texts = std::vector<std::string>;

TEST_F(TimeFields, TypingAnEmptyFieldReportsEachCompleteValue) {
    show([this] { return TimeField(state).hour_cycle(HourCycle::H24).on_change(record); });
    t.click(seg(0));
    // A 1 may still become 10 to 19, so the hour shows 01 and keeps the focus. Nothing is reported
    // because the minute is empty.
    keys({"1"});
    EXPECT_EQ(segments(), (Texts{"01", "--"}));
    EXPECT_TRUE(reports.empty());
    keys({"4"});  // hour full: on to the minute
    EXPECT_EQ(s().focused, orvane::TimeSegment::Minute);
    keys({"3"});
    keys({"0"});
    // Every digit commits, so the first minute digit already completes a value.
    EXPECT_EQ(reports, (std::vector<std::optional<Time>>{Time(14, 3), Time(14, 30)}));
    EXPECT_EQ(s().value, Time(14, 30));
    EXPECT_EQ(segments(), (Texts{"14", "30"}));
}

TEST_F(TimeFields, ArrowsStepWithinTheBoundsDigitsDoNot) {
    state.update(app, [](TimeState& st) { st.set_uncontrolled_value(Time(9, 15)); });
    show([this] {
        return TimeField(state).hour_cycle(HourCycle::H24).min_value(Time(9, 0)).max_value(Time(17, 30)).on_change(record);
    });
    t.click(seg(0));
    // An hour below 09:15 falls under the minimum, and the result is the bound itself: the minute
    // drops from 15 to 00 too.
    keys({"down"});
    EXPECT_EQ(s().value, Time(9, 0));  // 08:00 is clamped
    keys({"0", "6"});
    EXPECT_EQ(s().value, Time(6, 0));  // typed values ignore the bounds
    EXPECT_FALSE(t.shows_text("Pick"));
    // The second hour digit filled the segment and moved the focus, so this button steps the
    // minute. One minute past 06:00 is still under the minimum, hence 09:00 and not 06:01.
    t.click(orvane::element_id::scoped(base(), "up"));
    t.draw();
    EXPECT_EQ(s().value, Time(9, 0));  // the focus moved on to the minute; its step is clamped
}

TEST_F(TimeFields, TwelveHourFieldSetsTheDayPeriodByLetter) {
    show([this] { return TimeField(state).hour_cycle(HourCycle::H12).on_change(record); });
    t.click(seg(0));
    keys({"9"});
    EXPECT_EQ(segments(), (Texts{"9", "--", "AM"}));
    // A single 9 leaves the focus on the hour, so the right arrow is needed to reach the minute.
    // The second minute digit then moves on to the day period by itself, which is where the letter
    // and the arrow below act.
    keys({"right", "3", "0"});
    EXPECT_TRUE(reports.empty());  // the day period is still empty although it shows AM
    keys({"ctrl-p"});
    EXPECT_TRUE(reports.empty());  // a chord is no entry
    keys({"p"});
    EXPECT_EQ(reports.back(), Time(21, 30));
    EXPECT_EQ(segments(), (Texts{"9", "30", "PM"}));
    // On the day period a step swaps PM for AM, taking twelve hours off: 21:30 becomes 09:30.
    keys({"up"});
    EXPECT_EQ(s().value, Time(9, 30));
}

TEST_F(TimeFields, ClearingSegmentsEmptiesTheValueOnce) {
    state.update(app, [](TimeState& st) { st.set_uncontrolled_value(Time(10, 30)); });
    show([this] { return TimeField(state).hour_cycle(HourCycle::H24).on_change(record); });
    t.click(seg(0));
    // Emptying one segment leaves the last complete time in the state, so the texts and the value
    // differ here on purpose.
    keys({"backspace"});
    EXPECT_EQ(segments(), (Texts{"--", "30"}));
    EXPECT_EQ(s().value, Time(10, 30));
    EXPECT_TRUE(reports.empty());
    // With the minute gone as well no segment is filled, and only now does the value become none
    // and get reported.
    keys({"right", "delete"});
    EXPECT_EQ(reports, (std::vector<std::optional<Time>>{std::nullopt}));
    // The field is already empty, so another delete must not report a second none.
    keys({"backspace"});
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(TimeFields, AControlledFieldKeepsItsOwnersValue) {
    // The builder passes 08:00 again on each frame and takes no notice of the reports. The step
    // therefore proposes 09:00 to the owner, and the segments keep showing 08:00.
    show([this] { return TimeField(state).value(Time(8, 0)).hour_cycle(HourCycle::H24).on_change(record); });
    t.click(seg(0));
    keys({"up"});
    EXPECT_EQ(reports.back(), Time(9, 0));
    EXPECT_EQ(segments(), (Texts{"08", "00"}));
}

TEST_F(TimeFields, ReadOnlyFieldsOnlyWalk) {
    state.update(app, [](TimeState& st) { st.set_uncontrolled_value(Time(10, 30)); });
    show([this] { return TimeField(state).hour_cycle(HourCycle::H24).is_read_only(true).on_change(record); });
    t.click(seg(0));
    // Only the last key has an effect. The focus ends one segment on from the hour, which also
    // shows that the digit did not advance it.
    keys({"up", "5", "backspace", "right"});
    EXPECT_EQ(s().value, Time(10, 30));
    EXPECT_EQ(s().focused, orvane::TimeSegment::Minute);
    EXPECT_FALSE(t.bounds_of(orvane::element_id::scoped(base(), "up")));
}

TEST_F(TimeFields, PlaceholderSeedsTheFirstStep) {
    show([this] { return TimeField(state).hour_cycle(HourCycle::H24).placeholder_value(Time(8, 0)); });
    t.click(seg(0));
    // The step starts from the placeholder's hour, so the first press gives 09 and not 08. The
    // minute is not filled from the placeholder, and the field still has no value.
    keys({"up"});
    EXPECT_EQ(segments(), (Texts{"09", "--"}));
    EXPECT_EQ(s().value, std::nullopt);
}

TEST_F(TimeFields, ValidationShowsAfterFocusLeaves) {
    show([this] {
        return TimeField(state).hour_cycle(HourCycle::H24).label("Meeting").description("Office hours").validate(
            [](const std::optional<Time>& v) -> std::optional<ui::SharedString> {
                // An empty field passes this check. The upper limit is exclusive, so 17:00 is
                // already outside office hours.
                if (v && (v->hour < 9 || v->hour >= 17)) return ui::SharedString("Pick a time inside office hours");
                return std::nullopt;
            });
    });
    t.click(seg(0));
    // 08:00 is complete and fails the check at once, but the message waits until the focus has
    // left.
    keys({"0", "8", "0", "0"});
    EXPECT_FALSE(t.shows_text("Pick a time inside office hours"));
    t.window().blur();
    t.draw();
    t.draw();
    EXPECT_TRUE(t.shows_text("Pick a time inside office hours"));
    EXPECT_FALSE(t.shows_text("Office hours"));  // no description while invalid
}

TEST_F(TimeFields, FormSubmitsResetsAndRequires) {
    std::optional<orvane::FormData> submitted;
    std::optional<orvane::FormHandler> submit, reset;
    show([&] {
        TimeField field = TimeField(state).name("start").is_required(true).default_value(Time(13, 5)).hour_cycle(HourCycle::H12);
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& d, ui::Window&, ui::App&) { submitted = d; });
        // The form entry is taken before the field is moved into the form as a child, and the
        // handlers before the form is moved out. They are stored anew on each build, so a later
        // call uses those of the latest frame.
        form.field(*field.form_field(app));
        submit = form.submit_handler();
        reset = form.reset_handler();
        return std::move(form).child(std::move(field));
    });
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("start"), "13:05");  // 1:05 PM submits on the 24-hour clock
    // Dropped so that a second submission could not hide behind the first.
    submitted.reset();
    t.click(seg(0));
    // All three segments have to go, the day period included, before the value becomes none.
    keys({"backspace", "right", "backspace", "right", "backspace"});
    EXPECT_EQ(s().value, std::nullopt);
    // Takes the focus away first; otherwise the focus check below would pass without the refused
    // submit having done anything.
    t.window().blur();
    t.draw();
    (*submit)(t.window(), app);
    t.draw();
    EXPECT_FALSE(submitted);  // required and empty: blocked, focus back on the field
    EXPECT_TRUE(s().focus_handle().is_focused(t.window()));
    EXPECT_TRUE(t.shows_text("Fill in this field."));  // and why
    (*reset)(t.window(), app);
    t.draw();
    EXPECT_EQ(s().value, Time(13, 5));
}

// A time with an empty segment is no time: it says so once focus leaves, and a form refuses it with
// that message rather than taking the last complete time.
TEST_F(TimeFields, AnIncompleteTimeIsRefusedWithAMessage) {
    state.update(app, [](TimeState& st) { st.set_uncontrolled_value(Time(9, 30)); });
    std::optional<orvane::FormData> submitted;
    std::optional<orvane::FormHandler> submit;
    show([&] {
        TimeField field = TimeField(state).name("start").hour_cycle(HourCycle::H12);
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& d, ui::Window&, ui::App&) { submitted = d; });
        form.field(*field.form_field(app));
        submit = form.submit_handler();
        return std::move(form).child(std::move(field));
    });
    t.click(seg(0));
    // The field is not required, so the refusal below comes from the gap in the time and not from
    // an empty field.
    keys({"backspace"});
    EXPECT_EQ(segments(), (Texts{"--", "30", "AM"}));
    EXPECT_FALSE(t.shows_text("Enter a valid time."));  // not while typing
    t.window().blur();
    t.draw();
    t.draw();
    EXPECT_TRUE(t.shows_text("Enter a valid time."));
    (*submit)(t.window(), app);
    t.draw();
    EXPECT_FALSE(submitted);
    EXPECT_TRUE(s().focus_handle().is_focused(t.window()));
    EXPECT_TRUE(t.shows_text("Enter a valid time."));
    // No click is needed, because the refused submit put the focus back on the hour. The typed 10
    // joins the 30 and AM that stayed in place, giving 10:30.
    keys({"1", "0"});
    (*submit)(t.window(), app);
    t.draw();
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("start"), "10:30");
    EXPECT_FALSE(t.shows_text("Enter a valid time."));
}

// Enter in a time field submits its form, as in the other single-line fields: refused while a
// required field is empty, taken once it holds a time.
TEST_F(TimeFields, EnterSubmitsTheFieldsForm) {
    std::optional<orvane::FormData> submitted;
    show([&] {
        TimeField field = TimeField(state).name("start").is_required(true).hour_cycle(HourCycle::H24);
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& d, ui::Window&, ui::App&) { submitted = d; });
        form.field(*field.form_field(app));
        return std::move(form).child(std::move(field));
    });
    t.click(seg(0));
    keys({"enter"});
    EXPECT_FALSE(submitted);
    EXPECT_TRUE(t.shows_text("Fill in this field."));
    // The refused Enter left the focus on the hour, so the four digits fill 08 and then 15, and
    // the second Enter finds a complete time.
    keys({"0", "8", "1", "5", "enter"});
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("start"), "08:15");
}

// A default the caller has since removed is not brought back: the field returns to the time its
// state was made with.
TEST_F(TimeFields, WithoutADefaultAResetRestoresTheTimeTheStateStartedWith) {
    // The handle is replaced before `show`, so the builder and the ids derived from the state use
    // the new entity from the first frame.
    state = app.make<TimeState>(TimeState::with_value(app, Time(9, 30)));
    bool with_default = true;
    std::optional<orvane::FormHandler> reset;
    show([&] {
        TimeField field = TimeField(state).name("t");
        if (with_default) field = std::move(field).default_value(Time(7, 0));
        orvane::Form form;
        form.field(*field.form_field(app));
        reset = form.reset_handler();
        return std::move(form).child(std::move(field));
    });
    // 11:00 differs from both the default of 07:00 and the starting 09:30, so the final value
    // tells which of them the reset restored.
    state.update(app, [](TimeState& st) { st.set_uncontrolled_value(Time(11, 0)); });
    with_default = false;
    // The builder reads `with_default` and stores a new reset handler, so without this frame the
    // handler called would be one built while the default was still set.
    t.redraw();
    (*reset)(t.window(), app);
    EXPECT_EQ(s().value, Time(9, 30));
}

TEST_F(TimeFields, DisabledFieldsTakeNoInput) {
    state.update(app, [](TimeState& st) { st.set_uncontrolled_value(Time(10, 30)); });
    show([this] { return TimeField(state).is_disabled(true); });
    // The click must not focus the field, so the arrow that follows has no segment to step; a step
    // would have made it 11:30.
    t.click(seg(0));
    keys({"up"});
    EXPECT_EQ(s().value, Time(10, 30));
    EXPECT_FALSE(s().focus_handle().is_focused(t.window()));
}

}  // namespace
