#include "ui/text/shaped_text.hpp"

#include <algorithm>
#include <cmath>

namespace ui::text {

namespace {

float leading_edge(const CaretStop& s) noexcept { return s.rtl ? s.right : s.left; }
float trailing_edge(const CaretStop& s) noexcept { return s.rtl ? s.left : s.right; }

}  // namespace

float ShapedLine::x_for_index(std::size_t byte) const noexcept {
    if (stops.empty()) return 0;
    if (byte >= stops.back().end) return trailing_edge(stops.back());
    if (byte <= stops.front().start) return leading_edge(stops.front());
    // The stop holding the byte (a byte inside a cluster maps to its start).
    auto it = std::upper_bound(stops.begin(), stops.end(), byte,
                               [](std::size_t b, const CaretStop& s) { return b < s.start; });
    return leading_edge(*(it - 1));
}

std::size_t ShapedLine::index_for_x(float x) const noexcept {
    if (stops.empty()) return start;
    if (std::isnan(x)) x = 0;
    const CaretStop* leftmost = &stops.front();
    const CaretStop* rightmost = &stops.front();
    for (const CaretStop& s : stops) {
        if (x >= s.left && x < s.right) {
            const bool before_middle = x < (s.left + s.right) / 2;
            return (before_middle != s.rtl) ? s.start : s.end;
        }
        if (s.left < leftmost->left) leftmost = &s;
        if (s.right > rightmost->right || (s.right == rightmost->right && s.right > s.left)) rightmost = &s;
    }
    if (x < leftmost->left) return leftmost->rtl ? leftmost->end : leftmost->start;
    // Past the end: the trailing edge of the visually last cluster.
    return rightmost->rtl ? rightmost->start : rightmost->end;
}

std::optional<std::size_t> ShapedLine::index_at_x(float x) const noexcept {
    for (const CaretStop& s : stops) {
        if (x >= s.left && x < s.right) return s.start;
    }
    return std::nullopt;
}

float WrappedText::first_baseline() const noexcept {
    if (lines.empty()) return 0;
    const ShapedLine& l = lines.front().line;
    return lines.front().y + (line_height - (l.ascent + l.descent)) / 2 + l.ascent;
}

std::size_t WrappedText::line_for_index(std::size_t byte) const noexcept {
    // The last line whose start is at or before the byte; a soft-wrap index thus opens the next line.
    std::size_t found = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].line.start <= byte) found = i;
        else break;
    }
    return found;
}

Point WrappedText::position_for_index(std::size_t byte) const noexcept {
    if (lines.empty()) return {};
    const WrappedLine& l = lines[line_for_index(byte)];
    return {l.x + l.line.x_for_index(std::min<std::size_t>(byte, l.line.end)), l.y};
}

std::size_t WrappedText::index_for_point(Point p) const noexcept {
    if (lines.empty()) return 0;
    std::size_t row = 0;
    if (line_height > 0 && p.y > 0) {
        const float r = std::floor(p.y / line_height);
        row = r >= static_cast<float>(lines.size()) ? lines.size() - 1 : static_cast<std::size_t>(r);
    }
    const WrappedLine& l = lines[row];
    std::size_t index = l.line.index_for_x(p.x - l.x);
    // A soft-wrapped line's end is the next line's start; keep the caret on the row that was hit by
    // stepping back over the break's trailing space when there is one.
    if (row + 1 < lines.size() && lines[row + 1].line.start == l.line.end && index >= l.line.end &&
        !l.line.stops.empty()) {
        index = l.line.stops.back().start;
    }
    return index;
}

}  // namespace ui::text
