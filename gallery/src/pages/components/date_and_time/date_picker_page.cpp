// The Date Picker page: ten sections, each picker bound to the Gallery's keyed calendar state of its
// specimen id. The Usage and Render Function pickers share `date_picker_open`; the Usage and Controlled
// pickers report into `cal_picked`, which the Controlled line echoes.
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the Date Picker page anew on each call, with each picker bound to calendar state that the
// Gallery keeps by key. Two Gallery members link sections to each other. The open flag is copied
// at the top, passed to two pickers and changed by handlers, so opening one of them opens both on
// the next build. The picked date is written by two pickers and echoed by one line, which shows
// whichever date was reported last. Handlers run after this function has returned, so they reach
// the Gallery through cx or a weak handle and not through the reference parameter.
ui::AnyElement date_picker_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    // Read first, on every path: the Usage and Render Function pickers show this copy.
    const bool is_open = gallery.date_picker_open;
    // Taken for the Render Function section, whose nested callbacks outlive this call and so
    // cannot hold on to `gallery` or `cx` by reference. Being weak, the copies stored in those
    // callbacks do not keep the Gallery alive.
    const ui::WeakHandle<Gallery> render_props_gallery = cx.weak_handle();
    ui::App& app = cx.app();
    const Page page(Page::DatePicker);
    // A copy, so the Controlled line shows one consistent value for the whole build even though
    // handlers may replace the member later. It is empty until a picker has reported a date.
    const std::optional<o::Date> cal_picked = gallery.cal_picked;
    // Captures by reference, which holds because it is called only while this function runs. It
    // must not be stored in a handler.
    const auto demo_calendar = [&](std::string_view key) { return gallery.demo_calendar(key, app); };

    std::vector<DemoSection> sections;
    sections.reserve(10);
    // This picker does not decide by itself whether it is open: it shows is_open and reports a
    // wish to change through on_open_change. If that handler were dropped, its trigger could no
    // longer change the flag.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "dp-usage",
            ui::div().w(ui::px(288)).child(
                o::DatePicker(demo_calendar("dp-usage"))
                    .name("date")
                    .label("Date")
                    .is_open(is_open)
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.date_picker_open = open; }))
                    .on_change(change(cx, [](Gallery& g, std::optional<o::Date> date) {
                        // An empty optional is stored too, so clearing the date here also resets
                        // the Controlled section's line to "No value".
                        g.cal_picked = date;
                        // Since the open state is held by the Gallery, picking a date has to clear
                        // the flag here for the popover to close. For example, picking 3 February
                        // 2026 stores that date, closes this picker and the Render Function one,
                        // and makes the Controlled line read "Value: 2026-02-03".
                        g.date_picker_open = false;
                    }))),
            app)));
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body(
            "dp-disabled", field_col(o::DatePicker(demo_calendar("dp-disabled")).label("Date").is_disabled(true)), app)));
    // Only the reported date is controlled here; the open state is left to the picker. The
    // picker's own calendar state is separate from the Usage one, so the line may show a date that
    // was picked in the Usage section while this picker still shows another.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "dp-controlled",
            col(o::DatePicker(demo_calendar("dp-controlled"))
                    .label("Date")
                    .on_change(change(cx, [](Gallery& g, std::optional<o::Date> date) { g.cal_picked = date; })),
                para(cal_picked ? fmt::format("Value: {}", o::calendar::format_iso(*cal_picked)) : std::string("No value"), app)),
            app)));
    // The bounds run from 1 December 2025 to 30 June 2026, but the invalid look does not depend on
    // them: is_invalid(true) is passed on every build, so a date inside the bounds keeps it.
    sections.emplace_back("Validation", ORVANE_SPECIMEN(specimen_body("dp-invalid",
                                                                      field_col(o::DatePicker(demo_calendar("dp-invalid"))
                                                                                    .label("Date")
                                                                                    .min_value(o::Date(2025, 12, 1))
                                                                                    .max_value(o::Date(2026, 6, 30))
                                                                                    .is_invalid(true)),
                                                                      app)));
    sections.emplace_back(
        "Format Options",
        ORVANE_SPECIMEN(specimen_body(
            "dp-format", col(o::DatePicker(demo_calendar("dp-format")).label("Date").default_value(o::Date(2026, 2, 3))),
            app)),
        "The trigger follows the operating system's regional date order, separators, and numeric padding. Its state "
        "and submitted value stay ISO-formatted.");
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(specimen_body("dp-form", col([&] {
                                          // The picker is a named local because it is used twice:
                                          // first to supply the form's field, then as a child of
                                          // the form. The name "start" is set before form_field is
                                          // called, so the field is requested from a fully
                                          // configured picker.
                                          o::DatePicker picker = o::DatePicker(demo_calendar("dp-form"))
                                                                     .label("Start date")
                                                                     .name("start")
                                                                     .is_required(true);
                                          // This must run while the picker is still whole, before
                                          // it is moved into the form below. The dereference
                                          // requires form_field to return a value.
                                          o::Form form = o::Form().field(*picker.form_field(app)).on_submit(submitted_toast());
                                          // Obtained before the form is moved in the return
                                          // statement, then copied into the button's handler,
                                          // which is called after both locals are gone.
                                          const o::FormHandler submit = form.submit_handler();
                                          return std::move(form).child(std::move(picker)).child(
                                              o::Button("dp-form-submit")
                                                  .label("Save")
                                                  .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                                                      submit(w, a);
                                                  }));
                                      }()),
                                      app)));
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "dp-indicator",
            col(o::DatePicker(demo_calendar("dp-indicator")).label("Date").trigger_indicator(icon(o::icons::CHECK, app))),
            app)),
        "A custom indicator replaces the default calendar glyph; this example uses a check without changing the trigger "
        "behavior.");
    // No on_open_change is given here. The section changes the flag through its own button, and
    // the picker follows the flag through is_open, together with the Usage picker.
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body(
            "dp-render-props",
            field_col(o::DatePicker(demo_calendar("dp-render-props"))
                          .is_open(is_open)
                          .is_required(true)
                          .content([render_props_gallery](const o::DatePickerRenderState& state) -> ui::AnyElement {
                              // The content is drawn from the state the picker passes in, not from
                              // is_open above. A required picker that is closed and has no error
                              // reads "required · valid · closed", and its button is labelled
                              // "Open".
                              return ui::div()
                                  .flex()
                                  .flex_col()
                                  .items_start()
                                  .gap(ui::px(8))
                                  .child(ui::Text(fmt::format("{} \u00b7 {} \u00b7 {}", state.is_required ? "required" : "optional",
                                                             state.is_invalid ? "invalid" : "valid",
                                                             state.is_open ? "open" : "closed")))
                                  .child(o::Button("dp-render-props-toggle")
                                             .label(state.is_open ? ui::SharedString("Close") : ui::SharedString("Open"))
                                             .on_press([render_props_gallery](const ui::ClickEvent&, ui::Window&, ui::App& a) {
                                                 (void)render_props_gallery.update(a, [](Gallery& g, ui::Context<Gallery>& gcx) {
                                                     // Flips the Gallery's current value instead of
                                                     // storing the opposite of the state seen at drawing
                                                     // time, so a press acts on the flag as it is now
                                                     // even if another handler changed it in between.
                                                     g.date_picker_open = !g.date_picker_open;
                                                     // This handler updates the Gallery directly, without
                                                     // the change helper used elsewhere on the page, so
                                                     // it has to announce the change itself for the page
                                                     // to be redrawn with the new flag.
                                                     gcx.notify();
                                                 });
                                             }));
                          })),
            app)));
    // The locale tag keeps English for the language and selects the Indian calendar through its ca
    // extension. The default is today's date, so this specimen looks different from day to day.
    sections.emplace_back(
        "International Calendar",
        ORVANE_SPECIMEN(specimen_body("dp-indian",
                                      field_col(o::DatePicker(demo_calendar("dp-indian"))
                                                    .label("Date")
                                                    .locale("en-US-u-ca-indian")
                                                    .default_value(o::Date::today(app))),
                                      app)),
        "The field and the popover grid share the locale override. Segment order follows that locale; selected values "
        "stay Gregorian ISO dates.");
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(specimen_body("dp-placement",
                                      field_col(o::DatePicker(demo_calendar("dp-placement"))
                                                    .label("Top placement")
                                                    .placement(o::Placement::Top)),
                                      app)),
        "The calendar popover accepts the shared 22-value placement vocabulary. Velora defaults to a centered bottom "
        "popover; this specimen opts into top placement.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
