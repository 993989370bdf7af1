/*
 * Collects changes to entities and globals, events, releases and deferred calls as effects in one
 * queue, and works them off when no update is open and no window is drawing. Effects mark windows
 * for a new frame and call listeners, which may queue more. The platform loop runs ready tasks,
 * then effects, then drawing, so a frame shows what came before it; run_until_parked repeats the
 * same order until nothing is left to do.
 */
#include "ui/app.hpp"

#include <algorithm>
#include <atomic>

#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace ui {

// One queued piece of work; kind decides which of the other fields are used.
struct App::Effect {
    enum class Kind : std::uint8_t { Notify, Emit, Release, GlobalChanged, Deferred };
    Kind kind;
    EntityId entity = 0;
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<const void> event;
    // Keeps a released entity alive until its release listeners have run.
    std::unique_ptr<detail::EntityBase> released;
    void* value = nullptr;
    std::function<void(App&)> fn;
    std::uint64_t window = 0;  // of a deferred callback; 0: app-wide
    std::uint64_t drawn_by = 0;  // of a change: the window that already drew it
};

// The platform must not be null, as the executor is built from a reference to it. Window handles
// share anchor_, through which they learn that the app is gone.
App::App(std::unique_ptr<Platform> platform)
    : platform_(std::move(platform)),
      anchor_(std::make_shared<detail::AppAnchor>(detail::AppAnchor{this})),
      executor_(*platform_),
      assets_(std::make_shared<ChainedAssetSource>()),
      presenter_(present_frame) {}

