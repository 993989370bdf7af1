/*
 * Runs the frames of one window, from a request for a redraw to the presented scene. refresh marks
 * the window dirty and asks the platform for a frame; on_frame then leads to draw, which rebuilds,
 * lays out, prepaints and paints the element tree, or to tick, which only repaints the running
 * paint-only animations. While a tree is built, its elements share stacks of ids, text styles,
 * clips, opacities and layers, so pushes and pops must balance. The last scene is kept beside the
 * new one so that the changed areas can be found. Timers and deferred callbacks hold the window's
 * id and look it up again when they run, since the window may be closed by then.
 */
#include "ui/window.hpp"

#include "ui/text/text_elements.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace ui {

Window::Window(App& app, std::uint64_t id, std::function<AnyElement(Window&, App&)> render, EntityId root_entity)
    : app_(&app), id_(id), render_(std::move(render)), root_entity_(root_entity) {
    // The base style at the bottom of the stack: pop_text_style leaves it in place and draw cuts
    // the stack back to it, so back() is valid between elements.
    text_styles_.emplace_back();
}

Window::~Window() {
    if (platform_) platform_->close();
}

WindowHandle Window::handle() const { return WindowHandle(app_->anchor(), id_); }

void Window::attach(std::unique_ptr<PlatformWindow> platform_window) {
    // Size, scale and activity are cached here and later updated by on_resize and
    // on_active_changed; draw works from the cached values.
    platform_ = std::move(platform_window);
    viewport_ = platform_->size();
    scale_ = platform_->scale_factor();
    active_ = platform_->is_active();
    refresh();
}

void Window::set_rem_size(float px) {
    const float v = sanitize_length(px);
    // A size that isn't above zero leaves the old one in place, and an unchanged size costs no
    // frame. The new value reaches layout when the next build hands it to the engine.
    if (v > 0 && v != rem_size_) {
        rem_size_ = v;
        refresh();
    }
}

void Window::set_title(std::string_view title) {
    if (platform_) platform_->set_title(title);
}

void Window::close() { app_->close_window(id_); }

// ------------------------------------------------------------------------------------------ frames

void Window::refresh() {
    if (drawing_) {
        // A change during the frame asks for exactly one more.
        refresh_after_draw_ = true;
        return;
    }
    // Only the first change since the last draw asks the platform; further ones find dirty_ set.
    // draw clears the flag when it begins.
    if (!dirty_ && platform_) platform_->request_frame();
    dirty_ = true;
}

void Window::request_animation_frame() {
    // The window isn't marked dirty yet: begin_animation_tick does that when the platform's next
    // frame arrives. The flag can therefore be set in the middle of a draw without being lost.
    animation_requested_ = true;
    if (platform_) platform_->request_frame();
}

void Window::request_frame_at(double at_ms) {
    if (at_ms <= app_->now_ms()) return request_animation_frame();
    // One timer is kept, for the earliest time asked. With an uncancelled timer set for 100, a
    // request for 150 returns here, while one for 80 cancels it and takes its place.
    if (frame_timer_ && !frame_timer_->cancelled && frame_timer_at_ <= at_ms) return;
    if (frame_timer_) frame_timer_->cancelled = true;
    frame_timer_at_ = at_ms;
    // The window is looked up by id when the timer fires, because it may have been destroyed while
    // the timer was waiting.
    frame_timer_ = app_->executor().add_timer(at_ms, [app = app_, id = id_] {
        if (Window* w = app->window(id)) w->refresh();
    });
}

// Turns requests made since the last platform frame into work for this one. on_frame calls it
// before drawing, so what the coming draw or tick requests is left for a later frame.
void Window::begin_animation_tick() {
    if (animation_requested_) {
        animation_requested_ = false;
        refresh();
    }
    if (std::exchange(tick_requested_, false)) tick_due_ = true;
}

// Works like request_frame_at but ends in tick_due_ instead of dirty_, so draw_due can repaint the
// animations without building the tree again.
void Window::request_tick(double at_ms) {
    if (at_ms <= app_->now_ms()) {
        tick_requested_ = true;
        if (platform_) platform_->request_frame();
        return;
    }
    if (tick_timer_ && !tick_timer_->cancelled && tick_timer_at_ <= at_ms) return;
    if (tick_timer_) tick_timer_->cancelled = true;
    tick_timer_at_ = at_ms;
    tick_timer_ = app_->executor().add_timer(at_ms, [app = app_, id = id_] {
        if (Window* w = app->window(id)) w->tick_due_ = true;
    });
}

void Window::after_next_frame(std::function<void(Window&, App&)> fn) {
    // draw takes this list when it finishes, so a callback added while a frame is being drawn runs
    // after that same frame. The refresh makes sure that a frame comes at all.
    after_frame_.push_back(std::move(fn));
    refresh();
}

void Window::defer(std::function<void(Window&, App&)> fn) {
    app_->defer_for_window(id_, [id = id_, fn = std::move(fn)](App& app) {
        if (Window* w = app.window(id)) fn(*w, app);
    });
}

