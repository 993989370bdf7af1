#pragma once
// The alert dialog: the modal for critical confirmations. It always shows a title, may show a status
// icon and a description, and draws a built-in Cancel and Confirm pair unless the caller composes its
// own footer. By default neither a press outside the panel nor Escape closes it, so the user picks one
// of the actions. It is controlled: the owner passes `is_open` every frame and hears of every close
// through `on_open_change(false)`; the built-in buttons report the close first, then their action.
//
// Close triggers are composed among the body or footer children as `AlertDialogCloseTrigger`s.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/dialog.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// The width preset. `label()` is the display name. There is no full-window size: a critical
// confirmation never fills the window edge to edge.
ORVANE_ENUM_EXT(AlertDialogSize, (Xs, Sm, Md, Lg, Cover),
                // The panel's maximum width; none for Cover.
                [[nodiscard]] std::optional<float> max_width() const noexcept;);

namespace alert_dialog {

// The status icon's glyph (asset path) for a status role.
[[nodiscard]] const char* status_glyph(Color status) noexcept;

}  // namespace alert_dialog

class [[nodiscard]] AlertDialog : public util::Styled<AlertDialog> {
public:
    // Creates a closed alert dialog with this title.
    explicit AlertDialog(ui::SharedString title);
    AlertDialog(AlertDialog&&) noexcept;
    AlertDialog& operator=(AlertDialog&& other) noexcept;
    ~AlertDialog();

    // Keys the dialog's state and inner ids.
    AlertDialog&& id(ui::ElementId id) &&;
    AlertDialog&& is_open(bool open) &&;
    // Body text under the title; also the accessible description.
    AlertDialog&& description(ui::SharedString text) &&;
    AlertDialog&& size(AlertDialogSize size) &&;
    AlertDialog&& placement(ModalPlacement placement) &&;
    // Shows the status icon of this role above the title.
    AlertDialog&& status(Color status) &&;
    // Escape closes only when this is false.
    AlertDialog&& is_keyboard_dismiss_disabled(bool on) &&;
    // A press outside the panel closes only when this is true.
    AlertDialog&& is_dismissible(bool on) &&;
    // Called with false by every close path and by both built-in actions.
    AlertDialog&& on_open_change(OnOpenChange handler) &&;
    AlertDialog&& backdrop(Backdrop backdrop) &&;
    // The panel's corner radius, also in its entry and exit zoom.
    AlertDialog&& radius(float px) &&;
    AlertDialog&& confirm_label(ui::SharedString text) &&;
    AlertDialog&& cancel_label(ui::SharedString text) &&;
    // Runs after `on_open_change` when the built-in confirm button is pressed.
    AlertDialog&& on_confirm(OnPress handler) &&;
    // Runs after `on_open_change` when the built-in cancel button is pressed.
    AlertDialog&& on_cancel(OnPress handler) &&;
    // The body, below the description.
    template <class T>
        requires ui::IntoElement<T>
    AlertDialog&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    AlertDialog&& children(R&& range) && {
        for (auto&& c : range) f_.children.emplace_back(std::move(c));
        return std::move(*this);
    }
    // Appends a composed footer child; any composed child retires the built-in pair.
    template <class T>
        requires ui::IntoElement<T>
    AlertDialog&& footer_child(T&& element) && {
        f_.footer.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id = "alert-dialog";
        bool is_open = false;
        ui::SharedString title;
        std::optional<ui::SharedString> description;
        AlertDialogSize size = AlertDialogSize::Md;
        Backdrop backdrop = Backdrop::Opaque;
        ModalPlacement placement = ModalPlacement::Auto;
        std::optional<Color> status;
        bool is_dismissible = false;
        bool is_keyboard_dismiss_disabled = true;
        OnOpenChange on_open_change;
        ui::SharedString confirm_label = "Confirm";
        ui::SharedString cancel_label = "Cancel";
        std::vector<ui::AnyElement> footer;
        std::vector<ui::AnyElement> children;
        OnPress on_confirm;
        OnPress on_cancel;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
