// The Switch page: fifteen sections of switches. "Controlled" and "Render Props" share the demo flag
// "sw-controlled", the vertical group and the form demo keep theirs in the Gallery too; every other
// switch keeps its state in its own slot.
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/invariant.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Reads its demo flags into locals, appends the sections one after another, then hands the list to
// component_page_or_preview with the texts of its Page entry. The Gallery is const here, so a
// toggle stores its flag through change(cx, ...), whose lambda receives a mutable Gallery. The
// locals are a snapshot: a stored flag shows once the page is built again. An enabled switch with
// is_selected therefore needs an on_change that writes the key its local was read from, while a
// switch with default_selected, or with neither, needs no flag. One string can serve in several
// roles: "sw-form" is a flag key, a specimen key and a switch id.
ui::AnyElement switch_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Switch);
    const bool controlled = gallery.demo_flag("sw-controlled", false);
    // Wi-Fi is read with true and the other group flags with false, so the vertical group starts
    // with its first switch on. The keys must match those written in the on_change lambdas of the
    // "Group" section, or a toggle would be stored where no build reads it.
    const bool wifi = gallery.demo_flag("sw-group-wifi", true);
    const bool bluetooth = gallery.demo_flag("sw-group-bt", false);
    const bool airplane = gallery.demo_flag("sw-group-air", false);
    const bool terms = gallery.demo_flag("sw-form", false);

    std::vector<DemoSection> sections;
    // One slot for each emplace_back below. Raise it when adding a section, so the vector still
    // fills without reallocating.
    sections.reserve(15);
    // A string label also names the switch, so no aria_label is set. The third DemoSection
    // argument is a note and can be left out, as in most sections below.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(specimen_body("sw-main", col(o::Switch("sw-a").label("Enable notifications")), app)),
        "Content uses 14px text with 20px lines; the built-in label uses 16px text with 24px lines.");
    // One specimen per entry of o::Size::ALL, so a size added there appears here without an edit.
    // The size's name() goes into the keys and its label() into the caption. The switch id is
    // "sw-" plus the name, so a size name must not equal the tail of another id on this page: a
    // size named "render" would give "sw-render", which the Render Props switch uses. The
    // transform view is lazy and its lambda captures by reference, so it has to be walked while
    // this function's locals are alive.
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                     return specimen_body(fmt::format("sw-size-{}", s.name()),
                                          spec(ui::SharedString(s.label()),
                                               o::Switch(el_id(fmt::format("sw-{}", s.name())))
                                                   .aria_label("Notifications")
                                                   .default_selected(true)
                                                   .size(s),
                                               app),
                                          app);
                 })))));
    // The label is a built element here, not a string, so the same words are passed again as
    // aria_label. The switches below with a div label follow the same rule; change both texts
    // together.
    sections.emplace_back(
        "With Icons",
        ORVANE_SPECIMEN(row(specimen_body("sw-icon-selected",
                                          o::Switch("sw-icon-1")
                                              .default_selected(true)
                                              .thumb_icons(icon(o::icons::MOON, app), icon(o::icons::SUN, app))
                                              .label(ui::div().child(ui::Text("Appearance")))
                                              .aria_label("Appearance"),
                                          app),
                            specimen_body("sw-icon-unselected",
                                          o::Switch("sw-icon-2")
                                              .thumb_icons(icon(o::icons::EYE_OFF, app), icon(o::icons::EYE, app))
                                              .label(ui::div().child(ui::Text("Show preview")))
                                              .aria_label("Show preview"),
                                          app))));
    // The second switch uses is_selected, not default_selected: its value is fixed on each build,
    // and with is_disabled set there is no on_change to go with it.
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(row(
            specimen_body("sw-disabled-off", o::Switch("sw-d-off").aria_label("Notifications").is_disabled(true), app),
            specimen_body("sw-disabled-on",
                          o::Switch("sw-d-on").aria_label("Notifications").is_selected(true).is_disabled(true), app))));
    // With no label to show, aria_label is the one text that names these switches. The ids differ
    // so that each keeps its own on or off state; the second sets no starting value and begins
    // off.
    sections.emplace_back(
        "Without Label",
        ORVANE_SPECIMEN(row(
            specimen_body("sw-without-label-on",
                          o::Switch("sw-nolabel-1").aria_label("Notifications").default_selected(true), app),
            specimen_body("sw-without-label-off", o::Switch("sw-nolabel-2").aria_label("Notifications"), app))));
    // The description is a separate string and is not part of aria_label, which repeats the
    // label's words alone.
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("sw-description",
                                                        col(o::Switch("sw-desc")
                                                                .default_selected(true)
                                                                .label(ui::div().child(ui::Text("Sync across devices")))
                                                                .aria_label("Sync across devices")
                                                                .description("Changes are pushed to every signed-in device.")),
                                                        app)));
    sections.emplace_back("Default Selected",
                          ORVANE_SPECIMEN(specimen_body("sw-default-selected",
                                                        col(o::Switch("sw-default")
                                                                .default_selected(true)
                                                                .label(ui::div().child(ui::Text("On by default")))
                                                                .aria_label("On by default")),
                                                        app)));
    // The loop runs through the Gallery: a toggle calls on_change, the lambda stores v under
    // "sw-controlled", and the next build reads it back into the local that feeds both is_selected
    // and the status line. Starting from false, one toggle stores true and the line reads "Status:
    // selected". Since the Render Props switch reads and writes the same flag, toggling either one
    // moves both.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "sw-controlled",
            col(o::Switch("sw-controlled")
                    .is_selected(controlled)
                    .label(ui::div().child(ui::Text("Notifications")))
                    .aria_label("Notifications")
                    .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("sw-controlled", v); })),
                para(controlled ? "Status: selected" : "Status: not selected", app)),
            app)));
    sections.emplace_back(
        "Label Position",
        ORVANE_SPECIMEN(specimen_body("sw-label-position",
                                      col(o::Switch("sw-lp-after").label(ui::div().child(ui::Text("Label after"))).aria_label("Label after"),
                                          o::Switch("sw-lp-before")
                                              .label_first(true)
                                              .label(ui::div().child(ui::Text("Label before")))
                                              .aria_label("Label before")),
                                      app)));
    // Each child is controlled on its own, with one flag and one handler per switch; the group
    // contributes the orientation and holds no combined value. A new child needs three things that
    // agree: a local read at the top, is_selected with that local, and an on_change writing the
    // same key.
    sections.emplace_back(
        "Group",
        ORVANE_SPECIMEN(specimen_body(
            "sw-group-vertical",
            col(o::SwitchGroup()
                    .orientation(o::Orientation::Vertical)
                    .child(o::Switch("sw-g-wifi")
                               .is_selected(wifi)
                               .label(ui::div().child(ui::Text("Wi-Fi")))
                               .aria_label("Wi-Fi")
                               .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("sw-group-wifi", v); })))
                    .child(o::Switch("sw-g-bt")
                               .is_selected(bluetooth)
                               .label(ui::div().child(ui::Text("Bluetooth")))
                               .aria_label("Bluetooth")
                               .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("sw-group-bt", v); })))
                    .child(o::Switch("sw-g-air")
                               .is_selected(airplane)
                               .label(ui::div().child(ui::Text("Airplane mode")))
                               .aria_label("Airplane mode")
                               .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("sw-group-air", v); })))),
            app)));
    // Unlike the vertical group, these children have no flags and no handlers. default_selected
    // gives Email its starting value, and the switches keep later toggles themselves under their
    // ids, so renaming an id also drops the state held for it.
    sections.emplace_back(
        "Group Horizontal",
        ORVANE_SPECIMEN(specimen_body(
            "sw-group-horizontal",
            row(o::SwitchGroup()
                    .orientation(o::Orientation::Horizontal)
                    .child(o::Switch("sw-gh-1").default_selected(true).label(ui::div().child(ui::Text("Email"))).aria_label("Email"))
                    .child(o::Switch("sw-gh-2").label(ui::div().child(ui::Text("SMS"))).aria_label("SMS"))
                    .child(o::Switch("sw-gh-3").label(ui::div().child(ui::Text("Push"))).aria_label("Push"))),
            app)));
    // The specimen needs several statements, so it is built in a lambda that is called on the
    // spot. That immediate call is what allows the [&] capture of cx, app, gallery and terms.
    sections.emplace_back(
        "Form Integration",
        ORVANE_SPECIMEN(specimen_body(
            "sw-form", [&] {
                // Kept as a local because form_field() has to be read from it before it is moved
                // into the form. The name "terms" is the key that on_submit looks up, and
                // "accepted" is the value the field carries under it.
                o::Switch terms_switch =
                    o::Switch("sw-form")
                        .name("terms")
                        .value("accepted")
                        .is_selected(terms)
                        .is_required(true)
                        .label(ui::div().child(ui::Text("Accept the terms")))
                        .aria_label("Accept the terms")
                        .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("sw-form", v); }));
                // Empty until a submit has been tried; after that it holds the text written by
                // whichever of the two form callbacks ran last.
                const std::string outcome = gallery.demo_text_value("sw-form-outcome");
                const std::optional<o::FormField> field = terms_switch.form_field();
                // form_field() returns an optional, and the switch is expected to yield a field
                // because it has a name. Dropping .name("terms") above would break this
                // assumption, and *field below depends on it.
                ORVANE_INVARIANT(field.has_value(), "named switch field");
                o::Form form = o::Form()
                                   .field(*field)
                                   .on_submit(change(cx, [](Gallery& g, const o::FormData& data) {
                                       // text() may come back without a value, so value_or keeps
                                       // the line well formed: with "accepted" under "terms" the
                                       // stored text is "terms=accepted", and with no entry it is
                                       // "terms=".
                                       g.set_demo_text_value("sw-form-outcome", fmt::format("terms={}", data.text("terms").value_or("")));
                                   }))
                                   .on_invalid(change(cx, [](Gallery& g) {
                                       g.set_demo_text_value("sw-form-outcome", "Accept the terms before submitting");
                                   }));
                // Take the handler after the callbacks are attached and before form is moved from
                // in the return statement; afterwards the local no longer holds the form.
                const o::FormHandler submit = form.submit_handler();
                // The press handler captures submit by copy because it runs long after this lambda
                // has returned. Pressing the button calls submit, which leads to on_submit or
                // on_invalid above. In the text below, outcome is a local seen through a
                // string_view, so para must have taken what it needs before the lambda returns.
                return col(std::move(form)
                               .child(std::move(terms_switch))
                               .child(o::Button("sw-form-submit")
                                          .label("Submit")
                                          .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); })),
                           para(outcome.empty() ? std::string_view("Toggle the required switch, then submit the live form field.")
                                                : std::string_view(outcome),
                                app));
            }(), app)));
    // This switch uses the flag of the "Controlled" section under its own id, "sw-render". It has
    // no label, since content draws the inside from the state it is given.
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "sw-render-props",
            col(o::Switch("sw-render")
                    .aria_label("Notifications")
                    .is_selected(controlled)
                    .on_change(change(cx, [](Gallery& g, bool v) { g.set_demo_flag("sw-controlled", v); }))
                    .content([](const o::SwitchState& state) -> ui::AnyElement {
                        std::string words;
                        // Each pair deduces to the same type because the literals decay to const
                        // char*, which lets the braced list be iterated. The order of the pairs
                        // fixes the order of the words.
                        for (const auto& [on, word] : {std::pair{state.is_selected, "selected"}, std::pair{state.is_hovered, "hovered"},
                                                       std::pair{state.is_pressed, "pressed"},
                                                       std::pair{state.is_focus_visible, "focus-visible"}}) {
                            if (!on) continue;
                            // The separator goes in front of each word but the first. Selected and
                            // hovered give "selected + hovered"; pressed alone gives "pressed".
                            if (!words.empty()) words += " + ";
                            words += word;
                        }
                        // With no state set, words stays empty and "idle" is shown, so the switch
                        // never draws an empty label.
                        return ui::div().child(ui::Text(ui::SharedString(words.empty() ? std::string("idle") : words)));
                    })),
            app)));
    // Of the sizes listed in the note, 16 pairs with a 24px line.
    sections.emplace_back(
        "Label Size",
        ORVANE_SPECIMEN(specimen_body(
            "sw-label-size", o::Switch("sw-label-size").default_selected(true).text_size(16).label("Larger label"), app)),
        "`text_size` replaces the label's `text-sm`; a 12/14/16px size takes v3's 16/20/24 leading. The track and thumb "
        "keep their size.");
    // The hover colour is taken from the active theme during the build, so it follows a theme
    // change at the next build.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("sw-hover-bg",
                                      col(o::Switch("sw-hover")
                                              .control_scale(0.75f)
                                              .hover_bg(o::ActiveTheme::colors(app).accent.soft_hover())
                                              .label("Enable notifications")),
                                      app)),
        "`control_scale` shrinks the painted control while preserving its layout and label; `hover_bg` changes the "
        "hovered background.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
