// The Fieldset page: two working profile forms (fieldsets inside a `Form` whose fields validate
// themselves, announced by toasts that name what was submitted), the second on a surface. Only the five
// keyed text states outlive a frame.
#include <optional>
#include <string_view>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/unicode.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Validator for the name field: a returned text is the error to show and nullopt means the value
// passes. The limit is inclusive, so "Jo" with 2 characters fails and "Joe" with 3 passes. Empty
// text has count 0 and fails as well. The length comes from char_count because text.size() would
// count bytes, and a name with accented letters takes more bytes than characters in UTF-8.
std::optional<ui::SharedString> profile_name_rule(std::string_view text) {
    if (ui::text::char_count(text) < 3) return ui::SharedString("Name must be at least 3 characters");
    return std::nullopt;
}

// Same contract as the name rule with a limit of 10: nine characters give the message and ten
// pass. The number also appears in the message here and in the field's description, "Minimum 10
// characters", so all three have to change together.
std::optional<ui::SharedString> profile_bio_rule(std::string_view text) {
    if (ui::text::char_count(text) < 10) return ui::SharedString("Bio must be at least 10 characters");
    return std::nullopt;
}

// Builds two forms that follow one pattern: fetch the keyed text states, describe them to a Form,
// take the handlers from it, then move the Form into the element tree. A text state is handed both
// to the Form and to the visible field, which is how the form reaches what the user typed. The
// buttons do no work of their own; they call the Form's handlers.
ui::AnyElement fieldset_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Fieldset);
    std::vector<DemoSection> sections;
    sections.reserve(2);
    // The specimen is a lambda called on the spot, because the form needs several statements and a
    // name before it can be placed in the tree. Its locals end with it, so the next section can
    // use the same names.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN([&] {
            // The key identifies the text state. The "fs-" prefix here and "fset-" in the second
            // form keep their texts apart; with equal keys, typing in one form would show up in
            // the other.
            const auto name = gallery.demo_text("fs-name", "", app);
            const auto email = gallery.demo_text("fs-email", "", app);
            const auto bio = gallery.demo_text("fs-bio", "", app);
            // Registers the three text states with the form, the bio through text_area to match
            // its TextArea below. Required is stated here and again on each visible field, so the
            // two have to be kept in step. A field added to the layout but not registered here
            // would not be among those this form was told about.
            o::Form form = o::Form()
                               .field(o::FormField::text(name).is_required(true))
                               .field(o::FormField::text(email).is_required(true))
                               .field(o::FormField::text_area(bio).is_required(true))
                               .on_submit(push_submitted_toast)
                               .on_invalid(push_invalid_toast);
            // Both handlers must be taken before the form is moved into the tree below; afterwards
            // `form` is a moved-from object. They are plain values that the button callbacks can
            // keep.
            const o::FormHandler submit = form.submit_handler();
            const o::FormHandler reset = form.reset_handler();
            // The 384px wrapper sets the width for the whole form, and the fields ask for
            // full_width to fill it. The callbacks capture `submit` and `reset` by copy, since
            // these locals are gone by the time a button is pressed. The save button is composed
            // of an icon and a text, so its name is given through aria_label; Cancel has a plain
            // label and needs no such repeat.
            return col(ui::div().w(ui::px(384)).child(std::move(form).child(
                o::Fieldset()
                    .child(o::FieldsetLegend("Profile Settings"))
                    .child(o::Description("Update your profile information."))
                    .child(o::FieldGroup()
                               .child(o::TextField(name)
                                          .name("name")
                                          .is_required(true)
                                          .label("Name")
                                          .placeholder("Jane Doe")
                                          .full_width()
                                          .validate(profile_name_rule))
                               .child(o::TextField(email)
                                          .name("email")
                                          .input_type(o::InputType::Email)
                                          .is_required(true)
                                          .label("Email")
                                          .placeholder("jane@example.com")
                                          .full_width()
                                          .validate(email_address_rule))
                               .child(o::TextArea(bio)
                                          .name("bio")
                                          .is_required(true)
                                          .label("Bio")
                                          .placeholder("Tell us about yourself...")
                                          .full_width()
                                          .description("Minimum 10 characters")
                                          .validate(profile_bio_rule)))
                    .child(o::FieldsetActions()
                               .child(o::Button("fs-submit")
                                          .aria_label("Save changes")
                                          .child(icon(o::IconName(o::IconName::Save).path(), app))
                                          .child(ui::Text("Save changes"))
                                          .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); }))
                               .child(o::Button("fs-cancel")
                                          .label("Cancel")
                                          .variant(o::Variant::Secondary)
                                          .on_press([reset](const ui::ClickEvent&, ui::Window& w, ui::App& a) { reset(w, a); }))))));
        }()),
        "Each field's validator reports its message on the field; a failing field blocks submission, and Cancel resets "
        "the form.");
    // A shorter form with two fields and a single button. Only a submit handler is taken, because
    // there is no Cancel here.
    sections.emplace_back(
        "In Surface", ORVANE_SPECIMEN([&] {
            const auto name = gallery.demo_text("fset-name", "", app);
            const auto email = gallery.demo_text("fset-email", "", app);
            // Uses the same two toast callbacks as the first form, so both forms announce success
            // and failure in the same way.
            o::Form form = o::Form()
                               .field(o::FormField::text(name).is_required(true))
                               .field(o::FormField::text(email).is_required(true))
                               .on_submit(push_submitted_toast)
                               .on_invalid(push_invalid_toast);
            // Taken before the move in the next statement, for the same reason as in the first
            // form.
            const o::FormHandler save = form.submit_handler();
            // The name field has no validate call, so profile_name_rule does not apply to it: "Jo"
            // is refused by the first form's rule but not by a length rule here. The email field
            // does use email_address_rule, as above. The fields take the Secondary variant to go
            // with the surface, and the button callback keeps its own copy of `save`.
            return field_col(o::Surface().padding(24).gap(16).child(std::move(form).child(
                o::Fieldset()
                    .child(o::FieldsetLegend("Profile"))
                    .child(o::FieldGroup()
                               .child(o::TextField(name)
                                          .name("name")
                                          .is_required(true)
                                          .label("Name")
                                          .placeholder("John Doe")
                                          .variant(o::FieldVariant::Secondary))
                               .child(o::TextField(email)
                                          .name("email")
                                          .input_type(o::InputType::Email)
                                          .is_required(true)
                                          .label("Email")
                                          .placeholder("john@example.com")
                                          .variant(o::FieldVariant::Secondary)
                                          .validate(email_address_rule)))
                    .child(o::FieldsetActions().child(
                        o::Button("fset-save").label("Save").size(o::Size::Sm).on_press(
                            [save](const ui::ClickEvent&, ui::Window& w, ui::App& a) { save(w, a); }))))));
        }()));

    // Both forms have been moved into their sections by now, so what is passed on is the finished
    // list.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
