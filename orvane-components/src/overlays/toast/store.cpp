// The toast queue: ids, the claim rule that runs each close callback once, and the exit bookkeeping
// that keeps a closed card mounted while it fades.
#include <algorithm>
#include <limits>

#include "internal.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/theme/provider.hpp"

namespace orvane {

namespace {

// Counters stop at the largest value instead of wrapping back onto ids still in use.
std::uint64_t saturating_next(std::uint64_t n) {
    return n == std::numeric_limits<std::uint64_t>::max() ? n : n + 1;
}

// Folds only A to Z, independent of the locale. Other bytes must match exactly, and strings of
// different length are unequal.
bool ascii_equal_ignoring_case(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// An empty key turns the hotkey off. All four modifiers must agree, so a hotkey with only alt does
// not match while shift is held too.
bool ToastHotkey::matches(const ui::Keystroke& keystroke) const {
    if (key.empty()) return false;
    const ui::Modifiers& m = keystroke.modifiers;
    return m.alt == alt && m.shift == shift && m.control == control && m.platform == platform &&
           ascii_equal_ignoring_case(keystroke.key, key);
}

// New toasts go in at the front, so these are the latest ones. A maximum of 0 counts as 1; with 5
// queued and a maximum of 3 this gives the first 3 and hidden_toasts the other 2. Both spans point
// into toasts_ and must not be kept across a change to it.
std::span<const ToastData> ToastStore::visible_toasts(std::size_t max_visible) const noexcept {
    return std::span(toasts_).first(std::min(toasts_.size(), std::max<std::size_t>(max_visible, 1)));
}

std::span<const ToastData> ToastStore::hidden_toasts(std::size_t max_visible) const noexcept {
    return std::span(toasts_).subspan(visible_toasts(max_visible).size());
}

// Id 0 asks for a fresh id. A caller's id at or above the counter moves the counter past it: with
// next_id_ at 5, id 9 makes it 10, while id 3 leaves it at 5.
std::uint64_t ToastStore::insert(ToastData data) {
    if (data.id == 0) {
        data.id = next_id_;
        next_id_ = saturating_next(next_id_);
    } else if (data.id >= next_id_) {
        next_id_ = saturating_next(data.id);
    }
    // A reused id is a new toast; with the old claim left in place its close callback would never
    // run.
    reported_.erase(data.id);
    const std::uint64_t id = data.id;
    toasts_.insert(toasts_.begin(), std::move(data));
    return id;
}

// Overwriting the generation retires an older clock of the same id: its next tick no longer
// matches and returns Closed.
std::uint64_t ToastStore::arm_clock(std::uint64_t id) {
    const std::uint64_t generation = next_timer_generation_;
    next_timer_generation_ = saturating_next(next_timer_generation_);
    timer_generations_[id] = generation;
    return generation;
}

ToastTimerTick ToastStore::tick(std::uint64_t id, std::uint64_t generation, std::chrono::milliseconds& remaining) {
    if (!find(id)) {
        timer_generations_.erase(id);
        return ToastTimerTick::Closed;
    }
    const auto armed = timer_generations_.find(id);
    if (armed == timer_generations_.end() || armed->second != generation) return ToastTimerTick::Closed;
    // A paused tick leaves `remaining` as it is. Otherwise one tick is taken off, stopping at
    // zero: if a tick were 100 ms, 250 would go to 150, 50 and 0, expiring on the third.
    if (timers_paused()) return ToastTimerTick::Continue;
    remaining = remaining > TOAST_TICK ? remaining - TOAST_TICK : std::chrono::milliseconds::zero();
    return remaining == std::chrono::milliseconds::zero() ? ToastTimerTick::Expired : ToastTimerTick::Continue;
}

ToastData* ToastStore::find(std::uint64_t id) {
    const auto it = std::ranges::find(toasts_, id, &ToastData::id);
    return it == toasts_.end() ? nullptr : &*it;
}

void ToastStore::write_viewport(bool interaction_paused, std::chrono::milliseconds exit_duration, ToastHotkey hotkey,
                                bool expanded) {
    interaction_paused_ = interaction_paused;
    exit_duration_ = exit_duration;
    hotkey_ = std::move(hotkey);
    viewport_expanded_ = expanded;
}

ToastStore::Closing ToastStore::close_in_update(std::uint64_t id, bool reduced_motion) {
    Closing out;
    const ToastData* queued = find(id);
    // The insert runs first and claims the id even when nothing is queued; a second close finds
    // the claim and gets no handler.
    if (reported_.insert(id).second && queued) out.handler = queued->on_close;
    // The front position and the copy must be taken before the erase, which moves other toasts up
    // and leaves `queued` dangling.
    const bool frontmost = !toasts_.empty() && toasts_.front().id == id;
    std::optional<ToastData> closed;
    if (queued) closed = *queued;
    std::erase_if(toasts_, [id](const ToastData& t) { return t.id == id; });
    timer_generations_.erase(id);

    if (reduced_motion || exit_duration_ == std::chrono::milliseconds::zero() || !closed) return out;
    // A reused id may still have its former card exiting; the new one replaces it, so the id is
    // not mounted twice.
    std::erase_if(exiting_, [id](const ToastData& t) { return t.id == id; });
    exiting_.push_back(std::move(*closed));
    if (frontmost) {
        exit_frontmost_.insert(id);
    } else {
        exit_frontmost_.erase(id);
    }
    out.exit_generation = next_exit_generation_;
    next_exit_generation_ = saturating_next(next_exit_generation_);
    exit_generations_[id] = *out.exit_generation;
    return out;
}

bool ToastStore::finish_exit(std::uint64_t id, std::uint64_t generation) {
    const auto it = exit_generations_.find(id);
    // After clear_in_update the id has no generation left, so a timer still pending ends here and
    // changes nothing.
    if (it == exit_generations_.end() || it->second != generation) return false;
    std::erase_if(exiting_, [id](const ToastData& t) { return t.id == id; });
    exit_generations_.erase(it);
    exit_frontmost_.erase(id);
    return true;
}

void ToastStore::clear_in_update() {
    // Claims the ids without running on_close, so a later close of one of them gets no handler
    // either.
    for (const ToastData& t : toasts_) reported_.insert(t.id);
    toasts_.clear();
    timer_generations_.clear();
    exiting_.clear();
    exit_generations_.clear();
    exit_frontmost_.clear();
}

ui::Subscription ToastStore::subscribe(const ui::Handle<ToastStore>& store, ui::App& app,
                                       ui::Callback<void(ui::App&)> fn) {
    return app.observe(store, [fn = std::move(fn)](const ui::Handle<ToastStore>&, ui::App& a) { fn(a); });
}

std::uint64_t ToastStore::add(const ui::Handle<ToastStore>& store, ToastData data, ui::App& app) {
    return store.update(app, [&](ToastStore& s, ui::Context<ToastStore>& cx) {
        const std::uint64_t id = s.insert(std::move(data));
        cx.notify();
        return id;
    });
}

void ToastStore::close(const ui::Handle<ToastStore>& store, std::uint64_t id, ui::App& app) {
    const bool reduced = ActiveTheme::reduce_motion(app);
    std::chrono::milliseconds exit_duration{};
    const Closing closing = store.update(app, [&](ToastStore& s, ui::Context<ToastStore>& cx) {
        // Read in the same update as the decision to show an exit, so the timer uses the duration
        // that decision saw, even if the handler leads to a new one.
        exit_duration = s.exit_duration_;
        Closing c = s.close_in_update(id, reduced);
        cx.notify();
        return c;
    });
    // After the update, so the callback may push, update or close toasts itself.
    if (closing.handler) closing.handler(app);
    if (closing.exit_generation)
        toast::start_exit_timer(store.downgrade(), id, *closing.exit_generation, exit_duration, app);
}

void ToastStore::clear(const ui::Handle<ToastStore>& store, ui::App& app) {
    store.update(app, [](ToastStore& s, ui::Context<ToastStore>& cx) {
        s.clear_in_update();
        cx.notify();
    });
}

// The first call creates the store and keeps its handle in a global; later calls return that
// handle, so the app shares one queue.
ui::Handle<ToastStore> toast_store(ui::App& app) {
    if (app.has_global<ToastHub>()) return app.global<ToastHub>().store;
    ui::Handle<ToastStore> store = app.make<ToastStore>();
    app.set_global(ToastHub{store});
    return store;
}

}  // namespace orvane
