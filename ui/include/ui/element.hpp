#pragma once
// Elements: what a frame is built from. Every frame the window renders its root view into a fresh
// tree of elements allocated from the frame arena, lays it out, prepaints (bounds known) and paints it
// into the scene.
//
// An element takes part in the three phases through Element's virtuals. AnyElement owns one element
// of any type, move-only; render-once components (values with `AnyElement render(Window&, App&) &&`)
// and views (Handle<V> of a View) convert to it implicitly. Elements never outlive their frame.

#include <concepts>
#include <cstdint>
#include <memory_resource>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "ui/accessibility.hpp"
#include "ui/app.hpp"
#include "ui/arena.hpp"
#include "ui/callback.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/layout/engine.hpp"
#include "ui/scroll.hpp"
#include "ui/style.hpp"

namespace ui {

class Window;
class App;

enum class ElementKind : std::uint8_t {
    Empty,
    Div,
    Text,
    StyledText,
    Svg,
    Img,
    Canvas,
    Deferred,
    Component,
    View,
    List,
    Custom,
};

using HitboxId = std::uint32_t;
constexpr HitboxId NO_HITBOX = 0xffffffffu;
enum class HitboxBehavior : std::uint8_t { Normal, BlockMouse, BlockMouseExceptScroll };

namespace detail {
template <class T>
const void* type_tag() noexcept {
    static const char tag = 0;
    return &tag;
}
}  // namespace detail

class Element {
public:
    virtual ~Element() = default;

    [[nodiscard]] virtual ElementKind kind() const noexcept { return ElementKind::Custom; }
    // The id this element was given, if any.
    [[nodiscard]] virtual const ElementId* element_id() const noexcept { return nullptr; }

    // Adds this element's layout node (children first) and returns it.
    virtual layout::NodeId request_layout(Window& window, App& app) = 0;
    // Bounds are known: position children, register what paint needs, adjust state.
    virtual void prepaint(Bounds bounds, Window& window, App& app);
    // Draw into the scene through the window's paint functions.
    virtual void paint(Bounds bounds, Window& window, App& app);

    // The object of type `tag` this element is or wraps (a component's builder), else null.
    virtual void* find(const void* tag) noexcept { return tag == tag_ ? this : nullptr; }

private:
    friend class AnyElement;
    const void* tag_ = nullptr;
};

class AnyElement;

// A render-once component: a builder value consumed by rendering it.
template <class C>
concept Component = !std::derived_from<std::remove_cvref_t<C>, Element> && requires(C&& c, Window& w, App& app) {
    { std::move(c).render(w, app) } -> std::same_as<AnyElement>;
};

template <class C>
class ComponentElement;
template <class V>
class ViewElement;

class AnyElement {
public:
    AnyElement() = default;
    AnyElement(const AnyElement&) = delete;
    AnyElement& operator=(const AnyElement&) = delete;
    AnyElement(AnyElement&& o) noexcept
        : element_(std::exchange(o.element_, nullptr)),
          resource_(o.resource_),
          size_(o.size_),
          align_(o.align_),
          node_(o.node_),
          bounds_(o.bounds_) {}
    AnyElement& operator=(AnyElement&& o) noexcept {
        if (this != &o) {
            reset();
            element_ = std::exchange(o.element_, nullptr);
            resource_ = o.resource_;
            size_ = o.size_;
            align_ = o.align_;
            node_ = o.node_;
            bounds_ = o.bounds_;
        }
        return *this;
    }
    ~AnyElement() { reset(); }

    template <class E>
        requires std::derived_from<std::remove_cvref_t<E>, Element> && (!std::is_lvalue_reference_v<E>)
    AnyElement(E&& element) {  // NOLINT(google-explicit-constructor)
        emplace<std::remove_cvref_t<E>>(std::forward<E>(element));
    }
    template <class C>
        requires Component<C> && (!std::is_lvalue_reference_v<C>)
    AnyElement(C&& component) {  // NOLINT(google-explicit-constructor)
        emplace<ComponentElement<std::remove_cvref_t<C>>>(std::forward<C>(component));
    }
    template <class V>
        requires View<V>
    AnyElement(Handle<V> view);  // NOLINT(google-explicit-constructor)
    // Text where an element is expected becomes a Text element in the inherited text style.
    AnyElement(SharedString text);  // NOLINT(google-explicit-constructor)

    // Builds an element of type E in place from the current frame arena.
    template <class E, class... A>
    static AnyElement make(A&&... args) {
        AnyElement out;
        out.emplace<E>(std::forward<A>(args)...);
        return out;
    }

