/*
 * Checks that a caret or a selection is laid over text without disturbing it. Each test calls
 * show(), which renders one element, redraws and records the element's bounds in `laid`. The tests
 * then compare the painted glyphs and quads with an earlier frame, or with a second layout of the
 * same text made by layout(). That layout is relative to the text, so `laid` is added to reach
 * window coordinates. Since layout() and the checks read `laid`, show() has to come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ui/text/editable_text.hpp"
#include "ui/testing.hpp"
#include "ui/text.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::Bounds;
using ui::Window;

const std::string PARAGRAPH = "The quick brown fox jumps over the lazy dog and keeps running far away";
// Each Hebrew letter takes two bytes: they start at 4, 6, 8 and 10, and the whole string is 16
// bytes long.
const std::string MIXED = "abc \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D def";  // Hebrew inside Latin

// One editable text in a 160 px column at 14/20 px, with an optional caret or selection.
struct Editable : ::testing::Test {
    ui::TestWindow t{{400, 300}};
    std::optional<Bounds> laid;  // the element's bounds in the last frame

    // The render callback keeps its own copies of the arguments, because it can run again after
    // this call has returned. The redraw at the end means `laid` and the scene are up to date when
    // the caller looks at them.
    void show(std::string text, std::optional<std::size_t> caret, std::optional<std::pair<std::size_t, std::size_t>> sel,
              bool wrap = true, float width = 160) {
        t.render([=, this](Window&, App&) -> AnyElement {
            ui::EditableText e = ui::editable_text(ui::SharedString(text)).w_full().wrap(wrap);
            // The id is how the tests find the caret again through bounds_of(). Its background
            // also paints a quad, so highlight() gives selection rectangles alone only when no
            // caret is shown.
            if (caret) e = std::move(e).caret(*caret, ui::div().id("caret").w(ui::px(1.5f)).h(ui::px(18)).bg(ui::black()));
            if (sel) e = std::move(e).selection(sel->first, sel->second, {ui::hsla(0.6f, 1, 0.5f, 0.24f), 4, 1});
            return ui::div()
                .w(ui::px(width))
                .flex()
                .flex_col()
                .text_size(14.0f)
                .line_height(ui::LineHeight::pixels(20))
                .on_children_prepainted([this](std::span<const Bounds> b, Window&, App&) { laid = b[0]; })
                .child(std::move(e));
        });
        t.redraw();
    }
    // Repeats the font, size and line height that show() uses, and wraps at the width the element
    // really got. With any of them different, rows and positions would no longer match the frame.
    // Wrapping reads `laid`, which must hold a value by then.
    std::shared_ptr<const ui::text::WrappedText> layout(const std::string& text, bool wrap = true) {
        ui::text::WrapOptions o;
        o.line_height = 20;
        if (wrap) o.width = laid->size.width;
        ui::TextStyle style;
        return ui::text_system(t.app()).layout(text, ui::text_font(style), 14, o);
    }
    std::vector<Bounds> glyphs() {
        std::vector<Bounds> out;
        for (const auto& s : t.scene().monochrome_sprites()) out.push_back(s.bounds);
        return out;
    }
    std::vector<Bounds> highlight() {
        std::vector<Bounds> out;
        for (const auto& q : t.scene().quads()) out.push_back(q.bounds);
        return out;
    }
};

TEST_F(Editable, GlyphsStayWhereverTheCaretOrSelectionIs) {
    for (const std::string& text : {PARAGRAPH, MIXED}) {
        show(text, std::nullopt, std::nullopt);
        const std::vector<Bounds> plain = glyphs();
        const Bounds box = *laid;
        // The positions are bytes and need not fall between characters: in MIXED, 5 lies inside
        // the first Hebrew letter. The selection runs from 2 to at + 2, so it is empty for 0 and
        // ends two bytes past the text for the last position. The glyphs must stay put in all of
        // these cases.
        for (std::size_t at : {std::size_t{0}, std::size_t{5}, text.size() / 2, text.size()}) {
            show(text, at, std::nullopt);
            EXPECT_EQ(glyphs(), plain) << text << " caret " << at;
            EXPECT_EQ(laid->size, box.size);
            show(text, std::nullopt, std::pair{std::size_t{2}, at + 2});
            EXPECT_EQ(glyphs(), plain) << text << " selection to " << at;
        }
    }
}

TEST_F(Editable, TheCaretStandsAtItsIndexOnItsRow) {
    show(PARAGRAPH, std::nullopt, std::nullopt);
    const auto laid_out = layout(PARAGRAPH);
    // Stops the test here if the text wraps into fewer rows, as the third one is read next.
    ASSERT_GE(laid_out->lines.size(), 3u);
    // The start of the third row, and the end of the text.
    for (std::size_t at : {static_cast<std::size_t>(laid_out->lines[2].line.start), PARAGRAPH.size()}) {
        show(PARAGRAPH, at, std::nullopt);
        const ui::Point p = laid_out->position_for_index(at);
        const auto caret = t.bounds_of("caret");
        ASSERT_TRUE(caret);
        EXPECT_FLOAT_EQ(caret->left(), laid->left() + p.x);
        EXPECT_FLOAT_EQ(caret->top(), laid->top() + p.y + 1);  // 18 px centred on the 20 px row
    }
}

TEST_F(Editable, TheHighlightCoversExactlyTheSelectedClusters) {
    for (const std::string& text : {PARAGRAPH, MIXED}) {
        const std::size_t from = 6, to = text == MIXED ? 8 : 40;  // MIXED: the second Hebrew letter
        show(text, std::nullopt, std::pair{from, to});
        const auto laid_out = layout(text);
        const std::vector<Bounds> rects = highlight();
        ASSERT_FALSE(rects.empty());
        for (const auto& row : laid_out->lines) {
            for (const auto& stop : row.line.stops) {
                // A stop without width has no centre that a rectangle could cover.
                if (stop.right <= stop.left) continue;
                // Tests the middle of each cluster, 10 being half the row height, so the 1 px by
                // which a rectangle overhangs its glyphs does not count as covering a neighbour.
                const ui::Point centre{laid->left() + row.x + (stop.left + stop.right) / 2,
                                       laid->top() + row.y + 10};
                const bool covered = std::any_of(rects.begin(), rects.end(), [&](const Bounds& r) { return r.contains(centre); });
                // Checks both directions: a selected cluster left bare fails, and so does a
                // covered one outside the range. In MIXED only the cluster from 6 to 8 may be
                // covered.
                EXPECT_EQ(covered, stop.start >= from && stop.end <= to) << text << " byte " << stop.start;
            }
        }
        // One rectangle per row it touches, each 1 px beyond its glyphs and as tall as the row.
        for (const Bounds& r : rects) EXPECT_FLOAT_EQ(r.size.height, 20);
    }
}

TEST_F(Editable, WithoutWrappingTheTextKeepsOneLineAndEmptyTextKeepsItsLineBox) {
    show(PARAGRAPH, PARAGRAPH.size(), std::nullopt, false);
    EXPECT_FLOAT_EQ(laid->size.height, 20);
    const auto caret = t.bounds_of("caret");
    ASSERT_TRUE(caret);
    EXPECT_GT(caret->left(), laid->right()) << "the caret at the end of an overlong line lies past the box";
    show(PARAGRAPH, std::nullopt, std::nullopt, true);
    // At least three rows of 20 px, showing that the same text does wrap once it is allowed to.
    EXPECT_GE(laid->size.height, 60);
    show("", 0, std::nullopt);
    EXPECT_FLOAT_EQ(laid->size.height, 20);
    ASSERT_TRUE(t.bounds_of("caret"));
    EXPECT_FLOAT_EQ(t.bounds_of("caret")->left(), laid->left());
}

}  // namespace
