// The collection pages in the headless gallery: every section answers its title as a section filter,
// every specimen key answers a preview while the ids of the lists and groups inside do not, and the
// shared tag list, tag selection and list selection move together across the specimens built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../pages/section_sweep.hpp"
#include "../shell/shell_fixture.hpp"
#include "orvane/element_id.hpp"
#include "pages/components/collections/collection_pages.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// These tests drive a headless gallery the way a reader would: a filter or specimen key chooses
// what the page draws, a scroll brings one section into view, ids rebuilt by small helpers address
// its parts, and clicks act on them. Results are read back both from the gallery's state and from
// the drawn text. Because selections and the tag list live in the gallery and not in a section, a
// test can act in one section, filter to another and find the effect there. The data tests need no
// gallery and call the generators of demo people, picker items and tree rows directly.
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

// The id is rebuilt from the group's name and has to follow the scheme the component uses. Under
// any other scheme bounds_of finds nothing, and the checks that a group is absent would hold for
// the wrong reason.
ui::ElementId list_of(std::string_view group) { return orvane::element_id::scoped(ui::SharedString(group), "list"); }
// The index is the tag's position, not its key, so a removal shifts the tags behind it: once
// "engineering" at 1 is gone, index 1 addresses "product".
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
        // Both checks are needed: the first says that the key was met, the second that the
        // specimen drawn for it is the one holding this group.
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(shows_group(g, group)) << key;
    }
    // These are real group ids from the second column of the table, so their refusal shows that a
    // request is matched against specimen keys alone. Names such as "tg-controlled" or "tg-error"
    // are key and group at once and would not work in this loop.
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
    // Relies on a new gallery starting with no tag selected; a preset selection would change this
    // count and the one after the click.
    EXPECT_TRUE(g.t.shows_text("0 selected"));
    g.t.click(tag_of("tg-controlled", 0));
    EXPECT_TRUE(g.gallery().tag_selection.contains("design"));
    EXPECT_TRUE(g.t.shows_text("1 selected"));
    g.filter("selectable");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Selectable")));
    const ui::AccessNode* design = g.t.access_node(tag_of("tg-select", 0));
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(design->props.selected, true);
    // A second press on a selected tag takes it out again. This proves that the Selectable group
    // also writes the shared set, where the check above only proves that it reads it.
    g.t.click(tag_of("tg-select", 0));
    EXPECT_TRUE(g.gallery().tag_selection.empty());
}

TEST(TagGroupPage, RemovingATagEmptiesItFromEveryGroupOnTheSharedList) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TagGroup);
    // The tag about to be removed is selected first. With an empty selection, the later check that
    // nothing is selected would pass even if the removal left a stale key behind.
    g.change([](gallery::Gallery& s) { s.tag_selection = {"engineering"}; });
    g.filter("with remove button");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "With Remove Button")));
    // The remove button is scoped inside its tag. Index 1 is "engineering", as the three keys left
    // over in the next check show.
    g.t.click(orvane::element_id::scoped(tag_of("tg-remove-button", 1), "remove"));
    EXPECT_EQ(g.gallery().tags, (std::vector<ui::SharedString>{"design", "product", "research"}));
    EXPECT_TRUE(g.gallery().tag_selection.empty());
    // Every group over the shared list now holds three tags; the fixed lists keep theirs.
    g.filter("");
    for (const std::string group : {"tg-sm", "tg-surface", "tg-remove"}) {
        g.filter("", std::nullopt, false);
        // The title is chosen from the group's name, with "Removable" as the fallback. A group
        // added to this loop needs a branch of its own, or it would be looked for in the wrong
        // section.
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id(
            "Tag Group", group == "tg-sm" ? "Sizes" : group == "tg-surface" ? "Variants" : "Removable")));
        // Three tags take the indices 0 to 2, so finding index 2 and missing index 3 pins the
        // length at exactly three.
        EXPECT_TRUE(g.t.bounds_of(tag_of(group, 2)).has_value()) << group;
        EXPECT_FALSE(g.t.bounds_of(tag_of(group, 3)).has_value()) << group;
    }
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Usage")));
    // Index 3 is a fourth tag, which can only be there because the Usage group does not draw from
    // the shared list.
    EXPECT_TRUE(g.t.bounds_of(tag_of("tg-usage", 3)).has_value());
}

TEST(TagGroupPage, AllTagsRemovedShowsTheEmptyState) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::TagGroup);
    // The list is emptied directly in the state, so this test covers what an empty list draws, not
    // the remove buttons.
    g.change([](gallery::Gallery& s) { s.tags.clear(); });
    g.filter("removable");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Tag Group", "Removable")));
    EXPECT_TRUE(g.t.shows_text("All tags removed"));
}

}  // namespace

