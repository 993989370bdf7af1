// Hit testing, event dispatch and focus for a window, over the hitboxes, listeners and dispatch nodes
// its last frame registered.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/scroll.hpp"
#include "ui/window.hpp"

namespace ui {

// ------------------------------------------------------------------------------------------ focus handles

void FocusHandle::focus(Window& window) const { window.focus(*this); }

bool FocusHandle::is_focused(const Window& window) const { return state_ && window.focused_id() == id(); }

bool FocusHandle::contains_focused(const Window& window) const {
    const auto focused = window.focused_id();
    return state_ && focused && window.focus_contains(id(), *focused);
}

bool FocusHandle::contains(const FocusHandle& other, const Window& window) const {
    return state_ && other.state_ && window.focus_contains(id(), other.id());
}

// ------------------------------------------------------------------------------------------ hitboxes

HitboxId Window::insert_hitbox(Bounds bounds, HitboxBehavior behavior, bool restyles) {
    if (inert_depth_ > 0) return NO_HITBOX;
    const bool finite = std::isfinite(bounds.origin.x) && std::isfinite(bounds.origin.y) &&
                        std::isfinite(bounds.size.width) && std::isfinite(bounds.size.height);
    hitboxes_.push_back({finite ? bounds.intersect(masks_.back().bounds) : Bounds{}, behavior, restyles});
    return static_cast<HitboxId>(hitboxes_.size() - 1);
}

std::vector<HitboxId> Window::hits_at(Point p, bool scroll) const {
    std::vector<HitboxId> hits;
    for (std::size_t i = hitboxes_.size(); i-- > 0;) {
        const Hitbox& h = hitboxes_[i];
        if (!h.bounds.contains(p)) continue;
        hits.push_back(static_cast<HitboxId>(i));
        if (h.behavior == HitboxBehavior::BlockMouse || (h.behavior == HitboxBehavior::BlockMouseExceptScroll && !scroll))
            break;
    }
    std::sort(hits.begin(), hits.end());
    return hits;
}

void Window::hit_test() { hovered_ = hits_at(mouse_position_, false); }

bool Window::is_hovered(HitboxId hitbox) const {
    return hitbox != NO_HITBOX && std::binary_search(hovered_.begin(), hovered_.end(), hitbox);
}

void Window::push_group(const SharedString& name, HitboxId hitbox) { groups_.emplace_back(name, hitbox); }
void Window::pop_group() {
    if (!groups_.empty()) groups_.pop_back();
}
HitboxId Window::group_hitbox(const SharedString& name) const {
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        if (it->first == name) return it->second;
    return NO_HITBOX;
}

void Window::set_cursor_style(CursorStyle cursor, HitboxId hitbox) { cursors_.emplace_back(hitbox, cursor); }

void Window::update_cursor() {
    if (!platform_) return;
    for (auto it = cursors_.rbegin(); it != cursors_.rend(); ++it) {
        if (is_hovered(it->first)) {
            platform_->set_cursor(it->second);
            return;
        }
    }
    platform_->set_cursor(CursorStyle::Arrow);
}

// ------------------------------------------------------------------------------------------ registration

void Window::on_element_mouse_event(HitboxId hitbox, const Div::MouseHandler& handler) {
    if (hitbox == NO_HITBOX) return;
    mouse_listeners_.push_back({handler.phase, handler.filter, hitbox, handler.button, handler.fn});
}

std::uint32_t Window::push_dispatch_node(const FocusHandle* focus, const SharedString& key_context, HitboxId hitbox) {
    dispatch_nodes_.push_back({current_dispatch_node(), focus ? focus->id() : 0, key_context, hitbox});
    const auto node = static_cast<std::uint32_t>(dispatch_nodes_.size() - 1);
    dispatch_stack_.push_back(node);
    return node;
}

void Window::pop_dispatch_node() {
    if (!dispatch_stack_.empty()) dispatch_stack_.pop_back();
}

std::uint32_t Window::current_dispatch_node() const noexcept {
    return dispatch_stack_.empty() ? NO_NODE : dispatch_stack_.back();
}

void Window::on_click_event(HitboxId hitbox, std::uint64_t identity, const Listener<ClickEvent>& fn) {
    clicks_.push_back({hitbox, identity, current_dispatch_node(), fn});
}

void Window::on_hover_change(HitboxId hitbox, std::uint64_t identity, Callback<void(bool, Window&, App&)> fn) {
    hover_listeners_.push_back({hitbox, identity, std::move(fn)});
}

std::uint64_t Window::element_identity(bool has_id, HitboxId) {
    // Mixed before the low bit is spent on "has an id": path hashes of ("toast", 2) and ("toast", 3)
    // may differ in that bit alone.
    std::uint64_t scope = id_path_hash();
    scope = (scope ^ (scope >> 30)) * 0xbf58476d1ce4e5b9ull;
    scope = (scope ^ (scope >> 27)) * 0x94d049bb133111ebull;
    scope ^= scope >> 31;
    if (has_id) return scope | 1u;
    // Without an id: the n-th such element of the frame, which is the same element from frame to
    // frame while the tree keeps its shape.
    const std::uint64_t ordinal = anonymous_identities_++;
    return (scope ^ (ordinal * 0x9e3779b97f4a7c15ull)) & ~std::uint64_t{1};
}

bool Window::is_pressed(std::uint64_t identity) const {
    return std::find(pressed_.begin(), pressed_.end(), identity) != pressed_.end();
}

void Window::mark_pressable(HitboxId hitbox, std::uint64_t identity) { pressables_.emplace_back(hitbox, identity); }

// ------------------------------------------------------------------------------------------ dispatch

namespace {
// Whether the last mouse event was stopped in its capture phase, so nothing under the pointer saw it.
// Dispatch runs on the main thread only, one event at a time.
thread_local bool taken_in_capture = false;

template <class E>
std::optional<MouseButton> button_of(const E& e) {
    if constexpr (requires { e.button; }) {
        return e.button;
    } else {
        return std::nullopt;
    }
}
}  // namespace

template <class E>
void Window::run_mouse_listeners(const E& event, Point position, bool scroll) {
    const std::vector<HitboxId> hits = scroll ? hits_at(position, true) : hovered_;
    const auto hit = [&](HitboxId h) { return std::binary_search(hits.begin(), hits.end(), h); };
    const auto applies = [&](const MouseRecord& r) {
        if (!std::holds_alternative<Listener<E>>(r.fn)) return false;
        if (r.button && button_of(event) != r.button) return false;
        if (r.hitbox == NO_HITBOX) return true;
        if (r.filter == Div::HitFilter::Outside) return !hitboxes_[r.hitbox].bounds.contains(position);
        return hit(r.hitbox);
    };
    const std::size_t count = mouse_listeners_.size();
    for (std::size_t i = 0; i < count && propagate_ && i < mouse_listeners_.size(); ++i) {
        const MouseRecord r = mouse_listeners_[i];
        if (r.phase == DispatchPhase::Capture && applies(r)) std::get<Listener<E>>(r.fn)(event, *this, *app_);
    }
    taken_in_capture = !propagate_;
    for (std::size_t i = std::min(count, mouse_listeners_.size()); i-- > 0 && propagate_;) {
        const MouseRecord r = mouse_listeners_[i];
        if (r.phase == DispatchPhase::Bubble && applies(r)) std::get<Listener<E>>(r.fn)(event, *this, *app_);
    }
}

void Window::on_input(const PlatformInput& input) {
    if (closing_) return;
    app_->update([&](App&) {
        propagate_ = true;
        default_prevented_ = false;
        if (const auto* key_down = std::get_if<KeyDownInput>(&input)) {
            modifiers_ = key_down->keystroke.modifiers;
            dispatch_key(*key_down);
        } else if (const auto* key_up = std::get_if<KeyUpInput>(&input)) {
            modifiers_ = key_up->keystroke.modifiers;
            dispatch_key(*key_up);
        } else if (std::holds_alternative<TextInput>(input) || std::holds_alternative<TextEditingInput>(input)) {
            // Committed and composed text goes to the focused input handler, which the text system installs.
            const auto* editing = std::get_if<TextEditingInput>(&input);
            composing_ = editing && !editing->text.empty();
            if (const auto handler = input_handler()) deliver_text_event(*handler, input, *this, *app_);
        } else if (!follow_move(input)) {
            // Focus the pointer moves stays where it is: only other focus changes scroll into view.
            pointer_dispatch_ = true;
            dispatch_mouse(input);
            perform_control_click(input);
            pointer_dispatch_ = false;
        }
    });
}

// ------------------------------------------------------------------------------------ window controls

bool Window::is_maximized() const { return platform_ && platform_->is_maximized(); }

void Window::minimize() {
    if (platform_) platform_->minimize();
}

void Window::zoom() {
    if (!platform_) return;
    platform_->toggle_maximize();
    refresh();  // the chrome shows the maximised state
}

void Window::start_move() {
    if (!platform_ || platform_->start_move()) return;
    // As a window manager would, the move follows the pointer from where it is now.
    move_anchor_ = mouse_position_;
}

bool Window::follow_move(const PlatformInput& input) {
    if (!move_anchor_) return false;
    if (const auto* move = std::get_if<MouseMoveInput>(&input)) {
        if (move->pressed_button == MouseButton::Left) {
            // The window moves under a resting pointer: it keeps the press point under the pointer.
            const Point at = platform_->position();
            platform_->set_position({at.x + move->position.x - move_anchor_->x, at.y + move->position.y - move_anchor_->y});
            return true;
        }
    }
    move_anchor_.reset();  // a release or a move without the button ends it; the event goes on
    return false;
}

std::optional<WindowControlArea> Window::control_area_at(Point point) {
    const std::vector<HitboxId> hits = hits_at(point, false);
    for (auto it = control_areas_.rbegin(); it != control_areas_.rend(); ++it)
        if (std::binary_search(hits.begin(), hits.end(), it->first)) return it->second;
    return std::nullopt;
}

void Window::perform_control_click(const PlatformInput& input) {
    // Window managers leave these areas alone, so the window performs their clicks itself.
    if (const auto* down = std::get_if<MouseDownInput>(&input); down && down->button == MouseButton::Left) {
        pressed_control_ = control_area_at(down->position);
        if (pressed_control_ == WindowControlArea::Drag) pressed_control_.reset();
        return;
    }
    const auto* up = std::get_if<MouseUpInput>(&input);
    if (!up || up->button != MouseButton::Left) return;
    const auto pressed = std::exchange(pressed_control_, std::nullopt);
    if (!pressed || control_area_at(up->position) != pressed) return;
    switch (*pressed) {
        case WindowControlArea::Minimize: minimize(); break;
        case WindowControlArea::Maximize: zoom(); break;
        case WindowControlArea::Close: close(); break;
        case WindowControlArea::Drag: break;
    }
}

void Window::report_hover_changes() {
    std::vector<std::uint64_t> now_hovered;
    std::vector<std::pair<Callback<void(bool, Window&, App&)>, bool>> changes;
    for (const HoverRecord& r : hover_listeners_) {
        const bool now = is_hovered(r.hitbox);
        if (now) now_hovered.push_back(r.identity);
        if (now != std::binary_search(reported_hovered_.begin(), reported_hovered_.end(), r.identity))
            changes.emplace_back(r.fn, now);
    }
    std::sort(now_hovered.begin(), now_hovered.end());
    reported_hovered_ = std::move(now_hovered);
    for (const auto& [fn, now] : changes) fn(now, *this, *app_);
}

void Window::dispatch_mouse(const PlatformInput& input) {
    const std::vector<HitboxId> before = hovered_;
    const auto move_to = [&](Point p, Modifiers m) {
        mouse_position_ = p;
        modifiers_ = m;
        hit_test();
        report_hover_changes();
        if (hovered_ == before) return;
        update_cursor();
        // Only a change over an element that restyles on hover needs a new frame.
        std::vector<HitboxId> changed;
        std::set_symmetric_difference(before.begin(), before.end(), hovered_.begin(), hovered_.end(),
                                      std::back_inserter(changed));
        if (std::any_of(changed.begin(), changed.end(), [&](HitboxId h) { return hitboxes_[h].restyles; })) refresh();
    };

    if (const auto* move = std::get_if<MouseMoveInput>(&input)) {
        move_to(move->position, move->modifiers);
        run_mouse_listeners(*move, move->position, false);
    } else if (const auto* exit = std::get_if<MouseExitInput>(&input)) {
        move_to({-1e9f, -1e9f}, exit->modifiers);
    } else if (const auto* down = std::get_if<MouseDownInput>(&input)) {
        move_to(down->position, down->modifiers);
        // The app's press observers see every press first, whatever covers the window; they can
        // neither stop nor prevent it.
        for (const auto& observe : app_->mouse_down_observers()) observe(*down, *this, *app_);
        propagate_ = true;
        default_prevented_ = false;
        // A press taken in the capture phase (an overlay's outside press) neither arms a click nor
        // moves the focus: what lies under the pointer never saw it. Whoever took it changed something,
        // so the next press meets a new frame.
        run_mouse_listeners(*down, down->position, false);
        if (taken_in_capture) {
            pending_click_.reset();
            refresh();
            return;
        }
        if (down->button == MouseButton::Left) {
            pressed_.clear();
            for (const auto& [hitbox, identity] : pressables_)
                if (is_hovered(hitbox)) pressed_.push_back(identity);
            pending_click_.reset();
            for (auto it = clicks_.rbegin(); it != clicks_.rend(); ++it) {
                if (is_hovered(it->hitbox)) {
                    pending_click_ = {it->identity, *down};
                    break;
                }
            }
            if (!pressed_.empty()) refresh();
        }
        if (!default_prevented_) {
            for (auto it = focusables_.rbegin(); it != focusables_.rend(); ++it) {
                if (it->mark == NO_MARK && is_hovered(it->hitbox)) {
                    focus(it->handle);
                    break;
                }
            }
        }
    } else if (const auto* up = std::get_if<MouseUpInput>(&input)) {
        move_to(up->position, up->modifiers);
        run_mouse_listeners(*up, up->position, false);
        if (up->button == MouseButton::Left) {
            const auto pending = std::exchange(pending_click_, std::nullopt);
            if (pending && propagate_) {
                // The press and the release on one element: its click listeners, innermost first.
                const ClickEvent click{pending->second, *up, std::nullopt};
                const std::size_t count = clicks_.size();
                for (std::size_t i = count; i-- > 0 && propagate_;) {
                    const ClickRecord r = clicks_[std::min(i, clicks_.size() - 1)];
                    if (r.identity == pending->first && is_hovered(r.hitbox)) r.fn(click, *this, *app_);
                }
            }
            if (!pressed_.empty()) {
                pressed_.clear();
                refresh();
            }
        }
    } else if (const auto* wheel = std::get_if<ScrollWheelInput>(&input)) {
        ScrollWheelInput event = *wheel;
        // A broken device or driver must not poison scroll offsets.
        if (!std::isfinite(event.delta.delta.x) || !std::isfinite(event.delta.delta.y)) return;
        // Shift turns a vertical wheel into a horizontal one (the desktop does not do it here).
        if (event.modifiers.shift && event.delta.delta.x == 0) event.delta.delta = {event.delta.delta.y, 0};
        move_to(event.position, event.modifiers);
        // A line is the height of a line of body text at the window's rem size.
        const float line = event.delta.unit == ScrollDelta::Unit::Lines ? rem_size_ * 1.25f : 1.0f;
        wheel_remaining_ = {event.delta.delta.x * line, event.delta.delta.y * line};
        run_mouse_listeners(event, event.position, true);
        wheel_remaining_ = {};
    }
}

template <class E>
void Window::dispatch_key(const E& event) {
    constexpr bool is_down = std::is_same_v<E, KeyDownEvent>;
    if constexpr (is_down) {
        for (const auto& fn : app_->keystroke_interceptors()) {
            fn(event, *this, *app_);
            if (!propagate_) break;
        }
    }
    const std::vector<std::uint32_t> path = focus_path();
    const std::optional<FocusId> focus_at_dispatch = focused_;
    const auto run = [&](std::uint32_t node, DispatchPhase phase) {
        const std::size_t count = key_listeners_.size();
        for (std::size_t i = 0; i < count && i < key_listeners_.size() && propagate_; ++i) {
            const KeyRecord r = key_listeners_[i];
            if (r.node == node && r.phase == phase)
                if (const auto* fn = std::get_if<Listener<E>>(&r.fn)) (*fn)(event, *this, *app_);
        }
    };
    if (propagate_) run(NO_NODE, DispatchPhase::Capture);
    for (std::size_t i = 0; i < path.size() && propagate_; ++i) run(path[i], DispatchPhase::Capture);
    for (std::size_t i = path.size(); i-- > 0 && propagate_;) run(path[i], DispatchPhase::Bubble);
    if (propagate_) run(NO_NODE, DispatchPhase::Bubble);

    const SharedString& key = event.keystroke.key;
    const bool click_key = (key == "enter" || key == "space") && !event.keystroke.modifiers.any();
    if constexpr (is_down) {
        if (default_prevented_) {
            pending_key_click_.reset();
        } else if (click_key && focused_ && focused_ == focus_at_dispatch && !path.empty()) {
            // A key-down that moved the focus (a menu pick giving it back to its trigger) arms no click:
            // its release would activate what the focus landed on, which never saw the press.
            const std::uint32_t target = path.back();
            const bool clickable =
                std::any_of(clicks_.begin(), clicks_.end(), [&](const ClickRecord& r) { return r.node == target; });
            if (clickable) pending_key_click_ = PendingKeyClick{*focused_, key};
        }
    } else {
        // A listener that prevents the release's default (a form moving the focus on a blocked Enter)
        // keeps it from activating anything.
        const auto pending = std::exchange(pending_key_click_, std::nullopt);
        if (pending && !default_prevented_ && click_key && pending->key == key && focused_ == pending->focus)
            fire_keyboard_click(*pending, event);
    }
}

void Window::fire_keyboard_click(const PendingKeyClick& pending, const KeyUpEvent& up) {
    const std::uint32_t node = node_of_focus(pending.focus);
    if (node == NO_NODE) return;
    ClickEvent click;
    click.keyboard_key = pending.key;
    click.up.modifiers = up.keystroke.modifiers;
    const Bounds target = hitboxes_.empty() || dispatch_nodes_[node].hitbox == NO_HITBOX
                              ? Bounds{}
                              : hitboxes_[dispatch_nodes_[node].hitbox].bounds;
    click.down.position = click.up.position = target.center();
    propagate_ = true;
    const std::size_t count = clicks_.size();
    for (std::size_t i = 0; i < count && i < clicks_.size() && propagate_; ++i) {
        const ClickRecord r = clicks_[i];
        if (r.node == node) r.fn(click, *this, *app_);
    }
}

// ------------------------------------------------------------------------------------------ focus

FocusHandle App::focus_handle() {
    static std::atomic<FocusId> next{1};
    auto state = std::make_shared<detail::FocusState>();
    state->id = next.fetch_add(1);
    return FocusHandle(std::move(state));
}

FocusHandle Window::focus_handle() { return app_->focus_handle(); }

void Window::focus(const FocusHandle& handle) {
    if (!handle || focused_ == handle.id()) return;
    const auto previous = focused_;
    focused_ = handle.id();
    focused_state_ = handle.state_;
    reveal_focus_ = !pointer_dispatch_;
    focus_changed(previous);
}

void Window::blur() {
    if (!focused_) return;
    const auto previous = focused_;
    focused_.reset();
    focused_state_.reset();
    focus_changed(previous);
}

std::optional<FocusHandle> Window::focused() const {
    if (auto state = focused_state_.lock()) return FocusHandle(std::move(state));
    return std::nullopt;
}

void Window::focus_changed(std::optional<FocusId> previous) {
    pending_key_click_.reset();
    if (drawing_) focus_moved_while_drawing_ = true;
    else refresh();
    if (focus_before_) return;  // a report is already pending: it compares with the first focus
    focus_before_ = previous;
    defer([](Window& w, App&) { w.report_focus_out(); });
}

void Window::report_focus_out() {
    const auto before = std::exchange(focus_before_, std::nullopt);
    if (!before || *before == focused_) return;
    const std::optional<FocusId> previous = *before;
    std::erase_if(focus_out_, [](const FocusOut& f) { return !f.listener->active; });
    std::vector<std::pair<std::shared_ptr<detail::Listener>, Callback<void(Window&, App&)>>> leaving;
    for (const FocusOut& f : focus_out_) {
        const bool was_inside = previous && focus_contains(f.handle, *previous);
        const bool is_inside = focused_ && focus_contains(f.handle, *focused_);
        if (was_inside && !is_inside) leaving.emplace_back(f.listener, f.fn);
    }
    for (const auto& [listener, fn] : leaving)
        if (listener->active) fn(*this, *app_);
}

// The element tracking the handle. Where two track one (one id given to two components), the last,
// drawn on top (an overlay over the page), keeps the keys; a tree without such a clash stops at the
// first, its only one.
std::uint32_t Window::node_of_focus(FocusId id) const {
    if (id == 0) return NO_NODE;
    const std::vector<DispatchNode>& nodes = focus_tree();
    if (building_dispatch_ ? last_focus_clash_ : focus_clash_) {
        for (std::size_t i = nodes.size(); i-- > 0;)
            if (nodes[i].focus == id) return static_cast<std::uint32_t>(i);
        return NO_NODE;
    }
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].focus == id) return static_cast<std::uint32_t>(i);
    return NO_NODE;
}

