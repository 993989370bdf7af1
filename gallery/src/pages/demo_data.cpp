#include "pages/demo_data.hpp"

#include <string_view>
#include <utility>

#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

ui::AnyElement token_legend(ui::Window&, ui::App& app) {
    const ui::Hsla muted = orvane::ActiveTheme::colors(app).muted;
    ui::Div legend = ui::div().flex().flex_col().gap(ui::px(2));
    for (const auto& [term, meaning] : {std::pair<std::string_view, std::string_view>{"name", "the identifier"},
                                        {"kind", "the token class"},
                                        {"scope", "where it resolves"}}) {
        legend.child(ui::div()
                         .flex()
                         .flex_row()
                         .gap(ui::px(8))
                         .child(ui::div().w(ui::px(44)).flex_shrink_0().child(ui::Text(ui::SharedString(term))))
                         .child(ui::div().text_color(muted).child(ui::Text(ui::SharedString(meaning)))));
    }
    return legend;
}

}  // namespace gallery::pages
