// The Styling and Design Principles guides: how a component's look is changed, and ten principles with
// small live examples. Both keep nothing; their demo buttons have no press handlers. Every sample is a
// file under gallery/samples/ that the build compiles.
#include <string_view>
#include <vector>

#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/docs.hpp"
#include "pages/prose.hpp"
#include "pages/samples.hpp"
#include "pages/scaffold.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {

namespace o = orvane;

// Every section body: a column of its parts, 12 px apart.
template <class... T>
ui::AnyElement guide_stack(T&&... children) {
    // The comma fold below adds the parts from left to right, so they appear in argument order.
    // The arguments themselves are evaluated in an unspecified order, so one part must not depend
    // on a side effect of building another. Forwarding moves temporaries into the column, and the
    // pack lets one call mix different element types.
    ui::Div stack = ui::div().flex().flex_col().gap(ui::px(12));
    (stack.child(std::forward<T>(children)), ...);
    return stack;
}

// A wrapping row of demo buttons, starting at the left.
template <class... T>
ui::AnyElement button_row(T&&... buttons) {
    // Built the same way as `guide_stack`, but as a row. Buttons that do not fit go to a new line,
    // with the same 12 px between lines as between buttons. Centring on the cross axis lines up
    // buttons of different sizes, such as an `Lg` one beside two of the default size.
    ui::Div row = ui::div().flex().flex_row().flex_wrap().items_center().justify_start().gap(ui::px(12));
    (row.child(std::forward<T>(buttons)), ...);
    return row;
}

// The narrowest a route is set beside its need.
constexpr float ROUTE_MIN_WIDTH = 280;

// A styling route: the need in the accent colour, 230 px wide, and the route beside it, wrapping; where
// the card has no room for both, the route goes under the need and takes the whole line.
ui::AnyElement route_card(std::string_view title, std::string_view route, ui::App& app) {
    // The title goes through `guide_text` and is not copied, so it must be a literal or other text
    // that lasts as long as the program. The reference to the colours is used only while this card
    // is built, so a theme switch shows the next time the page is built.
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);
    // Side by side the card needs 230 + 12 + 280 = 522 px. At 600 px the route grows to 600 - 242
    // = 358 px; at 500 px it wraps under the title and grows to the full 500 px. The zero minimum
    // width lets it shrink below its 280 px basis on a line narrower than that, so at 250 px it is
    // 250 px wide and does not overflow. `flex_1` is a shorthand that carries a basis of its own,
    // so the 280 px basis is set after it.
    return ui::div()
        .flex()
        .flex_row()
        .flex_wrap()
        .items_start()
        .gap(ui::px(12))
        .child(ui::div()
                   .w(ui::px(230))
                   .flex_none()
                   .font_family(ui::SharedString(ui::text::MONO_FONT))
                   .text_size(13.5f)
                   .line_height(ui::LineHeight::pixels(22))
                   .text_color(colors.accent.color)
                   .child(guide_text(title)))
        .child(ui::div()
                   .flex_1()
                   .flex_basis(ui::px(ROUTE_MIN_WIDTH))
                   .min_w(ui::px(0))
                   .break_code_words()
                   .text_size(14)
                   .line_height(ui::LineHeight::pixels(23))
                   .text_color(colors.foreground)
                   .child(prose_text(route, app)));
}

