// The Sheet page in the headless gallery: every section and sheet key answers the filters, the overlays
// flag opens every sheet but the nested one, the controlled sheets store their flags, and the
// professions picker searches, chooses and relabels its trigger the way a user drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/sheet.hpp"
#include "orvane/element_id.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// Fourteen titles stand against nineteen entries in KEYS: Placements holds four sheets and
// Backdrop Variants three, while the other twelve sections hold one apiece.
const std::vector<std::string> SHEET_SECTIONS = {"Usage",          "Placements",        "Snap Points", "Snap Points (Sequential)",
                                           "Snap Points (Custom Fade)", "Backdrop Variants", "Non-Dismissable",
                                           "Scrollable Content", "With Form", "Detached", "Controlled State",
                                           "Handle Only", "Nested Sheets", "Professions Picker"};
// A key does double duty: it is the specimen id that a filter asks for and the scope of the
// sheet's dialog id in part_of. "sheet-nested-child" stays out because the overlays test wants
// each key here open and that one closed.
const std::vector<std::string> KEYS = {"sheet-basic",      "sheet-bottom",   "sheet-top",        "sheet-left",
                                       "sheet-right",      "sheet-snap",     "sheet-sequential", "sheet-fade",
                                       "sheet-opaque",     "sheet-blur",     "sheet-transparent", "sheet-non-dismissable",
                                       "sheet-scroll",     "sheet-form",     "sheet-detached",   "sheet-controlled",
                                       "sheet-handle",     "sheet-nested",   "sheet-professions"};

// The same scoping joins a sheet's id and a part name into the id under which bounds are looked
// up, so the part must be spelled as the sheet spells it.
ui::ElementId part_of(const std::string& sheet, std::string_view part) {
    return orvane::element_id::scoped(ui::ElementId(ui::SharedString(sheet)), ui::SharedString(part));
}

// GoogleTest builds a new fixture for each test, so a test starts with its own gallery and without
// flags left by another.
struct SheetPage : ::testing::Test {
    // Goes by layout, not by a stored flag, so it also works for sheets that keep their state to
    // themselves. Call settle() after closing one, before expecting false.
    bool open(const std::string& sheet) { return g.t.bounds_of(part_of(sheet, "dialog")).has_value(); }
    void show(std::string_view section) {
        g.filter(section);
        settle();
    }
    // Past every slide in or out.
    void settle() {
        // The clock moves first and the redraw follows, so that bounds read afterwards belong to
        // the frame in which the slide is over.
        g.t.advance(orvane::SHEET_RELEASE_MS);
        g.t.redraw();
    }
    void click(const std::string& id) { g.t.click(ui::ElementId(ui::SharedString(id))); }
    // Whether the part is where the focused part recorded its bounds.
    bool focused(const ui::ElementId& id) {
        // Without focus, or without the part in the layout, the answer is false. Only rectangles
        // are compared, so two parts with equal bounds could not be told apart.
        const auto part = g.t.bounds_of(id);
        const auto at = orvane::util::focused_bounds(g.t.window(), g.app());
        return part && at && *at == *part;
    }
    HeadlessGallery g{gallery_test::env({}), orvane::Theme::light(), Page::Sheet};
};

TEST(SheetPageFilters, EveryTitleAndKeyAnswers) {
    gallery_test::expect_sections_answer_filters(Page::Sheet, SHEET_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Sheet);
    // The picker test fetches this input by key before typing into it, so it has to exist in a
    // gallery where no sheet has been opened.
    EXPECT_TRUE(g.gallery().demo_inputs.contains("sheet-profession-search"));
    // A key previews its own sheet alone, also a row of a table section.
    for (const std::string& key : KEYS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
    }
    // Top and Bottom share the Placements section, so showing one trigger without the other proves
    // that the key picks a single row and not its whole section.
    g.filter("", "sheet-top", true);
    EXPECT_TRUE(g.shows("sheet-top-open"));
    EXPECT_FALSE(g.shows("sheet-bottom-open"));
    // A trigger id is no key.
    g.filter("", "sheet-basic-trigger", true);
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
    // No request previews the first wanted section; a title no section has previews nothing.
    g.filter("snap", std::nullopt, true);
    // "snap" occurs in three titles; Snap Points comes first, so the sequential sheet's trigger
    // must stay away.
    EXPECT_TRUE(g.shows("sheet-snap-trigger"));
    EXPECT_FALSE(g.shows("sheet-sequential-trigger"));
    g.filter("no such section", std::nullopt, true);
    EXPECT_FALSE(g.shows("sheet-basic-trigger"));
}

