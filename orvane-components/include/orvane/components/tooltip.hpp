#pragma once
// The tooltip: wraps a trigger (the caller's children) and shows a small tip beside it while the
// trigger is hovered or holds keyboard focus. The tip shows the text given to the constructor, which is
// also its accessible name, or a body the caller draws. It is drawn inside the window, placed against
// the measured trigger with an entry and exit motion, or handed to a presenter that shows it outside
// the window (a pop-up window of its own by default); either way this component keeps the hover and
// focus tracking, the delays, the app-wide warm-up and cool-down, dismissal by press, key, Escape and
// window deactivation, and the clean-up when it stops rendering.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/overlay.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/tooltip_geometry.hpp"
#include "orvane/components/tooltip_hover.hpp"
#include "orvane/components/tooltip_presenter.hpp"
#include "orvane/components/tooltip_surface.hpp"
#include "orvane/enum.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// `InWindow` draws the tip inside the owning window; `SeparateWindow` hands it to a presenter (the
// caller's, else the built-in pop-up window one).
ORVANE_ENUM(TooltipPresenterMode, InWindow, SeparateWindow);

namespace tooltip {
// The element-id scope the tooltip's state slots live in.
inline constexpr char SCOPE[] = "orvane::Tooltip";
inline constexpr float DEFAULT_PADDING = 8;
inline constexpr float DEFAULT_TEXT_SIZE = 12;
inline constexpr float OFFSET_WITH_ARROW = 7;
inline constexpr float OFFSET_WITHOUT_ARROW = 3;
}  // namespace tooltip

class Tooltip;
namespace tooltip_detail {
struct TipLook;
// For a composite that moves the focus among its own rows (the folded sidebar): its tips never make
// their wrappers stops of their own.
[[nodiscard]] Tooltip without_own_stop(Tooltip tip);
}  // namespace tooltip_detail

class [[nodiscard]] Tooltip : public util::Styled<Tooltip> {
public:
    explicit Tooltip(ui::SharedString content) { f_.content = std::move(content); }
    Tooltip(Tooltip&&) noexcept = default;
    Tooltip& operator=(Tooltip&& other) noexcept;
    ~Tooltip();

    // The key of the hover state; without one the content is the key, so two tips with the same text
    // under the same enclosing ids open and close together.
    Tooltip&& id(ui::ElementId id) &&;
    Tooltip&& is_disabled(bool disabled) &&;
    Tooltip&& placement(TooltipPlacement placement) &&;
    Tooltip&& show_arrow(bool show) &&;
    // The gap between trigger and tip.
    Tooltip&& offset(float px) &&;
    Tooltip&& should_skip_animation(bool skip) &&;
    Tooltip&& delay(std::uint64_t ms) &&;
    Tooltip& close_delay(std::uint64_t ms) &;
    Tooltip&& close_delay(std::uint64_t ms) &&;
    Tooltip&& trigger(TooltipTrigger trigger) &&;
    Tooltip&& presenter_mode(TooltipPresenterMode mode) &&;
    // A custom presenter, used whatever the presenter mode says.
    Tooltip&& presenter(TooltipPresenterRef presenter) &&;
    // Asks presenters to keep the tip out of screen captures; advisory.
    Tooltip&& exclude_from_capture(bool exclude) &&;
    // Draws the tip in place of the text; the content stays its accessible name.
    Tooltip&& body(TooltipBody body) &&;
    Tooltip&& radius(float px) &&;
    // Lays a named theme overlay over the tooltip style; stackable, later names win.
    Tooltip&& recipe(ui::SharedString name) &&;
    template <class T>
        requires ui::IntoElement<T>
    Tooltip&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Tooltip&& children(R&& range) && {
        for (auto&& c : range) f_.children.emplace_back(std::move(c));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend Tooltip tooltip_detail::without_own_stop(Tooltip tip);
    ui::AnyElement render_scoped(ui::Window& window, ui::App& app) &&;
    ui::AnyElement inline_tip(const ui::ElementId& key, const tooltip_detail::TipLook& look, OverlayPhase phase,
                              const util::BoundsCell& bounds, ui::Window& window, ui::App& app);
    ui::AnyElement present_trigger(ui::Div trigger, const ui::ElementId& key, const tooltip_detail::TipLook& look,
                                   OverlayPhase phase, const util::BoundsCell& bounds,
                                   const TooltipPresenterRef& presenter, const ui::Handle<PresenterLease>& lease,
                                   ui::WeakHandle<TooltipHover> hover, ui::Window& window, ui::App& app);

    struct Fields {
        std::optional<ui::ElementId> id;
        ui::SharedString content;
        bool is_disabled = false;
        TooltipPlacement placement = TooltipPlacement::Top;
        bool show_arrow = false;
        std::optional<float> offset;
        bool should_skip_animation = false;
        std::optional<std::uint64_t> delay;
        std::optional<std::uint64_t> close_delay;
        TooltipTrigger trigger = TooltipTrigger::Hover;
        TooltipPresenterMode presenter_mode = TooltipPresenterMode::InWindow;
        TooltipPresenterRef presenter;
        bool exclude_from_capture = false;
        std::optional<TooltipBody> body;
        std::vector<ui::AnyElement> children;
        std::optional<float> radius;
        std::vector<ui::SharedString> recipes;
        bool own_stop = true;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
