// The Separator page: rules under a heading and between words, the three variants, a rule on a
// surface, vertical rules, rules between list items, a decorative rule, and two resizable panel
// groups whose reported layouts the page prints under them. Only the two panel sections carry
// specimen keys ("sep-resizable", "sep-collapsible").
#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/resizable.hpp"
#include "orvane/components/separator.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/layout/layout_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

// Builds the Separator page, along with two helpers that `layout_pages.hpp` also offers to other
// callers. The resizable groups work in a loop through the Gallery: a resize calls a handler made
// by `change`, which turns the reported sizes into text with `layout_text` and stores it, and the
// next build prints the stored text under the group. The page receives the Gallery as const, so
// these handlers are the only code here that writes to it. Each group has its own string,
// `resizable_sizes` for layouts reported during a resize and `resizable_settled` for those
// reported at its end.
std::string layout_text(std::span<const float> sizes) {
    // An empty span returns this string untouched, so nothing is printed for it. Sizes of 30, 45.5
    // and 24.5 give "30, 46, 24".
    std::string out;
    // The sizes have to be finite, since converting a NaN or an infinity to `long long` is
    // undefined. The conversion also removes the sign of a negative zero, so -0.3 prints as "0"
    // and not "-0".
    for (const float size : sizes) {
        // Testing `out` can replace an index because every number adds at least one character: the
        // string is empty before the first size and never after it.
        if (!out.empty()) out += ", ";
        // The nearest whole number, an exact half going to the even neighbour.
        out += fmt::format("{}", static_cast<long long>(std::nearbyint(size)));
    }
    // Each size was rounded on its own, so the printed numbers need not add up to 100: 33.3, 33.3
    // and 33.4 come out as "33, 33, 33".
    return out;
}

// `index` is the row's position in the list and decides nothing but the rule. The fixed test suits
// a list of three: rows 0 and 1 are followed by a rule with a margin of 16 above and below, and
// row 2 closes the list without one.
ui::AnyElement separator_content_row(std::size_t index, std::string_view title, std::string_view subtitle, ui::App& app) {
    const orvane::ThemeColors& colors = orvane::ActiveTheme::colors(app);
    // Kept as a named `Div` and not returned as one chain, because the rule is a second child that
    // is added on a condition.
    ui::Div row = ui::div().child(ui::div()
                                      .flex()
                                      .flex_col()
                                      .child(ui::div().text_size(14).font_weight(ui::FontWeight::medium()).child(
                                          ui::SharedString(title)))
                                      .child(ui::div().text_size(14).text_color(colors.muted).child(ui::SharedString(subtitle))));
    // Between the rows only: the test is on the index, not on the list's length.
    if (index < 2) row.child(orvane::Separator().my(16));
    return row;
}

namespace {
namespace o = orvane;

// Goes to its section as a third argument to `emplace_back`, as the two notes below do; the
// sections without a note pass just a title and a specimen.
constexpr std::string_view DECORATIVE_NOTE =
    "Native separators are visual only: the accessibility layer under the UI framework has no separator role, so "
    "they are not announced.";
// The last sentence describes the nested group built in the "Resizable Panels" section, so the
// text has to change along with that layout.
constexpr std::string_view RESIZABLE_NOTE =
    "Orvane extension, not a Velora v3 example: `ResizablePanelGroup` shares its space between `ResizablePanel`s by "
    "percentage, with a drag handle between each pair. Drag a handle, or Tab to it and use the arrow keys (Shift for a "
    "larger step, Home and End to the limits); each panel stays within its minimum and maximum. The right-hand panel "
    "holds a vertical group.";
// The 120px repeats the `min_size_px(120)` of the section below by hand, so the two numbers must
// be changed together. With this minimum, the halfway point the text speaks of lies at 60px.
constexpr std::string_view COLLAPSIBLE_NOTE =
    "Orvane extension: the sidebar is at least 120px wide whatever the group's width (`min_size_px`) and is "
    "`collapsible`. Drag its handle past halfway to its minimum to collapse it and back to expand it, or focus the "
    "handle and press Enter to collapse and restore it. `on_resize_end` reports once per gesture, when a drag is "
    "released or a key lands, which is where a layout would be saved.";

// The content of one panel: its label, filling the panel.
ui::AnyElement resizable_pane(std::string_view label, ui::App& app) {
    // The pane draws neither border nor background; the outline seen on the page belongs to the
    // box around the whole group.
    return ui::div().size_full().p(ui::px(12)).text_size(14).text_color(o::ActiveTheme::colors(app).muted).child(
        ui::SharedString(label));
}

}  // namespace

