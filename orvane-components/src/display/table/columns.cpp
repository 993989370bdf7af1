// Column tracks, the width the measurements belong to, the header's focus handles and the resize
// handles: pointer drags and keyboard steps.

#include <cmath>

#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/metrics.hpp"
#include "table_parts.hpp"

namespace orvane::table {

namespace {

// Compares the measured width without its padding against the cap. With a cap of 300, a
// measurement of 300 plus MEASURED_PADDING still fits and anything wider is over. Resizable
// columns, unmeasured columns and a missing cap give false.
bool over_cap(const TableColumn& column, const std::optional<float>& measured, std::optional<float> cap) {
    return cap && !column.allows_resizing() && measured && *measured - MEASURED_PADDING > *cap;
}

}  // namespace

// Derives one frame's widths from the state snapshot. The steps build on each other: measurements
// are capped first, then limits and effective widths are computed, and the layout bounds need all
// three.
ColumnTracks column_tracks(const std::vector<TableColumn>& columns, const TableState& state,
                           const std::optional<FrozenColumns>& frozen, bool selectable) {
    ColumnTracks t;
    // Without a known table width the cap stays empty and no column is capped. The floor at zero
    // covers a table narrower than its selection column.
    if (state.table_width)
        t.content_width_cap = std::max(0.0f, *state.table_width - (selectable ? SELECTION_COLUMN_WIDTH : 0.0f));
    // Works on a copy: the state keeps the uncapped measurements, which breaks_inside_words
    // compares with the cap later.
    OptionalWidths measured = state.measured_widths_now;
    for (std::size_t p = 0; p < measured.size() && p < columns.size(); ++p)
        if (over_cap(columns[p], measured[p], t.content_width_cap)) measured[p] = t.content_width_cap;
    t.resize_limits = column_resize_limits(columns);
    t.effective_widths = effective_column_widths(columns, state.resized_now, t.resize_limits);
    t.layout_width_bounds = layout_width_bounds(columns, measured, t.effective_widths, t.resize_limits);
    // A frozen column shares out no free space, so the header's and every row's frozen parts agree; a
    // resizable one stays flexible until it has been measured.
    for (std::size_t p = 0; frozen && p < frozen->count && p < columns.size(); ++p) {
        // Looks at the state's own list, by position, and a list shorter than the columns counts
        // as unmeasured. Once a flexible frozen column has a measurement, its lower layout bound
        // becomes its fixed width.
        const bool measured = p < state.measured_widths_now.size() && state.measured_widths_now[p].has_value();
        if (!t.effective_widths[p] && (!columns[p].allows_resizing() || measured))
            t.effective_widths[p] = t.layout_width_bounds[p].min;
    }
    // Shared, immutable copies, because the resize listeners keep using them after the frame's own
    // vectors are gone.
    t.resize_columns = std::make_shared<const std::vector<TableColumn>>(columns);
    t.resize_measurements = std::make_shared<const OptionalWidths>(std::move(measured));
    return t;
}

// True for the columns whose measurement column_tracks cut down to the cap. It has to read the raw
// measurement, since the capped one would no longer be over. A position outside either list gives
// false.
bool breaks_inside_words(const ColumnTracks& tracks, const std::vector<TableColumn>& columns, const TableState& state,
                         std::size_t position) {
    return position < columns.size() && position < state.measured_widths_now.size() &&
           over_cap(columns[position], state.measured_widths_now[position], tracks.content_width_cap);
}

// Only ever raises a recorded width: with 120 stored, 110 or 120 changes nothing and 130 is
// written. An equal report therefore asks for no further layout, which lets repeated measuring
// come to rest.
void grow_measured_width(const ui::Handle<OptionalWidths>& measured, std::size_t position, float width,
                         ui::Window& window, ui::App& app) {
    measured.update(app, [&](OptionalWidths& list, ui::Context<OptionalWidths>& cx) {
        if (position < list.size() && list[position] && *list[position] >= width) return;
        util::write_at_index(list, position, std::optional(width));
        cx.notify();
        window.settle_before_paint();
    });
}

// A full-width strip of zero height that learns the table's width from its own laid-out bounds,
// without taking any vertical space.
ui::AnyElement table_width_probe(ui::Handle<MeasureBasis> basis) {
    auto note = [basis = std::move(basis)](ui::Bounds bounds, ui::Window& window, ui::App& app) {
        const float width = bounds.size.width;
        const MeasureBasis& b = basis.read(app);
        if (b.stale_since) return;  // measured afresh on the next frame whatever this pass finds
        // Differences under half a pixel count as the same width, so rounding between passes does
        // not discard measurements: 500.3 matches 500.
        const auto same = [&](std::optional<float> w) { return w && std::abs(*w - width) < 0.5f; };
        if (same(b.width)) return;
        // The first width is merely stored, as no earlier measurements depend on it. A later
        // change, say from 800 to 600, marks the basis stale and remembers 600. A width equal to
        // the remembered one is recorded without starting another round.
        const bool stale = b.width && !same(b.stale_width);
        basis.update(app, [&](MeasureBasis& v) {
            v.width = width;
            if (!stale) return;
            v.stale_since = window.frame_count();
            v.stale_width = width;
        });
        // A frame of its own: a second build of this one would lay out with the same widths.
        if (stale) window.after_next_frame([](ui::Window& w, ui::App&) { w.refresh(); });
    };
    return ui::canvas(std::move(note), util::detail::NoPaint{}).w_full().h(ui::px(0)).flex_shrink_0();
}

// Builds four lists parallel to the columns, so a column's position indexes each of them. Focus
// flags are true only while focus is meant to be visible.
HeaderFocus header_focus_state(const ui::ElementId& base, const std::vector<TableColumn>& columns, bool sortable_table,
                               const TableState& state, ui::Window& window, ui::App& app) {
    HeaderFocus out;
    const bool visible = util::focus_visible(app);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& c = columns[i];
        // One slot per header whatever its kind; its tab-stop flag follows this frame's sortability,
        // so a column made sortable later is reachable by Tab.
        const ui::ElementId id = element_id::scoped(element_id::indexed(base, "sort", i), "focus");
        ui::FocusHandle handle =
            window.keyed_state<ui::FocusHandle>(id, [&] { return window.focus_handle(); }).read(app);
        handle.tab_stop(c.allows_sorting() && sortable_table);
        // Must read the handle before the next line moves it into the list.
        out.header_focused.push_back(visible && handle.is_focused(window));
        out.header_focus.push_back(std::move(handle));
        if (c.allows_resizing()) {
            ui::FocusHandle resize =
                util::tab_stop_handle(element_id::scoped(element_id::indexed(base, "resize", i), "focus"), window, app);
            out.resize_focused.push_back(visible && resize.is_focused(window));
            out.resize_focus.emplace_back(std::move(resize));
        } else {
            // Placeholders keep the lists aligned with the columns; without them, the entries
            // after a fixed column would belong to the wrong position.
            out.resize_focused.push_back(false);
            out.resize_focus.emplace_back(std::nullopt);
        }
    }
    // Drops a keyboard resize whose column was removed or is no longer resizable, without
    // reporting an end. The range test comes first because it guards the index after it.
    if (const auto k = state.keyboard_resize_now; k && (*k >= columns.size() || !out.resize_focus[*k])) {
        state.keyboard_resizing.update(app, [](std::optional<std::size_t>& v, ui::Context<std::optional<std::size_t>>& cx) {
            v.reset();
            cx.notify();
        });
    }
    return out;
}

