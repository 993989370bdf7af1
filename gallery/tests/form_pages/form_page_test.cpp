// The Form page in the headless gallery: the Usage form's rules, its two doors to one submission and
// its reset to the fields' starting texts, and the Server Errors form's routed messages: shown at
// once, cleared per field by an edit, hidden by a reset, re-armed only by a new record.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/components/validation.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "ui/accessibility.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

TEST(FormPageRules, EmailRuleTakesOneAtSignAnAsciiLocalPartAndALetterTopLevelLabel) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c : {
             Case{"jane@example.com", true},
             Case{"j.a_n%e+x-1@mail-1.example.co", true},  // every allowed local character; dots and hyphens in the host
             Case{"", false},
             Case{"jane@exa@mple.com", false},     // a second at sign
             Case{"@example.com", false},          // empty local part
             Case{"jane@examplecom", false},       // no dot after the at sign
             Case{"jane@.com", false},             // empty host
             Case{"jane@example.c", false},        // one-letter top-level label
             Case{"jane@example.c0m", false},      // a digit in the top-level label
             Case{"ja ne@example.com", false},     // a space
             Case{"jane!@example.com", false},     // "!"
             Case{"j\u00e9@example.com", false},   // an accented letter
             Case{"jane@ex_ample.com", false},     // "_" is not a host character
         }) {
        EXPECT_EQ(gallery::pages::email_address_rule(c.text).has_value(), !c.valid) << c.text;
    }
    EXPECT_EQ(gallery::pages::email_address_rule("x"), std::optional<ui::SharedString>("Please enter a valid email address"));
}

TEST(FormPageRules, PasswordRuleReportsTheFirstFailingCheck) {
    const char* length = "Password must be at least 8 characters";
    const char* upper = "Password must contain at least one uppercase letter";
    const char* digit = "Password must contain at least one number";
    struct Case {
        const char* text;
        const char* message;  // nullptr: passes
    };
    for (const Case& c : {
             Case{"", length},
             Case{"abcdefg", length},                     // seven, lacking everything else too
             Case{"abcdefgh", upper},
             Case{"\u00c9bcdefg1", upper},                // a non-ASCII capital does not count
             Case{"Abcdefgh", digit},
             Case{"Abcdefg1", nullptr},
             Case{"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9A1", nullptr},  // eight characters in fourteen bytes
         }) {
        const auto got = gallery::pages::password_strength_rule(c.text);
        EXPECT_EQ(got ? std::string(got->view()) : "(none)", c.message ? c.message : "(none)") << c.text;
    }
}

class FormPage : public ::testing::Test {
protected:
    FormPage() { g.t.resize({1280, 1800}); }

    ui::Handle<orvane::InputState> state(std::string_view key) {
        ui::Handle<orvane::InputState> found = g.gallery().input_name;
        g.change([&](gallery::Gallery& gal) { found = gal.demo_text(key, "", g.app()); });
        return found;
    }
    static ui::ElementId field(const ui::Handle<orvane::InputState>& s) { return {"input", s.entity_id()}; }
    // Whether the text is painted now: a field's message shows in place of its description.
    bool shows(std::string_view text) {
        g.t.draw();
        return g.t.shows_text(text);
    }
    // A message row closes over a short animation, holding its text until it has.
    void settle() { g.t.advance(1000); }
    bool focused(std::string_view key) { return state(key).read(g.app()).focus_handle().is_focused(g.t.window()); }
    // Newest first.
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const orvane::ToastData& t : orvane::toast_store(g.app()).read(g.app()).toasts()) out.emplace_back(t.title.view());
        return out;
    }
    // The newest toast's description.
    std::string toast_description() {
        const auto& all = orvane::toast_store(g.app()).read(g.app()).toasts();
        return all.empty() || !all.front().description ? std::string() : std::string(all.front().description->view());
    }
    void type_into(std::string_view key, std::string_view text) {
        g.t.click(field(state(key)));
        g.t.press("end");
        g.t.type_text(text);
    }
    std::string report() { return g.gallery().demo_text_value("form-srv-report"); }

    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Form};
};

constexpr std::string_view BAD_EMAIL = "Please enter a valid email address";
constexpr std::string_view SHORT_PASSWORD = "Password must be at least 8 characters";
constexpr std::string_view PASSWORD_HINT = "Must be at least 8 characters with 1 uppercase and 1 number";
constexpr std::string_view BLOCKED = "Validation failed \u2014 see the field messages";
constexpr std::string_view TAKEN_EMAIL = "Already registered";
constexpr std::string_view TAKEN_NAME = "That name is taken";
constexpr std::string_view EMAIL_HINT = "Edit this and only its server message clears.";

