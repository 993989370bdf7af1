#pragma once
// The row above a slider's track that both sliders share: its name, then its read-out.

#include "ui/element.hpp"

namespace orvane::slider {

// Along a horizontal track the name and the read-out stand at its two ends. Beside a vertical track,
// whose box may be far wider than the track, they stay together at its start, so the read-out sits
// over the track it reads.
[[nodiscard]] inline ui::Div label_row(bool vertical) {
    ui::Div row = ui::div()
                      .flex()
                      .flex_row()
                      .items_center()
                      .text_size(14.0f)
                      .line_height(ui::LineHeight::pixels(20))
                      .font_weight(ui::FontWeight::medium());
    if (vertical) {
        row.gap(ui::px(8));
    } else {
        row.justify_between();
    }
    return row;
}

}  // namespace orvane::slider
