/*
 * Draws the icon documents with the built-in SVG painter and compares the masks with those of
 * librsvg, then checks that drawing through SvgCache leaves librsvg unopened. Both tests take
 * their documents from icon_paths, so an icon added to OrvaneAssets::paths is covered without a
 * change here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/svg_reader.hpp"
#include "orvane/components/icons.hpp"
#include "svg_mask_difference.hpp"
#include "ui/drawing/svg.hpp"

namespace {

using orvane::IconName;
using orvane::OrvaneAssets;
using ui::testing::MaskDifference;

// Every document the components draw: both icon sets, and an icon re-stroked as Icon::stroke_width does.
std::vector<std::string> icon_paths() {
    std::vector<std::string> paths(OrvaneAssets::paths().begin(), OrvaneAssets::paths().end());
    // A width of 2 is left out because it maps back to the plain path and would add no re-stroked
    // document.
    for (float width : {1.0f, 1.5f, 2.75f}) {
        paths.emplace_back(std::string_view(IconName::path_with_stroke_width(IconName::Star, width)));
    }
    return paths;
}

TEST(IconMasks, EveryIconIsDrawnDirectlyAsLibrsvgDrawsIt) {
    const OrvaneAssets assets;
    MaskDifference worst;
    for (const std::string& path : icon_paths()) {
        const auto bytes = assets.load(path);
        ASSERT_TRUE(bytes) << path;
        // 16, 20 and 24 px at scale 1 and 2.
        for (int side : {16, 20, 24, 32, 40, 48}) {
            const auto ours = ui::detail::simple_svg_mask(bytes->bytes(), side, side);
            // This asserts because the lines below dereference the mask, so one unreadable
            // document ends the whole test.
            ASSERT_TRUE(ours) << path << " is outside the subset the icon painter reads";
            // Two blank masks would agree perfectly, so an empty drawing has to fail on its own.
            EXPECT_NE(std::ranges::max(*ours), 0) << path << " drew nothing";
            const auto theirs = ui::detail::librsvg_mask(bytes->bytes(), side, side);
            ASSERT_TRUE(theirs) << path;
            const MaskDifference d = MaskDifference::of(*ours, *theirs);
            EXPECT_TRUE(d.within_tolerance()) << path << " at " << side << " px: " << d.describe();
            worst.max = std::max(worst.max, d.max);
            worst.mean = std::max(worst.mean, d.mean);
            // Bias is signed: the larger magnitude is kept with its sign, so 0.2 does not replace
            // -0.3.
            worst.bias = std::abs(d.bias) > std::abs(worst.bias) ? d.bias : worst.bias;
        }
    }
    RecordProperty("worst", worst.describe());
}

TEST(IconMasks, DrawingEveryIconLeavesLibrsvgUnopened) {
    // ctest runs each test in a process of its own; in a shared process another test may have opened it.
    if (ui::detail::svg_library_opened()) GTEST_SKIP() << "librsvg was opened earlier in this process";
    ui::Atlas atlas(ui::AtlasKind::Monochrome, 1024);
    ui::SvgCache cache(std::make_shared<OrvaneAssets>(), atlas);
    for (const std::string& path : icon_paths()) {
        for (float scale : {1.0f, 2.0f}) EXPECT_TRUE(cache.mask(path, {20, 20}, scale)) << path;
    }
    // Checked after the loop, so a single icon that fell back to librsvg is enough to fail.
    EXPECT_FALSE(ui::detail::svg_library_opened());
}

}  // namespace
