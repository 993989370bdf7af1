/*
 * Tests the style tables of a theme's components. An entry starts from its defaults and is refined
 * by each requested recipe in turn, and names it does not know go to a diagnostic handler. Other
 * tests walk the fields of the style types through visit_fields to check their order and that
 * refine misses none, and resolve symbolic colours against a palette. The process-wide handler is
 * state shared between tests, so the tests that install one use a fixture that removes it
 * afterwards.
 */
#include "orvane/theme/components.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <vector>

#include "orvane/color_math.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {
namespace {

using Names = std::vector<ui::SharedString>;

// Holds its own strings, so a report can be kept after the handler has returned and compared with
// plain literals.
struct Report {
    std::string component, recipe;
    std::vector<std::string> known;
    friend bool operator==(const Report&, const Report&) = default;
};

Report to_report(const UnknownRecipe& r) {
    Report out{r.component.str(), r.recipe.str(), {}};
    for (const auto& k : r.known) out.known.push_back(k.str());
    return out;
}

class Recipes : public ::testing::Test {
protected:
    // The handlers in these tests capture local variables by reference. One left installed would
    // be called by a later test after those variables are gone.
    void TearDown() override { set_unknown_recipe_diagnostic_handler({}); }
};

// Both recipes set height, but only compact sets radius and only roomy sets is_bare. The result
// therefore shows for each field which recipe wrote it last, and variant shows that untouched
// defaults survive.
ComponentTheme<SelectStyle> select_entry() {
    return ComponentTheme<SelectStyle>(SelectStyle{}.with_variant(FieldVariant::Secondary).with_radius(4))
        .recipe("compact", SelectStyle{}.with_height(28).with_radius(6))
        .recipe("roomy", SelectStyle{}.with_height(44).with_is_bare(true));
}

TEST_F(Recipes, LaterRecipesWinFieldByField) {
    const auto entry = select_entry();
    struct Case {
        Names names;
        SelectStyle expected;
    };
    const SelectStyle base = SelectStyle{}.with_variant(FieldVariant::Secondary).with_radius(4);
    // For compact then roomy, height goes 28 then 44, radius goes from 4 to 6 and stays there, and
    // is_bare becomes true. In the opposite order only height differs, ending at 28. Naming a
    // recipe twice changes nothing, and an unknown name between two known ones is skipped without
    // stopping the rest.
    const Case cases[] = {
        {{}, base},
        {{"compact"}, SelectStyle{base}.with_height(28).with_radius(6)},
        {{"compact", "compact"}, SelectStyle{base}.with_height(28).with_radius(6)},
        {{"compact", "roomy"}, SelectStyle{base}.with_height(44).with_radius(6).with_is_bare(true)},
        {{"roomy", "compact"}, SelectStyle{base}.with_height(28).with_radius(6).with_is_bare(true)},
        {{"roomy", "nope", "compact"}, SelectStyle{base}.with_height(28).with_radius(6).with_is_bare(true)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entry.resolve_named("select", c.names), c.expected) << c.names.size();
}

// Works for any style type whose fields are optionals. The flag stays false once a set field has
// been seen, so later unset fields cannot turn it back.
template <class S>
bool is_unset(const S& style) {
    bool unset = true;
    style.visit_fields([&](std::string_view, const auto& field) { unset = unset && !field.has_value(); });
    return unset;
}

// The light theme ships no component styling, so even a request for a recipe that does not exist
// must give a style with no field set.
TEST_F(Recipes, EmptyTablesResolveToUnsetStyles) {
    const ComponentThemes table = Theme::light().components;
    const Names names = {"compact"};
    EXPECT_TRUE(is_unset(table.button.resolve_named("button", names)));
    EXPECT_TRUE(is_unset(table.menu.resolve_named("menu", names)));
    EXPECT_TRUE(is_unset(table.select.resolve_named("select", names)));
    EXPECT_TRUE(is_unset(table.slider.resolve_named("slider", names)));
    EXPECT_TRUE(is_unset(table.switch_.resolve_named("switch", names)));
    EXPECT_TRUE(is_unset(table.text_field.resolve_named("text_field", names)));
    EXPECT_TRUE(is_unset(table.tooltip.resolve_named("tooltip", names)));
    EXPECT_TRUE(is_unset(table.popover.resolve_named("popover", names)));
    EXPECT_TRUE(is_unset(table.textarea.resolve_named("textarea", names)));
    EXPECT_TRUE(is_unset(table.tabs.resolve_named("tabs", {})));
}

TEST_F(Recipes, UnknownNamesAreReportedWithTheSortedKnownList) {
    std::vector<Report> reports;
    set_unknown_recipe_diagnostic_handler([&](const UnknownRecipe& r) { reports.push_back(to_report(r)); });
    // The names differ only in case or by a suffix, which shows that lookup is exact: COMPACT
    // matches none of them. Sorting is by character code, so the capital C puts Compact before
    // compact.
    const auto entry = ComponentTheme<TabsStyle>()
                           .recipe("compact", TabsStyle{}.with_radius(2))
                           .recipe("Compact", TabsStyle{}.with_radius(3))
                           .recipe("compact-x", TabsStyle{}.with_radius(4));
    const Names names = {"COMPACT", "compact", "other"};
    EXPECT_EQ(entry.resolve_named("tabs", names), TabsStyle{}.with_radius(2));
    const std::vector<std::string> known = {"Compact", "compact", "compact-x"};
    // One report is made for each unknown name, in the order of the request. The known name
    // between them is still applied, giving radius 2.
    const std::vector<Report> expected = {{"tabs", "COMPACT", known}, {"tabs", "other", known}};
    EXPECT_EQ(reports, expected);

    reports.clear();
    (void)ComponentTheme<PopoverStyle>().resolve_named("popover", Names{"any"});
    // An entry without recipes still reports the name, with an empty known list.
    EXPECT_EQ(reports, (std::vector<Report>{{"popover", "any", {}}}));
}

TEST_F(Recipes, WithoutHandlerUnknownNamesAreSkippedSilently) {
    const auto entry = select_entry();
    EXPECT_EQ(entry.resolve_named("select", Names{"x"}), entry.defaults);
}

// The innermost scoped handler takes the report alone; it is not passed on to the outer scope or
// the process-wide handler. The outer one thus counts 2, before and after the nested scope, and
// the inner one counts 1.
TEST_F(Recipes, ScopedHandlerOverridesProcessWideOnItsThreadOnly) {
    int process = 0, scoped = 0, inner = 0;
    set_unknown_recipe_diagnostic_handler([&](const UnknownRecipe&) { ++process; });
    const auto entry = select_entry();
    const Names unknown = {"x"};
    with_unknown_recipe_diagnostic_handler(
        [&](const UnknownRecipe&) { ++scoped; },
        [&] {
            (void)entry.resolve_named("select", unknown);
            with_unknown_recipe_diagnostic_handler([&](const UnknownRecipe&) { ++inner; },
                                                   [&] { (void)entry.resolve_named("select", unknown); });
            (void)entry.resolve_named("select", unknown);  // the outer scope is back
            // A new thread does not inherit the scope of its parent, so this report goes to the
            // process-wide handler. The join makes the count of 1 visible before it is checked,
            // and the call after the scope ends raises it to 2.
            std::thread([&] { (void)entry.resolve_named("select", unknown); }).join();
        });
    EXPECT_EQ(scoped, 2);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(process, 1);
    (void)entry.resolve_named("select", unknown);
    EXPECT_EQ(process, 2);
    EXPECT_EQ(scoped, 2);
}

TEST_F(Recipes, HandlerMayResolveAndReinstallWhileRunning) {
    int calls = 0;
    const auto entry = select_entry();
    // The handler replaces itself and then triggers a second report while it is still running. For
    // this to work no lock may be held around the call that would block either step, and the
    // running handler must stay alive after being replaced, since it goes on to use its captures.
    // The first call adds 1 and the new handler adds 10, which gives 11.
    set_unknown_recipe_diagnostic_handler([&](const UnknownRecipe& r) {
        ++calls;
        if (r.recipe == "first") {
            set_unknown_recipe_diagnostic_handler([&](const UnknownRecipe&) { calls += 10; });
            (void)entry.resolve_named("select", Names{"second"});
        }
    });
    (void)entry.resolve_named("select", Names{"first"});
    EXPECT_EQ(calls, 11);
}

TEST_F(Recipes, ButtonStyleRefinementsMergeByProperty) {
    const auto entry =
        ComponentTheme<ButtonStyle>(ButtonStyle{}.with_variant(Variant::Ghost).with_style([](ui::Div d) {
            return std::move(d).h(ui::px(28));
        }))
            .recipe("compact", ButtonStyle{}.with_size(Size::Sm).with_style([](ui::Div d) {
                return std::move(d).px(ui::px(10)).bg(ui::black());  // only its style survives
            }))
            .recipe("plain", ButtonStyle{}.with_foreground(StyleColor::muted()));
    // Each plain field comes from a different layer: variant from the defaults, size from compact,
    // foreground from plain. The style field is not replaced as a whole: the height of 28 from the
    // defaults and the padding of 10 from compact both end up in the result.
    const ButtonStyle s = entry.resolve_named("button", Names{"compact", "plain"});
    EXPECT_EQ(s.variant, Variant::Ghost);
    EXPECT_EQ(s.size, Size::Sm);
    EXPECT_EQ(s.foreground, StyleColor::muted());
    ASSERT_TRUE(s.style.has_value());
    EXPECT_EQ(s.style->height, ui::px(28));
    EXPECT_EQ(s.style->padding_left, ui::px(10));
    EXPECT_EQ(s.style->padding_right, ui::px(10));
    EXPECT_FALSE(s.style->width.has_value());
    // The defaults' own refinement is untouched by resolution.
    EXPECT_FALSE(entry.defaults.style->padding_left.has_value());

    // With no style in the defaults there is nothing to merge into, and the recipe's own
    // refinement becomes the result.
    const ButtonStyle only_recipe =
        ComponentTheme<ButtonStyle>()
            .recipe("r", ButtonStyle{}.with_style([](ui::Div d) { return std::move(d).w(ui::px(5)); }))
            .resolve_named("button", Names{"r"});
    ASSERT_TRUE(only_recipe.style.has_value());
    EXPECT_EQ(only_recipe.style->width, ui::px(5));
}

// Sets every field to a value different from unset, whatever its type.
struct FillEveryField {
    // An optional holding T{} differs from an empty one even when the value is 0 or false, so a
    // default value is enough to mark the field as set.
    template <class T>
    void operator()(std::string_view, std::optional<T>& field) const {
        field = T{};
    }
    // Being no template, this overload is preferred for colour fields, which get a named colour
    // instead of T{}.
    void operator()(std::string_view, std::optional<StyleColor>& field) const { field = StyleColor::muted(); }
};

// Writes through a pointer, so the names reach the caller's vector even if the visitor is copied
// and although the call operator is const.
struct CollectNames {
    std::vector<std::string_view>* out;
    template <class T>
    void operator()(std::string_view name, const T&) const {
        out->push_back(name);
    }
};

// The views are returned after the temporary style is destroyed, so visit_fields must pass names
// that do not live inside the style object.
template <class S>
std::vector<std::string_view> field_names() {
    std::vector<std::string_view> names;
    S{}.visit_fields(CollectNames{&names});
    return names;
}

// Checks both directions: refining an empty style with a full one must copy every field, and
// refining a full style with an empty one must change none. A field that visit_fields leaves out
// would stay unset on both sides and go unnoticed here, so this check relies on the name lists in
// FieldsInRefineOrder.
template <class S>
void expect_refine_copies_every_field() {
    S full;
    full.visit_fields(FillEveryField{});
    S target;
    target.refine(full);
    EXPECT_EQ(target, full);
    S kept = full;
    kept.refine(S{});
    EXPECT_EQ(kept, full);
}

// Pins both the set of fields and the order in which they are visited. Adding, renaming or moving
// a field in a style type means changing its list here.
TEST(StyleTypes, FieldsInRefineOrder) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(field_names<ButtonStyle>(),
              (V{"variant", "size", "radius", "background", "foreground", "hover_bg", "hover_foreground",
                 "pressed_bg", "pressed_foreground", "disabled_foreground", "style"}));
    EXPECT_EQ(
        field_names<MenuStyle>(),
        (V{"panel_min_width", "panel_max_width", "panel_max_height", "panel_padding", "panel_gap",
           "row_height", "row_padding_x", "row_padding_y", "row_text_size", "row_gap", "row_hover_bg",
           "row_hover_foreground", "radius", "separator_inset", "separator_thickness", "animate_entry"}));
    EXPECT_EQ(field_names<SelectStyle>(),
              (V{"variant", "height", "padding_x", "padding_y", "trigger_text_size", "row_height",
                 "row_padding_x", "row_padding_y", "row_text_size", "panel_padding", "panel_gap",
                 "panel_min_width", "radius", "row_hover_bg", "is_bare"}));
    EXPECT_EQ(field_names<SliderStyle>(), (V{"radius"}));
    EXPECT_EQ(field_names<SwitchStyle>(), (V{"radius"}));
    EXPECT_EQ(field_names<TextFieldStyle>(),
              (V{"variant", "height", "padding_x", "text_size", "radius", "is_bare", "focus_ring",
                 "background", "foreground", "placeholder"}));
    EXPECT_EQ(field_names<TextAreaStyle>(), (V{"variant", "padding_x", "text_size", "radius", "is_bare",
                                               "focus_ring", "background", "foreground", "placeholder"}));
    EXPECT_EQ(field_names<TooltipStyle>(), (V{"radius", "offset", "delay_ms", "close_delay_ms", "padding",
                                              "text_size", "background", "foreground"}));
    EXPECT_EQ(field_names<PopoverStyle>(),
              (V{"radius", "padding", "offset", "panel_width", "background", "foreground"}));
    EXPECT_EQ(field_names<TabsStyle>(),
              (V{"radius", "list_bg", "indicator_bg", "indicator_shadow", "text_size", "hover_fill",
                 "list_padding", "vertical_tab_min_width"}));
}

TEST(StyleTypes, RefineCopiesEverySetFieldAndKeepsTheRest) {
    expect_refine_copies_every_field<MenuStyle>();
    expect_refine_copies_every_field<SelectStyle>();
    expect_refine_copies_every_field<SliderStyle>();
    expect_refine_copies_every_field<SwitchStyle>();
    expect_refine_copies_every_field<TextFieldStyle>();
    expect_refine_copies_every_field<TextAreaStyle>();
    expect_refine_copies_every_field<TooltipStyle>();
    expect_refine_copies_every_field<PopoverStyle>();
    expect_refine_copies_every_field<TabsStyle>();
}

TEST(StyleColor, ResolvesAgainstThePalette) {
    ThemeColors c = ThemeColors::light();
    // Gives success a hover colour of its own, so role_hover has to return exactly this one.
    // Accent is left as it is and is compared with whatever its hover() gives.
    c.success.hover_color = ui::hsla(0.1f, 0.2f, 0.3f, 1);
    const ui::Hsla literal = ui::hsla(0.9f, 0.5f, 0.5f, 0.5f);
    const std::tuple<StyleColor, ui::Hsla> cases[] = {
        {StyleColor(literal), literal},
        {StyleColor::background(), c.background},
        {StyleColor::foreground(), c.foreground},
        {StyleColor::muted(), c.muted},
        {StyleColor::surface(), c.surface.background},
        {StyleColor::surface_foreground(), c.surface.foreground},
        {StyleColor::surface_secondary(), c.surface_secondary},
        {StyleColor::surface_tertiary(), c.surface_tertiary},
        {StyleColor::border(), c.border},
        {StyleColor::field(), c.field.background},
        {StyleColor::field_foreground(), c.field.foreground},
        {StyleColor::field_placeholder(), c.field.placeholder},
        {StyleColor::role(Color::Warning), c.warning.color},
        {StyleColor::role_foreground(Color::Danger), c.danger.foreground},
        {StyleColor::role_hover(Color::Accent), c.accent.hover()},
        {StyleColor::role_hover(Color::Success), ui::hsla(0.1f, 0.2f, 0.3f, 1)},
        {StyleColor::role_soft(Color::Default), c.default_.soft()},
    };
    for (const auto& [color, expected] : cases) EXPECT_EQ(color.resolve(c), expected) << color.kind().name();
    // The table has 17 rows, two of them for role_hover, and so covers 16 kinds. A new kind makes
    // this check fail until the number is raised, which is the moment to add its row above.
    EXPECT_EQ(StyleColorKind::COUNT, 16u);
}

// A StyleColor made from a role stores no fixed colour; it is looked up at each resolve. The same
// value therefore gives different colours for the light palette and for one built with another
// accent.
TEST(StyleColor, RoleHoverFollowsTheTheme) {
    const StyleColor hover = StyleColor::role_hover(Color::Accent);
    const ThemeColors light = ThemeColors::light();
    const ThemeColors rose =
        Theme::builder("rose", Theme::light()).accent(oklch(0.65f, 0.2f, 10)).build().colors;
    EXPECT_NE(hover.resolve(light), hover.resolve(rose));
    EXPECT_EQ(hover.resolve(rose), rose.accent.hover());
}

TEST(ComponentThemes, SettersReplaceOneEntry) {
    const ComponentThemes t =
        ComponentThemes{}
            .with_slider(ComponentTheme<SliderStyle>(SliderStyle{}.with_radius(9999)))
            .with_select(ComponentTheme<SelectStyle>(SelectStyle{}.with_variant(FieldVariant::Secondary))
                             .recipe("compact", SelectStyle{}.with_height(28)))
            .with_switch(ComponentTheme<SwitchStyle>(SwitchStyle{.radius = 3}));
    EXPECT_EQ(t.slider.defaults.radius, 9999.0f);
    EXPECT_EQ(t.select.defaults.variant, FieldVariant::Secondary);
    EXPECT_EQ(t.select.recipes.size(), 1u);
    EXPECT_EQ(t.switch_.defaults.radius, 3.0f);
    // Entries that no setter was called for keep their empty defaults and have no recipes.
    EXPECT_TRUE(t.button.recipes.empty());
    EXPECT_EQ(t.menu.defaults, MenuStyle{});

    // The builder must carry the whole table into the finished theme; the unusual radius makes it
    // easy to recognise.
    const Theme themed = Theme::builder("t", Theme::light()).components(t).build();
    EXPECT_EQ(themed.components.slider.defaults.radius, 9999.0f);
}

// Recipe names are unique within an entry. The second r takes the place of the first, so the count
// stays 1 and the radius resolves to 2.
TEST(ComponentTheme, RecipeOfAnExistingNameReplacesIt) {
    const auto entry = ComponentTheme<SliderStyle>()
                           .recipe("r", SliderStyle{}.with_radius(1))
                           .recipe("r", SliderStyle{}.with_radius(2));
    EXPECT_EQ(entry.recipes.size(), 1u);
    EXPECT_EQ(entry.resolve_named("slider", Names{"r"}).radius, 2.0f);
}

}  // namespace
}  // namespace orvane
