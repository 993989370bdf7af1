// The Card and Surface pages in the headless gallery: every section answers its filter, the Card
// page's specimen keys answer a preview while the Surface page has none, the variant cards paint the
// surface levels, and the fields of both pages keep their texts in the Gallery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/components/input.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/accessibility.hpp"
#include "ui/scene.hpp"

namespace {

using gallery::Page;
using gallery::pages::section_code_id;
using gallery_test::HeadlessGallery;

// Used twice: as the filters of the section sweep and, through section_code_id, to look up each
// section in the full page. A section retitled on the Card page has to be retitled here too.
const std::vector<std::string> CARD_SECTIONS = {"Usage",       "Variants",    "Horizontal Layout",
                                                "With Avatar", "With Images", "With Form"};
const std::vector<std::string> SURFACE_SECTIONS = {"Usage", "Variants", "With Form Components"};

// Specimen key -> a text only its card shows.
const std::vector<std::pair<std::string, std::string>> CARD_SPECIMENS = {
    {"card-main", "Become an Acme Creator!"},  {"card-variants", "Daily report"},
    {"card-horizontal", "Weekly digest"},       {"card-avatar", "148 members"},
    {"card-images", "A placeholder for cover art."}, {"card-form", "Sign in"}};

// Fetches the state the page keeps under a key. The lookup runs inside change because that is
// where a Gallery& is handed out; the initial input_name only gives the handle something to hold
// until the callback replaces it. Tests click the field built from the result, so the key must be
// the one the page itself uses.
ui::Handle<orvane::InputState> demo_state(HeadlessGallery& g, std::string_view key) {
    ui::Handle<orvane::InputState> found = g.gallery().input_name;
    g.change([&](gallery::Gallery& gal) { found = gal.demo_text(key, "", g.app()); });
    return found;
}

// The id follows the state's entity and not the page, so one handle finds its field on whichever
// page draws it, and finds nothing while no page does.
ui::ElementId field(const ui::Handle<orvane::InputState>& s) { return {"input", s.entity_id()}; }

// A field on a raised card or surface keeps a fill of its own in both themes, never the container's.
TEST(LayoutPages, FormFieldsStandOutFromTheCardOrSurfaceTheySitOn) {
    for (const bool dark : {false, true}) {
        const orvane::Theme theme = dark ? orvane::Theme::dark() : orvane::Theme::light();
        for (const Page page : {Page::Card, Page::Surface}) {
            HeadlessGallery g(gallery_test::env({}), theme, page);
            g.t.resize({1280, 6000});
            // The filters are lower-case fragments of the titles: "form components" admits "With
            // Form Components".
            g.filter(page == Page::Card ? "with form" : "form components");
            const std::vector<ui::Handle<orvane::InputState>> fields =
                page == Page::Card
                    ? std::vector{demo_state(g, "card-email"), demo_state(g, "card-password")}
                    : std::vector{g.gallery().input_name, g.gallery().input_bio};
            // Both containers are expected to paint this one theme colour, so a single reference
            // serves the two pages.
            const ui::Rgba under = theme.colors.surface.background.to_rgb();
            for (const auto& state : fields) {
                SCOPED_TRACE(std::string(page == Page::Card ? "card " : "surface ") + (dark ? "dark" : "light"));
                const auto box = g.t.bounds_of(field(state));
                ASSERT_TRUE(box);
                const ui::Rgba own = g.solid_fill_over(*box).to_rgb();
                // Checked before the colours are compared: a fully transparent fill could differ
                // in its channels and still paint nothing of its own.
                ASSERT_GT(own.a, 0);
                // The largest difference in a single channel, without its sign, so a field may be
                // lighter or darker than what lies under it and the same check holds in both
                // themes.
                const float apart =
                    std::max({std::fabs(own.r - under.r), std::fabs(own.g - under.g), std::fabs(own.b - under.b)});
                // More than 8 steps of 255 in at least one channel, about 0.031. A fill at 250
                // over 255 is 5 steps apart and fails; one at 240 is 15 apart and passes.
                EXPECT_GT(apart, 8.0f / 255);
            }
        }
    }
}

TEST(LayoutPages, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::Card, CARD_SECTIONS);
    gallery_test::expect_sections_answer_filters(Page::Surface, SURFACE_SECTIONS);
}

// Six keys give 6 positive and 30 negative checks, so each listed text has to stay unique to its
// card. Reusing one in another specimen breaks the test even if the previews still work.
TEST(CardPage, EverySpecimenKeyAnswersAPreviewAndElementIdsDoNot) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Card);
    for (const auto& [key, text] : CARD_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(g.t.shows_text(text)) << key;
        for (const auto& [other, other_text] : CARD_SPECIMENS) {
            if (other == key) continue;
            EXPECT_FALSE(g.t.shows_text(other_text)) << key << " shows " << other_text;
        }
    }
    // These ids belong to elements inside the cards, such as the button in the card-form specimen.
    // Asking for one must neither count as a found specimen nor draw the element.
    for (const char* id : {"card-usage-link", "card-Default-cta", "card-maya", "card-signin"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        EXPECT_FALSE(g.shows(id)) << id;
    }
}

