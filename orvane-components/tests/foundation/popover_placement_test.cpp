#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/components/icons.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace popover = orvane::popover;
using orvane::PopoverPlacement;
using orvane::PopoverSide;
using popover::PlacementOptions;
using P = PopoverPlacement;
using S = PopoverSide;

constexpr ui::Size VIEWPORT{800, 600};

PlacementOptions opts(P placement, float offset = 8, bool flip = true, bool arrow = false, bool cap = false,
                      bool cross_start = false) {
    return {placement, offset, flip, arrow, cap, cross_start, false};
}
// Capped, and kept whole where neither side holds it.
PlacementOptions whole(P placement) {
    PlacementOptions o = opts(placement, 8, true, false, true);
    o.keep_whole = true;
    return o;
}

ui::Bounds rect(float x, float y, float w, float h) { return {{x, y}, {w, h}}; }

TEST(PopoverPlacement, SideResolution) {
    struct Case {
        PlacementOptions options;
        ui::Bounds trigger;
        ui::Size panel;
        PopoverSide expected;
    };
    // A trigger with 300 px above it and 270 px below it.
    const ui::Bounds mid = rect(100, 300, 80, 30);
    const Case cases[] = {
        {opts(P::Bottom), mid, {200, 262}, S::Bottom},       // 262 + 8 equals the room below: stays
        {opts(P::Bottom), mid, {200, 263}, S::Top},          // one pixel more: the other side fits
        {opts(P::BottomStart), mid, {200, 263}, S::Top},     // alignment does not change the side
        {opts(P::Bottom, 8, false), mid, {200, 500}, S::Bottom},  // no flipping: always the preferred side
        {opts(P::Bottom, 8, true, true), mid, {200, 255}, S::Top},  // the arrow's 12 px count
        {opts(P::Bottom, 8, true, false, true), mid, {200, 255}, S::Top},  // a capped panel keeps 12 px off
        {opts(P::Top), mid, {200, 400}, S::Top},             // neither fits: more room above
        {opts(P::Bottom), mid, {200, 400}, S::Top},          // the same from below
        {opts(P::Bottom), rect(100, 250, 80, 100), {200, 400}, S::Bottom},  // neither fits, a tie: preferred
        {opts(P::Top), rect(100, 250, 80, 100), {200, 400}, S::Top},
        {opts(P::Left), rect(100, 300, 80, 30), {90, 50}, S::Left},        // 90 + 8 fits in 100
        {opts(P::Left), rect(100, 300, 80, 30), {93, 50}, S::Right},
        {opts(P::Start), rect(100, 300, 80, 30), {93, 50}, S::Right},      // start is the left side
        {opts(P::EndTop), rect(700, 300, 80, 30), {50, 50}, S::Left},      // end is the right side
        // A submenu (right, capped, top edges together) flips when the right side lacks room.
        {opts(P::Right, 8, true, false, true, true), rect(600, 40, 150, 30), {200, 300}, S::Left},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(popover::resolved_side(c.options, c.trigger, c.panel, VIEWPORT), c.expected)
            << c.options.placement.name() << " panel " << c.panel.width << "x" << c.panel.height;
    }
}

