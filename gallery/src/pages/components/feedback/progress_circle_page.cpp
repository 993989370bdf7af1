// The Progress Circle page: rings in every size and colour, the spinning quarter arc, a ring beside
// its own caption, labelled sizes, and the Value Transition demo, whose button flips a Gallery flag
// between 25 and 85 so the ring's arc eases from one to the other.
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/progress.hpp"
#include "orvane/types.hpp"
#include "pages/components/feedback/feedback_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds seven sections of progress rings, six of them fixed and one driven by a flag held in the
// Gallery. The flag is read at the top of the call and decides both the ring's value and the
// button's caption; a press writes the opposite flag back through the context, and a later call
// draws the other state. The gallery parameter is const, so that handler is the one place that
// changes state.
ui::AnyElement progress_circle_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::ProgressCircle);
    const bool circle_transition = gallery.demo_flag("progress-circle-transition", false);
    // With the flag false the ring stands at 25 and the button offers 85; with it true the ring
    // stands at 85 and the button offers 25. These numbers are repeated in the button's captions,
    // so change them together.
    const float circle_value = circle_transition ? 85 : 25;

    std::vector<DemoSection> sections;
    sections.reserve(7);
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body("progress-circle-main", row(o::ProgressCircle().value(60)), app)));
    sections.emplace_back("Sizes", ORVANE_SPECIMEN(row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                              return specimen_body(fmt::format("progress-circle-size-{}", s.name()),
                                                   o::ProgressCircle().value(70).size(s), app);
                          })))));
    // The colour's label is shown beside its ring as a caption, while its name goes into the
    // specimen key, so the visible text can change without changing the key.
    sections.emplace_back("Colors", ORVANE_SPECIMEN(row(els(o::Color::ALL | std::views::transform([&](o::Color c) {
                              return specimen_body(fmt::format("progress-circle-color-{}", c.name()),
                                                   spec(ui::SharedString(c.label()), o::ProgressCircle().value(70).color(c), app),
                                                   app);
                          })))));
    sections.emplace_back("Indeterminate", ORVANE_SPECIMEN(specimen_body(
                                               "progress-circle-indeterminate",
                                               row(o::ProgressCircle().is_indeterminate(true)), app)));
    // The caption is plain text next to the ring and is not derived from it: "75% Complete" must
    // be edited by hand if the value 75 changes.
    sections.emplace_back("With Label",
                          ORVANE_SPECIMEN(specimen_body("progress-circle-label",
                                                        row(ui::div()
                                                                .flex()
                                                                .items_center()
                                                                .gap(ui::px(12))
                                                                .child(o::ProgressCircle().value(75))
                                                                .child(ui::div().text_size(14).child(ui::Text("75% Complete")))),
                                                        app)));
    // The stroke is a fixed share of the ring, 4/36 or one ninth of its width, so a 36px ring has
    // a 4px stroke and an 18px ring a 2px one.
    sections.emplace_back(
        "Custom SVG Props",
        ORVANE_SPECIMEN(col(row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
            return specimen_body(fmt::format("progress-circle-size-{}", s.name()),
                                 spec(ui::SharedString(s.label()), o::ProgressCircle().value(60).size(s), app), app);
        }))))),
        "The stroke keeps a fixed 4/36 view-box ratio as the circle scales; custom SVG attributes are not exposed by "
        "this canvas-backed port.");
    // This ring is given an explicit id because its arc has to be carried over from one frame to
    // the next; the id must stay the same in both states, or there would be no earlier arc to ease
    // from.
    sections.emplace_back(
        "Value Transition",
        ORVANE_SPECIMEN(specimen_body(
            "progress-circle-transition",
            row(o::ProgressCircle().id("progress-circle-transition-ring").value(circle_value),
                o::Button("progress-circle-transition-toggle")
                    .label(circle_transition ? "Show 25%" : "Show 85%")
                    .size(o::Size::Sm)
                    .variant(o::Variant::Secondary)
                    .on_press(change(cx, [circle_transition](Gallery& g) {
                        // The flag is captured by value, so a press stores the opposite of what
                        // was on screen when the button was built. Two presses handled before the
                        // next build store the same value and do not cancel out. The key must
                        // match the one read at the top of the function.
                        g.set_demo_flag("progress-circle-transition", !circle_transition);
                    }))),
            app)),
        "Determinate value changes interpolate the retained arc over Velora's 300ms ease-out stroke transition; "
        "reduced motion settles directly.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
