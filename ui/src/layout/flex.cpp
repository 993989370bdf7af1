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

namespace {

// One flex container's layout: the container's state shared by the algorithm's steps.
class FlexLayout {
public:
    FlexLayout(Impl& engine, NodeId node, const Inputs& in, int depth)
        : e_(engine), n_(node), in_(in), depth_(depth), s_(engine.nodes[node].style),
          r_(engine.resolve_box(node, in.parent[0])), perform_(in.run == RunMode::PerformLayout),
          row_(s_.flex_direction == FlexDirection::Row || s_.flex_direction == FlexDirection::RowReverse),
          main_reverse_(s_.flex_direction == FlexDirection::RowReverse ||
                        s_.flex_direction == FlexDirection::ColumnReverse),
          wrap_(s_.flex_wrap != FlexWrap::NoWrap), wrap_reverse_(s_.flex_wrap == FlexWrap::WrapReverse),
          M(row_ ? 0 : 1), C(1 - M), items_(engine.scratch[static_cast<std::size_t>(depth)].items),
          lines_(engine.scratch[static_cast<std::size_t>(depth)].lines) {
        e_.resolve_own_size(s_, in_, r_, sz_, lo_, hi_);
        items_.clear();
        lines_.clear();
    }

    Output run() {
        determine_width();
        inner_ = {known(sz_[0]) ? std::max(0.0f, sz_[0] - r_.pb(0)) : UNKNOWN,
                  known(sz_[1]) ? std::max(0.0f, sz_[1] - r_.pb(1)) : UNKNOWN};
        gap_main_ = std::max(0.0f, e_.edge(row_ ? s_.column_gap : s_.row_gap, inner_[M]));
        collect_items();
        collect_lines();
        determine_main_size();
        for (const FlexLine& line : lines_) resolve_line(line);
        determine_hypothetical_cross_sizes();
        gap_cross_ = std::max(0.0f, e_.edge(row_ ? s_.row_gap : s_.column_gap, inner_[C]));
        determine_line_cross_sizes();
        determine_cross_size();
        align_lines();
        for (const FlexLine& line : lines_) align_line(line);
        return place_items();
    }

private:
    Impl& e_;
    const NodeId n_;
    const Inputs& in_;
    const int depth_;
    const Style& s_;
    const Resolved r_;
    const bool perform_, row_, main_reverse_, wrap_, wrap_reverse_;
    const int M, C;  // the main and cross axes
    std::vector<FlexItem>& items_;
    std::vector<FlexLine>& lines_;
    std::array<float, 2> sz_{}, lo_{}, hi_{};
    std::array<float, 2> inner_{};
    float gap_main_ = 0, gap_cross_ = 0;
    bool absolute_children_ = false;

    [[nodiscard]] bool in_flow(NodeId c) const {
        const Style& cs = e_.nodes[c].style;
        return cs.display != Display::None && cs.position != Position::Absolute;
    }

    // How an item's content is measured along the cross axis when its cross size is not fixed.
    [[nodiscard]] AvailableSpace cross_space(float margin_cross) const {
        if (known(inner_[C])) return AvailableSpace::definite(std::max(0.0f, inner_[C] - margin_cross));
        return {in_.avail[C].kind == AvailableKind::MinContent ? AvailableKind::MinContent : AvailableKind::MaxContent, 0};
    }

    float intrinsic_width(AvailableKind kind) {
        const float gap = std::max(0.0f, e_.edge(s_.column_gap, UNKNOWN));
        float sum = 0, largest = 0;
        std::size_t count = 0;
        for (NodeId c : e_.children(n_)) {
            if (!in_flow(c)) continue;
            const float w = e_.intrinsic_contribution(c, 0, kind, depth_);
            sum += w;
            largest = std::max(largest, w);
            ++count;
        }
        if (count > 1) sum += gap * static_cast<float>(count - 1);
        const bool summed = row_ && !(wrap_ && kind == AvailableKind::MinContent);
        return (summed ? sum : largest) + r_.pb(0);
    }

