#pragma once
// Styles are data. Style is a complete box style; PartialStyle has every property optional and
// `refine` overlays one on another (later wins), so a component's defaults, its caller's setters and
// its hover/active/focus states compose. TextStyle is inherited by descendants through the text
// refinement a box carries. StyleSetters is the chained-setter vocabulary shared by Div and by
// components: any type with `PartialStyle& style_refinement()` gets all of them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <optional>
#include <string_view>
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

// Px lengths of radii; a rem radius is resolved by the setter's caller.
#define UI_BOX_STYLE_FIELDS(X)                                               \
    X(Display, display, Display::Block)                                      \
    X(bool, visible, true)                                                   \
    X(Position, position, Position::Relative)                                \
    X(Length, inset_top, Length::auto_())                                    \
    X(Length, inset_right, Length::auto_())                                  \
    X(Length, inset_bottom, Length::auto_())                                 \
    X(Length, inset_left, Length::auto_())                                   \
    X(Overflow, overflow_x, Overflow::Visible)                               \
    X(Overflow, overflow_y, Overflow::Visible)                               \
    X(Length, width, Length::auto_())                                        \
    X(Length, height, Length::auto_())                                       \
    X(Length, min_width, Length::auto_())                                    \
    X(Length, min_height, Length::auto_())                                   \
    X(Length, max_width, Length::auto_())                                    \
    X(Length, max_height, Length::auto_())                                   \
    X(float, aspect_ratio, 0.0f)                                             \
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
    X(FlexDirection, flex_direction, FlexDirection::Row)                     \
    X(FlexWrap, flex_wrap, FlexWrap::NoWrap)                                 \
    X(float, flex_grow, 0.0f)                                                \
    X(float, flex_shrink, 1.0f)                                              \
    X(Length, flex_basis, Length::auto_())                                   \
    X(AlignItems, align_items, AlignItems::Stretch)                          \
    X(AlignSelf, align_self, AlignSelf::Auto)                                \
    X(AlignContent, align_content, AlignContent::Normal)                     \
    X(JustifyContent, justify_content, JustifyContent::Start)                \
    X(std::optional<Background>, background, std::nullopt)                   \
    X(Edges<float>, border_widths, Edges<float>{})                           \
    X(Hsla, border_color, transparent_black())                               \
    X(Corners<AbsoluteLength>, corner_radii, Corners<AbsoluteLength>{})      \
    X(BoxShadows, box_shadows, {})                                           \
    X(float, opacity, 1.0f)                                                  \
    X(std::optional<CursorStyle>, cursor, std::nullopt)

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

struct PartialStyle {
#define UI_FIELD(type, name, init) std::optional<type> name;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
    TextStyleRefinement text;

    void refine(const PartialStyle& r);
    // The engine's view of the box this refines from the defaults.
    [[nodiscard]] layout::Style to_layout() const noexcept;
    [[nodiscard]] Style resolve() const {
        Style s;
        s.refine(*this);
        return s;
    }
};

// ------------------------------------------------------------------------------------------ setters

template <class D>
class StyleSetters {
public:
    // Sizes.
    D&& w(Length v) && { sty().width = v; return done(); }
    D&& h(Length v) && { sty().height = v; return done(); }
    D&& size(Length v) && { sty().width = v; sty().height = v; return done(); }
    D&& w_full() && { sty().width = ::ui::relative(1); return done(); }
    D&& h_full() && { sty().height = ::ui::relative(1); return done(); }
    D&& size_full() && { sty().width = ::ui::relative(1); sty().height = ::ui::relative(1); return done(); }
    D&& w_auto() && { sty().width = auto_length(); return done(); }
    D&& h_auto() && { sty().height = auto_length(); return done(); }
    D&& min_w(Length v) && { sty().min_width = v; return done(); }
    D&& min_h(Length v) && { sty().min_height = v; return done(); }
    D&& max_w(Length v) && { sty().max_width = v; return done(); }
    D&& max_h(Length v) && { sty().max_height = v; return done(); }
    D&& aspect_ratio(float ratio) && { sty().aspect_ratio = ratio; return done(); }
    D&& aspect_square() && { sty().aspect_ratio = 1; return done(); }

