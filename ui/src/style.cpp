/*
 * Merges partial styles and converts the result into pixel values and the layout engine's input.
 * In each refine, a field that is set in the argument replaces the target's and an unset one
 * leaves it alone; macro field lists generate these merges. The to_layout methods then pass
 * numeric fields through small filters, so garbage such as a NaN width becomes a usable fallback.
 * Separately, take_block and give_block recycle memory blocks through free lists that belong to
 * one thread and so need no lock.
 */
#include "ui/style.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>
#include <type_traits>

namespace ui {

// A relative height multiplies the font size and a rem height the root size: 1.5 relative at a 16
// px font gives 24. The result starts at 0, which is what a kind outside the three cases would
// yield.
float LineHeight::to_px(float font_size, float rem_size) const noexcept {
    float v = 0;
    switch (kind) {
        case Kind::Relative: v = value * font_size; break;
        case Kind::Pixels: v = value; break;
        case Kind::Rem: v = value * rem_size; break;
    }
    return sanitize_length(v);
}

float TextStyle::font_size_px(float rem_size) const noexcept { return sanitize_length(font_size.to_px(rem_size)); }

float TextStyle::line_height_px(float rem_size) const noexcept {
    // The font size is resolved to pixels first because a relative line height is a multiple of
    // it, not of the rem size.
    return line_height.to_px(font_size_px(rem_size), rem_size);
}

// The field list expands to one test and assignment per entry, so a field added to the list is
// merged here without further edits.
void TextStyle::refine(const TextStyleRefinement& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = *r.name;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
}

// Copies the optional itself rather than its value, so the result is still partial and can be
// layered onto another style later.
void TextStyleRefinement::refine(const TextStyleRefinement& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = r.name;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
}

void TextStyleRefinement::refine(TextStyleRefinement&& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = std::move(r.name);
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
}

bool TextStyleRefinement::empty() const noexcept {
#define UI_FIELD(type, name, init) \
    if (name) return false;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    return true;
}

// Text fields are not in the box list; they form a nested group that is merged field by field
// after it.
void Style::refine(const PartialStyle& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = *r.name;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    if (r.text) text.refine(*r.text);
}

void Style::refine(PartialStyle&& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = std::move(*r.name);
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    if (r.text) text.refine(std::move(*r.text));
}

// When both sides carry text, the groups are merged: a font_size set here survives an argument
// that sets only white_space. Only when this side has no text group is the other one taken whole.
void PartialStyle::refine(const PartialStyle& r) {
#define UI_FIELD(type, name, init) \
    if (r.name) name = r.name;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    if (r.text) {
        if (text) text->refine(*r.text);
        else text = r.text;
    }
}

// A text group that exists but sets nothing counts as no text style, which spares callers a
// pointless push onto the window's text style stack.
bool PartialStyle::has_text_style() const noexcept { return text && !text->empty(); }

namespace detail {

namespace {

// One free list per block size; the few out-of-line style groups need only a few sizes.
struct BlockLists {
    static constexpr std::size_t SIZES = 4;
    // A list keeps at most this many blocks: the peak of a large frame, not the whole heap.
    static constexpr std::size_t MAX_KEPT = 8192;
    // The link is stored inside the free block itself, so the lists need no memory of their own,
    // but a block must be large enough to hold a pointer.
    struct FreeBlock {
        FreeBlock* next;
    };
    struct List {
        std::size_t size = 0;
        std::size_t count = 0;
        FreeBlock* head = nullptr;
    };
    std::array<List, SIZES> lists{};

