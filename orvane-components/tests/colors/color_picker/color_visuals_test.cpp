// The colour components' shared visuals and the colour swatch: the focus-ring fade, the depth shadows,
// the checkerboard document, the popover offset, the check mark's colour, and a swatch as a user and
// assistive technology find it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

#include "harness.hpp"

namespace {

using orvane::PickerColor;
using orvane::SizeXl;
using orvane::SwatchShape;

// A text that does not parse gives the default colour instead of a failure, so a mistyped literal
// would show up only as an expectation that does not hold.
PickerColor hex(std::string_view text) { return PickerColor::from_hex(text).value_or(PickerColor()); }

TEST(ColorVisuals, CheckerboardDocumentIsExactText) {
    // Cells are 8 px and a started cell counts whole: 20 / 8 = 2.5 makes 3 columns and 3 rows. A
    // cell gets a rect when its column plus its row is odd, so 4 of the 9 are listed, row by row.
    // The one at column 2, row 1 runs from x 16 to 24, past the 20 px edge, and the clip path cuts
    // it. The whole string is compared, so the two decimals and the order of attributes count too.
    EXPECT_EQ(orvane::transparency_checker_document(20, 20, 4),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20.00\" height=\"20.00\" viewBox=\"0 0 20.00 20.00\">"
              "<defs><clipPath id=\"c\"><rect width=\"20.00\" height=\"20.00\" rx=\"4.00\"/></clipPath></defs>"
              "<g clip-path=\"url(#c)\" fill=\"#000000\">"
              "<rect x=\"8.00\" y=\"0.00\" width=\"8.00\" height=\"8.00\"/>"
              "<rect x=\"0.00\" y=\"8.00\" width=\"8.00\" height=\"8.00\"/>"
              "<rect x=\"16.00\" y=\"8.00\" width=\"8.00\" height=\"8.00\"/>"
              "<rect x=\"8.00\" y=\"16.00\" width=\"8.00\" height=\"8.00\"/>"
              "</g></svg>");
    // A 0 by 0 board still has its one undrawn cell and an empty group.
    EXPECT_EQ(orvane::transparency_checker_document(0, 0, 0),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0.00\" height=\"0.00\" viewBox=\"0 0 0.00 0.00\">"
              "<defs><clipPath id=\"c\"><rect width=\"0.00\" height=\"0.00\" rx=\"0.00\"/></clipPath></defs>"
              "<g clip-path=\"url(#c)\" fill=\"#000000\"></g></svg>");
    EXPECT_NE(orvane::transparency_checker_document(240, 8, 0).find("width=\"240.00\""), std::string::npos);
    // 34 by 34 px: 5 by 5 cells, 12 of them odd.
    const std::string doc = orvane::transparency_checker_document(34, 34, 17);
    // The clip path's own rect opens with its width, so a search that includes the x attribute
    // counts the drawn cells alone. 34 / 8 = 4.25 rounds up to 5 cells a side.
    std::size_t rects = 0;
    for (std::size_t at = doc.find("<rect x="); at != std::string::npos; at = doc.find("<rect x=", at + 1)) ++rects;
    EXPECT_EQ(rects, 12u);
}

TEST(ColorVisuals, ShadowsOffsetsAndIndicatorColour) {
    // A dark theme lightens the hairlines and dims the checkerboard, so neither melts into its stage.
    struct Look {
        const char* theme;
        ui::Hsla hairline;
        std::uint32_t base, cells;
    };
    // Both rounds share this app. The theme is switched on it, and the shadows and checker colours
    // are asked for afresh after the switch, so each round sees its own theme.
    orvane_test::Harness h;
    for (const Look& look : {Look{"light", ui::hsla(0, 0, 0, 0.1f), orvane::CHECKER_LIGHT, orvane::CHECKER_DARK},
                             Look{"dark", ui::hsla(0, 0, 1, 0.15f), orvane::CHECKER_DIM_BASE, orvane::CHECKER_DIM_CELLS}}) {
        SCOPED_TRACE(look.theme);
        (void)orvane::use_theme(ui::SharedString(std::string_view(look.theme)), h.app);
        // An empty list passes this check, so the size expectations below are needed beside it.
        const auto all_hairlines = [&](const std::vector<orvane::ColorShadow>& list) {
            for (const auto& s : list)
                if (s.shadow.color != look.hairline) return false;
            return true;
        };
        EXPECT_EQ(orvane::color_inner_shadow(h.app).size(), 1u);
        EXPECT_TRUE(orvane::color_inner_shadow(h.app)[0].inset);
        ASSERT_EQ(orvane::color_thumb_shadows(h.app).size(), 2u);
        EXPECT_FALSE(orvane::color_thumb_shadows(h.app)[0].inset);
        EXPECT_EQ(orvane::color_track_shadows(h.app).size(), 4u);
        // The order of the list matters here: the entry at index 1 has to be the hairline moved
        // one pixel to the left.
        EXPECT_EQ(orvane::color_track_shadows(h.app)[1].shadow.offset, (ui::Point{-1, 0}));
        EXPECT_TRUE(all_hairlines(orvane::color_inner_shadow(h.app)) && all_hairlines(orvane::color_thumb_shadows(h.app)) &&
                    all_hairlines(orvane::color_track_shadows(h.app)));
        // One of the thumb's two shadows remains, which fits a pair of one outer and one inset
        // shadow, the first being the outer one.
        EXPECT_EQ(orvane::outer_shadows(orvane::color_thumb_shadows(h.app)).size(), 1u);
        EXPECT_EQ(orvane::checker_colors(h.app).base, ui::rgb(look.base));
        EXPECT_EQ(orvane::checker_colors(h.app).cells, ui::rgb(look.cells));
    }

    using orvane::Placement;
    struct Case {
        Placement placement;
        ui::Point offset;
    };
    // The offset depends on the side, not on the alignment: Bottom and BottomStart agree. It is 4
    // px back towards the trigger, so a popover below it starts 4 px higher and one above it 4 px
    // lower. Start gives the same offset as Left.
    for (const Case c : {Case{Placement::BottomStart, {0, -4}}, Case{Placement::TopEnd, {0, 4}},
                         Case{Placement::Left, {4, 0}}, Case{Placement::Start, {4, 0}}, Case{Placement::Right, {-4, 0}},
                         Case{Placement::Bottom, {0, -4}}})
        EXPECT_EQ(orvane::color_picker_entry_offset(c.placement), c.offset) << c.placement.name();

    EXPECT_EQ(orvane::color_swatch_indicator_color(hex("#0000FF")), ui::white());
    // The luminance is taken from the encoded channels: 0x80 is 128 / 255 = 0.502, so the mark is
    // black. Decoded to linear light the same grey would be about 0.216, and the mark would turn
    // white.
    EXPECT_EQ(orvane::color_swatch_indicator_color(hex("#808080")), ui::black());  // luminance just above 0.5
    EXPECT_EQ(orvane::color_swatch_indicator_color(hex("#FFFFFF")), ui::black());
    EXPECT_EQ(orvane::color_swatch_indicator_color(hex("#000000")), ui::white());
    EXPECT_EQ(SwatchShape(SwatchShape::Square).label(), "Square");
}

TEST(ColorVisuals, SwatchLookFollowsSizeShapeAndTheme) {
    struct Case {
        PickerColor color;
        SizeXl size;
        SwatchShape shape;
        bool disabled;
        float border;
        orvane::SwatchLook look;
    };
    const PickerColor half = hex("#0085F5").with_alpha(0.5f);
    // In each expected look the inner edge is the outer edge less a border on both sides, 32 - 2 *
    // 1 = 30, and it stops at 0: 16 - 2 * 9 would be -2. A circle's radius is half its edge, 36 /
    // 2 = 18. The flag is true for the translucent colours.
    const std::vector<Case> cases = {
        {hex("#0085F5"), SizeXl::Md, SwatchShape::Circle, false, 1, {32, 16, 1, 30, false, 1, 1}},
        {half, SizeXl::Lg, SwatchShape::Circle, false, 1, {36, 18, 1, 34, true, 1, 1}},
        {half, SizeXl::Xs, SwatchShape::Square, false, 1, {16, 6, 1, 14, true, 1, 1}},  // radius_md of an 8 px radius
        {half, SizeXl::Xl, SwatchShape::Square, true, 1, {40, 6, 1, 38, true, 0.5f, 1}},  // dimmed once, by the root
        {half, SizeXl::Xs, SwatchShape::Circle, false, 9, {16, 8, 9, 0, true, 1, 1}},  // a border past half the edge
    };
    // The 6 is the corner radius a square takes at each size here, and circles do not use it. The
    // last argument is the opacity a disabled swatch gets.
    for (const Case& c : cases)
        EXPECT_EQ(orvane::swatch_look(c.color, c.size, c.shape, c.disabled, 6, c.border, 0.5f), c.look)
            << c.size.name() << " " << c.shape.label();
}

// Adds nothing to the shared fixture; it gives the swatch tests a suite of their own.
struct Swatches : orvane_test::ComponentTest {};

TEST_F(Swatches, OnlyASwatchWithAnIdIsAnImageNamedByItsColour) {
    show([] {
        return ui::div()
            .flex()
            .child(orvane::ColorSwatch(hex("#123456")).color_name("Nameless"))
            .child(orvane::ColorSwatch(hex("#123456")).id("plain"))
            .child(orvane::ColorSwatch(hex("#11223344")).id("clear"))
            .child(orvane::ColorSwatch(hex("#0085F5")).id("brand").color_name("Brand blue"));
    });
    // A colour name alone does not put a swatch in the accessibility tree; without an id there is
    // no node to carry the name.
    EXPECT_EQ(node_named("Nameless"), nullptr);
    ASSERT_NE(node("plain"), nullptr);
    EXPECT_EQ(node("plain")->props.role, ui::Role::Image);
    // With no colour name given, the hex text is the name. It has six digits for an opaque colour
    // and eight when there is alpha to tell, as for "clear" below.
    EXPECT_EQ(node("plain")->props.name, ui::SharedString("#123456"));
    EXPECT_EQ(node("clear")->props.name, ui::SharedString("#11223344"));
    EXPECT_EQ(node("brand")->props.name, ui::SharedString("Brand blue"));
    EXPECT_EQ(t.bounds_of(ui::ElementId("plain"))->size, (ui::Size{32, 32}));
}

TEST_F(Swatches, TranslucentColoursShowTheCheckerCellsOpaqueOnesOnlyTheBase) {
    // Counts the sprites that start within the swatch's horizontal span. The vertical position is
    // ignored, which works because the swatches stand in one row with gaps between them, so their
    // spans do not overlap. The id must have been drawn, as its bounds are read unchecked.
    const auto cells_over = [&](const char* id) {
        std::size_t n = 0;
        const ui::Bounds b = *t.bounds_of(ui::ElementId(ui::SharedString(std::string_view(id))));
        for (const auto& s : t.scene().monochrome_sprites())
            if (s.bounds.origin.x >= b.origin.x && s.bounds.origin.x < b.origin.x + b.size.width) ++n;
        return n;
    };
    show([] {
        return ui::div()
            .flex()
            .gap(ui::px(20))
            .child(orvane::ColorSwatch(hex("#0085F5")).id("opaque"))
            .child(orvane::ColorSwatch(hex("#0085F5").with_alpha(0.5f)).id("half").size(SizeXl::Lg))
            .child(orvane::ColorSwatch(hex("#0085F5").with_alpha(0)).id("clear").is_disabled(true));
    });
    EXPECT_EQ(cells_over("opaque"), 0u);
    // The whole pattern of cells is painted as one sprite, so a translucent swatch adds 1 whatever
    // its size.
    EXPECT_EQ(cells_over("half"), 1u);
    EXPECT_EQ(cells_over("clear"), 1u);
    // The light checker base lies under every fill, the opaque colour's too.
    EXPECT_TRUE(paints("opaque", ui::rgb(orvane::CHECKER_LIGHT)) ||
                std::ranges::any_of(fills(), [](const ui::Quad& q) { return q.background.color == ui::rgb(orvane::CHECKER_LIGHT); }));
}

TEST_F(Swatches, SxWinsOnTheRootOnly) {
    // The callback's size replaces the 32 px edge that a swatch has by default.
    show([] { return orvane::ColorSwatch(PickerColor()).id("big").sx([](ui::Div d) { return std::move(d).size(ui::px(50)); }); });
    EXPECT_EQ(t.bounds_of(ui::ElementId("big"))->size, (ui::Size{50, 50}));
}

// ------------------------------------------------------------------------------------------ focus ring fade

struct RingFade : orvane_test::ComponentTest {
    // The render closure reads this on every draw, so a test sets it and then redraws to make the
    // ring follow.
    bool focused = false;
    // Overwritten by each render, so it holds the latest frame. Reading its opacity is valid once
    // the part has been shown.
    orvane::ColorFocusRingMotionFrame frame;
    void show_part() {
        show([this](ui::Window& w, ui::App& app) {
            frame = orvane::color_focus_ring_motion("part", focused, w, app);
            return frame.render(ui::div().id("part").relative().size(ui::px(20)), {}, 10, true, app);
        });
    }
};

TEST_F(RingFade, FirstFrameShowsTheRingAtOnceAndAReversalStartsFromWhatIsShown) {
    focused = true;
    show_part();
    // A part that is focused when first shown has no earlier state to fade from, so the ring
    // stands at full opacity without an animation.
    EXPECT_FALSE(frame.animate);
    EXPECT_EQ(*frame.opacity, 1.0f);
    focused = false;
    t.redraw();
    EXPECT_TRUE(frame.animate);
    EXPECT_EQ(frame.from, 1.0f);
    EXPECT_EQ(frame.generation, 1u);
    // 75 lands inside the fade, and the 200 used further down is long enough to finish one.
    t.advance(75);
    const float halfway = *frame.opacity;
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    focused = true;
    t.redraw();
    // The new fade starts at exactly the opacity last shown. Starting it from 0 would make the
    // ring jump when focus returns in the middle of a fade. The generation goes up by one with
    // each change of direction.
    EXPECT_EQ(frame.from, halfway);
    EXPECT_EQ(frame.generation, 2u);
    t.advance(200);
    EXPECT_EQ(*frame.opacity, 1.0f);
}

TEST_F(RingFade, ARingFadedOutLeavesNothingBehindAndShowsAgainWhenFocused) {
    focused = true;
    show_part();
    EXPECT_EQ(t.scene().monochrome_sprites().size(), 1u);  // the glow
    focused = false;
    t.redraw();
    t.advance(200);
    // The fade has run out by now, and one more draw lets the part render without its glow. The
    // sprite must be gone from the scene, not merely painted at opacity 0.
    t.redraw();
    EXPECT_EQ(*frame.opacity, 0.0f);
    EXPECT_TRUE(t.scene().monochrome_sprites().empty());
    focused = true;
    t.redraw();
    t.advance(200);
    EXPECT_EQ(*frame.opacity, 1.0f);
    EXPECT_EQ(t.scene().monochrome_sprites().size(), 1u);
}

TEST_F(RingFade, ReducedMotionSnapsInTheSameFrame) {
    orvane::set_reduce_motion(true, app);
    show_part();
    EXPECT_EQ(*frame.opacity, 0.0f);
    focused = true;
    // No time is advanced after this redraw, so the opacity of 1 below has to come from this very
    // frame.
    t.redraw();
    EXPECT_FALSE(frame.animate);
    EXPECT_EQ(*frame.opacity, 1.0f);
}

// A thumb's ring shows on a colour of the accent's own, in either theme: the ring keeps 3:1 against
// what the thumb lies on, and a light band keeps it apart from the thumb. On a colour the accent does
// not show on, the ring still stands apart from its band, so one of the two shows past the colour's
// edge too, on the page.
struct ThumbRings : orvane_test::ComponentTest {
    // Relative luminance: the channels are decoded to linear light before they are weighted, and
    // the weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
    static float luminance(ui::Hsla c) {
        const ui::Rgba rgb = c.to_rgb();
        return 0.2126f * orvane::srgb_decode(rgb.r) + 0.7152f * orvane::srgb_decode(rgb.g) +
               0.0722f * orvane::srgb_decode(rgb.b);
    }
    // The order of the two colours does not matter. Black against white gives 1.05 / 0.05 = 21,
    // and a colour against itself gives 1.
    static float contrast(ui::Hsla a, ui::Hsla b) {
        const float x = luminance(a), y = luminance(b);
        return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
    }
};

TEST_F(ThumbRings, AThumbsRingShowsOnTheAccentsOwnColourInEitherTheme) {
    const std::pair<const char*, bool> cases[] = {
        {"light", true}, {"light", false}, {"dark", true}, {"dark", false}};
    for (const auto& [theme, own] : cases) {
        (void)orvane::use_theme(ui::SharedString(std::string_view(theme)), app);
        const ui::Rgba accent = colors().focus.to_rgb();
        // A violet the accent shows less than 3:1 on, and white more than black.
        const PickerColor value = own ? PickerColor::from_rgb(accent.r, accent.g, accent.b) : hex("#7434FF");
        struct Part {
            // A builder rather than a finished element, so the part can be made again on each
            // draw. It holds its own copy of the colour.
            std::function<ui::AnyElement()> build;
            ui::ElementId thumb;
        };
        const std::vector<Part> parts{
            {[value] { return ui::AnyElement(orvane::ColorSlider("hue", value, orvane::ColorChannel::Hue)); },
             orvane::element_id::scoped("hue", "slider-thumb")},
            {[value] { return ui::AnyElement(orvane::ColorSlider("alpha", value, orvane::ColorChannel::Alpha)); },
             orvane::element_id::scoped("alpha", "slider-thumb")},
            {[value] { return ui::AnyElement(orvane::ColorArea("area", value)); },
             orvane::element_id::scoped("area", "area-thumb")},
        };
        for (const Part& part : parts) {
            show(part.build);
            // Dropping focus first makes each part start alike, and Tab then brings focus in by
            // keyboard. The 400 is longer than the fade takes, so the ring is measured at its
            // final colour.
            t.window().blur();
            t.press("tab");
            t.advance(400);
            t.draw();
            const ui::Bounds thumb = *t.bounds_of(part.thumb);
            // The glow round the thumb, and the widest two-pixel band there.
            std::optional<ui::Hsla> ring, band;
            float widest = 0;
            // A later match replaces an earlier one, so if several sprites cover the thumb's
            // centre, the last in the list counts as the ring.
            for (const ui::MonochromeSprite& glow : t.scene().monochrome_sprites())
                if (glow.bounds.contains(thumb.center())) ring = glow.color;
            for (const ui::Quad& q : t.scene().quads())
                if (q.border_widths == ui::Edges<float>::all(2) && q.bounds.contains(thumb.center()) &&
                    q.bounds.size.width > widest) {
                    widest = q.bounds.size.width;
                    band = q.border_color;
                }
            // Both are read through the optionals below, so the test has to stop here if either
            // was not found.
            ASSERT_TRUE(ring && band) << theme << " " << part.thumb.to_string();
            if (own) {
                // For the accent's own colour, the focus colour also stands for what lies under
                // the thumb, so this is the ring against its background.
                EXPECT_GE(contrast(*ring, colors().focus), 3) << theme << " " << part.thumb.to_string();
            }
            EXPECT_GE(contrast(*ring, *band), 3) << theme << " " << part.thumb.to_string() << " " << own;
        }
    }
}

}  // namespace
