// The dialog pages in the headless gallery with a non-dismissible dialog open: the sidebar under its
// scrim takes no click (the page stays and so does the dialog), and the wheel over the scrim scrolls no
// page; once the dialog has closed, the same wheel scrolls the page.
#include <gtest/gtest.h>

#include <string>

#include "dialog_page_fixture.hpp"

namespace {

using gallery::Page;
using gallery_test::dialog_part;

struct ScrimPages : gallery_test::DialogPageTest {
    ScrimPages() : DialogPageTest(Page::Modal) {}
    void go_to(Page page) {
        g.change([page](gallery::Gallery& s) { s.current_page = page; });
        settle();
    }
};

TEST_F(ScrimPages, ANonDismissibleDialogKeepsTheSidebarAndThePageFromThePointer) {
    const struct {
        Page page;
        const char* section;
        const char* opener;
        const char* dialog;
        const char* closer;
    } rows[] = {
        {Page::Modal, "dismiss", "md-no-dismiss-open", "md-no-dismiss", "md-no-dismiss-ok"},
        {Page::AlertDialog, "dismiss", "ad-dismiss-open", "ad-dismiss", "alert-dialog-cancel"},
        {Page::Drawer, "non-dismissable", "dr-no-dismiss-open", "dr-no-dismiss", "dr-no-dismiss-ok"},
        {Page::Sheet, "non-dismissable", "sheet-non-dismissable-trigger", "sheet-non-dismissable",
         "sheet-non-dismissable-done"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.dialog);
        go_to(r.page);
        const ui::ElementId opener{std::string_view(r.opener)};
        g.filter(r.section);
        g.t.click(opener);
        settle();
        ASSERT_TRUE(open(r.dialog));

        g.t.click(ui::ElementId("nav-CloseButton"));
        settle();
        EXPECT_EQ(g.gallery().current_page, r.page);
        EXPECT_TRUE(open(r.dialog));

        const ui::Bounds before = *g.t.bounds_of(opener);
        const ui::Point over_page{1000, 400};
        ASSERT_FALSE(g.t.bounds_of(dialog_part(r.dialog, "dialog"))->contains(over_page));
        g.t.scroll(over_page, {0, -300});
        settle();
        EXPECT_EQ(*g.t.bounds_of(opener), before);

        g.t.click(ui::ElementId(std::string_view(r.closer)));
        g.t.advance(600);  // past the sheet's exit, the longest
        settle();
        ASSERT_FALSE(open(r.dialog));
        g.t.scroll(over_page, {0, -300});
        settle();
        EXPECT_NE(*g.t.bounds_of(opener), before) << "the page scrolls once the dialog is gone";
    }
}

// A line that tells what a dialog demo did (or what its flag holds) stands centred under or over the
// trigger, as the demo does, not at the column's left edge.
TEST_F(ScrimPages, ADialogDemosLinesStandCentredWithItsTrigger) {
    const struct {
        Page page;
        const char* section;
        const char* opener;
        const char* line;
    } rows[] = {
        {Page::Modal, "with form", "md-form-open", "No invite sent yet"},
        {Page::Modal, "controlled", "md-controlled-open", "The flag lives with the caller: closed"},
        {Page::Drawer, "with form", "dr-form-open", "No issue created yet"},
        {Page::Drawer, "controlled", "dr-controlled-open", "The flag lives with the caller: closed"},
    };
    g.t.window().record_painted_ink(true);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        go_to(r.page);
        g.filter(r.section);
        g.t.redraw();
        const auto trigger = g.t.bounds_of(ui::ElementId(std::string_view(r.opener)));
        ASSERT_TRUE(trigger);
        std::optional<ui::Bounds> ink;
        for (const ui::Window::PaintedText& p : g.t.window().painted_texts())
            if (p.text.view() == r.line) ink = p.ink;
        ASSERT_TRUE(ink);
        EXPECT_NEAR(ink->center().x, trigger->center().x, 2);
    }
}

}  // namespace
