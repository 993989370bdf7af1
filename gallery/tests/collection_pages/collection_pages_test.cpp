// The collection pages in the headless gallery: every section answers its title as a section filter,
// every specimen key answers a preview while the ids of the groups inside do not, and the shared tag
// list and selection move together across the groups built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

const std::vector<std::string> TAG_GROUP_SECTIONS{
    "Usage",           "Sizes",       "Variants",          "Disabled",
    "Selection Modes", "Controlled",  "With Error Message", "With List Data",
    "With Prefix",     "With Remove Button", "Hover Colour", "Transitions",
    "Disallow Empty Selection", "Escape Key Behavior", "Removable", "Selectable", "Styling Overrides"};

// Specimen key -> a tag group its specimen holds.
const std::vector<std::pair<std::string, std::string>> TAG_GROUP_SPECIMENS{
    {"tg-main", "tg-usage"},          {"tg-sizes", "tg-lg"},
    {"tg-variants", "tg-surface"},     {"tg-disabled", "tg-disabled-keys"},
    {"tg-selection-modes", "tg-multiple"}, {"tg-controlled", "tg-controlled"},
    {"tg-error", "tg-error"},          {"tg-list", "tg-list"},
    {"tg-prefix", "tg-prefix"},        {"tg-remove-button", "tg-custom-remove-button"},
    {"tg-hover", "tg-hover-bg"},       {"tg-transitions", "tg-transitions"},
    {"tg-disallow-empty", "tg-disallow-empty"}, {"tg-escape", "tg-escape-none"},
    {"tg-removable", "tg-remove"},     {"tg-selectable", "tg-select"},
    {"tg-styling", "tg-styling"}};

ui::ElementId list_of(std::string_view group) { return orvane::element_id::scoped(ui::SharedString(group), "list"); }
ui::ElementId tag_of(std::string_view group, std::size_t i) {
    return orvane::element_id::indexed(ui::SharedString(group), "tag", i);
}
bool shows_group(HeadlessGallery& g, std::string_view group) { return g.t.bounds_of(list_of(group)).has_value(); }

TEST(TagGroupPage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::TagGroup, TAG_GROUP_SECTIONS);
}

TEST(TagGroupPage, EverySpecimenKeyAnswersAPreviewAndGroupIdsDoNot) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TagGroup);
    for (const auto& [key, group] : TAG_GROUP_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(shows_group(g, group)) << key;
    }
    for (const std::string id : {"tg-usage", "tg-hover-bg", "tg-remove", "tg-select"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
        EXPECT_FALSE(shows_group(g, id)) << id;
    }
    // With no specimen named, "remove" previews the first section it accepts.
    g.filter("remove", std::nullopt, true);
    EXPECT_TRUE(shows_group(g, "tg-remove-button"));
    EXPECT_FALSE(shows_group(g, "tg-remove"));
}

TEST(TagGroupPage, TheControlledAndSelectableGroupsShareTheSelection) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TagGroup);
    g.filter("controlled");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Controlled")));
    EXPECT_TRUE(g.t.shows_text("0 selected"));
    g.t.click(tag_of("tg-controlled", 0));
    EXPECT_TRUE(g.gallery().tag_selection.contains("design"));
    EXPECT_TRUE(g.t.shows_text("1 selected"));
    g.filter("selectable");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Selectable")));
    const ui::AccessNode* design = g.t.access_node(tag_of("tg-select", 0));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->props.selected, true);
    g.t.click(tag_of("tg-select", 0));
    EXPECT_TRUE(g.gallery().tag_selection.empty());
}

TEST(TagGroupPage, RemovingATagEmptiesItFromEveryGroupOnTheSharedList) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TagGroup);
    g.change([](gallery::Gallery& s) { s.tag_selection = {"engineering"}; });
    g.filter("with remove button");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "With Remove Button")));
    g.t.click(orvane::element_id::scoped(tag_of("tg-remove-button", 1), "remove"));
    EXPECT_EQ(g.gallery().tags, (std::vector<ui::SharedString>{"design", "product", "research"}));
    EXPECT_TRUE(g.gallery().tag_selection.empty());
    // Every group over the shared list now holds three tags; the fixed lists keep theirs.
    g.filter("");
    for (const std::string group : {"tg-sm", "tg-surface", "tg-remove"}) {
        g.filter("", std::nullopt, false);
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(
            "Tag Group", group == "tg-sm" ? "Sizes" : group == "tg-surface" ? "Variants" : "Removable")));
        EXPECT_TRUE(g.t.bounds_of(tag_of(group, 2)).has_value()) << group;
        EXPECT_FALSE(g.t.bounds_of(tag_of(group, 3)).has_value()) << group;
    }
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Usage")));
    EXPECT_TRUE(g.t.bounds_of(tag_of("tg-usage", 3)).has_value());
}

TEST(TagGroupPage, AllTagsRemovedShowsTheEmptyState) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TagGroup);
    g.change([](gallery::Gallery& s) { s.tags.clear(); });
    g.filter("removable");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Removable")));
    EXPECT_TRUE(g.t.shows_text("All tags removed"));
}

}  // namespace

namespace {

TEST(DemoPeople, NamesRepeatEvery400AndEmailsAreLowerCaseWithOneDot) {
    EXPECT_EQ(gallery::pages::virtual_user(0), gallery::pages::virtual_user(400));
    const auto [first_name, first_mail] = gallery::pages::virtual_user(0);
    const auto [twentieth, unused] = gallery::pages::virtual_user(20);
    // Index 20: the first given name with the second family name.
    EXPECT_EQ(twentieth.substr(0, twentieth.find(' ')), first_name.substr(0, first_name.find(' ')));
    EXPECT_NE(twentieth, first_name);
    for (std::size_t n = 0; n < 400; n += 37) {
        const std::string mail = gallery::pages::virtual_user(n).second;
        const std::string local = mail.substr(0, mail.find('@'));
        EXPECT_EQ(std::count(local.begin(), local.end(), '.'), 1) << mail;
        EXPECT_TRUE(std::none_of(local.begin(), local.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << mail;
    }
    const orvane::ListBoxItem option = gallery::pages::virtual_user_option(7);
    ASSERT_NE(option.option(), nullptr);
    EXPECT_EQ(option.option()->key, ui::SharedString("user-7"));
    EXPECT_EQ(option.option()->description, ui::SharedString(gallery::pages::virtual_user(7).second));
}

}  // namespace
