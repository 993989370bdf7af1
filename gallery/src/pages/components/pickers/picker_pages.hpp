#pragma once
// The builders of the picker pages (Select, Combo Box, Autocomplete). The router calls the current one
// every frame; it reads the Gallery's demo state once per build and returns the documentation page, or
// in preview mode one specimen alone. Its handlers write the Gallery back through `cx`. Beside them, the
// pieces the pages hand to their pickers: sample lists, the swatch colours and the content builders.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/picker_item.hpp"
#include "orvane/components/select.hpp"
#include "pages/specimens.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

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

[[nodiscard]] ui::AnyElement select_page(const Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement combo_box_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement autocomplete_page(Gallery& gallery, ui::Context<Gallery>& cx);

// ---- the Select page's pieces

// "side" and "stack": two labels long enough to wrap in a narrow trigger.
[[nodiscard]] std::vector<orvane::PickerItem> layout_picker_items();
// "rose", "amber", "teal", "violet", in that order.
[[nodiscard]] std::vector<orvane::PickerItem> swatch_picker_items();
// The fill of a swatch key; any key but "rose", "amber" and "teal" (compared exactly) is violet.
[[nodiscard]] ui::Hsla swatch_colour(std::string_view key);

// A 12 px "✔" on a selected row, an empty 12 px box on any other.
[[nodiscard]] ui::AnyElement check_mark_indicator(bool is_selected);
// A 16 px "−" while the list is open, "+" while it is closed.
[[nodiscard]] ui::AnyElement open_sign_indicator(bool is_open);
// With a choice at row i: a soft "#<i+1>" chip beside the language's label; else what the select draws.
[[nodiscard]] ui::AnyElement numbered_language_value(orvane::SelectionValue value);
// A 14 px rounded square of the key's swatch colour, before every row's label.
[[nodiscard]] std::optional<ui::AnyElement> swatch_leading(const ui::SharedString& key, bool is_selected);
// The whole visible content of a row: a 16 px rounded square of the key's swatch colour.
[[nodiscard]] ui::AnyElement swatch_content(const ui::SharedString& key, bool is_selected, ui::Window& window,
                                            ui::App& app);

// ---- the Combo Box and Autocomplete pages' pieces

// Aardvark, Cat, Dog, Kangaroo, Panda and Snake, keyed by their lower-case names.
[[nodiscard]] std::vector<orvane::PickerItem> animal_items();

// Florida, Delaware, California, Texas, New York and Washington, keyed by their lower-case names.
[[nodiscard]] std::vector<orvane::PickerItem> state_items();

}  // namespace gallery::pages
