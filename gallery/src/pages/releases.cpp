// The Releases pages: the page header, a heading and the release card with its summary and the
// three highlights.
#include "pages/releases.hpp"

#include <array>
#include <string>

#include "catalogue.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/version.hpp"
#include "pages/docs.hpp"
#include "pages/prose.hpp"
#include "pages/scaffold.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {

struct Highlight {
    std::string_view title;
    std::string_view text;
};

// Shown through lasting_prose_text, which draws the text in place without copying it, so it has to
// last until the process ends, as a literal does. The backquotes around "ui" are markup: that word
// is drawn as inline code.
constexpr std::string_view SUMMARY =
    "The current development line delivers the full Orvane component system as native C++ builders for the "
    "`ui` framework, with shared theming tokens and live documentation.";

// Shown in this order. The size is written out: a fourth entry needs the 3 raised to compile,
// while an entry removed without lowering it leaves an empty Highlight, drawn as a bullet with no
// text.
constexpr std::array<Highlight, 3> HIGHLIGHTS = {{
    {"Component atlas", "Browse the full library by category and jump directly into a live example."},
    {"Source-backed references",
     "Example source, builder signatures, defaults and composition callbacks are read from the library's C++ "
     "headers, so they stay aligned with the implementation."},
    {"Native verification", "Every documented route participates in the gallery's build, lint and runtime rendering gates."},
}};

ui::AnyElement version_row(const orvane::ThemeColors& colors) {
    return ui::div().flex().flex_row().items_center().child(
        ui::div()
            .flex()
            .flex_row()
            .items_center()
            .gap(ui::px(10))
            .child(ui::div().text_size(22).font_weight(ui::FontWeight::semibold()).child(guide_text(version_label())))
            .child(ui::div()
                       .px(ui::px(8))
                       .py(ui::px(3))
                       .rounded_full()
                       .bg(colors.accent.soft())
                       .text_size(11)
                       .font_weight(ui::FontWeight::medium())
                       .text_color(colors.accent.color)
                       .child(guide_text("Workspace version"))));
}

// A bullet kept at the top of a title and text that wrap.
ui::AnyElement highlight_row(const Highlight& h) {
    // flex_1 gives the text column the width the bullet leaves, and the zero minimum width lets it
    // shrink below its longest line, so the text wraps instead of pushing past the card.
    return ui::div()
        .flex()
        .flex_row()
        .items_start()
        .gap(ui::px(10))
        .child(guide_text("•"))
        .child(ui::div()
                   .flex()
                   .flex_col()
                   .gap(ui::px(2))
                   .flex_1()
                   .min_w(ui::px(0))
                   .child(ui::div().text_size(13.5f).font_weight(ui::FontWeight::semibold()).child(guide_text(h.title)))
                   .child(ui::div().text_size(13).child(guide_text(h.text))));
}

// Stacks the version row (when asked for), the summary and the highlights, 16 px apart. The
// highlights column is filled first and moved in last, so it ends up at the bottom.
ui::AnyElement release_card(bool show_version, const orvane::ThemeColors& colors) {
    // The top border is the line between summary and highlights: the card's 16 px gap lies above
    // it, and 4 px of padding below it.
    ui::Div highlights = ui::div().flex().flex_col().gap(ui::px(10)).pt(ui::px(4)).border_t(1).border_color(
        colors.separator);
    for (const Highlight& h : HIGHLIGHTS) highlights.child(highlight_row(h));
    return ui::div()
        .w_full()
        .p(ui::px(22))
        .rounded(14)
        .border(1)
        .border_color(colors.border)
        .bg(colors.surface.background)
        .flex()
        .flex_col()
        .gap(ui::px(16))
        .when(show_version, [&](ui::Div d) { return std::move(d).child(version_row(colors)); })
        .child(ui::div()
                   .text_size(14)
                   .line_height(ui::LineHeight::pixels(23))
                   .text_color(colors.muted)
                   .child(lasting_prose_text(SUMMARY, colors.default_.color)))
        .child(std::move(highlights));
}

}  // namespace

// The label is built on the first call and kept in a function-local static, so the returned view
// stays valid between frames and later calls cost no allocation. A VERSION of "1.2.3" would give
// "v1.2.3".
std::string_view version_label() {
    // Appended rather than `"v" + std::string(...)`, which GCC 12 misreads as an overlapping copy.
    static const std::string label = std::string("v").append(orvane::VERSION);
    return label;
}

ui::AnyElement releases_page(Page page, std::string_view heading, bool show_version, ui::App& app) {
    const orvane::ThemeColors& colors = orvane::ActiveTheme::colors(app);
    // page_header returns the page column itself, so the heading and the card become its next
    // children and take its 20 px gap. The page is built whole, without the row list component
    // pages use.
    return page_header(page.title(), page.description(), "", app)
        .mt(ui::px(8))
        .child(ui::div().text_size(20).font_weight(ui::FontWeight::semibold()).child(guide_text(heading)))
        .child(release_card(show_version, colors));
}

}  // namespace gallery::pages
