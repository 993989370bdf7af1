/*
 * Takes tooltip requests from the trigger element to a presenter and, for tips in their own
 * window, opens, updates and closes the pop-up. While painting, the trigger records a lease and
 * calls present, which compares the request with the registry and queues the window work for
 * later. Generation numbers hold this together: a lease dismisses only the presentation it
 * recorded, and queued work goes ahead only while its registry entry has the same number.
 * Dismissing removes the entry first and closes the window afterwards, so work queued earlier
 * finds nothing to do.
 */
#include "orvane/components/tooltip_presenter.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "orvane/components/a11y.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/components/tooltip_surface.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// Stays at the maximum instead of wrapping, so a new number is never lower than one already handed
// out.
std::uint64_t saturating_next(std::uint64_t& counter) noexcept {
    if (counter != std::numeric_limits<std::uint64_t>::max()) ++counter;
    return counter;
}

}  // namespace

// ------------------------------------------------------------------------------------------ leases

bool take_active_presentation_if_current(const TooltipSlotKey& slot, std::uint64_t generation, ui::App& app) {
    if (!app.has_global<ActiveTooltipPresentations>()) return false;
    auto& active = app.global_mut<ActiveTooltipPresentations>().active;
    const auto it = active.find(slot);
    if (it == active.end() || it->second != generation) return false;
    active.erase(it);
    return true;
}

// Makes the lease the owner of the presentation under key. If the lease already holds it with the
// same presenter and a current generation, nothing changes, so repainting an open tip does not
// dismiss it. Otherwise the older presentation is dismissed first, provided the lease still owns
// it.
void record_active_presentation(const ui::Handle<PresenterLease>& lease, const ui::ElementId& key,
                                const TooltipPresenterRef& presenter, ui::Window& window, ui::App& app) {
    auto& global = app.default_global<ActiveTooltipPresentations>();
    std::optional<ActiveLease> previous = lease.update(app, [](PresenterLease& l) { return std::exchange(l.active, {}); });
    if (previous) {
        const auto it = global.active.find(TooltipSlotKey{window.id(), previous->key});
        if (previous->key == key && previous->presenter == presenter && it != global.active.end() &&
            it->second == previous->generation) {
            lease.update(app, [&](PresenterLease& l) { l.active = std::move(previous); });
            return;
        }
        if (take_active_presentation_if_current({window.id(), previous->key}, previous->generation, app))
            previous->presenter->dismiss(previous->key, &window, app);
    }
    // The global is fetched again because the dismiss above may have changed the app's globals.
    auto& fresh = app.default_global<ActiveTooltipPresentations>();
    const std::uint64_t generation = saturating_next(fresh.next_generation);
    // Overwriting the slot's number takes ownership from any other lease with the same key in this
    // window; when that lease is dismissed, its number no longer matches and the new tip stays.
    fresh.active[TooltipSlotKey{window.id(), key}] = generation;
    lease.update(app, [&](PresenterLease& l) { l.active = ActiveLease{key, presenter, generation}; });
}

// The lease is emptied before the presenter is called, so a second call finds nothing to dismiss.
void dismiss_lease(const ui::Handle<PresenterLease>& lease, ui::Window& window, ui::App& app) {
    const std::optional<ActiveLease> active =
        lease.update(app, [](PresenterLease& l) { return std::exchange(l.active, {}); });
    if (!active) return;
    if (take_active_presentation_if_current({window.id(), active->key}, active->generation, app))
        active->presenter->dismiss(active->key, &window, app);
}

// Returns the lease kept for this key in the window. The created flag ties the release observer to
// the first call; adding it on each call would pile up observers on the same lease.
ui::Handle<PresenterLease> get_or_init_presenter_lease(const ui::ElementId& key, ui::Window& window, ui::App& app) {
    bool created = false;
    ui::Handle<PresenterLease> lease =
        window.keyed_state<PresenterLease>(element_id::scoped(key, "presenter-lease"), [&](ui::Window& w, ui::App&) {
            created = true;
            return PresenterLease{w.id(), w.handle(), std::nullopt};
        });
    if (created) {
        app.observe_release(lease, [](PresenterLease& released, ui::App& app) {
               std::optional<ActiveLease> active = std::exchange(released.active, {});
               if (!active) return;
               // The presenter reference and the window's id travel with the closure, because the
               // lease, and perhaps the window, will be gone when it runs.
               app.defer([window_id = released.window_id, owner = released.window_handle,
                          active = std::move(*active)](ui::App& app) {
                   if (!take_active_presentation_if_current({window_id, active.key}, active.generation, app)) return;
                   const auto reached = owner.update([&](ui::Window& w, ui::App& app) {
                       active.presenter->dismiss(active.key, &w, app);
                   });
                   // The owner window could not be reached, so the presenter gets a null window
                   // and cleans up by key alone.
                   if (!reached) active.presenter->dismiss(active.key, nullptr, app);
               });
           }).detach();
    }
    return lease;
}

