#pragma once
// The switch and the switch group. A switch is a rounded track whose thumb slides to the end when it
// turns on, with a label or caller-drawn content beside it and a description and animated error row
// below. The thumb's slide and the two colour motions keep the value they last painted in shared cells,
// so a reversal mid-flight starts from what is on screen. The group only lines switches up.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

class Switch;

// What caller-drawn content is handed. Only the switch module makes one.
struct SwitchState {
    bool is_selected = false;
    bool is_hovered = false;
    bool is_pressed = false;
    bool is_focused = false;
    bool is_focus_visible = false;
    bool is_disabled = false;
    bool is_read_only = false;
    bool is_invalid = false;
    bool is_required = false;
    friend constexpr bool operator==(const SwitchState&, const SwitchState&) = default;

private:
    friend class Switch;
    SwitchState() = default;
};

namespace switch_ {
inline constexpr std::uint64_t THUMB_TRANSITION_MS = 300;
inline constexpr std::uint64_t TRACK_TRANSITION_MS = 250;
inline constexpr std::uint64_t THUMB_COLOR_TRANSITION_MS = 200;

// Track and thumb geometry of a size step at a paint scale.
struct Geometry {
    float track_width = 0;
    float track_height = 0;
    float track_radius = 0;
    float thumb_width = 0;
    float thumb_height = 0;
    float thumb_radius = 0;
    float inset = 0;
    float travel = 0;
    friend constexpr bool operator==(const Geometry&, const Geometry&) = default;
};
[[nodiscard]] Geometry geometry(Size size, float scale) noexcept;
}  // namespace switch_

// The thumb's per-element state: the value last seen, a count of changes, where the current slide
// starts and the fraction painted last (0 at the start, 1 at the end).
struct ThumbMotion {
    bool selected = false;
    std::uint64_t generation = 0;
    float from = 0;
    std::shared_ptr<float> position;
};

struct ThumbMotionFrame {
    ui::ElementId base;
    std::uint64_t generation = 0;
    float from = 0;
    float to = 0;
    std::shared_ptr<float> position;
    bool animate = false;

    // The thumb's slot moved by its left margin along `travel`.
    [[nodiscard]] ui::AnyElement render(ui::Div slot, float travel) const;
};

// One colour transition's per-element state (the track's and the thumb's).
struct TrackMotion {
    ui::Hsla target;
    std::uint64_t generation = 0;
    ui::Hsla from;
    std::shared_ptr<ui::Hsla> color;
};

struct TrackMotionFrame {
    ui::ElementId base;
    std::uint64_t generation = 0;
    ui::Hsla from;
    ui::Hsla to;
    std::shared_ptr<ui::Hsla> color;
    std::string_view animation_key;
    std::uint64_t duration_ms = 0;
    Curve curve = Curve::Linear;
    bool animate = false;

    // The fill (or thumb) with its background painted.
    [[nodiscard]] ui::AnyElement render(ui::Div fill) const;
};

[[nodiscard]] ThumbMotionFrame thumb_motion(const ui::ElementId& id, bool selected, ui::Window& window, ui::App& app);
[[nodiscard]] TrackMotionFrame color_motion(const ui::ElementId& id, ui::Hsla target, std::string_view state_key,
                                            std::string_view animation_key, std::uint64_t duration_ms, Curve curve,
                                            ui::Window& window, ui::App& app);
[[nodiscard]] TrackMotionFrame track_motion(const ui::ElementId& id, ui::Hsla target, ui::Window& window, ui::App& app);
[[nodiscard]] TrackMotionFrame thumb_color_motion(const ui::ElementId& id, ui::Hsla target, ui::Window& window,
                                                  ui::App& app);

using SwitchChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;
using SwitchContent = ui::Callback<ui::AnyElement(const SwitchState&)>;

class [[nodiscard]] Switch : public util::Styled<Switch> {
public:
    explicit Switch(ui::ElementId id);
    Switch(Switch&&) noexcept = default;
    Switch& operator=(Switch&& other) noexcept;
    ~Switch();

