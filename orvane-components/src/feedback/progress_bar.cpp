/*
 * Renders a linear progress bar and supplies the number handling that other progress components
 * use. Render first makes the bounds and value usable, then derives a clamped value for
 * accessibility and a 0 to 1 fraction for drawing, with one value text serving both. The fill's
 * width lives in window state keyed by the bar's id: each render retargets that state, and the
 * animation writes the width back through a shared float, so a change in mid-flight continues from
 * what is on screen. Indeterminate bars use the same state but draw a sweeping segment.
 */
#include "foundation/builder_setter.hpp"

#include <chrono>
#include <cmath>
#include <limits>

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/progress.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/animation.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

constexpr float BAR_EPSILON = std::numeric_limits<float>::epsilon();
// The indeterminate segment's share of the track, and where the fill stands while it sweeps.
constexpr float SEGMENT = 0.4f;

}  // namespace

// NaN and both infinities give way to the fallback, so later arithmetic starts from finite bounds.
float finite_bound(float bound, float fallback) noexcept { return std::isfinite(bound) ? bound : fallback; }

float clamp_into_range(float value, float min, float max) noexcept {
    // Written as a negation so that a NaN bound ends up here as well as reversed bounds. Neither
    // describes a range to clamp into, so the value passes through unchanged.
    if (!(min <= max)) return value;
    return value < min ? min : value > max ? max : value;
}

// Clears away non-finite values: infinity becomes the maximum, negative infinity and NaN the
// minimum. A caller that treats NaN as indeterminate has to test for it before calling this.
float progress_value(float value, float min, float max) noexcept {
    if (std::isnan(value)) return min;
    if (std::isinf(value)) return value > 0 ? max : min;
    return value;
}

// Needs no clamped input, as the result is limited to 0..1 here. With 30 in 0..60 it gives 0.5; 90
// in the same range gives 1.5, cut to 1. Reversed bounds also work: 25 with min 100 and max 0 is
// -75 / -100, or 0.75.
float fraction_of(float value, float min, float max) noexcept {
    const float span = max - min;
    // An empty range would divide by zero, so it counts as no progress.
    if (std::fabs(span) < BAR_EPSILON) return 0;
    const float fraction = (value - min) / span;
    // Finite but huge bounds can overflow the subtractions to infinity, and infinity over infinity
    // is NaN; that too counts as no progress.
    if (!std::isfinite(fraction)) return 0;
    return fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
}

ProgressTrack progress_track(Size size, std::optional<float> radius, const ui::App& app) {
    ProgressTrack track;
    switch (size) {
        case Size::Sm:
            track = {4, util::micro_radius(app)};
            break;
        case Size::Md:
            track = {8, util::hairline_radius(app)};
            break;
        case Size::Lg:
            track = {12, util::mark_radius(app)};
            break;
    }
    // The caller's radius replaces the themed one while the height stays with the size.
    if (radius) track.radius = *radius;
    return track;
}

// Picks the text in order of precedence: none while indeterminate, even if a label is set, then
// the caller's label as it stands, then the formatted number.
std::optional<ui::SharedString> progress_value_text(bool indeterminate,
                                                    const std::optional<ui::SharedString>& value_label,
                                                    const std::optional<NumberFormat>& format, float fraction,
                                                    float clamped) {
    if (indeterminate) return std::nullopt;
    if (value_label) return value_label;
    const NumberFormat number_format = format.value_or(NumberFormat::percent());
    // A percent format is given the fraction and other styles the value itself: for 30 in 0..60,
    // percent formats 0.5 and a plain style formats 30.
    const float shown = number_format.style() == NumberStyle::Percent ? fraction : clamped;
    return ui::SharedString(number_format.format(static_cast<double>(shown)));
}

// ------------------------------------------------------------------------------------------ motion

bool ProgressBarMotion::retarget(float to, bool animate) {
    bool changed = false;
    // A new target starts a new generation and takes the width now on screen as its start. If the
    // fill has reached 0.5 on its way to 0.8 and the target becomes 0.2, it runs back from 0.5.
    // Differences within the epsilon do not restart anything.
    if (std::fabs(target - to) > BAR_EPSILON) {
        target = to;
        generation += 1;
        from = *width;
        changed = true;
    }
    // Without animation the width jumps at once, and the start moves with it so that no old
    // starting point is left behind. This is a separate test because motion may be switched off
    // while the target stays the same.
    if (!animate && std::fabs(*width - to) > BAR_EPSILON) {
        from = to;
        *width = to;
        changed = true;
    }
    return changed;
}