TEST(CardPage, ARequestedSpecimenEmptiesTheOthersButKeepsEverySection) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Card);
    g.t.resize({1280, 3600});
    g.filter("", std::string("card-form"), false);
    // With the preview flag false, the request clears the specimens but not the sections around
    // them, so each title's code element must still be there while only the sign-in card is drawn.
    for (const std::string& title : CARD_SECTIONS) EXPECT_TRUE(g.shows(section_code_id("Card", title))) << title;
    EXPECT_TRUE(g.shows("card-signin"));
    EXPECT_FALSE(g.shows("card-usage-link"));
    EXPECT_FALSE(g.shows("card-maya"));
    EXPECT_FALSE(g.t.shows_text("Weekly digest"));
    // A filter for the avatar section alone previews that card.
    g.filter("with avatar", std::nullopt, true);
    EXPECT_TRUE(g.shows("card-maya"));
    EXPECT_TRUE(g.t.shows_text("By Maya"));
    EXPECT_FALSE(g.shows("card-signin"));
}

TEST(CardPage, VariantCardsAre260WideWith4pxCornersAndOnlyTransparentPaintsNoFill) {
    for (const bool dark : {false, true}) {
        const orvane::Theme theme = dark ? orvane::Theme::dark() : orvane::Theme::light();
        HeadlessGallery g(gallery_test::env({}), theme, Page::Card);
        g.filter("variants", std::nullopt, true);
        const orvane::ThemeColors& c = theme.colors;
        // nullopt stands for a card that must paint no fill; the others name the exact theme
        // colour expected.
        const std::vector<std::pair<const char*, std::optional<ui::Hsla>>> cases = {
            {"card-Transparent-cta", std::nullopt},
            {"card-Default-cta", c.surface.background},
            {"card-Secondary-cta", c.surface_secondary},
            {"card-Tertiary-cta", c.surface_tertiary}};
        for (const auto& [button, fill] : cases) {
            SCOPED_TRACE(std::string(button) + (dark ? " dark" : " light"));
            const ui::Bounds b = g.bounds(button);
            // The button serves as a probe: its card is looked for among the painted quads that
            // lie under this point.
            const ui::Point centre{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
            std::optional<ui::Quad> card;
            // Transparent quads are skipped, so the Transparent variant ends with no card at all.
            // The exact width of 260 separates the card from the button and from wider
            // backgrounds, and the last match wins. A card of another width is not found, which is
            // how the width in the test's name gets checked.
            for (const ui::Quad& q : g.t.scene().quads())
                if (!q.background.is_transparent() && q.bounds.contains(centre) && q.bounds.size.width == 260) card = q;
            // Compares presence before either value is dereferenced: a missing fill on a coloured
            // card, or a fill on the transparent one, ends the test here.
            ASSERT_EQ(card.has_value(), fill.has_value());
            if (!card) continue;
            EXPECT_EQ(card->background.color, *fill);
            EXPECT_EQ(card->corner_radii.top_left, 4);
        }
    }
}

TEST(CardPage, TheSignInFieldsMaskAndKeepTheirTextAcrossPages) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Card);
    g.filter("with form");
    const auto email = demo_state(g, "card-email");
    const auto password = demo_state(g, "card-password");
    EXPECT_EQ(g.t.access_node(field(email))->props.role, ui::Role::EmailInput);
    g.t.click(field(password));
    g.t.type_text("hunter22");
    // The typed password must show up neither in the painted text nor, on the next line, as a
    // value offered to assistive technology.
    EXPECT_FALSE(g.t.shows_text("hunter22"));
    EXPECT_FALSE(g.t.access_node(field(password))->props.value.has_value());
    g.t.click(field(email));
    g.t.type_text("a@b.co");
    // Away and back: the Gallery kept both texts.
    g.change([](gallery::Gallery& s) { s.current_page = Page::Surface; });
    // The field has left the window, yet its state lives on behind the handle; that separation is
    // what lets the text survive the change of page.
    EXPECT_FALSE(g.t.bounds_of(field(email)).has_value());
    g.change([](gallery::Gallery& s) { s.current_page = Page::Card; });
    EXPECT_TRUE(g.t.shows_text("a@b.co"));
    // The password is masked on screen, so its survival can only be read from the state, unlike
    // the email, which is checked as painted text.
    EXPECT_EQ(password.read(g.app()).value(), "hunter22");
}

