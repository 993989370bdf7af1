// The component pages in the headless gallery: each builds, every section answers a
// section filter, every specimen key answers a preview, and the demo handlers write the Gallery.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "../pages/section_sweep.hpp"
#include "orvane/components/badge.hpp"
#include "orvane/types.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// What the table-driven tests need to know about one page. sections must hold at least one title,
// because the preview test takes front() to work out a code block id; specimens may be empty, and
// the preview test then has nothing to check for that page.
struct PageCase {
    Page page;
    std::vector<std::string> sections;
    // Specimen key -> an element id its specimen holds or, for specimens without ids, a text it draws.
    std::vector<std::pair<std::string, std::string>> specimens;
};

// Builds the whole table anew on each call. Fixed keys are written out, while keys that follow a
// variant, size or colour are generated from the library's own lists, so a value added to such a
// list is expected on the page without an edit here. The section titles also serve as filter
// strings, so retitling a section on its page calls for the same change here.
std::vector<PageCase> page_cases() {
    std::vector<PageCase> cases;

    PageCase button{Page::Button,
                    {"Usage", "Variants", "Sizes", "With Icons", "Icon Only", "Loading", "Loading State", "Full Width",
                     "Disabled State", "Social Buttons", "Adding custom variants", "Pixel Geometry", "Text Metrics",
                     "Flex Fill", "Press handler", "Sx slot", "Custom hover fill", "Styling Overrides"},
                    {{"btn-usage", "btn-usage"},
                     {"btn-loading", "btn-loading"},
                     {"btn-loading-state", "btn-loading-state"},
                     {"btn-pixel-geometry", "btn-geom-sized"},
                     {"btn-text-metrics", "btn-metrics-large"},
                     {"btn-flex-fill", "btn-grow-fill"},
                     {"btn-styling", "btn-styling"}}};
    // Key and element id are the same string here: DangerSoft gives "btn-v-DangerSoft" and
    // "btn-d-DangerSoft". The name() form is used, not the label with a space.
    for (orvane::Variant v : orvane::Variant::ALL) {
        button.specimens.emplace_back(fmt::format("btn-v-{}", v.name()), fmt::format("btn-v-{}", v.name()));
        button.specimens.emplace_back(fmt::format("btn-d-{}", v.name()), fmt::format("btn-d-{}", v.name()));
    }
    for (orvane::Size s : orvane::Size::ALL)
        button.specimens.emplace_back(fmt::format("btn-s-{}", s.name()), fmt::format("btn-s-{}", s.name()));
    // The move empties button, so every generated specimen has to be added before this point.
    cases.push_back(std::move(button));

    PageCase group{Page::ButtonGroup,
                   {"Usage", "Variants", "Sizes", "Orientation", "With Icons", "Full Width", "Disabled State",
                    "Without Separator", "Merged"},
                   {{"bgroup-usage", "bgu-merge"},
                    {"bgroup-orientation-horizontal", "bgo-l"},
                    {"bgroup-orientation-vertical", "bgv-top"},
                    {"bgroup-icons", "bgi-1"},
                    {"bgroup-full-width", "bgf-1"},
                    {"bgroup-disabled", "bgd2-1"},
                    {"bgroup-without-separator", "bgn-1"},
                    {"bgroup-merged", "bg-1"}}};
    // Runs over GROUP instead of ALL, so only the variants in that list are expected on the group
    // page. The key names the whole group and the id its first member: key "bgroup-v-X" is looked
    // up as element "bgv-X-1".
    for (orvane::Variant v : orvane::Variant::GROUP)
        group.specimens.emplace_back(fmt::format("bgroup-v-{}", v.name()), fmt::format("bgv-{}-1", v.name()));
    // Looks for the third member, so Lg is found through "bgs-Lg-3" and a group cut short after
    // two buttons would not pass by its id.
    for (orvane::Size s : orvane::Size::ALL)
        group.specimens.emplace_back(fmt::format("bgroup-size-{}", s.name()), fmt::format("bgs-{}-3", s.name()));
    cases.push_back(std::move(group));

    cases.push_back({Page::CloseButton,
                     {"Usage", "Interactive", "With Custom Icon", "Hover Colour", "Render Function", "Disabled",
                      "Styling Overrides"},
                     {{"close-usage", "cb-usage"},
                      {"close-interactive", "cb-press"},
                      {"close-custom-icon", "cb-icon-1"},
                      {"close-hover-bg", "cb-hover-bg"},
                      {"close-render-state", "cb-render-state"},
                      {"close-disabled", "cb-disabled"},
                      {"close-styling", "cb-styling"}}});

    PageCase toggle{Page::ToggleButton,
                    {"Usage", "Variants", "Icon Only", "Sizes", "Orientation", "Full Width", "Disabled",
                     "Without Separator", "Detached", "Selection Mode", "Controlled", "Hover Colour",
                     "Single selection", "Multiple selection", "Default Selected Keys", "Vertical",
                     "Styling Overrides"},
                    {{"toggle-usage", "tb-usage"},
                     {"toggle-variants", "tb-v-ghost"},
                     {"toggle-icon-only", "tb-io-3"},
                     {"toggle-orientation-horizontal", "tbo-h-1"},
                     {"toggle-orientation-vertical", "tbo-v-3"},
                     {"toggle-full-width", "tbf-2"},
                     {"toggle-disabled", "tb-dis-2"},
                     {"toggle-without-separator", "tbn-1"},
                     {"toggle-detached", "tbd-1"},
                     {"toggle-selection-mode", "tbsm-m-1"},
                     {"toggle-controlled", "tb-like"},
                     {"toggle-hover-bg", "tb-hover-bg"},
                     {"toggle-single-selection", "tb-center"},
                     {"toggle-multiple-selection", "tb-underline"},
                     {"toggle-default-selected-keys", "tbu-m-bold"},
                     {"toggle-vertical", "tbv-2"},
                     {"toggle-styling", "tb-styling"}}};
    // Key and id have different stems here: "toggle-size-Md" must show the element "tb-sz-Md".
    for (orvane::Size s : orvane::Size::ALL)
        toggle.specimens.emplace_back(fmt::format("toggle-size-{}", s.name()), fmt::format("tb-sz-{}", s.name()));
    cases.push_back(std::move(toggle));

    // The second strings on this page are drawn texts, not element ids, so the preview test relies
    // on the glyph count of draws_text: "Danger" needs at least six glyphs and "Large" five.
    cases.push_back({Page::Chip,
                     {"Usage", "Variants", "Statuses", "With Icons", "Colors", "Sizes", "Styling Overrides"},
                     {{"chip-main", "Danger"},
                      {"chip-variants", "Tertiary"},
                      {"chip-statuses", "Vacation"},
                      {"chip-icons", "Verified"},
                      {"chip-colors", "Warning"},
                      {"chip-sizes", "Large"},
                      {"chip-styling", "Chip"}}});

    PageCase badge{Page::Badge,
                   {"Usage", "Variants", "Sizes", "Colors", "Placements", "Dot Badge", "With Content", "Styling Overrides"},
                   {{"badge-main", "badge-anchor-0"},
                    {"badge-placements", "999+"},
                    {"badge-content", "NEW"},
                    {"badge-styling", "badge-anchor-12"}}};
    // Every variant expects the same anchor id, because a preview holds one specimen and the id
    // only proves that something was built for the key. It does not tell one variant from another;
    // the sizes and colours below work the same way.
    for (orvane::BadgeVariant v : orvane::BadgeVariant::ALL)
        badge.specimens.emplace_back(fmt::format("badge-variant-{}", v.name()), "badge-anchor-6");
    for (orvane::Size s : orvane::Size::ALL)
        badge.specimens.emplace_back(fmt::format("badge-size-{}", s.name()), "badge-anchor-1");
    for (orvane::Color c : orvane::Color::ALL) {
        badge.specimens.emplace_back(fmt::format("badge-color-{}", c.name()), "badge-anchor-7");
        badge.specimens.emplace_back(fmt::format("badge-dot-{}", c.name()), "badge-anchor-2");
    }
    cases.push_back(std::move(badge));

    PageCase alert{Page::Alert,
                   {"Usage", "Colors", "Custom Indicator", "Closable", "Styling Overrides"},
                   {{"alert-main", "alert-refresh"},
                    {"alert-custom-indicator", "Review required"},
                    {"alert-closable", "alert-closable-close"},
                    {"alert-styling", "New features available"}}};
    // The key is built from name() and the expected text from label(), so the two must not be
    // swapped where a colour's label differs from its name.
    for (orvane::Color c : orvane::Color::ALL)
        alert.specimens.emplace_back(fmt::format("alert-color-{}", c.name()), fmt::format("{} alert", c.label()));
    cases.push_back(std::move(alert));

    cases.push_back({Page::Link,
                     {"Usage", "Icon Placement", "Custom Icon", "Render Function", "Text Decoration", "Styling Overrides"},
                     {{"link-main", "ln-usage"},
                      {"link-icon-placement", "ln-icon-start"},
                      {"link-custom-icon", "ln-custom-icon"},
                      {"link-render-props", "ln-render"},
                      {"link-decoration", "ln-decor"},
                      {"link-styling", "ln-styling"}}});

    cases.push_back({Page::AvatarGroup,
                     {"Usage", "Max", "With Count", "Sizes", "Grid", "Overlap", "Custom Styles"},
                     {{"avatar-group-main", "ag-basic-user-3"},
                      {"avatar-group-max", "ag-max-user-2"},
                      {"avatar-group-count", "ag-count-total"},
                      {"avatar-group-sizes", "ag-size-lg-user-3"},
                      {"avatar-group-grid", "ag-grid-user-4"},
                      {"avatar-group-overlap", "ag-overlap-ring-4"},
                      {"avatar-group-custom-styles", "ag-custom-icon"}}});

    // Initials are written with spaces between avatars, and draws_text skips spaces: "GH GH GH"
    // asks for six glyphs and "O O O O O" for five.
    cases.push_back({Page::Avatar,
                     {"Usage", "Sizes", "Colors", "Variants", "Fallback Content", "Custom Image Component",
                      "Styling Overrides"},
                     {{"avatar-main", "usage-avatar-3"},
                      {"avatar-sizes", "GH GH GH"},
                      {"avatar-colors", "O O O O O"},
                      {"avatar-variants", "O O"},
                      {"avatar-fallback", "initials-avatar"},
                      {"avatar-custom-image", "custom-loader-avatar"},
                      {"avatar-styling", "avatar-override"}}});

    // No specimen of these two has a key.
    cases.push_back({Page::Typography,
                     {"Usage", "Scale", "Primitives", "Prose", "Render Props", "Colors & weights",
                      "Alignment & truncation"},
                     {}});
    cases.push_back({Page::Kbd,
                     {"Usage", "Variants", "Navigation Keys", "Inline Usage", "Instructional Text", "Special Keys",
                      "Styling Overrides"},
                     {}});
    // The ids on this page belong to its scroll shadows; no specimen has a key.
    cases.push_back({Page::ScrollShadow,
                     {"Usage", "Orientation", "Shadow Size", "With Card", "Hide Scroll Bar", "Visibility Change",
                      "Vertical", "Horizontal", "Shadows disabled"},
                     {}});
    return cases;
}

