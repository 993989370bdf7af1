// The colour area: its geometry tables (hue bands, corner insets, plane choice), the resolver and the
// keys as pure functions, then the component driven like a user.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/element_id.hpp"

#include "harness.hpp"

namespace {

using orvane::ColorChannel;
using orvane::ColorSpace;
using orvane::PickerColor;

// ------------------------------------------------------------------------------------------ hue bands

TEST(HueBands, SpansStopsAndOffsetsForEachInset) {
    struct Row {
        float inset;
        float band0_end, band5_start;
        std::pair<float, float> stops0, stops5;
    };
    const float w1 = 0.8f / 6;
    const Row rows[] = {
        {0, 1.0f / 6, 5.0f / 6, {0, 1}, {0, 1}},
        {0.1f, 0.1f + w1, 0.1f + 5 * w1, {0.1f / (w1 + 0.1f), 1}, {0, w1 / (w1 + 0.1f)}},  // ≈ 0.4286 and ≈ 0.5714
        {0.5f, 0.45f + 0.1f / 6, 0.45f + 0.5f / 6, {0.45f / (0.1f / 6 + 0.45f), 1}, {0, (0.1f / 6) / (0.1f / 6 + 0.45f)}},  // capped at 0.45
        {-0.2f, 1.0f / 6, 5.0f / 6, {0, 1}, {0, 1}},  // a negative inset is none
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(orvane::hue_band_span(0, r.inset).first, 0) << r.inset;
        EXPECT_NEAR(orvane::hue_band_span(0, r.inset).second, r.band0_end, 1e-6) << r.inset;
        EXPECT_NEAR(orvane::hue_band_span(5, r.inset).first, r.band5_start, 1e-6) << r.inset;
        EXPECT_FLOAT_EQ(orvane::hue_band_span(5, r.inset).second, 1) << r.inset;
        EXPECT_NEAR(orvane::hue_band_stop_percentages(0, r.inset).first, r.stops0.first, 1e-5) << r.inset;
        EXPECT_NEAR(orvane::hue_band_stop_percentages(5, r.inset).second, r.stops5.second, 1e-5) << r.inset;
        EXPECT_EQ(orvane::hue_band_stop_percentages(3, r.inset), (std::pair<float, float>{0, 1})) << r.inset;
        float total = 0;
        for (std::size_t k = 0; k < orvane::HUE_BANDS; ++k) total += orvane::hue_band_extent(k, r.inset);
        EXPECT_NEAR(total, 1, 1e-5) << r.inset;
    }
    // Band 0 lies at the bottom of a vertical box and the left of a horizontal one.
    EXPECT_NEAR(orvane::hue_band_offset(0, true, 0), 5.0f / 6, 1e-6);
    EXPECT_FLOAT_EQ(orvane::hue_band_offset(5, true, 0), 0);
    EXPECT_NEAR(orvane::hue_band_offset(2, false, 0), 2.0f / 6, 1e-6);
}

TEST(HueBands, StopsChangeOnlyTheHue) {
    const auto stops = orvane::hue_stop_colors(PickerColor::hsb(0, 1, 1), ColorSpace::Hsb);
    const std::uint32_t expected[] = {0xff0000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0xff00ff, 0xff0000};
    for (std::size_t k = 0; k < stops.size(); ++k) {
        const ui::Rgba c = stops[k].to_rgb();
        const auto level = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
        EXPECT_EQ(level(c.r) << 16 | level(c.g) << 8 | level(c.b), expected[k]) << k;
    }
    for (const ui::Hsla& c : orvane::hue_stop_colors(PickerColor::hsb(0, 1, 1).with_alpha(0.4f), ColorSpace::Hsb))
        EXPECT_FLOAT_EQ(c.a, 0.4f);
}

// ------------------------------------------------------------------------------------------ planes

TEST(ColorAreaPlanes, CornerArcInset) {
    struct Row {
        float d, r, inset;
    };
    const Row rows[] = {
        {0, 8, 8}, {2, 8, 2.7085f}, {4, 8, 1.0718f}, {8, 8, 0}, {20, 8, 0},
        {-3, 8, 8},           // past the edge counts as the edge
        {0, 0, 0}, {5, -1, 0},  // no radius, no inset
        {14, 16, 0.1255f},    // the fifth 3.5 px strip of a 224 px area at radius 16
    };
    for (const Row& r : rows) EXPECT_NEAR(orvane::corner_arc_inset(r.d, r.r), r.inset, 1e-3) << r.d << " " << r.r;
}

TEST(ColorAreaPlanes, ThePlaneFollowsTheSpaceAndTheChannelPair) {
    using orvane::ColorAreaPlane;
    struct Row {
        ColorSpace space;
        ColorChannel x, y;
        ColorAreaPlane plane;
    };
    const Row rows[] = {
        {ColorSpace::Hsb, ColorChannel::Saturation, ColorChannel::Brightness, ColorAreaPlane::Hsb},
        {ColorSpace::Hsl, ColorChannel::Saturation, ColorChannel::Lightness, ColorAreaPlane::Hsl},
        {ColorSpace::Rgb, ColorChannel::Hue, ColorChannel::Blue, ColorAreaPlane::Hue},  // hue wins in any space
        {ColorSpace::Hsb, ColorChannel::Saturation, ColorChannel::Hue, ColorAreaPlane::Hue},
        {ColorSpace::Hsb, ColorChannel::Brightness, ColorChannel::Saturation, ColorAreaPlane::Sampled},  // swapped
        {ColorSpace::Hsb, ColorChannel::Saturation, ColorChannel::Lightness, ColorAreaPlane::Sampled},  // not in HSL
        {ColorSpace::Rgb, ColorChannel::Red, ColorChannel::Green, ColorAreaPlane::Sampled},
    };
    for (const Row& r : rows) EXPECT_EQ(orvane::color_area_plane(r.space, r.x, r.y), r.plane) << r.x.name() << r.y.name();
}

// ------------------------------------------------------------------------------------------ resolver and keys

const ui::Bounds PLANE{{100, 50}, {200, 100}};

std::optional<orvane::PointerColor> press(ui::Point p, const PickerColor& current,
                                          ColorChannel x = ColorChannel::Saturation,
                                          ColorChannel y = ColorChannel::Brightness) {
    return orvane::area_color_from_drag(PLANE, p, std::nullopt, current, ColorSpace::Hsb, x, y);
}

TEST(ColorAreaResolver, APressMapsTheTopRightToTheMaximaAndSnapsToSteps) {
    const PickerColor grey = PickerColor::hsb(30, 0.5f, 0.5f);
    const auto corner = press({300, 50}, grey);
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->value.saturation(), 1);
    EXPECT_EQ(corner->value.brightness(), 1);
    EXPECT_TRUE(corner->changed);

