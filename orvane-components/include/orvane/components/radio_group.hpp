#pragma once
// The radio group: a labelled list of mutually exclusive options, at most one selected. The group is
// one tab stop: one focus handle, tracked by the row under a roving cursor; the arrow keys move the
// cursor over the enabled options, wrapping, and (unless read-only) select where they land. The
// selection is the caller's (controlled) or kept as an option position in a slot of the group's own.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/form.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// One option: its label, the value it reports and submits (the label unless set), and its own flags.
class RadioOption {
public:
    RadioOption(ui::SharedString label) : label_(label), value_(std::move(label)) {}  // NOLINT: from text
    RadioOption(const char* label) : RadioOption(ui::SharedString(std::string_view(label))) {}  // NOLINT
    RadioOption(std::string_view label) : RadioOption(ui::SharedString(label)) {}              // NOLINT
    RadioOption(const std::string& label) : RadioOption(ui::SharedString(label)) {}            // NOLINT

    RadioOption&& value(ui::SharedString value) && {
        value_ = std::move(value);
        return std::move(*this);
    }
    RadioOption&& is_disabled(bool on) && {
        is_disabled_ = on;
        return std::move(*this);
    }
    RadioOption&& description(ui::SharedString text) && {
        description_ = std::move(text);
        return std::move(*this);
    }
    RadioOption&& error_message(ui::SharedString text) && {
        error_message_ = std::move(text);
        return std::move(*this);
    }
    [[nodiscard]] const ui::SharedString& label() const noexcept { return label_; }
    [[nodiscard]] const ui::SharedString& value() const noexcept { return value_; }
    [[nodiscard]] bool disabled() const noexcept { return is_disabled_; }
    [[nodiscard]] const std::optional<ui::SharedString>& description() const noexcept { return description_; }
    [[nodiscard]] const std::optional<ui::SharedString>& error_message() const noexcept { return error_message_; }

private:
    ui::SharedString label_;
    ui::SharedString value_;
    bool is_disabled_ = false;
    std::optional<ui::SharedString> description_;
    std::optional<ui::SharedString> error_message_;
};

// What the caller's option-content and indicator functions are handed.
struct RadioOptionState {
    bool is_selected = false;
    bool is_disabled = false;
    bool is_read_only = false;
    bool is_invalid = false;
    bool is_required = false;
    friend constexpr bool operator==(const RadioOptionState&, const RadioOptionState&) = default;
};

// Labels "Small" and "Medium".
ORVANE_ENUM_EXT(RadioSize, (Sm, Md),
                [[nodiscard]] constexpr float control_side() const noexcept { return value_ == Sm ? 14.0f : 16.0f; }
                [[nodiscard]] constexpr float dot_side() const noexcept { return value_ == Sm ? 5.0f : 6.0f; }
                [[nodiscard]] constexpr float text_size() const noexcept { return value_ == Sm ? 12.0f : 14.0f; }
                [[nodiscard]] constexpr float gap() const noexcept { return value_ == Sm ? 10.0f : 12.0f; });

namespace radio_group {
// The dot's side while its option is pressed, in both steps.
inline constexpr float PRESSED_DOT_SIDE = 8.0f;
}  // namespace radio_group

using RadioRender = ui::Callback<ui::AnyElement(const ui::SharedString&, const RadioOptionState&)>;
using RadioChange = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;

class [[nodiscard]] RadioGroup : public util::Styled<RadioGroup> {
public:
    RadioGroup(ui::ElementId id, std::vector<RadioOption> options);
    RadioGroup(RadioGroup&&) noexcept = default;
    RadioGroup& operator=(RadioGroup&& other) noexcept;
    ~RadioGroup();

    // Controlled: the first option whose value is the text (none when no option matches).
    RadioGroup&& value(ui::SharedString text) &&;
    // The seed of the own selection and the form-reset selection.
    RadioGroup& default_value(ui::SharedString text) &;
    RadioGroup&& default_value(ui::SharedString text) &&;
    RadioGroup&& orientation(Orientation orientation) &&;
    RadioGroup&& variant(FieldVariant variant) &&;
    RadioGroup&& is_disabled(bool on) &&;
    RadioGroup&& is_read_only(bool on) &&;
    RadioGroup&& is_invalid(bool on) &&;
    RadioGroup&& is_required(bool on) &&;
    RadioGroup& name(ui::SharedString name) &;
    RadioGroup&& name(ui::SharedString name) &&;
    RadioGroup& label(ui::SharedString text) &;
    RadioGroup&& label(ui::SharedString text) &&;
    RadioGroup&& description(ui::SharedString text) &&;
    RadioGroup&& error_message(ui::SharedString text) &&;
    RadioGroup&& descriptions(std::vector<std::optional<ui::SharedString>> texts) &&;
    RadioGroup&& option_content(RadioRender render) &&;
    RadioGroup&& indicator(RadioRender render) &&;
    RadioGroup&& on_change(RadioChange handler) &&;
    RadioGroup&& size(RadioSize size) &&;
    RadioGroup&& text_size(float px) &&;
    RadioGroup&& radius(float px) &&;
    RadioGroup&& full_width(bool on) &&;

    [[nodiscard]] std::optional<FormField> form_field() const;
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    [[nodiscard]] std::optional<std::size_t> position_of(std::string_view value) const;
    [[nodiscard]] ui::SharedString value_at(std::optional<std::size_t> position) const;
    [[nodiscard]] bool group_invalid() const;

    struct Fields {
        std::optional<ui::SharedString> name;
        ui::ElementId id;
        std::vector<RadioOption> options;
        LiveFormCell form_state;
        RadioRender option_content;
        RadioRender indicator;
        std::vector<std::optional<ui::SharedString>> descriptions;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> error_message;
        std::optional<std::optional<std::size_t>> selected;  // set: controlled (inner none: no option matched)
        std::optional<std::size_t> default_value;
        Orientation orientation = Orientation::Vertical;
        bool is_disabled = false;
        FieldVariant variant = FieldVariant::Primary;
        bool is_invalid = false;
        bool is_required = false;
        bool is_read_only = false;
        RadioChange on_change;
        RadioSize size = RadioSize::Md;
        std::optional<float> text_size;
        std::optional<float> radius;
        bool full_width = false;
    };
    util::Record<Fields> f_;

    // Steps of the render; a Frame holds what every option shares.
    struct Frame;
    [[nodiscard]] Frame roving_cursor(std::optional<std::size_t> selected,
                                      std::optional<ui::Handle<std::optional<std::size_t>>> own,
                                      const ui::FocusHandle& focus, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement option_row(std::size_t i, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div option_control(std::size_t i, const ui::ElementId& row_id, const RadioOptionState& state,
                                         const util::Interaction& pair, const Frame& frame, ui::Window& window,
                                         ui::App& app) const;
};

}  // namespace orvane
