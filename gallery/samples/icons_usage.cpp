#include <orvane/components/icons.hpp>  // Icon, IconName, IconSize
#include <orvane/theme/provider.hpp>    // ActiveTheme

namespace o = orvane;

void icons_usage(ui::App& cx) {
    // 16px in the theme foreground by default.
    auto search = o::Icon(o::IconName::Search);
    // A size step or any pixel length.
    auto folder = o::Icon(o::IconName::Folder).size(o::IconSize::Lg);
    auto heart = o::Icon(o::IconName::Heart).size(28).color(o::ActiveTheme::colors(cx).danger.color);
    // The set's stroke width, and one that keeps its pixel width at any size.
    auto star = o::Icon(o::IconName::Star).stroke_width(1.5);
    auto fine = o::Icon(o::IconName::Star).size(o::IconSize::Xl).stroke_width(1).absolute_stroke_width(true);

    // Every builder that takes an icon path takes a name.
    ui::SharedString path = o::IconName(o::IconName::Settings);
}
