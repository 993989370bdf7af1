#pragma once
// Link: an inline navigation control. A label in the theme's link colour, optionally with an icon
// before or after it, underlined while hovered or pressed, a tab stop with the shared focus ring. A
// press runs the caller's handler and then hands the target to the operating system, which opens only
// absolute http, https and mailto addresses ("#" and other relative targets do nothing). A caller may
// draw the content from the link's interactive state instead of the label and icon.
//
// What it keeps across frames lives in slots under its id: "link-focus" (the focus handle),
// "link-autofocus" (whether auto-focus happened) and, only with a content function,
// "link-interaction" (hovered and pressed).

#include <optional>
#include <string>
#include <utility>

#include "orvane/components/button.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

class [[nodiscard]] Link : public util::Styled<Link> {
public:
    explicit Link(ui::ElementId id) { f_.id = std::move(id); }
    Link(Link&&) noexcept = default;
    Link& operator=(Link&&) noexcept = default;

    Link&& label(ui::SharedString text) && {
        f_.label = std::move(text);
        return std::move(*this);
    }
    Link&& href(std::string target) && {
        f_.href = std::move(target);
        return std::move(*this);
    }
    Link&& is_disabled(bool disabled) && {
        f_.is_disabled = disabled;
        return std::move(*this);
    }
    // Takes focus on the first enabled render.
    Link&& auto_focus(bool on) && {
        f_.auto_focus = on;
        return std::move(*this);
    }
    // Drawn in a 12 px slot flush against the label, after it unless `icon_first`.
    template <class T>
        requires ui::IntoElement<T>
    Link&& icon(T&& element) && {
        f_.icon.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    Link&& icon_first(bool on) && {
        f_.icon_first = on;
        return std::move(*this);
    }
    // Draws the content from the link's state in place of the label and icon (the label still names
    // the link for assistive technology).
    Link&& render(ContentBuilder content) && {
        f_.render = std::move(content);
        return std::move(*this);
    }
    Link&& on_press(OnPress handler) && {
        f_.on_press = std::move(handler);
        return std::move(*this);
    }
    // Replaces the small radius; it shows only against an `sx` background and in the focus ring.
    Link&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        std::optional<ui::SharedString> label;
        std::optional<std::string> href;
        bool is_disabled = false;
        bool auto_focus = false;
        std::optional<ui::AnyElement> icon;
        bool icon_first = false;
        ContentBuilder render;
        OnPress on_press;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
