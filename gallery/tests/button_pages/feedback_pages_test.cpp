// The feedback components' pages in the headless gallery (Meter, Progress Bar, Progress Circle,
// Skeleton, Spinner): each section answers its title, each specimen key a preview, element ids are no
// keys, and the Progress Circle's Value Transition flips its ring between 25 and 85.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/types.hpp"
#include "pages/scaffold.hpp"
#include "ui/scene.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// One page's expectations, shared by the section test and the specimen test. Both walk the same
// rows, so a section or specimen added to a page needs its entry here to be covered.
struct FeedbackCase {
    Page page;
    // Titles as the page spells them. The list must not be empty, and its first entry matters: the
    // specimen test builds a code block id from it to prove that a preview did not bring up that
    // section.
    std::vector<std::string> sections;
    // Specimen key -> an element its specimen holds (an id'd box: a bar, a meter, a ring or a spinner),
    // or none for specimens whose parts carry no id (rings without one, skeletons).
    std::vector<std::pair<std::string, std::optional<ui::ElementId>>> specimens;
};

// Builds the whole table afresh on each call, one row per page. Keys written out by hand name
// single specimens; the loops over ALL derive one key per size or colour, so a value added to
// those enums is expected on the pages at once.
std::vector<FeedbackCase> feedback_cases() {
    std::vector<FeedbackCase> cases;

    FeedbackCase meter{Page::Meter,
                   {"Usage", "Sizes", "Colors", "Without Label", "Custom Value Scale", "Styling Overrides"},
                   {{"meter-main", ui::ElementId("meter-usage")},
                    {"meter-no-label", ui::ElementId("meter-no-label")},
                    {"meter-custom-scale", ui::ElementId("meter-custom-scale")},
                    {"meter-styling", ui::ElementId("meter-override")}}};
    // The key carries the size's name while the element id pairs a fixed string with the size's
    // index, so the two cannot be derived from each other. The colour loops for the meter and the
    // bar work the same way.
    for (orvane::Size s : orvane::Size::ALL)
        meter.specimens.emplace_back(fmt::format("meter-size-{}", s.name()), ui::ElementId("meter-size", s.index()));
    for (orvane::Color c : orvane::Color::ALL)
        meter.specimens.emplace_back(fmt::format("meter-color-{}", c.name()), ui::ElementId("meter-color", c.index()));
    cases.push_back(std::move(meter));

    // The three size keys end in a capitalised name (progress-size-Md) and their element ids in
    // lower case (progress-size-md). The specimen test relies on that difference when it requests
    // an element id as if it were a key.
    FeedbackCase bar{Page::ProgressBar,
                 {"Usage", "Sizes", "Colors", "Without Label", "Indeterminate", "Custom Value Scale", "Styling Overrides"},
                 {{"progress-main", ui::ElementId("progress-usage")},
                  {"progress-size-Sm", ui::ElementId("progress-size-sm")},
                  {"progress-size-Md", ui::ElementId("progress-size-md")},
                  {"progress-size-Lg", ui::ElementId("progress-size-lg")},
                  {"progress-no-label", ui::ElementId("progress-no-label")},
                  {"progress-indeterminate", ui::ElementId("progress-indeterminate")},
                  {"progress-custom-scale", ui::ElementId("progress-custom-scale")},
                  {"progress-styling", ui::ElementId("progress-override")}}};
    for (orvane::Color c : orvane::Color::ALL)
        bar.specimens.emplace_back(fmt::format("progress-color-{}", c.name()), ui::ElementId("progress-color", c.index()));
    cases.push_back(std::move(bar));

    // Only the transition ring has an id; the others are recognised by the path they draw. Custom
    // SVG Props gets no key of its own in this row: it shares progress-circle-size-Md with Sizes,
    // as the previewed cell test shows.
    FeedbackCase circle{Page::ProgressCircle,
                    {"Usage", "Sizes", "Colors", "Indeterminate", "With Label", "Custom SVG Props", "Value Transition"},
                    {{"progress-circle-main", std::nullopt},
                     {"progress-circle-indeterminate", std::nullopt},
                     {"progress-circle-label", std::nullopt},
                     {"progress-circle-transition", ui::ElementId("progress-circle-transition-ring")}}};
    for (orvane::Size s : orvane::Size::ALL)
        circle.specimens.emplace_back(fmt::format("progress-circle-size-{}", s.name()), std::nullopt);
    for (orvane::Color c : orvane::Color::ALL)
        circle.specimens.emplace_back(fmt::format("progress-circle-color-{}", c.name()), std::nullopt);
    cases.push_back(std::move(circle));

    // No skeleton carries an id, so each of these keys passes only if the frame paints something
    // in the skeleton tint, the specimen with animation None included.
    cases.push_back({Page::Skeleton,
                     {"Usage", "Text Content", "User Profile", "List Items", "Grid", "Single Shimmer", "Animation Types",
                      "Loading"},
                     {{"skeleton-main", std::nullopt},
                      {"skeleton-text", std::nullopt},
                      {"skeleton-profile", std::nullopt},
                      {"skeleton-list", std::nullopt},
                      {"skeleton-grid", std::nullopt},
                      {"skeleton-single-shimmer", std::nullopt},
                      {"skeleton-animation-Shimmer", std::nullopt},
                      {"skeleton-animation-Pulse", std::nullopt},
                      {"skeleton-animation-None", std::nullopt},
                      {"skeleton-loading", std::nullopt}}});

    FeedbackCase spinner{Page::Spinner,
                     {"Usage", "Colors", "Sizes", "Speed", "Pixel Sizes", "Custom Glyph"},
                     {{"spinner-main", ui::ElementId("sp-usage")},
                      {"spinner-speed-Slow", ui::ElementId("sp-slow")},
                      {"spinner-speed-Default", ui::ElementId("sp-default")},
                      {"spinner-speed-Fast", ui::ElementId("sp-fast")},
                      {"spinner-px-12", ui::ElementId("sp-px-12")},
                      {"spinner-px-14", ui::ElementId("sp-px-14")},
                      {"spinner-px-20", ui::ElementId("sp-px-20")},
                      {"spinner-glyph-loader", ui::ElementId("sp-glyph-loader")},
                      {"spinner-glyph-lg", ui::ElementId("sp-glyph-lg")}}};
    // Spinner ids are one formatted string, not a string and an index: the size Xl has the key
    // spinner-size-Xl and the id sp-sz-Xl.
    for (orvane::Color c : orvane::Color::ALL)
        spinner.specimens.emplace_back(fmt::format("spinner-color-{}", c.name()), ui::ElementId(fmt::format("sp-{}", c.name())));
    for (orvane::SpinnerSize s : orvane::SpinnerSize::ALL)
        spinner.specimens.emplace_back(fmt::format("spinner-size-{}", s.name()), ui::ElementId(fmt::format("sp-sz-{}", s.name())));
    cases.push_back(std::move(spinner));
    return cases;
}

