// Executes a frame's draw list on the CPU: each instance's quad as the vertex program places it,
// the pixels whose centres it covers, the fragment program's maths in float, and premultiplied
// blending (ONE, ONE_MINUS_SRC_ALPHA) into 8-bit channels. Where a span's colour and coverage are
// certainly constant it is blended (or stored) as a run; large targets are split into bands of rows
// drawn on threads of their own.

#include "render/software.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "render/draw_list.hpp"

namespace ui {
namespace {

using render::Program;
using render::Row;

// Device pixels [x0, x1) x [y0, y1).
struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const noexcept { return x1 <= x0 || y1 <= y0; }
};

Rect intersect(const Rect& a, const Rect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

int to_int(float v) {
    constexpr float limit = 1 << 28;
    return v == v ? static_cast<int>(std::clamp(v, -limit, limit)) : 0;
}

// The pixels whose centres lie in [left, right) x (top, bottom]: what GL rasterises of an
// axis-aligned quad (its rows count from the bottom, so the bottom edge of ours is its top one).
Rect covered(float left, float top, float right, float bottom) {
    if (!(right > left) || !(bottom > top)) return {};
    return {to_int(std::ceil(left - 0.5f)), to_int(std::floor(top - 0.5f)) + 1, to_int(std::ceil(right - 0.5f)),
            to_int(std::floor(bottom - 0.5f)) + 1};
}

// The pixels whose centres lie in [left, right] x [top, bottom]: where a coverage known to be whole
// from these bounds inwards holds.
Rect within(float left, float top, float right, float bottom) {
    if (!(right >= left) || !(bottom >= top)) return {};
    return {to_int(std::ceil(left - 0.5f)), to_int(std::ceil(top - 0.5f)), to_int(std::floor(right - 0.5f)) + 1,
            to_int(std::floor(bottom - 0.5f)) + 1};
}

float saturate(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

float clip_coverage(float px, float py, const Row& c) {
    const float dx = std::min(px - c[0], c[0] + c[2] - px), dy = std::min(py - c[1], c[1] + c[3] - py);
    return saturate(dx + 0.5f) * saturate(dy + 0.5f);
}

// Radii are (top left, top right, bottom right, bottom left); p is relative to the centre.
float pick_radius(float x, float y, const Row& r) { return x < 0 ? (y < 0 ? r[0] : r[3]) : (y < 0 ? r[1] : r[2]); }

float rounded_rect_sdf(float px, float py, float hx, float hy, float radius) {
    const float qx = std::abs(px) - hx + radius, qy = std::abs(py) - hy + radius;
    const float mx = std::max(qx, 0.0f), my = std::max(qy, 0.0f);
    return std::sqrt(mx * mx + my * my) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float max_of(const Row& r) { return std::max(std::max(r[0], r[1]), std::max(r[2], r[3])); }

float rounded_clip_coverage(float px, float py, const Row& rect, const Row& radii) {
    if (max_of(radii) <= 0) return 1;
    const float hx = rect[2] * 0.5f, hy = rect[3] * 0.5f;
    const float qx = px - (rect[0] + hx), qy = py - (rect[1] + hy);
    return saturate(0.5f - rounded_rect_sdf(qx, qy, hx, hy, pick_radius(qx, qy, radii)));
}

// Where a rounded box covers pixels whole: the rows far enough from its top and bottom for the
// corners not to matter, across all but half a pixel of its width; and the columns likewise.
struct Cross {
    Rect wide, tall;
    // Narrows [x0, x1) to the columns of row y it covers whole.
    void narrow(int y, int& x0, int& x1) const {
        if (y >= wide.y0 && y < wide.y1) {
            x0 = std::max(x0, wide.x0);
            x1 = std::min(x1, wide.x1);
        } else if (y >= tall.y0 && y < tall.y1) {
            x0 = std::max(x0, tall.x0);
            x1 = std::min(x1, tall.x1);
        } else {
            x1 = x0;
        }
    }
};

Cross cross(float left, float top, float right, float bottom, float radius) {
    const float r = std::max(radius, 0.5f);
    return {within(left + 0.5f, top + r, right - 0.5f, bottom - r), within(left + r, top + 0.5f, right - r, bottom - 0.5f)};
}

// An instance's content mask: its clip rectangle and rounded clips, the pixels it can touch at all
// and those it certainly covers whole.
struct Mask {
    const Row* clip;
    const Row* rounded;  // rect, radii, rect, radii
    bool any_rounded = false;
    Rect reach;
    std::array<Cross, 3> cores;
    int core_count = 1;

    Mask(const Row& clip_row, const Row* mask_rows) : clip(&clip_row), rounded(mask_rows) {
        const Row& c = clip_row;
        reach = covered(c[0] - 0.5f, c[1] - 0.5f, c[0] + c[2] + 0.5f, c[1] + c[3] + 0.5f);
        cores[0] = cross(c[0], c[1], c[0] + c[2], c[1] + c[3], 0);
        for (int i = 0; i < 2; ++i) {
            const Row& rect = rounded[2 * i];
            const float r = max_of(rounded[2 * i + 1]);
            if (r <= 0) continue;
            any_rounded = true;
            reach = intersect(reach, covered(rect[0] - 0.5f, rect[1] - 0.5f, rect[0] + rect[2] + 0.5f,
                                             rect[1] + rect[3] + 0.5f));
            cores[static_cast<std::size_t>(core_count++)] = cross(rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3], r);
        }
    }

    // Narrows [x0, x1) to the columns of row y the mask covers whole.
    void narrow(int y, int& x0, int& x1) const {
        for (int i = 0; i < core_count; ++i) cores[static_cast<std::size_t>(i)].narrow(y, x0, x1);
    }

    [[nodiscard]] float coverage(float px, float py) const {
        float c = clip_coverage(px, py, *clip);
        if (any_rounded && c > 0) {
            c *= rounded_clip_coverage(px, py, rounded[0], rounded[1]);
            c *= rounded_clip_coverage(px, py, rounded[2], rounded[3]);
        }
        return c;
    }
};

struct Rgba {
    float r, g, b, a;
};
Rgba rgba(const Row& r) { return {r[0], r[1], r[2], r[3]}; }
Rgba operator*(const Rgba& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
Rgba operator+(const Rgba& a, const Rgba& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Rgba mix(const Rgba& a, const Rgba& b, float t) { return a * (1 - t) + b * t; }

// A value in 0..255 rounded to 8 bits as the GL driver converts a fragment's colour: to nearest, a
// half to even. NaN gives 0. Written as selects, which compile to min/max; adding 1.5 * 2^23 leaves
// the sum no bits for a fraction, so the addition itself rounds.
inline int channel(float v) {
    v = v > 0.0f ? v : 0.0f;
    v = v < 255.0f ? v : 255.0f;
    constexpr float no_fraction = 12582912.0f;
    return static_cast<int>((v + no_fraction) - no_fraction);
}

// a * b / 255 for 8-bit a and b, as the GL driver's blending computes it (which is not always the
// nearest value).
inline std::uint32_t mul255(std::uint32_t a, std::uint32_t b) {
    const std::uint32_t t = a * b;
    return (t + (t >> 8) + 128) >> 8;
}

// dst = src + dst * (1 - src.a) as an 8-bit unorm framebuffer blends: the source rounded to 8 bits
// first, then each channel of the destination scaled by the source's 8-bit coverage.
inline void blend(std::uint32_t& dst, const Rgba& s) {
    const int a = channel(s.a * 255);
    const int r = channel(s.r * 255), g = channel(s.g * 255), b = channel(s.b * 255);
    if ((a | r | g | b) == 0) return;
    const std::uint32_t d = dst, keep = 255u - static_cast<std::uint32_t>(a);
    const auto ch = [&](int v, int shift) {
        return std::min<std::uint32_t>(static_cast<std::uint32_t>(v) + mul255((d >> shift) & 0xff, keep), 255u) << shift;
    };
    dst = ch(a, 24) | ch(r, 16) | ch(g, 8) | ch(b, 0);
}

// A colour as 8-bit premultiplied channels, rounded as blend() rounds it: blending that value
// with blend_packed() gives what blend() gives.
std::uint32_t packed(const Rgba& c) {
    return static_cast<std::uint32_t>(channel(c.a * 255)) << 24 | static_cast<std::uint32_t>(channel(c.r * 255)) << 16 |
           static_cast<std::uint32_t>(channel(c.g * 255)) << 8 | static_cast<std::uint32_t>(channel(c.b * 255));
}

// An 8-bit premultiplied source over dst.
inline void blend_packed(std::uint32_t& dst, std::uint32_t src) {
    const std::uint32_t a = src >> 24;
    if (a == 255) {
        dst = src;
        return;
    }
    if (src == 0) return;
    const std::uint32_t d = dst, keep = 255 - a;
    const auto ch = [&](int shift) {
        return std::min<std::uint32_t>(((src >> shift) & 0xff) + mul255((d >> shift) & 0xff, keep), 255u) << shift;
    };
    dst = ch(24) | ch(16) | ch(8) | ch(0);
}

// A glyph colour at each of the 256 coverages, as blend() would round it; kept while the colour stays.
struct Tint {
    Rgba color{-1, -1, -1, -1};
    std::array<std::uint32_t, 256> at{};

    void set(const Rgba& c) {
        if (c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a) return;
        color = c;
        for (int t = 0; t < 256; ++t) {
            const float k = static_cast<float>(t) * (1.0f / 255);
            at[static_cast<std::size_t>(t)] = static_cast<std::uint32_t>(channel(c.a * k * 255)) << 24 |
                                              static_cast<std::uint32_t>(channel(c.r * k * 255)) << 16 |
                                              static_cast<std::uint32_t>(channel(c.g * k * 255)) << 8 |
                                              static_cast<std::uint32_t>(channel(c.b * k * 255));
        }
    }
};

// One colour blended over runs of pixels.
struct Solid {
    std::array<std::uint32_t, 4> src{};  // a, r, g, b in 8 bits
    std::uint32_t keep = 0;              // 255 - a
    std::uint32_t packed = 0;
    bool opaque = false, nothing = false;

    explicit Solid(const Rgba& c) {
        const float v[4] = {c.a, c.r, c.g, c.b};
        for (int i = 0; i < 4; ++i) {
            src[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(channel(v[i] * 255));
            packed |= src[static_cast<std::size_t>(i)] << (24 - 8 * i);
        }
        nothing = packed == 0;
        opaque = src[0] == 255;
        keep = 255 - src[0];
    }

    void run(std::uint32_t* p, int n) const {
        if (nothing || n <= 0) return;
        if (opaque) {
            std::fill(p, p + n, packed);
            return;
        }
        for (int i = 0; i < n; ++i) {
            const std::uint32_t d = p[i];
            const auto ch = [&](int k, int shift) {
                return std::min<std::uint32_t>(src[static_cast<std::size_t>(k)] + mul255((d >> shift) & 0xff, keep), 255u)
                       << shift;
            };
            p[i] = ch(0, 24) | ch(1, 16) | ch(2, 8) | ch(3, 0);
        }
    }
};

// An atlas page as the GL path samples it: GL_LINEAR, CLAMP_TO_EDGE.
struct Page {
    const std::uint8_t* pixels = nullptr;
    int width = 0, height = 0, bytes = 1;

    // Texel coordinate of a normalised one: its left neighbour and the weight of the right.
    static void split(float u, int size, int& i0, int& i1, float& f) {
        const float x = u * static_cast<float>(size) - 0.5f;
        const float fl = std::floor(x);
        f = x - fl;
        const int i = to_int(fl);
        i0 = std::clamp(i, 0, size - 1);
        i1 = std::clamp(i + 1, 0, size - 1);
    }
    [[nodiscard]] float red(float u, float v) const {
        int x0, x1, y0, y1;
        float fx, fy;
        split(u, width, x0, x1, fx);
        split(v, height, y0, y1, fy);
        const auto at = [&](int x, int y) { return static_cast<float>(pixels[static_cast<std::size_t>(y) * width + x]); };
        const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
        const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
        return (top + (bottom - top) * fy) * (1.0f / 255);
    }
    [[nodiscard]] Rgba color(float u, float v) const {
        int x0, x1, y0, y1;
        float fx, fy;
        split(u, width, x0, x1, fx);
        split(v, height, y0, y1, fy);
        float out[4];
        for (int c = 0; c < 4; ++c) {
            const auto at = [&](int x, int y) {
                return static_cast<float>(pixels[(static_cast<std::size_t>(y) * width + x) * 4 + c]);
            };
            const float top = at(x0, y0) + (at(x1, y0) - at(x0, y0)) * fx;
            const float bottom = at(x0, y1) + (at(x1, y1) - at(x0, y1)) * fx;
            out[c] = (top + (bottom - top) * fy) * (1.0f / 255);
        }
        return {out[0], out[1], out[2], out[3]};
    }
};

std::optional<Page> page_of(const render::TextureRef& t) {
    if (!t.atlas || t.page >= t.atlas->pages().size()) return std::nullopt;
    const Atlas::Page& p = t.atlas->pages()[t.page];
    const int bytes = t.atlas->kind() == AtlasKind::Monochrome ? 1 : 4;
    if (p.width <= 0 || p.height <= 0 ||
        p.pixels.size() < static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * bytes)
        return std::nullopt;
    return Page{p.pixels.data(), p.width, p.height, bytes};
}

struct Canvas {
    std::uint32_t* pixels;
    int width;
    [[nodiscard]] std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }
};

constexpr float pi = 3.14159265f;

// Whether the device pixels from (left, top) to (right, bottom) certainly miss the area: most
// instances, for a band of rows or a small area, found before their mask is worked out.
bool misses(float left, float top, float right, float bottom, const Rect& area) {
    return !(bottom + 1 > static_cast<float>(area.y0) && top - 1 < static_cast<float>(area.y1) &&
             right + 1 > static_cast<float>(area.x0) && left - 1 < static_cast<float>(area.x1));
}

// ---- Programs: each draws one instance into the pixels of `area`. ----

void draw_quad(const Canvas& canvas, const Rect& area, const Row* in) {
    const Row &b = in[0], &clip = in[1], &grad = in[4], &border = in[6], &radii = in[7];
    if (misses(b[0] - 1, b[1] - 1, b[0] + b[2] + 1, b[1] + b[3] + 1, area)) return;
    const Mask mask(clip, in + 8);
    const Rect r = intersect(intersect(area, mask.reach), covered(b[0] - 1, b[1] - 1, b[0] + b[2] + 1, b[1] + b[3] + 1));
    if (r.empty()) return;
    const Rgba color = rgba(in[2]), color2 = rgba(in[3]), border_color = rgba(in[5]);
    const float hx = b[2] * 0.5f, hy = b[3] * 0.5f;
    const float cx = b[0] + hx, cy = b[1] + hy;
    const bool has_border = border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    const bool dots = grad[0] > 1.5f, gradient = !dots && grad[0] >= 0.5f;
    // Gradient direction and span.
    const float dir_x = std::sin(grad[1]), dir_y = -std::cos(grad[1]);
    const float len = std::max(std::abs(b[2] * dir_x) + std::abs(b[3] * dir_y), 1e-5f);
    const float span = grad[3] - grad[2];
    // Dots.
    const float pitch = std::max(grad[2], 1e-5f), dot_r = grad[3] * 0.5f;
    const float last_x = std::floor((hx - dot_r) / pitch + 1e-4f), last_y = std::floor((hy - dot_r) / pitch + 1e-4f);

    const auto background = [&](float px, float py) -> Rgba {
        if (!gradient) return color;
        float t = ((px - cx) * dir_x + (py - cy) * dir_y) / len + 0.5f;
        t = span > 1e-5f ? saturate((t - grad[2]) / span) : (t < grad[2] ? 0.0f : 1.0f);
        return mix(color, color2, t);
    };
    const auto dot_coverage = [&](float px, float py) {
        if (last_x < 0 || last_y < 0) return 0.0f;
        const float kx = std::clamp(std::floor(px / pitch + 0.5f), -last_x, last_x);
        const float ky = std::clamp(std::floor(py / pitch + 0.5f), -last_y, last_y);
        const float dx = px - kx * pitch, dy = py - ky * pitch;
        return saturate(0.5f - (std::sqrt(dx * dx + dy * dy) - dot_r));
    };
    const auto shade = [&](float px, float py) -> Rgba {
        const float m = mask.coverage(px, py);
        if (m <= 0) return {0, 0, 0, 0};
        const float x = px - cx, y = py - cy;
        if (dots) return color * (dot_coverage(x, y) * m);
        const float outer = saturate(0.5f - rounded_rect_sdf(x, y, hx, hy, pick_radius(x, y, radii)));
        if (outer <= 0) return {0, 0, 0, 0};
        const Rgba fill = background(px, py);
        Rgba c = fill;
        if (has_border) {
            const float ix0 = b[0] + border[3], iy0 = b[1] + border[0];
            const float ix1 = b[0] + b[2] - border[1], iy1 = b[1] + b[3] - border[2];
            const float ihx = (ix1 - ix0) * 0.5f, ihy = (iy1 - iy0) * 0.5f;
            float inside = 0;
            if (ihx > 0 && ihy > 0) {
                const float ipx = px - (ix0 + ihx), ipy = py - (iy0 + ihy);
                const float bx = ipx < 0 ? border[3] : border[1];
                const float by = ipy < 0 ? border[0] : border[2];
                const float ir = std::max(0.0f, pick_radius(ipx, ipy, radii) - std::max(bx, by));
                inside = saturate(0.5f - rounded_rect_sdf(ipx, ipy, ihx, ihy, std::min(ir, std::min(ihx, ihy))));
            }
            const Rgba over = border_color + fill * (1 - border_color.a);
            c = mix(over, fill, inside);
        }
        return c * (outer * m);
    };

    // Where coverage is whole and the colour is the fill's: inside the rounded corners and the border.
    const float rmax = max_of(radii);
    const Cross core = has_border ? cross(b[0] + border[3], b[1] + border[0], b[0] + b[2] - border[1],
                                          b[1] + b[3] - border[2], rmax)
                                  : cross(b[0], b[1], b[0] + b[2], b[1] + b[3], rmax);
    const Solid solid(color);
    // A ramp that moves (by far less than a level) from the top row to the bottom one, such as a
    // horizontal one, gives each column one colour: worked out once, then blended as 8-bit values.
    std::array<std::uint32_t, 2048> column_colours;
    const bool per_column = gradient && span > 1e-5f && r.x1 - r.x0 <= static_cast<int>(column_colours.size()) &&
                            std::abs(dir_y) * b[3] / (len * span) < 1.0f / 4096;
    if (per_column) {
        const float inv_len = 1 / len, inv_span = 1 / span;
        for (int x = r.x0; x < r.x1; ++x) {
            const float t = (static_cast<float>(x) + 0.5f - cx) * dir_x * inv_len + 0.5f;
            column_colours[static_cast<std::size_t>(x - r.x0)] = packed(mix(color, color2, saturate((t - grad[2]) * inv_span)));
        }
    }
    const auto shade_run = [&](std::uint32_t* row, int x0, int x1, float py) {
        for (int x = x0; x < x1; ++x) blend(row[x], shade(static_cast<float>(x) + 0.5f, py));
    };
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = canvas.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        if (dots) {
            // Only the pixels a dot reaches shade anything: a row at a time, a dot at a time.
            if (last_x < 0 || last_y < 0) return;
            const float ky = std::clamp(std::floor((py - cy) / pitch + 0.5f), -last_y, last_y);
            if (std::abs(py - cy - ky * pitch) >= dot_r + 0.5f) continue;
            if (pitch < 4) {  // dots too close for the gaps to be worth finding
                shade_run(row, r.x0, r.x1, py);
                continue;
            }
            int done = r.x0;
            const float k0 = std::max(-last_x, std::floor((static_cast<float>(r.x0) - cx - dot_r - 2) / pitch));
            const float k1 = std::min(last_x, std::ceil((static_cast<float>(r.x1) - cx + dot_r + 2) / pitch));
            const int count = k1 >= k0 ? to_int(k1 - k0) : -1;  // bounded by the row's width over the pitch
            for (int i = 0; i <= count; ++i) {
                const float at = cx + (k0 + static_cast<float>(i)) * pitch;
                const int x0 = std::max(done, to_int(std::floor(at - dot_r - 1.5f)));
                const int x1 = std::min(r.x1, to_int(std::ceil(at + dot_r + 1.5f)));
                if (x1 <= x0) continue;
                shade_run(row, x0, x1, py);
                done = x1;
            }
            continue;
        }
        int c0 = r.x0, c1 = r.x1;
        core.narrow(y, c0, c1);
        if (c1 > c0) mask.narrow(y, c0, c1);
        if (c1 <= c0) {
            shade_run(row, r.x0, r.x1, py);
            continue;
        }
        shade_run(row, r.x0, c0, py);
        if (!gradient) {
            solid.run(row + c0, c1 - c0);
        } else if (per_column) {
            const std::uint32_t* colours = column_colours.data() + (c0 - r.x0);
            for (int x = c0; x < c1; ++x) blend_packed(row[x], colours[x - c0]);
        } else if (span > 1e-5f) {
            // Along a row the ramp's position moves by a constant step: no division per pixel.
            const float inv_len = 1 / len, inv_span = 1 / span;
            const float start = ((static_cast<float>(c0) + 0.5f - cx) * dir_x + (py - cy) * dir_y) * inv_len + 0.5f;
            const float step = dir_x * inv_len;
            for (int x = c0; x < c1; ++x) {
                const float t = start + static_cast<float>(x - c0) * step;
                blend(row[x], mix(color, color2, saturate((t - grad[2]) * inv_span)));
            }
        } else {
            for (int x = c0; x < c1; ++x) blend(row[x], background(static_cast<float>(x) + 0.5f, py));
        }
        shade_run(row, c1, r.x1, py);
    }
}

float gaussian(float x, float sigma) {
    return std::exp(-(x * x) / (2.0f * sigma * sigma)) / (std::sqrt(2.0f * pi) * sigma);
}

// sign(x) - sign(x) / r^4 without branches (at 0, r is 1 and either sign gives 0), so that a run
// of them vectorises.
inline float erf_approx(float x) {
    const float a = std::abs(x);
    float r = 1.0f + (0.278393f + (0.230389f + 0.078108f * (a * a)) * a) * a;
    r *= r;
    return std::copysign(1.0f - 1.0f / (r * r), x);
}

void draw_shadow(const Canvas& canvas, const Rect& area, const Row* in) {
    const Row &b = in[0], &clip = in[1], &radii = in[2], &params = in[4], &shade_area = in[5], &box = in[6],
              &box_radii = in[7];
    if (misses(shade_area[0], shade_area[1], shade_area[0] + shade_area[2], shade_area[1] + shade_area[3], area)) return;
    const Mask mask(clip, in + 8);
    const Rect r = intersect(intersect(area, mask.reach), covered(shade_area[0], shade_area[1], shade_area[0] + shade_area[2],
                                                                  shade_area[1] + shade_area[3]));
    if (r.empty()) return;
    const Rgba color = rgba(in[3]);
    const float hx = b[2] * 0.5f, hy = b[3] * 0.5f, cx = b[0] + hx, cy = b[1] + hy;
    const float sigma = params[0];
    const bool cut = box[2] > 0 && box[3] > 0;
    const float bhx = box[2] * 0.5f, bhy = box[3] * 0.5f, bcx = box[0] + bhx, bcy = box[1] + bhy;
    const float k = std::sqrt(0.5f) / std::max(sigma, 1e-6f);
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = canvas.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        const float p_y = py - cy;
        // The blur's four samples along y depend on the row alone: their weights, and where the
        // box's edge lies across x at each, by the corner on either side.
        std::array<float, 4> weight{};
        std::array<std::array<float, 4>, 2> curved{};
        const std::array<float, 2> corners{pick_radius(-1, p_y, radii), pick_radius(1, p_y, radii)};
        if (sigma >= 0.25f) {
            const float low = p_y - hy, high = p_y + hy;
            const float start = std::clamp(-3.0f * sigma, low, high), end = std::clamp(3.0f * sigma, low, high);
            const float step = (end - start) / 4.0f;
            float sy = start + step * 0.5f;
            for (std::size_t i = 0; i < 4; ++i) {
                weight[i] = gaussian(sy, sigma) * step;
                for (std::size_t side = 0; side < 2; ++side) {
                    const float corner = corners[side];
                    const float delta = std::min(hy - corner - std::abs(p_y - sy), 0.0f);
                    curved[side][i] = hx - corner + std::sqrt(std::max(0.0f, corner * corner - delta * delta));
                }
                sy += step;
            }
        }
        int c0 = r.x0, c1 = r.x1;
        mask.narrow(y, c0, c1);
        // The blur a run of pixels at a time, in a loop without branches that the compiler vectorises.
        constexpr int run = 64;
        std::array<float, run> blurred{};
        for (int from = r.x0; from < r.x1; from += run) {
            const int n = std::min(run, r.x1 - from);
            if (sigma >= 0.25f) {
                for (int j = 0; j < n; ++j) {
                    const float p_x = (static_cast<float>(from + j) + 0.5f) - cx;
                    const bool left = p_x < 0;
                    float alpha = 0;
                    for (std::size_t i = 0; i < 4; ++i) {
                        const float c = left ? curved[0][i] : curved[1][i];
                        const float lo = 0.5f + 0.5f * erf_approx((p_x - c) * k);
                        const float hi = 0.5f + 0.5f * erf_approx((p_x + c) * k);
                        alpha += (hi - lo) * weight[i];
                    }
                    blurred[static_cast<std::size_t>(j)] = alpha;
                }
            }
            for (int j = 0; j < n; ++j) {
                const int x = from + j;
                const float px = static_cast<float>(x) + 0.5f;
                const float m = x >= c0 && x < c1 ? 1.0f : mask.coverage(px, py);
                if (m <= 0) continue;
                float outside = 1;
                if (cut) {
                    const float qx = px - bcx, qy = py - bcy;
                    outside = saturate(0.5f + rounded_rect_sdf(qx, qy, bhx, bhy, pick_radius(qx, qy, box_radii)));
                    if (outside <= 0) continue;
                }
                const float p_x = px - cx;
                const float alpha = sigma < 0.25f
                                        ? saturate(0.5f - rounded_rect_sdf(p_x, p_y, hx, hy, corners[p_x < 0 ? 0 : 1]))
                                        : blurred[static_cast<std::size_t>(j)];
                blend(row[x], color * (alpha * outside * m));
            }
        }
    }
}

void draw_mono(const Canvas& canvas, const Rect& area, const Row* in, const Page& page, Tint& tint) {
    const Row &b = in[0], &clip = in[1], &uv = in[3], &params = in[4];
    // However turned, it stays within its width and height of its centre.
    const float reach = b[2] + b[3];
    if (misses(b[0] + b[2] * 0.5f - reach, b[1] + b[3] * 0.5f - reach, b[0] + b[2] * 0.5f + reach,
               b[1] + b[3] * 0.5f + reach, area))
        return;
    const Mask mask(clip, in + 5);
    const Rgba color = rgba(in[2]);
    const float rotation = params[0];
    const float hx = b[2] * 0.5f, hy = b[3] * 0.5f, cx = b[0] + hx, cy = b[1] + hy;
    const float c = std::cos(rotation), s = std::sin(rotation);
    Rect r;
    if (rotation == 0) {
        r = covered(b[0], b[1], b[0] + b[2], b[1] + b[3]);
    } else {
        // A rotated quad: the pixels of its bounding box whose centres lie inside it.
        const float ex = std::abs(c * hx) + std::abs(s * hy), ey = std::abs(s * hx) + std::abs(c * hy);
        r = covered(cx - ex, cy - ey, cx + ex, cy + ey);
    }
    r = intersect(intersect(r, area), mask.reach);
    if (r.empty() || !(b[2] > 0) || !(b[3] > 0)) return;
    const float pw = static_cast<float>(page.width), ph = static_cast<float>(page.height);
    // At one texel per pixel on whole texels, GL_LINEAR reads single texels: copy coverage.
    const float tx = uv[0] * pw - b[0], ty = uv[1] * ph - b[1];
    const bool aligned = rotation == 0 && std::abs(uv[2] * pw - b[2]) < 1e-3f && std::abs(uv[3] * ph - b[3]) < 1e-3f &&
                         std::abs(tx - std::round(tx)) < 1e-3f && std::abs(ty - std::round(ty)) < 1e-3f;
    if (aligned) {
        const int ox = to_int(std::round(tx)), oy = to_int(std::round(ty));
        tint.set(color);
        for (int y = r.y0; y < r.y1; ++y) {
            const int texel_y = std::clamp(y + oy, 0, page.height - 1);
            const std::uint8_t* src = page.pixels + static_cast<std::size_t>(texel_y) * page.width;
            std::uint32_t* row = canvas.row(y);
            const float py = static_cast<float>(y) + 0.5f;
            int c0 = r.x0, c1 = r.x1;
            mask.narrow(y, c0, c1);
            if (c1 <= c0) c0 = c1 = r.x1;
            const auto edge = [&](int x0, int x1) {
                for (int x = x0; x < x1; ++x) {
                    const std::uint8_t t = src[std::clamp(x + ox, 0, page.width - 1)];
                    if (t == 0) continue;
                    const float k = static_cast<float>(t) * (1.0f / 255) * mask.coverage(static_cast<float>(x) + 0.5f, py);
                    blend(row[x], color * k);
                }
            };
            edge(r.x0, c0);
            if (c0 + ox >= 0 && c1 + ox <= page.width) {
                const std::uint8_t* s = src + ox;
                for (int x = c0; x < c1; ++x) {
                    if (const std::uint8_t t = s[x]) blend_packed(row[x], tint.at[t]);
                }
            } else {
                edge(c0, c1);
            }
            edge(c1, r.x1);
        }
        return;
    }
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = canvas.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        int c0 = r.x0, c1 = r.x1;  // the columns the mask covers whole
        mask.narrow(y, c0, c1);
        for (int x = r.x0; x < r.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // Back through the rotation to the unit square of the quad.
            const float dx = px - cx, dy = py - cy;
            const float lx = c * dx + s * dy, ly = -s * dx + c * dy;
            const float ux = lx / b[2] + 0.5f, uy = ly / b[3] + 0.5f;
            if (rotation != 0 && (ux < 0 || ux >= 1 || uy < 0 || uy >= 1)) continue;
            const float m = x >= c0 && x < c1 ? 1.0f : mask.coverage(px, py);
            if (m <= 0) continue;
            const float t = page.red(uv[0] + ux * uv[2], uv[1] + uy * uv[3]);
            if (t <= 0) continue;
            blend(row[x], color * (t * m));
        }
    }
}

void draw_poly(const Canvas& canvas, const Rect& area, const Row* in, const Page& page) {
    const Row &b = in[0], &clip = in[1], &radii = in[2], &uv = in[3], &params = in[4];
    if (misses(b[0], b[1], b[0] + b[2], b[1] + b[3], area)) return;
    const Mask mask(clip, in + 5);
    const Rect r = intersect(intersect(area, mask.reach), covered(b[0], b[1], b[0] + b[2], b[1] + b[3]));
    if (r.empty() || !(b[2] > 0) || !(b[3] > 0)) return;
    const float hx = b[2] * 0.5f, hy = b[3] * 0.5f, cx = b[0] + hx, cy = b[1] + hy;
    const bool gray = params[1] > 0.5f;
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = canvas.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        const float v = uv[1] + (py - b[1]) / b[3] * uv[3];
        for (int x = r.x0; x < r.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float m = mask.coverage(px, py);
            if (m <= 0) continue;
            const float qx = px - cx, qy = py - cy;
            const float inside = saturate(0.5f - rounded_rect_sdf(qx, qy, hx, hy, pick_radius(qx, qy, radii)));
            if (inside <= 0) continue;
            Rgba color = page.color(uv[0] + (px - b[0]) / b[2] * uv[2], v);
            if (gray) {
                const float l = color.r * 0.2126f + color.g * 0.7152f + color.b * 0.0722f;
                color = {l, l, l, color.a};
            }
            blend(row[x], color * (params[0] * inside * m));
        }
    }
}

void draw_underline(const Canvas& canvas, const Rect& area, const Row* in) {
    const Row &b = in[0], &clip = in[1], &params = in[3];
    if (misses(b[0] - 1, b[1] - 1, b[0] + b[2] + 1, b[1] + b[3] + 1, area)) return;
    const Mask mask(clip, in + 4);
    const Rect r = intersect(intersect(area, mask.reach), covered(b[0] - 1, b[1] - 1, b[0] + b[2] + 1, b[1] + b[3] + 1));
    if (r.empty()) return;
    const Rgba color = rgba(in[2]);
    const float t = params[0];
    const bool wavy = params[1] > 0.5f;
    const float hx = b[2] * 0.5f, hy = b[3] * 0.5f;
    const float amplitude = t, k = 2.0f * pi / (8.0f * t);
    for (int y = r.y0; y < r.y1; ++y) {
        std::uint32_t* row = canvas.row(y);
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = r.x0; x < r.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float m = mask.coverage(px, py);
            if (m <= 0) continue;
            float coverage;
            if (wavy) {
                const float lx = px - b[0];
                const float centre = b[1] + b[3] * 0.5f + amplitude * std::sin(k * lx);
                const float slope = amplitude * k * std::cos(k * lx);
                const float d = std::abs(py - centre) / std::sqrt(1.0f + slope * slope);
                const float along = std::min(lx, b[0] + b[2] - px);
                coverage = saturate(t * 0.5f - d + 0.5f) * saturate(along + 0.5f);
            } else {
                coverage = saturate(0.5f - rounded_rect_sdf(px - (b[0] + hx), py - (b[1] + hy), hx, hy, 0.0f));
            }
            if (coverage <= 0) continue;
            blend(row[x], color * (coverage * m));
        }
    }
}

