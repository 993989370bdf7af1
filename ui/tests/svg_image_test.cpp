/*
 * Covers the way from an asset or raw bytes to pixels in an atlas, for SVG masks and PNG images,
 * along with PNG decoding and writing. The caches are asked by key and answer with a tile or
 * sprite, whose place in an atlas page the tests use to read pixels back directly. A failed SVG
 * request must carry a message and take no atlas space. A failed image load is remembered just as
 * a finished one is, while a pending one is asked for again.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "fixture_assets.hpp"
#include "ui/drawing/image.hpp"
#include "ui/drawing/svg.hpp"

namespace ui {
namespace {

using testing::FixtureAssets;
using testing::read_fixture;

// Tile coordinates are offset into the page, which holds one byte per pixel here. On a page 256
// wide, pixel (8, 8) of a tile at (16, 0) is byte 8 * 256 + 16 + 8 = 2072.
int alpha_at(const Atlas& atlas, const AtlasTile& tile, int x, int y) {
    const auto& page = atlas.pages()[tile.page];
    return page.pixels[static_cast<std::size_t>(tile.y + y) * page.width + tile.x + x];
}

TEST(SvgCache, RasterisesOneMaskPerPixelSizeAndReusesIt) {
    Atlas atlas(AtlasKind::Monochrome, 256);
    SvgCache cache(std::make_shared<FixtureAssets>(), atlas);
    auto one = cache.mask("badge.svg", {16, 16}, 1);
    ASSERT_TRUE(one) << one.error().message;
    EXPECT_EQ(one->width, 16);
    EXPECT_EQ(one->height, 16);
    EXPECT_EQ(cache.mask("badge.svg", {16, 16}, 1), one);  // cached: same tile

    auto doubled = cache.mask("badge.svg", {16, 16}, 2);
    ASSERT_TRUE(doubled);
    EXPECT_EQ(doubled->width, 32);
    EXPECT_NE(doubled, one);
    auto one_and_half = cache.mask("badge.svg", {16, 16}, 1.5f);
    ASSERT_TRUE(one_and_half);
    // The mask is sized in device pixels: 16 * 1.5 = 24.
    EXPECT_EQ(one_and_half->width, 24);

    // The ring's stroke is opaque, its middle transparent (the mask ignores the stroke colour).
    EXPECT_GT(alpha_at(atlas, *doubled, 16, 1), 200);
    EXPECT_EQ(alpha_at(atlas, *doubled, 8, 8), 0);
}

TEST(SvgCache, BytesUnderAKeyAreParsedOnce) {
    Atlas atlas(AtlasKind::Monochrome, 256);
    // No asset source is needed, since the bytes are passed in with their key.
    SvgCache cache(nullptr, atlas);
    const auto bytes = read_fixture("badge.svg");
    auto first = cache.mask_from_bytes("inline:badge", bytes, {10, 10}, 1);
    ASSERT_TRUE(first);
    // Later calls under the same key reuse the document, whatever bytes they carry.
    EXPECT_EQ(cache.mask_from_bytes("inline:badge", {}, {10, 10}, 1), first);
}

TEST(SvgCache, BadInputReportsAnErrorAndDrawsNothing) {
    Atlas atlas(AtlasKind::Monochrome, 256);
    SvgCache cache(std::make_shared<FixtureAssets>(), atlas);
    struct Case {
        const char* path;
        Size size;
        const char* says;
    } cases[] = {
        {"missing.svg", {16, 16}, "no SVG asset"},
        {"broken.svg", {16, 16}, "unreadable SVG"},
        {"tile.png", {16, 16}, "unreadable SVG"},
        {"badge.svg", {0, 16}, "size out of range"},
        {"badge.svg", {1e9f, 16}, "size out of range"},
    };
    for (const Case& c : cases) {
        auto mask = cache.mask(c.path, c.size, 1);
        ASSERT_FALSE(mask) << c.path;
        EXPECT_NE(mask.error().message.find(c.says), std::string::npos) << c.path << ": " << mask.error().message;
    }
    // Had a failing request taken space before its error was found, a page would exist by now.
    EXPECT_TRUE(atlas.pages().empty());
    Scene scene;
    paint_svg(scene, {{0, 0}, {0, 0}}, {}, black(), 0, {});
    EXPECT_TRUE(scene.order().empty());
}

TEST(Png, DecodesEncodesAndRejectsCorruptData) {
    auto image = decode_png(read_fixture("tile.png"));
    ASSERT_TRUE(image) << image.error().message;
    EXPECT_EQ(image->width, 16);
    EXPECT_EQ(image->pixel(0, 0), 0xffffffffu);    // a white checker square
    EXPECT_EQ(image->pixel(15, 4) & 0xff, 128u);   // the half-transparent right edge

    // Named per process: ctest runs each test as its own process, several at once.
    const auto path =
        std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-orvane-png-roundtrip.png");
    Image premultiplied_copy = *image;
    // Colours are multiplied by alpha before writing but compared with the untouched original, so
    // the round trip must divide the alpha back out. At alpha 128 a rounding error of 0.5 grows by
    // 255/128 to about 1, hence a tolerance below rather than equality.
    premultiply(premultiplied_copy);
    ASSERT_TRUE(write_png(path, premultiplied_copy));
    auto back = read_png(path);
    ASSERT_TRUE(back);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const auto a = image->pixel(x, y), b = back->pixel(x, y);
            for (int shift = 0; shift < 32; shift += 8) {
                EXPECT_NEAR(static_cast<int>((a >> shift) & 0xff), static_cast<int>((b >> shift) & 0xff), 2);
            }
        }
    }
    std::filesystem::remove(path);

    EXPECT_FALSE(decode_png(read_fixture("corrupt.png")));
    EXPECT_FALSE(decode_png(read_fixture("badge.svg")));
    EXPECT_FALSE(decode_png({}));
    EXPECT_FALSE(read_png("/nonexistent/file.png"));
}

// Answers each load with whatever the test last put in next, and counts the calls. The test keeps
// its own pointer to the loader, so it can change the answer while the cache is in use.
class ScriptedLoader final : public ImageLoader {
public:
    ImageLoad next;
    int calls = 0;
    ImageLoad load(std::string_view) override {
        ++calls;
        return next;
    }
};

TEST(ImageCache, PendingIsAskedAgainLoadedAndFailedAreRemembered) {
    Atlas atlas(AtlasKind::Polychrome, 256);
    auto loader = std::make_shared<ScriptedLoader>();
    ImageCache cache(loader, atlas);

    loader->next = {ImageLoad::Status::Pending, nullptr, {}};
    EXPECT_EQ(cache.get("a").status, ImageLoad::Status::Pending);
    EXPECT_EQ(cache.get("a").status, ImageLoad::Status::Pending);
    EXPECT_EQ(loader->calls, 2);

    auto decoded = decode_png(read_fixture("tile.png"));
    loader->next = {ImageLoad::Status::Loaded, std::make_shared<const Image>(*decoded), {}};
    const ImageState loaded = cache.get("a");
    ASSERT_EQ(loaded.status, ImageLoad::Status::Loaded);
    EXPECT_EQ(loaded.sprite.size.width, 16);
    // Stored premultiplied: the half-transparent white-free pixel at the right edge is darkened.
    const auto& page = atlas.pages()[loaded.sprite.tile.page];
    // Four bytes per pixel, so the pixel index is multiplied by 4. This is pixel (15, 4) of the
    // tile, and + 3 below reaches its alpha.
    const std::size_t at = (static_cast<std::size_t>(loaded.sprite.tile.y + 4) * page.width + loaded.sprite.tile.x + 15) * 4;
    EXPECT_EQ(page.pixels[at + 3], 128);
    // A premultiplied channel cannot exceed its alpha: even 255 becomes 255 * 128 / 255 = 128.
    EXPECT_LE(page.pixels[at], 128);

    loader->next = {ImageLoad::Status::Failed, nullptr, "gone"};
    EXPECT_EQ(cache.get("b").error, "gone");
    // The loader would now answer Failed for any key, so a Loaded answer for "a" and an unchanged
    // count show that both answers come from the cache.
    const int calls = loader->calls;
    EXPECT_EQ(cache.get("a").status, ImageLoad::Status::Loaded);
    EXPECT_EQ(cache.get("b").status, ImageLoad::Status::Failed);
    EXPECT_EQ(loader->calls, calls);
}

TEST(ImageCache, AssetLoaderReportsMissingAndCorruptFiles) {
    Atlas atlas(AtlasKind::Polychrome, 256);
    ImageCache cache(std::make_shared<AssetImageLoader>(std::make_shared<FixtureAssets>()), atlas);
    EXPECT_EQ(cache.get("tile.png").status, ImageLoad::Status::Loaded);
    const ImageState missing = cache.get("nope.png");
    EXPECT_EQ(missing.status, ImageLoad::Status::Failed);
    EXPECT_NE(missing.error.find("no asset"), std::string::npos);
    EXPECT_EQ(cache.get("corrupt.png").status, ImageLoad::Status::Failed);
    EXPECT_EQ(cache.get_png("bytes:tile", read_fixture("tile.png")).status, ImageLoad::Status::Loaded);
}

}  // namespace
}  // namespace ui
