#pragma once
// Main-thread coroutine tasks, timers and background jobs.
//
// A Task owns its coroutine: dropping the Task cancels it (the frame is destroyed at its current
// suspension point, and any timer or job it waits on is forgotten). detach() hands it to the executor,
// which runs it to the end or destroys it at shutdown. Tasks are lazy; App::spawn starts them on the
// main thread after the current update, and co_await starts an unstarted one.
//
// Two rules keep coroutines sound (GCC 12 in particular):
// - never write a capturing coroutine lambda: captures live in the lambda object, which is usually
//   gone after the first suspension. App::spawn takes a callable plus arguments and keeps both in the
//   coroutine frame.
// - bind temporaries to locals before co_await when they are more than a plain call
//   (`auto job = cx.background(f); auto r = co_await job;`), since GCC 12 can destroy temporaries
//   of a co_await expression too early.

#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <thread>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace ui {

class Platform;

namespace detail {
struct TaskControl;
}

// Runs main-thread work: posted callbacks, timers and the completions of background jobs.
class Executor {
public:
    explicit Executor(Platform& platform);
    ~Executor();
    Executor(const Executor&) = delete;
    Executor& operator=(const Executor&) = delete;

    [[nodiscard]] double now_ms() const;

    // Main thread: runs at the next drain.
    void post(std::function<void()> fn);
    // Any thread: runs on the main thread at the next drain; wakes the platform loop.
    void post_from_any_thread(std::function<void()> fn);

    // A timer firing at `due_ms` on the clock; cancelled by setting the returned flag.
    struct TimerEntry {
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::shared_ptr<TimerEntry> add_timer(double due_ms, std::function<void()> fn);
    [[nodiscard]] std::optional<double> next_timer_due();

    // Runs `job` on a worker thread. It must not touch the App; it hands results back through
    // post_from_any_thread.
    void submit_background(std::function<void()> job);
    [[nodiscard]] bool has_pending_background() const noexcept { return outstanding_.load() > 0; }
    // Blocks until a background completion has been posted or nothing is outstanding.
    void wait_for_background();

    // Runs posted work and the timers due by now. Returns whether anything ran.
    bool run_ready();

    void adopt(std::coroutine_handle<> detached);
    void forget(std::coroutine_handle<> detached);

private:
    void worker_loop(std::stop_token stop);

    Platform* platform_;
    std::deque<std::function<void()>> main_;
    struct Timed {
        double due;
        std::uint64_t seq;
        std::shared_ptr<TimerEntry> entry;
        bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    std::priority_queue<Timed, std::vector<Timed>, std::greater<>> timers_;
    std::uint64_t timer_seq_ = 0;

    std::mutex inbox_mutex_;
    std::condition_variable inbox_cv_;
    std::vector<std::function<void()>> inbox_;
    std::atomic<int> outstanding_{0};

    std::mutex jobs_mutex_;
    std::condition_variable_any jobs_cv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> workers_;

