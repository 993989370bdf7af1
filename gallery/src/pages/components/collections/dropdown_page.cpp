// The Dropdown page: twenty-six sections of dropdown menus, three standalone menus, a context menu and
// a menu bar. Five controlled dropdowns share the Gallery's `dropdown_open`, so opening or closing any
// one of them opens or closes all five on the next frame; the multiple-selection sections share
// `dropdown_multi`.
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/context_menu.hpp"
#include "orvane/components/dropdown.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/menu_bar.hpp"
#include "orvane/components/select.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/collections/collection_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

using Items = std::vector<o::MenuItem>;
using Keys = std::vector<ui::SharedString>;

// Rows from (key, label) pairs.
Items rows(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    // Each pair becomes one MenuItem, in the order given. A pair carries a key and a label and
    // nothing else, so a row that needs an icon, shortcut or danger style has to be built by the
    // caller. An empty list gives an empty vector.
    Items out;
    // The final size is known up front, so the loop fills a single allocation and no item is moved
    // by growth.
    out.reserve(pairs.size());
    // The cast to string_view measures each C string up to its terminating zero, so neither
    // pointer of a pair may be null. The callers here pass literals.
    for (const auto& [key, label] : pairs)
        out.emplace_back(ui::SharedString(std::string_view(key)), ui::SharedString(std::string_view(label)));
    return out;
}

// Builds the Usage section's four rows. The first three go through `rows`; the delete row is
// appended on its own because a (key, label) pair has no place for the danger style. The order of
// the vector is the order of the menu, so delete stays last.
Items usage_items() {
    Items out = rows({{"new-file", "New file"}, {"copy-link", "Copy link"}, {"edit-file", "Edit file"}});
    // `danger()` changes the look of the row, not its key: picking it still reports "delete-file"
    // to `on_action`.
    out.push_back(o::MenuItem("delete-file", "Delete file").danger());
    return out;
}

}  // namespace

// Sits outside the unnamed namespace because the header declares it. Six sections of this page use
// these rows, and With Disabled Items refers to "save" by its key. If that key is renamed here,
// the section's `disabled_keys` no longer matches a row and nothing is greyed out.
Items plain() { return rows({{"new", "New file"}, {"open", "Open file"}, {"save", "Save"}}); }

