// Applying a theme document: a fresh built-in theme, then each key's writes in a fixed order. The
// first colour that does not parse (or an accent given twice) ends the work and nothing is kept.

#include <cmath>
#include <optional>
#include <string>

#include "document/document_core.hpp"
#include "orvane/color_math.hpp"
#include "orvane/theme/theme_registry.hpp"

namespace orvane {

namespace {

// Document cursor names and the framework's cursor styles are the same list in the same order.
CursorStyle platform_cursor(DocumentCursor cursor) {
    // This compares lengths only, so the order of the two lists has to be kept equal by hand for
    // the cast below to pick the right style.
    static_assert(static_cast<int>(CursorStyle::ContextualMenu) + 1 == DocumentCursor::ALL.size());
    return static_cast<CursorStyle>(cursor.index());
}

// Parses colours in document order, keeping the first error.
class ColorSteps {
public:
    // Parses `text` (when given) into `slot`; false once any colour failed.
    bool set(std::string_view path, const std::optional<std::string>& text, ui::Hsla& slot) {
        // An absent value counts as success and leaves the slot with the colour it already had
        // from the base theme.
        return !text || set(path, *text, slot);
    }
    bool set(std::string_view path, const std::string& text, ui::Hsla& slot) {
        // Parsing reports into a local, so error_ is written only when a colour fails.
        ThemeDocumentError::Color error;
        if (document_core::parse_color(path, text, slot, error)) return true;
        error_ = std::move(error);
        return false;
    }
    bool set_pair(std::string_view path, const std::optional<ColorPair>& pair, ui::Hsla& background,
                  ui::Hsla& foreground) {
        if (!pair) return true;
        // The buffer is reused for both halves: for "surface" it becomes "surface.background", is
        // cut back to the 7 characters of the key, and then becomes "surface.foreground". Those
        // are the field names an error shows.
        path_.assign(path);
        const std::size_t n = path_.size();
        path_ += ".background";
        if (!set(path_, pair->background, background)) return false;
        path_.resize(n);
        path_ += ".foreground";
        return set(path_, pair->foreground, foreground);
    }
    // Moves the error out, so it is to be called once, after a step has returned false.
    ThemeDocumentError::Color take_error() { return std::move(error_); }

private:
    ThemeDocumentError::Color error_;
    std::string path_;
};

}  // namespace

// Takes the document by value so that its id can be moved into the theme. All writes go to a local
// theme, which is dropped when an error is returned; a key that is absent keeps the base theme's
// value.
std::expected<Theme, ThemeDocumentError> apply_theme_document(ThemeDocument d) {
    Theme theme = d.base == Appearance::Dark ? Theme::dark() : Theme::light();
    ThemeColors& colors = theme.colors;
    LayoutTheme& layout = theme.layout;

    theme.name = ui::SharedString(std::move(d.id));
    // The base picks the starting palette and this changes only the label, so a document may start
    // from the light theme and still count as dark.
    if (d.appearance) theme.appearance = *d.appearance;
    if (d.radius) {
        layout.radius = *d.radius;
        // The field radius follows the radius: 8 gives 12. An explicit field_radius has to be
        // applied after this, or it would be overwritten.
        layout.field_radius = 1.5f * *d.radius;
    }
    if (d.field_radius) layout.field_radius = *d.field_radius;
    if (d.border_width) layout.border_width = *d.border_width;
    if (d.disabled_opacity) layout.disabled_opacity = *d.disabled_opacity;
    if (d.cursor_interactive) layout.cursor_interactive = platform_cursor(*d.cursor_interactive);
    if (d.tabs_hover_opacity) {
        const float v = *d.tabs_hover_opacity;
        // Finite values are clamped to 0..1, so 1.8 becomes 1; a NaN or an infinity becomes 0.7
        // instead of reaching the layout.
        layout.tabs_hover_opacity = std::isfinite(v) ? std::fmin(std::fmax(v, 0.0f), 1.0f) : 0.7f;
    }
    if (d.tooltip_cooldown_ms) layout.tooltip_cooldown_ms = *d.tooltip_cooldown_ms;
    if (d.long_press_ms) layout.long_press_ms = *d.long_press_ms;
    if (d.hover_fade_ms) layout.hover_fade_ms = *d.hover_fade_ms;
    if (d.tooltip_delay_ms) layout.tooltip_delay_ms = *d.tooltip_delay_ms;
    if (d.tooltip_close_delay_ms) layout.tooltip_close_delay_ms = *d.tooltip_close_delay_ms;
    if (d.vibrant_palette) {
        // The default role is not in this list and keeps the flag it has in the base theme.
        for (RoleColor* role : {&colors.accent, &colors.success, &colors.warning, &colors.danger})
            role->vibrant = *d.vibrant_palette;
    }

    ColorSteps steps;
    const auto failed = [&] { return std::unexpected(ThemeDocumentError(steps.take_error())); };

    if (!steps.set("background", d.background, colors.background)) return failed();
    if (!steps.set("foreground", d.foreground, colors.foreground)) return failed();
    // The scrollbar follows a foreground given by the document at 15% opacity. Without one it
    // keeps the base theme's colour, which is why the test is on the document and not on the
    // result.
    if (d.foreground) colors.scrollbar = with_alpha(colors.foreground, 0.15f);
    if (!steps.set("muted", d.muted, colors.muted)) return failed();
    if (!steps.set("border", d.border, colors.border)) return failed();
    if (!steps.set("separator", d.separator, colors.separator)) return failed();
    if (!steps.set("focus", d.focus, colors.focus)) return failed();
    if (!steps.set("link", d.link, colors.link)) return failed();
    if (!steps.set("backdrop", d.backdrop, colors.backdrop)) return failed();
    if (!steps.set_pair("surface", d.surface, colors.surface.background, colors.surface.foreground))
        return failed();
    if (d.surface_levels) {
        if (!steps.set("surface_levels.secondary", d.surface_levels->secondary, colors.surface_secondary))
            return failed();
        if (!steps.set("surface_levels.tertiary", d.surface_levels->tertiary, colors.surface_tertiary))
            return failed();
    }
    if (!steps.set_pair("overlay", d.overlay, colors.overlay.background, colors.overlay.foreground))
        return failed();
    if (!steps.set_pair("segment", d.segment, colors.segment.background, colors.segment.foreground))
        return failed();

    if (d.accent) {
        // Both forms write the same accent colours, so neither is preferred and the document is
        // refused. A bad colour among the keys handled above is reported before this conflict is
        // noticed.
        if (d.roles && d.roles->accent) return std::unexpected(ThemeDocumentError::AccentConflict{});
        ui::Hsla accent;
        if (!steps.set("accent", *d.accent, accent)) return failed();
        colors.accent.color = accent;
        // The short form names no foreground, so one is derived from the accent itself.
        colors.accent.foreground = contrast_foreground(accent);
        // Comes after the "focus" key, so an accent replaces a focus colour given in the same
        // document; roles.accent does the same below.
        colors.focus = accent;
    }

    if (d.roles) {
        // Both arrays are indexed with role.index(), so their entries must stay in that order; a
        // swap would write one role's colours into another.
        const std::optional<RoleOverride>* overrides[] = {
            &d.roles->default_, &d.roles->accent, &d.roles->success, &d.roles->warning, &d.roles->danger};
        constexpr std::string_view keys[] = {"default", "accent", "success", "warning", "danger"};
        for (const Color role : Color::ALL) {
            const std::optional<RoleOverride>& o = *overrides[role.index()];
            if (!o) continue;
            const std::string key = "roles." + std::string(keys[role.index()]);
            ui::Hsla color, foreground;
            if (!steps.set(key + ".color", o->color, color)) return failed();
            if (!steps.set(key + ".foreground", o->foreground, foreground)) return failed();
            RoleColor& slot = colors.role(role);
            slot.color = color;
            slot.foreground = foreground;
            // The default role also colours the field background. The "field" pair is applied
            // after this loop and wins when both are given.
            if (role == Color::Default) colors.field.background = color;
            if (role == Color::Accent) colors.focus = color;
            // Without a hover key the slot keeps the hover_color of the base theme, even though
            // its main colour has just changed.
            if (o->hover) {
                ui::Hsla hover;
                if (!steps.set(key + ".hover", *o->hover, hover)) return failed();
                slot.hover_color = hover;
            }
        }
    }

    if (!steps.set_pair("field", d.field, colors.field.background, colors.field.foreground)) return failed();
    if (!steps.set("field_placeholder", d.field_placeholder, colors.field.placeholder)) return failed();
    if (!steps.set("field_border", d.field_border, colors.field.border)) return failed();
    return theme;
}

}  // namespace orvane
