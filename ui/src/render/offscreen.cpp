// A hidden SDL window supplies the GL context; the scene is drawn into a framebuffer object of the
// requested size and read back.

#include <SDL.h>

#include <cmath>
#include <optional>

#include "render/framebuffer.hpp"
#include "render/gl.hpp"
#include "ui/render/renderer.hpp"

namespace ui {

// Owns the window, its context and everything made in that context. The destructor also cleans up
// after a create() that stopped halfway, so each member may still be empty there.
struct OffscreenRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    gl::Functions gl;
    std::optional<gl::Framebuffer> framebuffer;
    RenderStats stats;

    ~Impl() {
        if (context) {
            // Deleting GL objects acts on the current context, so it is made current first; the
            // objects go before the context, and the context before its window.
            SDL_GL_MakeCurrent(window, context);
            // A lost renderer skips its own deletions; abandon() zeroes the framebuffer's names so
            // that its destructor does the same.
            if (framebuffer && renderer && renderer->context_lost()) framebuffer->abandon();
            framebuffer.reset();
            renderer.reset();
            SDL_GL_DeleteContext(context);
        }
        if (window) SDL_DestroyWindow(window);
        // Balances the SDL_InitSubSystem in create(), which has succeeded before any Impl exists.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

OffscreenRenderer::OffscreenRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OffscreenRenderer::~OffscreenRenderer() = default;

const RenderStats& OffscreenRenderer::last_stats() const noexcept { return impl_->stats; }

namespace {
void* load_gl(const char* name) { return SDL_GL_GetProcAddress(name); }

// Reads SDL's last error, so it has to be called before another SDL call can replace the message.
RenderError creation_error(std::string what) {
    return RenderError{RenderError::Kind::ContextCreation, std::move(what) + ": " + SDL_GetError()};
}
}  // namespace

std::expected<std::unique_ptr<OffscreenRenderer>, RenderError> OffscreenRenderer::create() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::unexpected(creation_error("cannot start SDL video"));
    auto impl = std::make_unique<Impl>();
    // SDL applies these attributes when the window and context are created; set later they would
    // have no effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window's own size does not matter, since drawing goes to the framebuffer object.
    impl->window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!impl->window) return std::unexpected(creation_error("cannot create a hidden GL window"));
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) return std::unexpected(creation_error("cannot create an OpenGL 3.3 core context"));
    if (SDL_GL_MakeCurrent(impl->window, impl->context) != 0) {
        return std::unexpected(creation_error("cannot make the OpenGL context current"));
    }
    // The loader needs the context current, hence its place after SDL_GL_MakeCurrent.
    if (const char* missing = impl->gl.load(load_gl); *missing) {
        return std::unexpected(RenderError{RenderError::Kind::Unsupported, std::string("missing ") + missing});
    }
    auto renderer = Renderer::create(load_gl);
    if (!renderer) return std::unexpected(renderer.error());
    impl->renderer = std::move(*renderer);
    // The framebuffer keeps a pointer to this table; it stays valid because Impl lives on the heap
    // and only its unique_ptr moves.
    impl->framebuffer.emplace(impl->gl);
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(std::move(impl)));
}

std::expected<RenderStats, RenderError> OffscreenRenderer::draw(const Scene& scene, const SpriteAtlases& atlases,
                                                                Size size, float scale, Hsla clear,
                                                                std::optional<Bounds> only) {
    Impl& r = *impl_;
    // Written as !(scale > 0) so that NaN is caught as well as zero and negatives.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    // Rounds to whole pixels: a sanitised width of 100.4 at scale 1.5 is 150.6 and becomes 151.
    const float fw = std::round(sanitize_length(size.width) * scale);
    const float fh = std::round(sanitize_length(size.height) * scale);
    constexpr float max_side = 8192;
    if (fw < 1 || fh < 1 || fw > max_side || fh > max_side) {
        return std::unexpected(RenderError{RenderError::Kind::Output, "image size out of range"});
    }
    if (SDL_GL_MakeCurrent(r.window, r.context) != 0) {
        return std::unexpected(RenderError{RenderError::Kind::ContextLost, SDL_GetError()});
    }
    // The renderer draws into whichever framebuffer is bound when it starts, so this comes first.
    if (auto bound = r.framebuffer->bind(static_cast<int>(fw), static_cast<int>(fh)); !bound) {
        return std::unexpected(bound.error());
    }
    auto stats = r.renderer->draw(scene, atlases, static_cast<int>(fw), static_cast<int>(fh), scale, clear, only);
    if (!stats) return std::unexpected(stats.error());
    r.stats = *stats;
    // Blocks until the GPU has executed the frame, so that a caller timing draw() measures
    // finished work.
    r.gl.Finish();
    return r.stats;
}

std::expected<Image, RenderError> OffscreenRenderer::render(const Scene& scene, const SpriteAtlases& atlases,
                                                            Size size, float scale, Hsla clear,
                                                            std::optional<Bounds> only) {
    // Leaves the framebuffer bound on success; read() copies it out and unbinds it.
    auto drawn = draw(scene, atlases, size, scale, clear, only);
    if (!drawn) return std::unexpected(drawn.error());
    return impl_->framebuffer->read();
}

}  // namespace ui