void Window::draw() {
    // A draw started from within a draw would clear the arena and the stacks that the outer one is
    // still using.
    if (closing_ || drawing_) return;
    // Keyboard focus moved since the last frame: scrolled to from where it was drawn, so this frame
    // shows it in view and with its ring at once.
    reveal_focused(true);
    // From here until drawing_ falls, refresh only notes that one more frame is wanted. dirty_ is
    // cleared after the reveal above, so a change marked by it counts as drawn by this frame.
    drawing_ = true;
    dirty_ = false;
    // The frame applies its paint-only animations itself and asks for the ticks they need.
    tick_requested_ = false;
    tick_due_ = false;
    tick_areas_.reset();
    paint_animations_.clear();
    paint_ranges_.clear();
    paint_base_.clear();
    ++frame_;
    detail::begin_text_frame(*app_);
    // Saved and put back at the end, so a draw that runs while another window is drawing leaves
    // that window as the current one again.
    Window* previous = app_->drawing_window();
    app_->set_drawing_window(this);
    // The scene last presented, including what ticks changed in it, becomes the one to compare
    // with, and the older one is emptied for this frame.
    std::swap(previous_scene_, scene_);
    scene_.clear();
    // The first frame and one with a new size or scale have nothing comparable before them;
    // changed_area and changed_areas then answer nullopt.
    follows_previous_ = frame_ > 1 && previous_viewport_ == viewport_ && previous_scale_ == scale_;
    previous_viewport_ = viewport_;
    previous_scale_ = scale_;
    access_tree_.clear();

    // A Tab landing on a control its list built just now moves the focus after the tree was rendered
    // around the old one, and a prepaint may learn what its own layout depends on: the tree is built
    // once more before anything is painted, so the frame shows what the next one would have.
    for (int pass = 0;; ++pass) {
        // Each pass starts from empty build state, so a rebuild keeps no hitbox, listener or id of
        // the first attempt. There are at most two passes, because the jump back is taken only
        // when pass is 0.
        focus_moved_while_drawing_ = false;
        tab_landed_while_drawing_ = false;
        settle_requested_ = false;
        input_handlers_.clear();
        dependencies_.clear();
        dependencies_.push_back(root_entity_);
        rendered_path_.clear();
        rendered_.clear();
        selectors_.clear();
        painted_texts_.clear();
        deferred_prepaint_.clear();
        deferred_text_styles_.clear();
        raised_.clear();
        raise_scopes_.clear();
        paint_units_ = 0;
        hitboxes_.clear();
        groups_.clear();
        cursors_.clear();
        control_areas_.clear();
        mouse_listeners_.clear();
        key_listeners_.clear();
        dispatch_stack_.clear();
        clicks_.clear();
        hover_listeners_.clear();
        pressables_.clear();
        engine_.clear();
        engine_.set_rem_size(rem_size_);
        id_path_.clear();
        id_path_hashes_.clear();
        id_path_nodes_.clear();
        inert_depth_ = 0;
        arriving_depth_ = 0;
        anonymous_identities_ = 0;
        text_styles_.resize(1);
        // The clip and opacity stacks start with one entry, the whole viewport and full strength,
        // so the paint methods can read back() without a check.
        masks_.assign(1, ContentMask{Bounds{{0, 0}, viewport_}});
        opacities_.assign(1, 1.0f);
        open_layers_.clear();

        // The elements of the last build lived in this arena. Both ways out of the block below
        // call root.reset() first, so no element is alive when the memory is reused.
        arena_.reset();
        {
            FrameArena::Scope scope(arena_);
            AnyElement root = render_(*this, *app_);
            const layout::NodeId node = root.request_layout(*this, *app_);
            engine_.compute(node, layout::AvailableSpace::definite(viewport_.width),
                            layout::AvailableSpace::definite(viewport_.height));
            // Renders ask focus questions about the last frame's tree, and so do prepaints (a list builds
            // its rows there): it stays readable while the new one is built from here.
            last_dispatch_nodes_.swap(dispatch_nodes_);
            // On a second pass the swap makes the first pass's tree the readable one, so focus
            // questions are answered from the attempt just made.
            dispatch_nodes_.clear();
            last_focus_clash_ = std::exchange(focus_clash_, false);
            building_dispatch_ = true;
            focusables_.clear();
            ++focus_pass_;
            tab_marks_.clear();
            focus_layers_.clear();
            focus_layer_ = NO_FOCUS_LAYER;
            tab_order_built_ = false;
            scrollers_.clear();
            scroller_stack_.clear();
            caret_.now.reset();
            cursor_.now.reset();
            root.prepaint(Point{0, 0}, *this, *app_);

            // Deferred layers: prepainted (so their hitboxes lie on top) and painted after the tree,
            // lowest priority first; layers they defer in turn come after them.
            std::stable_sort(
                deferred_prepaint_.begin(), deferred_prepaint_.end(),
                [](const DeferredPrepaint& a, const DeferredPrepaint& b) { return a.priority < b.priority; });
            // Gives a deferred layer its own surroundings: it escapes the clips and fades of the
            // element that deferred it, and keeps only that element's text style and place in the
            // dispatch tree.
            const auto enter_layer = [&](const DeferredPrepaint& d) {
                masks_.assign(1, ContentMask{Bounds{{0, 0}, viewport_}});
                opacities_.assign(1, 1.0f);
                text_styles_.resize(1);
                text_styles_.push_back(deferred_text_styles_[d.text_style]);
                dispatch_stack_.clear();
                if (d.dispatch_parent != NO_NODE) dispatch_stack_.push_back(d.dispatch_parent);
            };
            for (std::size_t i = 0; i < deferred_prepaint_.size(); ++i) {
                // Copied and reached by index, since the prepaint below may defer further layers
                // and so reallocate the vector. Those are appended after the sort and handled
                // later in this same loop.
                const DeferredPrepaint d = deferred_prepaint_[i];
                enter_layer(d);
                focus_layer_ = static_cast<std::uint32_t>(focus_layers_.size());
                const auto begin = static_cast<std::uint32_t>(focusables_.size());
                focus_layers_.push_back({d.focus_parent, d.focus_anchor, begin, begin});
                d.child->prepaint_at(d.bounds, *this, *app_);
                // The layer owns the focusables from begin up to end, which is known only after
                // its child is prepainted. It is reached by index because focus_layers_ may have
                // grown meanwhile.
                focus_layers_[focus_layer_].end = static_cast<std::uint32_t>(focusables_.size());
            }
            focus_layer_ = NO_FOCUS_LAYER;
            // Runs once the hitboxes of the tree and its layers are complete, and before painting,
            // which can then use the result.
            hit_test();
            finish_tab_past();
            if (bool to_caret = false; reveal_focused(false, &to_caret)) {
                // A caret is known only now: this frame is built again at the offsets that show it.
                if (pass == 0 && to_caret) {
                    settle_requested_ = true;
                } else {
                    // On the second pass, or when no caret was involved, the new offsets are left
                    // to the next frame; drawing_ is still set, so this only sets
                    // refresh_after_draw_.
                    refresh();
                }
            }
            if (pass == 0 && (tab_landed_while_drawing_ || settle_requested_)) {
                // What this build asked another frame for, the next build does now.
                refresh_after_draw_ = false;
                app_->notifications_drawn_by(id_);
                building_dispatch_ = false;
                // The tree must be destroyed before the next pass resets the arena that holds it.
                root.reset();
                continue;
            }

            // Painting starts from the same base state as prepaint did, whatever the last deferred
            // layer left on the stacks.
            masks_.assign(1, ContentMask{Bounds{{0, 0}, viewport_}});
            opacities_.assign(1, 1.0f);
            text_styles_.resize(1);
            dispatch_stack_.clear();
            root.paint(*this, *app_);
            for (std::size_t i = 0; i < deferred_prepaint_.size(); ++i) {
                const DeferredPrepaint d = deferred_prepaint_[i];
                enter_layer(d);
                access_tree_.reset_nesting();
                d.child->paint(*this, *app_);
            }
            // The entries point to elements owned by the tree, so they are dropped before the tree
            // is.
            deferred_prepaint_.clear();
            building_dispatch_ = false;
            dispatch_stack_.clear();
            text_styles_.resize(1);
            root.reset();  // the tree lives in the arena: gone before the next reset
        }
        break;
    }
    // What the paint-only animations painted is kept as painted, for the ticks to start from.
    for (PaintRange& range : paint_ranges_) {
        // Copied primitives lie end to end in paint_base_, and base tells where a range starts
        // there. Ranges 2 to 5 and 9 to 11, ends excluded, get bases 0 and 3.
        range.base = static_cast<std::uint32_t>(paint_base_.order().size());
        for (std::uint32_t i = range.first; i < range.end; ++i) push_copy(paint_base_, scene_, scene_.order()[i]);
    }
    // Must follow the copying above: a base that already held an effect would have it applied
    // again at each tick.
    apply_paint_animations();

    // depends_on searches this list by halving, so it has to be sorted before expire_slots asks it
    // about each slot.
    std::sort(dependencies_.begin(), dependencies_.end());
    dependencies_.erase(std::unique(dependencies_.begin(), dependencies_.end()), dependencies_.end());
    expire_slots();
    update_cursor();
    detail::end_text_frame(*app_);
    app_->set_drawing_window(previous);
    drawing_ = false;
    // Focus that moved during the final pass isn't shown by the tree just painted, so one more
    // frame is asked for.
    if (std::exchange(focus_moved_while_drawing_, false)) refresh_after_draw_ = true;
    if (const auto& present = app_->frame_presenter()) present(*this, *app_);
    update_input_method_area();
    // The frame may have moved what lies under a pointer at rest (a resize, a scroll, a page that
    // changed): what it hovers now is reported as a move would report it.
    app_->update([&](App&) { report_hover_changes(); });
    // The focused handle's state is gone, so nothing can hold the focus any more: it is cleared
    // and the change reported with the old value.
    if (focused_ && !focused_state_.lock()) {
        const auto was = focused_;
        focused_.reset();
        focus_changed(was);
    }
    // Comes after drawing_ was cleared, so this refresh really marks the window dirty, and after
    // the hover and focus reports, whose requests it also covers.
    if (std::exchange(refresh_after_draw_, false)) refresh();
    // The list is moved out first, so a callback that registers another one adds it for a later
    // frame. They are deferred rather than called here, and skipped if the window has gone by
    // then.
    auto callbacks = std::move(after_frame_);
    after_frame_.clear();
    for (auto& fn : callbacks) app_->defer_for_window(id_, [id = id_, fn = std::move(fn)](App& app) {
        if (Window* w = app.window(id)) fn(*w, app);
    });
    app_->flush_effects();
}

