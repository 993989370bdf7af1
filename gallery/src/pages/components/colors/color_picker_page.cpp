// The Color Picker page: a picker keeping its own colour, a controlled one writing the Gallery's
// `picker_color`, the pieces a picker is made of (a swatch row, hex and channel fields, hue and alpha
// sliders), and a picker whose caller holds its panel open. The controlled picker, the swatch picker
// and both sliders write `picker_color`; every specimen but "Usage" shows it.
#include <string>
#include <utility>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Builds six sections from one copy of the shared colour. A control that was given on_color sends
// its new colour to the Gallery, not to the local copy, so the page shows an edit only when this
// builder runs again. Controls without that callback leave picker_color as it is.
ui::AnyElement color_picker_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    const o::PickerColor value = gallery.picker_color;
    ui::App& app = cx.app();
    const Page page(Page::ColorPicker);
    // One callback can serve a picker, a preset row and both sliders because it takes a whole
    // colour, not a channel number. It is const, so handing it to one control cannot move it away
    // from the next.
    const o::OnColorChange on_color = picker_color_change(cx);

    std::vector<DemoSection> sections;
    sections.reserve(6);
    // There is no on_change here, so an edit stays inside this picker. from_hex may yield nothing,
    // and value_or then supplies a default-constructed colour.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "cp-main",
            col(o::ColorPicker("cp-main", o::PickerColor::from_hex("#0485F7").value_or(o::PickerColor()))
                    .default_value(o::PickerColor::from_hex("#0485F7").value_or(o::PickerColor()))
                    .label("Pick a color")),
            app)),
        "The panel flips near window edges and scrolls to keep the alpha control reachable in short windows.");
    // The text is made from the same copy as the picker's colour, so the two agree within one
    // build. The open state is left unset, in contrast to the last section.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body("cp-controlled",
                                      col(o::ColorPicker("cp-controlled", value).label("Brand").on_change(on_color),
                                          para("Value: " + value.to_hex(), app)),
                                      app)),
        "The caller owns the color value while the trigger owns its ordinary open state \u2014 the same split a "
        "dialog trigger composes.");
    sections.emplace_back(
        "With Swatches",
        ORVANE_SPECIMEN(specimen_body(
            "cp-swatches", col(o::ColorSwatchPicker("cp-presets", palette()).value(value).on_change(on_color)), app)),
        "A preset row beside the picker \u2014 the default layout.");
    // The fields get the shared colour but no change callback, so typing does not reach
    // picker_color. Their text states are kept by the Gallery and looked up under each field's own
    // id; a renamed field needs its key renamed with it to keep the two in step.
    sections.emplace_back(
        "With Fields",
        ORVANE_SPECIMEN(specimen_body(
            "cp-fields",
            col(o::ColorField("cp-field", value).state(gallery.demo_text("cp-field", "#0085F5", app)).label("Hex"),
                row(o::ColorField("cp-field-h", value)
                        .state(gallery.demo_text("cp-field-h", "", app))
                        .channel(o::ColorChannel::Hue)
                        .label("H"),
                    o::ColorField("cp-field-s", value)
                        .state(gallery.demo_text("cp-field-s", "", app))
                        .channel(o::ColorChannel::Saturation)
                        .label("S"),
                    o::ColorField("cp-field-l", value)
                        .state(gallery.demo_text("cp-field-l", "", app))
                        .channel(o::ColorChannel::Lightness)
                        .label("L"))),
            app)));
    // Both sliders start from the same colour and write the same one, so a move of the hue slider
    // also changes the colour the alpha slider is given on the next build.
    sections.emplace_back(
        "With Sliders",
        ORVANE_SPECIMEN(specimen_body("cp-sliders",
                                      col(o::ColorSlider("cp-sl-hue", value, o::ColorChannel::Hue).on_change(on_color),
                                          o::ColorSlider("cp-sl-alpha", value, o::ColorChannel::Alpha).on_change(on_color)),
                                      app)));
    // is_open(true) is passed on each build and the open-change callback does nothing, so a
    // request to close is dropped and the panel stays open. No on_change is set either, so
    // picker_color is not written from here.
    sections.emplace_back(
        "Open / Placement",
        ORVANE_SPECIMEN(specimen_body("cp-open",
                                      col(o::ColorPicker("cp-open", value)
                                              .is_open(true)
                                              .placement(o::Placement::BottomStart)
                                              .label("Accent")
                                              .font_family(ui::SharedString(o::util::MONO_FONT))
                                              .show_alpha(true)
                                              .on_open_change([](bool, ui::Window&, ui::App&) {})),
                                      app)),
        "A controlled-open picker exercises the initial overlay mount and placement resolver without requiring a "
        "trigger press.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
