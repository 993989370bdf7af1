#include "pages/scaffold.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/globals.hpp"
#include "highlight/prebuilt.hpp"
#include "highlight/text_memo.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/code_block.hpp"
#include "pages/dot_grid.hpp"
#include "pages/prose.hpp"
#include "pages/reference.hpp"
#include "pages/specimens.hpp"
#include "ui/arena.hpp"
#include "ui/list.hpp"
#include "ui/scroll.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {

constexpr float PAGE_GAP = 20;
constexpr float PAGE_TOP_MARGIN = 4;
constexpr float CARD_RADIUS = 14;
constexpr float CARD_PADDING = 28;
constexpr float STAGE_GAP = 16;
constexpr float STAGE_MIN_HEIGHT = 260;
constexpr float PARA_LINE_HEIGHT = 24;

ui::Text text(std::string_view s) { return ui::Text(ui::SharedString(s)); }

ui::Div card(const orvane::ThemeColors& c, const orvane::LayoutTheme& l) {
    return ui::div()
        .rounded(CARD_RADIUS)
        .border(1)
        .border_color(c.border)
        .bg(c.background)
        .shadow(l.surface_shadow);
}

// The ids a specimen card gives its parts.
struct CardIds {
    ui::SharedString code, stage, specimen;
};

// The specimen centred on its stage by auto margins, which give way when it is wider than the stage:
// it then starts at the stage's edge and the stage scrolls sideways to its end, where centring would
// cut both ends. A box takes the margins itself (a wrapper would lay its whole tree out once more);
// any other element is held by a box as wide as the stage at least, centred in it.
ui::AnyElement centred_specimen(ui::AnyElement specimen, const ui::SharedString& selector) {
    if (ui::Div* d = specimen.as<ui::Div>()) {
        d->mx_auto();
        if (d->debug_selector().empty()) d->debug_selector(selector);
        return specimen;
    }
    return ui::div()
        .debug_selector(selector)
        .mx_auto()
        .min_w(ui::relative(1))
        .flex()
        .flex_col()
        .items_center()
        .child(std::move(specimen));
}

ui::AnyElement specimen_card(ui::AnyElement specimen, const CardIds& ids, const ui::SharedString& code, ui::App& app) {
    const auto& c = orvane::ActiveTheme::colors(app);
    auto stage = ui::div()
                     .id(ids.stage)
                     .relative()
                     .flex()
                     .flex_col()
                     .items_center()
                     .justify_center()
                     .gap(ui::px(STAGE_GAP))
                     .p(ui::px(CARD_PADDING))
                     .min_h(ui::px(STAGE_MIN_HEIGHT))
                     .overflow_x_scroll()
                     .child(dot_layer(dot_color(c.muted)))
                     .child(centred_specimen(std::move(specimen), ids.specimen));
    return card(c, orvane::ActiveTheme::layout(app))
        .flex()
        .flex_col()
        .overflow_hidden()
        .child(std::move(stage))
        .child(DocsCodeBlock(ids.code, code, true));
}

}  // namespace

ui::Div page_header(std::string_view title, std::string_view description, std::string_view import_line,
                    ui::App& app) {
    auto page = ui::div()
                    .w(ui::px(PAGE_COLUMN_WIDTH))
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
                               .child(prose_text(description, app)));
    if (!import_line.empty()) page.child(code_block(import_line));
    return page;
}

ui::AnyElement section_heading(std::string_view title, ui::App& app) {
    return ui::div().child(
        ui::div().text_size(20).font_weight(ui::FontWeight::semibold()).child(prose_text(title, app)));
}

namespace {

ui::AnyElement outcome_line_over(ui::Div room, std::string_view text, ui::App& app) {
    // One line's room and no width of its own while the column measures its content, then the column's
    // whole width: the text laid over that room wraps at it, so the column's size never depends on it.
    return ui::div().relative().w(ui::px(0)).min_w(ui::relative(1)).h(ui::px(PARA_LINE_HEIGHT)).child(
        std::move(room)
            .absolute()
            .top(ui::px(0))
            .left(ui::px(0))
            .right(ui::px(0))
            .debug_selector("outcome-line")
            .child(para(text, app)));
}

}  // namespace

