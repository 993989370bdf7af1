// The Card and Surface pages in the real program on the X display: each answers its sections and a
// preview through the control channel, typing steps reach the sign-in card's field, and the variant
// cards fill with the surface levels, light and dark.
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using LayoutPagesProcess = gallery_test::GalleryProcessTest;

TEST_F(LayoutPagesProcess, EachPageAnswersItsSectionsAndAPreview) {
    EXPECT_TRUE(send("page=Card\nreset=1\nsection=with form\n").acknowledged);
    EXPECT_TRUE(send("page=Card\npreview=component\nspecimen=card-avatar\n").acknowledged);
    // An element id is no specimen key: the request is never met.
    EXPECT_FALSE(send("page=Card\npreview=component\nspecimen=card-signin\n").acknowledged);
    EXPECT_TRUE(send("page=Surface\nreset=1\npreview=gallery\nsection=variants\n").acknowledged);
    EXPECT_TRUE(send("page=Surface\npreview=component\nsection=form components\n").acknowledged);
    // The Surface page has no specimen keys at all.
    EXPECT_FALSE(send("page=Surface\npreview=component\nspecimen=surface-main\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(LayoutPagesProcess, TypingStepsReachTheSignInCard) {
    // Tab reaches the email field of the previewed card; a reset empties it again.
    EXPECT_TRUE(send("page=Card\nreset=1\npreview=component\nspecimen=card-form\ninput=key:tab type:ada@example.com\n")
                    .acknowledged);
    save_screen("card-form-typed");
    EXPECT_TRUE(send("reset=1\npreview=gallery\n").acknowledged);
}

TEST_F(LayoutPagesProcess, VariantCardsAndPanelsInLightAndDark) {
    // Inside the Default card's padding, left of its footer button.
    const ui::Bounds button = layout_of(gallery::Page::Card, ui::ElementId("card-Default-cta"), "variants");
    const ui::Point probe{button.origin.x - 8, button.origin.y + button.size.height / 2};
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        ASSERT_TRUE(send("page=Card\nreset=1\nsection=variants\n" + theme).acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.surface.background);
        EXPECT_TRUE(near(settled_pixel(probe, fill), fill)) << pixel(probe) << " want " << fill;
        save_screen(dark ? "card-variants-dark" : "card-variants-light");
        ASSERT_TRUE(send("page=Card\nreset=1\n" + theme).acknowledged);
        save_screen(dark ? "card-dark" : "card-light");
        ASSERT_TRUE(send("page=Surface\nreset=1\n" + theme).acknowledged);
        save_screen(dark ? "surface-dark" : "surface-light");
        ASSERT_TRUE(send("page=Surface\nreset=1\nsection=variants\n" + theme).acknowledged);
        save_screen(dark ? "surface-variants-dark" : "surface-variants-light");
        ASSERT_TRUE(send("page=Surface\nreset=1\npreview=component\nsection=form components\n" + theme).acknowledged);
        save_screen(dark ? "surface-form-dark" : "surface-form-light");
        for (const std::string section : {"avatar", "images"}) {
            ASSERT_TRUE(send("page=Card\npreview=component\nsection=" + section + "\n" + theme).acknowledged);
            save_screen("card-" + section + (dark ? "-dark" : "-light"));
        }
        ASSERT_TRUE(send("preview=gallery\n").acknowledged);
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
