#pragma once
// A window: renders its root view into a fresh element tree every frame it needs one, lays it out,
// prepaints and paints it into its Scene. It also holds what outlives frames: keyed state slots (kept
// while something with their id renders), the frame's entity dependencies (for redraws on notify)
// and the bounds of id'd elements from the last frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/accessibility.hpp"
#include "ui/animation.hpp"
#include "ui/app.hpp"
#include "ui/arena.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/layout/engine.hpp"
#include "ui/path.hpp"
#include "ui/platform.hpp"
#include "ui/scene.hpp"
#include "ui/style.hpp"
#include "ui/text/input_handler.hpp"

namespace ui {

namespace detail {
struct RowTab;
struct ScrollState;
struct ListStateData;
}  // namespace detail
class ScrollHandle;
class ListState;

class Window final : public PlatformWindowHandler {
public:
    Window(App& app, std::uint64_t id, std::function<AnyElement(Window&, App&)> render, EntityId root_entity);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] std::uint64_t id() const noexcept { return id_; }
    [[nodiscard]] WindowHandle handle() const;
    [[nodiscard]] App& app() const noexcept { return *app_; }
    [[nodiscard]] PlatformWindow& platform_window() const noexcept { return *platform_; }

    // ---- geometry and settings
    [[nodiscard]] Size viewport_size() const noexcept { return viewport_; }
    [[nodiscard]] float scale_factor() const noexcept { return scale_; }
    [[nodiscard]] float rem_size() const noexcept { return rem_size_; }
    void set_rem_size(float px);
    [[nodiscard]] bool is_window_active() const noexcept { return active_; }
    void set_title(std::string_view title);
    void close();

    // ---- window controls
    // Which controls the window was opened to offer.
    [[nodiscard]] bool can_minimize() const noexcept { return can_minimize_; }
    [[nodiscard]] bool can_maximize() const noexcept { return can_maximize_; }
    // Opened without the desktop's frame (the app draws its own title bar).
    [[nodiscard]] bool is_frameless() const noexcept { return frameless_; }
    // What shows where the window paints nothing: its frames are cleared to white, or to nothing.
    [[nodiscard]] WindowBackground background() const noexcept { return background_; }
    // Takes the chrome settings of the options the window was opened with.
    void set_chrome(const WindowOptions& options) noexcept {
        const bool normal = options.kind == WindowKind::Normal;
        can_minimize_ = options.minimizable && normal;
        can_maximize_ = options.maximizable && normal;
        frameless_ = options.frameless;
        background_ = options.background;
    }
    [[nodiscard]] bool is_maximized() const;
    void minimize();
    // Maximises the window, or restores it when maximised.
    void zoom();
    // Moves the window with the pointer until the button is released: the window manager's move
    // where there is one, else the window follows its own pointer events.
    void start_move();
    [[nodiscard]] bool is_following_pointer() const noexcept { return move_anchor_.has_value(); }
    // Marks `hitbox` (this frame) as a window control area (prepaint).
    void mark_control_area(WindowControlArea area, HitboxId hitbox) { control_areas_.emplace_back(hitbox, area); }
    // The control area under `point` in the last frame, topmost first, unless something blocks it.
    std::optional<WindowControlArea> control_area_at(Point point) override;

    // ---- frames
    // Asks for a new frame (the tree is rebuilt from the root view).
    void refresh();
    // Asks for a frame at the next display refresh (animations call this every frame).
    void request_animation_frame();
    // Asks for a frame at `at_ms` on the app's clock (an animation that changes only at some instants
    // sleeps until the next one). The soonest such wish stands; one already due asks at once.
    void request_frame_at(double at_ms);
    // From a prepaint: what it stored changes this frame's layout (a width measured from content).
    // The tree is built once more before anything is painted, so the frame shows at once what the
    // next would have; once a frame, and only in frames that ask.
    void settle_before_paint() noexcept {
        if (drawing_) settle_requested_ = true;
    }
    // Runs fn after the next frame is drawn, and asks for that frame.
    void after_next_frame(std::function<void(Window&, App&)> fn);
    // Runs fn after the current update or dispatch; dropped if the window closes first.
    void defer(std::function<void(Window&, App&)> fn);
    // A frame is due, or a tick of the paint-only animations.
    [[nodiscard]] bool needs_frame() const noexcept { return dirty_ || tick_due_; }
    // Builds, lays out, prepaints and paints a frame into scene().
    void draw();
    // Draws what is due: a frame when anything asked for one, else a tick.
    void draw_due();
    // Ticks drawn so far: the last frame's scene with each paint-only animation (ui::animate_paint)
    // re-applied at the clock's time, presented without rendering or laying out anything.
    [[nodiscard]] std::uint64_t tick_count() const noexcept { return ticks_; }
    [[nodiscard]] const Scene& scene() const noexcept { return scene_; }
    // Where this frame paints otherwise than the one presented before it (so a presenter that kept
    // those pixels repaints only there; empty for the same frame shown again); none when the whole
    // window is to be painted: the first frame, and a new size or scale.
    [[nodiscard]] std::optional<Bounds> changed_area() const;
    // The same as a few rectangles (see ui::changed_areas), for a presenter that repaints each.
    [[nodiscard]] std::optional<std::vector<Bounds>> changed_areas() const;
    // Frames drawn so far.
    [[nodiscard]] std::uint64_t frame_count() const noexcept { return frame_; }

    // ---- keyed state
    // The slot under `id` (below the current element id path): created with init() on first use,
    // kept while an element with that global id renders, dropped after the first frame nobody
    // touches it. init may take (Window&, App&) or nothing. Call it while rendering (the id path is
    // the frame's); listeners and tasks keep the returned handle instead of calling it again.
    template <class T, class F>
    Handle<T> keyed_state(const ElementId& id, F&& init);
    [[nodiscard]] std::size_t keyed_state_count() const noexcept { return slots_.size(); }

