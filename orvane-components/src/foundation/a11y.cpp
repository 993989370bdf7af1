/*
 * Joins a field's description and its shown errors into the one description of its accessible
 * name: "Two words" and "Required" give "Two words Required". Errors count only while the field
 * shows itself invalid; with neither part, none is set.
 */
#include "orvane/components/a11y.hpp"

namespace orvane::a11y {

Name Name::field(std::optional<ui::SharedString> label, std::optional<ui::SharedString> description,
                 const Validity& display) {
    const std::string errors = display.is_invalid ? display.joined() : std::string();
    std::optional<ui::SharedString> text;
    if (description && !errors.empty()) {
        std::string joined(description->view());
        joined += ' ';
        joined += errors;
        text = ui::SharedString(joined);
    } else if (description) {
        text = std::move(description);
    } else if (!errors.empty()) {
        text = ui::SharedString(errors);
    }
    return Name{std::move(label), std::move(text)};
}

}  // namespace orvane::a11y
