// Time values, segment arithmetic, the time state's editing steps and the regional time formats.
#include <gtest/gtest.h>

#include "date_and_time/locale_child.hpp"
#include "orvane/components/time_field.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::HourCycle;
using orvane::RegionalTimeFormat;
using orvane::Time;
using orvane::TimeGranularity;
using orvane::TimeSegment;
using Seg = TimeSegment;

// The two-argument Time constructor takes only hour and minute, so seconds go in through
// with_second, which clamps them.
Time hms(std::uint32_t h, std::uint32_t m, std::uint32_t s = 0) { return Time(h, m).with_second(s); }

// Out-of-range parts are clamped one by one and nothing carries: 99:99 becomes 23:59, and second
// 99 becomes 59 without touching the minute.
TEST(TimeValue, ConstructorsClamp) {
    EXPECT_EQ(Time(99, 99), hms(23, 59));
    EXPECT_EQ(Time(1, 1).with_second(99), hms(1, 1, 59));
    // Both midnight and noon read as 12, so the half-day comes from the 24-hour value: 0 gives 12
    // AM, 12 gives 12 PM, 13 gives 1 PM.
    const std::pair<Time, std::pair<std::uint32_t, std::string_view>> cases[] = {
        {Time(0, 0), {12, "AM"}}, {Time(12, 0), {12, "PM"}}, {Time(13, 0), {1, "PM"}}, {Time(11, 0), {11, "AM"}}};
    for (const auto& [t, expected] : cases) EXPECT_EQ(t.twelve_hour(), expected) << t.hour;
}

// A bump changes one segment modulo its range and never carries into the next, so 10:59 plus one
// minute is 10:00, not 11:00.
TEST(TimeValue, BumpWrapsWithinTheSegment) {
    struct Case {
        Time from;
        Seg segment;
        std::int32_t delta;
        Time expected;
    };
    // Large deltas must be reduced by a true modulo. Hour 0 minus 49 is -49, and adding 72 gives
    // 23. The smallest int32 is -2147483648, which leaves -8 after whole sixties, so minute 0
    // lands on 52; it has no positive int32 counterpart, so an implementation can't simply negate
    // it.
    const Case cases[] = {
        {Time(23, 0), Seg::Hour, 1, Time(0, 0)},
        {Time(0, 0), Seg::Hour, -1, Time(23, 0)},
        {Time(10, 59), Seg::Minute, 1, Time(10, 0)},  // the hour stays
        {hms(10, 10, 0), Seg::Second, -1, hms(10, 10, 59)},
        {Time(9, 30), Seg::Meridiem, 1, Time(21, 30)},
        {Time(21, 30), Seg::Meridiem, -1, Time(9, 30)},
        {Time(9, 30), Seg::Meridiem, 7, Time(21, 30)},  // any delta is half a day
        {Time(0, 0), Seg::Hour, -49, Time(23, 0)},
        {Time(0, 0), Seg::Minute, std::numeric_limits<std::int32_t>::min(), Time(0, 52)},
    };
    for (const Case& c : cases) EXPECT_EQ(orvane::bump(c.from, c.segment, c.delta), c.expected) << c.segment.name();
}

// On a 12-hour clock the typed hour replaces only the position within the half-day; AM or PM is
// taken from the old time. Out-of-range numbers are capped, not wrapped.
TEST(TimeValue, TypedValuesKeepTheHalfDay) {
    struct Case {
        Time from;
        Seg segment;
        // The raw number as typed, which may lie outside the segment's range.
        std::uint32_t typed;
        // With twelve set, the hour is read within a half-day: 0 to 11 when zero_based, otherwise
        // 1 to 12.
        bool twelve, zero_based;
        Time expected;
    };
    // Typing 14 at 13:00 on a zero-based clock caps to 11, and PM adds 12, giving 23:00. On a
    // one-based clock 12 counts as the start of the half-day: 12:00 from a PM time, 00:00 from an
    // AM one. A number typed into the meridiem leaves the time as it was.
    const Case cases[] = {
        {Time(1, 0), Seg::Hour, 0, true, true, Time(0, 0)},
        {Time(13, 0), Seg::Hour, 0, true, true, Time(12, 0)},   // zero-based keeps PM
        {Time(13, 0), Seg::Hour, 14, true, true, Time(23, 0)},  // capped at 11
        {Time(13, 0), Seg::Hour, 12, true, false, Time(12, 0)},
        {Time(1, 0), Seg::Hour, 12, true, false, Time(0, 0)},   // 12 AM
        {Time(1, 0), Seg::Hour, 0, true, false, Time(1, 0)},    // 0 reads as 1
        {Time(15, 0), Seg::Hour, 1, true, false, Time(13, 0)},
        {Time(3, 0), Seg::Hour, 95, false, false, Time(23, 0)},
        {Time(3, 7), Seg::Minute, 75, false, false, Time(3, 59)},
        {hms(3, 7, 1), Seg::Second, 60, false, false, hms(3, 7, 59)},
        {Time(3, 7), Seg::Meridiem, 1, true, false, Time(3, 7)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.segment.with_value(c.from, c.typed, c.twelve, c.zero_based), c.expected)
            << c.segment.name() << " " << c.typed;
    }
}

