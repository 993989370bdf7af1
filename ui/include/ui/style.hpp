#pragma once
// Styles are data. Style is a complete box style; PartialStyle has every property optional and
// `refine` overlays one on another (later wins), so a component's defaults, its caller's setters and
// its hover/active/focus states compose. TextStyle is inherited by descendants through the text
// refinement a box carries. StyleSetters is the chained-setter vocabulary shared by Div and by
// components: any type with `PartialStyle& style_refinement()` gets all of them.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <initializer_list>
#include <span>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/color.hpp"
#include "ui/geometry.hpp"
#include "ui/layout/engine.hpp"
#include "ui/platform.hpp"
#include "ui/scene.hpp"
#include "ui/shared_string.hpp"
#include "ui/text/text_values.hpp"

namespace ui {

using layout::AlignContent;
using layout::AlignItems;
using layout::AlignSelf;
using layout::Display;
using layout::FlexDirection;
using layout::FlexWrap;
using layout::JustifyContent;
using layout::Length;
using layout::Overflow;
using layout::Position;

constexpr Length px(float v) noexcept { return Length::px(v); }
constexpr Length rems(float v) noexcept { return Length::rem(v); }
// A fraction of the containing block: relative(0.5) is 50%.
constexpr Length relative(float fraction) noexcept { return Length::fraction(fraction); }
constexpr Length percent(float p) noexcept { return Length::percent(p); }
constexpr Length auto_length() noexcept { return Length::auto_(); }

// A length that never depends on a containing block (text sizes, radii): px or rem.
struct AbsoluteLength {
    float value = 0;
    bool is_rem = false;
    static constexpr AbsoluteLength pixels(float v) noexcept { return {v, false}; }
    static constexpr AbsoluteLength rem(float v) noexcept { return {v, true}; }
    [[nodiscard]] constexpr float to_px(float rem_size) const noexcept { return is_rem ? value * rem_size : value; }
    friend constexpr bool operator==(const AbsoluteLength&, const AbsoluteLength&) = default;
};

// ------------------------------------------------------------------------------------------ optionals

// PartialStyle keeps its unset fields cheap: a box is built, laid out and painted from them every
// frame, so their size is memory traffic. A type with an UnsetMark names a value of itself that no
// caller writes (a NaN with a private payload, an enum value past the last), and its optional is the
// value alone, with no flag byte and no padding (CompactOptional). Rarely set groups live out of line
// (DetachedOptional), costing one pointer while unset.
template <class T>
struct UnsetMark;

namespace detail {
// A quiet NaN whose payload arithmetic on callers' values never produces.
inline constexpr std::uint32_t UNSET_FLOAT_BITS = 0x7fc5e7a1u;
constexpr float unset_float() noexcept { return std::bit_cast<float>(UNSET_FLOAT_BITS); }
constexpr bool is_unset_float(float v) noexcept { return std::bit_cast<std::uint32_t>(v) == UNSET_FLOAT_BITS; }
// A caller's NaN that happens to carry the mark's payload stays a NaN, just not the mark.
constexpr float admit_float(float v) noexcept {
    return is_unset_float(v) ? std::numeric_limits<float>::quiet_NaN() : v;
}
}  // namespace detail

template <class T>
concept HasUnsetMark = requires(const T& v) {
    { UnsetMark<T>::mark() } -> std::same_as<T>;
    { UnsetMark<T>::is_mark(v) } -> std::same_as<bool>;
    { UnsetMark<T>::admit(v) } -> std::same_as<T>;
};

template <>
struct UnsetMark<float> {
    static constexpr float mark() noexcept { return detail::unset_float(); }
    static constexpr bool is_mark(float v) noexcept { return detail::is_unset_float(v); }
    static constexpr float admit(float v) noexcept { return detail::admit_float(v); }
};

// Every one-byte enum of a style has far fewer than 255 members.
template <class E>
    requires(std::is_enum_v<E> && sizeof(E) == 1)
struct UnsetMark<E> {
    static constexpr E mark() noexcept { return static_cast<E>(0xff); }
    static constexpr bool is_mark(E v) noexcept { return v == mark(); }
    static constexpr E admit(E v) noexcept { return v; }
};

template <>
struct UnsetMark<Length> {
    static constexpr Length mark() noexcept { return {0, static_cast<layout::Unit>(0xff)}; }
    static constexpr bool is_mark(const Length& v) noexcept { return v.unit == mark().unit; }
    static constexpr Length admit(const Length& v) noexcept { return v; }
};

template <>
struct UnsetMark<Hsla> {
    static constexpr Hsla mark() noexcept {
        Hsla c;
        c.h = detail::unset_float();
        return c;
    }
    static constexpr bool is_mark(const Hsla& v) noexcept { return detail::is_unset_float(v.h); }
    static constexpr Hsla admit(Hsla v) noexcept {
        v.h = detail::admit_float(v.h);
        return v;
    }
};

template <>
struct UnsetMark<Edges<float>> {
    static constexpr Edges<float> mark() noexcept { return {detail::unset_float(), 0, 0, 0}; }
    static constexpr bool is_mark(const Edges<float>& v) noexcept { return detail::is_unset_float(v.top); }
    static constexpr Edges<float> admit(Edges<float> v) noexcept {
        v.top = detail::admit_float(v.top);
        return v;
    }
};

template <>
struct UnsetMark<Corners<AbsoluteLength>> {
    static constexpr Corners<AbsoluteLength> mark() noexcept { return {{detail::unset_float(), false}, {}, {}, {}}; }
    static constexpr bool is_mark(const Corners<AbsoluteLength>& v) noexcept {
        return detail::is_unset_float(v.top_left.value);
    }
    static constexpr Corners<AbsoluteLength> admit(Corners<AbsoluteLength> v) noexcept {
        v.top_left.value = detail::admit_float(v.top_left.value);
        return v;
    }
};

// A background that may be explicitly none; the mark is a background of no kind.
template <>
struct UnsetMark<std::optional<Background>> {
    static constexpr Background::Kind NO_KIND = static_cast<Background::Kind>(0xff);
    static constexpr std::optional<Background> mark() noexcept {
        Background b;
        b.kind = NO_KIND;
        return b;
    }
    static constexpr bool is_mark(const std::optional<Background>& v) noexcept { return v && v->kind == NO_KIND; }
    static constexpr std::optional<Background> admit(const std::optional<Background>& v) noexcept { return v; }
};

// An optional whose "unset" is a marked value of T itself; reads and writes like std::optional<T>.
template <HasUnsetMark T>
class CompactOptional {
public:
    using value_type = T;
    constexpr CompactOptional() noexcept : value_(UnsetMark<T>::mark()) {}
    constexpr CompactOptional(std::nullopt_t) noexcept : CompactOptional() {}  // NOLINT(google-explicit-constructor)
    constexpr CompactOptional(const T& v) noexcept : value_(UnsetMark<T>::admit(v)) {}  // NOLINT(google-explicit-constructor)
    constexpr CompactOptional(const std::optional<T>& v) noexcept  // NOLINT(google-explicit-constructor)
        : value_(v ? UnsetMark<T>::admit(*v) : UnsetMark<T>::mark()) {}

