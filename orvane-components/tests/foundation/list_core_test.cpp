// The popup lists' keyboard core driven key by key: moves, pages, type-ahead, seating on open, hover
// seating and the repair of a cursor whose item was removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/list_core.hpp"
#include "ui/element.hpp"

namespace {

using orvane::ListCore;
using orvane::ListKey;
using orvane::ListRows;
using orvane::ListScroll;
using orvane::OpenFocus;
using orvane::PageKeys;

// Rows a..e with c disabled, labels "Apple", "Banana", ...
struct Rows {
    std::vector<ui::SharedString> keys{"a", "b", "c", "d", "e"};
    std::vector<std::size_t> stops{0, 1, 3, 4};
    std::vector<ui::SharedString> labels{"Apple", "Banana", "Cherry", "Date", "Elder"};
    [[nodiscard]] ListRows view() const { return {keys, stops, labels}; }
};

struct ListCores : orvane_test::ComponentTest {
    std::optional<ListCore::CursorSlot> cursor;
    std::optional<ListCore::TypeaheadSlot> typed;
    std::optional<ListCore::RowsSlot> previous;
    orvane::VirtualListHandle list = orvane::VirtualListHandle::uniform(30);
    ui::UniformListScrollHandle uniform = *list.uniform_scroll();

    // Keeps the slots alive by opening them every frame, as a component does.
    void open_slots() {
        show([this](ui::Window& w, ui::App& app) {
            cursor = ListCore::cursor_state("list", w, app);
            typed = ListCore::typeahead_state("list", w, app);
            previous = ListCore::rows_state("list", w, app);
            return ui::AnyElement(ui::div());
        });
    }
    ListCore core(bool wrap = false, PageKeys pages = PageKeys::Ends, bool typeahead = true) {
        return {*cursor, typeahead ? typed : std::nullopt, wrap, pages, ListScroll{ListScroll::Uniform{uniform, 36}}};
    }
    std::optional<ui::SharedString> stored() { return cursor->read(app); }
};

TEST_F(ListCores, KeysFromNoCursorAndAtTheEnds) {
    open_slots();
    const Rows rows;
    const ListCore c = core();
    EXPECT_EQ(c.key_down(rows.view(), "pagedown", {}, app), ListKey::unhandled());
    EXPECT_EQ(c.key_down(rows.view(), "enter", {}, app), ListKey::activate(std::nullopt));
    EXPECT_EQ(c.key_down(rows.view(), "up", {}, app), ListKey::moved(std::nullopt, 4, false));
    EXPECT_EQ(stored(), ui::SharedString("e"));
    // Without wrap, Down on the last stop stays and reveals it again.
    EXPECT_EQ(c.key_down(rows.view(), "down", {}, app), ListKey::moved(4, 4, false));
    // Ends: Page Down on the last stop is not a move.
    EXPECT_EQ(c.key_down(rows.view(), "pagedown", {}, app), ListKey::unhandled());
    EXPECT_EQ(c.key_down(rows.view(), "pageup", {}, app), ListKey::moved(4, 0, false));
    // Up over the disabled row skips it.
    c.set_cursor(ui::SharedString("d"), app);
    EXPECT_EQ(c.key_down(rows.view(), "up", {}, app), ListKey::moved(3, 1, false));
    EXPECT_TRUE(uniform.pending_scroll().has_value());
}

TEST_F(ListCores, EmptyStopsLeaveEveryKeyUnhandled) {
    open_slots();
    const std::vector<ui::SharedString> keys{"a"};
    const ListRows rows{keys, {}, keys};
    for (const char* key : {"down", "up", "home", "enter", "pagedown", "a"})
        EXPECT_EQ(core().key_down(rows, key, {}, app), ListKey::unhandled()) << key;
}

TEST_F(ListCores, ViewportPagesOverUniformRows) {
    std::vector<ui::SharedString> keys;
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < 30; ++i) {
        keys.emplace_back(std::to_string(i));
        if (i != 14) stops.push_back(i);
    }
    const ListRows rows{keys, stops, {}};
    show([&](ui::Window& w, ui::App& app) {
        cursor = ListCore::cursor_state("list", w, app);
        return ui::AnyElement(orvane::VirtualList("rows", list, [](std::size_t, ui::Window&, ui::App&) {
                                  return ui::AnyElement(ui::div().w(ui::px(100)).h(ui::px(36)));
                              }).height(180));
    });
    const ListCore c = core(false, PageKeys::Viewport);
    // 180 / 36 = 5 rows in view, a page is 4: from 10 the target is row 14, disabled, so 15.
    c.set_cursor(ui::SharedString("10"), app);
    EXPECT_EQ(c.key_down(rows, "pagedown", {}, app).to, 15u);
    c.set_cursor(ui::SharedString("2"), app);
    EXPECT_EQ(c.key_down(rows, "pageup", {}, app).to, 0u);
}

TEST_F(ListCores, TypeaheadMatchesLabelsAndIgnoresChords) {
    open_slots();
    const Rows rows;
    EXPECT_EQ(core().key_down(rows.view(), "d", {.control = true}, app), ListKey::unhandled());
    EXPECT_TRUE(typed->read(app).query.empty());
    EXPECT_EQ(core(false, PageKeys::Ends, false).key_down(rows.view(), "d", {}, app), ListKey::unhandled());
    // "c" names only the disabled Cherry: no match.
    EXPECT_EQ(core().key_down(rows.view(), "c", {}, app), ListKey::unhandled());
    t.advance(1500);
    EXPECT_EQ(core().key_down(rows.view(), "d", {}, app), ListKey::moved(std::nullopt, 3, true));
}

