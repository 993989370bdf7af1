// The tag group driven like a user: one tab stop that follows the cursor, arrows that wrap, Delete
// that reports the selection only when the focused tag is in it, remove buttons as their own stops,
// and the cursor landing on the tag that followed a removed one.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/tag_group.hpp"
#include "orvane/element_id.hpp"
#include "ui/element.hpp"

namespace {

using orvane::SelectionMode;
using orvane::Tag;
using orvane::TagGroup;
using orvane::selection::KeySet;

ui::ElementId tag_id(std::size_t i) { return orvane::element_id::indexed("tg", "tag", i); }

std::set<std::string> sorted(const KeySet& keys) {
    std::set<std::string> out;
    for (const auto& k : keys) out.emplace(k.view());
    return out;
}

struct TagGroups : orvane_test::ComponentTest {
    TagGroups() : ComponentTest({.tab_stops = orvane_test::TabStops::Around}) {}

    std::vector<std::string> keys{"news", "travel", "gaming", "shopping"};
    std::vector<KeySet> reports;
    std::vector<KeySet> removals;
    SelectionMode mode = SelectionMode::Multiple;
    bool removable = false;
    bool remove_on_report = false;  // the owner drops removed keys, as the gallery page does

    void show_group() {
        show([this] {
            std::vector<Tag> tags;
            for (const auto& k : keys) {
                std::string label = k;
                label[0] = static_cast<char>(label[0] - 'a' + 'A');
                tags.emplace_back(ui::SharedString(k), ui::SharedString(label));
            }
            TagGroup group = TagGroup("tg", std::move(tags))
                                 .label("Interests")
                                 .selection_mode(mode)
                                 .on_selection_change([this](const KeySet& k, ui::Window&, ui::App&) {
                                     reports.push_back(k);
                                 });
            if (removable)
                group = std::move(group).on_remove([this](const KeySet& k, ui::Window&, ui::App&) {
                    removals.push_back(k);
                    if (remove_on_report)
                        std::erase_if(keys, [&](const std::string& key) { return k.contains(ui::SharedString(key)); });
                });
            return group;
        });
    }
    std::set<std::string> last() { return reports.empty() ? std::set<std::string>{} : sorted(reports.back()); }
};

TEST_F(TagGroups, OneTabStopFollowsTheCursorWithoutAFocusCall) {
    show_group();
    tab_to("News");
    t.press("right");
    EXPECT_TRUE(focused("Travel"));
    t.press("left");
    t.press("left");  // wraps from the first to the last
    EXPECT_TRUE(focused("Shopping"));
    t.press("right");  // and back
    EXPECT_TRUE(focused("News"));
    t.press("tab");  // one stop: Tab leaves the group
    EXPECT_TRUE(focused("After"));
}

TEST_F(TagGroups, UpAndDownPropagate) {
    int seen_above = 0;
    show([&] {
        std::vector<Tag> tags;
        tags.emplace_back("a", "A");
        tags.emplace_back("b", "B");
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent& e, ui::Window&, ui::App&) {
                if (e.keystroke.key == "up" || e.keystroke.key == "down" || e.keystroke.key == "right") ++seen_above;
            })
            .child(TagGroup("tg", std::move(tags)));
    });
    t.click(tag_id(0));
    t.press("up");
    t.press("down");
    t.press("right");
    EXPECT_EQ(seen_above, 2);
}

TEST_F(TagGroups, ShiftExtendsAndSelectAllCollapses) {
    show_group();
    t.click(tag_id(1));
    t.click(tag_id(3), {.shift = true});
    EXPECT_EQ(last(), (std::set<std::string>{"travel", "gaming", "shopping"}));
    t.click(tag_id(2), {.shift = true});
    EXPECT_EQ(last(), (std::set<std::string>{"travel", "gaming"}));
    t.press("ctrl-a");
    EXPECT_EQ(last().size(), 4u);
    t.press("shift-right");  // after a select-all the extension collapses to its target
    EXPECT_EQ(last(), (std::set<std::string>{"shopping"}));
}

TEST_F(TagGroups, DeleteReportsTheSelectionOnlyWhenTheFocusedTagIsInIt) {
    removable = true;
    show_group();
    t.click(tag_id(0));
    t.click(tag_id(1));
    t.press("delete");  // "travel" is focused and selected
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(sorted(removals.back()), (std::set<std::string>{"news", "travel"}));
    t.press("right");
    t.press("backspace");  // "gaming" is not selected: itself alone
    EXPECT_EQ(sorted(removals.back()), std::set<std::string>{"gaming"});
}

TEST_F(TagGroups, RemoveButtonsAreTabStopsAndTheCursorLandsOnTheFollowingTag) {
    removable = true;
    remove_on_report = true;
    mode = SelectionMode::None;
    show_group();
    tab_to("News");
    t.press("tab");
    const ui::ElementId news_remove = orvane::element_id::scoped(
        orvane::element_id::scoped(orvane::element_id::scoped("tg", "tag"), "news"), "remove-focus");
    EXPECT_TRUE(orvane::util::tab_stop_handle(news_remove, t.window(), app).is_focused(t.window()));
    // Remove "travel" by its button: the cursor moves to it, then to the tag that took its place.
    t.click(orvane::element_id::scoped(tag_id(1), "remove"));
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(sorted(removals.back()), std::set<std::string>{"travel"});
    t.draw();
    EXPECT_TRUE(focused("Gaming"));
}

TEST_F(TagGroups, TagsReportRowsSelectionAndTheActiveDescendant) {
    mode = SelectionMode::Single;
    show_group();
    t.click(tag_id(2));
    const auto* gaming = node(tag_id(2));
    ASSERT_NE(gaming, nullptr);
    EXPECT_EQ(gaming->props.role, ui::Role::Row);
    EXPECT_EQ(gaming->props.selected, true);
    EXPECT_TRUE(gaming->props.active_descendant);
    EXPECT_EQ(node(tag_id(0))->props.selected, false);
    const auto* list = node(orvane::element_id::scoped("tg", "list"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->props.role, ui::Role::Grid);
}

TEST_F(TagGroups, AnEmptyGroupSaysSoAndTakesNoFocus) {
    keys.clear();
    show_group();
    EXPECT_TRUE(t.shows_text("No tags"));
    EXPECT_EQ(node(orvane::element_id::scoped("tg", "list"))->props.role, ui::Role::Group);
    tab_to("Before");
    t.press("tab");
    EXPECT_TRUE(focused("After"));
}

}  // namespace
