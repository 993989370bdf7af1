// The "Getting Started" guides: Introduction, Installation, Theming, Dark Mode and Customization.
// They keep nothing; Theming and Customization read the active theme every frame, so they follow a
// theme switch on the next one. Every sample is a file under gallery/samples/ that the build compiles.
#include <string>
#include <vector>

#include <fmt/format.h>

#include "catalogue.hpp"
#include "orvane/color_math.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/version.hpp"
#include "pages/docs.hpp"
#include "pages/samples.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {

namespace o = orvane;

// Returns the concrete `ui::Div`, not a `ui::AnyElement`, so a caller can go on adding children:
// `design_principles` chains them and `semantic_palette` adds them in a loop. The gap is a plain
// number of pixels.
ui::Div stack(float gap) { return ui::div().flex().flex_col().gap(ui::px(gap)); }

// ---- Introduction

constexpr std::string_view INTRODUCTION =
    "Orvane is a beautiful, fast and modern cross-platform UI library for C++. Its components are native builders "
    "for the `ui` framework, a GPU-accelerated element framework, and share one design language, theming tokens and "
    "capabilities wherever the framework runs.";

ui::AnyElement design_principles(ui::App& app) {
    return stack(8)
        .child(para("Beautiful — every component follows one design language: soft radii, semantic colors and subtle "
                    "shadows.",
                    app))
        .child(para("Fast — components are plain data rendered through the `ui` framework's immediate-mode "
                    "pipeline on the GPU, with no document object model and no layout thrash.",
                    app))
        .child(para("Modern — a builder API of chained setters: "
                    "`o::Button(\"save\").variant(o::Variant::Primary).on_press(save)`.",
                    app))
        .child(para("Cross-platform — one portable C++ codebase.", app));
}

// `fmt::format` writes the title and the description into a new string that the text element then
// holds, so neither argument has to outlive the call. `highlights` relies on this when it passes a
// freshly formatted title; `guide_text` would not do here.
ui::AnyElement highlight_row(std::string title, std::string_view description, const o::ThemeColors& colors) {
    // The 8 px dot starts 6 px down, which puts its centre at 10 px, close to the 11 px middle of
    // the first 22 px text line. `items_start` keeps it at that first line when the description
    // wraps, where centring would move it down the row. The zero minimum width lets the text
    // column shrink and wrap instead of pushing the row wider.
    return ui::div()
        .flex()
        .flex_row()
        .items_start()
        .gap(ui::px(10))
        .child(ui::div().mt(ui::px(6)).w(ui::px(8)).h(ui::px(8)).flex_none().rounded_full().bg(colors.accent.color))
        .child(ui::div()
                   .flex_1()
                   .min_w(ui::px(0))
                   .text_size(14)
                   .line_height(ui::LineHeight::pixels(22))
                   .font_weight(ui::FontWeight::medium())
                   .child(ui::Text(ui::SharedString(fmt::format("{} — {}", title, description)))));
}

ui::AnyElement highlights(ui::App& app) {
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);
    // The first title is computed from the navigation list, so the number shown follows the pages
    // registered there and needs no edit when one is added.
    return stack(10)
        .child(highlight_row(fmt::format("{} components", component_page_count()),
                             "Every component themed, documented and runnable in this gallery.", colors))
        .child(highlight_row("OKLCH semantic tokens",
                             "Semantic roles (default/accent/success/warning/danger) with derived hover and soft "
                             "variants, light & dark.",
                             colors))
        .child(highlight_row("Gallery & docs", "This app doubles as living documentation with runnable examples.",
                             colors));
}

// ---- Theming

