// The text input pages in the headless gallery: each builds, every section answers a section filter,
// every specimen key answers a preview, typing reaches the echoes, and a reset brings the seeds back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "../pages/section_sweep.hpp"
#include "app/gallery.hpp"
#include "orvane/element_id.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/toast.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// The order matters and neither list may be empty: the preview test takes the front of `sections`
// as the section that must disappear, and the front of `specimens` for its check with a demo key.
struct PageCase {
    Page page;
    std::vector<std::string> sections;
    // Specimen key -> the demo-state key of a field it holds ("@bio" and "@search" for the Gallery's
    // `input_bio` and `search_state`).
    std::vector<std::pair<std::string, std::string>> specimens;
};

// A specimen may hold several fields, of which one stands for it here: "in-states" is represented
// by "in-clearable", though "in-invalid" and "in-required" belong to the same section. A new
// section or specimen has to be added here to be covered by the sweeps.
std::vector<PageCase> page_cases() {
    return {
        {Page::Input,
         {"Usage", "Variants", "In Surface", "Full Width", "Input Types", "Controlled", "States", "Focus Ring",
          "Compact Box"},
         {{"in-main", "in-usage"},
          {"in-variant-Primary", "in-variant-primary"},
          {"in-variant-Secondary", "in-variant-secondary"},
          {"in-in-surface", "in-surface"},
          {"in-full-width", "in-full"},
          {"in-input-types", "in-tel"},
          {"in-controlled", "in-controlled"},
          {"in-states", "in-clearable"},
          {"in-focus-ring", "in-focus-ring-hidden"},
          {"in-compact-box", "in-compact"}}},
        {Page::TextArea,
         {"Usage", "Variants", "In Surface", "Full Width", "Controlled", "Rows and Resizing"},
         {{"ta-main", "ta-usage"},
          {"ta-variant-Primary", "ta-primary"},
          {"ta-variant-Secondary", "ta-secondary"},
          {"ta-in-surface", "ta-surface"},
          {"ta-full-width", "ta-full"},
          {"ta-controlled", "ta-controlled"},
          {"ta-one-row-floor", "ta-one-row-floor"},
          {"ta-rows-resizing", "@bio"}}},
        {Page::TextField,
         {"Usage", "In Surface", "With Description", "Required Field", "Disabled State", "Full Width", "Validation",
          "Controlled", "Error Message", "TextArea", "Input Types", "Render Props"},
         {{"tf-main", "tf-usage"},
          {"tf-in-surface", "tf-surface"},
          {"tf-description", "tf-desc"},
          {"tf-required", "tf-req"},
          {"tf-disabled", "tf-dis"},
          {"tf-full-width", "tf-full"},
          {"tf-validation", "tf-invalid"},
          {"tf-controlled", "tf-controlled"},
          {"tf-error-message", "tf-error"},
          {"tf-text-area", "tf-area"},
          {"tf-input-types", "tf-email"},
          {"tf-render-props", "tf-render-props"}}},
        {Page::SearchField,
         {"Usage", "Variants", "In Surface", "With Description", "Required Field", "Disabled State", "Full Width",
          "Validation", "Controlled", "Form Example", "With Validation", "Custom Icons", "With Keyboard Shortcut",
          "Box Customisation", "Render Props"},
         {{"sf-main", "@search"},
          {"sf-variant-Primary", "sf-v-primary"},
          {"sf-variant-Secondary", "sf-v-secondary"},
          {"sf-in-surface", "sf-surface"},
          {"sf-description", "sf-desc"},
          {"sf-required", "sf-required"},
          {"sf-disabled", "sf-disabled"},
          {"sf-full-width", "sf-full"},
          {"sf-validation", "sf-invalid"},
          {"sf-controlled", "sf-controlled"},
          {"sf-form-example", "sf-form"},
          {"sf-with-validation", "sf-validated"},
          {"sf-custom-icons", "sf-icons"},
          {"sf-keyboard-shortcut", "sf-shortcut"},
          {"sf-box-customisation", "sf-custom-box"},
          {"sf-render-props", "sf-render-props"}}},
    };
}

// The result starts as a handle that already refers to a field and is replaced inside the
// callback. The empty string passed to `demo_text` leaves an existing text alone, which is why
// "in-clearable" still reads "Ava" through this helper.
ui::Handle<orvane::InputState> state(HeadlessGallery& g, const std::string& key) {
    if (key == "@bio") return g.gallery().input_bio;
    if (key == "@search") return g.gallery().search_state;
    ui::Handle<orvane::InputState> found = g.gallery().input_bio;
    // Keys are the pages' literals; the map looks them up by text.
    g.change([&](gallery::Gallery& gal) { found = gal.demo_text(key, "", g.app()); });
    return found;
}

