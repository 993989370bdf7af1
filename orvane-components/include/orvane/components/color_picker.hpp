#pragma once
// The colour components and the value they share. `PickerColor` stores a colour as hue, saturation,
// brightness and alpha and remembers the HSL pair of its last HSL edit, so editing in HSL survives
// black, white and greys where HSB loses the information. `ColorSpace` and `ColorChannel` name what a
// component edits; the channel text rules turn typed text into a colour and back. All of it is pure
// single-precision arithmetic: nothing here keeps state or touches a window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

struct ChannelRange {
    float min = 0;
    float max = 0;
    friend constexpr bool operator==(const ChannelRange&, const ChannelRange&) = default;
};

struct ColorChannel;

// The coordinate system a channel is read and written in; labels "HSB", "HSL", "RGB".
ORVANE_ENUM_EXT(ColorSpace, (Hsb, Hsl, Rgb),
                // The (x, y) channels a colour area edits in this space.
                [[nodiscard]] std::pair<ColorChannel, ColorChannel> area_channels() const noexcept;);

// One editable channel; the label is its English name, the fallback accessible name of a slider.
ORVANE_ENUM_EXT(ColorChannel, (Hue, Saturation, Brightness, Lightness, Alpha, Red, Green, Blue),
                // The name in the active interface locale.
                [[nodiscard]] ui::SharedString localized_label(const ui::App& app) const;
                // Degrees 0..360 for hue, 8-bit levels 0..255 (unrounded) for RGB, fractions otherwise.
                [[nodiscard]] constexpr ChannelRange range() const noexcept {
                    switch (value_) {
                        case Hue:
                            return {0, 360};
                        case Red:
                        case Green:
                        case Blue:
                            return {0, 255};
                        case Saturation:
                        case Brightness:
                        case Lightness:
                        case Alpha:
                            return {0, 1};
                    }
                    return {0, 1};
                });

// The public coordinates: hue in degrees (360 kept apart from 0), HSB saturation and value, alpha.
struct HsbCoordinates {
    float hue = 210;
    float saturation = 1;
    float brightness = 1;
    float alpha = 1;
    friend constexpr bool operator==(const HsbCoordinates&, const HsbCoordinates&) = default;
};

// `hue` unchanged when it is exactly 360, otherwise its Euclidean remainder by 360 (non-finite: 0).
[[nodiscard]] float normalize_hue(float hue) noexcept;

// The colour value of every colour component. Copyable, no heap parts; every change makes a new
// value. Equality compares the four coordinates only (the HSL history is ignored). The default is
// hue 210, saturation 1, brightness 1, opaque: #0080FF.
class PickerColor {
public:
    constexpr PickerColor() = default;

    // An opaque colour: hue wrapped, saturation and brightness clamped to 0..1.
    [[nodiscard]] static PickerColor hsb(float hue, float saturation, float brightness) noexcept;
    // From normalised sRGB components (not clamped): opaque, HSB model.
    [[nodiscard]] static PickerColor from_rgb(float r, float g, float b) noexcept;
    // "#RGB", "#RRGGBB" or "#RRGGBBAA" (any number of leading "#", white space around); none otherwise.
    [[nodiscard]] static std::optional<PickerColor> from_hex(std::string_view text) noexcept;

    [[nodiscard]] constexpr float hue() const noexcept { return c_.hue; }
    [[nodiscard]] constexpr float saturation() const noexcept { return c_.saturation; }
    [[nodiscard]] constexpr float brightness() const noexcept { return c_.brightness; }
    [[nodiscard]] constexpr float alpha() const noexcept { return c_.alpha; }
    [[nodiscard]] constexpr const HsbCoordinates& coordinates() const noexcept { return c_; }
    // Whether the last edit was in HSL (the stored pair then answers the HSL queries).
    [[nodiscard]] constexpr bool is_hsl_model() const noexcept { return hsl_.has_value(); }

    [[nodiscard]] PickerColor with_alpha(float alpha) const noexcept;
    [[nodiscard]] Srgb to_rgb() const noexcept;
    // The framework colour, for painting.
    [[nodiscard]] ui::Hsla to_hsla() const noexcept;
    // "#RRGGBB" when opaque, "#RRGGBBAA" below alpha 1; upper-case digits.
    [[nodiscard]] std::string to_hex() const;

    [[nodiscard]] float hsl_saturation() const noexcept;
    [[nodiscard]] float hsl_lightness() const noexcept;
    // The HSL pair as given (callers clamp); hue and alpha kept; the model becomes HSL.
    [[nodiscard]] PickerColor with_hsl_channels(float saturation, float lightness) const noexcept;
    [[nodiscard]] PickerColor with_hsl_saturation(float saturation) const noexcept;
    [[nodiscard]] PickerColor with_hsl_lightness(float lightness) const noexcept;

    // A channel in its own units (RGB unrounded), and the colour with it written (clamped to range).
    [[nodiscard]] float channel(ColorChannel channel) const noexcept;
    [[nodiscard]] PickerColor with_channel(ColorChannel channel, float value) const noexcept;
    // The same in a space: HSL saturation and lightness differ; an HSL hue write wraps unclamped.
    [[nodiscard]] float channel_in(ColorChannel channel, ColorSpace space) const noexcept;
    [[nodiscard]] PickerColor with_channel_in(ColorChannel channel, ColorSpace space, float value) const noexcept;

    friend constexpr bool operator==(const PickerColor& a, const PickerColor& b) noexcept { return a.c_ == b.c_; }

private:
    struct HslPair {
        float saturation = 0;
        float lightness = 0;
    };
    HsbCoordinates c_;
    std::optional<HslPair> hsl_;  // the HSL model's pair; none in the HSB model
};

// ------------------------------------------------------------------------------------------ channel text

