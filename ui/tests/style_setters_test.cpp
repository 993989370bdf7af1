/*
 * Checks that style setters called on a named builder change it in place and end in the same style
 * as one chained expression, and that children and listeners added that way reach the rendered
 * window.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ui/testing.hpp"

namespace {

using ui::div;
using ui::Div;
using ui::px;

const ui::Hsla bg_red = ui::rgb(0xff0000);

// The field list expands to one EXPECT_EQ per box field, and #name puts the field's name into the
// failure message.
void expect_same_box_style(const ui::PartialStyle& a, const ui::PartialStyle& b) {
#define UI_FIELD(type, name, init) EXPECT_EQ(a.name, b.name) << #name;
    UI_BOX_STYLE_FIELDS(UI_FIELD)
#undef UI_FIELD
}

TEST(StyleSetters, ANamedBuilderTakesTheSettersInPlace) {
    Div chained = div().w(px(120)).gap(px(8)).p(px(4)).m_auto().rounded(8).bg(bg_red).flex_col().hidden();
    Div named = div();
    named.w(120).gap(8);  // bare numbers are pixels
    named.p(4).m_auto();
    named.when(true, [](Div d) { return std::move(d).rounded(8); });
    // A false condition must skip the callback, or the width of 120 would become 1.
    named.when(false, [](Div d) { return std::move(d).w(1); });
    named.when_some(std::optional<ui::Hsla>(bg_red), [](Div d, ui::Hsla c) { return std::move(d).bg(c); });
    named.flex_col().hidden();
    expect_same_box_style(named.style_refinement(), chained.style_refinement());
}

TEST(StyleSetters, NamedBoxesKeepChildrenAndListeners) {
    ui::TestWindow t;
    int clicks = 0;
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        Div root = div().flex_col();
        for (int i = 0; i < 3; ++i) root.child(div().h(10));
        Div button = div().id("button").w(40).h(20);
        button.on_click([&](const ui::ClickEvent&, ui::Window&, ui::App&) { ++clicks; });
        root.child(std::move(button));
        return root;
    });
    t.draw();
    ASSERT_TRUE(t.bounds_of("button"));
    // Three rows of height 10 sit above the button in the column: 3 * 10 = 30.
    EXPECT_EQ(t.bounds_of("button")->origin.y, 30);
    t.click("button");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
