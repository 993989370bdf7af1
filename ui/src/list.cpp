#include "ui/list.hpp"

#include <algorithm>
#include <cmath>

#include "scroll_wheel.hpp"
#include "ui/window.hpp"

namespace ui {

namespace {

float resolve(layout::Length l, float rem, float basis) {
    switch (l.unit) {
        case layout::Unit::Px: return sanitize_length(l.value);
        case layout::Unit::Rem: return sanitize_length(l.value * rem);
        case layout::Unit::Percent: return sanitize_length(l.value * basis);
        case layout::Unit::Auto: break;
    }
    return 0;
}

struct BoxEdges {
    Edges<float> border, padding;
};

BoxEdges edges_of(const layout::Style& s, float rem, float width) {
    const Edges<float> b{sanitize_length(s.border.top), sanitize_length(s.border.right),
                         sanitize_length(s.border.bottom), sanitize_length(s.border.left)};
    const Edges<float> p{resolve(s.padding.top, rem, width), resolve(s.padding.right, rem, width),
                         resolve(s.padding.bottom, rem, width), resolve(s.padding.left, rem, width)};
    return {b, p};
}

Bounds shrink(Bounds b, const Edges<float>& e) {
    return {{b.origin.x + e.left, b.origin.y + e.top},
            {std::max(0.0f, b.size.width - e.left - e.right), std::max(0.0f, b.size.height - e.top - e.bottom)}};
}

// The layout engine's key for a list's row: the same from frame to frame, so the row keeps its cached
// layout when what was laid out before it changed (a focus ring moving in the header, say).
std::uint64_t row_key(const void* list, std::size_t index) {
    return (reinterpret_cast<std::uintptr_t>(list) * 0x9E3779B97F4A7C15ull) ^ ((index + 1) * 0xC2B2AE3D27D4EB4Full);
}

// Requests a row's layout under its key.
layout::NodeId request_row_layout(AnyElement& row, std::uint64_t key, Window& window, App& app) {
    window.layout_engine().begin_keyed(key);
    const layout::NodeId node = row.request_layout(window, app);
    window.layout_engine().end_keyed();
    return node;
}

// Lays a row out as its own root at the list's width and returns its height.
float lay_out_row(AnyElement& row, float width, std::uint64_t key, Window& window, App& app) {
    const layout::NodeId node = request_row_layout(row, key, window, app);
    window.layout_engine().compute(node, layout::AvailableSpace::definite(width), layout::AvailableSpace::max_content());
    return sanitize_length(window.layout_box(node).size.height);
}

// Around what a row arriving in a list already on screen builds or prepaints.
class ArrivingRow {
public:
    ArrivingRow(Window& window, bool arriving) : window_(arriving ? &window : nullptr) {
        if (window_) window_->push_arriving_row();
    }
    ~ArrivingRow() {
        if (window_) window_->pop_arriving_row();
    }
    ArrivingRow(const ArrivingRow&) = delete;
    ArrivingRow& operator=(const ArrivingRow&) = delete;

private:
    Window* window_;
};

// How much of a scroll by `distance` (positive towards the end) a variable list's rows have room
// for, as of its last layout: all of it when a row not measured yet lies on the way.
float room_for(const detail::ListStateData& s, float distance) {
    const auto& heights = s.heights;
    if (heights.empty()) return 0;
    const std::size_t first = std::min(s.top.item_ix, heights.size() - 1);
    if (distance > 0) {
        // The rows from the top one on, less the part scrolled past and the viewport.
        float room = -s.top.offset_in_item - s.viewport.size.height;
        for (std::size_t ix = first; ix < heights.size() && room < distance; ++ix) {
            if (!heights[ix]) return distance;
            room += *heights[ix];
        }
        return std::clamp(room, 0.0f, distance);
    }
    float room = s.top.offset_in_item;
    for (std::size_t ix = first; ix-- > 0 && room < -distance;) {
        if (!heights[ix]) return distance;
        room += *heights[ix];
    }
    return -std::clamp(room, 0.0f, -distance);
}

bool arrives(const detail::ShownRows& shown, std::size_t index) {
    return shown && !std::ranges::binary_search(*shown, index);
}

// Keeps the indices of `rows` (ascending) as the rows shown, reusing the list's storage.
template <class Rows>
void remember_shown(detail::ShownRows& shown, const Rows& rows) {
    if (!shown) shown.emplace();
    shown->clear();
    for (const auto& row : rows) shown->push_back(row.index);
}

struct Scope {
    Window& window;
    const ElementId* id;
    bool text;
    Scope(Window& w, const ElementId* element_id, const PartialStyle& style) : window(w), id(element_id), text(style.has_text_style()) {
        if (id) window.push_element_id(*id);
        if (text) window.push_text_style(*style.text);
    }
    ~Scope() {
        if (text) window.pop_text_style();
        if (id) window.pop_element_id();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

// A list's rows as the window's tab order sees them this frame: the records each built row registers,
// marks where rows lie unbuilt, a pending Tab step settled against the rows built for it, and the
// row that holds the focus noted so the list keeps building it.
class RowTabFrame {
public:
    // `stopless`, when given, learns which built rows held no stop. `plain`, when set, names rows that
    // hold no stop whatever they show: they are left out of the unbuilt rows and passed unbuilt.
    RowTabFrame(Window& window, const std::shared_ptr<detail::RowTab>& tab, std::size_t count,
                std::vector<bool>* stopless = nullptr, const RowPredicate* plain = nullptr)
        : window_(window), tab_(tab), stopless_(stopless), plain_(plain && *plain ? plain : nullptr), count_(count),
          rows_(FrameArena::current()) {
        if (tab_->rows_hold_stops) window_.mark_list_rows(tab_, true);
    }

    // Before prepainting row `index`, whose top is at `top` in the window; rows come in ascending order.
    void row(std::size_t index, float top) {
        if (tab_->rows_hold_stops && index > next_) mark_unbuilt(next_, index - 1);
        rows_.push_back({index, window_.focus_record_count(), 0, top});
        next_ = index + 1;
    }

    // After the last row.
    void finish() {
        const std::size_t end = window_.focus_record_count();
        for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i].to = i + 1 < rows_.size() ? rows_[i + 1].from : end;
        if (tab_->rows_hold_stops) {
            if (next_ < count_) mark_unbuilt(next_, count_ - 1);
            window_.mark_list_rows(tab_, false);
        }
        tab_->focused_row.reset();
        for (const Built& r : rows_) {
            if (window_.focus_among(r.from, r.to)) tab_->focused_row = r.index;
            if (tab_->rows_hold_stops) {
                if (tab_->stops.size() != count_) tab_->stops.resize(count_);
                detail::RowTab::Stops& stops = tab_->stops[r.index];
                stops.built = true;
                Bounds at;
                stops.first = window_.tab_stop_among(r.from, r.to, false, &at);
                stops.first_at = {at.top() - r.top, at.bottom() - r.top};
                stops.last = window_.tab_stop_among(r.from, r.to, true, &at);
                stops.last_at = {at.top() - r.top, at.bottom() - r.top};
            }
            if (!stopless_ && tab_->rows_hold_stops) continue;
            const bool stops = window_.tab_stop_among(r.from, r.to, false).has_value();
            if (stopless_ && r.index < stopless_->size()) (*stopless_)[r.index] = !stops;
            if (!tab_->rows_hold_stops && stops) {
                tab_->rows_hold_stops = true;
                window_.refresh();  // a frame whose records carry the list's marks
            }
        }
        settle_request();
    }

private:
    struct Built {
        std::size_t index, from, to;  // the row and its records
        float top;
    };

    const Built* built(std::size_t index) const {
        const auto it = std::ranges::find(rows_, index, &Built::index);
        return it == rows_.end() ? nullptr : &*it;
    }

    // Marks rows first..last unbuilt, but for the plain ones among them.
    void mark_unbuilt(std::size_t first, std::size_t last) {
        if (!plain_) {
            window_.mark_unbuilt_rows(tab_, first, last);
            return;
        }
        for (std::size_t ix = first; ix <= last; ++ix) {
            if ((*plain_)(ix)) continue;
            std::size_t run = ix;
            while (run < last && !(*plain_)(run + 1)) ++run;
            window_.mark_unbuilt_rows(tab_, ix, run);
            ix = run;
        }
    }

    // Looks for the request's stop from its row on, across the rows built; focuses it, asks for the
    // next frame to build further rows, or hands the step on past the list when the rows run out.
    void settle_request() {
        auto& request = tab_->request;
        if (!request) return;
        if (window_.focused_id().value_or(0) != request->origin) {
            request.reset();
            return;
        }
        const bool forward = request->rule.forward;
        std::size_t k = request->row;
        bool looked = false;
        while (k < count_) {
            const Built* row = built(k);
            if (!row && !(plain_ && (*plain_)(k))) break;
            looked = true;
            if (const auto stop = row ? window_.tab_stop_among(row->from, row->to, !forward) : std::nullopt) {
                request.reset();
                window_.land_tab_step(*stop);
                return;
            }
            if (forward ? k + 1 == count_ : k == 0) {
                k = count_;
                break;
            }
            k = forward ? k + 1 : k - 1;
        }
        // Rows remain but none was built (a list with no room): there is nothing to wait for.
        if (k >= count_ || !looked) {
            window_.continue_tab_past(tab_);
            return;
        }
        request->row = k;
        window_.refresh();
    }

    Window& window_;
    const std::shared_ptr<detail::RowTab>& tab_;
    std::vector<bool>* stopless_;
    const RowPredicate* plain_;
    std::size_t count_, next_ = 0;
    std::pmr::vector<Built> rows_;
};

}  // namespace

// ------------------------------------------------------------------------------------------ UniformList

UniformList::UniformList(ElementId id, std::size_t item_count, RangeRenderer render)
    : id_(std::move(id)), count_(item_count), render_(std::move(render)), rows_(FrameArena::current()) {}

layout::NodeId UniformList::request_layout(Window& window, App& app) {
    window.touch_slot(id_);
    if (!handle_)
        handle_ = window.keyed_state<UniformListScrollHandle>(ElementId::child(id_, "scroll"), [] {
            return UniformListScrollHandle();
        }).read(app);
    item_height_ = 0;
    {
        Scope scope(window, &id_, style_);
        if (count_ > 0 && render_) {
            ArrivingRow arriving(window, arrives(handle_->state().shown, 0));
            std::pmr::vector<AnyElement> first = render_(IndexRange{0, 1}, window, app);
            if (!first.empty()) {
                first_ = std::move(first.front());
                // Rows take the width they had last frame; the window's before the first layout.
                const auto& sizes = handle_->state().sizes;
                const float width = sizes && sizes->item.width > 0 ? sizes->item.width : window.viewport_size().width;
                item_height_ = lay_out_row(first_, width, row_key(&handle_->state(), 0), window, app);
            }
        }
    }
    layout::Style style = style_.to_layout();
    if (style.height.is_auto()) {
        const BoxEdges e = edges_of(style, window.rem_size(), 0);
        style.height = layout::Length::px(static_cast<float>(count_) * item_height_ + e.padding.top + e.padding.bottom +
                                          e.border.top + e.border.bottom);
    }
    return window.request_layout(style, {});
}

void UniformList::prepaint(Bounds bounds, Window& window, App& app) {
    rows_.clear();
    hitbox_ = NO_HITBOX;
    window.record_bounds(&id_, debug_selector_, bounds);
    Scope scope(window, &id_, style_);
    const BoxEdges e = edges_of(style_.to_layout(), window.rem_size(), bounds.size.width);
    clip_ = shrink(bounds, e.border);
    hitbox_ = window.insert_hitbox(bounds, HitboxBehavior::Normal, false);

    const float h = item_height_;
    const float content_width = std::max(0.0f, clip_.size.width - e.padding.left - e.padding.right);
    const float content_height = e.padding.top + static_cast<float>(count_) * h + e.padding.bottom;
    detail::ScrollState& s = handle_->scroll_handle().state();
    s.window = window.handle();
    s.scrolls_x = false;
    s.scrolls_y = true;
    s.viewport = clip_;
    s.max_offset = {0, sanitize_length(content_height - clip_.size.height)};
    s.children.clear();
    const std::shared_ptr<detail::RowTab>& tab = handle_->state().tab;
    auto& pending = handle_->state().pending;
    // A Tab step bound for a row not built yet shows that row first, with the focus ring's gutter.
    if (tab->request && window.focused_id().value_or(0) != tab->request->origin) tab->request.reset();
    float gutter = 0;
    if (tab->request && !pending) {
        pending = {tab->request->row, ScrollStrategy::Nearest};
        gutter = Window::FOCUS_REVEAL_MARGIN;
    }
    if (pending && count_ > 0 && h > 0) {
        const std::size_t ix = std::min(pending->first, count_ - 1);
        const float top = e.padding.top + static_cast<float>(ix) * h, view = clip_.size.height;
        switch (pending->second) {
            case ScrollStrategy::Top: s.offset.y = -top; break;
            case ScrollStrategy::Center: s.offset.y = -(top + h / 2 - view / 2); break;
            case ScrollStrategy::Nearest:
                if (top - gutter + s.offset.y < 0) s.offset.y = gutter - top;
                else if (top + h + gutter + s.offset.y > view) s.offset.y = view - top - h - gutter;
                break;
        }
        pending.reset();
    }
    s.clamp();
    handle_->state().sizes = UniformListSizes{{content_width, h}, {clip_.size.width, content_height}};

    std::size_t first = 0, last = 0;
    if (h > 0 && count_ > 0) {
        const float from = -s.offset.y - e.padding.top;
        first = static_cast<std::size_t>(std::clamp(std::floor(from / h), 0.0f, static_cast<float>(count_)));
        last = static_cast<std::size_t>(std::clamp(std::ceil((from + clip_.size.height) / h), static_cast<float>(first),
                                                   static_cast<float>(count_)));
    }
    // The row holding the focus stays built out of view, so the focus and its keys stay with it.
    constexpr std::size_t NONE = static_cast<std::size_t>(-1);
    std::size_t kept = tab->focused_row.value_or(NONE);
    if (kept >= count_ || (kept >= first && kept < last) || h <= 0) kept = NONE;
    const detail::ShownRows& shown = handle_->state().shown;
    // Rows [from, to), all arriving or none.
    const auto render_run = [&](std::size_t from, std::size_t to) {
        ArrivingRow arriving(window, arrives(shown, from));
        std::pmr::vector<AnyElement> built = render_(IndexRange{from, to}, window, app);
        for (std::size_t k = 0; k < built.size(); ++k) rows_.push_back({from + k, std::move(built[k])});
    };
    const auto build = [&](std::size_t ix) {
        if (ix == 0 && !first_.empty()) {
            rows_.push_back({0, std::move(first_)});
            return;
        }
        render_run(ix, ix + 1);
    };
    if (kept < first) build(kept);
    if (first < last) {
        std::size_t start = first;
        if (first == 0 && !first_.empty()) build(start++);
        // In runs of rows that arrive or not: those shown last frame form one range, so at most three.
        while (start < last) {
            std::size_t end = start + 1;
            while (end < last && arrives(shown, end) == arrives(shown, start)) ++end;
            render_run(start, end);
            start = end;
        }
    }
    if (kept != NONE && kept >= last) build(kept);
    first_.reset();

    window.push_content_mask(clip_);
    window.push_scroller(handle_->scroll_handle());
    RowTabFrame rows_tab(window, tab, count_);
    const Point origin{clip_.origin.x + e.padding.left, clip_.origin.y + e.padding.top + s.offset.y};
    for (Row& row : rows_) {
        rows_tab.row(row.index, origin.y + static_cast<float>(row.index) * h);
        ArrivingRow arriving(window, arrives(handle_->state().shown, row.index));
        // Row 0 was laid out to measure the row height; the others are laid out here.
        const layout::NodeId node = row.index == 0 && row.element.layout_node() != layout::NO_NODE
                                        ? row.element.layout_node()
                                        : request_row_layout(row.element, row_key(&handle_->state(), row.index), window, app);
        window.layout_engine().compute(node, layout::AvailableSpace::definite(content_width),
                                       layout::AvailableSpace::definite(h));
        row.element.prepaint(Point{origin.x, origin.y + static_cast<float>(row.index) * h}, window, app);
    }
    rows_tab.finish();
    remember_shown(handle_->state().shown, rows_);
    window.pop_scroller();
    window.pop_content_mask();
}

void UniformList::paint(Bounds, Window& window, App& app) {
    Scope scope(window, &id_, style_);
    if (hitbox_ != NO_HITBOX)
        window.on_element_mouse_event(
            hitbox_, {DispatchPhase::Bubble, Div::HitFilter::Hit, std::nullopt,
                      Div::AnyMouseListener(detail::scroll_wheel_listener(handle_->scroll_handle(), !restrict_axis_))});
    window.push_content_mask(clip_);
    for (auto& row : rows_) row.element.paint(window, app);
    window.pop_content_mask();
}

// ------------------------------------------------------------------------------------------ List

List::List(ListState state, ItemRenderer render)
    : state_(std::move(state)), render_(std::move(render)), rows_(FrameArena::current()) {}

layout::NodeId List::request_layout(Window& window, App&) {
    if (id_) window.touch_slot(*id_);
    return window.request_layout(style_.to_layout(), {});
}

List::Row List::build_row(std::size_t index, float width, Window& window, App& app) {
    const bool arriving = arrives(state_.state().shown, index);
    ArrivingRow scope(window, arriving);
    AnyElement element = render_ ? render_(index, window, app) : AnyElement();
    const float height = lay_out_row(element, width, row_key(&state_.state(), index), window, app);
    state_.state().heights[index] = height;
    return {index, std::move(element), height, 0, arriving};
}

void List::prepaint(Bounds bounds, Window& window, App& app) {
    rows_.clear();
    hitbox_ = NO_HITBOX;
    if (id_ || !debug_selector_.empty()) window.record_bounds(id_ ? &*id_ : nullptr, debug_selector_, bounds);
    Scope scope(window, id_ ? &*id_ : nullptr, style_);
    const BoxEdges e = edges_of(style_.to_layout(), window.rem_size(), bounds.size.width);
    clip_ = shrink(bounds, e.border);
    const Bounds content = shrink(clip_, e.padding);
    hitbox_ = window.insert_hitbox(bounds, HitboxBehavior::Normal, false);

    detail::ListStateData& s = state_.state();
    if (s.last_width != content.size.width) {
        // Rows wrap differently at another width: every height is stale.
        std::fill(s.heights.begin(), s.heights.end(), std::nullopt);
        s.last_width = content.size.width;
    }
    s.window = window.handle();
    s.viewport = content;
    s.laid_out = true;
    const std::size_t count = s.heights.size();
    if (count == 0) {
        s.top = {};
        s.overflows = false;
        s.tab->request.reset();
        s.tab->focused_row.reset();
        remember_shown(s.shown, rows_);
        return;
    }

    // Rows built this frame, in any order; each index at most once.
    std::pmr::vector<Row> built(FrameArena::current());
    const auto height = [&](std::size_t ix) -> float {
        for (const Row& r : built)
            if (r.index == ix) return r.height;
        built.push_back(build_row(ix, content.size.width, window, app));
        return built.back().height;
    };

    const float view = content.size.height, overdraw = s.overdraw;
    ListOffset& top = s.top;
    top.item_ix = std::min(top.item_ix, count - 1);
    // Settle the position against rows measured now.
    while (top.offset_in_item < 0 && top.item_ix > 0) {
        --top.item_ix;
        top.offset_in_item += height(top.item_ix);
    }
    if (top.offset_in_item < 0) top.offset_in_item = 0;
    while (top.item_ix + 1 < count && top.offset_in_item >= height(top.item_ix)) {
        top.offset_in_item -= height(top.item_ix);
        ++top.item_ix;
    }
    const std::shared_ptr<detail::RowTab>& tab = s.tab;
    if (tab->request && window.focused_id().value_or(0) != tab->request->origin) tab->request.reset();
    // A Tab step shows the first row from its own on that may hold a stop, and builds the rows it
    // passes on the way in the same frame, so it settles there without a frame per row. Plain rows
    // cannot hold one: passed without being built.
    const auto plain = [&](std::size_t ix) { return plain_rows_ && plain_rows_(ix); };
    std::optional<std::pair<std::size_t, std::size_t>> walk;
    if (tab->request) {
        const bool forward = tab->request->rule.forward;
        const std::size_t from = std::min(tab->request->row, count - 1);
        std::size_t to = from;
        constexpr std::size_t MAX_PASSED = 16;  // bounds what one frame builds for the step
        for (std::size_t n = 0; n < MAX_PASSED && to < s.stopless.size() && (s.stopless[to] || plain(to));) {
            if (forward ? to + 1 == count : to == 0) break;
            if (!plain(to)) ++n;
            to = forward ? to + 1 : to - 1;
        }
        // The stop the step focused, where its row held it when last built. A row never built yet is
        // entered from the end the step comes from: a step back shows its bottom, where its last stop
        // most likely lies, as a step on shows its top.
        const detail::RowTab::Span* stop = nullptr;
        detail::RowTab::Span row_end;
        if (to < tab->stops.size() && tab->stops[to].built) {
            const detail::RowTab::Stops& held = tab->stops[to];
            const std::optional<FocusHandle>& handle = forward ? held.first : held.last;
            if (handle && window.focused_id().value_or(0) == handle->id())
                stop = forward ? &held.first_at : &held.last_at;
        } else if (!forward) {
            row_end.top = row_end.bottom = height(to);
            stop = &row_end;
        }
        reveal_row(to, view, height, stop);
        walk = std::minmax(from, to);
    }
    // Fill the viewport; when the rows end above its bottom, move up so the last row ends there.
    float bottom = -top.offset_in_item;
    std::size_t end = top.item_ix;
    while (end < count && bottom < view) bottom += height(end++);
    if (end == count && bottom < view) {
        float deficit = view - bottom;
        const float back = std::min(deficit, top.offset_in_item);
        top.offset_in_item -= back;
        deficit -= back;
        while (deficit > 0 && top.item_ix > 0) {
            const float h = height(top.item_ix - 1);
            --top.item_ix;
            if (h >= deficit) {
                top.offset_in_item = h - deficit;
                deficit = 0;
            } else {
                deficit -= h;
            }
        }
        s.overflows = deficit <= 0 && (top.item_ix > 0 || top.offset_in_item > 0);
    } else {
        s.overflows = true;
    }
    // The overdraw margins above and below.
    std::size_t start = top.item_ix;
    float above = -top.offset_in_item;
    while (start > 0 && above > -overdraw) above -= height(--start);
    float y = above;
    end = start;
    while (end < count && y < view + overdraw) y += height(end++);

    // Built out of view as well: the row holding the focus, so the focus and its keys stay with it, and
    // the rows a Tab step passes. They sit where the measured rows between put them.
    std::pmr::vector<std::size_t> outside(FrameArena::current());
    if (const std::size_t kept = tab->focused_row.value_or(count); kept < count && (kept < start || kept >= end))
        outside.push_back(kept);
    if (walk) {
        for (std::size_t ix = walk->first; ix <= walk->second; ++ix)
            if ((ix < start || ix >= end) && !plain(ix)) outside.push_back(ix);
    }
    std::ranges::sort(outside);
    outside.erase(std::ranges::unique(outside).begin(), outside.end());
    for (const std::size_t ix : outside) height(ix);
    const auto take = [&](std::size_t ix, float row_y) {
        height(ix);
        const auto it = std::find_if(built.begin(), built.end(), [&](const Row& r) { return r.index == ix; });
        it->y = row_y;
        rows_.push_back(std::move(*it));
    };
    const auto measured = [&](std::size_t from, std::size_t to) {
        float sum = 0;
        for (std::size_t ix = from; ix < to; ++ix) sum += s.heights[ix].value_or(0);
        return sum;
    };
    for (const std::size_t ix : outside)
        if (ix < start) take(ix, above - measured(ix, start));
    y = above;
    for (std::size_t ix = start; ix < end; ++ix) {
        take(ix, y);
        y += rows_.back().height;
    }
    for (const std::size_t ix : outside)
        if (ix >= end) take(ix, y + measured(end, ix));

    window.push_content_mask(clip_);
    window.push_scroller(state_);
    RowTabFrame rows_tab(window, tab, count, &s.stopless, &plain_rows_);
    for (Row& row : rows_) {
        rows_tab.row(row.index, content.origin.y + row.y);
        ArrivingRow arriving(window, row.arriving);
        row.element.prepaint(Point{content.origin.x, content.origin.y + row.y}, window, app);
    }
    rows_tab.finish();
    remember_shown(s.shown, rows_);
    window.pop_scroller();
    window.pop_content_mask();
}

// Scrolls the least that shows row `index` whole with the focus ring's gutter beyond it (its top when
// it is taller than the viewport), so a Tab step finds it built and a stop at its edge in view with
// its ring. Whether the row is within reach takes the heights rows had when last built: a jump away
// builds none of the rows it leaves. In a row taller than the viewport, `stop` (where the stop the
// step focused lay in the row) scrolls on as little as shows it with its gutter, as revealing the
// focus would a frame later.
template <class Height>
void List::reveal_row(std::size_t index, float view, Height& height, const detail::RowTab::Span* stop) {
    ListOffset& top = state_.state().top;
    const float overdraw = state_.state().overdraw;
    const auto& heights = state_.state().heights;
    const auto reach = [&](std::size_t ix) { return heights[ix] ? *heights[ix] : height(ix); };
    // The row's top relative to the viewport's, when it lies within reach of the view.
    std::optional<float> row_top;
    float y = -top.offset_in_item;
    if (index >= top.item_ix) {
        std::size_t ix = top.item_ix;
        while (ix < index && y <= view + overdraw) y += reach(ix++);
        if (ix == index) row_top = y;
    } else {
        std::size_t ix = top.item_ix;
        while (ix > index && y >= -view - overdraw) y -= reach(--ix);
        if (ix == index) row_top = y;
    }
    const float h = height(index), gutter = Window::FOCUS_REVEAL_MARGIN;
    if (row_top && *row_top >= gutter && *row_top + h + gutter <= view) return;
    if (h + 2 * gutter >= view || (row_top && *row_top < gutter) || (!row_top && index < top.item_ix)) {
        top = index == 0 ? ListOffset{0, 0} : ListOffset{index - 1, std::max(0.0f, height(index - 1) - gutter)};
        const float y = index == 0 ? 0 : std::min(gutter, height(index - 1));  // the row's top in the view
        if (!stop || y + stop->bottom + gutter <= view || stop->top < 0) return;
        // Up until the stop's bottom gutter ends the view, or its top gutter begins it.
        float at = y + std::max(view - (y + stop->bottom + gutter), -(y + stop->top - gutter));
        std::size_t ix = index;
        while (ix > 0 && at > 0) at -= height(--ix);
        top = {ix, std::max(0.0f, -at)};
        return;
    }
    // Below the view: the gutter under the row at the view's bottom.
    float above = h + gutter;
    std::size_t ix = index;
    while (ix > 0 && above < view) above += height(--ix);
    top = {ix, std::max(0.0f, above - view)};
}

void List::paint(Bounds, Window& window, App& app) {
    Scope scope(window, id_ ? &*id_ : nullptr, style_);
    if (hitbox_ != NO_HITBOX) {
        window.on_element_mouse_event(
            hitbox_, {DispatchPhase::Bubble, Div::HitFilter::Hit, std::nullopt,
                      Div::AnyMouseListener(Listener<ScrollWheelEvent>(
                          [state = state_](const ScrollWheelEvent&, Window& w, App&) {
                              // What the rows have no room for goes on to the scrollers outside.
                              Point& rest = w.wheel_remaining();
                              if (!state.state().overflows || rest.y == 0) return;
                              const float taken = room_for(state.state(), -rest.y);
                              rest.y = taken == -rest.y ? 0 : rest.y + taken;
                              if (taken == 0) return;
                              state.scroll_by(taken);
                              w.refresh();
                          }))});
    }
    window.push_content_mask(clip_);
    for (Row& row : rows_) row.element.paint(window, app);
    window.pop_content_mask();
}

}  // namespace ui
