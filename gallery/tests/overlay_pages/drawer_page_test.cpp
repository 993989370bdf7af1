// The Drawer page in the headless gallery: every section and keyed row answers the filters, every keyed
// drawer opens with the overlays flag, each drawer keeps its own flag, and its dismissal paths, its form
// and its navigation list work the way a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "dialog_page_fixture.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// The tests below call show() with lower-case pieces of these titles, such as "with form" or
// "scrollable", so a renamed title has to be changed there too.
const std::vector<std::string> DRAWER_SECTIONS = {"Usage",           "Placement", "Non-Dismissable",   "Scrollable Content",
                                           "Controlled State", "With Form", "Navigation Drawer", "Backdrop Variants"};
// One key serves four lookups: the specimen filter, the stored flag, the drawer's element id and,
// with "-open" added, its trigger. The Usage drawer is absent because its open state is the field
// drawer_open, not a keyed flag.
const std::vector<std::string> DRAWER_KEYED = {"dr-left",       "dr-right", "dr-top", "dr-bottom",    "dr-no-dismiss",
                                        "dr-scroll",     "dr-controlled", "dr-form", "dr-nav", "dr-bd-opaque",
                                        "dr-bd-blur",    "dr-bd-transparent"};

using gallery_test::dialog_close_trigger;
using gallery_test::dialog_part;

struct DrawerPage : gallery_test::DialogPageTest {
    DrawerPage() : DialogPageTest(Page::Drawer) {}
    // Hides the base fixture's press at (4, 4), which a drawer on the left or top edge would
    // cover. The panel must be drawn when this is called, since its bounds are dereferenced
    // unchecked.
    void press_outside(const std::string& drawer) {
        // Clear of the panel whichever edge it holds: the corner across from its edge.
        const ui::Bounds panel = *g.t.bounds_of(dialog_part(drawer, "dialog"));
        // Each axis picks its far side by itself, 4 px inside the 1280 by 820 window. A panel with
        // left 900 and top 0 is pressed at (4, 816); one with left 0 and top 500 at (1276, 4).
        g.t.click_at({panel.left() > 100 ? 4.0f : 1276.0f, panel.top() > 100 ? 4.0f : 816.0f});
    }
};