// Bounds are compared as whole times. 9:59 is 35940 seconds and 10:00 is 36000, so the minimum
// replaces the whole value; clamping hour and minute separately would give 10:59.
TEST(TimeValue, ClampComparesTotalSeconds) {
    struct Case {
        Time t;
        // An empty optional leaves that end open.
        std::optional<Time> min, max;
        Time expected;
    };
    // For the crossed pair the minimum lifts 12:00 to 15:00, then the maximum cuts it to 10:00.
    // Applying the bounds in the other order would end at 15:00.
    const Case cases[] = {
        {Time(7, 30), std::nullopt, std::nullopt, Time(7, 30)},
        {Time(7, 30), Time(9, 0), std::nullopt, Time(9, 0)},
        {Time(23, 30), std::nullopt, Time(17, 0), Time(17, 0)},
        {Time(9, 0), Time(9, 0), Time(17, 0), Time(9, 0)},
        {Time(9, 59), Time(10, 0), std::nullopt, Time(10, 0)},  // not field by field
        {hms(9, 0, 10), hms(9, 0, 30), std::nullopt, hms(9, 0, 30)},
        {hms(9, 0, 45), hms(9, 0, 30), std::nullopt, hms(9, 0, 45)},
        {Time(12, 0), Time(15, 0), Time(10, 0), Time(10, 0)},  // crossed bounds: the maximum wins
    };
    for (const Case& c : cases) EXPECT_EQ(orvane::clamp_time(c.t, c.min, c.max), c.expected) << c.t.hour;
}

// The form text ignores the regional clock, so the same time yields the same text in any locale.
// Hour granularity still writes the minutes, while seconds appear only at second granularity.
TEST(TimeValue, FormTextIsTwentyFourHour) {
    EXPECT_EQ(orvane::time_form_text(hms(7, 5, 9), TimeGranularity::Hour), "07:05");
    EXPECT_EQ(orvane::time_form_text(hms(7, 5, 9), TimeGranularity::Minute), "07:05");
    EXPECT_EQ(orvane::time_form_text(hms(7, 5, 9), TimeGranularity::Second), "07:05:09");
    EXPECT_EQ(orvane::time_form_text(Time(13, 0), TimeGranularity::Minute), "13:00");  // 1 PM
    EXPECT_EQ(orvane::time_form_text(std::nullopt, TimeGranularity::Minute), "");
    EXPECT_EQ(orvane::pad2(7, true), "07");
    EXPECT_EQ(orvane::pad2(7, false), "7");
}

// ---- the state's steps

struct TimeStateSteps : ::testing::Test {
    ui::TestWindow t{{200, 100}};
    orvane::TimeState s{t.app()};
    // The segments on display. The state is handed this list so it can tell when none of them is
    // blank any more.
    const std::vector<Seg> hm{Seg::Hour, Seg::Minute};
};

// Each edit passes a whole Time, but only the focused segment counts as filled. While another
// segment is blank the edit returns false and the value stays empty, so a half-typed time is never
// reported.
TEST_F(TimeStateSteps, TypingIntoAnEmptyFieldFillsOneSegmentAtATime) {
    // Focus starts on the hour, so this fills the hour and leaves the minute as the one blank
    // segment.
    EXPECT_FALSE(s.edit_focused(Time(1, 0), hm));
    EXPECT_EQ(s.value, std::nullopt);
    EXPECT_EQ(s.cleared(), std::vector<Seg>{Seg::Minute});
    s.focused = Seg::Minute;
    EXPECT_TRUE(s.edit_focused(Time(1, 30), hm));
    EXPECT_EQ(s.value, Time(1, 30));
    EXPECT_TRUE(s.cleared().empty());
}

