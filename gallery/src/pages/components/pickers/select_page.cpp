// The Select page: twenty-nine sections of selects. The Variants, Full Width, Custom Indicator and
// Custom Value selects show and write the Gallery's shared `select_lang`; Usage and Controlled Open
// State share `select_open`; ten more lists keep their open state in the Gallery's demo flags, so the
// overlays flag opens them all. Every other selection stays with its select.
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/color_math.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/pickers/picker_pages.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
using Key = std::optional<ui::SharedString>;

// The side is used for both width and height, so the shape stays square. The no-shrink setting
// matters because the square sits in flex rows: beside a long label it would otherwise be squeezed
// narrower than it is tall. The key is read only during the call, so a view into a temporary
// string is fine here.
ui::AnyElement swatch(std::string_view key, float side) {
    return ui::div().w(ui::px(side)).h(ui::px(side)).flex_shrink_0().rounded(4).bg(swatch_colour(key));
}

}  // namespace

// The Wrapping Trigger section starts on the key "side", so renaming that key here means changing
// its `default_value` too. The keys are what a select stores and compares; the labels are only
// what is drawn.
std::vector<o::PickerItem> layout_picker_items() {
    return picker_items({{"side", "Side by side with the preview pane"}, {"stack", "Stacked above the preview pane"}});
}

// These keys are the contract with `swatch_colour`, which compares them exactly. A row added here
// without a branch there would still draw, but in violet. The labels can be changed freely, since
// no colour depends on them.
std::vector<o::PickerItem> swatch_picker_items() {
    return picker_items({{"rose", "Rose"}, {"amber", "Amber"}, {"teal", "Teal"}, {"violet", "Violet"}});
}

// The arguments are OKLCH lightness, chroma and hue in degrees. "violet" is not tested for: it
// falls through to the last return along with unknown and empty keys, so a lookup cannot fail.
// "Rose" with a capital misses the "rose" test and comes out violet as well.
ui::Hsla swatch_colour(std::string_view key) {
    if (key == "amber") return o::oklch(0.8f, 0.16f, 75);
    if (key == "rose") return o::oklch(0.65f, 0.2f, 15);
    if (key == "teal") return o::oklch(0.7f, 0.12f, 190);
    return o::oklch(0.6f, 0.2f, 295);
}

// Both states return an element, because the return type has no way to say "nothing here". Only
// the text inside changes, and the text size is set on the box in either case.
ui::AnyElement check_mark_indicator(bool is_selected) {
    return ui::div().text_size(12).child(ui::Text(is_selected ? ui::SharedString("\u2714") : ui::SharedString()));
}

// The closed sign is a plain ASCII plus, while the open one is U+2212, the mathematical minus, not
// a keyboard hyphen. A hyphen would be drawn shorter and lower than the plus it replaces.
ui::AnyElement open_sign_indicator(bool is_open) {
    return ui::div().text_size(16).child(ui::Text(is_open ? ui::SharedString("\u2212") : ui::SharedString("+")));
}

// The argument is taken by value so that the default content can be moved out of it and returned
// without a copy.
ui::AnyElement numbered_language_value(o::SelectionValue value) {
    // This guard must come first: with nothing selected, `front()` below would read from an empty
    // list.
    if (value.selected_indices.empty()) return std::move(value.default_children);
    // Only the first selected row is shown, so with several choices the rest would not appear in
    // the trigger.
    const std::size_t i = value.selected_indices.front();
    // The row index is looked up in `languages()`, not in the select's own items. The label is
    // therefore right only for a select whose rows follow that list in the same order; over
    // another list it would print a language that was not chosen.
    const std::vector<ui::SharedString> labels = languages();
    // Rows count from zero and the chip from one, so a choice at row 2 shows "#3" beside
    // `labels[2]`. An index past the end of the labels still gets its chip, with empty text beside
    // it, because the bounds test guards the only access to `labels`.
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(8)
        .child(o::Chip()
                   .size(o::Size::Sm)
                   .variant(o::ChipVariant::Soft)
                   .child(o::ChipLabel().child(ui::Text(ui::SharedString(fmt::format("#{}", i + 1))))))
        .child(ui::Text(i < labels.size() ? labels[i] : ui::SharedString()));
}

// The selected flag is ignored, so a row keeps the same square whether or not it is chosen. The
// result is an optional because a leading callback may decline a row; this one always fills it,
// which keeps the labels of the list aligned.
std::optional<ui::AnyElement> swatch_leading(const ui::SharedString& key, bool) { return swatch(key.view(), 14); }

