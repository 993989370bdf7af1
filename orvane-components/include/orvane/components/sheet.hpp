#pragma once
// The sheet: a modal panel that slides in from one window edge (the bottom by default) and rests at
// partial positions, its snap points, as well as fully expanded. The user drags it by its handle
// between those positions, flicks it, or pulls it past the lowest one to dismiss it. Unlike the
// drawer, it keeps a resting position and animates every move between positions itself over
// `SHEET_RELEASE_MS`, reporting the end of each uninterrupted open or close through
// `on_animation_end`.
//
// It may be controlled (`is_open`) or hold its own open flag, opened by the trigger button it draws in
// place. Its body scrolls only at full expansion; nested sheets open over it without a second scrim.
// The overlay covers the window's viewport wherever the sheet is composed.

#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "orvane/components/a11y.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/dialog.hpp"
#include "orvane/components/drawer.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// The duration of every position transition, of the exit and of the wait before `on_animation_end`.
inline constexpr std::uint64_t SHEET_RELEASE_MS = 500;

// A partial resting position; full expansion is always implicit. A plain number is a pixel point.
class SheetSnapPoint {
public:
    enum class Kind : std::uint8_t { Pixels, Fraction };

    // NOLINTNEXTLINE(google-explicit-constructor): a number reads as pixels.
    constexpr SheetSnapPoint(float pixels) noexcept : kind_(Kind::Pixels), value_(pixels) {}
    // This many pixels of the sheet visible, whatever the panel's size.
    [[nodiscard]] static constexpr SheetSnapPoint pixels(float px) noexcept { return {px}; }
    // This share of the full extent visible (0.5 is half).
    [[nodiscard]] static constexpr SheetSnapPoint fraction(float share) noexcept {
        SheetSnapPoint p(share);
        p.kind_ = Kind::Fraction;
        return p;
    }

    [[nodiscard]] constexpr Kind kind() const noexcept { return kind_; }
    [[nodiscard]] constexpr float value() const noexcept { return value_; }
    // In pixels of a sheet whose full extent is `full`.
    [[nodiscard]] constexpr float in_pixels(float full) const noexcept {
        return kind_ == Kind::Pixels ? value_ : value_ * full;
    }
    friend constexpr bool operator==(const SheetSnapPoint&, const SheetSnapPoint&) = default;

private:
    Kind kind_;
    float value_;
};

// What the content function is told every open frame.
struct SheetState {
    bool is_expanded = false;  // fully expanded and not dragged: the body scrolls
    float position = 0;        // the visible extent along the placement axis, in logical pixels
};

using SheetContent = ui::Callback<ui::AnyElement(const SheetState&)>;
// Called with the open flag after an open or close transition that nothing interrupted.
using OnAnimationEnd = ui::Callback<void(bool, ui::Window&, ui::App&)>;

namespace sheet {

// The caller's points with a trailing full-size marker (value 1) dropped once, then every point that
// is not finite or not above 0.
[[nodiscard]] std::vector<SheetSnapPoint> normalized(std::vector<SheetSnapPoint> points);
// The extent of the fully expanded sheet: `available` is the viewport's height (vertical placements)
// or width, `measured` the panel's laid-out extent on that axis (0 before the first measure).
[[nodiscard]] float full_extent(DrawerPlacement placement, bool has_snap_points, bool detached, float available,
                                float measured) noexcept;
// The resting positions in pixels, in the caller's order, each kept once and only below `full`;
// `full` last.
[[nodiscard]] std::vector<float> snap_list(std::span<const SheetSnapPoint> points, float full);
// Where an opening sheet goes: the first point capped at `full`, or `full` without points.
[[nodiscard]] float initial_extent(std::span<const SheetSnapPoint> points, float full) noexcept;
// Where a released drag goes: 0 dismisses; otherwise an entry of `list`. `velocity` is in pixels per
// millisecond, positive toward opening.
[[nodiscard]] float release_target(std::span<const float> list, float current, float velocity,
                                   bool dismissible) noexcept;
// The resting extent carried over when the snap list changes from `old_list` to `new_list`.
[[nodiscard]] float carried_rest(float rest, std::span<const float> old_list, std::span<const float> new_list,
                                 float initial) noexcept;
// The scrim's share of its colour: clear up to the highest partial position, full at `full`.
[[nodiscard]] float backdrop_fade(std::span<const float> list, float visible, float full) noexcept;

}  // namespace sheet

