// The Table page: the data table's sections in page order. Most tables start from `build`, three demo
// people in the Name, Role and Status columns. The controlled demos (sorting, row and cell selection,
// column order) store what their table reports in the Gallery and pass it back on the next frame; the
// table never sorts, so the Sorting section orders its own rows. Every table carries its own id, under
// which it keeps what it remembers between frames.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/pagination.hpp"
#include "orvane/components/table.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// The page's recurring cast; their names sort byte-wise as the third before the first before the second.
struct DemoPerson {
    // The text fields are views that own nothing. They have to point at string literals, because
    // `lasting` passes them on by reference to elements that outlive the call.
    std::string_view name;
    std::string_view role;
    std::string_view status;
    // The chip colour that goes with `status`, kept beside it so that the two change together:
    // "Paused" is paired with Warning.
    o::Color color;
};
// Several sections use these entries by position and write the role or status next to them as a
// literal, and Frozen Columns pairs its own rows with them by index. Reordering the array would
// put a name beside another person's role there, so those sections have to follow.
constexpr std::array<DemoPerson, 3> PEOPLE{{{"Kestrel Vane", "CEO", "Active", o::Color::Success},
                                            {"Marisol Quint", "Tech Lead", "Paused", o::Color::Warning},
                                            {"Bram Oakhurst", "Designer", "Vacation", o::Color::Danger}}};

// Used by the Usage section alone. It has an email for the fourth column and no colour, because
// that table shows the status as plain text instead of a chip.
struct UsagePerson {
    std::string_view name;
    std::string_view role;
    std::string_view status;
    std::string_view email;
};
constexpr std::array<UsagePerson, 4> USAGE_PEOPLE{{{"Talia Renwick", "CEO", "Active", "talia.renwick@example.com"},
                                                   {"Oren Flaxley", "CTO", "Active", "oren.flaxley@example.com"},
                                                   {"Sunniva Holt", "CMO", "On Leave", "sunniva.holt@example.com"},
                                                   {"Dario Penmarch", "CFO", "Active", "dario.penmarch@example.com"}}};

// Text in static storage (the page's constant tables and string literals), referenced, not copied:
// every specimen is built on every frame, shown or not.
ui::SharedString lasting(std::string_view text) { return ui::SharedString::from_static(text); }

// A plain cell showing text in static storage.
ui::AnyElement cell(std::string_view text) { return ui::Text(lasting(text)); }

// Takes both the label and the colour from the same person, so a chip cannot show one person's
// status in another's colour. The label goes through `lasting`, which requires `status` to be
// static text.
o::Chip status_chip(const DemoPerson& person) {
    return o::Chip().color(person.color).size(o::Size::Sm).child(o::ChipLabel().child(ui::Text(lasting(person.status))));
}

// The three demo people as a flat table of Name, Role and Status under `id`; typeahead matches the names.
o::Table build(std::string_view id) {
    // The id is referenced, not copied, so callers have to pass a string literal or other static
    // text; a view into a temporary string would dangle. The header order given here is repeated
    // in the `labels` arrays of the Column Reordering and Cell Selection sections, which turn
    // column indices back into names.
    o::Table table = o::Table({"Name", "Role", "Status"}).id(lasting(id));
    // Each builder call consumes the table and returns it, so the result is assigned back before
    // the next round; without the assignment the loop would go on with a moved-from table. The
    // text for typeahead is passed separately because the cells are already built elements.
    for (const DemoPerson& person : PEOPLE)
        table = std::move(table).tree_row(
            o::TableRow(cell(person.name), cell(person.role), status_chip(person)).text_value(lasting(person.name)));
    // The rows carry no explicit key and the table has no selection, sorting or callbacks yet;
    // each section chains what it demonstrates onto the returned value.
    return table;
}

// The Pagination demo's cast, two to a page over three pages.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> PAGED_PEOPLE{{{PEOPLE[0].name, "CEO"},
                                                                                    {PEOPLE[1].name, "Tech Lead"},
                                                                                    {PEOPLE[2].name, "Designer"},
                                                                                    {"Ines Calloway", "Support"},
                                                                                    {"Joaquin Hart", "Sales Manager"},
                                                                                    {"Priya Lindqvist", "Marketing"}}};
