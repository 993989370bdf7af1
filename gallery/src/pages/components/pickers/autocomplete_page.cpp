// The Autocomplete page: twenty-three sections of autocompletes over the Gallery's keyed search
// states. The Usage, Controlled Multiple and Controlled Open State sections follow what their handlers
// store; the Controlled section echoes the last picked key.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/autocomplete.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/pickers/picker_pages.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
using Keys = std::vector<ui::SharedString>;

// One row of the Custom Value demo's data. The fields are views, so they must point at text that
// outlives the table; the string literals used below do. `key` is what a selection holds, `code`
// and `name` make the row's text, and `symbol` appears only in the trigger.
struct Currency {
    std::string_view key, code, name, symbol;
};
// The order here is the order of the rows in the popup. The size is written out, so a sixth entry
// fails to compile until the 5 is raised. Too few entries would compile and leave a blank Currency
// at the end, whose empty key the render function's fallback lookup would then match.
constexpr std::array<Currency, 5> CURRENCIES{{{"usd", "USD", "US Dollar", "$"},
                                              {"eur", "EUR", "Euro", "\u20AC"},
                                              {"gbp", "GBP", "British Pound", "\u00A3"},
                                              {"jpy", "JPY", "Japanese Yen", "\u00A5"},
                                              {"chf", "CHF", "Swiss Franc", "\u20A3"}}};

}  // namespace

// Sits outside the unnamed namespace, so it has external linkage and other source files can use it
// once it is declared to them. Each call builds a new vector, and the caller owns the result.
std::vector<orvane::PickerItem> state_items() {
    // Each pair is key, then label. Handlers receive and store the key, so picking New York puts
    // `new-york` in the stored selection. Renaming a key would leave selections already stored
    // under the old one without a matching item; changing a label has no such effect.
    return {{"florida", "Florida"}, {"delaware", "Delaware"},     {"california", "California"},
            {"texas", "Texas"},     {"new-york", "New York"},     {"washington", "Washington"}};
}

