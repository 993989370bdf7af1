// The combo box driven like a user: what each gesture changes and in which order (owned and
// controlled alike), focus-open, the menu triggers, custom values, a required field in a form, multiple
// mode, the fading panel, presses inside and outside, and the panel's size, placement and accessibility.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/form.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::ComboBox;
using orvane::InputState;
using orvane::MenuTrigger;
using orvane::PickerItem;
using orvane::SelectionMode;
using orvane::selection::Keys;

std::vector<PickerItem> animals() {
    return {{"cat", "Cat"}, {"cow", "Cow"}, {"dog", "Dog"}, {"eel", "Eel"}};
}

std::string joined(const Keys& keys) {
    std::string out;
    for (const auto& k : keys) out += (out.empty() ? "" : ",") + std::string(k.view());
    return out;
}

// A combo box whose reports are logged in arrival order. Controlled, the test owns the open flag and
// the selection and follows every report, as an owner would.
struct ComboBoxes : orvane_test::ComponentTest {
    ComboBoxes() : ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::After}) {}

    ui::Handle<InputState> state = app.make<InputState>(InputState(app));
    std::vector<PickerItem> items = animals();
    std::vector<std::string> log;
    bool controlled = false;
    bool owner_open = false;
    Keys owner_keys;
    std::function<ComboBox(ComboBox)> configure = [](ComboBox c) { return c; };

    ui::ElementId base() { return orvane::combo_box::base_id(state.entity_id()); }
    ui::ElementId row(std::string_view key) {
        return orvane::element_id::scoped(orvane::element_id::scoped(base(), "item"), key);
    }
    ui::ElementId trigger() { return orvane::element_id::scoped(base(), "trigger"); }
    ui::ElementId panel() { return orvane::element_id::scoped(base(), "panel"); }

    void show_combo() {
        show([this] {
            ComboBox c = ComboBox(state, items)
                             .on_open_change([this](bool open, ui::Window&, ui::App&) {
                                 log.push_back(fmt::format("open:{}", open));
                                 owner_open = open;
                             })
                             .on_selection_change_all([this](const Keys& keys, ui::Window&, ui::App&) {
                                 log.push_back("all:" + joined(keys));
                                 owner_keys = keys;
                             })
                             .on_selection_change([this](const ui::SharedString& key, ui::Window&, ui::App&) {
                                 log.push_back("one:" + std::string(key.view()));
                             })
                             .on_input_change([this](const ui::SharedString& text, ui::Window&, ui::App&) {
                                 log.push_back("input:" + std::string(text.view()));
                             });
            if (controlled) c = std::move(c).is_open(owner_open).selected_keys(owner_keys);
            return configure(std::move(c));
        });
    }
    void focus_field() {
        t.window().focus(state.read(app).focus_handle());
        t.draw();
    }
    [[nodiscard]] std::string text() { return std::string(state.read(app).value()); }
    [[nodiscard]] bool open() { return t.bounds_of(panel()).has_value(); }
    [[nodiscard]] std::string cursor() {
        for (const PickerItem& item : items)
            if (const ui::AccessNode* n = node(row(item.key().view())); n && n->props.active_descendant)
                return std::string(item.key().view());
        return "none";
    }
    void settle() { t.advance(300); }
};

// ---- the order of effects, owned and controlled

struct Gesture {
    const char* name;
    MenuTrigger trigger;
    bool multiple;
    bool custom;
    Keys selected;                    // before the gesture
    std::function<void(ComboBoxes&)> setup;  // brings the field to where the gesture starts; its reports are dropped
    std::function<void(ComboBoxes&)> act;
    std::vector<std::string> reports;
};

