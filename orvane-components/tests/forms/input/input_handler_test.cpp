// The input-method handler driven as the platform's text services drive it: composed and committed
// text through the test platform, and the handler's queries called directly.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "foundation/library_key.hpp"
#include "harness.hpp"
#include "orvane/components/input.hpp"
#include "ui/text/unicode.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::CharRange;
using orvane::InputState;
using orvane::InputType;
using orvane::PlatformTextInput;
using ui::AnyElement;
using ui::App;
using ui::Utf16Range;
using ui::Window;

const std::string GRIN = "\xF0\x9F\x98\x80";  // two UTF-16 units

// Draws one focusable box whose canvas, on each paint, hands the window a new PlatformTextInput
// built from a copy of options and the bounds of that paint. State lives in the app and outlasts
// the handlers, so a test can edit through the state, through the handler or through sent events,
// and read the same value back.
struct Handler : orvane_test::ComponentTest {
    ui::Handle<InputState> state = app.make<InputState>(app);
    // Read only while painting: a change made here reaches the handler with the next draw. Tests
    // therefore follow a change with set(), which draws, or with t.redraw().
    PlatformTextInput::Options options;
    // One entry for each on_edit call, holding the value it was given. Setting the value through
    // set() adds none, which lets the tests count the user's edits alone.
    std::vector<std::string> edits;

    Handler() : ComponentTest({{400, 200}}) {
        options.input_type = InputType::Text;
        options.font = ui::text_font(ui::TextStyle{});
        options.on_edit = [this](const ui::SharedString& v, Window&, App&) { edits.emplace_back(v.view()); };
        show([this]() -> AnyElement {
            return ui::div().w(ui::px(400)).p(ui::px(20)).track_focus(state.read(app).focus_handle()).child(
                ui::canvas([](ui::Bounds, Window&, App&) {},
                           [this](ui::Bounds bounds, Window& w, App&) {
                               PlatformTextInput::Options o = options;
                               o.bounds = bounds;
                               w.handle_input(state.read(app).focus_handle(),
                                              std::make_shared<PlatformTextInput>(state, std::move(o)));
                           })
                    .w_full()
                    .h(ui::px(36)));
        });
        // Focus comes before the redraw, so that the box has been painted with the field focused
        // by the time a test asks for the handler.
        t.window().focus(state.read(app).focus_handle());
        t.redraw();
    }
    // Dereferences without a check, so the field must be focused and painted first. Fetch it again
    // after a draw instead of keeping the reference, since painting replaces the handler object.
    ui::InputHandler& handler() { return *t.window().input_handler(); }
    const InputState& s() { return state.read(app); }
    // Writes the value straight into the state, past the type and length filters that the handler
    // applies. With no selection given the caret ends after the last char; otherwise start becomes
    // the anchor and end the caret, in chars.
    void set(std::string_view value, std::optional<CharRange> selected = std::nullopt) {
        state.update(app, [&](InputState& st, ui::Context<InputState>& cx) {
            st.set_value(value);
            if (selected) st.select(selected->start, selected->end);
            cx.notify();
        });
        t.draw();
    }
    // For the setters that ask for a LibraryKey, such as the read-only flag. It draws afterwards,
    // so the next handler is made from the changed state.
    void library(auto fn) {
        state.update(app, [&](InputState& st, ui::Context<InputState>& cx) {
            fn(st, orvane::library_key());
            cx.notify();
        });
        t.draw();
    }
    // Goes through the window's event path, as the platform would deliver it, instead of calling
    // the handler. The cursor counts UTF-8 bytes within the text, so the caret after two kana of
    // three bytes each is 6, not 2.
    void compose(std::string text, int cursor_byte) { t.send(ui::TextEditingInput{std::move(text), cursor_byte}); }
    void commit(std::string text) { t.send(ui::TextInput{std::move(text)}); }
};

// The state counts in chars, so six bytes of kana give the marked range 0 to 2 and a caret at 2.
// The composition and the commit each report an edit, hence two entries.
TEST_F(Handler, ACompositionInAnEmptyFieldIsMarkedThenCommitted) {
    compose("\xE3\x81\x8B\xE3\x81\xAA", 6);  // かな, caret after it
    EXPECT_EQ(s().value(), "\xE3\x81\x8B\xE3\x81\xAA");
    EXPECT_EQ(s().marked(), (CharRange{0, 2}));
    EXPECT_EQ(s().cursor(), 2u);
    commit("\xE4\xBB\xAE\xE5\x90\x8D");  // 仮名 replaces the marked text
    EXPECT_EQ(s().value(), "\xE4\xBB\xAE\xE5\x90\x8D");
    EXPECT_FALSE(s().marked());
    EXPECT_EQ(s().cursor(), 2u);
    EXPECT_EQ(edits.size(), 2u);
}

