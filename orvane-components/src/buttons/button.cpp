/*
 * Turns a button's options, the theme's style and the caller's sx into one painted, pressable
 * element. render runs four steps in a fixed order: decide settles every choice into a const
 * Frame, skin builds the visible box from it, press_slot may wrap that box in a slot of constant
 * size, and behaviour puts clicks, focus and the accessible name on the outermost box. Hover and
 * press bits live behind an interaction handle read through the app, because render consumes the
 * button itself. The variant colours are also offered as free functions, which the button group
 * uses for its hairlines.
 */
#include "orvane/components/button.hpp"

#include "button_press.hpp"
#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/components.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Replaces the alpha (clamped), never multiplies it.
ui::Hsla with_alpha(ui::Hsla c, float a) { return {c.h, c.s, c.l, a}; }

using button::VariantColors;

// Each variant gives its rest, hover and pressed fills, then its text colour. Outline alone asks
// for a border, and it alone has a pressed fill that differs from its hover fill: 0.6 alpha on
// hover, the full default colour on press.
VariantColors variant_colors(Variant variant, const ui::App& app) {
    const ThemeColors& c = ActiveTheme::colors(app);
    const ui::Hsla clear = ui::transparent_black();
    switch (variant) {
        case Variant::Primary:
            return {c.accent.color, c.accent.hover(), c.accent.hover(), c.accent.foreground};
        case Variant::Secondary:
            return {c.default_.color, c.default_.hover(), c.default_.hover(), c.accent.soft_foreground(c.foreground)};
        case Variant::Tertiary:
            return {c.default_.color, c.default_.hover(), c.default_.hover(), c.foreground};
        case Variant::Outline:
            return {clear, with_alpha(c.default_.color, 0.6f), c.default_.color, c.default_.foreground, true};
        case Variant::Ghost:
            return {clear, c.default_.color, c.default_.color, c.default_.foreground};
        case Variant::Danger:
            return {c.danger.color, c.danger.hover(), c.danger.hover(), c.danger.foreground};
        case Variant::DangerSoft:
            return {c.danger.soft(), c.danger.soft_hover(), c.danger.soft_hover(),
                    c.danger.soft_foreground(c.foreground)};
    }
    // A value outside the enumerators falls through to here and paints as Primary.
    return {c.accent.color, c.accent.hover(), c.accent.hover(), c.accent.foreground};
}

}  // namespace

// Sm and Md differ only in the third number, 12 against 16, and in the press scale. A value
// outside the enumerators gets the default-constructed metrics.
ButtonMetrics ButtonMetrics::of(Size size) noexcept {
    switch (size) {
        case Size::Sm:
            return {14, 20, 12, 8, anim::PRESSED_SCALE_SUBTLE};
        case Size::Md:
            return {14, 20, 16, 8, anim::PRESSED_SCALE};
        case Size::Lg:
            return {16, 24, 16, 8, anim::PRESSED_SCALE_FIRM};
    }
    return {};
}

// ------------------------------------------------------------------------------------------ colours

namespace button {

// Picks the fill and text for one state from sources ranked by closeness to the caller. It reads
// nothing but its arguments, so the same sources can be asked about several states in one render,
// as the hover fade does.
Colors colors(const ColorSources& s, PaintState state) noexcept {
    const RecipeColors& recipe = s.recipe;
    // The caller's sx background outranks the recipe's.
    const std::optional<ui::Hsla> background = s.sx_background ? s.sx_background : recipe.background;
    const std::optional<ui::Hsla> hover = s.hover_bg ? s.hover_bg : recipe.hover_bg;
    ui::Hsla fill = s.variant.rest;
    std::optional<ui::Hsla> text = recipe.foreground;
    switch (state) {
        case PaintState::Rest:
            fill = background.value_or(s.variant.rest);
            break;
        case PaintState::Hovered:
            // A background set without a hover colour holds through hover: with a red sx
            // background and no hover colour from the button or its recipe, the hovered fill is
            // red, not the variant's hover.
            fill = hover.value_or(background.value_or(s.variant.hover));
            if (recipe.hover_foreground) text = recipe.hover_foreground;
            break;
        case PaintState::Pressed:
            fill = recipe.pressed_bg.value_or(s.variant.pressed);
            if (recipe.pressed_foreground) {
                text = recipe.pressed_foreground;
            } else if (recipe.hover_foreground) {
                // A recipe that sets only a hover text keeps it while pressed, so the text does
                // not jump back to the resting colour in mid-press.
                text = recipe.hover_foreground;
            }
            break;
        case PaintState::Inert:
            fill = s.sx_background.value_or(s.variant.rest);
            if (recipe.disabled_foreground) text = recipe.disabled_foreground;
            break;
    }
    // The sx text wins in every state. Below it come the recipe's colour for the state, its plain
    // foreground, the text colour of the theme style, and last the variant's own.
    if (s.sx_text) text = s.sx_text;
    return {fill, text.value_or(recipe.style_text.value_or(s.variant.text))};
}

}  // namespace button

