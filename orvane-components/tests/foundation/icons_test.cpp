/*
 * Checks the icon set and the assets that serve it: names, paths and documents agree for every
 * icon, and a stroke width in a path's query yields a re-stroked document. IconName builds such
 * paths and OrvaneAssets parses them, and the two treat bad widths differently. The listing test
 * pins exact counts and positions, so adding an icon means updating its numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvane/components/icons.hpp"

namespace {

using orvane::IconName;
using orvane::OrvaneAssets;

// Copies the text, because the loaded bytes are gone on return. A failed load gives a marker that
// shows up in the failure message and matches none of the searches below.
std::string load_text(std::string_view path) {
    auto bytes = OrvaneAssets().load(path);
    return bytes ? std::string(bytes->text()) : std::string("<none>");
}

TEST(IconName, EveryIconHasItsNamePathAndDocument) {
    for (IconName icon : IconName::ALL) {
        EXPECT_EQ(IconName::from_name(icon.name()), icon) << icon.name();
        EXPECT_EQ(icon.path(), "orvane/icons/lucide/" + std::string(icon.name()) + ".svg");
        const std::string_view doc = icon.svg();
        EXPECT_NE(doc.find("viewBox=\"0 0 24 24\""), std::string_view::npos) << icon.name();
        EXPECT_NE(doc.find("currentColor"), std::string_view::npos) << icon.name();
        // The default width must occur exactly once, so that swapping it gives one definite
        // result; the re-stroking test below builds its expected text that way.
        const auto first = doc.find("stroke-width=\"2\"");
        ASSERT_NE(first, std::string_view::npos) << icon.name();
        EXPECT_EQ(doc.find("stroke-width=\"2\"", first + 1), std::string_view::npos) << icon.name();
        EXPECT_EQ(load_text(icon.path()), doc);
    }
}

TEST(IconName, LooksUpNamesExactly) {
    EXPECT_EQ(IconName::from_name("activity"), IconName::Activity);
    EXPECT_EQ(IconName::from_name("zoom-out"), IconName::ZoomOut);
    EXPECT_EQ(IconName::from_name("grid-2x2"), IconName::Grid2x2);
    EXPECT_EQ(IconName::from_name("x"), IconName::X);
    EXPECT_EQ(IconName::from_name("Star"), std::nullopt);
    EXPECT_EQ(IconName::from_name("star.svg"), std::nullopt);
    EXPECT_EQ(IconName::from_name(""), std::nullopt);
    // Pins a position in the set, which shifts when an icon is inserted before it.
    EXPECT_EQ(IconName(IconName::Star).index(), 202u);
    EXPECT_EQ(ui::SharedString(IconName(IconName::Star)), "orvane/icons/lucide/star.svg");
}

TEST(IconName, PathWithStrokeWidth) {
    // Widths are rounded and clamped at zero: 1.25049 becomes 1.25 and -1 becomes 0. Infinity and
    // NaN cannot be written as a width and give the plain path, as 2 does.
    const struct {
        float width;
        const char* path;
    } cases[] = {
        {2.0f, "orvane/icons/lucide/star.svg"},
        {2.0004f, "orvane/icons/lucide/star.svg"},
        {1.5f, "orvane/icons/lucide/star.svg?stroke-width=1.5"},
        {1.25049f, "orvane/icons/lucide/star.svg?stroke-width=1.25"},
        {3.0f, "orvane/icons/lucide/star.svg?stroke-width=3"},
        {0.25f, "orvane/icons/lucide/star.svg?stroke-width=0.25"},
        {-1.0f, "orvane/icons/lucide/star.svg?stroke-width=0"},
        {std::numeric_limits<float>::infinity(), "orvane/icons/lucide/star.svg"},
        {std::numeric_limits<float>::quiet_NaN(), "orvane/icons/lucide/star.svg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IconName::path_with_stroke_width(IconName::Star, c.width), c.path) << c.width;
    }
}

TEST(OrvaneAssets, ServesBuiltInGlyphsAndRestrokedIcons) {
    EXPECT_NE(load_text(orvane::icons::CHECK).find("<svg"), std::string::npos);
    EXPECT_NE(load_text("orvane/icons/tooltip_arrow.svg").find("viewBox=\"0 0 12 12\""), std::string::npos);

    const std::string restroked = load_text("orvane/icons/lucide/star.svg?stroke-width=1.5");
    std::string expected(IconName(IconName::Star).svg());
    // 16 is the length of stroke-width="2", quotes included.
    expected.replace(expected.find("stroke-width=\"2\""), 16, "stroke-width=\"1.5\"");
    EXPECT_EQ(restroked, expected);
    EXPECT_NE(load_text("orvane/icons/lucide/star.svg?stroke-width=0.125").find("stroke-width=\"0.125\""),
              std::string::npos);
    // Negative zero is not below zero, so it is accepted, and its text goes into the document as
    // written.
    EXPECT_NE(load_text("orvane/icons/lucide/star.svg?stroke-width=-0").find("stroke-width=\"-0\""),
              std::string::npos);

    // Loading is stricter than building a path: -1 is refused here, not clamped to 0. An empty,
    // infinite or non-numeric width also finds nothing, and neither does a width on check.svg,
    // which exists but lies outside the lucide set.
    for (const char* missing : {"orvane/icons/lucide/star.svg?stroke-width=-1",
                                "orvane/icons/lucide/star.svg?stroke-width=abc",
                                "orvane/icons/lucide/star.svg?stroke-width=",
                                "orvane/icons/lucide/star.svg?stroke-width=inf",
                                "orvane/icons/lucide/nope.svg?stroke-width=1", "orvane/icons/lucide/Star.svg",
                                "orvane/icons/check.svg?stroke-width=1", "orvane/icons/nothing.svg", ""}) {
        EXPECT_EQ(OrvaneAssets().load(missing), std::nullopt) << missing;
    }
}

TEST(OrvaneAssets, ListsBuiltInsThenTheIconSet) {
    const OrvaneAssets assets;
    const auto lucide = assets.list("orvane/icons/lucide/");
    ASSERT_EQ(lucide.size(), 245u);
    EXPECT_EQ(lucide.front(), "orvane/icons/lucide/activity.svg");
    const auto all = assets.list("orvane/icons/");
    // 281 is 36 built-in glyphs plus the 245 icons above, so index 35 is the last glyph and 36 the
    // first icon.
    ASSERT_EQ(all.size(), 281u);
    EXPECT_EQ(all.front(), "orvane/icons/alert_triangle.svg");
    EXPECT_EQ(all[35], "orvane/icons/warning_triangle.svg");
    EXPECT_EQ(all[36], "orvane/icons/lucide/activity.svg");
    // The argument is a plain text prefix, not a folder, so it may end in the middle of a file
    // name.
    EXPECT_EQ(assets.list("orvane/icons/lucide/z"),
              (std::vector<std::string>{"orvane/icons/lucide/zap.svg", "orvane/icons/lucide/zoom-in.svg",
                                        "orvane/icons/lucide/zoom-out.svg"}));
}

}  // namespace