namespace {

using Columns = std::shared_ptr<const std::vector<TableColumn>>;
using Measured = std::shared_ptr<const OptionalWidths>;

// Everything a resize handle's listeners hold past the frame.
struct ResizeHandle {
    std::size_t position;
    // The base for width changes: a drag adds the pointer's travel to it, and a key step uses it
    // when no stored width applies.
    float start_width;
    // The table's single drag slot. A press on the handle fills it, and the listeners from
    // column_resize_drag read and clear it.
    ui::Handle<std::optional<ResizeDrag>> held;
    // Holds the position being resized by keyboard, or nothing. One slot serves the whole table,
    // so at most one column is in this mode.
    ui::Handle<std::optional<std::size_t>> keyboard;
    // Widths set by resizing, indexed by column position; an empty entry means no resized width is
    // stored.
    ui::Handle<OptionalWidths> widths;
    Columns columns;
    Measured measurements;
    ui::FocusHandle focus;
    ResizeCallbacks callbacks;
};

// Notifies only when the write reports a change, so proposing the same width again, as at a limit,
// causes no notification from here.
void set_resized(const ui::Handle<OptionalWidths>& widths, std::size_t position, std::optional<float> value,
                 ui::App& app) {
    widths.update(app, [&](OptionalWidths& list, ui::Context<OptionalWidths>& cx) {
        if (util::write_at_index(list, position, value)) cx.notify();
    });
}

// A column with its own width() is controlled by the caller, so a stored width is just a proposal
// and is removed when the resize is over. Other columns keep their entry, since it is the result
// of the resize. Missing positions and empty entries are left alone.
void clear_controlled_resize_proposal(const std::vector<TableColumn>& columns, const ui::Handle<OptionalWidths>& widths,
                                      std::size_t position, ui::App& app) {
    if (position >= columns.size() || !columns[position].width()) return;
    if (position >= widths.read(app).size() || !widths.read(app)[position]) return;
    set_resized(widths, position, std::nullopt, app);
}

void report(const OnResize& callback, const ColumnWidths& widths, ui::Window& window, ui::App& app) {
    if (callback) callback(widths, window, app);
}

// Ends the keyboard resize of `position`: final widths, slot cleared, proposal dropped, reported.
void end_keyboard_resize(const ResizeHandle& h, std::size_t position, ui::Window& window, ui::App& app) {
    // The final widths are computed before the proposal is cleared, because the stored list still
    // holds it at this point. The callback runs last and so finds the slot already empty.
    const ColumnWidths widths =
        final_column_widths(*h.columns, h.widths.read(app), *h.measurements, position);
    h.keyboard.update(app, [](std::optional<std::size_t>& v, ui::Context<std::optional<std::size_t>>& cx) {
        v.reset();
        cx.notify();
    });
    clear_controlled_resize_proposal(*h.columns, h.widths, position, app);
    report(h.callbacks.on_end, widths, window, app);
}

void press(const ResizeHandle& h, const ui::MouseDownEvent& event, ui::Window& window, ui::App& app) {
    h.focus.focus(window);
    // A keyboard resize still running, perhaps on another column, is ended first, so its end
    // report comes before this drag's start report.
    if (const auto k = h.keyboard.read(app)) end_keyboard_resize(h, *k, window, app);
    clear_controlled_resize_proposal(*h.columns, h.widths, h.position, app);
    report(h.callbacks.on_start, resolved_column_widths(*h.columns, h.widths.read(app), *h.measurements, std::nullopt),
           window, app);
    h.held.update(app, [&](std::optional<ResizeDrag>& v, ui::Context<std::optional<ResizeDrag>>& cx) {
        // Records where the pointer went down and how wide the column was; later moves are
        // measured from this pair.
        v = ResizeDrag{h.position, event.position.x, h.start_width};
        cx.notify();
    });
}

// What a proposal writes and reports.
struct Proposer {
    ui::Handle<OptionalWidths> widths;
    Columns columns;
    Measured measurements;
    OnResize on_resize;
};

// Proposes `width` for the column at `position` and reports it.
void propose(const Proposer& h, std::size_t position, float width, ui::Window& window, ui::App& app) {
    // The position is not checked here, so callers must pass one inside the columns: the drag
    // listener tests it before calling.
    const std::vector<TableColumn>& columns = *h.columns;
    const ResizeLimits limits{columns[position].min_width().value_or(DEFAULT_COLUMN_MIN_WIDTH),
                              columns[position].max_width().value_or(NO_COLUMN_MAX_WIDTH)};
    // What is stored and reported is the clamped width: with a minimum of 80, a request for 60
    // becomes 80.
    const float proposal = clamp_width(width, limits);
    set_resized(h.widths, position, proposal, app);
    window.refresh();
    report(h.on_resize,
           resolved_column_widths(columns, h.widths.read(app), *h.measurements, WidthProposal{position, proposal}),
           window, app);
}

// Enter starts the resize, arrows step it, and Enter, Escape, Space or Tab end it. Handled keys
// are consumed at the bottom, while the early returns let other keys travel on.
void key_down(const ResizeHandle& h, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const std::string_view key = event.keystroke.key.view();
    // An empty slot never equals a position, so this is false when no column is being resized.
    const bool editing = h.keyboard.read(app) == h.position;
    if (key == "enter" && !editing) {
        clear_controlled_resize_proposal(*h.columns, h.widths, h.position, app);
        const ColumnWidths widths = resolved_column_widths(*h.columns, h.widths.read(app), *h.measurements, std::nullopt);
        h.keyboard.update(app, [&](std::optional<std::size_t>& v, ui::Context<std::optional<std::size_t>>& cx) {
            v = h.position;
            cx.notify();
        });
        report(h.callbacks.on_start, widths, window, app);
    } else if (!editing) {
        // Outside a resize, arrows, Tab and the rest keep their usual effect on the page.
        return;
    } else if (key == "enter" || key == "escape" || key == "space" || key == "tab") {
        // All four keys end it alike. Escape does not bring back the earlier width; the final
        // widths are reported as for Enter.
        end_keyboard_resize(h, h.position, window, app);
    } else if (key == "right" || key == "up" || key == "left" || key == "down") {
        const float step = key == "right" || key == "up" ? 10.0f : -10.0f;
        const std::optional<float> stored =
            h.position < h.widths.read(app).size() ? h.widths.read(app)[h.position] : std::nullopt;
        const bool controlled = (*h.columns)[h.position].width().has_value();
        // An uncontrolled column steps from its stored width: 170 and a press of right propose
        // 180. A controlled one steps from the width this frame was built with, so its steps do
        // not build on the stored proposal.
        const float current = controlled ? h.start_width : stored.value_or(h.start_width);
        propose({h.widths, h.columns, h.measurements, h.callbacks.on_resize}, h.position, current + step, window, app);
    } else {
        return;
    }
    window.stop_propagation();
    window.prevent_default();
}

}  // namespace