namespace {
// "a button with id "save"", "an element with id "panel/scroll"", "an element without an id".
std::string describe_tracker(const Div& element) {
    const Div::Extras* extras = element.extras_if_any();
    const std::optional<Role> role = extras && extras->access ? extras->access->role : std::nullopt;
    std::string out = "an element";
    if (role) {
        const std::string_view name = role_name(*role);
        out = std::string(std::string_view("aeiou").find(name.front()) == std::string_view::npos ? "a " : "an ");
        out += name;
    }
    const ElementId* id = element.element_id();
    out += id ? " with id \"" + id->to_string() + "\"" : std::string(" without an id");
    return out;
}
}  // namespace

void Window::report_focus_clash(detail::FocusState& state, const Div& element) {
    if (std::exchange(state.clash_reported, true)) return;
    const std::string first = describe_tracker(*static_cast<const Div*>(state.tracked_by));
    const std::string second = describe_tracker(element);
    const std::string kept = state.kept_under.empty() ? std::string() : " (kept under id \"" + state.kept_under.str() + "\")";
    std::fprintf(stderr,
                 "ui: two elements of one frame track one focus handle%s: %s and %s. They were given the same id "
                 "and share its state; the keys go to the one drawn last. Give each its own id.\n",
                 kept.c_str(), first.c_str(), second.c_str());
}

