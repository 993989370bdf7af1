// The colour swatch picker as a user meets it: what shows as selected, choosing by click and by
// Enter or Space, roving the cursor with the arrow keys over a measured grid, and one tab stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/scene.hpp"
#include "ui/window.hpp"

#include "harness.hpp"

namespace {

using orvane::ColorSwatchPicker;
using orvane::PickerColor;
using orvane::SizeXl;
using orvane::SwatchLayout;

// Text that does not parse becomes the default colour without a failure, so the literals passed
// here must be valid.
PickerColor hex(std::string_view text) { return PickerColor::from_hex(text).value_or(PickerColor()); }

// Ten distinct opaque colours.
std::vector<PickerColor> ten() {
    std::vector<PickerColor> out;
    // The hues run from 0 to 324 in steps of 36. An eleventh would be 360, which paints the same
    // red as the first and would break the uniqueness.
    for (int i = 0; i < 10; ++i) out.push_back(PickerColor::hsb(static_cast<float>(i) * 36, 1, 1));
    return out;
}

// Swatches are addressed by their place in the palette under the picker's id, so each picker in
// these tests has to be called "p".
ui::ElementId cell(std::size_t i) { return orvane::element_id::indexed("p", "swatch", i); }

struct SwatchPicker : orvane_test::ComponentTest {
    // Puts a focusable element on either side of the picker, which the tests reach as "Before" and
    // "After" to see where Tab enters and leaves.
    SwatchPicker() : ComponentTest({.window = {600, 500}, .tab_stops = orvane_test::TabStops::Around}) {}

    std::vector<std::string> picks;
    std::vector<std::string> keys_out;  // keys that propagated past the picker

    orvane::OnColorChange record() {
        return [this](const PickerColor& c, ui::Window&, ui::App&) { picks.push_back(c.to_hex()); };
    }
    // Wraps the picker in a div that records key presses. A key the picker consumes does not reach
    // it, so the list shows which ones were let through. The builder is copied, but whatever it
    // captures by reference must outlive the shown view.
    template <class F>
    void show_picker(F build) {
        show([this, build] {
            return ui::div()
                .on_key_down([this](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                    keys_out.emplace_back(e.keystroke.key.view());
                })
                .child(build());
        });
    }
    // No access node gives an empty result, while a node without a selected flag counts as false.
    // Comparing with false therefore also proves that the swatch exists.
    std::optional<bool> selected(std::size_t i) {
        const ui::AccessNode* n = node(cell(i));
        return n ? std::optional(n->props.selected.value_or(false)) : std::nullopt;
    }
    // Finds the focused swatch by geometry: the centre of the focused bounds is looked up among
    // the first count cells. Empty when the focus lies outside the picker.
    std::optional<std::size_t> focused_cell(std::size_t count) {
        const auto bounds = orvane::util::focused_bounds(t.window(), app);
        if (!bounds || !part_focused("p")) return std::nullopt;
        // The recorder sits inside the cell's border.
        for (std::size_t i = 0; i < count; ++i)
            if (const auto b = t.bounds_of(cell(i)); b && b->contains(bounds->center())) return i;
        return std::nullopt;
    }
    // Starts from the stop before the picker and tabs once. If the picker is no tab stop, the
    // focus lands on "After" instead.
    void focus_picker() {
        t.click("before");
        t.press("tab");
    }
};

TEST_F(SwatchPicker, SelectionMatchesByHexTextAlphaByteIncluded) {
    struct Case {
        std::optional<PickerColor> value;
        std::vector<bool> selected;
    };
    // The first and last swatch are the same colour on purpose, so two cells can show as selected
    // at once.
    const std::vector<PickerColor> swatches = {hex("#FF0000"), hex("#FF000080"), hex("#00FF00"), hex("#FF0000")};
    const std::vector<Case> cases = {
        {hex("#FF0000"), {true, false, false, true}},                      // both equal texts; never the translucent one
        {hex("#FF0000").with_alpha(0.5f), {false, true, false, false}},    // the alpha byte 80
        {hex("#FF0000").with_alpha(0.999f), {false, false, false, false}},  // "#FF0000FF": eight digits
        {std::nullopt, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        show_picker([&] {
            ColorSwatchPicker p("p", swatches);
            if (c.value) p.value(*c.value);
            return p;
        });
        for (std::size_t i = 0; i < swatches.size(); ++i) EXPECT_EQ(selected(i), c.selected[i]) << i;
    }
}

// An unselected swatch's colour is edged where it meets its ground, so that a swatch of the stage's own
// colour still shows, in either theme.
TEST_F(SwatchPicker, AnUnselectedSwatchIsEdgedWhereItsColourMeetsTheGround) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        orvane::ThemeProvider::init_with(dark ? orvane::Theme::dark() : orvane::Theme::light(), app);
        show_picker([&] { return ColorSwatchPicker("p", {hex("#18181B"), hex("#FF0000")}).value(hex("#FF0000")); });
        const ui::Bounds swatch = *t.bounds_of(cell(0));
        // Looks for a painted box centred in the swatch with a visible top border. It must be
        // narrower than the cell, so a border drawn around the whole cell does not count.
        const bool edged = std::ranges::any_of(t.scene().quads(), [&](const ui::Quad& q) {
            return swatch.contains(q.bounds.center()) && q.border_widths.top > 0 && q.border_color.a > 0 &&
                   q.bounds.size.width < swatch.size.width;
        });
        EXPECT_TRUE(edged);
    }
}

