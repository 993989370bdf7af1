// The calendars drawn through the real GL path, light and dark, compared with reference images:
// selection, today, struck-through disabled days, dimmed unavailable days, indicator dots, the focus
// ring, a range band across a week boundary, and the open year grid. Set ORVANE_UPDATE_REFERENCES=1 to rewrite them (then look first).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../../ui/tests/gl/gl_fixture.hpp"
#include "date_and_time/locale_child.hpp"
#include "orvane/components/calendar.hpp"
#include "orvane/components/range_calendar.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/assets.hpp"
#include "ui/drawing/image.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::ActiveTheme;
using orvane::Date;

// Used for both the window and the offscreen render, so the two sizes agree.
constexpr ui::Size canvas{840, 340};

// The states are made once, outside the element builder, so that every frame shows the same ones
// and render() can derive the focus id from the first.
struct Scene {
    ui::Handle<orvane::CalendarState> days;
    ui::Handle<orvane::DateRangeState> range;
    ui::Handle<orvane::CalendarState> years;
};

// January 2026 three times. In the first calendar the days before the 6th fall below the minimum,
// 22 and 23 are unavailable, and d.day % 7 == 1 puts dots on 1, 8, 15, 22 and 29, so a dot also
// meets a disabled and an unavailable day. In the second, one dot (13) lies inside the range 8 to
// 20 and the other (26) outside it.
ui::AnyElement specimen(const Scene& s, ui::App& app) {
    using namespace orvane;
    return ui::div()
        .size_full()
        .bg(ActiveTheme::colors(app).background)
        .p(ui::px(12))
        .flex()
        .flex_row()
        .gap(ui::px(24))
        .child(Calendar(s.days)
                   .default_value(Date(2026, 1, 8))
                   .min_value(Date(2026, 1, 6))
                   .is_date_unavailable([](const Date& d) { return d.day == 22 || d.day == 23; })
                   .cell_indicator([](const Date& d) { return d.day % 7 == 1; }))
        .child(RangeCalendar(s.range)
                   .default_value(Date(2026, 1, 8), Date(2026, 1, 20))
                   .cell_indicator([](const Date& d) { return d.day == 13 || d.day == 26; }))
        .child(Calendar(s.years).default_value(Date(2026, 1, 8)).default_year_picker_open(true));
}

ui::Image render(const char* theme) {
    ui::TestWindow t(canvas);
    // Fixes today at 15 January 2026; with the real date the today mark would move and the
    // references would stop matching. 43200 seconds is half of 86400, so the time is noon.
    t.clock().set_wall_time({orvane::calendar::days_from_civil(Date(2026, 1, 15)) * 86400 + 43200, 0});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    orvane::use_theme(ui::SharedString(std::string_view(theme)), t.app());
    auto assets = std::make_shared<ui::ChainedAssetSource>();
    assets->push_back(std::make_shared<orvane::OrvaneAssets>());
    t.app().set_asset_source(assets);
    // The builder below captures these handles by copy.
    const Scene s{t.app().make<orvane::CalendarState>(t.app()), t.app().make<orvane::DateRangeState>(t.app()),
                  t.app().make<orvane::CalendarState>(t.app())};
    t.render([s](ui::Window& w, ui::App& a) { return orvane::util::app_focus_root(ui::div().size_full().child(specimen(s, a)), w, a); });
    t.draw();
    // The keyboard cursor on the 12th with the focus ring showing.
    t.window().focus(orvane::util::tab_stop_handle(orvane::element_id::scoped(ui::ElementId("cal", s.days.entity_id()), "focus"),
                                                   t.window(), t.app()));
    // The cursor starts from the default value, the 8th: this press and the three in the loop take
    // it through 9, 10 and 11 to 12.
    t.press("right");
    for (int i = 0; i < 3; ++i) t.press("right");
    // The clock moves on before the last draw, so the image comes from a later frame than the key
    // presses.
    t.advance(500);
    t.draw();
    return ui::testing::render_offscreen(t, canvas);
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(CalendarScreenshot, MatchesTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        // Each theme gets a new window and new states, so focus and cursor don't carry over from
        // light to dark.
        const ui::Image image = render(theme);
        ASSERT_FALSE(image.empty());
        ui::testing::expect_matches_reference(image, reference_dir() / (std::string("calendar_") + theme + ".png"));
    }
}

}  // namespace
