// The builders of resizable panels and the pure size arithmetic every resize goes through.
#include "orvane/components/resizable.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/builder_setter.hpp"

namespace orvane {

ResizablePanel& ResizablePanel::operator=(ResizablePanel&&) noexcept = default;

namespace {

// Limits that are not finite count as absent: they keep the setting's default.
std::optional<float> finite(float v) { return std::isfinite(v) ? std::optional(v) : std::nullopt; }

}  // namespace

// Stored unchecked, unlike the limits below. default_sizes counts a NaN as given but adds nothing
// for it, and normalize_sizes then turns it into 0.
ResizablePanel&& ResizablePanel::default_size(float percent) && {
    f_.default_size = percent;
    return std::move(*this);
}
ResizablePanel&& ResizablePanel::min_size(float percent) && {
    // The check comes first because std::clamp passes NaN through. A finite 150 becomes 100, and a
    // non-finite value leaves the earlier setting in place.
    if (std::isfinite(percent)) f_.min_size = std::clamp(percent, 0.0f, 100.0f);
    return std::move(*this);
}
ResizablePanel&& ResizablePanel::max_size(float percent) && {
    if (std::isfinite(percent)) f_.max_size = std::clamp(percent, 0.0f, 100.0f);
    return std::move(*this);
}
ResizablePanel&& ResizablePanel::min_size_px(float px) && {
    // A non-finite value clears a pixel limit set earlier in the chain, where min_size would keep
    // its earlier value.
    f_.min_size_px = finite(px);
    return std::move(*this);
}
ResizablePanel&& ResizablePanel::max_size_px(float px) && {
    f_.max_size_px = finite(px);
    return std::move(*this);
}
ResizablePanel&& ResizablePanel::collapsed_size(float percent) && {
    // Not clamped here: panel_limits caps it at the panel's minimum.
    if (std::isfinite(percent)) f_.collapsed_size = percent;
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ResizablePanel, collapsible, bool, collapsible)

namespace resizable {

namespace {

// Tolerance in percentage points for comparing sizes that carry float rounding.
constexpr float EPS = 0.0001f;

float sum(std::span<const float> values) {
    float total = 0;
    for (const float v : values) total += v;
    return total;
}

// The ranges one panel of a pair may take: expanded, then collapsed where it can collapse.
std::vector<PairInterval> ranges_of(const PanelLimits& l) {
    // The collapsed range is a single point, so nothing between it and the minimum is allowed:
    // limits 20 to 80 with collapsed 5 give [20, 80] and [5, 5]. The expanded range comes first,
    // which decides ties in resize_pair.
    std::vector<PairInterval> out{{l.min, l.max}};
    if (l.collapsed) out.push_back({*l.collapsed, *l.collapsed});
    return out;
}

// The second panel takes what the first leaves, so the pair's total and the whole layout's total
// stay as they were: {30, 50, 20} with i = 0 and first = 45 gives {45, 35, 20}. Needs i + 1 to be
// a valid index.
PanelLayout with_pair(std::span<const float> sizes, std::size_t i, float first) {
    PanelLayout out(sizes.begin(), sizes.end());
    const float total = sizes[i] + sizes[i + 1];
    out[i] = first;
    out[i + 1] = total - first;
    return out;
}

}  // namespace

// Converts limits to percent. A pixel limit can only tighten the percent one: a minimum of 10 %
// and 120 px in 600 px gives 20 %. Without a positive length, pixel limits are left out.
std::vector<PanelLimits> panel_limits(std::span<const PanelSizing> panels, std::optional<float> available) {
    std::vector<PanelLimits> out;
    out.reserve(panels.size());
    const bool known = available && *available > 0;
    for (const PanelSizing& p : panels) {
        float lo = p.min_size, hi = p.max_size;
        if (known && p.min_size_px) lo = std::max(lo, *p.min_size_px / *available * 100);
        if (known && p.max_size_px) hi = std::min(hi, *p.max_size_px / *available * 100);
        PanelLimits l;
        l.min = std::clamp(lo, 0.0f, 100.0f);
        // The minimum wins a conflict: minimum 60 with maximum 40 gives 60 for both, which keeps
        // l.min <= l.max for the clamps that follow.
        l.max = std::max(std::clamp(hi, 0.0f, 100.0f), l.min);
        if (p.collapsible) {
            // A collapsed size counts only when it is really below the minimum: with minimum 20, 5
            // is kept, while 30 is capped to 20 and the panel cannot collapse.
            const float c = std::min(l.min, p.collapsed_size);
            if (l.min - EPS > c) l.collapsed = c;
        }
        out.push_back(l);
    }
    return out;
}

PanelLayout default_sizes(std::span<const PanelSizing> panels, std::span<const PanelLimits> limits) {
    float given = 0;
    std::size_t open = 0;
    for (const PanelSizing& p : panels) {
        if (!p.default_size) ++open;
        else if (std::isfinite(*p.default_size)) given += *p.default_size;
    }
    // Panels without a default split what the others leave: 50 and two unset give 25 each. If the
    // given sizes reach 100 or more the share is 0, and normalize_sizes scales the rest.
    const float share = open > 0 ? std::max(100 - given, 0.0f) / static_cast<float>(open) : 0.0f;
    PanelLayout sizes;
    sizes.reserve(panels.size());
    for (const PanelSizing& p : panels) sizes.push_back(p.default_size ? *p.default_size : share);
    return normalize_sizes(sizes, limits);
}

// Cleans the sizes, scales them to 100, moves them into their ranges and spreads what that added
// or removed. With no panels the result is empty.
PanelLayout normalize_sizes(std::span<const float> in, std::span<const PanelLimits> limits) {
    const std::size_t n = in.size();
    PanelLayout sizes(in.begin(), in.end());
    for (float& v : sizes)
        if (!std::isfinite(v) || !(v > 0)) v = 0;
    const float total = sum(sizes);
    // Nothing usable, or a sum that overflowed, falls back to equal shares, which also avoids
    // dividing by zero below.
    if (!std::isfinite(total) || !(total > 0)) {
        std::fill(sizes.begin(), sizes.end(), 100.0f / static_cast<float>(n));
    } else if (std::abs(total - 100) > 0.001f) {
        for (float& v : sizes) v *= 100 / total;
    }
    // Limits of another count cannot be matched to the panels, so the scaled sizes are returned
    // without them.
    if (limits.size() != n) return sizes;

    // A collapsible panel below half-way to its minimum belongs collapsed; the others to their range.
    std::vector<PairInterval> bounds;
    bounds.reserve(n);
    float lows = 0, highs = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const PanelLimits& l = limits[k];
        // With minimum 20 and collapsed 4 the midpoint is 12: a size of 10 collapses, while 15
        // stays expanded and is raised to 20.
        const bool collapsed = l.collapsed && (*l.collapsed + l.min) / 2 > sizes[k];
        bounds.push_back(collapsed ? PairInterval{*l.collapsed, *l.collapsed} : PairInterval{l.min, l.max});
        lows += bounds.back().lo;
        highs += bounds.back().hi;
    }
    if (lows > 100.001f || highs < 99.999f) return sizes;  // limits that cannot hold 100 % are ignored

