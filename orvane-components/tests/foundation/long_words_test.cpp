// A word longer than its line, as a pasted address or a long file name is, stays inside the box that
// shows it: it wraps between grapheme clusters in a toast, a field's message, a table cell and a tag.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/table.hpp"
#include "orvane/components/tag_group.hpp"
#include "orvane/components/toast.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace std::chrono_literals;

// Far wider than any of the boxes below; MARK is a piece of it every text showing it holds.
const std::string LONG_WORD = [] {
    std::string word;
    for (int i = 0; i < 120; ++i) word += static_cast<char>('a' + i % 26);
    return word + "@example.com";
}();
constexpr std::string_view MARK = "klmnopqrst";

struct LongWords : orvane_test::ComponentTest {
    // The lines of the one text showing the word, which must have been painted.
    std::size_t lines_showing_the_word() {
        for (const ui::Window::PaintedText& p : t.window().painted_texts())
            if (p.text.view().find(MARK) != std::string_view::npos && !p.ink.empty())
                return static_cast<std::size_t>(p.ink.size.height / 16);  // every line here is 16 to 20 px
        ADD_FAILURE() << "nothing shows the word";
        return 0;
    }
};

TEST_F(LongWords, AWordLongerThanItsLineWrapsInsideTheBoxThatShowsIt) {
    const ui::Handle<orvane::InputState> input = app.make<orvane::InputState>(orvane::InputState::with_value(app, ""));
    const ui::SharedString word(LONG_WORD);
    struct Case {
        std::string_view what;
        std::function<ui::AnyElement()> content;
    };
    const std::vector<Case> cases = {
        {"toast", [] { return ui::AnyElement(orvane::ToastViewport()); }},
        {"field message",
         [&] {
             return ui::AnyElement(
                 orvane::Input(input).validation_behavior(orvane::ValidationBehavior::Allow).error_message(word));
         }},
        {"field description", [&] { return ui::AnyElement(orvane::Input(input).description(word)); }},
        {"table cell",
         [&] {
             return ui::AnyElement(
                 ui::div().w(ui::px(360)).child(orvane::Table({"Name", "Address"}).row(ui::Text("Tavin"), ui::Text(word))));
         }},
        {"tag",
         [&] {
             return ui::AnyElement(
                 ui::div().w(ui::px(240)).child(orvane::TagGroup("tags", {orvane::Tag("t", word)})));
         }},
    };
    orvane::Toast(word).description(word).push(0ms, app);
    for (const Case& c : cases) {
        show(c.content);
        t.advance(400);
        EXPECT_EQ(t.texts_past_their_boxes(MARK), std::vector<std::string>{}) << c.what;
        EXPECT_GE(lines_showing_the_word(), 2u) << c.what;
    }
}

}  // namespace
