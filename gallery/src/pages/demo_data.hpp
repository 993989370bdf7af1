#pragma once
// Sample content several component pages share, built the same way on every call so every run and
// every screenshot shows the same thing.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/list_box.hpp"
#include "orvane/components/picker_item.hpp"
#include "ui/element.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace gallery::pages {

// The rich tooltip's body: three rows of a 44 px term and its meaning in the muted colour.
[[nodiscard]] ui::AnyElement token_legend(ui::Window& window, ui::App& app);

// A numbered filler row 32 px high reading "Row <index>"; width, colour and font come from its container.
[[nodiscard]] ui::AnyElement sheet_scroll_row(std::int32_t index);

// Person n: (display name, e-mail). Given names cycle every index, family names every 20 indices, so
// the people repeat every 400.
[[nodiscard]] std::pair<std::string, std::string> virtual_user(std::size_t n);
// Person i as a list-box option: key "user-<i>", the name as label, the e-mail as description.
[[nodiscard]] orvane::ListBoxItem virtual_user_option(std::size_t i);

// The six sample languages, in order: "Tarn", "TypeScript", "Python", "Go", "Swift", "Kotlin".
[[nodiscard]] std::vector<ui::SharedString> languages();
// The languages as picker items keyed by their lower-case names ("typescript" for "TypeScript").
[[nodiscard]] std::vector<orvane::PickerItem> language_items();
// People 0 to 999 as picker items: key "user-<i>", the name as label. Built once: pages build their
// sections every frame, and these never change.
[[nodiscard]] const std::vector<orvane::PickerItem>& virtual_picker_items();
// One picker item per (key, label) pair, in order.
[[nodiscard]] std::vector<orvane::PickerItem> picker_items(std::span<const std::pair<std::string_view, std::string_view>> pairs);
// The same for pairs written in place: `picker_items({{"us", "United States"}, {"ca", "Canada"}})`.
[[nodiscard]] inline std::vector<orvane::PickerItem> picker_items(
    std::initializer_list<std::pair<std::string_view, std::string_view>> pairs) {
    return picker_items(std::span(pairs.begin(), pairs.size()));
}

}  // namespace gallery::pages
