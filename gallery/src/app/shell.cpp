// The gallery shell: header, documentation tabs, sidebar and content area around the current page,
// rebuilt from the Gallery's state on every frame.
#include <array>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "app/palette.hpp"
#include "app/select_tab.hpp"
#include "control/globals.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/link.hpp"
#include "orvane/components/picker_item.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/releases.hpp"
#include "ui/arena.hpp"
#include "ui/list.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery {

namespace {

namespace o = orvane;

// Where the header's repository link points.
constexpr std::string_view REPOSITORY_URL = "https://github.com/orvane/orvane";

// Every text the shell labels with lives in static tables.
ui::AnyElement label(std::string_view text) { return ui::Text(ui::SharedString::from_static(text)); }

// The element ids built from page names ("nav-Button", "docs-tab-Introduction"), formatted once.
const ui::SharedString& page_id(std::string_view prefix, Page page) {
    using Ids = std::array<ui::SharedString, Page::PAGE_COUNT>;
    // Fills the table by page index, so that a lookup while a frame is built is an array access
    // with no formatting.
    const auto table = [](std::string_view p) {
        Ids ids;
        for (const Page each : Page::all()) ids[each.index()] = ui::SharedString(fmt::format("{}{}", p, each.name()));
        return ids;
    };
    // Both tables are built on the first call, whichever prefix it asks for, and live until the
    // program ends; the references returned stay valid that long.
    static const Ids nav = table("nav-"), tabs = table("docs-tab-");
    // Anything but "nav-" selects the tab table, so a third prefix would need a table and a test
    // of its own.
    return prefix == "nav-" ? nav[page.index()] : tabs[page.index()];
}

// The six built-in themes the header's picker offers, labelled with a capital initial. Themes read
// from the theme directory are not listed; while one is active the picker shows its placeholder.
std::vector<o::PickerItem> theme_items() {
    // These are the keys passed to use_theme and compared with the active theme's name, so they
    // must match the theme names exactly. Each must also start with a lowercase ASCII letter for
    // the capital below.
    static constexpr std::array<std::string_view, 6> NAMES{"light", "dark", "ocean", "forest", "midnight", "rose"};
    std::vector<o::PickerItem> items;
    items.reserve(NAMES.size());
    for (std::string_view name : NAMES) {
        std::string label(name);
        // Shifts the first letter from lowercase to uppercase: for "light", 'l' is 108, and 108 -
        // 97 + 65 gives 76, which is 'L'.
        label[0] = static_cast<char>(label[0] - 'a' + 'A');
        items.emplace_back(ui::SharedString::from_static(name), ui::SharedString(std::move(label)));
    }
    return items;
}

// Picks a built-in theme by name; with nothing picked only the Gallery is told.
void pick_theme(const ui::WeakHandle<Gallery>& gallery, const std::optional<ui::SharedString>& key, ui::App& app) {
    if (key) (void)o::use_theme(*key, app);
    // The body is empty because the theme is the app's state, not the Gallery's; the call is there
    // for the change itself.
    change(gallery, app, [](Gallery&) {});
}

// The picker keeps no choice of its own. Its value is read from the active theme on every build,
// so a switch made by the theme button, the palette or a control request shows up here too.
ui::AnyElement theme_picker(ui::Context<Gallery>& cx, const o::ThemeColors& c) {
    auto select = o::Select("theme-picker", theme_items())
                      .aria_label("Theme")
                      .value(o::ActiveTheme::theme(cx.app()).name)
                      .height(32)
                      .trigger_text_size(13)
                      .on_change([gallery = cx.weak_handle()](const std::optional<ui::SharedString>& key, ui::Window&,
                                                              ui::App& app) { pick_theme(gallery, key, app); });
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(ui::px(6))
        .child(o::Icon("orvane/icons/lucide/palette.svg").size(16).color(c.muted))
        .child(ui::div().w(ui::px(118)).child(std::move(select)));
}

// Builds the brand on the left and the controls on the right. Reduced motion and the appearance
// are read once at the top, so a button's label, variant and icon always agree within a frame.
ui::AnyElement header(ui::Context<Gallery>& cx, const o::ThemeColors& c) {
    ui::App& app = cx.app();
    const bool reduced = o::ActiveTheme::reduce_motion(app);
    const bool dark = o::ActiveTheme::appearance(app) == o::Appearance::Dark;

    auto brand = ui::div()
                     .flex()
                     .flex_row()
                     .items_center()
                     .gap(ui::px(10))
                     .child(ui::div()
                                .w(ui::px(26))
                                .h(ui::px(26))
                                .rounded(7)
                                .bg(c.accent.color)
                                .flex()
                                .items_center()
                                .justify_center()
                                .text_color(c.accent.foreground)
                                .text_size(15)
                                .font_weight(ui::FontWeight::bold())
                                .child(label("O")))
                     .child(ui::div().text_size(17).font_weight(ui::FontWeight::bold()).child(label("Orvane")))
                     .child(ui::div()
                                .px(ui::px(6))
                                .py(ui::px(2))
                                .rounded_full()
                                .bg(c.accent.soft())
                                .text_size(11)
                                .font_weight(ui::FontWeight::medium())
                                .text_color(c.accent.color)
                                .child(label(pages::version_label())));

    auto repository = o::Link("gh-link").label("GitHub").href(std::string(REPOSITORY_URL));
    // This label names the present state: with motion reduced it reads "Motion off" and takes the
    // Secondary variant. The theme button below names the action instead, so in dark mode it shows
    // the sun and offers light.
    auto motion = o::Button("motion-toggle")
                      .size(o::Size::Sm)
                      .label(reduced ? ui::SharedString("Motion off") : ui::SharedString("Motion on"))
                      .variant(reduced ? o::Variant::Secondary : o::Variant::Tertiary)
                      .on_press(change(cx, [](Gallery&, ui::App& app) { o::toggle_reduce_motion(app); }));
    auto theme = o::Button("theme-toggle")
                     .variant(o::Variant::Tertiary)
                     .is_icon_only(true)
                     .aria_label(dark ? ui::SharedString("Switch to light mode") : ui::SharedString("Switch to dark mode"))
                     .child(o::Icon(dark ? ui::SharedString("orvane/icons/sun.svg")
                                         : ui::SharedString("orvane/icons/moon.svg"))
                                .size(16)
                                .color(c.foreground))
                     .on_press(change(cx, [](Gallery&, ui::App& app) { o::toggle_light_dark(app); }));
    auto controls =
        ui::div().flex().flex_row().items_center().gap(ui::px(8)).child(std::move(repository))
            .child(std::move(motion))
            .child(theme_picker(cx, c))
            .child(std::move(theme));

    return ui::div()
        .h(ui::px(60))
        .px(ui::px(20))
        .flex()
        .flex_row()
        .items_center()
        .justify_between()
        .child(std::move(brand))
        .child(std::move(controls));
}

// The ring a docs tab or sidebar entry wears while the keyboard focuses it: its focus fill alone
// hardly shows on the chrome's background.
auto keyboard_ring(float radius, const ui::App& app) {
    // The returned function holds the app by reference, so use it while the frame is being built
    // and do not store it in an event handler. relative() makes the stop the box against which the
    // overlay is placed.
    return [radius, &app](ui::Div stop) {
        return std::move(stop).relative().child(o::util::focus_ring_overlay(radius, true, app));
    };
}

ui::AnyElement tabs_row(ui::Window& window, ui::Context<Gallery>& cx, Page current, const o::ThemeColors& c) {
    // Every page maps to the landing page of its tab, so a tab is marked for all pages under it
    // and not just for the one it opens.
    const Page active = current.docs_tab();
    auto row = ui::div().h(ui::px(38)).px(ui::px(20)).flex().flex_row().items_center().gap(ui::px(18));
    for (const DocsTab& tab : docs_tabs()) {
        const bool on = tab.landing == active;
        const Page landing = tab.landing;
        // The same id names the element and finds its focus handle. It comes from the page's name,
        // so the focus stays with this tab from frame to frame.
        const ui::ElementId id(page_id("docs-tab-", landing));
        ui::FocusHandle focus = o::util::tab_stop_handle(id, window, cx.app());
        // Asked before the handle is moved into track_focus below.
        const bool ringed = o::util::shows_focus_ring(focus.is_focused(window), cx.app());
        row.child(ui::div()
                      .id(id)
                      .track_focus(std::move(focus))
                      .h_full()
                      .px(ui::px(4))
                      .border_b(2)
                      .border_color(on ? c.accent.color : ui::transparent_black())
                      .flex()
                      .flex_row()
                      .items_center()
                      .text_size(13)
                      .font_weight(on ? ui::FontWeight::semibold() : ui::FontWeight::normal())
                      .text_color(on ? c.foreground : c.muted)
                      .cursor_pointer()
                      .focus([&](auto s) { return std::move(s).bg(c.default_.soft()); })
                      .when(!on,
                            [&](auto d) {
                                // Only the tabs that are not active get this, as the active one
                                // has the full foreground colour already.
                                return std::move(d).hover(
                                    [&](auto s) { return std::move(s).text_color(c.foreground); });
                            })
                      .on_click(select_tab(cx, landing))
                      .child(label(tab.label))
                      .when(ringed, keyboard_ring(0, cx.app())));
    }
    return row;
}

// The sidebar is a list built a row at a time: each group's label, then its entries. A label row
// carries the gap above its group (none above the first) and its bottom padding; an entry row carries
// the group's 1 px gap above it, so the rows stack as the groups' flex columns would.
constexpr float SIDEBAR_GROUP_GAP = 20;
constexpr float SIDEBAR_ENTRY_GAP = 1;
// Used for the entry's own corners and for its focus ring, so the two follow the same curve.
constexpr float SIDEBAR_ENTRY_RADIUS = 6;
// Rows laid out beyond the sidebar's viewport, so Tab finds the next entries built.
constexpr float SIDEBAR_OVERDRAW = 64;

// Either a group's label or one page entry, told apart by group. first_group and name matter only
// for a label, page only for an entry; on a label it keeps its default and is not read.
struct SidebarRow {
    bool group = false;
    bool first_group = false;
    std::string_view name;  // the group's
    Page page = Page::AllComponents;
};

// A fixed array with room for every page once and one label per group, so building it allocates
// nothing. Only the first count rows are filled.
struct SidebarRows {
    std::array<SidebarRow, Page::PAGE_COUNT + NAV_GROUP_COUNT> rows;
    std::size_t count = 0;
};

// Flattens the groups of one tab into rows. Two groups of three and two pages give a label in row
// 0, entries in 1 to 3, a label in 4 and entries in 5 and 6, with count 7; only row 0 has
// first_group set.
SidebarRows sidebar_rows(Page active) {
    SidebarRows out;
    for (const NavGroup& group : nav_groups()) {
        // A group belongs to the tab of its first page, so pages of different tabs must not share
        // a group. The empty test comes first because front() needs an element.
        if (group.pages.empty() || group.pages.front().docs_tab() != active) continue;
        // Taken before the label is added, since that raises count. Skipped groups do not raise
        // it, so the first group shown counts as first wherever it stands in the catalogue.
        const bool first = out.count == 0;
        out.rows[out.count++] = {true, first, group.name};
        for (const Page page : group.pages) out.rows[out.count++] = {false, false, {}, page};
    }
    return out;
}

ui::AnyElement sidebar_entry(Page page, Page current, const ui::WeakHandle<Gallery>& gallery, ui::Window& window,
                             ui::App& app, const o::ThemeColors& c) {
    const bool is_current = page == current;
    const ui::ElementId id(page_id("nav-", page));
    ui::FocusHandle focus = o::util::tab_stop_handle(id, window, app);
    const bool ringed = o::util::shows_focus_ring(focus.is_focused(window), app);
    // The gap is padding on an outer box, so the click area, the fill and the ring cover the inner
    // box alone.
    return ui::div().pt(ui::px(SIDEBAR_ENTRY_GAP)).child(
        ui::div()
            .id(id)
            .track_focus(std::move(focus))
            .px(ui::px(10))
            .py(ui::px(5))
            .rounded(SIDEBAR_ENTRY_RADIUS)
            .text_size(13)
            .cursor_pointer()
            .focus([&](auto s) { return std::move(s).bg(c.default_.hover()); })
            .when(is_current, [&](auto d) {
                return std::move(d).bg(c.default_.soft()).font_weight(ui::FontWeight::semibold()).text_color(c.foreground);
            })
            .when(!is_current, [&](auto d) {
                // The hover fill is the same soft colour that marks the current entry; what still
                // sets that one apart is its weight and text colour.
                return std::move(d).text_color(c.muted).hover([&](auto s) { return std::move(s).bg(c.default_.soft()); });
            })
            .on_click([gallery, page](const auto&, ui::Window&, ui::App& a) {
                // The dropdown flag lives in the Gallery and outlasts the page that shows it, so
                // without the reset here a return to that page would find the menu still open.
                change(gallery, a, [page](Gallery& g) {
                    g.current_page = page;
                    g.dropdown_open = false;
                });
            })
            .child(label(page.title()))
            .when(ringed, keyboard_ring(SIDEBAR_ENTRY_RADIUS, app)));
}

ui::AnyElement sidebar_row(const SidebarRow& row, Page current, const ui::WeakHandle<Gallery>& gallery,
                           ui::Window& window, ui::App& app) {
    // Read from the app for each row, so the list's callback need not hold on to the colours that
    // render passed to sidebar.
    const o::ThemeColors& c = o::ActiveTheme::colors(app);
    if (!row.group) return sidebar_entry(row.page, current, gallery, window, app, c);
    return ui::div()
        .pt(ui::px(row.first_group ? 0 : SIDEBAR_GROUP_GAP))
        .text_size(10.5f)
        .font_weight(ui::FontWeight::semibold())
        .text_color(c.muted)
        .px(ui::px(10))
        .pb(ui::px(7))
        .child(label(row.name));
}

// The sidebar's scroll position, kept while the same tab's groups are shown.
struct SidebarScroll {
    // Starts with no items, so the first frame of a tab with rows resets it even when that tab
    // equals the default below.
    ui::ListState list{0, SIDEBAR_OVERDRAW};
    Page tab = Page::Introduction;
};

// Builds the rows for the current page's tab, brings the kept scroll state in line with them, then
// gives the list a callback that turns an index into an element. Moving between pages of one tab
// leaves the scroll position alone.
ui::AnyElement sidebar(ui::Window& window, ui::Context<Gallery>& cx, Page current, const o::ThemeColors& c) {
    const Page tab = current.docs_tab();
    // Shared and constant because the callback below owns the rows after this function has
    // returned.
    auto rows = std::make_shared<const SidebarRows>(sidebar_rows(tab));
    const auto scroll = window.keyed_state<SidebarScroll>(ui::ElementId("sidebar-scroll"), [] { return SidebarScroll{}; });
    // Both tests are needed: two tabs may have equally many rows, and the state starts on
    // Introduction with a count of 0. The reset must come before the list is built, as the count
    // bounds the indexes used on rows.
    if (scroll.read(cx.app()).tab != tab || scroll.read(cx.app()).list.item_count() != rows->count) {
        scroll.update(cx.app(), [&](SidebarScroll& s) {
            s.tab = tab;
            s.list.reset(rows->count);
        });
    }
    // The capture moves rows away, so anything that needs them here has to come earlier. The weak
    // handle lets a replaced Gallery go even while an old list still holds the callback.
    auto list = ui::list(scroll.read(cx.app()).list,
                         [rows = std::move(rows), current, gallery = cx.weak_handle()](std::size_t i, ui::Window& w,
                                                                                        ui::App& app) {
                             return sidebar_row(rows->rows[i], current, gallery, w, app);
                         })
                    .id(ui::ElementId("sidebar-rows"))
                    .flex_grow(1)
                    .flex_shrink(1)
                    .flex_basis(ui::px(0))
                    .min_h(ui::px(0))
                    .py(ui::px(22))
                    .px(ui::px(16));
    return ui::div()
        .id(ui::ElementId("sidebar"))
        .w(ui::px(232))
        .flex_shrink_0()
        .border_r(1)
        .border_color(c.separator)
        .flex()
        .flex_col()
        .child(std::move(list));
}

// The root both layouts share: the window's focus root (Tab order, focus-visible, keyboard presses),
// full size, the theme's page colours and the UI text style.
ui::Div root_box(ui::Window& window, ui::App& app, const o::ThemeColors& c) {
    auto root = ui::div()
        .size_full()
        .flex()
        .flex_col()
        .bg(c.background)
        .text_color(c.foreground)
        .font_family(ui::SharedString(ui::text::UI_FONT))
        .text_size(14)
        .line_height(ui::LineHeight::pixels(20));
    return o::util::app_focus_root(std::move(root), window, app);
}

}  // namespace