// Clearing one segment blanks it on display only; the value holds 10:30 until the last segment
// goes. That final step returns true, since the value then changes to none, and a further clear
// returns false.
TEST_F(TimeStateSteps, ClearingEverySegmentEmptiesTheValue) {
    s.set_uncontrolled_value(Time(10, 30));
    EXPECT_FALSE(s.clear_focused(hm));
    EXPECT_EQ(s.value, Time(10, 30));
    s.focused = Seg::Minute;
    EXPECT_TRUE(s.clear_focused(hm));
    EXPECT_EQ(s.value, std::nullopt);
    EXPECT_EQ(s.display_value(), std::nullopt);
    EXPECT_FALSE(s.clear_focused(hm));  // nothing left to clear
}

// The owner passes its value again and again, so syncing an equal value must not wipe an edit in
// progress. Only a different value, here 9:00 after 8:00, resets the blanks.
TEST_F(TimeStateSteps, AControlledValueKeepsAHalfEditedDisplay) {
    s.sync_controlled(Time(8, 0));
    s.clear_focused(hm);
    s.sync_controlled(Time(8, 0));
    EXPECT_EQ(s.cleared(), std::vector<Seg>{Seg::Hour});
    // A complete edit goes back to the owner's value until the owner passes a new one.
    EXPECT_TRUE(s.edit_focused(Time(9, 0), hm));
    // Although the edit to 9:00 was complete and returned true, the display stays on 8:00 because
    // the owner decides whether to accept it.
    EXPECT_EQ(s.display_value(), Time(8, 0));
    s.clear_focused(hm);
    s.sync_controlled(Time(9, 0));
    EXPECT_TRUE(s.cleared().empty());
    EXPECT_EQ(s.display_value(), Time(9, 0));
}

// Adding the seconds leaves focus on the minute. Removing the focused seconds sends focus to the
// first segment of the new order, so it never points at something that isn't shown.
TEST_F(TimeStateSteps, SegmentOrderChangesMoveFocusOnlyWhenItsSegmentGoes) {
    s.sync_segment_order(hm);
    s.focused = Seg::Minute;
    s.sync_segment_order({Seg::Hour, Seg::Minute, Seg::Second});
    EXPECT_EQ(s.focused, Seg::Minute);
    s.focused = Seg::Second;
    s.sync_segment_order(hm);
    EXPECT_EQ(s.focused, Seg::Hour);
}

// The seed counts only while there is no value: 8:00 plus 1 gives 9:00. The second bump starts
// from that value, and 9 minus 10 is -1, which wraps to 23.
TEST_F(TimeStateSteps, BumpFocusedStartsFromTheSeed) {
    s.bump_focused_from(1, Time(8, 0));
    EXPECT_EQ(s.value, Time(9, 0));
    s.bump_focused(-10);
    EXPECT_EQ(s.value, Time(23, 0));
}

// ---- regional formats (CLDR data through ICU)

using Lit = std::vector<std::string>;

// An hc keyword in the tag outranks the region's usual clock, and a tag that can't be parsed gives
// no format instead of a default.
TEST(RegionalTimeFormat, HourCyclesOfLocales) {
    const std::pair<const char*, std::optional<HourCycle>> cases[] = {
        {"en-US", HourCycle::H12},          {"de-DE", HourCycle::H24},
        {"en-US-u-hc-h23", HourCycle::H24}, {"de-DE-u-hc-h12", HourCycle::H12},
        {"not_a_locale", std::nullopt},     {"", std::nullopt},
    };
    for (const auto& [tag, cycle] : cases) {
        const auto f = RegionalTimeFormat::for_locale(tag);
        EXPECT_EQ(f ? std::optional(f->hour_cycle) : std::nullopt, cycle) << tag;
    }
    // The list is tried in order: the unusable tag is skipped and en-US wins before de-DE is
    // looked at.
    EXPECT_EQ(RegionalTimeFormat::for_preferences({"not_a_locale", "en-US", "de-DE"})->hour_cycle, HourCycle::H12);
}

