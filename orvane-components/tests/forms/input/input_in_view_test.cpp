// Text fields inside boxes that scroll: the boxes follow the caret wherever it goes, and leave alone a
// view the user scrolled away from a caret at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/element_id.hpp"
#include "ui/scroll.hpp"

namespace {

using orvane::InputState;
using orvane::TextArea;
using orvane::TextField;
using ui::px;
using State = ui::Handle<InputState>;

ui::ElementId caret_of(const State& s) {
    return orvane::element_id::scoped(ui::ElementId("input", s.entity_id()), "caret");
}

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? "\n" : "") + ("line " + std::to_string(i));
    return text;
}

struct InView : orvane_test::ComponentTest {
    InView() : ComponentTest({.window = {500, 400}}) {}

    ui::ScrollHandle box;
    State title = app.make<InputState>(InputState::with_value(app, "Groceries"));
    State body = app.make<InputState>(InputState::with_value(app, numbered_lines(120)));

    // A note editor: a scroll box filling the window holds a title, a long body and a button.
    void show_editor() {
        show([this] {
            return ui::div()
                .id("box")
                .w(px(500))
                .h(px(400))
                .flex_col()
                .gap(px(12))
                .p(px(8))
                .overflow_y_scroll()
                .track_scroll(box)
                .child(ui::div().flex_shrink_0().child(TextField(title).label("Title")))
                .child(ui::div().flex_shrink_0().child(TextArea(body).label("Body")))
                .child(ui::div().flex_shrink_0().child(orvane::Button("save").label("Save")));
        });
    }
    // Whether the caret stands wholly inside the box's viewport.
    bool caret_shows(const State& s) {
        const auto caret = t.bounds_of(caret_of(s));
        const ui::Bounds view = box.bounds();
        return caret && caret->top() >= view.top() && caret->bottom() <= view.bottom() &&
               caret->left() >= view.left() && caret->right() <= view.right();
    }
    void place(const State& s, std::size_t anchor, std::size_t cursor) {
        s.update(app, [&](InputState& x, ui::Context<InputState>& cx) {
            x.select(anchor, cursor);
            cx.notify();
        });
        t.draw();
    }
    // The wheel over the box, far enough to reach one end.
    void wheel_to(bool top) { t.scroll(box.bounds().center(), {0, top ? 100000.0f : -100000.0f}); }
};

TEST_F(InView, TextTypedAfterTabbingIntoALongTextAreaShows) {
    show_editor();
    t.press("tab");
    t.press("tab");
    ASSERT_TRUE(body.read(app).focus_handle().is_focused(t.window()));
    EXPECT_TRUE(caret_shows(body));
    t.type_text("0123456789");
    EXPECT_TRUE(body.read(app).value().ends_with("line 1200123456789"));
    EXPECT_TRUE(caret_shows(body));
    // The least scroll: the caret's line sits at the bottom, not at the top.
    EXPECT_GT(t.bounds_of(caret_of(body))->top(), box.bounds().center().y);
}

// The view scrolled away from the caret stays so while nothing moves the caret; each move brings the
// caret back into view, above the view or below it.
TEST_F(InView, EveryCaretMoveBringsTheCaretBackIntoView) {
    show_editor();
    t.press("tab");
    t.press("tab");
    app.write_to_clipboard("pasted");
    const std::size_t end = body.read(app).char_count();
    struct Case {
        const char* keys;
        std::size_t at;  // the caret before the key
        bool view_at_top;
    } cases[] = {
        {"x", end, true},          {"backspace", end, true}, {"left", end, true},     {"home", end, true},
        {"up", end, true},         {"ctrl-v", end, true},    {"ctrl-left", end, true},
        {"right", 0, false},       {"down", 0, false},       {"end", 0, false},       {"delete", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        place(body, c.at, c.at);
        wheel_to(c.view_at_top);
        t.advance(1500);  // frames come and go (the caret blinks): the view stays where the wheel left it
        const ui::Point offset = box.offset();
        EXPECT_EQ(offset.y, c.view_at_top ? 0 : -box.max_offset().height);
        EXPECT_FALSE(caret_shows(body));
        if (std::string_view(c.keys) == "x") {
            t.type_text("x");
        } else {
            t.press(c.keys);
        }
        EXPECT_TRUE(caret_shows(body));
    }
    // A selection shows its moving end: Shift+Left at the end brings the last line into view.
    place(body, end, end);
    wheel_to(true);
    t.press("shift-left");
    const ui::Bounds area = *t.bounds_of(ui::ElementId("input", body.entity_id()));
    const float last_line_top = area.bottom() - 8 - 20;  // the field's padding, one line
    EXPECT_GE(last_line_top, box.bounds().top());
    EXPECT_LE(last_line_top + 20, box.bounds().bottom());
}

// A click on a line half hidden at the box's edge brings that whole line into view, and what is typed
// there shows.
TEST_F(InView, AClickOnALineAtTheEdgeShowsItsCaret) {
    show_editor();
    const ui::Bounds view = box.bounds();
    t.click_at({view.center().x, view.bottom() - 4});
    ASSERT_TRUE(body.read(app).focus_handle().is_focused(t.window()));
    EXPECT_TRUE(caret_shows(body));
    EXPECT_LT(box.offset().y, 0);
    t.type_text("abc");
    EXPECT_TRUE(caret_shows(body));
}

// Page Down and Page Up move the caret by the height of the text the box shows, on the caret's column,
// and the box follows it; Shift extends the selection; less than a page from an end, they go to that end.
TEST_F(InView, PageKeysMoveTheCaretByTheHeightOfTheTextInView) {
    show_editor();
    t.press("tab");
    t.press("tab");
    const std::string text(body.read(app).value());
    const auto at = [&](int line, std::size_t column) {
        std::size_t index = 0;
        for (int n = 1; n < line; ++n) index = text.find('\n', index) + 1;
        return index + column;
    };
    const auto line_of = [&](std::size_t index) {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(index), '\n'));
    };
    const auto column_of = [&](std::size_t index) { return index - at(line_of(index), 0); };
    const int lines_shown = static_cast<int>(box.bounds().size.height / 20);
    // Whether the line holding the caret (the moving end of a selection) lies in the box's view.
    const auto cursor_line_shows = [&] {
        const ui::Bounds area = *t.bounds_of(ui::ElementId("input", body.entity_id()));
        const float top = area.top() + 8 + 20.0f * static_cast<float>(line_of(body.read(app).cursor()) - 1);
        return top >= box.bounds().top() && top + 20 <= box.bounds().bottom();
    };

    place(body, at(40, 3), at(40, 3));
    t.press("pagedown");
    const std::size_t down = body.read(app).cursor();
    EXPECT_NEAR(line_of(down) - 40, lines_shown, 1);
    EXPECT_EQ(column_of(down), 3u);
    EXPECT_FALSE(body.read(app).selection());
    EXPECT_TRUE(caret_shows(body));
    t.press("shift-pageup");
    EXPECT_EQ(body.read(app).anchor(), down);
    EXPECT_EQ(body.read(app).cursor(), at(40, 3));
    EXPECT_TRUE(cursor_line_shows());

    place(body, at(3, 3), at(3, 3));
    t.press("pageup");
    EXPECT_EQ(body.read(app).cursor(), 0u);
    place(body, at(115, 3), at(115, 3));
    t.press("shift-pagedown");
    EXPECT_EQ(body.read(app).anchor(), at(115, 3));
    EXPECT_EQ(body.read(app).cursor(), body.read(app).char_count());
    EXPECT_TRUE(cursor_line_shows());
}

