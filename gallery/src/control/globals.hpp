#pragma once
// The app-wide filter globals a render reads and the control channel sets: the section filter, the
// specimen filter and preview mode.
#include <optional>
#include <string>
#include <string_view>

#include "control/filters.hpp"
#include "environment.hpp"

namespace ui {
class App;
}

namespace gallery::control {

void set_section_filter(ui::App& app, std::string_view text);
// An absent or empty id clears the filter.
void set_specimen_filter(ui::App& app, std::optional<std::string> id);
void set_section_filter_from_env(ui::App& app, const EnvLookup& env);
void set_specimen_filter_from_env(ui::App& app, const EnvLookup& env);
void set_preview_mode(ui::App& app, bool on);
// Off when the global was never set.
[[nodiscard]] bool preview_mode(const ui::App& app);

// The filters as the frame being built uses them (created empty on first use).
SectionFilter& section_filter(ui::App& app);
SpecimenFilter& specimen_filter(ui::App& app);

}  // namespace gallery::control
