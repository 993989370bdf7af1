// The Scroll Shadow page: scroll areas whose edges fade into the background, in both orientations,
// with two fade depths, inside a card, with and without the painted bar, with fixed and reported
// edges, as a long list, as a strip of tiles and with the fades off. No specimen has a key (the ids
// below belong to the scroll shadows), so a requested specimen is never found here. The "ss-vis-auto"
// shadow stores the edges it reports under the demo text "ss-visibility"; nothing shows it.
#include <ranges>
#include <string>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/card.hpp"
#include "orvane/components/scroll_shadow.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/utilities/utility_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

ui::AnyElement text_block(float padding_y, std::string text) {
    return ui::div().py(ui::px(padding_y)).child(ui::Text(ui::SharedString(std::move(text))));
}

// Blocks with 6 px above and below reading "Row 1", "Row 2", ...
ElementList row_blocks(int count) {
    return els(std::views::iota(1, count + 1) |
               std::views::transform([](int n) { return text_block(6, "Row " + std::to_string(n)); }));
}
// The same blocks reading "Change 1", "Change 2", ...
ElementList change_blocks(int count) {
    return els(std::views::iota(1, count + 1) |
               std::views::transform([](int n) { return text_block(6, "Change " + std::to_string(n)); }));
}
// Blocks with 4 px above and below reading "Row 1", "Row 2", ...
ElementList compact_rows(int count) {
    return els(std::views::iota(1, count + 1) |
               std::views::transform([](int n) { return text_block(4, "Row " + std::to_string(n)); }));
}

// Fixed tiles that keep their size in a horizontal strip.
ElementList number_tiles(int count, ui::Hsla fill) {
    return els(std::views::iota(1, count + 1) | std::views::transform([fill](int n) {
                   return ui::div()
                       .w(ui::px(90))
                       .h(ui::px(60))
                       .rounded(10)
                       .flex_shrink_0()
                       .flex()
                       .items_center()
                       .justify_center()
                       .bg(fill)
                       .child(ui::Text(ui::SharedString(std::to_string(n))));
               }));
}
ElementList card_tiles(int count, ui::Hsla fill) {
    return els(std::views::iota(1, count + 1) | std::views::transform([fill](int n) {
                   return ui::div()
                       .flex_shrink_0()
                       .px(ui::px(16))
                       .py(ui::px(10))
                       .rounded(10)
                       .bg(fill)
                       .child(ui::Text(ui::SharedString("Card " + std::to_string(n))));
               }));
}

}  // namespace

ui::AnyElement scroll_shadow_page(ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::ScrollShadow);
    const o::ThemeColors colors = o::ActiveTheme::colors(app);
    ElementList lines = compact_rows(20);

    std::vector<DemoSection> sections;
    sections.reserve(9);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(ui::div().w_full().max_w(ui::px(384)).child(
            o::ScrollShadow("ss-usage")
                .max_h(240)
                .gap(16)
                .sx([](ui::Div d) { return std::move(d).w_full().p(ui::px(16)); })
                .children(els(std::views::iota(0, 10) | std::views::transform([](int) {
                                  return ui::div().child(
                                      ui::Text("Lorem ipsum dolor sit amet, consectetur adipiscing elit. "
                                               "Nullam pulvinar risus non risus hendrerit venenatis. "
                                               "Pellentesque sit amet hendrerit risus, sed porttitor quam. "
                                               "Morbi accumsan cursus enim, sed ultricies sapien."));
                              }))))));
    sections.emplace_back(
        "Orientation",
        ORVANE_SPECIMEN(col(spec("Vertical", o::ScrollShadow("ss-or-v").max_h(140).children(row_blocks(10)), app),
                            spec("Horizontal",
                                 o::ScrollShadow("ss-or-h")
                                     .orientation(o::Orientation::Horizontal)
                                     .max_w(360)
                                     .gap(12)
                                     .children(number_tiles(12, colors.default_.color)),
                                 app))));
    sections.emplace_back(
        "Shadow Size",
        ORVANE_SPECIMEN(col(spec("8px", o::ScrollShadow("ss-size-sm").size(8).max_h(120).children(row_blocks(10)), app),
                            spec("40px", o::ScrollShadow("ss-size-lg").size(40).max_h(120).children(row_blocks(10)), app))));
    sections.emplace_back(
        "With Card",
        ORVANE_SPECIMEN(col(o::Card()
                                .w(320)
                                .child(o::CardHeader().child(o::CardTitle().child(ui::Text("Release notes"))))
                                .child(o::CardContent().child(
                                    o::ScrollShadow("ss-card").max_h(140).children(change_blocks(12)))))));
    sections.emplace_back(
        "Hide Scroll Bar",
        ORVANE_SPECIMEN(col(
            spec("Default (painted thumb)", o::ScrollShadow("ss-bar").max_h(140).children(row_blocks(12)), app),
            spec("hideScrollBar", o::ScrollShadow("ss-no-bar").hide_scroll_bar(true).max_h(140).children(row_blocks(12)),
                 app))),
        "`hideScrollBar` omits the painted overlay thumb and leaves the shadows as the only affordance; the first "
        "specimen keeps the default bar for contrast.");
    sections.emplace_back(
        "Visibility Change",
        ORVANE_SPECIMEN(col(
            spec("Auto (follows the scroll position)",
                 o::ScrollShadow("ss-vis-auto")
                     .max_h(120)
                     .visibility(o::ScrollShadowVisibility::Auto)
                     .on_visibility_change(change(cx,
                                                  [](Gallery& g, o::ScrollShadowVisibility v) {
                                                      g.set_demo_text_value("ss-visibility", std::string(v.name()));
                                                  }))
                     .children(row_blocks(10)),
                 app),
            spec("Both edges, always",
                 o::ScrollShadow("ss-vis-both").max_h(120).visibility(o::ScrollShadowVisibility::Both).children(row_blocks(10)),
                 app),
            spec("Top only",
                 o::ScrollShadow("ss-vis-top").max_h(120).visibility(o::ScrollShadowVisibility::Top).children(row_blocks(10)),
                 app))));
    sections.emplace_back("Vertical", ORVANE_SPECIMEN(col(o::ScrollShadow("ss-main").max_h(200).children(std::move(lines)))));
    sections.emplace_back(
        "Horizontal",
        ORVANE_SPECIMEN(col(o::ScrollShadow("ss-h")
                                .orientation(o::Orientation::Horizontal)
                                .max_w(520)
                                .size(56)
                                .children(card_tiles(14, colors.surface_secondary)))),
        "Scroll sideways to reveal more cards. Vertical wheel input continues to the page.");
    sections.emplace_back("Shadows disabled",
                          ORVANE_SPECIMEN(col(o::ScrollShadow("ss-off").max_h(140).is_enabled(false).children(compact_rows(10)))));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
