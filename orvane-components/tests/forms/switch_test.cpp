/*
 * Renders a switch in a test window, drives it with clicks, keys and theme changes, and checks
 * what was painted, what the accessibility tree says and what the form would submit. The fixture
 * finds the thumb in the painted scene by its size and measures it against the track's bounds, so
 * the motion and colour tests rest on drawn output and not on the component's own state. An
 * element has to be shown before its bounds, nodes or quads are read. Time moves when a test
 * advances it, which lets a transition be stopped halfway.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/icons.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/accessibility.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/scene.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::FormValue;
using orvane::Switch;
using orvane::SwitchGroup;
using ui::AnyElement;
using ui::App;
using ui::Window;

// The default thumb size is that of an unscaled medium switch: 22 wide, and 16 high as the 20 px
// track less 2 px above and below. A test that looks for the thumb of another size has to pass its
// own numbers.
struct Switches : orvane_test::ComponentTest {
    Switches() : ComponentTest({.window = {400, 300}}) {}
    // The thumb: the painted quad of the thumb's size.
    std::optional<ui::Quad> thumb(float width = 22, float height = 16) {
        for (const ui::Quad& q : t.scene().quads()) {
            // A hundredth of a pixel of slack absorbs rounding in the layout. The first quad that
            // fits is returned, so nothing else painted earlier in a test's scene may have this
            // size.
            if (std::fabs(q.bounds.size.width - width) < 0.01f && std::fabs(q.bounds.size.height - height) < 0.01f)
                return q;
        }
        return std::nullopt;
    }
    // Distance the thumb has travelled from its off position. The 2 px inset between the track's
    // edge and the resting thumb is taken away, so a thumb painted 16 px into the track gives 14,
    // the full travel of a medium switch.
    float thumb_offset(const ui::ElementId& id) {
        const auto track = t.bounds_of(orvane::element_id::scoped(id, "control"));
        const auto q = thumb();
        EXPECT_TRUE(track && q);
        return q->bounds.origin.x - track->origin.x - 2;
    }
};

TEST(SwitchGeometry, FollowsTheSizeTableAndScales) {
    using orvane::Size;
    struct Case {
        Size size;
        float scale, width, height, thumb_width, travel;
    };
    // In each row the thumb, its travel and an inset on both sides fill the track: 22 + 14 + 2 * 2
    // = 40 for the medium size. At scale 0.5 the inset shrinks too: 11 + 7 + 2 * 1 = 20.
    const Case cases[] = {
        {Size::Sm, 1, 32, 16, 16.5f, 11.5f},
        {Size::Md, 1, 40, 20, 22, 14},
        {Size::Lg, 1, 48, 24, 27.5f, 16.5f},
        {Size::Md, 0.5f, 20, 10, 11, 7},
    };
    for (const Case& c : cases) {
        const auto g = orvane::switch_::geometry(c.size, c.scale);
        EXPECT_FLOAT_EQ(g.track_width, c.width);
        EXPECT_FLOAT_EQ(g.track_height, c.height);
        EXPECT_FLOAT_EQ(g.thumb_width, c.thumb_width);
        EXPECT_FLOAT_EQ(g.travel, c.travel);
    }
    // The geometry reports the radius unclamped, though half the medium track's height is 10. The
    // painted quad shows the clamped value, as the corner test further down expects.
    EXPECT_FLOAT_EQ(orvane::switch_::geometry(Size::Md, 1).track_radius, 12);
}

TEST_F(Switches, AnUncontrolledSwitchTogglesOnClickEnterAndSpace) {
    show([](Window&, App&) -> AnyElement { return Switch("wifi").label("Wi-Fi"); });
    const ui::AccessNode* node = t.access_node("wifi");
    // Stops the test here if the node is missing, since the next lines dereference it.
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->props.role, ui::Role::Switch);
    EXPECT_EQ(node->props.name, ui::SharedString("Wi-Fi"));
    EXPECT_EQ(checked("wifi"), ui::Toggled::False);
    // The click also leaves the switch focused, which is why the key presses below reach it
    // without a separate focus step. Each input flips the state once, so the expected values
    // alternate.
    t.click("wifi");
    EXPECT_EQ(checked("wifi"), ui::Toggled::True);
    t.press("enter");
    EXPECT_EQ(checked("wifi"), ui::Toggled::False);
    t.press("space");
    EXPECT_EQ(checked("wifi"), ui::Toggled::True);
}

TEST_F(Switches, ASwitchFirstShownOnPaintsItsEndStateWithoutMotion) {
    // Nothing advances the clock between showing the switch and reading the thumb. A transition
    // starting from the off side would still have the offset near 0 here instead of at 14.
    show([](Window&, App&) -> AnyElement { return Switch("s").default_selected(true); });
    EXPECT_FLOAT_EQ(thumb_offset("s"), 14);
    EXPECT_EQ(thumb()->background.color, ActiveTheme::colors(app).accent.foreground);
}

// An untinted thumb icon stands out from the thumb in both themes and both states, though the page
// around it draws its text in the theme's foreground (white on the white thumb, in the dark theme).
TEST_F(Switches, UntintedThumbIconsContrastWithTheThumb) {
    // Leaves the icon without a colour of its own, so the one that gets painted is either picked
    // by the switch or inherited from the page.
    const auto glyph = [] { return ui::svg().path(orvane::icons::SUN).size(ui::px(12)); };
    for (const bool dark : {false, true}) {
        // The theme goes in before the element is shown, because the builder reads its colours
        // from the active theme.
        orvane::ThemeProvider::init_with(dark ? orvane::Theme::dark() : orvane::Theme::light(), app);
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(dark ? "dark" : "light") + (on ? " on" : " off"));
            show([&](Window&, App& a) -> AnyElement {
                return ui::div().text_color(ActiveTheme::colors(a).foreground).child(
                    Switch("s").is_selected(on).thumb_icons(glyph(), glyph()));
            });
            const auto fill = thumb();
            ASSERT_TRUE(fill);
            std::optional<ui::Hsla> icon;
            // The painted sprite carries no id, so the icon is recognised by its centre lying
            // within the thumb.
            for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites())
                if (fill->bounds.contains(g.bounds.center())) icon = g.color;
            ASSERT_TRUE(icon);
            // Compares lightness alone, where a white icon on a white thumb would differ by 0. The
            // margin of 0.3 asks for a clear difference, not just an unequal colour.
            EXPECT_GT(std::fabs(icon->l - fill->background.color.l), 0.3f);
        }
    }
}

TEST_F(Switches, TheThumbSlidesOverItsTransitionAndReversesFromWhereItIs) {
    show([](Window&, App&) -> AnyElement { return Switch("s"); });
    EXPECT_FLOAT_EQ(thumb_offset("s"), 0);
    t.click("s");
    // Stops partway through the transition, so the offset must lie strictly between the two ends.
    t.advance(100);
    const float part = thumb_offset("s");
    EXPECT_GT(part, 0);
    EXPECT_LT(part, 14);
    t.click("s");  // back, from the painted fraction
    // A short step after the reversal. The thumb must still be on its way and no more than a pixel
    // beyond where it was, which rules out a jump to the far end before it travels back.
    t.advance(16);
    const float back = thumb_offset("s");
    EXPECT_GT(back, 0);
    EXPECT_LE(back, part + 1);
    // Long enough for the transition to finish, so the exact end positions can be compared from
    // here on.
    t.advance(400);
    EXPECT_FLOAT_EQ(thumb_offset("s"), 0);
    t.click("s");
    t.advance(400);
    EXPECT_FLOAT_EQ(thumb_offset("s"), 14);
}

TEST_F(Switches, ReducedMotionLandsEverythingInTheSameFrame) {
    // Set before the switch is shown and clicked. The position and the colour are then read with
    // no time advanced, so both must have reached their end values at once.
    orvane::set_reduce_motion(true, app);
    show([](Window&, App&) -> AnyElement { return Switch("s"); });
    t.click("s");
    EXPECT_FLOAT_EQ(thumb_offset("s"), 14);
    EXPECT_EQ(thumb()->background.color, ActiveTheme::colors(app).accent.foreground);
}

TEST_F(Switches, AControlledSwitchOnlyReportsAndStillCommitsItsValidation) {
    std::vector<bool> reported;
    // The builder passes false on every render, so the switch can change only if the caller's own
    // value does, and here it doesn't.
    show([&](Window&, App&) -> AnyElement {
        return Switch("c")
            .is_selected(false)
            .validate([](bool v) -> std::optional<ui::SharedString> {
                if (!v) return ui::SharedString("Turn it on");
                return std::nullopt;
            })
            .on_change([&](bool v, Window&, App&) { reported.push_back(v); })
            .label("Consent");
    });
    // The value fails its validation from the start, but the message stays hidden until the user
    // has interacted.
    EXPECT_FALSE(t.access_node("c")->props.description.has_value());
    t.click("c");
    // The handler is told the value the click asked for, true, while the state stays false. The
    // validation then runs on the value still held, false, so its message becomes the description.
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_EQ(checked("c"), ui::Toggled::False);
    EXPECT_EQ(t.access_node("c")->props.description, ui::SharedString("Turn it on"));
}

TEST_F(Switches, ReadOnlyAndDisabledSwitchesNeverToggle) {
    // The first round is read-only and the second disabled; the flags are never set together.
    for (bool disabled : {false, true}) {
        show([&](Window&, App&) -> AnyElement {
            return Switch("r").is_read_only(!disabled).is_disabled(disabled).label("Locked");
        });
        t.click("r");
        t.press("space");
        EXPECT_EQ(checked("r"), ui::Toggled::False) << disabled;
        // This is where the two differ: a read-only switch still takes the focus from a click, a
        // disabled one doesn't.
        EXPECT_EQ(part_focused("r"), !disabled) << disabled;
        if (disabled) {
            // The off thumb of a disabled switch is the default foreground at alpha 0.2, then dimmed.
            const float dim = ActiveTheme::layout(app).disabled_opacity;
            t.advance(300);  // the thumb eases from the read-only round's colour
            // The two opacities multiply: a disabled opacity of 0.5, for instance, would give an
            // alpha of 0.1.
            EXPECT_NEAR(thumb()->background.color.a, 0.2f * dim, 1e-4f);
        }
        // Drops the focus gained in the read-only round, so that it can't be mistaken for focus
        // taken in the disabled one.
        t.window().blur();
    }
}

TEST_F(Switches, InvalidScalesAreIgnoredAndAScaledSwitchKeepsItsFootprint) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {0.0f, -1.0f, inf, nan}) {
        // The good scale comes first, so a rejected one must leave 0.75 in force and not fall back
        // to 1.
        show([&](Window&, App&) -> AnyElement { return Switch("s").control_scale(0.75f).control_scale(bad); });
        // 40 * 0.75 = 30 for the track, while the switch as a whole keeps the unscaled height of
        // 20 instead of shrinking to 15.
        EXPECT_FLOAT_EQ(t.bounds_of(orvane::element_id::scoped("s", "control"))->size.width, 30) << bad;
        EXPECT_FLOAT_EQ(t.bounds_of("s")->size.height, 20) << bad;
    }
}

TEST_F(Switches, FormFieldsSubmitByTheValueRuleAndResetRestores) {
    struct Case {
        std::optional<ui::SharedString> value;
        bool on;
        FormValue want;
    };
    // A custom value is submitted only while the switch is on. When off, the field reads as a
    // false flag even if a value was given, and without a value the flag itself is submitted.
    const Case cases[] = {
        {ui::SharedString("accepted"), true, FormValue::text("accepted")},
        {ui::SharedString("accepted"), false, FormValue::flag(false)},
        {std::nullopt, true, FormValue::flag(true)},
    };
    for (const Case& c : cases) {
        Switch s = Switch("f").name("n").is_selected(c.on);
        // Left unset for the last case, since having no value is itself what that case tests.
        if (c.value) s.value(*c.value);
        EXPECT_EQ(s.form_field()->read(app), c.want);
    }
    // Without a name there is no field at all. A disabled switch with a name does give one, but it
    // doesn't count as successful.
    EXPECT_FALSE(Switch("f").form_field());
    EXPECT_FALSE(Switch("f").name("n").is_disabled(true).form_field()->is_successful(app));

    std::optional<orvane::FormField> field;
    show([&](Window&, App&) -> AnyElement {
        Switch s = Switch("live").name("n").label("Live");
        // Taken out of the builder so the test can use it as a form would. It is replaced on every
        // render.
        field = s.form_field();
        return s;
    });
    t.click("live");
    EXPECT_EQ(field->read(app), FormValue::flag(true));
    field->restore(t.window(), app);
    // Draws again after the restore, because the checked state below is read from the
    // accessibility tree of a drawn frame.
    t.draw();
    EXPECT_EQ(field->read(app), FormValue::flag(false));
    EXPECT_EQ(checked("live"), ui::Toggled::False);
}

TEST_F(Switches, ExplicitAccessibleNamesWin) {
    show([](Window&, App&) -> AnyElement {
        // An explicit name beats the visible label. A label composed of elements yields no name,
        // even though there is text inside it.
        return ui::div()
            .child(Switch("a").label("Text").aria_label("Explicit"))
            .child(Switch("b").label(ui::div().child(ui::Text("Composed"))));
    });
    EXPECT_EQ(t.access_node("a")->props.name, ui::SharedString("Explicit"));
    EXPECT_FALSE(t.access_node("b")->props.name.has_value());
}

TEST_F(Switches, TheGroupStacksOrLinesItsItemsSixteenApart) {
    for (orvane::Orientation orientation : orvane::Orientation::ALL) {
        show([&](Window&, App&) -> AnyElement {
            return SwitchGroup()
                .orientation(orientation)
                .child(ui::div().id("one").size(ui::px(20)))
                .child(ui::div().id("two").size(ui::px(20)));
        });
        // Items of 20 px with a gap of 16 start 36 apart along the group's axis and share the same
        // origin on the other.
        const auto one = *t.bounds_of("one");
        const auto two = *t.bounds_of("two");
        if (orientation.is_horizontal()) {
            EXPECT_FLOAT_EQ(two.origin.x - one.origin.x, 36);
            EXPECT_FLOAT_EQ(two.origin.y, one.origin.y);
        } else {
            EXPECT_FLOAT_EQ(two.origin.y - one.origin.y, 36);
            EXPECT_FLOAT_EQ(two.origin.x, one.origin.x);
        }
    }
}

TEST_F(Switches, DifferingCornersMoveTheFocusRingOntoTheTrackAsShadows) {
    for (bool uneven : {false, true}) {
        // Clears the focus left by the previous round, so that tab starts from the same place both
        // times.
        t.window().blur();
        show([uneven](Window&, App&) -> AnyElement {
            Switch s = Switch("s").label("Ring");
            // Changes one corner only, which is enough to make the corners differ.
            if (uneven) s.sx([](ui::Div d) { return std::move(d).rounded_tl(2); });
            return s;
        });
        t.press("tab");
        const ui::Hsla focus = ActiveTheme::colors(app).focus;
        const auto& shadows = t.scene().shadows();
        // The ring is recognised among the shadows by its colour alone. With even corners no
        // shadow may have that colour.
        const bool ring_shadow = std::any_of(shadows.begin(), shadows.end(),
                                             [&](const ui::Shadow& sh) { return sh.color == focus; });
        EXPECT_EQ(ring_shadow, uneven);
        const ui::Bounds track = *t.bounds_of(orvane::element_id::scoped("s", "control"));
        for (const ui::Quad& q : t.scene().quads()) {
            if (q.bounds == track) {
                EXPECT_FLOAT_EQ(q.corner_radii.top_left, uneven ? 2 : 10);  // 12, clamped to half the height
            }
        }
    }
}

TEST_F(Switches, ARecipeRadiusRoundsTheTrackAndAnUnknownNameChangesNothing) {
    orvane::Theme theme = orvane::Theme::light();
    // The recipe is added before the theme is installed, as the switch looks its name up in the
    // active theme.
    theme.components.switch_ =
        std::move(theme.components.switch_).recipe("square", orvane::SwitchStyle{}.with_radius(3));
    orvane::ThemeProvider::init_with(std::move(theme), app);
    // The unknown name must give the default radius: 12, clamped to half of the 20 px track.
    for (const auto& [name, radius] : {std::pair{"square", 3.0f}, std::pair{"unknown", 10.0f}}) {
        show([name](Window&, App&) -> AnyElement { return Switch("s").recipe(ui::SharedString(std::string_view(name))); });
        const ui::Bounds track = *t.bounds_of(orvane::element_id::scoped("s", "control"));
        // Without this flag the loop would pass unnoticed if no quad had the track's bounds.
        bool found = false;
        for (const ui::Quad& q : t.scene().quads()) {
            if (q.bounds == track) {
                found = true;
                EXPECT_FLOAT_EQ(q.corner_radii.bottom_right, radius) << name;
            }
        }
        EXPECT_TRUE(found) << name;
    }
}

}  // namespace
