#pragma once
// Spinner: the loading indicator. The built-in arc glyph turns clockwise, by default once every
// 750 ms, in a colour role or the surrounding text's colour; a caller glyph may replace the arc and
// keeps the box, the colour, the rotation and the accessibility node. Under reduced motion the glyph
// stands still. The root is a status node named "Loading" in the user's language.

#include <cstdint>
#include <optional>
#include <utility>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace orvane {

// The spinner's diameter step: 16, 24, 32 and 40 px. A `Size` converts into the step of its name.
ORVANE_ENUM_EXT(
    SpinnerSize, (Sm, Md, Lg, Xl),
    constexpr SpinnerSize(Size size) noexcept  // NOLINT(google-explicit-constructor)
    : value_(static_cast<Value>(size.index())) {}
    // The diameter in px.
    [[nodiscard]] constexpr float px() const noexcept {
        switch (value_) {
            case Sm:
                return 16;
            case Md:
                return 24;
            case Lg:
                return 32;
            case Xl:
                return 40;
        }
        return 24;
    });

// The fraction of a turn shown at an animation progress: the progress clamped to 0..1, and no turn
// at all for a progress that is not finite.
[[nodiscard]] float spin_fraction(float delta) noexcept;

class [[nodiscard]] Spinner : public util::Styled<Spinner> {
public:
    // The id is the root's and the rotation's animation id.
    explicit Spinner(ui::ElementId id);
    Spinner(Spinner&&) noexcept = default;
    Spinner& operator=(Spinner&& other) noexcept;

    using ui::StyleSetters<Spinner>::size;

    Spinner&& size(SpinnerSize size) &&;
    Spinner&& size(Size size) && { return std::move(*this).size(SpinnerSize(size)); }
    // An explicit diameter; wins over the size step whichever is set first.
    Spinner&& size_px(float px) &&;
    // The colour role; clears an explicit colour.
    Spinner&& color(Color color) &&;
    // The surrounding text's colour, used in place of the role.
    Spinner&& current_color(ui::Hsla color) &&;
    // One full turn in milliseconds; at least 1.
    Spinner&& duration_ms(std::uint64_t ms) &&;
    // A glyph in place of the arc. Only an SVG element turns; any other glyph keeps its place and
    // colour but stands still.
    Spinner&& glyph(ui::AnyElement glyph) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        SpinnerSize size = SpinnerSize::Md;
        std::optional<float> size_px;
        Color color = Color::Accent;
        std::optional<ui::Hsla> current_color;
        std::uint64_t duration_ms = 750;
        ui::AnyElement glyph;
    };
    util::Record<Fields> f_;

    // The glyph: the arc, or the caller's.
    [[nodiscard]] ui::AnyElement arc(ui::Hsla color, float diameter, const ui::App& app) const;
    [[nodiscard]] ui::AnyElement caller_glyph(ui::Hsla color, float diameter, const ui::App& app);
};

}  // namespace orvane
