// The Icons page: how to draw an icon, its size steps and stroke widths, and a searchable grid of the
// whole set. The search text lives in the Gallery, so it survives page switches.
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/code_block.hpp"
#include "pages/docs.hpp"
#include "pages/samples.hpp"
#include "pages/scaffold.hpp"
#include "text_util.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {

namespace o = orvane;

constexpr std::string_view DESCRIPTION =
    "Orvane extension: a curated Lucide icon set embedded in orvane-components and served by OrvaneAssets with no "
    "setup. IconName names each icon and Icon draws it at a size step or pixel length, in any colour, at any stroke "
    "width.";
constexpr std::string_view IMPORT_LINE = "#include <orvane/components/icons.hpp> // Icon, IconName, IconSize";
// Used only as text in the count line below. Nothing here ties it to the embedded icon set, so it
// has to be changed by hand together with that set.
constexpr std::string_view LUCIDE_VERSION = "1.31.0";
constexpr std::array<float, 5> STROKE_WIDTHS = {1, 1.5f, 2, 2.5f, 3};
// Only the size varies in the row drawn from these; the stroke setting stays at 1.5, so the cells
// can be compared with each other.
constexpr std::array<float, 4> PIXEL_SIZES = {16, 24, 32, 48};

// Takes the string by value and moves it into the shared string, so callers can pass a freshly
// formatted temporary.
ui::AnyElement caption(std::string text, const o::ThemeColors& colors) {
    return ui::div().text_size(12).text_color(colors.muted).child(ui::Text(ui::SharedString(std::move(text))));
}

// An icon over its caption; sizes, strokes and pixel lengths share it.
ui::AnyElement cell(o::Icon icon, std::string label, const o::ThemeColors& colors) {
    return ui::div().flex().flex_col().items_center().gap(ui::px(6)).child(std::move(icon)).child(
        caption(std::move(label), colors));
}

// Aligning the cells at their lower edge keeps one-line captions level even though the icons above
// them differ in height.
ui::Div cell_row() { return ui::div().flex().flex_row().flex_wrap().items_end().gap(ui::px(24)); }

ui::AnyElement sizes(const o::ThemeColors& colors) {
    ui::Div row = cell_row();
    // Walks the full list of steps, so a step added to IconSize shows up here with its caption and
    // needs no edit.
    for (const o::IconSize step : o::IconSize::ALL) {
        row.child(cell(o::Icon(o::IconName::Star).size(step), fmt::format("{} {}px", step.name(), step.pixels()), colors));
    }
    return row;
}

// Two rows: the first varies the stroke at a fixed 24 px, the second varies the size with the
// absolute flag set.
ui::AnyElement strokes(const o::ThemeColors& colors) {
    ui::Div widths = cell_row();
    for (const float w : STROKE_WIDTHS) {
        widths.child(cell(o::Icon(o::IconName::Heart).size(24).stroke_width(w), fmt::format("stroke_width({})", w), colors));
    }
    ui::Div pixels = cell_row();
    for (const float px : PIXEL_SIZES) {
        pixels.child(cell(o::Icon(o::IconName::Heart).size(px).stroke_width(1.5f).absolute_stroke_width(true),
                          fmt::format("{}px, absolute 1.5", px), colors));
    }
    return ui::div().flex().flex_col().gap(ui::px(16)).child(std::move(widths)).child(std::move(pixels));
}

// A 124 by 76 tile: the icon at 20 px over its name, cut short with an ellipsis when it does not fit.
ui::AnyElement tile(o::IconName icon, const o::ThemeColors& colors) {
    // max_w(relative(1)) holds the name to the tile's width; without that bound the centred box
    // could grow with its text and truncate would have nothing to cut against.
    return ui::div()
        .w(ui::px(124))
        .h(ui::px(76))
        .flex()
        .flex_col()
        .items_center()
        .justify_center()
        .gap(ui::px(8))
        .rounded(10)
        .border(1)
        .border_color(colors.separator)
        .child(o::Icon(icon).size(20))
        .child(ui::div()
                   .max_w(ui::relative(1))
                   .px(ui::px(6))
                   .truncate()
                   .font_family(ui::SharedString(o::util::MONO_FONT))
                   .text_size(11.5f)
                   .text_color(colors.muted)
                   .child(ui::Text(ui::SharedString::from_static(icon.name()))));
}

// Typing in the field runs on_change, which stores the text in g.icon_query; the next build of the
// page filters by it. The field's own state is g.icon_search, a separate member.
ui::AnyElement all_icons(Gallery& g, ui::Context<Gallery>& cx, const o::ThemeColors& colors) {
    // The grid and the count line both come from this one result, so they cannot disagree.
    const std::vector<std::size_t> shown = icons_matching(g.icon_query);
    ui::Div grid = ui::div().flex().flex_row().flex_wrap().gap(ui::px(8));
    for (const std::size_t i : shown) grid.child(tile(o::IconName::ALL[i], colors));
    // The change handler captures nothing and receives its Gallery as an argument, so it does not
    // hold on to the references of this call.
    return ui::div()
        .flex()
        .flex_col()
        .gap(ui::px(12))
        .child(ui::div().w(ui::px(320)).child(
            o::SearchField(g.icon_search)
                .label("Search icons")
                .placeholder("Filter by name, e.g. arrow")
                .on_change(change(cx, [](Gallery& g, const ui::SharedString& text) { g.icon_query = text.view(); }))))
        .child(caption(icons_count_line(shown.size()), colors))
        .child(std::move(grid));
}

}  // namespace

// Returns indices into IconName::ALL in ascending order. Only the search is lower-cased, so
// matching a capital relies on lower-case names: "Arrow" becomes "arrow" and is then looked for
// anywhere in a name. Spaces are not trimmed.
std::vector<std::size_t> icons_matching(std::string_view search) {
    const std::string query = text::to_lower(search);
    std::vector<std::size_t> kept;
    // An empty search keeps the whole set, so this is the largest size the result can reach.
    kept.reserve(o::IconName::COUNT);
    for (std::size_t i = 0; i < o::IconName::COUNT; ++i) {
        // Finding an empty string succeeds at position 0 anyway; the first test just skips that
        // search.
        if (query.empty() || o::IconName::ALL[i].name().find(query) != std::string_view::npos) kept.push_back(i);
    }
    return kept;
}

std::string icons_count_line(std::size_t shown) {
    return fmt::format("{} of {} icons from lucide-static {}", shown, o::IconName::COUNT, LUCIDE_VERSION);
}

// Passes the page's sections to docs_page as titled drawing functions.
ui::AnyElement icons_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);
    // The last three functions capture g, cx and colors by reference, so they may run only while
    // this call is active and must not be stored for later.
    const std::vector<DocSection> sections = {
        {"Usage", [] { return ui::AnyElement(code_block(guide_sample("icons_usage"))); }},
        {"Sizes", [&] { return sizes(colors); }},
        {"Stroke width", [&] { return strokes(colors); }},
        {"All icons", [&] { return all_icons(g, cx, colors); }},
    };
    return docs_page("Icons", DESCRIPTION, IMPORT_LINE, sections, app);
}

}  // namespace gallery::pages
