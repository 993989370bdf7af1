/*
 * Renders keyboard hints: a fixed-height key cap, the glyph of a named key, and a plain holder for
 * other content. A key value is turned into text in two ways, a spoken-style label and a short
 * symbol, and the abbreviation element draws the symbol. Each render consumes its builder and
 * applies the caller's style overrides last.
 */
#include "orvane/components/kbd.hpp"

#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

Kbd& Kbd::operator=(Kbd&&) noexcept = default;

std::string_view KbdVariant::label() const noexcept { return name(); }

std::string_view KbdKey::label() const noexcept {
    // Only keys whose readable name differs from name() return here. The rest are listed so that
    // they break out to the shared return, which also serves a value without a case.
    switch (value_) {
        case Ctrl:
            return "Control";
        case CapsLock:
            return "Caps Lock";
        case PageUp:
            return "Page Up";
        case PageDown:
            return "Page Down";
        case Command:
        case Shift:
        case Option:
        case Enter:
        case Delete:
        case Escape:
        case Tab:
        case Up:
        case Right:
        case Down:
        case Left:
        case Home:
        case End:
        case Help:
        case Space:
        case Fn:
        case Win:
        case Alt:
            break;
    }
    return name();
}

// Returns views of string literals, which live as long as the program, so callers may keep them.
// Command and Win share one glyph, as do Option and Alt, so the symbol alone does not identify the
// key.
std::string_view KbdKey::symbol() const noexcept {
    switch (value_) {
        case Command:
        case Win:
            return "\u2318";
        case Shift:
            return "\u21E7";
        case Ctrl:
            return "\u2303";
        case Option:
        case Alt:
            return "\u2325";
        case Enter:
            return "\u21B5";
        case Delete:
            return "\u232B";
        case Escape:
            return "\u238B";
        case Tab:
            return "\u21E5";
        case CapsLock:
            return "\u21EA";
        case Up:
            return "\u2191";
        case Right:
            return "\u2192";
        case Down:
            return "\u2193";
        case Left:
            return "\u2190";
        case PageUp:
            return "\u21DE";
        case PageDown:
            return "\u21DF";
        case Home:
            return "\u2196";
        case End:
            return "\u2198";
        case Help:
            return "?";
        case Space:
            return "\u2423";
        case Fn:
            return "Fn";
    }
    // Reached only for a value without a case above; KbdAbbr then draws an empty text.
    return "";
}

ui::AnyElement Kbd::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // The height is fixed at 24 px, so a single 20 px line leaves 2 px above and below. Any
    // variant other than Default gets a transparent background but keeps the same box, so
    // switching variants does not move the layout.
    ui::Div root = ui::div()
                       .flex()
                       .items_center()
                       .justify_center()
                       .text_center()
                       .gap(ui::px(2))
                       .px(ui::px(8))
                       .h(ui::px(24))
                       .rounded(f_.radius.value_or(util::key_radius(app)))
                       .text_size(14)
                       // Set explicitly: the framework's default line would be about 23 px.
                       .line_height(ui::LineHeight::pixels(20))
                       .font_weight(ui::FontWeight::medium())
                       .whitespace_nowrap()
                       .text_color(colors.muted)
                       .bg(f_.variant == KbdVariant::Default ? colors.default_.color : ui::transparent_black())
                       .children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

// Fills its parent and centres the glyph there, so the enclosing box decides the size.
ui::AnyElement KbdAbbr::render(ui::Window&, ui::App&) && {
    ui::Div root = ui::div().flex().items_center().justify_center().size_full().child(
        ui::SharedString(key_.symbol()));
    return util::apply_sx(std::move(root), sx_slot());
}

ui::AnyElement KbdContent::render(ui::Window&, ui::App&) && {
    return util::apply_sx(ui::div().flex().items_center().justify_center().children(std::move(f_.children)), sx_slot());
}

}  // namespace orvane