// After a tick this is the box around the ticked areas, empty if nothing changed; after a draw it
// comes from comparing the two scenes. nullopt means that no comparison is possible, so the whole
// window must be taken as changed.
std::optional<Bounds> Window::changed_area() const {
    if (tick_areas_) {
        Bounds all;
        for (const Bounds& b : *tick_areas_) {
            // The first box is taken as it is: joining it with the empty starting box would
            // stretch the result to that box's corner.
            all = all.empty() ? b
                              : Bounds::from_corners({std::min(all.left(), b.left()), std::min(all.top(), b.top())},
                                                     {std::max(all.right(), b.right()), std::max(all.bottom(), b.bottom())});
        }
        return all;
    }
    if (!follows_previous_) return std::nullopt;
    return ui::changed_area(previous_scene_, scene_);
}

std::optional<std::vector<Bounds>> Window::changed_areas() const {
    if (tick_areas_) return *tick_areas_;
    if (!follows_previous_) return std::nullopt;
    return ui::changed_areas(previous_scene_, scene_);
}

// A full draw comes before a tick and makes it needless, as draw applies the animations itself and
// clears tick_due_.
void Window::draw_due() {
    if (dirty_) {
        draw();
    } else if (tick_due_) {
        tick();
    }
}

void Window::defer_prepaint(AnyElement& child, Bounds bounds, int priority) {
    // The style is copied because the stack will have changed by the time the layer is prepainted.
    // The child is kept by address and must live until the frame has painted it.
    deferred_text_styles_.push_back(text_styles_.back());
    deferred_prepaint_.push_back({&child, bounds, priority, static_cast<std::uint32_t>(deferred_text_styles_.size() - 1),
                                  current_dispatch_node(), focus_layer_, static_cast<std::uint32_t>(focusables_.size())});
}

// Drops the state of elements that this frame didn't use. Focus handles are first put aside in
// resting_focus_, from where revive_focus_slot can bring them back; when 256 are resting, the one
// with the lowest last_frame makes room for the next.
void Window::expire_slots() {
    // Touched through keyed_state or an element with its id, or read through a handle this frame.
    constexpr std::size_t MAX_RESTING = 256;
    const std::type_index focus_type(typeid(FocusHandle));
    std::erase_if(slots_, [&](const auto& entry) {
        if (entry.second.last_frame == frame_ || depends_on(entry.second.entity->id)) return false;
        if (entry.second.type == focus_type) {
            if (resting_focus_.size() >= MAX_RESTING) {
                // The longest resting goes.
                resting_focus_.erase(std::ranges::min_element(resting_focus_, {}, [](const auto& e) {
                    return e.second.last_frame;
                }));
            }
            resting_focus_.insert_or_assign(entry.first, entry.second);
        }
        return true;
    });
}

