// The colour picker: a swatch-and-hex trigger and a floating panel of a colour area, a hue slider, an
// optional alpha slider and the hex text. The render resolves the colour and the open flag, runs the
// overlay lifecycle and the blur watch, builds the trigger, then (unless closed) the panel with its
// dismissal, motion and positioner.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/scroll.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

constexpr float EDITOR_LENGTH = 240;
constexpr float AREA_HEIGHT = 160;
constexpr float PANEL_MIN_WIDTH = 248;
constexpr float PANEL_PADDING_X = 8;
constexpr float PANEL_PADDING_TOP = 8;
constexpr float PANEL_PADDING_BOTTOM = 12;
constexpr std::size_t EDITORS = 3;  // area, hue, alpha

using OpenChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;

// The panel's scroll handle, one focus handle per editor wrapper, and the wrapper that held the focus
// at the last render: focus moving into another scrolls it into view once.
struct PanelScroll {
    ui::ScrollHandle scroll;
    std::array<ui::FocusHandle, EDITORS> wrappers;
    std::optional<std::size_t> focused;
};

// The open flag's own slot (when uncontrolled) and the caller's report.
struct OpenReport {
    std::optional<ui::Handle<bool>> own;
    OpenChange on_open_change;

    void operator()(bool next, ui::Window& window, ui::App& app) const {
        if (own) {
            own->update(app, [&](bool& open, ui::Context<bool>& cx) {
                open = next;
                cx.notify();
            });
        }
        if (on_open_change) {
            const OpenChange report = on_open_change;
            report(next, window, app);
        }
    }
};

// Escape and an outside press: the focus back to the trigger, then the request to close.
util::DismissHandler close_action(const ui::FocusHandle& focus, const OpenReport& report) {
    return [focus, report](ui::Window& w, ui::App& a) {
        w.focus(focus);
        report(false, w, a);
        return DismissResult(DismissResult::Handled);
    };
}

}  // namespace

// What the steps of one render share.
struct detail::ColorPickerFrame {
    bool is_open = false;
    PickerColor value;
    std::optional<ui::Handle<PickerColor>> own_color;
    OpenReport report;
    ui::FocusHandle focus;
    OverlayPhase phase = OverlayPhase::Closed;
    OverlayToken token;
    ui::FocusHandle scope;
    ui::Handle<PanelScroll> scroll;
    ResolvedPlacementHandle resolved;
    Placement entry = Placement::BottomStart;
    util::BoundsCell anchor;
    std::optional<FieldPanelCells> field;  // while the panel shows
    float radius = 0;
    std::shared_ptr<bool> trigger_pressed = std::make_shared<bool>(false);
};