// Saturation, brightness, lightness and alpha: typed and shown in percent.
[[nodiscard]] bool is_normalized_channel(ColorChannel channel) noexcept;
// 1 for channels whose range is wider than 2, else 0.01.
[[nodiscard]] float color_channel_step(ColorChannel channel) noexcept;
// The value brought to the channel's step from its lower bound (halves away from zero), clamped.
[[nodiscard]] float snap_color_channel(ColorChannel channel, float value) noexcept;
// The colour with the channel moved one step up (+1) or down (-1), clamped (hue does not wrap), snapped.
[[nodiscard]] PickerColor step_color_channel(const PickerColor& color, ColorChannel channel, ColorSpace space,
                                             int direction) noexcept;
// The channel as a colour field shows it: "46%", "210", "128".
[[nodiscard]] std::string format_color_channel_value(const PickerColor& color, ColorChannel channel,
                                                     ColorSpace space);
// The colour typed text stands for: hex text without a channel; otherwise one number (a trailing "%"
// allowed; percent channels divided by 100) within the channel's range, written into `color`.
[[nodiscard]] std::optional<PickerColor> parse_color_field(const PickerColor& color,
                                                           std::optional<ColorChannel> channel, ColorSpace space,
                                                           std::string_view text);

// ------------------------------------------------------------------------------------------ drag and change reporting

// The callback of the colour components' `on_change` and `on_change_end`; the colour field's is given
// no colour for text that is not one.
using OnColorChange = ui::Callback<void(const PickerColor&, ui::Window&, ui::App&)>;
using OnColorFieldChange = ui::Callback<void(const std::optional<PickerColor>&, ui::Window&, ui::App&)>;

// A resolver's answer for a pointer position: the colour there, and whether the channels the
// component edits differ from the colour it started from.
struct PointerColor {
    PickerColor value;
    bool changed = false;
};

// Where a thumb drag started: the thumb's normalised position, the value, and the press position.
struct ColorThumbAnchor {
    float start_x_norm = 0;
    float start_y_norm = 0;
    PickerColor start_value;
    ui::Point start_position;
};

// The drag state of one area or slider, kept in a per-element slot; readers copy it out.
struct ColorDragIdle {};
struct ColorDragActive {
    PickerColor current;                     // the colour the drag has reached
    std::optional<ColorThumbAnchor> anchor;  // present for a drag that began on the thumb
};
using ColorDragState = std::variant<ColorDragIdle, ColorDragActive>;

// Turns a pointer position into a colour, from an optional anchor and the colour the drag reached;
// none while the component has not been measured. Captures the component's bounds slot and channels.
using ColorResolver = std::function<std::optional<PointerColor>(ui::Point position,
                                                                const std::optional<ColorThumbAnchor>& anchor,
                                                                const PickerColor& current, ui::App& app)>;

// What a component hands the protocol: its slots, focus, resolver and callbacks.
struct ColorDragWiring {
    ui::Handle<ColorDragState> drag;
    ui::FocusHandle focus;
    ColorResolver resolve;
    std::optional<ui::Handle<PickerColor>> own;  // an uncontrolled component's value
    OnColorChange on_change;
    OnColorChange on_change_end;
};

// Writes the component's own value (notifying) when it has one, then calls `on_change` when set.
void report_color_change(const PickerColor& next, const std::optional<ui::Handle<PickerColor>>& own,
                         const OnColorChange& on_change, ui::Window& window, ui::App& app);
// Alt, Control or the platform key; Shift does not disqualify a press.
[[nodiscard]] bool has_disqualifying_modifiers(const ui::Modifiers& modifiers) noexcept;
// The thumb's left press starts an anchored, relative drag (reporting nothing) and takes the focus.
[[nodiscard]] ui::Div attach_color_thumb_mouse_down(ui::Div thumb, ui::Handle<ColorDragState> drag,
                                                    ui::FocusHandle focus, ColorThumbAnchor anchor);
// The surface's (or track's) left press jumps to the pressed point and starts an unanchored drag.
[[nodiscard]] ui::Div attach_color_surface_mouse_down(ui::Div surface, const ColorDragWiring& wiring,
                                                      const PickerColor& rendered);
// Ends a drag at `position`: back to idle, then `on_change_end` with the final colour.
void finish_color_drag(const ui::Handle<ColorDragState>& drag, const OnColorChange& on_change_end,
                       const ColorResolver& resolve, ui::Point position, ui::Window& window, ui::App& app);
// A one-step change (a key press): the own value and `on_change`, then `on_change_end` with the same colour.
void report_color_step(const PickerColor& next, const std::optional<ui::Handle<PickerColor>>& own,
                       const OnColorChange& on_change, const OnColorChange& on_change_end, ui::Window& window,
                       ui::App& app);
// A canvas filling its positioned parent that paints nothing and stores the parent's window bounds in
// `slot` after every layout, for the resolver of pointer positions.
[[nodiscard]] ui::AnyElement color_bounds_recorder(ui::Handle<ui::Bounds> slot);
// A listener-only element that registers this frame's window-level move and release listeners
// (capture phase, left button), so a drag follows the pointer outside the component.
[[nodiscard]] ui::AnyElement color_drag_listeners(ColorDragWiring wiring);

// ------------------------------------------------------------------------------------------ shared visuals

inline constexpr std::uint64_t COLOR_FOCUS_RING_TRANSITION_MS = 150;
inline constexpr float CHECKER_CELL = 8.0f;
inline constexpr std::uint32_t CHECKER_LIGHT = 0xEFEFEF;  // the base
inline constexpr std::uint32_t CHECKER_DARK = 0xF7F7F7;   // the odd cells (the lighter grey, despite the name)
// The board of a dark theme: against a dark stage the light greys read as one solid white, so there the
// board is two darker greys, its odd cells again the lighter.
inline constexpr std::uint32_t CHECKER_DIM_BASE = 0x3F3F46;
inline constexpr std::uint32_t CHECKER_DIM_CELLS = 0x52525B;

