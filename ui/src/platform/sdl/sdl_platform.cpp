// The SDL2 platform: one event loop on the main thread, OpenGL windows drawn by the renderer, popups
// as override-redirect tooltip windows that never take focus, transparent windows blended by the
// compositing manager or cut to the shape they paint.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/painted_shape.hpp"
#include "platform/sdl/x11_alpha.hpp"
#include "platform/sdl/x11_present.hpp"
#include "platform/sdl/x11_window.hpp"
#include "render/framebuffer.hpp"
#include "render/gl.hpp"
#include "render/software.hpp"
#include "text/font_config.hpp"
#include "ui/render/renderer.hpp"
#include "ui/platform/sdl_platform.hpp"
#include "ui/text/utf8.hpp"
#include "ui/wheel.hpp"

namespace ui {
namespace {

constexpr double frame_interval_ms = 1000.0 / 60.0;
// Device pixels a change may cover and still be drawn on the CPU under a software GL driver.
constexpr std::size_t cpu_area_limit = 256 * 256;

void* load_gl(const char* name) { return SDL_GL_GetProcAddress(name); }

// The context every window asks for. The renderer draws in paint order and never tests depth: a
// window-sized depth buffer (SDL asks for one by default) would be memory for nothing.
void set_gl_attributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
}

// The areas in whole device pixels, those left empty dropped.
std::vector<DeviceRect> device_areas(std::span<const Bounds> areas, float scale, int dw, int dh) {
    std::vector<DeviceRect> out;
    for (const Bounds& area : areas) {
        if (const DeviceRect d = device_rect(area, scale, dw, dh); !d.empty()) out.push_back(d);
    }
    return out;
}

Modifiers modifiers_from(Uint16 mod) {
    Modifiers m;
    m.control = (mod & KMOD_CTRL) != 0;
    m.alt = (mod & KMOD_ALT) != 0;
    m.shift = (mod & KMOD_SHIFT) != 0;
    m.platform = (mod & KMOD_GUI) != 0;
    return m;
}

std::optional<MouseButton> button_from(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_X1: return MouseButton::Back;
    case SDL_BUTTON_X2: return MouseButton::Forward;
    default: return std::nullopt;
    }
}

std::optional<MouseButton> held_button(Uint32 state) {
    if (state & SDL_BUTTON_LMASK) return MouseButton::Left;
    if (state & SDL_BUTTON_RMASK) return MouseButton::Right;
    if (state & SDL_BUTTON_MMASK) return MouseButton::Middle;
    if (state & SDL_BUTTON_X1MASK) return MouseButton::Back;
    if (state & SDL_BUTTON_X2MASK) return MouseButton::Forward;
    return std::nullopt;
}

// The text SDL commits for a key press follows its key-down in the queue (both come from the same
// native event), so it is what the press typed: shift, AltGr and dead-key compositions included. A
// press that types nothing (a control chord, an arrow, the first half of a dead key) has none.
std::optional<std::string> committed_text_after(const SDL_KeyboardEvent& down) {
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1) return std::nullopt;
    if (next.type != SDL_TEXTINPUT || next.text.windowID != down.windowID || next.text.text[0] == '\0') {
        return std::nullopt;
    }
    return std::string(next.text.text);
}

std::optional<Keystroke> keystroke_from(const SDL_KeyboardEvent& e) {
    std::string_view name = keypad_digit_name(e.keysym.sym, (e.keysym.mod & KMOD_NUM) != 0);
    if (name.empty()) name = key_name_for_sdl_keycode(e.keysym.sym);
    if (name.empty()) return std::nullopt;
    std::optional<std::string> typed;
    if (e.type == SDL_KEYDOWN) typed = committed_text_after(e);
    return Keystroke{SharedString(std::string(name)), modifiers_from(e.keysym.mod), std::move(typed)};
}

class SdlPlatform;

// What SDL_CreateWindow is given when the window's native side opens.
struct NativeOpening {
    std::string title;
    int x = 0, y = 0, width = 0, height = 0;
    Uint32 flags = 0;
    bool take_focus = false;
    WindowBackground background = WindowBackground::Opaque;
    std::optional<Size> min_size;
};

class SdlWindow final : public PlatformWindow, public RenderSurface {
public:
    SdlWindow(SdlPlatform& platform, NativeOpening opening, PlatformWindowHandler& handler, WindowKind kind,
              bool frameless)
        : platform_(&platform),
          opening_(std::move(opening)),
          handler_(&handler),
          kind_(kind),
          frameless_(frameless),
          min_size_(opening_->min_size) {}
    ~SdlWindow() override;

    // Opens the native window, if it is not open yet. Until then the window has its requested size and
    // no native side, so its first frame is built while the GL driver loads (see
    // SdlPlatform::load_gl_library_in_background).
    [[nodiscard]] SDL_Window* native();