// Counts from 1, which leaves 0 free to mean "no stamp". Relaxed order is enough, since only
// uniqueness matters.
std::uint64_t App::next_globals_stamp() noexcept {
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

App::~App() {
    // No effects run from here on: release observers and deferred work die with the app.
    shutting_down_ = true;
    // Windows first (their slots and views hold entities), then tasks, then everything else. Weak
    // handles fail from here on.
    windows_.clear();
    anchor_->app = nullptr;
    effects_.clear();
    globals_stamp_ = 0;  // nothing read from here on is kept
    globals_.clear();
}

// Notes that the window being drawn read this entity; flush_effects later asks depends_on to
// choose the windows to refresh.
void App::record_read(EntityId entity) const {
    if (drawing_) drawing_->record_dependency(entity);
}

// Flushes at once only outside updates and drawing. Otherwise the effect waits for the outermost
// end_update or the next turn of the loop.
void App::notify(EntityId entity) {
    effects_.push_back({.kind = Effect::Kind::Notify, .entity = entity});
    if (update_depth_ == 0 && !drawing_) flush_effects();
}

void App::queue_emit(EntityId entity, std::type_index type, std::shared_ptr<const void> event) {
    effects_.push_back({.kind = Effect::Kind::Emit, .entity = entity, .type = type, .event = std::move(event)});
    if (update_depth_ == 0 && !drawing_) flush_effects();
}

void App::entity_released(std::unique_ptr<detail::EntityBase> entity, void* value) {
    // Braced initialisers run left to right, so the id is read before the pointer is moved away.
    effects_.push_back({.kind = Effect::Kind::Release, .entity = entity->id, .released = std::move(entity), .value = value});
    if (update_depth_ == 0 && !drawing_) flush_effects();
}

void App::global_changed(std::type_index type) {
    effects_.push_back({.kind = Effect::Kind::GlobalChanged, .type = type});
    if (update_depth_ == 0 && !drawing_) flush_effects();
}

void App::missing_global(std::string_view type) const {
    fatal(std::string("no state of type ") + std::string(type) + " exists");
}

// Only the outermost update flushes: going from depth 2 to 1 does nothing, from 1 to 0 works off
// the queue.
void App::end_update() {
    if (--update_depth_ == 0 && !drawing_) flush_effects();
}

void App::defer(std::function<void(App&)> fn) {
    effects_.push_back({.kind = Effect::Kind::Deferred, .fn = std::move(fn)});
    if (update_depth_ == 0 && !drawing_) flush_effects();
}

// The callback is dropped if its window is gone or closing when its turn comes.
void App::defer_for_window(std::uint64_t window, std::function<void(App&)> fn) {
    effects_.push_back({.kind = Effect::Kind::Deferred, .fn = std::move(fn), .window = window});
    if (update_depth_ == 0 && !drawing_) flush_effects();
}

// Marks queued changes the window's frame already shows, so the flush does not refresh it again
// for them. Other windows are still refreshed and listeners still called. A change already marked
// keeps its first window.
void App::notifications_drawn_by(std::uint64_t window) {
    for (Effect& e : effects_)
        if ((e.kind == Effect::Kind::Notify || e.kind == Effect::Kind::GlobalChanged) && e.drawn_by == 0)
            e.drawn_by = window;
}

// Also drops inactive listeners under the same key, which dispatch merely skips.
Subscription App::add_listener(ListenerKey key, std::function<void(App&, const void*)> fn) {
    auto listener = std::make_shared<detail::Listener>();
    listener->fn = std::move(fn);
    auto& list = listeners_[key];
    std::erase_if(list, [](const auto& l) { return !l->active; });
    list.push_back(listener);
    return Subscription(std::move(listener));
}

// The key's first number separates the lists: 0 for changes of an entity, 1 for its events, 2 for
// its release, 3 for globals.
void App::dispatch(const ListenerKey& key, const void* payload) {
    const auto it = listeners_.find(key);
    if (it == listeners_.end()) return;
    // A copy: listeners may subscribe or unsubscribe while we call them.
    const auto snapshot = it->second;
    // Checked just before each call, so a listener switched off by an earlier one is not called.
    // One added meanwhile waits for the next dispatch.
    for (const auto& listener : snapshot)
        if (listener->active) listener->fn(*this, payload);
}

void App::flush_effects() {
    if (flushing_ || shutting_down_) return;
    flushing_ = true;
    ++update_depth_;  // listeners' own updates queue effects instead of flushing recursively
    // The size is read anew each round: effects queued by listeners are handled in this same pass.
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        // Moved out first, because listeners may grow the queue while e is in use.
        Effect e = std::move(effects_[i]);
        switch (e.kind) {
            case Effect::Kind::Notify:
                for (auto& w : windows_)
                    if (w->id() != e.drawn_by && w->depends_on(e.entity)) w->refresh();
                dispatch({0, e.entity, std::type_index(typeid(void))}, nullptr);
                break;
            case Effect::Kind::Emit:
                dispatch({1, e.entity, e.type}, e.event.get());
                break;
            case Effect::Kind::Release: {
                const ListenerKey key{2, e.entity, std::type_index(typeid(void))};
                // Listeners get the value while the entity still exists; only then is it
                // destroyed, which may queue further releases.
                dispatch(key, e.value);
                listeners_.erase(key);
                listeners_.erase({0, e.entity, std::type_index(typeid(void))});
                e.released.reset();
                break;
            }
            case Effect::Kind::GlobalChanged:
                // Reads of globals are not checked per window here, so all but the one that drew
                // the change are refreshed.
                for (auto& w : windows_)
                    if (w->id() != e.drawn_by) w->refresh();
                dispatch({3, 0, e.type}, nullptr);
                break;
            case Effect::Kind::Deferred:
                if (e.window == 0 || window(e.window)) e.fn(*this);
                break;
        }
    }
    effects_.clear();
    --update_depth_;
    flushing_ = false;
}

// The listener serves only as the active flag; the callback is stored beside it.
Subscription App::intercept_keystrokes(Listener<KeyDownEvent> fn) {
    auto listener = std::make_shared<detail::Listener>();
    std::erase_if(interceptors_, [](const auto& i) { return !i.first->active; });
    interceptors_.emplace_back(listener, std::move(fn));
    return Subscription(std::move(listener));
}

// Returns copies, so the caller can run them while subscriptions change.
std::vector<Listener<KeyDownEvent>> App::keystroke_interceptors() {
    std::vector<Listener<KeyDownEvent>> out;
    for (const auto& [listener, fn] : interceptors_)
        if (listener->active) out.push_back(fn);
    return out;
}

Subscription App::observe_mouse_downs(Listener<MouseDownEvent> fn) {
    auto listener = std::make_shared<detail::Listener>();
    std::erase_if(press_observers_, [](const auto& o) { return !o.first->active; });
    press_observers_.emplace_back(listener, std::move(fn));
    return Subscription(std::move(listener));
}

std::vector<Listener<MouseDownEvent>> App::mouse_down_observers() {
    std::vector<Listener<MouseDownEvent>> out;
    for (const auto& [listener, fn] : press_observers_)
        if (listener->active) out.push_back(fn);
    return out;
}

void App::set_reduced_motion(bool reduced) {
    if (reduced == reduced_motion_) return;
    reduced_motion_ = reduced;
    refresh_windows();
}

