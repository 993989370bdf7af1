/*
 * Checks how the gallery's start settings are parsed from environment values and how large a
 * window may be. The table tests build a lookup with env that holds one variable or none, pass it
 * to a gallery::start_* function and compare the result. Window placement also takes the largest
 * size allowed and a callback that receives a line when a size is refused. A nullopt case leaves
 * the variable out, which is a different input from an empty string. The last test uses the lookup
 * over the process's real environment instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "environment.hpp"
#include "fake_env.hpp"

namespace {

using gallery::EnvLookup;
using gallery::Page;
using gallery::StartTheme;

using gallery_test::env;

// The byte 0xFF occurs nowhere in valid UTF-8. The escape ends before the k because k is not a hex
// digit.
const std::string NOT_UTF8 = "dar\xFFk";

TEST(Environment, StartPage) {
    struct Case {
        std::optional<std::string> value;
        Page page;
    };
    // A page is matched by its exact title, not its enumerator: "Label & Messages" finds
    // FieldSlots while "FieldSlots" falls back to Introduction. Case and surrounding spaces count
    // too.
    const Case cases[] = {
        {std::nullopt, Page::Introduction},
        {"Label & Messages", Page::FieldSlots},
        {"FieldSlots", Page::Introduction},
        {" Button", Page::Introduction},
        {"button", Page::Introduction},
        {"Button", Page::Button},
        {"", Page::Introduction},
        {"Button\xC0", Page::Introduction},
    };
    for (const Case& c : cases) {
        const auto e = c.value ? env({{"ORVANE_PAGE", *c.value}}) : env({});
        EXPECT_EQ(gallery::start_page(e), c.page) << c.value.value_or("<unset>");
    }
}

TEST(Environment, StartTheme) {
    struct Case {
        std::optional<std::string> value;
        StartTheme theme;
    };
    // Only the exact bytes "dark" choose Dark; everything else falls back to Light without an
    // error.
    const Case cases[] = {
        {std::nullopt, StartTheme::Light}, {"dark", StartTheme::Dark},   {"Dark", StartTheme::Light},
        {"DARK", StartTheme::Light},       {" dark", StartTheme::Light}, {"light", StartTheme::Light},
        {"", StartTheme::Light},           {NOT_UTF8, StartTheme::Light},
    };
    for (const Case& c : cases) {
        const auto e = c.value ? env({{"ORVANE_THEME", *c.value}}) : env({});
        EXPECT_EQ(gallery::start_theme(e), c.theme) << c.value.value_or("<unset>");
    }
}

TEST(Environment, ReduceMotion) {
    struct Case {
        std::optional<std::string> value;
        bool on;
    };
    // Any set value turns this on except "0" and "false" in any letter case, so "no", "off" and
    // even an empty value mean true. No trimming is done: " 0" is on. A value that is not UTF-8
    // gives the same result as an unset one.
    const Case cases[] = {
        {std::nullopt, false}, {"0", false},   {"false", false}, {"FALSE", false}, {"False", false},
        {"fAlSe", false},      {"", true},     {"1", true},      {"true", true},   {"no", true},
        {"off", true},         {"00", true},   {" 0", true},     {"false ", true}, {"f\xFF", false},
        {"fals\xC3\xA9", true},  // six bytes
    };
    for (const Case& c : cases) {
        const auto e = c.value ? env({{"ORVANE_REDUCE_MOTION", *c.value}}) : env({});
        EXPECT_EQ(gallery::start_reduce_motion(e), c.on) << c.value.value_or("<unset>");
    }
}

TEST(Environment, PreviewAndUnfocusedAreExactWords) {
    EXPECT_TRUE(gallery::start_preview(env({{"ORVANE_PREVIEW", "component"}})));
    EXPECT_FALSE(gallery::start_preview(env({{"ORVANE_PREVIEW", "Component"}})));
    EXPECT_FALSE(gallery::start_preview(env({})));
    EXPECT_TRUE(gallery::start_unfocused(env({{"ORVANE_UNFOCUSED", "1"}})));
    for (const char* v : {"true", "01", "", " 1"}) {
        EXPECT_FALSE(gallery::start_unfocused(env({{"ORVANE_UNFOCUSED", v}}))) << v;
    }
}

TEST(Environment, WindowPlacement) {
    struct Case {
        std::optional<std::string> value;
        ui::Size size;
        bool centred;
        bool refused = false;  // parsed, but no window of that size can open: one line says so
    };
    const ui::Size def = gallery::DEFAULT_WINDOW_SIZE;
    // Only an unset or non-UTF-8 value centres the window; a malformed or refused one still yields
    // centred false. Numbers may carry a sign, fraction or exponent, so "1e3x5e2" is 1000 by 500,
    // but 1e39 is beyond a float's range. The literal with the multiplication sign is split in two
    // because the 7 after \x97 would otherwise be read as part of the escape.
    const Case cases[] = {
        {std::nullopt, def, true},
        {"1024x768", {1024, 768}, false},
        {"1024 X 768", {1024, 768}, false},
        {"\t1440x900\n", {1440, 900}, false},
        {"1e3x5e2", {1000, 500}, false},
        {"+800.5x600.25", {800.5f, 600.25f}, false},
        {"1x1", {1, 1}, false},              // the smallest window
        {"1920x1040", {1920, 1040}, false},  // the whole work area
        // Not of the form: the default size, silently.
        {"1024", def, false},
        {"x768", def, false},
        {"1024x", def, false},
        {"800x600x400", def, false},
        {"1024\xC3\x97" "768", def, false},  // the multiplication sign is not the letter
        {"", def, false},
        {"0", def, false},
        {"abc", def, false},
        {"infx600", def, false},
        {"NaNx600", def, false},
        {"1e39x600", def, false},
        {"0x10x20", def, false},
        // Sizes no window can have, on this work area or on any: the default size and a line.
        {"0x600", def, false, true},
        {"-800x600", def, false, true},
        {"0.5x0.5", def, false, true},
        {"0.9999x600", def, false, true},
        {"1921x600", def, false, true},
        {"800x1041", def, false, true},
        {"16385x100", def, false, true},
        {"3x20000", def, false, true},
        {"16384x16384", def, false, true},
        {"32767x32767", def, false, true},
        {"100000x600", def, false, true},
        {"1024x768\xFF", def, true},  // not UTF-8: counts as unset
    };
    for (const Case& c : cases) {
        const auto e = c.value ? env({{"ORVANE_WINDOW_SIZE", *c.value}}) : env({});
        std::vector<std::string> lines;
        // The limit of 1920x1040 makes 1921x600 and 800x1041 each one pixel too large.
        const auto placement = gallery::start_window_placement(
            e, {1920, 1040}, [&](std::string_view line) { lines.emplace_back(line); });
        const std::string label = c.value.value_or("<unset>");
        EXPECT_EQ(placement.size, c.size) << label;
        EXPECT_EQ(placement.centred, c.centred) << label;
        // Fatal, since lines[0] is read next. Malformed values must produce no line at all.
        ASSERT_EQ(lines.size(), c.refused ? 1u : 0u) << label;
        if (c.refused) {
            EXPECT_TRUE(lines[0].starts_with("ORVANE_WINDOW_SIZE: ")) << lines[0];
        }
    }
}

TEST(Environment, RefusedWindowSizeLineNamesTheSizeTheLimitsAndTheFallback) {
    std::vector<std::string> lines;
    (void)gallery::start_window_placement(env({{"ORVANE_WINDOW_SIZE", "16384x16384"}}), {1920, 1080},
                                          [&](std::string_view line) { lines.emplace_back(line); });
    // The text repeats the default size as a literal, so a change to DEFAULT_WINDOW_SIZE must be
    // made here too.
    EXPECT_EQ(lines, std::vector<std::string>{
                         "ORVANE_WINDOW_SIZE: 16384x16384 is not between 1x1 and 1920x1080; using 1280x820"});
}

TEST(Environment, LargestWindowIsTheRendererLimitCutToThePrimaryWorkArea) {
    // Both rectangles get the same size, so these cases do not show which of them is used.
    const auto display = [](ui::Size work, bool primary) {
        return ui::DisplayInfo{0, {{0, 0}, work}, {{0, 0}, work}, 1, primary};
    };
    // With no display known, the renderer's limit stands alone. The parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(ui::largest_window({}), (ui::Size{ui::MAX_WINDOW_SIDE, ui::MAX_WINDOW_SIDE}));
    EXPECT_EQ(ui::largest_window({display({1920, 1040}, true)}), (ui::Size{1920, 1040}));
    EXPECT_EQ(ui::largest_window({display({800, 600}, false), display({2560, 1400}, true)}), (ui::Size{2560, 1400}));
    // Without a primary display, the one that is listed sets the limit.
    EXPECT_EQ(ui::largest_window({display({800, 600}, false)}), (ui::Size{800, 600}));
    // A work area with an empty side is ignored as a whole; cutting side by side would give a
    // height of 0.
    EXPECT_EQ(ui::largest_window({display({40000, 0}, true)}), (ui::Size{ui::MAX_WINDOW_SIDE, ui::MAX_WINDOW_SIDE}));
    // The platform refuses exactly what the limit refuses.
    EXPECT_TRUE(ui::window_size_fits({16384, 1}, {ui::MAX_WINDOW_SIDE, ui::MAX_WINDOW_SIDE}));
    EXPECT_FALSE(ui::window_size_fits({16385, 1}, {40000, 40000}));  // past the renderer whatever the display
    // Every ordered comparison with NaN is false, so a check that only looks for sides out of
    // range would let it through.
    EXPECT_FALSE(ui::window_size_fits({std::nanf(""), 100}, {1920, 1080}));
}

TEST(Environment, ProcessLookupReadsTheRealEnvironment) {
    const auto lookup = gallery::process_environment();
    EXPECT_FALSE(lookup("ORVANE_SURELY_NOT_SET_ANYWHERE").has_value());
    // Needs PATH to be set wherever the tests run.
    EXPECT_TRUE(lookup("PATH").has_value());
}

}  // namespace
