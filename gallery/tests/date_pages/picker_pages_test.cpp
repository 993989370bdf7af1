// The Date Picker and Date Range Picker pages in the headless gallery, locale pinned to en_US: every
// section answers its title, every specimen id a preview, and the specimens share the Gallery's flags
// as the pages say.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/input.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"

namespace {

// The fields' locale defaults are computed once per process: pin them before anything reads them.
const bool picker_locale_pinned = [] {
    // The last argument makes the call replace a value the environment already holds, so a
    // developer's own LC_ALL can't change the segment order or the texts expected below.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    return true;
}();

using gallery::Page;
using orvane::Date;
namespace element_id = orvane::element_id;

// One list serves both pages: the first test sends it to the date page and then to the range page,
// so a section renamed on only one of them fails there.
const std::vector<std::string> TITLES = {"Usage",          "Disabled",         "Controlled",      "Validation",
                                         "Format Options", "Form Example",     "Custom Indicator", "Render Function",
                                         "International Calendar", "Placement"};
// The ids double as keys of the gallery's demo_calendars. The usage id has to stay first, since
// the stray-id check takes ids.front() as the picker that must be absent.
const std::vector<std::string> DP_IDS = {"dp-usage",     "dp-disabled",  "dp-controlled",   "dp-invalid", "dp-format",
                                         "dp-form",      "dp-indicator", "dp-render-props", "dp-indian",  "dp-placement"};
// The same specimens for the range page, keyed in demo_ranges. The "drp-" prefix matters: picker()
// chooses the map by it.
const std::vector<std::string> DRP_IDS = {"drp-usage", "drp-disabled",  "drp-controlled",   "drp-invalid", "drp-format",
                                          "drp-form",  "drp-indicator", "drp-render-props", "drp-indian",  "drp-placement"};

// A headless gallery opened on one picker page, with helpers that turn a specimen key into the
// element ids its picker draws under. The ids are built from entity ids, which exist only at run
// time, so a test can't write them out as literals.
class PickerPage : public gallery_test::HeadlessGallery {
public:
    // Selects the page by title and resets the demo state as command 0; a test that sends a
    // further command numbers it from 1.
    explicit PickerPage(Page page) : HeadlessGallery(gallery_test::env({}), orvane::Theme::light(), page) {
        apply(std::string("seq=0\npage=") + std::string(page.title()) + "\nreset=1\n");
    }
    // The field box of the picker bound to a key.
    [[nodiscard]] ui::ElementId picker(const std::string& key) {
        // A "dp-" key doesn't start with "drp-", so it falls through to the calendars. An unknown
        // key throws from at() instead of giving an id that matches nothing.
        if (key.starts_with("drp-")) return ui::ElementId("drp", gallery().demo_ranges.at(key).entity_id());
        return ui::ElementId("dp", gallery().demo_calendars.at(key).entity_id());
    }
    // Names such as "trigger" and "popover" repeat in every picker, so they are scoped under the
    // picker's own id to reach the right one.
    [[nodiscard]] ui::ElementId part(const std::string& key, std::string_view name) {
        return element_id::scoped(picker(key), ui::SharedString(name));
    }
    [[nodiscard]] bool shows_element(const ui::ElementId& id) { return t.bounds_of(id).has_value(); }
    // Segment `i` of a picker's field: "field-state" of a date picker, "start-field" or "end-field" of a
    // range picker.
    [[nodiscard]] ui::ElementId field_seg(const std::string& key, std::string_view field, std::size_t i) {
        // The field's input state is looked up under its scoped key to learn its entity id, from
        // which the segment ids are formed. Filter to the specimen first, so that its field has
        // been drawn.
        const ui::Handle<orvane::InputState> state =
            t.window()
                .keyed_state<ui::Handle<orvane::InputState>>(part(key, field), [&] { return app().make<orvane::InputState>(app()); })
                .read(app());
        // Counting starts at 0 and follows the en_US order: segment 0 is the month, 1 the day and
        // 2 the year.
        return element_id::indexed(ui::ElementId("date", state.entity_id()), "seg", i);
    }
    // Month and day go in unpadded and the day comes last: 3 February 2026 ends in
    // "-2026-2-day-3".
    [[nodiscard]] ui::ElementId range_day(const std::string& key, const Date& d) {
        return ui::ElementId(fmt::format("{}-{}-{}-day-{}",
                                         ui::ElementId("range-cal", gallery().demo_ranges.at(key).entity_id()).to_string(),
                                         d.year, d.month, d.day));
    }
};

TEST(PickerPages, EverySectionAnswersItsTitle) {
    gallery_test::expect_sections_answer_filters(Page::DatePicker, TITLES);
    gallery_test::expect_sections_answer_filters(Page::DateRangePicker, TITLES);
}

TEST(PickerPages, EverySpecimenIdPreviewsItsOwnPickerAndElementIdsFindNothing) {
    // Each stray is the id of a button inside a specimen, not of a specimen, so filtering by it
    // must preview nothing.
    for (const auto& [page, ids, stray] : {std::tuple(Page(Page::DatePicker), DP_IDS, std::string("dp-form-submit")),
                                           std::tuple(Page(Page::DateRangePicker), DRP_IDS, std::string("drp-render-props-toggle"))}) {
        PickerPage g(page);
        for (const std::string& id : ids) {
            g.filter("", id, true);
            // The render function's preview is recognised by its "Open" text, where the other
            // specimens are recognised by their picker's field box.
            const bool content = id.ends_with("render-props");
            EXPECT_TRUE(content ? g.t.shows_text("Open") : g.shows_element(g.picker(id))) << id;
            // An id filter shows the specimen alone: the Usage section's code must be gone, even
            // when the id is that of the usage picker.
            EXPECT_FALSE(g.shows(gallery::pages::section_code_id(page.title(), "Usage"))) << id;
        }
        // Both signs of a preview used in the loop above, a field box and the "Open" text, must
        // now be missing.
        g.filter("", stray, true);
        EXPECT_FALSE(g.shows_element(g.picker(ids.front()))) << stray;
        EXPECT_FALSE(g.t.shows_text("Open")) << stray;
    }
}

TEST(DatePickerPage, FirstFramesAndTheRenderFunctionFollowingTheUsagePicker) {
    PickerPage g(Page::DatePicker);
    g.filter("", std::string("dp-controlled"), true);
    EXPECT_TRUE(g.t.shows_text("No value"));
    g.filter("", std::string("dp-format"), true);
    // Read from the calendar's state, so this checks the preset date and not how the format
    // options print it.
    EXPECT_EQ(g.gallery().demo_calendars.at("dp-format").read(g.app()).selected, Date(2026, 2, 3));
    g.filter("", std::string("dp-render-props"), true);
    EXPECT_TRUE(g.t.shows_text("required \u00b7 valid \u00b7 closed"));
    EXPECT_TRUE(g.t.shows_text("Open"));

    g.filter("", std::string("dp-usage"), true);
    g.t.click(g.part("dp-usage", "trigger"));
    g.t.draw();
    // The usage picker's open state lives in the gallery's date_picker_open. That flag outlasts
    // the change of filter below, which is how another specimen can report it.
    EXPECT_TRUE(g.gallery().date_picker_open);
    EXPECT_TRUE(g.shows_element(g.part("dp-usage", "popover")));
    g.filter("", std::string("dp-render-props"), true);
    EXPECT_TRUE(g.t.shows_text("required \u00b7 valid \u00b7 open"));
    EXPECT_TRUE(g.t.shows_text("Close"));

    // The way back: the render function's own button clears the flag that the usage picker's
    // trigger had set.
    g.t.click(ui::ElementId("dp-render-props-toggle"));
    g.t.draw();
    EXPECT_FALSE(g.gallery().date_picker_open);
    EXPECT_TRUE(g.t.shows_text("required \u00b7 valid \u00b7 closed"));
}

// Each Form Example's button submits as a form's button does: the required picker left empty is
// refused and says why; a stay that starts before today is refused and says why under the range.
// Either takes the focus back.
TEST(PickerPages, TheFormExamplesButtonsRefuseWhatTheirFormBlocks) {
    // Focus lands on something within the field, so the centre of the focused bounds is tested
    // against the box instead of comparing ids. With nothing focused or the box not drawn, the
    // answer is false.
    const auto focus_in = [](PickerPage& g, const ui::ElementId& box) {
        const auto focused = g.t.window().focused_bounds();
        const auto bounds = g.t.bounds_of(box);
        return focused && bounds && bounds->contains(focused->center());
    };
    {
        PickerPage g(Page::DatePicker);
        g.filter("", std::string("dp-form"), true);
        g.t.click(ui::ElementId("dp-form-submit"));
        g.t.advance(500);
        EXPECT_TRUE(g.t.shows_text("Fill in this field."));
        EXPECT_TRUE(focus_in(g, g.picker("dp-form")));
    }
    PickerPage g(Page::DateRangePicker);
    g.filter("", std::string("drp-form"), true);
    // Taken from the app, the same source as the dates under test. 10 January of the year before
    // is past on any day: even on 1 January 2027 it gives 10 January 2026.
    const Date today = Date::today(g.app());
    (void)g.gallery().demo_ranges.at("drp-form").update(g.app(), [&](orvane::DateRangeState& r, ui::Context<orvane::DateRangeState>& cx) {
        r.start = Date(today.year - 1, 1, 10);
        r.end = Date(today.year - 1, 1, 12);
        cx.notify();
    });
    // The stay was written straight into the state, so a frame is drawn before the click to let
    // the form see it.
    g.t.draw();
    g.t.click(ui::ElementId("drp-form-submit"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("That date is unavailable."));
    EXPECT_TRUE(focus_in(g, g.picker("drp-form")));
}

// Each Form Example says what it took in a toast; Enter in a picker's field submits as its button
// does, and a date only partly typed there is refused with the reason.
TEST(PickerPages, TheFormExamplesSayWhatTheyTookAndEnterInTheFieldSubmits) {
    using Toast = std::pair<std::string, std::string>;
    {
        PickerPage g(Page::DatePicker);
        g.filter("", std::string("dp-form"), true);
        // The click puts the focus on the month, so "0", "2" fills it with 02 and Enter submits
        // with day and year still empty.
        g.t.click(g.field_seg("dp-form", "field-state", 0));
        for (const char* k : {"0", "2", "enter"}) g.t.press(k);
        g.t.advance(500);
        EXPECT_TRUE(g.t.shows_text("Enter a valid date."));
        // An empty pair means no toast was raised, so the refused submit reported nothing as
        // taken.
        EXPECT_EQ(g.newest_toast(), Toast());
        // Typing resumes at the day, with the month kept from before the refusal: 03, then 2099,
        // completes 2099-02-03.
        for (const char* k : {"0", "3", "2", "0", "9", "9", "enter"}) g.t.press(k);
        EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "start=2099-02-03"));
    }
    PickerPage g(Page::DateRangePicker);
    g.filter("", std::string("drp-form"), true);
    (void)g.gallery().demo_ranges.at("drp-form").update(g.app(), [&](orvane::DateRangeState& r, ui::Context<orvane::DateRangeState>& cx) {
        // Dates this far ahead keep the rule against stays starting before today out of the way.
        r.start = Date(2099, 1, 10);
        r.end = Date(2099, 1, 12);
        cx.notify();
    });
    g.t.draw();
    g.t.click(ui::ElementId("drp-form-submit"));
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "check_in=2099-01-10, check_out=2099-01-12"));
    // Segment 1 of the end field is its day. Typing 14 replaces the 12 and leaves month, year and
    // the start date alone, so the second toast differs only in check_out.
    g.t.click(g.field_seg("drp-form", "end-field", 1));
    for (const char* k : {"1", "4", "enter"}) g.t.press(k);
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "check_in=2099-01-10, check_out=2099-01-14"));
}

