#include "ui/render/renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/gl.hpp"
#include "render/shaders.hpp"
#include "ui/platform.hpp"

namespace ui {

const char* gl::Functions::load(GlProcLoader loader) {
#define UI_GL_LOAD(type, name)                                                 \
    name = reinterpret_cast<type>(loader ? loader("gl" #name) : nullptr);      \
    if (!name) return "gl" #name;
    UI_GL_FUNCTIONS(UI_GL_LOAD)
#undef UI_GL_LOAD
    for (const char* name : {"glGetGraphicsResetStatus", "glGetGraphicsResetStatusKHR", "glGetGraphicsResetStatusARB"}) {
        GetGraphicsResetStatus = reinterpret_cast<PFNGLGETGRAPHICSRESETSTATUSPROC>(loader(name));
        if (GetGraphicsResetStatus) break;
    }
    return "";
}

namespace {

constexpr GLenum context_lost_error = 0x0507;  // GL_CONTEXT_LOST

// Premultiplied sRGB components of a colour.
std::array<float, 4> premultiplied(Hsla c) {
    const Rgba rgb = c.to_rgb();
    return {rgb.r * rgb.a, rgb.g * rgb.a, rgb.b * rgb.a, rgb.a};
}

// Per-frame instance data of one program: rows of vec4s.
using Instances = std::vector<std::array<float, 4>>;

// Rows every instance ends with: the rounded clips of its content mask (rectangle, radii; twice).
constexpr int mask_vec4s = 2 * static_cast<int>(ContentMask::MAX_ROUNDED);

// One build of a program's sources; 0 until built.
struct Build {
    GLuint id = 0;
    GLint viewport = -1;
    GLint atlas = -1;
};

// A program is compiled and linked the first time a frame draws with it: a software rasteriser spends
// several milliseconds on each, and a first frame seldom needs all of them. It has two builds, with
// and without the rounded content-mask maths (see shaders::mask_vertex), over one instance layout.
struct Program {
    const char* vertex = nullptr;  // sources, kept for the build on first use
    const char* fragment = nullptr;
    std::array<Build, 2> builds;  // [rounded]
    GLuint vao = 0;               // 0 until the first build
    GLuint vbo = 0;
    int vec4s_per_instance = 0;  // the program's own attributes, then the mask's
    Instances rows;  // this frame's instances, in draw order
    bool rounded = false;  // one of this frame's instances sits in a rounded clip

    // The build this frame draws with: the rounded one when an instance needs it, or when it is the
    // only one built (it draws the other instances the same, and building would stall the frame).
    [[nodiscard]] Build& current() { return builds[rounded || (!builds[0].id && builds[1].id) ? 1 : 0]; }
};

struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    std::uint64_t version = ~std::uint64_t{0};
};

struct TextureSet {
    const Atlas* atlas = nullptr;
    std::vector<Texture> pages;
};

}  // namespace

struct Renderer::Impl {
    gl::Functions gl;
    Program quad, shadow, mono, poly, underline;
    TextureSet mono_textures, poly_textures, path_textures;
    std::unique_ptr<Atlas> path_atlas;  // cleared every frame that has paths; grown for large ones
    int path_atlas_size = 0;
    struct PathMask {
        AtlasTile tile;  // width 0: nothing to draw
        int x = 0, y = 0;  // device pixels
    };
    std::vector<PathMask> path_masks;  // per scene path, for this frame
    bool lost = false;

    ~Impl() {
        if (lost || !gl.DeleteProgram) return;
        for (Program* p : {&quad, &shadow, &mono, &poly, &underline}) {
            for (const Build& b : p->builds) {
                if (b.id) gl.DeleteProgram(b.id);
            }
            if (!p->vao) continue;
            gl.DeleteBuffers(1, &p->vbo);
            gl.DeleteVertexArrays(1, &p->vao);
        }
        for (TextureSet* set : {&mono_textures, &poly_textures, &path_textures}) {
            for (Texture& t : set->pages) gl.DeleteTextures(1, &t.id);
        }
    }

    std::expected<GLuint, RenderError> compile(GLenum type, std::initializer_list<const char*> parts) {
        const GLuint shader = gl.CreateShader(type);
        gl.ShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.begin(), nullptr);
        gl.CompileShader(shader);
        GLint ok = 0;
        gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            std::string log(4096, '\0');
            GLsizei length = 0;
            gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), &length, log.data());
            log.resize(static_cast<std::size_t>(length));
            gl.DeleteShader(shader);
            return std::unexpected(RenderError{RenderError::Kind::ShaderBuild, "shader compilation failed: " + log});
        }
        return shader;
    }

    std::expected<void, RenderError> build(Program& program) {
        Build& build = program.current();
        if (build.id) return {};
        const bool rounded = &build == &program.builds[1];
        const int vec4s = program.vec4s_per_instance - mask_vec4s;
        std::string defines = "#version 330 core\n#define ROUNDED_MASK " + std::string(rounded ? "1" : "0") + "\n";
        for (int i = 0; i < mask_vec4s; ++i)
            defines += "#define MASK_LOCATION" + std::to_string(i) + " " + std::to_string(vec4s + i) + "\n";
        auto vs = compile(GL_VERTEX_SHADER,
                          {defines.c_str(), shaders::common_vertex, shaders::mask_vertex, program.vertex});
        if (!vs) return std::unexpected(vs.error());
        auto fs = compile(GL_FRAGMENT_SHADER, {defines.c_str(), shaders::common_fragment, program.fragment});
        if (!fs) {
            gl.DeleteShader(*vs);
            return std::unexpected(fs.error());
        }
        const GLuint id = gl.CreateProgram();
        gl.AttachShader(id, *vs);
        gl.AttachShader(id, *fs);
        gl.LinkProgram(id);
        gl.DeleteShader(*vs);
        gl.DeleteShader(*fs);
        GLint ok = 0;
        gl.GetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            std::string log(4096, '\0');
            GLsizei length = 0;
            gl.GetProgramInfoLog(id, static_cast<GLsizei>(log.size()), &length, log.data());
            log.resize(static_cast<std::size_t>(length));
            gl.DeleteProgram(id);
            return std::unexpected(RenderError{RenderError::Kind::ShaderBuild, "program link failed: " + log});
        }
        build = {id, gl.GetUniformLocation(id, "u_viewport"), gl.GetUniformLocation(id, "u_atlas")};
        if (program.vao) return {};
        gl.GenVertexArrays(1, &program.vao);
        gl.GenBuffers(1, &program.vbo);
        gl.BindVertexArray(program.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, program.vbo);
        for (int i = 0; i < program.vec4s_per_instance; ++i) {
            gl.EnableVertexAttribArray(static_cast<GLuint>(i));
            gl.VertexAttribDivisor(static_cast<GLuint>(i), 1);
        }
        gl.BindVertexArray(0);
        return {};
    }

    // Uploads the atlas pages that changed since the last frame.
    std::uint32_t sync(TextureSet& set, const Atlas* atlas) {
        std::uint32_t uploads = 0;
        if (set.atlas != atlas) {
            set.atlas = atlas;
            for (Texture& t : set.pages) t.version = ~std::uint64_t{0};
        }
        if (!atlas) return 0;
        const auto pages = atlas->pages();
        const bool mono = atlas->kind() == AtlasKind::Monochrome;
        while (set.pages.size() < pages.size()) set.pages.push_back(new_texture());
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const Atlas::Page& page = pages[i];
            Texture& t = set.pages[i];
            if (t.version == page.version && t.width == page.width && t.height == page.height) continue;
            gl.BindTexture(GL_TEXTURE_2D, t.id);
            const GLenum format = mono ? GL_RED : GL_RGBA;
            if (t.width != page.width || t.height != page.height) {
                gl.TexImage2D(GL_TEXTURE_2D, 0, mono ? GL_R8 : GL_RGBA8, page.width, page.height, 0, format,
                              GL_UNSIGNED_BYTE, page.pixels.data());
                t.width = page.width;
                t.height = page.height;
            } else {
                gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.width, page.height, format, GL_UNSIGNED_BYTE,
                                 page.pixels.data());
            }
            t.version = page.version;
            ++uploads;
        }
        return uploads;
    }

    // Where each path's visible part lies in device pixels, clipped to the target.
    static std::optional<std::array<int, 4>> path_area(const Path& path, float scale, int device_width,
                                                       int device_height) {
        if (path.points.empty() || path.color.a <= 0) return std::nullopt;
        const float pad = sanitize_length(path.stroke_width) * 2 + 1;
        const Bounds target{{0, 0}, {static_cast<float>(device_width) / scale, static_cast<float>(device_height) / scale}};
        const Bounds area = path.bounds.inset(-pad).intersect(path.clip.bounds).intersect(target);
        if (area.empty()) return std::nullopt;
        const int x0 = std::max(0, static_cast<int>(std::floor(area.left() * scale)));
        const int y0 = std::max(0, static_cast<int>(std::floor(area.top() * scale)));
        const int x1 = std::min(device_width, static_cast<int>(std::ceil(area.right() * scale)));
        const int y1 = std::min(device_height, static_cast<int>(std::ceil(area.bottom() * scale)));
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        return std::array<int, 4>{x0, y0, x1 - x0, y1 - y0};
    }

    // Rasterises every path of the scene into this frame's path atlas (device pixels, only what is
    // visible), with cairo's anti-aliased non-zero fill or stroke, and uploads the rows used. A partial
    // frame leaves out the paths that touch none of its areas (`within`): it draws none of them.
    std::uint32_t rasterise_paths(const Scene& scene, float scale, int device_width, int device_height,
                                  std::optional<Bounds> within) {
        path_masks.assign(scene.paths().size(), PathMask{});
        const auto wanted = [&](const Path& path) {
            return !within || reach(path).intersect(path.clip.bounds).intersects(*within);
        };
        int largest = 0;
        for (std::size_t i = 0; i < scene.paths().size(); ++i) {
            if (!wanted(scene.paths()[i])) continue;
            if (auto a = path_area(scene.paths()[i], scale, device_width, device_height)) {
                path_masks[i] = {AtlasTile{}, (*a)[0], (*a)[1]};
                largest = std::max({largest, (*a)[2] + 2, (*a)[3] + 2});
            }
        }
        if (!path_atlas || path_atlas_size < largest) {
            path_atlas_size = std::max(1024, largest);
            path_atlas = std::make_unique<Atlas>(AtlasKind::Monochrome, path_atlas_size);
        }
        path_atlas->clear();
        std::vector<int> rows_used;
        for (std::size_t i = 0; i < scene.paths().size(); ++i) {
            const Path& path = scene.paths()[i];
            if (!wanted(path)) continue;
            const auto a = path_area(path, scale, device_width, device_height);
            if (!a) continue;
            const auto [x0, y0, w, h] = *a;
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
            cairo_t* cr = cairo_create(surface);
            cairo_translate(cr, -x0, -y0);
            cairo_scale(cr, scale, scale);
            for (const Path::Contour& contour : path.contours) {
                if (contour.count == 0 || contour.first + contour.count > path.points.size()) continue;
                const Point* p = &path.points[contour.first];
                cairo_move_to(cr, p[0].x, p[0].y);
                for (std::uint32_t k = 1; k < contour.count; ++k) cairo_line_to(cr, p[k].x, p[k].y);
                if (contour.closed) cairo_close_path(cr);
            }
            if (path.stroke_width > 0) {
                cairo_set_line_width(cr, path.stroke_width);
                cairo_stroke(cr);
            } else {
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                cairo_fill(cr);
            }
            cairo_surface_flush(surface);
            const int stride = cairo_image_surface_get_stride(surface);
            const std::uint8_t* data = cairo_image_surface_get_data(surface);
            if (auto tile = path_atlas->insert(w, h, {data, static_cast<std::size_t>(stride) * h}, stride)) {
                path_masks[i].tile = *tile;
                if (rows_used.size() <= tile->page) rows_used.resize(tile->page + 1u, 0);
                rows_used[tile->page] = std::max(rows_used[tile->page], tile->y + tile->height + 1);
            }
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }

        // Upload only the rows this frame wrote.
        std::uint32_t uploads = 0;
        const auto pages = path_atlas->pages();
        while (path_textures.pages.size() < pages.size()) path_textures.pages.push_back(new_texture());
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (std::size_t i = 0; i < pages.size() && i < rows_used.size(); ++i) {
            Texture& t = path_textures.pages[i];
            const Atlas::Page& page = pages[i];
            gl.BindTexture(GL_TEXTURE_2D, t.id);
            if (t.width != page.width || t.height != page.height) {
                gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
                t.width = page.width;
                t.height = page.height;
            }
            const int rows = std::min(rows_used[i], page.height);
            gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.width, rows, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
            ++uploads;
        }
        return uploads;
    }

    Texture new_texture() {
        Texture t;
        gl.GenTextures(1, &t.id);
        gl.BindTexture(GL_TEXTURE_2D, t.id);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        return t;
    }

    void draw_rows(Program& program, std::size_t first, std::size_t count, GLuint texture) {
        if (count == 0) return;
        gl.BindVertexArray(program.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, program.vbo);
        const GLsizei stride = program.vec4s_per_instance * 16;
        const std::size_t base = first * static_cast<std::size_t>(stride);
        for (int i = 0; i < program.vec4s_per_instance; ++i) {
            gl.VertexAttribPointer(static_cast<GLuint>(i), 4, GL_FLOAT, GL_FALSE, stride,
                                   reinterpret_cast<const void*>(base + static_cast<std::size_t>(i) * 16));
        }
        if (texture) {
            gl.ActiveTexture(GL_TEXTURE0);
            gl.BindTexture(GL_TEXTURE_2D, texture);
        }
        gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    }
};

