// The floor under the gallery's resident memory: a window of the gallery's size with an OpenGL 3.3
// core context that draws one triangle through a trivial shader (so the driver compiles a program, as
// every GL program here does), presents, and then waits for events until it is told to quit.
// bench/resident_memory.sh starts it beside the gallery and compares the two.
//
// With `--motion W H` it is the floor under continuous motion instead (bench/idle_gallery.sh
// --floor): sixty times a second it redraws a W x H area in the middle of the window and shows only
// that area, the way the gallery shows a paint-only tick (glXCopySubBufferMESA where GLX offers it,
// a whole swap otherwise).

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "../minimal_gl_window.hpp"

namespace {

using CreateShader = unsigned (*)(unsigned);
using ShaderSource = void (*)(unsigned, int, const char* const*, const int*);
using UintFn = void (*)(unsigned);
using AttachShader = void (*)(unsigned, unsigned);
using CreateProgram = unsigned (*)();
using GenArrays = void (*)(int, unsigned*);
using DrawArrays = void (*)(unsigned, int, int);
using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
using Scissor = void (*)(int, int, int, int);
using CopySubBuffer = void (*)(void*, unsigned long, int, int, int, int);

template <class F>
F proc(const char* name) {
    return reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
}

constexpr unsigned vertex_shader_kind = 0x8B31, fragment_shader_kind = 0x8B30;
constexpr unsigned triangles = 0x0004, color_buffer_bit = 0x00004000, scissor_test = 0x0C11;
constexpr double tick_ms = 1000.0 / 60.0;

const char* const vertex_source = R"(#version 330 core
void main() {
    vec2 p[3] = vec2[](vec2(-0.5, -0.5), vec2(0.5, -0.5), vec2(0.0, 0.5));
    gl_Position = vec4(p[gl_VertexID], 0.0, 1.0);
})";
const char* const fragment_source = R"(#version 330 core
out vec4 color;
void main() { color = vec4(0.2, 0.4, 0.8, 1.0); })";

// What presents an area of the back buffer: the window's GLX copy, when its GLX offers one.
struct AreaPresenter {
    CopySubBuffer copy = nullptr;
    void* display = nullptr;
    unsigned long drawable = 0;

    static AreaPresenter for_window(SDL_Window* window) {
        AreaPresenter p;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return p;
        using Extensions = const char* (*)(void*, int);
        const auto extensions = proc<Extensions>("glXQueryExtensionsString");
        const char* offered = extensions ? extensions(info.info.x11.display, DefaultScreen(info.info.x11.display)) : nullptr;
        if (!offered || !std::strstr(offered, "GLX_MESA_copy_sub_buffer")) return p;
        p.copy = proc<CopySubBuffer>("glXCopySubBufferMESA");
        p.display = info.info.x11.display;
        p.drawable = info.info.x11.window;
        return p;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int motion_w = 0, motion_h = 0;
    if (argc == 4 && std::strcmp(argv[1], "--motion") == 0) {
        motion_w = std::atoi(argv[2]);
        motion_h = std::atoi(argv[3]);
    }
    if (argc != 1 && (motion_w <= 0 || motion_h <= 0)) {
        std::fprintf(stderr, "usage: minimal_gl_window [--motion WIDTH HEIGHT]\n");
        return 2;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal_gl_window: %s\n", SDL_GetError());
        return 1;
    }
    bench::MinimalGlWindow w = bench::MinimalGlWindow::open(SDL_WINDOW_RESIZABLE);
    if (!w) {
        std::fprintf(stderr, "minimal_gl_window: no GL 3.3 core context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    const auto create_shader = proc<CreateShader>("glCreateShader");
    const auto shader_source = proc<ShaderSource>("glShaderSource");
    const auto compile_shader = proc<UintFn>("glCompileShader");
    const auto attach_shader = proc<AttachShader>("glAttachShader");
    const auto link_program = proc<UintFn>("glLinkProgram");
    const auto use_program = proc<UintFn>("glUseProgram");
    const auto bind_vertex_array = proc<UintFn>("glBindVertexArray");
    const auto gen_vertex_arrays = proc<GenArrays>("glGenVertexArrays");
    const auto draw_arrays = proc<DrawArrays>("glDrawArrays");
    const auto clear_color = proc<ClearColor>("glClearColor");
    const auto clear = proc<Clear>("glClear");

    const unsigned program = proc<CreateProgram>("glCreateProgram")();
    const std::pair<unsigned, const char*> stages[] = {{vertex_shader_kind, vertex_source},
                                                       {fragment_shader_kind, fragment_source}};
    for (const auto& [kind, source] : stages) {
        const unsigned shader = create_shader(kind);
        shader_source(shader, 1, &source, nullptr);
        compile_shader(shader);
        attach_shader(program, shader);
    }
    link_program(program);
    unsigned vertex_array = 0;
    gen_vertex_arrays(1, &vertex_array);

    auto draw = [&] {
        clear_color(1, 1, 1, 1);
        clear(color_buffer_bit);
        use_program(program);
        bind_vertex_array(vertex_array);
        draw_arrays(triangles, 0, 3);
        SDL_GL_SwapWindow(w.window);
    };
    draw();
    SDL_Event event;
    if (motion_w == 0) {
        while (SDL_WaitEvent(&event)) {
            if (event.type == SDL_QUIT) break;
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
        }
    } else {
        const auto enable = proc<UintFn>("glEnable");
        const auto scissor = proc<Scissor>("glScissor");
        const AreaPresenter presenter = AreaPresenter::for_window(w.window);
        const int x = (1280 - motion_w) / 2, y = (820 - motion_h) / 2;
        double next = static_cast<double>(SDL_GetTicks64());
        for (int frame = 0;;) {
            const double now = static_cast<double>(SDL_GetTicks64());
            if (now >= next) {
                enable(scissor_test);
                scissor(x, y, motion_w, motion_h);
                const float shade = static_cast<float>(frame++ % 60) / 60;
                clear_color(shade, shade, shade, 1);
                clear(color_buffer_bit);
                use_program(program);
                bind_vertex_array(vertex_array);
                draw_arrays(triangles, 0, 3);
                if (presenter.copy) {
                    presenter.copy(presenter.display, presenter.drawable, x, y, motion_w, motion_h);
                } else {
                    SDL_GL_SwapWindow(w.window);
                }
                next += tick_ms;
                if (next < now) next = now + tick_ms;
            }
            if (SDL_WaitEventTimeout(&event, static_cast<int>(next - now) + 1) && event.type == SDL_QUIT) break;
        }
    }
    w.close();
    SDL_Quit();
    return 0;
}
