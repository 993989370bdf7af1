#include <string_view>

#include "orvane/components/icons.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"

namespace orvane {

float IconSize::pixels() const noexcept {
    switch (value_) {
        case Xs: return 12;
        case Sm: return 14;
        case Md: return 16;
        case Lg: return 20;
        case Xl: return 24;
    }
    return 16;
}

namespace {

// The icon of the set a plain path names ("orvane/icons/lucide/star.svg"), if any.
std::optional<IconName> set_icon_of(std::string_view path) {
    constexpr std::string_view prefix = "orvane/icons/lucide/", suffix = ".svg";
    if (!path.starts_with(prefix) || !path.ends_with(suffix)) return std::nullopt;
    return IconName::from_name(path.substr(prefix.size(), path.size() - prefix.size() - suffix.size()));
}

}  // namespace

ui::SharedString Icon::drawn_path() const {
    if (!stroke_width_ && !absolute_stroke_width_) return path_;
    const auto icon = set_icon_of(path_);
    if (!icon) return path_;
    float width = stroke_width_.value_or(2.0f);
    // The set draws on a 24-pixel grid: scaling the width back keeps its pixel width at any size.
    if (absolute_stroke_width_ && size_ > 0) width = width * 24 / size_;
    return IconName::path_with_stroke_width(*icon, width);
}

ui::AnyElement Icon::render(ui::Window&, ui::App& app) && {
    const ui::Hsla color = color_ ? *color_ : ActiveTheme::colors(app).foreground;
    return ui::svg().path(drawn_path()).size(ui::px(size_)).flex_none().color(color);
}

}  // namespace orvane
