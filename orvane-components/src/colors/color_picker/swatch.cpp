// The colour swatch: a bordered circle or rounded square filled with one colour, over a checkerboard
// when the colour is translucent. Layers share the root's radius so their curves meet at the corners.
#include <algorithm>

#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/theme/provider.hpp"

namespace orvane {

// Works out every measure of a swatch without touching the theme or a window, so the render only
// has to apply the result. For a circle with a 32 px edge and a 1 px border, the radius is 16 and
// the inner size 30; a rounded square takes the theme's radius at any size.
SwatchLook swatch_look(const PickerColor& color, SizeXl size, SwatchShape shape, bool disabled, float theme_radius_md,
                       float border_width, float disabled_opacity) noexcept {
    SwatchLook look;
    look.edge = size.swatch_px();
    look.radius = shape == SwatchShape::Circle ? look.edge / 2 : theme_radius_md;
    look.border = border_width;
    // The checker cells fill the area inside the border on both sides. The floor of 0 covers a
    // border wider than half the edge.
    look.inner = std::max(look.edge - 2 * border_width, 0.0f);
    // Decides whether checker cells are built at all; an opaque colour would hide them.
    look.translucent = color.to_hsla().a < 1.0f;
    look.opacity = disabled ? disabled_opacity : 1.0f;
    look.checker_opacity = 1.0f;
    return look;
}

ColorSwatch::ColorSwatch(PickerColor color) { f_.color = color; }
ColorSwatch::~ColorSwatch() = default;

ColorSwatch& ColorSwatch::operator=(ColorSwatch&&) noexcept = default;

ORVANE_BUILDER_SETTER(ColorSwatch, color, PickerColor, color)
ORVANE_BUILDER_SETTER(ColorSwatch, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(ColorSwatch, size, SizeXl, size)
ORVANE_BUILDER_SETTER(ColorSwatch, shape, SwatchShape, shape)
ORVANE_BUILDER_SETTER(ColorSwatch, color_name, ui::SharedString, color_name)
ORVANE_BUILDER_SETTER(ColorSwatch, is_disabled, bool, is_disabled)

#undef ORVANE_BUILDER_SETTER

namespace {

ui::Div fill_layer(float radius) { return ui::div().absolute().inset(ui::px(0)).rounded(radius); }

// The layer stack, bottom to top: the theme's checker base, its cells when translucent, the colour,
// the inset hairline.
ui::Div layer_stack(const PickerColor& color, const SwatchLook& look, ui::App& app) {
    // The clip keeps the square checker cells inside the rounded outline. The colour goes over the
    // cells, so they show through only as far as its alpha lets them.
    ui::Div stack = fill_layer(look.radius).size_full().overflow_hidden().bg(checker_colors(app).base);
    if (look.translucent)
        stack.child(
            transparency_checker_cells(look.inner, look.inner, look.radius, look.checker_opacity, app));
    stack.child(fill_layer(look.radius).bg(color.to_hsla()));
    return paint_inset_shadows(std::move(stack), color_inner_shadow(app), look.radius);
}

}  // namespace

ui::AnyElement ColorSwatch::render(ui::Window&, ui::App& app) && {
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const SwatchLook look = swatch_look(f_.color, f_.size, f_.shape, f_.is_disabled, layout.radius_md(),
                                        layout.border_width, layout.disabled_opacity);
    ui::Div root = ui::div()
                       .relative()
                       .size(ui::px(look.edge))
                       .rounded(look.radius)
                       .flex_shrink_0()
                       .overflow_hidden()
                       .border(look.border)
                       .border_color(ActiveTheme::colors(app).border)
                       .when(f_.is_disabled, [&](ui::Div d) { return std::move(d).opacity(look.opacity).layered(); })
                       .child(layer_stack(f_.color, look, app));
    // The caller's style overrides come after the built-in ones, so they win where both set the
    // same property.
    root = util::apply_sx(std::move(root), sx_slot());
    // Without an id the swatch is pure decoration and gets no accessible role or name. With one it
    // is announced as an image, by its colour name or else by its hex text, so a translated name
    // has to come from the caller.
    if (!f_.id) return root;
    const ui::SharedString name = f_.color_name.value_or(ui::SharedString(f_.color.to_hex()));
    return a11y_named(std::move(root).id(*f_.id), a11y::Role::Image, a11y::Name::labelled(name));
}

}  // namespace orvane
