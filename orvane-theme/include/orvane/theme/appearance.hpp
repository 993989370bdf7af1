#pragma once
// Whether a theme is light or dark. Kept apart from the theme model so that theme documents can name
// it without pulling in the framework.

#include "orvane/enum.hpp"

namespace orvane {

ORVANE_ENUM(Appearance, Light, Dark);

}  // namespace orvane
