#pragma once
// The motion layer: easing curves, keyed tweens and the motions the components share. Every motion
// lands on its final value at once while reduced motion is on.

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include "orvane/components/interaction.hpp"
#include "orvane/enum.hpp"
#include "ui/animation.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"

namespace ui {
class Window;
}

namespace orvane {

// The easing curves the components use: five cubic beziers from (0, 0) to (1, 1), and linear.
ORVANE_ENUM(Curve, Out, Smooth, OutQuad, OutFluid, OutQuart, Linear);

namespace anim {

inline constexpr std::uint64_t PROGRESS_BAR_FILL_MS = 300;
inline constexpr std::uint64_t PROGRESS_BAR_INDETERMINATE_MS = 1500;
inline constexpr std::uint64_t PROGRESS_CIRCLE_FILL_MS = 300;
inline constexpr std::uint64_t PROGRESS_CIRCLE_SPIN_MS = 1000;
inline constexpr std::uint64_t TOAST_OPACITY_MS = 150;

// The cubic bezier with control points (x1, y1) and (x2, y2) at progress t, solved for x by a fixed
// 24-step bisection that starts from t itself. No allocation; t is not clamped.
float cubic_bezier(float x1, float y1, float x2, float y2, float t) noexcept;

// The eased progress of `curve` at `t`.
float at(Curve curve, float t) noexcept;

// Easing functions handed to the framework's animation.
float ease_out(float t) noexcept;                            // (0, 0, 0.2, 1)
float ease_smooth(float t) noexcept;                         // (0.25, 0.1, 0.25, 1)
float default_transition_ease(float t) noexcept;             // (0.4, 0, 0.2, 1)
float progress_bar_indeterminate_ease(float t) noexcept;     // (0.65, 0, 0.35, 1)

// One linear turn of the indeterminate progress ring per cycle, in radians.
float progress_circle_spin_turn(float delta) noexcept;

// The framework easing that evaluates `curve`.
[[nodiscard]] std::function<float(float)> easing(Curve curve);

// ------------------------------------------------------------------------------------------ tweens

// The state ring of a field: up to two outset shadows, the ring and a gap band over it.
struct FieldRing {
    ui::Hsla color;
    float spread = 0;
    ui::Hsla gap_color;
    float gap = 0;
};

// Target equality of tweens: numbers compare as numbers (NaN never equals), colours and rings by the
// bit patterns of their components.
[[nodiscard]] bool same_value(float a, float b) noexcept;
[[nodiscard]] bool same_value(const ui::Hsla& a, const ui::Hsla& b) noexcept;
[[nodiscard]] bool same_value(const FieldRing& a, const FieldRing& b) noexcept;

// An animated value kept in a per-element slot: the last target, the value painted when the target
// last changed (where the current motion starts), a count of target changes and the painted value
// shared with the animators. A new target starts from what is on screen, under a new generation, so
// an animation keyed by the generation restarts its clock. Instantiated for float, Hsla and FieldRing.
template <class T>
class Tween {
public:
    // The slot `name` under `id`, retargeted to `target`.
    static Tween keyed(const ui::ElementId& id, ui::SharedString name, T target, ui::Window& window, ui::App& app);
    // The same; a new slot starts from `initial` when it is given and differs from the target.
    static Tween keyed_with_initial(const ui::ElementId& id, ui::SharedString name, T target,
                                    std::optional<T> initial, ui::Window& window, ui::App& app);

    // With `reduced`, lands this copy on the target at once (the stored record keeps its start).
    void snap_if_reduced(bool reduced);
    // Whether the value still has to move: not reduced, moved at least once, not at its target.
    [[nodiscard]] bool animates(bool reduced) const;
    // Paints the target without a motion.
    void settle() const;

