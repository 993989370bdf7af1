/*
 * Draws a window title bar: a drag layer at the bottom, then the title with the caller's content,
 * then the window buttons. User gestures become `WindowAction` values, and `dispatch` either gives
 * them to the caller's handler or performs them on the window. When the window is frameless and no
 * handler is set, dragging is left to the platform through a hit-test area. The press-and-drag
 * state lives in the window under the bar's id, because `render` consumes the bar itself.
 */
#include "orvane/components/title_bar.hpp"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "foundation/builder_setter.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view TitleBarControls::label() const noexcept { return name(); }

// Only the menu position is rounded, and only in this text; `perform` passes the exact position
// on.
std::string WindowAction::to_string() const {
    switch (kind_) {
        case Kind::Minimize: return "Minimize";
        case Kind::Zoom: return "Zoom";
        case Kind::Close: return "Close";
        case Kind::Move: return "Move";
        case Kind::DoubleClick: return "DoubleClick";
        case Kind::ShowWindowMenu:
            return fmt::format("ShowWindowMenu({}, {})", std::round(position_.x), std::round(position_.y));
    }
    return {};
}

// The default behaviour behind every action. `Zoom` and `DoubleClick` do the same here, but stay
// separate kinds so that a handler can tell a button from a double press on the bar.
void WindowAction::perform(ui::Window& window) const {
    switch (kind_) {
        case Kind::Minimize: window.minimize(); break;
        case Kind::Zoom:
        case Kind::DoubleClick: window.zoom(); break;
        case Kind::Close: window.close(); break;
        case Kind::Move: window.start_move(); break;
        case Kind::ShowWindowMenu: window.platform_window().show_window_menu(position_); break;
    }
}

TitleBar::TitleBar(ui::ElementId id) { f_.id = std::move(id); }
TitleBar::~TitleBar() = default;
TitleBar& TitleBar::operator=(TitleBar&&) noexcept = default;

ORVANE_BUILDER_SETTER(TitleBar, controls, TitleBarControls, controls)
ORVANE_BUILDER_SETTER(TitleBar, on_window_action, WindowActionHandler, on_window_action)
ORVANE_BUILDER_SETTER(TitleBar, height, float, height)
TitleBar&& TitleBar::title(ui::SharedString text) && {
    f_.title = std::move(text);
    return std::move(*this);
}

// `render` leaves dragging to the platform only in a window that reports itself frameless, which
// is what these options ask for.
ui::WindowOptions TitleBar::window_options() {
    ui::WindowOptions options;
    options.frameless = true;
    return options;
}

namespace {

constexpr float BUTTON_WIDTH = 46;
constexpr float ICON_SIZE = 14;

// Hands the action to the caller's callback, or performs it.
void dispatch(const WindowActionHandler& handler, const WindowAction& action, ui::Window& window, ui::App& app) {
    // A handler replaces the default entirely: if it ignores an action, nothing happens to the
    // window.
    if (handler) handler(action, window, app);
    else action.perform(window);
}

// One entry of the list that `window_controls` turns into elements. `key` becomes part of the
// element id, `label` is the accessible name and is not drawn, and `danger` selects the danger
// colours on hover.
struct ControlButton {
    const char* key;
    ui::SharedString label;
    IconName icon;
    WindowAction action;
    ui::WindowControlArea area;
    bool danger;
};

}  // namespace

// The empty area under everything: a single press arms a move, the first drag step with the button
// held dispatches it.
ui::Div TitleBar::drag_region(bool hit_test_drag, ui::Window& window, ui::App& app) const {
    // The press and the drag step arrive as separate events, possibly with a new render between
    // them, so the flag is kept by the window and not by this bar. The key comes from the bar's
    // id, so bars in one window need different ids.
    const auto armed = window.keyed_state<bool>(element_id::scoped(f_.id, "armed"), [] { return false; });
    const auto set_armed = [armed](bool on, ui::App& app) {
        // Writes only on a real change, so releases and outside presses that find the flag already
        // clear touch no state.
        if (armed.read(app) != on) armed.update(app, [on](bool& a) { a = on; });
    };
    ui::Div region = ui::div().id(element_id::scoped(f_.id, "drag")).absolute().inset(ui::px(0));
    // With a handler set, `hit_test_drag` is false even in a frameless window. The region then
    // stays untagged, and the listeners below report the move and the double press.
    if (hit_test_drag) region.window_control_area(ui::WindowControlArea::Drag);
    const WindowActionHandler handler = f_.on_window_action;
    // A first press has click count 1 and arms the move. The second press of a double click has
    // count 2, so it disarms and a small hand movement after it cannot start a drag.
    region.on_mouse_down(ui::MouseButton::Left, [set_armed, handler, hit_test_drag](const ui::MouseDownEvent& e,
                                                                                     ui::Window& w, ui::App& app) {
        set_armed(e.click_count < 2, app);
        // Where the platform's drag area does not see the press, it does not zoom on a double press either.
        if (e.click_count >= 2 && !hit_test_drag) dispatch(handler, WindowAction::DoubleClick, w, app);
    });
    // The flag is cleared before the dispatch, so one press yields at most one `Move`, however
    // many drag steps follow.
    region.on_mouse_move([armed, set_armed, handler](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& app) {
        if (e.pressed_button != ui::MouseButton::Left || !armed.read(app)) return;
        set_armed(false, app);
        dispatch(handler, WindowAction::Move, w, app);
    });
    region.on_mouse_up(ui::MouseButton::Left, [set_armed](const ui::MouseUpEvent&, ui::Window&, ui::App& app) {
        set_armed(false, app);
    });
    // A press elsewhere clears any leftover flag. Without this, a drag that began outside and
    // entered the region with the button held could start a window move.
    region.on_mouse_down_outside([set_armed](const ui::MouseDownEvent&, ui::Window&, ui::App& app) { set_armed(false, app); });
    // The parameter is otherwise unused; the listeners above receive their own `app`.
    static_cast<void>(app);
    return region;
}

