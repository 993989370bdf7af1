#pragma once
// Per-component style tables of a theme. Each themable component kind has an entry with default
// styling and named recipes (partial styles of the same type); an instance asks for recipes by name and
// resolves its entry into one style, later recipes winning field by field. Style colours name either a
// literal colour or a colour of the palette, and are resolved against the active palette on every render,
// so a recipe that names a palette colour follows every theme switch.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"

namespace orvane {

struct ThemeColors;

ORVANE_ENUM(StyleColorKind, Custom, Background, Foreground, Muted, Surface, SurfaceForeground,
            SurfaceSecondary, SurfaceTertiary, Border, Field, FieldForeground, FieldPlaceholder, Role,
            RoleForeground, RoleHover, RoleSoft);

// The colour of a style field: a literal colour, or a reference into the palette resolved on every render.
class StyleColor {
public:
    // A literal colour.
    constexpr StyleColor(ui::Hsla color) noexcept
        : kind_(StyleColorKind::Custom), custom_(color) {}  // NOLINT

    static constexpr StyleColor custom(ui::Hsla color) noexcept { return {color}; }
    static constexpr StyleColor background() noexcept { return {StyleColorKind::Background}; }
    static constexpr StyleColor foreground() noexcept { return {StyleColorKind::Foreground}; }
    static constexpr StyleColor muted() noexcept { return {StyleColorKind::Muted}; }
    static constexpr StyleColor surface() noexcept { return {StyleColorKind::Surface}; }
    static constexpr StyleColor surface_foreground() noexcept { return {StyleColorKind::SurfaceForeground}; }
    static constexpr StyleColor surface_secondary() noexcept { return {StyleColorKind::SurfaceSecondary}; }
    static constexpr StyleColor surface_tertiary() noexcept { return {StyleColorKind::SurfaceTertiary}; }
    static constexpr StyleColor border() noexcept { return {StyleColorKind::Border}; }
    static constexpr StyleColor field() noexcept { return {StyleColorKind::Field}; }
    static constexpr StyleColor field_foreground() noexcept { return {StyleColorKind::FieldForeground}; }
    static constexpr StyleColor field_placeholder() noexcept { return {StyleColorKind::FieldPlaceholder}; }
    static constexpr StyleColor role(Color role) noexcept { return {StyleColorKind::Role, role}; }
    static constexpr StyleColor role_foreground(Color role) noexcept {
        return {StyleColorKind::RoleForeground, role};
    }
    static constexpr StyleColor role_hover(Color role) noexcept { return {StyleColorKind::RoleHover, role}; }
    static constexpr StyleColor role_soft(Color role) noexcept { return {StyleColorKind::RoleSoft, role}; }

    [[nodiscard]] constexpr StyleColorKind kind() const noexcept { return kind_; }
    // The literal colour of a Custom value; transparent otherwise.
    [[nodiscard]] constexpr ui::Hsla custom_color() const noexcept { return custom_; }
    // The role of a Role* value; Default otherwise.
    [[nodiscard]] constexpr Color role_color() const noexcept { return role_; }

    [[nodiscard]] ui::Hsla resolve(const ThemeColors& colors) const noexcept;

    friend constexpr bool operator==(const StyleColor&, const StyleColor&) = default;

private:
    constexpr StyleColor(StyleColorKind kind, Color role = Color::Default) noexcept
        : kind_(kind), role_(role) {}

    StyleColorKind kind_;
    Color role_ = Color::Default;
    ui::Hsla custom_;
};

namespace style_detail {
template <class T>
void refine_field(std::optional<T>& mine, const std::optional<T>& other) {
    if (other) mine = other;
}
// A style refinement is laid over property by property rather than replaced.
inline void refine_field(std::optional<ui::PartialStyle>& mine,
                         const std::optional<ui::PartialStyle>& other) {
    if (!other) return;
    if (!mine) mine.emplace();
    mine->refine(*other);
}
}  // namespace style_detail

// Every style type is generated from one field list, so its members, setters, `refine` and
// `visit_fields` cannot drift apart. Fields are optional: unset means the style says nothing about it.
// Setters take a `with_` prefix because a C++ member function cannot share its field's name.
// clang-format off
#define ORVANE_STYLE_MEMBER(Type, name) std::optional<Type> name;
#define ORVANE_STYLE_SETTER(Type, name)     \
    Self&& with_##name(Type value) && {     \
        name = std::move(value);            \
        return std::move(*this);            \
    }
