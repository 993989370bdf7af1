/*
 * Checks the rules for selecting keys and for moving through a list by keyboard, calling them on
 * plain values without a window or an app. The selection half passes an ordered list of keys and a
 * pressed key, then compares the resulting list, order included. The navigation half works on
 * positions: `resolve` turns a key name into a move among the allowed stops, while a `Typeahead`
 * buffer gathers timed presses into a query that `typeahead` looks up in the labels. Times are
 * passed in by hand, so nothing waits on a real clock.
 */
#include <gtest/gtest.h>

#include "orvane/components/list_nav.hpp"
#include "orvane/components/selection.hpp"

namespace {

using orvane::SelectionBehavior;
using orvane::SelectionMode;
namespace selection = orvane::selection;
namespace list_nav = orvane::list_nav;
using Keys = selection::Keys;

// In Single mode a press on a held key clears the whole list, so {"a", "b"} with "b" gives {};
// with `disallow_empty` it shrinks to {"b"} instead. Multiple keeps the existing order and
// appends, and `disallow_empty` blocks only the removal of the last key. None hands the list back
// untouched. Keys differ by case.
TEST(Selection, NextSelectionFollowsTheToggleRule) {
    const struct {
        SelectionMode mode;
        Keys current;
        const char* key;
        bool disallow_empty;
        Keys expected;
    } cases[] = {
        {SelectionMode::Single, {}, "a", false, {"a"}},
        {SelectionMode::Single, {"a"}, "a", false, {}},
        {SelectionMode::Single, {"a"}, "a", true, {"a"}},
        {SelectionMode::Single, {"a", "b"}, "b", false, {}},
        {SelectionMode::Single, {"a", "b"}, "b", true, {"b"}},
        {SelectionMode::Single, {"a", "b"}, "c", false, {"c"}},
        {SelectionMode::Multiple, {"c", "a"}, "b", false, {"c", "a", "b"}},
        {SelectionMode::Multiple, {"a", "b", "c"}, "b", false, {"a", "c"}},
        {SelectionMode::Multiple, {"a"}, "a", true, {"a"}},
        {SelectionMode::Multiple, {"a"}, "a", false, {}},
        {SelectionMode::Multiple, {"a", "b"}, "a", true, {"b"}},
        {SelectionMode::Multiple, {"a"}, "A", false, {"a", "A"}},
        {SelectionMode::None, {"a", "b"}, "a", false, {"a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(selection::next_selection(c.current, ui::SharedString(std::string_view(c.key)), c.mode,
                                            c.disallow_empty),
                  c.expected)
            << c.mode.name() << " " << c.key;
    }
    EXPECT_FALSE(selection::reports_changes(SelectionMode::None));
    EXPECT_TRUE(selection::reports_changes(SelectionMode::Single));
    EXPECT_TRUE(selection::reports_changes(SelectionMode::Multiple));
}

TEST(Selection, CompanionHelpers) {
    // Replace makes the pressed key the whole selection, even in Multiple mode.
    EXPECT_EQ(selection::next_selection_with_behavior({"a", "b"}, "a", SelectionMode::Multiple,
                                                      SelectionBehavior::Replace, false),
              Keys{"a"});
    // Pressing the only selected key again keeps it under Replace, where Toggle below empties the
    // list.
    EXPECT_EQ(selection::next_selection_with_behavior({"a"}, "a", SelectionMode::Multiple, SelectionBehavior::Replace,
                                                      false),
              Keys{"a"});
    EXPECT_EQ(selection::next_selection_with_behavior({"a"}, "a", SelectionMode::Multiple, SelectionBehavior::Toggle,
                                                      false),
              Keys{});
    // Only the first "a" goes, so the duplicate at the end survives the toggle.
    Keys keys{"a", "b", "a"};
    selection::toggle_key(keys, "a");
    EXPECT_EQ(keys, (Keys{"b", "a"}));
    selection::toggle_key(keys, "c");
    EXPECT_EQ(keys, (Keys{"b", "a", "c"}));
    // With true, the first occurrence of each key keeps its place; with false, just the first key
    // is left.
    EXPECT_EQ(selection::normalize_selection({"b", "a", "b", "c", "a"}, true), (Keys{"b", "a", "c"}));
    EXPECT_EQ(selection::normalize_selection({"b", "a"}, false), Keys{"b"});
    EXPECT_EQ(selection::normalize_selection({}, false), Keys{});
}

TEST(ListNav, ResolveMovesAmongStops) {
    using list_nav::Move;
    // Position 1 is deliberately not a stop. From there "down" goes to the first stop and "up" to
    // the last, not to the nearest neighbour, just as if there were no cursor.
    const std::size_t stops[] = {0, 2, 3};
    const struct {
        std::optional<std::size_t> from;
        const char* key;
        bool wrap;
        Move expected;
    } cases[] = {
        {0, "down", false, Move::to(2)},    {3, "down", false, Move::to(3)},   {3, "down", true, Move::to(0)},
        {0, "up", false, Move::to(0)},      {0, "up", true, Move::to(3)},      {1, "down", false, Move::to(0)},
        {1, "up", false, Move::to(3)},      {{}, "home", false, Move::to(0)},  {{}, "end", false, Move::to(3)},
        {2, "enter", false, Move::activate()}, {{}, "space", false, Move::activate()},
        {2, "pageup", false, Move::ignore()}, {2, "left", false, Move::ignore()}, {2, "tab", false, Move::ignore()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(list_nav::resolve(stops, c.from, c.key, c.wrap), c.expected) << c.key;
    }
    // Without stops even "enter" is ignored, though a cursor position is given: there is nothing
    // to activate.
    EXPECT_EQ(list_nav::resolve({}, 0, "enter", true), Move::ignore());
}

TEST(ListNav, TypeaheadKeys) {
    // One letter or numeral of any script counts; named keys, pairs of letters, symbols and a byte
    // that is not valid UTF-8 do not.
    for (const char* key : {"a", "Z", "7", "é", "Ж", "あ", "٣", "Ⅻ"}) EXPECT_TRUE(list_nav::is_typeahead_key(key)) << key;
    for (const char* key : {"-", " ", "enter", "", "ab", "€", "\xff"}) EXPECT_FALSE(list_nav::is_typeahead_key(key)) << key;
}

TEST(ListNav, TypeaheadSearchesFromTheCursorAndRepeatsStep) {
    const ui::SharedString labels[] = {"Apple", "Banana", "blueberry", "Cherry"};
    const std::size_t stops[] = {0, 1, 2, 3};
    list_nav::Typeahead buffer;
    // The hour of headroom lets a later push step the clock back by an hour without going below
    // the epoch.
    const auto t0 = list_nav::Clock::time_point() + std::chrono::hours(1);

    // A first letter after a pause searches after the cursor; the same letter again steps on, wrapping.
    std::string query = buffer.push("b", t0);
    // A lone first letter already counts as a repeat, which makes the search start after the
    // cursor: from "Banana" at 1 it finds "blueberry" at 2, ignoring case.
    EXPECT_TRUE(buffer.is_repeat());
    EXPECT_EQ(list_nav::typeahead(labels, stops, 1, query, buffer.is_repeat()), 2u);
    query = buffer.push("b", t0 + std::chrono::milliseconds(500));
    // The second press does not build "bb". The search from 2 then passes "Cherry" and "Apple" and
    // wraps to "Banana" at 1.
    EXPECT_EQ(query, "b");
    EXPECT_EQ(list_nav::typeahead(labels, stops, 2, query, buffer.is_repeat()), 1u);

    // A growing query re-tests the current item first.
    list_nav::Typeahead growing;
    growing.push("b", t0);
    query = growing.push("l", t0 + std::chrono::milliseconds(999));
    EXPECT_EQ(query, "bl");
    EXPECT_FALSE(growing.is_repeat());
    // "Banana" at the cursor is tested first and fails on "bl", so the answer is 2.
    EXPECT_EQ(list_nav::typeahead(labels, stops, 1, query, growing.is_repeat()), 2u);

    // Exactly one second later continues; more than one second starts over.
    list_nav::Typeahead paused;
    paused.push("c", t0);
    EXPECT_EQ(paused.push("h", t0 + std::chrono::seconds(1)), "ch");
    // The pause is measured from the previous push, not the first: 2001 - 1000 = 1001 ms, just
    // over the limit.
    EXPECT_EQ(paused.push("a", t0 + std::chrono::milliseconds(2001)), "a");
    EXPECT_EQ(paused.push("p", t0 - std::chrono::hours(1)), "ap");  // a clock going back saturates at zero

    const ui::SharedString accented[] = {"zeta", "éclair", "2 pieces"};
    // Stop 5 lies past the three labels. The "q" search matches nothing, so it has to get past
    // that stop without reading a label there.
    const std::size_t all[] = {0, 1, 2, 5};
    // Case is ignored beyond ASCII too.
    EXPECT_EQ(list_nav::typeahead(accented, all, {}, "É", true), 1u);
    EXPECT_EQ(list_nav::typeahead(accented, all, {}, "2", true), 2u);
    EXPECT_EQ(list_nav::typeahead(accented, all, {}, "q", true), std::nullopt);
    EXPECT_EQ(list_nav::typeahead(accented, {}, {}, "z", true), std::nullopt);
    EXPECT_EQ(list_nav::typeahead(accented, all, {}, "", true), std::nullopt);
}

}  // namespace
