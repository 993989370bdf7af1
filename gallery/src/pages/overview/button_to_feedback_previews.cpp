// The atlas's shared pieces and the drawings of the buttons, collections, colours, controls, data
// display, date and time, and feedback cards.
#include <array>
#include <string_view>

#include "pages/overview/previews.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages::previews {

namespace {

using ui::px;

// The code font, shared by the date and time segments and the Color Field's text.
ui::SharedString mono_family() {
    return ui::SharedString::from_static(ui::text::MONO_FONT);
}

// A ring (Progress Circle, Spinner) with a dot 9 px inside its upper left.
ui::Div ring(float size, const Ink& ink) {
    // The dot keeps its 10 px size and 9 px margin whatever the ring measures, so it sits
    // differently in the 48 px Progress Circle than in the 34 px Spinner.
    return ui::div()
        .w(px(size))
        .h(px(size))
        .rounded_full()
        .border(2)
        .border_color(ink.c.accent.color)
        .child(ui::div().w(px(10)).h(px(10)).m(px(9)).rounded_full().bg(ink.c.background));
}

// A fully rounded thumb with a ring in the page background, placed at (left, top) or from the
// right and bottom edges of its track.
ui::Div thumb(float size, const Ink& ink) {
    // Carries no offsets itself: the caller adds two of them, such as top and left, and must make
    // the track relative() so that they count from the track's edges.
    return ui::div()
        .absolute()
        .w(px(size))
        .h(px(size))
        .rounded_full()
        .border(2)
        .border_color(ink.c.background)
        .bg(ink.c.accent.color);
}

// The month block both calendars and both date pickers draw: fourteen day cells, the ninth accent.
ui::Div month_block(const Ink& ink) {
    // No row break is coded. flex_wrap starts a new row where the next 14 px cell and its 5 px gap
    // no longer fit, so changing the width, padding, gap or cell size can change the number of
    // columns.
    auto block = ui::div()
                     .w(px(142))
                     .flex()
                     .flex_row()
                     .flex_wrap()
                     .p(px(8))
                     .rounded(10)
                     .border(1)
                     .border_color(ink.c.border)
                     .gap(px(5));
    // Days count from 0, so day == 8 is the ninth cell.
    for (int day = 0; day < 14; ++day)
        block.child(ui::div().w(px(14)).h(px(14)).rounded(4).bg(day == 8 ? ink.c.accent.color
                                                                         : ink.c.surface_secondary));
    return block;
}

// Three field segments in the code font: a date's or a time's parts.
ui::AnyElement segments(const std::array<std::string_view, 3>& texts, const Ink& ink) {
    // The array may be a temporary, but the characters it points to may not: text() wraps them as
    // static text, so callers pass string literals.
    auto row = ui::div().flex().flex_row().gap(px(5));
    for (std::string_view t : texts)
        row.child(ui::div()
                      .px(px(9))
                      .py(px(8))
                      .rounded(8)
                      .bg(ink.c.field.background)
                      .font_family(mono_family())
                      .text_size(10)
                      .child(text(t)));
    return row;
}

// A pill of the Buttons drawings: the first accent, the others default.
ui::Div button_pill(int index, bool close, const Ink& ink) {
    // Fill and label colour come from the same role, which keeps the label matched to its pill in
    // any theme.
    const orvane::RoleColor& role = index == 0 ? ink.c.accent : ink.c.default_;
    // A close pill is 28 px high and at least 28 px wide, the others 26 by at least 44. The
    // minimum width lets a wider label stretch the pill.
    return ui::div()
        .h(px(close ? 28 : 26))
        .min_w(px(close ? 28 : 44))
        .px(px(10))
        .rounded_full()
        .flex()
        .items_center()
        .justify_center()
        .text_size(10)
        .bg(role.color)
        .text_color(role.foreground)
        .child(text(close ? "×" : "Aa"));
}

}  // namespace

// ---- shared pieces

ui::Div bar(float width, ui::Hsla color) {
    // Stands in for a line of text in many of the drawings. The height is fixed at 4 px; only
    // width and colour vary.
    return ui::div().w(px(width)).h(px(4)).rounded_full().bg(color);
}

