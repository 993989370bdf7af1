/*
 * Drives the pressed state of a part by hand-made key and pointer calls, then checks the helpers
 * for press styles, fades and chained handlers. A key press sets the slot's flag and adds a record
 * to the app-wide ActiveKeyboardPresses; releasing a key removes its record and clears the flag
 * once no other key holds the slot. Pointer presses go through set_pressed and
 * release_pointer_press, which must respect those records. release_keyboard_press names the slot,
 * while end_keyboard_press finds it by key alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/components/interaction.hpp"
#include "ui/testing.hpp"

namespace {

using ui::App;
using ui::Window;
namespace util = orvane::util;

// Here held marks an auto-repeat, not the first key-down.
ui::KeyDownInput key_down(const char* key, bool held = false, ui::Modifiers modifiers = {}) {
    return ui::KeyDownInput{ui::Keystroke{ui::SharedString(std::string_view(key)), modifiers, std::nullopt}, held};
}

// Member order matters: app and w refer into t, slot is made from app, and counting observes slot
// and writes to notifications through this.
struct Presses : ::testing::Test {
    ui::TestWindow t;
    App& app = t.app();
    Window& w = t.window();
    util::InteractionHandle slot = app.make<util::Interaction>();
    int notifications = 0;
    ui::Subscription counting = app.observe(slot, [this](const util::InteractionHandle&, App&) { ++notifications; });

    bool pressed() { return slot.read(app).pressed; }
    // The global may not have been created yet, and that counts as no records.
    std::size_t records() {
        return app.has_global<orvane::ActiveKeyboardPresses>() ? app.global<orvane::ActiveKeyboardPresses>().records.size()
                                                                 : 0;
    }
};

TEST_F(Presses, AHeldKeyPressesOnceAndItsReleaseClears) {
    util::begin_keyboard_press(slot, key_down("space"), w, app);
    util::begin_keyboard_press(slot, key_down("space", true), w, app);  // auto-repeat
    util::begin_keyboard_press(slot, key_down("space"), w, app);        // a second report of the held key
    // Three key-downs leave one record and one notification, so a single release is enough to
    // clear the part.
    EXPECT_TRUE(pressed());
    EXPECT_EQ(records(), 1u);
    EXPECT_EQ(notifications, 1);
    util::release_keyboard_press(slot, "space", w, app);
    EXPECT_FALSE(pressed());
    EXPECT_EQ(notifications, 2);
}

TEST_F(Presses, OnlyEnterAndSpaceBeginPressesWhateverTheModifiers) {
    for (const char* key : {"escape", "tab", "a"}) util::begin_keyboard_press(slot, key_down(key), w, app);
    EXPECT_FALSE(pressed());
    EXPECT_EQ(records(), 0u);
    // Shift does not stop Enter from starting a press.
    util::begin_keyboard_press(slot, key_down("enter", false, {.shift = true}), w, app);
    EXPECT_TRUE(pressed());
}

TEST_F(Presses, APartHeldByEnterAndSpaceStaysPressedUntilBothAreUp) {
    util::begin_keyboard_press(slot, key_down("enter"), w, app);
    util::begin_keyboard_press(slot, key_down("space"), w, app);
    // Enter's record goes, but Space still holds the same slot, so the flag stays set.
    util::end_keyboard_press("enter", w, app);  // the root's key-up
    EXPECT_TRUE(pressed());
    util::end_keyboard_press("space", w, app);
    EXPECT_FALSE(pressed());
}

TEST_F(Presses, APointerReleaseNeverEndsAKeyboardPress) {
    // set_pressed writes the flag and no record, so with no key held the pointer release clears
    // it.
    util::set_pressed(slot, true, app);  // mouse-down
    util::release_pointer_press(slot, w, app);
    EXPECT_FALSE(pressed());

    util::begin_keyboard_press(slot, key_down("space"), w, app);
    util::set_pressed(slot, true, app);
    util::release_pointer_press(slot, w, app);  // mouse-up over the part while Space is held
    EXPECT_TRUE(pressed());
    EXPECT_TRUE(util::keyboard_press_active(slot, w, app));
    util::end_keyboard_press("space", w, app);
    EXPECT_FALSE(pressed());
}

TEST_F(Presses, EndingPressesIgnoresOtherKeysAndEndAllReleasesEveryKey) {
    // Called before any press, this must not create the global just to empty it.
    util::end_all_keyboard_presses(w, app);  // no record yet: nothing is created
    EXPECT_FALSE(app.has_global<orvane::ActiveKeyboardPresses>());
    util::begin_keyboard_press(slot, key_down("enter"), w, app);
    util::begin_keyboard_press(slot, key_down("space"), w, app);
    // Neither call matches a record: no press was begun with these keys, so both records stay.
    util::end_keyboard_press("a", w, app);
    util::release_keyboard_press(slot, "escape", w, app);
    EXPECT_EQ(records(), 2u);
    util::end_all_keyboard_presses(w, app);
    EXPECT_EQ(records(), 0u);
    EXPECT_FALSE(pressed());
}

TEST_F(Presses, ARecordOfAPartThatStoppedRenderingIsDroppedAtTheNextPress) {
    auto gone = app.make<util::Interaction>();
    util::begin_keyboard_press(gone, key_down("space"), w, app);
    gone = app.make<util::Interaction>();  // the held part's slot is released
    // A record does not keep its slot alive. Beginning a press sweeps out the stale one, which
    // leaves one record, not two.
    util::begin_keyboard_press(slot, key_down("enter"), w, app);
    EXPECT_EQ(records(), 1u);
    util::end_all_keyboard_presses(w, app);
    EXPECT_FALSE(pressed());
}

TEST(PressStyle, PlacementMovesToTheSlotAndSizesAreShared) {
    struct Case {
        ui::Length width;
        ui::Length skin_width;
    };
    // The slot is the outer box and the skin sits inside it. A relative width goes to the slot and
    // the skin fills it; repeating 50% on both would leave the skin a quarter of the parent. A
    // pixel width can be given to both.
    for (const Case& c : {Case{ui::percent(50), ui::relative(1)}, Case{ui::px(120), ui::px(120)}}) {
        ui::PartialStyle style;
        style.width = c.width;
        style.min_height = ui::px(10);
        style.margin_left = ui::px(4);
        style.flex_grow = 1;
        style.position = ui::Position::Absolute;
        style.padding_top = ui::px(3);
        style.background = ui::Background::solid(ui::rgb(0xff0000));
        // Margin, flex and position place the part among its siblings, so they go to the slot
        // alone. Padding and background belong to the skin, and min_height is set on both so that
        // neither box is smaller.
        const auto [skin, slot] = util::split_press_style(style);
        EXPECT_EQ(slot.width, c.width);
        EXPECT_EQ(skin.width, c.skin_width);
        EXPECT_EQ(slot.min_height, ui::px(10));
        EXPECT_EQ(skin.min_height, ui::px(10));
        EXPECT_EQ(slot.margin_left, ui::px(4));
        EXPECT_FALSE(skin.margin_left);
        EXPECT_EQ(slot.flex_grow, 1.0f);
        EXPECT_FALSE(skin.flex_grow);
        EXPECT_EQ(slot.position, ui::Position::Absolute);
        EXPECT_FALSE(skin.position);
        EXPECT_EQ(skin.padding_top, ui::px(3));
        EXPECT_FALSE(slot.padding_top);
        EXPECT_TRUE(skin.background && !slot.background);
    }
}

TEST(FadeEndpoints, OverridesReplaceTheComponentsFills) {
    const ui::Hsla a = ui::rgb(0x111111), b = ui::rgb(0x222222), bg = ui::rgb(0x333333), hv = ui::rgb(0x444444);
    using P = util::FillPair;
    struct Case {
        std::optional<P> fills;
        std::optional<ui::Hsla> background, hover;
        std::optional<P> expected;
    };
    // A pair is the resting fill and the hover fill. A background without a hover fill replaces
    // both, giving {bg, bg}, so hovering does not bring back b. Without component fills both
    // overrides are needed; one alone gives no fade.
    const Case cases[] = {
        {P{a, b}, bg, hv, P{bg, hv}},     {P{a, b}, std::nullopt, hv, P{a, hv}},
        {std::nullopt, bg, hv, P{bg, hv}}, {std::nullopt, std::nullopt, hv, std::nullopt},
        {P{a, b}, bg, std::nullopt, P{bg, bg}}, {P{a, b}, std::nullopt, std::nullopt, P{a, b}},
        {std::nullopt, bg, std::nullopt, std::nullopt},
    };
    // The index is printed because the cases have no names.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(util::fade_endpoints(cases[i].fills, cases[i].background, cases[i].hover), cases[i].expected) << i;
}

TEST(ChainPress, RunsTheEarlierHandlerThenTheNewOne) {
    std::vector<std::string> log;
    ui::Callback<void(int)> handler;
    // The handler is still empty here, so the first chaining only stores the new callback; the
    // second has to keep it and run it first.
    util::chain_press(handler, ui::Callback<void(int)>([&](int v) { log.push_back(std::string("a").append(std::to_string(v))); }));
    util::chain_press(handler, ui::Callback<void(int)>([&](int v) { log.push_back(std::string("b").append(std::to_string(v))); }));
    handler(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"}));
    // tnum is the OpenType feature for digits of equal width, and 1 turns it on.
    EXPECT_EQ(util::tabular_font_features(), std::vector<ui::FontFeature>{ui::FontFeature::make("tnum", 1)});
}

}  // namespace
