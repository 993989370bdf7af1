#pragma once
// The framework style values a theme holds: box shadows and the interactive cursor.

#include "ui/platform.hpp"
#include "ui/style.hpp"

namespace orvane {

using BoxShadow = ui::BoxShadow;
using CursorStyle = ui::CursorStyle;

}  // namespace orvane