    // The width is settled first: given, styled, or shrink-to-fit from the items' contributions. A
    // wrapping column's width is the sum of its lines, known only once they are.
    void determine_width() {
        if (known(sz_[0]) || (!row_ && wrap_)) return;
        float w = 0;
        if (in_.avail[0].kind == AvailableKind::Definite) {
            w = intrinsic_width(AvailableKind::MaxContent);
            if (w > in_.avail[0].value) w = std::max(intrinsic_width(AvailableKind::MinContent), in_.avail[0].value);
        } else {
            w = intrinsic_width(in_.avail[0].kind);
        }
        sz_[0] = clamp_min_max(w, lo_[0], hi_[0]);
        if (!known(sz_[1]) && s_.aspect_ratio > 0.0f)
            sz_[1] = clamp_length(clamp_min_max(sz_[0] / s_.aspect_ratio, lo_[1], hi_[1]));
    }

    // The automatic minimum size: the content's min-content size, capped by a specified size.
    void apply_automatic_minimum(FlexItem& it) {
        if (!it.auto_min_pending) return;
        it.auto_min_pending = false;
        const Node& item = e_.nodes[it.node];
        float content_min = it.pb_main;
        if (item.child_count > 0 || item.measure != nullptr || item.style.aspect_ratio > 0.0f) {
            Inputs ci;
            ci.parent = inner_;
            ci.known[C] = it.auto_min_cross_known;
            ci.avail[C] = it.auto_min_cross_avail;
            ci.avail[M] = AvailableSpace::min_content();
            ci.sizing = SizingMode::Content;
            content_min = e_.compute(it.node, ci, depth_ + 1).size[M];
        }
        content_min = std::min(content_min, it.max_main);
        const float auto_min = known(it.size_main) ? std::min(it.size_main, content_min) : content_min;
        it.min_main = std::max(it.min_main, std::min(auto_min, it.max_main));
        it.max_main = std::max(it.max_main, it.min_main);
    }

    // Collect the flex items and determine each one's flex base size and hypothetical main size.
    void collect_items() {
        for (NodeId c : e_.children(n_)) {
            const Style& cs = e_.nodes[c].style;
            if (cs.display == Display::None) {
                if (perform_) e_.zero_subtree(c);
                continue;
            }
            if (cs.position == Position::Absolute) {
                absolute_children_ = true;
                continue;
            }
            make_item(items_.emplace_back(), c, cs);
        }
    }

    void make_item(FlexItem& it, NodeId c, const Style& cs) {
        const Resolved cr = e_.resolve_box(c, inner_[0]);
        it.node = c;
        // top right bottom left -> main-start, main-end, cross-start, cross-end
        const std::array<int, 4> map = row_ ? std::array<int, 4>{3, 1, 0, 2} : std::array<int, 4>{0, 2, 3, 1};
        for (int i = 0; i < 4; ++i) {
            it.margin[i] = cr.margin[map[i]];
            it.margin_auto[i] = cr.margin_auto[map[i]];
        }
        if (main_reverse_) {
            std::swap(it.margin[0], it.margin[1]);
            std::swap(it.margin_auto[0], it.margin_auto[1]);
        }
        if (wrap_reverse_) {
            std::swap(it.margin[2], it.margin[3]);
            std::swap(it.margin_auto[2], it.margin_auto[3]);
        }
        const std::array<Length, 2> pref{cs.width, cs.height};
        const std::array<Length, 2> mins{cs.min_width, cs.min_height};
        const std::array<Length, 2> maxs{cs.max_width, cs.max_height};
        it.pb_main = cr.pb(M);
        it.pb_cross = cr.pb(C);
        it.size_main = e_.size(pref[M], inner_[M]);
        it.size_cross = e_.size(pref[C], inner_[C]);
        it.min_main = std::max(e_.min_size(mins[M], inner_[M]), it.pb_main);
        it.max_main = std::max(e_.max_size(maxs[M], inner_[M]), it.min_main);
        it.min_cross = std::max(e_.min_size(mins[C], inner_[C]), it.pb_cross);
        it.max_cross = std::max(e_.max_size(maxs[C], inner_[C]), it.min_cross);
        it.grow = cs.flex_grow;
        it.shrink = cs.flex_shrink;
        it.align = used_alignment(s_, cs);
        if (!row_ && it.align == AlignItems::Baseline) it.align = AlignItems::Start;
        const float margin_cross = it.margin[2] + it.margin[3];
        it.stretch_definite = !wrap_ && it.align == AlignItems::Stretch && !known(it.size_cross) &&
                              !it.margin_auto[2] && !it.margin_auto[3] && known(inner_[C]);
        float cross_definite = UNKNOWN;
        if (known(it.size_cross)) cross_definite = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
        else if (it.stretch_definite)
            cross_definite = clamp_min_max(inner_[C] - margin_cross, it.min_cross, it.max_cross);
        const float ratio = cs.aspect_ratio > 0.0f ? (row_ ? cs.aspect_ratio : 1.0f / cs.aspect_ratio) : 0.0f;

        // Determine the flex base size: a definite basis, one through the aspect ratio, or the content's.
        const Length basis = cs.flex_basis.is_auto() ? pref[M] : cs.flex_basis;
        float base = e_.size(basis, inner_[M]);
        bool content_base = false;
        if (known(base)) {
            base = std::max(base, it.pb_main);
        } else if (ratio > 0.0f && known(cross_definite)) {
            base = std::max(cross_definite * ratio, it.pb_main);
        } else {
            Inputs ci;
            ci.parent = inner_;
            ci.known[C] = cross_definite;
            ci.avail[C] = cross_space(margin_cross);
            const bool min_content = !known(inner_[M]) && in_.avail[M].kind == AvailableKind::MinContent;
            ci.avail[M] = min_content ? AvailableSpace::min_content() : AvailableSpace::max_content();
            ci.unclamped = static_cast<std::uint8_t>(1u << M);
            base = e_.compute(c, ci, depth_ + 1).size[M];
            content_base = true;
        }
        it.flex_base = base;

        // Scroll containers have no automatic minimum. A base size taken from the content is at least its
        // min-content size, so there the minimum matters only when the line shrinks and is found then.
        const Overflow main_overflow = row_ ? cs.overflow_x : cs.overflow_y;
        if (mins[M].is_auto() && main_overflow == Overflow::Visible) {
            it.auto_min_cross_known = cross_definite;
            it.auto_min_cross_avail = cross_space(margin_cross);
            it.auto_min_pending = true;
            if (!content_base) apply_automatic_minimum(it);
        }
        it.hypothetical_main = clamp_min_max(it.flex_base, it.min_main, it.max_main);
    }

