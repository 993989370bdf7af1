#pragma once
// Chip: a small non-interactive label. A padded flex row around one line of text that carries
// whatever the caller composes in it (icon, dot, label, trailing element), in insertion order.
// `ChipLabel` is the text slot: only text placed in one gets the 2 px label padding.
//
// Both are render-once values: no element id, no state across frames, no listeners.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/element.hpp"

namespace orvane {

struct ThemeColors;

// The chip's fill treatment; `Secondary` by default.
ORVANE_ENUM(ChipVariant, Primary, Secondary, Tertiary, Soft);

// The chip's text slot: its children with 2 px padding left and right.
class [[nodiscard]] ChipLabel : public util::ChildPart<ChipLabel> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

class [[nodiscard]] Chip : public util::StyledParent<Chip> {
public:
    Chip() = default;
    Chip(Chip&&) noexcept = default;
    Chip& operator=(Chip&& other) noexcept;

    using ui::StyleSetters<Chip>::size;

    Chip&& variant(ChipVariant variant) &&;
    Chip&& color(Color color) &&;
    Chip&& size(Size size) &&;
    // The text's font size in place of the size step's; the line height follows `util::leading_for`.
    Chip& text_size(float px) &;
    Chip&& text_size(float px) &&;
    // The corner radius in place of the soft radius.
    Chip&& radius(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Chip>;
    struct Fields {
        ChipVariant variant = ChipVariant::Secondary;
        Color color = Color::Default;
        Size size = Size::Md;
        std::optional<float> text_size;
        std::optional<float> radius;
        std::vector<ui::AnyElement> children;
    };
    util::Record<Fields> f_;
};

namespace detail {
// The chip's fill (none for a transparent chip) and label colour.
struct ChipPaint {
    std::optional<ui::Hsla> fill;
    ui::Hsla label;
    friend bool operator==(const ChipPaint&, const ChipPaint&) = default;
};
[[nodiscard]] ChipPaint chip_paint(const ThemeColors& colors, ChipVariant variant, Color color);

// One size step's box and text metrics, before a `text_size` override.
struct ChipMetrics {
    float padding_x;
    float padding_y;
    float font_size;
    float line_height;
    friend bool operator==(const ChipMetrics&, const ChipMetrics&) = default;
};
[[nodiscard]] ChipMetrics chip_metrics(Size size, std::optional<float> text_size) noexcept;

// The text slot of the chip and the badge: the children with 2 px padding left and right, then `sx`.
[[nodiscard]] ui::AnyElement padded_label(std::vector<ui::AnyElement> children, const util::Sx& sx);
}  // namespace detail

}  // namespace orvane
