// The Date Range Picker page: ten sections, each picker bound to the Gallery's keyed range state of its
// specimen id. The Usage and Render Function pickers share `range_open`; the Controlled picker writes
// its range as text under the keyed demo text "drp-controlled".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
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

// Builds the Date Range Picker page anew on each call, with each picker bound to range state that
// the Gallery keeps by key. Open state is handled in three ways: two pickers share one Gallery
// member, the Placement picker has a keyed flag of its own, and the rest are left to themselves.
// The values needed from the Gallery are read before the sections are built, and handlers write
// new ones for a later build. The Controlled picker goes through a state handle, whose range its
// handler also turns into text for the Gallery.
ui::AnyElement date_range_picker_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    // Read first, on every path: the Usage and Render Function pickers show this copy.
    const bool is_open = gallery.range_open;
    // Copied by value into the Render Function callbacks, which run after this function has
    // returned and its parameters are out of reach.
    const ui::WeakHandle<Gallery> render_props_gallery = cx.weak_handle();
    ui::App& app = cx.app();
    const Page page(Page::DateRangePicker);
    // Shortens the calls below and is used only during this build; its reference captures would
    // dangle if it were kept in a handler.
    const auto demo_range = [&](std::string_view key) { return gallery.demo_range(key, app); };
    // The key has to stay the same string as the one set_demo_flag writes in the Placement
    // section. If they differed, the picker would be told on every build that its flag had not
    // changed.
    const bool placement_open = gallery.demo_overlay("drp-placement-open");
    // Fetched once so that the picker, the value passed to it and its change handler all refer to
    // the same range state.
    const ui::Handle<o::DateRangeState> controlled = demo_range("drp-controlled");
    const o::DateRangeState& controlled_range = controlled.read(app);

    std::vector<DemoSection> sections;
    sections.reserve(10);
    // The picker shows the shared flag and the handler writes it. Unlike the Usage section of the
    // Date Picker page, there is no on_change here, so choosing a range does not clear the flag
    // from this code.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "drp-usage",
            col(ui::div().w(ui::px(320)).child(
                o::DateRangePicker(demo_range("drp-usage"))
                    .label("Trip dates")
                    .is_open(is_open)
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.range_open = open; })))),
            app)));
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body(
            "drp-disabled", field_col(o::DateRangePicker(demo_range("drp-disabled")).label("Stay").is_disabled(true)),
            app)));
    // The start and end passed to value() come from the same state the picker is bound to, so the
    // picker shows what that state holds. Either end may be empty while a range is only half
    // chosen.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "drp-controlled",
            col(o::DateRangePicker(controlled)
                    .label("Stay")
                    .value(controlled_range.start, controlled_range.end)
                    .on_change([controlled, gallery = cx.weak_handle()](ui::Window&, ui::App& a) {
                        // The callback receives no range, so it reads the state through its
                        // captured handle at the moment of the change. The start and end read
                        // during the build would be out of date by then.
                        const o::DateRangeState& range = controlled.read(a);
                        // Text is produced only for a complete range: 3 to 10 February 2025 gives
                        // "2025-02-03 to 2025-02-10". With one end missing the result is an empty
                        // string, which also guards the two dereferences. The empty text is stored
                        // as well, so starting a new range replaces the text of the previous one.
                        const std::string text = range.start && range.end
                                                     ? fmt::format("{} to {}", o::calendar::format_iso(*range.start),
                                                                   o::calendar::format_iso(*range.end))
                                                     : std::string();
                        (void)gallery.update(a, [&](Gallery& g, ui::Context<Gallery>& gcx) {
                            // The text is finished before the update begins, so the Gallery is
                            // changed from a plain string and the range state is no longer needed
                            // at this point.
                            g.set_demo_text_value("drp-controlled", text);
                            // The Gallery is updated directly here and not through the change
                            // helper, so the redraw has to be requested explicitly.
                            gcx.notify();
                        });
                    })),
            app)),
        "The range lives in the state entity the caller owns.");
    // The minimum is taken from today's date on each build and so moves forward by itself. The
    // invalid look is fixed and shows even for a range that respects the minimum.
    sections.emplace_back(
        "Validation",
        ORVANE_SPECIMEN(specimen_body("drp-invalid",
                                      field_col(o::DateRangePicker(demo_range("drp-invalid"))
                                                    .label("Stay")
                                                    .min_value(o::Date::today(app))
                                                    .is_invalid(true)),
                                      app)));
    // A fixed range, 3 to 10 February 2025, keeps the specimen the same from day to day, and its
    // single-digit start day makes the regional padding visible.
    sections.emplace_back(
        "Format Options",
        ORVANE_SPECIMEN(specimen_body("drp-format",
                                      col(o::DateRangePicker(demo_range("drp-format"))
                                              .label("Stay")
                                              .default_value(o::Date(2025, 2, 3), o::Date(2025, 2, 10))),
                                      app)),
        "Both ends follow the operating system's regional date order, separators, and numeric padding. Their state "
        "and submitted values stay ISO-formatted.");
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(specimen_body("drp-form", col([&] {
                                          // The range is submitted as two separate values, so each
                                          // end gets its own name: check_in and check_out. The
                                          // picker is a named local because the form needs its
                                          // fields before it takes the picker itself as a child.
                                          o::DateRangePicker stay = o::DateRangePicker(demo_range("drp-form"))
                                                                        .label("Stay")
                                                                        .start_name("check_in")
                                                                        .end_name("check_out")
                                                                        .min_value(o::Date::today(app))
                                                                        .is_required(true)
                                                                        .validate([](const std::optional<o::DateRange>& stay) -> std::optional<ui::SharedString> {
                                                                            // Dates are compared as running day numbers, so
                                                                            // month and year ends need no special care: 31
                                                                            // January and 1 February differ by one. The test
                                                                            // includes equality because a stay needs at least
                                                                            // one night. Check-in and check-out both on 3
                                                                            // February are refused, while check-out on 4
                                                                            // February passes. The check on `stay` comes first
                                                                            // because an empty optional must not be
                                                                            // dereferenced.
                                                                            if (stay && o::calendar::days_from_civil(stay->second) <= o::calendar::days_from_civil(stay->first))
                                                                                return ui::SharedString("Check-out must be after check-in.");
                                                                            // Reached for a valid range and also when no range
                                                                            // is chosen. A missing range is therefore not
                                                                            // reported by this rule; that case belongs to
                                                                            // is_required(true) above.
                                                                            return std::nullopt;
                                                                        });
                                          // The form starts without fields, unlike the one on the
                                          // Date Picker page, because the picker supplies a list
                                          // of them and not a single one.
                                          o::Form form = o::Form().on_submit(submitted_toast());
                                          // Runs before the picker is moved into the form. The
                                          // list returned by form_fields is a temporary that the
                                          // loop keeps alive until it ends, so its elements can be
                                          // moved out one by one without copying.
                                          for (o::FormField& field : stay.form_fields(app)) form.field(std::move(field));
                                          // Has to be taken while `form` still holds its contents,
                                          // because the return statement below moves it away.
                                          const o::FormHandler submit = form.submit_handler();
                                          return std::move(form).child(std::move(stay)).child(
                                              o::Button("drp-form-submit")
                                                  .label("Book")
                                                  .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                                                      submit(w, a);
                                                  }));
                                      }()),
                                      app)));
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body("drp-indicator",
                                      col(o::DateRangePicker(demo_range("drp-indicator"))
                                              .label("Stay")
                                              .trigger_indicator(icon(o::icons::CHECK, app))
                                              .range_separator(ui::div().child(ui::Text("to")))),
                                      app)),
        "Custom indicators replace the default calendar glyph and range separator without changing field or trigger "
        "behavior.");
    // As on the Date Picker page, the content replaces the usual trigger and the button inside it
    // is the section's own way to change the flag. Pressing it also opens or closes the Usage
    // picker, which shows the same flag.
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body(
            "drp-render-props",
            col(o::DateRangePicker(demo_range("drp-render-props"))
                    .is_open(is_open)
                    .is_required(true)
                    .content([render_props_gallery](const o::DateRangePickerRenderState& state) -> ui::AnyElement {
                        return ui::div()
                            .flex()
                            .flex_col()
                            .items_start()
                            .gap(ui::px(8))
                            .child(ui::Text(fmt::format("{} \u00b7 {} \u00b7 {}", state.is_required ? "required" : "optional",
                                                             state.is_invalid ? "invalid" : "valid",
                                                             state.is_open ? "open" : "closed")))
                            .child(o::Button("drp-render-props-toggle")
                                       .label(state.is_open ? ui::SharedString("Close") : ui::SharedString("Open"))
                                       .on_press([render_props_gallery](const ui::ClickEvent&, ui::Window&, ui::App& a) {
                                           (void)render_props_gallery.update(a, [](Gallery& g, ui::Context<Gallery>& gcx) {
                                               // Works on the member's current value and not on
                                               // state.is_open, which was captured for drawing and
                                               // may be older than the press.
                                               g.range_open = !g.range_open;
                                               // Without this the flag would change with nothing
                                               // here asking for a new build, and both pickers
                                               // would keep showing the old state.
                                               gcx.notify();
                                           });
                                       }));
                    })),
            app)));
    // The default runs from today to seven days later, for example from 3 to 10 February, so it
    // covers eight calendar days with both ends counted. The hover colour is read from the active
    // theme during the build, so a build after a theme change picks up the new colour.
    sections.emplace_back(
        "International Calendar",
        ORVANE_SPECIMEN(specimen_body(
            "drp-indian",
            field_col(o::DateRangePicker(demo_range("drp-indian"))
                          .label("Stay")
                          .locale("en-US-u-ca-indian")
                          .default_value(o::Date::today(app), o::calendar::add_days(o::Date::today(app), 7))
                          .trigger_hover_bg(o::ActiveTheme::colors(app).accent.soft())),
            app)),
        "Both fields and the popover grid share the locale override. Segment order follows that locale; selected "
        "values stay Gregorian ISO dates.");
    // This picker has a flag of its own, separate from the one the Usage and Render Function
    // pickers share, so opening it does not open them. As its open state is passed in, the handler
    // must store each change or the popover would not follow the trigger.
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(specimen_body(
            "drp-placement",
            field_col(o::DateRangePicker(demo_range("drp-placement"))
                          .label("Top placement")
                          .placement(o::Placement::Top)
                          .is_open(placement_open)
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("drp-placement-open", open); }))),
            app)),
        "The range calendar popover accepts the shared 22-value placement vocabulary. Velora defaults to a centered "
        "bottom popover; this specimen opts into top placement.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
