#pragma once
// Scrolling state shared between elements and the code that drives them.
//
// Offsets follow one convention everywhere: 0 at the start, negative when scrolled, down to minus the
// maximum offset. Handles are cheap copies sharing one state; elements write what they measured at
// prepaint, and requests made between frames (set_offset, scroll_to_item) take effect at once where
// the last layout allows it, ask the window that last drew the element for a frame, and are settled
// against fresh geometry at that frame's prepaint. A request made while rendering is applied in the
// same frame.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/app.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"

namespace ui {

namespace detail {
struct ScrollState;
struct UniformListScrollState;
struct ListStateData;
}  // namespace detail

// How a scroll request places its target within the viewport.
enum class ScrollStrategy : std::uint8_t {
    Nearest,  // move only when the target is outside, just far enough to show it
    Top,      // the target's start at the viewport's start
    Center,   // the target's centre at the viewport's centre
};

// The scroll position and last measured geometry of a scroll container (a Div with scrolling
// overflow that tracks it). Several containers may track one handle: they share the offset, and the
// last one prepainted reports its geometry.
class ScrollHandle {
public:
    ScrollHandle();

    [[nodiscard]] Point offset() const noexcept;
    // Clamped to the last measured range; non-finite components are ignored.
    void set_offset(Point offset) const;
    // How far each axis can scroll (0 when the content fits).
    [[nodiscard]] Size max_offset() const noexcept;
    // The viewport (the container's padding box) in window coordinates, from the last prepaint.
    [[nodiscard]] Bounds bounds() const noexcept;
    // Bounds of child `index` at the current offset, in window coordinates; none when the container
    // had no such child at its last prepaint.
    [[nodiscard]] std::optional<Bounds> bounds_for_item(std::size_t index) const;
    [[nodiscard]] std::size_t child_count() const noexcept;
    // Scrolls child `index` into view along the container's scrolling axes (nearest edge); applied
    // now when the child is known and again at the next prepaint. Unknown children are ignored.
    void scroll_to_item(std::size_t index) const;

    friend bool operator==(const ScrollHandle& a, const ScrollHandle& b) noexcept { return a.state_ == b.state_; }

    // For the elements that drive the handle.
    [[nodiscard]] detail::ScrollState& state() const noexcept { return *state_; }

private:
    friend class Window;  // keeps a weak reference to tell whether the state outlived a frame
    std::shared_ptr<detail::ScrollState> state_;
};

// What a uniform list measured at its last prepaint.
struct UniformListSizes {
    Size item;      // the measured row
    Size contents;  // every row plus the padding
};

// The scroll handle of a uniform list: its offset, the pending scroll-to-row request and the last
// measurement.
class UniformListScrollHandle {
public:
    UniformListScrollHandle();

    // Scrolls so that row `index` shows, placed by `strategy`; applied at the next prepaint (rows past
    // the end go to the last row).
    void scroll_to_item(std::size_t index, ScrollStrategy strategy = ScrollStrategy::Nearest) const;
    // Forgets a scroll_to_item request not applied yet.
    void cancel_scroll_to_item() const;
    [[nodiscard]] std::optional<std::pair<std::size_t, ScrollStrategy>> pending_scroll() const;

    [[nodiscard]] Point offset() const noexcept { return scroll_.offset(); }
    void set_offset(Point offset) const { scroll_.set_offset(offset); }
    [[nodiscard]] Size max_offset() const noexcept { return scroll_.max_offset(); }
    // The list's viewport from its last prepaint.
    [[nodiscard]] Bounds bounds() const noexcept { return scroll_.bounds(); }
    // None until the list has been laid out.
    [[nodiscard]] std::optional<UniformListSizes> last_item_size() const;
    // Whether the list shows its end (within half a pixel); true before the first layout.
    [[nodiscard]] bool is_scrolled_to_end() const;
    // The plain handle underneath, for scroll bars.
    [[nodiscard]] const ScrollHandle& scroll_handle() const noexcept { return scroll_; }

    friend bool operator==(const UniformListScrollHandle& a, const UniformListScrollHandle& b) noexcept {
        return a.state_ == b.state_;
    }
    [[nodiscard]] detail::UniformListScrollState& state() const noexcept { return *state_; }

private:
    ScrollHandle scroll_;
    std::shared_ptr<detail::UniformListScrollState> state_;
};

// A position in a variable-height list: a row and how far its top lies above the viewport's top.
struct ListOffset {
    std::size_t item_ix = 0;
    float offset_in_item = 0;
    friend bool operator==(const ListOffset&, const ListOffset&) = default;
};

// The state of a variable-height list: the row count, each row's height once it has been laid out,
// the scroll position and how much is laid out beyond the viewport. Rows not measured yet count as
// zero height. Copies share the state.
class ListState {
public:
    // `overdraw`: logical pixels laid out above and below the viewport (negative counts as 0).
    ListState(std::size_t item_count, float overdraw);

    [[nodiscard]] std::size_t item_count() const noexcept;
    [[nodiscard]] float overdraw() const noexcept;
    // That many rows, none measured, scrolled to the top.
    void reset(std::size_t item_count) const;
    // Replaces rows [start, end) (clamped to the count) with `count` unmeasured rows; the rows
    // around keep their measurements and the scroll position stays on the same row.
    void splice(std::size_t start, std::size_t end, std::size_t count) const;

