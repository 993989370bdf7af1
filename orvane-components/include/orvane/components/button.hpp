#pragma once
// The push button: a text label, caller-built content or child elements on one of seven emphasis
// variants in three sizes. Its fill eases on hover, the skin shrinks while pressed, and the press
// handler runs from the click listener (a pointer click, or Enter/Space released while focused).
// Disabled buttons are inert, dimmed and out of the tab order; pending ones are inert and dimmed but
// keep their tab stop. A `ButtonGroup` joins buttons by giving each a `GroupPlace`.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/group_edge.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

class ButtonGroup;

// A press handler: the click event (pointer or keyboard), the window and the app.
using OnPress = ui::Callback<void(const ui::ClickEvent&, ui::Window&, ui::App&)>;
// Builds a part's content from its interaction state, every frame.
using ContentBuilder = ui::Callback<ui::AnyElement(const util::InteractiveState&)>;

// The size ladder of a button row: text size, line height, horizontal padding and gap, in pixels.
struct ButtonMetrics {
    float text_size = 14;
    float line_height = 20;
    float padding_x = 16;
    float gap = 8;
    float press_scale = 0.97f;

    static ButtonMetrics of(Size size) noexcept;
    friend constexpr bool operator==(const ButtonMetrics&, const ButtonMetrics&) = default;
};

class [[nodiscard]] Button : public util::Styled<Button> {
public:
    explicit Button(ui::ElementId id);
    Button(Button&&) noexcept = default;
    Button& operator=(Button&& other) noexcept;

