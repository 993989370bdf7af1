#pragma once
// The application: entities, globals, windows, executors and the platform, all on one main thread.
//
// Entities are state objects addressed by typed handles. Handle<T> is strong (copyable, compared by
// identity); WeakHandle<T> may fail to upgrade. Reading goes through read(app), writing through
// update(app, fn); cx.notify() in an update marks the entity changed, which runs its observers and
// redraws every window that read it in its last frame. Effects (notifications, emitted events,
// release observers, deferred callbacks) run after the outermost update, never inside one.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/assets.hpp"
#include "ui/callback.hpp"
#include "ui/events.hpp"
#include "ui/fatal.hpp"
#include "ui/platform.hpp"
#include "ui/task.hpp"

namespace ui {

class App;
class Window;
class AnyElement;

using EntityId = std::uint64_t;

// A handle whose target is gone (a dropped entity, a closed window, a finished app).
struct Gone {
    friend constexpr bool operator==(Gone, Gone) noexcept { return true; }
};

namespace detail {

struct AppAnchor {
    App* app = nullptr;
};

struct EntityBase {
    EntityId id = 0;
    std::weak_ptr<AppAnchor> app;
    bool updating = false;
    virtual ~EntityBase() = default;
};

template <class T>
struct Entity final : EntityBase {
    template <class... A>
    explicit Entity(A&&... args) : value(std::forward<A>(args)...) {}
    T value;
};

// Registered listeners of one key; a removed listener is deactivated so a dispatch in progress skips it.
struct Listener {
    std::function<void(App&, const void*)> fn;
    bool active = true;
};

}  // namespace detail

template <class T>
class WeakHandle;
template <class T>
class Context;

// RAII registration of an observer, subscriber or release observer; dropping it unregisters.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Listener> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            cancel();
            listener_ = std::move(o.listener_);
        }
        return *this;
    }
    ~Subscription() { cancel(); }
    // Keeps the registration for the app's lifetime.
    void detach() && { listener_.reset(); }
    void cancel() noexcept {
        if (listener_) listener_->active = false;
        listener_.reset();
    }

private:
    std::shared_ptr<detail::Listener> listener_;
};

template <class T>
class Handle {
public:
    Handle() = default;

    [[nodiscard]] EntityId entity_id() const noexcept { return entity_ ? entity_->id : 0; }
    [[nodiscard]] explicit operator bool() const noexcept { return entity_ != nullptr; }

    // Reading while drawing records that the window depends on this entity.
    const T& read(const App& app) const;
    // Runs fn(T&, Context<T>&) or fn(T&) and returns its result.
    template <class F>
    decltype(auto) update(App& app, F&& fn) const;

    [[nodiscard]] WeakHandle<T> downgrade() const;

    friend bool operator==(const Handle& a, const Handle& b) noexcept { return a.entity_ == b.entity_; }

private:
    friend class App;
    friend class Window;
    friend class WeakHandle<T>;
    explicit Handle(std::shared_ptr<detail::Entity<T>> e) : entity_(std::move(e)) {}
    std::shared_ptr<detail::Entity<T>> entity_;
};

template <class T>
class WeakHandle {
public:
    WeakHandle() = default;
    [[nodiscard]] EntityId entity_id() const noexcept { return id_; }
    [[nodiscard]] std::optional<Handle<T>> upgrade() const {
        if (auto e = entity_.lock()) return Handle<T>(std::move(e));
        return std::nullopt;
    }
    // Updates the entity if it still exists; a dead handle returns Gone, which callers may ignore.
    template <class F>
    auto update(App& app, F&& fn) const;

    friend bool operator==(const WeakHandle& a, const WeakHandle& b) noexcept { return a.id_ == b.id_; }

private:
    friend class Handle<T>;
    std::weak_ptr<detail::Entity<T>> entity_;
    EntityId id_ = 0;
};

class WindowHandle;