Window::Slot* Window::revive_focus_slot(const ElementId& id) {
    if (resting_focus_.empty()) return nullptr;
    const auto it = find_in(resting_focus_, id);
    if (it == resting_focus_.end()) return nullptr;
    // Moves the map node itself back among the live slots, so the handle keeps its identity.
    // last_frame isn't updated here and still holds its old value.
    return &slots_.insert(resting_focus_.extract(it)).position->second;
}

// ------------------------------------------------------------------------------------------ slots and ids

void Window::push_element_id(const ElementId& id) {
    // The three vectors grow and shrink together, one entry per open id. The hash extends that of
    // the enclosing path, and NO_PATH_NODE marks an id that record_bounds hasn't stored yet.
    id_path_hashes_.push_back(GlobalElementId::extend_hash(id_path_hash(), id));
    id_path_.push_back(id);
    id_path_nodes_.push_back(NO_PATH_NODE);
}
void Window::pop_element_id() {
    id_path_.pop_back();
    id_path_hashes_.pop_back();
    id_path_nodes_.pop_back();
}

std::size_t Window::id_path_hash() const noexcept {
    return id_path_hashes_.empty() ? GlobalElementId::EMPTY_PATH_HASH : id_path_hashes_.back();
}

GlobalElementId Window::global_id(const ElementId& id) const {
    // The path is put together in a buffer kept from call to call, and hashed from the path's running
    // hash rather than id by id again.
    thread_local std::vector<ElementId> path;
    path.assign(id_path_.begin(), id_path_.end());
    path.push_back(id);
    GlobalElementId global;
    global.assign(path, GlobalElementId::extend_hash(id_path_hash(), id));
    // Releases the copied ids but keeps the vector's capacity for the next call.
    path.clear();
    return global;
}

Window::SlotMap::iterator Window::find_in(SlotMap& map, const ElementId& id) {
    const std::size_t hash = GlobalElementId::extend_hash(id_path_hash(), id);
    // The id is on the path only for the lookup, so the key can be a view of the full path instead
    // of a newly built one. The pop below restores the path before anyone else reads it.
    id_path_.push_back(id);
    const auto it = map.find(SlotKeyView{id_path_, hash});
    id_path_.pop_back();
    return it;
}

Window::Slot* Window::find_slot(const ElementId& id) {
    if (slots_.empty()) return nullptr;
    const auto it = find_in(slots_, id);
    return it == slots_.end() ? nullptr : &it->second;
}

void Window::touch_slot(const ElementId& id) {
    // Marks the slot as used in the current frame, which keeps expire_slots from removing it.
    if (Slot* slot = find_slot(id)) slot->last_frame = frame_;
}

void Window::slot_type_mismatch(const ElementId& id, std::string_view stored, std::string_view wanted) const {
    fatal(std::string("keyed state \"") + global_id(id).to_string() + "\" holds a " + std::string(stored) +
          ", not a " + std::string(wanted));
}

// ------------------------------------------------------------------------------------------ layout and text

layout::NodeId Window::request_layout(const Style& style, std::span<const layout::NodeId> children) {
    return engine_.add_node(style.to_layout(), children);
}

layout::NodeId Window::request_measured_layout(const Style& style, layout::MeasureFn measure, void* context) {
    return engine_.add_leaf(style.to_layout(), measure, context);
}

void Window::push_text_style(const TextStyleRefinement& refinement) {
    // The new entry starts as a copy of the enclosing style, so what the refinement leaves alone
    // is inherited.
    text_styles_.push_back(text_styles_.back());
    text_styles_.back().refine(refinement);
}

void Window::pop_text_style() {
    if (text_styles_.size() > 1) text_styles_.pop_back();
}

// ------------------------------------------------------------------------------------------ painting

void Window::push_content_mask(Bounds bounds, Corners<float> radii) {
    // Each clip is cut by the one around it, so a nested mask can only narrow what is visible.
    masks_.push_back(masks_.back().intersect(bounds, radii));
}

void Window::pop_content_mask() {
    if (masks_.size() > 1) masks_.pop_back();
}

// Fades multiply: 0.5 inside 0.5 gives 0.25. The factor is clamped first, so a nested element
// can't become stronger than its surroundings.
void Window::push_opacity(float factor) { opacities_.push_back(opacities_.back() * clamp_unit(factor)); }

void Window::pop_opacity() {
    if (opacities_.size() > 1) opacities_.pop_back();
}

void Window::push_layer(float factor) {
    const float outer = open_layers_.empty() ? 1.0f : open_layers_.back().opacity;
    push_opacity(factor);
    // If the enclosing layer was opened at 0.8 and a plain fade of 0.5 lies between, a new factor
    // of 0.5 carries 0.2 and the layer gets 0.2 / 0.8 = 0.25.
    const float carried = opacities_.back();
    // The layer takes in every fade since the layer it lies in, so its primitives draw apart at full strength.
    if (carried > 0 && carried < outer) {
        open_layers_.push_back({scene_.begin_layer(carried / outer), carried});
    } else {
        // Nothing is left to fade, or nothing would show, so the scene gets no layer. An entry is
        // pushed all the same to keep pop_layer balanced, and it passes the outer strength on to
        // layers opened inside.
        open_layers_.push_back({NO_LAYER, outer});
    }
}

void Window::pop_layer() {
    if (!open_layers_.empty()) {
        if (open_layers_.back().index != NO_LAYER) scene_.end_layer(open_layers_.back().index);
        open_layers_.pop_back();
    }
    pop_opacity();
}

void Window::open_raise_scope() {
    // Records where this scope's entries start in raised_, and how many paint units and layers are
    // open. With one unit and one layer the mark is 2; another layer opened inside makes it 3, and
    // defer_raised then refuses.
    raise_scopes_.push_back({raised_.size(), paint_units_ + static_cast<std::uint32_t>(open_layers_.size())});
}