const std::vector<Gesture>& gestures() {
    static const std::vector<Gesture> table = {
        // The typed open reports the text first, then opens.
        {"typing opens", MenuTrigger::Input, false, false, {}, [](ComboBoxes& c) { c.focus_field(); },
         [](ComboBoxes& c) { c.t.type_text("c"); }, {"input:c", "open:true"}},
        // Clearing the text of a single selection drops it before the list opens.
        {"clearing the text", MenuTrigger::Manual, false, false, {"cat"},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("x");
         },
         [](ComboBoxes& c) { c.t.press("backspace"); }, {"input:", "all:"}},
        // A typed text that matches nothing closes an open list.
        {"typing to no match", MenuTrigger::Input, false, false, {},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("c");
         },
         [](ComboBoxes& c) { c.t.type_text("z"); }, {"input:cz", "open:false"}},
        {"down on a closed field", MenuTrigger::Input, false, false, {}, [](ComboBoxes& c) { c.focus_field(); },
         [](ComboBoxes& c) { c.t.press("down"); }, {"open:true"}},
        // Enter on a row: close, then the new selection, then the pick.
        {"enter on a row", MenuTrigger::Input, false, false, {"cat"},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.press("down");
             c.t.press("down");
         },
         [](ComboBoxes& c) { c.t.press("enter"); }, {"open:false", "all:cow", "one:cow"}},
        // Re-picking the selected row reports the pick alone.
        {"enter on the selected row", MenuTrigger::Input, false, false, {"cat"},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.press("down");
         },
         [](ComboBoxes& c) { c.t.press("enter"); }, {"open:false", "one:cat"}},
        // Multiple mode: the toggled selection, then the emptied text; the list stays open.
        {"enter toggles", MenuTrigger::Input, true, false, {"dog"},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("c");
             c.t.press("down");
         },
         [](ComboBoxes& c) { c.t.press("enter"); }, {"all:dog,cat", "input:"}},
        // A custom value clears the selection, then closes; the text stays.
        {"enter on a custom value", MenuTrigger::Input, false, true, {"cat"},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("o");
         },
         [](ComboBoxes& c) { c.t.press("enter"); }, {"all:", "open:false"}},
        // Enter with no cursor reverts the text, then closes.
        {"enter reverts", MenuTrigger::Input, false, false, {},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("d");
         },
         [](ComboBoxes& c) { c.t.press("enter"); }, {"input:", "open:false"}},
        {"escape", MenuTrigger::Input, false, false, {},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("d");
         },
         [](ComboBoxes& c) { c.t.press("escape"); }, {"open:false"}},
        // Leaving the field commits first, then closes.
        {"leaving the field", MenuTrigger::Input, false, false, {},
         [](ComboBoxes& c) {
             c.focus_field();
             c.t.type_text("d");
         },
         [](ComboBoxes& c) { c.t.press("tab"); }, {"input:", "open:false"}},
        {"the chevron while closed", MenuTrigger::Focus, false, false, {}, [](ComboBoxes&) {},
         [](ComboBoxes& c) { c.t.click(c.trigger()); }, {"open:true"}},
        {"the chevron while open", MenuTrigger::Focus, false, false, {}, [](ComboBoxes& c) { c.t.click(c.trigger()); },
         [](ComboBoxes& c) { c.t.click(c.trigger()); }, {"open:false"}},
    };
    return table;
}

TEST_F(ComboBoxes, EachGestureReportsInItsOrderOwnedAndControlled) {
    for (const bool owned : {true, false}) {
        for (const Gesture& g : gestures()) {
            SCOPED_TRACE(fmt::format("{} ({})", g.name, owned ? "owned" : "controlled"));
            state = app.make<InputState>(InputState(app));
            controlled = !owned;
            owner_open = false;
            owner_keys = g.selected;
            configure = [&g](ComboBox c) {
                c = std::move(c).menu_trigger(g.trigger).allows_custom_value(g.custom);
                if (g.multiple) c = std::move(c).selection_mode(SelectionMode::Multiple);
                if (!g.selected.empty()) c = std::move(c).default_value(g.selected);
                return c;
            };
            show_combo();
            g.setup(*this);
            log.clear();
            g.act(*this);
            t.draw();
            EXPECT_EQ(log, g.reports);
            t.window().blur();
            settle();
        }
    }
}

// ---- opening

TEST_F(ComboBoxes, FocusOpensOncePerSpellEscapeKeepsItClosedBlurRenewsIt) {
    show_combo();
    focus_field();
    t.draw();
    EXPECT_TRUE(open());
    EXPECT_EQ(log, std::vector<std::string>{"open:true"});
    t.press("escape");
    settle();
    EXPECT_FALSE(open());
    t.draw();
    EXPECT_FALSE(open());
    t.click("after");
    focus_field();
    t.draw();
    EXPECT_TRUE(open());
}

TEST_F(ComboBoxes, ManualIgnoresTypingButOpensOnDown) {
    configure = [](ComboBox c) { return std::move(c).menu_trigger(MenuTrigger::Manual); };
    show_combo();
    focus_field();
    t.type_text("c");
    t.draw();
    EXPECT_FALSE(open());
    t.press("down");
    EXPECT_TRUE(open());
    EXPECT_EQ(cursor(), "cat");
}