TEST(ButtonPages, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const PageCase& c : page_cases()) gallery_test::expect_sections_answer_filters(c.page, c.sections);
}

// Whether the frame draws at least one glyph per letter of `text`: text elements carry no accessible
// name, and a preview that found nothing draws no glyph at all.
bool draws_text(HeadlessGallery& g, std::string_view text) {
    // Counts bytes other than spaces, so one glyph per letter holds for ASCII text, which is what
    // the table uses: "999+" needs four glyphs.
    const auto letters = static_cast<std::size_t>(std::ranges::count_if(text, [](char ch) { return ch != ' '; }));
    // This is a lower bound on the number of glyphs and does not compare the letters themselves.
    // It is meaningful only in a preview, where the other specimens of the page are not drawn.
    return g.t.scene().monochrome_sprites().size() >= letters;
}

TEST(ButtonPages, EverySpecimenKeyAnswersAPreview) {
    // One gallery serves all keys of a page, and each filter call replaces the key before it. A
    // page whose specimens list is empty builds its gallery and checks nothing more here.
    for (const PageCase& c : page_cases()) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        for (const auto& [key, id] : c.specimens) {
            // The arguments are the wanted sections, the specimen key and the preview switch; an
            // empty section list leaves the key alone to choose what is shown.
            g.filter("", key, true);
            // The id is tried first, and the glyph count is the fallback for entries that give a
            // text.
            EXPECT_TRUE(g.shows(id) || draws_text(g, id)) << c.page.title() << " / " << key;
            // The preview holds that specimen alone: no code blocks, no other section's specimen.
            EXPECT_FALSE(g.shows(gallery::pages::section_code_id(c.page.title(), c.sections.front())))
                << c.page.title() << " / " << key;
        }
    }
}

