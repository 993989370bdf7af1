// The All Components page in the headless gallery: its sections and cards in sidebar order, the
// section filter picking groups by name, the cards as controls (Tab, Enter, Space, click), and the
// mini previews where a size or a colour is easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../shell/shell_fixture.hpp"
#include "catalogue.hpp"
#include "pages/overview/atlas.hpp"
#include "ui/scene.hpp"
#include "ui/window.hpp"

namespace {

using gallery::Page;
using gallery::pages::PreviewCategory;
using gallery_test::env;
using gallery_test::HeadlessGallery;

// The cards are listed in the order in which they are painted, left to right and then down.
struct Section {
    std::string name;
    std::vector<std::string> cards;
};

// Order matters at both levels: the tests compare headings and card positions against it, and the
// filter test takes Colors by its index, 2. The card counts add up to 69, which is asserted too,
// so adding a card means changing that number as well.
const std::vector<Section> SECTIONS = {
    {"Buttons", {"Button", "Button Group", "Close Button", "Toggle Button", "Toggle Button Group"}},
    {"Collections", {"Dropdown", "List Box", "Tag Group"}},
    {"Colors",
     {"Color Area", "Color Field", "Color Picker", "Color Slider", "Color Swatch", "Color Swatch Picker"}},
    {"Controls", {"Slider", "Switch"}},
    {"Data Display", {"Badge", "Chip", "Table"}},
    {"Date and Time",
     {"Calendar", "Date Field", "Date Picker", "Date Range Picker", "Range Calendar", "Time Field"}},
    {"Feedback", {"Alert", "Meter", "Progress Bar", "Progress Circle", "Skeleton", "Spinner"}},
    {"Forms",
     {"Checkbox", "Checkbox Group", "Fieldset", "Label & Messages", "Form", "Input", "Input Group",
      "Input OTP", "Number Field", "Radio Group", "Search Field", "Text Area", "Text Field"}},
    {"Layout", {"Card", "Separator", "Surface", "Toolbar"}},
    {"Media", {"Avatar", "AvatarGroup"}},
    {"Navigation", {"Accordion", "Breadcrumbs", "Disclosure", "Link", "Pagination", "Tabs"}},
    {"Overlays", {"Alert Dialog", "Drawer", "Sheet", "Modal", "Popover", "Toast", "Tooltip"}},
    {"Pickers", {"Autocomplete", "Combo Box", "Select"}},
    {"Typography", {"Kbd", "Typography"}},
    {"Utilities", {"Scroll Shadow"}},
};

// The title goes into the id unchanged, spaces included: "Color Area" gives "component-card-Color
// Area".
std::string card(const std::string& title) {
    return "component-card-" + title;
}

// Flattens the groups without a gap, so neighbours in the result can belong to different sections:
// Toggle Button Group is followed by Dropdown.
std::vector<std::string> all_cards() {
    std::vector<std::string> out;
    for (const Section& s : SECTIONS) out.insert(out.end(), s.cards.begin(), s.cards.end());
    return out;
}

// The gallery on the page, with every section in view: tall enough that the content box never scrolls.
class Overview : public HeadlessGallery {
public:
    explicit Overview(orvane::Theme theme = orvane::Theme::light(), gallery::EnvLookup environment = env({}))
        : HeadlessGallery(std::move(environment), std::move(theme), Page::AllComponents) {
        // The new size only shows in bounds and painted quads once a frame is drawn, so the
        // constructor draws one and tests can measure right away.
        t.resize({1280, 7000});
        t.draw();
    }
};

// Whether the shell marks `page` as the current one: its sidebar entry filled with the default
// role's soft colour, and the Components tab underlined in the accent colour.
bool shell_marks(HeadlessGallery& g, Page page, const orvane::ThemeColors& c) {
    // Both marks are recognised by a quad with exactly the element's bounds plus its colour, so
    // the caller must have drawn a frame since the page changed. The tab's id stays the same for
    // each component page, while the sidebar entry's id follows the page.
    const ui::Bounds entry = g.bounds("nav-" + std::string(page.name()));
    const ui::Bounds tab = g.bounds("docs-tab-AllComponents");
    const auto& quads = g.t.scene().quads();
    return std::ranges::any_of(quads,
                               [&](const ui::Quad& q) {
                                   return q.bounds == entry && q.background.color == c.default_.soft();
                               }) &&
           std::ranges::any_of(quads, [&](const ui::Quad& q) {
               return q.bounds == tab && q.border_widths.bottom == 2 && q.border_color == c.accent.color;
           });
}

// The page's title, painted right of the sidebar (whose entry for the page has the same text).
std::optional<ui::Window::PaintedText> page_title(HeadlessGallery& g) {
    // The left edge of the content box tells the two equal texts apart: the sidebar's copy starts
    // to the left of it.
    const float content_left = g.bounds("content").left();
    for (const auto& p : g.t.window().painted_texts())
        if (p.text.view() == "All Components" && p.bounds.left() >= content_left) return p;
    // Records a failure without stopping the test, so callers have to cope with an empty result.
    ADD_FAILURE() << "no title";
    return std::nullopt;
}

// The texts painted at the page column's left edge (the title's): title, description and headings.
std::vector<std::string> column_texts(HeadlessGallery& g) {
    const auto title = page_title(g);
    std::vector<std::string> out;
    if (!title) return out;
    // Left edges are compared exactly. Text set in from the column's edge, such as that inside a
    // card, drops out, and what remains keeps its paint order.
    for (const auto& p : g.t.window().painted_texts())
        if (p.bounds.left() == title->bounds.left()) out.emplace_back(p.text.view());
    return out;
}

// With no title the default bounds stand in, so nothing is dereferenced in vain; page_title has
// already recorded the failure.
float title_top(HeadlessGallery& g) {
    return page_title(g).value_or(ui::Window::PaintedText{}).bounds.top();
}

// Shared edges count as inside, which the Drawer panel needs, since it touches three edges of its
// stage.
bool within(const ui::Bounds& outer, const ui::Bounds& inner) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
           inner.bottom() <= outer.bottom();
}

