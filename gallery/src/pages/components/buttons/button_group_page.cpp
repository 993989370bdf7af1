// The Button Group page: nine sections of joined buttons. Nothing here writes state; the members keep
// only their own hover, focus and press feedback.
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/buttons/button_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the page in one pass: each section is appended as a title plus a specimen, and the
// finished list goes to the page scaffold in the last statement. Nothing is kept between calls, so
// a second call builds every section again from the current theme colours. Keep each button id
// unique on the page; the prefixes after "bg" (`bgu-`, `bgs-`, `bgo-` and so on) keep the sections
// apart.
ui::AnyElement button_group_page(ui::App& app) {
    // The catalogue entry supplies the title, description and import line used in the return
    // statement, so their wording is not held in this function.
    const Page page(Page::ButtonGroup);

    std::vector<DemoSection> sections;
    // Matches the nine `emplace_back` calls below, so the vector allocates once and no section is
    // moved by growth. A tenth section would still work, at the price of a reallocation, until
    // this number is raised. The order of the calls is the order of the list handed to the
    // scaffold.
    sections.reserve(9);
    // The specimen's body is a lambda called on the spot, which leaves room for local colours and
    // helpers inside an argument. What is passed on is the div it returns, not the lambda, so its
    // by-reference capture of `app` is used only during this expression.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "bgroup-usage",
            [&] {
                // Colours are read here, once per build, and copied into the content callbacks. A
                // callback that runs later draws with the colour of this build, so icons take a
                // changed theme's colour when the page is built again.
                const ui::Hsla foreground = o::ActiveTheme::colors(app).foreground;
                // Used by the "More options" half of the merge group alone. That group sets no
                // variant, while every other group in this section is tertiary and passes
                // `foreground` to the icons it colours.
                const ui::Hsla accent_foreground = o::ActiveTheme::colors(app).accent.foreground;
                // The label names the button; the content draws the icon alone.
                auto icon_only = [](ui::ElementId id, ui::SharedString name, o::IconName glyph,
                                    std::optional<float> size, ui::Hsla color) {
                    // `id` and `name` are by-value parameters at their last use, so they are moved
                    // into the button. The helper captures nothing, which is why each caller has
                    // to pass the icon colour.
                    return o::Button(std::move(id))
                        .is_icon_only(true)
                        .label(std::move(name))
                        .content([glyph, size, color](const o::util::InteractiveState&) {
                            // The callback holds copies of `glyph`, `size` and `color` because
                            // those parameters are gone once the helper has returned the button.
                            // It ignores the interactive state it is given, so the icon's own
                            // colour and size are the same at rest, hovered or pressed.
                            auto drawn = o::Icon(glyph).color(color);
                            // An empty `size` leaves the icon at its default size; every
                            // `icon_only` call here passes `std::nullopt`. The setter changes
                            // `drawn` in place, so its result need not be kept.
                            if (size) drawn.size(*size);
                            return drawn;
                        });
                };
                // The counterpart of `icon_only` for an icon followed by text. `name` becomes the
                // button's label and `text` is what the row draws. Each call here passes the same
                // words for both, so a renamed button needs both arguments changed, as with
                // "Pinned" and "Pinned".
                auto lead = [](ui::ElementId id, ui::SharedString name, o::IconName glyph, std::optional<float> size,
                               ui::SharedString text, ui::Hsla color) {
                    // `is_icon_only` is left unset here, unlike in `icon_only`, because the
                    // content includes visible text beside the icon.
                    return o::Button(std::move(id))
                        .label(std::move(name))
                        .content([glyph, size, text, color](const o::util::InteractiveState&) {
                            auto drawn = o::Icon(glyph).color(color);
                            // The Star button is the one caller that gives a size, 14. Pinned,
                            // Previous, Photos and Videos pass `std::nullopt` and keep the default
                            // size.
                            if (size) drawn.size(*size);
                            // `drawn` is made afresh in each call and can be moved into the row.
                            // `text` belongs to the callback and is only copied, so the callback
                            // can run any number of times and still have its words.
                            return ui::div()
                                .flex()
                                .flex_row()
                                .items_center()
                                .gap(ui::px(8))
                                .child(std::move(drawn))
                                .child(ui::Text(text));
                        });
                };
                // The outer column stacks six children, 24 pixels apart. The second is a wrapping
                // row of five groups, with 8 pixels between neighbours on a line and 16 between
                // wrapped lines; the other five are single groups. `items_start` keeps the groups
                // at their own width instead of stretching them across the column.
                return ui::div()
                    .flex()
                    .flex_col()
                    .items_start()
                    .gap(ui::px(24))
                    .child(o::ButtonGroup()
                               .separators(true)
                               .button(o::Button("bgu-merge").label("Merge pull request"))
                               .button(icon_only("bgu-merge-more", "More options", o::IconName::ChevronDown,
                                                 std::nullopt, accent_foreground)))
                    .child(
                        ui::div()
                            .flex()
                            .flex_row()
                            .flex_wrap()
                            .gap_x(ui::px(8))
                            .gap_y(ui::px(16))
                            .child(o::ButtonGroup()
                                       .variant(o::Variant::Tertiary)
                                       .separators(true)
                                       .button(o::Button("bgu-fork")
                                                   .label("Fork 24")
                                                   .content([foreground](const o::util::InteractiveState&) {
                                                       // Written out rather than made with `lead` because a
                                                       // chip follows the text. The number appears twice,
                                                       // in the label "Fork 24" and in the chip "24", and
                                                       // nothing links the two, so change them together.
                                                       return ui::div()
                                                           .flex()
                                                           .flex_row()
                                                           .items_center()
                                                           .gap(ui::px(8))
                                                           .child(o::Icon(o::IconName::GitBranch)
                                                                      .size(14)
                                                                      .color(foreground))
                                                           .child(ui::Text("Fork"))
                                                           .child(o::Chip()
                                                                      .color(o::Color::Accent)
                                                                      .size(o::Size::Sm)
                                                                      .variant(o::ChipVariant::Soft)
                                                                      .child(o::ChipLabel().child(ui::Text("24"))));
                                                   }))
                                       .button(icon_only("bgu-fork-more", "More fork options", o::IconName::ChevronDown,
                                                         std::nullopt, foreground)))
                            .child(o::ButtonGroup()
                                       .variant(o::Variant::Tertiary)
                                       .separators(true)
                                       .button(icon_only("bgu-qr", "Show QR code", o::IconName::LayoutGrid,
                                                         std::nullopt, foreground))
                                       .button(o::Button("bgu-scan").label("Scan to pay")))
                            .child(o::ButtonGroup()
                                       .variant(o::Variant::Tertiary)
                                       .separators(true)
                                       .button(o::Button("bgu-like")
                                                   .label("2.4K")
                                                   .content([foreground](const o::util::InteractiveState&) {
                                                       // `lead` draws its text with no styling of its own,
                                                       // so this row is written out to set the count at
                                                       // size 12 in semibold. The label repeats the drawn
                                                       // "2.4K" and has to be edited along with it.
                                                       return ui::div()
                                                           .flex()
                                                           .flex_row()
                                                           .items_center()
                                                           .gap(ui::px(8))
                                                           .child(o::Icon(o::IconName::ThumbsUp).color(foreground))
                                                           .child(ui::div()
                                                                      .text_size(12)
                                                                      .font_weight(ui::FontWeight::semibold())
                                                                      .child(ui::Text("2.4K")));
                                                   }))
                                       .button(icon_only("bgu-dislike", "Dislike", o::IconName::ThumbsDown,
                                                         std::nullopt, foreground)))
                            .child(o::ButtonGroup()
                                       .variant(o::Variant::Tertiary)
                                       .separators(true)
                                       .button(lead("bgu-star", "Star", o::IconName::Star, 14.0f, "Star", foreground))
                                       .button(o::Button("bgu-star-count")
                                                   .label("104")
                                                   .padding_x(8)
                                                   .content([](const o::util::InteractiveState&) {
                                                       // The count is a button of its own, joined to Star,
                                                       // and its whole content is the chip. The callback
                                                       // captures nothing because the chip is coloured by
                                                       // its `Accent` setting, not by a colour read above.
                                                       // The label "104" and the chip's text are separate
                                                       // strings to keep equal.
                                                       return o::Chip()
                                                           .color(o::Color::Accent)
                                                           .size(o::Size::Sm)
                                                           .variant(o::ChipVariant::Soft)
                                                           .child(o::ChipLabel().child(ui::Text("104")));
                                                   })))
                            .child(o::ButtonGroup()
                                       .variant(o::Variant::Tertiary)
                                       .separators(true)
                                       .button(lead("bgu-pin", "Pinned", o::IconName::Pin, std::nullopt, "Pinned",
                                                    foreground))
                                       .button(icon_only("bgu-pin-more", "More pin options", o::IconName::ChevronDown,
                                                         std::nullopt, foreground))))
                    .child(o::ButtonGroup()
                               .variant(o::Variant::Tertiary)
                               .separators(true)
                               .button(lead("bgu-prev", "Previous", o::IconName::ChevronLeft, std::nullopt, "Previous",
                                            foreground))
                               .button(o::Button("bgu-next")
                                           .label("Next")
                                           .content([foreground](const o::util::InteractiveState&) {
                                               // `lead` puts the icon first, but here the chevron
                                               // comes after the word, so the row is built by hand
                                               // with the same 8 pixel gap. This makes Previous and
                                               // Next mirror each other.
                                               return ui::div()
                                                   .flex()
                                                   .flex_row()
                                                   .items_center()
                                                   .gap(ui::px(8))
                                                   .child(ui::Text("Next"))
                                                   .child(o::Icon(o::IconName::ChevronRight).color(foreground));
                                           })))
                    .child(o::ButtonGroup()
                               .variant(o::Variant::Tertiary)
                               .separators(true)
                               .button(lead("bgu-photos", "Photos", o::IconName::Image, std::nullopt, "Photos",
                                            foreground))
                               .button(lead("bgu-videos", "Videos", o::IconName::Video, std::nullopt, "Videos",
                                            foreground))
                               .button(icon_only("bgu-content-more", "More options", o::IconName::Ellipsis,
                                                 std::nullopt, foreground)))
                    .child(o::ButtonGroup()
                               .variant(o::Variant::Tertiary)
                               .separators(true)
                               .button(o::Button("bgu-left").label("Left"))
                               .button(o::Button("bgu-center").label("Center"))
                               .button(o::Button("bgu-right").label("Right")))
                    .child(o::ButtonGroup()
                               .variant(o::Variant::Tertiary)
                               .separators(true)
                               .button(icon_only("bgu-align-left", "Align left", o::IconName::TextAlignStart,
                                                 std::nullopt, foreground))
                               .button(icon_only("bgu-align-center", "Align center", o::IconName::TextAlignCenter,
                                                 std::nullopt, foreground))
                               .button(icon_only("bgu-align-right", "Align right", o::IconName::TextAlignEnd,
                                                 std::nullopt, foreground))
                               .button(icon_only("bgu-align-justify", "Justify", o::IconName::Menu, std::nullopt,
                                                 foreground)));
            }(),
            app)));
    // One group is made for each entry of `o::Variant::GROUP`, so a variant added to that list
    // appears here without an edit. The transform view is lazy: the lambda runs when `els` reads
    // an element, and reading an element twice would build its group twice.
    sections.emplace_back(
        "Variants", ORVANE_SPECIMEN(col(els(o::Variant::GROUP | std::views::transform([&](o::Variant v) {
                                                // The key serves only the check below and is not
                                                // attached to the group. A variant whose `name()` is
                                                // "x" gives the key "bgroup-v-x" and the button ids
                                                // "bgv-x-1" and "bgv-x-2". The vertical group
                                                // further down also uses the "bgv-" prefix, but its
                                                // ids end in words, not numbers, so they do not
                                                // collide.
                                                const std::string key = fmt::format("bgroup-v-{}", v.name());
                                                // A transform has to yield one value per input, so
                                                // an entry cannot be dropped here. A skipped variant
                                                // is passed on as an empty optional, and `els`
                                                // receives as many items as `GROUP` has.
                                                std::optional<o::ButtonGroup> group;
                                                // Asking first means that a skipped variant costs
                                                // one formatted key; its button ids, buttons and
                                                // group are never made.
                                                if (specimen_wanted(key, app))
                                                    group.emplace(
                                                        o::ButtonGroup()
                                                            .variant(v)
                                                            .separators(true)
                                                            .button(o::Button(el_id(fmt::format("bgv-{}-1", v.name())))
                                                                        .label("One"))
                                                            .button(o::Button(el_id(fmt::format("bgv-{}-2", v.name())))
                                                                        .label("Two")));
                                                return group;
                                            })))));
    // Follows the pattern of the Variants section, but over `o::Size::ALL`. The variant is held at
    // Secondary so that size is the only setting that differs from one group to the next.
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(col(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                                             // The size's name keeps both the key and the ids
                                             // distinct: for a name "x" they are "bgroup-size-x"
                                             // and "bgs-x-1" to "bgs-x-3". Two sizes with the same
                                             // name would share all of them.
                                             const std::string key = fmt::format("bgroup-size-{}", s.name());
                                             std::optional<o::ButtonGroup> group;
                                             // The size is set once on the group, and none of the
                                             // three buttons sets its own. As with the variants,
                                             // nothing but the key is made when the answer is no.
                                             if (specimen_wanted(key, app))
                                                 group.emplace(
                                                     o::ButtonGroup()
                                                         .variant(o::Variant::Secondary)
                                                         .size(s)
                                                         .separators(true)
                                                         .button(o::Button(el_id(fmt::format("bgs-{}-1", s.name())))
                                                                     .label("Left"))
                                                         .button(o::Button(el_id(fmt::format("bgs-{}-2", s.name())))
                                                                     .label("Middle"))
                                                         .button(o::Button(el_id(fmt::format("bgs-{}-3", s.name())))
                                                                     .label("Right")));
                                             // Empty when the size was not wanted, so the result
                                             // still has one item for each size.
                                             return group;
                                         })))));
    // One section with two specimens, each under its own key, placed side by side. The first group
    // never calls `orientation` and so shows the default; the second sets Vertical. Variant,
    // separators and number of buttons are the same in both, which leaves direction as the
    // difference to see.
    sections.emplace_back(
        "Orientation",
        ORVANE_SPECIMEN(row(specimen_body("bgroup-orientation-horizontal",
                                          o::ButtonGroup()
                                              .variant(o::Variant::Secondary)
                                              .separators(true)
                                              .button(o::Button("bgo-l").label("Left"))
                                              .button(o::Button("bgo-c").label("Center"))
                                              .button(o::Button("bgo-r").label("Right")),
                                          app),
                            specimen_body("bgroup-orientation-vertical",
                                          o::ButtonGroup()
                                              .variant(o::Variant::Secondary)
                                              .orientation(o::Orientation::Vertical)
                                              .separators(true)
                                              .button(o::Button("bgv-top").label("Top"))
                                              .button(o::Button("bgv-mid").label("Middle"))
                                              .button(o::Button("bgv-bot").label("Bottom")),
                                          app))));
    // These buttons take their icon and text as children and their name from `aria_label`, where
    // the Usage section uses `label` with a content callback. The third has no text child, so its
    // `aria_label` is the one place where it is named, and it is marked icon-only.
    sections.emplace_back(
        "With Icons",
        ORVANE_SPECIMEN(specimen_body("bgroup-icons",
                                      row(o::ButtonGroup()
                                              .variant(o::Variant::Tertiary)
                                              .separators(true)
                                              .button(o::Button("bgi-1")
                                                          .aria_label("Fork")
                                                          .child(icon(o::icons::COPY, app))
                                                          .child(ui::Text("Fork")))
                                              .button(o::Button("bgi-2")
                                                          .aria_label("Star")
                                                          .child(icon(o::icons::PLUS, app))
                                                          .child(ui::Text("Star")))
                                              .button(o::Button("bgi-3")
                                                          .aria_label("More")
                                                          .is_icon_only(true)
                                                          .child(icon(o::icons::ELLIPSIS, app)))),
                                      app)));
    // Filling the width takes both settings: `full_width` makes the group fill its parent, and
    // `w_full` gives that parent the width to fill. The specimen sits in `stretch_col` instead of
    // the `row` used by the neighbouring sections.
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body(
            "bgroup-full-width",
            stretch_col(ui::div().w_full().child(o::ButtonGroup()
                                                     .variant(o::Variant::Secondary)
                                                     .full_width(true)
                                                     .separators(true)
                                                     .button(o::Button("bgf-1").label("Cancel"))
                                                     .button(o::Button("bgf-2").label("Save draft"))
                                                     .button(o::Button("bgf-3").label("Publish")))),
            app)));
    // The disabled state is set once, on the group. Neither button sets it, so the section also
    // shows that the group's setting is meant to cover its members.
    sections.emplace_back("Disabled State",
                          ORVANE_SPECIMEN(specimen_body("bgroup-disabled",
                                                        row(o::ButtonGroup()
                                                                .variant(o::Variant::Secondary)
                                                                .is_disabled(true)
                                                                .separators(true)
                                                                .button(o::Button("bgd2-1").label("One"))
                                                                .button(o::Button("bgd2-2").label("Two"))),
                                                        app)));
    // The only group on the page with no `separators` call, so it shows the default look. Adding
    // the call would leave it with the same settings as the Merged group below, and the section
    // would lose its point.
    sections.emplace_back("Without Separator",
                          ORVANE_SPECIMEN(specimen_body("bgroup-without-separator",
                                                        row(o::ButtonGroup()
                                                                .variant(o::Variant::Secondary)
                                                                .button(o::Button("bgn-1").label("One"))
                                                                .button(o::Button("bgn-2").label("Two"))
                                                                .button(o::Button("bgn-3").label("Three"))),
                                                        app)));
    // Same variant, separators and button count as the horizontal group under Orientation; only
    // the labels, ids and key differ. The bare "bg-" ids stay unique because the other sections
    // put more letters before the dash.
    sections.emplace_back("Merged", ORVANE_SPECIMEN(specimen_body("bgroup-merged",
                                                                  row(o::ButtonGroup()
                                                                          .variant(o::Variant::Secondary)
                                                                          .separators(true)
                                                                          .button(o::Button("bg-1").label("Day"))
                                                                          .button(o::Button("bg-2").label("Week"))
                                                                          .button(o::Button("bg-3").label("Month"))),
                                                                  app)));

    // Has to come after the last `emplace_back`, since this call hands over the whole list.
    // `sections` is passed without a move, and the vector ends with this function.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
