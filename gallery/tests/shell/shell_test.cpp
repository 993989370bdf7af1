// The shell, the Gallery's state and the control wiring, driven like a user in a headless window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <functional>
#include <optional>
#include <utility>

#include "control/globals.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_registry.hpp"
#include "ui/accessibility.hpp"
#include "ui/headless.hpp"
#include "../control_files.hpp"
#include "orvane/element_id.hpp"
#include "shell_fixture.hpp"

namespace {

using gallery::Gallery;
using gallery::Page;
using gallery::control::OutcomeState;
using gallery_test::env;
using gallery_test::HeadlessGallery;

// Turns a plain name into the ElementId that t.click and bounds_of take, through the fixture's own
// element(), so a test spells an element the same way wherever it uses it.
ui::ElementId id(const std::string& text) { return HeadlessGallery::element(text); }

// With an empty environment no start option interferes, so these are the values a Gallery gives
// itself. current_page is the exception: the fixture assigns it from its page argument, which
// defaults to Introduction.
TEST(GalleryState, StartsWithTheInitialValues) {
    HeadlessGallery h;
    const Gallery& g = h.gallery();
    EXPECT_EQ(g.current_page, Page::Introduction);
    EXPECT_EQ(g.command_palette_last, "none yet");
    EXPECT_FALSE(g.modal_open);
    EXPECT_FALSE(g.overlays_open);
    EXPECT_TRUE(g.cb_select_all_indeterminate);
    EXPECT_EQ(g.radio_sel, std::optional<std::size_t>(0));
    EXPECT_EQ(g.toggle_single, std::optional<ui::SharedString>("center"));
    EXPECT_EQ(g.tags.size(), 4u);
    EXPECT_TRUE(g.toggle_multiple.contains("underline"));
    EXPECT_EQ(g.slider_range, (std::vector<float>{20, 70}));
}

// The presence of ORVANE_OPEN_OVERLAYS is what counts, not its text: an empty value opens the nine
// flags in the loop just as "1" does in the shell tests further down.
TEST(GalleryState, OpenOverlaysOpensTheNineFlagsEvenWhenEmpty) {
    HeadlessGallery h(env({{"ORVANE_OPEN_OVERLAYS", ""}}));
    const Gallery& g = h.gallery();
    for (const bool flag : {g.modal_open, g.dropdown_open, g.select_open, g.drawer_open, g.popover_open,
                            g.alert_dialog_open, g.range_open, g.cal_year_picker, g.overlays_open})
        EXPECT_TRUE(flag);
    // The date picker is not among the nine, so a start with the overlays open must leave it
    // closed.
    EXPECT_FALSE(g.date_picker_open);
    // Nothing has set this key, yet it reads as open; the keyed test below gets false for an unset
    // key when the variable is absent. Unset overlay keys therefore follow the start option.
    EXPECT_TRUE(g.demo_overlay("sel-icon-open"));

    // The byte 0xFF cannot occur in valid UTF-8. Such a value counts as if the variable were not
    // set, unlike the empty one above.
    HeadlessGallery invalid(env({{"ORVANE_OPEN_OVERLAYS", "\xff"}}));
    EXPECT_FALSE(invalid.gallery().modal_open);
}

TEST(GalleryState, KeyedValuesFallBackToDefaultsUntilSet) {
    HeadlessGallery h;
    h.change([](Gallery& g) {
        EXPECT_TRUE(g.demo_flag("k", true));
        EXPECT_FALSE(g.demo_overlay("k"));
        g.set_demo_flag("k", false);
        // The fallback is true both times; after the set the stored false must win. A getter that
        // mixed up "unset" with "set to false" would fail here.
        EXPECT_FALSE(g.demo_flag("k", true));
        EXPECT_EQ(g.demo_value("v", 2.5f), 2.5f);
        g.set_demo_value("v", 7);
        EXPECT_EQ(g.demo_value("v", 2.5f), 7.0f);
        EXPECT_EQ(g.demo_text_value("t"), "");
        EXPECT_TRUE(g.demo_selection("s").empty());
        // The reads just above must not leave entries behind. A getter built on a map's operator[]
        // would insert an empty record for "t" and "s" and fail these two checks.
        EXPECT_TRUE(g.demo_text_values.empty());
        EXPECT_TRUE(g.demo_selections.empty());
        g.set_demo_selection("s", {"a", "b"});
        EXPECT_EQ(g.demo_selection("s").size(), 2u);
    });
}

TEST(GalleryState, TextStatesAreSeededOnceAndAResetBringsTheSeedsBack) {
    HeadlessGallery h;
    ui::App& app = h.app();
    // Copied into a std::string because the text it comes from is cleared below and the Gallery
    // holding it is then replaced by the reset.
    const std::string bio(h.gallery().input_bio.read(app).value());
    EXPECT_EQ(bio.substr(0, 19), "Built with Orvane.\n");
    // A seeded text starts with its cursor behind the last character, counted in characters;
    // demo_text below does the same, where the seed "seed" gives cursor 4.
    EXPECT_EQ(h.gallery().input_bio.read(app).cursor(), h.gallery().input_bio.read(app).char_count());
    EXPECT_TRUE(h.gallery().search_state.read(app).is_empty());
    h.change([&](Gallery& g) {
        // demo_text creates the record on the first call for a key and returns that same record
        // afterwards. The seed matters just for the call that creates it.
        const auto first = g.demo_text("tf-demo", "seed", app);
        EXPECT_EQ(first.read(app).value(), "seed");
        EXPECT_EQ(first.read(app).cursor(), 4u);
        first.update(app, [](orvane::InputState& s) { s.set_value("typed"); });
        // A later seed is ignored: the record keeps what the user did.
        EXPECT_EQ(g.demo_text("tf-demo", "other", app).read(app).value(), "typed");
        // Emptied so that the comparison after the reset can tell a rebuilt text from one that was
        // merely left alone.
        g.input_bio.update(app, [](orvane::InputState& s) { s.set_value(""); });
    });
    (void)h.apply("seq=1\nreset=1\n");
    // gallery() goes through the root view on each call, so after the reset it reads the new
    // Gallery. A reference kept from before would still point at the old one.
    EXPECT_EQ(std::string(h.gallery().input_bio.read(app).value()), bio);
    EXPECT_TRUE(h.gallery().demo_inputs.empty());
}

// The theme registry belongs to the App, so several galleries share it. A reset request builds a
// fresh Gallery in the same App, and that must neither add the presets twice nor change the list
// of names.
TEST(GalleryState, ASecondGalleryLeavesTheThemeRegistryAlone) {
    HeadlessGallery h;
    const auto names = orvane::ThemeProvider::global(h.app()).theme_names();
    for (const char* preset : {"ocean", "forest", "midnight", "rose"})
        EXPECT_NE(std::find(names.begin(), names.end(), preset), names.end()) << preset;
    Gallery second(h.app(), h.environment());
    EXPECT_EQ(orvane::ThemeProvider::global(h.app()).theme_names(), names);
}

TEST(Shell, SidebarListsTheGroupsOfTheActiveTab) {
    // One page per docs tab. The page alone decides the active tab and so which groups the sidebar
    // holds; entries from the other tabs' groups must be absent, not just out of view.
    struct Case {
        Page page;
        std::vector<std::string> shown, hidden;
        std::optional<std::string> last;  // shown once the sidebar is scrolled to its end
    };
    const Case cases[] = {
        {Page::Introduction, {"nav-Introduction", "nav-Installation"}, {"nav-AllComponents", "nav-Releases"}, {}},
        {Page::Button, {"nav-AllComponents", "nav-Button", "nav-Switch"}, {"nav-Introduction", "nav-Releases"},
         "nav-ScrollShadow"},
        {Page::ReleaseCurrent, {"nav-Releases", "nav-ReleaseCurrent"}, {"nav-Button", "nav-Introduction"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page.name()));
        HeadlessGallery h(env({}), orvane::Theme::light(), c.page);
        for (const auto& shown : c.shown) EXPECT_TRUE(h.shows(shown)) << shown;
        for (const auto& hidden : c.hidden) EXPECT_FALSE(h.shows(hidden)) << hidden;
        if (c.last) {
            // The sidebar draws only the entries in its view.
            EXPECT_FALSE(h.shows(*c.last));
            // The point lies over the sidebar, whose entries start at x 16 and are 199 wide. The
            // distance is far longer than the list, so scrolling stops at its end and the first
            // entry leaves the view.
            h.t.scroll({100, 400}, {0, -1e5f});
            h.t.draw();
            EXPECT_TRUE(h.shows(*c.last));
            EXPECT_FALSE(h.shows("nav-AllComponents"));
        }
        // Checked after the scroll as well: the docs tabs stay in place while the entries move.
        for (const char* tab : {"docs-tab-Introduction", "docs-tab-AllComponents", "docs-tab-Releases"})
            EXPECT_TRUE(h.shows(tab));
    }
}

TEST(Shell, SidebarStacksItsGroupsWithTheirGapsAndLabels) {
    // Padding 22 above; a group label is a 20 px line with 7 below it, then 1 px before each 30 px
    // entry; groups stand 20 px apart.
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Button);
    // Measured from the sidebar's own top, so a change in header height does not disturb the
    // numbers. The first entry sits at 28 (20 + 7 + 1), Button at 28 + 30 + 20 + 28 = 106, and
    // ButtonGroup one entry and its gap later, at 137.
    const float top = h.bounds("sidebar").top() + 22;
    EXPECT_EQ(h.bounds("nav-AllComponents"), (ui::Bounds{{16, top + 28}, {199, 30}}));
    EXPECT_EQ(h.bounds("nav-Button").top(), top + 28 + 30 + 20 + 28);
    EXPECT_EQ(h.bounds("nav-ButtonGroup").top(), top + 28 + 30 + 20 + 28 + 31);
}

