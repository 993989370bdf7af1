// The tree view driven like a user: Right and Left through folders, the cursor following a collapsed
// ancestor, chevron clicks that expand without selecting, a large tree that builds only the rows in
// view and keeps its scroll position when a folder far down opens, and what assistive technology reads.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/tree_view.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/element_id.hpp"
#include "ui/element.hpp"

namespace {

using orvane::SelectionMode;
using orvane::TreeItem;
using orvane::TreeView;
using orvane::selection::KeySet;

ui::ElementId row_id(std::string_view key) {
    return orvane::element_id::scoped(orvane::element_id::scoped("tree", "item"), ui::SharedString(key));
}
ui::ElementId toggle_id(std::string_view key) {
    return orvane::element_id::scoped(orvane::element_id::scoped("tree", "toggle"), ui::SharedString(key));
}

// src/ (components/ (button.cpp, input.cpp), lib.cpp), readme
std::vector<TreeItem> sample() {
    std::vector<TreeItem> components;
    components.emplace_back("button", "button.cpp");
    components.emplace_back("input", "input.cpp");
    std::vector<TreeItem> src;
    src.push_back(TreeItem("components", "components").children(std::move(components)));
    src.emplace_back("lib", "lib.cpp");
    std::vector<TreeItem> top;
    top.push_back(TreeItem("src", "src").children(std::move(src)));
    top.emplace_back("readme", "README.md");
    return top;
}

struct TreeViews : orvane_test::ComponentTest {
    TreeViews() : ComponentTest({.window = {800, 600}, .tab_stops = orvane_test::TabStops::Around}) {}
    std::vector<KeySet> selections;
    std::vector<KeySet> expansions;
    SelectionMode mode = SelectionMode::None;

