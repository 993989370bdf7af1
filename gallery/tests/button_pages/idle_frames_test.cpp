// An idle gallery window draws only what moves on screen: the Button page's endless spinners ask for
// frames while one of them is visible and for none once they are scrolled out of view. Runs on the
// manual clock, counting the frames the window draws.
#include <gtest/gtest.h>

#include "../shell/shell_fixture.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

constexpr double FRAME_MS = 1000.0 / 60.0;

// The frames drawn over one second of the manual clock, stepped as a display would refresh.
std::uint64_t frames_in_a_second(HeadlessGallery& h) {
    const std::uint64_t before = h.t.window().frame_count();
    for (int i = 0; i < 60; ++i) h.t.advance(FRAME_MS);
    return h.t.window().frame_count() - before;
}

bool on_screen(const ui::Bounds& b) { return b.bottom() > 0 && b.top() < gallery_test::SHELL_SIZE.height; }

TEST(IdleFrames, SpinnersOutOfViewAskForNoFrameAndAVisibleOneRunsEveryFrame) {
    HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    ASSERT_FALSE(orvane::ActiveTheme::reduce_motion(h.app()));
    const std::string spinner = "btn-loading-spinner";
    ASSERT_FALSE(h.shows(spinner) && on_screen(h.bounds(spinner))) << "the page's top shows no spinner";
    h.t.advance(FRAME_MS);  // whatever the first frame left to settle
    EXPECT_EQ(frames_in_a_second(h), 0u);

    // Scroll the content until the first spinner's section is at the top of the window.
    ASSERT_TRUE(h.scroll_to_show(spinner));
    ASSERT_TRUE(on_screen(h.bounds(spinner)));
    EXPECT_EQ(frames_in_a_second(h), 60u);

    // Back to the top: the spinners stop asking once a frame has shown them gone.
    h.t.scroll({700, 400}, {0, 1e6f});
    h.t.draw();
    ASSERT_FALSE(h.shows(spinner) && on_screen(h.bounds(spinner)));
    h.t.advance(FRAME_MS);
    EXPECT_EQ(frames_in_a_second(h), 0u);

    // Reduced motion stills them even in view.
    ASSERT_TRUE(h.scroll_to_show(spinner));
    h.change([](gallery::Gallery&) {});
    orvane::set_reduce_motion(true, h.app());
    h.t.draw();
    h.t.advance(FRAME_MS);
    EXPECT_EQ(frames_in_a_second(h), 0u);
}

}  // namespace