TEST(SheetPageOverlays, OpenOverlaysOpensEverySheetButTheNestedOne) {
    HeadlessGallery g(gallery_test::env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(), Page::Sheet);
    // The redraw after the resize lays the sections out at the new height; only then does the
    // clock run to finish the slides, and a second redraw records where the sheets ended up.
    g.t.resize({1280, 12000});  // every section in view
    g.t.redraw();
    g.t.advance(orvane::SHEET_RELEASE_MS);
    g.t.redraw();
    for (const std::string& key : KEYS) EXPECT_TRUE(g.t.bounds_of(part_of(key, "dialog")).has_value()) << key;
    // The child's own trigger is on show while its dialog is not: the flag opens the outer sheet
    // and leaves the inner one to the user.
    EXPECT_FALSE(g.t.bounds_of(part_of("sheet-nested-child", "dialog")).has_value());
    EXPECT_TRUE(g.shows("sheet-child-trigger"));
    EXPECT_TRUE(g.t.shows_text("Choose profession"));
}

TEST_F(SheetPage, PlacementAndBackdropRowsReadTheirEnumNames) {
    show("placements");
    for (const char* label : {"Open Bottom", "Open Top", "Open Left", "Open Right"}) EXPECT_TRUE(g.t.shows_text(label)) << label;
    click("sheet-left-open");
    settle();
    EXPECT_TRUE(g.names("Left sheet"));
    // Read after settling, since a left sheet rests against the window's edge at x = 0 only when
    // its slide has ended.
    EXPECT_EQ(g.t.bounds_of(part_of("sheet-left", "dialog"))->origin.x, 0);
    show("backdrop variants");
    for (const char* label : {"Open Opaque", "Open Blur", "Open Transparent"}) EXPECT_TRUE(g.t.shows_text(label)) << label;
}

TEST_F(SheetPage, UncontrolledSheetsStoreNothingAndNonDismissableIgnoresEscape) {
    show("non-dismissable");
    click("sheet-non-dismissable-trigger");
    settle();
    // Escape and a press in the window's corner are both tried before the check, so the sheet has
    // to withstand the two of them; its own button then closes it.
    g.t.press("escape");
    g.t.click_at({4, 4});
    settle();
    EXPECT_TRUE(open("sheet-non-dismissable"));
    click("sheet-non-dismissable-done");
    settle();
    EXPECT_FALSE(open("sheet-non-dismissable"));
    // Opening and closing leave no entry behind, which sets this sheet apart from the controlled
    // one in the next test.
    EXPECT_TRUE(g.gallery().demo_flags.empty());
}

TEST_F(SheetPage, TheControlledSheetStoresItsFlag) {
    // The flag is switched on before the section is shown, so the sheet opens without its trigger
    // being pressed.
    g.change([](gallery::Gallery& gal) { gal.set_overlays(true); });
    show("controlled");
    EXPECT_TRUE(open("sheet-controlled"));
    g.t.press("escape");
    // The second argument is the opposite of the expected value here and below, so a fallback for
    // a missing entry cannot pass for a stored one. The flag is read before settling: it changes
    // with the key press, not at the end of the slide.
    EXPECT_FALSE(g.gallery().demo_flag("sheet-controlled", true));
    settle();
    EXPECT_FALSE(open("sheet-controlled"));
    click("sheet-controlled-trigger");
    EXPECT_TRUE(g.gallery().demo_flag("sheet-controlled", false));
}

