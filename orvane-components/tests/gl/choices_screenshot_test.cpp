// The selection controls in both states, light and dark, drawn through the real GL path and compared
// with reference images. Set ORVANE_UPDATE_REFERENCES=1 to rewrite them (then look before committing).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "themed_render.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::ActiveTheme;

// Has to hold all three columns, and changing it changes the size of both images.
constexpr ui::Size canvas{300, 120};

// Every control takes its state from a default, so no input is sent before the picture. "mixed" is
// both indeterminate and selected, which pins down how that combination looks, and the radio group
// selects its second option so that one option of each state is visible.
ui::AnyElement specimen(ui::Window&, ui::App& app) {
    using namespace orvane;
    return ui::div()
        .size_full()
        .bg(ActiveTheme::colors(app).background)
        .text_color(ActiveTheme::colors(app).foreground)
        .p(ui::px(12))
        .flex()
        .flex_row()
        .gap(ui::px(24))
        .child(ui::div()
                   .flex()
                   .flex_col()
                   .gap(ui::px(12))
                   .child(Checkbox("off").label("Off"))
                   .child(Checkbox("on").default_selected(true).label("On"))
                   .child(Checkbox("mixed").is_indeterminate(true).default_selected(true).label("Mixed")))
        .child(ui::div()
                   .flex()
                   .flex_col()
                   .gap(ui::px(12))
                   .child(Switch("s-off").label("Off"))
                   .child(Switch("s-on").default_selected(true).label("On")))
        .child(RadioGroup("radio", {RadioOption("One"), RadioOption("Two")}).default_value("Two"));
}


// Built on the source directory given at compile time, so the working directory of the test run
// doesn't matter.
std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

// The theme's name selects the file: "dark" is compared with choices_dark.png.
TEST(ChoicesScreenshot, BothStatesMatchTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        const ui::Image image = orvane_test::render_themed(canvas, theme, specimen);
        // An empty image ends the whole test here, so after a failure in light the dark theme
        // isn't tried.
        ASSERT_FALSE(image.empty());
        ui::testing::expect_matches_reference(image, reference_dir() / (std::string("choices_") + theme + ".png"));
    }
}

}  // namespace