void Window::name_focus_slot(const FocusHandle& handle, const ElementId& id) {
    if (handle.state_ && handle.state_->kept_under.empty()) handle.state_->kept_under = SharedString(id.to_string());
}

std::vector<std::uint32_t> Window::focus_path() const {
    std::vector<std::uint32_t> path;
    if (!focused_) return path;
    const std::vector<DispatchNode>& nodes = focus_tree();
    for (std::uint32_t n = node_of_focus(*focused_); n != NO_NODE; n = nodes[n].parent) path.push_back(n);
    std::reverse(path.begin(), path.end());
    return path;
}

bool Window::focus_contains(FocusId ancestor, FocusId descendant) const {
    if (ancestor == descendant) return true;
    const std::uint32_t a = node_of_focus(ancestor);
    if (a == NO_NODE) return false;
    const std::vector<DispatchNode>& nodes = focus_tree();
    for (std::uint32_t n = node_of_focus(descendant); n != NO_NODE; n = nodes[n].parent)
        if (n == a) return true;
    return false;
}

bool Window::holds_tab_stop(const FocusHandle& scope) const {
    const auto count = static_cast<std::uint32_t>(focusables_.size());
    std::uint32_t at = count;
    for (std::uint32_t i = count; i-- > 0;) {
        if (focusables_[i].mark == NO_MARK && focusables_[i].handle.id() == scope.id()) {
            at = i;
            break;
        }
    }
    if (at == count) return false;
    // Records come in tree order, each deferred layer's after the tree's: the element's own are the run
    // right after its record, in its layer.
    std::uint32_t end = count;
    for (const FocusLayer& l : focus_layers_)
        if (l.begin > at) end = std::min(end, l.begin);
    for (std::uint32_t i = at + 1; i < end && record_within(focusables_[i].node, focusables_[at].node); ++i) {
        const FocusRecord& r = focusables_[i];
        if (r.mark == NO_MARK ? r.handle.is_tab_stop() : tab_marks_[r.mark].kind == TabMark::Kind::Unbuilt) return true;
    }
    return false;
}