    // Padding and margin (margins may be negative or auto). Inside a class that has these setters,
    // the free length helper must be written ui::px(...): the member px() hides it.
    D&& p(Length v) && { return std::move(*this).px(v).py(v); }
    D&& px(Length v) && { sty().padding_left = v; sty().padding_right = v; return done(); }
    D&& py(Length v) && { sty().padding_top = v; sty().padding_bottom = v; return done(); }
    D&& pt(Length v) && { sty().padding_top = v; return done(); }
    D&& pr(Length v) && { sty().padding_right = v; return done(); }
    D&& pb(Length v) && { sty().padding_bottom = v; return done(); }
    D&& pl(Length v) && { sty().padding_left = v; return done(); }
    D&& m(Length v) && { return std::move(*this).mx(v).my(v); }
    D&& mx(Length v) && { sty().margin_left = v; sty().margin_right = v; return done(); }
    D&& my(Length v) && { sty().margin_top = v; sty().margin_bottom = v; return done(); }
    D&& mt(Length v) && { sty().margin_top = v; return done(); }
    D&& mr(Length v) && { sty().margin_right = v; return done(); }
    D&& mb(Length v) && { sty().margin_bottom = v; return done(); }
    D&& ml(Length v) && { sty().margin_left = v; return done(); }
    D&& m_auto() && { return std::move(*this).m(auto_length()); }
    D&& mx_auto() && { return std::move(*this).mx(auto_length()); }

    // Gaps.
    D&& gap(Length v) && { sty().row_gap = v; sty().column_gap = v; return done(); }
    D&& gap_x(Length v) && { sty().column_gap = v; return done(); }
    D&& gap_y(Length v) && { sty().row_gap = v; return done(); }

    // Display and flex.
    D&& block() && { sty().display = Display::Block; return done(); }
    D&& flex() && { sty().display = Display::Flex; return done(); }
    // flex_row/flex_col make the box a flex container too.
    D&& flex_row() && { sty().display = Display::Flex; sty().flex_direction = FlexDirection::Row; return done(); }
    D&& flex_col() && { sty().display = Display::Flex; sty().flex_direction = FlexDirection::Column; return done(); }
    D&& flex_row_reverse() && { sty().display = Display::Flex; sty().flex_direction = FlexDirection::RowReverse; return done(); }
    D&& flex_col_reverse() && { sty().display = Display::Flex; sty().flex_direction = FlexDirection::ColumnReverse; return done(); }
    D&& flex_wrap() && { sty().flex_wrap = FlexWrap::Wrap; return done(); }
    D&& flex_wrap_reverse() && { sty().flex_wrap = FlexWrap::WrapReverse; return done(); }
    D&& flex_nowrap() && { sty().flex_wrap = FlexWrap::NoWrap; return done(); }
    D&& flex_grow(float v = 1) && { sty().flex_grow = v; return done(); }
    D&& flex_shrink(float v = 1) && { sty().flex_shrink = v; return done(); }
    D&& flex_shrink_0() && { sty().flex_shrink = 0; return done(); }
    D&& flex_basis(Length v) && { sty().flex_basis = v; return done(); }
    // flex: 1 1 0%.
    D&& flex_1() && { sty().flex_grow = 1; sty().flex_shrink = 1; sty().flex_basis = ::ui::relative(0); return done(); }
    D&& flex_auto() && { sty().flex_grow = 1; sty().flex_shrink = 1; sty().flex_basis = auto_length(); return done(); }
    D&& flex_none() && { sty().flex_grow = 0; sty().flex_shrink = 0; return done(); }
    D&& items_start() && { sty().align_items = AlignItems::Start; return done(); }
    D&& items_center() && { sty().align_items = AlignItems::Center; return done(); }
    D&& items_end() && { sty().align_items = AlignItems::End; return done(); }
    D&& items_baseline() && { sty().align_items = AlignItems::Baseline; return done(); }
    D&& items_stretch() && { sty().align_items = AlignItems::Stretch; return done(); }
    D&& self_start() && { sty().align_self = AlignSelf::Start; return done(); }
    D&& self_center() && { sty().align_self = AlignSelf::Center; return done(); }
    D&& self_end() && { sty().align_self = AlignSelf::End; return done(); }
    D&& self_stretch() && { sty().align_self = AlignSelf::Stretch; return done(); }
    D&& self_baseline() && { sty().align_self = AlignSelf::Baseline; return done(); }
    D&& justify_start() && { sty().justify_content = JustifyContent::Start; return done(); }
    D&& justify_center() && { sty().justify_content = JustifyContent::Center; return done(); }
    D&& justify_end() && { sty().justify_content = JustifyContent::End; return done(); }
    D&& justify_between() && { sty().justify_content = JustifyContent::SpaceBetween; return done(); }
    D&& justify_around() && { sty().justify_content = JustifyContent::SpaceAround; return done(); }
    D&& content_start() && { sty().align_content = AlignContent::Start; return done(); }
    D&& content_center() && { sty().align_content = AlignContent::Center; return done(); }
    D&& content_end() && { sty().align_content = AlignContent::End; return done(); }
    D&& content_stretch() && { sty().align_content = AlignContent::Stretch; return done(); }
    D&& content_between() && { sty().align_content = AlignContent::SpaceBetween; return done(); }
    D&& content_around() && { sty().align_content = AlignContent::SpaceAround; return done(); }

