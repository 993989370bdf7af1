#pragma once
// The placement machine every floating panel goes through. A measuring wrapper records the trigger's
// bounds as the normal tree prepaints; the positioner, drawn in a deferred layer and so prepainted
// after the trigger in the same frame, picks the panel's side (flipping when the preferred side lacks
// room), caps its height when asked, clamps it into the window and moves it there. An arrow inside the
// panel reads the geometry the positioner stored, and the side actually used goes back to the
// composing component through a shared cell, for the next frame's entry motion.
//
// The positioner keeps nothing across frames: the composing component owns the cells (in per-element
// state slots) and hands them in every frame.
//
// A field's panel is placed with two more cells: the field's own bounds, so that a panel above keeps
// clear of the field's label, and the side the panel opened on, which it keeps while it stays open
// and fits there (a list that shrinks as the user types does not jump to the other side).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <optional>
#include <utility>

#include "orvane/components/records.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/arena.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

using PopoverPlacement = Placement;

// A physical side of the trigger; `index` orders the built-in arrow's leaves.
ORVANE_ENUM_EXT(PopoverSide, (Top, Bottom, Left, Right),
                [[nodiscard]] constexpr PopoverSide opposite() const noexcept;
                // Clockwise, in radians, of the down-pointing arrow glyph.
                [[nodiscard]] float arrow_rotation() const noexcept;
                // The centred placement of this side (what a resolved-placement cell stores).
                [[nodiscard]] constexpr PopoverPlacement placement() const noexcept;);

// What one frame's placement decided.
struct PopoverResolved {
    ui::Bounds trigger;
    ui::Bounds panel;
    PopoverSide side;
    friend bool operator==(const PopoverResolved&, const PopoverResolved&) = default;
};

// This frame's geometry, written by the positioner before the panel prepaints, read by its arrow.
using ResolvedCell = util::SharedCell<std::optional<PopoverResolved>>;
// The side last resolved, always `Top`, `Bottom`, `Left` or `Right`; kept across frames by the owner.
using ResolvedPlacementHandle = util::SharedCell<std::optional<PopoverPlacement>>;

// The side a field's panel opened on, for the placement it was asked for, and the frame it was last
// placed in: a panel placed in the frame before this one is still open.
struct KeptSide {
    std::optional<PopoverSide> side;
    PopoverPlacement requested = PopoverPlacement::Bottom;
    std::uint64_t placed_frame = 0;
};

// What a field keeps for its panel across frames: its own bounds (label, trigger and messages),
// measured like the trigger, and the side its panel opened on.
struct FieldPanelCells {
    util::BoundsCell field;
    util::SharedCell<KeptSide> kept;
    bool clear_below = false;  // the panel also spares what the field shows under its trigger
};

namespace popover {

inline constexpr float ARROW_SIZE = 12;
// What a height-capped panel keeps from the window edges.
inline constexpr float EDGE_MARGIN = 12;
// The gap of the scrollable and field variants.
inline constexpr float SCROLLABLE_OFFSET = 8;
// How far off its resting place an entry motion starts.
inline constexpr float ENTRY_TRAVEL = 4;

// The options of one positioner that decide geometry.
struct PlacementOptions {
    PopoverPlacement placement = PopoverPlacement::Bottom;
    float offset = 0;
    bool should_flip = true;
    bool has_arrow = false;
    bool constrain_height = false;
    bool cross_start = false;
    // A capped panel that must be seen whole (a calendar, a colour editor): where neither side holds
    // it, it moves along over its trigger into the window rather than scroll inside; only a panel taller
    // than the window is capped, to the window.
    bool keep_whole = false;