ui::AnyElement outcome_line(std::string_view text, ui::App& app) { return outcome_line_over(ui::div(), text, app); }

ui::AnyElement centred_outcome_line(std::string_view text, ui::App& app) {
    return outcome_line_over(ui::div().flex().flex_col().items_center().text_center(), text, app);
}

ui::AnyElement para(std::string_view s, ui::App& app) {
    return ui::div()
        .text_size(14.5f)
        .line_height(ui::LineHeight::pixels(PARA_LINE_HEIGHT))
        .text_color(orvane::ActiveTheme::colors(app).foreground)
        .max_w(ui::px(720))
        // A readout of what a user typed may hold a word longer than any line: it breaks where it must,
        // and its box sized to the content never grows around it.
        .wrap_anywhere()
        .child(prose_text(s, app));
}

ui::AnyElement muted_para(std::string_view s, ui::App& app) {
    return ui::div()
        .text_size(14)
        .line_height(ui::LineHeight::pixels(20))
        .text_color(orvane::ActiveTheme::colors(app).muted)
        .child(prose_text(s, app));
}

bool section_wanted(std::string_view title, ui::App& app) { return control::section_filter(app).want(title); }

namespace {

std::string section_part_id(std::string_view page_title, std::string_view section_title, std::string_view part) {
    std::string id;
    id.reserve(page_title.size() + section_title.size() + part.size() + 2);
    id.append(page_title).append("-").append(section_title).append("-").append(part);
    return id;
}

}  // namespace

std::string section_code_id(std::string_view page_title, std::string_view section_title) {
    return section_part_id(page_title, section_title, "code");
}

std::string section_stage_id(std::string_view page_title, std::string_view section_title) {
    return section_part_id(page_title, section_title, "stage");
}

std::string section_specimen_id(std::string_view page_title, std::string_view section_title) {
    return section_part_id(page_title, section_title, "specimen");
}

namespace {

// Snippets and import lines are fixed texts, so each section's text is worked out once.
const ui::SharedString& shown_section_code(std::string_view import_line, std::string_view snippet) {
    static TextMemo<ui::SharedString> memo;
    return memo.get(import_line, snippet, [&] {
        std::string formatted = shown_snippet(snippet);
        if (import_line.empty()) return ui::SharedString(std::move(formatted));
        std::string shown;
        shown.reserve(import_line.size() + 2 + formatted.size());
        shown.append(import_line).append("\n\n").append(formatted);
        return ui::SharedString(std::move(shown));
    });
}

const CardIds& card_ids(std::string_view page_title, std::string_view section_title) {
    static TextMemo<CardIds> memo;
    return memo.get(page_title, section_title, [&] {
        return CardIds{ui::SharedString(section_code_id(page_title, section_title)),
                       ui::SharedString(section_stage_id(page_title, section_title)),
                       ui::SharedString(section_specimen_id(page_title, section_title))};
    });
}

}  // namespace

std::string section_code(std::string_view import_line, std::string_view snippet) {
    return shown_section_code(import_line, snippet).str();
}

