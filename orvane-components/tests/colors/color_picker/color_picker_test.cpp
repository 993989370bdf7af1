// The colour picker driven like a user: the trigger toggles the panel once per click, an outside press
// and Escape close it and go no further (Escape hands the focus back to the trigger), tabbing out
// closes it where the focus went, a caller holding it open keeps it open while presses outside it reach
// their targets, the panel's editors move
// the picker's own colour, the keyboard reaches them through the panel's Tab order, and a panel flipped
// above its trigger enters from below.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"

#include "harness.hpp"

namespace {

using orvane::ColorPicker;
using orvane::PickerColor;

const ui::ElementId PICKER("pick");

ui::ElementId part(std::string_view name) { return orvane::element_id::scoped(PICKER, ui::SharedString(name)); }

struct ColorPickers : orvane_test::ComponentTest {
    explicit ColorPickers(orvane_test::TabStops stops = orvane_test::TabStops::After) : ComponentTest({.tab_stops = stops}) {}

    bool panel_shown() { return t.bounds_of(part("panel")).has_value(); }
    bool expanded() {
        const ui::AccessNode* n = node(part("trigger"));
        return n && n->props.expanded.value_or(false);
    }
    bool trigger_focused() {
        return orvane::util::tab_stop_handle(part("picker-focus"), t.window(), app).is_focused(t.window());
    }
    // Lets an exit motion finish.
    void settle() {
        t.advance(300);
        t.draw();
    }
    ui::Callback<void(bool, ui::Window&, ui::App&)> record_open() {
        return [this](bool open, ui::Window&, ui::App&) { opens.push_back(open); };
    }

    std::vector<bool> opens;
};

TEST_F(ColorPickers, ATriggerClickTogglesThePanelOnce) {
    show([&] { return ColorPicker(PICKER, PickerColor()).label("Pick").on_open_change(record_open()); });
    EXPECT_FALSE(panel_shown());
    EXPECT_FALSE(expanded());
    t.click(part("trigger"));
    EXPECT_TRUE(panel_shown());
    EXPECT_TRUE(expanded());
    t.click(part("trigger"));  // the outside-press dismissal leaves this press to the click
    settle();
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(opens, (std::vector<bool>{true, false}));
}

TEST_F(ColorPickers, AnOutsidePressClosesThePanelAndReachesNothingBelow) {
    int presses = 0;
    show([&] {
        return ui::div()
            .flex()
            .flex_col()
            .gap(ui::px(300))
            .child(ColorPicker(PICKER, PickerColor()))
            .child(ui::div().id("below").size(ui::px(40)).on_mouse_down(
                ui::MouseButton::Left, [&](const ui::MouseDownEvent&, ui::Window&, ui::App&) { ++presses; }));
    });
    t.click(part("trigger"));
    ASSERT_TRUE(panel_shown());
    t.click(ui::ElementId("below"));
    settle();
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(trigger_focused());
    t.click(ui::ElementId("below"));
    EXPECT_EQ(presses, 1);  // closed, the next press goes through
}

TEST_F(ColorPickers, EscapeClosesThePanelGivesTheTriggerTheFocusAndStops) {
    int outer_escapes = 0;
    show([&] {
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent& e, ui::Window&, ui::App&) { outer_escapes += e.keystroke.key.view() == "escape"; })
            .child(ColorPicker(PICKER, PickerColor()));
    });
    t.click(part("trigger"));
    t.click(part("hue"));
    ASSERT_FALSE(trigger_focused());
    t.press("escape");
    settle();
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(trigger_focused());
    EXPECT_EQ(outer_escapes, 0);
}

TEST_F(ColorPickers, TabbingOutClosesThePanelWithoutPullingTheFocusBack) {
    show([&] { return ColorPicker(PICKER, PickerColor()).on_open_change(record_open()); });
    t.click(part("trigger"));
    ASSERT_TRUE(panel_shown());
    for (int i = 0; i < 6 && !part_focused(ui::ElementId("after")); ++i) t.press("tab");
    ASSERT_TRUE(part_focused(ui::ElementId("after")));
    settle();
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(part_focused(ui::ElementId("after")));
    EXPECT_EQ(opens.back(), false);
}

