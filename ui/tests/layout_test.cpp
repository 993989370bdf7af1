// Layout engine behaviour the browser comparison cannot show: bad input, detached sub-layouts, scroll
// content sizes, measured leaves, reuse of repeated measurements, and no allocation once warm.
// (Conformance of the algorithm itself is checked against a browser by tools/layout-check.)

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <random>
#include <vector>

#include "ui/layout/engine.hpp"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Counts every allocation of this test program, so a test can assert a stretch of code made none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// Every form is replaced so that allocation and release always pair up (sorting uses the nothrow form).
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using namespace ui::layout;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

Style flex_row() {
    Style s;
    s.display = Display::Flex;
    return s;
}

Style sized(float w, float h) {
    Style s;
    s.width = Length::px(w);
    s.height = Length::px(h);
    return s;
}

bool sane(const LayoutBox& b) {
    return std::isfinite(b.position.x) && std::isfinite(b.position.y) && std::isfinite(b.size.width) &&
           std::isfinite(b.size.height) && b.size.width >= 0 && b.size.height >= 0 &&
           std::isfinite(b.content_size.width) && std::isfinite(b.content_size.height);
}

// Whether a warm engine's box is the one a fresh engine gives, field for field.
testing::AssertionResult same_box(const LayoutBox& a, const LayoutBox& b) {
    if (a.position.x == b.position.x && a.position.y == b.position.y && a.size.width == b.size.width &&
        a.size.height == b.size.height && a.content_size.width == b.content_size.width &&
        a.content_size.height == b.content_size.height) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "box at (" << a.position.x << ", " << a.position.y << ") size "
                                       << a.size.width << "x" << a.size.height << " content "
                                       << a.content_size.width << "x" << a.content_size.height
                                       << ", fresh engine's at (" << b.position.x << ", " << b.position.y
                                       << ") size " << b.size.width << "x" << b.size.height << " content "
                                       << b.content_size.width << "x" << b.content_size.height;
}

TEST(Layout, InvalidLengthsAreTreatedAsAutoOrZero) {
    struct Case {
        const char* name;
        void (*apply)(Style&);
        float width, height;  // of the item in a 200x100 flex row (stretched height)
    };
    const Case cases[] = {
        {"negative width is auto", [](Style& s) { s.width = Length::px(-50); }, 0, 100},
        {"NaN width is auto", [](Style& s) { s.width = Length::px(NaN); }, 0, 100},
        {"infinite width is auto", [](Style& s) { s.width = Length::px(Inf); }, 0, 100},
        {"NaN rem is auto", [](Style& s) { s.width = Length::rem(NaN); }, 0, 100},
        {"negative padding is zero", [](Style& s) { s.padding = ui::Edges<Length>::all(Length::px(-5)); }, 0, 100},
        {"infinite padding is zero", [](Style& s) { s.padding.left = Length::px(Inf); }, 0, 100},
        {"NaN border is zero", [](Style& s) { s.border.left = NaN; }, 0, 100},
        {"NaN margin is zero", [](Style& s) { s.margin.top = Length::px(NaN); }, 0, 100},
        {"NaN grow does not grow", [](Style& s) { s.flex_grow = NaN; }, 0, 100},
        {"infinite grow takes the free space", [](Style& s) { s.flex_grow = Inf; }, 200, 100},
        {"negative shrink does not shrink", [](Style& s) { s.flex_shrink = -1; s.width = Length::px(300); }, 300, 100},
        {"NaN aspect ratio is none", [](Style& s) { s.aspect_ratio = NaN; s.width = Length::px(10); }, 10, 100},
        {"negative max is none", [](Style& s) { s.max_width = Length::px(-1); s.flex_grow = 1; }, 200, 100},
        {"huge width is clamped", [](Style& s) { s.width = Length::px(1e30f); s.flex_shrink = 0; }, 1e9f, 100},
    };
    for (const Case& c : cases) {
        Engine e;
        Style item;
        c.apply(item);
        const NodeId child = e.add_node(item, {});
        Style row = flex_row();
        row.width = Length::px(200);
        row.height = Length::px(100);
        const NodeId root = e.add_node(row, std::vector<NodeId>{child});
        e.compute(root, AvailableSpace::definite(800), AvailableSpace::definite(600));
        EXPECT_TRUE(sane(e.box(child))) << c.name;
        EXPECT_FLOAT_EQ(e.box(child).size.width, c.width) << c.name;
        EXPECT_FLOAT_EQ(e.box(child).size.height, c.height) << c.name;
    }
}

TEST(Layout, RandomTreesOfHostileStylesGiveFiniteBoxes) {
    // Random trees mixing every property with hostile values: the result must stay defined.
    std::mt19937 rng(1234);
    const float values[] = {0, 1, 10, 55.5f, -20, 1e30f, -1e30f, NaN, Inf, -Inf, 0.5f, 1e-30f};
    auto pick = [&] { return values[rng() % std::size(values)]; };
    auto length = [&]() -> Length {
        switch (rng() % 5) {
            case 0: return Length::auto_();
            case 1: return Length::px(pick());
            case 2: return Length::fraction(pick());
            case 3: return Length::rem(pick());
            default: return Length::px(float(rng() % 100));
        }
    };
    auto edges = [&] { return ui::Edges<Length>{length(), length(), length(), length()}; };
    for (int round = 0; round < 200; ++round) {
        Engine e;
        std::vector<NodeId> pool;
        for (int i = 0; i < 40; ++i) {
            Style s;
            s.display = static_cast<Display>(rng() % 3);
            s.position = static_cast<Position>(rng() % 3);
            s.overflow_x = static_cast<Overflow>(rng() % 3);
            s.flex_direction = static_cast<FlexDirection>(rng() % 4);
            s.flex_wrap = static_cast<FlexWrap>(rng() % 3);
            s.align_items = static_cast<AlignItems>(rng() % 5);
            s.align_self = static_cast<AlignSelf>(rng() % 6);
            s.align_content = static_cast<AlignContent>(rng() % 7);
            s.justify_content = static_cast<JustifyContent>(rng() % 6);
            s.flex_grow = pick();
            s.flex_shrink = pick();
            s.flex_basis = length();
            s.width = length();
            s.height = length();
            s.min_width = length();
            s.max_height = length();
            s.aspect_ratio = rng() % 3 ? 0 : pick();
            s.margin = edges();
            s.padding = edges();
            s.border = {pick(), pick(), pick(), pick()};
            s.inset = edges();
            s.row_gap = length();
            s.column_gap = length();
            std::vector<NodeId> kids;
            while (!pool.empty() && rng() % 3 != 0) {
                kids.push_back(pool.back());
                pool.pop_back();
            }
            pool.push_back(e.add_node(s, kids));
        }
        for (NodeId root : pool) {
            e.compute(root, AvailableSpace{static_cast<AvailableKind>(rng() % 3), pick()},
                      AvailableSpace{static_cast<AvailableKind>(rng() % 3), pick()});
        }
        for (NodeId n = 0; n < e.node_count(); ++n) ASSERT_TRUE(sane(e.box(n))) << "round " << round << " node " << n;
    }
}

