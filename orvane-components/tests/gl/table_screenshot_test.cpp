// A table with a frozen Name column, scrolled sideways by a wheel over the frozen part, drawn through
// the real GL path in light and dark and compared with reference images: the Name column and the
// selection column stay while the header's and every row's other columns have moved together, and the
// bar under the part that scrolls shows it at its end. Set ORVANE_UPDATE_REFERENCES=1 to rewrite them
// (then look before committing).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "themed_render.hpp"
#include "orvane/components/table.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;

constexpr ui::Size canvas{560, 230};

ui::AnyElement specimen(ui::Window&, ui::App& app) {
    Table table = Table({})
                      .column(TableColumn("Name").frozen(true).min_width(150))
                      .column(TableColumn("Role").min_width(150))
                      .column(TableColumn("Department").min_width(150))
                      .column(TableColumn("Location").min_width(150))
                      .selection_mode(SelectionMode::Multiple)
                      .default_selected_keys({"1"});
    const char* rows[][4] = {{"Kestrel Vane", "CEO", "Leadership", "New York"},
                             {"Marisol Quint", "Tech Lead", "Engineering", "London"},
                             {"Bram Oakhurst", "Designer", "Design", "Berlin"}};
    for (const auto& r : rows) {
        table = std::move(table).row(ui::Text(ui::SharedString(std::string_view(r[0]))), ui::Text(ui::SharedString(std::string_view(r[1]))),
                                     ui::Text(ui::SharedString(std::string_view(r[2]))), ui::Text(ui::SharedString(std::string_view(r[3]))));
    }
    return ui::div()
        .size_full()
        .bg(ActiveTheme::colors(app).background)
        .text_color(ActiveTheme::colors(app).foreground)
        .p(ui::px(16))
        .child(ui::div().w(ui::px(528)).child(std::move(table)));
}

std::filesystem::path reference_dir() {
    return std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-components/tests/gl/reference";
}

TEST(TableScreenshot, FrozenColumnsScrolledMatchTheReferenceInLightAndDark) {
    for (const char* theme : {"light", "dark"}) {
        ui::TestWindow t(canvas);
        ThemeProvider::init_with(Theme::light(), t.app());
        use_theme(ui::SharedString(std::string_view(theme)), t.app());
        t.app().set_asset_source(std::make_shared<OrvaneAssets>());
        t.render(specimen);
        t.draw();
        const auto name = t.bounds_of(element_id::indexed(element_id::indexed(ui::ElementId("table"), "row", 0), "cell", 0));
        ASSERT_TRUE(name);
        t.scroll(name->center(), {-200, 0});
        const ui::Image image = ui::testing::render_offscreen(t, canvas);
        ASSERT_FALSE(image.empty());
        ui::testing::expect_matches_reference(image, reference_dir() / (std::string("table_frozen_scrolled_") + theme + ".png"));
    }
}

}  // namespace
