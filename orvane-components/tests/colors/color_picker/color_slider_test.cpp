// The colour slider: value texts, form values, the resolver and the keys as tables, then the slider
// driven like a user (thumb placement, presses, keys, accessibility, a form reset).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/element_id.hpp"

#include "harness.hpp"

namespace {

using orvane::ColorChannel;
using orvane::ColorSpace;
using orvane::Orientation;
using orvane::PickerColor;

// Each row sends one colour through both the text and the form value, because the two scale
// differently. Saturation 0.8 reads "80%" and submits 80, while alpha 0.5 reads "50%" but submits
// 0.5.
TEST(ColorSliderText, ValueTextsAndFormValues) {
    struct Row {
        PickerColor color;
        ColorChannel channel;
        ColorSpace space;
        const char* text;
        double submitted;
    };
    // 0.5 * 255 is 127.5, so this colour shows where rounding happens: the text says "128" while
    // the submitted number keeps the half.
    const PickerColor half_red = PickerColor::from_rgb(0.5f, 0, 0);  // a level of exactly 127.5
    const Row rows[] = {
        {PickerColor::hsb(0, 1, 1), ColorChannel::Hue, ColorSpace::Hsb, "0\u00B0", 0},
        {PickerColor::hsb(210, 1, 1), ColorChannel::Hue, ColorSpace::Hsb, "210\u00B0", 210},
        {PickerColor::hsb(0, 0.8f, 1), ColorChannel::Saturation, ColorSpace::Hsb, "80%", 80},
        {PickerColor::hsb(0, 1, 1).with_alpha(0.5f), ColorChannel::Alpha, ColorSpace::Hsb, "50%", 0.5},
        {PickerColor::hsb(0, 1, 1), ColorChannel::Red, ColorSpace::Hsb, "255", 255},
        {half_red, ColorChannel::Red, ColorSpace::Hsb, "128", 127.5},
        // HSL saturation of hsb(0, 0.5, 1) is 1: the space decides which saturation is read.
        {PickerColor::hsb(0, 0.5f, 1), ColorChannel::Saturation, ColorSpace::Hsl, "100%", 100},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(orvane::color_slider_value_text(r.color, r.channel, r.space), r.text) << r.text;
        const orvane::FormValue v = orvane::color_slider_form_value(r.color, r.channel, r.space);
        // The pointer is dereferenced on the next line, so a value that is not a number has to end
        // the test here.
        ASSERT_NE(v.as_number(), nullptr);
        EXPECT_NEAR(*v.as_number(), r.submitted, 1e-3) << r.text;
    }
    EXPECT_EQ(orvane::color_field_display_text(std::nullopt, std::nullopt, ColorSpace::Hsb), "");
    // With no channel the field submits hex text. Alpha 0.5 is 127.5 of 255, which rounds to 128,
    // or 80 in hex, and is appended as a fourth pair.
    EXPECT_EQ(orvane::color_field_form_value(PickerColor::hsb(0, 1, 1).with_alpha(0.5f), std::nullopt, ColorSpace::Hsb),
              orvane::FormValue::text("#FF000080"));
    EXPECT_EQ(orvane::color_field_display_text(PickerColor::hsb(0, 0.456f, 1), ColorChannel::Saturation, ColorSpace::Hsb), "46%");
    // The result is the first fraction minus the second, times the travel: (0.25 - 0.75) * 200 =
    // -100. A true flag flips the sign, for an axis on which a larger value lies at a smaller
    // coordinate.
    EXPECT_EQ(orvane::color_slider_thumb_transition_offset(0.25f, 0.75f, 200, false), -100);
    EXPECT_EQ(orvane::color_slider_thumb_transition_offset(0.25f, 0.75f, 200, true), 100);
}

// A horizontal 240 px track at the origin: 220 px of travel between the 10 px end zones.
const ui::Bounds TRACK{{0, 0}, {240, 20}};
// The same track stood upright, with its 220 px of travel along y. The value grows towards smaller
// y.
const ui::Bounds TALL{{0, 0}, {20, 240}};

// Without an anchor the pointer's place on the track is the value. With one, the distance moved
// since the press, divided by the travel, is added to the anchor's starting fraction.
TEST(ColorSliderResolver, PressesJumpAndThumbDragsMoveByTravel) {
    const PickerColor red = PickerColor::hsb(0, 0.5f, 1);
    // Passes no anchor, so these are plain presses. The result is dereferenced unchecked, which
    // holds only because TRACK has travel.
    const auto hue_at = [&](float x) {
        return orvane::slider_color_from_drag(TRACK, {x, 10}, std::nullopt, false, red, ColorChannel::Hue, ColorSpace::Hsb)
            ->value.hue();
    };
    // (65 - 10) / 220 is 0.25, and a quarter of 360 is 90.
    EXPECT_EQ(hue_at(65), 90);
    EXPECT_EQ(hue_at(5), 0);  // inside the left end zone
    // Travel ends at x = 230, so 239 clamps to the full fraction. The hue stays 360 and does not
    // wrap to 0.
    EXPECT_EQ(hue_at(239), 360);
    // The anchor's 0.5 matches the saturation of its start colour, and its point is the middle of
    // the track, where that value sits.
    const orvane::ColorThumbAnchor anchor{0.5f, 0, red, {120, 10}};
    // 22 px to the right is 22 / 220 = 0.1, giving 0.5 + 0.1. The pointer has also left the track
    // downwards by then, which must not count on a horizontal slider.
    const auto right = orvane::slider_color_from_drag(TRACK, {142, 30}, anchor, false, red, ColorChannel::Saturation, ColorSpace::Hsb);
    EXPECT_FLOAT_EQ(right->value.saturation(), 0.6f);
    const orvane::ColorThumbAnchor up_anchor{0.5f, 0, red, {10, 120}};
    // From y = 120 to 98 is 22 px upwards, which adds 0.1 on a vertical track; the mirrored move
    // below takes 0.1 away.
    const auto up = orvane::slider_color_from_drag(TALL, {10, 98}, up_anchor, true, red, ColorChannel::Saturation, ColorSpace::Hsb);
    EXPECT_FLOAT_EQ(up->value.saturation(), 0.6f);
    const auto down = orvane::slider_color_from_drag(TALL, {10, 142}, up_anchor, true, red, ColorChannel::Saturation, ColorSpace::Hsb);
    EXPECT_FLOAT_EQ(down->value.saturation(), 0.4f);
    // The current colour passed in is the moved one, at 0.6, so getting red back shows that the
    // result is built from the anchor and does not add up from call to call.
    const auto still = orvane::slider_color_from_drag(TRACK, {120, 10}, anchor, false, right->value, ColorChannel::Saturation, ColorSpace::Hsb);
    EXPECT_EQ(still->value, red);  // back at the press point: the start colour exactly
    // A 20 px track is used up by its two 10 px end zones. With no travel there is nothing to
    // divide by, so no colour is returned.
    EXPECT_FALSE(orvane::slider_color_from_drag({{0, 0}, {20, 20}}, {5, 5}, std::nullopt, false, red, ColorChannel::Hue, ColorSpace::Hsb));
}

// Page keys move a tenth of the channel's range (36 for hue, 25.5 for red) and arrows move one
// step (0.01 or 1). Thus 350 + 36 = 386 is held at 360.
TEST(ColorSliderKeys, KeysStepUnsnappedAndClamp) {
    struct Row {
        const char* key;
        PickerColor color;
        ColorChannel channel;
        float after;
    };
    const Row rows[] = {
        {"pageup", PickerColor::hsb(350, 1, 1), ColorChannel::Hue, 360},
        {"end", PickerColor::hsb(20, 1, 1), ColorChannel::Hue, 360},
        {"home", PickerColor::hsb(20, 1, 1), ColorChannel::Hue, 0},
        {"right", PickerColor::hsb(0, 1, 1).with_alpha(0.5f), ColorChannel::Alpha, 0.51f},
        {"pagedown", PickerColor::hsb(0, 1, 1).with_alpha(0.5f), ColorChannel::Alpha, 0.4f},
        {"up", PickerColor::hsb(0, 0.5f, 1), ColorChannel::Saturation, 0.51f},
        {"pageup", PickerColor::from_rgb(0, 0, 0), ColorChannel::Red, 25.5f},
    };
    for (const Row& r : rows) {
        const auto next = orvane::slider_color_for_key(r.key, r.color, r.channel, ColorSpace::Hsb);
        ASSERT_TRUE(next) << r.key;
        // The expected number is in the channel's own unit: degrees for hue, 0 to 1 for alpha and
        // saturation, 0 to 255 for red.
        EXPECT_NEAR(next->channel_in(r.channel, ColorSpace::Hsb), r.after, 1e-3) << r.key;
    }
    // Two keys in a row go from 0 to 25.5 and then 26.5. Snapping to whole levels at either key
    // would lose the half.
    const auto red = orvane::slider_color_for_key("pageup", PickerColor::from_rgb(0, 0, 0), ColorChannel::Red, ColorSpace::Hsb);
    const auto next = orvane::slider_color_for_key("right", *red, ColorChannel::Red, ColorSpace::Hsb);
    EXPECT_NEAR(next->channel_in(ColorChannel::Red, ColorSpace::Hsb), 26.5f, 1e-3);  // keys do not snap
    const PickerColor full = PickerColor::hsb(360, 1, 1);
    // A known key at the end of the range still returns a colour, equal to the input. Only an
    // unknown key returns none, so a caller can tell "handled, unchanged" from "not mine".
    EXPECT_EQ(*orvane::slider_color_for_key("right", full, ColorChannel::Hue, ColorSpace::Hsb), full);
    EXPECT_FALSE(orvane::slider_color_for_key("a", full, ColorChannel::Hue, ColorSpace::Hsb));
}

// Collects reported changes and finished changes in separate lists, so a test can check which of
// the two callbacks ran and how often.
struct ColorSliders : orvane_test::ComponentTest {
    std::vector<PickerColor> changes, ends;

