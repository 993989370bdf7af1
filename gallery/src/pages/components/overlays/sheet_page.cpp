// The Sheet page: fourteen sections, each a column of sheets that draw their own triggers. Most sheets
// keep their open flag themselves, seeded once from the Gallery's demo flag under their key; the
// Controlled State sheet and the professions picker are driven by those flags. Each sheet answers the
// specimen filter under its key, so previews and the sweep reach it.
#include <array>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/sheet.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/overlays/dialog_pages.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "text_util.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

constexpr std::array<std::string_view, 8> PROFESSIONS{"Engineer", "Designer", "Teacher",   "Doctor",
                                                      "Architect", "Scientist", "Writer", "Musician"};

// The professions whose lower-cased name contains the lower-cased query, in table order.
std::vector<o::ListBoxItem> profession_items(std::string_view query) {
    const std::string needle = text::to_lower(query);
    std::vector<o::ListBoxItem> items;
    for (const std::string_view name : PROFESSIONS)
        if (text::to_lower(name).find(needle) != std::string::npos) items.emplace_back(ui::SharedString(name), ui::SharedString(name));
    return items;
}

// One row of a table section: the sheet's key, its trigger and close ids, and its value.
template <class V>
struct Row {
    const char* key;
    const char* trigger;
    const char* close;
    V value;
};

}  // namespace