namespace {

TEST(DemoPeople, NamesRepeatEvery400AndEmailsAreLowerCaseWithOneDot) {
    // The whole pair of name and mail address is compared, so the address repeats together with
    // the name.
    EXPECT_EQ(gallery::pages::virtual_user(0), gallery::pages::virtual_user(400));
    const auto [first_name, first_mail] = gallery::pages::virtual_user(0);
    const auto [twentieth, unused] = gallery::pages::virtual_user(20);
    // Index 20: the first given name with the second family name.
    EXPECT_EQ(twentieth.substr(0, twentieth.find(' ')), first_name.substr(0, first_name.find(' ')));
    EXPECT_NE(twentieth, first_name);
    // Steps of 37 give eleven samples, 0, 37, 74 and so on up to 370, all inside one cycle of 400.
    // As 37 is no multiple of 20, the samples vary in given name as well as family name.
    for (std::size_t n = 0; n < 400; n += 37) {
        const std::string mail = gallery::pages::virtual_user(n).second;
        // The domain is cut off at the @ first, because its own dots would otherwise be counted
        // too.
        const std::string local = mail.substr(0, mail.find('@'));
        EXPECT_EQ(std::count(local.begin(), local.end(), '.'), 1) << mail;
        EXPECT_TRUE(std::none_of(local.begin(), local.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << mail;
    }
    const orvane::ListBoxItem option = gallery::pages::virtual_user_option(7);
    // An item may be a heading instead, for which option() is null, so the test has to stop here
    // before the pointer is used below.
    ASSERT_NE(option.option(), nullptr);
    EXPECT_EQ(option.option()->key, ui::SharedString("user-7"));
    EXPECT_EQ(option.option()->description, ui::SharedString(gallery::pages::virtual_user(7).second));
}

TEST(DemoPickerItems, KeysAreStableAndDistinct) {
    const auto languages = gallery::pages::language_items();
    ASSERT_EQ(languages.size(), 6u);
    EXPECT_EQ(languages[0], orvane::PickerItem("tarn", "Tarn"));
    EXPECT_EQ(languages[1], orvane::PickerItem("typescript", "TypeScript"));
    const auto people = gallery::pages::virtual_picker_items();
    ASSERT_EQ(people.size(), 1000u);
    EXPECT_EQ(people.front().key(), ui::SharedString("user-0"));
    EXPECT_EQ(people.back().key(), ui::SharedString("user-999"));
    // Labels come round again after 400 people, so a label cannot identify an item; the keys run
    // with the index from "user-0" to "user-999".
    EXPECT_EQ(people[0].label(), people[400].label());
    EXPECT_TRUE(gallery::pages::picker_items({}).empty());
}

}  // namespace

namespace {

// A filter matches part of a title in any letter case, as "padding" does for "Row Padding". So
// "controlled" admits "Controlled Selection" as well, and "tree view" admits "Large Tree View",
// which is why the tests below still scroll to a section by its exact title after filtering.
const std::vector<std::string> LIST_BOX_SECTIONS{
    "Usage",          "With Disabled Items", "With Sections",   "Multi Select",     "Controlled",
    "Virtualization", "Custom Check Icon",   "Row Padding",     "Disallow Empty Selection",
    "Escape Key Behavior", "Virtual List",   "Tree View",       "Large Tree View",  "Single selection",
    "Multiple selection",  "Basic Usage",    "Controlled Selection", "Custom Indicator"};

// Specimen key -> the list, tree or virtual list its specimen holds.
const std::vector<std::pair<std::string, std::string>> LIST_BOX_SPECIMENS{
    {"lb-main", "lb-usage"},           {"lb-disabled", "lb-disabled"},
    {"lb-sections", "lb-sections"},    {"lb-multiple", "lb-multi-select"},
    {"lb-controlled", "lb-controlled"}, {"lb-virtualization", "lb-virtual-var"},
    {"lb-check-icon", "lb-check"},     {"lb-row-padding", "lb-row-padding"},
    {"lb-disallow-empty", "lb-keep-selection"}, {"lb-escape", "lb-escape-none"},
    {"lb-virtual-list", "vl-jump"},    {"lb-tree-view", "lb-tree"},
    {"lb-tree-large", "lb-tree-large"}, {"lb-single", "lb-single"},
    {"lb-multiple-selection", "lb-multi"}, {"lb-basic", "lb-basic"},
    {"lb-controlled-selection", "lb-controlled-selection"}, {"lb-custom-indicator", "lb-indicator"}};

// Headings take an index as well: in "lb-single" the heading is row 0 and "Inbox" is row 1.
ui::ElementId row_of(std::string_view list, std::size_t i) {
    return orvane::element_id::indexed(ui::SharedString(list), "item", i);
}
// Tree rows are addressed by key and not by position, so a row keeps its id when a branch above it
// opens or closes.
ui::ElementId tree_row(std::string_view tree, std::string_view key) {
    return orvane::element_id::scoped(orvane::element_id::scoped(ui::SharedString(tree), "item"), ui::SharedString(key));
}
// A row without an accessibility node counts as not selected. A false result therefore means
// something only when the row is known to be drawn, so callers reveal it first.
bool selected(HeadlessGallery& g, const ui::ElementId& id) {
    const ui::AccessNode* node = g.t.access_node(id);
    return node != nullptr && node->props.selected == true;
}
// Scrolls the page until the section's code shows, then brings `id` (drawn above it) into the viewport.
bool reveal(HeadlessGallery& g, std::string_view section, const ui::ElementId& id) {
    if (!g.scroll_to_show(gallery::pages::section_code_id("List Box", section))) return false;
    const ui::ListState list = gallery::pages::page_list_state(g.t.window(), g.t.app());
    const auto at = g.t.bounds_of(id);
    if (!at) return false;
    // Leaves the row 40 below the top edge of the viewport. With the viewport at 100 and the row
    // at -60, the step is -60 - 100 - 40 = -200, which scrolls back by 200 and puts the row at
    // 140.
    list.scroll_by(at->top() - list.viewport_bounds().top() - 40);
    // Bounds come from the last drawn frame, so without a redraw the final check would still see
    // the layout from before the scroll.
    g.t.redraw();
    return g.t.bounds_of(id).has_value();
}
// The table mixes kinds of parts, so four ids are tried: the element itself, as for "vl-jump", the
// first row of a list, and the top rows of the two trees. A tree whose rows have neither "src" nor
// "group-0" would need a probe of its own.
bool shows(HeadlessGallery& g, std::string_view id) {
    return g.t.bounds_of(ui::ElementId(ui::SharedString(id))).has_value() ||
           g.t.bounds_of(row_of(id, 0)).has_value() || g.t.bounds_of(tree_row(id, "src")).has_value() ||
           g.t.bounds_of(tree_row(id, "group-0")).has_value();
}

TEST(ListBoxPage, EverySectionAnswersItsTitleAsSectionFilter) {
    gallery_test::expect_sections_answer_filters(Page::ListBox, LIST_BOX_SECTIONS);
}

TEST(ListBoxPage, EverySpecimenKeyAnswersAPreviewAndListIdsDoNot) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ListBox);
    for (const auto& [key, list] : LIST_BOX_SPECIMENS) {
        g.filter("", key, true);
        EXPECT_TRUE(gallery::pages::specimen_found(g.app())) << key;
        EXPECT_TRUE(shows(g, list)) << key;
    }
    for (const std::string id : {"lb-usage", "lb-multi-select", "lb-virtual-list-rows", "lb-tree"}) {
        g.filter("", id, true);
        EXPECT_FALSE(gallery::pages::specimen_found(g.app())) << id;
    }
    // Without a specimen, a filter only "Row Padding" matches previews that specimen alone.
    g.filter("padding", std::nullopt, true);
    EXPECT_TRUE(shows(g, "lb-row-padding"));
    EXPECT_FALSE(shows(g, "lb-usage"));
}

TEST(ListBoxPage, FourListsShareOneSelection) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ListBox);
    g.filter("single selection");
    ASSERT_TRUE(reveal(g, "Single selection", row_of("lb-single", 1)));
    EXPECT_TRUE(selected(g, row_of("lb-single", 1)));  // "Inbox", after the heading
    // In single mode a click replaces the key, so "inbox" leaves the set as "sent" enters it.
    g.t.click(row_of("lb-single", 2));                  // "Sent"
    EXPECT_EQ(g.gallery().list_selection, (gallery::KeySet{"sent"}));
    g.filter("multiple selection");
    ASSERT_TRUE(reveal(g, "Multiple selection", row_of("lb-multi", 1)));
    EXPECT_TRUE(selected(g, row_of("lb-multi", 2)));
    // This is a true negative, since reveal has just confirmed that row 1 is drawn.
    EXPECT_FALSE(selected(g, row_of("lb-multi", 1)));
    g.t.click(row_of("lb-multi", 5));  // "Move to trash" joins it
    EXPECT_EQ(g.gallery().list_selection, (gallery::KeySet{"sent", "trash"}));
    // The Controlled caption counts the whole shared set, the key it has no row for included.
    g.filter("controlled");
    ASSERT_TRUE(reveal(g, "Controlled", row_of("lb-controlled", 0)));
    EXPECT_TRUE(selected(g, row_of("lb-controlled", 1)));
    // The set is "sent" and "trash", hence 2. The filter also admits Controlled Selection with a
    // caption of the same form, but that one starts at "1 selected" and cannot supply this text.
    EXPECT_TRUE(g.t.shows_text("2 selected"));
}

