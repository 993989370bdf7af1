// The Chip page: seven sections of static chips, each a row under its own specimen key.
#include <ranges>
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Builds seven sections of chips and returns them through the shared page function. A chip is
// composed of parts: a `Chip` takes its settings first and then its children in order, with the
// text inside a `ChipLabel`. Variants, Colors and Sizes are mapped from the `ALL` lists and print
// each value's own label on its chip; the other four are written by hand. The chips are given no
// ids and no handlers, so the specimen keys are the only strings here that must stay distinct.
ui::AnyElement chip_page(ui::App& app) {
    const Page page(Page::Chip);

    std::vector<DemoSection> sections;
    sections.reserve(7);
    // The first chip sets no colour, so it shows the default beside the four named ones.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "chip-main",
                                       row(o::Chip().child(o::ChipLabel().child(ui::Text("Default"))),
                                           o::Chip().color(o::Color::Accent).child(o::ChipLabel().child(ui::Text("Accent"))),
                                           o::Chip().color(o::Color::Success).child(o::ChipLabel().child(ui::Text("Success"))),
                                           o::Chip().color(o::Color::Warning).child(o::ChipLabel().child(ui::Text("Warning"))),
                                           o::Chip().color(o::Color::Danger).child(o::ChipLabel().child(ui::Text("Danger")))),
                                       app)));
    sections.emplace_back(
        "Variants", ORVANE_SPECIMEN(specimen_body(
                        "chip-variants",
                        row(els(o::ChipVariant::ALL | std::views::transform([](o::ChipVariant v) {
                                    // Accent is fixed so that the chips differ by variant alone.
                                    // The label on the chip doubles as its caption, so neither
                                    // `spec` nor a captured `app` is needed.
                                    return ui::AnyElement(o::Chip().variant(v).color(o::Color::Accent).child(o::ChipLabel().child(ui::Text(ui::SharedString(v.label())))));
                                }))),
                        app)));
    // The three chips share the Soft variant, which leaves the colour alone to tell one status
    // from another.
    sections.emplace_back("Statuses",
                          ORVANE_SPECIMEN(specimen_body(
                              "chip-statuses",
                              row(o::Chip().variant(o::ChipVariant::Soft).color(o::Color::Success).child(o::ChipLabel().child(ui::Text("Active"))),
                                  o::Chip().variant(o::ChipVariant::Soft).color(o::Color::Warning).child(o::ChipLabel().child(ui::Text("Paused"))),
                                  o::Chip().variant(o::ChipVariant::Soft).color(o::Color::Danger).child(o::ChipLabel().child(ui::Text("Vacation")))),
                              app)));
    // The icon is added before the label so that it leads the text. "Link" sets no colour and
    // shows an icon on the default one.
    sections.emplace_back(
        "With Icons",
        ORVANE_SPECIMEN(specimen_body(
            "chip-icons",
            row(o::Chip().color(o::Color::Success).child(icon(o::icons::CHECK, app)).child(o::ChipLabel().child(ui::Text("Verified"))),
                o::Chip().child(icon(o::icons::EXTERNAL_LINK, app)).child(o::ChipLabel().child(ui::Text("Link"))),
                o::Chip().color(o::Color::Accent).child(icon(o::icons::SEARCH, app)).child(o::ChipLabel().child(ui::Text("Search")))),
            app)));
    sections.emplace_back("Colors", ORVANE_SPECIMEN(specimen_body(
                                        "chip-colors",
                                        row(els(o::Color::ALL | std::views::transform([](o::Color c) {
                                                    // Mapped from the whole list, unlike the hand-picked
                                                    // row in Usage, so a colour added to `Color::ALL`
                                                    // appears here but not there.
                                                    return ui::AnyElement(o::Chip().color(c).child(o::ChipLabel().child(ui::Text(ui::SharedString(c.label())))));
                                                }))),
                                        app)));
    sections.emplace_back("Sizes", ORVANE_SPECIMEN(specimen_body(
                                       "chip-sizes",
                                       row(els(o::Size::ALL | std::views::transform([](o::Size s) {
                                                   // Only the size is set; variant and colour stay at
                                                   // their defaults.
                                                   return ui::AnyElement(o::Chip().size(s).child(o::ChipLabel().child(ui::Text(ui::SharedString(s.label())))));
                                               }))),
                                       app)));
    // No size, variant or colour is set, so this chip can be compared directly with the "Default"
    // one in Usage to see what the two overrides do.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("chip-styling", row(o::Chip().text_size(14).radius(4).child(o::ChipLabel().child(ui::Text("Chip")))), app)),
        "`text_size` sets the label size and paired leading; `radius` replaces the chip's default corner.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
