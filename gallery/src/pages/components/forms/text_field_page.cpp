// The Text Field page: twelve sections of labelled fields over the Gallery's keyed text states. The
// Controlled section echoes its field's text; the Render Props field builds its own content.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "text_util.hpp"
#include "ui/app.hpp"
#include "ui/text/utf8.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds twelve sections of text fields and hands them to component_page_or_preview with the
// catalogue texts. The fields hold no text themselves: each is bound to a handle that demo_text
// returns for a key, and the string passed with the key is the starting text. Code that needs a
// field's text reads it through the same handle or key, as the Validation and Controlled sections
// do. Such reads happen during the build, so what is derived from them is as fresh as the last
// build.
ui::AnyElement text_field_page(Gallery& g, ui::App& app) {
    const Page page(Page::TextField);
    // An owned copy of the text at the start of this build, echoed in the "Controlled" section.
    // Both places must use the key "tf-controlled".
    const std::string controlled(g.demo_text("tf-controlled", "", app).read(app).value());
    // Fetched once and kept, because two fields in the "Render Props" section need the same handle
    // and one of them is created later, inside a callback.
    const ui::Handle<o::InputState> render_props = g.demo_text("tf-render-props", "Jane", app);

    std::vector<DemoSection> sections;
    sections.reserve(12);
    // The one field on this page with a name. Its Email input type is set separately, so changing
    // the name does not change the kind of input.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body("tf-main",
                                                                 field_col(o::TextField(g.demo_text("tf-usage", "", app))
                                                                               .name("email")
                                                                               .input_type(o::InputType::Email)
                                                                               .label("Email")
                                                                               .placeholder("Enter your email")),
                                                                 app)));
    // The description is passed to the field and not added to the Surface as a second child, so it
    // stays part of the field.
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body("tf-in-surface",
                                      field_col(o::Surface().padding(24).gap(16).child(o::TextField(g.demo_text("tf-surface", "", app))
                                                            .label("Full name")
                                                            .placeholder("John")
                                                            .variant(o::FieldVariant::Secondary)
                                                            .description("Use the secondary variant on a surface"))),
                                      app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("tf-description",
                                                        field_col(o::TextField(g.demo_text("tf-desc", "", app))
                                                                      .label("Full name")
                                                                      .placeholder("Enter username")
                                                                      .description("As it appears on your ID.")),
                                                        app)));
    // Sets is_required alone: there is no validate callback and no message of the page's own,
    // unlike the fields in the "Validation" section.
    sections.emplace_back("Required Field",
                          ORVANE_SPECIMEN(specimen_body("tf-required",
                                                        field_col(o::TextField(g.demo_text("tf-req", "", app))
                                                                      .label("Full name")
                                                                      .placeholder("John Smith")
                                                                      .is_required(true)),
                                                        app)));
    // The state starts with "Jane Doe", so the field shows that text; the placeholder would appear
    // only if the state were empty.
    sections.emplace_back("Disabled State",
                          ORVANE_SPECIMEN(specimen_body("tf-disabled",
                                                        field_col(o::TextField(g.demo_text("tf-dis", "Jane Doe", app))
                                                                      .label("Full name")
                                                                      .placeholder("Auto-generated")
                                                                      .is_disabled(true)),
                                                        app)));
    // As with any full_width field, the width comes from the column around it, hence stretch_col
    // in place of the field_col used by most sections.
    sections.emplace_back(
        "Full Width", ORVANE_SPECIMEN(specimen_body("tf-full-width",
                                                    stretch_col(o::TextField(g.demo_text("tf-full", "", app))
                                                                    .label("Full name")
                                                                    .placeholder("John")
                                                                    .full_width()),
                                                    app)));
    // Shows two ways to reject a blank name. The first field is given a validate callback and
    // works out its own message; for the second, the page decides during the build and passes in
    // the result. The lambda is called at once and exists so that the state can be read before the
    // specimen is put together.
    sections.emplace_back(
        "Validation", ORVANE_SPECIMEN([&] {
            const auto invalid_name = g.demo_text("tf-invalid", "", app);
            // Trimming first makes a name of spaces count as missing: "   " gives true and "Mia"
            // gives false. The state starts empty, so the second field is marked invalid from the
            // first build on.
            const bool blank = ui::text::trim_white_space(invalid_name.read(app).value()).empty();
            return specimen_body("tf-validation",
                                 field_col(o::TextField(g.demo_text("tf-validate", "", app))
                                               .label("Full name")
                                               .placeholder("mia_smith")
                                               .is_required(true)
                                               .validate([](std::string_view v) -> std::optional<ui::SharedString> {
                                                   // A returned string is the error to show and nullopt
                                                   // means the value is accepted. The test trims just
                                                   // as blank does above; keep the two alike, or the
                                                   // fields will disagree about a value such as "   ".
                                                   if (ui::text::trim_white_space(v).empty()) return ui::SharedString("Name is required");
                                                   return std::nullopt;
                                               }),
                                           o::TextField(invalid_name)
                                               .label("Full name")
                                               .placeholder("Jane Doe")
                                               .is_required(true)
                                               .is_invalid(blank)
                                               .error_message("Name is required")),
                                 app);
        }()));
    // on_change does nothing because the field writes to its keyed state by itself. The line below
    // prints the copy read at the top: "Mia" gives "Value: Mia", and an empty field leaves nothing
    // after the colon.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body("tf-controlled",
                                      col(demo_field(o::TextField(g.demo_text("tf-controlled", "", app))
                                                         .label("Full name")
                                                         .placeholder("Mia")
                                                         .on_change([](const ui::SharedString&, ui::Window&, ui::App&) {})),
                                          para(fmt::format("Value: {}", controlled), app)),
                                      app)));
    // The page supplies the message but neither is_invalid nor validate, so when the text appears
    // is left to the field.
    sections.emplace_back("Error Message",
                          ORVANE_SPECIMEN(specimen_body("tf-error-message",
                                                        field_col(o::TextField(g.demo_text("tf-error", "", app))
                                                                      .label("Full name")
                                                                      .placeholder("Jane Doe")
                                                                      .is_required(true)
                                                                      .error_message("This field is required.")),
                                                        app)));
    // TextArea is bound to the same kind of handle as TextField, so demo_text serves both. Its
    // height is given in rows.
    sections.emplace_back("TextArea",
                          ORVANE_SPECIMEN(specimen_body("tf-text-area",
                                                        field_col(o::TextArea(g.demo_text("tf-area", "", app))
                                                                      .label("Bio")
                                                                      .placeholder("Write your message here...")
                                                                      .rows(4)
                                                                      .description("A TextField whose input is multi-line")),
                                                        app)));
    // Each field has its own key, which keeps the password text out of the email field's state.
    sections.emplace_back("Input Types",
                          ORVANE_SPECIMEN(specimen_body("tf-input-types",
                                                        field_col(o::TextField(g.demo_text("tf-pw", "", app))
                                                                      .label("Password")
                                                                      .placeholder("••••••••")
                                                                      .input_type(o::InputType::Password),
                                                                  o::TextField(g.demo_text("tf-email", "", app))
                                                                      .label("Email")
                                                                      .placeholder("jane@example.com")
                                                                      .input_type(o::InputType::Email)),
                                                        app)));
    // The outer field's content callback returns a second TextField on the same handle, so both
    // work on one text, which starts as "Jane". The handle is captured by value because the
    // callback may run after this function has returned. The inner field sets no content of its
    // own, and that is what ends the nesting.
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "tf-render-props",
            field_col(o::TextField(render_props)
                          .content([render_props](const o::TextFieldRenderState& s) -> ui::AnyElement {
                              // The label spells out the outer field's state: required, not
                              // invalid and without focus gives "required · valid · unfocused".
                              // is_required is set on both fields, because the outer one feeds s
                              // while the inner one is the field being drawn.
                              return o::TextField(render_props)
                                  .label(fmt::format("{} · {} · {}", s.is_required ? "required" : "optional",
                                                     s.is_invalid ? "invalid" : "valid",
                                                     s.is_focus_within ? "focused" : "unfocused"))
                                  .placeholder("Enter your email")
                                  .is_required(true);
                          })
                          .is_required(true)),
            app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
