// The gallery shell: header, documentation tabs, sidebar and content area around the current page,
// rebuilt from the Gallery's state on every frame.
#include <string>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "app/icon.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery {

namespace {

using GalleryRef = ui::WeakHandle<Gallery>;

constexpr std::string_view VERSION = "v0.15.5";

// Runs `fn(Gallery&)` through the entity and notifies it, so the window redraws.
template <class F>
void change(const GalleryRef& gallery, ui::App& app, F fn) {
    (void)gallery.update(app, [&](Gallery& g, ui::Context<Gallery>& cx) {
        fn(g);
        cx.notify();
    });
}

bool is_activation_key(const ui::KeyDownEvent& event) {
    const auto& key = event.keystroke.key;
    return key == "enter" || key == "space";
}

// A focus handle kept across frames under `id`, so focus stays on an entry while frames rebuild it.
ui::FocusHandle persistent_focus(ui::Window& window, const ui::ElementId& id) {
    return window.keyed_state<ui::FocusHandle>(id, [&window] { return window.focus_handle(); }).read(window.app());
}

ui::AnyElement label(std::string_view text) { return ui::Text(ui::SharedString(std::string(text))); }

// Tab and Shift-Tab move focus through the window's tab stops. The library's focus root will take this
// over; until then a window-level listener does it, so it also works while nothing has focus.
ui::AnyElement tab_navigation() {
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [](ui::Bounds, ui::Window& window, ui::App&) {
                          window.on_key_event<ui::KeyDownEvent>(
                              ui::DispatchPhase::Bubble, [](const ui::KeyDownEvent& event, ui::Window& w, ui::App&) {
                                  const auto& k = event.keystroke;
                                  if (k.key != "tab" || k.modifiers.control || k.modifiers.alt || k.modifiers.platform)
                                      return;
                                  if (k.modifiers.shift) {
                                      w.focus_prev();
                                  } else {
                                      w.focus_next();
                                  }
                                  w.stop_propagation();
                              });
                      })
        .absolute()
        .w(ui::px(0))
        .h(ui::px(0));
}

// Stand-in for the library's small button until the button component exists.
ui::Div shell_button(std::string_view id, bool secondary, const orvane::ThemeColors& c) {
    return ui::div()
        .id(ui::ElementId(ui::SharedString(std::string(id))))
        .h(ui::px(32))
        .px(ui::px(12))
        .flex()
        .items_center()
        .justify_center()
        .rounded(8)
        .text_size(13)
        .font_weight(ui::FontWeight::medium())
        .cursor_pointer()
        .text_color(c.foreground)
        .bg(secondary ? c.default_.color : ui::transparent_black())
        .hover([&](auto s) { return std::move(s).bg(secondary ? c.default_.hover() : c.default_.soft()); });
}

ui::AnyElement header(ui::App& app, const GalleryRef& gallery, const orvane::ThemeColors& c) {
    const bool reduced = orvane::ActiveTheme::reduce_motion(app);
    const bool dark = orvane::ActiveTheme::appearance(app) == orvane::Appearance::Dark;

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
                                .child(label(VERSION)));

    // The repository link and the theme picker join this group with the link and select components.
    auto motion = shell_button("motion-toggle", reduced, c)
                      .on_click([gallery](const ui::ClickEvent&, ui::Window&, ui::App& app) {
                          orvane::toggle_reduce_motion(app);
                          change(gallery, app, [](Gallery&) {});
                      })
                      .child(label(reduced ? "Motion off" : "Motion on"));
    auto theme = shell_button("theme-toggle", false, c)
                     .w(ui::px(32))
                     .px(ui::px(0))
                     .on_click([gallery](const ui::ClickEvent&, ui::Window&, ui::App& app) {
                         orvane::toggle_light_dark(app);
                         change(gallery, app, [](Gallery&) {});
                     })
                     .child(svg_icon(dark ? "orvane/icons/sun.svg" : "orvane/icons/moon.svg", 16, c.foreground));
    auto controls =
        ui::div().flex().flex_row().items_center().gap(ui::px(8)).child(std::move(motion)).child(std::move(theme));

    return ui::div()
        .h(ui::px(60))
        .px(ui::px(20))
        .flex()
        .flex_row()
        .items_center()
        .justify_between()
        .bg(c.background)
        .child(std::move(brand))
        .child(std::move(controls));
}

ui::AnyElement tabs_row(ui::Window& window, const GalleryRef& gallery, Page current, const orvane::ThemeColors& c) {
    const Page active = current.docs_tab();
    auto row = ui::div().h(ui::px(38)).px(ui::px(20)).flex().flex_row().items_center().gap(ui::px(18));
    for (const DocsTab& tab : docs_tabs()) {
        const bool on = tab.landing == active;
        const Page landing = tab.landing;
        const ui::ElementId id(ui::SharedString(fmt::format("docs-tab-{}", landing.name())));
        const auto select = [gallery, landing](ui::App& app) { change(gallery, app, [&](Gallery& g) { g.current_page = landing; }); };
        row = std::move(row).child(
            ui::div()
                .id(id)
                .track_focus(persistent_focus(window, id))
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
                .when(!on, [&](auto d) { return std::move(d).hover([&](auto s) { return std::move(s).text_color(c.foreground); }); })
                .on_click([select](const ui::ClickEvent&, ui::Window&, ui::App& app) { select(app); })
                .on_key_down([select](const ui::KeyDownEvent& e, ui::Window&, ui::App& app) {
                    if (is_activation_key(e)) select(app);
                })
                .child(label(tab.label)));
    }
    return row;
}