// Returned as an open Div so that callers can add content and alignment: the date pickers put a
// text in it, while the Number Field and the select field also add justify_between to push two
// children to the ends.
ui::Div field_shell(float width, const Ink& ink) {
    return ui::div()
        .w(px(width))
        .h(px(34))
        .px(px(10))
        .rounded(10)
        .bg(ink.c.field.background)
        .border(1)
        .border_color(ink.c.border)
        .flex()
        .flex_row()
        .items_center();
}

// Four swatches of 24 px with three gaps of 6 px make a row 114 px wide, which fits the Color
// Picker's 154 px panel with its 8 px padding on both sides. The Color Swatch Picker card draws
// this row alone.
ui::Div role_swatches(const Ink& ink) {
    auto row = ui::div().flex().flex_row().gap(px(6));
    for (const ui::Hsla fill :
         {ink.c.accent.color, ink.c.success.color, ink.c.warning.color, ink.c.danger.color})
        row.child(ui::div().w(px(24)).h(px(24)).rounded(7).bg(fill));
    return row;
}

// from_static is for text that lives as long as the program. Pass literals or entries of static
// arrays, not a view of a formatted or local string.
ui::AnyElement text(std::string_view literal) {
    return ui::Text(ui::SharedString::from_static(literal));
}

// ---- categories

ui::AnyElement buttons(Page page, std::string_view title, const Ink& ink) {
    // The conditional applies to the whole "or", so either match gives 3 pills. The group card of
    // toggle buttons is recognised by its title, since the page value alone does not tell it apart
    // here.
    const int pills = page == Page::ButtonGroup || title == "Toggle Button Group" ? 3 : 1;
    // Close Button draws a single pill, and the flag changes both its size and its label.
    const bool close = page == Page::CloseButton;
    auto row = ui::div().flex().flex_row().items_center().gap(px(5));
    for (int i = 0; i < pills; ++i) row.child(button_pill(i, close, ink));
    return row;
}

// Dropdown and List Box return early; any other page of the category falls through to the tags, so
// a new page shows tags until it gets a branch of its own.
ui::AnyElement collections(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    if (page == Page::Dropdown) {
        // items_start keeps the trigger pill at its natural width, 34 px of bar plus 9 px of
        // padding on both sides, or 52 px. The menu panel below asks for the full width itself.
        return ui::div()
            .w(px(150))
            .flex()
            .flex_col()
            .items_start()
            .gap(px(5))
            .child(ui::div()
                       .px(px(9))
                       .py(px(5))
                       .rounded_full()
                       .bg(c.accent.soft())
                       .child(bar(34, c.accent.color)))
            .child(ui::div()
                       .w_full()
                       .p(px(8))
                       .rounded(10)
                       .bg(c.overlay.background)
                       .border(1)
                       .border_color(c.border)
                       .flex()
                       .flex_col()
                       .gap(px(7))
                       .child(bar(76, c.overlay.foreground))
                       .child(bar(58, c.muted)));
    }
    if (page == Page::ListBox) {
        auto list = ui::div()
                        .w(px(150))
                        .p(px(8))
                        .rounded(10)
                        .bg(c.surface.background)
                        .border(1)
                        .border_color(c.border)
                        .flex()
                        .flex_col()
                        .gap(px(7));
        for (int i = 0; i < 3; ++i) {
            // The bars shorten by 8 px per row: 70, 62, 54.
            auto row = ui::div().flex().flex_row().items_center().justify_between().child(
                bar(static_cast<float>(70 - 8 * i), c.muted));
            // Only the first row gets the dot that marks it as selected. justify_between pushes
            // the dot to the right edge; in the other rows the lone bar stays at the left.
            if (i == 0) row.child(ui::div().w(px(6)).h(px(6)).rounded_full().bg(c.accent.color));
            list.child(std::move(row));
        }
        return list;
    }
    // Tag Group: the language and the framework the library is written in, then "UI".
    auto tags = ui::div().flex().flex_row().items_center().gap(px(6));
    for (int i = 0; i < 3; ++i) {
        // The loop counter is an int, hence the cast where it indexes the array below.
        static constexpr std::array<std::string_view, 3> WORDS{"C++", "ui", "UI"};
        tags.child(ui::div()
                       .px(px(10))
                       .py(px(6))
                       .rounded_full()
                       .text_size(9)
                       .bg(i == 0 ? c.accent.soft() : c.surface_secondary)
                       .text_color(i == 0 ? c.accent.color : c.muted)
                       .child(text(WORDS[static_cast<std::size_t>(i)])));
    }
    return tags;
}

