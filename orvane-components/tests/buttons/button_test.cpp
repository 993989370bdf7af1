/*
 * These tests draw buttons, button groups and a few related controls in a headless window, then
 * compare the painted quads, glyphs, bounds and accessibility nodes with expected values. Most of
 * them build an element through `show`, drive it with simulated pointer, key and clock input on
 * `t`, and look the result up again by element id. Colours are mostly read from the live theme, so
 * a palette change does not break the expectations, while sizes and radii are written out as
 * numbers. A press counter in the fixture records whether input reached the handler. One test uses
 * no fixture at all, because the colour choice it checks depends only on the values passed in.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "orvane/components/button.hpp"
#include "orvane/components/button_group.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/link.hpp"
#include "orvane/components/toggle_button.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Button;
using orvane::ButtonGroup;
using orvane::Size;
using orvane::Variant;

// The fixture is built afresh for each test, so `presses` starts at 0 there; inside one test it
// keeps adding up across several `show` calls unless the test sets it back.
struct Buttons : orvane_test::ComponentTest {
    Buttons() : ComponentTest({.tab_stops = orvane_test::TabStops::After}) {}
    int presses = 0;
    // The handler holds a bare pointer to the fixture and not a counter of its own, so handlers
    // given to several buttons all add to the same `presses`.
    orvane::OnPress count() {
        return [this](const ui::ClickEvent&, ui::Window&, ui::App&) { ++presses; };
    }
};

// Hover and pressed fills agree in every row but Outline, whose hover is the default colour at
// alpha 0.6 and whose press is that colour unthinned. A change that merges the two states
// therefore shows up only in that row.
TEST_F(Buttons, VariantsTakeTheirFillsAndTextFromThePalette) {
    const auto& c = colors();
    struct Case {
        Variant variant;
        ui::Hsla rest, hover, pressed, text;
    };
    const ui::Hsla clear = ui::transparent_black();
    // Hue, saturation and lightness are copied and the alpha is set to 0.6 outright, not
    // multiplied into the alpha the colour had.
    const ui::Hsla outline_hover{c.default_.color.h, c.default_.color.s, c.default_.color.l, 0.6f};
    for (const Case& k : {
             Case{Variant::Primary, c.accent.color, c.accent.hover(), c.accent.hover(), c.accent.foreground},
             Case{Variant::Secondary, c.default_.color, c.default_.hover(), c.default_.hover(),
                  c.accent.soft_foreground(c.foreground)},
             Case{Variant::Tertiary, c.default_.color, c.default_.hover(), c.default_.hover(), c.foreground},
             Case{Variant::Outline, clear, outline_hover, c.default_.color, c.default_.foreground},
             Case{Variant::Ghost, clear, c.default_.color, c.default_.color, c.default_.foreground},
             Case{Variant::Danger, c.danger.color, c.danger.hover(), c.danger.hover(), c.danger.foreground},
             Case{Variant::DangerSoft, c.danger.soft(), c.danger.soft_hover(), c.danger.soft_hover(),
                  c.danger.soft_foreground(c.foreground)},
         }) {
        // The trace puts the variant's name into a failure message, since the four values compared
        // would not say which row they came from.
        SCOPED_TRACE(k.variant.name());
        EXPECT_EQ(orvane::button_hover_colors(k.variant, app), (orvane::util::FillPair{k.rest, k.hover}));
        EXPECT_EQ(orvane::button_pressed_fill(k.variant, app), k.pressed);
        EXPECT_EQ(orvane::button_foreground(k.variant, app), k.text);
    }
}

// Each case pairs a set of colour sources with a paint state and names the source that must win.
// For text the order seen here is sx, then the state's own recipe colour, then more general recipe
// colours, then the variant's text.
TEST(ButtonColors, EachStateTakesItsFillAndTextFromTheSources) {
    using orvane::button::ColorSources;
    using orvane::button::PaintState;
    // Every colour in this test is a different number, so a matching result can have come from one
    // source only. Two equal values would let a wrong choice pass unseen.
    const orvane::button::VariantColors variant{ui::rgb(0x000001), ui::rgb(0x000002), ui::rgb(0x000003),
                                                ui::rgb(0x000004)};
    const ui::Hsla rest = variant.rest, hover = variant.hover, pressed = variant.pressed, text = variant.text;
    const ui::Hsla bg = ui::rgb(0x000100), recipe_hover = ui::rgb(0x000200), recipe_pressed = ui::rgb(0x000300);
    const ui::Hsla own_hover = ui::rgb(0x000400), sx_bg = ui::rgb(0x000500);
    const ui::Hsla fg = ui::rgb(0x010000), hover_fg = ui::rgb(0x020000), pressed_fg = ui::rgb(0x030000);
    const ui::Hsla disabled_fg = ui::rgb(0x040000), style_text = ui::rgb(0x050000), sx_text = ui::rgb(0x060000);

    const ColorSources plain{.variant = variant};
    const ColorSources recipe_bg{.variant = variant, .recipe = {.background = bg}};
    const ColorSources recipe_fills{.variant = variant,
                                    .recipe = {.background = bg, .hover_bg = recipe_hover, .pressed_bg = recipe_pressed}};
    // The recipe and the instance both give a hover fill here; with only one of them set, the row
    // could not show which takes precedence.
    const ColorSources own_hover_fill{.variant = variant, .recipe = {.hover_bg = recipe_hover}, .hover_bg = own_hover};
    const ColorSources sx_fill{.variant = variant, .recipe = {.background = bg}, .sx_background = sx_bg};
    // All five recipe text colours are set together, so each state has to pick its own: at rest
    // both `fg` and `style_text` are candidates and `fg` is expected, while an inert button must
    // take `disabled_fg`.
    const ColorSources texts{.variant = variant,
                             .recipe = {.foreground = fg,
                                        .hover_foreground = hover_fg,
                                        .pressed_foreground = pressed_fg,
                                        .disabled_foreground = disabled_fg,
                                        .style_text = style_text}};
    // With only the hover colour set, the fallbacks become visible: a press borrows `hover_fg`,
    // but rest goes back to the variant's text.
    const ColorSources hover_text{.variant = variant, .recipe = {.hover_foreground = hover_fg}};
    const ColorSources style_only{.variant = variant, .recipe = {.style_text = style_text}};
    // Starting from a copy of `texts` leaves every recipe colour competing with the sx one, so the
    // sx rows prove precedence and not just a fallback.
    ColorSources sx_texts = texts;
    sx_texts.sx_text = sx_text;

    struct Case {
        // A reference is enough because the sources are locals declared before the table and live
        // until the test ends.
        const ColorSources& sources;
        PaintState state;
        ui::Hsla fill, text;
    };
    // The inert rows treat the two backgrounds differently: `recipe_bg` falls back to the
    // variant's `rest`, while `sx_fill` still paints `sx_bg`. The recipe's background is thus
    // dropped for an inert button and the sx one is kept.
    const Case cases[] = {
        {plain, PaintState::Rest, rest, text},
        {plain, PaintState::Hovered, hover, text},
        {plain, PaintState::Pressed, pressed, text},
        {plain, PaintState::Inert, rest, text},
        {recipe_bg, PaintState::Rest, bg, text},
        {recipe_bg, PaintState::Hovered, bg, text},          // without a hover fill the background holds
        {recipe_bg, PaintState::Pressed, pressed, text},     // the press shows its own fill over any background
        {recipe_bg, PaintState::Inert, rest, text},          // an inert button keeps the variant's fill
        {recipe_fills, PaintState::Hovered, recipe_hover, text},
        {recipe_fills, PaintState::Pressed, recipe_pressed, text},
        {own_hover_fill, PaintState::Rest, rest, text},
        {own_hover_fill, PaintState::Hovered, own_hover, text},  // the instance's hover fill beats the recipe's
        {sx_fill, PaintState::Rest, sx_bg, text},              // sx beats the recipe's background
        {sx_fill, PaintState::Hovered, sx_bg, text},
        {sx_fill, PaintState::Inert, sx_bg, text},
        {texts, PaintState::Rest, rest, fg},                   // the foreground beats the style's own colour
        {texts, PaintState::Hovered, hover, hover_fg},
        {texts, PaintState::Pressed, pressed, pressed_fg},
        {texts, PaintState::Inert, rest, disabled_fg},
        {hover_text, PaintState::Pressed, pressed, hover_fg},  // a press without its own colour keeps the hover's
        {hover_text, PaintState::Rest, rest, text},
        {style_only, PaintState::Hovered, hover, style_text},
        {sx_texts, PaintState::Pressed, pressed, sx_text},     // sx beats every recipe colour
        {sx_texts, PaintState::Inert, rest, sx_text},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(orvane::button::colors(c.sources, c.state), (orvane::button::Colors{c.fill, c.text}))
            << "row " << i << ", " << c.state.name();
    }
}

TEST_F(Buttons, ARestingButtonPaintsItsFillAtTheControlRadius) {
    show([] { return Button("save").label("Save"); });
    const ui::Bounds b = *t.bounds_of("save");
    // Without this flag the loop would pass when no quad matched, since the radius is checked only
    // inside the condition.
    bool found = false;
    for (const auto& q : t.scene().quads()) {
        // Colour and bounds must both match, because other quads in the scene may share one of
        // them.
        if (q.background.color == colors().accent.color && q.bounds == b) {
            found = true;
            EXPECT_FLOAT_EQ(q.corner_radii.top_left, 18);  // 24, clamped to half the height
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(Buttons, TheOutlineBorderIsDrawnAllRoundAndDroppedAtGroupSeams) {
    show([] {
        return ui::div().flex_col().gap(ui::px(8)).child(Button("alone").label("A").variant(Variant::Outline)).child(
            ButtonGroup().variant(Variant::Outline).button(Button("first").label("B")).button(Button("last").label("C")));
    });
    // Returns the border widths of the first quad that has exactly the element's bounds and the
    // theme's border colour. If none is found it gives zero on all sides, which differs from each
    // expected value below, so a missing border fails the test.
    const auto border_of = [&](const char* id) {
        const ui::Bounds b = *t.bounds_of(ui::ElementId(std::string_view(id)));
        for (const auto& q : t.scene().quads())
            if (q.bounds == b && q.border_color == colors().border) return q.border_widths;
        return ui::Edges<float>{};
    };
    EXPECT_EQ(border_of("alone"), ui::Edges<float>::all(1));
    // Both sides of the seam are open: the first member has no right border and the last has no
    // left one, so no line is drawn where they meet.
    EXPECT_EQ(border_of("first"), (ui::Edges<float>{1, 0, 1, 1}));  // top, right, bottom, left
    EXPECT_EQ(border_of("last"), (ui::Edges<float>{1, 1, 1, 0}));
}

TEST_F(Buttons, SizesSetHeightPaddingAndTheIconSquare) {
    struct Case {
        Size size;
        bool icon_only;
        std::optional<float> width;
        ui::Size expected;
    };
    // The first three rows leave the width unset, so the square must follow from the size's
    // height: 32, 36 and 40.
    for (const Case& k : {
             Case{Size::Sm, true, std::nullopt, {32, 32}},
             Case{Size::Md, true, std::nullopt, {36, 36}},
             Case{Size::Lg, true, std::nullopt, {40, 40}},
             Case{Size::Lg, true, 90.0f, {90, 40}},  // an explicit width wins over the square
         }) {
        show([k] {
            Button b = Button("b").size(k.size).is_icon_only(k.icon_only).aria_label("Icon");
            // Full width is switched on together with the explicit width, so 90 has to beat both
            // the 40 px icon square and the stretching.
            if (k.width) b.width(*k.width).full_width(true);
            return b;
        });
        EXPECT_EQ(t.bounds_of("b")->size, k.expected) << k.size.name();
    }
    // Padding: the same label is 8 px wider on Md (16 a side) than on Sm (12 a side).
    show([] { return ui::div().child(Button("sm").label("Go").size(Size::Sm)).child(Button("md").label("Go")); });
    // The difference is 2 × (16 − 12) = 8. It comes out exactly only while both sizes draw the
    // label at the same text width.
    EXPECT_FLOAT_EQ(t.bounds_of("md")->size.width - t.bounds_of("sm")->size.width, 8);
}

// Keyboard presses have two halves: key down arms the button and key up fires it, provided the
// focus has stayed. The steps depend on each other, as the first click supplies the focus that the
// keys need.
TEST_F(Buttons, PointerClickEnterAndSpaceOnReleasePressAnInteractiveButton) {
    show([this] { return Button("save").label("Save").on_press(count()); });
    t.click("save");
    EXPECT_EQ(presses, 1);  // the click also focused it
    for (const char* key : {"enter", "space"}) {
        t.key_down(key);
        EXPECT_EQ(presses, 1) << key;  // not before the release
        t.key_up(key);
        EXPECT_EQ(presses, 2) << key;
        // Back to the count left by the click, so that the second key is checked against the same
        // 1 and 2 as the first.
        presses = 1;
    }
    // Enter with a modifier held is not a press, even though the button still has the focus.
    t.press("ctrl-enter");
    EXPECT_EQ(presses, 1);
    // Focus moving away before the release drops the keyboard click.
    t.key_down("enter");
    // The focus moves between key down and key up, so the release arrives when the button is no
    // longer focused and the count must stay at 1.
    t.window().focus_next();
    t.key_up("enter");
    EXPECT_EQ(presses, 1);
}

TEST_F(Buttons, DisabledAndPendingButtonsIgnoreClicksAndKeys) {
    struct Case {
        bool disabled, pending, focusable;
    };
    // The rows differ in focus: a disabled button leaves the tab order, while a pending one stays
    // in it and still ignores input.
    for (const Case& k : {Case{true, false, false}, Case{false, true, true}}) {
        presses = 0;
        // The content callback writes the state it was last drawn with into this local by
        // reference, so it must be declared outside the builder and outlive the draws below.
        orvane::util::InteractiveState seen;
        show([this, k, &seen] {
            return Button("b")
                .label("B")
                .is_disabled(k.disabled)
                .is_pending(k.pending)
                .on_press(count())
                .content([&seen](const orvane::util::InteractiveState& s) -> ui::AnyElement {
                    seen = s;
                    return ui::Text("B");
                });
        });
        t.click("b");
        // The click may have moved the focus, so it is cleared first; `focus_next` then lands on
        // the first tab stop, which is the button itself only in the pending case.
        t.window().blur();
        t.window().focus_next();
        // A fresh draw runs the content callback again; without it `seen` could still hold the
        // state from before the focus moved.
        t.draw();
        t.press("enter");
        t.press("space");
        EXPECT_EQ(presses, 0);
        // The click above put the pointer on the button, so this also checks that an inert button
        // does not report hover.
        EXPECT_FALSE(seen.is_hovered || seen.is_pressed);
        EXPECT_EQ(seen.is_pending, k.pending);
        // A disabled button is no tab stop, so the first stop is the other button.
        EXPECT_EQ(seen.is_focused, k.focusable);
        const auto recorded = orvane::util::focused_bounds(t.window(), app);
        ASSERT_TRUE(recorded.has_value());
        // Something is focused in both cases, so the bounds are compared to tell whether it is
        // this button or the other stop.
        EXPECT_EQ(*recorded == *t.bounds_of("b"), k.focusable);
    }
}

TEST_F(Buttons, TheAccessibleNameIsTheAriaLabelElseTheLabel) {
    show([] {
        return ui::div()
            .child(Button("a").label("Save"))
            .child(Button("b").label("X").aria_label("Close dialog"))
            .child(Button("c").content([](const orvane::util::InteractiveState&) -> ui::AnyElement {
                // The drawn text differs from the label on purpose: the name must come from
                // `label`, even when `content` replaces what is painted.
                return ui::Text("drawn");
            }).label("Named"));
    });
    for (const char* name : {"Save", "Close dialog", "Named"}) {
        const ui::AccessNode* n = node_named(name);
        ASSERT_NE(n, nullptr) << name;
        EXPECT_EQ(n->props.role, ui::Role::Button);
        // A plain button has no pressed state at all, which is not the same as reporting `false`.
        EXPECT_FALSE(n->props.pressed.has_value());
    }
    // An aria label replaces the visible label as the name; a second node still called "X" would
    // mean both were exposed.
    EXPECT_EQ(node_named("X"), nullptr);
}

// An explicit `false` counts as a choice, so the builder has to tell "set to false" from "never
// set". If the two were merged, a group default of `true` would override the member.
TEST_F(Buttons, GroupDefaultsNeverOverrideAMembersOwnChoice) {
    // The member's own values are set before the defaults arrive, so the defaults must fill only
    // what is still unset and not simply write over it.
    Button own = Button("own")
                     .variant(Variant::Outline)
                     .size(Size::Lg)
                     .is_disabled(false)
                     .full_width(false)
                     .group_defaults(Variant::Secondary, Size::Sm, true, true);
    EXPECT_EQ(own.resolved_variant(), Variant::Outline);
    EXPECT_FALSE(own.is_full_width());
    Button plain = Button("plain").group_defaults(Variant::Secondary, Size::Sm, true, true);
    EXPECT_EQ(plain.resolved_variant(), Variant::Secondary);
    EXPECT_TRUE(plain.is_full_width());

    // The same rule seen through a rendered group: the first member opts out of the size and the
    // disabled state, the second takes both from the group, giving heights of 40 and 32.
    show([this] {
        return ButtonGroup()
            .id("grp")
            .variant(Variant::Secondary)
            .size(Size::Sm)
            .is_disabled(true)
            .button(Button("own").label("Own").size(Size::Lg).is_disabled(false).on_press(count()))
            .button(Button("plain").label("Plain").on_press(count()));
    });
    EXPECT_FLOAT_EQ(t.bounds_of("own")->size.height, 40);
    EXPECT_FLOAT_EQ(t.bounds_of("plain")->size.height, 32);
    t.click("own");
    t.click("plain");
    // Both members add to the same counter, so 1 means that exactly one of the two clicks got
    // through.
    EXPECT_EQ(presses, 1);
    const ui::AccessNode* group = t.access_node("grp");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->props.role, ui::Role::Group);
}

TEST_F(Buttons, AGroupsEdgesCountChildElementsAndRoundOnlyOuterCorners) {
    // The arguments are the position and the number of members: index 0 of 1 has no neighbour,
    // index 1 of 3 has one on each side.
    EXPECT_EQ(orvane::group_edge_at(0, 1), orvane::GroupEdge::Only);
    EXPECT_EQ(orvane::group_edge_at(1, 3), orvane::GroupEdge::Middle);
    // The plain div is the third element. If only buttons were counted, "b" would be the last of
    // two and would get rounded right corners.
    show([] {
        return ButtonGroup()
            .button(Button("a").label("A"))
            .button(Button("b").label("B"))
            .child(ui::div().id("c").w(ui::px(20)).h(ui::px(36)));
    });
    // Corners run clockwise from the top left, so 18 in the first and last places rounds the left
    // side only.
    EXPECT_EQ(fill_quad("a")->corner_radii, (ui::Corners<float>{18, 0, 0, 18}));  // 24, clamped to half the height
    EXPECT_EQ(fill_quad("b")->corner_radii, (ui::Corners<float>{0, 0, 0, 0}));  // middle, since the child counts
    // Members touch: no gap between them.
    EXPECT_FLOAT_EQ(t.bounds_of("a")->origin.x + t.bounds_of("a")->size.width, t.bounds_of("b")->origin.x);
}

TEST_F(Buttons, AnSxBackgroundHoldsThroughHoverUnlessAHoverFillIsGiven) {
    const ui::Hsla red = ui::rgb(0xdc2626), blue = ui::rgb(0x2563eb);
    struct Case {
        std::optional<ui::Hsla> hover_bg;
        ui::Hsla hovered;
    };
    // The first row gives no hover fill, so red must hold under the pointer; the second gives
    // blue, which must replace it.
    for (const Case& k : {Case{std::nullopt, red}, Case{blue, blue}}) {
        show([k, red] {
            Button b = Button("b").label("B").bg(red);
            if (k.hover_bg) b.hover_bg(*k.hover_bg);
            return b;
        });
        EXPECT_TRUE(paints("b", red));
        const ui::Bounds b = *t.bounds_of("b");
        t.mouse_move({b.origin.x + 10, b.origin.y + 10});
        // Time is moved on so that a colour transition has ended before the fill is compared.
        t.advance(500);
        EXPECT_TRUE(paints("b", k.hovered));
        // The next row reuses the id "b", so the pointer leaves and the fade runs out first;
        // otherwise its resting fill could be read while still hovered.
        t.mouse_move({0, 590});
        t.advance(500);
    }
}

TEST_F(Buttons, AStandaloneButtonShrinksByItsSizeWhileAGroupedOneDoesNot) {
    struct Case {
        Size size;
        bool grouped;
        float scale;
    };
    // The scale factor falls as the size grows: a 100 px wide button would shrink to 98 as Sm, 97
    // as Md and 96 as Lg. Inside a group it stays at 100.
    for (const Case& k : {Case{Size::Sm, false, 0.98f}, Case{Size::Md, false, 0.97f}, Case{Size::Lg, false, 0.96f},
                          Case{Size::Md, true, 1.0f}}) {
        // The return type is spelled out because the two branches return different builder types,
        // and a lambda cannot deduce one type from both.
        show([k]() -> ui::AnyElement {
            Button b = Button("b").label("Press me").size(k.size);
            if (k.grouped) return ButtonGroup().button(std::move(b));
            return b;
        });
        // Copied before the press, since the bounds looked up afterwards are those of the shrunken
        // button. The release point below uses this copy too.
        const ui::Bounds rest = *t.bounds_of("b");
        t.mouse_down({rest.origin.x + rest.size.width / 2, rest.origin.y + rest.size.height / 2});
        t.advance(600);
        EXPECT_NEAR(t.bounds_of("b")->size.width, rest.size.width * k.scale, 0.05f) << k.size.name() << k.grouped;
        t.mouse_up({rest.origin.x + rest.size.width / 2, rest.origin.y + rest.size.height / 2});
        // Lets the button grow back before the next row measures its resting size under the same
        // id.
        t.advance(600);
    }
}

TEST_F(Buttons, UnderReducedMotionAPressPaintsThePressedFillAtOnceWithoutScaling) {
    orvane::set_reduce_motion(true, app);
    show([] { return Button("b").label("B"); });
    const ui::Bounds rest = *t.bounds_of("b");
    t.mouse_down({rest.origin.x + 20, rest.origin.y + 10});
    // The clock is not advanced after the mouse goes down, so both checks see the state right
    // after the press; an animated fill would still be on its way.
    EXPECT_EQ(t.bounds_of("b")->size, rest.size);
    EXPECT_TRUE(paints("b", colors().accent.hover()));
}

// Recipes are merged field by field in the order they are applied: "cool" replaces the red text of
// "warm" with blue, but it sets no radius, so the 4 from "warm" stays. An unregistered name
// between them changes nothing.
TEST_F(Buttons, LaterRecipesWinAndUnknownNamesAddNothing) {
    const ui::Hsla red = ui::rgb(0xdc2626), blue = ui::rgb(0x2563eb);
    orvane::Theme theme = orvane::Theme::light();
    theme.components.button = std::move(theme.components.button)
                                  .recipe("warm", orvane::ButtonStyle{}.with_foreground(red).with_radius(4))
                                  .recipe("cool", orvane::ButtonStyle{}.with_foreground(blue));
    // The theme has to be installed before the button is drawn, because the recipe names are
    // looked up in it.
    orvane::ThemeProvider::init_with(std::move(theme), app);
    show([] { return Button("b").label("Go").recipe("warm").recipe("missing").recipe("cool"); });
    const ui::Bounds b = *t.bounds_of("b");
    int glyphs = 0;
    for (const auto& g : t.scene().monochrome_sprites()) {
        // Sprites are filtered by their horizontal position, leaving those that start within the
        // button's width.
        if (g.bounds.origin.x < b.origin.x || g.bounds.origin.x > b.origin.x + b.size.width) continue;
        ++glyphs;
        EXPECT_EQ(g.color, blue);
    }
    // The colour is compared only inside the loop, so an empty match would pass without this
    // check.
    EXPECT_GT(glyphs, 0);
    for (const auto& q : t.scene().quads()) {
        if (q.bounds == b && q.background.color == colors().accent.color) {
            EXPECT_FLOAT_EQ(q.corner_radii.top_left, 4);
        }
    }
}

TEST_F(Buttons, ABuilderAssignedToItselfKeepsItsChildren) {
    show([] {
        Button b = Button("b").child(ui::div().id("icon").size(ui::px(10)));
        // Where the setter hands back a reference to the same object, this is a move assignment
        // from itself. Standard containers do not promise to keep their elements through that, so
        // the builder's assignment has to cope with it for the child to survive.
        b = std::move(b).label("With icon");
        return b;
    });
    EXPECT_TRUE(t.bounds_of("icon").has_value());
}

TEST_F(Buttons, SeparatorsTakeTheTextColourOfTheMemberAfterTheSeam) {
    show([] {
        return ButtonGroup()
            .variant(Variant::Secondary)
            .separators(true)
            .button(Button("a").label("A"))
            .button(Button("b").label("B").variant(Variant::Danger))
            .button(Button("c").label("C"));
    });
    // The expected line colour keeps the text's hue, saturation and lightness and sets the alpha
    // to 0.15.
    const auto faded = [](ui::Hsla c) { return ui::Hsla{c.h, c.s, c.l, 0.15f}; };
    std::vector<ui::Hsla> lines;
    // A width of exactly 1 px picks out the separators, and the scene's paint order puts the left
    // seam first.
    for (const auto& q : t.scene().quads())
        if (q.bounds.size.width == 1) lines.push_back(q.background.color);
    ASSERT_EQ(lines.size(), 2u);
    // The first line lies before "b", which chose Danger itself; the second lies before "c", which
    // takes Secondary from the group.
    EXPECT_EQ(lines[0], faded(orvane::button_foreground(Variant::Danger, app)));
    EXPECT_EQ(lines[1], faded(orvane::button_foreground(Variant::Secondary, app)));
    // The hairline straddles the seam one pixel before the member's leading edge.
    const ui::Bounds b = *t.bounds_of("b");
    for (const auto& q : t.scene().quads()) {
        // The limit keeps only the seam before "b", as the one before "c" lies further right.
        if (q.bounds.size.width == 1 && q.bounds.origin.x < b.origin.x + 1) {
            EXPECT_FLOAT_EQ(q.bounds.origin.x, b.origin.x - 1);
            EXPECT_FLOAT_EQ(q.bounds.size.height, b.size.height / 2);
        }
    }
}

// A parent that stretches its children stretches a pressable's slot, while the pill keeps its own
// size, centred in it: the focus ring goes round the pill as it is painted. A link, which paints only
// its text, keeps that text's width.
TEST_F(Buttons, TheFocusRingGoesRoundThePaintedPillWhereTheParentStretchesIt) {
    struct Case {
        const char* name;  // the accessible name Tab looks for
        bool column;       // a 400 px wide column, else a 120 px tall row
        std::function<ui::AnyElement()> build;
    };
    // Each control is stretched along the axis where its own size should hold: text buttons and
    // the link by a column's width, icon squares by a row's height.
    const Case cases[] = {
        {"Save", true, [] { return Button("b").label("Save"); }},
        {"Bold", true, [] { return orvane::ToggleButton("b").label("Bold"); }},
        {"Add", false, [] { return Button("b").is_icon_only(true).aria_label("Add"); }},
        {"Close", false, [] { return orvane::CloseButton("b"); }},
        {"Docs", true, [] { return orvane::Link("b").label("Docs").href("#"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show([&] {
            ui::Div parent = ui::div().flex();
            if (c.column)
                parent.flex_col().w(ui::px(400));
            else
                parent.flex_row().h(ui::px(120));
            return std::move(parent).child(c.build());
        });
        tab_to(c.name);
        const ui::Bounds pill = *t.bounds_of("b");
        // Shows that the control really stayed smaller than its parent. Had it been stretched, the
        // ring would fit it anyway and the checks below would prove nothing.
        ASSERT_LT(c.column ? pill.size.width : pill.size.height, c.column ? 400.0f : 120.0f);
        const auto ring = ring_around("b");
        ASSERT_TRUE(ring);
        EXPECT_FLOAT_EQ(ring->gap, orvane::ActiveTheme::layout(app).focus_ring_gap);
        EXPECT_TRUE(ring->band);
    }
}

// Full width is shared equally among the members that want it, whatever the length of their
// labels, after a member that opted out has taken its own width. If "c" were 40 px wide, the
// others would get (600 − 40) / 2 = 280 each.
TEST_F(Buttons, FullWidthMembersShareTheRowAndVerticalGroupsStretch) {
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(ui::px(600)).flex_col().child(
            ButtonGroup()
                .full_width(true)
                .button(Button("a").label("A"))
                .button(Button("b").label("Longer label"))
                .button(Button("c").label("C").full_width(false)))
            .child(ui::div().flex_row().child(ButtonGroup()
                                                  .orientation(orvane::Orientation::Vertical)
                                                  .button(Button("short").label("S"))
                                                  .button(Button("long").label("A much longer label"))
                                                  .button(Button("icon").is_icon_only(true).aria_label("I"))));
    });
    t.draw();
    const float c = t.bounds_of("c")->size.width;
    EXPECT_FLOAT_EQ(t.bounds_of("a")->size.width, (600 - c) / 2);
    EXPECT_FLOAT_EQ(t.bounds_of("b")->size.width, (600 - c) / 2);
    // In a vertical group the short button grows to the width of the long one, while the icon-only
    // member below keeps its 36 px square.
    EXPECT_FLOAT_EQ(t.bounds_of("short")->size.width, t.bounds_of("long")->size.width);
    EXPECT_FLOAT_EQ(t.bounds_of("icon")->size.width, 36);
}

}  // namespace
