// The Search Field page: fifteen sections of search fields over the Gallery's `search_state` and its
// keyed text states. The Controlled section echoes its field's text; the Form Example submits its
// query into a toast once the form's checks pass.
#include <chrono>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/unicode.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Takes the Gallery as mutable, unlike the radio page, because the text states are fetched through
// `demo_text` while the page is being built.
ui::AnyElement search_field_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::SearchField);
    // Asks for these keyed states before any section is built, so the starting text given here is
    // the first one passed for each key in this function. The sections below repeat the same key
    // and text, so a changed starting text has to be changed in both places. The result is dropped
    // because only the request matters here.
    for (const char* key : {"sf-surface", "sf-desc", "sf-required", "sf-disabled", "sf-full", "sf-invalid",
                            "sf-controlled", "sf-validated", "sf-form", "sf-icons", "sf-shortcut", "sf-render-props"}) {
        // The view makes the `==` tests below compare characters. On the bare `const char*` they
        // would compare addresses, which need not be equal for equal literals.
        const std::string_view k(key);
        (void)g.demo_text(k, k == "sf-disabled" ? "Read-only query"
                             : k == "sf-invalid" ? "ab"
                             : k == "sf-icons"   ? "Orvane"
                             : k == "sf-render-props" ? "orva"
                                                      : "",
                          app);
    }
    // Copies the text as it stands at this build, so the caption in the Controlled section has its
    // own string and doesn't depend on the state staying unchanged while the sections are built.
    const std::string controlled(g.demo_text("sf-controlled", "", app).read(app).value());

    std::vector<DemoSection> sections;
    // One slot for each section added below, so the vector doesn't have to move its sections while
    // it grows.
    sections.reserve(15);
    // The one section whose field runs on `search_state` instead of a keyed state. The field asks
    // for full width, and the 280px box around it sets what that width is.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "sf-main",
                                       col(ui::div().w(ui::px(280)).child(demo_field(o::SearchField(g.search_state)
                                                                                         .name("search")
                                                                                         .label("Search")
                                                                                         .placeholder("Search...")
                                                                                         .full_width()))),
                                       app)));
    // Each variant has its own key, so typing in one field leaves the other unchanged. Neither key
    // is in the list at the top; they are first requested here.
    sections.emplace_back("Variants",
                          ORVANE_SPECIMEN(field_col(specimen_body("sf-variant-Primary",
                                                                  o::SearchField(g.demo_text("sf-v-primary", "", app))
                                                                      .label("Primary")
                                                                      .placeholder("Search..."),
                                                                  app),
                                                    specimen_body("sf-variant-Secondary",
                                                                  o::SearchField(g.demo_text("sf-v-secondary", "", app))
                                                                      .label("Secondary")
                                                                      .placeholder("Search...")
                                                                      .variant(o::FieldVariant::Secondary),
                                                                  app))));
    sections.emplace_back("In Surface",
                          ORVANE_SPECIMEN(specimen_body("sf-in-surface",
                                                        field_col(o::Surface().padding(24).gap(16).child(o::SearchField(g.demo_text("sf-surface", "", app))
                                                                              .label("Search")
                                                                              .placeholder("Search...")
                                                                              .variant(o::FieldVariant::Secondary)
                                                                              .description("Enter keywords to search"))),
                                                        app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("sf-description",
                                                        field_col(o::SearchField(g.demo_text("sf-desc", "", app))
                                                                      .label("Search")
                                                                      .placeholder("Search products...")
                                                                      .description("Searches titles and body text")),
                                                        app)),
                          "Labels use 14px text with 20px lines; helper and error text use 12px text with 16px lines.");
    sections.emplace_back("Required Field",
                          ORVANE_SPECIMEN(specimen_body("sf-required",
                                                        field_col(o::SearchField(g.demo_text("sf-required", "", app))
                                                                      .label("Search")
                                                                      .placeholder("Enter search query...")
                                                                      .is_required(true)),
                                                        app)));
    // The field starts with text, which shows how a value looks when disabled; with an empty state
    // only the placeholder could be seen.
    sections.emplace_back("Disabled State",
                          ORVANE_SPECIMEN(specimen_body(
                              "sf-disabled",
                              field_col(o::SearchField(g.demo_text("sf-disabled", "Read-only query", app))
                                            .label("Search")
                                            .placeholder("Search...")
                                            .is_disabled(true)),
                              app)));
    // Placed in `stretch_col` where the neighbouring sections use `field_col`, to go with the
    // `full_width` request on the field.
    sections.emplace_back("Full Width", ORVANE_SPECIMEN(specimen_body(
                                            "sf-full-width",
                                            stretch_col(o::SearchField(g.demo_text("sf-full", "", app))
                                                            .label("Search")
                                                            .placeholder("Search...")
                                                            .full_width()),
                                            app)));
    // The error is set by the page and not computed: `is_invalid` and the message are constants,
    // so they are passed again on every build whatever the field holds. The starting text "ab" has
    // two characters, which fits the message. "With Validation" below is the computed counterpart.
    sections.emplace_back(
        "Validation",
        ORVANE_SPECIMEN(specimen_body("sf-validation",
                                      field_col(o::SearchField(g.demo_text("sf-invalid", "ab", app))
                                                    .label("Search")
                                                    .placeholder("Search...")
                                                    .is_required(true)
                                                    .is_invalid(true)
                                                    .validation_errors({"Search query must be at least 3 characters"})),
                                      app)));
    // The echo doesn't travel through `on_change`, whose handler is empty. Field and caption meet
    // in the "sf-controlled" state: the field edits it, and the caption prints the copy read at
    // the top of this function. Typing "abc" gives "Value: abc" at the next build, and an empty
    // field gives "Empty".
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "sf-controlled",
            col(demo_field(o::SearchField(g.demo_text("sf-controlled", "", app))
                               .label("Search")
                               .placeholder("Search...")
                               .on_change([](const ui::SharedString&, ui::Window&, ui::App&) {})),
                para(controlled.empty() ? std::string("Empty") : fmt::format("Value: {}", controlled), app)),
            app)));
    // The form is built in a lambda that is called on the spot, since it needs a named local
    // before its children can be added. Capturing by reference works because the lambda has
    // finished before this expression ends; the callbacks stored inside the form capture nothing
    // by reference.
    sections.emplace_back(
        "Form Example",
        ORVANE_SPECIMEN(specimen_body(
            "sf-form-example",
            field_col([&] {
                // The form and the search field are given the same "sf-form" state, so the form
                // works on the text the user types. Using another key in one of the two places
                // would part them.
                o::Form form = o::Form()
                                   .field(o::FormField::text(g.demo_text("sf-form", "", app)))
                                   .on_submit([](const o::FormData& data, ui::Window&, ui::App& app) {
                                       // "query" has to match the `name` given to the search field
                                       // below. The lookup returns an optional, and a missing
                                       // entry turns into empty text instead of a dereference of
                                       // nothing. The toast is pushed with a time of four seconds.
                                       o::Toast(fmt::format("Search submitted: {}", data.text("query").value_or("")))
                                           .push(std::chrono::seconds(4), app);
                                   });
                // Taken before the form is moved from in the next statement; afterwards `form`
                // could no longer be relied on to supply it. The button keeps its own copy of the
                // handler, so a press can still submit after this lambda's locals are gone.
                const o::FormHandler submit = form.submit_handler();
                return std::move(form).children(
                    o::SearchField(g.demo_text("sf-form", "", app))
                        .label("Search")
                        .placeholder("Search products...")
                        .name("query")
                        .is_required(true)
                        .validate([](std::string_view v) -> std::optional<ui::SharedString> {
                            // Anything under three characters is rejected, the empty query
                            // included: "ab" counts 2 and gives the message, "abc" counts 3 and
                            // passes. It counts characters and not bytes, because "éé" takes four
                            // bytes in UTF-8 and would slip past a test on `size()`.
                            if (ui::text::char_count(v) < 3) return ui::SharedString("Enter at least 3 characters");
                            return std::nullopt;
                        }),
                    o::Button("sf-form-submit")
                        .label("Search")
                        .on_press([submit](const ui::ClickEvent&, ui::Window& w, ui::App& a) { submit(w, a); }));
            }()),
            app)));
    // Here the message comes from the callback, which looks at the current text, so it can come
    // and go as the user types. The field stands alone, with no form around it.
    sections.emplace_back(
        "With Validation",
        ORVANE_SPECIMEN(specimen_body(
            "sf-with-validation",
            col(demo_field(o::SearchField(g.demo_text("sf-validated", "", app))
                               .label("Search")
                               .placeholder("Search...")
                               .is_required(true)
                               .description("Enter at least 3 characters to search")
                               .validation_behavior(o::ValidationBehavior::Allow)
                               .validate([](std::string_view v) -> std::optional<ui::SharedString> {
                                   // Lengths 1 and 2 give the message, while 0 and 3 or more pass.
                                   // Letting 0 through keeps an untouched field from complaining
                                   // that its query is too short; an empty value is left to
                                   // `is_required`. The check in the Form Example has no such
                                   // exception.
                                   const std::size_t n = ui::text::char_count(v);
                                   if (n > 0 && n < 3) return ui::SharedString("Search query must be at least 3 characters");
                                   return std::nullopt;
                               }))),
            app)),
        "`validate` is run by the component: it returns the message, and the field shows it. Type one or two "
        "characters.");
    // Both icons are replaced, the leading one and the one for clearing. The starting text means
    // there is something to clear from the outset.
    sections.emplace_back("Custom Icons",
                          ORVANE_SPECIMEN(specimen_body("sf-custom-icons",
                                                        field_col(o::SearchField(g.demo_text("sf-icons", "Orvane", app))
                                                                      .label("Search")
                                                                      .placeholder("Search...")
                                                                      .search_icon(icon(o::icons::GLOBE, app))
                                                                      .clear_icon(icon(o::icons::CHECK, app))),
                                                        app)));
    // The shortcut is written out twice, as the key hint at the end of the field and in the
    // description, so a change of keys has to reach both texts.
    sections.emplace_back("With Keyboard Shortcut",
                          ORVANE_SPECIMEN(specimen_body("sf-keyboard-shortcut",
                                                        field_col(o::SearchField(g.demo_text("sf-shortcut", "", app))
                                                                      .label("Search")
                                                                      .placeholder("Search...")
                                                                      .end_content(o::Kbd().child("Shift S"))
                                                                      .description("Press Shift+S to focus")),
                                                        app)));
    // The "sf-custom-box" state isn't in the list at the top and is first requested here, with
    // empty starting text.
    sections.emplace_back("Box Customisation",
                          ORVANE_SPECIMEN(specimen_body("sf-box-customisation",
                                                        field_col(o::SearchField(g.demo_text("sf-custom-box", "", app))
                                                                      .label("Compact")
                                                                      .placeholder("Search...")
                                                                      .height(28)
                                                                      .padding_x(8)
                                                                      .is_bare(true)
                                                                      .font_family(ui::SharedString(o::util::MONO_FONT))),
                                                        app)),
                          "`height`, `padding_x` and `is_bare` reach the inner field; a 28px bare search box.");
    // The outer field hands its drawing to the callback, which returns a second search field on
    // the same text state. That shared state is what makes typing in the inner field change the
    // value the outer one reports. It is captured by value so that the callback still has it when
    // run after this function returns.
    sections.emplace_back(
        "Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "sf-render-props",
            field_col(o::SearchField(g.demo_text("sf-render-props", "orva", app))
                          .content([state = g.demo_text("sf-render-props", "orva", app)](
                                       const o::SearchFieldRenderState& s) -> ui::AnyElement {
                              // The inner field sets no `content` of its own, so the nesting ends
                              // here. Its label is rebuilt from the render state on each call:
                              // with the starting text and no focus it reads "has value ·
                              // unfocused · orva".
                              return o::SearchField(state)
                                  .label(fmt::format("{} · {} · {}", s.is_empty ? "empty" : "has value",
                                                     s.is_focus_within ? "focused" : "unfocused", s.value.view()))
                                  .placeholder("Search");
                          })),
            app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
