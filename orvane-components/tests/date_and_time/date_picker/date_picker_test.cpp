// The date picker driven like a user, today pinned to 2026-01-15: opening from the trigger and the
// field, picking, the ways it closes and where the focus goes; the field and the selection in step;
// validity; forms; placement.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "date_and_time/calendar_fixture.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/popover_placement.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using calendar_test::d;
using orvane::CalendarState;
using orvane::Date;
using orvane::DatePicker;
namespace element_id = orvane::element_id;

// Ids are all derived from w.state's entity id, so a test that replaces w.state moves the helpers
// onto new ids. The two vectors record callbacks in order and persist between loop rounds, so
// tests that loop clear them when they check a whole round's reports.
struct DatePickers : ::testing::Test {
    // Stays the first member: t and app below are references into it, and members are initialised
    // in declaration order.
    calendar_test::CalendarHarness<CalendarState> w{d(2026, 1, 15)};
    ui::TestWindow& t = w.t;
    ui::App& app = w.app;
    std::vector<std::optional<Date>> changes;
    std::vector<bool> opens;
    int other_presses = 0;

    // Computed on each call instead of stored, because some tests swap w.state part way through.
    [[nodiscard]] ui::ElementId base() const { return ui::ElementId("dp", w.state.entity_id()); }
    [[nodiscard]] ui::ElementId part(std::string_view name) const { return element_id::scoped(base(), ui::SharedString(name)); }
    // Month and day are not zero-padded: day(2026, 1, 20) gives the calendar's id followed by
    // "-2026-1-d20".
    [[nodiscard]] std::string day(int y, unsigned m, unsigned dd) const {
        return fmt::format("{}-{}-{}-d{}", ui::ElementId("cal", w.state.entity_id()).to_string(), y, m, dd);
    }
    // Reaches the text field's state through the window's keyed state, under a key scoped to the
    // picker. That key has to stay the one the picker uses, or text() and field_focused() would
    // read a state unrelated to the field on screen.
    [[nodiscard]] ui::Handle<orvane::InputState> field() {
        return t.window()
            .keyed_state<ui::Handle<orvane::InputState>>(part("field-state"), [&] { return app.make<orvane::InputState>(app); })
            .read(app);
    }
    // Segments are counted in the locale's order, so seg(0) is the month in en-US and the day in
    // en-GB.
    [[nodiscard]] ui::ElementId seg(std::size_t i) {
        return element_id::indexed(ui::ElementId("date", field().entity_id()), "seg", i);
    }
    // Year-month-day whatever the order of the segments, and an empty string when no date is
    // entered.
    [[nodiscard]] std::string text() { return std::string(field().read(app).value()); }
    // The calendar's grid keeps its handle under its own path; what counts is that the focus is in the panel.
    [[nodiscard]] bool grid_focused() {
        const auto focused = orvane::util::focused_bounds(t.window(), app);
        const auto panel = t.bounds_of(part("popover"));
        // Focus is judged by position, so the trigger and the field are ruled out by name: a panel
        // can lie over its own field, and either one could then fall within the panel's bounds.
        return focused && panel && panel->contains(focused->origin) && !trigger_focused() && !field_focused();
    }
    [[nodiscard]] bool trigger_focused() { return w.slot_focused(part("trigger-focus")); }
    [[nodiscard]] bool field_focused() { return field().read(app).focus_handle().is_focused(t.window()); }
    // Tells whether the popover has bounds, not whether the picker counts as open. A close is
    // reported before the exit has ended, so tests advance the clock before expecting false here.
    [[nodiscard]] bool panel_shown() { return t.bounds_of(part("popover")).has_value(); }
    // Looked up by the state's entity id, so it can be read without holding on to a picker, which
    // is rebuilt on each render.
    [[nodiscard]] orvane::date_picker::DateFieldFormState record() {
        return orvane::date_picker::date_picker_form_state(w.state.entity_id());
    }

