// Flex layout, following the steps of the CSS Flexible Box Layout algorithm: collect items, determine
// their flex base and hypothetical main sizes, collect them into lines, resolve the flexible lengths,
// determine cross sizes, then align along the main axis, the cross axis and between lines.
// Items are worked on in logical order (main-start to main-end, cross-start to cross-end) and mirrored
// into physical positions at the end for the reverse directions and wrap-reverse.

#include <algorithm>

#include "layout/engine_impl.hpp"

namespace ui::layout::detail {

namespace {

AlignItems used_alignment(const NodeStyle& container, const NodeStyle& item) noexcept {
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

// Where packed boxes start and how much goes between them. Without positive free space, space-between
// falls back to flex-start, and space-around and space-evenly to safe centring: centred, or on overflow
// at the container's own start edge, which is the far end when the axis runs `reversed`.
Distribution distribute(JustifyContent j, float free, std::size_t count, bool reversed) noexcept {
    const auto n = static_cast<float>(count);
    const Distribution safe_center{free < 0 ? (reversed ? free : 0.0f) : free / 2, 0};
    switch (j) {
        case JustifyContent::Start: return {0, 0};
        case JustifyContent::End: return {free, 0};
        case JustifyContent::Center: return {free / 2, 0};
        case JustifyContent::SpaceBetween:
            return free > 0 && count > 1 ? Distribution{0, free / (n - 1)} : Distribution{0, 0};
        case JustifyContent::SpaceAround:
            return free > 0 && count > 1 ? Distribution{free / n / 2, free / n} : safe_center;
        case JustifyContent::SpaceEvenly:
            return free > 0 && count > 1 ? Distribution{free / (n + 1), free / (n + 1)} : safe_center;
    }
    return {0, 0};
}

JustifyContent as_justify(AlignContent a) noexcept {
    switch (a) {
        case AlignContent::Start:
        case AlignContent::Stretch:
        case AlignContent::Normal: return JustifyContent::Start;
        case AlignContent::End: return JustifyContent::End;
        case AlignContent::Center: return JustifyContent::Center;
        case AlignContent::SpaceBetween: return JustifyContent::SpaceBetween;
        case AlignContent::SpaceAround: return JustifyContent::SpaceAround;
        case AlignContent::SpaceEvenly: return JustifyContent::SpaceEvenly;
    }
    return JustifyContent::Start;
}

float outer_main(const FlexItem& it, float main) noexcept { return main + it.margin[0] + it.margin[1]; }

// An item's automatic minimum through its aspect ratio (`scale`: main size per cross size): the cross
// axis's minimum (padding and border included) bounds it too, and so does its maximum where `capped`
// (browsers leave that out in a row whose item's height is definite).
float through_ratio(float content_min, float scale, SizeLimits cross, bool capped) noexcept {
    const float lo = cross.lo * scale;
    content_min = std::max(content_min, lo);
    return capped ? std::min(content_min, std::max(cross.hi * scale, lo)) : content_min;
}

// Resolve the flexible lengths of one line: grow or shrink every unfrozen item by its share of the free
// space, clamp, freeze the violators, and repeat until every item is frozen. Sums are kept in double
// and violations below a thousandth of a pixel ignored, so rounding never costs another pass over a
// long line. Steps that follow each other are done in one walk over the line (in the same order, so
// the sums are the same), as a long line is walked from memory each time.
void resolve_flexible_lengths(std::span<FlexItem> line, float inner_main, float gap) {
    const double gaps = double(gap) * double(line.empty() ? 0 : line.size() - 1);
    double hypothetical_sum = gaps;
    for (const FlexItem& it : line) hypothetical_sum += outer_main(it, it.hypothetical_main);
    const bool growing = hypothetical_sum < inner_main;
    bool out_of_range = false;  // a frozen size that clamp_length() would change
    auto frozen_in_range = [&](const FlexItem& it) {
        out_of_range = out_of_range || bits(clamp_length(it.target_main)) != bits(it.target_main);
    };

    // Size inflexible items, and sum what the first round needs: the space they and the others' flex
    // base sizes use, and the flexible items' factors.
    double used = gaps, factor_sum = 0, scaled_sum = 0;
    bool any = false;
    for (FlexItem& it : line) {
        const float factor = growing ? it.grow : it.shrink;
        it.target_main = it.hypothetical_main;
        it.frozen = factor == 0.0f || (growing && it.flex_base > it.hypothetical_main) ||
                    (!growing && it.flex_base < it.hypothetical_main);
        used += outer_main(it, it.frozen ? it.target_main : it.flex_base);
        if (it.frozen) {
            frozen_in_range(it);
            continue;
        }
        any = true;
        factor_sum += growing ? it.grow : it.shrink;
        scaled_sum += double(it.shrink) * std::max(0.0f, it.flex_base - it.pb_main);
    }
    const double initial_free = double(inner_main) - used;
    constexpr float EPSILON = 1e-3f;

    for (std::size_t guard = 0; guard <= line.size() && any; ++guard) {
        double remaining = double(inner_main) - used;
        if (factor_sum < 1.0) {
            const double scaled = initial_free * factor_sum;
            if (std::abs(scaled) < std::abs(remaining)) remaining = scaled;
        }
        // Distribute it, and fix min/max violations.
        double total_violation = 0;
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
            const float clamped = clamp_min_max(it.target_main, it.min_main, it.max_main);
            const float violation = clamped - it.target_main;
            it.violation = std::abs(violation) < EPSILON ? 0.0f : violation;
            it.target_main = clamped;
            total_violation += it.violation;
        }
        // Freeze over-flexed items, and sum again for the next round.
        used = gaps, factor_sum = 0, scaled_sum = 0;
        any = false;
        for (FlexItem& it : line) {
            if (!it.frozen && (total_violation == 0.0 || (total_violation > 0 && it.violation > 0) ||
                               (total_violation < 0 && it.violation < 0))) {
                it.frozen = true;
                frozen_in_range(it);
            }
            used += outer_main(it, it.frozen ? it.target_main : it.flex_base);
            if (it.frozen) continue;
            any = true;
            factor_sum += growing ? it.grow : it.shrink;
            scaled_sum += double(it.shrink) * std::max(0.0f, it.flex_base - it.pb_main);
        }
    }
    if (out_of_range || any) {
        for (FlexItem& it : line) it.target_main = clamp_length(it.target_main);
    }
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
        const OwnSize own = e_.resolve_own_size(s_, in_, r_);
        sz_ = own.size, lo_ = own.lo, hi_ = own.hi, definite_height_ = own.definite[1], from_ratio_ = own.from_ratio;
        width_given_ = known(own.size[0]);
        items_.clear();
        lines_.clear();
    }

