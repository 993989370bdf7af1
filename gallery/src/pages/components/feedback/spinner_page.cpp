// The Spinner page: the default spinner, the colour roles, the size steps, three turn times, pixel
// diameters between the steps and two spinners turning an icon in place of the arc.
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/types.hpp"
#include "pages/components/feedback/feedback_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the Spinner page as an ordered list of sections, then hands that list with the
// catalogue's page texts to component_page_or_preview. A section is a title, a specimen and, for
// some, a caption. The order of the emplace_back calls is the order of the list, and nothing is
// stored between calls.
ui::AnyElement spinner_page(ui::App& app) {
    const Page page(Page::Spinner);

    std::vector<DemoSection> sections;
    // Six matches the emplace_back calls below. It saves reallocations and sets no limit, so a
    // stale number here would cost speed, not correctness.
    sections.reserve(6);
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body("spinner-main", row(o::Spinner("sp-usage")), app)),
                          "The indicator keeps its diameter in flex layouts. Turn Motion off to stop rotation.");
    // The specimens are generated from Color::ALL, so a colour added to that list appears here
    // with no edit. name() goes into the ids and label() into the visible text. The transform is
    // lazy: its lambda runs as els walks the view, within this same expression, so capturing app
    // by reference holds.
    sections.emplace_back("Colors", ORVANE_SPECIMEN(row(els(o::Color::ALL | std::views::transform([&](o::Color c) {
                              return specimen_body(
                                  fmt::format("spinner-color-{}", c.name()),
                                  spec(ui::SharedString(c.label()), o::Spinner(el_id(fmt::format("sp-{}", c.name()))).color(c), app),
                                  app);
                          })))));
    // Follows the pattern of the colours, but the element ids carry the extra "sz-" part, which
    // separates a size id such as "sp-sz-" plus the name from a colour id made of "sp-" plus the
    // name.
    sections.emplace_back("Sizes", ORVANE_SPECIMEN(row(els(o::SpinnerSize::ALL | std::views::transform([&](o::SpinnerSize s) {
                              return specimen_body(
                                  fmt::format("spinner-size-{}", s.name()),
                                  spec(ui::SharedString(s.label()), o::Spinner(el_id(fmt::format("sp-sz-{}", s.name()))).size(s), app),
                                  app);
                          })))));
    // The middle spinner makes no duration_ms call and so shows the component's own turn time. The
    // other two set 1500 and 500 ms, which makes the fast one turn three times while the slow one
    // turns once.
    sections.emplace_back(
        "Speed",
        ORVANE_SPECIMEN(row(specimen_body("spinner-speed-Slow", spec("Slow", o::Spinner("sp-slow").duration_ms(1500), app), app),
                            specimen_body("spinner-speed-Default", spec("Default", o::Spinner("sp-default"), app), app),
                            specimen_body("spinner-speed-Fast", spec("Fast", o::Spinner("sp-fast").duration_ms(500), app), app))));
    // size_px takes a number of pixels where size takes a named step. The number is repeated in
    // the specimen id, the caption and the element id, so all four change together.
    sections.emplace_back(
        "Pixel Sizes",
        ORVANE_SPECIMEN(row(specimen_body("spinner-px-12", spec("12px", o::Spinner("sp-px-12").size_px(12), app), app),
                            specimen_body("spinner-px-14", spec("14px", o::Spinner("sp-px-14").size_px(14), app), app),
                            specimen_body("spinner-px-20", spec("20px", o::Spinner("sp-px-20").size_px(20), app), app))),
        "For the in-between diameters the size steps do not cover.");
    // The box and the icon are sized separately. In the first specimen a 16px icon sits in a 20px
    // box, leaving 4px across; the second takes its box from the Lg step and gives the icon 24px.
    // Neither svg sets a colour, since that comes from the spinner.
    sections.emplace_back(
        "Custom Glyph",
        ORVANE_SPECIMEN(row(
            specimen_body("spinner-glyph-loader",
                          spec("Loader2",
                               o::Spinner("sp-glyph-loader").size_px(20).glyph(ui::svg().path(o::icons::LOADER_2).size(ui::px(16))),
                               app),
                          app),
            specimen_body("spinner-glyph-lg",
                          spec("Lg + Loader2",
                               o::Spinner("sp-glyph-lg").size(o::SpinnerSize::Lg).glyph(ui::svg().path(o::icons::LOADER_2).size(ui::px(24))),
                               app),
                          app))),
        "A caller element replaces the arc; the spinner keeps the box, the resolved color, the rotation and the loading "
        "status.");

    // Title, description and import line all come from the one Page object, so this function holds
    // no copy of them.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