    void show_tree() {
        show([this] {
            return ui::div().w(ui::px(300)).child(
                TreeView("tree", sample())
                    .selection_mode(mode)
                    .max_h(260)
                    .on_selection_change([this](const KeySet& k, ui::Window&, ui::App&) { selections.push_back(k); })
                    .on_expanded_change([this](const KeySet& k, ui::Window&, ui::App&) { expansions.push_back(k); }));
        });
    }
    std::optional<ui::SharedString> cursor() {
        return t.window()
            .keyed_state<std::optional<ui::SharedString>>(orvane::element_id::scoped("tree", "cursor"),
                                                          [] { return std::optional<ui::SharedString>(); })
            .read(app);
    }
    bool shown(std::string_view key) { return t.bounds_of(row_id(key)).has_value(); }
};

TEST_F(TreeViews, RightAndLeftThroughFolders) {
    show_tree();
    tab_to("src");
    struct Step {
        const char* key;
        const char* cursor;
        bool components_shown;
    };
    const std::vector<Step> steps{
        {"right", nullptr, true},         // expand, stay on the entry row (not written)
        {"right", "components", true},    // into the first child
        {"right", "components", true},    // expand components
        {"right", "button", true},        // into it
        {"right", "button", true},        // a leaf: nothing
        {"left", "components", true},     // to the parent
        {"left", "components", true},     // collapse it
        {"left", "src", true},            // to its parent
        {"left", "src", false},           // collapse src
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        t.press(s.key);
        EXPECT_EQ(cursor(), s.cursor ? std::optional(ui::SharedString(std::string_view(s.cursor))) : std::nullopt);
        EXPECT_EQ(shown("components"), s.components_shown);
    }
}

TEST_F(TreeViews, CollapsingAGrandparentMovesTheCursorToIt) {
    show_tree();
    tab_to("src");
    for (const char* key : {"right", "right", "right", "right"}) t.press(key);
    ASSERT_EQ(cursor(), std::optional<ui::SharedString>("button"));
    t.click(toggle_id("src"));
    t.draw();
    EXPECT_EQ(cursor(), std::optional<ui::SharedString>("src"));
    EXPECT_FALSE(shown("button"));
}

TEST_F(TreeViews, AChevronClickExpandsWithoutSelecting) {
    mode = SelectionMode::Single;
    show_tree();
    t.click(toggle_id("src"));
    EXPECT_TRUE(selections.empty());
    ASSERT_EQ(expansions.size(), 1u);
    EXPECT_TRUE(expansions.back().contains("src"));
    EXPECT_EQ(cursor(), std::optional<ui::SharedString>("src"));
    EXPECT_TRUE(shown("lib"));
    // A click on the row body selects.
    t.click(row_id("lib"));
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_TRUE(selections.back().contains("lib"));
}

TEST_F(TreeViews, SpaceSeatsTheAnchorShiftDownExtendsAndEscapeClears) {
    mode = SelectionMode::Multiple;
    show_tree();
    t.click(toggle_id("src"));
    t.click(toggle_id("components"));  // rows: src, components, button, input, lib, readme; cursor on components
    t.press("space");
    EXPECT_EQ(selections.back(), (KeySet{"components"}));
    t.press("shift-down");
    t.press("shift-down");
    EXPECT_EQ(selections.back(), (KeySet{"components", "button", "input"}));
    // A Shift click further down replaces the span.
    t.click(row_id("readme"), {.shift = true});
    EXPECT_EQ(selections.back(), (KeySet{"components", "button", "input", "lib", "readme"}));
    t.press("escape");
    EXPECT_TRUE(selections.back().empty());
}

TEST_F(TreeViews, TypeaheadSkipsCollapsedBranchesAndShiftedLetters) {
    show_tree();
    tab_to("src");
    t.press("r");
    EXPECT_EQ(cursor(), std::optional<ui::SharedString>("readme"));
    t.advance(1500);
    t.press("shift-s");
    EXPECT_EQ(cursor(), std::optional<ui::SharedString>("readme"));
    t.press("b");  // button.cpp is in a collapsed branch
    EXPECT_EQ(cursor(), std::optional<ui::SharedString>("readme"));
}

TEST_F(TreeViews, ItemsReportLevelPositionAndExpansion) {
    mode = SelectionMode::Multiple;
    show_tree();
    t.click(toggle_id("src"));
    const auto* lib = node(row_id("lib"));
    ASSERT_NE(lib, nullptr);
    EXPECT_EQ(lib->props.role, ui::Role::TreeItem);
    EXPECT_EQ(lib->props.level, 2u);
    EXPECT_EQ(lib->props.set_position, (std::pair<std::size_t, std::size_t>{2, 2}));
    EXPECT_EQ(lib->props.selected, false);
    const auto* src = node(row_id("src"));
    EXPECT_EQ(src->props.expanded, true);
    EXPECT_TRUE(src->props.active_descendant);
    EXPECT_FALSE(node(row_id("lib"))->props.expanded.has_value());
}

// Under its cap a long tree shows as many whole rows as fit, never one cut across at the bottom; a
// short one keeps its own height.
TEST_F(TreeViews, ACappedTreeShowsWholeRows) {
    std::vector<TreeItem> files;
    for (int n = 0; n < 30; ++n) files.emplace_back(ui::SharedString("f" + std::to_string(n)), ui::SharedString("file"));
    const float padding = 6;  // 4 above the rows, 2 below
    for (const auto& [cap, rows] : {std::pair(260.0f, 7.0f), std::pair(250.0f, 7.0f), std::pair(100.0f, 2.0f)}) {
        show([&, cap] { return ui::div().w(ui::px(300)).child(TreeView("tree", files).max_h(cap)); });
        EXPECT_FLOAT_EQ(t.bounds_of(ui::ElementId("tree"))->size.height, rows * TreeView::ROW_SLOT + padding) << cap;
    }
    show_tree();
    EXPECT_FLOAT_EQ(t.bounds_of(ui::ElementId("tree"))->size.height, 2 * TreeView::ROW_SLOT + padding);
}

TEST_F(TreeViews, ALargeTreeBuildsOnlyTheRowsInViewAndKeepsItsPlaceWhenAFolderOpens) {
    // 40 folders of 50 files, every folder but the last open: 2,040 rows.
    std::vector<TreeItem> folders;
    std::vector<ui::SharedString> open;
    for (int f = 0; f < 41; ++f) {
        std::vector<TreeItem> files;
        for (int n = 0; n < 50; ++n) {
            const std::string key = "f" + std::to_string(f) + "-" + std::to_string(n);
            files.emplace_back(ui::SharedString(key), ui::SharedString("file-" + std::to_string(n) + ".cpp"));
        }
        const std::string key = "folder-" + std::to_string(f);
        folders.push_back(TreeItem(ui::SharedString(key), ui::SharedString(key)).children(std::move(files)));
        if (f < 40) open.emplace_back(key);
    }
    show([&] {
        return ui::div().w(ui::px(300)).child(
            TreeView("tree", folders).max_h(260).default_expanded_keys(open));
    });
    const auto list_handle = t.window()
                                 .keyed_state<orvane::VirtualListHandle>(orvane::element_id::scoped("tree", "list"),
                                                                         [] { return orvane::VirtualListHandle::uniform(0); })
                                 .read(app);
    EXPECT_EQ(list_handle.item_count(), 41u * 1 + 40u * 50);
    EXPECT_TRUE(shown("folder-0"));
    EXPECT_FALSE(shown("f5-0"));
    // Scroll to the unopened last folder and open it: the position stays.
    list_handle.scroll_to_item(2039, orvane::VirtualListScroll::Top);
    t.draw();
    ASSERT_TRUE(shown("folder-40"));
    const float before = t.bounds_of(row_id("folder-40"))->top();
    t.click(toggle_id("folder-40"));
    t.draw();
    ASSERT_TRUE(shown("folder-40"));
    EXPECT_FLOAT_EQ(t.bounds_of(row_id("folder-40"))->top(), before);
    EXPECT_EQ(list_handle.item_count(), 41u + 41u * 50);
}

}  // namespace