std::optional<util::FillPair> button_hover_colors(Variant variant, const ui::App& app) {
    const VariantColors v = variant_colors(variant, app);
    return util::FillPair{v.rest, v.hover};
}

ui::Hsla button_pressed_fill(Variant variant, const ui::App& app) { return variant_colors(variant, app).pressed; }

ui::Hsla button_foreground(Variant variant, const ui::App& app) { return variant_colors(variant, app).text; }

namespace {

// The border and text colour are set whatever the flags say. With fills off nothing touches the
// background, which lets skin take the outline from here and leave the fill to its fade;
// interactive matters only with fills on.
void paint_button_variant(ui::Div& element, Variant variant, bool interactive, bool fills, const ui::App& app) {
    const VariantColors v = variant_colors(variant, app);
    element.text_color(v.text);
    if (fills) {
        element.bg(v.rest);
        if (interactive) {
            element.hover([&](auto s) { return std::move(s).bg(v.hover); }).active([&](auto s) {
                return std::move(s).bg(v.pressed);
            });
        }
    }
    if (v.border) {
        element.border(ActiveTheme::layout(app).border_width).border_color(ActiveTheme::colors(app).border);
    }
}

}  // namespace

ui::Div apply_button_variant_fills(ui::Div element, Variant variant, bool interactive, bool fills,
                                   const ui::App& app) {
    paint_button_variant(element, variant, interactive, fills, app);
    return element;
}

ui::Div apply_button_variant(ui::Div element, Variant variant, bool interactive, const ui::App& app) {
    return apply_button_variant_fills(std::move(element), variant, interactive, true, app);
}

// ------------------------------------------------------------------------------------------ builder

Button::Button(ui::ElementId id) { f_.id = std::move(id); }

Button& Button::operator=(Button&&) noexcept = default;