// ------------------------------------------------------------------------------------------ trigger

TooltipTriggerPresent::TooltipTriggerPresent(ui::AnyElement child, util::BoundsCell trigger_bounds,
                                             TooltipPresenterRef presenter, ui::Handle<PresenterLease> lease,
                                             std::optional<TooltipPresentationRequest> request,
                                             std::optional<ui::AnyElement> measured_surface)
    : child_(std::move(child)),
      trigger_bounds_(std::move(trigger_bounds)),
      presenter_(std::move(presenter)),
      lease_(std::move(lease)),
      request_(std::move(request)),
      measured_surface_(std::move(measured_surface)) {}

ui::layout::NodeId TooltipTriggerPresent::request_layout(ui::Window& window, ui::App& app) {
    // The measured surface is a root of its own, computed in prepaint; it never joins the page.
    if (measured_surface_) (void)measured_surface_->request_layout(window, app);
    return child_.request_layout(window, app);
}

// Measures the surface at its natural size, without a limit on width or height, and stores the
// size in the request that paint sends on. request_layout must have run first, since it gives the
// surface its layout node.
void TooltipTriggerPresent::prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) {
    child_.prepaint_at(bounds, window, app);
    if (!measured_surface_ || !request_) return;
    using Space = ui::layout::AvailableSpace;
    const ui::layout::NodeId node = measured_surface_->layout_node();
    window.layout_engine().compute(node, Space::max_content(), Space::max_content());
    const ui::Size laid = window.layout_box(node).size;
    // Rounded up so that a fraction is not cut off: 87.2 by 31.5 becomes 88 by 32.
    const ui::Size size{std::ceil(laid.width), std::ceil(laid.height)};
    request_->tip_size = size;
    if (on_measured_) on_measured_(size, app);
}

// Presents the request if there is one; otherwise the tip is no longer wanted and the lease is
// dismissed. The request is moved out, so it is presented once.
void TooltipTriggerPresent::paint(ui::Bounds, ui::Window& window, ui::App& app) {
    child_.paint(window, app);
    if (!request_) {
        dismiss_lease(lease_, window, app);
        return;
    }
    TooltipPresentationRequest request = std::move(*request_);
    request_.reset();
    if (trigger_bounds_ && trigger_bounds_->has_value()) {
        request.trigger_bounds = **trigger_bounds_;
        // Trigger bounds are relative to the window: a window at (100, 50) and a trigger at (20,
        // 10) give (120, 60) on screen. The display is looked up again only if this differs from
        // what the request already held.
        const ui::Bounds screen{request.window_bounds.origin + request.trigger_bounds.origin,
                                request.trigger_bounds.size};
        if (!(screen == request.trigger_screen_bounds)) {
            request.trigger_screen_bounds = screen;
            const auto display = resolve_trigger_display(window, screen, app);
            request.display_id = display ? std::optional(display->id) : std::nullopt;
            // The work area takes the place of the full display bounds, so the tip is kept within
            // the former.
            request.display_bounds = display ? std::optional(display->work_area) : std::nullopt;
        }
    }
    // Recording comes before presenting because it may dismiss an older presentation under the
    // same key; in the other order that would remove the entry just made.
    record_active_presentation(lease_, request.key, presenter_, window, app);
    presenter_->present(request, window, app);
}

void* TooltipTriggerPresent::find(const void* tag) noexcept {
    if (void* self = Element::find(tag)) return self;
    return child_.empty() ? nullptr : child_.get()->find(tag);
}

// ------------------------------------------------------------------------------------------ separate window

TooltipPresenterRef separate_window_presenter_arc() {
    // One instance per thread, so that the pointer comparison in record_active_presentation sees
    // the same presenter on each paint. A fresh instance each time would have the tip dismissed
    // and opened again.
    thread_local const TooltipPresenterRef presenter = std::make_shared<SeparateWindowTooltipPresenter>();
    return presenter;
}

// The mark is set when a pop-up could not be opened. Asking does not create the registry.
bool is_separate_tooltip_failed(std::uint64_t window_id, const ui::ElementId& key, ui::App& app) {
    return app.has_global<SeparateTooltipRegistry>() &&
           app.global<SeparateTooltipRegistry>().failed.contains(TooltipSlotKey{window_id, key});
}

