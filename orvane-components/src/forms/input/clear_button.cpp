// The clear button of a clearable field: a small square with the close glyph. It never takes the
// focus: a press keeps (or puts) it in the text, Tab passes it by, and keys pressed while it somehow
// holds the focus do nothing.

#include "field.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane::input_field {

namespace {
constexpr float BOX = 20;
constexpr float GLYPH = 12;
constexpr float PRESSED = 0.93f;
}  // namespace

ui::AnyElement clear_button(Clear c, ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float radius = util::small_radius(app);
    const ui::Hsla hover = c.hover_bg.value_or(colors.default_.hover());
    const ui::FocusHandle own_focus = c.state.read(app).clear_focus_handle();

    ui::Div button = ui::div()
                         .id(c.id)
                         .flex()
                         .items_center()
                         .justify_center()
                         .flex_shrink_0()
                         .size(ui::px(BOX))
                         .p(ui::px(4))
                         .rounded(radius)
                         .text_color(colors.muted)
                         .hover([hover](auto s) { return std::move(s).bg(hover); })
                         // The press shrinks the box about its centre; the margins keep its outer size.
                         .active([radius](auto s) {
                             return std::move(s)
                                 .size(ui::px(BOX * PRESSED))
                                 .m(ui::px(BOX * (1 - PRESSED) / 2))
                                 .rounded(radius * PRESSED);
                         })
                         .track_focus(own_focus);
    button = util::cursor_interactive(std::move(button), app);
    if (c.content) {
        button.child(std::move(*c.content));
    } else {
        button.child(ui::Svg()
                         .path(icons::CLOSE)
                         .color(colors.muted)
                         .w(ui::px(GLYPH))
                         .h(ui::px(GLYPH))
                         .flex_shrink_0());
    }

    button
        .on_key_down([](const ui::KeyDownEvent& event, ui::Window& w, ui::App&) {
            const std::string_view key = event.keystroke.key.view();
            if (key == "tab") return;
            w.stop_propagation();
            // A stopped key-down still records the framework's keyboard click.
            if (key == "enter" || key == "space") w.prevent_default();
        })
        .on_mouse_down(ui::MouseButton::Left,
                       [field = c.field_focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                           w.stop_propagation();
                           w.focus(field);
                           w.prevent_default();
                       })
        .on_click([state = c.state, field = c.field_focus, edit = c.edit, on_clear = c.on_clear](
                      const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            w.focus(field);
            state.update(app, [](InputState& s, ui::Context<InputState>& cx) {
                s.set_value("");
                cx.notify();
            });
            if (edit) edit(ui::SharedString(), w, app);
            if (on_clear) on_clear(w, app);
        });
    button = a11y_(std::move(button), a11y::Role::Button);
    return util::ring_overlay_if_focused(std::move(button), own_focus, true, radius, {}, window, app);
}

}  // namespace orvane::input_field
