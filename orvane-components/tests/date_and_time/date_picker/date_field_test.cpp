// The date field driven like a user: digits, arrows, bounds, clearing; what it writes and reports.
#include <string>
#include <vector>

#include "date_and_time/locale_child.hpp"
#include "foundation/library_key.hpp"
#include "harness.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"

namespace {

using orvane::Date;
using orvane::DateField;
using orvane::InputState;

// Fixture for a drawn date field. `state` holds the text the field writes and outlives the field
// element, which the closure given to show() builds anew. `reports` collects what on_change says,
// so a test can compare the two: they differ for dates that are out of bounds or do not exist.
struct DateFields : orvane_test::ComponentTest {
    ui::Handle<InputState> state = app.make<InputState>(app);
    std::vector<std::optional<Date>> reports;
    orvane::OnChange record = [this](std::optional<Date> d, ui::Window&, ui::App&) { reports.push_back(d); };

    // The id contains the state's entity id, so a test that replaces `state` gets new segment ids
    // and must not keep old ones.
    [[nodiscard]] ui::ElementId seg(std::size_t i) const {
        return orvane::element_id::indexed(ui::ElementId("date", state.entity_id()), "seg", i);
    }
    // Reads the segments in display order until an index has no node. An empty result therefore
    // means that no field is drawn. Separators such as the slash are not included.
    [[nodiscard]] std::vector<std::string> segments() {
        std::vector<std::string> out;
        for (std::size_t i = 0; node(seg(i)); ++i) out.emplace_back(node(seg(i))->props.value->view());
        return out;
    }
    // Draws once after the last key, so segments() reads nodes that show the result.
    void keys(std::initializer_list<std::string_view> list) {
        for (std::string_view k : list) t.press(k);
        t.draw();
    }
    // The stored value, not what the segments show. The two part ways while a date is half
    // entered.
    [[nodiscard]] std::string text() { return std::string(state.read(app).value()); }
    // The colours of the glyphs painted inside a segment.
    [[nodiscard]] std::vector<ui::Hsla> glyph_colours(const ui::ElementId& id) {
        std::vector<ui::Hsla> out;
        const auto bounds = t.bounds_of(id);
        // A segment that is not drawn gives an empty list, so callers have to check for that
        // before they loop over the colours.
        if (!bounds) return out;
        for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites()) {
            // A glyph is assigned by its centre, so one that overhangs the edge of its segment
            // still counts towards it.
            const ui::Point centre{g.bounds.origin.x + g.bounds.size.width / 2, g.bounds.origin.y + g.bounds.size.height / 2};
            if (bounds->contains(centre)) out.push_back(g.color);
        }
        return out;
    }
    // Changes the state behind the field's back, as a program would, and redraws.
    void set(std::string_view v) {
        state.update(app, [&](InputState& s) { s.set_value(v); });
        t.redraw();
    }
};

using Texts = std::vector<std::string>;
using Reports = std::vector<std::optional<Date>>;

// This binary runs in en_US.UTF-8: month, day, year.
TEST_F(DateFields, TypingAWholeDateMovesOnAndReportsEveryYearDigit) {
    show([this] { return DateField(state).on_change(record); });
    EXPECT_EQ(segments(), (Texts{"mm", "dd", "yyyy"}));
    EXPECT_TRUE(t.shows_text("/"));
    t.click(seg(0));
    // No arrow key is needed: the second digit completes the month, and the next two go to the
    // day.
    keys({"1", "2", "2", "5"});
    EXPECT_EQ(segments(), (Texts{"12", "25", "yyyy"}));
    // Month and day alone are no date, so nothing is reported until the year has a digit.
    EXPECT_TRUE(reports.empty());
    keys({"2", "0", "2", "5"});
    EXPECT_EQ(text(), "2025-12-25");
    // With month and day in place, a year of one digit already makes a whole date. The year grows
    // 2, 20, 202, 2025, and each stage is reported.
    EXPECT_EQ(reports, (Reports{Date(2, 12, 25), Date(20, 12, 25), Date(202, 12, 25), Date(2025, 12, 25)}));
}

