/*
 * Draws a list of items whose trigger rows open and close a panel below them. `render` settles the
 * expanded set and the theme values once into a `Frame`, and `section` builds each item's trigger,
 * animated panel and dividing rule from it. The set is either supplied by the caller or kept by
 * the window under the accordion's id. A click computes the next set with `next_expanded`, stores
 * it if the accordion owns the state, and then tells the callbacks.
 */
#include "orvane/components/accordion.hpp"

#include <memory>
#include <string>

#include "foundation/builder_setter.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view AccordionVariant::label() const noexcept { return name(); }

// From {a}, pressing b gives {a, b} when several may be open and {b} otherwise; pressing a gives
// the empty set in both modes. A set that already holds several keys in single mode is cut down
// only when a closed item is opened.
KeySet next_expanded(const KeySet& current, const ui::SharedString& key, bool allows_multiple) {
    if (current.contains(key)) {
        KeySet next = current;
        next.erase(key);
        return next;
    }
    if (allows_multiple) {
        KeySet next = current;
        next.insert(key);
        return next;
    }
    return KeySet{key};
}

namespace {
// The default wash of a hovered flush trigger: the foreground kept at 3 parts in 93.
constexpr float DEFAULT_WASH_WEIGHT = 3.0f / 93.0f;
// Both directions of the panel: 200 ms on the quadratic ease-out.
const Motion PANEL_MOTION{accordion::PANEL_MS, 1.0f, Curve::OutQuad};
}  // namespace

// What one frame of the accordion reads once.
struct Accordion::Frame {
    ui::ElementId instance;
    // Shared because every row's click closure keeps the set after the frame itself is gone.
    std::shared_ptr<const KeySet> expanded;
    // Set only when the accordion keeps its own state; empty while the caller controls the keys.
    std::optional<ui::Handle<KeySet>> own;
    ui::Hsla foreground, muted, separator, rest, hovered;
    float radius = 0;
    float disabled_opacity = 1;
    bool focus_visible = false;
    bool surface = false;
    std::size_t count = 0;
};

Accordion::Accordion(std::vector<AccordionItem> items) { f_.items = std::move(items); }

Accordion& Accordion::operator=(Accordion&&) noexcept = default;

ORVANE_BUILDER_SETTER(Accordion, default_expanded_keys, KeySet, default_expanded_keys)
ORVANE_BUILDER_SETTER(Accordion, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Accordion, allows_multiple_expanded, bool, allows_multiple_expanded)
ORVANE_BUILDER_SETTER(Accordion, on_expanded_change, KeySetChange, on_expanded_change)
ORVANE_BUILDER_SETTER(Accordion, on_toggle, KeyChange, on_toggle)
ORVANE_BUILDER_SETTER(Accordion, variant, AccordionVariant, variant)
ORVANE_BUILDER_SETTER(Accordion, hide_separator, bool, hide_separator)

Accordion&& Accordion::id(ui::ElementId id) && {
    f_.id = std::move(id);
    return std::move(*this);
}
// Supplying keys, even an empty set, is what `render` passes on as the controlled state.
Accordion&& Accordion::expanded_keys(KeySet keys) && {
    f_.expanded_keys = std::move(keys);
    return std::move(*this);
}
// Adds one key to the defaults, so calls accumulate and a repeated key changes nothing.
Accordion&& Accordion::default_expanded(ui::SharedString key) && {
    f_.default_expanded_keys.insert(std::move(key));
    return std::move(*this);
}
Accordion&& Accordion::hover_bg(ui::Hsla color) && {
    f_.hover_bg = color;
    return std::move(*this);
}
Accordion&& Accordion::radius(float px) && {
    f_.radius = px;
    return std::move(*this);
}

// Without an explicit id the item keys are joined, so items a, b and c give "a-b-c". Adding,
// removing or reordering items then changes the id, and with it every state key built from it. Set
// an id when the list can change or when two accordions hold the same keys.
ui::ElementId Accordion::instance_id() const {
    if (f_.id) return *f_.id;
    std::string joined;
    for (const AccordionItem& item : f_.items) {
        if (!joined.empty()) joined += '-';
        joined += std::string_view(item.key);
    }
    return ui::ElementId(ui::SharedString(std::move(joined)));
}