// The filled quads painted inside a card, in reading order.
std::vector<ui::Quad> fills_in(HeadlessGallery& g, const std::string& title) {
    // A quad sticking out of the card by any amount is left out, and so is one with only a border.
    // The card's own box is included when it has a fill.
    const ui::Bounds b = g.bounds(card(title));
    std::vector<ui::Quad> out;
    for (const ui::Quad& q : g.t.scene().quads())
        if (!q.background.is_transparent() && within(b, q.bounds)) out.push_back(q);
    // Sorted by top edge, then by left: (10, 40) comes before (12, 5). The sort is stable, so
    // quads with the same corner keep their paint order and a box stays ahead of what is painted
    // over it.
    std::ranges::stable_sort(out, [](const ui::Quad& a, const ui::Quad& b) {
        return std::pair(a.bounds.top(), a.bounds.left()) < std::pair(b.bounds.top(), b.bounds.left());
    });
    return out;
}

// Whether the card's own box is painted with a 1 px border in `colour`.
bool card_border(HeadlessGallery& g, const std::string& title, ui::Hsla colour) {
    // Used with the accent colour to find the focused card. Only the top border's width is looked
    // at, and the quad must match the card's bounds exactly.
    const ui::Bounds b = g.bounds(card(title));
    return std::ranges::any_of(g.t.scene().quads(), [&](const ui::Quad& q) {
        return q.bounds == b && q.border_widths.top == 1 && q.border_color == colour;
    });
}

TEST(OverviewPage, ShowsFifteenSectionsAndSixtyNineCardsInSidebarOrder) {
    Overview g;
    // Title and description come first, then the fifteen headings, so the comparison also fails on
    // a heading that is missing, extra or out of place.
    std::vector<std::string> want = {
        "All Components", "Explore every component in the library, grouped by what it helps you build."};
    for (const Section& s : SECTIONS) want.push_back(s.name);
    EXPECT_EQ(column_texts(g), want);

    const std::vector<std::string> cards = all_cards();
    // Guards the expected table itself, so that dropping an entry from SECTIONS cannot quietly
    // shorten the loop below.
    ASSERT_EQ(cards.size(), 69u);
    std::optional<ui::Bounds> previous;
    for (const std::string& title : cards) {
        ASSERT_TRUE(g.shows(card(title))) << title;
        const ui::Bounds b = g.bounds(card(title));
        EXPECT_EQ(b.size.width, 270) << title;
        if (previous) {
            // A card must start lower than the one before it, or at the same height and further
            // right. This holds across headings too, so one pass checks the order within and
            // between sections.
            EXPECT_TRUE(b.top() > previous->top() ||
                        (b.top() == previous->top() && b.left() > previous->left()))
                << title << " is out of order";
        }
        previous = b;
    }
    // A full-width grid line holds three cards.
    EXPECT_EQ(g.bounds(card("Close Button")).top(), g.bounds(card("Button")).top());
    // Close Button is the third card and Toggle Button the fourth, so these two comparisons place
    // the line break exactly after three.
    EXPECT_GT(g.bounds(card("Toggle Button")).top(), g.bounds(card("Button")).top());
}

