/*
 * Keeps scroll positions for three kinds of scrolling content and asks the window for a frame when
 * they move. Handle methods are const because what they change lies behind a shared pointer. Plain
 * scrolling holds a pixel offset that runs from minus the maximum up to zero. A list of varying
 * rows instead holds a top row and a distance into it, with row heights that may still be unknown,
 * so changes to that position go through normalize() to carry the distance across rows. Requests
 * that need a later layout are left as pending state.
 */
#include "ui/scroll.hpp"

#include <algorithm>
#include <cmath>

#include "ui/window.hpp"

namespace ui {

namespace detail {

// Offsets are zero or negative, so max_offset must not be negative or the clamp's range would be
// inverted. An axis that doesn't scroll is pinned to 0.
void ScrollState::clamp() noexcept {
    offset.x = scrolls_x ? std::clamp(offset.x, -max_offset.width, 0.0f) : 0.0f;
    offset.y = scrolls_y ? std::clamp(offset.y, -max_offset.height, 0.0f) : 0.0f;
}

namespace {
// The offset along one axis that shows [start, end) within a viewport of `length` (start first when
// the target is longer than the viewport). A target that already lies across the whole viewport is in
// view and stays: a row wider than its table, scrolled sideways to a column, stays where it was put.
float reveal_axis(float offset, float start, float end, float length) {
    if (start + offset < 0 && end + offset > length) return offset;
    if (start + offset < 0) return -start;
    // With a viewport of 100 and offset 0, a target at 120 to 160 gives max(-120, -60) = -60, its
    // end on the viewport's end. One at 120 to 260 gives max(-120, -160) = -120, its start first.
    if (end + offset > length) return std::max(-start, length - end);
    return offset;
}
}  // namespace

// The target is in content coordinates, before the offset is applied. The clamp comes last because
// lining up a target near either end can ask for more than the range allows.
void ScrollState::reveal(const Bounds& target) noexcept {
    if (scrolls_x) offset.x = reveal_axis(offset.x, target.left(), target.right(), viewport.size.width);
    if (scrolls_y) offset.y = reveal_axis(offset.y, target.top(), target.bottom(), viewport.size.height);
    clamp();
}

void request_frame(const WindowHandle& window) {
    (void)window.update([](Window& w, App&) {
        // While the window is drawing, no refresh is asked for, so state changed during a draw
        // doesn't request another frame from here.
        if (!w.is_drawing()) w.refresh();
    });
}

// Carries offset_in_item over row edges until it lies within the top row. With heights 20, 30 and
// 40, {0, 60} becomes {1, 40} and then {2, 10}. Either walk stops at a row with no known height,
// so the offset may stay negative or exceed its row until that row is measured.
void ListStateData::normalize() noexcept {
    const std::size_t count = heights.size();
    if (count == 0) {
        top = {};
        return;
    }
    top.item_ix = std::min(top.item_ix, count - 1);
    while (top.offset_in_item < 0 && top.item_ix > 0 && heights[top.item_ix - 1]) {
        --top.item_ix;
        top.offset_in_item += *heights[top.item_ix];
    }
    if (top.item_ix == 0 && top.offset_in_item < 0) top.offset_in_item = 0;
    while (top.item_ix + 1 < count && heights[top.item_ix] && top.offset_in_item >= *heights[top.item_ix]) {
        top.offset_in_item -= *heights[top.item_ix];
        ++top.item_ix;
    }
}

}  // namespace detail

// ------------------------------------------------------------------------------------------ ScrollHandle

ScrollHandle::ScrollHandle() : state_(std::make_shared<detail::ScrollState>()) {}

Point ScrollHandle::offset() const noexcept { return state_->offset; }

void ScrollHandle::set_offset(Point offset) const {
    const Point before = state_->offset;
    if (std::isfinite(offset.x)) state_->offset.x = offset.x;
    if (std::isfinite(offset.y)) state_->offset.y = offset.y;
    // An explicit offset replaces an earlier scroll_to_item still waiting.
    state_->pending_child.reset();
    state_->clamp();
    if (state_->offset != before) detail::request_frame(state_->window);
}

Size ScrollHandle::max_offset() const noexcept { return state_->max_offset; }
Bounds ScrollHandle::bounds() const noexcept { return state_->viewport; }
std::size_t ScrollHandle::child_count() const noexcept { return state_->children.size(); }

std::optional<Bounds> ScrollHandle::bounds_for_item(std::size_t index) const {
    const detail::ScrollState& s = *state_;
    if (index >= s.children.size()) return std::nullopt;
    // Children are stored in content coordinates; the viewport's origin and the current offset
    // place them where they show.
    return s.children[index].offset(s.viewport.origin + s.offset);
}

void ScrollHandle::scroll_to_item(std::size_t index) const {
    detail::ScrollState& s = *state_;
    // Recorded even when the child is known and revealed at once, and also when the index is past
    // the present children.
    s.pending_child = index;
    if (index < s.children.size()) s.reveal(s.children[index]);
    detail::request_frame(s.window);
}

// ------------------------------------------------------------------------------------------ uniform list

UniformListScrollHandle::UniformListScrollHandle() : state_(std::make_shared<detail::UniformListScrollState>()) {}

void UniformListScrollHandle::scroll_to_item(std::size_t index, ScrollStrategy strategy) const {
    // Only the latest request is kept, and the offset itself doesn't move here.
    state_->pending = {index, strategy};
    detail::request_frame(scroll_.state().window);
}

void UniformListScrollHandle::cancel_scroll_to_item() const { state_->pending.reset(); }

std::optional<std::pair<std::size_t, ScrollStrategy>> UniformListScrollHandle::pending_scroll() const {
    return state_->pending;
}

std::optional<UniformListSizes> UniformListScrollHandle::last_item_size() const { return state_->sizes; }

bool UniformListScrollHandle::is_scrolled_to_end() const {
    if (!state_->sizes) return true;
    // Half a pixel of slack absorbs rounding: with a maximum of 300, an offset of -299.6 counts as
    // the end.
    return scroll_.offset().y <= -scroll_.max_offset().height + 0.5f;
}

// ------------------------------------------------------------------------------------------ RowTab

std::optional<FocusHandle> detail::RowTab::known_stop(std::size_t row, bool forward) const {
    // Stops at the first row not built, since its stops are unknown: an empty result means none
    // was found before that row, not that none exists. Going backward, the check at row 0 ends the
    // walk before the unsigned index would wrap.
    for (std::size_t ix = row; ix < stops.size(); ix = forward ? ix + 1 : ix - 1) {
        const Stops& s = stops[ix];
        if (!s.built) break;
        if (const auto& stop = forward ? s.first : s.last) return stop;
        if (!forward && ix == 0) break;
    }
    return std::nullopt;
}

// ------------------------------------------------------------------------------------------ ListState

ListState::ListState(std::size_t item_count, float overdraw) : state_(std::make_shared<detail::ListStateData>()) {
    // An empty height marks a row not yet measured. `heights` and `stopless` run parallel, one
    // entry per row, and must be resized together.
    state_->heights.assign(item_count, std::nullopt);
    state_->stopless.assign(item_count, false);
    state_->overdraw = sanitize_length(overdraw);
}

std::size_t ListState::item_count() const noexcept { return state_->heights.size(); }
float ListState::overdraw() const noexcept { return state_->overdraw; }

void ListState::reset(std::size_t item_count) const {
    state_->heights.assign(item_count, std::nullopt);
    state_->stopless.assign(item_count, false);
    state_->top = {};
    state_->tab->reset();
    state_->shown.reset();
    detail::request_frame(state_->window);
}

void ListState::splice(std::size_t start, std::size_t end, std::size_t count) const {
    auto& heights = state_->heights;
    end = std::min(end, heights.size());
    start = std::min(start, end);
    heights.erase(heights.begin() + static_cast<std::ptrdiff_t>(start), heights.begin() + static_cast<std::ptrdiff_t>(end));
    heights.insert(heights.begin() + static_cast<std::ptrdiff_t>(start), count, std::nullopt);
    auto& stopless = state_->stopless;
    stopless.erase(stopless.begin() + static_cast<std::ptrdiff_t>(start), stopless.begin() + static_cast<std::ptrdiff_t>(end));
    stopless.insert(stopless.begin() + static_cast<std::ptrdiff_t>(start), count, false);
    ListOffset& top = state_->top;
    // Tested before the replaced range, so a pure insertion at the top row moves that row down and
    // the view stays on it: splice(4, 4, 2) takes top row 4 to 6. Replacing rows 2 to 4 by one
    // takes row 10 to 10 - 3 + 1 = 8.
    if (top.item_ix >= end) {
        top.item_ix = top.item_ix - (end - start) + count;
    } else if (top.item_ix >= start) {
        top = {start, 0};  // the row at the top went away: its replacement starts the view
    }
    if (auto& shown = state_->shown) {
        // Rows past the splice keep their place among those shown; the replaced ones go.
        std::erase_if(*shown, [&](std::size_t ix) { return ix >= start && ix < end; });
        // Shifted only after the erase, which compares old indices: after splice(2, 5, 1) row 5
        // becomes 3 and would otherwise be dropped as replaced.
        for (std::size_t& ix : *shown)
            if (ix >= end) ix = ix - (end - start) + count;
    }
    detail::RowTab& tab = *state_->tab;
    tab.request.reset();
    // Stops are indexed by row, so the splice makes them stale; the focused row is renumbered
    // instead, or forgotten if it was replaced.
    tab.stops.clear();
    if (auto& row = tab.focused_row; row && *row >= end) {
        *row = *row - (end - start) + count;
    } else if (row && *row >= start) {
        row.reset();
    }
    // Needed after the heights change: removing the tail can leave the top one past the last row.
    state_->normalize();
    detail::request_frame(state_->window);
}

std::optional<float> ListState::item_height(std::size_t index) const {
    return index < state_->heights.size() ? state_->heights[index] : std::nullopt;
}

// Measures outward from the top row, so each row between must have a known height. With the
// viewport's top at 100 and top {3, 5}, row 3 starts at 95; a row 2 of height 30 starts at 65.
std::optional<Bounds> ListState::bounds_for_item(std::size_t index) const {
    const detail::ListStateData& s = *state_;
    if (!s.laid_out || index >= s.heights.size() || !s.heights[index]) return std::nullopt;
    const ListOffset top = s.top;
    float y = s.viewport.top() - top.offset_in_item;
    if (index >= top.item_ix) {
        for (std::size_t i = top.item_ix; i < index; ++i) {
            if (!s.heights[i]) return std::nullopt;
            y += *s.heights[i];
        }
    } else {
        for (std::size_t i = index; i < top.item_ix; ++i) {
            if (!s.heights[i]) return std::nullopt;
            y -= *s.heights[i];
        }
    }
    return Bounds{{s.viewport.left(), y}, {s.viewport.size.width, *s.heights[index]}};
}

Bounds ListState::viewport_bounds() const noexcept { return state_->viewport; }
ListOffset ListState::logical_scroll_top() const noexcept { return state_->top; }

void ListState::scroll_to(ListOffset offset) const {
    if (!std::isfinite(offset.offset_in_item)) offset.offset_in_item = 0;
    state_->top = offset;
    state_->normalize();
    detail::request_frame(state_->window);
}

void ListState::scroll_to_reveal_item(std::size_t index) const {
    detail::ListStateData& s = *state_;
    if (index >= s.heights.size()) return;
    const ListOffset top = s.top;
    // A row above the view, or the top row when partly scrolled off, is aligned to the viewport's
    // top.
    if (index < top.item_ix || (index == top.item_ix && top.offset_in_item > 0)) {
        scroll_to({index, 0});
        return;
    }
    const std::optional<Bounds> row = bounds_for_item(index);
    if (!row) {
        scroll_to({index, 0});
        return;
    }
    const float overshoot = row->bottom() - s.viewport.bottom();
    // Scrolls just far enough to show the row's end, but never past its start: in a viewport from
    // 0 to 100, a row from 80 to 200 overshoots by 100 and scrolls 80.
    if (overshoot > 0) scroll_by(std::min(overshoot, row->top() - s.viewport.top()));
}

void ListState::scroll_by(float distance) const {
    if (!std::isfinite(distance) || distance == 0) return;
    const ListOffset before = state_->top;
    state_->top.offset_in_item += distance;
    state_->normalize();
    // Compared after normalizing, so scrolling up when already at the very start asks for no
    // frame.
    if (state_->top != before) detail::request_frame(state_->window);
}

}  // namespace ui