    Button&& label(ui::SharedString text) &&;
    Button&& aria_label(ui::SharedString text) &&;
    Button&& content(ContentBuilder builder) &&;
    Button&& variant(Variant variant) &&;
    Button&& size(Size size) &&;
    Button& full_width(bool full) &;
    Button&& full_width(bool full) &&;
    Button&& is_icon_only(bool icon_only) &&;
    Button& width(float px) &;
    Button&& width(float px) &&;
    Button&& min_width(float px) &&;
    Button&& height(float px) &&;
    Button&& padding_x(float px) &&;
    Button&& text_size(float px) &&;
    Button&& font_weight(ui::FontWeight weight) &&;
    Button&& grow(bool grow) &&;
    Button& hover_bg(ui::Hsla color) &;
    Button&& hover_bg(ui::Hsla color) &&;
    Button&& radius(float px) &&;
    Button&& recipe(ui::SharedString name) &&;
    Button&& is_disabled(bool disabled) &&;
    Button&& is_pending(bool pending) &&;
    Button& on_press(OnPress handler) &;
    Button&& on_press(OnPress handler) &&;
    template <class T>
    Button&& child(T&& element) && {
        f_.children.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    template <class... T>
    Button&& children(T&&... elements) && {
        (f_.children.emplace_back(ui::AnyElement(std::forward<T>(elements))), ...);
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library
    Button& group_edge(GroupPlace place) &;
    Button&& group_edge(GroupPlace place) &&;
    // Takes each group value only where the button did not set its own.
    Button&& group_defaults(Variant variant, Size size, bool disabled, bool full_width) &&;
    // Runs `next` after the press handler.
    Button&& then_press(OnPress next) &&;
    [[nodiscard]] bool is_full_width() const noexcept { return f_.full_width.value_or(false); }
    [[nodiscard]] Variant resolved_variant() const noexcept { return f_.variant.value_or(Variant::Primary); }
    [[nodiscard]] const ui::ElementId& id() const noexcept { return f_.id; }

private:
    // A choice left unset here falls to the group, then to the theme's button style.
    struct Fields {
        ui::ElementId id;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> aria_label;
        ContentBuilder content;
        std::optional<Variant> variant;
        std::optional<Size> size;
        std::optional<bool> full_width;
        bool is_icon_only = false;
        std::optional<GroupPlace> group_edge;
        std::optional<bool> is_disabled;
        bool is_pending = false;
        std::vector<ui::AnyElement> children;
        OnPress on_press;
        std::optional<ui::Hsla> hover_bg;
        std::optional<float> radius;
        std::optional<float> width;
        std::optional<float> min_width;
        std::optional<float> height;
        std::optional<float> padding_x;
        std::optional<float> text_size;
        std::optional<ui::FontWeight> font_weight;
        bool grow = false;
        std::vector<ui::SharedString> recipes;
    };
    util::Record<Fields> f_;

    // The render's steps, one per layer; a Frame holds what the frame decided first.
    struct Frame;
    [[nodiscard]] Frame decide(ui::Window& window, ui::App& app) const;
    // Whether any sizing option is set, which the instance writes over the theme's style.
    [[nodiscard]] bool sizes_itself() const noexcept;
    [[nodiscard]] ui::PartialStyle instance_sizing(ui::PartialStyle style, float ladder_line_height) const;
    [[nodiscard]] ui::Div skin(const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] ui::Div press_slot(ui::Div skin, const Frame& frame, ui::Window& window, ui::App& app) const;
    void behaviour(ui::Div& outer, const Frame& frame, ui::Window& window, ui::App& app) const;
};

namespace button {

// A variant's row of the colour table; `border` draws the outline.
struct VariantColors {
    ui::Hsla rest, hover, pressed, text;
    bool border = false;
};

// The colours the theme's button style (the recipes laid over the default style) gives, resolved.
struct RecipeColors {
    std::optional<ui::Hsla> background, hover_bg, pressed_bg;
    std::optional<ui::Hsla> foreground, hover_foreground, pressed_foreground, disabled_foreground;
    std::optional<ui::Hsla> style_text;  // a text colour the style's own refinement sets
};

// Every source of a button's fill and text colour.
struct ColorSources {
    VariantColors variant;
    RecipeColors recipe;
    std::optional<ui::Hsla> hover_bg;  // the instance's hover fill
    std::optional<ui::Hsla> sx_background;
    std::optional<ui::Hsla> sx_text;
};

// The states a button paints differently; `Inert` is a disabled or pending button.
ORVANE_ENUM(PaintState, Rest, Hovered, Pressed, Inert);

struct Colors {
    ui::Hsla fill;
    ui::Hsla text;
    friend constexpr bool operator==(const Colors&, const Colors&) = default;
};

// The fill and text colour a button paints in `state`. Fills: the caller's sx background, else the
// recipe's, else the variant's (hover: the instance's or the recipe's hover fill first; pressed: the
// recipe's pressed fill, else the variant's, whatever the background; inert: the sx background, else the
// variant's resting fill). Text: the sx colour, else the recipe's colour for the state (pressed falls
// back to hover, every state to the recipe's foreground), else the style's own, else the variant's.
[[nodiscard]] Colors colors(const ColorSources& sources, PaintState state) noexcept;

}  // namespace button

// Paints a box in a variant: text colour, resting fill, the outline border and, when `interactive`,
// static hover and pressed fills.
[[nodiscard]] ui::Div apply_button_variant(ui::Div element, Variant variant, bool interactive, const ui::App& app);
// The same painter; without `fills` it sets only the text colour and the outline border (a hover fade
// owns the fill).
[[nodiscard]] ui::Div apply_button_variant_fills(ui::Div element, Variant variant, bool interactive, bool fills,
                                                 const ui::App& app);
// The (resting, hover) fills of a variant.
[[nodiscard]] std::optional<util::FillPair> button_hover_colors(Variant variant, const ui::App& app);
// The fill a variant shows while pressed.
[[nodiscard]] ui::Hsla button_pressed_fill(Variant variant, const ui::App& app);
// The text colour of a variant, for child icons that do not inherit it.
[[nodiscard]] ui::Hsla button_foreground(Variant variant, const ui::App& app);

}  // namespace orvane
