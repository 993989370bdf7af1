// The text field driven like a user in the headless window: typing, keys, the pointer, the clipboard,
// the clear button, submission and what the field shows of its validity.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/input/field.hpp"
#include "forms/input/row.hpp"
#include "foundation/library_key.hpp"
#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/text_system.hpp"

namespace {

using orvane::CharRange;
using orvane::Input;
using orvane::InputState;
using orvane::InputType;
using orvane::SearchField;
using orvane::TextArea;
using orvane::TextField;
using ui::AnyElement;
using ui::App;
using ui::SharedString;
using ui::Window;

using orvane::input_field::CARET_WIDTH;
using orvane::input_field::SCROLL_MARGIN;
using State = ui::Handle<InputState>;
using Log = std::vector<std::string>;

ui::ElementId field_id(const State& s) { return {"input", s.entity_id()}; }
ui::ElementId part(const State& s, const char* name) {
    return orvane::element_id::scoped(field_id(s), SharedString(std::string_view(name)));
}

struct Fields : orvane_test::ComponentTest {
    Fields() : ComponentTest({.window = {600, 500}, .tab_stops = orvane_test::TabStops::Around}) {}

    State state = make("");
    Log log;

    State make(std::string_view text) { return app.make<InputState>(InputState::with_value(app, text)); }
    const InputState& s(const State& st) { return st.read(app); }
    std::string value(const State& st) { return std::string(st.read(app).value()); }
    // Sets the text and the selection (anchor, caret) the way a user would leave them.
    void set(const State& st, std::string_view text, std::size_t anchor, std::size_t cursor) {
        st.update(app, [&](InputState& x, ui::Context<InputState>& cx) {
            x.set_value(text);
            x.select(anchor, cursor);
            cx.notify();
        });
        t.draw();
    }
    void focus(const State& st) {
        t.window().focus(s(st).focus_handle());
        t.draw();
    }
    bool has_focus(const State& st) { return s(st).focus_handle().is_focused(t.window()); }
    orvane::TextCallback logging(std::string prefix) {
        return [this, prefix](const SharedString& v, Window&, App&) { log.push_back(prefix + std::string(v.view())); };
    }
    // The single-line row as last laid out, and what it drew there.
    ui::Bounds row(const State& st) {
        return t.window().keyed_state<std::optional<ui::Bounds>>(part(st, "row"), [] {
            return std::optional<ui::Bounds>();
        }).read(app).value_or(ui::Bounds{});
    }
    orvane::input_field::RowSlice slice(const State& st) {
        return t.window().keyed_state<orvane::input_field::RowSlice>(part(st, "slice"), [] {
            return orvane::input_field::RowSlice{};
        }).read(app);
    }
    // The window x of char `index`'s caret stop on the single-line row as drawn.
    float x_of(const State& st, std::size_t index) {
        return row(st).left() + orvane::input_field::row_x_of(slice(st), index, ui::text_font(ui::TextStyle{}), 14,
                                                               ui::text_system(app));
    }
    // The point of char `index` on the single-line field's row (the caret stops of the drawn text).
    ui::Point at_char(const State& st, std::size_t index) { return {x_of(st, index), row(st).center().y}; }
    std::optional<SharedString> description() {
        const ui::AccessNode* n = node(field_id(state));
        return n ? n->props.description : std::nullopt;
    }
};

// ---- keys

TEST_F(Fields, TypingAndTheEditingKeysWorkOverGraphemes) {
    show([&] { return Input(state).on_change(logging("")); });
    t.click(field_id(state));
    t.type_text("ae\xCC\x81" "b");  // a, e with a combining accent, b
    EXPECT_EQ(value(state), "ae\xCC\x81" "b");
    t.press("left");
    t.press("backspace");  // the accent and its letter go together
    EXPECT_EQ(value(state), "ab");
    t.press("home");
    t.press("delete");
    EXPECT_EQ(value(state), "b");
    EXPECT_EQ(s(state).cursor(), 0u);
    EXPECT_EQ(log.back(), "b");
    const auto edits = log.size();
    t.press("right");
    t.press("home");
    EXPECT_EQ(log.size(), edits);  // motion reports nothing
}

TEST_F(Fields, ShiftExtendsAndCommandMovesByWordsOrSelectsAll) {
    set(state, "foo bar_9 baz", 0, 0);
    show([&] { return Input(state); });
    focus(state);
    struct Case {
        const char* key;
        std::size_t anchor, cursor;
    };
    const Case cases[] = {
        {"shift-right", 0, 1},
        {"shift-end", 0, 13},
        {"ctrl-left", 10, 10},        // word motion without shift drops the selection
        {"ctrl-shift-left", 10, 4},   // back to the start of bar_9
        {"shift-home", 10, 0},
        {"ctrl-a", 0, 13},
        {"ctrl-right", 13, 13},       // stays at the end
        {"alt-left", 13, 13},         // Alt alone does nothing
    };
    for (const Case& c : cases) {
        t.press(c.key);
        EXPECT_EQ(s(state).anchor().value_or(s(state).cursor()), c.anchor) << c.key;
        EXPECT_EQ(s(state).cursor(), c.cursor) << c.key;
    }
}

TEST_F(Fields, APasswordIsOneWordAndIsNeverCopied) {
    set(state, "two words", 9, 9);
    app.write_to_clipboard("kept");
    show([&] { return Input(state).input_type(InputType::Password); });
    focus(state);
    t.press("ctrl-left");
    EXPECT_EQ(s(state).cursor(), 0u);
    t.press("ctrl-a");
    t.press("ctrl-c");
    t.press("ctrl-x");
    EXPECT_EQ(app.read_from_clipboard(), "kept");
    EXPECT_EQ(value(state), "two words");
    t.mouse_down(at_char(state, 1), ui::MouseButton::Left, {}, 2);  // a double click takes it all
    t.mouse_up(at_char(state, 1), ui::MouseButton::Left, {}, 2);
    EXPECT_EQ(s(state).selection(), (CharRange{0, 9}));
    ASSERT_TRUE(node(field_id(state)));
    EXPECT_FALSE(node(field_id(state))->props.value);  // publishes no value
    EXPECT_EQ(node(field_id(state))->props.role, ui::Role::PasswordInput);
}

// Command with Home or End goes to the start or the end of the whole text, a text area's too; Shift
// extends the selection, and without it the selection goes, so what is typed next adds to the text.
TEST_F(Fields, CommandHomeAndEndGoToTheEndsOfTheWholeText) {
    struct Case {
        const char* key;
        std::size_t anchor, cursor;
    };
    for (const bool multiline : {false, true}) {
        SCOPED_TRACE(multiline ? "text area" : "field");
        int ancestor = 0;
        State st = make("");
        set(st, multiline ? "hello\nbig\nworld" : "hello big world", 7, 7);
        show([&]() -> AnyElement {
            return ui::div()
                .on_key_down([&](const ui::KeyDownEvent&, Window&, App&) { ++ancestor; })
                .child(Input(st).multiline(multiline, orvane::library_key()));
        });
        focus(st);
        const Case cases[] = {
            {"ctrl-end", 15, 15},        {"ctrl-shift-home", 15, 0}, {"ctrl-home", 0, 0},
            {"ctrl-shift-end", 0, 15},   {"ctrl-shift-home", 0, 0},  {"shift-end", 0, multiline ? 5u : 15u},
        };
        for (const Case& c : cases) {
            t.press(c.key);
            EXPECT_EQ(s(st).anchor().value_or(s(st).cursor()), c.anchor) << c.key;
            EXPECT_EQ(s(st).cursor(), c.cursor) << c.key;
        }
        // The field's own motion: an ancestor (a combo box's list) is not moved by them as well.
        EXPECT_EQ(ancestor, multiline ? 0 : 1);  // only the plain Shift+End of a single line goes on
        set(st, "hello world", 11, 11);
        t.press("shift-home");
        t.press("ctrl-end");
        t.type_text("X");
        EXPECT_EQ(value(st), "hello worldX");
    }
}

// A text area shown whole is a page: Page Down and Page Up go to its ends (Shift extending). A
// single-line field leaves both keys to what is around it (an open list pages its rows).
TEST_F(Fields, PageKeysInATextAreaShownWholeGoToItsEnds) {
    int ancestor = 0;
    bool multiline = true;
    set(state, "one\ntwo\nthree", 5, 5);
    show([&]() -> AnyElement {
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent&, Window&, App&) { ++ancestor; })
            .child(Input(state).multiline(multiline, orvane::library_key()));
    });
    focus(state);
    t.press("pagedown");
    EXPECT_EQ(s(state).cursor(), 13u);
    t.press("shift-pageup");
    EXPECT_EQ(s(state).selection(), (CharRange{0, 13}));
    EXPECT_EQ(ancestor, 0);
    multiline = false;
    set(state, "one two", 3, 3);
    for (const char* key : {"pagedown", "pageup"}) t.press(key);
    EXPECT_EQ(s(state).cursor(), 3u);
    EXPECT_EQ(ancestor, 2);
}