// A weak handle to the app for tasks and callbacks that may outlive it.
class WeakApp {
public:
    WeakApp() = default;
    explicit WeakApp(std::weak_ptr<detail::AppAnchor> anchor) : anchor_(std::move(anchor)) {}
    // Runs fn(App&) inside an update; Gone when the app has shut down.
    template <class F>
    auto update(F&& fn) const -> std::expected<std::invoke_result_t<F&, App&>, Gone>;
    [[nodiscard]] bool alive() const noexcept { return !anchor_.expired(); }

private:
    std::weak_ptr<detail::AppAnchor> anchor_;
};

// What a spawned task receives: timers, background jobs and updates of the app.
class AsyncApp {
public:
    AsyncApp(App& app, WeakApp weak) : app_(&app), weak_(std::move(weak)) {}

    // co_await cx.timer(500ms): resumes on the main thread once that much clock time has passed.
    [[nodiscard]] TimerAwaiter timer(std::chrono::duration<double, std::milli> delay) const;
    // co_await cx.background(fn): runs fn on a worker, resumes on the main thread with its result.
    template <class F>
    [[nodiscard]] BackgroundAwaiter<std::invoke_result_t<F&>> background(F fn) const;

    template <class F>
    auto update(F&& fn) const {
        return weak_.update(std::forward<F>(fn));
    }
    template <class F>
    auto update_window(const WindowHandle& window, F&& fn) const;
    [[nodiscard]] const WeakApp& weak() const noexcept { return weak_; }
    [[nodiscard]] double now_ms() const;

private:
    App* app_;  // valid while the task runs: tasks are destroyed before the app
    WeakApp weak_;
};

// A weak handle to a window: an update of a closed window returns Gone.
class WindowHandle {
public:
    WindowHandle() = default;
    WindowHandle(std::weak_ptr<detail::AppAnchor> app, std::uint64_t id) : app_(std::move(app)), id_(id) {}
    [[nodiscard]] std::uint64_t window_id() const noexcept { return id_; }
    // Runs fn(Window&, App&); Gone when the app or the window is gone.
    template <class F>
    auto update(F&& fn) const -> std::expected<std::invoke_result_t<F&, Window&, App&>, Gone>;
    friend bool operator==(const WindowHandle& a, const WindowHandle& b) noexcept { return a.id_ == b.id_; }

private:
    std::weak_ptr<detail::AppAnchor> app_;
    std::uint64_t id_ = 0;
};

// Something that renders a window's content every frame: an entity with
// `AnyElement render(Window&, Context<V>&)`.
template <class V>
concept View = requires(V& v, Window& w, Context<V>& cx) {
    { v.render(w, cx) };
};