TEST_F(SwatchPicker, AClickChoosesEvenTheSelectedSwatchAgain) {
    show_picker([this] { return ColorSwatchPicker("p", ten()).value(ten()[1]).on_change(record()); });
    // Swatch 1 is already the value, yet the click is reported like the one on swatch 4.
    t.click(cell(1));
    t.click(cell(4));
    EXPECT_EQ(picks, (std::vector<std::string>{ten()[1].to_hex(), ten()[4].to_hex()}));
    EXPECT_EQ(selected(1), true);  // controlled: the value did not move
}

TEST_F(SwatchPicker, TheOwnSelectionStartsAtTheDefaultAndFollowsChoices) {
    // With both given, the default makes the picker keep its own selection and the value of swatch
    // 5 is ignored. No callback is needed for clicks to move it.
    show_picker([] { return ColorSwatchPicker("p", ten()).default_value(ten()[2]).value(ten()[5]); });
    EXPECT_EQ(selected(2), true);
    EXPECT_EQ(selected(5), false);
    t.click(cell(7));
    EXPECT_EQ(selected(7), true);
    EXPECT_EQ(selected(2), false);
}

TEST_F(SwatchPicker, WithNeitherOwnSelectionNorCallbackAClickChangesNothing) {
    show_picker([] { return ColorSwatchPicker("p", ten()); });
    t.click(cell(3));
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(selected(i), false);
}

TEST_F(SwatchPicker, EnterOrSpaceChoosesOnceOnReleaseAndNeverWithModifiers) {
    show_picker([this] { return ColorSwatchPicker("p", ten()).on_change(record()); });
    focus_picker();
    ASSERT_EQ(focused_cell(10), 0u);
    t.key_down("enter");
    // The second argument marks a repeat of the held key. Two downs and one up must still make a
    // single choice.
    t.key_down("enter", true);
    EXPECT_TRUE(picks.empty());  // held: nothing yet
    t.key_up("enter");
    EXPECT_EQ(picks.size(), 1u);
    t.press("space");
    EXPECT_EQ(picks.size(), 2u);
    // The count stays at 2 after both presses, so a modifier blocks Enter as well as Space.
    t.press("shift-enter");
    t.press("ctrl-space");
    EXPECT_EQ(picks.size(), 2u);
}

