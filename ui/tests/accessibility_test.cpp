/*
 * Checks the accessibility tree that drawing a window leaves behind: which elements get a node,
 * how nodes nest, when they disappear and how action requests reach handlers. Each test gives a
 * TestWindow a render closure, then looks nodes up by element id. Closures that capture locals by
 * reference let a test change what the next frame shows, or see what a handler did.
 */
#include <gtest/gtest.h>

#include <optional>

#include "ui/testing.hpp"

namespace {

using ui::AccessAction;
using ui::AnyElement;
using ui::App;
using ui::div;
using ui::px;
using ui::Role;
using ui::Window;

// Takes the element by value and writes through a reference into that copy, so the role and name
// are in place before it is returned and more builder calls can be chained on the result.
ui::Div annotated(ui::Div d, Role role, const char* name) {
    auto& props = d.accessibility();
    props.role = role;
    props.name = ui::SharedString(std::string_view(name));
    return d;
}

TEST(Accessibility, OnlyAnnotatedElementsWithIdsReportNodesNestedUnderTheirReportingAncestor) {
    ui::TestWindow t;
    t.render([](Window&, App&) -> AnyElement {
        return annotated(div().id("group"), Role::Group, "Options")
            .child(div().child(annotated(div().id("ok"), Role::Button, "OK").w(px(40)).h(px(20))))
            .child(annotated(div(), Role::Button, "no id"))
            .child(div().id("plain").w(px(10)).h(px(10)));
    });
    t.draw();
    const auto& tree = t.accessibility_tree();
    // Five divs are rendered, but only "group" and "ok" have both an id and a role; the wrapper,
    // the "no id" button and "plain" each lack at least one.
    ASSERT_EQ(tree.size(), 2u);
    const ui::AccessNode* group = t.access_node("group");
    const ui::AccessNode* ok = t.access_node("ok");
    ASSERT_TRUE(group && ok);
    EXPECT_EQ(group->props.role, Role::Group);
    EXPECT_FALSE(group->parent.has_value());
    ASSERT_EQ(group->children.size(), 1u);
    // Children are indices into nodes(), so comparing addresses proves the link leads to the very
    // node the lookup by id returned.
    EXPECT_EQ(&tree.nodes()[group->children[0]], ok);
    EXPECT_EQ(ok->props.name, ui::SharedString("OK"));
    // The wrapper div between the two has no id and so adds no segment to the path.
    EXPECT_EQ(ok->id.to_string(), "group > ok");
    EXPECT_FLOAT_EQ(ok->bounds.size.width, 40);
    EXPECT_EQ(t.access_node("plain"), nullptr);
}

TEST(Accessibility, TreeIsRebuiltEveryFrameAndHiddenElementsReportNothing) {
    ui::TestWindow t;
    bool shown = true;
    t.render([&](Window&, App&) -> AnyElement {
        auto d = annotated(div().id("a"), Role::Status, "s");
        if (!shown) d.hidden();
        return div().child(std::move(d));
    });
    t.draw();
    EXPECT_NE(t.access_node("a"), nullptr);
    shown = false;
    // Changing the captured bool tells the window nothing, so a new frame is forced to run the
    // closure again.
    t.redraw();
    EXPECT_EQ(t.access_node("a"), nullptr);
    EXPECT_EQ(t.accessibility_tree().size(), 0u);
}

TEST(Accessibility, ActionsRunTheirHandlersWithTheRequestData) {
    ui::TestWindow t;
    std::optional<double> set_to;
    int increments = 0;
    t.render([&](Window&, App&) -> AnyElement {
        auto d = div().id("slider");
        auto& props = d.accessibility();
        props.role = Role::Slider;
        props.range = ui::AccessRange{0, 10, 4, 1, ui::SharedString("four")};
        props.set_action(AccessAction::SetValue, [&](const std::optional<ui::ActionData>& data, Window&, App&) {
            if (data) set_to = data->numeric_value;
        });
        props.set_action(AccessAction::Increment, [&](const std::optional<ui::ActionData>&, Window&, App&) { ++increments; });
        return d;
    });
    EXPECT_TRUE(t.perform_action("slider", AccessAction::SetValue, ui::ActionData::numeric(7)));
    // An empty optional compares unequal to 7.0, so this also fails if the handler never ran or
    // got no data.
    EXPECT_EQ(set_to, 7.0);
    EXPECT_TRUE(t.perform_action("slider", AccessAction::Increment));
    EXPECT_EQ(increments, 1);
    // A request returns false when the element has no handler for that action, and likewise when
    // no element has the id.
    EXPECT_FALSE(t.perform_action("slider", AccessAction::Expand));
    EXPECT_FALSE(t.perform_action("missing", AccessAction::Increment));
    const ui::AccessNode* node = t.access_node("slider");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->props.accepts(AccessAction::Decrement) == false);
    EXPECT_EQ(node->props.range->value_text, ui::SharedString("four"));
}

TEST(Accessibility, ActiveDescendantIsFoundInsideItsContainer) {
    ui::TestWindow t;
    t.render([](Window&, App&) -> AnyElement {
        auto row = [](int i, bool active) {
            auto d = annotated(div().id(ui::ElementId("row", i)), Role::ListBoxOption, "row");
            d.accessibility().active_descendant = active;
            // Zero-based position paired with the set size: row 1 gets (1, 3).
            d.accessibility().set_position = std::pair<std::size_t, std::size_t>(i, 3);
            return d;
        };
        return annotated(div().id("list"), Role::ListBox, "List").child(row(0, false)).child(row(1, true)).child(row(2, false));
    });
    t.draw();
    const ui::AccessNode* list = t.access_node("list");
    ASSERT_NE(list, nullptr);
    const ui::AccessNode* active = t.accessibility_tree().active_descendant(*list);
    ASSERT_NE(active, nullptr);
    // Only the last segment is compared, since the full id also carries the enclosing list's.
    EXPECT_EQ(active->id.last(), ui::ElementId("row", 1));
    EXPECT_EQ(active->props.set_position->second, 3u);
}

}  // namespace
