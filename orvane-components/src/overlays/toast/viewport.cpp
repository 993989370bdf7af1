// The toast region: which toasts show, how they stack, when the clocks pause, and the hotkey that
// moves the focus in.
#include <algorithm>
#include <new>
#include <vector>

#include "card.hpp"
#include "foundation/builder_setter.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/element_id.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

using toast::HeightMap;
using toast::ToastCardEl;

// What the region reads of the store in one render; all empty before the store exists.
struct Snapshot {
    // Copies, not references: `render` writes back to the store while it is still using these
    // lists, and its spans of visible and hidden toasts point into `queued`.
    std::vector<ToastData> queued;
    std::vector<ToastData> exiting;
    std::unordered_set<std::uint64_t> exit_frontmost;
};

Snapshot snapshot(ui::App& app) {
    // Reading must not create the store, so a region drawn before the first toast simply sees
    // empty lists.
    if (!app.has_global<ToastHub>()) return {};
    const ToastStore& s = app.global<ToastHub>().store.read(app);
    return {{s.toasts().begin(), s.toasts().end()}, {s.exiting().begin(), s.exiting().end()}, s.exit_frontmost()};
}

// Before normal dispatch: the hotkey focuses the region of this window while a toast is queued, and
// stops there; any other key goes on.
ui::Subscription install_hotkey(ui::App& app, std::uint64_t window_id, ui::FocusHandle region) {
    // The interceptor sees the keystrokes of the whole app, hence the check on the window id. The
    // hotkey is read from the store at each press, so a changed one works without subscribing
    // again.
    return app.intercept_keystrokes(
        [window_id, region = std::move(region)](const ui::KeyDownEvent& event, ui::Window& window, ui::App& a) {
            if (window.id() != window_id || !a.has_global<ToastHub>()) return;
            const ToastStore& store = a.global<ToastHub>().store.read(a);
            if (!store.hotkey().matches(event.keystroke) || store.toasts().empty()) return;
            window.focus(region);
            window.stop_propagation();
        });
}

// Each visible card's offset from the placement edge, walking from the front: the next card sits one
// measured height plus the gap further when expanded, and one gap per step of depth when collapsed.
std::vector<float> stack_offsets(std::span<const ToastData> visible, const HeightMap& heights, bool expanded, float gap) {
    // With a gap of 12 and heights 60, 80 and 50, the offsets are 0, 72 and 164 when expanded, and
    // 0, 12 and 24 when collapsed.
    std::vector<float> offsets;
    offsets.reserve(visible.size());
    float offset = 0;
    for (std::size_t depth = 0; depth < visible.size(); ++depth) {
        offsets.push_back(offset);
        if (expanded) {
            const auto h = heights.find(visible[depth].id);
            // A card without a measured height counts as 0, leaving just the gap. `render` asks
            // for expanded offsets only once every visible card is measured.
            offset += (h == heights.end() ? 0 : h->second) + gap;
        } else {
            offset = gap * static_cast<float>(depth + 1);
        }
    }
    return offsets;
}

// The region's height in the measured layout.
float stack_height(std::span<const ToastData> visible, const HeightMap& heights, bool expanded, float gap,
                   float front_height) {
    // `visible` must not be empty, or the unsigned subtraction would wrap; `render` calls this
    // only with at least one card. With a gap of 12 and heights 60, 80 and 50, the result is 214
    // expanded and 84 collapsed.
    const float gaps = gap * static_cast<float>(visible.size() - 1);
    if (!expanded) return front_height + gaps;
    float sum = gaps;
    for (const ToastData& t : visible) {
        const auto h = heights.find(t.id);
        if (h != heights.end()) sum += h->second;
    }
    return sum;
}

}  // namespace

ToastViewport& ToastViewport::operator=(ToastViewport&&) noexcept = default;

ORVANE_BUILDER_SETTER(ToastViewport, placement, ToastPlacement, placement)
ORVANE_BUILDER_SETTER(ToastViewport, gap, float, gap)
ORVANE_BUILDER_SETTER(ToastViewport, is_expanded, bool, is_expanded)
ORVANE_BUILDER_SETTER(ToastViewport, exit_duration, std::chrono::milliseconds, exit_duration)
ORVANE_BUILDER_SETTER(ToastViewport, hotkey, ToastHotkey, hotkey)
ORVANE_BUILDER_SETTER(ToastViewport, width, float, width)
ORVANE_BUILDER_SETTER(ToastViewport, inset, float, inset)

ToastViewport&& ToastViewport::id(ui::ElementId id) && {
    f_.id = std::move(id);
    return std::move(*this);
}

ToastViewport&& ToastViewport::scale_factor(float factor) && {
    // Kept from 0 to 1, so cards behind the front one can shrink but not grow: 1.5 becomes 1.
    f_.scale_factor = std::clamp(factor, 0.0f, 1.0f);
    return std::move(*this);
}