    [[nodiscard]] const T& from() const noexcept { return from_; }
    [[nodiscard]] const T& target() const noexcept { return target_; }
    [[nodiscard]] std::uint64_t generation() const noexcept { return generation_; }
    [[nodiscard]] std::shared_ptr<T> value() const { return value_; }
    [[nodiscard]] const T& painted() const noexcept { return *value_; }

private:
    T target_{};
    T from_{};
    std::uint64_t generation_ = 0;
    std::shared_ptr<T> value_;
};

extern template class Tween<float>;
extern template class Tween<ui::Hsla>;
extern template class Tween<FieldRing>;

// ------------------------------------------------------------------------------------------ hover fade

ORVANE_ENUM(HoverFadeEasing, EaseOut, EaseSmooth);

// Whether the fade's own hover listener last saw the pointer over the part.
struct HoverFade {
    bool hovered = false;
};

inline constexpr std::uint64_t ACCORDION_TRIGGER_HOVER_MS = 150;

using FillStyler = std::function<ui::Div(ui::Div)>;

[[nodiscard]] ui::Div hover_fade(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                                 std::optional<util::InteractionHandle> slot, std::optional<ui::Hsla> hover_border,
                                 const FillStyler& fill, ui::Window& window, ui::App& app);
[[nodiscard]] ui::Div hover_fade_with_duration(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle,
                                               ui::Hsla hover, std::optional<util::InteractionHandle> slot,
                                               std::optional<ui::Hsla> hover_border, const FillStyler& fill,
                                               std::optional<std::uint64_t> duration_ms, ui::Window& window,
                                               ui::App& app);
[[nodiscard]] ui::Div hover_fade_with_duration_and_easing(ui::Div element, const ui::ElementId& fade_id,
                                                          ui::Hsla idle, ui::Hsla hover,
                                                          std::optional<util::InteractionHandle> slot,
                                                          std::optional<ui::Hsla> hover_border,
                                                          const FillStyler& fill,
                                                          std::optional<std::uint64_t> duration_ms,
                                                          HoverFadeEasing easing, ui::Window& window, ui::App& app);
[[nodiscard]] ui::Div hover_fade_with_press(ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle,
                                            ui::Hsla hover, ui::Hsla pressed, const util::InteractionHandle& slot,
                                            const FillStyler& fill, ui::Window& window, ui::App& app);
// The full form: the part's background eases between idle, hover and (with a slot) pressed colours on a
// listener-free fill layer appended as the element's last child.
[[nodiscard]] ui::Div hover_fade_with_duration_and_easing_suppressed(
    ui::Div element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover, std::optional<ui::Hsla> pressed,
    std::optional<util::InteractionHandle> slot, std::optional<ui::Hsla> hover_border, bool suppressed,
    const FillStyler& fill, std::optional<std::uint64_t> duration_ms, HoverFadeEasing easing, ui::Window& window,
    ui::App& app);
// The full form and `hover_fade_with_press` on an element in place, for a part that builds its element
// in steps.
void apply_hover_fade(ui::Div& element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                      std::optional<ui::Hsla> pressed, const std::optional<util::InteractionHandle>& slot,
                      std::optional<ui::Hsla> hover_border, bool suppressed, const FillStyler& fill,
                      std::optional<std::uint64_t> duration_ms, HoverFadeEasing easing, ui::Window& window,
                      ui::App& app);
void apply_hover_fade_with_press(ui::Div& element, const ui::ElementId& fade_id, ui::Hsla idle, ui::Hsla hover,
                                 ui::Hsla pressed, const util::InteractionHandle& slot, const FillStyler& fill,
                                 ui::Window& window, ui::App& app);

// ------------------------------------------------------------------------------------------ press

inline constexpr float PRESSED_SCALE_SUBTLE = 0.98f;
inline constexpr float PRESSED_SCALE = 0.97f;
inline constexpr float PRESSED_SCALE_FIRM = 0.96f;
inline constexpr float PRESSED_SCALE_DEEP = 0.95f;
inline constexpr float PRESSED_SCALE_RANGE = 0.90f;

// The resting metrics of a pressable part.
struct PressBox {
    float height = 0;
    std::optional<float> padding_x;
    std::optional<float> width;
    std::optional<float> min_width;
    float text_size = 14;
    float line_height = 20;
    float gap = 0;
    float radius = 0;
    bool shrink_x = false;
    float scale = PRESSED_SCALE;
};

// The timing of an eased press: the fill track (absent curve: 100 ms on Out) and the scale track.
struct PressRamp {
    std::uint64_t background_ms = 0;
    std::optional<Curve> background_curve;
    std::uint64_t transform_ms = 0;
    Curve transform_curve = Curve::Linear;

