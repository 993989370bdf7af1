#pragma once
// The numeric slider: a horizontal or vertical track on which one thumb (a single value) or several
// thumbs (a range, or any number of values) pick numbers between a minimum and a maximum. It snaps to
// a step grid, to a list of explicit points or not at all, may draw step dots and labelled marks, shows
// an optional label and value read-out, answers the pointer, the keys and assistive technology, and
// can hand its values to a form. A single thumb reports through `on_change`/`on_change_end`, several
// through the `_all` forms with the whole list; one-step changes (keys, actions) report both at once,
// a drag reports each move and then its end on the release.
//
// The value rules (snapping, ordering, the step dots' positions, the key and action targets) are pure
// functions in `slider::` so they can be checked without a window.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "orvane/components/a11y.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/format.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// `Md`: a 20 px track with a two-layer thumb pill; `Sm`: an 8 px rail with a 14 px round knob in an
// 18 px hit box.
ORVANE_ENUM(SliderSize, Sm, Md);

// A label at a value on the track; it never affects snapping or input. Without children it shows the
// value in the slider's number format; a value that is not finite or lies outside the range is not
// drawn.
class SliderMark {
public:
    explicit SliderMark(float value) : value_(value) {}
    template <class T>
        requires ui::IntoElement<T> || std::is_convertible_v<T, std::string_view>
    SliderMark&& child(T&& content) && {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            children_.push_back(text_element(ui::SharedString(std::string_view(content))));
        } else {
            children_.emplace_back(std::forward<T>(content));
        }
        return std::move(*this);
    }
    [[nodiscard]] float value() const noexcept { return value_; }
    [[nodiscard]] bool has_children() const noexcept { return !children_.empty(); }
    [[nodiscard]] std::vector<ui::AnyElement> take_children() { return std::move(children_); }

private:
    static ui::AnyElement text_element(ui::SharedString text);
    float value_;
    std::vector<ui::AnyElement> children_;
};

namespace slider {

using DragCallback = ui::Callback<void(ui::Window&, ui::App&)>;
using Thumb = ui::Callback<ui::AnyElement(std::size_t, float)>;
using Output = ui::Callback<ui::AnyElement(const std::vector<float>&, const std::vector<std::string>&)>;
using OnChange = ui::Callback<void(float, ui::Window&, ui::App&)>;
using OnChangeAll = ui::Callback<void(const std::vector<float>&, ui::Window&, ui::App&)>;

inline constexpr std::uint64_t THUMB_TRANSITION_MS = 250;
inline constexpr std::uint64_t MARK_TRANSITION_MS = 200;
inline constexpr std::size_t MAX_STEP_DOTS = 1000;
inline constexpr float VERTICAL_LENGTH = 160;

struct Geometry {
    float track = 20;         // track thickness across the axis
    float thumb_length = 28;  // along the axis
    float thumb_thickness = 20;
    float hit = 20;    // thickness of the pointer area
    float inset = 12;  // axis inset at each end of the track
};
[[nodiscard]] Geometry geometry(SliderSize size) noexcept;

// Digits after the point of the shortest text that reads back as `x` (a scientific suffix counts).
[[nodiscard]] int decimal_places(float x) noexcept;
// `v` rounded to the decimals of min or step, whichever has more; unchanged when that is none.
[[nodiscard]] double round_to_step_precision(double v, float min, float step) noexcept;
// The nearest grid point min + k·step within [min, max]; unusable bounds or steps leave the value.
[[nodiscard]] float snap_to_step(float value, float min, float max, float step) noexcept;
// The nearest of `points` (the lower one on a tie) when there are any, else `snap_to_step`.
[[nodiscard]] float snap_value(float value, float min, float max, float step, std::span<const float> points) noexcept;
// Orders a caller's list: each value snapped between the one before it and the raw one after it.
[[nodiscard]] std::vector<float> normalize_values(std::span<const float> values, float min, float max, float step);
// Where `v` lies on the track, 0 to 1; 0 for an empty range or a value that is not a number.
[[nodiscard]] float fraction(float v, float min, float max) noexcept;
// The values of the step dots; empty when the grid is unusable or would need more than 1,000 dots.
[[nodiscard]] std::vector<float> step_values(float min, float max, float step);
// The list with thumb `index` moved to `value`, stopped at its neighbours (a NaN neighbour is no bound).
[[nodiscard]] std::vector<float> clamp_thumb(std::size_t index, float value, std::vector<float> thumbs) noexcept;
// The values as the read-out writes them, in the format (decimal when none).
[[nodiscard]] std::vector<std::string> format_value_labels(std::span<const float> values,
                                                           const std::optional<NumberFormat>& format);
// The labels joined by " – ".
[[nodiscard]] std::string default_output(std::span<const std::string> labels);
// The form name of each of `count` thumbs.
[[nodiscard]] std::vector<std::optional<ui::SharedString>> names_for(
    std::size_t count, const std::optional<ui::SharedString>& name, const std::optional<ui::SharedString>& start_name,
    const std::optional<ui::SharedString>& end_name, std::span<const ui::SharedString> thumb_names);

// The range a key or an action works in.
struct Span {
    float min = 0;
    float max = 100;
    float step = 1;
    std::vector<float> points;  // the in-range snap points, ascending
};
// The value a key gives from `current`; none for a key the slider does not take or an unusable range.
[[nodiscard]] std::optional<float> key_target(std::string_view key, float current, const Span& span) noexcept;
// The value an accessibility action gives from `current`; none when the action is rejected.
[[nodiscard]] std::optional<float> action_target(a11y::Action action, const std::optional<a11y::ActionData>& data,
                                                 float current, const Span& span) noexcept;
// The thumb nearest to `value` (the higher on a tie); none when that thumb is disabled.
[[nodiscard]] std::optional<std::size_t> nearest_thumb(float value, std::span<const float> thumbs,
                                                       const std::vector<bool>& enabled) noexcept;

// Where a pressed thumb started, for a drag that moves it by the pointer's travel.
struct ThumbDragAnchor {
    float start_fraction = 0;
    float start_value = 0;
    ui::Point start_position;
    friend bool operator==(const ThumbDragAnchor&, const ThumbDragAnchor&) = default;
};
// The pointer mapped to a value over the pointer area `area`; none for an empty area or range.
struct PointerMap {
    ui::Bounds area;
    bool vertical = false;
    bool rtl = false;
    Span span;
};
[[nodiscard]] std::optional<float> value_from_drag(const PointerMap& map, ui::Point pointer,
                                                   const std::optional<ThumbDragAnchor>& anchor) noexcept;

}  // namespace slider

