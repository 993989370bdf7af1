// The date range picker driven like a user, today pinned to 2026-01-15: two picks make a range and
// close the panel, Escape undoes a half-made one, the fields and the record follow each other, and a
// form submits, blocks and resets both ends as one range.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "date_and_time/calendar_fixture.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"

namespace {

using calendar_test::d;
using orvane::Date;
using orvane::DateRangePicker;
using orvane::DateRangeState;
namespace element_id = orvane::element_id;

// Drives one picker through a test window. The element ids and helpers start from the entity id of
// w.state, so a test that assigns a new w.state points them all at a new picker. The callbacks
// wired in make() count into changes and opens, which last for the whole test unless it resets
// them.
struct DateRangePickers : ::testing::Test {
    // t and app are references into w, so w has to be declared, and thereby constructed, before
    // them.
    calendar_test::CalendarHarness<DateRangeState> w{d(2026, 1, 15)};
    ui::TestWindow& t = w.t;
    ui::App& app = w.app;
    int changes = 0;
    // Holds each reported open state in order: {true, false} is one opening followed by one
    // closing.
    std::vector<bool> opens;

    [[nodiscard]] ui::ElementId base() const { return ui::ElementId("drp", w.state.entity_id()); }
    [[nodiscard]] ui::ElementId part(std::string_view name) const { return element_id::scoped(base(), ui::SharedString(name)); }
    // Month and day go in without padding, so day(2026, 1, 20) ends in "-2026-1-day-20".
    [[nodiscard]] ui::ElementId day(int y, unsigned m, unsigned dd) const {
        return ui::ElementId(fmt::format("{}-{}-{}-day-{}", ui::ElementId("range-cal", w.state.entity_id()).to_string(), y, m, dd));
    }
    // Finds the input the picker keeps under the same key, creating one if the key is still
    // unused. The keyed state holds a handle, so the read here yields the inner input handle,
    // which has to be read again for its text or focus.
    [[nodiscard]] ui::Handle<orvane::InputState> field(bool end) {
        return t.window()
            .keyed_state<ui::Handle<orvane::InputState>>(part(end ? "end-field" : "start-field"),
                                                         [&] { return app.make<orvane::InputState>(app); })
            .read(app);
    }
    // The index is a place in the locale's order, not a fixed unit: seg(true, 0) is the end's
    // month in en-US and its day in en-GB.
    [[nodiscard]] ui::ElementId seg(bool end, std::size_t i) {
        return element_id::indexed(ui::ElementId("date", field(end).entity_id()), "seg", i);
    }
    [[nodiscard]] std::string text(bool end) { return std::string(field(end).read(app).value()); }
    [[nodiscard]] bool field_focused(bool end) { return field(end).read(app).focus_handle().is_focused(t.window()); }
    // A panel that is closing can still have bounds, so tests advance the clock by 200 ms before
    // they expect this to be false.
    [[nodiscard]] bool panel_shown() { return t.bounds_of(part("popover")).has_value(); }
    // Reads the stored record, which can differ from what text() returns while an end holds an
    // impossible date.
    [[nodiscard]] std::pair<std::optional<Date>, std::optional<Date>> range() { return {w.read().start, w.read().end}; }

