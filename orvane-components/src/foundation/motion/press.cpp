#include <cmath>
#include <limits>

#include "orvane/color_math.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane::anim {

const PressRamp PressRamp::BUTTON_PRESS{100, Curve::Out, 250, Curve::Smooth};
const PressRamp PressRamp::CLOSE_BUTTON_PRESS{0, std::nullopt, 250, Curve::OutQuart};
const PressRamp PressRamp::LIST_ITEM_PRESS{0, std::nullopt, 250, Curve::OutQuart};

namespace {

using RestWidth = std::shared_ptr<std::optional<float>>;

// The skin at press scale `s`: absolutely inset in its slot by (1 - s) / 2 on every side.
void apply_geometry(ui::PartialStyle& style, const PressBox& box, ui::Corners<float> corners, float s) {
    const ui::Length inset = ui::relative((1 - s) / 2);
    style.position = ui::Position::Absolute;
    style.inset_top = style.inset_right = style.inset_bottom = style.inset_left = inset;
    style.width = style.height = ui::auto_length();
    style.min_height = ui::px(box.height * s);
    style.corner_radii = ui::Corners<ui::AbsoluteLength>{
        ui::AbsoluteLength::pixels(corners.top_left * s), ui::AbsoluteLength::pixels(corners.top_right * s),
        ui::AbsoluteLength::pixels(corners.bottom_right * s), ui::AbsoluteLength::pixels(corners.bottom_left * s)};
}

// The stable outer box that keeps the resting footprint and owns the hit area.
ui::Div press_slot(const ui::ElementId& id, ui::AnyElement skin, const std::optional<ui::Corners<ui::AbsoluteLength>>& radii,
                   const PressBox& box, std::optional<bool> content_pressed) {
    // Built in place and returned by name: a box is large, and a pressable part is made every frame.
    ui::Div slot;
    slot.id(element_id::scoped(id, "press-slot"))
        .relative()
        .flex_shrink_0()
        .flex()
        .items_center()
        .justify_center()
        .min_h(ui::px(box.height));
    if (radii) {
        const auto px_or = [&](ui::AbsoluteLength l) { return ui::AbsoluteLength::pixels(l.is_rem ? box.radius : l.value); };
        slot.style_refinement().corner_radii = ui::Corners<ui::AbsoluteLength>{
            px_or(radii->top_left), px_or(radii->top_right), px_or(radii->bottom_right), px_or(radii->bottom_left)};
    } else {
        slot.rounded(box.radius);
    }
    if (box.width) {
        slot.w(ui::px(*box.width)).child(std::move(skin));
    } else if (box.shrink_x) {
        slot.child(PressSlotContent(element_id::scoped(id, "content-fit"), std::move(skin), box.height, content_pressed));
    } else {
        slot.w_full().child(std::move(skin));
    }
    return slot;
}

// Whether the pointer holds the skin down. The framework's pressed style restyles paint only, so the
// pressed geometry, which changes layout, is decided here from the element the skin will be: its id
// below the press slot (and the content-fit wrapper).
bool held_by_pointer(const ui::ElementId& id, const PressBox& box, ui::Window& window) {
    // Most frames hold nothing down: no ids to build and push for each pressable.
    if (!window.anything_pressed()) return false;
    const ui::ElementId slot = element_id::scoped(id, "press-slot");
    const bool fitted = !box.width && box.shrink_x;
    const ui::ElementId fit = element_id::scoped(id, "content-fit");
    window.push_element_id(slot);
    if (fitted) window.push_element_id(fit);
    window.push_element_id(id);
    const std::uint64_t identity = window.element_identity(true, ui::NO_HITBOX);
    window.pop_element_id();
    if (fitted) window.pop_element_id();
    window.pop_element_id();
    return window.is_pressed(identity);
}

ui::Div instant_press(ui::Div element, const PressBox& box, std::optional<ui::Hsla> fill, ui::Window& window,
                      ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) {
        if (!fill) return element;
        return std::move(element).active([&](ui::Div::PartialStyleBuilder b) { return std::move(b).bg(*fill); });
    }
    const ui::Corners<float> corners = corners_or(element, box.radius);
    const auto radii = element.style_refinement().corner_radii;
    // Taking the press is all the listener does: one shared by every pressable box, not one per frame.
    static const ui::Listener<ui::MouseDownEvent> take_press = [](const ui::MouseDownEvent&, ui::Window&, ui::App&) {};
    element.on_mouse_down(ui::MouseButton::Left, take_press)
        .active([&](ui::Div::PartialStyleBuilder b) {
            apply_geometry(b.style, box, corners, box.scale);
            if (fill) b.style.background = ui::Background::solid(*fill);
            return b;
        });
    if (!element.id()) return element;
    const ui::ElementId id = *element.id();
    if (held_by_pointer(id, box, window)) apply_geometry(element.style_refinement(), box, corners, box.scale);
    return press_slot(id, std::move(element), radii, box, std::nullopt);
}

}  // namespace