TEST_F(ComboBoxes, DownSkipsDisabledRowsAndWrapsOnlyWhenAsked) {
    for (const bool wrap : {false, true}) {
        state = app.make<InputState>(InputState(app));
        items = {{"a", "Ant"}, {"b", "Bee"}, {"c", "Cod"}};
        configure = [wrap](ComboBox c) {
            return std::move(c).menu_trigger(MenuTrigger::Input).should_focus_wrap(wrap).disabled_keys(Keys{"b"});
        };
        show_combo();
        focus_field();
        t.press("down");
        EXPECT_EQ(cursor(), "a");
        t.press("down");
        EXPECT_EQ(cursor(), "c");
        t.press("down");
        EXPECT_EQ(cursor(), wrap ? "a" : "c");
        t.window().blur();
        settle();
    }
}

// The field keeps its caret keys while the list is open: Command with Home or End goes to an end of
// the text (Shift extending) and leaves the list's cursor where it is.
TEST_F(ComboBoxes, CommandHomeAndEndMoveTheTextCaretAndLeaveTheListCursor) {
    configure = [](ComboBox c) { return std::move(c).menu_trigger(MenuTrigger::Input); };
    show_combo();
    focus_field();
    t.type_text("o");  // Cow and Dog
    t.press("down");
    t.press("down");
    ASSERT_EQ(cursor(), "dog");
    t.press("ctrl-home");
    EXPECT_EQ(state.read(app).cursor(), 0u);
    t.press("ctrl-shift-end");
    EXPECT_EQ(state.read(app).selection(), (orvane::CharRange{0, 1}));
    EXPECT_EQ(cursor(), "dog");
    EXPECT_TRUE(open());
}

// Far down a long list the cursor is found by key, not by a walk from the top: it still follows its
// item's removal to the neighbour and is dropped when its item is disabled.
TEST_F(ComboBoxes, ACursorFarDownALongListFollowsRemovalAndDisabling) {
    items.clear();
    for (int i = 0; i < 100; ++i)
        items.emplace_back(ui::SharedString(fmt::format("i{}", i)),
                           ui::SharedString(fmt::format("Row {}", i)));
    Keys disabled;
    configure = [&disabled](ComboBox c) {
        return std::move(c).menu_trigger(MenuTrigger::Input).max_items(100).disabled_keys(disabled);
    };
    show_combo();
    focus_field();
    t.press("down");
    t.press("pagedown");
    EXPECT_EQ(cursor(), "i99");
    items.pop_back();
    t.redraw();
    EXPECT_EQ(cursor(), "i98");
    disabled = {"i98"};
    t.redraw();
    EXPECT_EQ(cursor(), "none");
}

// ---- custom values and commits

TEST_F(ComboBoxes, CustomValuesStayOnEnterAndOnBlurOthersRevert) {
    for (const bool custom : {true, false}) {
        state = app.make<InputState>(InputState(app));
        configure = [custom](ComboBox c) {
            return std::move(c).allows_custom_value(custom).default_value(Keys{"cat"}).default_input_value("Cat");
        };
        show_combo();
        focus_field();
        t.press("end");
        t.press("backspace");
        t.press("escape");  // the typed open seated the cursor on the selected row; Tab would pick it
        t.press("tab");
        EXPECT_EQ(text(), custom ? "Ca" : "Cat");
        EXPECT_TRUE(focused("After"));
    }
}

TEST_F(ComboBoxes, ATabPickCommitsOnce) {
    configure = [](ComboBox c) { return std::move(c).menu_trigger(MenuTrigger::Input); };
    show_combo();
    focus_field();
    t.type_text("do");
    t.press("down");
    log.clear();
    t.press("tab");
    t.draw();
    EXPECT_EQ(log, (std::vector<std::string>{"open:false", "all:dog", "one:dog"}));
    EXPECT_EQ(text(), "Dog");
}

// ---- in a form