// Reads the demo state into locals, appends the sections in display order, then hands the list to
// the scaffold. Handlers run after this function has returned, so they capture nothing and work on
// the `Gallery&` passed to them. What they write shows up when a later frame builds the page
// again; the captions built in this call keep the old values.
ui::AnyElement dropdown_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    // Supplies the title, description and import line that the final call passes on, so those
    // texts are not spelled out in this function.
    const Page page(Page::Dropdown);
    // The last picked key, or "none" until something has been picked. Three menus write the field:
    // Usage, Controlled and the standalone compact menu. Picking "Delete file" under Usage
    // therefore makes the caption under Controlled read "Last action: delete-file". It is copied
    // into a std::string so that the caption can be joined with `+`.
    const std::string selected = gallery.dropdown_selected ? std::string(gallery.dropdown_selected->view()) : "none";
    const Items items = usage_items();
    // Snapshot of the shared open flag for this build. Usage, Controlled and Controlled Open State
    // take it from here, while the other two controlled dropdowns read the member directly.
    // Nothing in the builder itself changes the flag, so all five see the same value within one
    // frame.
    const bool is_open = gallery.dropdown_open;
    // Used by With Section Level Selection. With Multiple Selection reads the same member
    // directly, so both menus are given the same keys in a build.
    const Keys dd_multi = gallery.dropdown_multi;
    const o::ThemeColors colors = o::ActiveTheme::colors(app);
    // Used for the hover fills further down: Row Hover takes its soft shade, and the compact menu
    // takes the full colour together with its matching foreground.
    const o::RoleColor accent = colors.accent;

    std::vector<DemoSection> sections;
    // Matches the number of `emplace_back` calls below. It is a capacity and not a limit: a
    // further section would still be added, at the price of one reallocation, so raise the number
    // when adding one.
    sections.reserve(26);
    // A controlled dropdown: the last constructor argument decides whether it is open, and
    // `on_open_change` only reports a request, which the handler has to store or the menu would
    // not follow. The trigger's label is "Menu", while its content callback draws the text
    // "Actions".
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "dd-main",
            col(o::Dropdown("dd-trigger-dd",
                         o::Button("dd-trigger").label("Menu").variant(o::Variant::Secondary).content([](const auto&) { return ui::AnyElement(ui::Text("Actions")); }), items,
                         is_open)
                    .id("dd-trigger-dd")
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.dropdown_open = open; }))
                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) {
                        // Stores the key of the row, not its visible label, so "Copy link" is
                        // remembered as "copy-link".
                        g.dropdown_selected = key;
                        // The open state comes from the Gallery, so the pick closes the menu by
                        // writing the flag here. The flag is shared, and the other four controlled
                        // dropdowns receive false on the next build too.
                        g.dropdown_open = false;
                    }))),
            app)),
        "The menu positions against the measured trigger: all 22 union placements flip to the side with more room when "
        "the preferred side cannot fit, keep a 12px cross-axis viewport inset, and cap the scroller to the available "
        "height with short menus keeping their natural height.");
    // `uncontrolled` takes no open flag and this section installs no handler, so opening it leaves
    // `dropdown_open` and the five menus tied to it untouched. Icon and danger style are
    // independent settings of a row and can be chained, as the delete row shows.
    sections.emplace_back("With Icons", ORVANE_SPECIMEN(specimen_body(
                                            "dd-disabled",
                                            col(o::Dropdown::uncontrolled("dd-icons-dd", o::Button("dd-icons").label("File").variant(o::Variant::Secondary), {o::MenuItem("new", "New file").icon(o::icons::PLUS), o::MenuItem("copy", "Copy").icon(o::icons::COPY),
            o::MenuItem("delete", "Delete").icon(o::icons::CLOSE).danger()})
                                                    .id("dd-icons-dd")),
                                            app)));
    // The one dropdown on the page that names its placement; the others keep the component's
    // default. The description is a separate text on the item, so key and label stay short.
    sections.emplace_back(
        "With Descriptions",
        ORVANE_SPECIMEN(col(o::Dropdown::uncontrolled("dd-desc-dd", o::Button("dd-desc").label("Merge").variant(o::Variant::Secondary), {o::MenuItem("merge", "Create a merge commit").description("All commits from this branch are added to the base branch"),
            o::MenuItem("squash", "Squash and merge").description("The commits are combined into one"),
            o::MenuItem("rebase", "Rebase and merge").description("The commits are rebased onto the base branch")})
                                .id("dd-desc-dd")
                                .placement(o::Placement::BottomStart))),
        "Labels use 14px text with 20px lines; descriptions and section headers use 12px text with 16px lines.");
    // Rows are disabled by key and not by position, so the "Save" row stays the disabled one even
    // if the rows of `plain` are reordered.
    sections.emplace_back("With Disabled Items",
                          ORVANE_SPECIMEN(col(o::Dropdown::uncontrolled("dd-disabled-dd", o::Button("dd-disabled").label("Actions").variant(o::Variant::Secondary), plain())
                                                  .id("dd-disabled-dd")
                                                  .disabled_keys(Keys{"save"}))));
    // Headings and separators are entries in the same flat vector as the rows, and grouping comes
    // from position alone. "New file" and "Open file" belong to "File" because they follow its
    // heading. Inserting a row after the separator but before "Danger" would leave it under
    // neither heading.
    sections.emplace_back("With Sections",
                          ORVANE_SPECIMEN(col(o::Dropdown::uncontrolled("dd-sections-dd", o::Button("dd-sections").label("Actions").variant(o::Variant::Secondary),
                                                                     {o::MenuItem::section_label("File"), o::MenuItem("new", "New file"), o::MenuItem("open", "Open file"),
            o::MenuItem::separator(),           o::MenuItem::section_label("Danger"), o::MenuItem("delete", "Delete").danger()})
                                                  .id("dd-sections-dd"))));
    // Controlled twice over: the shared flag decides whether it is open and `dropdown_multi`
    // decides which rows are ticked. The selection handler receives the complete new set and
    // replaces the old one, so it must not append. If it did not store the set, the next build
    // would pass the old keys back in and undo the pick.
    sections.emplace_back(
        "With Multiple Selection",
        ORVANE_SPECIMEN(specimen_body(
            "dd-multiple-selection",
            col(o::Dropdown("dd-multi-dd", o::Button("dd-multi-trigger").label("Columns").variant(o::Variant::Secondary),
                         {o::MenuItem("name", "Name"), o::MenuItem("role", "Role"), o::MenuItem("status", "Status")}, gallery.dropdown_open)
                    .id("dd-multi-trigger-dd")
                    .selection_mode(o::SelectionMode::Multiple)
                    .selected_keys(gallery.dropdown_multi)
                    .disabled_keys(Keys{"status"})
                    .on_selection_change(change(cx, [](Gallery& g, const Keys& keys) { g.dropdown_multi = keys; }))
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.dropdown_open = open; })),
                para(fmt::format("Showing {} columns", gallery.dropdown_multi.size()), app)),
            app)));
    // Picking "Open file" stores "open" and clears the flag. The next build then reads "open" into
    // `selected`, and the caption becomes "Last action: open". The caption shows keys and not
    // labels.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "dd-controlled",
            col(o::Dropdown("dd-controlled-dd", o::Button("dd-controlled").label("Actions").variant(o::Variant::Secondary), plain(), is_open)
                    .id("dd-controlled-dd")
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.dropdown_open = open; }))
                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) {
                        g.dropdown_selected = key;
                        // Without this the flag would stay true after a pick unless the component
                        // also reported the close through `on_open_change`.
                        g.dropdown_open = false;
                    })),
                para("Last action: " + selected, app)),
            app)));
    // An outside button and the dropdown's own trigger drive the same flag. While it is false the
    // button reads "Open menu" and the caption "Closed"; after a press the next build shows "Close
    // menu" and "Open". The handler flips the live `g.dropdown_open` and not the captured
    // snapshot, so two presses before a rebuild cancel out instead of both writing the same value.
    sections.emplace_back(
        "Controlled Open State",
        ORVANE_SPECIMEN(specimen_body(
            "dd-controlled-open",
            col(row(o::Button("dd-open-btn")
                        .label(is_open ? ui::SharedString("Close menu") : ui::SharedString("Open menu"))
                        .size(o::Size::Sm)
                        .on_press(change(cx, [](Gallery& g) { g.dropdown_open = !g.dropdown_open; })),
                    para(is_open ? "Open" : "Closed", app)),
                o::Dropdown("dd-open-dd", o::Button("dd-open").label("Actions").variant(o::Variant::Secondary), plain(), is_open)
                    .id("dd-open-dd")
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.dropdown_open = open; }))),
            app)));
    // `default_selected_keys` only gives the starting choice. There is no `selected_keys` and no
    // selection handler, so the page neither stores the later picks nor sees them. The default
    // must name an existing row, here "date".
    sections.emplace_back(
        "With Single Selection",
        ORVANE_SPECIMEN(specimen_body(
            "dd-single-selection",
            col(o::Dropdown::uncontrolled("dd-single-dd", o::Button("dd-single").label("Sort by").variant(o::Variant::Secondary),
                                       {o::MenuItem("name", "Name"), o::MenuItem("date", "Date"), o::MenuItem("size", "Size")})
                    .id("dd-single-dd")
                    .selection_mode(o::SelectionMode::Single)
                    .default_selected_keys(Keys{"date"})),
            app)));
    // The same self-held single selection as in the section before, with the indicator kind
    // changed to a dot. The indicator affects how the choice is drawn and not which keys are
    // selected.
    sections.emplace_back("Single With Custom Indicator",
                          ORVANE_SPECIMEN(col(o::Dropdown::uncontrolled("dd-single-ind-dd", o::Button("dd-single-ind").label("Sort by").variant(o::Variant::Secondary),
                                                                     {o::MenuItem("name", "Name"), o::MenuItem("date", "Date")})
                                                  .id("dd-single-ind-dd")
                                                  .selection_mode(o::SelectionMode::Single)
                                                  .default_selected_keys(Keys{"name"})
                                                  .indicator(o::IndicatorKind::Dot))));
    // Mixes both styles: the dropdown keeps its own open state, while its selection is held by the
    // Gallery. It shares `dropdown_multi` with With Multiple Selection, and both menus have a row
    // with the key "name", so ticking "Name" in one ticks it in the other on the next build.
    sections.emplace_back(
        "With Section Level Selection",
        ORVANE_SPECIMEN(specimen_body(
            "dd-section-selection",
            col(o::Dropdown::uncontrolled("dd-section-sel-dd", o::Button("dd-section-sel").label("View").variant(o::Variant::Secondary), {o::MenuItem::section_label("Sort"), o::MenuItem("name", "Name"), o::MenuItem("date", "Date"), o::MenuItem::separator(),
            o::MenuItem::section_label("Show"), o::MenuItem("hidden", "Hidden files")})
                    .id("dd-section-sel-dd")
                    .selection_mode(o::SelectionMode::Multiple)
                    .selected_keys(dd_multi)
                    .on_selection_change(change(cx, [](Gallery& g, const Keys& keys) { g.dropdown_multi = keys; }))),
            app)));
    // `shortcut` takes plain text for the row to show. This builder registers no key binding for
    // it, so the strings must be kept in step with real bindings by hand wherever a menu like this
    // is put to use.
    sections.emplace_back("With Keyboard Shortcuts",
                          ORVANE_SPECIMEN(specimen_body(
                              "dd-shortcuts",
                              col(o::Dropdown::uncontrolled("dd-shortcuts-dd", o::Button("dd-shortcuts").label("Edit").variant(o::Variant::Secondary), {o::MenuItem("cut", "Cut").shortcut("Ctrl X"), o::MenuItem("copy", "Copy").shortcut("Ctrl C"),
            o::MenuItem("paste", "Paste").shortcut("Ctrl V")})
                                      .id("dd-shortcuts-dd")),
                              app)));
    // A submenu is a nested item list set on an ordinary row, so "other" keeps its own key and
    // label beside the three child rows. Nothing here listens for actions, so a pick is not
    // recorded by the page.
    sections.emplace_back(
        "With Submenus",
        ORVANE_SPECIMEN(specimen_body(
            "dd-submenus",
            col(o::Dropdown::uncontrolled("dd-submenu-dd", o::Button("dd-submenu").label("Share").variant(o::Variant::Secondary), {o::MenuItem("link", "Copy link"), o::MenuItem("email", "Email"), o::MenuItem("other", "Other").submenu({o::MenuItem("sms", "SMS"), o::MenuItem("nearby", "Nearby share"), o::MenuItem("more", "More\u2026")})}).id("dd-submenu-dd")),
            app)),
        "Submenus position independently against their row end top and flip sides to the side with more room when "
        "needed; the parent stays anchored and outside presses still dismiss the whole menu.");
    // "Profile" has no children and stands beside "Workspace" for contrast: the chevron belongs to
    // the row that was given a submenu, with no separate setting to switch it on.
    sections.emplace_back(
        "With Custom Submenu Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "dd-submenu-indicator",
            col(o::Dropdown::uncontrolled("dd-submenu-ind-dd", o::Button("dd-submenu-ind").label("More").variant(o::Variant::Secondary), {o::MenuItem("profile", "Profile"),
            o::MenuItem("workspace", "Workspace").submenu({o::MenuItem("members", "Members"), o::MenuItem("billing", "Billing")})})
                    .id("dd-submenu-ind-dd")),
            app)),
        "`Dropdown.SubmenuIndicator` is the chevron on a row that opens another panel; hover the row to open it.");
    // The trigger is an Avatar in place of a Button, so the menu is not tied to one kind of
    // trigger element. The menu keeps its own open state and installs no action handler, so even
    // "Log out" has no effect on the Gallery.
    sections.emplace_back(
        "Custom Trigger",
        ORVANE_SPECIMEN(col(o::Dropdown::uncontrolled("Rhea Lund-dd", o::Avatar("dd-trigger-avatar").name("Rhea Lund"),
                                                   {o::MenuItem("profile", "Profile"), o::MenuItem("settings", "Settings"), o::MenuItem::separator(),
            o::MenuItem("logout", "Log out").danger()})
                                .id("Rhea Lund-dd"))));
    // Only the gesture that opens the menu differs; rows and open state are handled as in the
    // other uncontrolled sections.
    sections.emplace_back("Long Press Trigger",
                          ORVANE_SPECIMEN(specimen_body(
                              "dd-long-press",
                              col(o::Dropdown::uncontrolled("dd-long-dd", o::Button("dd-long").label("Long press").variant(o::Variant::Secondary), plain())
                                      .id("dd-long-dd")
                                      .trigger(o::DropdownTrigger::LongPress)),
                              app)),
                          "Hold the button for half a second.");
    // The soft accent shade is given without a foreground, so only the fill changes on hover. The
    // compact menu below uses the full accent colour and therefore sets a hover foreground as
    // well.
    sections.emplace_back(
        "Row Hover",
        ORVANE_SPECIMEN(specimen_body(
            "dd-hover",
            col(o::Dropdown::uncontrolled("dd-hover-trigger", o::Button("dd-hover").label("Actions").variant(o::Variant::Secondary), plain()).row_hover_bg(accent.soft())),
            app)),
        "`row_hover_bg` names the fill a hovered menu row takes, in place of `--default`.");
    // A `Menu` has no trigger and takes no open flag: it is open for as long as it is in the
    // element tree. The button sets the demo flag, the test below adds the panel, and `on_dismiss`
    // clears the flag again. The same string names the flag in all three places and must stay
    // equal. `on_action` only records the key, so closing depends on `on_dismiss`. Both branches
    // are wrapped in AnyElement because the conditional operator needs one common type.
    sections.emplace_back(
        "Standalone Compact Menu",
        ORVANE_SPECIMEN(col(
            o::Button("dd-standalone-show").label("Show menu").on_press(change(cx, [](Gallery& g) { g.set_demo_flag("dd-standalone", true); })),
            gallery.demo_flag("dd-standalone", false)
                ? ui::AnyElement(o::Menu("dd-standalone", {o::MenuItem("tools", "Tools").submenu({o::MenuItem("copy", "Copy")})})
                                     .panel_min_width(180)
                                     .panel_max_width(240)
                                     .panel_max_height(160)
                                     .row_height(28)
                                     .row_padding_x(8)
                                     .row_padding_y(2)
                                     .row_text_size(12)
                                     .row_gap(8)
                                     .panel_padding(4)
                                     .panel_gap(0)
                                     .animate_entry(false)
                                     .row_hover_bg(accent.color)
                                     .row_hover_foreground(accent.foreground)
                                     .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) { g.dropdown_selected = key; }))
                                     .on_dismiss(change(cx, [](Gallery& g, bool) { g.set_demo_flag("dd-standalone", false); })))
                : ui::AnyElement(ui::div()))),
        "An embedded panel with 28px rows, 12px text and caller-owned dismissal. Its submenu inherits presentation and "
        "actions.");
    // Equal minimum and maximum widths pin the panel at 200. An inset of 15 on each edge then
    // leaves a rule 170 wide, where the default 94% would give 188, or 6 on each edge. Visibility
    // works through the "dd-inset" flag, as for the compact menu; with no `on_action`, picks are
    // not recorded.
    sections.emplace_back(
        "Inset Separator",
        ORVANE_SPECIMEN(col(
            o::Button("dd-inset-show").label("Show menu").on_press(change(cx, [](Gallery& g) { g.set_demo_flag("dd-inset", true); })),
            gallery.demo_flag("dd-inset", false)
                ? ui::AnyElement(o::Menu("dd-inset", {o::MenuItem("cut", "Cut"), o::MenuItem("copy", "Copy"), o::MenuItem::separator(),
                                                   o::MenuItem("paste", "Paste")})
                                     .panel_min_width(200)
                                     .panel_max_width(200)
                                     .separator_inset(15)
                                     .separator_thickness(1)
                                     .animate_entry(false)
                                     .on_dismiss(change(cx, [](Gallery& g, bool) { g.set_demo_flag("dd-inset", false); })))
                : ui::AnyElement(ui::div()))),
        "`separator_inset` and `separator_thickness` (on `Menu`, or on `MenuStyle` for a whole theme) give the rule a "
        "per-edge inset inside wider panel bounds and an explicit thickness. Unset, the rule keeps v3's proportional "
        "inset: 94% of the panel width, centred. The values below are a desktop platform's menu separator: 15pt in on "
        "each side, 1pt thick.");
    // Two settings work together: `is_interactive` on the "layout" item gives up the row's own
    // press handling, and `item_content` draws the control that takes it over. Setting only the
    // first would leave a row with nothing to press. The Select keeps its own value, starting at
    // "side", so the Gallery does not learn of a change.
    sections.emplace_back(
        "Row With An Inline Control",
        ORVANE_SPECIMEN(col(
            o::Button("dd-inline-show").label("Show menu").on_press(change(cx, [](Gallery& g) { g.set_demo_flag("dd-inline", true); })),
            gallery.demo_flag("dd-inline", false)
                ? ui::AnyElement(o::Menu("dd-inline", {o::MenuItem("reload", "Reload"), o::MenuItem("layout", "Layout").is_interactive(true)})
                                     .panel_min_width(260)
                                     .panel_max_width(260)
                                     .animate_entry(false)
                                     .item_content([](const ui::SharedString& key, const auto&) -> ui::AnyElement {
                                         // The callback is asked for the content of each row, so
                                         // it has to tell them apart by key. Rows other than
                                         // "layout" get a plain text element and skip the control.
                                         if (key.view() != "layout") return ui::div().child(ui::Text(key));
                                         // Full width plus `justify_between` puts the label at the
                                         // left edge and the Select at the right one. The Select
                                         // is reduced to a height of 24 with 12px text so that it
                                         // fits inside a menu row.
                                         return ui::div()
                                             .flex()
                                             .flex_row()
                                             .items_center()
                                             .justify_between()
                                             .gap(ui::px(8))
                                             .w_full()
                                             .child(ui::Text("Layout"))
                                             .child(o::Select("dd-inline-layout", {{"side", "Side by side"}, {"stack", "Stacked"}})
                                                        .default_value(ui::SharedString("side"))
                                                        .height(24)
                                                        .padding_x(6)
                                                        .trigger_text_size(12));
                                     })
                                     .on_dismiss(change(cx, [](Gallery& g, bool) { g.set_demo_flag("dd-inline", false); })))
                : ui::AnyElement(ui::div()))),
        "`MenuItem::is_interactive(true)` hands the row's interaction to the element `item_content` draws for it, so a "
        "trailing secondary control answers the press instead of the row picking and closing the menu. The row stays a "
        "keyboard stop; Enter and Space belong to the control. A popup the control opens needs no extra wiring — it "
        "becomes the topmost overlay, and the menu's own dismissals stand down while it is up.");
    // The selection starts at "name" and is kept by the dropdown, so the first time it opens the
    // rows read "name: selected", "date: idle" and "size: idle". Both callbacks receive the
    // current state as arguments, which is how the text can follow the selection without any
    // Gallery field.
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "dd-render-props",
            col(o::Dropdown::uncontrolled("dd-render-props-dd", o::Button("dd-render-props").label("Render state").variant(o::Variant::Secondary),
                                       {o::MenuItem("name", "Name"), o::MenuItem("date", "Date"), o::MenuItem("size", "Size")})
                    .selection_mode(o::SelectionMode::Multiple)
                    .default_selected_keys(Keys{"name"})
                    .item_content([](const ui::SharedString& key, const o::util::InteractiveState& state) {
                        // The text is built from the key and not the label, hence the lower-case
                        // names. `view()` gives the formatter a string view to print.
                        return ui::AnyElement(
                            ui::div().child(ui::Text(fmt::format("{}: {}", key.view(), state.is_selected ? "selected" : "idle"))));
                    })
                    .indicator_content([](const ui::SharedString&, bool selected, bool) {
                        // The 16px box is returned whether or not the row is selected, so the
                        // row's text does not shift when the tick comes or goes. Both arms are
                        // spelled as SharedString to give the conditional one type.
                        return ui::AnyElement(ui::div().w(ui::px(16)).child(ui::Text(selected ? ui::SharedString("\u2713") : ui::SharedString(""))));
                    })),
            app)),
        "The composed Dropdown forwards item and indicator render state into the live menu. Open it and choose rows to "
        "watch the selection move.");
    // Writes to `dropdown_last_basic` and not to `dropdown_selected`, so a pick here does not
    // alter the caption under Controlled. Choosing "Open file" gives "Last action: open-file" on
    // the next build.
    sections.emplace_back(
        "Basic Usage",
        ORVANE_SPECIMEN(specimen_body(
            "dd-basic",
            col(o::Dropdown::uncontrolled("dd-basic-dd", o::Button("dd-basic").label("Actions").variant(o::Variant::Secondary),
                                       {o::MenuItem("new-file", "New file"), o::MenuItem("open-file", "Open file"),
                                        o::MenuItem("delete-file", "Delete file").danger()})
                    .id("dd-basic-dd")
                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) { g.dropdown_last_basic = key; })),
                para(fmt::format("Last action: {}", gallery.dropdown_last_basic.view()), app)),
            app)),
        "The plainest action menu: `on_action` receives the chosen key, and a danger item renders in the danger palette.");
    // The marks have a field of their own, apart from `dropdown_multi`, though the open flag is
    // still the shared one. The empty set is handled separately because joining nothing would
    // leave a bare "Active: ". With "bold" and "italic" selected, the caption reads "Active: bold,
    // italic", in the order of the stored vector. The transform yields views into the Gallery's
    // keys, which is sound because formatting finishes within the expression.
    sections.emplace_back(
        "Controlled Selection",
        ORVANE_SPECIMEN(specimen_body(
            "dd-controlled-selection",
            col(o::Dropdown("dd-controlled-sel-dd", o::Button("dd-controlled-sel").label("Formatting").variant(o::Variant::Secondary),
                         {o::MenuItem("bold", "Bold"), o::MenuItem("italic", "Italic")}, gallery.dropdown_open)
                    .id("dd-controlled-sel-dd")
                    .selection_mode(o::SelectionMode::Multiple)
                    .selected_keys(gallery.dropdown_doc_marks)
                    .on_selection_change(change(cx, [](Gallery& g, const Keys& keys) { g.dropdown_doc_marks = keys; }))
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.dropdown_open = open; })),
                para(gallery.dropdown_doc_marks.empty()
                         ? std::string("Active: none")
                         : fmt::format("Active: {}", fmt::join(gallery.dropdown_doc_marks | std::views::transform(&ui::SharedString::view), ", ")),
                     app)),
            app)),
        "The selected keys live in the caller and are fed back through `selected_keys`; the caption reads the same set "
        "the menu renders.");
    // The wrapped element is the whole 320 by 140 area and not a trigger button. The Button inside
    // gives the keyboard something to focus, which the Shift+F10 path needs. "Paste" is disabled
    // through its key even though it still carries a shortcut text. Picks go to
    // `context_menu_last`, apart from the dropdown fields.
    sections.emplace_back(
        "Context Menu",
        ORVANE_SPECIMEN(specimen_body(
            "dd-context-menu",
            col(o::ContextMenu("dd-context",
                            ui::div()
                                .w(ui::px(320))
                                .h(ui::px(140))
                                .flex()
                                .flex_col()
                                .items_center()
                                .justify_center()
                                .gap(ui::px(12))
                                .rounded(12)
                                .border(1)
                                .border_color(colors.border)
                                .text_color(colors.muted)
                                .child(ui::Text("Right-click anywhere in this area"))
                                .child(o::Button("dd-context-focus").label("Focus and press Shift+F10")), {o::MenuItem("cut", "Cut").shortcut("Ctrl X"), o::MenuItem("copy", "Copy").shortcut("Ctrl C"),
            o::MenuItem("paste", "Paste").shortcut("Ctrl V"), o::MenuItem::separator(), o::MenuItem("delete", "Delete").danger()})
                    .disabled_keys(Keys{"paste"})
                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) { g.context_menu_last = key; })),
                para(fmt::format("Last action: {}", gallery.context_menu_last.view()), app)),
            app)),
        "Orvane extension, not a Velora v3 example: a secondary press opens at the pointer. Focus the Button and press "
        "Shift+F10 or the ContextMenu key to open below it; keyboard focus on unrecorded content falls back to the "
        "area's corner. The first item receives focus, and dismissal restores the previous focus.");
    // Disabling happens at two levels: `disabled_keys` on Edit blocks the single row "redo", while
    // `is_disabled` on Help blocks the whole top-level entry. One `on_action` on the bar serves
    // all the menus, so individual menus carry no handlers.
    sections.emplace_back(
        "Menu Bar",
        ORVANE_SPECIMEN(specimen_body(
            "dd-menu-bar",
            col(o::MenuBar("dd-menu-bar-bar", {o::MenuBarMenu("file", "File",
                        {o::MenuItem("new", "New").shortcut("Ctrl N"), o::MenuItem("open", "Open").shortcut("Ctrl O"),
                         o::MenuItem::separator(), o::MenuItem("quit", "Quit").danger()}),
            o::MenuBarMenu("edit", "Edit", {o::MenuItem("undo", "Undo").shortcut("Ctrl Z"), o::MenuItem("redo", "Redo").shortcut("Ctrl Y")})
                .disabled_keys(Keys{"redo"}),
            o::MenuBarMenu("view", "View", {o::MenuItem("zoom-in", "Zoom In"), o::MenuItem("zoom-out", "Zoom Out")}),
            o::MenuBarMenu("help", "Help", {o::MenuItem("about", "About")}).is_disabled(true)})
                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& menu, const ui::SharedString& item) {
                        // The handler receives the key of the menu and the key of the item, since
                        // an item key alone would not say which menu it came from. Choosing "New"
                        // under "File" stores "file / new".
                        g.menu_bar_last = ui::SharedString(fmt::format("{} / {}", menu.view(), item.view()));
                    })),
                para(fmt::format("Last action: {}", gallery.menu_bar_last.view()), app)),
            app)),
        "Orvane extension, not a Velora v3 example: `MenuBar` is a horizontal bar of the same menu panels. Left and "
        "Right rove between the top-level items (skipping the disabled Help), Enter, Space or Down opens one with its "
        "first item focused, and while a menu is open Left, Right or hovering another item switches menus. Escape "
        "closes it and returns the focus to its item.");
    // The radius is set on the dropdown and applies to its panel; the trigger button keeps its own
    // corners.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "dd-styling",
            col(o::Dropdown::uncontrolled("dd-styling-dd", o::Button("dd-styling").label("Actions").variant(o::Variant::Secondary), plain()).id("dd-styling-dd").radius(4)),
            app)),
        "`radius(px)` replaces the menu panel's default corner.");

    // The scaffold chooses between the full page and a single specimen, so this builder has no
    // preview branch. The list must be complete at this point, and the sections are passed in the
    // order they were appended.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
