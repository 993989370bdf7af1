// Every kind of overlay by keyboard alone: opened from its trigger, Tab and Shift+Tab step through it
// until they leave it, and every stop they land on on the way wears a ring. The dialogs, whose
// Tab stays inside, have their own suite (dialog_keyboard_test).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "harness.hpp"
#include "orvane/components/autocomplete.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/calendar_state.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/command_palette.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/dropdown.hpp"
#include "orvane/components/hover_card.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/popover.hpp"
#include "orvane/components/select.hpp"
#include "ui/text/text_elements.hpp"

namespace {

// The test runs over Kind::ALL and takes its names from name(), so a new kind gets its two tests
// from this list alone, but it also needs a case in overlay() to have anything to show.
ORVANE_ENUM(Kind, Popover, PopoverWithoutControls, PopoverWithPlainTrigger, CommandPalette, HoverCard,
            HoverCardWithPlainTrigger, Dropdown, DropdownWithPlainTrigger, Select, ComboBox, Autocomplete,
            BareAutocomplete, DatePicker, DateRangePicker, ColorPicker);

std::vector<orvane::PickerItem> fruit() { return {{"apple", "Apple"}, {"banana", "Banana"}, {"cherry", "Cherry"}}; }

// The parameter pairs the kind of overlay with the key that steps through it, so each direction is
// a test of its own with a new fixture.
struct OverlayKeyboard : orvane_test::ComponentTest, ::testing::WithParamInterface<std::tuple<Kind, const char*>> {
    OverlayKeyboard() : orvane_test::ComponentTest({.window = {900, 700}, .tab_stops = orvane_test::TabStops::Around}) {}

    // The states live in the fixture so that rebuilding the overlay keeps the text, date and
    // range. They can use `app` in their initialisers because the base class is constructed before
    // the members.
    ui::Handle<orvane::InputState> text = app.make<orvane::InputState>(orvane::InputState(app));
    ui::Handle<orvane::CalendarState> date = app.make<orvane::CalendarState>(app);
    ui::Handle<orvane::DateRangeState> range = app.make<orvane::DateRangeState>(app);

    Kind kind() const { return std::get<0>(GetParam()); }