namespace {

// A press outside the panel. One that began on the trigger is left to the trigger's click. A panel
// with an open state of its own closes and takes the press; one its caller holds open is only asked to
// close, and the press goes on to whatever it landed on, so the page around a held-open panel works.
util::DismissHandler outside_press(const detail::ColorPickerFrame& frame) {
    return [pressed = frame.trigger_pressed, report = frame.report, close = close_action(frame.focus, frame.report)](
               ui::Window& w, ui::App& a) {
        if (*pressed) return DismissResult(DismissResult::Declined);
        if (!report.own) {
            report(false, w, a);
            return DismissResult(DismissResult::Declined);
        }
        return close(w, a);
    };
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

ColorPicker::ColorPicker(ui::ElementId id, PickerColor value) {
    f_.id = std::move(id);
    f_.value = value;
}

ColorPicker::~ColorPicker() = default;

ORVANE_BUILDER_SETTER(ColorPicker, default_value, PickerColor, default_value)
ORVANE_BUILDER_SETTER(ColorPicker, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(ColorPicker, placement, Placement, placement)
ORVANE_BUILDER_SETTER(ColorPicker, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(ColorPicker, show_alpha, bool, show_alpha)
ORVANE_BUILDER_SETTER(ColorPicker, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ColorPicker, on_change, OnColorChange, on_change)
ORVANE_BUILDER_SETTER(ColorPicker, on_open_change, OpenChange, on_open_change)
ORVANE_BUILDER_SETTER(ColorPicker, font_family, ui::SharedString, font_family)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

// ------------------------------------------------------------------------------------------ render

ui::AnyElement ColorPicker::render(ui::Window& window, ui::App& app) && {
    const auto slot = [&](std::string_view name) { return element_id::scoped(f_.id, ui::SharedString(name)); };
    Frame frame;
    std::optional<ui::Handle<bool>> own_open;
    std::tie(frame.is_open, own_open) = util::controlled<bool>(window, app, slot("picker-open"), f_.is_open, false);
    frame.report = OpenReport{own_open, f_.on_open_change};
    std::tie(frame.value, frame.own_color) = util::controlled<PickerColor>(
        window, app, slot("picker-value"), f_.default_value ? std::nullopt : std::optional(f_.value),
        f_.default_value.value_or(f_.value));
    frame.focus = util::tab_stop_handle(slot("picker-focus"), window, app);

    // ---- the overlay, the blur watch and the panel's scroll
    const bool overlay_open = frame.is_open && !f_.is_disabled;
    std::tie(frame.phase, frame.token) = util::overlay_scope(window, app, slot("picker-overlay"), overlay_open, true);
    frame.scope = util::close_on_blur(window, app, f_.id, overlay_open,
                                      [report = frame.report](ui::Window& w, ui::App& a) { report(false, w, a); });
    frame.scroll = window.keyed_state<PanelScroll>(slot("panel-scroll"), [&] {
        // The wrappers only tell where the focus is: the area and the sliders are the stops.
        const auto wrapper = [&] { return window.focus_handle().tab_stop(false); };
        return PanelScroll{ui::ScrollHandle(), {wrapper(), wrapper(), wrapper()}, std::nullopt};
    });
    {
        const PanelScroll& s = frame.scroll.read(app);
        std::optional<std::size_t> within;
        for (std::size_t i = 0; i < EDITORS && !within; ++i)
            if (s.wrappers[i].contains_focused(window)) within = i;
        if (within != s.focused) {
            if (within) s.scroll.scroll_to_item(*within);
            frame.scroll.update(app, [&](PanelScroll& p) { p.focused = within; });
        }
    }
    std::tie(frame.resolved, frame.entry) = popover::field_placement_feedback(window, app, f_.id, f_.placement);
    frame.anchor = util::bounds_cell_slot(window, f_.id, "anchor-bounds").read(app);
    frame.field = popover::field_panel_cells(window, app, f_.id, frame.phase != OverlayPhase::Closed);
    frame.radius = LayoutTheme::capped(ActiveTheme::layout(app).radius_lg() * 2.5f);

    // ---- the root: label, measured trigger, and the panel while it shows
    ui::Div root = ui::div().relative().flex().flex_col().gap(ui::px(8)).track_focus(frame.scope);
    if (f_.label) root.child(popover::measured_field(Label(*f_.label), frame.field));
    root.child(PopoverTriggerMeasure(trigger(frame, window, app), frame.anchor));
    if (frame.phase == OverlayPhase::Closed) {
        frame.scroll.read(app).scroll.set_offset({0, 0});  // a reopened panel starts at the top
        return root;
    }
    root.child(panel(frame, app));
    return util::dismiss_on_escape_with_token(std::move(root), frame.token, close_action(frame.focus, frame.report));
}

// A row of the swatch and the hex text. Enabled, it is a tab stop whose click toggles the panel (when
// the open state is the picker's or someone listens) and whose press marks `trigger_pressed` until
// the press has been dispatched, so the panel's outside-press check leaves that press to the click.
ui::AnyElement ColorPicker::trigger(const Frame& frame, ui::Window& window, ui::App& app) const {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float radius = util::hairline_radius(app);
    const ui::ElementId id = element_id::scoped(f_.id, "trigger");
    const std::string hex = frame.value.to_hex();
    ui::Div row = ui::div()
                      .id(id)
                      .relative()
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(12))
                      .rounded(radius)
                      .text_size(14)
                      .line_height(ui::LineHeight::pixels(20))
                      .text_color(colors.foreground)
                      .child(ColorSwatch(frame.value).size(SizeXl::Sm))
                      .child(ui::SharedString(hex));
    if (f_.is_disabled) {
        row.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    } else {
        row = util::cursor_interactive(std::move(row), app).track_focus(frame.focus);
        row.capture_any_mouse_down([pressed = frame.trigger_pressed](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
            *pressed = true;
            w.defer([pressed](ui::Window&, ui::App&) { *pressed = false; });
        });
        if (f_.on_open_change || frame.report.own) {
            row.on_click([next = !frame.is_open, report = frame.report, pressed = frame.trigger_pressed](
                             const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                report(next, w, a);
                *pressed = false;
            });
        }
    }
    row = a11y_named(std::move(row), a11y::Role::Button,
                     a11y::Name::maybe(f_.label).described(ui::SharedString(hex)));
    row = a11y_expanded(std::move(row), frame.is_open);
    const bool ring = !f_.is_disabled && util::shows_focus_ring(frame.focus.is_focused(window), app);
    if (!f_.is_disabled) row = util::record_focus_bounds(std::move(row), frame.focus, window, app);
    return color_focus_ring_motion(id, ring, window, app).render(std::move(row), {}, radius, true, app);
}

// One editor in a wrapper that does not shrink and reports whether the focus is inside it.
ui::AnyElement ColorPicker::editor(ui::AnyElement child, const ui::FocusHandle& focus,
                                   std::optional<std::string_view> selector) const {
    ui::Div wrapper = ui::div().flex_shrink_0().track_focus(focus).child(std::move(child));
    if (selector) wrapper.debug_selector(ui::SharedString(f_.id.to_string() + std::string(*selector)));
    return wrapper;
}

ui::AnyElement ColorPicker::panel(const Frame& frame, ui::App& app) const {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const PanelScroll& scroll = frame.scroll.read(app);
    const auto slot = [&](std::string_view name) { return element_id::scoped(f_.id, ui::SharedString(name)); };
    const OnColorChange propose = [own = frame.own_color, on_change = f_.on_change](const PickerColor& next,
                                                                                    ui::Window& w, ui::App& a) {
        report_color_change(next, own, on_change, w, a);
    };

    ui::Div body = ui::div()
                       .id(slot("panel"))
                       .debug_selector(ui::SharedString(f_.id.to_string() + "-panel"))
                       .flex()
                       .flex_col()
                       .gap(ui::px(12))
                       .px(ui::px(PANEL_PADDING_X))
                       .pt(ui::px(PANEL_PADDING_TOP))
                       .pb(ui::px(PANEL_PADDING_BOTTOM))
                       .min_w(ui::px(PANEL_MIN_WIDTH))
                       .max_h(ui::relative(1))
                       .overflow_x_hidden()
                       .overflow_y_scroll()
                       .occlude()
                       .track_scroll(scroll.scroll)
                       .rounded(frame.radius)
                       .bg(colors.overlay.background);
    if (layout.overlay_hairline) body.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (!layout.overlay_shadow.empty())
        body.shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    body = a11y_named(std::move(body), a11y::Role::Dialog, a11y::Name::maybe(f_.label));

    body.child(editor(ColorArea(slot("area"), frame.value).size(EDITOR_LENGTH, AREA_HEIGHT).on_change(propose),
                      scroll.wrappers[0], std::nullopt));
    body.child(editor(ColorSlider(slot("hue"), frame.value, ColorChannel::Hue)
                          .length(EDITOR_LENGTH)
                          .show_label(false)
                          .on_change(propose),
                      scroll.wrappers[1], "-hue"));
    if (f_.show_alpha) {
        body.child(editor(ColorSlider(slot("alpha"), frame.value, ColorChannel::Alpha)
                              .length(EDITOR_LENGTH)
                              .show_label(false)
                              .on_change(propose),
                          scroll.wrappers[2], "-alpha"));
    }
    body.child(ui::div()
                   .flex_shrink_0()
                   .text_size(12)
                   .font_family(f_.font_family.value_or(ui::SharedString(util::MONO_FONT)))
                   .text_color(colors.muted)
                   .child(ui::SharedString(frame.value.to_hex())));

    const bool fully_open = frame.phase == OverlayPhase::Open;
    body = util::dismiss_on_press_outside_with_token(std::move(body), frame.token, outside_press(frame));

    const ui::Point slide = color_picker_entry_offset(frame.entry);
    ZoomBox zoom;
    zoom.width = EDITOR_LENGTH + 2 * PANEL_PADDING_X;
    zoom.padding_x = PANEL_PADDING_X;
    zoom.padding_top = PANEL_PADDING_TOP;
    zoom.padding_bottom = PANEL_PADDING_BOTTOM;
    zoom.radius = frame.radius;
    if (slide.x != 0) zoom.slide_x = slide.x;
    if (slide.y != 0) zoom.slide_y = slide.y;
    ui::AnyElement animated = fully_open ? anim::entering_zoom(std::move(body), slot("panel-anim"), zoom, Motion::LIST_IN, app)
                                         : anim::exiting(std::move(body), slot("panel-anim-out"), zoom, Motion::LIST_OUT, app);
    // An editor is kept whole where neither side of its trigger holds it.
    PopoverPositioner positioner = popover::scrollable_popover_with_resolved_placement(
                                       frame.anchor, f_.placement, frame.resolved, std::move(animated))
                                       .keep_whole(true);
    if (frame.field) positioner = std::move(positioner).field_panel(*frame.field);
    return util::floating(ui::AnyElement(std::move(positioner)));
}

}  // namespace orvane
