/*
 * Checks how locale settings of the environment become language tags, and how month names,
 * headings, weekday rows and the first day of the week follow from a tag or from the running
 * locale. Texts for an explicit tag are tested directly. Texts of the running locale depend on the
 * process, so the LocaleChild tests state what holds under other settings, and the last test
 * starts this binary again with those settings to run them. Tests that change environment
 * variables in place do so through a guard that restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "date_and_time/locale_child.hpp"
#include "orvane/components/calendar_names.hpp"
#include "orvane/components/calendar_system.hpp"
#include "orvane/components/date_constraints.hpp"

namespace {

using orvane::posix_locale_to_tag;
using orvane::system_locale_tags;
using namespace orvane::calendar;

// The encoding after the dot is dropped and the underscore becomes a hyphen. A modifier can add a
// script, which goes between language and region, or a region override, which becomes a Unicode
// extension. Names that denote no language give an empty optional.
TEST(PreferredLocales, PosixValuesBecomeTags) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"en_US.UTF-8", "en-US"},
        {"de_DE.UTF-8@euro", "de-DE"},  // an unknown modifier adds nothing
        {"sr_RS@latin", "sr-Latn-RS"},
        {"sr_RS.UTF-8@ijekavianlatin", "sr-Latn-RS"},
        {"uz_UZ@cyrillic", "uz-Cyrl-UZ"},
        {"en_GB@rg=USzzzz", "en-GB-u-rg-uszzzz"},
        {"en_GB@RG=USzzzz", "en-GB"},  // only a lower-case "rg=" overrides the region
        {"EN_us", "en-us"},            // later pieces keep their case
        {"  fr_FR.UTF-8  ", "fr-FR"},
        {"C", std::nullopt},
        {"c", std::nullopt},
        {"POSIX", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"", std::nullopt},
        {"x_US", std::nullopt},  // a one-letter language
        {"toolonglang_US", std::nullopt},
    };
    for (const auto& [value, tag] : cases) EXPECT_EQ(posix_locale_to_tag(value), tag) << value;
}

// Sets the four variables for one case and puts back what was there.
class LocaleEnv {
public:
    // An empty optional means the variable is to be unset, which differs from setting it to an
    // empty string.
    explicit LocaleEnv(std::map<std::string, std::optional<std::string>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // The old text is copied before set() runs, because the pointer from getenv may no
            // longer be valid once the variable changes.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            set(name, value);
        }
    }
    ~LocaleEnv() {
        for (const auto& [name, value] : saved_) set(name, value);
    }

private:
    static void set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            // The last argument lets setenv replace a value that is already there; with 0 the old
            // one would stay.
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    // Previous values by name; an empty optional marks a variable that was not set and must be
    // unset again.
    std::map<std::string, std::optional<std::string>> saved_;
};

// LC_ALL hides the others when it yields a tag; otherwise LC_TIME, LANG and LANGUAGE follow in
// that order. In "fr_FR:de::en_US" the empty entry is dropped, and en_US is too because LANG
// already supplied it.
TEST(PreferredLocales, TheTimeCategoryComesFirstAndLcAllAlone) {
    using Tags = std::vector<std::string>;
    struct Case {
        std::optional<std::string> lc_all, lc_time, lang, language;
        Tags expected;
    };
    const Case cases[] = {
        {std::nullopt, "en_US.UTF-8", std::nullopt, std::nullopt, {"en-US"}},
        {"de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8", std::nullopt, {"de-DE"}},
        {"C", std::nullopt, "de_DE.UTF-8", std::nullopt, {"de-DE"}},  // LC_ALL=C gives no tag
        {std::nullopt, "en_GB.UTF-8", "en_US.UTF-8", std::nullopt, {"en-GB", "en-US"}},
        {std::nullopt, std::nullopt, "en_US.UTF-8", "fr_FR:de::en_US", {"en-US", "fr-FR", "de"}},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}},
        {std::nullopt, "\xff\xfe", "de_DE", std::nullopt, {"de-DE"}},  // not UTF-8: skipped
    };
    for (const Case& c : cases) {
        // The guard needs a name: a temporary would be destroyed at the end of this statement,
        // before the tags are read. As a local of the loop body it restores the variables before
        // the next case.
        LocaleEnv env({{"LC_ALL", c.lc_all}, {"LC_TIME", c.lc_time}, {"LANG", c.lang}, {"LANGUAGE", c.language}});
        EXPECT_EQ(system_locale_tags(), c.expected) << c.lang.value_or("-") << " " << c.language.value_or("-");
    }
}

TEST(MonthNames, OfAnExplicitLocale) {
    EXPECT_EQ(month_names_for_locale("en-US")->front(), "January");
    EXPECT_EQ(month_names_for_locale("de-DE")->front(), "Januar");
    EXPECT_EQ(month_names_for_locale("fr-FR")->front(), "janvier");
    EXPECT_EQ(month_abbrs_for_locale("en-US")->front(), "Jan");
    // A Japanese abbreviation, not a byte slice of the full name: fewer characters than bytes.
    const std::string ja = month_abbrs_for_locale("ja-JP")->front();
    // This is two characters in four UTF-8 bytes, so cutting a name after three bytes would split
    // the second character.
    EXPECT_EQ(ja, "1\u6708");
    // A malformed tag gives an empty optional rather than a fallback to English.
    EXPECT_FALSE(month_names_for_locale("not a locale"));
    EXPECT_FALSE(month_heading_for_locale("not a locale", 2026, 1));
}

TEST(MonthNames, HeadingsAreWrittenInTheTagsCalendar) {
    EXPECT_EQ(month_heading_for_locale("en-US", 2026, 1), "January 2026");
    EXPECT_EQ(month_heading_for_locale("de-DE", 2026, 1), "Januar 2026");
    EXPECT_TRUE(month_heading_for_locale("ja-JP", 2026, 1)->starts_with("2026"));
    // Both days lie in one Indian month.
    EXPECT_EQ(date_heading_for_locale("en-US-u-ca-indian", orvane::Date(2025, 12, 22)),
              month_heading_for_locale("en-US-u-ca-indian", 2026, 1));
    // 5784 is a Hebrew leap year with two months of Adar, so the heading must say which one.
    EXPECT_EQ(date_heading_for_locale("en-US-u-ca-hebrew", orvane::Date(2024, 3, 11)), "Adar II 5784");
    const std::string hindi = *month_heading_for_locale("hi-IN-u-ca-indian", 2026, 1);
    EXPECT_NE(hindi.find("1947"), std::string::npos) << hindi;
    EXPECT_NE(hindi, *month_heading_for_locale("en-US", 2026, 1));
    // Neither date exists, and the heading is left empty instead of rolling over into a later
    // month.
    EXPECT_FALSE(date_heading_for_locale("en-US", orvane::Date(2026, 2, 30)));
    EXPECT_FALSE(date_heading_for_locale("en-US", orvane::Date(2026, 300, 1)));
}

// This binary runs in en_US.UTF-8 (see locale_child.hpp).
TEST(MonthNames, TheRunningLocalesTexts) {
    EXPECT_EQ(month_year_heading(2026, 1), "January 2026");
    // Months count from 1, and numbers outside 1 to 12 are clamped to the nearer end.
    EXPECT_EQ(month_name(0), "January");
    EXPECT_EQ(month_name(13), "December");
    EXPECT_EQ(month_abbr(9), "Sep");
    // The row starts with the weekday it is called on, so Sunday first puts Saturday last.
    EXPECT_EQ(orvane::Weekday(orvane::Weekday::Sun).header_row().front(), "Su");
    EXPECT_EQ(orvane::Weekday(orvane::Weekday::Sun).header_row().back(), "Sa");
    EXPECT_EQ(orvane::Weekday(orvane::Weekday::Mon).header_row().front(), "Mo");
    EXPECT_EQ(orvane::system_week_start(), orvane::Weekday::Sun);
    EXPECT_EQ(orvane::calendar_system::system().locale(), "en-US");
    EXPECT_TRUE(orvane::calendar_system::system().is_gregorian());
}

// These expectations need a process running in de_DE.UTF-8; AnotherLocaleInItsOwnProcess starts
// one.
TEST(LocaleChild, German) {
    LOCALE_CHILD_ONLY();
    EXPECT_EQ(orvane::system_week_start(), orvane::Weekday::Mon);
    // Default constraints take their first weekday from the system locale, so a calendar left
    // unconfigured follows it as well.
    EXPECT_EQ(orvane::DateConstraints().first_day_of_week, orvane::Weekday::Mon);
    EXPECT_EQ(orvane::Weekday(orvane::Weekday::Mon).header_row().front(), "Mo.");
    EXPECT_EQ(month_name(3), "M\u00e4rz");
    EXPECT_EQ(month_year_heading(2026, 1), "Januar 2026");
}

// Without any usable locale the texts, the week start and the calendar system all fall back to
// those of en-US.
TEST(LocaleChild, NoLocaleAtAll) {
    LOCALE_CHILD_ONLY();
    EXPECT_EQ(orvane::system_week_start(), orvane::Weekday::Sun);
    EXPECT_EQ(month_year_heading(2026, 1), "January 2026");
    EXPECT_EQ(month_abbr(9), "Sep");
    // Seven days counted from Monday put Sunday at index 6.
    EXPECT_EQ(orvane::Weekday(orvane::Weekday::Mon).header_row()[6], "Su");
    EXPECT_EQ(orvane::calendar_system::system().locale(), "en-US");
}

TEST(PreferredLocales, AnotherLocaleInItsOwnProcess) {
    struct Case {
        const char* filter;
        locale_child::Env env;
    };
    // The star also selects other tests whose names begin with German. In the second case LC_ALL=C
    // yields no tag by itself, so the remaining variables must be unset or a LANG from the
    // surrounding shell would supply one.
    const Case cases[] = {
        {"LocaleChild.German*", {{"LC_ALL", "de_DE.UTF-8"}}},
        {"LocaleChild.NoLocaleAtAll", {{"LC_ALL", "C"}, {"LC_TIME", std::nullopt}, {"LANG", std::nullopt},
                                       {"LANGUAGE", std::nullopt}}},
    };
    for (const Case& c : cases) {
        const locale_child::Result r = locale_child::run(c.filter, c.env);
        // A zero exit code is not enough: GoogleTest also returns it when the tests were skipped
        // or the filter matched none. The two checks on the output make sure that a test really
        // ran and passed.
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(r.output.find("SKIPPED"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("[       OK ]"), std::string::npos) << r.output;
    }
}

}  // namespace
