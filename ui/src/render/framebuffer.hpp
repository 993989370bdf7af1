#pragma once
// A colour framebuffer to draw a scene into and read back as an image; private to the renderer and
// the platform windows.

#include "render/gl.hpp"
#include "ui/drawing/image.hpp"

namespace ui::gl {

class Framebuffer {
public:
    explicit Framebuffer(const Functions& gl) : gl_(&gl) {}
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Binds it for drawing at `width` x `height` (reallocated when the size changes).
    std::expected<void, RenderError> bind(int width, int height);
    // Reads back what was drawn, rows top to bottom, straight alpha; unbinds.
    Image read();
    // Forget the GL objects without deleting them (their context is gone).
    void abandon() noexcept { framebuffer_ = color_ = 0; width_ = height_ = 0; }

private:
    const Functions* gl_;
    GLuint framebuffer_ = 0, color_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace ui::gl