// A missing range means the marked text while there is some. Here "xy" is marked at 2 to 4 behind
// "ab", so "Z" takes its place and ends the composition, leaving "ab" untouched.
TEST_F(Handler, APlainReplacementWithNoRangeReplacesTheMarkedText) {
    set("ab");
    handler().replace_and_mark_text_in_range(std::nullopt, "xy", Utf16Range{2, 2}, t.window(), app);
    EXPECT_EQ(s().value(), "abxy");
    handler().replace_text_in_range(std::nullopt, "Z", t.window(), app);
    EXPECT_EQ(s().value(), "abZ");
    EXPECT_FALSE(s().marked());
}

// The handler speaks UTF-16 units and the state chars. "ab" and the emoji are three chars but four
// units, so a selection of units 2 to 4 is stored as chars 2 to 3 and reported back as 2 to 4.
TEST_F(Handler, AnAstralCompositionWithASelectionInsideIt) {
    handler().replace_and_mark_text_in_range(std::nullopt, "ab" + GRIN, Utf16Range{2, 4}, t.window(), app);
    EXPECT_EQ(s().anchor(), 2u);
    EXPECT_EQ(s().cursor(), 3u) << "after the astral char";
    EXPECT_EQ(handler().marked_text_range(t.window(), app), (Utf16Range{0, 4}));
    EXPECT_EQ(handler().text_length_utf16(t.window(), app), 4u);
    EXPECT_EQ(handler().selected_text_range(false, t.window(), app), (ui::Utf16Selection{{2, 4}, false}));
}

// For the first insertion the selected "12" counts as room: "1" replaces it, "a" is dropped, "2"
// and "3" fill the three places and "4" finds none. The whole insertion makes a single callback,
// carrying the final value.
TEST_F(Handler, FiltersApplyToCompositionsAsToTyping) {
    options.input_type = InputType::Number;
    options.max_length = 3;
    set("12", CharRange{0, 2});
    handler().replace_text_in_range(std::nullopt, "1a234", t.window(), app);
    EXPECT_EQ(s().value(), "123");
    EXPECT_EQ(edits, std::vector<std::string>{"123"});

    // A full field drops a composition whole: no text, no marked range, no callback.
    compose("9", 1);
    EXPECT_EQ(s().value(), "123");
    EXPECT_FALSE(s().marked());
    EXPECT_EQ(edits.size(), 1u);

    options.input_type = InputType::Text;
    options.max_length = 5;
    set("abcd");
    commit("xyz");
    EXPECT_EQ(s().value(), "abcdx") << "only the first char fits";
    // Tabs and carriage returns never arrive; a newline only in a multi-line field.
    options.max_length.reset();
    set("");
    commit("a\tb\r\nc");
    EXPECT_EQ(s().value(), "abc");
    options.multiline = true;
    // The handler made by the last paint still holds the single-line options; without this redraw
    // the newline below would be dropped as well.
    t.redraw();
    commit("\r\nd");
    EXPECT_EQ(s().value(), "abc\nd");
}

TEST_F(Handler, ReadOnlyAndDisabledFieldsTakeNothingButReportTheirSelection) {
    // One pass for each way of blocking input: the first sets read-only and leaves the field
    // successful, the second does the reverse. Each flag must therefore refuse text without help
    // from the other.
    for (const bool read_only : {true, false}) {
        set("hello", CharRange{1, 3});
        edits.clear();
        library([&](InputState& st, orvane::LibraryKey key) {
            st.set_read_only(read_only, key);
            st.set_successful(read_only, key);
        });
        commit("x");
        compose("y", 1);
        EXPECT_EQ(s().value(), "hello");
        EXPECT_FALSE(s().marked());
        EXPECT_TRUE(edits.empty());
        EXPECT_FALSE(handler().accepts_text_input(t.window(), app));
        EXPECT_EQ(handler().selected_text_range(false, t.window(), app), (ui::Utf16Selection{{1, 3}, false}));
        // Selecting still works there.
        handler().set_selected_text_range({4, 2}, t.window(), app);
        EXPECT_EQ(s().selection(), (CharRange{2, 4}));
        // Puts both flags back, so the next pass starts from an editable field.
        library([](InputState& st, orvane::LibraryKey key) {
            st.set_read_only(false, key);
            st.set_successful(true, key);
        });
    }
}

