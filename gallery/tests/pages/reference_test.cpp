// The API reference sections at the end of a component page, and the embedded module texts they read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "control/globals.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/prose.hpp"
#include "pages/reference.hpp"
#include "pages/reference_tables.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "pages_fixture.hpp"

namespace {

using namespace gallery::pages;
using pages_test::block;
using pages_test::PageWindow;

// Pinned records are found by comparing this whole line with their `import_line`, so it has to
// match one byte for byte. One extra space already leads to other sections, as a test below shows.
constexpr std::string_view SURFACE = "#include <orvane/components/surface.hpp> // Surface";
// No page carries this line, so it takes the derived path.
constexpr std::string_view SKELETON = "#include <orvane/components/skeleton.hpp> // Skeleton, SkeletonAnimation";

// Opened in binary mode so that line endings come through unchanged and the result can be compared
// byte for byte with the embedded text. A path that can't be opened gives an empty string rather
// than an error, so a wrong path shows up as a failed comparison.
std::string read(const std::string& path) {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The views are still read after the sections are gone: `titles_for` passes a temporary vector and
// keeps the result. A section's title therefore has to refer to text that outlives the section.
std::vector<std::string_view> titles(const std::vector<ReferenceSection>& sections) {
    std::vector<std::string_view> out;
    for (const ReferenceSection& s : sections) out.push_back(s.title);
    return out;
}

// Sections can only be built with an app inside a frame, so the helpers run the code under test as
// the window's content and carry results out through captured variables. The filter lives in the
// app and stays set after a helper returns; each helper call sets it anew, while a test that draws
// by itself has to set it first.
class Reference : public ::testing::Test {
protected:
    // Runs `f` inside a frame of the headless window, with the section filter set to `filter`.
    template <class F>
    void in_frame(std::string_view filter, F f) {
        // Set before `show`, because `show` draws at once and the sections are chosen by the
        // filter while that frame is built.
        gallery::control::set_section_filter(w.t.app(), filter);
        // `f` is captured by reference, which is enough for the frame drawn inside `show`. The
        // window keeps the closure, so a test that wants another frame after this returns must
        // first show new content.
        w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement { return f(app); });
    }
    // `out` is filled by the time `in_frame` returns, since the frame is drawn before `show`
    // returns. It is assigned rather than appended to, so building the content twice would not
    // double the titles.
    std::vector<std::string_view> titles_for(std::string_view import_line, std::string_view filter = "") {
        std::vector<std::string_view> out;
        in_frame(filter, [&](ui::App& app) {
            out = titles(reference_sections(import_line, {}, app));
            return ui::div();
        });
        return out;
    }
    // Shows the sections' bodies one under the other.
    void show_sections(std::string_view import_line) {
        // The empty filter lets every section through, whatever an earlier call had set. The
        // bodies are built in the same frame as the sections and stay on screen, so a test can ask
        // for their text afterwards.
        in_frame("", [&](ui::App& app) {
            ui::Div column = ui::div().w(ui::px(900)).flex().flex_col();
            for (ReferenceSection& s : reference_sections(import_line, {}, app)) column.child(s.body(app));
            return column;
        });
    }
    // googletest makes a new fixture object for each test, so content shown by one test is not in
    // the window of the next.
    PageWindow w;
};

}  // namespace

// The expected text is the header followed directly by the source, with nothing between them, so a
// changed order or an added separator fails here.
TEST(ComponentSource, IsTheModulesHeaderThenItsSources) {
    const auto button = component_source("button");
    // A fatal check, because the next line dereferences the result.
    ASSERT_TRUE(button);
    EXPECT_EQ(*button, read("orvane-components/include/orvane/components/button.hpp") +
                           read("orvane-components/src/buttons/button.cpp"));
    // Names match exactly: a capital letter, a trailing space, a trailing semicolon and the empty
    // name each find nothing.
    for (std::string_view miss : {"Button", "button ", "button;", ""}) EXPECT_FALSE(component_source(miss)) << miss;
    // The field module is the field parts: its header and source.
    EXPECT_EQ(*component_source("field"), read("orvane-components/include/orvane/components/field.hpp") +
                                             read("orvane-components/src/forms/field.cpp"));
}