    // Called from inside the render closures, so each render builds a new picker over the same
    // w.state; whatever must last between frames lives there. The callbacks only append, which
    // lets a test check the number and order of reports. A cleared date arrives as nullopt.
    DatePicker make() {
        return DatePicker(w.state)
            .label("Date")
            .on_change([this](std::optional<Date> date, ui::Window&, ui::App&) { changes.push_back(date); })
            .on_open_change([this](bool open, ui::Window&, ui::App&) { opens.push_back(open); });
    }
    // The picker above a button that counts its presses.
    template <class F>
    void show_with_button(F picker) {
        // The picker factory is copied into the closure because later draws render again, after
        // this function has returned.
        w.show([this, picker] {
            return ui::div().flex().flex_row().gap(ui::px(100)).child(picker()).child(
                orvane::Button("other").label("Other").on_press(
                    [this](const ui::ClickEvent&, ui::Window&, ui::App&) { ++other_presses; }));
        });
    }
    // Draws after each key, so the next key meets a picker that has already rendered the result of
    // the last one.
    void type(std::initializer_list<std::string_view> keys) {
        for (std::string_view k : keys) {
            t.press(k);
            t.draw();
        }
    }
};

using Opens = std::vector<bool>;
using Changes = std::vector<std::optional<Date>>;

// The popover's grid and its heading follow the picker's locale: the heading names the month the grid
// shows, in that calendar.
TEST_F(DatePickers, ThePopoversHeadingNamesItsMonthInTheLocalesCalendar) {
    // Both rows use one Gregorian day, and only the calendar part of the locale differs. The Saka
    // year runs 78 behind the Gregorian one at this date: 2026 - 78 = 1948.
    const struct {
        const char* locale;
        Date value;
        const char* heading;
    } rows[] = {
        {"en-US-u-ca-indian", d(2026, 12, 19), "Agrahayana 1948 Saka"},
        {"en-US-u-ca-hebrew", d(2026, 12, 19), "Tevet 5787"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.locale);
        // w.state is shared by both rounds. As the rows hold the same date, the second round does
        // not depend on a default being applied again over an existing selection.
        w.show([this, r] { return make().locale(r.locale).default_value(r.value); });
        t.click(part("trigger"));
        t.draw();
        ASSERT_TRUE(panel_shown());
        EXPECT_TRUE(t.shows_text(r.heading));
        // The next round clicks the trigger again, and on an open picker that click would close
        // it.
        t.press("escape");
        t.advance(200);
        t.draw();
    }
}

TEST_F(DatePickers, TheTriggerOpensBelowWithTheGridFocusedAndAPickReportsClosesAndRefocuses) {
    w.show([this] { return make(); });
    EXPECT_EQ(t.access_node(part("trigger"))->props.expanded, false);
    t.click(part("trigger"));
    t.draw();
    EXPECT_EQ(opens, Opens{true});
    ASSERT_TRUE(panel_shown());
    // y grows downwards, so the panel lies below the field when its top is at or past the field's
    // bottom.
    EXPECT_GE(t.bounds_of(part("popover"))->top(), t.bounds_of(base())->bottom());
    EXPECT_TRUE(grid_focused());
    EXPECT_EQ(t.access_node(part("trigger"))->props.expanded, true);

    t.click(day(2026, 1, 20));
    t.draw();
    EXPECT_EQ(changes, Changes{d(2026, 1, 20)});
    // The close is reported and the focus is back on the trigger while the exit still has time to
    // run; the panel is expected gone only after the clock moves on.
    EXPECT_EQ(opens, (Opens{true, false}));
    EXPECT_TRUE(trigger_focused());
    EXPECT_EQ(text(), "2026-01-20");
    EXPECT_EQ(record()->value.as_text(), "2026-01-20");
    t.advance(200);
    EXPECT_FALSE(panel_shown());
}

