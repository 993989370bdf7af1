// The Accordion page: eleven accordions. Surface, Controlled, Default and Hidden separator show the
// Gallery's `accordion_open` and write it back; the other seven keep their sets in their own slots.
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/accordion.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/surface.hpp"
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

// The three questions most specimens share.
std::vector<o::AccordionItem> items() {
    // The list is built afresh on each call, so every accordion that calls this owns its rows. The
    // keys "1", "2" and "3" are what `default_expanded`, `default_expanded_keys` and
    // `disabled_keys` refer to further down, and what `accordion_open` stores. Renaming a key here
    // means renaming it in those calls too.
    std::vector<o::AccordionItem> list;
    // `push_back` moves each temporary item into the vector. A braced initializer list would copy
    // the items instead, because its elements are const.
    list.push_back(o::AccordionItem("1", "What is Orvane?")
                       .content(ui::div().child(ui::Text("Orvane is a native component library for the C++ UI "
                                                         "framework this gallery runs on."))));
    list.push_back(o::AccordionItem("2", "Does it support dark mode?")
                       .content(ui::div().child(ui::Text("Yes \u2014 every token has a light and dark value."))));
    list.push_back(o::AccordionItem("3", "Is it production ready?")
                       .subtitle("Short answer")
                       .content(ui::div().child(ui::Text("The component set is complete; the API is settling."))));
    return list;
}

}  // namespace