class App {
public:
    explicit App(std::unique_ptr<Platform> platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    [[nodiscard]] Platform& platform() noexcept { return *platform_; }
    [[nodiscard]] Executor& executor() noexcept { return executor_; }
    [[nodiscard]] WeakApp weak() const { return WeakApp(anchor_); }
    [[nodiscard]] std::weak_ptr<detail::AppAnchor> anchor() const { return anchor_; }
    [[nodiscard]] AsyncApp to_async() { return AsyncApp(*this, weak()); }
    [[nodiscard]] double now_ms() const { return platform_->clock().now_ms(); }
    // The wall clock and the local zone's offset (the manual clock's in tests).
    [[nodiscard]] WallTime wall_time() const { return platform_->clock().wall_time(); }

    // ---- entities
    // A new focus handle (a tab stop), for state that is created before any window renders it.
    [[nodiscard]] FocusHandle focus_handle();
    template <class T, class... A>
    Handle<T> make(A&&... args);
    template <class T, class F>
    Subscription observe(const Handle<T>& entity, F&& fn);  // fn(Handle<T>, App&) after notify
    template <class E, class T, class F>
    Subscription subscribe(const Handle<T>& entity, F&& fn);  // fn(Handle<T>, const E&, App&) per emit
    template <class T, class F>
    Subscription observe_release(const Handle<T>& entity, F&& fn);  // fn(T&, App&) when the last strong handle goes
    void notify(EntityId entity);
    // Runs fn(App&) as an update: effects run when the outermost update returns.
    template <class F>
    decltype(auto) update(F&& fn);

    // ---- globals
    template <class T>
    void set_global(T value);
    template <class T>
    [[nodiscard]] const T& global() const;
    template <class T>
    [[nodiscard]] T& global_mut();
    template <class T>
    [[nodiscard]] bool has_global() const;
    template <class T>
    T& default_global();
    template <class T, class F>
    decltype(auto) update_global(F&& fn);
    template <class T, class F>
    Subscription observe_global(F&& fn);  // fn(App&) when the global is set or mutated

    // ---- app-wide settings
    [[nodiscard]] bool reduced_motion() const noexcept { return reduced_motion_; }
    void set_reduced_motion(bool reduced);
    void refresh_windows();
    [[nodiscard]] const std::shared_ptr<AssetSource>& asset_source() const noexcept { return assets_; }
    void set_asset_source(std::shared_ptr<AssetSource> source) { assets_ = std::move(source); }
    std::optional<std::string> read_from_clipboard() { return platform_->read_clipboard(); }
    void write_to_clipboard(std::string_view text) { platform_->write_clipboard(text); }
    // Opens absolute http, https and mailto URLs; ignores everything else.
    void open_url(std::string_view url);
    // Whether chords follow the macOS conventions; false here, overridable for tests.
    [[nodiscard]] bool is_macos() const noexcept { return is_macos_; }
    void set_is_macos_for_tests(bool macos) noexcept { is_macos_ = macos; }

    // Runs fn before any window dispatches a key-down; it may stop propagation through the window.
    Subscription intercept_keystrokes(Listener<KeyDownEvent> fn);
    // The interceptors still registered, in registration order.
    [[nodiscard]] std::vector<Listener<KeyDownEvent>> keystroke_interceptors();
    // Runs fn at every mouse press in any window before the window dispatches it, whatever lies under
    // the pointer (an occluding layer, a pop-up window with no listeners). It sees the press and
    // cannot stop or prevent it.
    Subscription observe_mouse_downs(Listener<MouseDownEvent> fn);
    // The press observers still registered, in registration order.
    [[nodiscard]] std::vector<Listener<MouseDownEvent>> mouse_down_observers();

    // ---- executors
    // Starts fn(AsyncApp, args...) on the main thread after the current update. fn and args are kept
    // in the task's frame, so fn may be a capturing lambda that is not itself a coroutine lambda.
    template <class F, class... A>
    auto spawn(F fn, A... args) -> std::invoke_result_t<F&, AsyncApp, A&...>;
    // Runs fn(App&) after the current update or dispatch, before the next event.
    void defer(std::function<void(App&)> fn);

    // ---- windows
    template <class V>
    std::expected<WindowHandle, std::string> open_window(const WindowOptions& options, Handle<V> root);
    [[nodiscard]] Window* window(std::uint64_t id) noexcept;
    [[nodiscard]] std::vector<WindowHandle> windows() const;
    void close_window(std::uint64_t id);

    // What shows a window's newly drawn frame (the renderer presenting the scene with its atlases);
    // called after every frame a window draws.
    // Called after each frame is drawn into the scene; by default present_frame (ui/drawing.hpp).
    void set_frame_presenter(std::function<void(Window&, App&)> presenter) { presenter_ = std::move(presenter); }
    [[nodiscard]] const std::function<void(Window&, App&)>& frame_presenter() const noexcept { return presenter_; }

    // ---- running
    // Runs the event loop until quit(), or until the desktop's quit request (SIGINT and SIGTERM on the
    // SDL platform) has closed every window the way their users close them.
    void run();
    void quit() { platform_->quit(); }
    // Runs effects, posted work and due timers, and draws windows that need a frame, until nothing
    // is left; waits for background jobs. The test harness's "settle".
    void run_until_parked();
    // Moves a manual clock forward, firing timers at their due times and drawing requested frames.
    void advance_clock(double ms);
    // Runs pending effects now (done automatically after every outermost update).
    void flush_effects();

    // ---- framework internals used by handles, windows and elements
    void record_read(EntityId entity) const;
    [[nodiscard]] Window* drawing_window() const noexcept { return drawing_; }
    void set_drawing_window(Window* w) noexcept { drawing_ = w; }
    void begin_update() noexcept { ++update_depth_; }
    void end_update();
    void queue_emit(EntityId entity, std::type_index type, std::shared_ptr<const void> event);
    // `value` points into `entity`: what release observers receive.
    void entity_released(std::unique_ptr<detail::EntityBase> entity, void* value);
    // Defers fn on behalf of a window: dropped if the window closes first.
    void defer_for_window(std::uint64_t window, std::function<void(App&)> fn);
    // The window builds its frame again: the changes notified so far need no frame of it after this.
    void notifications_drawn_by(std::uint64_t window);

private:
    struct ListenerKey {
        std::uint8_t kind;  // 0 observe, 1 subscribe, 2 release, 3 global
        EntityId entity;
        std::type_index type;
        friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
    };
    struct ListenerKeyHash {
        std::size_t operator()(const ListenerKey& k) const noexcept {
            return (std::hash<EntityId>{}(k.entity) * 31 + k.kind) ^ k.type.hash_code();
        }
    };
    struct GlobalBase {
        virtual ~GlobalBase() = default;
    };
    template <class T>
    struct GlobalBox final : GlobalBase {
        explicit GlobalBox(T v) : value(std::move(v)) {}
        T value;
    };
    struct Effect;

    Subscription add_listener(ListenerKey key, std::function<void(App&, const void*)> fn);
    void dispatch(const ListenerKey& key, const void* payload);
    void global_changed(std::type_index type);
    [[noreturn]] void missing_global(std::string_view type) const;
    std::expected<WindowHandle, std::string> open_window_impl(const WindowOptions& options,
                                                              std::function<AnyElement(Window&, App&)> render,
                                                              EntityId root);
    void draw_dirty_windows();

    template <class T>
    friend class Handle;

    std::unique_ptr<Platform> platform_;
    std::shared_ptr<detail::AppAnchor> anchor_;
    Executor executor_;
    std::shared_ptr<AssetSource> assets_;
    EntityId next_entity_ = 1;
    std::unordered_map<ListenerKey, std::vector<std::shared_ptr<detail::Listener>>, ListenerKeyHash> listeners_;
    std::unordered_map<std::type_index, std::unique_ptr<GlobalBase>> globals_;
    // Taken anew whenever a global is added or replaced; no two apps or changes share one. 0 once the
    // app starts destroying its globals.
    static std::uint64_t next_globals_stamp() noexcept;
    std::uint64_t globals_stamp_ = next_globals_stamp();
    std::vector<Effect> effects_;
    std::vector<std::pair<std::shared_ptr<detail::Listener>, Listener<KeyDownEvent>>> interceptors_;
    std::vector<std::pair<std::shared_ptr<detail::Listener>, Listener<MouseDownEvent>>> press_observers_;
    std::vector<std::unique_ptr<Window>> windows_;
    std::function<void(Window&, App&)> presenter_;
    std::uint64_t next_window_ = 1;
    Window* drawing_ = nullptr;
    int update_depth_ = 0;
    bool flushing_ = false;
    bool shutting_down_ = false;
    bool reduced_motion_ = false;
    bool is_macos_ = false;
};

// The context of an entity's update: notify, emit, and the app itself.
template <class T>
class Context {
public:
    Context(App& app, Handle<T> handle) : app_(&app), handle_(std::move(handle)) {}
    [[nodiscard]] App& app() const noexcept { return *app_; }
    operator App&() const noexcept { return *app_; }  // NOLINT(google-explicit-constructor)
    [[nodiscard]] const Handle<T>& handle() const noexcept { return handle_; }
    [[nodiscard]] WeakHandle<T> weak_handle() const { return handle_.downgrade(); }
    void notify() { app_->notify(handle_.entity_id()); }
    template <class E>
    void emit(E event) {
        app_->queue_emit(handle_.entity_id(), std::type_index(typeid(E)),
                         std::make_shared<const E>(std::move(event)));
    }

private:
    App* app_;
    Handle<T> handle_;
};

// ---------------------------------------------------------------------------------------------
// Template implementations.

template <class T>
const T& Handle<T>::read(const App& app) const {
    app.record_read(entity_->id);
    return entity_->value;
}

template <class T>
template <class F>
decltype(auto) Handle<T>::update(App& app, F&& fn) const {
    auto& entity = *entity_;
    if (entity.updating) fatal(std::string("an entity of type ") + std::string(type_name<T>()) +
                               " was updated while it was already being updated");
    struct Guard {
        App& app;
        detail::EntityBase& entity;
        Guard(App& app, detail::EntityBase& e) : app(app), entity(e) {
            entity.updating = true;
            app.begin_update();
        }
        ~Guard() {
            entity.updating = false;
            app.end_update();
        }
    } guard(app, entity);
    if constexpr (std::is_invocable_v<F&, T&, Context<T>&>) {
        Context<T> cx(app, *this);
        return std::forward<F>(fn)(entity.value, cx);
    } else {
        return std::forward<F>(fn)(entity.value);
    }
}

template <class T>
WeakHandle<T> Handle<T>::downgrade() const {
    WeakHandle<T> weak;
    weak.entity_ = entity_;
    weak.id_ = entity_id();
    return weak;
}

template <class T>
template <class F>
auto WeakHandle<T>::update(App& app, F&& fn) const {
    using R = decltype(std::declval<Handle<T>>().update(app, std::forward<F>(fn)));
    using Result = std::expected<std::remove_cvref_t<R>, Gone>;
    auto strong = upgrade();
    if (!strong) return Result(std::unexpect);
    if constexpr (std::is_void_v<R>) {
        strong->update(app, std::forward<F>(fn));
        return Result();
    } else {
        return Result(strong->update(app, std::forward<F>(fn)));
    }
}

template <class F>
auto WeakApp::update(F&& fn) const -> std::expected<std::invoke_result_t<F&, App&>, Gone> {
    using R = std::invoke_result_t<F&, App&>;
    auto anchor = anchor_.lock();
    if (!anchor || !anchor->app) return std::unexpected(Gone{});
    if constexpr (std::is_void_v<R>) {
        anchor->app->update(std::forward<F>(fn));
        return {};
    } else {
        return anchor->app->update(std::forward<F>(fn));
    }
}

template <class F>
auto AsyncApp::background(F fn) const -> BackgroundAwaiter<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    return BackgroundAwaiter<R>(app_->executor(), std::function<R()>(std::move(fn)));
}