ui::AnyElement ProgressBarMotionFrame::render(ui::Div fill) const {
    if (!animate) {
        *width = to;
        return std::move(fill).w(ui::relative(to));
    }
    // The generation is part of the animation's id, so a new target gets a fresh run instead of
    // continuing the clock of the previous one.
    return ui::animate(std::move(fill), element_id::indexed(id, "fill-width", generation),
                       ui::Animation{std::chrono::milliseconds(anim::PROGRESS_BAR_FILL_MS), anim::ease_out},
                       [from = from, to = to, width = width](ui::Div d, float delta) {
                           // The width is stored on each tick as well as drawn, since retarget
                           // reads it as the start of the next run.
                           const float next = from + (to - from) * delta;
                           *width = next;
                           return std::move(d).w(ui::relative(next));
                       });
}

ProgressBarMotionFrame progress_bar_motion(const ui::ElementId& id, float target, bool animate, ui::Window& window,
                                           ui::App& app) {
    const auto slot = window.keyed_state<ProgressBarMotion>(element_id::scoped(id, "fill-motion"), [&] {
        // The first render starts at its target with generation 0, so a new bar appears already
        // filled.
        return ProgressBarMotion{target, 0, target, std::make_shared<float>(target)};
    });
    // Works on a copy and writes it back when something changed. The copy's width pointer refers
    // to the same float as the stored one, so ticks and later renders see one width.
    ProgressBarMotion motion = slot.read(app);
    if (motion.retarget(target, animate)) slot.update(app, [&](ProgressBarMotion& stored) { stored = motion; });
    // Animation needs permission, at least one change since the first render, and a width still
    // short of the target. Once the fill has arrived, later renders draw it plainly.
    return ProgressBarMotionFrame{id,
                                  motion.generation,
                                  motion.from,
                                  target,
                                  motion.width,
                                  animate && motion.generation != 0 && std::fabs(*motion.width - target) > BAR_EPSILON};
}

// ------------------------------------------------------------------------------------------ builder

ProgressBar::ProgressBar(ui::ElementId id) { f_.id = std::move(id); }

ProgressBar& ProgressBar::operator=(ProgressBar&&) noexcept = default;