// Comparing whole vectors checks the number and the order of the sections as well as their titles.
TEST_F(Reference, APinnedRecordGivesFourSectionsInOrder) {
    EXPECT_EQ(titles_for(SURFACE), (std::vector<std::string_view>{"API Reference", "Parts & Slots", "States",
                                                                  "Styling Reference"}));
}

TEST_F(Reference, AFragmentInNoReferenceTitleGivesNoneAndBuildsNoCache) {
    // The flag is compared with its earlier value instead of with false, because another test in
    // the same process may have built the cache already.
    const bool built_before = reference_display_cache_built();
    EXPECT_TRUE(titles_for(SURFACE, "usage").empty());
    EXPECT_EQ(reference_display_cache_built(), built_before);
}

// One matching title is enough to have all four sections built: "slots" occurs only in "Parts &
// Slots", whatever the case, yet four come back. Narrowing them to the one that matches is left to
// the page, which the second half checks.
TEST_F(Reference, SlotsBuildsAllFourAndThePageShowsOne) {
    EXPECT_EQ(titles_for(SURFACE, "slots").size(), 4u);
    gallery::control::set_section_filter(w.t.app(), "slots");
    w.show([](ui::Window&, ui::App& app) { return component_page("Surface", "A surface.", SURFACE, {}, app); });
    EXPECT_TRUE(w.t.shows_text("Parts & Slots"));
    EXPECT_FALSE(w.t.shows_text("API Reference"));
    EXPECT_FALSE(w.t.shows_text("Styling Reference"));
}

TEST_F(Reference, AStatelessRecordShowsTheNoteAndStylingEndsWithThePinnedContract) {
    show_sections(SURFACE);
    EXPECT_TRUE(w.t.shows_text("v3 documents no interactive states for this component."));
    EXPECT_TRUE(w.t.shows_text("Pinned contract"));
    EXPECT_TRUE(w.t.shows_text("C++ owner / prop"));
    const auto& records = component_references();
    // The iterator's distance from the start is the index `reference_display` takes. The check for
    // `end()` has to come first, since a miss would otherwise ask for an index one past the last
    // record.
    const auto it = std::ranges::find(records, SURFACE, &gallery::reference::ComponentReference::import_line);
    ASSERT_NE(it, records.end());
    const auto& display = reference_display(static_cast<std::size_t>(it - records.begin()));
    EXPECT_EQ(display.header[0], "Pinned contract");
}

TEST(ReferenceRecords, EachRecordReadOnItsOwnDisplaysAsWhenAllAreReadTogether) {
    const auto& records = component_references();
    // Without this, an empty list would skip the loop and the test would pass having compared
    // nothing.
    ASSERT_FALSE(records.empty());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const gallery::reference::ReferenceDisplay& alone = reference_display(i);
        const gallery::reference::ReferenceDisplay together = gallery::reference::reference_display_of(records[i]);
        // Compared field by field, with the record's name, so that a failure tells which table of
        // which component differs.
        EXPECT_EQ(alone.props, together.props) << records[i].name;
        EXPECT_EQ(alone.parts, together.parts) << records[i].name;
        EXPECT_EQ(alone.states, together.states) << records[i].name;
        EXPECT_EQ(alone.styles, together.styles) << records[i].name;
        EXPECT_EQ(alone.header, together.header) << records[i].name;
    }
}

