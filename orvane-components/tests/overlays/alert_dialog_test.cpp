/*
 * Builds an alert dialog in a test window, drives it with clicks and keys, and checks what it
 * reports and where its parts sit. The fixture owns the state: its fields feed a builder that runs
 * again on redraw, so a test changes a field, redraws and measures. The dialog's callbacks append
 * to one shared log, and comparing the whole log checks the order of the calls as well as their
 * presence. Closing and opening take time, so tests advance the clock before they measure or
 * expect the panel to be gone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/alert_dialog.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::AlertDialog;
using orvane::AlertDialogCloseTrigger;
using orvane::AlertDialogSize;
using orvane::Color;
using orvane::ModalPlacement;
namespace element_id = orvane::element_id;

TEST(AlertDialogStatus, EachStatusHasItsGlyph) {
    namespace icons = orvane::icons;
    const struct {
        Color status;
        std::string_view glyph;
    } cases[] = {{Color::Default, icons::INFO_CIRCLE},
                 {Color::Accent, icons::INFO_CIRCLE},
                 {Color::Success, icons::CHECK_CIRCLE},
                 {Color::Warning, icons::WARNING_TRIANGLE},
                 {Color::Danger, icons::CIRCLE_EXCLAMATION}};
    for (const auto& c : cases) EXPECT_EQ(orvane::alert_dialog::status_glyph(c.status), c.glyph) << c.status.name();
    // Cover has no width cap at all, which is nullopt and not some large number.
    EXPECT_EQ(AlertDialogSize(AlertDialogSize::Cover).max_width(), std::nullopt);
    EXPECT_EQ(AlertDialogSize(AlertDialogSize::Sm).max_width(), 384.0f);
}

struct AlertDialogs : orvane_test::ComponentTest {
    AlertDialogs() : ComponentTest({{800, 600}, orvane_test::TabStops::Around}) {}
    // Both dismissal flags below are handed to the dialog on each build, so the tests run with
    // these values whatever the component's own defaults are.
    bool open = false;
    bool with_open_change = true;
    bool keyboard_disabled = true;
    bool dismissible = false;
    AlertDialogSize size = AlertDialogSize::Md;
    ModalPlacement placement = ModalPlacement::Auto;
    std::optional<std::string> description;
    // What the footer is composed of: "", "trigger" (a close trigger alone) or "button".
    std::string footer;
    std::vector<std::string> log;

    void show_dialog() {
        // The builder captures the fixture and reads its fields afresh, so a field changed after
        // show_dialog() takes effect at the next redraw.
        show([this] {
            AlertDialog d = AlertDialog("Delete?")
                                .id("ad")
                                .is_open(open)
                                .size(size)
                                .placement(placement)
                                .is_dismissible(dismissible)
                                .is_keyboard_dismiss_disabled(keyboard_disabled)
                                .on_confirm([this](const ui::ClickEvent&, ui::Window&, ui::App&) { log.push_back("confirm"); })
                                .on_cancel([this](const ui::ClickEvent&, ui::Window&, ui::App&) { log.push_back("cancel"); });
            if (description) d = std::move(d).description(*description);
            // When the flag is off the callback is left unset, not set to an empty one; the dialog
            // then has nobody to ask for a close.
            if (with_open_change) {
                d = std::move(d).on_open_change([this](bool o, ui::Window& w, ui::App&) {
                    log.push_back(o ? "open:true" : "open:false");
                    // The owner holds the open state. Without this write the next build would pass
                    // the old value and the dialog would stay open.
                    open = o;
                    w.refresh();
                });
            }
            if (footer == "trigger") return std::move(d).footer_child(AlertDialogCloseTrigger());
            if (footer == "button") return std::move(d).footer_child(orvane::Button("mine").label("Mine"));
            return d;
        });
    }
    // Opens or closes from the owner's side, so on_open_change is not involved and a test's log
    // starts without an entry for it.
    void set_open(bool o) {
        open = o;
        (void)t.redraw();
    }
    // The prefix must equal the id given in show_dialog(), or the lookups find nothing.
    static ui::ElementId part(std::string_view name) { return element_id::scoped(ui::ElementId("ad"), ui::SharedString(name)); }
    static ui::ElementId trigger() { return element_id::indexed(ui::ElementId("ad"), "close-trigger", 0); }
    // Goes by whether the panel has bounds, not by the open flag.
    bool shown() { return t.bounds_of(part("dialog")).has_value(); }
};

TEST_F(AlertDialogs, TheBuiltInPairClosesThenActsAndNothingElseCloses) {
    show_dialog();
    for (const char* button : {"alert-dialog-confirm", "alert-dialog-cancel"}) {
        log.clear();
        set_open(true);
        t.press("escape");
        // The bottom left corner of the 800 by 600 window, well outside the panel.
        t.click_at({5, 595});
        EXPECT_TRUE(log.empty()) << "by default neither Escape nor an outside press closes";
        t.click(ui::ElementId(std::string_view(button)));
        const std::string action = std::string_view(button) == "alert-dialog-confirm" ? "confirm" : "cancel";
        // The close is reported before the action, and each exactly once.
        EXPECT_EQ(log, (std::vector<std::string>{"open:false", action}));
        t.advance(100);
        EXPECT_FALSE(shown());
    }
}

// Each dismissal logs a close and nothing else: neither counts as a cancel.
TEST_F(AlertDialogs, EscapeAndOutsidePressAreOptInPlainCloses) {
    keyboard_disabled = false;
    dismissible = true;
    show_dialog();
    set_open(true);
    t.press("escape");
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
    // Lets the first exit finish, so the outside press meets a freshly opened dialog.
    t.advance(100);
    log.clear();
    set_open(true);
    t.click_at({5, 595});
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
}

TEST_F(AlertDialogs, AComposedFooterRetiresThePairAndATriggerOnlyFooterDrawsNoRow) {
    footer = "button";
    show_dialog();
    set_open(true);
    EXPECT_TRUE(t.bounds_of(ui::ElementId("mine")));
    EXPECT_FALSE(t.bounds_of(ui::ElementId("alert-dialog-confirm")));
    t.click(ui::ElementId("mine"));
    // The dialog adds no behaviour to a composed button: the click neither closes it nor counts as
    // a confirm.
    EXPECT_TRUE(log.empty());

    footer = "trigger";
    (void)t.redraw();
    // Lets the layout settle before the exact height check: 72 px in all, 24 of them under the
    // title.
    t.advance(300);
    EXPECT_FALSE(t.bounds_of(ui::ElementId("alert-dialog-confirm")));
    // No row: the panel ends 24 px below the title's line.
    EXPECT_FLOAT_EQ(t.bounds_of(part("dialog"))->size.height, 24 + 24 + 24);
    t.click(trigger());
    EXPECT_EQ(log, (std::vector<std::string>{"open:false"}));
}

TEST_F(AlertDialogs, WithoutOpenChangeTheButtonsOnlyActAndNoTriggerIsDrawn) {
    with_open_change = false;
    footer = "trigger";
    show_dialog();
    set_open(true);
    // A close trigger would have no callback to report to, so it is left out although the footer
    // asks for it.
    EXPECT_FALSE(t.bounds_of(trigger()));
    footer = "";
    (void)t.redraw();
    // The empty footer brings the built-in pair back. Confirm still acts, but nothing sets open to
    // false, so the panel stays.
    t.click(ui::ElementId("alert-dialog-confirm"));
    EXPECT_EQ(log, (std::vector<std::string>{"confirm"}));
    EXPECT_TRUE(shown());
}

TEST_F(AlertDialogs, ALongDescriptionScrollsAndCoverPinsTheActions) {
    // value_or covers the first pass, when no description is set. The result is 400 times 5, or
    // 2000 characters, too tall for the window.
    for (int i = 0; i < 400; ++i) description = description.value_or("") + "word ";
    show_dialog();
    set_open(true);
    t.advance(300);
    const ui::Bounds panel = *t.bounds_of(part("dialog"));
    // The window's 600 less 40 above and 40 below leaves 520.
    EXPECT_EQ(panel.size.height, 600 - 80);
    const ui::Bounds confirm = *t.bounds_of(ui::ElementId("alert-dialog-confirm"));
    // The button keeps its 24 px from the panel's edge, so the long text has not pushed it out.
    EXPECT_FLOAT_EQ(confirm.bottom(), panel.bottom() - 24);

    // Cover: the body grows, so a short description still leaves the actions at the bottom edge.
    description = "Short.";
    size = AlertDialogSize::Cover;
    (void)t.redraw();
    const ui::Bounds cover = *t.bounds_of(part("dialog"));
    EXPECT_EQ(cover.size.height, 600 - 80);
    EXPECT_FLOAT_EQ(t.bounds_of(ui::ElementId("alert-dialog-confirm"))->bottom(), cover.bottom() - 24);
}

TEST_F(AlertDialogs, TopSitsUnderTheMarginAndTheFocusComesBack) {
    placement = ModalPlacement::Top;
    show_dialog();
    // Puts the focus on a known element first, so there is something to give it back to.
    t.click("before");
    set_open(true);
    t.advance(300);
    EXPECT_FLOAT_EQ(t.bounds_of(part("dialog"))->top(), 40);
    EXPECT_FALSE(part_focused("before"));
    t.click(ui::ElementId("alert-dialog-cancel"));
    t.advance(100);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(part_focused("before"));
}

}  // namespace
