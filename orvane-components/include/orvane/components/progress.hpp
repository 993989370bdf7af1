#pragma once
// Progress indicators. `ProgressBar` is a rounded track filled to the value's fraction of a range,
// with an optional label row above it; a change of value moves the fill over 300 ms from what is on
// screen, and an indeterminate bar sweeps a 40 % segment across the track instead. `ProgressCircle`
// is a ring whose arc runs clockwise from twelve o'clock over the fraction, painted on a canvas with
// round ends; an indeterminate ring turns a fixed quarter arc once a second. Both read the percent of
// the range by default ("12.5%"), stand still under reduced motion and report a range value to the
// accessibility tree (a ring only when it has an id). The meter draws itself through the bar.

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/format.hpp"
#include "orvane/types.hpp"
#include "ui/accessibility.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// The range of a bar, ring or meter whose caller sets none.
inline constexpr float PROGRESS_MIN = 0;
inline constexpr float PROGRESS_MAX = 100;
// A bound as drawn: one that is not finite stands for its default (`fallback`), so the value text,
// the fraction and the accessibility range never carry a NaN or an infinity.
[[nodiscard]] float finite_bound(float bound, float fallback) noexcept;

// The value's fraction 0..1 of the range min..max. An empty range (|max - min| below the float
// epsilon) gives 0; an inverted range runs backwards; a fraction that is not finite (a NaN or infinite
// input) counts as 0, so nothing non-finite reaches the text, the layout or the arc.
[[nodiscard]] float fraction_of(float value, float min, float max) noexcept;
// The value clamped into min..max when the range runs the right way; unchanged for an inverted one.
[[nodiscard]] float clamp_into_range(float value, float min, float max) noexcept;
// The value a bar, ring or meter shows for a caller's value: an infinity stands at the end of the range
// it points past (+inf at max, -inf at min), a value that is not a number at min. A bar and a ring show
// a value that is not a number as indeterminate instead.
[[nodiscard]] float progress_value(float value, float min, float max) noexcept;

// Builds the element shown in place of the value text: (percentage 0..100, value text, is-indeterminate).
using ProgressValueContent = ui::Callback<ui::AnyElement(float, ui::SharedString, bool)>;

// The track of a bar at a size step: its height and corner radius.
struct ProgressTrack {
    float height = 0;
    float radius = 0;
    friend bool operator==(const ProgressTrack&, const ProgressTrack&) = default;
};
// 4, 8 and 12 px high with the micro, hairline and mark radii; `radius` replaces the step's corner.
[[nodiscard]] ProgressTrack progress_track(Size size, std::optional<float> radius, const ui::App& app);

// The value text a bar or ring shows and announces: none while indeterminate; else the caller's label;
// else the format (percent when none) applied to the fraction for a percent format and to the clamped
// value for any other.
[[nodiscard]] std::optional<ui::SharedString> progress_value_text(bool indeterminate,
                                                                  const std::optional<ui::SharedString>& value_label,
                                                                  const std::optional<NumberFormat>& format,
                                                                  float fraction, float clamped);

class [[nodiscard]] ProgressBar : public util::Styled<ProgressBar> {
public:
    explicit ProgressBar(ui::ElementId id);
    ProgressBar(ProgressBar&&) noexcept = default;
    ProgressBar& operator=(ProgressBar&& other) noexcept;

    using ui::StyleSetters<ProgressBar>::size;

    ProgressBar&& value(float value) &&;
    ProgressBar&& min_value(float min) &&;
    ProgressBar&& max_value(float max) &&;
    ProgressBar&& is_indeterminate(bool on) &&;
    ProgressBar&& size(Size size) &&;
    ProgressBar&& color(Color color) &&;
    // Text at the left of the label row; also the accessible name.
    ProgressBar& label(ui::SharedString text) &;
    ProgressBar&& label(ui::SharedString text) &&;
    // Shows the value text at the right of the label row.
    ProgressBar&& show_value_label(bool on) &&;
    // Replaces the generated value text, on screen and in the accessibility value text.
    ProgressBar& value_label(ui::SharedString text) &;
    ProgressBar&& value_label(ui::SharedString text) &&;
    ProgressBar& value_content(ProgressValueContent content) &;
    ProgressBar&& value_content(ProgressValueContent content) &&;
    ProgressBar& format_options(NumberFormat format) &;
    ProgressBar&& format_options(NumberFormat format) &&;
    // The corner of the track and of every fill segment.
    ProgressBar& radius(float px) &;
    ProgressBar&& radius(float px) &&;