template <class F>
auto AsyncApp::update_window(const WindowHandle& window, F&& fn) const {
    return window.update(std::forward<F>(fn));
}

template <class T, class... A>
Handle<T> App::make(A&&... args) {
    const EntityId id = next_entity_++;
    std::weak_ptr<detail::AppAnchor> anchor = anchor_;
    auto* raw = new detail::Entity<T>(std::forward<A>(args)...);
    raw->id = id;
    raw->app = anchor;
    std::shared_ptr<detail::Entity<T>> shared(raw, [](detail::Entity<T>* e) {
        auto anchor = e->app.lock();
        if (!anchor || !anchor->app) {
            delete e;
            return;
        }
        void* value = &e->value;
        anchor->app->entity_released(std::unique_ptr<detail::EntityBase>(e), value);
    });
    return Handle<T>(std::move(shared));
}

template <class T, class F>
Subscription App::observe(const Handle<T>& entity, F&& fn) {
    return add_listener({0, entity.entity_id(), std::type_index(typeid(void))},
                        [weak = entity.downgrade(), fn = std::forward<F>(fn)](App& app, const void*) mutable {
                            if (auto strong = weak.upgrade()) fn(*strong, app);
                        });
}

template <class E, class T, class F>
Subscription App::subscribe(const Handle<T>& entity, F&& fn) {
    return add_listener({1, entity.entity_id(), std::type_index(typeid(E))},
                        [weak = entity.downgrade(), fn = std::forward<F>(fn)](App& app, const void* event) mutable {
                            if (auto strong = weak.upgrade()) fn(*strong, *static_cast<const E*>(event), app);
                        });
}