// A layer target's pixels in the instance's area blended into the target beneath at the instance's
// opacity, as the GL program does: each 8-bit level scaled in float and rounded, then blended.
void draw_layer(const Canvas& canvas, const Rect& area, const Row* in, const Canvas& layer) {
    const Row &a = in[0], &params = in[1];
    const Rect r = intersect(area, Rect{to_int(a[0]), to_int(a[1]), to_int(a[0] + a[2]), to_int(a[1] + a[3])});
    if (r.empty()) return;
    const float opacity = params[0];
    std::array<std::uint32_t, 256> scaled{};
    for (std::uint32_t v = 0; v < 256; ++v)
        scaled[v] = static_cast<std::uint32_t>(channel(static_cast<float>(v) * (1.0f / 255) * opacity * 255));
    for (int y = r.y0; y < r.y1; ++y) {
        const std::uint32_t* from = layer.row(y);
        std::uint32_t* row = canvas.row(y);
        for (int x = r.x0; x < r.x1; ++x) {
            const std::uint32_t p = from[x];
            if (p == 0) continue;
            blend_packed(row[x], scaled[p >> 24] << 24 | scaled[(p >> 16) & 0xff] << 16 | scaled[(p >> 8) & 0xff] << 8 |
                                     scaled[p & 0xff]);
        }
    }
}

