/*
 * Checks the style slot that lets a caller override a component's look, from capturing style
 * closures to laying the result over a finished root element. Calls on a component gather in its
 * slot, `apply_sx` merges the slot over the root as the last step of render, and reader functions
 * answer single values from it. Some tests inspect the painted quads, others the element's style
 * directly. The last test adds theme defaults, recipes and instance options beneath the slot to
 * fix the full order of precedence.
 */
#include <gtest/gtest.h>

#include <optional>

#include "orvane/components/sx.hpp"
#include "orvane/theme/components.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;
using ui::px;

const ui::Hsla orange = ui::rgb(0xff8800);
const ui::Hsla black = ui::rgb(0x000000);

// A part in the shape every component takes: chained setters and sx calls land in its slot, and its
// render styles the root (theme and options) before laying the slot over it.
class Part : public util::Styled<Part> {
public:
    ui::AnyElement render(ui::Window&, ui::App&) && {
        ui::Div root = ui::div().id("part").w(ui::px(100)).h(ui::px(20)).bg(ui::rgb(0x00ff00)).rounded(8).p(ui::px(4));
        return util::apply_sx(std::move(root), sx_slot());
    }
};

// Later calls replace only what they set: the second call turns orange into black but leaves the
// width of 200 from the first. The radius of 8 comes from the part itself.
TEST(Sx, CallsAccumulateInCallOrderAndWinOverTheComponentsOwnStyling) {
    ui::TestWindow t;
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        return Part()
            .sx([](ui::Div d) { return std::move(d).w(px(200)).bg(orange); })
            .sx([](ui::Div d) { return std::move(d).bg(black); });
    });
    t.draw();
    // Stops the test before the index below when nothing was painted, and shows that an overridden
    // background does not paint a quad of its own.
    ASSERT_EQ(t.scene().quads().size(), 1u);
    const ui::Quad& q = t.scene().quads()[0];
    EXPECT_FLOAT_EQ(q.bounds.size.width, 200);
    EXPECT_FLOAT_EQ(q.bounds.size.height, 20);  // the component's own height stays
    EXPECT_EQ(q.background.color, black);
    EXPECT_FLOAT_EQ(q.corner_radii.top_left, 8);
}

TEST(Sx, APartWithoutSxRendersAsItsOwnStylingMakesIt) {
    ui::TestWindow t;
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement { return Part(); });
    t.draw();
    ASSERT_EQ(t.scene().quads().size(), 1u);
    EXPECT_EQ(t.scene().quads()[0].background.color, ui::rgb(0x00ff00));
    EXPECT_FLOAT_EQ(t.scene().quads()[0].bounds.size.width, 100);
}

TEST(Sx, ChainedSettersOnTheComponentWriteTheSameSlot) {
    // `.w` is called on the part and `.h` inside a closure, yet both sizes are read back from one
    // slot, without rendering.
    Part p = Part().w(px(50)).sx([](ui::Div d) { return std::move(d).h(px(7)); });
    EXPECT_EQ(util::sx_pixel_size(p.sx_slot()), (util::SxPixelSize{50.0f, 7.0f}));
}

// The closure also adds a hover style and a child. Capturing drops both: the background stays
// orange rather than the hover's black, and the root gains neither children nor extras.
TEST(Sx, OnlyTheElementsOwnStyleIsCaptured) {
    util::Sx sx = util::capture_sx([](ui::Div d) {
        return std::move(d).bg(orange).hover([](auto s) { return std::move(s).bg(black); }).child(ui::div());
    });
    ASSERT_TRUE(sx);
    EXPECT_EQ(util::sx_background(sx), orange);
    ui::Div root = util::apply_sx(ui::div(), sx);
    EXPECT_EQ(root.child_elements().size(), 0u);
    EXPECT_EQ(root.extras_if_any(), nullptr);
}

