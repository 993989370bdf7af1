#pragma once
// The builders of the choice and form-structure pages. The router calls the current one every frame;
// each returns the documentation page, or in preview mode one specimen alone. The builders read the
// Gallery's demo state once per build; their handlers write it back through `cx`.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

namespace orvane {
class FormData;
struct SwitchState;
}  // namespace orvane

namespace gallery::pages {

[[nodiscard]] ui::AnyElement checkbox_page(const Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement checkbox_group_page(const Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement radio_group_page(const Gallery& gallery, ui::Context<Gallery>& cx);
// Creates the Gallery's keyed text states of the sections it builds.
[[nodiscard]] ui::AnyElement label_and_messages_page(Gallery& gallery, ui::Context<Gallery>& cx);
// Creates the Gallery's keyed text states of the sections it builds.
[[nodiscard]] ui::AnyElement fieldset_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement switch_page(const Gallery& gallery, ui::Context<Gallery>& cx);

// The Radio Group page's `selected_value`: the plan label at `radio_sel`, or the empty text for none
// and for an index past the three plans.
[[nodiscard]] std::string_view radio_selected_value(std::optional<std::size_t> radio_sel);

// The checks of the Label & Messages page's password and username fields.
// Fewer than 8 characters (not bytes) fail.
[[nodiscard]] std::optional<ui::SharedString> password_length_rule(std::string_view text);
// Anything but ASCII letters, digits and "-" fails; the empty text passes.
[[nodiscard]] std::optional<ui::SharedString> username_rule(std::string_view text);

// The Fieldset page's profile checks: fewer than 3 (name) or 10 (bio) characters, not bytes, fail.
[[nodiscard]] std::optional<ui::SharedString> profile_name_rule(std::string_view text);
[[nodiscard]] std::optional<ui::SharedString> profile_bio_rule(std::string_view text);
// The profile form's listeners: each pushes its 4 s toast and leaves the Gallery alone. The Form page
// attaches the same ones.
void push_submitted_toast(Gallery& gallery, const orvane::FormData& data, ui::Window& window, ui::App& app);
void push_invalid_toast(Gallery& gallery, const orvane::FormData& data, ui::Window& window, ui::App& app);

// The Switch page's Render Props text: "selected", "hovered", "pressed" and "focus-visible" for the
// flags that are on, joined by " + ", or "idle".
[[nodiscard]] std::string switch_state_words(const orvane::SwitchState& state);

}  // namespace gallery::pages