    Output run() {
        determine_width();
        lay_out_lines();
        align_lines();
        for (const FlexLine& line : lines_) align_line(line);
        return place_items();
    }

private:
    Impl& e_;
    const NodeId n_;
    const Inputs& in_;
    const int depth_;
    const NodeStyle& s_;
    const Resolved r_;
    const bool perform_, row_, main_reverse_, wrap_, wrap_reverse_;
    const int M, C;  // the main and cross axes
    std::vector<FlexItem>& items_;
    std::vector<FlexLine>& lines_;
    std::array<float, 2> sz_{}, lo_{}, hi_{};
    bool definite_height_ = false;
    std::array<bool, 2> from_ratio_{};  // a size drawn through the aspect ratio, which the content may grow
    bool width_given_ = false;          // known before the content was asked
    std::array<float, 2> inner_{};
    // What the items' percentages resolve against: the inner size where it is definite.
    std::array<float, 2> percent_{};
    float gap_main_ = 0, gap_cross_ = 0;
    bool absolute_children_ = false;

    // From the items to sized lines and a sized container.
    void lay_out_lines() {
        break_lines();
        determine_main_size();
        for (const FlexLine& line : lines_) resolve_line(line);
        determine_hypothetical_cross_sizes();
        determine_line_cross_sizes();
        determine_cross_size();
    }

    // From the items to lines of their hypothetical main sizes.
    void break_lines() {
        inner_ = {known(sz_[0]) ? std::max(0.0f, sz_[0] - r_.pb(0)) : UNKNOWN,
                  known(sz_[1]) ? std::max(0.0f, sz_[1] - r_.pb(1)) : UNKNOWN};
        percent_ = {inner_[0], definite_height_ ? inner_[1] : UNKNOWN};
        gap_main_ = std::max(0.0f, e_.edge(row_ ? e_.cold(s_).column_gap() : e_.cold(s_).row_gap(), percent_[M]));
        gap_cross_ = std::max(0.0f, e_.edge(row_ ? e_.cold(s_).row_gap() : e_.cold(s_).column_gap(), percent_[C]));
        collect_items();
        collect_lines();
    }

    [[nodiscard]] bool in_flow(NodeId c) const {
        const NodeStyle& cs = e_.nodes[c].style;
        return cs.display != Display::None && cs.position != Position::Absolute;
    }

    // How an item's content is measured along the cross axis when its cross size is not fixed.
    [[nodiscard]] AvailableSpace cross_space(float margin_cross) const {
        if (known(inner_[C])) return AvailableSpace::definite(std::max(0.0f, inner_[C] - margin_cross));
        return {in_.avail[C].kind == AvailableKind::MinContent ? AvailableKind::MinContent : AvailableKind::MaxContent, 0};
    }