ui::AnyElement palette_row(o::Color role, const o::ThemeColors& colors) {
    // Both parts of the row read this one role: the swatch shows its base colour, and the strip
    // shows soft, soft hover, base and hover from left to right. The last two are thus the solid
    // pair and the first two the soft pair.
    const o::RoleColor& c = colors.role(role);
    // A segment has no width of its own; `flex_1` makes the four share the strip equally, and
    // `h_full` takes its 20 px height.
    const auto segment = [](ui::Hsla fill) { return ui::div().flex_1().h_full().bg(fill); };
    // The swatch takes 30 px, the label 90 px and the two gaps 24 px, and the strip gets what is
    // left: in a 600 px row that is 456 px, or 114 px a segment. The fixed label width makes the
    // strips of all rows end at the same place. The label goes through `guide_text`, so
    // `role.name()` must refer to text that outlives the element.
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(ui::px(12))
        .child(ui::div()
                   .id(el_id(fmt::format("theming-swatch-{}", role.name())))
                   .w(ui::px(30))
                   .h(ui::px(30))
                   .flex_none()
                   .rounded(8)
                   .border(1)
                   .border_color(colors.separator)
                   .bg(c.color))
        .child(ui::div()
                   .flex_1()
                   .h(ui::px(20))
                   .rounded(6)
                   .overflow_hidden()
                   .flex()
                   .flex_row()
                   .child(segment(c.soft()))
                   .child(segment(c.soft_hover()))
                   .child(segment(c.color))
                   .child(segment(c.hover())))
        .child(ui::div().w(ui::px(90)).flex_none().text_size(12.5f).text_color(colors.muted).child(guide_text(role.name())));
}

ui::AnyElement semantic_palette(ui::App& app) {
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);
    ui::Div rows = stack(10);
    // The rows follow the order of `Color::ALL`, so a role added there appears without a change
    // here. `child` changes `rows` in place, which is why its result can be dropped.
    for (const o::Color role : o::Color::ALL) rows.child(palette_row(role, colors));
    return rows;
}

// ---- Customization

// Built every frame and never registered: the page shows it, the provider never sees it.
o::Theme violet_preview() {
    // The base is the light theme whichever theme is active, so the preview looks the same in dark
    // mode. Only the accent is set here, as OKLCH lightness 0.55, chroma 0.23 and hue 295 degrees;
    // everything else comes from the base and the builder.
    return o::Theme::builder("violet-preview", o::Theme::light()).accent(o::oklch(0.55f, 0.23f, 295)).build();
}

ui::AnyElement violet_pills() {
    // Held in a named local because the role references taken in the loop point into it; they are
    // valid only until this function returns.
    const o::Theme theme = violet_preview();
    ui::Div row = ui::div().flex().flex_row().flex_wrap().gap(ui::px(10));
    for (const o::Color role : o::Color::ALL) {
        // Fill and text colour come from the same role of the preview theme. Mixing in a colour of
        // the active theme would break the pairing, for instance light text meant for a dark page
        // on a light fill.
        const o::RoleColor& c = theme.colors.role(role);
        row.child(ui::div()
                      .id(el_id(fmt::format("violet-pill-{}", role.name())))
                      .py(ui::px(6))
                      .px(ui::px(14))
                      .rounded_full()
                      .bg(c.color)
                      .text_color(c.foreground)
                      .text_size(12.5f)
                      .font_weight(ui::FontWeight::medium())
                      .child(guide_text(role.name())));
    }
    return row;
}

}  // namespace

// `from_static` keeps the pointer it is given, so the characters must live as long as the program
// does. Literals meet this; a view of a local or temporary `std::string` would dangle by the time
// the text is drawn. Text built at run time needs a `ui::SharedString` made from the string
// itself, as in `highlight_row`.
ui::AnyElement guide_text(std::string_view s) { return ui::Text(ui::SharedString::from_static(s)); }

// Counts entries, not distinct pages: a page listed in two groups adds two, and a page in no group
// adds nothing. With no groups the result is 0.
std::size_t component_page_count() {
    std::size_t count = 0;
    for (const NavGroup& group : nav_groups()) {
        for (const Page page : group.pages) {
            // The test goes by the order of the `Page` values, not by group. If Design Principles
            // had index 6, index 6 would be left out and 7 would count. A guide added to `Page`
            // after Design Principles would therefore be counted as a component, so new guides
            // belong before it.
            if (page.index() > Page(Page::DesignPrinciples).index()) ++count;
        }
    }
    return count;
}

