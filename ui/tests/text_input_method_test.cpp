/*
 * Checks that text sent to a test window ends up, correctly converted and placed, in the model
 * behind the input handler installed during paint. A canvas paint callback hands the window a
 * fresh handler tied to one focus handle, and that handler edits a model the fixture owns, so the
 * text outlives each handler. The model counts in bytes while the handler interface counts in
 * UTF-16 units, so each range is converted on the way through. A change to whether a handler is
 * installed takes effect only at the next redraw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/testing.hpp"
#include "ui/text/input_handler.hpp"
#include "ui/text/unicode.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::Utf16Range;
using ui::Utf16Selection;
using ui::Window;
using namespace ui::text;

// A plain string edited the way a text field would: byte offsets inside, UTF-16 at the boundary.
struct Model {
    std::string value;
    // The selection runs between these two byte offsets in either order; equal offsets mean a bare
    // caret.
    std::size_t anchor = 0, caret = 0;
    std::optional<std::pair<std::size_t, std::size_t>> marked;  // bytes
    bool accepts = true;
    // Counts calls to replace, even those that leave the value unchanged, so a test can tell "not
    // called" from "called without effect".
    int edits = 0;
};

class ModelHandler final : public ui::InputHandler {
public:
    explicit ModelHandler(Model& m) : m_(m) {}

    std::optional<Utf16Selection> selected_text_range(bool, Window&, App&) override {
        const std::size_t a = utf16_offset_of_byte(m_.value, m_.anchor), c = utf16_offset_of_byte(m_.value, m_.caret);
        // The range is ordered and the flag keeps the direction: in ASCII text, anchor 5 and caret
        // 2 give {2, 5} and true.
        return Utf16Selection{{std::min(a, c), std::max(a, c)}, a > c};
    }
    std::optional<Utf16Range> marked_text_range(Window&, App&) override {
        if (!m_.marked) return std::nullopt;
        return Utf16Range{utf16_offset_of_byte(m_.value, m_.marked->first),
                          utf16_offset_of_byte(m_.value, m_.marked->second)};
    }
    std::optional<std::string> text_for_range(Utf16Range r, std::optional<Utf16Range>& adjusted, Window&,
                                              App&) override {
        const std::size_t a = byte_of_utf16_offset(m_.value, r.start), b = byte_of_utf16_offset(m_.value, r.end);
        // Converted back from the bytes actually read, so the caller sees the range the returned
        // text covers even if it differs from the one asked for.
        adjusted = Utf16Range{utf16_offset_of_byte(m_.value, a), utf16_offset_of_byte(m_.value, b)};
        // The offsets are unsigned: without the test, a reversed range would wrap b - a to a huge
        // count and return everything from a on.
        return b > a ? m_.value.substr(a, b - a) : std::string();
    }
    void replace_text_in_range(std::optional<Utf16Range> r, std::string_view text, Window& w, App& app) override {
        replace(r, text, false, std::nullopt, w, app);
    }
    void replace_and_mark_text_in_range(std::optional<Utf16Range> r, std::string_view text,
                                        std::optional<Utf16Range> sel, Window& w, App& app) override {
        replace(r, text, true, sel, w, app);
    }
    // Only the mark goes; the composed text and the caret stay as they are.
    void unmark_text(Window&, App&) override { m_.marked.reset(); }
    std::optional<ui::Bounds> bounds_for_range(Utf16Range, Window&, App&) override { return std::nullopt; }
    bool accepts_text_input(Window&, App&) override { return m_.accepts; }

private:
    void replace(std::optional<Utf16Range> r, std::string_view text, bool mark, std::optional<Utf16Range> sel,
                 Window& w, App& app) {
        // Without an explicit range the marked text is the target, ahead of the selection. This is
        // how each composition update, and the final commit, replaces the previous composition
        // instead of adding to it.
        if (!r) r = marked_text_range(w, app);
        std::size_t a, b;
        if (r) {
            a = byte_of_utf16_offset(m_.value, r->start);
            b = byte_of_utf16_offset(m_.value, r->end);
        } else {
            a = std::min(m_.anchor, m_.caret);
            b = std::max(m_.anchor, m_.caret);
        }
        m_.value.replace(a, b - a, text);
        m_.anchor = m_.caret = a + text.size();
        m_.marked.reset();
        // An empty composition leaves no mark, so marked is never an empty range.
        if (mark && !text.empty()) {
            m_.marked = {a, a + text.size()};
            if (sel) {
                // The selection is relative to the new text, so it is converted against that text
                // and then shifted by a. With a = 2 and "にほ", UTF-16 offset 1 is byte 3, giving
                // caret 5.
                m_.anchor = a + byte_of_utf16_offset(text, sel->start);
                m_.caret = a + byte_of_utf16_offset(text, sel->end);
            }
        }
        ++m_.edits;
    }
    Model& m_;
};

class InputMethodTest : public ::testing::Test {
protected:
    InputMethodTest() {
        focus = window.window().focus_handle();
        other = window.window().focus_handle();
        window.render([this](Window&, App&) -> AnyElement {
            return ui::canvas([](ui::Bounds, Window&, App&) {},
                              [this](ui::Bounds, Window& w, App&) {
                                  // Runs at paint, so a changed flag needs a redraw to show.
                                  if (installed) w.handle_input(focus, std::make_shared<ModelHandler>(model));
                              })
                .size_full();
        });
        window.window().focus(focus);
        window.draw();
    }
    void type(std::string text) { window.send(ui::TextInput{std::move(text)}); }
    // The cursor is a byte offset within the composed text, not within the whole value.
    void compose(std::string text, int cursor) { window.send(ui::TextEditingInput{std::move(text), cursor}); }

    // Declared before the window, so destroyed after it: the render closure and the handlers refer
    // to the model.
    Model model;
    bool installed = true;
    ui::TestWindow window{{200, 100}};
    ui::FocusHandle focus, other;
};

TEST_F(InputMethodTest, TypedTextReachesTheHandlerInstalledAtPaint) {
    type("h\xC3\xA9llo");
    EXPECT_EQ(model.value, "h\xC3\xA9llo");
    EXPECT_EQ(model.caret, 6u);
    // Invalid bytes from the platform arrive as U+FFFD.
    type("\xFF!");
    EXPECT_EQ(model.value, "h\xC3\xA9llo\xEF\xBF\xBD!");
}

TEST_F(InputMethodTest, CompositionIsMarkedThenCommitted) {
    type("ab");
    compose("\xE3\x81\xAB", 3);  // に, caret after it
    EXPECT_EQ(model.value, "ab\xE3\x81\xAB");
    EXPECT_EQ(model.marked, (std::pair<std::size_t, std::size_t>{2, 5}));
    EXPECT_EQ(model.caret, 5u);
    // The marked bytes 2 to 5 are replaced, not appended to, and the mark grows to 2 to 8.
    compose("\xE3\x81\xAB\xE3\x81\xBB", 3);  // にほ, caret between the two
    EXPECT_EQ(model.value, "ab\xE3\x81\xAB\xE3\x81\xBB");
    EXPECT_EQ(model.caret, 5u);
    type("\xE6\x97\xA5\xE6\x9C\xAC");  // 日本 replaces the composition and ends it
    EXPECT_EQ(model.value, "ab\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_FALSE(model.marked);
    EXPECT_EQ(model.caret, model.value.size());
}

TEST_F(InputMethodTest, CancelledCompositionRemovesItsText) {
    type("x");
    compose("ka", 2);
    EXPECT_EQ(model.value, "xka");
    compose("", 0);
    EXPECT_EQ(model.value, "x");
    EXPECT_FALSE(model.marked);
    // An empty composition with nothing marked does nothing.
    const int edits = model.edits;
    // The edit count shows that the handler was not even asked to replace anything; the value
    // alone could not.
    compose("", 0);
    EXPECT_EQ(model.edits, edits);
}

TEST_F(InputMethodTest, CaretInsideCompositionCountsUtf16UnitsOfAstralChars) {
    compose("a\xF0\x9F\x98\x80" "b", 5);  // caret after the emoji: byte 5 is UTF-16 offset 3
    EXPECT_EQ(model.caret, 5u);
    compose("a\xF0\x9F\x98\x80" "b", 3);  // a byte inside the emoji rounds down to its start
    EXPECT_EQ(model.caret, 1u);
    compose("ab", 99);  // past the end: the end
    EXPECT_EQ(model.caret, 2u);
}

TEST_F(InputMethodTest, NothingArrivesWhenInputIsRefusedOrNoHandlerIsInstalled) {
    // Takes effect without a redraw, because the handler reads the flag from the shared model when
    // asked.
    model.accepts = false;
    type("a");
    compose("b", 1);
    EXPECT_EQ(model.value, "");
    EXPECT_EQ(model.edits, 0);
    model.accepts = true;
    // The handler lives until the next frame; a frame that installs none leaves text unrouted.
    installed = false;
    window.redraw();
    EXPECT_EQ(window.window().input_handler(), nullptr);
    type("c");
    EXPECT_EQ(model.value, "");
    installed = true;
    window.redraw();
    type("d");
    EXPECT_EQ(model.value, "d");
}

TEST_F(InputMethodTest, OnlyTheFocusedElementsHandlerIsConsulted) {
    // The canvas installs its handler for the first handle only, so nothing takes text for this
    // one.
    window.window().focus(other);
    type("x");
    EXPECT_EQ(model.value, "");
    window.window().blur();
    type("y");
    EXPECT_EQ(model.value, "");
    // Focus coming back routes text to its handler again.
    window.window().focus(focus);
    type("z");
    EXPECT_EQ(model.value, "z");
}

TEST_F(InputMethodTest, TypingThroughTheTestWindowCommitsTheText) {
    window.type_text("Hi \xC3\xA9");
    EXPECT_EQ(model.value, "Hi \xC3\xA9");
}

TEST(InputHandlerDefaults, ClipboardTextReplacesTheSelection) {
    Model model;
    model.value = "hello world";
    model.anchor = 6;
    model.caret = 11;
    ui::TestWindow t({10, 10});
    ModelHandler handler(model);
    // Called directly on the handler, with no paint or focus involved; ModelHandler does not
    // override this method, so the inherited one is tested. Bytes 6 to 11, "world", are replaced.
    handler.insert_clipboard_text("there", t.window(), t.app());
    EXPECT_EQ(model.value, "hello there");
    EXPECT_FALSE(handler.prefers_ime_for_printable_keys(t.window(), t.app()));
    EXPECT_EQ(handler.character_index_for_point({1, 1}, t.window(), t.app()), std::nullopt);
}

TEST_F(InputMethodTest, ACompositionTheElementDropsIsDroppedByThePlatformToo) {
    // Reads a running total, so the expected values below accumulate over the whole test.
    const auto cancelled = [&] { return window.platform_window().compositions_cancelled(); };
    compose("ka", 2);
    window.redraw();
    EXPECT_EQ(cancelled(), 0) << "the element still holds the composition";
    // The element ends the composition itself (a new value, a key it takes over): the platform must
    // not commit it later.
    model.marked.reset();
    window.redraw();
    EXPECT_EQ(cancelled(), 1);
    window.redraw();
    EXPECT_EQ(cancelled(), 1) << "once";
    // A committed composition needs no drop; focus moving away mid-composition does.
    compose("ka", 2);
    // Committing clears the mark through replace, yet the total must stay at 1, unlike when the
    // model dropped the mark itself.
    type("KA");
    window.redraw();
    EXPECT_EQ(cancelled(), 1);
    compose("ki", 2);
    // The model still holds its mark here, so only the focus change can account for the second
    // cancellation.
    window.window().focus(other);
    window.redraw();
    EXPECT_EQ(cancelled(), 2);
}

}  // namespace
