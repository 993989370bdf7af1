// The Breadcrumbs page: five sections of static trails. No trail reports presses; a crumb's "#" target
// opens nothing.
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/breadcrumbs.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/navigation/navigation_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Home, Components, Breadcrumbs: the trail the separator sections share.
std::vector<o::Crumb> crumbs() {
    // The last crumb has no `href`, which sets the current page apart from the two linked ones
    // before it. Returning a braced list copies the crumbs into the vector, so this form needs
    // `o::Crumb` to stay copyable.
    return {o::Crumb("Home").href("#"), o::Crumb("Components").href("#"), o::Crumb("Breadcrumbs")};
}
}  // namespace

// Takes just the `App`, with no Gallery or context, because no trail here depends on stored state
// or changes any. Everything shown is fixed in the code, so a trail that had to react to a press
// would need a different signature, like those of the neighbouring pages.
ui::AnyElement breadcrumbs_page(ui::App& app) {
    const Page page(Page::Breadcrumbs);

    std::vector<DemoSection> sections;
    sections.reserve(5);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("bc-main",
                                      col(o::Breadcrumbs({o::Crumb("Home").href("#"), o::Crumb("Products").href("#"),
                                                          o::Crumb("Electronics").href("#"), o::Crumb("Laptop")})
                                              .id("bc-usage")),
                                      app)));
    // Trails of one, two and three crumbs. In the longer two the final crumb has no `href`, while
    // the single "Home" keeps one.
    sections.emplace_back(
        "Navigation Levels",
        ORVANE_SPECIMEN(specimen_body(
            "bc-levels",
            col(o::Breadcrumbs({o::Crumb("Home").href("#")}).id("bc-level-1"),
                o::Breadcrumbs({o::Crumb("Home").href("#"), o::Crumb("Library")}).id("bc-level-2"),
                o::Breadcrumbs({o::Crumb("Home").href("#"), o::Crumb("Library").href("#"), o::Crumb("Data")})
                    .id("bc-level-3")),
            app)));
    // `is_disabled` is set on the trail as a whole, so the crumbs keep their targets and need no
    // flag of their own.
    sections.emplace_back(
        "Disabled State",
        ORVANE_SPECIMEN(specimen_body(
            "bc-disabled",
            col(o::Breadcrumbs({o::Crumb("Home").href("#"), o::Crumb("Archive").href("#"), o::Crumb("2025")})
                    .id("bc-disabled")
                    .is_disabled(true)),
            app)));
    sections.emplace_back(
        "Custom Separator",
        ORVANE_SPECIMEN(specimen_body(
            "bc-custom-separator",
            col(o::Breadcrumbs(crumbs()).id("bc-sep-custom").separator_render([](std::size_t) {
                // The index argument is unnamed because every gap gets the same arrow. A fresh
                // element is built on each call, as one element can't stand in two gaps.
                return ui::AnyElement(ui::div().text_size(12).child(ui::Text("\u2192")));
            })),
            app)));
    // `crumbs()` is called three times so that each trail has its own vector. With the same words
    // in all three, only the separator differs.
    sections.emplace_back(
        "Separators",
        ORVANE_SPECIMEN(specimen_body(
            "bc-separators",
            col(o::Breadcrumbs(crumbs()).id("bc-sep-slash").separator(o::BreadcrumbSeparator::Slash),
                o::Breadcrumbs(crumbs()).id("bc-sep-chevron").separator(o::BreadcrumbSeparator::Chevron),
                o::Breadcrumbs(crumbs()).id("bc-sep-dash").separator(o::BreadcrumbSeparator::Dash)),
            app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
