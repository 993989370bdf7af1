// The Link page: six sections of links to "#", which opens nothing. The Render Function link reads
// its own interactive state back as a word.
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/link.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Builds the sections in page order on each call and keeps nothing between calls; what changes on
// screen comes from the links themselves. The links have distinct string ids, from `ln-usage` to
// `ln-styling`, so a new link needs an id of its own.
ui::AnyElement link_page(ui::App& app) {
    // The enumerator picks the catalogue entry whose title, description and import line go into
    // the return statement.
    const Page page(Page::Link);

    std::vector<DemoSection> sections;
    // Matches the six `emplace_back` calls below, so the vector allocates once; a different count
    // would still work, at the cost of a reallocation or some spare room.
    sections.reserve(6);
    // A section is a title, a specimen and, where there is more to tell, a closing note; this one
    // has no note.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body(
                     "link-main",
                     col(o::Link("ln-usage").label("Call to action").href("#").icon(icon(o::icons::EXTERNAL_LINK, app))),
                     app)));
    // The two links differ in `icon_first(true)` alone: without that call the icon follows the
    // label.
    sections.emplace_back(
        "Icon Placement",
        ORVANE_SPECIMEN(specimen_body(
            "link-icon-placement",
            col(o::Link("ln-icon-end").label("Icon at end (default)").icon(icon(o::icons::EXTERNAL_LINK, app)).href("#"),
                o::Link("ln-icon-start")
                    .label("Icon at start")
                    .icon(icon(o::icons::EXTERNAL_LINK, app))
                    .icon_first(true)
                    .href("#")),
            app)));
    sections.emplace_back(
        "Custom Icon",
        ORVANE_SPECIMEN(specimen_body(
            "link-custom-icon",
            col(o::Link("ln-custom-icon").label("Open the docs").icon(icon(o::icons::ARROW_RIGHT, app)).href("#")), app)));
    // The label is given twice, once to the link and once inside the closure, because the closure
    // builds its content from the state alone and never sees the label. Change both together.
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body(
            "link-render-props",
            col(o::Link("ln-render").label("Call to action").href("#").render([](const o::util::InteractiveState& state) {
                // The first true flag in the chain wins, so the order is a priority: a link both
                // hovered and pressed reads "hovered", and one focused by keyboard reads
                // "focus-visible" rather than "focused". With no flag set the word is "custom
                // render". The minimum width keeps a short word from shrinking the box below 96px
                // when the state changes.
                return ui::AnyElement(ui::div()
                                          .flex()
                                          .flex_row()
                                          .items_center()
                                          .gap(ui::px(6))
                                          .child(ui::Text("Call to action"))
                                          .child(ui::div()
                                                     .id(ui::ElementId("ln-render-state"))
                                                     .text_size(12)
                                                     .opacity(0.6f)
                                                     .min_w(ui::px(96))
                                                     .child(ui::Text(state.is_hovered           ? "hovered"
                                                                    : state.is_pressed         ? "pressed"
                                                                    : state.is_focus_visible   ? "focus-visible"
                                                                    : state.is_focused         ? "focused"
                                                                    : state.is_disabled        ? "disabled"
                                                                                               : "custom render"))));
            })),
            app)),
        "The `render` closure hands the link's interactive state to a caller-built element. The root keeps the "
        "`href`, press, focus and disabled wiring, and the closure draws the content from the state alone.");
    sections.emplace_back(
        "Text Decoration",
        ORVANE_SPECIMEN(
            specimen_body("link-decoration", col(o::Link("ln-decor").label("Underlined on hover").href("#")), app)),
        "The pinned `.link` carries `no-underline decoration-[1.5px]`; hover recolours the decoration to "
        "`decoration-muted/50` and press to `decoration-muted`. The text colour itself never changes state; a "
        "different decoration is the caller's own styling on the element they own.");
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "link-styling",
            col(o::Link("ln-styling").label("Hover to see the underline").href("#").radius(4).sx([](ui::Div d) {
                // The styling hook receives the root by value and has to return it; moving it
                // through the call passes on the same element with the background added.
                return std::move(d).bg(ui::rgba(0x22c55e33));
            })),
            app)),
        "`radius(px)` replaces the root's default `rounded-xl`; the link paints no fill of its own, so this one "
        "carries an `sx` background to show the corner.");

    // The sections are complete at this point, since this call takes the whole list in the order
    // it was filled.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
