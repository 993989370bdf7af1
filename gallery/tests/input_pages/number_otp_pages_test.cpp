// The Number Field and Input OTP pages in the headless gallery: every section answers a section
// filter, every specimen key answers a preview, the echoes follow their fields, a reset brings the
// seeds back.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "orvane/components/input_otp.hpp"
#include "orvane/components/number_field.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// Specimen key -> the demo key of a field it holds ("@price" and "@number" for the Gallery's fields).
const std::vector<std::pair<std::string, std::string>> NUMBER_SPECIMENS = {
    {"nf-main", "nf-usage"},           {"nf-variant-Primary", "nf-primary"}, {"nf-variant-Secondary", "nf-secondary"},
    {"nf-in-surface", "nf-surface"},   {"nf-description", "nf-desc"},        {"nf-required", "nf-req"},
    {"nf-disabled", "nf-dis"},         {"nf-full-width", "nf-full"},         {"nf-validation", "nf-invalid"},
    {"nf-controlled", "nf-ctl"},       {"nf-step-values", "nf-step-tenth"},  {"nf-format-options", "@price"},
    {"nf-form-example", "nf-form"},    {"nf-with-validation", "nf-validate"}, {"nf-custom-icons", "nf-icons"},
    {"nf-with-chevrons", "nf-chev"},   {"nf-box-customisation", "nf-custom-box"},
    {"nf-hover-colour", "nf-hover-colour"}, {"nf-without-steppers", "@number"},
};

// There are no "@" entries in this table, so `otp` resolves each demo key through the Gallery's
// demo state. Where a specimen key and its demo key differ, as in "otp-four-digits" and
// "otp-four", the first goes to the filter and the second to the lookup.
const std::vector<std::pair<std::string, std::string>> OTP_SPECIMENS = {
    {"otp-main", "otp-usage"},
    {"otp-variant-Primary", "otp-primary"},
    {"otp-variant-Secondary", "otp-secondary"},
    {"otp-in-surface", "otp-surface"},
    {"otp-disabled", "otp-disabled"},
    {"otp-four-digits", "otp-four"},
    {"otp-controlled", "otp-controlled"},
    {"otp-on-complete", "otp-complete"},
    {"otp-form-example", "otp-form"},
    {"otp-pattern", "otp-pat-alnum"},
    {"otp-validation", "otp-invalid"},
    {"otp-filled-active", "otp-filled-active"},
    {"otp-custom-slots", "otp-custom-slots"},
};

// The numbers passed to `demo_number` do not disturb a field that exists. "nf-ctl" shows 5, is
// looked up here with 0, and one increment then gives 6, not 1. The handle starts as the Gallery's
// own number field and is replaced inside the callback.
ui::Handle<orvane::NumberState> number(HeadlessGallery& g, const std::string& key) {
    if (key == "@price") return g.gallery().price;
    if (key == "@number") return g.gallery().number;
    ui::Handle<orvane::NumberState> found = g.gallery().number;
    g.change([&](gallery::Gallery& gal) { found = gal.demo_number(key, 0, 0, 1, 1, g.app()); });
    return found;
}

// As with the number fields, the argument 1 does not change an existing field: after several
// lookups through this helper, "otp-form" still takes the six characters 123456.
ui::Handle<orvane::OtpState> otp(HeadlessGallery& g, const std::string& key) {
    ui::Handle<orvane::OtpState> found;
    g.change([&](gallery::Gallery& gal) { found = gal.demo_otp(key, 1, g.app()); });
    return found;
}

// The group's id is nested under "number" and the entity id. The step buttons are nested under
// "num" instead, so the two prefixes must not be swapped.
ui::ElementId number_group(const ui::Handle<orvane::NumberState>& s) {
    return orvane::element_id::scoped(ui::ElementId("number", s.entity_id()), "group");
}
// The text box is an entity of its own inside the number state. Its element id therefore comes
// from the inner input's entity id, not from that of the number field.
ui::ElementId number_input(HeadlessGallery& g, const ui::Handle<orvane::NumberState>& s) {
    return {"input", s.read(g.app()).input.entity_id()};
}
ui::ElementId otp_row(const ui::Handle<orvane::OtpState>& s) { return {"otp", s.entity_id()}; }