TEST(Layout, InvalidAvailableSpaceAndRemSizeAreSanitised) {
    Engine e;
    e.set_rem_size(NaN);
    Style s;
    s.width = Length::rem(2);
    const NodeId child = e.add_node(s, {});
    const NodeId root = e.add_node(Style{}, std::vector<NodeId>{child});
    for (float bad : {NaN, Inf, -Inf, -10.0f}) {
        e.compute(root, AvailableSpace::definite(bad), AvailableSpace::definite(bad));
        EXPECT_TRUE(sane(e.box(root)));
        EXPECT_FLOAT_EQ(e.box(child).size.width, 32);  // the default rem
    }
}

TEST(Layout, ChangingTheRemSizeRelaysOutRemLengths) {
    Engine e;
    Style s;
    s.width = Length::rem(2);
    s.padding.left = Length::rem(1);
    s.margin.top = Length::rem(0.5f);
    const NodeId child = e.add_node(s, {});
    const NodeId root = e.add_node(Style{}, std::vector<NodeId>{child});
    e.compute(root, AvailableSpace::definite(500), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(child).size.width, 32);
    e.set_rem_size(10);
    e.compute(root, AvailableSpace::definite(500), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(child).size.width, 20);
    EXPECT_FLOAT_EQ(e.box(child).position.y, 5);
    s.width = Length::auto_();
    s.height = Length::px(1);
    const NodeId padded = e.add_node(s, {});
    const NodeId flex_root = e.add_node(flex_row(), std::vector<NodeId>{padded});
    e.compute(flex_root, AvailableSpace::definite(500), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(padded).size.width, 10);  // only its 1rem padding
}

TEST(Layout, PercentagesOfIndefiniteSizesAreAuto) {
    // A percentage height in an auto-height parent, and a percentage width inside a max-content box.
    Engine e;
    Style pct;
    pct.height = Length::percent(50);
    pct.width = Length::percent(50);
    Style leaf = sized(40, 30);
    const NodeId inner = e.add_node(leaf, {});
    const NodeId child = e.add_node(pct, std::vector<NodeId>{inner});
    const NodeId root = e.add_node(Style{}, std::vector<NodeId>{child});
    e.compute(root, AvailableSpace::max_content(), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(child).size.height, 30);  // height: auto
    EXPECT_TRUE(sane(e.box(child)));
    EXPECT_FLOAT_EQ(e.box(root).size.width, 40);  // the % width counts as auto for the root's size
}

TEST(Layout, DeepNestingIsBoundedAndDefined) {
    // Far deeper than the engine recurses: boxes beyond its depth limit are empty, nothing overflows.
    Engine e;
    NodeId node = e.add_node(sized(10, 10), {});
    const NodeId deepest = node;
    Style s = flex_row();
    s.padding.left = Length::px(1);
    for (int i = 0; i < 20000; ++i) node = e.add_node(s, std::vector<NodeId>{node});
    e.compute(node, AvailableSpace::definite(800), AvailableSpace::max_content());
    EXPECT_TRUE(sane(e.box(node)));
    EXPECT_FLOAT_EQ(e.box(deepest).size.width, 0);
    EXPECT_FLOAT_EQ(e.box(node).size.width, 800);
}

TEST(Layout, MalformedTreesAreIgnoredNotTrusted) {
    Engine e;
    const NodeId a = e.add_node(sized(10, 10), {});
    const NodeId p1 = e.add_node(Style{}, std::vector<NodeId>{a, a, 999});  // a twice, 999 does not exist
    const NodeId p2 = e.add_node(Style{}, std::vector<NodeId>{a});          // a already has a parent
    e.compute(p1, AvailableSpace::definite(100), AvailableSpace::max_content());
    e.compute(p2, AvailableSpace::definite(100), AvailableSpace::max_content());
    e.compute(12345, AvailableSpace::definite(100), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(p1).size.height, 10);
    EXPECT_FLOAT_EQ(e.box(p2).size.height, 0);
    EXPECT_FLOAT_EQ(e.box(777).size.width, 0);
}

TEST(Layout, DetachedSubLayoutOverwritesOnlyItsSubtreeAndTheTreeRelaysOut) {
    Engine e;
    const NodeId a = e.add_node(sized(30, 10), {});
    const NodeId b = e.add_node(sized(50, 10), {});
    const NodeId panel = e.add_node(flex_row(), std::vector<NodeId>{a, b});
    Style col;
    col.padding = ui::Edges<Length>::all(Length::px(5));
    const NodeId root = e.add_node(col, std::vector<NodeId>{panel});
    e.compute(root, AvailableSpace::definite(400), AvailableSpace::definite(300));
    EXPECT_FLOAT_EQ(e.box(panel).size.width, 390);
    EXPECT_FLOAT_EQ(e.box(panel).position.x, 5);

    e.compute(panel, AvailableSpace::max_content(), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(panel).size.width, 80);  // its max-content width
    EXPECT_FLOAT_EQ(e.box(panel).position.x, 5);   // where its parent put it
    EXPECT_FLOAT_EQ(e.box(b).position.x, 30);
    EXPECT_FLOAT_EQ(e.box(root).size.width, 400);  // outside the subtree: untouched

    e.compute(root, AvailableSpace::definite(400), AvailableSpace::definite(300));
    EXPECT_FLOAT_EQ(e.box(panel).size.width, 390);  // not a stale cached result
}