// ------------------------------------------------------------------------------------------ tab order
//
// Records of focusable elements come in tree order from prepaint; a virtualised list adds marks among
// them: where its rows begin and end, and where rows it did not build lie. Tab order is the records that
// are stops or unbuilt rows. A step that lands on unbuilt rows asks their list to build the next one and
// focus its first stop (last, going back) in the next frame; a list whose rows run out hands the step on
// past itself once that frame's records are complete.

const std::vector<std::uint32_t>& Window::tab_order() {
    if (tab_order_built_) return tab_order_;
    const auto count = static_cast<std::uint32_t>(focusables_.size());
    tab_rank_.resize(count);
    if (std::ranges::all_of(focus_layers_, [](const FocusLayer& l) { return l.begin == l.end; })) {
        std::iota(tab_rank_.begin(), tab_rank_.end(), 0u);
    } else {
        layer_order_.resize(focus_layers_.size());
        std::iota(layer_order_.begin(), layer_order_.end(), 0u);
        // Parents by index, the tree (NO_FOCUS_LAYER) last; then by place of declaration.
        std::ranges::stable_sort(layer_order_, {}, [&](std::uint32_t l) {
            return std::pair(focus_layers_[l].parent, focus_layers_[l].anchor);
        });
        std::uint32_t next = 0;
        rank_layer(NO_FOCUS_LAYER, 0, focus_layers_.empty() ? count : focus_layers_.front().begin, next);
    }
    tab_order_.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        const FocusRecord& r = focusables_[i];
        if (r.mark == NO_MARK ? r.handle.is_tab_stop() : tab_marks_[r.mark].kind == TabMark::Kind::Unbuilt)
            tab_order_.push_back(i);
    }
    // Tab indices are rare, and so are layers holding stops: the order is usually record order already.
    const auto key = [&](std::uint32_t i) { return std::pair(focusables_[i].handle.get_tab_index(), tab_rank_[i]); };
    if (!std::ranges::is_sorted(tab_order_, {}, key)) std::ranges::stable_sort(tab_order_, {}, key);
    tab_order_built_ = true;
    return tab_order_;
}

