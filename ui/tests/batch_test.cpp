#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/headless.hpp"
#include "ui/render/renderer.hpp"

namespace ui {
namespace {

const ContentMask everywhere{{{0, 0}, {1e6f, 1e6f}}};

Quad quad_at(float x, float y, float w = 10, float h = 10) {
    Quad q;
    q.bounds = {{x, y}, {w, h}};
    q.clip = everywhere;
    q.background = Background::solid(rgb(0x336699));
    return q;
}

MonochromeSprite glyph_at(float x, float y, std::uint16_t page = 0) {
    MonochromeSprite s;
    s.bounds = {{x, y}, {8, 8}};
    s.clip = everywhere;
    s.color = black();
    s.tile = {AtlasKind::Monochrome, page, 0, 0, 8, 8};
    return s;
}

TEST(PlanBatches, TenThousandQuadsAreOneDraw) {
    Scene scene;
    for (int i = 0; i < 10000; ++i) scene.push(quad_at(static_cast<float>(i % 100) * 12, static_cast<float>(i / 100) * 12));
    const auto batches = plan_batches(scene);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].items.size(), 10000u);
}

TEST(PlanBatches, DisjointInterleavedKindsMergeButOverlapKeepsPaintOrder) {
    Scene scene;
    // Rows of (box, label) side by side: nothing overlaps, so two batches suffice.
    for (int row = 0; row < 50; ++row) {
        scene.push(quad_at(0, row * 20.0f));
        scene.push(glyph_at(20, row * 20.0f));
    }
    EXPECT_EQ(plan_batches(scene).size(), 2u);

    // A box over a glyph over a box: the glyph must stay between them.
    Scene stacked;
    stacked.push(quad_at(0, 0, 50, 50));
    stacked.push(glyph_at(5, 5));
    stacked.push(quad_at(4, 4, 4, 4));
    const auto batches = plan_batches(stacked);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].kind, PrimitiveKind::Quad);
    EXPECT_EQ(batches[1].kind, PrimitiveKind::MonochromeSprite);
    EXPECT_EQ(batches[2].items, std::vector<std::uint32_t>{1});
}

TEST(PlanBatches, RunsJoinAcrossDepthsWhereOrderIsFree) {
    // A box with a label on it, and beside it a label with a box on it: four primitives, three draws
    // (the two labels share one), each box still under or over its own label.
    Scene scene;
    scene.push(quad_at(0, 0, 40, 40));     // quad 0
    scene.push(glyph_at(100, 0));          // glyph 0
    scene.push(quad_at(98, 0, 20, 20));    // quad 1, over glyph 0
    scene.push(glyph_at(10, 10));          // glyph 1, over quad 0
    const auto batches = plan_batches(scene);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].items, std::vector<std::uint32_t>{0});
    EXPECT_EQ(batches[1].kind, PrimitiveKind::MonochromeSprite);
    EXPECT_EQ(batches[1].items, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(batches[2].items, std::vector<std::uint32_t>{1});
}

TEST(PlanBatches, APileOnOneSpotKeepsItsOrder) {
    // Far more than a crowded cell inspects one by one.
    Scene scene;
    for (int i = 0; i < 300; ++i) scene.push(glyph_at(10, 10));
    scene.push(quad_at(8, 8));
    for (int i = 0; i < 300; ++i) scene.push(glyph_at(10, 10));
    const auto batches = plan_batches(scene);
    ASSERT_EQ(batches.size(), 3u);
    EXPECT_EQ(batches[0].items.size(), 300u);
    EXPECT_EQ(batches[1].kind, PrimitiveKind::Quad);
    EXPECT_EQ(batches[1].items, std::vector<std::uint32_t>{0});
    EXPECT_EQ(batches[2].items.size(), 300u);
    EXPECT_EQ(batches[2].items.front(), 300u);
}

TEST(PlanBatches, SpritesSplitByAtlasPageAndInvisibleWorkIsDropped) {
    Scene scene;
    scene.push(glyph_at(0, 0, 0));
    scene.push(glyph_at(0, 0, 1));
    Quad clipped = quad_at(100, 100);
    clipped.clip = {{{0, 0}, {50, 50}}};
    scene.push(clipped);
    Quad clear = quad_at(0, 0);
    clear.background = Background::solid(transparent_black());
    scene.push(clear);
    Quad nan = quad_at(0, 0);
    nan.bounds.size.width = std::numeric_limits<float>::quiet_NaN();
    scene.push(nan);
    const auto batches = plan_batches(scene);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].page, 0);
    EXPECT_EQ(batches[1].page, 1);
}

// ------------------------------------------------------------------------------------------ layers

