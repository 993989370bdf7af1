// The one-time-password state and input driven like a user: typing, pasting, deleting, clicking slots,
// the value fade, and what a form makes of it.
#include <string>
#include <vector>

#include "foundation/library_key.hpp"
#include "harness.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input_otp.hpp"

namespace {

using orvane::InputOTP;
using orvane::OtpPattern;
using orvane::OtpState;
using ui::App;
using ui::Window;

// Each row gives a character and the verdict expected from the three patterns. Any still refuses
// control characters, U+0085 as well as newline and tab, and Alphanumeric refuses the accented
// letter. The casts print a failing character as its code point, which stays readable for the
// control characters.
TEST(OtpPatterns, WhatEachPatternAccepts) {
    struct Row {
        char32_t ch;
        bool digits, alphanumeric, any;
    } rows[] = {
        {U'7', true, true, true},     {U'a', false, true, true},   {U'Z', false, true, true},
        {U'-', false, false, true},   {U' ', false, false, true},  {U'\n', false, false, false},
        {U'\t', false, false, false}, {U'\u0085', false, false, false}, {U'é', false, false, true},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(OtpPattern(OtpPattern::Digits).accepts(r.ch), r.digits) << static_cast<unsigned>(r.ch);
        EXPECT_EQ(OtpPattern(OtpPattern::Alphanumeric).accepts(r.ch), r.alphanumeric) << static_cast<unsigned>(r.ch);
        EXPECT_EQ(OtpPattern(OtpPattern::Any).accepts(r.ch), r.any) << static_cast<unsigned>(r.ch);
    }
}

struct OtpStates : ::testing::Test {
    ui::TestWindow t{{400, 300}};
};

TEST_F(OtpStates, SetCodeFillsCellsAndPlacesTheCaret) {
    OtpState s = OtpState::with_length(t.app(), 4);
    s.set_code("12");
    EXPECT_EQ(s.code(), "12");
    // The caret goes to the slot after the last character set, but no further than the last slot:
    // "12" in four cells gives 2, while "123456" is cut to four characters and gives 3 rather than
    // 4.
    EXPECT_EQ(s.cursor(), 2u);
    s.set_code("123456");
    EXPECT_EQ(s.code(), "1234");
    EXPECT_EQ(s.cursor(), 3u);
    s.set_code("1 3");  // a space leaves its cell empty; code skips empty cells
    EXPECT_EQ(s.code(), "13");
    EXPECT_FALSE(s.is_complete());
    s.set_code("");
    EXPECT_EQ(s.cursor(), 0u);
    // A length of zero is raised to one, so the state still has a cell for the caret to stand on.
    EXPECT_EQ(OtpState::with_length(t.app(), 0).cells().size(), 1u);
}

// The fixture shares one four-slot state between the input and the checks. The two callbacks
// append every code they are given, so a test can check how often a report came as well as what it
// said. The ids are built from the state's entity id down through row and slot, and must match
// those the input gives its own elements.
struct Otps : orvane_test::ComponentTest {
    ui::Handle<OtpState> state = app.make<OtpState>(OtpState::with_length(app, 4));
    std::vector<std::string> changes, completes;
    orvane::CodeCallback on_change = [this](const ui::SharedString& c, Window&, App&) { changes.emplace_back(c.view()); };
    orvane::CodeCallback on_complete = [this](const ui::SharedString& c, Window&, App&) {
        completes.emplace_back(c.view());
    };

