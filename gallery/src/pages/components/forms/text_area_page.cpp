// The Text Area page: six sections of multi-line fields over the Gallery's keyed text states and its
// `input_bio` sample. The Controlled section counts its field's code points at every build.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/unicode.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds six sections of text areas and passes them on with the texts of the page's catalogue
// entry. Each field is bound to a state handle, mostly fetched by key through demo_text, so typed
// text lives in the Gallery and survives a rebuild of the page. Two fields given one key would
// edit the same text, which is why every field here has its own. The Controlled section relies on
// that sharing: the value read at the top and the field itself use the key "ta-controlled".
ui::AnyElement text_area_page(Gallery& g, ui::App& app) {
    const Page page(Page::TextArea);
    // Copied into an owned string, so the count shows the text as it stood when this build began.
    // The key must stay the same as the one used in the "Controlled" section, or the count would
    // follow another field.
    const std::string controlled(g.demo_text("ta-controlled", "", app).read(app).value());

    std::vector<DemoSection> sections;
    sections.reserve(6);
    // The one field sized with height; the sections below use rows. full_width makes it fill
    // fixed_demo, so the wrapper decides how wide it is.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("ta-main",
                                      col(fixed_demo(384, o::TextArea(g.demo_text("ta-usage", "", app))
                                                              .placeholder("Share a quick project update...")
                                                              .full_width()
                                                              .height(128))),
                                      app)),
        "Platform edits support composed text and paste. Enter confirms active composition before inserting a "
        "newline.");
    // Each variant gets its own specimen_body and key, with field_col around the two. The first
    // field sets no variant and so shows the default; the second asks for Secondary.
    sections.emplace_back("Variants",
                          ORVANE_SPECIMEN(field_col(specimen_body("ta-variant-Primary",
                                                                  o::TextArea(g.demo_text("ta-primary", "", app))
                                                                      .label("Primary")
                                                                      .placeholder("Primary textarea")
                                                                      .rows(3),
                                                                  app),
                                                    specimen_body("ta-variant-Secondary",
                                                                  o::TextArea(g.demo_text("ta-secondary", "", app))
                                                                      .label("Secondary")
                                                                      .placeholder("Secondary textarea")
                                                                      .variant(o::FieldVariant::Secondary)
                                                                      .rows(3),
                                                                  app))),
                          "Labels use 14px text with 20px lines; helper and error text use 12px text with 16px lines.");
    // The Secondary variant is chosen because the field sits on a Surface. The field is a child of
    // the Surface, and the Surface is what field_col lays out.
    sections.emplace_back("In Surface",
                          ORVANE_SPECIMEN(specimen_body("ta-in-surface",
                                                        field_col(o::Surface().padding(24).gap(16).child(o::TextArea(g.demo_text("ta-surface", "", app))
                                                                              .label("Notes")
                                                                              .placeholder("Describe your product")
                                                                              .variant(o::FieldVariant::Secondary)
                                                                              .rows(3))),
                                                        app)));
    // full_width goes together with stretch_col here: the field takes the width its column offers,
    // so the column has to stretch as well.
    sections.emplace_back(
        "Full Width", ORVANE_SPECIMEN(specimen_body("ta-full-width",
                                                    stretch_col(o::TextArea(g.demo_text("ta-full", "", app))
                                                                    .label("Notes")
                                                                    .placeholder("Full width textarea")
                                                                    .rows(3)
                                                                    .full_width()),
                                                    app)));
    // The handler is empty because edits already land in the keyed state, and there is nothing to
    // copy back. The count is in code points, not bytes: "Aé" with a precomposed é is three bytes
    // in UTF-8 but gives "2 characters", while an e followed by a combining accent counts as two.
    // An empty field gives "0 characters".
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "ta-controlled",
            col(demo_field(o::TextArea(g.demo_text("ta-controlled", "", app))
                               .label("Notes")
                               .placeholder("Compose an announcement...")
                               .rows(3)
                               .on_change([](const ui::SharedString&, ui::Window&, ui::App&) {})),
                para(fmt::format("{} characters", ui::text::char_count(controlled)), app)),
            app)));
    // One row is the case where the minimum height named in the label matters. The second field is
    // bound to g.input_bio, a Gallery member, instead of a key, so its starting text is not set on
    // this page and edits made here go to that member's state.
    sections.emplace_back("Rows and Resizing",
                          ORVANE_SPECIMEN(field_col(specimen_body("ta-one-row-floor",
                                                                  o::TextArea(g.demo_text("ta-one-row-floor", "", app))
                                                                      .label("One row (38px minimum)")
                                                                      .placeholder("A compact note")
                                                                      .rows(1),
                                                                  app),
                                                    specimen_body("ta-rows-resizing",
                                                                  o::TextArea(g.input_bio)
                                                                      .label("Six rows")
                                                                      .placeholder("Write out the full meeting notes...")
                                                                      .rows(6),
                                                                  app))));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
