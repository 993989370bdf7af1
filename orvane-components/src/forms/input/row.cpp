// The single-line row's slice of the value and its horizontal scroll.

#include "row.hpp"

#include <algorithm>
#include <cmath>

#include "field.hpp"
#include "foundation/library_key.hpp"
#include "ui/text/unicode.hpp"
#include "ui/text/utf8.hpp"

namespace orvane::input_field {

namespace {

// A value up to this many chars is drawn whole.
constexpr std::size_t WHOLE_CHARS = 2048;
// A longer one is sliced at multiples of this many chars around the kept char (so the slice stays
// the same while the caret moves within a block)...
constexpr std::size_t SLICE_BLOCK = 64;
// ...reaching this many chars past that block on either side, four times more for each round that
// found the row not covered (zero-width chars), up to this many rounds.
constexpr std::size_t SLICE_REACH = 256;
constexpr int SLICE_ROUNDS = 4;

constexpr std::size_t MASK_BYTES = 3;  // U+2022 in UTF-8

struct Span {
    std::size_t first = 0, last = 0;  // chars
};

// `position` moved back to the grapheme boundary at or before it, so no cluster is cut.
std::size_t snap_back(const InputState& s, std::size_t position) {
    if (position == 0 || position >= s.char_count()) return position;
    const LibraryKey key = library_key();
    const std::string_view value = s.value();
    const std::size_t byte = s.byte_of(position, key);
    const std::size_t next = ui::text::next_utf8_char(value, byte);
    const std::size_t boundary = ui::text::grapheme_boundary_before(value, next).value_or(byte);
    return position - ui::text::char_count(value.substr(boundary, byte - boundary));
}

Span span_around(const InputState& s, std::size_t keep, std::size_t reach) {
    const std::size_t n = s.char_count();
    if (n <= WHOLE_CHARS) return {0, n};
    const std::size_t block = keep / SLICE_BLOCK * SLICE_BLOCK;
    const std::size_t first = block > reach ? block - reach : 0;
    const std::size_t last = std::min(n, block + SLICE_BLOCK + reach);
    return {snap_back(s, first), snap_back(s, last)};
}

// The slice's text as drawn: the value's bytes, or a bullet per char.
std::string text_of(const InputState& s, bool masks, Span span) {
    if (masks) {
        std::string bullets;
        bullets.reserve((span.last - span.first) * MASK_BYTES);
        for (std::size_t i = span.first; i < span.last; ++i) ui::text::append_utf8(bullets, input::MASK_CHAR);
        return bullets;
    }
    const LibraryKey key = library_key();
    const std::size_t from = s.byte_of(span.first, key);
    return std::string(s.value().substr(from, s.byte_of(span.last, key) - from));
}

// The byte in the slice's text of char `index` of the value (clamped to the slice).
std::size_t byte_in(const RowSlice& slice, std::size_t index) {
    const std::size_t offset = index > slice.first ? index - slice.first : 0;
    return input::char_to_byte(slice.text, offset);
}

}  // namespace

std::shared_ptr<const ui::text::WrappedText> slice_layout(std::string_view text, const ui::text::Font& font,
                                                          float text_size, ui::text::TextSystem& system) {
    ui::text::WrapOptions options;
    options.line_height = LINE_HEIGHT;
    return system.layout(text, font, text_size, options);
}

RowLayout lay_out_row(const RowInput& in, ui::text::TextSystem& system) {
    const InputState& s = in.state;
    const std::size_t n = s.char_count();
    const std::size_t keep = std::min(in.keep, n);
    std::size_t reach = SLICE_REACH;
    for (int round = 1;; ++round, reach *= 4) {
        const Span span = span_around(s, keep, reach);
        RowSlice slice{span.first, text_of(s, in.masks, span), 0};
        const auto laid = slice_layout(slice.text, in.font, in.text_size, system);
        const auto x_of = [&](std::size_t index) { return laid->position_for_index(byte_in(slice, index)).x; };
        const float keep_x = x_of(keep);
        // A right-to-left paragraph starts at its right end; the row's left edge then shows its end.
        const bool rtl = x_of(span.first) > x_of(span.last);
        const bool reaches_left = rtl ? span.last == n : span.first == 0;
        const bool reaches_right = rtl ? span.first == 0 : span.last == n;
        const float width = in.width.value_or(0);
        const float lo = SCROLL_MARGIN;
        const float hi = std::max(lo, width - SCROLL_MARGIN - CARET_WIDTH);

        // Start where the last frame left the row; a caret that jumped out of the slice comes in at
        // the edge it left by.
        float left = 0;
        if (in.previous) {
            const std::size_t anchor = std::min(in.previous->anchor, n);
            if (anchor >= span.first && anchor <= span.last) {
                left = in.previous->x - x_of(anchor);
            } else {
                left = ((keep < anchor) != rtl ? lo : hi) - keep_x;
            }
        }
        if (in.width) {
            // The least movement that brings the caret inside the margins, then no empty room past
            // the text's ends (the start wins when the text fits).
            const float caret = left + keep_x;
            if (caret < lo) {
                left += lo - caret;
            } else if (caret > hi) {
                left -= caret - hi;
            }
            if (reaches_right) left = std::max(left, hi - laid->width);
            if (reaches_left) left = std::min(left, 0.0f);
            const bool covered = (left <= 0 || reaches_left) && (left + laid->width >= width || reaches_right);
            if (!covered && round < SLICE_ROUNDS && !(reaches_left && reaches_right)) continue;
        }
        slice.left = left;
        // The next frame holds on to the lowest char at an edge: an edit at or after it (at the
        // caret) moves neither its index nor its place.
        std::size_t anchor = keep;
        if (in.width) {
            const auto at = [&](float x) {
                return slice.first + ui::text::char_count(std::string_view(slice.text).substr(
                                         0, laid->index_for_point({x - left, 0})));
            };
            anchor = std::min({keep, at(0), at(width)});
        }
        const RowScroll scroll{anchor, left + x_of(anchor)};  // before the slice is moved from
        return {std::move(slice), scroll};
    }
}

std::size_t row_char_at(const RowSlice& slice, float x, const ui::text::Font& font, float text_size,
                        ui::text::TextSystem& system) {
    if (slice.text.empty()) return slice.first;
    const auto laid = slice_layout(slice.text, font, text_size, system);
    const std::size_t byte = laid->index_for_point({x - slice.left, 0});
    return slice.first + input::byte_to_char(slice.text, byte);
}

float row_x_of(const RowSlice& slice, std::size_t index, const ui::text::Font& font, float text_size,
               ui::text::TextSystem& system) {
    const auto laid = slice_layout(slice.text, font, text_size, system);
    return slice.left + laid->position_for_index(byte_in(slice, index)).x;
}

}  // namespace orvane::input_field
