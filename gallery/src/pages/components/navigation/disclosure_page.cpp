// The Disclosure page: six sections. Usage, Controlled, Render Function and Single are controlled by the
// Gallery (three fields and the demo flag "disclosure-render"); the two plain groups keep their own sets.
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/disclosure.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/navigation/navigation_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Builds the page from the current Gallery and leaves all writing to the handlers, which get a
// mutable `Gallery&` through `change(cx, ...)`. Handlers store the value they are given instead of
// flipping the old one, so receiving the same value twice gives the same result as receiving it
// once.
ui::AnyElement disclosure_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Disclosure);
    const bool single_expanded = gallery.disclosure_expanded;
    // Copied once, so the group and the count beneath it are built from the same set.
    const KeySet group_expanded = gallery.disclosure_group_expanded;

    std::vector<DemoSection> sections;
    sections.reserve(6);
    // Full width up to 448, with the disclosure centred in that row. Its state has a field of its
    // own, separate from the one Single uses, so opening one doesn't open the other. The panel's
    // colour and shadow are read from the theme on each build.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "dis-main",
            ui::div().w_full().max_w(ui::px(448)).flex().flex_row().justify_center().child(
                o::Disclosure("disclosure-usage", "Preview Velora Native")
                    .is_expanded(gallery.disclosure_usage_expanded)
                    .on_expanded_change(change(cx, [](Gallery& g, const bool& next) { g.disclosure_usage_expanded = next; }))
                    .child(ui::div()
                               .flex()
                               .flex_col()
                               .items_center()
                               .text_center()
                               .gap(ui::px(16))
                               .p(ui::px(16))
                               .rounded(24)
                               .bg(o::ActiveTheme::colors(app).surface.background)
                               .shadow(o::ActiveTheme::layout(app).surface_shadow)
                               .child(muted_para("Scan this QR code with your camera app to preview the Velora native components.", app))
                               .child(muted_para("The Velora Preview app must be installed on your device first.", app))
                               .child(o::Button("dis-app-store").label("Download Velora Preview from your phone's app catalogue")))),
            app)),
        "The measured panel animates height and opacity over 200ms and stays mounted until the close transition "
        "completes.");
    // The group reports its whole next set, which replaces the stored one. This differs from a
    // per-key toggle, where the handler would have to work out the new set. With both "returns"
    // and "warranty" stored, the line below reads "2 expanded".
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "dis-controlled",
            col(o::DisclosureGroup("disclosure-controlled")
                    .item("returns", "Returns", ui::div().child(ui::Text("Thirty days.")))
                    .item("warranty", "Warranty", ui::div().child(ui::Text("Two years.")))
                    .expanded_keys(group_expanded)
                    .on_expanded_change(change(cx, [](Gallery& g, const o::KeySet& next) { g.disclosure_group_expanded = next; })),
                para(fmt::format("{} expanded", group_expanded.size()), app)),
            app)));
    // The flag name appears twice, in the read and in the write, and the two must match: otherwise
    // a press would store a flag that this specimen never reads. The Disclosure's id has the same
    // spelling but is a separate argument.
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body(
            "dis-render-props",
            col(o::Disclosure("disclosure-render", "Account details")
                    .is_expanded(gallery.demo_flag("disclosure-render", true))
                    .on_expanded_change(
                        change(cx, [](Gallery& g, const bool& next) { g.set_demo_flag("disclosure-render", next); }))
                    .content([](const o::DisclosureRenderState& state) {
                        // `content` takes a closure where the other specimens pass a finished
                        // child, because this text depends on the state. fmt prints bools as
                        // words, so an open, enabled disclosure reads "is_expanded=true and
                        // is_disabled=false".
                        return ui::div().child(ui::Text(ui::SharedString(fmt::format("The render closure received is_expanded={} and is_disabled={}.",
                                                      state.is_expanded, state.is_disabled))));
                    })),
            app)),
        "The body is built from the Disclosure's current expanded and disabled state.");
    // `single_expanded` was read at the top of the function, while the handler writes the Gallery
    // field itself, so a press shows up when the page is next built.
    sections.emplace_back(
        "Single",
        ORVANE_SPECIMEN(specimen_body(
            "dis-single",
            col(o::Disclosure("disclosure-single", "Shipping details")
                    .is_expanded(single_expanded)
                    .on_expanded_change(change(cx, [](Gallery& g, const bool& next) { g.disclosure_expanded = next; }))
                    .child(ui::div().child(ui::Text("Ships in 2-4 business days.")))),
            app)));
    // Only the starting set is given: "item-1" open and "item-2" closed. There is no handler, so
    // the Gallery never learns of later changes. The default key must match an item key exactly.
    sections.emplace_back(
        "Group",
        ORVANE_SPECIMEN(specimen_body(
            "dis-group",
            col(o::DisclosureGroup("disclosure-group")
                    .item("item-1", "Returns", ui::div().child(ui::Text("Free returns within 30 days.")))
                    .item("item-2", "Warranty", ui::div().child(ui::Text("Two years of coverage.")))
                    .default_expanded_keys({"item-1"})),
            app)));
    // One row starts open so that the disabled look can be seen on an open and a closed row
    // together. The keys repeat those of Controlled, but this group has its own id and isn't given
    // the Gallery's set.
    sections.emplace_back(
        "Disabled Group",
        ORVANE_SPECIMEN(specimen_body(
            "dis-disabled",
            col(o::DisclosureGroup("disclosure-disabled-group")
                    .item("returns", "Returns", ui::div().child(ui::Text("Thirty days.")))
                    .item("warranty", "Warranty", ui::div().child(ui::Text("Two years.")))
                    .default_expanded_keys({"returns"})
                    .is_disabled(true)),
            app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
