#pragma once
// A text field joined with leading and trailing addons (a currency sign, a domain, an icon, a copy
// button) behind one piece of field chrome, so they read as a single control. `InputGroup` paints the
// box, border, fill, shadow, focus ring and hover and tells the field it holds (a single-line `Input`
// or a `TextArea`) to draw itself transparent and flush against the addons. A press on the box or an
// addon focuses the field. `InputAddon` is the plain text segment for the addon places.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/field_chrome.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace ui {
class Window;
}

namespace orvane {

class [[nodiscard]] InputAddon : public util::Styled<InputAddon> {
public:
    explicit InputAddon(ui::SharedString text) : text_(std::move(text)) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::SharedString text_;
};

class [[nodiscard]] InputGroup : public util::Styled<InputGroup> {
public:
    InputGroup();
    InputGroup(InputGroup&&) noexcept;
    InputGroup& operator=(InputGroup&& other) noexcept;
    ~InputGroup();

    // Names the root and gives it the accessible role group.
    InputGroup&& id(ui::ElementId id) &&;
    InputGroup&& variant(FieldVariant variant) &&;
    InputGroup&& full_width(bool on) &&;
    // Fixes the box height for a single-line field (a text-area group grows with its text).
    InputGroup&& height(float px) &&;
    // The field's inset on each side that has no addon.
    InputGroup&& padding_x(float px) &&;
    InputGroup&& is_bare(bool bare) &&;
    InputGroup&& group_hover_bg(ui::Hsla color) &&;
    InputGroup&& focus_ring(bool on) &&;
    InputGroup&& font_family(ui::SharedString family) &&;
    InputGroup&& radius(float px) &&;
    InputGroup&& is_disabled(bool on) &&;
    InputGroup&& is_required(bool on) &&;
    InputGroup&& is_invalid(bool on) &&;
    InputGroup&& label(ui::SharedString text) &&;
    InputGroup&& description(ui::SharedString text) &&;
    // Also makes the group invalid.
    InputGroup&& error_message(ui::SharedString text) &&;
    template <class T>
        requires ui::IntoElement<T>
    InputGroup&& prefix(T&& element) && {
        f_.prefix.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    InputGroup&& suffix(T&& element) && {
        f_.suffix.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    InputGroup&& input(Input field) &&;
    InputGroup&& text_area(TextArea area) &&;
    // Appended inside the box after the suffix.
    template <class T>
        requires ui::IntoElement<T>
    InputGroup&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        FieldVariant variant = FieldVariant::Primary;
        bool full_width = false;
        util::FieldBox field;
        std::optional<ui::Hsla> group_hover_bg;
        std::optional<ui::SharedString> font_family;
        std::optional<float> radius;
        bool is_disabled = false;
        bool is_invalid = false;
        bool is_required = false;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> error_message;
        std::optional<ui::AnyElement> prefix;
        std::optional<ui::AnyElement> suffix;
        std::optional<Input> input;
        bool is_textarea = false;
        std::vector<ui::AnyElement> children;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