    // ---- element ids (during a frame)
    void push_element_id(const ElementId& id);
    void pop_element_id();
    template <class F>
    decltype(auto) with_element_id(const ElementId& id, F&& fn) {
        push_element_id(id);
        struct Pop {
            Window* w;
            ~Pop() { w->pop_element_id(); }
        } pop{this};
        return std::forward<F>(fn)();
    }
    [[nodiscard]] std::span<const ElementId> element_id_path() const noexcept { return id_path_; }
    [[nodiscard]] GlobalElementId global_id(const ElementId& id) const;

    // ---- layout (during a frame)
    [[nodiscard]] layout::Engine& layout_engine() noexcept { return engine_; }
    layout::NodeId request_layout(const Style& style, std::span<const layout::NodeId> children);
    layout::NodeId request_layout(const layout::Style& style, std::span<const layout::NodeId> children) {
        return engine_.add_node(style, children);
    }
    layout::NodeId request_measured_layout(const Style& style, layout::MeasureFn measure, void* context);
    [[nodiscard]] const layout::LayoutBox& layout_box(layout::NodeId node) const { return engine_.box(node); }

    // ---- inherited text style (during a frame)
    [[nodiscard]] const TextStyle& text_style() const noexcept { return text_styles_.back(); }
    void push_text_style(const TextStyleRefinement& refinement);
    void pop_text_style();

    // ---- painting (during prepaint and paint)
    [[nodiscard]] const ContentMask& content_mask() const noexcept { return masks_.back(); }
    // Clips everything painted inside to `bounds` with corners of `radii` (intersected with the
    // current clip). Hit testing clips to the rectangle only.
    void push_content_mask(Bounds bounds, Corners<float> radii = {});
    void pop_content_mask();
    [[nodiscard]] float opacity() const noexcept { return opacities_.back(); }
    // Multiplies `factor` into the opacity of everything painted inside.
    void push_opacity(float factor);
    void pop_opacity();
    // As push_opacity, but what is painted until pop_layer is one layer (see Layer): drawn as one
    // picture that `factor` then fades once, so pieces overlapping inside do not show through one another.
    void push_layer(float factor);
    void pop_layer();
    template <class F>
    decltype(auto) with_content_mask(Bounds bounds, F&& fn) {
        push_content_mask(bounds);
        struct Pop {
            Window* w;
            ~Pop() { w->pop_content_mask(); }
        } pop{this};
        return std::forward<F>(fn)();
    }
    template <class F>
    decltype(auto) with_opacity(float factor, F&& fn) {
        push_opacity(factor);
        struct Pop {
            Window* w;
            ~Pop() { w->pop_opacity(); }
        } pop{this};
        return std::forward<F>(fn)();
    }

    // ---- raised boxes (paint)
    // A box that paints raised (Div::raised) inside one that paints them last (Div::paints_raised_last)
    // is painted after that box's children, with the clip and opacity it had where it stands: a
    // focused segment's ring shows above the next segment. It paints in place where no such box is
    // open, or where a layer or a paint-only animation lies between the two, which hold what they
    // paint together.
    void open_raise_scope();
    void close_raise_scope(App& app);
    // Whether `element`, about to paint at `bounds`, is kept for the end of the open scope.
    [[nodiscard]] bool defer_raised(Element& element, Bounds bounds);
    void enter_paint_unit() noexcept { ++paint_units_; }
    void leave_paint_unit() noexcept { --paint_units_; }

    // Whether something painted in `bounds` here would show: inside the current clip (edges count)
    // and not faded out. Animations ask for frames only then.
    [[nodiscard]] bool paints_visibly(Bounds bounds) const noexcept;
    // Primitives [first, end of the scene) were painted by an element at `bounds` under a paint-only
    // animation: `effect` is applied to them at this frame's time and again at each tick.
    void add_paint_animation(std::size_t first, Bounds bounds, double start_ms, const Animation& animation,
                             std::function<PaintEffect(float, Bounds)> effect);

    // Each paint function clips to the current mask, applies the current opacity and drops what is
    // invisible or not finite.
    void paint_quad(Quad quad);
    // The shadows of a box, under it: one primitive per shadow, in list order.
    void paint_shadows(Bounds bounds, Corners<float> radii, std::span<const BoxShadow> shadows);
    void paint_path(Path path);
    void paint_underline(Underline underline);
    void paint_monochrome_sprite(const MonochromeSprite& sprite);
    void paint_polychrome_sprite(PolychromeSprite sprite);
    // Installs a text element's input-method handler until the next frame (at paint); the window
    // consults it only while `focus` has focus.
    void handle_input(const FocusHandle& focus, std::shared_ptr<InputHandler> handler);
    // The installed handler whose focus handle has focus now, if any.
    [[nodiscard]] std::shared_ptr<InputHandler> input_handler() const;

    // ---- queries about the last frame
    // Bounds of the element whose own id is `id` (the last drawn wins when several share it).
    [[nodiscard]] std::optional<Bounds> bounds_of(const ElementId& id) const;
    [[nodiscard]] std::optional<Bounds> bounds_of(const GlobalElementId& id) const;
    [[nodiscard]] std::optional<Bounds> bounds_for_selector(std::string_view selector) const;
    // Bounds of the focused element, if it was drawn in the last frame (laid out, shown or not).
    [[nodiscard]] std::optional<Bounds> focused_bounds() const;
    // Global ids rendered in the last frame, in paint order.
    [[nodiscard]] std::vector<GlobalElementId> rendered_ids() const;
    // Called by elements in prepaint: records bounds for the queries above.
    void record_bounds(const ElementId* id, const SharedString& selector, Bounds bounds);
    // Called by elements with an id during request_layout: keeps slots under it alive.
    void touch_slot(const ElementId& id);