TEST_F(DateFields, TypedSegmentsClampAndWait) {
    set("2025-06-15");
    show([this] { return DateField(state).on_change(record); });
    t.click(seg(0));
    // The 1 waits, since 10 to 12 are still possible; the 3 then makes 13.
    keys({"1", "3"});
    EXPECT_EQ(segments()[0], "12");  // 13 clamps, then on to the day
    keys({"0"});
    EXPECT_EQ(segments()[1], "1");   // 0 shows 1 until the next digit
    keys({"5"});
    EXPECT_EQ(text(), "2025-12-05");
    t.click(seg(0));
    keys({"4"});
    EXPECT_EQ(segments()[0], "4");
    t.click(seg(1));  // another segment: the buffer starts afresh
    // The 7 replaces the 05 typed earlier instead of joining its digits.
    keys({"7"});
    EXPECT_EQ(text(), "2025-04-07");
}

TEST_F(DateFields, ArrowsLandOnTheSeedThenStep) {
    show([this] { return DateField(state).placeholder_value(Date(2025, 6, 15)).on_change(record); });
    t.click(seg(0));
    // The first press on a blank segment shows the placeholder's month, 6, without stepping past
    // it; the second press steps to 7. Day and year are still blank, so nothing is written or
    // reported.
    keys({"up"});
    EXPECT_EQ(segments(), (Texts{"6", "dd", "yyyy"}));
    keys({"up"});
    EXPECT_EQ(segments()[0], "7");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(text(), "");
}

TEST_F(DateFields, PagesHomeEndAndWalking) {
    set("2025-03-03");
    show([this] { return DateField(state); });
    t.click(seg(1));
    // A page on the day is 7 and wraps within the month: 3 - 7 = -4, and March's 31 days bring it
    // to 27.
    keys({"pagedown"});
    EXPECT_EQ(text(), "2025-03-27");
    keys({"home"});
    EXPECT_EQ(text(), "2025-03-01");
    keys({"end"});
    EXPECT_EQ(text(), "2025-03-31");
    // On the year a page up goes from 2025 to 2030.
    keys({"right", "pageup"});
    EXPECT_EQ(text(), "2030-03-31");
    keys({"right", "end"});  // right on the last segment stays
    EXPECT_EQ(text(), "9999-03-31");
    // Two steps reach the month; the third has nowhere to go and stays there.
    keys({"left", "left", "left", "home"});
    EXPECT_EQ(text(), "9999-01-31");
}

TEST_F(DateFields, ClearingWritesOnlyWhenEverythingIsEmpty) {
    set("2025-02-03");
    show([this] { return DateField(state).on_change(record); });
    t.click(seg(1));
    // Blanking one segment of a whole date leaves the stored text as it was, and the blank segment
    // remembers its day for the next step.
    keys({"backspace"});
    EXPECT_EQ(segments()[1], "dd");
    EXPECT_EQ(text(), "2025-02-03");
    keys({"up"});
    EXPECT_EQ(text(), "2025-02-04");  // steps from the day it had
    // Empties the day, then the month, then the year. Only with the last one gone is the text
    // cleared and the empty date reported.
    keys({"backspace", "left", "delete", "right", "right", "backspace"});
    EXPECT_EQ(text(), "");
    EXPECT_EQ(reports.back(), std::nullopt);
}

TEST_F(DateFields, ADateOutsideTheBoundsIsWrittenButReportedAsNone) {
    show([this] { return DateField(state).max_value(Date(2025, 12, 31)).on_change(record); });
    t.click(seg(0));
    // The text keeps what the user typed so that it can be shown and corrected, while on_change
    // gets no date. A listener therefore sees the same empty report as for a cleared field.
    keys({"0", "1", "0", "1", "2", "0", "2", "6"});
    EXPECT_EQ(text(), "2026-01-01");
    EXPECT_EQ(reports.back(), std::nullopt);
}

