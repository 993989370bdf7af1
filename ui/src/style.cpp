#include "ui/style.hpp"

#include <cmath>

namespace ui {

float LineHeight::to_px(float font_size, float rem_size) const noexcept {
    float v = 0;
    switch (kind) {
        case Kind::Relative: v = value * font_size; break;
        case Kind::Pixels: v = value; break;
        case Kind::Rem: v = value * rem_size; break;
    }
    return sanitize_length(v);
}

float TextStyle::font_size_px(float rem_size) const noexcept { return sanitize_length(font_size.to_px(rem_size)); }

float TextStyle::line_height_px(float rem_size) const noexcept {
    return line_height.to_px(font_size_px(rem_size), rem_size);
}

void TextStyle::refine(const TextStyleRefinement& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = *r.name;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
}

void TextStyleRefinement::refine(const TextStyleRefinement& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = r.name;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
}

bool TextStyleRefinement::empty() const noexcept {
#define UI_FIELD(type, name, init) \
    if (name) return false;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    return true;
}

void Style::refine(const PartialStyle& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = *r.name;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    text.refine(r.text);
}

void PartialStyle::refine(const PartialStyle& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = r.name;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    text.refine(r.text);
}

namespace {

bool finite(float v) noexcept { return std::isfinite(v); }

// Sizes: a non-finite or negative definite size is treated as auto.
Length size_length(Length l) noexcept {
    if (l.unit == layout::Unit::Auto) return l;
    return finite(l.value) && l.value >= 0 ? l : Length::auto_();
}
// Padding and gaps: never negative; garbage becomes zero.
Length nonnegative(Length l) noexcept {
    if (l.unit == layout::Unit::Auto) return Length::px(0);
    return finite(l.value) && l.value >= 0 ? l : Length::px(0);
}
// Margins and insets may be negative; only non-finite values are dropped.
Length signed_length(Length l, Length fallback) noexcept {
    if (l.unit == layout::Unit::Auto) return l;
    return finite(l.value) && std::fabs(l.value) < 1e30f ? l : fallback;
}
float factor(float v, float fallback) noexcept { return finite(v) && v >= 0 && v < 1e30f ? v : fallback; }

}  // namespace

layout::Style Style::to_layout() const noexcept {
    layout::Style s;
    s.display = display;
    s.position = position;
    s.visible = visible;
    s.overflow_x = overflow_x;
    s.overflow_y = overflow_y;
    s.flex_direction = flex_direction;
    s.flex_wrap = flex_wrap;
    s.align_items = align_items;
    s.align_self = align_self;
    s.align_content = align_content;
    s.justify_content = justify_content;
    s.flex_grow = factor(flex_grow, 0);
    s.flex_shrink = factor(flex_shrink, 1);
    s.flex_basis = size_length(flex_basis);
    s.width = size_length(width);
    s.height = size_length(height);
    s.min_width = size_length(min_width);
    s.min_height = size_length(min_height);
    s.max_width = size_length(max_width);
    s.max_height = size_length(max_height);
    s.aspect_ratio = factor(aspect_ratio, 0);
    const Length zero = Length::px(0);
    s.margin = {signed_length(margin_top, zero), signed_length(margin_right, zero),
                signed_length(margin_bottom, zero), signed_length(margin_left, zero)};
    s.padding = {nonnegative(padding_top), nonnegative(padding_right), nonnegative(padding_bottom),
                 nonnegative(padding_left)};
    s.border = {sanitize_length(border_widths.top), sanitize_length(border_widths.right),
                sanitize_length(border_widths.bottom), sanitize_length(border_widths.left)};
    const Length none = Length::auto_();
    s.inset = {signed_length(inset_top, none), signed_length(inset_right, none), signed_length(inset_bottom, none),
               signed_length(inset_left, none)};
    s.row_gap = nonnegative(row_gap);
    s.column_gap = nonnegative(column_gap);
    return s;
}

}  // namespace ui