    constexpr CompactOptional& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    constexpr CompactOptional& operator=(const T& v) noexcept {
        value_ = UnsetMark<T>::admit(v);
        return *this;
    }

    [[nodiscard]] constexpr bool has_value() const noexcept { return !UnsetMark<T>::is_mark(value_); }
    constexpr explicit operator bool() const noexcept { return has_value(); }
    [[nodiscard]] constexpr const T& operator*() const noexcept { return value_; }
    [[nodiscard]] constexpr T& operator*() noexcept { return value_; }
    [[nodiscard]] constexpr const T* operator->() const noexcept { return &value_; }
    [[nodiscard]] constexpr T* operator->() noexcept { return &value_; }
    [[nodiscard]] constexpr T value_or(const T& fallback) const noexcept { return has_value() ? value_ : fallback; }
    constexpr void reset() noexcept { value_ = UnsetMark<T>::mark(); }
    constexpr T& emplace(const T& v) noexcept { return *(*this = v); }
    constexpr operator std::optional<T>() const noexcept {  // NOLINT(google-explicit-constructor)
        return has_value() ? std::optional<T>(value_) : std::nullopt;
    }

    friend constexpr bool operator==(const CompactOptional& a, const CompactOptional& b) noexcept {
        return a.has_value() == b.has_value() && (!a.has_value() || a.value_ == b.value_);
    }
    friend constexpr bool operator==(const CompactOptional& a, const T& b) noexcept {
        return a.has_value() && a.value_ == b;
    }
    friend constexpr bool operator==(const CompactOptional& a, std::nullopt_t) noexcept { return !a.has_value(); }

private:
    T value_;
};

namespace detail {
// Fixed-size blocks recycled through a per-thread free list, so DetachedOptionals made and dropped
// every frame stop reaching the heap once the first frames have filled the list.
void* take_block(std::size_t size);
void give_block(void* block, std::size_t size) noexcept;
}  // namespace detail

// An optional kept out of line in a recycled block: while unset it costs one pointer. Copyable, so a
// style holding one stays a plain value that may outlive any frame.
template <class T>
class DetachedOptional {
    static_assert(alignof(T) <= alignof(std::max_align_t));

public:
    using value_type = T;
    DetachedOptional() noexcept = default;
    DetachedOptional(std::nullopt_t) noexcept {}  // NOLINT(google-explicit-constructor)
    DetachedOptional(T v) { emplace(std::move(v)); }  // NOLINT(google-explicit-constructor)
    DetachedOptional(const DetachedOptional& o) {
        if (o.value_) emplace(*o.value_);
    }
    DetachedOptional(DetachedOptional&& o) noexcept : value_(std::exchange(o.value_, nullptr)) {}
    DetachedOptional& operator=(const DetachedOptional& o) {
        if (this == &o) return *this;
        if (!o.value_) reset();
        else if (value_) *value_ = *o.value_;
        else emplace(*o.value_);
        return *this;
    }
    DetachedOptional& operator=(DetachedOptional&& o) noexcept {
        if (this != &o) {
            reset();
            value_ = std::exchange(o.value_, nullptr);
        }
        return *this;
    }
    DetachedOptional& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    DetachedOptional& operator=(T v) {
        if (value_) *value_ = std::move(v);
        else emplace(std::move(v));
        return *this;
    }
    ~DetachedOptional() { reset(); }

