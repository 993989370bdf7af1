// The select driven like a user: opening and closing from the trigger and the keyboard, picks in both
// modes, closed type-ahead, clear buttons and Backspace, the panel's placement and width, virtualised
// rows, the form hooks, and what assistive technology reads.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/select.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/element.hpp"

namespace {

using orvane::PickerItem;
using orvane::Select;
using orvane::SelectionMode;
using orvane::selection::Keys;

// Row order matters here: the tests address rows by index, 0 for apple up to 3 for cherry. Banana
// and blueberry share a first letter, which the type-ahead test needs.
std::vector<PickerItem> fruit() {
    return {{"apple", "Apple"}, {"banana", "Banana"}, {"blueberry", "Blueberry"}, {"cherry", "Cherry"}};
}

// The "s" is the id the tests give their Select, so the select's parts are found under that scope.
// A Select built with another id would not be reached by these helpers.
ui::ElementId trigger() { return orvane::element_id::scoped("s", "trigger"); }
// Rows are identified by position rather than by key, so with the fruit list option(3) is cherry.
// Changing the order of items changes which row an index names.
ui::ElementId option(std::size_t i) {
    return orvane::element_id::indexed(orvane::element_id::scoped("s", "list"), "opt", i);
}

// An empty set gives an empty string, so a cleared multiple selection is logged as "all:" with
// nothing after it, and two picks as "all:apple,banana".
std::string keys_text(const Keys& keys) {
    std::string out;
    for (const auto& k : keys) out += (out.empty() ? "" : ",") + std::string(k.view());
    return out;
}

// Shows one Select under the id "s" and logs its reports. The stage adds a tab stop after it,
// which gives Tab somewhere to go when it leaves the select.
struct Selects : orvane_test::ComponentTest {
    Selects() : ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::After}) {}

    std::vector<std::string> log;  // reports in arrival order
    std::vector<PickerItem> items = fruit();
    // Applied last in each build, on top of the items and the logging handlers. A test may replace
    // it between draws.
    std::function<Select(Select)> configure = [](Select s) { return s; };

    void show_select() {
        // The closure captures the fixture and reads items and configure when it runs, so a test
        // can change either one and refresh to see the result without calling show_select again.
        show([this] {
            return configure(
                Select("s", items)
                    .on_open_change([this](bool open, ui::Window&, ui::App&) { log.push_back(fmt::format("open:{}", open)); })
                    .on_selection_change([this](const std::optional<ui::SharedString>& k, ui::Window&, ui::App&) {
                        // A cleared single selection arrives as an empty optional and is logged as
                        // "pick:none".
                        log.push_back("pick:" + std::string(k ? k->view() : "none"));
                    })
                    .on_selection_change_all([this](const Keys& keys, ui::Window&, ui::App&) {
                        log.push_back("all:" + keys_text(keys));
                    }));
        });
    }
    // Judged by whether the first row has bounds. Rows outlast the closing report while the panel
    // plays its exit motion, so tests that close the list advance the clock before expecting
    // false.
    [[nodiscard]] bool open() { return t.bounds_of(option(0)).has_value(); }
    // Reads the accessible description of the trigger, not the painted text. A missing node and a
    // missing description both give an empty string.
    [[nodiscard]] std::string value_text() {
        const ui::AccessNode* n = node(trigger());
        return n && n->props.description ? std::string(*n->props.description) : std::string();
    }
    // Finds the row marked as the active descendant and returns its key. Rows without an
    // accessibility node are passed over, so this also works when a long list lays out just part
    // of its rows.
    [[nodiscard]] std::string cursor_row() {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (const ui::AccessNode* n = node(option(i)); n && n->props.active_descendant) return std::string(items[i].key().view());
        return "none";
    }
    // Expects a closed list: the first click opens it, the second closes it and leaves the focus
    // on the trigger. Clearing the log last keeps those two reports out of what the test compares.
    void focus_trigger() {
        t.click(trigger());
        t.click(trigger());
        t.advance(200);  // past the exit motion
        log.clear();
    }
};

// ---- opening and closing

