// Flex layout, following the steps of the CSS Flexible Box Layout algorithm: collect items, determine
// their flex base and hypothetical main sizes, collect them into lines, resolve the flexible lengths,
// determine cross sizes, then align along the main axis, the cross axis and between lines.
// Items are worked on in logical order (main-start to main-end, cross-start to cross-end) and mirrored
// into physical positions at the end for the reverse directions and wrap-reverse.

#include <algorithm>

#include "layout/engine_impl.hpp"

namespace ui::layout::detail {

namespace {

AlignItems used_alignment(const Style& container, const Style& item) noexcept {
    switch (item.align_self) {
        case AlignSelf::Auto: return container.align_items;
        case AlignSelf::Start: return AlignItems::Start;
        case AlignSelf::End: return AlignItems::End;
        case AlignSelf::Center: return AlignItems::Center;
        case AlignSelf::Stretch: return AlignItems::Stretch;
        case AlignSelf::Baseline: return AlignItems::Baseline;
    }
    return container.align_items;
}

struct Distribution {
    float leading = 0;
    float between = 0;
};

// Where packed boxes start and how much goes between them; the space-* values fall back to the start
// when there is no positive free space, as browsers do.
Distribution distribute(JustifyContent j, float free, std::size_t count) noexcept {
    const auto n = static_cast<float>(count);
    switch (j) {
        case JustifyContent::Start: return {0, 0};
        case JustifyContent::End: return {free, 0};
        case JustifyContent::Center: return {free / 2, 0};
        case JustifyContent::SpaceBetween:
            return free > 0 && count > 1 ? Distribution{0, free / (n - 1)} : Distribution{0, 0};
        case JustifyContent::SpaceAround:
            return free > 0 && count > 0 ? Distribution{free / n / 2, free / n} : Distribution{0, 0};
        case JustifyContent::SpaceEvenly:
            return free > 0 && count > 0 ? Distribution{free / (n + 1), free / (n + 1)} : Distribution{0, 0};
    }
    return {0, 0};
}

JustifyContent as_justify(AlignContent a) noexcept {
    switch (a) {
        case AlignContent::Start:
        case AlignContent::Stretch: return JustifyContent::Start;
        case AlignContent::End: return JustifyContent::End;
        case AlignContent::Center: return JustifyContent::Center;
        case AlignContent::SpaceBetween: return JustifyContent::SpaceBetween;
        case AlignContent::SpaceAround: return JustifyContent::SpaceAround;
        case AlignContent::SpaceEvenly: return JustifyContent::SpaceEvenly;
    }
    return JustifyContent::Start;
}

float outer_main(const FlexItem& it, float main) noexcept { return main + it.margin[0] + it.margin[1]; }

// Resolve the flexible lengths of one line: grow or shrink every unfrozen item by its share of the free
// space, clamp, freeze the violators, and repeat until every item is frozen. Sums are kept in double
// and violations below a thousandth of a pixel ignored, so rounding never costs another pass over a
// long line.
void resolve_flexible_lengths(std::span<FlexItem> line, float inner_main, float gap) {
    const double gaps = double(gap) * double(line.empty() ? 0 : line.size() - 1);
    double hypothetical_sum = gaps;
    for (const FlexItem& it : line) hypothetical_sum += outer_main(it, it.hypothetical_main);
    const bool growing = hypothetical_sum < inner_main;

    // Size inflexible items.
    for (FlexItem& it : line) {
        const float factor = growing ? it.grow : it.shrink;
        it.target_main = it.hypothetical_main;
        it.frozen = factor == 0.0f || (growing && it.flex_base > it.hypothetical_main) ||
                    (!growing && it.flex_base < it.hypothetical_main);
    }
    auto free_space = [&] {
        double used = gaps;
        for (const FlexItem& it : line) used += outer_main(it, it.frozen ? it.target_main : it.flex_base);
        return double(inner_main) - used;
    };
    const double initial_free = free_space();
    constexpr float EPSILON = 1e-3f;

    for (std::size_t guard = 0; guard <= line.size(); ++guard) {
        double factor_sum = 0, scaled_sum = 0;
        bool any = false;
        for (const FlexItem& it : line) {
            if (it.frozen) continue;
            any = true;
            factor_sum += growing ? it.grow : it.shrink;
            scaled_sum += double(it.shrink) * std::max(0.0f, it.flex_base - it.pb_main);
        }
        if (!any) break;
        double remaining = free_space();
        if (factor_sum < 1.0) {
            const double scaled = initial_free * factor_sum;
            if (std::abs(scaled) < std::abs(remaining)) remaining = scaled;
        }
        // Distribute it.
        for (FlexItem& it : line) {
            if (it.frozen) continue;
            double target = it.flex_base;
            if (remaining != 0.0 && std::isfinite(remaining)) {
                if (growing) {
                    if (factor_sum > 0) target += remaining * (it.grow / factor_sum);
                } else if (scaled_sum > 0) {
                    const double scaled = double(it.shrink) * std::max(0.0f, it.flex_base - it.pb_main);
                    target += remaining * (scaled / scaled_sum);
                }
            }
            it.target_main = static_cast<float>(target);
        }
        // Fix min/max violations.
        double total_violation = 0;
        for (FlexItem& it : line) {
            if (it.frozen) continue;
            const float clamped = clamp_min_max(it.target_main, it.min_main, it.max_main);
            const float violation = clamped - it.target_main;
            it.violation = std::abs(violation) < EPSILON ? 0.0f : violation;
            it.target_main = clamped;
            total_violation += it.violation;
        }
        // Freeze over-flexed items.
        for (FlexItem& it : line) {
            if (it.frozen) continue;
            if (total_violation == 0.0 || (total_violation > 0 && it.violation > 0) ||
                (total_violation < 0 && it.violation < 0)) {
                it.frozen = true;
            }
        }
    }
    for (FlexItem& it : line) it.target_main = clamp_length(it.target_main);
}

}  // namespace

Output Impl::layout_flex(NodeId n, const Inputs& in, int depth) {
    const Style& s = nodes[n].style;
    const Resolved r = resolve_box(n, in.parent[0]);
    std::array<float, 2> sz{}, lo{}, hi{};
    resolve_own_size(s, in, r, sz, lo, hi);
    const bool perform = in.run == RunMode::PerformLayout;

    const bool row = s.flex_direction == FlexDirection::Row || s.flex_direction == FlexDirection::RowReverse;
    const bool main_reverse =
        s.flex_direction == FlexDirection::RowReverse || s.flex_direction == FlexDirection::ColumnReverse;
    const bool wrap = s.flex_wrap != FlexWrap::NoWrap;
    const bool wrap_reverse = s.flex_wrap == FlexWrap::WrapReverse;
    const int M = row ? 0 : 1;
    const int C = 1 - M;

    auto in_flow = [&](NodeId c) {
        const Style& cs = nodes[c].style;
        return cs.display != Display::None && cs.position != Position::Absolute;
    };

    // The width is settled first: given, styled, or shrink-to-fit from the items' contributions. A
    // wrapping column's width is the sum of its lines, known only once they are.
    const bool width_from_lines = !row && wrap;
    if (!known(sz[0]) && !width_from_lines) {
        auto intrinsic = [&](AvailableKind kind) {
            const float gap = std::max(0.0f, edge(s.column_gap, UNKNOWN));
            float sum = 0, largest = 0;
            std::size_t count = 0;
            for (NodeId c : children(n)) {
                if (!in_flow(c)) continue;
                const float w = intrinsic_contribution(c, 0, kind, depth);
                sum += w;
                largest = std::max(largest, w);
                ++count;
            }
            if (count > 1) sum += gap * static_cast<float>(count - 1);
            const bool summed = row && !(wrap && kind == AvailableKind::MinContent);
            return (summed ? sum : largest) + r.pb(0);
        };
        float w = 0;
        if (in.avail[0].kind == AvailableKind::Definite) {
            w = intrinsic(AvailableKind::MaxContent);
            if (w > in.avail[0].value) w = std::max(intrinsic(AvailableKind::MinContent), in.avail[0].value);
        } else {
            w = intrinsic(in.avail[0].kind);
        }
        sz[0] = clamp_min_max(w, lo[0], hi[0]);
        if (!known(sz[1]) && s.aspect_ratio > 0.0f)
            sz[1] = clamp_length(clamp_min_max(sz[0] / s.aspect_ratio, lo[1], hi[1]));
    }
    std::array<float, 2> inner{known(sz[0]) ? std::max(0.0f, sz[0] - r.pb(0)) : UNKNOWN,
                               known(sz[1]) ? std::max(0.0f, sz[1] - r.pb(1)) : UNKNOWN};
    const float gap_main = std::max(0.0f, edge(row ? s.column_gap : s.row_gap, inner[M]));

    Scratch& scratch_frame = scratch[static_cast<std::size_t>(depth)];
    std::vector<FlexItem>& items = scratch_frame.items;
    std::vector<FlexLine>& lines = scratch_frame.lines;
    items.clear();
    lines.clear();

    bool absolute_children = false;
    auto apply_automatic_minimum = [&](FlexItem& it) {
        if (!it.auto_min_pending) return;
        it.auto_min_pending = false;
        const Node& item = nodes[it.node];
        float content_min = it.pb_main;
        if (item.child_count > 0 || item.measure != nullptr || item.style.aspect_ratio > 0.0f) {
            Inputs ci;
            ci.parent = inner;
            ci.known[C] = it.auto_min_cross_known;
            ci.avail[C] = it.auto_min_cross_avail;
            ci.avail[M] = AvailableSpace::min_content();
            ci.sizing = SizingMode::Content;
            content_min = compute(it.node, ci, depth + 1).size[M];
        }
        content_min = std::min(content_min, it.max_main);
        const float auto_min = known(it.size_main) ? std::min(it.size_main, content_min) : content_min;
        it.min_main = std::max(it.min_main, std::min(auto_min, it.max_main));
        it.max_main = std::max(it.max_main, it.min_main);
    };

    // Collect the flex items and determine each one's flex base size and hypothetical main size.
    for (NodeId c : children(n)) {
        const Style& cs = nodes[c].style;
        if (cs.display == Display::None) {
            if (perform) zero_subtree(c);
            continue;
        }
        if (cs.position == Position::Absolute) {
            absolute_children = true;
            continue;
        }
        const Resolved cr = resolve_box(c, inner[0]);
        FlexItem it{};
        it.node = c;
        // top right bottom left -> main-start, main-end, cross-start, cross-end
        const std::array<int, 4> map = row ? std::array<int, 4>{3, 1, 0, 2} : std::array<int, 4>{0, 2, 3, 1};
        for (int i = 0; i < 4; ++i) {
            it.margin[i] = cr.margin[map[i]];
            it.margin_auto[i] = cr.margin_auto[map[i]];
        }
        if (main_reverse) {
            std::swap(it.margin[0], it.margin[1]);
            std::swap(it.margin_auto[0], it.margin_auto[1]);
        }
        if (wrap_reverse) {
            std::swap(it.margin[2], it.margin[3]);
            std::swap(it.margin_auto[2], it.margin_auto[3]);
        }
        const std::array<Length, 2> pref{cs.width, cs.height};
        const std::array<Length, 2> mins{cs.min_width, cs.min_height};
        const std::array<Length, 2> maxs{cs.max_width, cs.max_height};
        it.pb_main = cr.pb(M);
        it.pb_cross = cr.pb(C);
        it.size_main = size(pref[M], inner[M]);
        it.size_cross = size(pref[C], inner[C]);
        it.min_main = std::max(min_size(mins[M], inner[M]), it.pb_main);
        it.max_main = std::max(max_size(maxs[M], inner[M]), it.min_main);
        it.min_cross = std::max(min_size(mins[C], inner[C]), it.pb_cross);
        it.max_cross = std::max(max_size(maxs[C], inner[C]), it.min_cross);
        it.grow = cs.flex_grow;
        it.shrink = cs.flex_shrink;
        it.align = used_alignment(s, cs);
        if (!row && it.align == AlignItems::Baseline) it.align = AlignItems::Start;
        const float margin_cross = it.margin[2] + it.margin[3];
        it.stretch_definite = !wrap && it.align == AlignItems::Stretch && !known(it.size_cross) &&
                              !it.margin_auto[2] && !it.margin_auto[3] && known(inner[C]);
        float cross_definite = UNKNOWN;
        if (known(it.size_cross)) cross_definite = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
        else if (it.stretch_definite)
            cross_definite = clamp_min_max(inner[C] - margin_cross, it.min_cross, it.max_cross);
        const float ratio = cs.aspect_ratio > 0.0f ? (row ? cs.aspect_ratio : 1.0f / cs.aspect_ratio) : 0.0f;

        Inputs ci;  // measuring the item's content along the main axis
        ci.parent = inner;
        ci.known[C] = cross_definite;
        ci.avail[C] = known(inner[C]) ? AvailableSpace::definite(std::max(0.0f, inner[C] - margin_cross))
                                      : AvailableSpace{in.avail[C].kind == AvailableKind::MinContent
                                                           ? AvailableKind::MinContent
                                                           : AvailableKind::MaxContent,
                                                       0};
        const bool min_content_container = !known(inner[M]) && in.avail[M].kind == AvailableKind::MinContent;

        Length basis = cs.flex_basis.is_auto() ? pref[M] : cs.flex_basis;
        float base = size(basis, inner[M]);
        bool content_base = false;
        if (known(base)) {
            base = std::max(base, it.pb_main);
        } else if (ratio > 0.0f && known(cross_definite)) {
            base = std::max(cross_definite * ratio, it.pb_main);
        } else {
            ci.avail[M] = min_content_container ? AvailableSpace::min_content() : AvailableSpace::max_content();
            ci.unclamped = static_cast<std::uint8_t>(1u << M);
            base = compute(c, ci, depth + 1).size[M];
            content_base = true;
            ci.unclamped = 0;
        }
        it.flex_base = base;

        // The automatic minimum size: the content's min-content size, capped by a specified size,
        // unless the item is a scroll container. A base size taken from the content is at least its
        // min-content size, so there the minimum matters only when the line shrinks and is found then.
        const Overflow main_overflow = row ? cs.overflow_x : cs.overflow_y;
        if (mins[M].is_auto() && main_overflow == Overflow::Visible) {
            it.auto_min_cross_known = ci.known[C];
            it.auto_min_cross_avail = ci.avail[C];
            it.auto_min_pending = true;
            if (!content_base) apply_automatic_minimum(it);
        }
        it.hypothetical_main = clamp_min_max(it.flex_base, it.min_main, it.max_main);
        items.push_back(it);
    }

    // Collect the items into flex lines.
    float line_limit = known(inner[M]) ? inner[M] : (hi[M] < INF ? std::max(0.0f, hi[M] - r.pb(M)) : INF);
    {
        FlexLine line{0, 0};
        float used = 0;
        for (std::uint32_t i = 0; i < items.size(); ++i) {
            const float outer = outer_main(items[i], items[i].hypothetical_main);
            if (wrap && i > line.begin && used + gap_main + outer > line_limit + 0.001f) {
                line.end = i;
                lines.push_back(line);
                line = {i, i};
                used = 0;
            }
            used += (i > line.begin ? gap_main : 0.0f) + outer;
        }
        line.end = static_cast<std::uint32_t>(items.size());
        lines.push_back(line);
    }

    // Determine the main size of the flex container when its content decides it.
    if (!known(inner[M])) {
        float largest = 0;
        for (const FlexLine& line : lines) {
            float used = 0;
            for (std::uint32_t i = line.begin; i < line.end; ++i)
                used += (i > line.begin ? gap_main : 0.0f) + outer_main(items[i], items[i].hypothetical_main);
            largest = std::max(largest, used);
        }
        sz[M] = clamp_min_max(largest + r.pb(M), lo[M], hi[M]);
        inner[M] = std::max(0.0f, sz[M] - r.pb(M));
    }

    // Resolve the flexible lengths.
    for (const FlexLine& line : lines) {
        const std::span<FlexItem> line_items = std::span(items).subspan(line.begin, line.end - line.begin);
        float used = gap_main * static_cast<float>(line_items.empty() ? 0 : line_items.size() - 1);
        for (const FlexItem& it : line_items) used += outer_main(it, it.hypothetical_main);
        if (used > inner[M]) {
            for (FlexItem& it : line_items) apply_automatic_minimum(it);
        }
        resolve_flexible_lengths(line_items, inner[M], gap_main);
    }

    // Determine the hypothetical cross size of each item.
    for (FlexItem& it : items) {
        const float margin_cross = it.margin[2] + it.margin[3];
        const bool need_baseline = it.align == AlignItems::Baseline;
        if (it.stretch_definite && !need_baseline) {
            it.cross = clamp_min_max(inner[C] - margin_cross, it.min_cross, it.max_cross);
            continue;
        }
        if (known(it.size_cross) && !need_baseline) {
            it.cross = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
            continue;
        }
        Inputs ci;
        ci.parent = inner;
        ci.known[M] = it.target_main;
        if (known(it.size_cross)) ci.known[C] = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
        else if (it.stretch_definite) ci.known[C] = clamp_min_max(inner[C] - margin_cross, it.min_cross, it.max_cross);
        ci.avail[M] = AvailableSpace::definite(it.target_main);
        ci.avail[C] = known(inner[C]) ? AvailableSpace::definite(std::max(0.0f, inner[C] - margin_cross))
                                      : AvailableSpace{in.avail[C].kind == AvailableKind::MinContent
                                                           ? AvailableKind::MinContent
                                                           : AvailableKind::MaxContent,
                                                       0};
        const Output co = compute(it.node, ci, depth + 1);
        it.cross = co.size[C];
        // Items without a baseline are aligned by their border-box bottom edge.
        it.baseline = it.margin[2] + (known(co.baseline) ? co.baseline : co.size[1]);
    }

    // Calculate the cross size of each flex line.
    const float gap_cross = std::max(0.0f, edge(row ? s.row_gap : s.column_gap, inner[C]));
    for (FlexLine& line : lines) {
        float largest = 0, ascent = 0, descent = 0;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            const FlexItem& it = items[i];
            const float outer = it.cross + it.margin[2] + it.margin[3];
            if (it.align == AlignItems::Baseline && !it.margin_auto[2] && !it.margin_auto[3]) {
                ascent = std::max(ascent, it.baseline);
                descent = std::max(descent, outer - it.baseline);
            } else {
                largest = std::max(largest, outer);
            }
        }
        line.max_ascent = ascent;
        line.cross = std::max(largest, ascent + descent);
    }
    if (!wrap) {
        if (known(inner[C])) lines[0].cross = inner[C];
        else lines[0].cross = clamp_min_max(lines[0].cross, std::max(0.0f, lo[C] - r.pb(C)), std::max(0.0f, hi[C] - r.pb(C)));
    }