    [[nodiscard]] float hypothetical_line_length(const FlexLine& line) const {
        float used = 0;
        for (std::uint32_t i = line.begin; i < line.end; ++i)
            used += (i > line.begin ? gap_main_ : 0.0f) + outer_main(items_[i], items_[i].hypothetical_main);
        return used;
    }

    // Collect the items into flex lines.
    void collect_lines() {
        const float limit =
            known(inner_[M]) ? inner_[M] : (hi_[M] < INF ? std::max(0.0f, hi_[M] - r_.pb(M)) : INF);
        FlexLine line{0, 0};
        float used = 0;
        for (std::uint32_t i = 0; i < items_.size(); ++i) {
            const float outer = outer_main(items_[i], items_[i].hypothetical_main);
            if (wrap_ && i > line.begin && used + gap_main_ + outer > limit + 0.001f) {
                line.end = i;
                lines_.push_back(line);
                line = {i, i};
                used = 0;
            }
            used += (i > line.begin ? gap_main_ : 0.0f) + outer;
        }
        line.end = static_cast<std::uint32_t>(items_.size());
        lines_.push_back(line);
    }

    // Determine the main size of the flex container when its content decides it.
    void determine_main_size() {
        if (known(inner_[M])) return;
        float largest = 0;
        for (const FlexLine& line : lines_) largest = std::max(largest, hypothetical_line_length(line));
        sz_[M] = clamp_min_max(largest + r_.pb(M), lo_[M], hi_[M]);
        inner_[M] = std::max(0.0f, sz_[M] - r_.pb(M));
    }

    // Resolve the flexible lengths of a line, finding the automatic minimums it needs first.
    void resolve_line(const FlexLine& line) {
        const std::span<FlexItem> line_items = std::span(items_).subspan(line.begin, line.end - line.begin);
        if (hypothetical_line_length(line) > inner_[M]) {
            for (FlexItem& it : line_items) apply_automatic_minimum(it);
        }
        resolve_flexible_lengths(line_items, inner_[M], gap_main_);
    }