// Plain inputs, text areas and search fields share this id form, so the same helpers serve all
// four pages.
ui::ElementId field(const ui::Handle<orvane::InputState>& s) { return {"input", s.entity_id()}; }

// Looking up the state works whether or not the field is on the page; it is the bounds that tell
// whether it was drawn.
bool shows_field(HeadlessGallery& g, const std::string& key) {
    return g.t.bounds_of(field(state(g, key))).has_value();
}

// Returns a copy, so the result stays as it was when the field is edited later.
std::string value(HeadlessGallery& g, const std::string& key) { return std::string(state(g, key).read(g.app()).value()); }

TEST(TextInputPages, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const PageCase& c : page_cases()) gallery_test::expect_sections_answer_filters(c.page, c.sections);
}

TEST(TextInputPages, EverySpecimenKeyAnswersAPreview) {
    for (const PageCase& c : page_cases()) {
        // Each page gets a gallery of its own, while the specimens of one page share it and
        // replace each other's preview.
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        for (const auto& [key, demo] : c.specimens) {
            g.filter("", key, true);
            EXPECT_TRUE(shows_field(g, demo)) << c.page.title() << " / " << key;
            // A preview shows the specimen without its section: the code block of the page's first
            // section, "Usage", must not be there, even when the specimen is the main one.
            EXPECT_FALSE(g.shows(gallery::pages::section_code_id(c.page.title(), c.sections.front())))
                << c.page.title() << " / " << key;
        }
        // A demo-state key is not a specimen id: nothing is previewed.
        g.filter("", c.specimens.front().second, true);
        // The front entries have different specimen and demo keys, as in "in-main" and "in-usage",
        // so the demo key must match nothing. For the search page the key tried is "@search",
        // which `state` resolves but the filter does not know.
        EXPECT_FALSE(shows_field(g, c.specimens.front().second)) << c.page.title();
    }
}

// The two variants are previewed by separate keys, so asking for one must draw its field and leave
// the other's out, even though both states can be looked up.
TEST(TextInputPages, PreviewOfOneVariantEmptiesTheOther) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Input);
    g.filter("", "in-variant-Secondary", true);
    EXPECT_TRUE(shows_field(g, "in-variant-secondary"));
    EXPECT_FALSE(shows_field(g, "in-variant-primary"));
}

// A full-width field spans the specimen stage, where a plain one stops at its 320 px maximum.
TEST(TextInputPages, FullWidthFieldsSpanTheStage) {
    const std::pair<Page, std::string> cases[] = {
        {Page::Input, "in-full"}, {Page::TextField, "tf-full"}, {Page::SearchField, "sf-full"}, {Page::TextArea, "ta-full"}};
    for (const auto& [page, key] : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        g.filter("full width");
        const auto box = g.t.bounds_of(field(state(g, key)));
        // A failed assertion leaves the whole test, so the pages after it in the list are not
        // checked in that run.
        ASSERT_TRUE(box) << key;
        // 700 is more than twice the 320 px limit of a plain field, so a field that kept its
        // maximum width cannot pass.
        EXPECT_GT(box->size.width, 700) << key;
    }
}

TEST(TextInputPages, TypingIntoAControlledFieldReachesItsEchoOnTheNextFrame) {
    for (const auto& [page, key] : {std::pair{Page(Page::Input), "in-controlled"},
                                    std::pair{Page(Page::TextField), "tf-controlled"},
                                    std::pair{Page(Page::SearchField), "sf-controlled"}}) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        // On these three pages the controlled specimen's key and its demo key are the same text,
        // so `key` serves both the preview and the state lookup.
        g.filter("", key, true);
        const auto id = field(state(g, key));
        // The echo line is the only text under the field.
        auto echo_glyphs = [&] {
            // The field's lower edge is read again on each call, so the count stays right if the
            // layout moves between the two frames.
            const float bottom = g.t.bounds_of(id)->bottom();
            return std::ranges::count_if(g.t.scene().monochrome_sprites(),
                                         [&](const auto& sprite) { return sprite.bounds.origin.y >= bottom; });
        };
        // The baseline must be taken before typing, since the expected count on two of the pages
        // is built on it.
        const auto before = echo_glyphs();
        g.t.click(id);
        g.t.type_text("abc");
        g.t.draw();
        EXPECT_EQ(value(g, key), "abc");
        // "Value: " and the text, where the search page's empty line read "Empty".
        const auto expected = page == Page::SearchField ? 6 + 3 : before + 3;
        // A space leaves no sprite, so "Value:" counts six and "abc" three, nine in all on the
        // search page. On the other two pages "Value:" is already drawn while the field is empty,
        // so the count just grows by three.
        EXPECT_EQ(echo_glyphs(), expected) << Page(page).title();
    }
}

