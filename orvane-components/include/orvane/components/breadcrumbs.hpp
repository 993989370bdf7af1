#pragma once
// Breadcrumbs: the trail of places leading to the current view, on one line. Every crumb but the last
// is a link in the muted colour and a tab stop with its own ring; the last is the current page, in the
// link colour and inert. A press on a link crumb reports it through `on_navigate`, then hands its
// `href` to the operating system, which opens only absolute http, https and mailto addresses ("#" and
// other relative targets do nothing). The trail never wraps or collapses.
//
// Slots: one focus handle per link crumb under scoped(indexed(base, "crumb", i), "focus"), where the
// base is the `id`, else the labels joined with "-".

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// The built-in separators: "/", a right chevron (the default), "-".
ORVANE_ENUM(BreadcrumbSeparator, Slash, Chevron, Dash);

// One place of the trail.
struct Crumb {
    explicit Crumb(ui::SharedString label) : label(std::move(label)) {}
    Crumb&& href(std::string target) && {
        target_href = std::move(target);
        return std::move(*this);
    }
    Crumb& href(std::string target) & {
        target_href = std::move(target);
        return *this;
    }

    ui::SharedString label;
    std::optional<std::string> target_href;
};

using CrumbNavigate = ui::Callback<void(std::size_t, const Crumb&, const ui::ClickEvent&, ui::Window&, ui::App&)>;
using SeparatorRender = ui::Callback<ui::AnyElement(std::size_t)>;

class [[nodiscard]] Breadcrumbs : public util::Styled<Breadcrumbs> {
public:
    explicit Breadcrumbs(std::vector<Crumb> items);
    Breadcrumbs(Breadcrumbs&&) noexcept = default;
    Breadcrumbs& operator=(Breadcrumbs&& other) noexcept;

    Breadcrumbs&& id(ui::ElementId id) &&;
    Breadcrumbs&& separator(BreadcrumbSeparator style) &&;
    // Called once per render for every crumb but the last, with its index; overrides `separator`.
    Breadcrumbs&& separator_render(SeparatorRender render) &&;
    Breadcrumbs&& is_disabled(bool disabled) &&;
    Breadcrumbs&& on_navigate(CrumbNavigate handler) &&;
    Breadcrumbs&& full_width(bool full) &&;
    // The label size; 14 px unless set.
    Breadcrumbs&& text_size(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library
    // The `id`, else the labels joined with "-".
    [[nodiscard]] ui::ElementId base_id() const;

private:
    struct Fields {
        std::optional<ui::ElementId> id;
        std::vector<Crumb> items;
        BreadcrumbSeparator separator = BreadcrumbSeparator::Chevron;
        SeparatorRender separator_render;
        bool is_disabled = false;
        CrumbNavigate on_navigate;
        bool full_width = false;
        std::optional<float> text_size;
    };
    util::Record<Fields> f_;

    struct Frame;
    [[nodiscard]] ui::AnyElement crumb(std::size_t i, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement separator_for(std::size_t i, const Frame& frame) const;
};

namespace breadcrumbs {
// The line height of a label size: 16, 20 and 24 px for 12, 14 and 16 px, else 20 px.
[[nodiscard]] float line_height_for(float text_size) noexcept;
}  // namespace breadcrumbs

}  // namespace orvane
