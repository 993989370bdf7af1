/*
 * Runs queued functions and timers on the thread that calls run_ready, and background jobs on a
 * small set of workers. The main queue and the timers have no lock and belong to that one thread;
 * other threads hand work over through the inbox, which has its own mutex. A count of outstanding
 * jobs lets wait_for_background tell when nothing more can arrive from the workers.
 */
#include "ui/task.hpp"

#include <algorithm>
#include <cstdio>

#include "ui/platform.hpp"

namespace ui {

namespace detail {
// Rethrowing is the way to get at the exception's type and message. The pointer must hold an
// exception.
void report_detached_failure(std::exception_ptr error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "a detached task failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "a detached task failed\n");
    }
}
}  // namespace detail

Executor::Executor(Platform& platform) : platform_(&platform) {}

Executor::~Executor() {
    // Set before any frame is destroyed, so that a forget call made during the teardown leaves the
    // set alone.
    shutting_down_ = true;
    for (auto& w : workers_) w.request_stop();
    jobs_cv_.notify_all();
    workers_.clear();  // joins; completions posted meanwhile are dropped below
    // Detached tasks die with the executor; destroying a frame runs its awaiters' destructors,
    // which cancel their timers and jobs.
    auto detached = std::move(detached_);
    for (void* address : detached) std::coroutine_handle<>::from_address(address).destroy();
    main_.clear();
    inbox_.clear();
}

double Executor::now_ms() const { return platform_->clock().now_ms(); }

void Executor::post(std::function<void()> fn) { main_.push_back(std::move(fn)); }

void Executor::post_from_any_thread(std::function<void()> fn) {
    {
        std::lock_guard lock(inbox_mutex_);
        inbox_.push_back(std::move(fn));
    }
    inbox_cv_.notify_all();
    platform_->wake();
}

std::shared_ptr<Executor::TimerEntry> Executor::add_timer(double due_ms, std::function<void()> fn) {
    auto entry = std::make_shared<TimerEntry>();
    entry->fn = std::move(fn);
    timers_.push({due_ms, timer_seq_++, entry});
    return entry;
}

// A cancelled timer stays in the queue until it reaches the top and is dropped here. Afterwards
// the top, if there is one, is live, which run_ready relies on.
std::optional<double> Executor::next_timer_due() {
    while (!timers_.empty() && timers_.top().entry->cancelled) timers_.pop();
    if (timers_.empty()) return std::nullopt;
    return timers_.top().due;
}

void Executor::submit_background(std::function<void()> job) {
    if (workers_.empty()) {
        // hardware_concurrency may report 0, which the clamp turns into one worker; 16 cores still
        // give four.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        for (unsigned i = 0; i < count; ++i)
            workers_.emplace_back([this](std::stop_token stop) { worker_loop(stop); });
    }
    // Counted before it is queued, so a waiter cannot see zero while the job is pending.
    outstanding_.fetch_add(1);
    {
        std::lock_guard lock(jobs_mutex_);
        jobs_.push_back([this, job = std::move(job)] {
            job();
            // The count drops under the inbox mutex, so a waiter cannot check it and then miss the
            // notification.
            std::lock_guard inbox_lock(inbox_mutex_);
            outstanding_.fetch_sub(1);
            inbox_cv_.notify_all();
        });
    }
    jobs_cv_.notify_one();
}

void Executor::worker_loop(std::stop_token stop) {
    while (true) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobs_mutex_);
            // After a stop request the wait returns whether jobs remain, so workers finish the
            // queue before they exit.
            if (!jobs_cv_.wait(lock, stop, [&] { return !jobs_.empty(); })) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void Executor::wait_for_background() {
    std::unique_lock lock(inbox_mutex_);
    inbox_cv_.wait(lock, [&] { return !inbox_.empty() || outstanding_.load() == 0; });
}

bool Executor::run_ready() {
    bool ran = false;
    while (true) {
        std::vector<std::function<void()>> incoming;
        {
            std::lock_guard lock(inbox_mutex_);
            incoming.swap(inbox_);
        }
        for (auto& fn : incoming) main_.push_back(std::move(fn));
        if (!main_.empty()) {
            // Taken off the queue before it runs, since the function may post more work.
            auto fn = std::move(main_.front());
            main_.pop_front();
            fn();
            ran = true;
            continue;
        }
        // Timers get a turn only when the queue is empty, and one at a time, so work posted by one
        // timer runs before the next fires.
        const auto due = next_timer_due();
        if (due && *due <= now_ms()) {
            auto entry = timers_.top().entry;
            timers_.pop();
            entry->cancelled = true;  // fired: later cancels are no-ops
            auto fn = std::move(entry->fn);
            fn();
            ran = true;
            continue;
        }
        return ran;
    }
}

void Executor::adopt(std::coroutine_handle<> detached) { detached_.insert(detached.address()); }

void Executor::forget(std::coroutine_handle<> detached) {
    if (!shutting_down_) detached_.erase(detached.address());
}

}  // namespace ui