namespace {

// How far beyond the viewport the page's sections are built. Every built section is rebuilt, laid out
// and painted every frame, and one that scrolls in is built in the frame that shows it whatever the
// margin; the margin only has to hold what a section just out of view draws into it (a shadow, a focus
// ring).
constexpr float PAGE_OVERDRAW = 100;
// The content area's inner margins: the page column sits this far from its edges, and the first and
// last rows carry the vertical ones so they scroll with the page.
constexpr float CONTENT_PADDING_X = 36;
constexpr float CONTENT_PADDING_Y = 28;

// What a section row shows under its heading.
enum class RowKind : std::uint8_t {
    Specimen,   // the specimen on its stage above the snippet's code block
    Guide,      // a guide section's body on a plain card
    Reference,  // an API reference table or note, as built
};

// A section of the page: its heading, optional note and body, shown in one row of the page list after
// the header, or in several for a long reference table.
struct SectionRow {
    std::string_view title;
    std::optional<std::string_view> note;
    std::string_view code;  // a component section's snippet
    ui::AnyElement body;    // the specimen or guide body, built with the page
    RowKind kind = RowKind::Specimen;
    // A reference section's body, piece by piece, each built with its row.
    std::function<ui::AnyElement(ui::App&, std::size_t)> reference;
    std::size_t pieces = 1;
};

// A row of the page list after the header: a piece of a section (the first carries its heading).
struct RowPiece {
    std::uint32_t section, piece;
};

// What the page list's rows are built from; lives as long as the frame's list.
struct PageRows {
    explicit PageRows(std::pmr::memory_resource* arena) : sections(arena), rows(arena) {}
    std::string_view title, description, import_line;
    std::pmr::vector<SectionRow> sections;
    std::pmr::vector<RowPiece> rows;  // in order, once every section is added

    void add(SectionRow section) {
        const auto index = static_cast<std::uint32_t>(sections.size());
        for (std::size_t p = 0; p < section.pieces; ++p) rows.push_back({index, static_cast<std::uint32_t>(p)});
        sections.push_back(std::move(section));
    }
};

// The list's scroll position, kept across frames while the same sections are shown; another page or
// another set of sections starts at the top.
struct PageScroll {
    ui::ListState list{0, PAGE_OVERDRAW};
    mutable std::string title;
    mutable std::vector<std::size_t> shown;
};

const PageScroll& page_scroll(ui::Window& window, ui::App& app) {
    static const ui::ElementId key("page-sections");
    return window.keyed_state<PageScroll>(key, [] { return PageScroll{}; }).read(app);
}

using Shown = std::pmr::vector<std::size_t>;  // the indices of the shown sections, from the frame arena

ui::ListState page_list_state(std::string_view title, const Shown& shown, std::size_t rows, ui::App& app) {
    ui::Window* window = app.drawing_window();
    if (!window) return ui::ListState(rows, PAGE_OVERDRAW);
    const PageScroll& scroll = page_scroll(*window, app);
    if (scroll.title != title || !std::ranges::equal(scroll.shown, shown) || scroll.list.item_count() != rows) {
        scroll.title.assign(title);
        scroll.shown.assign(shown.begin(), shown.end());
        scroll.list.reset(rows);
    }
    return scroll.list;
}

// One section's row: the page column's gap above it, and the content's bottom margin under the last.
ui::Div section_row(bool last) {
    auto row = ui::div()
                   .w(ui::px(PAGE_COLUMN_WIDTH))
                   .max_w(ui::relative(1))
                   .flex()
                   .flex_col()
                   .gap(ui::px(PAGE_GAP))
                   .pt(ui::px(PAGE_GAP));
    if (last) row.pb(ui::px(CONTENT_PADDING_Y));
    return row;
}

ui::AnyElement build_page_row(PageRows& page, std::size_t index, ui::App& app) {
    const bool last = index == page.rows.size();
    if (index == 0) {
        ui::Div header = page_header(page.title, page.description, page.import_line, app).pt(ui::px(CONTENT_PADDING_Y));
        if (last) header.pb(ui::px(CONTENT_PADDING_Y));
        return header;
    }
    const RowPiece at = page.rows[index - 1];
    SectionRow& section = page.sections[at.section];
    if (at.piece > 0) {
        // A later piece of a table: straight under the one before, in the page column.
        ui::Div row = ui::div().w(ui::px(PAGE_COLUMN_WIDTH)).max_w(ui::relative(1)).flex().flex_col();
        if (last) row.pb(ui::px(CONTENT_PADDING_Y));
        return std::move(row).child(section.reference(app, at.piece));
    }
    ui::Div row = section_row(last).child(section_heading(section.title, app));
    if (section.kind == RowKind::Reference) return std::move(row).child(section.reference(app, 0));
    if (section.kind == RowKind::Guide) {
        return std::move(row).child(card(orvane::ActiveTheme::colors(app), orvane::ActiveTheme::layout(app))
                                        .relative()
                                        .flex()
                                        .flex_col()
                                        .p(ui::px(CARD_PADDING))
                                        .child(std::move(section.body)));
    }
    if (section.note) row.child(para(*section.note, app));
    const ui::SharedString& code = shown_section_code(page.import_line, section.code);
    return std::move(row).child(
        specimen_card(std::move(section.body), card_ids(page.title, section.title), code, app));
}

// The page as a variable-height list: the header, then one row per shown section. Only the rows near
// the viewport are laid out and painted; the rest stay unbuilt (a component section's specimen is
// built with the page all the same, and dropped).
ui::AnyElement page_list(std::shared_ptr<PageRows> rows, const Shown& shown, ui::App& app) {
    ui::ListState state = page_list_state(rows->title, shown, rows->rows.size() + 1, app);
    // The page's top margin applies once any section follows the header.
    const bool any_section = !rows->sections.empty();
    // The reference tables are text alone: a Tab step passes them without building them.
    ui::RowPredicate plain = [page = rows](std::size_t index) {
        return index > 0 && page->sections[page->rows[index - 1].section].kind == RowKind::Reference;
    };
    return ui::list(std::move(state),
                    [rows = std::move(rows)](std::size_t index, ui::Window&, ui::App& app) -> ui::AnyElement {
                        return build_page_row(*rows, index, app);
                    })
        .plain_rows(std::move(plain))
        .size_full()
        .mt(ui::px(any_section ? PAGE_TOP_MARGIN : 0))
        .px(ui::px(CONTENT_PADDING_X));
}

std::shared_ptr<PageRows> page_rows(std::string_view title, std::string_view description, std::string_view import_line) {
    std::pmr::memory_resource* arena = ui::FrameArena::current();
    auto rows = std::allocate_shared<PageRows>(std::pmr::polymorphic_allocator<PageRows>(arena), arena);
    rows->title = title;
    rows->description = description;
    rows->import_line = import_line;
    return rows;
}

}  // namespace