// The closures returned here run after this function has ended. They capture `app` by reference,
// which is sound because it refers to the caller's object; a reference to a local of this function
// would dangle. A body that needs a local value must capture it by copy.
std::vector<DocSection> styling_sections(ui::App& app) {
    // A braced list is copied into the vector, not moved, so whatever a body captures must be
    // copyable. Capturing a move-only value such as a `std::unique_ptr` would not compile.
    return {
        {"Variants carry the intent",
         [&app] {
             // The Save button sets no variant and so shows what `Button` gives by default, while
             // the other three name theirs. The ids start with `sty-` here and with `dp-` on the
             // Design Principles page, which keeps the buttons labelled Save, Edit and Cancel on
             // both pages apart.
             return guide_stack(
                 para("Reach for the documented builder first. Every variant, size and colour is a typed builder "
                      "method, so the available choices are explicit at the call site and checked at compile time. "
                      "The hierarchy below is the meaning of each button variant.",
                      app),
                 button_row(o::Button("sty-primary").label("Save"),
                            o::Button("sty-secondary").label("Edit").variant(o::Variant::Secondary),
                            o::Button("sty-tertiary").label("Cancel").variant(o::Variant::Tertiary),
                            o::Button("sty-danger").label("Delete").variant(o::Variant::Danger)),
                 sample_block("styling_variants"));
         }},
        {"How to style",
         [&app] {
             // Each card pairs a need with its route, and both are literals, as the uncopied title
             // requires. The column's 12 px gap separates the cards, and each card decides for
             // itself whether its route wraps, though at the same width they all decide alike.
             return guide_stack(
                 para("Most styling needs do one of four things, and each has its own route here. Nothing is styled "
                      "by string.",
                      app),
                 route_card("Shared appearance",
                            "Theme recipes: put defaults and named `.recipe(\"name\")` overlays on "
                            "`ThemeBuilder::components` (`ButtonStyle`, `MenuStyle`, `SelectStyle`, `SliderStyle`, "
                            "`SwitchStyle`, `TextFieldStyle`, `TooltipStyle`, `PopoverStyle`, `TextAreaStyle`, "
                            "`TabsStyle`); inspect unknown recipe names in development via "
                            "`set_unknown_recipe_diagnostic_handler` or scoped "
                            "`with_unknown_recipe_diagnostic_handler`. Instance `sx` is for placement, width and flex.",
                            app),
                 route_card("Full width",
                            "Layout: wrap the control in a styled div, or use the prop the component documents for it "
                            "(`full_width`).",
                            app),
                 route_card("A themed colour",
                            "Colour: read the token — `ActiveTheme::colors(cx)`, `ActiveTheme::role(cx, "
                            "Color::Accent)` — so the value follows the active theme instead of pinning a shade.",
                            app),
                 route_card("A bigger corner",
                            "Radius: `util::soft_radius(cx)` and its siblings, one per radius step. There is no single "
                            "control radius; each component names its own.",
                            app),
                 route_card("Spacing and type",
                            "Spacing and type: the `ui` framework's styling methods on the element you own "
                            "(`px`, `gap`, `text_size`), or the component's `sx` slot for an override that "
                            "wins. Inside a component, they are the component's business.",
                            app));
         }},
        {"State-based styling",
         [&app] {
             // With no press handler, hovering and pressing show only the component's own reaction
             // and change nothing in the gallery. The disabled flag is a constant, so that button
             // stays disabled on every frame.
             return guide_stack(
                 para("States are part of the typed C++ API: `.hover()` takes a closure, a press is an animation, and "
                      "`is_disabled` is a prop. Use the controls below — a screenshot of this page cannot show them.",
                      app),
                 button_row(o::Button("sty-hover").label("Hover me"),
                            o::Button("sty-press").label("Press me").size(o::Size::Lg),
                            o::Button("sty-disabled").label("Disabled").is_disabled(true)),
                 sample_block("styling_states"));
         }},
        {"Render closures",
         [&app] {
             // There is no live control in this section, only the text and a sample.
             // `sample_block` finds the sample by name, so renaming a sample means changing the
             // string here as well.
             return guide_stack(
                 para("Render closures hand you the state and let you draw the part yourself. The component computes "
                      "the value it already knows and passes it in, so a caller never re-derives it.",
                      app),
                 sample_block("styling_render_closures"));
         }},
        {"Wrapper components",
         [&app] {
             return guide_stack(
                 para("Fix a set of props in place by returning a configured builder from a function. Builders are "
                      "plain C++ values: there is no new type to write, and every remaining builder stays available "
                      "to the caller.",
                      app),
                 sample_block("styling_wrapper"));
         }},
        {"Styling through typed C++",
         [&app] {
             // A single paragraph still goes through `guide_stack`, so this body has the same
             // return type and column layout as the others, and a sample or a button row can be
             // added later as one more argument.
             return guide_stack(para(
                 "The `Button` class and its `variant` method select the look, part builders such as `CardHeader` "
                 "place the pieces, and theme tokens supply the values. The map is one header per component, one "
                 "class per component, and a builder per documented prop — `orvane/components/button.hpp`, "
                 "`Button::variant`, `Card::header`.",
                 app));
         }},
    };
}