// In the smallest window, a readout of a 300-letter word wraps inside the specimen's card, and the field
// and its label stay in the card too.
TEST(TextInputPages, AReadoutOfALongWordWrapsInsideItsCardInTheSmallestWindow) {
    std::string word;
    // The letters run through the alphabet eleven times and then from a to n, with no space at
    // which a line could break.
    for (int i = 0; i < 300; ++i) word += static_cast<char>('a' + i % 26);
    // Compares the left and right edges alone, with half a pixel of tolerance on each side; the
    // vertical position is not checked.
    const auto inside = [](const ui::Bounds& inner, const ui::Bounds& outer) {
        return inner.left() >= outer.left() - 0.5f && inner.right() <= outer.right() + 0.5f;
    };
    for (const auto& [page, key, label] : {std::tuple{Page(Page::Input), "in-controlled", "Value:"},
                                           std::tuple{Page(Page::TextField), "tf-controlled", "Full name"}}) {
        SCOPED_TRACE(page.title());
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        g.t.resize({600, 400});
        // Both recordings are switched on before the frames that are examined, because the checks
        // below read the painted texts and the extent of their ink.
        g.t.window().record_painted_text(true);
        g.t.window().record_painted_ink(true);
        g.filter("controlled");
        const auto id = field(state(g, key));
        // Scrolls until the field's lower edge is at 300 or higher in the 400 px window, which
        // leaves room for the readout below it. The limit of 20 steps ends the loop even if the
        // page cannot scroll that far.
        for (int i = 0; i < 20 && g.t.bounds_of(id)->bottom() > 300; ++i) {
            g.t.scroll({450, 250}, {0, -100});
            g.t.draw();
        }
        g.t.click(id);
        g.t.type_text(word);
        g.t.draw();
        const auto& texts = g.t.window().painted_texts();
        // Asking for a run from the middle of the alphabet as well as the prefix picks the readout
        // that already holds the typed word, not another line that begins with "Value: ".
        const auto readout = std::ranges::find_if(texts, [&](const auto& p) {
            return p.text.view().starts_with("Value: ") && p.text.view().find("klmnopqrst") != std::string_view::npos;
        });
        ASSERT_NE(readout, texts.end());
        // The holder is the card the text was painted in. It is dereferenced on the next line, so
        // a readout without one has to stop the test here.
        ASSERT_TRUE(readout->holder);
        const ui::Bounds card = *readout->holder;
        EXPECT_TRUE(inside(readout->bounds, card)) << readout->bounds.left() << "-" << readout->bounds.right()
                                                   << " in a card " << card.left() << "-" << card.right();
        // The height is taken from the ink, the glyphs as painted, so a tall but mostly empty box
        // around a single line would not satisfy it.
        EXPECT_GT(readout->ink.size.height, 60);  // on several lines
        EXPECT_TRUE(inside(*g.t.bounds_of(id), card));
        // Takes the first painted text that begins with the label: "Value:" on the Input page and
        // "Full name" on the Text Field page.
        const auto named = std::ranges::find_if(texts, [&](const auto& p) { return p.text.view().starts_with(label); });
        ASSERT_NE(named, texts.end());
        EXPECT_TRUE(inside(named->bounds, card)) << label;
    }
}

TEST(TextAreaPage, TheCountIsOfCodePoints) {
    struct Case {
        const char* text;
        const char* count;
    };
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TextArea);
    g.filter("controlled");
    // `at` adds nothing to the map, so this relies on the page having created the field already.
    // The handle is then kept for all the cases.
    const ui::Handle<orvane::InputState> controlled = g.gallery().demo_inputs.at("ta-controlled");
    // Bytes would give other counts: the precomposed letter takes two in UTF-8, the letter with a
    // combining accent three, and the character beyond the BMP four. The line break counts as a
    // character, and the wording stays plural for one.
    for (const Case& c : {Case{"", "0 characters"}, Case{"a", "1 characters"},
                          Case{"\xC3\xA9", "1 characters"},           // precomposed é
                          Case{"e\xCC\x81", "2 characters"},          // e and a combining accent
                          Case{"\xF0\x9F\x98\x80", "1 characters"},   // beyond the BMP
                          Case{"a\nb", "3 characters"}}) {
        g.change([&](gallery::Gallery&) {
            (void)controlled.update(g.app(), [&](orvane::InputState& s, ui::Context<orvane::InputState>& cx) {
                // Setting the value directly brings the combining accent and the line break in
                // without going through key input. The `notify` after it announces the change, so
                // that the echo is rendered again.
                s.set_value(c.text);
                cx.notify();
            });
        });
        EXPECT_TRUE(g.t.shows_text(c.count)) << c.text;
    }
}

