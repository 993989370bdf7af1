/*
 * Checks how a key list is toggled in place and which write helpers notify the observers of a
 * stored value. Window-backed tests create slots in the app, count their notifications and then
 * read the slots back. The count tells a write that compares first from one that always notifies.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvane/components/selection.hpp"
#include "ui/testing.hpp"

namespace {

namespace selection = orvane::selection;
using selection::Keys;

TEST(ToggleKey, RemovesTheFirstEqualKeyOrAppends) {
    const struct {
        Keys list;
        const char* key;
        Keys expected;
    } cases[] = {
        {{"a", "b", "c"}, "b", {"a", "c"}},
        {{"a", "c"}, "b", {"a", "c", "b"}},
        {{"a", "b", "a"}, "a", {"b", "a"}},
        {{}, "a", {"a"}},
        {{"a"}, "a", {}},
    };
    for (const auto& c : cases) {
        Keys keys = c.list;
        selection::toggle_key(keys, ui::SharedString(std::string_view(c.key)));
        EXPECT_EQ(keys, c.expected) << c.key;
    }
    Keys keys{"static"};
    // The text equals the literal but lives in other storage, so the removal proves that keys are
    // compared by content, not by address.
    selection::toggle_key(keys, ui::SharedString(std::string("stat") + "ic"));  // built at run time
    EXPECT_TRUE(keys.empty());
}

struct SlotWrites : ::testing::Test {
    ui::TestWindow t;
    // Refers into `t`, so `t` must stay declared above it.
    ui::App& app = t.app();
    int frames = 0;

    // Counts the notifications of `slot` as the frames they would cause.
    template <class T>
    ui::Subscription count(const ui::Handle<T>& slot) {
        // The callback captures the fixture, and the tests keep the returned subscription in a
        // local while they count.
        return app.observe(slot, [this](const ui::Handle<T>&, ui::App&) { ++frames; });
    }
};

TEST_F(SlotWrites, TheCompareFirstCursorWriteAsksForAFrameOnlyOnAChange) {
    auto cursor = app.make<selection::OptionalKey>();
    auto counting = count(cursor);
    selection::write_key_if_changed(cursor, "a", app);  // empty slot
    // An equal key from a separately built string adds no notification, so the count stays at the
    // 1 from filling the empty slot.
    selection::write_key_if_changed(cursor, ui::SharedString(std::string("a")), app);
    EXPECT_EQ(frames, 1);
    selection::write_key_if_changed(cursor, "b", app);
    EXPECT_EQ(frames, 2);
    selection::write_key(cursor, "b", app);  // the plain write never compares
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(cursor.read(app), selection::OptionalKey("b"));
}

TEST_F(SlotWrites, WholeValueWritesAlwaysAskForAFrame) {
    auto list = app.make<Keys>(Keys{"x"});
    auto set = app.make<selection::KeySet>();
    auto tab = app.make<ui::SharedString>();
    auto focus = app.make<orvane::TabFocusState>(orvane::TabFocusState{"a", "a", {"a", "b"}});
    auto a = count(list), b = count(set), c = count(tab), d = count(focus);
    // The repeated "b" is there to show that `write_keys` stores the list without normalizing it.
    const Keys picked{"b", "a", "b"};
    selection::write_keys(list, picked, app);
    selection::write_keys(list, picked, app);
    const selection::KeySet keys{"k"};
    selection::write_key_set(set, keys, app);
    selection::write_key_set(set, selection::KeySet{"k", "j"}, app);
    selection::write_key(tab, "panel", app);
    selection::write_focused_key(focus, "a", app);  // the same key still asks
    selection::write_focused_key(focus, "b", app);
    // Two list writes, two set writes, one tab write and two focus writes: 2 + 2 + 1 + 2 = 7,
    // though some of them repeat the stored value.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(focus.read(app), (orvane::TabFocusState{"b", "a", {"a", "b"}}));  // only the key moves
    EXPECT_EQ(list.read(app), picked);  // order and duplicates as given
    EXPECT_EQ(set.read(app), (selection::KeySet{"j", "k"}));
    EXPECT_EQ(tab.read(app), "panel");
}

}  // namespace
