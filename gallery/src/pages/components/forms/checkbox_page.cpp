// The Checkbox page: sixteen sections of checkboxes. "Controlled" and "Render Props" share the demo
// flag "cb-controlled"; the "select all" of "Indeterminate" reads and writes two Gallery fields; every
// other checkbox keeps its selection in its own per-element state.
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the page from two kinds of checkbox. Controlled ones get is_selected from the Gallery and
// report presses through on_change, which writes the Gallery for the next build; the others get at
// most a starting value. Where a label is given as an element, the same words are passed again
// through aria_label, so the two must be edited together. Plain string labels are given without
// that repeat.
ui::AnyElement checkbox_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Checkbox);
    // Read once for the two sections that show it, so both agree within a build. The second
    // argument, false, is the value to use while the flag has not been set, which makes both
    // checkboxes start unselected. The handlers must write exactly this key, or their presses
    // would have no effect on what is shown.
    const bool cb_controlled = gallery.demo_flag("cb-controlled", false);

    std::vector<DemoSection> sections;
    // Matches the number of sections added below; it only spares reallocations and may be out of
    // step without harm.
    sections.reserve(16);
    // Sets neither a starting value nor a handler, so this is the component with its default look
    // and its own state.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("cb-main",
                                      col(o::Checkbox("cb-usage")
                                              .name("basic-terms")
                                              .label(ui::div().child(ui::Text("Accept terms and conditions")))
                                              .aria_label("Accept terms and conditions")),
                                      app)),
        "Label content uses 14px medium text with 20px lines, independent of surrounding line height. Toggling "
        "animates: the accent fill scales and fades in while the check stroke draws, and unselecting undraws it; "
        "reduced motion snaps.");
    // Both start selected, so the filled look of the two variants can be compared without a press.
    // Only the primary one sets a radius, 4px, so the pair differs in corner shape as well as in
    // variant.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(col(specimen_body("cb-variant-Primary",
                                          o::Checkbox("cb-v-primary")
                                              .default_selected(true)
                                              .radius(4)
                                              .label(ui::div().child(ui::Text("Primary")))
                                              .aria_label("Primary"),
                                          app),
                            specimen_body("cb-variant-Secondary",
                                          o::Checkbox("cb-v-secondary")
                                              .default_selected(true)
                                              .variant(o::FieldVariant::Secondary)
                                              .label(ui::div().child(ui::Text("Secondary")))
                                              .aria_label("Secondary"),
                                          app))),
        "`radius(px)` replaces the control's default `rounded-md`; `is_round` keeps its documented circle either "
        "way.");
    // One checkbox starts selected and one does not, showing the round shape both filled and
    // empty. Apart from that starting value and the label they are set up alike.
    sections.emplace_back(
        "Full Rounded",
        ORVANE_SPECIMEN(col(specimen_body("cb-rounded-selected",
                                          o::Checkbox("cb-round-1")
                                              .is_round(true)
                                              .default_selected(true)
                                              .label(ui::div().child(ui::Text("Round control")))
                                              .aria_label("Round control"),
                                          app),
                            specimen_body("cb-rounded-unselected",
                                          o::Checkbox("cb-round-2")
                                              .is_round(true)
                                              .label(ui::div().child(ui::Text("Round, unchecked")))
                                              .aria_label("Round, unchecked"),
                                          app))));
    // Both label and description go through the checkbox's own setters here, so the disabled state
    // is set once, on the checkbox, and not on separate text elements.
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body("cb-disabled",
                                      row(o::Checkbox("cb-disabled-feature")
                                              .label("Premium Feature")
                                              .description("This feature is coming soon")
                                              .is_disabled(true)),
                                      app)),
        "A disabled checkbox keeps its value visible but rejects presses and leaves the tab order.");
    // The visible text is a separate Label beside the checkbox, in a row with a 12px gap, and the
    // checkbox itself has no label. aria_label therefore carries the name, and its wording has to
    // be kept equal to the Label's by hand.
    sections.emplace_back(
        "External Label",
        ORVANE_SPECIMEN(specimen_body(
            "cb-external-label",
            row(ui::div()
                    .flex()
                    .flex_row()
                    .items_center()
                    .gap(ui::px(12))
                    .child(o::Checkbox("cb-external").aria_label("Send me marketing emails"))
                    .child(o::Label("Send me marketing emails"))),
            app)));
    // The description belongs to the checkbox and is not a separate paragraph in the column,
    // unlike the status line in "Controlled".
    sections.emplace_back(
        "With Description",
        ORVANE_SPECIMEN(specimen_body("cb-description",
                                      col(o::Checkbox("cb-desc")
                                              .default_selected(true)
                                              .label(ui::div().child(ui::Text("Weekly digest")))
                                              .aria_label("Weekly digest")
                                              .description("One email every Monday morning.")),
                                      app)));
    // default_selected gives a starting value only. Setting it does not make the checkbox
    // controlled, so no handler is needed for presses to take effect.
    sections.emplace_back(
        "Default Selected",
        ORVANE_SPECIMEN(specimen_body("cb-default-selected",
                                      col(o::Checkbox("cb-default")
                                              .default_selected(true)
                                              .label(ui::div().child(ui::Text("On by default")))
                                              .aria_label("On by default")),
                                      app)));
    // The invalid flag and its message are constants, so this specimen shows the error look on
    // every build; no rule here looks at whether the box is ticked.
    sections.emplace_back(
        "Invalid",
        ORVANE_SPECIMEN(specimen_body("cb-invalid",
                                      col(o::Checkbox("cb-invalid")
                                              .is_required(true)
                                              .is_invalid(true)
                                              .validation_errors({"You must accept the terms"})
                                              .label(ui::div().child(ui::Text("Accept the terms")))
                                              .aria_label("Accept the terms")),
                                      app)));
    // The flag makes a full circle: it is read into cb_controlled, passed to is_selected, and
    // written back by on_change. The status line uses the same local, so text and check cannot
    // disagree within one build. The "Render Props" checkbox writes the same flag, so a press
    // there changes this one too.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "cb-controlled",
            col(o::Checkbox("cb-controlled")
                    .is_selected(cb_controlled)
                    .label(ui::div().child(ui::Text("Notifications")))
                    .aria_label("Notifications")
                    .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("cb-controlled", v); })),
                para(cb_controlled ? "Status: selected" : "Status: not selected", app)),
            app)));
    // Selected and indeterminate are two separate Gallery fields, passed on unchanged. No child
    // checkboxes stand behind them, so nothing is counted here, in contrast to a select-all that
    // derives its dash from a set of keys.
    sections.emplace_back(
        "Indeterminate",
        ORVANE_SPECIMEN(specimen_body("cb-indeterminate",
                                      col(o::Checkbox("cb-indeterminate-select-all")
                                              .label("Select all")
                                              .description("Shows indeterminate state (dash icon)")
                                              .is_selected(gallery.cb_select_all_selected)
                                              .is_indeterminate(gallery.cb_select_all_indeterminate)
                                              .on_change(change(cx, [](Gallery& g, bool v) {
                                                  // Stores the value reported by the press, so the
                                                  // check follows what the user was shown as the
                                                  // result.
                                                  g.cb_select_all_selected = v;
                                                  // The dash has its own field and would survive the
                                                  // press if it were not cleared here. Nothing in this
                                                  // handler sets it again, so after one change the
                                                  // checkbox only moves between selected and
                                                  // unselected.
                                                  g.cb_select_all_indeterminate = false;
                                              }))),
                                      app)),
        "A \"select all\" checkbox: it starts indeterminate, and the first change clears the dash and follows the "
        "press.");
    // `name` and `value` are the pair a form submits for this checkbox: the field is "terms" and
    // its value "accepted", not a plain true or false. The specimen sets them on a checkbox that
    // stands alone, with no Form around it.
    sections.emplace_back(
        "Form Integration",
        ORVANE_SPECIMEN(specimen_body("cb-form",
                                      col(o::Checkbox("cb-form")
                                              .name("terms")
                                              .value("accepted")
                                              .is_required(true)
                                              .label(ui::div().child(ui::Text("Accept the terms")))
                                              .aria_label("Accept the terms")),
                                      app)));
    // The caller's content function takes the place of a label and is given the checkbox state, so
    // the text can change with it. Selection is controlled by the same flag as in "Controlled".
    // The name passed to aria_label is fixed, while the visible words depend on the state.
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "cb-render-props",
            col(o::Checkbox("cb-render")
                    .aria_label("Accept terms")
                    .is_selected(cb_controlled)
                    .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("cb-controlled", v); }))
                    .content([](const o::CheckboxState& state) -> ui::AnyElement {
                        // The two literals have different lengths, so the conditional turns both
                        // into const char pointers before the string_view is made. Literals live
                        // for the whole program, so the view cannot outlast its text.
                        return ui::div().child(
                            ui::Text(std::string_view(state.is_selected ? "Terms accepted" : "Accept terms")));
                    })),
            app)));
    // Three indicator functions that differ in the state they react to: the heart and the plus
    // test is_selected and start selected, while the dash tests is_indeterminate and is set to
    // that state. A function that tested the wrong flag would draw nothing for its specimen.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(row(
            specimen_body("cb-indicator-heart",
                          o::Checkbox("cb-ind-heart")
                              .default_selected(true)
                              .indicator([](const o::CheckboxState& state) -> ui::AnyElement {
                                  // Every state needs an element, so unselected yields an empty
                                  // div. Declaring ui::AnyElement as the return type lets this div
                                  // and the svg below come from one lambda.
                                  if (!state.is_selected) return ui::div();
                                  return ui::svg().path(o::icons::HEART_FILL).w(ui::px(10)).h(ui::px(10)).color(
                                      ui::white());
                              })
                              .label(ui::div().child(ui::Text("Heart")))
                              .aria_label("Heart"),
                          app),
            specimen_body("cb-indicator-plus",
                          o::Checkbox("cb-ind-plus")
                              .default_selected(true)
                              .indicator([](const o::CheckboxState& state) -> ui::AnyElement {
                                  // The plus follows the heart's pattern with another icon path,
                                  // so unselecting it leaves an empty box here too.
                                  if (!state.is_selected) return ui::div();
                                  return ui::svg().path(o::icons::PLUS).w(ui::px(10)).h(ui::px(10)).color(ui::white());
                              })
                              .label(ui::div().child(ui::Text("Plus")))
                              .aria_label("Plus"),
                          app),
            specimen_body("cb-indicator-indeterminate",
                          o::Checkbox("cb-ind-minus")
                              .is_indeterminate(true)
                              .indicator([](const o::CheckboxState& state) -> ui::AnyElement {
                                  // Selection is not looked at: this indicator draws its bar for
                                  // the indeterminate state and is empty otherwise, so a plain
                                  // selected state would show no mark.
                                  if (!state.is_indeterminate) return ui::div();
                                  // The dash is a plain box and not an icon: 10px wide, as wide as
                                  // the heart and the plus, and 2px high with fully rounded ends.
                                  // Its colour is therefore the background, where the svg icons
                                  // use color().
                                  return ui::div().w(ui::px(10)).h(ui::px(2)).rounded_full().bg(ui::white());
                              })
                              .label(ui::div().child(ui::Text("Indeterminate")))
                              .aria_label("Indeterminate"),
                          app))));
    // Only the text size is set and no `size` call is made, so any difference from a default
    // checkbox lies in the label. The description is there to show how the second line sits under
    // a larger first line.
    sections.emplace_back(
        "Label Size",
        ORVANE_SPECIMEN(specimen_body("cb-label-size",
                                      o::Checkbox("cb-label-size")
                                          .text_size(16)
                                          .label(ui::div().child(ui::Text("Larger label")))
                                          .aria_label("Larger label")
                                          .description("The 16px control is unchanged"),
                                      app)),
        "`text_size` replaces the label's `text-sm`; a 12/14/16px size takes v3's 16/20/24 leading. The control "
        "keeps its size step.");
    // Both checkboxes carry the same description, so the alignment of the second line can be
    // compared between the two steps. Md is named explicitly, which keeps the specimen at that
    // step whatever the default is.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(col(specimen_body("cb-size-Sm",
                                          o::Checkbox("cb-sz-sm")
                                              .size(o::CheckboxSize::Sm)
                                              .label(ui::div().child(ui::Text("Small")))
                                              .aria_label("Small")
                                              .description("Supporting text aligns with this label"),
                                          app),
                            specimen_body("cb-size-Md",
                                          o::Checkbox("cb-sz-md")
                                              .size(o::CheckboxSize::Md)
                                              .label(ui::div().child(ui::Text("Medium")))
                                              .aria_label("Medium")
                                              .description("Supporting text aligns with this label"),
                                          app))),
        "`size` is additive, not a v3 prop: `Md` is the pinned 16px control; `Sm` is a 14px control with a 10px "
        "indicator and 12px label text.");
    // The fill is read from the active theme's accent colours and not written as a fixed value, so
    // it belongs to the theme in use when the page is built.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("cb-styling",
                                      col(o::Checkbox("cb-styling")
                                              .label(ui::div().child(ui::Text("Accept the terms")))
                                              .aria_label("Accept the terms")
                                              .hover_bg(o::ActiveTheme::colors(app).accent.soft_hover())),
                                      app)),
        "`hover_bg` replaces the row's hover fill.");

    // The list is passed on in the order in which it was filled.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
