#include <gtest/gtest.h>

#include <optional>

#include "ui/testing.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::div;
using ui::ElementId;
using ui::SharedString;
using ui::px;
using ui::Window;
using ui::WindowControlArea;

// A frameless window's chrome: a drag area across the top with three control buttons on it, and a
// blocking box over part of the drag area.
AnyElement chrome(Window&, App&) {
    const auto button = [](std::string_view id, WindowControlArea area, float left) {
        return div().id(ElementId(SharedString(id))).absolute().left(px(left)).top(px(0)).w(px(40)).h(px(30)).window_control_area(area);
    };
    return div()
        .size_full()
        .relative()
        .child(div().absolute().left(px(0)).top(px(0)).w(px(400)).h(px(30)).window_control_area(WindowControlArea::Drag))
        .child(button("min", WindowControlArea::Minimize, 280))
        .child(button("max", WindowControlArea::Maximize, 320))
        .child(button("close", WindowControlArea::Close, 360))
        .child(div().absolute().left(px(100)).top(px(0)).w(px(50)).h(px(30)).occlude());
}

TEST(WindowControls, TheTopmostUnblockedAreaAnswers) {
    ui::TestWindow t{{400, 200}};
    t.render(chrome);
    t.draw();
    const struct {
        ui::Point at;
        std::optional<WindowControlArea> area;
    } cases[] = {
        {{10, 10}, WindowControlArea::Drag},
        {{290, 10}, WindowControlArea::Minimize},  // above the drag area
        {{330, 10}, WindowControlArea::Maximize},
        {{390, 29}, WindowControlArea::Close},
        {{120, 10}, std::nullopt},  // a blocking box over the drag area
        {{10, 100}, std::nullopt},  // the window's body
    };
    for (const auto& c : cases) EXPECT_EQ(t.window().control_area_at(c.at), c.area) << c.at.x << "," << c.at.y;
}

TEST(WindowControls, TheWindowPerformsAClickOnAControlArea) {
    ui::TestWindow t{{400, 200}};
    t.render(chrome);
    t.draw();
    t.click(ui::ElementId("max"));
    EXPECT_TRUE(t.platform_window().is_maximized());
    t.click(ui::ElementId("max"));
    EXPECT_FALSE(t.platform_window().is_maximized());
    // A press on one control released on another is no click.
    t.mouse_down({290, 10});
    t.mouse_up({370, 10});
    EXPECT_FALSE(t.platform_window().is_minimized());
    EXPECT_FALSE(t.platform_window().is_closed());
    t.click(ui::ElementId("min"));
    EXPECT_TRUE(t.platform_window().is_minimized());
    t.click_at({10, 10});  // the drag area does nothing on a click
    EXPECT_FALSE(t.platform_window().is_closed());
    t.click(ui::ElementId("close"));
    EXPECT_TRUE(t.app().windows().empty());
}

TEST(WindowMove, WithoutAManagerTheWindowFollowsItsPointerUntilRelease) {
    ui::TestWindow t{{400, 200}};
    int moves_seen = 0;
    t.render([&](Window&, App&) -> AnyElement {
        return div().size_full().on_mouse_down(ui::MouseButton::Left, [](const ui::MouseDownEvent&, Window& w, App&) {
            w.start_move();
        }).on_mouse_move([&](const ui::MouseMoveEvent&, Window&, App&) { ++moves_seen; });
    });
    t.draw();
    t.platform_window().set_position({100, 100});
    t.mouse_down({50, 20});
    EXPECT_EQ(t.platform_window().moves_started(), 1);
    EXPECT_TRUE(t.window().is_following_pointer());
    t.mouse_move({80, 30});
    t.mouse_move({70, 10});  // each move is measured from the press point, which stays under the pointer
    EXPECT_EQ(t.platform_window().position(), (ui::Point{150, 100}));
    EXPECT_EQ(moves_seen, 0);  // the move takes the pointer's events
    t.mouse_up({70, 10});
    EXPECT_FALSE(t.window().is_following_pointer());
    t.mouse_move({90, 10});
    EXPECT_EQ(t.platform_window().position(), (ui::Point{150, 100}));
    EXPECT_EQ(moves_seen, 1);
}

TEST(FocusOut, ComparesTheFocusBeforeAndAfterTheWholeHandler) {
    ui::TestWindow t{{400, 200}};
    auto first = t.window().focus_handle(), second = t.window().focus_handle(), outside = t.window().focus_handle();
    bool leave_for_good = false;
    t.render([&](Window&, App&) -> AnyElement {
        const auto probe = [&](const ui::KeyDownEvent& e, Window& w, App&) {
            if (e.keystroke.key != "p") return;
            // Probe the window's ends, then come back (or not).
            const auto held = w.focused();
            w.blur();
            w.focus_next();
            w.blur();
            w.focus_prev();
            if (!leave_for_good) w.focus(*held);
        };
        return div()
            .size_full()
            .child(div().id("bar").on_key_down(probe).child(div().w(px(10)).h(px(10)).track_focus(first)).child(div().w(px(10)).h(px(10)).track_focus(second)))
            .child(div().w(px(10)).h(px(10)).track_focus(outside));
    });
    t.draw();
    t.window().focus(second);
    t.draw();
    int outs = 0;
    auto sub = t.window().on_focus_out(first, [&](Window&, App&) { ++outs; });
    auto sub2 = t.window().on_focus_out(second, [&](Window&, App&) { ++outs; });
    t.press("p");
    EXPECT_EQ(outs, 0);
    EXPECT_EQ(t.window().focused_id(), second.id());
    leave_for_good = true;
    t.press("p");  // ends on the last stop, outside: second's subtree lost the focus once
    EXPECT_EQ(outs, 1);
    EXPECT_EQ(t.window().focused_id(), outside.id());
}

}  // namespace
