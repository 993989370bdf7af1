#pragma once
// The window every "floor" measurement opens: the gallery's size, a GL 3.3 core context, nothing
// else. Shared by the start-up and resident-memory floors so they measure the same thing.

#include <SDL2/SDL.h>

namespace bench {

struct MinimalGlWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    explicit operator bool() const { return context != nullptr; }

    // The video subsystem must be up. On failure the result is empty and SDL_GetError() says why.
    static MinimalGlWindow open(Uint32 extra_flags = 0) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        MinimalGlWindow w;
        w.window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 820,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | extra_flags);
        w.context = w.window ? SDL_GL_CreateContext(w.window) : nullptr;
        return w;
    }

    void close() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
    }
};

}  // namespace bench