// Rows per page. Together with the six entries above it fixes the page count: 6 / 2 = 3.
constexpr std::size_t PAGE_SIZE = 2;
// Has to stay the number of entries divided by `PAGE_SIZE`, rounded up. A seventh person would
// need 4 here, and also in the pager call of the Pagination section, which states its count as a
// literal.
constexpr std::size_t PAGE_COUNT = 3;

}  // namespace

// Turns the float kept in the Gallery's demo values into a page number without ever casting a
// value that does not fit, which would be undefined behaviour. It does not limit the result to the
// pages that exist: 0 and very large numbers can come out, and the Pagination section clamps them
// before it picks rows.
std::size_t table_page_number(float stored) {
    // NaN needs its own test because each comparison with it is false, so it would slip past both
    // range checks and reach the cast. Zero and negative values, negative infinity included, give
    // 0.
    if (std::isnan(stored) || stored <= 0) return 0;
    // The largest float below 2^64 converts exactly; anything at or past 2^64 saturates.
    if (stored >= 18446744073709551616.0f) return std::numeric_limits<std::size_t>::max();
    // The value is now above 0 and below 2^64, and the cast drops the fraction: 2.9 gives 2 and
    // 0.4 gives 0.
    return static_cast<std::size_t>(stored);
}

// The Gallery is read through a const reference while the page is built; changes happen only
// inside the `change(cx, ...)` callbacks, which receive a mutable one when the table reports
// something. A controlled demo therefore needs both halves, the read here and the write in its
// callback. With one missing, the table would either ignore what was stored or never move on.
ui::AnyElement table_docs_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Table);
    // Page numbers count from 1, which is also the fallback passed for a page not chosen yet.
    const std::size_t table_page = table_page_number(gallery.demo_value("tbl-page", 1));
    // Read under the same string that the Expandable Rows callback writes to; the two have to stay
    // equal for a toggled row to stay open.
    const std::vector<ui::SharedString> tbl_expanded = gallery.demo_selection("tbl-expanded");
    // An empty optional means that no sort has been chosen. The Sorting section then leaves its
    // rows in declared order, passes no descriptor to the table and prints "Unsorted".
    const std::optional<o::SortDescriptor> table_sort = gallery.table_sort;
    const std::vector<ui::SharedString> table_selection = gallery.table_selection;
    // Empty until a cell has been selected, which the Cell Selection caption prints as "Selected:
    // nothing".
    const std::optional<o::TableCell> table_selected_cell = gallery.table_selected_cell;
    // Column indices in the order they are shown, so {1, 0, 2} stands for Role, Name, Status.
    const std::vector<std::size_t> table_column_order = gallery.table_column_order;

    std::vector<DemoSection> sections;
    // One slot for each of the twenty sections below, which spares the vector from moving finished
    // sections while it grows.
    sections.reserve(20);
    // The rows are added in a loop, which an expression cannot hold, so a lambda called on the
    // spot builds the table and returns it as the argument. Other sections below use the same
    // form.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(stretch_col([] {
                              o::Table table = o::Table({})
                                                   .id("tbl-usage")
                                                   .column(o::TableColumn("Name").is_row_header(true))
                                                   .column("Role")
                                                   .column("Status")
                                                   .column("Email")
                                                   .sx([](ui::Div d) { return std::move(d).min_w(ui::px(600)); });
                              // The cell order has to follow the four `column` calls above; as
                              // every cell is plain text, a swapped pair would still compile.
                              for (const UsagePerson& p : USAGE_PEOPLE)
                                  table = std::move(table).row(cell(p.name), cell(p.role), cell(p.status), cell(p.email));
                              return table;
                          }())),
                          "Headers use 12px text with 16px lines; cells use 14px text with 20px lines in both ordinary "
                          "and virtual rows.");
    sections.emplace_back(
        "Secondary Variant",
        ORVANE_SPECIMEN(stretch_col(specimen_body(
            "tbl-secondary-variant", build("tbl-secondary-variant").variant(o::TableVariant::Secondary).radius(8), app))),
        "The flat variant keeps a surface-filled rounded header, tertiary separators on every body cell, and no tray "
        "background.");
    // The pending flag is a constant and the load handler does nothing, so this table stays in its
    // loading state and no rows are ever added.
    sections.emplace_back("Async Loading",
                          ORVANE_SPECIMEN(stretch_col(build("tbl-async-loading")
                                                          .is_pending(true)
                                                          .on_load_more([](ui::Window&, ui::App&) {})
                                                          .scroll_offset(0.0f))),
                          "`isPending` covers the table while a request is in flight; `onLoadMore` fires when the last "
                          "row scrolls into view.");
    // The rows are ordered first, then added, and the descriptor is passed last, so that the
    // header and the row order both come from the same stored value. The caption under the table
    // reads that value too.
    sections.emplace_back(
        "Sorting",
        ORVANE_SPECIMEN(stretch_col(
            [&] {
                // The table never sorts: the rows come in the order the stored descriptor asks for.
                std::array<std::array<std::string_view, 3>, 2> rows{{{PEOPLE[0].name, PEOPLE[0].role, PEOPLE[0].status},
                                                                     {PEOPLE[1].name, PEOPLE[1].role, PEOPLE[1].status}}};
                // Without a descriptor this step is skipped and the rows stay as declared, Kestrel
                // Vane before Marisol Quint.
                if (table_sort) {
                    // An index into each row's array: 1 is the role, 0 the name. A column other
                    // than "Role" falls back to the name, which is enough while Name and Role are
                    // the only sortable columns. Making Status sortable would need a case for
                    // index 2 here.
                    const std::size_t by = table_sort->column.view() == "Role" ? 1 : 0;
                    const bool descending = table_sort->direction == o::SortDirection::Descending;
                    // Descending swaps the operands instead of negating the result. Both branches
                    // thus stay strict comparisons, as the sort requires, and rows with equal
                    // values keep their relative order in either direction. By Role, ascending
                    // puts "CEO" before "Tech Lead"; descending gives Marisol Quint first, then
                    // Kestrel Vane.
                    std::ranges::stable_sort(rows, [&](const auto& a, const auto& b) { return descending ? b[by] < a[by] : a[by] < b[by]; });
                }
                // The columns are added one by one instead of through the header list, because
                // sorting and the row header role are set per column.
                o::Table table = o::Table({})
                                     .id("tbl-sorting")
                                     .column(o::TableColumn("Name").allows_sorting(true).is_row_header(true))
                                     .column(o::TableColumn("Role").allows_sorting(true))
                                     .column("Status");
                // These rows hold text only, with no colour, so Status appears as a plain cell
                // here and not as the chip that `build` makes.
                for (const auto& [name, role, status] : rows) table = std::move(table).row(cell(name), cell(role), cell(status));
                // The table takes a descriptor, not an optional, so the call is made only when
                // there is one to dereference.
                if (table_sort) table = std::move(table).sort_descriptor(*table_sort);
                // The callback only stores the descriptor. The rows on screen change when the page
                // is next built and the sort above runs with the new value.
                return std::move(table).on_sort_change(change(cx, [](Gallery& g, const o::SortDescriptor& s) { g.table_sort = s; }));
            }(),
            para(table_sort ? fmt::format("Sorted by {} {}", table_sort->column.view(), table_sort->direction.name()) : std::string("Unsorted"),
                 app))),
        "PageUp moves from the body to the first header — from the top of a virtual body; mid-body it pages by "
        "viewport. Enter sorts a sortable header; Down or PageDown returns to the first or last enabled row.");
    // The callback replaces the stored list with the full set of selected keys the table reports,
    // so it has nothing to merge. The caption counts the same list that is passed to
    // `selected_keys`, which keeps the number in step with the highlighted rows.
    sections.emplace_back(
        "Selection",
        ORVANE_SPECIMEN(stretch_col(
            build("tbl-selection")
                .selection_mode(o::SelectionMode::Multiple)
                .selected_keys(table_selection)
                .on_selection_change(change(cx, [](Gallery& g, const o::TableKeys& keys) { g.table_selection = keys; })),
            para(fmt::format("{} selected", table_selection.size()), app))));
    sections.emplace_back(
        "Expandable Rows",
        ORVANE_SPECIMEN(stretch_col([&] {
            // The tree is built from the leaves up, because `children` takes over a finished
            // vector: `reports` has to be filled before it is moved into the Reports row, and
            // `documents` before it is moved into the Documents row. None of the vectors may be
            // used after its move.
            std::vector<o::TableRow> reports;
            // The explicit key is the name by which a row appears in the list of expanded keys. It
            // has to be unique across the whole tree, not just among siblings, because that list
            // is flat.
            reports.push_back(o::TableRow(cell("Weekly Report"), cell("File"), cell("7/10/2025")).key("weekly"));
            reports.push_back(o::TableRow(cell("Budget"), cell("File"), cell("8/20/2025")).key("budget"));
            std::vector<o::TableRow> documents;
            // A folder inside a folder. Its own children show only when both "documents" and
            // "reports" are in the expanded list, since a collapsed Documents row hides this one
            // as well.
            documents.push_back(o::TableRow(cell("Reports"), cell("Folder"), cell("8/2/2025")).key("reports").children(std::move(reports)));
            documents.push_back(o::TableRow(cell("Contract.pdf"), cell("File"), cell("6/1/2025")).key("contract"));
            std::vector<o::TableRow> photos;
            photos.push_back(o::TableRow(cell("Holiday.jpg"), cell("Image"), cell("5/5/2025")).key("holiday"));
            // Column 0, Title, carries the chevrons. The expanded list is controlled: the callback
            // stores what the table reports under "tbl-expanded", and the copy read at the top of
            // the function comes back in through `expanded_keys`.
            return o::Table({"Title", "Type", "Modified"})
                .id("tbl-expandable-rows")
                .tree_column(0)
                .expanded_keys(tbl_expanded)
                .tree_row(o::TableRow(cell("Documents"), cell("Folder"), cell("8/2/2025")).key("documents").children(std::move(documents)))
                .tree_row(o::TableRow(cell("Photos"), cell("Folder"), cell("5/5/2025")).key("photos").children(std::move(photos)))
                .on_expanded_change(change(cx, [](Gallery& g, const o::TableKeys& keys) { g.set_demo_selection("tbl-expanded", keys); }));
        }())),
        "A row's children are nested under it, and `expandedKeys` decides which parents show theirs. The chevron sits "
        "in the tree column; Right expands the focused parent, and Left collapses it or returns the row cursor to its "
        "parent.");
    sections.emplace_back(
        "Pagination",
        ORVANE_SPECIMEN(stretch_col([&] {
            // The rows of the stored page, kept within the three pages the pager offers.
            const std::size_t start = (std::clamp<std::size_t>(table_page, 1, PAGE_COUNT) - 1) * PAGE_SIZE;
            // One past the last row shown; the minimum keeps the loop inside the array if the last
            // page is not full. Page 3 gives start (3 - 1) * 2 = 4 and end min(6, 6) = 6, so rows
            // 4 and 5 appear and the summary reads "5 to 6 of 6 results". A stored page of 0 is
            // clamped to 1 and gives rows 0 and 1.
            const std::size_t end = std::min(start + PAGE_SIZE, PAGED_PEOPLE.size());
            o::Table table = o::Table({"Name", "Role"}).id("tbl-pagination");
            // The half-open range matches the summary below, which adds 1 to `start` for people
            // who count from one but prints `end` as it is.
            for (std::size_t i = start; i < end; ++i) table = std::move(table).row(cell(PAGED_PEOPLE[i].first), cell(PAGED_PEOPLE[i].second));
            return std::move(table).footer(
                o::Pagination("tbl-pages", table_page, 3)
                    .size(o::Size::Sm)
                    .summary(ui::SharedString(fmt::format("{} to {} of {} results", start + 1, end, PAGED_PEOPLE.size())))
                    .on_change(change(cx, [](Gallery& g, const std::size_t& p) { g.set_demo_value("tbl-page", static_cast<float>(p)); })));
        }())));
    // Three stored values drive this demo: a width each for Name and Role, and a status word. The
    // fallbacks 220 and 180 are written in the caption and again in the column definitions; they
    // have to agree, or the caption would show a wrong width until the first resize.
    sections.emplace_back(
        "Column Resizing",
        ORVANE_SPECIMEN(stretch_col(
            para([&] {
                     // Empty until the first resize starts, which the next line shows as "Ready.";
                     // afterwards it holds "Resizing." or "Saved.".
                     const std::string status = gallery.demo_text_value("tbl-resize-status");
                     // Before anything is stored this gives "Ready. Name: 220px · Role: 180px".
                     // Widths are rounded to whole pixels for the caption only; the columns get
                     // the stored value with its fraction.
                     return fmt::format("{} Name: {:.0f}px · Role: {:.0f}px", status.empty() ? std::string("Ready.") : status,
                                        gallery.demo_value("tbl-resize-name", 220), gallery.demo_value("tbl-resize-role", 180));
                 }(),
                 app),
            o::Table({})
                .id("tbl-column-resizing")
                .column(o::TableColumn("Name").allows_resizing(true).width(gallery.demo_value("tbl-resize-name", 220)).min_width(120))
                .column(o::TableColumn("Role").allows_resizing(true).width(gallery.demo_value("tbl-resize-role", 180)))
                .column(o::TableColumn("Status").default_width(140))
                .row(cell(PEOPLE[0].name), cell("CEO"), cell("Active"))
                .row(cell(PEOPLE[1].name), cell("Tech Lead"), cell("Paused"))
                .on_resize_start(change(cx, [](Gallery& g) { g.set_demo_text_value("tbl-resize-status", "Resizing."); }))
                .on_resize(change(cx, [](Gallery& g, const o::ColumnWidths& widths) {
                    // The report pairs column labels with widths. Labels other than the two below
                    // are passed over, which suits Status: it has just a default width and nothing
                    // stored.
                    for (const auto& [label, width] : widths) {
                        // Matched by the header text, so renaming the column means changing this
                        // string as well; otherwise its new width would no longer be stored and
                        // the column would not follow the drag.
                        if (label.view() == "Name") g.set_demo_value("tbl-resize-name", width);
                        if (label.view() == "Role") g.set_demo_value("tbl-resize-role", width);
                    }
                }))
                .on_resize_end(change(cx, [](Gallery& g) { g.set_demo_text_value("tbl-resize-status", "Saved."); })))),
        "Drag a trailing-edge divider, or focus it with Tab, press Enter, and use the arrow keys. This example feeds "
        "onResize values back as controlled column widths and reports completion through onResizeEnd. Scroll "
        "horizontally to reach wide columns; vertical wheel input does not shift them sideways.");
    // The table gets headers but no `row` call, which is the condition for the message to appear.
    sections.emplace_back("Empty State",
                          ORVANE_SPECIMEN(stretch_col(
                              o::Table({"Name", "Role"}).id("tbl-empty-state").empty_state(ui::Text("No results found")))),
                          "An empty collection renders the empty message in place of rows.");
    // Two virtual tables of a thousand rows, the first with a fixed row height and the second with
    // an estimated one. Both pass functions of the row index instead of rows: one for the key, one
    // that builds the row, and one for its text. All three have to give the same answer each time
    // for the same index, since a row may be built again whenever it scrolls into view.
    sections.emplace_back(
        "Virtualization",
        ORVANE_SPECIMEN(stretch_col(
            o::Table({})
                .id("tbl-virtualization")
                .column(o::TableColumn("Name").is_row_header(true))
                .column("Email")
                .row_height(40)
                .max_h(320)
                .virtual_rows(1000, "virtual-users", [](std::size_t i) { return ui::SharedString(fmt::format("{}", i)); },
                              [](std::size_t i) {
                                  // The strings are made at run time, so they are moved into
                                  // owning shared strings. The `cell` helper would be wrong here:
                                  // it keeps a reference, and these locals end with the call.
                                  auto [name, email] = virtual_user(i);
                                  return o::TableRow(ui::Text(ui::SharedString(std::move(name))), ui::Text(ui::SharedString(std::move(email))));
                              })
                .virtual_text_value([](std::size_t i) { return ui::SharedString(virtual_user(i).first); }),
            para("`estimated_row_height` virtualizes rows whose heights differ, since the framework's measuring list "
                 "measures each row it builds, and `loader_height` fixes the height of the load-more row underneath.",
                 app),
            o::Table({})
                .id("tbl-virtual-var")
                .column(o::TableColumn("Name").is_row_header(true))
                .column("Email")
                .estimated_row_height(44)
                .loader_height(44)
                .max_h(320)
                .is_pending(true)
                .virtual_rows(1000, "virtual-variable-users", [](std::size_t i) { return ui::SharedString(fmt::format("{}", i)); },
                              [](std::size_t i) {
                                  // The same user data as in the fixed-height table; the name goes
                                  // into a column layout here so that a second line can be put
                                  // under it.
                                  auto [name, email] = virtual_user(i);
                                  ui::Div who = ui::div().flex().flex_col().child(ui::Text(ui::SharedString(std::move(name))));
                                  // Rows 0, 3, 6 and so on get a second line, 334 of the thousand.
                                  // This makes the heights differ, which is the case that
                                  // `estimated_row_height` is there to handle.
                                  if (i % 3 == 0) who.child(ui::div().text_size(12).child(ui::Text("Signed up this week")));
                                  // `who` is moved only now, after the optional second line has
                                  // been attached to it.
                                  return o::TableRow(std::move(who), ui::Text(ui::SharedString(std::move(email))));
                              })
                .virtual_text_value([](std::size_t i) { return ui::SharedString(virtual_user(i).first); }))),
        "Cells are built elements, which cannot be handed out twice, so a virtual table takes a row factory and asks "
        "for the rows the viewport shows — one thousand of them, forty pixels each. The fixed-row body caps at "
        "`max_h`, shrinks below it in a bounded parent, and PageUp/PageDown move by the visible viewport, including "
        "after resize, while skipping disabled stops.");
    // `row` accepts built elements as well as text cells, so an avatar with two lines of text can
    // fill a single column. Each avatar has its own id, and the muted colour of the address is
    // read from the active theme whenever the page is built, so it follows a change of theme.
    sections.emplace_back(
        "Custom Cells",
        ORVANE_SPECIMEN(stretch_col(
            o::Table({"Member", "Role", "Status"})
                .id("tbl-custom-cells")

                .row(ui::div()
                         .flex()
                         .flex_row()
                         .items_center()
                         .gap(ui::px(10))
                         .child(o::Avatar("tbl-kestrel").name(ui::SharedString::from_static(PEOPLE[0].name)).size(o::Size::Sm))
                         .child(ui::div()
                                    .flex()
                                    .flex_col()
                                    .child(cell(PEOPLE[0].name))
                                    .child(ui::div().text_size(11.5f).text_color(o::ActiveTheme::colors(app).muted).child(ui::Text("kestrel.vane@example.com")))),
                     cell("CEO"),
                     o::Chip().color(o::Color::Success).variant(o::ChipVariant::Soft).size(o::Size::Sm).child(o::ChipLabel().child(ui::Text("Active"))))
                .row(ui::div()
                         .flex()
                         .flex_row()
                         .items_center()
                         .gap(ui::px(10))
                         .child(o::Avatar("tbl-marisol").name(ui::SharedString::from_static(PEOPLE[1].name)).size(o::Size::Sm))
                         .child(ui::div()
                                    .flex()
                                    .flex_col()
                                    .child(cell(PEOPLE[1].name))
                                    .child(ui::div().text_size(11.5f).text_color(o::ActiveTheme::colors(app).muted).child(ui::Text("marisol.quint@example.com")))),
                     cell("Tech Lead"),
                     o::Chip().color(o::Color::Warning).variant(o::ChipVariant::Soft).size(o::Size::Sm).child(o::ChipLabel().child(ui::Text("Paused")))))));
    // Single selection is what makes the rows interactive, and the hover fill applies to
    // interactive rows only. Without that call the colour would have nothing to act on. No keys
    // are stored in the Gallery here, so the selection is the table's own.
    sections.emplace_back(
        "Row Hover",
        ORVANE_SPECIMEN(stretch_col(build("tbl-row-hover")
                                        .selection_mode(o::SelectionMode::Single)
                                        .row_hover_bg(o::ActiveTheme::colors(app).accent.soft()))),
        "`row_hover_bg` names the fill a hovered unselected interactive row takes; a selected row keeps its selection "
        "fill.");
    sections.emplace_back("Variants", ORVANE_SPECIMEN(stretch_col(els(o::TableVariant::ALL | std::views::transform([](o::TableVariant v) {
                                          // The id is chosen from two literals, not formatted from
                                          // the variant's name, because `build` keeps only a
                                          // reference to it. A further variant would fall into the
                                          // second branch and share an id with Secondary, so it
                                          // would need a literal of its own.
                                          return build(v == o::TableVariant::Primary ? "tbl-variant-primary" : "tbl-variant-secondary").variant(v);
                                      })))));
    // The descriptor is a constant and no sort callback is set, so the indicator stays at the
    // ascending arrow. The two rows are written in ascending name order to agree with it.
    sections.emplace_back(
        "Custom sort indicator",
        ORVANE_SPECIMEN(stretch_col(o::Table({})
                                        .id("tbl-custom-sort-indicator")
                                        .column(o::TableColumn("Name").allows_sorting(true))
                                        .column("Role")
                                        .row(cell(PEOPLE[0].name), cell(PEOPLE[0].role))
                                        .row(cell(PEOPLE[1].name), cell(PEOPLE[1].role))
                                        .sort_descriptor(o::SortDescriptor("Name", o::SortDirection::Ascending))
                                        .indicator([](o::SortDirection d) {
                                            // The closure gets the direction alone and returns a
                                            // type-erased element, so an indicator can be any
                                            // element and not just a glyph.
                                            return ui::AnyElement(ui::div().text_size(11).child(
                                                ui::Text(d == o::SortDirection::Ascending ? "▲" : "▼")));
                                        }))));
    // The `default_` form seeds the selection once and leaves it to the table, unlike the
    // Selection section, where the Gallery holds the keys. The seeded key is "0", a string, since
    // `build` gives its rows no keys of their own.
    sections.emplace_back(
        "Selection Behavior",
        ORVANE_SPECIMEN(stretch_col(build("tbl-selection-replace")
                                        .selection_mode(o::SelectionMode::Multiple)
                                        .selection_behavior(o::SelectionBehavior::Replace)
                                        .default_selected_keys({"0"})
                                        .disallow_empty_selection(true))),
        "Replace mode selects the focused row while navigating and makes a plain activation the sole selection; the "
        "seeded row cannot be cleared when `disallow_empty_selection` is enabled.");
    // The default widths add up to 180 + 150 + 170 = 500px inside a box of 320px, so about 180px
    // lie outside the view and the table has to scroll. Narrower columns that fit in the box would
    // leave nothing to show.
    sections.emplace_back(
        "Narrow Width",
        ORVANE_SPECIMEN(stretch_col(ui::div().w(ui::px(320)).child(
            o::Table({})
                .id("tbl-narrow-width")
                .column(o::TableColumn("Name").default_width(180))
                .column(o::TableColumn("Role").default_width(150))
                .column(o::TableColumn("Department").default_width(170))
                .row(cell(PEOPLE[0].name), cell("CEO"), cell("Sales"))
                .row(cell(PEOPLE[1].name), cell("Tech Lead"), cell("Engineering"))
                .row(cell(PEOPLE[2].name), cell("Designer"), cell("Design"))))),
        "A table narrower than its columns resolves one shared column track set — the widest cell per column sizes the "
        "track the header and every body row sit on — and the scroll container slides that whole grid horizontally "
        "instead of letting each row squeeze separately.");
    // Differs from Async Loading in that no load-more handler or scroll offset is set; only the
    // pending state is shown.
    sections.emplace_back("Loading", ORVANE_SPECIMEN(stretch_col(build("tbl-loading").is_pending(true))),
                          "The pending skeleton covers the table while a request is in flight.");
    // Each move reports the complete new order, which replaces the stored one; the callback does
    // not have to work out the shift itself. The table and the caption below it read the same
    // list.
    sections.emplace_back(
        "Column Reordering",
        ORVANE_SPECIMEN(specimen_body(
            "tbl-column-reorder",
            stretch_col(build("tbl-column-reorder")
                            .allows_column_reorder(true)
                            .column_order(table_column_order)
                            .on_column_move(change(cx, [](Gallery& g, const o::ColumnMove& m) { g.table_column_order = m.order; })),
                        para([&] {
                                 // The columns of `build` by their index in the stored order; "?" past the three.
                                 constexpr std::array<std::string_view, 3> labels{"Name", "Role", "Status"};
                                 // Holds views of the literals in `labels`, so no text is copied
                                 // until the caption is formatted.
                                 std::vector<std::string_view> names;
                                 // Walks the stored order, not the labels, so the names come out
                                 // as the columns appear on screen: {1, 0, 2} gives "Order: Role,
                                 // Name, Status". The bounds check matters because the indices
                                 // come from stored state and not from this array.
                                 for (const std::size_t column : table_column_order)
                                     names.push_back(column < labels.size() ? labels[column] : std::string_view("?"));
                                 // An empty order joins to nothing, so the caption is then just
                                 // "Order: ".
                                 return fmt::format("Order: {}", fmt::join(names, ", "));
                             }(),
                             app)),
            app)),
        "Orvane extension, not a Velora v3 example (movable columns as desktop data grids have them): "
        "`allows_column_reorder` lets a header be dragged onto another column's place, or moved with Alt+Left and "
        "Alt+Right while it has the focus (PageUp reaches the headers from the body). `column_order` is controlled here "
        "and fed back from `on_column_move`; cells, widths and the tree column move with their column.");
    // The selected cell is controlled like the column order above: the callback stores a row key
    // with a column index, and the next build passes it to `selected_cell` and spells it out in
    // the caption.
    sections.emplace_back(
        "Cell Selection",
        ORVANE_SPECIMEN(specimen_body(
            "tbl-cell-selection",
            stretch_col(build("tbl-cell-selection")
                            .cell_selectable(true)
                            .selected_cell(table_selected_cell)
                            .on_cell_select(change(cx, [](Gallery& g, const o::TableCell& c) { g.table_selected_cell = c; })),
                        para([&] {
                                 // This check has to come before the optional is dereferenced
                                 // below. The literal is wrapped in a `std::string` because the
                                 // lambda has no declared return type, so both returns must have
                                 // the type that `fmt::format` gives.
                                 if (!table_selected_cell) return std::string("Selected: nothing");
                                 constexpr std::array<std::string_view, 3> labels{"Name", "Role", "Status"};
                                 // An index into the three columns, looked up in `labels` with the
                                 // same "?" fallback as in the reorder caption.
                                 const std::size_t column = table_selected_cell->column;
                                 // The row is printed by its key, not by the person's name: a cell
                                 // with row key "1" and column 2 reads "Selected: row 1, Status".
                                 return fmt::format("Selected: row {}, {}", table_selected_cell->row.view(),
                                                    column < labels.size() ? labels[column] : std::string_view("?"));
                             }(),
                             app)),
            app)),
        "Orvane extension, not a Velora v3 example (cell selection as desktop data grids do it): with "
        "`cell_selectable`, a press selects the cell under the pointer, Left and Right move between the cells of a "
        "row, Home and End to its ends, and Up and Down to the same column of another row. `selected_cell` is "
        "controlled here and fed back from `on_cell_select`.");
    sections.emplace_back(
        "Frozen Columns",
        ORVANE_SPECIMEN(specimen_body(
            "tbl-frozen-columns", stretch_col(ui::div().w(ui::px(520)).max_w(ui::relative(1)).child([] {
                // The four columns after Name, one entry per person in the order of `PEOPLE`. The
                // statuses are this section's own and differ from the ones stored there.
                constexpr std::array<std::array<std::string_view, 4>, 3> rest{{{"CEO", "Leadership", "New York", "Active"},
                                                                               {"Tech Lead", "Engineering", "London", "Active"},
                                                                               {"Designer", "Design", "Berlin", "Away"}}};
                // Five columns of at least 180px need 900px, while the box is 520px wide at most,
                // so the table has to scroll sideways; that is what makes the frozen Name column
                // noticeable. Multiple selection is switched on to bring in the selection column
                // mentioned in the note.
                o::Table table = o::Table({})
                                     .id("tbl-frozen-columns")
                                     .column(o::TableColumn("Name").frozen(true).min_width(180))
                                     .column(o::TableColumn("Role").min_width(180))
                                     .column(o::TableColumn("Department").min_width(180))
                                     .column(o::TableColumn("Location").min_width(180))
                                     .column(o::TableColumn("Status").min_width(180))
                                     .selection_mode(o::SelectionMode::Multiple);
                // One index reads both arrays, but the bound comes from `rest` alone, so `rest`
                // must not grow longer than `PEOPLE`.
                for (std::size_t i = 0; i < rest.size(); ++i)
                    table = std::move(table).row(cell(PEOPLE[i].name), cell(rest[i][0]), cell(rest[i][1]), cell(rest[i][2]), cell(rest[i][3]));
                return table;
            }())), app)),
        "Orvane extension, not a Velora v3 example: the Name column and the selection column stay visible while the "
        "other columns scroll horizontally. Use a horizontal wheel or trackpad gesture over either part; row selection "
        "and keyboard cell navigation still span the whole table.");

    // The callbacks above hold no references to this function's locals, so the copies made at the
    // top may end here while the tables live on.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
