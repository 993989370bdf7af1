#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/assets.hpp"
#include "ui/testing.hpp"

namespace {

std::string text(const std::optional<ui::AssetBytes>& bytes) { return bytes ? std::string(bytes->text()) : "<none>"; }

TEST(GalleryAssets, OwnCopiesWinAndEverythingElseFallsThrough) {
    const gallery::GalleryAssets assets;
    const orvane::OrvaneAssets library;
    EXPECT_EQ(text(assets.load("orvane/icons/check.svg")), text(library.load("orvane/icons/check.svg")) + "\n");
    const std::string ellipsis = text(assets.load("orvane/icons/ellipsis.svg"));
    EXPECT_NE(ellipsis, text(library.load("orvane/icons/ellipsis.svg")) + "\n");
    EXPECT_NE(ellipsis.find("r=\"1.8\""), std::string::npos);
    EXPECT_NE(text(assets.load("orvane/icons/spinner.svg")).find("spinner-a"), std::string::npos);

    const auto png = assets.load("orvane/sample.png");
    ASSERT_TRUE(png);
    EXPECT_TRUE(text(png).starts_with("\x89PNG\r\n"));
    EXPECT_FALSE(library.load("orvane/sample.png"));
    EXPECT_FALSE(assets.load("orvane/Sample.png"));
    EXPECT_EQ(text(assets.load("orvane/icons/lucide/star.svg")), text(library.load("orvane/icons/lucide/star.svg")));
}

TEST(GalleryAssets, ListsOwnPathsFirstWithoutRepeats) {
    const gallery::GalleryAssets assets;
    const auto icons = assets.list("orvane/icons/");
    ASSERT_EQ(icons.size(), 281u);
    EXPECT_EQ(icons.front(), "orvane/icons/check.svg");
    EXPECT_EQ(icons[35], "orvane/icons/warning_triangle.svg");
    EXPECT_EQ(icons[36], "orvane/icons/lucide/activity.svg");
    EXPECT_EQ(assets.list("").size(), 282u);
    EXPECT_EQ(assets.list("orvane/sample"), std::vector<std::string>{"orvane/sample.png"});
}

TEST(SampleAvatarSource, OnePictureDecodedInTheBackgroundAndPendingUntilThen) {
    ui::TestWindow t({100, 100});
    std::vector<ui::ImageState> seen;
    t.render([&](ui::Window& w, ui::App& a) -> ui::AnyElement {
        for (int i = 0; i < 2; ++i) {
            const ui::ImageSource source = gallery::sample_avatar_source();
            EXPECT_EQ(source.kind(), ui::ImageSource::Kind::Custom);
            seen.push_back(ui::observe_image(w, a, source));
        }
        return ui::div();
    });
    t.draw();
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0].status, ui::ImageLoad::Status::Pending);
    // The settled decode redrew the window: both sources now show the same picture.
    const ui::ImageState& first = seen[seen.size() - 2];
    const ui::ImageState& second = seen.back();
    ASSERT_EQ(first.status, ui::ImageLoad::Status::Loaded) << first.error;
    EXPECT_EQ(first.sprite.size, (ui::Size{400, 260}));
    EXPECT_EQ(second.sprite.id, first.sprite.id);
}

}  // namespace