// One branch per page, with the Color Swatch Picker's row as the result for any page not tested
// before it.
ui::AnyElement colors(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    if (page == Page::ColorArea) {
        // relative() makes this box the reference for the thumb, which then sits 18 px from its
        // right and 15 px from its bottom edge.
        return ui::div()
            .relative()
            .w(px(126))
            .h(px(72))
            .rounded(10)
            .bg(c.accent.soft())
            .border(1)
            .border_color(c.accent.color)
            .child(thumb(11, ink).right(px(18)).bottom(px(15)));
    }
    if (page == Page::ColorField) {
        // The font and size are set on the box and reach the text inside it. The hex value is a
        // fixed literal and does not follow the accent colour of the theme.
        return ui::div()
            .w(px(150))
            .px(px(11))
            .py(px(9))
            .rounded(10)
            .bg(c.field.background)
            .border(1)
            .border_color(c.border)
            .font_family(mono_family())
            .text_size(11)
            .child(text("#0085F5"));
    }
    if (page == Page::ColorPicker) {
        // Set apart from the well by the theme's overlay shadow instead of a border: a colour area
        // on top, the role swatches below.
        return ui::div()
            .w(px(154))
            .p(px(8))
            .rounded(12)
            .bg(c.overlay.background)
            .shadow(ink.layout.overlay_shadow)
            .flex()
            .flex_col()
            .gap(px(7))
            .child(ui::div().w_full().h(px(48)).rounded(8).bg(c.accent.soft()))
            .child(role_swatches(ink));
    }
    if (page == Page::ColorSlider) {
        // The 20 px thumb is taller than the 12 px track, so it is centred with top (12 - 20) / 2
        // = -4. From left 91 its centre falls at 101 of the track's 156 px.
        return ui::div()
            .relative()
            .w(px(156))
            .h(px(12))
            .rounded_full()
            .bg(c.accent.soft())
            .child(thumb(20, ink).top(px(-4)).left(px(91)));
    }
    if (page == Page::ColorSwatch) return ui::div().w(px(52)).h(px(52)).rounded(14).bg(c.accent.color);
    return role_swatches(ink);  // Color Swatch Picker
}

// Tests for Switch alone; any other page of the category gets the slider track below.
ui::AnyElement controls(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    if (page == Page::Switch) {
        // Shown switched on: justify_end puts the knob at the right end. The 20 px knob and 3 px
        // of padding above and below add up to the 26 px height, so these three numbers change
        // together.
        return ui::div()
            .w(px(48))
            .h(px(26))
            .rounded_full()
            .bg(c.accent.color)
            .p(px(3))
            .flex()
            .flex_row()
            .justify_end()
            .child(ui::div().w(px(20)).h(px(20)).rounded_full().bg(c.background));
    }
    // The thumb is centred on the 8 px track with top (8 - 20) / 2 = -6. Its centre lies at 87 +
    // 10 = 97, next to the end of the 96 px fill; move the two together.
    return ui::div()
        .relative()
        .w(px(156))
        .h(px(8))
        .rounded_full()
        .bg(c.default_.color)
        .child(ui::div().w(px(96)).h_full().rounded_full().bg(c.accent.color))
        .child(thumb(20, ink).top(px(-6)).left(px(87)));
}

