// The autocomplete driven like a user: what each gesture reports and in which order (owned and
// controlled alike), the cursor that follows typing, picks by Enter and by pointer, the trigger's one
// press, the clear button's fade, and Escape.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/autocomplete.hpp"
#include "orvane/element_id.hpp"
#include "ui/input.hpp"
#include "ui/window.hpp"

namespace {

using orvane::Autocomplete;
using orvane::InputState;
using orvane::PickerItem;
using orvane::SelectionMode;
using orvane::selection::Keys;

// No keys give an empty string, so a cleared selection is logged as "all:" with nothing after it.
std::string joined(const Keys& keys) {
    std::string out;
    for (const auto& k : keys) out += (out.empty() ? "" : ",") + std::string(k.view());
    return out;
}

struct Autocompletes : orvane_test::ComponentTest {
    Autocompletes() : ComponentTest(orvane_test::Stage{{800, 600}, orvane_test::TabStops::After}) {}

    // The ids of all parts derive from this entity's id, so putting a new state here gives the
    // autocomplete new ids as well.
    ui::Handle<InputState> state = app.make<InputState>(InputState(app));
    std::vector<PickerItem> items = {{"apple", "Apple"}, {"grape", "Grape"}, {"banana", "Banana"}};
    std::vector<std::string> log;
    bool controlled = false;
    // The callbacks write this and owner_keys in both modes, but they are handed back to the
    // component only when controlled is true.
    bool owner_open = false;
    Keys owner_keys;
    // Applied last in show_auto(), so a test can add to or override what the fixture has set. By
    // default it changes nothing.
    std::function<Autocomplete(Autocomplete)> configure = [](Autocomplete a) { return a; };

    ui::ElementId base() { return orvane::autocomplete::base_id(state.entity_id()); }
    ui::ElementId part(std::string_view name) { return orvane::element_id::scoped(base(), name); }
    // A row's id is nested: the list, then "opt", then the item's key. It has to match the
    // component's own scheme or the lookups find nothing.
    ui::ElementId row(std::string_view key) {
        return orvane::element_id::scoped(orvane::element_id::scoped(part("list"), "opt"), key);
    }

    void show_auto() {
        // The builder reads the fixture's members on every frame, so a change to items, configure
        // or the owner's values shows at the next draw.
        show([this] {
            Autocomplete a = Autocomplete(state, items)
                                 .on_open_change([this](bool open, ui::Window&, ui::App&) {
                                     // All callbacks append to the same log, which is how the
                                     // tests see the order between different kinds of report.
                                     log.push_back(fmt::format("open:{}", open));
                                     owner_open = open;
                                 })
                                 .on_selection_change([this](const ui::SharedString& key, ui::Window&, ui::App&) {
                                     log.push_back("one:" + std::string(key.view()));
                                 })
                                 .on_selection_change_all([this](const Keys& keys, ui::Window&, ui::App&) {
                                     log.push_back("all:" + joined(keys));
                                     owner_keys = keys;
                                 })
                                 .on_clear([this](ui::Window&, ui::App&) { log.push_back("clear"); });
            // This closes the controlled loop: a callback stores the requested value, and the next
            // frame passes it back in. A report the owner did not store would have no visible
            // effect.
            if (controlled) a = std::move(a).is_open(owner_open).value(owner_keys);
            return configure(std::move(a));
        });
    }
    // Open is judged by layout: a panel that is still leaving counts as open for as long as its
    // list has bounds. Tests therefore let 300 ms pass before expecting it closed.
    [[nodiscard]] bool open() { return t.bounds_of(part("list")).has_value(); }
    [[nodiscard]] std::string cursor() {
        // Rows that are filtered out have no node and are passed over. The answer is the first
        // item in collection order whose row is marked active, or "none".
        for (const PickerItem& item : items)
            if (const ui::AccessNode* n = node(row(item.key().view())); n && n->props.active_descendant)
                return std::string(item.key().view());
        return "none";
    }
    [[nodiscard]] bool trigger_focused() { return part_focused(base()); }
    // The close glyph's alpha over the muted colour's: the clear visual's painted opacity.
    [[nodiscard]] float clear_opacity() {
        // A button that is not laid out gives -1, which keeps it apart from 0, where the button is
        // there but no glyph is painted in it.
        const auto b = t.bounds_of(part("clear"));
        if (!b) return -1;
        for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
            if (b->contains(s.bounds.center())) return s.color.a / colors().muted.a;
        return 0;
    }
    // A typed character as the platform delivers it: its key and its text in one batch, then a frame.
    void type_char(char ch) {
        ui::Keystroke k;
        // The key is the lower-case letter, while Shift and key_char carry the case: 'A' becomes
        // key "a" with shift set and the text "A".
        k.key = ui::SharedString(std::string(1, static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch)));
        k.modifiers.shift = ch >= 'A' && ch <= 'Z';
        k.key_char = std::string(1, ch);
        t.window().on_input(ui::KeyDownInput{k, false});
        // The text is a separate event that follows the key press. The key events alone don't
        // carry the typed character as text input.
        t.window().on_input(ui::TextInput{std::string(1, ch)});
        t.window().on_input(ui::KeyUpInput{k});
        t.draw();
    }
    void focus_trigger() {
        // Focus is set on the trigger's stop directly. A click would open the panel as well.
        t.window().focus(orvane::util::tab_stop_handle(part("focus"), t.window(), app));
        t.draw();
    }
};

