// The All Components page, built from the sidebar's groups: documentation groups never make a
// section; every component page becomes a card, and the "Buttons" section ends with one extra card
// for groups of toggle buttons.
#include "pages/overview/overview_page.hpp"

#include <algorithm>
#include <string_view>

#include "app/gallery.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/overview/atlas.hpp"
#include "pages/scaffold.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {

namespace o = orvane;
using ui::px;

// The text goes in through from_static, so whatever is passed must live until the process ends.
// The group names of the sidebar come through here as well as literals.
ui::AnyElement static_text(std::string_view literal) { return ui::Text(ui::SharedString::from_static(literal)); }

// A page counts as a component page when its import line is not empty. One such page is enough, so
// a mixed group still gets its section.
bool has_component_page(const NavGroup& group) {
    return std::ranges::any_of(group.pages, [](Page p) { return !p.import_line().empty(); });
}

ui::AnyElement card_grid(const NavGroup& group, ui::Window& window, ui::Context<Gallery>& cx) {
    auto grid = ui::div().flex().flex_row().flex_wrap().gap(px(14));
    for (const Page page : group.pages) {
        // The same test as has_component_page, made per page: in a mixed group the pages without
        // an import line are left out, and a group that passed there yields at least one card.
        if (page.import_line().empty()) continue;
        grid.child(component_card(page, preview_category(page), page.title(), window, cx));
    }
    // The group is matched by its exact name, so renaming it in the sidebar drops this card. The
    // card leads to the ToggleButton page under a title of its own, and names its category
    // directly instead of asking preview_category.
    if (group.name == "Buttons")
        grid.child(component_card(Page::ToggleButton, PreviewCategory::Buttons, "Toggle Button Group", window, cx));
    return grid;
}

}  // namespace

ui::AnyElement overview_page(ui::Window& window, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    auto column = ui::div()
                      .w(px(860))
                      .max_w(ui::relative(1))
                      .flex()
                      .flex_col()
                      .gap(px(18))
                      .child(ui::div()
                                 .text_size(30)
                                 .font_weight(ui::FontWeight::bold())
                                 .line_height(ui::LineHeight::pixels(38))
                                 .child(static_text("All Components")))
                      .child(ui::div()
                                 .text_size(15.5f)
                                 .line_height(ui::LineHeight::pixels(26))
                                 .text_color(o::ActiveTheme::colors(app).muted)
                                 .child(static_text(
                                     "Explore every component in the library, grouped by what it helps you build.")));
    for (const NavGroup& group : nav_groups()) {
        // Both tests come before anything is added, so a skipped group leaves no heading behind.
        // When the filter wants no group, the page is just its title and introduction.
        if (!has_component_page(group) || !section_wanted(group.name, app)) continue;
        column.mt(px(8));
        column.child(ui::div().text_size(20).font_weight(ui::FontWeight::semibold()).child(static_text(group.name)));
        column.child(card_grid(group, window, cx));
    }
    return column;
}

}  // namespace gallery::pages
