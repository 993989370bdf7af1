/*
 * Checks the state slots that elements keep in a window between frames, and the probes through
 * which an element learns its own laid-out size or position. Render callbacks look a slot up by
 * its owner's id and a name; a probe placed among the children turns its bounds into a value and
 * writes it to the slot, which notifies observers only on a change. The tests step a window frame
 * by frame and read the slots or the values noted during render. The rest covers arithmetic for
 * lists, scrolling and grids, and pointer listeners that follow a drag across the whole window.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "orvane/components/measure.hpp"
#include "orvane/components/records.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;
using ui::px;

TEST(Records, SlotsAreScopedByTheirOwnersIdAndStartOverAfterLeavingTheTree) {
    ui::TestWindow t;
    bool show_list = true;
    std::vector<std::optional<ui::SharedString>> seen;
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        // Cleared on each render, so the list describes the latest frame only.
        seen.clear();
        for (const char* base : {"list", "table"}) {
            // Skipping the lookup is what takes the list's slot out of the tree; the table's slot
            // is still asked for on every frame.
            if (std::string_view(base) == "list" && !show_list) continue;
            auto cursor = util::optional_text_slot(w, ui::ElementId(std::string_view(base)), "cursor");
            seen.push_back(cursor.read(app));
            // The value is noted before this write, so it shows up one frame later and only if the
            // slot survived. Each owner writes its own name, so a slot shared by both would show
            // the wrong text.
            if (!cursor.read(app)) cursor.update(app, [&](auto& c) { c = ui::SharedString(std::string_view(base)); });
        }
        return ui::div();
    });
    t.redraw();
    t.redraw();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], ui::SharedString("list"));
    EXPECT_EQ(seen[1], ui::SharedString("table"));
    show_list = false;
    t.redraw();
    t.redraw();
    show_list = true;
    t.redraw();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::nullopt);  // created again from its initial value
    EXPECT_EQ(seen[1], ui::SharedString("table"));
}

TEST(Records, InitialValuesOfTheSharedRecords) {
    ui::TestWindow t;
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        EXPECT_EQ(util::index_slot(w, "cal", "year-trigger-index").read(app), 0u);
        EXPECT_FALSE(util::flag_slot(w, "x", "autofocus").read(app));
        EXPECT_TRUE(util::flag_slot(w, "x", "open", true).read(app));
        EXPECT_EQ(util::optional_index_slot(w, "lb", "cursor").read(app), std::nullopt);
        EXPECT_TRUE(util::text_list_slot(w, "sel", "previous-rows").read(app).empty());
        EXPECT_FALSE(util::bounds_cell_slot(w, "pop", "anchor-bounds").read(app)->has_value());
        // The last argument decides whether the handle is a tab stop; leaving it out gives one, as
        // the next check shows.
        EXPECT_FALSE(util::focus_slot(w, "cob", "close-on-blur-scope", false).read(app).is_tab_stop());
        EXPECT_TRUE(util::focus_slot(w, "panel", "panel-focus").read(app).is_tab_stop());
        EXPECT_EQ(util::validation_slot(w, "cb").read(app), orvane::ValidationDisplay{});
        return ui::div();
    });
    t.draw();
}

TEST(Measure, AProbeWritesOnlyOnChangeAndASettledLayoutSchedulesNoFrame) {
    ui::TestWindow t;
    float width = 120.7f;
    std::optional<ui::Handle<std::optional<float>>> record;
    int notifications = 0;
    std::optional<ui::Subscription> sub;
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        auto slot = util::optional_length_slot(w, "table", "column-width");
        // The slot can only be looked up during render, so the handle and the observer are taken
        // on the first pass, before the probe has written. An observer added later would miss the
        // first notification.
        if (!record) {
            record = slot;
            sub.emplace(app.observe(slot, [&](auto, ui::App&) { ++notifications; }));
        }
        return ui::div().relative().w(px(width)).h(px(10)).child(util::measure_probe(
            slot, [](ui::Bounds b) { return std::optional<float>(util::whole_pixels(b.size.width)); }, true));
    });
    t.draw();
    // The width of 120.7 is cut to the whole pixel 120, which is also what 120.2 gives further
    // down.
    EXPECT_EQ(record->read(t.app()), 120.0f);
    EXPECT_EQ(notifications, 1);
    const auto frames = t.window().frame_count();
    t.draw();  // the frame the write asked for
    t.draw();
    // The write may cost one more frame. No frame pending after it means the loop of measuring,
    // writing and redrawing has come to rest.
    EXPECT_LE(t.window().frame_count(), frames + 1);
    EXPECT_FALSE(t.window().needs_frame());

    width = 120.2f;  // the same whole pixel: nothing written, nobody told
    t.redraw();
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(t.window().needs_frame());
}

TEST(Measure, AnInlineProbeRecordsTheRowsCurrentX) {
    ui::TestWindow t;
    std::optional<ui::Handle<std::optional<float>>> origin;
    t.render([&](ui::Window& w, ui::App&) -> ui::AnyElement {
        auto slot = util::optional_length_slot(w, "input", "text-origin");
        origin = slot;
        return ui::div().flex_row().pl(px(30)).child(util::inline_probe(
            slot, [](ui::Bounds b) { return std::optional<float>(b.origin.x); }, false));
    });
    t.draw();
    // The row's left padding of 30 px puts its first child at x = 30.
    EXPECT_EQ(origin->read(t.app()), 30.0f);
}

TEST(Measure, WriteAtIndexGrowsTheListWithEmptyEntries) {
    std::vector<ui::Bounds> paragraphs(1, ui::Bounds{{1, 1}, {5, 5}});
    const ui::Bounds third{{0, 40}, {100, 20}};
    // Index 3 lies beyond a list of one, so entries 1 and 2 are filled with empty bounds and the
    // size becomes 4. The result tells whether anything changed, hence false when the same bounds
    // are written again.
    EXPECT_TRUE(util::write_at_index(paragraphs, 3, third));
    ASSERT_EQ(paragraphs.size(), 4u);
    EXPECT_EQ(paragraphs[1], ui::Bounds{});
    EXPECT_EQ(paragraphs[2], ui::Bounds{});
    EXPECT_EQ(paragraphs[3], third);
    EXPECT_FALSE(util::write_at_index(paragraphs, 3, third));
}

TEST(Measure, ScrollReachAndGridColumns) {
    // Offsets run from 0 down to minus the scrollable distance, here -100, and a small fraction of
    // a pixel counts as being at the end. So -0.4 has nothing left before it, -0.6 has, and -99.6
    // has nothing left after it.
    EXPECT_EQ(util::scroll_reach(-0.4f, 100), (util::ScrollReach{false, true}));
    EXPECT_EQ(util::scroll_reach(-0.6f, 100), (util::ScrollReach{true, true}));
    EXPECT_EQ(util::scroll_reach(-99.6f, 100), (util::ScrollReach{true, false}));
    struct Case {
        bool grid, wraps;
        float width;
        std::size_t want;
    };
    // A wrapping grid fits 6 columns into 200 px and keeps at least 1 at 10 px. Without wrapping
    // the 9 comes back as it is, and a layout that is no grid gives 0.
    for (const Case& c : {Case{true, true, 200, 6}, Case{true, true, 10, 1}, Case{true, false, 200, 9},
                          Case{false, true, 200, 0}})
        EXPECT_EQ(util::grid_columns(c.grid, c.wraps, 9, c.width, 8, 4, 28), c.want) << c.width;
}

TEST(Measure, WindowListenersFollowADragOutsideTheElementUntilTheRelease) {
    ui::TestWindow t;
    bool dragging = false;
    std::vector<float> moves;
    int releases = 0;
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        auto area = ui::div().id("area").relative().w(px(50)).h(px(50)).on_mouse_down(
            ui::MouseButton::Left, [&](const ui::MouseDownEvent&, ui::Window&, ui::App&) { dragging = true; });
        if (dragging)
            area.child(util::window_pointer_listeners(
                [&](const ui::MouseMoveEvent& e, ui::Window&, ui::App&) { moves.push_back(e.position.x); },
                [&](const ui::MouseUpEvent& e, ui::Window& w, ui::App&) {
                    // Listeners on the window hear every button, so the release of another one
                    // must not end a drag begun with the left.
                    if (e.button != ui::MouseButton::Left) return;
                    ++releases;
                    dragging = false;
                    // Asks for a frame in which the listeners are no longer part of the tree.
                    w.refresh();
                }));
        return ui::div().size_full().child(std::move(area));
    });
    t.mouse_down({10, 10});
    // The listeners join the tree only in a render that sees the drag flag set; without this frame
    // the next move would go unheard.
    t.redraw();
    t.mouse_move({300, 200});
    t.mouse_up({300, 200}, ui::MouseButton::Right);
    EXPECT_TRUE(dragging);
    t.mouse_up({400, 200});
    t.mouse_move({500, 200});
    // The move to 500 comes after the left release and must not be recorded.
    EXPECT_EQ(moves, std::vector<float>{300});
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(dragging);
}

}  // namespace
