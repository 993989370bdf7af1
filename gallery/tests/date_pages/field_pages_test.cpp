// The Date Field and Time Field pages in the headless gallery, locale pinned to en_US: every section
// answers its title, every specimen id a preview, and the specimens edit and show their keyed states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/time_field.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"

namespace {

// The fields' locale defaults are computed once per process: pin them before anything reads them.
const bool field_locale_pinned = [] {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    return true;
}();

using gallery::Page;
using orvane::Date;
using orvane::Time;

const std::vector<std::string> DATE_TITLES = {
    "Usage",       "With Icons",  "Variants",        "In Surface",        "With Description",     "Required Field",
    "Disabled State", "Full Width", "Validation",    "Granularity",       "Controlled",           "Form Example",
    "With Validation", "Box Customisation", "Forced Leading Zeros", "Styling Overrides"};
// The specimen ids; every one but "df-box" is also its field's key.
const std::vector<std::string> DATE_IDS = {
    "df-usage", "df-icon", "df-primary", "df-secondary", "df-surface", "df-desc", "df-req", "df-dis", "df-full",
    "df-invalid", "df-gran-day", "df-gran-hour", "df-gran-minute", "df-gran-second", "df-gran-12h", "df-ctl",
    "df-form", "df-validate", "df-box", "df-leading-locale", "df-leading-forced", "df-styling"};

const std::vector<std::string> TIME_TITLES = {
    "Usage",      "With Icons", "On Surface", "With Description", "Required Field", "Disabled State",
    "Full Width", "Validation", "Controlled", "Form Example",     "With Validation", "24-hour",
    "12-hour with seconds", "Forced Leading Zeros", "Box Customisation", "Styling Overrides"};
const std::vector<std::string> TIME_IDS = {
    "tmf-usage", "tmf-icon", "tmf-surface", "tmf-desc", "tmf-req", "tmf-dis", "tmf-full", "tmf-invalid", "tmf-ctl",
    "tmf-form", "tmf-validate", "tmf-24-hour", "tmf-12-hour-seconds", "tmf-leading-locale", "tmf-leading-forced",
    "tmf-custom-box", "tmf-styling"};

class FieldPage : public gallery_test::HeadlessGallery {
public:
    explicit FieldPage(Page page) : HeadlessGallery(gallery_test::env({}), orvane::Theme::light(), page) {
        apply(std::string("seq=0\npage=") + std::string(page.title()) + "\nreset=1\n");
    }
    [[nodiscard]] std::string date_key_of(const std::string& id) { return id == "df-box" ? "df-custom-box" : id; }
    // The box of the date field bound to a key, and of the time field bound to one.
    [[nodiscard]] ui::ElementId date_box(const std::string& key) {
        return ui::ElementId("datefield", gallery().demo_inputs.at(key).entity_id());
    }
    [[nodiscard]] ui::ElementId time_box(const std::string& key) {
        return ui::ElementId("timefield", gallery().demo_times.at(key).entity_id());
    }
    [[nodiscard]] ui::ElementId date_seg(const std::string& key, std::size_t i) {
        return orvane::element_id::indexed(ui::ElementId("date", gallery().demo_inputs.at(key).entity_id()), "seg", i);
    }
    [[nodiscard]] std::vector<std::string> date_segments(const std::string& key) {
        std::vector<std::string> out;
        for (std::size_t i = 0; const ui::AccessNode* n = t.access_node(date_seg(key, i)); ++i) out.emplace_back(n->props.value->view());
        return out;
    }
    [[nodiscard]] std::vector<std::string> time_segments(const std::string& key) {
        std::vector<std::string> out;
        const ui::ElementId base = time_box(key);
        for (std::size_t i = 0; const ui::AccessNode* n = t.access_node(orvane::element_id::indexed(base, "seg", i)); ++i)
            out.emplace_back(n->props.value->view());
        return out;
    }
    [[nodiscard]] bool shows_element(const ui::ElementId& id) { return t.bounds_of(id).has_value(); }
};

using Texts = std::vector<std::string>;

TEST(FieldPages, EverySectionAnswersItsTitle) {
    gallery_test::expect_sections_answer_filters(Page::DateField, DATE_TITLES);
    gallery_test::expect_sections_answer_filters(Page::TimeField, TIME_TITLES);
}

TEST(FieldPages, EverySpecimenIdPreviewsItsOwnField) {
    FieldPage d(Page::DateField);
    for (const std::string& id : DATE_IDS) {
        d.filter("", id, true);
        EXPECT_TRUE(d.shows_element(d.date_box(d.date_key_of(id)))) << id;
        EXPECT_FALSE(d.shows(gallery::pages::section_code_id("Date Field", "Usage"))) << id;
    }
    d.filter("", std::string("df-custom-box"), true);  // the key, not the specimen id
    EXPECT_FALSE(d.shows_element(d.date_box("df-custom-box")));
    FieldPage tm(Page::TimeField);
    for (const std::string& id : TIME_IDS) {
        tm.filter("", id, true);
        EXPECT_TRUE(tm.shows_element(tm.time_box(id))) << id;
    }
}

TEST(FieldPages, OneBuildAsksForEveryKeyedState) {
    FieldPage d(Page::DateField);
    d.filter("usage");
    EXPECT_EQ(d.gallery().demo_inputs.size(), 22u);  // the 21 listed keys and "df-styling"
    FieldPage tm(Page::TimeField);
    tm.filter("usage");
    for (const std::string& id : TIME_IDS) EXPECT_TRUE(tm.gallery().demo_times.contains(id)) << id;
}

TEST(DateFieldPage, FirstFrames) {
    FieldPage g(Page::DateField);
    g.filter("", std::string("df-dis"), true);
    EXPECT_EQ(g.date_segments("df-dis"), (Texts{"12", "25", "2025"}));
    g.filter("", std::string("df-invalid"), true);
    EXPECT_TRUE(g.t.shows_text("Pick a date"));
    g.filter("granularity", std::nullopt, true);
    EXPECT_EQ(g.date_segments("df-gran-day"), (Texts{"2", "3", "2025"}));  // seeded by its default
    EXPECT_EQ(g.date_segments("df-gran-hour"), (Texts{"2", "3", "2025", "8", "AM"}));
    EXPECT_EQ(g.date_segments("df-gran-second"), (Texts{"2", "3", "2025", "8", "45", "09", "AM"}));  // en-US: 12-hour
    EXPECT_EQ(g.date_segments("df-gran-12h"), (Texts{"2", "3", "2025", "8", "45", "PM"}));
    g.filter("forced leading", std::nullopt, true);
    EXPECT_EQ(g.date_segments("df-leading-locale"), (Texts{"2", "3", "2025", "8", "05", "07", "AM"}));
    EXPECT_EQ(g.date_segments("df-leading-forced"), (Texts{"02", "03", "2025", "08", "05", "07", "AM"}));
}

// Granularity: each field is as wide as its own format's widest value, so the row holds as many as fit
// side by side (in this locale's twelve-hour form the Second field's turn comes on a line of its own),
// and the twelve-hour field stands under them.
TEST(DateFieldPage, TheGranularitiesShareARowAtTheirOwnWidths) {
    FieldPage g(Page::DateField);
    g.filter("granularity");
    std::vector<ui::Bounds> boxes;
    for (const char* key : {"df-gran-day", "df-gran-hour", "df-gran-minute", "df-gran-second", "df-gran-12h"}) {
        const auto box = g.t.bounds_of(g.date_box(key));
        ASSERT_TRUE(box) << key;
        boxes.push_back(*box);
    }
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(boxes[i].top(), boxes[0].top()) << i;
        EXPECT_LT(boxes[i - 1].right(), boxes[i].left()) << i;
    }
    for (std::size_t i = 1; i < 4; ++i) EXPECT_GT(boxes[i].size.width, boxes[i - 1].size.width) << i;
    EXPECT_GT(boxes[4].top(), boxes[3].bottom());
}