    // Determine the flex container's cross size when its content decides it.
    if (!known(inner[C])) {
        float total = gap_cross * static_cast<float>(lines.size() - 1);
        for (const FlexLine& line : lines) total += line.cross;
        sz[C] = clamp_min_max(total + r.pb(C), lo[C], hi[C]);
        inner[C] = std::max(0.0f, sz[C] - r.pb(C));
        if (!wrap) lines[0].cross = inner[C];
    }

    // Align the flex lines (align-content), stretching them first if asked.
    {
        float total = gap_cross * static_cast<float>(lines.size() - 1);
        for (const FlexLine& line : lines) total += line.cross;
        float free = inner[C] - total;
        if (wrap && s.align_content == AlignContent::Stretch && free > 0) {
            for (FlexLine& line : lines) line.cross += free / static_cast<float>(lines.size());
            free = 0;
        }
        const Distribution d = wrap ? distribute(as_justify(s.align_content), free, lines.size()) : Distribution{};
        float pos = d.leading;
        for (FlexLine& line : lines) {
            line.offset = pos;
            pos += line.cross + gap_cross + d.between;
        }
    }

    // Determine the used cross size of each item (stretch), then align along the main and cross axes.
    for (const FlexLine& line : lines) {
        float used = line.end > line.begin ? gap_main * static_cast<float>(line.end - line.begin - 1) : 0.0f;
        int auto_margins = 0;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            FlexItem& it = items[i];
            used += outer_main(it, it.target_main);
            auto_margins += int(it.margin_auto[0]) + int(it.margin_auto[1]);
            if (it.align == AlignItems::Stretch && !known(it.size_cross) && !it.margin_auto[2] && !it.margin_auto[3]) {
                it.cross = clamp_min_max(line.cross - it.margin[2] - it.margin[3], it.min_cross, it.max_cross);
                it.stretched = true;
            }
        }
        float free = inner[M] - used;
        if (free > 0 && auto_margins > 0) {
            const float share = free / static_cast<float>(auto_margins);
            for (std::uint32_t i = line.begin; i < line.end; ++i) {
                for (int m = 0; m < 2; ++m) {
                    if (items[i].margin_auto[m]) items[i].margin[m] = share;
                }
            }
            free = 0;
        }
        const Distribution d = distribute(s.justify_content, free, line.end - line.begin);
        float pos = d.leading;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            FlexItem& it = items[i];
            pos += it.margin[0];
            it.offset_main = pos;
            pos += it.target_main + it.margin[1] + gap_main + d.between;

