// The inline marks of documentation prose: how a text is read, and how a paragraph draws it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvane/theme/provider.hpp"
#include "pages/prose.hpp"
#include "pages/scaffold.hpp"
#include "pages_fixture.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using gallery::pages::ParsedProse;
using gallery::pages::ProseMark;
using gallery::pages::ProseSpan;

TEST(Prose, BackquotesMarkCodeAndStarsMarkEmphasis) {
    constexpr auto CODE = ProseMark::Code;
    constexpr auto EMPH = ProseMark::Emphasis;
    struct Case {
        std::string input;
        std::string text;
        std::vector<ProseSpan> spans;
    };
    const Case cases[] = {
        {"plain words", "plain words", {}},
        {"use `Button::variant` now", "use Button::variant now", {{4, 19, CODE}}},
        {"`a` and `b`", "a and b", {{0, 1, CODE}, {6, 7, CODE}}},
        {"rows that are *not* one height", "rows that are not one height", {{14, 17, EMPH}}},
        // A star inside code is code; a callback's pointer stays a star.
        {"`Fn(*T)` and *x*", "Fn(*T) and x", {{0, 6, CODE}, {11, 12, EMPH}}},
        // Stars that open or close no word are text: arithmetic, a star inside a word, a lone star.
        {"2 * 3 * 4", "2 * 3 * 4", {}},
        {"a*b*c", "a*b*c", {}},
        {"*lone", "*lone", {}},
        // A lone backquote and an empty pair stay as they are.
        {"a ` b", "a ` b", {}},
        {"x `` y", "x `` y", {}},
        // Emphasis does not run into code.
        {"*a `b* c`", "*a b* c", {{3, 7, CODE}}},
    };
    for (const Case& c : cases) {
        const ParsedProse parsed = gallery::pages::parse_prose(c.input);
        EXPECT_EQ(parsed.text, c.text) << c.input;
        EXPECT_EQ(parsed.spans, c.spans) << c.input;
    }
}

TEST(Prose, AParagraphDrawsABackquotedSpanAsInlineCode) {
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        SCOPED_TRACE(theme.name.str());
        pages_test::PageWindow w({800, 200});
        (void)orvane::use_theme(theme.name, w.t.app());
        w.show([](ui::Window&, ui::App& app) -> ui::AnyElement {
            return ui::div()
                .w(ui::px(760))
                .child(gallery::pages::para("Pick a look with `Button::variant` and *nothing* else.", app));
        });
        // The marks are not shown; the words are.
        EXPECT_TRUE(w.t.shows_text("Pick a look with Button::variant and nothing else."));
        // One rounded box in the code tint, as wide as the code in the monospace face.
        const ui::Hsla tint = theme.colors.default_.color;
        std::vector<ui::Quad> chips;
        for (const ui::Quad& q : w.t.scene().quads())
            if (q.background.color == tint) chips.push_back(q);
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_EQ(chips[0].corner_radii, ui::Corners<float>::all(gallery::pages::INLINE_CODE_RADIUS));
        const ui::text::Font mono{ui::SharedString::from_static(ui::text::MONO_FONT)};
        const float code_width = ui::text_system(w.t.app()).line_width("Button::variant", mono, 14.5f);
        EXPECT_NEAR(chips[0].bounds.size.width, code_width + 2 * gallery::pages::INLINE_CODE_BLEED, 1);
    }
}

}  // namespace
