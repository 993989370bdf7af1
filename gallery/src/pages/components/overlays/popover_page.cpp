// The Popover page: six sections of controlled popovers. Every popover proposes its changes through
// `on_open_change`; the page stores them in the Gallery (`set_popover_open`) and the next frame shows
// them. With `ORVANE_OPEN_OVERLAYS` all ten start open.
#include "pages/components/overlays/popover_page.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/popover.hpp"
#include "orvane/prelude.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

ui::Hsla with_alpha(ui::Hsla color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

void set_popover_open(bool& popover_open, KeyedMap<bool>& demo_flags, std::string_view key, bool open) {
    if (key == "po-usage") {
        popover_open = open;
        return;
    }
    demo_flags.insert_or_assign(key, open);
}

ui::AnyElement popover_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Popover);

    const bool is_open = gallery.popover_open;
    const bool po_arrow_open = gallery.demo_overlay("po-arrow");
    const bool po_arrow_custom_open = gallery.demo_overlay("po-arrow-custom");
    const bool po_interactive_open = gallery.demo_overlay("po-interactive");
    const bool po_render_open = gallery.demo_overlay("po-render-function");
    const bool po_custom_styles_open = gallery.demo_overlay("po-custom-styles");
    const bool po_following = gallery.demo_flag("po-following", false);

    const o::ThemeColors colors = o::ActiveTheme::colors(app);
    const ui::Hsla custom_border = with_alpha(colors.border, 0.8f);
    const ui::Hsla custom_surface = with_alpha(colors.surface.background, 0.9f);
    const ui::Hsla custom_tint =
        with_alpha(colors.default_.color, o::ActiveTheme::appearance(app) == o::Appearance::Dark ? 0.08f : 0.06f);
    const std::vector<ui::BoxShadow> custom_shadow = o::ActiveTheme::layout(app).overlay_shadow;

    ui::Div usage_slot = ui::div().relative().flex().flex_col().items_start();

    std::vector<DemoSection> sections;
    sections.reserve(6);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(col(std::move(usage_slot).child(
            o::Popover(o::Button("po-trigger").label("Click me"))
                .is_open(is_open)
                .on_open_change(change(cx, [](Gallery& g, bool open) {
                    set_popover_open(g.popover_open, g.demo_flags, "po-usage", open);
                }))
                .title("Popover Title")
                .placement(o::PopoverPlacement::Bottom)
                .child(ui::div().mt(ui::px(8)).max_w(ui::px(256)).text_color(colors.muted).child(
                    ui::Text("This is the popover content. You can put any content here.")))))),
        "Panel text and headings use a 20px line height independently of surrounding text.");
    sections.emplace_back(
        "With Arrow",
        ORVANE_SPECIMEN(col(
            ui::div()
                .flex()
                .flex_row()
                .flex_wrap()
                .items_start()
                .gap(ui::px(24))
                .pl(ui::px(48))
                .child(ui::div().relative().flex().flex_col().items_start().child(o::Popover(o::Button("po-arrow-trigger").label("Offset by 12px").variant(o::Variant::Secondary))
                                        .id("po-arrow")
                                        .is_open(po_arrow_open)
                                        .on_open_change(change(cx, [](Gallery& g, bool open) {
                                            set_popover_open(g.popover_open, g.demo_flags, "po-arrow", open);
                                        }))
                                        .offset(12)
                                        .title("Anchored")
                                        .child(ui::div().child(ui::Text("Twelve pixels clear of the trigger.")))
                                        .child(o::PopoverArrow())))
                .child(ui::div().relative().flex().flex_col().items_start().child(
                    o::Popover(o::Button("po-arrow-custom-trigger").label("Custom arrow").variant(o::Variant::Secondary))
                        .id("po-arrow-custom")
                        .is_open(po_arrow_custom_open)
                        .on_open_change(change(cx, [](Gallery& g, bool open) {
                            set_popover_open(g.popover_open, g.demo_flags, "po-arrow-custom", open);
                        }))
                        .offset(12)
                        .title("Custom arrow")
                        .child(ui::div().child(ui::Text("A caller-drawn element, not the curve.")))
                        .child(o::PopoverArrow().child(ui::svg()
                                                           .path(o::icons::TOOLTIP_ARROW)
                                                           .w(ui::px(12))
                                                           .h(ui::px(12))
                                                           .color(o::ActiveTheme::colors(app).accent.foreground))))))),
        "`o::PopoverArrow()` composes the arrow part: the built-in 12px curve follows the resolved side when the panel "
        "flips and preserves the configured offset. A custom child element takes the resolved position but no "
        "rotation: the placement transform is not reproducible on an arbitrary element (only `ui::svg()` transforms "
        "at construction).");
    sections.emplace_back(
        "Interactive Content",
        ORVANE_SPECIMEN([&] {
            ui::Div interactive_slot = ui::div().relative().flex().flex_col().items_start();
            return col(std::move(interactive_slot).child(
                o::Popover(ui::div()
                               .flex()
                               .flex_row()
                               .items_center()
                               .gap(ui::px(8))
                               .pr(ui::px(96))
                               .child(o::Avatar("po-avatar").name("Lena Hoffmann").size(o::Size::Sm))
                               .child(ui::div().child(ui::Text("Lena Hoffmann"))))
                    .id("po-interactive")
                    .is_open(po_interactive_open)
                    .on_open_change(change(cx, [](Gallery& g, bool open) {
                        set_popover_open(g.popover_open, g.demo_flags, "po-interactive", open);
                    }))
                    .title("Lena Hoffmann")
                    .child(ui::div()
                               .flex()
                               .flex_col()
                               .gap(ui::px(10))
                               .child(ui::div().child(ui::Text("Design lead, Berlin")))
                               .child(o::Button("po-follow")
                                          .label(std::string_view(po_following ? "Following" : "Follow"))
                                          .variant(po_following ? o::Variant::Secondary : o::Variant::Primary)
                                          .size(o::Size::Sm)
                                          .on_press(change(cx, [po_following](Gallery& g) {
                                              g.set_demo_flag("po-following", !po_following);
                                          }))))));
        }()));
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN([&] {
            auto placement = [&](std::string_view id, ui::SharedString label, o::PopoverPlacement side) {
                const bool open = gallery.demo_overlay(id);
                ui::Div placement_slot = ui::div().relative().flex().flex_col().items_start().child(
                    o::Popover(o::Button(el_id(std::string(id) + "-trigger")).label(label).variant(o::Variant::Secondary).size(o::Size::Sm))
                        .id(el_id(id))
                        .is_open(open)
                        .on_open_change(change(cx, [id](Gallery& g, bool next) {
                            set_popover_open(g.popover_open, g.demo_flags, id, next);
                        }))
                        .placement(side)
                        .title(label)
                        .child(ui::div().child(ui::Text("Anchored to its trigger."))));
                return specimen_body(id, std::move(placement_slot), app);
            };
            return col(ui::div()
                           .relative()
                           .flex()
                           .flex_row()
                           .flex_wrap()
                           .items_start()
                           .gap(ui::px(24))
                           .child(placement("po-pl-top", "Top", o::PopoverPlacement::Top))
                           .child(placement("po-pl-bottom", "Bottom", o::PopoverPlacement::Bottom))
                           .child(placement("po-pl-left", "Left", o::PopoverPlacement::Left))
                           .child(placement("po-pl-right", "Right", o::PopoverPlacement::Right)));
        }()));
    sections.emplace_back(
        "Render Function",
        ORVANE_SPECIMEN(col(ui::div().relative().flex().flex_col().items_start().child(
            ui::div()
                .pr(ui::px(96))
                .child(o::Popover(o::Button("po-render-function-trigger").label("Click me").variant(o::Variant::Secondary))
                           .id("po-render-function")
                           .is_open(po_render_open)
                           .on_open_change(change(cx, [](Gallery& g, bool open) {
                               set_popover_open(g.popover_open, g.demo_flags, "po-render-function", open);
                           }))
                           .child(ui::div()
                                      .child(ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text("Popover Title")))
                                      .child(ui::div().mt(ui::px(8)).text_size(14).text_color(colors.muted).child(ui::Text(
                                          "This is the popover content. You can put any content here.")))))))),
        "The pinned Velora version's Render Function swaps the popover content's web element for a callback. This "
        "popover takes no render callback for its content or state, so the controlled panel below records that "
        "limitation and draws its heading itself rather than imitating such an interface.");
    sections.emplace_back(
        "Custom Styles",
        ORVANE_SPECIMEN(col(ui::div().relative().flex().flex_col().items_start().child(
            ui::div()
                .pr(ui::px(96))
                .child(
                    o::Popover(o::Button("po-custom-styles-trigger").label("Details").variant(o::Variant::Secondary))
                        .id("po-custom-styles")
                        .panel_width(256)
                        .radius(12)
                        .padding(0)
                        .aria_label("Details")
                        .is_open(po_custom_styles_open)
                        .on_open_change(change(cx, [](Gallery& g, bool open) {
                            set_popover_open(g.popover_open, g.demo_flags, "po-custom-styles", open);
                        }))
                        .child(ui::div()
                                   .id("po-custom-card")
                                   .relative()
                                   .w_full()
                                   .overflow_hidden()
                                   .rounded(12)
                                   .border(1)
                                   .border_color(custom_border)
                                   .bg(custom_surface)
                                   .shadow(custom_shadow)
                                   .p(ui::px(16))
                                   .child(ui::div()
                                              .id("po-custom-tint")
                                              .absolute()
                                              .top(ui::px(0))
                                              .left(ui::px(0))
                                              .right(ui::px(0))
                                              .h(ui::px(48))
                                              .bg(custom_tint))
                                   .child(ui::div()
                                              .relative()
                                              .font_weight(ui::FontWeight::medium())
                                              .text_color(colors.foreground)
                                              .child(ui::Text("Keyboard shortcuts")))
                                   .child(ui::div()
                                              .relative()
                                              .mt(ui::px(12))
                                              .flex()
                                              .flex_col()
                                              .gap(ui::px(8))
                                              .text_size(14)
                                              .child(ui::div()
                                                         .flex()
                                                         .flex_row()
                                                         .justify_between()
                                                         .gap(ui::px(16))
                                                         .child(ui::div().text_color(colors.muted).child(ui::Text("Save")))
                                                         .child(ui::div()
                                                                    .font_family(ui::SharedString(o::util::MONO_FONT))
                                                                    .text_color(colors.foreground)
                                                                    .child(ui::Text("\u2318 S"))))
                                              .child(ui::div()
                                                         .flex()
                                                         .flex_row()
                                                         .justify_between()
                                                         .gap(ui::px(16))
                                                         .child(ui::div().text_color(colors.muted).child(ui::Text("Search")))
                                                         .child(ui::div()
                                                                    .font_family(ui::SharedString(o::util::MONO_FONT))
                                                                    .text_color(colors.foreground)
                                                                    .child(ui::Text("\u2318 K")))))))))),
        "The pinned Velora version's web styling is written here with the framework's public style builders (`w`, "
        "`overflow_hidden`, `rounded`, `border_color`, `bg`, `shadow`, spacing and `font_family`) over the active "
        "theme's tokens. The framework has no class, ring, gradient or backdrop-blur hooks, so the styling belongs to "
        "the composed content element.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