// While typing a day is held only to 31; once complete the date typed is kept when it exists, and one
// that does not (31 April) is shown invalid rather than turned into another day. Both segment orders.
TEST_F(DateFields, ATypedDateIsKeptOrShownInvalidNeverMovedToAnotherDay) {
    // An empty `reported` stands for a date that does not exist, and the loop then also expects
    // the error message. In the en-GB row that starts from 2026-02-03, the 29 is typed while the
    // year is still 2026, whose February has 28 days. It must survive until 2024 makes it a real
    // date.
    struct Case {
        const char* locale;
        const char* start;
        std::vector<std::string_view> keys;
        const char* text;
        std::optional<Date> reported;
    } cases[] = {
        {"en-US", "", {"0", "2", "2", "9", "2", "0", "2", "4"}, "2024-02-29", Date(2024, 2, 29)},
        {"en-US", "", {"0", "4", "3", "1", "2", "0", "2", "5"}, "2025-04-31", std::nullopt},
        {"en-GB", "2026-02-03", {"2", "9", "0", "2", "2", "0", "2", "4"}, "2024-02-29", Date(2024, 2, 29)},
        {"en-GB", "", {"3", "1", "0", "4", "2", "0", "2", "5"}, "2025-04-31", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        // A new state brings new element ids and no half-typed digits from the case before. The
        // reports are shared by the fixture, so they are cleared by hand.
        state = app.make<InputState>(app);
        reports.clear();
        set(c.start);
        show([&] { return DateField(state).locale(c.locale).on_change(record); });
        t.click(seg(0));
        for (std::string_view k : c.keys) t.press(k);
        t.draw();
        EXPECT_EQ(text(), c.text);
        ASSERT_FALSE(reports.empty());
        EXPECT_EQ(reports.back(), c.reported);
        // The message waits until the field has lost focus.
        t.window().blur();
        t.draw();
        t.draw();
        EXPECT_EQ(t.shows_text("Enter a valid date."), !c.reported);
    }
}

// A typed date that does not exist is kept as typed when the field is built again, still invalid.
TEST_F(DateFields, AnImpossibleTypedDateKeepsItsSegmentsWhenTheFieldIsBuiltAgain) {
    // The closure reads this flag on each build, so clearing it removes the field while `state`
    // lives on.
    bool shown = true;
    show([&]() -> ui::AnyElement {
        if (!shown) return ui::div();
        return DateField(state).on_change(record);
    });
    t.click(seg(0));
    keys({"0", "4", "3", "1", "2", "0", "2", "5"});
    t.window().blur();
    t.draw();
    const Texts typed = segments();
    // The day stays at 31 and the month shows no leading zero.
    EXPECT_EQ(typed, (Texts{"4", "31", "2025"}));
    EXPECT_TRUE(t.shows_text("Enter a valid date."));
    shown = false;
    t.redraw();
    t.redraw();
    // Proves that the field is really gone, so what is checked below comes from a new build and
    // not from nodes left over.
    ASSERT_TRUE(segments().empty());
    shown = true;
    t.redraw();
    EXPECT_EQ(segments(), typed);
    // The message is back without another blur.
    EXPECT_TRUE(t.shows_text("Enter a valid date."));
}

TEST_F(DateFields, ReadOnlyFieldsOnlyWalk) {
    set("2025-02-03");
    show([this] { return DateField(state).is_read_only(true).on_change(record); });
    t.click(seg(0));
    // Stepping, typing, clearing and jumping to the lowest value must all leave the text alone,
    // and none may cause a report.
    keys({"up", "5", "backspace", "home", "right"});
    EXPECT_EQ(text(), "2025-02-03");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(node(seg(1)));
}

TEST_F(DateFields, PickerKeysOpenOnlyWithAHook) {
    set("2025-02-03");
    int opened = 0;
    bool with_hook = true;
    show([&] {
        DateField f(state);
        // The setter works on an rvalue and hands the field back, so the result has to be assigned
        // to `f` again.
        if (with_hook) f = std::move(f).on_picker_open([&](ui::Window&, ui::App&) { ++opened; });
        return f;
    });
    t.click(seg(0));
    keys({"alt-down", "space"});
    // Both keys reach the hook, and alt-down does not also step the month.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(text(), "2025-02-03");
    with_hook = false;
    // The rebuild picks up the changed flag, so the field now has no hook.
    t.redraw();
    keys({"alt-up"});
    EXPECT_EQ(text(), "2025-03-03");  // steps like Up without a hook
}

TEST_F(DateFields, TimeSegmentsCommitWithTheirDate) {
    set("2025-02-03");
    show([this] {
        return DateField(state).granularity(orvane::Granularity::Minute).hour_cycle(orvane::HourCycle::H12).on_change(record);
    });
    // The stored text has no time, so hour and minute are blank. The AM is just as unset: it is a
    // placeholder until a period is chosen.
    EXPECT_EQ(segments(), (Texts{"2", "3", "2025", "--", "--", "AM"}));
    EXPECT_TRUE(t.shows_text(", "));
    t.click(seg(3));
    // The `right` is needed because a lone 8 leaves the focus on the hour, and the 3 and 0 have to
    // land on the minute.
    keys({"8", "right", "3", "0"});
    EXPECT_TRUE(reports.empty());  // the day period is still empty
    keys({"ctrl-p", "p"});
    // 8 PM is stored on the 24-hour clock as 20.
    EXPECT_EQ(text(), "2025-02-03T20:30");
    // Six segments were involved, but the value is reported once, when it became whole.
    EXPECT_EQ(reports.size(), 1u);
}

// The box holds the longest value its format can produce: in a column narrower than that it grows
// past the column rather than cut the day period at its edge, and its width never follows the value.
TEST_F(DateFields, TheLongestValueOfTheFormatFitsInsideTheBoxPadding) {
    set("2025-12-28T12:05:07");
    const auto field = [this] {
        return DateField(state)
            .granularity(orvane::Granularity::Second)
            .hour_cycle(orvane::HourCycle::H12)
            .should_force_leading_zeros(true);
    };
    // The 200 px column is narrower than the box needs, so a box that shrank to fit would fail the
    // width check below.
    show([field] { return ui::div().w(ui::px(200)).flex().flex_col().child(field()); });
    EXPECT_EQ(segments(), (Texts{"12", "28", "2025", "12", "05", "07", "PM"}));
    const ui::ElementId box("datefield", state.entity_id());
    const auto wide = t.bounds_of(box);
    const auto last = t.bounds_of(seg(6));
    // Both bounds are optional and are dereferenced below.
    ASSERT_TRUE(wide && last);
    EXPECT_GT(wide->size.width, 200);
    // The last segment has to end 12 px before the right edge of the box; the half pixel allows
    // for rounding.
    EXPECT_LE(last->right(), wide->right() - 12 + 0.5f);

    set("2025-02-03T08:05:07");
    const auto narrow_value = t.bounds_of(box);
    ASSERT_TRUE(narrow_value);
    // Exact equality is meant: other digits and AM instead of PM must not move the width at all.
    EXPECT_EQ(narrow_value->size.width, wide->size.width);
}

TEST_F(DateFields, ValidationShowsOnBlurAndBlocksAtOnce) {
    set("2026-01-05");
    show([this] {
        return DateField(state).min_value(Date(2025, 1, 1)).max_value(Date(2025, 12, 31)).description("Must fall in 2025");
    });
    const char* message = "Pick a date between 2025-01-01 and 2025-12-31.";
    EXPECT_FALSE(t.shows_text(message));
    // The state knows at once that the date is out of bounds, although no message is shown yet.
    // Code that asks the state can refuse the date before the user has touched the field.
    EXPECT_TRUE(state.read(app).validity(orvane::library_key()).is_invalid);
    t.click(seg(2));
    // 2027 is still outside the bounds, so the value stays invalid after the edit.
    keys({"2", "0", "2", "7"});
    t.window().blur();
    t.draw();
    t.draw();
    EXPECT_TRUE(t.shows_text(message));
    // The error takes the place of the description rather than joining it.
    EXPECT_FALSE(t.shows_text("Must fall in 2025"));
}

TEST_F(DateFields, FormSubmitsBlocksAndResets) {
    std::optional<orvane::FormData> submitted;
    // The handlers are copied out of the form on each build, so the test can submit and reset
    // without a button.
    std::optional<orvane::FormHandler> submit, reset;
    show([&] {
        DateField field = DateField(state).name("start").is_required(true).default_value(Date(2025, 2, 3));
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& d, ui::Window&, ui::App&) { submitted = d; });
        // The field is registered before the move below; afterwards `field` must not be read.
        form.field(*field.form_field(app));
        submit = form.submit_handler();
        reset = form.reset_handler();
        return std::move(form).child(std::move(field));
    });
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    // The test stored no text, so this is the default value.
    EXPECT_EQ(submitted->text("start"), "2025-02-03");
    // Cleared so that a value found later could only come from the second submit.
    submitted.reset();
    set("");
    (*submit)(t.window(), app);
    t.draw();
    EXPECT_FALSE(submitted);
    // A refused submit moves the focus to the field that blocked it.
    EXPECT_TRUE(state.read(app).focus_handle().is_focused(t.window()));
    EXPECT_TRUE(t.shows_text("Fill in this field."));  // why it blocked
    (*reset)(t.window(), app);
    t.draw();
    // Reset brings back the default, not the empty text that was there just before.
    EXPECT_EQ(text(), "2025-02-03");
}

