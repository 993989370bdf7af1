// The Tooltip page in the real program on the X display: resting the pointer on "tt-hover" shows its
// tip above the button, and a placement tip draws its arrow toward its trigger, light and dark (the
// screens are saved for a person to look at).
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using TooltipPageProcess = gallery_test::GalleryProcessTest;

TEST_F(TooltipPageProcess, HoveringATriggerShowsItsTipAndAPlacementTipItsArrow) {
    const ui::Bounds hover = layout_of(gallery::Page::Tooltip, "tt-hover", "usage");
    const ui::Bounds bottom = layout_of(gallery::Page::Tooltip, "tip-Bottom", "placement");
    // Inside the tip, 3 px above the button (the gap) and 4 px into the bubble, in its padding.
    const ui::Point tip_probe{hover.origin.x + hover.size.width / 2, hover.origin.y - 3 - 4};
    // Inside the arrow's base, just above the bubble that opens 7 px below its trigger.
    const ui::Point arrow_probe{bottom.origin.x + bottom.size.width / 2, bottom.origin.y + bottom.size.height + 5};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.overlay.background);
        ASSERT_TRUE(send("page=Tooltip\nreset=1\nsection=usage\n" + theme + "input=move:" + centre_of(hover) +
                         " wait:400\n")
                        .acknowledged);
        EXPECT_TRUE(near(settled_pixel(tip_probe, fill), fill)) << pixel(tip_probe) << " want " << fill;
        save_screen(dark ? "tooltip-hover-dark" : "tooltip-hover-light");

        ASSERT_TRUE(send("page=Tooltip\nreset=1\nsection=placement\n" + theme + "input=move:" + centre_of(bottom) +
                         " wait:1900\n")
                        .acknowledged);
        EXPECT_TRUE(near(settled_pixel(arrow_probe, fill), fill)) << pixel(arrow_probe) << " want " << fill;
        save_screen(dark ? "tooltip-placement-dark" : "tooltip-placement-light");
    }
}

}  // namespace