ui::AnyElement sidebar(ui::Window& window, const GalleryRef& gallery, Page current, const orvane::ThemeColors& c) {
    const Page active = current.docs_tab();
    auto side = ui::div()
                    .id(ui::ElementId("sidebar"))
                    .w(ui::px(232))
                    .flex_shrink_0()
                    .overflow_y_scroll()
                    .border_r(1)
                    .border_color(c.separator)
                    .py(ui::px(22))
                    .px(ui::px(16))
                    .flex()
                    .flex_col()
                    .gap(ui::px(20));
    for (const NavGroup& group : nav_groups()) {
        if (group.pages.empty() || group.pages.front().docs_tab() != active) continue;
        auto block = ui::div().flex().flex_col().gap(ui::px(1)).child(ui::div()
                                                                           .text_size(10.5f)
                                                                           .font_weight(ui::FontWeight::semibold())
                                                                           .text_color(c.muted)
                                                                           .px(ui::px(10))
                                                                           .pb(ui::px(7))
                                                                           .child(label(group.name)));
        for (const Page page : group.pages) {
            const bool is_current = page == current;
            const ui::ElementId id(ui::SharedString(fmt::format("nav-{}", page.name())));
            const auto select = [gallery, page](ui::App& app) {
                change(gallery, app, [&](Gallery& g) {
                    g.current_page = page;
                    g.dropdown_open = false;
                });
            };
            block = std::move(block).child(
                ui::div()
                    .id(id)
                    .track_focus(persistent_focus(window, id))
                    .px(ui::px(10))
                    .py(ui::px(5))
                    .rounded(6)
                    .text_size(13)
                    .cursor_pointer()
                    .focus([&](auto s) { return std::move(s).bg(c.default_.hover()); })
                    .when(is_current, [&](auto d) {
                        return std::move(d).bg(c.default_.soft()).font_weight(ui::FontWeight::semibold()).text_color(c.foreground);
                    })
                    .when(!is_current, [&](auto d) {
                        return std::move(d).text_color(c.muted).hover([&](auto s) { return std::move(s).bg(c.default_.soft()); });
                    })
                    .on_click([select](const ui::ClickEvent&, ui::Window&, ui::App& app) { select(app); })
                    .on_key_down([select](const ui::KeyDownEvent& e, ui::Window&, ui::App& app) {
                        if (is_activation_key(e)) select(app);
                    })
                    .child(label(page.title())));
        }
        side = std::move(side).child(std::move(block));
    }
    return side;
}

// The root both layouts share: full size, the theme's page colours and the UI text style.
ui::Div root_box(const orvane::ThemeColors& c) {
    return ui::div()
        .size_full()
        .flex()
        .flex_col()
        .bg(c.background)
        .text_color(c.foreground)
        .font_family(ui::SharedString(ui::text::UI_FONT))
        .text_size(14)
        .line_height(ui::LineHeight::pixels(20))
        .child(tab_navigation());
}

}  // namespace

ui::AnyElement Gallery::render(ui::Window& window, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    // The filters' marks count for the frame being built only.
    auto& sections = control::section_filter(app);
    auto& specimen = control::specimen_filter(app);
    sections.begin_frame();
    specimen.begin_frame();
    if (pending_request) {
        auto check = control::hand_request_to_frame(std::exchange(pending_request, nullptr), sections, &specimen);
        window.after_next_frame([check = std::move(check)](ui::Window&, ui::App&) { control::check_rendered_request(check); });
    }

    const orvane::ThemeColors c = orvane::ActiveTheme::colors(app);
    if (control::preview_mode(app)) return root_box(c).child(render_page(window, cx));

    const GalleryRef self = cx.weak_handle();
    auto chrome = ui::div()
                      .flex()
                      .flex_col()
                      .bg(c.background)
                      .border_b(1)
                      .border_color(c.separator)
                      .child(header(app, self, c))
                      .child(tabs_row(window, self, current_page, c));
    auto content = ui::div()
                       .id(ui::ElementId("content"))
                       .flex_grow(1)
                       .flex_shrink(1)
                       .flex_basis(ui::px(0))
                       .min_w(ui::px(0))
                       .overflow_y_scroll()
                       .py(ui::px(28))
                       .px(ui::px(36))
                       .child(render_page(window, cx));
    auto body = ui::div()
                    .flex()
                    .flex_row()
                    .flex_grow(1)
                    .flex_shrink(1)
                    .flex_basis(ui::px(0))
                    .min_h(ui::px(0))
                    .child(sidebar(window, self, current_page, c))
                    .child(std::move(content));
    // The command palette and the toast viewport join the root with their components.
    return root_box(c).child(std::move(chrome)).child(std::move(body));
}

}  // namespace gallery
