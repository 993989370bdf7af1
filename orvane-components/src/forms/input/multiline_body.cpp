// The body of a multi-line field and the hit testing of its paragraphs and of a single line.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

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

std::size_t newlines(std::string_view s) noexcept {
    std::size_t n = 0;
    for (std::size_t at = s.find('\n'); at != std::string_view::npos; at = s.find('\n', at + 1)) ++n;
    return n;
}

// The bytes two texts share at their start, and at their end (at most `limit` of them): block by block
// first, which the library compares fast.
constexpr std::size_t BLOCK = 256;
std::size_t common_prefix(std::string_view a, std::string_view b) noexcept {
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i + BLOCK <= n && std::memcmp(a.data() + i, b.data() + i, BLOCK) == 0) i += BLOCK;
    while (i < n && a[i] == b[i]) ++i;
    return i;
}
std::size_t common_suffix(std::string_view a, std::string_view b, std::size_t limit) noexcept {
    std::size_t i = 0;
    while (i + BLOCK <= limit && std::memcmp(a.end() - i - BLOCK, b.end() - i - BLOCK, BLOCK) == 0) i += BLOCK;
    while (i < limit && a[a.size() - 1 - i] == b[b.size() - 1 - i]) ++i;
    return i;
}

// Which paragraphs of this frame's text the last frame laid out as they are: the first `head` and the
// last `tail`, around an edit (the tail ones `shift` places further on than they were).
struct Kept {
    std::size_t count = 0;  // this frame's paragraphs
    std::size_t head = 0, tail = 0;
    std::ptrdiff_t shift = 0;
    [[nodiscard]] std::optional<std::size_t> old_index(std::size_t i) const noexcept {
        if (i < head) return i;
        if (i + tail >= count) return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(i) - shift);
        return std::nullopt;
    }
};

Kept kept_paragraphs(const input_field::ShownBody& shown, const ui::SharedString& value) {
    const std::size_t count = newlines(value) + 1;
    if (shown.heights.empty()) return {count, 0, 0, 0};
    if (shown.value == value) return {count, count, 0, 0};
    const std::string_view old = shown.value.view(), now = value.view();
    const std::size_t prefix = common_prefix(old, now);
    const std::size_t suffix = common_suffix(old, now, std::min(old.size(), now.size()) - prefix);
    return {count, newlines(now.substr(0, prefix)), newlines(now.substr(now.size() - suffix)),
            static_cast<std::ptrdiff_t>(count) - static_cast<std::ptrdiff_t>(shown.heights.size())};
}

// What a frame builds of the body: runs of paragraphs built, and runs stood in for by one box as tall
// as they were. A body needs a few (the part in view, the caret's paragraph, an edit's); past this
// many it builds everything.
struct Run {
    std::uint32_t first = 0, end = 0;
    bool built = false;
};
constexpr std::size_t MAX_RUNS = 8;
struct Plan {
    std::array<Run, MAX_RUNS> runs{};
    std::size_t size = 0;
    bool too_many = false;
    Kept kept;
    void add(std::size_t paragraph, bool built) {
        const auto at = static_cast<std::uint32_t>(paragraph);
        if (size > 0 && runs[size - 1].built == built) {
            runs[size - 1].end = at + 1;
        } else if (size < MAX_RUNS) {
            runs[size++] = {at, at + 1, built};
        } else {
            too_many = true;
        }
    }
    void build_all() {
        runs[0] = {0, static_cast<std::uint32_t>(kept.count), true};
        size = 1;
    }
};

// Builds the paragraphs in and around the part of the body the window showed last frame, a view's height
// around a focused caret (the window scrolls to it when it moves), and the ones whose height is not
// known; the others stand in by their last heights.
Plan plan_body(const MultilineBody& body, std::size_t cursor) {
    Plan plan;
    const input_field::ShownBody* shown = body.shown.get();
    plan.kept = shown ? kept_paragraphs(*shown, body.value) : Kept{newlines(body.value) + 1, 0, 0, 0};
    if (!shown || !shown->view || plan.kept.head + plan.kept.tail == 0) {
        plan.build_all();
        return plan;
    }
    // The part in view and a little more on each side (a wheel's step), in the body's own coordinates.
    const ui::Bounds view = *shown->view;
    const float margin = std::max(view.size.height / 4, 5 * input_field::LINE_HEIGHT);
    const float top = shown->top;
    const float lo = view.top() - top - margin, hi = view.bottom() - top + margin;
    const auto height_of = [&](std::size_t i) {
        const auto old = plan.kept.old_index(i);
        return old ? shown->heights[*old] : input_field::LINE_HEIGHT;
    };
    std::optional<float> caret;
    if (body.focused) {
        float y = 0;
        std::size_t index = 0;
        for_each_paragraph(body.value, [&](const Paragraph& p) {
            if (cursor <= p.end_byte()) caret = y;
            y += height_of(index++);
            return !caret;
        });
    }
    float y = 0;
    std::size_t index = 0;
    for_each_paragraph(body.value, [&](const Paragraph& p) {
        const float height = height_of(index);
        const bool holds_cursor = cursor >= p.first_byte && cursor <= p.end_byte();
        const bool in_view = y < hi && y + height > lo;
        const bool near_caret = caret && y < *caret + view.size.height && y + height > *caret - view.size.height;
        plan.add(index, !plan.kept.old_index(index) || holds_cursor || in_view || near_caret);
        y += height;
        ++index;
        return true;
    });
    if (plan.too_many) plan.build_all();
    return plan;
}

