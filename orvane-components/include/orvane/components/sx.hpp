#pragma once
// Style overrides: the `sx` slot every component part accepts. A caller's styling function is run on a
// fresh box and only the style it sets is kept; successive calls overlay in call order, and the
// component lays the result over its root as the very last styling step, so the slot wins over the
// theme, the instance options and the component's own styling.
//
// Corners and border edges are kept one by one: a refinement that sets only the top-left corner
// leaves the root's other three corners as the component made them.

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "ui/element.hpp"
#include "ui/geometry.hpp"
#include "ui/style.hpp"

namespace orvane::util {

// The slot: empty, or a refinement whose unset corners and edges hold a marker (see sx_blank).
using Sx = std::unique_ptr<ui::PartialStyle>;

// A refinement with every corner and edge marked unset, so single-corner setters leave the rest unset.
[[nodiscard]] ui::PartialStyle sx_blank();
// Lays `over` on `into` (both marked refinements): set properties replace, unset ones stay.
void overlay_sx(ui::PartialStyle& into, const ui::PartialStyle& over);
// Lays a marked refinement over an element's own style.
void apply_sx_style(ui::PartialStyle& target, const ui::PartialStyle& sx);

// The refinement the styling function sets on a fresh box, without touching any slot.
template <class F>
[[nodiscard]] Sx capture_sx(F&& style) {
    ui::Div box;
    box.style_refinement() = sx_blank();
    ui::Div styled = std::forward<F>(style)(std::move(box));
    return std::make_unique<ui::PartialStyle>(std::move(styled.style_refinement()));
}

// Runs the styling function on a fresh box and overlays what it set on the slot.
template <class F>
void refine_sx(Sx& slot, F&& style) {
    Sx captured = capture_sx(std::forward<F>(style));
    if (!slot) {
        slot = std::move(captured);
    } else {
        overlay_sx(*slot, *captured);
    }
}

// The slot laid over the element's style; the element unchanged when the slot is empty.
template <class E>
[[nodiscard]] E apply_sx(E element, const Sx& slot) {
    if (slot) apply_sx_style(element.style_refinement(), *slot);
    return element;
}

struct SxCorners {
    std::optional<float> top_left, top_right, bottom_right, bottom_left;
    friend bool operator==(const SxCorners&, const SxCorners&) = default;
};
struct SxPadding {
    std::optional<ui::Length> top, right, bottom, left;
    friend bool operator==(const SxPadding&, const SxPadding&) = default;
};
struct SxPixelSize {
    std::optional<float> width, height;
    friend bool operator==(const SxPixelSize&, const SxPixelSize&) = default;
};

// Readers of single properties (unset when the slot is empty or sets nothing).
[[nodiscard]] SxCorners sx_radius(const Sx& slot);
// A plain colour only: a gradient background reads as unset.
[[nodiscard]] std::optional<ui::Hsla> sx_background(const Sx& slot);
[[nodiscard]] std::optional<ui::Hsla> sx_border_color(const Sx& slot);
[[nodiscard]] SxPadding sx_padding(const Sx& slot);
// Width and height when given in pixels; relative or automatic lengths read as unset.
[[nodiscard]] SxPixelSize sx_pixel_size(const Sx& slot);
// The text colour the slot sets.
[[nodiscard]] std::optional<ui::Hsla> sx_text_color(const Sx& slot);

// Every unset corner filled with `fallback` (left unset when there is none).
[[nodiscard]] SxCorners fill_unspecified_corners(SxCorners corners, std::optional<float> fallback);
// Sets the set corners on the element; its other corners stay as they were.
void round_sx_corners_style(ui::PartialStyle& style, const SxCorners& corners);
template <class E>
[[nodiscard]] E round_sx_corners(E element, const SxCorners& corners) {
    round_sx_corners_style(element.style_refinement(), corners);
    return element;
}

// The styled-component hook: every chained style setter of a component writes into its `sx` slot,
// and `sx(fn)` overlays a styling function's result on it. The component applies `sx_slot()` to its
// root last with `apply_sx`.
template <class D>
class Styled : public ui::StyleSetters<D> {
public:
    [[nodiscard]] ui::PartialStyle& style_refinement() {
        if (!sx_) sx_ = std::make_unique<ui::PartialStyle>(sx_blank());
        return *sx_;
    }
    template <class F>
    D& sx(F&& style) & {
        refine_sx(sx_, std::forward<F>(style));
        return static_cast<D&>(*this);
    }
    template <class F>
    D&& sx(F&& style) && {
        return static_cast<D&&>(sx(std::forward<F>(style)));
    }
    [[nodiscard]] Sx& sx_slot() noexcept { return sx_; }
    [[nodiscard]] const Sx& sx_slot() const noexcept { return sx_; }

private:
    Sx sx_;
};

}  // namespace orvane::util
