// A hidden SDL window supplies the GL context; the scene is drawn into a framebuffer object of the
// requested size and read back.

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "render/gl.hpp"
#include "ui/renderer.hpp"

namespace ui {

struct OffscreenRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    gl::Functions gl;
    GLuint framebuffer = 0, color = 0;
    int width = 0, height = 0;
    RenderStats stats;

    ~Impl() {
        if (context) {
            SDL_GL_MakeCurrent(window, context);
            if (renderer && !renderer->context_lost()) {
                gl.DeleteFramebuffers(1, &framebuffer);
                gl.DeleteTextures(1, &color);
            }
            renderer.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

const RenderStats& OffscreenRenderer::last_stats() const noexcept { return impl_->stats; }

namespace {
void* load_gl(const char* name) { return SDL_GL_GetProcAddress(name); }

RenderError creation_error(std::string what) {
    return RenderError{RenderError::Kind::ContextCreation, std::move(what) + ": " + SDL_GetError()};
}
}  // namespace

std::expected<std::unique_ptr<OffscreenRenderer>, RenderError> OffscreenRenderer::create() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::unexpected(creation_error("cannot start SDL video"));
    auto impl = std::make_unique<Impl>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    impl->window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!impl->window) return std::unexpected(creation_error("cannot create a hidden GL window"));
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return std::unexpected(creation_error("cannot create an OpenGL 3.3 core context"));
    if (SDL_GL_MakeCurrent(impl->window, impl->context) != 0) {
        return std::unexpected(creation_error("cannot make the OpenGL context current"));
    }
    if (const char* missing = impl->gl.load(load_gl); *missing) {
        return std::unexpected(RenderError{RenderError::Kind::Unsupported, std::string("missing ") + missing});
    }
    auto renderer = Renderer::create(load_gl);
    if (!renderer) return std::unexpected(renderer.error());
    impl->renderer = std::move(*renderer);
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

std::expected<RenderStats, RenderError> OffscreenRenderer::draw(const Scene& scene, const SpriteAtlases& atlases,
                                                                Size size, float scale, Hsla clear) {
    Impl& r = *impl_;
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const float fw = std::round(sanitize_length(size.width) * scale);
    const float fh = std::round(sanitize_length(size.height) * scale);
    constexpr float max_side = 8192;
    if (fw < 1 || fh < 1 || fw > max_side || fh > max_side) {
        return std::unexpected(RenderError{RenderError::Kind::Output, "image size out of range"});
    }
    const int w = static_cast<int>(fw), h = static_cast<int>(fh);
    if (SDL_GL_MakeCurrent(r.window, r.context) != 0) {
        return std::unexpected(RenderError{RenderError::Kind::ContextLost, SDL_GetError()});
    }
    auto& gl = r.gl;
    if (w != r.width || h != r.height) {
        if (!r.framebuffer) {
            gl.GenFramebuffers(1, &r.framebuffer);
            gl.GenTextures(1, &r.color);
        }
        gl.BindTexture(GL_TEXTURE_2D, r.color);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl.BindFramebuffer(GL_FRAMEBUFFER, r.framebuffer);
        gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, r.color, 0);
        if (gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            r.width = r.height = 0;
            return std::unexpected(RenderError{RenderError::Kind::Output, "framebuffer incomplete"});
        }
        r.width = w;
        r.height = h;
    }
    gl.BindFramebuffer(GL_FRAMEBUFFER, r.framebuffer);
    auto stats = r.renderer->draw(scene, atlases, w, h, scale, clear);
    if (!stats) return std::unexpected(stats.error());
    r.stats = *stats;
    gl.Finish();
    return r.stats;
}

std::expected<Image, RenderError> OffscreenRenderer::render(const Scene& scene, const SpriteAtlases& atlases,
                                                            Size size, float scale, Hsla clear) {
    auto drawn = draw(scene, atlases, size, scale, clear);
    if (!drawn) return std::unexpected(drawn.error());
    Impl& r = *impl_;
    auto& gl = r.gl;
    const int w = r.width, h = r.height;
    gl.BindFramebuffer(GL_FRAMEBUFFER, r.framebuffer);
    Image image;
    image.width = w;
    image.height = h;
    image.premultiplied = true;
    image.pixels.resize(static_cast<std::size_t>(w) * h * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom to top.
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < h / 2; ++y) {
        std::uint8_t* a = &image.pixels[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &image.pixels[static_cast<std::size_t>(h - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    unpremultiply(image);
    return image;
}

}  // namespace ui