// Ranks records [begin, end) of `layer` in tree order, each layer declared among them in its place.
void Window::rank_layer(std::uint32_t layer, std::uint32_t begin, std::uint32_t end, std::uint32_t& next) {
    const auto parent_of = [&](std::uint32_t l) { return focus_layers_[l].parent; };
    auto child = std::ranges::lower_bound(layer_order_, layer, {}, parent_of);
    const auto children_end = std::ranges::upper_bound(layer_order_, layer, {}, parent_of);
    for (std::uint32_t i = begin;; ++i) {
        for (; child != children_end && (focus_layers_[*child].anchor <= i || i == end); ++child) {
            const FocusLayer& l = focus_layers_[*child];
            rank_layer(*child, l.begin, l.end, next);
        }
        if (i == end) break;
        tab_rank_[i] = next++;
    }
}

bool Window::record_within(std::uint32_t node, std::uint32_t scope) const {
    for (std::uint32_t n = node; n != NO_NODE && n < dispatch_nodes_.size(); n = dispatch_nodes_[n].parent)
        if (n == scope) return true;
    return false;
}

// As node_of_focus, over the tree being built: the last element tracking the handle.
std::uint32_t Window::scope_node(FocusId scope) const {
    for (std::size_t i = dispatch_nodes_.size(); i-- > 0;)
        if (dispatch_nodes_[i].focus == scope) return static_cast<std::uint32_t>(i);
    return NO_NODE;
}

