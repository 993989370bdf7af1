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

}  // namespace

ui::AnyElement scroll_shadow_page(ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::ScrollShadow);
    const o::ThemeColors colors = o::ActiveTheme::colors(app);
    ElementList lines = els(std::views::iota(1, 21) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(4)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }));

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
        ORVANE_SPECIMEN(col(spec("Vertical", o::ScrollShadow("ss-or-v").max_h(140).children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))), app),
                            spec("Horizontal",
                                 o::ScrollShadow("ss-or-h")
                                     .orientation(o::Orientation::Horizontal)
                                     .max_w(360)
                                     .gap(12)
                                     .children(els(std::views::iota(1, 13) | std::views::transform([fill = colors.default_.color](int n) {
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
                }))),
                                 app))));
    sections.emplace_back(
        "Shadow Size",
        ORVANE_SPECIMEN(col(spec("8px", o::ScrollShadow("ss-size-sm").size(8).max_h(120).children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))), app),
                            spec("40px", o::ScrollShadow("ss-size-lg").size(40).max_h(120).children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))), app))));
    sections.emplace_back(
        "With Card",
        ORVANE_SPECIMEN(col(o::Card()
                                .w(320)
                                .child(o::CardHeader().child(o::CardTitle().child(ui::Text("Release notes"))))
                                .child(o::CardContent().child(
                                    o::ScrollShadow("ss-card").max_h(140).children(els(std::views::iota(1, 13) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Change " + std::to_string(n))));
                }))))))));
    sections.emplace_back(
        "Hide Scroll Bar",
        ORVANE_SPECIMEN(col(
            spec("Default (painted thumb)", o::ScrollShadow("ss-bar").max_h(140).children(els(std::views::iota(1, 13) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))), app),
            spec("hideScrollBar", o::ScrollShadow("ss-no-bar").hide_scroll_bar(true).max_h(140).children(els(std::views::iota(1, 13) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))),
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
                     .children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))),
                 app),
            spec("Both edges, always",
                 o::ScrollShadow("ss-vis-both").max_h(120).visibility(o::ScrollShadowVisibility::Both).children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))),
                 app),
            spec("Top only",
                 o::ScrollShadow("ss-vis-top").max_h(120).visibility(o::ScrollShadowVisibility::Top).children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(6)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))),
                 app))));
    sections.emplace_back("Vertical", ORVANE_SPECIMEN(col(o::ScrollShadow("ss-main").max_h(200).children(std::move(lines)))));
    sections.emplace_back(
        "Horizontal",
        ORVANE_SPECIMEN(col(o::ScrollShadow("ss-h")
                                .orientation(o::Orientation::Horizontal)
                                .max_w(520)
                                .size(56)
                                .children(els(std::views::iota(1, 15) | std::views::transform([fill = colors.surface_secondary](int n) {
                    return ui::div()
                        .flex_shrink_0()
                        .px(ui::px(16))
                        .py(ui::px(10))
                        .rounded(10)
                        .bg(fill)
                        .child(ui::Text(ui::SharedString("Card " + std::to_string(n))));
                }))))),
        "Scroll sideways to reveal more cards. Vertical wheel input continues to the page.");
    sections.emplace_back("Shadows disabled",
                          ORVANE_SPECIMEN(col(o::ScrollShadow("ss-off").max_h(140).is_enabled(false).children(els(std::views::iota(1, 11) | std::views::transform([](int n) {
                    return ui::div().py(ui::px(4)).child(ui::Text(ui::SharedString("Row " + std::to_string(n))));
                }))))));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