    // The callback holds this fixture's address, so it must not be called after the fixture is
    // gone.
    orvane::OnColorChange record_change() {
        return [this](const PickerColor& c, ui::Window&, ui::App&) { changes.push_back(c); };
    }
    orvane::OnColorChange record_end() {
        return [this](const PickerColor& c, ui::Window&, ui::App&) { ends.push_back(c); };
    }
    // Measures from the slider's own corner, so the place of the slider in the window drops out. A
    // slider with the id "s" must already be shown, since both bounds are dereferenced.
    ui::Point thumb_offset() {
        const ui::ElementId id("s");
        const ui::Bounds track = *t.bounds_of(id);
        const ui::Bounds thumb = *t.bounds_of(orvane::element_id::scoped(id, "slider-thumb"));
        return {thumb.origin.x - track.origin.x, thumb.origin.y - track.origin.y};
    }
};

// The thumb's offset is 10 + 220 * fraction - 8, where 8 is half its size: 2 at hue 0 and 222 at
// hue 360. A vertical slider starts at the bottom, so hue 0 gives y = 222.
TEST_F(ColorSliders, TheThumbTravelsBetweenTheEndZones) {
    struct Row {
        float hue;
        Orientation orientation;
        float length;
        ui::Point offset;
    };
    const Row rows[] = {
        {0, Orientation::Horizontal, 240, {2, 2}},
        {360, Orientation::Horizontal, 240, {222, 2}},
        {0, Orientation::Vertical, 240, {2, 222}},
        {180, Orientation::Horizontal, 20, {2, 2}},  // no travel
    };
    for (const Row& r : rows) {
        show([&] {
            return orvane::ColorSlider("s", PickerColor::hsb(r.hue, 1, 1), ColorChannel::Hue)
                .orientation(r.orientation)
                .length(r.length)
                .show_label(false);
        });
        EXPECT_EQ(thumb_offset(), r.offset) << r.hue << " " << r.length;
    }
}

TEST_F(ColorSliders, APressReportsAtOnceAndTheReleaseEnds) {
    // The value passed in stays at hue 0 on every build, so the 90 reported at the release comes
    // from the drag and not from this argument.
    show([this] {
        return orvane::ColorSlider("s", PickerColor::hsb(0, 1, 1), ColorChannel::Hue)
            .show_label(false)
            .on_change(record_change())
            .on_change_end(record_end());
    });
    const ui::Bounds track = *t.bounds_of("s");
    t.mouse_down({track.origin.x + 65, track.origin.y + 10});
    // Checked before the mouse goes up, which pins the report to the press itself. A hard stop is
    // needed because the next line indexes the list.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].hue(), 90);
    t.mouse_up({track.origin.x + 65, track.origin.y + 10});
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].hue(), 90);
}