// Enter in the segments submits the form the field is registered with, as Enter in a text field does.
TEST_F(DateFields, EnterInTheSegmentsSubmitsTheForm) {
    set("2025-02-03");
    std::vector<std::string> submitted;
    show([&] {
        DateField field = DateField(state).name("start");
        orvane::Form form = orvane::Form().on_submit(
            [&](const orvane::FormData& d, ui::Window&, ui::App&) { submitted.push_back(*d.text("start")); });
        // This registration is the link that Enter follows; the test gives the field no submit
        // handler of its own.
        form.field(*field.form_field(app));
        return std::move(form).child(std::move(field));
    });
    t.click(seg(1));
    keys({"enter"});
    // One entry: a single Enter must not submit twice.
    EXPECT_EQ(submitted, std::vector<std::string>{"2025-02-03"});
}

// Segments only partly entered are no date: the form is refused with the reason on the field, whether
// the text behind them is empty (typing begun) or still the last whole date (a segment cleared), and
// whether or not the field is required. The whole date goes through.
TEST_F(DateFields, AHalfEnteredDateBlocksAndSaysWhy) {
    const char* message = "Enter a valid date.";
    struct Case {
        const char* start;
        bool required;
        std::vector<std::string_view> keys;  // from the month segment
        Texts shown;
    };
    // The first two cases type a month into an empty field, once optional and once required. The
    // third clears the day of a stored date, so the text still holds 2025-02-03 and could be
    // submitted by mistake if the segments were not looked at.
    for (const Case& c : {Case{"", false, {"2"}, {"2", "dd", "yyyy"}}, Case{"", true, {"2"}, {"2", "dd", "yyyy"}},
                          Case{"2025-02-03", false, {"right", "backspace"}, {"2", "dd", "2025"}}}) {
        SCOPED_TRACE(std::string(c.start) + (c.required ? " required" : ""));
        set(c.start);
        std::vector<std::string> submitted;
        int refused = 0;
        std::optional<orvane::FormHandler> submit;
        show([&] {
            DateField field = DateField(state).name("start").is_required(c.required);
            orvane::Form form =
                orvane::Form()
                    .on_submit([&](const orvane::FormData& d, ui::Window&, ui::App&) { submitted.push_back(*d.text("start")); })
                    .on_invalid([&](const orvane::FormData&, ui::Window&, ui::App&) { ++refused; });
            form.field(*field.form_field(app));
            submit = form.submit_handler();
            return std::move(form).child(std::move(field));
        });
        t.click(seg(0));
        for (std::string_view k : c.keys) t.press(k);
        t.draw();
        EXPECT_EQ(segments(), c.shown);
        (*submit)(t.window(), app);
        t.draw();
        EXPECT_TRUE(submitted.empty());
        // Counted per case: the refusal has to reach on_invalid once, not just keep on_submit
        // quiet.
        EXPECT_EQ(refused, 1);
        EXPECT_TRUE(t.shows_text(message));
        t.click(seg(1));
        // The month already shows 2, so day and year complete the date: 03 moves on to the year by
        // itself.
        keys({"0", "3", "2", "0", "2", "5"});
        (*submit)(t.window(), app);
        t.draw();
        EXPECT_EQ(submitted, std::vector<std::string>{"2025-02-03"});
        EXPECT_FALSE(t.shows_text(message));
        // The closure shown above refers to variables of this pass through the loop, and set()
        // redraws at the start of the next one. It has to be replaced before they go out of scope.
        show([] { return ui::div(); });  // a fresh field for the next case
    }
}

