// The toast builder, the display clock, the exit timer, promises and the free toast functions.
#include <utility>

#include <fmt/format.h>

#include "foundation/builder_setter.hpp"
#include "internal.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/toast.hpp"

namespace orvane {

namespace {

using std::chrono::milliseconds;

// Timers cannot be cancelled, so the clock ticks and re-reads the store each time instead of sleeping
// once for the whole timeout.
ui::Task<void> display_clock(ui::AsyncApp cx, ui::WeakHandle<ToastStore> store, std::uint64_t id, milliseconds timeout,
                             std::uint64_t generation) {
    // The budget lives outside the loop, in the coroutine's frame, and is handed to every tick, so
    // what one tick leaves of it is what the next one starts from.
    milliseconds remaining = timeout;
    while (true) {
        auto sleep = cx.timer(TOAST_TICK);
        co_await sleep;
        // The strong handle exists only inside this update. While the clock sleeps it holds just
        // the weak one, so a running clock does not keep the store alive.
        const auto outcome = cx.update([&](ui::App& app) {
            const auto strong = store.upgrade();
            if (!strong) return ToastTimerTick(ToastTimerTick::Closed);
            const ToastTimerTick tick = strong->update(app, [&](ToastStore& s) { return s.tick(id, generation, remaining); });
            // Closing takes the store's handle and updates it again, so it waits until the update
            // that ran the tick has returned.
            if (tick == ToastTimerTick::Expired) ToastStore::close(*strong, id, app);
            return tick;
        });
        // The clock ends when the app can no longer be updated, the store is gone, or the tick
        // answers anything but Continue. An expired toast has already been closed by then.
        if (!outcome || *outcome != ToastTimerTick::Continue) co_return;
    }
}

// One sleep is enough here, unlike in the display clock, because the whole duration is waited out
// and the generation is checked once at the end.
ui::Task<void> exit_timer(ui::AsyncApp cx, ui::WeakHandle<ToastStore> store, std::uint64_t id,
                          std::uint64_t generation, milliseconds duration) {
    auto sleep = cx.timer(duration);
    co_await sleep;
    (void)cx.update([&](ui::App& app) {
        (void)store.update(app, [&](ToastStore& s, ui::Context<ToastStore>& ctx) {
            // The store judges whether this id and generation still name a pending exit. Observers
            // are notified only when it says the exit was finished, so a stale timer causes no
            // redraw.
            if (s.finish_exit(id, generation)) ctx.notify();
        });
    });
}

// Awaits the work, then rewrites the loading toast with its outcome. `future` lives in the frame of
// the task `spawn` made around this one.
ui::Task<void> settle_promise(ui::AsyncApp cx, ui::Task<ToastPromiseResult>& future, std::uint64_t id) {
    ToastPromiseResult outcome = co_await future;
    (void)cx.update([&](ui::App& app) {
        // The loading toast was pushed with a zero timeout and so has no clock. Setting a timeout
        // here makes `update` arm one; left unset, the settled toast would stay until dismissed.
        // If the loading toast is no longer queued, `update` pushes the outcome as a new toast
        // under another id.
        Toast settled = outcome ? Toast::success(*outcome) : Toast::error(outcome.error());
        (void)std::move(settled).timeout(DEFAULT_TOAST_TIMEOUT).update(id, app);
    });
}

}  // namespace

namespace toast {

void start_toast_timer(ui::WeakHandle<ToastStore> store, std::uint64_t id, milliseconds timeout,
                       std::uint64_t generation, ui::App& app) {
    // The arguments move into the coroutine's own frame, and the task is detached because no
    // caller keeps it. A clock that is no longer wanted ends itself at its next tick.
    app.spawn(display_clock, std::move(store), id, timeout, generation).detach();
}

void start_exit_timer(ui::WeakHandle<ToastStore> store, std::uint64_t id, std::uint64_t generation,
                      milliseconds duration, ui::App& app) {
    app.spawn(exit_timer, std::move(store), id, generation, duration).detach();
}

// Default and Accent share the info icon. The return after the switch covers a value outside the
// named colors.
ui::SharedString default_indicator(Color color) {
    switch (color) {
        case Color::Default:
        case Color::Accent:
            return icons::INFO_CIRCLE;
        case Color::Success:
            return icons::CHECK_CIRCLE;
        case Color::Warning:
            return icons::WARNING_TRIANGLE;
        case Color::Danger:
            return icons::CIRCLE_EXCLAMATION;
    }
    return icons::INFO_CIRCLE;
}

ui::SharedString region_name(std::size_t queued) {
    // Only exactly one takes the singular: 0 gives "0 notifications." and 2 gives "2
    // notifications."
    if (queued == 1) return "1 notification.";
    return ui::SharedString(fmt::format("{} notifications.", queued));
}

}  // namespace toast

std::string_view ToastPlacement::label() const noexcept {
    switch (value_) {
        case TopStart:
            return "Top start";
        case Top:
            return "Top";
        case TopEnd:
            return "Top end";
        case BottomStart:
            return "Bottom start";
        case Bottom:
            return "Bottom";
        case BottomEnd:
            return "Bottom end";
    }
    return "Bottom";
}

// ------------------------------------------------------------------------------------------ builder

Toast::Toast(ui::SharedString title) { f_.data.title = std::move(title); }

// Only the color is set here and in `error`. The timeout stays unset, so `push` falls back to the
// default one.
Toast Toast::success(ui::SharedString title) { return Toast(std::move(title)).variant(Color::Success); }
Toast Toast::error(ui::SharedString title) { return Toast(std::move(title)).variant(Color::Danger); }
// Zero means no clock, since `push` arms one only for a timeout above zero. A loading toast
// therefore stays until it is updated or closed.
Toast Toast::loading(ui::SharedString title) {
    return Toast(std::move(title)).is_loading(true).timeout(milliseconds::zero());
}

// The timeout is kept beside the toast's data, not in it, so that `push` and `update` can tell an
// unset timeout from an explicit zero.
ORVANE_BUILDER_SETTER(Toast, description, ui::SharedString, data.description)
ORVANE_BUILDER_SETTER(Toast, is_loading, bool, data.is_loading)
ORVANE_BUILDER_SETTER(Toast, on_close, ToastHandler, data.on_close)
ORVANE_BUILDER_SETTER(Toast, timeout, milliseconds, timeout)
ORVANE_BUILDER_SETTER(Toast, variant, Color, data.color)
ORVANE_BUILDER_SETTER(Toast, closable, bool, data.closable)
ORVANE_BUILDER_SETTER(Toast, close_hover_bg, ui::Hsla, data.close_hover_bg)
ORVANE_BUILDER_SETTER(Toast, padding, float, data.padding)
ORVANE_BUILDER_SETTER(Toast, radius, float, data.radius)

Toast&& Toast::indicator(std::optional<ui::SharedString> path) && {
    f_.data.indicator = std::move(path);
    // Content set earlier is dropped, so the path given last is the one that counts.
    f_.data.indicator_content = nullptr;
    return std::move(*this);
}

Toast&& Toast::action(ui::SharedString label, ToastHandler handler) && {
    f_.data.action = ToastAction{std::move(label), std::move(handler)};
    return std::move(*this);
}

// The argument beats the builder's timeout, which beats the default. Pushing `Toast::loading` with
// no argument gives 0 and no clock; `push_toast` passes zero, so a timeout set on its toast has no
// effect.
std::uint64_t Toast::push(std::optional<milliseconds> duration, ui::App& app) && {
    const milliseconds timeout = duration.value_or(f_.timeout.value_or(DEFAULT_TOAST_TIMEOUT));
    const ui::Handle<ToastStore> store = toast_store(app);
    std::optional<std::uint64_t> generation;
    const std::uint64_t id = store.update(app, [&](ToastStore& s, ui::Context<ToastStore>& cx) {
        ToastData data = std::move(f_.data);
        // The builder has no id to offer; the real one is what `insert` returns.
        data.id = 0;
        const std::uint64_t new_id = s.insert(std::move(data));
        // The clock is armed in the same update that inserts the toast, so no other code sees the
        // toast without its generation. The timer itself starts below, once the store is no longer
        // borrowed.
        if (timeout > milliseconds::zero()) generation = s.arm_clock(new_id);
        cx.notify();
        return new_id;
    });
    if (generation) toast::start_toast_timer(store.downgrade(), id, timeout, *generation, app);
    return id;
}

// Replaces the whole content of a queued toast while keeping its id. Fields not set on this
// builder go back to their defaults, except the close handler, which is carried over.
std::uint64_t Toast::update(std::uint64_t id, ui::App& app) && {
    const ui::Handle<ToastStore> store = toast_store(app);
    // Read before the store is touched, and left empty when the caller set no timeout, because an
    // empty value and a zero lead to different steps below.
    const std::optional<milliseconds> requested = f_.timeout;
    std::optional<std::uint64_t> generation;
    const bool found = store.update(app, [&](ToastStore& s, ui::Context<ToastStore>& cx) {
        ToastData* queued = s.find(id);
        if (!queued) return false;
        // The old handler has to be taken out before the assignment below overwrites the entry
        // that holds it.
        ToastHandler on_close = f_.data.on_close ? std::move(f_.data.on_close) : queued->on_close;
        *queued = std::move(f_.data);
        // The assignment also overwrote the id, so it is put back; otherwise later lookups by this
        // id would miss the toast.
        queued->id = id;
        queued->on_close = std::move(on_close);
        // An unset timeout leaves the clock as it stands, zero disarms it, and another value arms
        // a new one. For example, `.timeout(5s)` on a loading toast starts a five second clock.
        if (requested) {
            if (*requested == milliseconds::zero()) {
                s.disarm_clock(id);
            } else {
                generation = s.arm_clock(id);
            }
        }
        cx.notify();
        return true;
    });
    // When the id is not queued the lambda returns before moving anything out of the builder, so
    // the toast is still whole and can be pushed. The caller must use the returned id, as it may
    // differ from the one passed in.
    if (!found) return std::move(*this).push(std::nullopt, app);
    if (generation) toast::start_toast_timer(store.downgrade(), id, *requested, *generation, app);
    return id;
}

std::pair<std::uint64_t, ui::Task<void>> Toast::promise_task(ui::Task<ToastPromiseResult> future,
                                                            ui::SharedString loading_title, ui::App& app) {
    // The loading toast is pushed first, because the settling task needs its id to rewrite it.
    const std::uint64_t id = Toast::loading(std::move(loading_title)).push(std::nullopt, app);
    return {id, app.spawn(settle_promise, std::move(future), id)};
}

std::uint64_t Toast::promise(ui::Task<ToastPromiseResult> future, ui::SharedString loading_title, ui::App& app) {
    auto [id, task] = promise_task(std::move(future), std::move(loading_title), app);
    // Callers that need the task itself use `promise_task`; here nobody holds it, so it is
    // detached and runs on by itself.
    std::move(task).detach();
    return id;
}

// ------------------------------------------------------------------------------------------ functions

std::uint64_t push_toast(Toast toast, ui::App& app) { return std::move(toast).push(milliseconds::zero(), app); }

void dismiss_toast(std::uint64_t id, ui::App& app) { ToastStore::close(toast_store(app), id, app); }

void clear_toasts(ui::App& app) { ToastStore::clear(toast_store(app), app); }

// Acts on the whole store, not on one toast, and notifies even when the state was already the
// requested one.
void pause_toasts(bool paused, ui::App& app) {
    toast_store(app).update(app, [paused](ToastStore& s, ui::Context<ToastStore>& cx) {
        if (paused) {
            s.pause_all();
        } else {
            s.resume_all();
        }
        cx.notify();
    });
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
