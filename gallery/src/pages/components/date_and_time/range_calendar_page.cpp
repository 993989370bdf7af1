// The Range Calendar page: 21 sections of range calendars, each bound to the Gallery's range record of
// its specimen id. Only the two focus handlers write the Gallery; every range lives in its record.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/range_calendar.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the page in one pass: first the inputs the specimens draw on (today's date, the stored
// focus date, an August range, a soft accent tint), then a list of titled sections, which goes to
// the page scaffold at the end. Calendars take their settings through chained setters and their
// range through `demo_range`, so a section's id appears twice, once for the specimen and once for
// its record, and the two have to stay equal. Focus makes a round trip: the Gallery's date is read
// during the build, and a handler that runs later writes the new one back.
ui::AnyElement range_calendar_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::RangeCalendar);
    // Read once, so the blocked runs, the default range between them and the minimum and maximum
    // dates are all worked out from the same day, even if midnight passes during the build.
    const o::Date today = o::Date::today(app);
    // A copy of the stored focus date for the Focused Value calendar below. That calendar's
    // handler writes the same field, which makes this line the reading half of the loop.
    const o::Date focused = gallery.range_calendar_focus;
    // Both Heading Offset calendars use this one pair, so their selections match and the heading
    // offset is what sets them apart. The captions in that section spell out August and September
    // 2026 as plain text, so a change of month here has to be made there too.
    const std::pair august{o::Date(2026, 8, 10), o::Date(2026, 8, 16)};
    // The Unavailable Dates specimen's two blocked runs of days, ends included.
    const std::array blocked{std::pair{o::calendar::add_days(today, 2), o::calendar::add_days(today, 5)},
                             std::pair{o::calendar::add_days(today, 12), o::calendar::add_days(today, 13)}};
    // Taken from the active theme on each build, so the hover fills in the International Calendars
    // and Styling Overrides sections follow a theme change instead of holding a fixed colour.
    const ui::Hsla accent_soft = o::ActiveTheme::colors(app).accent.soft();
    // Keys are the specimen ids, so no two specimens share a record.
    const auto demo_range = [&](std::string_view key) { return gallery.demo_range(key, app); };

    std::vector<DemoSection> sections;
    // Matches the number of sections added below, so the vector does not reallocate while it
    // fills. It is a capacity and not a limit: one more section would still fit, at the cost of a
    // regrowth.
    sections.reserve(21);
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body("rc-usage",
                                               col(o::RangeCalendar(demo_range("rc-usage"))
                                                       .first_day_of_week(o::Weekday::Mon)
                                                       .on_change([](const o::Date&, const o::Date&, ui::Window&,
                                                                     ui::App&) {})),
                                               app)));
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(
            specimen_body("rc-disabled", col(o::RangeCalendar(demo_range("rc-disabled")).is_disabled(true)), app)),
        "Disabled day cells retain the same 14px/20px medium typography as selectable and selected dates.");
    sections.emplace_back(
        "Year Picker",
        ORVANE_SPECIMEN(specimen_body("rc-year",
                                      col(o::RangeCalendar(demo_range("rc-year"))
                                              .default_year_picker_open(true)
                                              .first_day_of_week(o::Weekday::Mon)),
                                      app)),
        "Years scroll within the day-grid area. Opening and keyboard navigation reveal the focused year without "
        "expanding the calendar.");
    // 8 to 14 December 2025 runs from a Monday to a Sunday. The Controlled, Read Only and Invalid
    // sections use the same week. Being fixed, these dates do not drift with the current day as
    // the specimens built from `today` do.
    sections.emplace_back(
        "Default Value",
        ORVANE_SPECIMEN(specimen_body(
            "rc-default",
            col(o::RangeCalendar(demo_range("rc-default")).default_value(o::Date(2025, 12, 8), o::Date(2025, 12, 14))),
            app)));
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "rc-controlled",
            col(o::RangeCalendar(demo_range("rc-controlled"))
                    .default_value(o::Date(2025, 12, 8), o::Date(2025, 12, 14))
                    .on_focus_change(change(cx,
                                            [](Gallery& g, const o::Date& d) {
                                                // Records the focused date as ISO text, for example
                                                // 2025-12-08, and leaves the selected range alone.
                                                // The key `rc-focus` is separate from `rc-focused`,
                                                // the specimen id of the Focused Value section,
                                                // whose handler writes a date field instead.
                                                g.set_demo_text_value("rc-focus", o::calendar::format_iso(d));
                                            }))),
            app)),
        "The range lives in the state entity the caller owns.");
    // The window is the 5th to the 24th of the current month, ends given as whole dates. Both days
    // exist in every month, February included, so the two dates are valid whenever the page is
    // built. Today itself lies outside the window on the 1st to the 4th and from the 25th on.
    sections.emplace_back(
        "Min and Max Dates",
        ORVANE_SPECIMEN(specimen_body("rc-minmax",
                                      col(o::RangeCalendar(demo_range("rc-minmax"))
                                              .min_value(o::Date(today.year, today.month, 5))
                                              .max_value(o::Date(today.year, today.month, 24))),
                                      app)));
    // The default range is placed in the gap between the two blocked runs, so it starts out free
    // of unavailable days. If today is 10 March, the runs are 12 to 15 March and 22 to 23 March,
    // and the default range is 16 to 19 March. Changing the offsets of `blocked` means checking
    // these two as well.
    sections.emplace_back(
        "Unavailable Dates",
        ORVANE_SPECIMEN(specimen_body(
            "rc-unavailable",
            col(o::RangeCalendar(demo_range("rc-unavailable"))
                    .default_value(o::calendar::add_days(today, 6), o::calendar::add_days(today, 9))
                    .first_day_of_week(o::Weekday::Mon)
                    .is_date_unavailable([blocked](const o::Date& d, std::optional<o::Date>) {
                        // Dates are compared as day counts, so a run that crosses the end of a
                        // month or year needs no special case. The count for `d` is worked out
                        // once and reused for both runs. `blocked` is captured by value, which
                        // leaves the predicate with its own copy after this function's array is
                        // gone.
                        const auto day = o::calendar::days_from_civil(d);
                        return std::ranges::any_of(blocked, [day](const auto& run) {
                            return day >= o::calendar::days_from_civil(run.first) &&
                                   day <= o::calendar::days_from_civil(run.second);
                        });
                    }),
                ui::Text("Some days are unavailable")),
            app)));
    sections.emplace_back(
        "Anchor-Based Unavailable Dates",
        ORVANE_SPECIMEN(specimen_body(
            "rc-anchor",
            col(o::RangeCalendar(demo_range("rc-anchor"))
                    .is_date_unavailable([](const o::Date& d, std::optional<o::Date> anchor) {
                        // Without an anchor the left side is false, so no date is blocked and the
                        // optional is not dereferenced. The comparison is strict, which keeps the
                        // anchor day itself available: with an anchor on the 12th, the 11th is
                        // blocked while the 12th and 13th are not, so a one-day range is not ruled
                        // out here.
                        return anchor && o::calendar::days_from_civil(d) < o::calendar::days_from_civil(*anchor);
                    })),
            app)),
        "After the first date is selected, earlier dates become unavailable because the predicate receives that "
        "active anchor.");
    // Six is the most weeks a month can touch. A 31-day month whose first day falls in the last
    // weekday column needs 6 + 31 = 37 cells, more than the 35 that five rows of seven offer.
    sections.emplace_back(
        "Weeks in Month",
        ORVANE_SPECIMEN(specimen_body("rc-weeks", col(o::RangeCalendar(demo_range("rc-weeks")).weeks_in_month(6)), app)));
    sections.emplace_back(
        "Week View",
        ORVANE_SPECIMEN(specimen_body(
            "rc-week-view",
            col(o::RangeCalendar(demo_range("rc-week-view")).visible_duration(o::VisibleDuration::weeks(2))), app)));
    sections.emplace_back(
        "Day View",
        ORVANE_SPECIMEN(specimen_body(
            "rc-day-view",
            col(o::RangeCalendar(demo_range("rc-day-view")).visible_duration(o::VisibleDuration::days(5))), app)),
        "Seven weekday columns show the requested dates, disabled leading dates and blank trailing cells.");
    // The predicate blocks the 15th of every month, whatever the anchor, so a range such as the
    // 12th to the 18th has an unavailable day inside it. That is the case
    // `allows_non_contiguous_ranges` is there to permit; without a blocked day the flag would have
    // nothing to show.
    sections.emplace_back(
        "Allows Non-Contiguous Ranges",
        ORVANE_SPECIMEN(specimen_body(
            "rc-noncontig",
            col(o::RangeCalendar(demo_range("rc-noncontig"))
                    .is_date_unavailable([](const o::Date& d, std::optional<o::Date>) { return d.day == 15; })
                    .allows_non_contiguous_ranges(true)),
            app)));
    // The one section that passes its dates with `value` instead of `default_value`, together with
    // the read-only flag.
    sections.emplace_back(
        "Read Only",
        ORVANE_SPECIMEN(specimen_body("rc-readonly",
                                      col(o::RangeCalendar(demo_range("rc-readonly"))
                                              .value(o::Date(2025, 12, 8), o::Date(2025, 12, 14))
                                              .is_read_only(true)),
                                      app)),
        "Browse dates without changing the supplied range.");
    sections.emplace_back(
        "Invalid",
        ORVANE_SPECIMEN(specimen_body("rc-invalid",
                                      col(o::RangeCalendar(demo_range("rc-invalid"))
                                              .default_value(o::Date(2025, 12, 8), o::Date(2025, 12, 14))
                                              .is_invalid(true)),
                                      app)));
    // The writing half of the focus loop. The date passed to `focused_value` comes from the
    // Gallery, so the handler has to store the new one; otherwise the next build would hand the
    // calendar the old date again. The handler receives the Gallery as `g` when it runs and does
    // not capture the reference used for building.
    sections.emplace_back(
        "Focused Value",
        ORVANE_SPECIMEN(specimen_body(
            "rc-focused",
            col(o::RangeCalendar(demo_range("rc-focused"))
                    .focused_value(focused)
                    .on_focus_change(change(cx, [](Gallery& g, const o::Date& d) { g.range_calendar_focus = d; }))),
            app)));
    // Marks the days that leave a remainder of 3 when divided by 7: the 3rd, 10th, 17th, 24th and,
    // in long months, the 31st. The rule looks at the day number alone, so the pattern is the same
    // in every month.
    sections.emplace_back(
        "Cell Indicators",
        ORVANE_SPECIMEN(specimen_body(
            "rc-dots",
            col(o::RangeCalendar(demo_range("rc-dots")).cell_indicator([](const o::Date& d) { return d.day % 7 == 3; })),
            app)));
    // Two limits work together: `min_value` rules out days before today, and the predicate rules
    // out the 20th of every month. The description under the calendar names the 20th in plain
    // text, so the two have to be changed together.
    sections.emplace_back(
        "Real-World Example",
        ORVANE_SPECIMEN(specimen_body(
            "rc-real",
            col(o::Surface()
                    .padding(20)
                    .gap(12)
                    .child(ui::Text("Choose your stay"))
                    .child(o::RangeCalendar(demo_range("rc-real"))
                               .min_value(today)
                               .is_date_unavailable([](const o::Date& d, std::optional<o::Date>) { return d.day == 20; }))
                    .child(o::Description("The 20th is fully booked."))),
            app)));
    sections.emplace_back(
        "Multiple Months",
        ORVANE_SPECIMEN(specimen_body(
            "rc-months",
            stretch_col(o::RangeCalendar(demo_range("rc-months")).visible_duration(o::VisibleDuration::months(2))),
            app)),
        "Scroll horizontally to explore both months in narrow layouts.");
    // In the Indian national calendar 21 January 2026 is the first day of the month Magha, so the
    // two selected days open a month there although they fall late in January. That places them
    // right at a month boundary, where the `End` alignment matters for which two months are shown.
    // The dates passed in stay Gregorian; the locale's `ca-indian` part asks for the other
    // calendar.
    sections.emplace_back(
        "International Calendars",
        ORVANE_SPECIMEN(specimen_body("rc-indian",
                                      col(o::RangeCalendar(demo_range("rc-indian"))
                                              .locale("en-US-u-ca-indian")
                                              .day_hover_bg(accent_soft)
                                              .nav_hover_bg(accent_soft)
                                              .year_hover_bg(accent_soft)
                                              .default_value(o::Date(2026, 1, 21), o::Date(2026, 1, 22))
                                              .visible_duration(o::VisibleDuration::months(2))
                                              .selection_alignment(o::SelectionAlignment::End)),
                                      app)),
        "An Indian-calendar range aligned to the end of a two-month view. The January 21-22 Gregorian selection "
        "stays in the second displayed month.");
    // The one section with two specimens. Each has its own id and record, so picking a range in
    // one leaves the other as it was. Their settings are the same apart from `offset(1)`.
    sections.emplace_back(
        "Heading Offset",
        ORVANE_SPECIMEN(col(row(specimen_body("rc-heading-anchor",
                                              spec("Grid: August 2026; heading: August 2026 (offset 0)",
                                                   o::RangeCalendar(demo_range("rc-heading-anchor"))
                                                       .year_picker(true)
                                                       .default_value(august.first, august.second),
                                                   app),
                                              app),
                                specimen_body("rc-heading-offset",
                                              spec("Grid: August 2026; heading: September 2026 (offset +1)",
                                                   o::RangeCalendar(demo_range("rc-heading-offset"))
                                                       .year_picker(true)
                                                       .default_value(august.first, august.second)
                                                       .offset(1),
                                                   app),
                                              app)))),
        "`RangeCalendar.YearPickerTriggerHeading.offset` shifts the month heading -- also the year-picker trigger -- "
        "while the grid stays on the visible month. Both grids above show August; only the headings differ.");
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "rc-styling",
            col(o::RangeCalendar(demo_range("rc-styling"))
                    .nav_hover_bg(accent_soft)
                    .on_change([](const o::Date&, const o::Date&, ui::Window&, ui::App&) {})),
            app)),
        "`nav_hover_bg` replaces the navigation buttons' hover fill.");

    // The title, description and import line come from the catalogue entry chosen by
    // `Page::RangeCalendar`, so their wording is not set here. Sections are passed in the order
    // they were added above.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