std::uint32_t packed(const std::array<float, 4>& c) { return packed(rgba(c)); }

// Every region of the list (the target, or each area: cleared unless its backdrop is drawn, then
// drawn over), cut to the rows [y0, y1). `canvases` are the frame's and then its layer targets'.
void execute(const render::DrawList& list, std::span<const Canvas> canvases, int y0, int y1) {
    const std::uint32_t clear = packed(list.clear);
    const Canvas& frame = canvases[0];
    Tint tint;
    const auto run = [&](const Rect& region, bool clear_it) {
        if (region.empty()) return;
        if (clear_it) {
            for (int y = region.y0; y < region.y1; ++y)
                std::fill(frame.row(y) + region.x0, frame.row(y) + region.x1, clear);
        }
        for (const render::DrawList::Draw& d : list.draws) {
            const Canvas& canvas = canvases[d.target];
            if (d.clear) {
                for (std::size_t i = d.first; i < d.first + d.count; ++i) {
                    const DeviceRect& c = list.clears[i];
                    // A layer beside the region shares its rows but not its columns: nothing to clear.
                    const Rect cut = intersect(region, Rect{c.left, c.top, c.right, c.bottom});
                    if (cut.empty()) continue;
                    for (int y = cut.y0; y < cut.y1; ++y) std::fill(canvas.row(y) + cut.x0, canvas.row(y) + cut.x1, 0u);
                }
                continue;
            }
            std::optional<Page> page;
            if (d.program == Program::Mono || d.program == Program::Poly) {
                page = page_of(d.texture);
                if (!page) continue;
            }
            for (std::size_t i = d.first; i < d.first + d.count; ++i) {
                const Row* in = list.instance(d.program, i);
                switch (d.program) {
                case Program::Quad: draw_quad(canvas, region, in); break;
                case Program::Shadow: draw_shadow(canvas, region, in); break;
                case Program::Mono: draw_mono(canvas, region, in, *page, tint); break;
                case Program::Poly: draw_poly(canvas, region, in, *page); break;
                case Program::Underline: draw_underline(canvas, region, in); break;
                case Program::Layer: draw_layer(canvas, region, in, canvases[d.texture.page]); break;
                }
            }
        }
    };
    const Rect band{list.target.left, y0, list.target.right, y1};
    if (list.scissors.empty()) {
        run(intersect(band, Rect{0, 0, list.target.right, list.target.bottom}), true);
        return;
    }
    for (const DeviceRect& s : list.scissors) run(intersect(band, Rect{s.left, s.top, s.right, s.bottom}), !list.draw_backdrop);
}

}  // namespace

