// The Tabs page: seventeen specimens of the tab list and, last, the application sidebar. "Secondary
// Variant" and "Primary" show the Gallery's `tab_underline` and `tab_solid`; the sidebar shows
// `sidebar_active` and `sidebar_collapsed`; every other list keeps its selection in its own slot.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/sidebar.hpp"
#include "orvane/components/tabs.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/navigation/navigation_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Tab items are move-only, so a list of them is built from arguments rather than a braced list.
template <class... T>
std::vector<o::TabItem> tabs(T&&... items) {
    // Takes the items in argument order, and that order becomes the tab order: the comma fold runs
    // left to right. Every argument is moved from, even a named one, so a variable passed here
    // must not be read afterwards. With no arguments the fold does nothing and the result is an
    // empty vector.
    std::vector<o::TabItem> list;
    // Reserving the pack size up front means one allocation and no moving of items already stored;
    // three arguments reserve three slots.
    list.reserve(sizeof...(items));
    (list.push_back(std::move(items)), ...);
    return list;
}

// The three tabs of the two controlled specimens and the vertical secondary one; built per call.
std::vector<o::TabItem> items() {
    // The keys "home", "music" and "videos" are what the two controlled lists exchange with the
    // Gallery through `tab_underline` and `tab_solid`. The vertical secondary list also names
    // "home" as its starting key, so renaming that key here means changing it there and wherever
    // the two fields get their values. Each call makes new panels because the items can't be
    // copied from one list to another.
    return tabs(o::TabItem("home", "Home").content(ui::div().child(ui::Text("The home panel."))), o::TabItem("music", "Music").content(ui::div().child(ui::Text("The music panel."))),
                o::TabItem("videos", "Videos").content(ui::div().child(ui::Text("The videos panel."))));
}

}  // namespace

