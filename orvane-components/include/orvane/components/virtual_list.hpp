#pragma once
// The virtual list: a list element that builds only the rows its viewport shows, so lists of
// thousands (or millions) of rows cost what their visible rows cost. It is a thin layer over the
// framework's two virtualised lists: the uniform list (every row as tall as the first, which it
// measures once and multiplies) and the variable-height list over a `ui::ListState` (each row
// measured as it is built, with an overdraw margin laid out beyond the viewport).
//
// `VirtualListHandle` is the caller's: kept across frames (a state slot or a field of the caller's
// own state), handed to `VirtualList` every frame, and used to scroll from key handlers and buttons.
// Copies share one state. Scroll requests take effect at the next layout.

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "orvane/enum.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/list.hpp"
#include "ui/scroll.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// How `scroll_to_item` places its row: `Reveal` scrolls the least that shows it, `Top` puts it at the
// top of the viewport, `Center` brings its centre to the viewport's centre.
ORVANE_ENUM(VirtualListScroll, Reveal, Top, Center);

class VirtualListHandle {
public:
    // A uniform handle at the top.
    [[nodiscard]] static VirtualListHandle uniform(std::size_t item_count);
    // A variable-height handle, rows aligned to the top, laying out `overdraw` px beyond the viewport.
    [[nodiscard]] static VirtualListHandle with_overdraw(std::size_t item_count, float overdraw);
    // A variable-height handle sharing `state`.
    [[nodiscard]] static VirtualListHandle from_list_state(ui::ListState state);

    [[nodiscard]] bool is_uniform() const noexcept { return std::holds_alternative<Uniform>(kind_); }
    // The framework state of a variable handle; asking a uniform one stops the program.
    [[nodiscard]] const ui::ListState& list_state() const;
    // The framework scroll handle of a uniform handle (null for a variable one).
    [[nodiscard]] const ui::UniformListScrollHandle* uniform_scroll() const noexcept;

    [[nodiscard]] std::size_t item_count() const noexcept;
    // Uniform: the new count, back at the top with any unapplied scroll request dropped. Variable: the
    // list state reset to that many unmeasured rows.
    void set_item_count(std::size_t count) const;
    // Replaces rows [start, end) with `count` new ones; the scroll position stays.
    void splice(std::size_t start, std::size_t end, std::size_t count) const;
    // Out-of-range rows go to the last row (row 0 of an empty list).
    void scroll_to_item(std::size_t index, VirtualListScroll strategy) const;

    // The visible area from the last layout.
    [[nodiscard]] ui::Bounds viewport_bounds() const noexcept;
    // How much content lies below the viewport's bottom edge; none before the list was laid out.
    [[nodiscard]] std::optional<float> remaining_below() const;
    [[nodiscard]] bool is_scrolled_to_top() const noexcept;
    [[nodiscard]] bool is_scrolled_to_end() const;

    friend bool operator==(const VirtualListHandle&, const VirtualListHandle&) = default;

private:
    struct Uniform {
        ui::UniformListScrollHandle scroll;
        std::shared_ptr<std::size_t> count;  // shared by copies, like the scroll state
        friend bool operator==(const Uniform& a, const Uniform& b) noexcept { return a.count == b.count; }
    };
    explicit VirtualListHandle(std::variant<Uniform, ui::ListState> kind) : kind_(std::move(kind)) {}

    std::variant<Uniform, ui::ListState> kind_;
};

// Builds row `index`; called only for rows in or near the viewport, in ascending order.
using VirtualRowBuilder = ui::ItemRenderer;

class [[nodiscard]] VirtualList {
public:
    VirtualList(ui::ElementId id, const VirtualListHandle& handle, VirtualRowBuilder row);

    // A fixed height; without it a uniform list is as tall as its rows and a variable list fills its
    // parent's height.
    VirtualList&& height(float px) &&;
    // Inner padding: `top`, `horizontal` on the left and right, `bottom`.
    VirtualList&& padding(float top, float horizontal, float bottom) &&;
    VirtualList&& debug_selector(ui::SharedString selector) &&;
    // Uniform lists only: take wheel movement along the vertical axis alone, leaving the other axis to
    // the scrollers around.
    VirtualList&& restrict_scroll_to_axis() &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Padding {
        float top, horizontal, bottom;
    };
    struct Fields {
        ui::ElementId id;
        VirtualListHandle handle;
        VirtualRowBuilder row;
        std::optional<float> height;
        std::optional<Padding> padding;
        ui::SharedString debug_selector;
        bool restrict_scroll_to_axis = false;
    };
    template <class E>
    E styled(E list) &&;

    Fields f_;
};

}  // namespace orvane