    // Lists are claimed in order of first use, with size 0 marking an unclaimed one. Once four
    // different sizes have claimed them, a fifth gets null and its blocks go straight to the
    // global heap.
    List* find(std::size_t size) noexcept {
        for (List& l : lists) {
            if (l.size == size) return &l;
            if (l.size == 0) {
                l.size = size;
                return &l;
            }
        }
        return nullptr;
    }
    ~BlockLists();
};

thread_local BlockLists block_lists;
// Set when this thread's lists are gone: a style destroyed after them (a static's) frees its block.
thread_local bool block_lists_gone = false;

// The next pointer is read out of a block before that block is deleted. Setting the flag last
// sends later calls on this thread to the global heap instead of the destroyed lists.
BlockLists::~BlockLists() {
    for (List& l : lists) {
        while (l.head) ::operator delete(std::exchange(l.head, l.head->next));
        l.count = 0;
    }
    block_lists_gone = true;
}

}  // namespace

// Returns raw memory, and a recycled block still has an old link in its first bytes, so the caller
// must construct its object there. The same size has to be passed to give_block, since size alone
// selects the list.
void* take_block(std::size_t size) {
    if (!block_lists_gone) {
        if (BlockLists::List* l = block_lists.find(size); l && l->head) {
            --l->count;
            return std::exchange(l->head, l->head->next);
        }
    }
    // Small requests are rounded up to a pointer's size so that give_block can later write its
    // link into the block: with 8-byte pointers, a request for 4 bytes gets 8.
    return ::operator new(std::max(size, sizeof(BlockLists::FreeBlock)));
}

// The object in the block must already be destroyed, because the link overwrites its first bytes.
// With 8192 blocks already kept for this size, the next one is deleted instead.
void give_block(void* block, std::size_t size) noexcept {
    if (!block_lists_gone) {
        if (BlockLists::List* l = block_lists.find(size); l && l->count < BlockLists::MAX_KEPT) {
            l->head = new (block) BlockLists::FreeBlock{l->head};
            ++l->count;
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace detail

namespace {

bool finite(float v) noexcept { return std::isfinite(v); }

// Sizes: a non-finite or negative definite size is treated as auto.
Length size_length(Length l) noexcept {
    if (l.unit == layout::Unit::Auto) return l;
    // The finite test rejects NaN and infinity. A width of -5 becomes auto, while 0 is kept as a
    // real size.
    return finite(l.value) && l.value >= 0 ? l : Length::auto_();
}
// Padding and gaps: never negative; garbage becomes zero.
Length nonnegative(Length l) noexcept {
    // Padding and gaps have no auto here, so it turns into zero, unlike in size_length where auto
    // passes through.
    if (l.unit == layout::Unit::Auto) return Length::px(0);
    return finite(l.value) && l.value >= 0 ? l : Length::px(0);
}
// Margins and insets may be negative; only non-finite values are dropped.
Length signed_length(Length l, Length fallback) noexcept {
    if (l.unit == layout::Unit::Auto) return l;
    // Magnitudes of 1e30 and above take the fallback too, so -20 is kept but 1e35 is not.
    return finite(l.value) && std::fabs(l.value) < 1e30f ? l : fallback;
}
// The fallback is the caller's choice: -2 becomes 0 for flex_grow but 1 for flex_shrink.
float factor(float v, float fallback) noexcept { return finite(v) && v >= 0 && v < 1e30f ? v : fallback; }

}  // namespace

namespace {

// The engine's style from any source of the box fields: `get(&Style::f, &PartialStyle::f)` gives f.
template <class Get>
layout::Style convert(Get&& get) noexcept {
// Hands over both member pointers of a field and lets the getter decide which one to read;
// Style::to_layout ignores the second.
#define G(name) get(&Style::name, &PartialStyle::name)
    layout::Style s;
    s.display = G(display);
    s.position = G(position);
    s.visible = G(visible);
    s.overflow_x = G(overflow_x);
    s.overflow_y = G(overflow_y);
    s.flex_direction = G(flex_direction);
    s.flex_wrap = G(flex_wrap);
    s.align_items = G(align_items);
    s.align_self = G(align_self);
    s.align_content = G(align_content);
    s.justify_content = G(justify_content);
    s.flex_grow = factor(G(flex_grow), 0);
    s.flex_shrink = factor(G(flex_shrink), 1);
    s.flex_basis = size_length(G(flex_basis));
    s.width = size_length(G(width));
    s.height = size_length(G(height));
    s.min_width = size_length(G(min_width));
    s.min_height = size_length(G(min_height));
    s.max_width = size_length(G(max_width));
    s.max_height = size_length(G(max_height));
    s.aspect_ratio = factor(G(aspect_ratio), 0);
    const Length zero = Length::px(0);
    s.margin = {signed_length(G(margin_top), zero), signed_length(G(margin_right), zero),
                signed_length(G(margin_bottom), zero), signed_length(G(margin_left), zero)};
    s.padding = {nonnegative(G(padding_top)), nonnegative(G(padding_right)), nonnegative(G(padding_bottom)),
                 nonnegative(G(padding_left))};
    const Edges<float> border = G(border_widths);
    s.border = {sanitize_length(border.top), sanitize_length(border.right), sanitize_length(border.bottom),
                sanitize_length(border.left)};
    // An unusable inset becomes auto, leaving that edge unpinned, whereas zero would pin the box
    // to the edge.
    const Length none = Length::auto_();
    s.inset = {signed_length(G(inset_top), none), signed_length(G(inset_right), none),
               signed_length(G(inset_bottom), none), signed_length(G(inset_left), none)};
    s.row_gap = nonnegative(G(row_gap));
    s.column_gap = nonnegative(G(column_gap));
    return s;
#undef G
}

}  // namespace

layout::Style Style::to_layout() const noexcept {
    return convert([this](auto Style::*field, auto) { return this->*field; });
}

// Repeats the field list of convert by hand. Each field must use the same filter and fallback in
// both places, or a box would be laid out differently depending on which style type it came from.
layout::Style PartialStyle::to_layout() const noexcept {
    // Most boxes set a handful of fields: start from the converted defaults and convert only what is
    // set (each field converts on its own, so this is the same as converting every field).
    static const layout::Style defaults = Style{}.to_layout();
    // Works on a copy because the defaults are shared by later calls.
    layout::Style s = defaults;
    if (display) s.display = *display;
    if (position) s.position = *position;
    if (visible) s.visible = *visible;
    if (overflow_x) s.overflow_x = *overflow_x;
    if (overflow_y) s.overflow_y = *overflow_y;
    if (flex_direction) s.flex_direction = *flex_direction;
    if (flex_wrap) s.flex_wrap = *flex_wrap;
    if (align_items) s.align_items = *align_items;
    if (align_self) s.align_self = *align_self;
    if (align_content) s.align_content = *align_content;
    if (justify_content) s.justify_content = *justify_content;
    if (flex_grow) s.flex_grow = factor(*flex_grow, 0);
    if (flex_shrink) s.flex_shrink = factor(*flex_shrink, 1);
    if (flex_basis) s.flex_basis = size_length(*flex_basis);
    if (width) s.width = size_length(*width);
    if (height) s.height = size_length(*height);
    if (min_width) s.min_width = size_length(*min_width);
    if (min_height) s.min_height = size_length(*min_height);
    if (max_width) s.max_width = size_length(*max_width);
    if (max_height) s.max_height = size_length(*max_height);
    if (aspect_ratio) s.aspect_ratio = factor(*aspect_ratio, 0);
    const Length zero = Length::px(0);
    if (margin_top) s.margin.top = signed_length(*margin_top, zero);
    if (margin_right) s.margin.right = signed_length(*margin_right, zero);
    if (margin_bottom) s.margin.bottom = signed_length(*margin_bottom, zero);
    if (margin_left) s.margin.left = signed_length(*margin_left, zero);
    if (padding_top) s.padding.top = nonnegative(*padding_top);
    if (padding_right) s.padding.right = nonnegative(*padding_right);
    if (padding_bottom) s.padding.bottom = nonnegative(*padding_bottom);
    if (padding_left) s.padding.left = nonnegative(*padding_left);
    // Border widths are one field holding four edges, so setting it replaces all four, while
    // margins, padding and insets are set edge by edge.
    if (border_widths) {
        const Edges<float>& b = *border_widths;
        s.border = {sanitize_length(b.top), sanitize_length(b.right), sanitize_length(b.bottom),
                    sanitize_length(b.left)};
    }
    const Length none = Length::auto_();
    if (inset_top) s.inset.top = signed_length(*inset_top, none);
    if (inset_right) s.inset.right = signed_length(*inset_right, none);
    if (inset_bottom) s.inset.bottom = signed_length(*inset_bottom, none);
    if (inset_left) s.inset.left = signed_length(*inset_left, none);
    if (row_gap) s.row_gap = nonnegative(*row_gap);
    if (column_gap) s.column_gap = nonnegative(*column_gap);
    return s;
}

}  // namespace ui