    static const PressRamp BUTTON_PRESS;
    static const PressRamp CLOSE_BUTTON_PRESS;
    static const PressRamp LIST_ITEM_PRESS;
};

// Sits between the press slot and the skin of a part that fits its content: keeps the width the content
// had at rest while the pressed skin no longer gives it one.
class [[nodiscard]] PressSlotContent {
public:
    PressSlotContent(ui::ElementId id, ui::AnyElement content, float height, std::optional<bool> pressed)
        : id_(std::move(id)), content_(std::move(content)), height_(height), pressed_(pressed) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::ElementId id_;
    ui::AnyElement content_;
    float height_;
    std::optional<bool> pressed_;
};

// Each corner of `skin` in pixels: its own radius, else `radius` (also for a corner set in rems).
[[nodiscard]] ui::Corners<float> corners_or(const ui::Div& skin, float radius);

// The instant press: the skin shrinks while a pointer button is held on it. What they return is the
// press slot (or the skin itself when it has no id): attach listeners and focus to it. A ring goes on
// the skin, before the call (`util::ring_painted_body`): a parent that stretches the slot leaves the
// skin at its own size.
[[nodiscard]] ui::Div pressed(ui::Div element, const PressBox& box, ui::Window& window, ui::App& app);
[[nodiscard]] ui::Div pressed_with_background(ui::Div element, const PressBox& box, ui::Hsla fill, ui::Window& window,
                                              ui::App& app);
// The eased press, driven by the part's interaction slot (one is created when none is given).
[[nodiscard]] ui::Div pressed_with_background_ramp(ui::Div element, const PressBox& box,
                                                          std::optional<util::FillPair> fills, const PressRamp& ramp,
                                                          std::optional<util::InteractionHandle> slot,
                                                          ui::Window& window, ui::App& app);

// ------------------------------------------------------------------------------------------ field chrome

// One endpoint of a field's chrome.
struct FieldChrome {
    ui::Hsla bg;
    ui::Hsla border;
    float border_width = 0;
    std::optional<FieldRing> ring;
};

[[nodiscard]] FieldRing focus_ring_endpoint(const ui::App& app);
[[nodiscard]] FieldRing danger_ring_endpoint(const ui::App& app);
// The ring's shadows in paint order: the ring, then the gap band when there is one.
[[nodiscard]] ui::BoxShadows field_ring_shadows(const FieldRing& ring);

struct ChromeRamp {
    ui::Div group;
    bool paints_ring = false;
    std::optional<ui::AnyElement> ring_overlay;
};
// Eases a field group's fill, border and state ring between its idle and hovered endpoints on layers
// of its own; the caller's static chrome stands until the first change of an endpoint. The layers are
// appended to the group, so call it before the group gets its content: what comes after paints above.
[[nodiscard]] ChromeRamp field_chrome_ramp(ui::Div group, const ui::ElementId& id, const FieldChrome& idle,
                                           const std::optional<FieldChrome>& hovered, const ui::BoxShadows& base_shadows,
                                           float radius, bool ring_escapes_clip, ui::Window& window, ui::App& app);

}  // namespace anim

// ------------------------------------------------------------------------------------------ overlays

// A motion constant: duration, the zoom factor entering starts from (or exiting ends at), the curve.
struct Motion {
    std::uint64_t ms = 0;
    float scale = 1;
    Curve curve = Curve::Linear;

    static const Motion LIST_IN, LIST_OUT, POPOVER_IN, PANEL_IN, PANEL_OUT, BACKDROP_IN, BACKDROP_OUT,
        DRAWER_BACKDROP_IN, DRAWER_BACKDROP_OUT, DRAWER_IN, DRAWER_OUT, TOAST_IN, TOAST_OUT, TOAST_STACK_OUT,
        FLUID_IN, FLUID_OUT, FIELD_ERROR_HEIGHT, FIELD_ERROR_OPACITY;
};

// The box metrics a zoom scales (slides are offsets and are not scaled).
struct ZoomBox {
    std::optional<float> width, height, padding_x, padding_y, padding_top, padding_bottom, gap, text_size,
        line_height, radius, slide_x, slide_y;