TEST(ListBoxPage, CaptionsEchoActionsTreeSelectionAndPairSelection) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ListBox);
    g.filter("with sections");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("List Box", "With Sections")));
    g.t.click(row_of("lb-sections", 5));
    EXPECT_TRUE(g.t.shows_text("Selected item: delete-file"));

    g.filter("tree view");
    ASSERT_TRUE(reveal(g, "Tree View", tree_row("lb-tree", "src")));
    // Checked before the click, so that the caption afterwards is known to come from it.
    EXPECT_TRUE(g.t.shows_text("Selected: nothing"));
    g.t.click(tree_row("lb-tree", "lib"));
    EXPECT_TRUE(g.t.shows_text("Selected: lib"));

    g.filter("controlled selection");
    ASSERT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("List Box", "Controlled Selection")));
    EXPECT_TRUE(g.t.shows_text("1 selected"));
    // The pair starts with row 0 selected. Adding row 1 makes two, and pressing each row once more
    // takes both out, which ends at zero.
    g.t.click(row_of("lb-controlled-selection", 1));
    EXPECT_TRUE(g.t.shows_text("2 selected"));
    g.t.click(row_of("lb-controlled-selection", 0));
    g.t.click(row_of("lb-controlled-selection", 1));
    EXPECT_TRUE(g.t.shows_text("0 selected"));
}