template <class T, class F>
Subscription App::observe_release(const Handle<T>& entity, F&& fn) {
    return add_listener({2, entity.entity_id(), std::type_index(typeid(void))},
                        [fn = std::forward<F>(fn)](App& app, const void* value) mutable {
                            fn(*static_cast<T*>(const_cast<void*>(value)), app);
                        });
}

template <class F>
decltype(auto) App::update(F&& fn) {
    struct Guard {
        App& app;
        explicit Guard(App& app) : app(app) { app.begin_update(); }
        ~Guard() { app.end_update(); }
    } guard(*this);
    return std::forward<F>(fn)(*this);
}

template <class T>
void App::set_global(T value) {
    globals_[std::type_index(typeid(T))] = std::make_unique<GlobalBox<T>>(std::move(value));
    globals_stamp_ = next_globals_stamp();
    global_changed(std::type_index(typeid(T)));
}

template <class T>
const T& App::global() const {
    // Read many times a frame (the theme by every component): the last answer is kept per type until
    // a global is added or replaced in any app, which takes a new stamp (0 while the app goes away).
    thread_local const T* last = nullptr;
    thread_local std::uint64_t last_stamp = 0;
    if (last_stamp == globals_stamp_ && last_stamp != 0) return *last;
    const auto it = globals_.find(std::type_index(typeid(T)));
    if (it == globals_.end()) missing_global(type_name<T>());
    const T& value = static_cast<const GlobalBox<T>&>(*it->second).value;
    last = &value;
    last_stamp = globals_stamp_;
    return value;
}

