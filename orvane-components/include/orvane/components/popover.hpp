#pragma once
// The popover: any trigger the caller supplies and a panel that opens next to it, with an optional
// title, close button and arrow around the caller's content. The panel is a dialog focus scope: it
// takes the focus when it opens, keeps Tab inside itself and, once closed, gives the focus back to
// whoever had it (normally the trigger). Escape and a press outside close it; it zooms and fades in
// from the side where it is painted and fades out over a short exit. Placement, flipping and the arrow
// are the placement machine's; the open state is the caller's (`is_open`) or its own.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/dialog.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/sx.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace popover {
inline constexpr float DEFAULT_OFFSET = 8;
inline constexpr float DEFAULT_PADDING = 16;
inline constexpr float DEFAULT_PANEL_WIDTH = 260;
}  // namespace popover

class [[nodiscard]] Popover : public util::Styled<Popover> {
public:
    template <class T>
        requires ui::IntoElement<T>
    explicit Popover(T&& trigger) {
        f_.trigger = ui::AnyElement(std::forward<T>(trigger));
    }
    Popover(Popover&&) noexcept = default;
    Popover& operator=(Popover&& other) noexcept;
    ~Popover();

    // Names the state slots; two uncontrolled popovers with one id open and close together.
    Popover&& id(ui::ElementId id) &&;
    Popover&& is_open(bool open) &&;
    Popover&& default_open(bool open) &&;
    Popover&& placement(PopoverPlacement placement) &&;
    // The gap between trigger and panel.
    Popover&& offset(float px) &&;
    // Lets the panel flip to the other side and keeps it inside the window on its main axis.
    Popover&& should_flip(bool on) &&;
    // The bold header text; also the accessible name when there is no `aria_label`.
    Popover&& title(ui::SharedString text) &&;
    Popover&& aria_label(ui::SharedString text) &&;
    Popover&& show_close_button(bool on) &&;
    // Never wider than the window.
    Popover&& panel_width(float px) &&;
    Popover&& padding(float px) &&;
    Popover&& radius(float px) &&;
    // Lays a named theme overlay over the popover style; stackable.
    Popover&& recipe(ui::SharedString name) &&;
    // Every proposed change: the trigger proposes the negated flag, each dismissal false.
    Popover&& on_open_change(OnOpenChange handler) &&;
    // Panel content; a `PopoverArrow` among these becomes the arrow.
    template <class T>
        requires ui::IntoElement<T>
    Popover&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Popover&& children(R&& range) && {
        for (auto&& c : range) f_.children.emplace_back(std::move(c));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id = "popover";
        ui::AnyElement trigger;
        std::optional<bool> is_open;
        bool default_open = false;
        PopoverPlacement placement = PopoverPlacement::Bottom;
        std::optional<ui::SharedString> title;
        std::optional<ui::SharedString> aria_label;
        std::optional<float> panel_width;
        bool show_close_button = false;
        std::optional<float> offset;
        bool should_flip = true;
        OnOpenChange on_open_change;
        std::vector<ui::AnyElement> children;
        std::optional<float> padding;
        std::optional<float> radius;
        std::vector<ui::SharedString> recipes;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