    [[nodiscard]] bool empty() const noexcept { return element_ == nullptr; }
    [[nodiscard]] ElementKind kind() const noexcept { return element_ ? element_->kind() : ElementKind::Empty; }
    [[nodiscard]] const ElementId* element_id() const noexcept { return element_ ? element_->element_id() : nullptr; }
    // The element or component of type T this is (a component is found until it is rendered).
    template <class T>
    [[nodiscard]] T* as() noexcept {
        return element_ ? static_cast<T*>(element_->find(detail::type_tag<T>())) : nullptr;
    }
    template <class T>
    [[nodiscard]] const T* as() const noexcept {
        return element_ ? static_cast<const T*>(element_->find(detail::type_tag<T>())) : nullptr;
    }
    template <class T>
    [[nodiscard]] bool is() const noexcept {
        return as<T>() != nullptr;
    }
    [[nodiscard]] Element* get() noexcept { return element_; }

    // The phases, as a parent drives them.
    layout::NodeId request_layout(Window& window, App& app);
    // Positions this element at its layout box within a parent whose border box is at `parent_origin`.
    void prepaint(Point parent_origin, Window& window, App& app);
    // Prepaints at bounds decided by the caller (a wrapper sharing its child's node, a root).
    void prepaint_at(Bounds bounds, Window& window, App& app);
    void paint(Window& window, App& app);

    [[nodiscard]] layout::NodeId layout_node() const noexcept { return node_; }
    [[nodiscard]] const Bounds& bounds() const noexcept { return bounds_; }

    void reset() noexcept;

private:
    template <class E, class... A>
    void emplace(A&&... args) {
        std::pmr::memory_resource* resource = FrameArena::current();
        void* memory = resource->allocate(sizeof(E), alignof(E));
        E* element;
        try {
            element = new (memory) E(std::forward<A>(args)...);
        } catch (...) {
            resource->deallocate(memory, sizeof(E), alignof(E));
            throw;
        }
        element->tag_ = detail::type_tag<E>();
        element_ = element;
        resource_ = resource;
        size_ = static_cast<std::uint32_t>(sizeof(E));
        align_ = static_cast<std::uint32_t>(alignof(E));
    }

    Element* element_ = nullptr;
    std::pmr::memory_resource* resource_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t align_ = 0;
    layout::NodeId node_ = layout::NO_NODE;
    Bounds bounds_;
};

// Anything a child slot accepts: elements, components, views.
template <class T>
concept IntoElement = std::is_constructible_v<AnyElement, T&&>;

template <class C>
class ComponentElement final : public Element {
public:
    explicit ComponentElement(C&& c) : component_(std::move(c)) {}
    [[nodiscard]] ElementKind kind() const noexcept override {
        return rendered_.empty() ? ElementKind::Component : rendered_.kind();
    }
    [[nodiscard]] const ElementId* element_id() const noexcept override { return rendered_.element_id(); }
    layout::NodeId request_layout(Window& window, App& app) override {
        rendered_ = std::move(*component_).render(window, app);
        component_.reset();
        return rendered_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) override { rendered_.prepaint_at(bounds, window, app); }
    void paint(Bounds, Window& window, App& app) override { rendered_.paint(window, app); }
    void* find(const void* tag) noexcept override {
        if (tag == detail::type_tag<C>()) return component_ ? &*component_ : nullptr;
        if (void* self = Element::find(tag)) return self;
        return rendered_.empty() ? nullptr : rendered_.get()->find(tag);
    }

private:
    std::optional<C> component_;
    AnyElement rendered_;
};

// ------------------------------------------------------------------------------------------ Div

// Called in prepaint with the laid-out bounds of a box's children, in child order.
using ChildrenBoundsCallback = Callback<void(std::span<const Bounds>, Window&, App&)>;

// The styled box: children, style, id, debug selector, interaction-state refinements.
class [[nodiscard]] Div final : public Element, public StyleSetters<Div> {
public:
    Div();
    Div(Div&&) noexcept = default;
    // Safe when `d = std::move(d).child(x)` assigns a Div to itself.
    Div& operator=(Div&& other) noexcept;
    ~Div() override;

    // Style.
    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }
    [[nodiscard]] const PartialStyle& style_refinement() const noexcept { return style_; }

