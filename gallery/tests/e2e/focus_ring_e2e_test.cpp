// The focus ring after presses of the real pointer (the X server's test extension moves and presses
// it, as a user's mouse would), with keys typed through the control channel first: a click that
// closes a modal hands the focus back to its opener without a ring. Light theme; the screen is kept
// as a PNG when ORVANE_E2E_SCREENSHOTS names a directory.
#include <dlfcn.h>

#include <string>

#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

// The pointer of the X server, driven through its test extension. Its library comes with the X
// utilities the tests already need; it is loaded here so that nothing links against it, and never
// unloaded: it hooks the closing of the display, which comes after the suite.
class RealPointer {
public:
    explicit RealPointer(Display* display) : display_(display), library_(::dlopen("libXtst.so.6", RTLD_NOW)) {
        if (!library_) return;
        motion_ = reinterpret_cast<Motion>(::dlsym(library_, "XTestFakeMotionEvent"));
        button_ = reinterpret_cast<Button>(::dlsym(library_, "XTestFakeButtonEvent"));
    }

    [[nodiscard]] bool ready() const { return motion_ && button_; }
    // The window lies at the screen's origin: its points are the screen's.
    void move(ui::Point p) {
        motion_(display_, -1, static_cast<int>(p.x), static_cast<int>(p.y), 0);
        XSync(display_, False);
    }
    void click(ui::Point p) {
        move(p);
        button_(display_, 1, True, 0);
        XSync(display_, False);
        button_(display_, 1, False, 0);
        XSync(display_, False);
    }

private:
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    using Button = int (*)(Display*, unsigned int, Bool, unsigned long);
    Display* display_;
    void* library_;
    Motion motion_ = nullptr;
    Button button_ = nullptr;
};

struct FocusRingProcess : gallery_test::GalleryProcessTest {
    void SetUp() override {
        GalleryProcessTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(pointer.ready()) << "no X test extension library (libXtst.so.6)";
    }

    // Waits for the frame that follows the pointer's presses: a request answers once a frame shows it.
    static void settle(const std::string& request) {
        ASSERT_TRUE(send(request + "input=wait:300\n").acknowledged);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }

    // How many pixels in the focus colour the screen shows from one to six pixels around `b`: where the
    // ring of a part with those bounds is drawn.
    static int ring_pixels(const ui::Bounds& b) {
        const Rgb focus = to_rgb(orvane::ThemeColors::light().focus);
        const int left = static_cast<int>(b.left()) - 6, top = static_cast<int>(b.top()) - 6;
        const int w = static_cast<int>(b.size.width) + 12, h = static_cast<int>(b.size.height) + 12;
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), left, top, static_cast<unsigned>(w),
                                  static_cast<unsigned>(h), AllPlanes, ZPixmap);
        if (!image) return -1;
        int count = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const bool inside = x > 4 && x < w - 5 && y > 4 && y < h - 5;
                if (inside) continue;
                const unsigned long v = XGetPixel(image, x, y);
                const Rgb c{static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>(v & 0xff)};
                if (near(c, focus)) ++count;
            }
        }
        XDestroyImage(image);
        return count;
    }

    RealPointer pointer{display_};
};

// A point clear of everything that reacts to the pointer: the header's empty middle.
constexpr ui::Point AWAY{640, 12};

TEST_F(FocusRingProcess, AClickThatClosesAModalGivesItsOpenerTheFocusBackWithoutARing) {
    const std::string form = "section=with form\ntheme=light\n";
    // Where the shell puts the opener, and the open modal's name field and close button.
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::Modal);
    h.filter("with form");
    const ui::Bounds opener = h.bounds("md-form-open");
    h.t.click(ui::ElementId("md-form-open"));
    h.t.advance(400);
    const ui::Bounds close = *h.t.bounds_of(orvane::element_id::indexed(ui::ElementId("md-form"), "close-trigger", 0));
    const ui::AccessNode* name = nullptr;
    for (const ui::AccessNode& n : h.t.accessibility_tree().nodes())
        if (n.props.name && std::string_view(*n.props.name) == "Name" && n.props.role == ui::Role::TextInput) name = &n;
    ASSERT_NE(name, nullptr);
    const ui::Point name_field = name->bounds.center();

    ASSERT_TRUE(send("page=Modal\nreset=1\n" + form).acknowledged);
    pointer.move(AWAY);
    settle(form);
    ASSERT_EQ(ring_pixels(opener), 0);
    pointer.click(opener.center());
    settle(form);
    pointer.click(name_field);
    settle(form);
    ASSERT_TRUE(send(form + "input=type:Ada\n").acknowledged);
    pointer.click(close.center());
    pointer.move(AWAY);
    settle(form);
    save_screen("focus-ring-modal-closed-by-click");
    EXPECT_EQ(ring_pixels(opener), 0) << "the opener wears a ring after a click closed the modal";

    // The same opener reached by Tab wears one: the probe sees rings.
    ASSERT_TRUE(send(form + "input=key:shift-tab key:tab\n").acknowledged);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_GT(ring_pixels(opener), 0);
}

}  // namespace