    template <class... A>
    T& emplace(A&&... args) {
        reset();
        void* block = detail::take_block(sizeof(T));
        try {
            value_ = new (block) T(std::forward<A>(args)...);
        } catch (...) {
            detail::give_block(block, sizeof(T));
            throw;
        }
        return *value_;
    }
    void reset() noexcept {
        if (!value_) return;
        value_->~T();
        detail::give_block(value_, sizeof(T));
        value_ = nullptr;
    }

    [[nodiscard]] bool has_value() const noexcept { return value_ != nullptr; }
    explicit operator bool() const noexcept { return value_ != nullptr; }
    [[nodiscard]] const T& operator*() const noexcept { return *value_; }
    [[nodiscard]] T& operator*() noexcept { return *value_; }
    [[nodiscard]] const T* operator->() const noexcept { return value_; }
    [[nodiscard]] T* operator->() noexcept { return value_; }

    friend bool operator==(const DetachedOptional& a, const DetachedOptional& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }

private:
    T* value_ = nullptr;
};

// What a PartialStyle stores for an optional T: the value alone where T has an UnsetMark.
template <class T>
struct StyleOptionalOf {
    using type = std::optional<T>;
};
template <HasUnsetMark T>
struct StyleOptionalOf<T> {
    using type = CompactOptional<T>;
};
template <class T>
using StyleOptional = typename StyleOptionalOf<T>::type;

// ------------------------------------------------------------------------------------------ text

// An OpenType feature setting: a four-letter tag ("tnum") and its value (1 on, 0 off).
struct FontFeature {
    char tag[4] = {' ', ' ', ' ', ' '};
    std::uint32_t value = 1;
    static FontFeature make(std::string_view tag, std::uint32_t value = 1) noexcept {
        FontFeature f;
        for (std::size_t i = 0; i < 4 && i < tag.size(); ++i) f.tag[i] = tag[i];
        f.value = value;
        return f;
    }
    [[nodiscard]] std::string_view tag_view() const noexcept { return {tag, 4}; }
    friend bool operator==(const FontFeature&, const FontFeature&) = default;
};

enum class WhiteSpace : std::uint8_t { Normal, Nowrap };
enum class TextOverflow : std::uint8_t { Clip, Ellipsis };

struct UnderlineStyle {
    float thickness = 1;
    std::optional<Hsla> color;  // nullopt: the text colour
    bool wavy = false;
    friend bool operator==(const UnderlineStyle&, const UnderlineStyle&) = default;
};
struct StrikethroughStyle {
    float thickness = 1;
    std::optional<Hsla> color;
    friend bool operator==(const StrikethroughStyle&, const StrikethroughStyle&) = default;
};

// Line height: a multiple of the font size, or an absolute length.
struct LineHeight {
    float value = 1.3f;
    enum class Kind : std::uint8_t { Relative, Pixels, Rem } kind = Kind::Relative;
    static constexpr LineHeight relative(float m) noexcept { return {m, Kind::Relative}; }
    static constexpr LineHeight pixels(float v) noexcept { return {v, Kind::Pixels}; }
    static constexpr LineHeight rem(float v) noexcept { return {v, Kind::Rem}; }
    [[nodiscard]] float to_px(float font_size, float rem_size) const noexcept;
    friend constexpr bool operator==(const LineHeight&, const LineHeight&) = default;
};

#define UI_TEXT_STYLE_FIELDS(X)                                        \
    X(SharedString, font_family, SharedString("Inter"))                \
    X(AbsoluteLength, font_size, AbsoluteLength::pixels(14))           \
    X(FontWeight, font_weight, FontWeight::normal())                   \
    X(bool, italic, false)                                             \
    X(LineHeight, line_height, LineHeight::relative(1.3f))             \
    X(Hsla, color, black())                                            \
    X(std::vector<FontFeature>, font_features, {})                     \
    X(WhiteSpace, white_space, WhiteSpace::Normal)                     \
    X(OverflowWrap, overflow_wrap, OverflowWrap::Normal)               \
    X(std::optional<TextOverflow>, text_overflow, std::nullopt)        \
    X(std::optional<std::uint32_t>, line_clamp, std::nullopt)          \
    X(TextAlign, text_align, TextAlign::Left)                          \
    X(std::optional<UnderlineStyle>, underline, std::nullopt)          \
    X(std::optional<StrikethroughStyle>, strikethrough, std::nullopt)  \
    X(std::optional<Hsla>, background_color, std::nullopt)

struct TextStyleRefinement;

// The resolved text style in force at an element.
struct TextStyle {
#define UI_FIELD(type, name, init) type name = init;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    void refine(const TextStyleRefinement& r);
    [[nodiscard]] float font_size_px(float rem_size) const noexcept;
    [[nodiscard]] float line_height_px(float rem_size) const noexcept;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct TextStyleRefinement {
#define UI_FIELD(type, name, init) std::optional<type> name;
    UI_TEXT_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    void refine(const TextStyleRefinement& r);
    void refine(TextStyleRefinement&& r);
    [[nodiscard]] bool empty() const noexcept;
    friend bool operator==(const TextStyleRefinement&, const TextStyleRefinement&) = default;
};

// ------------------------------------------------------------------------------------------ box

struct BoxShadow {
    Hsla color;
    Point offset;
    float blur_radius = 0;
    float spread_radius = 0;
    friend constexpr bool operator==(const BoxShadow&, const BoxShadow&) = default;
};

// A box's shadow list. Up to two shadows live inline, so styling a box allocates nothing in the
// common case; longer lists spill to the heap.
class BoxShadows {
public:
    BoxShadows() = default;
    BoxShadows(std::initializer_list<BoxShadow> list) { assign(std::span<const BoxShadow>(list.begin(), list.size())); }
    BoxShadows(std::span<const BoxShadow> list) { assign(list); }  // NOLINT(google-explicit-constructor)
    BoxShadows(const std::vector<BoxShadow>& list) { assign(list); }  // NOLINT(google-explicit-constructor)

