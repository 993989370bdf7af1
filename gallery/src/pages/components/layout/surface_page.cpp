// The Surface page: a default surface, the four variants one below the other, and a surface holding
// the Gallery's `input_name` and `input_bio` fields. No specimen carries a key, so the specimen
// filter names nothing here.
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/components/typography.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/layout/layout_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// One variant's demo panel: a heading and a muted line on the variant's fill.
o::Surface panel(o::SurfaceVariant variant) {
    // The padding of 24 and the gap of 12 repeat those of the Usage surface, so that the panels
    // differ from one another in the variant alone.
    return o::Surface()
        .variant(variant)
        .padding(24)
        .gap(12)
        .child(o::Typography("Surface content").kind(o::TypographyType::H6).color(o::TextColor::Default))
        .child(o::Typography("Nested content inherits the surface foreground.")
                   .kind(o::TypographyType::BodySm)
                   .color(o::TextColor::Muted));
}

}  // namespace

// This builder attaches no handler that changes the Gallery, so a const Gallery and a plain `App`
// are enough, where the Separator and Toolbar pages need a `Context`.
ui::AnyElement surface_page(const Gallery& g, ui::App& app) {
    const Page page(Page::Surface);
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // Room for the three sections below.
    sections.reserve(3);
    // `sx` passes the surface's `Div` through the lambda, which takes it by value and has to
    // return it; what it returns carries the minimum width of 320px and the radius of 24.
    // `std::move` starts the chain so that the `Div` is handed on and not copied.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(col(o::Surface()
                                .padding(24)
                                .gap(12)
                                .sx([](ui::Div d) { return std::move(d).min_w(ui::px(320)).rounded(24); })
                                .child(ui::div()
                                           .text_size(16)
                                           .font_weight(ui::FontWeight::semibold())
                                           .text_color(colors.foreground)
                                           .child("Surface Content"))
                                .child(ui::div().text_size(14).text_color(colors.muted).child(
                                    "This is a default surface variant. It uses bg-surface styling.")))));
    // The variants are listed by hand, not taken from an `ALL` list as on the Card page, so a new
    // one shows up here once it is added to this call.
    sections.emplace_back("Variants", ORVANE_SPECIMEN(col(panel(o::SurfaceVariant::Default), panel(o::SurfaceVariant::Secondary),
                                                          panel(o::SurfaceVariant::Tertiary),
                                                          panel(o::SurfaceVariant::Transparent))));
    // Both fields are given the same Gallery members on every call, which is why typed text is
    // still there after a rebuild. They use the Secondary field variant, while the surface around
    // them keeps its default.
    sections.emplace_back("With Form Components",
                          ORVANE_SPECIMEN(field_col(o::Surface()
                                                        .padding(24)
                                                        .gap(16)
                                                        .child(o::Input(g.input_name)
                                                                   .placeholder("Secondary input")
                                                                   .variant(o::FieldVariant::Secondary))
                                                        .child(o::TextArea(g.input_bio)
                                                                   .placeholder("Secondary text area")
                                                                   .rows(3)
                                                                   .variant(o::FieldVariant::Secondary)))));

    // Hands over the three sections with the catalogue's texts; full page or single specimen is
    // decided in the call.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