// Sign in submits its form: empty fields are refused and say why, and the focus goes to the first.
TEST(CardPage, SignInSubmitsTheFormAndAnEmptyFieldSaysWhy) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Card);
    g.filter("", std::string("card-form"), true);
    const auto email = demo_state(g, "card-email");
    // Taken before the click, so the message found afterwards must come from the submit and not
    // from the page's first draw.
    EXPECT_FALSE(g.t.shows_text("Fill in this field."));
    g.t.click(ui::ElementId("card-signin"));
    g.t.advance(500);
    EXPECT_TRUE(g.t.shows_text("Fill in this field."));
    // Both fields are empty here, so focus on the email shows that the first refused field gets
    // it, not the last.
    EXPECT_TRUE(email.read(g.app()).focus_handle().is_focused(g.t.window()));
}

// A sign-in that goes through says what it took, the password as its field shows it.
TEST(CardPage, AnAcceptedSignInSaysWhatItTook) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Card);
    g.filter("", std::string("card-form"), true);
    g.t.click(field(demo_state(g, "card-email")));
    g.t.type_text("ada@example.com");
    g.t.click(field(demo_state(g, "card-password")));
    g.t.type_text("hunter22");
    g.t.click(ui::ElementId("card-signin"));
    // Eight bullets for the eight characters of "hunter22": the toast gives away the length but
    // not the text, while the email appears in full.
    EXPECT_EQ(g.newest_toast(), (std::pair<std::string, std::string>(
                                    "Form submitted successfully!", "email=ada@example.com, password=\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022")));
}

TEST(SurfacePage, NoSpecimenHasAKey) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Surface);
    g.t.resize({1280, 6000});  // the whole page in view: its list lays out every section
    g.t.draw();
    // The full page shows all three specimens whatever is requested.
    g.filter("", std::string("anything"), false);
    EXPECT_TRUE(g.t.shows_text("Surface Content"));
    // Counts painted texts that equal this spelling exactly, with a small "c"; the line above
    // looks for the one with a capital "C", so the two checks concern different texts.
    EXPECT_EQ(std::ranges::count(g.t.window().painted_texts(), std::string_view("Surface content"),
                                 [](const auto& p) { return p.text.view(); }),
              4);
    EXPECT_TRUE(g.t.bounds_of(field(g.gallery().input_name)).has_value());
    // A preview never meets the request.
    g.filter("", std::string("anything"), true);
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
    EXPECT_FALSE(g.t.shows_text("Surface Content"));
    EXPECT_FALSE(g.t.bounds_of(field(g.gallery().input_name)).has_value());
    // Without a request the preview shows the first admitted section alone.
    g.filter("form components", std::nullopt, true);
    EXPECT_TRUE(g.t.bounds_of(field(g.gallery().input_name)).has_value());
    EXPECT_FALSE(g.t.shows_text("Surface Content"));
    g.filter("nothing", std::nullopt, true);
    // A filter that admits no section leaves the preview empty instead of falling back to the
    // first one.
    EXPECT_FALSE(g.t.bounds_of(field(g.gallery().input_name)).has_value());
}

TEST(SurfacePage, TheFieldsStartEmptyAndSeededAndShareTheirStatesWithTheTextAreaPage) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Surface);
    g.t.resize({1280, 6000});  // the whole page in view: its list lays out every section
    g.t.draw();
    g.filter("form components");
    EXPECT_TRUE(g.t.shows_text("Secondary input"));
    EXPECT_TRUE(g.t.shows_text("Built with Orvane."));
    // The second field starts with text of its own, shown by the line above, so its hint stays
    // hidden, whereas the empty first field shows "Secondary input".
    EXPECT_FALSE(g.t.shows_text("Secondary text area"));
    g.t.click(field(g.gallery().input_name));
    g.t.type_text("Ada");
    EXPECT_EQ(g.gallery().input_name.read(g.app()).value(), "Ada");
    g.t.click(field(g.gallery().input_bio));
    // Selects the seeded text so that typing replaces it instead of adding to it.
    g.t.press("ctrl-a");
    g.t.type_text("Shared");
    g.change([](gallery::Gallery& s) { s.current_page = Page::TextArea; });
    g.filter("rows and resizing");
    // Nothing was typed on this page: the text appears because its field draws the same input_bio
    // state.
    EXPECT_TRUE(g.t.shows_text("Shared"));
    // A reset rebuilds both records.
    (void)g.apply("seq=1\npage=Surface\nsection=form components\nreset=1\n");
    // Reads through the Gallery afresh, since the reset put new records in place and a handle kept
    // from before could still name the old one.
    EXPECT_EQ(g.gallery().input_name.read(g.app()).value(), "");
    EXPECT_TRUE(g.t.shows_text("Secondary input"));
}

}  // namespace