    [[nodiscard]] std::span<const BoxShadow> items() const noexcept {
        return spill_.empty() ? std::span<const BoxShadow>(inline_.data(), count_) : std::span<const BoxShadow>(spill_);
    }
    [[nodiscard]] std::size_t size() const noexcept { return items().size(); }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    [[nodiscard]] const BoxShadow& operator[](std::size_t i) const noexcept { return items()[i]; }
    friend bool operator==(const BoxShadows& a, const BoxShadows& b) noexcept {
        const auto x = a.items(), y = b.items();
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }

private:
    void assign(std::span<const BoxShadow> list) {
        if (list.size() <= inline_.size()) {
            std::copy(list.begin(), list.end(), inline_.begin());
            count_ = static_cast<std::uint8_t>(list.size());
        } else {
            spill_.assign(list.begin(), list.end());
        }
    }
    std::array<BoxShadow, 2> inline_{};
    std::uint8_t count_ = 0;
    std::vector<BoxShadow> spill_;
};

// A shadow list is set on few boxes and is large: it lives out of line.
template <>
struct StyleOptionalOf<BoxShadows> {
    using type = DetachedOptional<BoxShadows>;
};

// Px lengths of radii; a rem radius is resolved by the setter's caller.
// Ordered by when a frame reads them: what prepaint and paint read first, then what only layout
// reads, so each phase touches as few cache lines of a box as it can.
#define UI_BOX_STYLE_FIELDS(X)     \
    X(BoxShadows, box_shadows, {}) \
    UI_BOX_VALUE_STYLE_FIELDS(X)
// The fields whose optionals are plain values (every one but the out-of-line shadow list).
#define UI_BOX_VALUE_STYLE_FIELDS(X)                                         \
    X(Display, display, Display::Block)                                      \
    X(bool, visible, true)                                                   \
    X(Overflow, overflow_x, Overflow::Visible)                               \
    X(Overflow, overflow_y, Overflow::Visible)                               \
    X(std::optional<CursorStyle>, cursor, std::nullopt)                      \
    X(Position, position, Position::Relative)                                \
    X(FlexDirection, flex_direction, FlexDirection::Row)                     \
    X(FlexWrap, flex_wrap, FlexWrap::NoWrap)                                 \
    X(AlignItems, align_items, AlignItems::Stretch)                          \
    X(AlignSelf, align_self, AlignSelf::Auto)                                \
    X(AlignContent, align_content, AlignContent::Normal)                     \
    X(JustifyContent, justify_content, JustifyContent::Start)                \
    X(float, opacity, 1.0f)                                                  \
    X(Edges<float>, border_widths, Edges<float>{})                           \
    X(Hsla, border_color, transparent_black())                               \
    X(Corners<AbsoluteLength>, corner_radii, Corners<AbsoluteLength>{})      \
    X(std::optional<Background>, background, std::nullopt)                   \
    X(float, aspect_ratio, 0.0f)                                             \
    X(float, flex_grow, 0.0f)                                                \
    X(float, flex_shrink, 1.0f)                                              \
    X(Length, flex_basis, Length::auto_())                                   \
    X(Length, width, Length::auto_())                                        \
    X(Length, height, Length::auto_())                                       \
    X(Length, min_width, Length::auto_())                                    \
    X(Length, min_height, Length::auto_())                                   \
    X(Length, max_width, Length::auto_())                                    \
    X(Length, max_height, Length::auto_())                                   \
    X(Length, margin_top, Length::px(0))                                     \
    X(Length, margin_right, Length::px(0))                                   \
    X(Length, margin_bottom, Length::px(0))                                  \
    X(Length, margin_left, Length::px(0))                                    \
    X(Length, padding_top, Length::px(0))                                    \
    X(Length, padding_right, Length::px(0))                                  \
    X(Length, padding_bottom, Length::px(0))                                 \
    X(Length, padding_left, Length::px(0))                                   \
    X(Length, row_gap, Length::px(0))                                        \
    X(Length, column_gap, Length::px(0))                                     \
    X(Length, inset_top, Length::auto_())                                    \
    X(Length, inset_right, Length::auto_())                                  \
    X(Length, inset_bottom, Length::auto_())                                 \
    X(Length, inset_left, Length::auto_())

struct PartialStyle;

struct Style {
#define UI_FIELD(type, name, init) type name = init;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    // What descendants' text inherits from this box.
    TextStyleRefinement text;