// The dropdown is opened through the environment first, otherwise the last expectation could not
// tell "left alone" from "was closed anyway". Choosing a sidebar entry, in the next test, does
// close it.
TEST(Shell, TabsLandOnTheirLandingPageAndLeaveTheDropdownAlone) {
    struct Case {
        Page from;
        const char* tab;
        Page to;
    };
    for (const Case& c : {Case{Page::Button, "docs-tab-AllComponents", Page::AllComponents},
                          Case{Page::ReleaseCurrent, "docs-tab-Releases", Page::Releases},
                          Case{Page::Typography, "docs-tab-Introduction", Page::Introduction}}) {
        SCOPED_TRACE(c.tab);
        HeadlessGallery h(env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(), c.from);
        h.t.click(id(c.tab));
        EXPECT_EQ(h.gallery().current_page, c.to);
        EXPECT_TRUE(h.gallery().dropdown_open);
    }
}

TEST(Shell, ChoosingASidebarEntryOpensItsPageAndClosesTheDropdown) {
    HeadlessGallery h(env({{"ORVANE_OPEN_OVERLAYS", "1"}}), orvane::Theme::light(), Page::Button);
    h.t.click(id("nav-ButtonGroup"));
    EXPECT_EQ(h.gallery().current_page, Page::ButtonGroup);
    EXPECT_FALSE(h.gallery().dropdown_open);
    // Choosing an entry closes the dropdown and not the other overlays: the modal opened by the
    // same start option stays open.
    EXPECT_TRUE(h.gallery().modal_open);
}

