// The API reference sections at the end of a component page, and the embedded module texts they read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "control/globals.hpp"
#include "pages/reference.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "pages_fixture.hpp"

namespace {

using namespace gallery::pages;
using pages_test::block;
using pages_test::PageWindow;

constexpr std::string_view SURFACE = "#include <orvane/components/surface.hpp> // Surface";
// No page carries this line, so it takes the derived path.
constexpr std::string_view SKELETON = "#include <orvane/components/skeleton.hpp> // Skeleton, SkeletonAnimation";

std::string read(const std::string& path) {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string_view> titles(const std::vector<ReferenceSection>& sections) {
    std::vector<std::string_view> out;
    for (const ReferenceSection& s : sections) out.push_back(s.title);
    return out;
}

class Reference : public ::testing::Test {
protected:
    // Runs `f` inside a frame of the headless window, with the section filter set to `filter`.
    template <class F>
    void in_frame(std::string_view filter, F f) {
        gallery::control::set_section_filter(w.t.app(), filter);
        w.show([&](ui::Window&, ui::App& app) -> ui::AnyElement { return f(app); });
    }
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
        in_frame("", [&](ui::App& app) {
            ui::Div column = ui::div().w(ui::px(900)).flex().flex_col();
            for (ReferenceSection& s : reference_sections(import_line, {}, app)) column.child(s.body(app));
            return column;
        });
    }
    PageWindow w;
};

}  // namespace

TEST(ComponentSource, IsTheModulesHeaderThenItsSources) {
    const auto button = component_source("button");
    ASSERT_TRUE(button);
    EXPECT_EQ(*button, read("orvane-components/include/orvane/components/button.hpp") +
                           read("orvane-components/src/button.cpp"));
    for (std::string_view miss : {"Button", "button ", "button;", ""}) EXPECT_FALSE(component_source(miss)) << miss;
    // The field module is the field parts: its header and source.
    EXPECT_EQ(*component_source("field"), read("orvane-components/include/orvane/components/field.hpp") +
                                             read("orvane-components/src/field.cpp"));
}

TEST_F(Reference, APinnedRecordGivesFourSectionsInOrder) {
    EXPECT_EQ(titles_for(SURFACE), (std::vector<std::string_view>{"API Reference", "Parts & Slots", "States",
                                                                  "Styling Reference"}));
}

TEST_F(Reference, AFragmentInNoReferenceTitleGivesNoneAndBuildsNoCache) {
    const bool built_before = reference_display_cache_built();
    EXPECT_TRUE(titles_for(SURFACE, "usage").empty());
    EXPECT_EQ(reference_display_cache_built(), built_before);
}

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
    const auto it = std::ranges::find(records, SURFACE, &gallery::reference::ComponentReference::import_line);
    ASSERT_NE(it, records.end());
    const auto& display = reference_display(static_cast<std::size_t>(it - records.begin()));
    EXPECT_EQ(display.header[0], "Pinned contract");
}

TEST(ReferenceRecords, EachRecordReadOnItsOwnDisplaysAsWhenAllAreReadTogether) {
    const auto& records = component_references();
    ASSERT_FALSE(records.empty());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const gallery::reference::ReferenceDisplay& alone = reference_display(i);
        const gallery::reference::ReferenceDisplay together = gallery::reference::reference_display_of(records[i]);
        EXPECT_EQ(alone.props, together.props) << records[i].name;
        EXPECT_EQ(alone.parts, together.parts) << records[i].name;
        EXPECT_EQ(alone.states, together.states) << records[i].name;
        EXPECT_EQ(alone.styles, together.styles) << records[i].name;
        EXPECT_EQ(alone.header, together.header) << records[i].name;
    }
}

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
