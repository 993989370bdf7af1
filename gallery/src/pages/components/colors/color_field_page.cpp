// The Color Field page: the field's look and states (variants, a surface, description, required,
// disabled, full width, validation), then its channel editing, whose three fields write the Gallery's
// `picker_color` as the two fields after it do, a form, a caller-built render function, the empty value,
// the box and root styling options, the blur behaviour and the display-only field. Every field but
// "Usage" and "Empty Value" is created with `picker_color`; the texts live in the Gallery's demo text states.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// The adjacent literals join with nothing between them, so the space at the end of each piece is
// what separates the words. The view points at static text and stays valid for as long as the page
// keeps it.
constexpr std::string_view BLUR_NOTE =
    "Like the accessibility library's colour field, this field commits on blur. When focus leaves, the text stays "
    "as typed: valid text takes effect, text that is not a colour says why (a form refuses it) and an emptied field "
    "stays empty. `on_blur` hooks the focus loss itself and runs ahead of that commit.";

}  // namespace

// Builds the page from `picker_color` and from the text states fetched by id through
// `gallery.demo_text`. A field's colour and its text are separate inputs: the colour is passed to
// the constructor and the text through `state`. A field given no `state` is a display.
ui::AnyElement color_field_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    // A copy, so the fields, swatches and hex texts in one build agree even though callbacks
    // replace `picker_color` later.
    const o::PickerColor value = gallery.picker_color;
    // The fallback covers a failed parse. The same hex string is used as the starting text of the
    // "Usage" field, so change both together or its text and colour will disagree.
    const o::PickerColor usage_value = o::PickerColor::from_hex("#0485F7").value_or(o::PickerColor());
    ui::App& app = cx.app();
    const Page page(Page::ColorField);
    // This callback receives an optional colour and ignores an empty one. If `picker_color` is
    // #0085F5 and a field is cleared, the Gallery keeps #0085F5, and the swatches and the other
    // fields go on showing it.
    const o::OnColorFieldChange on_color = picker_color_field_change(cx);
    const ui::SharedString mono(o::util::MONO_FONT);

    std::vector<DemoSection> sections;
    // One slot for each section below. A section added without raising the number still works and
    // costs only a reallocation.
    sections.reserve(20);
    // The wrapper sets the width, 280px, and `full_width` lets the field fill it. With no
    // `on_change`, edits here do not touch `picker_color`.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "cf-main",
                                       col(ui::div().w(ui::px(280)).child(o::ColorField("cf-usage", usage_value)
                                                                             .state(gallery.demo_text("cf-usage", "#0485F7", app))
                                                                             .default_value(usage_value)
                                                                             .name("color")
                                                                             .label("Color")
                                                                             .full_width(true))),
                                       app)));
    // Each field names its own text id, so typing in one leaves the other alone. Only the second
    // sets a variant; the first shows the default.
    sections.emplace_back(
        "Variants", ORVANE_SPECIMEN(specimen_body(
                        "cf-variants",
                        col(o::ColorField("cf-v-primary", value).state(gallery.demo_text("cf-v-primary", "#0085F5", app)).label("Primary"),
                            o::ColorField("cf-v-secondary", value)
                                .state(gallery.demo_text("cf-v-secondary", "#0085F5", app))
                                .label("Secondary")
                                .variant(o::FieldVariant::Secondary)),
                        app)));
    // The secondary variant is chosen because the field sits on a `Surface` here and not directly
    // on the page.
    sections.emplace_back("On Surface",
                          ORVANE_SPECIMEN(specimen_body(
                              "cf-surface",
                              col(o::Surface().padding(24).gap(16).child(o::ColorField("cf-surface", value)
                                                                             .state(gallery.demo_text("cf-surface", "#0085F5", app))
                                                                             .label("Color")
                                                                             .variant(o::FieldVariant::Secondary))),
                              app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("cf-description",
                                                        field_col(o::ColorField("cf-desc", value)
                                                                      .state(gallery.demo_text("cf-desc", "#0085F5", app))
                                                                      .label("Brand color")
                                                                      .description("Any CSS hex value")),
                                                        app)));
    // The constructor still receives `value`, but the null default and the empty starting text
    // make the field begin with nothing in it. That is the state in which `is_required` matters.
    sections.emplace_back("Required Field", ORVANE_SPECIMEN(specimen_body("cf-required",
                                                                          field_col(o::ColorField("cf-req", value)
                                                                                        .default_value(std::nullopt)
                                                                                        .state(gallery.demo_text("cf-req", "", app))
                                                                                        .label("Color")
                                                                                        .is_required(true)),
                                                                          app)));
    sections.emplace_back("Disabled State", ORVANE_SPECIMEN(specimen_body("cf-disabled",
                                                                          field_col(o::ColorField("cf-dis", value)
                                                                                        .state(gallery.demo_text("cf-dis", "#0085F5", app))
                                                                                        .label("Color")
                                                                                        .is_disabled(true)),
                                                                          app)));
    // The second field has no text state, so the section shows `full_width` on the editable field
    // and on the display box. The 400px wrapper gives both the same width to fill.
    sections.emplace_back("Full Width", ORVANE_SPECIMEN(ui::div().w(ui::px(400)).child(
                                            col(o::ColorField("cf-full", value)
                                                    .state(gallery.demo_text("cf-full", "#0085F5", app))
                                                    .label("Color")
                                                    .full_width(true),
                                                o::ColorField("cf-full-display", value).label("Display color").full_width(true)))));
    // The invalid flag and the message are passed in as constants, so they do not depend on
    // parsing the text. The starting text "not-a-color" is there to agree with them.
    sections.emplace_back("Validation", ORVANE_SPECIMEN(specimen_body("cf-validation",
                                                                      field_col(o::ColorField("cf-invalid", value)
                                                                                    .state(gallery.demo_text("cf-invalid", "not-a-color", app))
                                                                                    .label("Color")
                                                                                    .is_required(true)
                                                                                    .is_invalid(true)
                                                                                    .validation_errors({"Enter a valid hex colour"})),
                                                                      app)));
    // Each field edits one channel, but `on_color` stores a whole colour. All three are rebuilt
    // from that stored colour, so a change of hue is the base for the next change of saturation.
    // The texts start empty, since a hex string would not be a channel value, and the degree sign
    // is a suffix, so it is not part of the text being edited.
    sections.emplace_back(
        "Channel Editing",
        ORVANE_SPECIMEN(specimen_body(
            "cf-channel-editing",
            col(spec_row(o::ColorField("cf-ch-hue", value)
                             .state(gallery.demo_text("cf-ch-hue", "", app))
                             .color_space(o::ColorSpace::Hsl)
                             .channel(o::ColorChannel::Hue)
                             .suffix(ui::div().child("\u00B0"))
                             .label("Hue")
                             .on_change(on_color),
                         o::ColorField("cf-ch-sat", value)
                             .state(gallery.demo_text("cf-ch-sat", "", app))
                             .channel(o::ColorChannel::Saturation)
                             .label("Saturation")
                             .on_change(on_color),
                         o::ColorField("cf-ch-light", value)
                             .state(gallery.demo_text("cf-ch-light", "", app))
                             .channel(o::ColorChannel::Lightness)
                             .label("Lightness")
                             .on_change(on_color),
                         o::ColorSwatch(value))),
            app)),
        "Edit individual HSL channels:");
    // A committed colour goes through `on_color` to the Gallery and returns as `value` on the next
    // build, updating swatch and hex text. Clearing the field leaves both as they were, because
    // the callback ignores an empty value.
    sections.emplace_back("Controlled",
                          ORVANE_SPECIMEN(specimen_body("cf-controlled",
                                                        col(o::ColorField("cf-ctl", value)
                                                                .state(gallery.demo_text("cf-ctl", "#0085F5", app))
                                                                .label("Color")
                                                                .on_change(on_color),
                                                            row(o::ColorSwatch(value), para("Value: " + value.to_hex(), app))),
                                                        app)));
    // The form takes several statements to build, so a lambda called on the spot turns them into
    // one child. It may capture by reference because it finishes before this function goes on.
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(specimen_body(
            "cf-form",
            col([&] {
                // The form reads its value from a text state, not from the `ColorField`. Both
                // sides must therefore use the same id, "cf-form", or the form would submit text
                // other than what is typed. The name "color" is repeated on the field for the same
                // reason.
                o::Form form = o::Form().field(
                    o::FormField::text(gallery.demo_text("cf-form", "#0085F5", app)).name("color")).on_submit(submitted_toast());
                // Must be taken before the form is moved from in the return expression below. The
                // button's callback then captures the handler by copy, since this local is gone by
                // the time the button is pressed.
                const o::FormHandler submit = form.submit_handler();
                return std::move(form)
                    .child(o::ColorField("cf-form", value)
                               .default_value(value)
                               .state(gallery.demo_text("cf-form", "#0085F5", app))
                               .label("Brand color")
                               .name("color")
                               .is_required(true))
                    .child(o::Button("cf-form-submit")
                               .label("Save")
                               .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); }));
            }()),
            app)));
    // The `content` callback can run after this function has returned, so it owns what it needs:
    // the text state and a copy of the colour, with no reference to `gallery` or `app`. The outer
    // field and the one drawn inside it use the same text id, so they edit one text.
    sections.emplace_back("Render Function",
                          ORVANE_SPECIMEN(specimen_body(
                              "cf-render",
                              col(o::ColorField("cf-render-root", value)
                                      .state(gallery.demo_text("cf-render", "#0085F5", app))
                                      .is_required(true)
                                      .content([state = gallery.demo_text("cf-render", "#0085F5", app), value](const o::ColorFieldRenderState& s) -> ui::AnyElement {
                                          // The inner field is a separate component and learns the
                                          // outer one's state only through these flags.
                                          // `is_required(true)` on the outer field, for example,
                                          // arrives as `s.is_required`, and is both passed down
                                          // and printed as "required=true". The inner field sets
                                          // no `content` of its own, which is what ends the
                                          // nesting.
                                          return ui::div()
                                              .flex()
                                              .flex_col()
                                              .gap(ui::px(4))
                                              .child(o::ColorField("cf-render-input", value)
                                                         .state(state)
                                                         .label("Rendered color")
                                                         .is_disabled(s.is_disabled)
                                                         .is_invalid(s.is_invalid)
                                                         .is_read_only(s.is_read_only)
                                                         .is_required(s.is_required))
                                              .child(ui::SharedString(fmt::format("required={} focused={} focus-within={} focus-visible={}",
                                                                                  s.is_required, s.is_focused, s.is_focus_within, s.is_focus_visible)));
                                      })),
                              app)));
    // Null is passed as the colour itself as well as the default, unlike "Required Field", which
    // is still created with `picker_color`. All three inputs agree on empty: no colour, no default
    // and no text, so the placeholder is what shows.
    sections.emplace_back("Empty Value",
                          ORVANE_SPECIMEN(specimen_body("cf-empty",
                                                        field_col(o::ColorField("cf-empty", std::nullopt)
                                                                      .default_value(std::nullopt)
                                                                      .state(gallery.demo_text("cf-empty", "", app))
                                                                      .label("Brand color")
                                                                      .placeholder("#000000")
                                                                      .is_required(true)),
                                                        app)),
                          "ColorField accepts an explicit null value. The empty field keeps its label and placeholder, "
                          "omits the swatch, and can be filled later.");
    // Only the box is altered here; the label stays outside these settings. `mono` is the shared
    // monospace family name, which gives hex digits equal widths.
    sections.emplace_back("Box Customisation",
                          ORVANE_SPECIMEN(specimen_body("cf-box",
                                                        field_col(o::ColorField("cf-custom-box", value)
                                                                      .state(gallery.demo_text("cf-custom-box", "#0085F5", app))
                                                                      .label("Compact editable")
                                                                      .height(28)
                                                                      .padding_x(8)
                                                                      .is_bare(true)
                                                                      .font_family(mono)),
                                                        app)),
                          "`height`, `padding_x` and `is_bare` cover both paths: the editable field here, and the "
                          "static display box. The bare specimen is the editable path.");
    // Each `sx` callback receives the root by value and must return it, so it moves the root
    // through the chain. The fill has an alpha of 0.08, a faint tint that shows how far the column
    // reaches without hiding the box. Keep the two callbacks identical: the section compares the
    // editable and static paths under the same styling.
    sections.emplace_back("Root Styling",
                          ORVANE_SPECIMEN(specimen_body("cf-root-styling",
                                                        field_col(o::ColorField("cf-sx-editable", value)
                                                                      .state(gallery.demo_text("cf-sx-editable", "#0085F5", app))
                                                                      .label("Editable")
                                                                      .description("Padded, tinted column")
                                                                      .sx([](ui::Div root) { return std::move(root).p(ui::px(8)).rounded(12).bg(ui::hsla(0.58f, 0.9f, 0.5f, 0.08f)); }),
                                                                  o::ColorField("cf-sx-static", value)
                                                                      .label("Static")
                                                                      .description("Same slot, display-only box")
                                                                      .sx([](ui::Div root) { return std::move(root).p(ui::px(8)).rounded(12).bg(ui::hsla(0.58f, 0.9f, 0.5f, 0.08f)); })),
                                                        app)),
                          "`sx` refines the field's root, the column holding the label, the box and the description, "
                          "on the editable and the static path alike; the box keeps its own chrome.");
    // The placeholder is the current colour and not a fixed sample. When the field is cleared, the
    // callback leaves `picker_color` alone, so the placeholder shows the last colour stored.
    sections.emplace_back("Hex value", ORVANE_SPECIMEN(specimen_body("cf-hex",
                                                                     field_col(o::ColorField("cf-hex", value)
                                                                                   .state(gallery.demo_text("cf-hex", "#0085F5", app))
                                                                                   .label("Brand color")
                                                                                   .description("Type a hex value such as #0085F5.")
                                                                                   .placeholder(value.to_hex())
                                                                                   .on_change(on_color)),
                                                                     app)));
    sections.emplace_back("Blur Behaviour",
                          ORVANE_SPECIMEN(specimen_body(
                              "cf-blur",
                              [&] {
                                  // A text state used as an output: the blur callback writes to it
                                  // and a read-only input displays it. It has its own id, apart
                                  // from the field's "cf-blur", so that logging does not overwrite
                                  // what was typed.
                                  const auto log = gallery.demo_text("cf-blur-log", "not blurred yet", app);
                                  // Captures the log's handle by copy because focus is lost long
                                  // after this function has returned. The `app` parameter hides
                                  // the outer `app` on purpose of scope: the callback works with
                                  // the one it is handed.
                                  auto on_blur = [log](ui::Window&, ui::App& app) {
                                      log.update(app, [](o::InputState& s, ui::Context<o::InputState>& cx) {
                                          // The text is constant, so a second blur writes the same
                                          // words again; the log shows that a blur happened, not
                                          // how many.
                                          s.set_value("blur: focus left the field");
                                          // Announces the change to whatever observes this state.
                                          // Without it, nothing in this callback would tell the
                                          // log input that its text is different.
                                          cx.notify();
                                      });
                                  };
                                  // The field and its log are returned as one column. `on_blur`
                                  // only reports the loss of focus; it does not parse or commit
                                  // the text, which remains the field's own work.
                                  return field_col(o::ColorField("cf-blur", value)
                                                       .state(gallery.demo_text("cf-blur", "#0085F5", app))
                                                       .default_value(value)
                                                       .label("Color")
                                                       .on_blur(on_blur),
                                                   o::Input(log).aria_label("Blur log").is_read_only(true));
                              }(),
                              app)),
                          BLUR_NOTE);
    // With no text state to edit, this box simply follows `picker_color`, so a colour committed in
    // "Controlled" or "Hex value" appears here on the next build.
    sections.emplace_back("Read-only display",
                          ORVANE_SPECIMEN(specimen_body("cf-readonly",
                                                        field_col(o::ColorField("cf-display", value)
                                                                      .label("Current value")
                                                                      .description("Without a text state the field is a display.")),
                                                        app)));
    // The channel setting works without a text state too: both boxes are displays, each reading
    // one channel of the same colour. For #0085F5 the red channel is 0 and the hue is about 207
    // degrees.
    sections.emplace_back("Single channel",
                          ORVANE_SPECIMEN(specimen_body(
                              "cf-single-channel",
                              row(o::ColorField("cf-hue", value).channel(o::ColorChannel::Hue).label("Hue"),
                                  o::ColorField("cf-red", value).channel(o::ColorChannel::Red).label("Red")),
                              app)));
    // Only the corner is overridden; the field is otherwise an ordinary editable one with its own
    // text, and its edits are not sent to the Gallery.
    sections.emplace_back("Styling Overrides",
                          ORVANE_SPECIMEN(specimen_body("cf-styling",
                                                        field_col(o::ColorField("cf-styling", value)
                                                                      .state(gallery.demo_text("cf-styling", "#0085F5", app))
                                                                      .default_value(value)
                                                                      .label("Color")
                                                                      .radius(4)),
                                                        app)),
                          "`radius(px)` replaces the field's default corner.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
