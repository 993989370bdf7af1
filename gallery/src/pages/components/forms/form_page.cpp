// The Form page: a sign-up form whose wired Submit button and Enter in a field run one validated
// submission, and a form that routes a record of server errors into its fields by name. The record
// lives outside the Gallery, in a slot of this thread, so re-rendering hands the form clones of one
// record (which re-arm nothing) until "New response" builds a new one.
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/invariant.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/unicode.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// The server-errors demo's record: filled on the Form page's first build of that section, replaced by
// "New response", emptied by a control request's reset.
thread_local std::optional<o::ValidationErrors> FORM_SERVER_RECORD;

// Every call builds a separate record with the same two messages, and the Form tells records apart
// by identity, not content. The keys have to match the `name` given to the text fields of the
// Server Errors section, since the Form routes each message by that name.
o::ValidationErrors server_record() {
    return o::ValidationErrors().set("email", "Already registered").set("name", "That name is taken");
}

// Plain range tests keep the result independent of the locale. Each byte of a multi-byte UTF-8
// character falls outside these ranges, so accented letters count as neither letter nor digit.
bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
// Tests byte by byte and stops at the first failure. An empty text passes, so callers that need
// content check for emptiness or length themselves.
bool all_of(std::string_view text, auto pred) {
    for (const char c : text)
        if (!pred(c)) return false;
    return true;
}

// Runs one of a form's shared handlers from a button, ignoring the press itself.
o::OnPress run_shared_press_handler(o::FormHandler handler) {
    // The handler is moved into the closure, which therefore owns it and can still run it on a
    // press long after the Form that supplied it has been consumed by the layout.
    return [handler = std::move(handler)](const ui::ClickEvent&, ui::Window& window, ui::App& app) { handler(window, app); };
}

}  // namespace

std::optional<ui::SharedString> email_address_rule(std::string_view text) {
    const std::optional<ui::SharedString> invalid = ui::SharedString("Please enter a valid email address");
    const std::size_t at = text.find('@');
    // Exactly one "@" is accepted. Searching from `at + 1` is valid even when the "@" is the last
    // character: the search finds nothing, the domain is empty, and the missing dot rejects it
    // below.
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return invalid;
    const std::string_view local = text.substr(0, at);
    const std::string_view domain = text.substr(at + 1);
    const auto local_char = [](char c) { return ascii_letter(c) || ascii_digit(c) || std::string_view("._%+-").contains(c); };
    if (local.empty() || !all_of(local, local_char)) return invalid;
    // The last dot is used so that subdomains stay in the host: "mail.example.com" gives
    // "mail.example" and "com". Splitting at the first dot would leave a dot in the ending, which
    // allows letters only.
    const std::size_t dot = domain.rfind('.');
    if (dot == std::string_view::npos) return invalid;
    const std::string_view host = domain.substr(0, dot);
    const std::string_view top = domain.substr(dot + 1);
    const auto host_char = [](char c) { return ascii_letter(c) || ascii_digit(c) || c == '-' || c == '.'; };
    if (host.empty() || !all_of(host, host_char)) return invalid;
    if (top.size() < 2 || !all_of(top, ascii_letter)) return invalid;
    return std::nullopt;
}

// Reports only the first rule broken, in the order length, capital, digit. "abc" gets the length
// message, "abcdefgh" the uppercase one, "Abcdefgh" the number one, and "Abcdefg1" passes. The
// later scans go byte by byte, which suits them because they look for ASCII only.
std::optional<ui::SharedString> password_strength_rule(std::string_view text) {
    if (ui::text::char_count(text) < 8) return ui::SharedString("Password must be at least 8 characters");
    if (!std::ranges::any_of(text, [](char c) { return c >= 'A' && c <= 'Z'; }))
        return ui::SharedString("Password must contain at least one uppercase letter");
    if (!std::ranges::any_of(text, ascii_digit)) return ui::SharedString("Password must contain at least one number");
    return std::nullopt;
}

std::string submission_text(const o::FormData& data) {
    std::string text;
    for (const auto& [name, value] : data) {
        // Every entry adds at least its "=", so the text is empty only before the first one and no
        // separate index is needed.
        if (!text.empty()) text += ", ";
        text += name.view();
        text += '=';
        const std::string shown = value.as_text();
        // Masking goes by the exact entry name, so the Usage form's password field has to keep the
        // name "password" for its value to be hidden here.
        if (name.view() == "password") {
            // As its field shows it: a bullet per character, never the secret itself.
            for (std::size_t i = ui::text::char_count(shown); i > 0; --i) text += "\u2022";
        } else {
            text += shown;
        }
    }
    return text;
}

void push_submitted_toast(const o::FormData& data, ui::Window&, ui::App& app) {
    o::Toast("Form submitted successfully!").description(submission_text(data)).push(std::chrono::seconds(4), app);
}

// The handler is built on the first call and lives until the program ends, so the returned
// reference stays valid and a form rebuilt every frame does not construct a new one.
const o::FormDataHandler& submitted_toast() {
    static const o::FormDataHandler handler = push_submitted_toast;
    return handler;
}

// The submitted values are ignored, because the fields themselves already carry the messages that
// explain the failure.
void push_invalid_toast(const o::FormData&, ui::Window&, ui::App& app) {
    o::Toast("Validation failed \u2014 see the field messages").push(std::chrono::seconds(4), app);
}

// Written under the key that the Server Errors section reads at the start of its build, so the
// paragraph below the form shows it from the next build on.
void report_submission(Gallery& g, const o::FormData& data) { g.set_demo_text_value("form-srv-report", submission_text(data)); }

void report_blocked_submission(Gallery& g) {
    g.set_demo_text_value("form-srv-report", "onInvalid: a routed server error is still blocking");
}