    // ---- painted text, for tests that read what a frame shows. Off unless a test window turns it on.
    struct PaintedText {
        SharedString text;
        Bounds bounds;  // the text element's box
        // While ink is recorded too: the extent of its painted lines, within the clip (empty when
        // hidden), and the nearest enclosing box that painted a background or border.
        Bounds ink;
        std::optional<Bounds> holder;
    };
    void record_painted_text(bool on) noexcept { records_painted_text_ = on; }
    [[nodiscard]] bool records_painted_text() const noexcept { return records_painted_text_; }
    // Ink costs every text and every drawn box some work, so only tests that check where text paints
    // turn it on (with painted text).
    void record_painted_ink(bool on) noexcept { records_painted_ink_ = on; }
    [[nodiscard]] bool records_painted_ink() const noexcept { return records_painted_text_ && records_painted_ink_; }
    // The texts of the last frame's text elements, in paint order (empty while recording is off).
    [[nodiscard]] const std::vector<PaintedText>& painted_texts() const noexcept { return painted_texts_; }
    // Called by text elements as they paint, while recording is on; with ink, `lines` is the extent of
    // their lines before clipping.
    void add_painted_text(const SharedString& text, Bounds bounds) { painted_texts_.push_back({text, bounds, {}, {}}); }
    void add_painted_text(const SharedString& text, Bounds bounds, Bounds lines);
    // Called by boxes that paint a background or border around their children, while ink is recorded.
    void push_drawn_box(Bounds bounds) { drawn_boxes_.push_back(bounds); }
    void pop_drawn_box() { drawn_boxes_.pop_back(); }

    static constexpr std::uint32_t NO_NODE = 0xffffffffu;

    // ---- accessibility
    // The tree of the last frame (built while painting).
    [[nodiscard]] const AccessibilityTree& accessibility_tree() const noexcept { return access_tree_; }
    // Called by annotated elements with an id during paint: a node under the element id path, holding
    // the nodes opened before its close.
    void open_access_node(AccessProps props, Bounds bounds);
    void close_access_node();
    // Runs the node's handler for `action` as an update; false when the node or handler is missing.
    bool perform_access_action(const GlobalElementId& id, AccessAction action, std::optional<ActionData> data = {});

    // ---- hit testing (hitboxes are inserted in prepaint, in paint order)
    // `restyles`: the element looks different when hovered, so hover changes over it need a frame.
    HitboxId insert_hitbox(Bounds bounds, HitboxBehavior behavior = HitboxBehavior::Normal, bool restyles = true);
    // Whether the pointer is over this hitbox and nothing above it blocks it.
    [[nodiscard]] bool is_hovered(HitboxId hitbox) const;
    [[nodiscard]] Point mouse_position() const noexcept { return mouse_position_; }
    [[nodiscard]] Modifiers modifiers() const noexcept { return modifiers_; }
    // Named hover groups (Div::group) in force while prepainting and painting a subtree.
    void push_group(const SharedString& name, HitboxId hitbox);
    void pop_group();
    [[nodiscard]] HitboxId group_hitbox(const SharedString& name) const;
    // The pointer's shape while it is over `hitbox` (the topmost such area wins).
    void set_cursor_style(CursorStyle cursor, HitboxId hitbox);

    // ---- listeners, registered during paint for this frame
    // Window-level mouse listeners: run in their phase for every such event, wherever the pointer is.
    template <class E>
    void on_mouse_event(DispatchPhase phase, Listener<E> fn) {
        mouse_listeners_.push_back({phase, Div::HitFilter::Hit, NO_HITBOX, std::nullopt, Div::AnyMouseListener(std::move(fn))});
    }
    // An element's mouse listener: `hitbox` decides whether it applies.
    void on_element_mouse_event(HitboxId hitbox, const Div::MouseHandler& handler);
    // Key listeners of the element being painted (the window itself outside any focusable element).
    template <class E>
    void on_key_event(DispatchPhase phase, Listener<E> fn) {
        key_listeners_.push_back({current_dispatch_node(), phase, Div::AnyKeyListener(std::move(fn))});
    }
    // Dispatch nodes: elements that can be on the focus path (focusable, key listeners, contexts).
    // Creates a node under the current one (prepaint) and enters it; returns its index.
    std::uint32_t push_dispatch_node(const FocusHandle* focus, const SharedString& key_context, HitboxId hitbox);
    // Re-enters a node created in prepaint (paint).
    void enter_dispatch_node(std::uint32_t node) { dispatch_stack_.push_back(node); }
    void pop_dispatch_node();
    [[nodiscard]] std::uint32_t current_dispatch_node() const noexcept;
    void on_click_event(HitboxId hitbox, std::uint64_t identity, const Listener<ClickEvent>& fn);
    void on_hover_change(HitboxId hitbox, std::uint64_t identity, Callback<void(bool, Window&, App&)> fn);
    void report_hover_changes();
    // A stable identity across frames for the element being prepainted: its global id when it has
    // one (pushed as the last of the id path), else its place among such elements of the frame.
    [[nodiscard]] std::uint64_t element_identity(bool has_id, HitboxId hitbox);
    // Whether the pointer was pressed on the element with this identity and is still held.
    [[nodiscard]] bool is_pressed(std::uint64_t identity) const;
    // Whether the held button holds anything down (no identity is pressed otherwise).
    [[nodiscard]] bool anything_pressed() const noexcept { return !pressed_.empty(); }
    void mark_pressable(HitboxId hitbox, std::uint64_t identity);