// The custom box, or the chevron that turns to point up while open.
ui::AnyElement Accordion::indicator(const AccordionItem& item, bool open, bool disabled, const ui::ElementId& row_id,
                                    const Frame& frame, ui::Window& window, ui::App& app) const {
    // Custom content is told whether the item is open and disabled, and must show the difference
    // itself: only the chevron is rotated.
    if (item.indicator_content) {
        return ui::div()
            .flex()
            .items_center()
            .justify_center()
            .size(ui::px(16))
            .flex_shrink_0()
            .text_color(frame.muted)
            .child(item.indicator_content(AccordionItemState{open, disabled}, window, app));
    }
    return anim::rotating_indicator(
        row_id, open,
        [muted = frame.muted](float angle) -> ui::AnyElement {
            return ui::svg().path(icons::CHEVRON_DOWN).size(ui::px(16)).color(muted).flex_shrink_0().rotate(angle);
        },
        window, app);
}

// The trigger row of item `index`: title and subtitle, indicator, wash, ring and the toggle.
ui::Div Accordion::trigger(AccordionItem& item, std::size_t index, const Frame& frame, ui::Window& window,
                           ui::App& app) const {
    // Focus handle, hover fade, indicator and panel all take their ids from the item key, so keys
    // must be unique within one accordion.
    const ui::ElementId row_id = element_id::scoped(frame.instance, item.key);
    const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(row_id, "focus"), window, app);
    const bool open = frame.expanded->contains(item.key);
    // Any one of three sources disables a row: the whole accordion, the item itself or the set of
    // disabled keys.
    const bool disabled = f_.is_disabled || item.disabled || f_.disabled_keys.contains(item.key);
    const bool first = index == 0;
    const bool last = index + 1 == frame.count;

    ui::Div row = a11y_expanded(a11y_named(ui::div().id(row_id), a11y::Role::Button,
                                           a11y::Name::labelled(item.title).described(item.subtitle_text)),
                                open)
                      .flex()
                      .flex_row()
                      .items_center()
                      .justify_between()
                      .gap(ui::px(accordion::TRIGGER_GAP))
                      .p(ui::px(accordion::PADDING));
    // Rows follow the rounded corners of the surface. The last row rounds its bottom only while
    // closed, because an open panel lies below it and forms the bottom edge instead.
    if (frame.surface) {
        if (first) row.rounded_t(frame.radius);
        if (last && !open) row.rounded_b(frame.radius);
    }
    // Three states: a disabled row is dimmed and has no pointer feedback, a closed one gets the
    // cursor and the hover wash, and an open one gets the cursor alone.
    if (disabled) {
        row.opacity(frame.disabled_opacity);
    } else if (!open) {
        // The wash is styled apart from the row, so it needs the same corners. This branch runs
        // only for closed rows, so the last one can round its bottom without testing `open` again.
        anim::FillStyler shape = [surface = frame.surface, r = frame.radius, first, last](ui::Div fill) {
            if (!surface) return fill;
            if (first) fill.rounded_t(r);
            if (last) fill.rounded_b(r);
            return fill;
        };
        row = anim::hover_fade_with_duration(util::cursor_interactive(std::move(row), app),
                                             element_id::scoped(row_id, "hover-fade"), frame.rest, frame.hovered,
                                             std::nullopt, std::nullopt, shape, anim::ACCORDION_TRIGGER_HOVER_MS,
                                             window, app);
    } else {
        row = util::cursor_interactive(std::move(row), app);
    }

    ui::Div heading = ui::div().flex().flex_col().child(ui::div()
                                                            .text_size(14)
                                                            .line_height(ui::LineHeight::pixels(20))
                                                            .font_weight(ui::FontWeight::medium())
                                                            .text_color(frame.foreground)
                                                            .child(ui::Text(item.title)));
    if (item.subtitle_text) {
        heading.child(ui::div()
                          .text_size(12)
                          .line_height(ui::LineHeight::pixels(16))
                          .text_color(frame.muted)
                          .child(ui::Text(*item.subtitle_text)));
    }
    row.child(std::move(heading)).child(indicator(item, open, disabled, row_id, frame, window, app));
    // A disabled row ends here, so it gets no click listener, focus tracking or ring.
    if (disabled) return row;

    // A controlled accordion with nobody to tell is inert.
    const bool answers = frame.own || f_.on_toggle || f_.on_expanded_change || item.expanded_change;
    if (answers) {
        // The next set is computed from the set this row was rendered with. Owned state is written
        // first, then the callbacks run: one receives the key, one the whole new set and one the
        // item's new state. If a is open in single mode and b is pressed, they receive b, {b} and
        // true; a's own callback is not called, so its closing shows only in the set.
        row.on_click([expanded = frame.expanded, own = frame.own, key = item.key, multiple = f_.allows_multiple_expanded,
                      on_toggle = f_.on_toggle, on_set = f_.on_expanded_change, on_item = item.expanded_change,
                      open](const ui::ClickEvent&, ui::Window& w, ui::App& a) {
            const KeySet next = next_expanded(*expanded, key, multiple);
            if (own) own->update(a, [&](KeySet& set, ui::Context<KeySet>& cx) {
                set = next;
                cx.notify();
            });
            if (on_toggle) on_toggle(key, w, a);
            if (on_set) on_set(next, w, a);
            if (on_item) on_item(!open, w, a);
        });
    }
    row.track_focus(focus);
    // The ring needs both conditions: visible focus must be on for the app, and this row must hold
    // the focus.
    row = util::with_focus_ring(std::move(row), frame.focus_visible && focus.is_focused(window), true, {}, app);
    return util::record_focus_bounds(std::move(row), focus, window, app);
}