TEST(PopoverPlacement, OriginAndClamps) {
    struct Case {
        PlacementOptions options;
        PopoverSide side;
        ui::Bounds trigger;
        ui::Size panel;
        ui::Point expected;
    };
    const ui::Bounds t = rect(300, 100, 80, 30);  // centre x 340, centre y 115
    const Case cases[] = {
        {opts(P::Bottom), S::Bottom, t, {200, 100}, {240, 138}},
        {opts(P::BottomStart), S::Bottom, t, {200, 100}, {300, 138}},
        {opts(P::BottomEnd), S::Bottom, t, {200, 100}, {180, 138}},
        {opts(P::Top, 8, true, true), S::Top, rect(300, 300, 80, 30), {200, 100}, {240, 180}},  // arrow: gap 20
        {opts(P::Left), S::Left, t, {100, 50}, {192, 90}},
        {opts(P::LeftTop), S::Left, t, {100, 50}, {192, 100}},
        {opts(P::LeftBottom), S::Left, t, {100, 50}, {192, 80}},
        {opts(P::Right), S::Right, t, {100, 50}, {388, 90}},
        {opts(P::RightBottom, 8, true, false, true, true), S::Right, t, {100, 50}, {388, 100}},  // cross start
        // No flip and no cap: a Bottom panel overflowing the bottom stays below; x still comes in.
        {opts(P::Bottom, 8, false), S::Bottom, rect(750, 550, 40, 20), {200, 100}, {600, 578}},
        {opts(P::BottomEnd, 8, false), S::Bottom, rect(10, 550, 40, 20), {200, 100}, {0, 578}},
        // Flipping on, no cap: the main axis is clamped too.
        {opts(P::Top), S::Top, rect(300, 20, 80, 30), {200, 100}, {240, 0}},
        // Capped: 12 px from every edge, on the cross axis only.
        {opts(P::BottomEnd, 8, true, false, true), S::Bottom, rect(10, 100, 40, 20), {200, 100}, {12, 128}},
        {opts(P::Bottom, 8, true, false, true), S::Bottom, rect(300, 560, 80, 30), {200, 100}, {240, 598}},
        // Wider than the window: the inset wins over the far edge.
        {opts(P::Bottom), S::Bottom, t, {900, 100}, {0, 138}},
        {opts(P::Bottom, 8, true, false, true), S::Bottom, t, {900, 100}, {12, 138}},
        // Kept whole: a panel its side cannot hold moves along over its trigger, 12 px off the edge;
        // one that fits stays where it was put.
        {whole(P::Bottom), S::Bottom, rect(300, 250, 80, 30), {200, 400}, {240, 188}},
        {whole(P::Top), S::Top, rect(300, 250, 80, 30), {200, 400}, {240, 12}},
        {whole(P::Bottom), S::Bottom, t, {200, 100}, {240, 138}},
        {whole(P::Bottom), S::Bottom, t, {200, 700}, {240, 12}},  // taller than the window: from the top
    };
    for (const Case& c : cases) {
        const ui::Point p = popover::origin(c.options, c.side, c.trigger, c.panel, VIEWPORT);
        EXPECT_EQ(p, c.expected) << c.options.placement.name() << " on " << c.side.name() << ": (" << p.x
                                 << ", " << p.y << ")";
    }
}

// A field's panel keeps clear of the field's own label above its trigger, and keeps the side it
// opened on while that side still has room.
TEST(PopoverPlacement, AFieldPanelSparesItsLabelAndKeepsItsSide) {
    const ui::Bounds trigger = rect(100, 300, 240, 36);
    const ui::Bounds field = rect(100, 276, 240, 84);  // a 20 px label and a 4 px gap above the trigger
    const ui::Bounds clear = popover::clear_of_label(trigger, field);
    EXPECT_EQ(clear, rect(100, 276, 240, 60));
    EXPECT_EQ(popover::clear_of_label(trigger, std::nullopt), trigger);
    EXPECT_EQ(popover::clear_of_label(trigger, rect(100, 300, 240, 60)),
              trigger);  // nothing above the trigger

    struct Case {
        ui::Size panel;
        std::optional<PopoverSide> kept;
        PopoverSide expected;
    };
    // A capped panel has 252 px below the trigger and 264 above its label.
    const PlacementOptions capped = opts(P::BottomStart, 8, true, false, true);
    const Case cases[] = {
        {{240, 200}, std::nullopt, S::Bottom},  // fits where asked
        {{240, 250}, std::nullopt, S::Top},     // 258 needed: only above the label
        {{240, 120}, S::Top, S::Top},           // opened above and shrunk: stays above
        {{240, 250}, S::Bottom, S::Top},        // opened below and grew past it: moves over
        {{240, 400}, S::Bottom, S::Top},        // fits nowhere: the larger room, the label spared
    };
    for (const Case& c : cases) {
        EXPECT_EQ(popover::resolved_side(capped, clear, c.panel, VIEWPORT, c.kept), c.expected)
            << c.panel.height << " kept " << (c.kept ? c.kept->name() : "none");
    }
    // Above, the panel ends 8 px over the label, lined up with the trigger across.
    EXPECT_EQ(popover::origin(capped, S::Top, trigger, {240, 250}, VIEWPORT, clear), (ui::Point{100, 18}));
    EXPECT_EQ(popover::origin(capped, S::Bottom, trigger, {240, 200}, VIEWPORT, clear),
              (ui::Point{100, 344}));
    EXPECT_EQ(popover::height_cap(capped, S::Top, clear, {}, VIEWPORT), 256);
}