TEST_F(DatePickers, KeysInTheFieldOpenItAndEscapeHandsTheFocusBackToTheField) {
    for (std::string_view key : {"alt-down", "space"}) {
        opens.clear();
        w.show([this] { return make(); });
        // Puts the focus in the field, which is therefore where Escape has to return it. A picker
        // opened from its trigger returns it to the trigger instead.
        t.click(seg(0));
        t.press(key);
        t.draw();
        EXPECT_EQ(opens, Opens{true}) << key;
        EXPECT_TRUE(grid_focused()) << key;
        t.press("escape");
        t.draw();
        EXPECT_EQ(opens, (Opens{true, false})) << key;
        EXPECT_TRUE(field_focused()) << key;
        // Lets the exit end, so the next key starts from a closed picker.
        t.advance(200);
    }
}

TEST_F(DatePickers, KeysOnTheCalendarButtonAreTheButtonsAndItsSpaceOrEnterOpensOnce) {
    w.show([this] { return make(); });
    t.click(seg(0));
    // One Tab from the first segment reaches the button: the segments are left together, not one
    // by one.
    t.press("tab");
    ASSERT_TRUE(trigger_focused());
    // Editing keys reach no segment while the button has the focus.
    for (std::string_view key : {"up", "down", "pageup", "home", "5", "backspace"}) t.press(key);
    t.draw();
    EXPECT_EQ(text(), "");
    EXPECT_EQ(changes, Changes{});
    EXPECT_TRUE(opens.empty());
    EXPECT_TRUE(trigger_focused());

    for (std::string_view key : {"space", "enter"}) {
        opens.clear();
        // Down and up before the next frame: the button's click opens it, and nothing else does.
        const ui::Keystroke stroke = *ui::parse_keystroke(key);
        // The raw events go straight to the window with no draw between them, so the key-up is
        // handled against the same frame as the key-down.
        t.window().on_input(ui::KeyDownInput{stroke});
        t.window().on_input(ui::KeyUpInput{stroke});
        t.draw();
        // If the key-down opened the picker by itself, the button's click would then toggle it
        // shut and the record would read {true, false}.
        EXPECT_EQ(opens, Opens{true}) << key;
        ASSERT_TRUE(panel_shown()) << key;
        EXPECT_TRUE(grid_focused()) << key;
        t.press("escape");
        t.draw();
        EXPECT_EQ(opens, (Opens{true, false})) << key;
        EXPECT_TRUE(trigger_focused()) << key;
        t.advance(200);
    }
}

TEST_F(DatePickers, TheCalendarButtonReachedByTabWearsTheRingWithItsGap) {
    w.show([this] { return make(); });
    t.click(seg(0));
    // The click only sets a starting point; the button itself has to get its focus from the
    // keyboard for the ring to be looked at.
    t.press("tab");
    ASSERT_TRUE(trigger_focused());
    const auto ring = w.ring_around(part("trigger"));
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(ring->gap, 2);
    EXPECT_TRUE(ring->band);
}

TEST_F(DatePickers, AnOutsidePressClosesWithoutReachingItsTargetWhateverTheButton) {
    show_with_button([this] { return make(); });
    for (ui::MouseButton button : {ui::MouseButton::Left, ui::MouseButton::Right}) {
        opens.clear();
        t.click(part("trigger"));
        t.draw();
        const ui::Point at = t.bounds_of(ui::ElementId("other"))->center();
        t.mouse_down(at, button);
        t.mouse_up(at, button);
        t.draw();
        EXPECT_EQ(opens, (Opens{true, false}));
        // Never reset between rounds, so zero covers the left and the right button together.
        EXPECT_EQ(other_presses, 0);
        EXPECT_TRUE(trigger_focused());
        // The exit has to finish before the next round, since a panel on its way out no longer
        // holds presses back from what lies behind it.
        t.advance(200);
    }
}

TEST_F(DatePickers, TheTriggerOfAnOpenPickerReportsFalseOnce) {
    w.show([this] { return make(); });
    t.click(part("trigger"));
    t.draw();
    // This press could count both as a press outside the panel and as a press on the trigger.
    // Handled twice, it would add a second false, or close and reopen as {true, false, true}.
    t.click(part("trigger"));
    t.draw();
    EXPECT_EQ(opens, (Opens{true, false}));
    EXPECT_TRUE(trigger_focused());
}

