// Sprite atlases: tiles are packed into pages that start small and grow, and a tile never moves or
// changes once handed out.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/atlas.hpp"

namespace ui {
namespace {

// A width x height bitmap whose every byte is `value`.
std::vector<std::uint8_t> filled(int width, int height, int bpp, std::uint8_t value) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * bpp, value);
}

// True when every byte of the tile in its page is `value`.
bool tile_holds(const Atlas& atlas, const AtlasTile& tile, std::uint8_t value) {
    const Atlas::Page& page = atlas.pages()[tile.page];
    const int bpp = atlas.bytes_per_pixel();
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width * bpp; ++x) {
            if (page.pixels[static_cast<std::size_t>(tile.y + y) * page.width * bpp + tile.x * bpp + x] != value) {
                return false;
            }
        }
    }
    return true;
}

TEST(Atlas, APageStartsSmallAndGrowsWithoutMovingTheTilesItHolds) {
    for (const AtlasKind kind : {AtlasKind::Monochrome, AtlasKind::Polychrome}) {
        Atlas atlas(kind, 1024);
        const int bpp = atlas.bytes_per_pixel();
        const auto small = filled(20, 20, bpp, 7);
        const auto first = atlas.insert(20, 20, small, 20 * bpp);
        ASSERT_TRUE(first);
        ASSERT_EQ(atlas.pages().size(), 1u);
        const int start_side = atlas.pages()[0].width;
        EXPECT_LT(start_side, 1024);
        EXPECT_EQ(atlas.pages()[0].pixels.size(), static_cast<std::size_t>(start_side) * start_side * bpp);

        // Enough tiles to outgrow the first size: the page grows, tiles keep their place and content.
        std::vector<std::pair<AtlasTile, std::uint8_t>> tiles{{*first, 7}};
        for (int i = 0; i < 200; ++i) {
            const auto value = static_cast<std::uint8_t>(10 + i);
            const auto tile = atlas.insert(30, 30, filled(30, 30, bpp, value), 30 * bpp);
            ASSERT_TRUE(tile);
            tiles.emplace_back(*tile, value);
        }
        ASSERT_EQ(atlas.pages().size(), 1u);
        EXPECT_GT(atlas.pages()[0].width, start_side);
        EXPECT_EQ(atlas.pages()[0].width, atlas.pages()[0].height);
        for (const auto& [tile, value] : tiles) EXPECT_TRUE(tile_holds(atlas, tile, value)) << int(value);
        EXPECT_EQ(tiles.front().first, *first);
    }
}

TEST(Atlas, ATileLargerThanTheStartingSizeFitsAndASecondPageOpensOnlyWhenTheFirstIsFull) {
    Atlas atlas(AtlasKind::Monochrome, 512);
    const auto big = atlas.insert(400, 300, filled(400, 300, 1, 3), 400);
    ASSERT_TRUE(big);
    EXPECT_EQ(atlas.pages()[0].width, 512);
    EXPECT_TRUE(tile_holds(atlas, *big, 3));

    // Fills the rest of the full-size page, then spills into a second one.
    const auto second = atlas.insert(400, 300, filled(400, 300, 1, 4), 400);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->page, 1);
    EXPECT_EQ(atlas.pages().size(), 2u);
    EXPECT_TRUE(tile_holds(atlas, *big, 3));
    EXPECT_TRUE(tile_holds(atlas, *second, 4));

    // Beyond the largest page size: refused.
    EXPECT_FALSE(atlas.insert(512, 10, filled(512, 10, 1, 1), 512));
}

TEST(Atlas, GrowingChangesThePageVersionSoTheRendererUploadsItAgain) {
    Atlas atlas(AtlasKind::Monochrome, 1024);
    ASSERT_TRUE(atlas.insert(10, 10, filled(10, 10, 1, 1), 10));
    const std::uint64_t before = atlas.pages()[0].version;
    const int side = atlas.pages()[0].width;
    ASSERT_TRUE(atlas.insert(side, 10, filled(side, 10, 1, 2), side));  // only fits a wider page
    EXPECT_GT(atlas.pages()[0].width, side);
    EXPECT_NE(atlas.pages()[0].version, before);
}

}  // namespace
}  // namespace ui