ui::AnyElement resizable_column_header(const HeaderParts& parts, std::size_t position, ui::AnyElement header,
                                       ui::Window& window, ui::App& app) {
    const ColumnTracks& tracks = parts.tracks;
    const TableState& state = parts.state;
    const std::optional<float> effective = tracks.effective_widths[position];
    const auto& focus = parts.focus.resize_focus[position];
    // Call this only for columns that allow resizing, with focus state built from the same
    // columns; header_focus_state leaves other positions without a handle.
    ORVANE_INVARIANT(focus.has_value(), "resizable columns have a focus handle");

    const std::optional<float> measured =
        position < state.measured_widths_now.size() ? state.measured_widths_now[position] : std::nullopt;
    // Rebuilt each frame and copied into every listener below. The starting width is the effective
    // one, else the measured one, else 160 before anything is known.
    const ResizeHandle h{position,
                         effective ? *effective : measured.value_or(160.0f),
                         state.dragging,
                         state.keyboard_resizing,
                         state.resized,
                         tracks.resize_columns,
                         tracks.resize_measurements,
                         *focus,
                         parts.resize};

    ui::Div container = with_track(ui::div().relative().flex(), effective, tracks.layout_width_bounds[position]);
    if (!effective) {
        // The laid-out width of a flexible resizable column floors its minimum from then on.
        auto probe = ui::canvas(
            [measured = state.measured_widths, position](ui::Bounds bounds, ui::Window&, ui::App& a) {
                measured.update(a, [&](OptionalWidths& list, ui::Context<OptionalWidths>& cx) {
                    // Rounding to whole pixels hides sub-pixel layout changes, which would
                    // otherwise count as new widths and notify again.
                    if (util::write_at_index(list, position, std::optional(util::whole_pixels(bounds.size.width))))
                        cx.notify();
                });
            },
            util::detail::NoPaint{});
        container.child(std::move(probe).absolute().inset(ui::px(0)));
    }
    container.child(std::move(header));

    const bool resizing = (state.drag_now && state.drag_now->column == position) || state.keyboard_resize_now == position;
    const ThemeColors& colors = parts.colors;
    ui::Hsla line_color = colors.separator;
    bool wide = false;
    // Later conditions override earlier ones: visible focus replaces the resize accent, and
    // hovering replaces both. Any of the three makes the line wide.
    if (resizing) line_color = colors.accent.color, wide = true;
    if (parts.focus.resize_focused[position]) line_color = colors.focus, wide = true;
    const ui::ElementId handle_id = element_id::indexed(parts.base_id, "resize", position);
    const auto hovered = window.keyed_state<bool>(element_id::scoped(handle_id, "hover"), [] { return false; });
    if (hovered.read(app)) line_color = colors.accent.color, wide = true;
    ui::Div line = ui::div().rounded(util::hairline_radius(app)).bg(line_color);
    if (wide) {
        line.w(ui::px(2)).h_full();
    } else {
        line.w(ui::px(1)).h(ui::px(16));
    }
    // The grab area is wider than the line it shows. At 17 px wide and shifted 8 px past the right
    // edge, it covers 9 px of this column and 8 px beyond, which puts the centred line on the
    // boundary.
    ui::Div handle = ui::div()
                         .id(handle_id)
                         .absolute()
                         .top(ui::px(0))
                         .right(ui::px(-8))
                         .w(ui::px(17))
                         .h_full()
                         .flex()
                         .items_center()
                         .justify_center()
                         .group(parts.resizer_group(position))
                         .on_hover([hovered](bool over, ui::Window&, ui::App& a) {
                             util::write_if_changed(hovered, over, true, a);
                         })
                         .track_focus(*focus)
                         .cursor(ui::CursorStyle::ResizeLeftRight)
                         .on_mouse_down(ui::MouseButton::Left,
                                        [h](const ui::MouseDownEvent& e, ui::Window& w, ui::App& a) {
                                            // Keeps the press from reaching handlers behind the
                                            // handle, so grabbing it does not also act on the
                                            // header.
                                            w.stop_propagation();
                                            w.prevent_default();
                                            press(h, e, w, a);
                                        })
                         .on_key_down([h](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) { key_down(h, e, w, a); });
    if (state.keyboard_resize_now == position) {
        handle.on_mouse_down_outside([h](const ui::MouseDownEvent&, ui::Window& w, ui::App& a) {
            // Checks the slot again at the time of the press: the resize may have ended since this
            // listener was built, and ending it twice would report twice.
            if (h.keyboard.read(a) == h.position) end_keyboard_resize(h, h.position, w, a);
        });
    }
    // The wide line stretches over the whole height; the short one is centred.
    if (wide) handle.items_stretch();
    handle.child(std::move(line));
    container.child(std::move(handle));
    return container;
}