// Each case is either an element id that is not a key, such as "btn-i-1" inside the icons section,
// or a real key in the wrong case, such as "toggle-size-md" for "toggle-size-Md". None may bring
// up the element, so keys are matched exactly, by case, and not against ids.
TEST(ButtonPages, PreviewAnswersOnlyKeysNotElementIds) {
    const std::vector<std::tuple<Page, std::string, std::string>> cases = {
        {Page::Button, "btn-i-1", "btn-i-1"},
        {Page::Button, "btn-v-dangersoft", "btn-v-DangerSoft"},
        {Page::ButtonGroup, "bgu-merge", "bgu-merge"},
        {Page::CloseButton, "cb-press", "cb-press"},
        {Page::ToggleButton, "toggle-size-md", "tb-sz-Md"},
    };
    for (const auto& [page, key, id] : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        g.filter("", key, true);
        EXPECT_FALSE(g.shows(id)) << key;
    }
}

TEST(ButtonPages, SpecimenFilterKeepsOneGeneratedButtonOnTheFullPage) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    // Section filters are a comma-separated list that ignores case. Leaving out the third argument
    // keeps the full page instead of the preview.
    g.filter("variants, sizes, disabled, with icons", "btn-v-DangerSoft");
    // The full page can be longer than the window, so the test scrolls to look for an element
    // instead of asking only about the current frame.
    EXPECT_TRUE(g.scroll_to_show("btn-v-DangerSoft"));
    // One id from the same section as the wanted button and two from other sections: the key
    // removes the other generated buttons in all the sections asked for, not just its neighbours.
    for (const char* id : {"btn-v-Primary", "btn-s-Md", "btn-d-DangerSoft"}) EXPECT_FALSE(g.scroll_to_show(id)) << id;
    // Specimens without a key are built whole.
    EXPECT_TRUE(g.scroll_to_show("btn-i-1"));
}