    for (std::size_t k = 0; k < n; ++k) sizes[k] = std::clamp(sizes[k], bounds[k].lo, bounds[k].hi);
    const float residual = 100 - sum(sizes);
    if (std::abs(residual) <= EPS) return sizes;
    std::vector<float> slack(n);
    float total_slack = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Slack is the room left in the direction of the correction, so a panel at its limit gets
        // no part of it. {60, 20, 20} with a maximum of 40 on the first clamps to {40, 20, 20};
        // the missing 20 is split over slacks 0, 80 and 80, giving {40, 30, 30}.
        slack[k] = residual > 0 ? bounds[k].hi - sizes[k] : sizes[k] - bounds[k].lo;
        total_slack += slack[k];
    }
    if (total_slack > 0)
        for (std::size_t k = 0; k < n; ++k) sizes[k] += slack[k] * residual / total_slack;
    return sizes;
}

// Finds the sizes panel i may take while the pair's total stays fixed, by mirroring the right
// panel's range through that total. For a total of 60, left 10 to 40 and right 30 to 50 give [10,
// 30].
std::vector<PairInterval> pair_intervals(std::span<const float> sizes, std::size_t i, std::span<const PanelLimits> limits) {
    const float total = sizes[i] + sizes[i + 1];
    std::vector<PairInterval> out;
    for (const PairInterval& left : ranges_of(limits[i])) {
        for (const PairInterval& right : ranges_of(limits[i + 1])) {
            const float lo = std::max(left.lo, total - right.hi);
            const float hi = std::min(left.hi, total - right.lo);
            // An interval that is empty merely by rounding is kept as a single point. Raising hi
            // to lo matters because std::clamp needs ordered bounds.
            if (hi + EPS >= lo) out.push_back({lo, std::max(hi, lo)});
        }
    }
    return out;
}