// A layer's primitives, pushed faded by its opacity as the window paints them.
void push_layer(Scene& scene, float opacity, const std::vector<Quad>& quads) {
    const std::size_t layer = scene.begin_layer(opacity);
    for (Quad q : quads) {
        q.background.color = q.background.color.fade(opacity);
        scene.push(q);
    }
    scene.end_layer(layer);
}

// The steps of a plan, one letter each: D draw, O open, B blend.
std::string steps(const std::vector<DrawBatch>& batches) {
    std::string out;
    for (const DrawBatch& b : batches)
        out += b.step == DrawBatch::Step::Draw ? 'D' : b.step == DrawBatch::Step::Open ? 'O' : 'B';
    return out;
}

TEST(PlanBatches, ALayerWhosePrimitivesOverlapIsDrawnApartAndBlendedOnce) {
    // A thumb over the end of a fill, faded together, over a page.
    Scene scene;
    scene.push(quad_at(0, 0, 200, 100));
    push_layer(scene, 0.5f, {quad_at(10, 10, 60, 20), quad_at(60, 5, 28, 30)});
    const auto batches = plan_batches(scene);
    ASSERT_EQ(steps(batches), "DODB");
    EXPECT_EQ(batches[1].items, std::vector<std::uint32_t>{0});
    EXPECT_EQ(batches[1].areas, (std::vector<Bounds>{{{9, 4}, {80, 32}}}));  // what its quads reach
    EXPECT_EQ(batches[2].items, (std::vector<std::uint32_t>{1, 2}));
    EXPECT_FLOAT_EQ(batches[2].opacity, 0.5f);  // carried by its primitives, taken out of them
    EXPECT_FLOAT_EQ(batches[3].opacity, 0.5f);
    EXPECT_EQ(batches[3].areas, batches[1].areas);
    EXPECT_FLOAT_EQ(batches[0].opacity, 1.0f);
}

