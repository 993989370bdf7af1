// The Alert Dialog page: thirteen sections of controlled alert dialogs. The Usage dialog keeps its flag
// in `alert_dialog_open` and is shown whatever specimen is requested; every other dialog is keyed by its
// specimen id and reports its closes through `on_open_change` into the Gallery's demo flags. None of them
// listens to Escape or to a press outside the panel: an alert dialog waits for one of its actions.
#include <array>
#include <ranges>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/alert_dialog.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/overlays/dialog_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// One row of an iterating section: its specimen key, the trigger's label and the section's value.
template <class V>
struct Row {
    // Callbacks capture this view by value, which copies a pointer and a length but not the
    // characters. That works because every key is a string literal and lives as long as the
    // program; a key made with `fmt::format` would have to be stored somewhere that outlives the
    // callbacks.
    std::string_view key;
    // Key and label have the same type, so swapping them in a row still compiles and would use the
    // label as the dialog's id and flag name. The rows and the structured bindings both rely on
    // the order key, label, value.
    std::string_view label;
    V value;
};

}  // namespace

// Every dialog is controlled: its `is_open` comes from a Gallery flag read during this call, and
// its callbacks only change that flag, so the dialog opens or closes when a later call reads the
// new value. For a keyed dialog, the same string has to be used for the id, for `demo_overlay` and
// for `set_demo_flag`; a mismatch would make it report its closing to another dialog's flag.
ui::AnyElement alert_dialog_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::AlertDialog);

    const bool alert_dialog_open = gallery.alert_dialog_open;

    std::vector<DemoSection> sections;
    // Matches the number of sections added below; raise it together with a new section to avoid a
    // reallocation.
    sections.reserve(13);
    // The highlighted range is counted in the text and must be updated with it: "This will
    // permanently delete " is 29 characters long and the project name 18, so the bold part runs
    // from 29 up to but not including 47. Cancel and confirm do the same thing here, which is to
    // clear the flag; nothing gets deleted. The `on_open_change` callback stores whatever state
    // the dialog itself reports.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(stretch_col(
            ui::div().relative().flex().flex_col().items_center().w_full()
                .child(o::Button("ad-open")
                           .label("Delete Project")
                           .variant(o::Variant::Danger)
                           .on_press(change(cx, [](Gallery& g) { g.alert_dialog_open = true; })))
                .child(o::AlertDialog("Delete project permanently?")
                           .id("ad-usage")
                           .status(o::Color::Danger)
                           .size(o::AlertDialogSize::Sm)
                           .is_open(alert_dialog_open)
                           .child(o::AlertDialogCloseTrigger())
                           .child(ui::StyledText(
                                      "This will permanently delete My Awesome Project and all of its data. "
                                      "This action cannot be undone.")
                                      .highlight(29, 47, {.font_weight = ui::FontWeight::semibold()}))
                           .footer_child(
                               o::Button("ad-usage-cancel")
                                   .label("Cancel")
                                   .variant(o::Variant::Tertiary)
                                   .on_press(change(cx, [](Gallery& g) { g.alert_dialog_open = false; })))
                           .footer_child(
                               o::Button("ad-usage-confirm")
                                   .label("Delete Project")
                                   .variant(o::Variant::Danger)
                                   .on_press(change(cx, [](Gallery& g) { g.alert_dialog_open = false; })))
                           .on_open_change(
                               change(cx, [](Gallery& g, bool open) { g.alert_dialog_open = open; }))))));
    // The array's size has to equal the number of rows: too small a size does not compile, and too
    // large a one asks for blank rows. The array is a temporary, but the view made from it takes
    // ownership, so the rows stay alive while `els` walks them. `transform` is lazy, and each
    // dialog is built only when its row is reached.
    sections.emplace_back(
        "Statuses",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<Row<o::Color>, 5>{{{"ad-st-default", "Default", o::Color::Default},
                                          {"ad-st-accent", "Accent", o::Color::Accent},
                                          {"ad-st-success", "Success", o::Color::Success},
                                          {"ad-st-warning", "Warning", o::Color::Warning},
                                          {"ad-st-danger", "Danger", o::Color::Danger}}} |
            std::views::transform([&](const Row<o::Color>& row) {
                // The bindings name the members of a copy of the row. Capturing `key` in the
                // callback below copies the view once more, so the callback does not depend on
                // this copy staying alive. Capturing a structured binding this way needs C++20.
                const auto [key, label, status] = row;
                // The label is used twice, for the trigger and in the title: the row "Danger"
                // gives a title of "Danger status". The flag is looked up by the row's own key, so
                // opening one status leaves the other four closed.
                return overlay_demo(key, label,
                                    o::AlertDialog(fmt::format("{} status", label))
                                        .id(el_id(key))
                                        .description("The status colours the icon above the title.")
                                        .is_open(gallery.demo_overlay(key))
                                        .status(status)
                                        .child(o::AlertDialogCloseTrigger())
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // Same pattern with four rows. Only `placement` varies, so any difference between these
    // dialogs comes from where the panel stands.
    sections.emplace_back(
        "Placements",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<Row<o::ModalPlacement>, 4>{{{"ad-pl-auto", "Auto", o::ModalPlacement::Auto},
                                                   {"ad-pl-center", "Center", o::ModalPlacement::Center},
                                                   {"ad-pl-top", "Top", o::ModalPlacement::Top},
                                                   {"ad-pl-bottom", "Bottom", o::ModalPlacement::Bottom}}} |
            std::views::transform([&](const Row<o::ModalPlacement>& row) {
                const auto [key, label, placement] = row;
                // The title spells out the value being shown, for example "Placement: Top", so an
                // open dialog can be told apart from its neighbours, which share one description.
                return overlay_demo(key, label,
                                    o::AlertDialog(fmt::format("Placement: {}", label))
                                        .id(el_id(key))
                                        .description("The panel keeps its own size.")
                                        .is_open(gallery.demo_overlay(key))
                                        .placement(placement)
                                        .child(o::AlertDialogCloseTrigger())
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // The rows run from the smallest step to `Cover`. The Usage dialog picks `Sm` by itself, so
    // changing this table does not affect it.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<Row<o::AlertDialogSize>, 5>{{{"ad-size-xs", "Xs", o::AlertDialogSize::Xs},
                                                    {"ad-size-sm", "Sm", o::AlertDialogSize::Sm},
                                                    {"ad-size-md", "Md", o::AlertDialogSize::Md},
                                                    {"ad-size-lg", "Lg", o::AlertDialogSize::Lg},
                                                    {"ad-size-cover", "Cover", o::AlertDialogSize::Cover}}} |
            std::views::transform([&](const Row<o::AlertDialogSize>& row) {
                const auto [key, label, size] = row;
                // Only `size` takes a value from the table's last column. The close callback has
                // to capture `key`, because one lambda serves all five rows and cannot name a
                // fixed flag.
                return overlay_demo(key, label,
                                    o::AlertDialog(fmt::format("Size: {}", label))
                                        .id(el_id(key))
                                        .description("Every size shares one panel style.")
                                        .is_open(gallery.demo_overlay(key))
                                        .size(size)
                                        .child(o::AlertDialogCloseTrigger())
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // The plain form of the pattern, with no table around it. The key is written out in each
    // place, so the callback captures nothing, but all four occurrences of "ad-controlled" have to
    // be changed together.
    sections.emplace_back(
        "Controlled State",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "ad-controlled", "Open (controlled)",
            o::AlertDialog("Controlled")
                .id("ad-controlled")
                .description("The flag lives with the caller; closing reports through onOpenChange.")
                .is_open(gallery.demo_overlay("ad-controlled"))
                .child(o::AlertDialogCloseTrigger())
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-controlled", open); })),
            cx))));
    // No icon is passed anywhere; the warning glyph follows from `status` alone. To show a
    // different one through this route, change the status, which also changes the colour.
    sections.emplace_back(
        "Custom Icon",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "ad-icon", "Open with a status icon",
            o::AlertDialog("Heads up")
                .id("ad-icon")
                .description("The status picks the icon, so a warning dialog shows the warning glyph.")
                .is_open(gallery.demo_overlay("ad-icon"))
                .status(o::Color::Warning)
                .child(o::AlertDialogCloseTrigger())
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-icon", open); })),
            cx))));
    // This section wires its own opener instead of going through `overlay_demo`, so the trigger's
    // press has to set the flag itself. The trigger's id is "ad-custom-trigger", but the flag it
    // sets is the dialog's, "ad-custom". Three routes clear that flag: Cancel, the confirm button
    // and a close reported through `on_open_change`. The trigger's text is given twice, as its
    // label and inside the chip, and both should stay the same.
    sections.emplace_back(
        "Custom Trigger",
        ORVANE_SPECIMEN(stretch_col(
            ui::div().relative().flex().flex_col().items_center().w_full()
                .child(o::AlertDialogTrigger("ad-custom-trigger")
                           .label("Delete account")
                           .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("ad-custom", true); }))
                           .child(o::Chip()
                                      .color(o::Color::Danger)
                                      .variant(o::ChipVariant::Soft)
                                      .child(o::ChipLabel().child(ui::Text("Delete account")))))
                .child(o::AlertDialog("Delete this account?")
                           .id("ad-custom")
                           .description("Any element can open an alert dialog; a composed CloseTrigger draws the corner "
                                        "X and a composed footer owns the danger confirm.")
                           .is_open(gallery.demo_overlay("ad-custom"))
                           .child(o::AlertDialogCloseTrigger())
                           .footer_child(o::Button("ad-custom-cancel")
                                             .label("Cancel")
                                             .variant(o::Variant::Tertiary)
                                             .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("ad-custom", false); })))
                           .footer_child(o::Button("ad-custom-confirm")
                                             .label("Delete account")
                                             .variant(o::Variant::Danger)
                                             .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("ad-custom", false); })))
                           .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-custom", open); }))))));
    // Runs over the library's own list of backdrops, not a local table, so labels and order follow
    // `Backdrop::ALL`. The keys are the one thing that must be supplied here.
    sections.emplace_back(
        "Backdrop Variants",
        ORVANE_SPECIMEN(stretch_col(els(o::Backdrop::ALL | std::views::transform([&](o::Backdrop backdrop) {
            // The key has to be a view of a literal, because the callback below keeps it after
            // this lambda has returned. Text formatted from the backdrop's label would be gone by
            // then.
            const std::string_view key = [&] {
                // There is no `default` case, which lets a compiler with switch warnings enabled
                // point out a backdrop that has not been given a key.
                switch (backdrop) {
                    case o::Backdrop::Opaque: return std::string_view("ad-bd-opaque");
                    case o::Backdrop::Blur: return std::string_view("ad-bd-blur");
                    case o::Backdrop::Transparent: return std::string_view("ad-bd-transparent");
                }
                // Reached only for a value outside the three cases; it gives the lambda a result
                // on every path. A new backdrop landing here would share the flag of `Opaque`, so
                // the two dialogs would open and close together. Add a case with its own key
                // instead.
                return std::string_view("ad-bd-opaque");
            }();
            return overlay_demo(key, backdrop.label(),
                                o::AlertDialog(fmt::format("Backdrop: {}", backdrop.label()))
                                    .id(el_id(key))
                                    .description("The scrim behind the panel.")
                                    .is_open(gallery.demo_overlay(key))
                                    .backdrop(backdrop)
                                    .child(o::AlertDialogCloseTrigger())
                                    .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                cx);
        })))));
    // Shows the same `Blur` value as the section above but under the key "ad-custom-bd". With the
    // key "ad-bd-blur" the two dialogs would share a flag and open at the same time.
    sections.emplace_back(
        "Custom Backdrop",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "ad-custom-bd", "Open with a blurred backdrop",
            o::AlertDialog("Blurred")
                .id("ad-custom-bd")
                .description("The page behind the panel is blurred.")
                .is_open(gallery.demo_overlay("ad-custom-bd"))
                .backdrop(o::Backdrop::Blur)
                .child(o::AlertDialogCloseTrigger())
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-custom-bd", open); })),
            cx))));
    // Two separate settings with opposite senses: `is_dismissible` is turned off to stop presses
    // on the backdrop, and `is_keyboard_dismiss_disabled` is turned on to stop Escape. Setting
    // only one leaves the other way out as it was. There are no footer buttons of its own here, so
    // the composed X needs `on_open_change` to clear the flag.
    sections.emplace_back(
        "Dismiss Behavior",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "ad-dismiss", "Open a non-dismissable dialog",
            o::AlertDialog("Confirm first")
                .id("ad-dismiss")
                .description("The backdrop and Escape are both inert; the composed X and the actions still close.")
                .is_open(gallery.demo_overlay("ad-dismiss"))
                .is_dismissible(false)
                .is_keyboard_dismiss_disabled(true)
                .child(o::AlertDialogCloseTrigger())
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-dismiss", open); })),
            cx))));
    // Two dialogs with separate flags. In the first, both footer buttons clear "ad-close"
    // themselves, since composed buttons do only what their `on_press` says. In the second, the
    // confirm button is pending and has no `on_press` at all, so Cancel is the button that ends
    // it; nothing here ever takes it out of the pending state.
    sections.emplace_back(
        "Close Methods",
        ORVANE_SPECIMEN(stretch_col(
            overlay_demo(
                "ad-close", "Open (destructive confirm)",
                o::AlertDialog("Delete for ever?")
                    .id("ad-close")
                    .description("A composed footer retires the built-in pair: the danger confirm and the cancel are "
                                 "ordinary Buttons the caller wires to close. The X is not composed here, so the "
                                 "corner slot is bare.")
                    .is_open(gallery.demo_overlay("ad-close"))
                    .footer_child(o::Button("ad-close-cancel")
                                      .label("Keep")
                                      .variant(o::Variant::Tertiary)
                                      .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("ad-close", false); })))
                    .footer_child(o::Button("ad-close-confirm")
                                      .label("Delete")
                                      .variant(o::Variant::Danger)
                                      .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("ad-close", false); })))
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-close", open); })),
                cx),
            overlay_demo(
                "ad-pending", "Open (pending confirm)",
                o::AlertDialog("Deploying")
                    .id("ad-pending")
                    .description("A composed footer Button carries the pending state: it shows a spinner and swallows "
                                 "the press while the action is in flight, so no close is reported; only the cancel "
                                 "closes.")
                    .is_open(gallery.demo_overlay("ad-pending"))
                    .footer_child(o::Button("ad-pending-cancel")
                                      .label("Cancel")
                                      .variant(o::Variant::Tertiary)
                                      .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("ad-pending", false); })))
                    .footer_child(o::Button("ad-pending-confirm").label("Deploy").is_pending(true))
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-pending", open); })),
                cx))));
    // The builder sets no animation option, so the movement is the component's default. The
    // percentages and durations in the description are plain text and have to be edited by hand if
    // that default changes.
    sections.emplace_back(
        "Custom Animations",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "ad-anim", "Open and watch the panel",
            o::AlertDialog("Animated")
                .id("ad-anim")
                .description("The panel shrinks in from 105% over 250ms and leaves at 95% over 100ms.")
                .is_open(gallery.demo_overlay("ad-anim"))
                .child(o::AlertDialogCloseTrigger())
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-anim", open); })),
            cx))));
    // The radius is set on this one dialog only, so the rest of the page keeps the default corner
    // for comparison. This is also the one section on the page that passes a note as its third
    // argument.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "ad-styling", "Open and watch the panel",
            o::AlertDialog("Styled")
                .id("ad-styling")
                .description("A squared corner radius.")
                .is_open(gallery.demo_overlay("ad-styling"))
                .radius(12)
                .child(o::AlertDialogCloseTrigger())
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ad-styling", open); })),
            cx))),
        "`radius(px)` replaces the panel's default corner; the entry zoom interpolates the same value the panel paints.");

    // The flags have already been read into the dialogs' settings by the section code above, so
    // this call needs the sections and the app but not the Gallery.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
