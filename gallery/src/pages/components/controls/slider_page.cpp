// The Slider page: twenty-two sections of sliders. Three groups share Gallery state, so moving one
// member moves the others on the next frame: `slider_value` ("sl-vert", "sl-fmt", "sl-step" and the
// disabled "sl-step-disabled"), the demo value "sl-controlled" ("sl-controlled", "sl-output" and the
// paragraph under them) and `slider_range` ("sl-range", "sl-lock", "sl-form"). "sl-continuous" keeps
// its own value; only its label follows the demo flag "sl-seeking" that its drag hooks set. Every
// other slider keeps its value in its own slot. The page offers no specimen ids: the section filter
// alone picks its sections.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/slider.hpp"
#include "orvane/format.hpp"
#include "orvane/types.hpp"
#include "pages/components/controls/control_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Builds a fresh list of sections on every call, reading the Gallery through a const reference and
// returning the result through the page scaffold. An edit runs a handler, the handler writes the
// Gallery, and the next build passes the stored number back to the sliders that show it. Sliders
// given only a default have no change handler, so their values never reach the Gallery. In the
// form section order matters, because the slider and the form are moved from after their fields
// and submit handler are taken.
ui::AnyElement slider_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Slider);
    // Positions the single-value sliders of its group. "sl-range", "sl-lock" and "sl-form" also
    // receive it as their default, but they take their two live positions from `slider_range`
    // through `values`.
    const float value = gallery.slider_value;
    // The key must be spelled the same here and in the two handlers that write it. 40 is the
    // fallback for a key with nothing stored yet.
    const float volume = gallery.demo_value("sl-controlled", 40.0f);
    // The drag hooks receive the window and the app but no Gallery, so each captures its own
    // handle to reach it. Being weak, the handle does not keep the Gallery alive.
    const auto seeking_on = cx.weak_handle();
    const auto seeking_off = cx.weak_handle();

    std::vector<DemoSection> sections;
    // Matches the number of sections added below. It only saves reallocations, so a section added
    // without raising it still works.
    sections.reserve(22);
    // An uncontrolled single-value slider names its start twice, in the constructor and in
    // `default_value`, and the two agree. Sliders such as "sl-vert" leave out `default_value` and
    // pass the live number, which ties them to the Gallery.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(col(ui::div().w(ui::px(320)).child(o::Slider("sl-main", 30).default_value(30).label("Volume").show_value(true)))),
        "Labels and values use 14px text with a 20px line height, independent of the surrounding text style.");
    sections.emplace_back("Steps", ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-indicators-0", 40)
                                                                           .default_value(40)
                                                                           .label("Volume")
                                                                           .show_value(true)
                                                                           .step(10)
                                                                           .show_steps(true)))));
    sections.emplace_back(
        "Marks", ORVANE_SPECIMEN(col(fixed_demo(
                     320, o::Slider("sl-indicators-1", 40)
                              .default_value(40)
                              .label("Volume")
                              .show_value(true)
                              .marks(o::SliderMark(0), o::SliderMark(35).child("Low"), o::SliderMark(100))))));
    sections.emplace_back("Steps and Marks", ORVANE_SPECIMEN(col(fixed_demo(
                                                 320, o::Slider("sl-indicators-2", 40)
                                                          .default_value(40)
                                                          .label("Volume")
                                                          .show_value(true)
                                                          .step(10)
                                                          .show_steps(true)
                                                          .marks(o::SliderMark(0), o::SliderMark(50), o::SliderMark(100))))));
    sections.emplace_back("Range with Steps and Marks", ORVANE_SPECIMEN(col(fixed_demo(
                                                            320, o::Slider("sl-indicators-3", 40)
                                                                     .default_value(40)
                                                                     .label("Volume")
                                                                     .show_value(true)
                                                                     .default_values({20, 80})
                                                                     .step(10)
                                                                     .show_steps(true)
                                                                     .marks(o::SliderMark(0), o::SliderMark(50), o::SliderMark(100))))));
    // A mark need not fall on a step. Counting from 0 in twenties gives 40 and then 60, so the
    // mark at 50 lies between two stops while the start value 40 lies on one.
    sections.emplace_back("Vertical Steps and Marks", ORVANE_SPECIMEN(col(fixed_demo(
                                                          320, o::Slider("sl-indicators-4", 40)
                                                                   .default_value(40)
                                                                   .label("Volume")
                                                                   .show_value(true)
                                                                   .orientation(o::Orientation::Vertical)
                                                                   .step(20)
                                                                   .show_steps(true)
                                                                   .marks(o::SliderMark(0), o::SliderMark(50), o::SliderMark(100))))));
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(col(fixed_demo(
            320, o::Slider("sl-disabled", 30).default_value(30).label("Volume").show_value(true).is_disabled(true)))),
        "A disabled slider keeps its value readable but answers no drag, wheel, or keys.");
    sections.emplace_back(
        "Range Slider Anatomy",
        ORVANE_SPECIMEN(col(fixed_demo(
            320, o::Slider("sl-anatomy", 25)
                     .default_values({25, 75})
                     .label("Price range")
                     .show_value(true)
                     .thumb([](std::size_t index, float v) -> ui::AnyElement {
                         // The index goes into the element id because the thumbs at 25 and 75
                         // would otherwise share one. The number is positioned absolutely, 22px
                         // from the top of an 18px disc, so it sits below the disc and does not
                         // disturb its layout. `{:.0f}` rounds only the text: 24.6 is drawn as 25.
                         return ui::div()
                             .id(ui::ElementId("sl-anatomy-thumb", index))
                             .w(ui::px(18))
                             .h(ui::px(18))
                             .rounded_full()
                             .border(2)
                             .border_color(ui::white())
                             .bg(ui::rgb(0x0085F5))
                             .flex()
                             .items_center()
                             .justify_center()
                             .child(ui::div()
                                        .absolute()
                                        .top(ui::px(22))
                                        .text_size(11.0f)
                                        .child(ui::Text(ui::SharedString(fmt::format("{:.0f}", v)))));
                     })))),
        "A range slider is built from its parts: a `Label`, an `Output`, and a `Track` whose `thumb` closure "
        "is handed "
        "the state so it can draw one thumb per value.");
    // With no visible label, `aria_label` is what names this slider for assistive technology.
    sections.emplace_back(
        "Vertical",
        ORVANE_SPECIMEN(row(o::Slider("sl-vert", value)
                                .aria_label("Volume")
                                .orientation(o::Orientation::Vertical)
                                .on_change(change(cx, [](Gallery& g, float v) { g.slider_value = v; })))));
    // A range uses `on_change_all` because its handler receives the whole list. An `on_change`
    // handler gets one float, which does not say which thumb moved. Moving {20, 80} to {30, 80} is
    // thus a single write of both ends.
    sections.emplace_back(
        "Range", ORVANE_SPECIMEN(col(fixed_demo(
                     320, o::Slider("sl-range", value)
                              .label("Price range")
                              .default_value(value)
                              .values(gallery.slider_range)
                              .on_change_all(change(cx, [](Gallery& g, const std::vector<float>& v) { g.slider_range = v; }))))));
    // Slider and paragraph both use the `volume` read at the top of the build, so they agree
    // within a frame. Only the text is rounded: 42.6 prints as "Value: 43".
    sections.emplace_back(
        "Controlled Value",
        ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-controlled", volume)
                                                .label("Volume")
                                                .show_value(true)
                                                .on_change(change(cx, [](Gallery& g, float v) {
                                                    g.set_demo_value("sl-controlled", v);
                                                }))),
                            para(fmt::format("Value: {:.0f}", volume), app))));
    // Limits and steps are in the slider's own units, not the displayed ones. The percent slider
    // works in fractions, so 0.35 is 35 percent and a step of 0.01 is one percentage point. The
    // budget slider has 5000 / 50 = 100 steps and starts on the 24th, 1200 / 50.
    sections.emplace_back(
        "Custom Value Formatting",
        ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-fmt-pct", 0.35f)
                                                .default_value(0.35f)
                                                .min_value(0)
                                                .max_value(1)
                                                .step(0.01f)
                                                .label("Opacity")
                                                .show_value(true)
                                                .format_options(o::NumberFormat::percent())),
                            fixed_demo(320, o::Slider("sl-fmt-cur", 1200)
                                                .default_value(1200)
                                                .min_value(0)
                                                .max_value(5000)
                                                .step(50)
                                                .label("Budget")
                                                .show_value(true)
                                                .format_options(o::NumberFormat::for_currency("USD"))))));
    // The currency format concerns the readout. The handler still stores a plain float, so the
    // same number can feed "sl-vert" and "sl-step", which set no format.
    sections.emplace_back(
        "Format options",
        ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-fmt", value)
                                                .label("Budget")
                                                .show_value(true)
                                                .format_options(o::NumberFormat::for_currency("EUR"))
                                                .on_change(change(cx, [](Gallery& g, float v) { g.slider_value = v; }))))));
    sections.emplace_back(
        "Custom Output Display",
        ORVANE_SPECIMEN(col(ui::div().w(ui::px(320)).child(o::Slider("sl-output", volume)
                                        .label("Brightness")
                                        .output([](const std::vector<float>& values,
                                                   const std::vector<std::string>& labels) -> ui::AnyElement {
                                            // `front()` needs a non-empty list, which holds
                                            // because this slider has one value; for a range it
                                            // would show the first thumb alone. The percent sign
                                            // is literal text and scales nothing, so 40 gives
                                            // "40%" followed by the slider's own label in
                                            // brackets.
                                            return o::Chip()
                                                .variant(o::ChipVariant::Soft)
                                                .color(o::Color::Accent)
                                                .radius(4)
                                                .text_size(12)
                                                .child(o::ChipLabel().child(ui::Text(ui::SharedString(
                                                    fmt::format("{:.0f}% ({})", values.front(), labels.front())))));
                                        })
                                        .on_change(change(cx, [](Gallery& g, float v) {
                                            // This is the "Controlled Value" key, not this
                                            // slider's id. The slider is built from `volume`, so a
                                            // number written under "sl-output" would not be read
                                            // back by the next build.
                                            g.set_demo_value("sl-controlled", v);
                                        }))))),
        "The output closure receives every live value and its formatted thumb label.");
    sections.emplace_back(
        "Range Slider",
        ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-range-slider", 100)
                                                .default_values({100, 500})
                                                .min_value(0)
                                                .max_value(1000)
                                                .step(50)
                                                .label("Price Range")
                                                .show_value(true)
                                                .format_options(o::NumberFormat::for_currency("USD"))))),
        "An uncontrolled range specimen: two thumbs seeded at 100 and 500 over a 0-1000 span, stepping by 50 and "
        "formatted as US dollars.");
    sections.emplace_back(
        "Basic Usage",
        ORVANE_SPECIMEN(col(fixed_demo(
            320,
            o::Slider("sl-basic", 100).min_value(0).max_value(200).default_value(100).label("Storage").show_value(true)))),
        "The plainest slider: one thumb, a label, and the value readout, uncontrolled.");
    // The label is chosen during the build, so its text changes when a build follows a drag hook:
    // the start hook leads to "Preview paused" and the end hook back to "Preview playing".
    // "sl-presets" lists its stops because they are uneven. A fixed step of 0.25 would reach all
    // five but also add 0.75, 1.25 and 1.75.
    sections.emplace_back(
        "Native Seeking",
        ORVANE_SPECIMEN(col(
            fixed_demo(320, o::Slider("sl-continuous", 0.5f)
                                .default_value(0.5f)
                                .max_value(1)
                                .continuous(true)
                                .sx([](ui::Div d) { return std::move(d).rounded(9999); })
                                .show_value(true)
                                .label(gallery.demo_flag("sl-seeking", false) ? ui::SharedString("Preview paused") : ui::SharedString("Preview playing"))
                                .on_drag_start([seeking_on](ui::Window&, ui::App& a) {
                                    (void)seeking_on.update(a, [](Gallery& g, ui::Context<Gallery>& c) {
                                        // Written before `notify`, so the build that the
                                        // notification asks for already sees the flag.
                                        g.set_demo_flag("sl-seeking", true);
                                        c.notify();
                                    });
                                })
                                .on_drag_end([seeking_off](ui::Window&, ui::App& a) {
                                    (void)seeking_off.update(a, [](Gallery& g, ui::Context<Gallery>& c) {
                                        // Must use the same key as the start hook, or the label
                                        // would stay at "Preview paused" after the drag ends.
                                        g.set_demo_flag("sl-seeking", false);
                                        c.notify();
                                    });
                                })),
            fixed_demo(320, o::Slider("sl-presets", 1)
                                .aria_label("Zoom")
                                .default_value(1)
                                .min_value(0.25f)
                                .max_value(2)
                                .steps({0.25f, 0.5f, 1, 1.5f, 2})
                                .show_value(true)))),
        "Continuous seeking brackets pointer updates with drag hooks; arbitrary presets retain keyboard navigation.");
    // Both sliders start at 40 and differ only in size and label. The first never calls `size`, so
    // its label "Md" is right only while that is the default.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(col(
            fixed_demo(320, o::Slider("sl-size-md", 40).default_value(40).label("Md").show_value(true)),
            fixed_demo(320,
                       o::Slider("sl-size-sm", 40).default_value(40).size(o::SliderSize::Sm).label("Sm").show_value(true)))),
        "`size` is Orvane's additive scale: `Md` is v3's 20px rail with its two-layer thumb, and `Sm` is an 8px pill "
        "with a single 14px knob inside an 18px hit box.");
    sections.emplace_back(
        "Vertical Orientation",
        ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-vert-orientation", 30)
                                                .default_value(30)
                                                .label("Volume")
                                                .show_value(true)
                                                .orientation(o::Orientation::Vertical)))),
        "The vertical specimen grows upward with its label attached.");
    // Key 0 picks the first thumb of the pair. The lock covers input on this slider only: the pair
    // is shared, so moving the first thumb of "sl-range" or "sl-form" still moves the locked one
    // on the next build.
    sections.emplace_back(
        "Disabled Thumb",
        ORVANE_SPECIMEN(col(fixed_demo(
            320, o::Slider("sl-lock", value)
                     .label("Price range")
                     .default_value(value)
                     .values(gallery.slider_range)
                     .disabled_keys({0})
                     .on_change_all(change(cx, [](Gallery& g, const std::vector<float>& v) { g.slider_range = v; }))))),
        "`Slider.Thumb.isDisabled` fixes one thumb \u2014 dimmed, out of the roving tab stop, answering no drag or keys "
        "\u2014 while the other thumb keeps moving: the contrast a whole-slider `isDisabled` cannot show.");
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(col(fixed_demo(320, [&] {
                                // Held in a variable because it is used twice, first for its form
                                // fields and then as a child of the form. The names "min" and
                                // "max" set here are the keys the submit handler looks up, so they
                                // must change together.
                                o::Slider slider = o::Slider("sl-form", value)
                                                    .label("Price range")
                                                    .default_value(value)
                                                    .values(gallery.slider_range)
                                                    .start_name("min")
                                                    .end_name("max")
                                                    .on_change_all(change(cx, [](Gallery& g, const std::vector<float>& v) {
                                                        g.slider_range = v;
                                                    }));
                                o::Form form;
                                // Has to run before the slider is moved into the form, since a
                                // moved-from slider cannot be relied on for its fields.
                                for (o::FormField& field : slider.form_fields()) form.field(std::move(field));
                                // A field without text becomes an empty string through `value_or`.
                                // The stored result still holds its two labels, as "min=, max=",
                                // so after any submit it is non-empty and the outcome line no
                                // longer says "Nothing submitted yet".
                                form = std::move(form).on_submit(change(cx, [](Gallery& g, const o::FormData& data) {
                                    g.input_submitted = fmt::format("min={}, max={}", data.text("min").value_or(""),
                                                                    data.text("max").value_or(""));
                                }));
                                // Taken after `on_submit` is set and before the form is moved. The
                                // button becomes a child of that same form and captures the
                                // handler by value, because this local is gone by the time of a
                                // press.
                                const o::FormHandler submit = form.submit_handler();
                                return std::move(form)
                                    .child(std::move(slider))
                                    .child(o::Button("sl-form-submit")
                                               .label("Save")
                                               .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); }));
                            }()),
                            outcome_line(gallery.input_submitted.empty() ? std::string("Nothing submitted yet")
                                                                 : "Submitted: " + gallery.input_submitted,
                                 app))),
        "`Slider.Thumb.name` names each end of a range. `form_fields` hands the pair to the `Form` \u2014 it is told "
        "its fields, with no context propagation \u2014 so a submission carries one value per named thumb.");
    // The disabled slider has no handler but is built from the same `value`, so it still follows:
    // moving "sl-step" from 30 to 40 puts both at 40 on the next build.
    sections.emplace_back(
        "Step & disabled",
        ORVANE_SPECIMEN(col(fixed_demo(320, o::Slider("sl-step", value)
                                                .step(10)
                                                .label("Step 10")
                                                .show_value(true)
                                                .on_change(change(cx, [](Gallery& g, float v) { g.slider_value = v; }))),
                            fixed_demo(320, o::Slider("sl-step-disabled", value).is_disabled(true).label("Disabled")))));

    // The scaffold chooses between the full page and a preview, so the sections above are all
    // added without any condition.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
