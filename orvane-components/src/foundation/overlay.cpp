/*
 * Tracks which overlays are open in each window, in what order they opened and where their panels
 * lie, so that Escape and outside presses reach the right one. A render calls overlay_scope for
 * its key, which moves the registration between open, exiting and closed, lists open ones on a
 * global stack, and returns a token for the other calls. Panels report their bounds with
 * place_overlay_panel at prepaint, and the press tests read the places of the last built frame.
 * overlay_phase runs a similar open and exit cycle without the stack.
 */
#include "orvane/components/overlay.hpp"

#include "foundation/overlay_places.hpp"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

#include "ui/style.hpp"
#include "ui/window.hpp"

namespace orvane::util {

namespace {

// Stops at the maximum rather than wrapping to 0, where a new overlay would sort below the older
// ones. Orders can then tie, which highest settles in favor of the later entry.
std::uint64_t saturating_increment(std::uint64_t v) noexcept {
    return v == std::numeric_limits<std::uint64_t>::max() ? v : v + 1;
}

// What the stack needs of a registration. Taken without recording a read: a frame that reads another
// overlay's slot would keep that slot alive after its owner stopped rendering it.
struct Snapshot {
    std::uint64_t window;
    std::uint64_t order;
    OverlayPhase phase;
    bool has_escape_handler;
};
Snapshot peek(const ui::Handle<OverlayRegistration>& reg, ui::App& app) {
    return reg.update(app, [](const OverlayRegistration& r) {
        return Snapshot{r.window, r.order, r.phase, bool(r.escape_handler)};
    });
}

// Drops entries whose registration is gone or no longer open.
OverlayStack& pruned_stack(ui::App& app) {
    auto& stack = app.default_global<OverlayStack>();
    // The stack holds weak handles, so an overlay that is no longer rendered needs no cleanup of
    // its own; it falls out at the next call here. An exiting overlay is dropped too, so it does
    // not count as topmost while it animates out.
    std::erase_if(stack.entries, [&](const ui::WeakHandle<OverlayRegistration>& weak) {
        const auto strong = weak.upgrade();
        return !strong || peek(*strong, app).phase != OverlayPhase::Open;
    });
    return stack;
}

// The live entry of `window` with the greatest order among those `eligible` accepts; the later entry
// wins on equal orders.
template <class Pred>
std::optional<ui::Handle<OverlayRegistration>> highest(ui::App& app, std::uint64_t window, Pred eligible) {
    std::optional<ui::Handle<OverlayRegistration>> best;
    std::uint64_t best_order = 0;
    for (const auto& weak : pruned_stack(app).entries) {
        auto strong = weak.upgrade();
        if (!strong) continue;
        const Snapshot reg = peek(*strong, app);
        if (reg.window != window || !eligible(reg)) continue;
        if (!best || reg.order >= best_order) {
            best_order = reg.order;
            best = std::move(strong);
        }
    }
    return best;
}

// Waits out the exit time, then closes the registration, unless it was reopened or closed again
// meanwhile. If exit run 1 is cut short by a reopen and a second close starts run 2, the timer of
// run 1 finds generation 2 and leaves the state alone. The arguments are taken by value because
// they must outlive the suspension at co_await.
ui::Task<void> end_registration_exit(ui::AsyncApp cx, ui::WeakHandle<OverlayRegistration> weak, std::uint64_t ms,
                                     std::uint64_t generation) {
    auto timer = cx.timer(std::chrono::duration<double, std::milli>(static_cast<double>(ms)));
    co_await timer;
    // A released registration (its owner stopped rendering it) is simply gone.
    (void)cx.update([&](ui::App& app) {
        (void)weak.update(app, [&](OverlayRegistration& reg, ui::Context<OverlayRegistration>& c) {
            if (reg.phase != OverlayPhase::Exiting || reg.generation != generation) return;
            reg.phase = OverlayPhase::Closed;
            c.notify();
        });
    });
}

// Takes a strong handle, unlike the registration's timer, so the state lives at least until the
// timer has run.
ui::Task<void> end_phase_exit(ui::AsyncApp cx, ui::Handle<PhaseState> state, std::uint64_t ms,
                              std::uint64_t generation) {
    auto timer = cx.timer(std::chrono::duration<double, std::milli>(static_cast<double>(ms)));
    co_await timer;
    (void)cx.update([&](ui::App& app) {
        state.update(app, [&](PhaseState& s, ui::Context<PhaseState>& c) {
            if (!s.exiting || s.generation != generation) return;
            s.exiting = false;
            c.notify();
        });
    });
}

}  // namespace

// Brings the stored phase in line with is_open and returns the phase this render should draw.
// Exiting stays until the timer ends it or is_open turns true again; a change of keep_exiting in
// between has no effect.
std::pair<OverlayPhase, OverlayToken> overlay_scope_with_exit(ui::Window& window, ui::App& app,
                                                              const ui::ElementId& key, bool is_open,
                                                              bool keep_exiting, std::uint64_t exit_ms) {
    const std::uint64_t window_id = window.id();
    auto slot = window.keyed_state<OverlayRegistration>(key, [&] {
        OverlayRegistration reg;
        reg.window = window_id;
        reg.keep_exiting = keep_exiting;
        return reg;
    });
    const OverlayPhase stored = slot.read(app).phase;

    OverlayPhase phase = stored;
    if (is_open) {
        if (stored != OverlayPhase::Open) {
            auto& stack = app.default_global<OverlayStack>();
            // Each opening takes a new order, so an overlay reopened during its exit goes above
            // those opened before it. With next_order at 4, it gets 5.
            stack.next_order = saturating_increment(stack.next_order);
            const std::uint64_t order = stack.next_order;
            slot.update(app, [&](OverlayRegistration& reg) {
                reg.order = order;
                reg.phase = OverlayPhase::Open;
                reg.keep_exiting = keep_exiting;
            });
            phase = OverlayPhase::Open;
        }
    } else if (stored == OverlayPhase::Open) {
        if (keep_exiting) {
            const std::uint64_t generation = slot.update(app, [&](OverlayRegistration& reg) {
                reg.generation = saturating_increment(reg.generation);
                reg.phase = OverlayPhase::Exiting;
                reg.keep_exiting = true;
                return reg.generation;
            });
            // A weak handle lets the registration go if its owner stops rendering it before the
            // timer fires.
            app.spawn(end_registration_exit, slot.downgrade(), exit_ms, generation).detach(app.executor());
            phase = OverlayPhase::Exiting;
        } else {
            slot.update(app, [](OverlayRegistration& reg) {
                reg.phase = OverlayPhase::Closed;
                reg.keep_exiting = false;
            });
            phase = OverlayPhase::Closed;
        }
    } else if (stored == OverlayPhase::Closed && slot.read(app).keep_exiting != keep_exiting) {
        slot.update(app, [&](OverlayRegistration& reg) { reg.keep_exiting = keep_exiting; });
    }

    // Pruned after the phase update, so an overlay that just closed leaves the stack in this same
    // call.
    auto& stack = pruned_stack(app);
    if (phase == OverlayPhase::Open) {
        const ui::EntityId id = slot.entity_id();
        // The stack must hold one entry per registration, and this code runs again on each render
        // while the overlay is open.
        const bool listed = std::any_of(stack.entries.begin(), stack.entries.end(),
                                        [&](const auto& weak) { return weak.entity_id() == id; });
        if (!listed) stack.entries.push_back(slot.downgrade());
    }
    return {phase, OverlayToken{slot.downgrade(), window_id}};
}

std::pair<OverlayPhase, OverlayToken> overlay_scope(ui::Window& window, ui::App& app, const ui::ElementId& key,
                                                    bool is_open, bool keep_exiting) {
    return overlay_scope_with_exit(window, app, key, is_open, keep_exiting, OVERLAY_EXIT_MS);
}

bool is_topmost_overlay(const OverlayToken& token, ui::App& app) {
    (void)pruned_stack(app);
    const auto reg = token.registration.upgrade();
    if (!reg) return false;
    const Snapshot r = peek(*reg, app);
    if (r.window != token.window || r.phase != OverlayPhase::Open) return false;
    const auto top = highest(app, token.window, [](const Snapshot&) { return true; });
    return top && *top == *reg;
}

namespace {

// Where one open overlay's panel was placed, for the open period its order names.
struct PanelPlace {
    ui::EntityId registration;
    std::uint64_t window = 0;
    // Differs from the registration's current order once the overlay has been reopened, which is
    // how a place from an earlier period is recognised.
    std::uint64_t order = 0;
    std::uint64_t opened_in = 0;  // the frame of its first placement in the period
    std::uint64_t placed_in = 0;
    ui::Bounds panel;
};
struct OverlayPlaces {
    std::vector<PanelPlace> places;
};

// The last frame the window built; while it builds one, its renders still read the last one's places.
std::uint64_t last_built(const ui::Window& window) { return window.frame_count() - (window.is_drawing() ? 1 : 0); }

bool listed_open(const OverlayStack& stack, ui::EntityId id) {
    return std::any_of(stack.entries.begin(), stack.entries.end(), [&](const auto& weak) { return weak.entity_id() == id; });
}

// The places of overlays of `window` that are open and were drawn in its last frame.
template <class F>
bool any_current_place(const ui::Window& window, ui::App& app, F accepts) {
    if (!app.has_global<OverlayPlaces>()) return false;
    const OverlayStack& stack = pruned_stack(app);
    const std::uint64_t last = last_built(window);
    // While frame 8 is being built the limit is 7, so a panel placed in frame 7 or already in
    // frame 8 counts. The stack check leaves out an overlay that closed after it was placed.
    for (const PanelPlace& p : app.global<OverlayPlaces>().places)
        if (p.window == window.id() && p.placed_in >= last && listed_open(stack, p.registration) && accepts(p)) return true;
    return false;
}

}  // namespace

// Has to be called in each frame that draws the panel, because the readers ignore a place older
// than the last built frame.
void place_overlay_panel(const OverlayToken& token, ui::Bounds bounds, const ui::Window& window, ui::App& app) {
    const auto reg = token.registration.upgrade();
    if (!reg) return;
    const Snapshot r = peek(*reg, app);
    if (r.phase != OverlayPhase::Open) return;
    const ui::EntityId id = reg->entity_id();
    const std::uint64_t frame = window.frame_count();
    auto& places = app.default_global<OverlayPlaces>().places;
    auto it = std::find_if(places.begin(), places.end(), [&](const PanelPlace& p) { return p.registration == id; });
    if (it == places.end()) {
        const OverlayStack& stack = pruned_stack(app);
        // Places of closed overlays are dropped when a new one is added, which keeps the list from
        // growing with each overlay ever opened. The erase invalidates the iterator, so it is set
        // anew from the insert.
        std::erase_if(places, [&](const PanelPlace& p) { return !listed_open(stack, p.registration); });
        it = places.insert(places.end(), PanelPlace{id, r.window, r.order, frame, frame, bounds});
    } else if (it->order != r.order) {
        *it = PanelPlace{id, r.window, r.order, frame, frame, bounds};
    }
    it->placed_in = frame;
    it->panel = bounds;
}

bool inside_other_overlay(const OverlayToken& token, ui::Point position, const ui::Window& window, ui::App& app) {
    const auto self = token.registration.upgrade();
    if (!self || !app.has_global<OverlayPlaces>()) return false;
    const ui::EntityId id = self->entity_id();
    const auto& places = app.global<OverlayPlaces>().places;
    const auto own = std::find_if(places.begin(), places.end(), [&](const PanelPlace& p) { return p.registration == id; });
    // Gives no answer for an overlay whose own panel was not drawn lately, as its opened_in may
    // belong to an earlier open period.
    if (own == places.end() || own->placed_in < last_built(window)) return false;
    const std::uint64_t opened_in = own->opened_in;
    return any_current_place(window, app, [&](const PanelPlace& p) {
        return p.registration != id && p.opened_in == opened_in && p.panel.contains(position);
    });
}

// Two menus with one open flag take different orders, say 4 and 5, yet are first placed in the
// same frame. Comparing opened_in with that of the topmost lets the one with order 4 qualify too,
// which is_topmost_overlay would refuse.
bool opened_with_topmost(const OverlayToken& token, const ui::Window& window, ui::App& app) {
    const auto self = token.registration.upgrade();
    if (!self || !app.has_global<OverlayPlaces>()) return false;
    const auto top = highest(app, token.window, [](const Snapshot&) { return true; });
    if (!top) return false;
    const auto& places = app.global<OverlayPlaces>().places;
    const auto place = [&](ui::EntityId id) {
        return std::find_if(places.begin(), places.end(), [&](const PanelPlace& p) { return p.registration == id; });
    };
    const auto own = place(self->entity_id());
    const auto above = place(top->entity_id());
    const std::uint64_t last = last_built(window);
    return own != places.end() && above != places.end() && own->placed_in >= last && above->placed_in >= last &&
           own->opened_in == above->opened_in && peek(*self, app).phase == OverlayPhase::Open;
}

bool inside_overlay_opened_in(std::uint64_t frame, ui::Point position, const ui::Window& window, ui::App& app) {
    return any_current_place(window, app,
                             [&](const PanelPlace& p) { return p.opened_in == frame && p.panel.contains(position); });
}

void capture_escape(const OverlayToken& token, EscapeHandler handler, ui::App& app) {
    const auto reg = token.registration.upgrade();
    if (!reg) return;
    reg->update(app, [&](OverlayRegistration& r) { r.escape_handler = std::move(handler); });
}

// Offers Escape to a single overlay: the highest one of the window that has a handler, even if an
// overlay without one lies above it. If that handler does not report Handled the result is false,
// and no lower overlay is tried.
bool route_escape_capture(ui::Window& window, ui::App& app) {
    const auto top = highest(app, window.id(), [](const Snapshot& r) { return r.has_escape_handler; });
    if (!top) return false;
    // A copy: the handler may replace itself.
    const EscapeHandler handler = top->update(app, [](const OverlayRegistration& r) { return r.escape_handler; });
    return handler(window, app) == DismissResult::Handled;
}

OverlayPhase overlay_phase(ui::Window& window, ui::App& app, const ui::ElementId& key, bool is_open,
                           bool keep_exiting, std::uint64_t exit_ms) {
    auto slot = window.keyed_state<PhaseState>(key, [] { return PhaseState{}; });
    const PhaseState state = slot.read(app);
    if (is_open) {
        if (!state.open) slot.update(app, [](PhaseState& s) {
            s.open = true;
            s.exiting = false;  // a reopen ends any exit run
        });
        return OverlayPhase::Open;
    }
    if (state.open) {
        if (!keep_exiting) {
            slot.update(app, [](PhaseState& s) { s.open = false; });
            return OverlayPhase::Closed;
        }
        // The flag and the new generation are set before the timer starts, since end_phase_exit
        // acts only if exiting still holds and the generation still matches.
        const std::uint64_t generation = slot.update(app, [](PhaseState& s) {
            s.generation = saturating_increment(s.generation);
            s.open = false;
            s.exiting = true;
            return s.generation;
        });
        app.spawn(end_phase_exit, slot, exit_ms, generation).detach(app.executor());
        return OverlayPhase::Exiting;
    }
    // Reached on the renders after the closing one: Exiting until the timer clears the flag, then
    // Closed.
    return state.exiting ? OverlayPhase::Exiting : OverlayPhase::Closed;
}

namespace {

// Lays its child out where it stands (an absolute, empty box, so the page is undisturbed) but places
// it at the window's origin.
class WindowAnchored final : public ui::Element {
public:
    explicit WindowAnchored(ui::AnyElement child) : child_(std::move(child)) {}
    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override {
        const ui::layout::NodeId child = child_.request_layout(window, app);
        ui::PartialStyle style;
        style.position = ui::Position::Absolute;
        style.inset_top = ui::px(0);
        style.inset_left = ui::px(0);
        style.width = ui::px(0);
        style.height = ui::px(0);
        return window.request_layout(style.resolve(), std::span(&child, 1));
    }
    void prepaint(ui::Bounds, ui::Window& window, ui::App& app) override {
        // The bounds handed in are ignored: they are those of the empty box, while the child keeps
        // its own laid-out size and starts at the window's corner.
        child_.prepaint_at({{0, 0}, window.layout_box(child_.layout_node()).size}, window, app);
    }
    void paint(ui::Bounds, ui::Window& window, ui::App& app) override { child_.paint(window, app); }
    void* find(const void* tag) noexcept override {
        if (void* self = Element::find(tag)) return self;
        return child_.empty() ? nullptr : child_.get()->find(tag);
    }

private:
    ui::AnyElement child_;
};

}  // namespace

ui::Deferred window_overlay(ui::AnyElement overlay, ui::Window& window, bool owns_pointer) {
    const ui::Size viewport = window.viewport_size();
    // Takes the window's size explicitly because its parent is the empty WindowAnchored box;
    // without flex_shrink_0 that box could squeeze the layer.
    ui::Div layer =
        ui::div().relative().w(ui::px(viewport.width)).h(ui::px(viewport.height)).flex_shrink_0().child(std::move(overlay));
    // Its hitbox lies under the overlay's own and over the whole page.
    if (owns_pointer) layer.occlude();
    return ui::Deferred(ui::AnyElement::make<WindowAnchored>(ui::AnyElement(std::move(layer)))).priority(0);
}

ui::Deferred floating(ui::AnyElement element) { return ui::Deferred(std::move(element)).priority(0); }

}  // namespace orvane::util
