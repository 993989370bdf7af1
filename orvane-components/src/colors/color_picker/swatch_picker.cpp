// The colour swatch picker: a wrapping grid or a column of swatches behaving as one radio group. The
// whole palette is one tab stop (only the cell at the roving cursor tracks the group's focus handle);
// arrow keys move the cursor, Enter or Space on release and a click commit. Scale, border colour and
// check mark ease between their targets under generation-keyed animation ids.
#include <algorithm>
#include <chrono>

#include "foundation/builder_setter.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view SwatchLayout::label() const noexcept { return name(); }

// Selection wins over hover: a selected swatch stays at 0.77 under the pointer. The smaller fill
// leaves room between itself and the selection border, which is drawn at the full cell size.
float swatch_visual_scale(bool selected, bool hovered) noexcept {
    if (selected) return 0.77f;
    return hovered ? 1.1f : 1.0f;
}

// Gives the cell's edge and border and the corner radii of the cell and of the colour surface
// within it. Circles use one radius for both; rounded squares use two different ones from Sm
// upwards, so item and surface radius must be changed as a pair.
SwatchGeometry swatch_geometry(SizeXl size, SwatchShape shape) noexcept {
    const bool circle = shape == SwatchShape::Circle;
    const float edge = size.swatch_px();
    switch (size) {
        case SizeXl::Xs:
            return {edge, 1, circle ? 8.0f : 6.0f, circle ? 8.0f : 6.0f};
        case SizeXl::Sm:
            return {edge, 2, circle ? 12.0f : 8.0f, circle ? 12.0f : 6.0f};
        case SizeXl::Md:
            return {edge, 2, circle ? 16.0f : 12.0f, circle ? 16.0f : 8.0f};
        case SizeXl::Lg:
            return {edge, 3, circle ? 24.0f : 12.0f, circle ? 24.0f : 8.0f};
        case SizeXl::Xl:
            return {edge, 3, circle ? 24.0f : 12.0f, circle ? 24.0f : 8.0f};
    }
    // Reached only if the size matches none of the cases; it keeps the function returning a usable
    // geometry.
    return {edge, 2, 16, 16};
}

// Finds how many swatches share a grid row, so that Up and Down can move by whole rows. It has to
// agree with the flex layout, which does the real wrapping. A stack returns 0, which tells the key
// handling that there are no rows.
std::size_t swatch_columns(SwatchLayout layout, bool wraps, std::size_t count, float width, float edge,
                           float gap) noexcept {
    if (layout == SwatchLayout::Stack) return 0;
    // Without wrapping the whole palette is one row. Up and Down then find no cell a full row away
    // and leave the key alone.
    if (!wraps) return count;
    // A row of n swatches has only n - 1 gaps, so one gap is added to the width before dividing.
    // With width 280, edge 32 and gap 8 this is 288 / 40 = 7.2, so 7 columns.
    const float fit = std::floor((width + gap) / (edge + gap));
    // Even a box too narrow for one swatch has one per row. A NaN from a zero edge and gap fails
    // the comparison and ends here too, so it is never cast to an integer.
    return fit >= 1 ? static_cast<std::size_t>(fit) : 1;
}

// ------------------------------------------------------------------------------------------ builder

ColorSwatchPicker::ColorSwatchPicker(ui::ElementId id, std::vector<PickerColor> swatches) {
    f_.id = std::move(id);
    f_.swatches = std::move(swatches);
}

ColorSwatchPicker::~ColorSwatchPicker() = default;

ColorSwatchPicker& ColorSwatchPicker::operator=(ColorSwatchPicker&&) noexcept = default;