// Takes all the width the buttons leave: it grows from a zero basis, and the zero minimum width
// lets it become narrower than its content. It is not const because it moves the children out.
ui::Div TitleBar::leading_section(ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    ui::Div section = ui::div()
                          .relative()
                          .flex()
                          .items_center()
                          .flex_grow(1)
                          .flex_shrink(1)
                          .flex_basis(ui::relative(0))
                          .min_w(ui::px(0))
                          .h_full()
                          .gap(ui::px(8))
                          .pl(ui::px(12))
                          .pr(ui::px(8));
    // The title neither wraps nor shrinks, so in a narrow bar the caller's content row gives way
    // first.
    if (f_.title)
        section.child(ui::div().flex_shrink_0().text_size(13).font_weight(ui::FontWeight::medium()).text_color(
            colors.foreground).whitespace_nowrap().child(*f_.title));
    if (!f_.children.empty()) {
        // Caller content keeps its own presses and never starts a window move.
        ui::Div row = ui::div().id(element_id::scoped(f_.id, "content")).flex().items_center().gap(ui::px(8)).min_w(
            ui::px(0)).block_mouse_except_scroll();
        for (ui::AnyElement& child : f_.children) row.child(std::move(child));
        section.child(std::move(row));
    }
    return section;
}

// Builds the buttons in the fixed order minimize, zoom, close. The first two appear only if the
// window supports them; close is present in every case.
ui::Div TitleBar::window_controls(ui::Window& window, ui::App& app) const {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const bool maximized = window.is_maximized();
    std::vector<ControlButton> buttons;
    if (window.can_minimize())
        buttons.push_back({"minimize", "Minimize", IconName::Minus, WindowAction::Minimize, ui::WindowControlArea::Minimize, false});
    // The same button both enlarges and restores. Its label and icon follow the state read in this
    // render, while the action stays `Zoom` either way.
    if (window.can_maximize())
        buttons.push_back({"zoom", maximized ? ui::SharedString("Restore") : ui::SharedString("Maximize"),
                           IconName(maximized ? IconName::Copy : IconName::Square),
                           WindowAction::Zoom, ui::WindowControlArea::Maximize, false});
    buttons.push_back({"close", i18n::ui_string(UiString::Close, app), IconName::X, WindowAction::Close,
                       ui::WindowControlArea::Close, true});

    // The drag region also lies beneath the buttons, so the container blocks the mouse to keep
    // presses here from arming a move.
    ui::Div container = ui::div().relative().flex().h_full().flex_shrink_0().block_mouse_except_scroll();
    for (ControlButton& b : buttons) {
        const RoleColor& role = b.danger ? colors.danger : colors.default_;
        const ui::Hsla hover_text = b.danger ? role.foreground : colors.foreground;
        ui::Div button = ui::div()
                             .id(element_id::scoped(f_.id, ui::SharedString(std::string_view(b.key))))
                             .flex()
                             .items_center()
                             .justify_center()
                             .content_center()
                             .w(ui::px(BUTTON_WIDTH))
                             .h_full()
                             .text_color(colors.foreground)
                             .hover([&](auto s) { return std::move(s).bg(role.color).text_color(hover_text); })
                             .child(Icon(b.icon).size(ICON_SIZE).color(colors.foreground));
        ui::AccessProps& access = button.accessibility();
        access.role = ui::Role::Button;
        access.name = b.label;
        // `Auto` only tags the button with its control area and attaches no listener. The other
        // mode that shows buttons handles the press itself and sends the click through `dispatch`.
        if (f_.controls == TitleBarControls::Auto) {
            button.window_control_area(b.area);
        } else {
            button.on_mouse_down(ui::MouseButton::Left, [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                w.prevent_default();
                w.stop_propagation();
            });
            // Handler and action are copied into the closure, since the button list and the bar
            // are both gone by the time a click arrives.
            button.on_click([handler = f_.on_window_action, action = b.action](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
                w.stop_propagation();
                dispatch(handler, action, w, app);
            });
        }
        container.child(std::move(button));
    }
    return container;
}

ui::AnyElement TitleBar::render(ui::Window& window, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // SDL hands presses on a hit-test drag area to the window manager: only a bar that reports
    // nothing may leave the move to it.
    const bool hit_test_drag = window.is_frameless() && !f_.on_window_action;
    ui::Div root = ui::div()
                       .id(f_.id)
                       .relative()
                       .flex()
                       .flex_row()
                       .items_center()
                       .w_full()
                       .h(ui::px(f_.height))
                       .flex_shrink_0()
                       .bg(colors.surface.background)
                       .border_b(ActiveTheme::layout(app).border_width)
                       .border_color(colors.separator);
    ui::AccessProps& access = root.accessibility();
    access.role = ui::Role::TitleBar;
    access.name = f_.title;
    // Added first so that it lies under both sections. It is absolute with zero inset inside the
    // relative root, so it covers the whole bar without taking space in the row.
    root.child(drag_region(hit_test_drag, window, app));
    root.child(leading_section(app));
    // With the controls hidden, the leading section grows over the full width.
    if (f_.controls != TitleBarControls::Hidden) root.child(window_controls(window, app));
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
