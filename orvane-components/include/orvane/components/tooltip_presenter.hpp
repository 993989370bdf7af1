#pragma once
// Tooltip presenters: objects that show a tip outside the owning window's layout (a pop-up window of
// its own, or a caller's native surface) while the tooltip keeps its hover, focus, delays, warm-up and
// dismissal. A presenter only shows, updates, moves and closes a surface for a key. The lease
// bookkeeping makes sure each presentation is dismissed at most once, and only while it is still the
// current one for its window and key, however triggers are re-created, change keys, switch presenters
// or outlive their window. The built-in presenter opens a borderless, non-focusing pop-up window placed
// at desktop coordinates and kept inside the work area of the trigger's display.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "orvane/components/records.hpp"
#include "orvane/components/tooltip_geometry.hpp"
#include "orvane/components/tooltip_hover.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// Draws a tip's body; called only while the tip is visible.
using TooltipBody = ui::Callback<ui::AnyElement(ui::Window&, ui::App&)>;

// What a presenter is asked to show. Code outside the library reads it; only the tooltip builds it.
struct TooltipPresentationRequest {
    ui::ElementId key;
    ui::SharedString content;          // the accessible label, and the text without a body
    ui::Bounds trigger_bounds;         // owner window coordinates
    ui::Bounds trigger_screen_bounds;  // desktop coordinates
    ui::Bounds window_bounds;          // desktop coordinates
    std::optional<std::uint32_t> display_id;
    std::optional<ui::Bounds> display_bounds;  // the display's work area
    float scale_factor = 1;
    TooltipPlacement placement = TooltipPlacement::Top;
    float offset = 0;
    bool show_arrow = false;
    float radius = 0;
    float padding = 8;
    float text_size = 12;
    std::optional<ui::Hsla> background;
    std::optional<ui::Hsla> foreground;
    // Advisory: the built-in presenter does not act on it; a platform-specific one may.
    bool exclude_from_capture = false;
    std::optional<ui::Size> tip_size;
    std::optional<TooltipBody> body;
    // The trigger's hover state, so a presenter's own Escape can close the tip.
    ui::WeakHandle<TooltipHover> hover;
};

class TooltipPresenter {
public:
    virtual ~TooltipPresenter() = default;
    // Shows, updates or moves the surface the request describes; `window` is the owner.
    virtual void present(const TooltipPresentationRequest& request, ui::Window& window, ui::App& app) = 0;
    // Closes the surface of `key`; no window when clean-up runs after the owner window closed.
    virtual void dismiss(const ui::ElementId& key, ui::Window* window, ui::App& app) = 0;
};
// Presenters are the same when they are the same object.
using TooltipPresenterRef = std::shared_ptr<TooltipPresenter>;

// An owner window and a tooltip key.
struct TooltipSlotKey {
    std::uint64_t window = 0;
    ui::ElementId key;
    friend bool operator==(const TooltipSlotKey&, const TooltipSlotKey&) = default;
};
struct TooltipSlotKeyHash {
    std::size_t operator()(const TooltipSlotKey& k) const noexcept {
        return std::hash<ui::ElementId>{}(k.key) * 31 + std::hash<std::uint64_t>{}(k.window);
    }
};

// App-wide, created on first use: the generation of the lease that owns each presentation.
struct ActiveTooltipPresentations {
    std::uint64_t next_generation = 0;
    std::unordered_map<TooltipSlotKey, std::uint64_t, TooltipSlotKeyHash> active;
};

struct ActiveLease {
    ui::ElementId key;
    TooltipPresenterRef presenter;
    std::uint64_t generation = 0;
};

// Kept per trigger: the owner window and the presentation this trigger last recorded.
struct PresenterLease {
    std::uint64_t window_id = 0;
    ui::WindowHandle window_handle;
    std::optional<ActiveLease> active;
};

// Removes the entry when it holds exactly `generation`; whoever succeeds calls `dismiss`.
bool take_active_presentation_if_current(const TooltipSlotKey& slot, std::uint64_t generation, ui::App& app);
// Records the lease's presentation of `key`; a presentation that stays the same costs one lookup.
void record_active_presentation(const ui::Handle<PresenterLease>& lease, const ui::ElementId& key,
                                const TooltipPresenterRef& presenter, ui::Window& window, ui::App& app);