TEST(DateFieldPage, TypingWritesTheControlledLine) {
    FieldPage g(Page::DateField);
    g.filter("", std::string("df-ctl"), true);
    EXPECT_TRUE(g.t.shows_text("No value"));
    g.t.click(g.date_seg("df-ctl", 0));
    for (const char* k : {"1", "2", "2", "5", "2", "0", "2", "5"}) g.t.press(k);
    g.t.draw();
    EXPECT_EQ(g.gallery().demo_inputs.at("df-ctl").read(g.app()).value(), "2025-12-25");
    EXPECT_EQ(g.gallery().date_iso, Date(2025, 12, 25));
    EXPECT_TRUE(g.t.shows_text("Value: 2025-12-25"));
    // Clearing every segment reports no date again.
    for (const char* k : {"backspace", "left", "backspace", "left", "backspace"}) g.t.press(k);
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("No value"));
}

TEST(DateFieldPage, TheFormSubmitsTheFieldsText) {
    FieldPage g(Page::DateField);
    g.filter("", std::string("df-form"), true);
    g.t.click(g.date_seg("df-form", 0));
    for (const char* k : {"0", "2", "0", "3", "2", "0", "2", "5"}) g.t.press(k);
    g.t.draw();
    EXPECT_EQ(g.gallery().demo_inputs.at("df-form").read(g.app()).value(), "2025-02-03");
}