TEST_F(Fields, ATextAreaMovesByLinesAndEnterInsertsANewline) {
    set(state, "abcdef\nxy", 5, 5);
    show([&] { return TextArea(state).on_change(logging("")); });
    focus(state);
    t.press("down");
    EXPECT_EQ(s(state).cursor(), 9u);  // column 5 of a two-char line: its end
    t.press("home");
    EXPECT_EQ(s(state).cursor(), 7u);
    t.press("up");
    EXPECT_EQ(s(state).cursor(), 0u);
    t.press("shift-end");
    EXPECT_EQ(s(state).selection(), (CharRange{0, 6}));
    t.press("enter");  // replaces the selection
    EXPECT_EQ(value(state), "\n\nxy");
    EXPECT_EQ(log, Log{"\n\nxy"});
}

TEST_F(Fields, EnterSubmitsWhenAskedAndOtherwiseReachesAnAncestor) {
    int ancestor = 0;
    bool with_submit = true;
    set(state, "query", 5, 5);
    show([&]() -> AnyElement {
        Input field = Input(state);
        if (with_submit) field.on_submit(logging("submit:"));
        return ui::div().on_key_down([&](const ui::KeyDownEvent& e, Window&, App&) {
            if (e.keystroke.key == "enter" || e.keystroke.key == "up") ++ancestor;
        }).child(std::move(field));
    });
    focus(state);
    t.press("enter");
    EXPECT_EQ(log, Log{"submit:query"});
    EXPECT_EQ(ancestor, 0);
    with_submit = false;
    t.redraw();
    t.press("enter");
    t.press("up");  // a single-line field leaves the caret and lets it go
    EXPECT_EQ(ancestor, 2);
    EXPECT_EQ(s(state).cursor(), 5u);
}

