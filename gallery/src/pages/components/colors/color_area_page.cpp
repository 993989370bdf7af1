// The Color Area page: an area keeping its own colour, the dot grid, two colour spaces side by side, a
// disabled area, two areas editing the Gallery's `picker_color` with live readouts, and a caller-drawn
// thumb. Every specimen but "Usage" shows `picker_color`; "Render Function" starts from it and then
// keeps its own colour.
#include <string>
#include <utility>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/color_picker.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

ui::AnyElement color_area_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    // One copy serves every specimen built from the shared colour, so areas, swatch and text show
    // the same colour within a frame.
    const o::PickerColor value = gallery.picker_color;
    ui::App& app = cx.app();
    const Page page(Page::ColorArea);
    // The one writer of `picker_color` on this page. It is built once and handed to both editable
    // areas, so a drag in either moves both on the next build.
    const o::OnColorChange on_color = picker_color_change(cx);

    std::vector<DemoSection> sections;
    sections.reserve(7);
    // `from_hex` can fail, so `value_or` supplies a default colour instead of reading a missing
    // result. With no `on_change`, this area does not write to the Gallery.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body(
                     "ca-main",
                     col(o::ColorArea("ca-usage", o::PickerColor::from_hex("#7434FF").value_or(o::PickerColor()))
                             .default_value(o::PickerColor::from_hex("#7434FF").value_or(o::PickerColor()))),
                     app)));
    sections.emplace_back("With Dots",
                          ORVANE_SPECIMEN(specimen_body("ca-dots", col(o::ColorArea("ca-dots", value).show_dots(true)), app)));
    // Both areas receive the same colour and size; only the space and the channel pair on the axes
    // differ.
    sections.emplace_back(
        "Color Space & Channels",
        ORVANE_SPECIMEN(specimen_body(
            "ca-color-channels",
            row(spec("Saturation / Brightness (HSB)",
                     o::ColorArea("ca-hsb", value)
                         .size(160, 120)
                         .color_space(o::ColorSpace::Hsb)
                         .x_channel(o::ColorChannel::Saturation)
                         .y_channel(o::ColorChannel::Brightness),
                     app),
                spec("Red / Green (RGB)",
                     o::ColorArea("ca-rgb", value)
                         .size(160, 120)
                         .color_space(o::ColorSpace::Rgb)
                         .x_channel(o::ColorChannel::Red)
                         .y_channel(o::ColorChannel::Green),
                     app)),
            app)));
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body("ca-disabled", col(o::ColorArea("ca-disabled", value).size(180, 120).is_disabled(true)), app)));
    // A drag calls `on_color`, which stores the colour in the Gallery; the next build passes it
    // back to the area, the swatch and the hex text together.
    sections.emplace_back(
        "Controlled", ORVANE_SPECIMEN(specimen_body(
                          "ca-controlled",
                          col(o::ColorArea("ca-controlled", value).size(180, 120).on_change(on_color),
                              row(o::ColorSwatch(value), para("Value: " + value.to_hex(), app))),
                          app)));
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body("ca-render", col(o::ColorArea("ca-render-state", value).default_value(value).thumb([](const o::ColorAreaThumbState& state) -> ui::AnyElement {
                    // The outer div covers the thumb's box and centres the dot. Size and colour
                    // are chosen independently: 4px and white at rest, 4px and black when hovered,
                    // 6px and black when dragged under the pointer.
                    return ui::div().absolute().inset(ui::px(0)).flex().items_center().justify_center().child(
                        ui::div().size(ui::px(state.is_dragging ? 6 : 4)).rounded(9999).bg(state.is_hovered ? ui::black() : ui::white()));
                })),
                                      app)));
    // Leaves out space, channels and size, so the area uses its defaults, while still sharing its
    // colour with "Controlled".
    sections.emplace_back("Saturation & brightness",
                          ORVANE_SPECIMEN(specimen_body("ca-saturation-brightness",
                                                        col(o::ColorArea("ca-main", value).on_change(on_color),
                                                            para("Value: " + value.to_hex(), app)),
                                                        app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
