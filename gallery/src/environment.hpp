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

namespace gallery {

// Raw bytes of a variable, or nullopt when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The lookup over the process environment.
EnvLookup process_environment();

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
// Larger than any display: a window option beyond it is a typo, not a request.
inline constexpr float MAX_WINDOW_EXTENT = 32767.0f;

// Where the gallery window opens: the default size centred when ORVANE_WINDOW_SIZE is absent,
// otherwise at the origin with the size it gives (or the default size when it gives none).
struct WindowPlacement {
    ui::Size size = DEFAULT_WINDOW_SIZE;
    bool centred = true;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// A "<width>x<height>" text (x or X, white space around each number allowed). Sizes that are not
// finite, not positive or beyond MAX_WINDOW_EXTENT are not sizes.
std::optional<ui::Size> parse_window_size(std::string_view text);
WindowPlacement start_window_placement(const EnvLookup& env);

}  // namespace gallery
