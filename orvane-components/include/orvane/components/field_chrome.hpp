#pragma once
// Field chrome: the one state table that paints the box of every editable field (fill, border, field
// shadow, corner radius and, in the overlay form, the focus ring) from the field's variant, validity
// and ring state. Hover, dimming and disabled styling are the field components' own. Also the shared
// field metrics and the small text helpers fields use.

#include <optional>
#include <string_view>
#include <vector>

#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/events.hpp"
#include "ui/style.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane::util {

// The field row height and minimum list-row height.
inline constexpr float FIELD_HEIGHT = 36;
// Field and list-row text size.
inline constexpr float FIELD_TEXT = 14;
// Field icon size.
inline constexpr float FIELD_ICON = 16;
// The monospace family handed to fields and samples that show code-like text.
inline constexpr std::string_view MONO_FONT = "JetBrains Mono";
// The width a single-line field or trigger takes of its own where its parent sizes to its content, as
// wide as a column of fields.
inline constexpr float FIELD_WIDTH = 256;

// The box overrides a field component keeps and forwards to its inner field.
struct FieldBox {
    std::optional<float> height;
    std::optional<float> padding_x;
    bool is_bare = false;
    bool is_bare_is_set = false;  // whether the bare flag was set at all
    std::optional<bool> focus_ring;

    [[nodiscard]] float resolved_height() const noexcept { return height ? *height : FIELD_HEIGHT; }
    [[nodiscard]] float resolved_padding_x() const noexcept { return padding_x ? *padding_x : 12.0f; }
    void set_bare(bool bare) noexcept {
        is_bare = bare;
        is_bare_is_set = true;
    }
    friend bool operator==(const FieldBox&, const FieldBox&) = default;
};

// Where the focus is, as a field hands it to a caller's content builder.
struct FieldFocus {
    bool is_focused = false;        // the field itself holds the focus
    bool is_focus_within = false;   // the field or something inside it does
    bool is_focus_visible = false;  // focused, reached by the keyboard
    friend bool operator==(const FieldFocus&, const FieldFocus&) = default;
};

// The theme's field radius capped at 32 px.
[[nodiscard]] float field_radius(const ui::App& app);
// The width rule of a standalone single-line field or trigger, set on its root: the parent's whole
// width with `full_width`; else the width the parent gives it (a stretching column's, what a row
// leaves), at most `max` when given. Where the parent sizes to its content the field is `own` wide
// (as wide as its label and the fixed parts of its box without `own`): its text, messages and focus
// never add to that, the field's text row and messages measuring nothing. `own` is a zero-high first
// child of the root; `gap`, the root's gap after it, is taken back from under it.
[[nodiscard]] ui::Div field_width(ui::Div root, bool full_width, std::optional<float> own,
                                  std::optional<float> max, float gap = 0);
// A message or description under a field: it wraps within the field's width and never widens it.
[[nodiscard]] ui::Div field_message(ui::AnyElement message);
// The ring colour of a focused field showing its ring: danger when invalid, else focus.
[[nodiscard]] std::optional<ui::Hsla> field_ring_color(bool is_invalid, bool focused, bool show_focus_ring,
                                                      const ui::App& app);

// Radius (given, else field_radius), fill by variant, the field shadow for Primary when the theme has
// one, and the border of the validity state unless the field is ringed (focused with its ring shown).
[[nodiscard]] ui::Div apply_field_chrome_ringless(ui::Div element, FieldVariant variant, bool is_invalid, bool focused,
                                                  bool show_focus_ring, std::optional<float> radius, const ui::App& app);
// The ringless chrome plus, when ringed, the ring appended as an overlay child (for boxes that do not
// clip their content).
[[nodiscard]] ui::Div apply_field_chrome_overlay(ui::Div element, FieldVariant variant, bool is_invalid, bool focused,
                                                 bool show_focus_ring, std::optional<float> radius, const ui::App& app);
// The chrome of a trigger that draws its own focus ring: the ringless chrome with no ring shown.
[[nodiscard]] ui::Div apply_field_chrome(ui::Div element, FieldVariant variant, bool is_invalid, bool focused,
                                         std::optional<float> radius, const ui::App& app);
// A relative, unclipped flex column holding a clipping field group and, beside it, a ready-made ring
// overlay that may paint outside the group.
[[nodiscard]] ui::Div field_ring_carrier_overlay(ui::Div group, ui::AnyElement overlay);

// The width of the widest line of `text` (split at line feeds, a carriage return before one not
// measured), each line shaped alone in `font` at `text_size`.
[[nodiscard]] float shape_multiline_max_width(std::string_view text, std::string_view font, float text_size,
                                              ui::Window& window);
// Shift with a vertical wheel already scrolls horizontally here (the framework turns it), so scroll
// areas need do nothing of their own.
template <class Handle>
void shift_wheel_scroll_x(Handle&, const ui::ScrollWheelEvent&, ui::Window&) {}

}  // namespace orvane::util
