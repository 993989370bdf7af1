#pragma once
// Focus rings. A focused part shows a ring only while the focus-visible flag is on. The box-shadow
// ring follows the part's own corners; the inset ring sits inside a cell, where a ring drawn outside
// would bleed into its neighbours.

#include <utility>
#include <vector>

#include "ui/element.hpp"
#include "ui/style.hpp"

namespace ui {
class App;
}

namespace orvane::util {

// A 2 px ring in the theme's focus colour; with `offset` it stands the theme's focus-ring gap off the
// part, with the background colour in between (a second shadow painted over the first's inner part).
[[nodiscard]] std::vector<ui::BoxShadow> focus_ring_shadows(bool offset, const ui::App& app);

// Sets a style's shadows: the caller's followed by the ring when shown; the caller's alone when not
// shown and there are any; otherwise the style keeps the shadows it has.
void apply_focus_ring(ui::PartialStyle& style, bool show, bool offset, std::vector<ui::BoxShadow> shadows,
                      const ui::App& app);

template <class E>
[[nodiscard]] E with_focus_ring(E element, bool show, bool offset, std::vector<ui::BoxShadow> shadows,
                                const ui::App& app) {
    apply_focus_ring(element.style_refinement(), show, offset, std::move(shadows), app);
    return element;
}

// A 2 px focus-coloured border over the whole host (absolutely placed at inset 0), with the theme's
// capped base radius. The host must be positioned.
[[nodiscard]] ui::Div inset_focus_ring(const ui::App& app);

}  // namespace orvane::util
