// The Select page in the real program on the X display: every section title and specimen key answers
// through the control channel; with the overlays flag the ten flag-controlled lists draw their open
// panels; "Go" picked with the pointer in a Variants select changes the triggers of the sections that
// share the language; open lists are saved light and dark for a person to look at.
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "orvane/theme/provider.hpp"
#include "../pages/section_sweep.hpp"
#include "../picker_pages/select_page_keys.hpp"
#include "pages/scaffold.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery::Page;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;
using select_page::FLAG_LISTS;
using select_page::option;
using select_page::trigger;

using SelectPageProcess = gallery_test::GalleryProcessTest;

std::string select_centre(ui::Bounds b) {
    return fmt::format("{},{}", static_cast<int>(b.origin.x + b.size.width / 2), static_cast<int>(b.origin.y + b.size.height / 2));
}

// Where a request's filters put `id` in the 1280 by 820 window, after `setup` has run on the headless
// twin of the program.
template <class F>
ui::Bounds headless_layout(const ui::ElementId& id, F setup) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), Page::Select);
    setup(h);
    const auto bounds = h.t.bounds_of(id);
    EXPECT_TRUE(bounds.has_value()) << id.to_string();
    return bounds.value_or(ui::Bounds{});
}

class SelectPageScreen : public SelectPageProcess {
protected:
    // The screen's pixels inside `b`, row by row, once the frame of the last reply has reached the
    // screen (it may arrive a moment after the reply).
    static std::vector<std::uint32_t> region(ui::Bounds b) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const int w = static_cast<int>(b.size.width), h = static_cast<int>(b.size.height);
        XImage* image = XGetImage(display_, DefaultRootWindow(display_), static_cast<int>(b.origin.x),
                                  static_cast<int>(b.origin.y), w, h, AllPlanes, ZPixmap);
        std::vector<std::uint32_t> out;
        if (!image) return out;
        out.reserve(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) out.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)));
        XDestroyImage(image);
        return out;
    }
};

TEST_F(SelectPageProcess, EverySectionAndSpecimenAnswersThroughTheChannel) {
    ASSERT_TRUE(send("page=Select\nreset=1\n").acknowledged);
    for (const std::string& title : select_page::TITLES)
        EXPECT_TRUE(send("page=Select\nsection=" + gallery_test::lower(title) + "\n").acknowledged) << title;
    for (const auto& [key, select] : select_page::SPECIMENS)
        EXPECT_TRUE(send("page=Select\nsection=\npreview=component\nspecimen=" + key + "\n").acknowledged) << key;
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(SelectPageProcess, TheOverlaysFlagOpensTheTenFlagListsLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "dark" : "light";
        SCOPED_TRACE(theme);
        const Rgb panel = to_rgb((dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light()).overlay.background);
        for (const auto& [key, select] : FLAG_LISTS) {
            const ui::Bounds row = headless_layout(option(select, 0), [&](gallery_test::HeadlessGallery& h) {
                h.apply("seq=0\noverlays=1\n");
                h.filter("", key, true);
            });
            // Inside the first row's start padding: the panel's own fill.
            const ui::Point inside{row.origin.x + 3, row.origin.y + row.size.height / 2};
            ASSERT_TRUE(send("page=Select\nreset=1\ntheme=" + theme + "\noverlays=1\npreview=component\nspecimen=" + key + "\n")
                            .acknowledged);
            EXPECT_TRUE(near(settled_pixel(inside, panel), panel)) << key << ": " << pixel(inside) << " want " << panel;
            if (key == "sel-sections" || key == "sel-item-leading") save_screen(fmt::format("select-{}-open-{}", select, theme));
        }
        ASSERT_TRUE(send("page=Select\nreset=1\ntheme=" + theme + "\noverlays=1\npreview=gallery\nsection=with sections\n")
                        .acknowledged);
        save_screen("select-page-open-" + theme);
    }
    EXPECT_TRUE(send("reset=1\ntheme=light\noverlays=0\npreview=gallery\n").acknowledged);
}

TEST_F(SelectPageScreen, GoPickedInAVariantChangesTheTriggersThatShareTheLanguage) {
    const auto in_section = [](std::string title) {
        return [title](gallery_test::HeadlessGallery& h) { h.filter(title); };
    };
    const ui::Bounds primary = headless_layout(trigger("sel-Primary"), in_section("variants"));
    const ui::Bounds go = headless_layout(option("sel-Primary", 3), [](gallery_test::HeadlessGallery& h) {
        h.filter("variants");
        h.t.click(trigger("sel-Primary"));
        h.t.draw();
    });
    const std::vector<std::pair<std::string, std::string>> sharing{
        {"full width", "sel-full"}, {"custom indicator", "sel-indicator"}, {"custom value", "sel-value"}};
    std::vector<std::vector<std::uint32_t>> before;
    std::vector<ui::Bounds> where;
    ASSERT_TRUE(send("page=Select\nreset=1\ntheme=light\n").acknowledged);
    for (const auto& [title, select] : sharing) {
        where.push_back(headless_layout(trigger(select), in_section(title)));
        ASSERT_TRUE(send("page=Select\nsection=" + title + "\n").acknowledged);
        before.push_back(region(where.back()));
    }
    ASSERT_TRUE(send("page=Select\nsection=variants\ninput=click:" + select_centre(primary) + " wait:200 click:" + select_centre(go) +
                     " move:5,810 wait:200\n")
                    .acknowledged);
    save_screen("select-variants-go-light");
    for (std::size_t i = 0; i < sharing.size(); ++i) {
        ASSERT_TRUE(send("page=Select\nsection=" + sharing[i].first + "\n").acknowledged);
        EXPECT_NE(region(where[i]), before[i]) << sharing[i].second;
    }
    save_screen("select-custom-value-go-light");
    EXPECT_TRUE(send("reset=1\nsection=\n").acknowledged);
}

}  // namespace