TEST(Shell, TabMovesFocusAndEnterOrSpaceActivatesOnRelease) {
    HeadlessGallery h;
    // The repository link, the motion button, the theme picker, the theme button, the three docs tabs,
    // then the Getting Started entries: the ninth stop is "Installation".
    for (int i = 0; i < 9; ++i) h.t.press("tab");
    // A letter typed on a focused entry must not navigate. From here the page is read between key
    // down and key up, which ties activation to the release; a handler acting on the press would
    // fail the check after key_down.
    h.t.key_down("a");
    EXPECT_EQ(h.gallery().current_page, Page::Introduction);
    h.t.key_down("enter");
    EXPECT_EQ(h.gallery().current_page, Page::Introduction);
    h.t.key_up("enter");
    EXPECT_EQ(h.gallery().current_page, Page::Installation);
    h.t.press("shift-tab");  // back to the Introduction entry
    h.t.key_down("space");
    EXPECT_EQ(h.gallery().current_page, Page::Installation);
    h.t.key_up("space");
    EXPECT_EQ(h.gallery().current_page, Page::Introduction);
}

// Whether a glow in the theme's focus colour lies round the element `name`.
bool wears_focus_ring(HeadlessGallery& h, const std::string& name) {
    constexpr float REACH = 12;  // the ring's gap and glow
    // A negative inset grows the box, here by 12 px on each side, because the glow is painted
    // outside the element's own bounds.
    const ui::Bounds near = h.bounds(name).inset(-REACH);
    const ui::Hsla focus = orvane::ActiveTheme::colors(h.app()).focus;
    // The glow is recognised by exact equality with the theme's focus colour. Touching the
    // enlarged box is enough, so the caller has to establish first which element holds the focus.
    for (const ui::MonochromeSprite& glow : h.t.scene().monochrome_sprites())
        if (glow.color == focus && glow.bounds.intersects(near)) return true;
    return false;
}

// The chrome's focus fill is all but the chrome's own colour in every theme: Tab must be seen to land.
TEST(Shell, TheDocsTabsAndSidebarEntriesWearTheFocusRingUnderTheKeyboard) {
    // The header's four controls come first, then the three docs tabs and the sidebar's entries.
    const std::pair<int, const char*> stops[] = {{5, "docs-tab-Introduction"}, {6, "docs-tab-AllComponents"},
                                                 {7, "docs-tab-Releases"},     {8, "nav-Introduction"},
                                                 {9, "nav-Installation"}};
    for (const char* theme : {"light", "dark", "ocean", "forest", "midnight", "rose"}) {
        SCOPED_TRACE(theme);
        HeadlessGallery h;
        // use_theme is falsy on success, so this stops the test when a name is not registered.
        // Going on would check the ring against the previous theme's colours.
        ASSERT_FALSE(orvane::use_theme(ui::SharedString(theme), h.app()));  // a registered theme
        h.t.draw();
        // The numbers in stops count from the start, not from the stop before. The counter lives
        // outside the loop, so the first stop takes five presses and the later ones a single press
        // each.
        int pressed = 0;
        for (const auto& [presses, name] : stops) {
            SCOPED_TRACE(name);
            for (; pressed < presses; ++pressed) h.t.press("tab");
            // Pins the focus to this element before its glow is looked for. Sidebar entries stand
            // 1 px apart, so a neighbour's glow would also fall within the 12 px reach.
            ASSERT_EQ(h.t.window().focused_bounds(), h.bounds(name));
            EXPECT_TRUE(wears_focus_ring(h, name));
        }
        h.t.click(id("docs-tab-Releases"));  // the pointer's focus shows no ring
        EXPECT_FALSE(wears_focus_ring(h, "docs-tab-Releases"));
    }
}

TEST(Shell, TheRepositoryLinkOpensTheRepositoryAddress) {
    HeadlessGallery h;
    EXPECT_EQ(h.name_of("gh-link"), "GitHub");
    h.t.click(id("gh-link"));
    // The headless platform records opened addresses instead of starting a browser. Exactly one
    // entry is required, which also makes front() valid on the next line.
    ASSERT_EQ(h.t.platform().opened_urls().size(), 1u);
    EXPECT_TRUE(h.t.platform().opened_urls().front().starts_with("https://"));
}

TEST(Shell, EnterAndSpaceOnTheHeaderButtonsActOnRelease) {
    struct Control {
        int tab_stop;  // counted from nothing focused
        std::function<bool(HeadlessGallery&)> acted;
    };
    // Stop 2 is the motion button and stop 4 the theme button; the repository link and the theme
    // picker take 1 and 3. A control added to the header shifts these numbers and those in the two
    // focus tests above.
    const Control controls[] = {
        {2, [](HeadlessGallery& h) { return h.app().reduced_motion(); }},
        {4, [](HeadlessGallery& h) { return orvane::ActiveTheme::theme(h.app()).name == "dark"; }},
    };
    for (const char* key : {"enter", "space"}) {
        for (const Control& c : controls) {
            SCOPED_TRACE(std::string(key) + " on tab stop " + std::to_string(c.tab_stop));
            // A fresh window for each pairing of key and control: the previous pass has moved the
            // focus and changed the theme or the motion setting, and both the tab count and the
            // "not yet acted" check rely on the start state.
            HeadlessGallery h;
            for (int i = 0; i < c.tab_stop; ++i) h.t.press("tab");
            h.t.key_down(key);
            EXPECT_FALSE(c.acted(h));
            h.t.key_up(key);
            EXPECT_TRUE(c.acted(h));
        }
    }
}

