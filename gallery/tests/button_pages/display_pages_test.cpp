// The display components' pages in the headless gallery: the Alert page's dismiss and restore, the
// Link page's state readout, the Avatar page's loader toast, and the pages whose specimens carry no key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/toast.hpp"
#include "pages/scaffold.hpp"
#include "ui/scene.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

TEST(AlertPage, TheCloseButtonHidesTheAlertAndTheRestoreButtonBringsItBack) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Alert);
    g.filter("closable");
    ASSERT_TRUE(g.shows("alert-closable-close"));
    g.t.click(ui::ElementId("alert-closable-close"));
    EXPECT_FALSE(g.gallery().alert_visible);
    EXPECT_FALSE(g.shows("alert-closable-close"));
    EXPECT_TRUE(g.shows("alert-restore"));
    // Dismissal outlives leaving the page.
    g.change([](gallery::Gallery& s) { s.current_page = Page::Chip; });
    g.change([](gallery::Gallery& s) { s.current_page = Page::Alert; });
    EXPECT_TRUE(g.shows("alert-restore"));
    g.t.click(ui::ElementId("alert-restore"));
    EXPECT_TRUE(g.gallery().alert_visible);
    EXPECT_TRUE(g.shows("alert-closable-close"));
    EXPECT_FALSE(g.shows("alert-restore"));
}

// Each chip's icon wears the colour of the label beside it (green beside green, not the page's ink).
TEST(ChipPage, AnIconWearsTheColourOfItsChipsLabel) {
    for (const bool dark : {false, true}) {
        HeadlessGallery g(gallery_test::env({}), dark ? orvane::Theme::dark() : orvane::Theme::light(), Page::Chip);
        g.filter("", std::string("chip-icons"), true);
        const auto& sprites = g.t.scene().monochrome_sprites();
        std::size_t icons = 0;
        for (std::size_t i = 0; i + 1 < sprites.size(); ++i) {
            if (sprites[i].bounds.size.width != 16 || sprites[i].bounds.size.height != 16) continue;  // a glyph
            ++icons;
            EXPECT_EQ(sprites[i].color, sprites[i + 1].color) << "chip " << icons << (dark ? " dark" : " light");
        }
        EXPECT_EQ(icons, 3u);
    }
}

// The glyphs drawn inside the readout: text elements carry no accessible name, so the readout's word
// is told by its glyph count ("custom render" 12, "hovered" 7).
std::size_t readout_glyphs(HeadlessGallery& g) {
    const ui::Bounds box = g.bounds("ln-render-state");
    return static_cast<std::size_t>(std::ranges::count_if(g.t.scene().monochrome_sprites(), [&](const ui::MonochromeSprite& s) {
        const ui::Point c{s.bounds.origin.x + s.bounds.size.width / 2, s.bounds.origin.y + s.bounds.size.height / 2};
        return c.x >= box.origin.x && c.x <= box.origin.x + box.size.width && c.y >= box.origin.y &&
               c.y <= box.origin.y + box.size.height;
    }));
}

TEST(LinkPage, TheReadoutFollowsThePointerAndTheKeyboardFocus) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Link);
    g.filter("render function");
    EXPECT_EQ(readout_glyphs(g), 12u);
    const ui::Bounds link = g.bounds("ln-render");
    g.t.mouse_move({link.origin.x + 4, link.origin.y + link.size.height / 2});
    g.t.redraw();
    EXPECT_EQ(readout_glyphs(g), 7u);
    g.t.mouse_move({1, 1});
    g.t.redraw();
    EXPECT_EQ(readout_glyphs(g), 12u);
    // Tab past the shell's stops until the link holds the focus; the keyboard moved it, so the
    // focus is visible.
    for (int i = 0; i < 200 && readout_glyphs(g) == 12u; ++i) {
        g.t.press("tab");
        g.t.redraw();
    }
    // "focus-visible" is the one word longer than "custom render" ("focused" is shorter).
    EXPECT_GT(readout_glyphs(g), 12u);
}

TEST(KeylessPages, ARequestedSpecimenIsNeverFoundAndNoRequestPreviewsTheFirstSection) {
    for (const Page page : {Page::Typography, Page::Kbd}) {
        SCOPED_TRACE(std::string(page.title()));
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        g.filter("", "anything", true);
        EXPECT_FALSE(g.shows(gallery::pages::section_code_id(page.title(), "Usage")));
        EXPECT_TRUE(g.t.scene().monochrome_sprites().empty());
        g.filter("instructional text, scale", std::nullopt, true);
        EXPECT_FALSE(g.t.scene().monochrome_sprites().empty());
    }
}

// ------------------------------------------------------------------------------------ Avatar

std::vector<std::string> toast_titles(HeadlessGallery& g) {
    std::vector<std::string> out;
    for (const orvane::ToastData& t : orvane::toast_store(g.app()).read(g.app()).toasts()) out.emplace_back(t.title.view());
    return out;
}

TEST(AvatarPage, TheCustomLoaderRaisesItsToastOnceForThreeSeconds) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Avatar);
    g.filter("custom image");
    ASSERT_EQ(toast_titles(g), std::vector<std::string>{"Avatar image loaded"});
    EXPECT_EQ(orvane::toast_store(g.app()).read(g.app()).toasts().front().description,
              ui::SharedString("on_load fired once for the custom source."));
    // Later frames (a resize, pointer moves over the avatar) push nothing more.
    g.t.resize({1280, 900});
    g.t.mouse_move({1, 1});
    g.t.redraw();
    g.t.advance(2900);
    EXPECT_EQ(toast_titles(g), std::vector<std::string>{"Avatar image loaded"});
    g.t.advance(300);
    EXPECT_TRUE(toast_titles(g).empty());
    g.t.advance(1000);
    EXPECT_TRUE(toast_titles(g).empty());
    // Filtered out and shown again, the avatar observes its picture anew.
    g.filter("usage");
    g.filter("custom image");
    EXPECT_EQ(toast_titles(g), std::vector<std::string>{"Avatar image loaded"});
}

TEST(AvatarPage, TheBrokenImageShowsNothingFor600MsThenTheInitials) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Avatar);
    g.filter("", "avatar-fallback", true);
    // The initials of the one-word name "NA".
    const auto fallback_shown = [&] { return g.t.shows_text("N"); };
    EXPECT_FALSE(fallback_shown());
    g.t.advance(700);
    EXPECT_TRUE(fallback_shown());
}

}  // namespace
