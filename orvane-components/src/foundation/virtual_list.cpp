/*
 * Gives one interface to two kinds of scrolling list: a uniform one, and one backed by
 * ui::ListState that knows the bounds of single rows. VirtualListHandle holds one of the two in a
 * variant, and its methods branch on which it is. VirtualList carries the settings of one element
 * and is consumed by render, which asks the handle for its kind and builds the matching framework
 * list. The item count lives in the handle, so it must be updated there when the data changes.
 */
#include "orvane/components/virtual_list.hpp"

#include <algorithm>

#include "orvane/invariant.hpp"
#include "ui/arena.hpp"

namespace orvane {

std::string_view VirtualListScroll::label() const noexcept { return name(); }

// ------------------------------------------------------------------------------------------ handle

VirtualListHandle VirtualListHandle::uniform(std::size_t item_count) {
    // The count sits behind a shared_ptr so that copies of the handle see the same number, and so
    // that const methods can change it.
    return VirtualListHandle(Uniform{ui::UniformListScrollHandle(), std::make_shared<std::size_t>(item_count)});
}

VirtualListHandle VirtualListHandle::with_overdraw(std::size_t item_count, float overdraw) {
    return VirtualListHandle(ui::ListState(item_count, overdraw));
}

VirtualListHandle VirtualListHandle::from_list_state(ui::ListState state) { return VirtualListHandle(std::move(state)); }

// Calling this on a uniform handle breaks the invariant; uniform_scroll() returning null is the
// way to tell that a ListState is held.
const ui::ListState& VirtualListHandle::list_state() const {
    const auto* state = std::get_if<ui::ListState>(&kind_);
    ORVANE_INVARIANT(state != nullptr, "a uniform VirtualListHandle has no ListState");
    return *state;
}

const ui::UniformListScrollHandle* VirtualListHandle::uniform_scroll() const noexcept {
    const auto* u = std::get_if<Uniform>(&kind_);
    return u ? &u->scroll : nullptr;
}

std::size_t VirtualListHandle::item_count() const noexcept {
    if (const auto* u = std::get_if<Uniform>(&kind_)) return *u->count;
    return std::get<ui::ListState>(kind_).item_count();
}

// Treats the data as new and starts again from the top; splice is the call that leaves a uniform
// list's offset alone.
void VirtualListHandle::set_item_count(std::size_t count) const {
    if (const auto* u = std::get_if<Uniform>(&kind_)) {
        *u->count = count;
        // A scroll still waiting for an old index would otherwise move the list away from the top
        // again.
        u->scroll.cancel_scroll_to_item();
        u->scroll.set_offset({0, 0});
        return;
    }
    std::get<ui::ListState>(kind_).reset(count);
}

void VirtualListHandle::splice(std::size_t start, std::size_t end, std::size_t count) const {
    if (const auto* u = std::get_if<Uniform>(&kind_)) {
        // Rows of a uniform list have no state of their own here, so the number removed matters
        // and their position does not: 10 items with splice(2, 5, 1) become 10 - 3 + 1 = 8. A
        // reversed range removes nothing, and removing more than exist stops at 0 before `count`
        // is added.
        const std::size_t removed = end > start ? end - start : 0;
        *u->count = (*u->count > removed ? *u->count - removed : 0) + count;
        return;
    }
    std::get<ui::ListState>(kind_).splice(start, end, count);
}

namespace {

ui::ScrollStrategy framework_strategy(VirtualListScroll strategy) {
    switch (strategy) {
        case VirtualListScroll::Reveal: return ui::ScrollStrategy::Nearest;
        case VirtualListScroll::Top: return ui::ScrollStrategy::Top;
        case VirtualListScroll::Center: return ui::ScrollStrategy::Center;
    }
    return ui::ScrollStrategy::Nearest;
}

// A row whose bounds are unknown goes to the top; one wholly inside the viewport stays; otherwise its
// centre is brought to the viewport's centre.
void center_variable(const ui::ListState& state, std::size_t index) {
    const std::optional<ui::Bounds> row = state.bounds_for_item(index);
    if (!row) {
        state.scroll_to({index, 0});
        return;
    }
    const ui::Bounds view = state.viewport_bounds();
    // A row taller than the viewport can never pass this test, so it is centred.
    if (row->top() >= view.top() && row->bottom() <= view.bottom()) return;
    // The distance between the two centres: a row at 500 with height 40 has its centre at 520, a
    // viewport at 0 with height 300 has it at 150, so the list scrolls by 370.
    state.scroll_by((row->top() + row->size.height / 2) - (view.top() + view.size.height / 2));
}

}  // namespace

void VirtualListHandle::scroll_to_item(std::size_t index, VirtualListScroll strategy) const {
    const std::size_t count = item_count();
    // An index past the end goes to the last row. With no items it becomes 0, which also avoids
    // the wrap-around of count - 1.
    index = std::min(index, count > 0 ? count - 1 : 0);
    if (const auto* u = std::get_if<Uniform>(&kind_)) {
        u->scroll.scroll_to_item(index, framework_strategy(strategy));
        return;
    }
    const ui::ListState& state = std::get<ui::ListState>(kind_);
    switch (strategy) {
        case VirtualListScroll::Reveal:
            // Without bounds there is no telling how far away the row is, so it is placed at the
            // top instead.
            if (state.bounds_for_item(index)) {
                state.scroll_to_reveal_item(index);
            } else {
                state.scroll_to({index, 0});
            }
            return;
        case VirtualListScroll::Top: state.scroll_to({index, 0}); return;
        case VirtualListScroll::Center: center_variable(state, index); return;
    }
}

ui::Bounds VirtualListHandle::viewport_bounds() const noexcept {
    if (const auto* u = std::get_if<Uniform>(&kind_)) return u->scroll.bounds();
    return std::get<ui::ListState>(kind_).viewport_bounds();
}

// An empty result means the distance is not known: a uniform list has no recorded size, or the
// other kind has no items or no bounds for its last row.
std::optional<float> VirtualListHandle::remaining_below() const {
    if (const auto* u = std::get_if<Uniform>(&kind_)) {
        const auto sizes = u->scroll.last_item_size();
        if (!sizes) return std::nullopt;
        return sizes->contents.height + u->scroll.offset().y - u->scroll.bounds().size.height;
    }
    const ui::ListState& state = std::get<ui::ListState>(kind_);
    if (state.item_count() == 0) return std::nullopt;
    const auto last = state.bounds_for_item(state.item_count() - 1);
    if (!last) return std::nullopt;
    // A last row ending at 900 in a viewport ending at 600 leaves 300; one ending above the
    // viewport's bottom gives 0, not a negative number.
    return std::max(last->bottom() - state.viewport_bounds().bottom(), 0.0f);
}

bool VirtualListHandle::is_scrolled_to_top() const noexcept {
    // The offset turns negative as the list scrolls down, hence the negative bound. Half a pixel
    // of slack here and below absorbs rounding.
    if (const auto* u = std::get_if<Uniform>(&kind_)) return u->scroll.offset().y >= -0.5f;
    const ui::ListOffset top = std::get<ui::ListState>(kind_).logical_scroll_top();
    return top.item_ix == 0 && top.offset_in_item <= 0.5f;
}

bool VirtualListHandle::is_scrolled_to_end() const {
    if (const auto* u = std::get_if<Uniform>(&kind_)) return u->scroll.is_scrolled_to_end();
    const ui::ListState& state = std::get<ui::ListState>(kind_);
    // An empty list counts as being at its end, while a last row without bounds counts as not
    // reached.
    if (state.item_count() == 0) return true;
    const auto last = state.bounds_for_item(state.item_count() - 1);
    return last && last->bottom() <= state.viewport_bounds().bottom() + 0.5f;
}

// ------------------------------------------------------------------------------------------ list

VirtualList::VirtualList(ui::ElementId id, const VirtualListHandle& handle, VirtualRowBuilder row)
    : f_{std::move(id), handle, std::move(row), std::nullopt, std::nullopt, {}, false} {}

VirtualList&& VirtualList::height(float px) && {
    f_.height = px;
    return std::move(*this);
}
VirtualList&& VirtualList::padding(float top, float horizontal, float bottom) && {
    f_.padding = Padding{top, horizontal, bottom};
    return std::move(*this);
}
VirtualList&& VirtualList::debug_selector(ui::SharedString selector) && {
    f_.debug_selector = std::move(selector);
    return std::move(*this);
}
VirtualList&& VirtualList::restrict_scroll_to_axis() && {
    f_.restrict_scroll_to_axis = true;
    return std::move(*this);
}

// What both kinds share: full width, the fixed height and the padding when set, the debug selector.
template <class E>
E VirtualList::styled(E list) && {
    list.w_full();
    if (f_.height) list.h(ui::px(*f_.height));
    if (f_.padding) list.pt(ui::px(f_.padding->top)).px(ui::px(f_.padding->horizontal)).pb(ui::px(f_.padding->bottom));
    // Moves the selector out of f_, so styled has to be the last step of render.
    if (!f_.debug_selector.empty()) list.debug_selector(std::move(f_.debug_selector));
    return list;
}

ui::AnyElement VirtualList::render(ui::Window&, ui::App&) && {
    if (const ui::UniformListScrollHandle* scroll = f_.handle.uniform_scroll()) {
        // The framework asks for a range; the caller builds one row at a time.
        ui::RangeRenderer rows = [row = f_.row](ui::IndexRange range, ui::Window& window, ui::App& app) {
            // The built rows take their storage from the current frame's arena, so the vector must
            // not be kept beyond that frame.
            std::pmr::vector<ui::AnyElement> built(ui::FrameArena::current());
            built.reserve(range.end - range.start);
            for (std::size_t ix = range.start; ix < range.end; ++ix) built.push_back(row(ix, window, app));
            return built;
        };
        ui::UniformList list = ui::uniform_list(f_.id, f_.handle.item_count(), std::move(rows)).track_scroll(*scroll);
        if (f_.restrict_scroll_to_axis) list.restrict_scroll_to_axis();
        return std::move(*this).styled(std::move(list));
    }
    ui::List list = ui::list(f_.handle.list_state(), f_.row).id(f_.id);
    // With no fixed height this kind fills its parent; a fixed one is set in styled.
    if (!f_.height) list.h_full();
    return std::move(*this).styled(std::move(list));
}

}  // namespace orvane