TEST_F(DatePickers, DuringTheExitASecondPickDoesNothingAndPressesReachTheirTarget) {
    show_with_button([this] { return make(); });
    t.click(part("trigger"));
    t.draw();
    t.click(day(2026, 1, 20));
    t.draw();
    // No time is advanced after the first pick, so this click falls within the exit. The day must
    // not replace the 20th, while the button clicked next does receive its press, unlike when the
    // picker is open.
    t.click(day(2026, 1, 21));
    t.click(ui::ElementId("other"));
    t.draw();
    EXPECT_EQ(changes, Changes{d(2026, 1, 20)});
    EXPECT_EQ(w.read().selected, d(2026, 1, 20));
    EXPECT_EQ(other_presses, 1);
}

TEST_F(DatePickers, TabbingOutClosesWithoutPullingTheFocusBack) {
    w.show([this] { return make(); });
    t.click(part("trigger"));
    t.draw();
    // Stops at the first tab that lands on "After"; the limit of 12 keeps a focus that never gets
    // there from looping forever.
    for (int i = 0; i < 12 && !w.focused("After"); ++i) t.press("tab");
    t.draw();
    ASSERT_TRUE(w.focused("After"));
    EXPECT_EQ(opens, (Opens{true, false}));
    t.advance(200);
    // Asked again once the exit is over, when a late return of the focus to the trigger would
    // show.
    EXPECT_TRUE(w.focused("After"));
}

TEST_F(DatePickers, TypedDatesMoveTheSelectionAndMonthButARefusedOneStaysInvalid) {
    // The same steps run under both behaviours, and the refused date is recorded as invalid in
    // each. They differ in when the field shows it: at once under Allow, only after the blur under
    // Native.
    for (auto behavior : {orvane::ValidationBehavior::Native, orvane::ValidationBehavior::Allow}) {
        const bool native = behavior == orvane::ValidationBehavior::Native;
        w.state = app.make<CalendarState>(app);  // a fresh record: fresh slots and form state
        changes.clear();
        w.show([this, behavior] { return make().max_value(d(2026, 6, 30)).validation_behavior(behavior); });
        t.click(seg(0));
        type({"0", "3", "0", "4", "2", "0", "2", "6"});
        // Each year digit completes a date: 0002, 0020, 0202, 2026.
        ASSERT_EQ(changes.size(), 4u);
        EXPECT_EQ(changes.back(), d(2026, 3, 4));
        EXPECT_EQ(w.read().selected, d(2026, 3, 4));
        EXPECT_EQ(w.read().view_month, 3u);
        EXPECT_EQ(text(), "2026-03-04");

        t.click(seg(0));
        // A single 9 is a whole month, as no month starts with that digit, so it replaces 03
        // without a second key.
        type({"9"});  // 2026-09-04: past the latest date
        // A refused date is not reported and leaves the selection on 4 March, yet the form record
        // holds the refused text. Selection and text differ here on purpose.
        EXPECT_EQ(changes.size(), 4u);
        EXPECT_EQ(w.read().selected, d(2026, 3, 4));
        EXPECT_TRUE(record()->is_invalid);
        EXPECT_EQ(record()->value.as_text(), "2026-09-04");
        // Reads the error from the field's accessible description, and is called before and after
        // the blur to compare the two.
        const auto shows_invalid = [&] {
            const ui::AccessNode* n = t.access_node(ui::ElementId("datefield", field().entity_id()));
            return n && n->props.description.has_value();
        };
        EXPECT_EQ(shows_invalid(), !native);
        t.window().blur();
        t.draw();
        t.draw();
        EXPECT_TRUE(shows_invalid());
    }
}

