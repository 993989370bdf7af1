// The page router: the current page's element for the content area. Until a page has its own builder
// it shows its title and description from the catalogue.
#include <string>

#include "app/gallery.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery {

namespace {

ui::AnyElement catalogue_page(Page page, ui::App& app) {
    const auto& c = orvane::ActiveTheme::colors(app);
    return ui::div()
        .id(ui::ElementId("page"))
        .flex()
        .flex_col()
        .gap(ui::px(8))
        .child(ui::div()
                   .text_size(28)
                   .line_height(ui::LineHeight::pixels(36))
                   .font_weight(ui::FontWeight::bold())
                   .child(ui::Text(ui::SharedString(std::string(page.title())))))
        .child(ui::div()
                   .text_size(15)
                   .line_height(ui::LineHeight::pixels(24))
                   .text_color(c.muted)
                   .child(ui::Text(ui::SharedString(std::string(page.description())))));
}

}  // namespace

ui::AnyElement Gallery::render_page(ui::Window&, ui::Context<Gallery>& cx) {
    return catalogue_page(current_page, cx.app());
}

}  // namespace gallery