TEST_F(Selects, OnePressOnTheTriggerOfAnOpenListClosesItOnce) {
    show_select();
    t.click(trigger());
    ASSERT_TRUE(open());
    log.clear();
    t.click(trigger());
    t.advance(200);
    // Comparing the whole log catches a press that is handled twice, once as a press outside the
    // panel and once on the trigger, which would close the list and open it again.
    EXPECT_EQ(log, std::vector<std::string>{"open:false"});
    EXPECT_FALSE(open());
}

TEST_F(Selects, EnterOpensOnTheSelectedRowAndEnterPicksAndCloses) {
    configure = [](Select s) { return std::move(s).default_value(ui::SharedString("blueberry")); };
    show_select();
    focus_trigger();
    t.press("enter");
    ASSERT_TRUE(open());
    EXPECT_EQ(cursor_row(), "blueberry");
    // The cursor starts on blueberry, row 2, so one step down reaches cherry.
    t.press("down");
    t.press("enter");
    t.advance(200);
    // A keyboard pick reports the selection first and the closing second; a pointer pick reports
    // them the other way round.
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "pick:cherry", "open:false"}));
    EXPECT_FALSE(open());
    EXPECT_EQ(value_text(), "Cherry");
    EXPECT_TRUE(part_focused("s"));
}

TEST_F(Selects, EnterWithNothingSelectedSeatsTheFirstEnabledRowAPointerOpenSeatsNone) {
    // With apple disabled, the first row that can take the cursor is banana at index 1.
    configure = [](Select s) { return std::move(s).disabled_keys(std::vector<std::string>{"apple"}); };
    show_select();
    focus_trigger();
    t.press("enter");
    EXPECT_EQ(cursor_row(), "banana");
    t.press("escape");
    t.advance(200);
    EXPECT_FALSE(open());
    t.click(trigger());
    EXPECT_TRUE(open());
    EXPECT_EQ(cursor_row(), "none");
}

TEST_F(Selects, MultipleModeEnterTogglesAndStaysOpen) {
    configure = [](Select s) { return std::move(s).selection_mode(SelectionMode::Multiple); };
    show_select();
    focus_trigger();
    // The first Down opens the list with the cursor on apple, which Enter toggles. The second Down
    // moves to banana, which Space toggles in the same way.
    t.press("down");
    t.press("enter");
    t.press("down");
    t.press("space");
    EXPECT_TRUE(open());
    // Multiple mode reports the whole selection after each toggle. There is no "pick:" entry and
    // no "open:false".
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "all:apple", "all:apple,banana"}));
    EXPECT_EQ(value_text(), "Apple and Banana");
}

TEST_F(Selects, ClosedTypeAheadPicksWithoutOpeningAndIgnoresControl) {
    show_select();
    focus_trigger();
    t.press("b");
    // A repeated letter moves on to the next label that starts with it, banana and then blueberry,
    // instead of searching for "bb", which matches no label.
    t.press("b");
    t.press("ctrl-b");
    EXPECT_FALSE(open());
    EXPECT_EQ(log, (std::vector<std::string>{"pick:banana", "pick:blueberry"}));
    EXPECT_EQ(value_text(), "Blueberry");
}

TEST_F(Selects, TabAwayClosesAndLeavesTheFocusWhereItWent) {
    show_select();
    t.click(trigger());
    ASSERT_TRUE(open());
    log.clear();
    t.press("tab");
    t.advance(200);
    EXPECT_FALSE(open());
    EXPECT_EQ(log, std::vector<std::string>{"open:false"});
    // Closing on Tab must not pull the focus back to the trigger, unlike a pick, which leaves it
    // there.
    EXPECT_TRUE(focused("After"));
}

TEST_F(Selects, APointerPickClosesBeforeReportingAndKeepsTheFocusOnTheTrigger) {
    show_select();
    t.click(trigger());
    log.clear();
    t.click(option(3));
    t.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"open:false", "pick:cherry"}));
    EXPECT_TRUE(part_focused("s"));
    EXPECT_EQ(value_text(), "Cherry");
}

TEST_F(Selects, AControlledSelectShowsOnlyWhatItsOwnerFeedsBack) {
    // An empty value still makes the select controlled. The owner supplies it again on each build,
    // so the pick is reported but the trigger keeps showing its placeholder.
    configure = [](Select s) { return std::move(s).value(std::nullopt); };
    show_select();
    t.click(trigger());
    t.click(option(1));
    EXPECT_EQ(log.back(), "pick:banana");
    EXPECT_EQ(value_text(), "Select an item");
}

