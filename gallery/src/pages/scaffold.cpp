#include "pages/scaffold.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "control/globals.hpp"
#include "highlight/snippet.hpp"
#include "highlight/text_memo.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/code_block.hpp"
#include "pages/dot_grid.hpp"
#include "pages/specimens.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {

constexpr float PAGE_WIDTH = 860;
constexpr float PAGE_GAP = 20;
constexpr float PAGE_TOP_MARGIN = 4;
constexpr float CARD_RADIUS = 14;
constexpr float CARD_PADDING = 28;
constexpr float STAGE_GAP = 16;
constexpr float STAGE_MIN_HEIGHT = 260;

ui::Text text(std::string_view s) { return ui::Text(ui::SharedString(s)); }

ui::Div card(const orvane::ThemeColors& c, const orvane::LayoutTheme& l) {
    return ui::div()
        .rounded(CARD_RADIUS)
        .border(1)
        .border_color(c.border)
        .bg(c.background)
        .shadow(l.surface_shadow);
}

ui::AnyElement specimen_card(ui::AnyElement specimen, const ui::SharedString& code_id, const ui::SharedString& code,
                             ui::App& app) {
    const auto& c = orvane::ActiveTheme::colors(app);
    auto stage = ui::div()
                     .relative()
                     .flex()
                     .flex_col()
                     .items_center()
                     .justify_center()
                     .gap(ui::px(STAGE_GAP))
                     .p(ui::px(CARD_PADDING))
                     .min_h(ui::px(STAGE_MIN_HEIGHT))
                     .child(dot_layer(dot_color(c.muted)))
                     .child(std::move(specimen));
    return card(c, orvane::ActiveTheme::layout(app))
        .flex()
        .flex_col()
        .overflow_hidden()
        .child(std::move(stage))
        .child(DocsCodeBlock(code_id, code, true));
}

}  // namespace

ui::Div page_header(std::string_view title, std::string_view description, std::string_view import_line,
                    ui::App& app) {
    auto page = ui::div()
                    .w(ui::px(PAGE_WIDTH))
                    .max_w(ui::relative(1))
                    .flex()
                    .flex_col()
                    .gap(ui::px(PAGE_GAP))
                    .child(ui::div()
                               .text_size(30)
                               .line_height(ui::LineHeight::pixels(38))
                               .font_weight(ui::FontWeight::bold())
                               .child(text(title)))
                    .child(ui::div()
                               .text_size(15.5f)
                               .line_height(ui::LineHeight::pixels(26))
                               .text_color(orvane::ActiveTheme::colors(app).muted)
                               .child(text(description)));
    if (!import_line.empty()) page.child(code_block(import_line));
    return page;
}

ui::AnyElement section_heading(std::string_view title) {
    return ui::div().child(ui::div().text_size(20).font_weight(ui::FontWeight::semibold()).child(text(title)));
}

ui::AnyElement para(std::string_view s, ui::App& app) {
    return ui::div()
        .text_size(14.5f)
        .line_height(ui::LineHeight::pixels(24))
        .text_color(orvane::ActiveTheme::colors(app).foreground)
        .max_w(ui::px(720))
        .child(text(s));
}

ui::AnyElement muted_para(std::string_view s, ui::App& app) {
    return ui::div()
        .text_size(14)
        .line_height(ui::LineHeight::pixels(20))
        .text_color(orvane::ActiveTheme::colors(app).muted)
        .child(text(s));
}

bool section_wanted(std::string_view title, ui::App& app) { return control::section_filter(app).want(title); }

std::string section_code_id(std::string_view page_title, std::string_view section_title) {
    std::string id;
    id.reserve(page_title.size() + section_title.size() + 6);
    id.append(page_title).append("-").append(section_title).append("-code");
    return id;
}

namespace {

// Snippets and import lines are fixed texts, so each section's text is worked out once.
const ui::SharedString& shown_section_code(std::string_view import_line, std::string_view snippet) {
    static TextMemo<ui::SharedString> memo;
    return memo.get(import_line, snippet, [&] {
        std::string formatted = format_snippet(check_snippet(snippet));
        if (import_line.empty()) return ui::SharedString(std::move(formatted));
        std::string shown;
        shown.reserve(import_line.size() + 2 + formatted.size());
        shown.append(import_line).append("\n\n").append(formatted);
        return ui::SharedString(std::move(shown));
    });
}

const ui::SharedString& shown_code_id(std::string_view page_title, std::string_view section_title) {
    static TextMemo<ui::SharedString> memo;
    return memo.get(page_title, section_title, [&] { return ui::SharedString(section_code_id(page_title, section_title)); });
}

}  // namespace

std::string section_code(std::string_view import_line, std::string_view snippet) {
    return shown_section_code(import_line, snippet).str();
}

ui::AnyElement component_page(std::string_view title, std::string_view description, std::string_view import_line,
                              const std::vector<DemoSection>& sections, ui::App& app) {
    // Every specimen is built, so a requested one counts as found even in a section the filter hides;
    // the hidden ones are then dropped before their snippets are checked or formatted.
    std::vector<ui::AnyElement> specimens;
    specimens.reserve(sections.size());
    for (const DemoSection& section : sections) specimens.push_back(section.specimen());

    ui::Div page = page_header(title, description, import_line, app);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const DemoSection& section = sections[i];
        if (!section_wanted(section.title, app)) continue;
        const ui::SharedString& code = shown_section_code(import_line, section.code);
        page.mt(ui::px(PAGE_TOP_MARGIN)).child(section_heading(section.title));
        if (section.note) page.child(para(*section.note, app));
        page.child(specimen_card(std::move(specimens[i]), shown_code_id(title, section.title), code, app));
    }
    return page;
}

ui::AnyElement docs_page(std::string_view title, std::string_view description, std::string_view import_line,
                         const std::vector<DocSection>& sections, ui::App& app) {
    ui::Div page = page_header(title, description, import_line, app);
    for (const DocSection& section : sections) {
        if (!section_wanted(section.title, app)) continue;
        page.mt(ui::px(PAGE_TOP_MARGIN))
            .child(section_heading(section.title))
            .child(card(orvane::ActiveTheme::colors(app), orvane::ActiveTheme::layout(app))
                       .relative()
                       .flex()
                       .flex_col()
                       .p(ui::px(CARD_PADDING))
                       .child(section.body()));
    }
    return page;
}

ui::AnyElement preview_answer(const std::vector<DemoSection>& sections, ui::App& app) {
    const bool requested = control::specimen_filter(app).requested().has_value();
    for (const DemoSection& section : sections) {
        if (!section_wanted(section.title, app)) continue;
        // Found counts for this section's build alone: a mark left by anything built before it does
        // not make this section the answer.
        const bool found_before = specimen_found(app);
        ui::AnyElement specimen = section.specimen();
        if (!requested || (specimen_found(app) && !found_before)) return specimen_preview(std::move(specimen), app);
    }
    return ui::div();
}

ui::AnyElement component_page_or_preview(std::string_view title, std::string_view description,
                                         std::string_view import_line, const std::vector<DemoSection>& sections,
                                         ui::App& app) {
    if (control::preview_mode(app)) return preview_answer(sections, app);
    return component_page(title, description, import_line, sections, app);
}

}  // namespace gallery::pages