// Builds the page from the current Gallery state. The Gallery comes in as const, so nothing is
// written while the page is built; writes happen later, in the callbacks wrapped by `change`,
// which get a mutable Gallery. A selection therefore travels from callback to Gallery field, and
// from that field back into the list on a later call of this function.
ui::AnyElement tabs_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Tabs);
    // These four locals are copies taken once per call, so all uses of a value within one build
    // agree. That matters most for `sidebar_collapsed`, which decides both the sidebar's header
    // text and its collapsed state.
    const ui::SharedString tab_solid = gallery.tab_solid;
    const ui::SharedString tab_underline = gallery.tab_underline;
    const ui::SharedString sidebar_active = gallery.sidebar_active;
    const bool sidebar_collapsed = gallery.sidebar_collapsed;
    // Used where a specimen needs an explicit theme colour: the icons, the tray and pill of the
    // segmented control, and the sidebar's frame and text.
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // One slot for each `emplace_back` below. Raise it when a section is added; a number that is
    // too low costs a reallocation but changes nothing on screen. The order of the calls is the
    // order of the sections, and a section without a note leaves out the third argument.
    sections.reserve(17);
    // The last argument of the list, "overview", must be the key of one of its tabs, since it
    // names the one selected at first. The specimen key "tabs-main" and the list id "tabs-usage"
    // are separate names here, while many later sections use one string for both.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-main", ui::div().w(ui::px(448)).child(o::Tabs("tabs-usage",
                                                   tabs(o::TabItem("overview", "Overview")
                                                            .content(ui::div().pt(ui::px(16)).child(ui::Text("View your project overview and recent activity."))),
                                                        o::TabItem("analytics", "Analytics")
                                                            .content(ui::div().pt(ui::px(16)).child(ui::Text("Track your metrics and analyze performance data."))),
                                                        o::TabItem("reports", "Reports")
                                                            .content(ui::div().pt(ui::px(16)).child(ui::Text("Generate and download detailed reports.")))),
                                                   "overview")), app)),
        "Tab labels use a 20px line height independently of surrounding text.");
    // The list gets no `selected_key` and no callback, so the page neither knows nor stores which
    // tab is chosen. "account" is only the starting point.
    sections.emplace_back(
        "Vertical",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-vertical",
            col(o::Tabs("tabs-vertical",
                        tabs(o::TabItem("account", "Account").content(ui::div().child(ui::Text("Name, email and password."))),
                             o::TabItem("billing", "Billing").content(ui::div().child(ui::Text("Cards and invoices."))),
                             o::TabItem("team", "Team").content(ui::div().child(ui::Text("Members and roles.")))),
                        "account")
                    .orientation(o::Orientation::Vertical)),
            app)));
    // Both wrappers need their fixed size, because a list with unlimited room would have nothing
    // to scroll. By the `Md` figures in the Sizes note, twelve tabs spend 12 x 32 = 384px on side
    // padding alone, leaving 36px of the 420 for all labels. Eight vertical tabs of 32px need
    // 256px, more than the 200 given.
    sections.emplace_back(
        "Overflow",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-overflow",
            col(para("Horizontal", app),
                ui::div().w(ui::px(420)).child(o::Tabs("tabs-overflow",
                                                       [] {
                                                           // The list is filled in a lambda that is called on
                                                           // the spot, because its length comes from a loop and
                                                           // not from separate arguments to `tabs`.
                                                           std::vector<o::TabItem> list;
                                                           list.reserve(12);
                                                           // Counting starts at 1 so that the first key is
                                                           // "t1", the key passed as the initial selection; the
                                                           // last one is "t12". Changing the prefix or the
                                                           // start value means changing that argument too.
                                                           for (int n = 1; n <= 12; ++n)
                                                               list.push_back(o::TabItem(fmt::format("t{}", n), fmt::format("Section {}", n)).content(ui::div().child(ui::Text(ui::SharedString(fmt::format("Content {}", n))))));
                                                           return list;
                                                       }(),
                                                       "t1")),
                para("Vertical", app),
                ui::div().h(ui::px(200)).child(o::Tabs("tabs-overflow-vertical",
                                                       [] {
                                                           // Same construction with the prefix "v", giving "v1"
                                                           // to "v8", so the vertical list starts on "v1". The
                                                           // count is smaller, yet still enough to exceed the
                                                           // 200px height of its wrapper.
                                                           std::vector<o::TabItem> list;
                                                           list.reserve(8);
                                                           for (int n = 1; n <= 8; ++n)
                                                               list.push_back(o::TabItem(fmt::format("v{}", n), fmt::format("Section {}", n)).content(ui::div().child(ui::Text(ui::SharedString(fmt::format("Content {}", n))))));
                                                           return list;
                                                       }(),
                                                       "v1")
                                                   .orientation(o::Orientation::Vertical))),
            app)),
        "More tabs than fit scroll along their axis. Wheel input from the other axis continues to the page.");
    // The disabled tab is the second one and the initial key is "open", so the list starts on a
    // tab that can be selected.
    sections.emplace_back(
        "Disabled Tab",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-disabled",
            col(o::Tabs("tabs-disabled",
                        tabs(o::TabItem("open", "Open").content(ui::div().child(ui::Text("Open items."))),
                             o::TabItem("closed", "Closed").content(ui::div().child(ui::Text("Closed items."))).is_disabled(true)),
                        "open")),
            app)));
    // `separator()` is set on the second and third tabs and left off the first: three tabs have
    // two gaps, so two flags are enough. A tab added at the end needs its own call to be divided
    // from "Three".
    sections.emplace_back(
        "With Separator",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-separator",
            col(o::Tabs("tabs-separator",
                        tabs(o::TabItem("one", "One").content(ui::div().child(ui::Text("First."))), o::TabItem("two", "Two").content(ui::div().child(ui::Text("Second."))).separator(),
                             o::TabItem("three", "Three").content(ui::div().child(ui::Text("Third."))).separator()),
                        "one")),
            app)));
    // A controlled list: `selected_key` gives it the Gallery's value, and the callback stores the
    // newly chosen key. Both halves are needed, because without the callback the field would keep
    // its old value and the next build would pass the same key again. Choosing "Music" stores
    // "music" in `tab_underline` and leaves `tab_solid` alone.
    sections.emplace_back(
        "Secondary Variant",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-secondary",
            col(o::Tabs("tabs-secondary", items(), tab_underline)
                    .selected_key(tab_underline)
                    .variant(o::TabsVariant::Secondary)
                    .on_selection_change(
                        change(cx, [](Gallery& g, const ui::SharedString& key) { g.tab_underline = key; }))),
            app)));
    // Uses the same tabs as the section above but not its state. It starts on the literal "home"
    // and has no callback, so a choice made here does not reach `tab_underline`.
    sections.emplace_back(
        "Secondary Variant Vertical",
        ORVANE_SPECIMEN(specimen_body("tabs-secondary-vertical",
                                      col(o::Tabs("tabs-secondary-vertical", items(), "home")
                                              .variant(o::TabsVariant::Secondary)
                                              .orientation(o::Orientation::Vertical)),
                                      app)));
    // A grid with one row per variant and one cell per alignment, so new values in either `ALL`
    // list appear without edits here. The tabs have labels of unequal length on purpose of the
    // comparison: next to "Subscription & Billing", the short "General" and "Privacy" have spare
    // room in which the alignment shows. They carry no content, as only the list itself is
    // compared.
    sections.emplace_back(
        "Alignment",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-alignment", col([&] {
                ElementList rows = element_list();
                for (o::TabsVariant variant : o::TabsVariant::ALL) {
                    // A new cell list is needed for every variant, because the finished one is
                    // moved into its row at the end of the pass.
                    ElementList cells = element_list();
                    // Each list id joins the variant's and the alignment's `name()`, which keeps
                    // the ids in the grid apart; the captions use `label()` instead. The fixed
                    // height of 116px is the same in every cell, so alignment and variant are the
                    // only differences. The `sx` callback receives the Div by value and must
                    // return it, hence the move.
                    for (o::TabsAlign align : o::TabsAlign::ALL)
                        cells.push_back(spec(
                            ui::SharedString(fmt::format("{} / {}", variant.label(), align.label())),
                            o::Tabs(el_id(fmt::format("tabs-align-{}-{}", variant.name(), align.name())),
                                    tabs(o::TabItem("general", "General"),
                                         o::TabItem("billing", "Subscription & Billing"),
                                         o::TabItem("privacy", "Privacy")),
                                    "general")
                                .variant(variant)
                                .orientation(o::Orientation::Vertical)
                                .align(align)
                                .sx([](ui::Div d) { return std::move(d).h(ui::px(116)); }),
                            app));
                    // Moving `cells` hands its elements to the row; the variable is not read again
                    // before the next pass declares a new one.
                    rows.push_back(row(std::move(cells)));
                }
                return rows;
            }()),
            app)),
        "Align content inside each tab to Start, Center (the default), or End. Selection and the indicator keep "
        "the same geometry.");
    // `text_size` is set once on the list and covers both tabs. The keys "a" and "b" also occur in
    // the next two sections, which works because a key only has to be unique within its own list,
    // while the list ids differ.
    sections.emplace_back(
        "Label Size",
        ORVANE_SPECIMEN(specimen_body("tabs-label-size",
                                      col(o::Tabs("tabs-label-size",
                                                  tabs(o::TabItem("a", "Account").content(ui::div().child(ui::Text("12px labels."))),
                                                       o::TabItem("b", "Billing").content(ui::div().child(ui::Text("12px labels.")))),
                                                  "a")
                                              .text_size(12)),
                                      app)),
        "`text_size` replaces the tab labels' size step; a 12/14/16px size takes v3's 16/20/24 leading. Each tab "
        "keeps its fixed height and padding.");
    // The two lists differ in id, size step and panel text only, so what is seen side by side is
    // the effect of `size`. Distinct ids matter here because both lists use the same tab keys.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-sizes",
            col(o::Tabs("tabs-size-sm",
                        tabs(o::TabItem("a", "Account").content(ui::div().child(ui::Text("Small step."))), o::TabItem("b", "Billing").content(ui::div().child(ui::Text("Small step.")))), "a")
                    .size(o::TabsSize::Sm),
                o::Tabs("tabs-size-md",
                        tabs(o::TabItem("a", "Account").content(ui::div().child(ui::Text("Medium step."))), o::TabItem("b", "Billing").content(ui::div().child(ui::Text("Medium step.")))), "a")
                    .size(o::TabsSize::Md)),
            app)),
        "`size` is additive, not a v3 prop: `Md` is the pinned 32px box with 16px padding and a 14px label; `Sm` is "
        "28/12/12 with 16px leading. The secondary underline keeps its thickness.");
    // One-letter labels are chosen so that the minimum decides the width. With 16px of padding on
    // each side, 32 of the 48px are taken and 16 remain for the letter. A longer label could
    // outgrow the minimum and hide its effect, and none of these tabs sets a `width` of its own.
    sections.emplace_back(
        "Vertical Tab Width",
        ORVANE_SPECIMEN(specimen_body("tabs-vertical-min-width",
                                      col(o::Tabs("tabs-vertical-min-width",
                                                  tabs(o::TabItem("a", "A").content(ui::div().child(ui::Text("A 48px rail."))),
                                                       o::TabItem("b", "B").content(ui::div().child(ui::Text("Second pane."))),
                                                       o::TabItem("c", "C").content(ui::div().child(ui::Text("Third pane.")))),
                                                  "a")
                                              .orientation(o::Orientation::Vertical)
                                              .vertical_tab_min_width(48)),
                                      app)),
        "`vertical_tab_min_width` replaces the 80px floor every tab of a vertical list keeps; a tab's own `width` "
        "still wins over it.");
    // Wrapping appears only under a width limit, so both lists get 320px: the horizontal one
    // through `sx` on the list itself, the vertical one through a wrapper that also fixes the
    // height at 180px. In the horizontal list `full_width` splits the width between three tabs,
    // about 106px each before padding, which is too little for the two long labels on one line.
    sections.emplace_back(
        "Wrapping Labels",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-wrapping",
            col(o::Tabs("tabs-wrapping",
                        tabs(o::TabItem("profile", "Profile and account security and recovery").content(ui::div().child(ui::Text("Security settings."))),
                             o::TabItem("notifications", "Notification preferences and delivery").content(ui::div().child(ui::Text("Notification settings."))),
                             o::TabItem("billing", "Billing and invoices").content(ui::div().child(ui::Text("Billing settings.")))),
                        "profile")
                    .full_width(true)
                    .sx([](ui::Div d) { return std::move(d).w(ui::px(320)); }),
                ui::div().w(ui::px(320)).h(ui::px(180)).child(
                    o::Tabs("tabs-vertical-wrapping",
                            tabs(o::TabItem("profile", "Profile and account security and recovery settings").content(ui::div().child(ui::Text("Security settings."))),
                                 o::TabItem("billing", "Billing and invoices").content(ui::div().child(ui::Text("Billing settings.")))),
                            "profile")
                        .orientation(o::Orientation::Vertical))),
            app)),
        "The label slot releases its min-content width, so long labels wrap between words inside constrained "
        "horizontal shares and vertical tab columns; no tab gets narrower than its longest word. The 32 px "
        "height is a floor: a wrapped tab grows, so its lines stay inside the pill.");
    // The 420px wrapper gives the list a definite width to fill. Three tabs then share it at
    // roughly 140px each, though "All" is much shorter than "Archived".
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-full-width",
            col(ui::div().w(ui::px(420)).child(o::Tabs("tabs-full-width",
                                                       tabs(o::TabItem("all", "All").content(ui::div().child(ui::Text("Everything."))),
                                                            o::TabItem("unread", "Unread").content(ui::div().child(ui::Text("Only unread."))),
                                                            o::TabItem("archived", "Archived").content(ui::div().child(ui::Text("Put away.")))),
                                                       "all")
                                                   .full_width(true))),
            app)),
        "v3 stretches a tab list with `<Tabs.List className=\"w-full\">` and `<Tabs.Trigger className=\"flex-1\">`; "
        "`full_width(true)` is that pair.");
    // Tray and pill use the same muted colour at different strengths, 0.10 and 0.25. With the
    // shadow turned off, that difference is what sets the pill apart from the tray, so the two
    // values should not be brought close together. No callback is attached: choosing "Dark" moves
    // the selection but does not switch the theme.
    sections.emplace_back(
        "Icon-Only Segmented Control",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-icon-segmented",
            col(o::Tabs("tabs-icon-segmented",
                        tabs(o::TabItem("light", "Light").trigger(ui::svg().path(o::icons::SUN).size(ui::px(16)).color(colors.foreground)),
                             o::TabItem("dark", "Dark").trigger(ui::svg().path(o::icons::MOON).size(ui::px(16)).color(colors.foreground)),
                             o::TabItem("system", "System").trigger(ui::svg().path(o::icons::GEAR).size(ui::px(16)).color(colors.foreground))),
                        "light")
                    .radius(24)
                    .list_bg(o::with_alpha(colors.muted, 0.10f))
                    .indicator_bg(o::with_alpha(colors.muted, 0.25f))
                    .indicator_shadow(false)),
            app)),
        "The capture-toolbar shape: `trigger` renders an element instead of the label text \u2014 `label` stays the "
        "accessible name \u2014 and `radius`, `list_bg`, `indicator_bg` and `indicator_shadow` restyle the tray and "
        "its pill. The icon carries no accessible name of its own and svg does not inherit the tab's text colour, "
        "so it is set explicitly.");
    // `padding_x(0)` belongs with `width(32)`: the usual 16px on each side would use up all 32px
    // and leave nothing for the 16px icon. Without padding the icon has 16px to spare across the
    // box. The box is set per tab, so a new segment has to repeat all three calls, whereas
    // `list_padding` and `hover_fill` apply to the list as a whole.
    sections.emplace_back(
        "Icon-Only Toolbar Segments",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-icon-toolbar",
            col(o::Tabs("tabs-icon-toolbar",
                        tabs(o::TabItem("preview", "Preview").trigger(ui::svg().path(o::icons::EYE).size(ui::px(16)).color(colors.foreground))
                                 .width(32)
                                 .height(32)
                                 .padding_x(0),
                             o::TabItem("duplicate", "Duplicate").trigger(ui::svg().path(o::icons::COPY).size(ui::px(16)).color(colors.foreground))
                                 .width(32)
                                 .height(32)
                                 .padding_x(0),
                             o::TabItem("discard", "Discard").trigger(ui::svg().path(o::icons::TRASH).size(ui::px(16)).color(colors.foreground))
                                 .width(32)
                                 .height(32)
                                 .padding_x(0)),
                        "preview")
                    .list_padding(0)
                    .hover_fill(false)),
            app)),
        "The fixed-box toolbar shape: `width`, `height` and `padding_x` fix every icon segment at 32px with no side "
        "padding \u2014 v3 spells that `TabsTrigger className=\"size-8 p-0\"` \u2014 while `list_padding(0)` removes "
        "the primary tray's inset the way `Tabs.List className=\"p-0\"` does, and `hover_fill(false)` drops the "
        "unselected-tab wash so the pointer only changes the label colour, not the fill.");
    // Controlled in the same way as "Secondary Variant", but with `tab_solid` as its field, so the
    // two lists can stand on different tabs although they are built from the same items. No
    // `variant` is set, which leaves the list on its default look.
    sections.emplace_back(
        "Primary",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-primary",
            col(o::Tabs("tabs-primary", items(), tab_solid)
                    .selected_key(tab_solid)
                    .on_selection_change(
                        change(cx, [](Gallery& g, const ui::SharedString& key) { g.tab_solid = key; }))),
            app)));
    // A framed miniature of an application window. Of the 560px width the expanded sidebar takes
    // 220, leaving about 340 for the pane; that pane is `flex_1`, so it also takes up the room
    // freed by collapsing. `overflow_hidden` keeps the contents within the frame. The pane prints
    // the key, not the label: after choosing Inbox it reads "Page: inbox".
    sections.emplace_back(
        "Sidebar",
        ORVANE_SPECIMEN(specimen_body(
            "tabs-sidebar",
            col(ui::div()
                    .h(ui::px(420))
                    .w(ui::px(560))
                    .flex()
                    .flex_row()
                    .rounded(12)
                    .border(1)
                    .border_color(colors.border)
                    .overflow_hidden()
                    .child(o::Sidebar("tabs-sidebar-nav", [] {
                                   using o::IconName;
                                   // All three groups share one active key, so item keys must be
                                   // unique across the whole sidebar and not just within a group.
                                   // Every item also gets an icon, because icons are what remains
                                   // of the entries once the sidebar is collapsed.
                                   std::vector<o::SidebarItem> main;
                                   main.push_back(o::SidebarItem("home", "Home").icon(IconName(IconName::House)));
                                   // The badge is fixed text, not a count taken from anywhere;
                                   // choosing the item does not change it.
                                   main.push_back(o::SidebarItem("inbox", "Inbox").icon(IconName(IconName::Inbox)).badge("12"));
                                   main.push_back(o::SidebarItem("calendar", "Calendar").icon(IconName(IconName::Calendar)));
                                   // The one disabled item. It sits last in its group, so moving
                                   // down from Calendar has to pass over it to reach the Projects
                                   // heading.
                                   main.push_back(o::SidebarItem("archive", "Archive").icon(IconName(IconName::Archive)).is_disabled(true));
                                   std::vector<o::SidebarItem> projects;
                                   projects.push_back(o::SidebarItem("website", "Website").icon(IconName(IconName::Globe)));
                                   projects.push_back(o::SidebarItem("dashboard", "Dashboard").icon(IconName(IconName::LayoutDashboard)));
                                   std::vector<o::SidebarItem> account;
                                   account.push_back(o::SidebarItem("team", "Team").icon(IconName(IconName::Users)));
                                   account.push_back(o::SidebarItem("settings", "Settings").icon(IconName(IconName::Settings)));
                                   // The groups appear in the order they are added. Each item
                                   // vector is moved into its group and is not used again
                                   // afterwards.
                                   std::vector<o::SidebarGroup> groups;
                                   // This group has a key but no label, so its items stand at the
                                   // top without a heading.
                                   groups.push_back(o::SidebarGroup("main").items(std::move(main)));
                                   // The only group marked collapsible. The Account group below
                                   // has a label too, but without this flag it is just a titled
                                   // section.
                                   groups.push_back(o::SidebarGroup("projects").label("Projects").is_collapsible(true).items(std::move(projects)));
                                   groups.push_back(o::SidebarGroup("account").label("Account").items(std::move(account)));
                                   return groups;
                               }())
                               .width(220)
                               .header(ui::div()
                                           .px(ui::px(8))
                                           .py(ui::px(4))
                                           .font_weight(ui::FontWeight::semibold())
                                           .whitespace_nowrap()
                                           .child(sidebar_collapsed ? ui::Text("A") : ui::Text("Acme Inc.")))
                               .active_key(sidebar_active)
                               .on_select(change(cx, [](Gallery& g, const ui::SharedString& key) {
                                   g.sidebar_active = key;
                               }))
                               .is_collapsed(sidebar_collapsed)
                               .on_collapsed_change(
                                   change(cx, [](Gallery& g, const bool& collapsed) { g.sidebar_collapsed = collapsed; })))
                    .child(ui::div()
                               .flex_1()
                               .p(ui::px(20))
                               .text_color(colors.muted)
                               .child(ui::Text(ui::SharedString("Page: " + std::string(sidebar_active)))))),
            app)),
        "Orvane extension, not a Velora v3 example: `Sidebar` is an application sidebar with a header, groups of menu "
        "items (icon, label, badge) and a footer. The menu is one tab stop: Up and Down move over the items and the "
        "Projects heading (skipping the disabled Archive), Right and Left expand and collapse a group, Enter selects. "
        "The footer button collapses it to icons, each named by a tooltip.");

    // Title, description and import line all come from the `Page` value made at the top, so
    // changing the wording shown there is not done in this function.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
