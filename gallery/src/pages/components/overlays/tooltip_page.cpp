// The Tooltip page. Every tip is keyed by its text, apart from the separate-window one, which has an
// id; all the texts differ, so no two tips share a hover state.
#include "pages/components/overlays/tooltip_page.hpp"

#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/hover_card.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/link.hpp"
#include "orvane/components/tooltip.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Serves as tip text, avatar name and the name in the hover card's label, so one edit changes them
// together. As it is also a tip's key, it must differ from the other tip texts on the page. Being
// a namespace-scope constant, it can be used in the hover card's content lambda without a capture.
constexpr char PERSON[] = "Mira Castell";
constexpr char HANDLE[] = "@mira";

}  // namespace

// Builds nine sections and hands them to the scaffold. It needs only the app, not the gallery:
// nothing on this page writes gallery state, and hover, focus and delays are left to the
// components. The callbacks given to them capture nothing, so they hold no reference to this
// call's locals.
ui::AnyElement tooltip_page(ui::App& app) {
    const Page page(Page::Tooltip);

    std::vector<DemoSection> sections;
    // Equals the number of `emplace_back` calls below, which spares the vector a regrowth. A wrong
    // figure would cost a reallocation, not correctness.
    sections.reserve(9);
    // Both tips set a delay of 0, so they open without the component's default wait. The second
    // button shows just an icon, but its label is still set, giving the text that the icon alone
    // does not carry.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(ui::div()
                            .flex()
                            .items_center()
                            .gap(ui::px(16))
                            .child(o::Tooltip("This is a tooltip")
                                       .delay(0)
                                       .child(o::Button("tt-hover").label("Hover me").variant(o::Variant::Secondary)))
                            .child(o::Tooltip("More information")
                                       .delay(0)
                                       .child(o::Button("tt-info")
                                                  .is_icon_only(true)
                                                  .label("More information")
                                                  .variant(o::Variant::Tertiary)
                                                  .content([](const o::util::InteractiveState&) {
                                                      // The interaction state is ignored, so the same icon
                                                      // is returned whether the button is idle, hovered or
                                                      // pressed.
                                                      return ui::AnyElement(o::Icon(o::IconName::Info));
                                                  })))));
    // Walks every placement and uses its label three times: as tip text, as button caption and,
    // with the prefix `tip-`, as button id. Two placements with equal labels would therefore share
    // both tip key and button id. A label must also avoid the endings of the fixed `tip-` ids
    // further down, such as `instant` and `slow`.
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(specimen_body(
            "tt-placement",
            row(els(o::TooltipPlacement::ALL | std::views::transform([](o::TooltipPlacement p) {
                        return o::Tooltip(ui::SharedString(p.label()))
                            .placement(p)
                            .show_arrow(true)
                            .child(o::Button(el_id(fmt::format("tip-{}", p.label())))
                                       .label(ui::SharedString(p.label()))
                                       .variant(o::Variant::Secondary));
                    }))),
            app)));
    // The second tip says `show_arrow(false)` outright, so the comparison holds whatever the
    // default is. Offset and radius are set on the first tip alone, which means the pair differs
    // in more than the arrow.
    sections.emplace_back(
        "With Arrow",
        ORVANE_SPECIMEN(row(
            o::Tooltip("With an arrow")
                .show_arrow(true)
                .offset(10)
                .radius(4)
                .child(o::Button("tt-arrow-on").label("Arrow").variant(o::Variant::Secondary)),
            o::Tooltip("Without one")
                .show_arrow(false)
                .child(o::Button("tt-arrow-off").label("No arrow").variant(o::Variant::Secondary)))));
    // The trigger is whatever is passed to `child`: here an avatar, a chip, a bare icon and a
    // button. The last tip narrows its trigger to focus, so hovering it does nothing and it has to
    // be reached by keyboard.
    sections.emplace_back(
        "Custom Triggers",
        ORVANE_SPECIMEN(row(
            o::Tooltip(PERSON).delay(0).show_arrow(true).child(o::Avatar("tt-avatar").name(PERSON).size(o::Size::Sm)),
            o::Tooltip("Verified account")
                .delay(0)
                .child(o::Chip()
                           .color(o::Color::Success)
                           .variant(o::ChipVariant::Soft)
                           .child(o::ChipLabel().child(ui::Text("Verified")))),
            o::Tooltip("What is this?").delay(0).child(icon(o::icons::SEARCH, app)),
            o::Tooltip("Tab to me")
                .trigger(o::TooltipTrigger::Focus)
                .delay(0)
                .child(o::Button("tt-focus-only").label("Focus only").variant(o::Variant::Secondary)))));
    // `token_legend` is handed over as a function, not called here. The sentence passed to the
    // constructor still matters although the body replaces it on screen: it is also the key for
    // the hover state, so it must stay unique on the page.
    sections.emplace_back(
        "Rich Content",
        ORVANE_SPECIMEN(row(o::Tooltip("name is the identifier, kind is the token class, scope is where it resolves")
                                .delay(0)
                                .body(token_legend)
                                .child(o::Button("tt-rich").label("Naming tokens").variant(o::Variant::Secondary)))),
        "`body` draws the tip yourself, in place of the measured single line. The string handed to `Tooltip::new` "
        "is still required: it stays the tip's accessible name, so a rich tip cannot ship unnamed.");
    // The tip text contains no spaces, so breaking at spaces alone would leave it on one line
    // running past the tip's edge. A text with spaces would no longer test that case.
    sections.emplace_back(
        "Long Content",
        ORVANE_SPECIMEN(specimen_body(
            "tt-long-content",
            o::Tooltip("https://example.com/a-really-long-unbroken-token-that-must-wrap-inside-the-tooltip")
                .delay(0)
                .show_arrow(true)
                .child(o::Button("tt-long-content-trigger").label("Long token").variant(o::Variant::Secondary)),
            app)));
    // Delays are plain integers in milliseconds, so 500 is the half second named in the tip. The
    // slow tip also sets `close_delay(0)`, so it waits before opening but not before closing.
    sections.emplace_back(
        "Delay",
        ORVANE_SPECIMEN(row(o::Tooltip("Opens at once").delay(0).child(o::Button("tip-instant").label("No delay")),
                            o::Tooltip("Waits half a second")
                                .delay(500)
                                .close_delay(0)
                                .child(o::Button("tip-slow").label("500ms")))));
    // Card, trigger, avatar and link each have an id of their own. The label is formatted from the
    // shared name constant, giving the card a name of the form "<name>'s profile".
    sections.emplace_back(
        "Hover Card",
        ORVANE_SPECIMEN(specimen_body(
            "tt-hover-card",
            row(o::HoverCard("tt-hover-card-profile")
                    .label(fmt::format("{}'s profile", PERSON))
                    .content([](ui::Window&, ui::App& app) -> ui::AnyElement {
                        // Runs when the card needs its content and reads the muted colour from the
                        // app passed in, so it follows the theme active at that time. In the text
                        // column, `min_w(0)` belongs with `flex_1()`: a flex item otherwise
                        // refuses to shrink below its content's minimum width, and long text could
                        // push past the card's edge.
                        return ui::div()
                            .flex()
                            .flex_row()
                            .gap(ui::px(12))
                            .child(o::Avatar("tt-hover-card-avatar").name(PERSON))
                            .child(ui::div()
                                       .flex()
                                       .flex_col()
                                       .flex_1()
                                       .min_w(ui::px(0))
                                       .gap(ui::px(4))
                                       .child(ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(PERSON)))
                                       .child(ui::div().text_color(o::ActiveTheme::colors(app).muted).child(
                                           ui::Text("Design engineer. Builds the component library and its docs.")))
                                       .child(o::Link("tt-hover-card-link").label("View profile")));
                    })
                    .child(o::Button("tt-hover-card-trigger").label(HANDLE).variant(o::Variant::Tertiary))),
            app)),
        "Orvane extension, not a Velora v3 example: `HoverCard` previews rich content while its trigger is hovered "
        "(after `open_delay`, 700ms by default) or focused from the keyboard (at once). Moving the pointer onto the "
        "card keeps it open so its content can be read and pressed; leaving both starts `close_delay`, and Escape or "
        "a press outside closes it. The card is a labelled group, not a tooltip.");
    // This tip has an explicit id, so its text can change without changing its key. That id
    // differs from its button's, `tip-sep-btn`. The presenter mode is set on this tip only, so the
    // others on the page keep the default presentation.
    sections.emplace_back(
        "Presenter Boundary",
        ORVANE_SPECIMEN(specimen_body(
            "tt-presenter-boundary",
            row(o::Tooltip("Shown in a separate, non-focusing popup window of the ui framework")
                    .id("tip-separate-window")
                    .presenter_mode(o::TooltipPresenterMode::SeparateWindow)
                    .exclude_from_capture(true)
                    .child(o::Button("tip-sep-btn").label("Separate window").variant(o::Variant::Secondary))),
            app)),
        "Orvane extension, not a Velora v3 example: `presenter_mode(TooltipPresenterMode::SeparateWindow)` routes "
        "the tooltip into a non-activating secondary popup window of this project's `ui` framework for compact "
        "hosts, while `presenter` (given a shared presenter object) attaches a custom native presenter, and "
        "`exclude_from_capture` is advisory metadata which the framework's built-in popup ignores.");

    // The page's heading data comes from its `Page` entry; this function supplies only the
    // sections, in the order added.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