ui::AnyElement sheet_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Sheet);

    const ui::Handle<o::InputState> profession_query = gallery.demo_text("sheet-profession-search", "", app);
    const std::vector<o::ListBoxItem> professions = profession_items(profession_query.read(app).value());
    const std::string selected_profession = gallery.demo_text_value("sheet-profession");
    const bool controlled_open = gallery.demo_overlay("sheet-controlled");
    const ui::Hsla muted = o::ActiveTheme::colors(app).muted;

    std::vector<DemoSection> sections;
    sections.reserve(14);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-basic",
            o::Sheet("sheet-basic")
                .title("Sheet Title")
                .default_open(gallery.demo_overlay("sheet-basic"))
                .trigger(o::Button("sheet-basic-trigger").label("Open Sheet").variant(o::Variant::Secondary))
                .close_trigger(o::CloseButton("sheet-basic-close").aria_label("Dismiss details"))
                .child(ui::div().text_size(14).text_color(muted).child(ui::Text(
                    "This is a bottom sheet built with smooth drag-to-dismiss animations. Try dragging the handle "
                    "down to close, or use the close button.")))
                .close_child(o::Button("sheet-basic-cancel").label("Cancel").variant(o::Variant::Secondary))
                .close_child(o::Button("sheet-basic-confirm").label("Confirm").variant(o::Variant::Secondary)),
            app))));
    sections.emplace_back(
        "Placements",
        ORVANE_SPECIMEN(col(els(
            std::array<Row<o::DrawerPlacement>, 4>{{{"sheet-bottom", "sheet-bottom-open", "sheet-bottom-close", o::DrawerPlacement::Bottom},
                                                    {"sheet-top", "sheet-top-open", "sheet-top-close", o::DrawerPlacement::Top},
                                                    {"sheet-left", "sheet-left-open", "sheet-left-close", o::DrawerPlacement::Left},
                                                    {"sheet-right", "sheet-right-open", "sheet-right-close", o::DrawerPlacement::Right}}} |
            std::views::transform([&](const Row<o::DrawerPlacement>& row) {
                const std::string name(row.value.name());
                return specimen_body(row.key,
                                     o::Sheet(el_id(row.key))
                                         .title(ui::SharedString(name + " sheet"))
                                         .placement(row.value)
                                         .default_open(gallery.demo_overlay(row.key))
                                         .trigger(o::Button(el_id(row.trigger)).label(ui::SharedString("Open " + name)))
                                         .close_trigger(o::CloseButton(el_id(row.close)))
                                         .child(ui::Text("Drag the handle or use the close control.")),
                                     app);
            })))));
    sections.emplace_back(
        "Snap Points",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-snap",
            o::Sheet("sheet-snap")
                .title("Snap Points")
                .default_open(gallery.demo_overlay("sheet-snap"))
                .trigger(o::Button("sheet-snap-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-snap-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-snap-done").label("Done"))
                .snap_points({o::SheetSnapPoint::pixels(160), o::SheetSnapPoint::pixels(320)}),
            app))));
    sections.emplace_back(
        "Snap Points (Sequential)",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-sequential",
            o::Sheet("sheet-sequential")
                .title("Snap Points (Sequential)")
                .default_open(gallery.demo_overlay("sheet-sequential"))
                .trigger(o::Button("sheet-sequential-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-sequential-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-sequential-done").label("Done"))
                .snap_points({o::SheetSnapPoint::pixels(140), o::SheetSnapPoint::pixels(280),
                              o::SheetSnapPoint::pixels(420)}),
            app))));
    sections.emplace_back(
        "Snap Points (Custom Fade)",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-fade",
            o::Sheet("sheet-fade")
                .title("Snap Points (Custom Fade)")
                .default_open(gallery.demo_overlay("sheet-fade"))
                .trigger(o::Button("sheet-fade-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-fade-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-fade-done").label("Done"))
                .snap_points({o::SheetSnapPoint::fraction(0.25f), o::SheetSnapPoint::fraction(0.5f)}),
            app))));
    sections.emplace_back(
        "Backdrop Variants",
        ORVANE_SPECIMEN(col(els(
            std::array<Row<o::Backdrop>, 3>{{{"sheet-opaque", "sheet-opaque-open", "sheet-opaque-close", o::Backdrop::Opaque},
                                             {"sheet-blur", "sheet-blur-open", "sheet-blur-close", o::Backdrop::Blur},
                                             {"sheet-transparent", "sheet-transparent-open", "sheet-transparent-close",
                                              o::Backdrop::Transparent}}} |
            std::views::transform([&](const Row<o::Backdrop>& row) {
                const std::string name(row.value.name());
                return specimen_body(row.key,
                                     o::Sheet(el_id(row.key))
                                         .title(ui::SharedString(name + " backdrop"))
                                         .backdrop(row.value)
                                         .default_open(gallery.demo_overlay(row.key))
                                         .trigger(o::Button(el_id(row.trigger)).label(ui::SharedString("Open " + name)))
                                         .close_trigger(o::CloseButton(el_id(row.close)))
                                         .child(ui::Text("Backdrop appearance.")),
                                     app);
            })))));
    sections.emplace_back(
        "Non-Dismissable",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-non-dismissable",
            o::Sheet("sheet-non-dismissable")
                .title("Non-Dismissable")
                .default_open(gallery.demo_overlay("sheet-non-dismissable"))
                .trigger(o::Button("sheet-non-dismissable-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-non-dismissable-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-non-dismissable-done").label("Done"))
                .is_dismissible(false),
            app))));
    sections.emplace_back(
        "Scrollable Content",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-scroll",
            o::Sheet("sheet-scroll")
                .title("Scrollable Content")
                .default_open(gallery.demo_overlay("sheet-scroll"))
                .trigger(o::Button("sheet-scroll-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-scroll-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-scroll-done").label("Done"))
                .snap_points({o::SheetSnapPoint::pixels(200)})
                .child(ui::div().flex().flex_col().children(els(std::views::iota(0, 40) | std::views::transform(sheet_scroll_row)))),
            app))));
    sections.emplace_back(
        "With Form",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-form",
            o::Sheet("sheet-form")
                .title("With Form")
                .default_open(gallery.demo_overlay("sheet-form"))
                .trigger(o::Button("sheet-form-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-form-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-form-done").label("Done"))
                .child(o::TextField(gallery.demo_text("sheet-name", "", app))
                           .label("Name")
                           .variant(o::FieldVariant::Secondary)),
            app))));
    sections.emplace_back(
        "Detached",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-detached",
            o::Sheet("sheet-detached")
                .title("Detached")
                .default_open(gallery.demo_overlay("sheet-detached"))
                .trigger(o::Button("sheet-detached-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-detached-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-detached-done").label("Done"))
                .is_detached(true),
            app))));
    sections.emplace_back(
        "Controlled State",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-controlled",
            o::Sheet("sheet-controlled")
                .title("Controlled State")
                .default_open(controlled_open)
                .trigger(o::Button("sheet-controlled-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-controlled-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-controlled-done").label("Done"))
                .is_open(controlled_open)
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sheet-controlled", open); })),
            app))));
    sections.emplace_back(
        "Handle Only",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-handle",
            o::Sheet("sheet-handle")
                .title("Handle Only")
                .default_open(gallery.demo_overlay("sheet-handle"))
                .trigger(o::Button("sheet-handle-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-handle-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-handle-done").label("Done"))
                .snap_points({o::SheetSnapPoint::pixels(180)})
                .handle(ui::div().w(ui::px(32)).h(ui::px(4.8f)).rounded_full().bg(muted)),
            app))));
    sections.emplace_back(
        "Nested Sheets",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-nested",
            o::Sheet("sheet-nested")
                .title("Nested Sheets")
                .default_open(gallery.demo_overlay("sheet-nested"))
                .trigger(o::Button("sheet-nested-trigger").label("Open sheet"))
                .close_trigger(o::CloseButton("sheet-nested-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-nested-done").label("Done"))
                .nested_child(o::Sheet("sheet-nested-child")
                                  .title("Nested sheet")
                                  .trigger(o::Button("sheet-child-trigger").label("Open nested sheet"))
                                  .close_trigger(o::CloseButton("sheet-child-close"))
                                  .child(ui::Text("Focus returns to the parent when this sheet closes."))),
            app))));
    sections.emplace_back(
        "Professions Picker",
        ORVANE_SPECIMEN(col(specimen_body(
            "sheet-professions",
            o::Sheet("sheet-professions")
                .title("Professions Picker")
                .default_open(gallery.demo_overlay("sheet-professions"))
                .trigger(o::Button("sheet-professions-trigger")
                             .label(selected_profession.empty() ? "Choose profession" : ui::SharedString(selected_profession)))
                .close_trigger(o::CloseButton("sheet-professions-close"))
                .child(ui::Text("Drag the handle to expand, change snap position, or dismiss."))
                .close_child(o::Button("sheet-professions-done").label("Done"))
                .is_open(gallery.demo_overlay("sheet-professions"))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sheet-professions", open); }))
                .snap_points({o::SheetSnapPoint::pixels(355)})
                .child(o::SearchField(profession_query).placeholder("Search professions"))
                .child(o::ListBox("sheet-profession-list", professions)
                           .row_height(36)
                           .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) {
                               g.set_demo_text_value("sheet-profession", std::string(key.view()));
                               g.set_demo_flag("sheet-professions", false);
                           }))),
            app))));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
