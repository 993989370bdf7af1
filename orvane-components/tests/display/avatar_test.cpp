/*
 * Checks which of three things an avatar paints, namely an empty box, its initials or its image,
 * and how often it reports a load or an error. A shared FakeImage supplies the load state, so a
 * test can change the answer between frames and then redraw. Initials are counted as monochrome
 * sprites inside the avatar and images as polychrome ones. Report counts must hold across redraws,
 * because the element is rebuilt each frame while its lifecycle is kept under its id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvane/components/avatar.hpp"
#include "orvane/theme/theme.hpp"

#include "harness.hpp"

namespace {

using orvane::Avatar;
using orvane::AvatarVariant;
using orvane::Color;
using orvane::Size;
using Status = ui::ImageLoad::Status;

// A loader whose answer the test sets; it counts the frames that asked.
struct FakeImage {
    // Until a test calls fail or load, this default answer shows no image, which stands for a load
    // still in progress.
    ui::ImageState answer;
    int asked = 0;

    void fail() { answer = {Status::Failed, {}, "broken"}; }
    // The width goes into the reported image size while the atlas tile stays 8 by 8, so load(0) is
    // a loaded answer with no usable width.
    void load(float width = 8) {
        answer = {Status::Loaded, {ui::AtlasTile{ui::AtlasKind::Polychrome, 0, 0, 0, 8, 8}, {width, 8}}, {}};
    }
};

// Each call makes a new source, but all of them share the same FakeImage, so a change to its
// answer reaches sources that were built earlier. The shared pointer keeps it alive as long as a
// source holds the callback.
ui::ImageSource loader(const std::shared_ptr<FakeImage>& image) {
    return ui::ImageSource::custom([image](ui::Window&, ui::App&) {
        ++image->asked;
        return image->answer;
    });
}

struct AvatarTest : orvane_test::ComponentTest {
    int loads = 0, errors = 0;
    // The callbacks write to the fixture's counters, so copies handed to several avatars or frames
    // add up in one place.
    orvane::OnImageLoad count_load{[this](ui::Window&, ui::App&) { ++loads; }};
    orvane::OnImageError count_error{[this](ui::Window&, ui::App&) { ++errors; }};

    // Glyphs drawn inside the avatar: its initials.
    std::size_t glyphs() {
        const auto box = t.bounds_of("a");
        std::size_t n = 0;
        // An avatar without bounds yields 0, the same as an empty box, so a test that expects no
        // glyphs may also need to check that the box exists.
        if (box)
            for (const ui::MonochromeSprite& g : t.scene().monochrome_sprites()) n += box->contains(g.bounds.center());
        return n;
    }
    bool shows_image() { return !t.scene().polychrome_sprites().empty(); }
};

// Words are split at Unicode spaces too, such as the em space and the no-break space, and a name
// with no words gives "?". Upper-casing can lengthen a character: ß becomes SS, so "ßen tor" gives
// three letters from two words.
TEST(AvatarInitialsTest, FirstCharactersOfTheFirstTwoWordsFullyUpperCased) {
    struct Row {
        const char* name;
        const char* initials;
    };
    for (const Row& r : {Row{"north wind pass", "NW"}, Row{"\u00dfen tor", "SST"}, Row{"\u00e9mile", "\u00c9"},
                         Row{"  ada\u2003 lovelace ", "AL"}, Row{"", "?"}, Row{" \t\u00a0", "?"}}) {
        EXPECT_EQ(Avatar::initials(r.name), r.initials) << r.name;
    }
}

// The delay holds back only the initials. The error arrives with the first frame, and once
// reported it isn't repeated by later redraws.
TEST_F(AvatarTest, ADelayedFallbackWaitsOutItsWindowWhileTheErrorIsReportedAtOnce) {
    auto image = std::make_shared<FakeImage>();
    image->fail();
    show([&] { return Avatar("a").name("Ada Lovelace").delay_ms(600).src(loader(image)).on_error(count_error); });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(glyphs(), 0u);  // the empty box: its fill only
    EXPECT_TRUE(fill_of("a"));
    // 599 ms is the last moment inside the 600 ms window; the next millisecond ends it.
    t.advance(599);
    EXPECT_EQ(glyphs(), 0u);
    t.advance(1);
    EXPECT_EQ(glyphs(), 2u);
    t.redraw();
    EXPECT_EQ(errors, 1);
}

TEST_F(AvatarTest, AZeroDelayStillHidesTheFallbackOnTheFirstFrame) {
    show([&] { return Avatar("a").name("Ada").delay_ms(0); });
    // The first frame drew the empty box; the zero-length timer ended the window for the next one.
    EXPECT_EQ(glyphs(), 1u);
    EXPECT_GE(t.window().frame_count(), 2u);
}

TEST_F(AvatarTest, AnImageThatLoadsInsideTheWindowShowsAtOnce) {
    auto image = std::make_shared<FakeImage>();
    show([&] { return Avatar("a").name("Ada").delay_ms(600).src(loader(image)).on_load(count_load); });
    EXPECT_FALSE(shows_image());
    image->load();
    t.redraw();
    EXPECT_TRUE(shows_image());
    EXPECT_EQ(loads, 1);
    // Running out the rest of the window must not bring the initials back over a loaded image.
    t.advance(600);
    EXPECT_EQ(glyphs(), 0u);
}

TEST_F(AvatarTest, EachSourceIdentityReportsItsLoadAgainAndAKeylessLoaderIsOne) {
    auto a = std::make_shared<FakeImage>(), b = std::make_shared<FakeImage>();
    a->load();
    b->load();
    std::string key = "A";
    show([&] {
        return Avatar("a").src(loader(key == "A" ? a : b)).custom_source_key(ui::SharedString(key)).on_load(count_load);
    });
    EXPECT_EQ(loads, 1);
    // Each key change starts a new lifecycle, even the return to A, so the count goes from 1 to 2
    // to 3. The second redraw under the same key must add nothing.
    for (const char* next : {"B", "A"}) {
        key = next;
        t.redraw();
        t.redraw();
    }
    EXPECT_EQ(loads, 3);

    // Without a key, a loader rebuilt every frame keeps one lifecycle.
    loads = 0;
    // A different avatar id gives this part a fresh lifecycle, separate from the one used above.
    show([&] { return Avatar("b").src(loader(a)).on_load(count_load); });
    for (int i = 0; i < 3; ++i) t.redraw();
    EXPECT_GE(a->asked, 4);
    EXPECT_EQ(loads, 1);
}

TEST_F(AvatarTest, RemovingTheSourceShowsTheFallbackAndStartsTheLatchesOver) {
    auto image = std::make_shared<FakeImage>();
    image->load();
    bool with_image = true;
    show([&] {
        Avatar avatar = Avatar("a").name("Ada").on_load(count_load);
        if (with_image) avatar.src(loader(image));
        return avatar;
    });
    EXPECT_TRUE(shows_image());
    // Dropping the source for a frame forgets the earlier report, so the same image counts as a
    // new load when it returns and the total reaches 2.
    with_image = false;
    t.redraw();
    EXPECT_FALSE(shows_image());
    EXPECT_EQ(glyphs(), 1u);
    with_image = true;
    t.redraw();
    EXPECT_EQ(loads, 2);
}

// An answer marked as loaded but with zero width is treated as a failure: it calls on_error, not
// on_load, and the initials are shown.
TEST_F(AvatarTest, AnImageWithoutWidthFailsToTheFallback) {
    auto image = std::make_shared<FakeImage>();
    image->load(0);
    show([&] { return Avatar("a").name("Ada").src(loader(image)).on_load(count_load).on_error(count_error); });
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(shows_image());
    EXPECT_EQ(glyphs(), 1u);
}

TEST_F(AvatarTest, AnAddressTheFrameworkCannotReadIsAFailedLoad) {
    show([&] { return Avatar("a").name("Ada").src("ftp://example.com/ada.png").on_error(count_error); });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(glyphs(), 1u);
}

TEST_F(AvatarTest, SizeStepsSetTheEdgeTheRadiusAndTheInitialsLine) {
    struct Row {
        std::optional<Size> size;
        float edge, radius;
    };
    // A row without a size tests the default, which must match the medium step. The 24 px radius
    // is cut to half the edge at 40 px, giving 20, and fits exactly at 48 px.
    for (const Row& r : {Row{{}, 40, 20}, Row{Size::Sm, 32, 16}, Row{Size::Md, 40, 20}, Row{Size::Lg, 48, 24}}) {
        show([&] {
            Avatar avatar = Avatar("a").name("Ada");
            if (r.size) avatar.size(*r.size);
            return avatar;
        });
        const auto box = fill_quad("a");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->bounds.size, (ui::Size{r.edge, r.edge}));
        // The control radius (24 px) is clamped to a circle at 40 px; the small step rounds at 16.
        EXPECT_EQ(box->corner_radii, ui::Corners<float>::all(r.radius));
    }
}

// A colour alone tints only the initials, while the soft variant also fills the box. There
// fallback_color wins over color for both fill and text, so Warning shows instead of Accent.
TEST_F(AvatarTest, ColoursRecolourTheFallbackButNotTheDefaultFill) {
    const orvane::ThemeColors& c = colors();
    show([] { return Avatar("a").name("Ada").color(Color::Success); });
    EXPECT_EQ(fill_of("a"), c.default_.color);
    EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, c.role(Color::Success).soft_foreground(c.foreground));

    show([] {
        return Avatar("a").name("Ada").variant(AvatarVariant::Soft).color(Color::Accent).fallback_color(Color::Warning);
    });
    const std::vector<ui::Quad> over = quads_over("a");
    ASSERT_EQ(over.size(), 1u);  // the clear root paints nothing; the fallback box is the one fill
    EXPECT_EQ(over[0].background.color, c.role(Color::Warning).soft());
    EXPECT_EQ(t.scene().monochrome_sprites().at(0).color, c.role(Color::Warning).soft_foreground(c.foreground));
}

TEST_F(AvatarTest, SxCornersReachTheFallbackAndTheImage) {
    auto image = std::make_shared<FakeImage>();
    show([&] { return Avatar("a").size(Size::Lg).sx([](ui::Div d) { return std::move(d).rounded_tl(0); }); });
    // Only the top-left corner is overridden; the other three keep the 24 px radius of the large
    // step.
    for (const ui::Quad& q : quads_over("a")) EXPECT_EQ(q.corner_radii, (ui::Corners<float>{0, 24, 24, 24}));
    image->load();
    show([&] { return Avatar("a").size(Size::Lg).src(loader(image)).sx([](ui::Div d) { return std::move(d).rounded_tl(0); }); });
    ASSERT_EQ(t.scene().polychrome_sprites().size(), 1u);
    EXPECT_EQ(t.scene().polychrome_sprites()[0].corner_radii, (ui::Corners<float>{0, 24, 24, 24}));
}

// Two avatars over two frames meet the failure four times, but the shared id holds a single latch,
// so it is reported once.
TEST_F(AvatarTest, TwoAvatarsUnderOneIdShareOneLifecycle) {
    auto image = std::make_shared<FakeImage>();
    image->fail();
    show([&] {
        return ui::div()
            .child(Avatar("a").name("Ada").src(loader(image)).on_error(count_error))
            .child(Avatar("a").name("Ada").src(loader(image)).on_error(count_error));
    });
    t.redraw();
    EXPECT_EQ(errors, 1);
}

}  // namespace
