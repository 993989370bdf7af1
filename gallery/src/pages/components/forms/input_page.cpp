// The Input page: nine sections of single-line fields over the Gallery's keyed text states. The
// Controlled section echoes its field's text, read at the start of every build.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Takes the plain App and no Gallery context, because no handler on this page writes to the
// Gallery. Every text lives in a state that demo_text looks up by key, and the second argument is
// the text it starts with. The keys must differ from field to field, except where the same text is
// wanted twice, as with "in-controlled".
ui::AnyElement input_page(Gallery& g, ui::App& app) {
    const Page page(Page::Input);
    // Uses the same key as the field in the Controlled section, so both reach one state; if either
    // key were changed alone, the echo would follow a text nobody edits. The value is copied into
    // a string of its own, so it stays valid through the later demo_text calls, which are handed
    // the same app.
    const std::string input_controlled(g.demo_text("in-controlled", "", app).read(app).value());

    std::vector<DemoSection> sections;
    sections.reserve(9);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "in-main", field_col(o::Input(g.demo_text("in-usage", "", app)).placeholder("Enter your name")), app)),
        "Text adornments inherit the field's 14px text and 20px line height. Platform text replacement, "
        "composition updates, and paste use the same editable state as keyboard input.");
    // The labels are taken from the variant's own name(), so they follow the type if a variant is
    // renamed. The placeholders are plain literals and would have to be changed by hand.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(field_col(
            specimen_body("in-variant-Primary",
                          o::Input(g.demo_text("in-variant-primary", "", app))
                              .label(o::FieldVariant(o::FieldVariant::Primary).name())
                              .placeholder("Primary input")
                              .variant(o::FieldVariant::Primary),
                          app),
            specimen_body("in-variant-Secondary",
                          o::Input(g.demo_text("in-variant-secondary", "", app))
                              .label(o::FieldVariant(o::FieldVariant::Secondary).name())
                              .placeholder("Secondary input")
                              .variant(o::FieldVariant::Secondary),
                          app))));
    // The field sits inside a padded Surface and uses the Secondary variant, as its description
    // advises. The surface itself is the single child of the column, so the column's width rule
    // applies to the surface and not directly to the input.
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body(
            "in-in-surface",
            field_col(o::Surface().padding(24).gap(16).child(o::Input(g.demo_text("in-surface", "", app))
                                  .label("Name")
                                  .placeholder("Your name")
                                  .variant(o::FieldVariant::Secondary)
                                  .description("The lower-emphasis variant, for use on a surface"))),
            app)));
    // Two settings work together here: stretch_col is the container and full_width() is set on the
    // field. The other sections with a labelled field use field_col or demo_field for their width
    // instead.
    sections.emplace_back("Full Width",
                          ORVANE_SPECIMEN(specimen_body("in-full-width",
                                                        stretch_col(o::Input(g.demo_text("in-full", "", app))
                                                                        .label("Name")
                                                                        .placeholder("Full width input")
                                                                        .full_width()),
                                                        app)));
    // Each field has a state of its own, so switching on a type in one cannot affect the text of
    // another. All five start empty, and what they show at first is the placeholder, which is
    // never part of the value.
    sections.emplace_back(
        "Input Types",
        ORVANE_SPECIMEN(specimen_body(
            "in-input-types",
            field_col(o::Input(g.demo_text("in-pw", "", app))
                          .label("Password")
                          .input_type(o::InputType::Password)
                          .placeholder("Secret"),
                      o::Input(g.demo_text("in-num", "", app))
                          .label("Age")
                          .input_type(o::InputType::Number)
                          .min(18.0)
                          .max(120.0)
                          .placeholder("21"),
                      o::Input(g.demo_text("in-email", "", app))
                          .label("Email")
                          .input_type(o::InputType::Email)
                          .placeholder("jane@example.com"),
                      o::Input(g.demo_text("in-url", "", app))
                          .label("Website")
                          .input_type(o::InputType::Url)
                          .placeholder("https://example.com"),
                      o::Input(g.demo_text("in-tel", "", app))
                          .label("Phone")
                          .input_type(o::InputType::Tel)
                          .placeholder("+1 (555) 000-0000")),
            app)));
    // Unlike a field that is given value(), this one is not fed its text from here. Typing changes
    // the keyed state, and the next build reads that state at the top of the function: after
    // typing Ann the paragraph says "Value: Ann", and with no text it ends after the colon. The
    // handler is empty because there is nothing left to store.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "in-controlled",
            col(demo_field(o::Input(g.demo_text("in-controlled", "", app))
                               .label("Name")
                               .placeholder("Enter your name")
                               .on_change([](const ui::SharedString&, ui::Window&, ui::App&) {})),
                para(fmt::format("Value: {}", input_controlled), app)),
            app)));
    // Each field shows one state in isolation. The error on the second is a fixed message and not
    // the result of a check, so it does not depend on what is typed. The last field starts with
    // "Ava" because an empty one would have nothing to clear. Its hover colour is looked up from
    // the active theme during the build, so a rebuild after a theme change picks up the new
    // accent.
    sections.emplace_back(
        "States",
        ORVANE_SPECIMEN(specimen_body(
            "in-states",
            field_col(o::Input(g.demo_text("in-required", "", app))
                          .label("Required")
                          .placeholder("Enter a value")
                          .is_required(true),
                      o::Input(g.demo_text("in-invalid", "", app))
                          .label("Invalid")
                          .placeholder("Taken name")
                          .error_message("That name is taken."),
                      o::Input(g.demo_text("in-disabled", "", app))
                          .label("Disabled")
                          .placeholder("Unavailable")
                          .is_disabled(true),
                      o::Input(g.demo_text("in-clearable", "Ava", app))
                          .label("Clearable")
                          .placeholder("Ava Martin")
                          .is_clearable(true)
                          .clear_hover_bg(o::ActiveTheme::colors(app).accent.soft())),
            app)),
        "Labels use 14px text with 20px lines; descriptions and errors use 12px text with 16px lines, "
        "independent of surrounding leading.");
    // The two fields differ only in focus_ring(false), apart from their texts and keys, so any
    // visible difference on focus comes from that call.
    sections.emplace_back(
        "Focus Ring",
        ORVANE_SPECIMEN(specimen_body(
            "in-focus-ring",
            field_col(o::Input(g.demo_text("in-focus-ring-default", "", app))
                          .label("Default focus ring")
                          .placeholder("Focus me"),
                      o::Input(g.demo_text("in-focus-ring-hidden", "", app))
                          .label("Focus ring hidden")
                          .placeholder("Still editable")
                          .focus_ring(false)),
            app)),
        "`focus_ring(false)` keeps the input focusable and editable while suppressing only the visual focus "
        "ring. Invalid feedback and the field's normal chrome remain available.");
    // With no label, description or error set, the box is all there is to lay out. At a height of
    // 28px the 20px text line leaves 8px to share above and below it; a height under 20 would no
    // longer hold the line. The icon is passed as start content, so it belongs to the field and
    // needs no wrapper.
    sections.emplace_back(
        "Compact Box",
        ORVANE_SPECIMEN(specimen_body("in-compact-box",
                                      field_col(o::TextField(g.demo_text("in-compact", "", app))
                                                    .placeholder("Filter rows")
                                                    .height(28)
                                                    .padding_x(8)
                                                    .is_bare(true)
                                                    .start_content(icon(o::icons::SEARCH, app))),
                                      app)),
        "`height`, `padding_x` and `is_bare` are the box knobs: a 28px chromeless field with a leading icon, for "
        "a toolbar or a table cell the caller paints itself. Only the row height changes -- the text keeps its "
        "14px size and 20px line.");

    // The sections appear in the order they were added above, so moving a block moves it on the
    // page.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