namespace {

using Row = std::array<float, 4>;

Row rect_row(const Bounds& b, float s) { return {b.origin.x * s, b.origin.y * s, b.size.width * s, b.size.height * s}; }

Row radii_row(const Corners<float>& r, const Bounds& b, float s) {
    const float limit = std::max(0.0f, std::min(b.size.width, b.size.height) / 2);
    auto clamp = [&](float v) { return std::min(sanitize_length(v), limit) * s; };
    return {clamp(r.top_left), clamp(r.top_right), clamp(r.bottom_right), clamp(r.bottom_left)};
}

Row uv_row(const AtlasTile& tile, const Atlas* atlas) {
    if (!atlas || tile.page >= atlas->pages().size()) return {0, 0, 0, 0};
    const auto& page = atlas->pages()[tile.page];
    const float w = static_cast<float>(page.width), h = static_cast<float>(page.height);
    return {tile.x / w, tile.y / h, tile.width / w, tile.height / h};
}

constexpr float degrees_to_radians = 3.14159265358979f / 180.0f;

void append_mask(Instances& rows, const ContentMask& mask, float s) {
    for (std::size_t i = 0; i < ContentMask::MAX_ROUNDED; ++i) {
        if (i < mask.rounded_count) {
            const RoundedClip& clip = mask.rounded[i];
            rows.push_back(rect_row(clip.bounds, s));
            rows.push_back(radii_row(clip.radii, clip.bounds, s));
        } else {
            rows.push_back({0, 0, 0, 0});
            rows.push_back({0, 0, 0, 0});
        }
    }
}

// A box as painted: each edge moved to the nearest device pixel boundary, as a browser snaps boxes,
// so a one-pixel rule or border laid out at a half pixel covers one row in its own colour instead of
// two rows at half strength. An extent under a device pixel keeps its place and size on that axis.
// Gradients stay where laid out: their colour at a point is the value the point stands for (a ramp
// may be drawn as several strips).
Bounds pixel_snapped(const Bounds& b, float s) {
    const auto snap = [s](float start, float length, float& out_start, float& out_length) {
        out_start = start;
        out_length = length;
        if (!(length * s >= 1)) return;
        const float first = std::round(start * s), last = std::round((start + length) * s);
        out_start = first / s;
        out_length = (last - first) / s;
    };
    Bounds out;
    snap(b.origin.x, b.size.width, out.origin.x, out.size.width);
    snap(b.origin.y, b.size.height, out.origin.y, out.size.height);
    return out;
}

Bounds scaled(const Bounds& b, float s) {
    return {{b.origin.x * s, b.origin.y * s}, {b.size.width * s, b.size.height * s}};
}

bool has_border(const Quad& q) {
    const auto& w = q.border_widths;
    return q.border_color.a > 0 && (w.top > 0 || w.right > 0 || w.bottom > 0 || w.left > 0);
}

bool whole(float v) { return std::floor(v) == v; }

// A quad with a clear fill and square corners shows only its border (a divider is often a tall box
// with one side's border): when the box and its border lie on whole device pixels, it is shaded as
// the border's bands, each pixel once and in the colour the whole quad gives it, rather than over
// its inside, where it paints nothing.
bool append_border_bands(Instances& rows, const Quad& q, const Bounds& snapped, float s) {
    const Background& bg = q.background;
    const auto& r = q.corner_radii;
    if (bg.kind != Background::Kind::Solid || bg.color.a > 0 || !has_border(q) || r.top_left > 0 ||
        r.top_right > 0 || r.bottom_right > 0 || r.bottom_left > 0)
        return false;
    const auto& w = q.border_widths;
    const float top = sanitize_length(w.top) * s, right = sanitize_length(w.right) * s,
                bottom = sanitize_length(w.bottom) * s, left = sanitize_length(w.left) * s;
    const Bounds d = scaled(snapped, s);
    const float x0 = d.left(), y0 = d.top(), x1 = d.right(), y1 = d.bottom();
    if (!whole(top) || !whole(right) || !whole(bottom) || !whole(left) || !whole(x0) || !whole(y0) || !whole(x1) ||
        !whole(y1) || x1 - x0 <= left + right || y1 - y0 <= top + bottom)
        return false;
    const Row clip = rect_row(q.clip.bounds, s), color = premultiplied(q.border_color);
    const auto band = [&](float left_x, float top_y, float right_x, float bottom_y) {
        if (right_x <= left_x || bottom_y <= top_y) return;
        rows.push_back({left_x, top_y, right_x - left_x, bottom_y - top_y});
        rows.push_back(clip);
        rows.push_back(color);
        rows.push_back(color);
        rows.push_back({0, 0, 0, 0});  // a solid fill, without a border or corner radii
        rows.push_back({0, 0, 0, 0});
        rows.push_back({0, 0, 0, 0});
        rows.push_back({0, 0, 0, 0});
        append_mask(rows, q.clip, s);
    };
    band(x0, y0, x1, y0 + top);
    band(x0, y1 - bottom, x1, y1);
    band(x0, y0 + top, x0 + left, y1 - bottom);
    band(x1 - right, y0 + top, x1, y1 - bottom);
    return true;
}

void append(Instances& rows, const Quad& q, float s) {
    const Background& bg = q.background;
    const bool gradient = bg.kind == Background::Kind::LinearGradient;
    // A pattern stays where laid out, like a gradient: its dots sit where the layout put them.
    const Bounds bounds = bg.kind == Background::Kind::Solid ? pixel_snapped(q.bounds, s) : q.bounds;
    if (append_border_bands(rows, q, bounds, s)) return;
    rows.push_back(rect_row(bounds, s));
    rows.push_back(rect_row(q.clip.bounds, s));
    rows.push_back(premultiplied(bg.color));
    rows.push_back(premultiplied(gradient ? bg.color2 : bg.color));
    if (bg.kind == Background::Kind::Dots) {
        rows.push_back({2.0f, 0.0f, sanitize_length(bg.stop1) * s, sanitize_length(bg.stop2) * s});
    } else {
        rows.push_back({gradient ? 1.0f : 0.0f, bg.angle * degrees_to_radians, bg.stop1, bg.stop2});
    }
    rows.push_back(premultiplied(q.border_color));
    const auto& w = q.border_widths;
    rows.push_back({sanitize_length(w.top) * s, sanitize_length(w.right) * s, sanitize_length(w.bottom) * s,
                    sanitize_length(w.left) * s});
    rows.push_back(radii_row(q.corner_radii, bounds, s));
    append_mask(rows, q.clip, s);
}


// Where the pixels of a quad take its own fill whatever lies below (device pixels, edges
// included): where it is opaque and covers whole pixels, inside its border. Empty when it is not
// opaque or sits in a rounded clip.
Bounds opaque_core(const Quad& q, float s) {
    const Background& bg = q.background;
    const bool opaque = bg.color.a >= 1 && (bg.kind == Background::Kind::Solid ||
                                            (bg.kind == Background::Kind::LinearGradient && bg.color2.a >= 1));
    if (!opaque || q.clip.rounded_count > 0) return {};
    const Row r = radii_row(q.corner_radii, q.bounds, s);
    const float radius = std::max({r[0], r[1], r[2], r[3]});
    // Coverage is whole from half a pixel inside a straight edge; by a rounded corner, from a pixel
    // past its radius; and a pixel past the border.
    float inset = radius > 0 ? radius + 1 : 0.5f;
    if (has_border(q)) {
        const auto& w = q.border_widths;
        inset = std::max(inset, std::max({w.top, w.right, w.bottom, w.left}) * s + 1);
    }
    return scaled(q.bounds, s).inset(inset).intersect(scaled(q.clip.bounds, s).inset(0.5f));
}

// Where a shadow's casting box covers whole pixels (device pixels), so the shadow shows in none of
// them: from half a pixel inside a straight edge, and by a rounded corner from a pixel past its radius.
Bounds box_core(const Bounds& box, const Corners<float>& radii, float s) {
    if (box.empty()) return {};
    const Row r = radii_row(radii, box, s);
    const float radius = std::max({r[0], r[1], r[2], r[3]});
    return scaled(box, s).inset(radius > 0 ? radius + 1 : 0.5f);
}

// The largest whole-pixel rectangle inside `b`.
Bounds whole_pixels_within(const Bounds& b) {
    if (b.empty()) return {};
    const float l = std::ceil(b.left()), t = std::ceil(b.top());
    return Bounds::from_corners({l, t},
                                {std::max(l, std::floor(b.right())), std::max(t, std::floor(b.bottom()))});
}

// A shadow is shaded over its blurred extent except the whole pixels its casting box covers, where
// it shows nowhere: the rest of the extent goes out as up to four bands around them.
void append(Instances& rows, const Shadow& sh, float s) {
    const float sigma = sanitize_length(sh.blur_radius) * s / 2;
    // Snapped like the quads they stand for, so an unblurred ring keeps an even width around its box
    // and the cut-out meets the box as painted.
    const Bounds bounds = pixel_snapped(sh.bounds, s);
    const Bounds box = pixel_snapped(sh.box, s);
    const Bounds extent = scaled(bounds, s).inset(-(3 * sigma + 1));
    const Bounds hole = whole_pixels_within(box_core(box, sh.box_radii, s).intersect(extent));
    auto band = [&](Point from, Point to) {
        const Bounds area = Bounds::from_corners(from, to);
        if (area.empty()) return;
        rows.push_back(rect_row(bounds, s));
        rows.push_back(rect_row(sh.clip.bounds, s));
        rows.push_back(radii_row(sh.corner_radii, bounds, s));
        rows.push_back(premultiplied(sh.color));
        rows.push_back({sigma, 0, 0, 0});
        rows.push_back({area.origin.x, area.origin.y, area.size.width, area.size.height});
        rows.push_back(rect_row(box, s));
        rows.push_back(radii_row(sh.box_radii, box, s));
        append_mask(rows, sh.clip, s);
    };
    if (hole.empty()) {
        band({extent.left(), extent.top()}, {extent.right(), extent.bottom()});
        return;
    }
    band({extent.left(), extent.top()}, {extent.right(), hole.top()});
    band({extent.left(), hole.bottom()}, {extent.right(), extent.bottom()});
    band({extent.left(), hole.top()}, {hole.left(), hole.bottom()});
    band({hole.right(), hole.top()}, {extent.right(), hole.bottom()});
}

// The last quad in paint order that covers every pixel of the target (the window, or the part of it a
// partial frame repaints) with one opaque colour: the frame clears to that colour instead of shading
// it, and skips it and everything painted before it.
struct Backdrop {
    Hsla color;
    std::array<std::uint32_t, 6> hidden{};  // per PrimitiveKind, how many of its first primitives
    bool whole = false;                      // it covers the whole window too
};

std::optional<Backdrop> find_backdrop(const Scene& scene, float s, const DeviceRect& target, int device_width,
                                      int device_height) {
    const auto& order = scene.order();
    for (std::size_t n = order.size(); n-- > 0;) {
        if (order[n].kind != PrimitiveKind::Quad) continue;
        const Quad& q = scene.quads()[order[n].index];
        // Pixel centres lie half a pixel inside the target.
        const auto covers_target = [&](const Bounds& b) {
            return b.left() <= target.left + 0.5f && b.top() <= target.top + 0.5f && b.right() >= target.right - 0.5f &&
                   b.bottom() >= target.bottom - 0.5f;
        };
        if (!covers_target(scaled(q.bounds, s))) continue;  // most quads: answered before anything else
        if (q.background.kind != Background::Kind::Solid) continue;
        if (!covers_target(opaque_core(q, s))) continue;
        const Bounds core = opaque_core(q, s);
        Backdrop backdrop{q.background.color, {}, core.left() <= 0.5f && core.top() <= 0.5f &&
                                                      core.right() >= device_width - 0.5f &&
                                                      core.bottom() >= device_height - 0.5f};
        // Indices of a kind rise with paint order: the hidden ones are the first of each kind.
        for (std::size_t e = 0; e <= n; ++e) ++backdrop.hidden[static_cast<std::size_t>(order[e].kind)];
        return backdrop;
    }
    return std::nullopt;
}

// Whether a primitive of the batch sits in a rounded clip.
bool any_rounded(const Scene& scene, const DrawBatch& batch) {
    const auto in = [&](const auto& primitives) {
        return std::any_of(batch.items.begin(), batch.items.end(),
                           [&](std::uint32_t i) { return primitives[i].clip.rounded_count > 0; });
    };
    switch (batch.kind) {
    case PrimitiveKind::Quad: return in(scene.quads());
    case PrimitiveKind::Shadow: return in(scene.shadows());
    case PrimitiveKind::MonochromeSprite: return in(scene.monochrome_sprites());
    case PrimitiveKind::PolychromeSprite: return in(scene.polychrome_sprites());
    case PrimitiveKind::Underline: return in(scene.underlines());
    case PrimitiveKind::Path: return in(scene.paths());
    }
    return false;
}

void drop_hidden(std::vector<DrawBatch>& batches, const Backdrop& backdrop) {
    for (DrawBatch& batch : batches) {
        const std::uint32_t hidden = backdrop.hidden[static_cast<std::size_t>(batch.kind)];
        std::erase_if(batch.items, [&](std::uint32_t i) { return i < hidden; });
    }
    std::erase_if(batches, [](const DrawBatch& b) { return b.items.empty(); });
}

void append(Instances& rows, const MonochromeSprite& sp, float s, const Atlas* atlas) {
    rows.push_back(rect_row(sp.bounds, s));
    rows.push_back(rect_row(sp.clip.bounds, s));
    rows.push_back(premultiplied(sp.color));
    rows.push_back(uv_row(sp.tile, atlas));
    rows.push_back({std::isfinite(sp.rotation) ? sp.rotation : 0.0f, 0, 0, 0});
    append_mask(rows, sp.clip, s);
}

void append(Instances& rows, const PolychromeSprite& sp, float s, const Atlas* atlas) {
    rows.push_back(rect_row(sp.bounds, s));
    rows.push_back(rect_row(sp.clip.bounds, s));
    rows.push_back(radii_row(sp.corner_radii, sp.bounds, s));
    rows.push_back(uv_row(sp.tile, atlas));
    rows.push_back({clamp_unit(sp.opacity), sp.grayscale ? 1.0f : 0.0f, 0, 0});
    append_mask(rows, sp.clip, s);
}

void append(Instances& rows, const Underline& u, float s) {
    const float t = std::max(sanitize_length(u.thickness) * s, 0.5f);
    const float height = u.wavy ? 3 * t : t;
    rows.push_back({u.origin.x * s, u.origin.y * s, sanitize_length(u.width) * s, height});
    rows.push_back(rect_row(u.clip.bounds, s));
    rows.push_back(premultiplied(u.color));
    rows.push_back({t, u.wavy ? 1.0f : 0.0f, 0, 0});
    append_mask(rows, u.clip, s);
}

// A rasterised path drawn as a tinted mask at its device-pixel place.
void append_path(Instances& rows, const Path& path, const AtlasTile& tile, int x, int y, const Atlas& atlas, float s) {
    rows.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(tile.width), static_cast<float>(tile.height)});
    rows.push_back(rect_row(path.clip.bounds, s));
    rows.push_back(premultiplied(path.color));
    rows.push_back(uv_row(tile, &atlas));
    rows.push_back({0, 0, 0, 0});
    append_mask(rows, path.clip, s);
}

}  // namespace

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

