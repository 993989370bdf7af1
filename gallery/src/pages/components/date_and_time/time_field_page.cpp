// The Time Field page: sixteen sections of segmented time fields, each bound to the Gallery's keyed
// time state of its specimen id (09:30 on first use).
#include <optional>
#include <string_view>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/time_field.hpp"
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

// Builds the page as a list of titled sections and hands it to the page scaffold. Fields are bound
// to state through `gallery.demo_time`, looked up by the same id that names the specimen, so a
// copied section needs both strings changed or it shares its time with the original. The field
// edits that state itself, and the `on_change` handlers here have empty bodies. Two sections need
// more than a chain of setters: Validation reads the state back during the build, and Form Example
// wires a field, a form and a button together in a fixed order.
ui::AnyElement time_field_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::TimeField);
    // Used by the Box Customisation section for the stepper hover fill. It is read from the active
    // theme on each build, so it follows a theme change, while the height and padding in that
    // section are fixed numbers.
    const ui::Hsla accent_soft = o::ActiveTheme::colors(app).accent.soft();
    const ui::SharedString mono(o::util::MONO_FONT);

    std::vector<DemoSection> sections;
    // One slot for each section below, so the vector does not reallocate as it fills. A further
    // section would still be accepted, after a regrowth.
    sections.reserve(16);
    // No `hour_cycle` is set here, which leaves the choice to the system's regional settings. The
    // later sections that need a particular cycle set H12 or H24 themselves, so they do not depend
    // on the machine.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("tmf-usage", field_col(o::TimeField(gallery.demo_time("tmf-usage", app)).label("Time")), app)),
        "Uses your system regional segment order, separators, padding, day-period names, and 12- or 24-hour cycle.");
    sections.emplace_back(
        "With Icons",
        ORVANE_SPECIMEN(specimen_body(
            "tmf-icon", field_col(o::TimeField(gallery.demo_time("tmf-icon", app)).label("Time").prefix(icon(o::icons::SUN, app))), app)));
    // The one field on the page that asks for the `Secondary` variant, paired with the `Surface`
    // it sits on.
    sections.emplace_back(
        "On Surface",
        ORVANE_SPECIMEN(specimen_body(
            "tmf-surface",
            col(o::Surface().padding(24).gap(16).child(
                o::TimeField(gallery.demo_time("tmf-surface", app)).label("Time").variant(o::FieldVariant::Secondary))),
            app)));
    sections.emplace_back(
        "With Description",
        ORVANE_SPECIMEN(specimen_body(
            "tmf-desc", field_col(o::TimeField(gallery.demo_time("tmf-desc", app)).label("Time").description("Hour and minute")), app)));
    // The state starts at 09:30, so the field opens with a time already present. The requirement
    // shows its effect once the time has been cleared.
    sections.emplace_back("Required Field",
                          ORVANE_SPECIMEN(specimen_body(
                              "tmf-req", field_col(o::TimeField(gallery.demo_time("tmf-req", app)).label("Time").is_required(true)), app)));
    sections.emplace_back("Disabled State",
                          ORVANE_SPECIMEN(specimen_body(
                              "tmf-dis", field_col(o::TimeField(gallery.demo_time("tmf-dis", app)).label("Time").is_disabled(true)), app)));
    sections.emplace_back("Full Width",
                          ORVANE_SPECIMEN(specimen_body(
                              "tmf-full", fixed_demo(400, o::TimeField(gallery.demo_time("tmf-full", app)).label("Time").full_width(true)),
                              app)));
    // An immediately invoked lambda, because the state handle is needed twice: once to bind the
    // field and once to read the current value for `is_invalid`. Naming it also means a single
    // lookup serves both uses.
    sections.emplace_back("Validation", ORVANE_SPECIMEN([&] {
                              const auto time = gallery.demo_time("tmf-invalid", app);
                              // `is_invalid` depends only on whether a time is present, worked out
                              // when the page is built. The starting 09:30 gives false, and a
                              // cleared field gives true on the next build. The 09:00 and 17:30
                              // bounds go to the field separately and play no part in this flag.
                              return specimen_body("tmf-invalid",
                                                   field_col(o::TimeField(time)
                                                                 .label("Time")
                                                                 .min_value(o::Time(9, 0))
                                                                 .max_value(o::Time(17, 30))
                                                                 .is_required(true)
                                                                 .is_invalid(!time.read(app).value)
                                                                 .error_message("Pick a time")),
                                                   app);
                          }()));
    // The handler receives an optional because a field can be without a time, so code placed here
    // has to deal with the empty case before reading an hour.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body("tmf-ctl",
                                      col(o::TimeField(gallery.demo_time("tmf-ctl", app))
                                              .label("Time")
                                              .on_change(change(cx, [](Gallery&, std::optional<o::Time>) {}))),
                                      app)),
        "The field owns the value; `on_change` reports each edit.");
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(specimen_body(
            "tmf-form",
            col([&] {
                // The field is a named local because it is used twice: the form first takes its
                // form field, and only then is the field moved in as a child. Asking `start` for
                // its form field after the move would read a moved-from object.
                o::TimeField start = o::TimeField(gallery.demo_time("tmf-form", app)).label("Start time").name("start_time").is_required(true);
                o::Form form = o::Form().field(*start.form_field(app)).on_submit(submitted_toast());
                // Taken before `form` is moved on the next line, for the same reason. The handler
                // is a separate object, so the button can hold it although the button ends up as a
                // child of that very form.
                const o::FormHandler submit = form.submit_handler();
                // The press handler captures `submit` by value. It runs long after this lambda has
                // returned, when a reference to the local would dangle. The click event is
                // ignored; the window and app are passed on to the form's handler, which leads to
                // `submitted_toast`.
                return std::move(form).child(std::move(start)).child(
                    o::Button("tmf-form-submit")
                        .label("Save")
                        .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); }));
            }()),
            app)));
    // The validator answers with a message to reject a time and with `nullopt` to accept it. It
    // works on the field's own value, so unlike the Validation section this one reads no state
    // during the build.
    sections.emplace_back("With Validation", ORVANE_SPECIMEN(specimen_body("tmf-validate",
                                                                           field_col(o::TimeField(gallery.demo_time("tmf-validate", app))
                                                                                         .label("Meeting time")
                                                                                         .description("Office hours are 09:00 to 17:00")
                                                                                         .validate([](const std::optional<o::Time>& time) -> std::optional<ui::SharedString> {
                                                                                             // Only the hour is tested, and the window is open at
                                                                                             // its end: 09:00 and 16:59 pass, while 08:59 and
                                                                                             // 17:00 are rejected. The presence check comes first
                                                                                             // because `time` may be empty, and reading its hour
                                                                                             // then would be undefined behaviour.
                                                                                             if (time && (time->hour < 9 || time->hour >= 17))
                                                                                                 return ui::SharedString("Pick a time inside office hours");
                                                                                             // Reached for a time inside the window and also for
                                                                                             // an empty field, so clearing the time produces no
                                                                                             // message from this validator. The starting 09:30
                                                                                             // ends up here too.
                                                                                             return std::nullopt;
                                                                                         })),
                                                                           app)));
    // H24 pins the cycle, so an evening time such as 21:30 keeps its hour of 21 and needs no day
    // period, even where the system prefers a 12-hour clock.
    sections.emplace_back(
        "24-hour",
        ORVANE_SPECIMEN(specimen_body("tmf-24-hour",
                                      field_col(o::TimeField(gallery.demo_time("tmf-24-hour", app))
                                                    .label("Start time")
                                                    .hour_cycle(o::HourCycle::H24)
                                                    .description("Click a segment, then use the steppers.")
                                                    .on_change(change(cx, [](Gallery&, std::optional<o::Time>) {}))),
                                      app)));
    // H12 pins the other cycle: 21:30 is shown with the hour 9 and a day period, and the seconds
    // add a third numeric segment.
    sections.emplace_back(
        "12-hour with seconds",
        ORVANE_SPECIMEN(specimen_body("tmf-12-hour-seconds",
                                      field_col(o::TimeField(gallery.demo_time("tmf-12-hour-seconds", app))
                                                    .label("Reminder")
                                                    .hour_cycle(o::HourCycle::H12)
                                                    .show_seconds(true)
                                                    .on_change(change(cx, [](Gallery&, std::optional<o::Time>) {}))),
                                      app)));
    // Two fields with the same cycle and seconds setting, so the forced padding is the one
    // difference in how they format a time. With the starting 09:30 the first may show 9 or 09,
    // depending on the locale, and the second shows 09. Where the locale already pads the hour,
    // the two look alike. Their ids differ, so editing one does not change the other.
    sections.emplace_back(
        "Forced Leading Zeros",
        ORVANE_SPECIMEN(field_col(specimen_body("tmf-leading-locale",
                                                o::TimeField(gallery.demo_time("tmf-leading-locale", app))
                                                    .label("Locale default")
                                                    .hour_cycle(o::HourCycle::H12)
                                                    .show_seconds(true),
                                                app),
                                  specimen_body("tmf-leading-forced",
                                                o::TimeField(gallery.demo_time("tmf-leading-forced", app))
                                                    .label("Forced two-digit hour")
                                                    .hour_cycle(o::HourCycle::H12)
                                                    .show_seconds(true)
                                                    .should_force_leading_zeros(true),
                                                app))),
        "The system locale controls numeric padding; this prop only forces the hour to two digits.");
    sections.emplace_back("Box Customisation",
                          ORVANE_SPECIMEN(specimen_body("tmf-custom-box",
                                                        field_col(o::TimeField(gallery.demo_time("tmf-custom-box", app))
                                                                      .label("Compact")
                                                                      .height(28)
                                                                      .padding_x(8)
                                                                      .is_bare(true)
                                                                      .stepper_hover_bg(accent_soft)
                                                                      .font_family(mono)),
                                                        app)),
                          "The same box seam as the other fields: `height`, `padding_x` and `is_bare`.");
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("tmf-styling", field_col(o::TimeField(gallery.demo_time("tmf-styling", app)).label("Time").radius(4)), app)),
        "`radius(px)` replaces the field's default corner.");

    // The texts around the sections come from the catalogue entry for `Page::TimeField`, and the
    // sections keep the order in which they were added.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