    float intrinsic_width(AvailableKind kind) {
        const float gap = std::max(0.0f, e_.edge(e_.cold(s_).column_gap(), UNKNOWN));
        // Percentages of a definite height resolve while the width is found.
        const float inner_h = definite_height_ ? std::max(0.0f, sz_[1] - r_.pb(1)) : UNKNOWN;
        // A row sums its items held to their flex base sizes (negative ones too: only the total is
        // floored); a wrapping row is at least as wide as its widest item, a column as its widest item.
        const bool summed = row_ && !(wrap_ && kind == AvailableKind::MinContent);
        float sum = 0, largest = 0;
        std::size_t count = 0;
        for (NodeId c : e_.children(n_)) {
            if (!in_flow(c)) continue;
            const Inputs base = contribution_inputs(c, inner_h);
            if (summed) {
                sum += main_contribution(c, kind, base);
            }
            if (!summed || (wrap_ && kind == AvailableKind::MaxContent)) {
                const AvailableKind widest = row_ && wrap_ ? AvailableKind::MinContent : kind;
                largest = std::max(largest, e_.intrinsic_contribution(c, 0, widest, depth_, base));
            }
            ++count;
        }
        if (count > 1) sum += gap * static_cast<float>(count - 1);
        return std::max(0.0f, summed ? std::max(sum, largest) : largest) + r_.pb(0);
    }

    // An item's contribution to a row's intrinsic width: its content or preferred size, held to its flex
    // base size from above when it cannot grow and from below when it cannot shrink, then to its min and
    // max sizes (the automatic minimum included).
    // What is known of an item while the container's width is found: a row stretches it to a definite
    // single line's height.
    [[nodiscard]] Inputs contribution_inputs(NodeId c, float inner_h) const {
        Inputs ci;
        ci.parent[1] = inner_h;
        const NodeStyle& cs = e_.nodes[c].style;
        const bool stretches = used_alignment(s_, cs) == AlignItems::Stretch && cs.height().is_auto() &&
                               !cs.margin(0).is_auto() && !cs.margin(2).is_auto();
        if (row_ && !wrap_ && known(inner_h) && stretches) {
            const Resolved cr = e_.resolve_box(c, UNKNOWN);
            const SizeLimits lim = e_.size_limits(cs, 1, ci.parent, cr, false);
            ci.known[1] = clamp_min_max(inner_h - cr.margin_sum(1), lim.lo, lim.hi);
            // Its width through the ratio of that height still grows to its content here, also where it is
            // a percentage of the width being found (which is auto here).
            if (cs.aspect_ratio > 0.0f && !known(e_.size(cs.width(), UNKNOWN))) ci.unsized = 1u;
        }
        return ci;
    }

    float main_contribution(NodeId c, AvailableKind kind, const Inputs& given) {
        const float outer = e_.intrinsic_contribution(c, 0, kind, depth_, given);
        const NodeStyle& cs = e_.nodes[c].style;
        // An auto basis is the contribution itself; a percentage of the size being found is the content's.
        const float basis = cs.flex_basis().is_auto() ? UNKNOWN : e_.size(cs.flex_basis(), UNKNOWN);
        if (!known(basis)) return outer;
        const Resolved cr = e_.resolve_box(c, UNKNOWN);
        const float margins = cr.margin_sum(0);
        const float content = outer - margins;
        float w = content;
        const float base = std::max(basis, cr.pb(0));
        if (cs.flex_grow == 0.0f) w = std::min(w, base);
        if (cs.flex_shrink == 0.0f) w = std::max(w, base);
        const SizeLimits lim = e_.size_limits(cs, 0, {UNKNOWN, UNKNOWN}, cr, false);
        float lo = lim.lo;
        const float hi = lim.hi;
        if (w < content && cs.min_width().is_auto() && cs.overflow_x == Overflow::Visible) {
            Inputs ci = given;
            ci.avail[0] = AvailableSpace::min_content();
            ci.unsized = ci.unclamped = 1u;
            float auto_min = e_.compute(c, ci, depth_ + 1).size[0];
            if (cs.aspect_ratio > 0.0f) {
                const SizeLimits cross = e_.size_limits(cs, 1, given.parent, cr, false);
                auto_min = through_ratio(auto_min, cs.aspect_ratio, cross, !known(given.known[1]));
            }
            auto_min = std::min(auto_min, hi);
            const float specified = e_.size(cs.width(), UNKNOWN);
            if (known(specified)) auto_min = std::min(auto_min, specified);
            lo = std::max(lo, auto_min);
        }
        return clamp_min_max(w, lo, std::max(hi, lo)) + margins;
    }