TEST(PopoverPlacement, HeightCap) {
    struct Case {
        PopoverSide side;
        ui::Bounds trigger;
        ui::Point natural_origin;
        float expected;
    };
    const Case cases[] = {
        {S::Bottom, rect(100, 300, 80, 30), {}, 250},        // 270 below, less 12, less the 8 px gap
        {S::Top, rect(100, 300, 80, 30), {}, 280},           // 300 above, less 12 and 8
        {S::Right, rect(100, 300, 80, 30), {188, 400}, 188},  // below the natural origin, less 12
        {S::Left, rect(100, 300, 80, 30), {0, 12}, 576},
        {S::Bottom, rect(100, 580, 80, 15), {}, 0},          // no room: never negative
        {S::Right, rect(100, 300, 80, 30), {188, 700}, 0},
    };
    for (const Case& c : cases) {
        const PlacementOptions capped = opts(P::Bottom, 8, true, false, true);
        EXPECT_EQ(popover::height_cap(capped, c.side, c.trigger, c.natural_origin, VIEWPORT), c.expected)
            << c.side.name();
        // A panel kept whole may take the window's height, less its margins, wherever its trigger is.
        EXPECT_EQ(popover::height_cap(whole(P::Bottom), c.side, c.trigger, c.natural_origin, VIEWPORT), 576)
            << c.side.name();
    }
}

TEST(PopoverPlacement, ArrowStaysWithinThePanel) {
    struct Case {
        PopoverSide side;
        ui::Bounds trigger;
        ui::Bounds panel;
        ui::Point expected;
    };
    const ui::Bounds panel = rect(100, 200, 200, 100);
    const Case cases[] = {
        {S::Bottom, rect(180, 150, 40, 20), panel, {194, 188}},  // centred on the trigger, over the panel
        {S::Top, rect(180, 320, 40, 20), panel, {194, 300}},     // under the panel
        {S::Bottom, rect(380, 150, 40, 20), panel, {288, 188}},  // trigger beyond the right edge
        {S::Bottom, rect(0, 150, 40, 20), panel, {100, 188}},    // and beyond the left edge
        {S::Left, rect(320, 220, 40, 20), panel, {300, 224}},
        {S::Right, rect(40, 400, 40, 20), panel, {88, 288}},     // trigger below: the bottom end
        {S::Bottom, rect(100, 150, 40, 20), rect(100, 200, 8, 100), {100, 188}},  // narrower than the arrow
    };
    for (const Case& c : cases) {
        const ui::Point p = popover::arrow_origin(c.side, c.trigger, c.panel);
        EXPECT_EQ(p, c.expected) << c.side.name() << ": (" << p.x << ", " << p.y << ")";
    }
}

