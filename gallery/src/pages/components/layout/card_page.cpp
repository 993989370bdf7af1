// The Card page: six cards, from a promotional card with a link to a sign-in form whose two fields
// keep their texts in the Gallery and whose button submits them and says what it took. The "Creator
// Hub" link targets "#", which opens nothing.
#include <ranges>
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/card.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/link.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/metrics.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/components/layout/layout_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Collects six demo sections in display order and hands the list to `component_page_or_preview`,
// which returns the element for the router. The list is rebuilt on every call, so anything that
// has to last between frames is kept elsewhere: the two typed texts are asked of the Gallery by
// key each time. `card` is mapped over the full variant list for one section, while the others
// spell out their card in place. The last section has the strictest order, since its submit
// handler has to be taken from the form before the form is moved into the card.
constexpr char CARD_USAGE_DESCRIPTION[] =
    "Visit the Acme Creator Hub to sign up today and start earning credits from your fans and followers.";

// One variant's demo card; its button id keeps the variant's name as declared ("card-Tertiary-cta").
o::Card card(o::CardVariant variant) {
    // The button's own variant is fixed at Tertiary and has nothing to do with the `variant`
    // parameter, so the card's look is what differs between the demos. The card's variant also
    // goes into the button id, which keeps the ids apart when all these cards stand in one row.
    // The explicit `std::string` around `name()` makes the concatenation work even where the name
    // is a string view.
    return o::Card()
        .variant(variant)
        .w(260)
        .radius(4)
        .child(o::CardHeader()
                   .child(o::CardTitle().child("Daily report"))
                   .child(o::CardDescription().child("Traffic summary for the week")))
        .child(o::CardContent().child("Sessions are up 12% week over week."))
        .child(o::CardFooter().child(o::Button(el_id(std::string("card-") + std::string(variant.name()) + "-cta"))
                                         .label("View")
                                         .size(o::Size::Sm)
                                         .variant(o::Variant::Tertiary)));
}

}  // namespace

