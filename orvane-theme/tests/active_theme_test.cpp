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
        window.draw();
    }
    ui::App& cx() { return window.app(); }
    // Frames drawn since the last call.
    int new_frames() {
        const int before = frames;
        window.draw();
        return frames - before;
    }

    ui::TestWindow window{{100, 100}};
    int frames = 0;
};

TEST_F(ActiveThemeTest, ToggleLightDarkRoundTrips) {
    ThemeProvider::init_with(Theme::light(), cx());
    EXPECT_EQ(ActiveTheme::colors(cx()), ThemeColors::light());
    EXPECT_EQ(ActiveTheme::appearance(cx()), Appearance::Light);
    new_frames();
    toggle_light_dark(cx());
    EXPECT_EQ(new_frames(), 1);
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "dark");
    EXPECT_EQ(ActiveTheme::layout(cx()), LayoutTheme::dark());
    EXPECT_EQ(ActiveTheme::role(cx(), Color::Danger), ThemeColors::dark().danger);
    toggle_light_dark(cx());
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "light");
}

TEST_F(ActiveThemeTest, InitWithACustomThemeActivatesIt) {
    ThemeProvider::init_with(Theme::builder("ocean", Theme::dark()).radius(10).build(), cx());
    EXPECT_EQ(ThemeProvider::global(cx()).theme_names(),
              (std::vector<ui::SharedString>{"dark", "light", "ocean"}));
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "ocean");
    EXPECT_EQ(ActiveTheme::layout(cx()).field_radius, 15.0f);
    // A dark custom theme toggles to the built-in light one.
    toggle_light_dark(cx());
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "light");
}

TEST_F(ActiveThemeTest, SecondInitReplacesTheWholeProvider) {
    ThemeProvider::init_with(Theme::builder("ocean", Theme::light()).build(), cx());
    ThemeProvider::init_with(Theme::dark(), cx());
    EXPECT_EQ(ThemeProvider::global(cx()).theme_names(), (std::vector<ui::SharedString>{"dark", "light"}));
    EXPECT_EQ(ActiveTheme::appearance(cx()), Appearance::Dark);
}

TEST_F(ActiveThemeTest, UseThemeOfAnUnknownNameChangesNothing) {
    ThemeProvider::init_with(Theme::dark(), cx());
    new_frames();
    EXPECT_EQ(use_theme("nope", cx()), std::optional<ui::SharedString>("nope"));
    EXPECT_EQ(use_theme(std::string("nope2"), cx()), std::optional<ui::SharedString>("nope2"));
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "dark");
    EXPECT_EQ(new_frames(), 0);
    // The active name again succeeds and still redraws.
    EXPECT_EQ(use_theme(std::string_view("dark"), cx()), std::nullopt);
    EXPECT_EQ(new_frames(), 1);
}

TEST_F(ActiveThemeTest, AccessorsFallBackToLightForAnUnregisteredActiveName) {
    ThemeProvider::init_with(Theme::dark(), cx());
    ThemeProvider::global_mut(cx()).set_active_name("missing");
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "light");
    EXPECT_EQ(ActiveTheme::appearance(cx()), Appearance::Light);
    EXPECT_EQ(ActiveTheme::colors(cx()), ThemeColors::light());
    EXPECT_EQ(util::control_radius(cx()), 24.0f);
    toggle_light_dark(cx());  // from the fallback, which reads as light
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "dark");
}

TEST_F(ActiveThemeTest, SetThemeRegistersActivatesAndRedraws) {
    ThemeProvider::init_with(Theme::light(), cx());
    new_frames();
    set_theme(Theme::builder("rose", Theme::light()).radius(12).build(), cx());
    EXPECT_EQ(new_frames(), 1);
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "rose");
    EXPECT_NE(ThemeProvider::global(cx()).find("rose"), nullptr);
    // Registering alone neither activates nor redraws.
    ThemeProvider::global_mut(cx()).register_theme(Theme::builder("mint", Theme::dark()).build());
    EXPECT_EQ(ActiveTheme::theme(cx()).name, "rose");
}

TEST_F(ActiveThemeTest, StyleColorFollowsAThemeSwitch) {
    ThemeProvider::init_with(Theme::light(), cx());
    set_theme(Theme::builder("rose", Theme::light()).accent(oklch(0.65f, 0.2f, 10)).build(), cx());
    const StyleColor hover = StyleColor::role_hover(Color::Accent);
    const ui::Hsla rose = hover.resolve(ActiveTheme::colors(cx()));
    ASSERT_EQ(use_theme("light", cx()), std::nullopt);
    const ui::Hsla light = hover.resolve(ActiveTheme::colors(cx()));
    EXPECT_NE(rose, light);
    EXPECT_EQ(light, ThemeColors::light().accent.hover());
}

TEST_F(ActiveThemeTest, ReducedMotionLivesOnTheFrameworkFlag) {
    ThemeProvider::init_with(Theme::light(), cx());
    const bool first = ActiveTheme::reduce_motion(cx());
    EXPECT_FALSE(first);
    new_frames();
    toggle_reduce_motion(cx());
    EXPECT_TRUE(cx().reduced_motion());
    EXPECT_EQ(new_frames(), 1);
    toggle_reduce_motion(cx());
    EXPECT_EQ(ActiveTheme::reduce_motion(cx()), first);
    set_reduce_motion(true, cx());
    EXPECT_TRUE(ActiveTheme::reduce_motion(cx()));
    new_frames();
    set_reduce_motion(true, cx());  // unchanged, still redraws
    EXPECT_EQ(new_frames(), 1);
}

TEST_F(ActiveThemeTest, RadiiScaleTheBaseRadiusUpTo32) {
    using Fn = float (*)(const ui::App&);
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
    ThemeProvider::init_with(Theme::light(), cx());
    for (const auto& c : cases) EXPECT_EQ(c.fn(cx()), c.at8) << c.name;
    set_theme(Theme::builder("round", Theme::light()).radius(20).build(), cx());
    for (const auto& c : cases) EXPECT_EQ(c.fn(cx()), c.at20) << c.name;
}

TEST_F(ActiveThemeTest, ChangesNotifyObserversOfTheGlobal) {
    ThemeProvider::init_with(Theme::light(), cx());
    int changes = 0;
    auto sub = cx().observe_global<ThemeProvider>([&](ui::App&) { ++changes; });
    ASSERT_EQ(use_theme("dark", cx()), std::nullopt);
    cx().flush_effects();
    EXPECT_GE(changes, 1);
}

TEST(ActiveThemeDeathTest, ReadingWithoutAProviderStops) {
    ui::TestWindow window({10, 10});
    EXPECT_DEATH((void)ActiveTheme::colors(window.app()), "no state of type orvane::ThemeProvider exists");
}

}  // namespace
}  // namespace orvane
