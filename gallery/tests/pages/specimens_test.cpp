// The specimen layout helpers, the specimen filter's helpers and the dot grid, driven in a headless
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/gallery.hpp"
#include "control/globals.hpp"
#include "pages/dot_grid.hpp"
#include "pages/specimens.hpp"
#include "pages_fixture.hpp"
#include "../fake_env.hpp"

namespace {

using namespace gallery::pages;
using pages_test::block;
using pages_test::PageWindow;

// ------------------------------------------------------------------------------------ dot grid

// However large the stage, its dots are one quad over its bounds.
TEST(DotGrid, AStagePaintsItsDotsAsOneQuad) {
    PageWindow w({400, 300});
    const ui::Hsla color = dot_color(ui::Hsla{0.6f, 0.1f, 0.45f, 1});
    // The box starts 250 px down and is 200 px high, so it ends at y 450, past the bottom of the
    // 300 px window. The test therefore also covers a stage that is partly out of view: its quad
    // must keep the full 200 px height.
    w.show([&](ui::Window&, ui::App&) {
        return ui::div().size_full().child(
            ui::div().relative().mt(ui::px(250)).w(ui::px(300)).h(ui::px(200)).child(dot_layer(color)));
    });
    std::vector<ui::Quad> grids;
    // The scene can hold quads of other kinds, so the dot quads are picked out by background kind
    // before they are counted.
    for (const ui::Quad& q : w.t.window().scene().quads())
        if (q.background.kind == ui::Background::Kind::Dots) grids.push_back(q);
    // A fatal assertion, because grids[0] is read right after it and does not exist when no dot
    // quad was painted.
    ASSERT_EQ(grids.size(), 1u);
    EXPECT_EQ(grids[0].bounds, (ui::Bounds{{0, 250}, {300, 200}}));
    EXPECT_EQ(grids[0].background, ui::Background::dots(color, DOT_PITCH, DOT_SIZE));
}

TEST(DotGrid, ColourKeepsHueSaturationLightnessAndReplacesAlpha) {
    // Three input alphas must give the same 0.22. If the function scaled the alpha instead of
    // replacing it, 0 would stay 0 and 0.5 would become 0.11, so the first two rounds would fail.
    for (const float alpha : {0.0f, 0.5f, 1.0f}) {
        const ui::Hsla muted{0.6f, 0.1f, 0.45f, alpha};
        EXPECT_EQ(dot_color(muted), (ui::Hsla{0.6f, 0.1f, 0.45f, 0.22f}));
    }
}

// ------------------------------------------------------------------------------------ el_id, els

TEST(ElementHelpers, ElIdIsANameIdOfTheText) {
    EXPECT_EQ(el_id("btn-v-Primary"), ui::ElementId("btn-v-Primary"));
    // The two texts differ in the case of one letter, so ids must not fold case.
    EXPECT_NE(el_id("btn-v-Primary"), el_id("btn-v-primary"));
}

TEST(ElementHelpers, ElsKeepsThePresentItemsInOrder) {
    PageWindow w;
    w.show([](ui::Window&, ui::App&) {
        // Empty optionals sit both between two blocks and at the end, so a helper that stopped at
        // the first gap would lose "c", and one that kept gaps would return four entries.
        std::vector<std::optional<ui::Div>> items;
        items.emplace_back(block("a", 10, 10));
        items.emplace_back(std::nullopt);
        items.emplace_back(block("c", 10, 10));
        items.emplace_back(std::nullopt);
        // The list is checked here, inside the build callback, because it is moved into the row
        // below and can't be inspected once the frame is drawn.
        ElementList list = els(items);
        EXPECT_EQ(list.size(), 2u);
        EXPECT_EQ(*list[0].element_id(), ui::ElementId("a"));
        EXPECT_EQ(*list[1].element_id(), ui::ElementId("c"));
        EXPECT_TRUE(els(std::vector<std::optional<ui::Div>>{}).empty());
        // A list splices into a helper's arguments beside single children.
        return row(block("first", 10, 10), std::move(list), block("last", 10, 10));
    });
    const float y = w.bounds("first").origin.y;
    // Strictly rising x positions show that the list's items landed between the two single
    // children and in their own order. The equal y of "first" and "last" shows that the row did
    // not wrap, without which comparing x would say nothing about order.
    EXPECT_LT(w.bounds("first").origin.x, w.bounds("a").origin.x);
    EXPECT_LT(w.bounds("a").origin.x, w.bounds("c").origin.x);
    EXPECT_LT(w.bounds("c").origin.x, w.bounds("last").origin.x);
    EXPECT_EQ(w.bounds("last").origin.y, y);
}

// ------------------------------------------------------------------------------------ list helpers

// A helper in a parent `parent_width` wide; reports the bounds of its children "c0", "c1", ...
struct Laid {
    // Index i holds the bounds of the element with id "c" followed by i, in window coordinates.
    std::vector<ui::Bounds> children;
};

// The helper comes in as a callable, not as a finished element, so that it is built inside the
// window's build callback. The outer column aligns its items to the start and has the fixed parent
// width; the "helper" box fills that width and stretches its own children, so a helper that ends
// up narrower does so by its own rule.
template <class F>
Laid lay_out(float parent_width, F helper) {
    PageWindow w({1000, 800});
    w.show([&](ui::Window&, ui::App&) {
        return ui::div().flex().flex_col().items_start().w(ui::px(parent_width)).child(
            ui::div().id("helper").w_full().flex().flex_col().child(helper()));
    });
    Laid out;
    // The loop has no upper bound and ends at the first id without bounds. Children must be
    // numbered from c0 without gaps: with c0, c1 and c3, two entries come back and c3 is missed.
    for (int i = 0;; ++i) {
        auto b = w.t.bounds_of(ui::ElementId(ui::SharedString(std::string("c").append(std::to_string(i)))));
        if (!b) break;
        out.children.push_back(*b);
    }
    return out;
}

TEST(ListHelpers, WidthRules) {
    // wide_col: 576 in a wider parent, the parent's width in a narrower one; children stretch.
    for (const auto& [parent, width] : std::vector<std::pair<float, float>>{{800, 576}, {400, 400}}) {
        Laid laid = lay_out(parent, [] {
            // The child sets a height but no width, so the width measured is the one the column
            // gives it.
            return wide_col(ui::div().id("c0").h(ui::px(10)));
        });
        ASSERT_EQ(laid.children.size(), 1u);
        EXPECT_EQ(laid.children[0].size.width, width) << parent;
    }
    // field_col is 256 whatever its children ask for, even with none; stretch_col fills the parent.
    Laid field = lay_out(800, [] { return field_col(ui::div().id("c0").h(ui::px(10)), block("c1", 400, 10)); });
    // c1 asks for 400 px, yet c0 must still measure 256, which shows that a wide child does not
    // push the column wider.
    ASSERT_EQ(field.children.size(), 2u);
    EXPECT_EQ(field.children[0].size.width, 256);
    EXPECT_EQ(field.children[1].origin.y - field.children[0].origin.y, 22);  // 10 high + 12 gap
    Laid stretch = lay_out(700, [] { return stretch_col(ui::div().id("c0").h(ui::px(10))); });
    EXPECT_EQ(stretch.children[0].size.width, 700);
    Laid wide = lay_out(800, [] { return wide_col(ui::div().id("c0").h(ui::px(10)), ui::div().id("c1").h(ui::px(10))); });
    EXPECT_EQ(wide.children[1].origin.y - wide.children[0].origin.y, 26);  // 16 gap
    // The extra column aligned to the start keeps the surrounding "helper" box from stretching the
    // demo, so the 320 px measured comes from fixed_demo's own argument.
    Laid fixed = lay_out(800, [] { return ui::div().flex().flex_col().items_start().child(fixed_demo(320, ui::div().id("c0").h(ui::px(5)))); });
    EXPECT_EQ(fixed.children[0].size.width, 320);
    // An empty field_col has no child to measure, so c0 is wrapped around it here. The wrapper
    // sits in a column aligned to the start and shrinks to its content, which makes its width that
    // of the empty column.
    Laid empty_field = lay_out(800, [] { return ui::div().flex().flex_col().items_start().child(ui::div().id("c0").child(field_col())); });
    EXPECT_EQ(empty_field.children[0].size.width, 256);
    Laid field_only = lay_out(800, [] { return demo_field(ui::div().id("c0").h(ui::px(5))); });
    EXPECT_EQ(field_only.children[0].size.width, 256);
}

TEST(ListHelpers, ColKeepsWidthsLeftAligned) {
    // The blocks have different widths, so a column that stretched its children would fail the
    // size checks, and one that centred them would fail the comparison of x: 100 and 40 px centred
    // would start 30 px apart.
    Laid laid = lay_out(600, [] { return col(block("c0", 100, 10), block("c1", 40, 10)); });
    ASSERT_EQ(laid.children.size(), 2u);
    EXPECT_EQ(laid.children[0].size.width, 100);
    EXPECT_EQ(laid.children[1].size.width, 40);
    EXPECT_EQ(laid.children[0].origin.x, laid.children[1].origin.x);
    EXPECT_EQ(laid.children[1].origin.y - laid.children[0].origin.y, 22);
}

TEST(ListHelpers, RowWrapsOntoCentredLines) {
    // Five 100 px children in 300 px: two per line (100 + 12 + 100 + 12 + 100 = 336 > 300).
    Laid laid = lay_out(300, [] {
        return row(block("c0", 100, 20), block("c1", 100, 20), block("c2", 100, 20), block("c3", 100, 20),
                   block("c4", 100, 20));
    });
    ASSERT_EQ(laid.children.size(), 5u);
    // The lines are c0 with c1, c2 with c3, and c4 alone, so comparing c0, c2 and c4 vertically
    // steps from line to line.
    EXPECT_EQ(laid.children[0].origin.y, laid.children[1].origin.y);
    EXPECT_EQ(laid.children[2].origin.y - laid.children[0].origin.y, 32);  // 20 high + 12 between lines
    EXPECT_EQ(laid.children[4].origin.y - laid.children[2].origin.y, 32);
    // Lines are centred: 212 px of two items leave 44 px each side; the lone last item sits mid-line.
    EXPECT_EQ(laid.children[0].origin.x, 44);
    // One item's 100 px width plus the 12 px gap. The x values 44 and 100 can be compared directly
    // because the parent starts at the window's left edge; the last is (300 - 100) / 2.
    EXPECT_EQ(laid.children[1].origin.x - laid.children[0].origin.x, 112);
    EXPECT_EQ(laid.children[4].origin.x, 100);
}

TEST(OneElementHelpers, SpecIsAsWideAsItsLongerLabelWithTheElementCentred) {
    PageWindow w;
    w.show([](ui::Window&, ui::App& app) {
        // The column aligned to the start lets "cell" shrink to the width of the spec. Stretched
        // to the window, it would pass the width check whatever the label's length.
        return ui::div().flex().flex_col().items_start().child(
            ui::div().id("cell").child(spec("A rather long label for a tiny element", block("el", 10, 10), app)));
    });
    const ui::Bounds cell = w.bounds("cell");
    const ui::Bounds el = w.bounds("el");
    // The element is 10 px wide, so a width above 100 can only come from the label. The exact
    // figure depends on text measurement and is not pinned.
    EXPECT_GT(cell.size.width, 100);
    // Adding 5, half the element's width, gives its centre. The tolerance allows for a label whose
    // measured width is not a whole number.
    EXPECT_NEAR(el.origin.x + 5, cell.origin.x + cell.size.width / 2, 0.5f);
    EXPECT_EQ(el.origin.y, cell.origin.y);  // the element above the label
}

TEST(OneElementHelpers, SpecBlockPutsTheLabelAboveAFullWidthElement) {
    PageWindow w;
    w.show([](ui::Window&, ui::App& app) {
        // "el" has no width of its own, so the 300 px expected below is the cell's width passed on
        // by spec_block.
        return ui::div().id("cell").w(ui::px(300)).child(spec_block("Label", ui::div().id("el").h(ui::px(10)), app));
    });
    EXPECT_EQ(w.bounds("el").size.width, 300);
    EXPECT_GT(w.bounds("el").origin.y, w.bounds("cell").origin.y + 6);
}

// ------------------------------------------------------------------------------------ specimen filter

TEST(SpecimenBody, PassesWantedSpecimensUnchangedAndDropsTheRest) {
    // One filter value, the ids that must be drawn under it, and whether a specimen is reported as
    // found. Without a filter all three are drawn, yet found stays false: it tells of a match, not
    // of something being visible.
    struct Case {
        std::optional<std::string> filter;
        std::vector<std::string> shown;
        bool found;
    };
    // Matching is exact: other letter case or a trailing space matches nothing, and then no
    // specimen is drawn.
    const std::vector<Case> cases = {
        {std::nullopt, {"sw-main", "sw-size-Sm", "sw-size-Lg"}, false},
        {"sw-main", {"sw-main"}, true},
        {"sw-size-Lg", {"sw-size-Lg"}, true},
        {"SW-MAIN", {}, false},
        {"sw-main ", {}, false},
    };
    for (const Case& c : cases) {
        PageWindow w;
        // The filter is set before the first build because specimen_body decides during the build.
        // A new window for each case keeps one case's filter out of the next.
        gallery::control::set_specimen_filter(w.app(), c.filter);
        bool found = false;
        w.show([&](ui::Window&, ui::App& app) {
            auto out = ui::div()
                           .child(specimen_body("sw-main", block("sw-main", 20, 20), app))
                           .child(row(specimen_body("sw-size-Sm", block("sw-size-Sm", 20, 20), app),
                                      specimen_body("sw-size-Lg", block("sw-size-Lg", 20, 20), app)));
            // Read after the three specimen_body calls and within the same build, so that the
            // answer covers this frame's specimens.
            found = specimen_found(app);
            return out;
        });
        for (const char* id : {"sw-main", "sw-size-Sm", "sw-size-Lg"}) {
            // std::find compares std::string with const char* here, which compares the text and
            // not the pointers.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(w.shows(id), expected) << c.filter.value_or("<none>") << " " << id;
        }
        EXPECT_EQ(found, c.found) << c.filter.value_or("<none>");
    }
}

TEST(SpecimenPreview, CentresTheSpecimenOnTheThemeBackgroundOverDots) {
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        PageWindow w({400, 300});
        // The theme must be in place before the preview is built, since the colours checked below
        // are those of this theme.
        orvane::ThemeProvider::init_with(theme, w.app());
        w.show([](ui::Window&, ui::App& app) { return specimen_preview(block("spec", 40, 20), app); });
        const ui::Bounds b = w.bounds("spec");
        // (400 - 40) / 2 = 180 across and (300 - 20) / 2 = 140 down.
        EXPECT_EQ(b.origin.x, 180);
        EXPECT_EQ(b.origin.y, 140);
        const auto& c = theme.colors;
        std::size_t grids = 0;
        bool background = false;
        for (const ui::Quad& q : w.t.scene().quads()) {
            // Quads of any other size, such as one for the 40 by 20 specimen, say nothing about
            // the backdrop and are skipped.
            if (q.bounds.size != ui::Size{400, 300}) continue;
            if (q.background.kind == ui::Background::Kind::Dots) {
                ++grids;
                EXPECT_EQ(q.background, ui::Background::dots(dot_color(c.muted), DOT_PITCH, DOT_SIZE));
            } else {
                // The flag accumulates, so one full-size quad in the theme's background colour is
                // enough, whatever other full-size quads the scene holds.
                background = background || q.background.color == c.background;
            }
        }
        EXPECT_TRUE(background);
        EXPECT_EQ(grids, 1u);  // the dots over the whole preview
    }
}

