// The atlas's card, the category of each component page and the dispatch from a card to its drawing.
#include "pages/overview/atlas.hpp"

#include <array>

#include <fmt/format.h>

#include "app/select_tab.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/overview/previews.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {

namespace o = orvane;
using ui::px;

// The last page of each category, in category order: the categories tile the component pages.
constexpr std::array<Page, PreviewCategory::COUNT> LAST_PAGE_OF = {
    Page::ToggleButton, Page::TagGroup, Page::ColorSwatchPicker, Page::Switch,   Page::Table,
    Page::TimeField,    Page::Spinner,  Page::TextField,         Page::Toolbar,  Page::AvatarGroup,
    Page::Tabs,         Page::Tooltip,  Page::Select,            Page::Typography, Page::ScrollShadow};

// "component-card-" and the title. The page titles' ids are formatted once; the one card with a title
// of its own formats its id per frame.
ui::SharedString card_id(Page page, std::string_view title) {
    // Filled on the first call and kept for the rest of the run. Slots are placed by
    // Page::index(), so a lookup needs no search.
    static const std::array<ui::SharedString, Page::PAGE_COUNT> by_page = [] {
        std::array<ui::SharedString, Page::PAGE_COUNT> ids;
        for (const Page each : Page::all())
            ids[each.index()] = ui::SharedString(fmt::format("component-card-{}", each.title()));
        return ids;
    }();
    // The title decides, not the page alone: two cards may open the same page, and giving both the
    // page's id would make them share one element id and one focus handle.
    if (title == page.title()) return by_page[page.index()];
    return ui::SharedString(fmt::format("component-card-{}", title));
}

// The fixed height keeps the cards of a row level whatever their drawings measure, and
// overflow_hidden cuts off a drawing that is larger than the frame.
ui::AnyElement well(Page page, PreviewCategory category, std::string_view title, ui::App& app,
                    const o::ThemeColors& c) {
    return ui::div()
        .w_full()
        .h(px(132))
        .rounded(12)
        .border(1)
        .border_color(c.border)
        .bg(c.background)
        .overflow_hidden()
        .flex()
        .items_center()
        .justify_center()
        .child(component_preview(page, category, title, app));
}

// Wraps the title with from_static, which is why component_card asks for static text and not a
// string built on the fly.
ui::AnyElement card_title(std::string_view title) {
    return ui::div()
        .pt(px(9))
        .pr(px(4))
        .pb(px(5))
        .pl(px(4))
        .text_size(13.5f)
        .font_weight(ui::FontWeight::semibold())
        .child(ui::Text(ui::SharedString::from_static(title)));
}

}  // namespace

// Finds the first category whose last page is not before this one. A page just after TagGroup
// passes ToggleButton and TagGroup, stops at ColorSwatchPicker and so gets index 2, Colors. This
// needs LAST_PAGE_OF to rise in page order and to match the order of PreviewCategory.
PreviewCategory preview_category(Page page) {
    // Without this check a documentation page would stop at the very first entry and be reported
    // as Buttons.
    ORVANE_INVARIANT(page.index() > Page(Page::DesignPrinciples).index(),
                     "only component pages have a preview category");
    // The loop has no bound of its own; it ends because the last entry is the last component page.
    // A page added at the end of a category must replace that category's entry in the table.
    std::size_t category = 0;
    while (page.index() > LAST_PAGE_OF[category].index()) ++category;
    return PreviewCategory::ALL[category];
}

ui::AnyElement component_card(Page page, PreviewCategory category, std::string_view title, ui::Window& window,
                              ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const o::ThemeColors& c = o::ActiveTheme::colors(app);
    // One id serves both the element and its tab stop handle, so it has to be unique among the
    // cards and the same on every frame for focus to stay on the card.
    const ui::ElementId id(card_id(page, title));
    // The border is there from the start, only transparent. Focus then changes just its colour,
    // and the content does not shift by a pixel when the card gains or loses focus.
    return ui::div()
        .id(id)
        .track_focus(o::util::tab_stop_handle(id, window, app))
        .w(px(270))
        .max_w(ui::relative(1))
        .p(px(4))
        .rounded(14)
        .border(1)
        .border_color(ui::transparent_black())
        .cursor_pointer()
        .hover([&](auto s) { return std::move(s).bg(c.default_.soft()); })
        .focus([&](auto s) { return std::move(s).border_color(c.accent.color); })
        .on_click(select_tab(cx, page))
        .child(well(page, category, title, app, c))
        .child(card_title(title));
}

// Gathers the active theme's colours and layout into one Ink and hands it to the category's
// drawing function, so those functions need no access to the app.
ui::AnyElement component_preview(Page page, PreviewCategory category, std::string_view title, ui::App& app) {
    const previews::Ink ink{o::ActiveTheme::colors(app), o::ActiveTheme::layout(app)};
    // There is no default case, so a compiler that checks enum switches can point out a new
    // category. Media and Utilities receive no page: their cards share one picture per category.
    switch (category) {
        case PreviewCategory::Buttons: return previews::buttons(page, title, ink);
        case PreviewCategory::Collections: return previews::collections(page, ink);
        case PreviewCategory::Colors: return previews::colors(page, ink);
        case PreviewCategory::Controls: return previews::controls(page, ink);
        case PreviewCategory::DataDisplay: return previews::data_display(page, ink);
        case PreviewCategory::DateAndTime: return previews::date_and_time(page, ink);
        case PreviewCategory::Feedback: return previews::feedback(page, ink);
        case PreviewCategory::Forms: return previews::forms(page, ink);
        case PreviewCategory::Layout: return previews::layout(page, ink);
        case PreviewCategory::Media: return previews::media(ink);
        case PreviewCategory::Navigation: return previews::navigation(page, ink);
        case PreviewCategory::Overlays: return previews::overlays(page, ink);
        case PreviewCategory::Pickers: return previews::pickers(page, ink);
        case PreviewCategory::Typography: return previews::typography(page, ink);
        case PreviewCategory::Utilities: return previews::utilities(ink);
    }
    // Reached only by a value outside the enumerators; the return below it gives the function a
    // result on that path.
    ORVANE_INVARIANT(false, "a preview category is always one of the fifteen");
    return ui::div();
}

}  // namespace gallery::pages
