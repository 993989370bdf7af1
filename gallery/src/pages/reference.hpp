#pragma once
// The API reference that ends every component page. A page whose import line has a pinned record
// shows four sections from the record's display rows ("API Reference", "Parts & Slots", "States",
// "Styling Reference"); any other page derives up to three sections from its module's embedded source
// text ("Styling Reference", "API Reference", "Element Composition & Callbacks").

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "pages/scaffold.hpp"
#include "reference/builder_scan.hpp"
#include "reference/display.hpp"
#include "reference/records.hpp"
#include "ui/element.hpp"

namespace gallery::pages {

// A reference section's body is built only when its row is: the tables are the biggest part of most
// pages, and a page builds its sections every frame whether they are in view or not. A long table
// comes in pieces, each a row of the page's list, so only the part near the viewport is built.
struct ReferenceSection {
    std::string_view title;
    std::size_t pieces = 1;
    std::function<ui::AnyElement(ui::App&, std::size_t piece)> piece;

    // The whole body: its pieces one under the other.
    [[nodiscard]] ui::AnyElement body(ui::App& app) const;
};

// The text of a component module as the build embedded it (header, then sources), or nothing. The
// name is compared exactly.
[[nodiscard]] std::optional<std::string_view> component_source(std::string_view module);

// The pinned records the build checked, in table order.
[[nodiscard]] const std::vector<reference::ComponentReference>& component_references();
// The display of record `index`, built the first time a page shows it (translating every record at
// once cost the first frame of any page with a reference some 15 ms), then read unchanged until the
// process ends.
[[nodiscard]] const reference::ReferenceDisplay& reference_display(std::size_t index);
// Whether any record's display has been built.
[[nodiscard]] bool reference_display_cache_built();

// The derived builder list of a page, cached per module text and documented names.
[[nodiscard]] const std::vector<reference::BuilderEntry>& derived_builder_entries(
    std::string_view import_line, const std::vector<DemoSection>& sections);

[[nodiscard]] std::vector<ReferenceSection> derived_reference_sections(std::string_view import_line,
                                                                       const std::vector<DemoSection>& sections);
[[nodiscard]] std::vector<ReferenceSection> reference_sections(std::string_view import_line,
                                                               const std::vector<DemoSection>& sections, ui::App& app);

}  // namespace gallery::pages