bool Renderer::context_lost() const noexcept { return impl_->lost; }

std::expected<std::unique_ptr<Renderer>, RenderError> Renderer::create(GlProcLoader loader) {
    auto impl = std::make_unique<Impl>();
    if (const char* missing = impl->gl.load(loader); *missing) {
        impl->gl = {};
        return std::unexpected(RenderError{RenderError::Kind::Unsupported,
                                           std::string("OpenGL entry point unavailable: ") + missing});
    }
    GLint major = 0, minor = 0;
    impl->gl.GetIntegerv(GL_MAJOR_VERSION, &major);
    impl->gl.GetIntegerv(GL_MINOR_VERSION, &minor);
    if (major < 3 || (major == 3 && minor < 3)) {
        impl->gl = {};
        return std::unexpected(RenderError{RenderError::Kind::Unsupported,
                                           "OpenGL 3.3 needed, context offers " + std::to_string(major) + "." +
                                               std::to_string(minor)});
    }
    struct Spec {
        Program* program;
        const char* vertex;
        const char* fragment;
        int vec4s;
    };
    Impl& r = *impl;
    // `vec4s` counts the program's own attributes; the mask's follow them.
    for (const Spec& spec : {Spec{&r.quad, shaders::quad_vertex, shaders::quad_fragment, 8},
                             Spec{&r.shadow, shaders::shadow_vertex, shaders::shadow_fragment, 8},
                             Spec{&r.mono, shaders::mono_vertex, shaders::mono_fragment, 5},
                             Spec{&r.poly, shaders::poly_vertex, shaders::poly_fragment, 5},
                             Spec{&r.underline, shaders::underline_vertex, shaders::underline_fragment, 4}}) {
        spec.program->vertex = spec.vertex;
        spec.program->fragment = spec.fragment;
        spec.program->vec4s_per_instance = spec.vec4s + mask_vec4s;
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

DeviceRect device_rect(const Bounds& area, float scale, int device_width, int device_height) noexcept {
    const auto to = [&](float v, bool up, int limit) {
        const float d = up ? std::ceil(v * scale) : std::floor(v * scale);
        return std::isfinite(d) ? static_cast<int>(std::clamp(d, 0.0f, static_cast<float>(limit))) : 0;
    };
    return {to(area.left(), false, device_width), to(area.top(), false, device_height),
            to(area.right(), true, device_width), to(area.bottom(), true, device_height)};
}

void Renderer::prepare() {
    Impl& r = *impl_;
    auto& gl = r.gl;
    if (r.lost) return;
    // The state draw() sets: the driver's build depends on it.
    gl.Disable(GL_DEPTH_TEST);
    gl.Disable(GL_SCISSOR_TEST);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Texture glyphs = r.new_texture();  // a stand-in for a glyph atlas page: same format and sampling
    const std::uint8_t texel = 0;
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &texel);
    // The builds with rounded clips, which most first frames have somewhere: a frame without them
    // draws with these too rather than wait for another build.
    for (Program* p : {&r.quad, &r.shadow, &r.mono}) {
        p->rounded = true;
        if (!r.build(*p)) continue;
        // One instance, empty and off the target: drawing it builds the program's pipeline, and
        // shades nothing.
        p->rows.assign(static_cast<std::size_t>(p->vec4s_per_instance), Row{0, 0, 0, 0});
        p->rows[0] = {-16, -16, 0, 0};
        gl.BindBuffer(GL_ARRAY_BUFFER, p->vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(p->rows.size() * sizeof(Row)), p->rows.data(),
                      GL_STREAM_DRAW);
        const Build& build = p->current();
        gl.UseProgram(build.id);
        gl.Uniform2f(build.viewport, 1, 1);
        if (build.atlas >= 0) gl.Uniform1i(build.atlas, 0);
        r.draw_rows(*p, 0, 1, p == &r.mono ? glyphs.id : 0);
        p->rows.clear();
        p->rounded = false;
    }
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    gl.DeleteTextures(1, &glyphs.id);
}

std::expected<RenderStats, RenderError> Renderer::draw(const Scene& scene, const SpriteAtlases& atlases,
                                                       int device_width, int device_height, float scale,
                                                       Hsla clear, std::optional<Bounds> only) {
    if (!only) return draw_within(scene, atlases, device_width, device_height, scale, clear, std::nullopt);
    return draw_within(scene, atlases, device_width, device_height, scale, clear, std::span<const Bounds>(&*only, 1));
}

std::expected<RenderStats, RenderError> Renderer::draw_areas(const Scene& scene, const SpriteAtlases& atlases,
                                                             int device_width, int device_height, float scale,
                                                             Hsla clear, std::span<const Bounds> areas) {
    return draw_within(scene, atlases, device_width, device_height, scale, clear, areas);
}

std::expected<RenderStats, RenderError> Renderer::draw_within(const Scene& scene, const SpriteAtlases& atlases,
                                                              int device_width, int device_height, float scale,
                                                              Hsla clear, std::optional<std::span<const Bounds>> only) {
    Impl& r = *impl_;
    auto& gl = r.gl;
    const auto lost = [&] {
        r.lost = true;
        return std::unexpected(RenderError{RenderError::Kind::ContextLost, "the OpenGL context was lost"});
    };
    if (r.lost || (gl.GetGraphicsResetStatus && gl.GetGraphicsResetStatus() != GL_NO_ERROR)) return lost();
    while (const GLenum e = gl.GetError()) {  // stale errors from whoever used the context before
        if (e == context_lost_error) return lost();
    }
    RenderStats stats;
    if (device_width <= 0 || device_height <= 0) return stats;
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;

    // A partial frame: the areas in whole device pixels, and what in logical pixels touches any.
    std::vector<DeviceRect> scissors;
    std::optional<Bounds> within;
    DeviceRect target{0, 0, device_width, device_height};
    if (only) {
        int left = device_width, top = device_height, right = 0, bottom = 0;
        for (const Bounds& area : *only) {
            const DeviceRect d = device_rect(area, scale, device_width, device_height);
            if (d.empty()) continue;
            scissors.push_back(d);
            left = std::min(left, d.left);
            top = std::min(top, d.top);
            right = std::max(right, d.right);
            bottom = std::max(bottom, d.bottom);
        }
        if (scissors.empty()) return stats;
        target = {left, top, right, bottom};
        within = Bounds::from_corners({static_cast<float>(left) / scale, static_cast<float>(top) / scale},
                                      {static_cast<float>(right) / scale, static_cast<float>(bottom) / scale});
    }
    std::vector<DrawBatch> batches = plan_batches(scene, within);
    std::optional<Backdrop> backdrop = find_backdrop(scene, scale, target, device_width, device_height);
    // A partial frame draws a backdrop that is not the window's over its areas, as the whole frame
    // did, rather than clearing each area to it (a clipped clear costs a draw of its own anyway).
    const bool draw_backdrop = backdrop && !scissors.empty() && !backdrop->whole;
    if (draw_backdrop) --backdrop->hidden[static_cast<std::size_t>(PrimitiveKind::Quad)];
    if (backdrop) drop_hidden(batches, *backdrop);

    gl.Viewport(0, 0, device_width, device_height);
    gl.Disable(GL_SCISSOR_TEST);
    const auto c = premultiplied(backdrop ? backdrop->color : clear);
    gl.ClearColor(c[0], c[1], c[2], c[3]);
    if (scissors.empty()) gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.Disable(GL_DEPTH_TEST);
    gl.Enable(GL_BLEND);
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    if (!scene.paths().empty())
        stats.texture_uploads += r.rasterise_paths(scene, scale, device_width, device_height, within);
    stats.texture_uploads += r.sync(r.mono_textures, atlases.monochrome);
    stats.texture_uploads += r.sync(r.poly_textures, atlases.polychrome);

    // Instances of each program laid end to end in paint order, uploaded once; then one draw per
    // batch (paths split where their masks sit on different pages).
    struct Draw {
        Program* program;
        std::size_t first, count;
        GLuint texture;
    };
    std::vector<Draw> draws;
    for (Program* p : {&r.quad, &r.shadow, &r.mono, &r.poly, &r.underline}) {
        p->rows.clear();
        p->rounded = false;
    }
    auto texture_for = [](const TextureSet& set, std::uint16_t page) -> GLuint {
        return page < set.pages.size() ? set.pages[page].id : 0;
    };
    for (const DrawBatch& batch : batches) {
        Program* p = nullptr;
        switch (batch.kind) {
        case PrimitiveKind::Quad: p = &r.quad; break;
        case PrimitiveKind::Shadow: p = &r.shadow; break;
        case PrimitiveKind::MonochromeSprite: p = &r.mono; break;
        case PrimitiveKind::PolychromeSprite: p = &r.poly; break;
        case PrimitiveKind::Underline: p = &r.underline; break;
        case PrimitiveKind::Path: p = &r.mono; break;
        }
        p->rounded = p->rounded || any_rounded(scene, batch);
        Instances& rows = p->rows;
        const std::size_t per = static_cast<std::size_t>(p->vec4s_per_instance);
        std::size_t first = rows.size() / per;
        GLuint texture = 0;
        auto flush = [&](GLuint next_texture) {
            const std::size_t end = rows.size() / per;
            if (end > first) draws.push_back({p, first, end - first, texture});
            first = end;
            texture = next_texture;
        };
        switch (batch.kind) {
        case PrimitiveKind::Quad:
            for (auto i : batch.items) append(rows, scene.quads()[i], scale);
            break;
        case PrimitiveKind::Shadow:
            for (auto i : batch.items) append(rows, scene.shadows()[i], scale);
            break;
        case PrimitiveKind::Underline:
            for (auto i : batch.items) append(rows, scene.underlines()[i], scale);
            break;
        case PrimitiveKind::MonochromeSprite:
        case PrimitiveKind::PolychromeSprite: {
            const bool mono_tile = batch.source == DrawBatch::Source::MonochromeAtlas;
            const Atlas* atlas = mono_tile ? atlases.monochrome : atlases.polychrome;
            texture = texture_for(mono_tile ? r.mono_textures : r.poly_textures, batch.page);
            if (!texture) continue;  // tiles of an atlas that was not given: nothing to draw
            for (auto i : batch.items) {
                if (batch.kind == PrimitiveKind::MonochromeSprite) {
                    append(rows, scene.monochrome_sprites()[i], scale, atlas);
                } else {
                    append(rows, scene.polychrome_sprites()[i], scale, atlas);
                }
            }
            break;
        }
        case PrimitiveKind::Path:
            for (auto i : batch.items) {
                const auto& mask = r.path_masks[i];
                if (mask.tile.width == 0) continue;
                const GLuint t = texture_for(r.path_textures, mask.tile.page);
                if (t != texture) flush(t);
                append_path(rows, scene.paths()[i], mask.tile, mask.x, mask.y, *r.path_atlas, scale);
            }
            break;
        }
        flush(0);
    }
    for (Program* p : {&r.quad, &r.shadow, &r.mono, &r.poly, &r.underline}) {
        if (p->rows.empty()) continue;
        if (auto built = r.build(*p); !built) return std::unexpected(built.error());
        gl.BindBuffer(GL_ARRAY_BUFFER, p->vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(p->rows.size() * sizeof(Row)), p->rows.data(),
                      GL_STREAM_DRAW);
        stats.instances += static_cast<std::uint32_t>(p->rows.size() / static_cast<std::size_t>(p->vec4s_per_instance));
    }
    const auto issue = [&] {
        Program* current = nullptr;
        for (const Draw& d : draws) {
            if (d.program != current) {
                current = d.program;
                const Build& build = current->current();
                gl.UseProgram(build.id);
                gl.Uniform2f(build.viewport, static_cast<float>(device_width), static_cast<float>(device_height));
                if (build.atlas >= 0) gl.Uniform1i(build.atlas, 0);
            }
            r.draw_rows(*d.program, d.first, d.count, d.texture);
            ++stats.draw_calls;
        }
    };
    if (scissors.empty()) issue();
    // Each area is drawn on its own (cleared first unless its backdrop is drawn), the instances
    // uploaded once for all of them.
    if (!scissors.empty()) gl.Enable(GL_SCISSOR_TEST);
    for (const DeviceRect& d : scissors) {
        // GL counts rows from the bottom.
        gl.Scissor(d.left, device_height - d.bottom, d.right - d.left, d.bottom - d.top);
        if (!draw_backdrop) gl.Clear(GL_COLOR_BUFFER_BIT);
        issue();
    }
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    gl.Disable(GL_SCISSOR_TEST);
    if (gl.GetError() == context_lost_error ||
        (gl.GetGraphicsResetStatus && gl.GetGraphicsResetStatus() != GL_NO_ERROR)) {
        return lost();
    }
    return stats;
}

namespace {
RenderSurface* surface_of(PlatformWindow& window) { return static_cast<RenderSurface*>(window.native_surface()); }
RenderError no_surface() { return {RenderError::Kind::Unsupported, "the window has no render surface"}; }
}  // namespace

std::expected<RenderStats, RenderError> present(PlatformWindow& window, const Scene& scene,
                                                const SpriteAtlases& atlases, Hsla clear,
                                                std::optional<std::span<const Bounds>> changed) {
    RenderSurface* surface = surface_of(window);
    if (!surface) return std::unexpected(no_surface());
    return surface->present(scene, atlases, clear, changed);
}

std::expected<Image, RenderError> capture(PlatformWindow& window, const Scene& scene, const SpriteAtlases& atlases,
                                          Hsla clear) {
    RenderSurface* surface = surface_of(window);
    if (!surface) return std::unexpected(no_surface());
    return surface->capture(scene, atlases, clear);
}

}  // namespace ui