    // For the meter, which draws itself through a bar: the role, and its own captured styling.
    ProgressBar&& as_meter() &&;
    ProgressBar& sx_refinement(util::Sx refinement) &;
    ProgressBar&& sx_refinement(util::Sx refinement) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        float value = 0;
        float min_value = PROGRESS_MIN;
        float max_value = PROGRESS_MAX;
        Size size = Size::Md;
        Color color = Color::Accent;
        bool is_indeterminate = false;
        std::optional<ui::SharedString> label;
        bool show_value = false;
        std::optional<ui::SharedString> value_label;
        ProgressValueContent value_content;
        std::optional<NumberFormat> format;
        std::optional<float> radius;
        ui::Role a11y_role = ui::Role::ProgressIndicator;
    };
    util::Record<Fields> f_;

    [[nodiscard]] ui::AnyElement label_row(float fraction, const std::optional<ui::SharedString>& value_text,
                                           ui::Hsla color) const;
    [[nodiscard]] ui::AnyElement track(float fraction, ui::Window& window, ui::App& app) const;
};

// The fill state of a bar, kept under scoped(id, "fill-motion"). `width` is the fraction last put on
// screen, shared with the running fill animation, which writes it at every step; so a retarget starts
// from what is painted.
struct ProgressBarMotion {
    float target = 0;
    std::size_t generation = 0;  // counts retargets, wrapping; names the current fill animation
    float from = 0;
    std::shared_ptr<float> width;

    // Heads for `target` (a new generation from the painted width when it moved); without `animate`
    // the fill snaps there. Whether anything changed.
    bool retarget(float target, bool animate);
};

// One frame's decision for a bar's fill.
struct ProgressBarMotionFrame {
    ui::ElementId id;
    std::size_t generation = 0;
    float from = 0;
    float to = 0;
    std::shared_ptr<float> width;
    bool animate = false;

    // The fill sized for this frame: at `to`, or running from `from` to `to` over 300 ms.
    [[nodiscard]] ui::AnyElement render(ui::Div fill) const;
};

[[nodiscard]] ProgressBarMotionFrame progress_bar_motion(const ui::ElementId& id, float target, bool animate,
                                                         ui::Window& window, ui::App& app);

// A ring without an id has no accessibility node and keys its motion by its own parameters, so two
// id-less rings that differ in value run separate timelines while one whose value changes eases on
// from the arc it last showed.
class [[nodiscard]] ProgressCircle : public util::Styled<ProgressCircle> {
public:
    ProgressCircle() = default;
    ProgressCircle(ProgressCircle&&) noexcept = default;
    ProgressCircle& operator=(ProgressCircle&& other) noexcept;

    using ui::StyleSetters<ProgressCircle>::size;

    ProgressCircle&& id(ui::ElementId id) &&;
    ProgressCircle&& value(float value) &&;
    ProgressCircle&& min_value(float min) &&;
    ProgressCircle&& max_value(float max) &&;
    ProgressCircle&& is_indeterminate(bool on) &&;
    ProgressCircle&& color(Color color) &&;
    // The diameter: 20, 28 or 36 px.
    ProgressCircle&& size(Size size) &&;
    // Shows the value text in the middle.
    ProgressCircle&& show_value_label(bool on) &&;
    ProgressCircle&& format_options(NumberFormat format) &&;
    ProgressCircle&& value_content(ProgressValueContent content) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::optional<ui::ElementId> id;
        float value = 0;
        float min_value = PROGRESS_MIN;
        float max_value = PROGRESS_MAX;
        Color color = Color::Accent;
        float size_px = 28;
        bool is_indeterminate = false;
        bool show_value = false;
        ProgressValueContent value_content;
        std::optional<NumberFormat> format;
    };
    util::Record<Fields> f_;

    [[nodiscard]] ui::AnyElement value_child(float fraction, float clamped, ui::Hsla color) const;
};

}  // namespace orvane
