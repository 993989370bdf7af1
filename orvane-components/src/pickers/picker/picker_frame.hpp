#pragma once
// What one frame of a text-driven picker (combo box, autocomplete) resolves alike: its identity and
// collection, the selection and open flag with their slots, the overlay's phase, the panel's
// placement and the theme, and the rows the list core walks. Each component's `Frame` extends this
// with its own fields and gestures; the steps here are the ones both run the same way.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "orvane/components/list_core.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/theme.hpp"
#include "picker_panel.hpp"
#include "picker_rows.hpp"
#include "ui/app.hpp"
#include "ui/scroll.hpp"
#include "ui/window.hpp"

namespace orvane::picker {

// The component's state slot `name` under `base`, made from `init` on first use.
template <class T>
ui::Handle<T> slot(ui::Window& window, const ui::ElementId& base, std::string_view name, T init = {}) {
    return window.keyed_state<T>(element_id::scoped(base, name), [&] { return std::move(init); });
}

struct FrameBase {
    std::uint64_t entity_id = 0;
    ui::ElementId base;
    PickerItems items;
    bool multiple = false;

    // Selection and open state, each with its slot when uncontrolled.
    selection::Keys selection;
    std::optional<ui::Handle<selection::Keys>> selection_own;
    bool open_state = false;
    std::optional<ui::Handle<bool>> open_own;
    OverlayPhase phase = OverlayPhase::Closed;
    OverlayToken token;

    ResolvedPlacementHandle resolved_placement;
    Placement entry_placement = Placement::BottomStart;
    util::BoundsCell anchor;
    std::optional<FieldPanelCells> field_panel;  // while the panel shows
    ThemeColors colors;
    LayoutTheme layout;

    ui::SharedString raw_query;
    bool is_invalid = false;
    ui::ScrollHandle panel_scroll;
    std::optional<ListCore> core;
    PickerItems matches;
    // The rows of `matches` as the list core reads them.
    DerivedRowsPtr derived;
    std::optional<std::size_t> cursor_at;

    [[nodiscard]] bool is_selected(const ui::SharedString& key) const;
    [[nodiscard]] ListRows match_rows() const { return derived->rows(); }
    [[nodiscard]] const ListCore& list_core() const { return *core; }
    // "open" := `open` while the picker owns it, then the report.
    void write_open(bool open, const OnOpenChange& report, ui::Window& window, ui::App& app) const;
    // Where this frame's panel sits and how it moves, under the component's own motion ids.
    [[nodiscard]] PanelPlacement panel_at(Placement placement, ui::ElementId enter_id,
                                          ui::ElementId exit_id) const {
        return {.anchor = anchor,
                .placement = placement,
                .resolved = resolved_placement,
                .entry = entry_placement,
                .phase = phase,
                .enter_id = std::move(enter_id),
                .exit_id = std::move(exit_id),
                .field = field_panel};
    }
};

// The frame's identity and the builder's collection, which the frame keeps from here on.
template <class Fields>
void begin(FrameBase& fr, Fields& f, ui::ElementId base) {
    fr.entity_id = f.state.entity_id();
    fr.base = std::move(base);
    fr.items = std::move(f.items);
    f.items = {};
}

// The selection and the open flag, each the caller's when given and else the slot's, then the phase of
// the overlay that follows the flag. The flag reads false while `can_open` is.
template <class Fields>
void resolve_owned(FrameBase& fr, const Fields& f, bool can_open, ui::Window& window, ui::App& app) {
    fr.multiple = f.selection_mode == SelectionMode::Multiple;
    std::optional<selection::Keys> controlled;
    if (f.is_controlled) controlled = selection::normalize_selection(f.selected_keys, fr.multiple);
    std::tie(fr.selection, fr.selection_own) = util::controlled<selection::Keys>(
        window, app, element_id::scoped(fr.base, "selection"), std::move(controlled),
        selection::normalize_selection(f.default_value.value_or(selection::Keys{}), fr.multiple));
    bool open = false;
    std::tie(open, fr.open_own) =
        util::controlled<bool>(window, app, element_id::scoped(fr.base, "open"), f.is_open, f.default_open);
    fr.open_state = open && can_open;
    std::tie(fr.phase, fr.token) = util::overlay_scope_with_exit(
        window, app, element_id::scoped(fr.base, "overlay"), fr.open_state, true, util::OVERLAY_EXIT_MS);
}

// Where the panel sits against the field, and the theme it is drawn in.
void resolve_look(FrameBase& fr, Placement placement, ui::Window& window, ui::App& app);

// The rows of this frame's matches as the list core reads them; the keys in `disabled` are no stops.
void derive(FrameBase& fr, const selection::KeySet& disabled, ui::Window& window, ui::App& app);
// Moves a cursor whose item left the collection to a neighbour (after `derive`).
void repair_cursor(const FrameBase& fr, ui::Window& window, ui::App& app);

}  // namespace orvane::picker
