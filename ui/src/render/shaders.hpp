#pragma once
// GLSL 3.30 sources of the renderer's programs. Every program draws instanced unit quads (a
// four-vertex strip) whose per-instance data is a row of vec4 attributes; positions are device
// pixels with the origin at the top left. The renderer puts the #version line and the ROUNDED_MASK
// and MASK_LOCATION definitions in front of these parts.

namespace ui::shaders {

inline constexpr const char* common_vertex = R"(
uniform vec2 u_viewport;
vec2 unit_corner() { return vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)); }
vec4 to_ndc(vec2 p) { return vec4(p.x / u_viewport.x * 2.0 - 1.0, 1.0 - p.y / u_viewport.y * 2.0, 0.0, 1.0); }
)";

// Every instance also carries the rounded clips of its primitive's content mask: four vec4
// attributes after its own, at the locations the renderer defines as MASK_LOCATION0..3 (a rectangle
// and its radii, twice). The vertex body calls pass_mask(). Built with ROUNDED_MASK 0 (for frames
// where no primitive of the program sits in a rounded clip) a program ignores them: less to compile
// and less to shade per pixel.
inline constexpr const char* mask_vertex = R"(
#if ROUNDED_MASK
layout(location = MASK_LOCATION0) in vec4 a_mask_rect0;
layout(location = MASK_LOCATION1) in vec4 a_mask_radii0;
layout(location = MASK_LOCATION2) in vec4 a_mask_rect1;
layout(location = MASK_LOCATION3) in vec4 a_mask_radii1;
flat out vec4 v_mask_rect0, v_mask_radii0, v_mask_rect1, v_mask_radii1;
void pass_mask() {
    v_mask_rect0 = a_mask_rect0; v_mask_radii0 = a_mask_radii0;
    v_mask_rect1 = a_mask_rect1; v_mask_radii1 = a_mask_radii1;
}
#else
void pass_mask() {}
#endif
)";

inline constexpr const char* common_fragment = R"(
out vec4 frag_color;
// Coverage of the pixel centred at p by the clip rectangle (x, y, w, h).
float clip_coverage(vec2 p, vec4 clip) {
    vec2 d = min(p - clip.xy, clip.xy + clip.zw - p);
    vec2 c = clamp(d + 0.5, 0.0, 1.0);
    return c.x * c.y;
}
// Radii are (top left, top right, bottom right, bottom left); p is relative to the centre.
float pick_radius(vec2 p, vec4 r) { return p.x < 0.0 ? (p.y < 0.0 ? r.x : r.w) : (p.y < 0.0 ? r.y : r.z); }
float rounded_rect_sdf(vec2 p, vec2 half_size, float radius) {
    vec2 q = abs(p) - half_size + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
#if ROUNDED_MASK
flat in vec4 v_mask_rect0, v_mask_radii0, v_mask_rect1, v_mask_radii1;
// Coverage by one rounded clip; an unused one has no radius and covers everything.
float rounded_clip_coverage(vec2 p, vec4 rect, vec4 radii) {
    if (max(max(radii.x, radii.y), max(radii.z, radii.w)) <= 0.0) return 1.0;
    vec2 half_size = rect.zw * 0.5;
    vec2 q = p - (rect.xy + half_size);
    return clamp(0.5 - rounded_rect_sdf(q, half_size, pick_radius(q, radii)), 0.0, 1.0);
}
// Coverage by the whole content mask: its rectangle and its rounded clips.
float mask_coverage(vec2 p, vec4 clip) {
    return clip_coverage(p, clip) * rounded_clip_coverage(p, v_mask_rect0, v_mask_radii0) *
           rounded_clip_coverage(p, v_mask_rect1, v_mask_radii1);
}
#else
float mask_coverage(vec2 p, vec4 clip) { return clip_coverage(p, clip); }
#endif
)";

// Instance: bounds, clip, colour, second colour, (gradient?, angle, stop1, stop2), border colour,
// border widths (top, right, bottom, left), corner radii.
inline constexpr const char* quad_vertex = R"(
layout(location = 0) in vec4 a_bounds;
layout(location = 1) in vec4 a_clip;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_color2;
layout(location = 4) in vec4 a_gradient;
layout(location = 5) in vec4 a_border_color;
layout(location = 6) in vec4 a_border;
layout(location = 7) in vec4 a_radii;
out vec2 v_pos;
flat out vec4 v_bounds, v_clip, v_color, v_color2, v_gradient, v_border_color, v_border, v_radii;
void main() {
    vec2 pos = a_bounds.xy - 1.0 + unit_corner() * (a_bounds.zw + 2.0);
    v_pos = pos;
    v_bounds = a_bounds; v_clip = a_clip; v_color = a_color; v_color2 = a_color2; v_gradient = a_gradient;
    v_border_color = a_border_color; v_border = a_border; v_radii = a_radii;
    pass_mask();
    gl_Position = to_ndc(pos);
}
)";