TEST(DrawerPageFilters, EveryTitleAndKeyAnswers) {
    gallery_test::expect_sections_answer_filters(Page::Drawer, DRAWER_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Drawer);
    g.filter("", "dr-top", true);
    EXPECT_TRUE(g.shows("dr-top-open"));
    for (const char* other : {"dr-left-open", "dr-bottom-open", "dr-open"}) EXPECT_FALSE(g.shows(other)) << other;
    g.filter("", "dr-bd-transparent", true);
    EXPECT_TRUE(g.shows("dr-bd-transparent-open"));
    EXPECT_FALSE(g.shows("dr-bd-blur-open"));
    g.filter("", "dr-nav", true);
    EXPECT_TRUE(g.shows("dr-nav-open"));
    EXPECT_FALSE(g.shows("dr-form-open"));
    // The Usage trigger and drawer ids are no specimen keys.
    for (const char* id : {"dr-open", "dr-usage"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        EXPECT_FALSE(g.shows("dr-open")) << id;
    }
    g.filter("", std::nullopt, true);
    EXPECT_TRUE(g.shows("dr-open"));
    g.filter("scroll", std::nullopt, true);
    EXPECT_TRUE(g.shows("dr-scroll-open"));
}

TEST(DrawerPageOverlays, OpenOverlaysOpensEveryKeyedDrawerAndUsageFollowsItsOwnField) {
    HeadlessGallery g(gallery_test::env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(), Page::Drawer);
    // The page lays out only the sections near the view, so the window is made tall enough for
    // every keyed drawer to have bounds.
    g.t.resize({1280, 6000});
    g.t.redraw();
    for (const std::string& drawer : DRAWER_KEYED) EXPECT_TRUE(g.t.bounds_of(dialog_part(drawer, "dialog")).has_value()) << drawer;
    for (const char* title : {"From the Left", "From the Top", "Backdrop: Blur", "Menu", "New issue"})
        EXPECT_TRUE(g.names(title)) << title;
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: open"));
    // The overlays flag stays on throughout, so a closed "dr-top" shows that a stored false
    // outranks it. "dr-bottom" has nothing stored and must still be open afterwards.
    g.change([](gallery::Gallery& gallery) {
        gallery.set_demo_flag("dr-top", false);
        gallery.drawer_open = false;
    });
    // There is no fixture here, so the exit is played out by hand; a closing panel may keep its
    // bounds until then.
    g.t.advance(300);
    g.t.redraw();
    EXPECT_FALSE(g.t.bounds_of(dialog_part("dr-top", "dialog")).has_value());
    EXPECT_FALSE(g.t.bounds_of(dialog_part("dr-usage", "dialog")).has_value());
    EXPECT_TRUE(g.t.bounds_of(dialog_part("dr-bottom", "dialog")).has_value());
}

TEST_F(DrawerPage, UsageOpensFromTheRightAndEveryPathClosesIt) {
    show("usage");
    for (const char* path : {"cancel", "confirm", "escape", "outside"}) {
        SCOPED_TRACE(path);
        g.t.click(ui::ElementId("dr-open"));
        ASSERT_TRUE(g.gallery().drawer_open);
        // The panel is measured at rest, because its right edge is compared exactly with the
        // window's 1280 px.
        settle();
        ASSERT_TRUE(open("dr-usage"));
        EXPECT_TRUE(g.names("Drawer Title"));
        EXPECT_EQ(g.t.bounds_of(dialog_part("dr-usage", "dialog"))->right(), 1280);
        EXPECT_FALSE(g.t.bounds_of(dialog_close_trigger("dr-usage")).has_value());
        const std::string p = path;
        if (p == "cancel") g.t.click(ui::ElementId("dr-cancel"));
        if (p == "confirm") g.t.click(ui::ElementId("dr-confirm"));
        if (p == "escape") g.t.press("escape");
        if (p == "outside") press_outside("dr-usage");
        // The flag must drop with the input itself, before settle(); the panel is checked after
        // its exit.
        EXPECT_FALSE(g.gallery().drawer_open);
        // Opening and closing Usage must leave the keyed map untouched, which shows that the two
        // kinds of state stay apart.
        EXPECT_TRUE(g.gallery().demo_flags.empty());
        settle();
        EXPECT_FALSE(open("dr-usage"));
    }
}

// Which paths close which drawer: (section, key, footer button or "", corner, escape, outside).
struct DrawerPathCase {
    const char* section;
    const char* key;
    // An empty string means that no footer button is tried.
    const char* footer;
    bool corner, escape, outside;
};

TEST_F(DrawerPage, EachDrawerClosesByItsOwnPathsOnly) {
    const DrawerPathCase cases[] = {
        {"non-dismissable", "dr-no-dismiss", "dr-no-dismiss-ok", false, false, false},
        {"with form", "dr-form", "", true, true, true},  // "Create" submits: its closing is the form's test
        {"navigation", "dr-nav", "", true, true, true},
        {"backdrop variants", "dr-bd-transparent", "", true, true, true},
    };
    for (const DrawerPathCase& c : cases) {
        SCOPED_TRACE(c.key);
        show(c.section);
        const std::string key = c.key;
        // Also run while "dr-no-dismiss" is still open after a refused Escape or outside press;
        // the checks then confirm that it is open.
        const auto reopen = [&] {
            g.t.click(ui::ElementId(ui::SharedString(key + "-open")));
            // The second argument is the answer when nothing is stored. Asking with false makes a
            // true result prove a stored true; the closing checks ask with true, so that a false
            // result proves a stored false.
            ASSERT_TRUE(g.gallery().demo_flag(key, false));
            settle();
            ASSERT_TRUE(open(key));
        };
        reopen();
        EXPECT_EQ(g.t.bounds_of(dialog_close_trigger(key)).has_value(), c.corner);
        g.t.press("escape");
        // For "dr-form" escape is true, so the flag must read false; for "dr-no-dismiss" it is
        // false, so the flag set by reopen() must still read true.
        EXPECT_EQ(g.gallery().demo_flag(key, true), !c.escape);
        settle();
        if (!c.escape) {
            EXPECT_TRUE(open(key));
        }
        reopen();
        press_outside(key);
        EXPECT_EQ(g.gallery().demo_flag(key, true), !c.outside);
        settle();
        // Tests the first character, which is the terminator when the row names no button.
        if (*c.footer) {
            reopen();
            g.t.click(ui::ElementId(std::string_view(c.footer)));
            EXPECT_FALSE(g.gallery().demo_flag(key, true));
            settle();
            EXPECT_FALSE(open(key));
        }
        if (c.corner) {
            reopen();
            g.t.click(dialog_close_trigger(key));
            EXPECT_FALSE(g.gallery().demo_flag(key, true));
            settle();
        }
    }
    // Closing the Blur row stored false under its own key only.
    EXPECT_FALSE(g.gallery().demo_flags.contains("dr-bd-blur"));
}

TEST_F(DrawerPage, PlacementRowsOpenFromTheirEdgesAndOnlyTopAndBottomHaveAHandle) {
    show("placement");
    const struct {
        const char* key;
        const char* title;
        bool bar;
    } rows[] = {{"dr-left", "From the Left", false},
                {"dr-right", "From the Right", false},
                {"dr-top", "From the Top", true},
                {"dr-bottom", "From the Bottom", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.key);
        const std::string key = r.key;
        g.t.click(ui::ElementId(ui::SharedString(key + "-open")));
        settle();
        ASSERT_TRUE(open(key));
        EXPECT_TRUE(g.names(r.title));
        const ui::Bounds panel = *g.t.bounds_of(dialog_part(key, "dialog"));
        bool bar = false;
        // The handle is recognised by its painted size, 36 by 4, and must lie wholly within the
        // panel, so an equal quad elsewhere on the page does not count.
        for (const ui::Quad& q : g.t.scene().quads())
            if (q.bounds.size.width == 36 && q.bounds.size.height == 4 && q.bounds.left() >= panel.left() &&
                q.bounds.right() <= panel.right() && q.bounds.top() >= panel.top() && q.bounds.bottom() <= panel.bottom())
                bar = true;
        EXPECT_EQ(bar, r.bar);
        // Each drawer is closed before the next row's trigger is clicked, so that no open drawer
        // lies over it.
        g.t.click(dialog_close_trigger(key));
        settle();
    }
}

TEST_F(DrawerPage, TheLongDrawerListsTwentyChangesAndTheFormKeepsItsText) {
    show("scrollable");
    g.t.click(ui::ElementId("dr-scroll-open"));
    settle();
    EXPECT_TRUE(g.t.shows_text("Change 1 of twenty."));
    EXPECT_FALSE(g.t.shows_text("Change 21 of twenty."));
    g.t.press("escape");
    settle();

    show("with form");
    g.t.click(ui::ElementId("dr-form-open"));
    settle();
    EXPECT_TRUE(g.names("Title"));
    EXPECT_TRUE(g.names("Description"));
    // Both handles are taken after the drawer has opened and are kept past its closing, to compare
    // the same inputs on the reopen. at() throws if an input was not registered.
    const auto title = g.gallery().demo_inputs.at("dr-form-title");
    const auto body = g.gallery().demo_inputs.at("dr-form-body");
    // An empty title blocks "Create": the drawer stays, says why and hands the title the focus.
    g.t.click(ui::ElementId("dr-form-save"));
    settle();
    EXPECT_TRUE(open("dr-form"));
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    EXPECT_TRUE(title.read(g.app()).focus_handle().is_focused(g.t.window()));
    EXPECT_TRUE(g.t.shows_text("No issue created yet"));
    // Enter in the description is a new line, never a submission.
    g.t.click(ui::ElementId("input", body.entity_id()));
    g.t.type_text("Steps");
    g.t.press("enter");
    EXPECT_EQ(body.read(g.app()).value(), "Steps\n");
    EXPECT_TRUE(open("dr-form"));
    // Removes the newline just typed, so the report further down can end in exactly
    // "description=Steps".
    g.t.press("backspace");
    // Enter in the title creates the issue with what the fields hold.
    g.t.click(ui::ElementId("input", title.entity_id()));
    g.t.type_text("Crash on save");
    g.t.press("enter");
    EXPECT_FALSE(g.gallery().demo_flag("dr-form", true));
    settle();
    EXPECT_FALSE(open("dr-form"));
    EXPECT_TRUE(g.t.shows_text("Issue created: title=Crash on save, description=Steps"));
    // The inputs belong to the gallery, not to the open drawer: the reopened form must find the
    // same entity, still holding the submitted title.
    g.t.click(ui::ElementId("dr-form-open"));
    settle();
    EXPECT_EQ(g.gallery().demo_inputs.at("dr-form-title").entity_id(), title.entity_id());
    EXPECT_EQ(title.read(g.app()).value(), "Crash on save");
}

TEST_F(DrawerPage, TheControlledParagraphFollowsTheFlagAndTheNavListClosesNothing) {
    show("controlled");
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: closed"));
    g.t.click(ui::ElementId("dr-controlled-open"));
    // Read before settle(), because the paragraph follows the flag and not the drawer's animation.
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: open"));
    settle();
    g.t.click(dialog_close_trigger("dr-controlled"));
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: closed"));

    show("navigation");
    g.t.click(ui::ElementId("dr-nav-open"));
    settle();
    EXPECT_EQ(g.t.bounds_of(dialog_part("dr-nav", "dialog"))->left(), 0);
    ASSERT_TRUE(g.names("Log out"));
    // A starting value that keeps the pointer set; the name was asserted just above, so the loop
    // is expected to replace it. Without a break, the last node of that name wins.
    const ui::AccessNode* logout = g.t.window().accessibility_tree().nodes().data();
    for (const ui::AccessNode& n : g.t.window().accessibility_tree().nodes())
        if (n.props.name && std::string_view(*n.props.name) == "Log out") logout = &n;
    // The list row is reached through its accessibility node, by pressing the centre of its
    // bounds.
    g.t.click_at(logout->bounds.center());
    // Asked with false as the fallback, so a true result means the stored flag survived the press.
    EXPECT_TRUE(g.gallery().demo_flag("dr-nav", false));
    settle();
    EXPECT_TRUE(open("dr-nav"));
}

}  // namespace
