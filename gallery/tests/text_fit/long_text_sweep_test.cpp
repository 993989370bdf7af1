// Long unbroken text fed into every field of every component page, as a user pasting a long address
// would: whatever the page then shows of it (toasts, field messages, list rows, tags, cells) stays
// inside the box that holds it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/toast.hpp"
#include "pages/scaffold.hpp"
#include "ui/accessibility.hpp"
#include "ui/input.hpp"

namespace {

using gallery::Page;
using gallery_test::HeadlessGallery;

// One word far wider than any box, shaped like an address so that fields which check for one take it.
const std::string LONG_WORD = [] {
    std::string word;
    for (int i = 0; i < 240; ++i) word += static_cast<char>('a' + i % 26);
    return word + "@example.com";
}();
// A piece of the word that any text showing it contains, however the text quotes or cuts it.
constexpr std::string_view MARK = "klmnopqrst";

bool takes_text(ui::Role role) {
    using R = ui::Role;
    for (const R r : {R::TextInput, R::SearchInput, R::EmailInput, R::UrlInput, R::PasswordInput, R::MultilineTextInput})
        if (role == r) return true;
    return false;
}

// Whether the field lies within the page's viewport, so that a click reaches it.
bool within(const ui::Bounds& inner, const ui::Bounds& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

class LongTextSweep : public ::testing::TestWithParam<Page> {};

TEST_P(LongTextSweep, TextFedIntoEveryFieldStaysInsideTheBoxesThatShowIt) {
    const Page page = GetParam();
    HeadlessGallery g(gallery_test::env({{"ORVANE_REDUCE_MOTION", "1"}}), orvane::Theme::light(), page);
    ui::TestWindow& t = g.t;
    t.window().record_painted_ink(true);
    const ui::ListState list = gallery::pages::page_list_state(t.window(), g.app());
    std::set<std::string> fed;
    // The page builds only the rows near its viewport: walk it row by row, feeding each field once.
    for (std::size_t row = 0; row < list.item_count(); ++row) {
        list.scroll_to({row, 0});
        t.redraw();
        for (bool found = true; found;) {
            found = false;
            const ui::Bounds view = list.viewport_bounds();
            for (const ui::AccessNode& n : t.accessibility_tree().nodes()) {
                const std::string id = n.id.to_string();
                if (!n.props.role || !takes_text(*n.props.role) || !within(n.bounds, view) || fed.contains(id)) continue;
                fed.insert(id);
                const std::string name = n.props.name ? n.props.name->str() : id;
                const ui::Point field = n.bounds.center();
                // The last field's toasts would cover fields under them.
                orvane::clear_toasts(g.app());
                t.draw();
                t.click_at(field);
                t.send(ui::TextInput{LONG_WORD});
                t.press("enter");
                t.press("tab");
                t.advance(1000);
                for (const std::string& fault : t.texts_past_their_boxes(MARK))
                    ADD_FAILURE() << page.title() << " / " << name << ": " << fault;
                t.press("escape");
                found = true;  // the tree changed: look again from the start
                break;
            }
        }
    }
}

std::vector<Page> component_pages() {
    std::vector<Page> out;
    for (const Page page : Page::all())
        if (!page.import_line().empty()) out.push_back(page);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Pages, LongTextSweep, ::testing::ValuesIn(component_pages()),
                         [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.name()); });

}  // namespace