TEST_F(SwatchPicker, LeftAndRightSkipDisabledSwatchesAndStopAtTheEnds) {
    show_picker([] { return ColorSwatchPicker("p", ten()).disabled_keys({0, 2, 9}); });
    focus_picker();
    EXPECT_EQ(focused_cell(10), 1u);  // the cursor's 0 is disabled: the next enabled swatch
    // The only swatch to the left is the disabled 0, so the cursor stays at 1 and does not wrap to
    // the far end.
    t.press("left");
    EXPECT_EQ(focused_cell(10), 1u);
    t.press("right");
    EXPECT_EQ(focused_cell(10), 3u);
    // The last swatch, 9, is disabled, so End settles on 8, the nearest enabled one before it.
    t.press("end");
    EXPECT_EQ(focused_cell(10), 8u);
    t.press("right");
    EXPECT_EQ(focused_cell(10), 8u);
    t.press("home");
    EXPECT_EQ(focused_cell(10), 1u);
    EXPECT_TRUE(keys_out.empty());  // every one consumed, even where nothing moved
}

TEST_F(SwatchPicker, UpAndDownMoveByTheMeasuredColumnsAndNeverSkip) {
    // Ten 32 px swatches in a 280 px row: seven columns.
    show_picker([] { return ColorSwatchPicker("p", ten()).disabled_keys({8}); });
    focus_picker();
    t.press("right");
    t.press("right");
    t.press("right");
    ASSERT_EQ(focused_cell(10), 3u);
    t.press("down");  // position 10 does not exist
    EXPECT_EQ(focused_cell(10), 3u);
    // A vertical key that cannot move is passed on to the parent, unlike left and right, which are
    // consumed even at the ends.
    EXPECT_EQ(keys_out, std::vector<std::string>{"down"});
    t.press("left");
    // From 2, seven columns down is 9, the last swatch.
    t.press("down");
    EXPECT_EQ(focused_cell(10), 9u);
    t.press("up");
    EXPECT_EQ(focused_cell(10), 2u);
    t.press("left");
    // From 1, seven columns down is 8.
    t.press("down");  // onto the disabled 8: nothing, where "right" would skip it
    EXPECT_EQ(focused_cell(10), 1u);
    EXPECT_EQ(keys_out, (std::vector<std::string>{"down", "down"}));
}

TEST_F(SwatchPicker, StacksAndUnwrappedRowsStepUpAndDownLikeLeftAndRight) {
    for (const bool stack : {true, false}) {
        show_picker([stack] {
            ColorSwatchPicker p("p", ten());
            if (stack) return std::move(p).layout(SwatchLayout::Stack);
            return std::move(p).sx([](ui::Div d) { return std::move(d).flex_nowrap(); });
        });
        focus_picker();
        // Both passes show a picker with the same id, so Home sets a known cursor before the
        // vertical keys are tried.
        t.press("home");
        t.press("down");
        if (stack) {
            EXPECT_EQ(focused_cell(10), 1u);
            t.press("up");
            // One press more than needed: the cursor stops at the first swatch and does not wrap
            // to the last.
            t.press("up");
            EXPECT_EQ(focused_cell(10), 0u);
        } else {
            // One keyboard row spans every swatch: up and down never move.
            EXPECT_EQ(focused_cell(10), 0u);
        }
    }
}

TEST_F(SwatchPicker, APressKeepsTheFocusAndTabLeavesAndReturnsToIt) {
    show_picker([this] { return ColorSwatchPicker("p", ten()).on_change(record()); });
    t.click(cell(5));
    EXPECT_EQ(focused_cell(10), 5u);
    t.press("tab");
    EXPECT_TRUE(focused("After"));
    t.press("shift-tab");
    // Coming back from behind lands on swatch 5, where the cursor was left, not on the first or
    // last swatch.
    EXPECT_EQ(focused_cell(10), 5u);
    t.press("shift-tab");
    EXPECT_TRUE(focused("Before"));  // one tab stop for the whole palette
}

TEST_F(SwatchPicker, ADisabledPickerOrAnEmptyPaletteIsNoTabStop) {
    for (const bool empty : {true, false}) {
        show_picker([empty] {
            return empty ? ColorSwatchPicker("p", {}) : ColorSwatchPicker("p", ten()).is_disabled(true);
        });
        // One Tab from "Before" must pass over the picker entirely.
        focus_picker();
        EXPECT_TRUE(focused("After")) << empty;
        if (!empty) {
            t.click(cell(3));
            EXPECT_EQ(selected(3), false);
        }
    }
}

