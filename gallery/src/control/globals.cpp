/*
 * Stores the filters and preview mode as app globals, one per type, so that setting one replaces
 * the value before it.
 */
#include "control/globals.hpp"

#include <utility>

#include "ui/app.hpp"

namespace gallery::control {

// The new filter brings its own marks cell, so a FrameCheck taken from the replaced filter still
// reads the old marks.
void set_section_filter(ui::App& app, std::string_view text) { app.set_global(SectionFilter(text)); }

void set_specimen_filter(ui::App& app, std::optional<std::string> id) { app.set_global(SpecimenFilter(std::move(id))); }

void set_section_filter_from_env(ui::App& app, const EnvLookup& env) { app.set_global(section_filter_from_env(env)); }

void set_specimen_filter_from_env(ui::App& app, const EnvLookup& env) {
    app.set_global(specimen_filter_from_env(env));
}

void set_preview_mode(ui::App& app, bool on) { app.set_global(PreviewMode{on}); }

// Asks whether the global exists before reading it, which makes a missing one read as off.
bool preview_mode(const ui::App& app) { return app.has_global<PreviewMode>() && app.global<PreviewMode>().on; }

SectionFilter& section_filter(ui::App& app) { return app.default_global<SectionFilter>(); }

SpecimenFilter& specimen_filter(ui::App& app) { return app.default_global<SpecimenFilter>(); }

}  // namespace gallery::control
