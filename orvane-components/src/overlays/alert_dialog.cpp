#include "orvane/components/alert_dialog.hpp"

#include "dialog_frame.hpp"
#include "foundation/builder_setter.hpp"

#include <new>
#include <span>

#include "orvane/components/a11y.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view AlertDialogSize::label() const noexcept { return name(); }

std::optional<float> AlertDialogSize::max_width() const noexcept {
    switch (value_) {
        case Xs: return 320.0f;
        case Sm: return 384.0f;
        case Md: return 448.0f;
        case Lg: return 512.0f;
        case Cover: return std::nullopt;
    }
    return std::nullopt;
}

namespace alert_dialog {

const char* status_glyph(Color status) noexcept {
    switch (status) {
        case Color::Default:
        case Color::Accent: return icons::INFO_CIRCLE;
        case Color::Success: return icons::CHECK_CIRCLE;
        case Color::Warning: return icons::WARNING_TRIANGLE;
        case Color::Danger: return icons::CIRCLE_EXCLAMATION;
    }
    return icons::INFO_CIRCLE;
}

}  // namespace alert_dialog

AlertDialog::AlertDialog(ui::SharedString title) { f_.title = std::move(title); }
AlertDialog::AlertDialog(AlertDialog&&) noexcept = default;
AlertDialog& AlertDialog::operator=(AlertDialog&&) noexcept = default;
AlertDialog::~AlertDialog() = default;