TEST(FeedbackPages, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const FeedbackCase& c : feedback_cases()) gallery_test::expect_sections_answer_filters(c.page, c.sections);
}

// Whether the frame paints anything in the skeleton tint or draws a path (a ring's arc or caps).
bool paints_a_specimen(HeadlessGallery& g) {
    const orvane::ThemeColors colors = orvane::ThemeColors::light();
    const ui::Hsla tint = colors.surface_tertiary;
    // Only hue and lightness are compared, so a skeleton painted at reduced opacity still counts
    // as long as it is not fully transparent.
    for (const ui::Quad& q : g.t.scene().quads())
        if (q.background.color.h == tint.h && q.background.color.l == tint.l && !q.background.is_transparent())
            return true;
    // Any path in the frame will do, wherever it lies, so this answer is only meaningful while a
    // single specimen is previewed.
    return !g.t.scene().paths().empty();
}

TEST(FeedbackPages, EverySpecimenKeyAnswersAPreview) {
    for (const FeedbackCase& c : feedback_cases()) {
        // One gallery serves all keys of a page; each filter call replaces the previous request,
        // so the keys are checked in turn without a restart.
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        for (const auto& [key, id] : c.specimens) {
            g.filter("", key, true);
            // With an id, the element must have been laid out in the current frame; without one,
            // the frame as a whole must show tint or a path.
            EXPECT_TRUE(id ? g.t.bounds_of(*id).has_value() : paints_a_specimen(g)) << c.page.title() << " / " << key;
            EXPECT_FALSE(g.shows(gallery::pages::section_code_id(c.page.title(), c.sections.front())))
                << c.page.title() << " / " << key;
        }
        // An element id is no specimen key, and a key the page does not hold previews nothing.
        g.filter("", "progress-size-md", true);
        // Both checks are needed: a meter or bar drawn by mistake might paint neither the tint nor
        // a path, and a ring or skeleton would not have this id.
        EXPECT_FALSE(paints_a_specimen(g) || g.t.bounds_of(ui::ElementId("progress-size-md"))) << c.page.title();
    }
}