TabStep Window::move_focus(const TabRule& rule) {
    const std::vector<std::uint32_t>& order = tab_order();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    // The first candidate: next to the focused element's place in the order, where its record sorts
    // whether or not it is a stop. Nothing focused (or focused but not rendered) starts at an end.
    std::ptrdiff_t first = rule.forward ? 0 : n - 1;
    if (focused_) {
        // The last record of the focused handle, the element that takes its keys.
        for (std::uint32_t i = static_cast<std::uint32_t>(focusables_.size()); i-- > 0;) {
            const FocusRecord& r = focusables_[i];
            if (r.mark != NO_MARK || r.handle.id() != *focused_) continue;
            const auto key = [&](std::uint32_t j) { return std::pair(focusables_[j].handle.get_tab_index(), tab_rank_[j]); };
            const auto at = std::ranges::lower_bound(order, key(i), {}, key);
            const auto pos = at - order.begin();
            const bool listed = at != order.end() && *at == i;
            first = rule.forward ? pos + (listed ? 1 : 0) : pos - 1;
            break;
        }
    }
    return step_from(first, rule, focused_.value_or(0), 0);
}

TabStep Window::step_from(std::ptrdiff_t first, const TabRule& rule, FocusId origin, std::uint8_t hops) {
    const std::vector<std::uint32_t>& order = tab_order();
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const std::uint32_t within = rule.within ? scope_node(*rule.within) : NO_NODE;
    const std::uint32_t outside = rule.outside ? scope_node(*rule.outside) : NO_NODE;
    for (std::ptrdiff_t k = 0; k < n; ++k) {
        std::ptrdiff_t at = rule.forward ? first + k : first - k;
        if (at < 0 || at >= n) {
            if (!rule.wrap) return TabStep::None;
            at = ((at % n) + n) % n;
        }
        const FocusRecord& r = focusables_[order[static_cast<std::size_t>(at)]];
        if (rule.within && !record_within(r.node, within)) continue;
        if (rule.outside && record_within(r.node, outside)) continue;
        if (r.mark == NO_MARK) {
            if (focused_ && r.handle.id() == *focused_) return TabStep::None;  // round to where it began
            land_tab_step(r.handle);
            return TabStep::Moved;
        }
        const TabMark& gap = tab_marks_[r.mark];
        const std::size_t row = rule.forward ? gap.first : gap.last;
        gap.list->request = detail::RowTab::Request{row, rule, origin, hops};
        // The stop the rows held when last built takes the focus now, so the frame that builds its row
        // shows it. The list still looks at the rows on the way and moves the focus on if one has
        // gained a stop, or if the row no longer holds this one.
        if (const auto stop = gap.list->known_stop(row, rule.forward)) {
            gap.list->request->origin = stop->id();
            land_tab_step(*stop);
        }
        refresh();
        return TabStep::Pending;
    }
    return TabStep::None;
}