TEST_F(Fields, ACompositionOwnsTheKeysUntilEscapeDropsIt) {
    show([&] { return TextArea(state).on_change(logging("")); });
    focus(state);
    t.send(ui::TextEditingInput{"\xE3\x81\x8B", 3});  // か, composing
    ASSERT_TRUE(s(state).marked());
    log.clear();
    for (const char* key : {"enter", "backspace", "left", "ctrl-a"}) t.press(key);
    EXPECT_EQ(value(state), "\xE3\x81\x8B");
    EXPECT_EQ(s(state).cursor(), 1u);
    EXPECT_TRUE(log.empty());
    const int dropped = t.platform_window().compositions_cancelled();
    t.press("escape");
    EXPECT_FALSE(s(state).marked());
    EXPECT_EQ(value(state), "\xE3\x81\x8B");  // the composed text stays
    EXPECT_EQ(t.platform_window().compositions_cancelled(), dropped + 1);
}

TEST_F(Fields, AReadOnlyFieldMovesSelectsAndCopiesButNeverEdits) {
    set(state, "fixed", 0, 5);
    app.write_to_clipboard("x");
    show([&] { return Input(state).is_read_only(true).on_change(logging("")); });
    focus(state);
    t.press("ctrl-x");
    EXPECT_EQ(app.read_from_clipboard(), "fixed");
    for (const char* key : {"backspace", "delete", "ctrl-v"}) t.press(key);
    t.type_text("z");
    EXPECT_EQ(value(state), "fixed");
    EXPECT_TRUE(log.empty());
    t.press("shift-left");
    EXPECT_EQ(s(state).selection(), (CharRange{0, 4}));
}

// ---- clipboard

TEST_F(Fields, CopyCutAndPaste) {
    set(state, "hello world", 0, 5);
    show([&] { return Input(state).on_change(logging("")); });
    focus(state);
    t.press("ctrl-c");
    EXPECT_EQ(app.read_from_clipboard(), "hello");
    t.press("ctrl-x");
    EXPECT_EQ(value(state), " world");
    t.press("end");
    t.press("ctrl-v");
    EXPECT_EQ(value(state), " worldhello");
    EXPECT_EQ(log, (Log{" world", " worldhello"}));
    t.press("ctrl-x");  // nothing selected: nothing happens
    EXPECT_EQ(app.read_from_clipboard(), "hello");
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Fields, PastedTextPassesTheFieldsFilters) {
    struct Case {
        const char* name;
        InputType type;
        std::optional<std::size_t> max_length;
        bool multiline;
        std::string start;
        std::size_t anchor, cursor;
        std::string clipboard;
        std::string expected;
    };
    const Case cases[] = {
        {"number keeps digits", InputType::Number, {}, false, "", 0, 0, "1a2b3", "123"},
        {"max length keeps the first accepted", InputType::Text, 4, false, "", 0, 0, "0123456789", "0123"},
        // The selection is free room for the first char; W finds none left.
        {"a selection is free room", InputType::Text, 5, false, "abcde", 1, 4, "XYZW", "aXYZe"},
        // Each line break (CRLF, CR, LF) is one space: the lines do not run together.
        {"single-line drops controls", InputType::Text, {}, false, "", 0, 0, "a\tb\r\nc", "ab c"},
        {"single-line joins lines with spaces", InputType::Text, {}, false, "", 0, 0, "Pasted 1\nPasted 2\rPasted 3\n",
         "Pasted 1 Pasted 2 Pasted 3 "},
        {"a space counts against the maximum", InputType::Text, 3, false, "", 0, 0, "a\nbc", "a b"},
        {"number keeps the digits of each line", InputType::Number, {}, false, "", 0, 0, "12\r\n34", "1234"},
        {"multi-line takes CRLF and CR as LF", InputType::Text, {}, true, "", 0, 0, "a\r\nb\tc\rd", "a\nbc\nd"},
    };
    for (const Case& c : cases) {
        State st = make("");
        set(st, c.start, c.anchor, c.cursor);
        show([&]() -> AnyElement {
            Input field = Input(st).input_type(c.type).multiline(c.multiline, orvane::library_key());
            if (c.max_length) field.max_length(*c.max_length);
            return field;
        });
        focus(st);
        app.write_to_clipboard(c.clipboard);
        t.press("ctrl-v");
        EXPECT_EQ(value(st), c.expected) << c.name;
    }
}

// ---- pointer