    DateRangePicker make() {
        return DateRangePicker(w.state)
            .label("Stay")
            .on_change([this](ui::Window&, ui::App&) { ++changes; })
            .on_open_change([this](bool open, ui::Window&, ui::App&) { opens.push_back(open); });
    }
    // Draws after each key so that the next one meets the focus and segment the last one left.
    void type(std::initializer_list<std::string_view> keys) {
        for (std::string_view k : keys) {
            t.press(k);
            t.draw();
        }
    }
};

using Opens = std::vector<bool>;
using Range = std::pair<std::optional<Date>, std::optional<Date>>;

// The popover's range calendar heads its month in the picker's locale's calendar.
TEST_F(DateRangePickers, ThePopoversHeadingNamesItsMonthInTheLocalesCalendar) {
    // Both rows start on the same date, so the locale's calendar alone accounts for the different
    // headings.
    const struct {
        const char* locale;
        Date start;
        const char* heading;
    } rows[] = {
        {"en-US-u-ca-indian", d(2026, 12, 19), "Agrahayana 1948 Saka"},
        {"en-US-u-ca-hebrew", d(2026, 12, 19), "Tevet 5787"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.locale);
        w.show([this, r] { return make().locale(r.locale).default_value(r.start, orvane::calendar::add_days(r.start, 2)); });
        t.click(part("trigger"));
        t.draw();
        ASSERT_TRUE(panel_shown());
        EXPECT_TRUE(t.shows_text(r.heading));
        // The panel has to be closed before the next row, or that row's click on the trigger would
        // shut it instead of opening it.
        t.press("escape");
        t.advance(200);
        t.draw();
    }
}

TEST_F(DateRangePickers, TheSecondaryVariantRestsAndHoversOnTheDefaultFills) {
    orvane::use_theme(ui::SharedString("dark"), app);
    w.show([this] { return make().variant(orvane::FieldVariant::Secondary); });
    const orvane::ThemeColors& c = w.colors();
    EXPECT_EQ(w.fill_of(base()), c.default_.color);
    // Together with the line above this shows that the two theme colours differ here, so the match
    // is not just two equal fills.
    EXPECT_NE(w.fill_of(base()), c.overlay.background);
    w.hover(base());
    t.draw();
    EXPECT_EQ(w.fill_of(base()), c.default_.hover());
}

TEST_F(DateRangePickers, TheFirstPickKeepsThePanelOpenAndTheSecondReportsOnceAndCloses) {
    // Starts from a complete range so that the first pick has an old end to drop. The picker is
    // not shown yet, so the write needs no notification.
    w.state.update(app, [](DateRangeState& r) {
        r.start = d(2026, 1, 2);
        r.end = d(2026, 1, 4);
    });
    w.show([this] { return make(); });
    EXPECT_EQ(text(true), "2026-01-04");
    t.click(part("trigger"));
    t.draw();
    ASSERT_TRUE(panel_shown());
    // The first pick moves the start to the 20th and drops the old end of the 4th. Nothing is
    // reported yet, because the range is only half made.
    t.click(day(2026, 1, 20));
    t.draw();
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(text(false), "2026-01-20");
    EXPECT_EQ(text(true), "");
    // The second pick completes 20 to 23 January, which gives the single report and closes the
    // panel.
    t.click(day(2026, 1, 23));
    t.draw();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(range(), (Range{d(2026, 1, 20), d(2026, 1, 23)}));
    EXPECT_EQ(text(true), "2026-01-23");
    EXPECT_EQ(opens, (Opens{true, false}));
    // The trigger opened the panel, so the focus goes back to it at once, before the closing has
    // run its 200 ms.
    EXPECT_TRUE(w.slot_focused(part("trigger-focus")));
    t.advance(200);
    EXPECT_FALSE(panel_shown());
}

TEST_F(DateRangePickers, EscapeInTheGridCancelsAHalfMadeRangeAndGivesTheFocusBackToTheOpener) {
    w.show([this] { return make(); });
    // Opening from the end field makes that field the opener, so the focus must return there and
    // not to the trigger.
    t.click(seg(true, 0));
    t.press("alt-down");
    t.draw();
    ASSERT_TRUE(panel_shown());
    t.click(day(2026, 1, 20));
    t.draw();
    // The half-made start is already in the record, so Escape has to restore the range from before
    // the opening, here two empty ends, and not merely close the panel.
    EXPECT_EQ(w.read().start, d(2026, 1, 20));
    t.press("escape");
    t.draw();
    EXPECT_EQ(range(), (Range{std::nullopt, std::nullopt}));
    EXPECT_EQ(opens, (Opens{true, false}));
    EXPECT_TRUE(field_focused(true));
}

TEST_F(DateRangePickers, EnterOnTheFocusedTriggerTogglesItThroughTheKeyboardClick) {
    w.show([this] { return make(); });
    // One click opens and the other closes, which leaves the focus on the trigger. Clearing opens
    // then makes the check below count Enter alone.
    t.click(part("trigger"));
    t.click(part("trigger"));
    opens.clear();
    t.press("enter");
    t.draw();
    // A single entry shows that the key press and the click it causes toggle once between them;
    // two toggles would give {true, false}.
    EXPECT_EQ(opens, Opens{true});
    EXPECT_TRUE(panel_shown());
}

// The focused calendar button shows the group's ring alone, unless the range is invalid: the group's
// ring is the danger colour then and would not say where the focus is, so the button wears its own.
TEST_F(DateRangePickers, TheFocusedCalendarButtonShowsTheGroupsRingOrItsOwnWhenInvalid) {
    for (const bool invalid : {false, true}) {
        SCOPED_TRACE(invalid ? "invalid" : "valid");
        w.show([this, invalid] { return make().is_invalid(invalid); });
        t.click(part("trigger"));
        t.draw();
        // Escape closes the panel and hands the focus to the trigger, which the assertion below
        // confirms before any ring is read.
        t.press("escape");
        t.press("5");  // a key turns the keyboard's rings on
        t.advance(300);
        ASSERT_TRUE(w.slot_focused(part("trigger-focus")));
        // The two expectations are opposites, so exactly one of the two rings may be drawn in each
        // run.
        EXPECT_EQ(w.ring_around(part("trigger")).has_value(), invalid);
        EXPECT_EQ(w.ring_around(base()).has_value(), !invalid);
    }
}

TEST_F(DateRangePickers, TypedEndsAreStoredAsTypedAndReportedOneByOne) {
    w.show([this] { return make().max_value(d(2026, 6, 30)); });
    t.click(seg(false, 0));
    // Keys run on from month to day to year with no separator, as a full segment passes the focus
    // to the next: 03, 04, 2026.
    type({"0", "3", "0", "4", "2", "0", "2", "6"});
    t.click(seg(true, 0));
    type({"0", "2", "0", "1", "2", "0", "2", "6"});
    // A start after the end is kept: only a caller's check may refuse it.
    EXPECT_EQ(range(), (Range{d(2026, 3, 4), d(2026, 2, 1)}));
    // Month and day alone make no date. Each of the four year digits completes one (years 2, 20,
    // 202 and 2026), so an end reports four times and both ends eight.
    EXPECT_EQ(changes, 8);
    t.click(seg(true, 0));
    type({"9"});  // 2026-09-01: past the latest date
    // The refused date does not reach the record: the end stays at 1 February and no change is
    // reported. Only the end's form record, read below, carries the invalid mark.
    EXPECT_EQ(w.read().end, d(2026, 2, 1));
    EXPECT_EQ(changes, 8);
    EXPECT_TRUE(orvane::date_picker::date_range_picker_form_state(w.state.entity_id(), true)->is_invalid);
}

// Each end keeps a typed date that exists and shows one that does not as invalid; both orders.
TEST_F(DateRangePickers, ATypedEndIsStoredAsTypedOrShownInvalid) {
    for (const char* locale : {"en-US", "en-GB"}) {
        SCOPED_TRACE(locale);
        const bool us = std::string_view(locale) == "en-US";
        // A new state has a new entity id, so the second locale starts with empty fields of its
        // own.
        w.state = app.make<DateRangeState>(app);
        w.show([this, locale] { return make().locale(locale); });
        t.click(seg(false, 0));
        // The digits follow the locale's order, so both branches type the same date, 29 February
        // 2024, a day that exists because 2024 is a leap year.
        if (us) {
            type({"0", "2", "2", "9", "2", "0", "2", "4"});
        } else {
            type({"2", "9", "0", "2", "2", "0", "2", "4"});
        }
        t.click(seg(true, 0));
        // 31 April exists in no year, so the field keeps the typed text while the record's end
        // stays empty.
        if (us) {
            type({"0", "4", "3", "1", "2", "0", "2", "5"});
        } else {
            type({"3", "1", "0", "4", "2", "0", "2", "5"});
        }
        EXPECT_EQ(text(false), "2024-02-29");
        EXPECT_EQ(text(true), "2025-04-31");
        EXPECT_EQ(range(), (Range{d(2024, 2, 29), std::nullopt}));
        // The message is read from the end field's accessible description after the focus has left
        // the field.
        t.window().blur();
        t.draw();
        t.draw();
        const ui::AccessNode* n = t.access_node(ui::ElementId("datefield", field(true).entity_id()));
        ASSERT_TRUE(n);
        EXPECT_EQ(n->props.description, std::optional<ui::SharedString>("Enter a valid date."));
    }
}

TEST_F(DateRangePickers, FormsSubmitBothNamesAndAResetReturnsToTheFirstCompleteRange) {
    // The range held here at the start is the one the reset further down must bring back.
    w.state.update(app, [](DateRangeState& r) {
        r.start = d(2026, 1, 5);
        r.end = d(2026, 1, 9);
    });
    std::optional<orvane::FormData> submitted;
    std::optional<orvane::FormHandler> submit, reset;
    w.show([&] {
        DateRangePicker picker = make().start_name("check_in").end_name("check_out");
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted = data; });
        // The fields have to be taken before the picker is moved into the form, and the handlers
        // below before the form itself is moved into the return value.
        for (orvane::FormField& f : picker.form_fields(app)) form.field(std::move(f));
        submit = form.submit_handler();
        reset = form.reset_handler();
        return std::move(form).child(std::move(picker));
    });
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("check_in"), "2026-01-05");
    EXPECT_EQ(submitted->text("check_out"), "2026-01-09");

    // Picks another range through the panel so that the reset has something to undo; the assertion
    // below makes sure it really changed.
    t.click(part("trigger"));
    t.click(day(2026, 1, 20));
    t.click(day(2026, 1, 22));
    t.advance(200);
    ASSERT_EQ(range(), (Range{d(2026, 1, 20), d(2026, 1, 22)}));
    // Drops the count from the picks so that the check at the end sees the reset's report alone.
    changes = 0;
    (*reset)(t.window(), app);
    t.draw();
    EXPECT_EQ(range(), (Range{d(2026, 1, 5), d(2026, 1, 9)}));
    EXPECT_EQ(text(false), "2026-01-05");
    EXPECT_EQ(text(true), "2026-01-09");
    EXPECT_EQ(changes, 1);  // one restore hook for two names
}

