#pragma once
// Title bar: the chrome across the top of a frameless window. Its empty area moves the window, it
// shows an optional title and the caller's content, and it draws the minimise, maximise/restore and
// close controls the window offers. Every window operation it triggers is a `WindowAction`, handed to
// `on_window_action` when set and otherwise performed on the window.
//
// A press the platform's hit test hands to the window manager never reaches the app, so the empty
// area is the window's drag control area only in a frameless window whose bar has no callback; in
// every other case the bar reports `Move` on the first drag step itself and `DoubleClick` on a double
// press. With `Auto` controls the buttons are the window's control areas and the window performs
// their clicks; with `Custom` the bar dispatches their actions.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/platform.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

ORVANE_ENUM(TitleBarControls, Auto, Custom, Hidden);

class WindowAction {
public:
    enum class Kind : std::uint8_t { Minimize, Zoom, Close, Move, DoubleClick, ShowWindowMenu };

    static const WindowAction Minimize;
    static const WindowAction Zoom;
    static const WindowAction Close;
    static const WindowAction Move;
    static const WindowAction DoubleClick;
    // The window's system menu at a position in window pixels.
    [[nodiscard]] static constexpr WindowAction ShowWindowMenu(ui::Point position) noexcept {
        return WindowAction(Kind::ShowWindowMenu, position);
    }

    [[nodiscard]] constexpr Kind kind() const noexcept { return kind_; }
    [[nodiscard]] constexpr ui::Point position() const noexcept { return position_; }
    // The variant's name; the window menu adds its position: "ShowWindowMenu(12, 30)".
    [[nodiscard]] std::string to_string() const;
    // Carries the action out on the window, consulting no callback.
    void perform(ui::Window& window) const;

    friend constexpr bool operator==(const WindowAction&, const WindowAction&) = default;

private:
    constexpr explicit WindowAction(Kind kind, ui::Point position = {}) noexcept : kind_(kind), position_(position) {}
    Kind kind_;
    ui::Point position_;
};

inline constexpr WindowAction WindowAction::Minimize{Kind::Minimize};
inline constexpr WindowAction WindowAction::Zoom{Kind::Zoom};
inline constexpr WindowAction WindowAction::Close{Kind::Close};
inline constexpr WindowAction WindowAction::Move{Kind::Move};
inline constexpr WindowAction WindowAction::DoubleClick{Kind::DoubleClick};

using WindowActionHandler = ui::Callback<void(const WindowAction&, ui::Window&, ui::App&)>;

class [[nodiscard]] TitleBar : public util::Styled<TitleBar> {
public:
    explicit TitleBar(ui::ElementId id);
    TitleBar(TitleBar&&) noexcept = default;
    TitleBar& operator=(TitleBar&& other) noexcept;
    ~TitleBar();

    TitleBar&& title(ui::SharedString text) &&;
    TitleBar&& controls(TitleBarControls controls) &&;
    TitleBar&& on_window_action(WindowActionHandler handler) &&;
    TitleBar&& height(float px) &&;
    template <class T>
        requires ui::IntoElement<T>
    TitleBar&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    // The options of the frameless window a title bar decorates.
    [[nodiscard]] static ui::WindowOptions window_options();

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::vector<ui::AnyElement> children;
        ui::ElementId id;
        std::optional<ui::SharedString> title;
        WindowActionHandler on_window_action;
        float height = 36;
        TitleBarControls controls = TitleBarControls::Auto;
    };
    util::Record<Fields> f_;

    [[nodiscard]] ui::Div drag_region(bool hit_test_drag, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div leading_section(ui::App& app);
    [[nodiscard]] ui::Div window_controls(ui::Window& window, ui::App& app) const;
};

}  // namespace orvane