#define ORVANE_STYLE_REFINE(Type, name) ::orvane::style_detail::refine_field(name, other.name);
#define ORVANE_STYLE_VISIT(Type, name) visit(std::string_view(#name), name);
#define ORVANE_STYLE(Name, FIELDS, ...)                                                             \
    struct Name {                                                                                   \
        using Self = Name;                                                                          \
        FIELDS(ORVANE_STYLE_MEMBER)                                                                 \
        FIELDS(ORVANE_STYLE_SETTER)                                                                 \
        /* Overlays `other` onto this style in field order: set fields replace, unset ones keep. */ \
        void refine(const Name& other) { FIELDS(ORVANE_STYLE_REFINE) }                              \
        /* Calls visit(field name, field) for every field in declaration order. */                  \
        template <class Visit>                                                                      \
        void visit_fields(Visit&& visit) const { FIELDS(ORVANE_STYLE_VISIT) }                       \
        template <class Visit>                                                                      \
        void visit_fields(Visit&& visit) { FIELDS(ORVANE_STYLE_VISIT) }                             \
        __VA_ARGS__                                                                                 \
    }
// clang-format on

#define ORVANE_BUTTON_STYLE_FIELDS(X)            \
    X(::orvane::Variant, variant)                \
    X(::orvane::Size, size)                      \
    X(float, radius)                             \
    X(::orvane::StyleColor, background)          \
    X(::orvane::StyleColor, foreground)          \
    X(::orvane::StyleColor, hover_bg)            \
    X(::orvane::StyleColor, hover_foreground)    \
    X(::orvane::StyleColor, pressed_bg)          \
    X(::orvane::StyleColor, pressed_foreground)  \
    X(::orvane::StyleColor, disabled_foreground) \
    X(::ui::PartialStyle, style)

#define ORVANE_MENU_STYLE_FIELDS(X)               \
    X(float, panel_min_width)                     \
    X(float, panel_max_width)                     \
    X(float, panel_max_height)                    \
    X(float, panel_padding)                       \
    X(float, panel_gap)                           \
    X(float, row_height)                          \
    X(float, row_padding_x)                       \
    X(float, row_padding_y)                       \
    X(float, row_text_size)                       \
    X(float, row_gap)                             \
    X(::orvane::StyleColor, row_hover_bg)         \
    X(::orvane::StyleColor, row_hover_foreground) \
    X(float, radius)                              \
    X(float, separator_inset)                     \
    X(float, separator_thickness)                 \
    X(bool, animate_entry)

#define ORVANE_SELECT_STYLE_FIELDS(X)     \
    X(::orvane::FieldVariant, variant)    \
    X(float, height)                      \
    X(float, padding_x)                   \
    X(float, padding_y)                   \
    X(float, trigger_text_size)           \
    X(float, row_height)                  \
    X(float, row_padding_x)               \
    X(float, row_padding_y)               \
    X(float, row_text_size)               \
    X(float, panel_padding)               \
    X(float, panel_gap)                   \
    X(float, panel_min_width)             \
    X(float, radius)                      \
    X(::orvane::StyleColor, row_hover_bg) \
    X(bool, is_bare)

#define ORVANE_RADIUS_STYLE_FIELDS(X) X(float, radius)

#define ORVANE_TEXT_FIELD_STYLE_FIELDS(X) \
    X(::orvane::FieldVariant, variant)    \
    X(float, height)                      \
    X(float, padding_x)                   \
    X(float, text_size)                   \
    X(float, radius)                      \
    X(bool, is_bare)                      \
    X(bool, focus_ring)                   \
    X(::orvane::StyleColor, background)   \
    X(::orvane::StyleColor, foreground)   \
    X(::orvane::StyleColor, placeholder)

#define ORVANE_TEXT_AREA_STYLE_FIELDS(X) \
    X(::orvane::FieldVariant, variant)   \
    X(float, padding_x)                  \
    X(float, text_size)                  \
    X(float, radius)                     \
    X(bool, is_bare)                     \
    X(bool, focus_ring)                  \
    X(::orvane::StyleColor, background)  \
    X(::orvane::StyleColor, foreground)  \
    X(::orvane::StyleColor, placeholder)

#define ORVANE_TOOLTIP_STYLE_FIELDS(X)  \
    X(float, radius)                    \
    X(float, offset)                    \
    X(std::uint64_t, delay_ms)          \
    X(std::uint64_t, close_delay_ms)    \
    X(float, padding)                   \
    X(float, text_size)                 \
    X(::orvane::StyleColor, background) \
    X(::orvane::StyleColor, foreground)