    // ---- dispatch control, for listeners
    void stop_propagation() noexcept { propagate_ = false; }
    void prevent_default() noexcept { default_prevented_ = true; }
    [[nodiscard]] bool default_prevented() const noexcept { return default_prevented_; }
    [[nodiscard]] bool propagation_stopped() const noexcept { return !propagate_; }
    // The wheel movement of the event being dispatched, in pixels, that no scroller has taken yet:
    // scroll containers take their axes from it, innermost first.
    [[nodiscard]] Point& wheel_remaining() noexcept { return wheel_remaining_; }

    // ---- focus
    [[nodiscard]] FocusHandle focus_handle();
    void focus(const FocusHandle& handle);
    void blur();
    [[nodiscard]] std::optional<FocusId> focused_id() const noexcept { return focused_; }
    // The focused handle if its element rendered in the last frame or it is still alive.
    [[nodiscard]] std::optional<FocusHandle> focused() const;
    // Moves focus to the next / previous tab stop in tab order, wrapping; from nothing, the first / last.
    // Tab order is tree order (ties of tab index keep it), and a list counts as all its rows: a stop in
    // a row it has not built is reached through the list (TabStep::Pending).
    TabStep focus_next() { return move_focus({}); }
    TabStep focus_prev() {
        return move_focus(TabRule{.forward = false, .wrap = true, .within = {}, .outside = {}});
    }
    // A Tab step by `rule`, from the focused element.
    TabStep move_focus(const TabRule& rule);
    // Whether `ancestor`'s element contains `descendant`'s (or is it) in the last frame.
    [[nodiscard]] bool focus_contains(FocusId ancestor, FocusId descendant) const;
    // Whether an element inside `scope`'s element (not that element itself) is a tab stop, or a list
    // row not built yet. Asked once `scope`'s children are prepainted (`Div::on_children_prepainted`),
    // it answers for the frame being built; asked anywhere else, for the last frame. Layers deferred
    // from inside the element are not counted. False when no element tracks `scope`.
    [[nodiscard]] bool holds_tab_stop(const FocusHandle& scope) const;
    // fn runs after focus leaves the subtree of `handle`'s element.
    Subscription on_focus_out(const FocusHandle& handle, Callback<void(Window&, App&)> fn);
    // fn runs when the window becomes active or inactive.
    Subscription on_activation_change(Callback<void(bool, Window&, App&)> fn);
    // Key contexts along the focus path, outermost first.
    [[nodiscard]] std::vector<SharedString> context_stack() const;

    // ---- dependencies
    void record_dependency(EntityId entity);
    [[nodiscard]] bool depends_on(EntityId entity) const;

    // ---- platform callbacks
    void on_frame() override;
    void on_resize(Size size, float scale_factor) override;
    void on_active_changed(bool active) override;
    void on_input(const PlatformInput& input) override;
    bool on_close_requested() override;

    // ---- app internals
    void attach(std::unique_ptr<PlatformWindow> platform_window);
    void mark_closing() noexcept { closing_ = true; }
    [[nodiscard]] bool is_closing() const noexcept { return closing_; }
    [[nodiscard]] bool is_drawing() const noexcept { return drawing_; }
    void begin_animation_tick();

private:
    struct Slot {
        std::shared_ptr<detail::EntityBase> entity;
        std::type_index type;
        std::string_view type_name;
        std::uint64_t last_frame = 0;
    };
    struct SlotKeyView {
        std::span<const ElementId> path;
        std::size_t hash;
    };
    struct SlotHash {
        using is_transparent = void;
        std::size_t operator()(const GlobalElementId& id) const noexcept { return id.hash(); }
        std::size_t operator()(const SlotKeyView& v) const noexcept { return v.hash; }
    };
    struct SlotEq {
        using is_transparent = void;
        static std::span<const ElementId> path(const GlobalElementId& id) noexcept { return id.path(); }
        static std::span<const ElementId> path(const SlotKeyView& v) noexcept { return v.path; }
        // The path's hash first, then its ids from the deepest: paths in one bucket share their roots.
        template <class A, class B>
        bool operator()(const A& a, const B& b) const noexcept {
            if (SlotHash{}(a) != SlotHash{}(b)) return false;
            const auto pa = path(a), pb = path(b);
            return std::equal(pa.rbegin(), pa.rend(), pb.rbegin(), pb.rend());
        }
    };
    // A recorded element: its own id's entry in rendered_path_ and the length of its path.
    struct RenderedId {
        std::uint32_t node, length;
        Bounds bounds;
    };
    // One id of the frame's recorded paths and the entry of the id before it: elements recorded under
    // the same ancestors share those ancestors' entries instead of each copying the whole path.
    struct RenderedPathNode {
        ElementId id;
        std::uint32_t parent;
    };
    static constexpr std::uint32_t NO_PATH_NODE = 0xffffffffu;
    // Whether the recorded path ending at `node` is `path`.
    [[nodiscard]] bool rendered_path_is(std::uint32_t node, std::span<const ElementId> path) const noexcept;