// The shape of swatches; labels "Circle" and "Square".
ORVANE_ENUM(SwatchShape, Circle, Square);

// The focus-ring fade of one part, kept under scoped(part, "focus-ring-motion").
struct ColorFocusRingMotion {
    bool focused = false;
    std::uint32_t generation = 0;  // raised at every change of `focused`
    float from = 0;                // the opacity the current fade started at
    std::shared_ptr<float> opacity = std::make_shared<float>(0.0f);  // the opacity last painted
};

// This frame's plan for a part's ring.
struct ColorFocusRingMotionFrame {
    ui::ElementId base;
    std::uint32_t generation = 0;
    float from = 0;
    float to = 0;
    std::shared_ptr<float> opacity;
    bool animate = false;

    // Whether a ring is on screen, showing or fading out.
    [[nodiscard]] bool shows() const { return to > 0 || *opacity > 0; }
    // The element with the part's own shadows and the ring overlay as its last child, fading when
    // the plan says so. A part lying on a colour (a thumb on its track) names it as `surround`: its
    // ring is two-toned so that it shows there (`util::ring_tones_on`), round a border `rim` wide.
    [[nodiscard]] ui::AnyElement render(ui::Div element, ui::BoxShadows shadows, float radius, bool offset,
                                        const ui::App& app, std::optional<ui::Hsla> surround = std::nullopt,
                                        float rim = 0) const;
};

[[nodiscard]] ColorFocusRingMotionFrame color_focus_ring_motion(const ui::ElementId& part, bool focused,
                                                                ui::Window& window, ui::App& app);

// A depth shadow; the framework draws no inset shadows, so an inset one is painted by
// `paint_inset_shadows` as an overlay whose border edges are its spread shifted by its offset.
struct ColorShadow {
    ui::BoxShadow shadow;
    bool inset = false;
    friend constexpr bool operator==(const ColorShadow&, const ColorShadow&) = default;
};
// The depth hairlines are black at alpha 0.1 on a light theme; on a dark one, where black vanishes
// against the stage, white at alpha 0.15.
[[nodiscard]] std::vector<ColorShadow> color_inner_shadow(const ui::App& app);
[[nodiscard]] std::vector<ColorShadow> color_thumb_shadows(const ui::App& app);
[[nodiscard]] std::vector<ColorShadow> color_track_shadows(const ui::App& app);
// The outer shadows of a list, for the element's own shadow list.
[[nodiscard]] ui::BoxShadows outer_shadows(const std::vector<ColorShadow>& shadows);
// The inset shadows of a list as absolutely placed overlays filling a positioned host at `radius`.
[[nodiscard]] ui::Div paint_inset_shadows(ui::Div host, const std::vector<ColorShadow>& shadows, float radius);

// The two greys of the transparency checkerboard under the active theme.
struct CheckerColors {
    ui::Hsla base;
    ui::Hsla cells;
};
[[nodiscard]] CheckerColors checker_colors(const ui::App& app);
// The SVG document of the odd checker cells of a w x h board clipped to corner radius r.
[[nodiscard]] std::string transparency_checker_document(float width, float height, float radius);
// The cells drawn in the board's cell grey at `opacity` (clamped), placed absolutely at the part's top left.
// The document is made once per (width, height, radius) and kept app-wide.
[[nodiscard]] ui::AnyElement transparency_checker_cells(float width, float height, float radius, float opacity,
                                                        ui::App& app);
// How many checkerboard documents the app has made so far (one per board size and radius).
[[nodiscard]] std::size_t transparency_checker_documents(const ui::App& app);
// The offset the colour picker's popover slides in from, for the placement it opens at.
[[nodiscard]] ui::Point color_picker_entry_offset(Placement placement) noexcept;
// Black on light swatches (luminance of the gamma-encoded components above 0.5), white otherwise.
[[nodiscard]] ui::Hsla color_swatch_indicator_color(const PickerColor& color) noexcept;

// ------------------------------------------------------------------------------------------ swatch

// One colour as a small filled circle or rounded square, over a checkerboard when translucent. It
// takes no input and keeps nothing between frames; with an id it is an image named by its colour.
class [[nodiscard]] ColorSwatch : public util::Styled<ColorSwatch> {
public:
    explicit ColorSwatch(PickerColor color);
    ColorSwatch(ColorSwatch&&) noexcept = default;
    ColorSwatch& operator=(ColorSwatch&& other) noexcept;
    ~ColorSwatch();

    ColorSwatch&& color(PickerColor color) &&;
    ColorSwatch&& id(ui::ElementId id) &&;
    ColorSwatch&& size(SizeXl size) &&;
    ColorSwatch&& shape(SwatchShape shape) &&;
    ColorSwatch&& color_name(ui::SharedString name) &&;
    ColorSwatch&& is_disabled(bool disabled) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        PickerColor color;
        SizeXl size = SizeXl::Md;
        SwatchShape shape = SwatchShape::Circle;
        std::optional<ui::SharedString> color_name;
        bool is_disabled = false;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};

// The look of a swatch, decided before anything is built.
struct SwatchLook {
    float edge = 0;
    float radius = 0;
    float border = 0;
    float inner = 0;  // the edge inside the border, never negative
    bool translucent = false;
    float opacity = 1;          // the root's: the theme's disabled opacity when disabled
    float checker_opacity = 1;  // our opacity reaches the checker image, so it is never dimmed twice
    friend constexpr bool operator==(const SwatchLook&, const SwatchLook&) = default;
};
[[nodiscard]] SwatchLook swatch_look(const PickerColor& color, SizeXl size, SwatchShape shape, bool disabled,
                                     float theme_radius_md, float border_width, float disabled_opacity) noexcept;

// ------------------------------------------------------------------------------------------ swatch picker