TEST(FeedbackPages, APreviewedCellShowsItsRowWithOnlyThatCellDrawn) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Spinner);
    g.filter("", "spinner-size-Xl", true);
    EXPECT_TRUE(g.shows("sp-sz-Xl"));
    EXPECT_FALSE(g.shows("sp-sz-Lg"));
    EXPECT_EQ(g.bounds("sp-sz-Xl").size, (ui::Size{40, 40}));
    // Sizes comes before Custom SVG Props: its unlabelled ring answers.
    HeadlessGallery c(gallery_test::env({}), orvane::Theme::light(), Page::ProgressCircle);
    // With no section named, the first section holding the key answers. No sprites means no
    // glyphs, hence no caption.
    c.filter("", "progress-circle-size-Md", true);
    EXPECT_EQ(c.t.scene().monochrome_sprites().size(), 0u);
    // The same key with a section filter skips Sizes and reaches the later, captioned ring.
    c.filter("custom svg props", "progress-circle-size-Md", true);
    EXPECT_GT(c.t.scene().monochrome_sprites().size(), 0u);  // the "Medium" caption
}

TEST(FeedbackPages, ValueTextsReadAsTheSpecimensSay) {
    // The absent texts guard against a second reading: a custom value text must replace the
    // percentage (320 GB, not 64%), and a bar without a known value must not claim 0%.
    const struct {
        Page page;
        const char* section;
        std::vector<const char*> texts;
        std::vector<const char*> absent;
    } cases[] = {
        {Page::Meter, "usage", {"Storage", "60%"}, {}},
        {Page::Meter, "custom value scale", {"Storage", "320 GB"}, {"64%"}},
        {Page::Meter, "styling overrides", {"Disk usage", "60%"}, {}},
        {Page::ProgressBar, "custom value scale", {"Downloaded", "320 MB"}, {}},
        {Page::ProgressBar, "indeterminate", {"Uploading"}, {"0%"}},
        {Page::ProgressBar, "styling overrides", {"Uploading", "65%"}, {}},
        {Page::ProgressCircle, "with label", {"75% Complete"}, {}},
    };
    for (const auto& c : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        g.filter(c.section);
        for (const char* text : c.texts) EXPECT_TRUE(g.t.shows_text(text)) << c.section << " / " << text;
        for (const char* text : c.absent) EXPECT_FALSE(g.t.shows_text(text)) << c.section << " / " << text;
    }
}

// The swept fraction of the ring's arc, clockwise from twelve o'clock; 0 when none paints.
float ring_fraction(HeadlessGallery& g, const ui::ElementId& ring) {
    const ui::Bounds box = g.t.bounds_of(ring).value_or(ui::Bounds{});
    // Path points are in device pixels and element bounds in logical ones, so the points are
    // divided by the scale factor before the two are compared.
    const float s = g.t.window().scale_factor();
    for (const ui::Path& p : g.t.scene().paths()) {
        // Filled paths have no stroke width and are passed over; only the stroked arc ends where
        // the value does.
        if (p.stroke_width == 0 || p.points.empty()) continue;
        const ui::Point last{p.points.back().x / s, p.points.back().y / s};
        if (!box.contains(last)) continue;
        // Taking x first and y upwards makes zero point to twelve o'clock and angles grow
        // clockwise. At 25% the arc ends at three o'clock, giving a quarter turn. At 85% atan2
        // returns -54 degrees, and adding a full turn gives 306, which is 0.85.
        float turn = std::atan2(last.x - box.center().x, box.center().y - last.y);
        // The small tolerance makes an arc that ends back at the top read as a full turn rather
        // than as nothing, even with rounding.
        if (turn <= 1e-3f) turn += 2 * std::numbers::pi_v<float>;
        return turn / (2 * std::numbers::pi_v<float>);
    }
    return 0;
}