inline constexpr const char* quad_fragment = R"(
in vec2 v_pos;
flat in vec4 v_bounds, v_clip, v_color, v_color2, v_gradient, v_border_color, v_border, v_radii;
// Dots v_gradient.z apart and v_gradient.w across, one at the centre, only those wholly inside: the
// pixel takes the nearest one's coverage (dots lie far enough apart for one to touch a pixel).
float dot_coverage(vec2 p, vec2 half_size) {
    float pitch = max(v_gradient.z, 1e-5), r = v_gradient.w * 0.5;
    vec2 last = floor((half_size - r) / pitch + 1e-4);
    if (last.x < 0.0 || last.y < 0.0) return 0.0;
    vec2 k = clamp(floor(p / pitch + 0.5), -last, last);
    return clamp(0.5 - (length(p - k * pitch) - r), 0.0, 1.0);
}
vec4 background(vec2 center) {
    if (v_gradient.x < 0.5) return v_color;
    if (v_gradient.x > 1.5) return v_color * dot_coverage(v_pos - center, v_bounds.zw * 0.5);
    vec2 dir = vec2(sin(v_gradient.y), -cos(v_gradient.y));
    float len = abs(v_bounds.z * dir.x) + abs(v_bounds.w * dir.y);
    float t = dot(v_pos - center, dir) / max(len, 1e-5) + 0.5;
    float span = v_gradient.w - v_gradient.z;
    t = span > 1e-5 ? clamp((t - v_gradient.z) / span, 0.0, 1.0) : step(v_gradient.z, t);
    return mix(v_color, v_color2, t);
}
void main() {
    vec2 half_size = v_bounds.zw * 0.5;
    vec2 center = v_bounds.xy + half_size;
    vec2 p = v_pos - center;
    // Dots lie wholly inside: their edges' own coverage stands, the box's is not applied again.
    float outer = v_gradient.x > 1.5 ? 1.0 : clamp(0.5 - rounded_rect_sdf(p, half_size, pick_radius(p, v_radii)), 0.0, 1.0);
    vec4 fill = background(center);
    vec4 color = fill;
    if (any(greaterThan(v_border, vec4(0.0)))) {
        vec2 inner_min = v_bounds.xy + vec2(v_border.w, v_border.x);
        vec2 inner_max = v_bounds.xy + v_bounds.zw - vec2(v_border.y, v_border.z);
        vec2 inner_half = (inner_max - inner_min) * 0.5;
        float inside = 0.0;
        if (inner_half.x > 0.0 && inner_half.y > 0.0) {
            vec2 ip = v_pos - (inner_min + inner_half);
            float bx = ip.x < 0.0 ? v_border.w : v_border.y;
            float by = ip.y < 0.0 ? v_border.x : v_border.z;
            float ir = max(0.0, pick_radius(ip, v_radii) - max(bx, by));
            inside = clamp(0.5 - rounded_rect_sdf(ip, inner_half, min(ir, min(inner_half.x, inner_half.y))), 0.0, 1.0);
        }
        vec4 border_over_fill = v_border_color + fill * (1.0 - v_border_color.a);
        color = mix(border_over_fill, fill, inside);
    }
    frag_color = color * (outer * mask_coverage(v_pos, v_clip));
}
)";

// Instance: bounds, clip, corner radii, colour, (sigma, 0, 0, 0), the area to shade: the blurred
// extent (the bounds grown by 3 sigma + 1) or, where the casting element's box hides part of it, one
// band of it; then that box and its corner radii, cut out of the shadow.
inline constexpr const char* shadow_vertex = R"(
layout(location = 0) in vec4 a_bounds;
layout(location = 1) in vec4 a_clip;
layout(location = 2) in vec4 a_radii;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_params;
layout(location = 5) in vec4 a_area;
layout(location = 6) in vec4 a_box;
layout(location = 7) in vec4 a_box_radii;
out vec2 v_pos;
flat out vec4 v_bounds, v_clip, v_radii, v_color, v_params, v_box, v_box_radii;
void main() {
    vec2 pos = a_area.xy + unit_corner() * a_area.zw;
    v_pos = pos;
    v_bounds = a_bounds; v_clip = a_clip; v_radii = a_radii; v_color = a_color; v_params = a_params;
    v_box = a_box; v_box_radii = a_box_radii;
    pass_mask();
    gl_Position = to_ndc(pos);
}
)";

