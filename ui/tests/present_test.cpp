// A window asked for a frame with nothing changed shows its last frame again instead of rebuilding it.
#include <gtest/gtest.h>

#include "ui/testing.hpp"

namespace {

TEST(Present, AnUnchangedWindowPresentsItsLastFrameWhenThePlatformAsks) {
    ui::TestWindow t;
    int presented = 0;
    t.app().set_frame_presenter([&](ui::Window&, ui::App&) { ++presented; });
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement { return ui::div().size_full().bg(ui::white()); });
    t.draw();
    const auto frames = t.window().frame_count();
    ASSERT_EQ(presented, 1);
    t.window().on_frame();  // e.g. the window was exposed
    EXPECT_EQ(t.window().frame_count(), frames);
    EXPECT_EQ(presented, 2);
}

}  // namespace
