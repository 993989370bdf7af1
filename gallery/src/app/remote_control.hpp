#pragma once
// The control channel on the gallery window: the polling task that drives `control::ControlChannel`,
// applying a request to the window's Gallery, and replaying input steps through the window's ordinary
// event dispatch. The channel itself knows nothing of windows; this is where it meets them.
#include <optional>
#include <string>

#include "control/channel.hpp"
#include "control/request.hpp"
#include "environment.hpp"
#include "ui/app.hpp"

namespace gallery {

struct GalleryWindow;

// Reads ORVANE_CONTROL and, when it names a usable request path, starts the polling task for
// `window`. Returns whether a channel started.
bool start_control_channel(const ui::WindowHandle& window, const ui::Handle<GalleryWindow>& root, ui::App& app,
                           const EnvLookup& env, control::Diagnostics diagnostics = control::stderr_diagnostics());

// Applies a parsed request (not input-only) to the window's Gallery: filters, theme, preview, motion,
// page and overlays, or a fresh Gallery on reset. `outcome` becomes the Gallery's pending request.
void apply_request(const control::ControlRequest& request, const control::OutcomeCell& outcome,
                   const ui::Handle<GalleryWindow>& root, ui::Window& window, ui::App& app, const EnvLookup& env);

// Empties the demo state that lives outside the Gallery: the Form page's server-error record, the
// toasts (their clocks resumed) and the count of closed toasts.
void reset_component_store(ui::App& app);

// Dispatches the events of one step into the window; a keystroke that does not parse ends the step
// with its message.
std::optional<std::string> run_input_step(const control::InputStep& step, ui::Window& window, ui::App& app);

}  // namespace gallery