ui::ListState page_list_state(ui::Window& window, ui::App& app) { return page_scroll(window, app).list; }

ui::AnyElement component_page(std::string_view title, std::string_view description, std::string_view import_line,
                              const std::vector<DemoSection>& sections, ui::App& app) {
    // The reference sections come first, before anything of the page is built.
    std::vector<ReferenceSection> references = reference_sections(import_line, sections, app);
    // Every specimen is built, so a requested one counts as found even in a section the filter hides;
    // the hidden ones are then dropped before their snippets are checked or formatted.
    auto rows = page_rows(title, description, import_line);
    rows->sections.reserve(sections.size());
    Shown shown(ui::FrameArena::current());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const DemoSection& section = sections[i];
        ui::AnyElement specimen = section.specimen();
        if (!section_wanted(section.title, app)) continue;
        shown.push_back(i);
        rows->add({section.title, section.note, section.code, std::move(specimen)});
    }
    for (std::size_t i = 0; i < references.size(); ++i) {
        if (!section_wanted(references[i].title, app)) continue;
        shown.push_back(sections.size() + i);
        rows->add({references[i].title, std::nullopt, {}, {}, RowKind::Reference, std::move(references[i].piece),
                   references[i].pieces});
    }
    return page_list(std::move(rows), shown, app);
}

ui::AnyElement docs_page(std::string_view title, std::string_view description, std::string_view import_line,
                         const std::vector<DocSection>& sections, ui::App& app) {
    auto rows = page_rows(title, description, import_line);
    rows->sections.reserve(sections.size());
    Shown shown(ui::FrameArena::current());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (!section_wanted(sections[i].title, app)) continue;
        shown.push_back(i);
        rows->add({sections[i].title, std::nullopt, {}, sections[i].body(), RowKind::Guide});
    }
    return page_list(std::move(rows), shown, app);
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