    // The max-content width of a wrapping column: its lines' total, each line sized as a line is from its
    // items' max-content contributions (not their widths at the heights they flex to, as browsers do), so
    // baseline-aligned items widen it too. The container's state is left as it was.
    float column_lines_width() {
        break_lines();
        const float inner_h = definite_height_ ? std::max(0.0f, sz_[1] - r_.pb(1)) : UNKNOWN;
        float total = gap_cross_ * static_cast<float>(lines_.size() - 1);
        for (FlexLine& line : lines_) {
            for (std::uint32_t i = line.begin; i < line.end; ++i) {
                FlexItem& it = items_[i];
                const float outer = e_.intrinsic_contribution(it.node, 0, AvailableKind::MaxContent, depth_,
                                                              contribution_inputs(it.node, inner_h));
                it.cross = outer - it.margin[2] - it.margin[3];
                // Across a column, baselines are the border boxes' left edges, measured from the cross start.
                it.baseline = it.margin[2] + (wrap_reverse_ ? it.cross : 0.0f);
            }
            size_line_cross(line);
            total += line.cross;
        }
        items_.clear();
        lines_.clear();
        return std::max(0.0f, total) + r_.pb(0);
    }

    // The width is settled first: given, styled, or shrink-to-fit from the items' contributions (a
    // wrapping column's max-content width is that of its lines, its min-content width its largest item's).
    void determine_width() {
        auto intrinsic = [&](AvailableKind kind) {
            return !row_ && wrap_ && kind == AvailableKind::MaxContent ? column_lines_width() : intrinsic_width(kind);
        };
        if (known(sz_[0])) {
            // A width drawn through the aspect ratio grows to the content's min-content width.
            if (from_ratio_[0] && e_.ratio_size_grows(s_, in_, 0))
                sz_[0] = std::max(sz_[0], std::min(intrinsic(AvailableKind::MinContent), e_.own_max(s_, in_, 0)));
            return;
        }
        float w = 0;
        if (in_.avail[0].kind == AvailableKind::Definite) {
            w = intrinsic(AvailableKind::MaxContent);
            if (w > in_.avail[0].value) w = std::max(intrinsic(AvailableKind::MinContent), in_.avail[0].value);
        } else {
            w = intrinsic(in_.avail[0].kind);
        }
        sz_[0] = clamp_min_max(w, lo_[0], hi_[0]);
        if (!known(sz_[1]) && s_.aspect_ratio > 0.0f) {
            sz_[1] = clamp_length(clamp_min_max(sz_[0] / s_.aspect_ratio, lo_[1], hi_[1]));
            // Through the ratio of a settled width, unless the content's height is asked.
            definite_height_ = !(in_.unsized & 2u);
            from_ratio_[1] = true;
        }
    }

    // A row's item with an aspect ratio and an auto height, not stretched or stretched to an indefinite
    // line no taller than it made itself, keeps the layout it had then, as browsers do (its height was
    // its ratio's, grown by the content).
    [[nodiscard]] bool keeps_own_height(const FlexItem& it) const {
        return row_ && it.cross_auto && !it.stretch_definite && it.cross == it.own_cross &&
               e_.nodes[it.node].style.aspect_ratio > 0.0f;
    }

    [[nodiscard]] bool stretched(const FlexItem& it) const {
        return it.align == AlignItems::Stretch && it.cross_auto && !it.margin_auto[2] && !it.margin_auto[3];
    }

    // The inputs of an item's layout. Percentages inside it see a size it is given as definite only where
    // CSS makes it so: a cross size it sets or is stretched to, a main size after flexing in a container
    // of definite main size.
    [[nodiscard]] Inputs item_inputs(const FlexItem& it) const {
        Inputs ci;
        ci.parent = percent_;
        if (row_) ci.indefinite_height = !stretched(it) && !known(it.size_cross);
        else ci.indefinite_height = !known(percent_[M]) && !definite_basis(it);
        return ci;
    }

    // Whether browsers count an item's main size after flexing as definite in a container whose main size
    // is not: when its flex basis (or, for an auto one, its main size) resolves, and always with an
    // aspect ratio. A percentage basis of such a container is the content's, whatever the item's own
    // size.
    [[nodiscard]] bool definite_basis(const FlexItem& it) const {
        const NodeStyle& cs = e_.nodes[it.node].style;
        const Length basis = cs.flex_basis();
        if (cs.aspect_ratio > 0.0f) return true;
        return basis.is_auto() ? known(it.size_main) : known(e_.size(basis, percent_[M]));
    }

