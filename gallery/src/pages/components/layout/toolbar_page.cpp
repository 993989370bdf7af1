// The Toolbar page: text-formatting and clipboard bars, horizontal, vertical, attached and full
// width, a bar whose size reaches its sized controls, and a mock title bar whose window actions the
// page records (performing only a move). Only the title bar section carries a specimen key.
#include <string>
#include <string_view>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/button_group.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/title_bar.hpp"
#include "orvane/components/toggle_button.hpp"
#include "orvane/components/toolbar.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/layout/layout_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Assembles seven toolbar sections and passes them to `component_page_or_preview`. `bar` supplies
// the three that differ in orientation, attachment or width, and the rest are written out in
// place. Most controls are for show and have no handler. The title bar is the exception: its
// callback writes the name of each window action to the Gallery through a weak handle, and the
// next build prints that name below the mock window. This text and the one after it are the notes
// of the last two sections.
constexpr std::string_view SIZED_NOTE =
    "Orvane extension, not a Velora v3 example (the bar-wide size follows another component kit's toolbar, where "
    "one setting sizes every control in the bar): `Toolbar::size` reaches every control added with `sized_child`, "
    "whatever the order of the builder calls, so the whole bar is sized in one place; controls added with `child` "
    "keep their own size. `label` names the toolbar (or the group a nested toolbar becomes) for assistive technology.";
// The closing sentence describes the callback in `toolbar_page`, not `TitleBar` itself, so it has
// to be reworded if that callback ever performs more than a move.
constexpr std::string_view TITLE_BAR_NOTE =
    "Orvane extension, not a Velora v3 example: `TitleBar` is custom window chrome for a frameless window (open it "
    "with `TitleBar::window_options()`). Its empty area drags the window and a double-click zooms it; children such as "
    "the Share button keep their own presses. `TitleBarControls::Custom` draws minimize, maximize and close on every "
    "platform (`Auto` keeps the macOS traffic lights and lets Windows perform its caption buttons). This demo "
    "intercepts every action with `on_window_action` and only a drag is performed, so dragging the bar below moves "
    "the gallery window.";

// A demo bar: a multiple-selection toggle pair, a divider and a small clipboard group, ids formed
// with `suffix`. The groups keep their horizontal layout whatever the bar's orientation.
o::Toolbar bar(std::string_view suffix, bool attached, o::Orientation orientation) {
    // Copied into a `std::string` so that it can be joined to the literals below. Every id in the
    // bar contains it, so two bars on the same page need different suffixes.
    const std::string s(suffix);
    // The part brings its own leading hyphen: for the suffix "v", `id("-copy")` gives
    // "tbar-v-copy", while the bar itself is "toolbar-v" and its toggle group "toolbar-toggle-v".
    // The lambda refers to `s` by reference, which is fine because it is called only while `bar`
    // runs.
    const auto id = [&](std::string_view part) { return el_id("tbar-" + s + std::string(part)); };
    // Returned as a `Toolbar` and not as a finished element, so a caller can go on configuring it,
    // as the "Horizontal" section does with `full_width(true)`.
    return o::Toolbar()
        .id(el_id("toolbar-" + s))
        .orientation(orientation)
        .is_attached(attached)
        .child(o::ToggleButtonGroup(el_id("toolbar-toggle-" + s))
                   .selection_mode(o::SelectionMode::Multiple)
                   .separators(true)
                   .child_toggle(o::ToggleButton(id("-b")).label("B"))
                   .child_toggle(o::ToggleButton(id("-i")).label("I")))
        .separator()
        .child(o::ButtonGroup()
                   .variant(o::Variant::Tertiary)
                   .size(o::Size::Sm)
                   .separators(true)
                   .button(o::Button(id("-copy")).label("Copy"))
                   .button(o::Button(id("-cut")).label("Cut")));
}

}  // namespace