    // The distance from trigger to panel: the offset, plus the arrow's room.
    [[nodiscard]] float gap() const noexcept { return offset + (has_arrow ? ARROW_SIZE : 0); }
};

[[nodiscard]] PopoverSide preferred_side(PopoverPlacement placement) noexcept;
// The trigger grown up to the top of its field: what a field's panel keeps clear of, so that a panel
// above the trigger never covers the field's own label. With `below`, also down to the field's bottom,
// so that a panel below spares the message under the trigger. Without a field, the trigger.
[[nodiscard]] ui::Bounds clear_of_label(const ui::Bounds& trigger, const std::optional<ui::Bounds>& field,
                                        bool below = false) noexcept;
// The room between the trigger and the window edge on `side`, less the margin of a capped panel.
[[nodiscard]] float available(PopoverSide side, const ui::Bounds& trigger, ui::Size viewport,
                              bool constrain_height) noexcept;
// The side the panel of natural size `panel` takes. A side `kept` from earlier frames stands in for
// the placement's preferred side.
[[nodiscard]] PopoverSide resolved_side(const PlacementOptions& options, const ui::Bounds& trigger,
                                        ui::Size panel, ui::Size viewport,
                                        std::optional<PopoverSide> kept = std::nullopt) noexcept;
// The panel's top-left corner on `side`, clamped into the window as the options say. Along the main
// axis it keeps clear of `clear` (the trigger with its field's label) when given.
[[nodiscard]] ui::Point origin(const PlacementOptions& options, PopoverSide side, const ui::Bounds& trigger,
                               ui::Size panel, ui::Size viewport,
                               const std::optional<ui::Bounds>& clear = std::nullopt) noexcept;
// The height a capped panel may take on `side`, from the origin its natural size gave (a panel kept
// whole, the window's less its margins); never below 0.
[[nodiscard]] float height_cap(const PlacementOptions& options, PopoverSide side, const ui::Bounds& trigger,
                               ui::Point natural_origin, ui::Size viewport) noexcept;
// Where the 12 px arrow sits for a panel on `side`: against the panel's edge facing the trigger,
// centred on the trigger and kept within the panel's extent.
[[nodiscard]] ui::Point arrow_origin(PopoverSide side, const ui::Bounds& trigger,
                                     const ui::Bounds& panel) noexcept;

// Where an entry motion starts relative to the resting place, pointing from the painted side toward
// the trigger: above (0, 4), start side (4, 0), end side (-4, 0), below (0, -4).
[[nodiscard]] std::pair<float, float> placement_entry_offset(PopoverPlacement placement) noexcept;

// Keeps "requested-placement" and "resolved-placement" under `base`. A changed request forgets the
// side resolved for the old one. Answers the handle for the positioner and the placement the next
// entry motion starts from (the resolved side when known, else the request).
[[nodiscard]] std::pair<ResolvedPlacementHandle, PopoverPlacement> field_placement_feedback(
    ui::Window& window, ui::App& app, const ui::ElementId& base, PopoverPlacement placement);

// Keeps "field-bounds" and "kept-side" under `base` while the field's panel shows (`shown`): the cells
// it is placed with. A closed field keeps neither, so a panel opened again resolves its side afresh.
[[nodiscard]] std::optional<FieldPanelCells> field_panel_cells(ui::Window& window, ui::App& app,
                                                               const ui::ElementId& base, bool shown);
// `field` wrapped so that its bounds are measured for its panel, while it has one.
[[nodiscard]] ui::AnyElement measured_field(ui::AnyElement field, const std::optional<FieldPanelCells>& cells);

}  // namespace popover

// Wraps the trigger: lays out, prepaints and paints exactly as its child, and at prepaint writes the
// child's bounds into the cell when they differ from what it holds; nothing while the child lies wholly
// outside the clip it is drawn in (scrolled out of its box), so its panel is not drawn then.
class PopoverTriggerMeasure final : public ui::Element {
public:
    PopoverTriggerMeasure(ui::AnyElement child, util::BoundsCell bounds)
        : child_(std::move(child)), bounds_(std::move(bounds)) {}

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void* find(const void* tag) noexcept override;

private:
    ui::AnyElement child_;
    util::BoundsCell bounds_;
};

// Places its first child against the measured trigger. Nothing is painted while the trigger has not
// been measured. Put it inside `util::floating` so it is laid out and painted after the page.
class PopoverPositioner final : public ui::Element {
public:
    PopoverPositioner(util::BoundsCell trigger, ResolvedCell resolved, PopoverPlacement placement, float offset,
                      bool should_flip, bool has_arrow);
    PopoverPositioner(PopoverPositioner&&) noexcept = default;
    // Guards self-assignment, so `p = std::move(p).child(x)` keeps the children.
    PopoverPositioner& operator=(PopoverPositioner&& other) noexcept;

    // Receives the side used, as `Top`, `Bottom`, `Left` or `Right`; a changed side asks for one more frame.
    PopoverPositioner&& with_resolved_placement(ResolvedPlacementHandle handle) &&;
    // Caps the panel's height to the room on its side; the panel scrolls inside itself.
    PopoverPositioner&& constrain_height(bool on) &&;
    // A capped panel kept whole where neither side holds it (see PlacementOptions::keep_whole).
    PopoverPositioner&& keep_whole(bool on) &&;
    // A side panel lines its top edge up with the trigger's top, whatever the alignment.
    PopoverPositioner&& cross_start(bool on) &&;
    // Measures the panel at the trigger's width instead of its max-content width.
    PopoverPositioner&& match_trigger_width(bool on) &&;
    // A field's panel: clear of the field's label, and on the side it opened on while it stays open.
    PopoverPositioner&& field_panel(FieldPanelCells cells) &&;
    template <class T>
        requires ui::IntoElement<T>
    PopoverPositioner&& child(T&& element) && {
        children_.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }

