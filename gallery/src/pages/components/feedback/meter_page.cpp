// The Meter page: a labelled meter, the size steps and colour roles, a bare track, a custom scale
// with a unit, and a radius override. Static: only the Gallery's meter value feeds it.
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/meter.hpp"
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

// Builds six meter sections from one number passed in by the caller and gives them to the shared
// scaffold, which returns the page or a single specimen. Four sections draw that number; Usage and
// Custom Value Scale use the literals 60 and 320, so they stay put when it changes. The string
// given to `specimen_body` names the specimen, while the id given to the meter identifies the
// component, and the loops must keep both distinct.
ui::AnyElement meter_page(float meter_value, ui::App& app) {
    const Page page(Page::Meter);
    const float value = meter_value;

    std::vector<DemoSection> sections;
    sections.reserve(6);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "meter-main", col(ui::div().w(ui::px(256)).child(o::Meter("meter-usage", 60).label("Storage").show_value(true))),
            app)),
        "Labels and values use 14px text with a 20px line height, independent of the surrounding text style.");
    // One specimen per size, each with its own key, so a single size can be picked out. The meter
    // ids share a prefix and differ by index, which keeps the siblings apart.
    sections.emplace_back("Sizes", ORVANE_SPECIMEN(col(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                              return specimen_body(fmt::format("meter-size-{}", s.name()),
                                                   fixed_demo(256, o::Meter(ui::ElementId("meter-size", s.index()), value).size(s)),
                                                   app);
                          })))));
    // The same pattern over the colour roles; the value and the 256px width are those of the size
    // rows, so only the colour varies.
    sections.emplace_back("Colors", ORVANE_SPECIMEN(col(els(o::Color::ALL | std::views::transform([&](o::Color c) {
                              return specimen_body(fmt::format("meter-color-{}", c.name()),
                                                   fixed_demo(256, o::Meter(ui::ElementId("meter-color", c.index()), value).color(c)),
                                                   app);
                          })))));
    sections.emplace_back("Without Label", ORVANE_SPECIMEN(specimen_body(
                                               "meter-no-label", col(fixed_demo(256, o::Meter("meter-no-label", value))), app)));
    // The value is given in the units of the scale, not as a percentage: 320 between 0 and 500
    // fills (320 - 0) / (500 - 0) = 64% of the track. Changing either bound moves the fill even
    // though the value stays the same.
    sections.emplace_back(
        "Custom Value Scale",
        ORVANE_SPECIMEN(specimen_body("meter-custom-scale",
                                      col(fixed_demo(256, o::Meter("meter-custom-scale", 320)
                                                              .min_value(0)
                                                              .max_value(500)
                                                              .label("Storage")
                                                              .show_value(true)
                                                              .format_options(o::NumberFormat::for_unit("GB")))),
                                      app)));
    // The 4px radius is the only styling changed here; the label and value are on so that the
    // override is seen on a complete meter.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "meter-styling",
            col(ui::div().w(ui::px(256)).child(o::Meter("meter-override", value).label("Disk usage").radius(4).show_value(true))),
            app)),
        "`radius(px)` replaces the track's default corner.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