void App::refresh_windows() {
    for (auto& w : windows_) w->refresh();
}

// A URL that is_openable_url rejects is ignored silently.
void App::open_url(std::string_view url) {
    if (is_openable_url(url)) platform_->open_url(url);
}

std::expected<WindowHandle, std::string> App::open_window_impl(const WindowOptions& options,
                                                               std::function<AnyElement(Window&, App&)> render,
                                                               EntityId root) {
    const std::uint64_t id = next_window_++;
    // Built before the platform window, which needs a reference to it. It joins windows_ only
    // after attach; on failure it is destroyed and its id stays used.
    auto window = std::make_unique<Window>(*this, id, std::move(render), root);
    window->set_chrome(options);
    auto opened = platform_->open_window(options, *window);
    if (!opened) return std::unexpected(std::move(opened.error()));
    window->attach(std::move(*opened));
    windows_.push_back(std::move(window));
    return WindowHandle(anchor_, id);
}

// A closing window counts as gone, even while it is still in the list.
Window* App::window(std::uint64_t id) noexcept {
    for (auto& w : windows_)
        if (w->id() == id && !w->is_closing()) return w.get();
    return nullptr;
}

std::vector<WindowHandle> App::windows() const {
    std::vector<WindowHandle> out;
    for (const auto& w : windows_)
        if (!w->is_closing()) out.emplace_back(anchor_, w->id());
    return out;
}

void App::close_window(std::uint64_t id) {
    const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->id() == id; });
    if (it == windows_.end()) return;
    if (drawing_ == it->get() || flushing_ || update_depth_ > 0 || (*it)->is_drawing()) {
        // Closing from inside its own frame or an update: finish after it.
        (*it)->mark_closing();
        // Tries again from the executor; until then the closing mark hides the window from lookups
        // and drawing.
        executor_.post([this, id] { close_window(id); });
        return;
    }
    // Taken out of the list before it is destroyed, so code run by its destructor no longer finds
    // it there.
    auto closing = std::move(*it);
    windows_.erase(it);
    closing.reset();
}

void App::draw_dirty_windows() {
    // By index, since drawing may open windows and so grow the list.
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        Window* w = windows_[i].get();
        if (!w->is_closing() && w->needs_frame()) w->draw_due();
    }
}

void App::run() {
    struct Loop final : PlatformLoop {
        App* app;
        // Returns the milliseconds until the next timer, or nothing without one. A timer due at
        // 120 gives 20 at time 100, and 0 at time 130.
        std::optional<double> run_due_work() override {
            app->executor_.run_ready();
            app->flush_effects();
            app->draw_dirty_windows();
            const auto due = app->executor_.next_timer_due();
            if (!due) return std::nullopt;
            return std::max(0.0, *due - app->now_ms());
        }
    } loop;
    loop.app = this;
    platform_->run(loop);
}

// Returns once a round finds no work and no background task is pending; while one is, it blocks
// for it. The round limit turns endless work into a fatal error.
void App::run_until_parked() {
    for (int round = 0; round < 10000; ++round) {
        bool ran = executor_.run_ready();
        if (!effects_.empty()) {
            flush_effects();
            ran = true;
        }
        bool drew = false;
        for (auto& w : windows_)
            if (!w->is_closing() && w->needs_frame()) drew = true;
        if (drew) {
            draw_dirty_windows();
            ran = true;
        }
        if (ran) continue;
        if (!executor_.has_pending_background()) return;
        executor_.wait_for_background();
    }
    fatal("the app did not settle: something requests work forever");
}

// Stops at each timer on the way, so its callback sees its own due time: advancing from 0 by 100
// with timers at 30 and 70 sets the clock to 30, 70, then 100. A negative step counts as 0.
void App::advance_clock(double ms) {
    auto* clock = dynamic_cast<ManualClock*>(&platform_->clock());
    if (!clock) fatal("advance_clock needs a manual clock");
    const double target = clock->now_ms() + (ms > 0 ? ms : 0);
    // Pending work may set timers, so it must run before the first one is looked up.
    run_until_parked();
    while (true) {
        const auto due = executor_.next_timer_due();
        if (!due || *due > target) break;
        clock->set_now_ms(*due);
        run_until_parked();
    }
    clock->set_now_ms(target);
    for (auto& w : windows_) w->begin_animation_tick();
    run_until_parked();
}

}  // namespace ui