    // Positioning.
    D&& relative() && { sty().position = Position::Relative; return done(); }
    D&& absolute() && { sty().position = Position::Absolute; return done(); }
    D&& top(Length v) && { sty().inset_top = v; return done(); }
    D&& right(Length v) && { sty().inset_right = v; return done(); }
    D&& bottom(Length v) && { sty().inset_bottom = v; return done(); }
    D&& left(Length v) && { sty().inset_left = v; return done(); }
    D&& inset(Length v) && { return std::move(*this).top(v).right(v).bottom(v).left(v); }

    // Overflow, display none, visibility.
    D&& overflow_hidden() && { sty().overflow_x = Overflow::Hidden; sty().overflow_y = Overflow::Hidden; return done(); }
    D&& overflow_x_hidden() && { sty().overflow_x = Overflow::Hidden; return done(); }
    D&& overflow_y_hidden() && { sty().overflow_y = Overflow::Hidden; return done(); }
    D&& overflow_scroll() && { sty().overflow_x = Overflow::Scroll; sty().overflow_y = Overflow::Scroll; return done(); }
    D&& overflow_x_scroll() && { sty().overflow_x = Overflow::Scroll; return done(); }
    D&& overflow_y_scroll() && { sty().overflow_y = Overflow::Scroll; return done(); }
    D&& hidden() && { sty().display = Display::None; return done(); }
    D&& invisible() && { sty().visible = false; return done(); }
    D&& visible(bool v) && { sty().visible = v; return done(); }

