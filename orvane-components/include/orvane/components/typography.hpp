#pragma once
// Typography: one block of text in the library's type scale (six heading levels, three body sizes and
// an inline-code chip), with alignment, a default or muted colour, a weight override and one-line
// truncation. Every metric is a fixed pixel value. `Prose` is the plain block that groups such pieces
// under the foreground colour; it adds no spacing or sizes of its own.
//
// Both render as plain blocks: no heading, paragraph or code semantics in the accessibility tree.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/enum.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// Font weights a caller may force on a block.
ORVANE_ENUM_EXT(FontWeight, (Normal, Medium, Semibold, Bold),
                // 400, 500, 600 or 700.
                [[nodiscard]] constexpr float value() const noexcept { return 400.0f + 100.0f * static_cast<float>(value_); });

struct TypographyMetrics {
    float size;
    float line_height;
    friend constexpr bool operator==(const TypographyMetrics&, const TypographyMetrics&) = default;
};

ORVANE_ENUM_EXT(TypographyType, (H1, H2, H3, H4, H5, H6, Body, BodySm, BodyXs, Code),
                // (font size, line height) in pixels.
                [[nodiscard]] TypographyMetrics metrics() const noexcept;
                [[nodiscard]] FontWeight default_weight() const noexcept;
                // Whether the kind draws in the monospace family.
                [[nodiscard]] constexpr bool is_mono() const noexcept { return value_ == Code; }
                // Levels 1 to 5 give H1 to H5; every other level, 0 included, gives H6.
                [[nodiscard]] static TypographyType heading(std::uint8_t level) noexcept;);

// There is no justified text in the framework: `Justify` sets like `Start`.
ORVANE_ENUM(TextAlign, Start, Center, End, Justify);

// `Default` draws in the theme's foreground, `Muted` in its muted colour.
ORVANE_ENUM(TextColor, Default, Muted);

// The body size of a paragraph: `Base` is `Body`, `Sm` is `BodySm`, `Xs` is `BodyXs`.
ORVANE_ENUM(ParagraphSize, Base, Sm, Xs);

class [[nodiscard]] Typography : public util::StyledParent<Typography> {
public:
    // A `Body` block showing the text.
    explicit Typography(ui::SharedString text) { f_.text = std::move(text); }
    Typography(Typography&&) noexcept = default;
    Typography& operator=(Typography&& other) noexcept;
    static Typography heading(std::uint8_t level, ui::SharedString text) {
        return Typography(std::move(text)).kind(TypographyType::heading(level));
    }
    static Typography paragraph(ParagraphSize size, ui::SharedString text);
    static Typography code(ui::SharedString text) { return Typography(std::move(text)).kind(TypographyType::Code); }

    using ui::StyleSetters<Typography>::truncate;

    Typography&& kind(TypographyType kind) && {
        f_.kind = kind;
        return std::move(*this);
    }
    Typography&& align(TextAlign align) && {
        f_.align = align;
        return std::move(*this);
    }
    Typography&& color(TextColor color) && {
        f_.color = color;
        return std::move(*this);
    }
    // Overrides the kind's default weight.
    Typography&& weight(FontWeight weight) && {
        f_.weight = weight;
        return std::move(*this);
    }
    // One line; text that does not fit ends in "…".
    Typography&& truncate(bool on) && {
        f_.truncate = on;
        return std::move(*this);
    }
    // Replaces the family of every kind (the code chip keeps its fill, radius and padding).
    Typography&& font_family(ui::SharedString family) && {
        f_.font_family = std::move(family);
        return std::move(*this);
    }
    // The code chip's corner radius; no effect on other kinds.
    Typography&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Typography>;
    struct Fields {
        std::vector<ui::AnyElement> children;
        TypographyType kind = TypographyType::Body;
        TextAlign align = TextAlign::Start;
        TextColor color = TextColor::Default;
        std::optional<FontWeight> weight;
        bool truncate = false;
        std::optional<ui::SharedString> font_family;
        std::optional<float> radius;
        std::optional<ui::SharedString> text;
    };
    util::Record<Fields> f_;
};

class [[nodiscard]] Prose : public util::ChildPart<Prose> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

}  // namespace orvane
