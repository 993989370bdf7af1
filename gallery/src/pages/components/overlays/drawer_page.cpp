// The Drawer page: eight sections of controlled drawers. The Usage drawer keeps its flag in
// `drawer_open`; every other drawer is keyed by its specimen id and proposes its open state through
// `on_open_change` into the Gallery's demo flags. With `ORVANE_OPEN_OVERLAYS` the keyed ones start open.
#include <array>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/drawer.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/overlays/dialog_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// One row of the Placement section: its specimen key and its edge.
struct PlacementRow {
    // Has to be a string literal: the `on_open_change` callback keeps only the pointer and runs
    // long after the array holding this row is gone.
    const char* key;
    // Used three ways: it sets the drawer's edge, its `label()` names the trigger and the title,
    // and it decides whether a grab handle is composed.
    o::DrawerPlacement placement;
};

}  // namespace

// Builds the whole page from the flags as they stand at the call. Nothing here opens or closes a
// drawer directly: each callback writes a flag through `change(cx, ...)`, and a later call reads
// that flag back through `is_open`. A drawer whose callback and `is_open` used different keys
// would not follow its own state.
ui::AnyElement drawer_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Drawer);

    // A plain field instead of a keyed demo flag, so this drawer needs a trigger of its own that
    // sets it and an `on_close` that clears it.
    const bool drawer_open = gallery.drawer_open;

    std::vector<DemoSection> sections;
    // One slot for each `emplace_back` below. The number only spares reallocations, so a ninth
    // section would still work, but keep the two in step.
    sections.reserve(8);
    // The button is the one place that sets the flag to true. Cancel, Confirm and `on_close` all
    // write false, so it doesn't matter if more than one of them fires for the same dismissal.
    // `on_close` passes no open state, unlike the `on_open_change` used by the other sections.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(stretch_col(
            ui::div().relative().flex().flex_col().items_center().w_full()
                .child(o::Button("dr-open")
                           .label("Open Drawer")
                           .variant(o::Variant::Secondary)
                           .on_press(change(cx, [](Gallery& g) { g.drawer_open = true; })))
                .child(o::Drawer()
                           .id("dr-usage")
                           .is_open(drawer_open)
                           .title("Drawer Title")
                           .placement(o::DrawerPlacement::Right)
                           .child(ui::div().child(ui::Text("A panel anchored to the right edge of the window, over a scrim that "
                                             "covers the page. It slides in from its edge, and a pull back toward "
                                             "that edge closes it.")))
                           .footer_child(o::Button("dr-cancel").label("Cancel").variant(o::Variant::Secondary).on_press(
                               change(cx, [](Gallery& g) { g.drawer_open = false; })))
                           .footer_child(o::Button("dr-confirm").label("Confirm").on_press(
                               change(cx, [](Gallery& g) { g.drawer_open = false; })))
                           .on_close(change(cx, [](Gallery& g) { g.drawer_open = false; }))))));
    // Rows appear in array order. The array is a temporary, so the view pipeline takes it over and
    // `els` has to consume it within this expression; only what the callbacks copy out of a row
    // outlives it.
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<PlacementRow, 4>{{{"dr-left", o::DrawerPlacement::Left},
                                         {"dr-right", o::DrawerPlacement::Right},
                                         {"dr-top", o::DrawerPlacement::Top},
                                         {"dr-bottom", o::DrawerPlacement::Bottom}}} |
            std::views::transform([&](const PlacementRow& row) {
                // Copies the row's two members. `key` is then captured by value below, because a
                // reference to the row would dangle by the time the callback runs.
                const auto [key, placement] = row;
                // Only the horizontal edges get a handle: "dr-top" and "dr-bottom" give true and
                // gain a `DrawerHandle`, while "dr-left" and "dr-right" give false and `when`
                // leaves the drawer as it was. The handle is added after the text, so it is the
                // last child composed.
                const bool grab = placement == o::DrawerPlacement::Top || placement == o::DrawerPlacement::Bottom;
                // The page builds no trigger here; `overlay_demo` receives the key, the label and
                // the finished drawer. The same key serves as element id, as the flag read and as
                // the flag written, which keeps the four drawers independent. A `Left` row with
                // its flag set opens only the left drawer.
                return overlay_demo(key, placement.label(),
                                    o::Drawer()
                                        .id(el_id(key))
                                        .is_open(gallery.demo_overlay(key))
                                        .placement(placement)
                                        .title(fmt::format("From the {}", placement.label()))
                                        .is_dismissible(true)
                                        .child(o::DrawerCloseTrigger())
                                        .child(ui::div().child(ui::Text("The panel slides in along its edge.")))
                                        .when(grab, [](o::Drawer d) { return std::move(d).child(o::DrawerHandle()); })
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // Two separate switches are needed: `is_dismissible(false)` covers the backdrop and
    // `is_keyboard_dismiss_disabled(true)` covers Escape. No close trigger is composed either,
    // which leaves the footer button as the way out that this page provides. Removing that button
    // would leave the reader with no visible control to close it.
    sections.emplace_back(
        "Non-Dismissable",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "dr-no-dismiss", "Open a non-dismissable drawer",
            o::Drawer()
                .id("dr-no-dismiss")
                .is_open(gallery.demo_overlay("dr-no-dismiss"))
                .title("Finish first")
                .is_dismissible(false)
                .is_keyboard_dismiss_disabled(true)
                .child(ui::div().child(ui::Text("The backdrop and Escape are both inert.")))
                .footer_child(o::Button("dr-no-dismiss-ok").label("Done").on_press(change(cx, [](Gallery& g) {
                    // Writes the flag directly instead of going through `on_open_change`, so the
                    // key must be the one `is_open` reads above.
                    g.set_demo_flag("dr-no-dismiss", false);
                })))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("dr-no-dismiss", open); })),
            cx))));
    // The body is a column of generated lines, long enough to need scrolling in a window of
    // ordinary height. `iota(1, 21)` excludes its upper bound, so it yields 1 to 20.
    sections.emplace_back(
        "Scrollable Content",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "dr-scroll", "Open a long drawer",
            o::Drawer()
                .id("dr-scroll")
                .is_open(gallery.demo_overlay("dr-scroll"))
                .title("Release notes")
                .is_dismissible(true)
                .child(o::DrawerHandle())
                .child(o::DrawerCloseTrigger())
                .child(ui::div().flex().flex_col().gap(ui::px(8)).children(els(
                    std::views::iota(1, 21) | std::views::transform([](int n) {
                        // Gives "Change 1 of twenty." up to "Change 20 of twenty." The total is
                        // spelled out in the text, so changing the range means changing the word
                        // too. The formatted string is a temporary, hence the `SharedString` that
                        // holds it for the element.
                        return ui::div().child(ui::Text(ui::SharedString(fmt::format("Change {} of twenty.", n))));
                    }))))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("dr-scroll", open); })),
            cx))));
    // The status line and `is_open` read the same flag during one build, so they cannot disagree:
    // true gives "open" with the drawer shown, false gives "closed" with it hidden. The line
    // changes only because the callback writes the flag and the page is built again.
    sections.emplace_back(
        "Controlled State",
        ORVANE_SPECIMEN(stretch_col(
            centred_outcome_line(fmt::format("The flag lives with the caller: {}", gallery.demo_overlay("dr-controlled") ? "open" : "closed"),
                 app),
            overlay_demo("dr-controlled", "Open (controlled)",
                         o::Drawer()
                             .id("dr-controlled")
                             .is_open(gallery.demo_overlay("dr-controlled"))
                             .title("Controlled")
                             .is_dismissible(true)
                             .child(o::DrawerCloseTrigger())
                             .child(ui::div().child(ui::Text("Closing reports through onOpenChange.")))
                             .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("dr-controlled", open); })),
                         cx))));
    // A lambda called on the spot, because this section needs locals that must be made in a fixed
    // order: the texts, the form over them, the submit handler, and last the drawer that takes the
    // form.
    sections.emplace_back(
        "With Form", ORVANE_SPECIMEN([&] {
            // The same text is given to the form as a field and to the visible control in the
            // drawer, so what the reader types is what the form checks and submits. Using a
            // different key for one of the two would separate them.
            const auto title = gallery.demo_text("dr-form-title", "", app);
            const auto body = gallery.demo_text("dr-form-body", "", app);
            // Result of the last submission, kept apart from the open flag so that it survives the
            // drawer closing. While it is empty the line below the trigger reads "No issue created
            // yet".
            const std::string created = gallery.demo_text_value("dr-form-created");
            o::Form form = o::Form()
                               .field(o::FormField::text(title).is_required(true))
                               .field(o::FormField::text_area(body))
                               .on_submit(change(cx, [](Gallery& g, const o::FormData& data) {
                                   // "title" and "description" are the names set on the two
                                   // controls below, so rename them together. A value the form
                                   // doesn't hold becomes an empty string: title "Crash" with no
                                   // description gives "Issue created: title=Crash, description=".
                                   g.set_demo_text_value("dr-form-created",
                                                         fmt::format("Issue created: title={}, description={}",
                                                                     data.text("title").value_or(""), data.text("description").value_or("")));
                                   // The drawer is closed here and not in the Create button's
                                   // handler, so a press that doesn't reach `on_submit` leaves it
                                   // open with the reader's text in place.
                                   g.set_demo_flag("dr-form", false);
                               }));
            // Must be taken before `std::move(form)` below, which leaves `form` unfit to ask. The
            // Create button sits in the drawer's footer, outside the form, so it needs this
            // handler to submit; its callback keeps a copy.
            const o::FormHandler create = form.submit_handler();
            return stretch_col(
                overlay_demo("dr-form", "Open a form drawer",
                             o::Drawer()
                                 .id("dr-form")
                                 .is_open(gallery.demo_overlay("dr-form"))
                                 .title("New issue")
                                 .is_dismissible(true)
                                 .child(o::DrawerCloseTrigger())
                                 .child(std::move(form).child(ui::div()
                                                                  .flex()
                                                                  .flex_col()
                                                                  .gap(ui::px(12))
                                                                  .child(o::TextField(title)
                                                                             .name("title")
                                                                             .is_required(true)
                                                                             .label("Title")
                                                                             .variant(o::FieldVariant::Secondary))
                                                                  .child(o::TextArea(body)
                                                                             .name("description")
                                                                             .label("Description")
                                                                             .rows(3)
                                                                             .variant(o::FieldVariant::Secondary))))
                                 .footer_child(o::Button("dr-form-save").label("Create").on_press(
                                     [create](const ui::ClickEvent&, ui::Window& w, ui::App& a) { create(w, a); }))
                                 .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("dr-form", open); })),
                             cx),
                centred_outcome_line(created.empty() ? std::string("No issue created yet") : created, app));
        }()));
    // Sets its edge explicitly, like the Usage and Placement drawers; the remaining sections leave
    // the edge at the component's default. The separator is an entry of the list itself, which
    // sets "Log out" apart from the three destinations. The list is given no callback, so this
    // page ties only the drawer's own open state to the flag.
    sections.emplace_back(
        "Navigation Drawer",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "dr-nav", "Open the navigation",
            o::Drawer()
                .id("dr-nav")
                .is_open(gallery.demo_overlay("dr-nav"))
                .placement(o::DrawerPlacement::Left)
                .title("Menu")
                .is_dismissible(true)
                .child(o::DrawerCloseTrigger())
                .child(o::ListBox("dr-nav-list", {o::ListBoxItem("home", "Home"),
                                                  o::ListBoxItem("projects", "Projects"),
                                                  o::ListBoxItem("settings", "Settings"),
                                                  o::ListBoxItem::separator(),
                                                  o::ListBoxItem("logout", "Log out").danger()}))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("dr-nav", open); })),
            cx))));
    // Goes through `Backdrop::ALL`, so the number and order of triggers follow the component's own
    // list instead of a table kept here. The cost is that the keys have to be derived from the
    // value.
    sections.emplace_back(
        "Backdrop Variants",
        ORVANE_SPECIMEN(stretch_col(els(o::Backdrop::ALL | std::views::transform([&](o::Backdrop backdrop) {
            // Every return is a view of a string literal, which makes it sound for the callback
            // below to capture `key` by value and use it on a later event.
            const std::string_view key = [&] {
                switch (backdrop) {
                    case o::Backdrop::Opaque: return std::string_view("dr-bd-opaque");
                    case o::Backdrop::Blur: return std::string_view("dr-bd-blur");
                    case o::Backdrop::Transparent: return std::string_view("dr-bd-transparent");
                }
                // Reached only by a value outside the three cases. A new variant needs a case of
                // its own: left to this line it would share the opaque drawer's id and flag, and
                // one trigger would open both.
                return std::string_view("dr-bd-opaque");
            }();
            // For `Blur` the key is "dr-bd-blur", and the variant's label is both the trigger's
            // text and the end of the title "Backdrop: ...".
            return overlay_demo(key, backdrop.label(),
                                o::Drawer()
                                    .id(el_id(key))
                                    .is_open(gallery.demo_overlay(key))
                                    .backdrop(backdrop)
                                    .title(fmt::format("Backdrop: {}", backdrop.label()))
                                    .is_dismissible(true)
                                    .child(o::DrawerCloseTrigger())
                                    .child(ui::div().child(ui::Text("The scrim behind the panel.")))
                                    .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                cx);
        })))));

    // Sections are handed over in the order they were added, and the title, description and import
    // line come from the catalogue entry for `Page::Drawer`.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
