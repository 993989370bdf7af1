// The Text Field page in the real program on the X display: two hundred chars typed into its first
// field through the control channel leave the caret drawn inside the field's box near its right
// edge, and Home brings the start of the text back; the screens are kept for a person to look at.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/input.hpp"
#include "orvane/theme/provider.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::Rgb;
using gallery_test::to_rgb;

class TextFieldScrollProcess : public gallery_test::GalleryProcessTest {
protected:
    // How far a pixel lies from the white fill towards `accent` (0 the fill, 1 the accent), or -1 off
    // that line (the text, the placeholder, the border).
    static double towards(Rgb got, Rgb accent) {
        const int span[3] = {255 - accent.r, 255 - accent.g, 255 - accent.b};
        const int off[3] = {255 - got.r, 255 - got.g, 255 - got.b};
        const int widest = int(std::max_element(span, span + 3) - span);
        if (span[widest] < 40) return -1;
        const double f = double(off[widest]) / span[widest];
        for (int c = 0; c < 3; ++c) {
            if (std::abs(off[c] - f * span[c]) > 16) return -1;
        }
        return f;
    }

    // The leftmost and rightmost columns inside `b` holding a pixel of the accent's hue (the caret:
    // the only thing drawn in it inside the box, 1.5 px wide, so blended with the fill), or none.
    static std::optional<std::pair<int, int>> columns_of(const ui::Bounds& b, Rgb accent) {
        const int w = int(b.size.width), h = int(b.size.height);
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), int(b.origin.x), int(b.origin.y), w, h,
                                  AllPlanes, ZPixmap);
        if (!image) return std::nullopt;
        std::optional<std::pair<int, int>> found;
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                const unsigned long v = XGetPixel(image, x, y);
                const Rgb got{int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
                if (towards(got, accent) < 0.4) continue;
                const int at = int(b.origin.x) + x;
                found = found ? std::pair(found->first, at) : std::pair(at, at);
                break;
            }
        }
        XDestroyImage(image);
        return found;
    }
};

TEST_F(TextFieldScrollProcess, TypingTwoHundredCharsKeepsTheCaretInTheBoxAndHomeScrollsBack) {
    // Where the page's first field lies, from the same layout computed headless.
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::TextField);
    ui::Handle<orvane::InputState> usage;
    h.change([&](gallery::Gallery& g) { usage = g.demo_text("tf-usage", "", h.app()); });
    const auto box = h.t.bounds_of(ui::ElementId("input", usage.entity_id()));
    ASSERT_TRUE(box);
    // Inside the box, clear of its border and focus ring.
    const ui::Bounds inner{{box->left() + 4, box->top() + 4}, {box->size.width - 8, box->size.height - 8}};
    const Rgb caret = to_rgb(orvane::ThemeColors::light().accent.color);

    std::string typed;
    for (int i = 0; i < 20; ++i) typed += "abcdefghi" + std::to_string(i % 10);
    ASSERT_EQ(typed.size(), 200u);
    ASSERT_TRUE(send("page=Text Field\nreset=1\ntheme=light\nsection=\ninput=click:" + gallery_test::centre_of(*box) +
                     " type:" + typed + "\n")
                    .acknowledged);
    // The frame may reach the screen a moment after the reply.
    std::optional<std::pair<int, int>> at;
    for (int tries = 0; tries < 200 && !(at = columns_of(inner, caret)); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    save_screen("text-field-typed-200");
    ASSERT_TRUE(at) << "no caret inside the field";
    EXPECT_GT(at->first, int(box->center().x)) << "the caret is drawn in the box's right half";
    EXPECT_LT(at->second, int(inner.right()));

    ASSERT_TRUE(send("input=key:home\n").acknowledged);
    std::optional<std::pair<int, int>> home;
    for (int tries = 0; tries < 200; ++tries) {
        home = columns_of(inner, caret);
        if (home && home->second < int(box->center().x)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    save_screen("text-field-home");
    ASSERT_TRUE(home) << "no caret inside the field";
    EXPECT_LT(home->second, int(box->left()) + 24) << "the caret is back at the start";
    EXPECT_TRUE(send("reset=1\n").acknowledged);
}

}  // namespace