// A form that requires a pick finds none in text that matches no item. A blocked submission, by the
// form's button or by Enter, says why on the field; a pick settles it and is what the form takes.
TEST_F(ComboBoxes, UnmatchedTextInARequiredFieldSaysWhyASubmissionIsBlocked) {
    for (const bool by_enter : {false, true}) {
        SCOPED_TRACE(by_enter ? "enter" : "button");
        state = app.make<InputState>(InputState(app));
        orvane::FormHandler submit;
        std::vector<std::string> submitted;
        show([&] {
            ComboBox c = ComboBox(state, items).label("Animal").name("animal").is_required(true);
            orvane::Form form = orvane::Form().field(*c.form_field()).on_submit(
                [&](const orvane::FormData& data, ui::Window&, ui::App&) {
                    submitted.push_back(data.text("animal").value_or(""));
                });
            submit = form.submit_handler();
            return std::move(form).child(std::move(c));
        });
        focus_field();
        t.type_text("zzz");
        if (by_enter) {
            t.press("enter");
        } else {
            submit(t.window(), app);
        }
        settle();
        EXPECT_TRUE(submitted.empty());
        EXPECT_TRUE(t.shows_text("Fill in this field."));
        t.press("ctrl-a");
        t.type_text("do");
        t.press("down");
        t.press("enter");
        t.advance(500);  // the message line folds away
        EXPECT_FALSE(t.shows_text("Fill in this field."));
        t.press("enter");
        EXPECT_EQ(submitted, std::vector<std::string>{"dog"});
        t.window().blur();
        settle();
    }
}

// The focus a blocked submission gives the field opens its list, which leaves the message in view.
TEST_F(ComboBoxes, TheListARefusedSubmissionOpensLeavesTheMessageInView) {
    orvane::FormHandler submit;
    show([&] {
        ComboBox c = ComboBox(state, items).label("Animal").name("animal").is_required(true);
        orvane::Form form = orvane::Form().field(*c.form_field());
        submit = form.submit_handler();
        return std::move(form).child(std::move(c));
    });
    submit(t.window(), app);
    settle();
    ASSERT_TRUE(open());
    EXPECT_TRUE(t.shows_text("Fill in this field."));
    const auto p = t.bounds_of(panel());
    const auto field = t.bounds_of(orvane::element_id::scoped(base(), "field"));
    ASSERT_TRUE(p && field);
    EXPECT_GE(p->top(), field->bottom());  // below it, where there is room
}

// ---- multiple mode

TEST_F(ComboBoxes, AMultipleToggleEmptiesTheTextAndKeepsTheCursorOnTheItem) {
    configure = [](ComboBox c) {
        return std::move(c).selection_mode(SelectionMode::Multiple).menu_trigger(MenuTrigger::Input);
    };
    show_combo();
    focus_field();
    t.type_text("o");
    t.press("down");
    t.press("down");
    EXPECT_EQ(cursor(), "dog");
    t.press("enter");
    t.draw();
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(open());
    EXPECT_EQ(cursor(), "dog");
    t.press("down");
    EXPECT_EQ(cursor(), "eel");
    t.click(row("cat"));
    EXPECT_EQ(cursor(), "cat");
    const ui::AccessNode* cat = node(row("cat"));
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->props.selected.value_or(false));
    EXPECT_EQ(log.back(), "all:dog,cat");
}

// ---- the panel

TEST_F(ComboBoxes, ASinglePickClosesWhileTheFadingPanelKeepsItsRows) {
    configure = [](ComboBox c) { return std::move(c).menu_trigger(MenuTrigger::Input); };
    show_combo();
    focus_field();
    t.type_text("c");
    t.draw();
    ASSERT_TRUE(t.bounds_of(row("cow")));
    t.click(row("cow"));
    EXPECT_EQ(text(), "Cow");
    t.advance(30);
    // Filtering by "Cow" would drop "Cat"; the exiting panel still shows both.
    EXPECT_TRUE(t.bounds_of(row("cat")));
    EXPECT_TRUE(t.bounds_of(row("cow")));
    settle();
    EXPECT_FALSE(open());
}

TEST_F(ComboBoxes, APressOnTheValueRowClosesOneInTheFieldGroupDoesNot) {
    configure = [](ComboBox c) {
        return std::move(c).label("Animal").value_content([](orvane::SelectionValue v) -> ui::AnyElement {
            return ui::div().id("values").h(ui::px(20)).w(ui::px(100)).child(std::move(v.default_children));
        });
    };
    show_combo();
    focus_field();
    ASSERT_TRUE(open());
    const auto field = t.bounds_of(orvane::element_id::scoped(base(), "field"));
    ASSERT_TRUE(field);
    t.click_at({field->origin.x + 4, field->origin.y + 4});  // the label
    settle();
    EXPECT_TRUE(open());
    t.click("values");
    settle();
    EXPECT_FALSE(open());
}

