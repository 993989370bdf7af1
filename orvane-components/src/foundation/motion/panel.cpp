#include <algorithm>
#include <string>

#include "orvane/components/anim.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

const Motion Motion::LIST_IN{150, 0.95f, Curve::Smooth};
const Motion Motion::LIST_OUT{100, 0.95f, Curve::Smooth};
const Motion Motion::POPOVER_IN{150, 0.90f, Curve::Smooth};
const Motion Motion::PANEL_IN{250, 1.05f, Curve::OutQuad};
const Motion Motion::PANEL_OUT{100, 0.95f, Curve::OutQuad};
const Motion Motion::BACKDROP_IN{150, 1.0f, Curve::Out};
const Motion Motion::BACKDROP_OUT{100, 1.0f, Curve::Out};
const Motion Motion::DRAWER_BACKDROP_IN{250, 1.0f, Curve::OutFluid};
const Motion Motion::DRAWER_BACKDROP_OUT{200, 1.0f, Curve::OutFluid};
const Motion Motion::DRAWER_IN{250, 1.0f, Curve::OutFluid};
const Motion Motion::DRAWER_OUT{200, 1.0f, Curve::OutFluid};
const Motion Motion::TOAST_IN{350, 1.0f, Curve::OutFluid};
const Motion Motion::TOAST_OUT{350, 1.0f, Curve::OutFluid};
const Motion Motion::TOAST_STACK_OUT{200, 0.96f, Curve::OutFluid};
const Motion Motion::FLUID_IN{250, 0.95f, Curve::OutFluid};
const Motion Motion::FLUID_OUT{100, 0.95f, Curve::OutQuad};
const Motion Motion::FIELD_ERROR_HEIGHT{350, 1.0f, Curve::Smooth};
const Motion Motion::FIELD_ERROR_OPACITY{150, 1.0f, Curve::Out};