TEST(ProgressCirclePage, TheToggleFlipsTheRingBetween25And85AndTheArcEasesOver300Ms) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ProgressCircle);
    g.filter("value transition");
    const ui::ElementId ring("progress-circle-transition-ring");
    // Reads the accessible value anew on each call. It dereferences the node and its range, so it
    // may only be called while the ring is on the page.
    const auto value = [&] { return g.t.access_node(ring)->props.range->value; };
    EXPECT_EQ(value(), 25);
    EXPECT_TRUE(g.names("Show 85%"));
    EXPECT_NEAR(ring_fraction(g, ring), 0.25f, 1e-3);

    g.t.click(ui::ElementId("progress-circle-transition-toggle"));
    EXPECT_TRUE(g.gallery().demo_flag("progress-circle-transition", false));
    // The accessible value jumps to its target at once; only the painted arc eases, which is why
    // the two are checked apart.
    EXPECT_EQ(value(), 85);
    EXPECT_TRUE(g.names("Show 25%"));
    EXPECT_LT(ring_fraction(g, ring), 0.85f - 1e-3);  // on its way from 25
    // Just past the 300 ms of the easing, so the arc has come to rest.
    g.t.advance(320);
    EXPECT_NEAR(ring_fraction(g, ring), 0.85f, 1e-3);

    // The flag outlives leaving the page; a second press goes back.
    g.change([](gallery::Gallery& s) { s.current_page = Page::Spinner; });
    g.change([](gallery::Gallery& s) { s.current_page = Page::ProgressCircle; });
    EXPECT_EQ(value(), 85);
    g.t.click(ui::ElementId("progress-circle-transition-toggle"));
    EXPECT_EQ(value(), 25);
    EXPECT_TRUE(g.names("Show 85%"));
}

TEST(SkeletonPage, ShapesKeepTheirGeometry) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Skeleton);
    // Collects the solid tinted boxes in paint order, a parent before its children, so front() is
    // the first skeleton of the section. Other kinds of fill are left out.
    const auto sizes = [&] {
        std::vector<std::pair<ui::Size, float>> out;  // size and top-left radius of each skeleton box
        const ui::Hsla tint = orvane::ThemeColors::light().surface_tertiary;
        for (const ui::Quad& q : g.t.scene().quads())
            if (q.background.kind == ui::Background::Kind::Solid && q.background.color.h == tint.h &&
                q.background.color.l == tint.l && !q.background.is_transparent())
                out.emplace_back(q.bounds.size, q.corner_radii.top_left);
        return out;
    };
    g.filter("text content");
    std::vector<float> widths;
    for (const auto& [size, radius] : sizes()) widths.push_back(size.width);
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_NEAR(widths[1], 348.6f, 1e-3);
    EXPECT_NEAR(widths[2], 277.2f, 1e-3);
    // The profile's avatar is a circle; the list rows' avatars keep the hairline radius.
    g.filter("user profile");
    // A radius of 20 is half of the 40 pixel side, which is what makes the box a circle.
    EXPECT_EQ(sizes().front(), std::make_pair(ui::Size{40, 40}, 20.0f));
    g.filter("list items");
    EXPECT_EQ(sizes().front(), std::make_pair(ui::Size{40, 40}, 4.0f));
    // The Single Shimmer parent is exactly its three tiles and their two gaps.
    g.filter("single shimmer");
    EXPECT_EQ(sizes().front().first, (ui::Size{422, 96}));
    // The parent and its three tiles make four boxes.
    EXPECT_EQ(sizes().size(), 4u);
}

TEST(SpinnerPage, TheGlyphSpinnersTakeTheirBoxFromTheirSizeAndStandStillUnderReducedMotion) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Spinner);
    g.filter("custom glyph");
    EXPECT_EQ(g.bounds("sp-glyph-lg").size, (ui::Size{32, 32}));
    EXPECT_EQ(g.bounds("sp-glyph-loader").size, (ui::Size{20, 20}));
    orvane::set_reduce_motion(true, g.app());
    // Clearing the filter brings back the page's other sections, so the stillness below is not
    // tested on the custom glyphs alone.
    g.filter("");
    g.t.advance(16);  // the frame the turning spinners had asked for
    // Counted only after that pending frame has been drawn; taken earlier, it would show up as a
    // difference below.
    const auto frames = g.t.window().frame_count();
    g.t.advance(400);
    EXPECT_EQ(g.t.window().frame_count(), frames);
    for (const ui::MonochromeSprite& s : g.t.scene().monochrome_sprites()) EXPECT_EQ(s.rotation, 0);
}

}  // namespace
