// The rewording of upstream reference texts: phrase table, articles, word tests, code spans, types.
#include <gtest/gtest.h>

#include <string>

#include "reference/translate.hpp"

using namespace gallery::reference;

struct TextCase {
    std::string input;
    std::string expected;
};

TEST(TranslateType, KeepsItsNotationAndExamples) {
    const TextCase cases[] = {
        {"(isOpen: boolean) => void", "Fn(isOpen: bool) -> ()"},
        {"ReactNode | ((values: SheetRenderProps) => ReactNode)",
         "AnyElement | (Fn(values: SheetState) -> AnyElement)"},
        {"DOMRenderFunction<keyof React.JSX.IntrinsicElements, undefined>", "render closure<undefined>"},
        // A row that ends a longer name spaces itself off the rest of the name.
        {"ReactNode | CheckboxGroupRenderFunction", "AnyElement | CheckboxGroup render closure"},
        {"FieldsetHTMLAttributes", "Fieldset upstream attributes (not portable)"},
        {"Iterable<Key>", "iterable of keys"},
        // An arrow with no "(" before it is copied as it stands.
        {"a => b", "a => b"},
        {"boolean", "bool"},
        // An array type stays a list.
        {"string[]", "string[]"},
        {"Key | Key[] | null", "Key | Key[] | null"},
        {"(number | string)[]", "(number | string)[]"},
        {"(value: string[]) => void", "Fn(value: string[]) -> ()"},
        // A callback that takes or gives a callback reads as one throughout.
        {"(fn: () => void) => () => void", "Fn(fn: Fn() -> ()) -> Fn() -> ()"},
        // A form event is not always a submission.
        {"(e: FormEvent) => void", "Fn(e: form event) -> ()"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(translate_type(c.input), c.expected) << c.input;
}

TEST(TranslateReferenceText, CodeSpanRules) {
    const TextCase cases[] = {
        {"`<abbr>`", "upstream element"},
        {"`KbdKey::label()`", "`KbdKey::label()`"},
        {"`icon_first(true)`", "`icon_first(true)`"},
        {"`size_px`", "`size_px`"},
        {"`sm`", "`sm`"},
        {"`reader.rs`", "the checked-in reference reader"},
        {"`button.tsx`", "the pinned upstream source"},
        {"`.badge-anchor`", "badge anchor"},
        {"`dropdown__trigger--open`", "dropdown trigger open"},
        {"`isDisabled`", "is disabled"},
        {"`[data-x]`", "(upstream CSS)"},
        {"`relative inline-flex shrink-0`", "(upstream CSS)"},
        {"`Badge.Label`", "(upstream CSS)"},
        {"`glyph`", "glyph"},
        {"`keyValue`", "keyValue"},
        {"`type=h1`", "(upstream CSS)"},
        // A lone backtick stays; an empty span disappears.
        {"a ` b", "a ` b"},
        {"x `` y", "x y"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(translate_reference_text(c.input), c.expected) << c.input;
}

TEST(TranslateProse, WebConstructsBecomePlainWords) {
    const TextCase cases[] = {
        {".dropdown__trigger:hover / .menu-item[data-hovered]", "dropdown trigger hover / menu item hovered"},
        {"[data-focus=true]", "focus"},
        {"[data-orientation=\"vertical\"]", "orientation vertical"},
        {"flex flex-col gap-1", "flex flex-col (upstream CSS)"},
        {"inline-block; outline-none; cursor-interactive",
         "inline-block; (upstream CSS); cursor-interactive"},
        {"var(--radius-2xl)", "var(the upstream token radius 2xl)"},
        {"on the <abbr> element", "on the upstream element element"},
        {"Iterable<Key> of items", "Iterable<Key> of items"},
        {"hover:bg-red-500 now", "(upstream CSS) now"},
        {"isOpen: bool", "isOpen: bool"},
        {"a href crumb", "the link URL crumb"},
        {"::placeholder", "placeholder"},
        // Two classes of one element, joined: each is spelled out.
        {".toggle-button--icon-only.toggle-button--sm", "toggle button icon only toggle button sm"},
        // Sibling modifiers after a modified class are that class's, not tokens; tokens stay tokens.
        {".badge--sm / --md / --lg", "badge sm / md / lg"},
        {"--ease-smooth / --ease-out-quart",
         "the upstream token ease smooth / the upstream token ease out quart"},
        // A utility with an arbitrary value is one utility, value and all.
        {"active:scale-[0.97]", "(upstream CSS)"},
        {"w-[200px] rounded", "(upstream CSS) rounded"},
        // A run of utilities is one mark; utilities apart stay apart.
        {"h-8 px-3 text-sm", "(upstream CSS)"},
        {"h-8 / h-10", "(upstream CSS) / (upstream CSS)"},
        // A slot attribute names a part.
        {"[data-invalid] [data-slot=field-error]", "invalid field error slot"},
        {".input-group:has([data-slot=\"input-group-textarea\"])",
         "input group has input group textarea slot"},
        // A functional pseudo-class reads as its word and its argument.
        {".input-group:hover:not(:focus-within)", "input group hover not focus within"},
        {".table__row:is(:focus-visible, [data-focus-visible]) cells",
         "table row is keyboard focus, focus visible cells"},
        // An element name alone is the element of the block before it.
        {".input-group__prefix / __suffix", "input group prefix / suffix"},
        {".input-group:has(textarea) __prefix / __suffix", "input group has textarea prefix / suffix"},
        // A list is no attribute selector; alternatives in one are.
        {"[\"altKey\", \"KeyT\"]", "[\"altKey\", \"KeyT\"]"},
        {"[]", "[]"},
        {".drawer[data-entering|data-exiting]", "drawer entering / exiting"},
        // A placeholder stays one, in a class name and in a utility.
        {".chip--{color}.chip--soft", "chip {color} chip soft"},
        {"bg-{color}-soft text-{color}", "(upstream CSS)"},
        // A phrase for a utility's number does not take the start of a longer number.
        {"inline-flex px-1.5", "inline-flex (upstream CSS)"},
        {"flex px-1 gap-2", "flex a 4px horizontal inset (upstream CSS)"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(translate_reference_text(c.input), c.expected) << c.input;
}

TEST(TranslateStyleTarget, AUtilityThatIsTheTargetReadsAsItsWords) {
    const TextCase cases[] = {
        {"text-sm", "text sm"},
        {"motion-reduce:animate-none", "motion reduce animate none"},
        {"size-3.5 / size-5", "size 3.5 / size 5"},
        {".tooltip max-w-xs", "tooltip max w xs"},
        {"text-sm / .header", "text sm / header"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(translate_style_target(c.input), c.expected) << c.input;
}

TEST(TranslatePhrases, OrderedRowsAndWholeWords) {
    const TextCase cases[] = {
        {"a React element", "an upstream element"},
        {"the React element", "the upstream element"},
        {"ReactNode", "ReactNode"},
        {"HTMLElement", "HTMLElement"},
        {"DOMish", "DOMish"},
        {"the DOM render function", "the upstream render closure"},
        {"classNames and className", "classNames and style class"},
        {"the FormData and FormData", "the submitted name/value record and a submitted name/value record"},
        {"ColorThumbRenderProps", "ColorThumb render props"},
        {"the Keel Access's hooks", "the pinned upstream's hooks"},
        {"Keel Access/State", "the pinned upstream"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(translate_phrases(c.input), c.expected) << c.input;
}

TEST(FixArticles, AgreesWithTheNextWord) {
    const TextCase cases[] = {
        {"an button", "a button"},
        {"a upstream element", "an upstream element"},
        {"a unique key", "a unique key"},
        {"an useful", "a useful"},
        {"A the thing", "The thing"},
        {"a the thing", "the thing"},
        {"the the the x", "the x"},
        {"a  b", "a b"},
        // Before a capital, a digit or punctuation, and at the end of the text, articles stay.
        {"a Button", "a Button"},
        {"an 8px", "an 8px"},
        {"ends with a", "ends with a"},
        {"ends with a ", "ends with a "},
        {"banana an", "banana an"},
        {"a an apple", "an apple"},
        // "one" sounds like a consonant.
        {"an one-week view", "a one-week view"},
        {"an once-off", "a once-off"},
    };
    for (const TextCase& c : cases) EXPECT_EQ(fix_articles(c.input), c.expected) << c.input;
}

TEST(WordTests, UtilityTokens) {
    for (const char* yes : {"gap-1", "text-sm", "outline-none", "items-center", "rounded-full", "px-1.5", "w-1/2", "sm-2"})
        EXPECT_TRUE(is_utility_token(yes)) << yes;
    for (const char* no : {"flex-col", "font-medium", "cursor-interactive", "flex", "bg-", "bg--x", "data-slot"})
        EXPECT_FALSE(is_utility_token(no)) << no;
}

TEST(WordTests, ElementNamesAndTags) {
    for (const char* yes : {"Button", "Kbd.Abbr", "/div", "abbr", "h3 class=x", "a", "p"}) EXPECT_TRUE(is_element_name(yes)) << yes;
    for (const char* no : {"T", "b", "strong", "-", ""}) EXPECT_FALSE(is_element_name(no)) << no;
    EXPECT_FALSE(is_element_tag_at("Iterable<Key>", 8, 12));
    EXPECT_TRUE(is_element_tag_at("x <Key>", 2, 6));
}

TEST(HumanizeIdentifier, Words) {
    const TextCase cases[] = {
        {"Dropdown.Trigger", "dropdown trigger"}, {"dropdown__trigger", "dropdown trigger"},
        {"isDisabled", "is disabled"},           {"data-focus-visible", "data focus visible"},
        {"HTMLInputElement", "htmlinput element"}, {"h2Title", "h2 title"},
        {".menu-item", "menu item"},             {"--radius-2xl", "radius 2xl"},
        {"--", ""},
    };
    for (const TextCase& c : cases) EXPECT_EQ(humanize_identifier(c.input), c.expected) << c.input;
}

TEST(Names, SnakeCaseAndNativeProps) {
    EXPECT_EQ(snake_case("defaultSelectedKeys"), "default_selected_keys");
    EXPECT_EQ(snake_case("aria-label"), "aria_label");
    // A run of capitals is one word; its last capital starts the next word before a lower-case letter.
    EXPECT_EQ(snake_case("URL"), "url");
    EXPECT_EQ(snake_case("UNSTABLE_portalContainer"), "unstable_portal_container");
    EXPECT_EQ(snake_case("HTMLFor"), "html_for");
    EXPECT_EQ(snake_case("isRTL"), "is_rtl");
    EXPECT_EQ(snake_case("-x-"), "_x");
    EXPECT_EQ(native_prop_name("htmlFor"), "label_for");
    EXPECT_EQ(native_prop_name("className"), "style_class");
}
