#pragma once
// The category atlas of the All Components page: one card per component page, a framed well with a
// small static drawing of the component on top and the page title below. The drawings are plain boxes
// and texts coloured from the active theme on every frame, so the atlas follows every theme; they
// take no input. The card is the control: a click, or Enter or Space while focused, opens its page.

#include <string_view>

#include "catalogue.hpp"
#include "orvane/enum.hpp"
#include "ui/element.hpp"

namespace ui {
class App;
class Window;
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// The drawing family of a card, one per component group of the sidebar, in the sidebar's order.
ORVANE_ENUM(PreviewCategory, Buttons, Collections, Colors, Controls, DataDisplay, DateAndTime, Feedback, Forms, Layout,
            Media, Navigation, Overlays, Pickers, Typography, Utilities);

// The category of a component page. Documentation pages have none: asking for one stops the program.
[[nodiscard]] PreviewCategory preview_category(Page page);

// One card: opens `page`, draws `category`'s picture of it and shows `title` (a static text) under the
// well. Its element id is "component-card-" followed by the title.
[[nodiscard]] ui::AnyElement component_card(Page page, PreviewCategory category, std::string_view title,
                                            ui::Window& window, ui::Context<Gallery>& cx);

// The card's mini preview: the drawing `category` makes of `page` (the Buttons drawings also look at
// `title`).
[[nodiscard]] ui::AnyElement component_preview(Page page, PreviewCategory category, std::string_view title,
                                               ui::App& app);

}  // namespace gallery::pages