TEST(OverviewPage, ANarrowContentAreaWrapsTheGridIntoFewerCardsPerLine) {
    Overview g;
    // Two cards take 540 of the 596 px and leave 56 for the gap; a third would need 810 px for the
    // cards alone.
    g.t.resize({900, 7000});  // a content column of 596 px: two cards a line
    g.t.draw();
    EXPECT_EQ(g.bounds(card("Button Group")).top(), g.bounds(card("Button")).top());
    EXPECT_GT(g.bounds(card("Close Button")).top(), g.bounds(card("Button")).top());
    g.t.resize({560, 7000});  // narrower than a card: one a line, each as wide as the column
    g.t.draw();
    EXPECT_GT(g.bounds(card("Button Group")).top(), g.bounds(card("Button")).top());
    // The fixed width of 270 px gives way here, so a card shrinks with the column.
    EXPECT_LT(g.bounds(card("Button")).size.width, 270);
}

TEST(OverviewPage, TheSectionFilterPicksGroupsByName) {
    Overview g;
    // Measured before any filter is set, as the reference for both the matching and the empty
    // results below.
    const float with_sections = title_top(g);
    g.filter("colors");
    EXPECT_EQ(column_texts(g),
              (std::vector<std::string>{"All Components",
                                        "Explore every component in the library, grouped by what it "
                                        "helps you build.",
                                        "Colors"}));
    for (const std::string& title : all_cards()) {
        // Index 2 is Colors. All 69 cards are checked, so the filter must show its six and hide
        // the other 63.
        const bool colour = std::ranges::count(SECTIONS[2].cards, title) == 1;
        EXPECT_EQ(g.shows(card(title)), colour) << title;
    }
    EXPECT_EQ(title_top(g), with_sections);
    // Page titles are no group names: nothing is shown, and the column loses its top margin.
    for (const char* fragment : {"button group", "overview", "getting started", "nothing at all"}) {
        SCOPED_TRACE(fragment);
        g.filter(fragment);
        // Two texts are the title and its description: no heading is left. "button group" is a
        // good probe because it names a card and a page, yet is not contained in the section name
        // "Buttons".
        EXPECT_EQ(column_texts(g).size(), 2u);
        EXPECT_FALSE(g.shows(card("Button Group")));
        // With nothing below it the title moves up by 8 px: from 100 to 92, say.
        EXPECT_EQ(title_top(g), with_sections - 8);
    }
}

TEST(OverviewPage, ACardOpensItsPageAndLeavesTheDropdownAlone) {
    struct Case {
        std::string title;
        std::string how;  // "click" or a key
        Page opens;
    };
    // The cases cover pointer, Enter and Space, and a card that has no page of its own: Toggle
    // Button Group leads to the Toggle Button page.
    for (const Case& c : {Case{"Color Picker", "click", Page::ColorPicker},
                          Case{"Toggle Button Group", "click", Page::ToggleButton},
                          Case{"Scroll Shadow", "enter", Page::ScrollShadow},
                          Case{"Button Group", "space", Page::ButtonGroup}}) {
        SCOPED_TRACE(c.title + " by " + c.how);
        // Each case needs its own gallery, since opening a card leaves the page. The overlays
        // variable starts the dropdown open, so a card that changed more than the page would show
        // up in the check on that flag.
        Overview g(orvane::Theme::light(), env({{"ORVANE_OPEN_OVERLAYS", "1"}}));
        if (c.how == "click") {
            g.t.click(ui::ElementId(ui::SharedString(card(c.title))));
        } else {
            // Tab has to pass the controls ahead of the cards first, so the loop goes by the
            // border and not by a fixed count. The bound of 300 keeps it finite, and the assertion
            // after it catches a card that was never reached.
            for (int i = 0; i < 300 && !card_border(g, c.title, orvane::ThemeColors::light().accent.color);
                 ++i)
                g.t.press("tab");
            ASSERT_TRUE(card_border(g, c.title, orvane::ThemeColors::light().accent.color));
            // Other keys on a focused card must not open it, so the page is checked again before
            // the real key is pressed.
            g.t.press("a");
            g.t.press("escape");
            EXPECT_EQ(g.gallery().current_page, Page::AllComponents);
            g.t.press(c.how);
        }
        EXPECT_EQ(g.gallery().current_page, c.opens);
        EXPECT_TRUE(g.gallery().dropdown_open);
        // The sidebar and the docs tabs follow on the next frame.
        g.t.draw();
        // The page and flag above are state and change at once; this check reads painted quads and
        // so has to come after the draw.
        EXPECT_TRUE(shell_marks(g, c.opens, orvane::ThemeColors::light()));
    }
}

