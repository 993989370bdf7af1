#include "orvane/components/link.hpp"

#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

constexpr float ICON_BOX = 12;
constexpr float UNDERLINE = 1.5f;
// Room inside the ring on either side: glyphs and the icon reach the ends of the text's box, so a
// ring hung round that box alone would touch them.
constexpr float RING_ROOM = 4;

// The icon's 12 px slot: dimmed at rest, full while the ring shows or the pointer is over it.
ui::Div icon_slot(ui::AnyElement icon, ui::ElementId id, bool focus_visible, ui::Hsla color) {
    return ui::div()
        .id(std::move(id))
        .flex()
        .items_center()
        .justify_center()
        .w(ui::px(ICON_BOX))
        .h(ui::px(ICON_BOX))
        .flex_shrink_0()
        .text_color(color)
        .opacity(focus_visible ? 1.0f : 0.6f)
        .hover([](ui::Div::PartialStyleBuilder s) { return std::move(s).opacity(1.0f); })
        .active([](ui::Div::PartialStyleBuilder s) { return std::move(s).opacity(1.0f); })
        .child(std::move(icon));
}

// The underline a state draws, straight and whole.
ui::UnderlineStyle decoration(ui::Hsla color) { return ui::UnderlineStyle{UNDERLINE, color, false}; }

}  // namespace

ui::AnyElement Link::render(ui::Window& window, ui::App& app) && {
    const bool interactive = !f_.is_disabled;
    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(f_.id, "link-focus"), window, app);
    if (f_.auto_focus && interactive) util::focus_once(window, app, element_id::scoped(f_.id, "link-autofocus"), focus);

    const ThemeColors& colors = ActiveTheme::colors(app);
    const ui::Hsla link_color = colors.link;
    const ui::Hsla hover_line = with_alpha(colors.muted, 0.5f);
    const ui::Hsla pressed_line = colors.muted;

    std::optional<util::InteractionHandle> slot;
    if (f_.render) {
        slot = util::interaction(element_id::scoped(f_.id, "link-interaction"), window, app);
        if (!interactive && slot->read(app) != util::Interaction{}) {
            slot->update(app, [](util::Interaction& i) { i = {}; });
        }
    }
    const float radius = f_.radius.value_or(util::small_radius(app));
    const bool focused = interactive && focus.is_focused(window);
    const bool focus_visible = focused && util::focus_visible(app);

    ui::Div root = a11y_named(ui::div().id(f_.id), a11y::Role::Link, a11y::Name::maybe(f_.label))
                       .flex_row()
                       .items_center()
                       .w_auto()
                       .text_color(link_color)
                       .font_weight(ui::FontWeight::medium())
                       .rounded(radius);
    if (interactive) {
        // Widened where it paints, not where it is laid out: the text stays where it stood.
        root.track_focus(focus).px(ui::px(RING_ROOM)).mx(ui::px(-RING_ROOM));
        root = util::ring_overlay_if_focused(std::move(root), focus, true, radius, {}, window, app);
        root = util::cursor_interactive(std::move(root), app)
                   .hover([&](ui::Div::PartialStyleBuilder s) { return std::move(s).underline(decoration(hover_line)); })
                   .active([&](ui::Div::PartialStyleBuilder s) { return std::move(s).underline(decoration(pressed_line)); });
    } else {
        root.opacity(ActiveTheme::layout(app).disabled_opacity);
    }

    if (f_.render) {
        const util::Interaction bits = slot->read(app);
        util::InteractiveState state;
        state.is_hovered = bits.hovered;
        state.is_pressed = bits.pressed;
        state.is_focused = focused;
        state.is_focus_visible = focus_visible;
        state.is_disabled = f_.is_disabled;
        root.child(f_.render(state));
    } else {
        const auto icon = [&] {
            return icon_slot(std::move(*f_.icon), element_id::scoped(f_.id, "link-icon"), focus_visible, link_color);
        };
        if (f_.icon && f_.icon_first) root.child(icon());
        if (f_.label) root.child(*f_.label);
        if (f_.icon && !f_.icon_first) root.child(icon());
    }
    if (slot) root = util::track_interaction(std::move(root), *slot);
    if (interactive) {
        root.on_click(
            [handler = f_.on_press, href = f_.href](const ui::ClickEvent& event, ui::Window& w, ui::App& a) {
                if (handler) handler(event, w, a);
                if (href) a.open_url(*href);
            });
    }
    if (interactive) root = util::record_focus_bounds(std::move(root), focus, window, app);
    // The link keeps the width of what it paints where its parent stretches its children: a holder
    // takes the stretch (and the caller's placement), so the ring, the hit area and any fill hug the
    // text. The text stands where it stood, at the start and centred across.
    ui::Div holder = ui::div().flex().flex_row().items_center();
    if (const util::Sx& sx = sx_slot()) {
        const util::PressStyle split = util::split_press_style(*sx);
        util::apply_sx_style(root.style_refinement(), split.skin);
        util::apply_sx_style(holder.style_refinement(), split.slot);
    }
    return std::move(holder).child(std::move(root));
}

}  // namespace orvane
