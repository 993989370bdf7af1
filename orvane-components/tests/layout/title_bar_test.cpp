/*
 * Drives a 600 px title bar with simulated mouse input and checks two ways of handling its window
 * actions. With intercept on, the handler logs each action and the window stays untouched unless
 * the handler performs the action itself. With it off, the bar acts on the window directly. The
 * fixture's fields are read again whenever a frame is built, so a test sets them before show_bar,
 * or changes them later and calls redraw. Parts of the bar are found by ids scoped under "bar".
 */
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/title_bar.hpp"
#include "orvane/element_id.hpp"

namespace {

using namespace orvane;

struct TitleBars : orvane_test::ComponentTest {
    std::vector<std::string> actions;
    bool intercept = true;
    // Has an effect only while intercept is true, because the handler that reads it is not
    // installed otherwise.
    bool perform_move = false;
    TitleBarControls controls = TitleBarControls::Custom;
    int share_presses = 0;

    // The builder captures this instead of copies, so flags, controls and counters stay live
    // across redraws. The fixture outlives the frames it shows.
    void show_bar() {
        show([this] {
            TitleBar bar = TitleBar("bar").title("Doc").controls(controls).child(
                Button("share").label("Share").on_press([this](const auto&, ui::Window&, ui::App&) { ++share_presses; }));
            if (intercept)
                bar = std::move(bar).on_window_action([this](const WindowAction& a, ui::Window& w, ui::App&) {
                    // Only Move is passed on to the window. Other actions are logged and go no
                    // further, so a test can tell reporting apart from performing.
                    if (perform_move && a == WindowAction::Move) a.perform(w);
                    actions.push_back(a.to_string());
                });
            return ui::div().w(ui::px(600)).child(std::move(bar));
        });
    }
    // A point 300 px into the drag region and 10 px down, clear of the share button and of the
    // window controls. It needs a frame already laid out, since it dereferences the region's
    // bounds.
    [[nodiscard]] ui::Point empty_area() {
        const auto b = *t.bounds_of(element_id::scoped(ui::ElementId("bar"), "drag"));
        return {b.origin.x + 300, b.origin.y + 10};
    }
    [[nodiscard]] ui::ElementId part(std::string_view key) { return element_id::scoped(ui::ElementId("bar"), ui::SharedString(key)); }
};

// The first press moves twice but logs one Move, because the press is used up by the first
// movement. The single click logs nothing, and the press with click count 2 logs DoubleClick,
// which leaves two entries in all.
TEST_F(TitleBars, OneMovePerPressThenMoveAndADoubleClickOnADoublePress) {
    show_bar();
    const ui::Point at = empty_area();
    t.mouse_down(at);
    t.mouse_move({at.x + 5, at.y});
    t.mouse_move({at.x + 9, at.y});
    t.mouse_up({at.x + 9, at.y});
    t.click_at(at);  // press and release without movement: nothing
    t.mouse_down(at, ui::MouseButton::Left, {}, 2);
    t.mouse_move({at.x + 5, at.y});  // a double press arms no move
    t.mouse_up({at.x + 5, at.y});
    EXPECT_EQ(actions, (std::vector<std::string>{"Move", "DoubleClick"}));
    // Interception changes nothing: the window neither moved nor zoomed.
    EXPECT_EQ(t.platform_window().moves_started(), 0);
    EXPECT_FALSE(t.platform_window().is_maximized());
}

TEST_F(TitleBars, CustomControlsReportTheirActionsAndCallerContentKeepsItsPresses) {
    show_bar();
    t.click(part("minimize"));
    t.click(part("zoom"));
    // Close can come before the share press because the handler swallows it, so the window is
    // still there for the next click.
    t.click(part("close"));
    t.click("share");
    EXPECT_EQ(actions, (std::vector<std::string>{"Minimize", "Zoom", "Close"}));
    EXPECT_EQ(share_presses, 1);
    EXPECT_FALSE(t.platform_window().is_minimized());
    EXPECT_FALSE(t.platform_window().is_closed());
}

TEST_F(TitleBars, PerformingOnlyMoveMovesTheWindowWithThePointer) {
    perform_move = true;
    show_bar();
    t.platform_window().set_position({100, 100});
    const ui::Point at = empty_area();
    t.mouse_down(at);
    t.mouse_move({at.x + 30, at.y + 20});
    t.mouse_move({at.x + 40, at.y + 20});
    t.mouse_up({at.x + 40, at.y + 20});
    EXPECT_EQ(actions, (std::vector<std::string>{"Move"}));
    // The first step starts the move; from there the window follows the pointer, as a manager's would.
    EXPECT_EQ(t.platform_window().position(), (ui::Point{110, 100}));
}

TEST_F(TitleBars, AutoInAFramelessWindowMinimisesZoomsAndCloses) {
    ui::WindowOptions options = TitleBar::window_options();
    // The window takes on the frameless options before the first frame, since Auto picks its
    // controls from the window it is drawn in.
    t.window().set_chrome(options);
    intercept = false;
    controls = TitleBarControls::Auto;
    show_bar();
    EXPECT_EQ(t.window().control_area_at(empty_area()), ui::WindowControlArea::Drag);
    // A button inside the bar is cut out of the drag region. Otherwise a press on it would count
    // as a press on the window frame.
    EXPECT_EQ(t.window().control_area_at(t.bounds_of("share")->center()), std::nullopt);
    EXPECT_EQ(node(part("zoom"))->props.name, ui::SharedString("Maximize"));
    t.click(part("zoom"));
    EXPECT_TRUE(t.platform_window().is_maximized());
    // The zoom button is renamed once the window is maximized, so the name has to be read again
    // after the click.
    EXPECT_EQ(node(part("zoom"))->props.name, ui::SharedString("Restore"));
    t.click(part("minimize"));
    EXPECT_TRUE(t.platform_window().is_minimized());
    // Close comes last because it removes the only window, and the other checks need one.
    t.click(part("close"));
    EXPECT_TRUE(t.app().windows().empty());
}

TEST_F(TitleBars, ControlsFollowWhatTheWindowAllows) {
    ui::WindowOptions options;
    // Taking away one permission removes only its button; zoom and close stay.
    options.minimizable = false;
    t.window().set_chrome(options);
    show_bar();
    EXPECT_EQ(node(part("minimize")), nullptr);
    EXPECT_NE(node(part("zoom")), nullptr);
    EXPECT_EQ(node(part("close"))->props.name, ui::SharedString("Close"));
    EXPECT_EQ(node("bar")->props.role, ui::Role::TitleBar);
    EXPECT_EQ(node("bar")->props.name, ui::SharedString("Doc"));
    controls = TitleBarControls::Hidden;
    // The changed field shows up only once the builder runs again.
    t.redraw();
    EXPECT_EQ(node(part("close")), nullptr);
}

TEST_F(TitleBars, HoverShowsTheRoleFills) {
    show_bar();
    hover(part("close"));
    // Close uses the danger colour under the pointer, while zoom uses the default one.
    EXPECT_TRUE(paints(part("close"), colors().danger.color));
    hover(part("zoom"));
    EXPECT_TRUE(paints(part("zoom"), colors().default_.color));
}

TEST(WindowActions, TextForms) {
    EXPECT_EQ(WindowAction::Minimize.to_string(), "Minimize");
    EXPECT_EQ(WindowAction::DoubleClick.to_string(), "DoubleClick");
    // The menu action carries a position, which is part of both its text and its equality. The
    // plain actions print only their name.
    EXPECT_EQ(WindowAction::ShowWindowMenu({12, 30}).to_string(), "ShowWindowMenu(12, 30)");
    EXPECT_EQ(WindowAction::ShowWindowMenu({1, 2}), WindowAction::ShowWindowMenu({1, 2}));
    EXPECT_NE(WindowAction::ShowWindowMenu({1, 2}), WindowAction::ShowWindowMenu({1, 3}));
}

}  // namespace