// The trigger, the panel while open or closing, and the rule under every item but the last.
ui::Div Accordion::section(AccordionItem& item, std::size_t index, const Frame& frame, ui::Window& window,
                           ui::App& app) const {
    ui::Div section = ui::div().flex().flex_col().child(trigger(item, index, frame, window, app));
    const ui::ElementId panel_id = element_id::scoped(element_id::scoped(frame.instance, item.key), "panel");
    // The panel is a group named after the item's title, which ties it to its trigger for
    // assistive technology.
    ui::Div panel = a11y_named(ui::div().id(panel_id), a11y::Role::Group, a11y::Name::labelled(item.title));
    ui::Div body = ui::div()
                       .px(ui::px(accordion::PADDING))
                       .pb(ui::px(accordion::PADDING))
                       .pt(ui::px(0))
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(20))
                       .text_color(frame.muted);
    // The body is moved out of the item, which works because `render` consumes the accordion and
    // builds each section once.
    if (item.body) body.child(std::move(*item.body));
    // The helper gets the open state every frame, and returns nothing once there is no panel left
    // to show.
    std::optional<ui::AnyElement> shown =
        anim::collapsible_panel_with_motions(panel_id, frame.expanded->contains(item.key), std::move(panel),
                                             std::move(body), PANEL_MOTION, PANEL_MOTION, window, app);
    if (shown) section.child(std::move(*shown));
    if (!f_.hide_separator && index + 1 < frame.count) {
        ui::Div rule = ui::div().h(ui::px(1)).bg(frame.separator).rounded(util::hairline_radius(app));
        if (frame.surface) {
            // Margin and width add up to the full width: on a 600 px surface the rule is 564 px
            // long with 18 px free on each side.
            rule.mx(ui::percent(3)).w(ui::percent(94));
        } else {
            rule.w_full();
        }
        section.child(std::move(rule));
    }
    return section;
}

ui::AnyElement Accordion::render(ui::Window& window, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    Frame frame;
    frame.instance = instance_id();
    // The starting set joins the keys given to the accordion with the items marked as expanded. It
    // is a copy, so the builder's own field stays as it was.
    KeySet defaults = f_.default_expanded_keys;
    for (const AccordionItem& item : f_.items)
        if (item.starts_expanded) defaults.insert(item.key);
    // Yields the set to show and, when the caller supplied no keys, a handle for changing it. That
    // handle is what a click writes to.
    auto [set, own] = util::controlled(window, app, frame.instance, f_.expanded_keys, std::move(defaults));
    frame.expanded = std::make_shared<const KeySet>(std::move(set));
    frame.own = std::move(own);
    frame.foreground = colors.foreground;
    frame.muted = colors.muted;
    frame.separator = colors.separator;
    frame.surface = f_.variant == AccordionVariant::Surface;
    frame.radius = f_.radius.value_or(util::container_radius(app));
    frame.disabled_opacity = ActiveTheme::layout(app).disabled_opacity;
    frame.focus_visible = util::focus_visible(app);
    frame.count = f_.items.size();
    if (frame.surface) {
        // The fade starts from the caller's own background if the style sets one; starting from
        // the theme colour would make the row stand out from its surface at rest.
        frame.rest = util::sx_background(sx_slot()).value_or(colors.surface.background);
        frame.hovered = f_.hover_bg.value_or(colors.default_.color);
    } else {
        // A flush trigger rests on the foreground colour at zero alpha, so it shows nothing until
        // it is hovered.
        frame.rest = with_alpha(colors.foreground, 0);
        frame.hovered = f_.hover_bg.value_or(soft_mix(colors.foreground, DEFAULT_WASH_WEIGHT));
    }

    ui::Div root = ui::div().w_full().flex().flex_col();
    // Clipping keeps panels and washes inside the rounded corners of the surface.
    if (frame.surface) root.bg(colors.surface.background).rounded(frame.radius).overflow_hidden();
    for (std::size_t i = 0; i < f_.items.size(); ++i) root.child(section(f_.items[i], i, frame, window, app));
    return util::apply_sx(std::move(root), sx_slot());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
