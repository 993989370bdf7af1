// The Color Swatch page: named swatches, the five sizes, both shapes, transparency, accessible names
// shown as captions, the demo palette and the shared colour at three alphas. It reads the Gallery's
// `picker_color` (which the other colour pages edit) and writes nothing.
#include <array>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Each pair is a hex text and the name given to its swatch. The views point at string literals,
// which live as long as the program. The size is written out: a sixth pair without raising it does
// not compile, and a missing one would leave a default pair at the end.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> NAMED = {
    {{"#0485F7", "Blue"}, {"#EF4444", "Red"}, {"#F59E0B", "Amber"}, {"#10B981", "Green"}, {"#D946EF", "Fuchsia"}}};

}  // namespace

// Takes the App and not a Gallery context because no specimen here registers a change callback.
// The swatches that depend on the shared colour, in "Sizes", "Shapes" and "Alpha", use one copy of
// it, so they match each other within a build.
ui::AnyElement color_swatch_page(const Gallery& gallery, ui::App& app) {
    const o::PickerColor value = gallery.picker_color;
    const Page page(Page::ColorSwatch);

    std::vector<DemoSection> sections;
    sections.reserve(7);
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body("csw-main",
                                               row(els(NAMED | std::views::transform([](const auto& named) {
                                                           // A text that does not parse would still give a
                                                           // swatch, with the default colour under the listed
                                                           // name, so the row keeps its five entries. This
                                                           // differs from colors_from_texts, which drops such a
                                                           // text.
                                                           return o::ColorSwatch(o::PickerColor::from_hex(named.first).value_or(o::PickerColor()))
                                                               .color_name(ui::SharedString(named.second));
                                                       }))),
                                               app)));
    // The row is generated from SizeXl::ALL, so a size added to that list appears here with its
    // own caption and no edit to this page.
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(specimen_body("csw-sizes",
                                               row(els(o::SizeXl::ALL | std::views::transform([&](o::SizeXl size) {
                                                           return spec(ui::SharedString(size.label()),
                                                                       o::ColorSwatch(value).size(size), app);
                                                       }))),
                                               app)));
    sections.emplace_back(
        "Shapes", ORVANE_SPECIMEN(specimen_body(
                      "csw-shapes",
                      row(els(o::SwatchShape::ALL | std::views::transform([&](o::SwatchShape shape) {
                                  // The size is held at Lg for each shape, so the shape is the
                                  // only thing that differs along the row.
                                  return spec(ui::SharedString(shape.label()),
                                              o::ColorSwatch(value).size(o::SizeXl::Lg).shape(shape), app);
                              }))),
                      app)));
    // These two swatches start from a literal colour and not from picker_color, so the captions
    // "50% alpha" and "Fully transparent" hold whatever alpha the other pages have stored.
    sections.emplace_back(
        "Transparency",
        ORVANE_SPECIMEN(specimen_body("csw-transparency",
                                      row(spec("50% alpha", o::ColorSwatch(o::PickerColor::from_hex("#0085F5").value_or(o::PickerColor()).with_alpha(0.5f)), app),
                                          spec("Fully transparent", o::ColorSwatch(o::PickerColor::from_hex("#0085F5").value_or(o::PickerColor()).with_alpha(0.0f)), app)),
                                      app)));
    // The list returned by palette() is a temporary; piping it into the transform moves it into
    // the view, so the colours live as long as the view does. The captions in the first row are
    // hex texts, while the last swatch gets both an id and a spoken name.
    sections.emplace_back(
        "Accessibility",
        ORVANE_SPECIMEN(specimen_body(
            "csw-accessibility",
            col(row(els(palette() | std::views::transform([&](const o::PickerColor& color) {
                            return spec(ui::SharedString(color.to_hex()), o::ColorSwatch(color), app);
                        }))),
                row(spec("Brand blue (color_name)",
                         o::ColorSwatch(o::PickerColor::from_hex("#0085F5").value_or(o::PickerColor())).id("csw-brand-blue").color_name("Brand blue"), app))),
            app)),
        "A swatch with an id names its colour for assistive technology. This framework hands no screen-reader "
        "tree to the desktop, so the names are shown here as captions instead of being announced.");
    // This calls palette() afresh and does not reuse the list from the section above, which its
    // view has taken over. The lambda needs no capture, as it adds no caption and so has no use
    // for app.
    sections.emplace_back(
        "Palette", ORVANE_SPECIMEN(specimen_body("csw-palette",
                                                 row(els(palette() | std::views::transform([](const o::PickerColor& c) {
                                                             return o::ColorSwatch(c).size(o::SizeXl::Lg);
                                                         }))),
                                                 app)));
    // with_alpha gives back a new colour and value is const, so the three swatches are derived
    // independently from the same base and the shared colour is untouched. The explicit 1.0 gives
    // the row its opaque reference beside 0.5 and 0.15.
    sections.emplace_back(
        "Alpha", ORVANE_SPECIMEN(specimen_body("csw-alpha",
                                               row(o::ColorSwatch(value.with_alpha(1.0f)).size(o::SizeXl::Lg),
                                                   o::ColorSwatch(value.with_alpha(0.5f)).size(o::SizeXl::Lg),
                                                   o::ColorSwatch(value.with_alpha(0.15f)).size(o::SizeXl::Lg)),
                                               app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