ToastViewport&& ToastViewport::max_visible_toasts(std::size_t count) && {
    // At least one toast stays visible, so a count of 0 acts as 1.
    f_.max_visible_toasts = std::max<std::size_t>(count, 1);
    return std::move(*this);
}

// Takes a snapshot of the store, works out from the pointer and focus whether the stack is
// expanded, reports that back to the store, then lays the cards out. What must outlast one render,
// such as the card heights, sits in keyed window state, because this call consumes the builder.
ui::AnyElement ToastViewport::render(ui::Window& window, ui::App& app) && {
    const Snapshot snap = snapshot(app);
    const ui::ElementId region_id = f_.id.value_or(ui::ElementId("toast-region"));
    const auto pointer = window.keyed_state<bool>(element_id::scoped(region_id, "pointer"), [] { return false; });
    const auto focus = window.keyed_state<ui::FocusHandle>(element_id::scoped(region_id, "focus"), [](ui::Window& w, ui::App&) {
        // The region is no tab stop of its own; the hotkey moves the focus to it.
        return w.focus_handle().tab_stop(false);
    });
    const ui::FocusHandle region_focus = focus.read(app);
    const auto heights = window.keyed_state<HeightMap>(element_id::scoped(region_id, "heights"), [] { return HeightMap{}; });
    (void)window.keyed_state<ui::Subscription>(element_id::scoped(region_id, "hotkey"), [&](ui::Window& w, ui::App& a) {
        // The initializer runs only when the slot is first made, so the region subscribes once and
        // not at every render. The slot then owns the subscription.
        return install_hotkey(a, w.id(), region_focus);
    });

    // The front of the queue is shown. With 5 queued and a limit of 3, the first 3 are visible and
    // the other 2 still become cards, marked hidden.
    const std::size_t split = std::min(snap.queued.size(), f_.max_visible_toasts);
    const std::span<const ToastData> visible = std::span(snap.queued).first(split);
    const std::span<const ToastData> hidden = std::span(snap.queued).subspan(split);
    const std::size_t active = visible.size();

    // Ids only grow, so the cache would otherwise grow without end.
    heights.update(app, [&](HeightMap& map) {
        std::erase_if(map, [&](const auto& entry) {
            const auto mounted = [id = entry.first](std::span<const ToastData> list) {
                return std::ranges::any_of(list, [id](const ToastData& t) { return t.id == id; });
            };
            // A height is kept while its toast is queued, even hidden, or still exiting. It is
            // dropped once the toast is in neither list.
            return !mounted(snap.queued) && !mounted(snap.exiting);
        });
    });
    const HeightMap& measured = heights.read(app);

    const bool pointer_over = pointer.read(app);
    // An empty region never counts as being used, and a single card never expands, as there is
    // nothing to spread out.
    const bool interaction = (pointer_over || region_focus.contains_focused(window)) && active > 0;
    const bool expanded = (f_.is_expanded || interaction) && active > 1;
    // A flag left over from the last card would make the next toast arrive as if the pointer were
    // already on it.
    if (active == 0 && pointer_over) pointer.update(app, [](bool& over) { over = false; });
    if (app.has_global<ToastHub>()) {
        app.global<ToastHub>().store.update(app, [&](ToastStore& s) {
            // This runs at every render, so it notifies nobody from here; a notification each time
            // would ask for yet another render.
            s.write_viewport(interaction, f_.exit_duration, f_.hotkey, expanded);
        });
    }

    const float gap = f_.gap;
    // In the flow layout a collapsed stack of several cards gets no gap. A lone card or an
    // expanded stack gets the full one.
    const float flex_gap = expanded || active <= 1 ? gap : 0;
    const float viewport_width = window.viewport_size().width;
    // With a window 400 wide, an inset of 16 and a width of 460, the card gets 368. The floor of 1
    // keeps the width positive in a window narrower than its insets.
    const float card_width = std::min(f_.width, std::max(viewport_width - 2 * f_.inset, 1.0f));
    const auto front = active > 0 ? measured.find(visible.front().id) : measured.end();
    const float front_height = front != measured.end() ? front->second : 0;
    // Absolute placement needs heights. Collapsed, the front card's is enough, because the offsets
    // come from the gap alone; expanded, every visible card needs one. Until then the cards flow
    // in a column, as when a toast has just been added.
    const bool measured_layout =
        active > 0 && front_height > 0 &&
        (!expanded || std::ranges::all_of(visible, [&](const ToastData& t) { return measured.contains(t.id); }));

    ui::Div region = ui::div().id(region_id).track_focus(region_focus).absolute();
    if (measured_layout)
        region.h(ui::px(stack_height(visible, measured, expanded, gap, front_height)));
    else
        region.flex().flex_col().gap(ui::px(flex_gap));
    // A card is an opaque surface: the page beneath takes no hover or press through the stack.
    region.occlude();
    region.on_hover([pointer](bool over, ui::Window& w, ui::App& a) {
        // State is written and observers are notified only on a real change, while the window is
        // refreshed either way.
        if (pointer.read(a) != over) {
            pointer.update(a, [over](bool& v, ui::Context<bool>& cx) {
                v = over;
                cx.notify();
            });
        }
        w.refresh();
    });
    // Escape clears both things that count as interaction, the pointer flag and the focus. The
    // stack then collapses even with the pointer still over it, unless `is_expanded` was set.
    region.on_key_down([pointer](const ui::KeyDownEvent& event, ui::Window& w, ui::App& a) {
        if (event.keystroke.key != "escape") return;
        pointer.update(a, [](bool& v, ui::Context<bool>& cx) {
            v = false;
            cx.notify();
        });
        w.blur();
        w.refresh();
    });

    const ToastPlacement placement = f_.placement;
    const bool top = placement.is_top();
    const bool start = placement == ToastPlacement::TopStart || placement == ToastPlacement::BottomStart;
    const bool end = placement == ToastPlacement::TopEnd || placement == ToastPlacement::BottomEnd;
    if (top)
        region.top(ui::px(f_.inset));
    else
        region.bottom(ui::px(f_.inset));
    if (start || end) {
        if (start)
            region.left(ui::px(f_.inset));
        else
            region.right(ui::px(f_.inset));
        // Absolutely placed cards give their parent no width, so it is set by hand. In the flow
        // layout the cards themselves provide it.
        if (measured_layout) region.w(ui::px(card_width));
    } else {
        // Only the stack counts as the region for hovering.
        region.w(ui::px(card_width)).left(ui::px((viewport_width - card_width) / 2)).items_center();
    }

    // Fills in what all cards share. The loops below add what depends on the card's place: depth,
    // offset, and whether it is frontmost, hidden or exiting.
    const auto card = [&](const ToastData& t) {
        ToastCardEl el;
        el.t = t;
        el.width = card_width;
        el.scale_factor = f_.scale_factor;
        el.expanded = expanded;
        el.peek = gap;
        el.stack_absolute = measured_layout;
        el.front_height = front_height;
        el.stack_top = top;
        el.align_end = end;
        el.align_center = !start && !end;
        el.measured_heights = heights;
        return el;
    };
    std::vector<ToastCardEl> cards;
    cards.reserve(snap.queued.size() + snap.exiting.size());
    if (measured_layout) {
        // Older cards first, so the frontmost paints last and owns the overlap.
        const std::vector<float> offsets = stack_offsets(visible, measured, expanded, gap);
        // Counts down without letting the unsigned index wrap: three cards are visited as 2, 1, 0.
        for (std::size_t i = visible.size(); i-- > 0;) {
            ToastCardEl el = card(visible[i]);
            // Depth describes a collapsed pile, so in an expanded stack every card has 0. The
            // frontmost is still index 0 in both.
            el.depth = expanded ? 0 : i;
            el.frontmost = i == 0;
            el.stack_offset = offsets[i];
            cards.push_back(std::move(el));
        }
    } else {
        // The frontmost nearest the placement edge.
        for (std::size_t k = 0; k < visible.size(); ++k) {
            // For three cards, a top placement gives the order 0, 1, 2 and a bottom one 2, 1, 0,
            // so that card 0 comes last, next to the bottom edge.
            const std::size_t i = top ? k : visible.size() - 1 - k;
            ToastCardEl el = card(visible[i]);
            el.depth = expanded ? 0 : i;
            el.frontmost = i == 0;
            cards.push_back(std::move(el));
        }
    }
    for (const ToastData& t : hidden) {
        ToastCardEl el = card(t);
        el.hidden = true;
        cards.push_back(std::move(el));
    }
    for (const ToastData& t : snap.exiting) {
        ToastCardEl el = card(t);
        el.exiting = true;
        // An exiting toast has left the queue and has no index there, so the store's own record
        // tells whether it was frontmost.
        el.frontmost = snap.exit_frontmost.contains(t.id);
        cards.push_back(std::move(el));
    }
    for (ToastCardEl& el : cards) region.child(std::move(el));

    region = util::apply_sx(std::move(region), sx_slot());
    // The name counts the whole queue, hidden toasts included: 5 queued with 3 showing reads "5
    // notifications." A region without an explicit id gets neither role nor name.
    if (f_.id) region = a11y_named(std::move(region), a11y::Role::Region, a11y::Name::labelled(toast::region_name(snap.queued.size())));
    return region;
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