    // Paint.
    D&& bg(Hsla c) && { sty().background = Background::solid(c); return done(); }
    D&& bg(Background b) && { sty().background = b; return done(); }
    D&& border(float w = 1) && { sty().border_widths = Edges<float>::all(w); return done(); }
    D&& border_t(float w = 1) && { edges().top = w; return done(); }
    D&& border_r(float w = 1) && { edges().right = w; return done(); }
    D&& border_b(float w = 1) && { edges().bottom = w; return done(); }
    D&& border_l(float w = 1) && { edges().left = w; return done(); }
    D&& border_x(float w = 1) && { edges().left = w; edges().right = w; return done(); }
    D&& border_y(float w = 1) && { edges().top = w; edges().bottom = w; return done(); }
    D&& border_color(Hsla c) && { sty().border_color = c; return done(); }
    D&& rounded(float r) && { sty().corner_radii = Corners<AbsoluteLength>::all(AbsoluteLength::pixels(r)); return done(); }
    D&& rounded(AbsoluteLength r) && { sty().corner_radii = Corners<AbsoluteLength>::all(r); return done(); }
    D&& rounded_full() && { return std::move(*this).rounded(1e6f); }
    D&& rounded_tl(float r) && { corners().top_left = AbsoluteLength::pixels(r); return done(); }
    D&& rounded_tr(float r) && { corners().top_right = AbsoluteLength::pixels(r); return done(); }
    D&& rounded_br(float r) && { corners().bottom_right = AbsoluteLength::pixels(r); return done(); }
    D&& rounded_bl(float r) && { corners().bottom_left = AbsoluteLength::pixels(r); return done(); }
    D&& rounded_t(float r) && { return std::move(*this).rounded_tl(r).rounded_tr(r); }
    D&& rounded_b(float r) && { return std::move(*this).rounded_bl(r).rounded_br(r); }
    D&& rounded_l(float r) && { return std::move(*this).rounded_tl(r).rounded_bl(r); }
    D&& rounded_r(float r) && { return std::move(*this).rounded_tr(r).rounded_br(r); }
    D&& shadow(BoxShadows shadows) && { sty().box_shadows = std::move(shadows); return done(); }
    D&& opacity(float v) && { sty().opacity = v; return done(); }
    D&& cursor(CursorStyle c) && { sty().cursor = c; return done(); }
    D&& cursor_pointer() && { return std::move(*this).cursor(CursorStyle::PointingHand); }

    // Text inherited by descendants.
    D&& text_color(Hsla c) && { txt().color = c; return done(); }
    D&& text_size(AbsoluteLength v) && { txt().font_size = v; return done(); }
    D&& text_size(float v) && { txt().font_size = AbsoluteLength::pixels(v); return done(); }
    D&& font_family(SharedString f) && { txt().font_family = std::move(f); return done(); }
    D&& font_weight(FontWeight w) && { txt().font_weight = w; return done(); }
    D&& italic() && { txt().italic = true; return done(); }
    D&& not_italic() && { txt().italic = false; return done(); }
    D&& line_height(LineHeight v) && { txt().line_height = v; return done(); }
    D&& font_features(std::vector<FontFeature> f) && { txt().font_features = std::move(f); return done(); }
    D&& whitespace_nowrap() && { txt().white_space = WhiteSpace::Nowrap; return done(); }
    D&& whitespace_normal() && { txt().white_space = WhiteSpace::Normal; return done(); }
    // One line, cut with "…".
    D&& truncate() && {
        txt().white_space = WhiteSpace::Nowrap;
        txt().text_overflow = TextOverflow::Ellipsis;
        return done();
    }
    D&& line_clamp(std::uint32_t lines) && { txt().line_clamp = lines; txt().text_overflow = TextOverflow::Ellipsis; return done(); }
    D&& text_left() && { txt().text_align = TextAlign::Left; return done(); }
    D&& text_center() && { txt().text_align = TextAlign::Center; return done(); }
    D&& text_right() && { txt().text_align = TextAlign::Right; return done(); }
    D&& underline(UnderlineStyle u = {}) && { txt().underline = u; return done(); }
    D&& line_through(StrikethroughStyle s = {}) && { txt().strikethrough = s; return done(); }
    D&& text_style(const TextStyleRefinement& r) && { txt().refine(r); return done(); }

    // Applies a whole refinement.
    D&& refine_style(const PartialStyle& r) && { sty().refine(r); return done(); }

    // Conditional configuration.
    template <class F>
    D&& when(bool condition, F&& fn) && {
        if (condition) {
            D next = std::forward<F>(fn)(std::move(self()));
            self() = std::move(next);
        }
        return done();
    }
    template <class T, class F>
    D&& when_some(const std::optional<T>& value, F&& fn) && {
        if (value) {
            D next = std::forward<F>(fn)(std::move(self()), *value);
            self() = std::move(next);
        }
        return done();
    }
    template <class F>
    D map(F&& fn) && {
        return std::forward<F>(fn)(std::move(self()));
    }

private:
    D& self() noexcept { return static_cast<D&>(*this); }
    D&& done() noexcept { return std::move(self()); }
    PartialStyle& sty() noexcept { return self().style_refinement(); }
    TextStyleRefinement& txt() noexcept { return sty().text; }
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
