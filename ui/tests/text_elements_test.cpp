/*
 * Renders small trees of text in a test window and checks what reaches the scene: one sprite per
 * visible glyph, quads for highlight backgrounds, underlines, and the bounds of boxes found by id.
 * A test hands `render` a callback, draws, then reads the scene or `bounds_of`. The callbacks run
 * again on later frames, so a test that changes a captured variable has to redraw before it looks.
 * Spaces leave no sprite, which is why glyph indexes and byte offsets differ throughout. Many
 * expected numbers follow from a 14 px font, a 20 px line height and the fonts' own widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::div;
using ui::px;
using ui::Window;

// Sprite colours are compared with these exactly, so the colour of a glyph tells which style
// reached it.
const ui::Hsla text_red = ui::rgb(0xff0000);
const ui::Hsla text_blue = ui::rgb(0x0000ff);
// 43 characters, 8 of them spaces, so drawn in full it gives 35 sprites.
const std::string PANGRAM = "The quick brown fox jumps over the lazy dog";

// Gives 0 for a scene without glyphs, so an upper bound on the result also holds when nothing was
// drawn. Tests that need proof of ink add a glyph count or a lower bound.
float right_edge(const ui::Scene& scene) {
    float right = 0;
    for (const auto& s : scene.monochrome_sprites()) right = std::max(right, s.bounds.right());
    return right;
}

// The style sits on the outer box and the text in an inner one, so colour, size and line height
// have to be inherited to show up here.
TEST(TextElement, WrapsInItsBoxAndPaintsGlyphsInTheInheritedStyle) {
    ui::TestWindow t({400, 300});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .text_color(text_red)
            .text_size(14)
            .line_height(ui::LineHeight::pixels(20))
            .child(div().id("box").w(px(100)).child(ui::Text(PANGRAM)));
    });
    const ui::Scene& scene = t.draw();
    // Four lines of 20 px, as the text system wraps the pangram at 100 px.
    EXPECT_EQ(t.bounds_of("box")->size.height, 80);
    const std::size_t inked = std::count_if(PANGRAM.begin(), PANGRAM.end(), [](char c) { return c != ' '; });
    ASSERT_EQ(scene.monochrome_sprites().size(), inked);
    for (const auto& s : scene.monochrome_sprites()) EXPECT_EQ(s.color, text_red);
    EXPECT_LE(right_edge(scene), 101);
    float bottom = 0;
    // The fourth line spans 60 to 80 px. A lowest glyph edge past 60 shows that line really
    // carries ink, and one within 80 that the ink stays inside the measured height.
    for (const auto& s : scene.monochrome_sprites()) bottom = std::max(bottom, s.bounds.bottom());
    EXPECT_GT(bottom, 60);
    EXPECT_LE(bottom, 80);
}

TEST(TextElement, SizesToItsContentInARowAndReportsItsBaseline) {
    ui::TestWindow t({800, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div().flex_row().items_baseline().child(
            div().id("label").text_size(14).line_height(ui::LineHeight::pixels(20)).child(ui::Text("Hello, world")));
    });
    t.draw();
    const auto label = t.bounds_of("label");
    ASSERT_TRUE(label);
    // This is the shaped width of the string in the default font at 14 px, so it changes with the
    // font. The height below is the line height, not the height of the glyphs.
    EXPECT_NEAR(label->size.width, 78.05f, 0.05f);
    EXPECT_EQ(label->size.height, 20);
}

TEST(TextElement, ARunKeepsItsTrailingSpaces) {
    ui::TestWindow t({800, 200});
    t.render([](Window&, App&) -> AnyElement {
        // Each row is a flex container of its own, and the column's `items_start` keeps it from
        // stretching to the window, so a row's width is the width of its text.
        auto row = [](const char* id) { return div().id(ui::ElementId(std::string_view(id))).flex().flex_row().text_size(14); };
        return div()
            .flex_col()
            .items_start()
            .child(row("runs").child(ui::Text("a ")).child(ui::Text("b")))
            .child(row("one").child(ui::Text("a b")))
            .child(row("spaced").child(ui::Text("a  ")))
            .child(row("bare").child(ui::Text("a")));
    });
    t.draw();
    // "a " followed by "b" must be as wide as "a b". If a run lost its trailing space when
    // measured, the first row would come out one space narrower.
    EXPECT_NEAR(t.bounds_of("runs")->size.width, t.bounds_of("one")->size.width, 0.5f);
    EXPECT_GT(t.bounds_of("spaced")->size.width, t.bounds_of("bare")->size.width + 4);
}

TEST(TextElement, AHoveredAncestorRestylesTheColourAndTheDecorations) {
    ui::TestWindow t({200, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .id("link")
            .w(px(120))
            .text_color(text_blue)
            .hover([](auto s) { return std::move(s).text_color(text_red).underline({1.5f, text_blue, false}); })
            .child(ui::Text("Hover"));
    });
    const ui::Scene& rest = t.draw();
    EXPECT_TRUE(rest.underlines().empty());
    EXPECT_EQ(rest.monochrome_sprites().at(0).color, text_blue);
    // The pointer lands inside the 120 px link. The test draws no frame itself after this, so the
    // scene read next is the one the move left behind.
    t.mouse_move({10, 10});
    const ui::Scene& hovered = t.scene();
    ASSERT_EQ(hovered.underlines().size(), 1u);
    // The underline keeps its own blue while the text turns red, so the decoration's colour is not
    // simply taken from the hovered text.
    EXPECT_FLOAT_EQ(hovered.underlines()[0].thickness, 1.5f);
    EXPECT_EQ(hovered.underlines()[0].color, text_blue);
    EXPECT_EQ(hovered.monochrome_sprites().at(0).color, text_red);
}

// An empty text does not reserve a line: the box is 0 px high rather than one line height.
TEST(TextElement, EmptyTextTakesNoSpace) {
    ui::TestWindow t({400, 100});
    t.render([](Window&, App&) -> AnyElement { return div().id("box").child(ui::Text("")); });
    const ui::Scene& scene = t.draw();
    EXPECT_EQ(t.bounds_of("box")->size.height, 0);
    EXPECT_TRUE(scene.monochrome_sprites().empty());
}

TEST(TextElement, BreakWordsKeepsALongWordInsideItsBoxButNotBelowItsMinContentWhereAnywhereDoes) {
    constexpr std::string_view WORD = "default_selected_keys_of_the_group";
    ui::TestWindow t({400, 300});
    t.render([&](Window&, App&) -> AnyElement {
        // A zero basis with growth makes the cell take the whole 120 px row, unless its minimum
        // content width is larger. That minimum is what the three cells differ in: set to 0, left
        // at the content's, or reduced by `wrap_anywhere`.
        auto cell = [&](std::string_view id) {
            return div().id(ui::ElementId(ui::SharedString(id))).flex_grow(1).flex_basis(ui::relative(0)).break_words();
        };
        return div()
            .w(px(120))
            .flex()
            .flex_col()
            .text_size(14)
            .line_height(ui::LineHeight::pixels(20))
            .child(div().flex().child(cell("shrinks").min_w(px(0)).child(ui::Text(ui::SharedString(WORD)))))
            .child(div().flex().child(cell("min-content").child(ui::Text(ui::SharedString(WORD)))))
            .child(div().flex().child(cell("anywhere").wrap_anywhere().child(ui::Text(ui::SharedString(WORD)))))
            .child(div().id("plain").child(ui::Text(ui::SharedString(WORD))));
    });
    const ui::Scene& scene = t.draw();
    // A box that may shrink holds the word on several lines; one whose minimum is its content keeps
    // the word on one line and grows, as does text without the option. Under `anywhere` the content's
    // minimum is one cluster, so that box shrinks too.
    const auto shrinks = t.bounds_of("shrinks"), min_content = t.bounds_of("min-content"), plain = t.bounds_of("plain");
    const auto anywhere = t.bounds_of("anywhere");
    // The bounds are optional, so all four are checked before any is dereferenced.
    ASSERT_TRUE(shrinks && min_content && plain && anywhere);
    EXPECT_EQ(shrinks->size.width, 120);
    EXPECT_GT(shrinks->size.height, 20);
    EXPECT_EQ(anywhere->size.width, 120);
    // Equal heights mean both boxes broke the word into the same number of lines, although they
    // got down to 120 px by different routes.
    EXPECT_EQ(anywhere->size.height, shrinks->size.height);
    EXPECT_GT(min_content->size.width, 120);
    EXPECT_EQ(min_content->size.height, 20);
    EXPECT_EQ(plain->size.height, 20);
    // The scene does not say which element a glyph belongs to, so glyphs are picked by height. The
    // shrinking cell is the first row, so whatever starts above its bottom is its own; the rows
    // below may run past 120 px.
    for (const auto& s : scene.monochrome_sprites()) {
        if (s.bounds.top() < shrinks->bottom()) {
            EXPECT_LE(s.bounds.right(), shrinks->right() + 0.5f);
        }
    }
}

TEST(TextElement, TruncateShowsOneLineEndingInAnEllipsis) {
    ui::TestWindow t({400, 300});
    t.render([](Window&, App&) -> AnyElement {
        return div().w(px(90)).id("box").truncate().child(ui::Text(PANGRAM));
    });
    const ui::Scene& scene = t.draw();
    // 14 × 1.3 gives 18.2 px, compared with a tolerance because the product is not exact in
    // floating point.
    EXPECT_NEAR(t.bounds_of("box")->size.height, 14 * 1.3f, 0.001f);  // one line of the default height
    EXPECT_LE(right_edge(scene), 90.5f);
    // All glyphs on one row; fewer than the text has.
    float top = 1e9f, bottom = 0;
    for (const auto& s : scene.monochrome_sprites()) {
        top = std::min(top, s.bounds.top());
        bottom = std::max(bottom, s.bounds.bottom());
    }
    // A second line would start 18.2 px lower, and with the height of its glyphs added the spread
    // would pass 20 px.
    EXPECT_LT(bottom - top, 20);
    EXPECT_LT(scene.monochrome_sprites().size(), 15u);
    // The last sprite is the ellipsis: short and wide.
    const auto& last = scene.monochrome_sprites().back();
    EXPECT_LT(last.bounds.size.height, 4);
    EXPECT_GT(last.bounds.size.width, 6);
}

TEST(TextElement, TruncatedTextShrinksAsAFlexItem) {
    ui::TestWindow t({400, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div().flex_row().w(px(120)).truncate().child(ui::Text(PANGRAM)).child(div().flex_none().w(px(40)).h(px(10)));
    });
    const ui::Scene& scene = t.draw();
    // The fixed item does not shrink, so the text is left with 120 - 40 = 80 px. The lower bound
    // on the next line shows that the text fills most of that room instead of collapsing.
    EXPECT_LE(right_edge(scene), 80.5f);
    EXPECT_GT(right_edge(scene), 60.0f);
}

TEST(TextElement, LineClampKeepsThatManyLines) {
    ui::TestWindow t({400, 300});
    t.render([](Window&, App&) -> AnyElement {
        return div().w(px(100)).id("box").line_height(ui::LineHeight::pixels(20)).line_clamp(2).child(ui::Text(PANGRAM));
    });
    const ui::Scene& scene = t.draw();
    // Two lines of 20 px; unclamped, the pangram takes four lines and 80 px at this width.
    EXPECT_EQ(t.bounds_of("box")->size.height, 40);
    float bottom = 0;
    for (const auto& s : scene.monochrome_sprites()) bottom = std::max(bottom, s.bounds.bottom());
    EXPECT_LE(bottom, 40);
    EXPECT_LE(right_edge(scene), 100.5f);
}

TEST(StyledTextElement, HighlightsColourAndSlantTheirRanges) {
    ui::TestWindow t({400, 100});
    const std::string s = "plain marked plain";
    t.render([&](Window&, App&) -> AnyElement {
        return div().text_color(text_red).child(ui::StyledText(s).highlight(
            6, 12, ui::HighlightStyle{text_blue, ui::text::FontStyle::Oblique, std::nullopt}));
    });
    const ui::Scene& scene = t.draw();
    // 5 + 6 + 5 letters, the two spaces leaving no sprite.
    ASSERT_EQ(scene.monochrome_sprites().size(), 16u);
    for (std::size_t i = 0; i < 16; ++i) {
        // Bytes 6 to 12 hold "marked", but the space before it has no sprite, so its glyphs are
        // numbers 5 to 10.
        const bool marked = i >= 5 && i < 11;
        EXPECT_EQ(scene.monochrome_sprites()[i].color, marked ? text_blue : text_red) << i;
    }
    // Inter has an italic face: the marked run is shaped in it, so its width differs from upright.
    ui::text::TextSystem& texts = ui::text_system(t.app());
    const ui::text::Font upright{"Inter"};
    const ui::text::Font italic{"Inter", {}, ui::text::FontStyle::Italic};
    EXPECT_NE(texts.line_width("marked", upright, 14), texts.line_width("marked", italic, 14));
}

TEST(StyledTextElement, AFamilyAndABackgroundDrawARangeAsInlineCode) {
    const std::string s = "call iiii here";  // "iiii" (bytes 5 to 9) is far wider in a monospace face
    // The 4 comes back below as the corner radius, and the 2 as the distance allowed between the
    // box's edges and its neighbours' glyphs.
    const ui::HighlightStyle code{.font_family = ui::SharedString::from_static(ui::text::MONO_FONT),
                                  .background = ui::HighlightBackground{text_blue, 4, 2}};
    auto show = [&](ui::TestWindow& t, float width, bool marked) -> const ui::Scene& {
        // `width` and `marked` are copied because the window keeps the callback after `show`
        // returns, when the parameters are gone. The string and the style are captured by
        // reference and must outlive the window, so they are declared before it.
        t.render([&, width, marked](Window&, App&) -> AnyElement {
            auto text = ui::StyledText(s);
            if (marked) text.highlight(5, 9, code);
            return div().w(px(width)).text_size(14).line_height(ui::LineHeight::pixels(20)).child(
                div().id("text").flex().child(std::move(text)));
        });
        return t.draw();
    };
    ui::TestWindow t({400, 100});
    const ui::Scene& plain = show(t, 300, false);
    // Kept as a number because the next `show` draws into the same window, and `plain` is only a
    // reference to its scene.
    const float plain_right = right_edge(plain);
    ASSERT_TRUE(plain.quads().empty());
    const ui::Scene& scene = show(t, 300, true);
    EXPECT_GT(right_edge(scene), plain_right + 10);
    // One rounded box, as tall as the font and centred in the 20 px line, around the four glyphs.
    ASSERT_EQ(scene.quads().size(), 1u);
    const ui::Quad& box = scene.quads()[0];
    EXPECT_EQ(box.background.color, text_blue);
    EXPECT_EQ(box.corner_radii, ui::Corners<float>::all(4));
    EXPECT_GT(box.bounds.size.height, 12);
    EXPECT_LT(box.bounds.size.height, 20);
    // The first line runs from 0 to 20 px, so its middle is at 10.
    EXPECT_NEAR(box.bounds.top() + box.bounds.size.height / 2, 10, 1);
    const auto& glyphs = scene.monochrome_sprites();
    ASSERT_EQ(glyphs.size(), 12u);
    // "call" gives glyphs 0 to 3, so the four of "iiii" are 4 to 7 and "here" starts at 8.
    for (std::size_t i = 4; i < 8; ++i) {
        EXPECT_GE(glyphs[i].bounds.left(), box.bounds.left()) << i;
        EXPECT_LE(glyphs[i].bounds.right(), box.bounds.right() + 0.5f) << i;
    }
    // The last letter of "call" and the first of "here" may be overlapped by the box by 2 px at
    // most.
    EXPECT_LE(glyphs[3].bounds.right(), box.bounds.left() + 2);
    EXPECT_GE(glyphs[8].bounds.left(), box.bounds.right() - 2);
    // A range that wraps gets a box on each of its lines, ending before the space that ends a line.
    const ui::Scene& split = [&]() -> const ui::Scene& {
        t.render([&](Window&, App&) -> AnyElement {
            // Bytes 2 to 7 are "bb cc". At 20 px the line breaks at the space between the words,
            // so the range is split over two lines.
            return div().w(px(20)).text_size(14).child(ui::StyledText("a bb cc d").highlight(2, 7, code));
        });
        return t.draw();
    }();
    ASSERT_EQ(split.quads().size(), 2u);
    // Sprites 0 to 2 are "a", "b", "b", so number 2 ends the first highlighted line. The box may
    // pass it by the 2 px of the style plus 1 px of slack, which leaves out the space at byte 4.
    const float bb_right = split.monochrome_sprites().at(2).bounds.right();
    EXPECT_LE(split.quads()[0].bounds.right(), bb_right + 2 + 1);
}

TEST(StyledTextElement, BadRangesAreClampedToTheTextAndItsChars) {
    ui::TestWindow t({400, 100});
    // Five bytes for three characters: the first é is bytes 0 and 1, t is byte 2, the last é is
    // bytes 3 and 4. Offsets 1 and 4 therefore fall inside a character.
    const std::string s = "\xC3\xA9t\xC3\xA9";  // été
    t.render([&](Window&, App&) -> AnyElement {
        return ui::StyledText(s)
            .highlight(1, 4, ui::HighlightStyle{text_blue, std::nullopt, std::nullopt})  // mid-char ends
            .highlight(3, 999, ui::HighlightStyle{text_red, std::nullopt, std::nullopt})
            .highlight(5, 2, ui::HighlightStyle{text_blue, std::nullopt, std::nullopt});  // reversed: ignored
    });
    const ui::Scene& scene = t.draw();
    ASSERT_EQ(scene.monochrome_sprites().size(), 3u);
    EXPECT_EQ(scene.monochrome_sprites()[0].color, text_blue);  // 1 snaps back to 0
    EXPECT_EQ(scene.monochrome_sprites()[1].color, text_blue);
    // Red shows two things: the end at 999 was cut to the text's 5 bytes, and the reversed range
    // was dropped. Had its ends been swapped to 2 and 5, this later highlight would have made the
    // glyph blue.
    EXPECT_EQ(scene.monochrome_sprites()[2].color, text_red);
}

TEST(StyledTextElement, OverlappingHighlightsLetTheLaterOneWinPerAttribute) {
    ui::TestWindow t({400, 100});
    t.render([&](Window&, App&) -> AnyElement {
        return div().text_color(text_red).child(
            ui::StyledText("abcdefgh")
                .highlight(0, 6, ui::HighlightStyle{text_blue, std::nullopt, std::nullopt})
                .highlight(2, 4, ui::HighlightStyle{text_red, std::nullopt, std::nullopt})
                .highlight(3, 7, ui::HighlightStyle{std::nullopt, ui::text::FontStyle::Italic, std::nullopt}));
    });
    const ui::Scene& scene = t.draw();
    ASSERT_EQ(scene.monochrome_sprites().size(), 8u);
    // Glyph 3 is in all three ranges and stays red, because the last highlight sets a slant but no
    // colour. Glyphs 4 and 5 fall back to the first highlight's blue. Glyph 6 is only in the
    // slanted range, so it shows the inherited red, as does glyph 7, which is in none.
    const ui::Hsla expected[] = {text_blue, text_blue, text_red, text_red, text_blue, text_blue, text_red, text_red};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(scene.monochrome_sprites()[i].color, expected[i]) << i;
}

TEST(StyledTextElement, ManyHighlightsAsFromASyntaxHighlighter) {
    ui::TestWindow t({8000, 100});
    std::string s(600, 'x');
    std::vector<ui::Highlight> highlights;
    // 300 ranges of one byte each, with an unmarked byte after each one. Neighbouring glyphs must
    // differ in colour, so a range off by a single byte would show at once.
    for (std::size_t i = 0; i < s.size(); i += 2) highlights.push_back({i, i + 1, {text_blue, std::nullopt, std::nullopt}});
    t.render([&](Window&, App&) -> AnyElement {
        return div().text_color(text_red).whitespace_nowrap().child(ui::StyledText(s).with_highlights(highlights));
    });
    const ui::Scene& scene = t.draw();
    ASSERT_EQ(scene.monochrome_sprites().size(), s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(scene.monochrome_sprites()[i].color, i % 2 == 0 ? text_blue : text_red) << i;
    }
}

TEST(TextElement, CachesLiveAcrossFramesAndOutliveTheTextWithinTheBudget) {
    ui::TestWindow t({400, 100});
    bool show = true;
    t.render([&](Window&, App&) -> AnyElement {
        if (show) return div().w(px(200)).child(ui::Text(PANGRAM));
        return div();
    });
    t.draw();
    ui::text::TextSystem& texts = ui::text_system(t.app());
    // Taken after the first draw, so shaping the text for the first time is not counted. From here
    // on any rise means the text was laid out again.
    const auto misses = texts.stats().layout_misses;
    t.redraw();
    t.redraw();
    EXPECT_EQ(texts.stats().layout_misses, misses);
    // Guards the check above: a miss count that stands still proves little unless something is
    // actually held in the cache.
    EXPECT_GT(texts.stats().layouts, 0u);
    // Text that stops rendering stays cached, so showing it again shapes nothing...
    show = false;
    // Several frames without the text, so that entries dropped after a frame or two of disuse
    // would be noticed when it returns.
    t.redraw();
    t.redraw();
    t.redraw();
    show = true;
    t.redraw();
    EXPECT_EQ(texts.stats().layout_misses, misses);
    // ...until the budget wants the room.
    show = false;
    // The text is hidden first, so the next frame needs none of the entries and a budget of zero
    // can empty the cache completely.
    texts.set_cache_budget(0);
    t.redraw();
    EXPECT_EQ(texts.stats().layouts, 0u);
    EXPECT_EQ(texts.stats().lines, 0u);
}

// The layout keeps a text's measurements from frame to frame; anything they depend on changing lays
// the text out anew.
TEST(TextElement, ChangedTextStyleOrWidthLaysOutAgainAcrossFrames) {
    struct Case {
        const char* what;
        std::string text;
        float size;
        float width;
        bool nowrap;
    };
    const Case base{"unchanged", PANGRAM, 14, 100, false};
    // Each entry differs from `base` in exactly one field, so a failure names the one input whose
    // change went unnoticed.
    const Case changes[] = {
        {"text", "The quick brown fox", 14, 100, false},
        {"font size", PANGRAM, 20, 100, false},
        {"width", PANGRAM, 14, 300, false},
        {"wrapping", PANGRAM, 14, 100, true},
    };
    // `items_start` and a maximum width, rather than a fixed one, let the box follow its text, so
    // that each change shows in the bounds.
    const auto view = [](const Case& c) -> AnyElement {
        auto box = div().flex_row().items_start().child(
            div().id("box").max_w(px(c.width)).text_size(c.size).line_height(ui::LineHeight::pixels(20)).child(
                ui::Text(ui::SharedString(c.text))));
        return c.nowrap ? std::move(box).whitespace_nowrap() : std::move(box);
    };
    for (const Case& change : changes) {
        ui::TestWindow t({800, 300});
        // The callback captures this pointer by reference, so pointing it at another case switches
        // what the next frame renders in the same window, with the earlier measurements still in
        // place.
        const Case* shown = &base;
        t.render([&](Window&, App&) { return view(*shown); });
        t.draw();
        t.redraw();
        const ui::Bounds before = *t.bounds_of("box");
        shown = &change;
        t.redraw();
        // The reference result: a window that has never drawn `base` has no earlier measurements
        // of it to reuse.
        ui::TestWindow fresh({800, 300});
        fresh.render([&](Window&, App&) { return view(change); });
        fresh.draw();
        EXPECT_EQ(*t.bounds_of("box"), *fresh.bounds_of("box")) << change.what;
        // Without this a case whose change does not affect the box would pass even if stale
        // measurements were kept.
        EXPECT_NE(*t.bounds_of("box"), before) << change.what;
    }
}

// Lines outside the clip paint no glyphs; the ones inside still do.
TEST(TextElement, LinesOutsideTheClipPaintNothing) {
    ui::TestWindow t({400, 300});
    t.render([](Window&, App&) -> AnyElement {
        return div().w(px(100)).h(px(30)).overflow_hidden().text_size(14).line_height(ui::LineHeight::pixels(20)).child(
            div().child(ui::Text(PANGRAM)));
    });
    const ui::Scene& scene = t.draw();
    // Four lines of 20 px in a 30 px box: the first line whole, the second cut, the rest not at all.
    const std::size_t all = std::count_if(PANGRAM.begin(), PANGRAM.end(), [](char c) { return c != ' '; });
    EXPECT_LT(scene.monochrome_sprites().size(), all);
    float lowest = 0;
    for (const auto& s : scene.monochrome_sprites()) lowest = std::max(lowest, s.bounds.top());
    // The lines start at 0, 20, 40 and 60 px. A glyph top past 20 shows the cut second line is
    // still painted; none at 30 or below shows that nothing starts beneath the clip.
    EXPECT_GT(lowest, 20);
    EXPECT_LT(lowest, 30);
}

TEST(TextElement, ScaleFactorRasterisesAtDevicePixels) {
    ui::TestWindow t({400, 100});
    t.render([](Window&, App&) -> AnyElement { return ui::Text("H"); });
    // Only the number is kept, since the window is drawn again before the comparison.
    const float height_1x = t.draw().monochrome_sprites().at(0).tile.height;
    t.platform_window().set_scale_factor(2);
    const auto& sprite = t.redraw().monochrome_sprites().at(0);
    // The tile is measured in device pixels and doubles with the scale, while the sprite's bounds
    // stay in logical pixels. The tolerances leave room for rounding to whole pixels.
    EXPECT_NEAR(sprite.tile.height, 2 * height_1x, 2);
    EXPECT_NEAR(sprite.bounds.size.height, height_1x, 1);
}

TEST(TextElement, ATestWindowReadsTheTextsOfTheLastFrame) {
    ui::TestWindow t({400, 300});
    bool on = true;
    t.render([&](Window&, App&) -> AnyElement {
        return div().child(ui::Text(std::string_view(on ? "Status: selected" : "Status: not selected"))).child(ui::Text(""));
    });
    t.draw();
    EXPECT_TRUE(t.shows_text("Status: selected"));
    EXPECT_FALSE(t.shows_text("Status"));  // whole texts only
    on = false;
    t.redraw();
    // The earlier text must be gone: the record covers the last frame and does not build up over
    // several.
    EXPECT_FALSE(t.shows_text("Status: selected"));
    EXPECT_TRUE(t.shows_text("Status: not selected"));
    // Where the lines paint is read only by tests that ask for it.
    EXPECT_TRUE(t.window().painted_texts().at(0).ink.empty());
    // Affects frames drawn from now on, hence the redraw before the ink is read.
    t.window().record_painted_ink(true);
    t.redraw();
    EXPECT_GT(t.window().painted_texts().at(0).ink.size.width, 0);
    // Windows that are not test windows keep no record.
    t.window().record_painted_text(false);
    // The texts are still drawn in this frame; the list is empty because recording is off.
    t.redraw();
    EXPECT_TRUE(t.window().painted_texts().empty());
}

}  // namespace
