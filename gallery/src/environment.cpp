#include "environment.hpp"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "text_util.hpp"
#include "ui/text/utf8.hpp"

namespace gallery {

EnvLookup process_environment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const std::string key(name);
        const char* value = std::getenv(key.c_str());
        if (value == nullptr) return std::nullopt;
        return std::string(value);
    };
}

Diagnostics stderr_diagnostics() {
    return [](std::string_view line) {
        std::string out(line);
        out += '\n';
        std::fwrite(out.data(), 1, out.size(), stderr);
        std::fflush(stderr);
    };
}

std::optional<std::string> env_option(const EnvLookup& env, std::string_view name) {
    std::optional<std::string> value = env(name);
    if (value && !ui::text::is_valid_utf8(*value)) return std::nullopt;
    return value;
}

Page start_page(const EnvLookup& env) {
    const auto value = env_option(env, "ORVANE_PAGE");
    if (!value) return Page::Introduction;
    return Page::from_title(*value).value_or(Page::Introduction);
}

StartTheme start_theme(const EnvLookup& env) {
    return env_option(env, "ORVANE_THEME") == "dark" ? StartTheme::Dark : StartTheme::Light;
}

bool start_reduce_motion(const EnvLookup& env) {
    const auto value = env_option(env, "ORVANE_REDUCE_MOTION");
    if (!value) return false;
    if (*value == "0") return false;
    if (value->size() == 5) {
        std::string lowered = *value;
        for (char& c : lowered) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return lowered != "false";
    }
    return true;
}

bool start_preview(const EnvLookup& env) { return env_option(env, "ORVANE_PREVIEW") == "component"; }

bool start_unfocused(const EnvLookup& env) { return env_option(env, "ORVANE_UNFOCUSED") == "1"; }

std::optional<ui::Size> parse_window_size(std::string_view value) {
    const std::size_t x = value.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = text::parse_decimal_f32(ui::text::trim_white_space(value.substr(0, x)));
    const auto height = text::parse_decimal_f32(ui::text::trim_white_space(value.substr(x + 1)));
    if (!width || !height) return std::nullopt;
    return ui::Size{*width, *height};
}

WindowPlacement start_window_placement(const EnvLookup& env, ui::Size largest, const Diagnostics& diagnostics) {
    const auto value = env_option(env, "ORVANE_WINDOW_SIZE");
    if (!value) return {};
    const auto size = parse_window_size(*value);
    if (!size) return {DEFAULT_WINDOW_SIZE, false};
    if (ui::window_size_fits(*size, largest)) return {*size, false};
    diagnostics(fmt::format("ORVANE_WINDOW_SIZE: {}x{} is not between {}x{} and {}x{}; using {}x{}", size->width,
                            size->height, ui::MIN_WINDOW_SIDE, ui::MIN_WINDOW_SIDE, largest.width, largest.height,
                            DEFAULT_WINDOW_SIZE.width, DEFAULT_WINDOW_SIZE.height));
    return {DEFAULT_WINDOW_SIZE, false};
}

}  // namespace gallery
