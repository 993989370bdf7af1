// An idle gallery window draws only what moves on screen: the Button page's endless spinners ask for
// updates while one of them is visible and for none once they are scrolled out of view, and a turning
// spinner only ticks (the window is not built again). Runs on the manual clock, counting the frames
// and ticks the window draws.
#include <gtest/gtest.h>

#include "../shell/shell_fixture.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

constexpr double FRAME_MS = 1000.0 / 60.0;

struct Updates {
    std::uint64_t frames = 0;
    std::uint64_t ticks = 0;
};

// The frames and ticks drawn over one second of the manual clock, stepped as a display would refresh.
Updates updates_in_a_second(HeadlessGallery& h) {
    const ui::Window& w = h.t.window();
    const Updates before{w.frame_count(), w.tick_count()};
    for (int i = 0; i < 60; ++i) h.t.advance(FRAME_MS);
    return {w.frame_count() - before.frames, w.tick_count() - before.ticks};
}

std::uint64_t updates(const Updates& u) { return u.frames + u.ticks; }

bool on_screen(const ui::Bounds& b) { return b.bottom() > 0 && b.top() < gallery_test::SHELL_SIZE.height; }

TEST(IdleFrames, SpinnersOutOfViewAskForNothingAndAVisibleOneTicksEveryRefresh) {
    HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    ASSERT_FALSE(orvane::ActiveTheme::reduce_motion(h.app()));
    const std::string spinner = "btn-loading-spinner";
    ASSERT_FALSE(h.shows(spinner) && on_screen(h.bounds(spinner))) << "the page's top shows no spinner";
    h.t.advance(FRAME_MS);  // whatever the first frame left to settle
    EXPECT_EQ(updates(updates_in_a_second(h)), 0u);

    // Scroll the content until the first spinner's section is at the top of the window.
    ASSERT_TRUE(h.scroll_to_show(spinner));
    ASSERT_TRUE(on_screen(h.bounds(spinner)));
    const Updates turning = updates_in_a_second(h);
    EXPECT_EQ(turning.ticks, 60u);
    EXPECT_EQ(turning.frames, 0u);

    // Back to the top: the spinners stop asking once a frame has shown them gone.
    h.t.scroll({700, 400}, {0, 1e6f});
    h.t.draw();
    ASSERT_FALSE(h.shows(spinner) && on_screen(h.bounds(spinner)));
    h.t.advance(FRAME_MS);
    EXPECT_EQ(updates(updates_in_a_second(h)), 0u);

    // Reduced motion stills them even in view.
    ASSERT_TRUE(h.scroll_to_show(spinner));
    h.change([](gallery::Gallery&) {});
    orvane::set_reduce_motion(true, h.app());
    h.t.draw();
    h.t.advance(FRAME_MS);
    EXPECT_EQ(updates(updates_in_a_second(h)), 0u);
}

}  // namespace