TEST(ReferenceRecords, ListTypesOfThePinnedRecordsReadAsLists) {
    const auto& records = component_references();
    // The type column of the row whose first column reads `name` in record `record`.
    const auto type_of = [&](std::string_view record, std::string_view name) -> std::string {
        const auto it = std::ranges::find(records, record, &gallery::reference::ComponentReference::name);
        // A miss comes back as text instead of ending the test, so the comparison below prints
        // whether the record or the row was not found and the remaining rows are still checked.
        if (it == records.end()) return "no record";
        for (const auto& row : reference_display(static_cast<std::size_t>(it - records.begin())).props) {
            if (row[0] == name) return row[1];
        }
        return "no row";
    };
    // Lists are expected on their own, as in `Key[]`, and inside a callback's signature, as in
    // `Fn(value: string[]) -> ()`. The last row has no list and checks that a callback's parameter
    // keeps its name and type.
    const struct {
        std::string_view record, name, type;
    } rows[] = {
        {"NumberField", "NumberField::validation_errors", "string[]"},
        {"ComboBox", "ComboBox::value", "Key[]"},
        {"ComboBox", "ComboBox::selected_items", "T[]"},
        {"Toast", "ToastViewport::hotkey", "string[]"},
        {"CheckboxGroup", "CheckboxGroup::value", "string[]"},
        {"CheckboxGroup", "CheckboxGroup::default_value", "string[]"},
        {"CheckboxGroup", "CheckboxGroup::on_change", "Fn(value: string[]) -> ()"},
        {"Form", "Form::on_reset", "Fn(e: form event) -> ()"},
    };
    for (const auto& r : rows) EXPECT_EQ(type_of(r.record, r.name), r.type) << r.record << " " << r.name;
}

// The trailing space defeats the exact match with the pinned record, but the module can still be
// read from the line. The result is three sections in another order, not an empty list.
TEST_F(Reference, AnImportLineOffByASpaceTakesTheDerivedPath) {
    const std::string spaced = std::string(SURFACE) + " ";
    EXPECT_EQ(titles_for(spaced), (std::vector<std::string_view>{"Styling Reference", "API Reference",
                                                                 "Element Composition & Callbacks"}));
}

TEST_F(Reference, TheDerivedPathListsTheModulesBuilders) {
    EXPECT_EQ(titles_for(SKELETON).size(), 3u);
    show_sections(SKELETON);
    EXPECT_TRUE(w.t.shows_text("Skeleton::animation_type"));
    EXPECT_TRUE(w.t.shows_text("Skeleton::child"));
    // A line without a module yields nothing.
    EXPECT_TRUE(titles_for("#include <orvane/other.hpp> // Skeleton").empty());
}

