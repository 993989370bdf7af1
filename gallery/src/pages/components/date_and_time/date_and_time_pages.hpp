#pragma once
// The builders of the date and time pages. The router calls the current one every frame; each returns
// the documentation page, or in preview mode one section alone. Their specimens keep their records in
// the Gallery's keyed calendar and range states, each keyed by its specimen id.

#include <optional>
#include <string>
#include <vector>

#include "orvane/components/civil_date.hpp"
#include "orvane/components/time_field.hpp"
#include "ui/element.hpp"

namespace ui {
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// `gallery` hands out the calendars' keyed records; the handlers write it through `cx`.
[[nodiscard]] ui::AnyElement calendar_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement range_calendar_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement date_field_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement time_field_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement date_picker_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement date_range_picker_page(Gallery& gallery, ui::Context<Gallery>& cx);

// The Multiple Selection summary: "Selected: " and the dates in pick order, or "No dates selected".
[[nodiscard]] std::string selection_summary(const std::vector<orvane::Date>& dates);

}  // namespace gallery::pages
