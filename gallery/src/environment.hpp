#pragma once
// The ORVANE_* start options, read once at start. Every reader takes the environment as a lookup
// function so tests never touch the process environment. An option whose value is not UTF-8 counts
// as absent; values are never trimmed or case-folded unless the option says so.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.hpp"
#include "orvane/enum.hpp"
#include "ui/geometry.hpp"
#include "ui/platform.hpp"

namespace gallery {

// Raw bytes of a variable, or nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The lookup over the process environment.
EnvLookup process_environment();

// One line for the standard error stream, without its line feed. Injected so tests can read it.
using Diagnostics = std::function<void(std::string_view line)>;
Diagnostics stderr_diagnostics();

// The option's value, or nullopt when unset or not UTF-8.
std::optional<std::string> env_option(const EnvLookup& env, std::string_view name);

// The built-in appearance ORVANE_THEME chooses; the launch step turns it into the preset theme.
ORVANE_ENUM(StartTheme, Light, Dark);

// ORVANE_PAGE: the page titled exactly so, else Introduction.
Page start_page(const EnvLookup& env);
// ORVANE_THEME: Dark only for exactly "dark".
StartTheme start_theme(const EnvLookup& env);
// ORVANE_REDUCE_MOTION: on unless absent, "0" or "false" in any ASCII letter case.
bool start_reduce_motion(const EnvLookup& env);
// ORVANE_PREVIEW: on only for exactly "component".
bool start_preview(const EnvLookup& env);
// ORVANE_UNFOCUSED: true only for exactly "1".
bool start_unfocused(const EnvLookup& env);

inline constexpr ui::Size DEFAULT_WINDOW_SIZE{1280.0f, 820.0f};
// The smallest the window gets: the header's controls fit, and so does every page's widest specimen
// of a fixed width on its stage (the Table page's 600 px table, beside the 232 px sidebar, the
// content's 36 px margins, the card's borders and the stage's 28 px padding). A specimen wider still
// scrolls sideways on its stage. A window asked for smaller opens at this size.
inline constexpr ui::Size MIN_WINDOW_SIZE{962.0f, 400.0f};

// Where the gallery window opens: the default size centred when ORVANE_WINDOW_SIZE is absent,
// otherwise at the origin with the size it gives (or the default size when it gives none).
struct WindowPlacement {
    ui::Size size = DEFAULT_WINDOW_SIZE;
    bool centred = true;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// The two numbers of a "<width>x<height>" text (x or X, white space around each number allowed),
// whatever their values, or nullopt when the text is not of that form.
std::optional<ui::Size> parse_window_size(std::string_view text);
// A size that parses but cannot open within `largest` (ui::window_size_fits: zero, negative, below a
// pixel, past the renderer's limit or the display's work area) gives the default size and one line
// on `diagnostics`; a text that does not parse gives the default size silently.
WindowPlacement start_window_placement(const EnvLookup& env, ui::Size largest, const Diagnostics& diagnostics);

}  // namespace gallery
