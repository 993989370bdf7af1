// The gallery program end to end on the X display: started the way a script starts it, driven
// through request files, answered through reply files, and looked at on screen.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using namespace std::chrono_literals;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

// `top` drawn over the opaque `bottom`.
Rgb over(ui::Hsla top, ui::Hsla bottom) {
    const ui::Rgba t = top.to_rgb(), b = bottom.to_rgb();
    const auto mix = [&](float x, float y) { return static_cast<int>(std::lround((x * t.a + y * (1 - t.a)) * 255)); };
    return {mix(t.r, b.r), mix(t.g, b.g), mix(t.b, b.b)};
}

ui::Point centre(ui::Bounds b) { return {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2}; }

using GalleryProcess = gallery_test::GalleryProcessTest;

TEST_F(GalleryProcess, ShowsItsFirstFrameWithoutBeingAsked) {
    if (counter_ > 0) GTEST_SKIP() << "only meaningful before the first request";
    const Rgb background = to_rgb(orvane::ThemeColors::light().background);
    const ui::Point header{640, 30};
    EXPECT_TRUE(near(settled_pixel(header, background), background)) << pixel(header) << " want " << background;
}

TEST_F(GalleryProcess, SwitchesPagesAndReportsUnmatchedSections) {
    EXPECT_TRUE(send("page=Button\nreset=1\n").acknowledged);
    EXPECT_TRUE(send("page=Label & Messages\n").acknowledged);
    EXPECT_EQ(send("page=Button\nsection=no such section\n").error, "section did not match the requested page");
    EXPECT_TRUE(send("page=Introduction\n").acknowledged);  // no section: filters cleared again
}

TEST_F(GalleryProcess, AnswersAMalformedRequestWithItsParseError) {
    const Reply reply = send("page=Nowhere\n");
    ASSERT_TRUE(reply.answered);
    EXPECT_FALSE(reply.acknowledged);
    EXPECT_EQ(reply.error, "unknown page: Nowhere");
    // The gallery carries on.
    EXPECT_TRUE(send("page=Button\n").acknowledged);

    // A vanished request file and one that is not UTF-8 are passed over without a reply.
    std::filesystem::remove(request_);
    post("seq=not-utf8\xff\npage=Button\n");
    std::this_thread::sleep_for(300ms);  // a few polls see it
    std::set<std::string> seen;
    EXPECT_TRUE(send("page=Introduction\n", &seen).acknowledged);
    for (const auto& text : seen) EXPECT_EQ(text.find("not-utf8"), std::string::npos) << text;
}

TEST_F(GalleryProcess, ASupersededRequestGetsNoReply) {
    ASSERT_TRUE(send("page=Introduction\n").acknowledged);  // the gallery is up and polling
    // The first request waits in its input steps while the second one is written.
    const std::string first = next_seq();
    const std::string& seq = first;
    post("seq=" + seq + "\npage=Button\ninput=wait:700\n");
    std::this_thread::sleep_for(400ms);  // long enough for a tick to have read it
    std::set<std::string> seen;
    EXPECT_TRUE(send("page=Switch\n", &seen).acknowledged);
    std::set<std::string> after;
    EXPECT_TRUE(send("page=Introduction\n", &after).acknowledged);
    seen.insert(after.begin(), after.end());
    EXPECT_FALSE(seen.contains("ack:" + first));
    for (const auto& text : seen) EXPECT_FALSE(text.starts_with("error:seq=" + first + "\n")) << text;
}

TEST_F(GalleryProcess, HeaderAndCurrentEntryInLightAndDark) {
    const ui::Bounds entry = layout_of(gallery::Page::Button, "nav-Button");
    const ui::Point header{640, 30};
    const ui::Point highlight{entry.origin.x + entry.size.width - 6, entry.origin.y + entry.size.height / 2};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(send(std::string("page=Button\nreset=1\n") + (dark ? "theme=dark\n" : "")).acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb background = to_rgb(c.background);
        const Rgb current = over(c.default_.soft(), c.background);
        ASSERT_FALSE(near(background, current));
        EXPECT_TRUE(near(settled_pixel(header, background), background)) << pixel(header) << " want " << background;
        EXPECT_TRUE(near(settled_pixel(highlight, current), current)) << pixel(highlight) << " want " << current;
    }
}

TEST_F(GalleryProcess, InputStepsClickEntriesAndTabMovesFocus) {
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const Rgb background = to_rgb(c.background);
    const Rgb highlight = over(c.default_.soft(), c.background);

    // A click on a sidebar entry opens its page: the highlight moves from Button to Switch.
    const ui::Bounds button = layout_of(gallery::Page::Button, "nav-Button");
    const ui::Bounds switch_entry = layout_of(gallery::Page::Button, "nav-Switch");
    const ui::Point at = centre(switch_entry);
    ASSERT_TRUE(send("page=Button\nreset=1\ninput=click:" + std::to_string(at.x) + "," + std::to_string(at.y) + " move:5,5\n")
                    .acknowledged);
    const ui::Point on_switch{switch_entry.origin.x + switch_entry.size.width - 6, at.y};
    const ui::Point on_button{button.origin.x + button.size.width - 6, centre(button).y};
    EXPECT_TRUE(near(settled_pixel(on_button, background), background)) << pixel(on_button);
    // The clicked entry is current and focused; the focus fill is drawn over the current one.
    EXPECT_FALSE(near(pixel(on_switch), background)) << pixel(on_switch);

    // From nothing focused, Tab walks the repository link, the motion button, the theme picker and the
    // theme button, and then reaches the active docs tab, which takes its focus fill.
    ASSERT_TRUE(send("page=Introduction\nreset=1\n").acknowledged);
    const ui::Bounds tab = layout_of(gallery::Page::Introduction, "docs-tab-Introduction");
    const ui::Point in_tab{tab.origin.x + 2, tab.origin.y + 4};
    EXPECT_TRUE(near(settled_pixel(in_tab, background), background)) << pixel(in_tab);
    ASSERT_TRUE(send("input=key:tab key:tab key:tab key:tab\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(in_tab, background), background)) << pixel(in_tab);
    ASSERT_TRUE(send("input=key:tab\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(in_tab, highlight), highlight)) << pixel(in_tab) << " want " << highlight;
}

}  // namespace