// The numbers are part of the title strings and are not computed from the position. Inserting,
// removing or moving a principle means renumbering the titles by hand and checking the word "ten"
// in the introduction of `design_principles_page`. The last section has no number because it is
// not one of the ten. As in `styling_sections`, the bodies run after this function returns and may
// refer to `app` but not to locals.
std::vector<DocSection> principle_sections(ui::App& app) {
    return {
        {"1. Semantic intent over visual style",
         [&app] {
             // Save relies on the default variant again, so changing that default in the library
             // would change what this row shows as the primary action.
             return guide_stack(
                 para("Variants are named for what they mean, not for how they look: primary is the one action that "
                      "moves forward, secondary is an alternative, tertiary is dismissive, danger is destructive. The "
                      "names communicate hierarchy without relying on colour alone.",
                      app),
                 button_row(o::Button("dp-primary").label("Save"),
                            o::Button("dp-secondary").label("Edit").variant(o::Variant::Secondary),
                            o::Button("dp-tertiary").label("Cancel").variant(o::Variant::Tertiary)),
                 sample_block("principles_semantic_intent"));
         }},
        {"2. Accessibility as foundation",
         [&app] {
             return guide_stack(
                 para("Keyboard and focus behaviour are designed into every interactive flow. The `ui` "
                      "framework keeps an accessibility tree for each window, and the components fill it "
                      "with roles, names, values and states (`aria_label` names a control); handing that "
                      "tree to the desktop's assistive technology is not built yet, and the library says so "
                      "rather than promise it.",
                      app),
                 para("What every component does guarantee is the part that is behaviour: focus handling, keyboard "
                      "navigation, `Escape` to dismiss, arrow keys through a menu, typing into a date field segment.",
                      app));
         }},
        {"3. Composition over configuration",
         [&app] {
             return guide_stack(
                 para("Compose parts through named builder slots: `ModalCloseTrigger`, `CardHeader`, "
                      "`InputGroup::prefix` attach behaviour to the parent. Where the part carries behaviour, the slot "
                      "takes the typed component rather than an element, so the parent can still configure it.",
                      app),
                 sample_block("principles_composition"));
         }},
        {"4. Progressive disclosure",
         [&app] {
             // The three buttons go from a label alone, through a size with custom content, to a
             // pending state. The second is built from children instead of `label`, so its icon
             // comes before its text in the order of the two `child` calls. The icon takes the
             // foreground of the accent role, looked up when the body runs, so it follows a theme
             // switch. The third passes a constant `true`, so it never leaves its pending state.
             return guide_stack(
                 para("A component is useful with nothing but its constructor, and every other prop is optional. The "
                      "three buttons below show increasing levels of configuration.",
                      app),
                 button_row(o::Button("dp-l1").label("Click me"),
                            o::Button("dp-l2")
                                .size(o::Size::Lg)
                                .child(ui::svg()
                                           .path("orvane/icons/check.svg")
                                           .w(ui::px(16))
                                           .h(ui::px(16))
                                           .color(o::ActiveTheme::role(app, o::Color::Accent).foreground))
                                .child(ui::Text("Submit")),
                            o::Button("dp-l3").label("Submitting").is_pending(true)),
                 sample_block("principles_progressive"));
         }},
        {"5. Predictable behaviour",
         [&app] {
             return guide_stack(
                 para("Keep shared props consistent across the application: `size` is `Sm`/`Md`/`Lg`, `is_disabled` "
                      "reads the same on every control, and a callback is always "
                      "`ui::Callback<void(const T&, ui::Window&, ui::App&)>`.",
                      app),
                 sample_block("principles_predictable"));
         }},
        {"6. Type safety first",
         [&app] {
             return guide_stack(
                 para("Prefer C++'s typed values to stringly-typed configuration. A variant is an enum, so a typo is a "
                      "compile error and not a silently unstyled control, and a `switch` over `Variant` without a "
                      "`default` cannot miss a case when a new one is added: the build rejects it.",
                      app),
                 sample_block("principles_type_safety"));
         }},
        {"7. Separation of styles and logic",
         [&app] {
             return guide_stack(
                 para("Keep shared vocabulary, theme tokens and component implementations apart: `orvane-core` for the "
                      "prop vocabularies and colour maths, `orvane-theme` for the tokens, `orvane-components` for the "
                      "components. The theme library has no component code in it, so a different widget set can read "
                      "the same tokens.",
                      app),
                 sample_block("principles_separation"));
         }},
        {"8. Developer experience",
         [&app] {
             return guide_stack(
                 para("Read the documented public headers and the API reference at the end of every component page "
                      "for builder-level details, and this gallery for runnable examples — one page per component, "
                      "every documented example on it.",
                      app));
         }},
        {"9. Complete customization",
         [&app] {
             return guide_stack(
                 para("Start from a built-in theme and override a base token when your application needs a different "
                      "value. Derived colours follow through the same `color-mix` rules the theme itself uses. Shared "
                      "component metrics belong on `ThemeBuilder::components` and named recipes, not on every call "
                      "site.",
                      app),
                 sample_block("principles_customization"));
         }},
        {"10. Open and extensible",
         [&app] {
             return guide_stack(para(
                 "The tokens, the colour maths and the motion curves are public. A component built outside this "
                 "library can read `ActiveTheme::colors(cx)`, ask `util::field_radius(cx)` for its corners and animate "
                 "on `Motion::LIST_IN`, and it will match everything shipped here.",
                 app));
         }},
        {"Use the supported vocabulary",
         [&app] {
             return guide_stack(para(
                 "The vocabulary is deliberately small: semantic roles instead of numbered colour scales, surfaces "
                 "instead of stacked content shades, one radius helper per step instead of a single global radius, "
                 "and `color` reserved for status. When a control has a documented state, it is a real prop — "
                 "`is_pending`, `is_disabled` — and the component reference is the source of truth for every "
                 "available option.",
                 app));
         }},
    };
}

}  // namespace

// The section list is a temporary that lives until the end of this return statement, so
// `docs_page` has to run or copy the bodies before it returns and must not keep a reference to the
// list. Building the list is cheap, because paragraphs, buttons and samples are made only when a
// body runs.
ui::AnyElement styling_page(ui::App& app) {
    return docs_page("Styling",
                     "Orvane styles a component three ways: typed props for the documented variants, theme "
                     "tokens for shared values, and render closures for state. The `ui` framework has no CSS "
                     "classes; this page is where each styling route comes out.",
                     "", styling_sections(app), app);
}

// Takes the same route as `styling_page`: a new list on each call, with nothing kept between
// frames, so a changed theme needs no invalidation here.
ui::AnyElement design_principles_page(ui::App& app) {
    return docs_page("Design Principles",
                     "Use these ten principles when choosing components, structuring state and shaping an interface. "
                     "They cover the decisions that keep a Orvane application clear as it grows.",
                     "", principle_sections(app), app);
}

}  // namespace gallery::pages