namespace {

// Every glyph of the four pinned tables of a page, drawn `width` px wide: none lies in the gap between
// two columns (or past the last), and no two overlap, so no cell's text reaches into another's.
void expect_cell_text_inside_cells(gallery::Page page, float width) {
    SCOPED_TRACE(std::string(page.title()) + " at " + std::to_string(width) + " px");
    // The column starts with room to spare on the right, and the height leaves room for all the
    // stacked tables, since the checks below see only what was drawn.
    PageWindow w({width + 40, 16000});
    gallery::control::set_section_filter(w.t.app(), "");
    w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement {
        // Only tables: a page without states shows a note there, one text across the whole width.
        const auto& records = component_references();
        const auto record = std::ranges::find(records, page.import_line(),
                                              &gallery::reference::ComponentReference::import_line);
        // The record is tested before it is dereferenced; a page without one counts as having no
        // states, and its States section is left out.
        const bool states = record != records.end() && !record->states.empty();
        ui::Div column = ui::div().w(ui::px(width)).flex().flex_col().gap(ui::px(20));
        for (ReferenceSection& s : reference_sections(page.import_line(), {}, app)) {
            if (s.title != "States" || states) column.child(s.body(app));
        }
        return column;
    });
    // A row: four columns 12 px apart, each table's starting where its headings do; the frame clips
    // what lies past the last.
    constexpr float GAP = 12, SLACK = 1;
    // Where one table lies: the top of its heading row and the left edge of each of its four
    // columns, taken from the painted headings.
    struct Columns {
        float top;
        std::array<float, 4> starts;
    };
    std::vector<Columns> tables;
    const auto& texts = w.t.window().painted_texts();
    // The bound keeps the reads of `texts[i]` to `texts[i + 3]` inside the list. A table is
    // recognised by its first heading, and the other three are taken to be the texts painted right
    // after it.
    for (std::size_t i = 0; i + 3 < texts.size(); ++i) {
        const std::string_view first = texts[i].text.view();
        if (first != "C++ owner / prop" && first != "C++ owner / part" && first != "State" &&
            first != "v3 styling target (pinned)")
            continue;
        tables.push_back({texts[i].bounds.top(), {}});
        for (std::size_t c = 0; c < 4; ++c) tables.back().starts[c] = texts[i + c].bounds.left();
        // Skips the other three headings. With a table found at 10, texts 10 to 13 are read, `i`
        // becomes 13 and the loop goes on at 14.
        i += 3;
    }
    // A page with states gives four tables and one without gives three. Fewer would mean a heading
    // was not recognised, and its glyphs would be measured against another table's columns.
    ASSERT_GE(tables.size(), 3u);
    const auto& glyphs = w.t.scene().monochrome_sprites();
    // Guards against passing on a nearly empty scene, where the loops below would find nothing to
    // object to.
    ASSERT_GT(glyphs.size(), 500u);
    for (const auto& g : glyphs) {
        const Columns* in = nullptr;
        // The tables are listed from top to bottom, so the last one that starts at or above the
        // glyph is the one it belongs to. Glyphs above the first table belong to none and are
        // skipped.
        for (const Columns& t : tables)
            if (t.top <= g.bounds.top() + SLACK) in = &t;
        if (!in) continue;
        for (std::size_t gap = 0; gap < 3; ++gap) {
            // The gap is the 12 px before the next column's start. For a column starting at 230 it
            // runs from 218 to 230, and with the slack a glyph may reach 219 or begin at 229; one
            // from 215 to 221 fails.
            const float right = in->starts[gap + 1], left = right - GAP;
            ASSERT_FALSE(g.bounds.right() > left + SLACK && g.bounds.left() < right - SLACK)
                << "a glyph at x " << g.bounds.left() << ", y " << g.bounds.top() << " lies past column "
                << gap + 1;
        }
    }
    std::vector<ui::Bounds> boxes;
    for (const auto& g : glyphs) boxes.push_back(g.bounds);
    // The order by top edge is what lets the inner loop below stop early: once a box starts at or
    // below the bottom of box `i`, so do all that follow. For a box from 10 to 24, the scan ends
    // at the first box whose top is 24 or more.
    std::ranges::sort(boxes, {}, [](const ui::Bounds& b) { return std::pair(b.top(), b.left()); });
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].top() < boxes[i].bottom(); ++j) {
            const float overlap_x =
                std::min(boxes[i].right(), boxes[j].right()) - std::max(boxes[i].left(), boxes[j].left());
            const float overlap_y =
                std::min(boxes[i].bottom(), boxes[j].bottom()) - std::max(boxes[i].top(), boxes[j].top());
            // Neighbouring glyph boxes may touch slightly, so an overlap counts only above 2 px in
            // both directions. On one line, boxes at 10 to 18 and 17 to 25 pass with 1 px; 10 to
            // 18 and 15 to 23 fail with 3 px. Boxes that lie apart give a negative overlap.
            ASSERT_FALSE(overlap_x > 2 && overlap_y > 2)
                << "glyphs overlap at " << boxes[i].left() << ", " << boxes[i].top();
        }
    }
}

// A long table comes in pieces, each a row of the page's list; stacked they show the heading once and
// every row once, in order, each below the one before.
TEST(ReferenceTables, PiecesOfALongTableShowEveryRowOnceInOrder) {
    const auto& records = component_references();
    const auto record = std::ranges::find(records, gallery::Page(gallery::Page::ComboBox).import_line(),
                                          &gallery::reference::ComponentReference::import_line);
    ASSERT_NE(record, records.end());
    const auto& display = reference_display(static_cast<std::size_t>(record - records.begin()));
    // More than two pieces' worth of rows, so the joins between pieces are really exercised,
    // including a piece with others both before and after it.
    ASSERT_GT(display.props.size(), 2 * TABLE_PIECE_ROWS);
    PageWindow w({1000, 16000});
    w.t.window().record_painted_text(true);
    gallery::control::set_section_filter(w.t.app(), "");
    // Written from inside the frame. It stays 0 if no section is titled "API Reference", which the
    // comparison after the draw then reports.
    std::size_t pieces = 0;
    w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement {
        for (ReferenceSection& s : reference_sections(gallery::Page(gallery::Page::ComboBox).import_line(), {}, app)) {
            if (s.title != "API Reference") continue;
            pieces = s.pieces;
            return ui::div().w(ui::px(900)).child(s.body(app));
        }
        return ui::div();
    });
    EXPECT_EQ(pieces, table_pieces(display.props.size()));
    // The headings are listed once, ahead of all rows, so a later piece that repeated them would
    // add texts and fail the final comparison.
    std::vector<std::string> expected = {"C++ owner / prop", "Value type (translated)", "Builder / status",
                                         "Default / behavior"};
    for (const auto& row : display.props) {
        for (const std::string& cell : row)
            expected.push_back(parse_prose(cell).text);  // code shown unquoted
    }
    std::vector<std::string> painted;
    float top = 0;
    for (const auto& text : w.t.window().painted_texts()) {
        if (text.text.empty()) continue;
        painted.push_back(text.text.str());
        EXPECT_GE(text.bounds.top(), top) << painted.back();  // a row's cells share its top; rows go down
        top = text.bounds.top();
    }
    // An empty cell paints no text and the loop above skips empty ones, so they are dropped here
    // too; otherwise one empty cell would put the two lists out of step.
    std::erase(expected, "");
    EXPECT_EQ(painted, expected);
}

