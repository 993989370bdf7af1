// The floor under the gallery's start-up: a program linking only SDL2 and GL that opens a window of
// the gallery's size with a GL 3.3 core context, clears it, presents one frame and waits for GL to
// finish. Prints the monotonic time of that moment, for the start-up driver.
#include <SDL2/SDL.h>
#include <GL/gl.h>

#include <cstdio>
#include <ctime>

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
    glFinish();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-frame %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
    w.close();
    SDL_Quit();
    return 0;
}
