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
#include "orvane/types.hpp"
#include "ui/element.hpp"

namespace orvane {

struct ThemeColors;

// The chip's fill treatment; `Secondary` by default.
ORVANE_ENUM(ChipVariant, Primary, Secondary, Tertiary, Soft);

// The chip's text slot: its children with 2 px padding left and right.
class [[nodiscard]] ChipLabel : public util::StyledParent<ChipLabel> {
public:
    ChipLabel() = default;
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

class [[nodiscard]] Chip : public util::StyledParent<Chip> {
public:
    Chip() = default;
    Chip(Chip&&) noexcept = default;
    Chip& operator=(Chip&& other) noexcept {
        if (this != &other) {
            StyledParent::operator=(std::move(other));
            variant_ = other.variant_;
            color_ = other.color_;
            size_ = other.size_;
            text_size_ = other.text_size_;
            radius_ = other.radius_;
        }
        return *this;
    }

    using ui::StyleSetters<Chip>::size;

    Chip&& variant(ChipVariant variant) && {
        variant_ = variant;
        return std::move(*this);
    }
    Chip&& color(Color color) && {
        color_ = color;
        return std::move(*this);
    }
    Chip&& size(Size size) && {
        size_ = size;
        return std::move(*this);
    }
    // The text's font size in place of the size step's; the line height follows `util::leading_for`.
    Chip&& text_size(float px) && {
        text_size_ = px;
        return std::move(*this);
    }
    // The corner radius in place of the soft radius.
    Chip&& radius(float px) && {
        radius_ = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ChipVariant variant_ = ChipVariant::Secondary;
    Color color_ = Color::Default;
    Size size_ = Size::Md;
    std::optional<float> text_size_;
    std::optional<float> radius_;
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
