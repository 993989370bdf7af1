// The floor under the gallery's start-up: a program linking only SDL2 and GL that opens a window of
// the gallery's size with a GL 3.3 core context, clears it, presents one frame and stays open until it
// is ended, as the gallery does, for the start-up driver to see its first pixel on screen.
#include <SDL2/SDL.h>
#include <GL/gl.h>

#include <cstdio>

#include "../minimal_gl_window.hpp"

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_sdl_gl: %s\n", SDL_GetError());
        return 1;
    }
    bench::MinimalGlWindow w = bench::MinimalGlWindow::open();
    if (!w) {
        std::fprintf(stderr, "minimal_sdl_gl: %s\n", SDL_GetError());
        return 1;
    }
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(w.window);
    // SDL turns the driver's SIGTERM into a quit event.
    for (SDL_Event e; SDL_WaitEvent(&e) && e.type != SDL_QUIT;) {
    }
    w.close();
    SDL_Quit();
    return 0;
}