    // The automatic minimum size: the content's min-content size, capped by a specified size.
    void apply_automatic_minimum(FlexItem& it) {
        if (!it.auto_min_pending) return;
        it.auto_min_pending = false;
        const Node& item = e_.nodes[it.node];
        float content_min = it.pb_main;
        if (item.child_count > 0 || item.measured() || item.style.aspect_ratio > 0.0f) {
            Inputs ci = item_inputs(it);
            ci.known[C] = it.auto_min_cross_known;
            ci.avail[C] = it.auto_min_cross_avail;
            ci.avail[M] = AvailableSpace::min_content();
            ci.unsized = ci.unclamped = static_cast<std::uint8_t>(1u << M);
            content_min = e_.compute(it.node, ci, depth_ + 1).size[M];
        }
        const NodeStyle& cs = item.style;
        if (cs.aspect_ratio > 0.0f) {
            const float scale = row_ ? cs.aspect_ratio : 1.0f / cs.aspect_ratio;
            const bool capped = !row_ || !known(it.auto_min_cross_known);
            content_min = through_ratio(content_min, scale, {it.min_cross, it.max_cross}, capped);
        }
        content_min = std::min(content_min, it.max_main);
        const float auto_min = known(it.size_main) ? std::min(it.size_main, content_min) : content_min;
        it.min_main = std::max(it.min_main, std::min(auto_min, it.max_main));
        it.max_main = std::max(it.max_main, it.min_main);
    }

