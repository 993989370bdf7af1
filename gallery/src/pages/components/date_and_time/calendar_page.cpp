// The Calendar page: 22 sections of month-grid calendars, each bound to the Gallery's calendar record
// of its specimen id. The Usage and Controlled calendars share the Gallery's picked date, the Year
// Picker calendar its open flag and the Focused Value calendar its focused date.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/calendar.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the calendar page and, for its multiple-selection section, a one-line summary of the
// chosen dates. The summary keeps the order it is given and does not sort: 3 and 10 August 2026
// give "Selected: 2026-08-03, 2026-08-10", while an empty list gives a fixed sentence. Each build
// reads the shared values first, then binds every calendar to its record, and the handlers store
// changes for the next build to read. A new calendar therefore needs an id of its own, or it would
// share the state of an existing one.
std::string selection_summary(const std::vector<o::Date>& dates) {
    if (dates.empty()) return "No dates selected";
    std::vector<std::string> texts;
    texts.reserve(dates.size());
    for (const o::Date& d : dates) texts.push_back(o::calendar::format_iso(d));
    return fmt::format("Selected: {}", fmt::join(texts, ", "));
}

// Takes the Gallery by non-const reference, unlike the slider page, and looks up the calendar
// records through it while building. Changes to the shared values still wait for the handlers.
ui::AnyElement calendar_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Calendar);
    // One copy of the shared values per build: the specimens read these, the handlers write the Gallery.
    const std::optional<o::Date> picked = gallery.cal_picked;
    // Read once per build, so the sections that derive limits from it agree with each other even
    // if midnight passes while the page is being built.
    const o::Date today = o::Date::today(app);
    const o::Date focused = gallery.calendar_focus;
    const o::Date august(2026, 8, 10);
    const ui::Hsla accent_soft = o::ActiveTheme::colors(app).accent.soft();
    // Keys are the specimen ids, so no two specimens share a record.
    const auto demo_calendar = [&](std::string_view key) { return gallery.demo_calendar(key, app); };

    std::vector<DemoSection> sections;
    sections.reserve(22);
    // A pick here also changes the "Value:" paragraph of the Controlled section, because both
    // handlers write `cal_picked`. Neither calendar is handed that date; each works from its own
    // record. The handler takes an optional, so a cleared selection is stored as no date.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "cal-usage",
            col(o::Calendar(demo_calendar("cal-usage"))
                    .on_change(change(cx, [](Gallery& g, std::optional<o::Date> d) { g.cal_picked = d; }))),
            app)),
        "Day, month and year labels use 14px/20px medium text; weekday labels use 12px/16px medium text. Enabled "
        "navigation hover fills ease over the pinned 100ms curve while the deep press scale stays on the button.");
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(
            specimen_body("cal-disabled", col(o::Calendar(demo_calendar("cal-disabled")).is_disabled(true)), app)),
        "A disabled calendar keeps the current month readable but rejects presses, arrows, and leaves the tab order.");
    sections.emplace_back(
        "Read Only",
        ORVANE_SPECIMEN(
            specimen_body("cal-readonly", col(o::Calendar(demo_calendar("cal-readonly")).is_read_only(true)), app)),
        "A read-only calendar stays focusable and navigable but rejects mutations.");
    sections.emplace_back(
        "Default Value",
        ORVANE_SPECIMEN(specimen_body(
            "cal-default", col(o::Calendar(demo_calendar("cal-default")).default_value(o::Date(2025, 12, 25))), app)),
        "The seven 36px day columns align with the weekday headings without horizontal gaps.");
    // The open flag makes a full circle: the build passes it in and the handler stores each
    // change. Without the handler, every build would pass the same old flag.
    sections.emplace_back(
        "Year Picker",
        ORVANE_SPECIMEN(specimen_body(
            "cal-year-picker",
            col(o::Calendar(demo_calendar("cal-year-picker"))
                    .is_year_picker_open(gallery.cal_year_picker)
                    .on_year_picker_open_change(change(cx, [](Gallery& g, bool open) { g.cal_year_picker = open; }))),
            app)));
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "cal-controlled",
            col(o::Calendar(demo_calendar("cal-controlled"))
                    .on_focus_change(change(cx,
                                            [](Gallery& g, const o::Date& d) {
                                                // Kept apart from `calendar_focus`, so moving the
                                                // focus in this calendar leaves the Focused Value
                                                // calendar where it is.
                                                g.set_demo_text_value("cal-focus", o::calendar::format_iso(d));
                                            }))
                    .on_change(change(cx, [](Gallery& g, std::optional<o::Date> d) { g.cal_picked = d; })),
                para(picked ? fmt::format("Value: {}", o::calendar::format_iso(*picked)) : std::string("No value"), app)),
            app)));
    // The limits move with the current month, and days 5 and 20 exist in every month, so both
    // dates are valid all year. Today itself can fall outside them: on the 3rd it lies before the
    // minimum.
    sections.emplace_back(
        "Min and Max Dates",
        ORVANE_SPECIMEN(specimen_body("cal-minmax",
                                      col(o::Calendar(demo_calendar("cal-minmax"))
                                              .min_value(o::Date(today.year, today.month, 5))
                                              .max_value(o::Date(today.year, today.month, 20))),
                                      app)));
    sections.emplace_back(
        "Unavailable Dates",
        ORVANE_SPECIMEN(specimen_body(
            "cal-unavailable",
            col(o::Calendar(demo_calendar("cal-unavailable")).is_date_unavailable([](const o::Date& d) {
                // The index counts from Monday as 0, so 5 and 6 are Saturday and Sunday.
                return o::calendar::weekday_index(d) >= 5;
            })),
            app)));
    // Six is the most week rows a month can touch. A 31-day month that starts in the last column
    // puts 1 day in the first row, 28 in the next four and 2 in the sixth.
    sections.emplace_back(
        "Weeks in Month",
        ORVANE_SPECIMEN(specimen_body("cal-weeks", col(o::Calendar(demo_calendar("cal-weeks")).weeks_in_month(6)), app)));
    sections.emplace_back(
        "Week View",
        ORVANE_SPECIMEN(specimen_body("cal-week-view",
                                      col(o::Calendar(demo_calendar("cal-week-view"))
                                              .visible_duration(o::VisibleDuration::weeks(2))
                                              .page_behavior(o::PageBehavior::Single)),
                                      app)));
    sections.emplace_back(
        "Day View",
        ORVANE_SPECIMEN(specimen_body(
            "cal-day-view",
            col(o::Calendar(demo_calendar("cal-day-view")).visible_duration(o::VisibleDuration::days(5))), app)),
        "Seven weekday columns show the requested dates, disabled leading dates and blank trailing cells.");
    // The summary shows the record as it stood when this frame was built.
    const ui::Handle<o::CalendarState> multiple = demo_calendar("cal-multiple");
    // Uses the same handle that the calendar below is built on, so the text and the grid describe
    // one record.
    const std::string summary = selection_summary(multiple.read(app).selected_dates);
    // The handler ignores the list it receives, because the summary is read from the record
    // itself. It only asks for a refresh, so that the next build reads the new selection; without
    // it the text could lag behind the grid.
    sections.emplace_back(
        "Multiple Selection",
        ORVANE_SPECIMEN(specimen_body(
            "cal-multiple",
            col(o::Calendar(multiple)
                    .selection_mode(o::SelectionMode::Multiple)
                    .on_change_all([](const std::vector<o::Date>&, ui::Window& w, ui::App&) { w.refresh(); }),
                para(summary, app)),
            app)));
    // The focused date is passed in and stored back on each change, so the Gallery's copy decides
    // where the focus stands at the next build.
    sections.emplace_back(
        "Focused Value",
        ORVANE_SPECIMEN(specimen_body(
            "cal-focused",
            col(o::Calendar(demo_calendar("cal-focused"))
                    .focused_value(focused)
                    .on_focus_change(change(cx, [](Gallery& g, const o::Date& d) { g.calendar_focus = d; }))),
            app)));
    sections.emplace_back(
        "Cell Indicators",
        ORVANE_SPECIMEN(specimen_body(
            "cal-indicators",
            col(o::Calendar(demo_calendar("cal-indicators")).cell_indicator([](const o::Date& d) {
                // Tests only the day number, so the same six days are marked in every month shown.
                // None is above 28, so February has all six as well.
                return d.day == 3 || d.day == 7 || d.day == 12 || d.day == 15 || d.day == 21 || d.day == 28;
            })),
            app)),
        "The marked days are the ones with events.");
    sections.emplace_back(
        "Custom Navigation Icons",
        ORVANE_SPECIMEN(specimen_body(
            "cal-nav",
            col(o::Calendar(demo_calendar("cal-nav")).nav_icons(o::icons::ARROW_LEFT, o::icons::ARROW_RIGHT)), app)));
    sections.emplace_back(
        "Multiple Months",
        ORVANE_SPECIMEN(specimen_body(
            "cal-months",
            stretch_col(o::Calendar(demo_calendar("cal-months")).visible_duration(o::VisibleDuration::months(2))),
            app)),
        "Scroll horizontally to explore both months in narrow layouts.");
    // The minimum is today and so moves forward daily. Indicators come from the day number alone:
    // 5, 10, 15, 20, 25 and, where the month has it, 30.
    sections.emplace_back(
        "Real-World Example",
        ORVANE_SPECIMEN(specimen_body(
            "cal-real",
            col(o::Surface()
                    .padding(20)
                    .gap(12)
                    .child(ui::div().child(ui::Text("Pick an appointment")))
                    .child(o::Calendar(demo_calendar("cal-real"))
                               .min_value(today)
                               .is_date_unavailable([](const o::Date& d) { return o::calendar::weekday_index(d) >= 5; })
                               .cell_indicator([](const o::Date& d) { return d.day % 5 == 0; }))
                    .child(o::Description("Weekends are unavailable; a dot marks a day with slots left."))),
            app)));
    // The `ca` part of the locale selects the calendar system, while the defaults are still
    // written as Gregorian dates. 15 January 2026 is 25 Pausha 1947 in the Indian calendar. 25
    // March 2024 falls in Adar II, the extra month of a Hebrew leap year, so that grid opens in a
    // thirteen-month year.
    sections.emplace_back(
        "International Calendars",
        ORVANE_SPECIMEN(row(specimen_body("cal-indian",
                                          spec("Indian calendar",
                                               o::Calendar(demo_calendar("cal-indian"))
                                                   .locale("en-US-u-ca-indian")
                                                   .year_picker(true)
                                                   .default_value(o::Date(2026, 1, 15)),
                                               app),
                                          app),
                            specimen_body("cal-hebrew",
                                          spec("Hebrew calendar",
                                               o::Calendar(demo_calendar("cal-hebrew"))
                                                   .locale("en-US-u-ca-hebrew")
                                                   .year_picker(true)
                                                   .default_value(o::Date(2024, 3, 25)),
                                               app),
                                          app))),
        "Indian and Hebrew calendar grids use English labels here. Navigation follows each calendar while selected "
        "values remain Gregorian dates.");
    // The two rules combine. The predicate rejects 7, 14, 21 and 28, but 28 is already past the
    // maximum of 24, so it shows its effect within the range on 7, 14 and 21 only.
    sections.emplace_back(
        "Constraints",
        ORVANE_SPECIMEN(specimen_body("cal-constraints",
                                      col(o::Calendar(demo_calendar("cal-constraints"))
                                              .min_value(o::Date(today.year, today.month, 5))
                                              .max_value(o::Date(today.year, today.month, 24))
                                              .is_date_unavailable([](const o::Date& d) { return d.day % 7 == 0; })),
                                      app)),
        "minValue/maxValue strike through the days outside the range; isDateUnavailable dims the ones it rejects.");
    // A Monday start changes how many rows a month needs. August 2026 begins on a Saturday, the
    // sixth column, so 2 days fill the first row, 28 the next four, and the 31st needs the sixth.
    sections.emplace_back(
        "First day of week",
        ORVANE_SPECIMEN(specimen_body(
            "cal-first-day",
            col(o::Calendar(demo_calendar("cal-first-day")).first_day_of_week(o::Weekday::Mon).weeks_in_month(6)),
            app)));
    // Both calendars start from the same August date but have separate records, so paging one
    // leaves the other alone. With an offset of 1 the second heading names September above the
    // August grid.
    sections.emplace_back(
        "Heading Offset",
        ORVANE_SPECIMEN(col(row(
            specimen_body(
                "cal-heading-anchor",
                spec("Same month",
                     o::Calendar(demo_calendar("cal-heading-anchor")).year_picker(true).default_value(august), app),
                app),
            specimen_body("cal-heading-offset",
                          spec("Heading offset",
                               o::Calendar(demo_calendar("cal-heading-offset"))
                                   .year_picker(true)
                                   .default_value(august)
                                   .offset(1),
                               app),
                          app)))),
        "`Calendar.YearPickerTriggerHeading.offset` shifts the month heading -- also the year-picker trigger -- while "
        "the grid stays on the visible month. Both grids above show August; only the headings differ.");
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("cal-styling",
                                      col(o::Calendar(demo_calendar("cal-styling"))
                                              .day_hover_bg(accent_soft)
                                              .nav_hover_bg(accent_soft)
                                              .year_hover_bg(accent_soft)),
                                      app)),
        "`day_hover_bg`, `nav_hover_bg` and `year_hover_bg` each replace their own hover fill.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
