// The Popover page in the real program on the X display: with every overlay open all ten panels show
// (the arrow and the Custom Styles tint band are probed, light and dark, and the screens saved for a
// person to look at); a placement key previews its one specimen; and the follow button flips inside
// the open profile card through input steps.
#include <string>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using PopoverPageProcess = gallery_test::GalleryProcessTest;

using gallery_test::centre_of;

ui::ElementId panel_of(std::string_view popover) {
    return orvane::element_id::scoped(ui::ElementId(popover), "dialog");
}

// `over` laid with its alpha on the opaque `under`.
ui::Rgba blend(ui::Hsla over, ui::Rgba under) {
    const ui::Rgba o = over.to_rgb();
    const float a = over.a;
    return {o.r * a + under.r * (1 - a), o.g * a + under.g * (1 - a), o.b * a + under.b * (1 - a), 1};
}

Rgb rgb_of(ui::Rgba c) { return to_rgb(ui::Hsla::from_rgb(c)); }

// Where the headless gallery with every overlay open puts `id` under the section filter `sections`.
ui::Bounds open_layout_of(const ui::ElementId& id, std::string_view sections) {
    gallery_test::HeadlessGallery h(gallery_test::env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(),
                                    gallery::Page::Popover);
    h.filter(sections);
    const auto bounds = h.t.bounds_of(id);
    EXPECT_TRUE(bounds.has_value()) << id.to_string();
    return bounds.value_or(ui::Bounds{});
}

TEST_F(PopoverPageProcess, AllTenPanelsOpenWithTheArrowAndTheTintBandInLightAndDark) {
    const ui::Bounds trigger = open_layout_of("po-arrow-trigger", "with arrow");
    const ui::Bounds panel = open_layout_of(panel_of("po-arrow"), "with arrow");
    // The arrow's curve rises from the panel's top edge above the trigger's centre.
    const ui::Point arrow{trigger.origin.x + trigger.size.width / 2, panel.origin.y - 1};
    const ui::Bounds band = open_layout_of("po-custom-tint", "custom styles");
    // In the band's left padding, clear of the heading; and the card below the band, clear of its rows.
    const ui::Point tint{band.origin.x + 8, band.origin.y + 8};
    const ui::Point card{band.origin.x + 8, band.origin.y + band.size.height + 4};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        ASSERT_TRUE(send("page=Popover\nreset=1\noverlays=1\n" + theme).acknowledged);
        save_screen(dark ? "popover-open-dark" : "popover-open-light");

        ASSERT_TRUE(send("page=Popover\noverlays=1\nsection=with arrow\n" + theme).acknowledged);
        const Rgb fill = to_rgb(c.overlay.background);
        EXPECT_TRUE(near(settled_pixel(arrow, fill), fill)) << pixel(arrow) << " want " << fill;
        save_screen(dark ? "popover-arrow-dark" : "popover-arrow-light");

        ASSERT_TRUE(send("page=Popover\noverlays=1\nsection=custom styles\n" + theme).acknowledged);
        // The band lays the default role's colour, at 6 % (light) or 8 % (dark), over the card.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the frame reaches the screen
        const Rgb under = pixel(card);
        ui::Hsla band_tint = c.default_.color;
        band_tint.a = dark ? 0.08f : 0.06f;
        const Rgb want = rgb_of(blend(band_tint, {under.r / 255.f, under.g / 255.f, under.b / 255.f, 1}));
        EXPECT_TRUE(near(settled_pixel(tint, want), want)) << pixel(tint) << " want " << want;
        save_screen(dark ? "popover-custom-styles-dark" : "popover-custom-styles-light");
    }
}

TEST_F(PopoverPageProcess, APlacementKeyPreviewsItsOneSpecimen) {
    ASSERT_TRUE(send("page=Popover\nreset=1\noverlays=1\npreview=component\nspecimen=po-pl-left\n").acknowledged);
    save_screen("popover-preview-left");
    EXPECT_FALSE(send("page=Popover\npreview=component\nspecimen=po-arrow\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(PopoverPageProcess, FollowFlipsWhileTheProfileCardStaysOpen) {
    const ui::Bounds follow = open_layout_of("po-follow", "interactive");
    // Inside the button's fill, left of its label: primary for Follow, secondary for Following.
    const ui::Point probe{follow.origin.x + 4, follow.origin.y + follow.size.height / 2};
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const Rgb primary = to_rgb(c.accent.color);
    ASSERT_TRUE(send("page=Popover\nreset=1\noverlays=1\ntheme=light\nsection=interactive\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe, primary), primary)) << pixel(probe);
    ASSERT_TRUE(send("page=Popover\noverlays=1\nsection=interactive\ninput=click:" + centre_of(follow) + " move:5,810\n")
                    .acknowledged);
    Rgb now = pixel(probe);
    for (int i = 0; i < 300 && near(now, primary); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        now = pixel(probe);
    }
    EXPECT_FALSE(near(now, primary)) << now;
    save_screen("popover-following");
    // The card is still open: the button is still there, now secondary.
    ASSERT_TRUE(send("page=Popover\noverlays=1\nsection=interactive\ninput=click:" + centre_of(follow) + " move:5,810\n")
                    .acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe, primary), primary)) << pixel(probe);
}

}  // namespace