// Ends the lease's presentation when it is still current.
void dismiss_lease(const ui::Handle<PresenterLease>& lease, ui::Window& window, ui::App& app);
// The lease in the "presenter-lease" slot of `key`; a released lease dismisses a still-current
// presentation after the current update, through its owner window or without one when it is gone.
ui::Handle<PresenterLease> get_or_init_presenter_lease(const ui::ElementId& key, ui::Window& window, ui::App& app);

// ---- the built-in separate-window presenter

// What a pop-up was last asked to show; equal snapshots and bounds let a frame skip all work.
struct SeparateTooltipSnapshot {
    ui::ElementId key;
    ui::SharedString content;
    float radius = 0, padding = 0, text_size = 0;
    std::optional<ui::Hsla> background, foreground;
    bool show_arrow = false;
    TooltipPlacement placement = TooltipPlacement::Top;
    ui::Size tip_size;
    std::optional<std::uint32_t> display_id;
    std::uint32_t scale_factor_bits = 0;
    friend bool operator==(const SeparateTooltipSnapshot&, const SeparateTooltipSnapshot&) = default;
};

class SeparateTooltipView;

struct SeparateWindowEntry {
    std::uint64_t generation = 0;
    std::optional<ui::WindowHandle> handle;
    std::optional<ui::Handle<SeparateTooltipView>> view;
    std::optional<ui::Bounds> bounds;
    std::optional<SeparateTooltipSnapshot> snapshot;
};

// App-wide, created by the first `present`.
struct SeparateTooltipRegistry {
    std::uint64_t next_generation = 0;
    std::unordered_map<TooltipSlotKey, SeparateWindowEntry, TooltipSlotKeyHash> windows;
    std::unordered_set<TooltipSlotKey, TooltipSlotKeyHash> failed;
};

class SeparateWindowTooltipPresenter final : public TooltipPresenter {
public:
    void present(const TooltipPresentationRequest& request, ui::Window& window, ui::App& app) override;
    void dismiss(const ui::ElementId& key, ui::Window* window, ui::App& app) override;
};

// The built-in presenter: one object per thread, so every separate-window tooltip uses the same one.
[[nodiscard]] TooltipPresenterRef separate_window_presenter_arc();

[[nodiscard]] bool is_separate_tooltip_failed(std::uint64_t window_id, const ui::ElementId& key, ui::App& app);
void clear_separate_tooltip_failed(std::uint64_t window_id, const ui::ElementId& key, ui::App& app);

// The root view of a pop-up window: the tip surface against the window edge away from the trigger,
// with room for the arrow. Escape in it closes the tip and hands activation back to the owner.
class SeparateTooltipView {
public:
    ui::ElementId key;
    ui::SharedString content;
    std::optional<TooltipBody> body;
    float radius = 0, padding = 8, text_size = 12;
    std::optional<ui::Hsla> background, foreground;
    bool show_arrow = false;
    TooltipPlacement placement = TooltipPlacement::Top;
    ui::WindowHandle owner_handle;
    ui::WeakHandle<TooltipHover> hover;

    ui::AnyElement render(ui::Window& window, ui::Context<SeparateTooltipView>& cx);
};

// Stands in for the trigger while a presenter shows the tip: lays out and paints as its child (the
// measured trigger); in prepaint it measures a tip that has no size yet, and in paint it hands the
// request to the presenter, or ends the presentation on the first frame without one.
class TooltipTriggerPresent final : public ui::Element {
public:
    TooltipTriggerPresent(ui::AnyElement child, util::BoundsCell trigger_bounds, TooltipPresenterRef presenter,
                          ui::Handle<PresenterLease> lease, std::optional<TooltipPresentationRequest> request,
                          std::optional<ui::AnyElement> measured_surface);

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void* find(const void* tag) noexcept override;

    // What the measurement found, for the tooltip's size cache.
    using OnMeasured = ui::Callback<void(ui::Size, ui::App&)>;
    void on_measured(OnMeasured fn) { on_measured_ = std::move(fn); }

private:
    ui::AnyElement child_;
    util::BoundsCell trigger_bounds_;
    TooltipPresenterRef presenter_;
    ui::Handle<PresenterLease> lease_;
    std::optional<TooltipPresentationRequest> request_;
    std::optional<ui::AnyElement> measured_surface_;
    OnMeasured on_measured_;
};

}  // namespace orvane
