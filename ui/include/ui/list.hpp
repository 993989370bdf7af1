#pragma once
// Virtualised lists: elements that build only the rows their viewport shows.
//
// UniformList: every row has the height of the first; the list measures one row and multiplies, so
// its scroll geometry is known without building the others. Rows come from a range callback.
// List: rows of any height over a ListState, measured as they are built, with an overdraw margin
// laid out beyond the viewport.
//
// Both build their rows at prepaint, once their own bounds are known, and scroll vertically with the
// wheel.

#include <cstddef>
#include <memory_resource>
#include <optional>

#include "ui/element.hpp"
#include "ui/scroll.hpp"

namespace ui {

struct IndexRange {
    std::size_t start = 0, end = 0;  // end exclusive
};

// Builds the rows of `range` in order (one element per index). Allocate the vector from
// FrameArena::current() to keep frames off the heap.
using RangeRenderer = Callback<std::pmr::vector<AnyElement>(IndexRange, Window&, App&)>;

class [[nodiscard]] UniformList final : public Element, public StyleSetters<UniformList> {
public:
    UniformList(ElementId id, std::size_t item_count, RangeRenderer render);

    // Scroll position and requests come from this handle (else from a slot under the list's id).
    UI_SETTER(UniformList, track_scroll(UniformListScrollHandle handle), handle_ = std::move(handle))
    // Take only vertical wheel movement and leave horizontal movement to the scrollers around.
    UI_SETTER(UniformList, restrict_scroll_to_axis(), restrict_axis_ = true)
    UI_SETTER(UniformList, debug_selector(SharedString selector), debug_selector_ = std::move(selector))
    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }

    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::List; }
    [[nodiscard]] const ElementId* element_id() const noexcept override { return &id_; }
    layout::NodeId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    ElementId id_;
    std::size_t count_;
    RangeRenderer render_;
    std::optional<UniformListScrollHandle> handle_;
    bool restrict_axis_ = false;
    SharedString debug_selector_;
    PartialStyle style_;
    struct Row {
        std::size_t index;
        AnyElement element;
    };
    AnyElement first_;  // row 0, built to measure the row height
    float item_height_ = 0;
    std::pmr::vector<Row> rows_;
    HitboxId hitbox_ = NO_HITBOX;
    Bounds clip_;
};

[[nodiscard]] inline UniformList uniform_list(ElementId id, std::size_t item_count, RangeRenderer render) {
    return UniformList(std::move(id), item_count, std::move(render));
}

using ItemRenderer = Callback<AnyElement(std::size_t, Window&, App&)>;
using RowPredicate = Callback<bool(std::size_t)>;

class [[nodiscard]] List final : public Element, public StyleSetters<List> {
public:
    List(ListState state, ItemRenderer render);

    UI_SETTER(List, id(ElementId id), id_ = std::move(id))
    UI_SETTER(List, debug_selector(SharedString selector), debug_selector_ = std::move(selector))
    // Rows that hold no tab stop whatever they show (text alone, say): a Tab step passes them without
    // building them. Asked of every unbuilt row each frame, so keep it cheap.
    UI_SETTER(List, plain_rows(RowPredicate holds_no_stop), plain_rows_ = std::move(holds_no_stop))
    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }

    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::List; }
    [[nodiscard]] const ElementId* element_id() const noexcept override { return id_ ? &*id_ : nullptr; }
    layout::NodeId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    struct Row {
        std::size_t index;
        AnyElement element;
        float height;
        float y;  // the row's top below the content box's top
        bool arriving;  // not built by the last prepaint of a list already on screen
    };
    Row build_row(std::size_t index, float width, Window& window, App& app);
    template <class Height>
    void reveal_row(std::size_t index, float view, Height& height, const detail::RowTab::Span* stop);

    ListState state_;
    ItemRenderer render_;
    RowPredicate plain_rows_;
    std::optional<ElementId> id_;
    SharedString debug_selector_;
    PartialStyle style_;
    std::pmr::vector<Row> rows_;
    HitboxId hitbox_ = NO_HITBOX;
    Bounds clip_;
};

[[nodiscard]] inline List list(ListState state, ItemRenderer render) { return List(std::move(state), std::move(render)); }

}  // namespace ui
