/*
 * Turns the close and open triggers of a dialog into pressable elements and moves the keyboard
 * focus into a dialog and back out. A close trigger gets its callback, owner and slot through
 * `wire`, builds its button from them in `request_layout`, and forwards prepaint and paint to that
 * same element, so layout has to come first. The claim and the release of the focus meet in one
 * slot keyed by the dialog's id: the claim stores who held the focus before, and the release
 * empties the slot and hands the focus back.
 */
#include "orvane/components/dialog.hpp"

#include "foundation/trigger_stop.hpp"

#include "orvane/components/close_button.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view DrawerPlacement::label() const noexcept { return name(); }

// ------------------------------------------------------------------------------------------ close triggers

void CloseTriggerPart::wire(OnClose on_dismiss, std::optional<ui::ElementId> owner, std::size_t slot) {
    on_dismiss_ = std::move(on_dismiss);
    owner_ = std::move(owner);
    slot_ = slot;
}

ui::layout::NodeId CloseTriggerPart::request_layout(ui::Window& window, ui::App& app) {
    // The children and the wiring are used up by this pass, so a second layout without a new
    // `wire` finds no callback and lays out an empty element.
    std::vector<ui::AnyElement> children = std::exchange(children_, {});
    const OnClose on_dismiss = std::exchange(on_dismiss_, {});
    const std::optional<ui::ElementId> owner = std::exchange(owner_, std::nullopt);
    inner_ = ui::AnyElement();
    if (on_dismiss && owner) {
        // Keyed by the dialog and the slot: two triggers of one dialog, or the first triggers of two
        // dialogs, never share a focus handle.
        CloseButton button = CloseButton(element_id::indexed(*owner, "close-trigger", slot_))
                                 .on_press([on_dismiss](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
                                     on_dismiss(DismissReason::CloseButton, w, app);
                                 });
        // A trigger without children skips this, so the button is not handed an empty box as its
        // icon.
        if (!children.empty()) {
            ui::Div icon = ui::div();
            for (ui::AnyElement& child : children) icon.child(std::move(child));
            button.icon(std::move(icon));
        }
        inner_ = ui::AnyElement(std::move(button));
    }
    return inner_.request_layout(window, app);
}

void CloseTriggerPart::prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) {
    inner_.prepaint_at(bounds, window, app);
}

void CloseTriggerPart::paint(ui::Bounds, ui::Window& window, ui::App& app) {
    inner_.paint(window, app);
}

// ------------------------------------------------------------------------------------------ open triggers

ui::AnyElement DialogTrigger::render(ui::Window& window, ui::App& app) && {
    const ui::FocusHandle focus = util::focus_slot(window, f_.id, "focus", false).read(app);
    ui::Div wrapper = util::cursor_interactive(ui::div().id(f_.id).flex().track_focus(focus), app);
    // The framework's click: a press and release on the trigger, or Enter or Space released on it.
    if (f_.on_press) wrapper.on_click(std::move(f_.on_press));
    for (ui::AnyElement& child : f_.children) wrapper.child(std::move(child));
    util::trigger_stop(wrapper, focus, std::move(f_.label), std::nullopt, window, app);
    return ui::AnyElement(std::move(wrapper));
}

// ------------------------------------------------------------------------------------------ focus return

namespace modal {

ui::ElementId dialog_key(const ui::ElementId& id, ui::SharedString part) {
    return element_id::scoped(id, std::move(part));
}

namespace {
ui::Handle<std::optional<ui::FocusHandle>> focus_return(const ui::ElementId& id, ui::Window& window) {
    return util::optional_focus_slot(window, id, "focus-return");
}
}  // namespace

ui::FocusHandle dialog_focus(const ui::ElementId& id, ui::Window& window, ui::App& app) {
    return util::focus_slot(window, id, "focus", false).read(app);
}

void claim_dialog_focus(const ui::ElementId& id, const ui::FocusHandle& focus, const OverlayToken& token,
                        ui::Window& window, ui::App& app) {
    // Taken every frame, so the remembered holder lives through the exit.
    const auto slot = focus_return(id, window);
    // Nothing moves when the focus is already on the dialog or on a control inside it, so Tab can
    // travel between its controls without being pulled back on the next frame. The overlay check
    // keeps a covered dialog from taking the focus away from the overlay above it.
    if (focus.contains_focused(window) || !util::is_topmost_overlay(token, app)) return;
    // Only the frame that takes the focus still sees the previous holder.
    const std::optional<ui::FocusHandle> holder = window.focused();
    // The first holder stays stored: if one button opened the dialog and the focus later strays to
    // another, the dialog claims it again but still remembers the first.
    if (holder && *holder != focus && !slot.read(app).has_value())
        slot.update(app, [&](std::optional<ui::FocusHandle>& stored) { stored = *holder; });
    focus.focus(window);
}

void release_dialog_focus(const ui::ElementId& id, ui::Window& window, ui::App& app) {
    const auto slot = focus_return(id, window);
    const std::optional<ui::FocusHandle> holder = slot.read(app);
    if (!holder) return;
    // Emptied before the focus moves, so the closed frames that follow return early above and do
    // not pull the focus back again and again.
    slot.update(app, [](std::optional<ui::FocusHandle>& stored) { stored.reset(); });
    holder->focus(window);
}

}  // namespace modal
}  // namespace orvane