// `g` is const and read for the last window action alone. The one change to the Gallery is made
// later, in the title bar's callback, through a handle taken from `cx`.
ui::AnyElement toolbar_page(const Gallery& g, ui::Context<Gallery>& cx) {
    const Page page(Page::Toolbar);
    // The theme lookup and the page helpers take the `App`; `cx` itself is used once more, for the
    // weak handle.
    ui::App& app = cx.app();
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // One place for each of the seven sections below.
    sections.reserve(7);
    // The buttons are icon-only, yet each still has a label, and its `content` callback supplies
    // the icon. The callbacks ignore the state they are given, so the same icon is returned
    // whether a button is pressed, hovered or idle. They capture nothing, so they depend on no
    // local of this function when they are called.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(col(o::Toolbar()
                                .id("tb-usage")
                                .label("Text formatting")
                                .child(o::ToggleButtonGroup("tb-usage-styles")
                                           .selection_mode(o::SelectionMode::Multiple)
                                           .separators(true)
                                           .child_toggle(o::ToggleButton("tb-usage-bold").label("Bold").is_icon_only(true).content(
                                               [](const o::util::InteractiveState&) -> ui::AnyElement { return ui::AnyElement(o::Icon(o::IconName::Bold)); }))
                                           .child_toggle(o::ToggleButton("tb-usage-italic").label("Italic").is_icon_only(true).content(
                                               [](const o::util::InteractiveState&) -> ui::AnyElement { return ui::AnyElement(o::Icon(o::IconName::Italic)); }))
                                           .child_toggle(o::ToggleButton("tb-usage-underline")
                                                             .label("Underline")
                                                             .is_icon_only(true)
                                                             .content([](const o::util::InteractiveState&) -> ui::AnyElement { return ui::AnyElement(o::Icon(o::IconName::Underline)); })))
                                .separator()
                                .child(o::ButtonGroup()
                                           .variant(o::Variant::Tertiary)
                                           .separators(true)
                                           .button(o::Button("tb-usage-copy").label("Copy").is_icon_only(true).content(
                                               [](const o::util::InteractiveState&) -> ui::AnyElement { return ui::AnyElement(o::Icon(o::IconName::Copy)); }))
                                           .button(o::Button("tb-usage-cut").label("Cut").is_icon_only(true).content(
                                               [](const o::util::InteractiveState&) -> ui::AnyElement { return ui::AnyElement(o::Icon(o::IconName::Scissors)); }))))));
    // The suffixes "v", "attached" and "h" of the three bars made by `bar` must stay different,
    // because all three can stand on the same page and their ids are formed from them.
    sections.emplace_back("Vertical", ORVANE_SPECIMEN(col(bar("v", false, o::Orientation::Vertical))));
    // Differs from the "Horizontal" bar in two settings: this one is attached, and that one is
    // full width.
    sections.emplace_back("Attached", ORVANE_SPECIMEN(col(bar("attached", true, o::Orientation::Horizontal))));
    // The group sets the variant and size once for its three buttons. "Reset" stands outside the
    // group and so has to state its own, the same small size with a Tertiary variant.
    sections.emplace_back("With ButtonGroup", ORVANE_SPECIMEN(col(o::Toolbar()
                                                                      .id("tb-button-group")
                                                                      .child(o::ButtonGroup()
                                                                                 .variant(o::Variant::Secondary)
                                                                                 .size(o::Size::Sm)
                                                                                 .separators(true)
                                                                                 .button(o::Button("tb-bg-1").label("Left"))
                                                                                 .button(o::Button("tb-bg-2").label("Center"))
                                                                                 .button(o::Button("tb-bg-3").label("Right")))
                                                                      .separator()
                                                                      .child(o::Button("tb-bg-4")
                                                                                 .label("Reset")
                                                                                 .variant(o::Variant::Tertiary)
                                                                                 .size(o::Size::Sm)))));
    // `full_width(true)` is paired with `stretch_col` here, where the other sections use `col`.
    sections.emplace_back(
        "Horizontal",
        ORVANE_SPECIMEN(stretch_col(bar("h", false, o::Orientation::Horizontal).full_width(true))));
    // None of the three controls names a size. Small is set once on the bar and reaches them
    // because they are added with `sized_children` and `sized_child`; a control added here with
    // plain `child` would keep its own size. The separator between them does not interrupt this.
    sections.emplace_back(
        "Sized Controls",
        ORVANE_SPECIMEN(col(o::Toolbar()
                                .id("tb-sized")
                                .label("Formatting")
                                .size(o::Size::Sm)
                                .sized_children(o::Button("tb-sized-undo").label("Undo").variant(o::Variant::Tertiary),
                                                o::Button("tb-sized-redo").label("Redo").variant(o::Variant::Tertiary))
                                .separator()
                                .sized_child(o::ToggleButton("tb-sized-bold").label("Bold")))),
        SIZED_NOTE);
    // The box imitates a window 560px wide, with the title bar on top and a 96px body in the
    // background colour. `overflow_hidden` keeps both within the rounded border. The line of text
    // below it is outside the box and shows the action recorded last.
    sections.emplace_back(
        "Title Bar",
        ORVANE_SPECIMEN(specimen_body(
            "tb-title-bar",
            col(ui::div()
                    .w(ui::px(560))
                    .rounded(12)
                    .border(1)
                    .border_color(colors.border)
                    .overflow_hidden()
                    .child(o::TitleBar("tb-title-bar-chrome")
                               .title("Untitled — Orvane")
                               .controls(o::TitleBarControls::Custom)
                               .on_window_action([gallery = cx.weak_handle()](const o::WindowAction& action,
                                                                              ui::Window& window, ui::App& app) {
                                   // Of all the actions, a move is the only one carried out on the
                                   // real window. The others are just recorded, so the demo's
                                   // close button leaves the gallery open.
                                   if (action == o::WindowAction::Move) action.perform(window);
                                   // Reached for every action, a move included. The callback runs
                                   // after the page has been built, so it holds a weak handle,
                                   // which does not keep the Gallery alive, and not `g` or `cx`.
                                   // The inner lambda refers to `action` by reference and must
                                   // therefore run before this callback returns.
                                   change(gallery, app,
                                          [&](Gallery& g) { g.title_bar_last = ui::SharedString(action.to_string()); });
                               })
                               .child(o::Button("tb-title-bar-share")
                                          .label("Share")
                                          .variant(o::Variant::Tertiary)
                                          .size(o::Size::Sm)))
                    .child(ui::div().h(ui::px(96)).bg(colors.background)),
                para("Last window action: " + std::string(g.title_bar_last), app)),
            app)),
        TITLE_BAR_NOTE);

    // As on the other layout pages, preview mode needs no code here: the whole list is passed on,
    // and the call returns either the page or one specimen.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
