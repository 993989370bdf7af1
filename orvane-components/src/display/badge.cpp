/*
 * Draws a small badge pinned to a corner of whatever it is attached to, overhanging that corner by
 * a quarter of its own size. The badge borrows its colours from the chip and is built as an
 * ordinary box, then wrapped in an element that handles placement: layout pins it to the corner,
 * and prepaint shifts it once its size is known. The anchor supplies the positioned box that the
 * pinning refers to.
 */
#include "orvane/components/badge.hpp"

#include "orvane/components/chip.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/window.hpp"

namespace orvane {

Badge& Badge::operator=(Badge&&) noexcept = default;

std::string_view BadgeVariant::label() const noexcept { return name(); }

namespace detail {

// Gives the smallest box side, the font size and the line height as a factor of the font size.
// Medium text of 12 gets a line of 12 * 1.34 = 16.08 px.
BadgeMetrics badge_metrics(Size size) noexcept {
    switch (size) {
        case Size::Sm:
            return {16, 10, 1.34f};
        case Size::Md:
            return {28, 12, 1.34f};
        case Size::Lg:
            return {32, 14, 1.43f};
    }
    return {28, 12, 1.34f};
}

// The signs point away from the anchor's centre, with y growing downwards. A 28 by 28 badge at the
// top right moves by 7 and -7, a 40 by 16 one at the top left by -10 and -4.
ui::Point badge_overhang(BadgePlacement placement, float width, float height) noexcept {
    const float x = width / 4, y = height / 4;
    switch (placement) {
        case BadgePlacement::TopLeft:
            return {-x, -y};
        case BadgePlacement::TopRight:
            return {x, -y};
        case BadgePlacement::BottomLeft:
            return {-x, y};
        case BadgePlacement::BottomRight:
            return {x, y};
    }
    return {x, -y};
}

}  // namespace detail

namespace {

bool pinned_top(BadgePlacement p) { return p == BadgePlacement::TopLeft || p == BadgePlacement::TopRight; }
bool pinned_left(BadgePlacement p) { return p == BadgePlacement::TopLeft || p == BadgePlacement::BottomLeft; }

// The default corner radius grows or changes with the badge size; render uses it only when no
// explicit radius is set.
float step_radius(Size size, const ui::App& app) {
    switch (size) {
        case Size::Sm:
            return util::small_radius(app);
        case Size::Md:
            return util::control_radius(app);
        case Size::Lg:
            return util::soft_radius(app);
    }
    return util::control_radius(app);
}

// The badge's variants are the chip's, less the transparent one: a badge always has a fill.
ChipVariant chip_variant(BadgeVariant variant) {
    switch (variant) {
        case BadgeVariant::Primary:
            return ChipVariant::Primary;
        case BadgeVariant::Secondary:
            return ChipVariant::Secondary;
        case BadgeVariant::Soft:
            return ChipVariant::Soft;
    }
    return ChipVariant::Primary;
}

// Pins the badge to its corner of the anchor in one layout, then shifts it by a quarter of its own
// laid-out box at prepaint, so no second layout pass is needed.
class PlacedBadge final : public ui::Element {
public:
    PlacedBadge(BadgePlacement placement, ui::AnyElement badge) : placement_(placement), badge_(std::move(badge)) {}

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override {
        // The badge is laid out first because its node becomes the child of the pin node below.
        const ui::layout::NodeId badge = badge_.request_layout(window, app);
        ui::layout::Style pin;
        pin.display = ui::layout::Display::Flex;
        // Being absolute takes the pin out of the flow, so the badge adds nothing to the anchor's
        // size. Only the two insets of the chosen corner are set, leaving the opposite sides free
        // to follow the content.
        pin.position = ui::layout::Position::Absolute;
        const ui::Length zero = ui::Length::px(0);
        (pinned_top(placement_) ? pin.inset.top : pin.inset.bottom) = zero;
        (pinned_left(placement_) ? pin.inset.left : pin.inset.right) = zero;
        return window.request_layout(pin, std::span<const ui::layout::NodeId>(&badge, 1));
    }
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override {
        // The size is available only after layout, and it includes any label, so a wider badge
        // overhangs further.
        const ui::Size size = window.layout_box(badge_.layout_node()).size;
        const ui::Point shift = detail::badge_overhang(placement_, size.width, size.height);
        // Moving the origin here shifts the badge's whole content with it and leaves the layout as
        // computed.
        badge_.prepaint(bounds.origin + shift, window, app);
    }
    void paint(ui::Bounds, ui::Window& window, ui::App& app) override { badge_.paint(window, app); }
    // Looks at this element first and then inside the badge, so a search by tag can reach through
    // the wrapper.
    void* find(const void* tag) noexcept override {
        if (void* self = Element::find(tag)) return self;
        return badge_.get() ? badge_.get()->find(tag) : nullptr;
    }

private:
    BadgePlacement placement_;
    ui::AnyElement badge_;
};

}  // namespace

ui::AnyElement Badge::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    // The chip's fill is optional; where it is absent, the default colour is used below so the
    // badge still has a background.
    const detail::ChipPaint paint = detail::chip_paint(colors, chip_variant(f_.variant), f_.color);
    const detail::BadgeMetrics m = detail::badge_metrics(f_.size);
    // An explicit text size also scales the line height, since that is computed from this value.
    const float font_size = f_.text_size.value_or(m.font_size);

    ui::Div badge = ui::div()
                        .absolute()
                        .min_w(ui::px(m.box))
                        .min_h(ui::px(m.box))
                        .gap(ui::px(2))
                        .rounded(f_.radius.value_or(step_radius(f_.size, app)))
                        .bg(paint.fill.value_or(colors.default_.color))
                        .text_color(paint.label)
                        .text_size(font_size)
                        .line_height(ui::LineHeight::pixels(font_size * m.line_height_factor))
                        .font_weight(ui::FontWeight::medium())
                        .flex_row()
                        .flex_shrink_0()
                        .items_center()
                        .justify_center()
                        // Keeps the badge from bleeding into its anchor, whatever the variant.
                        .border(1)
                        .border_color(colors.background);
    if (pinned_top(f_.placement))
        badge.top(ui::px(0));
    else
        badge.bottom(ui::px(0));
    if (pinned_left(f_.placement))
        badge.left(ui::px(0));
    else
        badge.right(ui::px(0));
    // Without children the badge is a fixed square, held to the box side by its maximum width.
    // With children only the minimums apply, so it grows with its label.
    if (f_.children.empty()) {
        badge.w(ui::px(m.box)).h(ui::px(m.box)).max_w(ui::px(m.box));
    } else {
        badge.children(std::move(f_.children));
    }
    // Styles go on before wrapping, because the wrapper takes none itself. Any change of size they
    // make is therefore part of the measured box that sets the overhang.
    badge = util::apply_sx(std::move(badge), sx_slot());
    return ui::AnyElement::make<PlacedBadge>(f_.placement, ui::AnyElement(std::move(badge)));
}

// The relative position makes this box the reference for the absolutely placed badge, and refusing
// to shrink keeps the corner where the content puts it.
ui::AnyElement BadgeAnchor::render(ui::Window&, ui::App&) && {
    return util::apply_sx(ui::div().relative().flex().flex_shrink_0().children(std::move(f_.children)), sx_slot());
}

ui::AnyElement BadgeLabel::render(ui::Window&, ui::App&) && { return detail::padded_label(std::move(f_.children), sx_slot()); }

}  // namespace orvane