// Builds the whole page from the Gallery as it stands at the call. `gallery` is const here, so a
// press can't write through it. Each handler instead goes through `change(cx, ...)` and receives a
// mutable `Gallery&` when it runs. The handlers capture nothing, so they work on the set as it is
// at the press and not on the copy taken below.
ui::AnyElement accordion_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Accordion);
    // One copy feeds four specimens and the "expanded" count, so they agree within a build. Their
    // rows come from `items()` with the same keys, so opening row "2" in one of them opens row "2"
    // in the other three.
    const KeySet open = gallery.accordion_open;
    // Read from the active theme on every build, so a theme change reaches the Hover Colour
    // specimen the next time the page is built. It is held by value and needs no reference into
    // the theme.
    const ui::Hsla accent_soft = o::ActiveTheme::colors(app).accent.soft();

    std::vector<DemoSection> sections;
    // One slot for each `emplace_back` below. The number only saves reallocations: a twelfth
    // section would still be added, but keep it in step with the list.
    sections.reserve(11);
    // This specimen has its own six questions in place of `items()`, written as a lambda that is
    // called on the spot so the list stays inside the specimen's expression. It is given neither
    // starting keys nor a handler, so its rows open and close without touching the Gallery.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("acc-main",
                                      ui::div().w(ui::px(448)).child(o::Accordion([] {
                                          // Keys "1" to "3" occur in `items()` as well, but they
                                          // don't link the two lists: this accordion has its own
                                          // id and never reads `accordion_open`.
                                          std::vector<o::AccordionItem> list;
                                          list.push_back(o::AccordionItem("1", "How do I place an order?")
                                                             .content(ui::div().child(ui::Text("Browse our products, add items to your cart, and proceed to checkout. You'll need to provide shipping and payment information to complete your purchase."))));
                                          list.push_back(o::AccordionItem("2", "Can I modify or cancel my order?")
                                                             .content(ui::div().child(ui::Text("Yes, you can modify or cancel your order before it's shipped. Once your order is processed, you can't make changes."))));
                                          list.push_back(o::AccordionItem("3", "What payment methods do you accept?")
                                                             .content(ui::div().child(ui::Text("We accept all major credit cards, including Visa, Mastercard, and American Express."))));
                                          list.push_back(o::AccordionItem("4", "How much does shipping cost?")
                                                             .content(ui::div().child(ui::Text("Shipping costs vary based on your location and the size of your order. We offer free shipping for orders over $50."))));
                                          list.push_back(o::AccordionItem("5", "Do you ship internationally?")
                                                             .content(ui::div().child(ui::Text("Yes, we ship to most countries. Please check our shipping rates and policies for more information."))));
                                          list.push_back(o::AccordionItem("6", "How do I request a refund?")
                                                             .content(ui::div().child(ui::Text("If you're not satisfied with your purchase, you can request a refund within 30 days of purchase. Please contact our customer support team for assistance."))));
                                          return list;
                                      }())
                                                                         .id("acc-usage")),
                                      app)),
        "Titles, subtitles and body text keep their line heights when used inside larger text containers; opening and "
        "closing measures the body and animates height plus opacity over 200ms.");
    // `toggle_key` erases the key if it is present and inserts it otherwise, leaving the other
    // keys alone. From {"1"}, toggling "2" gives {"1", "2"}, and toggling "1" after that gives
    // {"2"}. The set itself therefore has no limit of one open row.
    sections.emplace_back(
        "Surface",
        ORVANE_SPECIMEN(specimen_body(
            "acc-surface",
            col(o::Accordion(items())
                    .id("acc-surface")
                    .variant(o::AccordionVariant::Surface)
                    .radius(8)
                    .expanded_keys(open)
                    .on_toggle(change(cx, [](Gallery& g, const ui::SharedString& key) { toggle_key(g.accordion_open, key); }))),
            app)),
        "`radius(px)` rounds the `Surface` item card; the flush `Default` variant paints no card, so it is inert "
        "there.");
    // `default_expanded` supplies only the starting row. With no `expanded_keys` and no handler,
    // later presses stay inside this accordion, unlike Hidden separator at the end of the page,
    // which follows the shared set.
    sections.emplace_back(
        "Without Separator",
        ORVANE_SPECIMEN(specimen_body(
            "acc-no-separator", col(o::Accordion(items()).id("acc-nosep").hide_separator(true).default_expanded("1")),
            app)));
    // Two starting keys go together with `allows_multiple_expanded(true)`: rows "1" and "2" begin
    // open and "3" begins closed.
    sections.emplace_back(
        "Multiple Expanded",
        ORVANE_SPECIMEN(specimen_body(
            "acc-multiple",
            col(o::Accordion(items()).id("acc-multi").allows_multiple_expanded(true).default_expanded_keys({"1", "2"})),
            app)));
    // Two accordions share this section, so each needs an id of its own. The first is disabled as
    // a whole. The second names only key "2", the dark mode question, and leaves rows "1" and "3"
    // usable.
    sections.emplace_back(
        "Disabled State",
        ORVANE_SPECIMEN(specimen_body(
            "acc-disabled",
            col(spec_block("The whole group", o::Accordion(items()).id("acc-dis").is_disabled(true), app),
                spec_block("One item", o::Accordion(items()).id("acc-dis-one").disabled_keys({"2"}), app)),
            app)));
    // The line under the accordion counts the keys in the copied set, not the rows on screen:
    // {"1", "3"} reads "2 expanded" and an empty set reads "0 expanded". It also changes when a
    // row is toggled in Surface, Default or Hidden separator, since those write the same field.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "acc-controlled",
            col(o::Accordion(items())
                    .id("acc-controlled")
                    .expanded_keys(open)
                    .on_expanded_change(change(cx, [](Gallery& g, const o::KeySet& next) { g.accordion_open = next; }))
                    .on_toggle(change(cx, [](Gallery& g, const ui::SharedString& key) { toggle_key(g.accordion_open, key); })),
                para(fmt::format("{} expanded", open.size()), app)),
            app)));
    // The row keys are words here, and `default_expanded` has to match one of them exactly.
    // Starting with "shipping" open and "returns" closed puts both indicator shapes on view at
    // once.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "acc-custom-indicator",
            col(o::Accordion([] {
                    // Minus while open, plus while closed.
                    auto plus_minus = [](const o::AccordionItemState& state, ui::Window&, ui::App& app) -> ui::AnyElement {
                        // The icon follows the `state` handed in at each call, so the closure
                        // stores nothing about the row. The colour comes from the `app` parameter
                        // because the enclosing lambda captures nothing and can't reach the page's
                        // own `app`.
                        return ui::svg()
                            .path(ui::SharedString::from_static(state.is_expanded ? o::icons::MINUS : o::icons::PLUS))
                            .size(ui::px(16))
                            .color(o::ActiveTheme::colors(app).muted);
                    };
                    // Both rows are given `plus_minus` as a named value, not moved, so the second
                    // still gets a usable closure. As it captures nothing, it stays valid after
                    // this enclosing lambda has returned.
                    std::vector<o::AccordionItem> list;
                    list.push_back(o::AccordionItem("shipping", "Shipping details")
                                       .content(ui::div().child(ui::Text("Free shipping on orders over $50.")))
                                       .indicator(plus_minus));
                    list.push_back(o::AccordionItem("returns", "Returns policy")
                                       .content(ui::div().child(ui::Text("Returns are accepted within thirty days.")))
                                       .indicator(plus_minus));
                    return list;
                }())
                    .id("acc-indicator")
                    .default_expanded("shipping")),
            app)));
    // The outer `Surface` holds the heading and the accordion as two children, 12 apart, within a
    // padding of 20. The accordion's own Surface variant is set separately and concerns its rows.
    sections.emplace_back(
        "FAQ Layout",
        ORVANE_SPECIMEN(specimen_body(
            "acc-faq",
            col(o::Surface().padding(20).gap(12).child(ui::div().child(ui::Text("Frequently asked"))).child(
                o::Accordion([] {
                    // The key "returns" is also used in Custom Indicator. The two lists have
                    // different accordion ids and neither uses the Gallery's set, so opening one
                    // row leaves the other as it was.
                    std::vector<o::AccordionItem> list;
                    list.push_back(o::AccordionItem("ship", "When does it ship?")
                                       .content(ui::div().child(ui::Text("Orders leave the warehouse next day."))));
                    list.push_back(o::AccordionItem("returns", "Can I return it?")
                                       .content(ui::div().child(ui::Text("Within thirty days, in any condition."))));
                    list.push_back(o::AccordionItem("warranty", "Is there a warranty?")
                                       .content(ui::div().child(ui::Text("Two years, parts and labour."))));
                    return list;
                }())
                    .id("acc-faq")
                    .variant(o::AccordionVariant::Surface))),
            app)));
    // No row is open at the start through this code, so the three triggers can all show the fill,
    // which applies to closed rows only.
    sections.emplace_back(
        "Hover Colour",
        ORVANE_SPECIMEN(
            specimen_body("acc-hover", col(o::Accordion(items()).id("acc-hover").hover_bg(accent_soft)), app)),
        "`hover_bg` names the fill a hovered, enabled, closed trigger takes; open rows do not hover.");
    // Bound to the shared set in the same way as Surface, but with no variant or radius set, so
    // the two can be compared with the same rows open.
    sections.emplace_back(
        "Default",
        ORVANE_SPECIMEN(specimen_body(
            "acc-default",
            col(o::Accordion(items())
                    .id("acc-default")
                    .expanded_keys(open)
                    .on_toggle(change(cx, [](Gallery& g, const ui::SharedString& key) { toggle_key(g.accordion_open, key); }))),
            app)));
    // Differs from Default only in its ids and `hide_separator(true)`. Both follow the shared set,
    // so the effect of the separator can be compared row by row.
    sections.emplace_back(
        "Hidden separator",
        ORVANE_SPECIMEN(specimen_body(
            "acc-hidden-separator",
            col(o::Accordion(items())
                    .id("acc-hidden-separator")
                    .hide_separator(true)
                    .expanded_keys(open)
                    .on_toggle(change(cx, [](Gallery& g, const ui::SharedString& key) { toggle_key(g.accordion_open, key); }))),
            app)));

    // Sections are handed over in the order they were added, so moving an `emplace_back` block
    // moves its place in the list. The title, description and import line come from the catalogue
    // entry for this page and not from text in this function.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
