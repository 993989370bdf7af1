#pragma once
// The builders of the choice and form-structure pages. The router calls the current one every frame;
// each returns the documentation page, or in preview mode one specimen alone. The builders read the
// Gallery's demo state once per build; their handlers write it back through `cx`.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
template <class T>
class Context;
}  // namespace ui

namespace ui {
class App;
class Window;
struct ClickEvent;
}  // namespace ui

namespace orvane {
class FormData;
class ValidationErrors;
}  // namespace orvane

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
// Creates the keyed text states of the sections it builds and, with the Server Errors section, the
// server-error record.
[[nodiscard]] ui::AnyElement form_page(Gallery& gallery, ui::Context<Gallery>& cx);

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

// The Switch page's Render Props text: "selected", "hovered", "pressed" and "focus-visible" for the
// flags that are on, joined by " + ", or "idle".
[[nodiscard]] std::string switch_state_words(const orvane::SwitchState& state);
// The Form page's pieces.
// The Usage form's field checks.
[[nodiscard]] std::optional<ui::SharedString> email_address_rule(std::string_view text);
// Counts characters (not bytes); only ASCII capitals and digits count as such.
[[nodiscard]] std::optional<ui::SharedString> password_strength_rule(std::string_view text);
// A submission as "name=value" entries joined by ", ", in order; a "password" entry shows a bullet per
// character, as its field does.
[[nodiscard]] std::string submission_text(const orvane::FormData& data);
// A form's outcome as a 4 second toast: "Form submitted successfully!" with the submission's text under
// it, and "Validation failed — see the field messages". The Form and Fieldset pages attach the same
// listeners.
void push_submitted_toast(const orvane::FormData& data, ui::Window& window, ui::App& app);
// push_submitted_toast as one handler made once, for forms built every frame.
[[nodiscard]] const ui::Callback<void(const orvane::FormData&, ui::Window&, ui::App&)>& submitted_toast();
void push_invalid_toast(const orvane::FormData& data, ui::Window& window, ui::App& app);
// The Server Errors form's outcomes, written to the demo text "form-srv-report": "name=value"
// entries joined by ", ", or the blocked sentence.
void report_submission(Gallery& gallery, const orvane::FormData& data);
void report_blocked_submission(Gallery& gallery);
// The server-error record of this thread: filled once with the two messages, read as a clone (its
// revision kept), replaced by a new record of the same content, and emptied by a control reset.
void seed_server_record();
[[nodiscard]] orvane::ValidationErrors current_server_record();
void rearm_server_record();
void clear_server_record();
// "New response": a new record, then a frame, with nothing in the Gallery changed.
void new_response_pressed(const ui::ClickEvent& event, ui::Window& window, ui::App& app);

}  // namespace gallery::pages