    const auto inside = press({160, 75}, grey);  // 30 % across, 25 % down
    EXPECT_FLOAT_EQ(inside->value.saturation(), 0.3f);
    EXPECT_FLOAT_EQ(inside->value.brightness(), 0.75f);

    const auto hue = press({100 + 200 * 0.1234f, 90}, grey, ColorChannel::Hue, ColorChannel::Saturation);
    EXPECT_EQ(hue->value.hue(), std::round(hue->value.hue()));  // whole degrees
    const auto red = press({100 + 200 * 0.3377f, 90}, PickerColor::hsb(0, 0, 0.5f), ColorChannel::Red, ColorChannel::Green);
    const float level = red->value.channel_in(ColorChannel::Red, ColorSpace::Hsb);
    EXPECT_NEAR(level, std::round(level), 1e-3);  // a whole level of 0..255

    const auto beyond = press({900, 900}, grey);  // far beyond the bottom right
    EXPECT_EQ(beyond->value.saturation(), 1);
    EXPECT_EQ(beyond->value.brightness(), 0);

    EXPECT_FALSE(orvane::area_color_from_drag({{0, 0}, {0, 100}}, {5, 5}, std::nullopt, grey, ColorSpace::Hsb,
                                              ColorChannel::Saturation, ColorChannel::Brightness));
}

TEST(ColorAreaResolver, AnAnchoredDragBackToItsPressPointRestoresTheExactColour) {
    const PickerColor start = PickerColor::hsb(200, 0.333f, 0.777f);  // between steps
    const orvane::ColorThumbAnchor anchor{0.333f, 0.777f, start, {150, 80}};
    const auto away = orvane::area_color_from_drag(PLANE, {170, 60}, anchor, start, ColorSpace::Hsb,
                                                   ColorChannel::Saturation, ColorChannel::Brightness);
    ASSERT_TRUE(away && away->changed);
    EXPECT_FLOAT_EQ(away->value.saturation(), 0.43f);  // 0.333 + 20/200, snapped
    EXPECT_FLOAT_EQ(away->value.brightness(), 0.98f);  // 0.777 + 20/100, snapped
    const auto back = orvane::area_color_from_drag(PLANE, {150, 80}, anchor, away->value, ColorSpace::Hsb,
                                                   ColorChannel::Saturation, ColorChannel::Brightness);
    EXPECT_EQ(back->value, start);
    EXPECT_TRUE(back->changed);
}

