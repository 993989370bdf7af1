// One frame of a slider: the label row, the track with its end caps, the fill and the step dots, the
// thumbs with their press motion and focus ring, the marks with their colour transition, and the
// listeners the frame hands its pointer area, thumbs and window.
#include <algorithm>
#include <cmath>
#include <limits>

#include "orvane/color_math.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/slider.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"
#include "ui/text/text_elements.hpp"

#include "foundation/label_row.hpp"
#include "frame.hpp"

namespace orvane {

namespace {

using slider::Geometry;
using util::SxCorners;

// Tolerance for telling two scales apart; the real targets, 0.9 and 1, are much further apart than
// this.
constexpr float SLIDER_EPSILON = std::numeric_limits<float>::epsilon();

// A thumb's press-scale motion: the last target, its generation, where the running motion started
// and the scale last painted.
struct SliderThumbMotion {
    float target = 1;
    std::uint64_t generation = 0;
    float from = 1;
    // Shared between the stored record and the running animation, which writes each painted scale
    // into it. A new motion can therefore start from the size on screen.
    std::shared_ptr<float> scale;
};

// What one frame needs to paint the motion: a snapshot of the record with its start and end, and
// the same scale cell.
struct SliderThumbMotionFrame {
    ui::ElementId id;
    std::uint64_t generation = 0;
    float from = 1;
    float to = 1;
    std::shared_ptr<float> scale;
    bool animate = false;
};

// The colours, metrics and corners a frame paints with.
struct Look {
    Geometry g;
    bool sm = false;
    bool vertical = false;
    // Stays false for a vertical slider, so the code below can test vertical first and rtl after
    // it.
    bool rtl = false;
    // True when the caller set a radius on at least one corner. The corners field cannot tell,
    // since the theme's radius is filled into it as well.
    bool explicit_corners = false;
    SxCorners corners;
    float small_radius = 0;
    float key_radius = 0;
    ui::Hsla accent, accent_foreground, track, foreground, muted;
    float disabled_opacity = 0.5f;
    std::vector<ui::BoxShadow> field_shadow;

