// The Date Picker and Date Range Picker pages in the real program on the X display: each page answers
// a section and a previewed specimen through the control channel, the Usage pickers open their
// popovers (from the field's keys, and through the overlays flag), light and dark. Every frame looked
// at is kept as a PNG when ORVANE_E2E_SCREENSHOTS names a directory.
#include <cstdlib>
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using PickerPagesProcess = gallery_test::GalleryProcessTest;

TEST_F(PickerPagesProcess, EachPageAnswersAndItsUsagePopoverOpensInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        const std::string t = std::string("theme=") + theme + "\n";
        // Tab reaches the previewed field; Alt+Down opens its calendar.
        EXPECT_TRUE(send("page=Date Picker\nreset=1\n" + t + "section=render function\n").acknowledged);
        EXPECT_TRUE(send("page=Date Picker\n" + t + "preview=component\nspecimen=dp-usage\ninput=key:tab key:alt-down\n")
                        .acknowledged);
        save_screen(std::string("date-picker-usage-open-") + theme);
        EXPECT_TRUE(send("reset=1\npreview=gallery\n" + t + "section=validation\n").acknowledged);
        save_screen(std::string("date-picker-validation-") + theme);

        EXPECT_TRUE(send("page=Date Range Picker\nreset=1\n" + t + "overlays=1\nsection=usage\n").acknowledged);
        save_screen(std::string("date-range-picker-usage-open-") + theme);
        EXPECT_TRUE(send("page=Date Range Picker\n" + t + "overlays=0\npreview=component\nspecimen=drp-indicator\n")
                        .acknowledged);
        save_screen(std::string("date-range-picker-indicator-") + theme);
        EXPECT_TRUE(send("reset=1\npreview=gallery\n").acknowledged);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
