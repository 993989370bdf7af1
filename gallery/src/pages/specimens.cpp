/*
 * Builds the flex boxes, labelled cells and preview surface that specimens are laid out in, and
 * ties them to the specimen filter. The `_of` functions take children that are already built and
 * move them into one box, so the header's templates have just one plain function to call per
 * layout. The filter's state is reached through `app`: `specimen_wanted` asks about a key, and
 * `specimen_found` reports what earlier questions have met, so it has to be called after the
 * specimens are built.
 */
#include "pages/specimens.hpp"

#include <utility>

#include "app/gallery.hpp"
#include "control/globals.hpp"
#include "orvane/components/button.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/dot_grid.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace {

constexpr float LIST_GAP = 12;
constexpr float WIDE_GAP = 16;
// A cap, not a fixed width: with `w_full`, a 400 px parent gives a 400 px column and a 900 px
// parent gives 576.
constexpr float WIDE_MAX = 576;
// Shared by `field_col_of` and `demo_field_of`, so a lone field is as wide as one in a column of
// fields.
constexpr float FIELD_WIDTH = 256;
constexpr float ICON_SIZE = 16;
constexpr float LABEL_SIZE = 11;
constexpr float CELL_GAP = 6;

// Sets no cross-axis alignment, so children stretch to the column's width unless the caller adds
// `items_start` or `items_center`.
ui::Div column(float gap) { return ui::div().flex().flex_col().gap(ui::px(gap)); }

ui::AnyElement label_box(ui::SharedString label, ui::App& app) {
    return ui::div()
        .text_size(LABEL_SIZE)
        .text_color(orvane::ActiveTheme::colors(app).muted)
        .child(ui::Text(std::move(label)));
}

}  // namespace

// `items_center` centres the items within a line, while `content_center` centres the wrapped lines
// as a group when the box is taller than they are.
ui::AnyElement row_of(ElementList children) {
    return ui::div()
        .flex()
        .flex_row()
        .flex_wrap()
        .items_center()
        .justify_center()
        .content_center()
        .gap(ui::px(LIST_GAP))
        .children(std::move(children));
}

ui::AnyElement col_of(ElementList children) {
    return column(LIST_GAP).items_start().justify_center().children(std::move(children));
}

ui::AnyElement stretch_col_of(ElementList children) {
    return column(LIST_GAP).w_full().children(std::move(children));
}

ui::AnyElement wide_col_of(ElementList children) {
    return column(WIDE_GAP).w_full().max_w(ui::px(WIDE_MAX)).children(std::move(children));
}

ui::AnyElement field_col_of(ElementList children) {
    return column(LIST_GAP).w(ui::px(FIELD_WIDTH)).children(std::move(children));
}

// A flex column rather than a plain box, so the field stretches across the 256 px.
ui::AnyElement demo_field_of(ui::AnyElement element) {
    return ui::div().flex().flex_col().w(ui::px(FIELD_WIDTH)).child(std::move(element));
}

ui::AnyElement fixed_demo_of(float width, ui::AnyElement element) {
    return ui::div().w(ui::px(width)).child(std::move(element));
}

// The order of the `child` calls is the order on screen: element then label here, label then
// element in `spec_block_of`.
ui::AnyElement spec_of(ui::SharedString label, ui::AnyElement element, ui::App& app) {
    return column(CELL_GAP).items_center().child(std::move(element)).child(label_box(std::move(label), app));
}

ui::AnyElement spec_block_of(ui::SharedString label, ui::AnyElement element, ui::App& app) {
    return column(CELL_GAP).w_full().child(label_box(std::move(label), app)).child(std::move(element));
}

// `flex_none` keeps the icon at 16 px where a crowded row would otherwise shrink it.
ui::AnyElement icon(std::string_view path, ui::App&) {
    // Untinted, it takes the text colour around it: the page's foreground, or inside a control the
    // control's content colour, as the label beside it does.
    return ui::svg().path(ui::SharedString(path)).size(ui::px(ICON_SIZE)).flex_none();
}

bool specimen_wanted(std::string_view key, ui::App& app) { return control::specimen_filter(app).want(key); }

bool specimen_found(ui::App& app) { return control::specimen_filter(app).found(); }

ui::AnyElement specimen_preview(ui::AnyElement specimen, ui::App& app) {
    const auto& c = orvane::ActiveTheme::colors(app);
    return ui::div()
        .relative()
        .flex()
        .flex_col()
        .items_center()
        .justify_center()
        .size_full()
        .bg(c.background)
        .child(dot_layer(dot_color(c.muted)))
        .child(std::move(specimen));
}

ui::AnyElement overlay_demo(std::string_view key, ui::SharedString label, ui::AnyElement overlay,
                            ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    // Checked before the button and its listener are made; the overlay, already built by the
    // caller, is then dropped.
    if (!specimen_wanted(key, app)) return ui::AnyElement(ui::div());
    // The listener keeps `key` as a view and runs at a later press, so the characters must outlive
    // this call. It stores true and does not toggle.
    auto open = change(cx, [key](Gallery& g) { g.set_demo_flag(key, true); });
    return ui::div()
        .relative()
        .flex()
        .flex_col()
        .items_center()
        .w_full()
        .child(orvane::Button(el_id(std::string(key) + "-open")).label(std::move(label)).on_press(std::move(open)))
        .child(std::move(overlay));
}

}  // namespace gallery::pages
