/*
 * Compares the gallery's asset source with the library's own: which files the gallery replaces or
 * adds, which pass through unchanged, and in what order a listing puts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/assets.hpp"

namespace {

std::string text(const std::optional<ui::AssetBytes>& bytes) { return bytes ? std::string(bytes->text()) : "<none>"; }

TEST(GalleryAssets, OwnCopiesWinAndEverythingElseFallsThrough) {
    const gallery::GalleryAssets assets;
    const orvane::OrvaneAssets library;
    // The two copies differ by a final newline alone, which is what tells the gallery's file from
    // the library's.
    EXPECT_EQ(text(assets.load("orvane/icons/check.svg")), text(library.load("orvane/icons/check.svg")) + "\n");
    const std::string ellipsis = text(assets.load("orvane/icons/ellipsis.svg"));
    EXPECT_NE(ellipsis, text(library.load("orvane/icons/ellipsis.svg")) + "\n");
    EXPECT_NE(ellipsis.find("r=\"1.8\""), std::string::npos);
    EXPECT_NE(text(assets.load("orvane/icons/spinner.svg")).find("spinner-a"), std::string::npos);

    const auto png = assets.load("orvane/sample.png");
    ASSERT_TRUE(png);
    EXPECT_TRUE(text(png).starts_with("\x89PNG\r\n"));
    // Colour-managed: the sRGB chunk as well as the gamma and chromaticity chunks, all before the data.
    const std::string bytes = text(png);
    // A missing chunk gives npos, which is never less than a position, so it fails too.
    for (const char* chunk : {"sRGB", "gAMA", "cHRM"}) EXPECT_LT(bytes.find(chunk), bytes.find("IDAT")) << chunk;
    EXPECT_FALSE(library.load("orvane/sample.png"));
    // Paths are matched by case.
    EXPECT_FALSE(assets.load("orvane/Sample.png"));
    EXPECT_EQ(text(assets.load("orvane/icons/lucide/star.svg")), text(library.load("orvane/icons/lucide/star.svg")));
}

TEST(GalleryAssets, ListsOwnPathsFirstWithoutRepeats) {
    const gallery::GalleryAssets assets;
    const auto icons = assets.list("orvane/icons/");
    ASSERT_EQ(icons.size(), 281u);
    EXPECT_EQ(icons.front(), "orvane/icons/check.svg");
    EXPECT_EQ(icons[35], "orvane/icons/warning_triangle.svg");
    // Lucide paths begin right after the 36 entries at 0 to 35.
    EXPECT_EQ(icons[36], "orvane/icons/lucide/activity.svg");
    // The sample image adds one to the 281 icons.
    EXPECT_EQ(assets.list("").size(), 282u);
    EXPECT_EQ(assets.list("orvane/sample"), std::vector<std::string>{"orvane/sample.png"});
}

}  // namespace