            const float cross_free = line.cross - it.cross - it.margin[2] - it.margin[3];
            float offset = 0;
            if (it.margin_auto[2] || it.margin_auto[3]) {
                if (it.margin_auto[2] && it.margin_auto[3]) offset = std::max(0.0f, cross_free) / 2;
                else if (it.margin_auto[2]) offset = std::max(0.0f, cross_free);
            } else {
                switch (it.align) {
                    case AlignItems::Start:
                    case AlignItems::Stretch: offset = 0; break;
                    case AlignItems::End: offset = cross_free; break;
                    case AlignItems::Center: offset = cross_free / 2; break;
                    case AlignItems::Baseline: offset = line.max_ascent - it.baseline; break;
                }
            }
            it.offset_cross = line.offset + offset + it.margin[2];
        }
    }

    // Lay the items out at their final sizes and place them.
    Output out;
    out.top_margin = CollapsibleMargin::of(r.margin[0]);
    out.bottom_margin = CollapsibleMargin::of(r.margin[2]);
    std::array<float, 2> extent{0, 0};
    const std::array<float, 2> pb_start{r.pb_start(0), r.pb_start(1)};
    for (std::size_t li = 0; li < lines.size(); ++li) {
        const FlexLine& line = lines[li];
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            const FlexItem& it = items[i];
            std::array<float, 2> pos{}, item_size{};
            item_size[M] = it.target_main;
            item_size[C] = it.cross;
            pos[M] = main_reverse ? inner[M] - it.offset_main - it.target_main : it.offset_main;
            pos[C] = wrap_reverse ? inner[C] - it.offset_cross - it.cross : it.offset_cross;
            pos[0] += pb_start[0];
            pos[1] += pb_start[1];

            const bool first_item = li == 0 && i == line.begin;
            const bool baseline_source = li == 0 && !known(out.baseline) &&
                                         (it.align == AlignItems::Baseline || first_item);
            if (perform || baseline_source) {
                Inputs ci;
                ci.parent = inner;
                ci.known = item_size;
                ci.avail = {AvailableSpace::definite(item_size[0]), AvailableSpace::definite(item_size[1])};
                ci.run = in.run;
                const Output co = compute(it.node, ci, depth + 1);
                if (perform) {
                    boxes[it.node].position = {pos[0], pos[1]};
                    place_relative(it.node, inner[0], inner[1]);
                }
                if (baseline_source && (row || first_item)) {
                    out.baseline = pos[1] + (known(co.baseline) ? co.baseline : co.size[1]);
                }
            }
            // The physical right and bottom margins, from the logical main-end and cross-end ones.
            const float main_far = main_reverse ? it.margin[0] : it.margin[1];
            const float cross_far = wrap_reverse ? it.margin[2] : it.margin[3];
            const float m_right = row ? main_far : cross_far;
            const float m_bottom = row ? cross_far : main_far;
            extent[0] = std::max(extent[0], pos[0] + item_size[0] + m_right);
            extent[1] = std::max(extent[1], pos[1] + item_size[1] + m_bottom);
        }
    }
    if (row) {
        // A line whose items align by baseline gives the container its baseline.
        for (std::uint32_t i = lines.empty() ? 0 : lines[0].begin; !lines.empty() && i < lines[0].end; ++i) {
            if (items[i].align == AlignItems::Baseline) {
                const float line_top = wrap_reverse ? inner[C] - lines[0].offset - lines[0].cross : lines[0].offset;
                out.baseline = pb_start[1] + line_top + lines[0].max_ascent;
                break;
            }
        }
    }
    if (perform && absolute_children) {
        for (NodeId c : children(n)) {
            if (nodes[c].style.position == Position::Absolute)
                static_origin[c] = {pb_start[0], pb_start[1], inner[0], inner[1]};
        }
    }
    out.size = {clamp_length(sz[0]), clamp_length(sz[1])};
    out.content = {extent[0] + r.padding[1], extent[1] + r.padding[2]};
    return out;
}

}  // namespace ui::layout::detail
