// The Alert Dialog page in the headless gallery: every section and keyed row answers the filters, every
// dialog opens with the overlays flag and keeps its own flag, and each dialog closes by exactly the
// paths it composes (never by Escape or a press outside the panel), the way a user drives them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "dialog_page_fixture.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> SECTIONS = {
    "Usage",         "Statuses",          "Placements",        "Sizes",           "Controlled State",
    "Custom Icon",   "Custom Trigger",    "Backdrop Variants", "Custom Backdrop", "Dismiss Behavior",
    "Close Methods", "Custom Animations", "Styling Overrides"};
const std::vector<std::string> KEYED = {
    "ad-st-default", "ad-st-accent",      "ad-st-success", "ad-st-warning", "ad-st-danger", "ad-pl-auto",
    "ad-pl-center",  "ad-pl-top",         "ad-pl-bottom",  "ad-size-xs",    "ad-size-sm",   "ad-size-md",
    "ad-size-lg",    "ad-size-cover",     "ad-controlled", "ad-icon",       "ad-custom",    "ad-bd-opaque",
    "ad-bd-blur",    "ad-bd-transparent", "ad-custom-bd",  "ad-dismiss",    "ad-close",     "ad-pending",
    "ad-anim",       "ad-styling"};

using gallery_test::dialog_close_trigger;
using gallery_test::dialog_part;

ui::ElementId id(std::string_view text) { return ui::ElementId(ui::SharedString(text)); }

struct AlertDialogPage : gallery_test::DialogPageTest {
    AlertDialogPage() : DialogPageTest(Page::AlertDialog) {}
};

