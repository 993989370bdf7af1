// The Color Slider page: a slider keeping its own colour, a disabled and a vertical one, a controlled
// hue slider with a live readout, the HSL channels, the alpha channel, the RGB channels editing the
// shared colour, a caller-drawn thumb, and four channels with a caller-drawn readout. Sections 4, 7 and
// 9 write the Gallery's `picker_color`; every slider but "Usage" and "Render Function" shows it.
#include <array>
#include <ranges>
#include <string>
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

// The order is the order of the sliders in "HSL Channels". The array has static storage, so the
// view piped from it can refer to it without a copy.
constexpr std::array<o::ColorChannel, 3> HSL = {o::ColorChannel::Hue, o::ColorChannel::Saturation,
                                                o::ColorChannel::Lightness};
// These three channels get no color_space call in their section, while the HSL ones do.
constexpr std::array<o::ColorChannel, 3> RGB = {o::ColorChannel::Red, o::ColorChannel::Green, o::ColorChannel::Blue};

}  // namespace

// The Gallery is const here because the builder only reads it; writes go through the callback made
// from cx, after the build. The locals captured by reference in the channel lambdas live until
// this function returns, so those lambdas must run before then. The thumb and output callbacks
// capture nothing and are not bound by that.
ui::AnyElement color_slider_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    const o::PickerColor value = gallery.picker_color;
    ui::App& app = cx.app();
    const Page page(Page::ColorSlider);
    const o::OnColorChange on_color = picker_color_change(cx);
    // The element type and the count of four are deduced from the list, so a channel can be added
    // without touching a size. The third entry is Brightness, where the HSL list has Lightness.
    const std::array channels = {o::ColorChannel::Hue, o::ColorChannel::Saturation, o::ColorChannel::Brightness,
                                 o::ColorChannel::Alpha};

    std::vector<DemoSection> sections;
    // The comment at the top of the file names the writing sections by number: 4 is "Controlled",
    // 7 is "RGB Channels" and 9 is "Channels". Inserting or moving a section means updating those
    // numbers and this count.
    sections.reserve(9);
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body(
                     "cs-main",
                     col(o::ColorSlider("cs-usage", o::PickerColor::from_hex("#FF0000").value_or(o::PickerColor()),
                                        o::ColorChannel::Hue)
                             .default_value(o::PickerColor::from_hex("#FF0000").value_or(o::PickerColor()))
                             .length(320)),
                     app)));
    // The slider shows the shared hue but has no on_change, so it has no path back to
    // picker_color.
    sections.emplace_back(
        "Disabled", ORVANE_SPECIMEN(specimen_body(
                        "cs-disabled", col(o::ColorSlider("cs-disabled", value, o::ColorChannel::Hue).is_disabled(true)),
                        app)));
    sections.emplace_back("Vertical", ORVANE_SPECIMEN(specimen_body(
                                          "cs-vertical",
                                          row(o::ColorSlider("cs-vertical", value, o::ColorChannel::Hue)
                                                  .orientation(o::Orientation::Vertical)
                                                  .length(160)),
                                          app)));
    // Slider, swatch and text all read the same copy, so they cannot disagree within one build. A
    // move travels through on_color into the Gallery and comes back to all three on the next
    // build.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "cs-controlled",
            col(o::ColorSlider("cs-controlled", value, o::ColorChannel::Hue).on_change(on_color),
                row(o::ColorSwatch(value), para("Value: " + value.to_hex(), app))),
            app)));
    sections.emplace_back(
        "HSL Channels", ORVANE_SPECIMEN(specimen_body(
                            "cs-hsl", col(els(HSL | std::views::transform([&](o::ColorChannel channel) {
                                                  // The colour space is fixed because saturation
                                                  // depends on the model: #FF8080 has 100% saturation
                                                  // in HSL but about 50% in HSB. The std::string
                                                  // wrapper gives + a string operand, as a bare
                                                  // literal is only a pointer. With no on_change,
                                                  // these sliders do not write the shared colour.
                                                  return o::ColorSlider(el_id("cs-hsl-" + std::string(channel.name())), value, channel)
                                                      .color_space(o::ColorSpace::Hsl)
                                                      .show_label(true);
                                              }))),
                            app)));
    sections.emplace_back(
        "Alpha Channel",
        ORVANE_SPECIMEN(specimen_body(
            "cs-alpha", col(o::ColorSlider("cs-alpha", value, o::ColorChannel::Alpha).show_label(true)), app)));
    sections.emplace_back(
        "RGB Channels", ORVANE_SPECIMEN(specimen_body(
                            "cs-rgb", col(els(RGB | std::views::transform([&](o::ColorChannel channel) {
                                                  // The three sliders share on_color, and each is
                                                  // given the full colour plus the channel it edits,
                                                  // so the Gallery needs no separate red, green and
                                                  // blue values.
                                                  return o::ColorSlider(el_id("cs-rgb-" + std::string(channel.name())), value, channel)
                                                      .on_change(on_color);
                                              }))),
                            app)));
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body(
            "cs-render",
            col(o::ColorSlider("cs-render-state", value, o::ColorChannel::Hue).default_value(value).thumb([](const o::ColorSliderThumbState& state) -> ui::AnyElement {
                    // The outer box fills its parent and only centres the dot. Size follows
                    // dragging and colour follows hovering, independently: idle gives 4 px white,
                    // hovered 4 px black, dragged while hovered 6 px black. The radius of 9999 far
                    // exceeds half of either size, so the dot is round.
                    return ui::div().absolute().inset(ui::px(0)).flex().items_center().justify_center().child(
                        ui::div().size(ui::px(state.is_dragging ? 6 : 4)).rounded(9999).bg(state.is_hovered ? ui::black() : ui::white()));
                })),
            app)));
    sections.emplace_back(
        "Channels", ORVANE_SPECIMEN(specimen_body(
                        "cs-channels", col(els(channels | std::views::transform([&](o::ColorChannel channel) {
                                                   return o::ColorSlider(el_id("cs-" + std::string(channel.name())), value, channel)
                                                       .on_change(on_color)
                                                       .output([](const o::PickerColor& color, const ui::SharedString& text) -> ui::AnyElement {
                                                           // The dot uses the colour handed to the callback,
                                                           // not the captured page value, and the text arrives
                                                           // already formatted. The return type is spelled out
                                                           // because the chain yields a builder type that has
                                                           // to convert to AnyElement.
                                                           return ui::div()
                                                               .flex()
                                                               .flex_row()
                                                               .items_center()
                                                               .gap(ui::px(6))
                                                               .child(ui::div().size(ui::px(10)).rounded(9999).bg(color.to_hsla()))
                                                               .child(text);
                                                       });
                                               }))),
                        app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
