#pragma once
// The pieces the selection controls (checkbox, radio group, switch) and field labels build alike.

#include "foundation/blocked_look.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace orvane {

// Each styles the element it is handed and returns it, so a chain goes on with one element moving.

// The row of a control and its label: one medium-weight line of `text_size` with `line_height`.
[[nodiscard]] inline ui::Div&& control_row(ui::Div&& row, float gap, float text_size, float line_height) {
    return std::move(row)
        .flex()
        .flex_row()
        .items_center()
        .gap(ui::px(gap))
        .text_size(text_size)
        .line_height(ui::LineHeight::pixels(line_height))
        .font_weight(ui::FontWeight::medium());
}

// The square (or round) box of a checkbox or radio control, its mark centred inside.
[[nodiscard]] inline ui::Div&& control_box(ui::Div&& box, ui::ElementId id, float side, float radius) {
    return std::move(box)
        .id(std::move(id))
        .relative()
        .flex()
        .items_center()
        .justify_center()
        .size(ui::px(side))
        .rounded(radius)
        .flex_shrink_0();
}

// A field's label and its required mark, as every field draws them (`util::field_label`); a control
// beside its label (a checkbox, a switch) hands its own label element and type size.
[[nodiscard]] inline ui::Div label_row(ui::AnyElement label, bool required, bool invalid, float text_size,
                                       float line_height, const ui::App& app) {
    return util::field_label(std::move(label), required, invalid, text_size, line_height, app);
}
[[nodiscard]] inline ui::Div label_row(ui::SharedString text, bool required, bool invalid, const ui::App& app) {
    return label_row(ui::Text(std::move(text)), required, invalid, 14, 20, app);
}

}  // namespace orvane
