/*
 * Layers partial styles over one another and reads single values back out of a style slot. Corner
 * radii and border widths are stored as whole groups, so a marker value inside a group tells the
 * corners or edges that were never set from those set to 0. sx_blank starts a style with the
 * markers in place, overlay_sx combines two such styles and keeps them, and apply_sx_style
 * resolves what is left against a real element's style.
 */
#include "orvane/components/sx.hpp"

#include <cmath>

namespace orvane::util {

namespace {

// Values no caller writes: a rem corner of -2^100 and a border of -2^100 px mark "not set".
constexpr ui::AbsoluteLength UNSET_CORNER{-0x1p100f, true};
// -2^100 has an exact float form, so the plain equality tests in set() recognise it reliably.
constexpr float UNSET_EDGE = -0x1p100f;

bool set(const ui::AbsoluteLength& corner) noexcept { return !(corner == UNSET_CORNER); }
bool set(float edge) noexcept { return edge != UNSET_EDGE; }

// Per corner (or edge): take `over`'s value where it is set.
template <class T>
void merge(T& into, const T& over) {
    if (set(over)) into = over;
}

void merge_corners(ui::StyleOptional<ui::Corners<ui::AbsoluteLength>>& into,
                   const ui::StyleOptional<ui::Corners<ui::AbsoluteLength>>& over, ui::AbsoluteLength base) {
    if (!over) return;
    const auto& o = *over;
    // An `over` made by sx_blank has a corner group even when no corner was chosen. Leaving here
    // keeps an absent group in `into` absent instead of filling it with `base`.
    if (!set(o.top_left) && !set(o.top_right) && !set(o.bottom_right) && !set(o.bottom_left)) return;
    // The corners `over` leaves unset need some value once the group exists: with a base of 0 px
    // and a top left of 8, the result is 8, 0, 0, 0.
    if (!into) into = ui::Corners<ui::AbsoluteLength>::all(base);
    merge(into->top_left, o.top_left);
    merge(into->top_right, o.top_right);
    merge(into->bottom_right, o.bottom_right);
    merge(into->bottom_left, o.bottom_left);
}

void merge_edges(ui::StyleOptional<ui::Edges<float>>& into, const ui::StyleOptional<ui::Edges<float>>& over,
                 float base) {
    if (!over) return;
    const auto& o = *over;
    if (!set(o.top) && !set(o.right) && !set(o.bottom) && !set(o.left)) return;
    if (!into) into = ui::Edges<float>::all(base);
    merge(into->top, o.top);
    merge(into->right, o.right);
    merge(into->bottom, o.bottom);
    merge(into->left, o.left);
}

void overlay(ui::PartialStyle& into, const ui::PartialStyle& over, ui::AbsoluteLength corner_base, float edge_base) {
    // Corners and borders are taken out of the copy so that refine cannot carry markers into
    // `into`; the two merges below then handle them value by value.
    ui::PartialStyle rest = over;
    rest.corner_radii.reset();
    rest.border_widths.reset();
    into.refine(rest);
    merge_corners(into.corner_radii, over.corner_radii, corner_base);
    merge_edges(into.border_widths, over.border_widths, edge_base);
}

std::optional<float> corner_px(const ui::AbsoluteLength& corner) {
    // The marker must be caught before the conversion, or it would come out as a huge negative
    // radius.
    if (!set(corner)) return std::nullopt;
    return corner.to_px(16);
}

}  // namespace

ui::PartialStyle sx_blank() {
    ui::PartialStyle style;
    style.corner_radii = ui::Corners<ui::AbsoluteLength>::all(UNSET_CORNER);
    style.border_widths = ui::Edges<float>::all(UNSET_EDGE);
    return style;
}

// Both sides marked: an unset corner of `into` stays marked until `over` sets it.
void overlay_sx(ui::PartialStyle& into, const ui::PartialStyle& over) { overlay(into, over, UNSET_CORNER, UNSET_EDGE); }

// The element's own corners and edges default to 0, like an unstyled box.
void apply_sx_style(ui::PartialStyle& target, const ui::PartialStyle& sx) {
    overlay(target, sx, ui::AbsoluteLength::pixels(0), 0);
}

SxCorners sx_radius(const Sx& slot) {
    if (!slot || !slot->corner_radii) return {};
    const auto& c = *slot->corner_radii;
    return {corner_px(c.top_left), corner_px(c.top_right), corner_px(c.bottom_right), corner_px(c.bottom_left)};
}

std::optional<ui::Hsla> sx_background(const Sx& slot) {
    if (!slot || !slot->background) return std::nullopt;
    // Two layers of optional: the outer one says whether the style speaks of a background at all,
    // the inner one whether there is one. Kinds other than Solid have no single colour to report.
    const std::optional<ui::Background>& background = *slot->background;
    if (!background || background->kind != ui::Background::Kind::Solid) return std::nullopt;
    return background->color;
}

std::optional<ui::Hsla> sx_border_color(const Sx& slot) {
    if (!slot) return std::nullopt;
    return slot->border_color;
}

SxPadding sx_padding(const Sx& slot) {
    if (!slot) return {};
    return {slot->padding_top, slot->padding_right, slot->padding_bottom, slot->padding_left};
}

SxPixelSize sx_pixel_size(const Sx& slot) {
    if (!slot) return {};
    const auto pixels = [](const std::optional<ui::Length>& l) -> std::optional<float> {
        // Lengths in other units give nothing, because they cannot be turned into pixels from the
        // slot alone.
        if (!l || l->unit != ui::layout::Unit::Px) return std::nullopt;
        return l->value;
    };
    return {pixels(slot->width), pixels(slot->height)};
}

std::optional<ui::Hsla> sx_text_color(const Sx& slot) {
    if (!slot || !slot->text) return std::nullopt;
    return slot->text->color;
}

// A corner of 0 counts as specified, since the test is for presence and not for the number: {0,
// none, 4, none} with a fallback of 8 becomes {0, 8, 4, 8}.
SxCorners fill_unspecified_corners(SxCorners corners, std::optional<float> fallback) {
    for (auto* c : {&corners.top_left, &corners.top_right, &corners.bottom_right, &corners.bottom_left})
        if (!*c) *c = fallback;
    return corners;
}

void round_sx_corners_style(ui::PartialStyle& style, const SxCorners& corners) {
    // With no corner given, the style must not gain a corner group it did not have.
    if (!corners.top_left && !corners.top_right && !corners.bottom_right && !corners.bottom_left) return;
    if (!style.corner_radii) style.corner_radii = ui::Corners<ui::AbsoluteLength>{};
    auto& c = *style.corner_radii;
    if (corners.top_left) c.top_left = ui::AbsoluteLength::pixels(*corners.top_left);
    if (corners.top_right) c.top_right = ui::AbsoluteLength::pixels(*corners.top_right);
    if (corners.bottom_right) c.bottom_right = ui::AbsoluteLength::pixels(*corners.bottom_right);
    if (corners.bottom_left) c.bottom_left = ui::AbsoluteLength::pixels(*corners.bottom_left);
}

}  // namespace orvane::util
