#include "pages/trigger.hpp"

#include <utility>

#include "orvane/components/focus_ring.hpp"
#include "orvane/components/records.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {

// Rendered with the window, which keeps the button's focus identity across frames.
struct Trigger {
    ui::ElementId id;
    ui::SharedString label;
    PressHandler on_press;
    std::optional<ui::AnyElement> trailing;

    ui::AnyElement render(ui::Window& window, ui::App& app) && {
        const auto& c = orvane::ActiveTheme::colors(app);
        const ui::FocusHandle focus = orvane::util::focus_slot(window, id, "focus", true).read(app);
        auto box = ui::div()
                       .flex()
                       .flex_row()
                       .items_center()
                       .gap(ui::px(6))
                       .h(ui::px(28))
                       .px(ui::px(10))
                       .rounded(6)
                       .text_size(12.5f)
                       .line_height(ui::LineHeight::pixels(18))
                       .font_weight(ui::FontWeight::medium())
                       .whitespace_nowrap()
                       .cursor_pointer()
                       .hover([&](auto s) { return std::move(s).bg(c.muted.fade(0.16f)); });
        box.accessibility().role = ui::Role::Button;
        box.accessibility().name = label;
        box.id(std::move(id))
            .track_focus(focus)
            .on_click(std::move(on_press))
            .child(ui::Text(std::move(label)));
        if (trailing) box.child(std::move(*trailing));
        // Tab walks every code block's Copy and Expand buttons: each shows where the focus is.
        // An overlay ring: the button has no fill of its own to cover a shadow ring's inside.
        return orvane::util::ring_overlay_if_focused(std::move(box).relative(), focus, false, 6, {}, window, app);
    }
};

}  // namespace

ui::AnyElement trigger_button(ui::ElementId id, ui::SharedString label, PressHandler on_press,
                              std::optional<ui::AnyElement> trailing) {
    return Trigger{std::move(id), std::move(label), std::move(on_press), std::move(trailing)};
}

}  // namespace gallery::pages
