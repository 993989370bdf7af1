#pragma once
// What the dialogs share: why one asks to close (`DismissReason`, reported through `OnClose` and
// `OnOpenChange`), where their per-element state lives (`modal::dialog_key`), the focus they take when
// they open and give back once closed, and the close-trigger parts a caller composes among a dialog's
// children. A dialog never closes itself: each dismissal path only reports, and the owner decides the
// next frame.
//
// A composed trigger is lifted out of the body or the footer (`modal::take_close_triggers`) and pinned
// to the panel's corner; it draws the dialog's close button, wired to the dialog's dismissal callback,
// or nothing when the dialog has none or the trigger was composed elsewhere.

#include <concepts>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/overlay.hpp"
#include "orvane/enum.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// Why a dialog asked to close. More reasons may come: code that branches on it keeps a default branch.
ORVANE_ENUM(DismissReason, CloseButton, Escape, Backdrop, Drag);

// The window edge a drawer or a sheet is anchored to and pulled toward.
ORVANE_ENUM(DrawerPlacement, Left, Right, Top, Bottom);

using OnClose = ui::Callback<void(DismissReason, ui::Window&, ui::App&)>;
// The proposed open flag; every dismissal proposes false.
using OnOpenChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;

// The close-trigger contract: the dialog that took the part hands it its dismissal path. Laid out, the
// part draws a close button keyed by the owner and the slot, or nothing when it was never wired.
class CloseTriggerPart : public ui::Element {
public:
    // Replaces what the part held.
    void wire(OnClose on_dismiss, std::optional<ui::ElementId> owner, std::size_t slot);

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;

protected:
    OnClose on_dismiss_;
    std::optional<ui::ElementId> owner_;
    std::size_t slot_ = 0;
    // Content in place of the close glyph.
    std::vector<ui::AnyElement> children_;

private:
    ui::AnyElement inner_;
};

// One pattern, three parts: each dialog finds only its own kind among its children, so the types stay
// distinct.
template <class Dialog>
class CloseTrigger final : public CloseTriggerPart {
public:
    CloseTrigger() = default;
    template <class T>
        requires ui::IntoElement<T>
    CloseTrigger&& child(T&& element) && {
        children_.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    CloseTrigger&& children(R&& range) && {
        for (auto&& c : range) children_.emplace_back(std::move(c));
        return std::move(*this);
    }
};

// Any element as the trigger of a dialog its owner opens: a press on it, or Enter or Space while it
// holds the focus, calls `on_press`, which sets the owner's open flag. Unless the element holds a stop
// of its own (a button), the trigger is the stop, a button called `label`, with the ring; the dialog
// gives the focus back to it when it closes.
class [[nodiscard]] DialogTrigger {
public:
    explicit DialogTrigger(ui::ElementId id) { f_.id = std::move(id); }
    DialogTrigger&& on_press(ui::Listener<ui::ClickEvent> handler) && {
        f_.on_press = std::move(handler);
        return std::move(*this);
    }
    // The accessible name, where the element inside gives none.
    DialogTrigger&& label(ui::SharedString name) && {
        f_.label = std::move(name);
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    DialogTrigger&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        ui::Listener<ui::ClickEvent> on_press;
        std::optional<ui::SharedString> label;
        std::vector<ui::AnyElement> children;
    };
    Fields f_;
};

using ModalTrigger = DialogTrigger;
using AlertDialogTrigger = DialogTrigger;
using DrawerTrigger = DialogTrigger;

namespace dialog_kind {
struct Modal;
struct AlertDialog;
struct Drawer;
}  // namespace dialog_kind

using ModalCloseTrigger = CloseTrigger<dialog_kind::Modal>;
using AlertDialogCloseTrigger = CloseTrigger<dialog_kind::AlertDialog>;
using DrawerCloseTrigger = CloseTrigger<dialog_kind::Drawer>;

namespace modal {

// The key of one piece of a dialog's state: `element_id::scoped(id, part)`.
[[nodiscard]] ui::ElementId dialog_key(const ui::ElementId& id, ui::SharedString part);

// The handle a dialog's overlay tracks, kept under `dialog_key(id, "focus")`: the scope of its Tab
// trap and the holder of the focus it claims. Not a tab stop: the panel paints no ring, and its close
// button and the controls inside are the stops.
[[nodiscard]] ui::FocusHandle dialog_focus(const ui::ElementId& id, ui::Window& window, ui::App& app);

// Called by a dialog every frame it renders a panel, with the token of its overlay. While that overlay
// is the topmost open one of its window, and unless the focus is already on `focus` or inside it,
// remembers the holder (once per opening: the first holder is the one that gets it back) and focuses
// `focus`. A field clicked inside the dialog keeps its focus. Only the topmost claims: two open dialogs
// that both claimed would take the focus from each other every frame and never settle.
void claim_dialog_focus(const ui::ElementId& id, const ui::FocusHandle& focus, const OverlayToken& token,
                        ui::Window& window, ui::App& app);
// Called every frame the dialog is closed: focuses the remembered holder once, if there is one.
void release_dialog_focus(const ui::ElementId& id, ui::Window& window, ui::App& app);

// Takes the children of exactly type T out of `children` (the others keep their order), wires them
// with slots counted from `first_slot` and returns them in the order met. A dialog calls it on its body
// with 0 and then on its footer with the number the body gave.
template <class T, class List>
    requires std::derived_from<T, CloseTriggerPart>
std::vector<ui::AnyElement> take_close_triggers(List& children, const OnClose& on_dismiss,
                                                const ui::ElementId& owner, std::size_t first_slot) {
    std::vector<ui::AnyElement> taken;
    auto kept = children.begin();
    for (auto it = children.begin(); it != children.end(); ++it) {
        if (T* trigger = it->template as<T>()) {
            trigger->wire(on_dismiss, owner, first_slot + taken.size());
            taken.push_back(std::move(*it));
        } else {
            if (kept != it) *kept = std::move(*it);
            ++kept;
        }
    }
    children.erase(kept, children.end());
    return taken;
}

}  // namespace modal
}  // namespace orvane
