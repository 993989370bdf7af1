/*
 * Renders a ring whose arc shows a fraction of a range, or a turning quarter when progress is
 * unknown. Render cleans the input, settles on an identity, and gets a tween whose current
 * fraction sits in a shared float that both the arc canvas and the animation hold. A ring with a
 * caller's id keys its tween by that id; one without builds a key from its settings and keeps the
 * last fraction separately to link one value to the next. It then spins, fills or draws the ring
 * at rest, adds the centre content, and exposes accessibility data if there is an id.
 */
#include "foundation/builder_setter.hpp"

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/painters.hpp"
#include "orvane/components/progress.hpp"
#include "orvane/element_id.hpp"
#include "orvane/invariant.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/animation.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// The fixed quarter arc of an indeterminate ring.
constexpr float QUARTER = 0.25f;

// The fraction an id-less ring showed last, linking the tweens its successive values key; NaN until
// it has painted.
struct LastFraction {
    float value = std::numeric_limits<float>::quiet_NaN();
};

// The decimal text of a float's bit pattern: ids that tell apart every value, NaNs and zeros included.
ui::SharedString bits(float value) { return ui::SharedString(std::to_string(std::bit_cast<std::uint32_t>(value))); }

// An id-less ring's arc signature: its mode, range and diameter.
ui::ElementId arc_signature(bool indeterminate, float min, float max, float diameter) {
    // The mode is part of the signature, so the quarter of an indeterminate ring is remembered
    // apart from the last fraction of a determinate one.
    ui::ElementId id = element_id::scoped(ui::ElementId("progress-circle"),
                                            std::string_view(indeterminate ? "indeterminate" : "determinate"));
    // Bit patterns keep the key exact where rounded decimals could merge close values: 1.0 becomes
    // "1065353216".
    id = element_id::scoped(id, bits(min));
    id = element_id::scoped(id, bits(max));
    return element_id::scoped(id, bits(diameter));
}

}  // namespace

// ------------------------------------------------------------------------------------------ builder

ProgressCircle& ProgressCircle::operator=(ProgressCircle&&) noexcept = default;

ORVANE_BUILDER_SETTER(ProgressCircle, value, float, value)
ORVANE_BUILDER_SETTER(ProgressCircle, min_value, float, min_value)
ORVANE_BUILDER_SETTER(ProgressCircle, max_value, float, max_value)
ORVANE_BUILDER_SETTER(ProgressCircle, is_indeterminate, bool, is_indeterminate)
ORVANE_BUILDER_SETTER(ProgressCircle, color, Color, color)
ORVANE_BUILDER_SETTER(ProgressCircle, show_value_label, bool, show_value)
ORVANE_BUILDER_SETTER(ProgressCircle, format_options, NumberFormat, format)
ORVANE_BUILDER_SETTER(ProgressCircle, value_content, ProgressValueContent, value_content)

#undef ORVANE_BUILDER_SETTER

ProgressCircle&& ProgressCircle::id(ui::ElementId id) && {
    f_.id = std::move(id);
    return std::move(*this);
}

