/*
 * Executes a frame's draw list with OpenGL 3.3 and holds the GL objects that takes. For each frame
 * draw_within() checks the context, has build_draw_list() plan the rows and draws, uploads changed
 * atlas pages and path masks, fills one instance buffer per program, and then issues the draws
 * once for the whole target or once per changed area. Programs are built on first use and kept
 * with the textures and layer targets for later frames. Once the context is found lost, no further
 * frame is drawn and nothing is deleted. GL calls assume that the renderer's context is current.
 */
#include "ui/render/renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "render/draw_list.hpp"
#include "render/gl.hpp"
#include "render/shaders.hpp"
#include "ui/platform.hpp"

namespace ui {

// Resolves the list in order and returns the full GL name of the first entry missing, such as
// "glClear", or an empty string, which callers detect by testing the first character. With a null
// loader the first entry already counts as missing, so the loop over the optional names runs only
// with a loader.
const char* gl::Functions::load(GlProcLoader loader) {
#define UI_GL_LOAD(type, name)                                                 \
    name = reinterpret_cast<type>(loader ? loader("gl" #name) : nullptr);      \
    if (!name) return "gl" #name;
    UI_GL_FUNCTIONS(UI_GL_LOAD)
#undef UI_GL_LOAD
    for (const char* name : {"glGetGraphicsResetStatus", "glGetGraphicsResetStatusKHR", "glGetGraphicsResetStatusARB"}) {
        // The core name is tried before the extension names, and the first that resolves is kept.
        // If none does, the pointer stays null and callers skip the query.
        GetGraphicsResetStatus = reinterpret_cast<PFNGLGETGRAPHICSRESETSTATUSPROC>(loader(name));
        if (GetGraphicsResetStatus) break;
    }
    return "";
}

namespace {

constexpr GLenum context_lost_error = 0x0507;  // GL_CONTEXT_LOST

using render::mask_vec4s;
using render::Row;

// One build of a program's sources; 0 until built.
struct Build {
    // Written only after a successful link, so a failed build leaves 0 here and the next frame
    // that needs it tries again.
    GLuint id = 0;
    GLint viewport = -1;
    // Stays -1 when the linked program has no such uniform; callers test for that before setting
    // it.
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
    bool rounded = false;  // one of this frame's instances sits in a rounded clip

    // The build this frame draws with: the rounded one when an instance needs it, or when it is the
    // only one built (it draws the other instances the same, and building would stall the frame).
    [[nodiscard]] Build& current() { return builds[rounded || (!builds[0].id && builds[1].id) ? 1 : 0]; }
};

// The size is that of the storage allocated so far, 0 before the first upload, and it decides
// between allocating anew and overwriting in place.
struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    std::uint64_t version = ~std::uint64_t{0};
};

// Textures matched to an atlas's pages by index. The list only grows, so texture names are reused
// when another atlas takes over.
struct TextureSet {
    const Atlas* atlas = nullptr;
    std::vector<Texture> pages;
};

// A target layers are drawn apart in, as large as the frame's, one per level of nesting.
struct LayerTarget {
    // Names are made once; a zero size marks a target without usable storage.
    GLuint framebuffer = 0, texture = 0;
    int width = 0, height = 0;
};

}  // namespace

struct Renderer::Impl {
    gl::Functions gl;
    Program quad, shadow, mono, poly, underline, layer;
    TextureSet mono_textures, poly_textures, path_textures;
    std::vector<LayerTarget> layer_targets;
    render::PathMasks paths;
    render::DrawList list;  // this frame's
    bool lost = false;

    // Does nothing when the context is lost, as its objects went with it, or when create() emptied
    // the function table. Otherwise the context must be current.
    ~Impl() {
        if (lost || !gl.DeleteProgram) return;
        for (Program* p : {&quad, &shadow, &mono, &poly, &underline, &layer}) {
            for (const Build& b : p->builds) {
                if (b.id) gl.DeleteProgram(b.id);
            }
            // The vertex array and the buffer are created together, so one test covers both.
            if (!p->vao) continue;
            gl.DeleteBuffers(1, &p->vbo);
            gl.DeleteVertexArrays(1, &p->vao);
        }
        for (TextureSet* set : {&mono_textures, &poly_textures, &path_textures}) {
            for (Texture& t : set->pages) gl.DeleteTextures(1, &t.id);
        }
        for (LayerTarget& t : layer_targets) {
            gl.DeleteFramebuffers(1, &t.framebuffer);
            gl.DeleteTextures(1, &t.texture);
        }
    }

    // Layer targets for `levels` of nesting, each `width` x `height`; the framebuffer bound before is
    // bound again.
    std::expected<void, RenderError> prepare_layer_targets(std::size_t levels, int width, int height, GLuint frame) {
        // Targets are added but never removed, so a frame with less nesting leaves the deeper ones
        // for later.
        while (layer_targets.size() < levels) {
            LayerTarget t;
            gl.GenFramebuffers(1, &t.framebuffer);
            gl.GenTextures(1, &t.texture);
            gl.BindTexture(GL_TEXTURE_2D, t.texture);
            // The default minifying filter wants mipmaps, and without them the texture would be
            // incomplete when sampled. Nearest takes the layer's pixels unblended.
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            layer_targets.push_back(t);
        }
        for (std::size_t i = 0; i < levels; ++i) {
            LayerTarget& t = layer_targets[i];
            // Only the levels this frame uses are resized; a deeper one keeps its old size until a
            // frame needs it.
            if (t.width == width && t.height == height) continue;
            gl.BindTexture(GL_TEXTURE_2D, t.texture);
            gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            gl.BindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
            gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
            const bool complete = gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            gl.BindFramebuffer(GL_FRAMEBUFFER, frame);
            if (!complete) {
                // With a zero size the next frame allocates this level again instead of skipping
                // it as ready.
                t.width = t.height = 0;
                return std::unexpected(RenderError{RenderError::Kind::Output, "layer framebuffer incomplete"});
            }
            t.width = width;
            t.height = height;
        }
        return {};
    }

    // The parts are compiled as one source, joined in the order given. The null length array tells
    // GL that each is null-terminated. On success the caller owns the shader; on failure it is
    // deleted here and the log, cut to the length GL reports, goes into the error.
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

    // Builds the variant that current() selects, so `rounded` must be set beforehand; returns at
    // once if that variant exists. `build` refers into the program's array, and assigning to it
    // after the link is what publishes the result.
    std::expected<void, RenderError> build(Program& program) {
        Build& build = program.current();
        if (build.id) return {};
        const bool rounded = &build == &program.builds[1];
        // The mask's attributes follow the program's own. For quads, with 8 of their own,
        // MASK_LOCATION0 becomes 8 and MASK_LOCATION1 becomes 9.
        const int vec4s = program.vec4s_per_instance - mask_vec4s;
        // GLSL wants #version ahead of all else, so this string is the first part of both shaders.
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
        // GL keeps an attached shader until its program is deleted, so both can be released here
        // whether or not the link worked.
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
        // Both variants share one instance layout, so the second reuses the vertex array and
        // buffer made for the first.
        if (program.vao) return {};
        gl.GenVertexArrays(1, &program.vao);
        gl.GenBuffers(1, &program.vbo);
        gl.BindVertexArray(program.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, program.vbo);
        for (int i = 0; i < program.vec4s_per_instance; ++i) {
            gl.EnableVertexAttribArray(static_cast<GLuint>(i));
            // A divisor of 1 advances the attribute per instance, so the four vertices of an
            // instance read the same rows. The pointers are left to draw_rows(), as they depend on
            // the first instance of each draw.
            gl.VertexAttribDivisor(static_cast<GLuint>(i), 1);
        }
        gl.BindVertexArray(0);
        return {};
    }

    // Uploads the atlas pages that changed since the last frame.
    std::uint32_t sync(TextureSet& set, const Atlas* atlas) {
        std::uint32_t uploads = 0;
        // Page versions of different atlases are not comparable: equal numbers could hide
        // different pixels. Changing the atlas therefore invalidates every texture.
        if (set.atlas != atlas) {
            set.atlas = atlas;
            for (Texture& t : set.pages) t.version = ~std::uint64_t{0};
        }
        if (!atlas) return 0;
        const auto pages = atlas->pages();
        const bool mono = atlas->kind() == AtlasKind::Monochrome;
        while (set.pages.size() < pages.size()) set.pages.push_back(new_texture());
        // Rows of one-byte pixels are packed without padding; GL's default alignment of 4 would
        // misread a page whose width is not a multiple of 4.
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const Atlas::Page& page = pages[i];
            Texture& t = set.pages[i];
            // A page is left alone only if both version and size match. Otherwise all of it is
            // sent, however little changed.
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

    // Uploads the rows of the path masks this frame wrote.
    std::uint32_t upload_paths(const render::PathMasks& masks) {
        std::uint32_t uploads = 0;
        const auto pages = masks.atlas()->pages();
        const auto& rows_used = masks.rows_used();
        while (path_textures.pages.size() < pages.size()) path_textures.pages.push_back(new_texture());
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (std::size_t i = 0; i < pages.size() && i < rows_used.size(); ++i) {
            Texture& t = path_textures.pages[i];
            const Atlas::Page& page = pages[i];
            gl.BindTexture(GL_TEXTURE_2D, t.id);
            if (t.width != page.width || t.height != page.height) {
                // Allocates without data, because the call below fills the rows that are used.
                gl.TexImage2D(GL_TEXTURE_2D, 0, GL_R8, page.width, page.height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
                t.width = page.width;
                t.height = page.height;
            }
            // If the masks reached row 100 of a page 1024 high, only those 100 rows are sent.
            const int rows = std::min(rows_used[i], page.height);
            gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, page.width, rows, GL_RED, GL_UNSIGNED_BYTE, page.pixels.data());
            ++uploads;
        }
        return uploads;
    }

    // Returns a texture with filters set but no storage, still bound; prepare() relies on that
    // binding for its TexImage2D. Clamping keeps linear filtering at one edge from picking up
    // texels of the opposite one.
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

    // Draws a run of instances from the buffer already uploaded for the program. A zero `texture`
    // leaves the current binding as it is, for programs that sample none.
    void draw_rows(Program& program, std::size_t first, std::size_t count, GLuint texture) {
        if (count == 0) return;
        gl.BindVertexArray(program.vao);
        gl.BindBuffer(GL_ARRAY_BUFFER, program.vbo);
        const GLsizei stride = program.vec4s_per_instance * 16;
        // OpenGL 3.3 has no base-instance draw, so the run is selected by shifting the attribute
        // pointers. With 12 rows an instance the stride is 192 bytes; for first = 3, base is 576
        // and attribute 2 starts at 608.
        const std::size_t base = first * static_cast<std::size_t>(stride);
        for (int i = 0; i < program.vec4s_per_instance; ++i) {
            gl.VertexAttribPointer(static_cast<GLuint>(i), 4, GL_FLOAT, GL_FALSE, stride,
                                   reinterpret_cast<const void*>(base + static_cast<std::size_t>(i) * 16));
        }
        if (texture) {
            gl.ActiveTexture(GL_TEXTURE0);
            gl.BindTexture(GL_TEXTURE_2D, texture);
        }
        // Each instance is a strip of four vertices, two triangles.
        gl.DrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    }
};


Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

bool Renderer::context_lost() const noexcept { return impl_->lost; }

std::expected<std::unique_ptr<Renderer>, RenderError> Renderer::create(GlProcLoader loader) {
    auto impl = std::make_unique<Impl>();
    if (const char* missing = impl->gl.load(loader); *missing) {
        // Empties the partly filled table so that the destructor of `impl` makes no GL calls.
        impl->gl = {};
        return std::unexpected(RenderError{RenderError::Kind::Unsupported,
                                           std::string("OpenGL entry point unavailable: ") + missing});
    }
    // A context older than 3.0 does not know these queries and leaves the zeros, which the check
    // below refuses. 3.2 is refused too, while 4.0 passes.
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
                             Spec{&r.underline, shaders::underline_vertex, shaders::underline_fragment, 4},
                             Spec{&r.layer, shaders::layer_vertex, shaders::layer_fragment, 2}}) {
        // Only the source pointers are stored; compiling waits for build().
        spec.program->vertex = spec.vertex;
        spec.program->fragment = spec.fragment;
        // Has to equal render::program_vec4s for the same program, since build_draw_list() lays
        // out rows by that table and the stride here comes from this number.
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

// Builds ahead of time the programs a first frame is likely to use, and draws once with each so
// that the driver finishes its own work too. It needs the context current and changes no pixels.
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
        // Makes current() choose the rounded variant for build() and for the draw below.
        p->rounded = true;
        // A failure is passed over here; draw_within() builds what it needs and reports the error.
        if (!r.build(*p)) continue;
        // One instance, empty and off the target: drawing it builds the program's pipeline, and
        // shades nothing.
        std::vector<Row> rows(static_cast<std::size_t>(p->vec4s_per_instance), Row{0, 0, 0, 0});
        // A zero-sized instance at -16, -16, outside the 1 x 1 viewport set below.
        rows[0] = {-16, -16, 0, 0};
        gl.BindBuffer(GL_ARRAY_BUFFER, p->vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rows.size() * sizeof(Row)), rows.data(),
                      GL_STREAM_DRAW);
        const Build& build = p->current();
        gl.UseProgram(build.id);
        gl.Uniform2f(build.viewport, 1, 1);
        if (build.atlas >= 0) gl.Uniform1i(build.atlas, 0);
        r.draw_rows(*p, 0, 1, p == &r.mono ? glyphs.id : 0);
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
    // The span points at the parameter, which outlives the call.
    return draw_within(scene, atlases, device_width, device_height, scale, clear, std::span<const Bounds>(&*only, 1));
}

// An empty span is still a value, so it means no areas at all, whereas the nullopt passed by
// draw() means the whole target.
std::expected<RenderStats, RenderError> Renderer::draw_areas(const Scene& scene, const SpriteAtlases& atlases,
                                                             int device_width, int device_height, float scale,
                                                             Hsla clear, std::span<const Bounds> areas) {
    return draw_within(scene, atlases, device_width, device_height, scale, clear, areas);
}

// Planning comes before any drawing state is touched, and the uploads before the first draw, since
// texture_for() looks up textures the uploads may have just created. Errors return early and can
// leave GL state changed.
std::expected<RenderStats, RenderError> Renderer::draw_within(const Scene& scene, const SpriteAtlases& atlases,
                                                              int device_width, int device_height, float scale,
                                                              Hsla clear, std::optional<std::span<const Bounds>> only) {
    Impl& r = *impl_;
    auto& gl = r.gl;
    const auto lost = [&] {
        r.lost = true;
        return std::unexpected(RenderError{RenderError::Kind::ContextLost, "the OpenGL context was lost"});
    };
    // The flag is permanent: after one loss each later call fails here, before any GL call.
    if (r.lost || (gl.GetGraphicsResetStatus && gl.GetGraphicsResetStatus() != GL_NO_ERROR)) return lost();
    while (const GLenum e = gl.GetError()) {  // stale errors from whoever used the context before
        // Returning from inside the loop matters, because a lost context may keep reporting the
        // error.
        if (e == context_lost_error) return lost();
    }
    RenderStats stats;
    if (device_width <= 0 || device_height <= 0) return stats;
    // Meets build_draw_list()'s demand for a positive, finite scale; the negated test catches NaN.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;

    render::DrawList& list = r.list;
    render::build_draw_list(list, r.paths, scene, atlases, device_width, device_height, scale, clear, only);
    if (list.empty) return stats;
    const std::vector<DeviceRect>& scissors = list.scissors;

    // The framebuffer the frame draws into; layers are drawn apart in targets of their own.
    GLint bound = 0;
    // The caller picks the destination by binding it, as OffscreenRenderer does with its
    // Framebuffer. The name is kept because layers switch framebuffers during the frame.
    gl.GetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const auto frame = static_cast<GLuint>(bound);
    if (list.layer_levels > 0) {
        if (auto ready = r.prepare_layer_targets(list.layer_levels, device_width, device_height, frame); !ready)
            return std::unexpected(ready.error());
    }

    gl.Viewport(0, 0, device_width, device_height);
    // glClear obeys the scissor, so one left enabled would restrict the full clear below.
    gl.Disable(GL_SCISSOR_TEST);
    const auto& c = list.clear;
    gl.ClearColor(c[0], c[1], c[2], c[3]);
    if (scissors.empty()) gl.Clear(GL_COLOR_BUFFER_BIT);
    gl.Disable(GL_DEPTH_TEST);
    gl.Enable(GL_BLEND);
    // Blending for premultiplied colours: half-opaque red (0.5, 0, 0, 0.5) over white gives (1,
    // 0.5, 0.5, 1).
    gl.BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Without paths the masks may be those of an earlier frame, or none at all, so they are not
    // touched.
    if (!scene.paths().empty()) stats.texture_uploads += r.upload_paths(r.paths);
    stats.texture_uploads += r.sync(r.mono_textures, atlases.monochrome);
    stats.texture_uploads += r.sync(r.poly_textures, atlases.polychrome);

    // Same order as render::Program, whose values index this array, list.rows and list.rounded.
    Program* const programs[] = {&r.quad, &r.shadow, &r.mono, &r.poly, &r.underline, &r.layer};
    for (std::size_t i = 0; i < render::program_count; ++i) {
        Program* p = programs[i];
        // Set before build(), because current() reads it to choose the variant, here and again
        // when drawing.
        p->rounded = list.rounded[i];
        const std::vector<Row>& rows = list.rows[i];
        if (rows.empty()) continue;
        if (auto built = r.build(*p); !built) return std::unexpected(built.error());
        gl.BindBuffer(GL_ARRAY_BUFFER, p->vbo);
        gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rows.size() * sizeof(Row)), rows.data(),
                      GL_STREAM_DRAW);
        // Counted once per frame, while draw_calls grows with every area the draws are repeated
        // for.
        stats.instances += static_cast<std::uint32_t>(rows.size() / static_cast<std::size_t>(p->vec4s_per_instance));
    }
    const auto texture_for = [&](const render::TextureRef& t) -> GLuint {
        const TextureSet* set = nullptr;
        switch (t.source) {
        case render::TextureRef::Source::None: return 0;
        case render::TextureRef::Source::Monochrome: set = &r.mono_textures; break;
        case render::TextureRef::Source::Polychrome: set = &r.poly_textures; break;
        case render::TextureRef::Source::Path: set = &r.path_textures; break;
        // Layer targets are numbered from 1, as 0 stands for the frame's own target: page 1 is
        // layer_targets[0].
        case render::TextureRef::Source::Layer:
            return t.page >= 1 && t.page <= r.layer_targets.size() ? r.layer_targets[t.page - 1u].texture : 0;
        }
        return t.page < set->pages.size() ? set->pages[t.page].id : 0;
    };
    const auto bind_target = [&](std::uint8_t target) {
        gl.BindFramebuffer(GL_FRAMEBUFFER, target == 0 ? frame : r.layer_targets[target - 1u].framebuffer);
    };
    // `area`: where this pass draws (a scissor), or none for the whole target.
    const auto issue = [&](const DeviceRect* area) {
        Program* current = nullptr;
        std::uint8_t target = 0;
        for (const render::DrawList::Draw& d : list.draws) {
            if (d.target != target) bind_target(target = d.target);
            if (d.clear) {
                // The layers' areas in their target, cleared where this pass draws.
                if (!area) gl.Enable(GL_SCISSOR_TEST);
                gl.ClearColor(0, 0, 0, 0);
                for (std::size_t i = d.first; i < d.first + d.count; ++i) {
                    DeviceRect rect = list.clears[i];
                    if (area) {
                        // Limits the clear to this pass: a layer spanning 0 to 30 and an area
                        // spanning 10 to 50 leave 10 to 30.
                        rect = {std::max(rect.left, area->left), std::max(rect.top, area->top),
                                std::min(rect.right, area->right), std::min(rect.bottom, area->bottom)};
                    }
                    // Without overlap the width or height could be negative, which glScissor
                    // rejects.
                    if (rect.empty()) continue;
                    // In a target 100 high, a rectangle from row 10 to 30 counted from the top has
                    // its GL origin at 70 and a height of 20.
                    gl.Scissor(rect.left, device_height - rect.bottom, rect.right - rect.left, rect.bottom - rect.top);
                    gl.Clear(GL_COLOR_BUFFER_BIT);
                }
                if (area) {
                    // Restores the pass's own scissor for the draws that follow.
                    gl.Scissor(area->left, device_height - area->bottom, area->right - area->left, area->bottom - area->top);
                } else {
                    gl.Disable(GL_SCISSOR_TEST);
                }
                continue;
            }
            Program* program = programs[static_cast<std::size_t>(d.program)];
            // Consecutive draws with one program share its uniforms. Clears in between do not
            // disturb this, as they leave the program bound.
            if (program != current) {
                current = program;
                const Build& build = current->current();
                gl.UseProgram(build.id);
                gl.Uniform2f(build.viewport, static_cast<float>(device_width), static_cast<float>(device_height));
                if (build.atlas >= 0) gl.Uniform1i(build.atlas, 0);
            }
            r.draw_rows(*program, d.first, d.count, texture_for(d.texture));
            ++stats.draw_calls;
        }
        if (target != 0) bind_target(0);
    };
    if (scissors.empty()) issue(nullptr);
    // Each area is drawn on its own (cleared first unless its backdrop is drawn), the instances
    // uploaded once for all of them.
    if (!scissors.empty()) gl.Enable(GL_SCISSOR_TEST);
    for (const DeviceRect& d : scissors) {
        // GL counts rows from the bottom.
        gl.Scissor(d.left, device_height - d.bottom, d.right - d.left, d.bottom - d.top);
        if (!list.draw_backdrop) {
            // Set again for each area, because clearing layers in the previous pass changed the
            // clear colour to transparent.
            gl.ClearColor(c[0], c[1], c[2], c[3]);
            gl.Clear(GL_COLOR_BUFFER_BIT);
        }
        issue(&d);
    }
    gl.BindVertexArray(0);
    gl.UseProgram(0);
    gl.Disable(GL_SCISSOR_TEST);
    // The context may have gone during the frame, in which case the stats would describe drawing
    // that never arrived.
    if (gl.GetError() == context_lost_error ||
        (gl.GetGraphicsResetStatus && gl.GetGraphicsResetStatus() != GL_NO_ERROR)) {
        return lost();
    }
    return stats;
}

namespace {
// The cast is unchecked: a window's native surface must be a RenderSurface or null.
RenderSurface* surface_of(PlatformWindow& window) { return static_cast<RenderSurface*>(window.native_surface()); }
RenderError no_surface() { return {RenderError::Kind::Unsupported, "the window has no render surface"}; }
}  // namespace

// Passes `changed` on as it is, so the surface can tell nullopt from an empty list of areas. A
// window without a surface yields an error instead of a call through null.
std::expected<RenderStats, RenderError> present(PlatformWindow& window, const Scene& scene,
                                                const SpriteAtlases& atlases, Hsla clear,
                                                std::optional<std::span<const Bounds>> changed) {
    RenderSurface* surface = surface_of(window);
    if (!surface) return std::unexpected(no_surface());
    return surface->present(scene, atlases, clear, changed);
}

// Takes no areas, unlike present(); the same check for a missing surface applies.
std::expected<Image, RenderError> capture(PlatformWindow& window, const Scene& scene, const SpriteAtlases& atlases,
                                          Hsla clear) {
    RenderSurface* surface = surface_of(window);
    if (!surface) return std::unexpected(no_surface());
    return surface->capture(scene, atlases, clear);
}

}  // namespace ui