// A typed segment shows in the field's text colour at once; only the blank ones are muted.
TEST_F(DateFields, TypedSegmentsAreNotMuted) {
    show([this] { return DateField(state); });
    t.click(seg(0));
    keys({"2"});
    EXPECT_EQ(segments(), (Texts{"2", "dd", "yyyy"}));
    t.window().blur();  // a focused segment wears the accent instead
    t.draw();
    const orvane::ThemeColors& c = colors();
    // Segment 0 holds the typed 2, while 1 and 2 still show dd and yyyy.
    for (const auto& [i, colour] : {std::pair<std::size_t, ui::Hsla>{0, c.field.foreground}, {1, c.muted}, {2, c.muted}}) {
        const std::vector<ui::Hsla> painted = glyph_colours(seg(i));
        // Without glyphs the loop below would compare nothing and pass.
        ASSERT_FALSE(painted.empty()) << i;
        for (const ui::Hsla& p : painted) EXPECT_EQ(p, colour) << i;
    }
}

TEST_F(DateFields, DisabledFieldsSubmitNothingAndTakeNoFocus) {
    set("2025-12-25");
    show([this] { return DateField(state).is_disabled(true).name("d"); });
    // In an enabled field this click would focus the segment and the key would step the month to 1
    // or 11; here neither text nor focus may change.
    t.click(seg(0));
    keys({"up"});
    EXPECT_EQ(text(), "2025-12-25");
    EXPECT_FALSE(state.read(app).focus_handle().is_focused(t.window()));
}

}  // namespace