    UI_SETTER(Div, id(ElementId id), id_ = std::move(id))
    UI_SETTER(Div, debug_selector(SharedString selector), debug_selector_ = std::move(selector))
    // Makes the box a layer: it and its subtree are drawn as one picture that its opacity then fades
    // once, so pieces overlapping inside do not show through one another, as a plain opacity (which
    // fades each piece on its own) lets them. The renderer draws a layer apart only while it fades
    // and holds pieces that overlap; otherwise it costs nothing.
    UI_SETTER(Div, layered(bool on = true), layered_ = on)
    [[nodiscard]] bool is_layered() const noexcept { return layered_; }
    // Paints after the children of the nearest box around it that paints raised boxes last, so it
    // lies above their siblings there (see Window::defer_raised); for what shows over neighbours and
    // holds no text, input or ids of its own: a focus ring.
    UI_SETTER(Div, raised(bool on = true), raised_ = on)
    // Raised boxes inside paint after this box's children.
    UI_SETTER(Div, paints_raised_last(bool on = true), raises_ = on)
    [[nodiscard]] bool is_raised() const noexcept { return raised_; }
    [[nodiscard]] const std::optional<ElementId>& id() const noexcept { return id_; }
    [[nodiscard]] const SharedString& debug_selector() const noexcept { return debug_selector_; }