// ---- the gesture table, owned and controlled

struct Gesture {
    const char* name;
    bool multiple;
    Keys selected;
    // Brings the autocomplete to the starting point. What it reports is cleared from the log
    // before act runs.
    std::function<void(Autocompletes&)> setup;
    std::function<void(Autocompletes&)> act;
    // The complete list in order, so an extra report fails the case just as a missing one does.
    std::vector<std::string> reports;
};

const std::vector<Gesture>& gestures() {
    // Built once and kept for the whole run, so references to its rows stay valid. The configure
    // closure in the test below relies on that.
    static const std::vector<Gesture> table = {
        {"trigger click", false, {}, [](Autocompletes&) {}, [](Autocompletes& a) { a.t.click(a.part("trigger")); },
         {"open:true"}},
        {"pointer pick, single", false, {},
         [](Autocompletes& a) { a.t.click(a.part("trigger")); },
         [](Autocompletes& a) { a.t.click(a.row("grape")); }, {"one:grape", "all:grape", "open:false"}},
        // Multiple mode appends and stays open.
        {"pointer pick, multiple", true, {"banana"},
         [](Autocompletes& a) { a.t.click(a.part("trigger")); },
         [](Autocompletes& a) { a.t.click(a.row("apple")); }, {"one:apple", "all:banana,apple"}},
        {"enter on the cursor row", false, {},
         [](Autocompletes& a) {
             // The click opens the panel without a cursor on any row the case depends on; the Down
             // that follows puts it on the first row, "apple", for Enter to pick.
             a.t.click(a.part("trigger"));
             a.t.press("down");
         },
         [](Autocompletes& a) { a.t.press("enter"); }, {"one:apple", "all:apple", "open:false"}},
        // The clear never reports a single key and leaves the panel as it was.
        {"clear button", false, {"grape"}, [](Autocompletes&) {}, [](Autocompletes& a) { a.t.click(a.part("clear")); },
         {"all:", "clear"}},
        {"down on the closed trigger", false, {}, [](Autocompletes& a) { a.focus_trigger(); },
         [](Autocompletes& a) { a.t.press("down"); }, {"open:true"}},
        {"escape", false, {}, [](Autocompletes& a) { a.t.click(a.part("trigger")); },
         [](Autocompletes& a) { a.t.press("escape"); }, {"open:false"}},
        {"press outside", false, {}, [](Autocompletes& a) { a.t.click(a.part("trigger")); },
         [](Autocompletes& a) { a.t.click_at({700, 500}); }, {"open:false"}},
    };
    return table;
}

