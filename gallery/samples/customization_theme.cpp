#include <orvane/color_math.hpp>         // oklch
#include <orvane/components/button.hpp>  // Button
#include <orvane/theme/provider.hpp>     // set_theme
#include <orvane/theme/theme.hpp>        // ButtonStyle, ComponentTheme, ComponentThemes,
                                         // SelectStyle, SliderStyle, Theme, white

namespace o = orvane;

o::Button violet_theme(ui::App& cx) {
    o::Theme violet = o::Theme::builder("violet", o::Theme::light())
        .accent(o::oklch(0.55f, 0.23f, 295))         // hover, soft and focus derive
        .role(o::Color::Success, o::oklch(0.73f, 0.19f, 150), o::white())  // fill and foreground
        .radius(6)                                   // the field radius follows at 1.5x
        .cursor_interactive(ui::CursorStyle::Arrow)  // the hover cursor of every control
        .tabs_hover_opacity(0.85f)                   // the unselected-tab hover dim
        .tooltip_cooldown_ms(800)                    // how long tips keep opening instantly
        .long_press_ms(400)                          // the long-press wait
        .hover_fade_ms(150)                          // background fade duration
        .components(
            o::ComponentThemes{}
                .with_slider(o::ComponentTheme(o::SliderStyle{}.with_radius(9999)))
                .with_select(
                    o::ComponentTheme(o::SelectStyle{}.with_variant(o::FieldVariant::Secondary))
                        .recipe("compact", o::SelectStyle{}.with_height(28)))
                .with_button(o::ComponentTheme<o::ButtonStyle>().recipe(
                    "compact", o::ButtonStyle{}.with_style([](ui::Div d) {
                        return std::move(d).h(ui::px(28)).px(ui::px(10));
                    }))))
        .build();
    o::set_theme(std::move(violet), cx);
    return o::Button("ok").label("OK").recipe("compact");
}