inline constexpr std::uint64_t SWATCH_SCALE_TRANSITION_MS = 100;
inline constexpr std::uint64_t SWATCH_INDICATOR_TRANSITION_MS = 150;

ORVANE_ENUM(SwatchLayout, Grid, Stack);

// One swatch's state, handed to caller content and indicator builders.
struct ColorSwatchPickerItemState {
    PickerColor color;
    bool is_hovered = false;
    bool is_pressed = false;
    bool is_selected = false;
    bool is_focused = false;
    bool is_focus_visible = false;
    bool is_disabled = false;
    friend constexpr bool operator==(const ColorSwatchPickerItemState&, const ColorSwatchPickerItemState&) = default;
};

namespace detail {
struct SwatchPickerFrame;  // what the cells of one render share
}

using SwatchItemRender = ui::Callback<ui::AnyElement(std::size_t, const ColorSwatchPickerItemState&)>;

// 0.77 when selected, else 1.1 when hovered, else 1.
[[nodiscard]] float swatch_visual_scale(bool selected, bool hovered) noexcept;

// The sizes of one swatch cell at a size step and shape.
struct SwatchGeometry {
    float edge = 0;
    float border = 0;
    float item_radius = 0;
    float surface_radius = 0;
    friend constexpr bool operator==(const SwatchGeometry&, const SwatchGeometry&) = default;
};
[[nodiscard]] SwatchGeometry swatch_geometry(SizeXl size, SwatchShape shape) noexcept;

// The keyboard row length: 0 in a stack, every swatch when wrapping is off, else how many cells of
// `edge` fit in `width` with `gap` between them (at least 1).
[[nodiscard]] std::size_t swatch_columns(SwatchLayout layout, bool wraps, std::size_t count, float width, float edge,
                                         float gap) noexcept;

// Chooses one colour from a fixed palette, as a radio group: one tab stop, arrow keys rove over the
// enabled swatches, Enter or Space (on release) or a click chooses. A swatch is selected when its hex
// text equals the selection's.
class [[nodiscard]] ColorSwatchPicker : public util::Styled<ColorSwatchPicker> {
public:
    ColorSwatchPicker(ui::ElementId id, std::vector<PickerColor> swatches);
    ColorSwatchPicker(ColorSwatchPicker&&) noexcept = default;
    ColorSwatchPicker& operator=(ColorSwatchPicker&& other) noexcept;
    ~ColorSwatchPicker();

    ColorSwatchPicker&& default_value(PickerColor color) &&;
    ColorSwatchPicker& value(PickerColor color) &;
    ColorSwatchPicker&& value(PickerColor color) &&;
    ColorSwatchPicker&& size(SizeXl size) &&;
    ColorSwatchPicker&& shape(SwatchShape shape) &&;
    ColorSwatchPicker&& layout(SwatchLayout layout) &&;
    ColorSwatchPicker&& is_disabled(bool disabled) &&;
    ColorSwatchPicker&& disabled_keys(std::initializer_list<std::size_t> positions) &&;
    template <class R>
    ColorSwatchPicker&& disabled_keys(const R& positions) && {
        f_.disabled_keys = std::unordered_set<std::size_t>(std::begin(positions), std::end(positions));
        return std::move(*this);
    }
    ColorSwatchPicker&& item_content(SwatchItemRender render) &&;
    ColorSwatchPicker&& indicator(SwatchItemRender render) &&;
    ColorSwatchPicker&& on_change(OnColorChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::optional<PickerColor> default_value;
        ui::ElementId id;
        std::vector<PickerColor> swatches;
        std::optional<PickerColor> value;
        SizeXl size = SizeXl::Md;
        SwatchShape shape = SwatchShape::Circle;
        SwatchLayout layout = SwatchLayout::Grid;
        bool is_disabled = false;
        std::unordered_set<std::size_t> disabled_keys;
        SwatchItemRender item_content;
        SwatchItemRender indicator;
        OnColorChange on_change;
    };
    util::Record<Fields> f_;

    [[nodiscard]] bool swatch_disabled(std::size_t i) const;
    [[nodiscard]] ui::AnyElement cell(std::size_t i, const detail::SwatchPickerFrame& frame, ui::Window& window,
                                      ui::App& app) const;
};

// ------------------------------------------------------------------------------------------ hue bands

// A full hue sweep as six two-stop gradient bands between the hue stops 0, 60, ... 360. Band 0 lies at
// the left of a horizontal box and the bottom of a vertical one. `inset` (clamped to 0..0.45) is the
// fraction at each end that shows one flat colour: the end bands reach the box's edges and push their
// first or last stop inwards instead of adding cap elements.
inline constexpr std::size_t HUE_BANDS = 6;

// The value with only its hue set to each stop, in `space`, as framework colours (alpha kept).
[[nodiscard]] std::array<ui::Hsla, HUE_BANDS + 1> hue_stop_colors(const PickerColor& value, ColorSpace space) noexcept;
// (start, end) of band `index` as fractions of the box from the band-0 end.
[[nodiscard]] std::pair<float, float> hue_band_span(std::size_t index, float inset) noexcept;
[[nodiscard]] float hue_band_extent(std::size_t index, float inset) noexcept;
// From the top edge when vertical, from the left edge otherwise.
[[nodiscard]] float hue_band_offset(std::size_t index, bool vertical, float inset) noexcept;
// The band's two gradient stop positions within the band.
[[nodiscard]] std::pair<float, float> hue_band_stop_percentages(std::size_t index, float inset) noexcept;
// The six bands in an element filling its parent; the end bands carry the outer corners at `radius`.
[[nodiscard]] ui::Div hue_gradient(const PickerColor& value, ColorSpace space, bool vertical, float radius,
                                   float inset);