TEST_F(Fields, ClicksPlaceTheCaretAndSelectWordsOrEverything) {
    set(state, "foo bar baz", 0, 0);
    show([&] { return Input(state); });
    t.click_at(at_char(state, 5));
    EXPECT_TRUE(has_focus(state));
    EXPECT_EQ(s(state).cursor(), 5u);
    EXPECT_FALSE(s(state).selection());
    t.mouse_down(at_char(state, 5), ui::MouseButton::Left, {}, 2);
    t.mouse_up(at_char(state, 5), ui::MouseButton::Left, {}, 2);
    EXPECT_EQ(s(state).selection(), (CharRange{4, 7}));
    t.mouse_down(at_char(state, 3), ui::MouseButton::Left, {}, 2);  // on the space: both words
    t.mouse_up(at_char(state, 3), ui::MouseButton::Left, {}, 2);
    EXPECT_EQ(s(state).selection(), (CharRange{0, 7}));
    t.mouse_down(at_char(state, 5), ui::MouseButton::Left, {}, 3);
    t.mouse_up(at_char(state, 5), ui::MouseButton::Left, {}, 3);
    EXPECT_EQ(s(state).selection(), (CharRange{0, 11}));
}

TEST_F(Fields, ADragSelectsOnlyWhenItBeganInTheField) {
    set(state, "foo bar baz", 0, 0);
    show([&] { return Input(state); });
    t.mouse_down(at_char(state, 2));
    t.mouse_move(at_char(state, 7));
    EXPECT_EQ(s(state).anchor(), 2u);
    EXPECT_EQ(s(state).cursor(), 7u);
    t.mouse_move(at_char(state, 0));
    EXPECT_EQ(s(state).selection(), (CharRange{0, 2}));
    EXPECT_TRUE(s(state).is_reversed());
    t.mouse_up({590, 490});  // released far outside: the drag ends
    t.mouse_move(at_char(state, 9));
    EXPECT_EQ(s(state).cursor(), 0u);

    // A drag that starts elsewhere never selects here.
    t.mouse_down({590, 490});
    t.mouse_move(at_char(state, 4));
    t.mouse_move(at_char(state, 9));
    EXPECT_EQ(s(state).cursor(), 0u);
    t.mouse_up(at_char(state, 9));
}

// ---- a single-line row scrolls to its caret

TEST_F(Fields, TypingPastTheRightEdgeKeepsTheCaretInTheBoxAndHomeScrollsBack) {
    struct Case {
        const char* name;
        InputType type;
        const char* unit;  // typed again and again
        bool rtl;
    };
    for (const Case& c : {Case{"text", InputType::Text, "w", false}, Case{"password", InputType::Password, "w", false},
                          Case{"right to left", InputType::Text, "\xD7\xA9", true}}) {
        SCOPED_TRACE(c.name);
        const State st = make("");
        show([&] { return Input(st).input_type(c.type); });
        focus(st);
        const ui::Bounds box = row(st);
        const auto caret = [&] { return t.bounds_of(part(st, "caret")).value_or(ui::Bounds{}); };
        const auto inside = [&](float x) { return x >= box.left() && x <= box.right(); };
        // The input method places its candidate window where the caret is drawn.
        const auto candidate_x = [&] {
            const auto handler = t.window().input_handler();
            const auto range = handler->selected_text_range(false, t.window(), app)->range;
            return handler->bounds_for_range(range, t.window(), app).value_or(ui::Bounds{}).left();
        };
        for (std::size_t typed = 1; typed <= 80; ++typed) {
            t.type_text(c.unit);
            ASSERT_TRUE(inside(caret().left()) && inside(caret().right())) << typed;
            ASSERT_NEAR(candidate_x(), caret().left(), 0.5f) << typed;
        }
        // Both ends never fit: the text's start (right to left: its end) went out at the right.
        EXPECT_FALSE(inside(x_of(st, c.rtl ? 0 : 80)) && inside(x_of(st, c.rtl ? 80 : 0)));
        if (!c.rtl) {
            EXPECT_NEAR(caret().left(), box.right() - SCROLL_MARGIN - CARET_WIDTH, 0.5f);
        }
        // Moving back inside the box scrolls nothing.
        const float scrolled = slice(st).left;
        t.press("left");
        t.press("left");
        EXPECT_EQ(slice(st).left, scrolled);

        t.press("home");
        EXPECT_TRUE(inside(caret().left()) && inside(caret().right()));
        EXPECT_TRUE(inside(x_of(st, 0)));
        EXPECT_NEAR(candidate_x(), caret().left(), 0.5f);
        t.press("end");
        EXPECT_TRUE(inside(caret().left()) && inside(caret().right()));
        // A value that becomes shorter than the box scrolls back to its start.
        t.press("ctrl-a");
        t.type_text(c.unit);
        EXPECT_EQ(slice(st).left, 0);
        EXPECT_EQ(slice(st).first, 0u);
    }
}

TEST_F(Fields, AnUnfocusedFieldShowsTheStartAndTheCaretComesIntoViewWithTheFocus) {
    set(state, std::string(80, 'w'), 80, 80);
    show([&] { return Input(state); });
    EXPECT_EQ(x_of(state, 0), row(state).left());
    focus(state);
    EXPECT_NEAR(x_of(state, 80), row(state).right() - SCROLL_MARGIN - CARET_WIDTH, 0.5f);
    t.window().blur();
    t.draw();
    EXPECT_EQ(x_of(state, 0), row(state).left());
}

