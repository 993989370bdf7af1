// The drawings of the forms, layout, media, navigation, overlays, pickers, typography and utilities
// cards.
#include <array>
#include <string_view>

#include "pages/overview/previews.hpp"
#include "ui/text/font.hpp"

namespace gallery::pages::previews {

namespace {

using ui::px;

// Three rows of a mark and a shortening bar; square marks for checkboxes, round ones for radios.
ui::AnyElement choice_preview(float mark_radius, const Ink& ink) {
    // The radius alone decides the shape. On a 15 px mark, 4 leaves a rounded square, while 8 is
    // more than half the side and gives a full circle. The first mark is accent, as if chosen, and
    // the bars run 76, 68, 60.
    auto column = ui::div().flex().flex_col().gap(px(8));
    for (int i = 0; i < 3; ++i) {
        column.child(ui::div()
                         .flex()
                         .flex_row()
                         .items_center()
                         .gap(px(8))
                         .child(ui::div()
                                    .w(px(15))
                                    .h(px(15))
                                    .rounded(mark_radius)
                                    .bg(i == 0 ? ink.c.accent.color : ink.c.surface_secondary))
                         .child(bar(static_cast<float>(76 - 8 * i), ink.c.muted)));
    }
    return column;
}

// Five cells of which the first three hold a bullet, so the code looks half typed. The row is 5 *
// 27 + 4 * 5 = 155 px wide; a sixth cell would make it 187.
ui::AnyElement otp_cells(const Ink& ink) {
    auto row = ui::div().flex().flex_row().gap(px(5));
    for (int i = 0; i < 5; ++i) {
        row.child(ui::div()
                      .w(px(27))
                      .h(px(27))
                      .rounded(7)
                      .bg(ink.c.field.background)
                      .border(1)
                      .border_color(ink.c.border)
                      .flex()
                      .items_center()
                      .justify_center()
                      .when(i < 3, [](ui::Div d) { return std::move(d).child(text("•")); }));
    }
    return row;
}

// Card and Surface: a block and two lines on a surface; only the corners differ.
ui::AnyElement surface_card(float radius, const Ink& ink) {
    // The block has a fixed width, and the column beside it takes what is left: a basis of 0 with
    // grow 1 sizes it by the free space and not by its bars, which at 72 and 54 px are narrower
    // than that space.
    const orvane::ThemeColors& c = ink.c;
    return ui::div()
        .w(px(158))
        .h(px(82))
        .p(px(10))
        .rounded(radius)
        .bg(c.surface.background)
        .border(1)
        .border_color(c.border)
        .flex()
        .flex_row()
        .gap(px(8))
        .child(ui::div().w(px(38)).h_full().rounded(7).bg(c.default_.color))
        .child(ui::div()
                   .flex_grow(1)
                   .flex_shrink(1)
                   .flex_basis(ui::relative(0))
                   .flex()
                   .flex_col()
                   .gap(px(8))
                   .child(bar(72, c.muted))
                   .child(bar(54, c.muted)));
}

// A row of `count` square buttons, the one at `highlighted` accent (or accent soft).
ui::Div tiles(int count, int highlighted, float radius, ui::Hsla highlight, const Ink& ink) {
    // highlighted counts from 0; a value outside 0 to count - 1 simply leaves every button in the
    // secondary colour. With count 4 the row measures 4 * 30 + 3 * 5 = 135 px.
    auto row = ui::div().flex().flex_row().gap(px(5));
    for (int i = 0; i < count; ++i)
        row.child(ui::div()
                      .w(px(30))
                      .h(px(30))
                      .rounded(radius)
                      .bg(i == highlighted ? highlight : ink.c.surface_secondary)
                      .flex()
                      .items_center()
                      .justify_center());
    return row;
}

// The first row's arrow points up and the others' down, so the first reads as the open one, though
// no content is drawn beneath it.
ui::AnyElement disclosure_rows(const Ink& ink) {
    auto column = ui::div().w(px(160)).flex().flex_col().gap(px(6));
    for (int i = 0; i < 3; ++i) {
        column.child(ui::div()
                         .p(px(7))
                         .rounded(7)
                         .bg(ink.c.surface_secondary)
                         .flex()
                         .flex_row()
                         .items_center()
                         .justify_between()
                         .child(bar(74, ink.c.muted))
                         .child(text(i == 0 ? "⌃" : "⌄")));
    }
    return column;
}

// The hairline edge an overlay's real panel draws in the dark theme, where its fill all but matches
// what lies under it.
ui::Div overlay_edge(ui::Div panel, const Ink& ink) {
    // The hairline colour is optional and is read only after this test. A theme without one gets
    // its panel back unchanged. The panel is taken by value, altered in place and returned, so the
    // call can wrap a whole builder chain.
    if (ink.layout.overlay_hairline) panel.border(ink.layout.border_width).border_color(*ink.layout.overlay_hairline);
    return panel;
}

// Where each overlay's panel sits on the 168 × 88 stage: left, top, width, height.
struct PanelPlace {
    // Filled by position in panel_place, so changing the order of these fields would silently swap
    // the numbers there.
    float left, top, width, height;
};

// All numbers are in stage pixels, so left + width should stay within 168 and top + height within
// 88. A page without a test gets the centred dialog: 20 + 128 + 20 = 168 across and 8 + 72 + 8 =
// 88 down.
PanelPlace panel_place(Page page) {
    // Flush with the right edge, 96 + 72 = 168, and as high as the stage.
    if (page == Page::Drawer) return {96, 0, 72, 88};
    // Rests on the bottom edge, 40 + 48 = 88, with 8 px free on both sides.
    if (page == Page::Sheet) return {8, 40, 152, 48};
    if (page == Page::Popover) return {44, 18, 112, 58};
    // Towards the lower right corner: 28 + 132 = 160 leaves 8 px at the right, and 38 + 44 = 82
    // leaves 6 px below.
    if (page == Page::Toast) return {28, 38, 132, 44};
    if (page == Page::Tooltip) return {40, 8, 88, 32};
    return {20, 8, 128, 72};  // Alert Dialog, Modal
}

// The bar in the placeholder colour stands for the unselected text. The width of 166 px is
// repeated by the list panel in pickers, so the two edges line up; change both together.
ui::Div select_field(const Ink& ink) {
    return field_shell(166, ink).justify_between().child(bar(78, ink.c.field.placeholder)).child(text("⌄"));
}

}  // namespace

// Choice pages, framed groups, the code cells and the Number Field are tested first; every other
// page of the category ends at the plain label over a field.
ui::AnyElement forms(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    // The radius of 4 gives square marks here, and 8 gives round ones for the Radio Group.
    if (page == Page::Checkbox || page == Page::CheckboxGroup) return choice_preview(4, ink);
    if (page == Page::RadioGroup) return choice_preview(8, ink);
    if (page == Page::Fieldset || page == Page::Form) {
        return ui::div()
            .w(px(164))
            .p(px(10))
            .rounded(10)
            .border(1)
            .border_color(c.border)
            .flex()
            .flex_col()
            .gap(px(8))
            .child(bar(52, c.foreground))
            .child(bar(126, c.muted))
            .child(bar(108, c.muted));
    }
    if (page == Page::InputOtp) return otp_cells(ink);
    // The minus and plus are one text, so justify_between sees two children and puts the number at
    // the left and the pair at the right.
    if (page == Page::NumberField)
        return field_shell(160, ink).justify_between().child(text("42")).child(ui::div().child(text("−  +")));
    // Label & Messages, Input, Input Group, Search Field, Text Area, Text Field: a label over a field.
    return ui::div()
        .w(px(168))
        .flex()
        .flex_col()
        .gap(px(7))
        .child(bar(48, c.muted))
        .child(field_shell(168, ink).child(bar(82, c.field.placeholder)));
}

// Card and Surface differ only in the radius passed on, 12 against 5.
ui::AnyElement layout(Page page, const Ink& ink) {
    if (page == Page::Card) return surface_card(12, ink);
    if (page == Page::Surface) return surface_card(5, ink);
    if (page == Page::Separator) return ui::div().w(px(156)).h(px(1)).bg(ink.c.separator);
    // Index 1 highlights the second of the four buttons, in the soft accent.
    return tiles(4, 1, 7, ink.c.accent.soft(), ink);  // Toolbar
}

// The margin of -10 px slides the second disc over the first, so the pair is 48 + 48 - 10 = 86 px
// wide. Being added later, the second lies on top, and its border in the page background cuts a
// visible gap between them.
ui::AnyElement media(const Ink& ink) {
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .child(ui::div().w(px(48)).h(px(48)).rounded_full().bg(ink.c.accent.soft()))
        .child(ui::div()
                   .w(px(48))
                   .h(px(48))
                   .ml(px(-10))
                   .rounded_full()
                   .border(2)
                   .border_color(ink.c.background)
                   .bg(ink.c.warning.soft()));
}

// Tabs is the drawing left over once the other pages have returned.
ui::AnyElement navigation(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    if (page == Page::Accordion || page == Page::Disclosure) return disclosure_rows(ink);
    if (page == Page::Breadcrumbs) {
        // Size and colour are set once on the row and reach each crumb's text.
        auto row = ui::div().flex().flex_row().gap(px(6)).text_size(10).text_color(c.muted);
        // The slashes are children of their own, so the row's 6 px gap falls on both sides of
        // each.
        for (std::string_view crumb : {"Home", "/", "Docs", "/", "Page"}) row.child(text(crumb));
        return row;
    }
    if (page == Page::Link) {
        // The underline is the box's bottom border, held 2 px below the text by the padding.
        return ui::div()
            .pb(px(2))
            .border_b(1)
            .border_color(c.accent.color)
            .text_size(12)
            .text_color(c.accent.color)
            .child(text("Open documentation →"));
    }
    if (page == Page::Pagination) {
        static constexpr std::array<std::string_view, 4> NUMBERS{"1", "2", "3", "4"};
        auto row = ui::div().flex().flex_row().gap(px(5));
        // i counts from 0, so the accent cell is the one labelled 2.
        for (std::size_t i = 0; i < NUMBERS.size(); ++i)
            row.child(ui::div()
                          .w(px(30))
                          .h(px(30))
                          .rounded(8)
                          .bg(i == 1 ? c.accent.color : c.surface_secondary)
                          .flex()
                          .items_center()
                          .justify_center()
                          .text_size(9)
                          .child(text(NUMBERS[i])));
        return row;
    }
    auto row = ui::div().flex().flex_row().gap(px(6));  // Tabs
    // No width is set: each pill gets 24 px of bar plus 12 px of padding on both sides, or 48 px.
    for (int i = 0; i < 3; ++i)
        row.child(ui::div()
                      .px(px(12))
                      .py(px(7))
                      .rounded_full()
                      .bg(i == 0 ? c.accent.color : c.surface_secondary)
                      .child(bar(24, c.muted)));
    return row;
}

ui::AnyElement overlays(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    // The pages of this category share one stage and one panel; only this rectangle tells their
    // pictures apart.
    const PanelPlace at = panel_place(page);
    // relative() makes the panel's left and top count from the stage. The bars follow the panel's
    // width: a Tooltip of 88 px gets 54 and 40, a Drawer of 72 px gets 38 and 24. A panel of 48 px
    // or less would leave the second bar no width.
    return ui::div()
        .relative()
        .w(px(168))
        .h(px(88))
        .rounded(10)
        .bg(c.default_.soft())
        .child(overlay_edge(ui::div()
                                .absolute()
                                .left(px(at.left))
                                .top(px(at.top))
                                .w(px(at.width))
                                .h(px(at.height))
                                .p(px(9))
                                .rounded(10)
                                .bg(c.overlay.background)
                                .shadow(ink.layout.overlay_shadow)
                                .flex()
                                .flex_col()
                                .gap(px(7))
                                .child(bar(at.width - 34, c.overlay.foreground))
                                .child(bar(at.width - 48, c.muted)),
                            ink));
}

// Select shows the closed field alone; the other pages add an open list under the same field.
ui::AnyElement pickers(Page page, const Ink& ink) {
    if (page == Page::Select) return select_field(ink);
    // The list is an ordinary child of the column, placed by the 5 px gap and not by offsets. It
    // passes through overlay_edge like the overlay panels, so it gets the same outline in a theme
    // that defines one.
    return ui::div()
        .flex()
        .flex_col()
        .gap(px(5))  // Autocomplete, Combo Box
        .child(select_field(ink))
        .child(overlay_edge(ui::div()
                                .w(px(166))
                                .p(px(7))
                                .rounded(8)
                                .bg(ink.c.overlay.background)
                                .flex()
                                .flex_col()
                                .gap(px(6))
                                .child(bar(84, ink.c.muted))
                                .child(bar(62, ink.c.muted)),
                            ink));
}

// Kbd has its own drawing; any other page of the category gets the type sample.
ui::AnyElement typography(Page page, const Ink& ink) {
    if (page == Page::Kbd) {
        auto keys = ui::div().flex().flex_row().gap(px(6));
        // One key cap per text. They go through text(), so they must be literals.
        for (std::string_view key : {"Ctrl", "K"})
            keys.child(ui::div()
                           .px(px(9))
                           .py(px(6))
                           .rounded(7)
                           .bg(ink.c.surface_secondary)
                           .font_family(ui::SharedString::from_static(ui::text::MONO_FONT))
                           .text_size(10)
                           .child(text(key)));
        return keys;
    }
    // Aligning at the lower end sets the 13 px sample at the foot of the 30 px one instead of at
    // its top.
    return ui::div()
        .flex()
        .flex_row()
        .items_end()
        .gap(px(10))
        .child(ui::div().text_size(30).font_weight(ui::FontWeight::bold()).child(text("Aa")))
        .child(ui::div().text_size(13).text_color(ink.c.muted).child(text("Body")));
}

// Takes no page, so the cards of this category look alike. No gap is set: justify_between spreads
// the four 4 px bars over the height inside the padding, 80 - 20 = 60 px, which leaves 44 px to
// share among three spaces.
ui::AnyElement utilities(const Ink& ink) {
    auto column = ui::div()
                      .w(px(150))
                      .h(px(80))
                      .p(px(10))
                      .rounded(10)
                      .bg(ink.c.surface.background)
                      .flex()
                      .flex_col()
                      .justify_between();
    // The widths fall by 12 px per bar: 110, 98, 86, 74.
    for (int i = 0; i < 4; ++i) column.child(bar(static_cast<float>(110 - 12 * i), ink.c.muted));
    return column;
}

}  // namespace gallery::pages::previews
