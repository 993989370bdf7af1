// The Tabs page in the real program on the X display: it opens with a section and a previewed
// specimen through the control channel; input steps pick "Videos" in the Secondary Variant list and
// collapse the sidebar; pixel probes find the indicator and the active sidebar entry; the Usage,
// icon-segmented and Sidebar specimens in light and dark are saved for a person to look at.
#include <string>

#include <fmt/format.h>

#include "orvane/color_math.hpp"
#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery::Page;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;
using orvane::element_id::scoped;

using TabsPageProcess = gallery_test::GalleryProcessTest;

ui::ElementId tab(std::string_view tabs, std::string_view key) {
    return scoped(scoped(ui::ElementId(ui::SharedString(tabs)), "tab"), ui::SharedString(key));
}
ui::ElementId entry(std::string_view key) {
    return scoped(scoped(ui::ElementId("tabs-sidebar-nav"), "item"), ui::SharedString(key));
}

std::string centre(ui::Bounds b) {
    return std::to_string(static_cast<int>(b.origin.x + b.size.width / 2)) + "," +
           std::to_string(static_cast<int>(b.origin.y + b.size.height / 2));
}

// Where the previewed specimen `specimen` puts the element `id` in the 1280 by 820 window.
ui::Bounds preview_layout_of(const ui::ElementId& id, std::string_view specimen) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), Page::Tabs);
    h.filter("", std::string(specimen), true);
    const auto bounds = h.t.bounds_of(id);
    EXPECT_TRUE(bounds.has_value()) << id.to_string();
    return bounds.value_or(ui::Bounds{});
}

// What a translucent fill shows over an opaque background.
Rgb over(ui::Hsla fill, ui::Hsla background) {
    const ui::Rgba f = fill.to_rgb(), b = background.to_rgb();
    const auto mix = [&](float x, float y) { return static_cast<int>(std::lround((x * f.a + y * (1 - f.a)) * 255)); };
    return {mix(f.r, b.r), mix(f.g, b.g), mix(f.b, b.b)};
}

TEST_F(TabsPageProcess, OpensWithASectionAndAPreviewedSpecimen) {
    EXPECT_TRUE(send("page=Tabs\nreset=1\nsection=alignment\n").acknowledged);
    EXPECT_TRUE(send("page=Tabs\npreview=component\nspecimen=tabs-sidebar\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(TabsPageProcess, PickingVideosMovesTheUnderline) {
    const ui::Bounds videos = layout_of(Page::Tabs, tab("tabs-secondary", "videos"), "secondary variant");
    const Rgb accent = to_rgb(orvane::ThemeColors::light().accent.color);
    // One pixel above the list's bottom edge, under the tab's middle: the 2 px line.
    const ui::Point line{videos.origin.x + videos.size.width / 2, videos.origin.y + videos.size.height - 1};
    ASSERT_TRUE(send("page=Tabs\nreset=1\ntheme=light\nsection=secondary variant\n").acknowledged);
    EXPECT_FALSE(near(pixel(line), accent)) << pixel(line);
    ASSERT_TRUE(send("page=Tabs\nsection=secondary variant\ninput=click:" + centre(videos) + " move:5,810 wait:400\n")
                    .acknowledged);
    EXPECT_TRUE(near(settled_pixel(line, accent), accent)) << pixel(line) << " want " << accent;
    save_screen("tabs-secondary-videos-light");
}

TEST_F(TabsPageProcess, CollapsingTheSidebarKeepsTheActiveEntryOnTheRail) {
    const orvane::ThemeColors colors = orvane::ThemeColors::light();
    const ui::Bounds home = preview_layout_of(entry("home"), "tabs-sidebar");
    const ui::Bounds toggle = preview_layout_of(scoped(ui::ElementId("tabs-sidebar-nav"), "toggle"), "tabs-sidebar");
    const Rgb active = over(colors.accent.soft(), colors.surface.background);
    const ui::Point left{home.origin.x + 6, home.origin.y + home.size.height / 2};
    const ui::Point far{home.origin.x + 150, home.origin.y + 4};
    ASSERT_TRUE(send("page=Tabs\nreset=1\ntheme=light\npreview=component\nspecimen=tabs-sidebar\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(left, active), active)) << pixel(left) << " want " << active;
    EXPECT_TRUE(near(pixel(far), active)) << pixel(far);
    ASSERT_TRUE(send("input=click:" + centre(toggle) + " move:5,810 wait:300\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(left, active), active)) << pixel(left);
    EXPECT_FALSE(near(pixel(far), active)) << pixel(far);  // the row is 40 px wide on the rail
    save_screen("tabs-sidebar-collapsed-light");
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(TabsPageProcess, SpecimensInLightAndDark) {
    const ui::Bounds overview = layout_of(Page::Tabs, tab("tabs-usage", "overview"), "usage");
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const orvane::ThemeColors colors = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        // The indicator under "Overview", clear of its label.
        const Rgb segment = to_rgb(colors.segment.background);
        const ui::Point inside{overview.origin.x + 5, overview.origin.y + overview.size.height / 2};
        ASSERT_TRUE(send("page=Tabs\nreset=1\ntheme=" + theme + "\nsection=usage\n").acknowledged);
        EXPECT_TRUE(near(settled_pixel(inside, segment), segment)) << pixel(inside) << " want " << segment;
        save_screen(fmt::format("tabs-usage-{}", theme));
        ASSERT_TRUE(send("page=Tabs\ntheme=" + theme + "\nsection=icon-only segmented control\n").acknowledged);
        save_screen(fmt::format("tabs-icon-segmented-{}", theme));
        ASSERT_TRUE(send("page=Tabs\ntheme=" + theme + "\npreview=component\nspecimen=tabs-sidebar\n").acknowledged);
        save_screen(fmt::format("tabs-sidebar-{}", theme));
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

}  // namespace