// A picker in a form, used by keyboard alone: Tab from the trigger of the open picker goes into its
// panel (area, hue, alpha, each wearing its ring), the arrows move the colour, Shift+Tab from the
// area comes back to the trigger, and Tab past the alpha slider leaves for the next control, closing
// the panel; so does Shift+Tab from the trigger.
struct KeyboardPickers : ColorPickers {
    KeyboardPickers() : ColorPickers(orvane_test::TabStops::Around) {}
    // Which of the picker's stops (or the page's) holds the focus.
    std::string focus() {
        const auto holds = [&](std::string_view editor) {
            const auto at = t.window().focused_bounds();
            const auto within = t.bounds_of(part(editor));
            return at && within && within->contains(at->center());
        };
        if (trigger_focused()) return "trigger";
        for (const char* editor : {"area", "hue", "alpha"})
            if (holds(editor)) return editor;
        if (part_focused(ui::ElementId("before"))) return "before";
        if (part_focused(ui::ElementId("after"))) return "after";
        return "elsewhere";
    }
};

TEST_F(KeyboardPickers, TabGoesThroughTheOpenPanelAndOutToTheNextControl) {
    std::vector<PickerColor> changes;
    show([&] {
        return ColorPicker(PICKER, PickerColor())
            .label("Accent")
            .default_value(PickerColor::hsb(0, 0.5f, 1))
            .show_alpha(true)
            .on_change([&](const PickerColor& c, ui::Window&, ui::App&) { changes.push_back(c); })
            .on_open_change(record_open());
    });
    tab_to("Accent");
    t.press("enter");
    ASSERT_TRUE(panel_shown());
    ASSERT_EQ(focus(), "trigger");

    t.press("tab");
    EXPECT_EQ(focus(), "area");
    EXPECT_TRUE(ring_at_focus()) << "area";
    t.press("right");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_GT(changes.back().saturation(), 0.5f);
    t.press("tab");
    EXPECT_EQ(focus(), "hue");
    EXPECT_TRUE(ring_at_focus()) << "hue";
    t.press("tab");
    EXPECT_EQ(focus(), "alpha");
    EXPECT_TRUE(ring_at_focus()) << "alpha";

    for (const char* expected : {"hue", "area", "trigger"}) {
        t.press("shift-tab");
        EXPECT_EQ(focus(), expected);
    }
    EXPECT_TRUE(panel_shown()) << "the trigger is part of the picker";
    for (const char* expected : {"area", "hue", "alpha", "after"}) {
        t.press("tab");
        EXPECT_EQ(focus(), expected);
    }
    settle();
    EXPECT_FALSE(panel_shown());
    EXPECT_EQ(opens, (std::vector<bool>{true, false}));

    t.press("shift-tab");
    t.press("enter");
    ASSERT_TRUE(panel_shown());
    t.press("shift-tab");
    EXPECT_EQ(focus(), "before");
    settle();
    EXPECT_FALSE(panel_shown());
}

TEST_F(ColorPickers, APanelHeldOpenByItsCallerStaysOpenAndLetsOutsideClicksThrough) {
    int under = 0;
    int below = 0;
    const auto counter = [](int& n) { return [&n](const ui::ClickEvent&, ui::Window&, ui::App&) { ++n; }; };
    show([&] {
        return ui::div()
            .flex()
            .flex_col()
            .gap(ui::px(40))
            .child(ColorPicker(PICKER, PickerColor()).is_open(true).on_open_change(record_open()))
            .child(orvane::Button("under").label("Under").on_press(counter(under)))
            .child(ui::div().mt(ui::px(300)).child(orvane::Button("below").label("Below").on_press(counter(below))));
    });
    ASSERT_TRUE(panel_shown());
    t.click(part("hue"));
    t.press("escape");
    EXPECT_TRUE(trigger_focused());
    t.click(ui::ElementId("below"));
    EXPECT_EQ(below, 1) << "a click outside the panel reaches its target";
    const ui::Point covered = t.bounds_of(ui::ElementId("under"))->center();
    ASSERT_TRUE(t.bounds_of(part("panel"))->contains(covered));
    t.click_at(covered);
    EXPECT_EQ(under, 0) << "the panel keeps its own presses";
    t.click(part("trigger"));
    settle();
    EXPECT_TRUE(panel_shown());
    EXPECT_TRUE(trigger_focused());
    // Escape, the outside press, the focus leaving for the Below button, the trigger's click.
    EXPECT_EQ(opens, (std::vector<bool>{false, false, false, false}));
}