// A rounded box convolved with a gaussian: exact along x (through erf), sampled along y; shown only
// outside the casting element's rounded box.
inline constexpr const char* shadow_fragment = R"(
in vec2 v_pos;
flat in vec4 v_bounds, v_clip, v_radii, v_color, v_params, v_box, v_box_radii;
const float PI = 3.14159265;
float gaussian(float x, float sigma) { return exp(-(x * x) / (2.0 * sigma * sigma)) / (sqrt(2.0 * PI) * sigma); }
vec2 erf2(vec2 x) {
    vec2 s = sign(x), a = abs(x);
    vec2 r = 1.0 + (0.278393 + (0.230389 + 0.078108 * (a * a)) * a) * a;
    r *= r;
    return s - s / (r * r);
}
float blur_along_x(float x, float y, float sigma, float corner, vec2 half_size) {
    float delta = min(half_size.y - corner - abs(y), 0.0);
    float curved = half_size.x - corner + sqrt(max(0.0, corner * corner - delta * delta));
    vec2 integral = 0.5 + 0.5 * erf2((x + vec2(-curved, curved)) * (sqrt(0.5) / sigma));
    return integral.y - integral.x;
}
void main() {
    vec2 half_size = v_bounds.zw * 0.5;
    vec2 p = v_pos - (v_bounds.xy + half_size);
    float corner = pick_radius(p, v_radii);
    float sigma = v_params.x;
    float alpha;
    if (sigma < 0.25) {
        alpha = clamp(0.5 - rounded_rect_sdf(p, half_size, corner), 0.0, 1.0);
    } else {
        float low = p.y - half_size.y, high = p.y + half_size.y;
        float start = clamp(-3.0 * sigma, low, high), end = clamp(3.0 * sigma, low, high);
        float step_y = (end - start) / 4.0;
        float y = start + step_y * 0.5;
        alpha = 0.0;
        for (int i = 0; i < 4; ++i) {
            alpha += blur_along_x(p.x, p.y - y, sigma, corner, half_size) * gaussian(y, sigma) * step_y;
            y += step_y;
        }
    }
    float outside = 1.0;
    if (v_box.z > 0.0 && v_box.w > 0.0) {
        vec2 box_half = v_box.zw * 0.5;
        vec2 q = v_pos - (v_box.xy + box_half);
        outside = clamp(0.5 + rounded_rect_sdf(q, box_half, pick_radius(q, v_box_radii)), 0.0, 1.0);
    }
    frag_color = v_color * (alpha * outside * mask_coverage(v_pos, v_clip));
}
)";

// Instance: bounds, clip, colour, uv rectangle (normalised x, y, w, h), (rotation, 0, 0, 0).
inline constexpr const char* mono_vertex = R"(
layout(location = 0) in vec4 a_bounds;
layout(location = 1) in vec4 a_clip;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_uv;
layout(location = 4) in vec4 a_params;
out vec2 v_pos;
out vec2 v_uv;
flat out vec4 v_clip, v_color;
void main() {
    vec2 corner = unit_corner();
    vec2 local = (corner - 0.5) * a_bounds.zw;
    float c = cos(a_params.x), s = sin(a_params.x);
    vec2 pos = a_bounds.xy + a_bounds.zw * 0.5 + vec2(c * local.x - s * local.y, s * local.x + c * local.y);
    v_pos = pos;
    v_uv = a_uv.xy + corner * a_uv.zw;
    v_clip = a_clip; v_color = a_color;
    pass_mask();
    gl_Position = to_ndc(pos);
}
)";

inline constexpr const char* mono_fragment = R"(
uniform sampler2D u_atlas;
in vec2 v_pos;
in vec2 v_uv;
flat in vec4 v_clip, v_color;
void main() {
    frag_color = v_color * (texture(u_atlas, v_uv).r * mask_coverage(v_pos, v_clip));
}
)";