// Each case pairs a section filter with a specimen that lives in a different section, so the
// specimen is not drawn although its key exists. Being found therefore means that the page knows
// the key, not that the specimen is visible.
TEST(ButtonPages, ASpecimenInAHiddenSectionCountsAsFoundOnTheFullPage) {
    const std::vector<std::tuple<Page, std::string, std::string>> cases = {
        {Page::Button, "sizes", "btn-v-DangerSoft"},
        {Page::ButtonGroup, "usage", "bgroup-merged"},
        {Page::CloseButton, "usage", "close-styling"},
        {Page::ToggleButton, "vertical", "toggle-size-Lg"},
    };
    for (const auto& [page, section, specimen] : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        g.filter(section, specimen);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << page.title();
        // The code block of "Styling Overrides" stands for a hidden section: naming a specimen
        // must not bring back a section that the filter left out. For "close-styling" that is the
        // very section holding the specimen.
        EXPECT_FALSE(g.scroll_to_show(gallery::pages::section_code_id(page.title(), "Styling Overrides"))) << page.title();
    }
    // A key the page does not build is never found.
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    // The counterpart to the cases above: without it, a specimen_found that answered true every
    // time would pass.
    g.filter("", "btn-nothing");
    EXPECT_FALSE(gallery::pages::specimen_found(g.app()));
}

// The full-width groups span the specimen stage and their members share it equally.
TEST(ButtonPages, FullWidthGroupsShareTheStageEqually) {
    const std::pair<Page, std::vector<std::string>> cases[] = {{Page::ButtonGroup, {"bgf-1", "bgf-2", "bgf-3"}},
                                                               {Page::ToggleButton, {"tbf-1", "tbf-2", "tbf-3"}}};
    for (const auto& [page, members] : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        g.filter("full width");
        float total = 0;
        // The first member sets the width that the others are held to.
        const float first = g.bounds(members.front()).size.width;
        for (const std::string& m : members) {
            // The tolerance of one pixel leaves room for rounding when the stage width does not
            // divide evenly by three.
            EXPECT_NEAR(g.bounds(m).size.width, first, 1) << m;
            total += g.bounds(m).size.width;
        }
        // Equal widths alone would also hold for buttons sized to their content: three of 100
        // pixels match each other but add up to 300. The sum above 700 shows that the group fills
        // the stage.
        EXPECT_GT(total, 700) << members.front();
    }
}

