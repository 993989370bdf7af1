#pragma once
// Private to the text field: the single-line row. It scrolls horizontally by the least that keeps
// the caret (the moving end of a selection) a few pixels inside its edges, and back towards the start
// when the text fits. It draws a slice of the value: all of a short one, and of a long one the part
// around what shows, so shaping, layout and painting cost the same however long the value is.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "orvane/components/input.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_system.hpp"

namespace orvane::input_field {

// How far inside the row's edges the caret is kept (when the text reaches that far).
inline constexpr float SCROLL_MARGIN = 4;

// Where a frame scrolled the row to: the caret stop of char `anchor` of the value was drawn `x`
// pixels right of the row's left edge. The next frame starts from there.
struct RowScroll {
    std::size_t anchor = 0;
    float x = 0;
    friend bool operator==(const RowScroll&, const RowScroll&) = default;
};

// What a frame draws on the row: `text` (bullets for a masking type) is the value from char `first`
// on, and its line starts `left` pixels right of the row's left edge (negative when scrolled).
struct RowSlice {
    std::size_t first = 0;
    std::string text;
    float left = 0;
    friend bool operator==(const RowSlice&, const RowSlice&) = default;
};

struct RowLayout {
    RowSlice slice;
    RowScroll scroll;
};

// What the row lays out from.
struct RowInput {
    const InputState& state;
    bool masks = false;
    std::size_t keep = 0;                  // the char kept in view: the caret, or 0 for the start
    std::optional<RowScroll> previous;     // none: not scrolled
    std::optional<float> width;            // the row's width in the last layout; none before it
    ui::text::Font font;
    float text_size = 14;
};

// The slice and scroll of one frame.
[[nodiscard]] RowLayout lay_out_row(const RowInput& in, ui::text::TextSystem& text);

// The layout a slice is drawn from (the one the row's text element lays out, so shared with it).
[[nodiscard]] std::shared_ptr<const ui::text::WrappedText> slice_layout(std::string_view text,
                                                                        const ui::text::Font& font, float text_size,
                                                                        ui::text::TextSystem& system);
// The char of the value whose caret stop is nearest to `x` (from the row's left edge) in a slice
// as drawn.
[[nodiscard]] std::size_t row_char_at(const RowSlice& slice, float x, const ui::text::Font& font, float text_size,
                                      ui::text::TextSystem& text);
// The x (from the row's left edge) of the caret stop of char `index` of the value, taken to the
// slice's nearer end when it lies outside it.
[[nodiscard]] float row_x_of(const RowSlice& slice, std::size_t index, const ui::text::Font& font, float text_size,
                             ui::text::TextSystem& text);

}  // namespace orvane::input_field