    void refine(const PartialStyle& r);
    // The same, taking what it can (shadow lists, strings) from `r`.
    void refine(PartialStyle&& r);
    // The layout engine's view of this style (invalid numbers become auto or zero).
    [[nodiscard]] layout::Style to_layout() const noexcept;
};

// A PartialStyle's fields held by value, in one trivially copyable block: a box is moved into its
// place in the tree and its style copied for an interaction state, and a block copies at once where
// field after field would not.
struct PartialStyleValues {
#define UI_FIELD(type, name, init) StyleOptional<type> name;
    UI_BOX_VALUE_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
};
static_assert(std::is_trivially_copyable_v<PartialStyleValues>);

struct PartialStyle : PartialStyleValues {
    // Set on few boxes and large: kept out of line.
    DetachedOptional<TextStyleRefinement> text;
    StyleOptional<BoxShadows> box_shadows;

    void refine(const PartialStyle& r);
    // Whether this box sets any text property its descendants inherit.
    [[nodiscard]] bool has_text_style() const noexcept;
    // The engine's view of the box this refines from the defaults.
    [[nodiscard]] layout::Style to_layout() const noexcept;
    [[nodiscard]] Style resolve() const {
        Style s;
        s.refine(*this);
        return s;
    }
};

// ------------------------------------------------------------------------------------------ setters

// A builder setter in two forms that run one body: `&&` continues a chain on a temporary
// (`div().p(8).gap(4)`), `&` configures a named builder in place (`d.gap(8);`, no
// `d = std::move(d).gap(8)`). Inside the body, calls to other setters take the `&` form.
//     UI_SETTER(Div, key_context(SharedString context), extras().key_context = std::move(context))
#define UI_SETTER(Self, signature, ...)              \
    Self& signature& {                               \
        __VA_ARGS__;                                 \
        return static_cast<Self&>(*this);            \
    }                                                \
    Self&& signature&& {                             \
        __VA_ARGS__;                                 \
        return std::move(static_cast<Self&>(*this)); \
    }

// The length a setter takes: any Length, or a bare number of pixels (`.gap(8)` is `.gap(px(8))`,
// as `.rounded(8)` is eight pixels). Only arithmetic types convert, so an enum overload of the same
// name (a component's `size(Size)`) stays unambiguous.
struct LengthArg {
    Length length;
    constexpr LengthArg(Length l) noexcept : length(l) {}  // NOLINT(google-explicit-constructor)
    template <class N>
        requires std::is_arithmetic_v<N>
    constexpr LengthArg(N pixels) noexcept  // NOLINT(google-explicit-constructor)
        : length(Length::px(static_cast<float>(pixels))) {}
    constexpr operator Length() const noexcept { return length; }  // NOLINT(google-explicit-constructor)
};

template <class D>
class StyleSetters {
public:
    // Sizes.
    UI_SETTER(D, w(LengthArg v), sty().width = v)
    UI_SETTER(D, h(LengthArg v), sty().height = v)
    UI_SETTER(D, size(LengthArg v), sty().width = v; sty().height = v)
    UI_SETTER(D, w_full(), sty().width = ::ui::relative(1))
    UI_SETTER(D, h_full(), sty().height = ::ui::relative(1))
    UI_SETTER(D, size_full(), sty().width = ::ui::relative(1); sty().height = ::ui::relative(1))
    UI_SETTER(D, w_auto(), sty().width = auto_length())
    UI_SETTER(D, h_auto(), sty().height = auto_length())
    UI_SETTER(D, min_w(LengthArg v), sty().min_width = v)
    UI_SETTER(D, min_h(LengthArg v), sty().min_height = v)
    UI_SETTER(D, max_w(LengthArg v), sty().max_width = v)
    UI_SETTER(D, max_h(LengthArg v), sty().max_height = v)
    UI_SETTER(D, aspect_ratio(float ratio), sty().aspect_ratio = ratio)
    UI_SETTER(D, aspect_square(), sty().aspect_ratio = 1)