ColorSwatchPicker&& ColorSwatchPicker::default_value(PickerColor color) && {
    f_.default_value = color;
    return std::move(*this);
}
ORVANE_BUILDER_SETTER_PAIR(ColorSwatchPicker, value, PickerColor, value)
ColorSwatchPicker&& ColorSwatchPicker::disabled_keys(std::initializer_list<std::size_t> positions) && {
    // Replaces any earlier set instead of adding to it. The numbers are positions in the palette,
    // counted from 0; one past the end matches no swatch and has no effect.
    f_.disabled_keys = std::unordered_set<std::size_t>(positions);
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ColorSwatchPicker, size, SizeXl, size)
ORVANE_BUILDER_SETTER(ColorSwatchPicker, shape, SwatchShape, shape)
ORVANE_BUILDER_SETTER(ColorSwatchPicker, layout, SwatchLayout, layout)
ORVANE_BUILDER_SETTER(ColorSwatchPicker, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ColorSwatchPicker, item_content, SwatchItemRender, item_content)
ORVANE_BUILDER_SETTER(ColorSwatchPicker, indicator, SwatchItemRender, indicator)
ORVANE_BUILDER_SETTER(ColorSwatchPicker, on_change, OnColorChange, on_change)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

// ------------------------------------------------------------------------------------------ frame

using Selection = std::optional<PickerColor>;
using Stops = std::shared_ptr<const std::vector<std::size_t>>;
using ColumnsCell = std::shared_ptr<std::size_t>;

// What every cell of one render shares.
struct detail::SwatchPickerFrame {
    // Selection is matched by hex text and not by position, so swatches with the same text all
    // show as selected, and a value absent from the palette selects none.
    std::optional<std::string> selected_hex;
    std::optional<ui::Handle<Selection>> own;
    ui::FocusHandle focus;
    // The position as last stored. It may point at a swatch that has since been disabled or
    // removed, so the cells use the resolved position below instead.
    ui::Handle<std::size_t> cursor;
    // The stored cursor moved to an enabled swatch. It is empty when no swatch is enabled, and
    // then no cell tracks the focus handle.
    std::optional<std::size_t> cursor_position;
    // The swatch last pressed with the mouse. It keeps that cell marked as focused until a press
    // outside the picker or the Tab key clears it.
    ui::Handle<std::optional<std::size_t>> pointer_focus;
    // Shared with the probe that writes it during layout and with the key handlers that read it
    // when a key arrives, so the keys follow a resize without new handlers.
    ColumnsCell columns;
    // Positions of the enabled swatches in ascending order. The binary searches rely on that
    // order, and the key handlers share this one list instead of each holding a copy.
    Stops stops;
    SwatchGeometry geometry;
    bool focus_visible = false;
    bool reduced = false;
    bool group_focused = false;
    bool grid = true;
    bool commits = false;  // the picker keeps its own selection or reports choices
    ui::BoxShadows field_shadow;
    ColorShadow hairline;  // where a swatch's colour meets whatever lies around it, drawn as its border
    ui::Hsla surface;
    float disabled_opacity = 0.5f;
};

bool ColorSwatchPicker::swatch_disabled(std::size_t i) const { return f_.is_disabled || f_.disabled_keys.contains(i); }

namespace {

using detail::SwatchPickerFrame;

// Always asks for a new frame, because the cell that tracks the focus handle is chosen during
// render; without one the old cell would go on receiving the keys.
void set_cursor(const ui::Handle<std::size_t>& cursor, std::size_t i, ui::App& app) {
    cursor.update(app, [&](std::size_t& c, ui::Context<std::size_t>& cx) {
        c = i;
        cx.notify();
    });
}

// Notifies only when it held a position.
void set_pointer_focus(const ui::Handle<std::optional<std::size_t>>& slot, std::optional<std::size_t> i, ui::App& app) {
    slot.update(app, [&](std::optional<std::size_t>& p, ui::Context<std::optional<std::size_t>>& cx) {
        // Compared before the assignment, since afterwards the two are equal. Clearing an empty
        // slot, as each press outside the picker does, then costs no frame.
        const bool changed = p != i;
        p = i;
        if (changed) cx.notify();
    });
}

// One choice, by click or by Enter/Space released: the own selection first, then the caller.
struct Commit {
    std::optional<ui::Handle<Selection>> own;
    OnColorChange on_change;
    PickerColor color;

