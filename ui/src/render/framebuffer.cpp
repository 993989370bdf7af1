/*
 * Keeps one RGBA8 texture attached to a framebuffer object as a drawing target and copies its
 * pixels back to the CPU. bind() creates the objects on first use and records the size it
 * allocated; read() sizes its image from that record, so a successful bind() has to come first.
 * The GL calls, those of the destructor included, need the owning context current.
 */
#include "render/framebuffer.hpp"

#include <cstring>

namespace ui::gl {

// A zero name means bind() never ran or abandon() dropped the objects; no GL call is made then.
Framebuffer::~Framebuffer() {
    if (framebuffer_) {
        gl_->DeleteFramebuffers(1, &framebuffer_);
        gl_->DeleteTextures(1, &color_);
    }
}

std::expected<void, RenderError> Framebuffer::bind(int width, int height) {
    if (!framebuffer_) {
        gl_->GenFramebuffers(1, &framebuffer_);
        gl_->GenTextures(1, &color_);
    }
    gl_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (width != width_ || height != height_) {
        gl_->BindTexture(GL_TEXTURE_2D, color_);
        gl_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        gl_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        if (gl_->CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // The zero size makes the next bind() allocate again rather than take the incomplete
            // attachment for a ready one.
            width_ = height_ = 0;
            gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
            return std::unexpected(RenderError{RenderError::Kind::Output, "framebuffer incomplete"});
        }
        width_ = width;
        height_ = height;
    }
    return {};
}

Image Framebuffer::read() {
    Image image;
    image.width = width_;
    image.height = height_;
    image.premultiplied = true;
    image.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    gl_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl_->PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_->ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    gl_->BindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom to top.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from both ends: of 5 rows, 0 and 4 then 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* a = &image.pixels[static_cast<std::size_t>(y) * row];
        std::uint8_t* b = &image.pixels[static_cast<std::size_t>(height_ - 1 - y) * row];
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    unpremultiply(image);
    return image;
}

}  // namespace ui::gl
