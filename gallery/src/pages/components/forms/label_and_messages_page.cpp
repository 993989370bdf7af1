// The Label & Messages page: thirteen sections of the parts every field composes (label, description,
// error message, error row) and of text fields that lay them out and validate themselves. The fields'
// texts live in the Gallery's keyed text states; the page holds nothing else.
#include <optional>
#include <string_view>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/input.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/unicode.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Counts characters, so a letter that takes two bytes in UTF-8 still counts once: "pässwör" is 9
// bytes but 7 characters and is refused. An empty text counts as 0 and gets the same message. The
// function has no captured state, which lets it be passed to validate() by name.
std::optional<ui::SharedString> password_length_rule(std::string_view text) {
    if (ui::text::char_count(text) < 8) return ui::SharedString("Use at least 8 characters");
    // No message means the text is long enough; what it is made of is not checked.
    return std::nullopt;
}

// Stops at the first byte that is not allowed, so "ana-9" passes and "ana_9" fails at the
// underscore. An empty text never enters the loop and is accepted; whether a name must be given is
// for the field to demand.
std::optional<ui::SharedString> username_rule(std::string_view text) {
    // Plain range comparisons do not depend on the locale. They also take negative char values
    // without trouble, which std::isalnum does not: where char is signed, the bytes of non-ASCII
    // letters are negative.
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    };
    // Every byte of a character outside ASCII is outside the allowed set, so a byte walk suffices.
    for (const char c : text)
        if (!allowed(c)) return ui::SharedString("Letters, digits and dashes only");
    return std::nullopt;
}

// The context is needed only to reach the app. No handler on this page writes to the Gallery, so
// every change the user makes stays inside a keyed text state.
ui::AnyElement label_and_messages_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::FieldSlots);

    std::vector<DemoSection> sections;
    sections.reserve(13);
    // The three parts are placed side by side without a field, so nothing links the error to the
    // label: it is shown because it was added.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(col(o::Label("Email"),
                                                       o::Description("We will never share your address."),
                                                       o::ErrorMessage("Enter a valid email address."))));
    sections.emplace_back("With Form Fields",
                          ORVANE_SPECIMEN(field_col(o::TextField(gallery.demo_text("fs-with-field", "", app))
                                                        .label("Email")
                                                        .placeholder("Enter your email")
                                                        .input_type(o::InputType::Email)
                                                        .description("We will never share your email"))));
    sections.emplace_back(
        "Integration with TextField",
        ORVANE_SPECIMEN(col(demo_field(o::TextField(gallery.demo_text("fs-integration", "", app))
                                           .label("Email")
                                           .placeholder("Enter your email")
                                           .description("We will never share your email")))),
        "A `TextField` composes all three parts itself: the label above, the input, and the description or the "
        "error message below.");
    sections.emplace_back("With Required Indicator", ORVANE_SPECIMEN(col(o::Label("Email").is_required(true))));
    sections.emplace_back("With Disabled State", ORVANE_SPECIMEN(col(o::Label("Email").is_disabled(true))));
    sections.emplace_back("With Invalid State", ORVANE_SPECIMEN(col(o::Label("Email").is_invalid(true))));
    // The rule is handed over as a function and is run by the field, not by this build. With the
    // text empty, both is_required and the rule object to it, since 0 characters is below 8.
    sections.emplace_back("Basic Validation",
                          ORVANE_SPECIMEN(field_col(o::TextField(gallery.demo_text("fs-validate", "", app))
                                                        .label("Password")
                                                        .placeholder("Enter a password")
                                                        .input_type(o::InputType::Password)
                                                        .is_required(true)
                                                        .validate(password_length_rule))));
    // The starting text "abc" has three characters and no digit, so both messages are true of it.
    // They are literals, and is_invalid is fixed as well, so neither changes as the user types.
    sections.emplace_back(
        "With Dynamic Messages",
        ORVANE_SPECIMEN(col(o::TextField(gallery.demo_text("fs-dynamic", "abc", app))
                                .label("Password")
                                .is_invalid(true)
                                .validation_errors({"Use at least 8 characters", "Include a digit"}))),
        "`FieldError` takes a render closure and joins the validation error list. `validationErrors` here is a list, "
        "and the field shows them in order.");
    // The description is the same sentence that username_rule returns as its error. Change both
    // together, or the hint and the refusal will disagree.
    sections.emplace_back("Custom Validation Logic",
                          ORVANE_SPECIMEN(col(o::TextField(gallery.demo_text("fs-custom", "", app))
                                                  .label("Username")
                                                  .description("Letters, digits and dashes only")
                                                  .validate(username_rule))));
    // Three messages on one field, one more than in the dynamic example, to show how a longer list
    // is laid out.
    sections.emplace_back(
        "Multiple Error Messages",
        ORVANE_SPECIMEN(col(o::TextField(gallery.demo_text("fs-multi", "", app))
                                .label("Password")
                                .is_invalid(true)
                                .validation_errors(
                                    {"Use at least 8 characters", "Include an uppercase letter", "Include a digit"}))));
    sections.emplace_back("Label", ORVANE_SPECIMEN(col(o::Label("Email"), o::Label("Email").is_required(true),
                                                       o::Label("Email").is_invalid(true),
                                                       o::Label("Email").is_disabled(true))));
    sections.emplace_back("Description & error",
                          ORVANE_SPECIMEN(col(o::Description("We will never share your address."),
                                              o::ErrorMessage("Enter a valid email address."))));
    // The second FieldError is there to take up no room: the column has two children but shows one
    // line.
    sections.emplace_back(
        "FieldError",
        ORVANE_SPECIMEN(col(o::FieldError().id("field-error-demo").message("This field is required."), o::FieldError())),
        "A FieldError with no message renders nothing.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
