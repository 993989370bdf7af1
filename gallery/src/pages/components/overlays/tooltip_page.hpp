#pragma once
// The Tooltip page: nine sections of live tooltips and one hover card around ordinary triggers. The
// page keeps no state; which tip is open lives in the components.
#include "ui/element.hpp"

namespace ui {
class App;
}

namespace gallery::pages {

[[nodiscard]] ui::AnyElement tooltip_page(ui::App& app);

}  // namespace gallery::pages