    // Determine the hypothetical cross size of each item, laying it out at its used main size.
    void determine_hypothetical_cross_sizes() {
        for (FlexItem& it : items_) {
            const float margin_cross = it.margin[2] + it.margin[3];
            const bool need_baseline = it.align == AlignItems::Baseline;
            if (it.stretch_definite && !need_baseline) {
                it.cross = clamp_min_max(inner_[C] - margin_cross, it.min_cross, it.max_cross);
                continue;
            }
            if (known(it.size_cross) && !need_baseline) {
                it.cross = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
                continue;
            }
            Inputs ci;
            ci.parent = inner_;
            ci.known[M] = it.target_main;
            if (known(it.size_cross)) ci.known[C] = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
            else if (it.stretch_definite)
                ci.known[C] = clamp_min_max(inner_[C] - margin_cross, it.min_cross, it.max_cross);
            ci.avail[M] = AvailableSpace::definite(it.target_main);
            ci.avail[C] = cross_space(margin_cross);
            const Output co = e_.compute(it.node, ci, depth_ + 1);
            it.cross = co.size[C];
            // Items without a baseline are aligned by their border-box bottom edge.
            it.baseline = it.margin[2] + (known(co.baseline) ? co.baseline : co.size[1]);
        }
    }

    // Calculate the cross size of each flex line; a single line fills a definite container.
    void determine_line_cross_sizes() {
        for (FlexLine& line : lines_) {
            float largest = 0, ascent = 0, descent = 0;
            for (std::uint32_t i = line.begin; i < line.end; ++i) {
                const FlexItem& it = items_[i];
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
        if (wrap_) return;
        if (known(inner_[C])) {
            lines_[0].cross = inner_[C];
        } else {
            lines_[0].cross = clamp_min_max(lines_[0].cross, std::max(0.0f, lo_[C] - r_.pb(C)),
                                            std::max(0.0f, hi_[C] - r_.pb(C)));
        }
    }

    [[nodiscard]] float total_line_cross() const {
        float total = gap_cross_ * static_cast<float>(lines_.size() - 1);
        for (const FlexLine& line : lines_) total += line.cross;
        return total;
    }

    // Determine the flex container's cross size when its content decides it.
    void determine_cross_size() {
        if (known(inner_[C])) return;
        sz_[C] = clamp_min_max(total_line_cross() + r_.pb(C), lo_[C], hi_[C]);
        inner_[C] = std::max(0.0f, sz_[C] - r_.pb(C));
        if (!wrap_) lines_[0].cross = inner_[C];
    }

    // Align the flex lines (align-content), stretching them first if asked.
    void align_lines() {
        float free = inner_[C] - total_line_cross();
        if (wrap_ && s_.align_content == AlignContent::Stretch && free > 0) {
            for (FlexLine& line : lines_) line.cross += free / static_cast<float>(lines_.size());
            free = 0;
        }
        const Distribution d = wrap_ ? distribute(as_justify(s_.align_content), free, lines_.size()) : Distribution{};
        float pos = d.leading;
        for (FlexLine& line : lines_) {
            line.offset = pos;
            pos += line.cross + gap_cross_ + d.between;
        }
    }

    // Determine the used cross size of each item (stretch), then align it along the main axis (auto
    // margins, then justify-content) and the cross axis (auto margins, then align-self).
    void align_line(const FlexLine& line) {
        float used = line.end > line.begin ? gap_main_ * static_cast<float>(line.end - line.begin - 1) : 0.0f;
        int auto_margins = 0;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            FlexItem& it = items_[i];
            used += outer_main(it, it.target_main);
            auto_margins += int(it.margin_auto[0]) + int(it.margin_auto[1]);
            if (it.align == AlignItems::Stretch && !known(it.size_cross) && !it.margin_auto[2] && !it.margin_auto[3]) {
                it.cross = clamp_min_max(line.cross - it.margin[2] - it.margin[3], it.min_cross, it.max_cross);
            }
        }
        float free = inner_[M] - used;
        if (free > 0 && auto_margins > 0) {
            const float share = free / static_cast<float>(auto_margins);
            for (std::uint32_t i = line.begin; i < line.end; ++i) {
                for (int m = 0; m < 2; ++m) {
                    if (items_[i].margin_auto[m]) items_[i].margin[m] = share;
                }
            }
            free = 0;
        }
        const Distribution d = distribute(s_.justify_content, free, line.end - line.begin);
        float pos = d.leading;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            FlexItem& it = items_[i];
            pos += it.margin[0];
            it.offset_main = pos;
            pos += it.target_main + it.margin[1] + gap_main_ + d.between;
            it.offset_cross = line.offset + cross_offset(it, line) + it.margin[2];
        }
    }

