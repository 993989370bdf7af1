/*
 * Draws an alert as a full-width row with an indicator on the left and a column of text beside it,
 * followed by further children. The status is first turned into a glyph and a colour; the colour
 * then goes to both the default glyph and the title, which keeps the two matched. Rendering
 * consumes the alert, as its texts and elements are moved into the tree.
 */
#include "orvane/components/alert.hpp"

#include "orvane/components/icons.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/drawing/drawing.hpp"

namespace orvane {

namespace detail {

// Default and Accent share the same glyph and differ only in colour: Default uses the plain
// foreground, the others the soft foreground of their role.
AlertStatus alert_status(const ThemeColors& colors, Color status) {
    const ui::Hsla tinted = colors.role(status).soft_foreground(colors.foreground);
    switch (status) {
        case Color::Default:
            return {icons::INFO_CIRCLE, colors.foreground};
        case Color::Accent:
            return {icons::INFO_CIRCLE, tinted};
        case Color::Success:
            return {icons::CHECK_CIRCLE, tinted};
        case Color::Warning:
            return {icons::WARNING_TRIANGLE, tinted};
        case Color::Danger:
            return {icons::CIRCLE_EXCLAMATION, tinted};
    }
    // Reached only by a value outside the enumerators, which is drawn like Default.
    return {icons::INFO_CIRCLE, colors.foreground};
}

}  // namespace detail

Alert& Alert::operator=(Alert&&) noexcept = default;

namespace {

// With the 4 px padding on both sides this makes 4 + 16 + 4 = 24, the title's line height, so the
// glyph sits level with the first title line in a row aligned to its start.
constexpr float GLYPH = 16;

// A 24 px box around a 16 px glyph that the row cannot compress.
ui::Div indicator_box(ui::AnyElement glyph) {
    return ui::div().flex().items_center().justify_center().p(ui::px(4)).flex_shrink_0().child(std::move(glyph));
}

ui::Div content_column(ui::SharedString title, std::optional<ui::SharedString> description,
                       std::optional<ui::AnyElement> extra, ui::Hsla status_color, ui::Hsla muted) {
    // Grows into the rest of the row and may shrink below its text, so long text wraps inside.
    ui::Div column = ui::div().flex_col().items_start().flex_1().min_w(ui::px(0));
    column.child(ui::div()
                     .text_size(14)
                     .line_height(ui::LineHeight::pixels(24))
                     .font_weight(ui::FontWeight::medium())
                     .text_color(status_color)
                     .child(std::move(title)));
    // An absent description adds no child at all, so no blank line is left under the title.
    if (description) {
        column.child(ui::div()
                         .text_size(14)
                         .line_height(ui::LineHeight::pixels(20))
                         .text_color(muted)
                         .child(std::move(*description)));
    }
    // Extra content is independent of the description: with both set, it goes below the text.
    if (extra) column.child(std::move(*extra));
    return column;
}

}  // namespace

ui::AnyElement Alert::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const detail::AlertStatus status = detail::alert_status(colors, f_.status);
    // A caller's indicator replaces the glyph alone; the title still takes its colour from the
    // status.
    ui::AnyElement glyph = f_.indicator ? std::move(*f_.indicator)
                                        : ui::AnyElement(ui::svg()
                                                             .path(status.glyph)
                                                             .color(status.color)
                                                             .w(ui::px(GLYPH))
                                                             .h(ui::px(GLYPH))
                                                             .flex_shrink_0());
    ui::Div root = ui::div()
                       .flex_row()
                       .items_start()
                       .justify_start()
                       .gap(ui::px(16))
                       .w_full()
                       .px(ui::px(16))
                       .py(ui::px(12))
                       .rounded(f_.radius.value_or(util::control_radius(app)))
                       .bg(colors.surface.background)
                       .text_color(colors.foreground)
                       .shadow(ActiveTheme::layout(app).surface_shadow)
                       .child(indicator_box(std::move(glyph)))
                       .child(content_column(std::move(f_.title), std::move(f_.description),
                                             std::move(f_.description_content), status.color, colors.muted))
                       .children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