// A boundary inside a pair moves back to the pair's start, whichever end of the range it is. Units
// 0 to 2 thus become 0 to 1, and 2 to 9 become 1 to 4, the far end being clamped to the length. A
// reversed range reads as empty text, yet works for selecting and replacing.
TEST_F(Handler, RangesAreAdjustedOffSurrogatePairsAndMayBeReversed) {
    set("a" + GRIN + "b");  // UTF-16: a 0, 😀 1-2, b 3
    std::optional<Utf16Range> adjusted;
    EXPECT_EQ(handler().text_for_range({0, 2}, adjusted, t.window(), app), "a") << "the end is cut before the pair";
    EXPECT_EQ(adjusted, (Utf16Range{0, 1}));
    EXPECT_EQ(handler().text_for_range({2, 9}, adjusted, t.window(), app), GRIN + "b");
    EXPECT_EQ(adjusted, (Utf16Range{1, 4}));
    EXPECT_EQ(handler().text_for_range({3, 1}, adjusted, t.window(), app), "");

    // The first number is the anchor and the second the caret: units 4 and 1 become chars 3 and 1.
    // The query reports the range in rising order and keeps the direction in its flag.
    handler().set_selected_text_range({4, 1}, t.window(), app);
    EXPECT_EQ(s().anchor(), 3u);
    EXPECT_EQ(s().cursor(), 1u);
    EXPECT_EQ(handler().selected_text_range(false, t.window(), app), (ui::Utf16Selection{{1, 4}, true}));
    // A reversed replacement range replaces the same chars.
    handler().replace_text_in_range(Utf16Range{3, 1}, "-", t.window(), app);
    EXPECT_EQ(s().value(), "a-b");
}

TEST_F(Handler, BoundsOfARangeFollowTheDrawnGlyphsAtTheFieldsSize) {
    set("iii");
    const ui::Bounds frame = *handler().element_bounds(t.window(), app);
    ui::text::TextSystem& text = ui::text_system(app);
    for (const float size : {14.0f, 20.0f}) {
        options.text_size = size;
        for (const bool masked : {false, true}) {
            options.input_type = masked ? InputType::Password : InputType::Text;
            // The field hands over its row as drawn: all of this short value, unscrolled.
            const std::string shown = masked ? "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2" : "iii";
            options.row_text = shown;
            t.redraw();
            // The range covers the second and third chars, in UTF-16 units, for the plain and the
            // masked row alike.
            const auto bounds = handler().bounds_for_range({1, 3}, t.window(), app);
            ASSERT_TRUE(bounds);
            const auto line = text.shape_line(shown, options.font, size);
            // The shaped line is indexed by bytes of the text shown. The second char starts at
            // byte 1 of "iii" but at byte 3 of the bullets, since a bullet takes three bytes.
            EXPECT_NEAR(bounds->left(), frame.left() + line->x_for_index(masked ? 3 : 1), 0.01) << size;
            EXPECT_NEAR(bounds->size.width, line->x_for_index(shown.size()) - line->x_for_index(masked ? 3 : 1), 0.01);
            EXPECT_FLOAT_EQ(bounds->top(), frame.top() + 8) << "a 20 px line centred in the 36 px row";
            EXPECT_FLOAT_EQ(bounds->size.height, 20);
        }
    }
    // An empty range is a caret, 1 px wide.
    EXPECT_FLOAT_EQ(handler().bounds_for_range({3, 3}, t.window(), app)->size.width, 1);
    // Single-line: the char under a point.
    options.input_type = InputType::Text;
    options.text_size = 14;
    options.row_text = "iii";
    t.redraw();
    const auto line = text.shape_line("iii", options.font, 14);
    // Half a pixel right of where the third glyph begins gives index 2. The point lies 5 px down,
    // above the text line that starts at 8, so the row's height around the text still counts.
    EXPECT_EQ(handler().character_index_for_point({frame.left() + line->x_for_index(2) + 0.5f, frame.top() + 5},
                                                  t.window(), app),
              2u);
}

// set() changes the value behind the platform's back. The state drops its marked range, and after
// the draw inside set() the window has cancelled the platform's composition exactly once.
TEST_F(Handler, ACompositionTheFieldDropsIsDroppedByThePlatform) {
    compose("ka", 2);
    EXPECT_EQ(t.platform_window().compositions_cancelled(), 0);
    // The caller replaces the value mid-composition: its next commit must not land at the caret.
    set("fresh");
    EXPECT_FALSE(s().marked());
    EXPECT_EQ(t.platform_window().compositions_cancelled(), 1);
}