TEST_F(ColorSliders, WithoutCallbackOrOwnValueKeysChangeNothingAndPressesStartNoDrag) {
    // The thumb builder appends its state each time it runs, so the last entry is the latest
    // build. The list is captured by reference and has to outlive the shown slider.
    std::vector<orvane::ColorSliderThumbState> thumbs;
    show([&] {
        return orvane::ColorSlider("s", PickerColor::hsb(90, 1, 1), ColorChannel::Hue)
            .thumb([&](const orvane::ColorSliderThumbState& s) -> ui::AnyElement {
                thumbs.push_back(s);
                return ui::div();
            });
    });
    const ui::Point before = thumb_offset();
    t.mouse_down(t.bounds_of(orvane::element_id::scoped("s", "slider-thumb"))->center());
    EXPECT_FALSE(thumbs.back().is_dragging);
    t.mouse_up(t.bounds_of(orvane::element_id::scoped("s", "slider-thumb"))->center());
    t.press("right");
    // One degree would move the thumb by just 220 / 360, about 0.6 px, so the offsets are compared
    // exactly and without a tolerance.
    EXPECT_EQ(thumb_offset(), before);
}

TEST_F(ColorSliders, AnOwnValueMovesWithKeysAndSlidesUnlessMotionIsReduced) {
    show([this] {
        return orvane::ColorSlider("s", PickerColor::hsb(0, 1, 1), ColorChannel::Hue)
            .default_value(PickerColor::hsb(180, 1, 1))  // wins over the constructor's value
            .on_change(record_change())
            .on_change_end(record_end());
    });
    EXPECT_EQ(thumb_offset().x, 10 + 110 - 8);
    // The click puts the focus on the thumb for the keys that follow. It must not report a change,
    // as the count below expects one from the key alone, but it may report an end, hence the
    // clearing.
    t.click(orvane::element_id::scoped("s", "slider-thumb"));
    ends.clear();
    t.press("pageup");
    ASSERT_EQ(changes.size(), 1u);
    // 180 plus a tenth of 360 is 216, which is 0.6 of the travel and gives the offset checked
    // below.
    EXPECT_EQ(changes[0].hue(), 216);
    EXPECT_EQ(ends, changes);  // a key press is a finished change
    EXPECT_EQ(thumb_offset().x, 10 + 220 * 0.6f - 8);  // the wrapper stands at the target at once
    orvane::set_reduce_motion(true, app);
    t.press("home");
    EXPECT_EQ(thumb_offset().x, 2);
}

