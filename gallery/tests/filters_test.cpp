/*
 * Checks the section and specimen filters and the verdict they give on a request. A filter is
 * built from text or from an environment lookup, and its want calls both answer and leave marks
 * while sections and specimens are built. hand_request_to_frame ties a pending RequestOutcome to
 * the filters, and check_rendered_request later settles it from those marks. Order matters: marks
 * left before the hand-over, or after the next begin_frame, must not count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/filters.hpp"
#include "fake_env.hpp"

namespace {

using namespace gallery::control;

TEST(SectionFilter, SplitsTrimsAndLowerCases) {
    struct Case {
        const char* text;
        std::vector<std::string> fragments;
    };
    const Case cases[] = {
        {"", {}},
        {" , ,, \t", {}},
        {" Sizes , DISABLED", {"sizes", "disabled"}},
        {"\xC3\x89tats", {"\xC3\xA9tats"}},            // full Unicode lower-casing
        {"\xE2\x80\x83" "Date\xE2\x80\x83", {"date"}},  // Unicode white space trimmed
        {"a,,b,", {"a", "b"}},
    };
    for (const Case& c : cases) {
        const SectionFilter filter(c.text);
        EXPECT_EQ(filter.fragments(), c.fragments) << c.text;
        // One mark per fragment, so a text of commas and blanks gives no marks at all.
        EXPECT_EQ(filter.matched()->size(), c.fragments.size());
    }
}

TEST(SectionFilter, WantMarksEveryContainedFragmentMatchesMarksNothing) {
    SectionFilter filter("date, rate, zzz");
    EXPECT_TRUE(filter.matches("Update Rate"));
    EXPECT_EQ(*filter.matched(), (std::vector<bool>{false, false, false}));

    EXPECT_FALSE(filter.want("Sizes"));
    EXPECT_TRUE(filter.want("Update Rate"));  // contains both "date" and "rate"
    // A want that stopped at its first hit would leave the mark for "rate" false.
    EXPECT_EQ(*filter.matched(), (std::vector<bool>{true, true, false}));

    SectionFilter none("");
    EXPECT_TRUE(none.want("Anything"));
    EXPECT_TRUE(none.matches("Anything"));
}

TEST(Filters, FromEnvironment) {
    using gallery_test::env;
    EXPECT_TRUE(section_filter_from_env(env({})).empty());
    EXPECT_EQ(section_filter_from_env(env({{"ORVANE_SECTION", "Sizes,States"}})).fragments(),
              (std::vector<std::string>{"sizes", "states"}));
    // The byte 0xFF cannot occur in UTF-8, and the whole value is dropped for it: not even a
    // "sizes" fragment is left.
    EXPECT_TRUE(section_filter_from_env(env({{"ORVANE_SECTION", "Sizes\xFF"}})).empty());

    EXPECT_FALSE(specimen_filter_from_env(env({})).requested().has_value());
    EXPECT_FALSE(specimen_filter_from_env(env({{"ORVANE_SPECIMEN", ""}})).requested().has_value());
    // Unlike section fragments, the id keeps its spaces, because ids are compared exactly.
    EXPECT_EQ(specimen_filter_from_env(env({{"ORVANE_SPECIMEN", " btn "}})).requested(), " btn ");
}

TEST(SpecimenFilter, ExactIdsAndFoundMark) {
    SpecimenFilter none(std::nullopt);
    EXPECT_TRUE(none.want("anything"));
    EXPECT_FALSE(none.found());
    EXPECT_FALSE(SpecimenFilter(std::string()).requested().has_value());  // empty means none

    SpecimenFilter filter(std::string("btn-v-Primary"));
    EXPECT_FALSE(filter.want("btn-v-primary"));
    EXPECT_FALSE(filter.want("btn-v-Primary "));
    EXPECT_FALSE(filter.found());
    EXPECT_TRUE(filter.want("btn-v-Primary"));
    EXPECT_TRUE(filter.found());
    filter.begin_frame();
    EXPECT_FALSE(filter.found());
}

// A request's frame: hand the request over, build some sections, check.
struct Frame {
    std::vector<std::string> sections;
    std::vector<std::string> specimens;
};

// Plays one frame through and returns how its request ended. The filters belong to the caller and
// must outlive the check, which depends on the marks the want calls leave in them; specimen may be
// null.
OutcomeState run(SectionFilter& sections, SpecimenFilter* specimen, const Frame& frame) {
    auto outcome = std::make_shared<RequestOutcome>();
    const FrameCheck check = hand_request_to_frame(outcome, sections, specimen);
    for (const auto& title : frame.sections) sections.want(title);
    if (specimen != nullptr) {
        for (const auto& id : frame.specimens) specimen->want(id);
    }
    // Building alone settles nothing: the outcome stays pending until the check runs.
    EXPECT_EQ(outcome->state, OutcomeState::Pending);
    check_rendered_request(check);
    return outcome->state;
}

TEST(FrameCheck, SatisfiedOnlyWhenEveryFragmentAndTheSpecimenWereBuilt) {
    struct Case {
        const char* section;
        std::optional<std::string> specimen;
        Frame frame;
        OutcomeState expected;
    };
    // Both filters have to be met: in the last row the section is built but specimen "a" is not,
    // so the request is unsatisfied. With neither requested, even an empty frame satisfies.
    const Case cases[] = {
        {"", std::nullopt, {}, OutcomeState::Satisfied},
        {" , ", std::nullopt, {{"Sizes"}, {}}, OutcomeState::Satisfied},
        {"sizes, disabled", std::nullopt, {{"Sizes", "Disabled"}, {}}, OutcomeState::Satisfied},
        {"sizes, disabled", std::nullopt, {{"Sizes"}, {}}, OutcomeState::Unsatisfied},
        {"nope", std::nullopt, {{"Sizes"}, {}}, OutcomeState::Unsatisfied},
        {"", std::string("a"), {{}, {"b", "a"}}, OutcomeState::Satisfied},
        {"", std::string("a"), {{}, {"b"}}, OutcomeState::Unsatisfied},
        {"sizes", std::string("a"), {{"Sizes"}, {}}, OutcomeState::Unsatisfied},
    };
    for (const Case& c : cases) {
        SectionFilter sections(c.section);
        SpecimenFilter specimen(c.specimen);
        EXPECT_EQ(run(sections, &specimen, c.frame), c.expected) << c.section;
    }
    SectionFilter sections("");
    EXPECT_EQ(run(sections, nullptr, {}), OutcomeState::Satisfied);
}

TEST(FrameCheck, MarksCountOnlyForTheFrameBeingBuilt) {
    SectionFilter sections("sizes");
    SpecimenFilter specimen(std::string("a"));
    sections.want("Sizes");  // an earlier frame met both
    specimen.want("a");

    auto outcome = std::make_shared<RequestOutcome>();
    const FrameCheck check = hand_request_to_frame(outcome, sections, &specimen);
    // The checked frame builds nothing; the next frame starts (and meets both) before the check runs.
    sections.begin_frame();
    specimen.begin_frame();
    sections.want("Sizes");
    specimen.want("a");
    check_rendered_request(check);
    // Neither the marks from before the hand-over nor those of the following frame are credited to
    // this request, though both of those frames met it in full.
    EXPECT_EQ(outcome->state, OutcomeState::Unsatisfied);
}

}  // namespace