// The two names work differently: the motion button names the present state, the theme button
// names what a click would do. The last two checks make sure the old name is replaced, not joined
// by the new one.
TEST(Shell, HeaderButtonsReadAsTheirState) {
    HeadlessGallery h;
    EXPECT_TRUE(h.names("Motion on"));
    EXPECT_TRUE(h.names("Switch to dark mode"));
    h.t.click(id("motion-toggle"));
    h.t.click(id("theme-toggle"));
    EXPECT_TRUE(h.names("Motion off"));
    EXPECT_TRUE(h.names("Switch to light mode"));
    EXPECT_FALSE(h.names("Motion on"));
    EXPECT_FALSE(h.names("Switch to dark mode"));
}

TEST(Shell, ToggleButtonsSwitchThemeAndMotion) {
    HeadlessGallery h;
    h.t.click(id("theme-toggle"));
    EXPECT_EQ(orvane::ActiveTheme::theme(h.app()).name, "dark");
    h.t.click(id("theme-toggle"));
    EXPECT_EQ(orvane::ActiveTheme::theme(h.app()).name, "light");
    EXPECT_FALSE(h.app().reduced_motion());
    h.t.click(id("motion-toggle"));
    EXPECT_TRUE(h.app().reduced_motion());
}

TEST(Shell, TheThemePickerSwitchesThemesAndFollowsTheToggle) {
    HeadlessGallery h;
    const ui::ElementId trigger = orvane::element_id::scoped("theme-picker", "trigger");
    // Looks the node up on each call, so it reads the description as of the latest frame. The
    // picker's trigger must be on screen with a description, since both are dereferenced.
    const auto value = [&] { return std::string(*h.t.access_node(trigger)->props.description); };
    EXPECT_EQ(value(), "Light");
    // Tab to the picker, open it on Light, step down to Ocean and pick it.
    for (int i = 0; i < 3; ++i) h.t.press("tab");
    h.t.press("enter");
    h.t.press("down");
    h.t.press("down");
    h.t.press("enter");
    EXPECT_EQ(orvane::ActiveTheme::theme(h.app()).name, "ocean");
    // The accessibility tree describes a drawn frame, so the new theme's label can be read once
    // another frame has been drawn.
    h.t.draw();
    EXPECT_EQ(value(), "Ocean");
    // Which theme the toggle picks when leaving Ocean is not fixed here. The point is that the
    // picker's label follows whatever theme is now active.
    h.t.click(id("theme-toggle"));
    h.t.draw();
    std::string name(orvane::ActiveTheme::theme(h.app()).name.view());
    // The picker shows a capitalised label while the theme's name is lower case: for "dark", 'd' -
    // 'a' + 'A' gives 'D', hence "Dark". This holds for a name that starts with an ASCII
    // lower-case letter.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    EXPECT_EQ(value(), name);
}

TEST(Shell, PreviewModeDropsTheChrome) {
    HeadlessGallery h(env({{"ORVANE_PREVIEW", "component"}}), orvane::Theme::light(), Page::Button);
    for (const char* gone : {"sidebar", "content", "nav-Button", "docs-tab-Introduction", "theme-toggle"})
        EXPECT_FALSE(h.shows(gone)) << gone;
    EXPECT_TRUE(h.shows("btn-usage"));  // the page's first specimen, alone
}

// ------------------------------------------------------------------------------------------ command palette

ui::ElementId palette_part(const char* name) {
    // The first part must equal the id the shell gives its palette. A wrong id finds no bounds,
    // which looks the same as a closed dialog, so the tests also look for the dialog while it is
    // open.
    return orvane::element_id::scoped(ui::ElementId("gallery-command-palette"), ui::SharedString(std::string_view(name)));
}

// The commands the palette lists, by accessible name, in row order.
std::vector<std::string> palette_rows(HeadlessGallery& h) {
    // Rows are recognised by their accessibility role across the whole window, so another open
    // list box would add its options to the result. Each option needs an accessible name, as it is
    // dereferenced.
    std::vector<std::string> out;
    for (const ui::AccessNode& n : h.t.accessibility_tree().nodes())
        if (n.props.role == ui::Role::ListBoxOption) out.emplace_back(*n.props.name);
    return out;
}

