// The Releases pages in the headless gallery: the landing page shows the version row, the current
// release's page does not, and both show the same summary and highlights.
#include <gtest/gtest.h>

#include <string>

#include "../shell/shell_fixture.hpp"
#include "orvane/version.hpp"
#include "pages/releases.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

TEST(ReleasesPages, TheLandingPageShowsTheVersionRowAndTheCurrentReleaseDoesNot) {
    struct Case {
        Page page;
        const char* heading;
        bool version_row;
    };
    for (const Case& c : {Case{Page::Releases, "Current Development", true}, Case{Page::ReleaseCurrent, "Highlights", false}}) {
        SCOPED_TRACE(c.heading);
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        EXPECT_TRUE(g.t.shows_text(c.heading));
        EXPECT_EQ(g.t.shows_text("Workspace version"), c.version_row);
        for (const char* title : {"Component atlas", "Source-backed references", "Native verification"})
            EXPECT_TRUE(g.t.shows_text(title)) << title;
        EXPECT_TRUE(g.t.shows_text("Browse the full library by category and jump directly into a live example."));
    }
}

TEST(ReleasesPages, TheVersionIsTheProjects) {
    EXPECT_EQ(orvane::VERSION, "0.15.5");
    EXPECT_EQ(gallery::pages::version_label(), "v0.15.5");
}

}  // namespace