#define ORVANE_POPOVER_STYLE_FIELDS(X)  \
    X(float, radius)                    \
    X(float, padding)                   \
    X(float, offset)                    \
    X(float, panel_width)               \
    X(::orvane::StyleColor, background) \
    X(::orvane::StyleColor, foreground)

#define ORVANE_TABS_STYLE_FIELDS(X)       \
    X(float, radius)                      \
    X(::orvane::StyleColor, list_bg)      \
    X(::orvane::StyleColor, indicator_bg) \
    X(bool, indicator_shadow)             \
    X(float, text_size)                   \
    X(bool, hover_fill)                   \
    X(float, list_padding)                \
    X(float, vertical_tab_min_width)

ORVANE_STYLE(
    ButtonStyle, ORVANE_BUTTON_STYLE_FIELDS,
    // Keeps the refinement a styling function (a fresh plain element in, the styled element out)
    // produces; everything else the function does to the element is dropped with it.
    template <class StyleFn> requires std::invocable<StyleFn, ui::Div> Self&& with_style(StyleFn&& fn) && {
        ui::Div styled = std::forward<StyleFn>(fn)(ui::div());
        style = std::move(styled.style_refinement());
        return std::move(*this);
    });
ORVANE_STYLE(MenuStyle, ORVANE_MENU_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(SelectStyle, ORVANE_SELECT_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(SliderStyle, ORVANE_RADIUS_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(SwitchStyle, ORVANE_RADIUS_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(TextFieldStyle, ORVANE_TEXT_FIELD_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(TextAreaStyle, ORVANE_TEXT_AREA_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(TooltipStyle, ORVANE_TOOLTIP_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(PopoverStyle, ORVANE_POPOVER_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);
ORVANE_STYLE(TabsStyle, ORVANE_TABS_STYLE_FIELDS,
             friend bool operator==(const Self&, const Self&) = default;);

#undef ORVANE_STYLE
#undef ORVANE_STYLE_MEMBER
#undef ORVANE_STYLE_SETTER
#undef ORVANE_STYLE_REFINE
#undef ORVANE_STYLE_VISIT
#undef ORVANE_BUTTON_STYLE_FIELDS
#undef ORVANE_MENU_STYLE_FIELDS
#undef ORVANE_SELECT_STYLE_FIELDS
#undef ORVANE_RADIUS_STYLE_FIELDS
#undef ORVANE_TEXT_FIELD_STYLE_FIELDS
#undef ORVANE_TEXT_AREA_STYLE_FIELDS
#undef ORVANE_TOOLTIP_STYLE_FIELDS
#undef ORVANE_POPOVER_STYLE_FIELDS
#undef ORVANE_TABS_STYLE_FIELDS

// What a diagnostic handler learns about a requested recipe name the entry does not hold.
struct UnknownRecipe {
    ui::SharedString component;           // the kind name the component passed ("select", ...)
    ui::SharedString recipe;              // the requested name
    std::vector<ui::SharedString> known;  // every name the entry holds, sorted byte-wise
};

using UnknownRecipeHandler = std::shared_ptr<const std::function<void(const UnknownRecipe&)>>;

// Installs (or, given an empty function, clears) the process-wide handler.
void set_unknown_recipe_diagnostic_handler(std::function<void(const UnknownRecipe&)> handler);

namespace recipe_detail {
// The calling thread's scoped handler when it has one, else the process-wide one (read under its lock).
UnknownRecipeHandler current_handler();
UnknownRecipeHandler exchange_scoped_handler(UnknownRecipeHandler handler);
void report(const std::function<void(const UnknownRecipe&)>& handler, ui::SharedString component,
            const ui::SharedString& recipe, std::vector<ui::SharedString> known);

class ScopedHandler {
public:
    explicit ScopedHandler(UnknownRecipeHandler handler)
        : previous_(exchange_scoped_handler(std::move(handler))) {}
    ~ScopedHandler() { exchange_scoped_handler(std::move(previous_)); }
    ScopedHandler(const ScopedHandler&) = delete;
    ScopedHandler& operator=(const ScopedHandler&) = delete;

private:
    UnknownRecipeHandler previous_;
};
}  // namespace recipe_detail

// Runs `fn` with `handler` in the calling thread's slot; the slot's previous content (an outer scoped
// handler, or nothing) comes back when `fn` returns or throws.
template <class Fn>
decltype(auto) with_unknown_recipe_diagnostic_handler(std::function<void(const UnknownRecipe&)> handler,
                                                      Fn&& fn) {
    UnknownRecipeHandler shared;
    if (handler)
        shared = std::make_shared<const std::function<void(const UnknownRecipe&)>>(std::move(handler));
    recipe_detail::ScopedHandler scope(std::move(shared));
    return std::forward<Fn>(fn)();
}

// What every style type offers: unset by default, copyable, and `refine` to lay another over it.
template <class S>
concept ComponentStyle = std::default_initializable<S> && std::copyable<S> &&
    requires(S& style, const S& other) {
    style.refine(other);
};

// One component kind's entry: the style every instance starts from, and named partial styles.
template <ComponentStyle S>
struct ComponentTheme {
    S defaults;
    // Names compare byte for byte; iteration order is unspecified and nothing depends on it.
    std::unordered_map<ui::SharedString, S> recipes;

    ComponentTheme() = default;
    explicit ComponentTheme(S defaults_style) : defaults(std::move(defaults_style)) {}

    // Registers `style` under `name`, replacing a recipe of that name.
    ComponentTheme&& recipe(ui::SharedString name, S style) && {
        recipes.insert_or_assign(std::move(name), std::move(style));
        return std::move(*this);
    }

    // The defaults with each named recipe laid over them in call order. A name the entry does not hold
    // adds nothing and goes to the diagnostic handler, when one is installed.
    [[nodiscard]] S resolve_named(ui::SharedString component, std::span<const ui::SharedString> names) const {
        S result = defaults;
        for (const ui::SharedString& name : names) {
            if (!recipes.empty()) {
                if (auto it = recipes.find(name); it != recipes.end()) {
                    result.refine(it->second);
                    continue;
                }
            }
            report_unknown(component, name);
        }
        return result;
    }

private:
    void report_unknown(const ui::SharedString& component, const ui::SharedString& name) const {
        const UnknownRecipeHandler handler = recipe_detail::current_handler();
        if (!handler) return;
        std::vector<ui::SharedString> known;
        known.reserve(recipes.size());
        for (const auto& entry : recipes) known.push_back(entry.first);
        recipe_detail::report(*handler, component, name, std::move(known));
    }
};

// One entry per themable component kind. Setters replace an entry and return the table.
struct ComponentThemes {
    ComponentTheme<ButtonStyle> button;
    ComponentTheme<MenuStyle> menu;
    ComponentTheme<SelectStyle> select;
    ComponentTheme<SliderStyle> slider;
    ComponentTheme<SwitchStyle> switch_;
    ComponentTheme<TextFieldStyle> text_field;
    ComponentTheme<TooltipStyle> tooltip;
    ComponentTheme<PopoverStyle> popover;
    ComponentTheme<TextAreaStyle> textarea;
    ComponentTheme<TabsStyle> tabs;

    ComponentThemes&& with_button(ComponentTheme<ButtonStyle> entry) && {
        return set(button, std::move(entry));
    }
    ComponentThemes&& with_menu(ComponentTheme<MenuStyle> entry) && { return set(menu, std::move(entry)); }
    ComponentThemes&& with_select(ComponentTheme<SelectStyle> entry) && {
        return set(select, std::move(entry));
    }
    ComponentThemes&& with_slider(ComponentTheme<SliderStyle> entry) && {
        return set(slider, std::move(entry));
    }
    ComponentThemes&& with_switch(ComponentTheme<SwitchStyle> entry) && {
        return set(switch_, std::move(entry));
    }
    ComponentThemes&& with_text_field(ComponentTheme<TextFieldStyle> entry) && {
        return set(text_field, std::move(entry));
    }
    ComponentThemes&& with_tooltip(ComponentTheme<TooltipStyle> entry) && {
        return set(tooltip, std::move(entry));
    }
    ComponentThemes&& with_popover(ComponentTheme<PopoverStyle> entry) && {
        return set(popover, std::move(entry));
    }
    ComponentThemes&& with_textarea(ComponentTheme<TextAreaStyle> entry) && {
        return set(textarea, std::move(entry));
    }
    ComponentThemes&& with_tabs(ComponentTheme<TabsStyle> entry) && { return set(tabs, std::move(entry)); }

private:
    template <class S>
    ComponentThemes&& set(ComponentTheme<S>& slot, ComponentTheme<S> entry) {
        slot = std::move(entry);
        return std::move(*this);
    }
};

}  // namespace orvane
