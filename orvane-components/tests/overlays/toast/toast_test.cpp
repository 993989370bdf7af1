// The toast queue on the manual clock: ids, the one close callback per toast, display clocks, in-place
// updates and promises. Nothing here renders; the viewport's tests are in toast_viewport_test.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/toast.hpp"

namespace {

using namespace std::chrono_literals;
using orvane::Toast;
using orvane::ToastData;
using orvane::ToastStore;

// Fixture for the store tests. The store handle and the close log are set up before each test
// body, so a test can push at once and read the order of closes from `closed`.
struct Toasts : orvane_test::ComponentTest {
    // Base classes are constructed before members, so `app` already exists here. This call also
    // creates the hub that the first test looks for.
    ui::Handle<ToastStore> store = orvane::toast_store(app);
    std::vector<std::string> closed;

    const ToastStore& s() { return store.read(app); }
    // Searches the queue alone. A closed toast moves to exiting() while its card plays out, so
    // this turns false as soon as the close starts, not when the card is gone.
    [[nodiscard]] bool queued(std::uint64_t id) {
        for (const ToastData& t : s().toasts())
            if (t.id == id) return true;
        return false;
    }
    // The pointer refers to an entry of the queue, so look the toast up again after a push,
    // update, close or clock step. Null means the id is not queued.
    [[nodiscard]] const ToastData* find(std::uint64_t id) {
        for (const ToastData& t : s().toasts())
            if (t.id == id) return &t;
        return nullptr;
    }
    // A close callback that records the toast's name.
    orvane::ToastHandler record(std::string name) {
        // The closure owns its copy of the name and writes to this fixture's list, so entries
        // appear in the order the callbacks ran, and a second run for one toast would show as a
        // duplicate.
        return [this, name = std::move(name)](ui::App&) { closed.push_back(name); };
    }
    // Id 0 asks the store to choose the id; another value is used as given.
    ToastData data(std::uint64_t id = 0) {
        ToastData d;
        d.id = id;
        return d;
    }
};

TEST_F(Toasts, TheFirstCallCreatesTheStoreAndLaterCallsReturnIt) {
    EXPECT_TRUE(app.has_global<orvane::ToastHub>());
    // Both handles must be equal, or toasts pushed through one would not show up through the
    // other.
    EXPECT_TRUE(orvane::toast_store(app) == store);
}

// Traces the counter: two automatic ids give 1 and 2, the explicit 10 moves the next id to 11, and
// the explicit 5 leaves it at 12, so ids handed out later cannot collide with the 10.
TEST_F(Toasts, IdsStartAtOneAndAnExplicitIdOnlyEverRaisesTheNext) {
    EXPECT_EQ(ToastStore::add(store, data(), app), 1u);
    EXPECT_EQ(ToastStore::add(store, data(), app), 2u);
    EXPECT_EQ(ToastStore::add(store, data(10), app), 10u);
    EXPECT_EQ(ToastStore::add(store, data(), app), 11u);
    EXPECT_EQ(ToastStore::add(store, data(5), app), 5u);  // below the next id: leaves it
    EXPECT_EQ(ToastStore::add(store, data(), app), 12u);
    // Newest first.
    EXPECT_EQ(s().toasts().front().id, 12u);
    EXPECT_EQ(s().toasts().back().id, 1u);
}

// Ids 1 to 4 are queued newest first, so a maximum of 3 shows 4, 3 and 2 and hides 1.
TEST_F(Toasts, VisibleAndHiddenSplitTheQueueAtTheMaximumOfAtLeastOne) {
    for (int i = 0; i < 4; ++i) (void)ToastStore::add(store, data(), app);
    EXPECT_EQ(s().visible_toasts(3).size(), 3u);
    ASSERT_EQ(s().hidden_toasts(3).size(), 1u);
    EXPECT_EQ(s().hidden_toasts(3).front().id, 1u);  // the oldest waits
    // A maximum of 0 is raised to 1, so the newest toast still shows.
    EXPECT_EQ(s().visible_toasts(0).size(), 1u);
}

// Every path that closes a toast runs its close callback once, when the exit starts.
TEST_F(Toasts, EveryCloseRunsTheCallbackOnceAtTheStartOfTheExit) {
    // The clicks below need rendered cards, so the viewport is mounted before the first push.
    show([] { return orvane::ToastViewport(); });
    // Pushed, then left for its entry motion to run out.
    const auto push = [&](std::string name) {
        const std::uint64_t id = Toast(ui::SharedString(name)).on_close(record(name)).action("Undo", {}).push(4s, app);
        // This moves the one shared clock, so each later push also ages the toast named "clock".
        t.advance(400);
        return id;
    };
    const std::uint64_t by_clock = push("clock");
    const std::uint64_t by_hand = push("dismiss");
    orvane::dismiss_toast(by_hand, app);
    // The second dismissal finds the id no longer queued and must not run the callback again.
    orvane::dismiss_toast(by_hand, app);
    EXPECT_EQ(closed, (std::vector<std::string>{"dismiss"}));
    // The card is still mounted for its exit after the callback ran.
    EXPECT_EQ(s().exiting().size(), 1u);

    const std::uint64_t by_action = push("action");
    t.click(orvane::element_id::scoped(ui::ElementId("toast", by_action), "action"));
    const std::uint64_t by_button = push("button");
    // The close button ignores clicks unless its card is hovered, so the pointer goes there first.
    // The hover also pauses the clocks, including the one still running for "clock".
    hover(ui::ElementId("toast", by_button));
    t.click(orvane::element_id::scoped(ui::ElementId("toast", by_button), "close"));
    EXPECT_EQ(closed, (std::vector<std::string>{"dismiss", "action", "button"}));

    // Leaving the stack resumes the clocks. The 4100 ms that follow exceed the whole 4 s timeout,
    // so "clock" expires however much of its time had run before the hover.
    t.mouse_move({1, 1});
    t.advance(4100);
    EXPECT_EQ(closed, (std::vector<std::string>{"dismiss", "action", "button", "clock"}));
    EXPECT_FALSE(queued(by_clock));
    // Long enough for the exit of the last closed card to finish and its entry to be dropped.
    t.advance(400);
    EXPECT_TRUE(s().exiting().empty());
}

// Clearing differs from closing: the queue empties without exits or callbacks. The test then tries
// both late routes to a callback, a dismissal by the old id and the passing of the 1 s timeout.
TEST_F(Toasts, ClearRunsNoCallbackThenOrLater) {
    const std::uint64_t id = Toast("Timed").on_close(record("timed")).push(1s, app);
    (void)Toast("Persistent").on_close(record("persistent")).push(0ms, app);
    orvane::clear_toasts(app);
    EXPECT_TRUE(s().toasts().empty());
    EXPECT_TRUE(s().exiting().empty());
    orvane::dismiss_toast(id, app);
    t.advance(2000);
    EXPECT_TRUE(closed.empty());
}

// The id is used again while its first exit is still running, since no time passes between the
// calls. The new toast must bring its own callback and must be closable although the id was closed
// before.
TEST_F(Toasts, AReinsertedIdClosesAfresh) {
    ToastData first = data(7);
    first.on_close = record("first");
    (void)ToastStore::add(store, first, app);
    orvane::dismiss_toast(7, app);
    ToastData again = data(7);
    again.on_close = record("again");
    (void)ToastStore::add(store, again, app);
    orvane::dismiss_toast(7, app);
    EXPECT_EQ(closed, (std::vector<std::string>{"first", "again"}));
    // The first exit's timer finds a newer exit of the id and leaves its card alone.
    EXPECT_EQ(s().exiting().size(), 1u);
}

// Whether a card was frontmost is settled at the moment of its dismissal: "Behind" closes while
// "Front" is still ahead of it, and "Front" closes from the front of the queue.
TEST_F(Toasts, TheFrontmostClosedCardIsMarkedAsSuch) {
    const std::uint64_t behind = Toast("Behind").push(0ms, app);
    const std::uint64_t front = Toast("Front").push(0ms, app);
    orvane::dismiss_toast(behind, app);
    orvane::dismiss_toast(front, app);
    EXPECT_FALSE(s().exit_frontmost().contains(behind));
    EXPECT_TRUE(s().exit_frontmost().contains(front));
}

TEST_F(Toasts, UnderReducedMotionOrWithoutAnExitDurationNothingExits) {
    app.set_reduced_motion(true);
    orvane::dismiss_toast(Toast("Reduced").push(0ms, app), app);
    EXPECT_TRUE(s().exiting().empty());
    // Motion is switched back on so that the second half depends on the zero duration alone.
    app.set_reduced_motion(false);
    // The duration set on the viewport governs exits started through the store, so the viewport
    // has to be shown before the dismissal.
    show([] { return orvane::ToastViewport().exit_duration(0ms); });
    orvane::dismiss_toast(Toast("Instant").push(0ms, app), app);
    EXPECT_TRUE(s().exiting().empty());
}

TEST_F(Toasts, AFourSecondToastClosesAfterFortyUnpausedTicks) {
    // Passing no timeout to push() leaves the builder's default of 4 s. At 100 ms a tick that is
    // 40 ticks, so the toast is still queued after 39 of them, at 3900 ms.
    const std::uint64_t id = Toast("Timed").on_close(record("timed")).push(std::nullopt, app);
    t.advance(3900);
    EXPECT_TRUE(queued(id));
    t.advance(100);
    EXPECT_FALSE(queued(id));
    EXPECT_EQ(closed.size(), 1u);
}

// Of 1000 ms, 600 run before the pause and 400 remain. The 5000 paused ms count for nothing, 300
// more leave 100, and the last 200 close the toast.
TEST_F(Toasts, APauseStopsTheCountWithoutLosingWhatIsLeft) {
    const std::uint64_t id = Toast("Timed").push(1s, app);
    t.advance(600);
    orvane::pause_toasts(true, app);
    t.advance(5000);
    EXPECT_TRUE(queued(id));
    orvane::pause_toasts(false, app);
    t.advance(300);
    EXPECT_TRUE(queued(id));
    t.advance(200);
    EXPECT_FALSE(queued(id));
}

TEST_F(Toasts, AZeroTimeoutOrPushToastArmsNoClock) {
    const std::uint64_t zero = Toast("Zero").timeout(0ms).push(std::nullopt, app);
    // push_toast() makes the toast persistent even though its builder asks for 1 s.
    const std::uint64_t forced = orvane::push_toast(Toast("Pushed").timeout(1s), app);
    // A loading toast has no clock either; it waits for its work to settle.
    const std::uint64_t loading = Toast::loading("Loading").push(std::nullopt, app);
    t.advance(10000);
    EXPECT_TRUE(queued(zero));
    EXPECT_TRUE(queued(forced));
    EXPECT_TRUE(queued(loading));
}

TEST_F(Toasts, UpdateKeepsIdPlaceAndClockUnlessItNamesATimeout) {
    const std::uint64_t a = Toast("A").push(1s, app);
    const std::uint64_t b = Toast("B").push(10s, app);
    t.advance(500);
    // This update names no timeout, so the clock armed at the push keeps its 500 ms already run
    // and ends after 500 more.
    EXPECT_EQ(Toast("A2").description("new").variant(orvane::Color::Danger).update(a, app), a);
    EXPECT_EQ(s().toasts().back().id, a);  // still behind b
    EXPECT_EQ(find(a)->title, ui::SharedString("A2"));
    EXPECT_EQ(find(a)->color, orvane::Color::Danger);
    t.advance(500);
    EXPECT_FALSE(queued(a));  // its first clock ran on

    // Zero makes a toast persistent; a new timeout counts in full from now.
    EXPECT_EQ(Toast("B2").timeout(0ms).update(b, app), b);
    // Twice the 10 s that "B" was pushed with, so a clock left over from the push would have
    // closed it by now.
    t.advance(20000);
    EXPECT_TRUE(queued(b));
    (void)Toast("B3").timeout(1s).update(b, app);
    // The 1 s counts from the update, not from the push: 900 ms leave the toast queued and 100
    // more close it.
    t.advance(900);
    EXPECT_TRUE(queued(b));
    t.advance(100);
    EXPECT_FALSE(queued(b));
}

// "A2" carries no callback, and an update without one must leave the first in place, or its owner
// would not hear of the close.
TEST_F(Toasts, UpdateReplacesTheCloseCallbackOnlyWhenItHasOne) {
    const std::uint64_t id = Toast("A").on_close(record("original")).push(0ms, app);
    (void)Toast("A2").update(id, app);
    orvane::dismiss_toast(id, app);
    EXPECT_EQ(closed, (std::vector<std::string>{"original"}));
}

// A dismissed id cannot be updated in place, so the builder is pushed instead. The caller has to
// keep the returned id, because the old one stays closed.
TEST_F(Toasts, UpdateOfAClosedIdPushesANewToast) {
    const std::uint64_t id = Toast("Gone").push(0ms, app);
    orvane::dismiss_toast(id, app);
    const std::uint64_t fresh = Toast("Back").update(id, app);
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(queued(fresh));
    t.advance(4000);
    EXPECT_FALSE(queued(fresh));  // pushed with the builder's default timeout
}

// The work of a promise: settles after `ms` with the outcome.
ui::Task<orvane::ToastPromiseResult> work(ui::AsyncApp cx, double ms, orvane::ToastPromiseResult outcome) {
    // The timer follows the manual clock, so advancing it by `ms` settles the work. The outcome is
    // a by-value parameter and lives in the coroutine's frame across the wait.
    auto sleep = cx.timer(std::chrono::duration<double, std::milli>(ms));
    co_await sleep;
    co_return outcome;
}

TEST_F(Toasts, APromiseShowsLoadingThenItsOutcomeInPlace) {
    struct Case {
        orvane::ToastPromiseResult outcome;
        orvane::Color color;
        const char* title;
    };
    const std::vector<Case> cases = {
        {orvane::ToastPromiseResult("Done"), orvane::Color::Success, "Done"},
        {orvane::ToastPromiseResult(std::unexpect, "Failed"), orvane::Color::Danger, "Failed"},
    };
    for (const Case& c : cases) {
        // The task stays bound for the whole pass, because destroying it would stop the work
        // before it settles.
        auto [id, task] = Toast::promise_task(work(app.to_async(), 1500, c.outcome), "Working…", app);
        // A newer toast in front makes the position check below meaningful: a settled toast pushed
        // afresh would land ahead of it.
        const std::uint64_t other = Toast("Newer").push(0ms, app);
        ASSERT_TRUE(find(id) && find(id)->is_loading);
        t.advance(1500);
        // Fetched after the clock has moved, since settling rewrites the queued entry.
        const ToastData* settled = find(id);
        ASSERT_TRUE(settled) << c.title;
        EXPECT_FALSE(settled->is_loading);
        EXPECT_EQ(settled->color, c.color);
        EXPECT_EQ(settled->title, ui::SharedString(std::string_view(c.title)));
        EXPECT_EQ(s().toasts().back().id, id);  // in place, behind the newer toast
        t.advance(4000);
        EXPECT_FALSE(queued(id));  // the default clock from the settle
        // The newer toast is persistent. Left queued, it would be at the back in the next pass,
        // where that pass expects its own promise toast.
        orvane::dismiss_toast(other, app);
    }
}

TEST_F(Toasts, APromiseWhoseLoadingToastWasClosedShowsItsOutcomeAsANewToast) {
    auto [id, task] = Toast::promise_task(work(app.to_async(), 1500, "Done"), "Working…", app);
    // Closing the loading toast does not cancel the work, so the outcome still arrives and, with
    // its id gone, is pushed under a new one.
    orvane::dismiss_toast(id, app);
    t.advance(1500);
    ASSERT_EQ(s().toasts().size(), 1u);
    EXPECT_NE(s().toasts().front().id, id);
    EXPECT_EQ(s().toasts().front().title, ui::SharedString("Done"));
}

TEST_F(Toasts, ADroppedPromiseTaskLeavesTheLoadingToast) {
    std::uint64_t id = 0;
    {
        auto [loading, task] = Toast::promise_task(work(app.to_async(), 1500, "Done"), "Working…", app);
        // The id is copied out because the binding ends with this scope. So does the task, which
        // cancels the work long before its 1500 ms are over.
        id = loading;
    }
    t.advance(5000);
    ASSERT_TRUE(find(id));
    EXPECT_TRUE(find(id)->is_loading);
    EXPECT_EQ(s().toasts().size(), 1u);
}

// The cases vary Alt+T by one change at a time: letter case, an added modifier, the missing Alt or
// another key.
TEST(ToastHotkeys, MatchTheFourModifiersExactlyAndTheKeyInAnyCase) {
    const auto stroke = [](const char* key, ui::Modifiers m) { return ui::Keystroke{ui::SharedString(std::string_view(key)), m, std::nullopt}; };
    struct Case {
        ui::Keystroke keystroke;
        bool matches;
    };
    const ui::Modifiers alt{.alt = true};
    const std::vector<Case> cases = {
        {stroke("t", alt), true},
        {stroke("T", alt), true},                                  // letter case is ignored
        {stroke("t", {.alt = true, .function = true}), true},      // the function key is not looked at
        {stroke("t", {.alt = true, .shift = true}), false},        // Alt+Shift+T is another chord
        {stroke("t", {.control = true, .alt = true}), false},
        {stroke("t", {}), false},
        {stroke("y", alt), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orvane::DEFAULT_TOAST_HOTKEY.matches(c.keystroke), c.matches) << c.keystroke.key.view();
    EXPECT_FALSE(orvane::ToastHotkey::disabled().matches(stroke("", {})));
}

}  // namespace