void clear_separate_tooltip_failed(std::uint64_t window_id, const ui::ElementId& key, ui::App& app) {
    if (app.has_global<SeparateTooltipRegistry>())
        app.global_mut<SeparateTooltipRegistry>().failed.erase(TooltipSlotKey{window_id, key});
}

namespace {

// Stand in for a request that has no measured size or no display bounds.
constexpr ui::Size DEFAULT_TIP_SIZE{180, 32};
constexpr ui::Bounds DEFAULT_MONITOR{{0, 0}, {1920, 1080}};

bool is_open_window(const ui::WindowHandle& handle, const ui::App& app) {
    for (const ui::WindowHandle& w : app.windows())
        if (w == handle) return true;
    return false;
}

// A handle can outlive its window, for example after Escape has closed the pop-up, so a closed one
// is skipped.
void close_popup(const ui::WindowHandle& handle, ui::App& app) {
    if (is_open_window(handle, app)) app.close_window(handle.window_id());
}

// Everything the step after the update needs, copied out of the request.
struct PopupWork {
    TooltipSlotKey slot;
    // Must equal the number in the registry entry when the work runs, or the work is dropped.
    std::uint64_t generation = 0;
    // The pop-up that was open when the work was queued; it may have closed since then.
    std::optional<ui::WindowHandle> live;
    std::optional<ui::Handle<SeparateTooltipView>> live_view;
    bool origin_changed = false, display_changed = false, size_changed = false;
    ui::Bounds bounds;
    std::optional<std::uint32_t> display_id;
    SeparateTooltipView view;
};

// False once the slot has been dismissed or a later present has given it a new number.
bool still_current(const PopupWork& work, ui::App& app) {
    if (!app.has_global<SeparateTooltipRegistry>()) return false;
    const auto& windows = app.global<SeparateTooltipRegistry>().windows;
    const auto it = windows.find(work.slot);
    return it != windows.end() && it->second.generation == work.generation;
}

// Opens the pop-up and stores its handle in the registry entry. On failure the entry is dropped,
// the slot is marked as failed and the owner is refreshed, so that it draws again with the mark in
// place.
void open_popup(PopupWork& work, ui::App& app) {
    ui::WindowOptions options;
    options.title = work.view.content;
    options.size = work.bounds.size;
    options.position = work.bounds.origin;
    options.display = work.display_id;
    options.kind = ui::WindowKind::Popup;
    // The owner keeps the keyboard focus when a tip appears.
    options.focus = false;
    options.frameless = true;
    // The rounded tip and the arrow's room show the desktop around them.
    options.background = ui::WindowBackground::Transparent;
    const ui::Handle<SeparateTooltipView> view = app.make<SeparateTooltipView>(work.view);
    const auto opened = app.open_window(options, view);
    auto& registry = app.global_mut<SeparateTooltipRegistry>();
    // Looked up after opening, since the entry may have been replaced or removed in the meantime.
    const auto it = registry.windows.find(work.slot);
    const bool current = it != registry.windows.end() && it->second.generation == work.generation;
    if (opened) {
        if (current) {
            it->second.handle = *opened;
            it->second.view = view;
        } else {
            close_popup(*opened, app);  // a later word came in while this one opened
        }
        return;
    }
    // A failure of superseded work says nothing about the newer entry, so it leaves no mark.
    if (!current) return;
    registry.windows.erase(it);
    registry.failed.insert(work.slot);
    (void)work.view.owner_handle.update([](ui::Window& owner, ui::App&) { owner.refresh(); });
}

// A pop-up that keeps its origin and display is updated in place and resized if needed. One that
// has to move is closed and opened anew at the new position.
void run_popup_work(PopupWork work, ui::App& app) {
    if (!still_current(work, app)) return;
    if (work.live && !work.origin_changed && !work.display_changed) {
        // The pop-up may have closed after the work was queued; control then falls through to
        // opening a new one.
        const bool reached = is_open_window(*work.live, app) && work.live_view;
        if (reached) {
            work.live_view->update(app, [&](SeparateTooltipView& v, ui::Context<SeparateTooltipView>& cx) {
                v = work.view;
                cx.notify();
            });
            if (work.size_changed)
                (void)work.live->update([&](ui::Window& w, ui::App&) { w.platform_window().resize(work.bounds.size); });
            return;
        }
    } else if (work.live) {
        auto& windows = app.global_mut<SeparateTooltipRegistry>().windows;
        if (const auto it = windows.find(work.slot); it != windows.end() && it->second.generation == work.generation) {
            // The handle is cleared before the window closes, so the entry does not point to a
            // dead pop-up while the new one opens.
            it->second.handle.reset();
            it->second.view.reset();
        }
        close_popup(*work.live, app);
    }
    open_popup(work, app);
}

}  // namespace