// Two halves filling their parent: `start` flat over the first `inset` (left or bottom), `middle`
// exactly at the centre, `end` flat over the last `inset`; only the outer corners are rounded.
[[nodiscard]] ui::Div three_stop_gradient(bool vertical, ui::Hsla start, ui::Hsla middle, ui::Hsla end, float radius,
                                          float inset);
// Black, the colour at half lightness, white: the value with lightness written at min, halfway, max.
[[nodiscard]] std::array<ui::Hsla, 3> lightness_gradient_colors(const PickerColor& value, ColorSpace space, float min,
                                                                float max) noexcept;

// ------------------------------------------------------------------------------------------ colour area

inline constexpr float COLOR_AREA_THUMB_IDLE_PX = 16;
inline constexpr float COLOR_AREA_THUMB_DRAGGING_PX = 20;  // also the thumb wrapper's fixed size
inline constexpr std::uint64_t COLOR_AREA_THUMB_TRANSITION_MS = 150;

// How a colour area paints its plane: hue bands with an overlay when an axis is hue, two gradients for
// HSB saturation/brightness, three for HSL saturation/lightness, and sampled strips for any other pair.
ORVANE_ENUM(ColorAreaPlane, Hue, Hsb, Hsl, Sampled);
[[nodiscard]] ColorAreaPlane color_area_plane(ColorSpace space, ColorChannel x, ColorChannel y) noexcept;

// How far a strip whose outer edge lies `d` px from the side is inset at top and bottom so it stays
// inside a corner of radius `r`: r at the edge, 0 once clear of the corner.
[[nodiscard]] float corner_arc_inset(float d, float r) noexcept;
// The number of sampled strips across a sampled plane.
inline constexpr std::size_t COLOR_AREA_SAMPLED_STRIPS = 64;

// What the planes are painted from.
struct ColorAreaPlaneInput {
    PickerColor value;
    ColorSpace space = ColorSpace::Hsb;
    ColorChannel x_channel = ColorChannel::Saturation;
    ColorChannel y_channel = ColorChannel::Brightness;
    float radius = 0;
    float width = 0;
    float height = 0;
};
// The hue plane: the hue bands of a base colour and the other channel's overlay.
[[nodiscard]] ui::Div color_area_hue_layers(const ColorAreaPlaneInput& in);
// The sampled plane: two rounded base strips and 64 strips, each a vertical ramp of the y channel.
[[nodiscard]] ui::Div color_area_channel_grid(const ColorAreaPlaneInput& in);
// The clipped layer stack with the plane the input calls for (and the dot grid when asked).
[[nodiscard]] ui::Div color_area_layer_stack(const ColorAreaPlaneInput& in, bool show_dots);

// What a caller's thumb content sees each frame; every flag but `is_disabled` is false while disabled.
struct ColorAreaThumbState {
    PickerColor color;
    bool is_dragging = false;
    bool is_hovered = false;
    bool is_focused = false;
    bool is_focus_visible = false;
    bool is_disabled = false;
    friend constexpr bool operator==(const ColorAreaThumbState&, const ColorAreaThumbState&) = default;
};
using ColorAreaThumbRender = ui::Callback<ui::AnyElement(const ColorAreaThumbState&)>;

// The thumb's size motion, kept under scoped(id, "thumb-motion").
struct ColorAreaThumbMotion {
    bool dragging = false;
    std::uint32_t generation = 0;  // raised at every change of `dragging`
    float from = COLOR_AREA_THUMB_IDLE_PX;
    std::shared_ptr<float> size = std::make_shared<float>(COLOR_AREA_THUMB_IDLE_PX);  // the size last drawn
};

// This frame's plan for the thumb's size.
struct ColorAreaThumbMotionFrame {
    ui::ElementId base;
    std::uint32_t generation = 0;
    float from = 0;
    float to = 0;
    std::shared_ptr<float> size;
    bool animate = false;

    // The visual placed at the final size, or animated towards it.
    [[nodiscard]] ui::AnyElement render(ui::Div visual) const;
};
[[nodiscard]] ColorAreaThumbMotionFrame color_area_thumb_motion(const ui::ElementId& id, bool dragging,
                                                                ui::Window& window, ui::App& app);
// Sizes the visual and centres it in the 20 px wrapper with its margins.
[[nodiscard]] ui::Div place_color_area_thumb(ui::Div visual, float size);

// The colour at a pointer position over an area whose plane was recorded at `bounds`: relative to the
// press for a thumb drag (back at the press point: the start colour exactly), absolute otherwise.
// Pointer values snap to the channels' steps. None while the bounds are empty.
[[nodiscard]] std::optional<PointerColor> area_color_from_drag(const ui::Bounds& bounds, ui::Point position,
                                                               const std::optional<ColorThumbAnchor>& anchor,
                                                               const PickerColor& current, ColorSpace space,
                                                               ColorChannel x_channel, ColorChannel y_channel) noexcept;
// The colour a key gives from the rendered one (unsnapped steps, clamped); none for other keys.
[[nodiscard]] std::optional<PickerColor> area_color_for_key(std::string_view key, const PickerColor& color,
                                                            ColorSpace space, ColorChannel x_channel,
                                                            ColorChannel y_channel) noexcept;

namespace detail {
struct ColorAreaFrame;  // what the parts of one render share
}

// A two-dimensional colour plane: the horizontal axis edits one channel (saturation by default), the
// vertical axis another (brightness, minimum at the bottom), a round thumb marks the colour. Controlled
// by its caller, or keeping its own colour when given a `default_value`. It is one tab stop; the
// accessibility tree sees a group holding one slider per axis. It takes part in no form.
class [[nodiscard]] ColorArea : public util::Styled<ColorArea> {
public:
    ColorArea(ui::ElementId id, PickerColor value);
    ColorArea(ColorArea&&) noexcept = default;
    ColorArea& operator=(ColorArea&& other) noexcept;
    ~ColorArea();