TEST(PlanBatches, ALayerWhosePrimitivesDoNotOverlapIsDrawnAsTheyAre) {
    Scene scene;
    push_layer(scene, 0.5f, {quad_at(0, 0, 10, 10), quad_at(40, 0, 10, 10)});
    const auto batches = plan_batches(scene);
    ASSERT_EQ(steps(batches), "D");
    EXPECT_EQ(batches[0].items, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_FLOAT_EQ(batches[0].opacity, 1.0f);
}

TEST(PlanBatches, LayersApartShareOnePassAndOverlappingOnesKeepTheirOrder) {
    const auto pair_at = [](float x, float y) { return std::vector<Quad>{quad_at(x, y, 20, 10), quad_at(x + 5, y, 10, 10)}; };
    Scene apart;
    push_layer(apart, 0.5f, pair_at(0, 0));
    push_layer(apart, 0.5f, pair_at(100, 0));
    const auto shared = plan_batches(apart);
    ASSERT_EQ(steps(shared), "ODB");
    EXPECT_EQ(shared[0].items, (std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(shared[1].items, (std::vector<std::uint32_t>{0, 1, 2, 3}));

    // Blended otherwise, or on top of each other, they take a pass each, in paint order.
    Scene unlike;
    push_layer(unlike, 0.5f, pair_at(0, 0));
    push_layer(unlike, 0.4f, pair_at(100, 0));
    EXPECT_EQ(steps(plan_batches(unlike)), "ODBODB");
    Scene stacked;
    push_layer(stacked, 0.5f, pair_at(0, 0));
    push_layer(stacked, 0.5f, pair_at(10, 5));
    const auto both = plan_batches(stacked);
    ASSERT_EQ(steps(both), "ODBODB");
    EXPECT_EQ(both[0].items, std::vector<std::uint32_t>{0});
    EXPECT_EQ(both[3].items, std::vector<std::uint32_t>{1});
}

TEST(PlanBatches, ANestedLayerBlendsIntoItsOuterOneAndAreasLieOnDevicePixels) {
    const auto faded = [](Quad q, float opacity) {
        q.background.color = q.background.color.fade(opacity);
        return q;
    };
    Scene scene;
    const std::size_t outer = scene.begin_layer(0.5f);
    scene.push(faded(quad_at(0.3f, 0, 40, 40), 0.5f));
    const std::size_t inner = scene.begin_layer(0.5f);
    scene.push(faded(quad_at(10, 10, 20, 10), 0.25f));  // the fades of both layers
    scene.push(faded(quad_at(15, 10, 10, 10), 0.25f));
    scene.end_layer(inner);
    scene.end_layer(outer);
    const auto batches = plan_batches(scene, PlanOptions{std::nullopt, 2});
    ASSERT_EQ(steps(batches), "ODODBB");
    EXPECT_EQ(batches[0].areas, (std::vector<Bounds>{{{0, 0}, {41.5f, 41}}}));  // 41.3 rounded out to a half pixel
    EXPECT_FLOAT_EQ(batches[1].opacity, 0.5f);
    EXPECT_FLOAT_EQ(batches[3].opacity, 0.25f);
    EXPECT_FLOAT_EQ(batches[4].opacity, 0.5f);
    EXPECT_FLOAT_EQ(batches[5].opacity, 0.5f);
}

// Each level of layers drawn apart takes a target as large as the frame's: past a few, a layer is drawn
// as its primitives.
TEST(PlanBatches, LayersNestDrawnApartOnlyAFewDeep) {
    Scene scene;
    std::vector<std::size_t> open;
    for (int level = 0; level < 6; ++level) {
        open.push_back(scene.begin_layer(0.9f));
        scene.push(quad_at(static_cast<float>(level), 0, 20, 20));
    }
    scene.push(quad_at(8, 8));
    for (auto it = open.rbegin(); it != open.rend(); ++it) scene.end_layer(*it);
    const std::string plan = steps(plan_batches(scene));
    EXPECT_EQ(std::count(plan.begin(), plan.end(), 'O'), 4) << plan;
    EXPECT_EQ(std::count(plan.begin(), plan.end(), 'B'), 4) << plan;
}

// Whether a layer is drawn apart is the whole frame's choice: an area that misses where its
// primitives overlap draws them apart too, so it paints what the whole frame paints there.
TEST(PlanBatches, APartialFrameDrawsALayerApartAsTheWholeFrameDoes) {
    Scene scene;
    push_layer(scene, 0.5f, {quad_at(0, 0, 100, 10), quad_at(90, 0, 10, 10)});
    const auto batches = plan_batches(scene, Bounds{{0, 0}, {20, 20}});
    ASSERT_EQ(steps(batches), "ODB");
    EXPECT_EQ(batches[1].items, std::vector<std::uint32_t>{0});
    EXPECT_EQ(batches[0].areas, (std::vector<Bounds>{{{0, 0}, {20, 11}}}));
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

struct IdleHandler final : PlatformWindowHandler {
    void on_frame() override {}
    void on_resize(Size, float) override {}
    void on_active_changed(bool) override {}
    void on_input(const PlatformInput&) override {}
    bool on_close_requested() override { return true; }
};

// Changes far apart stay apart, each in an area of its own, up to the limit; past it they merge. An
// alike primitive between two changes is left out, unless primitives came or went.
TEST(ChangedAreas, KeepFarChangesApartUpToTheLimit) {
    const auto recoloured = [](Quad q) {
        q.background = Background::solid(rgb(0xff0000));
        return q;
    };
    struct Case {
        const char* what;
        std::vector<float> changed_at, same_at;  // x of 10 px quads in a row (y 20), in paint order by x
        bool one_added;
        std::size_t most, areas;
    };
    const Case cases[] = {
        {"two far apart", {20, 200}, {100}, false, 6, 2},
        {"two touching", {20, 30}, {100}, false, 6, 1},
        {"four past a limit of two", {20, 80, 140, 200}, {}, false, 2, 2},
        {"eight close together and one far, past a limit of six", {20, 34, 48, 62, 76, 90, 104, 118, 400}, {250}, false, 6, 2},
        {"one added", {20, 200}, {100}, true, 6, 4},
    };
    for (const Case& c : cases) {
        std::vector<float> xs = c.changed_at;
        xs.insert(xs.end(), c.same_at.begin(), c.same_at.end());
        std::ranges::sort(xs);
        Scene before, after;
        for (const float x : xs) {
            const bool changes = std::ranges::find(c.changed_at, x) != c.changed_at.end();
            before.push(quad_at(x, 20));
            after.push(changes ? recoloured(quad_at(x, 20)) : quad_at(x, 20));
        }
        if (c.one_added) after.push(quad_at(300, 20));
        const std::vector<Bounds> areas = changed_areas(before, after, c.most);
        EXPECT_EQ(areas.size(), c.areas) << c.what;
        for (const float x : c.changed_at) {
            const Bounds reach = quad_at(x, 20).bounds.inset(-1);
            EXPECT_TRUE(std::ranges::any_of(areas, [&](const Bounds& a) { return a.intersect(reach) == reach; }))
                << c.what << " at " << x;
        }
        // Once primitives came or went, everything between the first and last difference counts.
        for (const float x : c.same_at) {
            const bool touched =
                std::ranges::any_of(areas, [&](const Bounds& a) { return a.intersects(quad_at(x, 20).bounds); });
            EXPECT_EQ(touched, c.one_added) << c.what << " at " << x;
        }
    }
}

TEST(ChangedArea, CoversWhatDiffersBetweenTheScenesAndNothingElse) {
    const auto scene = [](std::initializer_list<Quad> quads) {
        Scene s;
        for (const Quad& q : quads) s.push(q);
        return s;
    };
    Quad recoloured = quad_at(40, 0);
    recoloured.background = Background::solid(rgb(0xff0000));
    Quad clipped_away = quad_at(40, 0);
    clipped_away.clip = everywhere.intersect({{0, 0}, {30, 30}});
    Quad clipped_recoloured = recoloured;
    clipped_recoloured.clip = clipped_away.clip;
    struct Case {
        const char* what;
        Scene before, after;
        Bounds changed;  // a pixel past each primitive's bounds, within the clip (from y 0)
    };
    const Case cases[] = {
        {"the same", scene({quad_at(0, 0), quad_at(40, 0)}), scene({quad_at(0, 0), quad_at(40, 0)}), {}},
        {"one recoloured", scene({quad_at(0, 0), quad_at(40, 0), quad_at(80, 0)}),
         scene({quad_at(0, 0), recoloured, quad_at(80, 0)}), {{39, 0}, {12, 11}}},
        {"one moved", scene({quad_at(0, 0), quad_at(40, 0)}), scene({quad_at(0, 0), quad_at(45, 20)}),
         {{39, 0}, {17, 31}}},
        {"one added between", scene({quad_at(0, 0), quad_at(80, 0)}),
         scene({quad_at(0, 0), quad_at(40, 0), quad_at(80, 0)}), {{39, 0}, {12, 11}}},
        {"one gone", scene({quad_at(0, 0), quad_at(40, 0)}), scene({quad_at(0, 0)}), {{39, 0}, {12, 11}}},
        {"a change nobody sees", scene({clipped_away}), scene({clipped_recoloured}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(changed_area(c.before, c.after), c.changed) << c.what;
}

// A layer is drawn as one, and whether apart depends on all it holds: where it or anything in it
// changes, its whole run may paint otherwise. A layer that only moved along the order is alike.
TEST(ChangedArea, ALayerTakesInItsWholeRunWhereItOrWhatItHoldsChanges) {
    struct Run {
        std::vector<Quad> quads;
        float layer = 1;  // the opacity of the layer the run is, or 1 for plain quads
    };
    const auto scene = [](const std::vector<Run>& runs) {
        Scene s;
        for (const Run& run : runs) {
            const bool layered = run.layer < 1;
            const std::size_t layer = layered ? s.begin_layer(run.layer) : 0;
            for (const Quad& q : run.quads) s.push(q);
            if (layered) s.end_layer(layer);
        }
        return s;
    };
    Quad recoloured = quad_at(0, 0);
    recoloured.background = Background::solid(rgb(0xff0000));
    const Run pair{{quad_at(0, 0), quad_at(5, 0)}, 0.5f}, other{{quad_at(40, 0), quad_at(45, 0)}, 0.5f};
    const Bounds pair_area{{0, 0}, {16, 11}};  // what the pair reaches, from the clip's edge at 0
    struct Case {
        const char* what;
        std::vector<Run> before, after;
        Bounds changed;
    };
    const Case cases[] = {
        {"a change in a layer", {pair, other}, {{{recoloured, quad_at(5, 0)}, 0.5f}, other}, pair_area},
        {"a box became a layer", {{pair.quads}, other}, {pair, other}, pair_area},
        {"a layer faded otherwise", {pair, other}, {{pair.quads, 0.6f}, other}, pair_area},
        {"a layer after a change before it", {{{quad_at(80, 20)}}, other},
         {{{quad_at(80, 20), quad_at(60, 20)}}, other}, {{59, 19}, {12, 12}}},
    };
    for (const Case& c : cases) EXPECT_EQ(changed_area(scene(c.before), scene(c.after)), c.changed) << c.what;
}

TEST(Present, AWindowWithoutARenderSurfaceReportsUnsupported) {
    HeadlessPlatform platform;
    IdleHandler handler;
    auto window = platform.open_window({}, handler);
    ASSERT_TRUE(window);
    Scene scene;
    auto presented = present(**window, scene, {});
    ASSERT_FALSE(presented);
    EXPECT_EQ(presented.error().kind, RenderError::Kind::Unsupported);
    EXPECT_FALSE(capture(**window, scene, {}));
}

}  // namespace
}  // namespace ui