TEST(Layout, ScrollContainersReportTheirContentSize) {
    Engine e;
    Style wide = sized(300, 50);
    wide.margin.right = Length::px(7);
    const NodeId content = e.add_node(wide, {});
    Style abs = sized(20, 20);
    abs.position = Position::Absolute;
    abs.inset.top = Length::px(180);
    abs.inset.left = Length::px(0);
    const NodeId pinned = e.add_node(abs, {});
    Style scroller = sized(100, 100);
    scroller.overflow_x = Overflow::Scroll;
    scroller.overflow_y = Overflow::Scroll;
    scroller.position = Position::Relative;
    scroller.padding = ui::Edges<Length>::all(Length::px(4));
    const NodeId root = e.add_node(scroller, std::vector<NodeId>{content, pinned});
    e.compute(root, AvailableSpace::definite(800), AvailableSpace::definite(600));
    EXPECT_FLOAT_EQ(e.box(root).size.width, 100);
    EXPECT_FLOAT_EQ(e.box(root).content_size.width, 4 + 300 + 7 + 4);
    // An absolute box counts with its border box alone, without the padding an in-flow one adds.
    EXPECT_FLOAT_EQ(e.box(root).content_size.height, 180 + 20);
}

struct MeasureLog {
    int calls = 0;
    float last_known_width = NaN;
};

MeasureOutput measure_text(void* ctx, const MeasureInput& in) {
    auto* log = static_cast<MeasureLog*>(ctx);
    ++log->calls;
    log->last_known_width = in.known_width;
    // 100 px of text at 10 px per line height, wrapped to the width it is given.
    float width = 100;
    if (!std::isnan(in.known_width)) width = in.known_width;
    else if (in.available_width.kind == AvailableKind::Definite) width = std::min(100.0f, in.available_width.value);
    else if (in.available_width.kind == AvailableKind::MinContent) width = 20;
    const float lines = std::ceil(100 / std::max(width, 1.0f));
    return {{width, lines * 10}, 8};
}

TEST(Layout, MeasuredLeavesWrapToTheirWidthAndGiveABaseline) {
    Engine e;
    MeasureLog log;
    Style text;
    text.padding.top = Length::px(2);
    const NodeId leaf = e.add_leaf(text, measure_text, &log);
    Style box = sized(40, 20);
    box.flex_shrink = 0;
    const NodeId other = e.add_node(box, {});
    Style row = flex_row();
    row.align_items = AlignItems::Baseline;
    row.width = Length::px(90);
    const NodeId root = e.add_node(row, std::vector<NodeId>{leaf, other});
    e.compute(root, AvailableSpace::definite(800), AvailableSpace::max_content());
    EXPECT_FLOAT_EQ(e.box(leaf).size.width, 50);   // shrunk from 100 to share the row
    EXPECT_FLOAT_EQ(e.box(leaf).size.height, 22);  // two lines plus padding
    EXPECT_FLOAT_EQ(e.box(leaf).first_baseline, 10);
    // The box has no baseline: its bottom edge lines up with the text's baseline.
    EXPECT_FLOAT_EQ(e.box(other).position.y, 0);
    EXPECT_FLOAT_EQ(e.box(leaf).position.y, 10);
}

TEST(Layout, ABoxSizedToItsContentLaysOutAsWhenGivenThatWidth) {
    // A box in a content-sized row takes its max-content width; its height there must be what it gets
    // when that width is simply given. Random subtrees of flexing, wrapping, text-like and block content (no percentages,
    // so the two containing blocks cannot differ).
    std::mt19937 rng(99);
    auto px_or_auto = [&](int range) { return rng() % 2 ? Length::auto_() : Length::px(float(rng() % range)); };
    auto build = [&](Engine& e, MeasureLog& log, std::mt19937 gen) {
        std::swap(rng, gen);
        std::vector<NodeId> pool;
        for (int i = 0; i < 25; ++i) {
            const bool top = i == 24;  // sized by its content alone, so both ways give it one width
            if (!top && rng() % 3 == 0) {
                Style t;
                t.padding.left = px_or_auto(6);
                t.flex_grow = float(rng() % 2);
                t.flex_basis = rng() % 3 ? Length::auto_() : Length::px(0);
                pool.push_back(e.add_leaf(t, measure_text, &log));
                continue;
            }
            Style s;
            s.display = rng() % 4 ? Display::Flex : Display::Block;
            s.flex_direction = static_cast<FlexDirection>(rng() % 4);
            s.flex_wrap = static_cast<FlexWrap>(rng() % 3);
            s.align_items = static_cast<AlignItems>(rng() % 5);
            s.justify_content = static_cast<JustifyContent>(rng() % 6);
            s.flex_grow = float(rng() % 3);
            s.flex_shrink = float(rng() % 2);
            s.flex_basis = rng() % 3 ? Length::auto_() : Length::px(float(rng() % 40));
            s.width = rng() % 4 ? Length::auto_() : Length::px(float(rng() % 150));
            s.height = px_or_auto(60);
            s.min_width = rng() % 4 ? Length::auto_() : Length::px(float(rng() % 80));
            s.max_width = rng() % 4 ? Length::auto_() : Length::px(float(rng() % 200));
            s.aspect_ratio = rng() % 6 ? 0.0f : 1.5f;
            s.padding = ui::Edges<Length>::all(Length::px(float(rng() % 5)));
            s.margin.left = Length::px(float(rng() % 4));
            s.column_gap = Length::px(float(rng() % 6));
            s.row_gap = Length::px(float(rng() % 6));
            if (top) {
                s.flex_basis = s.width = Length::auto_();
                s.flex_grow = s.flex_shrink = 0;
                s.aspect_ratio = 0;
            }
            std::vector<NodeId> kids;
            while (!pool.empty() && (top || rng() % 3 != 0)) {
                kids.push_back(pool.back());
                pool.pop_back();
            }
            pool.push_back(e.add_node(s, kids));
        }
        std::swap(rng, gen);
        return pool.back();
    };
    for (int round = 0; round < 300; ++round) {
        const std::mt19937 gen(rng());
        Engine in_row;
        MeasureLog log;
        const NodeId box = build(in_row, log, gen);
        Style row = flex_row();
        row.align_items = AlignItems::Start;
        const NodeId root = in_row.add_node(row, std::span<const NodeId>(&box, 1));
        in_row.compute(root, AvailableSpace::max_content(), AvailableSpace::max_content());
        const auto fit = in_row.box(box).size;

        Engine alone;
        const NodeId again = build(alone, log, gen);
        // The root's own left margin comes out of the width it is given.
        alone.compute(again, AvailableSpace::definite(fit.width + in_row.box(box).position.x),
                      AvailableSpace::max_content());
        ASSERT_FLOAT_EQ(alone.box(again).size.width, fit.width) << "round " << round;
        ASSERT_FLOAT_EQ(alone.box(again).size.height, fit.height) << "round " << round;
    }
}