    void operator()(ui::Window& window, ui::App& app) const {
        if (own) {
            own->update(app, [&](Selection& s, ui::Context<Selection>& cx) {
                s = color;
                cx.notify();
            });
        }
        if (on_change) {
            // The call runs on a local copy, so the handler stays alive even if the caller's code
            // drops the element that owns this object.
            const OnColorChange handler = on_change;
            handler(color, window, app);
        }
    }
};

bool plain(const ui::Modifiers& m) { return !m.any(); }
bool is_choose_key(std::string_view key) { return key == "enter" || key == "space"; }
// Also answers for positions outside the palette, since these are never in the list. The list must
// be sorted.
bool is_stop(const std::vector<std::size_t>& stops, std::size_t i) { return std::ranges::binary_search(stops, i); }

// Where a navigation key moves the cursor from cell i, with c the measured columns of a grid; none
// leaves the key to propagate.
std::optional<std::size_t> key_target(std::string_view key, std::size_t i, const std::vector<std::size_t>& stops,
                                      std::size_t c, bool grid) {
    // Looks for the neighbouring enabled swatch in palette order, passing over disabled ones. An
    // outcome that is not a move becomes none, so the key travels on.
    const auto resolve = [&](std::string_view k) -> std::optional<std::size_t> {
        const list_nav::Move m = list_nav::resolve(stops, i, k, false);
        if (m.kind == list_nav::Move::Kind::To) return m.index;
        return std::nullopt;
    };
    // The column count is 0 in a stack and before the first layout has been measured. Up and Down
    // then step through the palette in order, as in a list.
    const bool rows = grid && c > 0;
    if (key == "up") {
        if (!rows) return resolve("up");
        // The first test guards the unsigned subtraction, which would wrap round in the top row.
        // With 7 columns, cell 9 goes up to 2, while cell 3 has nothing above. If the cell
        // straight above is disabled the cursor stays; it does not look a row further.
        if (i >= c && is_stop(stops, i - c)) return i - c;
        return std::nullopt;
    }
    if (key == "down") {
        if (!rows) return resolve("down");
        // A sum past the end is not in the list, so a short last row needs no test of its own.
        // With 16 swatches in 7 columns, cell 10 would go to 17 and therefore stays.
        if (is_stop(stops, i + c)) return i + c;
        return std::nullopt;
    }
    // Left and Right follow palette order through the same resolver, so in a grid they pass from
    // the end of one row to the start of the next.
    if (key == "left") return resolve("up");
    if (key == "right") return resolve("down");
    if (key == "home" || key == "end") return resolve(key);
    return std::nullopt;
}

// Splits a choice over two events: the key press only holds back the default action, and the
// release commits. Arrow keys move the cursor and never change the selection. Modified keys such
// as Ctrl+Enter are left to others in both places, so the two conditions must stay the same.
ui::Div wire_keys(ui::Div cell, std::size_t i, const SwatchPickerFrame& f, const Commit& commit) {
    return std::move(cell)
        .capture_key_down([](const ui::KeyDownEvent& e, ui::Window& window, ui::App&) {
            // The framework's own keyboard click would choose a second time.
            if (is_choose_key(e.keystroke.key.view()) && plain(e.keystroke.modifiers)) window.prevent_default();
        })
        .on_key_up([commit](const ui::KeyUpEvent& e, ui::Window& window, ui::App& app) {
            if (is_choose_key(e.keystroke.key.view()) && plain(e.keystroke.modifiers)) commit(window, app);
        })
        .on_key_down([i, cursor = f.cursor, pointer_focus = f.pointer_focus, stops = f.stops, columns = f.columns,
                      grid = f.grid](const ui::KeyDownEvent& e, ui::Window& window, ui::App& app) {
            const std::string_view key = e.keystroke.key.view();
            if (key == "tab") {
                // The mouse's focus mark is dropped as the keyboard leaves, or the cell would go
                // on looking focused. The event is not stopped, so Tab still moves the focus on.
                set_pointer_focus(pointer_focus, std::nullopt, app);
                return;
            }
            // The column count is read at this moment, not when the handler was built, because the
            // probe updates it during layout, after the cells have been made.
            const std::optional<std::size_t> target = key_target(key, i, *stops, *columns, grid);
            if (!target) return;
            // Stopped only once there is a target, so that a scrolling or navigating ancestor does
            // not act on the same key press.
            window.stop_propagation();
            set_cursor(cursor, *target, app);
        });
}

ui::Div wire_pointer(ui::Div cell, std::size_t i, const util::InteractionHandle& slot,
                     const SwatchPickerFrame& f, const Commit& commit, ui::App& app) {
    cell = util::track_interaction_on_mouse_down(
        std::move(cell), slot,
        [i, cursor = f.cursor, pointer_focus = f.pointer_focus, focus = f.focus](const ui::MouseDownEvent&,
                                                                                 ui::Window& window, ui::App& app) {
            // The cursor moves to the pressed cell before the group takes the focus, so the next
            // render attaches the focus handle to this cell and not to the previous one.
            set_cursor(cursor, i, app);
            set_pointer_focus(pointer_focus, i, app);
            window.focus(focus);
            // Left alone, the framework would move the focus to the nearest focusable ancestor.
            window.prevent_default();
        });
    // A picker that neither keeps a selection nor reports one gets no click handler and no
    // clickable cursor, but a press still moves the cursor and the focus.
    if (!f.commits) return cell;
    return util::cursor_interactive(std::move(cell), app)
        .on_click([commit](const ui::ClickEvent&, ui::Window& window, ui::App& app) { commit(window, app); });
}

// A swatch's colour with the lone swatch's inset hairline as its own border: one box, no overlay.
ui::Div edged_fill(ui::Hsla colour, const SwatchPickerFrame& f) {
    return ui::div().size_full().bg(colour).border(f.hairline.shadow.spread_radius).border_color(f.hairline.shadow.color);
}

// The built-in colour surface at scale s: the theme's secondary surface behind the swatch's colour.
ui::AnyElement colour_surface(const ui::ElementId& item, const anim::Tween<float>& scale, ui::Hsla colour,
                              const SwatchPickerFrame& f) {
    const float r = f.geometry.surface_radius;
    const auto box = [&](float s) {
        return ui::div().w(ui::relative(s)).h(ui::relative(s)).rounded(r * s).flex_shrink_0().overflow_hidden().bg(
            f.surface);
    };
    // With no motion to show, the surface is drawn at its target without an animation element.
    if (!scale.animates(f.reduced)) {
        scale.settle();
        const float s = scale.target();
        return box(s).child(edged_fill(colour, f).rounded(r * s));
    }
    const ui::Animation motion{std::chrono::milliseconds(SWATCH_SCALE_TRANSITION_MS), anim::ease_out};
    // The generation in the id makes each new target a fresh animation; with a fixed id the second
    // change would meet an animation that has already run.
    const ui::ElementId id = element_id::indexed(item, "swatch-scale", scale.generation());
    const float from = scale.from(), to = scale.target();
    // The fill needs an animation of its own because its corner radius is separate from the box's.
    // Both use the same duration and easing, so the corners stay together; changing one means
    // changing the other.
    auto fill = ui::animate(edged_fill(colour, f), element_id::scoped(id, "fill"), motion,
                            [from, to, r](ui::Div d, float p) { return std::move(d).rounded(r * (from + (to - from) * p)); });
    return ui::animate(box(from).child(std::move(fill)), id, motion,
                       [cell = scale.value(), from, to, r](ui::Div d, float p) {
                           // The drawn scale is stored on each frame in the tween's shared value.
                           // Halfway from 0.77 to 1 it is 0.885 before easing.
                           const float next = from + (to - from) * p;
                           *cell = next;
                           return std::move(d).w(ui::relative(next)).h(ui::relative(next)).rounded(r * next);
                       });
}

ui::AnyElement selection_border(const ui::ElementId& item, const anim::Tween<ui::Hsla>& border, bool selected,
                                const SwatchPickerFrame& f) {
    // An overlay over the cell, so its colour can change without altering the size or position of
    // the swatch below. The shadow comes and goes at once with the selection; only the border
    // colour is eased.
    ui::Div overlay = ui::div()
                          .absolute()
                          .inset(ui::px(0))
                          .rounded(f.geometry.item_radius)
                          .border(f.geometry.border)
                          .when(selected && !f.field_shadow.empty(),
                                [&](ui::Div d) { return std::move(d).shadow(f.field_shadow); });
    if (!border.animates(f.reduced)) {
        border.settle();
        return std::move(overlay).border_color(border.target());
    }
    return ui::animate(std::move(overlay).border_color(border.from()),
                       element_id::indexed(item, "selection-border", border.generation()),
                       ui::Animation{std::chrono::milliseconds(SWATCH_SCALE_TRANSITION_MS), anim::ease_out},
                       [cell = border.value(), from = border.from(), to = border.target()](ui::Div d, float p) {
                           // Blended in Oklab, a space in which equal steps look roughly equal,
                           // and stored so the tween knows the colour last drawn.
                           const ui::Hsla c = mix_oklab(from, to, p);
                           *cell = c;
                           return std::move(d).border_color(c);
                       });
}

// The check mark's layer: a centred clipping box of edge / 3 times the tween's value over the cell.
std::optional<ui::AnyElement> check_layer(const ui::ElementId& item, const anim::Tween<float>& scale,
                                          ui::AnyElement content, const SwatchPickerFrame& f) {
    const bool animates = scale.animates(f.reduced);
    // An unselected cell gets no layer at all, but only once the shrinking has finished; testing
    // the target alone would make the mark vanish the moment another swatch is chosen.
    if (scale.target() == 0 && !animates) {
        scale.settle();
        return std::nullopt;
    }
    const float side = f.geometry.edge / 3;
    // The box changes size while its content does not, so the clipping is what uncovers the mark
    // from its centre outwards. Without it the mark would stand at full size from the first frame.
    ui::Div box = ui::div().flex().items_center().justify_center().overflow_hidden().child(std::move(content));
    ui::AnyElement sized;
    if (!animates) {
        scale.settle();
        sized = std::move(box).size(ui::px(side * scale.target()));
    } else {
        sized = ui::animate(std::move(box).size(ui::px(side * scale.from())),
                            element_id::indexed(item, "indicator-scale", scale.generation()),
                            ui::Animation{std::chrono::milliseconds(SWATCH_INDICATOR_TRANSITION_MS), anim::ease_out},
                            [cell = scale.value(), from = scale.from(), to = scale.target(), side](ui::Div d, float p) {
                                const float next = from + (to - from) * p;
                                *cell = next;
                                return std::move(d).size(ui::px(side * next));
                            });
    }
    return ui::div().absolute().inset(ui::px(0)).flex().items_center().justify_center().child(std::move(sized));
}

// Measures the row at prepaint for the keys: how many swatches one grid row holds. Paints nothing.
ui::AnyElement column_probe(ColumnsCell columns, SwatchLayout layout, const util::Sx& sx, std::size_t count,
                            float edge) {
    const util::SxPadding padding = util::sx_padding(sx);
    const auto px_or_zero = [](const std::optional<ui::Length>& l) {
        // Only pixel lengths can be used in the arithmetic below; relative or unset ones count as
        // 0, so the column count is exact only for pixel padding.
        return l && l->unit == ui::layout::Unit::Px ? l->value : 0.0f;
    };
    const float padding_x = px_or_zero(padding.left) + px_or_zero(padding.right);
    const bool wraps = !(sx && sx->flex_wrap && *sx->flex_wrap == ui::FlexWrap::NoWrap);
    // The fallback of 8 must equal the gap the render gives the row. If only one of them changes,
    // the keys count columns that differ from those on screen.
    const float gap = sx && sx->column_gap && sx->column_gap->unit == ui::layout::Unit::Px ? sx->column_gap->value : 8.0f;
    return ui::canvas(
               [columns = std::move(columns), layout, wraps, count, edge, gap, padding_x](ui::Bounds bounds, ui::Window&,
                                                                                         ui::App&) {
                   // The probe covers the row's padding as well, so the padding is taken off to
                   // leave the width the swatches can use. Its absolute placement keeps it from
                   // taking up a slot among them.
                   const float width = std::max(bounds.size.width - padding_x, 0.0f);
                   *columns = swatch_columns(layout, wraps, count, width, edge, gap);
               },
               [](ui::Bounds, ui::Window&, ui::App&) {})
        .absolute()
        .inset(ui::px(0));
}

}  // namespace

