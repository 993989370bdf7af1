// The Alert page: realistic alerts with composed actions, one per status colour, a caller's
// indicator, a dismissible alert whose visibility lives in the Gallery, and a radius override.
#include <ranges>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/alert.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Builds a page of alert specimens as five titled sections and hands them to the page scaffold.
// Alerts are composed by chaining: title, status, description, then optional children such as
// buttons, or an indicator of the caller's choice. One section reacts to state: `alert_visible`
// decides whether the closable alert or a restore button is built, and their press handlers write
// the flag back to the Gallery for the next build. `item` supplies the bullet rows of one alert's
// list.
constexpr std::string_view ALERT_USAGE_DESCRIPTION =
    "Check out our latest updates including dark mode support and improved accessibility features.";

// One bullet row of the connection alert's list.
ui::AnyElement item(std::string_view text) {
    // The bullet is kept from shrinking, so in a narrow alert the squeeze falls on the text beside
    // it. No text size or colour is set here; the column that holds the rows sets them for the
    // whole list.
    return ui::div()
        .flex()
        .flex_row()
        .gap(ui::px(4))
        .child(ui::div().flex_shrink_0().child(ui::Text("•")))
        .child(ui::div().child(ui::Text(ui::SharedString(text))));
}
}  // namespace

// The visibility flag arrives as a plain copy and is not read from the Gallery here. Handlers
// change the Gallery's field, not this argument, so a press shows its effect when the page is
// built again with the new value.
ui::AnyElement alert_page(bool alert_visible, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Alert);
    // Colours the bullet list in the connection alert, which is built from plain elements and so
    // has to be given its text style by hand.
    const ui::Hsla muted = o::ActiveTheme::colors(app).muted;

    std::vector<DemoSection> sections;
    sections.reserve(5);
    // Six alerts under a single specimen id. The connection alert uses `description` for its
    // opening sentence and `description_content` for the list that follows, since the list is an
    // element and not a string. The buttons here carry no press handlers, so using them does not
    // touch the Gallery; the Closable section shows the wired form.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "alert-main",
            wide_col(
                o::Alert("New features available").description(ui::SharedString(ALERT_USAGE_DESCRIPTION)),
                o::Alert("Update available")
                    .status(o::Color::Accent)
                    .description("A new version of the application is available. Please refresh to get the latest "
                                 "features and bug fixes.")
                    .child(o::Button("alert-refresh").label("Refresh").size(o::Size::Sm).variant(o::Variant::Primary)),
                o::Alert("Unable to connect to server")
                    .status(o::Color::Danger)
                    .description("We're experiencing connection issues. Please try the following:")
                    .description_content(ui::div()
                                             .flex()
                                             .flex_col()
                                             .mt(ui::px(8))
                                             .gap(ui::px(4))
                                             .text_size(14)
                                             .line_height(ui::LineHeight::pixels(20))
                                             .text_color(muted)
                                             .child(item("Check your internet connection"))
                                             .child(item("Refresh the page"))
                                             .child(item("Clear your browser cache")))
                    .child(o::Button("alert-retry").label("Retry").size(o::Size::Sm).variant(o::Variant::Danger)),
                o::Alert("Profile updated successfully")
                    .status(o::Color::Success)
                    .child(o::CloseButton("alert-success-close")),
                o::Alert("Processing your request")
                    .status(o::Color::Accent)
                    .description("Please wait while we sync your data. This may take a few moments.")
                    .indicator(o::Spinner("alert-spinner").size(o::SpinnerSize::Sm)),
                o::Alert("Scheduled maintenance")
                    .status(o::Color::Warning)
                    .description("Our services will be unavailable on Sunday, March 15th from 2:00 AM to 6:00 AM UTC "
                                 "for scheduled maintenance.")),
            app)));
    // One alert is produced for each entry of `Color::ALL`, so a colour added to that list appears
    // here without an edit to this page.
    sections.emplace_back("Colors", ORVANE_SPECIMEN(wide_col(els(o::Color::ALL | std::views::transform([&](o::Color c) {
                                        // The id is derived from the colour's name, which keeps
                                        // the specimens apart as long as the names differ: a name
                                        // of `danger` would give `alert-color-danger`. The visible
                                        // title uses the label instead, so rewording a label
                                        // leaves the ids alone.
                                        return specimen_body(fmt::format("alert-color-{}", c.name()),
                                                             o::Alert(ui::SharedString(fmt::format("{} alert", c.label())))
                                                                 .description("Something worth reading happened.")
                                                                 .status(c),
                                                             app);
                                    })))));
    // Status and indicator are set independently, so the alert keeps its warning status while the
    // icon is supplied by the caller.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body("alert-custom-indicator",
                                      o::Alert("Review required")
                                          .description("A caller-owned warning mark stays inside the pinned indicator box.")
                                          .status(o::Color::Warning)
                                          .indicator(icon(o::icons::INFO_CIRCLE, app)),
                                      app)));
    // Exactly one of the two elements is built. Both arms are wrapped in `AnyElement` because an
    // alert and a button are different types and the conditional needs a common one. Starting from
    // true, the close button stores false, the next build shows the restore button, and pressing
    // that stores true again. The handlers store fixed values and do not toggle, so a repeated
    // press leaves the flag as it is.
    sections.emplace_back(
        "Closable",
        ORVANE_SPECIMEN(specimen_body(
            "alert-closable",
            wide_col(alert_visible
                         ? ui::AnyElement(o::Alert("Saved")
                                              .description("Your changes are live.")
                                              .status(o::Color::Success)
                                              .child(o::CloseButton("alert-closable-close")
                                                         .on_press(change(cx, [](Gallery& g) { g.alert_visible = false; }))))
                         : ui::AnyElement(o::Button("alert-restore")
                                              .label("Bring it back")
                                              .variant(o::Variant::Tertiary)
                                              .size(o::Size::Sm)
                                              .on_press(change(cx, [](Gallery& g) { g.alert_visible = true; })))),
            app)),
        "There is no built-in close prop: a close affordance is an ordinary child, composed here as a `CloseButton`.");
    // Title and description match the first alert of the Usage section, which leaves the radius of
    // 8 as the one difference to compare.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "alert-styling",
            wide_col(o::Alert("New features available").description(ui::SharedString(ALERT_USAGE_DESCRIPTION)).radius(8)),
            app)),
        "`radius(px)` replaces the alert's default corner.");

    // The heading texts come from the catalogue entry for `Page::Alert`; only the sections are put
    // together here.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