TEST_F(Fields, ADragHeldPastAnEdgeScrollsTheRowThatWayUntilReleased) {
    set(state, std::string(200, 'w'), 0, 0);
    show([&] { return Input(state); });
    const ui::Bounds box = row(state);
    t.mouse_down(at_char(state, 2));
    t.mouse_move({box.right() + 30, box.center().y});
    // The caret stops at the edge and the row scrolls on while the button is held there.
    std::size_t reached = s(state).cursor();
    float left = slice(state).left;
    EXPECT_LE(x_of(state, reached), box.right());
    for (int step = 0; step < 10; ++step) {
        t.advance(50);
        EXPECT_GT(s(state).cursor(), reached) << step;
        EXPECT_LT(slice(state).left, left) << step;
        EXPECT_LE(x_of(state, s(state).cursor()), box.right()) << step;
        EXPECT_GE(x_of(state, s(state).cursor()), box.left()) << step;
        reached = s(state).cursor();
        left = slice(state).left;
    }
    EXPECT_EQ(s(state).anchor(), 2u);
    // Back inside, the scrolling stops; released, it never starts again.
    t.mouse_move({box.center().x, box.center().y});
    left = slice(state).left;
    t.advance(200);
    EXPECT_EQ(slice(state).left, left);
    t.mouse_move({box.left() - 30, box.center().y});
    t.advance(200);
    EXPECT_GT(slice(state).left, left);
    t.mouse_up({box.left() - 30, box.center().y});
    left = slice(state).left;
    const std::size_t stopped = s(state).cursor();
    t.advance(200);
    EXPECT_EQ(slice(state).left, left);
    EXPECT_EQ(s(state).cursor(), stopped);
}

// A field that comes into view unfocused (a list row built as it scrolls in) learns its row's width in
// its first frame; what it draws does not change with it, so it asks for no second frame. A value wider
// than the row still does, in case the width changes what it shows.
TEST_F(Fields, AFieldThatAppearsUnfocusedDrawsOneFrame) {
    bool shown = false;  // outlives the loop: setting the state draws the view shown before
    for (const std::size_t length : {5u, 400u}) {
        shown = false;
        set(state, std::string(length, 'w'), 0, 0);
        show([&]() -> ui::AnyElement { return shown ? ui::AnyElement(Input(state)) : ui::AnyElement(ui::div()); });
        shown = true;
        const std::uint64_t frames = t.window().frame_count();
        t.redraw();
        if (length == 5) {
            EXPECT_EQ(t.window().frame_count() - frames, 1u);
        }
        EXPECT_EQ(slice(state).first, 0u) << length;
    }
}

// The default seeds the caller's state once: a field built again over the same state (a list row
// scrolled back into view) keeps what was typed since; a new state is seeded.
TEST_F(Fields, ADefaultSeedsItsStateOnceWhateverBuildsTheFieldAgain) {
    bool shown = true;
    show([&]() -> ui::AnyElement {
        return shown ? ui::AnyElement(Input(state).default_value("hello")) : ui::AnyElement(ui::div());
    });
    EXPECT_EQ(value(state), "hello");
    set(state, "typed", 5, 5);
    for (const bool again : {false, true}) {
        shown = again;
        t.redraw();
    }
    EXPECT_EQ(value(state), "typed");
    state = make("");
    t.redraw();
    EXPECT_EQ(value(state), "hello");
}

TEST_F(Fields, APageScrollingTheFieldAlongDrawsNoFurtherFrame) {
    set(state, std::string(80, 'w'), 0, 0);
    show([&]() -> ui::AnyElement {
        return ui::div().id("page").w(ui::px(400)).h(ui::px(200)).overflow_y_scroll().child(
            ui::div().pt(ui::px(100)).h(ui::px(1000)).child(Input(state)));
    });
    const ui::Bounds resting = *t.bounds_of(field_id(state));
    const std::uint64_t frames = t.window().frame_count();
    t.scroll(resting.center(), {0, -40});
    EXPECT_NE(t.bounds_of(field_id(state))->top(), resting.top());
    EXPECT_EQ(t.window().frame_count() - frames, 1u) << "the frame that shows the scroll, and no other";
}

TEST_F(Fields, ALongValueIsDrawnOnlyAroundWhatShows) {
    std::string words;
    for (int i = 0; i < 20000; ++i) words += "word ";
    set(state, words, 0, 0);
    show([&] { return Input(state); });
    focus(state);
    EXPECT_LT(slice(state).text.size(), 4096u);
    t.press("end");
    const std::size_t end = s(state).char_count();
    EXPECT_LT(slice(state).text.size(), 4096u);
    EXPECT_NEAR(t.bounds_of(part(state, "caret"))->left(), row(state).right() - SCROLL_MARGIN - CARET_WIDTH, 0.5f);
    // Typing there keeps the caret where it is; a click lands on the char drawn under it.
    t.type_text("xy");
    EXPECT_TRUE(value(state).ends_with("word xy"));
    t.click_at(at_char(state, end - 3));
    EXPECT_EQ(s(state).cursor(), end - 3);
    t.press("home");
    EXPECT_EQ(x_of(state, 0), row(state).left());
}

// ---- the clear button