    [[nodiscard]] float cap_radius() const { return sm ? 4.0f : small_radius; }
};

// Where the fill runs, as fractions of the content box.
struct FillExtent {
    float from = 0;
    float to = 0;
    // Tells track() to paint the accent cap on that end, and fill_bar where it may have to square
    // off the fill.
    bool reaches_start = false;
    bool reaches_end = false;
    // Both ends count as covered, so a dot or mark exactly at the thumb takes the filled colour.
    [[nodiscard]] bool covers(float f) const { return f >= from && f <= to; }
};

// Several thumbs fill from the lowest to the highest, one thumb from the start: {0.2, 0.7} gives
// 0.2 to 0.7 with no caps, and {0.5} gives 0 to 0.5 with the start cap.
FillExtent fill_extent(const std::vector<float>& fractions) {
    FillExtent e;
    if (fractions.size() > 1) {
        e.from = *std::ranges::min_element(fractions);
        e.to = *std::ranges::max_element(fractions);
        e.reaches_start = e.from == 0;
    } else {
        e.to = fractions.empty() ? 0 : fractions.front();
        // A single thumb at 0 has an empty fill, so it must not claim the start; a cap would show
        // accent at the minimum.
        e.reaches_start = e.to > 0;
    }
    e.reaches_end = e.to >= 1;
    return e;
}

// Placement along the axis: the start edge at fraction f of the box (from the left, from the right in
// a right-to-left slider, from the bottom when vertical).
ui::Div place_at(ui::Div d, const Look& look, float f) {
    // What lands on the fraction is an edge, not the centre. The dots and thumbs pull themselves
    // back by half their length with a negative margin, and the marks have no length at all.
    if (look.vertical) return std::move(d).bottom(ui::relative(f));
    return std::move(d).left(ui::relative(look.rtl ? 1 - f : f));
}

// ------------------------------------------------------------------------------------------ caps

enum class Side { Left, Right, Top, Bottom };

// A corner radius on the two corners of a box that face `side`.
ui::Div round_side(ui::Div d, Side side, const SxCorners& c, float fallback) {
    // Each corner falls back on its own, so a caller may set one corner and leave the other to the
    // fallback.
    const auto r = [&](const std::optional<float>& v) { return v.value_or(fallback); };
    switch (side) {
        case Side::Left: return std::move(d).rounded_tl(r(c.top_left)).rounded_bl(r(c.bottom_left));
        case Side::Right: return std::move(d).rounded_tr(r(c.top_right)).rounded_br(r(c.bottom_right));
        case Side::Top: return std::move(d).rounded_tl(r(c.top_left)).rounded_tr(r(c.top_right));
        case Side::Bottom: return std::move(d).rounded_bl(r(c.bottom_left)).rounded_br(r(c.bottom_right));
    }
    return d;
}

// Pins the box to one side and stretches it across the track; its length along the axis is left to
// the caller.
ui::Div against(ui::Div d, Side side) {
    switch (side) {
        case Side::Left: return std::move(d).left(ui::px(0)).top(ui::px(0)).h_full();
        case Side::Right: return std::move(d).right(ui::px(0)).top(ui::px(0)).h_full();
        case Side::Top: return std::move(d).top(ui::px(0)).left(ui::px(0)).w_full();
        case Side::Bottom: return std::move(d).bottom(ui::px(0)).left(ui::px(0)).w_full();
    }
    return d;
}

// These two are the one place where orientation and reading direction become physical sides;
// fill_cap and fill_bar take their sides from here.
Side start_side(const Look& look) { return look.vertical ? Side::Bottom : look.rtl ? Side::Right : Side::Left; }
Side end_side(const Look& look) { return look.vertical ? Side::Top : look.rtl ? Side::Left : Side::Right; }

// The accent end of the track outside the content box: a clip box as long as the inset holding a
// paint box at least as long as the track is thick, both rounded on their outer corners.
ui::Div fill_cap(const Look& look, Side side) {
    const float inset = look.g.inset;
    // With explicit corners the radius is also held to half the inset. For a cap radius of 8, an
    // inset of 6 and a track of 20, explicit corners give 3 and the others 8.
    const float fallback = look.explicit_corners ? std::min(look.cap_radius(), std::min(inset, look.g.track) / 2)
                                                 : std::min(look.cap_radius(), look.g.track / 2);
    // With an inset of 6 and a track of 20 the paint box is 20 long and the clip shows its outer
    // 6, so the corner curve is that of the longer box.
    const float paint_length = std::max(inset, look.g.track);
    const auto sized = [&](ui::Div d, float length) {
        return look.vertical ? std::move(d).h(ui::px(length)) : std::move(d).w(ui::px(length));
    };
    // Paint and clip are pinned to the same side with the same radii, so their outer edges
    // coincide.
    ui::Div paint = round_side(against(sized(ui::div().absolute().bg(look.accent), paint_length), side), side,
                               look.corners, fallback);
    ui::Div clip = round_side(against(sized(ui::div().absolute().overflow_hidden(), inset), side), side, look.corners,
                              fallback);
    return std::move(clip).child(std::move(paint));
}

// ------------------------------------------------------------------------------------------ fill, dots

ui::Div fill_bar(const Look& look, const FillExtent& e, bool single) {
    const float length = std::max(e.to - e.from, 0.0f);
    ui::Div fill = ui::div().absolute().bg(look.accent);
    if (look.vertical) {
        fill.bottom(ui::relative(e.from)).h(ui::relative(length)).w_full().left(ui::px(0));
    } else {
        // Right to left, the physical left edge is the far end of the fill: 0.2 to 0.5 starts at
        // 50% and is 30% wide.
        fill.left(ui::relative(look.rtl ? 1 - e.to : e.from)).w(ui::relative(length)).h_full().top(ui::px(0));
    }
    if (look.sm) fill.rounded_full();
    SxCorners corners = look.corners;
    // The caps alone round the perimeter where they are painted: a round fill end beside a cap would
    // pinch the bar there.
    if (look.sm || (single && look.explicit_corners)) {
        const auto zero = [&](Side side) {
            switch (side) {
                case Side::Left: corners.top_left = corners.bottom_left = 0.0f; break;
                case Side::Right: corners.top_right = corners.bottom_right = 0.0f; break;
                case Side::Top: corners.top_left = corners.top_right = 0.0f; break;
                case Side::Bottom: corners.bottom_left = corners.bottom_right = 0.0f; break;
            }
        };
        if (e.reaches_start) zero(start_side(look));
        if (e.reaches_end) zero(end_side(look));
    }
    // Comes after rounded_full, so that the zeroed corners replace the round ones at an end with a
    // cap.
    return util::round_sx_corners(std::move(fill), corners);
}

// A dot is 3 pixels wide, so a margin of -1.5 centres it on its fraction, and across the track it
// starts at half the thickness less 1.5: 8.5 for a track of 20.
ui::Div step_dot(const Look& look, float f, const FillExtent& e) {
    ui::Hsla color = e.covers(f) ? look.accent_foreground : look.muted;
    // Replaces the colour's own alpha; it does not multiply it.
    color.a = 0.25f;
    ui::Div dot = place_at(ui::div().absolute().size(ui::px(3)).rounded_full().bg(color), look, f);
    const float across = look.g.track / 2 - 1.5f;
    if (look.vertical) return std::move(dot).mb(ui::px(-1.5f)).left(ui::px(across));
    return std::move(dot).ml(ui::px(-1.5f)).top(ui::px(across));
}

// ------------------------------------------------------------------------------------------ thumbs

SliderThumbMotionFrame slider_thumb_motion(const ui::ElementId& id, float target, bool reduced, ui::Window& window,
                                           ui::App& app) {
    // A new thumb starts at its target with generation 0, so it appears at its size without an
    // animation.
    auto slot = window.keyed_state<SliderThumbMotion>(id, [&] {
        return SliderThumbMotion{target, 0, target, std::make_shared<float>(target)};
    });
    SliderThumbMotion record = slot.read(app);
    // A new target starts from the scale last painted. A thumb let go at 0.95 on its way down to
    // 0.9 grows from 0.95 to 1, with no jump.
    if (std::fabs(record.target - target) > SLIDER_EPSILON) {
        record.from = *record.scale;
        record.target = target;
        record.generation += 1;
        // Stored without a notification, since the frame being built already uses the changed
        // copy.
        slot.update(app, [&](SliderThumbMotion& stored) { stored = record; });
    }
    const bool animate =
        record.generation != 0 && std::fabs(record.from - target) > SLIDER_EPSILON && !reduced;
    return SliderThumbMotionFrame{id, record.generation, record.from, target, record.scale, animate};
}

// `top` at `opacity` painted over `under`: what a dimmed part looks like on the track, as one opaque
// colour, so the fill running under a dimmed thumb does not show through it.
ui::Hsla dimmed_over(ui::Hsla top, float opacity, ui::Hsla under) {
    // Mixed channel by channel in RGB. White at opacity 0.5 over a grey of 0.2 gives 1 * 0.5 + 0.2
    // * 0.5 = 0.6. The result is opaque as long as the colour underneath is.
    const ui::Rgba t = top.to_rgb(), u = under.to_rgb();
    const float a = ui::clamp_unit(opacity) * t.a;
    const auto mix = [&](float x, float y) { return x * a + y * (1 - a); };
    return ui::Hsla::from_rgb({mix(t.r, u.r), mix(t.g, u.g), mix(t.b, u.b), a + u.a * (1 - a)});
}

ui::Div thumb_centre(const Look& look, float scale) {
    // The centre is 24 by 16 pixels, with the longer side along the track, hence the swap when
    // vertical.
    const float w = look.vertical ? 16 : 24, h = look.vertical ? 24 : 16;
    return std::move(ui::div().w(ui::px(w * scale)).h(ui::px(h * scale)).flex_shrink_0());
}

ui::AnyElement animated_centre(const SliderThumbMotionFrame& m, const Look& look, ui::Div centre) {
    // Without an animation the target also goes into the shared cell, so a later motion starts
    // from the size shown here.
    if (!m.animate) {
        *m.scale = m.to;
        return ui::AnyElement(std::move(centre).w(ui::px((look.vertical ? 16 : 24) * m.to))
                                  .h(ui::px((look.vertical ? 24 : 16) * m.to)));
    }
    // The generation is part of the id, so a new target gets an animation of its own instead of
    // carrying on the previous one.
    return ui::animate(std::move(centre), element_id::indexed(m.id, "scale", m.generation),
                       ui::Animation{std::chrono::milliseconds(slider::THUMB_TRANSITION_MS), anim::easing(Curve::Out)},
                       [cell = m.scale, from = m.from, to = m.to, vertical = look.vertical](ui::Div d, float p) {
                           // From 1 to 0.9, the halfway point gives 0.95. The cell is updated with
                           // every painted step, because an interrupted motion resumes from it.
                           const float s = from + (to - from) * p;
                           *cell = s;
                           return std::move(d).w(ui::px((vertical ? 16 : 24) * s)).h(ui::px((vertical ? 24 : 16) * s));
                       });
}

}  // namespace

// The render steps, sharing one frame's settings.
class SliderRender {
public:
    // Keeps references to all four arguments, so the object must not outlive the render call that
    // made it.
    SliderRender(Slider::Fields& f, const util::Sx& sx, ui::Window& window, ui::App& app)
        : f_(f), sx_(sx), window_(window), app_(app) {}

