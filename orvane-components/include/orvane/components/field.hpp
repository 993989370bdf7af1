#pragma once
// The small parts every field assembles around its control, and that applications use to build
// fields of their own: label, description, error message, the error row, and the fieldset family.
// Render-once values; they carry no validation logic (a component decides validity and passes it in).

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// A field's label: danger-coloured when invalid, a "*" marker when required, dimmed when disabled.
// With `label_for` a click on it focuses the named field (the id makes it a click target).
class [[nodiscard]] Label {
public:
    explicit Label(ui::SharedString text);
    Label(Label&&) noexcept = default;
    Label& operator=(Label&& other) noexcept;

    Label&& is_required(bool required) &&;
    Label&& is_disabled(bool disabled) &&;
    Label&& is_invalid(bool invalid) &&;
    Label&& label_for(ui::ElementId id, ui::FocusHandle field) &&;
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::SharedString text;
        bool is_required = false;
        bool is_disabled = false;
        bool is_invalid = false;
        std::optional<std::pair<ui::ElementId, ui::FocusHandle>> label_for;
    };
    util::Record<Fields> f_;
};

// Secondary text under a control.
class [[nodiscard]] Description {
public:
    explicit Description(ui::SharedString text) : text_(std::move(text)) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::SharedString text_;
};

// A validation message in the danger colour.
class [[nodiscard]] ErrorMessage {
public:
    explicit ErrorMessage(ui::SharedString text) : text_(std::move(text)) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::SharedString text_;
};

// The error row of a field. With an id it animates in and out across renders; without one it is a
// plain inset message, or an empty box.
class [[nodiscard]] FieldError {
public:
    FieldError() = default;
    FieldError(FieldError&&) noexcept = default;
    FieldError& operator=(FieldError&& other) noexcept;

    // Sets the message and marks the error invalid.
    FieldError& message(ui::SharedString text) &;
    FieldError&& message(ui::SharedString text) &&;
    FieldError& is_invalid(bool invalid) &;
    FieldError&& is_invalid(bool invalid) &&;
    FieldError&& id(ui::ElementId id) &&;
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::optional<ui::SharedString> text;
        bool is_invalid = false;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};

namespace detail {
// The builder the fieldset family shares: children, the gap between them and, for a fieldset, an id.
template <class D>
class FieldContainer : public util::Children<D> {
public:
    FieldContainer(FieldContainer&&) noexcept = default;
    FieldContainer& operator=(FieldContainer&&) noexcept = default;

    D&& gap(float px) && {
        f_.gap = px;
        return static_cast<D&&>(*this);
    }

protected:
    explicit FieldContainer(float gap) { f_.gap = gap; }

    friend util::Children<D>;

    struct Fields {
        std::vector<ui::AnyElement> children;
        float gap = 0;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};
}  // namespace detail

// A column of fields; with an id it is an accessibility group.
class [[nodiscard]] Fieldset : public detail::FieldContainer<Fieldset> {
public:
    Fieldset() : FieldContainer(24) {}
    Fieldset&& id(ui::ElementId id) && {
        f_.id = std::move(id);
        return std::move(*this);
    }
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// The heading of a fieldset.
class [[nodiscard]] FieldsetLegend {
public:
    explicit FieldsetLegend(ui::SharedString text) : text_(std::move(text)) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::SharedString text_;
};

// A full-width column of related fields.
class [[nodiscard]] FieldGroup : public detail::FieldContainer<FieldGroup> {
public:
    FieldGroup() : FieldContainer(16) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// The row of buttons under a fieldset.
class [[nodiscard]] FieldsetActions : public detail::FieldContainer<FieldsetActions> {
public:
    FieldsetActions() : FieldContainer(8) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// The parts under their module's name, as field components refer to them.
namespace field {
using orvane::Description;
using orvane::ErrorMessage;
using orvane::FieldError;
using orvane::FieldGroup;
using orvane::Fieldset;
using orvane::FieldsetActions;
using orvane::FieldsetLegend;
using orvane::Label;
}  // namespace field

}  // namespace orvane