TEST_F(Fields, TheClearButtonEmptiesKeepsTheFocusAndReportsChangeThenClear) {
    set(state, "abc", 1, 1);
    bool disabled = false, read_only = false;
    show([&] {
        return Input(state)
            .is_clearable(true)
            .is_disabled(disabled)
            .is_read_only(read_only)
            .on_change(logging("change:"))
            .on_clear([this](Window&, App&) { log.push_back("clear"); }, orvane::library_key());
    });
    ASSERT_TRUE(t.bounds_of(part(state, "clear")));
    t.click(part(state, "clear"));
    EXPECT_EQ(log, (Log{"change:", "clear"}));
    EXPECT_TRUE(has_focus(state));
    EXPECT_EQ(s(state).cursor(), 0u);
    EXPECT_FALSE(s(state).anchor());
    EXPECT_FALSE(t.bounds_of(part(state, "clear")));  // gone with the text

    set(state, "abc", 3, 3);
    disabled = true;
    t.redraw();
    EXPECT_FALSE(t.bounds_of(part(state, "clear")));
    disabled = false;
    read_only = true;
    t.redraw();
    EXPECT_FALSE(t.bounds_of(part(state, "clear")));
    read_only = false;
    t.redraw();

    tab_to("Before");
    t.press("tab");
    EXPECT_TRUE(has_focus(state));
    t.press("tab");  // past the clear button
    EXPECT_TRUE(focused("After"));

    // Keys pressed while the button somehow holds the focus do nothing to the field; after the Tabs
    // above it wears its own ring, standing the gap off it.
    t.window().focus(s(state).clear_focus_handle());
    t.draw();
    const auto ring = ring_around(part(state, "clear"));
    ASSERT_TRUE(ring);
    EXPECT_FLOAT_EQ(ring->gap, 2);
    EXPECT_TRUE(ring->band);
    t.press("backspace");
    t.press("enter");
    EXPECT_EQ(value(state), "abc");
}

TEST_F(Fields, EscapeInASearchFieldClearsAndStillReachesAncestors) {
    int escapes = 0;
    bool read_only = false;
    set(state, "query", 1, 3);
    show([&] {
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent& e, Window&, App&) { escapes += e.keystroke.key == "escape"; })
            .child(SearchField(state)
                       .is_read_only(read_only)
                       .on_change(logging("change:"))
                       .on_clear([this](Window&, App&) { log.push_back("clear"); }));
    });
    focus(state);
    read_only = true;
    t.redraw();
    t.press("escape");
    EXPECT_EQ(value(state), "query");  // read-only: only the selection goes
    EXPECT_FALSE(s(state).selection());
    read_only = false;
    t.redraw();
    t.press("escape");
    EXPECT_EQ(value(state), "");
    t.press("escape");  // nothing left to clear
    EXPECT_EQ(log, (Log{"change:", "clear"}));
    EXPECT_EQ(escapes, 3);
    EXPECT_EQ(node(field_id(state))->props.role, ui::Role::SearchInput);
    EXPECT_EQ(node(field_id(state))->props.placeholder, SharedString("Search"));
}

// ---- validity

TEST_F(Fields, NativeShowsTheCheckAfterACommitAndAllowAtOnce) {
    orvane::ValidationBehavior behavior = orvane::ValidationBehavior::Native;
    show([&] {
        return TextField(state).label("Name").validation_behavior(behavior).validate(
            [](std::string_view v) -> std::optional<SharedString> {
                if (v.size() < 3) return SharedString("Too short");
                return std::nullopt;
            });
    });
    focus(state);
    t.type_text("ab");
    EXPECT_FALSE(description());  // typing shows nothing
    tab_to("After");
    EXPECT_EQ(description(), SharedString("Too short"));
    focus(state);
    t.type_text("c");
    EXPECT_EQ(description(), SharedString("Too short"));  // fixed while focused: the old message stays
    tab_to("After");
    EXPECT_FALSE(description());

    state.update(app, [](InputState& s) { s.set_value("x"); });
    focus(state);
    tab_to("After");  // a blur without a change commits nothing
    EXPECT_FALSE(description());

    behavior = orvane::ValidationBehavior::Allow;
    t.redraw();
    EXPECT_EQ(description(), SharedString("Too short"));
}

TEST_F(Fields, AnErrorMessageAlonePaintsNothingUnderNativeButIsTheValidityAFormReads) {
    orvane::ValidationBehavior behavior = orvane::ValidationBehavior::Native;
    const orvane::FieldVariant variant = orvane::FieldVariant::Primary;
    show([&] { return Input(state).variant(variant).error_message("Required").validation_behavior(behavior); });
    EXPECT_FALSE(description());
    EXPECT_EQ(fill_of(field_id(state)), colors().field.background);
    EXPECT_TRUE(quads_over(field_id(state)).front().border_color != colors().danger.color);
    const orvane::Validity& stored = s(state).validity(orvane::library_key());
    EXPECT_TRUE(stored.is_invalid);
    EXPECT_EQ(stored.messages, orvane::Messages{"Required"});
    behavior = orvane::ValidationBehavior::Allow;
    t.redraw();
    EXPECT_EQ(description(), SharedString("Required"));
}

TEST_F(Fields, AShortValueUnderAllowIsInvalidWithoutAMessageLine) {
    set(state, "ab", 2, 2);
    show([&] { return Input(state).min_length(3).validation_behavior(orvane::ValidationBehavior::Allow); });
    EXPECT_FALSE(description());
    EXPECT_EQ(quads_over(field_id(state)).front().border_color, colors().danger.color);
}