TEST(CommandPalette, CtrlKWithNothingFocusedOpensItAndTypingATitleOpensThatPage) {
    HeadlessGallery h;
    // Clears the focus so the shortcut has to work without a focused element to receive the key.
    h.t.window().blur();
    h.t.press("ctrl-k");
    EXPECT_TRUE(h.gallery().command_palette_open);
    ASSERT_TRUE(h.t.bounds_of(palette_part("dialog")));
    const std::vector<std::string> all = palette_rows(h);
    // One row per page, then the two preference commands. Pages take the indices 0 to PAGE_COUNT -
    // 1, so index PAGE_COUNT is the first preference and back() the second.
    ASSERT_EQ(all.size(), Page::PAGE_COUNT + 2);
    EXPECT_EQ(all[Page::PAGE_COUNT], "Toggle dark mode");
    EXPECT_EQ(all.back(), "Toggle reduced motion");
    h.t.type_text("Switch");
    h.t.press("enter");
    EXPECT_EQ(h.gallery().current_page, Page::Switch);
    // The Gallery remembers the chosen command by its id: page commands carry the prefix "page:",
    // while a preference has a bare id such as "toggle-theme".
    EXPECT_EQ(h.gallery().command_palette_last, "page:Switch");
    EXPECT_FALSE(h.gallery().command_palette_open);
    // The open flag drops as soon as the command runs. The dialog's bounds are looked up after the
    // clock has moved on 100 ms, so a short closing phase does not fail the test.
    h.t.advance(100);
    EXPECT_FALSE(h.t.bounds_of(palette_part("dialog")));
    h.t.press("ctrl-k");  // the shortcut closes what it opened
    h.t.press("ctrl-k");
    EXPECT_FALSE(h.gallery().command_palette_open);
}

// The preference rows under a page's row: each label starts where the page row's does, after the
// row's icon.
TEST(CommandPalette, EveryRowStartsItsLabelAfterAnIcon) {
    HeadlessGallery h;
    // Recording has to be on before the palette's frames are painted; the lambda below searches
    // what was recorded.
    h.t.window().record_painted_text(true);
    h.t.press("ctrl-k");
    // This query matches the page "Toggle Button" and both preferences, which puts a page row and
    // the preference rows on screen together for comparison.
    h.t.type_text("toggle");
    const auto label_left = [&](std::string_view label) -> std::optional<float> {
        for (const ui::Window::PaintedText& p : h.t.window().painted_texts())
            if (p.text.view() == label) return p.bounds.left();
        return std::nullopt;
    };
    const std::optional<float> page_row = label_left("Toggle Button");
    ASSERT_TRUE(page_row);
    for (const char* label : {"Toggle dark mode", "Toggle reduced motion"}) {
        const std::optional<float> left = label_left(label);
        ASSERT_TRUE(left) << label;
        EXPECT_FLOAT_EQ(*left, *page_row) << label;
    }
}

TEST(CommandPalette, ToggleThemeTwiceReturnsToLight) {
    HeadlessGallery h;
    // Both passes type the same query, so the command must be found by "toggle dark" even while
    // the dark theme is active. Its title does not flip the way the header button's name does.
    for (const char* expected : {"dark", "light"}) {
        h.t.press("ctrl-k");
        h.t.type_text("toggle dark");
        h.t.press("enter");
        h.t.advance(100);
        EXPECT_EQ(orvane::ActiveTheme::theme(h.app()).name, expected);
    }
    EXPECT_EQ(h.gallery().command_palette_last, "toggle-theme");
}

TEST(CommandPalette, PreviewModeKeepsTheShortcut) {
    HeadlessGallery h(env({{"ORVANE_PREVIEW", "component"}}), orvane::Theme::light(), Page::Button);
    h.t.press("ctrl-k");
    EXPECT_TRUE(h.t.bounds_of(palette_part("dialog")));
    h.t.press("escape");
    EXPECT_FALSE(h.gallery().command_palette_open);
}

// The filter is set directly and the outcome cell placed by hand, which tests the frame's own
// check without apply_request. An empty section means no filter and is satisfied; a name that
// matches nothing is not.
TEST(Shell, APendingRequestIsCheckedAgainstTheFrameThatTookIt) {
    struct Case {
        const char* section;
        OutcomeState expected;
    };
    for (const Case& c : {Case{"", OutcomeState::Satisfied}, Case{"no such section", OutcomeState::Unsatisfied}}) {
        SCOPED_TRACE(c.section);
        HeadlessGallery h;
        gallery::control::set_section_filter(h.app(), c.section);
        auto outcome = std::make_shared<gallery::control::RequestOutcome>();
        // The test keeps its own share of the cell, so the state can still be read after the
        // Gallery has let go of it. change() draws one frame, and by the end of the next the
        // request must be settled.
        h.change([&](Gallery& g) { g.pending_request = outcome; });
        h.t.draw();
        EXPECT_EQ(h.gallery().pending_request, nullptr);
        EXPECT_EQ(outcome->state, c.expected);
    }
}

TEST(ApplyRequest, APageRequestSwitchesToLightAndClearsFiltersAndOverlays) {
    // Dark theme, open overlays and a section filter are the opposite of what is expected below.
    // The request names none of them, so naming a page must be what puts them back.
    HeadlessGallery h(env({{"ORVANE_OPEN_OVERLAYS", "1"}, {"ORVANE_SECTION", "usage"}}), orvane::Theme::dark());
    const auto outcome = h.apply("seq=1\npage=Button\n");
    EXPECT_EQ(outcome->state, OutcomeState::Satisfied);
    EXPECT_EQ(h.gallery().current_page, Page::Button);
    EXPECT_EQ(orvane::ActiveTheme::theme(h.app()).name, "light");
    EXPECT_TRUE(gallery::control::section_filter(h.app()).empty());
    EXPECT_FALSE(h.gallery().modal_open);
    EXPECT_FALSE(h.gallery().overlays_open);
}

