// Tree rows: the chevron that opens and closes a parent row, and the spacer that keeps a leaf's
// content in line with its expandable siblings. The table keeps no expansion of its own: a press
// reports the next expanded list and the caller passes it back.

#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "table_parts.hpp"
#include "ui/drawing/drawing.hpp"

namespace orvane::table {

namespace {
constexpr float CHEVRON_BOX = 18;
constexpr float CHEVRON_ICON = 12;

ui::Div tree_box() { return ui::div().w(ui::px(CHEVRON_BOX)).h(ui::px(CHEVRON_BOX)).flex_shrink_0(); }
}  // namespace

TableKeys toggled_expansion(const TableKeys& expanded, const ui::SharedString& key) {
    TableKeys next = expanded;
    if (const auto it = std::find(next.begin(), next.end(), key); it != next.end()) {
        next.erase(it);
    } else {
        next.push_back(key);
    }
    return next;
}

ui::Div tree_spacer() { return tree_box(); }

ui::Div tree_chevron(const RowCtx& ctx, const ui::SharedString& key, bool is_expanded, bool is_disabled,
                     ui::App& app) {
    ui::Div chevron = tree_box()
                          .id(element_id::scoped(element_id::scoped(ctx.id, "expand"), key))
                          .flex()
                          .items_center()
                          .justify_center()
                          .child(ui::svg()
                                     .path(is_expanded ? ui::SharedString(icons::CHEVRON_DOWN) : ui::SharedString(icons::CHEVRON_RIGHT))
                                     .size(ui::px(CHEVRON_ICON))
                                     .color(ctx.muted));
    if (is_disabled) return chevron;
    chevron = util::cursor_interactive(std::move(chevron), app);
    // The row's own press (focus and cursor) stays out of a chevron press.
    chevron.on_mouse_down(ui::MouseButton::Left, [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.stop_propagation(); });
    if (!ctx.on_expanded_change) return chevron;
    chevron.on_click([expanded = ctx.expanded_list, on_change = ctx.on_expanded_change, focus = ctx.focus,
                      cursor = ctx.cursor_own, key](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
        w.stop_propagation();
        on_change(toggled_expansion(*expanded, key), w, a);
        focus.focus(w);
        cursor.update(a, [&](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
            v = key;
            cx.notify();
        });
    });
    return chevron;
}

}  // namespace orvane::table