    [[nodiscard]] const popover::PlacementOptions& options() const noexcept { return options_; }

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;

private:
    // Stores the side in the handle when it changed, asking for the frame that will read it.
    void feed_back(PopoverSide side, ui::Window& window) const;

    util::BoundsCell trigger_;
    ResolvedCell resolved_;
    std::optional<ResolvedPlacementHandle> resolved_placement_;
    popover::PlacementOptions options_;
    bool match_trigger_width_ = false;
    std::optional<FieldPanelCells> field_;
    std::pmr::vector<ui::AnyElement> children_{ui::FrameArena::current()};
    bool placed_ = false;
};

// The arrow between a popover's panel and its trigger, composed as a direct child of the panel; the
// popover hands it this frame's geometry and the panel fill. Custom children replace the glyph: the
// first one is drawn where the glyph would be, unrotated. Anywhere else it draws nothing.
class PopoverArrow final : public ui::Element {
public:
    PopoverArrow() : resolved_(std::make_shared<std::optional<PopoverResolved>>()) {}
    PopoverArrow(PopoverArrow&&) noexcept = default;
    PopoverArrow& operator=(PopoverArrow&& other) noexcept;

    PopoverArrow&& background(ui::Hsla color) && {
        background_ = color;
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    PopoverArrow&& child(T&& element) && {
        children_.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    // Called by the composing popover: the geometry cell of its positioner and its panel fill.
    void attach(ResolvedCell resolved, ui::Hsla background);

    ui::layout::NodeId request_layout(ui::Window& window, ui::App& app) override;
    void prepaint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;
    void paint(ui::Bounds bounds, ui::Window& window, ui::App& app) override;

private:
    ResolvedCell resolved_;
    std::optional<ui::Hsla> background_;
    std::pmr::vector<ui::AnyElement> children_{ui::FrameArena::current()};
    // Layout state: the leaves it may paint (the caller's children, or one glyph per side).
    std::pmr::vector<ui::AnyElement> leaves_{ui::FrameArena::current()};
    bool custom_ = false;
    std::optional<std::size_t> painted_;
};

namespace popover {

// The fixed configurations other overlays use; each returns the positioner holding `panel`. A panel
// given to a height-capped variant limits itself to the available height and scrolls inside.
// Dropdown menu.
[[nodiscard]] PopoverPositioner scrollable_popover(util::BoundsCell trigger, PopoverPlacement placement,
                                                   ui::AnyElement panel);
// Colour picker.
[[nodiscard]] PopoverPositioner scrollable_popover_with_resolved_placement(
    util::BoundsCell trigger, PopoverPlacement placement, std::optional<ResolvedPlacementHandle> handle,
    ui::AnyElement panel);
// Date pickers, and other panels with a gap of their own.
[[nodiscard]] PopoverPositioner popover_with_resolved_placement(util::BoundsCell trigger,
                                                                PopoverPlacement placement, float offset,
                                                                std::optional<ResolvedPlacementHandle> handle,
                                                                ui::AnyElement panel);
// Select, combo box, autocomplete: measured at the trigger's width.
[[nodiscard]] PopoverPositioner scrollable_field_popover_with_resolved_placement(
    util::BoundsCell trigger, PopoverPlacement placement, std::optional<ResolvedPlacementHandle> handle,
    ui::AnyElement panel);
// Dropdown submenus: right of the row, top edges together.
[[nodiscard]] PopoverPositioner scrollable_submenu_popover(util::BoundsCell trigger, ui::AnyElement panel);

}  // namespace popover

constexpr PopoverSide PopoverSide::opposite() const noexcept {
    switch (value_) {
        case Top:
            return Bottom;
        case Bottom:
            return Top;
        case Left:
            return Right;
        case Right:
            return Left;
    }
    return Bottom;
}

constexpr PopoverPlacement PopoverSide::placement() const noexcept {
    switch (value_) {
        case Top:
            return PopoverPlacement::Top;
        case Bottom:
            return PopoverPlacement::Bottom;
        case Left:
            return PopoverPlacement::Left;
        case Right:
            return PopoverPlacement::Right;
    }
    return PopoverPlacement::Bottom;
}

}  // namespace orvane