TEST_F(ListCores, SeatingOnOpen) {
    open_slots();
    const Rows rows;
    const ListCore c = core();
    const std::vector<ui::SharedString> disabled_then_enabled{"c", "d"};
    EXPECT_EQ(c.seat_on_open(rows.view(), disabled_then_enabled, OpenFocus::None, app), 3u);
    EXPECT_EQ(c.seat_on_open(rows.view(), {}, OpenFocus::Keep, app), 3u);
    EXPECT_EQ(c.seat_on_open(rows.view(), {}, OpenFocus::Last, app), 4u);
    EXPECT_EQ(c.seat_on_open(rows.view(), {}, OpenFocus::First, app), 0u);
    EXPECT_EQ(c.seat_on_open(rows.view(), {}, OpenFocus::None, app), std::nullopt);
    EXPECT_EQ(stored(), std::nullopt);
}

TEST_F(ListCores, RepairMovesARemovedCursorToItsNeighbour) {
    struct Case {
        std::vector<ui::SharedString> before, now;
        std::vector<std::size_t> now_stops;
        std::optional<ui::SharedString> expected;
    };
    const std::vector<Case> cases{
        {{"a", "k", "b"}, {"a", "b"}, {0, 1}, ui::SharedString("b")},
        {{"a", "k"}, {"a"}, {0}, ui::SharedString("a")},
        // b follows but is disabled: the nearest enabled key before.
        {{"a", "k", "b"}, {"a", "b"}, {0}, ui::SharedString("a")},
        {{"k"}, {}, {}, std::nullopt},
    };
    open_slots();
    for (const Case& c : cases) {
        const ListCore lc = core();
        lc.set_cursor(std::nullopt, app);
        lc.repair_removed({c.before, {}, {}}, c.before, *previous, app);
        lc.set_cursor(ui::SharedString("k"), app);
        lc.repair_removed({c.now, c.now_stops, {}}, c.now, *previous, app);
        EXPECT_EQ(stored(), c.expected);
        EXPECT_TRUE(std::ranges::equal(previous->read(app).keys, c.now));
    }
    // Hidden by a filter but still in the collection: left alone, and not a row this frame.
    const ListCore lc = core();
    lc.set_cursor(ui::SharedString("k"), app);
    const std::vector<ui::SharedString> shown{"a"}, all{"a", "k"};
    const std::vector<std::size_t> stops{0};
    lc.repair_removed({shown, stops, {}}, all, *previous, app);
    EXPECT_EQ(stored(), ui::SharedString("k"));
    EXPECT_EQ(lc.cursor_at({shown, stops, {}}, app), std::nullopt);
}

// Rows in a shared buffer are kept by their owner instead of copied; the same buffer again is the same
// rows, and a new buffer is compared as before.
TEST_F(ListCores, RepairOverSharedRowsKeepsTheirBuffer) {
    using Keys = std::vector<ui::SharedString>;
    open_slots();
    const ListCore lc = core();
    const auto repair = [&](const std::shared_ptr<const Keys>& keys, const std::vector<std::size_t>& stops) {
        lc.repair_removed({*keys, stops, {}}, *keys, *previous, app, keys);
    };
    const auto seen = [&] { return previous->read(app).keys.data(); };

    const auto first = std::make_shared<const Keys>(Keys{"a", "k", "b"});
    lc.set_cursor(ui::SharedString("k"), app);
    repair(first, {0, 1, 2});
    repair(first, {0, 1, 2});
    EXPECT_EQ(seen(), first->data());
    EXPECT_EQ(stored(), ui::SharedString("k"));

    const auto removed = std::make_shared<const Keys>(Keys{"a", "b"});
    repair(removed, {0, 1});
    EXPECT_EQ(stored(), ui::SharedString("b"));
    EXPECT_EQ(seen(), removed->data());

    // Equal rows in a new buffer: its owner is kept, so the next frame with it compares nothing.
    const auto rebuilt = std::make_shared<const Keys>(*removed);
    repair(rebuilt, {0, 1});
    EXPECT_EQ(seen(), rebuilt->data());
    // Equal rows the caller only lends are not copied again.
    const Keys lent = *removed;
    lc.repair_removed({lent, {}, {}}, lent, *previous, app);
    EXPECT_EQ(seen(), rebuilt->data());
}

TEST_F(ListCores, HoverSeatsOnlyWhileThePointerIsInUse) {
    int before_calls = 0;
    show([&](ui::Window& w, ui::App& app) {
        cursor = ListCore::cursor_state("list", w, app);
        const ListCore c(*cursor, std::nullopt, false, PageKeys::Ends, ListScroll{ListScroll::Panel{}});
        return ui::AnyElement(ui::div().child(c.seat_on_hover(ui::div().id("row-a").w(ui::px(100)).h(ui::px(20)), "a"))
                                  .child(c.seat_on_hover_with(ui::div().id("row-b").w(ui::px(100)).h(ui::px(20)), "b",
                                                              [&](ui::Window&, ui::App&) { ++before_calls; })));
    });
    orvane::util::set_focus_visible(true, app);
    hover("row-a");
    EXPECT_EQ(stored(), std::nullopt);
    orvane::util::set_focus_visible(false, app);
    t.mouse_move(t.bounds_of("row-a")->center() + ui::Point{1, 0});
    EXPECT_EQ(stored(), ui::SharedString("a"));
    hover("row-b");
    hover("row-b");
    EXPECT_EQ(stored(), ui::SharedString("b"));
    EXPECT_EQ(before_calls, 1);
}

}  // namespace