TEST(ButtonPage, PressCounterCountsEachPress) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    g.filter("press handler");
    // Checked before any press, so the later names are known to come from the clicks. The wording
    // is the same for each count, hence "Pressed 1 times" below.
    EXPECT_TRUE(g.names("Pressed 0 times"));
    g.t.click(ui::ElementId("btn-press"));
    // Both ends are checked, the counter in the Gallery and the name built from it, so a handler
    // that wrote the state without a new frame following would be noticed.
    EXPECT_EQ(g.gallery().button_clicks, 1u);
    EXPECT_TRUE(g.names("Pressed 1 times"));
    g.t.click(ui::ElementId("btn-press"));
    EXPECT_TRUE(g.names("Pressed 2 times"));
}

TEST(ButtonPage, UploadIsPendingForTwoSecondsThenResets) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    g.filter("loading state");
    // The spinner must be absent at first, or finding it after the click would prove nothing.
    EXPECT_FALSE(g.shows("btn-loading-state-spinner"));
    g.t.click(ui::ElementId("btn-loading-state"));
    EXPECT_TRUE(g.gallery().button_upload_pending);
    EXPECT_TRUE(g.shows("btn-loading-state-spinner"));
    // A pending button takes no press: no second task, no change.
    g.t.click(ui::ElementId("btn-loading-state"));
    g.t.advance(1900);
    // The clock is moved by the test: at 1900 ms the upload is still pending, and the next 200 ms
    // bring it to 2100, past the two seconds. The margins on both sides keep the check off the
    // exact deadline.
    EXPECT_TRUE(g.gallery().button_upload_pending);
    g.t.advance(200);
    EXPECT_FALSE(g.gallery().button_upload_pending);
    EXPECT_FALSE(g.shows("btn-loading-state-spinner"));
}

TEST(ButtonPage, UploadResetsAfterThePageIsLeft) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    g.filter("loading state");
    g.t.click(ui::ElementId("btn-loading-state"));
    // Leaves the page while the upload is pending. The flag is part of the Gallery and not of the
    // page, so the delayed task still has to clear it with the button no longer on show; otherwise
    // the button would still be pending on return.
    g.change([](gallery::Gallery& state) { state.current_page = Page::CloseButton; });
    g.t.advance(2100);
    EXPECT_FALSE(g.gallery().button_upload_pending);
}

TEST(ButtonPage, AResetDuringTheUploadStartsIdleAndTheOldTaskChangesNothing) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    g.filter("loading state");
    g.t.click(ui::ElementId("btn-loading-state"));
    // A weak handle lets the test watch the old Gallery without keeping it alive; a strong one
    // would make the upgrade below succeed even after the reset.
    const ui::WeakHandle<gallery::Gallery> before = g.handle().downgrade();
    ASSERT_TRUE(g.gallery().button_upload_pending);

    // The request names the page and section again along with the reset, so the new Gallery shows
    // the same button and it can be pressed below.
    g.apply("seq=1\npage=Button\nsection=loading state\nreset=1\n");
    EXPECT_FALSE(before.upgrade().has_value());  // the old Gallery is gone with the reset
    EXPECT_FALSE(g.gallery().button_upload_pending);
    // The new Gallery's upload is its own: a press now, and the old task's deadline passes first.
    g.t.advance(1000);
    // Counting from the first press, this one comes at 1000 ms and is due at 3000, while the old
    // task is due at 2000. The checks below fall at 2100, between the two deadlines, and at 3100,
    // after both.
    g.t.click(ui::ElementId("btn-loading-state"));
    g.t.advance(1100);  // the old task fires here and must leave the new one pending
    // If the old task wrote to whichever Gallery is current, the flag would already be cleared
    // here, 900 ms early.
    EXPECT_TRUE(g.gallery().button_upload_pending);
    g.t.advance(1000);
    EXPECT_FALSE(g.gallery().button_upload_pending);
}

