// The Toast page and the shell's one toast viewport in the headless gallery: every section and
// specimen answers the filters, the buttons push into the shell's stack and steer it, and a reset
// request clears what the page left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../shell/shell_fixture.hpp"
#include "app/gallery.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/element_id.hpp"
#include "orvane/types.hpp"
#include "pages/components/overlays/toast_page.hpp"
#include "pages/scaffold.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

namespace o = orvane;
using gallery::Page;
using gallery_test::HeadlessGallery;

// The setup example the page shows, compiled and run here.
void toast_setup_example(ui::App& app) {
#include "pages/components/overlays/toast_setup.inc"
    (void)shell;
}

// Each title serves twice: lower-cased as the filter text, and as written in the id of the
// section's code block. A section renamed on the page must be renamed here too.
const std::vector<std::string> SECTIONS = {
    "Usage",         "Variants",      "Placements", "Expanded Stack",      "Simple Toasts",
    "Custom Indicators", "Custom Toast Rendering", "Promise & Loading", "Callbacks", "Custom Queues",
    "Setup",         "With Action",   "Long Title & Card Geometry", "Close Reveal", "Push a toast"};

// Specimen key -> an element id its specimen holds.
const std::vector<std::pair<std::string, std::string>> SPECIMENS = {
    {"toast-expanded-stack", "toast-stack-keep"},
    {"toast-long-title", "toast-long-title-push"},
    {"toast-close-reveal", "toast-close-reveal-push"},
};

// Works byte by byte, which is enough for the ASCII titles above. The unsigned char parameter
// matters, since std::tolower is undefined for negative values other than EOF.
std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own gallery opened
// on the Toast page.
struct ToastPage : ::testing::Test {
    HeadlessGallery g{gallery_test::env({}), o::Theme::light(), Page::Toast};

    const o::ToastStore& store() { return o::toast_store(g.app()).read(g.app()); }
    // Copies the titles in store order, newest first, so a list taken earlier stays valid while
    // the stack changes. Toasts listed in exiting() are not looked at.
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const o::ToastData& t : store().toasts()) out.emplace_back(t.title.view());
        return out;
    }
    // Shows the one section (so no stacked card covers its buttons), then clicks the button.
    void press(const std::string& section, const std::string& id) {
        // The filter changes the page and leaves the stack alone, so toasts from earlier presses
        // in a test are still there after this one.
        g.filter(section);
        g.t.click(ui::ElementId(ui::SharedString(id)));
        g.t.draw();
    }
    std::uint64_t closed_count() {
        // A missing global counts as zero, so callers may ask before any toast has closed.
        return g.app().has_global<gallery::ToastClosedCount>() ? g.app().global<gallery::ToastClosedCount>().value : 0;
    }
};

TEST_F(ToastPage, EverySectionAnswersItsTitleAsSectionFilter) {
    for (const std::string& title : SECTIONS) {
        g.filter(lower(title));
        EXPECT_TRUE(g.shows(gallery::pages::section_code_id("Toast", title))) << title;
    }
    // With no filter the page is longer than its viewport and builds only the rows near it, so
    // each section has to be scrolled to.
    g.filter("");
    for (const std::string& title : SECTIONS)
        EXPECT_TRUE(g.scroll_to_show(gallery::pages::section_code_id("Toast", title))) << title;
}

TEST_F(ToastPage, EverySpecimenKeyAnswersAPreviewAndButtonIdsDoNot) {
    for (const auto& [key, id] : SPECIMENS) {
        // The key picks one specimen for the preview, which is why the Usage section's code block
        // must be absent.
        g.filter("", key, true);
        EXPECT_TRUE(g.shows(id)) << key;
        EXPECT_FALSE(g.shows(gallery::pages::section_code_id("Toast", "Usage"))) << key;
    }
    // This is the id of a button and no specimen key, so the preview must not find it.
    g.filter("", "toast-usage", true);
    EXPECT_FALSE(g.shows("toast-usage"));
}