    // For one call per object: resolve_values appends to fractions_, so a second run would leave
    // it longer than thumbs_.
    ui::AnyElement run();

private:
    Slider::Fields& f_;
    const util::Sx& sx_;
    ui::Window& window_;
    ui::App& app_;
    Look look_;
    std::vector<float> thumbs_;
    std::vector<float> fractions_;
    FillExtent extent_;
    std::vector<std::string> labels_;
    // Shared with the listeners, which go on using it after this object is gone.
    std::shared_ptr<slider::SliderFrame> frame_;

    // An empty list counts as not given. A list of one value is still range mode for cells and
    // handlers, although the fill is then drawn as for a single thumb.
    [[nodiscard]] bool range_mode() const {
        return (f_.values && !f_.values->empty()) || (f_.default_values && !f_.default_values->empty());
    }
    void resolve_look();
    void resolve_values();
    void build_frame();
    [[nodiscard]] std::optional<ui::Div> label_row();
    [[nodiscard]] ui::Div track();
    [[nodiscard]] ui::Div thumb(std::size_t i);
    [[nodiscard]] ui::Div pointer_area(ui::Div track);
    [[nodiscard]] std::optional<ui::Div> marks();
    [[nodiscard]] ui::AnyElement mark(std::size_t i, SliderMark& m);
};

void SliderRender::resolve_look() {
    const ThemeColors& colors = ActiveTheme::colors(app_);
    const LayoutTheme& layout = ActiveTheme::layout(app_);
    Look& l = look_;
    l.g = slider::geometry(f_.size);
    l.sm = f_.size == SliderSize::Sm;
    l.vertical = !f_.orientation.is_horizontal();
    l.rtl = !l.vertical && i18n::is_rtl(std::string_view(i18n::locale(app_)));
    const SxCorners given = util::sx_radius(sx_);
    // Taken from the caller's corners before the theme's radius is filled in below.
    l.explicit_corners = given.top_left || given.top_right || given.bottom_left || given.bottom_right;
    const std::optional<float> style_radius =
        ActiveTheme::theme(app_).components.slider.resolve_named("slider", f_.recipes).radius;
    l.corners = util::fill_unspecified_corners(given, style_radius);
    l.small_radius = util::small_radius(app_);
    l.key_radius = util::key_radius(app_);
    l.accent = colors.accent.color;
    l.accent_foreground = colors.accent.foreground;
    l.track = colors.default_.color;
    l.foreground = colors.foreground;
    l.muted = colors.muted;
    l.disabled_opacity = layout.disabled_opacity;
    l.field_shadow = layout.field_shadow;
}

// Needs the frame and its span points to be in place, because range values are snapped to them
// here. thumbs_, fractions_ and labels_ run in parallel, one entry per thumb.
void SliderRender::resolve_values() {
    const ui::ElementId& id = f_.id;
    if (range_mode()) {
        std::optional<std::vector<float>> controlled;
        if (f_.values && !f_.values->empty()) controlled = slider::normalize_values(*f_.values, f_.min, f_.max, f_.step);
        // Without default values, range mode was chosen by the values list, and the seed is then a
        // single value.
        const std::vector<float> seed = f_.default_values && !f_.default_values->empty()
                                            ? *f_.default_values
                                            : std::vector<float>{f_.default_value.value_or(f_.value)};
        // The cells for a list and for a single value have different ids, since they hold
        // different types.
        auto [list, own] = util::controlled<std::vector<float>>(window_, app_, element_id::scoped(id, "values"), controlled,
                                                                slider::normalize_values(seed, f_.min, f_.max, f_.step));
        thumbs_ = std::move(list);
        frame_->commit.range_own = std::move(own);
        frame_->commit.range_mode = true;
        for (float& v : thumbs_) v = slider::snap_value(v, f_.min, f_.max, f_.step, frame_->span.points);
    } else {
        std::optional<float> controlled;
        // A default value makes the slider keep its own value, and f_.value is then not used;
        // without one, f_.value is the controlled value.
        if (!f_.default_value) controlled = f_.value;
        auto [v, own] = util::controlled<float>(window_, app_, element_id::scoped(id, "value"), controlled,
                                                f_.default_value.value_or(f_.value));
        thumbs_ = {v};
        frame_->commit.own = std::move(own);
    }
    for (float v : thumbs_) fractions_.push_back(slider::fraction(v, f_.min, f_.max));
    extent_ = fill_extent(fractions_);
    labels_ = slider::format_value_labels(thumbs_, f_.format);
}

// The order matters: the commit settings and span come first because resolve_values and the
// enabled flags depend on them, and the form part comes last because it needs the thumbs.
void SliderRender::build_frame() {
    slider::SliderFrame& fr = *frame_;
    const ui::ElementId& id = f_.id;
    slider::SliderCommitContext& c = fr.commit;
    c.on_change = f_.on_change;
    c.on_change_all = f_.on_change_all;
    c.on_change_end = f_.on_change_end;
    c.on_change_end_all = f_.on_change_end_all;
    c.form_state = f_.form_state;
    c.form_thumb_states = f_.form_thumb_states;
    c.disabled_keys = f_.disabled_keys;
    c.is_disabled = f_.is_disabled;
    fr.on_drag_start = f_.on_drag_start;
    fr.on_drag_end = f_.on_drag_end;
    fr.vertical = look_.vertical;
    fr.rtl = look_.rtl;
    fr.span = slider::Span{f_.min, f_.max, f_.step, {}};
    // Step points outside the range are dropped: for 0 to 100, the points -5, 25 and 150 leave 25.
    for (float p : f_.steps)
        if (p >= f_.min && p <= f_.max) fr.span.points.push_back(p);
    resolve_values();
    fr.thumbs = thumbs_;
    for (std::size_t i = 0; i < thumbs_.size(); ++i) fr.enabled.push_back(c.thumb_enabled(i));
    fr.focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window_, app_);
    // Starts on the first enabled thumb, so {false, true} gives 1, or on 0 when none is enabled.
    // Later frames keep whatever key presses and pointer presses have set.
    fr.keyboard_thumb = window_.keyed_state<std::size_t>(element_id::scoped(id, "thumb"), [&] {
        const auto first = std::ranges::find(fr.enabled, true);
        return first == fr.enabled.end() ? std::size_t{0} : static_cast<std::size_t>(first - fr.enabled.begin());
    });
    fr.bounds = window_.keyed_state<ui::Bounds>(element_id::scoped(id, "bounds"), [] { return ui::Bounds{}; });
    // Kept in the window's state and not in the frame, because a drag lasts over many frames and
    // each builds a new SliderFrame.
    fr.drag = window_.keyed_state<slider::DragState>(element_id::scoped(id, "dragging"), [] { return slider::DragState{}; });
    fr.pending = std::make_shared<std::vector<float>>(thumbs_);