// A long text area builds the paragraphs in and around the view and the caret's, standing the others
// in by their heights: a jump to the far end draws what shows there at once, where the text lies (also
// after an edit above it moved every later line), and a click there lands on the line drawn.
TEST_F(InView, ALongTextAreaBuildsWhatShowsAndKeepsTheRestInPlace) {
    show_editor();
    t.press("tab");
    t.press("tab");
    t.window().record_painted_text(true);
    const auto painted = [&](std::string_view text) -> std::optional<ui::Bounds> {
        for (const ui::Window::PaintedText& p : t.window().painted_texts())
            if (p.text == text) return p.bounds;
        return std::nullopt;
    };
    place(body, 8, 8);  // the end of line 2
    wheel_to(true);
    t.redraw();
    EXPECT_TRUE(painted("line 2"));
    EXPECT_FALSE(painted("line 60"));
    t.press("enter");
    t.press("enter");  // every later line two further down
    wheel_to(false);
    EXPECT_TRUE(painted("line 100"));
    const auto last = painted("line 120");
    ASSERT_TRUE(last);
    const ui::Bounds area = *t.bounds_of(ui::ElementId("input", body.entity_id()));
    EXPECT_FLOAT_EQ(last->bottom(), area.bottom() - 8);  // the field's padding under its last line
    EXPECT_FALSE(painted("line 2"));
    const auto line = painted("line 110");
    ASSERT_TRUE(line);
    t.click_at({line->left() + 2, line->center().y});
    const std::string text(body.read(app).value());
    EXPECT_EQ(text.substr(text.rfind('\n', body.read(app).cursor() - 1) + 1, 8), "line 110");
    // The caret moved far above the view: the box scrolls to it, and the lines around it are drawn.
    place(body, 3, 3);
    EXPECT_TRUE(caret_shows(body));
    for (const char* shown : {"line 1", "line 5", "line 12"}) EXPECT_TRUE(painted(shown)) << shown;
}

// A field wider than the box that scrolls it sideways: the box follows its caret along the row.
TEST_F(InView, ASidewaysBoxFollowsTheCaretOfAWideField) {
    State field = app.make<InputState>(InputState::with_value(app, std::string(50, 'w')));
    show([&] {
        return ui::div()
            .id("box")
            .w(px(300))
            .h(px(80))
            .flex_row()
            .overflow_x_scroll()
            .track_scroll(box)
            .child(ui::div().w(px(700)).flex_shrink_0().child(TextField(field).full_width()));
    });
    t.press("tab");
    ASSERT_TRUE(field.read(app).focus_handle().is_focused(t.window()));
    EXPECT_TRUE(caret_shows(field));
    EXPECT_LT(box.offset().x, 0);
    for (const char* key : {"home", "end", "ctrl-left"}) {
        SCOPED_TRACE(key);
        t.press(key);
        EXPECT_TRUE(caret_shows(field));
    }
    t.type_text("typed");
    EXPECT_TRUE(caret_shows(field));
}

}  // namespace
