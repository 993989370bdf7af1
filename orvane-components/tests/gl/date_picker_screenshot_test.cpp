// The two date pickers with their popovers open and an invalid picker beside them, light and dark, on
// 2026-01-15, drawn through the real GL path and compared with reference images; a probe checks each
// panel's fill. Set ORVANE_UPDATE_REFERENCES=1 to rewrite the references (then look before committing).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "../../../ui/tests/gl/gl_fixture.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"

namespace {

using namespace orvane;
using ui::testing::channel_distance;

// Draws one page of three pickers per theme and checks it both by probing pixels and by comparing
// the whole image. render() prepares a window with a fixed clock, theme and assets, creates the
// three states and hands them to specimen() as Records. It returns a Shot holding the image, the
// two popover bounds and the expected fill. The states' entity ids tie the drawn popovers to the
// bounds looked up after drawing, so the same states must serve both steps.
constexpr ui::Size canvas{720, 470};
const Date today(2026, 1, 15);

struct Records {
    ui::Handle<CalendarState> single;
    ui::Handle<DateRangeState> range;
    ui::Handle<CalendarState> invalid;
};

ui::AnyElement specimen(const Records& r, ui::App& app) {
    const ThemeColors& c = ActiveTheme::colors(app);
    return ui::div()
        .size_full()
        .bg(c.background)
        .text_color(c.foreground)
        .relative()
        .child(ui::div().absolute().left(ui::px(16)).top(ui::px(16)).w(ui::px(300)).child(
            DatePicker(r.single).label("Date").default_value(Date(2026, 1, 20)).default_open(true)))
        .child(ui::div().absolute().left(ui::px(380)).top(ui::px(16)).w(ui::px(320)).child(
            DateRangePicker(r.range).label("Stay").default_value(Date(2026, 1, 12), Date(2026, 1, 16)).default_open(true)))
        .child(ui::div().absolute().left(ui::px(16)).top(ui::px(400)).w(ui::px(300)).child(
            DatePicker(r.invalid).label("Deadline").is_invalid(true).default_value(Date(2026, 1, 3))));
}

struct Shot {
    ui::Image image;
    // Index 0 is the single picker's popover, index 1 the range picker's. An entry stays
    // zero-sized when no element with the expected id was found.
    ui::Bounds panels[2];
    ui::Hsla fill;
};

// Puts red in the top byte and alpha in the lowest, the layout compared with Image::pixel in the
// test. Each channel is rounded, not truncated: red 1, green 0.5, blue 0 and alpha 1 give
// 0xFF8000FF, since 127.5 rounds to 128.
std::uint32_t packed(ui::Hsla color) {
    const ui::Rgba c = color.to_rgb();
    const auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | channel(c.a);
}

Shot render(const char* theme) {
    ui::TestWindow t(canvas);
    // Noon of the fixed day: whole days in seconds plus 43200. It is set before the first draw so
    // that the pickers never see the machine's own date.
    t.clock().set_wall_time({calendar::days_from_civil(today) * 86400 + 12 * 3600, 0});
    ThemeProvider::init_with(Theme::light(), t.app());
    use_theme(ui::SharedString(std::string_view(theme)), t.app());
    t.app().set_asset_source(std::make_shared<OrvaneAssets>());
    const Records r{t.app().make<CalendarState>(t.app()), t.app().make<DateRangeState>(t.app()),
                    t.app().make<CalendarState>(t.app())};
    // The handles are captured by value and the states are made outside the closure, so building
    // the page again reuses the same entities and the ids looked up below still match.
    t.render([r](ui::Window&, ui::App& app) { return specimen(r, app); });
    t.draw();
    t.advance(300);  // the entry motions run out
    Shot shot;
    shot.fill = ActiveTheme::colors(t.app()).overlay.background;
    shot.panels[0] = t.bounds_of(element_id::scoped(ui::ElementId("dp", r.single.entity_id()), "popover")).value_or(ui::Bounds{});
    shot.panels[1] = t.bounds_of(element_id::scoped(ui::ElementId("drp", r.range.entity_id()), "popover")).value_or(ui::Bounds{});
    auto* renderer = ui::testing::offscreen();
    // Without a renderer the image stays empty, which the test turns into a skip.
    if (!renderer) return shot;
    auto image = renderer->render(t.scene(), ui::sprite_atlases(t.app()), canvas, 1.0f);
    EXPECT_TRUE(image) << image.error().message;
    if (image) shot.image = std::move(*image);
    return shot;
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(DatePickerScreenshot, BothPopoversOpenAndAnInvalidPickerInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        const Shot shot = render(theme);
        if (shot.image.empty()) GTEST_SKIP() << "no GL context";
        for (const ui::Bounds& panel : shot.panels) {
            // A popover that was not found has zero width and stops the test here, before a pixel
            // is read at a meaningless position.
            ASSERT_GT(panel.size.width, 0) << theme;
            // Just inside the panel's top edge, clear of the rounded corner and the calendar.
            const std::uint32_t pixel = shot.image.pixel(static_cast<int>(panel.center().x), static_cast<int>(panel.top() + 4));
            EXPECT_LE(channel_distance(pixel, packed(shot.fill)), 3) << theme;
        }
        ui::testing::expect_matches_reference(shot.image,
                                              reference_dir() / (std::string("date_pickers_") + theme + ".png"));
    }
}

}  // namespace