ORVANE_BUILDER_SETTER(Button, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(Button, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Button, content, ContentBuilder, content)
ORVANE_BUILDER_SETTER(Button, variant, Variant, variant)
ORVANE_BUILDER_SETTER(Button, size, Size, size)
ORVANE_BUILDER_SETTER_PAIR(Button, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(Button, is_icon_only, bool, is_icon_only)
ORVANE_BUILDER_SETTER_PAIR(Button, width, float, width)
ORVANE_BUILDER_SETTER(Button, min_width, float, min_width)
ORVANE_BUILDER_SETTER(Button, height, float, height)
ORVANE_BUILDER_SETTER(Button, padding_x, float, padding_x)
ORVANE_BUILDER_SETTER(Button, text_size, float, text_size)
ORVANE_BUILDER_SETTER(Button, font_weight, ui::FontWeight, font_weight)
ORVANE_BUILDER_SETTER(Button, grow, bool, grow)
ORVANE_BUILDER_SETTER_PAIR(Button, hover_bg, ui::Hsla, hover_bg)
ORVANE_BUILDER_SETTER(Button, radius, float, radius)
ORVANE_BUILDER_SETTER(Button, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Button, is_pending, bool, is_pending)
ORVANE_BUILDER_SETTER_PAIR(Button, on_press, OnPress, on_press)
ORVANE_BUILDER_SETTER_PAIR(Button, group_edge, GroupPlace, group_edge)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

Button&& Button::recipe(ui::SharedString name) && {
    // Names accumulate in call order instead of replacing one another, and decide resolves the
    // whole list at once.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}
// Fills only what the button left unset, so an explicit choice survives the group: a button given
// is_disabled(false) stays enabled inside a disabled group.
Button&& Button::group_defaults(Variant variant, Size size, bool disabled, bool full_width) && {
    if (!f_.variant) f_.variant = variant;
    if (!f_.size) f_.size = size;
    if (!f_.is_disabled) f_.is_disabled = disabled;
    if (!f_.full_width) f_.full_width = full_width;
    return std::move(*this);
}
Button&& Button::then_press(OnPress next) && {
    util::chain_press(f_.on_press, std::move(next));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

struct Button::Frame {
    ui::FocusHandle focus;
    // Shared by the fade, the press ramp and the pointer tracking, so all three follow the same
    // hover and press bits.
    util::InteractionHandle slot;
    // True for a pending button as well, which keeps its focus while it refuses presses.
    bool focusable = false;
    bool interactive = false;  // neither disabled nor pending
    util::Interaction bits;    // at rest while not interactive
    Variant variant;
    Size size;
    ButtonMetrics metrics;  // the size's ladder with the instance's text size and padding
    float height = 0;
    float radius = 0;
    // Corner radii from the layered style, laid over the plain radius above.
    util::SxCorners corners;
    // The recipes' style, the instance's sizing, then the caller's sx, and how it splits between skin and
    // slot; both empty when none of them sets anything, as for most buttons.
    std::optional<util::PressStyle> split;
    util::Sx layered;
    // Kept as sources, not as final colours, because the fade needs the rest, hovered and pressed
    // fills together.
    button::ColorSources colors;

    // Inert is tested first, and pressed before hovered, since a pointer that presses the button
    // is normally over it too.
    [[nodiscard]] button::PaintState state() const {
        if (!interactive) return button::PaintState::Inert;
        if (bits.pressed) return button::PaintState::Pressed;
        return bits.hovered ? button::PaintState::Hovered : button::PaintState::Rest;
    }
    [[nodiscard]] ui::Hsla fill(button::PaintState state) const { return button::colors(colors, state).fill; }
};

// Each layer is written into its box in place: a box is large, and a page may hold dozens of buttons.
ui::AnyElement Button::render(ui::Window& window, ui::App& app) && {
    // The frame is settled once, so the later steps agree on state and sizes. skin moves the
    // children out of the button and can therefore run only once.
    const Frame frame = decide(window, app);
    ui::Div outer = press_slot(skin(frame, window, app), frame, window, app);
    behaviour(outer, frame, window, app);
    return outer;
}

// The theme's style (recipes laid over the default) under the instance's choices, and every colour source.
Button::Frame Button::decide(ui::Window& window, ui::App& app) const {
    const util::InteractionHandle slot = util::interaction(element_id::scoped(f_.id, "interaction"), window, app);
    const bool focusable = !f_.is_disabled.value_or(false);
    const bool interactive = focusable && !f_.is_pending;
    // behaviour stops tracking the pointer once the button is disabled or pending, so a press
    // under way at that moment would stay recorded and show again on re-enabling. The comparison
    // spares a resting slot an update at every render.
    if (!interactive && slot.read(app) != util::Interaction{}) slot.update(app, [](util::Interaction& i) { i = {}; });

    const ComponentTheme<ButtonStyle>& themed = ActiveTheme::theme(app).components.button;
    // Declared outside the branch because style below may refer to it until the end of the
    // function.
    std::optional<ButtonStyle> with_recipes;
    if (!f_.recipes.empty()) with_recipes = themed.resolve_named("button", f_.recipes);
    const ButtonStyle& style = with_recipes ? *with_recipes : themed.defaults;
    // The button's own choice comes first, then the theme's, then the fixed default; size follows
    // the same order.
    const Variant variant = f_.variant.value_or(style.variant.value_or(Variant::Primary));
    const Size size = f_.size.value_or(style.size.value_or(Size::Md));
    const ButtonMetrics ladder = ButtonMetrics::of(size);
    // The untouched ladder is kept beside the adjusted copy, as its line height is the fallback
    // for a text size that has no leading of its own.
    ButtonMetrics metrics = ladder;
    if (f_.text_size) {
        metrics.text_size = *f_.text_size;
        metrics.line_height = util::leading_for(*f_.text_size).value_or(ladder.line_height);
    }
    if (f_.padding_x) metrics.padding_x = *f_.padding_x;

    // Nothing to lay: the composition would be a blank refinement, which reads as unset and lays nothing.
    util::Sx layered;
    std::optional<ui::Hsla> style_text;
    if (style.style || sizes_itself() || sx_slot()) {
        layered = std::make_unique<ui::PartialStyle>(util::sx_blank());
        // Later layers win: the theme's style, then the button's sizing, then the caller's sx.
        if (style.style) layered->refine(*style.style);
        *layered = instance_sizing(std::move(*layered), ladder.line_height);
        // Read before the sx is laid over, so this holds the theme's text colour alone. colors()
        // ranks it below the state colours and the sx text above them; read any later, the two
        // could not be told apart.
        style_text = util::sx_text_color(layered);
        if (sx_slot()) util::overlay_sx(*layered, *sx_slot());
    }

    const ThemeColors& palette = ActiveTheme::colors(app);
    // An unset colour stays unset instead of turning into some default, which is what lets
    // colors() fall through to the next source.
    const auto resolve = [&](const std::optional<StyleColor>& c) -> std::optional<ui::Hsla> {
        return c ? std::optional(c->resolve(palette)) : std::nullopt;
    };
    button::ColorSources colors{
        .variant = variant_colors(variant, app),
        .recipe = {resolve(style.background), resolve(style.hover_bg), resolve(style.pressed_bg),
                   resolve(style.foreground), resolve(style.hover_foreground), resolve(style.pressed_foreground),
                   resolve(style.disabled_foreground), style_text},
        .hover_bg = f_.hover_bg,
        .sx_background = util::sx_background(sx_slot()),
        .sx_text = util::sx_text_color(sx_slot()),
    };
    // Initializers run in the order written, which must also be the order of the fields. The
    // corners and the split read the layered style, so the move out of it has to come after them.
    return Frame{
        .focus = util::tab_stop_handle(element_id::scoped(f_.id, "focus"), window, app),
        .slot = slot,
        .focusable = focusable,
        .interactive = interactive,
        .bits = interactive ? slot.read(app) : util::Interaction{},
        .variant = variant,
        .size = size,
        .metrics = metrics,
        .height = f_.height.value_or(size.control_height()),
        .radius = (f_.radius ? f_.radius : style.radius).value_or(util::control_radius(app)),
        .corners = util::sx_radius(layered),
        .split = layered ? std::optional(util::split_press_style(*layered)) : std::nullopt,
        .layered = std::move(layered),
        .colors = std::move(colors),
    };
}

// Must name every option that instance_sizing writes. One missing here would be dropped from the
// layered style whenever it is the only thing set. An explicit full_width(false) does not count,
// as it writes nothing.
bool Button::sizes_itself() const noexcept {
    return f_.height || f_.width || f_.padding_x || f_.text_size || f_.font_weight || f_.full_width.value_or(false) ||
           f_.grow || f_.min_width || f_.radius;
}

// The instance's sizing options written over the theme's style.
ui::PartialStyle Button::instance_sizing(ui::PartialStyle style, float ladder_line_height) const {
    ui::Div::PartialStyleBuilder b;
    b.style = std::move(style);
    if (f_.height) b.h(ui::px(*f_.height));
    if (f_.width) b.w(ui::px(*f_.width));
    if (f_.padding_x) b.px(ui::px(*f_.padding_x));
    if (f_.text_size) b.text_size(*f_.text_size);
    if (f_.font_weight) b.font_weight(*f_.font_weight);
    // A fixed width beats full width.
    if (f_.full_width.value_or(false) && !f_.width) b.w_full();
    // The zero minimum lets a growing button shrink below its content's width. An explicit minimum
    // is written after it and so replaces the zero.
    if (f_.grow) b.flex_1().min_w(ui::px(0));
    if (f_.min_width) b.min_w(ui::px(*f_.min_width));
    // Clears the theme's corner radii. They would otherwise come back through the frame's corners
    // and override the radius asked for here; corners from the caller's sx are laid on later and
    // still count.
    if (f_.radius) b.style.corner_radii = util::sx_blank().corner_radii;
    if (f_.text_size) {
        b.line_height(ui::LineHeight::pixels(util::leading_for(*f_.text_size).value_or(ladder_line_height)));
    }
    return std::move(b.style);
}

// The visible box: its geometry, the fill (a hover fade while interactive), text colour and content.
ui::Div Button::skin(const Frame& frame, ui::Window& window, ui::App& app) {
    const ButtonMetrics& m = frame.metrics;
    ui::Div box;
    box.id(f_.id)
        .flex_row()
        .items_center()
        .justify_center()
        .flex_shrink_0()
        .whitespace_nowrap()
        .font_weight(f_.font_weight.value_or(ui::FontWeight::medium()))
        .text_size(m.text_size)
        .line_height(ui::LineHeight::pixels(m.line_height))
        .h(ui::px(frame.height));
    // The group-aware rounding goes first and the corners from the layered style over it, so
    // explicit corners win even inside a group.
    util::round_sx_corners_style(box.style_refinement(), group_corners(f_.group_edge, frame.radius));
    util::round_sx_corners_style(box.style_refinement(), frame.corners);
    if (f_.is_icon_only)
        box.w(ui::px(frame.size.icon_control_size()));
    else
        box.px(ui::px(m.padding_x)).gap(ui::px(m.gap));
    // Written after the icon-only width and so replaces it: an icon-only button with a width of 60
    // is 60 px wide.
    if (f_.width) {
        box.w(ui::px(*f_.width));
    } else if (f_.full_width.value_or(false)) {
        box.w_full();
    }
    if (f_.grow) box.flex_1().min_w(ui::px(0));
    if (f_.min_width) box.min_w(ui::px(*f_.min_width));

    paint_button_variant(box, frame.variant, false, false, app);  // the outline
    // Two outlined neighbours would each draw a border at their shared seam, so the sides to
    // collapse are chosen from the button's place and the group's direction.
    if (f_.group_edge && frame.variant == Variant::Outline) {
        box = collapse_borders(std::move(box), collapsed_border_sides(f_.group_edge->edge, f_.group_edge->vertical));
    }
    if (frame.interactive) {
        // Run only inside the call, so it may hold the frame by reference (and stay in the function's
        // own storage).
        const anim::FillStyler shape = [this, &frame](ui::Div fill) {
            return util::round_sx_corners(group_radius_any(std::move(fill), f_.group_edge, frame.radius), frame.corners);
        };
        using button::PaintState;
        anim::apply_hover_fade_with_press(box, element_id::scoped(f_.id, "fade"), frame.fill(PaintState::Rest),
                                          frame.fill(PaintState::Hovered), frame.fill(PaintState::Pressed), frame.slot,
                                          shape, window, app);
    } else {
        // An inert button has no hover or press to fade between, so one flat fill is enough.
        box.bg(frame.fill(button::PaintState::Inert));
    }
    // Laid over the geometry and fill set above, so the theme's style and the sx override those
    // defaults.
    if (frame.split) util::apply_sx_style(box.style_refinement(), frame.split->skin);
    // Set after the split style, because colors() has already ranked every text source for the
    // current state and a text colour in that style must not replace the result.
    box.text_color(button::colors(frame.colors, frame.state()).text);

    // Content takes the place of the label, while the children are appended in either case.
    if (f_.content) {
        util::InteractiveState state =
            util::interactive_state(frame.bits, frame.focusable && frame.focus.is_focused(window), app);
        // A pending button reports itself as pending but not as disabled, so content can tell the
        // two apart.
        state.is_disabled = !frame.focusable;
        state.is_pending = f_.is_pending;
        box.child(f_.content(state));
    } else if (f_.label) {
        box.child(ui::Text(*f_.label));
    }
    for (ui::AnyElement& c : f_.children) box.child(std::move(c));
    // The ring goes round the pill, which its press slot may outgrow where the parent stretches it.
    if (frame.focusable && util::shows_focus_ring(frame.focus.is_focused(window), app)) {
        box = util::ring_painted_body(std::move(box), true, true,
                                      uniform_ring_radius(f_.group_edge, frame.radius, frame.corners), app);
    }
    return box;
}

// While interactive and standalone, the slot that keeps the resting footprint while the skin shrinks.
ui::Div Button::press_slot(ui::Div skin, const Frame& frame, ui::Window& window, ui::App& app) const {
    // An inert button has no press to show, and a grouped one goes without a slot, so in both
    // cases the skin itself is the outermost box.
    if (!frame.interactive || f_.group_edge) return skin;
    const util::SxPixelSize pixel = util::sx_pixel_size(frame.layered);
    const ui::PartialStyle* layered = frame.layered.get();
    // Here, and in the next test, the layered style is checked for a width that depends on the
    // parent. Such a button must not shrink sideways, so a percentage width, full width or growth
    // each turn shrink_x off.
    const bool width_is_fraction = layered && layered->width && layered->width->unit == ui::layout::Unit::Percent;
    const bool grows = layered && layered->flex_grow && *layered->flex_grow != 0;
    const float icon_side = frame.size.icon_control_size();
    // The width is the layered pixel width, then the button's own, then the icon side for an
    // icon-only button. A plain text button passes none.
    const anim::PressBox box =
        button_press_box(frame.metrics, pixel.height.value_or(frame.height),
                         pixel.width ? pixel.width : f_.width ? f_.width : f_.is_icon_only ? std::optional(icon_side) : std::nullopt,
                         f_.is_icon_only, frame.radius,
                         !width_is_fraction && !f_.full_width.value_or(false) && !f_.grow && !grows);
    // With reduced motion the pressed fill is handed over directly and no ramp is involved.
    if (ActiveTheme::reduce_motion(app)) {
        return anim::pressed_with_background(std::move(skin), box, frame.fill(button::PaintState::Pressed), window, app);
    }
    return anim::pressed_with_background_ramp(std::move(skin), box, std::nullopt, anim::PressRamp::BUTTON_PRESS,
                                              frame.slot, window, app);
}

// Press, pointer and focus handling, the dimming of an inert button and its accessibility node.
void Button::behaviour(ui::Div& outer, const Frame& frame, ui::Window& window, ui::App& app) const {
    // Repeated from the skin because the slot, when there is one, is what the parent lays out.
    if (f_.grow) outer.flex_1().min_w(ui::px(0));
    // The handler is attached only while interactive, so a disabled or pending button cannot fire
    // it. The closure holds its own copy, since the button is gone after render and the click
    // comes later.
    if (frame.interactive && f_.on_press) {
        outer.on_click([handler = f_.on_press](const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
            handler(event, w, app);
        });
    }
    if (frame.interactive) {
        util::attach_interaction(outer, frame.slot);
        outer.cursor(util::interactive_cursor(app));
    }
    const bool focused = frame.focusable && frame.focus.is_focused(window);
    // Tracked for a pending button too, so going pending does not take the keyboard focus away.
    if (frame.focusable) outer.track_focus(frame.focus);
    // Dims pending buttons as well as disabled ones.
    if (!frame.interactive) outer.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    // The other half of the split. Without a press slot both halves land on the same box.
    if (frame.split) util::apply_sx_style(outer.style_refinement(), frame.split->slot);
    // The aria label wins over the visible one. A button with neither, such as one showing only
    // content, passes no name.
    name_a11y(outer, a11y::Role::Button, a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.label));
    outer.key_context("Button");
    // Comes last because it takes the finished box and returns the one to use.
    if (focused) outer = util::record_focus_bounds(std::move(outer), frame.focus, window, app);
}

}  // namespace orvane
