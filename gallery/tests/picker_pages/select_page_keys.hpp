#pragma once
// What the Select page's suites walk: its section titles in page order, each specimen key with a
// select its specimen holds, the ten lists whose open state lives in a demo flag, and the ids of a
// select's trigger and option rows.
#include <string>
#include <utility>
#include <vector>

#include "orvane/element_id.hpp"
#include "ui/element_id.hpp"

namespace select_page {

inline const std::vector<std::string> TITLES{
    "Usage", "Variants", "Full Width", "With Description", "Required", "Disabled", "With Disabled Options",
    "Multiple Select", "With Sections", "Controlled", "Controlled Multiple", "Controlled Open State",
    "Asynchronous Loading", "Custom Indicator", "With Clear Button", "Custom Value", "In Surface", "Placement",
    "Long Values & Option Focus", "Box Customisation", "Hover Colours", "Virtualization",
    "Row Leading Content", "Icon-only Options", "Wrapping Trigger", "Custom Trigger Indicator", "Uncontrolled",
    "Styling Overrides", "Intrinsic Panel Width"};

// Specimen key -> a select its specimen holds.
inline const std::vector<std::pair<std::string, std::string>> SPECIMENS{
    {"sel-main", "sel-main"},
    {"sel-variant-Primary", "sel-Primary"},
    {"sel-variant-Secondary", "sel-Secondary"},
    {"sel-full-width", "sel-full"},
    {"sel-description", "sel-desc"},
    {"sel-required", "sel-required"},
    {"sel-disabled", "sel-disabled"},
    {"sel-disabled-options", "sel-disabled-opts"},
    {"sel-multiple-select", "sel-multi"},
    {"sel-sections", "sel-sections"},
    {"sel-controlled", "sel-controlled"},
    {"sel-controlled-multiple", "sel-ctl-multi"},
    {"sel-open", "sel-open"},
    {"sel-async-loading", "sel-async"},
    {"sel-custom-indicator", "sel-indicator"},
    {"sel-clear", "select-clear-multiple"},
    {"sel-custom-value", "sel-value"},
    {"sel-in-surface", "sel-surface"},
    {"sel-placement-top", "sel-placement-top"},
    {"sel-long-values", "sel-long-values"},
    {"sel-box-customisation", "sel-custom-box"},
    {"sel-hover-colours", "sel-hover-colours"},
    {"sel-virtualization", "sel-virtual"},
    {"sel-item-leading", "sel-leading"},
    {"sel-icon-only", "sel-icon-only"},
    {"sel-padding-y", "sel-wrap"},
    {"sel-trigger-indicator", "sel-trigger-indicator"},
    {"sel-uncontrolled", "sel-unc"},
    {"sel-styling", "sel-styling"},
    {"sel-fit-width", "sel-fit-width"}};

// Specimen key -> the select whose open state lives under a demo flag.
inline const std::vector<std::pair<std::string, std::string>> FLAG_LISTS{
    {"sel-disabled-options", "sel-disabled-opts"}, {"sel-multiple-select", "sel-multi"},
    {"sel-sections", "sel-sections"},              {"sel-custom-indicator", "sel-indicator"},
    {"sel-placement-top", "sel-placement-top"},    {"sel-long-values", "sel-long-values"},
    {"sel-box-customisation", "sel-custom-box"},   {"sel-item-leading", "sel-leading"},
    {"sel-icon-only", "sel-icon-only"},            {"sel-trigger-indicator", "sel-trigger-indicator"}};

inline ui::ElementId trigger(const std::string& select) {
    return orvane::element_id::scoped(ui::SharedString(select), "trigger");
}
inline ui::ElementId option(const std::string& select, std::size_t i) {
    return orvane::element_id::indexed(orvane::element_id::scoped(ui::SharedString(select), "list"), "opt", i);
}

}  // namespace select_page
