// The Close Button page: seven sections of close buttons. The "Interactive" one counts its presses in
// the Gallery; every other specimen only shows its own feedback.
#include <cstdint>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/buttons/button_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds its sections from scratch on each call. `presses` is a copy taken for this build, so the
// number on screen changes only when a later build is given the new count.
ui::AnyElement close_button_page(std::uint32_t presses, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::CloseButton);
    // Read once up front so that the "Hover Colour" specimen can pass a short name to `hover_bg`.
    const ui::Hsla accent = o::ActiveTheme::colors(app).accent.color;

    std::vector<DemoSection> sections;
    // One slot for each of the seven sections; keep it in step when adding one.
    sections.reserve(7);
    sections.emplace_back("Usage",
                          ORVANE_SPECIMEN(specimen_body("close-usage", row(o::CloseButton("cb-usage")), app)));
    // The count is shown in a paragraph below, since the button itself has no label. The handler
    // writes the Gallery and not `presses`.
    sections.emplace_back(
        "Interactive",
        ORVANE_SPECIMEN(specimen_body(
            "close-interactive",
            col(o::CloseButton("cb-press").on_press(change(cx, [](Gallery& g) { ++g.close_button_presses; })),
                para(fmt::format("Pressed {} times", presses), app)),
            app)));
    // `icon` replaces the default glyph; everything else about the button is left as it was.
    sections.emplace_back(
        "With Custom Icon",
        ORVANE_SPECIMEN(specimen_body(
            "close-custom-icon",
            row(spec("Custom icon", o::CloseButton("cb-icon-1").icon(icon(o::icons::CLOSE_CIRCLE, app)), app)),
            app)));
    sections.emplace_back(
        "Hover Colour",
        ORVANE_SPECIMEN(specimen_body("close-hover-bg", row(o::CloseButton("cb-hover-bg").hover_bg(accent)), app)),
        "`hover_bg` names the hover fill; it eases from the resting `--default` (or the `sx` background when one "
        "is set), the same contract as `Button`.");
    // The specimen is a lambda called on the spot, which allows the two colours to be looked up
    // inside the expression.
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(specimen_body(
            "close-render-state",
            [&] {
                // The outer lambda may borrow by reference because it finishes here. The content
                // closure outlives it, so it takes both colours by copy.
                const ui::Hsla muted = o::ActiveTheme::colors(app).muted;
                const ui::Hsla foreground = o::ActiveTheme::colors(app).foreground;
                return col(o::CloseButton("cb-render-state")
                               .content([muted, foreground](const o::util::InteractiveState& state) -> ui::AnyElement {
                                   // Disabled is tested first and wins: a disabled button under
                                   // the pointer stays muted. Otherwise hover or focus alone is
                                   // enough for the foreground colour.
                                   const ui::Hsla color = state.is_disabled                         ? muted
                                                          : state.is_hovered || state.is_focused ? foreground
                                                                                                 : muted;
                                   // The glyph depends on the press alone and the colour on the
                                   // test above, so a hovered and pressed button shows the circled
                                   // cross in the foreground colour.
                                   return ui::svg()
                                       .path(state.is_pressed ? ui::SharedString(o::icons::CLOSE_CIRCLE) : ui::SharedString(o::icons::CLOSE))
                                       .w(ui::px(16))
                                       .h(ui::px(16))
                                       .color(color);
                               }));
            }(),
            app)),
        "Hover, focus, or press the button to drive the custom icon from its live render state.");
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body("close-disabled", row(o::CloseButton("cb-disabled").is_disabled(true)), app)));
    // Three corners keep the radius of 4; the `sx` step squares the top left one.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "close-styling",
            row(o::CloseButton("cb-styling").radius(4).sx([](ui::Div d) { return std::move(d).rounded_tl(0); })),
            app)),
        "`radius` sets the corners; `sx` squares the top-left corner, including while pressed.");

    // The scaffold receives all sections and picks what to show.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