TEST(Layout, RepeatedMeasurementsAreReusedAndTheTreeIsNotRelaidOut) {
    // Nested auto-sized flex boxes ask their content the same questions many times; the cache must keep
    // the number of measurements linear in depth rather than exponential.
    Engine e;
    MeasureLog log;
    NodeId node = e.add_leaf(Style{}, measure_text, &log);
    for (int i = 0; i < 40; ++i) {
        Style s = flex_row();
        s.flex_direction = i % 2 ? FlexDirection::Column : FlexDirection::Row;
        node = e.add_node(s, std::vector<NodeId>{node});
    }
    e.compute(node, AvailableSpace::definite(500), AvailableSpace::max_content());
    EXPECT_LT(log.calls, 40 * 4);
    const int first = log.calls;
    e.compute(node, AvailableSpace::definite(500), AvailableSpace::max_content());
    EXPECT_EQ(log.calls, first);  // same inputs: nothing is measured again
}

TEST(Layout, ATreeRebuiltWithChangesLaysOutAsAFreshEngineDoes) {
    // Frame after frame a few styles change, a subtree comes and goes and the root width moves: the
    // engine that keeps its last tree's results must give every box a fresh engine gives.
    std::mt19937 rng(99);
    auto length = [&](bool allow_percent) -> Length {
        switch (rng() % (allow_percent ? 4 : 3)) {
            case 0: return Length::auto_();
            case 1: return Length::px(float(rng() % 120));
            case 2: return Length::rem(float(rng() % 4));
            default: return Length::percent(float(10 + rng() % 80));
        }
    };
    auto random_style = [&] {
        Style s;
        s.display = rng() % 4 == 0 ? Display::Block : Display::Flex;
        s.position = rng() % 6 == 0 ? Position::Absolute : (rng() % 2 ? Position::Relative : Position::Static);
        s.flex_direction = static_cast<FlexDirection>(rng() % 4);
        s.flex_wrap = rng() % 4 == 0 ? FlexWrap::Wrap : FlexWrap::NoWrap;
        s.align_items = static_cast<AlignItems>(rng() % 5);
        s.justify_content = static_cast<JustifyContent>(rng() % 6);
        s.flex_grow = float(rng() % 3);
        s.flex_basis = rng() % 3 == 0 ? length(true) : Length::auto_();
        s.width = length(true);
        s.height = length(true);
        if (rng() % 4 == 0) s.max_width = length(true);
        if (rng() % 4 == 0) s.min_height = length(true);
        s.aspect_ratio = rng() % 5 == 0 ? float(1 + rng() % 3) / 2.0f : 0.0f;
        s.margin = {length(false), length(false), length(false), length(false)};
        s.padding.left = Length::px(float(rng() % 8));
        s.padding.top = length(true);
        s.inset = {length(true), Length::auto_(), Length::auto_(), length(true)};
        s.column_gap = Length::px(float(rng() % 6));
        return s;
    };
    constexpr int NODES = 60;
    // A tree as parents of nodes in creation order (children first): node i's parent is above i.
    std::vector<Style> styles;
    std::vector<int> parent(NODES, -1);
    for (int i = 0; i < NODES; ++i) styles.push_back(random_style());
    for (int i = 0; i + 1 < NODES; ++i) parent[static_cast<std::size_t>(i)] = i + 1 + int(rng() % std::min(5, NODES - 1 - i));
    auto build = [&](Engine& e, int dropped) {
        e.clear();
        std::vector<std::vector<NodeId>> kids(NODES);
        std::vector<NodeId> ids(NODES, NO_NODE);
        for (int i = 0; i < NODES; ++i) {
            ids[static_cast<std::size_t>(i)] = e.add_node(styles[static_cast<std::size_t>(i)], kids[static_cast<std::size_t>(i)]);
            const int p = parent[static_cast<std::size_t>(i)];
            // The subtree of `dropped` is built but left out of the tree.
            if (p >= 0 && i != dropped) kids[static_cast<std::size_t>(p)].push_back(ids[static_cast<std::size_t>(i)]);
        }
        return ids[NODES - 1];
    };
    Engine kept;
    for (int frame = 0; frame < 300; ++frame) {
        const int changes = int(rng() % 3);
        for (int c = 0; c < changes; ++c) styles[rng() % NODES] = random_style();
        const int dropped = rng() % 4 == 0 ? int(rng() % (NODES - 1)) : -1;
        const AvailableSpace width = AvailableSpace::definite(float(300 + rng() % 3 * 50));
        const AvailableSpace height = rng() % 2 ? AvailableSpace::definite(400) : AvailableSpace::max_content();
        const NodeId root = build(kept, dropped);
        kept.compute(root, width, height);
        Engine fresh;
        const NodeId fresh_root = build(fresh, dropped);
        fresh.compute(fresh_root, width, height);
        // Boxes left out of the tree have no layout to compare.
        std::vector<bool> attached(NODES, true);
        for (int i = NODES - 2; i >= 0; --i) {
            const auto u = static_cast<std::size_t>(i);
            attached[u] = i != dropped && attached[static_cast<std::size_t>(parent[u])];
        }
        for (NodeId n = 0; n < fresh.node_count(); ++n) {
            if (!attached[n]) continue;
            ASSERT_TRUE(same_box(kept.box(n), fresh.box(n))) << "frame " << frame << " node " << n;
        }
    }
}

