/*
 * Checks snippet formatting from both ends: whole snippets go through format_snippet and must come
 * out in their final layout, while text that is already broken over lines goes through one layout
 * step at a time. The whole-snippet table depends on the C++ formatting library, so its fixture
 * checks for that first; unbalanced text is expected to come back as plain reflow_code output
 * instead. The step tables pair an input with its exact result, and many rows pin down when a step
 * must leave its input alone. The last tests cover the helpers around the library call: the
 * balance check, taking off the wrapper function and removing one indentation level. The tests
 * share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "format.hpp"
#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace gallery {
namespace {

using snippet_format::format_snippet;

// One row of the whole-snippet table. The rows are brace-initialised by position, so the order of
// the fields matters: swapping the two strings would still compile.
struct Case {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores; GoogleTest rejects a duplicate or a space when it registers
    // the tests.
    const char* name;
    // What format_snippet receives. It need not be one expression: a row may hold several
    // statements on lines of their own, or nothing but a comment.
    std::string snippet;
    // The exact text expected, columns included and with no newline at the end. A row whose layout
    // must not change repeats the snippet here.
    std::string formatted;
};

// Makes a separate test of each row, so one wrong layout does not hide the result of the rows
// after it, and a single row can be run by its name.
class FormatSnippetTable : public testing::TestWithParam<Case> {
protected:
    // Runs before the body of each row's test. The plain TESTs further down do not use this
    // fixture, so they run whether or not the library is there.
    void SetUp() override {
        // A fatal failure here makes GoogleTest skip the test body, so a missing library is
        // reported as such and not as a long list of layout differences.
        ASSERT_TRUE(cpp_formatter_available()) << "the C++ formatting library is missing";
    }
};

// One body serves the whole table; a new layout rule needs only a new row, not a new test.
TEST_P(FormatSnippetTable, PrettyPrintsInTheProjectStyle) {
    // Compares the whole text at once, so a single column out of place in a continuation line
    // fails the row.
    EXPECT_EQ(format_snippet(GetParam().snippet), GetParam().formatted);
}

// The rows go from single lines to nested lambdas, and their columns can be worked out by hand. In
// the row of buttons, "o::row(" is 7 characters wide, so the second and third buttons start at
// column 7, and the chain broken under the third is one level further in, at 7 + 4 = 11. The
// lambda at the end turns a row's name into the test's name; without it the tests would be known
// only by their index.
INSTANTIATE_TEST_SUITE_P(
    Snippets, FormatSnippetTable,
    testing::Values(
        Case{"short_chain_stays_on_one_line",
             R"(o::Button("save").label("Save").variant(o::Variant::Primary))",
             R"(o::Button("save").label("Save").variant(o::Variant::Primary))"},
        Case{"spacing_is_normalised", R"(o::Button( "x" ) .label("Y")  .is_disabled( true ))",
             R"(o::Button("x").label("Y").is_disabled(true))"},
        Case{
            "row_of_buttons_breaks_at_the_block_width",
            R"--(o::row(o::Button("save").label("Save").variant(o::Variant::Primary), o::Button("cancel").label("Cancel").variant(o::Variant::Secondary), o::Button("delete").label("Delete").variant(o::Variant::Danger).on_press([](auto&, auto&, auto&) { /* ... */ })))--",
            "o::row(o::Button(\"save\").label(\"Save\").variant(o::Variant::Primary),\n"
            "       o::Button(\"cancel\").label(\"Cancel\").variant(o::Variant::Secondary),\n"
            "       o::Button(\"delete\")\n"
            "           .label(\"Delete\")\n"
            "           .variant(o::Variant::Danger)\n"
            "           .on_press([](auto&, auto&, auto&) { /* ... */ }))"},
        Case{"statements_keep_their_lines", "auto b = o::Button(\"x\");\nb = std::move(b).label(\"y\");",
             "auto b = o::Button(\"x\");\nb = std::move(b).label(\"y\");"},
        Case{"comments_are_kept", "o::Button(\"x\")  // the primary action",
             "o::Button(\"x\")  // the primary action"},
        Case{"notice_stays_one_comment_line", std::string(SNIPPET_NOTICE), std::string(SNIPPET_NOTICE)},
        Case{
            "a_lambda_after_an_operand_indents_from_its_line",
            R"--(row(els(o::Size::ALL | std::views::transform([&](o::Size s) { const std::string key = fmt::format("btn-s-{}", s.name()); std::optional<o::Button> button; if (specimen_wanted(key, app)) button.emplace(o::Button(el_id(key)).label(s.label()).size(s)); return button; }))))--",
            "row(els(o::Size::ALL | std::views::transform([&](o::Size s) {\n"
            "    const std::string key = fmt::format(\"btn-s-{}\", s.name());\n"
            "    std::optional<o::Button> button;\n"
            "    if (specimen_wanted(key, app))\n"
            "        button.emplace(o::Button(el_id(key)).label(s.label()).size(s));\n"
            "    return button;\n"
            "})))"},
        Case{"arguments_after_a_lambda_stay_under_the_first",
             R"--(specimen_body("close-styling", row(o::CloseButton("cb-styling").radius(4).sx([](ui::Div d) { return std::move(d).rounded_tl(0); })), app))--",
             "specimen_body(\"close-styling\",\n"
             "              row(o::CloseButton(\"cb-styling\").radius(4).sx([](ui::Div d) {\n"
             "                  return std::move(d).rounded_tl(0);\n"
             "              })),\n"
             "              app)"},
        Case{"a_lambda_in_a_first_argument_lines_up_with_the_next",
             R"--(col(row(els(palette() | std::views::transform([&](const o::PickerColor& color) { return spec(ui::SharedString(color.to_hex()), o::ColorSwatch(color), app); }))), row(spec("Brand blue", o::ColorSwatch(blue), app))))--",
             "col(row(els(palette() | std::views::transform([&](const o::PickerColor& color) {\n"
             "        return spec(ui::SharedString(color.to_hex()), o::ColorSwatch(color), app);\n"
             "    }))),\n"
             "    row(spec(\"Brand blue\", o::ColorSwatch(blue), app)))"},
        Case{"a_lambda_stays_on_the_line_of_its_call",
             R"--(col(ui::div().w(ui::px(560)).child(o::ResizablePanelGroup("sep-resizable-group").panel(o::ResizablePanel().child(resizable_pane("Sidebar", app))).on_resize(change(cx, [](Gallery& g, std::span<const float> sizes) { g.resizable_sizes = ui::SharedString(layout_text(sizes)); }))), para(text, app)))--",
             "col(ui::div()\n"
             "        .w(ui::px(560))\n"
             "        .child(o::ResizablePanelGroup(\"sep-resizable-group\")\n"
             "                   .panel(o::ResizablePanel().child(resizable_pane(\"Sidebar\", app)))\n"
             "                   .on_resize(change(cx, [](Gallery& g, std::span<const float> sizes) {\n"
             "                       g.resizable_sizes = ui::SharedString(layout_text(sizes));\n"
             "                   }))),\n"
             "    para(text, app))"},
        Case{"a_lambda_called_in_place_joins_the_arguments_before_it_and_its_chain_follows_its_brace",
             R"--(field_col(o::Autocomplete(g.demo_text("ac-custom", "", app), [] { std::vector<o::PickerItem> items; for (const Currency& c : CURRENCIES) items.emplace_back(ui::SharedString(c.key), ui::SharedString(c.name)); return items; }()).label("Currency").placeholder("Select a currency").selection_mode(o::SelectionMode::Single)))--",
             "field_col(o::Autocomplete(g.demo_text(\"ac-custom\", \"\", app), [] {\n"
             "    std::vector<o::PickerItem> items;\n"
             "    for (const Currency& c : CURRENCIES)\n"
             "        items.emplace_back(ui::SharedString(c.key), ui::SharedString(c.name));\n"
             "    return items;\n"
             "}())\n"
             "    .label(\"Currency\")\n"
             "    .placeholder(\"Select a currency\")\n"
             "    .selection_mode(o::SelectionMode::Single))"},
        Case{"a_chain_after_a_blocks_brace_is_one_level_in_from_it",
             R"--(col(o::Accordion([] { std::vector<o::AccordionItem> list; list.push_back(o::AccordionItem("shipping", "Shipping details").content(ui::div().child(ui::Text("Free shipping on orders over $50.")))); return list; }()).id("acc-indicator").default_expanded("shipping")))--",
             "col(o::Accordion([] {\n"
             "    std::vector<o::AccordionItem> list;\n"
             "    list.push_back(\n"
             "        o::AccordionItem(\"shipping\", \"Shipping details\")\n"
             "            .content(ui::div().child(ui::Text(\"Free shipping on orders over $50.\"))));\n"
             "    return list;\n"
             "}())\n"
             "    .id(\"acc-indicator\")\n"
             "    .default_expanded(\"shipping\"))"},
        Case{"a_short_lambda_that_does_not_fit_opens_its_body_not_its_call",
             R"--(col(fixed_demo(320, o::Slider("sl-form", value).label("Price range").default_value(value).values(gallery.slider_range).on_change_all(change(cx, [](Gallery& g, const std::vector<float>& v) { g.slider_range = v; })))))--",
             "col(fixed_demo(320, o::Slider(\"sl-form\", value)\n"
             "                        .label(\"Price range\")\n"
             "                        .default_value(value)\n"
             "                        .values(gallery.slider_range)\n"
             "                        .on_change_all(change(cx, [](Gallery& g, const std::vector<float>& v) {\n"
             "                            g.slider_range = v;\n"
             "                        }))))"},
        Case{"a_named_handler_keeps_its_parameters_on_its_line",
             R"--(specimen_body("cf-blur", [&] { const auto log = gallery.demo_text("cf-blur-log", "not blurred yet", app); auto on_blur = [log](ui::Window&, ui::App& app) { log.update(app, [](o::InputState& s, ui::Context<o::InputState>& cx) { s.set_value("blur: focus left the field"); cx.notify(); }); }; return field_col(o::ColorField("cf-blur", value).label("Color").on_blur(on_blur), o::Input(log).aria_label("Blur log")); }(), app))--",
             "specimen_body(\n"
             "    \"cf-blur\",\n"
             "    [&] {\n"
             "        const auto log = gallery.demo_text(\"cf-blur-log\", \"not blurred yet\", app);\n"
             "        auto on_blur = [log](ui::Window&, ui::App& app) {\n"
             "            log.update(app, [](o::InputState& s, ui::Context<o::InputState>& cx) {\n"
             "                s.set_value(\"blur: focus left the field\");\n"
             "                cx.notify();\n"
             "            });\n"
             "        };\n"
             "        return field_col(o::ColorField(\"cf-blur\", value).label(\"Color\").on_blur(on_blur),\n"
             "                         o::Input(log).aria_label(\"Blur log\"));\n"
             "    }(),\n"
             "    app)"},
        Case{"a_content_lambda_without_a_return_type_keeps_its_head_whole",
             R"--(ui::div().child(ui::div().flex_row().child(o::ButtonGroup().variant(o::Variant::Tertiary).button(o::Button("bgu-fork").label("Fork 24").content([foreground](const o::util::InteractiveState&) { return ui::div().flex().child(ui::Text("Fork")).child(o::Icon(o::IconName::GitBranch).color(foreground)); })))))--",
             "ui::div().child(ui::div().flex_row().child(\n"
             "    o::ButtonGroup()\n"
             "        .variant(o::Variant::Tertiary)\n"
             "        .button(o::Button(\"bgu-fork\")\n"
             "                    .label(\"Fork 24\")\n"
             "                    .content([foreground](const o::util::InteractiveState&) {\n"
             "                        return ui::div()\n"
             "                            .flex()\n"
             "                            .child(ui::Text(\"Fork\"))\n"
             "                            .child(o::Icon(o::IconName::GitBranch).color(foreground));\n"
             "                    }))))"},
        Case{"short_chains_inside_a_chain_keep_their_lines",
             R"--(ui::div().gap(ui::px(6)).child(ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(symbol))).child(ui::div().min_w(ui::px(0)).truncate().text_color(ac_muted).child(ui::Text(name))))--",
             "ui::div()\n"
             "    .gap(ui::px(6))\n"
             "    .child(ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(symbol)))\n"
             "    .child(ui::div().min_w(ui::px(0)).truncate().text_color(ac_muted).child(ui::Text(name)))"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Text whose brackets, literals or comments do not close must still give something to show, so the
// result has to equal what reflow_code makes of the same text.
TEST(FormatSnippet, FallsBackToReflowWhenItCannotParse) {
    // The "(" is left open on purpose, which makes the text unbalanced. At 7 + 70 + 2 + 70 = 149
    // characters it is also long enough for the reflow to have to break it, unlike the short texts
    // beside it.
    const std::string long_args = "o::row(" + std::string(70, 'a') + ", " + std::string(70, 'b');
    // Each text is unbalanced in its own way: a bracket never closed, a "(" met by "]", a string
    // without its end quote, a character literal without its end quote, and a block comment left
    // open.
    for (const std::string& text : {long_args, std::string("o::row(o::Button(\"a\"), b]"),
                                    std::string("o::Button(\"unterminated).label(x)"), std::string("f('a)"),
                                    std::string("f(/* open")}) {
        // Comparing with reflow_code and not with fixed text keeps this check valid when the
        // reflow's own style changes.
        EXPECT_EQ(format_snippet(text), reflow_code(text)) << text;
    }
    // Pins one result in full, since the loop would also pass if both functions returned the same
    // wrong text. The break comes after the comma, the rest is indented by two columns, and the
    // missing ")" is not added.
    EXPECT_EQ(format_snippet(long_args), "o::row(" + std::string(70, 'a') + ",\n  " + std::string(70, 'b'));
}

// The shift is the distance from the block's "}" to the start of the line that opens it, and the
// body moves by the same amount. In the first row the "}" stands at column 4 and its line at 0, so
// the body goes from 8 to 4. In the nested row the outer shift of 6 takes the inner "}" from 14 to
// 8 while its opening line lands at 4; the inner shift is then 4, which puts y() at 8. Working
// from the inside out would measure from columns that still move.
TEST(IndentBlocksFromTheirLine, PullsABlockBackToTheLineThatOpensIt) {
    // Rows in which both strings are equal are the cases the step must not touch; they guard the
    // conditions under which it acts.
    struct {
        // Views are enough here because the rows are plain literals, which live as long as the
        // program.
        std::string_view text, expected;
    } const cases[] = {
        // The body one level in from the opening line, the "}" under it.
        {"f(a | g([] {\n        x();\n    }))", "f(a | g([] {\n    x();\n}))"},
        // Nested: the outer block moves first, then the inner one from where it landed.
        {"f(a | g([] {\n          h(b | k([] {\n                  y();\n              }));\n      }))",
         "f(a | g([] {\n    h(b | k([] {\n        y();\n    }));\n}))"},
        // Already one level in, a block on one line, or a "}" that does not start its line: unchanged.
        {"f([] {\n    x();\n});", "f([] {\n    x();\n});"},
        {"f([] { x(); });", "f([] { x(); });"},
        {"f(a, [] {\n        x(); })", "f(a, [] {\n        x(); })"},
        // A body line with less indentation than the shift keeps the whole block where it is.
        {"f(a | g([] {\n  x();\n      }))", "f(a | g([] {\n  x();\n      }))"},
        // Braces inside literals and comments are no blocks.
        {"s = \"{\";\n    t = \"}\"; // }", "s = \"{\";\n    t = \"}\"; // }"},
        // A statement wrapped for the block's old column joins up where it now fits; a member call or
        // a closing bracket joins without a space.
        {"f(a | g([] {\n            y(b,\n              c)\n                .d();\n        }))", "f(a | g([] {\n    y(b, c).d();\n}))"},
        // More arguments after the block: its "}" lines up with them, not with the line's start.
        {"f(g(a | h([] {\n              x();\n          })),\n  b)", "f(g(a | h([] {\n      x();\n  })),\n  b)"},
    };
    // The row with an argument after the block has a different target: "b" stands at column 2, so
    // the "}" goes from 10 to 2 and the body moves by the same 8, from 14 to 6. A failure prints
    // the input, which is what tells the rows apart.
    for (const auto& c : cases)
        EXPECT_EQ(snippet_format::indent_blocks_from_their_line(c.text), c.expected) << c.text;
}

// Only the line break before the lambda and the indentation after it turn into one space. The body
// and the "}" keep their old columns, so in the first row x() is still at 8 and the "}" at 4;
// moving them back is the work of indent_blocks_from_their_line.
TEST(JoinLambdasToTheirCalls, WhenTheCallOpensOnTheLineBeforeAndNothingHangsAfter) {
    struct {
        // These have to own their text: the last row is put together with std::string(90, 'a'),
        // and a view of that temporary would dangle once the array is initialised.
        std::string text, expected;
    } const cases[] = {
        // The lambda follows the call's first argument, one line down: it joins that line.
        {"f(g(a,\n    [] {\n        x();\n    }))", "f(g(a, [] {\n        x();\n    }))"},
        // The call opened on an earlier line (its arguments one per line): the lambda keeps its line.
        {"f(a,\n  b,\n  [] {\n      x();\n  })", "f(a,\n  b,\n  [] {\n      x();\n  })"},
        // A lambda called in place and followed by a member call joins too; the member call moves in
        // after its "}" later.
        {"f(g(a,\n    [] {\n        x();\n    }())\n      .h())", "f(g(a, [] {\n        x();\n    }())\n      .h())"},
        // Something other than closing brackets after its "}": the lambda keeps its line.
        {"f(g(a,\n    [] {\n        x();\n    }() + 1))", "f(g(a,\n    [] {\n        x();\n    }() + 1))"},
        // A member call of an outer chain that lines up with the joined line does not hang.
        {"x.f(g(a,\n       [] {\n           y();\n       }))\n.h()", "x.f(g(a, [] {\n           y();\n       }))\n.h()"},
        // Too wide for the block once joined.
        {"f(g(" + std::string(90, 'a') + ",\n    [](int b) {\n        x();\n    }))",
         "f(g(" + std::string(90, 'a') + ",\n    [](int b) {\n        x();\n    }))"},
    };
    // In the row that is too wide, "f(g(", the 90 letters and the comma take 95 columns, and "
    // [](int b) {" would add 12 for a line of 107, so the break stays.
    for (const auto& c : cases)
        EXPECT_EQ(snippet_format::join_lambdas_to_their_calls(c.text), c.expected) << c.text;
}

// The chain's target is four columns in from the line of the "}". In the first row that line
// starts at 0 and ".h" at 8, so the shift is 4: ".h" and ".k" land at 4, and the continuation line
// "b" goes from 11 to 7, which keeps it lined up under "a". Moving only the lines that begin with
// a dot would break that alignment.
TEST(PullChainsAfterBlocks, OneLevelInFromTheBracesLine) {
    // The last two rows differ from the first in how the "}" line ends: a comma or a semicolon
    // there means that the member call below does not continue the block's expression.
    struct {
        std::string_view text, expected;
    } const cases[] = {
        // The chain and the lines continuing it move left together.
        {"f(g([] {\n    x();\n}())\n        .h(a,\n           b)\n        .k())",
         "f(g([] {\n    x();\n}())\n    .h(a,\n       b)\n    .k())"},
        // Only as far as the first line left of the chain.
        {"f(g([] {\n    x();\n}())\n        .h(),\n  b)", "f(g([] {\n    x();\n}())\n    .h(),\n  b)"},
        // Already one level in, or the "}" line ends an argument or a statement: unchanged.
        {"f(g([] {\n    x();\n}())\n    .h())", "f(g([] {\n    x();\n}())\n    .h())"},
        {"f(g([] {\n    x();\n}()),\n        .h)", "f(g([] {\n    x();\n}()),\n        .h)"},
        {"x = g([] {\n    x();\n}());\n        .h();", "x = g([] {\n    x();\n}());\n        .h();"},
    };
    // The second row also shows where the move ends: "b" at column 2 is left of the chain's 8, so
    // it belongs to an outer call and keeps its place.
    for (const auto& c : cases) EXPECT_EQ(snippet_format::pull_chains_after_blocks(c.text), c.expected) << c.text;
}

// Trades one break for another: the arguments go back up to the call's line and the lambda's body
// opens in their place. The new columns are counted from that line, so with the call at column 4
// the body goes to 8 and the "}" back to 4, with the closing brackets and the comma following it.
TEST(OpenLambdasInsteadOfTheirCalls, WhenTheCallBrokeBeforeArgumentsEndingInAOneLineLambda) {
    // The unchanged rows each miss one condition, so that a loosened check shows up as a single
    // failing row.
    struct {
        // Owned strings again, because the last row is joined from pieces at run time.
        std::string text, expected;
    } const cases[] = {
        {"    .on_change(change(\n        cx, [](Gallery& g, float v) { g.value = v; }))),",
         "    .on_change(change(cx, [](Gallery& g, float v) {\n        g.value = v;\n    }))),"},
        // The lambda alone as the argument, a body holding a block, or more after its call: unchanged.
        {"    .on_press(\n        [](auto&) { go(); }))", "    .on_press(\n        [](auto&) { go(); }))"},
        {"    .on_change(change(\n        cx, [](Gallery& g) { if (x) { y(); } }))",
         "    .on_change(change(\n        cx, [](Gallery& g) { if (x) { y(); } }))"},
        {"    .on_change(change(\n        cx, [](Gallery& g) { g.x = 1; }).then(y))",
         "    .on_change(change(\n        cx, [](Gallery& g) { g.x = 1; }).then(y))"},
        // Too wide once the arguments join the call's line.
        {"    .on_change(change(\n        " + std::string(80, 'c') + ", [](Gallery& g) { g.x = 1; }))",
         "    .on_change(change(\n        " + std::string(80, 'c') + ", [](Gallery& g) { g.x = 1; }))"},
    };
    // In the last row the call's line would need 22 columns for ".on_change(change(" with its
    // indentation, 80 for the argument and 18 for ", [](Gallery& g) {", which makes 120 and is too
    // wide, so the break before the arguments stays.
    for (const auto& c : cases) EXPECT_EQ(snippet_format::open_lambdas_instead_of_their_calls(c.text), c.expected) << c.text;
}

// The arguments move to four columns in from the start of the callee's name, and their
// continuation lines move with them. In the first row "item" starts at column 8, so its arguments
// go from 13 to 12. In the second, "ui::Any" starts at 6, so "a" goes from 14 to 10 and ".b()" by
// the same 4, from 17 to 13.
TEST(OpenSiblingCallsAlike, APackedCallBreaksLikeItsSiblings) {
    // A packed call is opened only when a call of the same name beside it is already open; the
    // last row, with two packed calls, shows that packing alone is no reason to break.
    struct {
        std::string_view text, expected;
    } const cases[] = {
        // The first call packs "a", the second breaks after its "(": the first breaks too.
        {"col(row(item(\"a\",\n             b,\n             c),\n        item(\n            \"long\",\n            d)))",
         "col(row(item(\n            \"a\",\n            b,\n            c),\n        item(\n            \"long\",\n            d)))"},
        // A qualified name breaks one level in from where the name starts.
        {"f(x ? ui::Any(a\n                 .b())\n      : ui::Any(\n            c))",
         "f(x ? ui::Any(\n          a\n             .b())\n      : ui::Any(\n            c))"},
        // Calls of another name, member calls of a chain, or packed calls alone: unchanged.
        {"row(item(\"a\",\n         b),\n    other(\n        c))", "row(item(\"a\",\n         b),\n    other(\n        c))"},
        {"x.child(a,\n        b)\n .child(\n     c)", "x.child(a,\n        b)\n .child(\n     c)"},
        {"row(item(\"a\",\n         b),\n    item(\"c\",\n         d))", "row(item(\"a\",\n         b),\n    item(\"c\",\n         d))"},
    };
    // The sibling that was already open must come back untouched, which the full comparison checks
    // as well.
    for (const auto& c : cases) EXPECT_EQ(snippet_format::open_sibling_calls_alike(c.text), c.expected) << c.text;
}

// This step changes no text, it only answers a question about the layout. What decides is where
// the block's own argument begins: in the first row "a" stands before it on the same line, in the
// second the block's argument is itself the first one, so the later argument lines up with it.
TEST(HangsAnArgumentAfterABlock, OnlyWhenAnotherArgumentIsPackedBeforeTheBlocksOwn) {
    // The last two rows also have "a" or "b" packed before the block and still expect false, so
    // packing on the block's first line is not enough by itself.
    struct {
        std::string_view text;
        bool hangs;
    } const cases[] = {
        // "a" shares the block's first line, so "b" stands far right of the block's body.
        {"f(a, g([] {\n      x();\n  }),\n  b)", true},
        // The block's argument starts the column "b" lines up with; a comma inside its brackets or a
        // literal does not count.
        {"f(g([](int p, int q) {\n      x(\",\");\n  }),\n  b)", false},
        // Nothing follows the block.
        {"f(a, g([] {\n    x();\n}))", false},
        // The arguments after the block belong to a call opened on an earlier line and line up with its
        // arguments, whatever the block's first line packs.
        {"f(a,\n  b, g([] {\n      x();\n  }),\n  c)", false},
    };
    // The text is printed because a bare true or false would not show which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(snippet_format::hangs_an_argument_after_a_block(c.text), c.hangs) << c.text;
}

// Brackets must match in kind and not only in number: "f(]" has one opening and one closing
// bracket and a simple depth count would end at 0, yet it is unbalanced. Brackets inside strings,
// character literals, comments and directives do not count, and a literal or block comment that
// never ends is unbalanced whatever the brackets do.
TEST(IsBalancedSnippet, BracketsLiteralsAndComments) {
    // Some rows come in pairs around one rule. The raw string that opens with R"x( ends only at
    // )x", so the )" inside the first one is content, while the one that offers nothing but )"
    // never ends. The quotes in 1'000'000 separate digits and open no character literal.
    struct {
        std::string_view text;
        bool balanced;
    } const cases[] = {
        {"f(a[1], {2})", true},
        {"f(\")\")", true},
        {R"--(f(R"x()")x"))--", true},
        {"f(')')", true},
        {"n = 1'000'000;", true},
        {"f(a) // (", true},
        {"#define OPEN (\nf()", true},
        {"f(", false},
        {"f())", false},
        {"f(]", false},
        {"f(\"abc)", false},
        {"f(R\"x(abc)\")", false},
        {"f('a)", false},
        {"f() /* open", false},
    };
    // A wrong true would let broken text pass as complete and a wrong false would turn away a good
    // snippet, so both answers are covered.
    for (const auto& c : cases) EXPECT_EQ(is_balanced_snippet(c.text), c.balanced) << c.text;
}