    // Padding and margin (margins may be negative or auto). Inside a class that has these setters,
    // the free length helper must be written ui::px(...): the member px() hides it.
    UI_SETTER(D, p(LengthArg v), px(v); py(v))
    UI_SETTER(D, px(LengthArg v), sty().padding_left = v; sty().padding_right = v)
    UI_SETTER(D, py(LengthArg v), sty().padding_top = v; sty().padding_bottom = v)
    UI_SETTER(D, pt(LengthArg v), sty().padding_top = v)
    UI_SETTER(D, pr(LengthArg v), sty().padding_right = v)
    UI_SETTER(D, pb(LengthArg v), sty().padding_bottom = v)
    UI_SETTER(D, pl(LengthArg v), sty().padding_left = v)
    UI_SETTER(D, m(LengthArg v), mx(v); my(v))
    UI_SETTER(D, mx(LengthArg v), sty().margin_left = v; sty().margin_right = v)
    UI_SETTER(D, my(LengthArg v), sty().margin_top = v; sty().margin_bottom = v)
    UI_SETTER(D, mt(LengthArg v), sty().margin_top = v)
    UI_SETTER(D, mr(LengthArg v), sty().margin_right = v)
    UI_SETTER(D, mb(LengthArg v), sty().margin_bottom = v)
    UI_SETTER(D, ml(LengthArg v), sty().margin_left = v)
    UI_SETTER(D, m_auto(), m(auto_length()))
    UI_SETTER(D, mx_auto(), mx(auto_length()))

    // Gaps.
    UI_SETTER(D, gap(LengthArg v), sty().row_gap = v; sty().column_gap = v)
    UI_SETTER(D, gap_x(LengthArg v), sty().column_gap = v)
    UI_SETTER(D, gap_y(LengthArg v), sty().row_gap = v)

    // Display and flex.
    UI_SETTER(D, block(), sty().display = Display::Block)
    UI_SETTER(D, flex(), sty().display = Display::Flex)
    // flex_row/flex_col make the box a flex container too.
    UI_SETTER(D, flex_row(), sty().display = Display::Flex; sty().flex_direction = FlexDirection::Row)
    UI_SETTER(D, flex_col(), sty().display = Display::Flex; sty().flex_direction = FlexDirection::Column)
    UI_SETTER(D, flex_row_reverse(), sty().display = Display::Flex; sty().flex_direction = FlexDirection::RowReverse)
    UI_SETTER(D, flex_col_reverse(), sty().display = Display::Flex; sty().flex_direction = FlexDirection::ColumnReverse)
    UI_SETTER(D, flex_wrap(), sty().flex_wrap = FlexWrap::Wrap)
    UI_SETTER(D, flex_wrap_reverse(), sty().flex_wrap = FlexWrap::WrapReverse)
    UI_SETTER(D, flex_nowrap(), sty().flex_wrap = FlexWrap::NoWrap)
    UI_SETTER(D, flex_grow(float v = 1), sty().flex_grow = v)
    UI_SETTER(D, flex_shrink(float v = 1), sty().flex_shrink = v)
    UI_SETTER(D, flex_shrink_0(), sty().flex_shrink = 0)
    UI_SETTER(D, flex_basis(LengthArg v), sty().flex_basis = v)
    // flex: 1 1 0%.
    UI_SETTER(D, flex_1(), sty().flex_grow = 1; sty().flex_shrink = 1; sty().flex_basis = ::ui::relative(0))
    UI_SETTER(D, flex_auto(), sty().flex_grow = 1; sty().flex_shrink = 1; sty().flex_basis = auto_length())
    UI_SETTER(D, flex_none(), sty().flex_grow = 0; sty().flex_shrink = 0)
    UI_SETTER(D, items_start(), sty().align_items = AlignItems::Start)
    UI_SETTER(D, items_center(), sty().align_items = AlignItems::Center)
    UI_SETTER(D, items_end(), sty().align_items = AlignItems::End)
    UI_SETTER(D, items_baseline(), sty().align_items = AlignItems::Baseline)
    UI_SETTER(D, items_stretch(), sty().align_items = AlignItems::Stretch)
    UI_SETTER(D, self_start(), sty().align_self = AlignSelf::Start)
    UI_SETTER(D, self_center(), sty().align_self = AlignSelf::Center)
    UI_SETTER(D, self_end(), sty().align_self = AlignSelf::End)
    UI_SETTER(D, self_stretch(), sty().align_self = AlignSelf::Stretch)
    UI_SETTER(D, self_baseline(), sty().align_self = AlignSelf::Baseline)
    UI_SETTER(D, justify_start(), sty().justify_content = JustifyContent::Start)
    UI_SETTER(D, justify_center(), sty().justify_content = JustifyContent::Center)
    UI_SETTER(D, justify_end(), sty().justify_content = JustifyContent::End)
    UI_SETTER(D, justify_between(), sty().justify_content = JustifyContent::SpaceBetween)
    UI_SETTER(D, justify_around(), sty().justify_content = JustifyContent::SpaceAround)
    UI_SETTER(D, content_start(), sty().align_content = AlignContent::Start)
    UI_SETTER(D, content_center(), sty().align_content = AlignContent::Center)
    UI_SETTER(D, content_end(), sty().align_content = AlignContent::End)
    UI_SETTER(D, content_stretch(), sty().align_content = AlignContent::Stretch)
    UI_SETTER(D, content_between(), sty().align_content = AlignContent::SpaceBetween)
    UI_SETTER(D, content_around(), sty().align_content = AlignContent::SpaceAround)

