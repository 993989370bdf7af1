// Every page at the smallest window, walked top to bottom as a reader scrolls it: each specimen fits
// the stage it stands on (none is cut at either side or left to scroll), and every text stays inside
// the box that holds it. A stage narrower than its specimen scrolls sideways from the specimen's start.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "environment.hpp"
#include "orvane/element_id.hpp"
#include "pages/scaffold.hpp"
#include "ui/accessibility.hpp"
#include "ui/window.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

constexpr float STAGE_PADDING = 28;

// The sections in the last frame, found by their code blocks' boxes ("<page>-<section>-code"), as
// "<page>-<section>".
std::vector<std::string> drawn_sections(ui::TestWindow& t, std::string_view page_title) {
    constexpr std::string_view CODE = "-code";
    const std::string prefix = std::string(page_title) + "-";
    std::vector<std::string> out;
    for (const ui::AccessNode& n : t.accessibility_tree().nodes()) {
        for (const ui::ElementId& e : n.id.path()) {
            const std::string id = e.to_string();
            if (!id.starts_with(prefix) || !id.ends_with(CODE)) continue;
            const std::string section = id.substr(0, id.size() - CODE.size());
            if (std::ranges::find(out, section) == out.end()) out.push_back(section);
        }
    }
    return out;
}

// The texts painted past their own box, or past the box they are drawn in when they stand in it: a
// caption set beside a box (a thumb's value under the thumb) is not inside it to begin with.
std::vector<std::string> texts_past_their_boxes(ui::TestWindow& t) {
    constexpr float SLACK = 1;
    const auto within = [](const ui::Bounds& inner, const ui::Bounds& outer) {
        return inner.left() >= outer.left() - SLACK && inner.right() <= outer.right() + SLACK &&
               inner.top() >= outer.top() - SLACK && inner.bottom() <= outer.bottom() + SLACK;
    };
    const auto overlap = [](const ui::Bounds& a, const ui::Bounds& b) {
        return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
    };
    const auto box = [](const ui::Bounds& b) {
        return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", b.left(), b.top(), b.size.width, b.size.height);
    };
    std::vector<std::string> out;
    for (const ui::Window::PaintedText& p : t.window().painted_texts()) {
        if (p.ink.empty()) continue;
        const std::string shown(p.text.view().substr(0, 40));
        if (!within(p.ink, p.bounds)) {
            out.push_back(fmt::format("\"{}\" paints {} past its box {}", shown, box(p.ink), box(p.bounds)));
        } else if (p.holder && overlap(p.bounds, *p.holder) && !within(p.ink, *p.holder)) {
            out.push_back(fmt::format("\"{}\" paints {} past the box it is drawn in {}", shown, box(p.ink),
                                      box(*p.holder)));
        }
    }
    return out;
}

class SmallWindowSweep : public ::testing::TestWithParam<Page> {};

TEST_P(SmallWindowSweep, EverySpecimenFitsItsStageAndEveryTextStaysInItsBox) {
    const Page page = GetParam();
    HeadlessGallery g(gallery_test::env({{"ORVANE_REDUCE_MOTION", "1"}}), orvane::Theme::light(), page);
    ui::TestWindow& t = g.t;
    t.resize(gallery::MIN_WINDOW_SIZE);
    t.window().record_painted_ink(true);
    t.redraw();
    const ui::ListState list = gallery::pages::page_list_state(t.window(), g.app());
    std::set<std::string> sections, faults;
    for (std::size_t row = 0; row < list.item_count(); ++row) {
        list.scroll_to({row, 0});
        t.redraw();
        for (const std::string& section : drawn_sections(t, page.title())) {
            if (!sections.insert(section).second) continue;
            const auto stage = t.bounds_of(ui::ElementId(section + "-stage"));
            const auto specimen = t.bounds_for_selector(section + "-specimen");
            ASSERT_TRUE(stage && specimen) << section;
            // The specimen is no wider than the stage's padded content.
            const float over = specimen->size.width - (stage->size.width - 2 * STAGE_PADDING);
            if (over > 0.5f) ADD_FAILURE() << section << ": the specimen is " << over << " px wider than its stage";
        }
        for (const std::string& fault : texts_past_their_boxes(t))
            if (faults.insert(fault).second) ADD_FAILURE() << page.title() << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, SmallWindowSweep, ::testing::ValuesIn(Page::all()),
                         [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.name()); });

// Below the smallest window the Accordion's 448 px specimen is wider than its stage: it starts at the
// stage's left edge, and the stage scrolls sideways to its end.
TEST(SmallWindowStage, ASpecimenWiderThanItsStageStartsAtItsEdgeAndScrollsToItsEnd) {
    HeadlessGallery g(gallery_test::env({{"ORVANE_REDUCE_MOTION", "1"}}), orvane::Theme::light(), Page::Accordion);
    g.t.resize({600, 400});
    g.filter("usage");
    const std::string stage = gallery::pages::section_stage_id("Accordion", "Usage");
    ASSERT_TRUE(g.scroll_to_show(stage));
    const ui::ElementId first = orvane::element_id::scoped(ui::ElementId("acc-usage"), ui::SharedString("1"));
    const auto question = [&] { return g.t.bounds_of(first).value_or(ui::Bounds{}); };
    const ui::Bounds view = g.bounds(stage);
    EXPECT_FLOAT_EQ(question().left(), view.left() + STAGE_PADDING);
    ASSERT_GT(question().right(), view.right());
    g.t.scroll({view.center().x, view.top() + 40}, {-1000, 0});
    EXPECT_FLOAT_EQ(question().right(), view.right() - STAGE_PADDING);
}

}  // namespace