TEST(OverviewPage, TabWalksTheCardsWithTheAccentBorder) {
    Overview g;
    const ui::Hsla accent = orvane::ThemeColors::light().accent.color;
    for (int i = 0; i < 300 && !card_border(g, "Button", accent); ++i) g.t.press("tab");
    ASSERT_TRUE(card_border(g, "Button", accent));
    const std::vector<std::string> cards = all_cards();
    // Seven steps from Button reach Tag Group and cross from Buttons into Collections on the
    // fifth. One Tab per card also means that nothing inside a preview takes the focus, and the
    // second check that the border leaves the previous card.
    for (std::size_t i = 1; i < 8; ++i) {
        g.t.press("tab");
        EXPECT_TRUE(card_border(g, cards[i], accent)) << cards[i];
        EXPECT_FALSE(card_border(g, cards[i - 1], accent)) << cards[i - 1];
    }
}

TEST(OverviewPage, HoverFillsTheCardAndTheWellKeepsItsBackground) {
    Overview g;
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    const ui::Bounds b = g.bounds(card("Chip"));
    // Two pixels in from the corner is enough to hover the card while staying at its rim. The draw
    // that follows paints the hover fill.
    g.t.mouse_move({b.left() + 2, b.top() + 2});
    g.t.draw();
    const std::vector<ui::Quad> fills = fills_in(g, "Chip");
    // The entries are read by index next, so there must be at least two. In reading order the
    // card's box comes first and the well second.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0].bounds, b);
    EXPECT_EQ(fills[0].background.color, c.default_.soft());
    EXPECT_EQ(fills[1].background.color, c.background);  // the well
    EXPECT_EQ(fills[1].bounds.size.height, 132);
}

TEST(OverviewPage, PreviewCategoriesTileTheComponentGroups) {
    std::size_t category = 0;
    for (const gallery::NavGroup& group : gallery::nav_groups()) {
        // Groups whose first page has no import line hold no components and are skipped without
        // advancing the category, which keeps both sequences in step.
        if (group.pages.front().import_line().empty()) continue;
        std::string name(group.name);
        // Category names are the group names without spaces: "Data Display" becomes "DataDisplay".
        // "Date and Time" would come out with a small "and", hence the special case below.
        std::erase(name, ' ');
        if (name == "DateandTime") name = "DateAndTime";
        // Must come before the lookup: with more component groups than categories the index would
        // run past the end of ALL.
        ASSERT_LT(category, PreviewCategory::COUNT);
        EXPECT_EQ(PreviewCategory::ALL[category].name(), name);
        for (const Page page : group.pages)
            EXPECT_EQ(gallery::pages::preview_category(page), PreviewCategory::ALL[category]);
        ++category;
    }
    // The other direction: a category without a component group would leave the counter short of
    // COUNT.
    EXPECT_EQ(category, PreviewCategory::COUNT);
}

TEST(OverviewPageDeathTest, ADocumentationPageHasNoCategory) {
    // The call has to end the process with this message; GoogleTest runs it in a child process, so
    // the test itself goes on. The cast discards the result that the call would return.
    EXPECT_DEATH((void)gallery::pages::preview_category(Page::DesignPrinciples),
                 "only component pages have a preview category");
    EXPECT_DEATH((void)gallery::pages::preview_category(Page::AllComponents),
                 "only component pages have a preview category");
}

// ---- previews

struct Pills {
    int accent = 0;
    int other = 0;
};