TEST(ColorAreaKeys, KeysStepUnsnappedAndClampWithoutWrapping) {
    struct Row {
        const char* key;
        PickerColor color;
        ColorChannel x, y;
        std::optional<float> x_after, y_after;  // none: no result at all
    };
    const PickerColor c = PickerColor::hsb(20, 0.5f, 0.5f);
    const Row rows[] = {
        {"right", c, ColorChannel::Saturation, ColorChannel::Brightness, 0.51f, 0.5f},
        {"pagedown", c, ColorChannel::Saturation, ColorChannel::Brightness, 0.5f, 0.4f},
        {"home", c, ColorChannel::Hue, ColorChannel::Brightness, 0, 0.5f},                         // 20 - 36, clamped
        {"end", PickerColor::hsb(350, 1, 1), ColorChannel::Hue, ColorChannel::Saturation, 360, 1},  // kept as 360
        {"end", PickerColor::from_rgb(0, 0.5f, 0), ColorChannel::Red, ColorChannel::Green, 25.5f, 127.5f},
        {"tab", c, ColorChannel::Saturation, ColorChannel::Brightness, std::nullopt, std::nullopt},
    };
    for (const Row& r : rows) {
        const auto next = orvane::area_color_for_key(r.key, r.color, ColorSpace::Hsb, r.x, r.y);
        ASSERT_EQ(next.has_value(), r.x_after.has_value()) << r.key;
        if (!next) continue;
        EXPECT_NEAR(next->channel_in(r.x, ColorSpace::Hsb), *r.x_after, 1e-3) << r.key;
        EXPECT_NEAR(next->channel_in(r.y, ColorSpace::Hsb), *r.y_after, 1e-3) << r.key;
    }
    // A red level between steps moves by a whole step from where it is.
    const auto first = orvane::area_color_for_key("end", PickerColor::from_rgb(0, 0, 0), ColorSpace::Hsb,
                                                  ColorChannel::Red, ColorChannel::Green);
    const auto second = orvane::area_color_for_key("right", *first, ColorSpace::Hsb, ColorChannel::Red, ColorChannel::Green);
    EXPECT_NEAR(second->channel_in(ColorChannel::Red, ColorSpace::Hsb), 26.5f, 1e-3);
    // At the end of the range nothing changes.
    const PickerColor full = PickerColor::hsb(0, 1, 1);
    EXPECT_EQ(*orvane::area_color_for_key("right", full, ColorSpace::Hsb, ColorChannel::Saturation, ColorChannel::Brightness), full);
}

// ------------------------------------------------------------------------------------------ the component

struct ColorAreas : orvane_test::ComponentTest {
    PickerColor value = PickerColor::hsb(0, 0.5f, 0.5f);
    std::vector<PickerColor> changes, ends;
    std::vector<orvane::ColorAreaThumbState> thumbs;

    orvane::OnColorChange record_change() {
        return [this](const PickerColor& c, ui::Window&, ui::App&) { changes.push_back(c); };
    }
    orvane::OnColorChange record_end() {
        return [this](const PickerColor& c, ui::Window&, ui::App&) { ends.push_back(c); };
    }
    orvane::ColorAreaThumbRender record_thumb() {
        return [this](const orvane::ColorAreaThumbState& s) -> ui::AnyElement {
            thumbs.push_back(s);
            return ui::div();
        };
    }

    ui::Bounds area() { return *t.bounds_of("area"); }
    ui::Bounds wrapper() { return *t.bounds_of(orvane::element_id::scoped("area", "area-thumb")); }
    ui::Point at(float fx, float fy) { return {area().origin.x + fx * area().size.width, area().origin.y + fy * area().size.height}; }
    // The width of the painted thumb disc: the quad with the thumb's 3 px rim inside the wrapper.
    float thumb_size() {
        const ui::Bounds w = wrapper();
        for (const ui::Quad& q : t.scene().quads())
            if (q.border_widths.top == 3 && w.contains(q.bounds.center())) return q.bounds.size.width;
        return -1;
    }
};

