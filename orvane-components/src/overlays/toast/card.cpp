// One toast card: indicator, title and description, the action, the close button that fades in on
// hover or keyboard focus, the chrome, the entry and exit motions, and the measured slot.
#include "card.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <span>

#include "foundation/motion/edge_margin.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::toast {

namespace {

constexpr float CARD_GAP = 6;
constexpr float PADDING_Y = 12;
constexpr float PADDING_X = 16;
// With the 4 px padding in indicator_box the box is 24 px high, more than a 20 px title line, so
// next to a title alone it is the taller of the two.
constexpr float GLYPH = 16;
constexpr float CLOSE_TARGET = 20;
constexpr float CLOSE_OUTSET = 4;
constexpr float CLOSE_GLYPH = 12;
// Slide distance while neither this card nor the front one has a known height, so the very first
// toast does not slide by zero.
constexpr float FALLBACK_TRAVEL = 44;
constexpr float NARROW_WINDOW = 640;

// The roles a card plays this frame.
struct Roles {
    bool interactive = false;       // takes input: visible, not exiting, frontmost or expanded
    bool collapsed_behind = false;  // peeks out behind the front card
};

struct CardColors {
    ui::Hsla title;
    ui::Hsla indicator;
};

// Default titles use the overlay text; the status roles read as their soft foreground. The accent
// role tints the title but keeps a neutral glyph.
CardColors card_colors(Color color, const ThemeColors& c) {
    const ui::Hsla soft = c.role(color).soft_foreground(c.foreground);
    return {color == Color::Default ? c.overlay.foreground : soft,
            color == Color::Default || color == Color::Accent ? c.overlay.foreground : soft};
}

// The fade lives on the card and the slide on a container around it, so the short fade does not cut
// the longer slide short.
ui::AnyElement fade_and_slide(ui::Div element, const ui::ElementId& fade_id, const ui::ElementId& slide_id, Edge edge,
                              float travel, const Motion& motion, bool out) {
    // The curve is shared but the durations differ, so each animation runs under its own id and
    // keeps its own progress.
    const auto easing = anim::easing(motion.curve);
    auto faded = ui::animate(std::move(element), fade_id,
                             ui::Animation{std::chrono::milliseconds(anim::TOAST_OPACITY_MS), easing},
                             [out](ui::Div d, float p) { return std::move(d).opacity(out ? 1 - p : p); });
    return ui::animate(ui::div().child(std::move(faded)), slide_id,
                       ui::Animation{std::chrono::milliseconds(motion.ms), easing},
                       [edge, travel, out](ui::Div d, float p) {
                           // The margin is 0 at rest and -travel at the far end. With a travel of
                           // 64 and p = 0.25, an entering card is at -64 * 0.75 = -48 on its way
                           // to 0, an exiting one at -64 * 0.25 = -16 on its way to -64.
                           return anim::edge_margin(std::move(d), edge, -travel * (out ? p : 1 - p));
                       });
}

// Picks by fixed priority: the spinner while loading, then the caller's content, then an icon
// path. With none of them it returns an empty element, which render leaves out so that the row
// spends no gap on it.
ui::AnyElement indicator_box(const ToastData& t, std::optional<ui::AnyElement> content, ui::Hsla color,
                             const ui::ElementId& base, bool collapsed_behind) {
    std::optional<ui::AnyElement> inner;
    if (t.is_loading) {
        inner.emplace(Spinner(element_id::scoped(base, "spinner")).size(Size::Sm).current_color(color));
    } else if (content) {
        inner = std::move(content);
    } else {
        const std::optional<ui::SharedString> path = t.indicator ? *t.indicator : default_indicator(t.color);
        if (path) inner.emplace(ui::svg().path(*path).w(ui::px(GLYPH)).h(ui::px(GLYPH)).color(color));
    }
    if (!inner) return ui::AnyElement();
    return ui::div()
        .flex()
        .items_center()
        .justify_center()
        .flex_shrink_0()
        .p(ui::px(4))
        .when(collapsed_behind, [](ui::Div d) { return std::move(d).opacity(0); })
        .child(std::move(*inner));
}

ui::Div text_column(const ToastData& t, ui::Hsla title_color, ui::Hsla muted, bool collapsed_behind) {
    // The zero minimum width lets the column shrink below its longest word, which is then broken;
    // otherwise such a word could push the action out of the row.
    ui::Div column = ui::div()
                         .flex()
                         .flex_col()
                         .flex_1()
                         .min_w(ui::px(0))
                         .break_words()
                         .when(collapsed_behind, [](ui::Div d) { return std::move(d).opacity(0); })
                         .child(ui::div()
                                    .text_size(14)
                                    .line_height(ui::LineHeight::pixels(20))
                                    .font_weight(ui::FontWeight::medium())
                                    .text_color(title_color)
                                    .child(ui::Text(t.title)));
    if (t.description)
        column.child(ui::div()
                         .text_size(14)
                         .line_height(ui::LineHeight::pixels(20))
                         .text_color(muted)
                         .child(ui::Text(*t.description)));
    return column;
}

// The action always closes its toast after its handler ran.
ui::Div action_box(const ToastData& t, const ui::ElementId& base, bool interactive) {
    // A card that takes no input still shows the button, disabled and without a press handler, so
    // its layout does not change with its role.
    Button button = Button(element_id::scoped(base, "action"))
                        .label(t.action->label)
                        .variant(Variant::Secondary)
                        .size(Size::Sm)
                        .is_disabled(!interactive);
    if (interactive) {
        // Handler and id are copied into the callback because `t` belongs to a card element that
        // is rebuilt every frame, while the press comes later.
        button.on_press(
            [handler = t.action->handler, id = t.id](const ui::ClickEvent&, ui::Window&, ui::App& app) {
                if (handler) handler(app);
                dismiss_toast(id, app);
            });
    }
    return ui::div().flex_shrink_0().child(std::move(button));
}

// The close state gathered in render. `focus` is empty unless the toast is closable and the card
// interactive; `motion` is a copy of the kept slot, already brought up to date for this frame.
struct CloseParts {
    std::optional<ui::FocusHandle> focus;
    ui::Handle<bool> hovered;
    ToastCloseMotion motion;
};

// The revealed visual fades over the toast opacity time on every change after the first; before any
// change, and under reduced motion, it simply shows or hides.
ui::AnyElement close_visual(const ToastData& t, const ui::ElementId& base, const ToastCloseMotion& motion,
                            const ThemeColors& c, ui::App& app) {
    const float radius = util::small_radius(app);
    const ui::Hsla hover = t.close_hover_bg.value_or(c.default_.color);
    ui::Div visual = ui::div()
                         .absolute()
                         .inset(ui::px(0))
                         .flex()
                         .items_center()
                         .justify_center()
                         .border(ActiveTheme::layout(app).border_width)
                         .border_color(c.border)
                         .bg(c.overlay.background)
                         .rounded(radius)
                         .hover([hover](auto s) { return std::move(s).bg(hover); })
                         .child(ui::svg()
                                    .path(icons::CLOSE)
                                    .w(ui::px(CLOSE_GLYPH))
                                    .h(ui::px(CLOSE_GLYPH))
                                    .color(c.muted));
    if (motion.generation == 0 || ActiveTheme::reduce_motion(app))
        return std::move(visual).opacity(motion.visible ? 1 : 0);
    // The generation is part of the id, so each flip starts a new animation at p = 0. The first
    // flip has generation 1 and fades in; the second has generation 2 with `visible` false and
    // runs the opacity from 1 to 0.
    return ui::animate(std::move(visual), element_id::indexed(base, "close-opacity", motion.generation),
                       ui::Animation{std::chrono::milliseconds(anim::TOAST_OPACITY_MS), anim::easing(Curve::Smooth)},
                       [visible = motion.visible](ui::Div d, float p) { return std::move(d).opacity(visible ? p : 1 - p); });
}

// A 20 px target 4 px beyond the top-right corner, out of the content flow. A click on it closes the
// toast only while it is revealed (hovered card or focused button).
ui::Div close_button(const ToastData& t, const ui::ElementId& base, bool interactive, const CloseParts& parts,
                     const ThemeColors& c, ui::Window& window, ui::App& app) {
    const float radius = util::small_radius(app);
    ui::Div target = ui::div()
                         .id(element_id::scoped(base, "close"))
                         .absolute()
                         .top(ui::px(-CLOSE_OUTSET))
                         .right(ui::px(-CLOSE_OUTSET))
                         .w(ui::px(CLOSE_TARGET))
                         .h(ui::px(CLOSE_TARGET))
                         .rounded(radius)
                         .flex()
                         .items_center()
                         .justify_center()
                         .child(close_visual(t, base, parts.motion, c, app));
    // A card without input keeps an invisible target that has no focus tracking and no handlers.
    // It also has no focus handle, so it must leave before the check below.
    if (!interactive) return std::move(target).opacity(0);

    ORVANE_INVARIANT(parts.focus.has_value(), "a frontmost closable toast created its close handle");
    const ui::FocusHandle focus = *parts.focus;
    // Evaluated when the event arrives, not when the card is built, so it sees the hover and focus
    // of that moment. Both mouse callbacks use it and so agree on what counts as revealed.
    const auto revealed = [hovered = parts.hovered, focus](const ui::Window& w, const ui::App& a) {
        return hovered.read(a) || focus.is_focused(w);
    };
    // A press on the hidden button must not focus it, or the focus would reveal it for the click.
    target = util::cursor_interactive(std::move(target), app)
                 .track_focus(focus)
                 .capture_any_mouse_down([revealed](const ui::MouseDownEvent&, ui::Window& w, ui::App& a) {
                     if (!revealed(w, a)) w.prevent_default();
                 })
                 .on_click([revealed, id = t.id](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
                     if (revealed(w, a)) dismiss_toast(id, a);
                 });
    target = util::ring_overlay_if_focused(std::move(target), focus, true, radius, {}, window, app);
    return util::record_focus_bounds(std::move(target), focus, window, app);
}

// After layout: the tallest child plus the padding, written into the viewport's cache when it changed.
ui::Div measure_into(ui::Div card, ui::Handle<HeightMap> heights, std::uint64_t id, float padding_y) {
    // Reads the children's bounds, not the card's own, and adds the padding back. A 24 px
    // indicator beside 20 px of title and 20 px of description gives a tallest child of 40, and
    // with 12 px of padding a height of 40 + 24 = 64.
    return std::move(card).on_children_prepainted(
        [heights = std::move(heights), id, padding_y](std::span<const ui::Bounds> children, ui::Window&, ui::App& app) {
            float tallest = 0;
            for (const ui::Bounds& b : children) tallest = std::max(tallest, b.size.height);
            const float height = tallest + 2 * padding_y;
            heights.update(app, [&](HeightMap& map, ui::Context<HeightMap>& cx) {
                // try_emplace keeps an existing entry, so one lookup serves both cases. An
                // unchanged height must return before notify, or every layout would ask for
                // another frame that measures and notifies again.
                const auto [it, inserted] = map.try_emplace(id, height);
                if (!inserted && it->second == height) return;
                it->second = height;
                cx.notify();
            });
        });
}

// Hovering the card reveals its close button.
ui::Div track_hover(ui::Div card, ui::Handle<bool> hovered) {
    return std::move(card).on_hover([hovered = std::move(hovered)](bool over, ui::Window& window, ui::App& app) {
        // The state is written, and its observers notified, only when the value really changes.
        if (hovered.read(app) != over) {
            hovered.update(app, [over](bool& v, ui::Context<bool>& cx) {
                v = over;
                cx.notify();
            });
        }
        window.refresh();
    });
}

}  // namespace