// Listens on the whole window because a drag soon leaves the narrow handle. The listeners hold
// copies of what they need and do nothing while the drag slot is empty.
ui::AnyElement column_resize_drag(const TableState& state, const ColumnTracks& tracks, const ResizeCallbacks& resize) {
    struct Drag {
        ui::Handle<std::optional<ResizeDrag>> held;
        ui::Handle<OptionalWidths> widths;
        Columns columns;
        Measured measurements;
        ResizeCallbacks callbacks;
    };
    const Drag d{state.dragging, state.resized, tracks.resize_columns, tracks.resize_measurements, resize};
    // Ends the drag of `position` as a release does: final widths, slot cleared, proposal dropped.
    auto end = [](const Drag& d, std::size_t position, ui::Window& w, ui::App& a) {
        // Read before the proposal is dropped, as in end_keyboard_resize. The position may lie
        // past the last column here; clearing the proposal then does nothing.
        const ColumnWidths widths = final_column_widths(*d.columns, d.widths.read(a), *d.measurements, position);
        d.held.update(a, [](std::optional<ResizeDrag>& v, ui::Context<std::optional<ResizeDrag>>& cx) {
            v.reset();
            cx.notify();
        });
        clear_controlled_resize_proposal(*d.columns, d.widths, position, a);
        report(d.callbacks.on_end, widths, w, a);
    };
    return util::window_pointer_listeners(
        [d, end](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& a) {
            // A copy, so the position stays usable after end has reset the slot.
            const auto drag = d.held.read(a);
            if (!drag || !e.pressed_button || *e.pressed_button != ui::MouseButton::Left) return;
            // The caller removed the column mid-drag: end as a release does, with the widths left.
            if (drag->column >= d.columns->size()) return end(d, drag->column, w, a);
            // Computed from the press, not from the previous move: pressed at 400 with a width of
            // 160, a pointer at 430 asks for 190. Travel beyond a limit is therefore not lost, and
            // the edge meets the pointer again on the way back.
            propose({d.widths, d.columns, d.measurements, d.callbacks.on_resize}, drag->column,
                    drag->w0 + e.position.x - drag->x0, w, a);
        },
        [d, end](const ui::MouseUpEvent& e, ui::Window& w, ui::App& a) {
            const auto drag = d.held.read(a);
            if (!drag || e.button != ui::MouseButton::Left) return;
            // Runs even if the pointer never moved, so a plain press and release still gives a
            // start report and an end report.
            end(d, drag->column, w, a);
        });
}

}  // namespace orvane::table