// ---- clear buttons

TEST_F(Selects, ClearingAnOpenSingleSelectReportsInOrder) {
    configure = [this](Select s) {
        return std::move(s)
            .default_value(ui::SharedString("banana"))
            .on_clear([this](ui::Window&, ui::App&) { log.push_back("clear"); })
            .clear_button(orvane::SelectClearButton().on_click(
                [this](const ui::ClickEvent&, ui::Window&, ui::App&) { log.push_back("button"); }));
    };
    show_select();
    t.click(trigger());
    log.clear();
    t.click(orvane::element_id::scoped("s", "clear-button-0"));
    t.advance(200);
    // The selection change comes first, then the closing, then the select's own clear handler, and
    // last the click handler set on the button.
    EXPECT_EQ(log, (std::vector<std::string>{"pick:none", "open:false", "clear", "button"}));
    EXPECT_EQ(value_text(), "Select an item");
    EXPECT_TRUE(part_focused("s"));
}

TEST_F(Selects, AHiddenClearButtonKeepsItsRoomAndTakesNoPress) {
    // Nothing is selected, so there is nothing to clear. The button still takes up its 24 pixels,
    // and a press there goes through to the trigger and opens the list.
    configure = [](Select s) { return std::move(s).clear_button(orvane::SelectClearButton()); };
    show_select();
    const auto hit = t.bounds_of(orvane::element_id::scoped("s", "clear-button-0"));
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->size.width, 24);
    t.click(orvane::element_id::scoped("s", "clear-button-0"));
    EXPECT_TRUE(open());  // the press reached the trigger
}

TEST_F(Selects, BackspaceOnTheClosedTriggerClears) {
    configure = [](Select s) {
        return std::move(s)
            .selection_mode(SelectionMode::Multiple)
            .default_selected_keys(std::vector<std::string>{"cherry", "apple"})
            .clear_button(orvane::SelectClearButton());
    };
    show_select();
    focus_trigger();
    // The defaults were given as cherry, apple; the text follows the order of the rows.
    EXPECT_EQ(value_text(), "Apple and Cherry");
    t.press("backspace");
    // One Backspace empties the whole selection in a single report, and the list does not open.
    EXPECT_EQ(log, std::vector<std::string>{"all:"});
    EXPECT_EQ(value_text(), "Select an item");
}

// In a parent that takes its width from its content the trigger keeps a field's own width whatever
// it shows, so a multiple select does not change width as picks change.
TEST_F(Selects, ATriggerSizedByItsParentsContentKeepsItsWidthAsPicksChange) {
    // The closure below holds this by reference, so assigning new keys and redrawing is enough to
    // change the selection.
    Keys picked{"apple"};
    show([&] {
        return ui::div().flex().flex_row().child(
            Select("s", items).selection_mode(SelectionMode::Multiple).selected_keys(picked));
    });
    const float one = t.bounds_of(trigger())->size.width;
    picked = Keys{"apple", "blueberry", "cherry"};
    t.redraw();
    EXPECT_EQ(t.bounds_of(trigger())->size.width, one);
    EXPECT_EQ(one, orvane::util::FIELD_WIDTH);
}

// ---- panel

TEST_F(Selects, ThePanelFlipsAboveATriggerNearTheBottomAndCapsItsHeight) {
    // Adds to the four fruits, making 44 rows, far more than fit in the window.
    for (int i = 0; i < 40; ++i) items.emplace_back(ui::SharedString(fmt::format("k{}", i)), ui::SharedString(fmt::format("Item {}", i)));
    show([this] {
        // The padding puts the trigger at 520 in a window 600 high, leaving less than 80 pixels
        // below it for the panel.
        return ui::div().pt(ui::px(520)).child(Select("s", items));
    });
    t.click(trigger());
    t.draw();
    const auto panel = t.bounds_for_selector("select-list-s-panel");
    const auto trig = t.bounds_of(trigger());
    ASSERT_TRUE(panel && trig);
    EXPECT_LE(panel->bottom(), trig->top());
    // Without a height cap, 44 rows placed above the trigger would run past the top of the window.
    EXPECT_GE(panel->top(), 0);
}