ProgressCircle&& ProgressCircle::size(Size size) && {
    switch (size) {
        case Size::Sm:
            f_.size_px = 20;
            break;
        case Size::Md:
            f_.size_px = 28;
            break;
        case Size::Lg:
            f_.size_px = 36;
            break;
    }
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement ProgressCircle::render(ui::Window& window, ui::App& app) && {
    f_.min_value = finite_bound(f_.min_value, PROGRESS_MIN);
    f_.max_value = finite_bound(f_.max_value, PROGRESS_MAX);
    // Tested before progress_value replaces NaN with the minimum; afterwards the missing value
    // could not be told from a real one.
    if (std::isnan(f_.value)) f_.is_indeterminate = true;
    f_.value = progress_value(f_.value, f_.min_value, f_.max_value);
    const ThemeColors& colors = ActiveTheme::colors(app);
    const bool reduced = ActiveTheme::reduce_motion(app);
    const float diameter = f_.size_px;
    const float clamped = clamp_into_range(f_.value, f_.min_value, f_.max_value);
    // From here on an indeterminate ring carries 0.25 as its fraction. That is a length to draw
    // and not progress, so value_child checks the mode before using it.
    const float fraction = f_.is_indeterminate ? QUARTER : fraction_of(f_.value, f_.min_value, f_.max_value);

    // Identity: the caller's id, else the arc signature with the fraction under it.
    std::optional<ui::ElementId> signature;
    if (!f_.id) signature = arc_signature(f_.is_indeterminate, f_.min_value, f_.max_value, diameter);
    ORVANE_INVARIANT(signature.has_value() != f_.id.has_value(), "the signature exists exactly when the id does not");
    // Without a caller's id the fraction is part of the key, so a new value means a new tween.
    // That tween knows nothing of the previous one and relies on the seed below.
    const ui::ElementId motion_id = f_.id ? *f_.id : element_id::scoped(*signature, bits(fraction));

    std::optional<ui::Handle<LastFraction>> last;
    std::optional<float> seed;
    if (signature) {
        last = window.keyed_state<LastFraction>(element_id::scoped(*signature, "last-fraction"), [] { return LastFraction{}; });
        // NaN marks a ring that has not been shown yet, and the seed then stays empty. If the ring
        // last showed 0.2 and now gets 0.6, the tween for 0.6 is seeded with 0.2.
        if (const float shown = last->read(app).value; !std::isnan(shown)) seed = shown;
    }
    anim::Tween<float> tween = anim::Tween<float>::keyed_with_initial(motion_id, "fill-fraction", fraction, seed, window, app);
    if (f_.is_indeterminate) {
        tween.settle();
    } else {
        tween.snap_if_reduced(reduced);
    }
    const bool fills = !f_.is_indeterminate && tween.animates(reduced);
    const std::shared_ptr<float> shown = tween.value();
    // Records the fraction as it stands at this render, after any settling or snapping, as the
    // seed for the next value. Ticks between renders change the shared float but not this record.
    if (last) last->update(app, [&](LastFraction& l) { l.value = *shown; });

    const ui::Hsla arc_color = f_.color == Color::Default ? colors.default_.foreground : colors.role(f_.color).color;
    // The stroke scales with the ring: 36 px across gives a 4 px stroke, 28 px about 3.1 px.
    const float stroke = diameter / 9;
    ui::Div visual = ui::div()
                         .absolute()
                         .inset(ui::px(0))
                         .child(ui::div().absolute().inset(ui::px(0)).rounded_full().border(stroke).border_color(
                             colors.default_.color))
                         .child(util::progress_arc_canvas(shown, nullptr, stroke, arc_color).absolute().inset(ui::px(0)));

    // The visual is absolute and fills this box, which leaves the flex centring to the value child
    // added later.
    ui::Div root = ui::div().relative().flex().items_center().justify_center().size(ui::px(diameter));
    if (f_.is_indeterminate && !reduced) {
        ORVANE_INVARIANT(f_.id || signature, "a ring always has a caller id or an arc signature");
        // The quarter is painted at twelve o'clock and turned about the ring's centre on each tick,
        // without laying anything out; the round track under it looks the same at any turn.
        root.child(ui::animate_paint(std::move(visual), element_id::scoped(f_.id ? *f_.id : *signature, "spin"),
                                     ui::Animation{std::chrono::milliseconds(anim::PROGRESS_CIRCLE_SPIN_MS), ui::linear,
                                                   true},
                                     [](float delta, ui::Bounds) {
                                         return ui::PaintEffect{{}, 1, anim::progress_circle_spin_turn(delta)};
                                     }));
    } else if (fills) {
        // The generation in the id gives a new target its own run.
        root.child(ui::animate(std::move(visual), element_id::indexed(motion_id, "fill-fraction", tween.generation()),
                               ui::Animation{std::chrono::milliseconds(anim::PROGRESS_CIRCLE_FILL_MS), anim::ease_out},
                               [from = tween.from(), to = tween.target(), shown](ui::Div d, float delta) {
                                   *shown = from + (to - from) * delta;
                                   // The element goes back unchanged: the tick's effect travels
                                   // through the shared float, which the arc canvas was given too.
                                   return d;
                               }));
    } else {
        // Covers a ring at rest and an indeterminate one under reduced motion, which keeps its
        // quarter without turning.
        tween.settle();
        root.child(std::move(visual));
    }
    if (f_.show_value) root.child(value_child(fraction, clamped, colors.foreground));
    root = util::apply_sx(std::move(root), sx_slot());
    // A ring without an id ends here and carries neither a role nor a range for assistive
    // technology.
    if (!f_.id) return root;
    root.id(*f_.id);
    root = a11y_(std::move(root), ui::Role::ProgressIndicator);
    return a11y_range(std::move(root), f_.is_indeterminate ? a11y::Range::indeterminate(f_.min_value, f_.max_value)
                                                           : a11y::Range(f_.min_value, f_.max_value, clamped));
}

// The middle: the caller's content, else the value text in 12 px semibold.
ui::AnyElement ProgressCircle::value_child(float fraction, float clamped, ui::Hsla color) const {
    // An indeterminate ring's fraction is the 0.25 of its arc, so without this check the caller's
    // content would be told 25 percent.
    const float percentage = f_.is_indeterminate ? 0 : fraction * 100;
    const ui::SharedString text =
        progress_value_text(f_.is_indeterminate, std::nullopt, f_.format, fraction, clamped).value_or(ui::SharedString());
    // The caller's content is returned as it is, without the text style used below.
    if (f_.value_content) return f_.value_content(percentage, text, f_.is_indeterminate);
    return ui::div().text_size(12).font_weight(ui::FontWeight::semibold()).text_color(color).child(ui::Text(text));
}

}  // namespace orvane