// Fills the slot only when it is empty. Replacing the record on every build would give it a new
// identity each time, and messages the user had just cleared by editing would come back.
void seed_server_record() {
    if (!FORM_SERVER_RECORD) FORM_SERVER_RECORD = server_record();
}

// Hands out a copy and leaves the slot filled. The slot must have been seeded first: a call before
// seeding, or after a clear with no build in between, breaks the invariant.
o::ValidationErrors current_server_record() {
    ORVANE_INVARIANT(FORM_SERVER_RECORD.has_value(), "seeded below");
    return *FORM_SERVER_RECORD;
}

// Unlike seeding, this overwrites a record that is already there, which is what lets cleared
// messages appear again.
void rearm_server_record() { FORM_SERVER_RECORD = server_record(); }

// Leaves the slot empty, so the next build of the Server Errors section seeds a new record.
void clear_server_record() { FORM_SERVER_RECORD.reset(); }

// The record is not part of the Gallery, so replacing it notifies nobody and the frame has to be
// requested here. The replacement comes first, so that frame is built from the new record.
void new_response_pressed(const ui::ClickEvent&, ui::Window& window, ui::App&) {
    rearm_server_record();
    window.refresh();
}

ui::AnyElement form_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Form);

    std::vector<DemoSection> sections;
    sections.reserve(2);
    // The specimen is a lambda called where it stands, which leaves room for statements ahead of
    // the layout. Each input state goes both to the Form and to its TextField, so the form submits
    // the same text the user edits.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN([&] {
            const ui::Handle<o::InputState> email = g.demo_text("form-email", "", app);
            const ui::Handle<o::InputState> password = g.demo_text("form-password", "", app);
            o::Form form = o::Form()
                               .field(o::FormField::text(email).is_required(true))
                               .field(o::FormField::text(password).is_required(true))
                               .on_submit(push_submitted_toast)
                               .on_invalid(push_invalid_toast);
            // Both handlers have to be taken before the layout below, which moves the form away to
            // attach its children.
            const o::FormHandler submit = form.submit_handler();
            const o::FormHandler reset = form.reset_handler();
            return col(ui::div().w(ui::px(384)).child(
                std::move(form).children(o::TextField(email)
                                             .name("email")
                                             .input_type(o::InputType::Email)
                                             .is_required(true)
                                             .label("Email")
                                             .placeholder("jane@example.com")
                                             .full_width()
                                             .validate(email_address_rule),
                                         o::TextField(password)
                                             .name("password")
                                             .input_type(o::InputType::Password)
                                             .is_required(true)
                                             .label("Password")
                                             .placeholder("Enter your password")
                                             .full_width()
                                             .description("Must be at least 8 characters with 1 uppercase and 1 number")
                                             .validate(password_strength_rule),
                                         ui::div()
                                             .flex()
                                             .flex_row()
                                             .gap(ui::px(8))
                                             .child(o::Button("form-submit")
                                                        .aria_label("Submit")
                                                        .child(icon(o::icons::CHECK, app))
                                                        .child(ui::Text("Submit"))
                                                        .on_press(run_shared_press_handler(submit)))
                                             .child(o::Button("form-reset")
                                                        .label("Reset")
                                                        .variant(o::Variant::Secondary)
                                                        .on_press(run_shared_press_handler(reset))))));
        }()),
        "The wired Submit button and Enter in a focused field run the same submission: each field's validator "
        "reports its message on the field, a failing field blocks submission, and Reset clears the form.");
    sections.emplace_back(
        "Server Errors", ORVANE_SPECIMEN([&] {
            const ui::Handle<o::InputState> email = g.demo_text("form-srv-email", "mia@example.com", app);
            const ui::Handle<o::InputState> name = g.demo_text("form-srv-name", "Mia", app);
            const std::string report = g.demo_text_value("form-srv-report");
            // Must run before the form is built, because reading the record requires a filled
            // slot. On later builds it changes nothing.
            seed_server_record();
            // The record is passed again on every build, but as a copy of the same one it does not
            // bring back messages already cleared. The two outcome reporters go through `change`,
            // as they write to the Gallery.
            o::Form form = o::Form()
                               .validation_errors(current_server_record())
                               .field(o::FormField::text(email))
                               .field(o::FormField::text(name))
                               .on_submit(change(cx, report_submission))
                               .on_invalid(change(cx, report_blocked_submission));
            // Taken while the form is still whole, as the layout below moves from it.
            const o::FormHandler submit = form.submit_handler();
            const o::FormHandler reset = form.reset_handler();
            return col(std::move(form).children(
                           o::TextField(email)
                               .name("email")
                               .label("Email")
                               .description("Edit this and only its server message clears."),
                           o::TextField(name).name("name").label("Name"),
                           ui::div()
                               .flex()
                               .flex_row()
                               .gap(ui::px(8))
                               .child(o::Button("form-srv-submit").label("Submit").on_press(run_shared_press_handler(submit)))
                               .child(o::Button("form-srv-reset")
                                          .label("Reset")
                                          .variant(o::Variant::Tertiary)
                                          .on_press(run_shared_press_handler(reset)))
                               .child(o::Button("form-srv-rearm").label("New response").on_press(new_response_pressed))),
                       para(report.empty() ? "Submit while a message is showing and onInvalid runs." : report, app));
        }()),
        "`ValidationErrors` is a record of server errors keyed by field name. The Form routes each name into that "
        "field's own error slot: editing a field clears only its message while its sibling keeps theirs, Reset "
        "hides them all, and a re-render that passes the same record re-arms nothing. New response supplies a "
        "genuinely new record \u2014 identical content, fresh identity \u2014 so both messages re-arm.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
