// The Color Swatch Picker page: twelve sections of swatch pickers. Every picker with a value shows the
// Gallery's `swatch_selected` and writes it on a choice; "csp-main" holds no selection and
// "csp-default" keeps its own.
#include <array>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

}  // namespace

// Builds twelve sections around one selection. A picker given both selected and choose forms a
// loop: a choice is stored in the Gallery, and the next build passes it to all the pickers that
// take selected, so they move together. The page itself holds no state between builds.
ui::AnyElement color_swatch_picker_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    // swatch_selected is separate from the picker_color of the other colour pages, so a choice
    // made here does not recolour them.
    const o::PickerColor selected = gallery.swatch_selected;
    ui::App& app = cx.app();
    const Page page(Page::ColorSwatchPicker);
    // The lambda captures nothing and receives a mutable Gallery when it is called. That is why
    // the builder can take a const Gallery, and why no reference to that parameter is kept after
    // the build.
    const o::OnColorChange choose = change(cx, [](Gallery& g, const o::PickerColor& c) { g.swatch_selected = c; });

    std::vector<DemoSection> sections;
    // Matches the twelve sections below, so the vector allocates once. A wrong count would cost a
    // reallocation, not correctness.
    sections.reserve(12);
    // The array is a temporary that lives until the end of the full statement, long enough for
    // colors_from_texts to read it through a span; the returned vector owns its colours. Since
    // texts that do not parse are skipped, one bad entry would give six swatches and not seven,
    // with no error. No value or callback is set, so a press here leaves swatch_selected alone.
    sections.emplace_back("Usage",
                          ORVANE_SPECIMEN(specimen_body("csp-main", col(o::ColorSwatchPicker("csp-main", colors_from_texts(std::array<std::string_view, 7>{
                                                                "#F43F5E", "#D946EF", "#8B5CF6", "#3B82F6", "#06B6D4", "#10B981", "#84CC16"}))), app)));
    // Both pickers share the selection, so choosing in the circle row also marks the same colour
    // in the square row on the next build. Each call of palette() gives its picker a list of its
    // own.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(specimen_body(
            "csp-variants",
            col(spec("Circle (default)", o::ColorSwatchPicker("csp-circle", palette()).value(selected).on_change(choose), app),
                spec("Square",
                     o::ColorSwatchPicker("csp-sq", palette()).value(selected).on_change(choose).shape(o::SwatchShape::Square),
                     app)),
            app)));
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(specimen_body(
                     "csp-sizes",
                     col(els(o::SizeXl::ALL | std::views::transform([&](o::SizeXl size) {
                                 // The id is built from the size's name(), while the Color Swatch
                                 // page uses label() for visible captions. Each picker in this
                                 // loop needs a different id, so the names in SizeXl::ALL have to
                                 // stay distinct.
                                 return o::ColorSwatchPicker(el_id(fmt::format("csp-{}", size.name())), palette())
                                     .value(selected)
                                     .on_change(choose)
                                     .size(size);
                             }))),
                     app)));
    // The current selection is still passed in, so this picker follows choices made in the others,
    // but it has no callback of its own.
    sections.emplace_back(
        "Disabled", ORVANE_SPECIMEN(specimen_body(
                        "csp-disabled", col(o::ColorSwatchPicker("csp-disabled", palette()).value(selected).is_disabled(true)),
                        app)));
    sections.emplace_back(
        "Stack Layout",
        ORVANE_SPECIMEN(specimen_body(
            "csp-stack",
            col(o::ColorSwatchPicker("csp-stack", palette()).value(selected).on_change(choose).layout(o::SwatchLayout::Stack)),
            app)));
    // Index 2 is the third colour. The index is not checked, so palette() must hold at least three
    // colours; it has eight. The default comes from a second call, so it is equal to an entry in
    // the picker's list but is not the same object. Without value or on_change, later choices stay
    // inside the picker.
    sections.emplace_back(
        "Default Value",
        ORVANE_SPECIMEN(specimen_body("csp-default",
                                      col(o::ColorSwatchPicker("csp-default", palette()).default_value(palette()[2])), app)));
    // The text reads the same copy as the picker, so it changes together with the selection mark
    // and not ahead of it.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body("csp-controlled",
                                      col(o::ColorSwatchPicker("csp-controlled", palette()).value(selected).on_change(choose),
                                          para("Selected: " + selected.to_hex(), app)),
                                      app)));
    // The callback ignores both of its arguments, so the same white heart is used whichever swatch
    // is selected. The larger Lg size leaves more room around the 12 px icon.
    sections.emplace_back("Custom Indicator",
                          ORVANE_SPECIMEN(specimen_body("csp-indicator",
                                                        col(o::ColorSwatchPicker("csp-indicator", palette())
                                                                .value(selected)
                                                                .on_change(choose)
                                                                .shape(o::SwatchShape::Square)
                                                                .size(o::SizeXl::Lg)
                                                                .indicator([](std::size_t, const auto&) { return ui::svg().path(o::icons::HEART_FILL).size(ui::px(12)).color(ui::white()); })),
                                                        app)),
                          "`indicator` replaces the built-in selected checkmark. The square picker below uses a heart.");
    // In contrast to "Disabled", this picker keeps its callback, because the remaining swatches
    // can still be chosen and still write the shared selection.
    sections.emplace_back("Disabled Item",
                          ORVANE_SPECIMEN(specimen_body("csp-disabled-item",
                                                        col(o::ColorSwatchPicker("csp-disabled-item", palette())
                                                                .value(selected)
                                                                .on_change(choose)
                                                                .disabled_keys({2})),
                                                        app)),
                          "`ColorSwatchPicker.Item.isDisabled` dims one swatch — unclickable and out of the "
                          "tab order — while the rest stay pickable: the difference from the whole-picker "
                          "`isDisabled` above.");
    sections.emplace_back("Item Render State",
                          ORVANE_SPECIMEN(specimen_body("csp-item-render",
                                                        col(o::ColorSwatchPicker("csp-item-content", palette())
                                                                .value(selected)
                                                                .on_change(choose)
                                                                .size(o::SizeXl::Xl)
                                                                .item_content([](std::size_t, const o::ColorSwatchPickerItemState& s) {
                                                                    // The tile must paint its own background from
                                                                    // s.color, since the callback supplies the item's
                                                                    // content. The two conditions are independent: a
                                                                    // pressed, selected tile is both dimmed to 0.65 and
                                                                    // given a heart. Each step takes the Div by value; d
                                                                    // is then a named variable, so std::move is needed
                                                                    // to pass it on down the chain without a copy.
                                                                    return ui::div()
                                                                        .size_full()
                                                                        .rounded(8)
                                                                        .flex()
                                                                        .items_center()
                                                                        .justify_center()
                                                                        .bg(s.color.to_hsla())
                                                                        .when(s.is_pressed, [](ui::Div d) { return std::move(d).opacity(0.65f); })
                                                                        .when(s.is_selected, [](ui::Div d) {
                                                                            // The heart is added here, inside the tile, and only
                                                                            // for the selected item. It repeats the icon and
                                                                            // size from "Custom Indicator", so the two should be
                                                                            // changed together if they are to look alike.
                                                                            return std::move(d).child(ui::svg().path(o::icons::HEART_FILL).size(ui::px(12)).color(ui::white()));
                                                                        });
                                                                })),
                                                        app)),
                          "`item_content` receives each item's color plus selected, hovered, pressed, focused, "
                          "focus-visible, and disabled state. These custom tiles use that state while the picker "
                          "keeps navigation and selection.");
    // The sx callback takes the group's Div and returns it restyled. With eight swatches there are
    // seven gaps of 4 px, 28 px in all, which leaves 202 px of the 230, or about 25 px per swatch.
    // Because wrapping is off, a longer palette or a larger size would have to fit the same width;
    // with narrower swatches justify_between spreads the spare space between them.
    sections.emplace_back("Single-row Palette",
                          ORVANE_SPECIMEN(specimen_body("csp-single-row",
                                                        col(o::ColorSwatchPicker("csp-single-row", palette())
                                                                .value(selected)
                                                                .on_change(choose)
                                                                .size(o::SizeXl::Xs)
                                                                .shape(o::SwatchShape::Square)
                                                                .sx([](ui::Div group) { return std::move(group).w(ui::px(230)).gap(ui::px(4)).flex_nowrap().justify_between(); })),
                                                        app)),
                          "Group styling adjusts spacing and wrapping while the picker retains selection and keyboard "
                          "navigation.");
    // Combines the square shape from "Variants" with the stacked layout from "Stack Layout", and
    // stays tied to the same shared selection as both.
    sections.emplace_back("Square, stacked", ORVANE_SPECIMEN(col(o::ColorSwatchPicker("csp-square", palette())
                                                                     .value(selected)
                                                                     .on_change(choose)
                                                                     .shape(o::SwatchShape::Square)
                                                                     .layout(o::SwatchLayout::Stack))));

    // Title, description and import line come from the Page value, so those texts are not edited
    // in this function.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