template <class T>
T& App::global_mut() {
    const auto it = globals_.find(std::type_index(typeid(T)));
    if (it == globals_.end()) missing_global(type_name<T>());
    global_changed(std::type_index(typeid(T)));
    return static_cast<GlobalBox<T>&>(*it->second).value;
}

template <class T>
bool App::has_global() const {
    return globals_.contains(std::type_index(typeid(T)));
}

template <class T>
T& App::default_global() {
    // Asked for by every text leaf of a frame: kept per type as global() keeps its answer.
    thread_local T* last = nullptr;
    thread_local std::uint64_t last_stamp = 0;
    if (last_stamp == globals_stamp_ && last_stamp != 0) return *last;
    auto& slot = globals_[std::type_index(typeid(T))];
    if (!slot) {
        slot = std::make_unique<GlobalBox<T>>(T{});
        globals_stamp_ = next_globals_stamp();
    }
    T& value = static_cast<GlobalBox<T>&>(*slot).value;
    last = &value;
    last_stamp = globals_stamp_;
    return value;
}

template <class T, class F>
decltype(auto) App::update_global(F&& fn) {
    return update([&](App& app) -> decltype(auto) { return std::forward<F>(fn)(app.global_mut<T>(), app); });
}

template <class T, class F>
Subscription App::observe_global(F&& fn) {
    return add_listener({3, 0, std::type_index(typeid(T))},
                        [fn = std::forward<F>(fn)](App& app, const void*) mutable { fn(app); });
}

template <class F, class... A>
auto App::spawn(F fn, A... args) -> std::invoke_result_t<F&, AsyncApp, A&...> {
    using TaskType = std::invoke_result_t<F&, AsyncApp, A&...>;
    // A captureless coroutine lambda: its parameters (the callable and the arguments) are copied into
    // the frame and live as long as the task.
    auto wrapper = [](F f, AsyncApp cx, A... a) -> TaskType {
        auto inner = f(cx, a...);
        co_return co_await inner;
    };
    TaskType task = wrapper(std::move(fn), to_async(), std::move(args)...);
    TaskType::start_later(executor_, task.control());
    return task;
}

inline TimerAwaiter AsyncApp::timer(std::chrono::duration<double, std::milli> delay) const {
    const double ms = delay.count() > 0 ? delay.count() : 0;
    return TimerAwaiter(app_->executor(), app_->now_ms() + ms);
}

inline double AsyncApp::now_ms() const { return app_->now_ms(); }

}  // namespace ui