TEST_F(Autocompletes, EachGestureReportsInItsOrderOwnedAndControlled) {
    for (const bool owned : {true, false}) {
        for (const Gesture& g : gestures()) {
            SCOPED_TRACE(fmt::format("{} ({})", g.name, owned ? "owned" : "controlled"));
            // A new state means new part ids, so a selection or open panel from the previous case
            // is not carried over into this one.
            state = app.make<InputState>(InputState(app));
            controlled = !owned;
            owner_open = false;
            // In the controlled round the selection comes from here through value(). In the owned
            // round default_value() below supplies it.
            owner_keys = g.selected;
            configure = [&g](Autocomplete a) {
                if (g.multiple) a = std::move(a).selection_mode(SelectionMode::Multiple);
                if (!g.selected.empty()) a = std::move(a).default_value(g.selected);
                return a;
            };
            show_auto();
            g.setup(*this);
            log.clear();
            g.act(*this);
            t.draw();
            EXPECT_EQ(log, g.reports);
            // Taking the focus away and waiting 300 ms lets a panel that the gesture left open go
            // before the next case. Its reports don't matter, since the log is cleared again after
            // the next setup.
            t.window().blur();
            t.advance(300);
        }
    }
}

// ---- typing and picking

TEST_F(Autocompletes, TypingSeatsTheCursorOnTheFirstEnabledMatchBackspaceClearsIt) {
    configure = [](Autocomplete a) { return std::move(a).disabled_keys(Keys{"apple"}); };
    show_auto();
    t.click(part("trigger"));
    type_char('A');
    EXPECT_TRUE(t.bounds_of(row("apple")));   // Apple, Grape and Banana all hold an "a"
    EXPECT_EQ(cursor(), "grape");             // Apple is disabled
    // The match is found anywhere in the label and regardless of case: "Ap" is inside "Grape" too,
    // but not in "Banana".
    type_char('p');
    EXPECT_FALSE(t.bounds_of(row("banana")));  // "ap": Apple and Grape, in collection order
    EXPECT_EQ(cursor(), "grape");
    // The text is back to "A", which matches all three rows again, yet the cursor goes away: only
    // typing seats it, not deleting.
    t.press("backspace");
    t.draw();
    EXPECT_EQ(cursor(), "none");
}

TEST_F(Autocompletes, AnEnterPickClosesWithoutTheReleaseReopeningIt) {
    show_auto();
    t.click(part("trigger"));
    t.press("down");
    // press() covers the key going down and up. The pick happens while the key is down, so its
    // release must not act on the trigger as a new Enter.
    t.press("enter");
    t.advance(300);
    EXPECT_FALSE(open());
    // A single "open:true" at the start proves that the panel did not close and reopen in between,
    // which the final state alone would not show.
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "one:apple", "all:apple", "open:false"}));
}

TEST_F(Autocompletes, APointerPickFocusesTheTrigger) {
    show_auto();
    t.click(part("trigger"));
    EXPECT_TRUE(state.read(app).focus_handle().is_focused(t.window()));  // the search field, once per opening
    t.click(row("banana"));
    t.draw();
    EXPECT_TRUE(trigger_focused());
}

TEST_F(Autocompletes, OnePressOnAnOpenPanelsTriggerReportsFalseOnce) {
    show_auto();
    t.click(part("trigger"));
    log.clear();
    // The same press lands outside the panel and on its trigger. If both acted on it, the log
    // would hold a second entry, or the panel would be open again.
    t.click(part("trigger"));
    t.advance(300);
    EXPECT_EQ(log, std::vector<std::string>{"open:false"});
    EXPECT_FALSE(open());
}

TEST_F(Autocompletes, EscapeClosesAndFocusesTheTrigger) {
    show_auto();
    t.click(part("trigger"));
    t.press("escape");
    t.advance(300);
    EXPECT_FALSE(open());
    EXPECT_TRUE(trigger_focused());
}

