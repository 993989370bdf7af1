// The date field's value model: segment arithmetic, value texts, regional formats, the display record.
#include <gtest/gtest.h>

#include "date_and_time/locale_child.hpp"
#include "orvane/components/date_picker.hpp"

namespace {

using orvane::Date;
using orvane::DateSegment;
using orvane::Granularity;
using orvane::Time;
using namespace orvane::date_picker;

// A step changes its own segment and does not carry into a larger one: December plus a month is
// January of the same year. When the month or year changes, the day falls to the last one the new
// month has, so 31 January becomes 28 or 29 February.
TEST(DateSegments, StepWrapsWithinTheSegment) {
    struct Case {
        Date from;
        DateSegment segment;
        std::int32_t delta;
        Date expected;
    };
    // Day steps wrap by the month's length: 28 March plus 7 is 35, less 31 gives the 4th, and 3
    // minus 7 is -4, plus 31 gives the 27th. Years wrap between 1 and 9999.
    const Case cases[] = {
        {Date(2025, 1, 31), DateSegment::Month, 1, Date(2025, 2, 28)},  // the day is capped
        {Date(2024, 1, 31), DateSegment::Month, 1, Date(2024, 2, 29)},
        {Date(2025, 12, 3), DateSegment::Month, 1, Date(2025, 1, 3)},   // same year
        {Date(2025, 1, 15), DateSegment::Month, -1, Date(2025, 12, 15)},
        {Date(2025, 3, 31), DateSegment::Day, 1, Date(2025, 3, 1)},
        {Date(2025, 3, 1), DateSegment::Day, -1, Date(2025, 3, 31)},
        {Date(2025, 3, 28), DateSegment::Day, 7, Date(2025, 3, 4)},
        {Date(2025, 3, 3), DateSegment::Day, -7, Date(2025, 3, 27)},
        {Date(9999, 5, 5), DateSegment::Year, 1, Date(1, 5, 5)},
        {Date(1, 5, 5), DateSegment::Year, -1, Date(9999, 5, 5)},
        {Date(2024, 2, 29), DateSegment::Year, 1, Date(2025, 2, 28)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.segment.bump(c.from, c.delta), c.expected) << c.segment.name() << " " << orvane::calendar::format_iso(c.from);
    }
    // The arguments are value, step, lowest and highest, and both limits belong to the range, so
    // 12 plus 1 lands on 1.
    EXPECT_EQ(cycle_value(12, 1, 1, 12), 1);
    EXPECT_EQ(cycle_value(1, -1, 1, 12), 12);
}

// Typed values keep what the user typed (a day up to 31, whatever the month); bounds stay real dates.
TEST(DateSegments, TypedValuesKeepTheTypedDayAndBoundsStayRealDates) {
    // The results are computed while the table is built, so a failure can name only the expected
    // date.
    struct Case {
        Date result;
        Date expected;
    };
    // with_value holds a month to 1 to 12 and a day to 1 to 31 but ignores the month's length, so
    // 31 April survives. bump and bound return real dates: from 31 April a step up starts at the
    // 30th and wraps to the 1st, and 29 February moved to year 9999, not a leap year, becomes the
    // 28th.
    const Case cases[] = {
        {DateSegment(DateSegment::Month).with_value(Date(2025, 5, 5), 13), Date(2025, 12, 5)},
        {DateSegment(DateSegment::Month).with_value(Date(2025, 5, 5), 0), Date(2025, 1, 5)},
        {DateSegment(DateSegment::Day).with_value(Date(2025, 5, 5), 0), Date(2025, 5, 1)},
        {DateSegment(DateSegment::Day).with_value(Date(2025, 4, 5), 31), Date(2025, 4, 31)},  // no such day yet
        {DateSegment(DateSegment::Day).with_value(Date(2025, 2, 5), 45), Date(2025, 2, 31)},  // held to 31
        {DateSegment(DateSegment::Month).with_value(Date(2025, 1, 31), 4), Date(2025, 4, 31)},
        {DateSegment(DateSegment::Year).with_value(Date(2024, 2, 29), 2023), Date(2023, 2, 29)},
        {DateSegment(DateSegment::Day).bump(Date(2025, 4, 31), 1), Date(2025, 4, 1)},  // from the month's last
        {DateSegment(DateSegment::Year).with_value(Date(2024, 2, 29), 0), Date(0, 2, 29)},  // year 0 is a leap year
        {DateSegment(DateSegment::Day).bound(Date(2023, 2, 10), true), Date(2023, 2, 28)},
        {DateSegment(DateSegment::Day).bound(Date(2023, 2, 10), false), Date(2023, 2, 1)},
        {DateSegment(DateSegment::Month).bound(Date(2023, 5, 31), false), Date(2023, 1, 31)},
        {DateSegment(DateSegment::Year).bound(Date(2024, 2, 29), true), Date(9999, 2, 28)},
        {DateSegment(DateSegment::Year).bound(Date(2024, 2, 29), false), Date(1, 2, 28)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << orvane::calendar::format_iso(c.expected);
}

TEST(ValueTexts, ParseAndFormat) {
    const Date d(2025, 2, 3);
    const Time t = Time(8, 45).with_second(9);
    // The granularity decides where the text stops: finer parts of the time are left out even when
    // the time has them. Years are padded to four digits.
    EXPECT_EQ(format_value(d, std::nullopt, Granularity::Day), "2025-02-03");
    EXPECT_EQ(format_value(d, t, Granularity::Hour), "2025-02-03T08");
    EXPECT_EQ(format_value(d, t, Granularity::Minute), "2025-02-03T08:45");
    EXPECT_EQ(format_value(d, t, Granularity::Second), "2025-02-03T08:45:09");
    EXPECT_EQ(format_value(Date(25, 1, 1), std::nullopt, Granularity::Day), "0025-01-01");
    using Value = std::pair<std::optional<Date>, std::optional<Time>>;
    // Date and time fail separately. A time that is out of range or unreadable, such as 24:00 or
    // 08:60, is dropped and the date kept, while a bad date loses both. Single digits, outer
    // spaces and a leading plus are accepted, slashes are not.
    const std::pair<const char*, Value> cases[] = {
        {"2025-02-03", {d, std::nullopt}},
        {"2025-02-03T08", {d, Time(8, 0)}},
        {"2025-02-03T08:45", {d, Time(8, 45)}},
        {"2025-02-03 08:45", {d, Time(8, 45)}},
        {"2025-02-03T08:45:09", {d, t}},
        {"2025-02-03T24:00", {d, std::nullopt}},
        {"2025-02-03T08:60", {d, std::nullopt}},
        {"2025-02-03Tzz", {d, std::nullopt}},
        {"2025-2-3", {d, std::nullopt}},
        {"  2025-02-03 ", {d, std::nullopt}},
        {"+2025-02-03", {d, std::nullopt}},
        {"2024-02-29", {Date(2024, 2, 29), std::nullopt}},
        {"2023-02-29", {std::nullopt, std::nullopt}},
        {"2025-02-30", {std::nullopt, std::nullopt}},
        {"2025/02/03", {std::nullopt, std::nullopt}},
        {"2025-13-01", {std::nullopt, std::nullopt}},
        {"2025-00-01", {std::nullopt, std::nullopt}},
        {"-2025-01-01", {std::nullopt, std::nullopt}},  // four parts
        {"99999999999-01-01", {std::nullopt, std::nullopt}},  // overflow
        {"", {std::nullopt, std::nullopt}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parse_value(text), expected) << text;
}

TEST(RegionalDateFormat, LocalesOrderAndPad) {
    using Lit = std::vector<std::string>;
    // There is one literal more than there are segments: the text before the first, between each
    // pair and after the last.
    struct Case {
        const char* tag;
        std::vector<DateSegment> order;
        Lit literals;
        bool padded;
    };
    const Case cases[] = {
        {"en-US", {DateSegment::Month, DateSegment::Day, DateSegment::Year}, {"", "/", "/", ""}, false},
        {"en-GB", {DateSegment::Day, DateSegment::Month, DateSegment::Year}, {"", "/", "/", ""}, true},
        {"de-DE", {DateSegment::Day, DateSegment::Month, DateSegment::Year}, {"", ".", ".", ""}, false},
        {"ja-JP", {DateSegment::Year, DateSegment::Month, DateSegment::Day}, {"", "/", "/", ""}, false},
    };
    for (const Case& c : cases) {
        const auto f = RegionalDateFormat::for_locale(c.tag);
        // Has to stop the test here, since the lines below dereference the format.
        ASSERT_TRUE(f) << c.tag;
        EXPECT_EQ(f->order, c.order) << c.tag;
        EXPECT_EQ(f->literals, c.literals) << c.tag;
        EXPECT_EQ(f->month_has_leading_zero, c.padded) << c.tag;
    }
    // An unreadable tag yields no format at all and is not silently replaced by a default.
    EXPECT_FALSE(RegionalDateFormat::for_locale("not_a_locale"));
    // The first preference wins when it can be used; en-US would give another order.
    EXPECT_EQ(RegionalDateFormat::for_preferences({"en-GB", "en-US"}), RegionalDateFormat::for_locale("en-GB"));
}

TEST(DisplayRecord, EditsCompleteOnlyWhenNothingIsCleared) {
    // The segments run month, day, year, and each edit or clear below is judged against this list.
    const std::vector<orvane::FieldSegment> dmy{DateSegment::Month, DateSegment::Day, DateSegment::Year};
    DateFieldDisplay d = DateFieldDisplay::make("", dmy);
    EXPECT_EQ(d.cleared.size(), 3u);
    // An edit returns a value only once no segment is cleared. Month and day each fill one
    // placeholder and return nothing; the year fills the last and returns the whole text.
    EXPECT_FALSE(d.edit(DateSegment::Month, Date(2025, 2, 1), std::nullopt, dmy, Granularity::Day));
    EXPECT_FALSE(d.edit(DateSegment::Day, Date(2025, 2, 3), std::nullopt, dmy, Granularity::Day));
    const auto done = d.edit(DateSegment::Year, Date(2025, 2, 3), std::nullopt, dmy, Granularity::Day);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->text, "2025-02-03");
    // Clearing one segment of a whole date reports nothing and leaves the committed text alone.
    // sync compares with that text, which is how it tells an unchanged value from a new one.
    EXPECT_FALSE(d.clear(DateSegment::Day, dmy));
    EXPECT_EQ(d.committed, "2025-02-03");
    d.sync("2025-02-03", dmy);  // the same text keeps the placeholder
    EXPECT_TRUE(d.is_cleared(DateSegment::Day));
    d.sync("2026-01-01", dmy);  // a text from outside shows whole
    EXPECT_TRUE(d.cleared.empty());
    // The return value turns true only at the last segment, when the field is empty as a whole.
    // Then the date and the committed text go as well.
    EXPECT_FALSE(d.clear(DateSegment::Month, dmy));
    EXPECT_FALSE(d.clear(DateSegment::Day, dmy));
    EXPECT_TRUE(d.clear(DateSegment::Year, dmy));
    EXPECT_FALSE(d.date);
    EXPECT_EQ(d.committed, "");
}

TEST(DisplayRecord, SegmentTexts) {
    const RegionalDateFormat us = *RegionalDateFormat::for_locale("en-US");
    // Both patterns use a 12-hour clock but number it differently: en-US runs 12, 1 to 11 and
    // ja-JP runs 0 to 11. Midnight is therefore "12" in one and "0" in the other, and so is noon.
    const std::optional<orvane::RegionalTimePattern> one_based =
        orvane::RegionalTimeFormat::for_locale_with_cycle("en-US", orvane::HourCycle::H12)->pattern(orvane::TimeGranularity::Minute);
    const std::optional<orvane::RegionalTimePattern> zero_based =
        orvane::RegionalTimeFormat::for_locale_with_cycle("ja-JP", orvane::HourCycle::H12)->pattern(orvane::TimeGranularity::Minute);
    const std::vector<orvane::FieldSegment> segments{DateSegment::Month, DateSegment::Day, DateSegment::Year,
                                                     orvane::TimeSegment::Hour, orvane::TimeSegment::Meridiem};
    auto texts = [&](std::string_view value, const std::optional<orvane::RegionalTimePattern>& p, bool force) {
        const DateFieldDisplay d = DateFieldDisplay::make(value, segments);
        std::vector<std::string> out;
        // The last flag forces leading zeros, which turns the month "2" into "02" although en-US
        // does not pad by itself.
        for (orvane::FieldSegment s : segments) out.push_back(segment_text(s, d, SegmentLook{us, p, true, force}));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(texts("", one_based, false), (V{"mm", "dd", "yyyy", "--", "AM"}));  // a cleared day period names the morning
    // A value without a time fills the date segments only; hour and day period stay placeholders.
    EXPECT_EQ(texts("2025-02-03", one_based, false), (V{"2", "3", "2025", "--", "AM"}));
    EXPECT_EQ(texts("2025-02-03", one_based, true), (V{"02", "03", "2025", "--", "AM"}));
    // Index 3 is the hour in the segment list above.
    EXPECT_EQ(texts("2025-02-03T00:05", one_based, false)[3], "12");
    EXPECT_EQ(texts("2025-02-03T12:05", one_based, false), (V{"2", "3", "2025", "12", "PM"}));
    EXPECT_EQ(texts("2025-02-03T12:05", zero_based, false)[3], "0");
    EXPECT_EQ(texts("2025-02-03T00:05", zero_based, false)[3], "0");
}

// The wording follows from which limits are set: both give "between", one alone gives "or earlier"
// or "or later". A date within the limits can still be refused by the callback, here each 5th of a
// month.
TEST(DateConstraintMessages, BetweenOrEarlierOrLater) {
    orvane::DateConstraints both;
    both.min_value = Date(2025, 1, 1);
    both.max_value = Date(2025, 12, 31);
    EXPECT_EQ(constraint_message("2026-01-05", Date(2026, 1, 5), both),
              ui::SharedString("Pick a date between 2025-01-01 and 2025-12-31."));
    orvane::DateConstraints latest;
    latest.max_value = Date(2025, 12, 31);
    EXPECT_EQ(constraint_message("2026-01-05", Date(2026, 1, 5), latest), ui::SharedString("Pick 2025-12-31 or earlier."));
    orvane::DateConstraints earliest;
    earliest.min_value = Date(2025, 1, 1);
    EXPECT_EQ(constraint_message("2024-01-05", Date(2024, 1, 5), earliest), ui::SharedString("Pick 2025-01-01 or later."));
    orvane::DateConstraints weekdays;
    weekdays.is_date_unavailable = [](const Date& d) { return d.day == 5; };
    EXPECT_EQ(constraint_message("2025-01-05", Date(2025, 1, 5), weekdays), ui::SharedString("That date is unavailable."));
    // Text that gives no date is an error only if it holds more than blanks; a single space gives
    // no message.
    EXPECT_EQ(constraint_message("junk", std::nullopt, weekdays), ui::SharedString("Enter a valid date."));
    EXPECT_EQ(constraint_message(" ", std::nullopt, weekdays), std::nullopt);
}

TEST(FormRecords, SharedWhileHeldFreshAfter) {
    // A record is found by id and lives only as long as someone holds it. The comparisons below
    // are between pointers, so equal means the very same record.
    auto first = date_picker_form_state(7);
    first->is_invalid = true;
    EXPECT_EQ(date_picker_form_state(7), first);
    EXPECT_NE(date_field_form_state(7), first);  // separate registries
    // The flag picks the end, so one id has two separate range records.
    EXPECT_NE(date_range_picker_form_state(7, false), date_range_picker_form_state(7, true));
    // Drops the last holder. The next request for id 7 therefore builds a new record, with the
    // invalid mark gone.
    first.reset();
    EXPECT_FALSE(date_picker_form_state(7)->is_invalid);
    // This lookup does not create a record: id 99 yields nothing until date_field_form_state has
    // made one and held keeps it alive.
    EXPECT_FALSE(registered_date_field_form_state(99));
    const auto held = date_field_form_state(99);
    EXPECT_EQ(registered_date_field_form_state(99), held);
}

// This binary runs in en_US.UTF-8 (see locale_child.hpp).
TEST(SystemDateFormat, RunningLocale) { EXPECT_EQ(system_date_format(), *RegionalDateFormat::for_locale("en-US")); }

// Its expectations hold only under the German environment that OtherLocalesInTheirOwnProcess sets
// for the child process.
TEST(DateLocaleChild, German) {
    LOCALE_CHILD_ONLY();
    EXPECT_EQ(system_date_format().order, (std::vector<DateSegment>{DateSegment::Day, DateSegment::Month, DateSegment::Year}));
    EXPECT_EQ(system_date_format().literals[1], ".");
}

// With the plain C locale there is no regional format to read, so the built-in fallback has to be
// returned.
TEST(DateLocaleChild, NoLocaleAtAll) {
    LOCALE_CHILD_ONLY();
    EXPECT_EQ(system_date_format(), RegionalDateFormat::fallback());
}

TEST(SystemDateFormat, OtherLocalesInTheirOwnProcess) {
    // LC_ALL outranks LC_TIME and LANG, so setting it alone is enough to choose German. Each
    // filter names one of the child tests above and must be kept in step with its name.
    const std::pair<const char*, locale_child::Env> cases[] = {
        {"DateLocaleChild.German", {{"LC_ALL", "de_DE.UTF-8"}}},
        {"DateLocaleChild.NoLocaleAtAll",
         {{"LC_ALL", "C"}, {"LC_TIME", std::nullopt}, {"LANG", std::nullopt}, {"LANGUAGE", std::nullopt}}},
    };
    for (const auto& [filter, env] : cases) {
        const locale_child::Result r = locale_child::run(filter, env);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        // The exit code is not enough: a run whose filter matches no test, or whose test is
        // skipped, also ends with 0. The OK line shows that the child test ran and passed.
        EXPECT_NE(r.output.find("[       OK ]"), std::string::npos) << r.output;
    }
}

}  // namespace