// The box grows and shrinks with the row while the square inside keeps its 16 px, so the content
// can fill the row without stretching the swatch. The height equals the square's side. No label is
// drawn here, and selection, window and app are not used.
ui::AnyElement swatch_content(const ui::SharedString& key, bool, ui::Window&, ui::App&) {
    return ui::div().flex().flex_row().items_center().flex_grow().flex_shrink().h(ui::px(16)).child(swatch(key.view(), 16));
}

// The gallery comes in as const: building the page changes no demo state. The writes happen later,
// inside the handlers made with `change(cx, ...)`, which receive a mutable Gallery when an event
// arrives. Anything a handler needs from the current state must be read from that argument, not
// from the copies below, which date from the build.
ui::AnyElement select_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Select);
    // Read once, before any section: every specimen of this build shows these copies.
    const Key selected = gallery.select_lang;
    // One flag drives two selects and a button's label, so opening the Usage list also opens the
    // one under Controlled Open State, and the button there then reads "Close".
    const bool is_open = gallery.select_open;
    const std::vector<ui::SharedString> sel_multi = gallery.select_multi;
    const Key controlled = gallery.select_lang_controlled;
    // The soft accent comes from the active theme at build time, so a page built under another
    // theme picks up that theme's colour. Box Customisation and Hover Colours use it as a hover
    // fill.
    const ui::Hsla accent_soft = o::ActiveTheme::colors(app).accent.soft();

    // The reserved number matches the sections added below. It only saves regrowth: a section
    // added without raising it still works.
    std::vector<DemoSection> sections;
    sections.reserve(29);
    // The first argument of `specimen_body` names the specimen; the string given to `Select` is
    // the control's own id, and the two need not match. The open state is passed in, so both
    // callbacks write it back: one stores what the select reports, the other closes the list after
    // a choice. The selection handler takes no key because the choice itself stays in the select.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "sel-main",
            field_col(o::Select("sel-main", state_items())
                          .label("State")
                          .placeholder("Select one")
                          .is_open(is_open)
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.select_open = open; }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.select_open = false; }))),
            app)),
        "Use the arrow keys and Enter or Space to select a state. Selection closes the list and keeps focus on the "
        "trigger. Enabled options use the pinned 98% press scale over 250ms ease-out-quart inside a stable row slot. "
        "Values and options use 14px text with 20px lines. Section headers use 12px text with 16px lines and keep their "
        "own spacing. The popup flips near window edges and scrolls to keep options reachable in short windows.");
    // This section has no `specimen_body` around it, since each variant is a specimen of its own.
    // They all receive the same `selected` value and write the same field, so a choice in one
    // appears in the others on the next build.
    sections.emplace_back(
        "Variants", ORVANE_SPECIMEN(field_col(els(o::FieldVariant::ALL | std::views::transform([&](o::FieldVariant v) {
                                                      // The variant's name goes into two strings:
                                                      // "sel-variant-" plus the name for the specimen, and
                                                      // "sel-" plus the name for the control's id. The
                                                      // second shares its prefix with other ids on this
                                                      // page, so a variant called "open" would collide
                                                      // with the select "sel-open".
                                                      const std::string specimen = fmt::format("sel-variant-{}", v.name());
                                                      std::optional<o::Select> select;
                                                      // The select is built only if its specimen is
                                                      // wanted; otherwise the optional stays empty and is
                                                      // passed on that way. This gives each variant the
                                                      // separate choice that `specimen_body` makes for a
                                                      // whole section elsewhere.
                                                      if (specimen_wanted(specimen, app))
                                                          select.emplace(o::Select(el_id(fmt::format("sel-{}", v.name())), language_items())
                                                                             .label(ui::SharedString(v.name()))
                                                                             .placeholder("Choose one")
                                                                             .value(selected)
                                                                             .on_selection_change(change(cx, [](Gallery& g, const auto& key) { g.select_lang = key; }))
                                                                             .variant(v));
                                                      return select;
                                                  })))));
    // `full_width` makes the select take the width it is given, so the fixed 400 around it decides
    // how wide it gets. The choice goes to the same field as in the Variants section.
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body(
            "sel-full-width",
            col(fixed_demo(400, o::Select("sel-full", language_items())
                                    .label("Language")
                                    .placeholder("Choose one")
                                    .value(selected)
                                    .on_selection_change(change(cx, [](Gallery& g, const auto& key) { g.select_lang = key; }))
                                    .full_width(true))),
            app)));
    sections.emplace_back("With Description",
                          ORVANE_SPECIMEN(specimen_body("sel-description",
                                                        field_col(o::Select("sel-desc", language_items())
                                                                      .label("Language")
                                                                      .placeholder("Choose one")
                                                                      .description("Used for spell-checking")),
                                                        app)));
    sections.emplace_back(
        "Required",
        ORVANE_SPECIMEN(specimen_body(
            "sel-required",
            field_col(o::Select("sel-required", language_items()).label("Language").placeholder("Choose one").is_required(true)),
            app)));
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body(
            "sel-disabled",
            field_col(o::Select("sel-disabled", language_items()).label("Language").placeholder("Choose one").is_disabled(true)),
            app)));
    // The flag's name appears three times: in the read, in the open handler and in the handler
    // that closes the list after a choice. All three must be spelled alike; a different name in a
    // handler would set a flag that this list does not read. The other lists with demo flags
    // follow the same pattern. The disabled entries are given by key, not by label or row number.
    sections.emplace_back(
        "With Disabled Options",
        ORVANE_SPECIMEN(specimen_body(
            "sel-disabled-options",
            field_col(o::Select("sel-disabled-opts", language_items())
                          .label("Language")
                          .placeholder("Choose one")
                          .disabled_keys(std::vector<ui::SharedString>{"typescript", "go"})
                          .is_open(gallery.demo_overlay("sel-disabled-opts-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-disabled-opts-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-disabled-opts-open", false); }))),
            app)));
    // Unlike the single-choice lists, this one has no handler that clears its flag on a choice, so
    // the page does not close the list between picks; the flag changes only when the select
    // reports an open change. The two default keys are a starting selection, which the select
    // keeps from then on.
    sections.emplace_back(
        "Multiple Select",
        ORVANE_SPECIMEN(specimen_body(
            "sel-multiple-select",
            field_col(o::Select("sel-multi", language_items())
                          .label("Languages")
                          .placeholder("Pick several")
                          .selection_mode(o::SelectionMode::Multiple)
                          .default_selected_keys(std::vector<ui::SharedString>{"tarn", "python"})
                          .is_open(gallery.demo_overlay("sel-multi-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-multi-open", open); }))),
            app)));
    // A section header is attached to the key of the row it precedes and covers the rows up to the
    // next header: "us" heads three countries and "fr" two. Order therefore matters: with "de"
    // moved ahead of "fr", Germany would be listed under North America.
    sections.emplace_back(
        "With Sections",
        ORVANE_SPECIMEN(specimen_body(
            "sel-sections",
            field_col(o::Select("sel-sections", picker_items({{"us", "United States"},
                                                           {"ca", "Canada"},
                                                           {"mx", "Mexico"},
                                                           {"fr", "France"},
                                                           {"de", "Germany"}}))
                          .label("Country")
                          .placeholder("Select a country")
                          .section_before("us", "North America")
                          .section_before("fr", "Europe")
                          .is_open(gallery.demo_overlay("sel-sections-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-sections-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-sections-open", false); }))),
            app)));
    // This select has its own field, `select_lang_controlled`, so a choice here leaves the
    // sections that share `select_lang` alone. The handler must store the key: the select is given
    // `value` on each build, and the caption is made from the same copy.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "sel-controlled",
            field_col(o::Select("sel-controlled", language_items())
                          .label("Language (controlled)")
                          .placeholder("Choose one")
                          .value(controlled)
                          .on_change(change(cx, [](Gallery& g, const auto& key) { g.select_lang_controlled = key; })),
                      para([&] {
                          // The lambda's return type is deduced, so each return has to be a
                          // `std::string`, as `fmt::format` gives; a bare literal here would not
                          // compile.
                          if (!controlled) return std::string("Selected: none");
                          // The state holds only a key, so the label is found by searching the
                          // items. The loop keeps the list alive while the label's view is copied
                          // into the formatted string.
                          for (const o::PickerItem& item : language_items())
                              if (item.key() == *controlled) return fmt::format("Selected: {}", item.label().view());
                          // Reached when the stored key matches no item: the caption then ends
                          // after the colon instead of showing the raw key.
                          return std::string("Selected: ");
                      }(),
                           app)),
            app)),
        "The selected key lives in the caller: the trigger reads `value` and the caption prints the same state.");
    // The handler receives the complete set of selected keys and replaces the stored one, so
    // nothing is merged or removed by hand. The caption counts the same copy that the select is
    // given, so the two agree within a build; an empty set reads "0 selected".
    sections.emplace_back(
        "Controlled Multiple",
        ORVANE_SPECIMEN(specimen_body(
            "sel-controlled-multiple",
            col(o::Select("sel-ctl-multi", language_items())
                    .label("Languages")
                    .placeholder("Choose any")
                    .selection_mode(o::SelectionMode::Multiple)
                    .selected_keys(sel_multi)
                    .on_selection_change_all(change(cx, [](Gallery& g, const o::selection::Keys& keys) { g.select_multi = keys; })),
                para(fmt::format("{} selected", sel_multi.size()), app)),
            app)));
    // The button flips the flag as it stands when pressed, not the `is_open` copy from the build,
    // so it also works after the flag has changed in between. The label and the caption do use the
    // copy and so match the state the list was drawn with. In contrast to Usage, there is no
    // selection handler here: the flag follows only the button and the select's own open reports.
    sections.emplace_back(
        "Controlled Open State",
        ORVANE_SPECIMEN(specimen_body(
            "sel-open",
            col(row(o::Button("sel-open-btn")
                        .label(is_open ? ui::SharedString("Close") : ui::SharedString("Open"))
                        .variant(o::Variant::Secondary)
                        .size(o::Size::Sm)
                        .on_press(change(cx, [](Gallery& g) { g.select_open = !g.select_open; })),
                    para(is_open ? "Open" : "Closed", app)),
                o::Select("sel-open", language_items())
                    .label("Language")
                    .placeholder("Choose one")
                    .is_open(is_open)
                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.select_open = open; }))),
            app)));
    sections.emplace_back(
        "Asynchronous Loading",
        ORVANE_SPECIMEN(specimen_body(
            "sel-async-loading",
            col(row(o::Select("sel-async", language_items()).label("Language").placeholder("Loading\u2026"),
                    o::Spinner("sel-async-spinner").size(o::SpinnerSize::Sm))),
            app)),
        "The list is filled from a request and a spinner shows while it is in flight. The spinner is composed beside the "
        "label, since the options are the caller's own data.");
    // The open flag belongs to this list alone, while the value is the one shared with three other
    // sections.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "sel-custom-indicator",
            field_col(o::Select("sel-indicator", language_items())
                          .label("Language")
                          .placeholder("Choose one")
                          .value(selected)
                          .on_selection_change(change(cx, [](Gallery& g, const auto& key) {
                              // One handler makes both writes: it stores the choice and closes the
                              // list. Leaving out the first would make the trigger go on showing
                              // the old shared value; leaving out the second would leave the flag
                              // set after a choice.
                              g.select_lang = key;
                              g.set_demo_flag("sel-indicator-open", false);
                          }))
                          .is_open(gallery.demo_overlay("sel-indicator-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-indicator-open", open); }))
                          .indicator(check_mark_indicator)),
            app)));
    // Both selects begin with a selection, so there is something to clear on the first build.
    // These are defaults, not controlled values: clearing happens inside the select, and the page
    // needs no handler for it.
    sections.emplace_back(
        "With Clear Button",
        ORVANE_SPECIMEN(specimen_body(
            "sel-clear",
            field_col(o::Select("select-clear-single", language_items())
                          .label("Language")
                          .default_value("tarn")
                          .clear_button(o::SelectClearButton()),
                      o::Select("select-clear-multiple", language_items())
                          .label("Languages")
                          .variant(o::FieldVariant::Secondary)
                          .selection_mode(o::SelectionMode::Multiple)
                          .default_selected_keys(std::vector<ui::SharedString>{"tarn", "go"})
                          .clear_button(o::SelectClearButton())),
            app)),
        "Clear the selection with the close control or Backspace/Delete on the closed trigger. An empty selection "
        "retains the control's layout space.");
    // `numbered_language_value` looks labels up in `languages()`, so this select has to keep using
    // the language items. When no shared language is chosen, the function hands back the select's
    // default content and no chip appears.
    sections.emplace_back(
        "Custom Value",
        ORVANE_SPECIMEN(specimen_body(
            "sel-custom-value",
            field_col(o::Select("sel-value", language_items())
                          .label("Language")
                          .placeholder("Choose one")
                          .value(selected)
                          .on_selection_change(change(cx, [](Gallery& g, const auto& key) { g.select_lang = key; }))
                          .value_content(numbered_language_value)),
            app)));
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body(
            "sel-in-surface",
            col(o::Surface().padding(24).child(o::Select("sel-surface", language_items())
                                                   .label("Language")
                                                   .placeholder("Choose one")
                                                   .variant(o::FieldVariant::Secondary))),
            app)));
    sections.emplace_back(
        "Placement",
        ORVANE_SPECIMEN(specimen_body(
            "sel-placement-top",
            field_col(o::Select("sel-placement-top", language_items())
                          .label("Language")
                          .placeholder("Choose one")
                          .placement(o::Placement::Top)
                          .is_open(gallery.demo_overlay("sel-placement-top-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-placement-top-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-placement-top-open", false); }))),
            app)),
        "The list can enter above its trigger; the placement translation follows the physical side resolved by the "
        "viewport positioner.");
    // The long item is the default, so the trigger has to wrap within the 260 field from the first
    // build, before the list is opened. The short item beside it shows a row of ordinary height in
    // the same list.
    sections.emplace_back(
        "Long Values & Option Focus",
        ORVANE_SPECIMEN(specimen_body(
            "sel-long-values",
            col(fixed_demo(260, o::Select("sel-long-values",
                                       picker_items({{"long", "A project name that is intentionally long enough to wrap"},
                                                     {"short", "Short option"}}))
                                    .label("Project")
                                    .default_value("long")
                                    .is_open(gallery.demo_overlay("sel-long-values-open"))
                                    .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-long-values-open", open); }))
                                    .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-long-values-open", false); })))),
            app)),
        "Selected option labels keep the normal foreground and use a check indicator. Long selected values and "
        "natural-height option rows wrap inside the available width instead of being clipped.");
    // Trigger and rows are set separately, which is why text size and font each appear twice:
    // changing `trigger_text_size` or `font_family` alone would leave the list in its old look.
    // The same goes for the two 28 px heights, one for the trigger and one for a row.
    sections.emplace_back(
        "Box Customisation",
        ORVANE_SPECIMEN(specimen_body(
            "sel-box-customisation",
            field_col(o::Select("sel-custom-box", language_items())
                          .label("Compact")
                          .placeholder("Choose one")
                          .is_open(gallery.demo_overlay("sel-custom-box-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-custom-box-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-custom-box-open", false); }))
                          .height(28)
                          .padding_x(4)
                          .is_bare(true)
                          .trigger_text_size(12)
                          .row_text_size(12)
                          .panel_padding(4)
                          .row_height(28)
                          .row_padding_x(8)
                          .row_padding_y(2)
                          .row_hover_bg(accent_soft)
                          .font_family(ui::SharedString(o::util::MONO_FONT))
                          .row_font_family(ui::SharedString(o::util::MONO_FONT))),
            app)),
        "`height`, `padding_x` and `is_bare` size the trigger; `row_padding_x` / `row_padding_y` size its option rows. "
        "This 28px bare trigger uses 12px trigger and row text, 8px row insets and 4px panel padding.");
    sections.emplace_back(
        "Hover Colours",
        ORVANE_SPECIMEN(specimen_body("sel-hover-colours",
                                      field_col(o::Select("sel-hover-colours", language_items())
                                                    .label("Language")
                                                    .placeholder("Choose one")
                                                    .trigger_hover_bg(accent_soft)
                                                    .row_hover_bg(accent_soft)),
                                      app)),
        "`trigger_hover_bg` names the fill a hovered trigger fades to, in place of `--field-hover`; focused, invalid and "
        "disabled triggers keep their own chrome. `row_hover_bg` does the same for the option rows.");
    // With a fixed height the position of a row is a multiplication, so rows out of view need not
    // be built or measured. At 40 px, a thousand rows make 40,000 px of content, and a list
    // scrolled by 2,000 px starts at row index 50. Rows of differing heights would break that sum.
    sections.emplace_back(
        "Virtualization",
        ORVANE_SPECIMEN(specimen_body(
            "sel-virtualization",
            col(demo_field(
                o::Select("sel-virtual", virtual_picker_items()).label("User").placeholder("Choose one").row_height(40))),
            app)),
        "`row_height` makes the list geometry computable, so the framework's fixed-row-height list builds only the rows "
        "in view. A thousand options, forty pixels each. The list sizes to the available height. Options remain "
        "reachable with the keyboard and mouse wheel.");
    // The callback gets the row's key, so the items must be the swatch items: language keys would
    // all be given the violet square. It is a plain function that captures nothing, so it holds no
    // reference into this build.
    sections.emplace_back(
        "Row Leading Content",
        ORVANE_SPECIMEN(specimen_body(
            "sel-item-leading",
            field_col(o::Select("sel-leading", swatch_picker_items())
                          .label("Accent")
                          .placeholder("Choose one")
                          .is_open(gallery.demo_overlay("sel-leading-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-leading-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-leading-open", false); }))
                          .item_leading(swatch_leading)),
            app)),
        "`item_leading` draws an element before each option's label — v3's `ListBox.Item` render function. The closure "
        "takes the row's key and whether it is selected, and returns `std::nullopt` for a row that takes none.");
    // There is no visible label, so `aria_label` gives the control its name. `swatch_content`
    // replaces the whole visible row content, where `swatch_leading` only adds to it. The flag is
    // "sel-icon-open", not the control's id with a suffix, so searching for the id will not find
    // it.
    sections.emplace_back(
        "Icon-only Options",
        ORVANE_SPECIMEN(specimen_body(
            "sel-icon-only",
            field_col(o::Select("sel-icon-only", swatch_picker_items())
                          .aria_label("Accent")
                          .is_open(gallery.demo_overlay("sel-icon-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-icon-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-icon-open", false); }))
                          .placeholder("Choose one")
                          .panel_gap(4)
                          .panel_min_width(64)
                          .item_content(swatch_content)),
            app)),
        "Custom row content keeps each option's accessible label and typeahead. The Select still owns selection and its "
        "indicator.");
    // Three settings work together: the 180 field limits the width, `full_width` ties the trigger
    // to it, and the default "side" supplies a label too long for one line. With a short label the
    // vertical padding would show no effect.
    sections.emplace_back(
        "Wrapping Trigger",
        ORVANE_SPECIMEN(specimen_body("sel-padding-y",
                                      col(fixed_demo(180, o::Select("sel-wrap", layout_picker_items())
                                                              .label("Layout")
                                                              .default_value("side")
                                                              .padding_y(8)
                                                              .full_width(true))),
                                      app)),
        "The trigger is a `min-h` box, so `padding_y` leaves a single-line value at 36px and only grows a value that has "
        "wrapped — v3's `py-2`. The narrow field below forces the wrap.");
    // The callback gets the list's open state, not a row's selection, so its signature looks like
    // that of `check_mark_indicator` but the flag means something else; swapping the two would
    // compile.
    sections.emplace_back(
        "Custom Trigger Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "sel-trigger-indicator",
            field_col(o::Select("sel-trigger-indicator", language_items())
                          .label("Language")
                          .placeholder("Choose one")
                          .is_open(gallery.demo_overlay("sel-trigger-indicator-open"))
                          .on_open_change(change(cx, [](Gallery& g, bool open) { g.set_demo_flag("sel-trigger-indicator-open", open); }))
                          .on_selection_change(change(cx, [](Gallery& g) { g.set_demo_flag("sel-trigger-indicator-open", false); }))
                          .trigger_indicator(open_sign_indicator)),
            app)));
    // `default_value` only sets the first choice. No `value` is passed on later builds and no
    // handler is installed, so the select alone holds the choice and the gallery does not learn of
    // it.
    sections.emplace_back(
        "Uncontrolled",
        ORVANE_SPECIMEN(specimen_body(
            "sel-uncontrolled",
            field_col(o::Select("sel-unc", language_items()).label("Language").placeholder("Choose one").default_value("tarn")),
            app)));
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body(
            "sel-styling",
            field_col(o::Select("sel-styling", language_items()).label("Language").placeholder("Choose one").radius(8)),
            app)),
        "`radius` is the detached panel's corner; the trigger keeps the field chrome's own.");
    // `full_width` applies to the trigger, which fills the 140 field, while `fit_panel_width` lets
    // the panel be wider than that. The leading squares are part of what has to fit, so a row
    // needs room for its 14 px swatch as well as its label.
    sections.emplace_back(
        "Intrinsic Panel Width",
        ORVANE_SPECIMEN(specimen_body("sel-fit-width",
                                      col(fixed_demo(140, o::Select("sel-fit-width", swatch_picker_items())
                                                              .label("Accent")
                                                              .placeholder("Pick")
                                                              .full_width(true)
                                                              .fit_panel_width(true)
                                                              .item_leading(swatch_leading))),
                                      app)),
        "Orvane extension, not a Velora v3 example: `fit_panel_width(true)` measures options, icons, and indicators so "
        "narrow triggers expand their detached panel without wrapping labels (`intrinsic_panel_width` exposes the same "
        "measurement directly).");

    // This has to come after the last section is added, since the list is handed over as it
    // stands. The page object supplies the title, description and import line, and this call
    // decides between the full page and a single specimen.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
