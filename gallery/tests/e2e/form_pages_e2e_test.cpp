// The choice and form-structure pages in the real program on the X display: each page answers a
// section and a previewed specimen through the control channel, presses arrive through input steps,
// and the first screens show their selected controls in the accent fill, light and dark.
#include <string>

#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using FormPagesProcess = gallery_test::GalleryProcessTest;

// A point inside a control's fill, above its mark and clear of its rounded corners.
ui::Point fill_probe(const ui::Bounds& control) {
    return {control.origin.x + control.size.width / 2, control.origin.y + 3};
}

ui::ElementId control_of(const ui::ElementId& id) { return orvane::element_id::scoped(id, "control"); }

TEST_F(FormPagesProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    struct Case {
        const char* page;
        const char* section;
        const char* specimen;
    };
    // Label & Messages and Fieldset have no specimen of their own: a request for one is never met.
    for (const Case& c : {Case{"Checkbox", "custom indicator", "cb-indicator-plus"},
                          Case{"Checkbox Group", "vertical", "cbg-horizontal-invalid"},
                          Case{"Radio Group", "delivery", "rg-size-Sm"},
                          Case{"Label & Messages", "fielderror", nullptr},
                          Case{"Fieldset", "surface", nullptr},
                          Case{"Switch", "render props", "sw-icon-unselected"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_TRUE(send(std::string("page=") + c.page + "\nreset=1\nsection=" + c.section + "\n").acknowledged);
        const std::string specimen = c.specimen ? c.specimen : "field-error-demo";
        EXPECT_EQ(send(std::string("page=") + c.page + "\npreview=component\nspecimen=" + specimen + "\n").acknowledged,
                  c.specimen != nullptr);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(FormPagesProcess, SelectAllPressesArriveThroughInputSteps) {
    const ui::Bounds control =
        layout_of(gallery::Page::Checkbox, control_of("cb-indeterminate-select-all"), "indeterminate");
    const ui::Point probe = fill_probe(control);
    const std::string at = std::to_string(int(control.origin.x + control.size.width / 2)) + "," +
                           std::to_string(int(control.origin.y + control.size.height / 2));
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const Rgb accent = to_rgb(c.accent.color);
    const Rgb field = to_rgb(c.field.background);
    ASSERT_FALSE(near(accent, field));

    ASSERT_TRUE(send("page=Checkbox\nreset=1\ntheme=light\nsection=indeterminate\n").acknowledged);
    // Indeterminate, then selected: the accent fill both times.
    EXPECT_TRUE(near(settled_pixel(probe, accent), accent)) << pixel(probe);
    ASSERT_TRUE(send("page=Checkbox\nsection=indeterminate\ninput=click:" + at + " move:5,810\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe, accent), accent)) << pixel(probe);
    // The second press unselects: the field's own background.
    ASSERT_TRUE(send("page=Checkbox\nsection=indeterminate\ninput=click:" + at + " move:5,810\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe, field), field)) << pixel(probe) << " want " << field;
}

TEST_F(FormPagesProcess, CheckboxFirstScreenInLightAndDark) {
    // The first screen holds the Usage checkbox, unselected: the field's own background.
    const ui::Point probe = fill_probe(layout_of(gallery::Page::Checkbox, control_of("cb-usage")));
    ASSERT_LT(probe.y, 820);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(send(std::string("page=Checkbox\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")).acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.field.background);
        EXPECT_FALSE(near(fill, to_rgb(c.background)));
        EXPECT_TRUE(near(settled_pixel(probe, fill), fill)) << pixel(probe) << " want " << fill;
        save_screen(dark ? "checkbox-dark" : "checkbox-light");
    }
}

ui::ElementId radio_control(const char* group, std::size_t i) {
    return control_of(orvane::element_id::indexed(ui::ElementId(std::string_view(group)), "opt", i));
}

TEST_F(FormPagesProcess, ARadioPickArrivesThroughInputSteps) {
    const ui::Bounds control = layout_of(gallery::Page::RadioGroup, radio_control("rg-h", 2), "horizontal");
    const ui::Point probe = fill_probe(control);
    const std::string at = std::to_string(int(control.origin.x + control.size.width / 2)) + "," +
                           std::to_string(int(control.origin.y + control.size.height / 2));
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const Rgb accent = to_rgb(c.accent.color);
    ASSERT_TRUE(send("page=Radio Group\nreset=1\ntheme=light\nsection=horizontal\n").acknowledged);
    EXPECT_FALSE(near(pixel(probe), accent)) << pixel(probe);
    ASSERT_TRUE(send("page=Radio Group\nsection=horizontal\ninput=click:" + at + " move:5,810\n").acknowledged);
    EXPECT_TRUE(near(settled_pixel(probe, accent), accent)) << pixel(probe) << " want " << accent;
}

TEST_F(FormPagesProcess, RadioGroupFirstScreenInLightAndDark) {
    // The first screen holds the Usage group with "Premium Plan" picked: the accent fill.
    const ui::Point probe = fill_probe(layout_of(gallery::Page::RadioGroup, radio_control("rg-usage", 1)));
    ASSERT_LT(probe.y, 820);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        ASSERT_TRUE(send(std::string("page=Radio Group\nreset=1\n") + (dark ? "theme=dark\n" : "theme=light\n")).acknowledged);
        const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
        const Rgb fill = to_rgb(c.accent.color);
        EXPECT_TRUE(near(settled_pixel(probe, fill), fill)) << pixel(probe) << " want " << fill;
        save_screen(dark ? "radio-group-dark" : "radio-group-light");
    }
}

TEST_F(FormPagesProcess, FieldsetAndSwitchFirstScreensInLightAndDarkAndTheBlockedSubmit) {
    // The Switch page's form demo: Submit with the switch off writes its message under the form.
    const ui::Bounds submit = layout_of(gallery::Page::Switch, "sw-form-submit", "form integration");
    const std::string at = std::to_string(int(submit.origin.x + submit.size.width / 2)) + "," +
                           std::to_string(int(submit.origin.y + submit.size.height / 2));
    ASSERT_TRUE(send("page=Switch\nreset=1\ntheme=light\nsection=form integration\ninput=click:" + at + " move:5,810\n")
                    .acknowledged);
    save_screen("switch-form-blocked");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        ASSERT_TRUE(send("page=Switch\nreset=1\n" + theme).acknowledged);
        save_screen(dark ? "switch-dark" : "switch-light");
        ASSERT_TRUE(send("page=Fieldset\nreset=1\n" + theme).acknowledged);
        save_screen(dark ? "fieldset-dark" : "fieldset-light");
    }
}

}  // namespace