    // Builds the overlay for the current kind. It runs as the scene's builder, so anything that
    // must last between builds has to come from the fixture or be held under the element's id.
    ui::AnyElement overlay() {
        using orvane::Button;
        switch (kind()) {
            case Kind::Popover:
                return orvane::Popover(Button("open").label("Open")).id("pop").title("Title").show_close_button(true)
                    .child(Button("inner").label("Inner"));
            // Has a title and text but no control inside, so the focus must find a place, with its
            // ring, in a popover that offers nothing to press.
            case Kind::PopoverWithoutControls:
                return orvane::Popover(Button("open").label("Open")).id("pop").title("Title")
                    .child(ui::Text("Nothing to press."));
            // The trigger is a plain div with no focus handling of its own here, yet the test
            // reaches it by Tab and opens it with Enter like a button.
            case Kind::PopoverWithPlainTrigger:
                return orvane::Popover(ui::div().w(ui::px(120)).h(ui::px(32)).child(ui::Text("Lena")))
                    .id("pop").title("Lena").child(Button("inner").label("Inner"));
            case Kind::CommandPalette:
                // Has no trigger, so it starts open and the test skips the opening keys for it.
                return orvane::CommandPalette("pal", {orvane::CommandItem("a", "Alpha"), orvane::CommandItem("b", "Beta")})
                    .default_open(true);
            case Kind::HoverCard:
                return orvane::HoverCard("card").label("Profile")
                    .content([](ui::Window&, ui::App&) { return ui::AnyElement(Button("inner").label("Inner")); })
                    .child(Button("open").label("Open"));
            case Kind::HoverCardWithPlainTrigger:
                return orvane::HoverCard("card").label("Profile")
                    .content([](ui::Window&, ui::App&) { return ui::AnyElement(Button("inner").label("Inner")); })
                    .child(ui::div().w(ui::px(120)).h(ui::px(32)).child(ui::Text("Lena")));
            case Kind::Dropdown:
                return orvane::Dropdown::uncontrolled("menu", Button("open").label("Open"),
                                                      {orvane::MenuItem("a", "Alpha"), orvane::MenuItem("b", "Beta")});
            case Kind::DropdownWithPlainTrigger:
                return orvane::Dropdown::uncontrolled("menu", ui::div().w(ui::px(32)).h(ui::px(32)),
                                                      {orvane::MenuItem("a", "Alpha"), orvane::MenuItem("b", "Beta")});
            case Kind::Select: return orvane::Select("select", fruit()).label("Open");
            case Kind::ComboBox: return orvane::ComboBox(text, fruit()).label("Open");
            case Kind::Autocomplete: return orvane::Autocomplete(text, fruit()).label("Open");
            case Kind::BareAutocomplete: return orvane::Autocomplete(text, fruit()).label("Open").is_bare(true);
            case Kind::DatePicker: return orvane::DatePicker(date).label("Open");
            case Kind::DateRangePicker: return orvane::DateRangePicker(range).label("Open");
            case Kind::ColorPicker: return orvane::ColorPicker("color", orvane::PickerColor()).label("Open");
        }
        // Reached just for a value that matches no case; it gives the function a result on that
        // path too.
        return ui::AnyElement();
    }
};

TEST_P(OverlayKeyboard, EveryStopOnTheWayThroughWearsARing) {
    const char* key = std::get<1>(GetParam());
    show([this] { return overlay(); });
    // Opened from its trigger (the palette opens by itself), then stepped through.
    if (kind() != Kind::CommandPalette) {
        // Starting from the stop before the overlay, one Tab must land on the trigger, whatever it
        // is made of. The key that follows then opens the overlay.
        tab_to("Before");
        t.press("tab");
        // A hover card opens on the focus alone.
        if (kind() != Kind::HoverCard && kind() != Kind::HoverCardWithPlainTrigger)
            t.press(kind() == Kind::ComboBox ? "down" : "enter");
        // Gives the opening time to settle before the focus is looked at, as the same wait does
        // after each step below.
        t.advance(400);
    }
    // Fatal on purpose: if the focus were still on a stage stop, the loop could break on its first
    // step and the test would pass without having checked a ring.
    ASSERT_FALSE(focused("Before") || focused("After")) << "nothing opened";
    // Where the opening put the focus shows it too; the palette's bare search field shows its caret.
    if (kind() != Kind::CommandPalette) {
        EXPECT_TRUE(ring_at_focus()) << "opened";
    }
    // Six is a cap, not a target. An overlay that keeps Tab inside, or has more stops, ends the
    // loop here without failing, and one that lets go ends it earlier at the break.
    for (int step = 1; step <= 6; ++step) {
        t.press(key);
        t.advance(400);
        // Must come before the ring check, because the stops on either side belong to the stage
        // and are not under test.
        if (focused("Before") || focused("After")) break;  // past the overlay: plain stops of the stage
        EXPECT_TRUE(ring_at_focus()) << key << " " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Overlays, OverlayKeyboard,
                         ::testing::Combine(::testing::ValuesIn(Kind::ALL), ::testing::Values("tab", "shift-tab")),
                         [](const auto& info) {
                             // Test names may hold letters, digits and underscores, so the hyphen
                             // in "shift-tab" cannot be used as it is. Popover with "tab" becomes
                             // Popover_Tab, and with "shift-tab" Popover_ShiftTab, which keeps the
                             // names unique.
                             return std::string(std::get<0>(info.param).name()) +
                                    (std::string_view(std::get<1>(info.param)) == "tab" ? "_Tab" : "_ShiftTab");
                         });

}  // namespace