// The Form Example books only a whole stay that ends after it starts: a reversed, empty or
// open-ended stay is refused, with the reason on the field.
TEST(DateRangePickerPage, TheFormExampleRefusesAReversedOrOpenEndedStayWithAMessage) {
    using Toast = std::pair<std::string, std::string>;
    // An end left as nullopt is an empty field.
    struct Case {
        std::optional<Date> check_in, check_out;
        const char* message;
    };
    // Equal dates count as reversed, because a stay needs at least one night. A missing end is
    // reported as an unfilled field, whichever end it is.
    for (const Case& c : {Case{Date(2099, 1, 12), Date(2099, 1, 10), "Check-out must be after check-in."},
                          Case{Date(2099, 1, 10), Date(2099, 1, 10), "Check-out must be after check-in."},  // no night
                          Case{Date(2099, 1, 10), std::nullopt, "Fill in this field."},
                          Case{std::nullopt, Date(2099, 1, 10), "Fill in this field."},
                          Case{std::nullopt, std::nullopt, "Fill in this field."}}) {
        // A fresh gallery for each case, so that no toast or message from the previous one can
        // satisfy the checks.
        PickerPage g(Page::DateRangePicker);
        g.filter("", std::string("drp-form"), true);
        (void)g.gallery().demo_ranges.at("drp-form").update(g.app(), [&](orvane::DateRangeState& r, ui::Context<orvane::DateRangeState>& cx) {
            r.start = c.check_in;
            r.end = c.check_out;
            cx.notify();
        });
        g.t.draw();
        g.t.click(ui::ElementId("drp-form-submit"));
        g.t.advance(500);
        g.t.draw();
        EXPECT_EQ(g.newest_toast(), Toast()) << c.message;
        EXPECT_TRUE(g.t.shows_text(c.message)) << c.message;
    }
}