TEST_F(ColorSliders, TheAccessibleNamePrefersAriaLabelThenNameThenTheChannel) {
    struct Row {
        std::optional<const char*> aria, name;
        const char* expected;
    };
    const Row rows[] = {{std::nullopt, std::nullopt, "Saturation"}, {std::nullopt, "sat", "sat"}, {"Tint", "sat", "Tint"}};
    for (const Row& r : rows) {
        show([&] {
            orvane::ColorSlider s("s", PickerColor::hsb(0, 0.5f, 1), ColorChannel::Saturation);
            // The setters are called on a moved slider and hand it back, so the result has to be
            // assigned to s again or the label is lost.
            if (r.aria) s = std::move(s).aria_label(ui::SharedString(std::string_view(*r.aria)));
            if (r.name) s = std::move(s).name(ui::SharedString(std::string_view(*r.name)));
            return s;
        });
        const ui::AccessNode* n = node("s");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(std::string_view(*n->props.name), r.expected);
        EXPECT_EQ(n->props.role, ui::Role::Slider);
        // The value text is the same in every row: the choice of name must not affect it.
        EXPECT_EQ(std::string_view(*n->props.range->value_text), "50%");
    }
}

TEST_F(ColorSliders, ADisabledSliderTakesNoFocusNoKeysAndIsNotSubmitted) {
    std::optional<orvane::FormField> field;
    show([&] {
        orvane::ColorSlider s("s", PickerColor::hsb(40, 1, 1), ColorChannel::Hue);
        s = std::move(s).name("hue").is_disabled(true).on_change(record_change());
        // The field is taken inside the builder, before the slider is returned, and kept outside
        // so that the test can query it after the build.
        field = s.form_field();
        return s;
    });
    t.click("s");
    t.press("right");
    EXPECT_TRUE(changes.empty());
    ASSERT_TRUE(field);
    // The slider has a name, so being disabled is what keeps it out of the submitted values.
    EXPECT_FALSE(field->is_successful(app));
    EXPECT_FALSE(orvane::util::focused_bounds(t.window(), app));
}

TEST_F(ColorSliders, AFormResetRestoresTheFirstColourThroughOnChangeOnly) {
    PickerColor value = PickerColor::hsb(210, 1, 1);
    std::optional<orvane::FormField> field;
    show([&] {
        orvane::ColorSlider s("s", value, ColorChannel::Hue);
        s = std::move(s).name("hue").on_change([&](const PickerColor& c, ui::Window&, ui::App&) {
            // Writing the colour back makes the next build show it. Without this the slider would
            // stay at 210 and the reset would have nothing to undo.
            value = c;
            changes.push_back(c);
        });
        s = std::move(s).on_change_end(record_end());
        field = s.form_field();
        return s;
    });
    EXPECT_EQ(*field->read(app).as_number(), 210);
    t.click(orvane::element_id::scoped("s", "slider-thumb"));
    t.press("end");
    // The rebuild passes the new value to the slider and takes a fresh field, which then reads
    // 360.
    t.redraw();
    EXPECT_EQ(*field->read(app).as_number(), 360);
    // Both lists are emptied so that what follows can only come from the restore.
    ends.clear();
    changes.clear();
    field->restore(t.window(), app);
    ASSERT_EQ(changes.size(), 1u);
    // The restore goes back to the value of the first build, 210, although the field was taken
    // again when the slider stood at 360.
    EXPECT_EQ(changes[0].hue(), 210);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(*field->read(app).as_number(), 210);
}

}  // namespace
