#pragma once
// A tinted SVG glyph from the app's asset source, drawn as a sized leaf. Stands in for the library's
// icon component until that exists.
#include <string_view>

#include "ui/color.hpp"
#include "ui/element.hpp"

namespace gallery {

ui::AnyElement svg_icon(std::string_view path, float size, ui::Hsla color);

}  // namespace gallery
