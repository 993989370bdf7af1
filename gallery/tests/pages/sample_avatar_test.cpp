// The gallery's sample picture needs a window and its text system, so it runs with the headless pages.

#include <gtest/gtest.h>

#include <vector>

#include "app/assets.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"

namespace {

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