    template <class T>
        requires IntoElement<T>
    Div& child(T&& child) & {
        children_.emplace_back(AnyElement(std::forward<T>(child)));
        return *this;
    }
    template <class T>
        requires IntoElement<T>
    Div&& child(T&& c) && {
        return std::move(child(std::forward<T>(c)));
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Div& children(R&& range) & {
        for (auto&& c : range) children_.emplace_back(AnyElement(std::move(c)));
        return *this;
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    Div&& children(R&& range) && {
        return std::move(children(std::forward<R>(range)));
    }
    UI_SETTER(Div, children(std::pmr::vector<AnyElement>&& list),
              for (auto& c : list) children_.push_back(std::move(c)))
    [[nodiscard]] std::span<AnyElement> child_elements() noexcept { return children_; }

    // Interaction states: `fn` receives an empty refinement builder and returns it refined, e.g.
    // `.hover([](auto s) { return std::move(s).bg(c); })`. They restyle paint properties (colours,
    // borders' colour, shadows, opacity, radii) while the state holds; layout keeps the base style.
    // A box without an id is recognised across frames by its place in the tree.
    template <class F>
    Div& hover(F&& fn) & {
        state_style(extras().hover, fn(PartialStyleBuilder{}).style);
        return *this;
    }
    template <class F>
    Div&& hover(F&& fn) && {
        return std::move(hover(std::forward<F>(fn)));
    }
    template <class F>
    Div& active(F&& fn) & {
        state_style(extras().active, fn(PartialStyleBuilder{}).style);
        return *this;
    }
    template <class F>
    Div&& active(F&& fn) && {
        return std::move(active(std::forward<F>(fn)));
    }
    template <class F>
    Div& focus(F&& fn) & {
        state_style(extras().focus, fn(PartialStyleBuilder{}).style);
        return *this;
    }
    template <class F>
    Div&& focus(F&& fn) && {
        return std::move(focus(std::forward<F>(fn)));
    }
    // Names this box as a hover group; descendants' group_hover refinements follow its hover.
    UI_SETTER(Div, group(SharedString name), extras().group = std::move(name))
    template <class F>
    Div& group_hover(SharedString group, F&& fn) & {
        extras().group_hover.push_back({std::move(group), fn(PartialStyleBuilder{}).style});
        return *this;
    }
    template <class F>
    Div&& group_hover(SharedString group, F&& fn) && {
        return std::move(group_hover(std::move(group), std::forward<F>(fn)));
    }
    UI_SETTER(Div, on_children_prepainted(ChildrenBoundsCallback callback),
              extras().on_children_prepainted = std::move(callback))

    // ---- input. Mouse listeners run when the pointer is over this box (bubble phase unless named
    // capture); key listeners run when the focused element is this box or inside it.
    UI_SETTER(Div, on_mouse_down(MouseButton button, Listener<MouseDownEvent> fn),
              mouse(DispatchPhase::Bubble, HitFilter::Hit, button, std::move(fn)))
    UI_SETTER(Div, on_any_mouse_down(Listener<MouseDownEvent> fn),
              mouse(DispatchPhase::Bubble, HitFilter::Hit, std::nullopt, std::move(fn)))
    UI_SETTER(Div, capture_any_mouse_down(Listener<MouseDownEvent> fn),
              mouse(DispatchPhase::Capture, HitFilter::Hit, std::nullopt, std::move(fn)))
    UI_SETTER(Div, on_mouse_up(MouseButton button, Listener<MouseUpEvent> fn),
              mouse(DispatchPhase::Bubble, HitFilter::Hit, button, std::move(fn)))
    UI_SETTER(Div, on_any_mouse_up(Listener<MouseUpEvent> fn),
              mouse(DispatchPhase::Bubble, HitFilter::Hit, std::nullopt, std::move(fn)))
    UI_SETTER(Div, capture_any_mouse_up(Listener<MouseUpEvent> fn),
              mouse(DispatchPhase::Capture, HitFilter::Hit, std::nullopt, std::move(fn)))
    // A release anywhere outside this box (capture phase).
    UI_SETTER(Div, on_mouse_up_out(MouseButton button, Listener<MouseUpEvent> fn),
              mouse(DispatchPhase::Capture, HitFilter::Outside, button, std::move(fn)))
    // A press anywhere outside this box (capture phase).
    UI_SETTER(Div, on_mouse_down_outside(Listener<MouseDownEvent> fn),
              mouse(DispatchPhase::Capture, HitFilter::Outside, std::nullopt, std::move(fn)))
    UI_SETTER(Div, on_mouse_move(Listener<MouseMoveEvent> fn),
              mouse(DispatchPhase::Bubble, HitFilter::Hit, std::nullopt, std::move(fn)))
    UI_SETTER(Div, capture_mouse_move(Listener<MouseMoveEvent> fn),
              mouse(DispatchPhase::Capture, HitFilter::Hit, std::nullopt, std::move(fn)))
    UI_SETTER(Div, on_scroll_wheel(Listener<ScrollWheelEvent> fn),
              mouse(DispatchPhase::Bubble, HitFilter::Hit, std::nullopt, std::move(fn)))
    // Left press and release on this box, or Enter/Space released while it holds focus.
    UI_SETTER(Div, on_click(Listener<ClickEvent> fn), extras().click.push_back(std::move(fn)))
    // Called with true when the pointer enters this box and false when it leaves.
    UI_SETTER(Div, on_hover(Callback<void(bool, Window&, App&)> fn), extras().hover_listener = std::move(fn))
    UI_SETTER(Div, on_key_down(Listener<KeyDownEvent> fn),
              extras().keys.push_back({DispatchPhase::Bubble, std::move(fn)}))
    UI_SETTER(Div, capture_key_down(Listener<KeyDownEvent> fn),
              extras().keys.push_back({DispatchPhase::Capture, std::move(fn)}))
    UI_SETTER(Div, on_key_up(Listener<KeyUpEvent> fn),
              extras().keys.push_back({DispatchPhase::Bubble, std::move(fn)}))
    UI_SETTER(Div, capture_key_up(Listener<KeyUpEvent> fn),
              extras().keys.push_back({DispatchPhase::Capture, std::move(fn)}))
    // This box is the element of `handle`: focusing it targets key events here.
    UI_SETTER(Div, track_focus(const FocusHandle& handle), extras().focus_handle = handle)
    // With scrolling overflow: the offset lives in `handle` (without one, in a slot under the box's
    // id; a box with neither does not scroll).
    UI_SETTER(Div, track_scroll(const ScrollHandle& handle), extras().scroll = handle)
    UI_SETTER(Div, key_context(SharedString context), extras().key_context = std::move(context))
    // Blocks hover, presses and the wheel from reaching what lies beneath.
    UI_SETTER(Div, occlude(), extras().occlusion = HitboxBehavior::BlockMouse)
    // Blocks hover and presses beneath, letting the wheel through.
    UI_SETTER(Div, block_mouse_except_scroll(), extras().occlusion = HitboxBehavior::BlockMouseExceptScroll)
    // This box acts as a window control of a frameless window: the drag area the window manager
    // moves the window by, or a minimise, maximise or close button whose click the window performs.
    UI_SETTER(Div, window_control_area(WindowControlArea area), extras().control_area = area)

    // What this box reports to the accessibility tree; only a box with an id reports a node.
    [[nodiscard]] AccessProps& accessibility() {
        Extras& e = extras();
        if (!e.access) e.access.emplace(e.resource());
        return *e.access;
    }
    [[nodiscard]] const AccessProps* accessibility_if_any() const noexcept {
        return extras_ && extras_->access ? &*extras_->access : nullptr;
    }

    // A refinement written by chained setters (what hover/active/focus/group_hover callbacks get).
    struct PartialStyleBuilder : StyleSetters<PartialStyleBuilder> {
        PartialStyle style;
        PartialStyle& style_refinement() noexcept { return style; }
    };
    struct GroupHover {
        SharedString group;
        PartialStyle style;
    };
    enum class HitFilter : std::uint8_t { Hit, Outside };
    using AnyMouseListener = std::variant<Listener<MouseDownEvent>, Listener<MouseUpEvent>,
                                          Listener<MouseMoveEvent>, Listener<ScrollWheelEvent>>;
    struct MouseHandler {
        DispatchPhase phase;
        HitFilter filter;
        std::optional<MouseButton> button;
        AnyMouseListener fn;
    };
    using AnyKeyListener = std::variant<Listener<KeyDownEvent>, Listener<KeyUpEvent>>;
    struct KeyHandler {
        DispatchPhase phase;
        AnyKeyListener fn;
    };
    // Made on the first interaction setter, from the arena the element is built in (the frame's while
    // drawing), with its handler lists: an interactive box costs the heap nothing per frame. The state
    // styles and accessibility props are large and mostly unset, so they too are made on first set:
    // a frame of many pressable boxes stays small enough to keep in cache.
    struct Extras {
        explicit Extras(std::pmr::memory_resource* resource)
            : group_hover(resource), mouse(resource), click(resource), keys(resource) {}
        [[nodiscard]] std::pmr::memory_resource* resource() const noexcept {
            return mouse.get_allocator().resource();
        }
        ArenaBox<PartialStyle> hover, active, focus;
        std::optional<SharedString> group;
        std::pmr::vector<GroupHover> group_hover;
        ChildrenBoundsCallback on_children_prepainted;
        std::pmr::vector<MouseHandler> mouse;
        std::pmr::vector<Listener<ClickEvent>> click;
        Callback<void(bool, Window&, App&)> hover_listener;
        std::pmr::vector<KeyHandler> keys;
        std::optional<FocusHandle> focus_handle;
        SharedString key_context;
        std::optional<HitboxBehavior> occlusion;
        std::optional<WindowControlArea> control_area;
        ArenaBox<AccessProps> access;
        std::optional<ScrollHandle> scroll;
    };
    struct ExtrasDelete {
        void operator()(Extras* e) const noexcept {
            std::pmr::polymorphic_allocator<Extras> alloc(e->resource());
            std::allocator_traits<decltype(alloc)>::destroy(alloc, e);
            alloc.deallocate(e, 1);
        }
    };
    // Null when none of the interaction extras were set.
    [[nodiscard]] const Extras* extras_if_any() const noexcept { return extras_.get(); }

    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Div; }
    [[nodiscard]] const ElementId* element_id() const noexcept override { return id_ ? &*id_ : nullptr; }
    layout::NodeId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    Extras& extras() {
        if (!extras_) {
            std::pmr::polymorphic_allocator<Extras> alloc(FrameArena::current());
            Extras* e = alloc.allocate(1);
            alloc.construct(e, alloc.resource());
            extras_.reset(e);
        }
        return *extras_;
    }
    void state_style(ArenaBox<PartialStyle>& slot, PartialStyle&& style) {
        slot.emplace(extras_->resource(), std::move(style));
    }
    template <class E>
    void mouse(DispatchPhase phase, HitFilter filter, std::optional<MouseButton> button, Listener<E> fn) {
        extras().mouse.push_back({phase, filter, button, AnyMouseListener(std::move(fn))});
    }
    bool needs_hitbox() const noexcept;
    std::optional<ScrollHandle> resolve_scroll(Window& window, App& app);
    // Records the scroll geometry of this frame in scroll_ and returns the offset to paint at.
    Point measure_scroll(Bounds bounds, Overflow overflow_x, Overflow overflow_y, Window& window);
    Bounds clip_bounds(Bounds bounds, Overflow overflow_x, Overflow overflow_y) const;
    bool state_holds(Window& window) const;
    PartialStyle effective_style(Window& window) const;
    void paint_styled(const PartialStyle& style, Bounds bounds, Window& window, App& app);
    void register_input(Bounds bounds, Window& window, App& app);

    // Every phase reads these, so they share the cache lines of the object's start; the style follows.
    std::optional<ElementId> id_;
    SharedString debug_selector_;
    std::pmr::vector<AnyElement> children_;
    std::unique_ptr<Extras, ExtrasDelete> extras_;
    bool has_text_style_ = false;
    bool layered_ = false;
    bool raised_ = false;
    bool raises_ = false;
    std::uint32_t hitbox_ = NO_HITBOX;
    std::uint32_t dispatch_node_ = 0xffffffffu;
    layout::NodeId node_ = layout::NO_NODE;
    std::uint64_t identity_ = 0;
    std::optional<ScrollHandle> scroll_;  // the handle in force while this box scrolls
    PartialStyle style_;
};

[[nodiscard]] inline Div div() { return Div(); }

// ------------------------------------------------------------------------------------------ others

// Paints above the window's whole tree, after everything else; higher priority on top, equal
// priorities in paint order. Laid out where it stands.
class [[nodiscard]] Deferred final : public Element {
public:
    explicit Deferred(AnyElement child) : child_(std::move(child)) {}
    UI_SETTER(Deferred, priority(int p), priority_ = p)
    [[nodiscard]] int priority() const noexcept { return priority_; }
    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Deferred; }
    layout::NodeId request_layout(Window& window, App& app) override { return child_.request_layout(window, app); }
    // The child prepaints and paints after the whole tree, so its hitboxes are on top too.
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void* find(const void* tag) noexcept override {
        if (void* self = Element::find(tag)) return self;
        return child_.empty() ? nullptr : child_.get()->find(tag);
    }

private:
    AnyElement child_;
    int priority_ = 0;
};

