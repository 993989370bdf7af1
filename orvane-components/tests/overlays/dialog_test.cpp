/*
 * Drives the dialog helpers (overlay phase, focus claim and release, close-trigger extraction)
 * through a minimal host dialog rendered below two focusable fields. The fixture's render closure
 * reads the host again on each frame, so a test changes the host's fields and then redraws.
 * Dismissal is only logged and leaves `open` as it was; a test closes the dialog itself and then
 * advances the clock, because the panel goes on rendering until its exit has run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/dialog.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/records.hpp"
#include "orvane/element_id.hpp"

namespace {

using orvane::DismissReason;
using orvane::DrawerCloseTrigger;
using orvane::ModalCloseTrigger;
namespace modal = orvane::modal;
namespace util = orvane::util;
namespace element_id = orvane::element_id;

// The smallest dialog that follows the family's protocol: an overlay phase, the focus claim while a
// panel renders and the release once closed, close triggers lifted from body and footer and pinned
// to the panel's corner.
struct DialogHost {
    // Prefixes the phase, focus and trigger keys as well as naming the panel, so a test can
    // rebuild each of those ids from it.
    ui::ElementId id = "dialog";
    bool open = false;
    // Left null, it makes the close triggers draw nothing.
    orvane::OnClose on_dismiss;
    // Builders rather than stored lists: each rendered frame moves the elements into its tree, so
    // the next one needs fresh ones.
    std::function<std::vector<ui::AnyElement>()> body = [] { return std::vector<ui::AnyElement>{}; };
    std::function<std::vector<ui::AnyElement>()> footer = [] { return std::vector<ui::AnyElement>{}; };

    ui::AnyElement render(ui::Window& w, ui::App& app) const {
        // The phase outlasts `open`: after a close it stays short of Closed while the exit runs,
        // so the panel below is still rendered.
        const auto [phase, token] = util::overlay_scope(w, app, modal::dialog_key(id, "phase"), open, true);
        // The release belongs to this branch alone. Called as soon as `open` turned false, it
        // would hand the focus back in the middle of the exit.
        if (phase == orvane::OverlayPhase::Closed) {
            modal::release_dialog_focus(id, w, app);
            return ui::div();
        }
        const ui::FocusHandle focus = util::focus_slot(w, id, "focus", false).read(app);
        // Runs on each frame that renders the panel, which is how a focus that has wandered
        // outside is taken back.
        modal::claim_dialog_focus(id, focus, token, w, app);
        std::vector<ui::AnyElement> body_children = body();
        std::vector<ui::AnyElement> footer_children = footer();
        // Extraction removes the triggers from the list it is given, so it has to come before the
        // children are moved into the panel.
        std::vector<ui::AnyElement> triggers =
            modal::take_close_triggers<ModalCloseTrigger>(body_children, on_dismiss, id, 0);
        // Footer slots continue after the body's: two triggers in the body hold 0 and 1, and the
        // footer's first gets 2. The range expression is evaluated once, so the growth of
        // `triggers` in the loop does not shift the numbering.
        for (ui::AnyElement& t :
             modal::take_close_triggers<ModalCloseTrigger>(footer_children, on_dismiss, id, triggers.size()))
            triggers.push_back(std::move(t));
        // Relative positioning makes the panel the reference for the absolute trigger boxes below.
        ui::Div panel = ui::div().id(id).relative().w(ui::px(300)).p(ui::px(16)).track_focus(focus);
        panel.children(std::move(body_children)).children(std::move(footer_children));
        for (ui::AnyElement& t : triggers)
            panel.child(ui::div().absolute().top(ui::px(16)).right(ui::px(16)).child(std::move(t)));
        return panel;
    }
};

struct Dialogs : orvane_test::ComponentTest {
    Dialogs() : ComponentTest({{600, 400}}) {
        // Records the reason without closing, so one opened dialog can report several times.
        host.on_dismiss = [this](DismissReason reason, ui::Window&, ui::App&) {
            log.emplace_back(reason.name());
        };
        show([this](ui::Window& win, ui::App& app) {
            return ui::div().flex_col().child(field("before")).child(field("other")).child(host.render(win, app));
        });
    }
    // Bound before the constructor's body runs, so the render closure given to show() can use it
    // through stop().
    ui::Window& w = t.window();
    DialogHost host;
    std::vector<std::string> log;

    ui::Div field(std::string_view name) {
        return ui::div().id(ui::ElementId(name)).w(ui::px(40)).h(ui::px(20)).track_focus(stop(name));
    }
    // The same name gives the same handle in the render closure and in a test, so a test can focus
    // a field or query it without looking up the element.
    ui::FocusHandle stop(std::string_view name) {
        return util::tab_stop_handle(element_id::scoped(ui::ElementId(name), "focus"), w, app);
    }
    ui::ElementId trigger_id(std::size_t slot) { return element_id::indexed(host.id, "close-trigger", slot); }
    // Draws one frame but lets no time pass: after set_open(false) the dialog is still exiting
    // until the test advances the clock.
    void set_open(bool open) {
        host.open = open;
        t.redraw();
    }
};

TEST_F(Dialogs, TriggersTakeSlotsInBodyThenFooterOrderWithTheirOwnFocus) {
    host.body = [] {
        std::vector<ui::AnyElement> list;
        list.emplace_back(ui::div().id("text").h(ui::px(20)));
        list.emplace_back(ModalCloseTrigger());
        list.emplace_back(DrawerCloseTrigger());  // another dialog's part stays where it is
        list.emplace_back(ModalCloseTrigger());
        return list;
    };
    host.footer = [] {
        std::vector<ui::AnyElement> list;
        list.emplace_back(ModalCloseTrigger());
        return list;
    };
    set_open(true);

    const ui::Bounds panel = *t.bounds_of(host.id);
    std::vector<ui::FocusHandle> handles;
    for (std::size_t slot : {0u, 1u, 2u}) {
        const auto b = t.bounds_of(trigger_id(slot));
        ASSERT_TRUE(b.has_value()) << slot;
        EXPECT_EQ(b->right(), panel.right() - 16) << slot;  // pinned to the corner
        EXPECT_EQ(b->top(), panel.top() + 16) << slot;
        // The buttons key their focus under the panel's id.
        handles.push_back(w.with_element_id(host.id, [&] {
            return util::tab_stop_handle(element_id::scoped(trigger_id(slot), "focus"), w, app);
        }));
    }
    // Four triggers were supplied but three slots filled: the drawer's trigger uses up no number,
    // so the footer's follows straight on at 2.
    EXPECT_FALSE(t.bounds_of(trigger_id(3)).has_value());
    EXPECT_NE(handles[0], handles[1]);
    EXPECT_NE(handles[1], handles[2]);
    // Three separate stops, in slot order.
    handles[0].focus(w);
    t.redraw();
    w.focus_next();
    EXPECT_TRUE(handles[1].is_focused(w));
    w.focus_next();
    EXPECT_TRUE(handles[2].is_focused(w));
}

TEST(CloseTriggers, ExtractionKeepsTheOtherChildrenInOrder) {
    ui::TestWindow t;
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        std::vector<ui::AnyElement> list;
        list.emplace_back(ui::div().id("a"));
        list.emplace_back(ModalCloseTrigger());
        list.emplace_back(ui::div().id("b"));
        list.emplace_back(ModalCloseTrigger());
        list.emplace_back(DrawerCloseTrigger());
        // A null callback does not stop the extraction; it matters only when a trigger is drawn.
        const auto taken = modal::take_close_triggers<ModalCloseTrigger>(list, nullptr, "m", 5);
        // EXPECT is used throughout this closure because the fatal ASSERT macros only compile in
        // functions returning void.
        EXPECT_EQ(taken.size(), 2u);
        EXPECT_TRUE(taken[0].is<ModalCloseTrigger>());
        // Five elements less the two taken: a, b and the drawer's trigger close ranks in their old
        // order.
        EXPECT_EQ(list.size(), 3u);
        EXPECT_EQ(*list[0].element_id(), ui::ElementId("a"));
        EXPECT_EQ(*list[1].element_id(), ui::ElementId("b"));
        EXPECT_TRUE(list[2].is<DrawerCloseTrigger>());
        EXPECT_FALSE(list[2].is<ModalCloseTrigger>());
        return ui::div();
    });
    t.draw();
}

TEST_F(Dialogs, ATriggerReportsCloseButtonAndMayShowItsOwnContent) {
    host.body = [] {
        std::vector<ui::AnyElement> list;
        list.emplace_back(ModalCloseTrigger().child(ui::div().id("custom").w(ui::px(10)).h(ui::px(10))));
        return list;
    };
    set_open(true);
    ASSERT_TRUE(t.bounds_of("custom").has_value());
    EXPECT_TRUE(t.scene().monochrome_sprites().empty());  // no close glyph
    t.click(trigger_id(0));
    EXPECT_EQ(log, (std::vector<std::string>{"CloseButton"}));
    t.press("enter");  // the button kept the focus
    // The second report needs the dialog still open, which holds because the fixture's callback
    // only logs.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Dialogs, WithoutADismissalCallbackOrOutsideADialogATriggerDrawsNothing) {
    host.on_dismiss = nullptr;
    host.body = [] {
        std::vector<ui::AnyElement> list;
        list.emplace_back(ModalCloseTrigger());
        return list;
    };
    set_open(true);
    EXPECT_FALSE(t.bounds_of(trigger_id(0)).has_value());

    // Replaces the fixture's page with a bare trigger that no dialog has extracted, so it has
    // neither callback nor slot.
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement { return ui::div().child(ModalCloseTrigger()); });
    t.redraw();
    EXPECT_TRUE(t.accessibility_tree().nodes().empty());
    EXPECT_TRUE(t.scene().monochrome_sprites().empty());
}

TEST_F(Dialogs, FocusReturnsToTheFirstHolderOnceTheExitHasRun) {
    // Focused before opening, since the first claim is what records the holder to return to.
    stop("before").focus(w);
    set_open(true);
    const ui::FocusHandle dialog = util::focus_slot(w, host.id, "focus", false).read(app);
    EXPECT_TRUE(dialog.is_focused(w));

    set_open(false);  // exiting
    t.advance(50);
    set_open(true);  // reopened during the exit: nothing is returned
    EXPECT_TRUE(dialog.is_focused(w));
    stop("other").focus(w);  // the focus wanders off while open
    t.redraw();
    EXPECT_TRUE(dialog.is_focused(w));  // taken back, the first holder still remembered

    set_open(false);
    t.advance(60);
    EXPECT_FALSE(stop("before").is_focused(w));  // not while exiting
    // 60 ms after closing the focus is still held back, and at 110 ms it has returned, so the exit
    // ends between the two.
    t.advance(50);
    EXPECT_TRUE(stop("before").is_focused(w));
}

TEST_F(Dialogs, ADialogOpenedWithNothingFocusedReturnsNothing) {
    // With no holder at the first claim there is nothing to remember, and neither field may
    // receive the focus afterwards.
    w.blur();
    set_open(true);
    set_open(false);
    t.advance(150);
    EXPECT_FALSE(stop("before").is_focused(w));
    EXPECT_FALSE(stop("other").is_focused(w));
}

TEST_F(Dialogs, AFieldClickedInsideKeepsTheFocus) {
    host.body = [this] {
        std::vector<ui::AnyElement> list;
        list.emplace_back(field("inside"));
        return list;
    };
    stop("before").focus(w);
    set_open(true);
    t.click("inside");
    // Each redraw repeats the claim, which must accept a focus held by a descendant of the panel
    // instead of pulling it to the panel.
    t.redraw();
    t.redraw();
    EXPECT_TRUE(stop("inside").is_focused(w));
    set_open(false);
    t.advance(150);
    // The field clicked inside does not replace the remembered holder.
    EXPECT_TRUE(stop("before").is_focused(w));
}

}  // namespace