class [[nodiscard]] Sheet : public util::Styled<Sheet> {
public:
    // Keys the sheet's state and every inner id.
    explicit Sheet(ui::ElementId id);
    Sheet(Sheet&&) noexcept;
    Sheet& operator=(Sheet&& other) noexcept;
    ~Sheet();

    // Controlled visibility: the sheet then only reports requests through `on_open_change`.
    Sheet&& is_open(bool open) &&;
    // The initial visibility of an uncontrolled sheet.
    Sheet&& default_open(bool open) &&;
    // The physical edge; Left and Right are not mirrored by the writing direction.
    Sheet&& placement(DrawerPlacement placement) &&;
    // Gates outside press, Escape and drag; the close button and close children always close.
    Sheet&& is_dismissible(bool on) &&;
    // An 8 px margin from the window's edges and all four corners rounded.
    Sheet&& is_detached(bool on) &&;
    // Only the outermost sheet paints a scrim.
    Sheet&& backdrop(Backdrop backdrop) &&;
    Sheet&& snap_points(std::vector<SheetSnapPoint> points) &&;
    // The heading; the accessible name when no `aria_label` is given.
    Sheet&& title(ui::SharedString text) &&;
    Sheet&& aria_label(ui::SharedString text) &&;
    // `AlertDialog` stays; any other role becomes `Dialog`.
    Sheet&& role(a11y::Role role) &&;
    // Drawn in place where the sheet is composed: its own handler runs, then the sheet opens.
    Sheet&& trigger(Button button) &&;
    // Pinned to the top-right corner: its own handler runs, then the sheet dismisses.
    Sheet&& close_trigger(CloseButton button) &&;
    // Replaces the default grip bar; the padded strip around it stays draggable.
    template <class T>
        requires ui::IntoElement<T>
    Sheet&& handle(T&& element) && {
        f_.handle.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    // The body.
    template <class T>
        requires ui::IntoElement<T>
    Sheet&& child(T&& element) && {
        f_.body.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Sheet&& children(R&& range) && {
        for (auto&& c : range) f_.body.emplace_back(std::move(c));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    Sheet&& footer_child(T&& element) && {
        f_.footer.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    // A footer button that dismisses after its own press handler.
    Sheet&& close_child(Button button) &&;
    // Composed into this sheet's body while it is open, marked nested.
    Sheet&& nested_child(Sheet sheet) &&;
    // Called on every open frame; its element follows the body children.
    Sheet&& content(SheetContent fn) &&;
    // Every requested change: true from the trigger, false from every dismissal path.
    Sheet&& on_open_change(OnOpenChange handler) &&;
    // Called on every dismissal path before `on_open_change`.
    Sheet&& on_close(OnClose handler) &&;
    Sheet&& on_animation_end(OnAnimationEnd handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    // While exiting, the panel keeps its title and its size and drops the caller's content.
    void drop_caller_content();
    // The handle, title, body, footer and close button, in their order for the placement.
    void fill_panel(ui::Div& panel, ui::Div handle, const SheetState& state, bool open, const OnClose& dismiss);

    struct Fields {
        ui::ElementId id;
        std::optional<bool> is_open;
        bool default_open = false;
        DrawerPlacement placement = DrawerPlacement::Bottom;
        bool is_dismissible = true;
        bool is_detached = false;
        Backdrop backdrop = Backdrop::Opaque;
        std::vector<SheetSnapPoint> snap_points;
        std::optional<ui::SharedString> title;
        std::optional<ui::SharedString> aria_label;
        a11y::Role role = a11y::Role::Dialog;
        std::optional<Button> trigger;
        std::optional<CloseButton> close_trigger;
        std::optional<ui::AnyElement> handle;
        std::vector<ui::AnyElement> body;
        std::vector<ui::AnyElement> footer;
        std::vector<Button> close_children;
        std::vector<Sheet> nested;
        bool is_nested = false;
        SheetContent content;
        OnOpenChange on_open_change;
        OnClose on_close;
        OnAnimationEnd on_animation_end;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