    struct Hitbox {
        Bounds bounds;
        HitboxBehavior behavior;
        bool restyles;
    };
    struct MouseRecord {
        DispatchPhase phase;
        Div::HitFilter filter;
        HitboxId hitbox;  // NO_HITBOX: window-level
        std::optional<MouseButton> button;
        Div::AnyMouseListener fn;
    };
    struct KeyRecord {
        std::uint32_t node;  // dispatch node, or NO_NODE for the window
        DispatchPhase phase;
        Div::AnyKeyListener fn;
    };
    struct DispatchNode {
        std::uint32_t parent;
        FocusId focus = 0;
        SharedString context;
        HitboxId hitbox = NO_HITBOX;
    };
    struct ClickRecord {
        HitboxId hitbox;
        std::uint64_t identity;
        std::uint32_t node;
        Listener<ClickEvent> fn;
    };
    static constexpr std::uint32_t NO_MARK = 0xffffffffu;
    static constexpr std::uint32_t NO_SCROLLER = 0xffffffffu;
    // A focusable element of the frame, or a list's mark among them (no handle).
    struct FocusRecord {
        FocusHandle handle;
        std::uint32_t node;
        HitboxId hitbox;
        Bounds bounds;
        std::uint32_t scroller = NO_SCROLLER;  // the innermost scroll container around it
        std::uint32_t mark = NO_MARK;          // into tab_marks_
    };
    struct TabMark {
        enum class Kind : std::uint8_t { ListBegin, ListEnd, Unbuilt } kind;
        std::shared_ptr<detail::RowTab> list;
        std::size_t first = 0, last = 0;  // the unbuilt rows, both included
    };
    struct Scroller {
        std::uint32_t parent;
        detail::ScrollState* scroll;  // a scrolling box or uniform list
        detail::ListStateData* list;  // or a variable-height list
        Point offset;                 // the scroll offset its children were prepainted at
        std::weak_ptr<const void> alive;  // the state's owner, looked at when used after its frame
    };
public:
    // Records a focusable element of this frame (prepaint), `element` tracking `handle`. A handle
    // tracked by a second element in one pass is reported once on stderr; the keys go to the last.
    void register_focusable(const FocusHandle& handle, std::uint32_t node, HitboxId hitbox, Bounds bounds,
                            const Div& element) {
        if (inert_depth_ != 0) return;
        detail::FocusState& state = *handle.state_;
        if (state.tracked_pass == focus_pass_ && state.tracked_by != &element) {
            focus_clash_ = true;
            report_focus_clash(state, element);
        }
        state.tracked_pass = focus_pass_;
        state.tracked_by = &element;
        focusables_.push_back({handle, node, hitbox, bounds, current_scroller()});
    }

    // ---- lists in the tab order (prepaint; see ui/list.hpp)
    // How many focusable records the frame holds so far: a list notes it before each row it prepaints.
    [[nodiscard]] std::size_t focus_record_count() const noexcept { return focusables_.size(); }
    // Where a list's rows begin and end among the records, and rows [first, last] it has not built.
    void mark_list_rows(const std::shared_ptr<detail::RowTab>& list, bool begin);
    void mark_unbuilt_rows(const std::shared_ptr<detail::RowTab>& list, std::size_t first, std::size_t last);
    // The first (or last) tab stop among records [from, to), and its bounds when `bounds` is given.
    [[nodiscard]] std::optional<FocusHandle> tab_stop_among(std::size_t from, std::size_t to, bool last,
                                                            Bounds* bounds = nullptr) const;
    // Whether the focused element is among records [from, to).
    [[nodiscard]] bool focus_among(std::size_t from, std::size_t to) const;
    // A list's rows hold no stop past where `list`'s request began: the step goes on past the list once
    // the frame's records are complete.
    void continue_tab_past(const std::shared_ptr<detail::RowTab>& list);
    // A Tab step bound for a list's rows lands on `stop`, found among the rows this frame built.
    void land_tab_step(const FocusHandle& stop);

    // ---- scroll containers (prepaint): keyboard focus is scrolled into view through them
    void push_scroller(const ScrollHandle& handle);
    void push_scroller(const ListState& list);
    void pop_scroller() {
        if (!scroller_stack_.empty()) scroller_stack_.pop_back();
    }
    // Room kept beside a focused element scrolled into view, for the focus ring drawn around it.
    static constexpr float FOCUS_REVEAL_MARGIN = 4;
    // The caret of the element tracking `focus` (window coordinates), reported while it holds the
    // focus; other reports are ignored. A focus reveal shows the caret along an axis where the whole
    // element does not fit, and whenever `position` differs from the last one reported (the caret
    // moved or the text around it changed) the caret alone is scrolled into view, by the least amount.
    // Nothing else reveals it again: a view scrolled away from a resting caret stays where it is.
    void report_caret(const FocusHandle& focus, Bounds caret, std::uint64_t position);
    // The cursor row of a collection whose keys the element tracking `focus` takes (window
    // coordinates), reported while it holds the focus; other reports are ignored. Revealed as a moved
    // caret is, by itself and by the least amount through every scroll container around the row,
    // whenever `position` differs from the last one reported, and in the frame a focus that was not
    // the pointer's arrives in, after its element. A text field that shows a list reports both marks.
    void report_cursor(const FocusHandle& focus, Bounds row, std::uint64_t position);
    // Inside an invisible subtree: no hitboxes, no focus stops.
    void push_inert() noexcept { ++inert_depth_; }
    void pop_inert() noexcept { --inert_depth_; }
    [[nodiscard]] bool is_inert() const noexcept { return inert_depth_ > 0; }
    // Within a list row that arrives in a list already on screen (scrolled or stepped into view), not
    // with the list itself: a part that would take the focus by itself on its first frame leaves it
    // where the user has it, and the view where the user scrolled it.
    void push_arriving_row() noexcept { ++arriving_depth_; }
    void pop_arriving_row() noexcept { --arriving_depth_; }
    [[nodiscard]] bool in_arriving_row() const noexcept { return arriving_depth_ > 0; }

private:
    struct PendingKeyClick {
        FocusId focus;
        SharedString key;
    };

