// The Combo Box page: thirty-one sections of combo boxes over the Gallery's keyed text states. Eight
// lists follow open flags kept in the Gallery; the Controlled sections echo what their handlers store,
// the Form Value section submits a key, and the Value Render Props section keeps a cleared selection.
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/form.hpp"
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
}  // namespace

// Key and label pairs for the Usage section, built anew on each call and owned by the caller. Like
// `state_items`, it has external linkage. The labels are what the input shows and filters on,
// while the keys identify a selection.
std::vector<orvane::PickerItem> animal_items() {
    return {{"aardvark", "Aardvark"}, {"cat", "Cat"},     {"dog", "Dog"},
            {"kangaroo", "Kangaroo"}, {"panda", "Panda"}, {"snake", "Snake"}};
}

// Works in the same way as `autocomplete_page`: read the stored values, build the sections, pass
// them on. The difference is in the popups. Eight of them take their open state from Gallery
// flags, and each of those needs its flag name repeated exactly in `is_open` and in every handler
// that writes it.
ui::AnyElement combo_box_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::ComboBox);
    // `cb_picked` and `cb_typed` are written by two different sections but are both read by the
    // Controlled one, which is why they are taken here and not next to either handler.
    const std::string cb_picked = g.demo_text_value("cb-picked");
    const std::string cb_typed = g.demo_text_value("cb-typed");
    const Keys cb_multi = g.demo_selection("cb-multi");
    // `value_or` supplies `tarn` only while nothing has been stored. A stored empty list counts as
    // a value and is kept, so clearing the field stays cleared on the next build. Testing the list
    // for emptiness instead would bring Tarn back each time the user cleared it.
    const Keys cb_value = g.stored_demo_selection("cb-value").value_or(Keys{"tarn"});
    const std::string cb_submitted = g.demo_text_value("cb-form-submitted");

    std::vector<DemoSection> sections;
    // Equals the number of sections appended below and avoids reallocation while they are added.
    // It does not limit the list; change it along with the sections.
    sections.reserve(31);
    // The pattern for the lists driven by a flag. `is_open` reads `cb-usage-open`,
    // `on_open_change` stores whatever state the component asks for, and a pick stores false.
    // Without `on_open_change`, the flag would never become true from within this section, and the
    // list would have no way to open through it.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "cb-main",
            field_col(o::ComboBox(g.demo_text("cb-usage", "", app), animal_items())
                          .label("Favorite Animal")
                          .placeholder("Search animals...")
                          .is_open(g.demo_overlay("cb-usage-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-usage-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g, const ui::SharedString&) {
                              // Closes the list after a pick. The key argument is left unnamed
                              // because the choice is not stored here; the component keeps it with
                              // its own state.
                              g.set_demo_flag("cb-usage-open", false);
                          }))),
            app)),
        "Values and options use 14px text with 20px lines. Section headers use 12px text with 16px lines and keep "
        "their own spacing. The popup flips near window edges and scrolls to keep options reachable in short "
        "windows.");
    // The 400px wrapper gives `full_width` a definite width to fill, as on the Autocomplete page.
    sections.emplace_back("Full Width",
                          ORVANE_SPECIMEN(specimen_body("cb-full-width",
                                                        col(ui::div().w(ui::px(400)).child(
                                                            o::ComboBox(g.demo_text("cb-full", "", app), language_items())
                                                                .label("Language")
                                                                .placeholder("Pick or type")
                                                                .full_width(true))),
                                                        app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("cb-description",
                                                        field_col(o::ComboBox(g.demo_text("cb-desc", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .description("Pick from the list or type your own")),
                                                        app)));
    sections.emplace_back("Required",
                          ORVANE_SPECIMEN(specimen_body("cb-required",
                                                        field_col(o::ComboBox(g.demo_text("cb-required", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .is_required(true)),
                                                        app)));
    // `Tarn` is the starting text of this field's own state, so the disabled input is shown with
    // content instead of its placeholder.
    sections.emplace_back("Disabled",
                          ORVANE_SPECIMEN(specimen_body("cb-disabled",
                                                        field_col(o::ComboBox(g.demo_text("cb-disabled", "Tarn", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .is_disabled(true)),
                                                        app)));
    // `disabled_keys` takes item keys, so it is `go` and not the label Go. The list is flag-driven
    // in the same way as Usage, under its own flag name, so opening it does not open any other.
    sections.emplace_back(
        "With Disabled Options",
        ORVANE_SPECIMEN(specimen_body(
            "cb-disabled-options",
            field_col(o::ComboBox(g.demo_text("cb-disabled-opts", "", app), language_items())
                          .label("Language")
                          .placeholder("Select a language")
                          .disabled_keys(Keys{"go"})
                          .is_open(g.demo_overlay("cb-disabled-options-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) {
                              g.set_demo_flag("cb-disabled-options-open", open);
                          }))
                          .on_selection_change(change(cx, [](Gallery& g, const ui::SharedString&) {
                              g.set_demo_flag("cb-disabled-options-open", false);
                          }))),
            app)));
    // Headers are tied to the key of the first item in their group: Systems before `tarn` and
    // Scripting before `typescript`. The order of the inline list decides what falls under each,
    // so Go belongs to Systems because it stands before TypeScript. A new scripting language has
    // to be added after `typescript`.
    sections.emplace_back(
        "With Sections",
        ORVANE_SPECIMEN(specimen_body(
            "cb-sections",
            field_col(o::ComboBox(g.demo_text("cb-sections", "", app),
                                  {{"tarn", "Tarn"}, {"go", "Go"}, {"typescript", "TypeScript"}, {"python", "Python"}})
                          .label("Language")
                          .placeholder("Select a language")
                          .section_before("tarn", "Systems")
                          .section_before("typescript", "Scripting")
                          .is_open(g.demo_overlay("cb-sections-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-sections-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g, const ui::SharedString&) {
                              g.set_demo_flag("cb-sections-open", false);
                          }))),
            app)));
    // The selection is a loop through `cb-picked`: the handler stores the key, and the next build
    // passes it back as `selected_key`. The text is different. `input_value` shows `cb_typed`,
    // which is stored by the handler in the Controlled Input Value section below, so typing there
    // also changes the text handed to this field. Renaming `cb-typed` affects both sections.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "cb-controlled",
            col(o::ComboBox(g.demo_text("cb-controlled", "", app), language_items())
                    .label("Language")
                    .placeholder("Select a language")
                    .selected_key(ui::SharedString(cb_picked))
                    .input_value(ui::SharedString(cb_typed))
                    .on_selection_change(change(cx, [](Gallery& g, const ui::SharedString& key) {
                        // Stores the key as its own string; the conversion is written out because
                        // a string_view does not turn into a std::string implicitly. The line
                        // below then echoes the key, so a stored `go` reads `Picked: go`.
                        g.set_demo_text_value("cb-picked", std::string(key.view()));
                    })),
                para(cb_picked.empty() ? std::string("Nothing picked yet") : fmt::format("Picked: {}", cb_picked), app)),
            app)));
    // This field only reports its text. Its own state is keyed `cb-input`, while each edit is
    // copied to `cb-typed` for the echo line and for the Controlled section above. As no
    // `input_value` is passed, the copy never feeds back into this field.
    sections.emplace_back(
        "Controlled Input Value",
        ORVANE_SPECIMEN(specimen_body(
            "cb-controlled-input",
            col(o::ComboBox(g.demo_text("cb-input", "", app), language_items())
                    .label("Language")
                    .placeholder("Select a language")
                    .on_input_change(change(cx, [](Gallery& g, const ui::SharedString& text) {
                        g.set_demo_text_value("cb-typed", std::string(text.view()));
                    })),
                para("Typed: " + cb_typed, app)),
            app)));
    // The options are the fixed language list and the spinner is drawn on every build, so nothing
    // here waits for a request. `allows_empty_collection` matters as soon as a query matches no
    // label: the panel then stays up with its empty state.
    sections.emplace_back(
        "Asynchronous Loading",
        ORVANE_SPECIMEN(specimen_body(
            "cb-async-loading",
            col(row(o::ComboBox(g.demo_text("cb-async", "", app), language_items())
                        .label("Language")
                        .placeholder("Select a language")
                        .allows_empty_collection(true)
                        .filter([](std::string_view label, std::string_view input) {
                            // Decides row by row whether a label matches the input. The Filter is
                            // a small temporary made on each call, so the lambda captures nothing
                            // and has no lifetime to manage.
                            return o::Filter(o::Sensitivity::Base).contains(label, input);
                        }),
                    o::Spinner("cb-async-spinner").size(o::SpinnerSize::Sm))),
            app)),
        "The list is filled from a request. The spinner beside the field is what says one is in flight; the options "
        "are the caller's own data. `allows_empty_collection` keeps the panel up with its empty state while a query "
        "has no matches instead of collapsing it.");
    // The initial state is given twice, in two forms: the text state starts with the label
    // `TypeScript`, and `default_value` holds the key `typescript`. They must describe the same
    // item, or the input would start out showing one language while another is selected.
    sections.emplace_back("Default Selected Key",
                          ORVANE_SPECIMEN(specimen_body(
                              "cb-default-selected",
                              field_col(o::ComboBox(g.demo_text("cb-default-key", "TypeScript", app), language_items())
                                            .label("Language")
                                            .placeholder("Search languages...")
                                            .default_value(Keys{"typescript"})),
                              app)));
    // The field starts with text alone and no key. `allows_custom_value` is what lets such text
    // stand without a matching item having been picked.
    sections.emplace_back("Allows Custom Value",
                          ORVANE_SPECIMEN(specimen_body("cb-allows-custom-value",
                                                        field_col(o::ComboBox(g.demo_text("cb-custom", "Zig", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Pick or type")
                                                                      .allows_custom_value(true)),
                                                        app)));
    // Here the indicator belongs to a row, and its argument says whether that row is selected; on
    // the Autocomplete page the same-named hook is told whether the popup is open. Multiple mode
    // lets several rows carry the mark at once. No selection handler stores false, so the flag
    // stays true across picks and the user can go on choosing.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "cb-custom-indicator",
            field_col(o::ComboBox(g.demo_text("cb-indicator", "", app), language_items())
                          .label("Languages")
                          .placeholder("Select languages")
                          .selection_mode(o::SelectionMode::Multiple)
                          .is_open(g.demo_overlay("cb-indicator-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-indicator-open", open); }))
                          .indicator([](bool selected) -> ui::AnyElement {
                              return ui::div().text_size(12).child(
                                  ui::Text(selected ? ui::SharedString("\u2714") : ui::SharedString("")));
                          })),
            app)));
    // Its flag is named `cb-custom-open`, while the text state is `cb-custom-value`; the similar
    // `cb-custom` key belongs to the Allows Custom Value section. Only `on_open_change` writes
    // this flag, so closing the list is left to the component and not forced on a pick.
    sections.emplace_back(
        "Custom Value",
        ORVANE_SPECIMEN(specimen_body(
            "cb-custom-value",
            field_col(o::ComboBox(g.demo_text("cb-custom-value", "", app), language_items())
                          .label("Language")
                          .placeholder("Pick or type")
                          .allows_custom_value(true)
                          .is_open(g.demo_overlay("cb-custom-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-custom-open", open); }))),
            app)));
    // Replaces the matching rule and leaves the rest of the field as usual. The flag is stored on
    // open, close and pick, as in Usage.
    sections.emplace_back(
        "Custom Filtering",
        ORVANE_SPECIMEN(specimen_body(
            "cb-custom-filtering",
            col(o::ComboBox(g.demo_text("cb-filter", "", app), language_items())
                    .label("Language")
                    .placeholder("Select a language")
                    .filter([](std::string_view label, std::string_view input) {
                        // Matches the beginning of the label only. For a label such as TypeScript,
                        // `Type` keeps the row and `Script` removes it, whereas the `contains`
                        // filter in Asynchronous Loading would keep both.
                        return o::Filter(o::Sensitivity::Base).starts_with(label, input);
                    })
                    .is_open(g.demo_overlay("cb-filter-open"))
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-filter-open", open); }))
                    .on_selection_change(
                        change(cx, [](Gallery& g, const ui::SharedString&) { g.set_demo_flag("cb-filter-open", false); }))),
            app)),
        "`defaultFilter` here is `useFilter`'s `startsWith`, so it matches on the start of the name only.");
    // Two fields that differ in their trigger mode, each with its own text key so that typing in
    // one does not filter the other. Neither passes `is_open`: the point is when the component
    // opens its list by itself, and a flag from outside would hide that.
    sections.emplace_back(
        "Menu Trigger",
        ORVANE_SPECIMEN(specimen_body(
            "cb-menu-trigger",
            col(spec("Input (opens as you type)",
                     o::ComboBox(g.demo_text("cb-mt-input", "", app), language_items())
                         .label("Language")
                         .placeholder("Select a language")
                         .menu_trigger(o::MenuTrigger::Input),
                     app),
                spec("Manual (only the chevron opens it)",
                     o::ComboBox(g.demo_text("cb-mt-manual", "", app), language_items())
                         .label("Language")
                         .placeholder("Select a language")
                         .menu_trigger(o::MenuTrigger::Manual),
                     app)),
            app)));
    // Shows a whole round trip. Save calls the form's submit handler, `on_submit` stores the
    // field's value under `cb-form-submitted`, and the next build prints it. Picking Tarn and
    // saving gives `Submitted: tarn`, because the default form value is the key. The second combo
    // box is not a child of the form, so its `custom-language` value never reaches that line.
    sections.emplace_back(
        "Form Value",
        ORVANE_SPECIMEN(specimen_body(
            "cb-form-value",
            col([&] {
                    // The block is a lambda called at once, because the form, the field and the
                    // submit handler need named locals and a set order. Capturing by reference is
                    // enough, as the lambda is finished before this function goes on. The field is
                    // fully configured, name included, before its form field is taken.
                    o::ComboBox language = o::ComboBox(g.demo_text("cb-form", "", app), language_items())
                                               .label("Language")
                                               .placeholder("Select a language")
                                               .name("language")
                                               .is_required(true);
                    // `form_field()` has to be read here, while `language` is still intact;
                    // further down the combo box is moved into the form. The dereference relies on
                    // a field being returned, so keep the `name` call above it.
                    o::Form form = o::Form().field(*language.form_field()).on_submit(change(cx, [](Gallery& g, const o::FormData& data) {
                        // The string passed to `data.text` must equal the field's `name`,
                        // `language`. If the form data has no such entry, an empty string is
                        // stored, and the line below goes back to `Nothing submitted yet`.
                        g.set_demo_text_value("cb-form-submitted", data.text("language").value_or(std::string()));
                    }));
                    // Taken before `form` is moved from in the next statement. The button keeps
                    // its own copy, since a press happens long after these locals are gone.
                    const o::FormHandler submit = form.submit_handler();
                    // Moves both the form and the combo box into the returned element, so neither
                    // local may be used after this. The button is added as a child too, which
                    // keeps it next to the field it submits. Its `w` and `app` are the ones passed
                    // at the time of the press, not this function's `app`.
                    return std::move(form).child(std::move(language)).child(o::Button("cb-form-submit").label("Save").on_press(
                        [submit](const ui::ClickEvent&, ui::Window& w, ui::App& app) { submit(w, app); }));
                }(),
                outcome_line(cb_submitted.empty() ? std::string("Nothing submitted yet") : fmt::format("Submitted: {}", cb_submitted), app),
                spec("allowsCustomValue submits the text",
                     o::ComboBox(g.demo_text("cb-form-custom", "", app), language_items())
                         .label("Language")
                         .placeholder("Pick or type")
                         .name("custom-language")
                         .allows_custom_value(true)
                         .form_value(o::ComboBoxFormValue::Text),
                     app)),
            app)),
        "Items are keyed `PickerItem`s: the selection is the item's key while the input shows its label, and "
        "`form_value` decides what a named field submits. The default (`ComboBoxFormValue::Key`) submits the picked "
        "key -- save with a pick and the submitted value is `language=tarn`, not `Tarn` -- and `allows_custom_value` "
        "keeps the typed text.");
    // The two fields are alike apart from their text keys and `validation_behavior`, so a
    // difference in how they react comes from that one setting. Both are required and start blank,
    // which is the case the rule is about.
    sections.emplace_back(
        "Validation Behavior",
        ORVANE_SPECIMEN(specimen_body(
            "cb-validation-behavior",
            col(spec("Native (blocks the submit)",
                     o::ComboBox(g.demo_text("cb-vb-native", "", app), language_items())
                         .label("Language")
                         .placeholder("Select a language")
                         .is_required(true)
                         .validation_behavior(o::ValidationBehavior::Native),
                     app),
                spec("Allow (shows the message, submits anyway)",
                     o::ComboBox(g.demo_text("cb-vb-allow", "", app), language_items())
                         .label("Language")
                         .placeholder("Select a language")
                         .is_required(true)
                         .validation_behavior(o::ValidationBehavior::Allow),
                     app)),
            app)));
    // Starts with `Zig` so that the validator has text to judge at once, and allows custom values
    // because otherwise free text would not be an accepted outcome to validate. The validator
    // returns no value for accepted text and a message for refused text.
    sections.emplace_back("Custom Validation",
                          ORVANE_SPECIMEN(specimen_body("cb-custom-validation",
                                                        field_col(o::ComboBox(g.demo_text("cb-validate", "Zig", app), language_items())
                                                                      .label("Language")
                                                                      .allows_custom_value(true)
                                                                      .validate([](std::string_view text) -> std::optional<ui::SharedString> {
                                                                          // Kept in a local so that the search result and the
                                                                          // `end()` it is compared with come from the same
                                                                          // vector. Calling `languages()` separately for each
                                                                          // would compare iterators of two different vectors.
                                                                          const std::vector<ui::SharedString> names = languages();
                                                                          // Blank text passes, which leaves the question of a
                                                                          // missing value to `is_required`. Otherwise the text
                                                                          // must equal a listed name exactly: the projection
                                                                          // compares whole string views, so a difference in
                                                                          // case or a trailing space is enough to get the
                                                                          // message.
                                                                          if (text.empty() || std::ranges::find(names, text, &ui::SharedString::view) != names.end())
                                                                              return std::nullopt;
                                                                          return ui::SharedString("Pick one of the listed languages");
                                                                      })),
                                                        app)));
    sections.emplace_back("Read Only",
                          ORVANE_SPECIMEN(specimen_body("cb-read-only",
                                                        field_col(o::ComboBox(g.demo_text("cb-readonly", "Tarn", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Select a language")
                                                                      .is_read_only(true)),
                                                        app)));
    // Several languages can be picked in one go because nothing here stores false on selection;
    // the flag changes only when the component reports an open or a close. Adding the close
    // handler from Usage would shut the list after each pick. The chosen keys are not kept in the
    // Gallery; Controlled Selection shows that variant.
    sections.emplace_back(
        "Multiple Selection",
        ORVANE_SPECIMEN(specimen_body(
            "cb-multiple-selection",
            field_col(o::ComboBox(g.demo_text("cb-multi-sel", "", app), language_items())
                          .label("Languages")
                          .placeholder("Select languages")
                          .selection_mode(o::SelectionMode::Multiple)
                          .is_open(g.demo_overlay("cb-multi-sel-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-multi-sel-open", open); }))),
            app)));
    // Uses the Secondary variant inside a Surface with 24px of padding, so the field is seen
    // against the surface's fill instead of the page background.
    sections.emplace_back("In Surface",
                          ORVANE_SPECIMEN(specimen_body("cb-in-surface",
                                                        field_col(o::Surface().padding(24).child(
                                                            o::ComboBox(g.demo_text("cb-surface", "", app), language_items())
                                                                .label("Language")
                                                                .placeholder("Select a language")
                                                                .variant(o::FieldVariant::Secondary))),
                                                        app)));
    // Top is a preference that the viewport positioner may reverse when space is short. The flag
    // name `cb-placement-top-open` appears three times, for reading, for open changes and for
    // closing after a pick, and all three must stay the same.
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(specimen_body(
            "cb-placement-top",
            field_col(o::ComboBox(g.demo_text("cb-placement-top", "", app), language_items())
                          .label("Language")
                          .placeholder("Pick or type")
                          .placement(o::Placement::Top)
                          .is_open(g.demo_overlay("cb-placement-top-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("cb-placement-top-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g, const ui::SharedString&) {
                              g.set_demo_flag("cb-placement-top-open", false);
                          }))),
            app)),
        "The list can enter above its field; the placement translation follows the physical side resolved by the "
        "viewport positioner.");
    // Uses the same numbers as the Autocomplete page's section of this name, so the two components
    // can be compared: 28px high, 4px side padding on the trigger, and 16px by 2px padding on the
    // rows. The field and its rows take their fonts from separate settings, which is why the
    // monospaced font is given twice.
    sections.emplace_back(
        "Box Customisation",
        ORVANE_SPECIMEN(specimen_body("cb-box-customisation",
                                      field_col(o::ComboBox(g.demo_text("cb-custom-box", "", app), language_items())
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
        "The trigger forwards `height`, `padding_x` and `is_bare` to its input, and `row_padding_x` / `row_padding_y` "
        "size the rows.");
    // Lowers the minimum from 180px to 120px, so the field can be up to 60px narrower.
    // `full_width` must stay unset for this to show, as a full-width field has no floor. The
    // section uses `col` and not `field_col`, which leaves the field's width to the component.
    sections.emplace_back("Minimum Width",
                          ORVANE_SPECIMEN(specimen_body("cb-min-width",
                                                        col(o::ComboBox(g.demo_text("cb-min-width", "", app), language_items())
                                                                .label("Filter")
                                                                .min_width(120)),
                                                        app)),
                          "`min_width` replaces the 180px floor the root keeps while it is not full-width, for a compact "
                          "filter; a full-width combo box has no floor.");
    // A uniform row height turns scrolling into arithmetic: a thousand rows of 40px make a
    // 40,000px list, and an offset of 2,000px falls on row 50, counting from zero, without
    // measuring the rows above it. A row taller than 40px would break that relation, so the height
    // and the row content belong together.
    sections.emplace_back("Virtualization",
                          ORVANE_SPECIMEN(specimen_body("cb-virtualization",
                                                        col(demo_field(o::ComboBox(g.demo_text("cb-virtual", "", app),
                                                                                   virtual_picker_items())
                                                                           .label("User")
                                                                           .placeholder("Select a user")
                                                                           .max_items(1000)
                                                                           .row_height(40))),
                                                        app)),
                          "`row_height` makes the list geometry computable, so a uniform `VirtualList` builds only the "
                          "rows in view. A thousand options, forty pixels each.");
    // The Gallery owns this selection. `cb_multi` is passed in on each build, and the handler
    // stores the complete list it receives, so removing one of three picks stores the two that
    // remain. Without the handler, the field would be handed the old list again on the next build.
    sections.emplace_back(
        "Controlled Selection",
        ORVANE_SPECIMEN(specimen_body(
            "cb-controlled-selection",
            field_col(o::ComboBox(g.demo_text("cb-ctl-sel", "", app), language_items())
                          .label("Languages")
                          .placeholder("Select languages")
                          .selection_mode(o::SelectionMode::Multiple)
                          .selected_keys(cb_multi)
                          .on_selection_change_all(
                              change(cx, [](Gallery& g, const Keys& keys) { g.set_demo_selection("cb-multi", keys); }))),
            app)));
    // Text and selection start out in agreement: the input holds `Tarn`, and `cb_value` falls back
    // to `tarn`. Clearing the input is reported as an empty list, which is stored as it is; the
    // next build then passes no keys and the text below reads `No language selected`. The list
    // form of the handler is used so that a cleared selection can be told from one that was never
    // made.
    sections.emplace_back(
        "Value Render Props",
        ORVANE_SPECIMEN(specimen_body(
            "cb-value-render",
            field_col(o::ComboBox(g.demo_text("cb-value", "Tarn", app), language_items())
                          .label("Language")
                          .placeholder("Select a language")
                          .selected_keys(cb_value)
                          .on_selection_change_all(
                              change(cx, [](Gallery& g, const Keys& keys) { g.set_demo_selection("cb-value", keys); }))
                          .value_content([](o::SelectionValue value) -> ui::AnyElement {
                              // Placeholder state is tested first because there is no chosen value
                              // to show then. In the other case the default content is moved out
                              // of `value`, which the lambda owns; the explicit move is needed for
                              // a member. The stated return type lets the two branches return
                              // different element types.
                              if (value.is_placeholder)
                                  return ui::div().text_size(14).child(ui::Text(ui::SharedString("No language selected")));
                              return std::move(value.default_children);
                          })),
            app)),
        "Pick a language with the pointer or keyboard, or clear the input. The value below follows the controlled "
        "selection.");
    // The 260px wrapper forces the preselected label onto more than one line. The render function
    // only passes the default content through, so what is seen is the component's own wrapping. It
    // has a single return statement, so its return type can be deduced, unlike the function in the
    // section above.
    sections.emplace_back(
        "Long Value Content",
        ORVANE_SPECIMEN(specimen_body(
            "cb-long-value",
            col(ui::div().w(ui::px(260)).child(
                o::ComboBox(g.demo_text("cb-long-value", "", app),
                            {{"long", "A project name that is intentionally long enough to wrap"}, {"short", "Short option"}})
                    .label("Project")
                    .placeholder("Choose one")
                    .default_value(Keys{"long"})
                    .value_content([](o::SelectionValue value) { return std::move(value.default_children); }))),
            app)),
        "The default `ComboBox.Value` render-prop content follows Velora's wrap-break-word contract and "
        "grows for long selected labels.");
    // Sets no flag, handler or starting selection, which leaves open state and choice entirely to
    // the component. It is the baseline to compare with Usage, which has the same label and
    // placeholder but drives its list through a Gallery flag.
    sections.emplace_back("Basic Usage",
                          ORVANE_SPECIMEN(specimen_body("cb-basic-usage",
                                                        field_col(o::ComboBox(g.demo_text("cb-basic", "", app),
                                                                              {{"cat", "Cat"}, {"dog", "Dog"}})
                                                                      .label("Favorite Animal")
                                                                      .placeholder("Search animals...")),
                                                        app)),
                          "The plainest combo box: a labeled input over a two-item list, uncontrolled, with the trigger "
                          "opening the same filtered list.");
    // Only the popup's corner changes, to 8px. To restyle the trigger, use the field settings
    // shown under Box Customisation.
    sections.emplace_back("Styling Overrides",
                          ORVANE_SPECIMEN(specimen_body("cb-styling",
                                                        field_col(o::ComboBox(g.demo_text("cb-styling", "", app), language_items())
                                                                      .label("Language")
                                                                      .placeholder("Pick or type")
                                                                      .radius(8)),
                                                        app)),
                          "`radius` is the detached panel's corner; the trigger is the inner input's box and keeps the "
                          "field chrome's own.");

    // The heading texts come from the `Page::ComboBox` catalogue entry, as on the Autocomplete
    // page. Sections appear in the order they were appended, so a new one goes where it should be
    // shown, ahead of this call.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