    static ZoomBox panel(float padding_y, float radius) {
        ZoomBox z;
        z.padding_y = padding_y;
        z.radius = radius;
        return z;
    }
    [[nodiscard]] ZoomBox with_padding_x(float v) const {
        ZoomBox z = *this;
        z.padding_x = v;
        return z;
    }
    [[nodiscard]] ZoomBox sized(float w) const {
        ZoomBox z = *this;
        z.width = w;
        return z;
    }
    // The element with every present metric (slides aside) scaled by `s`.
    [[nodiscard]] ui::Div apply(ui::Div element, float s) const;
};

ORVANE_ENUM(Edge, Left, Right, Top, Bottom);

// The per-element state of a reversible zoom: pairs are (opacity, zoom factor).
struct ZoomMotionState {
    double started = 0;
    std::pair<float, float> target{1, 1};
    std::pair<float, float> from{1, 1};
    std::pair<float, float> value{1, 1};
    bool animating = false;
};

namespace anim {

using orvane::Edge;
using orvane::Motion;
using orvane::ZoomBox;

[[nodiscard]] ui::AnyElement entering(ui::Div element, ui::ElementId id, const Motion& motion, ui::App& app);
[[nodiscard]] ui::AnyElement entering_zoom(ui::Div element, ui::ElementId id, const ZoomBox& zoom, const Motion& motion,
                                           ui::App& app);
[[nodiscard]] ui::AnyElement exiting(ui::Div element, ui::ElementId id, const ZoomBox& zoom, const Motion& motion,
                                     ui::App& app);
[[nodiscard]] ui::AnyElement entering_from(ui::Div element, ui::ElementId id, Edge edge, float travel,
                                           const Motion& motion, ui::App& app);
[[nodiscard]] ui::AnyElement exiting_to(ui::Div element, ui::ElementId id, Edge edge, float travel,
                                        const Motion& motion, ui::App& app);
[[nodiscard]] ui::Div reversible_zoom(ui::Div element, const ui::ElementId& base_id, const ZoomBox& zoom, bool open,
                                      const Motion& entering, const Motion& exiting, bool animate_entry,
                                      ui::Window& window, ui::App& app);

// ------------------------------------------------------------------------------------------ caret, indicator

inline constexpr std::uint64_t YEAR_PICKER_INDICATOR_MS = 150;
inline constexpr float YEAR_PICKER_INDICATOR_ANGLE = std::numbers::pi_v<float> / 2;

// The caret's drawn opacity at linear cycle progress t: fade out, hidden, fade in, shown, each fade
// in four steps.
[[nodiscard]] float caret_opacity(float t) noexcept;
// The progress after t at which that opacity next changes (past 1: in the next cycle).
[[nodiscard]] float caret_next_change(float t) noexcept;
[[nodiscard]] ui::AnyElement caret_blink(ui::Div caret, ui::ElementId id, ui::App& app);

// Builds the indicator's icon turned by an angle in radians.
using RotatedIcon = std::function<ui::AnyElement(float radians)>;

[[nodiscard]] ui::AnyElement rotating_indicator(const ui::ElementId& id, bool open, RotatedIcon icon,
                                                ui::Window& window, ui::App& app);
[[nodiscard]] ui::AnyElement rotating_indicator_with_duration(const ui::ElementId& id, bool open, RotatedIcon icon,
                                                              std::uint64_t duration_ms, ui::Window& window,
                                                              ui::App& app);
[[nodiscard]] ui::AnyElement rotating_indicator_with_angle_ease_out(const ui::ElementId& id, bool open,
                                                                    RotatedIcon icon, std::uint64_t duration_ms,
                                                                    float angle, ui::Window& window, ui::App& app);

// ------------------------------------------------------------------------------------------ panels

// The first render's open flag of a collapsible panel.
struct CollapsibleLifecycle {
    bool seeded = false;
    bool mounted_open = false;
};

// Content that opens and closes in place: the panel's height eases between 0 and the body's measured
// height and its opacity between 0 and 1; a closing panel stays until its motion has run. Call it in
// every render with the same id; nothing is returned while the panel is closed.
[[nodiscard]] std::optional<ui::AnyElement> collapsible_panel(const ui::ElementId& id, bool open, ui::Div panel,
                                                              ui::AnyElement body, ui::Window& window, ui::App& app);
// `gutter` is room kept free around the body inside the panel's clip, taken back by negative margins
// so the body sits where it would without it: a focus ring drawn outside a row of the body shows whole.
[[nodiscard]] std::optional<ui::AnyElement> collapsible_panel_with_motions(const ui::ElementId& id, bool open,
                                                                           ui::Div panel, ui::AnyElement body,
                                                                           const Motion& height, const Motion& opacity,
                                                                           ui::Window& window, ui::App& app,
                                                                           float gutter = 0);

// The animated validation row under a field: the message of this render, or none while valid.
[[nodiscard]] std::optional<ui::AnyElement> field_error_panel(const ui::ElementId& id,
                                                              std::optional<ui::SharedString> message,
                                                              ui::Window& window, ui::App& app);

}  // namespace anim
}  // namespace orvane
