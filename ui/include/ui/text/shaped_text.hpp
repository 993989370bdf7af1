#pragma once
// Shaped text as plain data: one line of positioned glyphs, and a paragraph wrapped into such lines.
// Positions are logical pixels; indices are byte offsets into the text that was shaped. Both answer
// the hit-testing queries text editing needs.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/geometry.hpp"
#include "ui/text/text_values.hpp"

namespace ui::text {

// A resolved face (a font file, possibly slanted) known to the text system that shaped the glyph.
using FaceId = std::uint32_t;

struct ShapedGlyph {
    FaceId face = 0;  // 0: draws nothing (a control, a lone space)
    std::uint32_t glyph = 0;
    float x = 0;          // pen position from the line's left edge, offset included
    float y = 0;          // offset from the baseline, positive downwards
    float advance = 0;
    float font_size = 0;  // the size it is drawn at
    std::uint32_t byte_index = 0;  // start of the cluster it belongs to
};

// One grapheme cluster in logical order with the horizontal extent of its glyphs. Carets stop at
// cluster edges; a right-to-left cluster starts at its right edge.
struct CaretStop {
    std::uint32_t start = 0, end = 0;  // byte range
    float left = 0, right = 0;
    bool rtl = false;
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // visual order, left to right
    std::vector<CaretStop> stops;     // logical order
    std::uint32_t start = 0;          // byte range of the text this line covers
    std::uint32_t end = 0;
    float width = 0;
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float font_size = 0;
    // True when the text did not fit and ends in an ellipsis; its glyphs map to the cut-off byte.
    bool truncated = false;

    // The caret x for a byte index (clamped to the line's range); the trailing edge at the end.
    [[nodiscard]] float x_for_index(std::size_t byte) const noexcept;
    // The byte index of the caret stop closest to x (anything left of the line gives its visually
    // first stop, anything right of it the last).
    [[nodiscard]] std::size_t index_for_x(float x) const noexcept;
    // The byte index of the cluster under x, or none when x is outside every cluster.
    [[nodiscard]] std::optional<std::size_t> index_at_x(float x) const noexcept;
};

using ui::TextAlign;

// A paragraph (newlines are hard breaks) wrapped at a width.
struct WrappedLine {
    ShapedLine line;
    float width = 0;  // without trailing white space
    float x = 0;      // left edge after alignment
    float y = 0;  // top of the line box
};

struct WrappedText {
    std::vector<WrappedLine> lines;  // at least one, also for empty text
    std::uint32_t length = 0;        // bytes of the text
    float width = 0;                 // the widest line
    float line_height = 0;
    [[nodiscard]] float height() const noexcept { return line_height * static_cast<float>(lines.size()); }
    // Baseline of the first line from the top.
    [[nodiscard]] float first_baseline() const noexcept;

    // Top-left of the caret for a byte index, relative to the layout's origin. An index at a soft
    // wrap belongs to the start of the following line.
    [[nodiscard]] Point position_for_index(std::size_t byte) const noexcept;
    // The line a byte index is drawn on (as position_for_index decides).
    [[nodiscard]] std::size_t line_for_index(std::size_t byte) const noexcept;
    // The byte index closest to a point relative to the layout's origin (rows above or below the
    // text count as its first or last row).
    [[nodiscard]] std::size_t index_for_point(Point p) const noexcept;
};

}  // namespace ui::text