// Text a number field holds that reads as no number is invalid once the field is left, as a number
// out of its bounds is; an edit back to a number clears it at the next commit.
TEST_F(Fields, NumberTextThatReadsAsNoNumberIsInvalidOnceLeft) {
    show([&] { return Input(state).label("Age").input_type(orvane::InputType::Number).min(18.0).max(120.0); });
    const auto border = [&] { return quads_over(field_id(state)).front().border_color; };
    focus(state);
    t.type_text("1-400");
    tab_to("After");
    EXPECT_EQ(border(), colors().danger.color);
    EXPECT_TRUE(s(state).validity(orvane::library_key()).is_invalid);
    focus(state);
    t.press("ctrl-a");
    t.type_text("40");
    tab_to("After");
    EXPECT_NE(border(), colors().danger.color);
}

// ---- with a form

struct FieldsInAForm : Fields {
    std::vector<orvane::FormData> submitted, rejected;
    orvane::Form reporting(orvane::Form form) {
        return std::move(form)
            .on_submit([this](const orvane::FormData& d, Window&, App&) { submitted.push_back(d); })
            .on_invalid([this](const orvane::FormData& d, Window&, App&) { rejected.push_back(d); });
    }
};

TEST_F(FieldsInAForm, AnEditHidesRoutedMessagesBeforeOnChangeSeesTheForm) {
    orvane::ValidationErrors record = orvane::ValidationErrors().set("email", "Taken");
    std::vector<bool> invalid_in_callback;
    std::optional<orvane::FormField> field;
    show([&]() -> AnyElement {
        field = orvane::FormField::text(state);
        return reporting(orvane::Form().validation_errors(record).field(*field))
            .child(TextField(state).name("email").on_change([&](const SharedString&, Window&, App& app) {
                invalid_in_callback.push_back(field->is_invalid(app) || field->has_server_errors(app));
            }));
    });
    t.draw();
    EXPECT_EQ(description(), SharedString("Taken"));
    focus(state);
    t.type_text("a");
    EXPECT_EQ(invalid_in_callback, std::vector<bool>{false});
    EXPECT_FALSE(description());
}

TEST_F(FieldsInAForm, ABlockedEnterMovesTheFocusOnReleaseAndResetRestoresTheDefaultText) {
    const State notes = make("");
    show([&]() -> AnyElement {
        orvane::Switch terms = orvane::Switch("terms").name("terms").is_required(true).label("Terms");
        orvane::Form form = reporting(orvane::Form()
                                          .field(orvane::FormField::text(state).default_text(state, "seed"))
                                          .field(orvane::FormField::text_area(notes))
                                          .field(*terms.form_field()));
        auto reset = form.reset_handler();
        return std::move(form).children(
            TextField(state).name("email"), TextArea(notes).name("notes"), std::move(terms),
            orvane::Button("reset").label("Reset").on_press(
                [reset](const ui::ClickEvent&, Window& w, App& app) { reset(w, app); }));
    });
    focus(state);
    t.type_text("a@b");
    t.key_down("enter");
    EXPECT_EQ(rejected.size(), 1u);
    EXPECT_TRUE(has_focus(state));  // the focus waits for the release
    t.key_up("enter");
    EXPECT_TRUE(part_focused("terms"));

    focus(notes);
    t.press("enter");  // a newline, never a submission
    EXPECT_EQ(value(notes), "\n");
    EXPECT_EQ(rejected.size(), 1u);

    t.click("reset");
    EXPECT_EQ(value(state), "seed");
    EXPECT_EQ(value(notes), "");  // the text it started with
    EXPECT_TRUE(submitted.empty());
}

// The field's own `is_required` reaches a form that registered its state: an empty required field
// blocks and, once the submission commits its validation, says why. Each kind over a text state.
TEST_F(FieldsInAForm, AnEmptyRequiredFieldBlocksTheFormAndSaysWhy) {
    enum class Kind { Text, Search, Area };
    for (const Kind kind : {Kind::Text, Kind::Search, Kind::Area}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const State name = make("");
        const State other = make("x");
        submitted.clear();
        rejected.clear();
        show([&]() -> AnyElement {
            AnyElement required = kind == Kind::Text     ? AnyElement(TextField(name).name("name").is_required(true))
                                  : kind == Kind::Search ? AnyElement(SearchField(name).name("name").is_required(true))
                                                         : AnyElement(TextArea(name).name("name").is_required(true));
            return reporting(orvane::Form()
                                 .field(kind == Kind::Area ? orvane::FormField::text_area(name)
                                                           : orvane::FormField::text(name))
                                 .field(orvane::FormField::text(other)))
                .children(std::move(required), TextField(other).name("other"));
        });
        focus(other);
        t.press("enter");
        t.draw();
        EXPECT_TRUE(submitted.empty());
        ASSERT_EQ(rejected.size(), 1u);
        EXPECT_TRUE(t.shows_text("Fill in this field."));
        focus(name);
        t.type_text("Ada");
        focus(other);
        t.press("enter");
        EXPECT_EQ(submitted.size(), 1u);
    }
}

// A check answering with an empty message finds nothing wrong.
TEST_F(FieldsInAForm, ACheckWithAnEmptyMessageLetsTheValueThrough) {
    show([&]() -> AnyElement {
        return reporting(orvane::Form().field(orvane::FormField::text(state)))
            .child(TextField(state).name("v").validate([](std::string_view) { return SharedString(""); }));
    });
    focus(state);
    t.type_text("a");
    t.press("enter");
    EXPECT_EQ(submitted.size(), 1u);
    EXPECT_TRUE(rejected.empty());
}

