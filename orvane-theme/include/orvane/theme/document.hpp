#pragma once
// Theme documents: one JSON text describing a named theme as overrides over a built-in one. This
// header holds the typed record and the error type; reading, applying and registering documents are in
// theme_registry.hpp. Colours stay text in the record until applied, so that a bad colour can name
// its key path.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "orvane/enum.hpp"
#include "orvane/theme/appearance.hpp"

namespace orvane {

// The cursor names a document may give for `cursor_interactive`. Applying a document maps each to
// the nearest cursor the platform layer draws.
ORVANE_ENUM(DocumentCursor, Arrow, IBeam, Crosshair, ClosedHand, OpenHand, PointingHand, ResizeLeft,
            ResizeRight, ResizeLeftRight, ResizeUp, ResizeDown, ResizeUpDown, ResizeUpLeftDownRight,
            ResizeUpRightDownLeft, ResizeColumn, ResizeRow, IBeamCursorForVerticalLayout, OperationNotAllowed,
            DragLink, DragCopy, ContextualMenu);

struct ColorPair {
    std::string background;
    std::string foreground;
};

struct SurfaceLevels {
    std::string secondary;
    std::string tertiary;
};

struct RoleOverride {
    std::string color;
    std::string foreground;
    std::optional<std::string> hover;
};

struct Roles {
    std::optional<RoleOverride> default_;
    std::optional<RoleOverride> accent;
    std::optional<RoleOverride> success;
    std::optional<RoleOverride> warning;
    std::optional<RoleOverride> danger;
};

// The typed record of one document. Colour strings are kept as written (untrimmed).
struct ThemeDocument {
    std::string id;
    Appearance base;
    std::optional<Appearance> appearance;
    std::optional<float> radius;
    std::optional<float> field_radius;
    std::optional<float> border_width;
    std::optional<float> disabled_opacity;
    std::optional<DocumentCursor> cursor_interactive;
    std::optional<float> tabs_hover_opacity;
    std::optional<std::uint64_t> tooltip_cooldown_ms;
    std::optional<std::uint64_t> long_press_ms;
    std::optional<std::uint64_t> hover_fade_ms;
    std::optional<std::uint64_t> tooltip_delay_ms;
    std::optional<std::uint64_t> tooltip_close_delay_ms;
    std::optional<std::string> background;
    std::optional<std::string> foreground;
    std::optional<std::string> muted;
    std::optional<std::string> border;
    std::optional<std::string> separator;
    std::optional<std::string> focus;
    std::optional<std::string> link;
    std::optional<std::string> backdrop;
    std::optional<ColorPair> surface;
    std::optional<SurfaceLevels> surface_levels;
    std::optional<ColorPair> overlay;
    std::optional<ColorPair> segment;
    std::optional<std::string> accent;
    std::optional<Roles> roles;
    std::optional<ColorPair> field;
    std::optional<std::string> field_placeholder;
    std::optional<std::string> field_border;
    std::optional<bool> vibrant_palette;
};

// An error of reading or applying one document. The printed form always starts with
// "theme document: ".
class ThemeDocumentError {
public:
    // The reader's message, without the position suffix; line counts from 1.
    struct Json {
        std::string message;
        std::size_t line = 0;
        std::size_t column = 0;
        friend bool operator==(const Json&, const Json&) = default;
    };
    struct Color {
        std::string field;   // key path, e.g. "roles.warning.hover"
        std::string value;   // the colour text, trimmed
        std::string detail;  // why it is not a colour
        friend bool operator==(const Color&, const Color&) = default;
    };
    struct AccentConflict {
        friend bool operator==(const AccentConflict&, const AccentConflict&) = default;
    };
    using Variant = std::variant<Json, Color, AccentConflict>;

    ThemeDocumentError(Json e) : v_(std::move(e)) {}   // NOLINT(google-explicit-constructor)
    ThemeDocumentError(Color e) : v_(std::move(e)) {}  // NOLINT(google-explicit-constructor)
    ThemeDocumentError(AccentConflict e) : v_(e) {}    // NOLINT(google-explicit-constructor)

    [[nodiscard]] const Variant& variant() const noexcept { return v_; }
    [[nodiscard]] const Json* json() const noexcept { return std::get_if<Json>(&v_); }
    [[nodiscard]] const Color* color() const noexcept { return std::get_if<Color>(&v_); }
    [[nodiscard]] bool is_accent_conflict() const noexcept {
        return std::holds_alternative<AccentConflict>(v_);
    }

    // "theme document: ..." as the user sees it.
    [[nodiscard]] std::string to_string() const;
    // The variant and its fields by name, for logs and test failures.
    [[nodiscard]] std::string debug_string() const;

    friend bool operator==(const ThemeDocumentError&, const ThemeDocumentError&) = default;

private:
    Variant v_;
};

// Text in double quotes with quotes, backslashes and control characters escaped.
[[nodiscard]] std::string quote_text(std::string_view text);

}  // namespace orvane