    ColorArea&& default_value(PickerColor color) &&;
    // Both axes become the space's pair; a later axis call overrides one of them.
    ColorArea&& color_space(ColorSpace space) &&;
    ColorArea&& x_channel(ColorChannel channel) &&;
    ColorArea&& y_channel(ColorChannel channel) &&;
    ColorArea&& size(float width, float height) &&;
    ColorArea&& is_disabled(bool disabled) &&;
    ColorArea&& show_dots(bool show) &&;
    ColorArea&& thumb(ColorAreaThumbRender render) &&;
    ColorArea&& on_change(OnColorChange handler) &&;
    ColorArea&& on_change_end(OnColorChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        PickerColor value;
        std::optional<PickerColor> default_value;
        std::optional<ColorSpace> color_space;
        ColorChannel x_channel = ColorChannel::Saturation;
        ColorChannel y_channel = ColorChannel::Brightness;
        float width = 224;
        float height = 224;
        bool is_disabled = false;
        bool show_dots = false;
        ColorAreaThumbRender thumb;
        OnColorChange on_change;
        OnColorChange on_change_end;
    };
    util::Record<Fields> f_;

    [[nodiscard]] ui::Div thumb_wrapper(const detail::ColorAreaFrame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div with_keys(ui::Div root, const detail::ColorAreaFrame& frame) const;
};

// ------------------------------------------------------------------------------------------ form values

// The shared live state a colour slider or colour field writes every frame and its form reads.
[[nodiscard]] LiveFormCell live_color_form_state(FormValue initial);
// Replaces the value and the two flags; the focus, restore and validation hooks stay.
void sync_color_form_state(const LiveFormCell& state, FormValue value, bool is_successful, bool is_invalid);
// A slider submits its channel as a number: percentages for saturation, brightness and lightness,
// degrees, 0..255 levels and the 0..1 alpha as they are.
[[nodiscard]] FormValue color_slider_form_value(const PickerColor& color, ColorChannel channel, ColorSpace space);
// A field submits its hex text (empty without a colour), or the raw channel number when it edits one.
[[nodiscard]] FormValue color_field_form_value(const std::optional<PickerColor>& color,
                                               std::optional<ColorChannel> channel, ColorSpace space);
// What a field shows: the hex text, or the channel as `format_color_channel_value` writes it.
[[nodiscard]] std::string color_field_display_text(const std::optional<PickerColor>& color,
                                                   std::optional<ColorChannel> channel, ColorSpace space);

// ------------------------------------------------------------------------------------------ colour slider

inline constexpr float COLOR_SLIDER_TRACK_INSET_PX = 10;  // corner radius, flat ramp ends, thumb travel margin
inline constexpr float COLOR_SLIDER_TRACK_PX = 20;
inline constexpr float COLOR_SLIDER_THUMB_PX = 16;
inline constexpr std::uint64_t COLOR_SLIDER_THUMB_TRANSITION_MS = 250;

// What a caller's thumb content sees each frame; every flag but `is_disabled` is false while disabled.
struct ColorSliderThumbState {
    PickerColor color;  // made opaque
    bool is_dragging = false;
    bool is_hovered = false;
    bool is_focused = false;
    bool is_focus_visible = false;
    bool is_disabled = false;
    friend constexpr bool operator==(const ColorSliderThumbState&, const ColorSliderThumbState&) = default;
};
using ColorSliderThumbRender = ui::Callback<ui::AnyElement(const ColorSliderThumbState&)>;
// The read-out: the colour (alpha included) and the value text.
using ColorSliderOutputRender = ui::Callback<ui::AnyElement(const PickerColor&, const ui::SharedString&)>;

// The thumb's position motion in normalised positions, kept under scoped(id, "thumb-position").
struct ColorSliderThumbMotion {
    float target = 0;
    std::uint32_t generation = 0;  // raised at every new target
    float from = 0;
    std::shared_ptr<float> position = std::make_shared<float>(0.0f);  // the position last drawn
};

// This frame's plan for the thumb's position.
struct ColorSliderThumbMotionFrame {
    ui::ElementId base;
    std::uint32_t generation = 0;
    float from = 0;
    float to = 0;
    std::shared_ptr<float> position;
    bool animate = false;

    // The visual as is (the wrapper already stands at the target), or sliding in from where it was drawn.
    [[nodiscard]] ui::AnyElement render(ui::Div visual, float travel, bool vertical) const;
};
[[nodiscard]] ColorSliderThumbMotionFrame color_slider_thumb_motion(const ui::ElementId& id, float target,
                                                                    ui::Window& window, ui::App& app);
// How far the visual is shifted back from the target: (from - to) x travel across, (to - from) x travel upward.
[[nodiscard]] float color_slider_thumb_transition_offset(float from, float to, float travel, bool vertical) noexcept;
// "210°", "128", "50%".
[[nodiscard]] std::string color_slider_value_text(const PickerColor& color, ColorChannel channel, ColorSpace space);

// The colour at a pointer position over a track recorded at `bounds`: relative to the press for a thumb
// drag, absolute otherwise, snapped. None while the track has no travel.
[[nodiscard]] std::optional<PointerColor> slider_color_from_drag(const ui::Bounds& bounds, ui::Point position,
                                                                 const std::optional<ColorThumbAnchor>& anchor,
                                                                 bool vertical, const PickerColor& current,
                                                                 ColorChannel channel, ColorSpace space) noexcept;
// The colour a key gives from the rendered one (unsnapped, clamped); none for other keys.
[[nodiscard]] std::optional<PickerColor> slider_color_for_key(std::string_view key, const PickerColor& color,
                                                              ColorChannel channel, ColorSpace space) noexcept;

namespace detail {
struct ColorSliderFrame;  // what the parts of one render share
}

// Edits one channel of a colour along a track painted with how the colour changes over the channel,
// with a label row naming the channel and showing its value. Controlled, or keeping its own colour
// when given a `default_value`; joins a form through `form_field` when named.
class [[nodiscard]] ColorSlider {
public:
    ColorSlider(ui::ElementId id, PickerColor value, ColorChannel channel);
    ColorSlider(ColorSlider&&) noexcept = default;
    ColorSlider& operator=(ColorSlider&&) noexcept = default;
    ~ColorSlider();

