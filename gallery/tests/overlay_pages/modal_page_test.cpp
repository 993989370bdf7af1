// The Modal page in the headless gallery: every section and keyed row answers the filters, every keyed
// modal opens with the overlays flag, each modal keeps its own flag, and its dismissal paths, its form
// and the palette button work the way a user drives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "dialog_page_fixture.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> MODAL_SECTIONS = {"Usage",          "Sizes",           "Placement",        "Scroll Behavior",
                                           "Controlled State", "With Form",     "Custom Trigger",   "Backdrop Variants",
                                           "Custom Backdrop", "Dismiss Behavior", "Close Methods", "Custom Animations",
                                           "Command Palette"};
const std::vector<std::string> MODAL_KEYED = {
    "md-size-xs",   "md-size-sm",      "md-size-md",    "md-size-lg",       "md-size-cover",    "md-size-full",
    "md-place-auto", "md-place-center", "md-place-top",  "md-place-bottom", "md-scroll-inside", "md-scroll-outside",
    "md-controlled", "md-form",        "md-custom",     "md-bd-opaque",     "md-bd-blur",       "md-bd-transparent",
    "md-bd-custom",  "md-no-dismiss",  "md-close",      "md-anim"};

using gallery_test::dialog_close_trigger;
using gallery_test::dialog_part;

struct ModalPage : gallery_test::DialogPageTest {
    ModalPage() : DialogPageTest(Page::Modal) {}
};

TEST(ModalPageFilters, EveryTitleAndKeyAnswers) {
    gallery_test::expect_sections_answer_filters(Page::Modal, MODAL_SECTIONS);
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Modal);
    // A row key previews its column with only its own trigger in it.
    g.filter("", "md-size-lg", true);
    EXPECT_TRUE(g.shows("md-size-lg-open"));
    for (const char* other : {"md-size-xs-open", "md-size-full-open", "md-open"}) EXPECT_FALSE(g.shows(other)) << other;
    g.filter("", "md-bd-blur", true);
    EXPECT_TRUE(g.shows("md-bd-blur-open"));
    EXPECT_FALSE(g.shows("md-bd-opaque-open"));
    // A trigger's id or the custom trigger's element is no specimen key.
    for (const char* id : {"md-open", "md-custom-trigger"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        EXPECT_FALSE(g.shows("md-open")) << id;
        EXPECT_FALSE(g.shows("md-custom-trigger")) << id;
    }
    // No request previews the first wanted section.
    g.filter("", std::nullopt, true);
    EXPECT_TRUE(g.shows("md-open"));
    g.filter("scroll", std::nullopt, true);
    EXPECT_TRUE(g.shows("md-scroll-inside-open"));
    g.filter("backdrop", std::nullopt, true);
    EXPECT_TRUE(g.shows("md-bd-opaque-open"));
    EXPECT_FALSE(g.shows("md-bd-custom-open"));
    // The page with a specimen requested still shows the unkeyed custom trigger.
    g.filter("", "md-anim", false);
    EXPECT_TRUE(g.scroll_to_show("md-custom-trigger"));
    EXPECT_FALSE(g.shows("md-close-open"));
}

TEST(ModalPageOverlays, OpenOverlaysOpensEveryKeyedModal) {
    HeadlessGallery g(gallery_test::env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(), Page::Modal);
    g.t.resize({1280, 9000});  // every section in view: the page lays out only those near it
    g.t.redraw();
    for (const std::string& modal : MODAL_KEYED) EXPECT_TRUE(g.t.bounds_of(dialog_part(modal, "dialog")).has_value()) << modal;
    EXPECT_TRUE(g.names("Size: Cover"));
    EXPECT_TRUE(g.names("Backdrop: Transparent"));
    EXPECT_TRUE(g.names("Maya Lindqvist"));
    // A stored false keeps one row closed while the others stay open.
    g.change([](gallery::Gallery& gallery) { gallery.set_demo_flag("md-size-lg", false); });
    g.t.advance(300);
    g.t.redraw();
    EXPECT_FALSE(g.t.bounds_of(dialog_part("md-size-lg", "dialog")).has_value());
    EXPECT_TRUE(g.t.bounds_of(dialog_part("md-size-md", "dialog")).has_value());
}

