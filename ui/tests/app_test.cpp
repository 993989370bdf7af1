/*
 * Exercises the app, entity and window runtime through a headless-style TestWindow, which supplies
 * the App, its window and a controllable platform and clock. State lives in entities reached
 * through handles; updates queue effects such as notifications, events and deferred calls, which
 * run once the outermost update returns. Notifying an entity that a window read while rendering
 * marks that window as needing a frame, and drawing clears the mark. Tests that check for a redraw
 * therefore draw first, so that the mark they see later comes from the change under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing.hpp"

namespace {

using namespace std::chrono_literals;
using ui::App;
using ui::Handle;

struct Counter {
    int value = 0;
};
struct Changed {
    int to;
};

struct Theme {
    std::string name = "light";
};

TEST(Entities, UpdateNotifiesObserversAfterTheOutermostUpdate) {
    ui::TestWindow t;
    App& app = t.app();
    Handle<Counter> counter = app.make<Counter>();
    std::vector<int> seen;
    auto sub = app.observe(counter, [&](Handle<Counter> h, App& app) { seen.push_back(h.read(app).value); });
    app.update([&](App& app) {
        // Nested in app.update, so this returns without flushing its notification. The two
        // notifications are not merged into one call: the observer runs twice, and since it reads
        // the entity at flush time, it sees the final 2 both times rather than 1 and then 2.
        counter.update(app, [](Counter& c, ui::Context<Counter>& cx) {
            c.value = 1;
            cx.notify();
        });
        counter.update(app, [](Counter& c, ui::Context<Counter>& cx) {
            c.value = 2;
            cx.notify();
        });
        EXPECT_TRUE(seen.empty());  // effects wait for the outermost update
    });
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    sub.cancel();
    // This update is itself the outermost one, so its effects have run by the time it returns; the
    // unchanged size shows that the cancelled subscription got nothing.
    counter.update(app, [](Counter& c, ui::Context<Counter>& cx) {
        c.value = 3;
        cx.notify();
    });
    EXPECT_EQ(seen.size(), 2u);
}

TEST(Entities, EmitReachesSubscribersOfThatEventType) {
    ui::TestWindow t;
    App& app = t.app();
    auto counter = app.make<Counter>();
    std::vector<int> events;
    auto sub = app.subscribe<Changed>(counter, [&](Handle<Counter>, const Changed& e, App&) { events.push_back(e.to); });
    // Listens on the same entity for another event type; a -1 in the list would mean events were
    // delivered without regard to their type.
    auto other = app.subscribe<int>(counter, [&](Handle<Counter>, const int&, App&) { events.push_back(-1); });
    counter.update(app, [](Counter&, ui::Context<Counter>& cx) { cx.emit(Changed{7}); });
    EXPECT_EQ(events, std::vector<int>{7});
}

TEST(Entities, WeakHandlesFailQuietlyAndReleaseObserversRunOnce) {
    ui::TestWindow t;
    App& app = t.app();
    auto counter = app.make<Counter>(Counter{5});
    auto weak = counter.downgrade();
    // -1 stands for "not released yet", a value the counter never holds here.
    int released_with = -1;
    auto sub = app.observe_release(counter, [&](Counter& c, App&) { released_with = c.value; });
    auto copy = counter;
    EXPECT_TRUE(copy == counter);
    counter = {};
    EXPECT_EQ(released_with, -1);  // a strong handle remains
    // A weak update succeeds while some strong handle lives and wraps the callback's return value.
    // Raising 5 to 6 here also lets the release check below prove that the observer receives the
    // entity's last state, not its initial one.
    auto result = weak.update(app, [](Counter& c) { return ++c.value; });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, 6);
    copy = {};
    EXPECT_EQ(released_with, 6);
    EXPECT_FALSE(weak.upgrade().has_value());
    EXPECT_FALSE(weak.update(app, [](Counter& c) { c.value = 9; }).has_value());
}

TEST(Entities, NotifyRedrawsOnlyWindowsThatReadTheEntity) {
    ui::TestWindow t;
    App& app = t.app();
    auto read = app.make<Counter>();
    auto unread = app.make<Counter>();
    // Reading the entity inside the render callback is what ties it to this window; the other
    // counter is left out on purpose.
    t.render([&](ui::Window&, App& app) {
        return ui::AnyElement(ui::div().w(ui::px(static_cast<float>(10 + read.read(app).value))).h(ui::px(5)));
    });
    t.draw();
    const auto frames = t.window().frame_count();
    unread.update(app, [](Counter& c, ui::Context<Counter>& cx) {
        c.value = 1;
        cx.notify();
    });
    EXPECT_FALSE(t.window().needs_frame());
    read.update(app, [](Counter& c, ui::Context<Counter>& cx) {
        c.value = 4;
        cx.notify();
    });
    EXPECT_TRUE(t.window().needs_frame());
    int presented = 0;
    // Installed after the first draw, so the count covers just the frame caused by the
    // notification.
    t.app().set_frame_presenter([&](ui::Window&, App&) { ++presented; });
    t.draw();
    EXPECT_EQ(t.window().frame_count(), frames + 1);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(t.window().scene().order().size(), 0u);  // nothing painted: no background
}

TEST(Globals, SetReadMutateObserveAndDefault) {
    ui::TestWindow t;
    App& app = t.app();
    EXPECT_FALSE(app.has_global<Theme>());
    // Creates the missing global from a default-constructed Theme. It comes before the observer is
    // registered, so the two notifications counted below are those of set_global and
    // update_global.
    EXPECT_EQ(app.default_global<Theme>().name, "light");
    int observed = 0;
    auto sub = app.observe_global<Theme>([&](App&) { ++observed; });
    app.set_global(Theme{"dark"});
    EXPECT_EQ(app.global<Theme>().name, "dark");
    app.update_global<Theme>([](Theme& theme, App&) { theme.name = "dim"; });
    EXPECT_EQ(app.global<Theme>().name, "dim");
    EXPECT_EQ(observed, 2);
    EXPECT_TRUE(t.window().needs_frame());
}

// Two apps holding the same kind of global, read in turn and one replaced: each reads its own.
TEST(Globals, AppsReadInTurnEachSeeTheirOwn) {
    ui::TestWindow a;
    ui::TestWindow b;
    a.app().set_global(Theme{"first"});
    b.app().set_global(Theme{"second"});
    // The second round returns to the first app after the other was read, which would expose a
    // lookup that remembered the wrong app's value.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a.app().global<Theme>().name, "first");
        EXPECT_EQ(b.app().global<Theme>().name, "second");
    }
    a.app().set_global(Theme{"third"});
    EXPECT_EQ(a.app().global<Theme>().name, "third");
    EXPECT_EQ(b.app().global<Theme>().name, "second");
}

namespace orvane_like {
// Nested in a named namespace inside the unnamed one, so the expected message has to carry the
// full path and not just the type's name.
struct ThemeProvider {};
}  // namespace orvane_like

TEST(GlobalsDeathTest, MissingGlobalStopsWithItsTypePath) {
    // The window is built inside the statement, so it exists in the process that is expected to
    // die. The message is matched as a regular expression, hence the escaped parentheses.
    EXPECT_DEATH(
        {
            ui::TestWindow t;
            (void)t.app().global<orvane_like::ThemeProvider>();
        },
        "no state of type \\(anonymous namespace\\)::orvane_like::ThemeProvider exists");
}

TEST(App, DeferRunsAfterTheUpdateAndWindowDeferIsDroppedWithItsWindow) {
    ui::TestWindow t;
    App& app = t.app();
    std::vector<std::string> log;
    app.update([&](App& app) {
        app.defer([&](App&) { log.push_back("deferred"); });
        log.push_back("update");
    });
    EXPECT_EQ(log, (std::vector<std::string>{"update", "deferred"}));

    // The window closes in the same update that queued its callback, so it is gone before deferred
    // work runs and the log stays at two entries.
    app.update([&](App&) {
        t.window().defer([&](ui::Window&, App&) { log.push_back("window"); });
        t.window().close();
    });
    t.draw();
    EXPECT_EQ(log.size(), 2u);
}

TEST(App, OpenUrlPassesOnlyWebAndMailTargets) {
    ui::TestWindow t;
    t.app().open_url("https://example.com");
    t.app().open_url("#");
    t.app().open_url("file:///etc/passwd");
    EXPECT_EQ(t.platform().opened_urls(), std::vector<std::string>{"https://example.com"});
}

TEST(App, ReducedMotionAndRefreshRedrawWindows) {
    ui::TestWindow t;
    t.draw();
    EXPECT_FALSE(t.window().needs_frame());
    t.app().set_reduced_motion(true);
    EXPECT_TRUE(t.app().reduced_motion());
    EXPECT_TRUE(t.window().needs_frame());
    t.draw();
    t.app().refresh_windows();
    EXPECT_TRUE(t.window().needs_frame());
}

TEST(App, AfterNextFrameSchedulesThatFrame) {
    ui::TestWindow t;
    t.draw();
    int calls = 0;
    std::uint64_t frame_seen = 0;
    // The callback runs once the frame is counted, so it sees before + 1, and it is used up by
    // that frame: the later redraw leaves calls at 1.
    t.window().after_next_frame([&](ui::Window& w, App&) {
        ++calls;
        frame_seen = w.frame_count();
    });
    EXPECT_TRUE(t.window().needs_frame());
    const auto before = t.window().frame_count();
    t.draw();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(frame_seen, before + 1);
    t.redraw();
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

// A view that counts its own renders; its id lets the test look up where it was laid out.
struct Label {
    int renders = 0;
    ui::AnyElement render(ui::Window&, ui::Context<Label>& cx) {
        ++renders;
        (void)cx;
        return ui::div().id("label").w(ui::px(10)).h(ui::px(10));
    }
};

TEST(Views, AViewInsideTheTreeRendersEveryFrameAndItsNotifyRedraws) {
    ui::TestWindow t;
    auto label = t.app().make<Label>();
    t.render([&](ui::Window&, App&) { return ui::AnyElement(ui::div().child(label)); });
    t.draw();
    EXPECT_EQ(label.read(t.app()).renders, 1);
    EXPECT_TRUE(t.bounds_of("label").has_value());
    label.update(t.app(), [](Label&, ui::Context<Label>& cx) { cx.notify(); });
    EXPECT_TRUE(t.window().needs_frame());
    t.draw();
    EXPECT_EQ(label.read(t.app()).renders, 2);
}

TEST(Windows, PopupsReportFailureAndAnimationFramesComeWithTheClock) {
    ui::TestWindow t;
    ui::WindowOptions popup;
    popup.kind = ui::WindowKind::Popup;
    popup.position = ui::Point{100, 100};
    // The text given here comes back as the error of open_window; passing nullopt lets popups open
    // again.
    t.platform().fail_popups("no compositor");
    auto failed = t.app().open_window(popup, t.app().make<Label>());
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error(), "no compositor");
    t.platform().fail_popups(std::nullopt);
    auto opened = t.app().open_window(popup, t.app().make<Label>());
    ASSERT_TRUE(opened.has_value());
    EXPECT_TRUE(t.platform_window().is_active());  // a popup never takes focus

    t.draw();
    const auto frames = t.window().frame_count();
    t.window().request_animation_frame();
    t.advance(16);
    EXPECT_EQ(t.window().frame_count(), frames + 1);
    t.advance(16);
    EXPECT_EQ(t.window().frame_count(), frames + 1);  // nobody asked again
}

}  // namespace

namespace {

TEST(Windows, AnAnimationAsksForOneFramePerTickNotAnEndlessLoop) {
    ui::TestWindow t;
    int frames = 0;
    t.render([&](ui::Window& w, App&) {
        ++frames;
        // Asking from within render must not make the window due at once, or drawing would never
        // settle. The request waits for the clock: each 16 ms step renders one frame, which asks
        // for the next, giving after_first + 1 and then + 2.
        w.request_animation_frame();  // as a running animation does every frame
        return ui::AnyElement(ui::div());
    });
    t.draw();
    const int after_first = frames;
    t.draw();
    EXPECT_EQ(frames, after_first);  // settled until the clock moves
    t.advance(16);
    EXPECT_EQ(frames, after_first + 1);
    t.advance(16);
    EXPECT_EQ(frames, after_first + 2);
}

}  // namespace