TEST(InputPage, TheClearableFieldEmptiesForGoodAndAResetBringsItsNameBack) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Input);
    g.filter("states");
    EXPECT_EQ(value(g, "in-clearable"), "Ava");
    // The clear button's id is nested under the id of its field, so it has to be built from the
    // same state handle.
    g.t.click(orvane::element_id::scoped(field(state(g, "in-clearable")), "clear"));
    EXPECT_EQ(value(g, "in-clearable"), "");
    g.t.draw();
    // The second read follows a redraw: a page that filled any empty field with its seed again
    // would bring "Ava" back here.
    EXPECT_EQ(value(g, "in-clearable"), "");
    (void)g.apply("seq=1\nreset=1\n");
    g.filter("states");
    EXPECT_EQ(value(g, "in-clearable"), "Ava");
}

TEST(InputPage, TheInvalidFieldNeverShowsItsMessage) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Input);
    g.filter("states");
    const auto invalid = field(state(g, "in-invalid"));
    g.t.click(invalid);
    // The field is both edited and committed before the check, so neither the typing nor the blur
    // may bring out a message. The click on the required field is what takes the focus away.
    g.t.type_text("taken");
    g.t.click(field(state(g, "in-required")));  // a blur commits
    const ui::AccessNode* node = g.t.access_node(invalid);
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->props.description.has_value());
}

TEST(TextFieldPage, ValidationShowsTheControlledMessageAtOnceAndTheValidatorsAfterACommit) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TextField);
    g.filter("validation");
    const auto checked = field(state(g, "tf-validate"));
    const auto flagged = field(state(g, "tf-invalid"));
    // A missing node and a node without a description both read as the empty string, so the caller
    // needs no separate check for null.
    auto description = [&](const ui::ElementId& id) {
        const ui::AccessNode* n = g.t.access_node(id);
        return n && n->props.description ? std::string(n->props.description->view()) : std::string();
    };
    EXPECT_EQ(description(flagged), "Name is required");
    // The two fields differ from the first frame: the flagged one has its message set by the page,
    // while the checked one waits for its validator to run on a commit.
    EXPECT_EQ(description(checked), "");
    g.t.click(checked);
    g.t.type_text("  ");
    EXPECT_EQ(description(checked), "");  // nothing shows before the commit
    g.t.click(flagged);
    // Clicking the flagged field blurs the checked one and so commits it. Its two spaces count as
    // no name, which is why the validator objects although the text is not empty.
    EXPECT_EQ(description(checked), "Name is required");
}

// The flagged field says "Name is required" exactly while it holds no name.
TEST(TextFieldPage, TheFlaggedFieldsMessageFollowsItsText) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TextField);
    g.filter("validation");
    const auto flagged = field(state(g, "tf-invalid"));
    // Draws before reading, so that each check sees the frame that follows the typing, not the one
    // before it.
    auto description = [&] {
        g.t.draw();
        const ui::AccessNode* n = g.t.access_node(flagged);
        return n && n->props.description ? std::string(n->props.description->view()) : std::string();
    };
    g.t.click(flagged);
    g.t.type_text("Jane");
    EXPECT_EQ(description(), "");
    g.t.press("ctrl-a");
    // Replaces "Jane" with a single space. The message returns, because blank text counts as
    // holding no name, and it does so without a commit.
    g.t.type_text(" ");
    EXPECT_EQ(description(), "Name is required");
}

TEST(TextFieldPage, RenderPropsLabelFollowsTheFocus) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TextField);
    g.filter("render props");
    const auto id = field(state(g, "tf-render-props"));
    EXPECT_EQ(g.t.access_node(id)->props.name->view(), "required · valid · unfocused");
    g.t.click(id);
    g.t.draw();
    // Just the last part of the label changes with the click. The draw before this is needed
    // because the label is composed while the page renders.
    EXPECT_EQ(g.t.access_node(id)->props.name->view(), "required · valid · focused");
    // Focusing the field must leave its seeded text as it was.
    EXPECT_EQ(value(g, "tf-render-props"), "Jane");
}