void Window::mark_list_rows(const std::shared_ptr<detail::RowTab>& list, bool begin) {
    if (inert_depth_ > 0) return;
    tab_marks_.push_back({begin ? TabMark::Kind::ListBegin : TabMark::Kind::ListEnd, list});
    focusables_.push_back({FocusHandle(), current_dispatch_node(), NO_HITBOX, {}, current_scroller(),
                           static_cast<std::uint32_t>(tab_marks_.size() - 1)});
}

void Window::mark_unbuilt_rows(const std::shared_ptr<detail::RowTab>& list, std::size_t first, std::size_t last) {
    if (inert_depth_ > 0 || first > last) return;
    tab_marks_.push_back({TabMark::Kind::Unbuilt, list, first, last});
    focusables_.push_back({FocusHandle(), current_dispatch_node(), NO_HITBOX, {}, current_scroller(),
                           static_cast<std::uint32_t>(tab_marks_.size() - 1)});
}

std::optional<FocusHandle> Window::tab_stop_among(std::size_t from, std::size_t to, bool last, Bounds* bounds) const {
    to = std::min(to, focusables_.size());
    for (std::size_t k = from; k < to; ++k) {
        const FocusRecord& r = focusables_[last ? to - 1 - (k - from) : k];
        if (r.mark != NO_MARK || !r.handle.is_tab_stop()) continue;
        if (bounds) *bounds = r.bounds;
        return r.handle;
    }
    return std::nullopt;
}

bool Window::focus_among(std::size_t from, std::size_t to) const {
    if (!focused_) return false;
    to = std::min(to, focusables_.size());
    for (std::size_t k = from; k < to; ++k)
        if (focusables_[k].mark == NO_MARK && focusables_[k].handle.id() == *focused_) return true;
    return false;
}

void Window::continue_tab_past(const std::shared_ptr<detail::RowTab>& list) { tab_past_ = list; }

void Window::land_tab_step(const FocusHandle& stop) {
    const auto before = focused_;
    focus(stop);
    if (drawing_ && focused_ != before) tab_landed_while_drawing_ = true;
}

std::optional<Bounds> Window::focused_bounds() const {
    if (!focused_) return std::nullopt;
    for (const FocusRecord& r : focusables_)
        if (r.mark == NO_MARK && r.handle.id() == *focused_) return r.bounds;
    return std::nullopt;
}

void Window::finish_tab_past() {
    const std::shared_ptr<detail::RowTab> list = std::exchange(tab_past_, nullptr);
    if (!list) return;
    const auto request = std::exchange(list->request, std::nullopt);
    // Lists passed one after another without a stop: a window whose lists hold none ends the search.
    constexpr std::uint8_t MAX_HOPS = 16;
    if (!request || focused_.value_or(0) != request->origin || request->hops >= MAX_HOPS) return;
    std::optional<std::uint32_t> begin, end;
    for (std::uint32_t i = 0; i < focusables_.size(); ++i) {
        const std::uint32_t m = focusables_[i].mark;
        if (m == NO_MARK || tab_marks_[m].list != list) continue;
        if (tab_marks_[m].kind == TabMark::Kind::ListBegin && !begin) begin = i;
        if (tab_marks_[m].kind == TabMark::Kind::ListEnd) end = i;
    }
    if (!begin || !end) return;
    tab_order_built_ = false;  // the records are complete now
    const std::vector<std::uint32_t>& order = tab_order();
    const auto key = [&](std::uint32_t j) { return std::pair(focusables_[j].handle.get_tab_index(), tab_rank_[j]); };
    const auto at = std::ranges::lower_bound(order, key(request->rule.forward ? *end : *begin), {}, key);
    const auto pos = at - order.begin();
    step_from(request->rule.forward ? pos : pos - 1, request->rule, request->origin,
              static_cast<std::uint8_t>(request->hops + 1));
}

void Window::push_scroller(const ScrollHandle& handle) {
    detail::ScrollState& state = *handle.state_;
    scrollers_.push_back({current_scroller(), &state, nullptr, state.offset, handle.state_});
    enter_scroller();
}

void Window::push_scroller(const ListState& list) {
    scrollers_.push_back({current_scroller(), nullptr, list.state_.get(), {}, list.state_});
    enter_scroller();
}

void Window::report_mark(FocusMark& mark, const FocusHandle& focus, Bounds bounds, std::uint64_t position) {
    if (inert_depth_ != 0 || !focused_ || focus.id() != *focused_) return;
    mark.now = FocusMark::Report{*focused_, bounds, current_scroller()};
    if (mark.focus == *focused_ && mark.position == position) return;
    mark.focus = *focused_;
    mark.position = position;
    mark.moved = true;
}

void Window::report_caret(const FocusHandle& focus, Bounds caret, std::uint64_t position) {
    report_mark(caret_, focus, caret, position);
}

void Window::report_cursor(const FocusHandle& focus, Bounds row, std::uint64_t position) {
    report_mark(cursor_, focus, row, position);
}