TEST(CloseButtonPage, PressCounterCountsEachPress) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::CloseButton);
    g.filter("interactive");
    g.t.click(ui::ElementId("cb-press"));
    g.t.click(ui::ElementId("cb-press"));
    // Two clicks with nothing in between must count as two, so neither may be dropped or merged
    // with the other.
    EXPECT_EQ(g.gallery().close_button_presses, 2u);
}

TEST(ToggleButtonPage, ControlledSpecimensWriteTheGallery) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ToggleButton);
    g.filter("controlled");
    EXPECT_TRUE(g.names("Like"));
    // Ruled out before the click, so that "Liked" afterwards can only come from the press.
    EXPECT_FALSE(g.names("Liked"));
    g.t.click(ui::ElementId("tb-like"));
    EXPECT_TRUE(g.gallery().toggle_like);
    EXPECT_TRUE(g.names("Liked"));

    g.filter("single selection");
    g.t.click(ui::ElementId("tb-left"));
    // The selection starts at "center", as the first-frame test below shows, so this press
    // replaces a key instead of filling an empty selection.
    EXPECT_EQ(g.gallery().toggle_single, std::optional<ui::SharedString>("left"));

    g.filter("multiple selection");
    g.t.click(ui::ElementId("tb-bold"));
    // Bold and underline are selected at the start, so pressing bold takes it out and leaves
    // underline. The press on italic then adds to what is left, which shows that both directions
    // work on the same stored set.
    EXPECT_EQ(g.gallery().toggle_multiple, gallery::KeySet{"underline"});
    g.t.click(ui::ElementId("tb-italic"));
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma inside them would split the macro's arguments.
    EXPECT_EQ(g.gallery().toggle_multiple, (gallery::KeySet{"underline", "italic"}));
}

// With no key, the preview takes the first section that the filter lets through, and an empty
// filter lets through the page's first one. Part of a title is enough in any case: "press" reaches
// "Press handler".
TEST(ButtonPages, PreviewWithoutAKeyShowsTheFirstWantedSection) {
    const std::vector<std::tuple<Page, std::string, std::string>> cases = {
        {Page::Button, "", "btn-usage"},
        {Page::Button, "press", "btn-press"},
        {Page::ButtonGroup, "", "bgu-merge"},
        {Page::ButtonGroup, "without separator", "bgn-1"},
        {Page::CloseButton, "disabled", "cb-disabled"},
        {Page::ToggleButton, "", "tb-usage"},
        {Page::ToggleButton, "vertical", "tbv-1"},
    };
    for (const auto& [page, sections, id] : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), page);
        // std::nullopt means that no specimen was asked for, so the section filter alone decides
        // what the preview holds.
        g.filter(sections, std::nullopt, true);
        EXPECT_TRUE(g.shows(id)) << page.title() << " / " << sections;
    }
    // A filter that matches no title leaves the preview empty.
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::Button);
    g.filter("no such section", std::nullopt, true);
    // "btn-usage" is what an empty filter would show, so its absence proves that a filter without
    // a match does not fall back to the first section.
    EXPECT_FALSE(g.shows("btn-usage"));
}

TEST(ButtonPages, LabelsAndAccessibleNamesReadAsShown) {
    // One filtered section and the accessible names it must offer. They are labels as a reader
    // sees them, "Danger Soft" with a space, while element ids use the form "DangerSoft".
    struct Case {
        Page page;
        const char* sections;
        std::vector<const char*> names;
    };
    const std::vector<Case> cases = {
        {Page::Button, "variants", {"Primary", "Secondary", "Tertiary", "Outline", "Ghost", "Danger", "Danger Soft"}},
        {Page::Button, "sizes", {"Small", "Medium", "Large"}},
        {Page::Button, "with icons", {"Search", "Add Member", "Email", "Delete"}},
        {Page::ButtonGroup,
         "usage",
         {"Merge pull request", "More options", "Fork 24", "More fork options", "Show QR code", "2.4K", "Dislike",
          "104", "More pin options", "Align left", "Align center", "Align right", "Justify"}},
        {Page::ButtonGroup, "with icons", {"Fork", "Star", "More"}},
        {Page::ToggleButton, "icon only", {"Show", "Copy", "Search"}},
    };
    for (const Case& c : cases) {
        HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), c.page);
        // No preview is asked for here, so all specimens of the section are on the page and can
        // answer for the names.
        g.filter(c.sections);
        for (const char* name : c.names) EXPECT_TRUE(g.names(name)) << c.page.title() << " / " << name;
    }
}

