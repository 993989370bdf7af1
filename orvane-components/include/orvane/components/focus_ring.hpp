#pragma once
// Focus rings. A focused part shows a ring only while the focus-visible flag is on. The box-shadow
// ring follows the part's own corners; the inset ring sits inside a cell, where a ring drawn outside
// would bleed into its neighbours.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/focus_visible.hpp"
#include "orvane/components/painters.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"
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

// `with_focus_ring`, showing the ring exactly when `handle` is the window's focused handle (not an
// ancestor of it) and focus is visible.
template <class E>
[[nodiscard]] E ring_if_focused(E element, const ui::FocusHandle& handle, bool offset,
                                std::vector<ui::BoxShadow> shadows, const ui::Window& window, const ui::App& app) {
    const bool show = shows_focus_ring(handle.is_focused(window), app);
    return with_focus_ring(std::move(element), show, offset, std::move(shadows), app);
}

// The glow of an overlay ring, painted around a rounded element from outside it.
struct FocusGlowPainter {
    ui::Hsla color;
    float inset = 5;   // how far the canvas reaches beyond the ring's holder on each side
    float radius = 0;  // the ring's corner radius
    void operator()(ui::Bounds bounds, ui::Window& window, ui::App& app) const;
};

// A ring hung around a positioned host at corner radius `radius`: a holder over the host painting, the
// focus-ring gap beyond it (with `offset`), the glow and, with a gap, the background band between the
// host and its ring. Painted outside the host, not laid out there, it adds nothing to what a scroll box
// around the host scrolls over. Appended after the host's children, so it draws above them.
[[nodiscard]] ui::Div ring_overlay(float radius, bool offset, ui::Hsla color, const ui::App& app);
// `ring_overlay` in the theme's focus colour.
[[nodiscard]] ui::Div focus_ring_overlay(float radius, bool offset, const ui::App& app);
// The tones of a ring around a part lying on a colour of its own, a thumb on its track: a light band
// inside, and outside the focus colour or, where that would not show against `surround` (3:1), black.
// The outer tone stays dark so that one of the two shows wherever the ring lies, on the colour or past
// its edge on the page. A translucent surround is taken over the theme's background.
struct RingTones {
    ui::Hsla band;
    ui::Hsla ring;
    friend bool operator==(const RingTones&, const RingTones&) = default;
};
[[nodiscard]] RingTones ring_tones_on(ui::Hsla surround, const ui::App& app);
// The offset overlay ring in those tones: the band the theme's gap wide, then the ring. Hung on a
// part with a border (`rim` wide), it goes round the border: an absolute box starts inside it.
[[nodiscard]] ui::Div toned_ring_overlay(float radius, RingTones tones, const ui::App& app, float rim = 0);
// A non-empty shadow list replaces the element's; when shown, the focus-ring overlay is its last child.
[[nodiscard]] ui::Div with_focus_ring_overlay(ui::Div element, bool show, bool offset, float radius,
                                              std::vector<ui::BoxShadow> shadows, const ui::App& app);
// The ring of a part whose layout box may outgrow what it paints (a press slot its parent stretches
// around a pill that keeps its own width), hung on the painted body itself: the overlay at `radius`
// when the corners share one, else the shadow ring on a raised box of the body's corners. Call it on the body
// before it goes into its slot.
[[nodiscard]] ui::Div ring_painted_body(ui::Div body, bool show, bool offset, std::optional<float> radius,
                                        const ui::App& app);
// `with_focus_ring_overlay`, shown under the condition of `ring_if_focused`.
[[nodiscard]] ui::Div ring_overlay_if_focused(ui::Div element, const ui::FocusHandle& handle, bool offset,
                                              float radius, std::vector<ui::BoxShadow> shadows,
                                              const ui::Window& window, const ui::App& app);
// Lets a clipping field group show its ring: a relative, unclipped box holding the group and, when a
// colour is given, a ring without gap in that colour.
[[nodiscard]] ui::Div field_ring_carrier(ui::Div group, std::optional<ui::Hsla> color, float radius,
                                         const ui::App& app);
// Hangs a ring without gap in `color` over a positioned element when a colour is given.
[[nodiscard]] ui::Div with_field_ring_overlay(ui::Div element, std::optional<ui::Hsla> color, float radius,
                                              const ui::App& app);

// A 2 px focus-coloured border over the whole host (absolutely placed at inset 0), with the theme's
// capped base radius. The host must be positioned.
[[nodiscard]] ui::Div inset_focus_ring(const ui::App& app);
// A 2 px ring in `color` over the whole host (absolutely placed at inset 0), drawn round the part of
// the host its clip shows across: a row or body wider than the scroller it sits in keeps both sides
// of its ring in view however far the scroller has moved it.
[[nodiscard]] ui::AnyElement inset_ring_in_view(ui::Hsla color, float radius);

}  // namespace orvane::util