void Window::close_raise_scope(App& app) {
    if (raise_scopes_.empty()) return;
    const std::size_t first = raise_scopes_.back().first;
    raise_scopes_.pop_back();
    // Painted in the order met; one raised inside another paints where it stands in it.
    const bool was = painting_raised_;
    // While this is set, defer_raised refuses, so raised_ doesn't grow during the loop and nested
    // raised elements are painted in place.
    painting_raised_ = true;
    for (std::size_t i = first; i < raised_.size(); ++i) {
        const RaisedPaint r = raised_[i];
        // The clip and opacity saved when the element was deferred are put back as they were, not
        // combined with those in force now.
        masks_.push_back(r.mask);
        opacities_.push_back(r.opacity);
        r.element->paint(r.bounds, *this, app);
        opacities_.pop_back();
        masks_.pop_back();
    }
    painting_raised_ = was;
    // Removes only this scope's entries; those of an enclosing scope lie before first and still
    // wait for their own close.
    raised_.resize(first);
}

// False means that the element wasn't queued and nothing was recorded. True means that
// close_raise_scope will paint it, so the element must live until then.
bool Window::defer_raised(Element& element, Bounds bounds) {
    if (painting_raised_ || raise_scopes_.empty()) return false;
    if (raise_scopes_.back().units != paint_units_ + open_layers_.size()) return false;
    raised_.push_back({&element, bounds, masks_.back(), opacities_.back()});
    return true;
}

namespace {

// Rejects NaN, infinities and negative sizes. A size of zero passes and is left for the callers to
// judge.
bool finite_bounds(const Bounds& b) noexcept {
    return std::isfinite(b.origin.x) && std::isfinite(b.origin.y) && std::isfinite(b.size.width) &&
           std::isfinite(b.size.height) && b.size.width >= 0 && b.size.height >= 0;
}

// Visible through the clip: a primitive entirely outside it is dropped. Asked once per glyph, so kept
// inline whatever else this file grows.
[[gnu::always_inline]] inline bool visible_in(const Bounds& b, const ContentMask& mask) noexcept {
    return !mask.bounds.empty() && b.intersects(mask.bounds);
}

Corners<float> clamp_radii(Corners<float> r, Bounds b) noexcept {
    // Half the shorter side is the limit, so two corners can't overlap along an edge: a box of 40
    // by 20 allows at most 10.
    const float limit = std::min(b.size.width, b.size.height) / 2;
    const auto one = [&](float v) { return std::min(sanitize_length(v), limit); };
    return {one(r.top_left), one(r.top_right), one(r.bottom_right), one(r.bottom_left)};
}

template <class T>
void push_copy_of(Scene& into, const T& primitive) {
    if constexpr (std::is_same_v<T, Path>) {
        into.push(Path(primitive));
    } else {
        into.push(primitive);
    }
}

void move_by(Bounds& b, Point offset) noexcept { b.origin = b.origin + offset; }

// Only the primitive moves and fades; its clip stays where it was, so an element sliding out is
// still cut at the same edge.
void apply_effect(Quad& q, const PaintEffect& e) noexcept {
    move_by(q.bounds, e.offset);
    q.background.color = q.background.color.fade(e.opacity);
    q.background.color2 = q.background.color2.fade(e.opacity);
    q.border_color = q.border_color.fade(e.opacity);
}
void apply_effect(Shadow& s, const PaintEffect& e) noexcept {
    move_by(s.bounds, e.offset);
    // The shadow keeps the box that casts it beside its own bounds, and both must move by the same
    // offset to stay aligned.
    move_by(s.box, e.offset);
    s.color = s.color.fade(e.opacity);
}
void apply_effect(MonochromeSprite& s, const PaintEffect& e) noexcept {
    move_by(s.bounds, e.offset);
    s.color = s.color.fade(e.opacity);
    s.rotation += e.rotation;
}
void apply_effect(PolychromeSprite& s, const PaintEffect& e) noexcept {
    move_by(s.bounds, e.offset);
    s.opacity *= e.opacity;
}
void apply_effect(Underline& u, const PaintEffect& e) noexcept {
    u.origin = u.origin + e.offset;
    u.color = u.color.fade(e.opacity);
}
void apply_effect(Path& p, const PaintEffect& e) noexcept {
    move_by(p.bounds, e.offset);
    // The points are absolute positions, so moving the bounds alone would leave the drawn outline
    // behind.
    for (Point& point : p.points) point = point + e.offset;
    p.color = p.color.fade(e.opacity);
}

// A paint-only rotation turns sprites about their own centres and paths about the centre of the
// animated element's bounds (`pivot`), clockwise on screen as sprites turn; the path's bounds are again
// the box of its points grown by half its stroke, as the builder made them.
void turn(Path& p, float radians, Point pivot) noexcept {
    if (radians == 0 || p.points.empty()) return;
    const float c = std::cos(radians), s = std::sin(radians);
    constexpr float far = std::numeric_limits<float>::infinity();
    float left = far, top = far, right = -far, bottom = -far;
    for (Point& point : p.points) {
        const Point d = point - pivot;
        // With a quarter turn c is 0 and s is 1, so a point 10 to the right of the pivot lands 10
        // below it, which is clockwise when y grows downwards.
        point = {pivot.x + c * d.x - s * d.y, pivot.y + s * d.x + c * d.y};
        left = std::min(left, point.x);
        top = std::min(top, point.y);
        right = std::max(right, point.x);
        bottom = std::max(bottom, point.y);
    }
    const float pad = p.stroke_width / 2;
    p.bounds = Bounds::from_corners({left - pad, top - pad}, {right + pad, bottom + pad});
}

// An effect comes from a caller's function and may hold anything. Broken values become neutral
// ones: no offset, full opacity, no rotation. Finite offsets are limited to a million either way.
PaintEffect sanitized(PaintEffect e) noexcept {
    const auto length = [](float v) { return std::isfinite(v) ? std::clamp(v, -1e6f, 1e6f) : 0.0f; };
    e.offset = {length(e.offset.x), length(e.offset.y)};
    e.opacity = std::isfinite(e.opacity) ? clamp_unit(e.opacity) : 1.0f;
    if (!std::isfinite(e.rotation)) e.rotation = 0;
    return e;
}

}  // namespace

void Window::push_copy(Scene& into, const Scene& from, Scene::Entry e) {
    from.visit(e, [&](const auto& primitive) { push_copy_of(into, primitive); });
}

// ------------------------------------------------------------------------------------------ paint-only animations