TEST_F(Selects, FitPanelWidthMeasuresOnceAndAgainWhenALabelOrTheFontChanges) {
    items.clear();
    for (int i = 0; i < 1000; ++i)
        items.emplace_back(ui::SharedString(fmt::format("k{}", i)), ui::SharedString(fmt::format("Option {}", i)));
    configure = [](Select s) { return std::move(s).fit_panel_width(true).row_height(32); };
    show_select();
    t.click(trigger());
    t.draw();
    const auto first = t.bounds_for_selector("select-list-s-panel");
    ASSERT_TRUE(first);
    t.window().refresh();
    t.draw();
    EXPECT_EQ(t.bounds_for_selector("select-list-s-panel")->size.width, first->size.width);
    // The key and the number of rows stay the same and just the label grows, so a kept width that
    // was checked by keys or count alone would fail here.
    items[500] = PickerItem("k500", "An option whose label is a good deal longer than the others");
    t.window().refresh();
    t.draw();
    const auto second = t.bounds_for_selector("select-list-s-panel");
    ASSERT_TRUE(second);
    EXPECT_GT(second->size.width, first->size.width);
    // Another row font is measured afresh.
    configure = [](Select s) { return std::move(s).fit_panel_width(true).row_height(32).row_font_family("JetBrains Mono"); };
    t.window().refresh();
    t.draw();
    const auto third = t.bounds_for_selector("select-list-s-panel");
    ASSERT_TRUE(third);
    // Another font may be narrower or wider, so the test asks for a different width, not a larger
    // one.
    EXPECT_NE(third->size.width, second->size.width);
}

// Fixed-height rows with room to spare: the panel is every row whole plus its padding, and the last
// row ends where the padding begins.
TEST_F(Selects, AShortListOfFixedRowsShowsEveryRowWhole) {
    items.clear();
    for (int i = 0; i < 6; ++i)
        items.emplace_back(ui::SharedString(fmt::format("k{}", i)), ui::SharedString(fmt::format("Option {}", i)));
    configure = [](Select s) { return std::move(s).row_height(28).panel_padding(4); };
    show_select();
    t.click(trigger());
    t.advance(300);
    t.redraw();
    const auto panel = t.bounds_for_selector("select-list-s-panel");
    const auto last = t.bounds_of(option(5));
    ASSERT_TRUE(panel && last);
    // Six rows of 28 and two paddings of 4 make 176; whatever the panel has beyond that is its top
    // and bottom border together, hence half of it at the bottom edge below.
    const float border = panel->size.height - 6 * 28 - 2 * 4;  // the hairline, when the theme draws one
    EXPECT_GE(border, 0);
    EXPECT_LE(border, 2);
    EXPECT_FLOAT_EQ(last->size.height, 28);
    EXPECT_NEAR(last->bottom(), panel->bottom() - 4 - border / 2, 0.01f);
}

TEST_F(Selects, AThemeRowHeightVirtualisesEverySelect) {
    orvane::Theme theme = orvane::Theme::light();
    theme.components.select.defaults.row_height = 32.0f;
    // Installed before the select is first built. The select sets no row height of its own, so the
    // 32 can come from the theme alone.
    orvane::ThemeProvider::init_with(std::move(theme), app);
    items.clear();
    for (int i = 0; i < 200; ++i)
        items.emplace_back(ui::SharedString(fmt::format("k{}", i)), ui::SharedString(fmt::format("Option {}", i)));
    show_select();
    focus_trigger();
    t.press("enter");
    EXPECT_TRUE(t.bounds_of(option(0)));
    // At 32 pixels each, 150 rows take 4800 pixels, well beyond the window, so this row is not
    // laid out until the list scrolls.
    EXPECT_FALSE(t.bounds_of(option(150)));
    t.press("end");
    t.draw();
    EXPECT_TRUE(t.bounds_of(option(199)));
    EXPECT_EQ(cursor_row(), "k199");
}

// ---- form and accessibility