// Random edits, handler calls and bad input: the value stays valid UTF-8 and every position inside it.
TEST_F(Handler, RandomEditsKeepEveryInvariant) {
    // The fixed seed repeats the same sequence in each run of a build, so a step printed by a
    // failure can be reached again. Adding or removing a draw from rng shifts all the steps after
    // it.
    std::mt19937 rng(20240611);
    // Besides clusters of several chars, the list holds bytes that are no valid UTF-8: a lone 0xFF
    // and the first two bytes of a three-byte char.
    const std::vector<std::string> pieces = {"a",  "\xC3\xA9", GRIN, "e\xCC\x81", "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7",
                                             "\n", "\t",       "\xFF", "\xE2\x82", "\xD7\xA9\xD7\x9C", "12", "-", "."};
    auto piece = [&] {
        std::string out;
        for (int n = std::uniform_int_distribution<int>(0, 3)(rng); n > 0; --n) out += pieces[rng() % pieces.size()];
        return out;
    };
    // Up to 15, while the values are often shorter: many ranges reach past the end, run backwards
    // or cut a surrogate pair.
    auto offset = [&] { return static_cast<std::size_t>(rng() % 16); };
    for (int step = 0; step < 4000; ++step) {
        // Eight configurations in all, the first at step 0. The value is kept across the switch,
        // so it may be longer than the new limit or hold chars the new type refuses. A limit,
        // drawn one time in three, may be 0.
        if (step % 500 == 0) {
            options.input_type = InputType::ALL[rng() % InputType::COUNT];
            options.multiline = rng() % 2;
            options.max_length = rng() % 3 ? std::nullopt : std::optional<std::size_t>(rng() % 12);
            t.redraw();
        }
        ui::InputHandler& h = handler();
        Window& w = t.window();
        // Cases 0 to 7 use the handler, the event path or set(); the remaining four numbers fall
        // to the default, so about a third of the steps edit the state directly.
        switch (rng() % 12) {
            case 0: compose(piece(), static_cast<int>(rng() % 12)); break;
            case 1: commit(piece()); break;
            case 2: h.replace_text_in_range(Utf16Range{offset(), offset()}, piece(), w, app); break;
            case 3:
                h.replace_and_mark_text_in_range(rng() % 2 ? std::optional(Utf16Range{offset(), offset()}) : std::nullopt,
                                                 piece(), Utf16Range{offset(), offset()}, w, app);
                break;
            case 4: h.set_selected_text_range({offset(), offset()}, w, app); break;
            case 5: h.unmark_text(w, app); break;
            // The results don't matter here: the queries only have to cope with any range or
            // point.
            case 6: {
                std::optional<Utf16Range> adjusted;
                (void)h.text_for_range({offset(), offset()}, adjusted, w, app);
                (void)h.bounds_for_range({offset(), offset()}, w, app);
                (void)h.character_index_for_point({static_cast<float>(rng() % 400), static_cast<float>(rng() % 200)},
                                                  w, app);
                break;
            }
            case 7: set(piece()); break;
            default:
                state.update(app, [&](InputState& st, ui::Context<InputState>& cx) {
                    switch (rng() % 7) {
                        case 0: st.backspace(); break;
                        case 1: st.delete_(); break;
                        case 2: st.move_left(rng() % 2); break;
                        case 3: st.move_word(rng() % 2, rng() % 2); break;
                        case 4: st.move_vertical(rng() % 2, rng() % 2); break;
                        case 5: st.insert_text(piece()); break;
                        default: st.select(offset(), offset()); break;
                    }
                    cx.notify();
                });
                t.draw();
        }
        // These hold after each step whatever it did. A position may equal the count, which is the
        // place after the last char, and the state's own char count must agree with a fresh count
        // of its text.
        const InputState& st = s();
        ASSERT_TRUE(ui::text::is_valid_utf8(st.value())) << "step " << step;
        const std::size_t count = ui::text::char_count(st.value());
        ASSERT_EQ(st.char_count(), count) << "step " << step;
        ASSERT_LE(st.cursor(), count) << "step " << step;
        ASSERT_LE(st.anchor().value_or(0), count) << "step " << step;
        if (st.marked()) {
            ASSERT_LE(st.marked()->start, st.marked()->end) << "step " << step;
            ASSERT_LE(st.marked()->end, count) << "step " << step;
        }
        edits.clear();
    }
}

}  // namespace
