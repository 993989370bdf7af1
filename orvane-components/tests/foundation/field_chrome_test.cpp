/*
 * Applies the field chrome to bare elements under hand-made themes and checks the resulting fill,
 * border, shadow, corner radius and ring. The chrome takes its colours and measures from the app's
 * active theme, so a test installs its theme first and applies the chrome after that. Many checks
 * read the style written on the element and need no frame; the ring overlay is also checked on the
 * painted scene, and text widths are measured during a render.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;
using orvane::FieldVariant;
using orvane::Theme;
using orvane::ThemeProvider;

// The two shadows differ in colour, offset and blur, so a check can tell whether the theme's or
// the caller's ended up on the element.
const ui::BoxShadow FIELD_SHADOW{ui::rgb(0x111111), {0, 1}, 2, 0};
const ui::BoxShadow CALLER_SHADOW{ui::rgb(0x222222), {0, 4}, 8, 0};

struct Chrome : ::testing::Test {
    ui::TestWindow t;
    // Bound to the window's app, so it has to stay declared after the window.
    ui::App& app = t.app();
    // Starts from the light theme and replaces only the measures under test; installing it takes
    // the place of the theme used before.
    void use(float border_width, float field_border_width, std::vector<ui::BoxShadow> field_shadow,
             float field_radius = 12) {
        Theme theme = Theme::light();
        theme.layout.border_width = border_width;
        theme.layout.field_border_width = field_border_width;
        theme.layout.field_shadow = std::move(field_shadow);
        theme.layout.field_radius = field_radius;
        ThemeProvider::init_with(std::move(theme), app);
    }
    // Fetched anew at each call, since a test may have installed another theme in between.
    const orvane::ThemeColors& colors() { return orvane::ActiveTheme::colors(app); }
};

TEST_F(Chrome, FillBorderAndShadowFollowVariantValidityAndRing) {
    use(0, 1.5f, {FIELD_SHADOW});
    struct Case {
        FieldVariant variant;
        bool invalid, focused, ring;
        std::optional<float> border;  // none: no border property written
        bool danger_border;
        ui::BoxShadow shadow;
    };
    // Without a ring, a valid field uses the field's border width, 1.5, and an invalid one the
    // general width, here 0 and raised to 1. With a ring no border is written at all. Primary
    // fields take the theme's shadow, while secondary ones keep the caller's.
    const std::vector<Case> cases = {
        {FieldVariant::Primary, false, false, false, 1.5f, false, FIELD_SHADOW},
        {FieldVariant::Primary, true, false, false, 1.0f, true, FIELD_SHADOW},  // border_width 0 still 1 px
        {FieldVariant::Primary, false, true, true, std::nullopt, false, FIELD_SHADOW},
        {FieldVariant::Primary, true, true, true, std::nullopt, false, FIELD_SHADOW},
        {FieldVariant::Secondary, false, true, false, 1.5f, false, CALLER_SHADOW},  // focused, ring hidden
        {FieldVariant::Secondary, true, false, false, 1.0f, true, CALLER_SHADOW},
        {FieldVariant::Secondary, true, true, true, std::nullopt, false, CALLER_SHADOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variant.name() << " invalid=" << c.invalid << " ringed=" << c.ring);
        // The caller's shadow is set before the chrome is applied, so the result shows whether it
        // was replaced or kept.
        ui::Div d = util::apply_field_chrome_ringless(ui::div().shadow({CALLER_SHADOW}), c.variant, c.invalid,
                                                      c.focused, c.ring, std::nullopt, app);
        const ui::PartialStyle& s = d.style_refinement();
        const ui::Hsla fill = c.variant == FieldVariant::Primary ? colors().field.background : colors().default_.color;
        EXPECT_EQ(*s.background, ui::Background::solid(fill));
        // Tests whether the property was written at all, which is not the same as a width of 0.
        EXPECT_EQ(s.border_widths.has_value(), c.border.has_value());
        if (c.border) {
            EXPECT_EQ(*s.border_widths, ui::Edges<float>::all(*c.border));
            EXPECT_EQ(*s.border_color, c.danger_border ? colors().danger.color : colors().field.border);
        }
        ASSERT_EQ(s.box_shadows->size(), 1u);
        EXPECT_EQ((*s.box_shadows)[0], c.shadow);
        EXPECT_EQ(s.corner_radii->top_left, ui::AbsoluteLength::pixels(12));
    }
}

// A field whose fill sets it off its panels shows its box by that fill alone.
TEST_F(Chrome, EmptyThemeShadowKeepsCallersAndZeroFieldBorderDrawsNone) {
    Theme theme = Theme::light();
    // The general border width is 1, yet a valid field must show no border: only the field's own
    // width counts for it.
    theme.layout.border_width = 1;
    theme.layout.field_shadow = {};
    // Moves the fill away from that of the panels, so the field needs no extra edge.
    theme.colors.field.background = theme.colors.surface_secondary;
    ThemeProvider::init_with(std::move(theme), app);
    ui::Div d = util::apply_field_chrome_ringless(ui::div().shadow({CALLER_SHADOW}), FieldVariant::Primary, false,
                                                  false, false, std::nullopt, app);
    EXPECT_EQ((*d.style_refinement().box_shadows)[0], CALLER_SHADOW);
    EXPECT_FALSE(d.style_refinement().border_widths.has_value());
}

// A field filled as the panels it sits on (a dark modal, card or sidebar), with no shadow and no border
// of its own, would show no box there: it keeps a hairline in the theme's border colour, a shadow
// spread one pixel that takes no room.
TEST_F(Chrome, AFieldFilledAsItsPanelsKeepsAHairline) {
    // The panels are near the field's fill but not equal to it, so an exact comparison of colours
    // would miss this case.
    Theme midnight = Theme::dark();  // panels a shade off the field's fill
    midnight.colors.surface.background = orvane::oklch(0.21f, 0.025f, 265);
    midnight.colors.overlay.background = orvane::oklch(0.23f, 0.025f, 265);
    Theme shadowless = Theme::light();
    shadowless.layout.field_shadow = {};
    struct Case {
        const char* what;
        Theme theme;
        FieldVariant variant;
        bool invalid, ringed;
        bool hairline;
    } cases[] = {
        {"dark, primary", Theme::dark(), FieldVariant::Primary, false, false, true},
        {"dark, secondary: its own fill", Theme::dark(), FieldVariant::Secondary, false, false, false},
        {"dark, invalid: the danger edge", Theme::dark(), FieldVariant::Primary, true, false, false},
        {"dark, ringed: the ring", Theme::dark(), FieldVariant::Primary, false, true, false},
        {"light: the field's shadow", Theme::light(), FieldVariant::Primary, false, false, false},
        {"light without the shadow", shadowless, FieldVariant::Primary, false, false, true},
        {"panels a shade off", midnight, FieldVariant::Primary, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThemeProvider::init_with(c.theme, app);
        ui::Div d = util::apply_field_chrome_ringless(ui::div(), c.variant, c.invalid, c.ringed, c.ringed,
                                                      std::nullopt, app);
        const ui::PartialStyle& s = d.style_refinement();
        // No offset and no blur, with a spread of 1: a crisp line around the box that leaves the
        // layout alone.
        const ui::BoxShadows hairline{{colors().border, {0, 0}, 0, 1}};
        // Compares the whole list, so the hairline must be the only shadow. Where none is
        // expected, an absent list and another shadow both pass.
        EXPECT_EQ(s.box_shadows == hairline, c.hairline);
        // The hairline is not a border, so among these cases a border width is written only for
        // the invalid one.
        EXPECT_EQ(s.border_widths.has_value(), c.invalid);
    }
    // A shadow the caller gave the field is its edge already.
    ThemeProvider::init_with(Theme::dark(), app);
    ui::Div d = util::apply_field_chrome_ringless(ui::div().shadow({CALLER_SHADOW}), FieldVariant::Primary, false,
                                                  false, false, std::nullopt, app);
    EXPECT_EQ(*d.style_refinement().box_shadows, ui::BoxShadows{CALLER_SHADOW});
}

TEST_F(Chrome, RadiusIsCappedByDefaultButAGivenRadiusIsUsedAsGiven) {
    // A theme radius of 40 is above the cap and comes out as 32.
    use(1, 0, {}, 40);
    EXPECT_FLOAT_EQ(util::field_radius(app), 32);
    // Passing no radius means the theme's, with the cap; a radius that is passed skips the cap, so
    // 40 stays 40.
    const auto top_left = [&](std::optional<float> r) {
        ui::Div d = util::apply_field_chrome_ringless(ui::div(), FieldVariant::Primary, false, false, false, r, app);
        return d.style_refinement().corner_radii->top_left.value;
    };
    EXPECT_FLOAT_EQ(top_left(std::nullopt), 32);
    EXPECT_FLOAT_EQ(top_left(40.0f), 40);
}

TEST_F(Chrome, RingColourOnlyWhenFocusedWithRingShown) {
    use(1, 0, {});
    // Being invalid changes the colour of a ring but never brings one up. If either of the last
    // two flags is false there is no ring colour, whatever the validity.
    EXPECT_EQ(util::field_ring_color(false, true, true, app), colors().focus);
    EXPECT_EQ(util::field_ring_color(true, true, true, app), colors().danger.color);
    EXPECT_EQ(util::field_ring_color(true, true, false, app), std::nullopt);
    EXPECT_EQ(util::field_ring_color(false, false, true, app), std::nullopt);
}

TEST_F(Chrome, OverlayFormAddsOneRingChildOnlyWhenRinged) {
    use(1, 1, {});
    for (bool ringed : {false, true}) {
        ui::Div d = util::apply_field_chrome_overlay(ui::div().child(ui::div()), FieldVariant::Secondary, true,
                                                     ringed, ringed, std::nullopt, app);
        // The element brings one child of its own, and the ring is added as a second instead of
        // being drawn by the element itself.
        EXPECT_EQ(d.child_elements().size(), ringed ? 2u : 1u);
    }
    // On the scene: the invalid ringed field paints its fill and no border (the ring takes its place).
    t.render([this](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().p(ui::px(10)).child(util::apply_field_chrome_overlay(
            ui::div().relative().w(ui::px(100)).h(ui::px(util::FIELD_HEIGHT)), FieldVariant::Primary, true, true, true,
            std::nullopt, app));
    });
    t.draw();
    const auto& quads = t.scene().quads();
    ASSERT_GE(quads.size(), 1u);
    // The field's quad comes first in the scene. The padding of 10 gives its origin, and the fixed
    // field height its 36 px.
    EXPECT_EQ(quads[0].bounds, (ui::Bounds{{10, 10}, {100, 36}}));
    EXPECT_EQ(quads[0].background.color, colors().field.background);
    // The theme's widths are 1 and the field is invalid, so only the ring can be the reason for
    // having no border.
    EXPECT_EQ(quads[0].border_widths, ui::Edges<float>{});
}

TEST_F(Chrome, TriggerFormPaintsTheUnfocusedChrome) {
    use(1, 1, {});
    // An invalid trigger shows its danger colour on the border, and no ring child is added.
    ui::Div d = util::apply_field_chrome(ui::div(), FieldVariant::Primary, true, false, std::nullopt, app);
    EXPECT_EQ(*d.style_refinement().border_color, colors().danger.color);
    EXPECT_EQ(d.child_elements().size(), 0u);
}

TEST_F(Chrome, FieldBoxResolvesItsDefaults) {
    // A height or padding that isn't set resolves to the default, 36 and 12; one that is set is
    // returned as it is.
    util::FieldBox box;
    EXPECT_FLOAT_EQ(box.resolved_height(), 36);
    EXPECT_FLOAT_EQ(box.resolved_padding_x(), 12);
    EXPECT_FALSE(box.is_bare_is_set);
    box.height = 28;
    box.padding_x = 8;
    // Setting false still counts as having set it, so a deliberate false can be told from the
    // default.
    box.set_bare(false);
    EXPECT_FLOAT_EQ(box.resolved_height(), 28);
    EXPECT_FLOAT_EQ(box.resolved_padding_x(), 8);
    EXPECT_TRUE(box.is_bare_is_set);
}

TEST_F(Chrome, MultilineWidthIsTheWidestLine) {
    use(1, 0, {});
    float one = 0, two = 0, both = 0, crlf = 0;
    // Shaping text needs the window, so the widths are measured inside the render callback and
    // checked once the frame is drawn.
    t.render([&](ui::Window& w, ui::App&) -> ui::AnyElement {
        one = util::shape_multiline_max_width("ab", util::MONO_FONT, 14, w);
        two = util::shape_multiline_max_width("abcd", util::MONO_FONT, 14, w);
        // The closing line break leaves an empty last line, which must not affect the width: the
        // result is that of "abcd" alone.
        both = util::shape_multiline_max_width("ab\nabcd\n", util::MONO_FONT, 14, w);
        // The widest line ends in a carriage return here. If that were measured as a character,
        // the width could exceed that of "abcd".
        crlf = util::shape_multiline_max_width("abcd\r\nab", util::MONO_FONT, 14, w);
        return ui::div();
    });
    t.draw();
    EXPECT_GT(two, one);
    EXPECT_FLOAT_EQ(both, two);
    EXPECT_FLOAT_EQ(crlf, two);
}

}  // namespace