// ------------------------------------------------------------------------------------------ render

ui::AnyElement ColorSwatchPicker::render(ui::Window& window, ui::App& app) && {
    const ui::ElementId& id = f_.id;
    detail::SwatchPickerFrame f;
    // A default value takes precedence over a value when both are set. The default only seeds the
    // picker's own state on the first render; later changes to it have no effect while the id
    // stays the same.
    if (f_.default_value) {
        f.own = window.keyed_state<Selection>(element_id::scoped(id, "swatches-value"), [&] { return f_.default_value; });
        const Selection& own = f.own->read(app);
        if (own) f.selected_hex = own->to_hex();
    } else if (f_.value) {
        f.selected_hex = f_.value->to_hex();
    }
    f.focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    f.cursor = window.keyed_state<std::size_t>(element_id::scoped(id, "cursor"), [] { return std::size_t{0}; });
    std::vector<std::size_t> stops;
    // Walking the palette from the start yields the ascending order that the searches need.
    for (std::size_t i = 0; i < f_.swatches.size(); ++i)
        if (!swatch_disabled(i)) stops.push_back(i);
    const std::size_t stored = f.cursor.read(app);
    // Picks the first enabled swatch at or after the stored one, or else starts over at the first.
    // With stops 0, 2 and 5, a stored 3 gives 5 and a stored 6 gives 0. The stored number itself
    // is left alone, so the cursor returns when its swatch is enabled again.
    const auto at_or_after = std::ranges::lower_bound(stops, stored);
    if (at_or_after != stops.end()) {
        f.cursor_position = *at_or_after;
    } else if (!stops.empty()) {
        f.cursor_position = stops.front();
    }
    // The local list is moved from here on, so the cursor had to be resolved before this line.
    f.stops = std::make_shared<const std::vector<std::size_t>>(std::move(stops));
    f.pointer_focus = window.keyed_state<std::optional<std::size_t>>(element_id::scoped(id, "pointer-focus"),
                                                                     [] { return std::optional<std::size_t>(); });
    // The state holds a shared pointer created once for this id, and every render reads out the
    // same one. A new cell per render would lose the measured count until the next layout.
    f.columns = window.keyed_state<ColumnsCell>(element_id::scoped(id, "columns"), [] {
                          return std::make_shared<std::size_t>(0);
                      }).read(app);
    f.geometry = swatch_geometry(f_.size, f_.shape);
    f.focus_visible = util::focus_visible(app);
    f.reduced = ActiveTheme::reduce_motion(app);
    f.group_focused = f.focus.is_focused(window);
    f.grid = f_.layout == SwatchLayout::Grid;
    f.commits = f.own.has_value() || static_cast<bool>(f_.on_change);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    f.field_shadow = ui::BoxShadows(layout.field_shadow);
    // Takes the first shadow of the list, which the theme must therefore supply; its spread and
    // colour become the border of each swatch's fill.
    f.hairline = color_inner_shadow(app).front();
    f.surface = ActiveTheme::colors(app).surface_secondary;
    f.disabled_opacity = layout.disabled_opacity;

    ui::Div row = ui::div()
                      .id(element_id::scoped(id, "swatches"))
                      .relative()
                      .flex()
                      .items_center()
                      .gap(ui::px(8))
                      .on_mouse_down_outside([pointer_focus = f.pointer_focus](const ui::MouseDownEvent&, ui::Window&,
                                                                               ui::App& app) {
                          set_pointer_focus(pointer_focus, std::nullopt, app);
                      })
                      .child(column_probe(f.columns, f_.layout, sx_slot(), f_.swatches.size(), f.geometry.edge));
    // The limit sets where the grid wraps: with 32 px swatches and 8 px gaps, seven take 272 px
    // and an eighth would need 312. The probe measures the actual width and does not repeat this
    // number.
    if (f.grid)
        row.flex_row().flex_wrap().max_w(ui::px(280));
    else
        row.flex_col();
    for (std::size_t i = 0; i < f_.swatches.size(); ++i) row.child(cell(i, f, window, app));
    // Applied last, so the caller's wrapping, gap and padding override the defaults. The probe was
    // given the same overrides, so it counts with what is really laid out.
    row = util::apply_sx(std::move(row), sx_slot());
    return a11y_(std::move(row), a11y::Role::RadioGroup);
}

