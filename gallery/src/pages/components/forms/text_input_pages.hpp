#pragma once
// The builders of the text input pages: Input, Input Group, Input OTP, Number Field, Search Field,
// Text Area and Text Field. The router calls the current one every frame; each returns the
// documentation page, or in preview mode one specimen alone. Their demo states live in the Gallery,
// so typed text survives page switches.
#include <string>
#include <string_view>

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

[[nodiscard]] ui::AnyElement input_page(Gallery& gallery, ui::App& app);
[[nodiscard]] ui::AnyElement input_group_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement number_field_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement input_otp_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement search_field_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement text_area_page(Gallery& gallery, ui::App& app);
[[nodiscard]] ui::AnyElement text_field_page(Gallery& gallery, ui::App& app);

}  // namespace gallery::pages
