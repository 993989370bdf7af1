/*
 * Checks the command palette on two levels. The first tests call its plain functions in the order
 * they feed each other: a query gives matching command indices, those give rows with group
 * headers, the rows give the stops the highlight may rest on, and the stops settle the cursor. The
 * later ones type, press and click in a test window, reading the result from the accessibility
 * tree, the layout and a shared log. As the owner of the open state, the fixture must write back
 * what the palette reports.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/command_palette.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/element_id.hpp"

namespace {

using orvane::CommandItem;
using orvane::CommandPalette;
using orvane::MatchesCache;
using orvane::command_palette::Cursor;
using orvane::command_palette::PaletteRow;
namespace cp = orvane::command_palette;
namespace element_id = orvane::element_id;

CommandItem dark_mode() {
    return CommandItem("toggle-theme", "Toggle dark mode")
        .group("Preferences")
        .keywords({"theme", "light", "dark", "appearance"});
}

// ------------------------------------------------------------------------------------------ matching

TEST(CommandMatching, EveryWordLiesInsideOneLine) {
    const std::string text = dark_mode().search_text();
    // Label, keywords and group are joined by line feeds in this order. The separator matters: a
    // query word holds no white space, so it cannot match across two parts.
    EXPECT_EQ(text, "Toggle dark mode\ntheme\nlight\ndark\nappearance\nPreferences");
    const struct {
        std::string_view query;
        bool matches;
    } cases[] = {
        {"dark mode", true},
        {"mode appearance", true},    // one word in the label, one in a keyword
        {"preferences toggle", true}, // group and label, in any order
        {"  MODE\tdark ", true},
        {"darkmode", false},
        {"modetheme", false},         // spans the line feed between label and keyword
        {"dark nothing", false},
    };
    // Case is ignored and a tab separates words like a space. Each word is looked up on its own,
    // so order does not matter but all of them must be found.
    for (const auto& c : cases) EXPECT_EQ(cp::matches_words(text, c.query), c.matches) << c.query;
    // Accents are dropped on either side, in the query here and in the text below, while a
    // ligature is not spelled out as two letters.
    EXPECT_TRUE(cp::matches_words("cafe", "CAFÉ"));
    EXPECT_TRUE(cp::matches_words("Crème", "creme"));
    EXPECT_FALSE(cp::matches_words("Æther", "ae"));
}

TEST(CommandMatching, BlankQueriesListEverythingWithoutTheFilter) {
    const std::vector<CommandItem> commands = {CommandItem("a", "Alpha"), CommandItem("b", "Beta")};
    int calls = 0;
    // The comma operator counts the call and then returns false, so this filter rejects whatever
    // it is asked about.
    const orvane::CommandFilter filter = [&](const CommandItem&, std::string_view) { return ++calls, false; };
    MatchesCache cache;
    // White space alone counts as blank: both indices come back even though the filter would have
    // refused them.
    EXPECT_EQ(cp::palette_matches(commands, " \t", filter, cache), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(cp::palette_matches(commands, "x", filter, cache).empty());
    // One call for each of the two commands. The same cache has just served the blank query, so a
    // new query must not reuse that answer.
    EXPECT_EQ(calls, 2);
}

TEST(CommandMatching, KeepsListOrderAndResolvesSharedIdsToTheLast) {
    const std::vector<CommandItem> commands = {CommandItem("x", "Open file"), CommandItem("y", "Open folder"),
                                               CommandItem("x", "Open recent")};
    MatchesCache cache;
    // Commands 0 and 2 share the id "x", and both match. Each is resolved to the last holder of
    // the id, index 2, so that index appears twice, in the places of the two matches.
    EXPECT_EQ(cp::palette_matches(commands, "open", {}, cache), (std::vector<std::size_t>{2, 1, 2}));
}

TEST(CommandMatching, AChangedSearchTextRecomputes) {
    std::vector<CommandItem> commands = {CommandItem("a", "Alpha"), CommandItem("b", "Beta")};
    MatchesCache cache;
    // Leaves an empty answer for "gamma" in the cache.
    EXPECT_EQ(cp::palette_matches(commands, "gamma", {}, cache), std::vector<std::size_t>{});
    // Query, ids, labels and list length stay the same; just a keyword is new. A cache that
    // compared less than the search text would return the stale empty answer.
    commands[1] = CommandItem("b", "Beta").keywords({"gamma"});
    EXPECT_EQ(cp::palette_matches(commands, "gamma", {}, cache), (std::vector<std::size_t>{1}));
}

TEST(CommandRows, GroupsInOrderOfFirstMatchWithOneHeaderlessBlock) {
    const std::vector<CommandItem> commands = {
        CommandItem("a1", "A one").group("A"), CommandItem("n1", "No group"), CommandItem("b1", "B one").group("B"),
        CommandItem("a2", "A two").group("A"), CommandItem("n2", "Also none")};
    // Command 0 opens group A, which also takes 3; command 1 opens the block without a group,
    // which takes 4; command 2 opens B. A block stands where its first match stood, and its
    // members keep list order.
    const cp::PaletteLayout layout = cp::palette_rows(commands, {0, 1, 2, 3, 4});
    EXPECT_EQ(layout.rows, (std::vector<PaletteRow>{PaletteRow::header(0), PaletteRow::item(0), PaletteRow::item(3),
                                                    PaletteRow::item(1), PaletteRow::item(4), PaletteRow::header(1),
                                                    PaletteRow::item(2)}));
    // A header row holds an index into this list, and the block without a group has no entry, so B
    // is header 1 although it is the third block.
    EXPECT_EQ(layout.headers, (std::vector<ui::SharedString>{"A", "B"}));
}

TEST(CommandRows, CursorStaysOnlyOnAStopOfAnUnchangedQuery) {
    const std::vector<CommandItem> commands = {CommandItem("h", "Hidden").is_disabled(true), CommandItem("a", "A"),
                                               CommandItem("b", "B")};
    const cp::PaletteLayout layout = cp::palette_rows(commands, {0, 1, 2});
    // There are no groups here, so row and command indices coincide. Row 0 is disabled and
    // therefore no stop.
    const std::vector<std::size_t> stops = cp::palette_stops(commands, layout.rows);
    EXPECT_EQ(stops, (std::vector<std::size_t>{1, 2}));
    const struct {
        const char* what;
        // The highlight is remembered by command id, not by position, so it can be found again
        // after the rows have moved.
        std::optional<ui::SharedString> stored;
        bool changed;
        std::optional<Cursor> expected;
    } cases[] = {
        {"none stored", std::nullopt, false, Cursor{1, "a"}},
        {"kept", "b", false, Cursor{2, "b"}},
        {"query changed", "b", true, Cursor{1, "a"}},
        {"no longer listed", "gone", false, Cursor{1, "a"}},
        {"disabled", "h", false, Cursor{1, "a"}},
    };
    // A changed query sends the cursor to the first stop even though "b" is still listed; an id
    // that is gone or disabled ends there too.
    for (const auto& c : cases)
        EXPECT_EQ(cp::resolve_cursor(c.stored, c.changed, commands, layout.rows, stops), c.expected) << c.what;
    const std::vector<CommandItem> disabled = {CommandItem("h", "Hidden").is_disabled(true)};
    const cp::PaletteLayout only = cp::palette_rows(disabled, {0});
    // Rows without a single stop give no cursor at all, so callers must handle nullopt.
    EXPECT_EQ(cp::resolve_cursor(std::nullopt, true, disabled, only.rows, cp::palette_stops(disabled, only.rows)),
              std::nullopt);
}

TEST(CommandShortcut, IsThePlatformsShortcutModifierWithKAlone) {
    ui::TestWindow t({200, 200});
    ui::App& app = t.app();
    const auto stroke = [](ui::Modifiers m, const char* key = "k") { return ui::Keystroke{ui::SharedString(std::string_view(key)), m, std::nullopt}; };
    const struct {
        ui::Keystroke keystroke;
        // The expected answers with the macOS flag off and on. Control and the platform key
        // together fail on both, since the extra modifier spoils the shortcut.
        bool other, macos;
    } cases[] = {
        {stroke({.control = true}), true, false},
        {stroke({.platform = true}), false, true},
        {stroke({.control = true, .shift = true}), false, false},
        {stroke({.control = true, .alt = true}), false, false},
        {stroke({.control = true, .platform = true}), false, false},
        {stroke({}), false, false},
        {stroke({.control = true, .function = true}), true, false},  // the function key is not looked at
        {stroke({.control = true}, "j"), false, false},
    };
    for (const auto& c : cases) {
        // The platform is forced before each call, so the result does not depend on the machine
        // running the test.
        app.set_is_macos_for_tests(false);
        EXPECT_EQ(orvane::is_command_palette_shortcut(c.keystroke, app), c.other);
        app.set_is_macos_for_tests(true);
        EXPECT_EQ(orvane::is_command_palette_shortcut(c.keystroke, app), c.macos);
    }
}

// ------------------------------------------------------------------------------------------ like a user

struct Palette : orvane_test::ComponentTest {
    Palette() : ComponentTest({{800, 600}, orvane_test::TabStops::Around}) {}
    bool open = false;
    float list_max_h = 320;
    std::vector<std::string> log;
    // Five commands in two groups. The disabled one sits between two enabled ones, so moving down
    // from the first has to step over it.
    std::vector<CommandItem> commands = {
        CommandItem("button", "Button").group("Components"),
        CommandItem("off", "Disabled thing").group("Components").is_disabled(true),
        CommandItem("card", "Card").group("Components").description("A surface").shortcut({"Ctrl", "C"}),
        dark_mode(),
        CommandItem("motion", "Toggle reduced motion").group("Preferences"),
    };

    void show_palette() {
        show([this] {
            // Reads the fixture's fields on each build, so a test may replace the commands or the
            // height cap before showing the palette.
            return CommandPalette("pal", commands)
                .is_open(open)
                .list_max_h(list_max_h)
                .on_open_change([this](bool o, ui::Window& w, ui::App&) {
                    log.push_back(o ? "open:true" : "open:false");
                    open = o;
                    w.refresh();  // as an owner that notifies
                })
                .on_select([this](const ui::SharedString& id, ui::Window&, ui::App&) {
                    log.push_back("select:" + std::string(id));
                });
        });
    }
    void set_open(bool o) {
        open = o;
        (void)t.redraw();
    }
    // The extra "item" level keeps a command whose id is, say, "list" apart from the palette's own
    // part of that name.
    static ui::ElementId row(std::string_view id) {
        return element_id::scoped(element_id::scoped(ui::ElementId("pal"), "item"), ui::SharedString(id));
    }
    static ui::ElementId part(std::string_view name) {
        return element_id::scoped(ui::ElementId("pal"), ui::SharedString(name));
    }
    // The names of the listed commands, and of the highlighted one.
    std::vector<std::string> listed() {
        // Collects options in tree order. Group titles have another role and stay out, while
        // disabled commands are included. An option must have a name, as it is read without a
        // check.
        std::vector<std::string> out;
        for (const ui::AccessNode& n : t.accessibility_tree().nodes())
            if (n.props.role == ui::Role::ListBoxOption) out.emplace_back(*n.props.name);
        return out;
    }
    // Returns the first option marked selected. One that leaves the mark unset does not count, and
    // nullopt means nothing is highlighted.
    std::optional<std::string> highlighted() {
        for (const ui::AccessNode& n : t.accessibility_tree().nodes())
            if (n.props.role == ui::Role::ListBoxOption && n.props.selected == true) return std::string(*n.props.name);
        return std::nullopt;
    }
    // Stays true during the exit, when open is already false.
    bool shown() { return t.bounds_of(part("dialog")).has_value(); }
};

TEST_F(Palette, OpeningTakesTheFocusAndTypingHighlightsTheFirstEnabledMatch) {
    show_palette();
    t.click("before");
    set_open(true);
    EXPECT_FALSE(part_focused("before"));
    EXPECT_EQ(highlighted(), "Button");
    EXPECT_EQ(listed().size(), 5u);
    // No click on the search field is needed, because opening has moved the focus there.
    t.type_text("toggle");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Toggle dark mode", "Toggle reduced motion"}));
    EXPECT_EQ(highlighted(), "Toggle dark mode");
    // Typing appends, so the query is now "toggle mot". "Toggle dark mode" contains "mo" but not
    // "mot" and drops out.
    t.type_text(" mot");
    EXPECT_EQ(highlighted(), "Toggle reduced motion");
}

TEST_F(Palette, ArrowsWrapAndSkipHeadersAndDisabledRows) {
    show_palette();
    set_open(true);
    // Starting on Button, the first press passes the disabled row, the second passes the
    // Preferences title, and the fourth wraps from the end to the start.
    const std::vector<std::string_view> downs = {"Card", "Toggle dark mode", "Toggle reduced motion", "Button"};
    for (std::string_view expected : downs) {
        t.press("down");
        EXPECT_EQ(highlighted(), expected);
    }
    t.press("up");
    EXPECT_EQ(highlighted(), "Toggle reduced motion");
    // With alt held the arrow is not a highlight move.
    t.press("alt-up");
    EXPECT_EQ(highlighted(), "Toggle reduced motion");
}

TEST_F(Palette, MovingTheHighlightScrollsItIntoViewAndHoveringDoesNot) {
    // Low enough that the five commands and two titles do not fit, so the list has to scroll.
    list_max_h = 160;
    show_palette();
    set_open(true);
    const ui::Bounds list = *t.bounds_of(part("list"));
    // From the first command this wraps to the last, which lies below the visible part until the
    // list scrolls.
    t.press("up");
    const ui::Bounds last = *t.bounds_of(row("motion"));
    EXPECT_LE(last.bottom(), list.bottom() + 0.5f);
    t.press("down");  // wraps to the first and scrolls back
    const ui::Bounds first = *t.bounds_of(row("button"));
    EXPECT_GE(first.top(), list.top() - 0.5f);
    hover(row("card"));
    EXPECT_EQ(highlighted(), "Card");
    // Same bounds as before the hover: the highlight moved but the list did not.
    EXPECT_EQ(*t.bounds_of(row("button")), first);
    // A disabled row does not take the highlight, and the one on Card is not lost either.
    hover(row("off"));
    EXPECT_EQ(highlighted(), "Card");
}

// A pointer resting on the third row while the query changes: the row that slides under it takes no
// highlight, which goes to the first match, and Enter runs that.
TEST_F(Palette, TheHighlightFollowsThePointerOnlyWhenThePointerMoves) {
    // Without groups there are no titles to shift the rows. Alpha and Gamma lack "ta", which
    // leaves four matches with Zeta third, where Gamma was.
    commands = {CommandItem("alpha", "Alpha"), CommandItem("beta", "Beta"), CommandItem("gamma", "Gamma"),
                CommandItem("delta", "Delta"), CommandItem("zeta", "Zeta"), CommandItem("theta", "Theta")};
    show_palette();
    set_open(true);
    hover(row("gamma"));
    EXPECT_EQ(highlighted(), "Gamma");
    const ui::Point resting = t.bounds_of(row("gamma"))->center();
    t.type_text("ta");
    // These two are assertions that stop the test: unless Zeta really lies under the resting
    // pointer, the highlight check below would prove nothing.
    ASSERT_EQ(listed(), (std::vector<std::string>{"Beta", "Delta", "Zeta", "Theta"}));
    ASSERT_TRUE(t.bounds_of(row("zeta"))->contains(resting));
    EXPECT_EQ(highlighted(), "Beta");
    t.press("enter");
    EXPECT_EQ(log, (std::vector<std::string>{"open:false", "select:beta"}));
}

// At rest the list ends on a whole command: none is cut across the panel's bottom edge, and a group
// title never stands last with its commands all below it.
TEST_F(Palette, TheListStopsAtTheLastWholeCommandUnderItsCap) {
    list_max_h = 200;  // room for the first group and the next title, not for its first command
    show_palette();
    set_open(true);
    const ui::Bounds list = *t.bounds_of(part("list"));
    EXPECT_LE(list.size.height, 200);
    // Card is the last command of the first group, and 6 is the list's padding below it. The next
    // title would still fit under the cap but is left for scrolling.
    EXPECT_EQ(list.bottom(), t.bounds_of(row("card"))->bottom() + 6);
    for (std::string_view id : {"button", "off", "card", "toggle-theme", "motion"}) {
        const ui::Bounds r = *t.bounds_of(row(id));
        // Rows starting below the edge are out of sight and may end anywhere; one that starts
        // above it must also end above it.
        if (r.top() < list.bottom()) {
            EXPECT_LE(r.bottom(), list.bottom()) << id;
        }
    }
}

TEST_F(Palette, EnterClosesBeforeReportingTheCommand) {
    show_palette();
    set_open(true);
    // Enter with shift held runs nothing and leaves the palette open.
    t.press("shift-enter");
    EXPECT_TRUE(log.empty());
    t.press("down");
    t.press("enter");
    // The close comes first, so the owner's open flag is already false when on_select runs.
    EXPECT_EQ(log, (std::vector<std::string>{"open:false", "select:card"}));
}

TEST_F(Palette, ClickingADisabledRowDoesNothing) {
    show_palette();
    set_open(true);
    t.click(row("off"));
    EXPECT_TRUE(log.empty());
    // Works without reopening, which shows that the click on the disabled row did not close the
    // palette.
    t.click(row("motion"));
    EXPECT_EQ(log, (std::vector<std::string>{"open:false", "select:motion"}));
}

TEST_F(Palette, ShiftEscapeClosesAndTheFocusReturnsAfterTheExit) {
    show_palette();
    t.click("before");
    set_open(true);
    t.type_text("dark");
    // Shift does not stop escape from closing, unlike enter, which is ignored with shift.
    t.press("shift-escape");
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
    EXPECT_TRUE(shown());  // exiting
    // The focus is not handed back while the panel is still leaving, but once it is gone.
    EXPECT_FALSE(part_focused("before"));
    t.advance(100);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(part_focused("before"));
    set_open(true);
    EXPECT_EQ(listed().size(), 5u);  // an empty query again
    EXPECT_EQ(highlighted(), "Button");
}

TEST_F(Palette, ABackdropPressClosesWhileOpenButNotWhileExiting) {
    show_palette();
    set_open(true);
    // Choosing a command closes the palette too, so the log is cleared and the palette opened
    // again before the backdrop is tried.
    t.click(row("card"));  // inside the panel
    log.clear();
    set_open(true);
    t.click_at({400, 590});
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
    // No time has passed, so the palette is still exiting. The press must not report a second
    // close.
    t.click_at({400, 590});
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
}

TEST_F(Palette, EscapeUnderANewerOverlayLeavesThePaletteOpen) {
    bool top_open = false;
    show([&](ui::Window& w, ui::App& app) {
        // An overlay opened after the palette, holding no focus of its own.
        (void)orvane::util::overlay_scope(w, app, "newer", top_open, false);
        // This owner logs the request without acting on it, so open changes through set_open()
        // alone.
        return CommandPalette("pal", commands).is_open(open).on_open_change([this](bool o, ui::Window&, ui::App&) {
            log.push_back(o ? "open:true" : "open:false");
        });
    });
    set_open(true);
    // Opened after the palette is already up, which makes it the newer of the two.
    top_open = true;
    (void)t.redraw();
    // The newest overlay takes precedence for escape, even though the focus is in the palette.
    t.press("escape");
    EXPECT_TRUE(log.empty());
    top_open = false;
    (void)t.redraw();
    // With the newer overlay gone, the same key reaches the palette again.
    t.press("escape");
    EXPECT_EQ(log, std::vector<std::string>{"open:false"});
}

TEST_F(Palette, WithoutMatchesOnlyTheEmptyLabelShows) {
    show_palette();
    set_open(true);
    t.type_text("zzz");
    EXPECT_TRUE(listed().empty());
    // The block's 64 px plus 6 px of padding above and below make 76.
    EXPECT_EQ(t.bounds_of(part("list"))->size.height, 64 + 2 * 6);  // the empty block alone
    // With nothing highlighted, enter neither selects nor closes.
    t.press("enter");
    EXPECT_TRUE(log.empty());
}

}  // namespace