    [[nodiscard]] ui::ElementId row() const { return ui::ElementId("otp", state.entity_id()); }
    [[nodiscard]] ui::ElementId slot(std::size_t i) const { return orvane::element_id::indexed(row(), "slot", i); }
    [[nodiscard]] std::string code() { return state.read(app).code(); }
    [[nodiscard]] std::size_t cursor() { return state.read(app).cursor(); }
    void focus() {
        t.window().focus(state.read(app).focus_handle());
        t.draw();
    }
    // The key and the text it types are passed separately, because they can differ: shift with "1"
    // types "!", and backspace is sent with no text at all. A key up follows the key down, and a
    // frame is drawn so that the next check sees the result.
    void type_key(std::string_view key, std::optional<std::string> typed, bool shift = false) {
        ui::Keystroke k;
        k.key = ui::SharedString(key);
        k.modifiers.shift = shift;
        k.key_char = std::move(typed);
        t.send(ui::KeyDownInput{k, false});
        t.send(ui::KeyUpInput{k});
        t.draw();
    }
    // Reads the motion state kept for the slot's value, so the nested id here has to change
    // together with the one the input uses. Under another id this would read a state that the
    // input does not drive.
    [[nodiscard]] float opacity_of(std::size_t i) {
        const auto id = orvane::element_id::scoped(orvane::element_id::indexed(row(), "slot-value", i), "value-motion");
        return *t.window().keyed_state<orvane::SlotValueMotion>(id, [] { return orvane::SlotValueMotion{}; }).read(app).opacity;
    }
};

TEST_F(Otps, PastingSkipsRefusedCharsAndReportsOnceEach) {
    show([this] { return InputOTP(state).on_change(on_change).on_complete(on_complete); });
    focus();
    app.write_to_clipboard("12-34");
    t.press("ctrl-v");
    // The dash is dropped without using up a slot, so the four digits fill the four slots, and the
    // whole paste counts as one change and one completion.
    EXPECT_EQ(code(), "1234");
    EXPECT_EQ(cursor(), 3u);
    EXPECT_EQ(changes, std::vector<std::string>{"1234"});
    EXPECT_EQ(completes, std::vector<std::string>{"1234"});
    t.press("ctrl-v");  // already complete: no second completion
    EXPECT_EQ(completes.size(), 1u);
    app.write_to_clipboard("--");
    t.press("ctrl-v");  // nothing accepted: no callback
    // The second paste, made on a full code, still reported a change though no completion. That
    // makes two, and the refused "--" added none.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Otps, PastedLettersAreUpperCasedTypedOnesAreNot) {
    show([this] { return InputOTP(state).pattern(OtpPattern::Alphanumeric); });
    focus();
    type_key("a", "a");
    // The paste starts at the caret, which typing "a" moved to slot 1, so the letters go in after
    // it and slot 3 stays empty.
    app.write_to_clipboard("bc");
    t.press("ctrl-v");
    EXPECT_EQ(code(), "aBC");
}

TEST_F(Otps, TheTypedCharacterOfAShiftedKeyIsWhatAPatternJudges) {
    for (const OtpPattern pattern : {OtpPattern::Any, OtpPattern::Digits}) {
        // Both passes use the same state, so what the first one typed has to be cleared before the
        // second.
        state.update(app, [](OtpState& s) { s.clear(); });
        show([&] { return InputOTP(state).pattern(pattern); });
        focus();
        type_key("1", "!", true);
        EXPECT_EQ(code(), pattern == OtpPattern::Any ? "!" : "") << pattern.name();
        type_key("space", " ");  // the space bar types nothing
        // The Any pattern itself accepts a space, so the caret staying at 1 shows that the input's
        // key handling turns the space bar away before the pattern matters. With Digits the "!"
        // was refused too, and the caret never left 0.
        EXPECT_EQ(cursor(), pattern == OtpPattern::Any ? 1u : 0u);
    }
}

TEST_F(Otps, TypingOnTheLastSlotOverwritesAndCompletesAgain) {
    state.update(app, [](OtpState& s) { s.set_code("123"); });
    show([this] { return InputOTP(state).on_complete(on_complete); });
    focus();
    type_key("4", "4");
    // The "4" filled slot 3 and the caret had nowhere further to go, so "5" replaces it. Unlike a
    // paste on a full code, this reports a completion again.
    type_key("5", "5");
    EXPECT_EQ(code(), "1235");
    EXPECT_EQ(completes, (std::vector<std::string>{"1234", "1235"}));
}

TEST_F(Otps, BackspaceEmptiesTheCaretSlotOrTheOneBefore) {
    show([this] { return InputOTP(state).on_change(on_change); });
    focus();
    t.press("backspace");  // empty slot 0: nothing
    EXPECT_TRUE(changes.empty());
    type_key("1", "1");
    type_key("2", "2");
    t.press("backspace");  // caret on empty slot 2: slot 1 empties, the caret goes there
    EXPECT_EQ(code(), "1");
    EXPECT_EQ(cursor(), 1u);
    EXPECT_EQ(changes.back(), "1");
}

TEST_F(Otps, TheFocusingClickKeepsTheCaretTheNextPicksTheSlotPastASeparator) {
    auto six = app.make<OtpState>(OtpState::with_length(app, 6));
    show([&] { return InputOTP(six).separator(); });
    const ui::ElementId row6("otp", six.entity_id());
    six.update(app, [](OtpState& s) { s.set_code("12"); });
    t.draw();
    // The caret stands at 2 after "12", so a click on slot 4 can tell the two behaviours apart.
    // The slot indexes count cells only: the separator takes no index, and an empty slot beyond
    // the typed ones can be picked.
    t.click(orvane::element_id::indexed(row6, "slot", 4));
    EXPECT_EQ(six.read(app).cursor(), 2u);  // the focusing click
    t.click(orvane::element_id::indexed(row6, "slot", 4));
    EXPECT_EQ(six.read(app).cursor(), 4u);
    t.click(orvane::element_id::indexed(row6, "slot", 3));
    EXPECT_EQ(six.read(app).cursor(), 3u);
}

TEST_F(Otps, ACharEnteringAnEmptySlotFadesInUnlessSeededOrReduced) {
    show([this] { return InputOTP(state).value("1"); });
    EXPECT_FLOAT_EQ(opacity_of(0), 1);  // the seed shows at once
    focus();
    // Puts the caret on slot 1 explicitly, so that the "2" enters an empty slot instead of
    // depending on where the seed left the caret.
    state.update(app, [](OtpState& s) { s.set_cursor(1, orvane::library_key()); });
    type_key("2", "2");
    t.advance(125);
    // The bounds are wide because the check is that the fade is under way, not which curve it
    // follows. A further 200, 325 in all, must have finished it.
    EXPECT_GT(opacity_of(1), 0.05f);
    EXPECT_LT(opacity_of(1), 0.95f);
    t.advance(200);
    EXPECT_FLOAT_EQ(opacity_of(1), 1);

    orvane::set_reduce_motion(true, app);
    type_key("3", "3");
    // No time is advanced here: with reduced motion the value has to be fully opaque in the first
    // frame after the key.
    EXPECT_FLOAT_EQ(opacity_of(2), 1);
}

// Auto focus takes the focus once for the state: built again after a frame without it (a list row
// scrolled back into view), the input leaves the focus where it is.
TEST_F(Otps, AutoFocusTakesTheFocusOnceNotOnEveryBuild) {
    bool shown = true;
    show([&]() -> ui::AnyElement {
        if (!shown) return ui::div();
        return InputOTP(state).auto_focus(true);
    });
    EXPECT_TRUE(state.read(app).focus_handle().is_focused(t.window()));
    // The focus has to be given up first, or the last check could not tell focus that was kept
    // from focus taken again. The state outlives the input that goes away, so it is the same state
    // that meets auto focus a second time.
    t.window().blur();
    shown = false;
    t.redraw();
    shown = true;
    t.redraw();
    EXPECT_FALSE(state.read(app).focus_handle().is_focused(t.window()));
}

TEST_F(Otps, ADisabledInputIsNoTabStopIgnoresKeysAndIsNotSubmitted) {
    const orvane::FormField field = orvane::FormField::code("pin", state);
    state.update(app, [](OtpState& s) { s.set_code("12"); });
    show([this] { return InputOTP(state).name("pin").is_disabled(true).auto_focus(true); });
    EXPECT_FALSE(state.read(app).focus_handle().is_focused(t.window()));
    t.press("tab");
    EXPECT_FALSE(state.read(app).focus_handle().is_focused(t.window()));
    EXPECT_EQ(orvane::form::collect_data({field}, app).get("pin"), nullptr);
    show([this] { return InputOTP(state).name("pin"); });
    // The field passed in is the same as before, so it is the input shown last that decides
    // whether the code is submitted. Two of four cells are enough here because the code is not
    // required.
    EXPECT_EQ(orvane::form::collect_data({field}, app).text("pin"), "12");
}

TEST_F(Otps, AnEmptyRequiredCodeRefusesTheFormsEnter) {
    int submitted = 0, refused = 0;
    show([&]() -> ui::AnyElement {
        InputOTP otp = InputOTP(state).name("pin");
        // The field is taken from the input before the input is moved into the form as its child.
        return orvane::Form()
            .field(otp.form_field()->is_required(true))
            .on_submit([&](const orvane::FormData&, Window&, App&) { ++submitted; })
            .on_invalid([&](const orvane::FormData&, Window&, App&) { ++refused; })
            .child(std::move(otp));
    });
    focus();
    t.press("enter");
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(submitted, 0);
    // The digits are sent without focusing again, so the refused Enter must have left the focus in
    // the input.
    for (const char* d : {"1", "2", "3", "4"}) type_key(d, d);
    t.press("enter");
    EXPECT_EQ(submitted, 1);
}

// A submission the empty required code blocks says why, in the slots' danger border and the message
// line; a code with an empty cell is still missing, so only a complete code settles it, and only the
// next submission shows it again; a reset hides it.
TEST_F(Otps, ASubmissionBlockedByAMissingRequiredCodeSaysWhy) {
    std::optional<orvane::FormHandler> submit, reset;
    int submitted = 0;
    show([&]() -> ui::AnyElement {
        InputOTP otp = InputOTP(state).name("pin");
        orvane::Form form = orvane::Form().field(otp.form_field()->is_required(true)).on_submit(
            [&](const orvane::FormData&, Window&, App&) { ++submitted; });
        // The handlers are stored again on every build, and taken before the form is moved out, so
        // the calls below use those of the form built last.
        submit = form.submit_handler();
        reset = form.reset_handler();
        return std::move(form).child(std::move(otp));
    });
    // Checks that the three signs agree: the accessible description, the visible message and the
    // danger border of the first slot. A mismatch fails inside the helper, so a caller only has to
    // state whether the message is expected.
    const auto says_why = [&] {
        t.advance(500);  // the message line has opened or closed
        const ui::AccessNode* n = t.access_node(row());
        const bool described = n && n->props.description == std::optional<ui::SharedString>("Fill in this field.");
        const auto quads = quads_over(slot(0));
        const bool danger = !quads.empty() && quads.front().border_color == colors().danger.color;
        EXPECT_EQ(described, t.shows_text("Fill in this field."));
        EXPECT_EQ(danger, described);
        return described;
    };
    EXPECT_FALSE(says_why());
    (*submit)(t.window(), app);
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(says_why());

    type_key("1", "1");  // the focus came with the refusal
    EXPECT_TRUE(says_why());
    for (const char* d : {"2", "3", "4"}) type_key(d, d);
    EXPECT_FALSE(says_why());
    // The caret rests on the filled last slot, so backspace empties that slot and leaves "123".
    type_key("backspace", std::nullopt);
    EXPECT_FALSE(says_why());  // a cell emptied again: nothing until a submission
    (*submit)(t.window(), app);
    EXPECT_EQ(submitted, 0);
    EXPECT_TRUE(says_why());
    (*reset)(t.window(), app);
    EXPECT_FALSE(says_why());

    // One digit is enough for the submission to pass, so the reset hid the message but kept the
    // three digits already in their cells.
    type_key("4", "4");
    (*submit)(t.window(), app);
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(says_why());
}

// A required code with an empty cell anywhere is refused as an empty one is; a code that is not
// required submits what its cells hold.
TEST_F(Otps, ARequiredCodeWithAnEmptyCellIsMissing) {
    for (const char* cells : {"123", "1 34", " 234", "1234"}) {
        for (const bool required : {false, true}) {
            state.update(app, [&](OtpState& s) { s.set_code(cells); });
            std::vector<std::string> submitted;
            orvane::Form form = orvane::Form()
                                    .field(orvane::FormField::code("pin", state).is_required(required))
                                    .on_submit([&](const orvane::FormData& d, Window&, App&) { submitted.push_back(*d.text("pin")); });
            // No input is shown, so the outcome depends on the field and the state alone. Of the
            // eight combinations, the three incomplete codes are refused when required and the
            // other five submit. What is submitted skips empty cells: "1 34" goes out as "134".
            form.submit_handler()(t.window(), app);
            const bool whole = std::string_view(cells) == "1234";
            EXPECT_EQ(submitted.size(), whole || !required ? 1u : 0u) << cells << required;
            if (!submitted.empty()) {
                EXPECT_EQ(submitted.front(), code()) << cells;
            }
        }
    }
}

TEST_F(Otps, ARoutedMessageGoesWithTheFirstAcceptedEdit) {
    const orvane::ValidationErrors record = orvane::ValidationErrors().set("pin", "Expired");
    show([&]() -> ui::AnyElement {
        InputOTP otp = InputOTP(state).name("pin");
        return orvane::Form().validation_errors(record).field(*otp.form_field()).child(std::move(otp));
    });
    t.draw();
    EXPECT_EQ(state.read(app).routed_errors(), orvane::Messages{"Expired"});
    focus();
    type_key("a", "a");  // refused
    EXPECT_FALSE(state.read(app).routed_errors().empty());
    type_key("1", "1");
    // The record passed to the form still holds the message, so the empty list means that the
    // state dropped its own copy when the "1" was accepted.
    EXPECT_TRUE(state.read(app).routed_errors().empty());
}

}  // namespace
