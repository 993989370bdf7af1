// The Pagination page: twelve paginations over one shared page number, the Gallery's
// `pagination_page`. Ten sections can change it; the Sizes and Disabled specimens only show it.
#include <ranges>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/pagination.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/navigation/navigation_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// `page` arrives by value and serves every specimen in this build, while the handlers write
// `pagination_page` on the Gallery they receive. The totals differ, from 3 up to 24, so a page
// picked in one specimen can lie above the total of another. It is passed to each pagination as it
// is; only the summary range is clamped.
ui::AnyElement pagination_docs_page(std::size_t page, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    // Called `docs` because `page` is already the parameter holding the page number.
    const Page docs(Page::Pagination);
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);
    // This colour and the next are copied out of the theme reference, which lets the label helper
    // below capture its colour by value.
    const ui::Hsla foreground = colors.foreground;
    const ui::Hsla accent_soft_hover = colors.accent.soft_hover();
    // Ten items a page, with the page held to 1..12: page 3 gives 21 and 30, page 12 gives 111 and
    // 120, and page 20 gives the same as page 12.
    const auto [first_item, last_item] = summary_range(page);

    std::vector<DemoSection> sections;
    sections.reserve(12);
    // The specimen is a lambda called at once, which keeps the label helper local to the one
    // section that uses it.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body("pagination-main", [&] {
            // A chevron and a word, in either order.
            const auto nav_content = [foreground](bool icon_first, const char* path, std::string_view label) {
                // Both parts are built before the order is chosen. Each is then moved into the row
                // exactly once, since only one of the two returns runs.
                ui::AnyElement glyph = ui::svg().path(ui::SharedString::from_static(path)).size(ui::px(14)).color(foreground);
                ui::AnyElement text = ui::Text(ui::SharedString(label));
                ui::Div content = ui::div().flex().flex_row().items_center().gap(ui::px(6));
                if (icon_first) return std::move(content).child(std::move(glyph)).child(std::move(text));
                return std::move(content).child(std::move(text)).child(std::move(glyph));
            };
            // `true` puts the left chevron before "Previous" and `false` puts the right chevron
            // after "Next", so both arrows sit on the outer edges.
            return col(o::Pagination("pg-main", page, 3)
                           .previous_icon(nav_content(true, o::icons::CHEVRON_LEFT, "Previous"))
                           .next_icon(nav_content(false, o::icons::CHEVRON_RIGHT, "Next"))
                           .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; })));
        }(), app)));
    // One pagination for each entry of `Size::ALL`, so a size added there appears here without an
    // edit. The id includes the size's name to keep the ids distinct. The view is lazy: its lambda
    // runs when the view is walked and reads `page` by reference, so `page` has to be alive then.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(specimen_body("pagination-sizes", col(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                                          return o::Pagination(el_id(fmt::format("pg-{}", s.name())), page, 8)
                                              .size(s)
                                              .summary(ui::SharedString(fmt::format("Page {} of 8", page)));
                                      }))),
                                      app)),
        "Summary and link typography scale together and keep their line height in larger text containers.");
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body("pagination-disabled", col(o::Pagination("pg-disabled", page, 8).is_disabled(true)), app)));
    // The buttons are disabled according to `page` as it was at the build, but the handlers step
    // from the Gallery's value at the press, so two quick presses move two pages. That value may
    // have changed since, hence the second bounds check: Next takes 7 to 8 and keeps 8 at 8.
    // Previous keeps 1 at 1, and because the type is unsigned, the check also stops 0 from
    // wrapping round to a huge number.
    sections.emplace_back(
        "Simple (Previous / Next)",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-simple",
            col(row(o::Button("pg-prev")
                        .label("Previous")
                        .variant(o::Variant::Tertiary)
                        .is_disabled(page <= 1)
                        .on_press(change(cx, [](Gallery& g) { g.pagination_page = g.pagination_page > 1 ? g.pagination_page - 1 : 1; })),
                    ui::div().text_size(13.5f).child(ui::Text(ui::SharedString(fmt::format("Page {} of 8", page)))),
                    o::Button("pg-next")
                        .label("Next")
                        .variant(o::Variant::Tertiary)
                        .is_disabled(page >= 8)
                        .on_press(change(cx, [](Gallery& g) { g.pagination_page = g.pagination_page < 8 ? g.pagination_page + 1 : 8; })))),
            app)));
    // The number below is the shared page, so it also follows presses made in the other sections.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-controlled",
            col(o::Pagination("pg-controlled", page, 8)
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; })),
                para(fmt::format("Page {}", page), app)),
            app)));
    // The largest total on the page, long enough for a run of links to be shortened. It is also
    // how the shared page can get as high as 24.
    sections.emplace_back(
        "With Ellipsis",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-ellipsis",
            col(o::Pagination("pg-ellipsis", page, 24)
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)));
    // The total of 12 and the 120 in the text must agree with the constants behind
    // `summary_range`: 12 pages of 10 items. Changing one of them alone would make the text
    // disagree with the links.
    sections.emplace_back(
        "With Summary",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-summary",
            col(o::Pagination("pg-summary", page, 12)
                    .summary(ui::SharedString(fmt::format("Showing {}-{} of 120 items", first_item, last_item)))
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)));
    sections.emplace_back(
        "Custom Icons",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-custom-icons",
            col(o::Pagination("pg-custom", page, 5)
                    .previous_icon(icon(o::icons::ARROW_LEFT, app))
                    .next_icon(icon(o::icons::ARROW_RIGHT, app))
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)),
        "`previous_icon` and `next_icon` replace the built-in chevrons on the composed previous and next parts.");
    // The fill is the value copied from the theme above, so it is renewed with every build.
    sections.emplace_back(
        "Hover Colour",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-hover",
            col(o::Pagination("pg-hover-bg", page, 6)
                    .hover_bg(accent_soft_hover)
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)),
        "`hover_bg` names the fill enabled links and nav buttons take while hovered or pressed; the per-size press "
        "scale is unchanged.");
    // Of these keys only 5 is among the pages 1 to 8; 0 and 9 lie just outside that range on
    // either side. The 9 is one more than the total, so look at this list again if the total
    // changes.
    sections.emplace_back(
        "Disabled Links",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-disabled-links",
            col(o::Pagination("pg-disabled-links", page, 8)
                    .disabled_keys({0, 5, 9})
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)));
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-render-props",
            col(o::Pagination("pg-render-props", page, 5)
                    .link([](std::size_t n, bool is_active) {
                        // The active page is put in brackets: on page 3 of 5 the links read 1, 2,
                        // [3], 4, 5. The closure captures nothing and relies on `is_active`, so it
                        // can't disagree with the pagination about which page is current.
                        return ui::div().child(ui::Text(ui::SharedString(is_active ? fmt::format("[{}]", n) : fmt::format("{}", n))));
                    })
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)),
        "`link` receives each page number and `isActive`, so custom page content does not have to re-derive the "
        "current page.");
    // Sets nothing but the change handler: no icons, summary, hover fill or link closure. That
    // makes it the plain one to compare the customised specimens with.
    sections.emplace_back(
        "Without controls",
        ORVANE_SPECIMEN(specimen_body(
            "pagination-without-controls",
            col(o::Pagination("pg-plain", page, 10)
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.pagination_page = p; }))),
            app)));

    // The texts come from `docs`, the catalogue entry, and the sections keep the order in which
    // they were added.
    return component_page_or_preview(docs.title(), docs.description(), docs.import_line(), sections, app);
}

}  // namespace gallery::pages
