#pragma once
// The layout engine: CSS block and flexbox layout over a flat tree of nodes rebuilt every frame.
// The framework adds a node per element (children first), computes from a root, and reads boxes back.
// Sizes are border-box throughout. Nothing here knows about elements, text or painting; text leaves
// are measured through a callback.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "ui/geometry.hpp"

namespace ui::layout {

enum class Unit : std::uint8_t { Auto, Px, Percent, Rem };

// A length: auto, pixels, a fraction of the containing block (Percent stores 0.5 for 50%), or rems.
struct Length {
    float value = 0;
    Unit unit = Unit::Auto;

    static constexpr Length auto_() noexcept { return {0, Unit::Auto}; }
    static constexpr Length px(float v) noexcept { return {v, Unit::Px}; }
    static constexpr Length fraction(float f) noexcept { return {f, Unit::Percent}; }
    static constexpr Length percent(float p) noexcept { return {p / 100.0f, Unit::Percent}; }
    static constexpr Length rem(float r) noexcept { return {r, Unit::Rem}; }
    [[nodiscard]] constexpr bool is_auto() const noexcept { return unit == Unit::Auto; }
    friend constexpr bool operator==(const Length&, const Length&) = default;
};

enum class Display : std::uint8_t { Block, Flex, None };
// Static boxes are not containing blocks for absolute descendants; Relative and Absolute ones are.
enum class Position : std::uint8_t { Static, Relative, Absolute };
enum class Overflow : std::uint8_t { Visible, Hidden, Scroll };
enum class FlexDirection : std::uint8_t { Row, Column, RowReverse, ColumnReverse };
enum class FlexWrap : std::uint8_t { NoWrap, Wrap, WrapReverse };
enum class AlignItems : std::uint8_t { Start, End, Center, Stretch, Baseline };
enum class AlignSelf : std::uint8_t { Auto, Start, End, Center, Stretch, Baseline };
// Normal stretches flex lines; on a block container it leaves the content where it is, while any other
// value aligns the content as a whole and makes the box a formatting-context root.
enum class AlignContent : std::uint8_t { Start, End, Center, Stretch, SpaceBetween, SpaceAround, SpaceEvenly, Normal };
enum class JustifyContent : std::uint8_t { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };

// What the engine reads of a box. Defaults are CSS's initial values (a plain box is a static block).
// Invalid values (negative sizes, NaN, infinities) are treated as auto or zero, never trusted.
struct Style {
    Display display = Display::Block;
    Position position = Position::Static;
    bool visible = true;  // visibility: hidden keeps the box in layout; painting skips it
    Overflow overflow_x = Overflow::Visible;
    Overflow overflow_y = Overflow::Visible;

    FlexDirection flex_direction = FlexDirection::Row;
    FlexWrap flex_wrap = FlexWrap::NoWrap;
    AlignItems align_items = AlignItems::Stretch;
    AlignSelf align_self = AlignSelf::Auto;
    // Horizontal self-alignment of an absolutely positioned box in its inset-modified containing block
    // (flex items ignore it). Baseline behaves as start.
    AlignSelf justify_self = AlignSelf::Auto;
    AlignContent align_content = AlignContent::Normal;
    JustifyContent justify_content = JustifyContent::Start;
    float flex_grow = 0;
    float flex_shrink = 1;
    Length flex_basis = Length::auto_();

    Length width = Length::auto_();
    Length height = Length::auto_();
    Length min_width = Length::auto_();   // auto: the automatic minimum of flex items, else 0
    Length min_height = Length::auto_();
    Length max_width = Length::auto_();   // auto: none
    Length max_height = Length::auto_();
    float aspect_ratio = 0;               // width / height; 0 or NaN: none

    Edges<Length> margin = Edges<Length>::all(Length::px(0));   // auto allowed
    Edges<Length> padding = Edges<Length>::all(Length::px(0));  // auto is treated as 0
    Edges<float> border;                                         // px
    Edges<Length> inset = Edges<Length>::all(Length::auto_());  // top/right/bottom/left
    Length row_gap = Length::px(0);
    Length column_gap = Length::px(0);
};

enum class AvailableKind : std::uint8_t { Definite, MinContent, MaxContent };

struct AvailableSpace {
    AvailableKind kind = AvailableKind::MaxContent;
    float value = 0;  // meaningful when Definite