TEST(Layout, AWarmEngineSeesAChangeToAnyStyleField) {
    // The engine keeps a node's results while its style stays the same; every field a change to which
    // can move a box must count. Each case changes one field of one box between two frames (after a
    // set-up both frames share), and the warm engine must then agree with a fresh one.
    struct Case {
        const char* name;
        void (*setup)(Style&);
        void (*change)(Style&);
    };
    const auto none = [](Style&) {};
    const auto absolute = [](Style& s) {
        s.position = Position::Absolute;
        s.inset.left = s.inset.right = Length::px(5);
        s.width = Length::px(30);
    };
    const Case cases[] = {
        {"display", none, [](Style& s) { s.display = Display::Block; }},
        {"display none", none, [](Style& s) { s.display = Display::None; }},
        {"position", none, [](Style& s) { s.position = Position::Absolute; }},
        {"overflow-x", none, [](Style& s) { s.overflow_x = Overflow::Hidden; }},
        {"overflow-y", [](Style& s) { s.flex_direction = FlexDirection::Column; s.height = Length::px(5); },
         [](Style& s) { s.overflow_y = Overflow::Scroll; }},
        {"flex-direction", none, [](Style& s) { s.flex_direction = FlexDirection::ColumnReverse; }},
        {"flex-wrap", [](Style& s) { s.width = Length::px(30); }, [](Style& s) { s.flex_wrap = FlexWrap::WrapReverse; }},
        {"align-items", none, [](Style& s) { s.align_items = AlignItems::End; }},
        {"align-self", none, [](Style& s) { s.align_self = AlignSelf::Center; }},
        {"justify-self", absolute, [](Style& s) { s.justify_self = AlignSelf::End; }},
        {"align-content", [](Style& s) { s.flex_wrap = FlexWrap::Wrap; s.height = Length::px(80); },
         [](Style& s) { s.align_content = AlignContent::End; }},
        {"justify-content", none, [](Style& s) { s.justify_content = JustifyContent::SpaceEvenly; }},
        {"flex-grow", none, [](Style& s) { s.flex_grow = 1; }},
        {"flex-shrink", [](Style& s) { s.width = Length::px(500); }, [](Style& s) { s.flex_shrink = 0; }},
        {"flex-basis", none, [](Style& s) { s.flex_basis = Length::px(70); }},
        {"width", none, [](Style& s) { s.width = Length::px(70); }},
        {"height", none, [](Style& s) { s.height = Length::percent(50); }},
        {"min-width", none, [](Style& s) { s.min_width = Length::px(90); }},
        {"min-height", none, [](Style& s) { s.min_height = Length::px(90); }},
        {"max-width", none, [](Style& s) { s.max_width = Length::px(15); }},
        {"max-height", none, [](Style& s) { s.max_height = Length::px(5); }},
        {"aspect-ratio", [](Style& s) { s.width = Length::px(40); }, [](Style& s) { s.aspect_ratio = 0.5f; }},
        {"margin-top", none, [](Style& s) { s.margin.top = Length::px(7); }},
        {"margin-right", none, [](Style& s) { s.margin.right = Length::auto_(); }},
        {"margin-bottom", none, [](Style& s) { s.margin.bottom = Length::rem(1); }},
        {"margin-left", none, [](Style& s) { s.margin.left = Length::percent(10); }},
        {"padding-top", none, [](Style& s) { s.padding.top = Length::px(7); }},
        {"padding-right", none, [](Style& s) { s.padding.right = Length::rem(1); }},
        {"padding-bottom", none, [](Style& s) { s.padding.bottom = Length::percent(10); }},
        {"padding-left", none, [](Style& s) { s.padding.left = Length::px(7); }},
        {"border", none, [](Style& s) { s.border = ui::Edges<float>{1, 2, 3, 4}; }},
        {"inset-top", [](Style& s) { s.position = Position::Relative; }, [](Style& s) { s.inset.top = Length::px(3); }},
        {"inset-right", [](Style& s) { s.position = Position::Relative; }, [](Style& s) { s.inset.right = Length::px(3); }},
        {"inset-bottom", absolute, [](Style& s) { s.inset.bottom = Length::px(3); }},
        {"inset-left", absolute, [](Style& s) { s.inset.left = Length::percent(50); }},
        {"row-gap", [](Style& s) { s.flex_direction = FlexDirection::Column; }, [](Style& s) { s.row_gap = Length::px(6); }},
        {"column-gap", none, [](Style& s) { s.column_gap = Length::rem(0.5f); }},
        {"px to rem", [](Style& s) { s.width = Length::px(2); }, [](Style& s) { s.width = Length::rem(2); }},
        {"px to percent", [](Style& s) { s.margin.left = Length::px(20); },
         [](Style& s) { s.margin.left = Length::percent(20); }},
    };
    // A flex box with two children, between siblings in a wrapping row, under a positioned root.
    auto build = [](Engine& e, const Style& changed) {
        e.clear();
        const NodeId a = e.add_node(sized(20, 10), {});
        const NodeId b = e.add_node(sized(25, 30), {});
        const NodeId box = e.add_node(changed, std::vector<NodeId>{a, b});
        const NodeId before = e.add_node(sized(40, 40), {});
        const NodeId after = e.add_node(sized(60, 20), {});
        Style row = flex_row();
        row.flex_wrap = FlexWrap::Wrap;
        row.height = Length::px(200);
        const NodeId r = e.add_node(row, std::vector<NodeId>{before, box, after});
        Style root;
        root.position = Position::Relative;
        root.padding = ui::Edges<Length>::all(Length::px(3));
        const NodeId top = e.add_node(root, std::vector<NodeId>{r});
        e.compute(top, AvailableSpace::definite(180), AvailableSpace::max_content());
    };
    for (const Case& c : cases) {
        Style first = flex_row();
        c.setup(first);
        Style second = first;
        c.change(second);
        Engine warm;
        for (const Style* frame : {&first, &second, &first}) {
            build(warm, *frame);
            Engine fresh;
            build(fresh, *frame);
            for (NodeId n = 0; n < fresh.node_count(); ++n) {
                const LayoutBox& w = warm.box(n);
                const LayoutBox& f = fresh.box(n);
                EXPECT_EQ(w.position.x, f.position.x) << c.name << ", node " << n;
                EXPECT_EQ(w.position.y, f.position.y) << c.name << ", node " << n;
                EXPECT_EQ(w.size.width, f.size.width) << c.name << ", node " << n;
                EXPECT_EQ(w.size.height, f.size.height) << c.name << ", node " << n;
            }
        }
    }
}

TEST(Layout, AColumnsItemsKeepTheLayoutOfTheirFinalSize) {
    // A column lays an item out while asking its content height; where the item then flexes to another
    // height, its content must follow that one.
    struct Case {
        const char* name;
        float column_height;  // NaN: auto
        float grow;
        float row_height, child_y;  // the item's and its centred child's
    };
    const Case cases[] = {
        {"auto column", NaN, 1, 10, 0},
        {"definite column, no grow", 300, 0, 10, 0},
        {"definite column, growing item", 300, 1, 300, 145},
    };
    for (const Case& c : cases) {
        Engine e;
        const NodeId child = e.add_node(sized(20, 10), {});
        Style row = flex_row();
        row.align_items = AlignItems::Center;
        row.flex_grow = c.grow;
        const NodeId item = e.add_node(row, std::vector<NodeId>{child});
        Style column = flex_row();
        column.flex_direction = FlexDirection::Column;
        if (!std::isnan(c.column_height)) column.height = Length::px(c.column_height);
        const NodeId root = e.add_node(column, std::vector<NodeId>{item});
        e.compute(root, AvailableSpace::definite(400), AvailableSpace::max_content());
        EXPECT_EQ(e.box(item).size.height, c.row_height) << c.name;
        EXPECT_EQ(e.box(child).position.y, c.child_y) << c.name;
    }
}

