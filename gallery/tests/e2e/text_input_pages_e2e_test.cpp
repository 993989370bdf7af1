// The text input pages in the real program on the X display: each page answers a section and a
// previewed specimen through the control channel, and typing steps reach a previewed field.
#include <string>

#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using TextInputPagesProcess = gallery_test::GalleryProcessTest;

TEST_F(TextInputPagesProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    for (const Case& c : {Case{"Input", "input types", "in-variant-Secondary"},
                          Case{"Text Area", "rows and resizing", "ta-rows-resizing"},
                          Case{"Text Field", "render props", "tf-render-props"},
                          Case{"Search Field", "form example", "sf-variant-Secondary"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + c.specimen + "\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(TextInputPagesProcess, TypingStepsEditAPreviewedField) {
    // Tab reaches the field, the steps type into it and its echo; a reset empties it again.
    EXPECT_TRUE(send("page=Text Area\nreset=1\npreview=component\nspecimen=ta-controlled\n"
                     "input=key:tab type:e\xCC\x81_\xF0\x9F\x98\x80 key:enter\n")
                    .acknowledged);
    EXPECT_TRUE(send("reset=1\npreview=gallery\n").acknowledged);
}

TEST_F(TextInputPagesProcess, SurfaceAndShortcutSectionsInLightAndDark) {
    // The fields on a real Surface and the Kbd end content, answered in both themes.
    struct Case {
        const char* page;
        const char* section;
        const char* shot;
    };
    for (const Case& c : {Case{"Input", "in surface", "input-surface"}, Case{"Text Area", "in surface", "text-area-surface"},
                          Case{"Text Field", "in surface", "text-field-surface"},
                          Case{"Search Field", "surface", "search-field-surface"},
                          Case{"Search Field", "keyboard shortcut", "search-field-shortcut"}}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::string(c.page) + (dark ? " dark" : " light"));
            EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\ntheme=" + (dark ? "dark" : "light") +
                             "\nsection=" + c.section + "\n")
                            .acknowledged);
            save_screen(std::string(c.shot) + (dark ? "-dark" : "-light"));
        }
    }
    EXPECT_TRUE(send("theme=light\n").acknowledged);
}

}  // namespace