// The embedded field keeps a typed date that exists and shows one that does not as invalid, never
// selecting a neighbouring day; in both segment orders.
TEST_F(DatePickers, ATypedDateIsSelectedAsTypedOrShownInvalid) {
    // The year is typed digit by digit, so 29 February 2024 passes through years 0002, 0020 and
    // 0202. Years 2 and 202 are not leap years, and the day must survive them as 29 without being
    // pulled back to 28. April has 30 days, so its 31st stays in the text with nothing selected.
    struct Case {
        const char* locale;
        std::vector<std::string_view> keys;
        std::optional<Date> selected;
        const char* text;
    } cases[] = {
        {"en-US", {"0", "2", "2", "9", "2", "0", "2", "4"}, d(2024, 2, 29), "2024-02-29"},
        {"en-US", {"0", "4", "3", "1", "2", "0", "2", "5"}, std::nullopt, "2025-04-31"},
        {"en-GB", {"2", "9", "0", "2", "2", "0", "2", "4"}, d(2024, 2, 29), "2024-02-29"},
        {"en-GB", {"3", "1", "0", "4", "2", "0", "2", "5"}, std::nullopt, "2025-04-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        // A new state for each case, so neither the segments nor the selection of the previous one
        // carry over.
        w.state = app.make<CalendarState>(app);
        w.show([this, &c] { return make().locale(c.locale); });
        t.click(seg(0));
        for (std::string_view k : c.keys) type({k});
        EXPECT_EQ(text(), c.text);
        EXPECT_EQ(w.read().selected, c.selected);
        t.window().blur();
        t.draw();
        t.draw();
        const ui::AccessNode* n = t.access_node(ui::ElementId("datefield", field().entity_id()));
        ASSERT_TRUE(n);
        // Compares two truths: the message must be there exactly when no date is selected, so the
        // valid cases also check that it is absent.
        EXPECT_EQ(n->props.description == std::optional<ui::SharedString>("Enter a valid date."), !c.selected);
    }
}

// In dark the field fill is a modal panel's fill: `Secondary` is what keeps a picker in a modal seen.
TEST_F(DatePickers, TheSecondaryVariantRestsOnTheDefaultFillNotTheDarkPanels) {
    // Set before the picker is shown, so that both the fills and the colours they are compared
    // with come from the dark theme.
    orvane::use_theme(ui::SharedString("dark"), app);
    for (orvane::FieldVariant variant : {orvane::FieldVariant::Primary, orvane::FieldVariant::Secondary}) {
        w.show([&] { return make().variant(variant); });
        const orvane::ThemeColors& c = w.colors();
        const bool secondary = variant == orvane::FieldVariant::Secondary;
        EXPECT_EQ(w.fill_of(base()), secondary ? c.default_.color : c.field.background);
        if (secondary) {
            EXPECT_NE(w.fill_of(base()), c.overlay.background);
        }
    }
}

TEST_F(DatePickers, ACallersWriteReachesTheFieldOnTheNextRender) {
    w.show([this] { return make(); });
    // Writes to the state directly, past the picker. The date goes into both selected and
    // selected_dates to keep the two in agreement, and notify announces the change.
    w.state.update(app, [](CalendarState& s, ui::Context<CalendarState>& cx) {
        s.selected = d(2026, 2, 3);
        s.selected_dates = {d(2026, 2, 3)};
        cx.notify();
    });
    t.draw();
    EXPECT_EQ(text(), "2026-02-03");
}

TEST_F(DatePickers, FormsSubmitTheIsoTextBlockWhenRequiredAndEmptyAndResetToTheDefault) {
    std::optional<orvane::FormData> submitted;
    // Filled during render and called from the test body, which lets the test submit and reset
    // without any button in the form.
    std::optional<orvane::FormHandler> submit, reset;
    w.show([&] {
        DatePicker picker = make().name("date").is_required(true).default_value(d(2026, 1, 5));
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted = data; });
        // Has to come before the picker is moved into the form as its child; the two handlers are
        // likewise taken before the form itself is moved.
        form.field(*picker.form_field(app));
        submit = form.submit_handler();
        reset = form.reset_handler();
        return std::move(form).child(std::move(picker));
    });
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("date"), "2026-01-05");

    // Emptied so that a value found after the second submit could only have come from that submit.
    submitted.reset();
    t.click(seg(0));
    // Each backspace clears a segment and each right moves to the next. Only with all three
    // cleared does the text become empty and the change report nullopt.
    type({"backspace", "right", "backspace", "right", "backspace"});
    EXPECT_EQ(text(), "");
    EXPECT_EQ(changes.back(), std::nullopt);
    // Takes the focus away first, so that finding it in the field afterwards shows that the
    // refused submit put it there.
    t.window().blur();
    t.draw();
    (*submit)(t.window(), app);
    t.draw();
    EXPECT_FALSE(submitted);
    EXPECT_TRUE(field_focused());
    // Its outline is red, and its message line says why, as a text field's does.
    t.advance(500);
    EXPECT_TRUE(t.shows_text("Fill in this field."));
    EXPECT_EQ(t.access_node(base())->props.description, std::optional<ui::SharedString>("Fill in this field."));

    (*reset)(t.window(), app);
    t.draw();
    t.advance(500);
    EXPECT_FALSE(t.shows_text("Fill in this field."));
    EXPECT_EQ(w.read().selected, d(2026, 1, 5));
    EXPECT_EQ(text(), "2026-01-05");
    // A reset goes through on_change like a pick does, so a caller following the callback sees the
    // default come back.
    EXPECT_EQ(changes.back(), d(2026, 1, 5));
    EXPECT_FALSE(record()->is_invalid);
}

