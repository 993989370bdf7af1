// A tree table driven like a user whose caller keeps the expanded keys: chevrons open and close
// parents in the tree column, nested rows indent by level, leaves beside parents keep their place.
#include <gtest/gtest.h>

#include <string>

#include "harness.hpp"
#include "table_ids.hpp"
#include "orvane/components/table.hpp"
#include "orvane/element_id.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using namespace orvane;
using namespace table_ids;
ui::ElementId chevron_id(std::string_view key) { return scoped(scoped(kBase, "expand"), ui::SharedString(key)); }

TableRow leaf(const char* key) {
    return TableRow(ui::Text(ui::SharedString(std::string_view(key))), ui::Text("File")).key(ui::SharedString(std::string_view(key)));
}
TableRow parent(const char* key, std::vector<TableRow> children) {
    return leaf(key).children(std::move(children));
}

// docs (reports (weekly), contract), photos, readme. The caller passes back what the table reports.
struct Trees : orvane_test::ComponentTest {
    K expanded;
    std::vector<K> reports;
    int row_clicks = 0;
    bool with_callback = true;
    K disabled;

    void show_tree() {
        show([this] {
            std::vector<TableRow> reports_children;
            reports_children.push_back(leaf("weekly"));
            std::vector<TableRow> docs_children;
            docs_children.push_back(parent("reports", std::move(reports_children)));
            docs_children.push_back(leaf("contract"));
            std::vector<TableRow> photos_children;
            photos_children.push_back(leaf("holiday"));
            Table table = Table({"Title", "Type"})
                              .expanded_keys(expanded)
                              .disabled_keys(disabled)
                              .on_row_click([this](std::size_t, const ui::ClickEvent&, ui::Window&, ui::App&) { ++row_clicks; })
                              .tree_row(parent("docs", std::move(docs_children)))
                              .tree_row(parent("photos", std::move(photos_children)))
                              .tree_row(leaf("readme"));
            if (with_callback) {
                table = std::move(table).on_expanded_change([this](const K& keys, ui::Window&, ui::App&) {
                    reports.push_back(keys);
                    expanded = keys;
                });
            }
            return ui::div().w(ui::px(600)).child(std::move(table));
        });
    }
    [[nodiscard]] std::optional<float> text_left(std::string_view text) {
        for (const auto& painted : t.window().painted_texts())
            if (painted.text.view() == text) return painted.bounds.left();
        return std::nullopt;
    }
    // How many rows are shown.
    [[nodiscard]] std::size_t shown_rows() {
        std::size_t n = 0;
        while (t.bounds_of(row_id(n))) ++n;
        return n;
    }
};

TEST_F(Trees, AChevronPressReportsTheToggledKeysWithoutActingOnTheRow) {
    show_tree();
    EXPECT_EQ(node(scoped(kBase, "grid"))->props.role, ui::Role::TreeGrid);
    EXPECT_EQ(shown_rows(), 3u);
    t.click(chevron_id("docs"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back(), (K{"docs"}));
    EXPECT_EQ(row_clicks, 0);
    t.draw();
    EXPECT_EQ(shown_rows(), 5u);  // docs, reports, contract, photos, readme
    EXPECT_EQ(node(row_id(1))->props.level, 2u);
    EXPECT_EQ(node(row_id(0))->props.expanded, true);
    EXPECT_EQ(node(row_id(1))->props.expanded, false);

    t.click(chevron_id("reports"));
    EXPECT_EQ(reports.back(), (K{"docs", "reports"}));
    t.draw();
    EXPECT_EQ(shown_rows(), 6u);
    // Closing the top parent keeps the nested key; opening it again shows reports already open.
    t.click(chevron_id("docs"));
    EXPECT_EQ(reports.back(), (K{"reports"}));
    t.draw();
    EXPECT_EQ(shown_rows(), 3u);
    t.click(chevron_id("docs"));
    EXPECT_EQ(reports.back(), (K{"reports", "docs"}));
    t.draw();
    EXPECT_EQ(shown_rows(), 6u);
}

TEST_F(Trees, NestedRowsIndentByLevelAndLeavesKeepTheirPlace) {
    expanded = {"docs", "reports"};
    show_tree();
    // docs, reports, weekly, contract, photos, readme.
    const float top_content = t.bounds_of(chevron_id("docs"))->left();
    EXPECT_EQ(t.bounds_of(chevron_id("reports"))->left() - top_content, 16);
    // The readme leaf has a spacer, so its text starts where docs' text starts; weekly's one level deeper.
    EXPECT_EQ(text_left("readme"), text_left("docs"));
    EXPECT_EQ(*text_left("weekly") - *text_left("reports"), 16);
    // The tree column's indent: 16 at the top, 32 at depth 1.
    EXPECT_EQ(t.bounds_of(chevron_id("docs"))->left() - t.bounds_of(cell_id(0, 0))->left(), 16);
    EXPECT_EQ(t.bounds_of(chevron_id("reports"))->left() - t.bounds_of(cell_id(1, 0))->left(), 32);
}

TEST_F(Trees, OnlyTheTreeColumnIndentsNestedRows) {
    expanded = {"docs", "reports"};
    show_tree();
    // docs, reports, weekly, contract, photos, readme: depths 0, 1, 2, 1, 0, 0.
    const ui::Bounds title = *t.bounds_of(cell_id(0, 0));
    const ui::Bounds type = *t.bounds_of(cell_id(0, 1));
    for (std::size_t i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.bounds_of(cell_id(i, 0))->left(), title.left());
        EXPECT_EQ(t.bounds_of(cell_id(i, 0))->size.width, title.size.width);
        EXPECT_EQ(t.bounds_of(cell_id(i, 1))->left(), type.left());
    }
}

TEST_F(Trees, DisabledOrUnreportedChevronsDoNothing) {
    disabled = {"docs"};
    show_tree();
    t.click(chevron_id("docs"));
    EXPECT_TRUE(reports.empty());
    with_callback = false;
    disabled.clear();
    show_tree();
    t.click(chevron_id("photos"));
    t.draw();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(shown_rows(), 3u);
}

TEST_F(Trees, AFlatTableDrawsNoSpacer) {
    show([] { return Table({"A"}).row(ui::Text("one")); });
    EXPECT_EQ(node(scoped(kBase, "grid"))->props.role, ui::Role::Grid);
    EXPECT_EQ(*text_left("one") - t.bounds_of(cell_id(0, 0))->left(), 16);
}

}  // namespace
