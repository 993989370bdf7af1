// The page router: the current page's element for the content area. Until a page has its own builder
// it shows the page scaffold's header (title, description, import line) with no sections, and in
// preview mode, having no specimen to show, an empty box.
#include "app/gallery.hpp"
#include "control/globals.hpp"
#include "pages/scaffold.hpp"
#include "pages/components/buttons/button_pages.hpp"
#include "ui/window.hpp"

namespace gallery {

namespace {

ui::AnyElement catalogue_page(Page page, ui::App& app) {
    if (control::preview_mode(app)) return ui::div().id(ui::ElementId("page"));
    return pages::page_header(page.title(), page.description(), page.import_line(), app).id(ui::ElementId("page"));
}

}  // namespace

ui::AnyElement Gallery::render_page(ui::Window&, ui::Context<Gallery>& cx) {
    if (current_page == Page::Button) return pages::button_page(button_clicks, button_upload_pending, cx);
    if (current_page == Page::ButtonGroup) return pages::button_group_page(cx.app());
    if (current_page == Page::CloseButton) return pages::close_button_page(close_button_presses, cx);
    if (current_page == Page::ToggleButton) return pages::toggle_button_page(*this, cx);
    return catalogue_page(current_page, cx.app());
}

}  // namespace gallery
