#pragma once
// The builders of the text-driven pickers' pages. The router calls the current one every frame; each
// returns the documentation page, or in preview mode one specimen alone. The builders read the
// Gallery's demo state once per build; their handlers write it back through `cx`.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/picker_item.hpp"
#include "orvane/components/select.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace ui {
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// Aardvark, Cat, Dog, Kangaroo, Panda and Snake, keyed by their lower-case names.
[[nodiscard]] std::vector<orvane::PickerItem> animal_items();
// "Nothing picked yet", or "Picked: " and the key.
[[nodiscard]] std::string combo_picked_echo(std::string_view picked);
// "Nothing submitted yet", or "Submitted: " and the submitted text.
[[nodiscard]] std::string combo_submitted_echo(std::string_view submitted);
// The check of the Custom Validation section: a non-empty text must be one of the languages, exactly.
[[nodiscard]] std::optional<ui::SharedString> listed_language_check(std::string_view text);

[[nodiscard]] ui::AnyElement combo_box_page(Gallery& gallery, ui::Context<Gallery>& cx);

// Florida, Delaware, California, Texas, New York and Washington, keyed by their lower-case names.
[[nodiscard]] std::vector<orvane::PickerItem> state_items();
// The Custom Value section's trigger value: the chosen currency's symbol, code and muted name, else the
// autocomplete's own value.
[[nodiscard]] ui::AnyElement currency_value(orvane::SelectionValue value, ui::Hsla muted);

[[nodiscard]] ui::AnyElement autocomplete_page(Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
