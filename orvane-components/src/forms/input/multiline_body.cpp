// The body of a multi-line field and the hit testing of its paragraphs and of a single line.

#include <algorithm>
#include <climits>
#include <cmath>

#include "field.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/input.hpp"
#include "ui/text/editable_text.hpp"
#include "ui/text/text_system.hpp"
#include "ui/text/unicode.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::input {

namespace {

// One paragraph of the value: its bytes and the byte offset it starts at.
struct Paragraph {
    std::string_view text;
    std::size_t first_byte = 0;
    [[nodiscard]] std::size_t end_byte() const noexcept { return first_byte + text.size(); }
};

// Splits at each newline (a trailing newline leaves an empty last paragraph) and calls
// fn(paragraph) for each in order; fn returns false to stop. Nothing is decoded: a frame walks every
// paragraph of a long text.
template <class F>
void for_each_paragraph(std::string_view value, F&& fn) {
    std::size_t at = 0;
    while (true) {
        const std::size_t newline = std::min(value.find('\n', at), value.size());
        if (!fn(Paragraph{value.substr(at, newline - at), at}) || newline == value.size()) return;
        at = newline + 1;
    }
}

constexpr float CARET_WIDTH = 1.5f;
constexpr ui::SelectionHighlight highlight(ui::Hsla fill) { return {fill, 4.0f, 1.0f}; }

}  // namespace

ui::AnyElement multiline_body(const MultilineBody& body, ui::App& app) {
    // The positions in bytes, each found once: the paragraphs compare them as they go.
    const std::string_view value = body.value;
    const std::size_t cursor = char_to_byte(value, body.cursor);
    std::optional<std::pair<std::size_t, std::size_t>> selection;
    if (body.selection) {
        selection.emplace(char_to_byte(value, body.selection->start), char_to_byte(value, body.selection->end));
    }
    ui::Div column = ui::div().flex().flex_col().items_start().w_full();
    if (body.paragraphs) {
        column.on_children_prepainted(
            [cell = body.paragraphs](std::span<const ui::Bounds> laid, ui::Window&, ui::App&) {
                if (cell->size() < laid.size()) cell->resize(laid.size());
                std::copy(laid.begin(), laid.end(), cell->begin());
            });
    }
    bool caret_placed = false;
    for_each_paragraph(value, [&](const Paragraph& p) {
        ui::EditableText text =
            ui::EditableText(ui::SharedString(p.text)).w_full().min_w(ui::px(0)).overflow_wrap(PARAGRAPH_WRAP);
        // The cursor's paragraph (the first that holds it) says where the caret, or the selection's
        // moving end, stands.
        const bool holds_cursor = !caret_placed && cursor >= p.first_byte && cursor <= p.end_byte();
        caret_placed = caret_placed || holds_cursor;
        if (holds_cursor && body.focused && body.focus) {
            text.report_caret(body.focus, cursor - p.first_byte, body.caret_position);
        }
        if (selection) {
            const std::size_t from = std::max(selection->first, p.first_byte);
            const std::size_t to = std::min(selection->second, p.end_byte());
            if (from < to) text.selection(from - p.first_byte, to - p.first_byte, highlight(body.selection_bg));
        } else if (body.focused && holds_cursor) {
            // A caret at a paragraph's end belongs to it, not to the start of the next one.
            ui::Div caret = ui::div()
                                .id(body.caret_id)
                                .w(ui::px(CARET_WIDTH))
                                .h(ui::px(body.caret_height))
                                .flex_none()
                                .bg(body.caret_color);
            text.caret(cursor - p.first_byte, anim::caret_blink(std::move(caret), body.caret_id, app));
        }
        column.child(std::move(text));
        return true;
    });
    return column;
}

std::size_t char_at_x(std::string_view value, float x, const ui::text::Font& font, float font_size,
                      ui::Window& window) {
    if (value.empty()) return 0;
    const auto line = ui::text_system(window.app()).shape_line(value, font, font_size);
    const std::size_t byte = line->index_for_x(std::max(x, 0.0f));
    return byte_to_char(value, byte);
}

