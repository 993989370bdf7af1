// The dialogs opened by an element that is not a button (the Modal page's avatar, the Alert Dialog
// page's chip), driven by the keyboard alone: Tab stops on the trigger, which wears a ring, Enter and
// Space open its dialog, and the focus comes back to the trigger when the dialog closes.
#include <gtest/gtest.h>

#include <string>

#include "dialog_page_fixture.hpp"
#include "orvane/components/focus_visible.hpp"

namespace {

using gallery::Page;

struct Case {
    Page page;
    const char* trigger;
    const char* dialog;
};

TEST(CustomDialogTriggers, TabStopsOnTheTriggerAndEnterOrSpaceOpensItsDialog) {
    for (const Case c : {Case{Page::Modal, "md-custom-trigger", "md-custom"},
                         Case{Page::AlertDialog, "ad-custom-trigger", "ad-custom"}}) {
        for (const char* key : {"enter", "space"}) {
            SCOPED_TRACE(std::string(c.trigger) + " " + key);
            gallery_test::HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
            g.filter("custom trigger");
            const ui::ElementId trigger{ui::SharedString(c.trigger)};
            const auto on_trigger = [&] { return g.t.window().focused_bounds() == g.t.bounds_of(trigger); };
            g.t.window().blur();
            g.t.draw();
            for (int i = 0; i < 200 && !on_trigger(); ++i) g.t.press("tab");
            ASSERT_TRUE(on_trigger()) << "Tab never reached the trigger";
            EXPECT_TRUE(orvane::util::focus_visible(g.app()));
            g.t.press(key);
            g.t.advance(300);
            g.t.redraw();
            ASSERT_TRUE(g.gallery().demo_flag(c.dialog, false));
            EXPECT_TRUE(g.t.bounds_of(gallery_test::dialog_part(c.dialog, "dialog")));
            // Closed by its owner, the dialog gives the focus back to the trigger.
            g.change([&](gallery::Gallery& gal) { gal.set_demo_flag(c.dialog, false); });
            g.t.advance(300);
            g.t.redraw();
            EXPECT_TRUE(on_trigger());
        }
    }
}

}  // namespace
