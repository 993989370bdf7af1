#pragma once
// The vocabulary the component pages lay their live specimens out with. The same names appear in the
// snippets shown under each specimen, so they read as part of the library's own idiom: `row(a, b, c)`,
// `field_col(...)`, `spec("Small", o::Meter(...), app)`. Every helper builds a fresh element for the
// frame and keeps no state.

#include <concepts>
#include <memory_resource>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "ui/arena.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// The children a list helper takes: elements built in this frame, in order.
using ElementList = std::pmr::vector<ui::AnyElement>;

[[nodiscard]] inline ElementList element_list() { return ElementList(ui::FrameArena::current()); }

// An element id of the name kind, made from a formatted specimen key.
[[nodiscard]] inline ui::ElementId el_id(std::string_view text) { return ui::ElementId(ui::SharedString(text)); }

namespace detail {
template <class T>
struct is_optional : std::false_type {};
template <class T>
struct is_optional<std::optional<T>> : std::true_type {};

inline void append(ElementList& list, ElementList&& more) {
    for (auto& element : more) list.push_back(std::move(element));
}
template <class T>
    requires ui::IntoElement<T>
void append(ElementList& list, T&& element) {
    list.emplace_back(std::forward<T>(element));
}
template <class... T>
ElementList collect(T&&... children) {
    ElementList list = element_list();
    list.reserve(sizeof...(children));
    (append(list, std::forward<T>(children)), ...);
    return list;
}
}  // namespace detail

// The present items of a sequence of optional components (or of plain elements), in order, as the
// list a layout helper takes. `row(els(Variant::ALL | std::views::transform(variant_specimen)))`.
template <class R>
[[nodiscard]] ElementList els(R&& items) {
    ElementList list = element_list();
    for (auto&& item : items) {
        using Item = std::remove_cvref_t<decltype(item)>;
        if constexpr (detail::is_optional<Item>::value) {
            if (item) list.emplace_back(std::move(*item));
        } else {
            list.emplace_back(std::move(item));
        }
    }
    return list;
}

// Anything a list helper accepts as one argument: an element, a component, or a list spliced in place.
template <class T>
concept ListPart = ui::IntoElement<T> || std::same_as<std::remove_cvref_t<T>, ElementList>;

// ---- list helpers: one flex box holding the children in order.
ui::AnyElement row_of(ElementList children);
ui::AnyElement col_of(ElementList children);
ui::AnyElement stretch_col_of(ElementList children);
ui::AnyElement wide_col_of(ElementList children);
ui::AnyElement field_col_of(ElementList children);

// A wrapping row, lines and items centred, 12 px apart.
template <ListPart... T>
[[nodiscard]] ui::AnyElement row(T&&... children) {
    return row_of(detail::collect(std::forward<T>(children)...));
}
// Lays out exactly like `row`.
template <ListPart... T>
[[nodiscard]] ui::AnyElement spec_row(T&&... children) {
    return row_of(detail::collect(std::forward<T>(children)...));
}
// A column of left-aligned children keeping their own widths, centred on the main axis, 12 px apart.
template <ListPart... T>
[[nodiscard]] ui::AnyElement col(T&&... children) {
    return col_of(detail::collect(std::forward<T>(children)...));
}
// A full-width column of stretched children, 12 px apart.
template <ListPart... T>
[[nodiscard]] ui::AnyElement stretch_col(T&&... children) {
    return stretch_col_of(detail::collect(std::forward<T>(children)...));
}
// A full-width column of stretched children, at most 576 px wide, 16 px apart.
template <ListPart... T>
[[nodiscard]] ui::AnyElement wide_col(T&&... children) {
    return wide_col_of(detail::collect(std::forward<T>(children)...));
}
// A column exactly 256 px wide of stretched children, 12 px apart (form fields).
template <ListPart... T>
[[nodiscard]] ui::AnyElement field_col(T&&... children) {
    return field_col_of(detail::collect(std::forward<T>(children)...));
}

// ---- one-element helpers
ui::AnyElement demo_field_of(ui::AnyElement element);
ui::AnyElement fixed_demo_of(float width, ui::AnyElement element);
ui::AnyElement spec_of(ui::SharedString label, ui::AnyElement element, ui::App& app);
ui::AnyElement spec_block_of(ui::SharedString label, ui::AnyElement element, ui::App& app);

// A 256 px wide column holding one field.
template <ui::IntoElement T>
[[nodiscard]] ui::AnyElement demo_field(T&& element) {
    return demo_field_of(ui::AnyElement(std::forward<T>(element)));
}
// A plain box of exactly `width` px holding the element.
template <ui::IntoElement T>
[[nodiscard]] ui::AnyElement fixed_demo(float width, T&& element) {
    return fixed_demo_of(width, ui::AnyElement(std::forward<T>(element)));
}
// A centred cell: the element with a small muted label under it.
template <ui::IntoElement T>
[[nodiscard]] ui::AnyElement spec(ui::SharedString label, T&& element, ui::App& app) {
    return spec_of(std::move(label), ui::AnyElement(std::forward<T>(element)), app);
}
// A full-width block: a small muted label above the element.
template <ui::IntoElement T>
[[nodiscard]] ui::AnyElement spec_block(ui::SharedString label, T&& element, ui::App& app) {
    return spec_block_of(std::move(label), ui::AnyElement(std::forward<T>(element)), app);
}

// A 16 px icon from the asset path in the text colour around it: the theme's foreground on a page, a
// control's content colour inside one. `path` lives for the program.
[[nodiscard]] ui::AnyElement icon(std::string_view path, ui::App& app);

// ---- specimen filtering

// Whether the specimen of this key is drawn; meeting the requested key marks it found. Keys compare
// byte for byte.
bool specimen_wanted(std::string_view key, ui::App& app);
// Whether the frame being built has met the requested specimen.
[[nodiscard]] bool specimen_found(ui::App& app);

// The specimen unchanged when the specimen filter wants `key`, else an empty box (the specimen is
// dropped unbuilt).
template <ui::IntoElement T>
[[nodiscard]] ui::AnyElement specimen_body(std::string_view key, T&& specimen, ui::App& app) {
    if (specimen_wanted(key, app)) return ui::AnyElement(std::forward<T>(specimen));
    return ui::AnyElement(ui::div());
}

// The preview surface: the specimen centred on the theme's background over a faint dot grid, filling
// its parent.
[[nodiscard]] ui::AnyElement specimen_preview(ui::AnyElement specimen, ui::App& app);

// An overlay specimen with the button that opens it. The button ("<key>-open") stores true under `key`
// in the Gallery's demo flags; the caller builds `overlay` open from the same key. When the specimen
// filter does not want `key`, an empty box and nothing else. `key` lives for the program.
[[nodiscard]] ui::AnyElement overlay_demo(std::string_view key, ui::SharedString label, ui::AnyElement overlay,
                                          ui::Context<Gallery>& cx);

}  // namespace gallery::pages