TEST(PopoverPlacement, EntryOffsetPointsFromThePaintedSideTowardTheTrigger) {
    struct Case {
        PopoverPlacement placement;
        std::pair<float, float> expected;
    };
    const Case cases[] = {
        {P::Top, {0, 4}},  {P::TopEnd, {0, 4}},   {P::BottomStart, {0, -4}}, {P::Bottom, {0, -4}},
        {P::Left, {4, 0}}, {P::StartBottom, {4, 0}}, {P::Right, {-4, 0}},  {P::EndTop, {-4, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(popover::placement_entry_offset(c.placement), c.expected) << c.placement.name();
}

TEST(PopoverPlacement, SidesAndTheirArrows) {
    EXPECT_EQ(PopoverSide(S::Top).opposite(), S::Bottom);
    EXPECT_EQ(PopoverSide(S::Right).opposite(), S::Left);
    EXPECT_EQ(PopoverSide(S::Left).index(), 2u);
    EXPECT_FLOAT_EQ(PopoverSide(S::Bottom).arrow_rotation(), 3.14159265f);
    EXPECT_FLOAT_EQ(PopoverSide(S::Left).arrow_rotation(), -3.14159265f / 2);
    EXPECT_EQ(popover::preferred_side(P::StartTop), S::Left);
    EXPECT_EQ(popover::preferred_side(P::TopLeft), S::Top);
}

// ------------------------------------------------------------------------------------------ in a window

// A page with one trigger at a chosen place and, once the test says so, a positioned panel.
struct Placed : ::testing::Test {
    ui::TestWindow t{VIEWPORT};
    ui::Window& w = t.window();
    ui::App& app = t.app();
    orvane::util::BoundsCell anchor = std::make_shared<std::optional<ui::Bounds>>();
    orvane::ResolvedCell resolved = std::make_shared<std::optional<orvane::PopoverResolved>>();
    orvane::ResolvedPlacementHandle handle = std::make_shared<std::optional<PopoverPlacement>>();
    ui::Bounds trigger = rect(100, 100, 80, 30);
    std::function<orvane::PopoverPositioner(ui::AnyElement)> position;
    std::function<ui::AnyElement()> panel = [] { return ui::div().id("panel").w(ui::px(200)).h(ui::px(100)); };
    bool measured = true;

    Placed() {
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        t.render([this](ui::Window&, ui::App&) -> ui::AnyElement {
            ui::AnyElement button = ui::div()
                                        .id("trigger")
                                        .absolute()
                                        .left(ui::px(trigger.left()))
                                        .top(ui::px(trigger.top()))
                                        .w(ui::px(trigger.size.width))
                                        .h(ui::px(trigger.size.height));
            ui::Div page = ui::div().relative().size_full();
            if (measured) button = orvane::PopoverTriggerMeasure(std::move(button), anchor);
            page.child(std::move(button));
            if (position) page.child(orvane::util::floating(position(panel())));
            return page;
        });
    }
    orvane::PopoverPositioner plain(ui::AnyElement p, P placement = P::Bottom, bool flip = true) {
        return orvane::PopoverPositioner(anchor, resolved, placement, 8, flip, false)
            .with_resolved_placement(handle)
            .child(std::move(p));
    }
};

TEST_F(Placed, TheFirstFrameMeasuresTheTriggerBeforeItPlacesThePanel) {
    position = [this](ui::AnyElement p) { return plain(std::move(p)); };
    w.draw();  // one frame
    EXPECT_EQ(*anchor, trigger);
    EXPECT_EQ(t.bounds_of("panel"), rect(40, 138, 200, 100));
    ASSERT_TRUE(resolved->has_value());
    EXPECT_EQ((*resolved)->side, S::Bottom);
}

TEST_F(Placed, AFlipAsksForExactlyOneMoreFrameAndAnUnchangedSideForNone) {
    position = [this](ui::AnyElement p) { return plain(std::move(p), P::Top); };
    w.draw();
    EXPECT_EQ(*handle, P::Bottom);  // 100 px above is too little: painted below
    EXPECT_TRUE(w.needs_frame());
    w.draw();
    EXPECT_FALSE(w.needs_frame());

    trigger = rect(100, 400, 80, 30);  // room above now
    w.refresh();
    w.draw();
    EXPECT_EQ(*handle, P::Top);
    EXPECT_TRUE(w.needs_frame());
    w.draw();
    EXPECT_FALSE(w.needs_frame());
    EXPECT_EQ(t.bounds_of("panel")->origin, (ui::Point{40, 292}));
}

TEST_F(Placed, NoPanelIsPaintedBeforeTheTriggerIsMeasured) {
    measured = false;
    position = [this](ui::AnyElement p) { return plain(std::move(p)); };
    t.draw();
    EXPECT_FALSE(t.bounds_of("panel").has_value());
    EXPECT_FALSE(resolved->has_value());
    EXPECT_FALSE(handle->has_value());
}

// A column of `rows` 36 px rows that limits itself to the height it is given and scrolls; without a
// width it takes the width it is laid out at.
ui::AnyElement scrolling_panel(int rows, std::optional<float> width = std::nullopt) {
    ui::Div list = ui::div().id("list").flex_col().max_h(ui::relative(1)).overflow_y_scroll();
    for (int i = 0; i < rows; ++i) list.child(ui::div().h(ui::px(36)).flex_shrink_0());
    if (width) list.w(ui::px(*width));
    return list;
}

TEST_F(Placed, AFieldPanelNearTheBottomFlipsAboveOrIsCappedToTheLargerSide) {
    panel = [] { return scrolling_panel(5); };  // 180 px tall
    trigger = rect(100, 500, 240, 36);
    position = [this](ui::AnyElement p) {
        return popover::scrollable_field_popover_with_resolved_placement(anchor, P::BottomStart, handle,
                                                                         std::move(p));
    };
    t.draw();
    EXPECT_EQ(t.bounds_of("list"), rect(100, 312, 240, 180));  // above, at the trigger's width
    EXPECT_EQ(*handle, P::Top);

    panel = [] { return scrolling_panel(100); };  // 3600 px: fits nowhere
    t.redraw();
    // 500 px above, less 12 and the 8 px gap; lined up 8 px above the trigger.
    EXPECT_EQ(t.bounds_of("list"), rect(100, 12, 240, 480));
}

// A field: a 20 px label 4 px above the trigger, measured as the field, and a field panel placed
// against both. `open` false leaves the panel out of the frame, as a closed field does.
struct PlacedField : Placed {
    orvane::FieldPanelCells cells{std::make_shared<std::optional<ui::Bounds>>(),
                                  std::make_shared<orvane::KeptSide>()};
    bool open = true;

    PlacedField() {
        trigger = rect(100, 300, 240, 36);
        t.render([this](ui::Window&, ui::App&) -> ui::AnyElement {
            ui::Div page = ui::div().relative().size_full();
            page.child(orvane::PopoverTriggerMeasure(ui::div()
                                                         .id("field")
                                                         .absolute()
                                                         .left(ui::px(trigger.left()))
                                                         .top(ui::px(trigger.top() - 24))
                                                         .w(ui::px(trigger.size.width))
                                                         .h(ui::px(20)),
                                                     cells.field));
            page.child(orvane::PopoverTriggerMeasure(ui::div()
                                                         .id("trigger")
                                                         .absolute()
                                                         .left(ui::px(trigger.left()))
                                                         .top(ui::px(trigger.top()))
                                                         .w(ui::px(trigger.size.width))
                                                         .h(ui::px(trigger.size.height)),
                                                     anchor));
            if (open) {
                page.child(orvane::util::floating(popover::scrollable_field_popover_with_resolved_placement(
                                                      anchor, P::BottomStart, handle, panel())
                                                      .field_panel(cells)));
            }
            return page;
        });
    }
};

TEST_F(PlacedField, AFlippedPanelSitsAboveTheLabelAndKeepsItsSideWhileOpen) {
    panel = [] { return scrolling_panel(7); };  // 252 px: 264 below less 12 is too little
    t.draw();
    const auto list = t.bounds_of("list");
    const auto label = t.bounds_of("field");
    ASSERT_TRUE(list && label);
    EXPECT_EQ(*handle, P::Top);
    EXPECT_LE(list->bottom() + 8, label->top());  // the label stays in view
    EXPECT_EQ(list->left(), trigger.left());

    panel = [] { return scrolling_panel(2); };  // the user typed: the list shrinks and would fit below
    t.redraw();
    EXPECT_EQ(*handle, P::Top);
    EXPECT_EQ(t.bounds_of("list")->bottom() + 8, label->top());

    open = false;  // closed for a frame, then opened again: it opens where it fits first
    t.redraw();
    open = true;
    t.redraw();
    EXPECT_EQ(*handle, P::Bottom);
    EXPECT_EQ(t.bounds_of("list")->top(), trigger.bottom() + 8);
}

TEST_F(Placed, ASubmenuSitsRightOfItsRowTopsAlignedAndFlipsLeft) {
    panel = [] { return scrolling_panel(3, 160); };
    trigger = rect(100, 200, 180, 36);
    position = [this](ui::AnyElement p) { return popover::scrollable_submenu_popover(anchor, std::move(p)); };
    t.draw();
    EXPECT_EQ(t.bounds_of("list"), rect(288, 200, 160, 108));
    trigger = rect(600, 200, 180, 36);
    t.redraw();
    EXPECT_EQ(t.bounds_of("list"), rect(432, 200, 160, 108));
}

TEST_F(Placed, TheBuiltInArrowDrawsOneGlyphOnThePaintedSide) {
    auto assets = std::make_shared<ui::ChainedAssetSource>();
    assets->push_back(std::make_shared<orvane::OrvaneAssets>());
    app.set_asset_source(assets);
    const ui::Hsla fill = ui::Hsla{0.5f, 0.5f, 0.5f, 1};
    panel = [this, fill] {
        orvane::PopoverArrow arrow;
        arrow.attach(resolved, fill);
        return ui::div().id("panel").w(ui::px(200)).h(ui::px(100)).child(std::move(arrow));
    };
    position = [this](ui::AnyElement p) {
        return orvane::PopoverPositioner(anchor, resolved, P::Bottom, 8, true, true).child(std::move(p));
    };
    t.draw();
    const auto& sprites = t.scene().monochrome_sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].bounds, rect(134, 138, 12, 12));  // over the panel, which starts 20 px below
    EXPECT_FLOAT_EQ(sprites[0].rotation, PopoverSide(S::Bottom).arrow_rotation());
    EXPECT_EQ(t.bounds_of("panel")->origin.y, 150);
}

TEST(PlacementFeedback, AChangedRequestForgetsTheResolvedSide) {
    ui::TestWindow t;
    P requested = P::Bottom;
    std::pair<orvane::ResolvedPlacementHandle, P> seen;
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        seen = popover::field_placement_feedback(w, app, "field", requested);
        return ui::div().id("field");
    });
    t.draw();
    EXPECT_EQ(seen.second, P::Bottom);
    *seen.first = P::Top;  // the positioner flipped it
    t.redraw();
    EXPECT_EQ(seen.second, P::Top);  // the next entry comes from the painted side
    requested = P::Left;
    t.redraw();
    EXPECT_EQ(seen.second, P::Left);
    EXPECT_FALSE(seen.first->has_value());
    t.redraw();
    EXPECT_EQ(seen.second, P::Left);
}

}  // namespace