TEST_F(ColorAreas, TheThumbSitsAtTheValueWithMinimaAtTheLeftAndBottom) {
    show([] { return orvane::ColorArea("area", PickerColor::hsb(0, 0, 0)); });
    EXPECT_EQ(area().size, (ui::Size{224, 224}));
    EXPECT_EQ(wrapper().origin.x - area().origin.x, -10);
    EXPECT_EQ(wrapper().origin.y - area().origin.y, 214);
    EXPECT_EQ(thumb_size(), 16);
    ASSERT_NE(node(orvane::element_id::scoped("area", "a11y-x")), nullptr);
    EXPECT_EQ(node("area")->props.role, ui::Role::Group);
}

TEST_F(ColorAreas, TheSpaceSetsBothAxesAndALaterAxisCallOverridesOne) {
    struct Row {
        std::function<orvane::ColorArea()> make;
        const char* x_name;
        const char* y_name;
    };
    const PickerColor c = PickerColor::hsb(120, 0.5f, 0.5f);
    const Row rows[] = {
        {[&] { return orvane::ColorArea("area", c).color_space(ColorSpace::Rgb); }, "Red", "Green"},
        {[&] { return orvane::ColorArea("area", c).color_space(ColorSpace::Hsl).x_channel(ColorChannel::Hue); }, "Hue", "Lightness"},
        {[&] { return orvane::ColorArea("area", c).y_channel(ColorChannel::Lightness); }, "Saturation", "Lightness"},
    };
    for (const Row& r : rows) {
        show([&] { return r.make(); });
        const ui::AccessNode* x = node(orvane::element_id::scoped("area", "a11y-x"));
        const ui::AccessNode* y = node(orvane::element_id::scoped("area", "a11y-y"));
        ASSERT_TRUE(x && y);
        EXPECT_EQ(std::string_view(*x->props.name), r.x_name);
        EXPECT_EQ(std::string_view(*y->props.name), r.y_name);
    }
    // Without a space, lightness is read from the HSB value: HSL lightness of hsb(120, 0.5, 0.5).
    const ui::AccessNode* y = node(orvane::element_id::scoped("area", "a11y-y"));
    EXPECT_NEAR(*y->props.range->value, c.hsl_lightness(), 1e-6);
}

TEST_F(ColorAreas, APlanePressJumpsAndTheReleaseEndsTheChange) {
    show([this] { return orvane::ColorArea("area", value).on_change(record_change()).on_change_end(record_end()); });
    t.mouse_down(at(0.999f, 0));  // the last pixel: snaps to the maximum
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].saturation(), 1);
    EXPECT_EQ(changes[0].brightness(), 1);
    EXPECT_TRUE(ends.empty());
    t.mouse_up(at(0.999f, 0));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], changes[0]);
}