// Runs inside the owner's paint, so it only compares and records; the window work is deferred. The
// entry is written at once with the new bounds and snapshot, and the next present is compared with
// these.
void SeparateWindowTooltipPresenter::present(const TooltipPresentationRequest& request, ui::Window& window,
                                             ui::App& app) {
    auto& registry = app.default_global<SeparateTooltipRegistry>();
    const TooltipSlotKey slot{window.id(), request.key};
    const ui::Size tip = request.tip_size.value_or(DEFAULT_TIP_SIZE);
    const ui::Bounds monitor = request.display_bounds.value_or(DEFAULT_MONITOR);
    const TooltipPopupPlacement placed = resolve_tooltip_popup_placement(
        request.trigger_screen_bounds, tip, monitor, request.placement, request.offset, request.scale_factor);
    const ui::Bounds popup =
        separate_popup_bounds(placed.origin, tip, placed.placement, request.show_arrow, monitor, request.scale_factor);
    std::optional<std::uint32_t> display_id = request.display_id;
    if (!display_id)
        if (const auto own = window_display(window, app)) display_id = own->id;

    // Holds what the tip's look depends on, for comparison with the last request. The scale is
    // kept as its bit pattern, so it compares exactly and even a NaN equals itself.
    const SeparateTooltipSnapshot snapshot{request.key,         request.content,    request.radius,
                                           request.padding,     request.text_size,  request.background,
                                           request.foreground,  request.show_arrow, placed.placement,
                                           tip,                 display_id,         std::bit_cast<std::uint32_t>(request.scale_factor)};

    // live stays empty when the entry has no handle or its pop-up has closed, and the deferred
    // work then opens a new one.
    std::optional<ui::WindowHandle> live;
    std::optional<ui::Handle<SeparateTooltipView>> live_view;
    std::optional<ui::Bounds> previous_bounds;
    std::optional<SeparateTooltipSnapshot> previous_snapshot;
    if (const auto it = registry.windows.find(slot); it != registry.windows.end()) {
        if (it->second.handle && is_open_window(*it->second.handle, app)) {
            live = it->second.handle;
            live_view = it->second.view;
        }
        previous_bounds = it->second.bounds;
        previous_snapshot = it->second.snapshot;
    }
    // An unchanged tip costs nothing on repaint. A request with a custom body goes on regardless,
    // as the snapshot does not cover the body.
    if (live && !request.body && previous_bounds == popup && previous_snapshot == snapshot) return;

    PopupWork work;
    work.slot = slot;
    // False without a previous entry: nothing has to move, and the work goes straight to opening.
    work.origin_changed = previous_bounds && !(previous_bounds->origin == popup.origin);
    work.display_changed = previous_snapshot && previous_snapshot->display_id != display_id;
    work.size_changed = !previous_bounds || !(previous_bounds->size == popup.size);
    // The new number drops work still in the queue: if 4 is waiting when 5 is stored, 4 finds 5 in
    // the entry and returns.
    work.generation = saturating_next(registry.next_generation);
    registry.windows[slot] = SeparateWindowEntry{work.generation, live, live_view, popup, snapshot};
    work.live = live;
    work.live_view = live_view;
    work.bounds = popup;
    work.display_id = display_id;
    work.view = SeparateTooltipView{request.key,        request.content,   request.body,
                                    request.radius,     request.padding,   request.text_size,
                                    request.background, request.foreground, request.show_arrow,
                                    placed.placement,   window.handle(),   request.hover};
    // Windows are never opened, moved or closed inside the owner's paint.
    app.defer([work = std::move(work)](ui::App& app) mutable { run_popup_work(std::move(work), app); });
}

