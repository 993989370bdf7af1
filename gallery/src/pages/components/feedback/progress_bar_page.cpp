// The Progress Bar page: a labelled bar, the size steps and colour roles, a bare track, the
// indeterminate sweep, a custom scale with a unit and a radius override. Static: nothing on it
// changes a fill; the only motion is the sweep's own.
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/progress.hpp"
#include "orvane/format.hpp"
#include "orvane/types.hpp"
#include "pages/components/feedback/feedback_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds seven progress bar sections from literal values and passes them to the shared scaffold,
// which returns the page or a single specimen. The app is the only input, handed on to each
// `specimen_body` call and to the scaffold. Specimen keys and component ids are separate names:
// the first picks out a demo, the second identifies the bar inside it. Colours are generated by a
// loop over the roles, while sizes are written out one by one.
ui::AnyElement progress_bar_page(ui::App& app) {
    const Page page(Page::ProgressBar);

    std::vector<DemoSection> sections;
    sections.reserve(7);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "progress-main",
            col(ui::div().w(ui::px(256)).child(o::ProgressBar("progress-usage").value(60).label("Loading").show_value_label(true))),
            app)),
        "Labels and values use 14px text with a 20px line height, independent of the surrounding text style.");
    // Each size has its own fill, 40, 60 and 80, which is why the three are listed by hand and not
    // generated from the list of sizes. A size added to that list does not appear here until a
    // line is added for it.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(col(
            specimen_body("progress-size-Sm", fixed_demo(256, o::ProgressBar("progress-size-sm").value(40).size(o::Size::Sm)), app),
            specimen_body("progress-size-Md", fixed_demo(256, o::ProgressBar("progress-size-md").value(60).size(o::Size::Md)), app),
            specimen_body("progress-size-Lg", fixed_demo(256, o::ProgressBar("progress-size-lg").value(80).size(o::Size::Lg)), app))));
    // The fill is held at 65 so that only the colour varies. The role's name completes the
    // specimen key and its index completes the bar's id, so no two bars in the loop share either.
    sections.emplace_back("Colors", ORVANE_SPECIMEN(col(els(o::Color::ALL | std::views::transform([&](o::Color c) {
                              return specimen_body(
                                  fmt::format("progress-color-{}", c.name()),
                                  fixed_demo(256, o::ProgressBar(ui::ElementId("progress-color", c.index())).value(65).color(c)),
                                  app);
                          })))));
    sections.emplace_back("Without Label", ORVANE_SPECIMEN(specimen_body(
                                               "progress-no-label",
                                               col(fixed_demo(256, o::ProgressBar("progress-no-label").value(65))), app)));
    // No `value` is set, since an indeterminate bar reports activity and not an amount; the label
    // is the only text asked for.
    sections.emplace_back(
        "Indeterminate",
        ORVANE_SPECIMEN(specimen_body(
            "progress-indeterminate",
            col(fixed_demo(256, o::ProgressBar("progress-indeterminate").is_indeterminate(true).label("Uploading"))), app)));
    // Value and bounds are in the same unit, so 320 on a scale of 0 to 500 fills 320 / 500 = 64%
    // of the track. The unit is passed through the format options, apart from the number, and the
    // value label has to be switched on for it to be seen.
    sections.emplace_back("Custom Value Scale",
                          ORVANE_SPECIMEN(specimen_body("progress-custom-scale",
                                                        col(fixed_demo(256, o::ProgressBar("progress-custom-scale")
                                                                                .value(320)
                                                                                .min_value(0)
                                                                                .max_value(500)
                                                                                .label("Downloaded")
                                                                                .show_value_label(true)
                                                                                .format_options(o::NumberFormat::for_unit("MB")))),
                                                        app)));
    // The bar is a full one with label and value, so the 4px corners can be compared with the
    // default ones in Usage at the same 256px width.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("progress-styling",
                                      col(ui::div().w(ui::px(256)).child(
                                          o::ProgressBar("progress-override").value(65).label("Uploading").radius(4).show_value_label(true))),
                                      app)),
        "`radius(px)` replaces the track's default corner.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