    // Forms: this frame's values, and a reset back to the first frame's.
    slider::sync_form_values(c, thumbs_);
    // The initial value is taken once, so later frames read the thumbs of the first frame and not
    // their own.
    const auto defaults = window_.keyed_state<std::vector<float>>(element_id::scoped(id, "form-defaults"),
                                                                  [&] { return thumbs_; });
    const auto restore = slider::restore_callback(c, defaults.read(app_));
    f_.form_state->restore = restore;
    const auto names = slider::names_for(thumbs_.size(), f_.name, f_.start_name, f_.end_name, f_.thumb_names);
    bool first = true;
    // One callback restores the whole list, so a single thumb cell carries it: the first that is
    // named and enabled. If each had it, a reset would run the change handler once per thumb. The
    // other cells get an empty callback, which also clears one left by an earlier frame.
    for (std::size_t i = 0; i < f_.form_thumb_states->size(); ++i) {
        const bool takes = i < names.size() && names[i] && fr.enabled[i] && first;
        (*f_.form_thumb_states)[i]->restore = takes ? restore : ui::Callback<void(ui::Window&, ui::App&)>{};
        if (takes) first = false;
    }
}

std::optional<ui::Div> SliderRender::label_row() {
    const bool readout = f_.show_value || f_.output;
    if (!f_.label && !readout) return std::nullopt;
    // Without a label an empty text still takes its place, so the row has the same children in
    // front of the readout.
    ui::Div row = slider::label_row(look_.vertical)
                      .text_color(look_.foreground)
                      .child(ui::Text(f_.label.value_or(ui::SharedString())));
    if (readout) {
        ui::AnyElement content = f_.output ? f_.output(thumbs_, labels_)
                                           : ui::AnyElement(ui::Text(ui::SharedString(slider::default_output(labels_))));
        // Tabular figures are equally wide, so the readout does not shift while its digits change.
        row.child(ui::div().font_features(util::tabular_font_features()).child(std::move(content)));
    }
    return row;
}

