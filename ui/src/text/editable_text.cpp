/*
 * Lays out and paints a text with an optional selection highlight and caret. The text is laid out
 * as an ordinary child; during prepaint, its finished lines give the positions of the highlight
 * and the caret, which therefore cannot be known earlier. Paint then draws the stored rectangles,
 * the text and the caret in that order, so the highlight lies behind the glyphs and the caret on
 * top.
 */
#include "ui/text/editable_text.hpp"

#include <algorithm>
#include <array>

#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace ui {

EditableText::EditableText(SharedString text) : text_(AnyElement::make<Text>(std::move(text))) {
    style_.display = Display::Flex;
    style_.flex_direction = FlexDirection::Column;
}

void EditableText::set_caret(std::size_t byte, AnyElement caret) {
    caret_byte_ = byte;
    // Absolute positioning keeps the caret from taking space in the column. The zero offsets are
    // placeholders, as place_caret sets the real position.
    caret_ = div().absolute().left(ui::px(0)).top(ui::px(0)).child(std::move(caret));
}

layout::NodeId EditableText::request_layout(Window& window, App& app) {
    const bool has_text_style = style_.has_text_style();
    // Pushed before the line height is read, so the minimum height follows this element's own
    // font: 16 px at a relative 1.5 gives 24.
    if (has_text_style) window.push_text_style(*style_.text);
    // Even empty text keeps its line box: a caret stands on it and a click lands on it.
    Style root = style_.resolve();
    if (root.min_height.is_auto()) {
        root.min_height = ui::px(window.text_style().line_height_px(window.rem_size()));
    }
    if (!wrap_) {
        TextStyleRefinement nowrap;
        nowrap.white_space = WhiteSpace::Nowrap;
        window.push_text_style(nowrap);
    }
    std::array<layout::NodeId, 2> nodes{text_.request_layout(window, app), layout::NO_NODE};
    // Popped before the caret is laid out, so the nowrap applies to the text alone.
    if (!wrap_) window.pop_text_style();
    std::size_t count = 1;
    if (!caret_.empty()) {
        nodes[count++] = caret_.request_layout(window, app);
        // The absolute caret needs a positioned parent. Only the resolved copy changes, not
        // style_.
        if (root.position == Position::Static) root.position = Position::Relative;
    }
    if (has_text_style) window.pop_text_style();
    return window.request_layout(root, std::span<const layout::NodeId>(nodes.data(), count));
}

const text::WrappedText* EditableText::laid_out() const noexcept {
    const Text* leaf = text_.as<Text>();
    return leaf ? leaf->laid_out() : nullptr;
}

void EditableText::prepaint(Bounds bounds, Window& window, App& app) {
    // Must come first: the origin read below is set by this call.
    text_.prepaint(bounds.origin, window, app);
    const text::WrappedText* laid = laid_out();
    if (!laid) return;
    const Point origin = text_.bounds().origin;
    if (selection_) place_highlight(*laid, origin);
    if (!caret_.empty()) place_caret(*laid, origin, window, app);
    // The caret rectangle is reported even when no caret element is set.
    if (reported_) {
        const Point at = laid->position_for_index(reported_->byte);
        window.report_caret(reported_->focus, Bounds{{origin.x + at.x, origin.y + at.y}, {1, laid->line_height}},
                            reported_->position);
    }
}

// The selected clusters of each row, merged where they touch on screen: a row of one direction
// gives one rectangle, a mixed row one per visually separate run.
void EditableText::place_highlight(const text::WrappedText& laid, Point origin) {
    highlight_.clear();
    std::pmr::vector<std::pair<float, float>> spans(FrameArena::current());
    for (const text::WrappedLine& row : laid.lines) {
        spans.clear();
        for (const text::CaretStop& stop : row.line.stops) {
            // The selection excludes its end: for bytes 2 to 5, a cluster at 1 to 2 is skipped and
            // one at 4 to 6 is included.
            if (stop.end <= selection_->start || stop.start >= selection_->end || stop.right <= stop.left) continue;
            spans.emplace_back(row.x + stop.left, row.x + stop.right);
        }
        // In a row of mixed direction the stops need not run from left to right, and the merge
        // below needs them sorted.
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 0; i < spans.size();) {
            float left = spans[i].first, right = spans[i].second;
            // Gaps up to half a pixel are closed: 0 to 10, 10.3 to 20 and 30 to 40 become 0 to 20
            // and 30 to 40.
            for (++i; i < spans.size() && spans[i].first <= right + 0.5f; ++i) right = std::max(right, spans[i].second);
            highlight_.push_back({{origin.x + left - look_.outset, origin.y + row.y},
                                  {right - left + 2 * look_.outset, laid.line_height}});
        }
    }
}

void EditableText::place_caret(const text::WrappedText& laid, Point origin, Window& window, App& app) {
    const layout::LayoutBox& box = window.layout_box(caret_.layout_node());
    const Size size = box.size;
    const Point at = laid.position_for_index(caret_byte_);
    // Centres the caret on its line: a 16 px caret on a 24 px line starts 4 px down, and a taller
    // one sticks out equally above and below.
    const Bounds caret{{origin.x + at.x, origin.y + at.y + (laid.line_height - size.height) / 2}, size};
    caret_.prepaint_at(caret, window, app);
}

void EditableText::paint(Bounds, Window& window, App& app) {
    for (const Bounds& rect : highlight_) {
        Quad quad;
        quad.bounds = rect;
        quad.background = Background::solid(look_.fill);
        quad.corner_radii = Corners<float>::all(look_.corner_radius);
        window.paint_quad(quad);
    }
    text_.paint(window, app);
    if (!caret_.empty()) caret_.paint(window, app);
}

}  // namespace ui