namespace {

// Paragraph `p` wrapped as the body drew it in `frame`.
std::shared_ptr<const ui::text::WrappedText> laid_out(const Paragraph& p, const ui::Bounds& frame,
                                                      const ui::text::Font& font, float font_size, float line_height,
                                                      ui::Window& window) {
    ui::text::WrapOptions wrap;
    wrap.width = std::max(frame.size.width, 1.0f);
    wrap.line_height = line_height;
    wrap.overflow_wrap = PARAGRAPH_WRAP;
    return ui::text_system(window.app()).layout(p.text, font, font_size, wrap);
}

}  // namespace

std::optional<std::size_t> char_at_point(std::string_view value, ui::Point point,
                                         const std::vector<ui::Bounds>& paragraphs, const ui::text::Font& font,
                                         float font_size, float line_height, ui::Window& window) {
    std::size_t lines = 0;
    for_each_paragraph(value, [&](const Paragraph&) { return ++lines, true; });
    const std::size_t usable = std::min(lines, paragraphs.size());
    if (usable == 0) return std::nullopt;

    auto band = [&](std::size_t i) { return std::max(paragraphs[i].size.height, line_height); };
    std::optional<std::size_t> hit;
    for (std::size_t i = 0; i < usable && !hit; ++i) {
        const float top = paragraphs[i].top();
        if (point.y >= top && point.y < top + band(i)) hit = i;
    }
    if (!hit) {
        // Nearest band middle in whole pixels; the first wins a tie.
        long best = -1;
        for (std::size_t i = 0; i < usable; ++i) {
            const float gap = std::fabs(point.y - (paragraphs[i].top() + band(i) / 2));
            const long distance = gap < 1e15f ? static_cast<long>(gap) : LONG_MAX;
            if (best < 0 || distance < best) {
                best = distance;
                hit = i;
            }
        }
    }

    std::optional<std::size_t> result;
    std::size_t index = 0;
    for_each_paragraph(value, [&](const Paragraph& p) {
        if (index++ < *hit) return true;
        std::size_t byte = 0;
        if (!p.text.empty()) {
            const ui::Bounds frame = paragraphs[*hit];
            const auto laid = laid_out(p, frame, font, font_size, line_height, window);
            if (!laid || laid->lines.empty()) return false;
            byte = std::min(laid->index_for_point({point.x - frame.left(), point.y - frame.top()}), p.text.size());
        }
        result = byte_to_char(value, p.first_byte + byte);
        return false;
    });
    return result;
}

}  // namespace orvane::input

namespace orvane::input_field {

std::optional<std::size_t> page_target(std::string_view value, std::size_t cursor,
                                       const std::vector<ui::Bounds>& paragraphs, float page, bool down,
                                       const ui::text::Font& font, float font_size, ui::Window& window) {
    // The middle of the caret's line box: in its paragraph as last laid out, on the caret's row.
    const std::size_t byte = input::char_to_byte(value, cursor);
    std::optional<ui::Point> caret;
    std::size_t count = 0;
    input::for_each_paragraph(value, [&](const input::Paragraph& p) {
        if (!caret && byte <= p.end_byte() && count < paragraphs.size()) {
            const ui::Bounds& frame = paragraphs[count];
            ui::Point at{};
            if (const auto laid = p.text.empty() ? nullptr : input::laid_out(p, frame, font, font_size, LINE_HEIGHT, window))
                at = laid->position_for_index(byte - p.first_byte);
            caret = ui::Point{frame.left() + at.x, frame.top() + at.y + LINE_HEIGHT / 2};
        }
        ++count;
        return true;
    });
    if (!caret) return std::nullopt;
    // A page past either end of the text goes to that end, as Up on the first line and Down on the
    // last one do.
    const float y = caret->y + (down ? page : -page);
    const ui::Bounds& last = paragraphs[std::min(count, paragraphs.size()) - 1];
    if (y < paragraphs.front().top()) return 0;
    if (y >= last.top() + std::max(last.size.height, LINE_HEIGHT)) return input::byte_to_char(value, value.size());
    return input::char_at_point(value, {caret->x, y}, paragraphs, font, font_size, LINE_HEIGHT, window);
}

}  // namespace orvane::input_field
