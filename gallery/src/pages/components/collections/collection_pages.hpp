#pragma once
// The builders of the collection components' pages. The router calls the current one every frame;
// each returns the documentation page, or in preview mode one specimen alone. The builders read the
// Gallery's demo state once per build; their handlers write it back through `cx`.

#include <string_view>
#include <vector>

#include "orvane/components/dropdown.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/tag_group.hpp"
#include "orvane/components/tree_view.hpp"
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

// One tag per key, labelled by the key with its first character upper-cased ("design" → "Design").
[[nodiscard]] std::vector<orvane::Tag> tag_list(const std::vector<ui::SharedString>& keys);

// The Dropdown page's three plain rows: "New file", "Open file" and "Save".
[[nodiscard]] std::vector<orvane::MenuItem> plain();

[[nodiscard]] ui::AnyElement dropdown_page(const Gallery& gallery, ui::Context<Gallery>& cx);

[[nodiscard]] ui::AnyElement tag_group_page(const Gallery& gallery, ui::Context<Gallery>& cx);

// ---- List Box page data, built once: every frame builds the sections, and these texts never change

// The thousand generated people as options, each described by its e-mail address.
[[nodiscard]] const std::vector<orvane::ListBoxItem>& virtual_users();
// The same options under ten "Batch n" headings, one per hundred; only every third option keeps its
// description, so rows differ in height.
[[nodiscard]] const std::vector<orvane::ListBoxItem>& virtual_users_described();
// Fifty folders "Folder g" of forty files "file-f.cpp" each, and the keys of all fifty folders.
[[nodiscard]] const std::vector<orvane::TreeItem>& large_tree_items();
[[nodiscard]] const orvane::selection::KeySet& large_tree_expanded_keys();
// Row `ix` of the standalone virtual list: every fifth row is taller and shows the e-mail address.
[[nodiscard]] ui::AnyElement virtual_list_row(std::size_t ix, ui::Window& window, ui::App& app);
// The Usage list's row content for `key`: an avatar beside the person's name and muted address.
[[nodiscard]] ui::AnyElement usage_person_row(std::string_view key, ui::Hsla muted);

[[nodiscard]] ui::AnyElement list_box_page(const Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
