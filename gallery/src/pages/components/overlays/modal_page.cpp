// The Modal page: thirteen sections of controlled modals. The Usage modal keeps its flag in
// `modal_open`; every other modal is keyed by its specimen id and proposes its open state through
// `on_open_change` into the Gallery's demo flags. With `ORVANE_OPEN_OVERLAYS` the keyed ones start open.
#include <array>
#include <ranges>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/components/modal.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/components/overlays/dialog_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// One row of a table section: its specimen key and its value.
template <class V>
struct Row {
    // A string literal in every table below. Callbacks copy this pointer and use it after the
    // table is gone, so a pointer into a temporary string would dangle.
    const char* key;
    // The component option the row demonstrates. The sections call `label()` on it for the trigger
    // and title, so any type used here has to provide that.
    V value;
};

// Shared by the Custom Trigger section's label, avatar and modal title, so the three cannot drift
// apart.
constexpr std::string_view DEMO_PERSON = "Maya Lindqvist";

}  // namespace

// Works in two steps: it reads the state it needs, then describes thirteen sections from it. The
// callbacks run later and get the Gallery as a parameter, so they write to live state and not to
// the values read here; the change shows when the page is built again.
ui::AnyElement modal_page(Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Modal);

    // The Usage modal's own field. It is not a keyed flag, so the section below sets and clears it
    // by hand.
    const bool modal_open = gallery.modal_open;
    // Sections with a single fixed key read their flag up front; the table sections read theirs
    // inside the loop, where the key is known. Each string here must match the one in that
    // section's `on_open_change`, or the modal would report a change that its `is_open` never
    // sees.
    const bool controlled_open = gallery.demo_overlay("md-controlled");
    const bool form_open = gallery.demo_overlay("md-form");
    // Text left by the last submitted invite. It is separate from `form_open`, so closing the
    // modal doesn't erase it.
    const std::string form_sent = gallery.demo_text_value("md-form-sent");
    const bool custom_open = gallery.demo_overlay("md-custom");
    const bool bd_custom_open = gallery.demo_overlay("md-bd-custom");
    const bool no_dismiss_open = gallery.demo_overlay("md-no-dismiss");
    const bool close_open = gallery.demo_overlay("md-close");
    const bool anim_open = gallery.demo_overlay("md-anim");
    // Read only: nothing on this page sets it. It feeds the "Last command" line of the final
    // section.
    const ui::SharedString last_command = gallery.command_palette_last;

    std::vector<DemoSection> sections;
    // Matches the thirteen `emplace_back` calls below. It is a capacity hint and not a limit, so a
    // wrong number costs a reallocation and nothing else.
    sections.reserve(13);
    // Trigger and modal are siblings in one block built by hand, since this modal doesn't go
    // through `overlay_demo`. Only the trigger writes true; the footer button and `on_close` both
    // write false, and repeating that write is harmless. The close trigger has no handler of its
    // own here, so its press can reach the flag only through the modal.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "md-usage",
            stretch_col(ui::div().relative().flex().flex_col().items_center().w_full()
                            .child(o::Button("md-open")
                                       .label("Open Modal")
                                       .variant(o::Variant::Secondary)
                                       .on_press(change(cx, [](Gallery& g) { g.modal_open = true; })))
                            .child(o::Modal()
                                       .id("md-usage")
                                       .is_open(modal_open)
                                       .icon(o::IconName(o::IconName::Rocket))
                                       .title("Welcome to Velora")
                                       .is_dismissible(true)
                                       .child(o::ModalCloseTrigger())
                                       .child(ui::div().child(ui::Text("A panel over the page that holds the focus until it "
                                                         "closes, then gives it back.")))
                                       .footer_child(o::Button("md-ok").label("Continue").full_width(true).on_press(
                                           change(cx, [](Gallery& g) { g.modal_open = false; })))
                                       .on_close(change(cx, [](Gallery& g) { g.modal_open = false; })))),
            app)));
    // Six rows from one description, differing only in key and size. Triggers appear in array
    // order, so the order of the rows is the order on the page.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<Row<o::ModalSize>, 6>{{{"md-size-xs", o::ModalSize::Xs},
                                              {"md-size-sm", o::ModalSize::Sm},
                                              {"md-size-md", o::ModalSize::Md},
                                              {"md-size-lg", o::ModalSize::Lg},
                                              {"md-size-cover", o::ModalSize::Cover},
                                              {"md-size-full", o::ModalSize::Full}}} |
            std::views::transform([&](const Row<o::ModalSize>& row) {
                // Copies the key pointer and the size out of the row. The `on_open_change`
                // callback below captures `key` by value because the row lives only as long as
                // this expression.
                const auto [key, size] = row;
                // One label serves twice: as the trigger's text and, through `fmt::format`, as the
                // title "Size: " followed by that label. Key, id and flag are the same string, so
                // opening "md-size-lg" leaves the other five closed.
                return overlay_demo(key, size.label(),
                                    o::Modal()
                                        .id(el_id(key))
                                        .is_open(gallery.demo_overlay(key))
                                        .size(size)
                                        .title(fmt::format("Size: {}", size.label()))
                                        .is_dismissible(true)
                                        .child(o::ModalCloseTrigger())
                                        .child(ui::div().child(ui::Text("Every size shares one panel style.")))
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // Same construction as Sizes, with the placement as the only option that varies. The size is
    // left at the component's default, so any difference between the four comes from the
    // placement.
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<Row<o::ModalPlacement>, 4>{{{"md-place-auto", o::ModalPlacement::Auto},
                                                   {"md-place-center", o::ModalPlacement::Center},
                                                   {"md-place-top", o::ModalPlacement::Top},
                                                   {"md-place-bottom", o::ModalPlacement::Bottom}}} |
            std::views::transform([&](const Row<o::ModalPlacement>& row) {
                // `key` is captured by the callback and `placement` is used only while building,
                // so only the key has to outlive this call.
                const auto [key, placement] = row;
                return overlay_demo(key, placement.label(),
                                    o::Modal()
                                        .id(el_id(key))
                                        .is_open(gallery.demo_overlay(key))
                                        .placement(placement)
                                        .title(fmt::format("Placement: {}", placement.label()))
                                        .is_dismissible(true)
                                        .child(o::ModalCloseTrigger())
                                        .child(ui::div().child(ui::Text("The panel keeps its own size.")))
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // Both modals get the same twelve paragraphs, so the scroll mode is the only difference
    // between them. Shortening the text until it fits the window would make the two look alike.
    sections.emplace_back(
        "Scroll Behavior",
        ORVANE_SPECIMEN(stretch_col(els(
            std::array<Row<o::ModalScroll>, 2>{{{"md-scroll-inside", o::ModalScroll::Inside},
                                                {"md-scroll-outside", o::ModalScroll::Outside}}} |
            std::views::transform([&](const Row<o::ModalScroll>& row) {
                // The key selects the flag for this one mode, so each of the two modals opens
                // without the other.
                const auto [key, scroll] = row;
                return overlay_demo(key, scroll.label(),
                                    o::Modal()
                                        .id(el_id(key))
                                        .is_open(gallery.demo_overlay(key))
                                        .scroll(scroll)
                                        .title(fmt::format("Scroll: {}", scroll.label()))
                                        .is_dismissible(true)
                                        .child(o::ModalCloseTrigger())
                                        .child(ui::div().flex().flex_col().gap(ui::px(8)).children(els(
                    std::views::iota(1, 13) | std::views::transform([](int n) {
                        // `iota(1, 13)` stops before 13, so the lines run from "Paragraph 1 of
                        // twelve." to "Paragraph 12 of twelve." The word "twelve" is fixed text
                        // and has to change with the range.
                        return ui::div().child(ui::Text(ui::SharedString(fmt::format("Paragraph {} of twelve.", n))));
                    }))))
                                        .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                    cx);
            })))));
    // The line and the modal both use `controlled_open`, read once at the top, so they agree
    // within a build. A dismissal goes round the full loop: the modal proposes false, the callback
    // stores it, and the next build shows "closed" and passes false to `is_open`. Without the
    // callback the flag would stay true.
    sections.emplace_back(
        "Controlled State",
        ORVANE_SPECIMEN(stretch_col(
            para(fmt::format("The flag lives with the caller: {}", controlled_open ? "open" : "closed"), app),
            overlay_demo("md-controlled", "Open (controlled)",
                         o::Modal()
                             .id("md-controlled")
                             .is_open(controlled_open)
                             .title("Controlled")
                             .radius(12)
                             .is_dismissible(true)
                             .child(o::ModalCloseTrigger())
                             .child(ui::div().child(ui::Text("Closing reports through onOpenChange.")))
                             .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-controlled", open); })),
                         cx))));
    // The lambda is called at once and exists for its locals. Their order matters: the form refers
    // to the two texts, the submit handler comes from the form, and the modal then takes the form
    // by move.
    sections.emplace_back(
        "With Form", ORVANE_SPECIMEN([&] {
            // Each text goes both to a `FormField` and to the `TextField` the reader types into,
            // which ties the form to what is on screen. Both fields are marked required in both
            // places, so change the two together. The email control also carries
            // `email_address_rule` as its validation.
            const auto name = gallery.demo_text("md-form-name", "", app);
            const auto email = gallery.demo_text("md-form-email", "", app);
            o::Form form = o::Form()
                               .field(o::FormField::text(name).is_required(true))
                               .field(o::FormField::text(email).is_required(true))
                               .on_submit(change(cx, [](Gallery& g, const o::FormData& data) {
                                   // Looks values up by the names set on the controls, "name" and
                                   // "email". A missing one turns into an empty string instead of
                                   // failing. Name "Ana" with email "ana@host" is stored as
                                   // "Invite sent: name=Ana, email=ana@host".
                                   g.set_demo_text_value("md-form-sent",
                                                         fmt::format("Invite sent: name={}, email={}", data.text("name").value_or(""),
                                                                     data.text("email").value_or("")));
                                   // Closing belongs to the submit callback. The footer button
                                   // only asks for a submission, so if that doesn't lead here, the
                                   // modal stays open.
                                   g.set_demo_flag("md-form", false);
                               }));
            // Taken while `form` is still whole; a few lines down it is moved into the modal's
            // body. The footer button lies outside the form and can submit it only through this
            // handler, which its callback copies.
            const o::FormHandler send = form.submit_handler();
            return stretch_col(
                overlay_demo(
                    "md-form", "Open form modal",
                    o::Modal()
                        .id("md-form")
                        .is_open(form_open)
                        .title("Invite a teammate")
                        .is_dismissible(true)
                        .child(o::ModalCloseTrigger())
                        .child(std::move(form).child(ui::div()
                                                         .flex()
                                                         .flex_col()
                                                         .gap(ui::px(12))
                                                         .child(o::TextField(name)
                                                                    .name("name")
                                                                    .is_required(true)
                                                                    .label("Name")
                                                                    .variant(o::FieldVariant::Secondary))
                                                         .child(o::TextField(email)
                                                                    .name("email")
                                                                    .input_type(o::InputType::Email)
                                                                    .is_required(true)
                                                                    .label("Email")
                                                                    .variant(o::FieldVariant::Secondary)
                                                                    .validate(email_address_rule))))
                        .footer_child(o::Button("md-form-send").label("Send invite").on_press(
                            [send](const ui::ClickEvent&, ui::Window& w, ui::App& a) { send(w, a); }))
                        .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-form", open); })),
                    cx),
                outcome_line(form_sent.empty() ? std::string("No invite sent yet") : form_sent, app));
        }()));
    // Built by hand because `overlay_demo` takes a text label, and here the trigger wraps an
    // avatar. The trigger therefore has to set the keyed flag to true itself, while closing still
    // arrives through `on_open_change`. This is also the one modal on the page that sets its own
    // panel width and padding.
    sections.emplace_back(
        "Custom Trigger",
        ORVANE_SPECIMEN(stretch_col(
            ui::div().relative().flex().flex_col().items_center().w_full()
                .child(o::ModalTrigger("md-custom-trigger")
                           .label(DEMO_PERSON)
                           .on_press(change(cx, [](Gallery& g) { g.set_demo_flag("md-custom", true); }))
                           .child(o::Avatar("md-custom-avatar").name(DEMO_PERSON)))
                .child(o::Modal()
                           .id("md-custom")
                           .panel_width(560)
                           .padding(20)
                           .is_open(custom_open)
                           .title(DEMO_PERSON)
                           .is_dismissible(true)
                           .child(o::ModalCloseTrigger())
                           .child(ui::div().child(ui::Text("Any element can open a modal.")))
                           .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-custom", open); }))))));
    // The component's own `ALL` list drives the section, so there is no table of rows here and
    // each key is worked out from the variant.
    sections.emplace_back(
        "Backdrop Variants",
        ORVANE_SPECIMEN(stretch_col(els(o::Backdrop::ALL | std::views::transform([&](o::Backdrop backdrop) {
            // Maps a variant to its flag key, for example `Blur` to "md-bd-blur". All results view
            // string literals, so the copy captured by the callback stays valid after this build.
            const std::string_view key = [&] {
                switch (backdrop) {
                    case o::Backdrop::Opaque: return std::string_view("md-bd-opaque");
                    case o::Backdrop::Blur: return std::string_view("md-bd-blur");
                    case o::Backdrop::Transparent: return std::string_view("md-bd-transparent");
                }
                // Gives the lambda a result for a value none of the cases names. It repeats the
                // opaque key, so a variant added without its own case would open and close
                // together with the opaque modal.
                return std::string_view("md-bd-opaque");
            }();
            // The variant goes to `backdrop` and its label to the trigger and title. Id, flag read
            // and flag written all come from `key`.
            return overlay_demo(key, backdrop.label(),
                                o::Modal()
                                    .id(el_id(key))
                                    .is_open(gallery.demo_overlay(key))
                                    .backdrop(backdrop)
                                    .title(fmt::format("Backdrop: {}", backdrop.label()))
                                    .is_dismissible(true)
                                    .child(o::ModalCloseTrigger())
                                    .child(ui::div().child(ui::Text("The scrim behind the panel.")))
                                    .on_open_change(change(cx, [key](Gallery& g, bool open) { g.set_demo_flag(key, open); })),
                                cx);
        })))));
    // Uses the same `Blur` variant as one modal of the previous section but under its own key, so
    // the two never open together. The last argument is the note for the section, not part of the
    // specimen.
    sections.emplace_back(
        "Custom Backdrop",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "md-bd-custom", "Open with a blurred backdrop",
            o::Modal()
                .id("md-bd-custom")
                .is_open(bd_custom_open)
                .backdrop(o::Backdrop::Blur)
                .title("Blurred")
                .is_dismissible(true)
                .child(o::ModalCloseTrigger())
                .child(ui::div().child(ui::Text("The page behind is blurred.")))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-bd-custom", open); })),
            cx))),
        "`Backdrop::Blur` is the strongest variant the token set has; anything past it is the caller's own scrim.");
    // Turns off the backdrop and Escape with one switch each; setting only one would leave the
    // other route working. Unlike the non-dismissable drawer, it composes a close trigger, so two
    // ways out remain: the X, which reports through `on_open_change`, and the footer button.
    // Dropping that callback would leave the X without effect on the flag.
    sections.emplace_back(
        "Dismiss Behavior",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "md-no-dismiss", "Open a non-dismissable modal",
            o::Modal()
                .id("md-no-dismiss")
                .is_open(no_dismiss_open)
                .title("Confirm first")
                .is_dismissible(false)
                .is_keyboard_dismiss_disabled(true)
                .child(o::ModalCloseTrigger())
                .child(ui::div().child(ui::Text("The backdrop and Escape are both inert; the composed X and the button still close.")))
                .footer_child(o::Button("md-no-dismiss-ok").label("Got it").on_press(change(cx, [](Gallery& g) {
                    // Clears the flag without asking the modal, so the two switches above have no
                    // bearing on this button.
                    g.set_demo_flag("md-no-dismiss", false);
                })))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-no-dismiss", open); })),
            cx))),
        "`isDismissible` decides whether the backdrop closes it; `isKeyboardDismissDisabled` decides whether Escape "
        "does.");
    // Shows what leaving out `ModalCloseTrigger` does: the component isn't told to hide an X, it
    // simply isn't given one. The modal is still dismissible, so the backdrop remains a way out
    // besides the button.
    sections.emplace_back(
        "Close Methods",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "md-close", "Open (no close trigger)",
            o::Modal()
                .id("md-close")
                .is_open(close_open)
                .title("Close me")
                .is_dismissible(true)
                .child(ui::div().child(ui::Text("The corner slot is bare; the footer button closes.")))
                .footer_child(o::Button("md-close-ok").label("Close").on_press(change(cx, [](Gallery& g) {
                    // Same key as `close_open` reads at the top; the button works by clearing the
                    // flag, not by calling the modal.
                    g.set_demo_flag("md-close", false);
                })))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-close", open); })),
            cx))),
        "The close affordance is spelled by composition: the `Close Methods` example closes through footer buttons and "
        "composes no close trigger, so the corner slot stays bare. Every other example composes the built-in close "
        "trigger for the corner X.");
    // The modal sets no animation option: it is an ordinary one, and the motion comes from the
    // component and theme. The figures in the note are plain text, so they have to be updated by
    // hand if the theme's motion changes.
    sections.emplace_back(
        "Custom Animations",
        ORVANE_SPECIMEN(stretch_col(overlay_demo(
            "md-anim", "Open and watch the panel",
            o::Modal()
                .id("md-anim")
                .is_open(anim_open)
                .title("Animated")
                .is_dismissible(true)
                .child(o::ModalCloseTrigger())
                .child(ui::div().child(ui::Text("Close and reopen to see it again.")))
                .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("md-anim", open); })),
            cx))),
        "The motion is the one the theme declares: the panel shrinks in from 105% over 250ms on `ease-out-quad` and "
        "leaves at 95% over 100ms. `Motion on` in the navbar switches it off, which is the `prefers-reduced-motion` "
        "path.");
    // No modal is built here. The button sets `command_palette_open`, and the palette itself is
    // not part of this section, so the flag is the only link between them. The Ctrl and K keys
    // inside the button are just drawn; pressing the real shortcut doesn't pass through this code.
    // The line below shows the value of `command_palette_last` read at the top.
    sections.emplace_back(
        "Command Palette",
        ORVANE_SPECIMEN(specimen_body(
            "md-command-palette",
            col(o::Button("md-command-palette-open")
                    .label("Open command palette")
                    .variant(o::Variant::Secondary)
                    .child(ui::div()
                               .flex()
                               .flex_row()
                               .gap(ui::px(2))
                               .child(o::Kbd().child(ui::Text("Ctrl")))
                               .child(o::Kbd().child(ui::Text("K"))))
                    .on_press(change(cx, [](Gallery& g) { g.command_palette_open = true; })),
                para(fmt::format("Last command: {}", last_command.view()), app)),
            app)),
        "Orvane extension, not a Velora v3 example: `CommandPalette` is a modal command search on the same overlay "
        "stack as `Modal`. Press Cmd-K (Ctrl-K off macOS) anywhere in the gallery, or the button below: type to filter "
        "every page and two appearance commands (each query word must match a label, keyword or group), Up and Down "
        "move the highlight, Enter runs it and Escape closes. The shell binds the shortcut in a root `on_key_down` "
        "with `is_command_palette_shortcut`.");

    // The vector's order is the page's order, so moving a section means moving its `emplace_back`.
    // The heading texts come from the catalogue entry chosen at the top.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
