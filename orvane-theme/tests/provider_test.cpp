/*
 * Tests the table of named themes and the one active name kept beside it. The active theme is
 * looked up by name at each read, so registering, replacing or switching shows at once, and a name
 * without a theme falls back to whatever is registered as "light". `activate` checks the name
 * first, while `set_active_name` stores it as given.
 */
#include "orvane/theme/provider.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

// The radius of 3 is a marker: the built-in themes use 8, so a test that reads 3 knows it got a
// theme made here.
Theme named(const char* name, const Theme& base = Theme::light()) {
    return Theme::builder(ui::SharedString(std::string_view(name)), base).radius(3).build();
}

TEST(ThemeProvider, WithThemeRegistersTheBuiltInsAndActivatesTheGivenTheme) {
    const ThemeProvider p = ThemeProvider::with_theme(named("ocean"));
    EXPECT_EQ(p.theme_names(), (std::vector<ui::SharedString>{"dark", "light", "ocean"}));
    EXPECT_EQ(p.active_name(), "ocean");
    EXPECT_EQ(p.active().layout.radius, 3.0f);

    const ThemeProvider light = ThemeProvider::with_theme(Theme::light());
    // The given theme is itself called "light", so it takes the built-in's place and the table
    // holds two names, not three.
    EXPECT_EQ(light.theme_names(), (std::vector<ui::SharedString>{"dark", "light"}));
    EXPECT_EQ(light.active().colors, ThemeColors::light());
}

TEST(ThemeProvider, EveryChangeIsSeenByTheNextRead) {
    ThemeProvider p = ThemeProvider::with_theme(Theme::light());
    EXPECT_EQ(p.active().name, "light");
    ASSERT_TRUE(p.activate("dark"));
    EXPECT_EQ(p.active().name, "dark");
    p.set_active_name("later");
    EXPECT_EQ(p.active().name, "light");  // not registered yet: the fallback
    p.register_theme(named("later"));
    EXPECT_EQ(p.active().name, "later");
    p.register_theme(Theme::builder("later", Theme::light()).radius(9).build());
    EXPECT_EQ(p.active().layout.radius, 9.0f);  // replaced under the active name
    // The copy is taken while "later" is active. Switching the original afterwards must leave it
    // alone, and the address check shows that its active theme lives in its own table.
    const ThemeProvider copy = p;
    p.set_active_name("dark");
    EXPECT_EQ(copy.active().name, "later");
    EXPECT_EQ(&copy.active(), copy.find("later"));  // the copy reads its own table
}

TEST(ThemeProvider, ACustomLightReplacesTheBuiltInAndIsTheFallback) {
    ThemeProvider p = ThemeProvider::with_theme(named("light"));
    EXPECT_EQ(p.theme_names().size(), 2u);
    EXPECT_EQ(p.active().layout.radius, 3.0f);
    p.register_theme(named("zeta"));
    // `activate` returns whether the name was found, so a failure here would make the check of the
    // active name below meaningless.
    ASSERT_TRUE(p.activate("zeta"));
    p.register_theme(named("other"));  // registering neither activates nor drops the active name
    EXPECT_EQ(p.active_name(), "zeta");
}

TEST(ThemeProvider, UnknownActiveNameFallsBackToLight) {
    ThemeProvider p = ThemeProvider::with_theme(named("ocean", Theme::dark()));
    EXPECT_EQ(p.active().appearance, Appearance::Dark);
    // The stored name stays "gone" although the colours come from the fallback. This is what lets
    // a later registration under that name take effect.
    p.set_active_name("gone");
    EXPECT_EQ(p.active_name(), "gone");
    EXPECT_EQ(p.active().name, "light");
    EXPECT_EQ(p.active().colors, ThemeColors::light());
    // The fallback is whatever is registered as "light", a replacement included.
    p.register_theme(named("light"));
    EXPECT_EQ(p.active().layout.radius, 3.0f);
    // A name registered later becomes the active theme without any switch.
    p.register_theme(named("gone", Theme::dark()));
    EXPECT_EQ(p.active().appearance, Appearance::Dark);
}

TEST(ThemeProvider, ActivateRefusesUnknownNames) {
    ThemeProvider q = ThemeProvider::with_theme(Theme::dark());
    EXPECT_FALSE(q.activate("nope"));
    // A refused switch leaves the previous active name in place.
    EXPECT_EQ(q.active_name(), "dark");
    EXPECT_TRUE(q.activate("light"));
    EXPECT_EQ(q.active().name, "light");
}

TEST(ThemeProvider, RegisterReplacesByName) {
    ThemeProvider p = ThemeProvider::with_theme(Theme::light());
    p.register_theme(named("ocean"));
    Theme replacement = Theme::builder("ocean", Theme::dark()).build();
    p.register_theme(replacement);
    ASSERT_NE(p.find("ocean"), nullptr);
    EXPECT_EQ(p.find("ocean")->appearance, Appearance::Dark);
    EXPECT_EQ(p.find("missing"), nullptr);
    EXPECT_EQ(p.theme_names(), (std::vector<ui::SharedString>{"dark", "light", "ocean"}));
}

TEST(ThemeProvider, NamesSortByteWise) {
    ThemeProvider p = ThemeProvider::with_theme(Theme::light());
    for (const char* n : {"b", "B", "a-b", "ab", "a"}) p.register_theme(named(n));
    // Uppercase `B` (0x42) sorts before lowercase `a` (0x61), and `a-b` before `ab` because `-`
    // (0x2D) is below `b` (0x62). A locale-aware sort would give another order.
    EXPECT_EQ(p.theme_names(), (std::vector<ui::SharedString>{"B", "a", "a-b", "ab", "b", "dark", "light"}));
}

}  // namespace
}  // namespace orvane