namespace anim {

namespace {

const Motion COLLAPSIBLE{200, 1.0f, Curve::OutQuad};

// The body's last measured height.
struct NaturalHeight {
    std::optional<float> px;
};

// One track of a panel's motion, as the animator replays it.
struct Track {
    float start;
    float target;
    float ms;
    Curve curve;
    [[nodiscard]] float at_elapsed(double elapsed) const {
        const float p = std::min(1.0f, static_cast<float>(elapsed / std::max(ms, 1.0f)));
        return start + (target - start) * anim::at(curve, p);
    }
};

}  // namespace

std::optional<ui::AnyElement> collapsible_panel(const ui::ElementId& id, bool open, ui::Div panel, ui::AnyElement body,
                                                ui::Window& window, ui::App& app) {
    return collapsible_panel_with_motions(id, open, std::move(panel), std::move(body), COLLAPSIBLE, COLLAPSIBLE, window,
                                          app);
}

std::optional<ui::AnyElement> collapsible_panel_with_motions(const ui::ElementId& id, bool open,
                                                             ui::Div panel, ui::AnyElement body,
                                                             const Motion& height, const Motion& opacity,
                                                             ui::Window& window, ui::App& app, float gutter) {
    const bool reduced = ActiveTheme::reduce_motion(app);
    if (gutter > 0) panel.p(ui::px(gutter)).m(ui::px(-gutter));

    const auto lifecycle = window.keyed_state<CollapsibleLifecycle>(element_id::scoped(id, "lifecycle"),
                                                                    [] { return CollapsibleLifecycle{}; });
    const bool mounted_open = lifecycle.read(app).mounted_open;
    const bool open_since_mount = lifecycle.read(app).seeded ? mounted_open : open;
    if (!lifecycle.read(app).seeded) lifecycle.update(app, [open](CollapsibleLifecycle& l) {
        l.seeded = true;
        l.mounted_open = open;
    });

    const std::uint64_t exit_ms = std::max(height.ms, opacity.ms);
    const double duration_ms = static_cast<double>(std::max<std::uint64_t>(exit_ms, 1));
    if (util::overlay_phase(window, app, element_id::scoped(id, "phase"), open, !reduced, exit_ms) == OverlayPhase::Closed)
        return std::nullopt;

    // Measured during prepaint; a changed height asks the owner for another render, unless this frame
    // drew at its natural height a panel open since it was built (it has no opening to play), which
    // the measure only confirms.
    const auto natural =
        window.keyed_state<NaturalHeight>(element_id::scoped(id, "natural-height"), [] { return NaturalHeight{}; });
    const std::optional<float> measured = natural.read(app).px;
    const bool natural_now = !measured && open && open_since_mount;
    ui::Div measure = ui::div().flex_shrink_0().child(std::move(body)).on_children_prepainted(
        ui::ChildrenBoundsCallback([natural, natural_now](std::span<const ui::Bounds> children, ui::Window&, ui::App& app) {
            const float h = children.empty() ? 0.0f : children.front().size.height;
            if (natural.read(app).px == h) return;
            natural.update(app, [h, natural_now](NaturalHeight& n, ui::Context<NaturalHeight>& ncx) {
                n.px = h;
                if (!natural_now) ncx.notify();
            });
        }));

    if (!measured) return std::move(panel).flex_shrink_0().opacity(open ? 1.0f : 0.0f).child(std::move(measure));

    const float height_target = open ? *measured : 0.0f;
    const float opacity_target = open ? 1.0f : 0.0f;
    const std::optional<float> initial = !mounted_open && open ? std::optional<float>(0.0f) : std::nullopt;
    Tween<float> h = Tween<float>::keyed_with_initial(id, "panel-height", height_target, initial, window, app);
    Tween<float> o = Tween<float>::keyed_with_initial(id, "panel-opacity", opacity_target, initial, window, app);
    h.snap_if_reduced(reduced);
    o.snap_if_reduced(reduced);

    panel.flex_shrink_0().overflow_hidden().child(std::move(measure));
    const bool h_moves = h.animates(reduced);
    const bool o_moves = o.animates(reduced);
    if (!h_moves && !o_moves) {
        h.settle();
        o.settle();
        return std::move(panel).h(ui::px(height_target + 2 * gutter)).opacity(opacity_target);
    }

    // A track already at its target holds there while the other one's change replays the shared clock.
    const Track h_track{h_moves ? h.from() : h.target(), h.target(), static_cast<float>(height.ms), height.curve};
    const Track o_track{o_moves ? o.from() : o.target(), o.target(), static_cast<float>(opacity.ms), opacity.curve};
    const ui::ElementId animation_id = element_id::scoped(
        id, "panel-motion-" + std::to_string(h.generation()) + "-" + std::to_string(o.generation()));
    return ui::animate(
        std::move(panel), animation_id, ui::Animation{std::chrono::duration<double, std::milli>(duration_ms)},
        [h_cell = h.value(), o_cell = o.value(), h_track, o_track, duration_ms, gutter](ui::Div d, float t) {
            const double elapsed = static_cast<double>(t) * duration_ms;
            *h_cell = h_track.at_elapsed(elapsed);
            *o_cell = o_track.at_elapsed(elapsed);
            return std::move(d).h(ui::px(*h_cell + 2 * gutter)).opacity(*o_cell);
        });
}

std::optional<ui::AnyElement> field_error_panel(const ui::ElementId& id, std::optional<ui::SharedString> message,
                                                ui::Window& window, ui::App& app) {
    using Stored = std::optional<ui::SharedString>;
    const auto slot = window.keyed_state<Stored>(element_id::scoped(id, "field-error-message"), [] { return Stored{}; });
    // Read back below in this same frame: nothing else to tell.
    if (message && slot.read(app) != message) slot.update(app, [&](Stored& s) { s = message; });
    const ui::SharedString text = slot.read(app).value_or(ui::SharedString());
    const ui::ElementId panel_id = element_id::scoped(id, "field-error-panel");
    ui::Div panel = ui::div()
                        .id(panel_id)
                        .flex_shrink_0()
                        .px(ui::px(4))
                        .text_size(12)
                        .line_height(ui::LineHeight::pixels(16))
                        .text_color(ActiveTheme::colors(app).danger.color)
                        .break_words();
    ui::Div body = ui::div().flex_shrink_0().child(ui::Text(text));
    return collapsible_panel_with_motions(panel_id, message.has_value(), std::move(panel), std::move(body),
                                          Motion::FIELD_ERROR_HEIGHT, Motion::FIELD_ERROR_OPACITY, window, app);
}

}  // namespace anim
}  // namespace orvane