    [[nodiscard]] static float cross_offset(const FlexItem& it, const FlexLine& line) {
        const float free = line.cross - it.cross - it.margin[2] - it.margin[3];
        if (it.margin_auto[2] && it.margin_auto[3]) return std::max(0.0f, free) / 2;
        if (it.margin_auto[2]) return std::max(0.0f, free);
        if (it.margin_auto[3]) return 0;
        switch (it.align) {
            case AlignItems::Start:
            case AlignItems::Stretch: return 0;
            case AlignItems::End: return free;
            case AlignItems::Center: return free / 2;
            case AlignItems::Baseline: return line.max_ascent - it.baseline;
        }
        return 0;
    }

    // Lay the items out at their final sizes and place them, mirroring reversed axes.
    Output place_items() {
        Output out;
        out.top_margin = CollapsibleMargin::of(r_.margin[0]);
        out.bottom_margin = CollapsibleMargin::of(r_.margin[2]);
        std::array<float, 2> extent{0, 0};
        const std::array<float, 2> pb_start{r_.pb_start(0), r_.pb_start(1)};
        for (std::size_t li = 0; li < lines_.size(); ++li) {
            const FlexLine& line = lines_[li];
            for (std::uint32_t i = line.begin; i < line.end; ++i) {
                const FlexItem& it = items_[i];
                std::array<float, 2> pos{}, item_size{};
                item_size[M] = it.target_main;
                item_size[C] = it.cross;
                pos[M] = main_reverse_ ? inner_[M] - it.offset_main - it.target_main : it.offset_main;
                pos[C] = wrap_reverse_ ? inner_[C] - it.offset_cross - it.cross : it.offset_cross;
                pos[0] += pb_start[0];
                pos[1] += pb_start[1];

                // The container's baseline comes from its first item (or first baseline-aligned one).
                const bool first_item = li == 0 && i == line.begin;
                const bool baseline_source =
                    li == 0 && !known(out.baseline) && (it.align == AlignItems::Baseline || first_item);
                if (perform_ || baseline_source) {
                    Inputs ci;
                    ci.parent = inner_;
                    ci.known = item_size;
                    ci.avail = {AvailableSpace::definite(item_size[0]), AvailableSpace::definite(item_size[1])};
                    ci.run = in_.run;
                    const Output co = e_.compute(it.node, ci, depth_ + 1);
                    if (perform_) {
                        e_.boxes[it.node].position = {pos[0], pos[1]};
                        e_.place_relative(it.node, inner_[0], inner_[1]);
                    }
                    if (baseline_source && (row_ || first_item))
                        out.baseline = pos[1] + (known(co.baseline) ? co.baseline : co.size[1]);
                }
                // The physical right and bottom margins, from the logical main-end and cross-end ones.
                const float main_far = main_reverse_ ? it.margin[0] : it.margin[1];
                const float cross_far = wrap_reverse_ ? it.margin[2] : it.margin[3];
                extent[0] = std::max(extent[0], pos[0] + item_size[0] + (row_ ? main_far : cross_far));
                extent[1] = std::max(extent[1], pos[1] + item_size[1] + (row_ ? cross_far : main_far));
            }
        }
        if (row_) {
            // A first line whose items align by baseline gives the container its baseline.
            const FlexLine& first = lines_[0];
            for (std::uint32_t i = first.begin; i < first.end; ++i) {
                if (items_[i].align != AlignItems::Baseline) continue;
                const float line_top = wrap_reverse_ ? inner_[C] - first.offset - first.cross : first.offset;
                out.baseline = pb_start[1] + line_top + first.max_ascent;
                break;
            }
        }
        if (perform_ && absolute_children_) {
            for (NodeId c : e_.children(n_)) {
                if (e_.nodes[c].style.position == Position::Absolute)
                    e_.static_origin[c] = {pb_start[0], pb_start[1], inner_[0], inner_[1]};
            }
        }
        out.size = {clamp_length(sz_[0]), clamp_length(sz_[1])};
        out.content = {extent[0] + r_.padding[1], extent[1] + r_.padding[2]};
        return out;
    }
};

}  // namespace

Output Impl::layout_flex(NodeId n, const Inputs& in, int depth) { return FlexLayout(*this, n, in, depth).run(); }

}  // namespace ui::layout::detail
