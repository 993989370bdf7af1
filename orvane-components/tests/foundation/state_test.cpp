/*
 * Checks the state helpers that components call while rendering: values owned by the caller or by
 * a slot, seeds that run once, and the app-wide focus-visible flag. Tests that draw capture locals
 * by reference in the render closure, draw frames and then inspect what the closure recorded.
 * `draw` renders again only when something asked for it, while `redraw` forces a frame, so the
 * choice between them matters to the expected counts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "orvane/components/focus_visible.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "ui/testing.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::Window;
namespace util = orvane::util;

TEST(Controlled, ACallerValueWinsAndTouchesNoSlot) {
    ui::TestWindow t;
    std::optional<bool> held;
    // Starts as true so that the false checked below can only come from the render.
    bool had_slot = true;
    t.render([&](Window& w, App& app) -> AnyElement {
        auto [value, slot] = util::controlled<bool>(w, app, "open", true, false);
        held = value;
        had_slot = slot.has_value();
        return ui::div().id("open");
    });
    t.draw();
    EXPECT_EQ(held, true);
    EXPECT_FALSE(had_slot);
    EXPECT_EQ(t.window().keyed_state_count(), 0u);
}

TEST(Controlled, AnOwnedValueIsSeededOnceFromTheFirstDefaultAndKeepsWrites) {
    ui::TestWindow t;
    std::string default_value = "first";
    std::vector<std::string> seen;
    std::optional<ui::Handle<std::string>> slot;
    t.render([&](Window& w, App& app) -> AnyElement {
        // The returned slot is empty when the caller supplies the value; here it holds the handle
        // that the test later writes through.
        auto [value, handle] = util::controlled<std::string>(w, app, "value", std::nullopt, default_value);
        seen.push_back(value);
        slot = handle;
        return ui::div().id("value");
    });
    t.draw();
    default_value = "second";
    t.redraw();
    ASSERT_TRUE(slot);
    // The update must notify, or the following `draw` would have no reason to render and "written"
    // would never be seen.
    slot->update(t.app(), [](std::string& v, ui::Context<std::string>& cx) {
        v = "written";
        cx.notify();
    });
    t.draw();
    // The forced second frame still reads "first": the changed default is ignored once the slot
    // exists.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "written"}));
}

TEST(Controlled, SlotsOfDistinctComponentsNeverMeetThoughTheirItemKeysDo) {
    ui::TestWindow t;
    std::vector<ui::Handle<bool>> slots;
    t.render([&](Window& w, App& app) -> AnyElement {
        // Each render starts afresh, so the size checked below is the number of slots in one
        // frame.
        slots.clear();
        for (const ui::ElementId& base : {ui::ElementId("list-a"), ui::ElementId("list-b")}) {
            // Both ids end in "item" and "same-key" and differ only in their base, so the slots
            // stay apart only if the whole scoped path counts.
            const auto id = orvane::element_id::scoped(orvane::element_id::scoped(base, "item"), "same-key");
            slots.push_back(*util::controlled<bool>(w, app, id, std::nullopt, false).second);
        }
        return ui::div();
    });
    t.draw();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_FALSE(slots[0] == slots[1]);
}

TEST(SeedOnce, RunsOnTheFirstFrameOnlyEvenWhenTheSeedChangesNothing) {
    ui::TestWindow t;
    int runs = 0;
    t.render([&](Window& w, App& app) -> AnyElement {
        // The callback changes no app state, so the helper has to remember that it ran rather than
        // look for a result. Three frames give one run.
        util::seed_once(w, app, "default", [&](App&) { ++runs; });
        return ui::div().id("default");
    });
    t.draw();
    t.redraw();
    t.redraw();
    EXPECT_EQ(runs, 1);
}

TEST(FocusVisible, KeysTurnItOnExceptModifiersAndEscape) {
    for (const char* key : {"fn", "alt", "win", "ctrl", "meta", "shift", "escape", "option", "control", "command",
                            "windows", "function"})
        EXPECT_FALSE(util::key_enables_focus_visible(key)) << key;
    for (const char* key : {"a", "down", "tab", "enter", "space", "f10"})
        EXPECT_TRUE(util::key_enables_focus_visible(key)) << key;
}

// The render counter stands in for redraw requests. It goes 1, 2, 2, 3: turning the flag on adds a
// frame, setting it on again adds none, and turning it off adds one.
TEST(FocusVisible, OnlyRealChangesStoreTheFlagAndRedraw) {
    ui::TestWindow t;
    int frames = 0;
    t.render([&](Window&, App&) -> AnyElement {
        ++frames;
        return ui::div();
    });
    t.draw();
    App& app = t.app();
    util::set_focus_visible(false, app);  // off before it ever existed: nothing is created
    EXPECT_FALSE(app.has_global<orvane::FocusVisible>());
    t.draw();
    EXPECT_EQ(frames, 1);

    util::set_focus_visible(true, app);
    EXPECT_TRUE(util::focus_visible(app));
    // The ring needs both the argument and the flag: a false argument hides it while the flag is
    // on, and a true one cannot show it once the flag is off.
    EXPECT_TRUE(util::shows_focus_ring(true, app));
    EXPECT_FALSE(util::shows_focus_ring(false, app));
    t.draw();
    EXPECT_EQ(frames, 2);
    util::set_focus_visible(true, app);
    t.draw();
    EXPECT_EQ(frames, 2);
    util::set_focus_visible(false, app);
    EXPECT_FALSE(util::shows_focus_ring(true, app));
    t.draw();
    EXPECT_EQ(frames, 3);
}

}  // namespace