TEST_F(ColorPickers, ADisabledPickerShowsNoPanelButReportsItsOpenState) {
    show([&] { return ColorPicker(PICKER, PickerColor()).is_open(true).is_disabled(true); });
    EXPECT_FALSE(panel_shown());
    EXPECT_TRUE(expanded());
}

TEST_F(ColorPickers, TheEditorsMoveTheOwnColourShownByTheTrigger) {
    std::vector<PickerColor> changes;
    show([&] {
        return ColorPicker(PICKER, PickerColor())
            .default_value(PickerColor::hsb(0, 1, 1))
            .show_alpha(true)
            .on_change([&](const PickerColor& c, ui::Window&, ui::App&) { changes.push_back(c); });
    });
    EXPECT_TRUE(t.shows_text("#FF0000"));
    t.click(part("trigger"));
    EXPECT_TRUE(t.bounds_of(part("alpha")));
    t.click(part("alpha"));
    t.press("end");
    t.press("left");
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().alpha(), 0.99f);
    EXPECT_TRUE(t.shows_text(changes.back().to_hex()));  // trigger and readout: eight digits now
    EXPECT_EQ(changes.back().to_hex().size(), 9u);
}

// A panel held open is drawn against its trigger only while the trigger shows in the box it scrolls
// in: scrolled out, the panel is drawn nowhere (its shadow neither) over what lies around the box,
// and scrolled back it is drawn again.
TEST_F(ColorPickers, AnOpenPanelWhoseTriggerScrollsOutOfItsBoxIsHiddenUntilItComesBack) {
    const ui::ScrollHandle scroll;
    show([&] {
        return ui::div()
            .id("box")
            .mt(ui::px(150))
            .w(ui::px(400))
            .h(ui::px(300))
            .flex_col()
            .overflow_y_scroll()
            .track_scroll(scroll)
            .child(ui::div().h(ui::px(100)).flex_shrink_0())
            .child(ColorPicker(PICKER, PickerColor()).is_open(true).on_open_change(record_open()))
            .child(ui::div().h(ui::px(900)).flex_shrink_0());
    });
    ASSERT_TRUE(panel_shown());
    const ui::Bounds box = *t.bounds_of(ui::ElementId("box"));
    for (const float offset : {-200.0f, -300.0f, -600.0f}) {
        SCOPED_TRACE(offset);
        scroll.set_offset({0, offset});
        t.redraw();
        ASSERT_FALSE(t.bounds_of(part("trigger"))->intersects(box));
        EXPECT_FALSE(panel_shown());
        for (const ui::Shadow& shadow : t.scene().shadows()) {
            const ui::Bounds seen = shadow.bounds.intersect(shadow.clip.bounds);
            if (seen.empty()) continue;
            EXPECT_TRUE(seen.top() >= box.top() && seen.bottom() <= box.bottom())
                << "a shadow at y " << seen.top() << ".." << seen.bottom();
        }
    }
    scroll.set_offset({0, 0});
    t.redraw();
    EXPECT_TRUE(panel_shown());
}

struct LowPickers : ColorPickers {};

TEST_F(LowPickers, APanelFlippedAboveItsTriggerEntersFromBelow) {
    show([&] {
        return ui::div()
            .flex()
            .flex_col()
            .child(ui::div().h(ui::px(480)))
            .child(ColorPicker(PICKER, PickerColor()).default_value(PickerColor()));
    });
    t.click(part("trigger"));
    t.draw();  // the positioner's side reaches the entry motion
    const ui::Bounds trigger = *t.bounds_of(part("trigger"));
    const ui::Bounds entering = *t.bounds_of(part("panel"));
    settle();
    const ui::Bounds rest = *t.bounds_of(part("panel"));
    EXPECT_LE(rest.origin.y + rest.size.height, trigger.origin.y);  // above the trigger
    EXPECT_GT(entering.origin.y + entering.size.height, rest.origin.y + rest.size.height);  // sliding up into place
    EXPECT_EQ(orvane::color_picker_entry_offset(orvane::Placement::Top), (ui::Point{0, 4}));
}

}  // namespace
