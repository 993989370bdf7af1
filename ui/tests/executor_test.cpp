/*
 * Drives coroutine tasks on a test window's manual clock and checks when they start, resume,
 * finish or are cancelled. Spawning only queues a task: a draw, an advance of the clock or
 * run_ready() starts it. Tasks report through pointers to locals of the test. The last cases check
 * handles that outlive their app or window, and a shared callback that clears itself while it
 * runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ui/testing.hpp"

namespace {

using namespace std::chrono_literals;
using ui::App;
using ui::AsyncApp;
using ui::Task;

// Each wait starts when the previous one ends, so a count of 3 logs 100, 200 and 300. The log is
// borrowed and must outlive the task.
Task<void> tick(AsyncApp cx, std::vector<double>* log, int count) {
    for (int i = 0; i < count; ++i) {
        co_await cx.timer(100ms);
        log->push_back(cx.now_ms());
    }
}

TEST(Tasks, TimersFireOnTheManualClockInOrder) {
    ui::TestWindow t;
    std::vector<double> log;
    auto task = t.app().spawn(tick, &log, 3);
    t.draw();  // starts the task; it waits for the first timer
    EXPECT_TRUE(log.empty());
    t.advance(99);
    EXPECT_TRUE(log.empty());
    t.advance(1);
    EXPECT_EQ(log, std::vector<double>{100});
    // Timers are armed one after another inside this single advance, yet each resumption sees its
    // own due time, 200 and 300, not the final 1100.
    t.advance(1000);  // the rest fire at their own due times
    EXPECT_EQ(log, (std::vector<double>{100, 200, 300}));
    EXPECT_TRUE(task.is_finished());
}

TEST(Tasks, DroppingATaskCancelsItAndItsTimer) {
    ui::TestWindow t;
    std::vector<double> log;
    {
        auto task = t.app().spawn(tick, &log, 5);
        t.draw();
        t.advance(100);
        EXPECT_EQ(log.size(), 1u);
    }
    // The four remaining ticks would fall due at 200 to 500, well inside this advance.
    t.advance(1000);
    EXPECT_EQ(log.size(), 1u);
}

TEST(Tasks, DetachedTasksRunToTheEnd) {
    ui::TestWindow t;
    std::vector<double> log;
    // The returned handle is a temporary; without detach() its destruction would cancel the task
    // before the first tick.
    t.app().spawn(tick, &log, 2).detach(t.app().executor());
    t.advance(500);
    EXPECT_EQ(log.size(), 2u);
}

TEST(Tasks, SpawnKeepsTheCallableAndArgumentsAlive) {
    ui::TestWindow t;
    std::string out;
    auto task = t.app().spawn(
        [prefix = std::string("captured ")](AsyncApp cx, std::string suffix, std::string* sink) -> Task<int> {
            // Resumes after the spawn statement has ended and its temporaries are gone, so both
            // the captured prefix and the suffix must have been stored by spawn.
            co_await cx.timer(10ms);
            *sink = prefix + suffix;  // the lambda object lives in the task's frame
            co_return 3;
        },
        std::string("value"), &out);
    t.advance(10);
    EXPECT_EQ(out, "captured value");
    ASSERT_NE(task.result(), nullptr);
    EXPECT_EQ(*task.result(), 3);
}

Task<int> compute_in_background(AsyncApp cx, std::thread::id* worker) {
    auto job = cx.background([worker] {
        *worker = std::this_thread::get_id();
        return 21;
    });
    const int half = co_await job;
    co_return half * 2;
}

Task<void> await_child(AsyncApp cx, std::vector<int>* out, std::thread::id* worker, std::thread::id* resumed_on) {
    auto child = compute_in_background(cx, worker);
    const int v = co_await child;
    *resumed_on = std::this_thread::get_id();
    out->push_back(v);
}

TEST(Tasks, BackgroundJobsRunOffThreadAndResumeOnTheMainThread) {
    ui::TestWindow t;
    std::vector<int> out;
    std::thread::id worker, resumed_on;
    auto task = t.app().spawn(await_child, &out, &worker, &resumed_on);
    t.draw();  // settles, waiting for the job
    EXPECT_EQ(out, std::vector<int>{42});
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(resumed_on, std::this_thread::get_id());
}

Task<void> wait_for_job(AsyncApp cx, std::atomic<bool>* release, bool* resumed) {
    auto job = cx.background([release] {
        while (!release->load()) std::this_thread::yield();
    });
    co_await job;
    *resumed = true;
}

TEST(Tasks, ACancelledTaskIsNotResumedByItsJob) {
    ui::TestWindow t;
    std::atomic<bool> release{false};
    bool resumed = false;
    {
        auto task = t.app().spawn(wait_for_job, &release, &resumed);
        // Not draw(), which would wait for a job that cannot end before release is set.
        t.app().executor().run_ready();  // starts it; the job is now running
    }
    // The job ends only now, when the task that awaited it is already destroyed.
    release = true;
    t.draw();
    EXPECT_FALSE(resumed);
}

TEST(Tasks, WeakAppAndWindowHandlesFailQuietlyOnceGone) {
    ui::WeakApp weak;
    ui::WindowHandle window;
    {
        ui::TestWindow t;
        weak = t.app().weak();
        window = t.window().handle();
        EXPECT_TRUE(weak.update([](App&) { return 1; }).has_value());
        EXPECT_TRUE(window.update([](ui::Window& w, App&) { return w.id(); }).has_value());
        // Closing ends the window handle while the app still lives; the app's weak handle fails
        // only after the scope ends.
        t.window().close();
        EXPECT_FALSE(window.update([](ui::Window&, App&) {}).has_value());
    }
    EXPECT_FALSE(weak.update([](App&) {}).has_value());
    EXPECT_FALSE(window.update([](ui::Window&, App&) {}).has_value());
}

TEST(Callback, CopiesShareOneFunctionAndSurviveReplacementDuringACall) {
    ui::Callback<int(int)> add;
    EXPECT_FALSE(add);
    int calls = 0;
    ui::Callback<int(int)> holder;
    holder = [&](int x) {
        holder = nullptr;  // replaces itself mid-call
        // Still uses captures after holder was cleared, so the running call itself must keep the
        // function alive.
        ++calls;
        return x + 1;
    };
    auto copy = holder;
    EXPECT_TRUE(copy == holder);
    EXPECT_EQ(holder(1), 2);
    EXPECT_FALSE(holder);
    EXPECT_EQ(copy(2), 3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
