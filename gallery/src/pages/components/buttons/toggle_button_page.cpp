// The Toggle Button page: seventeen sections of toggles and toggle groups. "Controlled", "Single
// selection" and "Multiple selection" take their state from the Gallery and write it back through
// their handlers; every other specimen keeps its selection in its own per-element state.
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/toggle_button.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/buttons/button_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// State travels in a circle: the page reads it from `gallery`, which is const here, and the
// handlers built from `cx` write it. A specimen bound to the Gallery needs both halves. If its
// handler were removed, the next build would pass the old value in again and the toggle could not
// move.
ui::AnyElement toggle_button_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::ToggleButton);
    // One copy of the demo state per build: the specimens read these, the handlers write the Gallery.
    const bool liked = gallery.toggle_like;
    // An empty optional means that no member is selected. "Single selection" turns it into a list
    // of no keys or one.
    const std::optional<ui::SharedString> toggle_single = gallery.toggle_single;
    // A set of member keys, copied so that "Multiple selection" can build its key list from it.
    const KeySet toggle_multiple = gallery.toggle_multiple;
    // Used as the hover fill in "Hover Colour".
    const ui::Hsla accent = o::ActiveTheme::colors(app).accent.color;

    std::vector<DemoSection> sections;
    // One slot for each of the seventeen sections below. A wrong number would cost a reallocation,
    // not a section.
    sections.reserve(17);
    // The content closure ignores the state it is given, so the heart and the text are the same
    // whether the toggle is on or off. Any visible change comes from the toggle around them.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-usage",
            row(o::ToggleButton("tb-usage").label("Like").content(
                [](const o::util::InteractiveState&) -> ui::AnyElement {
                    return ui::div()
                        .flex()
                        .flex_row()
                        .items_center()
                        .gap(ui::px(8))
                        .child(o::Icon(o::IconName::Heart))
                        .child(ui::Text("Like"));
                })),
            app)));
    // Both toggles start out selected so that the variants can be compared in that state at once.
    // `default_selected` only seeds them, so each can still be switched off.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-variants",
            row(o::ToggleButton("tb-v-default").label("Default").default_selected(true),
                o::ToggleButton("tb-v-ghost").label("Ghost").variant(o::ToggleVariant::Ghost).default_selected(true)),
            app)));
    // Only the first toggle starts selected, which puts the selected and unselected looks side by
    // side. The buttons hold no text, so `aria_label` is what names them.
    sections.emplace_back(
        "Icon Only",
        ORVANE_SPECIMEN(specimen_body("toggle-icon-only",
                                      row(o::ToggleButton("tb-io-1")
                                              .is_icon_only(true)
                                              .aria_label("Show")
                                              .default_selected(true)
                                              .child(icon(o::icons::EYE, app)),
                                          o::ToggleButton("tb-io-2")
                                              .is_icon_only(true)
                                              .aria_label("Copy")
                                              .child(icon(o::icons::COPY, app)),
                                          o::ToggleButton("tb-io-3")
                                              .is_icon_only(true)
                                              .aria_label("Search")
                                              .child(icon(o::icons::SEARCH, app))),
                                      app)));
    // Each size is built only if its key is wanted; otherwise the lambda returns an empty
    // optional, which gives both outcomes the same type. A size added to `Size::ALL` shows up here
    // by itself.
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                                             // Here the specimen key and the element id are two
                                             // different strings: for a size named `x` they would
                                             // be `toggle-size-x` and `tb-sz-x`. Previews go by
                                             // the first, so renaming the id leaves the key alone.
                                             const std::string key = fmt::format("toggle-size-{}", s.name());
                                             std::optional<o::ToggleButton> toggle;
                                             // The test stands before the construction, so a size
                                             // that is not wanted never becomes a toggle.
                                             if (specimen_wanted(key, app))
                                                 toggle.emplace(o::ToggleButton(el_id(fmt::format("tb-sz-{}", s.name())))
                                                                    .label(s.label())
                                                                    .size(s)
                                                                    .default_selected(true));
                                             return toggle;
                                         })))));
    // Each group has its own `specimen_body` inside the shared row, so either orientation can be
    // shown alone by its key. The horizontal group sets no orientation and relies on the default.
    // Its members carry `tbo-h-` ids and the other's `tbo-v-`, because both groups are on the page
    // together.
    sections.emplace_back(
        "Orientation",
        ORVANE_SPECIMEN(row(specimen_body("toggle-orientation-horizontal",
                                          o::ToggleButtonGroup("toggle-orientation-horizontal")
                                              .separators(true)
                                              .child_toggle(o::ToggleButton("tbo-h-1").label("Day"))
                                              .child_toggle(o::ToggleButton("tbo-h-2").label("Week"))
                                              .child_toggle(o::ToggleButton("tbo-h-3").label("Month")),
                                          app),
                            specimen_body("toggle-orientation-vertical",
                                          o::ToggleButtonGroup("toggle-orientation-vertical")
                                              .orientation(o::Orientation::Vertical)
                                              .separators(true)
                                              .child_toggle(o::ToggleButton("tbo-v-1").label("Day"))
                                              .child_toggle(o::ToggleButton("tbo-v-2").label("Week"))
                                              .child_toggle(o::ToggleButton("tbo-v-3").label("Month")),
                                          app))));
    // The group can only fill what its parent offers, so the width is handed down in steps:
    // `stretch_col`, then a `w_full` box, then `full_width` on the group itself.
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-full-width",
            stretch_col(ui::div().w_full().child(o::ToggleButtonGroup("toggle-full-width")
                                                     .full_width(true)
                                                     .separators(true)
                                                     .child_toggle(o::ToggleButton("tbf-1").label("Left"))
                                                     .child_toggle(o::ToggleButton("tbf-2").label("Center"))
                                                     .child_toggle(o::ToggleButton("tbf-3").label("Right")))),
            app)));
    // The "On" toggle uses `is_selected(true)` and not `default_selected`, so its state is
    // dictated by the page on every build. It needs no handler, because a disabled toggle has no
    // change to report.
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-disabled",
            row(o::ToggleButton("tb-dis-1").label("Off").is_disabled(true),
                o::ToggleButton("tb-dis-2").label("On").is_selected(true).is_disabled(true)),
            app)));
    // The difference lies in what is left out: this group makes no `separators(true)` call, so it
    // shows the group's default.
    sections.emplace_back(
        "Without Separator",
        ORVANE_SPECIMEN(specimen_body("toggle-without-separator",
                                      row(o::ToggleButtonGroup("toggle-without-separator")
                                              .child_toggle(o::ToggleButton("tbn-1").label("One"))
                                              .child_toggle(o::ToggleButton("tbn-2").label("Two"))
                                              .child_toggle(o::ToggleButton("tbn-3").label("Three"))),
                                      app)));
    // Both groups hold the same three icons, so the only visible difference is how the members are
    // joined. The ids still have to differ, hence `tbatt-` above and `tbd-` below. One
    // `specimen_body` wraps the pair, which keeps the comparison together in a preview.
    sections.emplace_back(
        "Detached",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-detached",
            col(o::ToggleButtonGroup("toggle-attached")
                    .separators(true)
                    .child_toggle(o::ToggleButton("tbatt-1")
                                      .is_icon_only(true)
                                      .aria_label("Favorite")
                                      .child(icon(o::icons::HEART, app)))
                    .child_toggle(o::ToggleButton("tbatt-2")
                                      .is_icon_only(true)
                                      .aria_label("Settings")
                                      .child(icon(o::icons::GEAR, app)))
                    .child_toggle(o::ToggleButton("tbatt-3")
                                      .is_icon_only(true)
                                      .aria_label("Mail")
                                      .child(icon(o::icons::MAIL, app))),
                o::ToggleButtonGroup("toggle-detached")
                    .is_detached(true)
                    .child_toggle(o::ToggleButton("tbd-1")
                                      .is_icon_only(true)
                                      .aria_label("Favorite")
                                      .child(icon(o::icons::HEART, app)))
                    .child_toggle(o::ToggleButton("tbd-2")
                                      .is_icon_only(true)
                                      .aria_label("Settings")
                                      .child(icon(o::icons::GEAR, app)))
                    .child_toggle(o::ToggleButton("tbd-3")
                                      .is_icon_only(true)
                                      .aria_label("Mail")
                                      .child(icon(o::icons::MAIL, app)))),
            app)),
        "`is_detached` separates the buttons with gaps instead of connecting them; the attached icon group above "
        "the detached one shows the default for contrast.");
    // The keys `a`, `b` and `c` occur in both groups, since a key identifies a member within its
    // own group. The element ids are separate, `tbsm-s-` and `tbsm-m-`. No keys are passed in and
    // no handler is attached, so the page does not see what is selected here.
    sections.emplace_back(
        "Selection Mode",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-selection-mode",
            col(o::ToggleButtonGroup("toggle-selection-single")
                    .selection_mode(o::SelectionMode::Single)
                    .separators(true)
                    .child_toggle(o::ToggleButton("tbsm-s-1").key("a").label("A"))
                    .child_toggle(o::ToggleButton("tbsm-s-2").key("b").label("B"))
                    .child_toggle(o::ToggleButton("tbsm-s-3").key("c").label("C")),
                para("Multiple: any number of members can be selected.", app),
                o::ToggleButtonGroup("toggle-selection-multiple")
                    .selection_mode(o::SelectionMode::Multiple)
                    .separators(true)
                    .child_toggle(o::ToggleButton("tbsm-m-1").key("a").label("A"))
                    .child_toggle(o::ToggleButton("tbsm-m-2").key("b").label("B"))
                    .child_toggle(o::ToggleButton("tbsm-m-3").key("c").label("C"))),
            app)),
        "Single: exactly one member stays selected.");
    // Label, icon, selected state and status line all come from the one copy in `liked`, so they
    // cannot disagree within a build. The handler stores the value it is given instead of flipping
    // the field, which means that receiving the same value twice does no harm.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-controlled",
            col(o::ToggleButton("tb-like")
                    .label(std::string_view(liked ? "Liked" : "Like"))
                    .is_selected(liked)
                    .child(icon(liked ? o::icons::HEART_FILL : o::icons::HEART, app))
                    .on_change(change(cx, [](Gallery& g, bool selected) { g.toggle_like = selected; })),
                para(liked ? "Status: selected" : "Status: not selected", app)),
            app)));
    // There is no `sx` background here, so the fade to the accent colour starts from the toggle's
    // own resting fill.
    sections.emplace_back(
        "Hover Colour",
        ORVANE_SPECIMEN(
            specimen_body("toggle-hover-bg", row(o::ToggleButton("tb-hover-bg").label("Hover").hover_bg(accent)), app)),
        "`hover_bg` follows the Button resting-endpoint contract: the fade runs from the resting background to the "
        "named hover fill.");
    // The stored optional becomes the list that `selected_keys` expects: `center` gives a list
    // holding just `center`, and an empty optional gives an empty list. The test guards the
    // dereference. The empty arm spells out its element type because both arms of the conditional
    // must have the same type. On the way back, `first_key` reduces the reported keys to the
    // stored form. The stored string must equal a member's `key`, not its label: `left`, not
    // `Left`.
    sections.emplace_back(
        "Single selection",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-single-selection",
            row(o::ToggleButtonGroup("toggle-single")
                    .selection_mode(o::SelectionMode::Single)
                    .separators(true)
                    .selected_keys(toggle_single ? std::vector{*toggle_single} : std::vector<ui::SharedString>{})
                    .child_toggle(o::ToggleButton("tb-left").key("left").label("Left"))
                    .child_toggle(o::ToggleButton("tb-center").key("center").label("Center"))
                    .child_toggle(o::ToggleButton("tb-right").key("right").label("Right"))
                    .on_selection_change(
                        change(cx, [](Gallery& g, const auto& keys) { g.toggle_single = first_key(keys); }))),
            app)));
    // The set is copied into a vector through its iterators, and `key_set` turns the reported keys
    // back into a set. The handler replaces the whole selection instead of adding or removing one
    // key: with `bold` stored, also choosing Italic reports both keys, and both are written.
    sections.emplace_back(
        "Multiple selection",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-multiple-selection",
            row(o::ToggleButtonGroup("toggle-multiple")
                    .selection_mode(o::SelectionMode::Multiple)
                    .separators(true)
                    .selected_keys(std::vector<ui::SharedString>(toggle_multiple.begin(), toggle_multiple.end()))
                    .child_toggle(o::ToggleButton("tb-bold").key("bold").label("Bold"))
                    .child_toggle(o::ToggleButton("tb-italic").key("italic").label("Italic"))
                    .child_toggle(o::ToggleButton("tb-underline").key("underline").label("Underline"))
                    .on_change(
                        change(cx, [](Gallery& g, const auto& keys) { g.toggle_multiple = key_set(keys); }))),
            app)));
    // These groups use the same keys as the two controlled ones above but share no state with
    // them, because nothing here reads or writes the Gallery. The first starts with Center
    // selected, the second with Bold and Underline selected and Italic not. The defaults are
    // passed on every build, yet they act only as a starting point, so they do not undo a later
    // click.
    sections.emplace_back(
        "Default Selected Keys",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-default-selected-keys",
            col(o::ToggleButtonGroup("toggle-default-single")
                    .selection_mode(o::SelectionMode::Single)
                    .separators(true)
                    .default_selected_keys({"center"})
                    .child_toggle(o::ToggleButton("tbu-s-left").key("left").label("Left"))
                    .child_toggle(o::ToggleButton("tbu-s-center").key("center").label("Center"))
                    .child_toggle(o::ToggleButton("tbu-s-right").key("right").label("Right")),
                para("Multiple: any number of members can be selected.", app),
                o::ToggleButtonGroup("toggle-default-multiple")
                    .selection_mode(o::SelectionMode::Multiple)
                    .separators(true)
                    .default_selected_keys({"bold", "underline"})
                    .child_toggle(o::ToggleButton("tbu-m-bold").key("bold").label("Bold"))
                    .child_toggle(o::ToggleButton("tbu-m-italic").key("italic").label("Italic"))
                    .child_toggle(o::ToggleButton("tbu-m-underline").key("underline").label("Underline"))),
            app)),
        "Uncontrolled: `defaultSelectedKeys` seeds the group's own selection, and the group keeps ownership from "
        "there \u2014 clicking a member still toggles it.");
    // The smallest vertical group, with two members. It sets neither a selection mode nor keys, so
    // both are left to the group's defaults. The ids start with `tbv-`, apart from the `tbo-v-`
    // members in "Orientation".
    sections.emplace_back("Vertical", ORVANE_SPECIMEN(specimen_body(
                                          "toggle-vertical",
                                          row(o::ToggleButtonGroup("toggle-vertical")
                                                  .orientation(o::Orientation::Vertical)
                                                  .separators(true)
                                                  .child_toggle(o::ToggleButton("tbv-1").label("Top"))
                                                  .child_toggle(o::ToggleButton("tbv-2").label("Bottom"))),
                                          app)));
    // `radius(8)` sets all four corners and the `sx` step then takes the top left one to 0,
    // leaving 8 on the other three.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "toggle-styling",
            row(o::ToggleButton("tb-styling").radius(8).sx([](ui::Div d) { return std::move(d).rounded_tl(0); }).label(
                "Bold")),
            app)),
        "`radius` sets the corners; `sx` squares the top-left corner, including while pressed.");

    // All sections go to the scaffold together with the catalogue texts of `page`; the choice
    // between the full page and one specimen is made there.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