    [[nodiscard]] Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }
    [[nodiscard]] PlatformWindowHandler* handler() const { return closed_ ? nullptr : handler_; }
    void handle(const SDL_WindowEvent& e);
    // The user (or the desktop, for every window at once) asks to close the window: closed when the
    // handler agrees.
    void request_close() {
        if (auto* h = handler(); h && h->on_close_requested()) close();
    }
    [[nodiscard]] bool frame_due(double now) const { return frame_requested_ && now - last_frame_ms_ >= frame_interval_ms - 1; }
    [[nodiscard]] bool frame_requested() const { return frame_requested_; }
    [[nodiscard]] double next_frame_at() const { return last_frame_ms_ + frame_interval_ms; }
    void run_frame(double now) {
        frame_requested_ = false;
        last_frame_ms_ = now;
        (void)native();  // a window shows from its first frame on
        if (auto* h = handler()) h->on_frame();
    }
    SDL_HitTestResult hit_test(const SDL_Point& p);
    // Reports a change of focus once the events of a batch are handled, so a focus round trip
    // within one batch is not seen at all.
    void settle_focus() {
        if (focused_ == active_) return;
        active_ = focused_;
        if (auto* h = handler()) h->on_active_changed(active_);
    }

    [[nodiscard]] Size size() const override {
        int w = 0, h = 0;
        if (window_) {
            SDL_GetWindowSize(window_, &w, &h);
        } else if (opening_) {
            w = opening_->width;
            h = opening_->height;
        }
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    [[nodiscard]] float scale_factor() const override {
        if (!window_) return 1;
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        return w > 0 && dw > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
    }
    [[nodiscard]] Point position() const override {
        int x = 0, y = 0;
        // Where a window opens is the desktop's to say: asking opens it.
        if (SDL_Window* w = const_cast<SdlWindow*>(this)->native()) SDL_GetWindowPosition(w, &x, &y);
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    void set_position(Point p) override {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (SDL_Window* w = native()) {
            SDL_SetWindowPosition(w, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
        }
    }
    void resize(Size s) override {
        s = at_least({sanitize_length(s.width), sanitize_length(s.height)}, min_size_);
        const float w = std::min(s.width, MAX_WINDOW_SIDE), h = std::min(s.height, MAX_WINDOW_SIDE);
        if (w < 1 || h < 1) return;
        if (SDL_Window* window = native()) SDL_SetWindowSize(window, static_cast<int>(w), static_cast<int>(h));
    }
    void set_title(std::string_view title) override {
        if (window_) {
            SDL_SetWindowTitle(window_, std::string(title).c_str());
            detail::x11_set_title(window_, title);
        } else if (opening_) {
            opening_->title = title;
        }
    }
    [[nodiscard]] bool is_active() const override { return active_; }
    void activate() override {
        if (kind_ != WindowKind::Normal) return;
        if (window_) {
            SDL_RaiseWindow(window_);
        } else if (opening_) {
            opening_->take_focus = true;
        }
    }
    [[nodiscard]] bool is_maximized() const override {
        return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
    }
    void minimize() override {
        if (SDL_Window* w = native()) SDL_MinimizeWindow(w);
    }
    void toggle_maximize() override {
        SDL_Window* w = native();
        if (!w) return;
        if (is_maximized()) {
            SDL_RestoreWindow(w);
        } else {
            SDL_MaximizeWindow(w);
        }
    }
    bool start_move() override { return detail::x11_request_move(native()); }
    void show_window_menu(Point) override {}
    void set_cursor(CursorStyle cursor) override;
    void request_frame() override;
    [[nodiscard]] void* native_surface() const override {
        return const_cast<RenderSurface*>(static_cast<const RenderSurface*>(this));
    }
    void set_input_method_area(std::optional<Bounds> area) override {
        if (!area || !SDL_IsTextInputActive()) return;
        SDL_Rect rect{static_cast<int>(area->left()), static_cast<int>(area->top()),
                      std::max(1, static_cast<int>(area->size.width)), std::max(1, static_cast<int>(area->size.height))};
        SDL_SetTextInputRect(&rect);
    }
    void cancel_composition() override {
        if (SDL_IsTextInputActive()) SDL_ClearComposition();
    }
    void close() override;

    std::expected<RenderStats, RenderError> present(const Scene& scene, const SpriteAtlases& atlases, Hsla clear,
                                                    std::optional<std::span<const Bounds>> changed) override;
    std::expected<Image, RenderError> capture(const Scene& scene, const SpriteAtlases& atlases, Hsla clear) override;

private:
    // Opens the native window, of a visual with alpha when asked to.
    SDL_Window* create_native(const NativeOpening& opening, std::optional<unsigned long> visual, Uint32 flags);
    // A context for the window: one of SDL's, or, on a visual with alpha, one made for that visual.
    SDL_GLContext create_context() {
        return alpha_ ? static_cast<SDL_GLContext>(detail::x11_alpha_context(window_)) : SDL_GL_CreateContext(window_);
    }
    // A frame of a window cut to the shape it paints: drawn whole on the CPU, whose pixels hold the
    // coverage the shape is cut from.
    std::expected<RenderStats, RenderError> present_shaped(const Scene& scene, const SpriteAtlases& atlases,
                                                           Hsla clear);
    // Creates the GL context and has the renderer build its programs on a worker thread while the
    // first frames are drawn on the CPU: a software rasteriser spends tens of milliseconds there.
    // ensure_context() waits for the worker and takes over what it made.
    void prepare_gl_in_background();
    std::expected<void, RenderError> ensure_context();
    void drop_context(bool lost);
    void set_up_gl();
    // The driver sizes the back buffer when the context is first made current.
    void note_back_buffer_size() {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        back_buffer_size_ = std::pair(w, h);
    }
    void finish_gl_setup() {
        if (gl_setup_.joinable()) gl_setup_.join();
    }
    // After copies from the back buffer: one the server refused (the window changed size meanwhile)
    // leaves the window to be drawn whole again, after a swap.
    void check_copies() {
        if (!sub_buffer_->refused()) return;
        kept_.reset();
        back_buffer_size_.reset();
        request_frame();
    }
    // Adds an area put from the CPU to `stale_`, kept to a few rectangles: an animation puts the same
    // places over and over, and the frame that catches up draws each rectangle in a pass of its own.
    void add_stale(DeviceRect area);
    [[nodiscard]] bool gl_in_preparation() const { return gl_setup_.joinable() && !gl_ready_.load(std::memory_order_acquire); }
    // Draws on the CPU and puts the pixels on the window; false where the window takes no such pixels.
    bool put_from_cpu(const Scene& scene, const SpriteAtlases& atlases, Hsla clear,
                      std::optional<std::span<const Bounds>> areas, int dw, int dh,
                      std::span<const DeviceRect> shown, RenderStats& stats);

    SdlPlatform* platform_;
    std::optional<NativeOpening> opening_;  // until the native window opens
    SDL_Window* window_ = nullptr;
    PlatformWindowHandler* handler_;
    WindowKind kind_;
    bool frameless_;
    std::optional<Size> min_size_;
    // A transparent window: of a visual with alpha (a compositing manager blends it), or cut to the
    // shape its frames paint, `shape_` the one it has now.
    bool alpha_ = false;
    bool shaped_ = false;
    std::vector<DeviceRect> shape_;
    bool closed_ = false;
    bool active_ = false;
    bool focused_ = false;
    bool frame_requested_ = true;  // the first frame
    double last_frame_ms_ = -1e9;
    SDL_GLContext context_ = nullptr;
    gl::Functions gl_;
    std::unique_ptr<Renderer> renderer_;
    std::optional<gl::Framebuffer> capture_target_;
    // With a software rasteriser a swap is itself a copy of the back buffer to the window: there the
    // window presents by copying only what changed, never exchanging buffers, so the back buffer
    // always holds the frame on screen (of `kept_` device pixels) for the next to draw over.
    std::optional<detail::SubBufferPresenter> sub_buffer_;
    std::optional<std::pair<int, int>> kept_;
    // The window's size in device pixels when the GL back buffer was last sized: a software driver
    // sizes it to the window when the context is made current and after a swap only, so a window
    // that copies instead swaps once when its size changes.
    std::optional<std::pair<int, int>> back_buffer_size_;
    // Elsewhere a window that swaps may still learn what its back buffer holds when a frame begins:
    // then it draws only what changed since that frame. `last_changed_` is where the frame presented
    // last differed from the one before it (none: everywhere), at `last_size_` device pixels.
    std::optional<detail::BufferAge> buffer_age_;
    std::optional<std::vector<Bounds>> last_changed_;
    std::optional<std::pair<int, int>> last_size_;
    bool sub_buffer_checked_ = false;
    bool exposed_ = false;  // the window's pixels on screen were lost since the last present
    std::string gl_unavailable_;  // why the window opened without OpenGL (drawn on the CPU only)
    std::string open_error_;      // why the native window could not open at all
    bool gl_setup_started_ = false;  // on the worker below, or by ensure_context()
    std::thread gl_setup_;  // writes context_, gl_ and renderer_ until joined, then sets gl_ready_
    std::atomic<bool> gl_ready_ = false;
    // Frames drawn on the CPU and put on the window directly: those shown while the GL context and its
    // programs are being prepared (a software rasteriser builds each program for tens of milliseconds
    // on its first draw), and, where GL is itself a software rasteriser, small changes such as an
    // animation's tick, for which it would wake all of its threads. `cpu_kept_`: the presenter's image
    // holds the whole frame on screen, of this size (frames before GL only). `stale_`: areas put from
    // the CPU since the GL back buffer last drew them, drawn before the back buffer is shown whole.
    std::optional<detail::ImagePresenter> image_presenter_;
    bool image_presenter_checked_ = false;
    std::unique_ptr<SoftwareRenderer> software_;
    std::optional<std::pair<int, int>> cpu_kept_;
    std::vector<DeviceRect> stale_;
};

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(SdlPlatformOptions options) : options_(std::move(options)) {
        wake_event_ = SDL_RegisterEvents(1);
    }
    ~SdlPlatform() override {
        // Windows the app still holds lose their SDL side now, while SDL is still up.
        while (!windows_.empty()) windows_.back()->close();
        for (auto& [style, cursor] : cursors_) SDL_FreeCursor(cursor);
        transparency_probe_.reset();
        await_gl_library();
        if (gl_library_loaded_) SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Loading the GL driver is most of what opening an OpenGL window costs (tens of milliseconds
    // for a software rasteriser): it loads on a worker thread from the platform's start, while the
    // app builds its first frame, and a window's native side opens once it is loaded. Until then no
    // other thread may touch SDL's GL state (SDL_GL_SetAttribute included).
    void load_gl_library_in_background() {
        try {
            gl_library_ = std::thread([this] { gl_library_loaded_ = SDL_GL_LoadLibrary(nullptr) == 0; });
        } catch (const std::system_error&) {
            // No thread to spare: SDL loads it when the first window opens.
        }
    }
    void await_gl_library() {
        if (gl_library_.joinable()) gl_library_.join();
    }

    void run(PlatformLoop& loop) override;
    void quit() override {
        quit_ = true;
        wake();
    }
    void wake() override {
        if (wake_event_ == static_cast<Uint32>(-1)) return;
        SDL_Event e{};
        e.type = wake_event_;
        SDL_PushEvent(&e);
    }
    [[nodiscard]] Clock& clock() override { return clock_; }
    [[nodiscard]] std::vector<DisplayInfo> displays() const override;
    std::expected<std::unique_ptr<PlatformWindow>, std::string> open_window(const WindowOptions& options,
                                                                            PlatformWindowHandler& handler) override;
    [[nodiscard]] std::optional<std::string> read_clipboard() override {
        if (!SDL_HasClipboardText()) return std::nullopt;
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        std::string out(text);
        SDL_free(text);
        return out;
    }
    void write_clipboard(std::string_view text) override { SDL_SetClipboardText(std::string(text).c_str()); }
    void open_url(std::string_view url) override { launch_url(url, options_.url_opener); }

    void forget(SdlWindow* window) { std::erase(windows_, window); }
    // The desktop asks the program to end (SDL raises this for SIGINT and SIGTERM too): every window
    // is asked to close as if its user closed it, and the loop ends once no window is left.
    void request_quit() {
        quit_requested_ = true;
        for (SdlWindow* w : std::vector<SdlWindow*>(windows_)) {
            if (std::find(windows_.begin(), windows_.end(), w) != windows_.end()) w->request_close();
        }
    }
    void remember(SdlWindow* window) { windows_.push_back(window); }
    // How a transparent window about to open shows the desktop through it.
    detail::X11Transparency transparency(bool with_gl) {
        if (!transparency_probe_checked_) {
            transparency_probe_checked_ = true;
            transparency_probe_ = detail::X11TransparencyProbe::open();
        }
        return transparency_probe_ ? transparency_probe_->ask(with_gl) : detail::X11Transparency{};
    }
    // Why no window of this program can have OpenGL (empty until a window failed to get it).
    [[nodiscard]] const std::string& gl_unavailable() const { return gl_unavailable_; }
    void set_gl_unavailable(std::string reason) { gl_unavailable_ = std::move(reason); }
    SDL_Cursor* cursor(CursorStyle style);
    // Handles one SDL event (public so a test can feed synthetic events through the real path).
    void dispatch(const SDL_Event& e);
    void deliver_editing(Uint32 window_id, const char* text, int start_chars);

private:
    SdlWindow* window_for(Uint32 id) const {
        for (SdlWindow* w : windows_) {
            if (id != 0 && w->id() == id) return w;  // 0: no window, or one not open yet
        }
        return nullptr;
    }

    SdlPlatformOptions options_;
    SystemClock clock_;
    std::vector<SdlWindow*> windows_;
    std::unordered_map<int, SDL_Cursor*> cursors_;
    Uint32 wake_event_ = static_cast<Uint32>(-1);
    std::atomic<bool> quit_ = false;
    bool quit_requested_ = false;
    std::thread gl_library_;
    bool gl_library_loaded_ = false;  // written by gl_library_ until joined
    std::string gl_unavailable_;
    std::unique_ptr<detail::X11TransparencyProbe> transparency_probe_;
    bool transparency_probe_checked_ = false;
};

SdlWindow::~SdlWindow() { close(); }

void SdlWindow::close() {
    if (closed_) return;
    closed_ = true;
    opening_.reset();
    platform_->forget(this);
    platform_ = nullptr;
    drop_context(false);
    image_presenter_.reset();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlWindow::request_frame() {
    if (closed_) return;
    frame_requested_ = true;
    platform_->wake();
}

void SdlWindow::set_cursor(CursorStyle style) {
    if (closed_) return;
    if (SDL_Cursor* c = platform_->cursor(style)) SDL_SetCursor(c);
}

void SdlWindow::handle(const SDL_WindowEvent& e) {
    PlatformWindowHandler* h = handler();
    if (!h) return;
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // the scale factor may differ on the new display
        // Where no window manager holds the minimum, another program's resize may go below it: the
        // window takes its minimum again, as a manager would have kept it.
        if (const Size now = size(); min_size_ && at_least(now, min_size_) != now) resize(now);
        h->on_resize(size(), scale_factor());
        request_frame();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
        exposed_ = true;
        request_frame();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = kind_ == WindowKind::Normal;  // popups never count as active
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_LEAVE: h->on_input(MouseExitInput{modifiers_from(static_cast<Uint16>(SDL_GetModState()))}); break;
    case SDL_WINDOWEVENT_CLOSE: request_close(); break;
    default: break;
    }
}

SDL_HitTestResult SdlWindow::hit_test(const SDL_Point& p) {
    PlatformWindowHandler* h = handler();
    if (!h || !frameless_) return SDL_HITTEST_NORMAL;
    // Edges of a frameless normal window resize it.
    if (kind_ == WindowKind::Normal && !is_maximized()) {
        constexpr int edge = 4;
        const Size s = size();
        const bool left = p.x < edge, right = p.x >= static_cast<int>(s.width) - edge;
        const bool top = p.y < edge, bottom = p.y >= static_cast<int>(s.height) - edge;
        if (top && left) return SDL_HITTEST_RESIZE_TOPLEFT;
        if (top && right) return SDL_HITTEST_RESIZE_TOPRIGHT;
        if (bottom && left) return SDL_HITTEST_RESIZE_BOTTOMLEFT;
        if (bottom && right) return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
        if (top) return SDL_HITTEST_RESIZE_TOP;
        if (bottom) return SDL_HITTEST_RESIZE_BOTTOM;
        if (left) return SDL_HITTEST_RESIZE_LEFT;
        if (right) return SDL_HITTEST_RESIZE_RIGHT;
    }
    const auto area = h->control_area_at({static_cast<float>(p.x), static_cast<float>(p.y)});
    // Minimise, maximise and close are clicks the framework handles itself.
    return area == WindowControlArea::Drag ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

void SdlWindow::prepare_gl_in_background() {
    try {
        gl_setup_ = std::thread([this] { set_up_gl(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first frame sets GL up itself.
    }
}

// On the worker thread; whatever it cannot make, ensure_context() makes (and reports) later.
void SdlWindow::set_up_gl() {
    SDL_GLContext context = create_context();  // current on this thread
    if (!context) return;
    note_back_buffer_size();
    SDL_GL_SetSwapInterval(1);
    if (!*gl_.load(load_gl)) {
        if (auto renderer = Renderer::create(load_gl)) {
            gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
            (*renderer)->prepare();
            renderer_ = std::move(*renderer);
        }
    }
    SDL_GL_MakeCurrent(window_, nullptr);  // for the thread that draws
    context_ = context;
    gl_ready_.store(true, std::memory_order_release);
}

std::expected<void, RenderError> SdlWindow::ensure_context() {
    if (closed_) return std::unexpected(RenderError{RenderError::Kind::Output, "the window is closed"});
    if (!native()) return std::unexpected(RenderError{RenderError::Kind::Output, open_error_});
    if (!gl_unavailable_.empty()) {
        return std::unexpected(RenderError{RenderError::Kind::ContextCreation,
                                           "cannot create an OpenGL 3.3 core context: " + gl_unavailable_});
    }
    gl_setup_started_ = true;
    finish_gl_setup();
    if (!context_) {
        set_gl_attributes();
        context_ = create_context();
        if (!context_) {
            return std::unexpected(RenderError{RenderError::Kind::ContextCreation,
                                               std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError()});
        }
        note_back_buffer_size();
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        drop_context(true);
        return std::unexpected(RenderError{RenderError::Kind::ContextLost, SDL_GetError()});
    }
    if (!renderer_) {
        SDL_GL_SetSwapInterval(1);
        if (const char* missing = gl_.load(load_gl); *missing) {
            drop_context(false);
            return std::unexpected(RenderError{RenderError::Kind::Unsupported, std::string("missing ") + missing});
        }
        auto renderer = Renderer::create(load_gl);
        if (!renderer) {
            drop_context(false);
            return std::unexpected(renderer.error());
        }
        renderer_ = std::move(*renderer);
    }
    if (!capture_target_) capture_target_.emplace(gl_);
    if (!sub_buffer_checked_) {
        sub_buffer_checked_ = true;
        const auto* name = reinterpret_cast<const char*>(gl_.GetString(GL_RENDERER));
        const std::string_view renderer = name ? name : "";
        const bool software = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos ||
                              renderer.find("swrast") != renderer.npos;
        if (software) sub_buffer_ = detail::SubBufferPresenter::for_window(window_);
        if (!sub_buffer_) buffer_age_ = detail::BufferAge::for_window(window_);
    }
    return {};
}

void SdlWindow::drop_context(bool lost) {
    finish_gl_setup();
    kept_.reset();
    back_buffer_size_.reset();
    sub_buffer_.reset();
    buffer_age_.reset();
    last_changed_.reset();
    last_size_.reset();
    sub_buffer_checked_ = false;
    stale_.clear();
    if (!context_) return;
    if (window_ && !lost) SDL_GL_MakeCurrent(window_, context_);
    if (capture_target_ && (lost || (renderer_ && renderer_->context_lost()))) capture_target_->abandon();
    capture_target_.reset();
    renderer_.reset();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

void SdlWindow::add_stale(DeviceRect area) {
    constexpr std::size_t most = 8;
    const auto unite = [](const DeviceRect& a, const DeviceRect& b) {
        return DeviceRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                          std::max(a.bottom, b.bottom)};
    };
    const auto touch = [](const DeviceRect& a, const DeviceRect& b) {
        return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
    };
    // Whatever the area touches becomes part of it, until it touches nothing left.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < stale_.size(); ++i) {
            if (!touch(stale_[i], area)) continue;
            area = unite(area, stale_[i]);
            stale_.erase(stale_.begin() + static_cast<std::ptrdiff_t>(i));
            merged = true;
            break;
        }
    }
    stale_.push_back(area);
    if (stale_.size() <= most) return;
    DeviceRect all = stale_.front();
    for (const DeviceRect& d : stale_) all = unite(all, d);
    stale_.assign(1, all);
}

bool SdlWindow::put_from_cpu(const Scene& scene, const SpriteAtlases& atlases, Hsla clear,
                             std::optional<std::span<const Bounds>> areas, int dw, int dh,
                             std::span<const DeviceRect> shown, RenderStats& stats) {
    if (!std::exchange(image_presenter_checked_, true)) image_presenter_ = detail::ImagePresenter::for_window(window_);
    if (!image_presenter_) return false;
    if (!software_) software_ = std::make_unique<SoftwareRenderer>();
    const std::span<std::uint32_t> pixels = image_presenter_->image(dw, dh);
    if (pixels.empty()) return false;
    stats = software_->draw(scene, atlases, dw, dh, scale_factor(), clear, areas, pixels);
    image_presenter_->put(shown);
    return true;
}

std::expected<RenderStats, RenderError> SdlWindow::present(const Scene& scene, const SpriteAtlases& atlases, Hsla clear,
                                                           std::optional<std::span<const Bounds>> changed) {
    if (closed_) return std::unexpected(RenderError{RenderError::Kind::Output, "the window is closed"});
    if (!native()) return std::unexpected(RenderError{RenderError::Kind::Output, open_error_});
    if (shaped_) return present_shaped(scene, atlases, clear);
    if (!gl_setup_started_ || gl_in_preparation() || !gl_unavailable_.empty()) {
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(window_, &dw, &dh);
        if (dw <= 0 || dh <= 0) return RenderStats{};
        // Until GL is ready the frame on screen is the one in the presenter's image: only what changed
        // is drawn again, and all of it where the window lost its pixels.
        const bool partial = changed && cpu_kept_ == std::pair(dw, dh) && !exposed_;
        std::vector<DeviceRect> areas;
        if (partial) {
            areas = device_areas(*changed, scale_factor(), dw, dh);
            if (areas.empty()) return RenderStats{};
        } else {
            areas.assign(1, DeviceRect{0, 0, dw, dh});
        }
        RenderStats stats;
        if (put_from_cpu(scene, atlases, clear, partial ? changed : std::nullopt, dw, dh, areas, stats)) {
            cpu_kept_ = std::pair(dw, dh);
            exposed_ = false;
            // GL is prepared once the first frame is on screen: the driver's threads would take the
            // cores the CPU draws that frame on.
            if (!std::exchange(gl_setup_started_, true) && gl_unavailable_.empty()) prepare_gl_in_background();
            return stats;
        }
    }
    if (auto ready = ensure_context(); !ready) return std::unexpected(ready.error());
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    const auto kept = std::exchange(kept_, std::nullopt);
    cpu_kept_.reset();
    if (dw <= 0 || dh <= 0) return RenderStats{};  // minimised or zero-sized: nothing to draw
    if (sub_buffer_ && back_buffer_size_ != std::pair(dw, dh)) {
        // Otherwise the frame would be drawn into (and copied from) a back buffer of the old size:
        // rows offset by the change in height, and a copy past its end, which the X server refuses
        // (fatally). The swap shows the last frame GL drew again, a moment before this one replaces it.
        SDL_GL_SwapWindow(window_);
    }
    back_buffer_size_ = std::pair(dw, dh);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Only what changed, over the frame the back buffer kept; nothing at all when nothing did.
    const bool partial = sub_buffer_ && changed && kept == std::pair(dw, dh);
    // A window that lost its pixels on screen gets all of the back buffer again.
    const bool exposed = std::exchange(exposed_, false);
    std::vector<DeviceRect> areas;
    std::vector<Bounds> changed_or_stale;
    if (partial) {
        areas = device_areas(*changed, scale_factor(), dw, dh);
        // A small change is drawn on the CPU; the back buffer catches up on it when it is shown whole.
        std::size_t pixels = 0;
        for (const DeviceRect& a : areas) pixels += a.pixels();
        RenderStats stats;
        if (!exposed && !areas.empty() && pixels <= cpu_area_limit &&
            put_from_cpu(scene, atlases, clear, changed, dw, dh, areas, stats)) {
            for (const DeviceRect& a : areas) add_stale(a);
            kept_ = kept;
            return stats;
        }
        // The back buffer is shown whole only where the window lost its pixels (a partial frame shows
        // just the areas it drew all of): only then must it catch up on what the CPU put since.
        if (exposed && !stale_.empty()) {
            const float s = scale_factor();
            changed_or_stale.assign(changed->begin(), changed->end());
            for (const DeviceRect& d : stale_) {
                changed_or_stale.push_back(Bounds{{static_cast<float>(d.left) / s, static_cast<float>(d.top) / s},
                                                  {static_cast<float>(d.right - d.left) / s,
                                                   static_cast<float>(d.bottom - d.top) / s}});
            }
            areas.insert(areas.end(), stale_.begin(), stale_.end());
            changed = changed_or_stale;
            stale_.clear();
        }
    } else {
        stale_.clear();  // drawn whole
    }
    if (partial) {
        if (areas.empty()) {
            if (exposed) sub_buffer_->present(0, 0, dw, dh);
            kept_ = kept;
            check_copies();
            return RenderStats{};
        }
    }
    // A swapped back buffer one or two frames old: what changed since then is this frame's change
    // and, two frames back, the last one's too.
    std::optional<std::vector<Bounds>> since_kept;
    if (!sub_buffer_ && buffer_age_ && changed && last_size_ == std::pair(dw, dh)) {
        const int age = buffer_age_->age();
        if (age == 1 || (age == 2 && last_changed_)) {
            since_kept.emplace(changed->begin(), changed->end());
            if (age == 2) since_kept->insert(since_kept->end(), last_changed_->begin(), last_changed_->end());
        }
    }
    if (!sub_buffer_) {
        if (changed) {
            last_changed_.emplace(changed->begin(), changed->end());
        } else {
            last_changed_.reset();
        }
        last_size_ = std::pair(dw, dh);
    }
    if (since_kept && since_kept->empty()) {
        SDL_GL_SwapWindow(window_);
        return RenderStats{};
    }
    auto stats = partial     ? renderer_->draw_areas(scene, atlases, dw, dh, scale_factor(), clear, *changed)
                 : since_kept ? renderer_->draw_areas(scene, atlases, dw, dh, scale_factor(), clear, *since_kept)
                              : renderer_->draw(scene, atlases, dw, dh, scale_factor(), clear);
    if (!stats) {
        // A new context (and fresh textures) on the next frame.
        if (stats.error().kind == RenderError::Kind::ContextLost) {
            drop_context(true);
            request_frame();
        }
        last_size_.reset();
        return stats;
    }
    if (sub_buffer_) {
        if (!partial || exposed) areas.assign(1, DeviceRect{0, 0, dw, dh});
        for (const DeviceRect& a : areas) sub_buffer_->present(a.left, dh - a.bottom, a.right - a.left, a.bottom - a.top);
        kept_ = std::pair(dw, dh);
        check_copies();
    } else {
        SDL_GL_SwapWindow(window_);
    }
    return stats;
}

std::expected<RenderStats, RenderError> SdlWindow::present_shaped(const Scene& scene, const SpriteAtlases& atlases,
                                                                  Hsla clear) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw <= 0 || dh <= 0) return RenderStats{};
    if (!std::exchange(image_presenter_checked_, true)) image_presenter_ = detail::ImagePresenter::for_window(window_);
    const std::span<std::uint32_t> pixels = image_presenter_ ? image_presenter_->image(dw, dh) : std::span<std::uint32_t>{};
    if (pixels.empty()) {
        // Nothing to cut a shape from: the window shows whole, drawn as any other.
        shaped_ = false;
        detail::x11_remove_shape(window_);
        return present(scene, atlases, clear, std::nullopt);
    }
    if (!software_) software_ = std::make_unique<SoftwareRenderer>();
    const RenderStats stats = software_->draw(scene, atlases, dw, dh, scale_factor(), clear, std::nullopt, pixels);
    std::vector<DeviceRect> shape = painted_shape(pixels, dw, dh);
    show_kept_at_full_strength(pixels);
    // The shape first: pixels put where the window is cut away are lost.
    const auto same = [](const DeviceRect& a, const DeviceRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    if (!std::ranges::equal(shape, shape_, same)) {
        detail::x11_set_shape(window_, shape);
        shape_ = std::move(shape);
    }
    const DeviceRect whole{0, 0, dw, dh};
    image_presenter_->put(std::span<const DeviceRect>(&whole, 1));
    exposed_ = false;
    return stats;
}

std::expected<Image, RenderError> SdlWindow::capture(const Scene& scene, const SpriteAtlases& atlases, Hsla clear) {
    if (auto ready = ensure_context(); !ready) return std::unexpected(ready.error());
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    if (dw <= 0 || dh <= 0) return std::unexpected(RenderError{RenderError::Kind::Output, "the window has no area"});
    if (auto bound = capture_target_->bind(dw, dh); !bound) return std::unexpected(bound.error());
    auto stats = renderer_->draw(scene, atlases, dw, dh, scale_factor(), clear);
    if (!stats) {
        if (stats.error().kind == RenderError::Kind::ContextLost) drop_context(true);
        return std::unexpected(stats.error());
    }
    return capture_target_->read();
}

SDL_HitTestResult SDLCALL hit_test_callback(SDL_Window*, const SDL_Point* point, void* data) {
    return static_cast<SdlWindow*>(data)->hit_test(*point);
}

SDL_Cursor* SdlPlatform::cursor(CursorStyle style) {
    const int key = static_cast<int>(style);
    if (auto it = cursors_.find(key); it != cursors_.end()) return it->second;
    SDL_SystemCursor system = SDL_SYSTEM_CURSOR_ARROW;
    // SDL has twelve system shapes; hands, drags and one-sided resizes take the nearest.
    switch (style) {
    case CursorStyle::Arrow:
    case CursorStyle::DragLink:
    case CursorStyle::DragCopy:
    case CursorStyle::ContextualMenu: system = SDL_SYSTEM_CURSOR_ARROW; break;
    case CursorStyle::IBeam:
    case CursorStyle::IBeamCursorForVerticalLayout: system = SDL_SYSTEM_CURSOR_IBEAM; break;
    case CursorStyle::Crosshair: system = SDL_SYSTEM_CURSOR_CROSSHAIR; break;
    case CursorStyle::ClosedHand:
    case CursorStyle::OpenHand:
    case CursorStyle::PointingHand: system = SDL_SYSTEM_CURSOR_HAND; break;
    case CursorStyle::ResizeLeft:
    case CursorStyle::ResizeRight:
    case CursorStyle::ResizeLeftRight:
    case CursorStyle::ResizeColumn: system = SDL_SYSTEM_CURSOR_SIZEWE; break;
    case CursorStyle::ResizeUp:
    case CursorStyle::ResizeDown:
    case CursorStyle::ResizeUpDown:
    case CursorStyle::ResizeRow: system = SDL_SYSTEM_CURSOR_SIZENS; break;
    case CursorStyle::ResizeUpLeftDownRight: system = SDL_SYSTEM_CURSOR_SIZENWSE; break;
    case CursorStyle::ResizeUpRightDownLeft: system = SDL_SYSTEM_CURSOR_SIZENESW; break;
    case CursorStyle::OperationNotAllowed: system = SDL_SYSTEM_CURSOR_NO; break;
    }
    SDL_Cursor* c = SDL_CreateSystemCursor(system);
    cursors_.emplace(key, c);
    return c;
}

std::vector<DisplayInfo> SdlPlatform::displays() const {
    std::vector<DisplayInfo> out;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect bounds{}, usable{};
        if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
        const auto to_bounds = [](const SDL_Rect& r) {
            return Bounds{{static_cast<float>(r.x), static_cast<float>(r.y)}, {static_cast<float>(r.w), static_cast<float>(r.h)}};
        };
        out.push_back({static_cast<std::uint32_t>(i), to_bounds(bounds), to_bounds(usable), 1.0f, i == 0});
    }
    return out;
}

std::expected<std::unique_ptr<PlatformWindow>, std::string> SdlPlatform::open_window(const WindowOptions& options,
                                                                                     PlatformWindowHandler& handler) {
    const Size size = at_least(options.size, options.min_size);
    if (!window_size_fits(size, {MAX_WINDOW_SIDE, MAX_WINDOW_SIDE})) {
        return std::unexpected(std::string("window size out of range"));
    }
    const float w = size.width, h = size.height;
    const bool popup = options.kind == WindowKind::Popup;
    if (popup && !options.position) return std::unexpected(std::string("a popup window needs a position"));
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (popup) {
        flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_TOOLTIP | SDL_WINDOW_SKIP_TASKBAR;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
        if (options.frameless) flags |= SDL_WINDOW_BORDERLESS;
    }
    int x = 0, y = 0;
    if (options.position && std::isfinite(options.position->x) && std::isfinite(options.position->y)) {
        x = static_cast<int>(std::lround(std::clamp(options.position->x, -1e6f, 1e6f)));
        y = static_cast<int>(std::lround(std::clamp(options.position->y, -1e6f, 1e6f)));
    } else {
        const int display = options.display && *options.display < static_cast<std::uint32_t>(SDL_GetNumVideoDisplays())
                                ? static_cast<int>(*options.display)
                                : 0;
        x = y = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    NativeOpening opening{std::string(options.title.str()), x, y, static_cast<int>(w), static_cast<int>(h), flags,
                          !popup && options.focus, options.background, popup ? std::nullopt : options.min_size};
    auto result = std::make_unique<SdlWindow>(*this, std::move(opening), handler, options.kind, options.frameless);
    remember(result.get());
    return result;
}

SDL_Window* SdlWindow::native() {
    if (window_ || !opening_ || closed_) return window_;
    const NativeOpening opening = std::move(*opening_);
    opening_.reset();
    platform_->await_gl_library();
    // Without OpenGL the window still shows: every frame is drawn on the CPU. The program learns that
    // with its first window, and says so once.
    gl_unavailable_ = platform_->gl_unavailable();
    detail::X11Transparency transparency;
    if (opening.background == WindowBackground::Transparent) transparency = platform_->transparency(gl_unavailable_.empty());
    if (gl_unavailable_.empty()) {
        window_ = create_native(opening, transparency.alpha_visual, opening.flags);
        if (!window_) gl_unavailable_ = SDL_GetError();
        if (!window_ && gl_unavailable_.empty()) gl_unavailable_ = "no reason given";
    }
    if (!window_) {
        window_ = create_native(opening, transparency.alpha_visual, opening.flags & ~static_cast<Uint32>(SDL_WINDOW_OPENGL));
        if (!window_) {
            open_error_ = std::string("cannot open a window: ") + SDL_GetError();
            return nullptr;
        }
        if (platform_->gl_unavailable().empty()) {
            platform_->set_gl_unavailable(gl_unavailable_);
            std::fprintf(stderr, "OpenGL is unavailable (%s): the window is drawn on the CPU\n", gl_unavailable_.c_str());
        }
    }
    // A transparent window whose visual has no alpha after all is cut to its shape instead.
    alpha_ = transparency.alpha_visual && detail::x11_has_alpha(window_);
    shaped_ = opening.background == WindowBackground::Transparent && !alpha_ && transparency.shape;
    if (shaped_) detail::x11_set_shape(window_, {});  // nothing shows before the first frame
    // SDL's own title is wrong outside a UTF-8 locale.
    detail::x11_set_title(window_, opening.title);
    if (opening.min_size) {
        SDL_SetWindowMinimumSize(window_, static_cast<int>(std::ceil(std::min(opening.min_size->width, MAX_WINDOW_SIDE))),
                                 static_cast<int>(std::ceil(std::min(opening.min_size->height, MAX_WINDOW_SIDE))));
    }
    const bool popup = kind_ == WindowKind::Popup;
    if (frameless_ || popup) SDL_SetWindowHitTest(window_, hit_test_callback, this);
    SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, opening.take_focus ? "0" : "1");
    // Without a window manager SDL hands the focus to every window it maps, whoever held it: another
    // program's window included. A window that opens without focus gives it back. The round trip
    // never reaches handlers: focus changes are reported once per event batch.
    const auto x11_focus = opening.take_focus ? std::nullopt : detail::x11_input_focus(window_);
    if (!opening.take_focus) detail::x11_open_without_focus(window_);
    SDL_Window* previous_focus = SDL_GetKeyboardFocus();
    SDL_ShowWindow(window_);
    if (opening.take_focus) {
        SDL_RaiseWindow(window_);
    } else if (x11_focus) {
        detail::x11_give_back_input_focus(window_, *x11_focus);
    } else if (previous_focus && previous_focus != window_) {
        SDL_SetWindowInputFocus(previous_focus);
    }
    SDL_StartTextInput();
    return window_;
}

SDL_Window* SdlWindow::create_native(const NativeOpening& opening, std::optional<unsigned long> visual, Uint32 flags) {
    if (visual) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, std::to_string(*visual).c_str());
    SDL_Window* window = SDL_CreateWindow(opening.title.c_str(), opening.x, opening.y, opening.width, opening.height, flags);
    if (visual) SDL_SetHint(SDL_HINT_VIDEO_X11_WINDOW_VISUALID, "");
    return window;
}

void SdlPlatform::dispatch(const SDL_Event& e) {
    if (e.type == wake_event_) return;
    switch (e.type) {
    case SDL_QUIT: request_quit(); break;
    case SDL_WINDOWEVENT:
        if (SdlWindow* w = window_for(e.window.windowID)) w->handle(e.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        SdlWindow* w = window_for(e.button.windowID);
        const auto button = button_from(e.button.button);
        if (!w || !w->handler() || !button || e.button.which == SDL_TOUCH_MOUSEID) break;
        const Point p{static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
        const Modifiers m = modifiers_from(static_cast<Uint16>(SDL_GetModState()));
        const int clicks = std::max<int>(1, e.button.clicks);
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            w->handler()->on_input(MouseDownInput{*button, p, m, clicks});
        } else {
            w->handler()->on_input(MouseUpInput{*button, p, m, clicks});
        }
        break;
    }
    case SDL_MOUSEMOTION: {
        SdlWindow* w = window_for(e.motion.windowID);
        if (!w || !w->handler() || e.motion.which == SDL_TOUCH_MOUSEID) break;
        w->handler()->on_input(MouseMoveInput{{static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                                              held_button(e.motion.state),
                                              modifiers_from(static_cast<Uint16>(SDL_GetModState()))});
        break;
    }
    case SDL_MOUSEWHEEL: {
        SdlWindow* w = window_for(e.wheel.windowID);
        if (!w || !w->handler()) break;
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        ScrollWheelInput input;
#if SDL_VERSION_ATLEAST(2, 26, 0)
        input.position = {static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)};
#else
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        input.position = {static_cast<float>(mx), static_cast<float>(my)};
#endif
        // SDL counts notches: positive y is away from the user (content moves down), positive x is to
        // the right.
        input.delta = wheel_notches({-e.wheel.preciseX * flip, e.wheel.preciseY * flip});
        input.modifiers = modifiers_from(static_cast<Uint16>(SDL_GetModState()));
        w->handler()->on_input(input);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SdlWindow* w = window_for(e.key.windowID);
        if (!w || !w->handler()) break;
        auto keystroke = keystroke_from(e.key);
        if (!keystroke) break;
        if (e.type == SDL_KEYDOWN) {
            w->handler()->on_input(KeyDownInput{std::move(*keystroke), e.key.repeat != 0});
        } else {
            w->handler()->on_input(KeyUpInput{std::move(*keystroke)});
        }
        break;
    }
    case SDL_TEXTINPUT: {
        SdlWindow* w = window_for(e.text.windowID);
        if (w && w->handler()) w->handler()->on_input(TextInput{e.text.text});
        break;
    }
    case SDL_TEXTEDITING:
        deliver_editing(e.edit.windowID, e.edit.text, e.edit.start);
        break;
    case SDL_TEXTEDITING_EXT:
        // The long form, taken whenever SDL offers it: the plain event cuts a composition at 31 bytes.
        deliver_editing(e.editExt.windowID, e.editExt.text, e.editExt.start);
        SDL_free(e.editExt.text);
        break;
    default: break;
    }
}

void SdlPlatform::deliver_editing(Uint32 window_id, const char* text, int start_chars) {
    SdlWindow* w = window_for(window_id);
    if (!w || !w->handler() || !text) return;
    // SDL's cursor counts characters (bytes that are not continuation bytes); the framework's counts bytes.
    const std::string composing = text;
    std::size_t byte = 0;
    for (int chars = 0; byte < composing.size() && chars < start_chars; ++chars) {
        byte = text::next_utf8_char(composing, byte);
    }
    w->handler()->on_input(TextEditingInput{composing, static_cast<int>(byte)});
}

void SdlPlatform::run(PlatformLoop& loop) {
    const auto now_ms = [&] { return clock_.now_ms(); };
    std::optional<double> next_timer = loop.run_due_work();
    while (!quit_) {
        // Sleep until input, a wake-up, the next timer or the next frame someone asked for.
        double wait = next_timer ? std::max(0.0, *next_timer) : -1;
        for (SdlWindow* w : windows_) {
            if (!w->frame_requested()) continue;
            const double until = std::max(0.0, w->next_frame_at() - now_ms());
            wait = wait < 0 ? until : std::min(wait, until);
        }
        SDL_Event e;
        const bool got = wait < 0 ? SDL_WaitEvent(&e) == 1 : SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait))) == 1;
        if (got) {
            dispatch(e);
            while (!quit_ && SDL_PollEvent(&e)) dispatch(e);
            for (SdlWindow* w : std::vector<SdlWindow*>(windows_)) {
                if (std::find(windows_.begin(), windows_.end(), w) != windows_.end()) w->settle_focus();
            }
        }
        if (quit_) break;
        next_timer = loop.run_due_work();
        // After the work that finishes closing the windows the quit request closed.
        if (quit_requested_ && windows_.empty()) break;
        const double now = now_ms();
        // Copy: a frame may open or close windows.
        const std::vector<SdlWindow*> due = windows_;
        for (SdlWindow* w : due) {
            if (std::find(windows_.begin(), windows_.end(), w) != windows_.end() && w->frame_due(now)) w->run_frame(now);
        }
    }
    quit_ = false;
    quit_requested_ = false;
}