ui::Corners<float> corners_or(const ui::Div& skin, float radius) {
    const auto& radii = skin.style_refinement().corner_radii;
    if (!radii) return ui::Corners<float>::all(radius);
    const auto px_or = [&](ui::AbsoluteLength l) { return l.is_rem ? radius : l.value; };
    return {px_or(radii->top_left), px_or(radii->top_right), px_or(radii->bottom_right), px_or(radii->bottom_left)};
}

ui::AnyElement PressSlotContent::render(ui::Window& window, ui::App& app) && {
    const RestWidth rest =
        window.keyed_state<RestWidth>(element_id::scoped(id_, "rest-width"), [] {
                  return std::make_shared<std::optional<float>>();
              }).read(app);
    std::optional<util::InteractionHandle> own;
    bool is_pressed = false;
    if (pressed_) {
        is_pressed = *pressed_;
    } else {
        own = util::interaction(element_id::scoped(id_, "instant-press"), window, app);
        is_pressed = own->read(app).pressed;
    }
    ui::Div box;
    box.id(id_).relative().flex_shrink_0().flex().items_center().justify_center().min_h(ui::px(height_));
    if (is_pressed && *rest) box.w(ui::px(**rest));
    box.child(std::move(content_))
        .child(ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                          [rest, is_pressed](ui::Bounds bounds, ui::Window&, ui::App&) {
                              if (!is_pressed) *rest = bounds.size.width;
                          })
                   .absolute()
                   .inset(ui::px(0)));
    if (own) util::attach_interaction(box, *own);
    return box;
}

ui::Div pressed(ui::Div element, const PressBox& box, ui::Window& window, ui::App& app) {
    return instant_press(std::move(element), box, std::nullopt, window, app);
}

ui::Div pressed_with_background(ui::Div element, const PressBox& box, ui::Hsla fill, ui::Window& window,
                                ui::App& app) {
    return instant_press(std::move(element), box, fill, window, app);
}

ui::Div pressed_with_background_ramp(ui::Div element, const PressBox& box, std::optional<util::FillPair> fills,
                                     const PressRamp& ramp, std::optional<util::InteractionHandle> slot,
                                     ui::Window& window, ui::App& app) {
    if (!box.shrink_x) element.w_full();
    if (!element.id()) return element;
    const ui::ElementId id = *element.id();
    const bool own_slot = !slot;
    if (own_slot) slot = util::interaction(element_id::scoped(id, "press-track"), window, app);
    ORVANE_INVARIANT(slot.has_value(), "a press ramp without an interaction slot creates one");
    const bool is_pressed = slot->read(app).pressed;
    const bool reduced = ActiveTheme::reduce_motion(app);

    Tween<float> scale = Tween<float>::keyed(id, "press-transform", is_pressed ? box.scale : 1.0f, window, app);
    std::optional<Tween<ui::Hsla>> fill;
    if (fills)
        fill = Tween<ui::Hsla>::keyed(id, "press-bg", is_pressed ? fills->second : fills->first, window, app);
    scale.snap_if_reduced(reduced);
    if (fill) fill->snap_if_reduced(reduced);

    const ui::Corners<float> corners = corners_or(element, box.radius);
    const auto radii = element.style_refinement().corner_radii;
    const auto slot_around = [&](ui::AnyElement skin, bool held) {
        ui::Div result = press_slot(id, std::move(skin), radii, box, held);
        if (own_slot) util::attach_interaction(result, *slot);
        return result;
    };
    if (scale.animates(reduced) || (fill && fill->animates(reduced))) {
        const auto scale_anim = [&](auto skin) {
            return ui::animate(std::move(skin), element_id::indexed(id, "press-transform", scale.generation()),
                               ui::Animation{std::chrono::milliseconds(ramp.transform_ms), easing(ramp.transform_curve)},
                               [cell = scale.value(), from = scale.from(), target = scale.target(), box,
                                corners](ui::Div d, float t) {
                                   const float s = t >= 1 ? target : from + (target - from) * t;
                                   *cell = s;
                                   apply_geometry(d.style_refinement(), box, corners, s);
                                   return d;
                               });
        };
        ui::AnyElement skin;
        if (fill) {
            const std::uint64_t fill_ms = ramp.background_curve ? ramp.background_ms : 100;
            const Curve fill_curve = ramp.background_curve.value_or(Curve::Out);
            auto with_fill = ui::animate(std::move(element), element_id::indexed(id, "press-bg", fill->generation()),
                                         ui::Animation{std::chrono::milliseconds(fill_ms), easing(fill_curve)},
                                         [cell = fill->value(), from = fill->from(), target = fill->target()](
                                             ui::Div d, float t) {
                                             const ui::Hsla c = t >= 1 ? target : mix_oklab(from, target, t);
                                             *cell = c;
                                             return std::move(d).bg(c);
                                         });
            skin = scale_anim(std::move(with_fill));
        } else {
            skin = scale_anim(std::move(element));
        }
        return slot_around(std::move(skin), true);
    }
    const float s = scale.painted();
    if (s != 1.0f) {
        apply_geometry(element.style_refinement(), box, corners, s);
        if (fills && is_pressed) element.bg(fills->second);
    }
    const bool held = std::fabs(s - 1.0f) > std::numeric_limits<float>::epsilon();
    return slot_around(ui::AnyElement(std::move(element)), held);
}

}  // namespace orvane::anim
