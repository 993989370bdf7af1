/*
 * Checks the text field's editing model without drawing it: conversions between units, cluster,
 * word and line steps, edits, input filters, validation and the messages shown for it. Many tests
 * are tables whose rows go through one loop, with the row's name or value printed on failure.
 * Positions are counted in chars, and bytes and UTF-16 units appear mainly where conversions are
 * tested. Tests that need an InputState use the InputStates fixture for its App, while those of
 * plain functions over strings run without a window. The filter works char by char and validation
 * judges the whole value, so text can pass the first and fail the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "foundation/library_key.hpp"
#include "orvane/components/input.hpp"
#include "ui/testing.hpp"
#include "ui/text/unicode.hpp"

namespace {

using orvane::CharRange;
using orvane::InputState;
using orvane::InputType;
using orvane::InputValidity;
namespace input = orvane::input;

const std::string ACUTE = "e\xCC\x81";                                                                 // e + combining acute
const std::string FLAG = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";                                          // two regional indicators
const std::string FAMILY = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // man ZWJ woman ZWJ girl
const std::string GRIN = "\xF0\x9F\x98\x80";                                                          // astral: two UTF-16 units

// The window is there for its App, which an InputState needs to be built. States from make() start
// with the caret after the last char, so tests that need it elsewhere move it first.
struct InputStates : ::testing::Test {
    ui::TestWindow t{{100, 100}};
    InputState make(std::string_view value = {}) { return InputState::with_value(t.app(), value); }
};

TEST(InputConversions, CharsBytesAndUtf16Units) {
    const std::string s = "a\xC3\xA9" + GRIN + "b";  // a é 😀 b: bytes 0 1 3 7 8, UTF-16 0 1 2 4 5
    struct Case {
        std::size_t chars, bytes, units;
    };
    // Each row is read both ways, from chars to the other units and back. The last row asks for
    // char 9 of 4: it gives the full 8 bytes and 5 units, and these lead back to 4, which is why
    // the expected char is capped.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 3, 2}, Case{3, 7, 4}, Case{4, 8, 5},
                         Case{9, 8, 5}}) {  // past the end clamps
        EXPECT_EQ(input::char_to_byte(s, c.chars), c.bytes) << c.chars;
        EXPECT_EQ(input::char_to_utf16(s, c.chars), c.units) << c.chars;
        EXPECT_EQ(input::byte_to_char(s, c.bytes), std::min<std::size_t>(c.chars, 4)) << c.bytes;
        EXPECT_EQ(input::utf16_to_char(s, c.units), std::min<std::size_t>(c.chars, 4)) << c.units;
    }
    // Inside the surrogate pair rounds down to the char before it; past the end is the char count.
    EXPECT_EQ(input::utf16_to_char(s, 3), 2u);
    // Past the end, both reverse conversions stop at the char count instead of failing.
    EXPECT_EQ(input::utf16_to_char(s, 50), 4u);
    EXPECT_EQ(input::byte_to_char(s, 50), 4u);
}

// In the first value the accented letter holds chars 1 and 2, so stepping back from 3 gives 1 and
// stepping forward from 1 gives 3. The family fills chars 1 to 5 and is crossed in one step from 6
// to 1. At either end of the text a step stays where it is.
TEST(InputGraphemes, StepsAndDeletionsTakeWholeClusters) {
    struct Case {
        std::string value;
        std::size_t cursor, prev, next;
    };
    const std::string acute = "a" + ACUTE + "o";      // a é o: é is two chars
    const std::string flag = "x" + FLAG + "y";        // the flag is two chars
    const std::string family = "x" + FAMILY + "y";    // the family is five chars
    for (const Case& c : {Case{acute, 3, 1, 4}, Case{acute, 1, 0, 3}, Case{flag, 1, 0, 3}, Case{flag, 3, 1, 4},
                          Case{family, 1, 0, 6}, Case{family, 6, 1, 7}, Case{acute, 0, 0, 1},
                          Case{acute, 4, 3, 4}}) {
        EXPECT_EQ(input::prev_grapheme(c.value, c.cursor), c.prev) << c.value << " at " << c.cursor;
        EXPECT_EQ(input::next_grapheme(c.value, c.cursor), c.next) << c.value << " at " << c.cursor;
    }
}

// Checks that the state's own operations use the same clusters. Backspace after the accented
// letter removes both its chars; deleting the flag removes two chars and leaves the caret at 1;
// extending over the family selects chars 1 to 6.
TEST_F(InputStates, BackspaceDeleteAndArrowsMoveOverWholeGraphemes) {
    InputState s = make("a" + ACUTE);
    EXPECT_TRUE(s.backspace());
    EXPECT_EQ(s.value(), "a");
    s = make("x" + FLAG + "y");
    s.move_to(1, false);
    EXPECT_TRUE(s.delete_());
    EXPECT_EQ(s.value(), "xy");
    EXPECT_EQ(s.cursor(), 1u);
    s = make("x" + FAMILY);
    s.move_left(false);
    EXPECT_EQ(s.cursor(), 1u);
    s.move_right(true);
    EXPECT_EQ(s.selection(), (CharRange{1, 6}));
}

// A forward step skips separators, then the word, and stops at the word's end; a backward step
// stops at the word's start. In the first value the step from 0 passes two spaces and eight word
// chars to reach 10, and the step back from 14 lands on 11. Letters and digits of other scripts
// are word chars too, and a run of ideographs counts as one word.
TEST(InputWords, WordTargetsSkipSeparatorsThenTheWord) {
    struct Case {
        std::string value;
        std::size_t cursor;
        bool forward;
        std::size_t target;
    };
    const std::string foo = "  foo_bar9 baz";  // underscore and digit are word chars
    const std::string cyrillic = "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80";  // привет, мир
    const std::string cjk = "\xE6\x97\xA5\xE6\x9C\xAC \xE8\xAA\x9E";  // 日本 語
    const std::string arabic = "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD9\xA1\xD9\xA2";  // مرحبا ١٢ (Arabic-Indic digits)
    for (const Case& c : {Case{foo, 0, true, 10}, Case{foo, 14, false, 11}, Case{foo, 14, true, 14},
                          Case{foo, 0, false, 0}, Case{foo, 99, false, 11}, Case{cyrillic, 0, true, 6},
                          Case{cyrillic, 6, true, 11}, Case{cyrillic, 11, false, 8}, Case{cjk, 0, true, 2},
                          Case{cjk, 4, false, 3}, Case{arabic, 0, true, 5}, Case{arabic, 5, true, 8}}) {
        EXPECT_EQ(input::word_target(c.value, c.cursor, c.forward), c.target)
            << c.value << " from " << c.cursor << (c.forward ? " forward" : " backward");
    }
}

// The column is taken from the caret each time, and nothing remembers an earlier, wider one. Down
// from 5 lands on 11, the end of "xy"; a further step down would start from column 2, not 5. Up
// from 15, which is column 3 of "last", also stops at 11.
TEST(InputLines, VerticalTargetsFollowLogicalLinesWithoutAGoalColumn) {
    const std::string v = "abcdefgh\nxy\nlast";  // lines [0,8] [9,11] [12,16]
    struct Case {
        std::size_t cursor;
        bool down;
        std::size_t target;
    };
    for (const Case c : {Case{5, true, 11},    // column 5 on a 2-char line: its end
                         Case{10, true, 13},   // column 1 on the next line
                         Case{14, true, 16},   // the last line: the end of the text
                         Case{3, false, 0},    // the first line: the start
                         Case{15, false, 11},  // column 3 on "xy": its end
                         Case{9, false, 0}}) {
        EXPECT_EQ(input::vertical_target(v, c.cursor, c.down), c.target) << c.cursor << (c.down ? " down" : " up");
    }
    // Bounds leave out the newline: the one at index 8 is where the first line ends, and the next
    // line begins at 9. A position past the end belongs to the last line.
    EXPECT_EQ(input::line_bounds(v, 10), (CharRange{9, 11}));
    EXPECT_EQ(input::line_bounds(v, 8), (CharRange{0, 8})) << "the newline belongs to neither line";
    EXPECT_EQ(input::line_bounds(v, 99), (CharRange{12, 16}));
}

// Each row sets a value, caret and anchor, runs one operation and compares all that it may change.
// An anchor equal to the caret selects nothing but is still stored, so the rows check separately
// whether an operation keeps it, as delete does, or clears it, as insert does.
TEST_F(InputStates, OperationsOnTheState) {
    struct Case {
        const char* name;
        std::string value;
        std::size_t cursor;
        std::optional<std::size_t> anchor;
        std::function<bool(InputState&)> op;
        bool result;
        std::string after;
        std::size_t cursor_after;
        std::optional<std::size_t> anchor_after;
    };
    // Fits operations that return nothing into the table's bool signature. For those rows the
    // result is always true and tells nothing; it has meaning for the ones that report whether
    // they changed or selected something.
    const auto done = [](auto op) { return [op](InputState& s) { op(s); return true; }; };
    // Some outcomes are easy to get wrong. Plain left with a selection goes one step from the
    // caret, 4 to 3, and not to the selection's start. Removing the reversed selection from anchor
    // 4 to caret 1 leaves the caret at the lower end. Going to the end with extension sets an
    // anchor, which the plain move home then clears.
    const Case cases[] = {
        {"insert replaces the selection", "hello", 4, 1, done([](InputState& s) { s.insert_char(U'X'); }), true,
         "hXo", 2, std::nullopt},
        {"insert clears a collapsed anchor", "ab", 1, 1, done([](InputState& s) { s.insert_char(U'-'); }), true,
         "a-b", 2, std::nullopt},
        {"delete_selection with a collapsed anchor", "ab", 1, 1, [](InputState& s) { return s.delete_selection(); },
         false, "ab", 1, 1},
        {"delete_selection of a reversed selection", "abcdef", 1, 4,
         [](InputState& s) { return s.delete_selection(); }, true, "aef", 1, std::nullopt},
        {"backspace at the start", "ab", 0, std::nullopt, [](InputState& s) { return s.backspace(); }, false, "ab", 0,
         std::nullopt},
        {"backspace removes the selection", "abcd", 1, 3, [](InputState& s) { return s.backspace(); }, true, "ad", 1,
         std::nullopt},
        {"delete at the end", "ab", 2, std::nullopt, [](InputState& s) { return s.delete_(); }, false, "ab", 2,
         std::nullopt},
        {"delete keeps the caret and a collapsed anchor", "abc", 1, 1, [](InputState& s) { return s.delete_(); },
         true, "ac", 1, 1},
        {"left with a selection moves from the caret", "abcdef", 4, 1,
         done([](InputState& s) { s.move_left(false); }), true, "abcdef", 3, std::nullopt},
        {"shift-left sets the anchor", "abc", 2, std::nullopt, done([](InputState& s) { s.move_left(true); }), true,
         "abc", 1, 2},
        {"shift-right keeps the anchor", "abc", 1, 0, done([](InputState& s) { s.move_right(true); }), true, "abc", 2,
         0},
        {"home and end", "abc", 1, std::nullopt, done([](InputState& s) { s.move_end(true), s.move_home(false); }),
         true, "abc", 0, std::nullopt},
        {"word forward", "one two", 0, std::nullopt, done([](InputState& s) { s.move_word(true, false); }), true,
         "one two", 3, std::nullopt},
        {"vertical down extends", "ab\ncd", 1, std::nullopt,
         done([](InputState& s) { s.move_vertical(true, true); }), true, "ab\ncd", 4, 1},
        {"select_all", "abc", 1, std::nullopt, done([](InputState& s) { s.select_all(); }), true, "abc", 3, 0},
        {"select_all of nothing is no selection", "", 0, std::nullopt,
         [](InputState& s) { s.select_all(); return s.selection().has_value(); }, false, "", 0, 0},
        {"move_to clamps", "abc", 0, std::nullopt, done([](InputState& s) { s.move_to(99, true); }), true, "abc", 3,
         0},
        {"insert_text splices once", "ab", 1, std::nullopt, done([](InputState& s) { s.insert_text("xyz"); }), true,
         "axyzb", 4, std::nullopt},
    };
    for (const Case& c : cases) {
        InputState s = make(c.value);
        // select() takes the anchor first and stores it even when it equals the caret. move_to()
        // without extending leaves no anchor, which is the state the rows with an empty anchor
        // need.
        if (c.anchor) {
            s.select(*c.anchor, c.cursor);
        } else {
            s.move_to(c.cursor, false);
        }
        EXPECT_EQ(c.op(s), c.result) << c.name;
        EXPECT_EQ(s.value(), c.after) << c.name;
        EXPECT_EQ(s.cursor(), c.cursor_after) << c.name;
        EXPECT_EQ(s.anchor(), c.anchor_after) << c.name;
        // The state's count must match its text after every kind of edit, since positions are
        // clamped and limits measured in chars.
        EXPECT_EQ(s.char_count(), ui::text::char_count(s.value())) << c.name;
    }
}

TEST_F(InputStates, ANewStateAndItsValue) {
    InputState s(t.app());
    EXPECT_EQ(s.value(), "");
    EXPECT_EQ(s.cursor(), 0u);
    EXPECT_FALSE(s.anchor());
    EXPECT_FALSE(s.marked());
    EXPECT_EQ(s.validation_behavior(), orvane::ValidationBehavior::Native);
    // The flags and the routed revision are read through a LibraryKey, unlike the value and the
    // caret.
    const orvane::LibraryKey key = orvane::library_key();
    EXPECT_TRUE(s.is_successful(key));
    EXPECT_FALSE(s.is_read_only(key));
    EXPECT_EQ(s.routed_revision(key), 0u);
    EXPECT_TRUE(s.focus_handle().is_tab_stop());
    EXPECT_FALSE(s.clear_focus_handle().is_tab_stop()) << "Tab never lands on the clear button";
    // The field and its clear button take focus apart from each other, so they need two handles.
    EXPECT_NE(s.focus_handle(), s.clear_focus_handle());

    // Five chars, one of two bytes: the caret counts chars.
    EXPECT_EQ(make("h\xC3\xA9llo").cursor(), 5u);
    // Each invalid byte becomes U+FFFD, so what leaves the value is valid text.
    s.set_value("a\xFF\xC3");
    // The lone 0xFF and the cut-off 0xC3 are replaced one by one, giving three chars in seven
    // bytes with the caret after the third.
    EXPECT_EQ(s.value(), "a\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(s.cursor(), 3u);
    // Displayed masked: one bullet (three bytes) per char.
    EXPECT_EQ(input::displayed_value(s, true), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    // The range counts chars, so 1 to 3 takes the two-byte letter whole together with the one
    // after it. With no selection the answer is no text at all, which differs from an empty
    // string.
    EXPECT_EQ(input::slice_selection("h\xC3\xA9llo", CharRange{1, 3}), "\xC3\xA9l");
    EXPECT_EQ(input::slice_selection("hello", std::nullopt), std::nullopt);
}

// Validation results pass through two stages: set_pending stores the latest outcome, and
// commit_display makes it the displayed one. Both commit and reset return whether they did
// anything, so doing them on a field with nothing to show gives false.
TEST_F(InputStates, RoutedMessagesAndTheValidationDisplay) {
    const orvane::LibraryKey key = orvane::library_key();
    InputState s = make();
    // Stores one message with revision 7. Clearing takes the message away but leaves the number.
    s.set_routed({"Taken"}, 7, key);
    s.clear_routed_errors(key);
    EXPECT_TRUE(s.routed_errors().empty());
    EXPECT_EQ(s.routed_revision(key), 7u) << "the receipt stays, so the same record is not delivered again";

    EXPECT_FALSE(s.commit_display(key)) << "pending and displayed are both valid";
    EXPECT_FALSE(s.reset_display(key)) << "nothing shown, nothing queued";
    s.set_pending({{"Too short"}, true}, key);
    EXPECT_TRUE(s.commit_display(key));
    EXPECT_TRUE(s.displayed(key).is_invalid);
    EXPECT_TRUE(s.reset_display(key));
    EXPECT_FALSE(s.displayed(key).is_invalid);
    // The order matters: the commit is queued before the new outcome exists, so it is set_pending
    // that brings "Again" into the display, with no further commit_display call.
    s.queue_commit_display(key);
    s.set_pending({{"Again"}, true}, key);
    EXPECT_EQ(s.displayed(key).messages, orvane::Messages{"Again"}) << "a queued commit lands with the next pending";
}

// A char fits while the length less the selected chars is below the maximum, whatever the type.
// For Number only ASCII digits, minus and point pass, wherever they stand, so text such as "1-400"
// can be typed and is left for validation to refuse.
TEST(InputTypes, AcceptedCharsUnderTheMaximumLength) {
    struct Case {
        std::size_t len, selected;
        char32_t ch;
        InputType type;
        std::optional<std::size_t> max;
        bool accepted;
    };
    // With one char and five said to be selected, the remaining length is taken as 0 and not as a
    // wrapped unsigned number, so the char still fits under a maximum of 1.
    for (const Case c : {Case{0, 0, U'x', InputType::Text, std::nullopt, true},
                         Case{3, 3, U'x', InputType::Text, 3, true},   // the whole value is replaced
                         Case{3, 0, U'x', InputType::Text, 3, false},  // full
                         Case{3, 1, U'x', InputType::Text, 3, true},
                         Case{1, 5, U'x', InputType::Text, 1, true},  // never below zero
                         Case{0, 0, U'7', InputType::Number, std::nullopt, true},
                         Case{0, 0, U'-', InputType::Number, std::nullopt, true},
                         Case{0, 0, U'.', InputType::Number, std::nullopt, true},
                         Case{0, 0, U'e', InputType::Number, std::nullopt, false},
                         Case{0, 0, U'+', InputType::Number, std::nullopt, false},
                         Case{0, 0, U',', InputType::Number, std::nullopt, false},
                         Case{0, 0, U' ', InputType::Number, std::nullopt, false},
                         Case{0, 0, U'\u0663', InputType::Number, std::nullopt, false},  // an Arabic-Indic digit
                         Case{2, 0, U'7', InputType::Number, 2, false}}) {
        EXPECT_EQ(input::accepts_char(c.len, c.selected, c.ch, c.type, c.max), c.accepted)
            << c.type.name() << " len " << c.len << " selected " << c.selected << " char " << static_cast<int>(c.ch);
    }
    EXPECT_TRUE(InputType(InputType::Password).masks());
    EXPECT_FALSE(InputType(InputType::Text).masks());
    EXPECT_EQ(InputType(InputType::Tel).a11y_role(), ui::Role::PhoneNumberInput);
    EXPECT_EQ(InputType(InputType::Url).label(), "Url");
}

// The replaced range makes room until a char is accepted, and from then on the accepted chars
// count instead. With "123" selected and a maximum of 3, "a" and "b" are refused without using up
// that room, so "4" still gets in.
TEST_F(InputStates, TheInsertionFilterCountsTheReplacedRangeForTheFirstCharOnly) {
    struct Case {
        const char* name;
        std::string value;
        std::optional<CharRange> selected;
        std::string text;
        InputType type;
        std::optional<std::size_t> max;
        bool multiline;
        std::string accepted;
    };
    const Case cases[] = {
        {"full after the first char", "abcd", std::nullopt, "xyz", InputType::Text, 5, false, "x"},
        {"a number field drops the letter; the third digit finds it full", "12", CharRange{0, 2}, "1a234",
         InputType::Number, 3, false, "123"},
        {"tabs and carriage returns go; a newline only in a multi-line field", "", std::nullopt, "a\tb\r\nc",
         InputType::Text, std::nullopt, false, "abc"},
        {"a multi-line field keeps the newline", "", std::nullopt, "a\tb\r\nc", InputType::Text, std::nullopt, true,
         "ab\nc"},
        {"rejected chars before the first accepted one leave the selection as room", "123", CharRange{0, 3}, "ab4",
         InputType::Number, 3, false, "4"},
        {"a full field drops everything", "abc", std::nullopt, "xyz", InputType::Text, 3, false, ""},
    };
    // The function gives the text to splice in, not the resulting value: "xyz" offered to "abcd"
    // under a maximum of 5 yields just "x". Rows with no selection insert at the end, where make()
    // leaves the caret.
    for (const Case& c : cases) {
        InputState s = make(c.value);
        if (c.selected) s.select(c.selected->start, c.selected->end);
        EXPECT_EQ(input::accepted_text(c.text, s, c.type, c.max, c.multiline), c.accepted) << c.name;
    }
}

// The first rule that fails decides the result. "ab" is both too short and no match for the digits
// pattern, and the mismatch is what gets reported; "12" matches and so goes on to fail the length.
TEST(InputValidation, RulesApplyInOrder) {
    // Judges the whole value and says yes when it finds nothing but digits.
    const orvane::TextPattern digits = [](std::string_view v) {
        return v.find_first_not_of("0123456789") == std::string_view::npos;
    };
    struct Case {
        const char* value;
        InputType type;
        std::optional<std::size_t> min_length;
        std::optional<double> min, max, step;
        orvane::TextPattern pattern;
        InputValidity expected;
    };
    const auto number = InputType::Number;
    // Steps count from the minimum, or from 0 without one: 12 is off a step of 5 from 0 but right
    // from 2, as 2 + 2 × 5. The comparison allows for rounding, so 0.30000000000000004 is on a
    // step of 0.1 while 0.35 is not. The entire text must read as a number: taking the leading 1
    // of "1-400" would report BelowMin instead of NotANumber.
    const Case cases[] = {
        {"", InputType::Text, 5, {}, {}, {}, digits, InputValidity::Valid},  // empty is always valid
        {"ab", InputType::Text, 5, {}, {}, {}, digits, InputValidity::PatternMismatch},  // pattern before length
        {"12", InputType::Text, 5, {}, {}, {}, digits, InputValidity::TooShort},
        {"h\xC3\xA9llo", InputType::Text, 5, {}, {}, {}, {}, InputValidity::Valid},  // chars, not bytes
        {"5", number, {}, 5.0, 10.0, {}, {}, InputValidity::Valid},                  // bounds are inclusive
        {"10", number, {}, 5.0, 10.0, {}, {}, InputValidity::Valid},
        {"4.99", number, {}, 5.0, 10.0, {}, {}, InputValidity::BelowMin},
        {"10.5", number, {}, 5.0, 10.0, {}, {}, InputValidity::AboveMax},
        {"0.30000000000000004", number, {}, 0.0, {}, 0.1, {}, InputValidity::Valid},
        {"0.35", number, {}, 0.0, {}, 0.1, {}, InputValidity::OffStep},
        {"12", number, {}, {}, {}, 5.0, {}, InputValidity::OffStep},  // base 0
        {"15", number, {}, {}, {}, 5.0, {}, InputValidity::Valid},
        {"12", number, {}, 2.0, {}, 5.0, {}, InputValidity::Valid},   // base is min
        {"13", number, {}, {}, {}, 0.0, {}, InputValidity::Valid},    // a step of 0 is no constraint
        {"13", number, {}, {}, {}, -1.0, {}, InputValidity::Valid},
        {"-", number, {}, 5.0, {}, {}, {}, InputValidity::NotANumber},  // text that reads as no number
        {"1.2.3", number, {}, 5.0, {}, {}, {}, InputValidity::NotANumber},
        {"1-400", number, {}, 18.0, 120.0, {}, {}, InputValidity::NotANumber},
        {"+3", number, {}, 5.0, {}, {}, {}, InputValidity::BelowMin},  // a leading plus parses
        {"-inf", number, {}, 5.0, {}, {}, {}, InputValidity::BelowMin},
        {"1e3", number, {}, {}, 100.0, {}, {}, InputValidity::AboveMax},
        {"1", InputType::Text, {}, 5.0, {}, {}, {}, InputValidity::Valid},  // numbers only for Number
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input::validate_value(c.value, c.type, c.min_length, c.min, c.max, c.step, c.pattern), c.expected)
            << c.value;
    }
}

// A number past a double's range still meets the bounds: past the largest it is above any maximum,
// too close to zero it is a zero.
TEST(InputValidation, NumbersPastTheDoubleRangeMeetTheBounds) {
    // A double ends near 1.8e308, so 400 digits are far past it, with or without a fraction.
    const std::string nines(400, '9');
    const std::string minus_nines = "-" + nines;
    struct Case {
        std::string value;
        std::optional<double> min, max;
        InputValidity expected;
    };
    // The digits and the exponent have to be weighed together. "1000e-330" is 1e-327, below the
    // smallest double, and as a zero it lies within 0 to 1. A negative number too close to zero is
    // a zero as well, which is above a maximum of -1. An exponent may itself be too long for a
    // 64-bit integer and must still give the right side of the bounds.
    const Case cases[] = {
        {nines, {}, 120.0, InputValidity::AboveMax},
        {nines + ".5", 0.0, {}, InputValidity::Valid},
        {minus_nines, 0.0, {}, InputValidity::BelowMin},
        {"1e400", {}, 120.0, InputValidity::AboveMax},
        {"0.1E+310", {}, 120.0, InputValidity::AboveMax},  // 1e309: the point moves the power down one
        {"-1e99999999999999999999", 0.0, {}, InputValidity::BelowMin},
        {"1e-400", 1.0, {}, InputValidity::BelowMin},  // a zero, not nothing
        {"1000e-330", 0.0, 1.0, InputValidity::Valid},
        {"-0.0001e-400", {}, -1.0, InputValidity::AboveMax},
    };
    for (const Case& c : cases) {
        // Cuts the printed value, which can be over 400 chars long, to keep a failure readable.
        EXPECT_EQ(input::validate_value(c.value, InputType::Number, {}, c.min, c.max, {}, {}), c.expected)
            << c.value.substr(0, 24);
    }
}

// The stored validity is a copy of what the field's sources add up to, and clearing the routed
// message does not by itself bring it up to date. The refresh computes it again from the messages
// and validator passed in and from the outcome of the native check.
TEST_F(InputStates, ARefreshAfterAnEditDropsTheRoutedMessageAndStoresOnlyChanges) {
    const orvane::LibraryKey key = orvane::library_key();
    auto state = t.app().make<InputState>(InputState::with_value(t.app(), "taken"));
    // Leaves the state as it stands in the middle of an edit: the routed message is gone while the
    // stored validity still shows it as invalid.
    state.update(t.app(), [&](InputState& s) {
        s.set_routed({"Already taken"}, 3, key);
        s.set_validity({{"Already taken"}, true}, key);
        s.clear_routed_errors(key);  // what the edit does first
    });
    // Counting starts after the setup, so that its changes are left out and only the refreshes
    // below could raise the number.
    int notified = 0;
    auto watch = t.app().observe(state, [&](auto, ui::App&) { ++notified; });
    input::refresh_stored_validity(state, false, {}, {}, std::nullopt, true, t.app(), key);
    EXPECT_EQ(state.read(t.app()).validity(key), orvane::Validity{});
    // The field's own sources still count; a failed native check adds no message.
    const orvane::TextValidator short_names = orvane::make_validator<std::string_view>(
        [](std::string_view v) -> std::optional<ui::SharedString> {
            if (v.size() < 8) return ui::SharedString("Too short");
            return std::nullopt;
        });
    // "taken" has five chars, under the validator's eight, so its message is added after the one
    // passed in. The native check fails here too, yet the result holds just those two messages.
    input::refresh_stored_validity(state, false, {"Server"}, short_names, std::nullopt, false, t.app(), key);
    EXPECT_EQ(state.read(t.app()).validity(key), (orvane::Validity{{"Server", "Too short"}, true}));
    input::refresh_stored_validity(state, false, {}, {}, std::nullopt, false, t.app(), key);
    // With no message from anywhere, the failed native check alone makes the field invalid, and
    // the message list stays empty.
    EXPECT_EQ(state.read(t.app()).validity(key), (orvane::Validity{{}, true}));
    EXPECT_EQ(notified, 0) << "the stored mirror changes without a notification";
}

}  // namespace