TEST(ApplyRequest, ThemePreviewAndMotionFollowTheRequest) {
    HeadlessGallery h;
    h.apply("seq=1\ntheme=dark\npreview=component\nmotion=reduce\n");
    EXPECT_EQ(orvane::ActiveTheme::theme(h.app()).name, "dark");
    EXPECT_TRUE(gallery::control::preview_mode(h.app()));
    EXPECT_TRUE(h.app().reduced_motion());
    EXPECT_FALSE(h.shows("sidebar"));
    // A request with nothing but its sequence number. Preview and motion are sticky: they keep
    // their last value until a request names them.
    h.apply("seq=2\n");
    EXPECT_TRUE(gallery::control::preview_mode(h.app()));  // unchanged when not named
    EXPECT_TRUE(h.app().reduced_motion());
}

TEST(ApplyRequest, AnUnmatchedSectionLeavesTheRequestUnsatisfied) {
    HeadlessGallery h;
    // The state can be read straight away because the fixture's apply() draws a frame after
    // applying the request, and it is that frame which reveals whether the section matched.
    EXPECT_EQ(h.apply("seq=1\npage=Button\nsection=no such section\n")->state, OutcomeState::Unsatisfied);
}

TEST(ApplyRequest, ResetBuildsAFreshGalleryOnTheTargetPage) {
    for (const bool named_page : {true, false}) {
        SCOPED_TRACE(named_page);
        HeadlessGallery h(env({}), orvane::Theme::light(), Page::Checkbox);
        h.change([](Gallery& g) {
            g.button_clicks = 5;
            g.set_demo_flag("k", true);
        });
        // A reset replaces the Gallery behind the root instead of clearing its fields, so the
        // handle itself must differ afterwards. The click count and the flag set above would
        // survive if the old one were reused.
        const auto before = h.handle();
        const auto outcome = h.apply(named_page ? "seq=1\npage=Button\nreset=1\n" : "seq=1\nreset=1\n");
        EXPECT_FALSE(h.handle() == before);
        // Without a page in the request the new Gallery takes over the page that was showing,
        // Checkbox, and does not fall back to Introduction.
        EXPECT_EQ(h.gallery().current_page, named_page ? Page::Button : Page::Checkbox);
        EXPECT_EQ(h.gallery().button_clicks, 0u);
        EXPECT_FALSE(h.gallery().demo_flag("k", false));
        EXPECT_EQ(outcome->state, OutcomeState::Satisfied);
        // Nothing the user can tab to holds the focus; the focus root keeps it.
        const auto focused = h.t.window().focused();
        EXPECT_FALSE(focused && focused->is_tab_stop());
    }
}

// Runs one input token the way a control request's input list would and draws the result. No value
// means the step succeeded, a text says why it failed. The token must parse, since the parsed step
// is dereferenced.
std::optional<std::string> step(HeadlessGallery& h, const std::string& token) {
    auto parsed = gallery::control::parse_input_step(token);
    EXPECT_TRUE(parsed) << parsed.error();
    std::optional<std::string> message;
    (void)h.t.window().handle().update(
        [&](ui::Window& w, ui::App& app) { message = gallery::run_input_step(*parsed, w, app); });
    h.t.draw();
    return message;
}

TEST(InputSteps, RunThroughTheWindowsOwnDispatch) {
    HeadlessGallery h(env({}), orvane::Theme::light(), Page::Button);
    const auto entry = h.t.bounds_of(id("nav-Switch"));
    ASSERT_TRUE(entry);
    // The middle of the entry in window coordinates: for one 199 by 30 at x 16 that is x 115.5 and
    // 15 below its top. std::to_string writes it as 115.500000, so click steps have to accept
    // decimals.
    const ui::Point centre{entry->origin.x + entry->size.width / 2, entry->origin.y + entry->size.height / 2};
    EXPECT_EQ(step(h, "click:" + std::to_string(centre.x) + "," + std::to_string(centre.y)), std::nullopt);
    EXPECT_EQ(h.gallery().current_page, Page::Switch);

    // The click focused the entry; Tab moves on to the next one.
    EXPECT_EQ(step(h, "key:tab"), std::nullopt);
    EXPECT_EQ(step(h, "key:enter"), std::nullopt);
    EXPECT_EQ(h.gallery().current_page, Page::Badge);

    // A modifier without a key passes the parser and fails when it is run, so the complaint comes
    // back as the step's message.
    const auto bad = step(h, "key:ctrl-");
    ASSERT_TRUE(bad);
    // rfind with position 0 tests for a prefix. The reason after the colon is left open, so its
    // wording may change without breaking the test.
    EXPECT_EQ(bad->rfind("bad key ctrl-: ", 0), 0u) << *bad;
}