// A cell draws code in backquotes as prose does: the marks dropped, the code on the inline-code tint.
TEST(ReferenceTables, BackquotedCodeInACellIsDrawnAsInlineCode) {
    // Only the last cell has backquotes. The third also looks like code but is unmarked, so the
    // single chip expected below shows that the marks decide, not the look of the text. Being
    // static, the row outlives both windows that draw it.
    static const gallery::reference::ReferenceRow row = {
        "ListBox::selected_keys", "iterable of keys", "selected_keys(keys) · Implemented",
        "Default: none — Here `selected_key(key)` sets one."};
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        SCOPED_TRACE(theme.name.str());
        PageWindow w({1000, 400});
        (void)orvane::use_theme(theme.name, w.t.app());
        w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement {
            return ui::div()
                .w(ui::px(900))
                .child(reference_table({"a", "b", "c", "d"}, std::span(&row, 1), app));
        });
        EXPECT_TRUE(w.t.shows_text("Default: none — Here selected_key(key) sets one."));
        // The cell as written, backquotes included, must not appear on screen.
        EXPECT_FALSE(w.t.shows_text(row[3]));
        const ui::Hsla tint = theme.colors.default_.color;
        // Tint and corner radius must both match, so another box that merely shares the colour is
        // not counted.
        const auto chips = std::ranges::count_if(w.t.scene().quads(), [&](const ui::Quad& q) {
            return q.background.color == tint &&
                   q.corner_radii == ui::Corners<float>::all(INLINE_CODE_RADIUS);
        });
        EXPECT_EQ(chips, 1);
    }
}