// The Form Example says what it took in a toast; Enter in the field submits as Save does, and a date
// only partly typed is refused with the reason on the field.
TEST(DateFieldPage, TheFormExampleSaysWhatItTookAndEnterSubmits) {
    using Toast = std::pair<std::string, std::string>;
    FieldPage g(Page::DateField);
    g.filter("", std::string("df-form"), true);
    g.t.click(g.date_seg("df-form", 0));
    for (const char* k : {"0", "2"}) g.t.press(k);
    g.t.click(ui::ElementId("df-form-submit"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Enter a valid date."));
    EXPECT_EQ(g.newest_toast(), Toast());
    for (const char* k : {"0", "3", "2", "0", "2", "5"}) g.t.press(k);
    g.t.click(ui::ElementId("df-form-submit"));
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "start=2025-02-03"));
    g.t.click(g.date_seg("df-form", 1));
    for (const char* k : {"0", "4", "enter"}) g.t.press(k);
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "start=2025-02-04"));
}

// Each Form Example's Save submits as a form's button does: a required field left empty is refused,
// takes the focus back and says why.
TEST(FieldPages, TheFormExamplesSaveRefusesAnEmptyRequiredField) {
    {
        FieldPage g(Page::DateField);
        g.filter("", std::string("df-form"), true);
        g.t.click(ui::ElementId("df-form-submit"));
        g.t.advance(500);
        EXPECT_TRUE(g.t.shows_text("Fill in this field."));
        EXPECT_TRUE(g.gallery().demo_inputs.at("df-form").read(g.app()).focus_handle().is_focused(g.t.window()));
    }
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-form"), true);
    g.t.click(orvane::element_id::indexed(g.time_box("tmf-form"), "seg", 0));
    for (const char* k : {"backspace", "right", "backspace", "right", "backspace"}) g.t.press(k);
    g.t.click(ui::ElementId("tmf-form-submit"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    EXPECT_TRUE(g.gallery().demo_times.at("tmf-form").read(g.app()).focus_handle().is_focused(g.t.window()));
}

// The Time Field Form Example refuses a time with an empty hour, saying why, rather than saving the
// last complete time.
TEST(TimeFieldPage, TheFormExampleRefusesAnIncompleteTime) {
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-form"), true);
    g.t.click(orvane::element_id::indexed(g.time_box("tmf-form"), "seg", 0));
    g.t.press("backspace");
    g.t.draw();
    EXPECT_EQ(g.time_segments("tmf-form"), (Texts{"--", "30", "AM"}));
    g.t.click(ui::ElementId("tmf-form-submit"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Enter a valid time."));
    EXPECT_TRUE(g.gallery().demo_times.at("tmf-form").read(g.app()).focus_handle().is_focused(g.t.window()));
}

// A whole time goes through, and the Form Example says what it took, on the 24-hour clock.
TEST(TimeFieldPage, TheFormExampleSaysWhatItTook) {
    using Toast = std::pair<std::string, std::string>;
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-form"), true);
    g.t.click(ui::ElementId("tmf-form-submit"));
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "start_time=09:30"));
}

TEST(TimeFieldPage, FirstFrames) {
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-usage"), true);
    EXPECT_EQ(g.time_segments("tmf-usage"), (Texts{"9", "30", "AM"}));  // the system's 12-hour clock
    g.filter("forced leading", std::nullopt, true);
    EXPECT_EQ(g.time_segments("tmf-leading-locale"), (Texts{"9", "30", "00", "AM"}));
    EXPECT_EQ(g.time_segments("tmf-leading-forced"), (Texts{"09", "30", "00", "AM"}));
    // The Validation field holds 09:30, so it asks for no time.
    g.filter("", std::string("tmf-invalid"), true);
    EXPECT_FALSE(g.t.shows_text("Pick a time"));
}

// The Validation field asks for a time exactly while it holds none.
TEST(TimeFieldPage, TheValidationFieldAsksForATimeOnlyWhenItHoldsNone) {
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-invalid"), true);
    g.t.click(orvane::element_id::indexed(g.time_box("tmf-invalid"), "seg", 0));
    for (const char* k : {"backspace", "right", "backspace", "right", "backspace"}) g.t.press(k);
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Pick a time"));
    (void)g.gallery().demo_times.at("tmf-invalid").update(g.app(), [](orvane::TimeState& s, ui::Context<orvane::TimeState>& cx) {
        s.value = Time(10, 0);
        cx.notify();
    });
    g.t.advance(1000);  // a closing error row holds its message until it has closed
    EXPECT_FALSE(g.t.shows_text("Pick a time"));
}

TEST(TimeFieldPage, TheValidationFieldKeepsToOfficeHours) {
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-validate"), true);
    const ui::Handle<orvane::TimeState> state = g.gallery().demo_times.at("tmf-validate");
    // Minutes are not looked at: 16:59 passes and 17:00 does not; a cleared field passes.
    for (const auto& [time, refused] : std::vector<std::pair<std::optional<Time>, bool>>{
             {Time(8, 59), true}, {Time(17, 0), true}, {Time(9, 0), false}, {Time(16, 59), false}, {std::nullopt, false}}) {
        (void)state.update(g.app(), [&](orvane::TimeState& s, ui::Context<orvane::TimeState>& cx) {
            s.value = time;
            cx.notify();
        });
        g.t.draw();
        // What a blur after an edit or a submission does: the field shows what its rule said.
        (void)state.update(g.app(), [](orvane::TimeState& s, ui::Context<orvane::TimeState>& cx) {
            if (s.commit_validation()) cx.notify();
        });
        g.t.advance(1000);  // a closing error row holds its message until it has closed
        EXPECT_EQ(g.t.shows_text("Pick a time inside office hours"), refused) << (time ? time->hour : -1);
    }
}

TEST(TimeFieldPage, EditsStayInTheirOwnStateAcrossPages) {
    FieldPage g(Page::TimeField);
    g.filter("", std::string("tmf-24-hour"), true);
    g.t.click(orvane::element_id::indexed(g.time_box("tmf-24-hour"), "seg", 0));
    g.t.press("up");
    g.t.draw();
    EXPECT_EQ(g.time_segments("tmf-24-hour"), (Texts{"10", "30"}));
    g.change([](gallery::Gallery& s) { s.current_page = Page::DateField; });
    g.change([](gallery::Gallery& s) { s.current_page = Page::TimeField; });
    EXPECT_EQ(g.gallery().demo_times.at("tmf-24-hour").read(g.app()).value, Time(10, 30));
    EXPECT_EQ(g.gallery().demo_times.at("tmf-ctl").read(g.app()).value, Time(9, 30));
}

}  // namespace
