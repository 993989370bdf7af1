#pragma once
// The builders of the collection components' pages. The router calls the current one every frame;
// each returns the documentation page, or in preview mode one specimen alone. The builders read the
// Gallery's demo state once per build; their handlers write it back through `cx`.

#include <string_view>
#include <vector>

#include "orvane/components/tag_group.hpp"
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

// One tag per key, labelled by the key with its first character upper-cased ("design" → "Design").
[[nodiscard]] std::vector<orvane::Tag> tag_list(const std::vector<ui::SharedString>& keys);

[[nodiscard]] ui::AnyElement tag_group_page(const Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
