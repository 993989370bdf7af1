// The Button page: eighteen sections of live buttons, each shown above the very expression that builds
// it. Two specimens write the Gallery: the press counter and the two-second upload.
#include <chrono>
#include <cstdint>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/buttons/button_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/task.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
using namespace std::chrono_literals;

// Marks the upload pending; a task clears it two seconds later, whether or not the page is still shown.
void start_upload(Gallery& g, ui::Context<Gallery>& cx) {
    // The flag is written before the task is spawned, so it is already true when the press handler
    // returns, and the next build that reads it shows the pending button. Only the reset is left
    // to the task.
    g.button_upload_pending = true;
    // The lambda captures nothing and takes the weak handle as an argument. A coroutine copies its
    // parameters into its own frame, whereas captures would stay in the lambda object and could be
    // gone when the body resumes after the wait. Detaching lets the task run on without anyone
    // here holding it.
    cx.app()
        .spawn(
            [](ui::AsyncApp acx, ui::WeakHandle<Gallery> gallery) -> ui::Task<> {
                // The wait suspends only this task. The length is also stated in words in the
                // caption of "Loading State", so change the two together.
                co_await acx.timer(2000ms);
                (void)acx.update([&](ui::App& app) {
                    // After the wait the Gallery is reached again through the weak handle, because
                    // no reference to it may be kept across the suspension. The result of `update`
                    // is dropped, so nothing here reacts if the write did not take place.
                    change(gallery, app, [](Gallery& state) { state.button_upload_pending = false; });
                });
            },
            cx.weak_handle())
        .detach();
}

}  // namespace