TEST_F(ModalPage, UsageOpensFromItsButtonAndEveryPathClosesIt) {
    show("usage");
    for (const char* path : {"continue", "escape", "outside", "corner"}) {
        SCOPED_TRACE(path);
        g.t.click(ui::ElementId("md-open"));
        ASSERT_TRUE(g.gallery().modal_open);
        ASSERT_TRUE(open("md-usage"));
        EXPECT_TRUE(g.names("Welcome to Velora"));
        const std::string p = path;
        if (p == "continue") g.t.click(ui::ElementId("md-ok"));
        if (p == "escape") g.t.press("escape");
        if (p == "outside") press_outside();
        if (p == "corner") g.t.click(dialog_close_trigger("md-usage"));
        EXPECT_FALSE(g.gallery().modal_open);
        EXPECT_TRUE(g.gallery().demo_flags.empty());
        settle();
        EXPECT_FALSE(open("md-usage"));
    }
}

// Which paths close which modal: (section, key, footer button or "", corner, escape, outside).
struct ModalPathCase {
    const char* section;
    const char* key;
    const char* footer;
    bool corner, escape, outside;
};

TEST_F(ModalPage, EachModalClosesByItsOwnPathsOnly) {
    const ModalPathCase cases[] = {
        {"dismiss", "md-no-dismiss", "md-no-dismiss-ok", true, false, false},
        {"close methods", "md-close", "md-close-ok", false, true, true},
        {"custom backdrop", "md-bd-custom", "", true, true, true},
        {"backdrop variants", "md-bd-transparent", "", true, true, true},
    };
    for (const ModalPathCase& c : cases) {
        SCOPED_TRACE(c.key);
        show(c.section);
        const std::string key = c.key;
        const auto reopen = [&] {
            g.t.click(ui::ElementId(ui::SharedString(key + "-open")));
            ASSERT_TRUE(g.gallery().demo_flag(key, false));
            ASSERT_TRUE(open(key));
        };
        reopen();
        EXPECT_EQ(g.t.bounds_of(dialog_close_trigger(key)).has_value(), c.corner);
        g.t.press("escape");
        EXPECT_EQ(g.gallery().demo_flag(key, true), !c.escape);
        settle();
        reopen();
        press_outside();
        EXPECT_EQ(g.gallery().demo_flag(key, true), !c.outside);
        settle();
        if (*c.footer) {
            reopen();
            g.t.click(ui::ElementId(std::string_view(c.footer)));
            EXPECT_FALSE(g.gallery().demo_flag(key, true));
            settle();
        }
        if (c.corner) {
            reopen();
            g.t.click(dialog_close_trigger(key));
            EXPECT_FALSE(g.gallery().demo_flag(key, true));
            settle();
        }
    }
}

TEST_F(ModalPage, TheControlledParagraphFollowsTheFlag) {
    show("controlled");
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: closed"));
    g.t.click(ui::ElementId("md-controlled-open"));
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: open"));
    g.t.click(dialog_close_trigger("md-controlled"));
    EXPECT_TRUE(g.t.shows_text("The flag lives with the caller: closed"));
}

// "Send invite" submits the form: empty or bad fields keep the modal open and say why; a valid invite
// closes it, reports what it sent and keeps the text for a reopen.
TEST_F(ModalPage, TheFormSendsOnlyAValidInviteAndKeepsItsTextStatesAcrossAReopen) {
    show("with form");
    EXPECT_TRUE(g.t.shows_text("No invite sent yet"));
    g.t.click(ui::ElementId("md-form-open"));
    ASSERT_TRUE(open("md-form"));
    EXPECT_TRUE(g.names("Name"));
    EXPECT_TRUE(g.names("Email"));
    const auto name = g.gallery().demo_inputs.at("md-form-name");
    const auto email = g.gallery().demo_inputs.at("md-form-email");
    g.t.click(ui::ElementId("md-form-send"));
    settle();
    EXPECT_TRUE(open("md-form"));
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    EXPECT_TRUE(g.t.shows_text("Please enter a valid email address"));
    EXPECT_TRUE(name.read(g.app()).focus_handle().is_focused(g.t.window()));

    g.t.type_text("Ada");
    g.t.click(ui::ElementId("input", email.entity_id()));
    g.t.type_text("ada");
    g.t.press("enter");  // Enter in a field submits too
    settle();
    EXPECT_TRUE(open("md-form"));
    EXPECT_TRUE(g.t.shows_text("Please enter a valid email address"));
    EXPECT_TRUE(g.t.shows_text("No invite sent yet"));

    g.t.type_text("@example.com");
    g.t.press("enter");
    EXPECT_FALSE(g.gallery().demo_flag("md-form", true));
    settle();
    EXPECT_FALSE(open("md-form"));
    EXPECT_TRUE(g.t.shows_text("Invite sent: name=Ada, email=ada@example.com"));
    g.t.click(ui::ElementId("md-form-open"));
    ASSERT_TRUE(open("md-form"));
    EXPECT_EQ(g.gallery().demo_inputs.at("md-form-name").entity_id(), name.entity_id());
    EXPECT_EQ(name.read(g.app()).value(), "Ada");
}