TEST(NumberAndOtpPages, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(
        Page::NumberField, {"Usage", "Variants", "In Surface", "With Description", "Required Field", "Disabled State",
                            "Full Width", "Validation", "Controlled", "Step Values", "Format Options", "Form Example",
                            "With Validation", "Custom Icons", "With Chevrons", "Box Customisation", "Hover Colour",
                            "Without steppers"});
    gallery_test::expect_sections_answer_filters(
        Page::InputOtp, {"Usage", "Variants", "In Surface", "Disabled State", "Four Digits", "Controlled",
                         "On Complete", "Form Example", "With Pattern", "With Validation", "Filled & Active",
                         "Custom Slots"});
}

// The inner block ends the Number Field gallery before the Input OTP gallery is built, so the two
// never exist together.
TEST(NumberAndOtpPages, EverySpecimenKeyAnswersAPreview) {
    {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::NumberField);
        for (const auto& [key, demo] : NUMBER_SPECIMENS) {
            g.filter("", key, true);
            EXPECT_TRUE(g.t.bounds_of(number_group(number(g, demo))).has_value()) << key;
        }
        g.filter("", "nf-variant-Secondary", true);
        // Previewing the secondary variant must leave the primary one undrawn, although its state
        // can still be looked up.
        EXPECT_FALSE(g.t.bounds_of(number_group(number(g, "nf-primary"))).has_value());
    }
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputOtp);
    for (const auto& [key, demo] : OTP_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(g.t.bounds_of(otp_row(otp(g, demo))).has_value()) << key;
    }
}

TEST(NumberFieldPage, TheEchoFollowsAStepAndTypingAndAResetRestoresTheSeeds) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::NumberField);
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("Value: 5"));
    const auto ctl = number(g, "nf-ctl");
    g.t.click(orvane::element_id::scoped(ui::ElementId("num", ctl.entity_id()), "increment"));
    // The release is sent to the window's corner, away from the button, and the draw after it
    // renders the frame in which the echo is read.
    g.t.mouse_up({0, 0});
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Value: 6"));
    g.t.click(number_input(g, ctl));
    g.t.press("ctrl-a");
    g.t.type_text("7.5");
    g.t.draw();
    // The echo follows the typing with no Enter or blur in between. 7.5 also shows that typed text
    // is not rounded to the step of 1 that the increment button has just used.
    EXPECT_TRUE(g.t.shows_text("Value: 7.5"));
    (void)g.apply("seq=1\nreset=1\n");
    // The reset message names no section, so the filter is set again before the echo is looked
    // for.
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("Value: 5"));
}

TEST(NumberFieldPage, TheFormatAndTheFieldsBoundsApply) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::NumberField);
    g.filter("format options");
    // Two reads are nested here: the number state gives its inner input, and that input holds the
    // formatted text, with the currency sign and the thousands separator.
    EXPECT_EQ(number(g, "@price").read(g.app()).input.read(g.app()).value(), "$1,200.00");
    g.filter("validation");
    const auto invalid = number(g, "nf-invalid");
    // The message is published on the group's access node, not on that of the text box inside it.
    EXPECT_EQ(g.t.access_node(number_group(invalid))->props.description, ui::SharedString("Order at least one"));
    g.t.click(orvane::element_id::scoped(ui::ElementId("num", invalid.entity_id()), "decrement"));
    g.t.mouse_up({0, 0});
    // The field starts out below its minimum, so a decrement brings it up to 1 instead of taking
    // it further down.
    EXPECT_EQ(invalid.read(g.app()).value(), 1);  // to the field's minimum
}

