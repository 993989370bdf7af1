#include "orvane/components/skeleton.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "orvane/color_math.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/animation.hpp"

namespace orvane {

namespace skeleton {

float pulse_opacity(float delta) noexcept {
    const auto eased = [](float from, float to, float t) {
        return from + (to - from) * anim::cubic_bezier(0.4f, 0, 0.6f, 1, t);
    };
    return delta < 0.5f ? eased(1.0f, 0.5f, delta * 2) : eased(0.5f, 1.0f, (delta - 0.5f) * 2);
}

float shimmer_left(float delta) noexcept { return -1 + 3 * delta; }

namespace {

// The base box's alpha.
constexpr float BOX_ALPHA = 0.7f;
constexpr int REFRESHES_PER_CYCLE = static_cast<int>(CYCLE_MS * 60 / 1000);

// The most an 8-bit channel differs between the tint and a surface a skeleton stands on.
float levels_from_surfaces(const ThemeColors& colors) noexcept {
    const ui::Rgba tint = colors.surface_tertiary.to_rgb();
    float most = 0;
    for (const ui::Hsla surface : {colors.background, colors.surface.background}) {
        const ui::Rgba s = surface.to_rgb();
        most = std::max({most, std::abs(tint.r - s.r), std::abs(tint.g - s.g), std::abs(tint.b - s.b)});
    }
    return most * 255;
}

// The steepest the pulse's opacity changes, per unit of cycle progress.
float steepest_pulse() noexcept {
    static const float steepest = [] {
        constexpr int samples = 512;
        float most = 0;
        for (int i = 0; i < samples; ++i) {
            const float a = pulse_opacity(static_cast<float>(i) / samples);
            const float b = pulse_opacity(static_cast<float>(i + 1) / samples);
            most = std::max(most, std::abs(b - a) * samples);
        }
        return most;
    }();
    return steepest;
}

}  // namespace

int frames_per_cycle(SkeletonAnimation kind, const ThemeColors& colors) noexcept {
    // Per unit of progress, how far the look's strength moves at most: the band travels three clip
    // widths and ramps from clear to sheen over half of one, so a pixel under it swings six times
    // the sheen's full strength over the box; the pulse fades the box at its steepest.
    float levels = 0;
    switch (kind) {
        case SkeletonAnimation::None:
            return 0;
        case SkeletonAnimation::Shimmer:
            levels = 6 * (1 - BOX_ALPHA) * levels_from_surfaces(colors);
            break;
        case SkeletonAnimation::Pulse:
            levels = steepest_pulse() * BOX_ALPHA * levels_from_surfaces(colors);
            break;
    }
    const int frames = std::max(1, static_cast<int>(std::ceil(levels)));
    return frames < REFRESHES_PER_CYCLE ? frames : 0;
}

}  // namespace skeleton

namespace {

// The cycle drawn in `frames` steps (every refresh when 0), which every skeleton of the window
// shares whenever its own clock started.
ui::Animation cycle(int frames) {
    ui::Animation a{std::chrono::milliseconds(skeleton::CYCLE_MS), ui::linear, true};
    a.steps = frames;
    return a;
}

// The band: a box as wide as its clip, clear at both ends and sheen in the middle.
ui::Div shimmer_band(ui::Hsla sheen) {
    const ui::Hsla clear = with_alpha(sheen, 0);
    return ui::div()
        .absolute()
        .top(ui::px(0))
        .bottom(ui::px(0))
        .w_full()
        .flex()
        .flex_row()
        .child(ui::div().h_full().w(ui::relative(0.5f)).bg(ui::Background::linear_gradient(90, clear, 0, sheen, 1)))
        .child(ui::div().h_full().w(ui::relative(0.5f)).bg(ui::Background::linear_gradient(90, sheen, 0, clear, 1)));
}

}  // namespace

Skeleton& Skeleton::operator=(Skeleton&&) noexcept = default;

ui::AnyElement Skeleton::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const SkeletonAnimation kind = ActiveTheme::reduce_motion(app)
                                       ? SkeletonAnimation(SkeletonAnimation::None)
                                       : f_.animation_type.value_or(ActiveTheme::layout(app).skeleton_animation);
    const float radius = f_.radius.value_or(util::hairline_radius(app));
    const ui::Hsla tint = colors.surface_tertiary;

    ui::Div box = ui::div().bg(with_alpha(tint, skeleton::BOX_ALPHA)).rounded(radius).overflow_hidden();
    if (f_.width) box.w(ui::px(*f_.width));
    if (f_.height) {
        box.h(ui::px(*f_.height));
    } else if (f_.children.empty()) {
        box.h(ui::px(24));
    }
    for (ui::AnyElement& child : f_.children) box.child(std::move(child));

    const int frames = skeleton::frames_per_cycle(kind, colors);
    switch (kind) {
        case SkeletonAnimation::None:
            return util::apply_sx(std::move(box), sx_slot());
        case SkeletonAnimation::Pulse:
            return ui::animate_paint(util::apply_sx(std::move(box), sx_slot()), f_.id, cycle(frames),
                                     [](float delta, ui::Bounds) {
                                         return ui::PaintEffect{{}, skeleton::pulse_opacity(delta), 0};
                                     });
        case SkeletonAnimation::Shimmer:
            break;
    }
    // The clip stays a radius in from each end, so the band's square ends never cross the box's
    // rounded corners. The band is laid out over the clip and only painted moved along it, so its
    // sweep ticks without laying anything out.
    ui::AnyElement band = ui::animate_paint(
        shimmer_band(tint).left(ui::px(0)), f_.id, cycle(frames), [](float delta, ui::Bounds b) {
            return ui::PaintEffect{{skeleton::shimmer_left(delta) * b.size.width, 0}, 1, 0};
        });
    ui::Div clip = ui::div()
                       .absolute()
                       .top(ui::px(0))
                       .bottom(ui::px(0))
                       .left(ui::px(radius))
                       .right(ui::px(radius))
                       .overflow_hidden()
                       .child(std::move(band));
    return util::apply_sx(std::move(box).child(std::move(clip)), sx_slot());
}

}  // namespace orvane
