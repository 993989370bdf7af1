// The Date Field page: sixteen sections of segmented date fields, each bound to the Gallery's keyed
// text state of its key. The Controlled section writes the Gallery's `date_iso` and echoes it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the Date Field page from scratch on each call by filling a list of titled sections in
// display order and passing it to component_page_or_preview. Nothing typed into a field survives
// in this function: each field is bound to text that the Gallery keeps under a string key, so the
// next call finds it again under that key. The one value passed back by hand is date_iso. It is
// copied at the top, shown by the Controlled section and written by that section's change handler,
// so a new date shows up on a later build.
ui::AnyElement date_field_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::DateField);
    // Read once, before anything else: the Controlled line shows this copy.
    const std::optional<o::Date> date_iso = gallery.date_iso;
    // Built once here and handed to the Box Customisation field near the end, which is the one
    // specimen on this page that sets a font family.
    const ui::SharedString mono(o::util::MONO_FONT);

    std::vector<DemoSection> sections;
    // Sixteen matches the number of emplace_back calls below, so the vector does not reallocate
    // while it fills. It is no limit: a seventeenth section would still work, at the cost of one
    // regrowth.
    sections.reserve(16);
    // The pattern the other sections follow: the first string identifies the specimen, and the key
    // given to demo_text selects the stored text. Two fields with the same key would share one
    // text and change together, so a new field needs a key of its own. The empty second argument
    // gives the field no starting text.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "df-usage", field_col(o::DateField(gallery.demo_text("df-usage", "", app)).label("Date")), app)));
    sections.emplace_back(
        "With Icons",
        ORVANE_SPECIMEN(specimen_body(
            "df-icon", field_col(o::DateField(gallery.demo_text("df-icon", "", app)).label("Date").prefix(icon(o::icons::MOON, app))), app)));
    // Each variant gets its own specimen id and its own text key, so typing into the primary field
    // leaves the secondary one alone and the two can be compared side by side.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(col(specimen_body("df-primary", o::DateField(gallery.demo_text("df-primary", "", app)).label("Primary"), app),
                            specimen_body("df-secondary",
                                          o::DateField(gallery.demo_text("df-secondary", "", app))
                                              .label("Secondary")
                                              .variant(o::FieldVariant::Secondary),
                                          app))));
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body(
            "df-surface",
            col(o::Surface().padding(24).gap(16).child(
                o::DateField(gallery.demo_text("df-surface", "", app)).label("Date").variant(o::FieldVariant::Secondary))),
            app)));
    sections.emplace_back(
        "With Description",
        ORVANE_SPECIMEN(specimen_body(
            "df-desc", field_col(o::DateField(gallery.demo_text("df-desc", "", app)).label("Date").description("Month, day and year")), app)));
    sections.emplace_back("Required Field",
                          ORVANE_SPECIMEN(specimen_body(
                              "df-req", field_col(o::DateField(gallery.demo_text("df-req", "", app)).label("Date").is_required(true)), app)));
    // This field is given a date, 2025-12-25, because a disabled field cannot be filled in by the
    // reader and would otherwise show only its empty look.
    sections.emplace_back(
        "Disabled State",
        ORVANE_SPECIMEN(specimen_body(
            "df-dis", field_col(o::DateField(gallery.demo_text("df-dis", "2025-12-25", app)).label("Date").is_disabled(true)), app)));
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body(
            "df-full", stretch_col(o::DateField(gallery.demo_text("df-full", "", app)).label("Date").full_width(true)), app)));
    // The error look is set by hand: is_invalid(true) and the message are passed on every build,
    // whatever the field holds. Entering a date therefore does not clear them here. The With
    // Validation section below uses real bounds instead.
    sections.emplace_back("Validation", ORVANE_SPECIMEN(specimen_body("df-invalid",
                                                                      field_col(o::DateField(gallery.demo_text("df-invalid", "", app))
                                                                                    .label("Date")
                                                                                    .is_required(true)
                                                                                    .is_invalid(true)
                                                                                    .validation_errors({"Pick a date"})),
                                                                      app)));
    // The last three fields of the row start from the same text, 2025-02-03T08:45:09, so what
    // differs between them comes from the granularity alone: hour stops at 08, minute at 08:45 and
    // second at 08:45:09. The day field has no time to show and takes its date from default_value
    // instead of from the text. Each enumerator is wrapped in o::Granularity(...) because label()
    // is a member of that class. The separate field below starts at 20:45, which a twelve-hour
    // clock shows as 8:45 in the second half of the day.
    sections.emplace_back(
        "Granularity",
        ORVANE_SPECIMEN(col(
            spec_row(specimen_body("df-gran-day",
                                   spec(o::Granularity(o::Granularity::Day).label(),
                                        o::DateField(gallery.demo_text("df-gran-day", "", app))
                                            .granularity(o::Granularity::Day)
                                            .default_value(o::Date(2025, 2, 3)),
                                        app),
                                   app),
                     specimen_body("df-gran-hour",
                                   spec(o::Granularity(o::Granularity::Hour).label(),
                                        o::DateField(gallery.demo_text("df-gran-hour", "2025-02-03T08:45:09", app)).granularity(o::Granularity::Hour),
                                        app),
                                   app),
                     specimen_body("df-gran-minute",
                                   spec(o::Granularity(o::Granularity::Minute).label(),
                                        o::DateField(gallery.demo_text("df-gran-minute", "2025-02-03T08:45:09", app))
                                            .granularity(o::Granularity::Minute),
                                        app),
                                   app),
                     specimen_body("df-gran-second",
                                   spec(o::Granularity(o::Granularity::Second).label(),
                                        o::DateField(gallery.demo_text("df-gran-second", "2025-02-03T08:45:09", app))
                                            .granularity(o::Granularity::Second),
                                        app),
                                   app)),
            specimen_body("df-gran-12h",
                          o::DateField(gallery.demo_text("df-gran-12h", "2025-02-03T20:45", app))
                              .label("Twelve-hour clock")
                              .granularity(o::Granularity::Minute)
                              .hour_cycle(o::HourCycle::H12),
                          app))),
        "`granularity` sets the smallest unit the field shows. Below `day` it grows the time segments -- the same ones "
        "a `TimeField` has, so the arrows step them and digits type into them -- and the bound state holds an ISO "
        "date-and-time.");
    // The handler receives an optional, and an empty one is stored as it is, which brings the line
    // back to "No value". For 3 February 2025 the line reads "Value: 2025-02-03". The line is
    // built from the copy taken at the top, not from the Gallery, so within one build it cannot
    // differ from what was read there.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "df-ctl",
            col(o::DateField(gallery.demo_text("df-ctl", "", app))
                    .label("Date")
                    .on_change(change(cx, [](Gallery& g, std::optional<o::Date> d) { g.date_iso = d; })),
                para(date_iso ? fmt::format("Value: {}", o::calendar::format_iso(*date_iso)) : std::string("No value"), app)),
            app)));
    // Fetched once outside the section because two objects need the same handle: the form field
    // named "start" and the date field the reader types into. If they were bound to different
    // keys, the form would work on a text that the visible field never changes.
    const ui::Handle<o::InputState> form_state = gallery.demo_text("df-form", "", app);
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(specimen_body("df-form", col([&] {
                                          // The lambda is called on the spot. It lets the form,
                                          // its submit handler and the finished element be built
                                          // in separate statements where col expects a single
                                          // expression.
                                          o::Form form = o::Form().field(o::FormField::text(form_state).name("start")).on_submit(submitted_toast());
                                          // This has to come before std::move(form) below, since
                                          // the form is given away there and must not be used
                                          // afterwards. The button captures the handler by value
                                          // because the press happens long after this lambda's
                                          // locals are gone.
                                          const o::FormHandler submit = form.submit_handler();
                                          // The button is an ordinary child of the form with no
                                          // link to it except the captured handler; without that
                                          // call in on_press, pressing Save would do nothing.
                                          return std::move(form)
                                              .child(o::DateField(form_state).label("Start date").is_required(true))
                                              .child(o::Button("df-form-submit")
                                                         .label("Save")
                                                         .on_press([submit](const ui::ClickEvent&, ui::Window& w,
                                                                            ui::App& a) { submit(w, a); }));
                                      }()),
                                      app)));
    // The bounds are the first and last day of 2025, and the description states the same rule in
    // words. Nothing ties the two together, so a change to one bound needs a matching change to
    // the text.
    sections.emplace_back("With Validation", ORVANE_SPECIMEN(specimen_body("df-validate",
                                                                           field_col(o::DateField(gallery.demo_text("df-validate", "", app))
                                                                                         .label("Date")
                                                                                         .min_value(o::Date(2025, 1, 1))
                                                                                         .max_value(o::Date(2025, 12, 31))
                                                                                         .description("Must fall in 2025")),
                                                                           app)));
    sections.emplace_back("Box Customisation",
                          ORVANE_SPECIMEN(specimen_body("df-box",
                                                        field_col(o::DateField(gallery.demo_text("df-custom-box", "", app))
                                                                      .label("Compact")
                                                                      .height(28)
                                                                      .padding_x(8)
                                                                      .is_bare(true)
                                                                      .font_family(mono)),
                                                        app)),
                          "`height`, `padding_x` and `is_bare` resize the box in one call. A 28px bare box with an 8px "
                          "inset.");
    // Both fields hold the same text and the same settings except for should_force_leading_zeros,
    // so any difference on screen comes from that one call. The text 2025-02-03T08:05:07 is useful
    // here because month, day and hour are all single digits: a locale without padding shows 2, 3
    // and 8, while the forced field shows 02, 03 and 08. Under a locale that already pads them,
    // the two look alike.
    sections.emplace_back(
        "Forced Leading Zeros",
        ORVANE_SPECIMEN(field_col(specimen_body("df-leading-locale",
                                                o::DateField(gallery.demo_text("df-leading-locale", "2025-02-03T08:05:07", app))
                                                    .label("System locale")
                                                    .granularity(o::Granularity::Second)
                                                    .hour_cycle(o::HourCycle::H12),
                                                app),
                                  specimen_body("df-leading-forced",
                                                o::DateField(gallery.demo_text("df-leading-forced", "2025-02-03T08:05:07", app))
                                                    .label("Forced two-digit fields")
                                                    .granularity(o::Granularity::Second)
                                                    .hour_cycle(o::HourCycle::H12)
                                                    .should_force_leading_zeros(true),
                                                app))),
        "The system locale controls date and time segment order, separators, padding, and day-period names. The prop "
        "forces month, day, and hour segments to two digits.");
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("df-styling", field_col(o::DateField(gallery.demo_text("df-styling", "", app)).label("Date").radius(4)), app)),
        "`radius(px)` replaces the field's default corner.");

    // The title, description and import line come from the Page value made at the top, so the
    // enumerator chosen there must match the sections built here.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