ORVANE_BUILDER_SETTER(AlertDialog, id, ui::ElementId, id)
ORVANE_BUILDER_SETTER(AlertDialog, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(AlertDialog, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(AlertDialog, size, AlertDialogSize, size)
ORVANE_BUILDER_SETTER(AlertDialog, placement, ModalPlacement, placement)
ORVANE_BUILDER_SETTER(AlertDialog, status, Color, status)
ORVANE_BUILDER_SETTER(AlertDialog, is_keyboard_dismiss_disabled, bool, is_keyboard_dismiss_disabled)
ORVANE_BUILDER_SETTER(AlertDialog, is_dismissible, bool, is_dismissible)
ORVANE_BUILDER_SETTER(AlertDialog, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(AlertDialog, backdrop, Backdrop, backdrop)
ORVANE_BUILDER_SETTER(AlertDialog, radius, float, radius)
ORVANE_BUILDER_SETTER(AlertDialog, confirm_label, ui::SharedString, confirm_label)
ORVANE_BUILDER_SETTER(AlertDialog, cancel_label, ui::SharedString, cancel_label)
ORVANE_BUILDER_SETTER(AlertDialog, on_confirm, OnPress, on_confirm)
ORVANE_BUILDER_SETTER(AlertDialog, on_cancel, OnPress, on_cancel)

namespace {

constexpr modal::MotionNames MOTION{"alert-dialog-backdrop-anim", "alert-dialog-backdrop-out", "alert-dialog-panel",
                                    "alert-dialog-panel-out"};
constexpr float MARGIN = 40;
constexpr float INSET = 24;

// Every close path is a plain close: `on_open_change(false)`, whatever the reason.
OnClose close_action(const OnOpenChange& on_open_change) {
    if (!on_open_change) return {};
    return [on_open_change](DismissReason, ui::Window& w, ui::App& app) { on_open_change(false, w, app); };
}

// A built-in button's press: the close first, then the action; none when neither is set.
OnPress close_then(const OnOpenChange& on_open_change, const OnPress& action) {
    if (!on_open_change && !action) return {};
    return [on_open_change, action](const ui::ClickEvent& e, ui::Window& w, ui::App& app) {
        if (on_open_change) on_open_change(false, w, app);
        if (action) action(e, w, app);
    };
}

ui::Div panel_box(AlertDialogSize size, float budget, float radius, const ThemeColors& colors, const LayoutTheme& layout) {
    ui::Div panel = ui::div()
                        .relative()
                        .flex()
                        .flex_col()
                        .w_full()
                        .max_h(ui::px(budget))
                        .overflow_hidden()
                        .p(ui::px(INSET))
                        .rounded(radius)
                        .bg(colors.overlay.background)
                        .text_color(colors.overlay.foreground);
    if (const auto w = size.max_width()) panel.max_w(ui::px(*w));
    if (size == AlertDialogSize::Cover) panel.h(ui::px(budget)).min_h(ui::px(budget));
    if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (!layout.overlay_shadow.empty()) panel.shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    return panel;
}

// The status box (the plain default pair for `Default`, the role's soft pair otherwise), then the title.
ui::Div header(const ui::SharedString& title, std::optional<Color> status, const ThemeColors& colors, ui::App& app) {
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(12));
    if (status) {
        const std::optional<Color> role = *status == Color::Default ? std::nullopt : status;
        column.child(modal::icon_box(ui::SharedString::from_static(alert_dialog::status_glyph(*status)), role, colors, app));
    }
    return std::move(column).child(modal::heading(title));
}

ui::Div body(const std::optional<ui::SharedString>& description, std::vector<ui::AnyElement> children,
             const ui::ElementId& id, bool cover, float budget, const ThemeColors& colors) {
    ui::Div b = ui::div()
                    .id(element_id::scoped(id, "body"))
                    .mt(ui::px(8))
                    .mx(ui::px(-3))
                    .p(ui::px(3))
                    .w_full()
                    .min_h(ui::px(0))
                    .max_h(ui::px(budget))
                    .overflow_y_scroll()
                    .text_size(14)
                    .line_height(ui::LineHeight::pixels(20))
                    .text_color(colors.muted);
    if (cover) b.flex_grow();
    if (description) b.child(ui::div().child(ui::Text(*description)));
    if (!children.empty()) {
        ui::Div column = ui::div().flex().flex_col().gap(ui::px(8)).children(std::move(children));
        if (description) column.mt(ui::px(8));
        b.child(std::move(column));
    }
    return b;
}

// A built-in action; an empty press handler leaves the button without one.
Button built_in(ui::ElementId id, const ui::SharedString& label, Variant variant, OnPress press) {
    return Button(std::move(id)).label(label).variant(variant).size(Size::Md).on_press(std::move(press));
}

ui::Div actions_row() { return ui::div().flex().flex_row().items_center().justify_end().gap(ui::px(8)).mt(ui::px(20)); }

}  // namespace

ui::AnyElement AlertDialog::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    const std::optional<modal::DialogFrame> frame = modal::begin_dialog(id, f_.is_open, util::OVERLAY_EXIT_MS, window, app);
    if (!frame) return ui::AnyElement();

    const OnClose close = close_action(f_.on_open_change);
    const bool composed_footer = !f_.footer.empty();
    std::vector<ui::AnyElement> triggers = modal::take_close_triggers<AlertDialogCloseTrigger>(f_.children, close, id, 0);
    for (ui::AnyElement& t : modal::take_close_triggers<AlertDialogCloseTrigger>(f_.footer, close, id, triggers.size()))
        triggers.push_back(std::move(t));

    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const float panel_budget = window.viewport_size().height - 2 * MARGIN;
    const float radius = f_.radius.value_or(util::container_radius(app));

    ui::Div panel = panel_box(f_.size, panel_budget, radius, colors, layout).id(element_id::scoped(id, "dialog"));
    panel = a11y_named(std::move(panel), a11y::Role::AlertDialog, a11y::Name::labelled(f_.title).described(f_.description));
    panel.child(header(f_.title, f_.status, colors, app));
    if (f_.description || !f_.children.empty())
        panel.child(body(f_.description, std::move(f_.children), id, f_.size == AlertDialogSize::Cover,
                         panel_budget - 2 * INSET, colors));
    if (!composed_footer) {
        panel.child(actions_row()
                        .child(built_in("alert-dialog-cancel", f_.cancel_label, Variant::Tertiary,
                                        close_then(f_.on_open_change, f_.on_cancel)))
                        .child(built_in("alert-dialog-confirm", f_.confirm_label, Variant::Primary,
                                        close_then(f_.on_open_change, f_.on_confirm))));
    } else if (!f_.footer.empty()) {
        panel.child(actions_row().children(std::move(f_.footer)));
    }
    modal::pin_close_triggers(panel, triggers);
    panel = modal::ring_while_holding_focus(std::move(panel), *frame, false, window, app);
    if (f_.is_dismissible && close && !frame->exiting) panel = modal::dismiss_on_outside_press(std::move(panel), frame->token, close);

    ZoomBox zoom = ZoomBox::panel(INSET, radius).with_padding_x(INSET);
    if (const auto w = f_.size.max_width()) zoom = zoom.sized(*w);
    const auto [dx, dy] = modal::placement_entry_offset(f_.placement);
    if (dx != 0) zoom.slide_x = dx;
    if (dy != 0) zoom.slide_y = dy;
    ui::Div root = modal::placed_root(element_id::scoped(id, "root"), f_.placement, MARGIN, frame->focus)
                       .child(modal::scrim(id, f_.backdrop, frame->exiting, MOTION, colors, app))
                       .child(modal::panel_motion(std::move(panel), id, zoom, frame->exiting, MOTION, app));
    const OnClose keyboard = f_.is_keyboard_dismiss_disabled ? OnClose{} : close;
    return modal::finish_overlay(std::move(root), *frame, keyboard, sx_slot(), window);
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