// Rebuilds the whole page from the two values passed in: it fills `sections` in order and hands
// them to `component_page_or_preview`. No state is kept in this function. A handler changes the
// Gallery, and the new value comes back as an argument of a later call, so a label or a pending
// flag must be derived from the parameters and not from anything remembered here.
ui::AnyElement button_page(std::uint32_t clicks, bool button_upload_pending, ui::Context<Gallery>& cx) {
    // The same `app` serves the theme lookup, the icons and the specimen helpers, while `cx` is
    // needed only where a handler has to write the Gallery.
    ui::App& app = cx.app();
    // Selects the catalogue entry that supplies the title, description and import line in the
    // return statement.
    const Page page(Page::Button);
    // The text colour of a Primary button, for the spinners that stand in its label.
    const ui::Hsla pending_foreground = o::ActiveTheme::colors(app).accent.foreground;

    // Sections are passed on in the order they are appended. Each entry is a title, a specimen
    // and, for some, a caption.
    std::vector<DemoSection> sections;
    // Matches the eighteen `emplace_back` calls below. It only saves reallocations: a nineteenth
    // section would still be stored correctly, but the number should follow the count.
    sections.reserve(18);
    // The first argument of `specimen_body` is the key by which a specimen is identified. Here the
    // key and the button's element id are the same string.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body("btn-usage", row(o::Button("btn-usage").label("Click me")), app)));
    // One button for each entry of `Variant::ALL`, so a variant added to that list appears here
    // without an edit. The view is lazy: the lambda runs as `els` walks it, and the only thing it
    // borrows is `app`.
    sections.emplace_back(
        "Variants", ORVANE_SPECIMEN(row(els(o::Variant::ALL | std::views::transform([&](o::Variant v) {
                                                // One string serves as the specimen key and, through
                                                // `el_id`, as the element id. A variant whose
                                                // `name()` were `x` would get `btn-v-x`, so names
                                                // have to differ for the ids to stay unique.
                                                const std::string key = fmt::format("btn-v-{}", v.name());
                                                // An optional gives the lambda one return type for
                                                // both outcomes: a button when the specimen is
                                                // wanted, and empty when it is not.
                                                std::optional<o::Button> button;
                                                // The check comes before construction, so an
                                                // unwanted specimen costs a key and an empty
                                                // optional but no button.
                                                if (specimen_wanted(key, app))
                                                    button.emplace(o::Button(el_id(key)).label(v.label()).variant(v));
                                                // An empty optional is still an element of the view,
                                                // so the view has as many entries as `Variant::ALL`
                                                // even when nothing was built.
                                                return button;
                                            })))));
    // The same pattern as "Variants", driven by `Size::ALL`. The variant is left unset, so size is
    // the only setting that differs between these buttons.
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                                             // The `btn-s-` prefix keeps these ids apart from the
                                             // variant buttons, which are on the same page.
                                             const std::string key = fmt::format("btn-s-{}", s.name());
                                             std::optional<o::Button> button;
                                             // This section calls `specimen_wanted` for each
                                             // button instead of wrapping the row in one
                                             // `specimen_body`, so every size can be picked out by
                                             // its own key.
                                             if (specimen_wanted(key, app))
                                                 button.emplace(o::Button(el_id(key)).label(s.label()).size(s));
                                             return button;
                                         })))));
    // Icon and text are passed as children instead of through `label`, so `aria_label` repeats the
    // visible words by hand. Change both when renaming a button. Children appear in call order,
    // which is what puts the icon in front.
    sections.emplace_back(
        "With Icons",
        ORVANE_SPECIMEN(row(
            o::Button("btn-i-1").aria_label("Search").child(icon(o::icons::GLOBE, app)).child(ui::Text("Search")),
            o::Button("btn-i-2")
                .aria_label("Add Member")
                .variant(o::Variant::Secondary)
                .child(icon(o::icons::PLUS, app))
                .child(ui::Text("Add Member")),
            o::Button("btn-i-3")
                .aria_label("Email")
                .variant(o::Variant::Tertiary)
                .child(icon(o::icons::MAIL, app))
                .child(ui::Text("Email")),
            o::Button("btn-i-4")
                .aria_label("Delete")
                .variant(o::Variant::Danger)
                .child(icon(o::icons::TRASH, app))
                .child(ui::Text("Delete")))));
    // With no text child, `aria_label` is the only place where these buttons say what they do, so
    // it must not be dropped. `is_icon_only` is set on each one explicitly in addition to giving
    // it a lone icon.
    sections.emplace_back(
        "Icon Only",
        ORVANE_SPECIMEN(row(o::Button("btn-io-1")
                                .aria_label("More")
                                .is_icon_only(true)
                                .variant(o::Variant::Tertiary)
                                .child(icon(o::icons::ELLIPSIS, app)),
                            o::Button("btn-io-2")
                                .aria_label("Settings")
                                .is_icon_only(true)
                                .variant(o::Variant::Secondary)
                                .child(icon(o::icons::GEAR, app)),
                            o::Button("btn-io-3")
                                .aria_label("Delete")
                                .is_icon_only(true)
                                .variant(o::Variant::Danger)
                                .child(icon(o::icons::TRASH, app)))));
    // `is_pending` is the constant true here, so this button stays in its pending look. The
    // content closure copies the colour instead of referring to the local, which keeps it valid if
    // the button calls it after this function has returned.
    sections.emplace_back(
        "Loading",
        ORVANE_SPECIMEN(specimen_body(
            "btn-loading",
            row(o::Button("btn-loading")
                    .aria_label("Uploading...")
                    .is_pending(true)
                    .content([pending_foreground](const o::util::InteractiveState& state) -> ui::AnyElement {
                        // The row is built afresh on each call of the closure, with 8 pixels
                        // between the spinner and the text.
                        auto content = ui::div().flex().flex_row().items_center().gap(ui::px(8));
                        // Adding a child consumes the row, so the result is assigned back before
                        // the text is appended. The spinner has to be added first to stand to the
                        // left of the text.
                        if (state.is_pending)
                            content = std::move(content).child(o::Spinner("btn-loading-spinner")
                                                                   .size(o::SpinnerSize::Sm)
                                                                   .current_color(pending_foreground));
                        return std::move(content).child(ui::Text("Uploading..."));
                    })),
            app)),
        "A static pending button: the spinner replaces the label's leading slot while `is_pending` holds, and "
        "the caller decides when the work is done.");
    // The full round trip: a press runs `start_upload`, which sets the Gallery's flag; a later
    // build receives `button_upload_pending` as true and passes it to `is_pending`; the closure
    // then sees it in its state and draws the spinner. When the task clears the flag, the next
    // build returns to "Upload File".
    sections.emplace_back(
        "Loading State",
        ORVANE_SPECIMEN(specimen_body(
            "btn-loading-state",
            row(o::Button("btn-loading-state")
                    .aria_label("Upload File")
                    .is_pending(button_upload_pending)
                    .content([pending_foreground](const o::util::InteractiveState& state) -> ui::AnyElement {
                        auto content = ui::div().flex().flex_row().items_center().gap(ui::px(8));
                        // The branch reads the state the button hands in and not the page's
                        // parameter, so the content follows the button's own pending state and the
                        // closure needs to capture nothing but the colour.
                        if (!state.is_pending) return std::move(content).child(ui::Text("Upload File"));
                        return std::move(content)
                            .child(o::Spinner("btn-loading-state-spinner")
                                       .size(o::SpinnerSize::Sm)
                                       .current_color(pending_foreground))
                            .child(ui::Text("Uploading..."));
                    })
                    .on_press(change(cx, start_upload))),
            app)),
        "The caller owns the pending window: pressing starts an upload and the state resets itself after two "
        "seconds.");
    // The 400 pixel column gives `full_width` a definite width to fill, so both buttons come out
    // equally wide whatever their content.
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(col(ui::div()
                                .flex()
                                .flex_col()
                                .w(ui::px(400))
                                .gap(ui::px(12))
                                .child(o::Button("btn-full").label("Primary Button").full_width(true))
                                .child(o::Button("btn-full-icon")
                                           .aria_label("With Icon")
                                           .full_width(true)
                                           .child(icon(o::icons::PLUS, app))
                                           .child(ui::Text("With Icon"))))));
    // Walks the variants again with `is_disabled(true)`, so each disabled look can be compared
    // with its counterpart in "Variants".
    sections.emplace_back(
        "Disabled State",
        ORVANE_SPECIMEN(row(els(o::Variant::ALL | std::views::transform([&](o::Variant v) {
                                    // The prefix is `btn-d-` and not `btn-v-` because both
                                    // sections walk the same names; sharing a prefix would give
                                    // two buttons on one page the same id.
                                    const std::string key = fmt::format("btn-d-{}", v.name());
                                    std::optional<o::Button> button;
                                    if (specimen_wanted(key, app))
                                        button.emplace(
                                            o::Button(el_id(key)).label(v.label()).variant(v).is_disabled(true));
                                    return button;
                                })))));
    // Three buttons that differ only in id, icon and text. The column is fixed at 280 pixels, and
    // `full_width` makes each one fill it regardless of text length.
    sections.emplace_back(
        "Social Buttons",
        ORVANE_SPECIMEN(col(ui::div()
                                .flex()
                                .flex_col()
                                .w(ui::px(280))
                                .gap(ui::px(12))
                                .child(o::Button("btn-soc-1")
                                           .aria_label("Sign in with Email")
                                           .variant(o::Variant::Tertiary)
                                           .full_width(true)
                                           .child(icon(o::icons::MAIL, app))
                                           .child(ui::Text("Sign in with Email")))
                                .child(o::Button("btn-soc-2")
                                           .aria_label("Sign in with a passkey")
                                           .variant(o::Variant::Tertiary)
                                           .full_width(true)
                                           .child(icon(o::icons::KEY, app))
                                           .child(ui::Text("Sign in with a passkey")))
                                .child(o::Button("btn-soc-3")
                                           .aria_label("Single sign-on")
                                           .variant(o::Variant::Tertiary)
                                           .full_width(true)
                                           .child(icon(o::icons::GLOBE, app))
                                           .child(ui::Text("Single sign-on"))))),
        "Full-width tertiary buttons behind a leading brand mark. The marks are trademarks, so this example shows "
        "the same layout with its own glyphs.");
    // The specimen has to be a single expression, so the preset is declared inside a lambda that
    // is called on the spot. It captures nothing, which means the example stands on its own and
    // cannot use the page's locals.
    sections.emplace_back("Adding custom variants", ORVANE_SPECIMEN([] {
                              auto custom_button = [](ui::ElementId id, ui::SharedString label) {
                                  // Id and label are taken by value and moved on, so callers can
                                  // pass literals. The preset returns a plain `Button`, which
                                  // leaves a caller free to chain further settings onto it.
                                  return o::Button(std::move(id))
                                      .label(std::move(label))
                                      .variant(o::Variant::Secondary)
                                      .size(o::Size::Lg)
                                      .sx([](ui::Div d) { return std::move(d).rounded_full(); });
                              };
                              return row(custom_button("btn-custom-primary", "Custom Button"),
                                         custom_button("btn-custom-secondary", "Another Preset"));
                          }()),
                          "Fix a preset in place: a constructor layers its own radius and emphasis on top of the "
                          "base, and callers keep the plain `Button` API.");
    // The plain numbers are pixels, as the labels say: 200 by 56 for the first and a floor of 160
    // for the third, which its short label would not reach. `items_start` keeps the lower buttons
    // at their own height beside the 56 pixel one.
    sections.emplace_back(
        "Pixel Geometry",
        ORVANE_SPECIMEN(specimen_body(
            "btn-pixel-geometry",
            row(ui::div()
                    .flex()
                    .flex_row()
                    .items_start()
                    .gap(ui::px(12))
                    .child(o::Button("btn-geom-sized").label("200 x 56").width(200).height(56))
                    .child(o::Button("btn-geom-roomy").label("Roomy").padding_x(32))
                    .child(o::Button("btn-geom-min").label("Min 160").min_width(160))),
            app)),
        "`width`, `min_width`, `height` and `padding_x` set the box in place of the size ladder. An explicit "
        "pixel `width` beats `full_width`, and the pressed skin keeps the fixed box.");
    // The large button overrides both size and weight. The small one sets only the size, so its
    // weight is still the medium of the size step, as its label claims.
    sections.emplace_back(
        "Text Metrics",
        ORVANE_SPECIMEN(specimen_body(
            "btn-text-metrics",
            row(o::Button("btn-metrics-large")
                    .label("18px SemiBold")
                    .text_size(18)
                    .font_weight(ui::FontWeight::semibold()),
                o::Button("btn-metrics-small").label("12px medium").text_size(12)),
            app)),
        "`text_size` and `font_weight` restyle the label in place of the size step's `text-sm font-medium`; a "
        "size that is a step of the `ui` layer's type scale keeps that step's paired line height.");
    // Worked example: the 400 pixel row loses 16 to its two 8 pixel gaps, leaving 384. If "Fixed"
    // took 84, the two growing buttons would get 150 each, however different their labels are,
    // since `flex-1` shares from a zero basis.
    sections.emplace_back(
        "Flex Fill",
        ORVANE_SPECIMEN(specimen_body("btn-flex-fill",
                                      row(ui::div()
                                              .flex()
                                              .flex_row()
                                              .w(ui::px(400))
                                              .gap(ui::px(8))
                                              .child(o::Button("btn-grow-fill").label("Fill").grow(true))
                                              .child(o::Button("btn-grow-share").label("Shares too").grow(true))
                                              .child(o::Button("btn-grow-fixed").label("Fixed"))),
                                      app)),
        "`grow` is v3's `flex-1` plus `min-w-0`: the growing buttons share the row's free width and compress "
        "below their content width when the row is tight, while the fixed one keeps its own.");
    // The label shows the count as it was when this build ran. The handler raises the Gallery's
    // counter and not `clicks`, which is only a copy, so the new number appears with the next
    // build.
    sections.emplace_back(
        "Press handler",
        ORVANE_SPECIMEN(col(o::Button("btn-press")
                                .label(fmt::format("Pressed {} times", clicks))
                                .on_press(change(cx, [](Gallery& g) { ++g.button_clicks; })))));
    // Two ways to the same root: the first two buttons go through `sx`, the third calls the
    // styling methods directly on the `Button`.
    sections.emplace_back(
        "Sx slot",
        ORVANE_SPECIMEN(row(
            o::Button("btn-sx-sized").label("200x56").sx([](ui::Div d) {
                // The closure receives the root element by value and must return it; the returned
                // element is the one that carries the 200 by 56 size.
                return std::move(d).w(ui::px(200)).h(ui::px(56));
            }),
            o::Button("btn-sx-tinted").label("Orange").sx([](ui::Div d) {
                // The eight hex digits are red, green, blue and alpha: `0xffa500ff` is orange at
                // full opacity and `0x000000ff` is opaque black. The text colour is set along with
                // the fill so that the label stays legible on it.
                return std::move(d).bg(ui::rgba(0xffa500ff)).text_color(ui::rgba(0x000000ff));
            }),
            o::Button("btn-styled-root")
                .label("Direct Styled")
                .bg(ui::rgba(0x7828c8ff))
                .text_color(ui::rgba(0xffffffff))
                .rounded(12))),
        "Components with an `sx` slot also take the `ui` layer's own styling methods (`bg`, `text_color`, "
        "`rounded`, ...). Its methods and `sx` refine the same root after the variant and theme values; later "
        "calls win for properties both set.");
    // The two buttons differ in where the fade starts. The first rests on the orange set through
    // `sx`; the second has no `sx`, so it rests on the Secondary variant's own fill.
    sections.emplace_back(
        "Custom hover fill",
        ORVANE_SPECIMEN(row(o::Button("btn-hover-bg-sx")
                                .label("Tinted hover")
                                .sx([](ui::Div d) {
                                    // This is the resting end of the fade. `hover_bg` supplies the
                                    // darker orange at the other end, and the text stays black at
                                    // both.
                                    return std::move(d).bg(ui::rgba(0xffa500ff)).text_color(ui::rgba(0x000000ff));
                                })
                                .hover_bg(ui::rgba(0xcc7000ff)),
                            o::Button("btn-hover-bg-variant")
                                .label("Variant resting fill")
                                .variant(o::Variant::Secondary)
                                .hover_bg(ui::rgba(0x7828c8ff)))),
        "An `sx` background alone holds through hover, because the fade would otherwise ease the variant colour "
        "back over the override. `hover_bg` names the other end instead, so a caller-owned surface keeps the "
        "`transition-colors` fade.");
    // The `sx` refinement applies after the component's own values, so `rounded_tl(0)` replaces
    // just one of the corners that `radius(8)` set. The result is 0 at the top left and 8 at the
    // other three.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("btn-styling",
                                      row(o::Button("btn-styling")
                                              .radius(8)
                                              .sx([](ui::Div d) { return std::move(d).rounded_tl(0); })
                                              .label("Click me")),
                                      app)),
        "`radius` sets the corners; `sx` squares the top-left corner, including while pressed.");

    // Every section is handed over in both modes; the scaffold decides whether to lay out the
    // documentation page or a single specimen.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