TEST(ControlLoop, AnswersRequestsOnTheManualClock) {
    gallery_test::ScratchDir dir;
    const std::string request = dir.file("req.txt");
    HeadlessGallery h(env({{"ORVANE_CONTROL", request}}));
    // Collects what the channel would print. It must stay empty to the end: even the refused
    // request below is answered in a file, not on the log.
    std::vector<std::string> lines;
    ASSERT_TRUE(gallery::start_control_channel(h.t.window().handle(), h.root, h.app(), h.environment(),
                                                        [&](std::string_view l) { lines.emplace_back(l); }));
    // Twelve steps of 50 ms move the manual clock 600 ms, enough for the channel to notice a
    // changed file and answer. No real time passes.
    const auto tick = [&] {
        for (int i = 0; i < 12; ++i) h.t.advance(50);
    };

    gallery_test::write_file(request, "seq=a\npage=Button\n");
    tick();
    EXPECT_EQ(gallery_test::read_file(dir.file("req.ack")), "a");
    EXPECT_EQ(h.gallery().current_page, Page::Button);

    // Looked up after the first request has been carried out, because the entry appears in the
    // sidebar once the Button page is showing. The click point, 20 right and 5 down, lies well
    // inside a 30 px entry.
    const auto entry = h.t.bounds_of(id("nav-Switch"));
    ASSERT_TRUE(entry);
    gallery_test::write_file(request, "seq=b\ninput=click:" + std::to_string(entry->origin.x + 20) + "," +
                                          std::to_string(entry->origin.y + 5) + "\n");
    tick();
    EXPECT_EQ(gallery_test::read_file(dir.file("req.ack")), "b");
    EXPECT_EQ(h.gallery().current_page, Page::Switch);

    gallery_test::write_file(request, "seq=c\npage=Nowhere\n");
    tick();
    // Replies sit beside the request under the same stem: req.txt is answered by req.ack with the
    // sequence text, or by req.error with the sequence and a reason.
    const auto error = gallery_test::read_file(dir.file("req.error"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rfind("seq=c\nerror=", 0), 0u) << *error;
    EXPECT_TRUE(lines.empty());
}

TEST(ControlLoop, ANewerRequestSupersedesOneStillReplayingItsSteps) {
    // Two ways to keep a request busy: one wait of 2^64 - 1, the largest unsigned 64-bit value,
    // which must not wrap round into a short one, and a list of a thousand steps, built by a
    // lambda called on the spot.
    const std::string wedges[] = {
        "input=wait:18446744073709551615",
        "input=" + [] {
            std::string steps;
            for (int i = 0; i < 1000; ++i) steps += "exit ";
            return steps;
        }(),
    };
    for (const std::string& wedge : wedges) {
        gallery_test::ScratchDir dir;
        const std::string request = dir.file("req.txt");
        HeadlessGallery h(env({{"ORVANE_CONTROL", request}}));
        ASSERT_TRUE(gallery::start_control_channel(h.t.window().handle(), h.root, h.app(), h.environment()));
        gallery_test::write_file(request, "seq=stuck\n" + wedge + "\n");
        for (int i = 0; i < 20; ++i) h.t.advance(50);  // the steps are under way

        gallery_test::write_file(request, "seq=next\npage=Switch\n");
        for (int i = 0; i < 20; ++i) h.t.advance(50);  // one second
        // The acknowledgement must name the newer request, although the older one never finished.
        // The failure text is cut to 40 characters because the second wedge is about 5,000 long.
        EXPECT_EQ(gallery_test::read_file(dir.file("req.ack")), "next") << wedge.substr(0, 40);
        EXPECT_EQ(h.gallery().current_page, Page::Switch);
        // No value means the file does not exist: dropping the older request is not reported as an
        // error.
        EXPECT_EQ(gallery_test::read_file(dir.file("req.error")), std::nullopt);
    }
}

TEST(ControlLoop, RefusesARequestPathThatIsAReplyPath) {
    // Replies to a request file x.txt would go to x.ack, so a request path that ends in .ack would
    // be read and written by the same channel. Start-up refuses it and prints exactly one line.
    HeadlessGallery h(env({{"ORVANE_CONTROL", "/tmp/x.ack"}}));
    std::vector<std::string> lines;
    EXPECT_FALSE(gallery::start_control_channel(h.t.window().handle(), h.root, h.app(), h.environment(),
                                                         [&](std::string_view l) { lines.emplace_back(l); }));
    EXPECT_EQ(lines, std::vector<std::string>{std::string(gallery::control::REFUSAL)});
}

TEST(Launch, OpensTheWindowOnTheStartPageWithTheStartOptions) {
    auto platform = std::make_unique<ui::HeadlessPlatform>();
    // Taken before the platform is moved into the App, which owns it from then on. The reference
    // stays valid for as long as the App lives.
    ui::HeadlessPlatform& headless = *platform;
    ui::App app(std::move(platform));
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    const auto launched = gallery::launch(orvane::Theme::dark(), true, Page::FieldSlots, app,
                                          env({{"ORVANE_WINDOW_SIZE", "1024x768"}, {"ORVANE_UNFOCUSED", "1"}}));
    ASSERT_EQ(headless.windows().size(), 1u);
    const ui::HeadlessWindow& shown = *headless.windows().front();
    EXPECT_EQ(shown.title(), "Orvane — Gallery");
    EXPECT_EQ(shown.size().width, 1024);
    EXPECT_EQ(shown.size().height, 768);
    EXPECT_FALSE(shown.is_active());
    EXPECT_EQ(orvane::ActiveTheme::theme(app).name, "dark");
    EXPECT_TRUE(app.reduced_motion());
    // The preview global exists even when preview is off, so later code can rely on finding it
    // after a launch.
    EXPECT_TRUE(app.has_global<gallery::control::PreviewMode>());
    EXPECT_FALSE(gallery::control::preview_mode(app));

    // The very first frame already shows the start page.
    std::optional<bool> first_frame_shows_it;
    // Installed after launch and before the App runs, so it sees the first frame. The early return
    // keeps that first answer; a later frame that had corrected itself would otherwise hide a
    // wrong start.
    app.set_frame_presenter([&](ui::Window& w, ui::App&) {
        if (first_frame_shows_it) return;
        // Three signs together: the start page's Usage section is there, its tab's sidebar group
        // is there, and the Introduction tab's entries are not.
        first_frame_shows_it = w.bounds_of(id(gallery::pages::section_code_id("Label & Messages", "Usage"))).has_value() &&
                               w.bounds_of(id("nav-AllComponents")).has_value() && !w.bounds_of(id("nav-Installation"));
    });
    app.run_until_parked();
    ASSERT_NE(app.window(launched.window.window_id()), nullptr);
    // Comparing the optional with true also fails when no frame was presented at all, since an
    // empty optional is not equal to true.
    EXPECT_EQ(first_frame_shows_it, true);
}

// A window asked for smaller than the gallery's minimum opens at the minimum, and there the header
// shows each of its controls whole, inside its padding.
TEST(Launch, TheHeaderFitsTheSmallestWindow) {
    auto platform = std::make_unique<ui::HeadlessPlatform>();
    ui::HeadlessPlatform& headless = *platform;
    ui::App app(std::move(platform));
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    const auto launched = gallery::launch(orvane::Theme::light(), true, Page::Introduction, app,
                                          env({{"ORVANE_WINDOW_SIZE", "420x300"}, {"ORVANE_UNFOCUSED", "1"}}));
    app.run_until_parked();
    ASSERT_EQ(headless.windows().size(), 1u);
    EXPECT_EQ(headless.windows().front()->size(), gallery::MIN_WINDOW_SIZE);
    ui::Window* window = app.window(launched.window.window_id());
    ASSERT_NE(window, nullptr);
    const float header_padding = 20;
    // Moves along the header: it starts at the padding, then takes the right edge of the control
    // just checked. The ids below must therefore stay in left-to-right order, or the overlap check
    // compares the wrong pair.
    float left = header_padding;
    const ui::ElementId controls[] = {id("gh-link"), id("motion-toggle"),
                                      orvane::element_id::scoped("theme-picker", "trigger"), id("theme-toggle")};
    for (const ui::ElementId& control : controls) {
        const auto b = window->bounds_of(control);
        ASSERT_TRUE(b) << control.to_string();
        EXPECT_GE(b->left(), left) << control.to_string() << " overlaps what comes before it";
        EXPECT_LE(b->right(), gallery::MIN_WINDOW_SIZE.width - header_padding) << control.to_string() << " is cut";
        left = b->right();
    }
}

TEST(Launch, ADirectoryDocumentNamedLikeAPresetWinsOverThePreset) {
    gallery_test::ScratchDir themes;
    // A red accent on a dark base, while launch is handed the light theme. The checks on accent
    // and appearance can then tell that the document was applied, beyond a theme that merely has
    // the name "ocean".
    gallery_test::write_file(themes.file("ocean.json"), R"({"id":"ocean","base":"dark","accent":"#FF0000"})");
    ::setenv("ORVANE_THEME_DIR", themes.path().c_str(), 1);
    ui::App app(std::make_unique<ui::HeadlessPlatform>());
    app.set_asset_source(std::make_shared<gallery::GalleryAssets>());
    // The capture encloses launch alone, so the comparison below can demand the exact text. It
    // ends, and the process-wide variable is removed, before the expectations, so later tests
    // start without either.
    testing::internal::CaptureStderr();
    (void)gallery::launch(orvane::Theme::light(), true, Page::Introduction, app,
                          env({{"ORVANE_UNFOCUSED", "1"}}));
    const std::string said = testing::internal::GetCapturedStderr();
    ::unsetenv("ORVANE_THEME_DIR");
    EXPECT_EQ(orvane::ActiveTheme::theme(app).name, "ocean");
    EXPECT_EQ(orvane::ActiveTheme::colors(app).accent.color, *orvane::parse_theme_color("accent", "#FF0000"));
    EXPECT_EQ(orvane::ActiveTheme::theme(app).appearance, orvane::Appearance::Dark);
    EXPECT_EQ(said, "ORVANE_THEME_DIR: " + themes.file("ocean.json") +
                        ": the theme \"ocean\" replaces the built-in preset of that name\n");
}

TEST(Launch, WindowOptionsFollowTheEnvironment) {
    struct Case {
        std::map<std::string, std::string, std::less<>> vars;
        ui::Size size;
        bool centred;
        bool focus;
    };
    // Setting ORVANE_WINDOW_SIZE gives the window a position, even when its value is empty or
    // negative and the size falls back to 1280 by 820. Spaces and a capital X are accepted. For
    // ORVANE_UNFOCUSED the value "1" counts and "true" does not.
    const Case cases[] = {
        {{}, {1280, 820}, true, true},
        {{{"ORVANE_WINDOW_SIZE", "1024 X 768"}}, {1024, 768}, false, true},
        {{{"ORVANE_WINDOW_SIZE", ""}}, {1280, 820}, false, true},
        {{{"ORVANE_WINDOW_SIZE", "-5x100"}}, {1280, 820}, false, true},
        {{{"ORVANE_UNFOCUSED", "1"}}, {1280, 820}, true, false},
        {{{"ORVANE_UNFOCUSED", "true"}}, {1280, 820}, true, true},
    };
    for (const Case& c : cases) {
        const auto options = gallery::gallery_window_options(env(c.vars), {1920, 1040}, [](std::string_view) {});
        EXPECT_EQ(options.title, "Orvane — Gallery");
        EXPECT_EQ(options.size.width, c.size.width);
        EXPECT_EQ(options.size.height, c.size.height);
        // Centring is expressed by leaving the position empty, hence the negation.
        EXPECT_EQ(!options.position.has_value(), c.centred);
        EXPECT_EQ(options.focus, c.focus);
        EXPECT_EQ(options.min_size, gallery::MIN_WINDOW_SIZE);
    }
}

}  // namespace