    Switch&& is_selected(bool on) &&;
    Switch&& default_selected(bool on) &&;
    Switch&& on_change(SwitchChange handler) &&;
    Switch&& on_press(SwitchChange handler) &&;
    Switch&& size(Size size) &&;
    // Taken only when finite and positive.
    Switch&& control_scale(float scale) &&;
    Switch&& text_size(float px) &&;
    Switch&& hover_bg(ui::Hsla color) &&;
    Switch&& recipe(ui::SharedString name) &&;
    Switch&& is_disabled(bool on) &&;
    Switch&& is_read_only(bool on) &&;
    Switch&& is_required(bool on) &&;
    Switch&& is_invalid(bool on) &&;
    template <class F>
    Switch&& validate(F&& check) && {
        f_.validate = make_validator<bool>(std::forward<F>(check));
        return std::move(*this);
    }
    Switch&& validation_errors(Messages messages) &&;
    Switch&& validation_behavior(ValidationBehavior behavior) &&;
    Switch&& name(ui::SharedString name) &&;
    Switch& value(ui::SharedString value) &;
    Switch&& value(ui::SharedString value) &&;
    // A plain string also becomes the accessible label text.
    template <class T>
        requires ui::IntoElement<T> || std::is_convertible_v<T, std::string_view>
    Switch&& label(T&& label) && {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            ui::SharedString text{std::string_view(label)};
            f_.label_text = text;
            f_.label.emplace(text_element(std::move(text)));
        } else {
            f_.label.emplace(std::forward<T>(label));
        }
        return std::move(*this);
    }
    Switch&& aria_label(ui::SharedString text) &&;
    Switch&& description(ui::SharedString text) &&;
    Switch&& content(SwitchContent render) &&;
    template <class Off, class On>
        requires ui::IntoElement<Off> && ui::IntoElement<On>
    Switch&& thumb_icons(Off&& off, On&& on) && {
        f_.thumb_off.emplace(std::forward<Off>(off));
        f_.thumb_on.emplace(std::forward<On>(on));
        return std::move(*this);
    }
    Switch&& label_first(bool on) &&;

    // The field this switch submits; none without a name.
    [[nodiscard]] std::optional<FormField> form_field() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    static ui::AnyElement text_element(ui::SharedString text);

    struct Fields : FlagFieldSettings {
        SwitchContent content;
        Size size = Size::Md;
        float control_scale = 1.0f;
        std::optional<float> text_size;
        bool is_read_only = false;
        std::optional<ui::AnyElement> label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> label_text;
        std::optional<ui::SharedString> aria_label;
        std::optional<ui::AnyElement> thumb_off;
        std::optional<ui::AnyElement> thumb_on;
        bool label_first = false;
        std::optional<ui::Hsla> hover_bg;
        std::vector<ui::SharedString> recipes;
    };
    util::Record<Fields> f_;

    // Steps of the render.
    [[nodiscard]] ui::Div switch_row(ui::Div control, bool on, const util::Interaction& pair,
                                     const ui::FocusHandle& focus, const Validity& shown, ui::Window& window,
                                     ui::App& app);
    [[nodiscard]] ui::AnyElement with_messages(ui::Div row, const Validity& shown, ui::Window& window, ui::App& app);
};

// Lines switches (or anything) up in a column or a row, 16 px apart.
class [[nodiscard]] SwitchGroup : public util::Styled<SwitchGroup> {
public:
    SwitchGroup() = default;
    SwitchGroup(SwitchGroup&&) noexcept = default;
    SwitchGroup& operator=(SwitchGroup&& other) noexcept;
    ~SwitchGroup();

    SwitchGroup&& orientation(Orientation orientation) &&;
    template <class T>
        requires ui::IntoElement<T>
    SwitchGroup&& child(T&& item) && {
        f_.items.emplace_back(std::forward<T>(item));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    SwitchGroup&& children(R&& items) && {
        for (auto&& item : items) f_.items.emplace_back(std::move(item));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        Orientation orientation = Orientation::Vertical;
        std::vector<ui::AnyElement> items;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