TEST_F(ColorAreas, AltControlOrThePlatformKeyVoidAPress) {
    show([this] { return orvane::ColorArea("area", value).on_change(record_change()).on_change_end(record_end()); });
    for (const ui::Modifiers m : {ui::Modifiers{.alt = true}, ui::Modifiers{.control = true}, ui::Modifiers{.platform = true}}) {
        t.mouse_down(at(0.9f, 0.1f), ui::MouseButton::Left, m);
        t.mouse_up(at(0.9f, 0.1f), ui::MouseButton::Left, m);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(ends.empty());
}

TEST_F(ColorAreas, WithoutCallbackOrOwnCopyThereAreNoPointerListenersButKeysStillRun) {
    show([this] { return orvane::ColorArea("area", value).thumb(record_thumb()); });
    t.mouse_down(wrapper().center());
    EXPECT_FALSE(thumbs.back().is_dragging);
    t.mouse_up(wrapper().center());
    t.mouse_down(at(0.9f, 0.1f));
    EXPECT_FALSE(thumbs.back().is_dragging);
    t.mouse_up(at(0.9f, 0.1f));
    EXPECT_EQ(wrapper().origin.x - area().origin.x, 224 * 0.5f - 10);  // nothing moved
    t.press("right");
    EXPECT_EQ(wrapper().origin.x - area().origin.x, 224 * 0.5f - 10);
}

TEST_F(ColorAreas, AnOwnCopyMovesWithKeysAndReportsChangeThenEnd) {
    show([this] {
        return orvane::ColorArea("area", PickerColor::hsb(0, 0, 0))
            .default_value(value)
            .on_change(record_change())
            .on_change_end(record_end());
    });
    t.click(orvane::element_id::scoped("area", "area-thumb"));
    changes.clear();
    ends.clear();
    t.press("right");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FLOAT_EQ(changes[0].saturation(), 0.51f);
    EXPECT_EQ(ends, changes);
    EXPECT_NEAR(wrapper().origin.x - area().origin.x, 224 * 0.51f - 10, 1e-3);  // the own copy moved the thumb
    t.press("shift-up");  // modifiers are not examined
    EXPECT_FLOAT_EQ(changes.back().brightness(), 0.51f);
}

TEST_F(ColorAreas, TheThumbGrowsWhileDraggedAndJumpsUnderReducedMotion) {
    show([this] { return orvane::ColorArea("area", value).on_change(record_change()).thumb(record_thumb()); });
    const ui::Point start = wrapper().center();
    t.mouse_down(start);
    EXPECT_TRUE(thumbs.back().is_dragging);
    EXPECT_EQ(thumb_size(), 16);  // the first frame of the motion
    t.advance(75);
    EXPECT_GT(thumb_size(), 16);
    EXPECT_LT(thumb_size(), 20);
    t.mouse_move({start.x + 22.4f, start.y});
    EXPECT_FLOAT_EQ(thumbs.back().color.saturation(), value.saturation());  // controlled: the caller feeds back
    EXPECT_FLOAT_EQ(changes.back().saturation(), 0.6f);
    t.advance(200);
    EXPECT_EQ(thumb_size(), 20);
    t.mouse_up({start.x + 22.4f, start.y});
    orvane::set_reduce_motion(true, app);
    t.redraw();
    EXPECT_EQ(thumb_size(), 16);  // mid-animation, motion turned off: the end at once
}

TEST_F(ColorAreas, ADisabledAreaIgnoresInputAndItsThumbSeesOnlyDisabled) {
    show([this] {
        return orvane::ColorArea("area", value).is_disabled(true).on_change(record_change()).thumb(record_thumb());
    });
    t.click_at(at(0.9f, 0.1f));
    t.press("right");
    EXPECT_TRUE(changes.empty());
    orvane::ColorAreaThumbState expected;
    expected.color = value;
    expected.is_disabled = true;
    EXPECT_EQ(thumbs.back(), expected);
    EXPECT_EQ(node("area")->props.role, ui::Role::Group);
}

TEST_F(ColorAreas, TheDotGridCentresADotInEachWhole8PxCellAndHasAtLeastOne) {
    struct Row {
        float width, height;
        int columns, rows;
    };
    const Row rows[] = {{20, 12, 2, 1}, {180, 120, 22, 15}, {200, 200, 25, 25}, {7, 7, 1, 1}};
    ui::Size size;
    show([&size] { return orvane::ColorArea("area", PickerColor()).size(size.width, size.height).show_dots(true); });
    for (const Row& r : rows) {
        size = {r.width, r.height};
        t.redraw();
        const ui::Point origin = t.bounds_of(ui::ElementId("area"))->origin;
        // A patterned quad centres its dots, one per pitch, in a box whole pitches across.
        std::set<std::pair<float, float>> dots;
        for (const ui::Quad& q : t.scene().quads()) {
            if (q.background.kind != ui::Background::Kind::Dots) continue;
            EXPECT_EQ(q.background.stop1, 8.0f);
            EXPECT_EQ(q.background.stop2, 2.0f);
            const int across = static_cast<int>(q.bounds.size.width / 8), down = static_cast<int>(q.bounds.size.height / 8);
            ASSERT_EQ(across % 2, 1) << r.width;
            ASSERT_EQ(down % 2, 1) << r.height;
            const ui::Point centre{q.bounds.origin.x + q.bounds.size.width / 2, q.bounds.origin.y + q.bounds.size.height / 2};
            for (int i = -across / 2; i <= across / 2; ++i)
                for (int j = -down / 2; j <= down / 2; ++j)
                    dots.insert({centre.x + 8.0f * static_cast<float>(i) - origin.x, centre.y + 8.0f * static_cast<float>(j) - origin.y});
        }
        std::set<std::pair<float, float>> cells;
        for (int c = 0; c < r.columns; ++c)
            for (int k = 0; k < r.rows; ++k) cells.insert({8.0f * static_cast<float>(c) + 4, 8.0f * static_cast<float>(k) + 4});
        EXPECT_EQ(dots, cells) << r.width << "x" << r.height;
    }
}

}  // namespace