// ---- rendering

TEST_F(Fields, NoGlyphMovesWithTheCaretOrTheSelection) {
    const State area = make("Typing into a field that wraps keeps every glyph where it was");
    set(state, "A single line of text", 0, 0);
    show([&] { return ui::div().flex_col().child(Input(state)).child(TextArea(area).full_width()); });
    focus(state);
    auto glyphs = [&] {
        std::vector<ui::Bounds> out;
        // Glyphs only: the ring's blurred edge is a sprite too, and fades with the focus.
        for (const auto& sprite : t.scene().monochrome_sprites())
            if (sprite.bounds.size.height <= 20) out.push_back(sprite.bounds);
        return out;
    };
    const auto resting = glyphs();
    for (std::size_t cursor : {3u, 9u, 21u}) {
        set(state, "A single line of text", cursor, cursor);
        EXPECT_EQ(glyphs(), resting) << cursor;
    }
    set(state, "A single line of text", 2, 8);
    EXPECT_EQ(glyphs(), resting);
    focus(area);
    set(area, s(area).value(), 5, 40);
    EXPECT_EQ(glyphs(), resting);
}

TEST_F(Fields, ThePlaceholderKeepsItsXAndTheCaretStandsAtItsLeftEdge) {
    show([&] { return Input(state).placeholder("Type here"); });
    auto placeholder_x = [&] {
        return t.scene().monochrome_sprites().front().bounds.origin.x;
    };
    const float resting = placeholder_x();
    focus(state);
    EXPECT_EQ(placeholder_x(), resting);
    const auto caret = t.bounds_of(part(state, "caret"));
    ASSERT_TRUE(caret);
    EXPECT_NEAR(caret->left(), row(state).left(), 0.01);
}

// A dialog body sets muted text around its fields; what the user typed keeps the field's own ink,
// single-line and multi-line alike.
TEST_F(Fields, TheValueKeepsTheFieldsInkInsideMutedText) {
    const State area = make("Notes");
    set(state, "Ada", 0, 0);
    show([&] {
        return ui::div().text_color(colors().muted).child(Input(state)).child(TextArea(area));
    });
    const auto& sprites = t.scene().monochrome_sprites();
    ASSERT_EQ(sprites.size(), 8u);  // "Ada" and "Notes"
    for (const ui::MonochromeSprite& glyph : sprites) EXPECT_EQ(glyph.color, colors().field.foreground);
}

TEST_F(Fields, APasswordDrawsOneBulletPerChar) {
    set(state, "a\xF0\x9F\x98\x80" "b", 0, 0);  // three chars, one of four bytes
    show([&] { return Input(state).input_type(InputType::Password); });
    EXPECT_EQ(t.scene().monochrome_sprites().size(), 3u);
}

TEST_F(Fields, BoxHeightsAndTheCaretFollowTheSizes) {
    set(state, "x", 1, 1);
    show([&] { return Input(state).text_size(20); });
    focus(state);
    EXPECT_EQ(t.bounds_of(field_id(state))->size.height, 36);
    EXPECT_NEAR(t.bounds_of(part(state, "caret"))->size.height, 26, 0.01);
}

TEST_F(Fields, TextAreaHeightsComeFromRowsOrAFloorAndGrowWithTheText) {
    const std::string long_text(400, 'w');
    struct Case {
        const char* name;
        std::optional<std::size_t> rows;
        std::optional<float> height;
        float expected;
    };
    const Case cases[] = {{"rows 0", 0, {}, 38}, {"rows 1", 1, {}, 38}, {"default", {}, {}, 76},
                          {"rows 6", 6, {}, 136}, {"height 128", {}, 128, 128}};
    for (const Case& c : cases) {
        const State st = make("");
        show([&]() -> AnyElement {
            TextArea area = TextArea(st);
            if (c.rows) area.rows(*c.rows);
            if (c.height) area.height(*c.height);
            return area;
        });
        EXPECT_EQ(t.bounds_of(field_id(st))->size.height, c.expected) << c.name;
    }
    const State st = make("one\ntwo\nthree\nfour\nfive\nsix\nseven");
    show([&] { return TextArea(st).height(128); });
    EXPECT_GT(t.bounds_of(field_id(st))->size.height, 128);

    for (auto [cols, width] : {std::pair<std::size_t, float>{40, 320}, {60, 480}}) {
        show([&, cols = cols] { return ui::div().id("holder").child(TextArea(make("")).cols(cols)); });
        EXPECT_EQ(t.bounds_of("holder")->size.width, width) << cols;
    }
}

TEST_F(Fields, EveryTypeReportsItsRole) {
    for (const InputType type : InputType::ALL) {
        const State st = make("");
        show([&] { return Input(st).input_type(type).label("Field"); });
        ASSERT_TRUE(node(field_id(st)));
        EXPECT_EQ(node(field_id(st))->props.role, type.a11y_role()) << type.name();
        EXPECT_EQ(node(field_id(st))->props.name, SharedString("Field"));
    }
    const State st = make("");
    show([&] { return TextArea(st); });
    EXPECT_EQ(node(field_id(st))->props.role, ui::Role::MultilineTextInput);
}

}  // namespace