TEST_F(DateRangePickers, ARequiredEmptyEndBlocksAndTakesTheFocusAndADisabledPickerIsLeftOut) {
    for (const bool disabled : {false, true}) {
        // Each run gets its own state, so nothing the enabled run left behind can affect the
        // disabled one.
        w.state = app.make<DateRangeState>(app);
        std::optional<orvane::FormData> submitted;
        std::optional<orvane::FormHandler> submit;
        w.show([&] {
            // Only the end is empty, so the required check fails on that end alone and the focus
            // must land there, past the filled start.
            DateRangePicker picker =
                make().start_name("from").end_name("to").is_required(true).is_disabled(disabled).value(d(2026, 1, 5), std::nullopt);
            orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted = data; });
            for (orvane::FormField& f : picker.form_fields(app)) form.field(std::move(f));
            submit = form.submit_handler();
            return std::move(form).child(std::move(picker));
        });
        (*submit)(t.window(), app);
        t.draw();
        if (disabled) {
            // A disabled picker does not block although its end is missing, and it adds neither
            // name to the data, not even the filled start.
            ASSERT_TRUE(submitted);
            EXPECT_FALSE(submitted->get("from"));
            EXPECT_FALSE(submitted->get("to"));
        } else {
            EXPECT_FALSE(submitted);
            EXPECT_TRUE(field_focused(true));
        }
    }
}

