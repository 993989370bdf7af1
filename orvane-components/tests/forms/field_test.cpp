/*
 * Exercises the label, fieldset and error parts on their own, without a form around them. Each
 * test shows a small tree and then reads the result back from the last frame: glyph colours from
 * the scene, positions from element bounds, and roles from the accessibility tree. Expected
 * colours come from the active theme, so a changed palette does not break the tests, while gaps
 * and heights are fixed numbers. Where a part changes over time, the test alters a captured
 * variable, redraws and advances the clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "orvane/components/field.hpp"
#include "orvane/element_id.hpp"
#include "ui/accessibility.hpp"

#include "harness.hpp"

namespace {

using orvane::ActiveTheme;
using ui::AnyElement;
using ui::App;
using ui::Window;

struct FieldParts : orvane_test::ComponentTest {
    FieldParts() : ComponentTest({.window = {300, 300}}) {}

    // The glyph colours painted in the last frame.
    std::vector<ui::Hsla> glyph_colours() {
        // The list follows paint order, so front and back are the first and last glyph painted. It
        // is empty when no text was painted, which the error tests use as proof that nothing
        // shows.
        std::vector<ui::Hsla> out;
        for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites()) out.push_back(s.color);
        return out;
    }
    ui::Hsla danger() { return colors().danger.color; }
    ui::Hsla foreground() { return colors().foreground; }
};

TEST_F(FieldParts, ALabelForFocusesItsFieldUnlessDisabled) {
    for (bool disabled : {false, true}) {
        ui::FocusHandle field = t.window().focus_handle();
        show([&](Window&, App&) -> AnyElement {
            return ui::div()
                .child(orvane::Label("Email").label_for("email-label", field).is_disabled(disabled))
                .child(ui::div().id("field").h(ui::px(20)).track_focus(field));
        });
        // The point lies in the label, the first child, and not in the 20 pixel field below it, so
        // any focus the field gains came through the label.
        t.click_at({2, 10});
        EXPECT_EQ(field.is_focused(t.window()), !disabled) << disabled;
        if (disabled) {
            // Without this check the loop below would pass on an empty list.
            ASSERT_FALSE(glyph_colours().empty());
            for (const ui::Hsla& c : glyph_colours()) EXPECT_FLOAT_EQ(c.a, ActiveTheme::layout(app).disabled_opacity);
        }
        // Dropping the focus keeps one pass from influencing the next.
        t.window().blur();
    }
}

TEST_F(FieldParts, TheRequiredMarkerIsAlwaysDangerAndTheTextFollowsValidity) {
    for (bool invalid : {false, true}) {
        show([&](Window&, App&) -> AnyElement { return orvane::Label("Name").is_required(true).is_invalid(invalid); });
        const auto colours = glyph_colours();
        // Four letters and the mark make five glyphs, so front is the "N" and back is the mark.
        ASSERT_GE(colours.size(), 5u);  // "Name" and "*"
        EXPECT_EQ(colours.back(), danger());
        EXPECT_EQ(colours.front(), invalid ? danger() : foreground());
    }
}

TEST_F(FieldParts, AFieldsetIsAGroupNodeOnlyWithAnId) {
    show([](Window&, App&) -> AnyElement {
        return ui::div()
            .child(orvane::Fieldset().id("account").child(orvane::FieldsetLegend("Account")))
            .child(orvane::Fieldset().child(orvane::FieldsetLegend("Anonymous")));
    });
    const ui::AccessNode* node = t.access_node("account");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->props.role, ui::Role::Group);
    EXPECT_FALSE(node->props.name);
    // The single node is the fieldset with the id: the one without an id and both legends add
    // none. Its name is also unset, so the legend does not become the group's name.
    EXPECT_EQ(t.accessibility_tree().size(), 1u);
}

TEST_F(FieldParts, DefaultGapsOfTheFieldsetFamily) {
    const auto box = [](ui::ElementId id) { return ui::div().id(std::move(id)).w(ui::px(10)).h(ui::px(10)); };
    show([&](Window&, App&) -> AnyElement {
        return ui::div()
            .child(orvane::Fieldset().child(box("f1")).child(box("f2")))
            .child(orvane::FieldGroup().child(box("g1")).child(box("g2")))
            .child(orvane::FieldsetActions().child(box("a1")).child(box("a2")));
    });
    // Each box is 10 by 10 and the distance runs from start to start, so 34 is a gap of 24, the 26
    // below is a gap of 16, and 18 is a gap of 8 measured along a row.
    EXPECT_FLOAT_EQ(t.bounds_of("f2")->origin.y - t.bounds_of("f1")->origin.y, 34);
    EXPECT_FLOAT_EQ(t.bounds_of("g2")->origin.y - t.bounds_of("g1")->origin.y, 26);
    EXPECT_FLOAT_EQ(t.bounds_of("a2")->origin.x - t.bounds_of("a1")->origin.x, 18);
}

TEST_F(FieldParts, AFieldsetAssignedToItselfKeepsItsChildren) {
    show([](Window&, App&) -> AnyElement {
        orvane::Fieldset fieldset = orvane::Fieldset().child(ui::div().id("first").size(ui::px(5)));
        // The source and the target are the same variable, so a move assignment that cleared its
        // target before taking over the children would lose both boxes.
        fieldset = std::move(fieldset).child(ui::div().id("second").size(ui::px(5)));
        return fieldset;
    });
    EXPECT_TRUE(t.bounds_of("first"));
    EXPECT_TRUE(t.bounds_of("second"));
}

TEST_F(FieldParts, AFieldErrorWithoutAnIdShowsOnlyAnInvalidMessage) {
    // Unset and false differ for the flag: "Required" shows when validity was never stated, but is
    // hidden once it is stated as false. Being invalid without a message shows nothing.
    struct Case {
        std::optional<const char*> message;
        std::optional<bool> invalid;
        bool shown;
    };
    for (const Case& c : {Case{"Required", std::nullopt, true}, Case{"Required", false, false},
                          Case{std::nullopt, true, false}, Case{std::nullopt, std::nullopt, false}}) {
        show([&](Window&, App&) -> AnyElement {
            orvane::FieldError e;
            // The setters are called only for values that are present, so an absent one really
            // leaves the part at its default.
            if (c.message) e.message(ui::SharedString(std::string_view(*c.message)));
            if (c.invalid) e.is_invalid(*c.invalid);
            return e;
        });
        EXPECT_EQ(!glyph_colours().empty(), c.shown);
        for (const ui::Hsla& colour : glyph_colours()) EXPECT_EQ(colour, danger());
    }
}

TEST_F(FieldParts, AFieldErrorWithAnIdAnimatesInAndCollapsesToAnEmptyBox) {
    std::optional<const char*> message;
    // The builder captures message by reference and reads it on each render, so setting it and
    // redrawing is all it takes to change the error.
    t.render([&](Window&, App&) -> AnyElement {
        orvane::FieldError e = orvane::FieldError().id("pw-error");
        if (message) e.message(ui::SharedString(std::string_view(*message)));
        return ui::div().size_full().flex_col().child(std::move(e));
    });
    t.draw();
    const ui::ElementId panel = orvane::element_id::scoped("pw-error", "field-error-panel");
    EXPECT_FALSE(t.bounds_of(panel));
    message = "Too short";
    t.redraw();
    t.advance(350);
    // By 350 the opening has finished and the panel has its full height.
    EXPECT_FLOAT_EQ(t.bounds_of(panel)->size.height, 16);
    EXPECT_FALSE(glyph_colours().empty());
    message.reset();
    t.redraw();
    t.advance(100);
    EXPECT_TRUE(t.bounds_of(panel));  // the collapsing row is still what renders
    // 100 and 300 add up to 400 since the message was cleared, by which time the collapse is over
    // and the panel is gone.
    t.advance(300);
    EXPECT_FALSE(t.bounds_of(panel));
    EXPECT_TRUE(glyph_colours().empty());
}

}  // namespace
