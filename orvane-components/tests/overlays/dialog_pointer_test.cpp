// The full-window dialogs own the pointer: while one is open, every pointer event outside its panel
// stops at its scrim, whatever the backdrop looks like; a dismissible one still closes on that press,
// a non-dismissible one ignores it; a select opened inside a modal still works; once the dialog has
// closed the page has the pointer again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/alert_dialog.hpp"
#include "orvane/components/drawer.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/sheet.hpp"
#include "orvane/element_id.hpp"
#include "ui/scroll.hpp"

namespace {

using orvane::Backdrop;

ORVANE_ENUM(Kind, Modal, AlertDialog, Drawer, Sheet);

const ui::ElementId DIALOG("dlg");

struct DialogPointer : orvane_test::ComponentTest {
    Kind kind = Kind::Modal;
    Backdrop backdrop = Backdrop::Opaque;
    bool dismissible = true;
    bool open = false;
    std::vector<std::string> reports;  // the dialog's open-change reports
    std::vector<std::string> seen;     // what reached the page's probe
    ui::ScrollHandle page_scroll;
    // The modal's body, built every frame.
    std::function<std::vector<ui::AnyElement>()> body = [] { return std::vector<ui::AnyElement>{}; };

    orvane::OnOpenChange on_open_change() {
        return [this](bool o, ui::Window& w, ui::App&) {
            reports.push_back(o ? "open" : "closed");
            open = o;
            w.refresh();
        };
    }

    ui::AnyElement dialog() {
        std::vector<ui::AnyElement> children = body();
        switch (kind) {
            case Kind::Modal:
                return orvane::Modal().id(DIALOG).title("Modal").is_open(open).is_dismissible(dismissible).backdrop(backdrop)
                    .on_open_change(on_open_change()).children(std::move(children));
            case Kind::AlertDialog:
                return orvane::AlertDialog("Alert").id(DIALOG).is_open(open).is_dismissible(dismissible).backdrop(backdrop)
                    .on_open_change(on_open_change());
            case Kind::Drawer:
                return orvane::Drawer().id(DIALOG).title("Drawer").is_open(open).is_dismissible(dismissible).backdrop(backdrop)
                    .on_open_change(on_open_change());
            case Kind::Sheet:
                return orvane::Sheet(DIALOG).title("Sheet").is_open(open).is_dismissible(dismissible).backdrop(backdrop)
                    .on_open_change(on_open_change());
        }
        return ui::AnyElement();
    }

    // The page: a scrolling box that records every pointer event it receives, then the dialog.
    void show_page() {
        show([this] {
            const auto note = [this](std::string what) {
                return [this, what](const auto&, ui::Window&, ui::App&) { seen.push_back(what); };
            };
            ui::Div probe = ui::div()
                                .id("probe")
                                .w(ui::px(160))
                                .h(ui::px(80))
                                .overflow_y_scroll()
                                .track_scroll(page_scroll)
                                .on_mouse_down(ui::MouseButton::Left, note("down"))
                                .on_mouse_up(ui::MouseButton::Left, note("up"))
                                .on_mouse_move(note("move"))
                                .on_click(note("click"))
                                .on_hover([this](bool in, ui::Window&, ui::App&) { seen.push_back(in ? "enter" : "leave"); })
                                .child(ui::div().h(ui::px(400)));
            return ui::div().child(std::move(probe)).child(dialog());
        });
    }
    void set_open(bool o) {
        open = o;
        (void)t.redraw();
        t.advance(orvane::SHEET_RELEASE_MS + 100);  // past every entry and exit motion
    }
    bool shown() { return t.bounds_of(orvane::element_id::scoped(DIALOG, "dialog")).has_value(); }
    [[nodiscard]] ui::Point probe() { return t.bounds_of(ui::ElementId("probe"))->center(); }
    // Moves over the probe and wheels it.
    void move_and_wheel() {
        t.mouse_move(probe());
        t.scroll(probe(), {0, -60});
    }
};

TEST_F(DialogPointer, OutsideThePanelEveryPointerEventStopsAtTheScrim) {
    show_page();
    const ui::Point away{700, 10};
    t.mouse_move(away);
    for (const Kind k : Kind::ALL) {
        for (const Backdrop b : Backdrop::ALL) {
            for (const bool d : {true, false}) {
                const std::string what = std::string(k.name()) + ", " + std::string(b.name()) + (d ? "" : ", not dismissible");
                kind = k;
                backdrop = b;
                dismissible = d;
                reports.clear();
                seen.clear();
                set_open(true);
                ASSERT_TRUE(shown()) << what;
                ASSERT_FALSE(t.bounds_of(orvane::element_id::scoped(DIALOG, "dialog"))->contains(probe())) << what;
                move_and_wheel();
                t.mouse_down(probe());
                // Nothing reached the probe; a press that dismissed the dialog took the scrim away, and
                // the probe under the pointer at rest is hovered from the frame after.
                EXPECT_EQ(seen, d ? std::vector<std::string>{"enter"} : std::vector<std::string>{}) << what;
                EXPECT_EQ(page_scroll.offset().y, 0) << what;
                EXPECT_EQ(reports, d ? std::vector<std::string>{"closed"} : std::vector<std::string>{}) << what;
                t.mouse_up(probe());
                if (!d) {
                    // Still open: the release and the click stop at the scrim too.
                    move_and_wheel();
                    EXPECT_EQ(seen, std::vector<std::string>{}) << what;
                    EXPECT_TRUE(shown()) << what;
                }
                set_open(false);
                EXPECT_FALSE(shown()) << what;
                t.mouse_move(away);
                seen.clear();
                move_and_wheel();
                t.click_at(probe());
                EXPECT_THAT(seen, ::testing::IsSupersetOf({"enter", "move", "down", "up", "click"})) << what;
                EXPECT_LT(page_scroll.offset().y, 0) << what;
                page_scroll.set_offset({0, 0});
                t.mouse_move(away);
            }
        }
    }
}

TEST_F(DialogPointer, ASelectInsideAModalOpensAndPicks) {
    std::vector<std::string> picks;
    body = [&picks] {
        std::vector<ui::AnyElement> children;
        children.emplace_back(
            orvane::Select("s", {{"apple", "Apple"}, {"banana", "Banana"}})
                .on_selection_change([&picks](const std::optional<ui::SharedString>& k, ui::Window&, ui::App&) {
                    picks.push_back(std::string(k ? k->view() : "none"));
                }));
        return children;
    };
    show_page();
    set_open(true);
    t.click(orvane::element_id::scoped("s", "trigger"));
    const ui::ElementId banana = orvane::element_id::indexed(orvane::element_id::scoped("s", "list"), "opt", 1);
    ASSERT_TRUE(t.bounds_of(banana));
    t.click(banana);
    t.advance(200);
    EXPECT_EQ(picks, std::vector<std::string>{"banana"});
    EXPECT_FALSE(t.bounds_of(banana)) << "the list closed";
    EXPECT_TRUE(shown()) << "the modal stays";
    EXPECT_EQ(reports, std::vector<std::string>{});
}

}  // namespace
