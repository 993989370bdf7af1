// The colour drag protocol on a small test surface: a 100 px wide strip editing the hue, with a 10 px
// thumb, its own resolver (absolute for the strip, relative to the press for the thumb) and the
// window-level move and release listeners.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

#include "harness.hpp"

namespace {

using orvane::ColorDragState;
using orvane::PickerColor;

struct ColorDrag : orvane_test::ComponentTest {
    ColorDrag() : ComponentTest({.window = {400, 300}}) {}

    PickerColor value = PickerColor::hsb(90, 1, 1);  // the strip's colour while controlled
    bool uncontrolled = false;
    bool enabled = true;
    bool callbacks = true;
    bool measured = true;
    std::vector<float> changes, ends;  // hues reported
    std::vector<std::string> order;
    std::shared_ptr<std::optional<ui::Bounds>> bounds = std::make_shared<std::optional<ui::Bounds>>();
    std::optional<ui::Handle<PickerColor>> own;
    std::optional<ui::Handle<ColorDragState>> drag;

    // The resolver of the strip: the hue at the pointer (relative to the press for a thumb drag).
    orvane::ColorResolver resolver() {
        return [this](ui::Point p, const std::optional<orvane::ColorThumbAnchor>& anchor, const PickerColor& current,
                      ui::App&) -> std::optional<orvane::PointerColor> {
            if (!measured || !*bounds || (*bounds)->size.width <= 0) return std::nullopt;
            const ui::Bounds b = **bounds;
            float x = anchor ? anchor->start_x_norm + (p.x - anchor->start_position.x) / b.size.width
                             : (p.x - b.origin.x) / b.size.width;
            x = std::clamp(x, 0.0f, 1.0f);
            const PickerColor next = current.with_channel(orvane::ColorChannel::Hue, x * 360);
            return orvane::PointerColor{next, next.hue() != current.hue()};
        };
    }

    void show_strip() {
        show([this](ui::Window& w, ui::App& app) -> ui::AnyElement {
            drag = w.keyed_state<ColorDragState>(orvane::element_id::scoped("strip", "dragging"),
                                                 [] { return ColorDragState{orvane::ColorDragIdle{}}; });
            const ui::FocusHandle focus = orvane::util::tab_stop_handle(orvane::element_id::scoped("strip", "focus"), w, app);
            own.reset();
            if (uncontrolled) own = w.keyed_state<PickerColor>(orvane::element_id::scoped("strip", "value"), [&] { return value; });
            const PickerColor shown = own ? own->read(app) : value;
            ui::Div strip = ui::div().id("strip").relative().w(ui::px(100)).h(ui::px(20));
            // The thumb is the focusable part, as in the area and the slider.
            ui::Div thumb = ui::div().id("thumb").absolute().top(ui::px(5)).left(ui::px(shown.hue() / 360 * 90)).size(ui::px(10)).track_focus(focus);
            orvane::OnColorChange on_change, on_change_end;
            if (callbacks) {
                on_change = [this](const PickerColor& c, ui::Window&, ui::App& app) {
                    order.push_back(own && own->read(app) == c ? "change after own" : "change");
                    changes.push_back(c.hue());
                };
                on_change_end = [this](const PickerColor& c, ui::Window&, ui::App&) { ends.push_back(c.hue()); };
            }
            const bool wired = enabled && (callbacks || own);
            if (wired) {
                const orvane::ColorDragWiring wiring{*drag, focus, resolver(), own, on_change, on_change_end};
                thumb = orvane::attach_color_thumb_mouse_down(std::move(thumb), *drag, focus,
                                                              {shown.hue() / 360, 0, shown, {}});
                strip = orvane::attach_color_surface_mouse_down(std::move(strip), wiring, shown)
                            .child(orvane::color_drag_listeners(wiring));
            }
            auto probe = ui::canvas([b = bounds](ui::Bounds r, ui::Window&, ui::App&) { *b = r; },
                                    [](ui::Bounds, ui::Window&, ui::App&) {})
                             .absolute()
                             .inset(ui::px(0));
            return ui::div().p(ui::px(50)).child(std::move(strip).child(std::move(probe)).child(std::move(thumb)));
        });
    }