struct SoftwareRenderer::Impl {
    render::DrawList list;
    render::PathMasks paths;
    int threads = 0;
    // The targets layers are drawn apart in, one per level of nesting, as large as the frame's; only
    // the layers' areas are ever cleared and read.
    std::vector<std::vector<std::uint32_t>> layers;
};

SoftwareRenderer::SoftwareRenderer() : impl_(std::make_unique<Impl>()) {}
SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::limit_threads(int threads) noexcept { impl_->threads = std::max(0, threads); }

RenderStats SoftwareRenderer::draw(const Scene& scene, const SpriteAtlases& atlases, int device_width,
                                   int device_height, float scale, Hsla clear,
                                   std::optional<std::span<const Bounds>> areas, std::span<std::uint32_t> pixels) {
    RenderStats stats;
    if (device_width <= 0 || device_height <= 0 ||
        pixels.size() < static_cast<std::size_t>(device_width) * static_cast<std::size_t>(device_height))
        return stats;
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    render::DrawList& list = impl_->list;
    render::build_draw_list(list, impl_->paths, scene, atlases, device_width, device_height, scale, clear, areas);
    if (list.empty) return stats;
    for (std::size_t p = 0; p < render::program_count; ++p)
        stats.instances += static_cast<std::uint32_t>(list.instances(static_cast<Program>(p)));
    const auto draws = std::count_if(list.draws.begin(), list.draws.end(), [](const auto& d) { return !d.clear; });
    stats.draw_calls = static_cast<std::uint32_t>(static_cast<std::size_t>(draws) * std::max<std::size_t>(1, list.scissors.size()));

    std::vector<Canvas> canvases{Canvas{pixels.data(), device_width}};
    const auto size = static_cast<std::size_t>(device_width) * static_cast<std::size_t>(device_height);
    if (impl_->layers.size() < list.layer_levels) impl_->layers.resize(list.layer_levels);
    for (std::size_t level = 0; level < list.layer_levels; ++level) {
        std::vector<std::uint32_t>& layer = impl_->layers[level];
        if (layer.size() < size) layer.resize(size);
        canvases.push_back(Canvas{layer.data(), device_width});
    }
    const int top = list.target.top, bottom = list.target.bottom;
    std::int64_t area = 0;
    if (list.scissors.empty()) {
        area = static_cast<std::int64_t>(device_width) * device_height;
    } else {
        for (const DeviceRect& s : list.scissors) area += static_cast<std::int64_t>(s.pixels());
    }
    // A small target is drawn on this thread; a large one in bands of rows, several per thread so a
    // busy part of the frame does not hold up the rest: each thread takes the next band left.
    constexpr std::int64_t pixels_per_thread = 96 * 1024;
    constexpr int rows_per_band = 16;
    const int cores = impl_->threads > 0 ? impl_->threads
                                         : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int workers = static_cast<int>(std::clamp<std::int64_t>(
        std::min<std::int64_t>(area / pixels_per_thread, (bottom - top) / (4 * rows_per_band)), 1, std::min(cores, 8)));
    if (workers == 1) {
        execute(list, canvases, top, bottom);
        return stats;
    }
    const int bands = std::min(4 * workers, (bottom - top) / rows_per_band);
    const auto band_edge = [&](int i) { return top + static_cast<int>(static_cast<std::int64_t>(bottom - top) * i / bands); };
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < bands; i = next++) execute(list, canvases, band_edge(i), band_edge(i + 1));
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(workers - 1));
    for (int i = 1; i < workers; ++i) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no thread to spare: the bands left are drawn here
        }
    }
    work();
    for (std::thread& t : threads) t.join();
    return stats;
}

}  // namespace ui