    void dispatch_mouse(const PlatformInput& input);
    // While following the pointer in a move: moves the window; true when the input was taken.
    bool follow_move(const PlatformInput& input);
    // Minimise, maximise and close areas act on a click (press and release on the same kind).
    void perform_control_click(const PlatformInput& input);
    // Runs the focus-out listeners once the whole handler is done, comparing the focus before it
    // with the focus after it, so a change undone within one handler reports nothing.
    void report_focus_out();
    template <class E>
    void run_mouse_listeners(const E& event, Point position, bool scroll);
    template <class E>
    void dispatch_key(const E& event);
    void hit_test();
    [[nodiscard]] std::vector<HitboxId> hits_at(Point p, bool scroll) const;
    [[nodiscard]] std::vector<std::uint32_t> focus_path() const;
    [[nodiscard]] std::uint32_t node_of_focus(FocusId id) const;
    // Off the frame's path: says once which two elements track one handle.
    void report_focus_clash(detail::FocusState& state, const Div& element);
    // Gives a keyed focus handle the id of its slot, for that report.
    void name_focus_slot(const FocusHandle& handle, const ElementId& id);
    // The dispatch tree focus questions read: the last complete one.
    [[nodiscard]] const std::vector<DispatchNode>& focus_tree() const noexcept {
        return building_dispatch_ ? last_dispatch_nodes_ : dispatch_nodes_;
    }
    void focus_changed(std::optional<FocusId> previous);
    [[nodiscard]] std::uint32_t current_scroller() const noexcept {
        return scroller_stack_.empty() ? NO_SCROLLER : scroller_stack_.back();
    }
    void enter_scroller() { scroller_stack_.push_back(static_cast<std::uint32_t>(scrollers_.size() - 1)); }
    // The frame's tab order: indices of records that are stops or unbuilt rows, by tab index, then tree order.
    const std::vector<std::uint32_t>& tab_order();
    // Takes the step by `rule` at the first acceptable entry from order position `first` on (in the
    // rule's direction); a position past either end wraps when the rule does.
    TabStep step_from(std::ptrdiff_t first, const TabRule& rule, FocusId origin, std::uint8_t hops);
    [[nodiscard]] bool record_within(std::uint32_t node, std::uint32_t scope) const;
    [[nodiscard]] std::uint32_t scope_node(FocusId scope) const;
    // Goes on with a step a list handed on (after prepaint).
    void finish_tab_past();
    // Scrolls the focused element into view after a focus change that was not the pointer's, through
    // every scroll container around it, innermost first, and its caret or cursor row after it moved;
    // true when something scrolled. `last_frame` takes its place from the frame before (at the start
    // of a frame, so the frame that shows the focus shows it scrolled to), else from this frame's
    // prepaint. `to_caret` is set when a mark this frame reported took part.
    bool reveal_focused(bool last_frame, bool* to_caret = nullptr);
    // Scrolls `target` into view through the scroll containers from `innermost` out, each moving it by
    // what it scrolled before the next looks; along an axis where it does not fit a container,
    // `part` (within it) is shown instead. True when something scrolled.
    bool scroll_into_view(std::uint32_t innermost, Bounds target, std::optional<Bounds> part);
    // Whether `b` is wider, and taller, than the view of a container scrolling along that axis.
    [[nodiscard]] static std::pair<bool, bool> too_long(const Scroller& scroller, const Bounds& b);
    void update_cursor();
    // Tells the platform where the focused text selection is, for the candidate window, and drops
    // the platform's composition when the focused handler no longer holds it.
    void update_input_method_area();
    void fire_keyboard_click(const PendingKeyClick& pending, const KeyUpEvent& up);
    // Asks for a tick at `at_ms` on the app's clock (0: the next refresh).
    void request_tick(double at_ms);
    // Applies every paint-only animation at the clock's time to its primitives as painted, and asks
    // for the next tick of those still running and visible.
    void apply_paint_animations();
    // Re-applies the paint-only animations to the last frame and presents the places that changed.
    void tick();
    static void push_copy(Scene& into, const Scene& from, Scene::Entry e);

    using SlotMap = std::unordered_map<GlobalElementId, Slot, SlotHash, SlotEq>;
    // GlobalElementId::hash_path(id_path_).
    [[nodiscard]] std::size_t id_path_hash() const noexcept;
    // The entry of `map` for `id` under the current id path.
    SlotMap::iterator find_in(SlotMap& map, const ElementId& id);
    Slot* find_slot(const ElementId& id);
    [[noreturn]] void slot_type_mismatch(const ElementId& id, std::string_view stored, std::string_view wanted) const;
    void expire_slots();
    // Keyed focus handles whose element went (a list row scrolled out of building, say) rest here, a
    // bounded number, and come back with their identity when the element does: a Tab step can focus a
    // stop of a row not built yet, and the row finds it focused when it is built.
    Slot* revive_focus_slot(const ElementId& id);

    App* app_;
    std::uint64_t id_;
    std::function<AnyElement(Window&, App&)> render_;
    EntityId root_entity_;
    std::unique_ptr<PlatformWindow> platform_;
    Size viewport_{0, 0};
    float scale_ = 1;
    float rem_size_ = 16;
    bool active_ = false;
    bool dirty_ = true;
    bool closing_ = false;
    bool animation_requested_ = false;  // a frame at the next tick of the display or the clock
    std::shared_ptr<Executor::TimerEntry> frame_timer_;  // a frame asked for at a later instant
    double frame_timer_at_ = 0;
    bool refresh_after_draw_ = false;    // something changed while drawing: one more frame
    bool focus_moved_while_drawing_ = false;  // one more frame, unless the tree is built again for it
    bool tab_landed_while_drawing_ = false;   // on a stop just built: the tree is built again before paint
    bool settle_requested_ = false;           // by a prepaint: the tree is built again before paint
    bool tick_requested_ = false;  // a tick at the next refresh
    bool tick_due_ = false;        // a tick now, unless a frame is drawn instead
    std::shared_ptr<Executor::TimerEntry> tick_timer_;  // a tick asked for at a later instant
    double tick_timer_at_ = 0;
    std::uint64_t ticks_ = 0;
    bool drawing_ = false;
    std::uint64_t frame_ = 0;