ORVANE_BUILDER_SETTER(ProgressBar, value, float, value)
ORVANE_BUILDER_SETTER(ProgressBar, min_value, float, min_value)
ORVANE_BUILDER_SETTER(ProgressBar, max_value, float, max_value)
ORVANE_BUILDER_SETTER(ProgressBar, is_indeterminate, bool, is_indeterminate)
ORVANE_BUILDER_SETTER(ProgressBar, size, Size, size)
ORVANE_BUILDER_SETTER(ProgressBar, color, Color, color)
ORVANE_BUILDER_SETTER_PAIR(ProgressBar, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(ProgressBar, show_value_label, bool, show_value)
ORVANE_BUILDER_SETTER_PAIR(ProgressBar, value_label, ui::SharedString, value_label)
ORVANE_BUILDER_SETTER_PAIR(ProgressBar, value_content, ProgressValueContent, value_content)
ORVANE_BUILDER_SETTER_PAIR(ProgressBar, format_options, NumberFormat, format)
ORVANE_BUILDER_SETTER_PAIR(ProgressBar, radius, float, radius)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

ProgressBar&& ProgressBar::as_meter() && {
    f_.a11y_role = ui::Role::Meter;
    return std::move(*this);
}

ProgressBar& ProgressBar::sx_refinement(util::Sx refinement) & {
    sx_slot() = std::move(refinement);
    return *this;
}
ProgressBar&& ProgressBar::sx_refinement(util::Sx refinement) && {
    // Inside the body *this is an lvalue, so this calls the overload above and not itself.
    return std::move(sx_refinement(std::move(refinement)));
}

// ------------------------------------------------------------------------------------------ render

ui::AnyElement ProgressBar::render(ui::Window& window, ui::App& app) && {
    f_.min_value = finite_bound(f_.min_value, PROGRESS_MIN);
    f_.max_value = finite_bound(f_.max_value, PROGRESS_MAX);
    // Must run before the next line, which turns NaN into the minimum and would hide the missing
    // value.
    if (std::isnan(f_.value)) f_.is_indeterminate = true;
    f_.value = progress_value(f_.value, f_.min_value, f_.max_value);
    const ThemeColors& colors = ActiveTheme::colors(app);
    const float clamped = clamp_into_range(f_.value, f_.min_value, f_.max_value);
    const float fraction = fraction_of(f_.value, f_.min_value, f_.max_value);
    const std::optional<ui::SharedString> value_text =
        progress_value_text(f_.is_indeterminate, f_.value_label, f_.format, fraction, clamped);

    // The id is copied, not moved, because track uses it again to key the fill's state and the
    // sweep.
    ui::Div root = ui::div().id(f_.id).flex().flex_col().gap(ui::px(4)).w_full();
    root = a11y_named(std::move(root), f_.a11y_role, a11y::Name::maybe(f_.label));
    // Assistive technology gets the clamped value, so 150 in 0..100 is reported as 100, along with
    // the text that the label row shows.
    root = a11y_range(std::move(root), f_.is_indeterminate
                                           ? a11y::Range::indeterminate(f_.min_value, f_.max_value)
                                           : a11y::Range(f_.min_value, f_.max_value, clamped).text(value_text));
    if (f_.label || f_.show_value) root.child(label_row(fraction, value_text, colors.foreground));
    root.child(track(fraction, window, app));
    return util::apply_sx(std::move(root), sx_slot());
}

// The label at the left and, when shown, the value text (or the caller's content) at the right.
ui::AnyElement ProgressBar::label_row(float fraction, const std::optional<ui::SharedString>& value_text,
                                      ui::Hsla color) const {
    // The label's text element is added even when there is no label: justify_between would put a
    // lone value at the left, and the empty item keeps it at the right.
    ui::Div row = ui::div()
                      .flex()
                      .flex_row()
                      .justify_between()
                      .text_size(14)
                      .line_height(ui::LineHeight::pixels(20))
                      .font_weight(ui::FontWeight::medium())
                      .text_color(color)
                      .child(ui::Text(f_.label.value_or(ui::SharedString())));
    if (!f_.show_value) return row;
    const float percentage = f_.is_indeterminate ? 0 : fraction * 100;
    const ui::SharedString text = value_text.value_or(ui::SharedString());
    ui::Div value = ui::div().font_features(util::tabular_font_features());
    if (f_.value_content) {
        value.child(f_.value_content(percentage, text, f_.is_indeterminate));
    } else {
        value.child(ui::Text(text));
    }
    return std::move(row).child(std::move(value));
}

// The rounded track, clipping the fill or the sweeping segment to its ends.
ui::AnyElement ProgressBar::track(float fraction, ui::Window& window, ui::App& app) const {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const ProgressTrack metrics = progress_track(f_.size, f_.radius, app);
    const ui::Hsla fill_color = f_.color == Color::Default ? colors.default_.foreground : colors.role(f_.color).color;
    const bool reduced = ActiveTheme::reduce_motion(app);
    ui::Div track = ui::div()
                        .w_full()
                        .h(ui::px(metrics.height))
                        .rounded(metrics.radius)
                        .overflow_hidden()
                        .bg(colors.default_.color);
    const auto fill = [radius = metrics.radius, fill_color] { return ui::div().h_full().rounded(radius).bg(fill_color); };
    // Called before the mode is checked so that the state follows an indeterminate bar too. The
    // width is then parked at 0.4, and a bar that turns determinate at 0.7 grows from there.
    const ProgressBarMotionFrame motion = progress_bar_motion(f_.id, f_.is_indeterminate ? SEGMENT : fraction,
                                                              !f_.is_indeterminate && !reduced, window, app);
    if (!f_.is_indeterminate) return std::move(track).child(motion.render(fill()));
    // Both lengths are shares of the track. On a 200 px track the segment is 80 px wide, and the
    // sweep below paints it from -80 px at the start to 280 px at the end.
    const auto segment = [fill](float left) { return fill().relative().w(ui::relative(SEGMENT)).left(ui::relative(left)); };
    // With reduced motion the segment rests at the track's start.
    if (reduced) return std::move(track).child(segment(0));
    // Enters from fully left of the track (-40 %) and leaves fully right of it (+140 %). The segment is
    // laid out at the track's start and only painted moved along it, so the sweep ticks without laying
    // anything out; laid out inside the track, it keeps asking for ticks while painted outside it.
    return std::move(track).child(
        ui::animate_paint(segment(0), element_id::scoped(f_.id, "indeterminate"),
                          ui::Animation{std::chrono::milliseconds(anim::PROGRESS_BAR_INDETERMINATE_MS),
                                        anim::progress_bar_indeterminate_ease, true},
                          [](float delta, ui::Bounds b) {
                              // The segment is SEGMENT of the track: its width gives the track's.
                              return ui::PaintEffect{{(delta * 1.8f - SEGMENT) / SEGMENT * b.size.width, 0}, 1, 0};
                          }));
}

}  // namespace orvane