ui::AnyElement introduction_page(ui::App& app) {
    // The bodies are closures, so the elements are built when a body is called, not when this list
    // is made. They capture nothing but `app`.
    const std::vector<DocSection> sections = {
        {"Design Principles", [&] { return design_principles(app); }},
        {"Highlights", [&] { return highlights(app); }},
    };
    return docs_page("Introduction", INTRODUCTION, "", sections, app);
}

ui::AnyElement installation_page(ui::App& app) {
    // Formatted on the first call and kept for the rest of the run, since the version cannot
    // change while the program runs. Later frames reuse the same string instead of formatting it
    // again.
    static const std::string dependency = fmt::format("find_package(Orvane {} REQUIRED)", o::VERSION);
    const std::vector<DocSection> sections = {
        {"Setup `ui`", [] { return sample_block("installation"); }},
        {"Application root",
         [&] {
             return para("`OrvaneAssets` embeds the icons used by the built-in component chrome. "
                         "`util::app_focus_root` enables Tab traversal and focus-visible state for the component "
                         "tree. Applications with their own assets register a `ui::ChainedAssetSource` of an "
                         "`OrvaneAssets` followed by their own source: the library answers its paths and hands every "
                         "other path on.",
                         app);
         }},
    };
    return docs_page("Installation",
                     "One dependency installs everything: <orvane/orvane.hpp> brings in every component, the "
                     "theme and the whole `ui` framework. The library needs C++23, which linking "
                     "Orvane::orvane turns on, and GCC 12 or newer. Then register the library's embedded "
                     "assets and initialise the theme provider.",
                     dependency, sections, app);
}

ui::AnyElement theming_page(ui::App& app) {
    // The palette body looks up the active theme when it is called, so the colours are those of
    // the frame being built. The sample body needs only a name and captures nothing.
    const std::vector<DocSection> sections = {
        {"Semantic palette (active appearance)", [&] { return semantic_palette(app); }},
        {"Reading tokens anywhere", [] { return sample_block("theming_tokens"); }},
    };
    return docs_page("Theming",
                     "Every color in Orvane is a semantic token resolved from the active Theme global. Base values "
                     "are defined in oklch(); hover and soft variants are derived with color-mix(in oklab) weights.",
                     "#include <orvane/theme/provider.hpp> // ThemeProvider, ActiveTheme", sections, app);
}

ui::AnyElement dark_mode_page(ui::App& app) {
    const std::vector<DocSection> sections = {
        {"Try it",
         [] {
             // The explicit `ui::AnyElement` makes that the return type deduced for the closure;
             // without it the closure would return the `div` type. The text is a literal, as
             // `guide_text` requires.
             return ui::AnyElement(ui::div().text_size(14.5f).line_height(ui::LineHeight::pixels(22)).child(guide_text(
                 "Use the moon button at the right end of this gallery's top bar to switch between light and dark "
                 "live (it shows a sun while the dark theme is active), or pick any built-in theme from the Theme "
                 "picker beside it.")));
         }},
        {"Programmatic switch", [] { return sample_block("dark_mode_switch"); }},
    };
    return docs_page("Dark Mode",
                     "ThemeProvider registers both `light` and `dark`. Toggle at runtime from any handler — every "
                     "themed component re-renders automatically on the next frame.",
                     "orvane::toggle_light_dark(cx);", sections, app);
}

ui::AnyElement customization_page(ui::App& app) {
    // `violet_pills` takes no `app` because its colours come from its own preview theme, so
    // switching the gallery's theme leaves the pills as they are.
    const std::vector<DocSection> sections = {
        {"Custom theme builder", [] { return sample_block("customization_theme"); }},
        {"Preview: a violet theme", [] { return violet_pills(); }},
    };
    return docs_page("Customization",
                     "Build custom themes with Theme::builder: start from a base appearance and override semantic "
                     "scales, layout tokens, and ThemeBuilder::components recipes. Register the result with the "
                     "provider.",
                     "", sections, app);
}

}  // namespace gallery::pages