    std::unordered_set<void*> detached_;
    bool shutting_down_ = false;
};

template <class T = void>
class Task;

namespace detail {

struct TaskControl {
    std::coroutine_handle<> handle;  // null once the Task destroyed the frame
    std::coroutine_handle<> continuation;
    Executor* executor = nullptr;
    bool started = false;
    bool finished = false;
    bool detached = false;
    std::exception_ptr error;
};

void report_detached_failure(std::exception_ptr error) noexcept;

struct PromiseBase {
    std::shared_ptr<TaskControl> control = std::make_shared<TaskControl>();

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            const std::shared_ptr<TaskControl> control = h.promise().control;
            control->finished = true;
            const std::coroutine_handle<> next = control->continuation;
            if (control->detached) {
                if (control->error) report_detached_failure(control->error);
                if (control->executor) control->executor->forget(h);
                control->handle = nullptr;
                h.destroy();
            }
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { control->error = std::current_exception(); }
};

template <class T>
struct TaskPromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct TaskPromise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
};

}  // namespace detail

template <class T>
class [[nodiscard("dropping a task cancels it; call detach() to let it run")]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h) noexcept : handle_(h), control_(h.promise().control) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})), control_(std::move(o.control_)) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
            control_ = std::move(o.control_);
        }
        return *this;
    }
    ~Task() { reset(); }

    // Whether the task ran to its end (a cancelled or empty task is not finished).
    [[nodiscard]] bool is_finished() const noexcept { return control_ && control_->finished; }
    [[nodiscard]] bool is_started() const noexcept { return control_ && control_->started; }
    [[nodiscard]] bool valid() const noexcept { return handle_ != nullptr; }

    // Lets the task run to its end without a handle. An unstarted task is started first.
    void detach(Executor& executor) && {
        if (!handle_) return;
        if (control_->finished) {
            reset();
            return;
        }
        control_->detached = true;
        control_->executor = &executor;
        executor.adopt(handle_);
        const auto h = std::exchange(handle_, {});
        if (!control_->started) start_later(executor, control_);
        (void)h;
        control_.reset();
    }

    // Schedules the first resumption on the executor (used by App::spawn).
    static void start_later(Executor& executor, const std::shared_ptr<detail::TaskControl>& control) {
        executor.post([weak = std::weak_ptr<detail::TaskControl>(control)] {
            const auto c = weak.lock();
            if (!c || !c->handle || c->started) return;
            c->started = true;
            c->handle.resume();
        });
    }
    [[nodiscard]] const std::shared_ptr<detail::TaskControl>& control() const noexcept { return control_; }

    // The value of a finished task (only meaningful once is_finished()).
    template <class U = T>
        requires(!std::is_void_v<U>)
    [[nodiscard]] const U* result() const noexcept {
        return handle_ && is_finished() && handle_.promise().value ? &*handle_.promise().value : nullptr;
    }

    struct Awaiter {
        std::coroutine_handle<promise_type> handle;
        bool await_ready() const noexcept { return !handle || handle.promise().control->finished; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> waiting) noexcept {
            auto& control = *handle.promise().control;
            control.continuation = waiting;
            if (control.started) return std::noop_coroutine();
            control.started = true;
            return handle;
        }
        T await_resume() {
            auto& promise = handle.promise();
            if (promise.control->error) std::rethrow_exception(promise.control->error);
            if constexpr (!std::is_void_v<T>) return std::move(*promise.value);
        }
    };
    Awaiter operator co_await() & noexcept { return {handle_}; }
    Awaiter operator co_await() && noexcept { return {handle_}; }

private:
    void reset() noexcept {
        if (handle_) {
            control_->handle = nullptr;
            handle_.destroy();
            handle_ = {};
        }
        control_.reset();
    }

    std::coroutine_handle<promise_type> handle_;
    std::shared_ptr<detail::TaskControl> control_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto h = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    control->handle = h;
    return Task<T>(h);
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto h = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    control->handle = h;
    return Task<void>(h);
}
}  // namespace detail

// co_await: resumes after the clock passes `due_ms`. Destroying the waiting coroutine cancels it.
class TimerAwaiter {
public:
    TimerAwaiter(Executor& executor, double due_ms) noexcept : executor_(&executor), due_(due_ms) {}
    TimerAwaiter(const TimerAwaiter&) = delete;
    TimerAwaiter& operator=(const TimerAwaiter&) = delete;
    ~TimerAwaiter() {
        if (entry_) entry_->cancelled = true;
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        entry_ = executor_->add_timer(due_, [h] { h.resume(); });
    }
    void await_resume() noexcept { entry_.reset(); }

private:
    Executor* executor_;
    double due_;
    std::shared_ptr<Executor::TimerEntry> entry_;
};

// co_await: runs a function on a worker thread and resumes on the main thread with its result.
template <class R>
class BackgroundAwaiter {
    struct State {
        std::function<R()> job;
        std::optional<std::conditional_t<std::is_void_v<R>, bool, R>> result;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;  // main thread only; cleared when the waiting frame goes
    };

public:
    BackgroundAwaiter(Executor& executor, std::function<R()> job)
        : executor_(&executor), state_(std::make_shared<State>()) {
        state_->job = std::move(job);
    }
    BackgroundAwaiter(const BackgroundAwaiter&) = delete;
    BackgroundAwaiter& operator=(const BackgroundAwaiter&) = delete;
    ~BackgroundAwaiter() {
        if (state_) state_->waiter = nullptr;
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        state_->waiter = h;
        executor_->submit_background([state = state_, executor = executor_] {
            try {
                if constexpr (std::is_void_v<R>) {
                    state->job();
                    state->result.emplace(true);
                } else {
                    state->result.emplace(state->job());
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            executor->post_from_any_thread([state] {
                if (auto w = std::exchange(state->waiter, nullptr)) w.resume();
            });
        });
    }
    R await_resume() {
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<R>) return std::move(*state_->result);
    }

private:
    Executor* executor_;
    std::shared_ptr<State> state_;
};

}  // namespace ui
