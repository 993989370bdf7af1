// The gallery's command palette: one command per page in sidebar order and the two appearance
// commands, the handlers that run a chosen command and keep the open flag, and the shortcut that
// opens it from anywhere in the window.
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/palette.hpp"
#include "orvane/components/command_palette.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window_keys.hpp"

namespace gallery {

namespace {

namespace o = orvane;

// "page:Button", formatted once per page.
const ui::SharedString& page_command_id(Page page) {
    static const auto ids = [] {
        std::array<ui::SharedString, Page::PAGE_COUNT> table;
        for (const Page each : Page::all()) table[each.index()] = ui::SharedString(fmt::format("page:{}", each.name()));
        return table;
    }();
    return ids[page.index()];
}

ui::SharedString text(std::string_view literal) { return ui::SharedString::from_static(literal); }

// The commands in list order and the page each page command opens.
struct Commands {
    std::vector<o::CommandItem> items;
    std::vector<std::pair<ui::SharedString, Page>> pages;
};

Commands build_commands() {
    Commands out;
    out.items.reserve(Page::PAGE_COUNT + 2);
    for (const NavGroup& group : nav_groups()) {
        for (const Page page : group.pages) {
            const ui::SharedString& id = page_command_id(page);
            bool listed = false;
            for (const auto& known : out.pages) listed = listed || known.first == id;
            if (listed) continue;
            out.items.push_back(o::CommandItem(id, text(page.title()))
                                    .group(text(group.name))
                                    .icon(text(o::IconName(o::IconName::File).path())));
            out.pages.emplace_back(id, page);
        }
    }
    out.items.push_back(o::CommandItem("toggle-theme", "Toggle dark mode")
                            .group("Preferences")
                            .icon(text(o::IconName(o::IconName::Moon).path()))
                            .keywords({"theme", "light", "dark", "appearance"}));
    // Every command carries an icon: a row without one starts its label where the others draw theirs.
    out.items.push_back(o::CommandItem("toggle-motion", "Toggle reduced motion")
                            .group("Preferences")
                            .icon(text(o::IconName(o::IconName::Sparkles).path()))
                            .keywords({"animation", "accessibility"}));
    return out;
}

// The page list never changes while the program runs: built once.
const Commands& commands() {
    static const Commands built = build_commands();
    return built;
}

void run_palette_command(Gallery& g, std::span<const std::pair<ui::SharedString, Page>> pages,
                         const ui::SharedString& id, ui::App& app) {
    if (id == "toggle-motion") {
        o::toggle_reduce_motion(app);
    } else if (id == "toggle-theme") {
        o::toggle_light_dark(app);
    } else {
        for (const auto& [command, page] : pages) {
            if (command == id) {
                g.current_page = page;
                break;
            }
        }
    }
    g.command_palette_last = id;
}

}  // namespace

ui::AnyElement gallery_commands(bool open, ui::Context<Gallery>& cx) {
    const ui::WeakHandle<Gallery> gallery = cx.weak_handle();
    return o::CommandPalette("gallery-command-palette", commands().items)
        .label("Command palette")
        .placeholder("Search pages and commands")
        .panel_width(560)
        .list_max_h(320)
        .is_open(open)
        .on_select([gallery](const ui::SharedString& id, ui::Window&, ui::App& app) {
            change(gallery, app, [&](Gallery& g) { run_palette_command(g, commands().pages, id, app); });
        })
        .on_open_change([gallery](bool next, ui::Window&, ui::App& app) {
            change(gallery, app, [next](Gallery& g) { g.command_palette_open = next; });
        });
}

ui::AnyElement toggle_palette_on_shortcut(ui::Context<Gallery>& cx) {
    const ui::WeakHandle<Gallery> gallery = cx.weak_handle();
    // Window-level and after the focus path: it hears the shortcut from the first frame and with
    // nothing focused, and a listener inside can still keep the key.
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [gallery](ui::Bounds, ui::Window& window, ui::App&) {
                          ui::on_window_key_event<ui::KeyDownEvent>(
                              window, ui::DispatchPhase::Bubble,
                              [gallery](const ui::KeyDownEvent& e, ui::Window& w, ui::App& app) {
                                  if (!o::is_command_palette_shortcut(e.keystroke, app)) return;
                                  change(gallery, app, [](Gallery& g) { g.command_palette_open = !g.command_palette_open; });
                                  w.stop_propagation();
                              });
                      })
        .absolute()
        .size(ui::px(0));
}

}  // namespace gallery