TEST(ListBoxPage, RowFiveHundredToTopAndBack) {
    HeadlessGallery g(gallery_test::env({}), orvane::Theme::light(), Page::ListBox);
    g.filter("", "lb-virtual-list", true);
    // The index is part of the text because names repeat: person 500 has the name of person 100,
    // and only the number tells the rows apart.
    const auto row_text = [](std::size_t ix) { return fmt::format("{}. {}", ix, gallery::pages::virtual_user(ix).first); };
    EXPECT_TRUE(g.t.shows_text(row_text(0)));
    EXPECT_FALSE(g.t.shows_text(row_text(500)));
    g.t.click(ui::ElementId("vl-jump"));
    const auto top_row = [&] { return g.gallery().virtual_list.list_state().logical_scroll_top(); };
    // The second value is the offset inside the row, so zero demands that row 500 starts exactly
    // at the top edge and is not merely somewhere in view.
    EXPECT_EQ(top_row(), (ui::ListOffset{500, 0}));
    EXPECT_TRUE(g.t.shows_text(row_text(500)));
    g.t.click(ui::ElementId("vl-first"));
    EXPECT_EQ(top_row(), (ui::ListOffset{0, 0}));
}

TEST(ListBoxPageData, GeneratedRowsAndTree) {
    using namespace gallery::pages;
    EXPECT_EQ(virtual_users().size(), 1000U);
    const std::vector<orvane::ListBoxItem> described = virtual_users_described();
    // One heading stands before each hundred people, so 1000 people give 1010 entries. Person n
    // sits at n + n / 100 + 1 in whole numbers: 99 at 100, 100 at 102 and 999 at 1009.
    ASSERT_EQ(described.size(), 1010U);
    // (entry, heading label or option key, has a description)
    const std::vector<std::tuple<std::size_t, std::string, bool>> cases{
        {0, "Batch 1", false},   {1, "user-0", true},   {2, "user-1", false}, {100, "user-99", true},
        {101, "Batch 2", false}, {102, "user-100", false}, {1009, "user-999", true}};
    for (const auto& [at, text, described_row] : cases) {
        const orvane::ListBoxItem& item = described[at];
        // The item itself decides the branch, and the flag in the third column is not looked at
        // for headings. A heading in the place of a person still fails, because its label is no
        // user key.
        if (item.heading() != nullptr) {
            EXPECT_EQ(item.heading()->label, ui::SharedString(text)) << at;
        } else {
            ASSERT_NE(item.option(), nullptr) << at;
            EXPECT_EQ(item.option()->key, ui::SharedString(text)) << at;
            EXPECT_EQ(item.option()->description.has_value(), described_row) << at;
        }
    }
    const std::vector<orvane::TreeItem> tree = large_tree_items();
    ASSERT_EQ(tree.size(), 50U);
    EXPECT_EQ(tree.back().key(), ui::SharedString("group-49"));
    ASSERT_EQ(tree.back().child_items().size(), 40U);
    // The key carries the group number as well as the file number, while the label has only the
    // file number and would not be unique in the tree.
    EXPECT_EQ(tree.back().child_items().back().key(), ui::SharedString("file-49-39"));
    EXPECT_EQ(tree.back().child_items().back().label(), ui::SharedString("file-39.cpp"));
    const auto open = large_tree_expanded_keys();
    // As many keys as there are groups, so the large tree starts with every branch open.
    EXPECT_EQ(open.size(), 50U);
    EXPECT_TRUE(open.contains("group-0") && open.contains("group-49"));
}

}  // namespace