template <class T>
    requires IntoElement<T>
[[nodiscard]] Deferred deferred(T&& child) {
    return Deferred(AnyElement(std::forward<T>(child)));
}

// A leaf that paints itself: prepaint(bounds, window, app) returns a value handed to
// paint(bounds, value, window, app). The current clip is window.content_mask(). Sized by its style.
template <class P, class Q>
class [[nodiscard]] Canvas final : public Element, public StyleSetters<Canvas<P, Q>> {
    using State = std::invoke_result_t<P&, Bounds, Window&, App&>;

public:
    Canvas(P prepaint, Q paint) : prepaint_(std::move(prepaint)), paint_(std::move(paint)) {}
    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }
    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Canvas; }
    layout::NodeId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override {
        if constexpr (std::is_void_v<State>) {
            prepaint_(bounds, window, app);
        } else {
            state_.emplace(prepaint_(bounds, window, app));
        }
    }
    void paint(Bounds bounds, Window& window, App& app) override {
        if constexpr (std::is_void_v<State>) {
            paint_(bounds, window, app);
        } else if (state_) {
            paint_(bounds, *state_, window, app);
        }
    }

private:
    P prepaint_;
    Q paint_;
    PartialStyle style_;
    std::optional<std::conditional_t<std::is_void_v<State>, char, State>> state_;
};

