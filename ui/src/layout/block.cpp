// Block layout: in-flow children stack vertically and fill the width; adjoining vertical margins
// collapse (between siblings, through empty boxes, and with the parent's when nothing separates them).

#include <algorithm>

#include "layout/engine_impl.hpp"

namespace ui::layout::detail {

namespace {

bool is_in_flow(const NodeStyle& s) noexcept {
    return s.display != Display::None && s.position != Position::Absolute;
}

}  // namespace

Output Impl::layout_block(NodeId n, const Inputs& in, int depth) {
    const NodeStyle& s = nodes[n].style;
    const Resolved r = resolve_box(n, in.parent[0]);
    const OwnSize own = resolve_own_size(s, in, r);
    std::array<float, 2> sz = own.size;
    const std::array<float, 2>& lo = own.lo;
    const std::array<float, 2>& hi = own.hi;
    const bool perform = in.run == RunMode::PerformLayout;
    const bool has_ratio = s.aspect_ratio > 0.0f;

    // Width: given, styled, or shrink-to-fit in the available space. Percentage heights inside resolve
    // against a definite height even while the width is found.
    auto intrinsic = [&](AvailableKind kind) {
        Inputs base;
        base.parent[1] = own.definite[1] ? std::max(0.0f, sz[1] - r.pb(1)) : UNKNOWN;
        float w = 0;
        for (NodeId c : children(n)) {
            if (is_in_flow(nodes[c].style)) w = std::max(w, intrinsic_contribution(c, 0, kind, depth, base));
        }
        return w + r.pb(0);
    };
    if (known(sz[0]) && own.from_ratio[0] && ratio_size_grows(s, in, 0)) {
        sz[0] = std::max(sz[0], std::min(intrinsic(AvailableKind::MinContent), own_max(s, in, 0)));
    } else if (!known(sz[0])) {
        float w = 0;
        if (in.avail[0].kind == AvailableKind::Definite) {
            w = intrinsic(AvailableKind::MaxContent);
            if (w > in.avail[0].value) w = std::max(intrinsic(AvailableKind::MinContent), in.avail[0].value);
        } else {
            w = intrinsic(in.avail[0].kind);
        }
        sz[0] = clamp_min_max(w, lo[0], hi[0]);
    }
    bool height_from_ratio = own.from_ratio[1];
    if (!known(sz[1]) && has_ratio) {
        sz[1] = clamp_length(clamp_min_max(sz[0] / s.aspect_ratio, lo[1], hi[1]));
        height_from_ratio = true;
    }

    const float inner_w = std::max(0.0f, sz[0] - r.pb(0));
    const float inner_h = known(sz[1]) ? std::max(0.0f, sz[1] - r.pb(1)) : UNKNOWN;
    // What the children's percentage heights resolve against: a height through the ratio of a settled
    // width is definite too.
    // (Not when the content's height is asked.)
    const float percent_h = own.definite[1] || (height_from_ratio && !(in.unsized & 2u)) ? inner_h : UNKNOWN;
    // A box aligning its content is a formatting-context root, so no margin collapses through its edges.
    const bool independent = !in.block_flow || s.overflow_x != Overflow::Visible || s.overflow_y != Overflow::Visible ||
                             s.align_content != AlignContent::Normal;
    const bool collapse_top = !independent && r.padding[0] == 0 && r.border[0] == 0;
    const bool auto_height = !known(in.known[1]) && !known(size(s.height(), in.parent[1])) && !height_from_ratio;
    const bool collapse_bottom = !independent && r.padding[2] == 0 && r.border[2] == 0 && auto_height;
    const bool free_height = s.min_height().is_auto() || min_size(s.min_height(), in.parent[1]) == 0.0f;
    // Margins collapse through an empty box of zero height as through one of auto height.
    const bool zero_height = !known(in.known[1]) && !height_from_ratio && !(size(s.height(), in.parent[1]) > 0.0f);

    Output out;
    out.top_margin = CollapsibleMargin::of(r.margin[0]);
    out.bottom_margin = CollapsibleMargin::of(r.margin[2]);
    float y = r.pb_start(1);
    CollapsibleMargin pending;
    bool leading = true;  // no child has separated this box's top margin from its children's yet
    std::array<float, 2> extent{0, 0};
    std::array<float, 2> reach{NO_REACH, NO_REACH};
    bool flowed = false;  // an in-flow child was placed
    const std::array<float, 2> origin = reach_origin(s);

    for (NodeId c : children(n)) {
        const NodeStyle& cs = nodes[c].style;
        if (cs.display == Display::None) {
            if (perform) zero_subtree(c);
            continue;
        }
        if (cs.position == Position::Absolute) {
            if (perform) static_origin[c] = {r.pb_start(0), y + (leading && collapse_top ? 0.0f : pending.resolve()), inner_w, 0};
            continue;
        }
        flowed = true;
        const Resolved cr = resolve_box(c, inner_w);
        Inputs ci;
        ci.parent = {inner_w, percent_h};
        ci.run = in.run;
        ci.block_flow = true;
        const float margins_w = cr.margin_sum(0);
        ci.avail[0] = AvailableSpace::definite(std::max(0.0f, inner_w - margins_w));
        ci.avail[1] = known(inner_h) ? AvailableSpace::definite(std::max(0.0f, inner_h - cr.margin_sum(1)))
                                     : AvailableSpace::max_content();
        const bool ratio_sized = cs.aspect_ratio > 0.0f && known(size(cs.height(), percent_h));
        if (!known(size(cs.width(), inner_w)) && !ratio_sized) {
            const SizeLimits lim = size_limits(cs, 0, ci.parent, cr);
            ci.known[0] = clamp_min_max(std::max(0.0f, inner_w - margins_w), lim.lo, lim.hi);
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
            place_relative(c, inner_w, percent_h);
            take_reach(c, origin, reach);
        }
        if (!known(out.baseline) && known(co.baseline)) out.baseline = child_y + co.baseline;
        extent[0] = std::max(extent[0], flow_end(x, co.size[0], cr.margin[1]));
        extent[1] = std::max(extent[1], flow_end(child_y, co.size[1], cr.margin[2]));
    }

    if (collapse_bottom && !leading) {
        // The last child's bottom margin collapses through this box's bottom, unless a min or max height
        // changes the height the content gives: then browsers drop it. Content that negative margins pull
        // above the top gives the height of none, which no min height changes.
        const float natural = std::max(y, r.pb_start(1)) + r.padding[2] + r.border[2];
        if (clamp_min_max(natural, lo[1], hi[1]) == natural) out.bottom_margin.collapse(pending);
    } else if (height_from_ratio && !independent && r.padding[2] == 0 && r.border[2] == 0) {
        // Nor does a height through the ratio keep it, as browsers do: it would have collapsed through
        // an auto height.
    } else if (!leading || !collapse_top) {
        y += pending.resolve();
    }
    // Margins collapsed at the end (a last child's through its own parent) end the flow too.
    if (flowed) extent[1] = std::max(extent[1], y);

    const float content_h = y + r.padding[2] + r.border[2];
    if (!known(sz[1])) {
        sz[1] = clamp_min_max(content_h, lo[1], hi[1]);
    } else if (height_from_ratio && ratio_size_grows(s, in, 1)) {
        // Content may not overflow a ratio box. Asked for its content height as a column's flex item, a
        // width the content chose is the ratio of that height instead, so the max-width holds the height
        // back through the ratio (as browsers do).
        float most = own_max(s, in, 1);
        if (!known(own.size[0]) && (in.unclamped & 2u)) most = std::min(most, hi[0] / s.aspect_ratio);
        sz[1] = std::max(sz[1], std::min(content_h, most));
    }
    const float offset = content_offset(s.align_content, sz[1] - content_h);
    if (offset > 0) {
        for (NodeId c : children(n)) {
            if (!perform || nodes[c].style.display == Display::None) continue;
            if (nodes[c].style.position == Position::Absolute) static_origin[c].y += offset;
            else boxes[c].position.y += offset;
        }
        if (known(out.baseline)) out.baseline += offset;
        extent[1] += offset;
        if (reach[1] > NO_REACH / 2) reach[1] += offset;
    }
    // An empty box's margins collapse through it; the parent joins both sets, placing the box by the top one.
    out.collapses_through = collapse_top && r.padding[2] == 0 && r.border[2] == 0 && zero_height && free_height &&
                            leading && sz[1] <= 0.0f;
    out.size = {clamp_length(sz[0]), clamp_length(sz[1])};
    out.content = content_extent(s, r, out.size, flowed, extent, reach);
    return out;
}

}  // namespace ui::layout::detail
