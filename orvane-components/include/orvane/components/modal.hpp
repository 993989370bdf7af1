#pragma once
// The modal: the library's general dialog. A panel with an optional icon and heading, a body of the
// caller's elements and a footer row, over a scrim that covers the whole window (also when the modal
// is composed inside a clipped or positioned container). It is controlled: the owner passes `is_open`
// every frame and hears of dismissals (close trigger, Escape, a press outside the panel) through
// `on_close` and `on_open_change`. A closing modal stays drawn for its 100 ms exit. While open it holds
// the focus and keeps Tab inside; once closed it gives the focus back.
//
// Close triggers are composed among the body or footer children as `ModalCloseTrigger`s.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/dialog.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

struct ThemeColors;

// The width preset. `label()` is the display name.
ORVANE_ENUM_EXT(ModalSize, (Xs, Sm, Md, Lg, Cover, Full),
                // The panel's maximum width; none for Cover and Full.
                [[nodiscard]] std::optional<float> max_width() const noexcept;);
// `Auto` is laid out as `Center`.
ORVANE_ENUM(ModalPlacement, Auto, Center, Top, Bottom);
// `Inside`: the body scrolls, the panel stays put. `Outside`: the panel grows, the overlay scrolls.
ORVANE_ENUM(ModalScroll, Inside, Outside);

namespace modal {

inline constexpr float SCRIM_MARGIN = 40;
inline constexpr float DEFAULT_PADDING = 24;

// The entry translation of a placed modal or alert dialog: Top starts 4 px low, Bottom 4 px high.
[[nodiscard]] std::pair<float, float> placement_entry_offset(ModalPlacement placement) noexcept;
// The scrim: the theme's backdrop colour, the same at 0.6 of its alpha (no backdrop filter is drawn),
// or nothing.
[[nodiscard]] ui::Hsla scrim_color(Backdrop backdrop, const ThemeColors& colors) noexcept;

// The modal's measures in a viewport of height `viewport_h`.
struct Geometry {
    std::optional<float> max_width;  // the panel's; none for Cover and Full without `panel_width`
    float scrim_margin = SCRIM_MARGIN;  // on each side
    float padding = DEFAULT_PADDING;
    float panel_budget = 0;  // the panel's maximum height with inside scrolling
    float body_budget = 0;   // the body's
    float radius = 0;        // 0 for Full
};
[[nodiscard]] Geometry geometry(ModalSize size, std::optional<float> panel_width, std::optional<float> padding,
                                std::optional<float> radius, float container_radius, float viewport_h) noexcept;

}  // namespace modal

class [[nodiscard]] Modal : public util::Styled<Modal> {
public:
    Modal();
    Modal(Modal&&) noexcept;
    Modal& operator=(Modal&& other) noexcept;
    ~Modal();

    // Keys the modal's state and every inner id; two modals with one id share their state.
    Modal&& id(ui::ElementId id) &&;
    Modal&& is_open(bool open) &&;
    // The heading; also the panel's accessible name.
    Modal&& title(ui::SharedString text) &&;
    // A glyph (asset path) in a box above the heading.
    Modal&& icon(ui::SharedString path) &&;
    // The colour role of the icon box; unset gives the plain default pair.
    Modal&& icon_color(Color color) &&;
    Modal&& size(ModalSize size) &&;
    // Whether a press outside the panel dismisses.
    Modal&& is_dismissible(bool on) &&;
    Modal&& backdrop(Backdrop backdrop) &&;
    Modal&& placement(ModalPlacement placement) &&;
    Modal&& radius(float px) &&;
    // Replaces the size's maximum width; the panel never exceeds its container.
    Modal&& panel_width(float px) &&;
    Modal&& padding(float px) &&;
    Modal&& scroll(ModalScroll scroll) &&;
    // Called with false on every dismissal, after `on_close`.
    Modal&& on_open_change(OnOpenChange handler) &&;
    Modal&& is_keyboard_dismiss_disabled(bool on) &&;
    Modal&& on_close(OnClose handler) &&;
    // The body.
    template <class T>
        requires ui::IntoElement<T>
    Modal&& child(T&& element) && {
        f_.body.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Modal&& children(R&& range) && {
        for (auto&& c : range) f_.body.emplace_back(std::move(c));
        return std::move(*this);
    }
    // Appends to the footer row.
    template <class T>
        requires ui::IntoElement<T>
    Modal&& footer_child(T&& element) && {
        f_.footer.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id = "modal";
        bool is_open = false;
        std::optional<ui::SharedString> title;
        std::optional<ui::SharedString> icon;
        std::optional<Color> icon_color;
        ModalSize size = ModalSize::Md;
        Backdrop backdrop = Backdrop::Opaque;
        ModalPlacement placement = ModalPlacement::Center;
        bool is_dismissible = true;
        bool is_keyboard_dismiss_disabled = false;
        ModalScroll scroll = ModalScroll::Inside;
        OnOpenChange on_open_change;
        std::vector<ui::AnyElement> body;
        std::vector<ui::AnyElement> footer;
        OnClose on_close;
        std::optional<float> radius;
        std::optional<float> panel_width;
        std::optional<float> padding;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