ui::Div SliderRender::thumb(std::size_t i) {
    const Geometry& g = look_.g;
    const float value = thumbs_[i];
    const ui::ElementId thumb_id = element_id::indexed(f_.id, "thumb", i);
    ui::Div t = place_at(ui::div().id(thumb_id).absolute().flex().items_center().justify_center().flex_shrink_0(), look_,
                         fractions_[i]);
    if (look_.vertical) {
        // Pulls the thumb back by half its length so that its centre sits on the fraction: -14 for
        // a length of 28.
        t.mb(ui::px(-g.thumb_length / 2)).w(ui::px(g.thumb_thickness)).h(ui::px(g.thumb_length));
        if (look_.sm) t.left(ui::px(-3));
    } else {
        t.ml(ui::px(-g.thumb_length / 2)).w(ui::px(g.thumb_length)).h(ui::px(g.thumb_thickness));
        if (look_.sm) t.top(ui::px(-3));
    }
    float ring_radius = 0;
    const slider::SliderFrame& fr = *frame_;
    // A thumb disabled alone is dimmed like a disabled slider, so it reads apart from the one that
    // moves; the default thumbs take opaque dimmed colours, since an opacity would show the fill's end
    // through them. A caller's thumb can only be faded.
    const bool dimmed = !fr.enabled[i] && !f_.is_disabled;
    const auto dim = [&](ui::Hsla c) { return dimmed ? dimmed_over(c, look_.disabled_opacity, look_.track) : c; };
    if (f_.thumb) {
        t.child(f_.thumb(i, value));
        if (dimmed) t.opacity(look_.disabled_opacity);
    } else if (look_.sm) {
        t.rounded_full().bg(dim(look_.foreground));
        ring_radius = 7;
    } else {
        const bool reduced = ActiveTheme::reduce_motion(app_);
        const slider::DragState drag = frame_->drag.read(app_);
        // An empty drag.active equals no index, so every thumb rests at 1 when nothing is dragged.
        // Under reduced motion the pressed thumb keeps its full size too.
        const float target = drag.active == i && !reduced ? 0.9f : 1.0f;
        const auto motion =
            slider_thumb_motion(element_id::indexed(f_.id, "thumb-motion", i), target, reduced, window_, app_);
        ui::Div centre = thumb_centre(look_, 1).rounded(look_.key_radius).bg(dim(look_.accent_foreground));
        if (!look_.field_shadow.empty() && !dimmed) {
            centre.shadow(ui::BoxShadows(look_.field_shadow));
        } else if (!look_.field_shadow.empty()) {
            std::vector<ui::BoxShadow> shadow = look_.field_shadow;
            // The dimmed default thumb has no opacity of its own, so its shadow has to be faded
            // colour by colour.
            for (ui::BoxShadow& s : shadow) s.color = s.color.fade(look_.disabled_opacity);
            centre.shadow(ui::BoxShadows(std::move(shadow)));
        }
        centre = util::round_sx_corners(std::move(centre), look_.corners);
        t.bg(dim(look_.accent)).rounded(look_.small_radius);
        t.child(animated_centre(motion, look_, std::move(centre)));
        ring_radius = look_.small_radius;
    }
    t = util::round_sx_corners(std::move(t), look_.corners);
    // The focus ring has one radius, and the top left corner supplies it when that is set.
    if (look_.corners.top_left) ring_radius = *look_.corners.top_left;

    const a11y::Name name = a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.label);
    const bool several = thumbs_.size() > 1 && f_.min <= f_.max;
    // Neighbours limit each other in what is announced: with thumbs at 20 and 60 in 0 to 100, the
    // first ranges from 0 to 60 and the second from 20 to 100.
    const double lo = several && i > 0 ? thumbs_[i - 1] : f_.min;
    const double hi = several && i + 1 < thumbs_.size() ? thumbs_[i + 1] : f_.max;
    t = a11y_named(std::move(t), a11y::Role::Slider, name);
    t = a11y_orientation(std::move(t), f_.orientation);
    t = a11y_range(std::move(t), a11y::Range(lo, hi, value).step(f_.step).text(ui::SharedString(labels_[i])));
    // A disabled thumb keeps its name, role and range for assistive technology, but gets no
    // actions, press listener or focus ring.
    if (!fr.enabled[i]) return t;
    t = slider::attach_thumb_actions(std::move(t), frame_, i);
    const float span = f_.max - f_.min;
    // A drag needs a finite range above zero to turn a distance into a value; without one the
    // thumb takes no press of its own.
    if (std::isfinite(span) && span > 0) t = slider::attach_thumb_press(std::move(t), frame_, i);
    // The same clamp as in key_down, so the ring is drawn on the thumb that the keys will move.
    const std::size_t keyboard = std::min(fr.keyboard_thumb.read(app_), thumbs_.size() - 1);
    if (i == keyboard) t = util::ring_overlay_if_focused(std::move(t), fr.focus, true, ring_radius, {}, window_, app_);
    return t;
}