class [[nodiscard]] Slider : public util::Styled<Slider> {
public:
    Slider(ui::ElementId id, float value);
    Slider(Slider&&) noexcept = default;
    Slider& operator=(Slider&& other) noexcept;
    ~Slider();

    Slider&& value(float v) &&;
    Slider&& size(SliderSize s) &&;
    Slider&& orientation(Orientation o) &&;
    Slider&& min_value(float v) &&;
    Slider&& max_value(float v) &&;
    // A step that is not finite and positive becomes 1; step, continuous and steps replace each other.
    Slider&& step(float v) &&;
    Slider&& continuous(bool on) &&;
    Slider&& steps(std::vector<float> points) &&;
    Slider&& show_steps(bool on) &&;
    Slider&& marks(std::vector<SliderMark> marks) &&;
    // The marks listed in place (a mark holds elements, so it cannot sit in an initializer list).
    template <class... M>
        requires(sizeof...(M) > 0 && (std::is_same_v<std::remove_cvref_t<M>, SliderMark> && ...))
    Slider&& marks(M&&... marks) && {
        std::vector<SliderMark> list;
        list.reserve(sizeof...(M));
        (list.push_back(std::forward<M>(marks)), ...);
        return std::move(*this).marks(std::move(list));
    }
    Slider&& on_drag_start(slider::DragCallback f) &&;
    Slider&& on_drag_end(slider::DragCallback f) &&;
    Slider&& is_disabled(bool on) &&;
    Slider&& label(ui::SharedString text) &&;
    Slider&& aria_label(ui::SharedString text) &&;
    Slider&& show_value(bool on) &&;
    Slider&& format_options(NumberFormat format) &&;
    Slider&& default_value(float v) &&;
    Slider&& default_values(std::vector<float> values) &&;
    Slider&& values(std::vector<float> values) &&;
    Slider&& thumb(slider::Thumb render) &&;
    Slider&& output(slider::Output render) &&;
    Slider&& on_change(slider::OnChange f) &&;
    Slider&& on_change_all(slider::OnChangeAll f) &&;
    Slider&& on_change_end(slider::OnChange f) &&;
    Slider&& on_change_end_all(slider::OnChangeAll f) &&;
    Slider&& disabled_keys(std::set<std::size_t> indices) &&;
    Slider&& name(ui::SharedString text) &&;
    Slider&& start_name(ui::SharedString text) &&;
    Slider&& end_name(ui::SharedString text) &&;
    Slider&& thumb_names(std::vector<ui::SharedString> names) &&;
    Slider&& recipe(ui::SharedString name) &&;

    // The single thumb's field; none without a name or when thumb 0 is disabled.
    [[nodiscard]] std::optional<FormField> form_field() const;
    // One field per named, enabled thumb, in thumb order; none for a disabled slider.
    [[nodiscard]] std::vector<FormField> form_fields() const;

    // Read by tests and by the render.
    [[nodiscard]] float step_value() const noexcept { return f_.step; }
    [[nodiscard]] const std::vector<float>& step_points() const noexcept { return f_.steps; }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // Every setting; the render and input code in the slider's own sources read it whole.
    struct Fields {
        std::optional<ui::SharedString> name;
        ui::ElementId id;
        float value = 0;
        SliderSize size = SliderSize::Md;
        float min = 0;
        float max = 100;
        float step = 1;
        std::vector<float> steps;
        bool show_steps = false;
        std::vector<SliderMark> marks;
        slider::DragCallback on_drag_start;
        slider::DragCallback on_drag_end;
        bool is_disabled = false;
        Orientation orientation = Orientation::Horizontal;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> aria_label;
        bool show_value = false;
        std::optional<NumberFormat> format;
        std::optional<float> default_value;
        std::optional<std::vector<float>> default_values;
        std::optional<std::vector<float>> values;
        slider::Thumb thumb;
        slider::Output output;
        slider::OnChangeAll on_change_all;
        slider::OnChange on_change;
        slider::OnChange on_change_end;
        slider::OnChangeAll on_change_end_all;
        std::set<std::size_t> disabled_keys;
        std::optional<ui::SharedString> start_name;
        std::optional<ui::SharedString> end_name;
        std::vector<ui::SharedString> thumb_names;
        LiveFormCell form_state;
        std::shared_ptr<std::vector<LiveFormCell>> form_thumb_states;
        std::vector<ui::SharedString> recipes;
    };

private:
    util::Record<Fields> f_;
};

}  // namespace orvane