// A table stays inside its frame at every width (658 px is the page column of the smallest window): its
// four columns stand equal, the pieces lined up, nothing past the frame's padding and nothing to scroll
// sideways to.
TEST(ReferenceTables, ATableStaysInsideItsFrameAtEveryWidth) {
    const gallery::Page page(gallery::Page::ComboBox);
    const auto& records = component_references();
    const auto record = std::ranges::find(records, page.import_line(), &gallery::reference::ComponentReference::import_line);
    ASSERT_NE(record, records.end());
    const auto& rows = reference_display(static_cast<std::size_t>(record - records.begin())).props;
    ASSERT_GT(rows.size(), TABLE_PIECE_ROWS);
    for (const float width : {PAGE_COLUMN_WIDTH, 658.0f, 420.0f}) {
        SCOPED_TRACE(width);
        PageWindow w({width + 40, 16000});
        w.t.window().record_painted_text(true);
        gallery::control::set_section_filter(w.t.app(), "");
        w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement {
            for (ReferenceSection& s : reference_sections(page.import_line(), {}, app)) {
                if (s.title != "API Reference") continue;
                return ui::div().w(ui::px(width)).child(s.body(app));
            }
            return ui::div();
        });
        // The painted texts in order: the four headings, then each row's cells (an empty one paints none).
        std::vector<std::size_t> columns;
        // Records which column each painted text belongs to, row by row. A row whose third cell is
        // empty adds 0, 1 and 3, so the texts after it still line up with their headings.
        for (const auto& row : rows)
            for (std::size_t c = 0; c < 4; ++c)
                if (!parse_prose(row[c]).text.empty()) columns.push_back(c);
        // Called once before and once after the scroll. It copies the bounds out, so the first
        // result does not depend on what the window records for the later frame.
        const auto painted = [&] {
            std::vector<ui::Bounds> out;
            for (const auto& text : w.t.window().painted_texts())
                if (!text.text.empty()) out.push_back(text.bounds);
            return out;
        };
        const std::vector<ui::Bounds> before = painted();
        // Fatal, because the loop below indexes `before` by position: four headings, then exactly
        // one text for each cell that isn't empty.
        ASSERT_EQ(before.size(), 4 + columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) {
            // With `columns` starting 0, 1, 3, the text for `i` = 2 is `before[6]`, and its left
            // edge is compared with that of heading 3.
            const ui::Bounds& box = before[4 + i];
            EXPECT_NEAR(box.left(), before[columns[i]].left(), 0.01f) << i;  // under its heading
            // At a width of 658 the text may reach x 643.5, the half pixel being tolerance.
            EXPECT_LE(box.right(), width - 1 - 14 + 0.5f) << i;              // inside the frame's padding
        }
        // The distance between the first two headings is the measure for the other two distances,
        // so the columns are checked as equal without naming a width.
        const float step = before[1].left() - before[0].left();
        for (std::size_t c = 1; c < 3; ++c) EXPECT_NEAR(before[c + 1].left() - before[c].left(), step, 0.01f);
        // A sideways wheel over the table moves nothing.
        w.t.scroll({width / 2, before[0].center().y}, {-2000, 0});
        // The positions are read from painted texts, so a new frame is needed before any movement
        // could show.
        w.t.draw();
        const std::vector<ui::Bounds> after = painted();
        ASSERT_EQ(after.size(), before.size());
        // The first text is a heading and the last belongs to the final row, so both ends of a
        // table made of several pieces are checked for a shift.
        EXPECT_EQ(after.front().left(), before.front().left());
        EXPECT_EQ(after.back().left(), before.back().left());
    }
}

// The builder table's columns keep their listed widths where the page column has room for them and
// shrink alike in a narrower frame: every text under its heading and inside the frame's padding.
TEST(ReferenceTables, TheBuilderTableShrinksIntoANarrowFrame) {
    for (const float width : {PAGE_COLUMN_WIDTH, 658.0f}) {
        SCOPED_TRACE(width);
        PageWindow w({width + 40, 4000});
        w.t.window().record_painted_text(true);
        gallery::control::set_section_filter(w.t.app(), "");
        w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement {
            for (ReferenceSection& s : reference_sections(SKELETON, {}, app)) {
                if (s.title != "API Reference") continue;
                return ui::div().w(ui::px(width)).child(s.body(app));
            }
            return ui::div();
        });
        std::vector<ui::Bounds> texts;
        for (const auto& text : w.t.window().painted_texts())
            if (!text.text.empty()) texts.push_back(text.bounds);
        // At least nine texts: the four headings and five cells, so a second row has begun and the
        // loop can't pass on headings alone.
        ASSERT_GT(texts.size(), 8u);
        // The column follows from the position alone: text 9 gives (9 - 4) % 4 = 1 and is held
        // against the second heading. This relies on every cell of the builder table painting one
        // text; an empty cell would shift all that come after it.
        for (std::size_t i = 4; i < texts.size(); ++i) {
            EXPECT_NEAR(texts[i].left(), texts[(i - 4) % 4].left(), 0.01f) << i;
            EXPECT_LE(texts[i].right(), width - 1 - 14 + 0.5f) << i;
        }
    }
}

TEST(ReferenceTables, CellTextStaysInsideItsCellAtEveryWidth) {
    for (const gallery::Page page :
         {gallery::Page::ToggleButton, gallery::Page::ButtonGroup, gallery::Page::CloseButton}) {
        // A fatal check in the helper returns only from the helper, so the remaining pages and
        // widths still run after a failure.
        for (const float width : {860.0f, 520.0f}) expect_cell_text_inside_cells(page, width);
    }
}

}  // namespace