    // Collect the flex items and determine each one's flex base size and hypothetical main size.
    void collect_items() {
        const std::span<const NodeId> children = e_.children(n_);
        // The items of a long line are far apart in memory: fetch a few ahead (the first few at once).
        for (std::size_t i = 0; i < std::min(children.size(), PREFETCH_AHEAD); ++i) e_.prefetch_node(children[i]);
        for (std::size_t i = 0; i < children.size(); ++i) {
            if (i + PREFETCH_AHEAD < children.size()) e_.prefetch_node(children[i + PREFETCH_AHEAD]);
            const NodeId c = children[i];
            const NodeStyle& cs = e_.nodes[c].style;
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

    void make_item(FlexItem& it, NodeId c, const NodeStyle& cs) {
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
        const std::array<Length, 2> pref{cs.width(), cs.height()};
        const std::array<Length, 2> mins{cs.min_width(), cs.min_height()};
        it.pb_main = cr.pb(M);
        it.pb_cross = cr.pb(C);
        it.size_main = e_.size(pref[M], percent_[M]);
        it.size_cross = e_.size(pref[C], percent_[C]);
        it.cross_auto = pref[C].is_auto();
        // An item's limits do not carry over through its aspect ratio (only its automatic minimum does).
        const SizeLimits main = e_.size_limits(cs, M, percent_, cr, false);
        const SizeLimits cross = e_.size_limits(cs, C, percent_, cr, false);
        it.min_main = main.lo, it.max_main = main.hi;
        it.min_cross = cross.lo, it.max_cross = cross.hi;
        it.grow = cs.flex_grow;
        it.shrink = cs.flex_shrink;
        it.align = used_alignment(s_, cs);
        const float margin_cross = it.margin[2] + it.margin[3];
        it.stretch_definite = !wrap_ && stretched(it) && known(percent_[C]);
        float cross_definite = UNKNOWN;
        if (known(it.size_cross)) cross_definite = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
        else if (it.stretch_definite)
            cross_definite = clamp_min_max(inner_[C] - margin_cross, it.min_cross, it.max_cross);
        const float ratio = cs.aspect_ratio > 0.0f ? (row_ ? cs.aspect_ratio : 1.0f / cs.aspect_ratio) : 0.0f;

        // Determine the flex base size: a definite basis, one through the aspect ratio, or the content's.
        // A percentage basis of an indefinite container is the content's, whatever the item's own size;
        // the content's size is asked without the item's own size (nor a ratio size definite for the
        // percentages inside).
        const Length basis = cs.flex_basis().is_auto() ? pref[M] : cs.flex_basis();
        float base = e_.size(basis, percent_[M]);
        bool content_base = false;
        if (known(base)) {
            base = std::max(base, it.pb_main);
        } else if (ratio > 0.0f && known(cross_definite)) {
            base = std::max(cross_definite * ratio, it.pb_main);
        } else {
            Inputs ci = item_inputs(it);
            ci.unsized = static_cast<std::uint8_t>(1u << M);
            ci.known[C] = cross_definite;
            ci.avail[C] = cross_space(margin_cross);
            const bool min_content = !known(inner_[M]) && in_.avail[M].kind == AvailableKind::MinContent;
            ci.avail[M] = min_content ? AvailableSpace::min_content() : AvailableSpace::max_content();
            ci.unclamped = static_cast<std::uint8_t>(1u << M);
            // A column being laid out usually keeps its items at these heights.
            ci.speculate = perform_ && M == 1 && known(cross_definite);
            base = e_.compute(c, ci, depth_ + 1).size[M];
            content_base = true;
            // Without a definite cross size, the content's size of an auto main size is the ratio's of the
            // cross one, so the cross axis's min and max sizes hold it through the ratio too (as browsers
            // do; the flexed size is not held).
            if (ratio > 0.0f && pref[M].is_auto() && cs.flex_basis().is_auto())
                base = clamp_min_max(base, std::max(it.min_cross * ratio, it.pb_main),
                                     std::max(it.max_cross * ratio, it.pb_main));
        }
        it.flex_base = base;

        // Scroll containers have no automatic minimum. A base size taken from the content is at least its
        // min-content size, so there the minimum matters only when the line shrinks and is found then.
        const Overflow main_overflow = row_ ? cs.overflow_x : cs.overflow_y;
        if (mins[M].is_auto() && main_overflow == Overflow::Visible) {
            it.auto_min_cross_known = cross_definite;
            it.auto_min_cross_avail = cross_space(margin_cross);
            it.auto_min_pending = true;
            if (!content_base || cs.aspect_ratio > 0.0f) apply_automatic_minimum(it);
        }
        it.hypothetical_main = clamp_min_max(it.flex_base, it.min_main, it.max_main);
    }

    // Where lines break when the main size is not known yet (a column's height): at the container's max
    // size. Measured for its content's size (a flex base size, an automatic minimum), it still breaks
    // them at its own size or max size, though percentages there do not resolve, and its size is then its
    // longest line.
    [[nodiscard]] float line_limit() const { return known(inner_[M]) ? inner_[M] : open_line_limit(); }

    [[nodiscard]] float open_line_limit() const {
        float outer = hi_[M];
        if ((in_.unclamped | in_.unsized) & (1u << M)) {
            std::array<float, 2> parent = in_.parent;
            parent[M] = UNKNOWN;
            const SizeLimits lim = e_.size_limits(s_, M, parent, r_);
            const float styled = e_.size(M == 0 ? s_.width() : s_.height(), UNKNOWN);
            outer = known(styled) ? clamp_min_max(styled, lim.lo, lim.hi) : lim.hi;
        }
        return outer < INF ? std::max(0.0f, outer - r_.pb(M)) : INF;
    }

    // Collect the items into flex lines. A column given a height that is not definite keeps the lines it
    // breaks without it when they come to that height (it is the height they chose, as for a row's item
    // sized to its content); negative margins can make them differ.
    void collect_lines() {
        if (wrap_ && !row_ && in_.indefinite_height && known(inner_[M])) {
            collect_lines(open_line_limit());
            float largest = 0;
            for (const FlexLine& line : lines_) largest = std::max(largest, line.hypothetical);
            if (clamp_min_max(largest + r_.pb(M), lo_[M], hi_[M]) == sz_[M]) return;
            lines_.clear();
        }
        collect_lines(wrap_ ? line_limit() : INF);
    }

    void collect_lines(float limit) {
        FlexLine line{0, 0};
        float used = 0;
        for (std::uint32_t i = 0; i < items_.size(); ++i) {
            const float outer = outer_main(items_[i], items_[i].hypothetical_main);
            if (wrap_ && i > line.begin && used + gap_main_ + outer > limit + 0.001f) {
                line.end = i;
                line.hypothetical = used;
                lines_.push_back(line);
                line = {i, i};
                used = 0;
            }
            used += (i > line.begin ? gap_main_ : 0.0f) + outer;
        }
        line.end = static_cast<std::uint32_t>(items_.size());
        line.hypothetical = used;
        lines_.push_back(line);
    }

    // Determine the main size of the flex container when its content decides it.
    void determine_main_size() {
        if (known(inner_[M]) && !(M == 1 && from_ratio_[1])) return;
        float largest = 0;
        for (const FlexLine& line : lines_) largest = std::max(largest, line.hypothetical);
        if (known(inner_[M])) grow_ratio_height(largest);
        else sz_[M] = clamp_min_max(largest + r_.pb(M), lo_[M], hi_[M]);
        inner_[M] = std::max(0.0f, sz_[M] - r_.pb(M));
    }

    // A height drawn through the aspect ratio grows to hold content of this inner height, as far as the
    // container's own max-height lets it (its automatic minimum).
    void grow_ratio_height(float content) {
        if (!from_ratio_[1] || !e_.ratio_size_grows(s_, in_, 1)) return;
        // Asked for its content height as a column's flex item, a width the content chose is the ratio
        // of that height instead, so the max-width holds the height back through the ratio.
        float most = e_.own_max(s_, in_, 1);
        if (!width_given_ && (in_.unclamped & 2u)) most = std::min(most, hi_[0] / s_.aspect_ratio);
        sz_[1] = std::max(sz_[1], std::min(content + r_.pb(1), most));
        inner_[1] = std::max(0.0f, sz_[1] - r_.pb(1));
    }

    // Resolve the flexible lengths of a line, finding the automatic minimums it needs first.
    void resolve_line(const FlexLine& line) {
        const std::span<FlexItem> line_items = std::span(items_).subspan(line.begin, line.end - line.begin);
        if (line.hypothetical > inner_[M]) {
            for (FlexItem& it : line_items) apply_automatic_minimum(it);
        }
        resolve_flexible_lengths(line_items, inner_[M], gap_main_);
    }

    // Determine the hypothetical cross size of each item, laying it out at its used main size.
    void determine_hypothetical_cross_sizes() {
        for (FlexItem& it : items_) {
            it.cross = it.own_cross = hypothetical_cross_size(it, cross_space(it.margin[2] + it.margin[3]));
            // Across a column, baselines are the border boxes' left edges, measured from the cross start.
            if (!row_) it.baseline = it.margin[2] + (wrap_reverse_ ? it.cross : 0.0f);
        }
    }

    // An item's cross size sized into `space` (a content-sized one fits it there).
    float hypothetical_cross_size(FlexItem& it, AvailableSpace space) {
        const float margin_cross = it.margin[2] + it.margin[3];
        const bool need_baseline = row_ && it.align == AlignItems::Baseline;
        if (it.stretch_definite && !need_baseline) return clamp_min_max(inner_[C] - margin_cross, it.min_cross, it.max_cross);
        if (known(it.size_cross) && !need_baseline) return clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
        Inputs ci = item_inputs(it);
        ci.known[M] = it.target_main;
        if (known(it.size_cross)) ci.known[C] = clamp_min_max(it.size_cross, it.min_cross, it.max_cross);
        else if (it.stretch_definite) ci.known[C] = clamp_min_max(inner_[C] - margin_cross, it.min_cross, it.max_cross);
        ci.avail[M] = AvailableSpace::definite(it.target_main);
        ci.avail[C] = space;
        // A row being laid out usually keeps its items at these heights (unless laying one out may
        // answer otherwise than sizing it).
        ci.speculate = perform_ && row_ && !e_.nodes[it.node].sized_leaf_below;
        const Output co = e_.compute(it.node, ci, depth_ + 1);
        // Items without a baseline are aligned by their border-box bottom edge. The ascent is measured from
        // the cross-start margin edge, the bottom one in wrap-reverse.
        const float from_top = !known(co.baseline) ? co.size[1] : co.baseline;
        it.baseline = it.margin[2] + (wrap_reverse_ ? co.size[1] - from_top : from_top);
        return co.size[C];
    }

    // Calculate the cross size of each flex line; a single line fills a definite container.
    void determine_line_cross_sizes() {
        for (FlexLine& line : lines_) size_line_cross(line);
        if (C == 1) grow_ratio_height(total_line_cross());
        if (wrap_) return;
        if (known(inner_[C])) {
            lines_[0].cross = inner_[C];
        } else {
            lines_[0].cross = clamp_min_max(lines_[0].cross, std::max(0.0f, lo_[C] - r_.pb(C)),
                                            std::max(0.0f, hi_[C] - r_.pb(C)));
        }
    }

    // A line's cross size from its items' cross sizes and baselines: its largest outer cross size, or the
    // extent of its baseline-aligned items about their shared baseline where that is more.
    void size_line_cross(FlexLine& line) const {
        // Negative margins may pull an item's outer size or ascent below zero; only the line is floored.
        float largest = 0, ascent = -INF, descent = -INF;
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
        const bool baselines = ascent > -INF;
        line.max_ascent = baselines ? ascent : 0.0f;
        line.cross = std::max(largest, baselines ? ascent + descent : 0.0f);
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
        const bool stretch = s_.align_content == AlignContent::Stretch || s_.align_content == AlignContent::Normal;
        if (wrap_ && stretch && free > 0) {
            for (FlexLine& line : lines_) line.cross += free / static_cast<float>(lines_.size());
            free = 0;
        }
        const Distribution d =
            wrap_ ? distribute(as_justify(s_.align_content), free, lines_.size(), wrap_reverse_) : Distribution{};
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
        const bool wider_than_container = !row_ && wrap_ && line.cross > inner_[C];
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            FlexItem& it = items_[i];
            used += outer_main(it, it.target_main);
            auto_margins += int(it.margin_auto[0]) + int(it.margin_auto[1]);
            if (stretched(it)) it.cross = clamp_min_max(line.cross - it.margin[2] - it.margin[3], it.min_cross, it.max_cross);
            else if (wider_than_container) refit_cross(it, line.cross - it.margin[2] - it.margin[3]);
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
        const Distribution d = distribute(s_.justify_content, free, line.end - line.begin, main_reverse_);
        float pos = d.leading;
        for (std::uint32_t i = line.begin; i < line.end; ++i) {
            FlexItem& it = items_[i];
            pos += it.margin[0];
            it.offset_main = pos;
            pos += it.target_main + it.margin[1] + gap_main_ + d.between;
            it.offset_cross = line.offset + cross_offset(it, line) + it.margin[2];
        }
    }

    // A wrapping column's item sized to its content fits it into its line, which its wider items may
    // make wider than the container.
    void refit_cross(FlexItem& it, float room) {
        if (known(it.size_cross) || it.stretch_definite || it.cross >= room) return;
        it.cross = hypothetical_cross_size(it, AvailableSpace::definite(room));
        it.baseline = it.margin[2] + (wrap_reverse_ ? it.cross : 0.0f);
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
        std::array<float, 2> reach{NO_REACH, NO_REACH};
        const std::array<float, 2> origin = reach_origin(s_);
        const std::array<float, 2> pb_start{r_.pb_start(0), r_.pb_start(1)};
        // The container's baseline comes from its top (or left) line: that line's baseline-aligned items
        // in a row, else its first item on screen.
        const std::size_t baseline_line = wrap_reverse_ ? lines_.size() - 1 : 0;
        float first_baseline = UNKNOWN, aligned_baseline = UNKNOWN;
        for (std::size_t li = 0; li < lines_.size(); ++li) {
            const FlexLine& line = lines_[li];
            const std::uint32_t first_on_screen = main_reverse_ ? line.end - 1 : line.begin;
            for (std::uint32_t i = line.begin; i < line.end; ++i) {
                if (perform_ && i + 2 * PREFETCH_AHEAD < items_.size()) e_.prefetch_node(items_[i + 2 * PREFETCH_AHEAD].node);
                if (perform_ && i + PREFETCH_AHEAD < items_.size()) e_.prefetch_layout(items_[i + PREFETCH_AHEAD].node);
                const FlexItem& it = items_[i];
                std::array<float, 2> pos{}, item_size{};
                item_size[M] = it.target_main;
                item_size[C] = it.cross;
                pos[M] = main_reverse_ ? inner_[M] - it.offset_main - it.target_main : it.offset_main;
                pos[C] = wrap_reverse_ ? inner_[C] - it.offset_cross - it.cross : it.offset_cross;
                pos[0] += pb_start[0];
                pos[1] += pb_start[1];

                const bool first_item = li == baseline_line && i == first_on_screen;
                const bool aligned_source =
                    row_ && li == baseline_line && it.align == AlignItems::Baseline && !known(aligned_baseline);
                if (perform_ || first_item || aligned_source) {
                    Inputs ci = item_inputs(it);
                    ci.known = item_size;
                    ci.avail = {AvailableSpace::definite(item_size[0]), AvailableSpace::definite(item_size[1])};
                    ci.run = in_.run;
                    if (keeps_own_height(it)) {
                        // Laid out as when its height was found, with percentages of its ratio height.
                        ci.known[C] = UNKNOWN;
                        ci.avail[C] = cross_space(it.margin[2] + it.margin[3]);
                    }
                    const Output co = e_.compute(it.node, ci, depth_ + 1);
                    if (perform_) {
                        e_.boxes[it.node].position = {pos[0], pos[1]};
                        e_.place_relative(it.node, percent_[0], percent_[1]);
                        e_.take_reach(it.node, origin, reach);
                    }
                    const float baseline = pos[1] + (known(co.baseline) ? co.baseline : co.size[1]);
                    if (first_item) first_baseline = baseline;
                    if (aligned_source) aligned_baseline = baseline;
                }
                // The physical right and bottom margins, from the logical main-end and cross-end ones.
                const float main_far = main_reverse_ ? it.margin[0] : it.margin[1];
                const float cross_far = wrap_reverse_ ? it.margin[2] : it.margin[3];
                extent[0] = std::max(extent[0], flow_end(pos[0], item_size[0], row_ ? main_far : cross_far));
                extent[1] = std::max(extent[1], flow_end(pos[1], item_size[1], row_ ? cross_far : main_far));
            }
        }
        out.baseline = known(aligned_baseline) ? aligned_baseline : first_baseline;
        if (perform_ && absolute_children_) {
            for (NodeId c : e_.children(n_)) {
                if (e_.nodes[c].style.position == Position::Absolute)
                    e_.static_origin[c] = {pb_start[0], pb_start[1], inner_[0], inner_[1]};
            }
        }
        out.size = {clamp_length(sz_[0]), clamp_length(sz_[1])};
        out.content = content_extent(s_, r_, out.size, !items_.empty(), extent, reach);
        return out;
    }
};

}  // namespace

Output Impl::layout_flex(NodeId n, const Inputs& in, int depth) { return FlexLayout(*this, n, in, depth).run(); }

}  // namespace ui::layout::detail