TEST(ToggleButtonPage, FirstFrameSelectionsComeFromTheGalleryAndTheDefaults) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ToggleButton);
    // Reads the accessibility tree anew on each call, so it can be used again after a filter or
    // state change. The first node with the name decides, so the filter has to leave a section
    // where that name is not ambiguous.
    const auto pressed = [&](std::string_view name) {
        for (const ui::AccessNode& n : g.t.accessibility_tree().nodes())
            if (n.props.name && std::string_view(*n.props.name) == name)
                // Members of a single-selection group are radio buttons: checked, not pressed.
                return n.props.pressed == true || n.props.checked == ui::Toggled::True;
        // A missing node is a failure in its own right. Returning false alone would let
        // EXPECT_FALSE(pressed("Left")) pass on a page without any such button.
        ADD_FAILURE() << "no node named " << name;
        return false;
    };
    // The two sections get their selection from different places, the Gallery and the group's own
    // defaults, yet both must show Center on the first frame, before any press.
    for (const char* sections : {"single selection", "default selected keys"}) {
        g.filter(sections);
        EXPECT_TRUE(pressed("Center")) << sections;
        EXPECT_FALSE(pressed("Left")) << sections;
    }
    g.filter("multiple selection");
    EXPECT_TRUE(pressed("Bold"));
    EXPECT_FALSE(pressed("Italic"));
    EXPECT_TRUE(pressed("Underline"));
    // An emptied selection shows nothing selected on the next frame.
    g.change([](gallery::Gallery& state) { state.toggle_multiple.clear(); });
    // Bold and Underline were both on a moment ago with the same filter, so their change shows
    // that the group follows the Gallery's set and keeps no selection of its own.
    EXPECT_FALSE(pressed("Bold"));
    EXPECT_FALSE(pressed("Underline"));
}

TEST(CloseButtonPage, RenderFunctionDrawsTheIconFromTheLiveState) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::CloseButton);
    g.filter("render function");
    // value() throws when the button is not on the page, which ends the test here instead of
    // letting it go on with made-up bounds.
    const ui::Bounds button = g.t.bounds_of(ui::ElementId("cb-render-state")).value();
    const ui::Point centre{button.origin.x + button.size.width / 2, button.origin.y + button.size.height / 2};
    // The one glyph drawn inside the button.
    const auto glyph = [&] {
        // Holds a copy of the sprite, because rest is compared with sprites from later frames. If
        // several glyphs matched, the last one would be returned.
        std::optional<ui::MonochromeSprite> found;
        // A sprite counts as inside when its centre lies within the button, so one that merely
        // overlaps the edge is ignored.
        for (const ui::MonochromeSprite& s : g.t.scene().monochrome_sprites())
            if (button.contains({s.bounds.origin.x + s.bounds.size.width / 2, s.bounds.origin.y + s.bounds.size.height / 2}))
                found = s;
        EXPECT_TRUE(found.has_value());
        // The empty sprite lets the remaining checks run after the failure has been recorded.
        return found.value_or(ui::MonochromeSprite{});
    };
    // Must be the same theme that the gallery was built with, or the colour comparisons below
    // would fail for the wrong reason.
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const ui::MonochromeSprite rest = glyph();
    EXPECT_EQ(rest.color, c.muted);

    g.t.mouse_move(centre);
    g.t.redraw();  // the interaction slot shows the hover on the frame after the event
    // Hovering changes the colour alone; the equal tile on the next check shows that the icon is
    // still the same glyph.
    EXPECT_EQ(glyph().color, c.foreground);
    EXPECT_EQ(glyph().tile, rest.tile);

    g.t.mouse_down(centre);
    // As with the hover, the pressed state is drawn only with a new frame, so reading the glyph
    // without this redraw would give the earlier one.
    g.t.redraw();
    EXPECT_NE(glyph().tile, rest.tile);  // the circled glyph while pressed
    g.t.mouse_up(centre);
    g.t.redraw();
    // The pointer is still over the button after the release, so the return to the first tile
    // comes from the press ending and not from the pointer leaving.
    EXPECT_EQ(glyph().tile, rest.tile);
}

}  // namespace