// The shell's one toast region, unnamed, last in the root so its stack paints over the page.
ui::AnyElement Gallery::toast_viewport() const {
    // The placement and the expanded flag both come from the Gallery, so the Toast page's settings
    // act on the region in either layout.
    return o::ToastViewport().placement(toast_placement).is_expanded(demo_flag("toast-expanded", false));
}

// Prepares the filters and any waiting request, makes sure toast changes cause a redraw, then
// builds one of two layouts: the bare page in preview mode, or the full shell. The preparation has
// to precede render_page, since that is when the page's content is built and can leave its marks.
ui::AnyElement Gallery::render(ui::Window& window, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    // The filters' marks count for the frame being built only.
    auto& sections = control::section_filter(app);
    auto& specimen = control::specimen_filter(app);
    sections.begin_frame();
    specimen.begin_frame();
    // The exchange empties the field, so a request is checked against one frame only and later
    // redraws do not answer it again.
    if (pending_request) {
        auto check = control::hand_request_to_frame(std::exchange(pending_request, nullptr), sections, &specimen);
        // Put off until after the frame, because at this point nothing has been built that could
        // have marked a filter. The callback owns the check, so it does not depend on this Gallery
        // surviving.
        window.after_next_frame([check = std::move(check)](ui::Window&, ui::App&) { control::check_rendered_request(check); });
    }

    // The store outlives every Gallery; each one redraws on its changes while it lives.
    if (!toast_store_observation) {
        // Made once per Gallery, on its first frame; without the guard every redraw would set up
        // another. The observation is stored in the Gallery and its callback holds only a weak
        // handle, so it does not keep a replaced Gallery alive.
        toast_store_observation.emplace(app.observe(
            toast_store_entity, [gallery = cx.weak_handle()](const ui::Handle<o::ToastStore>&, ui::App& a) {
                (void)gallery.update(a, [](Gallery&, ui::Context<Gallery>& gcx) { gcx.notify(); });
            }));
    }
    // A copy, because the helpers below hold it by reference through the whole build while the app
    // is passed to them as mutable.
    const o::ThemeColors c = o::ActiveTheme::colors(app);
    // Preview drops the header, tabs, sidebar and content box, margins included, but keeps the
    // shortcut, the palette and the toasts, so those work the same in both layouts.
    if (control::preview_mode(app)) {
        return root_box(window, app, c)
            .child(toggle_palette_on_shortcut(cx))
            .child(render_page(window, cx))
            .child(gallery_commands(command_palette_open, cx))
            .child(toast_viewport());
    }

    auto chrome = ui::div()
                      .flex()
                      .flex_col()
                      .border_b(1)
                      .border_color(c.separator)
                      .child(header(cx, c))
                      .child(tabs_row(window, cx, current_page, c));
    // Built ahead of its box because its kind decides how the box is styled, and it must be read
    // before the page is moved into it.
    ui::AnyElement page = render_page(window, cx);
    // A documentation page is a list that scrolls itself and keeps the content's margins in its rows;
    // any other page scrolls in the content box.
    const bool scrolls_itself = page.kind() == ui::ElementKind::List;
    // The zero basis and zero minimum width let the box take exactly what the sidebar leaves; a
    // wide page would otherwise push it past the window's edge.
    auto content = ui::div()
                       .id(ui::ElementId("content"))
                       .flex_grow(1)
                       .flex_shrink(1)
                       .flex_basis(ui::px(0))
                       .min_w(ui::px(0))
                       .when(scrolls_itself, [](auto d) { return std::move(d).flex().flex_col(); })
                       .when(!scrolls_itself,
                             [](auto d) { return std::move(d).overflow_y_scroll().py(ui::px(28)).px(ui::px(36)); })
                       .child(std::move(page));
    // Takes the height left under the chrome. The zero minimum height lets it be shorter than its
    // content, so the sidebar and the page scroll inside it and the header stays in view.
    auto body = ui::div()
                    .flex()
                    .flex_row()
                    .flex_grow(1)
                    .flex_shrink(1)
                    .flex_basis(ui::px(0))
                    .min_h(ui::px(0))
                    .child(sidebar(window, cx, current_page, c))
                    .child(std::move(content));
    // Later children paint over earlier ones: the palette covers the page and the toasts cover
    // both. The shortcut part has no size and is positioned absolutely, so standing first costs no
    // room.
    return root_box(window, app, c)
        .child(toggle_palette_on_shortcut(cx))
        .child(std::move(chrome))
        .child(std::move(body))
        .child(gallery_commands(command_palette_open, cx))
        .child(toast_viewport());
}

}  // namespace gallery