// Instance: bounds, clip, corner radii, uv rectangle, (opacity, grayscale, 0, 0).
inline constexpr const char* poly_vertex = R"(
layout(location = 0) in vec4 a_bounds;
layout(location = 1) in vec4 a_clip;
layout(location = 2) in vec4 a_radii;
layout(location = 3) in vec4 a_uv;
layout(location = 4) in vec4 a_params;
out vec2 v_pos;
out vec2 v_uv;
flat out vec4 v_bounds, v_clip, v_radii, v_params;
void main() {
    vec2 corner = unit_corner();
    vec2 pos = a_bounds.xy + corner * a_bounds.zw;
    v_pos = pos;
    v_uv = a_uv.xy + corner * a_uv.zw;
    v_bounds = a_bounds; v_clip = a_clip; v_radii = a_radii; v_params = a_params;
    pass_mask();
    gl_Position = to_ndc(pos);
}
)";

inline constexpr const char* poly_fragment = R"(
uniform sampler2D u_atlas;
in vec2 v_pos;
in vec2 v_uv;
flat in vec4 v_bounds, v_clip, v_radii, v_params;
void main() {
    vec4 color = texture(u_atlas, v_uv);
    if (v_params.y > 0.5) color.rgb = vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722)));
    vec2 half_size = v_bounds.zw * 0.5;
    vec2 p = v_pos - (v_bounds.xy + half_size);
    float inside = clamp(0.5 - rounded_rect_sdf(p, half_size, pick_radius(p, v_radii)), 0.0, 1.0);
    frag_color = color * (v_params.x * inside * mask_coverage(v_pos, v_clip));
}
)";

// Instance: bounds (x, y, width, height of the band), clip, colour, (thickness, wavy, 0, 0). A wavy
// line runs through the middle of its band, one thickness above and below the centre line.
inline constexpr const char* underline_vertex = R"(
layout(location = 0) in vec4 a_bounds;
layout(location = 1) in vec4 a_clip;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_params;
out vec2 v_pos;
flat out vec4 v_bounds, v_clip, v_color, v_params;
void main() {
    vec2 pos = a_bounds.xy - 1.0 + unit_corner() * (a_bounds.zw + 2.0);
    v_pos = pos;
    v_bounds = a_bounds; v_clip = a_clip; v_color = a_color; v_params = a_params;
    pass_mask();
    gl_Position = to_ndc(pos);
}
)";

inline constexpr const char* underline_fragment = R"(
in vec2 v_pos;
flat in vec4 v_bounds, v_clip, v_color, v_params;
const float PI = 3.14159265;
void main() {
    float t = v_params.x;
    float coverage;
    if (v_params.y > 0.5) {
        float amplitude = t;
        float k = 2.0 * PI / (8.0 * t);
        float x = v_pos.x - v_bounds.x;
        float centre = v_bounds.y + v_bounds.w * 0.5 + amplitude * sin(k * x);
        float slope = amplitude * k * cos(k * x);
        float d = abs(v_pos.y - centre) / sqrt(1.0 + slope * slope);
        float along = min(x, v_bounds.x + v_bounds.z - v_pos.x);
        coverage = clamp(t * 0.5 - d + 0.5, 0.0, 1.0) * clamp(along + 0.5, 0.0, 1.0);
    } else {
        vec2 half_size = v_bounds.zw * 0.5;
        coverage = clamp(0.5 - rounded_rect_sdf(v_pos - (v_bounds.xy + half_size), half_size, 0.0), 0.0, 1.0);
    }
    frag_color = v_color * (coverage * mask_coverage(v_pos, v_clip));
}
)";

// Instance: the area (device pixels, whole), (opacity, 0, 0, 0). Blends a layer target's pixels in the
// area, each the one under it, into the target beneath: the targets are the same size.
inline constexpr const char* layer_vertex = R"(
layout(location = 0) in vec4 a_area;
layout(location = 1) in vec4 a_params;
flat out float v_opacity;
void main() {
    v_opacity = a_params.x;
    pass_mask();
    gl_Position = to_ndc(a_area.xy + unit_corner() * a_area.zw);
}
)";

inline constexpr const char* layer_fragment = R"(
uniform sampler2D u_atlas;
flat in float v_opacity;
void main() {
    frag_color = texelFetch(u_atlas, ivec2(gl_FragCoord.xy), 0) * v_opacity;
}
)";

}  // namespace ui::shaders