template <class P, class Q>
[[nodiscard]] Canvas<P, Q> canvas(P prepaint, Q paint) {
    return Canvas<P, Q>(std::move(prepaint), std::move(paint));
}

// Lays a root element out with no style of its own: used by canvases and custom elements.
layout::NodeId request_leaf_layout(Window& window, const Style& style);
layout::NodeId request_leaf_layout(Window& window, const layout::Style& style);

template <class P, class Q>
layout::NodeId Canvas<P, Q>::request_layout(Window& window, App&) {
    return request_leaf_layout(window, style_.to_layout());
}

template <class V>
class ViewElement final : public Element {
public:
    explicit ViewElement(Handle<V> view) : view_(std::move(view)) {}
    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::View; }
    layout::NodeId request_layout(Window& window, App& app) override {
        app.record_read(view_.entity_id());
        rendered_ = view_.update(app, [&](V& v, Context<V>& cx) -> AnyElement { return v.render(window, cx); });
        return rendered_.request_layout(window, app);
    }
    void prepaint(Bounds bounds, Window& window, App& app) override { rendered_.prepaint_at(bounds, window, app); }
    void paint(Bounds, Window& window, App& app) override { rendered_.paint(window, app); }

private:
    Handle<V> view_;
    AnyElement rendered_;
};

template <class V>
    requires View<V>
AnyElement::AnyElement(Handle<V> view) {
    emplace<ViewElement<V>>(std::move(view));
}

// Defined here, where AnyElement is complete.
template <class V>
std::expected<WindowHandle, std::string> App::open_window(const WindowOptions& options, Handle<V> root) {
    const EntityId root_id = root.entity_id();
    return open_window_impl(
        options,
        [root = std::move(root)](Window& window, App& app) -> AnyElement {
            return root.update(app, [&](V& view, Context<V>& cx) -> AnyElement { return view.render(window, cx); });
        },
        root_id);
}

}  // namespace ui