ui::Div SliderRender::track() {
    const Geometry& g = look_.g;
    ui::Div tr = ui::div().relative().flex().items_center().bg(look_.track);
    if (look_.sm)
        tr.rounded_full();
    else
        tr.rounded(look_.small_radius);
    if (look_.vertical) {
        tr.w(ui::px(g.track));
        if (look_.sm)
            tr.h_full();
        else
            tr.h(ui::px(slider::VERTICAL_LENGTH));
    } else {
        tr.w_full().h(ui::px(g.track));
    }
    tr = util::round_sx_corners(std::move(tr), look_.corners);

    // The caps are children of the track itself, because they fill the strips at its ends that the
    // content box leaves free.
    if (extent_.reaches_start) tr.child(fill_cap(look_, start_side(look_)));
    if (extent_.reaches_end) tr.child(fill_cap(look_, end_side(look_)));

    // The content box is inset at both ends, and fractions are measured in it. On a track 200 long
    // with an inset of 10, the fraction 0.5 lies at 10 + 90 = 100, and 0 and 1 lie 10 from the
    // ends.
    ui::Div content = ui::div().absolute();
    content = look_.vertical
                  ? std::move(content).top(ui::px(g.inset)).bottom(ui::px(g.inset)).left(ui::px(0)).right(ui::px(0))
                  : std::move(content).left(ui::px(g.inset)).right(ui::px(g.inset)).top(ui::px(0)).bottom(ui::px(0));
    content.child(fill_bar(look_, extent_, thumbs_.size() == 1));
    if (f_.show_steps) {
        for (float v : slider::step_values(f_.min, f_.max, f_.step))
            content.child(step_dot(look_, slider::fraction(v, f_.min, f_.max), extent_));
    }
    // The thumbs are added last, so they are painted over the fill and the dots.
    for (std::size_t i = 0; i < thumbs_.size(); ++i) content.child(thumb(i));
    return std::move(tr).child(std::move(content));
}