TEST(AlertDialogPageFilters, EveryTitleAndKeyAnswers) {
    gallery_test::expect_sections_answer_filters(Page::AlertDialog, SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::AlertDialog);
    // A requested row previews its section's column with only that row in it; the unkeyed Usage and
    // Custom Trigger specimens render no specimen id, so the walk passes them by.
    struct Preview {
        const char* requested;
        const char* shown;
        std::vector<const char*> hidden;
    };
    const Preview previews[] = {
        {"ad-st-warning", "ad-st-warning-open", {"ad-st-default-open", "ad-open", "ad-pl-auto-open"}},
        {"ad-icon", "ad-icon-open", {"ad-controlled-open", "ad-open"}},
        {"ad-bd-transparent",
         "ad-bd-transparent-open",
         {"ad-bd-opaque-open", "ad-bd-blur-open", "ad-custom-bd-open"}},
        {"ad-pending", "ad-pending-open", {"ad-close-open", "ad-custom-trigger"}},
    };
    for (const Preview& p : previews) {
        SCOPED_TRACE(p.requested);
        g.filter("", p.requested, true);
        EXPECT_TRUE(g.shows(p.shown));
        for (const char* other : p.hidden) EXPECT_FALSE(g.shows(other)) << other;
    }
    // The Usage dialog's id and the chip trigger are no specimen keys: nothing is previewed.
    for (const char* key : {"ad-usage", "ad-open", "ad-custom", "ad-custom-trigger"}) {
        g.filter("", key, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_FALSE(g.shows("ad-open")) << key;
        EXPECT_FALSE(g.shows("ad-custom-trigger")) << key;
    }
    // No request previews the first wanted section; a filter no title holds previews nothing.
    g.filter("", std::nullopt, true);
    EXPECT_TRUE(g.shows("ad-open"));
    g.filter("sizes", std::nullopt, true);
    EXPECT_TRUE(g.shows("ad-size-cover-open"));
    EXPECT_FALSE(g.shows("ad-open"));
    g.filter("no such section", std::nullopt, true);
    EXPECT_FALSE(g.shows("ad-open"));
    EXPECT_FALSE(g.shows("ad-st-default-open"));
    // The page with a specimen requested keeps the unkeyed Usage and Custom Trigger specimens whole.
    g.filter("", "ad-st-warning", false);
    EXPECT_TRUE(g.scroll_to_show("ad-open"));
    EXPECT_TRUE(g.scroll_to_show("ad-st-warning-open"));
    EXPECT_TRUE(g.scroll_to_show("ad-custom-trigger"));
    EXPECT_FALSE(g.shows("ad-st-default-open"));
    EXPECT_FALSE(g.shows("ad-anim-open"));
}

TEST(AlertDialogPageOverlays, OpenOverlaysOpensEveryDialogAndAStoredFlagWins) {
    HeadlessGallery g(gallery_test::env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(),
                      Page::AlertDialog);
    g.t.resize({1280, 9000});  // every section in view: the page lays out only those near it
    g.t.redraw();
    EXPECT_TRUE(g.t.bounds_of(dialog_part("ad-usage", "dialog")).has_value());
    for (const std::string& dialog : KEYED)
        EXPECT_TRUE(g.t.bounds_of(dialog_part(dialog, "dialog")).has_value()) << dialog;
    // Titles are formatted from the rows' labels.
    for (const char* title : {"Default status", "Placement: Auto", "Size: Xs", "Backdrop: Opaque",
                              "Backdrop: Blur", "Backdrop: Transparent", "Delete this account?"})
        EXPECT_TRUE(g.names(title)) << title;
    // Closing the topmost dialog (the page's last) stores false under its key alone; it then stays
    // closed although the overlays flag still says open, and a later overlays request leaves it so.
    g.t.click(dialog_close_trigger("ad-styling"));
    EXPECT_EQ(g.gallery().demo_flags.size(), 1u);
    EXPECT_FALSE(g.gallery().demo_flag("ad-styling", true));
    (void)g.apply("seq=1\noverlays=1\n");
    g.t.advance(300);
    g.t.redraw();
    EXPECT_FALSE(g.t.bounds_of(dialog_part("ad-styling", "dialog")).has_value());
    EXPECT_TRUE(g.t.bounds_of(dialog_part("ad-anim", "dialog")).has_value());
    // The Usage dialog's flag is a field: the overlays request still closes it.
    (void)g.apply("seq=2\noverlays=0\n");
    EXPECT_FALSE(g.gallery().alert_dialog_open);
}

TEST_F(AlertDialogPage, UsageOpensFromItsButtonAndOnlyItsActionsCloseIt) {
    show("usage");
    for (const char* closer : {"ad-usage-cancel", "ad-usage-confirm", "corner"}) {
        SCOPED_TRACE(closer);
        g.t.click(id("ad-open"));
        ASSERT_TRUE(g.gallery().alert_dialog_open);
        ASSERT_TRUE(open("ad-usage"));
        EXPECT_TRUE(g.names("Delete project permanently?"));
        // One sentence, one paragraph: the project's name is emphasised inside it, not set apart.
        EXPECT_TRUE(g.t.shows_text("This will permanently delete My Awesome Project and all of its data. "
                                   "This action cannot be undone."));
        // The composed footer retires the built-in pair.
        EXPECT_FALSE(g.shows("alert-dialog-confirm"));
        g.t.press("escape");
        press_outside();
        EXPECT_TRUE(g.gallery().alert_dialog_open);
        if (std::string_view(closer) == "corner")
            g.t.click(dialog_close_trigger("ad-usage"));
        else
            g.t.click(id(closer));
        EXPECT_FALSE(g.gallery().alert_dialog_open);
        EXPECT_TRUE(g.gallery().demo_flags.empty());
        settle();
        EXPECT_FALSE(open("ad-usage"));
    }
}

// Which controls close which dialog. Escape and a press outside the panel close none of them.
struct PathCase {
    const char* section;
    const char* key;
    const char* opener;                // the trigger a user presses
    bool corner;                       // a close trigger is composed
    bool built_in;                     // the built-in Cancel and Confirm are drawn
    std::vector<const char*> closers;  // composed footer buttons that close
    std::vector<const char*> inert;    // composed footer buttons that do not
};

TEST_F(AlertDialogPage, EachDialogClosesByItsOwnControlsOnly) {
    const PathCase cases[] = {
        {"statuses", "ad-st-warning", "ad-st-warning-open", true, true, {}, {}},
        {"dismiss", "ad-dismiss", "ad-dismiss-open", true, true, {}, {}},
        {"custom trigger",
         "ad-custom",
         "ad-custom-trigger",
         true,
         false,
         {"ad-custom-cancel", "ad-custom-confirm"},
         {}},
        {"close methods",
         "ad-close",
         "ad-close-open",
         false,
         false,
         {"ad-close-cancel", "ad-close-confirm"},
         {}},
        {"close methods",
         "ad-pending",
         "ad-pending-open",
         false,
         false,
         {"ad-pending-cancel"},
         {"ad-pending-confirm"}},
        {"styling", "ad-styling", "ad-styling-open", true, true, {}, {}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.key);
        show(c.section);
        const std::string key = c.key;
        const auto reopen = [&] {
            g.t.click(id(c.opener));
            ASSERT_TRUE(g.gallery().demo_flag(key, false));
            ASSERT_TRUE(open(key));
        };
        const auto closes_by = [&](const ui::ElementId& control) {
            reopen();
            g.t.click(control);
            EXPECT_FALSE(g.gallery().demo_flag(key, true)) << control.to_string();
            settle();
            EXPECT_FALSE(open(key)) << control.to_string();
        };
        reopen();
        EXPECT_EQ(g.t.bounds_of(dialog_close_trigger(key)).has_value(), c.corner);
        EXPECT_EQ(g.shows("alert-dialog-cancel"), c.built_in);
        EXPECT_EQ(g.shows("alert-dialog-confirm"), c.built_in);
        g.t.press("escape");
        press_outside();
        for (const char* button : c.inert) g.t.click(id(button));
        settle();
        EXPECT_TRUE(g.gallery().demo_flag(key, false));
        EXPECT_TRUE(open(key));
        for (const char* button : c.closers) closes_by(id(button));
        if (c.corner) closes_by(dialog_close_trigger(key));
        if (c.built_in) {
            closes_by(id("alert-dialog-cancel"));
            closes_by(id("alert-dialog-confirm"));
        }
    }
}

TEST_F(AlertDialogPage, EachRowKeepsItsOwnFlag) {
    show("statuses");
    g.t.click(id("ad-st-warning-open"));
    EXPECT_EQ(g.gallery().demo_flags.size(), 1u);
    EXPECT_TRUE(open("ad-st-warning"));
    EXPECT_FALSE(open("ad-st-danger"));
    EXPECT_TRUE(g.names("Warning status"));
    // Closing the Blur row stores false under its key and touches no other row's flag.
    show("backdrop variants");
    g.t.click(id("ad-bd-blur-open"));
    g.t.click(dialog_close_trigger("ad-bd-blur"));
    EXPECT_EQ(g.gallery().demo_flags.size(), 2u);
    EXPECT_FALSE(g.gallery().demo_flag("ad-bd-blur", true));
    EXPECT_TRUE(g.gallery().demo_flag("ad-st-warning", false));
}

// The size presets' panel widths in the 1280 by 820 window, and Cover's height: the window less its
// 40 px margin on every side.
TEST_F(AlertDialogPage, EachSizeRowHasItsPanelWidth) {
    struct SizeCase {
        const char* key;
        float width;
        std::optional<float> height;  // only Cover's is fixed
    };
    const SizeCase cases[] = {{"ad-size-xs", 320, {}},
                              {"ad-size-sm", 384, {}},
                              {"ad-size-md", 448, {}},
                              {"ad-size-lg", 512, {}},
                              {"ad-size-cover", 1200, 740}};
    show("sizes");
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.key);
        g.t.click(id(std::string(c.key) + "-open"));
        const auto panel = g.t.bounds_of(dialog_part(c.key, "dialog"));
        ASSERT_TRUE(panel.has_value());
        EXPECT_FLOAT_EQ(panel->size.width, c.width);
        if (c.height) {
            EXPECT_FLOAT_EQ(panel->size.height, *c.height);
        }
        g.t.click(id("alert-dialog-cancel"));
        settle();
    }
}

}  // namespace