// The list closes once the search field loses the focus to Tab or Shift+Tab, after an Enter pick of a
// multiple list that stayed open too: Tab goes on past the autocomplete, Shift+Tab to its trigger.
TEST_F(Autocompletes, TabOrShiftTabFromTheSearchFieldClosesTheList) {
    configure = [](Autocomplete a) { return std::move(a).selection_mode(SelectionMode::Multiple); };
    show_auto();
    for (const char* key : {"tab", "shift-tab"}) {
        SCOPED_TRACE(key);
        focus_trigger();
        // The first Down opens the panel from the trigger, the second moves the cursor to a row,
        // and Enter then picks it without closing, since the mode is multiple.
        t.press("down");
        t.press("down");
        t.press("enter");
        t.draw();
        ASSERT_TRUE(open());
        // The selection stays from one round to the next, so the pick may report different keys.
        // Only what Tab or Shift+Tab causes is compared.
        log.clear();
        t.press(key);
        t.advance(300);
        EXPECT_FALSE(open());
        // Tab lands on the stage's stop behind the autocomplete, while Shift+Tab goes back to its
        // trigger.
        EXPECT_TRUE(std::string_view(key) == "tab" ? part_focused("after") : trigger_focused());
        EXPECT_EQ(log, std::vector<std::string>{"open:false"});
    }
}

TEST_F(Autocompletes, TheClearButtonHidesAtOnceFadesInAndNeverToggles) {
    configure = [](Autocomplete a) { return std::move(a).default_value(Keys{"grape"}); };
    show_auto();
    // Lets any fade from the first frames finish, so the full opacity below is a settled value.
    t.advance(300);
    EXPECT_FLOAT_EQ(clear_opacity(), 1.0f);
    t.click(part("clear"));
    t.draw();
    EXPECT_FLOAT_EQ(clear_opacity(), 0.0f);  // at once
    EXPECT_FALSE(open());                    // the click never reached the trigger
    // The button has nothing to clear now, so a new pick is needed to bring it back and start the
    // fade.
    t.click(part("trigger"));
    t.click(row("apple"));
    t.draw();
    // 75 ms falls within the fade, so the opacity has to be strictly between 0 and 1. With the 150
    // ms below, 225 ms have passed and the fade is over.
    t.advance(75);
    const float halfway = clear_opacity();
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    t.advance(150);
    EXPECT_FLOAT_EQ(clear_opacity(), 1.0f);
}

TEST_F(Autocompletes, AReadOnlyAutocompleteOpensPicksAndClears) {
    configure = [](Autocomplete a) { return std::move(a).is_read_only(true); };
    show_auto();
    t.click(part("trigger"));
    t.click(row("grape"));
    // The panel has to be gone before the clear button is pressed, so that the click counts for
    // the button and not as a press outside an open panel.
    t.advance(300);
    t.click(part("clear"));
    t.draw();
    EXPECT_EQ(log, (std::vector<std::string>{"open:true", "one:grape", "all:grape", "open:false", "all:", "clear"}));
}

TEST_F(Autocompletes, AnEmptyCollectionRefusesToOpenWithoutReporting) {
    // Done before show_auto(), so the component sees no items from its first frame on.
    items.clear();
    show_auto();
    t.click(part("trigger"));
    t.draw();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(open());
}

TEST_F(Autocompletes, TheTriggerNamesTheSelectionInPickOrder) {
    configure = [](Autocomplete a) {
        // The second "banana" is a duplicate and is dropped. The order stays as given, not the
        // collection's, where Apple comes first.
        return std::move(a).selection_mode(SelectionMode::Multiple).default_value(Keys{"banana", "apple", "banana"});
    };
    show_auto();
    const ui::AccessNode* trigger = node(part("trigger"));
    ASSERT_TRUE(trigger);
    // The description uses the items' labels, not their keys. One that is absent compares as empty
    // text and fails the check.
    EXPECT_EQ(trigger->props.description.value_or(""), "Banana, Apple");
}

}  // namespace