// Enter in the field's segments submits the form, as Enter in a text field does; a date only partly
// entered (a segment cleared, the text still the last whole date) is refused with the reason shown.
TEST_F(DatePickers, EnterInTheFieldSubmitsAndAHalfEnteredDateIsRefused) {
    std::vector<std::string> submitted;
    int refused = 0;
    w.show([&] {
        DatePicker picker = make().name("date").default_value(d(2026, 1, 5));
        orvane::Form form =
            orvane::Form()
                .on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted.push_back(*data.text("date")); })
                .on_invalid([&](const orvane::FormData&, ui::Window&, ui::App&) { ++refused; });
        form.field(*picker.form_field(app));
        return std::move(form).child(std::move(picker));
    });
    // The second segment is the day in this order, which is why typing 07 at the end turns
    // 2026-01-05 into 2026-01-07.
    t.click(seg(1));
    type({"enter"});
    EXPECT_EQ(submitted, std::vector<std::string>{"2026-01-05"});
    // Enter in a segment submits and leaves the panel closed, whereas Enter on the calendar button
    // opens it.
    EXPECT_FALSE(panel_shown());

    type({"backspace"});
    // The day is now blank but the text still holds the last whole date, so the text alone cannot
    // tell the form that the entry is incomplete.
    EXPECT_EQ(text(), "2026-01-05");
    type({"enter"});
    t.advance(500);
    EXPECT_EQ(submitted.size(), 1u);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(t.shows_text("Enter a valid date."));
    EXPECT_TRUE(field_focused());
    // Typed without clicking again: the refused submit leaves the focus in the field, so the
    // digits fill the cleared day.
    type({"0", "7", "enter"});
    EXPECT_EQ(submitted.back(), "2026-01-07");
}

TEST_F(DatePickers, ADisabledPickerIsNotSubmittedAndNeverOpens) {
    std::optional<orvane::FormData> submitted;
    std::optional<orvane::FormHandler> submit;
    w.show([&] {
        // Disabled is set against is_open(true) and must win: the panel stays away even though the
        // caller asks for it.
        DatePicker picker = make().name("date").is_disabled(true).is_open(true).value(d(2026, 1, 5));
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted = data; });
        form.field(*picker.form_field(app));
        submit = form.submit_handler();
        return std::move(form).child(std::move(picker));
    });
    EXPECT_FALSE(panel_shown());
    t.click(part("trigger"));
    EXPECT_TRUE(opens.empty());
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    // The form itself still submits; the disabled picker is simply absent from the data, although
    // it holds a value.
    EXPECT_FALSE(submitted->get("date"));
}