// After layout: each paragraph's bounds (a stood-in one's from its run's box and the height it had),
// its height for the next frame, and the part of the body the window shows. Stood-in paragraphs in
// view, or at a width other than the one they were laid out at, lay the frame out again before it is
// painted, building what shows.
void record_body(std::span<const ui::Bounds> laid, const Plan& plan, const ui::SharedString& value,
                 std::vector<ui::Bounds>& cell, input_field::ShownBody* shown, ui::Window& window) {
    if (cell.size() < plan.kept.count) cell.resize(plan.kept.count);
    if (!shown) {
        std::copy(laid.begin(), laid.end(), cell.begin());
        return;
    }
    std::vector<float>& heights = shown->recording;
    heights.resize(plan.kept.count);
    const ui::Bounds body = ui::Bounds::from_corners(laid.front().origin, {laid.front().right(), laid.back().bottom()});
    const ui::Bounds visible = body.intersect(window.content_mask().bounds);
    bool stood_in_view = false, stood_in = false;
    std::size_t child = 0;
    for (std::size_t r = 0; r < plan.size; ++r) {
        const Run& run = plan.runs[r];
        if (run.built) {
            for (std::size_t i = run.first; i < run.end; ++i) {
                cell[i] = laid[child++];
                heights[i] = cell[i].size.height;
            }
            continue;
        }
        const ui::Bounds box = laid[child++];
        stood_in = true;
        stood_in_view = stood_in_view || (!visible.empty() && box.intersects(visible));
        float y = box.top();
        for (std::size_t i = run.first; i < run.end; ++i) {
            heights[i] = shown->heights[*plan.kept.old_index(i)];
            cell[i] = {{box.left(), y}, {box.size.width, heights[i]}};
            y += heights[i];
        }
    }
    const bool resized = shown->width != body.size.width;
    std::swap(shown->heights, heights);
    shown->value = value;
    shown->width = body.size.width;
    shown->top = body.top();
    shown->view = visible.empty() ? std::nullopt : std::optional<ui::Bounds>(visible);
    if (!stood_in || !(stood_in_view || resized)) return;
    if (resized) shown->heights.clear();
    // Built again at once; should this be the frame's second build, the next frame builds it.
    window.settle_before_paint();
    window.refresh();
}

}  // namespace

ui::AnyElement multiline_body(const MultilineBody& body, ui::App& app) {
    // The positions in bytes, each found once: the paragraphs compare them as they go.
    const std::string_view value = body.value;
    const std::size_t cursor = char_to_byte(value, body.cursor);
    std::optional<std::pair<std::size_t, std::size_t>> selection;
    if (body.selection) {
        selection.emplace(char_to_byte(value, body.selection->start), char_to_byte(value, body.selection->end));
    }
    const Plan plan = plan_body(body, cursor);
    ui::Div column = ui::div().flex().flex_col().items_start().w_full();
    if (body.paragraphs) {
        column.on_children_prepainted(
            [cell = body.paragraphs, shown = body.shown, value = body.value, plan](std::span<const ui::Bounds> laid,
                                                                                  ui::Window& window, ui::App&) {
                record_body(laid, plan, value, *cell, shown.get(), window);
            });
    }
    std::size_t index = 0, run = 0;
    float skipped = 0;  // the height of the run of paragraphs not built so far
    bool caret_placed = false;
    for_each_paragraph(value, [&](const Paragraph& p) {
        while (index >= plan.runs[run].end) ++run;
        const bool built = plan.runs[run].built;
        const bool last_of_run = index + 1 == plan.runs[run].end;
        const std::size_t i = index++;
        if (!built) {
            skipped += body.shown->heights[*plan.kept.old_index(i)];
            if (last_of_run) column.child(ui::div().w_full().flex_none().h(ui::px(std::exchange(skipped, 0.0f))));
            return true;
        }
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