bool Window::reveal_focused(bool last_frame, bool* to_caret) {
    const bool on_focus = reveal_focus_;
    const bool caret_moved = !last_frame && caret_.moved;
    const bool cursor_moved = !last_frame && cursor_.moved;
    // After prepaint the requests are spent whatever happens; before, the frame still checks.
    if (!last_frame) reveal_focus_ = caret_.moved = cursor_.moved = false;
    if ((!on_focus && !caret_moved && !cursor_moved) || !focused_) return false;
    const auto record = std::ranges::find_if(focusables_, [&](const FocusRecord& r) {
        return r.mark == NO_MARK && r.handle.id() == *focused_;
    });
    const FocusRecord* element = record != focusables_.end() ? &*record : nullptr;
    const auto reported = [&](const FocusMark& m) {
        return m.now && m.now->focus == *focused_ ? &*m.now : nullptr;
    };
    const FocusMark::Report* caret = reported(caret_);
    const FocusMark::Report* cursor = reported(cursor_);
    // A focus that arrived shows its element; a caret or cursor row that moved is shown by itself.
    if (on_focus && !element) return false;
    bool moved = false;
    if (on_focus) {
        const std::uint32_t innermost = caret ? caret->scroller : element->scroller;
        const Bounds whole = element->bounds.inset(-FOCUS_REVEAL_MARGIN);
        if (last_frame) {
            // Between frames a container's owner may have let its state go: then the frame reveals it.
            for (std::uint32_t s = innermost; s != NO_SCROLLER; s = scrollers_[s].parent)
                if (scrollers_[s].alive.expired()) return false;
            // Where the element does not fit, its caret is what shows, and this frame learns where it is.
            if (!caret && element->handle.has_caret()) {
                for (std::uint32_t s = innermost; s != NO_SCROLLER; s = scrollers_[s].parent) {
                    const auto [wide, tall] = too_long(scrollers_[s], whole);
                    if (wide || tall) return false;
                }
            }
        }
        moved =
            scroll_into_view(innermost, whole,
                             caret ? std::optional(caret->bounds.inset(-FOCUS_REVEAL_MARGIN)) : std::nullopt);
    } else if (caret_moved && caret) {
        moved = scroll_into_view(caret->scroller, caret->bounds.inset(-FOCUS_REVEAL_MARGIN), std::nullopt);
    }
    // A cursor row lies in scroll containers of its own (a popup list's beside its text field): it is
    // shown after the element that arrived, wherever that left it, and by itself when it moved.
    const bool to_cursor = !last_frame && cursor && (on_focus || cursor_moved);
    if (to_cursor)
        moved =
            scroll_into_view(cursor->scroller, cursor->bounds.inset(-FOCUS_REVEAL_MARGIN), std::nullopt) ||
            moved;
    if (to_caret) *to_caret = (caret && (on_focus || caret_moved)) || to_cursor;
    return moved;
}

std::pair<bool, bool> Window::too_long(const Scroller& s, const Bounds& b) {
    const Size view = s.scroll ? s.scroll->viewport.size : s.list->viewport.size;
    const bool x = s.scroll && s.scroll->scrolls_x, y = !s.scroll || s.scroll->scrolls_y;
    return {x && b.size.width > view.width, y && b.size.height > view.height};
}

bool Window::scroll_into_view(std::uint32_t innermost, Bounds target, std::optional<Bounds> part) {
    bool moved = false;
    for (std::uint32_t s = innermost; s != NO_SCROLLER; s = scrollers_[s].parent) {
        const Scroller& scroller = scrollers_[s];
        // The target along each axis where it fits whole, its part where it does not.
        Bounds shown = target;
        if (part) {
            const auto [wide, tall] = too_long(scroller, target);
            shown = Bounds::from_corners(
                {wide ? part->left() : target.left(), tall ? part->top() : target.top()},
                {wide ? part->right() : target.right(), tall ? part->bottom() : target.bottom()});
        }
        Point shift;
        if (scroller.scroll) {
            // From the offset the bounds were taken at: a scroll_to_item after prepaint may have moved it.
            detail::ScrollState& state = *scroller.scroll;
            state.reveal(shown.offset(Point{} - state.viewport.origin - scroller.offset));
            shift = state.offset - scroller.offset;
        } else {
            detail::ListStateData& state = *scroller.list;
            const Bounds& view = state.viewport;
            if (shown.top() < view.top()) {
                shift.y = view.top() - shown.top();
            } else if (shown.bottom() > view.bottom()) {
                shift.y = std::max(view.bottom() - shown.bottom(), view.top() - shown.top());
            }
            const ListOffset before = state.top;
            state.top.offset_in_item -= shift.y;
            state.normalize();
            if (state.top == before) shift.y = 0;  // at the list's start already
        }
        target = target.offset(shift);
        if (part) part = part->offset(shift);
        moved = moved || shift != Point{};
    }
    return moved;
}

Subscription Window::on_focus_out(const FocusHandle& handle, Callback<void(Window&, App&)> fn) {
    auto listener = std::make_shared<detail::Listener>();
    focus_out_.push_back({handle.id(), listener, std::move(fn)});
    return Subscription(std::move(listener));
}

Subscription Window::on_activation_change(Callback<void(bool, Window&, App&)> fn) {
    auto listener = std::make_shared<detail::Listener>();
    activation_.emplace_back(listener, std::move(fn));
    return Subscription(std::move(listener));
}

std::vector<SharedString> Window::context_stack() const {
    std::vector<SharedString> out;
    const std::vector<DispatchNode>& nodes = focus_tree();
    for (const std::uint32_t n : focus_path())
        if (!nodes[n].context.empty()) out.push_back(nodes[n].context);
    return out;
}

}  // namespace ui
