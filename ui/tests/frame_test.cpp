/*
 * Renders small element trees into a test window and checks the layout, the painted scene and the
 * keyed state that result. A typical case installs a render callback, calls draw(), then inspects
 * the returned scene or asks for bounds by id. Callbacks often capture locals by reference, so a
 * test changes a local and calls redraw() to compare one frame with the next. Some cases need no
 * window and work directly on clip masks, the frame arena or an arena box.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <memory_resource>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/testing.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::Bounds;
using ui::div;
using ui::px;
using ui::Window;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

const ui::Hsla red = ui::rgb(0xff0000);
const ui::Hsla blue = ui::rgb(0x0000ff);

// A small component in the shape library components take.
class Badge {
public:
    explicit Badge(ui::ElementId id) : id_(std::move(id)) {}
    // Returns a reference to the same temporary, so a chain has to be consumed within the full
    // expression that created the badge.
    Badge&& wide(bool w) && {
        wide_ = w;
        return std::move(*this);
    }
    AnyElement render(Window&, App&) && { return div().id(id_).w(px(wide_ ? 40 : 20)).h(px(10)).bg(red); }

private:
    ui::ElementId id_;
    bool wide_ = false;
};

TEST(Frame, LaysOutDivsAndReportsBoundsByIdAndSelector) {
    ui::TestWindow t({200, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .size_full()
            .p(px(10))
            .gap(px(5))
            .child(div().id("a").w(px(30)).h(px(20)))
            .child(div().debug_selector("b").flex_1().h(px(20)))
            .child(Badge("badge").wide(true));
    });
    t.draw();
    // Padding puts "a" at x 10. It ends at 40, and the gap of 5 puts "b" at 45. The flexible "b"
    // takes what is left of the 180 px content width: 180 - 30 - 40 - 2 * 5 = 100. The badge then
    // starts at 45 + 100 + 5 = 150.
    EXPECT_EQ(t.bounds_of("a"), (Bounds{{10, 10}, {30, 20}}));
    EXPECT_EQ(t.bounds_for_selector("b"), (Bounds{{45, 10}, {100, 20}}));
    EXPECT_EQ(t.bounds_of("badge"), (Bounds{{150, 10}, {40, 10}}));
    EXPECT_FALSE(t.bounds_of("missing"));
}

TEST(Frame, BoundsAreFoundByTheWholeIdPathAndEveryRecordedPathIsListed) {
    ui::TestWindow t({200, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(div().id("left").w(px(50)).child(div().id("item").w(px(10)).h(px(5))))
            .child(div().id("right").w(px(60)).child(div().child(div().id("item").w(px(20)).h(px(5)))));
    });
    t.draw();
    // Builds a full path from the outermost id inwards. Both subtrees use the id "item", so only
    // the whole path tells them apart.
    const auto path = [](std::initializer_list<ui::ElementId> ids) {
        return ui::GlobalElementId(std::span<const ui::ElementId>(ids.begin(), ids.size()));
    };
    EXPECT_EQ(t.window().bounds_of(path({"left", "item"})), (Bounds{{0, 0}, {10, 5}}));
    // The div without an id between "right" and "item" adds nothing to the path.
    EXPECT_EQ(t.window().bounds_of(path({"right", "item"})), (Bounds{{50, 0}, {20, 5}}));
    EXPECT_FALSE(t.window().bounds_of(path({"item"})));
    EXPECT_FALSE(t.window().bounds_of(path({"left", "right", "item"})));
    // Paths are listed in tree order, each parent before its child.
    const std::vector<ui::GlobalElementId> want{path({"left"}), path({"left", "item"}), path({"right"}),
                                                path({"right", "item"})};
    EXPECT_EQ(t.window().rendered_ids(), want);
}

TEST(Frame, AbsoluteChildrenArePositionedAgainstTheirDivByDefault) {
    ui::TestWindow t({300, 300});
    t.render([](Window&, App&) -> AnyElement {
        return div().size_full().child(
            div().ml(px(50)).mt(px(40)).w(px(100)).h(px(100)).child(
                div().id("abs").absolute().top(px(-5)).right(px(10)).w(px(20)).h(px(20))));
    });
    t.draw();
    // The parent box spans x 50 to 150 and starts at y 40. The right inset gives x = 150 - 10 - 20
    // = 120 and the top inset gives y = 40 - 5 = 35. Positioned against the root instead, x would
    // be 300 - 10 - 20 = 270.
    EXPECT_EQ(t.bounds_of("abs"), (Bounds{{120, 35}, {20, 20}}));
}

TEST(Frame, PaintsShadowThenBoxThenChildrenWithClipsAndMultipliedOpacity) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .w(px(50))
            .h(px(50))
            .overflow_hidden()
            .opacity(0.5f)
            .bg(red)
            .border(2)
            .border_color(blue)
            .shadow({ui::BoxShadow{ui::black(), {0, 2}, 4, 1}})
            .child(div().w(px(80)).h(px(10)).opacity(0.5f).bg(blue))
            .child(div().w(px(10)).h(px(10)).mt(px(200)).bg(blue));  // clipped away entirely
    });
    const ui::Scene& scene = t.draw();
    // One shadow, the box and its first child. The second child lies at y 200, outside the clip,
    // and leaves no primitive at all.
    ASSERT_EQ(scene.order().size(), 3u);
    EXPECT_EQ(scene.order()[0].kind, ui::PrimitiveKind::Shadow);
    EXPECT_EQ(scene.order()[1].kind, ui::PrimitiveKind::Quad);
    EXPECT_EQ(scene.order()[2].kind, ui::PrimitiveKind::Quad);
    const ui::Shadow& shadow = scene.shadows()[0];
    // The offset moves the 50 px box down by 2 and the spread of 1 grows it on each side, giving
    // origin (-1, 1) and size 52. The blur of 4 is not part of these bounds.
    EXPECT_EQ(shadow.bounds, (Bounds{{-1, 1}, {52, 52}}));
    EXPECT_FLOAT_EQ(shadow.color.a, 0.5f);
    const ui::Quad& box = scene.quads()[0];
    EXPECT_FLOAT_EQ(box.background.color.a, 0.5f);
    EXPECT_FLOAT_EQ(box.border_color.a, 0.5f);
    // A box's own overflow setting does not clip its own background and border; they keep the clip
    // of the window.
    EXPECT_EQ(box.clip.bounds, (Bounds{{0, 0}, {100, 100}}));
    const ui::Quad& child = scene.quads()[1];
    // Opacity multiplies down the tree: 0.5 of the parent times 0.5 of the child.
    EXPECT_FLOAT_EQ(child.background.color.a, 0.25f);
    EXPECT_EQ(child.clip.bounds, (Bounds{{2, 2}, {46, 46}}));  // the padding box of the parent
}

TEST(Frame, ABoxClippingBothAxesRoundsItsClipByTheInnerRadii) {
    ui::TestWindow t({200, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(div().w(px(60)).h(px(60)).rounded(10).border(2).border_color(blue).overflow_hidden().child(
                div().size_full().bg(red)))
            .child(div().w(px(60)).h(px(60)).rounded(10).overflow_x_hidden().child(div().size_full().bg(red)))
            .child(div().w(px(60)).h(px(60)).rounded(30).border_l(40).border_color(blue).overflow_hidden().child(div().size_full().bg(red)));
    });
    const ui::Scene& scene = t.draw();
    // The second box has neither background nor visible border, so it adds no quad of its own.
    // Indices 0 and 1 are the first box and its child, 2 is the child of the second box, 3 and 4
    // are the third box and its child.
    ASSERT_EQ(scene.quads().size(), 5u);
    const ui::ContentMask& full = scene.quads()[1].clip;
    EXPECT_EQ(full.bounds, (Bounds{{2, 2}, {56, 56}}));
    ASSERT_EQ(full.rounded_clips().size(), 1u);
    // The inner radius is the outer one less the border: 10 - 2 = 8.
    EXPECT_EQ(full.rounded[0], (ui::RoundedClip{{{2, 2}, {56, 56}}, ui::Corners<float>::all(8)}));
    // One clipped axis stays rectangular.
    EXPECT_TRUE(scene.quads()[2].clip.rounded_clips().empty());
    // A border wider than its radius leaves a square inner corner; the others are clamped to half the
    // 20 px wide padding box.
    const ui::ContentMask& thick = scene.quads()[4].clip;
    ASSERT_EQ(thick.rounded_clips().size(), 1u);
    // On the left, 30 - 40 falls below zero and becomes 0. On the right there is no border, so the
    // radius stays 30 until the clamp: the padding box is 60 - 40 = 20 wide, which allows 10.
    EXPECT_EQ(thick.rounded[0].radii, (ui::Corners<float>{0, 10, 10, 0}));
}

TEST(Frame, NestedRoundedClipsIntersectKeepingTheInnermostWhenDeep) {
    // Each call wraps the child in one more rounded clip that fills its parent, so nesting the
    // calls stacks clips.
    const auto clip = [](float radius, AnyElement child) {
        return div().size_full().rounded(radius).overflow_hidden().child(std::move(child));
    };
    ui::TestWindow t({100, 100});
    t.render([&](Window&, App&) -> AnyElement {
        return div().w(px(40)).h(px(40)).child(
            clip(12, div().w(px(20)).h(px(20)).child(clip(4, clip(3, div().size_full().bg(red))))));
    });
    const ui::ContentMask& mask = t.draw().quads().at(0).clip;
    EXPECT_EQ(mask.bounds, (Bounds{{0, 0}, {20, 20}}));
    // Three rounded clips apply, of radius 12, 4 and 3. The outermost gives way when the mask is
    // full, and the remaining ones are stored from outer to inner.
    ASSERT_EQ(mask.rounded_clips().size(), ui::ContentMask::MAX_ROUNDED);
    EXPECT_EQ(mask.rounded[0].radii, ui::Corners<float>::all(4));
    EXPECT_EQ(mask.rounded[1].radii, ui::Corners<float>::all(3));

    // The pure rule: the outer clip still reaches the inner box's corner, so both are kept.
    const ui::ContentMask outer = ui::ContentMask{{{0, 0}, {100, 100}}}.intersect({{0, 0}, {40, 40}}, ui::Corners<float>::all(12));
    // The rounded corner of the outer clip covers the square from 0 to 12 at the origin, and this
    // box starts at the origin too, so neither clip makes the other redundant.
    const ui::ContentMask both = outer.intersect({{0, 0}, {20, 20}}, ui::Corners<float>::all(4));
    ASSERT_EQ(both.rounded_clips().size(), 2u);
    EXPECT_EQ(both.rounded[0].bounds, (Bounds{{0, 0}, {40, 40}}));
    // A box off the outer corners drops it; radii beyond half the box are clamped.
    const ui::ContentMask inner = outer.intersect({{14, 14}, {10, 10}}, ui::Corners<float>::all(50));
    // The box spans 14 to 24 on both axes, while the outer corners occupy only 0 to 12 and 28 to
    // 40. The outer rounding cannot touch it. Its own radius of 50 is cut to half of 10.
    ASSERT_EQ(inner.rounded_clips().size(), 1u);
    EXPECT_EQ(inner.rounded[0].radii, ui::Corners<float>::all(5));
    // Nothing left to show: no corners either.
    EXPECT_TRUE(outer.intersect({{50, 50}, {10, 10}}, ui::Corners<float>::all(4)).rounded_clips().empty());
}

// A hidden box leaves the layout and has no bounds; an invisible one takes its space but paints
// nothing. So "shown" starts at 10, after one box, and is the only quad.
TEST(Frame, HiddenAndInvisibleBoxes) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(div().id("gone").hidden().w(px(10)).h(px(10)).bg(red))
            .child(div().id("invisible").invisible().w(px(10)).h(px(10)).bg(red))
            .child(div().id("shown").w(px(10)).h(px(10)).bg(blue));
    });
    const ui::Scene& scene = t.draw();
    ASSERT_EQ(scene.quads().size(), 1u);
    EXPECT_EQ(scene.quads()[0].background.color, blue);
    EXPECT_FALSE(t.bounds_of("gone"));
    // Invisible keeps its place in layout.
    EXPECT_EQ(t.bounds_of("shown")->origin.x, 10);
}

TEST(Frame, DeferredLayersPaintAfterTheTreeByPriorityThenOrder) {
    ui::TestWindow t({100, 100});
    // The hue serves as a tag that identifies each box in the painted order.
    const auto colored = [](float hue) { return div().w(px(10)).h(px(10)).bg(ui::hsla(hue, 1, 0.5f, 1)); };
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .child(ui::deferred(colored(0.1f)).priority(2))
            .child(div().overflow_hidden().w(px(1)).h(px(1)).child(ui::deferred(colored(0.2f)).priority(1)))
            .child(colored(0.3f))
            .child(ui::deferred(colored(0.4f)).priority(1))
            .child(div().invisible().child(ui::deferred(colored(0.5f))));
    });
    const ui::Scene& scene = t.draw();
    std::vector<float> hues;
    // Rounding to one decimal lets the hues be compared exactly with the literals.
    for (const auto& q : scene.quads()) hues.push_back(std::round(q.background.color.h * 10) / 10);
    // 0.3 is the only box painted with the tree. The two layers of priority 1 follow in tree
    // order, 0.2 before 0.4, and priority 2 comes last. The layer inside the invisible div never
    // paints.
    EXPECT_EQ(hues, (std::vector<float>{0.3f, 0.2f, 0.4f, 0.1f}));
    // Deferred content escapes its ancestors' clips.
    EXPECT_EQ(scene.quads()[1].clip.bounds, (Bounds{{0, 0}, {100, 100}}));
}

TEST(Frame, RaisedBoxesPaintAfterTheChildrenOfTheBoxThatPaintsThemLastWithTheirOwnClip) {
    ui::TestWindow t({100, 100});
    const auto colored = [](float hue) { return div().w(px(10)).h(px(10)).bg(ui::hsla(hue, 1, 0.5f, 1)); };
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .child(div()
                       .paints_raised_last()
                       .flex_row()
                       .child(colored(0.1f).overflow_hidden().child(colored(0.2f).raised().opacity(0.5f)))
                       .child(colored(0.3f))
                       // A layer holds what it paints together: painted in place.
                       .child(colored(0.4f).opacity(0.5f).layered().child(colored(0.5f).raised()))
                       .child(colored(0.6f)))
            // Where no box paints them last, a raised box paints in place.
            .child(colored(0.7f).child(colored(0.8f).raised()))
            .child(colored(0.9f));
    });
    const ui::Scene& scene = t.draw();
    std::vector<float> hues;
    for (const auto& q : scene.quads()) hues.push_back(std::round(q.background.color.h * 10) / 10);
    // 0.2 moves from second place to sixth: after 0.6, the last child of the box that holds it
    // back, but before 0.7, which lies outside that box. 0.5 and 0.8 are raised as well, yet
    // directly follow their parents.
    EXPECT_EQ(hues, (std::vector<float>{0.1f, 0.3f, 0.4f, 0.5f, 0.6f, 0.2f, 0.7f, 0.8f, 0.9f}));
    // Raised, it keeps the clip and the fade of where it stands.
    EXPECT_EQ(scene.quads()[5].clip.bounds, (Bounds{{0, 0}, {10, 10}}));
    EXPECT_FLOAT_EQ(scene.quads()[5].background.color.a, 0.5f);
}

TEST(Frame, BadNumbersAreClampedOrIgnored) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .flex_col()
            .child(div().id("nan").w(px(NaN)).h(px(-5)).p(px(Inf)).m(px(NaN)).bg(red))
            .child(div()
                       .id("box")
                       .w(px(20))
                       .h(px(10))
                       .rounded(Inf)
                       .rounded_tl(-3)
                       .opacity(NaN)
                       .border(NaN)
                       .border_color(blue)
                       .shadow({ui::BoxShadow{ui::black(), {NaN, 0}, 2, 0}, ui::BoxShadow{ui::black(), {0, 0}, -4, Inf}})
                       .bg(blue))
            .child(div().absolute().top(px(Inf)).left(px(NaN)).w(px(1e38f)).h(px(1)).bg(red));
    });
    const ui::Scene& scene = t.draw();
    for (const auto& q : scene.quads()) {
        // Sizes, padding, margins and insets above include NaN, infinity and negative values. One
        // of them reaching a quad would give it bounds that cannot be painted, so the check runs
        // over whatever quads the frame produced.
        EXPECT_TRUE(std::isfinite(q.bounds.origin.x) && std::isfinite(q.bounds.size.width));
        EXPECT_LE(q.corner_radii.top_right, std::min(q.bounds.size.width, q.bounds.size.height) / 2);
        EXPECT_GE(q.corner_radii.top_left, 0);
        EXPECT_GE(q.border_widths.top, 0);
    }
    EXPECT_TRUE(scene.shadows().empty());  // NaN opacity is zero: nothing of the box paints
    // The bad paint values leave layout alone: the box keeps the size it asked for, even though it
    // is not painted.
    EXPECT_EQ(t.bounds_of("box")->size, (ui::Size{20, 10}));
}

TEST(Frame, TextStyleIsInheritedThroughDivs) {
    ui::TestWindow t({100, 100});
    std::vector<ui::TextStyle> seen;
    t.render([&](Window&, App&) -> AnyElement {
        // Size, colour and family are set on the outer div and italic on the inner one, so the
        // canvas sees the combination of both levels. It samples the style in its first callback,
        // which runs before painting, so the inherited style must already be in force there.
        return div().text_size(20).text_color(red).font_family("JetBrains Mono").child(
            div().italic().child(ui::canvas([&](Bounds, Window& w, App&) { seen.push_back(w.text_style()); },
                                            [](Bounds, Window&, App&) {})));
    });
    t.draw();
    // The callback appends on each run, so this also checks that it ran once for the frame.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].font_size.value, 20);
    EXPECT_EQ(seen[0].color, red);
    EXPECT_EQ(seen[0].font_family, "JetBrains Mono");
    EXPECT_TRUE(seen[0].italic);
    EXPECT_EQ(t.window().text_style(), ui::TextStyle{});  // popped after the frame
}

TEST(Frame, CanvasesAreToldTheirBoundsAndClipAndPaintPaths) {
    ui::TestWindow t({100, 100});
    Bounds told{}, clip{};
    t.render([&](Window&, App&) -> AnyElement {
        return div().p(px(10)).w(px(60)).h(px(60)).overflow_hidden().child(
            ui::canvas(
                [&](Bounds b, Window&, App&) {
                    told = b;
                    // The value returned here is handed to the paint callback as its center
                    // argument, which carries a result from prepaint to paint without shared
                    // state.
                    return b.center();
                },
                [&](Bounds, ui::Point center, Window& w, App&) {
                    // This is the clip of the parent with overflow hidden, not the canvas's own
                    // bounds. That parent has no border, so its padding box is the full 60 by 60.
                    clip = w.content_mask().bounds;
                    w.paint_path(ui::PathBuilder(w.scale_factor()).circle(center, 5).fill(red));
                    w.paint_path(ui::PathBuilder().move_to({0, 0}).line_to({5, 5}).stroke(2, blue));
                })
                .w(px(20))
                .h(px(30)));
    });
    const ui::Scene& scene = t.draw();
    EXPECT_EQ(told, (Bounds{{10, 10}, {20, 30}}));
    EXPECT_EQ(clip, (Bounds{{0, 0}, {60, 60}}));
    ASSERT_EQ(scene.paths().size(), 2u);
    EXPECT_TRUE(scene.paths()[0].contours[0].closed);
    EXPECT_GT(scene.paths()[0].points.size(), 8u);
    EXPECT_EQ(scene.paths()[1].stroke_width, 2);
}

TEST(Frame, ChildrenBoundsAreReportedInChildOrder) {
    ui::TestWindow t({100, 100});
    std::vector<Bounds> reported;
    t.render([&](Window&, App&) -> AnyElement {
        // The span does not own its elements, so the callback copies them into a vector that the
        // test can read after the frame.
        return div()
            .flex_col()
            .on_children_prepainted([&](std::span<const Bounds> b, Window&, App&) { reported.assign(b.begin(), b.end()); })
            .child(div().h(px(10)))
            .child(div().h(px(20)));
    });
    t.draw();
    // Children without a width stretch to the 100 px column, and the second starts where the first
    // ends, at y 10.
    EXPECT_EQ(reported, (std::vector<Bounds>{{{0, 0}, {100, 10}}, {{0, 10}, {100, 20}}}));
}

class CloseTrigger {
public:
    AnyElement render(Window&, App&) && { return div(); }
};

TEST(Frame, ElementsAndComponentsCanBeAskedForTheirKind) {
    ui::TestWindow t;
    AnyElement component = CloseTrigger{};
    EXPECT_EQ(component.kind(), ui::ElementKind::Component);
    EXPECT_TRUE(component.is<CloseTrigger>());
    EXPECT_FALSE(component.is<Badge>());
    AnyElement box = div().id("x");
    EXPECT_EQ(box.kind(), ui::ElementKind::Div);
    ASSERT_TRUE(box.is<ui::Div>());
    EXPECT_EQ(*box.element_id(), ui::ElementId("x"));
    AnyElement layer = ui::deferred(CloseTrigger{});
    EXPECT_EQ(layer.kind(), ui::ElementKind::Deferred);
    // kind() names the deferred wrapper, but is<>() looks through it to the component inside.
    EXPECT_TRUE(layer.is<CloseTrigger>());
    EXPECT_EQ(AnyElement().kind(), ui::ElementKind::Empty);
}

// A measured leaf as the text element is built: its size comes from a callback during layout.
class FixedTextLike final : public ui::Element {
public:
    explicit FixedTextLike(int chars) : chars_(chars) {}
    ui::layout::NodeId request_layout(Window& window, App&) override {
        // The measure callback gets no window, so the font size is stored in the element first.
        // The callback receives this as a bare pointer, so the element must stay alive and in
        // place until layout has run.
        size_ = window.text_style().font_size_px(window.rem_size());
        return window.request_measured_layout(ui::Style{}, &measure, this);
    }

private:
    static ui::layout::MeasureOutput measure(void* self, const ui::layout::MeasureInput& in) {
        const auto* me = static_cast<FixedTextLike*>(self);
        // Each character counts as half the font size wide: 10 characters at size 10 give 50.
        const float natural = me->size_ * 0.5f * static_cast<float>(me->chars_);
        float width = natural;
        // A definite available width only caps the natural width, so short text does not grow to
        // fill the space.
        if (in.available_width.kind == ui::layout::AvailableKind::Definite) width = std::min(natural, in.available_width.value);
        // NaN means that layout has not fixed a width. A fixed width wins over both the natural
        // and the available one, which is why this test comes last.
        if (!std::isnan(in.known_width)) width = in.known_width;
        // The lower bound of 1 keeps a zero width from dividing by zero. A natural width of 50 in
        // 30 px needs ceil(50 / 30) = 2 lines.
        const float lines = std::ceil(natural / std::max(width, 1.0f));
        return {{width, lines * me->size_}, me->size_ * 0.8f};
    }
    int chars_;
    float size_ = 0;
};

TEST(Frame, ACustomMeasuredLeafTakesPartInLayout) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        // items_start() keeps "one" from being stretched to the column's width, so its bounds show
        // the measured size: 4 * 5 = 20 wide and one line of 10 high.
        return div().text_size(10).flex_col().items_start().child(div().id("one").child(FixedTextLike(4))).child(
            div().id("wrapped").w(px(30)).child(FixedTextLike(10)));
    });
    t.draw();
    EXPECT_EQ(t.bounds_of("one")->size, (ui::Size{20, 10}));
    EXPECT_EQ(t.bounds_of("wrapped")->size, (ui::Size{30, 20}));
}

struct Clicks {
    int count = 0;
};

TEST(Slots, KeptWhileRenderedSharedByEqualIdsAndDroppedAfterAnUnrenderedFrame) {
    ui::TestWindow t;
    bool show = true;
    int created = 0;
    std::vector<ui::Handle<Clicks>> handles;
    t.render([&](Window& w, App&) -> AnyElement {
        if (!show) return div();
        // Both calls in a frame use the same id and must give the same slot; the factory runs only
        // when the slot does not exist yet.
        handles.push_back(w.keyed_state<Clicks>("clicks", [&] {
            ++created;
            return Clicks{};
        }));
        handles.push_back(w.keyed_state<Clicks>("clicks", [&] {
            ++created;
            return Clicks{};
        }));
        return div().id("clicks");
    });
    t.draw();
    t.redraw();
    EXPECT_EQ(created, 1);
    // Two reads in each of two frames.
    ASSERT_EQ(handles.size(), 4u);
    EXPECT_TRUE(handles[0] == handles[1] && handles[1] == handles[3]);
    auto weak = handles[0].downgrade();
    // The strong handles held by the test would keep the value alive by themselves, so they are
    // cleared before the frame that leaves the id out. From then on only the slot could still hold
    // it.
    handles.clear();
    show = false;
    t.redraw();
    EXPECT_FALSE(weak.upgrade().has_value());
    show = true;
    t.redraw();
    // The slot is made anew once. The second read in the same frame finds it again, otherwise this
    // would be 3.
    EXPECT_EQ(created, 2);
}

TEST(Slots, AnIdRenderingWithoutReadingKeepsTheSlot) {
    ui::TestWindow t;
    bool read = true;
    int created = 0;
    t.render([&](Window&, App&) -> AnyElement {
        // The canvas runs inside "list", so its slot is "list > state", the id of the sibling below.
        return div()
            .id("list")
            .child(ui::canvas(
                [&](Bounds, Window& w, App&) {
                    if (read) (void)w.keyed_state<Clicks>("state", [&] {
                        ++created;
                        return Clicks{};
                    });
                },
                [](Bounds, Window&, App&) {}))
            .child(div().id("state"));
    });
    t.draw();
    // For two frames nothing reads the slot and only the sibling div renders its id. If that did
    // not count as use, the slot would be dropped and the later read would run the factory again.
    read = false;
    t.redraw();
    t.redraw();
    read = true;
    t.redraw();
    EXPECT_EQ(created, 1);  // the id "list/state" rendered every frame
}

TEST(SlotsDeathTest, ATypeMismatchUnderOneIdStops) {
    // The statement runs in a child process, so the abort does not end the test run. The expected
    // text is a regular expression matched against the child's error output, hence the escaped
    // parentheses.
    EXPECT_DEATH(
        {
            ui::TestWindow t;
            t.render([](Window& w, App&) -> AnyElement {
                (void)w.keyed_state<Clicks>("slot", [] { return Clicks{}; });
                (void)w.keyed_state<int>("slot", [] { return 0; });
                return div();
            });
            t.draw();
        },
        "keyed state \"slot\" holds a \\(anonymous namespace\\)::Clicks, not a int");
}

TEST(Frame, PrepaintWritesThatChangeStateScheduleExactlyOneMoreFrame) {
    ui::TestWindow t;
    t.render([&](Window& w, App&) -> AnyElement {
        auto width = w.keyed_state<float>("measured", [] { return 0.0f; });
        return div().child(ui::canvas(
            [width](Bounds b, Window&, App& app) {
                // This comparison ends the cycle. The first frame finds 0 against 33, writes and
                // notifies; the next finds 33 and writes nothing. Without it, each frame would
                // schedule another.
                if (width.read(app) != b.size.width)
                    width.update(app, [&](float& v, ui::Context<float>& cx) {
                        v = b.size.width;
                        cx.notify();
                    });
            },
            [](Bounds, Window&, App&) {}).w(px(33)).h(px(1)));
    });
    t.draw();
    const auto frames = t.window().frame_count();
    t.draw();
    t.draw();
    EXPECT_EQ(t.window().frame_count(), frames);  // settled: the second frame changed nothing
    EXPECT_FALSE(t.window().needs_frame());
}

// A prepaint that learns what its own layout depends on (a width measured from content) and asks to
// settle: the frame is built again before it is painted, so the one frame presented already uses it.
TEST(Frame, APrepaintThatSettlesIsBuiltAgainBeforeTheFrameIsPainted) {
    ui::TestWindow t;
    int presented = 0;
    std::optional<Bounds> first_shown;
    // The presenter runs once a frame is ready to show, so it sees what a user would see. Only the
    // bounds at the first presentation are kept, which would expose a frame shown with the old
    // width.
    t.app().set_frame_presenter([&](Window&, App&) {
        if (presented++ == 0) first_shown = t.bounds_of(ui::ElementId("follower"));
    });
    t.render([&](Window& w, App&) -> AnyElement {
        auto width = w.keyed_state<float>("measured", [] { return 0.0f; });
        return div()
            .child(ui::canvas(
                       [width](Bounds b, Window& w, App& app) {
                           // The rebuild reaches this callback again. Returning when the width
                           // matches keeps it from asking to settle a second time.
                           if (width.read(app) == b.size.width) return;
                           width.update(app, [&](float& v, ui::Context<float>& cx) {
                               v = b.size.width;
                               cx.notify();
                           });
                           // Notifying alone would schedule a later frame, after this one had been
                           // shown with a follower of width 0. This call has the current frame
                           // built again, and the render callback then reads 33.
                           w.settle_before_paint();
                       },
                       [](Bounds, Window&, App&) {})
                       .w(px(33))
                       .h(px(1)))
            .child(div().id("follower").w(px(width.read(t.app()))).h(px(1)));
    });
    t.draw();
    EXPECT_EQ(presented, 1);
    ASSERT_TRUE(first_shown);
    EXPECT_EQ(first_shown->size.width, 33);
}

TEST(Frame, TheChangedAreaIsWhereThisFramePaintsOtherwiseThanTheLast) {
    ui::TestWindow t({200, 100});
    ui::Hsla fill = ui::rgb(0x112233);
    t.render([&](Window&, App&) -> AnyElement {
        return div().size_full().bg(ui::white()).child(div().id("spot").absolute().left(px(20)).top(px(10)).size(px(8)).bg(fill));
    });
    t.draw();
    // The result has three cases: no value means that everything must be painted, empty bounds
    // mean that nothing changed, and other bounds limit the change.
    EXPECT_FALSE(t.window().changed_area()) << "the first frame paints everything";
    t.redraw();
    EXPECT_EQ(t.window().changed_area(), Bounds{}) << "nothing changed";
    fill = ui::rgb(0x445566);
    t.redraw();
    // A negative inset grows the rectangle by 1 on each side: the 8 px spot at (20, 10) gives a 10
    // px area at (19, 9).
    EXPECT_EQ(t.window().changed_area(), t.bounds_of("spot")->inset(-1));
    t.resize({220, 100});
    t.draw();
    EXPECT_FALSE(t.window().changed_area()) << "a new size paints everything";
}

TEST(Frame, ElementsComeFromTheFrameArena) {
    ui::TestWindow t;
    t.render([](Window&, App&) -> AnyElement {
        // Reassigning a builder to itself keeps what it had.
        auto root = div().flex_col();
        // The root has no background, so the quad count below is that of the children alone.
        for (int i = 0; i < 100; ++i) root.child(div().w(px(1)).h(px(1)).bg(red));
        return root;
    });
    EXPECT_EQ(t.draw().quads().size(), 100u);
    // Building outside a frame falls back to the heap; inside, the arena serves it.
    EXPECT_EQ(ui::FrameArena::current(), std::pmr::new_delete_resource());
    ui::FrameArena arena(1024);
    {
        // Makes the arena the current one until the block ends. The element is declared after the
        // scope and is therefore destroyed first, and both are gone before reset() takes the
        // memory back.
        ui::FrameArena::Scope scope(arena);
        AnyElement e = div().child(div());
        EXPECT_GT(arena.used(), 0u);
    }
    arena.reset();
    EXPECT_EQ(arena.used(), 0u);
}

// Counts what is live in it, to check what a box allocates and gives back.
class CountingResource final : public std::pmr::memory_resource {
public:
    // live goes up and down with each allocation and release; allocations only grows, so it also
    // shows replacements that leave live unchanged.
    std::size_t live = 0, allocations = 0;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        ++live;
        ++allocations;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        --live;
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    // Only the same object is equal, because memory released through another instance would upset
    // both counts.
    bool do_is_equal(const std::pmr::memory_resource& o) const noexcept override { return this == &o; }
};

TEST(Frame, AnArenaBoxHoldsItsValueInItsResourceUntilReset) {
    CountingResource resource;
    const std::string long_text = "a long string that the small-string buffer cannot hold";
    {
        ui::ArenaBox<std::string> box;
        EXPECT_FALSE(box);
        box.emplace(&resource, long_text);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->size(), long_text.size());
        // Just the box's own allocation is counted: std::string takes its characters from the
        // default allocator, not from this resource.
        EXPECT_EQ(resource.live, 1u);

        ui::ArenaBox<std::string> moved(std::move(box));
        EXPECT_FALSE(box);  // NOLINT(bugprone-use-after-move): moving hands the value over
        EXPECT_EQ(*moved, long_text);
        moved.emplace(&resource, "b");  // replacing gives the old value back
        EXPECT_EQ(resource.live, 1u);
        EXPECT_EQ(*moved, "b");
        // Moving passes on the stored value with its memory, so nothing is allocated and live
        // stays at 1.
        box = std::move(moved);
        EXPECT_EQ(resource.live, 1u);
        box.reset();
        EXPECT_EQ(resource.live, 0u);
        // This value is left for the destructor to give back, which the check after the block
        // confirms.
        box.emplace(&resource, "c");
    }
    EXPECT_EQ(resource.live, 0u);
    // One allocation for each emplace(); the two moves added none.
    EXPECT_EQ(resource.allocations, 3u);
}

TEST(Frame, StateStylesAndAccessPropsAreMadeWhenSetFromTheBuildingArena) {
    // Declared before the box, so that the box is destroyed while the arena that holds its parts
    // still exists.
    ui::FrameArena arena;
    ui::FrameArena::Scope scope(arena);
    auto box = div().on_click([](const ui::ClickEvent&, Window&, App&) {});
    // Setting a click handler creates the extras, but the state styles inside them stay unset
    // until each is asked for.
    ASSERT_NE(box.extras_if_any(), nullptr);
    EXPECT_FALSE(box.extras_if_any()->hover || box.extras_if_any()->active || box.extras_if_any()->focus);
    EXPECT_EQ(box.accessibility_if_any(), nullptr);

    const std::size_t before = arena.used();
    box.hover([](auto s) { return std::move(s).bg(red); })
        .hover([](auto s) { return std::move(s).bg(blue); })
        .active([](auto s) { return std::move(s).opacity(0.5f); });
    // The non-const accessor creates the props on first use, where accessibility_if_any() only
    // reports whether they exist.
    box.accessibility().name = ui::SharedString("Box");
    // The three styles are those of two hover calls and one active call. It is a lower bound,
    // since alignment and other parts of the box may take arena space too.
    EXPECT_GE(arena.used() - before, 3 * sizeof(ui::PartialStyle) + sizeof(ui::AccessProps));
    EXPECT_EQ(box.extras_if_any()->hover->background, ui::Background::solid(blue));  // the last hover wins
    EXPECT_EQ(box.extras_if_any()->active->opacity, 0.5f);
    EXPECT_FALSE(box.extras_if_any()->focus);
    ASSERT_NE(box.accessibility_if_any(), nullptr);
    EXPECT_EQ(box.accessibility_if_any()->name, ui::SharedString("Box"));
}

}  // namespace

namespace {

TEST(Frame, ShadowListsOfAnyLengthPaintInOrderUnderTheirBox) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div().w(px(20)).h(px(20)).bg(red).shadow(
            {ui::BoxShadow{red, {1, 0}, 0, 0}, ui::BoxShadow{blue, {2, 0}, 0, 0}, ui::BoxShadow{red, {3, 0}, 0, 0}});
    });
    const ui::Scene& scene = t.draw();
    ASSERT_EQ(scene.shadows().size(), 3u);
    // The x offsets 1, 2 and 3 tell the shadows apart, so the last one listed must also be the
    // last one stored.
    EXPECT_EQ(scene.shadows()[2].bounds.origin.x, 3);
    // The box's quad comes after all its shadows and so covers them.
    EXPECT_EQ(scene.order().back().kind, ui::PrimitiveKind::Quad);
}

}  // namespace

namespace {

TEST(Slots, ReadingASlotThroughItsHandleDuringAFrameKeepsIt) {
    ui::TestWindow t;
    std::optional<ui::Handle<Clicks>> kept;
    int created = 0;
    bool through_slot = true;
    t.render([&](Window& w, App& app) -> AnyElement {
        if (through_slot) {
            kept = w.keyed_state<Clicks>("c", [&] {
                ++created;
                return Clicks{};
            });
        } else {
            (void)kept->read(app);
        }
        return div();
    });
    t.draw();
    through_slot = false;
    t.redraw();
    through_slot = true;
    t.redraw();
    EXPECT_EQ(created, 1);
}

}  // namespace

namespace {

TEST(Frame, GradientsKeepTheirStopsAndFadeWithOpacity) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div().opacity(0.5f).child(
            div().w(px(10)).h(px(10)).bg(ui::Background::linear_gradient(90, red, 0.2f, blue, 1.5f)));
    });
    const ui::Scene& scene = t.draw();
    ASSERT_EQ(scene.quads().size(), 1u);
    const ui::Background& bg = scene.quads()[0].background;
    EXPECT_EQ(bg.kind, ui::Background::Kind::LinearGradient);
    EXPECT_EQ(bg.angle, 90);
    EXPECT_FLOAT_EQ(bg.stop1, 0.2f);
    EXPECT_FLOAT_EQ(bg.stop2, 1.5f);  // a stop beyond the element is kept
    // The inherited opacity applies to both stop colours; fading just one would change the
    // gradient's shape.
    EXPECT_FLOAT_EQ(bg.color.a, 0.5f);
    EXPECT_FLOAT_EQ(bg.color2.a, 0.5f);
}

}  // namespace

namespace {

// A layered box records its run as a layer with the fade it adds, its primitives carrying that fade as
// any faded primitive does; a plain opacity, or a layered box that does not fade, records none, and a
// layer nested in it adds only its own share (a plain fade between them included).
TEST(Frame, ALayeredBoxRecordsItsRunAndTheFadeItAdds) {
    ui::TestWindow t({100, 100});
    t.render([](Window&, App&) -> AnyElement {
        return div()
            .child(div().size(px(10)).opacity(0.5f).bg(red))                          // plain: no layer
            .child(div().size(px(10)).layered().bg(red).child(div().size(px(4)).bg(blue)))  // opaque: no layer
            .child(div().size(px(20)).opacity(0.5f).layered().bg(red).child(
                div().opacity(0.5f).child(div().size(px(8)).opacity(0.8f).layered().bg(blue).child(
                    div().size(px(4)).bg(red)))))
            .child(div().size(px(10)).opacity(0.5f).layered());  // paints nothing: dropped
    });
    const ui::Scene& scene = t.draw();
    // The quads in order are: 0 the plain box, 1 and 2 the opaque layered box with its child, 3
    // the faded layered box, 4 the layered box nested in it and 5 that one's child.
    ASSERT_EQ(scene.order().size(), 6u);
    ASSERT_EQ(scene.layers().size(), 2u);
    const ui::Layer& outer = scene.layers()[0];
    // A layer covers the half-open range from first to end, so 3 to 6 takes in quads 3, 4 and 5,
    // including the nested layer's run.
    EXPECT_EQ(outer.first, 3u);
    EXPECT_EQ(outer.end, 6u);
    EXPECT_FLOAT_EQ(outer.opacity, 0.5f);
    const ui::Layer& inner = scene.layers()[1];
    EXPECT_EQ(inner.first, 4u);
    EXPECT_EQ(inner.end, 6u);
    EXPECT_FLOAT_EQ(inner.opacity, 0.4f);  // the plain 0.5 around it and its own 0.8
    EXPECT_FLOAT_EQ(scene.quads()[3].background.color.a, 0.5f);
    // Primitives carry the whole fade down to them, 0.5 * 0.5 * 0.8 = 0.2, while the inner layer
    // records only 0.4 because the outer layer already accounts for its own 0.5.
    EXPECT_FLOAT_EQ(scene.quads()[5].background.color.a, 0.2f);
}

// A box that becomes a layer paints the same primitives, blended otherwise: its whole run changes.
TEST(Frame, TheChangedAreaTakesInABoxThatBecameALayer) {
    ui::TestWindow t({200, 100});
    bool layered = false;
    t.render([&](Window&, App&) -> AnyElement {
        // The blue child overlaps the red one. Faded one by one, red shows through blue; faded
        // together as a layer, it does not, although both trees give the same quads.
        return div().size_full().bg(ui::white()).child(
            div().id("group").absolute().left(px(20)).top(px(10)).size(px(30)).opacity(0.5f).layered(layered).child(
                div().size(px(30)).bg(red)).child(div().absolute().left(px(0)).top(px(0)).size(px(10)).bg(blue)));
    });
    t.draw();
    t.redraw();
    // An identical redraw comes first, so the change reported below can only come from the switch
    // to a layer.
    EXPECT_EQ(t.window().changed_area(), Bounds{});
    layered = true;
    t.redraw();
    // The whole 30 px group counts as changed, grown by 1 on each side, and not just the 10 px
    // corner where the two children overlap.
    EXPECT_EQ(t.window().changed_area(), t.bounds_of("group")->inset(-1));
}

}  // namespace
