/*
 * Supplies the parts that picker popups and triggers share: captions, marks, the summary of a
 * selection, and the look and motion of the floating panel. A caller dresses its panel with the
 * chrome first and then hands it over to be animated and floated at its anchor. The functions keep
 * no state of their own; colours, placement and animation ids come in as arguments.
 */
#include "picker_panel.hpp"

#include <span>
#include <string>

#include "orvane/components/collection.hpp"
#include "orvane/components/icons.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane::picker {

ui::AnyElement section_heading(const ThemeColors& colors, const ui::SharedString& text) {
    return section_caption(text, colors.muted);
}

// The first entry with the key wins. The pointer refers into `sections`, so it must not be kept
// past a change to that list; null means the row has no heading.
const ui::SharedString* heading_for(const Sections& sections, const ui::SharedString& key) {
    for (const auto& [k, heading] : sections)
        if (k == key) return &heading;
    return nullptr;
}

ui::Div indicator_box(float width, ui::AnyElement content) {
    return ui::div()
        .absolute()
        .top(ui::px(0))
        .bottom(ui::px(0))
        .right(ui::px(INDICATOR_RIGHT))
        .w(ui::px(width))
        .flex()
        .items_center()
        .justify_center()
        .child(std::move(content));
}

ui::AnyElement check_mark(ui::Hsla colour) {
    return ui::Svg().path(icons::CHECK).color(colour).size(ui::px(CHECK_ICON)).flex_shrink_0();
}

// Labels and indices follow the order of the selection, not of the items. A key without an item is
// left out of both but stays in `selected_keys`: items a, b, c with selection c, x, a give indices
// 2, 0 and three keys. If no key has an item, the result counts as a placeholder.
SelectionValue selection_value(std::span<const PickerItem> items, std::span<const ui::SharedString> selection) {
    SelectionValue value;
    std::string joined;
    for (const ui::SharedString& key : selection)
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].key() == key) {
                value.selected_items.push_back(items[i].label());
                value.selected_indices.push_back(i);
                joined.append(joined.empty() ? "" : ", ").append(items[i].label().view());
                break;
            }
    value.selected_keys.emplace(selection.begin(), selection.end());
    value.selected_text = ui::SharedString(std::move(joined));
    value.is_placeholder = value.selected_items.empty();
    return value;
}

ui::Div panel_chrome(ui::Div panel, const ThemeColors& colors, const LayoutTheme& layout, float radius,
                     bool occludes) {
    panel.bg(colors.overlay.background)
        .rounded(radius)
        .shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    if (layout.overlay_hairline) panel.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (occludes) panel.occlude();
    return panel;
}

ui::AnyElement float_panel(ui::Div panel, const PanelPlacement& at, ZoomBox zoom, ui::App& app) {
    const auto [slide_x, slide_y] = popover::placement_entry_offset(at.entry);
    // An axis without an entry offset keeps the slide the caller put in `zoom`.
    if (slide_x != 0) zoom.slide_x = slide_x;
    if (slide_y != 0) zoom.slide_y = slide_y;
    ui::AnyElement animated = at.phase == OverlayPhase::Exiting
                                  ? anim::exiting(std::move(panel), at.exit_id, zoom, at.exit, app)
                                  : anim::entering_zoom(std::move(panel), at.enter_id, zoom, at.enter, app);
    return util::floating(ui::AnyElement(popover::scrollable_field_popover_with_resolved_placement(
        at.anchor, at.placement, at.resolved, std::move(animated))));
}

}  // namespace orvane::picker