// The first line has to be the head of gallery_example and a line with its "}" has to close it;
// both are dropped and the lines between lose one level of indentation. Relative indentation
// survives: ".g()" goes from 8 to 4 while "f()" goes from 4 to 0. Windows line ends are accepted,
// and the newline after the last "}" may be missing.
TEST(UnwrapFormatted, KeepsOnlyTheBody) {
    // An empty body and no body are different results: a head and a "}" on separate lines give an
    // empty string, while "{}" on one line, another function's name or a missing "}" give nullopt.
    struct {
        // The wrapper function as printed, with its head, its body and its closing brace.
        std::string_view printed;
        std::optional<std::string> body;
    } const cases[] = {
        {"void gallery_example() {\n    f();\n        .g();\n}\n", "f();\n    .g();"},
        {"void gallery_example() {\r\n    f();\r\n}\r\n", "f();"},
        {"void gallery_example() {\n  two_spaces();\n}", "  two_spaces();"},
        {"void gallery_example() {\n}\n", ""},
        {"void gallery_example() {}\n", std::nullopt},
        {"void other() {\n    f();\n}\n", std::nullopt},
        {"void gallery_example() {\n    f();\n", std::nullopt},
    };
    // The comparison is between optionals, so an empty string returned where nullopt is expected
    // fails too.
    for (const auto& c : cases) EXPECT_EQ(unwrap_formatted(c.printed), c.body) << c.printed;
}

// A level is exactly four spaces, taken off whole or not at all.
TEST(DedentLine, RemovesOneLevel) {
    // Eight spaces lose four, so a nested line keeps the rest of its depth.
    EXPECT_EQ(dedent_line("        x"), "    x");
    // Three spaces are less than a level, so the line stays as it is and is not cut back to column
    // 0.
    EXPECT_EQ(dedent_line("   x"), "   x");
    // A tab does not count as a level of spaces.
    EXPECT_EQ(dedent_line("\tx"), "\tx");
}

}  // namespace
}  // namespace gallery