ui::Div SliderRender::pointer_area(ui::Div tr) {
    const slider::SliderFrame& fr = *frame_;
    ui::Div area;
    // The small track is wrapped in a box as thick as g.hit, so presses beside the bar count as
    // well. When vertical, this box also supplies the length that the track fills with h_full.
    if (look_.sm) {
        area = ui::div().relative().flex().items_center().justify_center().child(std::move(tr));
        if (look_.vertical)
            area.w(ui::px(look_.g.hit)).h(ui::px(slider::VERTICAL_LENGTH));
        else
            area.w_full().h(ui::px(look_.g.hit));
    } else {
        area = std::move(tr);
    }
    area.id(f_.id);
    const bool any_enabled = std::ranges::find(fr.enabled, true) != fr.enabled.end();
    const bool dragging = fr.drag.read(app_).active.has_value();
    // A slider disabled during a drag goes on listening until the release, which is what clears
    // the drag state.
    const bool listen = !f_.is_disabled || dragging;
    if (f_.is_disabled) {
        // Dimmed as a whole: the thumbs do not show the fill's end through them.
        area.opacity(look_.disabled_opacity).layered();
    } else {
        area = util::cursor_interactive(std::move(area), app_);
    }
    if (listen) area = slider::attach_pointer_area(std::move(area), frame_);
    // Added even when not listening, because the probe also measures the bounds.
    area.child(slider::pointer_probe(frame_, listen));
    // With no enabled thumb the slider takes no focus, as there would be nothing for the keys to
    // move.
    if (any_enabled) {
        area.track_focus(fr.focus);
        area = util::record_focus_bounds(std::move(area), fr.focus, window_, app_);
    }
    return area;
}