// Just the last section uses the Gallery, for its two field texts; the other five get by with the
// theme, `app` and literals.
ui::AnyElement card_page(Gallery& g, ui::App& app) {
    // The title, description and import line are read from this entry at the end, so none of them
    // is written in this function.
    const Page page(Page::Card);
    // Held by reference until the return: the icons, the muted text and the filled blocks below
    // all read their colours through it while the sections are built.
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // Matches the six `emplace_back` calls below. It saves reallocations and nothing more: a
    // seventh section would still be appended correctly, so a stale number costs a little time and
    // no content.
    sections.reserve(6);
    // "card-main" is the key by which the specimen filter can name this section, so each
    // `specimen_body` on the page has a key of its own. The link's arrow is a bare svg and gets
    // its size and colour here, 12 by 12 in the link colour, while the icon above the header uses
    // the accent colour.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "card-main",
            row(o::Card()
                    .w(400)
                    .child(o::Icon(o::IconName::DollarSign).size(24).color(colors.accent.color))
                    .child(o::CardHeader()
                               .child(o::CardTitle().child("Become an Acme Creator!"))
                               .child(o::CardDescription().child(CARD_USAGE_DESCRIPTION)))
                    .child(o::CardFooter().child(o::Link("card-usage-link")
                                                     .label("Creator Hub")
                                                     .href("#")
                                                     .icon(ui::svg()
                                                               .path(o::icons::EXTERNAL_LINK)
                                                               .w(ui::px(12))
                                                               .h(ui::px(12))
                                                               .color(colors.link))))),
            app)));
    // `transform(card)` is lazy: `card` runs when `els` walks the view, following the order of
    // `ALL`. A variant added to `ALL` therefore appears here without an edit, with a button id
    // made from its name.
    sections.emplace_back("Variants", ORVANE_SPECIMEN(specimen_body(
                                          "card-variants", row(els(o::CardVariant::ALL | std::views::transform(card))), app)));
    // The 72px block has `flex_shrink_0`, so it stays square when space is short and the text
    // column gives way instead. Of the card's 420px, the block and the 16px gap take 88, which
    // leaves the text at most 332px before any padding of the card is counted.
    sections.emplace_back(
        "Horizontal Layout",
        ORVANE_SPECIMEN(specimen_body(
            "card-horizontal",
            row(o::Card().w(420).child(o::CardContent().child(
                ui::div()
                    .flex()
                    .flex_row()
                    .items_center()
                    .gap(ui::px(16))
                    .child(ui::div().size(ui::px(72)).flex_shrink_0().rounded(12).bg(colors.default_.color))
                    .child(ui::div()
                               .flex()
                               .flex_col()
                               .gap(ui::px(4))
                               .child(ui::div().child("Weekly digest"))
                               .child(ui::div().text_size(12.5f).text_color(colors.muted).child("Every Monday, 9am")))))),
            app)));
    // This block's corner radius is asked of `soft_radius(app)` on every build, unlike the filled
    // blocks of the neighbouring sections, which fix theirs at 12.
    sections.emplace_back(
        "With Avatar",
        ORVANE_SPECIMEN(specimen_body(
            "card-avatar",
            row(o::Card()
                    .w(200)
                    .child(ui::div().size(ui::px(56)).rounded(o::util::soft_radius(app)).bg(colors.default_.color))
                    .child(o::CardHeader()
                               .child(o::CardTitle().child("Night Owl Designers"))
                               .child(o::CardDescription().child("148 members")))
                    .child(o::CardFooter()
                               .child(o::Avatar("card-maya").name("Maya").size(o::Size::Sm))
                               .child("By Maya"))),
            app)));
    // A filled block takes the place of a picture, so no image has to be loaded. Its width follows
    // the card's content through `w_full`, and just the height, 140px, is fixed.
    sections.emplace_back(
        "With Images",
        ORVANE_SPECIMEN(specimen_body(
            "card-images",
            row(o::Card()
                    .w(280)
                    .child(o::CardContent().child(ui::div().w_full().h(ui::px(140)).rounded(12).bg(colors.default_.color)))
                    .child(o::CardFooter().child("A placeholder for cover art."))),
            app)));
    // The card comes from a lambda that is called on the spot, because it needs named locals: the
    // texts, the form and the submit handler must exist before the one expression that joins them.
    sections.emplace_back(
        "With Form",
        ORVANE_SPECIMEN(specimen_body(
            "card-form",
            row([&] {
                // The fixed key finds the same text on every call. `email` and `password` are each
                // passed both to the form's field and to the `TextField` that is drawn, and this
                // sharing is what lets the form submit what was typed.
                const auto email = g.demo_text("card-email", "", app);
                const auto password = g.demo_text("card-password", "", app);
                // The form is told of its fields here, apart from the `TextField`s drawn inside
                // it. The names and `is_required` are stated in both places, so a change to one
                // belongs in the other as well.
                o::Form form = o::Form()
                                   .field(o::FormField::text(email).name("email").is_required(true))
                                   .field(o::FormField::text(password).name("password").is_required(true))
                                   .on_submit(submitted_toast());
                // Taken before `std::move(form)` gives the form away to the card's content; after
                // that, `form` can no longer be relied on. The button sits in the footer, outside
                // the form, and reaches it through this handler.
                const o::FormHandler submit = form.submit_handler();
                // The button's press closure holds `submit` by value, because a press comes long
                // after this lambda has returned and its locals are gone.
                return o::Card()
                    .w(320)
                    .child(o::CardHeader().child(o::CardTitle().child("Sign in")))
                    .child(o::CardContent().child(std::move(form).child(
                        ui::div()
                            .flex()
                            .flex_col()
                            .gap(ui::px(12))
                            .child(o::TextField(email)
                                       .label("Email")
                                       .name("email")
                                       .is_required(true)
                                       .input_type(o::InputType::Email)
                                       .variant(o::FieldVariant::Secondary)
                                       .full_width())
                            .child(o::TextField(password)
                                       .label("Password")
                                       .name("password")
                                       .is_required(true)
                                       .input_type(o::InputType::Password)
                                       .variant(o::FieldVariant::Secondary)
                                       .full_width()))))
                    .child(o::CardFooter().child(
                        o::Button("card-signin")
                            .label("Sign in")
                            .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); })));
            }()),
            app)));

    // There is no branch for preview mode in this builder: it passes on the whole list, and the
    // choice between the full page and one specimen is made in the call.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