TEST_F(ToastPage, TheSetupExampleCompilesAndPushesItsToast) {
    const std::string_view text = gallery::pages::toast_setup();
    // Newlines plus one gives the line count only if the text has no final newline: 15 newlines
    // make 16 lines.
    EXPECT_EQ(std::ranges::count(text, '\n') + 1, 16);
    EXPECT_TRUE(text.starts_with("// Once, in the shell: a viewport beside the page content."));
    toast_setup_example(g.app());
    // Fatal on mismatch, so front() below is never called on an empty stack.
    ASSERT_EQ(titles(), std::vector<std::string>{"Saved"});
    EXPECT_EQ(store().toasts().front().color, o::Color::Success);
}

TEST_F(ToastPage, ButtonsPushTheirToastsIntoTheShellsViewport) {
    press("variants", "toast-v-Warning");
    EXPECT_EQ(titles().front(), "Warning toast");
    EXPECT_EQ(store().toasts().front().color, o::Color::Warning);
    press("simple toasts", "toast-simple");
    EXPECT_EQ(titles().front(), "Copied to the clipboard");
    EXPECT_FALSE(store().toasts().front().description);
    press("custom indicators", "toast-ind-none");
    // The indicator is an optional within an optional. The outer one must be set before the inner
    // one can be read; set outside and empty inside is the explicit choice of no glyph.
    ASSERT_TRUE(store().toasts().front().indicator.has_value());
    EXPECT_FALSE(store().toasts().front().indicator->has_value());  // no glyph at all
    press("custom queues", "toast-queue");
    const std::vector<std::string> queued = titles();
    // At least four, as the three toasts pushed earlier in this test may still lie beneath. The
    // check also keeps begin() + 4 within the list.
    ASSERT_GE(queued.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(queued.begin(), queued.begin() + 4),
              (std::vector<std::string>{"Message 4", "Message 3", "Message 2", "Message 1"}));
    g.t.advance(400);
    // The shell's viewport shows the three newest; the rest wait hidden.
    EXPECT_TRUE(g.t.bounds_of(ui::ElementId("toast", store().toasts()[0].id)).has_value());
    // Queued toasts close on their clocks even while the page is left.
    g.change([](gallery::Gallery& state) { state.current_page = Page::Button; });
    // Together with the 400 ms above, the clocks have run 4900 ms since the queue was pushed.
    g.t.advance(4500);
    EXPECT_TRUE(store().toasts().empty());
}

TEST_F(ToastPage, PlacementButtonsMoveTheWholeStack) {
    press("placements", "toast-pl-TopStart");
    EXPECT_EQ(g.gallery().toast_placement, o::ToastPlacement::TopStart);
    EXPECT_EQ(titles().front(), "TopStart");
    g.t.advance(400);
    const auto card = g.t.bounds_of(ui::ElementId("toast", store().toasts().front().id));
    ASSERT_TRUE(card);
    // The card sits 16 px in from the left and top window edges, the same margin the reset test
    // expects at the bottom.
    EXPECT_FLOAT_EQ(card->origin.x, 16);
    EXPECT_FLOAT_EQ(card->origin.y, 16);
}

TEST_F(ToastPage, KeepExpandedHoldsTheStackOpenWithoutPausingIt) {
    press("expanded stack", "toast-stack-push");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Stacked 3", "Stacked 2", "Stacked 1"}));
    EXPECT_TRUE(g.names("Keep expanded"));
    press("expanded stack", "toast-stack-keep");
    EXPECT_TRUE(g.gallery().demo_flag("toast-expanded", false));
    EXPECT_TRUE(g.names("Stop forcing open"));
    // The pointer leaves the button, which the stack grows over: resting on the stack would pause it.
    g.t.mouse_move({1, 1});
    g.t.advance(400);
    // Being expanded and being paused are separate states: the button may set the first but must
    // leave the clocks running.
    EXPECT_TRUE(store().is_expanded());
    EXPECT_FALSE(store().timers_paused());
    // 400 + 7700 = 8100 ms after the pointer left, all three must have closed by themselves; a
    // paused stack would still hold them.
    g.t.advance(7700);
    EXPECT_TRUE(store().toasts().empty());
}