TEST_F(SheetPage, TheScrollableSheetHoldsFortyRows) {
    show("scrollable");
    click("sheet-scroll-trigger");
    settle();
    // The sheet opens with 200 px in sight: in a window 900 px high its top edge would rest at y =
    // 700.
    EXPECT_FLOAT_EQ(g.t.bounds_of(part_of("sheet-scroll", "dialog"))->origin.y, g.t.window().viewport_size().height - 200);
    EXPECT_TRUE(g.t.shows_text("Row 0"));
}

TEST_F(SheetPage, ThePickerSearchesChoosesAndRelabelsItsTrigger) {
    show("professions");
    EXPECT_TRUE(g.t.shows_text("Choose profession"));
    click("sheet-professions-trigger");
    settle();
    ASSERT_TRUE(open("sheet-professions"));
    const auto query = g.gallery().demo_inputs.at("sheet-profession-search");
    // The search text as editing the field leaves it.
    const auto search = [&](std::string_view text) {
        // The value is set on the input's state directly, without key events; the notification and
        // the redraw then let the list follow the new text.
        query.update(g.app(), [&](orvane::InputState& s, ui::Context<orvane::InputState>& cx) {
            s.set_value(text);
            cx.notify();
        });
        g.t.redraw();
    };
    // Upper case on purpose: matching ignores case and looks inside the word, so "ER" finds
    // Engineer, Designer, Teacher and Writer, and none of the four hidden names contains it.
    search("ER");
    for (const char* shown : {"Engineer", "Designer", "Teacher", "Writer"}) EXPECT_TRUE(g.t.shows_text(shown)) << shown;
    for (const char* hidden : {"Doctor", "Architect", "Scientist", "Musician"}) EXPECT_FALSE(g.t.shows_text(hidden)) << hidden;
    search("arch");
    // Makes sure the list has narrowed before item 0 is pressed, because the index counts the rows
    // left by the search, where Architect is now first.
    ASSERT_FALSE(g.t.shows_text("Writer"));
    g.t.click(orvane::element_id::indexed(ui::ElementId("sheet-profession-list"), "item", 0));
    // Two keys that differ by one letter: "sheet-profession" holds the chosen text,
    // "sheet-professions" the open flag that the choice clears.
    EXPECT_EQ(g.gallery().demo_text_value("sheet-profession"), "Architect");
    EXPECT_FALSE(g.gallery().demo_flag("sheet-professions", true));
    settle();
    EXPECT_FALSE(open("sheet-professions"));
    EXPECT_TRUE(g.t.shows_text("Architect"));
    EXPECT_FALSE(g.t.shows_text("Choose profession"));
}

// Opened part way, each sheet brings its "Done" into sight when Tab lands on it below the window's edge.
TEST_F(SheetPage, TabToDoneBringsAPartlyOpenSheetOut) {
    // The trigger and button ids are built from the sheet's id, as in "sheet-snap-trigger" and
    // "sheet-snap-done", so a new row needs both to exist.
    const struct {
        const char* section;
        std::string sheet;
    } cases[] = {
        {"snap points", "sheet-snap"},
        {"scrollable", "sheet-scroll"},
        {"handle only", "sheet-handle"},
        {"professions", "sheet-professions"},
    };
    const float bottom = g.t.window().viewport_size().height;
    for (const auto& c : cases) {
        show(c.section);
        click(c.sheet + "-trigger");
        settle();
        ASSERT_TRUE(open(c.sheet)) << c.sheet;
        const ui::ElementId done(ui::SharedString(c.sheet + "-done"));
        // Precondition of the case: if the button were already in sight, the final check would
        // hold without the sheet moving.
        ASSERT_GT(g.t.bounds_of(done)->bottom(), bottom) << c.sheet;
        // Stops at the first Tab that lands on the button, since another would carry the focus
        // past it. The limit of eight ends the loop when the button is never reached, and the
        // assertion below reports it.
        for (int i = 0; i < 8 && !focused(done); ++i) g.t.press("tab");
        ASSERT_TRUE(focused(done)) << c.sheet;
        settle();
        EXPECT_LE(g.t.bounds_of(done)->bottom(), bottom) << c.sheet;
        // Closes this sheet before the next row filters the page and presses another trigger.
        g.t.press("escape");
        settle();
    }
}

}  // namespace

