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

}  // namespace
