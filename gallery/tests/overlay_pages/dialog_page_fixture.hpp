#pragma once
// The dialog pages in the headless gallery: a dialog's parts by its id, and a page fixture that shows
// one section, lets a closing dialog finish its exit and presses outside every panel.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"

namespace gallery_test {

// A part of the dialog keyed `dialog`: "dialog" (the panel), "body", "backdrop", "root".
inline ui::ElementId dialog_part(const std::string& dialog, std::string_view part) {
    return orvane::element_id::scoped(ui::ElementId(ui::SharedString(dialog)), ui::SharedString(part));
}
// The dialog's first composed close trigger.
inline ui::ElementId dialog_close_trigger(const std::string& dialog) {
    return orvane::element_id::indexed(ui::ElementId(ui::SharedString(dialog)), "close-trigger", 0);
}

class DialogPageTest : public ::testing::Test {
protected:
    explicit DialogPageTest(gallery::Page page) : g(env({}), orvane::Theme::light(), page) {}

    // Whether the dialog keyed `dialog` draws its panel.
    bool open(const std::string& dialog) { return g.t.bounds_of(dialog_part(dialog, "dialog")).has_value(); }
    // Shows the one section, then lets a closing dialog finish its exit.
    void show(std::string_view section) {
        g.filter(section);
        settle();
    }
    void settle() {
        g.t.advance(300);
        g.t.redraw();
    }
    // A press in the window's top-left corner: on the scrim, outside every panel.
    void press_outside() { g.t.click_at({4, 4}); }

    HeadlessGallery g;
};

}  // namespace gallery_test