TEST_F(ComboBoxes, ThePanelIsTheFieldRowsWidthAndEightRowsMake310Px) {
    items.clear();
    for (int i = 0; i < 20; ++i) items.emplace_back(fmt::format("k{}", i), fmt::format("Item {}", i));
    configure = [](ComboBox c) { return std::move(c).min_width(240); };
    show_combo();
    focus_field();
    settle();
    const auto p = t.bounds_of(panel());
    const auto field = t.bounds_of(orvane::element_id::scoped(base(), "field"));
    ASSERT_TRUE(p && field);
    EXPECT_FLOAT_EQ(p->size.width, field->size.width);
    EXPECT_FLOAT_EQ(p->size.height, 310);
    EXPECT_FALSE(t.bounds_of(row("k8")));
}

TEST_F(ComboBoxes, ThePanelFlipsAboveAFieldNearTheBottom) {
    show([this] {
        return ui::div().pt(ui::px(480)).child(ComboBox(state, items));
    });
    focus_field();
    settle();
    const auto p = t.bounds_of(panel());
    const auto field = t.bounds_of(orvane::element_id::scoped(base(), "field"));
    ASSERT_TRUE(p && field);
    EXPECT_LT(p->origin.y + p->size.height, field->origin.y);
}

TEST_F(ComboBoxes, OptionsCarrySelectionTheCursorIsTheActiveDescendantAndTheChevronNamesItself) {
    configure = [](ComboBox c) { return std::move(c).default_value(Keys{"dog"}).menu_trigger(MenuTrigger::Input); };
    show_combo();
    const ui::AccessNode* chevron = node(trigger());
    ASSERT_TRUE(chevron);
    EXPECT_EQ(chevron->props.name.value_or(""), "Show suggestions");
    EXPECT_FALSE(chevron->props.expanded.value_or(true));
    focus_field();
    t.press("down");
    chevron = node(trigger());
    ASSERT_TRUE(chevron);
    EXPECT_TRUE(chevron->props.expanded.value_or(false));
    const ui::AccessNode* dog = node(row("dog"));
    ASSERT_TRUE(dog);
    EXPECT_TRUE(dog->props.selected.value_or(false));
    EXPECT_FALSE(node(row("cat"))->props.selected.value_or(false));
    EXPECT_EQ(cursor(), "dog");  // the selected row wins over the arrow's first row
}

// ---- matching

TEST(ComboBoxMatching, BuiltInMatchingIgnoresCaseAndMatchesAnywhereButNeverKeys) {
    const std::vector<PickerItem> items = {{"cat", "Cat"}, {"x-ca", "Dog"}, {"straße", "STRASSE"}};
    struct Row {
        const char* query;
        std::vector<std::string> keys;
    };
    for (const Row& r : std::vector<Row>{{"ca", {"cat"}},      // the key "x-ca" holds it, the label does not
                                         {"CA", {"cat"}},      // case ignored
                                         {"at", {"cat"}},      // anywhere in the label
                                         {"", {"cat", "x-ca", "straße"}},
                                         {"strasse", {"straße"}}}) {
        std::vector<std::string> got;
        for (const PickerItem& item : orvane::combo_box::compute_matches(items, r.query, 8, false, {}))
            got.emplace_back(item.key().view());
        EXPECT_EQ(got, r.keys) << r.query;
    }
}

TEST(ComboBoxMatching, AFilterSeesLabelThenQueryAndStopsAtTheCap) {
    const std::vector<PickerItem> items = {{"a", "A1"}, {"b", "B2"}, {"c", "C3"}};
    std::vector<std::string> calls;
    const orvane::ComboFilter filter = [&](std::string_view label, std::string_view query) {
        calls.push_back(std::string(label) + "|" + std::string(query));
        return true;
    };
    EXPECT_EQ(orvane::combo_box::compute_matches(items, "", 2, false, filter).size(), 2u);
    EXPECT_EQ(calls, (std::vector<std::string>{"A1|", "B2|"}));
    calls.clear();
    (void)orvane::combo_box::compute_matches(items, "q", 2, true, filter);
    EXPECT_TRUE(calls.empty());  // show-all runs no filter
}

TEST(ComboBoxMatching, TheFormRegistryHoldsCellsWeaklyAndDropsDeadOnes) {
    auto a = orvane::combo_box::form_state(9001);
    EXPECT_EQ(orvane::combo_box::form_state(9001), a);
    const std::weak_ptr<orvane::LiveFormFieldState> weak = a;
    a.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_NE(orvane::combo_box::form_state(9001), nullptr);
}

}  // namespace
