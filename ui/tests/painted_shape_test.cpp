// The shape a transparent window takes where no compositing manager blends it: the pixels painted at
// least half over, in bands the X Shape extension takes, each shown in the colour painted there.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/painted_shape.hpp"
#include "render/software.hpp"
#include "ui/scene.hpp"

namespace ui {

inline bool operator==(const DeviceRect& a, const DeviceRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline void PrintTo(const DeviceRect& r, std::ostream* os) {
    *os << "[" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}

namespace {

// Rows of a picture by coverage: '#' fully covered, '+' half (128), '-' just under half (127), '.' bare.
std::vector<std::uint32_t> picture(const std::vector<std::string>& rows) {
    std::vector<std::uint32_t> pixels;
    for (const std::string& row : rows) {
        for (const char c : row) {
            const std::uint32_t a = c == '#' ? 255 : c == '+' ? 128 : c == '-' ? 127 : 0;
            pixels.push_back(a << 24 | a << 16 | a << 8 | a);  // white, premultiplied
        }
    }
    return pixels;
}

TEST(PaintedShape, KeepsThePixelsAtLeastHalfCoveredInBands) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<DeviceRect> shape;
    };
    const Case cases[] = {
        {"nothing painted", {"...", "..."}, {}},
        {"all of it", {"###", "###"}, {{0, 0, 3, 2}}},
        {"half covered counts, just under does not", {"-+#."}, {{1, 0, 3, 1}}},
        {"rounded corners", {".##.", "####", "####", ".##."}, {{1, 0, 3, 1}, {0, 1, 4, 3}, {1, 3, 3, 4}}},
        {"two runs in a band", {"#.#", "#.#"}, {{0, 0, 1, 2}, {2, 0, 3, 2}}},
        {"a band that comes back is a band of its own", {"#..", ".#.", "#.."}, {{0, 0, 1, 1}, {1, 1, 2, 2}, {0, 2, 1, 3}}},
        {"bare rows between", {"##", "..", "##"}, {{0, 0, 2, 1}, {0, 2, 2, 3}}},
    };
    for (const Case& c : cases) {
        const int width = static_cast<int>(c.rows.front().size()), height = static_cast<int>(c.rows.size());
        EXPECT_EQ(painted_shape(picture(c.rows), width, height), c.shape) << c.name;
    }
}

TEST(PaintedShape, KeptPixelsShowThePaintedColourAtFullStrength) {
    struct Case {
        std::uint32_t painted, shown;
    };
    const Case cases[] = {
        {0x99999999u, 0xffffffffu},  // white at 60 %: white, not grey
        {0x80402010u, 0xff804020u},  // a colour at half
        {0xff336699u, 0xff336699u},  // whole: as painted
        {0x7f7f7f7fu, 0x7f7f7f7fu},  // dropped by the shape: left alone
        {0x00000000u, 0x00000000u},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> pixels{c.painted};
        show_kept_at_full_strength(pixels);
        EXPECT_EQ(pixels.front(), c.shown) << std::hex << c.painted;
    }
}

// Within a level per channel (the painted colour comes back from 8-bit premultiplied values).
bool level_apart(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        if (d > 1 || d < -1) return false;
    }
    return true;
}

// A rounded tip drawn on the CPU onto nothing: its corners are cut, and every pixel the shape keeps
// shows the tip's colour, light or dark: no rim darker than the tip.
TEST(PaintedShape, ARoundedTipKeepsNoDarkRimAtItsEdges) {
    constexpr int w = 60, h = 28;
    for (const std::uint32_t fill : {0xfafafau, 0x27272au}) {
        Quad tip;
        tip.bounds = {{0, 0}, {w, h}};
        tip.clip = {{{0, 0}, {w, h}}};
        tip.background = Background::solid(rgb(fill));
        tip.corner_radii = Corners<float>::all(8);
        Scene scene;
        scene.push(tip);
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h));
        SoftwareRenderer().draw(scene, {}, w, h, 1, transparent_black(), std::nullopt, pixels);

        const std::vector<DeviceRect> shape = painted_shape(pixels, w, h);
        show_kept_at_full_strength(pixels);
        ASSERT_FALSE(shape.empty());
        EXPECT_GT(shape.front().left, 0) << "the top left corner is cut";
        std::size_t kept = 0;
        for (const DeviceRect& r : shape) {
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    ++kept;
                    const std::uint32_t shown = pixels[static_cast<std::size_t>(y * w + x)];
                    EXPECT_TRUE(level_apart(shown, 0xff000000u | fill)) << std::hex << shown << " at " << std::dec << x << "," << y;
                }
            }
        }
        EXPECT_GT(kept, static_cast<std::size_t>(w * h * 9 / 10));
    }
}

}  // namespace
}  // namespace ui