// ------------------------------------------------------------------------------------ overlay demo

TEST(OverlayDemo, TriggerStoresTheFlagOrNothingIsBuiltWhenUnwanted) {
    for (const bool wanted : {true, false}) {
        PageWindow w;
        // The filter names a key other than "md-form", so the demo must leave out both its trigger
        // and its overlay.
        if (!wanted) gallery::control::set_specimen_filter(w.app(), "md-other");
        auto g = w.app().make<gallery::Gallery>(w.app(), gallery_test::env({}));
        w.show([g](ui::Window&, ui::App& app) {
            (void)g.read(app);  // this window redraws when the Gallery notifies
            return g.update(app, [&](gallery::Gallery& gallery, ui::Context<gallery::Gallery>& cx) {
                // The flag chooses the id of the overlay's block, so the id found on screen tells
                // which value the latest build saw.
                const bool open = gallery.demo_overlay("md-form");
                return ui::div().w_full().child(overlay_demo("md-form", "Open form",
                                                             block(open ? "overlay-open" : "overlay-closed", 10, 10), cx));
            });
        });
        EXPECT_EQ(w.shows("md-form-open"), wanted);
        EXPECT_EQ(w.shows("overlay-closed"), wanted);
        // The rest clicks the trigger, which does not exist in the filtered case.
        if (!wanted) continue;
        EXPECT_TRUE(w.t.shows_text("Open form"));
        // The second press finds the flag already true and must leave it so: the trigger sets the
        // flag and does not toggle it.
        for (int press = 0; press < 2; ++press) {
            w.t.click(ui::ElementId("md-form-open"));
            EXPECT_TRUE(g.read(w.app()).demo_flag("md-form", false));
            EXPECT_TRUE(w.shows("overlay-open"));
        }
    }
}

}  // namespace
