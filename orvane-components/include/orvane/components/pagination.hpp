#pragma once
// Pagination: a controlled page navigator. The caller states the current page and the number of pages;
// the bar shows Previous, a window of at most seven page cells and ellipses, and Next, and reports the
// page the user asks for through `on_change`. It never changes its own page: the caller renders the
// next frame with the reported page. Keyed slots under its id keep only focus handles and hover fades,
// one per page number shown, so a frame costs the same at eight pages as at ten thousand.

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

namespace pagination {
// A page cell of the window.
struct Num {
    std::size_t page = 1;
    friend constexpr bool operator==(const Num&, const Num&) = default;
};
// Hidden pages between two cells.
struct Ellipsis {
    friend constexpr bool operator==(const Ellipsis&, const Ellipsis&) = default;
};

// Siblings kept on each side of the current page; the window holds at most 2 * SIBLINGS + 5 entries.
inline constexpr std::size_t SIBLINGS = 1;
inline constexpr std::size_t MAX_WINDOW = 2 * SIBLINGS + 5;
}  // namespace pagination

using PageRef = std::variant<pagination::Num, pagination::Ellipsis>;

// Below this viewport width the summary and the controls stack in a column.
inline constexpr float PAGINATION_SM_BREAKPOINT = 640;

[[nodiscard]] bool pagination_stacks_for_width(float width) noexcept;

using PageChange = ui::Callback<void(const std::size_t&, ui::Window&, ui::App&)>;
using PageLink = ui::Callback<ui::AnyElement(std::size_t page, bool is_active)>;

class [[nodiscard]] Pagination : public util::Styled<Pagination> {
public:
    // A page or total of 0 is read as 1.
    Pagination(ui::ElementId id, std::size_t page, std::size_t total);
    Pagination(Pagination&&) noexcept = default;
    Pagination& operator=(Pagination&& other) noexcept;

    Pagination&& size(Size size) &&;
    Pagination&& hover_bg(ui::Hsla color) &&;
    Pagination&& full_width(bool full) &&;
    Pagination&& summary(ui::SharedString text) &&;
    Pagination&& link(PageLink render) &&;
    template <class T>
        requires ui::IntoElement<T>
    Pagination&& previous_icon(T&& icon) && {
        f_.previous_icon.emplace(std::forward<T>(icon));
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    Pagination&& next_icon(T&& icon) && {
        f_.next_icon.emplace(std::forward<T>(icon));
        return std::move(*this);
    }
    Pagination&& is_disabled(bool disabled) &&;
    // Keys are page numbers: n disables the cell of page n, 0 the Previous button, total + 1 the Next one.
    template <class R>
    Pagination&& disabled_keys(const R& keys) && {
        f_.disabled_keys = std::unordered_set<std::size_t>(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    Pagination&& disabled_keys(std::initializer_list<std::size_t> keys) && {
        f_.disabled_keys = std::unordered_set<std::size_t>(keys);
        return std::move(*this);
    }
    Pagination&& on_change(PageChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- what the render decides, readable for tests and groups
    [[nodiscard]] std::size_t page() const noexcept { return f_.page; }
    [[nodiscard]] std::size_t total() const noexcept { return f_.total; }
    [[nodiscard]] bool previous_enabled() const noexcept;
    [[nodiscard]] bool next_enabled() const noexcept;
    [[nodiscard]] bool page_enabled(std::size_t page) const noexcept;

private:
    struct Fields {
        ui::ElementId id;
        std::size_t page = 1;
        std::size_t total = 1;
        Size size = Size::Md;
        bool is_disabled = false;
        std::unordered_set<std::size_t> disabled_keys;
        PageChange on_change;
        PageLink link;
        std::optional<ui::AnyElement> previous_icon;
        std::optional<ui::AnyElement> next_icon;
        std::optional<ui::SharedString> summary;
        std::optional<ui::Hsla> hover_bg;
        bool full_width = false;
    };
    util::Record<Fields> f_;

    struct Frame;
    [[nodiscard]] ui::AnyElement enabled_control(ui::Div skin, ui::AnyElement content, const ui::ElementId& fade_id,
                                                 ui::Hsla idle, anim::PressBox box, std::size_t target,
                                                 const ui::ElementId& focus_id, const Frame& frame, ui::Window& window,
                                                 ui::App& app) const;
    [[nodiscard]] ui::AnyElement page_cell(std::size_t n, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement nav(bool next, const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] ui::Div root(ui::Div row, const Frame& frame, ui::App& app);
};

namespace pagination {
// The page window for `page` of `total` (both at least 1), in display order: every page up to seven
// pages, else the first and last pages, the current page with its siblings, and an ellipsis for each gap.
[[nodiscard]] std::vector<PageRef> visible_pages(std::size_t page, std::size_t total);
// The key that names the Next button: total + 1, saturating at the largest page number.
[[nodiscard]] std::size_t next_key(std::size_t total) noexcept;
}  // namespace pagination

}  // namespace orvane