ui::AnyElement data_display(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    if (page == Page::Badge) {
        // The negative offsets let the counter stick out 3 px beyond the top and right of the 52
        // px disc. The disc must not clip its content, or the counter would lose that edge.
        return ui::div()
            .relative()
            .w(px(52))
            .h(px(52))
            .rounded_full()
            .bg(c.default_.soft())
            .child(ui::div()
                       .absolute()
                       .top(px(-3))
                       .right(px(-3))
                       .w(px(20))
                       .h(px(20))
                       .rounded_full()
                       .bg(c.danger.color)
                       .flex()
                       .items_center()
                       .justify_center()
                       .text_size(9)
                       .text_color(c.danger.foreground)
                       .child(text("3")));
    }
    if (page == Page::Chip) {
        return ui::div()
            .px(px(13))
            .py(px(7))
            .rounded_full()
            .bg(c.accent.soft())
            .text_size(10)
            .text_color(c.accent.color)
            .child(text("Status"));
    }
    // The remaining pages of the category share this table of three rows.
    auto table =
        ui::div().w(px(162)).p(px(9)).rounded(9).border(1).border_color(c.border).flex().flex_col().gap(
            px(8));
    // The left bars are equal and the right ones grow by 4 px per row: 34, 38, 42. justify_between
    // lines the right ones up at the right edge.
    for (int i = 0; i < 3; ++i)
        table.child(ui::div()
                        .flex()
                        .flex_row()
                        .justify_between()
                        .child(bar(70, c.muted))
                        .child(bar(static_cast<float>(34 + 4 * i), c.default_.color)));
    return table;
}

// The two field pages differ only in their fixed texts, the two picker pages share a field over a
// month block, and the calendars draw the block alone.
ui::AnyElement date_and_time(Page page, const Ink& ink) {
    if (page == Page::DateField) return segments({"08", "23", "26"}, ink);
    if (page == Page::TimeField) return segments({"09", "30", "AM"}, ink);
    if (page == Page::DatePicker || page == Page::DateRangePicker) {
        return ui::div()
            .flex()
            .flex_col()
            .items_center()
            .gap(px(6))
            .child(field_shell(118, ink).child(text("Select date")))
            .child(month_block(ink));
    }
    return month_block(ink);  // Calendar, Range Calendar
}

// Skeleton has no test of its own; it is what remains after the other pages have returned.
ui::AnyElement feedback(Page page, const Ink& ink) {
    const orvane::ThemeColors& c = ink.c;
    if (page == Page::Alert) {
        // The dot, the gap and the bar take 8 + 8 + 106 = 122 px, which leaves the 166 px box some
        // room at the right.
        return ui::div()
            .w(px(166))
            .p(px(9))
            .rounded(9)
            .bg(c.accent.soft())
            .flex()
            .flex_row()
            .items_center()
            .gap(px(8))
            .child(ui::div().w(px(8)).h(px(8)).rounded_full().bg(c.accent.color))
            .child(bar(106, c.accent.color));
    }
    if (page == Page::Meter || page == Page::ProgressBar) {
        // Meter and Progress Bar share the track, filled for 104 of 164 px or about 63 percent.
        // Only Meter adds the short label bar. The function given to when receives the Div by
        // value and has to return it, or the chain would lose what was built so far.
        return ui::div()
            .w(px(164))
            .flex()
            .flex_col()
            .gap(px(8))
            .when(page == Page::Meter, [&](ui::Div d) { return std::move(d).child(bar(48, c.muted)); })
            .child(ui::div()
                       .w_full()
                       .h(px(7))
                       .rounded_full()
                       .bg(c.default_.color)
                       .child(ui::div().w(px(104)).h_full().rounded_full().bg(c.accent.color)));
    }
    if (page == Page::ProgressCircle) return ring(48, ink);
    if (page == Page::Spinner) return ring(34, ink);
    // Three bars of falling width, 132, 110 and 76, in the default role's colour instead of the
    // muted one used for text lines elsewhere.
    return ui::div()
        .w(px(154))
        .flex()
        .flex_col()
        .gap(px(9))  // Skeleton
        .child(bar(132, c.default_.color))
        .child(bar(110, c.default_.color))
        .child(bar(76, c.default_.color));
}

}  // namespace gallery::pages::previews
