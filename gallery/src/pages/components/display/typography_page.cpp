// The Typography page: the heading, body and code kinds, the type scale in the monospace family, and
// `Prose`. No specimen has a key: a requested specimen is never found here.
#include <array>
#include <ranges>
#include <string_view>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/typography.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Builds the seven titled sections of the Typography page and hands them to the shared scaffold,
// which returns the element to show. A constexpr table pairs type kinds with two caption strings;
// the Scale section walks it and draws one captioned sample per row, while the other sections are
// written out by hand. The theme's muted colour is read once, before the sections, because the
// Scale captions need it. Nothing is kept between calls: the theme is read and the list rebuilt
// each time.
struct ScaleRow {
    o::TypographyType kind;
    std::string_view name;
    // Caption text only. The sample takes its metrics from `kind`, so a change of size or weight
    // there has to be copied here by hand. The h1 row reads "36 / 600", size then weight; the code
    // row puts "mono" in the weight's place.
    std::string_view meta;
};

// The length is spelled out, so an eleventh row fails to compile until 10 is raised, while a
// missing row still compiles and leaves a last entry with empty strings and the enumerator of
// value zero. Row order is display order. The views point at string literals, which live as long
// as the program, so they cannot dangle.
constexpr std::array<ScaleRow, 10> SCALE{{
    {o::TypographyType::H1, "h1", "36 / 600"},
    {o::TypographyType::H2, "h2", "30 / 600"},
    {o::TypographyType::H3, "h3", "24 / 600"},
    {o::TypographyType::H4, "h4", "20 / 600"},
    {o::TypographyType::H5, "h5", "18 / 600"},
    {o::TypographyType::H6, "h6", "16 / 600"},
    {o::TypographyType::Body, "body", "16 / 400"},
    {o::TypographyType::BodySm, "body-sm", "14 / 400"},
    {o::TypographyType::BodyXs, "body-xs", "12 / 400"},
    {o::TypographyType::Code, "code", "14 / mono"},
}};

}  // namespace

ui::AnyElement typography_page(ui::App& app) {
    const Page page(Page::Typography);
    const ui::Hsla muted = o::ActiveTheme::colors(app).muted;

    std::vector<DemoSection> sections;
    sections.reserve(7);
    // The long paragraph sample makes no `kind` call, so it shows what the builder gives by
    // default.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(wide_col(
            o::Typography("Build better interfaces").kind(o::TypographyType::H1),
            o::Typography("Typography that stays semantic").kind(o::TypographyType::H2),
            o::Typography("Composable by default").kind(o::TypographyType::H3),
            o::Typography("Small heading").kind(o::TypographyType::H4),
            o::Typography("Typography draws on the framework's text element, with semantic typography types and "
                          "builders that compose any children."),
            o::Typography("Smaller muted body copy for secondary descriptions.")
                .kind(o::TypographyType::BodySm)
                .color(o::TextColor::Muted),
            o::Typography("target_link_libraries(app PRIVATE orvane::components)").kind(o::TypographyType::Code))));
    // The transform view is lazy: the lambda runs as the rows are iterated, and it reaches the
    // muted colour by reference.
    sections.emplace_back("Scale", ORVANE_SPECIMEN(col(els(SCALE | std::views::transform([&](const ScaleRow& r) {
                              // The caption column is 110px wide and the gap 24px, so samples
                              // start 134px in whatever the length of the name. The family is set
                              // on every row, body kinds included, so the rows differ by kind and
                              // not by typeface.
                              return ui::div()
                                  .flex()
                                  .flex_row()
                                  .items_center()
                                  .gap(ui::px(24))
                                  .child(ui::div()
                                             .flex()
                                             .flex_col()
                                             .w(ui::px(110))
                                             .child(ui::div().text_size(13).font_weight(ui::FontWeight::semibold()).child(ui::Text(ui::SharedString(r.name))))
                                             .child(ui::div().text_size(11).text_color(muted).child(ui::Text(ui::SharedString(r.meta)))))
                                  .child(o::Typography("Build better interfaces").kind(r.kind).font_family(ui::SharedString(ui::text::MONO_FONT)));
                          })))));
    // `heading` takes its level as a number where `kind` takes an enumerator. The helpers return
    // builders, which is why `radius` can still be chained onto the code sample.
    sections.emplace_back(
        "Primitives",
        ORVANE_SPECIMEN(col(o::Typography::heading(3, "Dashboard"),
                            o::Typography::paragraph(o::ParagraphSize::Base, "Paragraph supports base, sm and xs sizes."),
                            o::Typography::code("find_package(orvane REQUIRED)").radius(2))));
    sections.emplace_back(
        "Prose",
        ORVANE_SPECIMEN(col(o::Prose()
                                .child(o::Typography::heading(4, "Body heading"))
                                .child(o::Typography::paragraph(
                                    o::ParagraphSize::Base,
                                    "Prose applies the shared typographic rhythm to already-semantic children.")))));
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(col(o::Prose().child(o::Typography::paragraph(
            o::ParagraphSize::Base, "A paragraph inside Prose carries its own body metrics.")))),
        "`Prose` supplies only the foreground text colour; the framework has no per-tag selectors, so the per-tag "
        "descendant styles of a typographic stylesheet (headings h1 to h6, paragraphs, code, links, lists) cannot be "
        "inherited; children must already be semantic elements.");
    // Each sample after the first changes one setting, colour or weight, and none sets a kind, so
    // differences between lines come from that setting alone.
    sections.emplace_back(
        "Colors & weights",
        ORVANE_SPECIMEN(col(o::Typography("Default foreground"),
                            o::Typography("Muted foreground").color(o::TextColor::Muted),
                            o::Typography("Medium body").weight(o::FontWeight::Medium),
                            o::Typography("Semibold body").weight(o::FontWeight::Semibold),
                            o::Typography("Bold body").weight(o::FontWeight::Bold))));
    // The truncating sample sits in a box of its own because an ellipsis needs a bounded width;
    // without the 220px limit the line would have the whole column to run into.
    sections.emplace_back(
        "Alignment & truncation",
        ORVANE_SPECIMEN(col(
            o::Typography("Centered against the measure").align(o::TextAlign::Center),
            o::Typography("Aligned to the end").align(o::TextAlign::End),
            o::Typography("Justified text falls back to start alignment: the framework cannot justify text.")
                .align(o::TextAlign::Justify),
            ui::div().w(ui::px(220)).child(
                o::Typography("A long line that truncates to a single ellipsis at the edge of its 220px box instead of "
                              "wrapping.")
                    .truncate(true)))));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
