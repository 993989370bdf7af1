// Overlays open at the same time: a press in one open menu is no outside press for another open beside
// it (two menus sharing one open flag), while a press in the panel an overlay was opened from still
// closes it, and a press inside the nested one leaves its parent alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/dropdown.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/element_id.hpp"

namespace {

using orvane::Dropdown;
using orvane::MenuItem;
using orvane::SelectionMode;
namespace eid = orvane::element_id;

std::vector<MenuItem> rows() { return {MenuItem("name", "Name"), MenuItem("role", "Role"), MenuItem("status", "Status")}; }
ui::ElementId row_of(const char* dropdown, std::size_t i) {
    return eid::indexed(eid::scoped(ui::ElementId(ui::SharedString(dropdown)), "menu"), "item", i);
}

struct MenusOpenTogether : orvane_test::ComponentTest {
    bool shared_open = true;
    std::vector<std::string> log;

    Dropdown twin(const char* id, SelectionMode mode) {
        return Dropdown(ui::ElementId(ui::SharedString(id)), orvane::Button(ui::ElementId(ui::SharedString(std::string(id) + "-btn"))).label(id),
                        rows(), shared_open)
            .selection_mode(mode)
            .on_open_change([this](bool open, ui::Window& w, ui::App&) {
                shared_open = open;
                w.refresh();
            })
            .on_selection_change([this, id](const orvane::MenuKeys& keys, ui::Window&, ui::App&) {
                log.push_back(std::string(id) + " ticks " + std::to_string(keys.size()));
            })
            .on_action([this, id](const ui::SharedString& key, ui::Window&, ui::App&) {
                log.push_back(std::string(id) + " " + std::string(key.view()));
            });
    }
};

// The first of two menus on one open flag lies under the second, the one opened last: its rows still
// take their presses.
TEST_F(MenusOpenTogether, APressInOneOfTwoOpenMenusActsThere) {
    struct Case {
        SelectionMode mode;
        std::vector<std::string> log;
        bool stays_open;
    } cases[] = {
        {SelectionMode::Multiple, {"first ticks 1", "first role"}, true},
        {SelectionMode::None, {"first role"}, false},
    };
    for (const Case& c : cases) {
        shared_open = true;
        log.clear();
        show([&] {
            return ui::div().flex().flex_row().gap(ui::px(240)).child(twin("first", c.mode)).child(twin("second", c.mode));
        });
        ASSERT_TRUE(t.bounds_of(row_of("first", 1)) && t.bounds_of(row_of("second", 1)));
        t.click(row_of("first", 1));
        t.advance(200);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(shared_open, c.stays_open);
        EXPECT_EQ(t.bounds_of(row_of("second", 1)).has_value(), c.stays_open);
    }
}

// Escape from the lower of two menus on one open flag, which holds the focus after a tick, closes both
// and gives the focus back to its own trigger.
TEST_F(MenusOpenTogether, EscapeFromTheLowerOfTwoOpenMenusClosesThem) {
    show([&] {
        return ui::div()
            .flex()
            .flex_row()
            .gap(ui::px(240))
            .child(twin("first", SelectionMode::Multiple))
            .child(twin("second", SelectionMode::Multiple));
    });
    t.click(row_of("first", 0));
    t.advance(200);
    ASSERT_TRUE(shared_open);
    t.press("escape");
    t.advance(200);
    EXPECT_FALSE(shared_open);
    EXPECT_FALSE(t.bounds_of(row_of("first", 0)) || t.bounds_of(row_of("second", 0)));
    EXPECT_TRUE(focused("first"));
}

// A menu opened from a modal's panel: a press on its row acts and leaves the modal open; a press on a
// control of the modal's panel closes the menu alone, and the control never sees it.
TEST_F(MenusOpenTogether, AMenuInAModalKeepsItsPressesAndClosesOnThePanels) {
    bool modal_open = true;
    show([&] {
        return orvane::Modal()
            .id("m")
            .title("Modal")
            .is_open(modal_open)
            .is_dismissible(true)
            .on_open_change([&](bool open, ui::Window& w, ui::App&) {
                modal_open = open;
                w.refresh();
            })
            .child(Dropdown::uncontrolled("inner", orvane::Button("inner-btn").label("Inner"), rows())
                       .on_action([this](const ui::SharedString& key, ui::Window&, ui::App&) {
                           log.push_back(std::string(key.view()));
                       }))
            .child(ui::div().h(ui::px(160)))
            .child(orvane::Button("beside").label("Beside").on_press([this](const ui::ClickEvent&, ui::Window&, ui::App&) {
                log.push_back("beside");
            }));
    });
    t.advance(300);
    t.click(ui::ElementId("inner-btn"));
    t.advance(200);
    ASSERT_TRUE(t.bounds_of(row_of("inner", 2)));
    t.click(row_of("inner", 2));
    t.advance(200);
    EXPECT_EQ(log, std::vector<std::string>{"status"});
    EXPECT_TRUE(modal_open);
    EXPECT_FALSE(t.bounds_of(row_of("inner", 2)));

    t.click(ui::ElementId("inner-btn"));
    t.advance(200);
    ASSERT_TRUE(t.bounds_of(row_of("inner", 0)));
    t.click(ui::ElementId("beside"));
    t.advance(200);
    EXPECT_FALSE(t.bounds_of(row_of("inner", 0)));
    EXPECT_EQ(log, std::vector<std::string>{"status"});
    EXPECT_TRUE(modal_open);
}

}  // namespace