    bool dragging() { return std::holds_alternative<orvane::ColorDragActive>(drag->read(app)); }
    ui::Bounds strip() { return *t.bounds_of("strip"); }
    ui::Point thumb_centre() { return t.bounds_of("thumb")->center(); }
    ui::Point at(float x) { return {strip().origin.x + x, strip().origin.y + 10}; }
};

TEST_F(ColorDrag, AThumbPressAndReleaseReportsOnlyTheEndWithTheValueAtThePress) {
    show_strip();
    t.mouse_down(thumb_centre());
    EXPECT_TRUE(dragging());
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(part_focused("strip"));
    t.mouse_up(thumb_centre());
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(ends, std::vector<float>{90});
}

TEST_F(ColorDrag, AThumbDragIsRelativeAndFollowsThePointerOutsideTheStrip) {
    show_strip();
    const ui::Point start = thumb_centre();
    t.mouse_down(start);
    t.mouse_move({start.x + 10, start.y});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.back(), (90.0f / 360 + 10.0f / 100) * 360);
    t.mouse_move({start.x + 10, start.y + 80});  // the same column far below: unchanged, nothing reported
    EXPECT_EQ(changes.size(), 1u);
    t.mouse_move({start.x + 500, start.y});  // far outside: saturates at the end
    EXPECT_EQ(changes.back(), 360.0f);
    t.mouse_up({start.x + 500, start.y + 100});
    EXPECT_EQ(ends, std::vector<float>{360});
    EXPECT_FALSE(dragging());
}

TEST_F(ColorDrag, AStripPressJumpsAndItsReleaseEndsWithTheResolvedColour) {
    show_strip();
    t.mouse_down(at(25));  // the current hue: no change, yet a drag
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(dragging());
    t.mouse_up(at(50));
    EXPECT_TRUE(changes.empty());  // the release reports only the end
    EXPECT_EQ(ends, std::vector<float>{180});

    t.mouse_down(at(75));
    EXPECT_EQ(changes, std::vector<float>{270});
    t.mouse_up(at(75));
    EXPECT_EQ(ends.back(), 270.0f);
}

TEST_F(ColorDrag, DisqualifyingModifiersIgnoreThePressShiftDoesNot) {
    show_strip();
    for (const ui::Modifiers m : {ui::Modifiers{.alt = true}, ui::Modifiers{.control = true}, ui::Modifiers{.platform = true}}) {
        t.mouse_down(at(75), ui::MouseButton::Left, m);
        EXPECT_FALSE(dragging());
        EXPECT_FALSE(part_focused("strip"));
        t.mouse_up(at(75), ui::MouseButton::Left, m);
    }
    EXPECT_TRUE(changes.empty() && ends.empty());
    t.mouse_down(at(75), ui::MouseButton::Left, {.shift = true});
    EXPECT_TRUE(dragging());
    EXPECT_EQ(changes, std::vector<float>{270});
}

TEST_F(ColorDrag, AReleaseWithoutADragReportsNothing) {
    show_strip();
    t.mouse_down({390, 290});
    t.mouse_up(at(50));
    EXPECT_TRUE(changes.empty() && ends.empty());
}

TEST_F(ColorDrag, AReleaseBeforeMeasurementEndsOnlyAnAnchoredDrag) {
    show_strip();
    measured = false;
    t.mouse_down(thumb_centre());
    t.mouse_up(thumb_centre());
    EXPECT_EQ(ends, std::vector<float>{90});  // the drag's current colour
    t.mouse_down(at(75));
    EXPECT_TRUE(dragging());
    t.mouse_up(at(75));
    EXPECT_EQ(ends.size(), 1u);  // unanchored: silent
    EXPECT_FALSE(dragging());
}

TEST_F(ColorDrag, AnUncontrolledStripTakesEachChangeBeforeTheCallerHearsIt) {
    uncontrolled = true;
    show_strip();
    t.mouse_down(at(75));
    t.mouse_move(at(50));
    t.mouse_up(at(50));
    EXPECT_EQ(order, (std::vector<std::string>{"change after own", "change after own"}));
    EXPECT_EQ(own->read(app).hue(), 180.0f);
    // Without callbacks the own value alone still wires the protocol.
    callbacks = false;
    t.redraw();
    t.mouse_down(at(25));
    EXPECT_EQ(own->read(app).hue(), 90.0f);
}

TEST_F(ColorDrag, ADisabledOrUnwiredStripHasNoListeners) {
    for (const bool disabled : {true, false}) {
        enabled = !disabled;
        callbacks = !disabled ? false : true;
        show_strip();
        t.mouse_down(at(75));
        EXPECT_FALSE(dragging());
        t.mouse_up(at(75));
        EXPECT_TRUE(changes.empty() && ends.empty());
    }
}

}  // namespace