    // Positioning.
    UI_SETTER(D, relative(), sty().position = Position::Relative)
    UI_SETTER(D, absolute(), sty().position = Position::Absolute)
    UI_SETTER(D, top(LengthArg v), sty().inset_top = v)
    UI_SETTER(D, right(LengthArg v), sty().inset_right = v)
    UI_SETTER(D, bottom(LengthArg v), sty().inset_bottom = v)
    UI_SETTER(D, left(LengthArg v), sty().inset_left = v)
    UI_SETTER(D, inset(LengthArg v), top(v); right(v); bottom(v); left(v))

    // Overflow, display none, visibility.
    UI_SETTER(D, overflow_hidden(), sty().overflow_x = Overflow::Hidden; sty().overflow_y = Overflow::Hidden)
    UI_SETTER(D, overflow_x_hidden(), sty().overflow_x = Overflow::Hidden)
    UI_SETTER(D, overflow_y_hidden(), sty().overflow_y = Overflow::Hidden)
    UI_SETTER(D, overflow_scroll(), sty().overflow_x = Overflow::Scroll; sty().overflow_y = Overflow::Scroll)
    UI_SETTER(D, overflow_x_scroll(), sty().overflow_x = Overflow::Scroll)
    UI_SETTER(D, overflow_y_scroll(), sty().overflow_y = Overflow::Scroll)
    UI_SETTER(D, hidden(), sty().display = Display::None)
    UI_SETTER(D, invisible(), sty().visible = false)
    UI_SETTER(D, visible(bool v), sty().visible = v)

    // Paint.
    UI_SETTER(D, bg(Hsla c), sty().background = Background::solid(c))
    UI_SETTER(D, bg(Background b), sty().background = b)
    UI_SETTER(D, border(float w = 1), sty().border_widths = Edges<float>::all(w))
    UI_SETTER(D, border_t(float w = 1), edges().top = w)
    UI_SETTER(D, border_r(float w = 1), edges().right = w)
    UI_SETTER(D, border_b(float w = 1), edges().bottom = w)
    UI_SETTER(D, border_l(float w = 1), edges().left = w)
    UI_SETTER(D, border_x(float w = 1), edges().left = w; edges().right = w)
    UI_SETTER(D, border_y(float w = 1), edges().top = w; edges().bottom = w)
    UI_SETTER(D, border_color(Hsla c), sty().border_color = c)
    UI_SETTER(D, rounded(float r), sty().corner_radii = Corners<AbsoluteLength>::all(AbsoluteLength::pixels(r)))
    UI_SETTER(D, rounded(AbsoluteLength r), sty().corner_radii = Corners<AbsoluteLength>::all(r))
    UI_SETTER(D, rounded_full(), rounded(1e6f))
    UI_SETTER(D, rounded_tl(float r), corners().top_left = AbsoluteLength::pixels(r))
    UI_SETTER(D, rounded_tr(float r), corners().top_right = AbsoluteLength::pixels(r))
    UI_SETTER(D, rounded_br(float r), corners().bottom_right = AbsoluteLength::pixels(r))
    UI_SETTER(D, rounded_bl(float r), corners().bottom_left = AbsoluteLength::pixels(r))
    UI_SETTER(D, rounded_t(float r), rounded_tl(r); rounded_tr(r))
    UI_SETTER(D, rounded_b(float r), rounded_bl(r); rounded_br(r))
    UI_SETTER(D, rounded_l(float r), rounded_tl(r); rounded_bl(r))
    UI_SETTER(D, rounded_r(float r), rounded_tr(r); rounded_br(r))
    UI_SETTER(D, shadow(BoxShadows shadows), sty().box_shadows = std::move(shadows))
    UI_SETTER(D, opacity(float v), sty().opacity = v)
    UI_SETTER(D, cursor(CursorStyle c), sty().cursor = c)
    UI_SETTER(D, cursor_pointer(), cursor(CursorStyle::PointingHand))