// A field on a dialog's panel keeps a fill of its own in both themes, so it never melts into the panel.
TEST(DialogForms, FieldsStandOutFromThePanelTheySitOn) {
    struct Case {
        Page page;
        std::string dialog;
        std::vector<std::string> fields;
    };
    const Case cases[] = {{Page::Modal, "md-form", {"md-form-name", "md-form-email"}},
                          {Page::Drawer, "dr-form", {"dr-form-title", "dr-form-body"}}};
    for (const bool dark : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.dialog + (dark ? " dark" : " light"));
            HeadlessGallery g(gallery_test::env({}), dark ? orvane::Theme::dark() : orvane::Theme::light(), c.page);
            g.filter("with form");
            g.t.click(ui::ElementId(ui::SharedString(c.dialog + "-open")));
            g.t.advance(300);
            g.t.redraw();
            const auto panel = g.t.bounds_of(dialog_part(c.dialog, "dialog"));
            ASSERT_TRUE(panel);
            const ui::Rgba under = g.solid_fill_over(*panel).to_rgb();
            ASSERT_GT(under.a, 0);
            for (const std::string& field : c.fields) {
                const auto box = g.t.bounds_of(ui::ElementId("input", g.gallery().demo_inputs.at(field).entity_id()));
                ASSERT_TRUE(box) << field;
                const ui::Rgba own = g.solid_fill_over(*box).to_rgb();
                ASSERT_GT(own.a, 0) << field;
                const float apart = std::max({std::fabs(own.r - under.r), std::fabs(own.g - under.g), std::fabs(own.b - under.b)});
                EXPECT_GT(apart, 8.0f / 255) << field;
            }
        }
    }
}

// The page's list builds the dialog while it lays its rows out, so the dialog's focus question is asked
// mid-frame: it must see the last whole frame, or the dialog takes the focus back from its own field.
TEST_F(ModalPage, AClickedFieldTakesTypingAndTabMovesToTheNext) {
    show("with form");
    g.t.click(ui::ElementId("md-form-open"));
    settle();
    ASSERT_TRUE(open("md-form"));
    const auto name = g.gallery().demo_inputs.at("md-form-name");
    const auto email = g.gallery().demo_inputs.at("md-form-email");
    g.t.click(ui::ElementId("input", name.entity_id()));
    g.t.type_text("Ada");
    EXPECT_EQ(name.read(g.app()).value(), "Ada");
    g.t.press("tab");
    g.t.type_text("a@b.co");
    EXPECT_EQ(email.read(g.app()).value(), "a@b.co");
}

TEST_F(ModalPage, TheAvatarOpensTheCustomModalAndThePaletteButtonThePalette) {
    show("custom trigger");
    g.t.click(ui::ElementId("md-custom-avatar"));
    EXPECT_TRUE(g.gallery().demo_flag("md-custom", false));
    EXPECT_TRUE(open("md-custom"));
    EXPECT_LE(g.t.bounds_of(dialog_part("md-custom", "dialog"))->size.width, 560.0f);

    show("command palette");
    EXPECT_TRUE(g.t.shows_text("Last command: none yet"));
    g.t.click(ui::ElementId("md-command-palette-open"));
    EXPECT_TRUE(g.gallery().command_palette_open);
    EXPECT_TRUE(g.t.shows_text("Last command: none yet"));
}

}  // namespace