// Reads the stored demo values first, then builds the sections in display order and hands them to
// the page helper. Handlers write back to the Gallery under the same string keys, so a change made
// in a popup shows up when the page is next built, not in the locals of the current build.
ui::AnyElement autocomplete_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Autocomplete);
    // The text values, selections and flag are read once, ahead of the sections, so that a
    // specimen and the line that echoes it are built from the same values. The strings passed here
    // must match those in the handlers below exactly; a mistyped key still compiles but breaks the
    // loop between the two.
    const std::string ac_picked = g.demo_text_value("ac-picked");
    const std::string ac_typed = g.demo_text_value("ac-typed");
    const Keys ac_multi = g.demo_selection("ac-multi");
    const Keys ac_usage = g.demo_selection("ac-usage");
    // The second argument is the value used until something is stored, so the Controlled Open
    // State popup starts closed.
    const bool ac_open = g.demo_flag("ac-open", false);
    // Resolved here because the Custom Value render function receives only the selection state and
    // has no App to ask for the theme. It captures this colour by value.
    const ui::Hsla ac_muted = o::ActiveTheme::colors(app).muted;

    std::vector<DemoSection> sections;
    // Matches the number of sections added below, so the vector does not reallocate while they are
    // appended. It is only a capacity: a further section would still work with the old number, at
    // the cost of a reallocation, but the two are best changed together.
    sections.reserve(23);
    // The one field here whose search state is the Gallery member `ac_entity` and not a keyed
    // `demo_text`. The selection makes a full loop: `ac_usage` goes in through `value`, and the
    // handler stores the complete new key list under `ac-usage`. The handler captures nothing; its
    // `g` is the Gallery that it is handed when it runs, not this function's parameter.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "ac-main",
            field_col(o::Autocomplete(g.ac_entity, state_items())
                          .label("States to Visit")
                          .placeholder("Select states")
                          .selection_mode(o::SelectionMode::Multiple)
                          .value(ac_usage)
                          .on_selection_change_all(
                              change(cx, [](Gallery& g, const Keys& keys) { g.set_demo_selection("ac-usage", keys); }))),
            app)),
        "Values and options use 14px text with 20px lines. Section headers use 12px text with 16px lines and keep "
        "their own spacing. The popup anchors to the trigger with an 8px gap, flips when the preferred side cannot "
        "fit and the opposite side has more room, keeps the search visible, and scrolls the list within the "
        "available height up to 320px; virtual paging follows the visible list height.");
    // Two specimen bodies share one column, so each variant has its own specimen id. They also use
    // separate text keys, which keeps a query typed in one field out of the other. Primary sets no
    // variant and so shows the component's default.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(field_col(
            specimen_body("ac-variant-Primary",
                          o::Autocomplete(g.demo_text("ac-primary", "", app), language_items())
                              .label("Primary")
                              .placeholder("Select a language"),
                          app),
            specimen_body("ac-variant-Secondary",
                          o::Autocomplete(g.demo_text("ac-secondary", "", app), language_items())
                              .label("Secondary")
                              .placeholder("Select a language")
                              .variant(o::FieldVariant::Secondary),
                          app))));
    // `full_width` needs a parent of known width to fill, which the 400px wrapper provides. This
    // section uses `col` where its neighbours use `field_col`, leaving the wrapper to set the
    // width.
    sections.emplace_back("Full Width",
                          ORVANE_SPECIMEN(specimen_body("ac-full-width",
                                                        col(ui::div().w(ui::px(400)).child(
                                                            o::Autocomplete(g.demo_text("ac-full", "", app), language_items())
                                                                .label("Language")
                                                                .placeholder("Select a language")
                                                                .full_width(true))),
                                                        app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("ac-description",
                                                        field_col(o::Autocomplete(g.demo_text("ac-desc", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .description("Type to filter the list")),
                                                        app)));
    sections.emplace_back("Required",
                          ORVANE_SPECIMEN(specimen_body("ac-required",
                                                        field_col(o::Autocomplete(g.demo_text("ac-required", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .is_required(true)),
                                                        app)));
    // The second argument of `demo_text` is the starting text. Seeding it with `Tarn` gives the
    // disabled field some content in its search state; it is text and not a selection, since no
    // key is passed.
    sections.emplace_back("Disabled",
                          ORVANE_SPECIMEN(specimen_body("ac-disabled",
                                                        field_col(o::Autocomplete(g.demo_text("ac-disabled", "Tarn", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .is_disabled(true)),
                                                        app)));
    // Options are disabled by key, not by label: `go` and `python`, in lower case, where the rows
    // read Go and Python.
    sections.emplace_back("With Disabled Options",
                          ORVANE_SPECIMEN(specimen_body("ac-disabled-options",
                                                        field_col(o::Autocomplete(g.demo_text("ac-disabled-opts", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .disabled_keys(Keys{"go", "python"})),
                                                        app)));
    // The search starts as `zzz`, not blank, so a query is already in place when the popup first
    // opens and the empty collection can be seen without typing.
    sections.emplace_back("Allows Empty Collection",
                          ORVANE_SPECIMEN(specimen_body("ac-empty-collection",
                                                        field_col(o::Autocomplete(g.demo_text("ac-empty", "zzz", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .allows_empty_collection(true)),
                                                        app)));
    // A header is attached to the key of the item it precedes, and it covers the rows up to the
    // next header. Systems therefore sits over Tarn and Go, and Scripting over TypeScript and
    // Python. The items are listed inline because the grouping depends on their order: moving Go
    // after TypeScript would put it under Scripting.
    sections.emplace_back(
        "With Sections",
        ORVANE_SPECIMEN(specimen_body(
            "ac-sections",
            field_col(o::Autocomplete(g.demo_text("ac-sections", "", app),
                                      {{"tarn", "Tarn"}, {"go", "Go"}, {"typescript", "TypeScript"}, {"python", "Python"}})
                          .label("Language")
                          .placeholder("Select a language")
                          .section_before("tarn", "Systems")
                          .section_before("typescript", "Scripting")),
            app)));
    // `default_value` gives only the starting selection, here `tarn`. There is no change handler,
    // so the Gallery stores nothing about later picks; compare Controlled Multiple, which passes
    // its keys in on every build.
    sections.emplace_back("Multiple Select",
                          ORVANE_SPECIMEN(specimen_body("ac-multiple-select",
                                                        field_col(o::Autocomplete(g.demo_text("ac-multi-select", "", app), language_items())
                                                                      .label("Languages")
                                                                      .placeholder("Select languages")
                                                                      .selection_mode(o::SelectionMode::Multiple)
                                                                      .default_value(Keys{"tarn"})),
                                                        app)));
    // Text and pick are two separate loops. `input_value` shows `ac_typed`, and `on_input_change`
    // must store each edit, or the next build would hand the old text back. The pick is only
    // echoed: `on_change` stores the key, and no selected key is passed in. The line below prints
    // that key and not its label, so a stored `go` reads `Picked: go`.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "ac-controlled",
            col(o::Autocomplete(g.demo_text("ac-controlled", "", app), language_items())
                    .label("Language")
                    .placeholder("Select a language")
                    .input_value(ui::SharedString(ac_typed))
                    .on_input_change(change(cx, [](Gallery& g, const ui::SharedString& text) {
                        // The explicit std::string is required, as a string_view does not convert
                        // to one implicitly. It also gives the store its own copy, independent of
                        // the event's text.
                        g.set_demo_text_value("ac-typed", std::string(text.view()));
                    }))
                    .on_change(change(cx, [](Gallery& g, const ui::SharedString& key) {
                        g.set_demo_text_value("ac-picked", std::string(key.view()));
                    })),
                para(ac_picked.empty() ? std::string("Nothing picked yet") : fmt::format("Picked: {}", ac_picked), app)),
            app)));
    // `selected_keys` makes the stored list the source of the selection. The handler receives the
    // whole list after a change, not the one key that was toggled, so storing it replaces the
    // previous value and no merging is needed. Dropping the handler would leave `ac_multi`
    // unchanged from build to build.
    sections.emplace_back(
        "Controlled Multiple",
        ORVANE_SPECIMEN(specimen_body(
            "ac-controlled-multiple",
            field_col(o::Autocomplete(g.demo_text("ac-ctl-multi", "", app), language_items())
                          .label("Languages")
                          .placeholder("Select languages")
                          .selection_mode(o::SelectionMode::Multiple)
                          .selected_keys(ac_multi)
                          .on_selection_change_all(
                              change(cx, [](Gallery& g, const Keys& keys) { g.set_demo_selection("ac-multi", keys); }))),
            app)));
    // The button's label, the status text and the popup all follow `ac_open`. While it is false
    // the button says Open and the text says Closed; a press stores true, and the next build shows
    // Close and Open. The press handler captures the flag by value because it runs after this
    // function has returned. `on_open_change` is needed as well, so that a popup opened or
    // dismissed by other means keeps the flag in step. The text state and the flag share the name
    // `ac-open` but are reached through different calls.
    sections.emplace_back(
        "Controlled Open State",
        ORVANE_SPECIMEN(specimen_body(
            "ac-controlled-open",
            col(row(o::Button("ac-open-btn")
                        .label(ac_open ? ui::SharedString("Close") : ui::SharedString("Open"))
                        .size(o::Size::Sm)
                        .variant(o::Variant::Secondary)
                        .on_press(change(cx, [ac_open](Gallery& g, const ui::ClickEvent&) { g.set_demo_flag("ac-open", !ac_open); })),
                    para(ac_open ? "Open" : "Closed", app)),
                o::Autocomplete(g.demo_text("ac-open", "", app), language_items())
                    .label("Language")
                    .placeholder("Select a language")
                    .is_open(ac_open)
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("ac-open", open); }))),
            app)));
    // The items are the ordinary fixed list and the spinner is always drawn; the section shows how
    // the parts are laid out and where the matching hook goes.
    sections.emplace_back(
        "Asynchronous Filtering",
        ORVANE_SPECIMEN(specimen_body(
            "ac-async-filtering",
            col(row(o::Autocomplete(g.demo_text("ac-async", "", app), language_items())
                        .label("Language")
                        .placeholder("Select a language")
                        .filter([](std::string_view label, std::string_view query) {
                            // Called with a row's label and the current query, and returns whether
                            // the row stays. `contains` accepts a match anywhere, so `Script`
                            // keeps a label such as TypeScript. The Combo Box page's Custom
                            // Filtering section uses `starts_with`, which would drop it.
                            return o::Filter(o::Sensitivity::Base).contains(label, query);
                        }),
                    o::Spinner("ac-async-spinner").size(o::SpinnerSize::Sm))),
            app)),
        "The matches are fetched as the query changes. `filter` is the hook for that -- it decides what counts as a "
        "match -- and a spinner beside the field says a request is in flight.");
    // The callback's argument is whether the popup is open, so one function draws both states of
    // the trigger's indicator.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "ac-custom-indicator",
            field_col(o::Autocomplete(g.demo_text("ac-indicator", "", app), language_items())
                          .label("Languages")
                          .placeholder("Select languages")
                          .indicator([](bool open) -> ui::AnyElement {
                              // A minus sign while open and a plus while closed. U+2212 is the
                              // mathematical minus, which fonts usually draw to match the plus,
                              // unlike the shorter ASCII hyphen.
                              return ui::div().text_size(16).child(
                                  ui::Text(open ? ui::SharedString("\u2212") : ui::SharedString("+")));
                          })),
            app)));
    // Two parts have to agree here. The item list is built from CURRENCIES by a lambda that is
    // called on the spot, and the trigger's render function later finds the chosen currency again
    // by its key. Each row's key must therefore stay equal to `Currency::key`, as must the preset
    // `usd`.
    sections.emplace_back(
        "Custom Value",
        ORVANE_SPECIMEN(specimen_body(
            "ac-custom-value",
            field_col(o::Autocomplete(g.demo_text("ac-custom", "", app), [] {
                              std::vector<o::PickerItem> items;
                              // The label joins code and name, so the first row reads `USD US
                              // Dollar` and a search can hit either part. The symbol is left out
                              // of the row and so cannot be searched for.
                              for (const Currency& c : CURRENCIES)
                                  items.emplace_back(ui::SharedString(c.key), ui::SharedString(fmt::format("{} {}", c.code, c.name)));
                              return items;
                          }())
                          .label("Currency")
                          .placeholder("Select a currency")
                          .selection_mode(o::SelectionMode::Single)
                          .default_value(Keys{"usd"})
                          .value_content([ac_muted](o::SelectionValue value) -> ui::AnyElement {
                              // The pointer test must come before `empty()`, and `empty()` before
                              // `front()`, because there may be no key list or one without
                              // entries. Both cases fall back to an empty view. With Single
                              // selection, the front key is the only one of interest.
                              const std::string_view key = value.selected_keys && !value.selected_keys->empty()
                                                               ? value.selected_keys->front().view()
                                                               : std::string_view();
                              // Looks the entry up by comparing the `key` member through a
                              // projection. An empty or unknown key gives `end()`, since no entry
                              // has an empty key. The table has static storage, so the iterator
                              // does not depend on anything local.
                              const auto c = std::ranges::find(CURRENCIES, key, &Currency::key);
                              // This has to run before `c` is dereferenced below. The std::move is
                              // needed because returning a member of a parameter is not an
                              // implicit move; `value` is the lambda's own copy, so it can be
                              // emptied. The lambda names its return type because this branch and
                              // the one below return different types.
                              if (c == CURRENCIES.end() || value.is_placeholder) return std::move(value.default_children);
                              const ui::SharedString symbol(c->symbol), code(c->code), name(c->name);
                              // With `usd` chosen this draws `$`, USD and a muted US Dollar, with
                              // 6px between them. Only the name is truncated. The zero minimum
                              // widths matter: a flex item otherwise refuses to shrink below its
                              // content, and a long name would push past the trigger instead of
                              // being cut.
                              return ui::div()
                                  .flex()
                                  .min_w(ui::px(0))
                                  .items_center()
                                  .gap(ui::px(6))
                                  .child(ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(symbol)))
                                  .child(ui::Text(code))
                                  .child(ui::div().min_w(ui::px(0)).truncate().text_color(ac_muted).child(ui::Text(name)));
                          })),
            app)),
        "`Autocomplete.Value` takes a render function that is handed the placeholder and selection state "
        "\u2014 `is_placeholder`, `selected_keys`, `selected_items` and `selected_text`. This one draws the "
        "chosen currency as its symbol, code and muted name, and hands the default back while nothing is "
        "chosen. The port's rows carry one text run, so each currency row shows its code and name together, "
        "the text v3 filters on.");
    // The Surface adds 24px of padding around the field, and the Secondary variant is chosen to
    // show the field on that background.
    sections.emplace_back("In Surface",
                          ORVANE_SPECIMEN(specimen_body("ac-in-surface",
                                                        field_col(o::Surface().padding(24).child(
                                                            o::Autocomplete(g.demo_text("ac-surface", "", app), language_items())
                                                                .label("Language")
                                                                .placeholder("Select a language")
                                                                .variant(o::FieldVariant::Secondary))),
                                                        app)));
    // The limit of 1000 matches the thousand options in the caption. At 40px each, the full list
    // is 40,000px tall, while a popup at its 320px maximum has room for eight rows. The fixed
    // height lets a row's offset be computed: row 100, counting from zero, starts at 4,000px.
    sections.emplace_back("Virtualization",
                          ORVANE_SPECIMEN(specimen_body("ac-virtualization",
                                                        col(demo_field(o::Autocomplete(g.demo_text("ac-virtual", "", app),
                                                                                       virtual_picker_items())
                                                                           .label("User")
                                                                           .placeholder("Select a user")
                                                                           .max_items(1000)
                                                                           .row_height(40))),
                                                        app)),
                          "`row_height` makes the list geometry computable, so only the rows in view are built. A "
                          "thousand options, forty pixels each.");
    // Top is the preferred side and not a guarantee, as the popup can still flip when there is too
    // little room above.
    sections.emplace_back("Placement",
                          ORVANE_SPECIMEN(specimen_body("ac-placement-top",
                                                        field_col(o::Autocomplete(g.demo_text("ac-placement-top", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .placement(o::Placement::Top)),
                                                        app)),
                          "The field panel can enter above its trigger; the four-pixel entry translation follows the "
                          "resolved physical side after viewport flipping.");
    // The wrapper is fixed at 260px so that the 56-character label has to wrap, and
    // `default_value` selects it at the start so the effect shows without a pick. The key `long`
    // must match the first item's key.
    sections.emplace_back(
        "Long Selected Value",
        ORVANE_SPECIMEN(specimen_body(
            "ac-long-value",
            col(ui::div().w(ui::px(260)).child(
                o::Autocomplete(g.demo_text("ac-long-value", "", app),
                                {{"long", "A project name that is intentionally long enough to wrap"}, {"short", "Short option"}})
                    .label("Project")
                    .placeholder("Choose one")
                    .default_value(Keys{"long"}))),
            app)),
        "Selected labels follow Velora's wrap-break-word value slot: the trigger grows vertically instead of "
        "clipping the label with an ellipsis.");
    // The trigger and the rows are sized independently: a 28px trigger with 4px side padding over
    // rows with 16px at the sides and 2px above and below. The monospaced font is likewise set
    // twice, once for the field and once for the rows. The hover colour is read from the active
    // theme on each build, so it follows a theme change.
    sections.emplace_back("Box Customisation",
                          ORVANE_SPECIMEN(specimen_body("ac-box-customisation",
                                                        field_col(o::Autocomplete(g.demo_text("ac-custom-box", "", app), language_items())
                                                                      .label("Compact")
                                                                      .placeholder("Pick one")
                                                                      .height(28)
                                                                      .padding_x(4)
                                                                      .is_bare(true)
                                                                      .row_padding_x(16)
                                                                      .row_padding_y(2)
                                                                      .row_hover_bg(o::ActiveTheme::colors(app).accent.soft())
                                                                      .font_family(ui::SharedString(o::util::MONO_FONT))
                                                                      .row_font_family(ui::SharedString(o::util::MONO_FONT))),
                                                        app)),
                          "`height`, `padding_x` and `is_bare` size the trigger; `row_padding_x` / `row_padding_y` "
                          "size the suggestion rows.");
    // A language is preselected so that the clear button has something to clear. The two fills
    // come from different theme colours, accent for the trigger and danger for the clear button,
    // which makes it easy to see which hover is active.
    sections.emplace_back("Hover Colours",
                          ORVANE_SPECIMEN(specimen_body("ac-hover-colours",
                                                        field_col(o::Autocomplete(g.demo_text("ac-hover-colours", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Pick one")
                                                                      .default_value(Keys{"tarn"})
                                                                      .trigger_hover_bg(o::ActiveTheme::colors(app).accent.soft())
                                                                      .clear_hover_bg(o::ActiveTheme::colors(app).danger.soft())),
                                                        app)),
                          "`trigger_hover_bg` names the fill a hovered trigger fades to and `clear_hover_bg` "
                          "the clear button's hover fill, in place of `--field-hover` and `--default-hover`; "
                          "hovering the clear button still suppresses the trigger's own hover.");
    sections.emplace_back("Styling Overrides",
                          ORVANE_SPECIMEN(specimen_body("ac-styling",
                                                        field_col(o::Autocomplete(g.demo_text("ac-styling", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .radius(8)),
                                                        app)),
                          "`radius` is the detached panel's corner; the trigger keeps the field chrome's own.");

    // Title, description and import line come from the catalogue entry chosen by
    // `Page::Autocomplete` above, so they are edited there and not here. The section list must be
    // complete at this point.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