TEST(SearchFieldPage, EnterSubmitsTheFormOnlyOnceTheQueryPassesItsChecks) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::SearchField);
    g.filter("form example");
    const auto id = field(state(g, "sf-form"));
    // Reads the toast store anew on each call and copies the titles out, so a result does not
    // change when a later toast arrives.
    const auto titles = [&] {
        std::vector<std::string> out;
        for (const orvane::ToastData& t : orvane::toast_store(g.t.app()).read(g.t.app()).toasts())
            out.emplace_back(t.title.view());
        return out;
    };
    g.t.click(id);
    g.t.type_text("ab");
    g.t.press("enter");
    g.t.key_up("enter");
    // "ab" is two characters, one short of the minimum of three, so Enter must not produce a
    // toast.
    EXPECT_TRUE(titles().empty());
    g.t.click(id);
    g.t.type_text("c");
    g.t.press("enter");
    // The "c" joins the "ab" still in the field, and "abc" meets the minimum. Comparing the whole
    // list also shows that the refused attempt left nothing behind.
    EXPECT_EQ(titles(), std::vector<std::string>{"Search submitted: abc"});
    // The Search button submits as Enter does.
    g.t.click(ui::ElementId("sf-form-submit"));
    // The button submits the same query once more, so the count is what tells its toast from the
    // one Enter produced.
    EXPECT_EQ(titles().size(), 2u);
}

// A click on the Search button of an empty required query is refused: the field takes the focus back
// and says why, as Enter in it would.
TEST(SearchFieldPage, TheFormExamplesButtonRefusesAnEmptyQueryAndSaysWhy) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::SearchField);
    g.filter("", std::string("sf-form-example"), true);
    g.t.click(ui::ElementId("sf-form-submit"));
    // Time has to pass before the text is looked for, since the error row opens gradually.
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Enter at least 3 characters"));
    EXPECT_TRUE(state(g, "sf-form").read(g.app()).focus_handle().is_focused(g.t.window()));
}

// With Validation checks the query as it is typed, so Enter never leaves a short query unexplained.
TEST(SearchFieldPage, WithValidationSaysWhyAsTheQueryIsTyped) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::SearchField);
    g.filter("with validation");
    const auto id = field(state(g, "sf-validated"));
    auto description = [&] {
        g.t.draw();
        const ui::AccessNode* n = g.t.access_node(id);
        return n && n->props.description ? std::string(n->props.description->view()) : std::string();
    };
    const std::string message = "Search query must be at least 3 characters";
    // The message is searched for inside the description instead of compared with the whole of it,
    // so other text may stand beside it.
    EXPECT_EQ(description().find(message), std::string::npos);
    g.t.click(id);
    g.t.type_text("ab");
    g.t.press("enter");
    // The accessible description carries the message on the next frame, while the check of the
    // visible text below first advances the clock to let the error row open.
    EXPECT_NE(description().find(message), std::string::npos);
    g.t.advance(1000);
    EXPECT_TRUE(g.t.shows_text(message));
    // Enter has left the focus in the field, so this makes the query "abc". Three characters are
    // enough, and the message goes without another Enter.
    g.t.type_text("c");
    EXPECT_EQ(description().find(message), std::string::npos);
}

TEST(SearchFieldPage, SeedsAndTheRenderPropsLabel) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::SearchField);
    // The seeds can be read before any section filter is set, so they do not depend on the section
    // being shown.
    EXPECT_EQ(value(g, "sf-disabled"), "Read-only query");
    EXPECT_EQ(value(g, "sf-invalid"), "ab");
    EXPECT_EQ(value(g, "sf-icons"), "Orvane");
    g.filter("render props");
    const auto id = field(state(g, "sf-render-props"));
    // The label joins three parts: whether there is text, whether the field has the focus, and the
    // text itself.
    EXPECT_EQ(g.t.access_node(id)->props.name->view(), "has value · unfocused · orva");
    g.t.click(id);
    g.t.press("escape");  // a search field clears on Escape
    g.t.draw();
    // Escape clears the text but keeps the focus. The last part is then empty, so the label ends
    // with its separator and a space.
    EXPECT_EQ(g.t.access_node(id)->props.name->view(), "empty · focused · ");
    // The Validation field shows its message from the first frame.
    g.filter("validation");
    const ui::AccessNode* invalid = g.t.access_node(field(state(g, "sf-invalid")));
    // The node and its description are both checked before the next line dereferences them.
    // Nothing was typed or committed in this field: its seed "ab" is already too short.
    ASSERT_TRUE(invalid && invalid->props.description);
    EXPECT_EQ(invalid->props.description->view(), "Search query must be at least 3 characters");
}

}  // namespace
