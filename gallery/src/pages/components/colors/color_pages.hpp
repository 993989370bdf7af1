#pragma once
// The colour pages and the palette they share. The router calls the current page's builder every
// frame; each returns the documentation page, or in preview mode one specimen alone.

#include <span>
#include <string_view>
#include <vector>

#include "orvane/components/color_picker.hpp"
#include "ui/element.hpp"

namespace ui {
class App;
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// The colours of the texts that parse, in their order; a text that does not parse is skipped.
[[nodiscard]] std::vector<orvane::PickerColor> colors_from_texts(std::span<const std::string_view> texts);
// The eight demo colours the colour pages share, a new list on every call.
[[nodiscard]] std::vector<orvane::PickerColor> palette();

// The colour callback of the colour pages' controlled specimens: stores the whole reported colour
// (its model included) in the Gallery's `picker_color` and notifies the Gallery.
[[nodiscard]] orvane::OnColorChange picker_color_change(ui::Context<Gallery>& cx);
// The Color Field page's colour-change callback: a colour that parses replaces `picker_color`; the
// Gallery is notified either way.
[[nodiscard]] orvane::OnColorFieldChange picker_color_field_change(ui::Context<Gallery>& cx);

// Shows the Gallery's `picker_color`; "ca-controlled" and "ca-main" write it.
[[nodiscard]] ui::AnyElement color_area_page(const Gallery& gallery, ui::Context<Gallery>& cx);
// Shows the Gallery's `picker_color`; "cf-ctl" and "cf-hex" write it. Keeps its texts in the demo states.
[[nodiscard]] ui::AnyElement color_field_page(Gallery& gallery, ui::Context<Gallery>& cx);
// Shows the Gallery's `picker_color`; "cp-controlled", "cp-presets" and the two sliders write it.
[[nodiscard]] ui::AnyElement color_picker_page(Gallery& gallery, ui::Context<Gallery>& cx);
// Shows the Gallery's `picker_color`; "cs-controlled", the RGB and the Channels sliders write it.
[[nodiscard]] ui::AnyElement color_slider_page(const Gallery& gallery, ui::Context<Gallery>& cx);
// Reads the Gallery's `picker_color`; writes nothing.
[[nodiscard]] ui::AnyElement color_swatch_page(const Gallery& gallery, ui::App& app);
// Shows and edits the Gallery's `swatch_selected`.
[[nodiscard]] ui::AnyElement color_swatch_picker_page(const Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