TEST(SwatchPickerRules, ScaleGeometryAndColumns) {
    // The first flag wins: with both set the scale is 0.77, and the second flag enlarges to 1.1
    // only when the first is off.
    EXPECT_EQ(orvane::swatch_visual_scale(true, true), 0.77f);
    EXPECT_EQ(orvane::swatch_visual_scale(false, true), 1.1f);
    EXPECT_EQ(orvane::swatch_visual_scale(false, false), 1.0f);
    EXPECT_EQ(orvane::swatch_geometry(SizeXl::Lg, orvane::SwatchShape::Circle), (orvane::SwatchGeometry{36, 3, 24, 24}));
    EXPECT_EQ(orvane::swatch_geometry(SizeXl::Sm, orvane::SwatchShape::Square), (orvane::SwatchGeometry{24, 2, 8, 6}));
    // Columns are the whole part of (width + gap) / (swatch + gap). A 32 px swatch gives 288 / 40
    // = 7.2, so 7; a 24 px one gives 288 / 32 = 9 exactly, which shows that the last column needs
    // no gap after it.
    struct Case {
        SizeXl size;
        std::size_t columns;
    };
    for (const Case c : {Case{SizeXl::Xs, 12}, Case{SizeXl::Sm, 9}, Case{SizeXl::Md, 7}, Case{SizeXl::Lg, 6},
                         Case{SizeXl::Xl, 6}})
        EXPECT_EQ(orvane::swatch_columns(SwatchLayout::Grid, true, 20, 280, c.size.swatch_px(), 8), c.columns);
    // A stack has no columns and answers 0. An unwrapped row answers with the swatch count, and a
    // row of zero width still answers 1.
    EXPECT_EQ(orvane::swatch_columns(SwatchLayout::Stack, true, 20, 280, 32, 8), 0u);
    EXPECT_EQ(orvane::swatch_columns(SwatchLayout::Grid, false, 20, 280, 32, 8), 20u);
    EXPECT_EQ(orvane::swatch_columns(SwatchLayout::Grid, true, 20, 0, 32, 8), 1u);
}

TEST_F(SwatchPicker, SelectingRevealsTheMarkAndShrinksTheSurfaceOverTime) {
    PickerColor value = ten()[0];
    show([&] { return ColorSwatchPicker("p", ten()).value(value).on_change(record()); });
    // Reads the picker's own animation state by its id, so the id and the tween type must match
    // those the picker uses. The factory supplies a fresh tween only if no state exists under that
    // id.
    const auto tween = [&](std::size_t i, const char* name) {
        return t.window()
            .keyed_state<orvane::anim::Tween<float>>(orvane::element_id::scoped(cell(i), ui::SharedString(std::string_view(name))), [] {
                return orvane::anim::Tween<float>();
            })
            .read(app)
            .painted();
    };
    EXPECT_EQ(tween(0, "swatch-scale"), 0.77f);  // the first frame does not animate
    EXPECT_EQ(tween(0, "indicator-scale"), 1.0f);
    // The builder reads this variable by reference, so the redraw on the next line is what starts
    // the animation.
    value = ten()[1];
    t.redraw();
    t.advance(50);
    // Partway through, the scale must lie strictly between its resting 1.0 and the selected 0.77,
    // which a jump to the target would fail.
    EXPECT_GT(tween(1, "swatch-scale"), 0.77f);
    EXPECT_LT(tween(1, "swatch-scale"), 1.0f);
    t.advance(200);
    // After 250 in total the tween has to sit exactly on its target, so equality is used.
    EXPECT_EQ(tween(1, "swatch-scale"), 0.77f);
    EXPECT_EQ(tween(1, "indicator-scale"), 1.0f);
    EXPECT_EQ(tween(0, "indicator-scale"), 0.0f);
}

}  // namespace
