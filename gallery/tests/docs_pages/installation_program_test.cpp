// The Installation guide's program, compiled here as the page shows it: a press on its button changes
// the view's state through the view's handle, and the next frame shows the change.
#include <gtest/gtest.h>

#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

// The program's entry point: this executable has its own.
#define main installation_program_main
#include "samples/installation.cpp"
#undef main

namespace {

TEST(InstallationProgram, APressOnTheButtonChangesTheViewAndTheNextFrameShowsIt) {
    ui::TestWindow t;
    o::ThemeProvider::init_with(o::Theme::light(), t.app());
    t.render_view(t.app().make<HelloWorld>());
    t.draw();
    EXPECT_TRUE(t.shows_text("Presses: 0"));
    t.click("hi");
    t.click("hi");
    EXPECT_TRUE(t.shows_text("Presses: 2"));
}

}  // namespace