// Hour padding goes with the clock in use, not with the language alone: en-US pads once its
// keyword selects the 24-hour clock and stops when a 12-hour clock is forced over that keyword.
TEST(RegionalTimeFormat, PaddingFollowsTheClock) {
    EXPECT_FALSE(RegionalTimeFormat::for_locale("en-US")->minute_pattern.hour_has_leading_zero);
    EXPECT_TRUE(RegionalTimeFormat::for_locale("de-DE")->minute_pattern.hour_has_leading_zero);
    EXPECT_TRUE(RegionalTimeFormat::for_locale("en-US-u-hc-h23")->minute_pattern.hour_has_leading_zero);
    const auto forced = RegionalTimeFormat::for_locale_with_cycle("en-US-u-hc-h23", HourCycle::H12);
    EXPECT_EQ(forced->hour_cycle, HourCycle::H12);  // the forced clock outranks the keyword
    EXPECT_FALSE(forced->minute_pattern.hour_has_leading_zero);
}

TEST(RegionalTimeFormat, PatternsOfLocales) {
    struct Case {
        const char* tag;
        HourCycle cycle;
        TimeGranularity granularity;
        std::vector<Seg> order;
        // Literals surround the segments, so there is one more of them than there are segments:
        // the text before the first, between each pair, and after the last. Four segments need
        // five entries, blank ones included.
        Lit literals;
        // True where the 12-hour clock counts 0 to 11, as in the Japanese rows.
        bool zero_based;
        std::string am, pm;
    };
    // The English rows expect U+202F, a narrow no-break space, before the meridiem; it looks like
    // a plain space but doesn't compare equal to one. At hour granularity the minute goes together
    // with its colon.
    const Case cases[] = {
        {"en-US", HourCycle::H12, TimeGranularity::Second, {Seg::Hour, Seg::Minute, Seg::Second, Seg::Meridiem},
         {"", ":", ":", "\u202f", ""}, false, "AM", "PM"},
        {"ja-JP", HourCycle::H12, TimeGranularity::Minute, {Seg::Meridiem, Seg::Hour, Seg::Minute},
         {"", "", ":", ""}, true, "午前", "午後"},
        {"ko-KR", HourCycle::H24, TimeGranularity::Second, {Seg::Hour, Seg::Minute, Seg::Second}, {"", ":", ":", ""},
         false, "AM", "PM"},
        {"en-US", HourCycle::H12, TimeGranularity::Hour, {Seg::Hour, Seg::Meridiem}, {"", "\u202f", ""}, false, "AM", "PM"},
        {"ja-JP", HourCycle::H12, TimeGranularity::Hour, {Seg::Meridiem, Seg::Hour}, {"", "", ""}, true, "午前", "午後"},
    };
    for (const Case& c : cases) {
        const auto f = RegionalTimeFormat::for_locale_with_cycle(c.tag, c.cycle);
        // The format is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(f) << c.tag;
        const orvane::RegionalTimePattern p = f->pattern(c.granularity);
        EXPECT_EQ(p.order, c.order) << c.tag;
        EXPECT_EQ(p.literals, c.literals) << c.tag;
        EXPECT_EQ(p.hour_zero_based, c.zero_based) << c.tag;
        EXPECT_EQ(p.am, c.am) << c.tag;
        EXPECT_EQ(p.pm, c.pm) << c.tag;
    }
    const auto ko = RegionalTimeFormat::for_locale_with_cycle("ko-KR", HourCycle::H24)->pattern(TimeGranularity::Second);
    EXPECT_TRUE(ko.hour_has_leading_zero && ko.minute_has_leading_zero && ko.second_has_leading_zero);
    const auto ar = RegionalTimeFormat::for_locale_with_cycle("ar-EG", HourCycle::H12);
    ASSERT_TRUE(ar);
    EXPECT_EQ(ar->am, "ص");
    EXPECT_EQ(ar->pm, "م");
}