// Only fills of exactly the given height count, which keeps the well and the card's box out. A
// fill of that height in a third colour is counted in neither field.
Pills pills(HeadlessGallery& g, const std::string& title, float height, const orvane::ThemeColors& c) {
    Pills out;
    for (const ui::Quad& q : fills_in(g, title)) {
        if (q.bounds.size.height != height) continue;
        if (q.background.color == c.accent.color) ++out.accent;
        if (q.background.color == c.default_.color) ++out.other;
    }
    return out;
}

TEST(OverviewPreviews, ButtonsDrawOneOrThreePills) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const orvane::Theme theme = dark ? orvane::Theme::dark() : orvane::Theme::light();
        Overview g(theme);
        // The number is that of the neutral pills beside the one accent pill: 0 for a single
        // button, 2 for a group of three.
        for (const auto& [title, others] : std::vector<std::pair<std::string, int>>{
                 {"Button", 0}, {"Button Group", 2}, {"Toggle Button", 0}, {"Toggle Button Group", 2}}) {
            const Pills p = pills(g, title, 26, theme.colors);
            EXPECT_EQ(p.accent, 1) << title;
            EXPECT_EQ(p.other, others) << title;
        }
        const std::vector<ui::Quad> close = fills_in(g, "Close Button");
        // Close Button is checked apart from the others because its pill is 28 px square, and the
        // height of 26 used above would miss it.
        const auto pill = std::ranges::find_if(
            close, [&](const ui::Quad& q) { return q.background.color == theme.colors.accent.color; });
        ASSERT_NE(pill, close.end());
        EXPECT_EQ(pill->bounds.size, (ui::Size{28, 28}));
    }
}

TEST(OverviewPreviews, TheMonthBlockHasOneAccentCellTheNinth) {
    Overview g;
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    for (const char* title : {"Calendar", "Range Calendar", "Date Picker", "Date Range Picker"}) {
        SCOPED_TRACE(title);
        std::vector<ui::Quad> cells;
        for (const ui::Quad& q : fills_in(g, title))
            if (q.bounds.size == ui::Size{14, 14}) cells.push_back(q);
        // The count is asserted first, so that index 8 exists and is the ninth cell in reading
        // order; the other thirteen must have the plain colour.
        ASSERT_EQ(cells.size(), 14u);
        for (std::size_t i = 0; i < cells.size(); ++i)
            EXPECT_EQ(cells[i].background.color, i == 8 ? c.accent.color : c.surface_secondary) << i;
    }
}

TEST(OverviewPreviews, ListAndTableBarsNarrowAndWidenByRow) {
    Overview g;
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    // Bars are recognised by their height of 4 px and their colour, and come back from top to
    // bottom as fills_in sorts them. That makes the order of the expected widths part of the
    // check.
    const auto widths = [&](const char* title, ui::Hsla colour) {
        std::vector<float> out;
        for (const ui::Quad& q : fills_in(g, title))
            if (q.bounds.size.height == 4 && q.background.color == colour) out.push_back(q.bounds.size.width);
        return out;
    };
    // The list's bars lose 8 px from row to row and the table's gain 4.
    EXPECT_EQ(widths("List Box", c.muted), (std::vector<float>{70, 62, 54}));
    EXPECT_EQ(widths("Table", c.default_.color), (std::vector<float>{34, 38, 42}));
    // One muted bar against none is what tells the Meter card from the Progress Bar card.
    EXPECT_EQ(widths("Meter", c.muted).size(), 1u);
    EXPECT_TRUE(widths("Progress Bar", c.muted).empty());
}

TEST(OverviewPreviews, OverlayPanelsStayOnTheStageAndTheDrawerTouchesThreeEdges) {
    Overview g;
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    for (const char* title : {"Alert Dialog", "Drawer", "Sheet", "Modal", "Popover", "Toast", "Tooltip"}) {
        SCOPED_TRACE(title);
        std::optional<ui::Bounds> stage, panel;
        for (const ui::Quad& q : fills_in(g, title)) {
            // The stage is known by its fill and size together, the panel by its fill alone; if
            // several quads match, the last in reading order is kept.
            if (q.background.color == c.default_.soft() && q.bounds.size == ui::Size{168, 88})
                stage = q.bounds;
            if (q.background.color == c.overlay.background) panel = q.bounds;
        }
        ASSERT_TRUE(stage && panel);
        EXPECT_TRUE(within(*stage, *panel));
        if (std::string_view(title) != "Drawer") continue;
        EXPECT_EQ(panel->top(), stage->top());
        EXPECT_EQ(panel->right(), stage->right());
        EXPECT_EQ(panel->bottom(), stage->bottom());
        // A stage 168 px wide with the panel starting 96 px in leaves the Drawer 72 px, over the
        // full height of 88.
        EXPECT_EQ(panel->left(), stage->left() + 96);
    }
}

