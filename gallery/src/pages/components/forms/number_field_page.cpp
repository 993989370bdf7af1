// The Number Field page: eighteen sections of number fields over the Gallery's number states. The
// Controlled section echoes its state's value, read at the start of every build.
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/number_field.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
// The largest finite double, used as an upper limit that no realistic entry reaches. Being finite,
// it can be compared and subtracted like any other number, whereas infinity minus infinity would
// give NaN.
constexpr double MAX_DOUBLE = std::numeric_limits<double>::max();
}  // namespace

// Fields and echoes share states that demo_number finds by key; its numbers are the starting
// value, minimum, maximum and step, in that order. Settings on a NumberField, such as min_value or
// validate, come on top of what the state already holds, so a limit may need changing in both
// places.
ui::AnyElement number_field_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::NumberField);
    // This looks up the state that the Controlled section's field edits further down. It runs
    // first, so keep the key and the four numbers the same in both calls: start 5, range 0 to 20,
    // step 1. The value is a plain double copied here, so the echo shows what the state held when
    // the build began.
    const double nf_controlled = g.demo_number("nf-ctl", 5, 0, 20, 1, app).read(app).value();
    // A reference to the theme's colours, not a copy. It is used only while the sections are being
    // built and no handler captures it.
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    sections.reserve(18);
    // The start of 1024 and the minimum of 0 are given to the state and repeated on the field;
    // keep the pairs equal. The maximum is set on the state alone. The name is the one a form
    // would file the value under.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "nf-main",
                                       field_col(o::NumberField(g.demo_number("nf-usage", 1024, 0, MAX_DOUBLE, 1, app))
                                                     .default_value(1024)
                                                     .min_value(0)
                                                     .name("width")
                                                     .full_width(true)
                                                     .label("Width")),
                                       app)));
    // Both states have the same start, range and step, which leaves the variant as the only
    // setting that differs between the two fields besides the label.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(col(specimen_body("nf-variant-Primary",
                                          o::NumberField(g.demo_number("nf-primary", 5, 0, 20, 1, app)).label("Primary"),
                                          app),
                            specimen_body("nf-variant-Secondary",
                                          o::NumberField(g.demo_number("nf-secondary", 5, 0, 20, 1, app))
                                              .label("Secondary")
                                              .variant(o::FieldVariant::Secondary),
                                          app))));
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body(
            "nf-in-surface",
            col(o::Surface().padding(24).gap(16).child(o::NumberField(g.demo_number("nf-surface", 2, 0, 10, 1, app))
                                                           .label("Seats")
                                                           .variant(o::FieldVariant::Secondary)
                                                           .description("The secondary variant, for use on a surface"))),
            app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("nf-description",
                                                        col(o::NumberField(g.demo_number("nf-desc", 1, 0, 99, 1, app))
                                                                .label("Quantity")
                                                                .description("How many licences to buy")),
                                                        app)));
    sections.emplace_back("Required Field",
                          ORVANE_SPECIMEN(specimen_body("nf-required",
                                                        col(o::NumberField(g.demo_number("nf-req", 1, 0, 99, 1, app))
                                                                .label("Quantity")
                                                                .is_required(true)),
                                                        app)));
    sections.emplace_back("Disabled State",
                          ORVANE_SPECIMEN(specimen_body("nf-disabled",
                                                        col(o::NumberField(g.demo_number("nf-dis", 8, 0, 99, 1, app))
                                                                .label("Quantity")
                                                                .is_disabled(true)),
                                                        app)));
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body("nf-full-width",
                                      stretch_col(o::NumberField(g.demo_number("nf-full", 3, 0, 99, 1, app))
                                                      .label("Quantity")
                                                      .full_width(true)),
                                      app)));
    // The whole specimen is built in a lambda that is called at once, because the error has to be
    // worked out before the field that shows it.
    sections.emplace_back("Validation", ORVANE_SPECIMEN([&] {
                              // Here the state allows 0 while the field below sets a minimum of 1.
                              // The start of 0 is thus a value the state can hold and the check
                              // can object to.
                              const auto quantity = g.demo_number("nf-invalid", 0, 0, 99, 1, app);
                              // The text the field shows, not the clamped value behind it, decides.
                              const std::optional<double> typed = o::parse_number(quantity.read(app).input.read(app).value());
                              // The empty case is tested first, so the dereference happens only
                              // when there is a number. A text of 0 or 0.5 counts as nothing
                              // ordered, and so does a text that does not parse; 3 gives false and
                              // clears the error.
                              const bool none = !typed || *typed < 1;
                              // The invalid flag and the message list both depend on the same
                              // boolean, so the field cannot be red without a message or show a
                              // message while valid. Both branches name the vector type because a
                              // bare brace list cannot be an operand of the conditional operator.
                              return specimen_body("nf-validation",
                                                   col(o::NumberField(quantity)
                                                           .label("Quantity")
                                                           .min_value(1)
                                                           .max_value(99)
                                                           .is_required(true)
                                                           .is_invalid(none)
                                                           .validation_errors(none ? std::vector<ui::SharedString>{"Order at least one"}
                                                                                   : std::vector<ui::SharedString>{})),
                                                   app);
                          }()));
    // The change handler stores nothing, since the new number is already in the state that the top
    // of the function reads. A state without a number holds NaN, which is checked before
    // formatting so that the paragraph says "none". The check needs isnan because NaN is not equal
    // even to itself.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body("nf-controlled",
                                      col(o::NumberField(g.demo_number("nf-ctl", 5, 0, 20, 1, app))
                                              .label("Quantity")
                                              .on_change(change(cx, [](Gallery&) {})),
                                          para(fmt::format("Value: {}", std::isnan(nf_controlled) ? "none" : o::format_number(nf_controlled)), app)),
                                      app)));
    // The step is the last argument of demo_number, not a setting on the field. One step up takes
    // the first field from 10 to 15 and the second from 1.5 to 1.6. A step of 0.1 has no exact
    // binary form, so the pair covers both an exact and an inexact step.
    sections.emplace_back(
        "Step Values",
        ORVANE_SPECIMEN(specimen_body(
            "nf-step-values",
            col(o::NumberField(g.demo_number("nf-step-5", 10, 0, 100, 5, app)).label("Step 5"),
                o::NumberField(g.demo_number("nf-step-tenth", 1.5, 0, 10, 0.1, app)).label("Step 0.1")),
            app)));
    // The price state is a member of the Gallery and is not looked up by key, so its start, range
    // and step are not chosen here. The format decides only how the number is written; the state
    // still holds a plain double.
    sections.emplace_back("Format Options",
                          ORVANE_SPECIMEN(specimen_body("nf-format-options",
                                                        col(o::NumberField(g.price)
                                                                .label("Price")
                                                                .format_options(o::NumberFormat::for_currency("USD"))),
                                                        app)));
    sections.emplace_back(
        "Form Example", ORVANE_SPECIMEN(specimen_body(
                            "nf-form-example", col([&] {
                                // The form and the field get the same handle, so what is submitted
                                // is the number on screen. The range starts at 1, so an order for
                                // no seats is outside what the state allows.
                                const ui::Handle<o::NumberState> seats = g.demo_number("nf-form", 1, 1, 99, 1, app);
                                // The name "seats" is given again on the NumberField below, and
                                // the two should be changed together.
                                o::Form form = o::Form().field(o::FormField::number(seats).name("seats")).on_submit(submitted_toast());
                                // Must come before the return, which moves the form. The button
                                // keeps its own copy of the handler and can call it after this
                                // lambda and its locals are gone.
                                const o::FormHandler submit = form.submit_handler();
                                return std::move(form)
                                    .child(o::NumberField(seats).label("Seats").name("seats").is_required(true))
                                    .child(o::Button("nf-form-submit")
                                               .label("Buy")
                                               .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                                                   submit(w, a);
                                               }));
                            }()),
                            app)));
    // The state's range begins at 0, below the 100 that the rule asks for, so that the rule can be
    // seen to fail. From 200 in steps of 10, ten steps down reach 100, which passes, and the
    // eleventh gives 90 and the message.
    sections.emplace_back(
        "With Validation",
        ORVANE_SPECIMEN(specimen_body("nf-with-validation",
                                      col(o::NumberField(g.demo_number("nf-validate", 200, 0, 1000, 10, app))
                                              .label("Budget")
                                              .description("At least 100")
                                              .validate([](double v) -> std::optional<ui::SharedString> {
                                                  // The limit itself is accepted, in line with the
                                                  // description's "At least 100". NaN compares false
                                                  // with any number and so gets no message from this
                                                  // rule.
                                                  if (v < 100) return ui::SharedString("Budget must be at least 100");
                                                  return std::nullopt;
                                              })),
                                      app)));
    // Each icon replaces the picture on one stepper only. Left goes with decrement and right with
    // increment; swapping them would make the arrows point against the change they cause.
    sections.emplace_back("Custom Icons",
                          ORVANE_SPECIMEN(specimen_body("nf-custom-icons",
                                                        col(o::NumberField(g.demo_number("nf-icons", 1024, 0, 4096, 1, app))
                                                                .label("Width (Custom Icons)")
                                                                .description("Custom icon children")
                                                                .decrement_icon(icon(o::icons::CHEVRON_LEFT, app))
                                                                .increment_icon(icon(o::icons::CHEVRON_RIGHT, app))),
                                                        app)));
    // The icons are built here as bare svg elements, not through icon(), which allows the size of
    // 11px and the colour to be set directly. With the steppers stacked, the upward chevron must
    // be the increment one. The colour comes from the theme reference taken at the start of the
    // build.
    sections.emplace_back(
        "With Chevrons",
        ORVANE_SPECIMEN(specimen_body(
            "nf-with-chevrons",
            col(o::NumberField(g.demo_number("nf-chev", 99, 0, 999, 1, app))
                    .label("Amount")
                    .format_options(o::NumberFormat::for_currency("EUR"))
                    .vertical_steppers(true)
                    .increment_icon(ui::svg().path(o::icons::CHEVRON_UP).w(ui::px(11)).h(ui::px(11)).color(colors.foreground))
                    .decrement_icon(
                        ui::svg().path(o::icons::CHEVRON_DOWN).w(ui::px(11)).h(ui::px(11)).color(colors.foreground))),
            app)));
    // A fixed-width font gives each digit the same width, so the number does not shift sideways as
    // it changes from, say, 11 to 18.
    sections.emplace_back("Box Customisation",
                          ORVANE_SPECIMEN(specimen_body("nf-box-customisation",
                                                        field_col(o::NumberField(g.demo_number("nf-custom-box", 5, 0, 20, 1, app))
                                                                      .label("Compact")
                                                                      .height(28)
                                                                      .padding_x(8)
                                                                      .is_bare(true)
                                                                      .font_family(ui::SharedString(o::util::MONO_FONT))),
                                                        app)),
                          "`height` resizes the group and the inner field together; `padding_x` moves the input's "
                          "inset without touching the steppers; `is_bare` drops the group's paint.");
    // The fill is read from the theme during the build, so it follows the accent colour without a
    // fixed value here.
    sections.emplace_back(
        "Hover Colour",
        ORVANE_SPECIMEN(specimen_body("nf-hover-colour",
                                      field_col(o::NumberField(g.demo_number("nf-hover-colour", 5, 0, 20, 1, app))
                                                    .label("Quantity")
                                                    .group_hover_bg(colors.accent.soft())),
                                      app)),
        "`group_hover_bg` names the fill the hovered group fades to, in place of `--field-hover`; a focused, invalid "
        "or disabled group keeps its own chrome.");
    // Uses the Gallery's own number state, so its limits and step are not set here either. Hiding
    // the steppers is a setting of this field alone and leaves the state untouched.
    sections.emplace_back("Without steppers",
                          ORVANE_SPECIMEN(specimen_body("nf-without-steppers",
                                                        col(o::NumberField(g.number).label("Quantity").hide_steppers(true)),
                                                        app)));

    // By this point every echo and error has been worked out, so the scaffold receives finished
    // sections and needs nothing more from the Gallery.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