TEST_F(FormPage, SubmitShowsTheRulesMessagesAndFocusesTheFirstBlockingField) {
    g.filter("usage");
    EXPECT_FALSE(shows(BAD_EMAIL));
    EXPECT_TRUE(shows(PASSWORD_HINT));
    g.t.click(ui::ElementId("form-submit"));
    EXPECT_TRUE(shows(BAD_EMAIL));
    EXPECT_TRUE(shows(SHORT_PASSWORD));
    EXPECT_FALSE(shows(PASSWORD_HINT));
    EXPECT_TRUE(focused("form-email"));
    EXPECT_EQ(toasts(), std::vector<std::string>{std::string(BLOCKED)});

    // Reset hides the messages and clears the form: both fields started empty.
    type_into("form-email", "jane@");
    type_into("form-password", "short");
    g.t.click(ui::ElementId("form-reset"));
    settle();
    EXPECT_FALSE(shows(BAD_EMAIL));
    EXPECT_FALSE(shows(SHORT_PASSWORD));
    EXPECT_TRUE(shows(PASSWORD_HINT));
    EXPECT_EQ(state("form-email").read(g.app()).value(), "");
    EXPECT_EQ(state("form-password").read(g.app()).value(), "");

    // Valid values submit.
    type_into("form-email", "jane@example.com");
    g.t.click(field(state("form-password")));
    g.t.press("ctrl-a");
    g.t.type_text("Secret123");
    g.t.click(ui::ElementId("form-submit"));
    EXPECT_EQ(toasts().size(), 2u);
    settle();
    EXPECT_FALSE(shows(BAD_EMAIL));
    EXPECT_EQ(toasts().front(), "Form submitted successfully!");
    // It names what was submitted, the password as its field shows it.
    EXPECT_EQ(toast_description(), "email=jane@example.com, password=\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
}

TEST_F(FormPage, EnterInAFieldBlocksLikeSubmitAndMovesTheFocusOnRelease) {
    g.filter("usage");
    type_into("form-email", "jane@example.com");
    type_into("form-password", "weak");
    g.t.key_down("enter");
    EXPECT_TRUE(shows(SHORT_PASSWORD));
    EXPECT_EQ(toasts(), std::vector<std::string>{std::string(BLOCKED)});
    // The email passes: the password itself blocks, and keeps the focus through the release.
    g.t.key_up("enter");
    EXPECT_TRUE(focused("form-password"));

    // A blocking email moves the focus to itself, once the key is up.
    g.t.click(field(state("form-email")));
    g.t.press("ctrl-a");
    g.t.type_text("bad");
    g.t.click(field(state("form-password")));
    g.t.key_down("enter");
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_TRUE(focused("form-password"));
    g.t.key_up("enter");
    EXPECT_TRUE(focused("form-email"));
}

TEST_F(FormPage, ServerMessagesShowAtOnceClearPerFieldAndReArmOnlyWithANewRecord) {
    g.filter("server errors");
    EXPECT_TRUE(shows(TAKEN_EMAIL));
    EXPECT_TRUE(shows(TAKEN_NAME));
    EXPECT_FALSE(shows(EMAIL_HINT));
    EXPECT_TRUE(shows("Submit while a message is showing and onInvalid runs."));

    // An edit clears only its own field's message, and later frames re-arm nothing.
    type_into("form-srv-email", "x");
    settle();
    EXPECT_FALSE(shows(TAKEN_EMAIL));
    EXPECT_TRUE(shows(EMAIL_HINT));
    EXPECT_TRUE(shows(TAKEN_NAME));

    // A submission while a message shows is blocked and focuses that field.
    g.t.click(ui::ElementId("form-srv-submit"));
    EXPECT_EQ(report(), "onInvalid: a routed server error is still blocking");
    EXPECT_TRUE(shows("onInvalid: a routed server error is still blocking"));
    EXPECT_TRUE(focused("form-srv-name"));

    // Reset hides it and puts the edited email back as it started; the report stays.
    g.t.click(ui::ElementId("form-srv-reset"));
    settle();
    EXPECT_FALSE(shows(TAKEN_NAME));
    EXPECT_EQ(state("form-srv-email").read(g.app()).value(), "mia@example.com");
    EXPECT_EQ(report(), "onInvalid: a routed server error is still blocking");

    // With nothing showing, an emptied name still submits its name.
    g.t.click(field(state("form-srv-name")));
    g.t.press("ctrl-a");
    g.t.press("backspace");
    g.t.click(ui::ElementId("form-srv-submit"));
    EXPECT_EQ(report(), "email=mia@example.com, name=");

    // New response re-arms both, each time it is pressed.
    for (int i = 0; i < 2; ++i) {
        g.t.click(ui::ElementId("form-srv-rearm"));
        EXPECT_TRUE(shows(TAKEN_EMAIL));
        EXPECT_TRUE(shows(TAKEN_NAME));
        g.t.click(ui::ElementId("form-srv-reset"));
        settle();
        EXPECT_FALSE(shows(TAKEN_EMAIL));
        EXPECT_FALSE(shows(TAKEN_NAME));
    }
}

TEST_F(FormPage, AResetRequestStartsTheServerErrorsAfresh) {
    g.filter("server errors");
    g.t.click(ui::ElementId("form-srv-reset"));
    type_into("form-srv-name", "a");
    g.t.click(ui::ElementId("form-srv-submit"));
    EXPECT_EQ(report(), "email=mia@example.com, name=Miaa");
    // The reset empties the record, so the page seeds a new one.
    const std::uint64_t seeded = gallery::pages::current_server_record().revision();
    (void)g.apply("seq=1\npage=Form\nsection=server errors\nreset=1\n");
    EXPECT_NE(gallery::pages::current_server_record().revision(), seeded);
    EXPECT_EQ(state("form-srv-name").read(g.app()).value(), "Mia");
    EXPECT_EQ(report(), "");
    EXPECT_TRUE(shows("Submit while a message is showing and onInvalid runs."));
    EXPECT_TRUE(shows(TAKEN_EMAIL));
    EXPECT_TRUE(shows(TAKEN_NAME));
}

}  // namespace