TEST_F(DatePickers, TopNearTheWindowsTopPaintsBelowAndAShortWindowCapsThePanel) {
    w.show([this] { return make().placement(orvane::Placement::Top); });
    t.click(part("trigger"));
    t.draw();
    ASSERT_TRUE(panel_shown());
    EXPECT_GE(t.bounds_of(part("popover"))->top(), t.bounds_of(base())->bottom());
    const auto resolved = t.window()
                              .keyed_state<orvane::ResolvedPlacementHandle>(part("resolved-placement"),
                                                                            [] { return orvane::ResolvedPlacementHandle(); })
                              .read(app);
    // Two checks for two layers: that a handle is stored, and that a placement has been written
    // into it.
    ASSERT_TRUE(resolved && *resolved);
    EXPECT_EQ(**resolved, orvane::Placement::Bottom);  // the next entry slides as a panel below does

    // Measured before the window shrinks, as the height the capped panel must fall below.
    const float natural = t.bounds_of(part("popover"))->size.height;
    t.resize({800, 240});
    t.draw();
    t.draw();
    const auto capped = t.bounds_of(part("popover"));
    ASSERT_TRUE(capped);
    EXPECT_LT(capped->size.height, natural);
    EXPECT_LE(capped->bottom(), 240.0f);
}

// In the smallest window neither side of a field part way down holds the calendar: it is moved along
// over its field instead, whole inside the window, its heading and its focused day (the last row's)
// in sight.
TEST_F(DatePickers, AtTheSmallestWindowThePanelShiftsOverTheFieldAndShowsItsFocusedDay) {
    t.resize({962, 400});
    // In a window 400 high, the 120 margin leaves less than 280 below the field, and little more
    // than the margin above it.
    w.show([this] { return ui::div().mt(ui::px(120)).child(make().default_value(d(2026, 1, 31))); });
    t.click(part("trigger"));
    // Gives the panel time to come to rest before its bounds are read.
    t.advance(300);
    const auto panel = t.bounds_of(part("popover"));
    const auto focused_day = t.bounds_of(ui::ElementId(ui::SharedString(day(2026, 1, 31))));
    ASSERT_TRUE(panel && focused_day);
    EXPECT_GE(panel->top(), 0.0f);
    EXPECT_LE(panel->bottom(), 400.0f);
    // The day's top left corner lies in the panel and, by the next check, its bottom does not pass
    // the panel's, so the row is not cut off below.
    EXPECT_TRUE(panel->contains(focused_day->origin));
    EXPECT_LE(focused_day->bottom(), panel->bottom());
    EXPECT_TRUE(t.shows_text("January 2026"));
}

TEST_F(DatePickers, ContentReplacesTheAnatomyAndFormsStillReadTheText) {
    std::vector<orvane::DatePickerRenderState> seen;
    std::optional<orvane::FormData> submitted;
    std::optional<orvane::FormHandler> submit;
    w.show([&] {
        DatePicker picker = make().name("date").is_required(true).is_open(true).value(d(2026, 1, 9)).content(
            [&](const orvane::DatePickerRenderState& s) -> ui::AnyElement {
                // Gathers the state of each render, so back() is the latest one.
                seen.push_back(s);
                return ui::div().child(ui::Text("custom"));
            });
        orvane::Form form = orvane::Form().on_submit([&](const orvane::FormData& data, ui::Window&, ui::App&) { submitted = data; });
        form.field(*picker.form_field(app));
        submit = form.submit_handler();
        return std::move(form).child(std::move(picker));
    });
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.back().is_required);
    EXPECT_TRUE(seen.back().is_open);
    EXPECT_FALSE(seen.back().is_invalid);
    EXPECT_TRUE(t.shows_text("custom"));
    // No bounds means the trigger was not laid out: the custom content stands in place of the
    // usual parts instead of joining them.
    EXPECT_FALSE(t.bounds_of(part("trigger")));
    (*submit)(t.window(), app);
    ASSERT_TRUE(submitted);
    // The custom content draws no field, so the submitted text comes from the picker's value and
    // not from anything on screen.
    EXPECT_EQ(submitted->text("date"), "2026-01-09");
}

}  // namespace