// In the dark theme an overlay panel's fill all but matches its stage: each small panel draws the
// hairline edge its real panel draws, so that the Drawer, Sheet and Tooltip cards tell apart. The light
// theme's panels, set off by their shadow, keep no edge.
TEST(OverviewPreviews, DarkOverlayPanelsDrawTheRealPanelsHairline) {
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const orvane::Theme theme = dark ? orvane::Theme::dark() : orvane::Theme::light();
        Overview g(theme);
        for (const char* title : {"Alert Dialog", "Drawer", "Sheet", "Modal", "Popover", "Toast", "Tooltip"}) {
            SCOPED_TRACE(title);
            std::optional<ui::Quad> panel;
            // The height limit of 89 admits the Drawer's panel, as high as the 88 px stage, and
            // keeps out larger boxes that happen to share the panel's colour.
            for (const ui::Quad& q : fills_in(g, title))
                if (q.background.color == theme.colors.overlay.background && q.bounds.size.height < 88 + 1) panel = q;
            ASSERT_TRUE(panel);
            if (dark) {
                // The hairline is dereferenced in the dark branch only, so the dark theme has to
                // provide one.
                EXPECT_EQ(panel->border_color, *theme.layout.overlay_hairline);
                EXPECT_EQ(panel->border_widths.top, theme.layout.border_width);
            } else {
                EXPECT_EQ(panel->border_widths.top, 0);
            }
        }
    }
}

TEST(OverviewPreviews, RowsHighlightTheirOneItem) {
    Overview g;
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    // The last field is the index of the highlighted item, counted from 0. Setting it equal to the
    // count, as Input OTP does with 5 and 5, means that all items carry the colour.
    struct Case {
        const char* title;
        ui::Size item;
        ui::Hsla highlight;
        std::size_t count, highlighted;
    };
    for (const Case& k :
         {Case{"Pagination", {30, 30}, c.accent.color, 4, 1},
          Case{"Toolbar", {30, 30}, c.accent.soft(), 4, 1}, Case{"Tabs", {48, 18}, c.accent.color, 3, 0},
          Case{"Checkbox", {15, 15}, c.accent.color, 3, 0},
          Case{"Input OTP", {27, 27}, c.field.background, 5, 5}}) {
        SCOPED_TRACE(k.title);
        std::vector<ui::Quad> items;
        for (const ui::Quad& q : fills_in(g, k.title))
            if (q.bounds.size == k.item) items.push_back(q);
        // Items are picked by exact size, so the count catches a preview whose items changed size
        // before their colours are compared.
        ASSERT_EQ(items.size(), k.count);
        for (std::size_t i = 0; i < items.size(); ++i)
            EXPECT_EQ(items[i].background.color == k.highlight,
                      i == k.highlighted || k.highlighted == k.count)
                << i;
    }
    // Three of the five code cells hold a dot.
    const ui::Bounds otp = g.bounds(card("Input OTP"));
    // The dots are text and not quads, so they are counted among the painted texts, limited to
    // those inside this card.
    EXPECT_EQ(
        std::ranges::count_if(g.t.window().painted_texts(),
                              [&](const auto& p) { return p.text.view() == "•" && within(otp, p.bounds); }),
        3);
}

TEST(OverviewPreviews, CardCornersAreRounderThanSurfaceCorners) {
    Overview g;
    const orvane::ThemeColors c = orvane::ThemeColors::light();
    for (const auto& [title, radius] :
         std::vector<std::pair<std::string, float>>{{"Card", 12}, {"Surface", 5}}) {
        const std::vector<ui::Quad> fills = fills_in(g, title);
        // Both previews draw a box of the same size and fill, so the radius, 12 against 5, is what
        // separates them.
        const auto box = std::ranges::find_if(fills, [&](const ui::Quad& q) {
            return q.bounds.size == ui::Size{158, 82} && q.background.color == c.surface.background;
        });
        ASSERT_NE(box, fills.end()) << title;
        EXPECT_EQ(box->corner_radii.top_left, radius) << title;
    }
}

}  // namespace