// The day period is whatever stands outside the digits on the meridiem's side of the pattern, and
// it is accepted only with the pattern's literal between the two. "1:05 PM" loses its space and
// yields "PM".
TEST(RegionalTimeFormat, DayPeriodIsReadAtEitherEnd) {
    const auto fallback = orvane::RegionalTimePattern::fallback(TimeGranularity::Minute, true);
    EXPECT_EQ(fallback.day_period_from_formatted("1:05 PM"), "PM");
    EXPECT_EQ(fallback.day_period_from_formatted("1:05PM"), std::nullopt);  // the space is the literal
    EXPECT_EQ(fallback.day_period_from_formatted("no digits"), std::nullopt);
    // With the meridiem first, the text before the digits is read instead, and its case is kept as
    // found.
    orvane::RegionalTimePattern first;
    first.order = {Seg::Meridiem, Seg::Hour, Seg::Minute};
    first.literals = {"", " ", ":", ""};
    EXPECT_EQ(first.day_period_from_formatted("pm 1:05"), "pm");
    EXPECT_EQ(first.day_period_from_formatted("午後١:05"), std::nullopt);  // no separating space
    // A 24-hour pattern has no meridiem segment, so there is nothing to read.
    EXPECT_EQ(orvane::RegionalTimePattern::fallback(TimeGranularity::Minute, false).day_period_from_formatted("13:05"),
              std::nullopt);
}

// The fallback separates the meridiem with a plain space, unlike the U+202F of the en-US data, and
// pads the hour only on the 24-hour clock.
TEST(RegionalTimeFormat, FallbackPattern) {
    const auto twelve = orvane::RegionalTimePattern::fallback(TimeGranularity::Second, true);
    EXPECT_EQ(twelve.literals, (Lit{"", ":", ":", " ", ""}));
    EXPECT_FALSE(twelve.hour_has_leading_zero);
    EXPECT_TRUE(orvane::RegionalTimePattern::fallback(TimeGranularity::Minute, false).hour_has_leading_zero);
}

// This binary runs in en_US.UTF-8 (see locale_child.hpp).
TEST(SystemTimeFormat, RunningLocale) {
    EXPECT_EQ(HourCycle::system_default(), HourCycle::H12);
    const auto p = orvane::regional_time_pattern(TimeGranularity::Minute, HourCycle::H12);
    EXPECT_EQ(orvane::time_segment_text(Seg::Hour, Time(9, 5), false, p, true, false), "9");
    EXPECT_EQ(orvane::time_segment_text(Seg::Meridiem, Time(21, 5), false, p, true, false), "PM");
}

// Expects a German environment, which OtherLocalesInTheirOwnProcess sets up when it runs this test
// by name. Renaming the test means changing the filter there too.
TEST(TimeLocaleChild, German) {
    LOCALE_CHILD_ONLY();
    EXPECT_EQ(HourCycle::system_default(), HourCycle::H24);
    const auto p = orvane::regional_time_pattern(TimeGranularity::Minute, HourCycle::H24);
    EXPECT_EQ(orvane::time_segment_text(Seg::Hour, Time(9, 5), false, p, false, false), "09");
}

// Without a usable locale the clock defaults to 24 hours, yet a 12-hour pattern can still be
// requested and comes from the fallback.
TEST(TimeLocaleChild, NoLocaleAtAll) {
    LOCALE_CHILD_ONLY();
    EXPECT_EQ(HourCycle::system_default(), HourCycle::H24);
    const auto p24 = orvane::regional_time_pattern(TimeGranularity::Minute, HourCycle::H24);
    EXPECT_EQ(orvane::time_segment_text(Seg::Hour, Time(9, 5), false, p24, false, false), "09");
    const auto p12 = orvane::regional_time_pattern(TimeGranularity::Minute, HourCycle::H12);
    EXPECT_EQ(p12.literals, (Lit{"", ":", " ", ""}));  // "9:05 AM" with a plain space
    EXPECT_EQ(p12.am, "AM");
}

TEST(SystemTimeFormat, OtherLocalesInTheirOwnProcess) {
    const std::pair<const char*, locale_child::Env> cases[] = {
        {"TimeLocaleChild.German", {{"LC_ALL", "de_DE.UTF-8"}}},
        {"TimeLocaleChild.NoLocaleAtAll",
         {{"LC_ALL", "C"}, {"LC_TIME", std::nullopt}, {"LANG", std::nullopt}, {"LANGUAGE", std::nullopt}}},
    };
    for (const auto& [filter, env] : cases) {
        const locale_child::Result r = locale_child::run(filter, env);
        EXPECT_EQ(r.exit_code, 0) << r.output;
        // A zero exit code isn't enough: GoogleTest can also exit with 0 when the filter matches
        // nothing or the test is skipped. The OK line shows that a test really ran and passed.
        EXPECT_NE(r.output.find("[       OK ]"), std::string::npos) << r.output;
    }
}

}  // namespace