void Window::add_paint_animation(std::size_t first, Bounds bounds, double start_ms, const Animation& animation,
                                 std::function<PaintEffect(float, Bounds)> effect) {
    // The animation owns the primitives added to the scene's order since first; end is excluded.
    const auto end = static_cast<std::uint32_t>(scene_.order().size());
    // Painted nothing (clipped away or faded out): nothing to tick.
    if (first >= end || !effect) return;
    const auto begin = static_cast<std::uint32_t>(first);
    // An animation painted inside this one is covered by its range.
    while (!paint_ranges_.empty() && paint_ranges_.back().first >= begin) paint_ranges_.pop_back();
    // Ranges are kept from overlapping so that a tick copies and restores each primitive once: an
    // inner range 5 to 8 gives way to an outer 3 to 10. The inner animation stays in
    // paint_animations_ ahead of the outer one, so its effect is applied first.
    paint_ranges_.push_back({begin, end, 0});
    // Visibility is decided now, while the element's clip and opacity are still on the stacks; a
    // later tick couldn't work it out.
    paint_animations_.push_back({begin, end, bounds, paints_visibly(bounds), start_ms, animation, std::move(effect)});
}

void Window::apply_paint_animations() {
    const double now = app_->now_ms();
    for (const PaintAnimation& a : paint_animations_) {
        const detail::AnimationProgress progress = detail::progress_at(a.start_ms, now, a.animation);
        const float eased = a.animation.easing ? a.animation.easing(progress.t) : progress.t;
        const PaintEffect effect = sanitized(a.effect(eased, a.bounds));
        // A neutral effect changes nothing, so the primitives needn't be rewritten.
        if (effect != PaintEffect{}) {
            for (std::uint32_t i = a.first; i < a.end; ++i)
                scene_.rewrite(scene_.order()[i], [&](auto& primitive) {
                    // A path is turned before it is moved, because the pivot is the centre of the
                    // bounds before any offset.
                    if constexpr (std::is_same_v<std::decay_t<decltype(primitive)>, Path>)
                        turn(primitive, effect.rotation, a.bounds.center());
                    apply_effect(primitive, effect);
                });
        }
        // An animation that can't be seen doesn't keep the window ticking, though its effect is
        // still applied whenever something else causes a draw or tick.
        if (progress.running && a.visible) request_tick(progress.next_frame_ms);
    }
}

// A layer is drawn as one (and whether apart depends on all it holds): one that a ticked animation
// paints into may change all over its run.
template <class Ranges>
void add_ticked_layers(const Scene& scene, const Ranges& ranges, std::vector<Bounds>& areas) {
    for (const Layer& layer : scene.layers()) {
        const bool ticked = std::any_of(ranges.begin(), ranges.end(), [&](const auto& r) {
            // Both runs exclude their end: a layer from 4 to 9 overlaps a range from 8 to 12, but
            // not one from 9 to 12.
            return r.first < layer.end && layer.first < r.end;
        });
        if (!ticked) continue;
        Bounds run;
        for (std::uint32_t i = layer.first; i < layer.end && i < scene.order().size(); ++i) {
            scene.visit(scene.order()[i], [&](const auto& primitive) {
                // Only what shows through the primitive's own clip counts, so hidden parts don't
                // enlarge the area to repaint.
                const Bounds touched = reach(primitive).intersect(primitive.clip.bounds);
                if (touched.empty()) return;
                run = run.empty() ? touched
                                  : Bounds::from_corners({std::min(run.left(), touched.left()), std::min(run.top(), touched.top())},
                                                         {std::max(run.right(), touched.right()),
                                                          std::max(run.bottom(), touched.bottom())});
            });
        }
        if (!run.empty()) areas.push_back(run);
    }
}

// Advances the paint-only animations within the existing scene: the primitives are put back to
// their painted state, the effects for the present time are applied, and copies from before and
// after are compared. No element is rendered or laid out.
void Window::tick() {
    tick_due_ = false;
    if (closing_ || drawing_ || frame_ == 0) return;
    ++ticks_;
    // Both copies take the ranges in the same order, so their primitives correspond when the two
    // scenes are compared.
    const auto copy_ranges = [&](Scene& into) {
        into.clear();
        for (const PaintRange& range : paint_ranges_)
            for (std::uint32_t i = range.first; i < range.end; ++i) push_copy(into, scene_, scene_.order()[i]);
    };
    copy_ranges(tick_before_);
    for (const PaintRange& range : paint_ranges_) {
        // i walks the scene while b walks the kept copies in step. A range starting at 9 with base
        // 3 restores entry 9 from copy 3 and entry 10 from copy 4.
        for (std::uint32_t i = range.first, b = range.base; i < range.end; ++i, ++b) {
            paint_base_.visit(paint_base_.order()[b], [&](const auto& painted) {
                scene_.rewrite(scene_.order()[i], [&](auto& primitive) {
                    // The nested visit is compiled for each pairing of primitive types, and only
                    // matching types can be assigned. The copy was made from this very entry, so
                    // at run time the types match.
                    if constexpr (std::is_same_v<std::decay_t<decltype(primitive)>, std::decay_t<decltype(painted)>>)
                        primitive = painted;
                });
            });
        }
    }
    apply_paint_animations();
    copy_ranges(tick_after_);
    // Once this is set, changed_area and changed_areas answer for the tick and not for the last
    // draw, so it must be filled before the presenter runs.
    tick_areas_ = ui::changed_areas(tick_before_, tick_after_);
    if (!tick_areas_->empty()) add_ticked_layers(scene_, paint_ranges_, *tick_areas_);
    if (const auto& present = app_->frame_presenter()) present(*this, *app_);
}


bool Window::paints_visibly(Bounds bounds) const noexcept {
    const Bounds& mask = masks_.back().bounds;
    if (mask.empty() || opacities_.back() <= 0 || !finite_bounds(bounds)) return false;
    // Edges that merely touch count as visible, and so do bounds of zero size within the clip:
    // what the element paints may reach beyond its own box.
    return bounds.left() <= mask.right() && mask.left() <= bounds.right() && bounds.top() <= mask.bottom() &&
           mask.top() <= bounds.bottom();
}

