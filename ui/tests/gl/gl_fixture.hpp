#pragma once
// A shared offscreen renderer for the GL suite: SDL's offscreen driver gives a GL context through
// EGL with no display.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ui/render/renderer.hpp"

namespace ui::testing {

inline OffscreenRenderer* offscreen() {
    static std::unique_ptr<OffscreenRenderer> renderer = [] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        auto created = OffscreenRenderer::create();
        if (!created) {
            ADD_FAILURE() << "no offscreen GL context: " << created.error().message;
            return std::unique_ptr<OffscreenRenderer>();
        }
        return std::move(*created);
    }();
    return renderer.get();
}

inline std::filesystem::path gl_test_dir() { return std::filesystem::path(ORVANE_SOURCE_DIR) / "ui/tests/gl"; }

// 0xRRGGBBAA channel distance, the largest of the four.
inline int channel_distance(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    }
    return worst;
}

}  // namespace ui::testing