// The Form Example says what it took: a typed quantity, by Buy and by Enter in the field.
TEST(NumberFieldPage, TheFormExampleSaysWhatItTook) {
    using Toast = std::pair<std::string, std::string>;
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::NumberField);
    g.filter("", std::string("nf-form-example"), true);
    const auto seats = number(g, "nf-form");
    g.t.click(number_input(g, seats));
    g.t.press("ctrl-a");
    g.t.type_text("3");
    g.t.click(ui::ElementId("nf-form-submit"));
    // The two submissions use different quantities, 3 and then 4, so the second check cannot be
    // met by the toast left from the first.
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "seats=3"));
    g.t.click(number_input(g, seats));
    g.t.press("ctrl-a");
    g.t.type_text("4");
    g.t.press("enter");
    EXPECT_EQ(g.newest_toast(), Toast("Form submitted successfully!", "seats=4"));
}

// The Validation field asks for a quantity exactly while the text it shows is below one.
TEST(NumberFieldPage, TheValidationMessageFollowsTheShownQuantity) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::NumberField);
    g.filter("validation");
    const auto invalid = number(g, "nf-invalid");
    // Drawing first makes the description reflect the latest typing. A node without a description
    // reads as the empty string, so "" stands for no message.
    const auto message = [&] {
        g.t.draw();
        const auto& d = g.t.access_node(number_group(invalid))->props.description;
        return d ? std::string(d->view()) : std::string();
    };
    EXPECT_EQ(message(), "Order at least one");
    g.t.click(number_input(g, invalid));
    g.t.press("ctrl-a");
    g.t.type_text("5");
    // No commit is needed for the message to change: 5 clears it as soon as it is typed, and 0,
    // being below one, brings it back.
    EXPECT_EQ(message(), "");
    g.t.press("ctrl-a");
    g.t.type_text("0");
    EXPECT_EQ(message(), "Order at least one");
}

TEST(InputOtpPage, TheControlledEchoFollowsTypingAndCompletionIsKept) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputOtp);
    g.filter("controlled");
    EXPECT_TRUE(g.t.shows_text("Nothing typed yet"));
    g.t.click(otp_row(otp(g, "otp-controlled")));
    g.t.type_text("4");
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Value: 4"));
    g.t.press("backspace");
    g.t.draw();
    // Backspace empties the one filled cell, and the echo returns to its opening line instead of
    // showing "Value: " with nothing after it.
    EXPECT_TRUE(g.t.shows_text("Nothing typed yet"));
    g.filter("on complete");
    g.t.click(otp_row(otp(g, "otp-complete")));
    // Nothing is pressed after the sixth character; filling the last cell is what completes the
    // code.
    g.t.type_text("123456");
    g.t.draw();
    EXPECT_TRUE(g.t.shows_text("Completed with 123456"));
}

// The Form Example's Verify submits its form: a code with an empty cell is refused, says why on the
// field and takes the focus back until every cell is filled; the whole code goes, and a toast says so.
TEST(InputOtpPage, TheFormExamplesVerifyTakesOnlyAWholeCodeAndSaysWhatItTook) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::InputOtp);
    g.filter("", std::string("otp-form-example"), true);
    // One refused attempt: the focus is checked right after the click, and the clock is then
    // advanced so that the error row can appear. An empty toast title means that no toast has been
    // shown.
    const auto refused = [&] {
        g.t.click(ui::ElementId("otp-form-submit"));
        EXPECT_TRUE(otp(g, "otp-form").read(g.app()).focus_handle().is_focused(g.t.window()));
        g.t.advance(500);
        EXPECT_TRUE(g.t.shows_text("Fill in this field."));
        EXPECT_EQ(g.newest_toast().first, "");
    };
    refused();
    // The refusal has left the focus in the code field, so typing needs no click. Four characters
    // leave two cells empty, which is why the message stays and a second attempt is refused too.
    g.t.type_text("1234");
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    refused();
    // These two characters complete the 1234 typed before the second refusal, so the submitted
    // 123456 also shows that a refusal keeps what was entered.
    g.t.type_text("56");
    g.t.advance(1000);  // a closing error row holds its message until it has closed
    EXPECT_FALSE(g.t.shows_text("Fill in this field."));
    g.t.click(ui::ElementId("otp-form-submit"));
    EXPECT_EQ(g.newest_toast(), (std::pair<std::string, std::string>("Form submitted successfully!", "code=123456")));
}

}  // namespace