TEST_F(ToastPage, APromiseSettlesInPlace) {
    press("promise", "toast-promise");
    press("promise", "toast-promise-error");
    EXPECT_EQ(titles(), (std::vector<std::string>{"Creating event…", "Uploading…"}));
    EXPECT_TRUE(store().toasts().front().is_loading);
    g.t.advance(1600);
    // Settling rewrites each toast where it stands: the failed one was pushed last and stays at
    // index 0, the upload at index 1.
    EXPECT_EQ(titles(), (std::vector<std::string>{"The date is in the past", "document.pdf uploaded — 1 KB"}));
    EXPECT_EQ(store().toasts()[0].color, o::Color::Danger);
    EXPECT_EQ(store().toasts()[1].color, o::Color::Success);
    // Settled promises are still held by the gallery, one for each press.
    EXPECT_EQ(g.gallery().toast_promises.size(), 2u);
}

TEST_F(ToastPage, TheCallbacksCountFollowsEveryClose) {
    for (int i = 0; i < 3; ++i) press("callbacks", "toast-callback");
    o::dismiss_toast(store().toasts().front().id, g.app());
    // The callback has already run when dismiss_toast returns; no time needs to pass.
    EXPECT_EQ(closed_count(), 1u);
    g.t.mouse_move({1, 1});
    // The two remaining toasts close on their clocks, which must count just as the dismissal did:
    // 1 + 2 = 3.
    g.t.advance(4500);
    EXPECT_EQ(closed_count(), 3u);
}

TEST_F(ToastPage, UndoReplacesTheArchivedToast) {
    press("with action", "toast-action-demo");
    g.t.advance(400);
    // The button's id is scoped under its toast's id, so the click reaches the action of this very
    // toast.
    g.t.click(o::element_id::scoped(ui::ElementId("toast", store().toasts().front().id), "action"));
    g.t.draw();
    EXPECT_EQ(titles(), std::vector<std::string>{"Restored"});
    g.t.advance(10000);
    EXPECT_EQ(titles(), std::vector<std::string>{"Restored"});
}

TEST_F(ToastPage, AResetClearsToastsCountAndPromisesAndPutsTheStackBack) {
    press("placements", "toast-pl-TopEnd");
    press("callbacks", "toast-callback");
    o::dismiss_toast(store().toasts().front().id, g.app());
    press("promise", "toast-promise");
    o::pause_toasts(true, g.app());
    // Makes sure there is something to clear; otherwise the zero expected after the reset would
    // prove nothing.
    ASSERT_EQ(closed_count(), 1u);

    g.apply("seq=1\npage=Toast\nreset=1\n");
    EXPECT_TRUE(store().toasts().empty());
    // Cards on their way out are kept apart from the live ones, so both lists have to be empty.
    EXPECT_TRUE(store().exiting().empty());
    EXPECT_FALSE(store().is_paused());
    EXPECT_EQ(closed_count(), 0u);
    EXPECT_EQ(g.gallery().toast_placement, o::ToastPlacement::Bottom);
    // The pending promise went with the old Gallery: nothing settles.
    g.t.advance(2000);
    // The 2000 ms exceed the 1600 ms after which the promise test finds its toasts settled, so a
    // surviving promise would have shown up by now.
    EXPECT_TRUE(store().toasts().empty());
    // A new toast shows at the bottom again.
    g.filter("simple toasts");
    press("simple toasts", "toast-simple");
    g.t.advance(400);
    const auto card = g.t.bounds_of(ui::ElementId("toast", store().toasts().front().id));
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->bottom(), gallery_test::SHELL_SIZE.height - 16);
}

TEST(ShellViewport, IsTheRootsLastChildAndShowsToastsOfAnyPage) {
    HeadlessGallery g(gallery_test::env({}), o::Theme::light(), Page::Button);
    // A zero duration does not close the toast at once: it is still drawn 400 ms later. The
    // returned id is what finds its card.
    const std::uint64_t id = o::Toast("From anywhere").push(std::chrono::milliseconds(0), g.app());
    g.t.draw();
    g.t.advance(400);
    const auto card = g.t.bounds_of(ui::ElementId("toast", id));
    ASSERT_TRUE(card);
    EXPECT_FLOAT_EQ(card->center().x, gallery_test::SHELL_SIZE.width / 2);
    // The preview root ends with the viewport too.
    g.filter("", std::nullopt, true);
    EXPECT_TRUE(g.t.bounds_of(ui::ElementId("toast", id)).has_value());
}

}  // namespace
