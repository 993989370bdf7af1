#pragma once
// The documentation pages' frame: a header (title, description, import line), then one block per
// section the section filter wants, as a variable-height list that fills its box and scrolls itself,
// so only the sections near the viewport are laid out and painted. Component pages show each section's live specimen on a dotted
// stage above the snippet that builds it; guide pages show free-form bodies in plain cards. In
// preview mode a component page answers with one specimen alone instead.
//
// A section's specimen is built by a function, and its snippet is the text of the very expression
// that builds it. The full page builds every section's specimen, so the specimen filter meets a
// requested specimen even where the section filter hides its section, and then drops the hidden
// sections unrendered; a preview builds only the sections it walks:
//
//     component_page("Button", description, import_line,
//                    {{"Usage", ORVANE_SPECIMEN(specimen_body("btn-usage", o::Button("save").label("Save"), app))}},
//                    app);

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/element.hpp"
#include "ui/scroll.hpp"

namespace gallery::pages {

// A specimen and the source text of the expression that builds it.
struct Specimen {
    std::function<ui::AnyElement()> build;
    std::string_view code;
};

// Evaluates the expression when the section is built and keeps its text as the section's snippet.
// The expression may use the enclosing function's locals (app, window, the Gallery's context).
#define ORVANE_SPECIMEN(...)                                                                              \
    ::gallery::pages::Specimen {                                                                          \
        [&]() -> ::ui::AnyElement { return ::ui::AnyElement(__VA_ARGS__); }, std::string_view(#__VA_ARGS__) \
    }

// One section of a component page.
struct DemoSection {
    DemoSection(std::string_view title, Specimen specimen, std::optional<std::string_view> note = std::nullopt)
        : title(title), specimen(std::move(specimen.build)), note(note), code(specimen.code) {}

    std::string_view title;                   // the heading; what the section filter looks at
    std::function<ui::AnyElement()> specimen;  // called by every full-page build and by previews that walk it
    std::optional<std::string_view> note;      // a paragraph between heading and stage
    std::string_view code;                     // the snippet, as captured
};

// One section of a guide page: a heading and a free-form body built only when shown.
struct DocSection {
    std::string_view title;
    std::function<ui::AnyElement()> body;
};

// ---- text helpers every documentation page uses

// The width of the page column in a window wide enough for it.
inline constexpr float PAGE_COLUMN_WIDTH = 860;

// The page column (860 px at most, children 20 px apart) holding the title, the muted description and,
// when `import_line` is not empty, its code block. Callers go on adding sections to it.
[[nodiscard]] ui::Div page_header(std::string_view title, std::string_view description, std::string_view import_line,
                                  ui::App& app);
// A section's title; like the texts below, its backquoted spans show as inline code.
[[nodiscard]] ui::AnyElement section_heading(std::string_view title, ui::App& app);
// Body text, at most 720 px wide. Like every paragraph of the pages (the header's description too),
// its backquoted spans show as inline code and `*word*` as emphasis (`prose_text`).
[[nodiscard]] ui::AnyElement para(std::string_view text, ui::App& app);
// A line reporting what a form did, under it in a column: it takes one line's room and no width, its
// text wrapping at the column's width and running on below, so a new outcome never resizes the column
// and moves the form.
[[nodiscard]] ui::AnyElement outcome_line(std::string_view text, ui::App& app);
// The same line centred, under or over a demo that stands centred in its column (a dialog's trigger).
[[nodiscard]] ui::AnyElement centred_outcome_line(std::string_view text, ui::App& app);
// Smaller text in the muted colour.
[[nodiscard]] ui::AnyElement muted_para(std::string_view text, ui::App& app);

// Whether a section of this title is shown; marks the section filter's fragments it contains.
bool section_wanted(std::string_view title, ui::App& app);

// ---- scaffolds

// The ids a component-page section derives from its page and title. Its code block: "<page>-<section>-code".
[[nodiscard]] std::string section_code_id(std::string_view page_title, std::string_view section_title);
// The stage a section's specimen stands on, "<page>-<section>-stage", which scrolls sideways when the
// specimen is wider; and the debug selector of the specimen's box there, "<page>-<section>-specimen".
[[nodiscard]] std::string section_stage_id(std::string_view page_title, std::string_view section_title);
[[nodiscard]] std::string section_specimen_id(std::string_view page_title, std::string_view section_title);
// The text a section's code block shows and copies: the import line, an empty line, then the
// checked and formatted snippet (the snippet alone when there is no import line).
[[nodiscard]] std::string section_code(std::string_view import_line, std::string_view snippet);

[[nodiscard]] ui::AnyElement component_page(std::string_view title, std::string_view description,
                                            std::string_view import_line, const std::vector<DemoSection>& sections,
                                            ui::App& app);
[[nodiscard]] ui::AnyElement docs_page(std::string_view title, std::string_view description,
                                       std::string_view import_line, const std::vector<DocSection>& sections,
                                       ui::App& app);

// The scroll state of the documentation page list that `window` draws (a row for the header, then
// one per shown section); tests scroll it to reach a section.
[[nodiscard]] ui::ListState page_list_state(ui::Window& window, ui::App& app);

// A component page's answer in preview mode: the first wanted section's specimen on the preview
// surface or, when a specimen is requested, the specimen of the first wanted section whose build met
// it; an empty box when none does.
[[nodiscard]] ui::AnyElement preview_answer(const std::vector<DemoSection>& sections, ui::App& app);

// What a component page builder returns: the preview answer in preview mode, else the page.
[[nodiscard]] ui::AnyElement component_page_or_preview(std::string_view title, std::string_view description,
                                                       std::string_view import_line,
                                                       const std::vector<DemoSection>& sections, ui::App& app);

}  // namespace gallery::pages