// Picks the allowed size nearest to the target. With [20, 80] and [5, 5] a target of 12 gives 5
// and 13 gives 20, so a drag snaps at the midpoint; a tie keeps the earlier interval. With no
// interval the layout is unchanged.
PanelLayout resize_pair(std::span<const float> sizes, std::size_t i, float target, std::span<const PanelLimits> limits) {
    const std::vector<PairInterval> intervals = pair_intervals(sizes, i, limits);
    if (intervals.empty()) return PanelLayout(sizes.begin(), sizes.end());
    float best = std::clamp(target, intervals.front().lo, intervals.front().hi);
    for (const PairInterval& r : intervals) {
        const float candidate = std::clamp(target, r.lo, r.hi);
        if (std::abs(candidate - target) < std::abs(best - target)) best = candidate;
    }
    return with_pair(sizes, i, best);
}

// A small step into the gap before a collapsed size would snap back to where it began. From 20
// with [20, 80] and [5, 5], a target of 15 is nearest to 20, so the step jumps on to 5.
PanelLayout step_resize(std::span<const float> sizes, std::size_t i, float target, std::span<const PanelLimits> limits) {
    PanelLayout r = resize_pair(sizes, i, target, limits);
    const float cur = sizes[i];
    const std::vector<PairInterval> intervals = pair_intervals(sizes, i, limits);
    if (target > cur + EPS && r[i] <= cur + EPS) {
        // Stuck at the top of its interval: jump to the next allowed size above.
        std::optional<float> next;
        for (const PairInterval& iv : intervals)
            if (iv.lo > cur + EPS && (!next || iv.lo < *next)) next = iv.lo;
        if (next) r = with_pair(sizes, i, *next);
    } else if (target < cur - EPS && r[i] >= cur - EPS) {
        // Downwards it takes the highest interval end below the current size, the mirror image of
        // the search above.
        std::optional<float> next;
        for (const PairInterval& iv : intervals)
            if (iv.hi < cur - EPS && (!next || iv.hi > *next)) next = iv.hi;
        if (next) r = with_pair(sizes, i, *next);
    }
    return r;
}

std::optional<PanelLayout> toggle_collapse(std::span<const float> sizes, std::size_t i, std::span<const PanelLimits> limits,
                                           const RestoreList& restore) {
    // The panel before the handle is preferred, then the one after it. If neither can collapse
    // there is no proposal.
    std::size_t b = i;
    if (!limits[i].collapsed) {
        if (!limits[i + 1].collapsed) return std::nullopt;
        b = i + 1;
    }
    const PanelLimits& l = limits[b];
    float target = *l.collapsed;
    if (std::abs(sizes[b] - *l.collapsed) <= 0.01f) {
        target = l.min;
        // A remembered size is used only when it is above the minimum; otherwise the panel reopens
        // at the minimum.
        if (b < restore.size() && restore[b] && *restore[b] > l.min) target = *restore[b];
    }
    // resize_pair takes the size of the first panel, so a target for the second is converted:
    // collapsing the second of {70, 30} to 5 asks for 95.
    const float first = b == i + 1 ? sizes[i] + sizes[i + 1] - target : target;
    return resize_pair(sizes, i, first, limits);
}

std::vector<std::pair<std::size_t, float>> newly_collapsed(std::span<const float> current, std::span<const float> proposed,
                                                           std::span<const PanelLimits> limits) {
    std::vector<std::pair<std::size_t, float>> out;
    const std::size_t n = std::min({current.size(), proposed.size(), limits.size()});
    for (std::size_t k = 0; k < n; ++k) {
        const auto& c = limits[k].collapsed;
        // A panel that was collapsed already is left out, so its remembered size is not
        // overwritten by the collapsed one. The value paired with the index is the size before the
        // collapse.
        if (c && std::abs(current[k] - *c) > 0.01f && std::abs(proposed[k] - *c) <= 0.01f) out.emplace_back(k, current[k]);
    }
    return out;
}

// Lists of different lengths differ, and the negated comparison makes NaN differ too. From size 2
// upwards neighboring floats are further apart than this epsilon, so the test there is exact
// equality.
bool differs(std::span<const float> a, std::span<const float> b) noexcept {
    if (a.size() != b.size()) return true;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (!(std::abs(a[k] - b[k]) <= std::numeric_limits<float>::epsilon())) return true;
    return false;
}

}  // namespace resizable

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