    // Text inherited by descendants.
    UI_SETTER(D, text_color(Hsla c), txt().color = c)
    UI_SETTER(D, text_size(AbsoluteLength v), txt().font_size = v)
    UI_SETTER(D, text_size(float v), txt().font_size = AbsoluteLength::pixels(v))
    UI_SETTER(D, font_family(SharedString f), txt().font_family = std::move(f))
    UI_SETTER(D, font_weight(FontWeight w), txt().font_weight = w)
    UI_SETTER(D, italic(), txt().italic = true)
    UI_SETTER(D, not_italic(), txt().italic = false)
    UI_SETTER(D, line_height(LineHeight v), txt().line_height = v)
    UI_SETTER(D, font_features(std::vector<FontFeature> f), txt().font_features = std::move(f))
    UI_SETTER(D, whitespace_nowrap(), txt().white_space = WhiteSpace::Nowrap)
    UI_SETTER(D, whitespace_normal(), txt().white_space = WhiteSpace::Normal)
    // What a word too wide for the box does (OverflowWrap): overflow it, or break inside.
    UI_SETTER(D, overflow_wrap(OverflowWrap v), txt().overflow_wrap = v)
    UI_SETTER(D, wrap_normal(), txt().overflow_wrap = OverflowWrap::Normal)
    UI_SETTER(D, break_words(), txt().overflow_wrap = OverflowWrap::BreakWord)
    UI_SETTER(D, wrap_anywhere(), txt().overflow_wrap = OverflowWrap::Anywhere)
    UI_SETTER(D, break_code_words(), txt().overflow_wrap = OverflowWrap::BreakCode)
    // One line, cut with "…".
    UI_SETTER(D, truncate(), txt().white_space = WhiteSpace::Nowrap; txt().text_overflow = TextOverflow::Ellipsis)
    UI_SETTER(D, line_clamp(std::uint32_t lines), txt().line_clamp = lines; txt().text_overflow = TextOverflow::Ellipsis)
    UI_SETTER(D, text_left(), txt().text_align = TextAlign::Left)
    UI_SETTER(D, text_center(), txt().text_align = TextAlign::Center)
    UI_SETTER(D, text_right(), txt().text_align = TextAlign::Right)
    UI_SETTER(D, underline(UnderlineStyle u = {}), txt().underline = u)
    UI_SETTER(D, line_through(StrikethroughStyle s = {}), txt().strikethrough = s)
    UI_SETTER(D, text_style(const TextStyleRefinement& r), txt().refine(r))

    // Applies a whole refinement.
    UI_SETTER(D, refine_style(const PartialStyle& r), sty().refine(r))

    // Conditional configuration: `fn` takes the builder by value and returns it configured.
    template <class F>
    D& when(bool condition, F&& fn) & {
        if (condition) {
            D next = std::forward<F>(fn)(std::move(self()));
            self() = std::move(next);
        }
        return self();
    }
    template <class F>
    D&& when(bool condition, F&& fn) && {
        return std::move(when(condition, std::forward<F>(fn)));
    }
    template <class T, class F>
    D& when_some(const std::optional<T>& value, F&& fn) & {
        if (value) {
            D next = std::forward<F>(fn)(std::move(self()), *value);
            self() = std::move(next);
        }
        return self();
    }
    template <class T, class F>
    D&& when_some(const std::optional<T>& value, F&& fn) && {
        return std::move(when_some(value, std::forward<F>(fn)));
    }
    template <class F>
    D map(F&& fn) && {
        return std::forward<F>(fn)(std::move(self()));
    }

private:
    D& self() noexcept { return static_cast<D&>(*this); }
    PartialStyle& sty() noexcept { return self().style_refinement(); }
    TextStyleRefinement& txt() {
        auto& t = sty().text;
        if (!t) t.emplace();
        return *t;
    }
    Edges<float>& edges() {
        auto& e = sty().border_widths;
        if (!e) e = Edges<float>{};
        return *e;
    }
    Corners<AbsoluteLength>& corners() {
        auto& c = sty().corner_radii;
        if (!c) c = Corners<AbsoluteLength>{};
        return *c;
    }
};

}  // namespace ui