void Window::add_painted_text(const SharedString& text, Bounds bounds, Bounds lines) {
    // The ink is the part of the lines that shows through the current clip; text clipped away
    // entirely is still recorded, with empty ink.
    const Bounds ink = lines.intersect(content_mask().bounds);
    painted_texts_.push_back({text, bounds, ink.empty() ? Bounds{} : ink,
                              drawn_boxes_.empty() ? std::nullopt : std::optional<Bounds>(drawn_boxes_.back())});
}

// The paint methods share one pattern: drop what is faded out, not finite or outside the clip,
// then apply the accumulated opacity, tidy the remaining values and store the clip with the
// primitive. Later stack changes therefore don't affect what is already in the scene.
void Window::paint_quad(Quad quad) {
    if (opacities_.back() <= 0) return;
    if (!finite_bounds(quad.bounds)) return;
    const ContentMask& mask = masks_.back();
    if (!visible_in(quad.bounds, mask)) return;
    const float o = opacities_.back();
    quad.background.color = quad.background.color.fade(o);
    quad.background.color2 = quad.background.color2.fade(o);
    quad.border_color = quad.border_color.fade(o);
    quad.border_widths = {sanitize_length(quad.border_widths.top), sanitize_length(quad.border_widths.right),
                          sanitize_length(quad.border_widths.bottom), sanitize_length(quad.border_widths.left)};
    quad.corner_radii = clamp_radii(quad.corner_radii, quad.bounds);
    if (!std::isfinite(quad.background.angle)) quad.background.angle = 180;
    // Stops may lie beyond the element (a strip showing part of a longer ramp); only NaN and infinities
    // fall back to the element's ends.
    if (!std::isfinite(quad.background.stop1)) quad.background.stop1 = 0;
    if (!std::isfinite(quad.background.stop2)) quad.background.stop2 = 1;
    quad.clip = mask;
    scene_.push(quad);
}

void Window::paint_shadows(Bounds bounds, Corners<float> radii, std::span<const BoxShadow> shadows) {
    if (opacities_.back() <= 0) return;
    if (!finite_bounds(bounds)) return;
    const ContentMask& mask = masks_.back();
    const float o = opacities_.back();
    const Corners<float> box_radii = clamp_radii(radii, bounds);
    for (const BoxShadow& s : shadows) {
        if (!std::isfinite(s.offset.x) || !std::isfinite(s.offset.y) || !std::isfinite(s.spread_radius)) continue;
        const float blur = sanitize_length(s.blur_radius);
        const float spread = std::clamp(s.spread_radius, -1e6f, 1e6f);
        Shadow shadow;
        // Spread grows the box on each side: 5 turns 100 by 50 into 110 by 60. A negative spread
        // shrinks it, and the size stops at zero.
        shadow.bounds = {{bounds.origin.x + s.offset.x - spread, bounds.origin.y + s.offset.y - spread},
                         {std::max(0.0f, bounds.size.width + 2 * spread), std::max(0.0f, bounds.size.height + 2 * spread)}};
        // Rounded corners follow the spread, so a radius of 8 becomes 12 with a spread of 4 and 0
        // with -10. A square corner stays square.
        const auto grow = [&](float r) { return r > 0 ? std::max(0.0f, r + spread) : 0.0f; };
        shadow.corner_radii = clamp_radii({grow(radii.top_left), grow(radii.top_right), grow(radii.bottom_right),
                                           grow(radii.bottom_left)},
                                          shadow.bounds);
        shadow.color = s.color.fade(o);
        shadow.blur_radius = blur;
        shadow.box = bounds;
        shadow.box_radii = box_radii;
        if (shadow.color.is_transparent() || shadow.bounds.empty()) continue;
        // The blur is given room for three times its radius on each side: a shadow 100 wide with a
        // blur of 4 is tested as 124 wide. Without this, a shadow whose box is just outside the
        // clip would lose its visible edge.
        const Bounds reach = {{shadow.bounds.origin.x - 3 * blur, shadow.bounds.origin.y - 3 * blur},
                              {shadow.bounds.size.width + 6 * blur, shadow.bounds.size.height + 6 * blur}};
        if (!visible_in(reach, mask)) continue;
        shadow.clip = mask;
        scene_.push(shadow);
    }
}

void Window::paint_path(Path path) {
    if (opacities_.back() <= 0) return;
    if (path.contours.empty() || !finite_bounds(path.bounds)) return;
    const ContentMask& mask = masks_.back();
    // A path with no width or no height, such as a straight level line, is kept even when the box
    // test fails, since its stroke can still show.
    if (!visible_in(path.bounds, mask) && !(path.bounds.size.width == 0 || path.bounds.size.height == 0)) return;
    path.color = path.color.fade(opacities_.back());
    if (path.color.is_transparent()) return;
    path.clip = mask;
    scene_.push(std::move(path));
}

void Window::paint_underline(Underline underline) {
    if (opacities_.back() <= 0) return;
    if (!std::isfinite(underline.origin.x) || !std::isfinite(underline.origin.y)) return;
    underline.width = sanitize_length(underline.width);
    underline.thickness = sanitize_length(underline.thickness);
    // The visibility test takes the line as at least 1 thick, so a very thin underline isn't
    // dropped; the stored thickness stays as given.
    const Bounds b{underline.origin, {underline.width, std::max(underline.thickness, 1.0f)}};
    const ContentMask& mask = masks_.back();
    if (underline.width <= 0 || !visible_in(b, mask)) return;
    underline.color = underline.color.fade(opacities_.back());
    underline.clip = mask;
    scene_.push(underline);
}

void Window::paint_monochrome_sprite(const MonochromeSprite& sprite) {
    const float opacity = opacities_.back();
    if (opacity <= 0) return;
    if (!finite_bounds(sprite.bounds)) return;
    const ContentMask& mask = masks_.back();
    if (!visible_in(sprite.bounds, mask)) return;
    // Built once as drawn: every glyph painted comes here.
    scene_.push(MonochromeSprite{.bounds = sprite.bounds,
                                 .clip = mask,
                                 .color = sprite.color.fade(opacity),
                                 .tile = sprite.tile,
                                 .rotation = std::isfinite(sprite.rotation) ? sprite.rotation : 0.0f});
}