    FrameArena arena_;
    layout::Engine engine_;
    Scene scene_;
    Scene previous_scene_;
    bool follows_previous_ = false;  // scene_ was drawn over previous_scene_ at the same size and scale
    Size previous_viewport_{0, 0};
    float previous_scale_ = 0;
    struct PaintAnimation {
        std::uint32_t first, end;  // in scene_'s order
        Bounds bounds;
        bool visible;  // painted inside its clip and not faded out: it asks for ticks
        double start_ms;
        Animation animation;
        std::function<PaintEffect(float, Bounds)> effect;
    };
    // The frame's paint-only animations, innermost first; the outermost ranges they cover, each with
    // where its primitives as painted begin in paint_base_.
    std::vector<PaintAnimation> paint_animations_;
    struct PaintRange {
        std::uint32_t first, end, base;
    };
    std::vector<PaintRange> paint_ranges_;
    Scene paint_base_;
    // Where the last tick changed the scene (set while scene_ is a ticked one).
    std::optional<std::vector<Bounds>> tick_areas_;
    Scene tick_before_, tick_after_;
    std::vector<ElementId> id_path_;
    // GlobalElementId::hash_path of id_path_'s first n + 1 ids at [n]: keyed lookups hash one id, not the path.
    std::vector<std::size_t> id_path_hashes_;
    std::vector<TextStyle> text_styles_;
    std::vector<ContentMask> masks_;
    std::vector<float> opacities_;
    struct OpenLayer {
        std::size_t index;  // in the scene's layers; NO_LAYER when it faded nothing
        float opacity;      // what its primitives carry
    };
    static constexpr std::size_t NO_LAYER = ~std::size_t{0};
    std::vector<OpenLayer> open_layers_;
    struct RaisedPaint {
        Element* element;
        Bounds bounds;
        ContentMask mask;
        float opacity;
    };
    struct RaiseScope {
        std::size_t first;  // into raised_
        std::uint32_t units;
    };
    std::vector<RaisedPaint> raised_;
    std::vector<RaiseScope> raise_scopes_;
    std::uint32_t paint_units_ = 0;  // layers and paint-only animations open
    bool painting_raised_ = false;
    std::vector<TextStyle> deferred_text_styles_;
    std::vector<EntityId> dependencies_;
    SlotMap slots_;
    SlotMap resting_focus_;
    std::vector<RenderedPathNode> rendered_path_;
    // Per id of id_path_: its entry in rendered_path_ once a recorded path has taken it in, else
    // NO_PATH_NODE. The ids taken in are always the path's first ones.
    std::vector<std::uint32_t> id_path_nodes_;
    std::vector<RenderedId> rendered_;
    std::vector<std::pair<SharedString, Bounds>> selectors_;
    bool records_painted_text_ = false;
    bool records_painted_ink_ = false;
    std::vector<PaintedText> painted_texts_;
    std::vector<Bounds> drawn_boxes_;  // while recording painted ink
    std::vector<std::function<void(Window&, App&)>> after_frame_;
    std::vector<std::pair<FocusHandle, std::shared_ptr<InputHandler>>> input_handlers_;
    // The platform's input method holds composing text it has not committed.
    bool composing_ = false;