ui::AnyElement ColorSwatchPicker::cell(std::size_t i, const detail::SwatchPickerFrame& f, ui::Window& window, ui::App& app) const {
    const PickerColor& colour = f_.swatches[i];
    const ui::ElementId item = element_id::indexed(f_.id, "swatch", i);
    const std::string hex = colour.to_hex();
    const bool selected = f.selected_hex && *f.selected_hex == hex;
    const bool disabled = swatch_disabled(i);
    const util::InteractionHandle slot = util::interaction(element_id::scoped(item, "interaction"), window, app);
    const util::Interaction bits = slot.read(app);
    const bool at_cursor = f.cursor_position == i;
    const std::optional<std::size_t> pointer_focus = f.pointer_focus.read(app);
    // One focus handle serves the whole group, so a cell counts as focused only at the cursor. The
    // pressed bit and the pointer mark also count, which shows the focus even when the group's
    // handle does not report it.
    const bool focused = !disabled && at_cursor && (f.group_focused || pointer_focus == i || bits.pressed);
    const ColorSwatchPickerItemState state{colour,   !disabled && bits.hovered, !disabled && bits.pressed, selected,
                                           focused, focused && f.focus_visible, disabled};

    auto scale = anim::Tween<float>::keyed(item, "swatch-scale", swatch_visual_scale(selected, bits.hovered), window, app);
    auto border = anim::Tween<ui::Hsla>::keyed(item, "selection-border",
                                               selected ? colour.to_hsla() : ui::transparent_black(), window, app);
    auto indicator = anim::Tween<float>::keyed(item, "indicator-scale", selected ? 1.0f : 0.0f, window, app);
    // Done before the tweens are used below, so under reduced motion they are already at their
    // targets and the layers skip their animations.
    scale.snap_if_reduced(f.reduced);
    border.snap_if_reduced(f.reduced);
    indicator.snap_if_reduced(f.reduced);

    ui::Div cell = ui::div()
                       .id(item)
                       .relative()
                       .flex()
                       .items_center()
                       .justify_center()
                       .size(ui::px(f.geometry.edge))
                       .flex_shrink_0()
                       .rounded(f.geometry.item_radius)
                       .border(f.geometry.border)
                       .border_color(ui::transparent_black());
    // This is what makes the palette a single tab stop: the other cells carry no focus handle, and
    // arrow keys reach this one only.
    if (at_cursor) cell.track_focus(f.focus);
    // Custom content takes the place of both the colour surface and the check mark, so it has to
    // draw the colour itself; the selection border still goes on top.
    if (f_.item_content) {
        cell.child(f_.item_content(i, state)).child(selection_border(item, border, selected, f));
    } else {
        cell.child(colour_surface(item, scale, colour.to_hsla(), f))
            .child(selection_border(item, border, selected, f));
        ui::AnyElement mark = f_.indicator ? f_.indicator(i, state)
                                           : ui::AnyElement(ui::svg()
                                                                .path(icons::CHECK)
                                                                .size(ui::px(f.geometry.edge / 3))
                                                                .flex_shrink_0()
                                                                .color(color_swatch_indicator_color(colour)));
        if (auto layer = check_layer(item, indicator, std::move(mark), f)) cell.child(std::move(*layer));
    }
    // A disabled cell gets no key or pointer handlers, so neither a press nor a click can move the
    // cursor to it or choose it.
    if (disabled) {
        cell.opacity(f.disabled_opacity).layered();
    } else {
        // The same commit is copied into the key and the click handlers, so both ways of choosing
        // act alike.
        const Commit commit{f.own, f_.on_change, colour};
        cell = wire_keys(wire_pointer(std::move(cell), i, slot, f, commit, app), i, f, commit);
    }
    // The name is the hex text, and the role of radio button matches the group role on the row.
    cell = a11y_selected(a11y_named(std::move(cell), a11y::Role::RadioButton, a11y::Name::labelled(ui::SharedString(hex))),
                         selected);
    if (at_cursor) cell = util::record_focus_bounds(std::move(cell), f.focus, window, app);
    // The ring wraps the finished cell and is drawn only for keyboard-style focus, so a mouse
    // press marks the cell as focused in the state without showing a ring.
    return color_focus_ring_motion(item, focused && f.focus_visible, window, app)
        .render(std::move(cell), ui::BoxShadows{}, f.geometry.item_radius, true, app);
}

}  // namespace orvane