void Window::paint_polychrome_sprite(PolychromeSprite sprite) {
    if (opacities_.back() <= 0) return;
    if (!finite_bounds(sprite.bounds)) return;
    const ContentMask& mask = masks_.back();
    if (!visible_in(sprite.bounds, mask)) return;
    // A sprite with its own colours has no single colour to fade, so the accumulated opacity is
    // multiplied into its opacity field.
    sprite.opacity = clamp_unit(sprite.opacity) * opacities_.back();
    sprite.corner_radii = clamp_radii(sprite.corner_radii, sprite.bounds);
    sprite.clip = mask;
    scene_.push(sprite);
}

// ------------------------------------------------------------------------------------------ queries

void Window::record_bounds(const ElementId* id, const SharedString& selector, Bounds bounds) {
    if (id) {
        // Takes in the ids pushed since the last record (the ones before are in already), then its own.
        std::size_t first = id_path_nodes_.size();
        while (first > 0 && id_path_nodes_[first - 1] == NO_PATH_NODE) --first;
        std::uint32_t parent = first > 0 ? id_path_nodes_[first - 1] : NO_PATH_NODE;
        // Paths are stored as nodes linked to their parents, so siblings share their prefix. With
        // a and b open, recording x adds a, b and x; recording y next adds only y, linked to the
        // same b.
        for (std::size_t i = first; i < id_path_.size(); ++i) {
            rendered_path_.push_back({id_path_[i], parent});
            parent = id_path_nodes_[i] = static_cast<std::uint32_t>(rendered_path_.size() - 1);
        }
        rendered_path_.push_back({*id, parent});
        rendered_.push_back({static_cast<std::uint32_t>(rendered_path_.size() - 1),
                             static_cast<std::uint32_t>(id_path_.size() + 1), bounds});
    }
    if (!selector.empty()) selectors_.emplace_back(selector, bounds);
}

// Compares from the innermost id outwards. It succeeds only if the stored path runs out exactly
// when the given one does, so a mere suffix doesn't match.
bool Window::rendered_path_is(std::uint32_t node, std::span<const ElementId> path) const noexcept {
    for (std::size_t i = path.size(); i-- > 0; node = rendered_path_[node].parent) {
        if (node == NO_PATH_NODE || !(rendered_path_[node].id == path[i])) return false;
    }
    return node == NO_PATH_NODE;
}

// Matches the last id alone, whatever path it lies under. The search runs backwards, so of several
// elements with the same id the one recorded last wins.
std::optional<Bounds> Window::bounds_of(const ElementId& id) const {
    for (auto it = rendered_.rbegin(); it != rendered_.rend(); ++it)
        if (rendered_path_[it->node].id == id) return it->bounds;
    return std::nullopt;
}

std::optional<Bounds> Window::bounds_of(const GlobalElementId& id) const {
    const auto want = id.path();
    for (auto it = rendered_.rbegin(); it != rendered_.rend(); ++it)
        if (it->length == want.size() && rendered_path_is(it->node, want)) return it->bounds;
    return std::nullopt;
}

std::optional<Bounds> Window::bounds_for_selector(std::string_view selector) const {
    for (auto it = selectors_.rbegin(); it != selectors_.rend(); ++it)
        if (it->first == selector) return it->second;
    return std::nullopt;
}

std::vector<GlobalElementId> Window::rendered_ids() const {
    std::vector<GlobalElementId> out;
    out.reserve(rendered_.size());
    std::vector<ElementId> path;
    for (const auto& r : rendered_) {
        path.clear();
        // The parent links lead from the element up to the root, so the ids are gathered backwards
        // and then reversed.
        for (std::uint32_t n = r.node; n != NO_PATH_NODE; n = rendered_path_[n].parent) path.push_back(rendered_path_[n].id);
        std::ranges::reverse(path);
        out.emplace_back(std::span<const ElementId>(path));
    }
    return out;
}

// ------------------------------------------------------------------------------------------ dependencies

void Window::record_dependency(EntityId entity) {
    // Skips only a direct repeat, which is cheap to notice; other duplicates stay until draw sorts
    // the list.
    if (!dependencies_.empty() && dependencies_.back() == entity) return;
    dependencies_.push_back(entity);
}

bool Window::depends_on(EntityId entity) const {
    // Holds only while the list is sorted, which draw sees to after painting; during a build the
    // entries are still in the order recorded.
    return std::binary_search(dependencies_.begin(), dependencies_.end(), entity);
}

// ------------------------------------------------------------------------------------------ platform

void Window::on_frame() {
    begin_animation_tick();
    if (needs_frame()) {
        draw_due();
    } else if (frame_ > 0 && !closing_) {
        // Nothing changed, yet the platform asks (a window that lost its pixels, or a frame asked for
        // that a draw already answered): the same frame again, which differs nowhere from the one
        // presented; a surface that lost its pixels knows that itself.
        previous_scene_ = scene_;
        tick_areas_.reset();
        if (const auto& present = app_->frame_presenter()) present(*this, *app_);
    }
}

void Window::on_resize(Size size, float scale_factor) {
    viewport_ = {sanitize_length(size.width), sanitize_length(size.height)};
    // A scale that is zero, negative or not finite is replaced by 1. The next draw notices a
    // changed size or scale and gives up comparing with the last scene.
    scale_ = scale_factor > 0 && std::isfinite(scale_factor) ? scale_factor : 1;
    refresh();
}

void Window::on_active_changed(bool active) {
    if (active_ == active) return;
    active_ = active;
    refresh();
    std::erase_if(activation_, [](const auto& a) { return !a.first->active; });
    // The listeners are copied because a call may add or remove some, which would upset a loop
    // over the live list. Each is checked again before its call, as an earlier one may have
    // switched it off.
    const auto listeners = activation_;
    app_->update([&](App& app) {
        for (const auto& [listener, fn] : listeners)
            if (listener->active) fn(active, *this, app);
    });
}

bool Window::on_close_requested() {
    // Closed after the platform's callback returns: the platform window must outlive this call.
    mark_closing();
    app_->executor().post([app = app_, id = id_] { app->close_window(id); });
    app_->platform().wake();
    return true;
}

}  // namespace ui
