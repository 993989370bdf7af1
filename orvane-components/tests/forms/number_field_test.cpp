// Number text and stepping as tables, then the number field driven like a user: stepper presses held
// on the manual clock, keys, the wheel, validation timing, routed messages and its form registration.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/library_key.hpp"
#include "harness.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/number_field.hpp"

namespace {

using orvane::NumberField;
using orvane::NumberState;
using orvane::format_number;
using orvane::parse_number;
using ui::App;
using ui::Window;

constexpr double BIGGEST = std::numeric_limits<double>::max();

TEST(NumberText, FormatNumber) {
    const std::string biggest = "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
    struct Row {
        double value;
        std::string text;
    } rows[] = {
        {1024, "1024"},
        {2.5, "2.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},             // no sign for zero
        {-1e-10, "0"},           // within 1e-9 of a whole number
        {12.0000000001, "12"},
        {1e-7, "0.0000001"},     // never scientific
        {1e15, "1000000000000000"},  // at the limit: the shortest decimal, written out
        {BIGGEST, biggest},      // all 309 digits
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Row& r : rows) EXPECT_EQ(format_number(r.value), r.text) << r.text;
    EXPECT_EQ(biggest.size(), 309u);
}

TEST(NumberText, ParseNumber) {
    const std::string big = "1" + std::string(400, '0');
    const std::string tiny = "0." + std::string(400, '0') + "1";
    struct Row {
        std::string text;
        std::optional<double> value;
    } rows[] = {
        {"$1,200.00", 1200},
        {"(€12.00)", -12},  // accounting form
        {"(-12)", 12},      // its kept minus and the parentheses cancel out
        {"42%", 42},
        {"1,5", 15},  // separators are dropped
        {"1e3", std::nullopt},  // a letter, or a minus after a digit, is no part of a number
        {"5-", std::nullopt},
        {"12abc-3.5e9", std::nullopt},
        {"$-5", -5},
        {"+5", 5},
        {"  5.  ", 5},
        {"(12)\u00A0", -12},  // any white space is trimmed: still accounting form
        {"\u2003(12)\u3000", -12},
        {"\u00A0\u202F", std::nullopt},
        {".5", 0.5},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1.2.3", std::nullopt},
        {big, std::numeric_limits<double>::infinity()},  // past the range: an infinity
        {"-" + big, -std::numeric_limits<double>::infinity()},
        {tiny, 0.0},
    };
    for (const Row& r : rows) EXPECT_EQ(parse_number(r.text), r.value) << r.text;
    EXPECT_TRUE(std::signbit(*parse_number("-" + tiny)));  // underflow keeps its sign
}

TEST(NumberText, SnapToStep) {
    struct Row {
        double value;
        std::optional<double> min, max;
        double step, snapped;
    } rows[] = {
        {4, 1, std::nullopt, 2, 5},  // grid 1, 3, 5: half rounds away from zero
        {10, 0, 10, 3, 9},           // the highest grid point not above the maximum
        {0, 0, 10, 3, 0},
        {0, 5, std::nullopt, 1, 5},  // the minimum wins
        {0.30000000000000004, std::nullopt, std::nullopt, 0.1, 0.3},
    };
    for (const Row& r : rows) EXPECT_EQ(orvane::snap_to_step(r.value, r.min, r.max, r.step), r.snapped) << r.value;
}

// ---- the state

struct NumberStates : ::testing::Test {
    ui::TestWindow t{{400, 300}};
    App& app = t.app();
    orvane::LibraryKey key = orvane::library_key();

    NumberState make(double value) { return NumberState(app, value); }
    [[nodiscard]] std::string text(const NumberState& s) { return std::string(s.input.read(app).value()); }
};

TEST_F(NumberStates, BumpMovesOffGridValuesToTheGridFirst) {
    struct Row {
        double from;
        std::optional<double> min, max;
        double step;
        int direction;
        std::optional<double> result;
    } rows[] = {
        {2.3, std::nullopt, std::nullopt, 1, 1, 3},
        {2.3, std::nullopt, std::nullopt, 1, -1, 2},
        {2.7, std::nullopt, std::nullopt, 1, 1, 3},
        {2.7, std::nullopt, std::nullopt, 1, -1, 2},
        {0.3, std::nullopt, std::nullopt, 0.1, 1, 0.4},  // exactly 0.4
        {4, 1, std::nullopt, 2, 1, 5},
        {4, 1, std::nullopt, 2, -1, 3},
        {9, 0, 10, 3, 1, std::nullopt},  // 9 is the highest reachable value
        {0, 5, std::nullopt, 1, -1, 5},  // the bound wins over the direction
        {20, std::nullopt, 10, 1, 1, 10},
    };
    for (const Row& r : rows) {
        NumberState s = make(r.from);
        s.set_component_range(r.min, r.max, key);
        s.set_step(r.step);
        EXPECT_EQ(s.bump(r.direction, app, key), r.result) << r.from << " by " << r.direction;
        if (r.result) {
            EXPECT_EQ(s.value(), *r.result);
        }
    }
    NumberState s = make(0.3);
    s.set_step(0.1);
    (void)s.bump(1, app, key);
    EXPECT_EQ(text(s), "0.4");
}

TEST_F(NumberStates, SnapUsesTheGridAndTheBounds) {
    NumberState s = make(0);
    s.set_range(0, 10);
    s.set_step(3);
    EXPECT_EQ(s.snap(10, key), 9);
    EXPECT_EQ(s.snap(0, key), 0);
}

TEST_F(NumberStates, RangesNeverClampUntilAValueIsSet) {
    NumberState s = make(150);
    s.set_range(0, 100);
    EXPECT_EQ(s.value(), 150);
    EXPECT_EQ(text(s), "150");
    s.set_value(150, app);
    EXPECT_EQ(s.value(), 100);
    EXPECT_EQ(text(s), "100");
}

TEST_F(NumberStates, StepsThatAreNotFiniteAndPositiveBecomeOne) {
    NumberState s = make(0);
    for (const double bad : {0.0, -2.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        s.set_step(0.5);
        s.set_step(bad);
        EXPECT_EQ(s.step_size(), 1);
    }
    s.set_step(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(s.step_size(), std::numeric_limits<double>::denorm_min());
}

// Text on its way to a number (nothing yet, a lone sign or point) stays as typed and holds no number;
// other text that reads as none is put back.
TEST_F(NumberStates, TextThatReadsAsNoNumberIsKeptWhileItCanStillBecomeOneElsePutBack) {
    struct Row {
        const char* typed;
        const char* text;
        bool holds_a_number;
    } rows[] = {
        {"abc", "7", true},
        {"", "", false},
        {"-", "-", false},
        {".", ".", false},
        {"-.", "-.", false},
    };
    for (const Row& r : rows) {
        NumberState s = make(7);
        s.input.update(app, [&](orvane::InputState& i) { i.set_value(r.typed); });
        s.sync_from_input(app);
        EXPECT_EQ(text(s), r.text) << r.typed;
        EXPECT_EQ(!std::isnan(s.value()), r.holds_a_number) << r.typed;
    }
    NumberState s = make(7);
    s.input.update(app, [](orvane::InputState& i) { i.set_value("5."); });
    s.sync_from_input(app);
    EXPECT_EQ(text(s), "5.");
    EXPECT_EQ(s.value(), 5);
    s.input.update(app, [&](orvane::InputState& i) { i.set_value("1" + std::string(400, '0')); });
    s.sync_from_input(app);
    EXPECT_EQ(s.value(), BIGGEST);  // the infinity is clamped
}

// Typed numbers are held as typed, also past the bounds: the field says why rather than changing them.
TEST_F(NumberStates, ATypedNumberIsHeldAsTypedPastTheBounds) {
    NumberState s = make(5);
    s.set_range(0, 100);
    s.input.update(app, [](orvane::InputState& i) { i.set_value("-5"); });
    s.sync_from_input(app);
    EXPECT_EQ(s.value(), -5);
    EXPECT_EQ(text(s), "-5");
    EXPECT_EQ(s.bump(1, app, key), 0);  // a step brings it into range
}

TEST_F(NumberStates, AFormattedAmountReadsBackAsItsValue) {
    NumberState s = make(1200);
    s.set_format(orvane::NumberFormat::for_currency("USD"), app);
    EXPECT_EQ(text(s), "$1,200.00");
    EXPECT_EQ(parse_number(text(s)), 1200);
}

// ---- the field

struct NumberFields : orvane_test::ComponentTest {
    ui::Handle<NumberState> state = app.make<NumberState>(app, 0.0);
    std::vector<double> changes;
    orvane::NumberChange record = [this](double v, Window&, App&) { changes.push_back(v); };

    [[nodiscard]] ui::ElementId cell(std::string_view which) const {
        return orvane::element_id::scoped(ui::ElementId("num", state.entity_id()), ui::SharedString(which));
    }
    [[nodiscard]] ui::ElementId input_id() const { return ui::ElementId("input", state.read(app).input.entity_id()); }
    [[nodiscard]] double value() { return state.read(app).value(); }
    [[nodiscard]] std::string text() { return std::string(state.read(app).input.read(app).value()); }
    [[nodiscard]] ui::FocusHandle focus() { return state.read(app).input.read(app).focus_handle(); }
    void focus_field() {
        t.window().focus(focus());
        t.draw();
    }
    void blur() {
        t.window().blur();
        t.draw();
        t.draw();
    }
    // The message line's text, from the group's accessible description.
    [[nodiscard]] std::optional<std::string> message() {
        const ui::AccessNode* n = node(orvane::element_id::scoped(ui::ElementId("number", state.entity_id()), "group"));
        if (!n || !n->props.description) return std::nullopt;
        return std::string(n->props.description->view());
    }
    void press_cell(std::string_view which) {
        const auto b = t.bounds_of(cell(which));
        ASSERT_TRUE(b);
        t.mouse_down(b->center());
    }
};

TEST_F(NumberFields, AHeldIncrementStepsAtThePressAfter400MsThenEvery60MsAndStopsAtTheMaximum) {
    show([this] { return NumberField(state).label("Quantity").max_value(4).on_change(record); });
    press_cell("increment");
    EXPECT_EQ(changes, (std::vector<double>{1}));
    t.advance(399);
    EXPECT_EQ(changes.size(), 1u);
    t.advance(1);
    EXPECT_EQ(changes, (std::vector<double>{1, 2}));
    t.advance(60);
    t.advance(60);
    EXPECT_EQ(changes, (std::vector<double>{1, 2, 3, 4}));
    t.advance(600);  // at the maximum: the repeat has stopped
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_TRUE(focus().is_focused(t.window()));  // the press kept the focus in the input
    EXPECT_EQ(text(), "4");
}

TEST_F(NumberFields, AReleaseAnywhereEndsTheRepeatAndANewPressRestartsTheWait) {
    show([this] { return NumberField(state).on_change(record); });
    press_cell("increment");
    t.advance(400);
    EXPECT_EQ(changes.size(), 2u);
    t.mouse_up({700, 500});  // far from the cell
    t.advance(500);
    EXPECT_EQ(changes.size(), 2u);

    press_cell("decrement");
    t.advance(300);
    t.mouse_up({700, 500});
    press_cell("decrement");  // a second press: its own 400 ms wait
    t.advance(399);
    EXPECT_EQ(changes, (std::vector<double>{1, 2, 1, 0}));
    t.advance(1);
    EXPECT_EQ(changes.back(), -1);
}

TEST_F(NumberFields, TheWheelStepsOnlyWhileFocusedNeverWithControlAndStopsThere) {
    int outer_wheels = 0;
    show([&] {
        return ui::div()
            .on_scroll_wheel([&](const ui::ScrollWheelEvent&, Window&, App&) { ++outer_wheels; })
            .child(NumberField(state).on_change(record));
    });
    const ui::Point over = t.bounds_of(input_id())->center();
    t.scroll(over, {0, 10});
    EXPECT_TRUE(changes.empty());  // not focused
    EXPECT_EQ(outer_wheels, 1);
    focus_field();
    t.scroll(over, {0, 10});
    t.scroll(over, {0, -10});
    t.scroll(over, {-5, 0});  // horizontal only: by its sign
    t.scroll(over, {0, 0});   // no step, still stopped
    EXPECT_EQ(changes, (std::vector<double>{1, 0, -1}));
    EXPECT_EQ(outer_wheels, 1);
    ui::Modifiers control;
    control.control = true;
    t.scroll(over, {0, 10}, ui::ScrollDelta::Unit::Pixels, control);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(outer_wheels, 2);
}

TEST_F(NumberFields, KeysStepAndHomeAndEndNeedABound) {
    show([this] { return NumberField(state).max_value(10).step(2).on_change(record); });
    focus_field();
    t.press("up");
    t.press("shift-pageup");
    t.press("down");
    t.press("home");  // no minimum: nothing
    t.press("end");
    t.draw();
    EXPECT_EQ(changes, (std::vector<double>{2, 4, 2, 10}));
    EXPECT_EQ(text(), "10");
}

TEST_F(NumberFields, ANativeMessageShowsOnlyAfterBlurEnterOrAStep) {
    show([this] {
        return NumberField(state).label("Seats").validate([](double v) -> std::optional<ui::SharedString> {
            if (v < 100) return ui::SharedString("At least 100");
            return std::nullopt;
        });
    });
    focus_field();
    t.press("ctrl-a");
    t.type_text("50");
    EXPECT_EQ(message(), std::nullopt);
    blur();
    EXPECT_EQ(message(), "At least 100");

    focus_field();
    t.press("ctrl-a");
    t.type_text("200");
    EXPECT_EQ(message(), "At least 100");  // the old message stands until the next commit
    t.press("enter");
    t.draw();
    EXPECT_EQ(message(), std::nullopt);

    t.press("ctrl-a");
    t.type_text("99");
    EXPECT_EQ(message(), std::nullopt);
    t.press("down");
    t.draw();
    EXPECT_EQ(message(), "At least 100");
}

TEST_F(NumberFields, ARoutedMessageGoesWithAStepThatChangesTheValueNotWithABlockedOne) {
    state.update(app, [](NumberState& n, ui::Context<NumberState>& cx) { n.set_value(10, cx); });
    const orvane::ValidationErrors record = orvane::ValidationErrors().set("seats", "Sold out");
    show([&]() -> ui::AnyElement {
        return orvane::Form()
            .validation_errors(record)
            .field(orvane::FormField::number(state))
            .child(NumberField(state).name("seats").max_value(10));
    });
    t.draw();
    EXPECT_EQ(message(), "Sold out");
    focus_field();
    t.press("up");  // blocked at the maximum
    t.draw();
    EXPECT_EQ(message(), "Sold out");
    t.press("down");
    t.draw();
    EXPECT_EQ(message(), std::nullopt);
    EXPECT_EQ(value(), 9);
}

TEST_F(NumberFields, StepperCellsAreNamedFromTheLabel) {
    show([this] { return NumberField(state).label("Quantity"); });
    EXPECT_EQ(node(cell("increment"))->props.name, ui::SharedString("Increase Quantity"));
    EXPECT_EQ(node(cell("decrement"))->props.name, ui::SharedString("Decrease Quantity"));
    show([this] { return NumberField(state); });
    EXPECT_EQ(node(cell("increment"))->props.name, ui::SharedString("Increase"));
}

TEST_F(NumberFields, TheFormSubmitsTheValueUnderTheFieldsNameAndResetRestoresTheDefault) {
    const orvane::FormField field = orvane::FormField::number(state).default_number(state, 3);
    show([this] { return NumberField(state).name("seats").default_value(12); });
    const orvane::FormData data = orvane::form::collect_data({field}, app);
    ASSERT_NE(data.get("seats"), nullptr);
    EXPECT_EQ(*data.get("seats"), orvane::FormValue::number(12));
    EXPECT_EQ(data.text("seats"), "12");
    field.restore(t.window(), app);
    t.draw();
    EXPECT_EQ(text(), "3");
}

TEST_F(NumberFields, ADisabledFieldIgnoresCellsKeysAndTheWheelAndIsNotSubmitted) {
    const orvane::FormField field = orvane::FormField::number(state);
    show([this] { return NumberField(state).name("seats").is_disabled(true).on_change(record); });
    press_cell("increment");
    t.mouse_up({700, 500});
    focus_field();
    t.press("up");
    t.scroll(t.bounds_of(input_id())->center(), {0, 10});
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(orvane::form::collect_data({field}, app).get("seats"), nullptr);
}

TEST_F(NumberFields, LeavingTheFieldRewritesTextThatReadsDifferentlyFromTheValue) {
    show([this] { return NumberField(state).max_value(100).on_change(record); });
    focus_field();
    t.press("ctrl-a");
    t.type_text("12.50");
    EXPECT_EQ(value(), 12.5);
    EXPECT_EQ(text(), "12.50");  // typing leaves the text alone
    blur();
    EXPECT_EQ(text(), "12.5");
    focus_field();
    t.press("ctrl-a");
    t.type_text("0150");
    EXPECT_EQ(value(), 150);  // past the maximum, as typed
    blur();
    EXPECT_EQ(text(), "150");
    EXPECT_EQ(value(), 150);
    EXPECT_EQ(message(), "Enter 100 or less.");
}

// The field takes only what can make a number as it is typed: a letter, a second point or a minus
// after a digit is dropped where it is typed, so the text always reads as the value it holds, before
// and after focus leaves. An edit none of whose chars can stay leaves the text and its selection.
TEST_F(NumberFields, TypingKeepsOnlyWhatCanMakeANumber) {
    struct Case {
        const char* typed;
        const char* shown;
        double held;
    } cases[] = {
        {"12abc-3.5e9", "123.59", 123.59},
        {"1e3", "13", 13},
        {"5-", "5", 5},
        {"-2.5.1", "-2.51", -2.51},
        {"abc", "1024", 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state = app.make<NumberState>(app, 1024.0);
        show([this] { return NumberField(state).label("Width"); });
        focus_field();
        t.press("ctrl-a");
        t.type_text(c.typed);
        EXPECT_EQ(text(), c.shown);
        EXPECT_EQ(value(), c.held);
        blur();
        EXPECT_EQ(text(), c.shown);
        EXPECT_EQ(value(), c.held);
        EXPECT_EQ(message(), std::nullopt);
    }
    // Typed one key at a time into a field showing its value, the same: the refused key changes nothing.
    state = app.make<NumberState>(app, 12.0);
    show([this] { return NumberField(state).label("Width"); });
    focus_field();
    t.press("end");
    t.type_text("x");
    EXPECT_EQ(text(), "12");
    t.type_text(".");
    t.type_text("-");
    t.type_text("5");
    EXPECT_EQ(text(), "12.5");
    EXPECT_EQ(value(), 12.5);
}

// A paste that would leave no number is refused whole: the text and value stay, and the field says
// why in its message line and its danger colours until the next edit; a paste of a number goes in.
TEST_F(NumberFields, APasteThatIsNoNumberIsRefusedWithTheReason) {
    state = app.make<NumberState>(app, 1024.0);
    show([this] { return NumberField(state).label("Width").on_change(record); });
    const auto label_is_danger = [&] {
        const auto& glyphs = t.scene().monochrome_sprites();
        return !glyphs.empty() && glyphs.front().color == colors().danger.color;
    };
    focus_field();
    EXPECT_FALSE(label_is_danger());
    app.write_to_clipboard("12abc-3.5e9");
    t.press("ctrl-a");
    t.press("ctrl-v");
    t.draw();
    EXPECT_EQ(text(), "1024");
    EXPECT_EQ(value(), 1024);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(message(), "Enter a number.");
    t.advance(400);
    EXPECT_TRUE(label_is_danger());
    app.write_to_clipboard("$1,500");
    t.press("ctrl-a");
    t.press("ctrl-v");
    t.draw();
    EXPECT_EQ(value(), 1500);
    EXPECT_EQ(changes, (std::vector<double>{1500}));
    EXPECT_EQ(message(), std::nullopt);
    t.advance(400);
    EXPECT_FALSE(label_is_danger());
}

// A number outside the bounds stays as typed, minus included, and the field says why on blur, Enter or
// a submission, which it blocks; it never silently becomes another number.
TEST_F(NumberFields, ANumberPastTheBoundsIsKeptAndRefusedWithAMessage) {
    struct Case {
        std::optional<double> min, max;
        const char* typed;
        double held;
        const char* message;
    } cases[] = {
        {0, std::nullopt, "-5", -5, "Enter 0 or more."},
        {0, 1000, "2000", 2000, "Enter a number between 0 and 1000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state = app.make<NumberState>(app, 3.0);
        std::optional<orvane::FormData> submitted;
        show([&] {
            NumberField field = NumberField(state).name("n").on_change(record);
            if (c.min) field = std::move(field).min_value(*c.min);
            if (c.max) field = std::move(field).max_value(*c.max);
            return orvane::Form()
                .field(orvane::FormField::number(state))
                .on_submit([&](const orvane::FormData& d, Window&, App&) { submitted = d; })
                .child(std::move(field));
        });
        focus_field();
        t.press("ctrl-a");
        t.type_text(c.typed);
        EXPECT_EQ(text(), c.typed);
        EXPECT_EQ(value(), c.held);
        EXPECT_EQ(changes.back(), c.held);
        EXPECT_EQ(message(), std::nullopt);  // not while typing
        t.press("enter");
        t.draw();
        EXPECT_FALSE(submitted);
        EXPECT_EQ(message(), c.message);
        EXPECT_EQ(text(), c.typed);
        t.press("ctrl-a");
        t.type_text("7");
        t.press("enter");
        t.draw();
        ASSERT_TRUE(submitted);
        EXPECT_EQ(submitted->text("n"), "7");
        EXPECT_EQ(message(), std::nullopt);
    }
}

// Emptying the field leaves it empty: the next digit replaces nothing, an optional field submits no
// number, and a required one is refused with the reason.
TEST_F(NumberFields, AnEmptiedFieldStaysEmpty) {
    bool required = false;
    std::optional<orvane::FormData> submitted;
    show([&] {
        return orvane::Form()
            .field(orvane::FormField::number(state))
            .on_submit([&](const orvane::FormData& d, Window&, App&) { submitted = d; })
            .child(NumberField(state).name("n").is_required(required));
    });
    state.update(app, [](NumberState& n, ui::Context<NumberState>& cx) { n.set_value(5, cx); });
    focus_field();
    t.press("ctrl-a");
    t.press("backspace");
    EXPECT_EQ(text(), "");
    t.type_text("7");
    EXPECT_EQ(text(), "7");
    t.press("backspace");
    blur();
    EXPECT_EQ(text(), "");
    focus_field();
    t.press("enter");
    t.draw();
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("n"), "");
    submitted.reset();
    required = true;
    t.redraw();
    t.press("enter");
    t.draw();
    EXPECT_FALSE(submitted);
    EXPECT_EQ(message(), "Fill in this field.");
}

TEST_F(NumberFields, ASeedAppliesOnceAndClampsToTheBounds) {
    double seed = 1024;
    show([&] { return NumberField(state).default_value(seed).min_value(1); });
    EXPECT_EQ(text(), "1024");
    seed = 5;
    t.redraw();
    EXPECT_EQ(text(), "1024");
}

}  // namespace
