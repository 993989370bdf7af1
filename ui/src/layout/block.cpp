// Block layout: in-flow children stack vertically and fill the width; adjoining vertical margins
// collapse (between siblings, through empty boxes, and with the parent's when nothing separates them).

#include <algorithm>

#include "layout/engine_impl.hpp"

namespace ui::layout::detail {

namespace {

bool is_in_flow(const Style& s) noexcept {
    return s.display != Display::None && s.position != Position::Absolute;
}

}  // namespace

Output Impl::layout_block(NodeId n, const Inputs& in, int depth) {
    const Style& s = nodes[n].style;
    const Resolved r = resolve_box(n, in.parent[0]);
    std::array<float, 2> sz{}, lo{}, hi{};
    resolve_own_size(s, in, r, sz, lo, hi);
    const bool perform = in.run == RunMode::PerformLayout;
    const bool has_ratio = s.aspect_ratio > 0.0f;

    // Width: given, styled, or shrink-to-fit in the available space.
    if (!known(sz[0])) {
        auto intrinsic = [&](AvailableKind kind) {
            float w = 0;
            for (NodeId c : children(n)) {
                if (is_in_flow(nodes[c].style)) w = std::max(w, intrinsic_contribution(c, 0, kind, depth));
            }
            return w + r.pb(0);
        };
        float w = 0;
        if (in.avail[0].kind == AvailableKind::Definite) {
            w = intrinsic(AvailableKind::MaxContent);
            if (w > in.avail[0].value) w = std::max(intrinsic(AvailableKind::MinContent), in.avail[0].value);
        } else {
            w = intrinsic(in.avail[0].kind);
        }
        sz[0] = clamp_min_max(w, lo[0], hi[0]);
    }
    bool height_from_ratio = false;
    if (!known(sz[1]) && has_ratio) {
        sz[1] = clamp_length(clamp_min_max(sz[0] / s.aspect_ratio, lo[1], hi[1]));
        height_from_ratio = true;
    } else if (known(sz[1]) && has_ratio && !known(in.known[1]) && !known(size(s.height, in.parent[1]))) {
        height_from_ratio = true;  // derived from the width above
    }

    const float inner_w = std::max(0.0f, sz[0] - r.pb(0));
    const float inner_h = known(sz[1]) ? std::max(0.0f, sz[1] - r.pb(1)) : UNKNOWN;
    const bool independent = !in.block_flow || s.overflow_x != Overflow::Visible || s.overflow_y != Overflow::Visible;
    const bool collapse_top = !independent && r.padding[0] == 0 && r.border[0] == 0;
    const bool auto_height = !known(in.known[1]) && !known(size(s.height, in.parent[1])) && !height_from_ratio;
    // A min or max height keeps the last child's bottom margin inside, as browsers do.
    const bool free_height = s.min_height.is_auto() || min_size(s.min_height, in.parent[1]) == 0.0f;
    const bool collapse_bottom = !independent && r.padding[2] == 0 && r.border[2] == 0 && auto_height &&
                                 free_height && hi[1] == INF;

    Output out;
    out.top_margin = CollapsibleMargin::of(r.margin[0]);
    out.bottom_margin = CollapsibleMargin::of(r.margin[2]);
    float y = r.pb_start(1);
    CollapsibleMargin pending;
    bool leading = true;  // no child has separated this box's top margin from its children's yet
    std::array<float, 2> extent{0, 0};

    for (NodeId c : children(n)) {
        const Style& cs = nodes[c].style;
        if (cs.display == Display::None) {
            if (perform) zero_subtree(c);
            continue;
        }
        if (cs.position == Position::Absolute) {
            if (perform) static_origin[c] = {r.pb_start(0), y + (leading && collapse_top ? 0.0f : pending.resolve()), inner_w, 0};
            continue;
        }
        const Resolved cr = resolve_box(c, inner_w);
        Inputs ci;
        ci.parent = {inner_w, inner_h};
        ci.run = in.run;
        ci.block_flow = true;
        const float margins_w = cr.margin_sum(0);
        ci.avail[0] = AvailableSpace::definite(std::max(0.0f, inner_w - margins_w));
        ci.avail[1] = known(inner_h) ? AvailableSpace::definite(std::max(0.0f, inner_h - cr.margin_sum(1)))
                                     : AvailableSpace::max_content();
        const bool ratio_sized = cs.aspect_ratio > 0.0f && known(size(cs.height, inner_h));
        if (!known(size(cs.width, inner_w)) && !ratio_sized) {
            const float clo = std::max(min_size(cs.min_width, inner_w), cr.pb(0));
            const float chi = std::max(clo, max_size(cs.max_width, inner_w));
            ci.known[0] = clamp_min_max(std::max(0.0f, inner_w - margins_w), clo, chi);
        }
        const Output co = compute(c, ci, depth + 1);

        // Horizontal auto margins centre or push a box narrower than the line; they vanish on overflow.
        float ml = cr.margin[3];
        const float free = inner_w - co.size[0] - margins_w;
        if (cr.margin_auto[3] && cr.margin_auto[1]) ml = std::max(0.0f, free / 2);
        else if (cr.margin_auto[3]) ml = std::max(0.0f, free);
        const float x = r.pb_start(0) + ml;

        float child_y = 0;
        if (leading && collapse_top) {
            out.top_margin.collapse(co.top_margin);
            child_y = y;
            if (co.collapses_through) {
                out.top_margin.collapse(co.bottom_margin);
            } else {
                leading = false;
                y += co.size[1];
                pending = co.bottom_margin;
            }
        } else {
            leading = false;
            CollapsibleMargin m = pending;
            m.collapse(co.top_margin);
            child_y = y + m.resolve();
            if (co.collapses_through) {
                m.collapse(co.bottom_margin);
                pending = m;
            } else {
                y = child_y + co.size[1];
                pending = co.bottom_margin;
            }
        }
        if (perform) {
            boxes[c].position = {x, child_y};
            place_relative(c, inner_w, inner_h);
        }
        if (!known(out.baseline) && known(co.baseline)) out.baseline = child_y + co.baseline;
        extent[0] = std::max(extent[0], x + co.size[0] + cr.margin[1]);
        extent[1] = std::max(extent[1], child_y + co.size[1] + cr.margin[2]);
    }

    if (collapse_bottom && !leading) out.bottom_margin.collapse(pending);
    else if (!leading || !collapse_top) y += pending.resolve();

    const float content_h = y + r.padding[2] + r.border[2];
    if (!known(sz[1])) {
        sz[1] = clamp_min_max(content_h, lo[1], hi[1]);
    } else if (height_from_ratio && s.min_height.is_auto() && s.overflow_y == Overflow::Visible) {
        sz[1] = std::min(std::max(sz[1], content_h), std::max(hi[1], lo[1]));  // content may not overflow a ratio box
    }
    // An empty box's margins collapse through it; the parent joins both sets, placing the box by the top one.
    out.collapses_through = collapse_top && collapse_bottom && leading && sz[1] <= 0.0f;
    out.size = {clamp_length(sz[0]), clamp_length(sz[1])};
    out.content = {extent[0] + r.padding[1], extent[1] + r.padding[2]};
    return out;
}

}  // namespace ui::layout::detail