    ColorSlider&& name(ui::SharedString name) &&;
    ColorSlider&& aria_label(ui::SharedString label) &&;
    ColorSlider&& default_value(PickerColor color) &&;
    ColorSlider&& color_space(ColorSpace space) &&;
    ColorSlider&& orientation(Orientation orientation) &&;
    ColorSlider&& length(float pixels) &&;
    ColorSlider&& show_label(bool show) &&;
    ColorSlider&& output(ColorSliderOutputRender render) &&;
    ColorSlider&& thumb(ColorSliderThumbRender render) &&;
    ColorSlider&& is_disabled(bool disabled) &&;
    ColorSlider&& on_change(OnColorChange handler) &&;
    ColorSlider&& on_change_end(OnColorChange handler) &&;

    // The field a form registers; none without a `name`. The slider is still placed afterwards.
    [[nodiscard]] std::optional<FormField> form_field() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        PickerColor value;
        ColorChannel channel;
        std::optional<ui::SharedString> name;
        std::optional<ui::SharedString> aria_label;
        std::optional<PickerColor> default_value;
        ColorSpace color_space = ColorSpace::Hsb;
        Orientation orientation = Orientation::Horizontal;
        float length = 240;
        bool show_label = true;
        ColorSliderOutputRender output;
        ColorSliderThumbRender thumb;
        bool is_disabled = false;
        OnColorChange on_change;
        OnColorChange on_change_end;
        LiveFormCell form_state;
    };
    Fields f_;

    [[nodiscard]] ui::Div track(const detail::ColorSliderFrame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div ramp(const detail::ColorSliderFrame& frame) const;
    [[nodiscard]] ui::AnyElement thumb_wrapper(const detail::ColorSliderFrame& frame, ui::Window& window,
                                               ui::App& app) const;
    [[nodiscard]] ui::Div label_row(const detail::ColorSliderFrame& frame, ui::App& app) const;
    void sync_form(const detail::ColorSliderFrame& frame, ui::Window& window, ui::App& app) const;
};

// ------------------------------------------------------------------------------------------ colour field

// The flags a caller's `content` builder is handed in place of the field's own parts.
struct ColorFieldRenderState {
    bool is_disabled = false;
    bool is_invalid = false;  // the displayed validity
    bool is_read_only = false;
    bool is_required = false;
    bool is_focused = false;        // the editable input holds the focus
    bool is_focus_within = false;   // the input or something inside it does
    bool is_focus_visible = false;  // focused, reached by the keyboard
    friend constexpr bool operator==(const ColorFieldRenderState&, const ColorFieldRenderState&) = default;
};
using ColorFieldContent = ui::Callback<ui::AnyElement(const ColorFieldRenderState&)>;

// After a channel step: the input shows the stepped channel, an uncontrolled field's own colour
// moves (both notifying), then `on_change` hears of it.
void report_color_field_change(const PickerColor& next, ColorChannel channel, ColorSpace space,
                               const ui::Handle<InputState>& state,
                               const std::optional<ui::Handle<std::optional<PickerColor>>>& own,
                               const OnColorFieldChange& on_change, ui::Window& window, ui::App& app);

namespace detail {
struct ColorFieldFrame;  // what the steps of one render share
}

// A colour typed as text: the hex value, or with a `channel` that one channel's number in a colour
// space. Over a caller's `InputState` it is an editable text input with a swatch of the colour;
// without one, a read-only display of the value in a field-shaped box. Edits parse on every keystroke
// and are reported (no colour for text that is not one). Focus leaving keeps the text as typed: hex
// text that is no colour says "Enter a valid hex colour" and a form refuses it. Validation is
// commit-gated: a message shows after a blur that changed or parsed, Enter, a step or a form
// submission. It joins a form through `form_field`, and its render keeps the
// form's live state current every frame.
class [[nodiscard]] ColorField : public util::Styled<ColorField> {
public:
    ColorField(ui::ElementId id, std::optional<PickerColor> value);
    ColorField(ColorField&&) noexcept = default;
    ColorField& operator=(ColorField&& other) noexcept;
    ~ColorField();

    // Replaces the field's own parts by what `build` makes of the field's flags.
    ColorField&& content(ColorFieldContent build) &&;
    // After the value, in the placeholder colour (a unit, a lock icon).
    template <class T>
        requires ui::IntoElement<T>
    ColorField&& suffix(T&& element) && {
        f_.suffix.emplace(ui::AnyElement(std::forward<T>(element)));
        return std::move(*this);
    }
    ColorField&& font_family(ui::SharedString family) &&;
    ColorField&& validation_behavior(ValidationBehavior behavior) &&;
    ColorField&& name(ui::SharedString name) &&;
    // The read-only display's accessible name, ahead of the label.
    ColorField&& aria_label(ui::SharedString label) &&;
    // Makes the field keep its own colour, seeded once (none: it starts empty).
    ColorField&& default_value(std::optional<PickerColor> color) &&;
    ColorField&& color_space(ColorSpace space) &&;
    template <class F>
    ColorField&& validate(F&& check) && {
        f_.validate = make_validator<PickerColor>(std::forward<F>(check));
        return std::move(*this);
    }
    // Messages from elsewhere (a server), shown at once ahead of the check's message.
    ColorField&& validation_errors(Messages messages) &&;
    ColorField&& auto_focus(bool on) &&;
    // Only a channel field steps on the wheel; this turns that off.
    ColorField&& is_wheel_disabled(bool disabled) &&;
    ColorField&& placeholder(ui::SharedString text) &&;
    // Makes the field editable over the caller's text.
    ColorField&& state(ui::Handle<InputState> state) &&;
    ColorField&& on_change(OnColorFieldChange handler) &&;
    // Runs when the editable input loses focus, ahead of the built-in commit.
    ColorField&& on_blur(ui::Callback<void(ui::Window&, ui::App&)> handler) &&;
    ColorField&& channel(ColorChannel channel) &&;
    ColorField&& label(ui::SharedString text) &&;
    ColorField&& description(ui::SharedString text) &&;
    ColorField&& variant(FieldVariant variant) &&;
    ColorField&& full_width(bool on) &&;
    ColorField&& is_disabled(bool on) &&;
    ColorField&& is_invalid(bool on) &&;
    ColorField&& is_read_only(bool on) &&;
    ColorField&& is_required(bool on) &&;
    ColorField&& height(float px) &&;
    ColorField&& padding_x(float px) &&;
    // No background, border, shadow or focus ring; the field stays editable and focusable.
    ColorField&& is_bare(bool bare) &&;
    ColorField&& focus_ring(bool on) &&;
    ColorField&& radius(float px) &&;

