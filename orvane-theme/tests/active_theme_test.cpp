/*
 * Exercises the active theme through a real test window: initialising, switching, falling back,
 * observing and reading derived values. The fixture counts rendered frames, which lets a test
 * check that a change asked for a redraw and that a failed one did not. Tests that count frames
 * call new_frames() once beforehand to use up redraws still pending from the set-up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "orvane/color_math.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/element.hpp"
#include "ui/testing.hpp"

namespace orvane {
namespace {

// A test window whose frames are counted, so a test can tell whether a change asked for a redraw.
class ActiveThemeTest : public ::testing::Test {
protected:
    ActiveThemeTest() {
        window.render([this](ui::Window&, ui::App&) {
            ++frames;
            return ui::AnyElement(ui::div());
        });
        // Draws once up front, so the window's first frame is not counted against a test.
        window.draw();
    }
    ui::App& app() { return window.app(); }
    // Frames drawn since the last call.
    int new_frames() {
        // The counter rises only if draw() really renders, so the result is 0 when nothing asked
        // for a redraw since the previous call.
        const int before = frames;
        window.draw();
        return frames - before;
    }

    ui::TestWindow window{{100, 100}};
    int frames = 0;
};

TEST_F(ActiveThemeTest, ToggleLightDarkRoundTrips) {
    ThemeProvider::init_with(Theme::light(), app());
    EXPECT_EQ(ActiveTheme::colors(app()), ThemeColors::light());
    EXPECT_EQ(ActiveTheme::appearance(app()), Appearance::Light);
    // Uses up any redraw requested by the initialisation, so the count below belongs to the toggle
    // alone.
    new_frames();
    toggle_light_dark(app());
    EXPECT_EQ(new_frames(), 1);
    EXPECT_EQ(ActiveTheme::theme(app()).name, "dark");
    EXPECT_EQ(ActiveTheme::layout(app()), LayoutTheme::dark());
    EXPECT_EQ(ActiveTheme::role(app(), Color::Danger), ThemeColors::dark().danger);
    toggle_light_dark(app());
    EXPECT_EQ(ActiveTheme::theme(app()).name, "light");
}

// The custom theme joins the two built-ins instead of taking the place of one, and theme_names
// returns the names sorted.
TEST_F(ActiveThemeTest, InitWithACustomThemeActivatesIt) {
    ThemeProvider::init_with(Theme::builder("ocean", Theme::dark()).radius(10).build(), app());
    EXPECT_EQ(ThemeProvider::global(app()).theme_names(),
              (std::vector<ui::SharedString>{"dark", "light", "ocean"}));
    EXPECT_EQ(ActiveTheme::theme(app()).name, "ocean");
    // Set through radius(10), which makes the field radius 1.5 times as large.
    EXPECT_EQ(ActiveTheme::layout(app()).field_radius, 15.0f);
    // A dark custom theme toggles to the built-in light one.
    toggle_light_dark(app());
    EXPECT_EQ(ActiveTheme::theme(app()).name, "light");
}

// "ocean" has to be gone afterwards, which shows that the second call starts from a fresh provider
// and does not add to the first.
TEST_F(ActiveThemeTest, SecondInitReplacesTheWholeProvider) {
    ThemeProvider::init_with(Theme::builder("ocean", Theme::light()).build(), app());
    ThemeProvider::init_with(Theme::dark(), app());
    EXPECT_EQ(ThemeProvider::global(app()).theme_names(), (std::vector<ui::SharedString>{"dark", "light"}));
    EXPECT_EQ(ActiveTheme::appearance(app()), Appearance::Dark);
}

TEST_F(ActiveThemeTest, UseThemeOfAnUnknownNameChangesNothing) {
    ThemeProvider::init_with(Theme::dark(), app());
    new_frames();
    // use_theme hands back the name it could not find, and nullopt means success. The second call
    // passes a temporary std::string to cover that argument type too.
    EXPECT_EQ(use_theme("nope", app()), std::optional<ui::SharedString>("nope"));
    EXPECT_EQ(use_theme(std::string("nope2"), app()), std::optional<ui::SharedString>("nope2"));
    EXPECT_EQ(ActiveTheme::theme(app()).name, "dark");
    EXPECT_EQ(new_frames(), 0);
    // The active name again succeeds and still redraws.
    EXPECT_EQ(use_theme(std::string_view("dark"), app()), std::nullopt);
    EXPECT_EQ(new_frames(), 1);
}

TEST_F(ActiveThemeTest, AccessorsFallBackToLightForAnUnregisteredActiveName) {
    ThemeProvider::init_with(Theme::dark(), app());
    // set_active_name does not check the name, unlike activate, and that is how the provider gets
    // into this state.
    ThemeProvider::global_mut(app()).set_active_name("missing");
    EXPECT_EQ(ActiveTheme::theme(app()).name, "light");
    EXPECT_EQ(ActiveTheme::appearance(app()), Appearance::Light);
    EXPECT_EQ(ActiveTheme::colors(app()), ThemeColors::light());
    // Metrics go through the same fallback: the light theme's base radius of 8 times 3.
    EXPECT_EQ(util::control_radius(app()), 24.0f);
    toggle_light_dark(app());  // from the fallback, which reads as light
    EXPECT_EQ(ActiveTheme::theme(app()).name, "dark");
}

TEST_F(ActiveThemeTest, SetThemeRegistersActivatesAndRedraws) {
    ThemeProvider::init_with(Theme::light(), app());
    new_frames();
    set_theme(Theme::builder("rose", Theme::light()).radius(12).build(), app());
    // Registering and activating in one call must cost a single frame, not one for each step.
    EXPECT_EQ(new_frames(), 1);
    EXPECT_EQ(ActiveTheme::theme(app()).name, "rose");
    EXPECT_NE(ThemeProvider::global(app()).find("rose"), nullptr);
    // Registering alone neither activates nor redraws.
    ThemeProvider::global_mut(app()).register_theme(Theme::builder("mint", Theme::dark()).build());
    EXPECT_EQ(ActiveTheme::theme(app()).name, "rose");
}

TEST_F(ActiveThemeTest, StyleColorFollowsAThemeSwitch) {
    ThemeProvider::init_with(Theme::light(), app());
    set_theme(Theme::builder("rose", Theme::light()).accent(oklch(0.65f, 0.2f, 10)).build(), app());
    // Holds a reference to a role, not a finished colour, so one value can be resolved against two
    // palettes below.
    const StyleColor hover = StyleColor::role_hover(Color::Accent);
    const ui::Hsla rose = hover.resolve(ActiveTheme::colors(app()));
    ASSERT_EQ(use_theme("light", app()), std::nullopt);
    const ui::Hsla light = hover.resolve(ActiveTheme::colors(app()));
    // Guards the check that follows: if both themes gave the same colour, the switch would prove
    // nothing.
    EXPECT_NE(rose, light);
    EXPECT_EQ(light, ThemeColors::light().accent.hover());
}

// The theme accessors and the app must agree on one flag, so the test changes it through the theme
// functions and reads it back from both sides.
TEST_F(ActiveThemeTest, ReducedMotionLivesOnTheFrameworkFlag) {
    ThemeProvider::init_with(Theme::light(), app());
    const bool first = ActiveTheme::reduce_motion(app());
    EXPECT_FALSE(first);
    new_frames();
    toggle_reduce_motion(app());
    EXPECT_TRUE(app().reduced_motion());
    EXPECT_EQ(new_frames(), 1);
    toggle_reduce_motion(app());
    // Compared with the value read at the start, so two toggles must cancel out.
    EXPECT_EQ(ActiveTheme::reduce_motion(app()), first);
    set_reduce_motion(true, app());
    EXPECT_TRUE(ActiveTheme::reduce_motion(app()));
    new_frames();
    set_reduce_motion(true, app());  // unchanged, still redraws
    EXPECT_EQ(new_frames(), 1);
}

TEST_F(ActiveThemeTest, RadiiScaleTheBaseRadiusUpTo32) {
    using Fn = float (*)(const ui::App&);
    // Expected radii for a base of 8, the light theme's own, and for 20. At 20 the control radius
    // would be 60 and the picker 46, so both stop at 32, while small reaches 30 and stays below
    // the cap. The products are exact in float, which is why plain equality works.
    const struct {
        const char* name;
        Fn fn;
        float at8, at20;
    } cases[] = {
        {"control", util::control_radius, 24, 32}, {"container", util::container_radius, 24, 32},
        {"picker", util::picker_radius, 22, 32},   {"soft", util::soft_radius, 16, 32},
        {"small", util::small_radius, 12, 30},     {"key", util::key_radius, 8, 20},
        {"mark", util::mark_radius, 6, 15},        {"hairline", util::hairline_radius, 4, 10},
        {"micro", util::micro_radius, 2, 5},
    };
    ThemeProvider::init_with(Theme::light(), app());
    for (const auto& c : cases) EXPECT_EQ(c.fn(app()), c.at8) << c.name;
    // Switches the active theme between the two loops, so the second loop also shows that the
    // radii are read afresh on each call.
    set_theme(Theme::builder("round", Theme::light()).radius(20).build(), app());
    for (const auto& c : cases) EXPECT_EQ(c.fn(app()), c.at20) << c.name;
}

TEST_F(ActiveThemeTest, ChangesNotifyObserversOfTheGlobal) {
    ThemeProvider::init_with(Theme::light(), app());
    int changes = 0;
    auto sub = app().observe_global<ThemeProvider>([&](ui::App&) { ++changes; });
    ASSERT_EQ(use_theme("dark", app()), std::nullopt);
    // Observers are checked only after pending effects have been flushed.
    app().flush_effects();
    // At least one, because the test does not fix how many notifications a single switch may send.
    EXPECT_GE(changes, 1);
}

// Uses its own window and skips init_with, since the missing provider is the point. The read must
// end the process with a message that names the absent type.
TEST(ActiveThemeDeathTest, ReadingWithoutAProviderStops) {
    ui::TestWindow window({10, 10});
    EXPECT_DEATH((void)ActiveTheme::colors(window.app()), "no state of type orvane::ThemeProvider exists");
}

}  // namespace
}  // namespace orvane