// Enter in either end's segments submits the form; an end only partly entered is refused, and the
// group says why.
TEST_F(DateRangePickers, EnterInAnEndSubmitsAndAHalfEnteredEndIsRefused) {
    std::vector<std::string> submitted;
    w.show([&] {
        DateRangePicker picker = make().start_name("from").end_name("to").default_value(d(2026, 1, 5), d(2026, 1, 12));
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) {
            // Dereferencing relies on both names being in the data, which holds because both ends
            // are filled whenever this form submits.
            submitted.push_back(*data.text("from") + " " + *data.text("to"));
        });
        for (orvane::FormField& f : picker.form_fields(app)) form.field(std::move(f));
        return std::move(form).child(std::move(picker));
    });
    // Segment 1 is the day in month, day, year order. It keeps the focus for the keys that follow.
    t.click(seg(true, 1));
    type({"enter"});
    EXPECT_EQ(submitted, std::vector<std::string>{"2026-01-05 2026-01-12"});

    // Backspace empties only the shown day. The field's text keeps the last whole date, so the
    // refusal below has to come from the cleared segment and not from the text.
    type({"backspace"});
    EXPECT_EQ(text(true), "2026-01-12");
    type({"enter"});
    t.advance(500);
    EXPECT_EQ(submitted.size(), 1u);
    EXPECT_EQ(t.access_node(base())->props.description, std::optional<ui::SharedString>("Enter a valid date."));
    EXPECT_TRUE(field_focused(true));
    // The focus is still on the emptied day, so 2 and 0 make it the 20th and the end is whole
    // again when Enter submits.
    type({"2", "0", "enter"});
    EXPECT_EQ(submitted.back(), "2026-01-05 2026-01-20");
}