    // The field a form registers; none without a `name`. The field is still placed afterwards.
    [[nodiscard]] std::optional<FormField> form_field() const;
    // The text the field shows for its value: the hex text, or the channel's number.
    [[nodiscard]] std::string display_text() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ColorFieldContent content;
        std::optional<ui::AnyElement> suffix;
        ValidationBehavior validation_behavior = ValidationBehavior::Native;
        std::optional<ui::SharedString> name;
        std::optional<ui::SharedString> aria_label;
        std::optional<std::optional<PickerColor>> default_value;  // set: uncontrolled, maybe seeded empty
        ui::ElementId id;
        std::optional<PickerColor> value;
        std::optional<ColorChannel> channel;
        ColorSpace color_space = ColorSpace::Hsb;
        Validator<PickerColor> validate;
        Messages validation_errors;
        bool is_wheel_disabled = false;
        bool auto_focus = false;
        std::optional<ui::SharedString> placeholder;
        std::optional<ui::SharedString> font_family;
        std::optional<ui::Handle<InputState>> state;
        OnColorFieldChange on_change;
        ui::Callback<void(ui::Window&, ui::App&)> on_blur;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        FieldVariant variant = FieldVariant::Primary;
        bool full_width = false;
        bool is_disabled = false;
        bool is_invalid = false;
        bool is_read_only = false;
        bool is_required = false;
        util::FieldBox field;
        std::optional<float> radius;
        LiveFormCell form_state;
    };
    util::Record<Fields> f_;

    using Frame = detail::ColorFieldFrame;
    [[nodiscard]] Frame resolve(ui::Window& window, ui::App& app) const;
    void sync_form(Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement content_element(const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement display(const Frame& frame, ui::Window& window, ui::App& app) &&;
    [[nodiscard]] ui::AnyElement editable(const Frame& frame, ui::Window& window, ui::App& app) &&;
    void track_blur(const Frame& frame, const ui::FocusHandle& focus, ui::Window& window, ui::App& app) const;
    void follow_value(const Frame& frame, const ui::FocusHandle& focus, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement wrap_events(ui::AnyElement input, const Frame& frame, const ui::FocusHandle& focus) const;
};

// ------------------------------------------------------------------------------------------ colour picker

namespace detail {
struct ColorPickerFrame;  // what the steps of one render share
}

// A compact trigger (a swatch beside the colour's hex text) that opens a floating panel: a colour area
// for saturation and brightness, a hue slider, optionally an alpha slider, and the hex text. The panel
// sits below the trigger by default, flips when it does not fit, scrolls in short windows, and closes
// on Escape, an outside press, focus leaving the picker and a second click of the trigger. The colour
// and the open state are each the caller's or the picker's own.
class [[nodiscard]] ColorPicker {
public:
    ColorPicker(ui::ElementId id, PickerColor value);
    ColorPicker(ColorPicker&&) noexcept = default;
    ColorPicker& operator=(ColorPicker&&) noexcept = default;
    ~ColorPicker();

    // Makes the picker keep its own colour, seeded once; the constructor's colour is then unused.
    ColorPicker&& default_value(PickerColor color) &&;
    // Shown above the trigger; also the trigger's accessible name.
    ColorPicker&& label(ui::SharedString text) &&;
    ColorPicker&& placement(Placement placement) &&;
    // Makes the open state the caller's: the trigger, Escape, outside presses and blur only report.
    ColorPicker&& is_open(bool open) &&;
    ColorPicker&& show_alpha(bool show) &&;
    ColorPicker&& is_disabled(bool disabled) &&;
    ColorPicker&& on_change(OnColorChange handler) &&;
    ColorPicker&& on_open_change(ui::Callback<void(bool, ui::Window&, ui::App&)> handler) &&;
    // The family of the panel's hex text (the library's monospace family when unset).
    ColorPicker&& font_family(ui::SharedString family) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::optional<PickerColor> default_value;
        ui::ElementId id;
        PickerColor value;
        std::optional<ui::SharedString> label;
        std::optional<bool> is_open;
        Placement placement = Placement::BottomStart;
        bool show_alpha = false;
        bool is_disabled = false;
        OnColorChange on_change;
        ui::Callback<void(bool, ui::Window&, ui::App&)> on_open_change;
        std::optional<ui::SharedString> font_family;
    };
    Fields f_;

    using Frame = detail::ColorPickerFrame;
    [[nodiscard]] ui::AnyElement trigger(const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::AnyElement panel(const Frame& frame, ui::App& app) const;
    [[nodiscard]] ui::AnyElement editor(ui::AnyElement child, const ui::FocusHandle& focus,
                                        std::optional<std::string_view> selector) const;
};

}  // namespace orvane
