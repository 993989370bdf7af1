/*
 * Works out the shared parts of a picker's frame and writes its open flag back. The steps fill one
 * FrameBase in turn and depend on order: resolve_look reads the phase, and repair_cursor
 * dereferences the rows that derive stores, so each needs the earlier step to have run.
 */
#include "picker_frame.hpp"

#include <algorithm>

#include "orvane/theme/provider.hpp"

namespace orvane::picker {

bool FrameBase::is_selected(const ui::SharedString& key) const {
    return std::find(selection.begin(), selection.end(), key) != selection.end();
}

// When the caller controls the flag there is no slot, and only the report runs; the frame's own
// open_state is not changed here.
void FrameBase::write_open(bool open, const OnOpenChange& report, ui::Window& window, ui::App& app) const {
    if (open_own)
        open_own->update(app, [&](bool& v, ui::Context<bool>& cx) {
            v = open;
            cx.notify();
        });
    // The local copy keeps the callable alive while it runs, even if the call destroys what report
    // refers to.
    if (const OnOpenChange run = report) run(open, window, app);
}

void resolve_look(FrameBase& fr, Placement placement, ui::Window& window, ui::App& app) {
    std::tie(fr.resolved_placement, fr.entry_placement) =
        popover::field_placement_feedback(window, app, fr.base, placement);
    fr.anchor = util::bounds_cell_slot(window, fr.base, "anchor-bounds").read(app);
    fr.field_panel = popover::field_panel_cells(window, app, fr.base, fr.phase != OverlayPhase::Closed);
    fr.colors = ActiveTheme::colors(app);
    fr.layout = ActiveTheme::layout(app);
}

void derive(FrameBase& fr, const selection::KeySet& disabled, ui::Window& window, ui::App& app) {
    fr.derived = derive_rows(slot<DerivedRowsCache>(window, fr.base, "derived-rows"), fr.matches, fr.items,
                             disabled, app);
}

void repair_cursor(const FrameBase& fr, ui::Window& window, ui::App& app) {
    fr.list_core().repair_removed(fr.match_rows(), fr.derived->all_keys,
                                  ListCore::rows_state(fr.base, window, app), app, fr.derived);
}

}  // namespace orvane::picker