TEST(Layout, ABoxWhoseStyleFixesItsWidthContributesTheWidthItIsLaidOutAt) {
    // A shrink-to-fit container takes a box's width from its style without laying the box out; that
    // width must be the one the box is laid out at, limits, padding and units included. (Percentages of
    // the width being found count as auto for the contribution and resolve against it afterwards.)
    struct Case {
        const char* name;
        Length width, min_width, max_width;
        float padding, margin_left, aspect_ratio;
        float contribution;  // the container's width, less the box's margin
        float expected;      // the box's border-box width
    };
    const Length a = Length::auto_();
    const Case cases[] = {
        {"px", Length::px(50), a, a, 0, 0, 0, 50, 50},
        {"below its min", Length::px(50), Length::px(80), a, 0, 0, 0, 80, 80},
        {"above its max", Length::px(50), a, Length::px(30), 0, 0, 0, 30, 30},
        {"min over max", Length::px(50), Length::px(80), Length::px(30), 0, 0, 0, 80, 80},
        {"under its padding", Length::px(4), a, a, 5, 0, 0, 10, 10},
        {"rem", Length::rem(2), a, a, 0, 0, 0, 32, 32},
        {"with a margin", Length::px(50), a, a, 0, 7, 0, 50, 50},
        {"percentage of the width being found", Length::percent(50), a, a, 0, 0, 0, 20, 10},
        {"percentage max of the width being found", Length::px(50), a, Length::percent(10), 0, 0, 0, 50, 5},
        {"with an aspect ratio", Length::px(40), a, a, 0, 0, 2, 40, 40},
        {"negative", Length::px(-5), a, a, 0, 0, 0, 20, 20},
    };
    for (const Case& c : cases) {
        for (const Display container : {Display::Block, Display::Flex}) {
            Engine e;
            const NodeId content = e.add_node(sized(20, 10), {});
            Style s;
            s.width = c.width, s.min_width = c.min_width, s.max_width = c.max_width;
            s.padding = ui::Edges<Length>::all(Length::px(c.padding));
            s.margin.left = Length::px(c.margin_left);
            s.aspect_ratio = c.aspect_ratio;
            const NodeId box = e.add_node(s, std::vector<NodeId>{content});
            Style outer;
            outer.display = container;
            const NodeId root = e.add_node(outer, std::vector<NodeId>{box});
            e.compute(root, AvailableSpace::max_content(), AvailableSpace::max_content());
            EXPECT_EQ(e.box(box).size.width, c.expected) << c.name;
            EXPECT_EQ(e.box(root).size.width, c.contribution + c.margin_left) << c.name;
        }
    }
}

TEST(Layout, NestedFlexingColumnsMeasureLinearlyInDepth) {
    // Every column's item grows past the height it was first laid out at; laying it out again must not
    // lay out its content twice again at every level.
    Engine e;
    MeasureLog log;
    NodeId node = e.add_leaf(Style{}, measure_text, &log);
    constexpr int DEPTH = 30;
    for (int i = 0; i < DEPTH; ++i) {
        Style column = flex_row();
        column.flex_direction = FlexDirection::Column;
        column.flex_grow = 1;
        node = e.add_node(column, std::vector<NodeId>{node});
    }
    Style root = flex_row();
    root.flex_direction = FlexDirection::Column;
    root.height = Length::px(400);
    const NodeId top = e.add_node(root, std::vector<NodeId>{node});
    e.compute(top, AvailableSpace::definite(500), AvailableSpace::max_content());
    EXPECT_LT(log.calls, DEPTH * 4);
    EXPECT_EQ(e.box(node).size.height, 400);
}

TEST(Layout, ATreeThatShrinksAndGrowsLaysOutAsAFreshEngineDoes) {
    // Each tree's first groups are the last tree's, at the same ids: they take over its results, while
    // ids the last tree used for other nodes, or did not use, must not lend anything. A rem size change
    // part-way through a tree stops the lending from there on.
    struct Frame {
        int groups;
        float rem;  // set after half the groups are added; 0: left as it is
    };
    const Frame frames[] = {{12, 0}, {3, 0}, {12, 0}, {7, 0}, {20, 0}, {1, 0}, {20, 0}, {20, 20}, {9, 0}, {9, 16}};
    auto build = [](Engine& e, const Frame& f) {
        e.clear();
        std::vector<NodeId> groups;
        for (int g = 0; g < f.groups; ++g) {
            if (f.rem > 0 && g == f.groups / 2) e.set_rem_size(f.rem);
            std::vector<NodeId> kids;
            for (int i = 0; i < 4; ++i) {
                Style item = sized(float(10 + (g + i) % 5), 8);
                if (i == 3) {
                    item.position = Position::Absolute;
                    item.inset.left = Length::rem(1);
                    item.inset.right = Length::px(float(g));
                    item.width = Length::auto_();
                }
                kids.push_back(e.add_node(item, {}));
            }
            Style group = flex_row();
            group.position = Position::Relative;
            group.padding.left = Length::rem(0.5f);
            groups.push_back(e.add_node(group, kids));
        }
        Style root;
        root.display = Display::Flex;
        root.flex_direction = FlexDirection::Column;
        return e.add_node(root, groups);
    };
    Engine kept;
    float rem = 16;
    for (std::size_t k = 0; k < std::size(frames); ++k) {
        const NodeId root = build(kept, frames[k]);
        kept.compute(root, AvailableSpace::definite(300), AvailableSpace::max_content());
        if (frames[k].rem > 0) rem = frames[k].rem;
        Engine fresh;
        fresh.set_rem_size(rem);
        const NodeId fresh_root = build(fresh, Frame{frames[k].groups, 0});
        fresh.compute(fresh_root, AvailableSpace::definite(300), AvailableSpace::max_content());
        ASSERT_EQ(kept.node_count(), fresh.node_count());
        for (NodeId n = 0; n < fresh.node_count(); ++n) {
            ASSERT_TRUE(same_box(kept.box(n), fresh.box(n))) << "frame " << k << " node " << n;
        }
    }
}

