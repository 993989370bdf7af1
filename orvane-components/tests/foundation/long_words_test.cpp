// A word longer than its line, as a pasted address or a long file name is, stays inside the box that
// shows it: it wraps between grapheme clusters in a toast, a field's message, a table cell, a tag and a
// tooltip, and a collection row's text ends before the row's selection indicator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/table.hpp"
#include "orvane/components/tag_group.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/element_id.hpp"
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
    LongWords() { t.window().record_painted_ink(true); }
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

// The row's selection indicator is the one sprite in it as large as the check icon (no glyph of these
// texts is that square); every other sprite in the row belongs to its text and must end before it.
struct RowSprites {
    std::optional<ui::Bounds> indicator;
    float text_right = 0;
};
RowSprites row_sprites(const ui::Scene& scene, const ui::Bounds& row, float icon) {
    RowSprites out;
    for (const ui::MonochromeSprite& s : scene.monochrome_sprites()) {
        if (s.bounds.center().y < row.top() || s.bounds.center().y > row.bottom()) continue;
        if (s.bounds.size.width == icon && s.bounds.size.height == icon) {
            out.indicator = s.bounds;
        } else {
            out.text_right = std::max(out.text_right, s.bounds.right());
        }
    }
    return out;
}

TEST_F(LongWords, AListRowsTextEndsBeforeItsIndicator) {
    const ui::SharedString word(LONG_WORD);
    const ui::Handle<orvane::InputState> query = app.make<orvane::InputState>(orvane::InputState::with_value(app, ""));
    const auto person = [word](const ui::SharedString&, const orvane::util::InteractiveState&) {
        return ui::AnyElement(ui::div().flex().flex_col().flex_grow().min_w(ui::px(0)).child(ui::Text("Tavin")).child(ui::Text(word)));
    };
    const std::vector<orvane::PickerItem> items = {orvane::PickerItem("tavin", word), orvane::PickerItem("osric", "Osric")};
    struct Case {
        std::string_view what;
        std::function<ui::AnyElement()> content;
        ui::ElementId row;
        float icon;  // the check's size
    };
    const std::vector<Case> cases = {
        {"list box",
         [&] {
             return ui::AnyElement(ui::div().w(ui::px(280)).child(
                 orvane::ListBox("people", {orvane::ListBoxItem("tavin", "Tavin").description(word)})
                     .selection_mode(orvane::SelectionMode::Single)
                     .default_selected_keys(std::array{ui::SharedString("tavin")})));
         },
         orvane::element_id::indexed("people", "item", 0), 16},
        {"list box with the caller's row content",
         [&] {
             return ui::AnyElement(ui::div().w(ui::px(280)).child(
                 orvane::ListBox("custom", {orvane::ListBoxItem("tavin", "Tavin")})
                     .selection_mode(orvane::SelectionMode::Single)
                     .default_selected_keys(std::array{ui::SharedString("tavin")})
                     .item_content(person)));
         },
         orvane::element_id::indexed("custom", "item", 0), 16},
        {"select list",
         [&] {
             return ui::AnyElement(ui::div().w(ui::px(280)).child(
                 orvane::Select("pick", items).default_value(ui::SharedString("tavin")).default_open(true)));
         },
         orvane::element_id::indexed(orvane::element_id::scoped("pick", "list"), "opt", 0), 13},
    };
    for (const Case& c : cases) {
        show(c.content);
        t.advance(400);
        const std::optional<ui::Bounds> row = t.bounds_of(c.row);
        ASSERT_TRUE(row) << c.what;
        const RowSprites sprites = row_sprites(t.scene(), *row, c.icon);
        ASSERT_TRUE(sprites.indicator) << c.what;
        EXPECT_LE(sprites.text_right, sprites.indicator->left()) << c.what;
        EXPECT_EQ(t.texts_past_their_boxes(MARK), std::vector<std::string>{}) << c.what;
    }
}

}  // namespace