TEST(DateRangePickerPage, TwoPicksWriteTheControlledTextAndOverlaysOpenOnlyTheRangePickers) {
    PickerPage g(Page::DateRangePicker);
    g.filter("", std::string("drp-controlled"), true);
    const Date today = Date::today(g.app());
    // Days 10 and 12 exist in every month, and the current month keeps them on the calendar as it
    // opens.
    const Date first(today.year, today.month, 10), second(today.year, today.month, 12);
    g.t.click(g.part("drp-controlled", "trigger"));
    g.t.draw();
    g.t.click(g.range_day("drp-controlled", first));
    g.t.draw();
    // One pick is only half a range, so the controlled text stays empty until the second pick
    // writes both ends, as in "2026-02-10 to 2026-02-12".
    EXPECT_EQ(g.gallery().demo_text_value("drp-controlled"), "");
    g.t.click(g.range_day("drp-controlled", second));
    g.t.draw();
    EXPECT_EQ(g.gallery().demo_text_value("drp-controlled"),
              fmt::format("{} to {}", orvane::calendar::format_iso(first), orvane::calendar::format_iso(second)));

    // A second gallery, so the picks above leave nothing open or selected here.
    PickerPage o(Page::DateRangePicker);
    o.apply("seq=1\noverlays=1\n");
    o.filter("", std::string("drp-usage"), true);
    // On this page the overlays command raises range_open alone. The usage, placement and render
    // function specimens below all show open from it.
    EXPECT_TRUE(o.gallery().range_open);
    EXPECT_FALSE(o.gallery().date_picker_open);
    EXPECT_TRUE(o.shows_element(o.part("drp-usage", "popover")));
    o.filter("", std::string("drp-placement"), true);
    EXPECT_TRUE(o.shows_element(o.part("drp-placement", "popover")));
    o.filter("", std::string("drp-render-props"), true);
    EXPECT_TRUE(o.t.shows_text("required \u00b7 valid \u00b7 open"));
}

// Format Options: the separator follows the start date, short as it is: the end date's first segment
// stands the separator and the group's two gaps after the start date's last one.
TEST(DateRangePickerPage, TheSeparatorFollowsTheStartDate) {
    PickerPage g(Page::DateRangePicker);
    g.filter("format options");
    // A node's children are indices into this list, so each child is looked up here and not
    // followed as a pointer.
    const auto& nodes = g.t.accessibility_tree().nodes();
    const ui::AccessNode* group = g.t.access_node(g.picker("drp-format"));
    // Stops the test before children 0 and 1, the start and end fields, are indexed in a missing
    // or short group.
    ASSERT_TRUE(group && group->children.size() >= 2);
    const ui::AccessNode& start = nodes[group->children[0]];
    const ui::AccessNode& end = nodes[group->children[1]];
    ASSERT_FALSE(start.children.empty() || end.children.empty());
    // From the right edge of the start's last segment to the left edge of the end's first: edges
    // at 180 and 204 give 24, which passes.
    const float between = nodes[end.children.front()].bounds.left() - nodes[start.children.back()].bounds.right();
    EXPECT_LT(between, 40);
}

}  // namespace
