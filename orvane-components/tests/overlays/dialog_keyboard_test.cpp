// The dialogs by keyboard alone: opened from their button with Enter, Tab and Shift+Tab go round the
// controls inside the panel, and every stop they land on wears a ring. The panel itself, which takes
// the focus when it opens so that Escape reaches it, is no stop of the cycle.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/alert_dialog.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/drawer.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/components/sheet.hpp"

namespace {

ORVANE_ENUM(Kind, Modal, AlertDialog, Drawer, Sheet);

struct DialogKeyboard : orvane_test::ComponentTest, ::testing::WithParamInterface<Kind> {
    DialogKeyboard() : orvane_test::ComponentTest({.window = {800, 600}, .tab_stops = orvane_test::TabStops::Around}) {}

    bool open = false;

    ui::AnyElement dialog() {
        const auto close = [this](bool o, ui::Window& w, ui::App&) {
            open = o;
            w.refresh();
        };
        const auto button = [](std::string_view id, std::string_view label) {
            return orvane::Button(ui::ElementId(ui::SharedString(id))).label(ui::SharedString(label));
        };
        switch (GetParam()) {
            case Kind::Modal:
                return orvane::Modal().id("dlg").title("Modal").is_open(open).on_open_change(close)
                    .child(orvane::ModalCloseTrigger()).child(button("inner", "Inner"));
            case Kind::AlertDialog:
                return orvane::AlertDialog("Alert").id("dlg").is_open(open).on_open_change(close);
            case Kind::Drawer:
                return orvane::Drawer().id("dlg").title("Drawer").is_open(open).on_open_change(close)
                    .child(orvane::DrawerCloseTrigger()).child(button("inner", "Inner"));
            case Kind::Sheet:
                return orvane::Sheet("dlg").title("Sheet").is_open(open).on_open_change(close)
                    .child(button("inner", "Inner")).close_child(button("done", "Done"));
        }
        return ui::AnyElement();
    }

    // Whether the panel wears a ring: the frame with the focus-visible flag on paints something just
    // beyond the panel's edge that the same frame with the flag off does not.
    [[nodiscard]] bool panel_ring() {
        constexpr float REACH = 12;  // a ring's gap and glow
        const auto panel = t.bounds_of(orvane::element_id::scoped(ui::ElementId("dlg"), "dialog"));
        if (!panel) return false;
        const auto [without, with] = scenes_without_and_with_focus_visible();
        // The panel clips what its controls paint: only its own ring reaches beyond its edge.
        for (const ui::Bounds& changed : ui::changed_areas(without, with)) {
            const bool inside = changed.left() >= panel->left() && changed.right() <= panel->right() &&
                                changed.top() >= panel->top() && changed.bottom() <= panel->bottom();
            if (changed.intersects(panel->inset(-REACH)) && !inside) return true;
        }
        return false;
    }

    void show_page() {
        show([this] {
            return ui::div()
                .flex_col()
                .child(orvane::Button("open").label("Open").on_press([this](const ui::ClickEvent&, ui::Window& w, ui::App&) {
                    open = true;
                    w.refresh();
                }))
                .child(dialog());
        });
    }
};

TEST_P(DialogKeyboard, EveryStopOfTheTabCycleWearsARing) {
    show_page();
    tab_to("Open");
    t.press("enter");
    t.advance(700);  // past the longest entry
    ASSERT_TRUE(open);
    for (const char* key : {"tab", "shift-tab"}) {
        for (int step = 1; step <= 8; ++step) {
            t.press(key);
            const std::string where = std::string(key) + " " + std::to_string(step);
            EXPECT_TRUE(ring_at_focus()) << where;
            EXPECT_FALSE(focused("Open") || focused("Before") || focused("After")) << where << ": left the dialog";
        }
    }
}

// Opened by Enter, the dialog holds the focus on its own handle, no stop, until the first Tab: its
// panel wears the ring meanwhile. Tab then goes round the controls inside as it did.
TEST_P(DialogKeyboard, OpenedByEnterThePanelShowsTheFocusUntilTheFirstTab) {
    std::vector<std::string> cycle;  // from the first Tab on, the first stop again last
    switch (GetParam()) {
        case Kind::Modal:
        case Kind::Drawer: cycle = {"Inner", "Close", "Inner"}; break;
        case Kind::AlertDialog: cycle = {"Cancel", "Confirm", "Cancel"}; break;
        case Kind::Sheet: cycle = {"Inner", "Done", "Inner"}; break;
    }
    show_page();
    tab_to("Open");
    t.press("enter");
    t.advance(700);
    ASSERT_TRUE(open);
    EXPECT_TRUE(panel_ring());
    for (const std::string& stop : cycle) {
        t.press("tab");
        EXPECT_TRUE(focused(stop)) << stop;
        EXPECT_FALSE(panel_ring()) << stop;
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeyboard, ::testing::ValuesIn(Kind::ALL),
                         [](const auto& info) { return std::string(info.param.name()); });

}  // namespace