    // Bounds of row `index` at the current position, in window coordinates; none when it or a row
    // between it and the topmost visible row has not been measured, or the list was never laid out.
    [[nodiscard]] std::optional<Bounds> bounds_for_item(std::size_t index) const;
    // Where rows are laid out (the list's content box) at the last prepaint.
    [[nodiscard]] Bounds viewport_bounds() const noexcept;
    // The topmost visible row and how far it is scrolled past.
    [[nodiscard]] ListOffset logical_scroll_top() const noexcept;
    void scroll_to(ListOffset offset) const;
    // Scrolls the least that shows row `index` whole (its top when it is taller than the viewport);
    // a row below the viewport that has not been laid out is put at the top.
    void scroll_to_reveal_item(std::size_t index) const;
    // Positive distances scroll towards the end. Settled against measured rows at once, the rest at
    // the next layout; non-finite distances are ignored.
    void scroll_by(float distance) const;
    // The measured height of row `index`, if any.
    [[nodiscard]] std::optional<float> item_height(std::size_t index) const;

    friend bool operator==(const ListState& a, const ListState& b) noexcept { return a.state_ == b.state_; }
    [[nodiscard]] detail::ListStateData& state() const noexcept { return *state_; }

private:
    friend class Window;
    std::shared_ptr<detail::ListStateData> state_;
};

namespace detail {

struct ScrollState {
    Point offset;
    Size max_offset;
    Bounds viewport;
    bool scrolls_x = false, scrolls_y = false;
    // Children relative to the viewport's origin with no offset applied.
    std::vector<Bounds> children;
    std::optional<std::size_t> pending_child;
    WindowHandle window;  // the window of the last prepaint

    void clamp() noexcept;
    // Nearest-edge reveal of a box given relative to the unscrolled viewport origin.
    void reveal(const Bounds& target) noexcept;
};

// A list's part in the window's tab order, kept across frames. A list builds only some rows, so a Tab
// step bound for a row it has not built asks the list to build it and focus its first (or last) stop;
// a row holding the window's focus stays built while it does, even out of view.
struct RowTab {
    struct Request {
        std::size_t row;  // the next row to look in
        TabRule rule;
        FocusId origin;       // the focus when the step began: a later focus change voids the request
        std::uint8_t hops;    // lists passed without finding a stop (ends a search in a window without one)
    };
    // Where a stop lay in its row, from the row's top.
    struct Span {
        float top = 0, bottom = 0;
    };
    // What a row held when it was last built: its first and last stops, none when it held none, and
    // where they lay.
    struct Stops {
        bool built = false;
        std::optional<FocusHandle> first, last;
        Span first_at, last_at;
    };
    std::optional<Request> request;
    std::optional<std::size_t> focused_row;
    // Whether any row built so far held a tab stop. Rows that never do (a list box's options, reached
    // by arrow keys) keep the unbuilt ones out of the tab order, so Tab does not walk them.
    bool rows_hold_stops = false;
    // Per row; a step into rows not built can focus the stop they held at once, so the frame that
    // builds the row shows it focused. The window keeps the handles of unbuilt rows for a while.
    std::vector<Stops> stops;

    // The stop a step entering the rows at `row` in the direction given finds if every row holds what it
    // did when last built: rows built without a stop are passed; a row never built, or the list's end,
    // ends the search with none.
    [[nodiscard]] std::optional<FocusHandle> known_stop(std::size_t row, bool forward) const;

    void reset() noexcept {
        request.reset();
        focused_row.reset();
        rows_hold_stops = false;
        stops.clear();
    }
};

// The rows a list's last prepaint built, ascending; none before its first prepaint (or, for a
// variable-height list, the first since a reset). A row built that is not among them arrives in a list
// already on screen, scrolled or stepped into view.
using ShownRows = std::optional<std::vector<std::size_t>>;

struct UniformListScrollState {
    std::optional<std::pair<std::size_t, ScrollStrategy>> pending;
    std::optional<UniformListSizes> sizes;
    std::shared_ptr<RowTab> tab = std::make_shared<RowTab>();
    ShownRows shown;
};

struct ListStateData {
    std::vector<std::optional<float>> heights;
    // Per row, whether it held no tab stop when last built: a Tab step bound across such rows builds
    // them together with the row it expects to stop in, in one frame. A guess only: the step still
    // looks at every row it passes.
    std::vector<bool> stopless;
    float overdraw = 0;
    ListOffset top;
    Bounds viewport;
    bool laid_out = false;
    bool overflows = false;
    float last_width = -1;
    WindowHandle window;
    std::shared_ptr<RowTab> tab = std::make_shared<RowTab>();
    ShownRows shown;

    // Moves `top` across measured rows until its offset lies within its row (or at an end).
    void normalize() noexcept;
};

// Asks `window` for a frame unless it is drawing one (a request made while rendering is applied by
// the frame being drawn); nothing when the window is gone.
void request_frame(const WindowHandle& window);

}  // namespace detail

}  // namespace ui