    // Input state. Hitboxes and listeners describe the last frame.
    std::vector<Hitbox> hitboxes_;
    std::vector<HitboxId> hovered_;  // sorted
    std::vector<std::pair<SharedString, HitboxId>> groups_;
    std::vector<std::pair<HitboxId, CursorStyle>> cursors_;
    std::vector<MouseRecord> mouse_listeners_;
    std::vector<KeyRecord> key_listeners_;
    std::vector<DispatchNode> dispatch_nodes_;
    // The last whole tree while the next is built: a focus question asked from a prepaint (a list
    // building its rows there) must not see a half-built tree.
    std::vector<DispatchNode> last_dispatch_nodes_;
    bool building_dispatch_ = false;
    std::vector<std::uint32_t> dispatch_stack_;
    std::vector<ClickRecord> clicks_;
    std::vector<FocusRecord> focusables_;
    std::uint64_t focus_pass_ = 0;  // counts the prepaint passes that fill focusables_
    // Whether two elements of the tree being built (of the last one) track one handle: only then do
    // focus questions look for the last element tracking a handle rather than the first.
    bool focus_clash_ = false;
    bool last_focus_clash_ = false;
    std::vector<TabMark> tab_marks_;
    // A deferred layer's records: drawn after the tree, they are prepainted after it too, but take
    // their place in the tab order where the layer was declared, so a panel floating beside its
    // trigger comes right after the trigger and leads back to what follows it.
    static constexpr std::uint32_t NO_FOCUS_LAYER = 0xffffffffu;
    struct FocusLayer {
        std::uint32_t parent;      // the layer it was declared in, or NO_FOCUS_LAYER for the tree
        std::uint32_t anchor;      // the record count when it was declared
        std::uint32_t begin, end;  // its own records
    };
    std::vector<FocusLayer> focus_layers_;
    std::uint32_t focus_layer_ = NO_FOCUS_LAYER;  // the layer being prepainted
    std::vector<std::uint32_t> tab_rank_;   // each record's place in tree order (tab_order)
    std::vector<std::uint32_t> layer_order_;
    void rank_layer(std::uint32_t layer, std::uint32_t begin, std::uint32_t end, std::uint32_t& next);
    std::vector<std::uint32_t> tab_order_;
    bool tab_order_built_ = false;
    std::vector<Scroller> scrollers_;
    std::vector<std::uint32_t> scroller_stack_;
    // A list's search that found nothing: continued once the frame's records are complete.
    std::shared_ptr<detail::RowTab> tab_past_;
    // The focus moved other than by the pointer: it is scrolled into view at the next prepaint.
    bool reveal_focus_ = false;
    // A mark of the focused element (its caret, its collection's cursor row) this frame, and the last
    // position it reported (with the focus it had): a new position asks for the mark to be revealed
    // after this prepaint.
    struct FocusMark {
        struct Report {
            FocusId focus = 0;
            Bounds bounds;
            std::uint32_t scroller = NO_SCROLLER;
        };
        std::optional<Report> now;
        FocusId focus = 0;
        std::uint64_t position = 0;
        bool moved = false;
    };
    FocusMark caret_, cursor_;
    void report_mark(FocusMark& mark, const FocusHandle& focus, Bounds bounds, std::uint64_t position);
    bool pointer_dispatch_ = false;
    struct HoverRecord {
        HitboxId hitbox;
        std::uint64_t identity;
        Callback<void(bool, Window&, App&)> fn;
    };
    std::vector<HoverRecord> hover_listeners_;
    // Identities whose hover listener last heard "over": an element that appeared under a resting
    // pointer hears it at the next move, though the frame's hit test already counted it hovered.
    std::vector<std::uint64_t> reported_hovered_;  // sorted
    std::vector<std::pair<HitboxId, std::uint64_t>> pressables_;
    std::vector<std::uint64_t> pressed_;  // identities under the held button
    std::optional<std::pair<std::uint64_t, MouseDownEvent>> pending_click_;
    std::optional<PendingKeyClick> pending_key_click_;
    Point mouse_position_{-1e9f, -1e9f};
    int inert_depth_ = 0;
    int arriving_depth_ = 0;
    std::uint64_t anonymous_identities_ = 0;
    Modifiers modifiers_;
    bool propagate_ = true;
    bool default_prevented_ = false;
    Point wheel_remaining_;
    AccessibilityTree access_tree_;
    std::optional<FocusId> focused_;
    std::weak_ptr<detail::FocusState> focused_state_;
    struct FocusOut {
        FocusId handle;
        std::shared_ptr<detail::Listener> listener;
        Callback<void(Window&, App&)> fn;
    };
    std::vector<FocusOut> focus_out_;
    // The focus when the current handler first changed it (set while a report is pending).
    std::optional<std::optional<FocusId>> focus_before_;
    std::vector<std::pair<HitboxId, WindowControlArea>> control_areas_;
    std::optional<WindowControlArea> pressed_control_;
    std::optional<Point> move_anchor_;  // the pointer's place in the window when a followed move began
    bool can_minimize_ = true;
    bool can_maximize_ = true;
    bool frameless_ = false;
    WindowBackground background_ = WindowBackground::Opaque;
    std::vector<std::pair<std::shared_ptr<detail::Listener>, Callback<void(bool, Window&, App&)>>> activation_;
    struct DeferredPrepaint {
        AnyElement* child;
        Bounds bounds;
        int priority;
        std::uint32_t text_style;
        std::uint32_t dispatch_parent;
        std::uint32_t focus_parent;  // the focus layer it was declared in
        std::uint32_t focus_anchor;  // the record count when it was declared
    };
    std::vector<DeferredPrepaint> deferred_prepaint_;
    friend class Deferred;
    void defer_prepaint(AnyElement& child, Bounds bounds, int priority);
};

// ---------------------------------------------------------------------------------------------

template <class T, class F>
Handle<T> Window::keyed_state(const ElementId& id, F&& init) {
    Slot* slot = find_slot(id);
    if constexpr (std::is_same_v<T, FocusHandle>) {
        if (!slot) slot = revive_focus_slot(id);
    }
    if (slot) {
        if (slot->type != std::type_index(typeid(T)))
            slot_type_mismatch(id, slot->type_name, type_name<T>());
        slot->last_frame = frame_;
        return Handle<T>(std::static_pointer_cast<detail::Entity<T>>(slot->entity));
    }
    Handle<T> handle = [&] {
        if constexpr (std::is_invocable_v<F&, Window&, App&>) {
            return app_->make<T>(std::forward<F>(init)(*this, *app_));
        } else {
            return app_->make<T>(std::forward<F>(init)());
        }
    }();
    if constexpr (std::is_same_v<T, FocusHandle>)
        name_focus_slot(std::static_pointer_cast<detail::Entity<T>>(handle.entity_)->value, id);
    slots_.emplace(global_id(id), Slot{handle.entity_, std::type_index(typeid(T)), type_name<T>(), frame_});
    return handle;
}

template <class F>
auto WindowHandle::update(F&& fn) const -> std::expected<std::invoke_result_t<F&, Window&, App&>, Gone> {
    using R = std::invoke_result_t<F&, Window&, App&>;
    auto anchor = app_.lock();
    if (!anchor || !anchor->app) return std::unexpected(Gone{});
    App& app = *anchor->app;
    Window* window = app.window(id_);
    if (!window) return std::unexpected(Gone{});
    if constexpr (std::is_void_v<R>) {
        app.update([&](App& app) { std::forward<F>(fn)(*window, app); });
        return {};
    } else {
        return app.update([&](App& app) { return std::forward<F>(fn)(*window, app); });
    }
}

}  // namespace ui