// A blocked submission says why under the group, once for both ends, as the date picker does: an empty
// required range, then a stay before the earliest date. A reset hides it. The group is outlined in
// danger (read once the focus the refusal took has left, since a focused group wears the ring instead).
TEST_F(DateRangePickers, ABlockedSubmissionOutlinesTheGroupAndSaysWhy) {
    std::optional<orvane::FormHandler> submit, reset;
    w.show([&] {
        DateRangePicker picker = make().start_name("from").end_name("to").is_required(true).min_value(d(2026, 1, 10));
        orvane::Form form;
        for (orvane::FormField& f : picker.form_fields(app)) form.field(std::move(f));
        submit = form.submit_handler();
        reset = form.reset_handler();
        return std::move(form).child(std::move(picker));
    });
    // Takes the focus away as a side effect. One quad over the group with the danger border is
    // enough.
    const auto outlined = [&] {
        t.window().blur();
        t.draw();
        const auto quads = w.quads_over(base());
        return std::any_of(quads.begin(), quads.end(),
                           [&](const ui::Quad& q) { return q.border_color == w.colors().danger.color; });
    };
    const auto described = [&] { return t.access_node(base())->props.description; };
    t.advance(500);
    EXPECT_FALSE(outlined());
    EXPECT_FALSE(described());

    (*submit)(t.window(), app);
    // Both ends are empty and required, yet the group's description is the single message.
    t.advance(500);
    EXPECT_TRUE(t.shows_text("Fill in this field."));
    EXPECT_EQ(described(), std::optional<ui::SharedString>("Fill in this field."));
    EXPECT_TRUE(outlined());

    (*reset)(t.window(), app);
    t.advance(500);
    EXPECT_FALSE(t.shows_text("Fill in this field."));
    EXPECT_FALSE(described());
    EXPECT_FALSE(outlined());

    // The picker is already on screen, so this write has to notify for the next draw to pick it
    // up. The start, 5 January, lies before the earliest date of the 10th, while the end is
    // allowed.
    w.state.update(app, [](DateRangeState& r, ui::Context<DateRangeState>& cx) {
        r.start = d(2026, 1, 5);
        r.end = d(2026, 1, 12);
        cx.notify();
    });
    t.draw();
    (*submit)(t.window(), app);
    t.advance(500);
    EXPECT_EQ(described(), std::optional<ui::SharedString>("That date is unavailable."));
    EXPECT_TRUE(outlined());
}

// In a field column (256 px), narrower than both dates with their spacing need, the picker keeps to
// the column and the fields give up their spacing: each date whole and apart from the other, the end
// date clear of the trigger, the trigger inside the group's padding.
TEST_F(DateRangePickers, ANarrowBoxStillShowsBothWholeDatesInsideTheGroup) {
    // Two-digit months and days make the dates as long as they get in this order, ten characters
    // each.
    w.state.update(app, [](DateRangeState& r) {
        r.start = d(2026, 11, 22);
        r.end = d(2026, 12, 28);
    });
    w.show([this] { return ui::div().w(ui::px(256)).flex().flex_col().child(make()); });
    // Takes the leftmost and rightmost edges over the three segments, so the result does not
    // depend on the order they are laid out in.
    const auto span = [&](bool end) {
        ui::Bounds first = *t.bounds_of(seg(end, 0)), last = first;
        for (std::size_t i = 1; i < 3; ++i) {
            const ui::Bounds b = *t.bounds_of(seg(end, i));
            if (b.left() < first.left()) first = b;
            if (b.right() > last.right()) last = b;
        }
        return std::pair(first.left(), last.right());
    };
    const auto [start_left, start_right] = span(false);
    const auto [end_left, end_right] = span(true);
    const ui::Bounds group = *t.bounds_of(base());
    const ui::Bounds trigger = *t.bounds_of(part("trigger"));
    // The group pads its content by 12 px, checked here on the left and below on the trigger's
    // right. The dates must also lie more than 8 px apart.
    EXPECT_GE(start_left, group.left() + 12);
    EXPECT_LT(start_right + 8, end_left);  // the separator lies between them
    EXPECT_LE(end_right, trigger.left());
    EXPECT_LE(trigger.right(), group.right() - 12);
    EXPECT_EQ(group.size.width, 256);
}