TEST(Layout, KeyedRowsLayOutAsAFreshEngineDoesAndKeepTheirResultsWhenNodesBeforeThemGo) {
    // A list's rows, each laid out as its own root under its key, after a header whose node count
    // changes from tree to tree. Rows move to lower ids when the header shrinks (taken over by key), to
    // higher ones when it grows (by id), and come, go or change their text.
    struct Row {
        std::uint64_t key;
        std::uint64_t text;  // the leaf's content key
    };
    struct Frame {
        int header;  // nodes in the header
        std::vector<Row> rows;
        bool rows_measured_again;  // whether a row's text is measured again in this tree
    };
    const std::vector<Row> rows{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
    const Frame frames[] = {
        {6, rows, true},
        {3, rows, false},                                 // the header shrank: every row by key
        {3, rows, false},                                 // nothing changed: every row by id
        {0, {{2, 2}, {3, 3}, {4, 4}}, false},             // the first row went too
        {0, {{2, 2}, {3, 9}, {4, 4}}, true},              // a row's text changed
        {8, {{1, 1}, {2, 2}, {3, 9}, {4, 4}}, true},      // grown: the rows are matched by id
        {0, {{1, 1}, {4, 4}, {2, 2}, {3, 9}}, false},     // reordered behind a shrunk header
    };
    MeasureLog log;
    const auto build = [&log](Engine& e, const Frame& f) {
        e.clear();
        std::vector<NodeId> header;
        for (int i = 0; i < f.header; ++i) header.push_back(e.add_node(sized(float(10 + i), 4), {}));
        Style bar = flex_row();
        e.compute(e.add_node(bar, header), AvailableSpace::definite(300), AvailableSpace::definite(40));
        for (const Row& r : f.rows) {
            e.begin_keyed(r.key);
            // A row holding a list lays that list's first row out as a keyed root of its own first.
            e.begin_keyed(r.key + 100);
            const NodeId inner = e.add_node(flex_row(), std::vector<NodeId>{e.add_node(sized(8, float(r.key)), {})});
            e.end_keyed();
            e.compute(inner, AvailableSpace::definite(50), AvailableSpace::max_content());
            const NodeId text = e.add_leaf(Style{}, measure_text, &log, r.text);
            Style marker = sized(6, 6);
            marker.position = Position::Absolute;
            marker.inset.right = Length::px(2);
            const NodeId dot = e.add_node(marker, {});
            const NodeId icon = e.add_node(sized(float(12 + r.key), 12), {});
            Style row = flex_row();
            row.position = Position::Relative;
            row.padding = ui::Edges<Length>::all(Length::px(float(r.key)));
            row.flex_wrap = FlexWrap::Wrap;
            const NodeId root = e.add_node(row, std::vector<NodeId>{icon, text, dot});
            e.end_keyed();
            e.compute(root, AvailableSpace::definite(90), AvailableSpace::max_content());
        }
    };
    Engine kept;
    for (std::size_t k = 0; k < std::size(frames); ++k) {
        const int measured = log.calls;
        build(kept, frames[k]);
        EXPECT_EQ(log.calls > measured, frames[k].rows_measured_again) << "frame " << k;
        Engine fresh;
        build(fresh, frames[k]);
        ASSERT_EQ(kept.node_count(), fresh.node_count());
        for (NodeId n = 0; n < fresh.node_count(); ++n) {
            ASSERT_TRUE(same_box(kept.box(n), fresh.box(n))) << "frame " << k << " node " << n;
        }
    }
}

TEST(Layout, TextsAfterAChainOfBoxesThatLostAChildKeepTheirMeasurements) {
    // A focus ring leaving a box deep in a header: that box and every box up its chain have other
    // children than before, so none of them is found again; the texts after the chain still are.
    MeasureLog log;
    const auto build = [&log](Engine& e, bool ring) {
        e.clear();
        std::vector<NodeId> host{e.add_leaf(Style{}, measure_text, &log, 1)};
        if (ring) {
            Style over;
            over.position = Position::Absolute;
            over.inset = ui::Edges<Length>::all(Length::px(0));
            host.push_back(e.add_node(over, std::vector<NodeId>{e.add_node(over, {})}));
        }
        NodeId chain = e.add_node(flex_row(), host);
        // Boxes of three kinds, so none is compared with a box of its own kind where the ring was.
        for (int i = 0; i < 6; ++i) {
            Style box = flex_row();
            if (i % 3 == 1) box.flex_direction = FlexDirection::Column;
            if (i % 3 == 2) box.display = Display::Block;
            chain = e.add_node(box, std::vector<NodeId>{chain});
        }
        std::vector<NodeId> texts;
        for (std::uint64_t t = 2; t < 6; ++t) texts.push_back(e.add_leaf(Style{}, measure_text, &log, t));
        const NodeId after = e.add_node(flex_row(), texts);
        Style column = flex_row();
        column.flex_direction = FlexDirection::Column;
        e.compute(e.add_node(column, std::vector<NodeId>{chain, after}), AvailableSpace::definite(600),
                  AvailableSpace::max_content());
    };
    Engine kept;
    build(kept, true);
    const int measured = log.calls;
    build(kept, false);
    EXPECT_EQ(log.calls, measured);
    Engine fresh;
    build(fresh, false);
    ASSERT_EQ(kept.node_count(), fresh.node_count());
    for (NodeId n = 0; n < fresh.node_count(); ++n) EXPECT_TRUE(same_box(kept.box(n), fresh.box(n))) << "node " << n;
}

// A leaf whose text is `width` px wide on one line, wrapped at the width it is given.
MeasureOutput measure_words(void* ctx, const MeasureInput& in) {
    const float text = *static_cast<const float*>(ctx);
    float width = text;
    if (!std::isnan(in.known_width)) width = in.known_width;
    else if (in.available_width.kind == AvailableKind::Definite) width = std::min(text, in.available_width.value);
    else if (in.available_width.kind == AvailableKind::MinContent) width = std::min(text, 24.0f);
    return {{width, std::ceil(text / std::max(width, 1.0f)) * 12}, 9};
}

TEST(Layout, TreesEditedFrameByFrameLayOutAsAFreshEngineDoes) {
    // Random trees, each frame the last one with one edit (a subtree gone or added anywhere, a text or a
    // style changed, another width) or none, so results are taken over across steady frames, across
    // nodes that went (the later ones found again further on) and across ones that came.
    struct Spec {
        int look = 0;       // which of the styles below
        float text = 0;     // a measured leaf's text width (its content); 0: a box
        std::vector<Spec> kids;
    };
    const auto style_of = [](int look) {
        Style s;
        switch (look % 9) {
            case 0: s.display = Display::Flex; break;
            case 1: s.display = Display::Flex; s.flex_direction = FlexDirection::Column; s.padding = ui::Edges<Length>::all(Length::px(3)); break;
            case 2: s.display = Display::Flex; s.flex_wrap = FlexWrap::Wrap; s.column_gap = Length::px(4); break;
            case 3: s = sized(18, 10); s.flex_shrink = 0; break;
            case 4: s.flex_grow = 1; s.min_width = Length::px(0); break;
            case 5: s.width = Length::percent(50); s.margin.left = Length::px(2); break;
            case 6: s.position = Position::Absolute; s.inset.right = Length::px(1); s.inset.top = Length::px(2); s.width = Length::px(6); s.height = Length::px(6); break;
            case 7: s.display = Display::Block; s.padding.top = Length::px(1); break;
            default: s.display = Display::Flex; s.align_items = AlignItems::Center; s.max_width = Length::px(140); break;
        }
        return s;
    };
    std::mt19937 rng(78);
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::function<Spec(int)> grow = [&](int depth) {
        Spec s;
        s.look = pick(9);
        if (depth >= 3 || pick(4) == 0) {
            if (pick(2) == 0) s.text = float(10 + pick(12) * 10);
            return s;
        }
        for (int k = pick(5); k > 0; --k) s.kids.push_back(grow(depth + 1));
        return s;
    };
    // Every subtree, in the order a tree is added (children first), for picking one.
    std::function<void(Spec&, std::vector<Spec*>&)> all = [&](Spec& s, std::vector<Spec*>& out) {
        for (Spec& k : s.kids) all(k, out);
        out.push_back(&s);
    };
    std::function<NodeId(Engine&, const Spec&)> add = [&](Engine& e, const Spec& s) {
        if (s.kids.empty() && s.text > 0)
            return e.add_leaf(style_of(s.look), measure_words, const_cast<float*>(&s.text), std::uint64_t(s.text));
        std::vector<NodeId> kids;
        for (const Spec& k : s.kids) kids.push_back(add(e, k));
        return e.add_node(style_of(s.look), kids);
    };
    for (int round = 0; round < 12; ++round) {
        Spec tree;
        tree.look = 1;
        for (int k = 0; k < 5; ++k) tree.kids.push_back(grow(1));
        float width = 320;
        Engine kept;
        for (int frame = 0; frame < 40; ++frame) {
            std::vector<Spec*> nodes;
            all(tree, nodes);
            Spec& at = *nodes[static_cast<std::size_t>(pick(static_cast<int>(nodes.size())))];
            switch (pick(7)) {
                case 0: if (!at.kids.empty()) at.kids.erase(at.kids.begin() + pick(int(at.kids.size()))); break;
                case 1: if (at.text == 0) at.kids.insert(at.kids.begin() + pick(int(at.kids.size()) + 1), grow(2)); break;
                case 2: if (at.text > 0) at.text = float(10 + pick(12) * 10); break;
                case 3: at.look = pick(9); break;
                case 4: width = float(200 + pick(3) * 60); break;
                default: break;  // a steady frame
            }
            kept.clear();
            const NodeId root = add(kept, tree);
            kept.compute(root, AvailableSpace::definite(width), AvailableSpace::max_content());
            Engine fresh;
            const NodeId fresh_root = add(fresh, tree);
            fresh.compute(fresh_root, AvailableSpace::definite(width), AvailableSpace::max_content());
            ASSERT_EQ(kept.node_count(), fresh.node_count());
            for (NodeId n = 0; n < fresh.node_count(); ++n) {
                ASSERT_TRUE(same_box(kept.box(n), fresh.box(n))) << "round " << round << " frame " << frame << " node " << n;
            }
        }
    }
}

TEST(Layout, ANodeThatGoesLeavesTheNodesAfterItTheirResults) {
    // A row of labels in which a two-box ring comes and goes after the first label: once it has gone, the
    // labels after it are found further on and keep their measurements, also after frames in which
    // nothing asked them anything.
    MeasureLog log;
    const auto build = [&log](Engine& e, bool ring) {
        e.clear();
        std::vector<NodeId> items;
        for (int i = 0; i < 6; ++i) {
            std::vector<NodeId> parts{e.add_leaf(Style{}, measure_text, &log, std::uint64_t(i + 1))};
            if (ring && i == 0) {
                Style band = sized(4, 4);
                band.position = Position::Absolute;
                Style holder = band;
                holder.width = Length::px(30);
                parts.push_back(e.add_node(holder, std::vector<NodeId>{e.add_node(band, {})}));
            }
            Style item = flex_row();
            item.position = Position::Relative;
            items.push_back(e.add_node(item, parts));
        }
        const NodeId root = e.add_node(flex_row(), items);
        e.compute(root, AvailableSpace::definite(400), AvailableSpace::max_content());
        return root;
    };
    Engine e;
    build(e, true);
    build(e, true);  // nothing asked below the root
    const int measured = log.calls;
    const std::uint64_t laid_out = e.layouts_run();
    build(e, false);
    EXPECT_EQ(log.calls, measured);
    Engine fresh;
    const NodeId root = build(fresh, false);
    // The row and the first item, sized and then placed: none of the items after the ring.
    EXPECT_LE(e.layouts_run() - laid_out, 5u) << "a fresh engine lays out " << fresh.layouts_run();
    for (NodeId n = 0; n <= root; ++n) EXPECT_TRUE(same_box(e.box(n), fresh.box(n))) << "node " << n;
}

TEST(Layout, RebuildingAWarmTreeAllocatesNothing) {
    Engine e;
    std::vector<NodeId> kids;
    kids.reserve(64);
    auto build = [&] {
        e.clear();
        Style row = flex_row();
        row.flex_wrap = FlexWrap::Wrap;
        row.column_gap = Length::px(4);
        std::vector<NodeId>& rows = kids;
        NodeId last_rows[8];
        for (int r = 0; r < 8; ++r) {
            rows.clear();
            for (int i = 0; i < 40; ++i) {
                Style item = sized(float(20 + i % 7), 10);
                item.flex_grow = float(i % 3);
                if (i % 11 == 0) {
                    item.position = Position::Absolute;
                    item.inset.left = Length::px(3);
                }
                rows.push_back(e.add_node(item, {}));
            }
            Style block;
            block.margin.top = Length::px(5);
            const NodeId inner = e.add_node(row, rows);
            last_rows[r] = e.add_node(block, std::span<const NodeId>(&inner, 1));
        }
        Style root;
        root.position = Position::Relative;
        const NodeId r = e.add_node(root, std::span<const NodeId>(last_rows, 8));
        e.compute(r, AvailableSpace::definite(600), AvailableSpace::definite(400));
    };
    build();
    build();
    const long before = g_allocations.load();
    build();
    EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