TEST_F(Selects, FormValuesAreKeysInRowOrderAndResetRestores) {
    // This select is never shown; its form field can be read from the defaults alone. The repeated
    // apple counts once, and the keys come out in row order: apple, cherry.
    Select probe = Select("s", fruit()).name("fruit").selection_mode(SelectionMode::Multiple).default_selected_keys(
        std::vector<std::string>{"cherry", "apple", "apple"});
    const auto field = probe.form_field();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->read(app), orvane::FormValue::keys({"apple", "cherry"}));

    // Shared so that the field outlives the build closure. Each build stores its current form
    // field here, and the test reads the latest one.
    auto state = std::make_shared<std::optional<orvane::FormField>>();
    show([state] {
        Select s = Select("s", fruit()).name("fruit").default_value(ui::SharedString("banana"));
        *state = s.form_field();
        return s;
    });
    t.click(trigger());
    t.click(option(3));
    ASSERT_TRUE(*state);
    EXPECT_EQ((*state)->read(app), orvane::FormValue::keys({"cherry"}));
    (*state)->restore(t.window(), app);
    t.draw();
    // Restoring goes back to the default, banana, not to an empty selection.
    EXPECT_EQ((*state)->read(app), orvane::FormValue::keys({"banana"}));
    EXPECT_EQ(value_text(), "Banana");
}

TEST_F(Selects, AssistiveTechnologyReadsStateAndDrivesExpandAndCollapse) {
    configure = [](Select s) { return std::move(s).label("Fruit").default_value(ui::SharedString("banana")); };
    show_select();
    const ui::AccessNode* n = node(trigger());
    ASSERT_TRUE(n);
    // The property is optional, so comparing it with false also fails when it is not set at all.
    EXPECT_EQ(n->props.expanded, false);
    EXPECT_EQ(std::string(*n->props.name), "Fruit");
    ASSERT_TRUE(t.perform_action(trigger(), ui::AccessAction::Expand));
    t.draw();
    EXPECT_EQ(node(trigger())->props.expanded, true);
    EXPECT_EQ(node(option(0))->props.selected, false);
    EXPECT_EQ(node(option(1))->props.selected, true);
    // Expanding through the accessibility action seats the cursor on the selected row, as opening
    // with Enter does.
    EXPECT_EQ(cursor_row(), "banana");
    ASSERT_TRUE(t.perform_action(trigger(), ui::AccessAction::Collapse));
    t.advance(200);
    EXPECT_FALSE(open());
}

// ---- values

TEST_F(Selects, ABareTriggerStillWearsItsRingUnlessTheRingIsTurnedOff) {
    for (const bool ring : {true, false}) {
        // The flag is captured by value because configure lives in the fixture and outlasts the
        // loop variable.
        configure = [ring](Select s) { return std::move(s).is_bare(true).focus_ring(ring); };
        show_select();
        // Dropping the focus first lets Tab arrive at the select from the keyboard in both passes,
        // even though the first pass left it focused.
        t.window().blur();
        t.press("tab");
        ASSERT_TRUE(part_focused("s"));
        EXPECT_EQ(ring_around(trigger()).has_value(), ring);
    }
}

TEST(SelectValues, NamesJoinAndResolveInRowOrder) {
    using orvane::select::format_selected_names;
    const std::vector<ui::SharedString> four{"A", "B", "C", "D"};
    EXPECT_EQ(format_selected_names({}), "");
    EXPECT_EQ(format_selected_names(std::span(four).first(1)), "A");
    EXPECT_EQ(format_selected_names(std::span(four).first(2)), "A and B");
    // Two names are joined by "and" without a comma; a longer list has commas, including one
    // before the "and".
    EXPECT_EQ(format_selected_names(four), "A, B, C, and D");
    // Two items share the label Paris, so a lookup that went by label instead of key would confuse
    // a and c.
    const std::vector<PickerItem> paris{{"a", "Paris"}, {"b", "Rome"}, {"c", "Paris"}};
    EXPECT_EQ(orvane::select::value_text_single(paris, ui::SharedString("c"), "none"), "Paris");
    EXPECT_EQ(orvane::select::value_text_single(paris, ui::SharedString("zz"), "none"), "none");
    const std::vector<ui::SharedString> chosen{"c", "a", "zz"};
    // The unknown key zz is skipped, while a and c each contribute their label even though the
    // labels are equal.
    EXPECT_EQ(orvane::select::value_text_multiple(paris, chosen, "none"), "Paris and Paris");
    // Chosen as c, a, zz, the keys resolve to a, c: row order, with the unknown key dropped.
    EXPECT_EQ(orvane::select::resolved_keys(paris, std::nullopt, chosen), (Keys{"a", "c"}));
}

}  // namespace