ui::ElementId card_id(std::uint64_t toast_id) { return ui::ElementId("toast", toast_id); }

// The ids stay the same from frame to frame, so rendering the card again continues the entry
// instead of restarting it.
ui::AnyElement toast_entering(ui::Div element, const ui::ElementId& id, Edge edge, float travel, const Motion& motion,
                              ui::App& app) {
    if (ActiveTheme::reduce_motion(app)) return element;
    return fade_and_slide(std::move(element), element_id::scoped(id, "opacity"), element_id::scoped(id, "slide"), edge,
                          travel, motion, false);
}

ui::AnyElement toast_exiting(ui::Div element, const ui::ElementId& id, Edge edge, float travel, const Motion& motion,
                             ui::App& app) {
    // ToastStore::close keeps no exiting card under reduced motion, so this covers one that was
    // already exiting when the setting changed: it stays in place, opaque, until its timer
    // unmounts it.
    if (ActiveTheme::reduce_motion(app)) return element;
    return fade_and_slide(std::move(element), element_id::scoped(id, "exit-opacity"),
                          element_id::scoped(id, "exit-slide"), edge, travel, motion, true);
}

// Builds from the inside out: the kept close state, the box, its children, the motion around it
// and, in the measured layout, the slot around that. Hover and reveal live in keyed state because
// the element itself lasts only one frame.
ui::AnyElement ToastCardEl::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId base = card_id(t.id);
    // At most one role holds. A hidden or exiting card has neither; an expanded stack makes the
    // others all interactive, a collapsed one only the front card.
    const Roles roles{!hidden && !exiting && (frontmost || expanded), !frontmost && !expanded && !hidden && !exiting};

    // The close button's state, before any theme colour is read.
    CloseParts close{std::nullopt, window.keyed_state<bool>(element_id::scoped(base, "close-hovered"), [] { return false; }),
                     {}};
    // Only a usable button gets a handle, so hidden, exiting and collapsed cards create no tab
    // stop.
    if (t.closable && roles.interactive)
        close.focus = util::tab_stop_handle(element_id::scoped(element_id::scoped(base, "close"), "focus"), window, app);
    const auto motion_slot =
        window.keyed_state<ToastCloseMotion>(element_id::scoped(base, "close-motion"), [] { return ToastCloseMotion{}; });
    close.motion = motion_slot.read(app);
    // The role is part of the target because hover is tracked only on interactive cards: a flag
    // still true when the card moved behind would otherwise keep the button revealed.
    const bool close_target =
        roles.interactive && (close.hovered.read(app) || (close.focus && close.focus->is_focused(window)));
    if (close.motion.visible != close_target) {
        // The local copy changes first, so this frame already draws the new fade; the slot is then
        // updated so that the next frame does not see a change again.
        close.motion.visible = close_target;
        ++close.motion.generation;
        motion_slot.update(app, [&](ToastCloseMotion& m) { m = close.motion; });
    }
    std::optional<ui::AnyElement> content;
    // Not called while loading, since indicator_box would discard the result in favour of the
    // spinner.
    if (!t.is_loading && t.indicator_content) content = t.indicator_content(app);

    const ThemeColors& c = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const CardColors colors = card_colors(t.color, c);
    const float radius = t.radius.value_or(util::container_radius(app));
    // One padding on the toast replaces both defaults: 10 gives 10 px on every side instead of 12
    // and 16.
    const float padding_y = t.padding.value_or(PADDING_Y);
    const float padding_x = t.padding.value_or(PADDING_X);
    // Each step back narrows the card by scale_factor, to no less than half. With 0.05 at depth 2
    // the factor is 0.9 and a 400 px card becomes 360 px; at depth 12 the result of 0.4 is raised
    // to 0.5.
    const float narrowing = std::clamp(1 - scale_factor * static_cast<float>(depth), 0.5f, 1.0f);
    const float card_width = width * narrowing;

    ui::Div card = ui::div()
                       .id(base)
                       .w(ui::px(card_width))
                       .flex()
                       .flex_row()
                       .items_start()
                       .gap(ui::px(CARD_GAP))
                       .px(ui::px(padding_x))
                       .py(ui::px(padding_y))
                       .relative()
                       .rounded(radius)
                       .bg(c.surface.background)
                       .text_color(c.overlay.foreground);
    card = a11y_named(std::move(card), a11y::Role::AlertDialog, a11y::Name::labelled(t.title).described(t.description));
    if (layout.overlay_hairline) card.border(layout.border_width).border_color(*layout.overlay_hairline);
    if (!layout.overlay_shadow.empty())
        card.shadow(ui::BoxShadows(std::span<const ui::BoxShadow>(layout.overlay_shadow)));
    // Only cards laid out at their own height are measured: a collapsed card gets a fixed height
    // in the next step, and a hidden one ends up in a zero-sized box.
    if (roles.interactive) {
        card = measure_into(std::move(card), measured_heights, t.id, padding_y);
        card = track_hover(std::move(card), close.hovered);
    }
    // In the measured layout a card behind takes the front card's height and its slot offset
    // places it; in the flow layout it is a strip `peek` px high. Its content can be taller than
    // either, so the overflow is cut.
    if (roles.collapsed_behind) card.h(ui::px(stack_absolute ? front_height : peek)).overflow_hidden();

    if (ui::AnyElement indicator = indicator_box(t, std::move(content), colors.indicator, base, roles.collapsed_behind);
        !indicator.empty())
        card.child(std::move(indicator));
    ui::Div text = text_column(t, colors.title, c.muted, roles.collapsed_behind);
    if (t.action) {
        ui::Div action = action_box(t, base, roles.interactive);
        // In a narrow window the action goes below the text, inside the column, so it takes no
        // width from it and counts towards the column's measured height.
        if (window.viewport_size().width < NARROW_WINDOW) {
            text.child(std::move(action).mt(ui::px(8)).self_start());
            card.child(std::move(text));
        } else {
            card.child(std::move(text)).child(std::move(action));
        }
    } else {
        card.child(std::move(text));
    }
    if (t.closable) card.child(close_button(t, base, roles.interactive, close, c, window, app));

    // Height and travel for the slot and the slide.
    const HeightMap& heights = measured_heights.read(app);
    // Measuring runs after layout, so this is the height from an earlier frame. A card without one
    // borrows front_height until its own arrives.
    const auto measured = heights.find(t.id);
    const float card_height = hidden                   ? 0
                              : roles.collapsed_behind ? front_height
                              : measured != heights.end() ? measured->second
                                                          : front_height;
    // The first height above zero wins, card before front: 64 and 50 give 64, 0 and 50 give 50, 0
    // and 0 give 44.
    const float travel = card_height > 0 ? card_height : front_height > 0 ? front_height : FALLBACK_TRAVEL;
    const Edge edge = stack_top ? Edge::Top : Edge::Bottom;
    const ui::ElementId anim_id = element_id::scoped(base, "anim");
    // Only the front card slides out toward the edge. Any other closing card takes the zoom-box
    // exit, which is given the same padding, radius and width the card was built with.
    ui::AnyElement animated =
        !exiting ? toast_entering(std::move(card), anim_id, edge, travel, Motion::TOAST_IN, app)
        : frontmost
            ? toast_exiting(std::move(card), anim_id, edge, travel, Motion::TOAST_OUT, app)
            : anim::exiting(std::move(card), element_id::scoped(anim_id, "exit"),
                            ZoomBox::panel(padding_y, radius).with_padding_x(padding_x).sized(card_width),
                            Motion::TOAST_STACK_OUT, app);
    // Hidden cards keep rendering (and their clocks running) but take no room and show nothing.
    if (hidden) {
        animated = ui::div().absolute().w(ui::px(0)).h(ui::px(0)).opacity(0).overflow_hidden().child(std::move(animated));
    } else if (exiting && !stack_absolute) {
        // Taken out of the flow, so the remaining cards close up at once instead of waiting for
        // the exit to end. In the measured layout the slot below is already absolute.
        animated = ui::div().absolute().child(std::move(animated));
    }
    if (!stack_absolute) return animated;

    // The slot hugs the placement edge, so a negative margin on that side slides the card past it.
    ui::Div slot = ui::div().absolute().left(ui::px(0)).right(ui::px(0)).h(ui::px(card_height)).flex().flex_row();
    if (stack_top)
        slot.top(ui::px(stack_offset)).items_start();
    else
        slot.bottom(ui::px(stack_offset)).items_end();
    // Places a narrowed card in the full-width slot: 360 px in 400 px leaves 20 px on both sides
    // when centred, 40 px on one side otherwise. align_end wins if both flags are set.
    if (align_end)
        slot.justify_end();
    else if (align_center)
        slot.justify_center();
    else
        slot.justify_start();
    return std::move(slot).child(std::move(animated));
}

}  // namespace orvane::toast