// With a window, drops the one entry for this key and leaves its failed mark alone. Without one,
// drops the entries and failed marks under this key whose owner windows have closed. A repeated
// call finds no entry and closes nothing.
void SeparateWindowTooltipPresenter::dismiss(const ui::ElementId& key, ui::Window* window, ui::App& app) {
    if (!app.has_global<SeparateTooltipRegistry>()) return;
    auto& registry = app.global_mut<SeparateTooltipRegistry>();
    std::vector<ui::WindowHandle> closing;
    saturating_next(registry.next_generation);
    if (window) {
        const auto it = registry.windows.find(TooltipSlotKey{window->id(), key});
        if (it != registry.windows.end()) {
            if (it->second.handle) closing.push_back(*it->second.handle);
            registry.windows.erase(it);
        }
    } else {
        // Clean-up after the owner closed: only entries of windows that are no longer open.
        std::vector<std::uint64_t> open_ids;
        for (const ui::WindowHandle& w : app.windows()) open_ids.push_back(w.window_id());
        const auto gone = [&](const TooltipSlotKey& s) {
            // A null window gives the key but not which owner is gone; the check spares a tip with
            // the same key in a window that is still open.
            return s.key == key && std::find(open_ids.begin(), open_ids.end(), s.window) == open_ids.end();
        };
        for (auto it = registry.windows.begin(); it != registry.windows.end();) {
            if (gone(it->first)) {
                if (it->second.handle) closing.push_back(*it->second.handle);
                it = registry.windows.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(registry.failed, gone);
    }
    if (closing.empty()) return;
    // Closing waits until after the current update, because dismissal can come from the owner's
    // paint.
    app.defer([closing = std::move(closing)](ui::App& app) {
        for (const ui::WindowHandle& h : closing) close_popup(h, app);
    });
}

// Draws the tip inside its own window. It works from the copied fields of the view, as the request
// that filled them no longer exists at this point.
ui::AnyElement SeparateTooltipView::render(ui::Window& window, ui::Context<SeparateTooltipView>& cx) {
    ui::App& app = cx.app();
    std::optional<ui::AnyElement> drawn;
    if (body) drawn = (*body)(window, app);
    ui::Div surface = build_tooltip_surface({key, content, std::move(drawn), radius, padding, text_size,
                                             TOOLTIP_MAX_WIDTH, background, foreground, show_arrow, placement},
                                            window, app);
    // The accessible name is the text content even when a custom body is drawn.
    surface = a11y_named(std::move(surface), a11y::Role::Tooltip, a11y::Name::labelled(content));

    // Keys reach only a focused element: the root holds the pop-up's own focus, so Escape arrives.
    const ui::FocusHandle focus = util::focus_slot(window, "tooltip-popup", "focus", false).read(app);
    // Deferred until after this render, and skipped when something in the pop-up already has
    // focus.
    if (!window.focused()) window.defer([focus](ui::Window& w, ui::App&) { w.focus(focus); });
    ui::Div root =
        ui::div().id("tooltip-popup").track_focus(focus).size_full().flex().flex_row().items_start().justify_start();
    // Pads the side that faces the trigger, matching the room added by separate_popup_bounds: a
    // tip above its trigger keeps the space at the bottom, one to the right keeps it on the left.
    if (show_arrow) {
        if (placement.is_side()) {
            if (placement.is_start_side()) {
                root.pr(ui::px(TOOLTIP_ARROW_SIZE));
            } else {
                root.pl(ui::px(TOOLTIP_ARROW_SIZE));
            }
        } else if (placement.is_above()) {
            root.pb(ui::px(TOOLTIP_ARROW_SIZE));
        } else {
            root.pt(ui::px(TOOLTIP_ARROW_SIZE));
        }
    }
    // The key handler gets copies, so it does not depend on this view object staying alive or
    // unchanged.
    const ui::ElementId view_key = key;
    const ui::WindowHandle owner = owner_handle;
    const ui::WeakHandle<TooltipHover> weak_hover = hover;
    root.on_key_down([view_key, owner, weak_hover](const ui::KeyDownEvent& e, ui::Window& popup, ui::App&) {
        if (e.keystroke.key != "escape") return;
        (void)owner.update([&](ui::Window& owner_window, ui::App& app) {
            // The hover state is closed first, with focus dismissed; otherwise the owner would
            // still count the tip as open and could present it again. The weak handle covers a
            // trigger that has already gone.
            if (const auto state = weak_hover.upgrade()) {
                state->update(app, [](TooltipHover& s, ui::Context<TooltipHover>& c) {
                    if (s.close(true)) c.notify();
                });
            }
            // Removes the registry entry and queues the closing of this window. By the time that
            // runs, the close below has normally happened and close_popup skips it.
            separate_window_presenter_arc()->dismiss(view_key, &owner_window, app);
            owner_window.platform_window().activate();
        });
        // Stands outside the owner update, so the pop-up closes even when the owner window is
        // gone.
        popup.close();
        popup.stop_propagation();
    });
    return ui::AnyElement(std::move(root).child(std::move(surface)));
}

}  // namespace orvane
