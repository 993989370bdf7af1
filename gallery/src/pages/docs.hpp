#pragma once
// The guide pages of the "Getting Started" tab that are not component pages: each builds its
// section bodies every frame and hands them to `docs_page`.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ui/element.hpp"

namespace ui {
class App;
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// Plain text of a literal, not copied; it takes the style around it.
[[nodiscard]] ui::AnyElement guide_text(std::string_view s);

// The getting-started guides.
[[nodiscard]] ui::AnyElement introduction_page(ui::App& app);
[[nodiscard]] ui::AnyElement installation_page(ui::App& app);
[[nodiscard]] ui::AnyElement theming_page(ui::App& app);
[[nodiscard]] ui::AnyElement dark_mode_page(ui::App& app);
[[nodiscard]] ui::AnyElement customization_page(ui::App& app);
// The Introduction's highlight count: the sidebar entries of pages after Design Principles, the
// component pages.
[[nodiscard]] std::size_t component_page_count();

// The Styling and Design Principles guides.
[[nodiscard]] ui::AnyElement styling_page(ui::App& app);
[[nodiscard]] ui::AnyElement design_principles_page(ui::App& app);

// The Icons page: usage, the size steps, stroke widths, and every icon of the set under a search
// field whose text lives in the Gallery.
[[nodiscard]] ui::AnyElement icons_page(Gallery& gallery, ui::Context<Gallery>& cx);

// The icons the Icons page's grid keeps for a search text, as indices into `IconName::ALL` in name
// order: every icon while the text is empty, else those whose name holds the lower-cased text.
[[nodiscard]] std::vector<std::size_t> icons_matching(std::string_view search);
// "<shown> of 245 icons from lucide-static 1.31.0".
[[nodiscard]] std::string icons_count_line(std::size_t shown);

}  // namespace gallery::pages