// Eight sections are built in display order. `g` is read for the two layout strings and not
// written, since changes arrive later through the handlers made from `cx`.
ui::AnyElement separator_page(const Gallery& g, ui::Context<Gallery>& cx) {
    const Page page(Page::Separator);
    // Both are needed: `change` makes its Gallery handlers from `cx`, while the theme lookup and
    // the page helpers take the plain `App`.
    ui::App& app = cx.app();
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // One place for each of the eight `emplace_back` calls below; a wrong number would cost a
    // reallocation, not a section.
    sections.reserve(8);
    // The row of words has a fixed height of 20px, which gives the vertical rules between them a
    // definite height to be laid out against. The "Vertical" section does the same with 24px.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(ui::div()
                            .flex()
                            .flex_col()
                            .max_w(ui::px(448))
                            .child(ui::div()
                                       .flex()
                                       .flex_col()
                                       .gap(ui::px(4))
                                       .child(ui::div().text_size(16).font_weight(ui::FontWeight::medium()).child(
                                           "Velora v3 Components"))
                                       .child(ui::div().text_size(14).text_color(colors.muted).child(
                                           "Beautiful, fast and modern components for your interface.")))
                            .child(o::Separator().my(16))
                            .child(ui::div()
                                       .flex()
                                       .flex_row()
                                       .items_center()
                                       .gap(ui::px(16))
                                       .h(ui::px(20))
                                       .text_size(14)
                                       .child("Blog")
                                       .child(o::Separator().orientation(o::Orientation::Vertical))
                                       .child("Docs")
                                       .child(o::Separator().orientation(o::Orientation::Vertical))
                                       .child("Source"))));
    // The lambda returns one flat list in which a caption comes before each rule, so three
    // variants make six elements. It follows `ALL`, so a new variant brings its own caption and
    // rule.
    sections.emplace_back("Variants", ORVANE_SPECIMEN(col([&] {
                              ElementList rules = element_list();
                              for (const o::SeparatorVariant v : o::SeparatorVariant::ALL) {
                                  rules.emplace_back(ui::div().text_size(12).text_color(colors.muted).child(ui::SharedString(v.label())));
                                  rules.emplace_back(o::Separator().variant(v));
                              }
                              return rules;
                          }())));
    sections.emplace_back("With Surface", ORVANE_SPECIMEN(col(o::Surface()
                                                                  .padding(20)
                                                                  .gap(12)
                                                                  .child(ui::div().child("Notifications"))
                                                                  .child(o::Separator())
                                                                  .child(ui::div().child("Privacy")))));
    sections.emplace_back("Vertical", ORVANE_SPECIMEN(row(ui::div()
                                                              .flex()
                                                              .flex_row()
                                                              .items_center()
                                                              .gap(ui::px(12))
                                                              .h(ui::px(24))
                                                              .child("Docs")
                                                              .child(o::Separator().orientation(o::Orientation::Vertical))
                                                              .child("Blog")
                                                              .child(o::Separator().orientation(o::Orientation::Vertical))
                                                              .child("Support"))));
    sections.emplace_back(
        "With Content",
        ORVANE_SPECIMEN(col(ui::div().max_w(ui::px(448)).children([&] {
            // The length of three goes together with the `index < 2` test in
            // `separator_content_row`. With a fourth item, row 2 would no longer be the last and
            // would still have no rule below it, so the list and the test change together.
            constexpr std::array<std::pair<std::string_view, std::string_view>, 3> items{{
                {"Set Up Notifications", "Receive account activity updates"},
                {"Set up Browser Extension", "Connect your browser to your account"},
                {"Mint Collectible", "Create your first collectible"},
            }};
            ElementList rows = element_list();
            for (std::size_t i = 0; i < items.size(); ++i)
                rows.emplace_back(separator_content_row(i, items[i].first, items[i].second, app));
            return rows;
        }()))));
    sections.emplace_back("Decorative", ORVANE_SPECIMEN(col(ui::div().w(ui::px(320)).child(o::Separator()))),
                          DECORATIVE_NOTE);
    // The sizes are percentages of the group. The sidebar starts at 30, about 168 of the 560px,
    // and moves between 20 and 50. The main panel's minimum of 30 would let the sidebar grow to
    // 70, so the sidebar's own maximum is the limit that is reached first. The nested group
    // divides the height of the main panel in the same way, with 65 for the editor at the start.
    sections.emplace_back(
        "Resizable Panels",
        ORVANE_SPECIMEN(specimen_body(
            "sep-resizable",
            col(ui::div()
                    .w(ui::px(560))
                    .h(ui::px(240))
                    .rounded(12)
                    .border(1)
                    .border_color(colors.border)
                    .overflow_hidden()
                    .child(o::ResizablePanelGroup("sep-resizable-group")
                               .panel(o::ResizablePanel().default_size(30).min_size(20).max_size(50).child(
                                   resizable_pane("Sidebar", app)))
                               .panel(o::ResizablePanel().min_size(30).child(
                                   o::ResizablePanelGroup("sep-resizable-nested")
                                       .orientation(o::Orientation::Vertical)
                                       .panel(o::ResizablePanel().default_size(65).min_size(25).child(
                                           resizable_pane("Editor", app)))
                                       .panel(o::ResizablePanel().min_size(15).child(resizable_pane("Terminal", app)))))
                               .on_resize(change(cx, [](Gallery& g, std::span<const float> sizes) {
                                   // Runs on a resize, after the page has been built. The `g` here
                                   // is the mutable Gallery passed to the handler, not the const
                                   // one of the page. The sizes are turned into text at once, so
                                   // the span does not have to outlive the call.
                                   g.resizable_sizes = ui::SharedString(layout_text(sizes));
                               }))),
                para(fmt::format("Sidebar and main, in percent: {}", g.resizable_sizes.view()), app)),
            app)),
        RESIZABLE_NOTE);
    // This sidebar mixes units: its minimum is in pixels, its default and maximum in percent. In a
    // group about 560px wide, the default of 25 is some 140px and so starts above the 120px
    // minimum, which is about 21.4 percent there; the maximum of 50 is some 280px. In a narrower
    // group the same minimum takes a larger share.
    sections.emplace_back(
        "Collapsible Panels",
        ORVANE_SPECIMEN(specimen_body(
            "sep-collapsible",
            col(ui::div()
                    .w(ui::px(560))
                    .h(ui::px(200))
                    .rounded(12)
                    .border(1)
                    .border_color(colors.border)
                    .overflow_hidden()
                    .child(o::ResizablePanelGroup("sep-collapsible-group")
                               .panel(o::ResizablePanel().default_size(25).min_size_px(120).max_size(50).collapsible(true).child(
                                   resizable_pane("Sidebar", app)))
                               .panel(o::ResizablePanel().child(resizable_pane("Main", app)))
                               .on_resize_end(change(cx, [](Gallery& g, std::span<const float> sizes) {
                                   // Written once a gesture has ended, so during a drag the line
                                   // under the group still shows the previous layout, while
                                   // `resizable_sizes` above is written from `on_resize`.
                                   g.resizable_settled = ui::SharedString(layout_text(sizes));
                               }))),
                para(fmt::format("Last settled layout, in percent: {}", g.resizable_settled.view()), app)),
            app)),
        COLLAPSIBLE_NOTE);

    // The heading texts come from the catalogue entry in `page`, and the finished list serves both
    // the full page and the preview of one specimen.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
