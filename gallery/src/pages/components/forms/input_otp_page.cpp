// The Input OTP page: twelve sections of one-time-password inputs over the Gallery's keyed states.
// The Controlled and On Complete sections echo the codes their handlers store in the Gallery; the
// Form Example's toast names the code it took.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input_otp.hpp"
#include "orvane/components/link.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/utf8.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the page afresh on each call: it reads the Gallery's two stored codes, fills a list of
// sections in display order and hands the list to the scaffold. What must survive from one build
// to the next lives in the Gallery, in the states that demo_otp looks up by key or in otp_typed
// and otp_done. Each field therefore has its own key, since two fields with one key would share
// their digits.
ui::AnyElement input_otp_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::InputOtp);
    // Both codes are copied before any section is built, so the echo paragraph and the field's
    // value in one build come from the same text. The handlers further down write to the Gallery,
    // not to these copies, so a new code shows up only at the next build.
    const std::string otp_typed = g.otp_typed;
    const std::string otp_done = g.otp_done;

    std::vector<DemoSection> sections;
    sections.reserve(12);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "otp-main",
            ui::div()
                .w(ui::px(280))
                .flex()
                .flex_col()
                .gap(ui::px(8))
                .child(o::Label("Verify account"))
                .child(muted_para("We've sent a code to a****@example.com", app))
                .child(o::InputOTP(g.demo_otp("otp-usage", 6, app)).aria_label("Verify account").separator())
                .child(ui::div()
                           .flex()
                           .items_center()
                           .gap(ui::px(5))
                           .child(muted_para("Didn't receive a code?", app))
                           .child(o::Link("otp-resend").label("Resend").href("#"))),
            app)),
        "Custom slot content inherits 14px/20px text; the built-in digits use 18px/24px text.");
    // The first field sets no variant and so shows the default look; only the second asks for
    // Secondary. Separate keys keep a code typed into one from appearing in the other.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(col(specimen_body("otp-variant-Primary",
                                          o::InputOTP(g.demo_otp("otp-primary", 6, app)).aria_label("Verification code"),
                                          app),
                            specimen_body("otp-variant-Secondary",
                                          o::InputOTP(g.demo_otp("otp-secondary", 6, app))
                                              .aria_label("Verification code")
                                              .variant(o::FieldVariant::Secondary),
                                          app))));
    sections.emplace_back("In Surface",
                          ORVANE_SPECIMEN(specimen_body(
                              "otp-in-surface",
                              col(o::Surface().padding(24).child(o::InputOTP(g.demo_otp("otp-surface", 6, app))
                                                                     .aria_label("Verification code")
                                                                     .variant(o::FieldVariant::Secondary))),
                              app)));
    sections.emplace_back("Disabled State",
                          ORVANE_SPECIMEN(specimen_body("otp-disabled",
                                                        col(o::InputOTP(g.demo_otp("otp-disabled", 6, app))
                                                                .aria_label("Verification code")
                                                                .is_disabled(true)),
                                                        app)));
    // The number of slots is the second argument of demo_otp, here 4 instead of 6. Nothing on the
    // InputOTP builder sets it, so a change of length is made in the state.
    sections.emplace_back(
        "Four Digits",
        ORVANE_SPECIMEN(specimen_body(
            "otp-four-digits", col(o::InputOTP(g.demo_otp("otp-four", 4, app)).aria_label("Verification code")), app)));
    // The code makes a round trip. A keystroke runs on_change, which stores the text in otp_typed;
    // the next build copies it and passes it both to value() and to the paragraph. After typing 12
    // the paragraph reads "Value: 12", and an empty code gives "Nothing typed yet". Without the
    // store, value() would keep handing the old text back to the field. The handler uses its own
    // Gallery parameter and captures nothing, so it holds no reference to this call's locals.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "otp-controlled",
            col(o::InputOTP(g.demo_otp("otp-controlled", 6, app))
                    .aria_label("Verification code")
                    .value(ui::SharedString(otp_typed))
                    .on_change(change(cx, [](Gallery& g, const ui::SharedString& code) { g.otp_typed = code.view(); })),
                para(otp_typed.empty() ? std::string("Nothing typed yet") : fmt::format("Value: {}", otp_typed), app)),
            app)));
    // No value() is passed here, so the digits stay in the keyed state and the Gallery learns only
    // of finished codes. Nothing on this page clears otp_done, so the paragraph goes on naming the
    // last completed code while the field is being edited again.
    sections.emplace_back(
        "On Complete",
        ORVANE_SPECIMEN(specimen_body(
            "otp-on-complete",
            col(o::InputOTP(g.demo_otp("otp-complete", 6, app))
                    .aria_label("Verification code")
                    .on_complete(change(cx, [](Gallery& g, const ui::SharedString& code) { g.otp_done = code.view(); })),
                para(otp_done.empty() ? std::string("`onComplete` fires once every slot is filled") : fmt::format("Completed with {}", otp_done), app)),
            app)));
    // The lambda is called on the spot, which gives the form room for local variables inside a
    // single expression. Capturing by reference is fine for that reason: it has finished before
    // this function returns.
    sections.emplace_back("Form Example",
                          ORVANE_SPECIMEN(specimen_body("otp-form-example", col([&] {
                                                            // One handle goes to both the form field and the
                                                            // visible input, so the form checks and submits the
                                                            // very code the user types.
                                                            const ui::Handle<o::OtpState> code = g.demo_otp("otp-form", 6, app);
                                                            // The field's name "code" is repeated on the
                                                            // InputOTP below; keep the two the same so that the
                                                            // form's entry and the input stay matched.
                                                            o::Form form = o::Form()
                                                                                   .field(o::FormField::code("code", code).is_required(true))
                                                                                   .on_submit(submitted_toast());
                                                            // The submit handler has to be taken before the
                                                            // return statement moves the form away. The button
                                                            // then captures it by value, because a press comes
                                                            // long after this local is gone.
                                                            const o::FormHandler submit = form.submit_handler();
                                                            return std::move(form)
                                                                .child(o::InputOTP(code).name("code"))
                                                                .child(o::Button("otp-form-submit")
                                                                           .label("Verify")
                                                                           .on_press([submit](const ui::ClickEvent&, ui::Window& w,
                                                                                              ui::App& a) { submit(w, a); }));
                                                        }()),
                                                        app)));
    // Each pattern gets its own four-slot state. With a shared one, a letter accepted under
    // Alphanumeric would also turn up in the digits-only field.
    sections.emplace_back(
        "With Pattern",
        ORVANE_SPECIMEN(specimen_body(
            "otp-pattern",
            col(spec("Digits (default)",
                     o::InputOTP(g.demo_otp("otp-pat-digits", 4, app))
                         .aria_label("Verification code")
                         .pattern(o::OtpPattern::Digits),
                     app),
                spec("Alphanumeric",
                     o::InputOTP(g.demo_otp("otp-pat-alnum", 4, app))
                         .aria_label("Verification code")
                         .pattern(o::OtpPattern::Alphanumeric),
                     app),
                spec("Any character",
                     o::InputOTP(g.demo_otp("otp-pat-any", 4, app)).aria_label("Verification code").pattern(o::OtpPattern::Any),
                     app)),
            app)));
    // The first field earns its error through a rule, while the second is marked invalid whatever
    // it holds and has no rule or message of its own.
    sections.emplace_back(
        "With Validation",
        ORVANE_SPECIMEN(specimen_body(
            "otp-validation",
            col(o::InputOTP(g.demo_otp("otp-validate", 6, app))
                    .aria_label("Verification code")
                    .validate([](std::string_view code) -> std::optional<ui::SharedString> {
                        // Counts characters, not bytes: three accented letters can take six bytes
                        // in UTF-8 but still count as 3 and get the message. 12345 counts as 5 and
                        // fails, 123456 passes. Only the length is tested; which characters may be
                        // entered is left to the field's pattern.
                        if (ui::text::char_count(code) < 6) return ui::SharedString("Enter all six digits");
                        // An empty optional means the code is accepted.
                        return std::nullopt;
                    }),
                o::InputOTP(g.demo_otp("otp-invalid", 6, app)).aria_label("Verification code").is_invalid(true)),
            app)));
    // Three characters in six slots leave the first three filled and the fourth next in line. This
    // is the only field on the page that asks for focus, which lets the active slot show without a
    // click.
    sections.emplace_back("Filled & Active",
                          ORVANE_SPECIMEN(specimen_body("otp-filled-active",
                                                        o::InputOTP(g.demo_otp("otp-filled-active", 6, app))
                                                            .aria_label("Verification code")
                                                            .value("123")
                                                            .auto_focus(true),
                                                        app)),
                          "Filled slots use the focus background and the active cursor slot keeps its caret and "
                          "keyboard-visible ring.");
    sections.emplace_back(
        "Custom Slots",
        ORVANE_SPECIMEN(specimen_body(
            "otp-custom-slots",
            col(o::InputOTP(g.demo_otp("otp-custom-slots", 4, app))
                    .aria_label("Verification code")
                    .slot([](std::size_t index, std::optional<char32_t> ch) -> ui::AnyElement {
                        // The slot's character arrives as a single code point, so it has to be
                        // encoded as UTF-8 before it can become text.
                        std::string shown;
                        // An empty slot has no character and shows a middle dot instead, which
                        // keeps the line above the index from being blank. The dot is outside
                        // ASCII and takes two bytes, hence an append to a string and not a cast to
                        // char.
                        ui::text::append_utf8(shown, ch.value_or(U'\u00B7'));
                        return ui::div()
                            .flex()
                            .flex_col()
                            .items_center()
                            .text_size(11)
                            .child(ui::Text(ui::SharedString(shown)))
                            .child(ui::Text(ui::SharedString(fmt::format("#{}", index))));
                    })),
            app)),
        "The `ui` framework's `slot` extension receives each slot's live index and character.");

    // Title, description and import line all come from the one Page value made at the top, so the
    // texts of the page header are not edited here.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