// The colour depends on whether the fill covers the mark, so it changes as a thumb passes. Each
// mark has its own tween, keyed by its index.
ui::AnyElement SliderRender::mark(std::size_t i, SliderMark& m) {
    const float f = slider::fraction(m.value(), f_.min, f_.max);
    const ui::ElementId tween_id = element_id::indexed(f_.id, "mark-color", i);
    auto tween = anim::Tween<ui::Hsla>::keyed(tween_id, "color", extent_.covers(f) ? look_.foreground : look_.muted,
                                              window_, app_);
    const bool reduced = ActiveTheme::reduce_motion(app_);
    tween.snap_if_reduced(reduced);
    ui::Div label = ui::div().flex_shrink_0();
    if (m.has_children()) {
        // Moves the children out of the mark, so a mark can be rendered once.
        for (ui::AnyElement& child : m.take_children()) label.child(std::move(child));
    } else {
        const float v = m.value();
        label.child(ui::Text(ui::SharedString(slider::format_value_labels(std::span(&v, 1), f_.format).front())));
    }
    // The item has no length along the axis and centres its label, so the label's middle sits on
    // the fraction whatever its size. The vertical offset is measured from the top: 0.25 becomes
    // 75%.
    ui::Div item = ui::div().id(element_id::indexed(f_.id, "mark", i)).relative().flex().child(std::move(label));
    if (look_.vertical)
        item.top(ui::relative(1 - f)).h(ui::px(0)).items_center();
    else
        item = place_at(std::move(item), look_, f).w(ui::px(0)).justify_center();
    // With nothing to animate, the tween is settled and the target colour is set directly.
    if (!tween.animates(reduced)) {
        tween.settle();
        return std::move(item).text_color(tween.target());
    }
    return ui::animate(std::move(item), element_id::indexed(tween_id, "transition", tween.generation()),
                       ui::Animation{std::chrono::milliseconds(slider::MARK_TRANSITION_MS), anim::easing(Curve::Smooth)},
                       [cell = tween.value(), from = tween.from(), to = tween.target()](ui::Div d, float p) {
                           // Mixed in Oklab, which keeps the steps between the two colours
                           // perceptually even. The painted colour goes back into the tween's
                           // cell.
                           const ui::Hsla c = mix_oklab(from, to, p);
                           *cell = c;
                           return std::move(d).text_color(c);
                       });
}

// The marks share one cell: a line of zero-length items, each offset by its fraction.
std::optional<ui::Div> SliderRender::marks() {
    const float inset = look_.g.inset;
    // Takes the same inset as the content box of the track, so equal fractions line up with the
    // thumbs.
    ui::Div box = ui::div()
                      .id(element_id::scoped(f_.id, "marks"))
                      .relative()
                      .flex()
                      .text_size(12.0f)
                      .line_height(ui::LineHeight::pixels(16))
                      .font_features(util::tabular_font_features());
    if (look_.vertical)
        box.flex_col()
            .items_start()
            .h(ui::px(slider::VERTICAL_LENGTH - 2 * inset))
            .min_w(ui::px(32))
            .mt(ui::px(inset))
            .mb(ui::px(inset));
    else
        box.flex_row().items_start().min_h(ui::px(16)).ml(ui::px(inset)).mr(ui::px(inset));
    // The marks lie outside the pointer area, so its opacity does not reach them and they are
    // dimmed here.
    if (f_.is_disabled) box.opacity(look_.disabled_opacity);
    bool any = false;
    for (std::size_t i = 0; i < f_.marks.size(); ++i) {
        SliderMark& m = f_.marks[i];
        // Marks outside the range are skipped, but the others keep their index in the list, and
        // with it their ids.
        if (!std::isfinite(m.value()) || m.value() < f_.min || m.value() > f_.max) continue;
        box.child(mark(i, m));
        any = true;
    }
    // Without a visible mark no box is returned, so the root gets no empty child with a gap beside
    // it.
    if (!any) return std::nullopt;
    return box;
}

// The look comes first because build_frame copies its orientation and direction, and the frame
// must be complete before track() and pointer_area() attach listeners that share it.
ui::AnyElement SliderRender::run() {
    resolve_look();
    frame_ = std::make_shared<slider::SliderFrame>();
    build_frame();

    ui::Div root = ui::div().id(element_id::scoped(f_.id, "group")).flex().flex_col().gap(ui::px(4));
    if (!look_.vertical) root.w_full();
    root = a11y_named(std::move(root), a11y::Role::Group, a11y::Name::maybe(f_.aria_label ? f_.aria_label : f_.label));
    if (auto row = label_row()) root.child(std::move(*row));
    ui::Div area = pointer_area(track());
    std::optional<ui::Div> mark_box = marks();
    if (look_.vertical && mark_box) {
        root.child(ui::div().flex().flex_row().gap(ui::px(8)).child(std::move(area)).child(std::move(*mark_box)));
    } else {
        root.child(std::move(area));
        if (mark_box) root.child(std::move(*mark_box));
    }
    // The caller's overrides go on last, over the finished root.
    return util::apply_sx(std::move(root), sx_);
}

// Callable on an rvalue, since rendering uses the slider up: the children of its marks are moved
// out.
ui::AnyElement Slider::render(ui::Window& window, ui::App& app) && {
    return SliderRender(f_, sx_slot(), window, app).run();
}

}  // namespace orvane