TEST(Sx, SingleCornersOverrideOnlyThemselves) {
    util::Sx sx;
    // Zero is a set value, not an unset one, so it squares the corner off and must read back as
    // 0.0f instead of nullopt.
    util::refine_sx(sx, [](ui::Div d) { return std::move(d).rounded_tl(0); });
    util::refine_sx(sx, [](ui::Div d) { return std::move(d).rounded_br(3); });
    EXPECT_EQ(util::sx_radius(sx), (util::SxCorners{0.0f, std::nullopt, 3.0f, std::nullopt}));

    // The root's radius of 8 remains on the two corners the slot leaves unset, while 0 and 3
    // replace the others.
    ui::Div root = util::apply_sx(ui::div().rounded(8), sx);
    const auto& c = *root.style_refinement().corner_radii;
    EXPECT_FLOAT_EQ(c.top_left.value, 0);
    EXPECT_FLOAT_EQ(c.top_right.value, 8);
    EXPECT_FLOAT_EQ(c.bottom_right.value, 3);
    EXPECT_FLOAT_EQ(c.bottom_left.value, 8);

    // An inner layer takes the set corners and keeps its own elsewhere.
    ui::Div fill = util::round_sx_corners(ui::div().rounded(8), util::sx_radius(sx));
    EXPECT_EQ(*fill.style_refinement().corner_radii, c);

    // A switch fills the unset corners from its theme radius first.
    EXPECT_EQ(util::fill_unspecified_corners(util::sx_radius(sx), 9999.0f),
              (util::SxCorners{0.0f, 9999.0f, 3.0f, 9999.0f}));
    // Without a theme radius there is nothing to fill in, so unset corners stay unset.
    EXPECT_EQ(util::fill_unspecified_corners({}, std::nullopt), util::SxCorners{});
}

TEST(Sx, SingleBorderEdgesOverrideOnlyThemselves) {
    util::Sx sx = util::capture_sx([](ui::Div d) { return std::move(d).border_t(3).border_color(orange); });
    ui::Div root = util::apply_sx(ui::div().border(1), sx);
    // The top edge comes first: 3 from the slot, then the root's own 1 on the three others.
    EXPECT_EQ(*root.style_refinement().border_widths, (ui::Edges<float>{3, 1, 1, 1}));
    EXPECT_EQ(util::sx_border_color(sx), orange);
}

TEST(Sx, ReadersAnswerUnsetForAnEmptySlotAndForNonPixelOrNonSolidValues) {
    const util::Sx empty;
    EXPECT_EQ(util::sx_radius(empty), util::SxCorners{});
    EXPECT_EQ(util::sx_background(empty), std::nullopt);
    EXPECT_EQ(util::sx_border_color(empty), std::nullopt);
    EXPECT_EQ(util::sx_padding(empty), util::SxPadding{});
    EXPECT_EQ(util::sx_pixel_size(empty), util::SxPixelSize{});

    // Each value tests one reader. A full width is relative and so has no pixel size, a gradient
    // has no single color, and horizontal padding fills only the second and fourth places.
    util::Sx sx = util::capture_sx([](ui::Div d) {
        return std::move(d).w_full().h(px(30)).px(px(6)).bg(ui::Background::linear_gradient(90, orange, 0, black, 1));
    });
    EXPECT_EQ(util::sx_pixel_size(sx), (util::SxPixelSize{std::nullopt, 30.0f}));
    EXPECT_EQ(util::sx_background(sx), std::nullopt);
    EXPECT_EQ(util::sx_padding(sx), (util::SxPadding{std::nullopt, px(6), std::nullopt, px(6)}));
    EXPECT_EQ(util::sx_radius(sx), util::SxCorners{});
}

// The styling sources of a part, weakest first: the theme entry's defaults refined by the recipes in
// call order, the instance's options, the component's own styling, and the sx slot last.
struct ChipStyle {
    std::optional<ui::Hsla> background;
    std::optional<float> width;
    std::optional<float> height;
    // Merges field by field: a set field of `o` replaces the current one and an unset field leaves
    // it alone, so a recipe can change the width without losing an earlier height.
    void refine(const ChipStyle& o) {
        if (o.background) background = o.background;
        if (o.width) width = o.width;
        if (o.height) height = o.height;
    }
};