// Narrower still, each field clips its date and scrolls the segment being edited into view; left, it
// shows where its date starts again.
TEST_F(DateRangePickers, ASqueezedFieldKeepsTheFocusedSegmentInView) {
    w.state.update(app, [](DateRangeState& r) {
        r.start = d(2026, 11, 22);
        r.end = d(2026, 12, 28);
    });
    w.show([this] { return ui::div().w(ui::px(180)).flex().flex_col().child(make()); });
    const ui::ElementId start_box("datefield", field(false).entity_id());
    // Half a pixel of slack on either side absorbs rounding in the layout.
    const auto inside = [&](std::size_t segment) {
        const ui::Bounds box = *t.bounds_of(start_box), b = *t.bounds_of(seg(false, segment));
        return b.left() >= box.left() - 0.5f && b.right() <= box.right() + 0.5f;
    };
    EXPECT_EQ(t.bounds_of(base())->size.width, 180);
    // These two set the scene: at 180 px the month is visible and the year is cut off. Without
    // that, the scrolling below would prove nothing.
    ASSERT_TRUE(inside(0));
    ASSERT_FALSE(inside(2));
    t.click(seg(false, 0));
    // Two steps right lead from month to day to year, the segment that was out of view.
    type({"right", "right"});
    EXPECT_TRUE(field_focused(false));
    EXPECT_TRUE(inside(2));
    t.press("tab");  // on to the end field
    t.draw();
    EXPECT_TRUE(inside(0));
}

TEST_F(DateRangePickers, ContentModeStillMirrorsTheFormStates) {
    std::vector<orvane::DateRangePickerRenderState> seen;
    std::optional<orvane::FormData> submitted;
    std::optional<orvane::FormHandler> submit;
    w.show([&] {
        // Only the end has a name, so it is the one looked up in the submitted data. Both ends are
        // filled and therefore pass the required check.
        DateRangePicker picker = make().end_name("to").is_required(true).value(d(2026, 1, 5), d(2026, 1, 9)).content(
            [&](const orvane::DateRangePickerRenderState& s) -> ui::AnyElement {
                seen.push_back(s);
                return ui::div().id("custom");
            });
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted = data; });
        for (orvane::FormField& f : picker.form_fields(app)) form.field(std::move(f));
        submit = form.submit_handler();
        return std::move(form).child(std::move(picker));
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().is_required);
    EXPECT_FALSE(seen.back().is_open);
    // The custom content takes the place of the picker's own parts, so no trigger is drawn. The
    // submission below works all the same, so it does not depend on those parts.
    EXPECT_FALSE(t.bounds_of(part("trigger")));
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("to"), "2026-01-09");
}

}  // namespace


// The keyboard's focus on a field or the button brings the whole group into view, ring included, at
// either edge of the scroller it lies in, whichever ring shows the focus.
TEST_F(DateRangePickers, TheFocusBringsTheWholeGroupAndItsRingIntoView) {
    constexpr float RING = 2;
    for (const bool invalid : {false, true}) {
        SCOPED_TRACE(invalid ? "invalid" : "valid");
        // A 400 px block on each side of the group in a 200 px scroller keeps it out of view at
        // both ends of the scroll range.
        w.show([&] {
            return ui::div()
                .id("scroller")
                .h(ui::px(200))
                .flex()
                .flex_col()
                .overflow_y_scroll()
                .child(ui::div().flex_shrink_0().h(ui::px(400)))
                .child(make().is_invalid(invalid))
                .child(ui::div().flex_shrink_0().h(ui::px(400)));
        });
        const auto group_in_view = [&] {
            // The negative inset widens the group's bounds by the ring's 2 px on each side.
            const ui::Bounds ring = t.bounds_of(base())->inset(-RING), view = *t.bounds_of("scroller");
            return ring.top() >= view.top() && ring.bottom() <= view.bottom();
        };
        // Tabbing on from here visits start, end and trigger in turn. The group begins below the
        // view, so the first Tab has to scroll it in past the bottom edge.
        t.click("before");
        for (const char* part : {"start", "end", "trigger"}) {
            SCOPED_TRACE(part);
            t.press("tab");
            t.draw();
            EXPECT_TRUE(group_in_view());
        }
        // Scrolls to the very end, which puts the group above the view. Shift-Tab from behind it
        // then has to bring it in past the top edge.
        t.scroll(t.bounds_of("scroller")->center(), {0, -1e5f});
        t.click("after");
        t.press("shift-tab");
        t.draw();
        // Makes sure the focus really came back to the trigger before the view is judged.
        ASSERT_EQ(t.window().focused_bounds(), t.bounds_of(part("trigger")));
        EXPECT_TRUE(group_in_view());
    }
}