    static constexpr AvailableSpace definite(float v) noexcept { return {AvailableKind::Definite, v}; }
    static constexpr AvailableSpace min_content() noexcept { return {AvailableKind::MinContent, 0}; }
    static constexpr AvailableSpace max_content() noexcept { return {AvailableKind::MaxContent, 0}; }
    friend constexpr bool operator==(const AvailableSpace&, const AvailableSpace&) = default;
};

constexpr float UNKNOWN = std::numeric_limits<float>::quiet_NaN();

// A measured leaf (text, an image of intrinsic size) is asked for its content-box size. A known
// dimension (not NaN) is fixed by the layout; the other is the leaf's to choose within `available`.
struct MeasureInput {
    float known_width = UNKNOWN;
    float known_height = UNKNOWN;
    AvailableSpace available_width;
    AvailableSpace available_height;
};

struct MeasureOutput {
    Size size;
    float first_baseline = UNKNOWN;  // from the content-box top; NaN: the bottom edge
};

using MeasureFn = MeasureOutput (*)(void* context, const MeasureInput& input);

using NodeId = std::uint32_t;
constexpr NodeId NO_NODE = std::numeric_limits<NodeId>::max();

// The result for one node. Positions are of the border box relative to the parent's border box.
struct LayoutBox {
    Point position;
    Size size;
    // From the border-box origin, per axis. Along an axis the box clips: how far its scroll range
    // reaches, the farthest of its in-flow children's margin boxes plus its end padding, and of the
    // border boxes of its descendants that no box between clips along that axis, absolute ones
    // included, at their relative offsets (a box without area counts for nothing). Along an axis it
    // leaves visible: how far those descendants reach (far below zero when none has an area), which its
    // ancestors take in.
    Size content_size;
    float first_baseline = UNKNOWN;  // from the border-box top
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Forget the tree; ids become invalid. Capacity is kept, so a tree rebuilt every frame allocates
    // nothing once warm. The results of the tree just forgotten stay for the next one: a node that comes
    // back at the same id with the same style and the same children (and, for a measured leaf, the same
    // non-zero content key) keeps its cached layouts, so an unchanged tree lays out again in next to no
    // time and a changed one re-lays out only what changed and its ancestors.
    void clear();

    // The rem size in px for Unit::Rem (16 by default).
    void set_rem_size(float px);

    // Names the nodes added from here until end_keyed(), a subtree the caller lays out as its own root
    // (a list's row), by a key that stays the same from tree to tree. They are matched with the last
    // tree's nodes under that key, so the subtree keeps its cached layouts when nodes added before it
    // came or went. (Matched when it sits at the same or a lower id than before: a keyed subtree that
    // moved to higher ids is matched by id, as any other node.) Keyed subtrees may nest.
    void begin_keyed(std::uint64_t key);
    void end_keyed();

    // Adds a box with these children (each added before and given to exactly one parent).
    NodeId add_node(const Style& style, std::span<const NodeId> children);
    // Adds a leaf whose content size comes from `measure(context, ...)`. A leaf whose answers depend only
    // on its style and on what `content_key` stands for (its text and font, say) passes a non-zero key,
    // and keeps its measurements across clear() while the key stays the same.
    NodeId add_leaf(const Style& style, MeasureFn measure, void* context, std::uint64_t content_key = 0);

    // Lays out the subtree of `root` as a root in the given space. Any node may be the root, which
    // gives a detached sub-layout (at max-content or a definite size) that overwrites its subtree's
    // boxes. Results are valid until clear() or the next compute over the same nodes.
    // The root behaves as a block-level box in a page body: an auto width fills a definite `width`,
    // percentages resolve against definite space, its children's margins do not collapse through it,
    // and it is the containing block of absolute descendants that have no positioned ancestor. A root
    // without a parent is placed at (0, 0); a detached root keeps the position its parent gave it.
    // Results of repeated questions are cached per node until clear(), so computing an unchanged tree
    // again is cheap. Boxes nested deeper than 256 levels below the root are laid out as empty boxes
    // at their parent's origin, which keeps recursion bounded for any input.
    void compute(NodeId root, AvailableSpace width, AvailableSpace height);

    [[nodiscard]] const LayoutBox& box(NodeId node) const;
    [[nodiscard]] std::size_t node_count() const;
    // How many times a box holding children or measured was laid out rather than found in the cache,
    // over the engine's life: what a frame adds to it is what its layout cost.
    [[nodiscard]] std::uint64_t layouts_run() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui::layout