// SDL's drivers that show nothing: with no display to reach, SDL falls back to the first of them and
// every window opens unseen.
bool shows_nothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// What the start failed to reach, naming the displays the environment gave.
std::string no_display_message() {
    const auto named = [](const char* variable) -> std::string {
        const char* value = std::getenv(variable);
        return value && *value ? std::string(variable) + "=\"" + value + "\"" : std::string();
    };
    const std::string x11 = named("DISPLAY");
    const std::string wayland = named("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "cannot start SDL video: neither DISPLAY nor WAYLAND_DISPLAY is set";
    std::string message = "cannot start SDL video: cannot open the display " + (x11.empty() ? wayland : x11);
    if (!x11.empty() && !wayland.empty()) message += " nor " + wayland;
    return message;
}

// Starts SDL's video on a driver that shows windows. Unless the user names drivers in SDL_VIDEODRIVER
// (or the caller allows it), SDL is handed every driver it has but those that show nothing.
std::expected<void, std::string> start_sdl_video(bool allow_offscreen) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // the hint, or SDL_VIDEODRIVER
    const bool restrict_drivers = !allow_offscreen && !(asked && *asked);
    if (restrict_drivers) {
        std::string showing;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            const std::string_view driver = SDL_GetVideoDriver(i);
            if (shows_nothing(driver)) continue;
            if (!showing.empty()) showing += ',';
            showing += driver;
        }
        // Over an empty SDL_VIDEODRIVER too, which SDL reads as no choice.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, showing.c_str(), SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (restrict_drivers) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        // SDL's own error names no display when every driver declined (and may be stale then).
        return std::unexpected(restrict_drivers ? no_display_message()
                                                : std::string("cannot start SDL video: ") + SDL_GetError());
    }
    return {};
}

}  // namespace

std::expected<std::unique_ptr<Platform>, std::string> create_sdl_platform(SdlPlatformOptions options) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Before SDL's video starts, so that SDL's own error handler hands on to it and puts it back when
    // it stops, as closing its connections reads the errors still due.
    detail::x11_tolerate_events_to_gone_windows();
    // Before any thread of ours starts: without a session bus, D-Bus forks (to launch one) while SDL's
    // video starts, and a child forked while another thread holds an allocator lock can never
    // allocate, so it never gets to exec and the start waits on it for ever.
    if (auto started = start_sdl_video(options.allow_offscreen); !started)
        return std::unexpected(started.error());
    // The first window's opening comes before any text is shaped: the font configuration loads
    // meanwhile.
    text::detail::preload_font_config();
    set_gl_attributes();
    auto platform = std::make_unique<SdlPlatform>(std::move(options));
    platform->load_gl_library_in_background();
    return platform;
}

}  // namespace ui