class Chip : public util::Styled<Chip> {
public:
    Chip(const orvane::ComponentTheme<ChipStyle>& theme, std::vector<ui::SharedString> recipes)
        : theme_(&theme), recipes_(std::move(recipes)) {}
    // Works on an expiring chip and returns a reference to that same object, not a new one.
    Chip&& width(float w) && {
        width_ = w;
        return std::move(*this);
    }
    ui::AnyElement render(ui::Window&, ui::App&) && {
        const ChipStyle resolved = theme_->resolve_named("chip", recipes_);
        // The instance option comes first, then the resolved theme, and 10 if neither gives a
        // width.
        const float w = width_ ? *width_ : resolved.width.value_or(10);  // options win over the theme
        ui::Div root = ui::div().id("chip").w(ui::px(w)).h(ui::px(resolved.height.value_or(10)));
        if (resolved.background) root.bg(*resolved.background);
        root.rounded(4);  // the component's own styling
        // Must stay last: styling added to the root after this would win over the caller's slot.
        return util::apply_sx(std::move(root), sx_slot());
    }

private:
    // Not owned, so the theme must outlive the chip. The test below keeps it in a local outside
    // the render closure.
    const orvane::ComponentTheme<ChipStyle>* theme_;
    std::vector<ui::SharedString> recipes_;
    std::optional<float> width_;
};

TEST(Sx, StylingSourcesComposeWeakestFirstWithSxLast) {
    const auto theme = orvane::ComponentTheme<ChipStyle>(ChipStyle{ui::rgb(0x111111), 50.0f, 12.0f})
                           .recipe("wide", ChipStyle{ui::rgb(0x222222), 80.0f, std::nullopt})
                           .recipe("tall", ChipStyle{ui::rgb(0x333333), std::nullopt, 30.0f});
    struct Case {
        std::vector<ui::SharedString> recipes;
        std::optional<float> width_option;
        bool sx;
        ui::Bounds bounds;
        ui::Hsla fill;
        float corner;
    };
    // In the third case "wide" comes last and gives the color 0x222222, its width of 80 loses to
    // the option of 60, and the height of 30 remains from "tall" because "wide" sets none. In the
    // last case the slot beats the theme's height of 12 and the chip's own corner of 4.
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, {{0, 0}, {50, 12}}, ui::rgb(0x111111), 4},
        {{"wide", "tall"}, std::nullopt, false, {{0, 0}, {80, 30}}, ui::rgb(0x333333), 4},
        {{"tall", "wide"}, 60.0f, false, {{0, 0}, {60, 30}}, ui::rgb(0x222222), 4},
        {{"wide"}, 60.0f, true, {{0, 0}, {60, 20}}, orange, 9},
    };
    for (const Case& c : cases) {
        ui::TestWindow t;
        t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
            Chip chip(theme, c.recipes);
            // The setter returns a reference to `chip` itself. Building a new Chip from it first
            // avoids a self-move, which could leave the recipe list in an unspecified state.
            if (c.width_option) chip = Chip(std::move(chip).width(*c.width_option));
            if (c.sx) chip = Chip(std::move(chip).sx([](ui::Div d) { return std::move(d).bg(orange).h(px(20)).rounded(9); }));
            return chip;
        });
        t.draw();
        ASSERT_EQ(t.scene().quads().size(), 1u);
        EXPECT_EQ(t.scene().quads()[0].bounds, c.bounds);
        EXPECT_EQ(t.scene().quads()[0].background.color, c.fill);
        EXPECT_FLOAT_EQ(t.scene().quads()[0].corner_radii.top_left, c.corner);
    }
}

}  // namespace
